/*
 * Wires the table's parts to one shared drawing machine and loads the pictures that machine draws.
 */
#include "table/table.h"

#include "common/paths.h"

namespace zolvar {

// Members are built in the order the class declares them, whatever the order written here. The
// machine must come first because the others receive it, and moving a trick box or the bubbles
// would change which labels they get.
TTable::TTable(const TGameSetting& setting, TRandom& random, char separator)
    : Bubbles(DXMachine, random),
      HumanHandBox(DXMachine, setting),
      CompHandBox2(DXMachine, setting, 2),
      CompHandBox3(DXMachine, setting, 3),
      TrickBox1(DXMachine, setting, 1, random, separator),
      TrickBox2(DXMachine, setting, 2, random, separator),
      TrickBox3(DXMachine, setting, 3, random, separator),
      DropBox(DXMachine, setting, random),
      TrumpBox(DXMachine, setting),
      TalonBox(DXMachine, setting),
      Highlight(DXMachine),
      HandBoxes{nullptr, &HumanHandBox, &CompHandBox2, &CompHandBox3},
      TrickBoxes{nullptr, &TrickBox1, &TrickBox2, &TrickBox3} {}

bool LoadTablePictures(TDXMachine& machine, const TProgramPaths& paths,
                       const TGameAppearance& appearance) {
    return machine.LoadCardImages(DataFile(paths, EffectivePackFile(appearance))) &&
           machine.LoadBackImage(PatternFile(paths, appearance)) &&
           machine.LoadBubbleImages(DataFile(paths, BubbleFile));
}

}  // namespace zolvar
