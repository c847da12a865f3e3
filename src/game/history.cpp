/*
 * Builds the hand's account as a list of lines. The Add methods for the hand's events compose a
 * string and pass it to AddLine, which cuts it at its breaks, and Text joins the stored lines
 * again. Names are read through a pointer, so the names given at creation must outlive the
 * history.
 */
#include "game/history.h"

namespace zolvar {

std::string THandHistory::Name(int compass) const {
    // A seat outside 1 to 3 gives an empty name instead of an index outside the names.
    if (compass < 1 || compass > SeatCount) return {};
    return (*names_)[static_cast<std::size_t>(compass)];
}

void THandHistory::AddLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines_.push_back(std::move(line));
        // A moved-from string has no promised content, so it is cleared before it is filled again.
        line.clear();
    }
    // The text's last line, empty after a closing break.
    lines_.push_back(std::move(line));
}

void THandHistory::AddDeal(int firstCompass, const std::array<const THand*, 4>& hands) {
    int seat = firstCompass;
    for (int position = 1; position <= SeatCount; ++position) {
        AddLine("Pozice " + std::to_string(position) + ": " + Name(seat));
        // A missing hand or a seat out of range falls back to a newly made THand, so each of the
        // three positions gets its text.
        const bool known = seat >= 1 && seat <= SeatCount && hands[seat];
        AddLine(HandToStr(known ? *hands[seat] : THand(seat)));
        seat = NextCompass(seat);
    }
}

void THandHistory::AddTrump(int compass, TCardNo card) {
    AddLine(Name(compass) + " zvolil trumf " + CardToStr(card) + "\r\n");
}

void THandHistory::AddTalon(int compass, const TTalon& talon) {
    AddLine(Name(compass) + " shodil talon: " + CardToStr(talon.Get(1)) + ", " +
            CardToStr(talon.Get(2)) + "\r\n");
}

void THandHistory::AddTrick(int number, const TTrick& trick) {
    AddLine("Zdvih " + std::to_string(number) + ": " + CardToStr(trick.Entries[1].Card) + ", " +
            CardToStr(trick.Entries[2].Card) + ", " + CardToStr(trick.Entries[3].Card) + " (" +
            Name(trick.Entries[1].Compass) + " -> " + Name(trick.Winner) + ")");
}

void THandHistory::AddLaidDown(int compass) {
    AddLine("\r\n" + Name(compass) + " vyložil karty");
}

std::string THandHistory::Text(std::string_view lineBreak) const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += lineBreak;
    }
    return text;
}

}  // namespace zolvar
