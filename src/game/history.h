#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "cards/hand.h"
#include "cards/talon.h"
#include "cards/trick.h"
#include "settings/gamesetting.h"

namespace zolvar {

// The written account of the current hand: the hands as dealt, the trump
// choice, the talon, every trick with who led and who took it, and a declarer
// laying his cards down. Names are read from the names given at creation when
// each line is written, so a renamed player appears under his new name from
// then on.
class THandHistory {
  public:
    explicit THandHistory(const TPlayerNames& names) : names_(&names) {}

    void Clear() { lines_.clear(); }
    // CR LF, LF or CR inside the text start new lines; a break at the end
    // leaves an empty line after it.
    void AddLine(std::string_view text);

    // Positions 1, 2, 3 from firstCompass (the hatter) on in playing order:
    // "Pozice %d: %s" with the player's name, then his four-line hand text.
    // hands is indexed by Compass, slot 0 unused.
    void AddDeal(int firstCompass, const std::array<const THand*, 4>& hands);
    void AddTrump(int compass, TCardNo card);
    void AddTalon(int compass, const TTalon& talon);
    void AddTrick(int number, const TTrick& trick);
    void AddLaidDown(int compass);

    const std::vector<std::string>& Lines() const { return lines_; }
    // Every line followed by a line break.
    std::string Text(std::string_view lineBreak = "\n") const;

  private:
    std::string Name(int compass) const;

    const TPlayerNames* names_;
    std::vector<std::string> lines_;
};

}  // namespace zolvar
