#pragma once

#include <array>

#include "settings/gamesetting.h"
#include "table/asidebox.h"
#include "table/bubbles.h"
#include "table/dropbox.h"
#include "table/dxmachine.h"
#include "table/handbox.h"
#include "table/keyhighlight.h"
#include "table/trickbox.h"

namespace zolvar {

// The card table: the drawing machine, the bubbles and the nine card boxes, in
// the order they take the machine's labels (bubbles 1..3, then the trick
// boxes' name and note lines 4..9), and the keyboard's highlight. The program
// makes one; every test its own. The boxes read the setting (animation speed,
// names, credits) when they act.
class TTable {
  public:
    // The setting, the random source and the decimal separator of its game.
    TTable(const TGameSetting& setting, TRandom& random, char separator);
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    TDXMachine DXMachine;
    TBubbles Bubbles;
    THumanHandBox HumanHandBox;
    TCompHandBox CompHandBox2;
    TCompHandBox CompHandBox3;
    TTrickBox TrickBox1;
    TTrickBox TrickBox2;
    TTrickBox TrickBox3;
    TDropBox DropBox;
    TTrumpBox TrumpBox;
    TTalonBox TalonBox;
    TKeyHighlight Highlight;
    // By Compass 1..3 (slot 0 empty).
    const std::array<THandBox*, 4> HandBoxes;
    const std::array<TTrickBox*, 4> TrickBoxes;
};

// Card faces of the setting's pack, the back of its pattern and the bubbles,
// from the data folder, in this order and stopping at the first failure
// (LastError tells which). True when all three loaded.
bool LoadTablePictures(TDXMachine& machine, const TProgramPaths& paths,
                       const TGameAppearance& appearance);

}  // namespace zolvar
