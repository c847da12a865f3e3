#include "table/table.h"

#include "common/paths.h"

namespace zolvar {

TTable::TTable(const TGameSetting& setting)
    : Bubbles(DXMachine),
      HumanHandBox(DXMachine, setting),
      CompHandBox2(DXMachine, setting, 2),
      CompHandBox3(DXMachine, setting, 3),
      TrickBox1(DXMachine, setting, 1),
      TrickBox2(DXMachine, setting, 2),
      TrickBox3(DXMachine, setting, 3),
      DropBox(DXMachine, setting),
      TrumpBox(DXMachine, setting),
      TalonBox(DXMachine, setting),
      HandBoxes{nullptr, &HumanHandBox, &CompHandBox2, &CompHandBox3},
      TrickBoxes{nullptr, &TrickBox1, &TrickBox2, &TrickBox3} {}

bool LoadTablePictures(TDXMachine& machine, const TGameAppearance& appearance) {
    return machine.LoadCardImages(DataFile(EffectivePackFile(appearance))) &&
           machine.LoadBackImage(PatternFile(appearance)) &&
           machine.LoadBubbleImages(DataFile(BubbleFile));
}

}  // namespace zolvar
