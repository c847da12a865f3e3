#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"

namespace zolvar {

// A seat's line of a game record: the card codes in hand order as decimal
// numbers separated by single blanks; empty for no cards.
std::string HandText(std::span<const TCardNo> cards);

// The codes of such a line, in order. Blanks and tabs separate them, several in
// a row and blanks at either end included. Throws EZolvarError with a Czech
// message for a token that is not a decimal number, a code outside 1..32 or
// more codes than a hand holds (THand::Capacity).
std::vector<TCardNo> LoadHandText(std::string_view line);

}  // namespace zolvar
