/*
 * Builds a JSON record of one hand at a time from the events of the game as they are reported.
 * Dealt has to come first: it throws away the previous record and lays out a new one, which the
 * later calls fill in. Answers, discards and tricks are lists that grow in the order of the calls,
 * while the other entries are simply set, so a repeated call replaces the earlier value. An entry
 * whose event does not occur stays null or an empty list. The hand number and the tally of endings
 * run on from hand to hand.
 */
#include "sim/handlog.h"

namespace zolvar {

void THandLog::Dealt(int hatter, const std::array<std::vector<TCardNo>, 4>& hands) {
    ++hands_;
    billed_ = false;
    // Every key in its place from the start: ordered_json keeps them so.
    hand_ = TJson::object();
    hand_["hand"] = hands_;
    hand_["hatter"] = hatter;
    // Slot 0 belongs to no seat and is left out, so in the record the first list is seat 1.
    hand_["deal"] = TJson::array({hands[1], hands[2], hands[3]});
    for (const char* key : {"trump_card", "answers", "discards", "declarer", "mode", "flek",
                            "tricks", "marriages", "end", "bill", "credits"}) {
        hand_[key] = nullptr;
    }
    // Setting a key that already exists does not move it, so these three turn from null into empty
    // lists in their places. A hand without answers then shows an empty list, not null.
    hand_["answers"] = TJson::array();
    hand_["discards"] = TJson::array();
    hand_["tricks"] = TJson::array();
}

void THandLog::TrumpChosen(int /*seat*/, TCardNo card) {
    hand_["trump_card"] = card;
}

// Four kinds of answer share one list, which keeps the order in which they were given; q tells a
// reader which other keys to expect.
void THandLog::SuitAnswered(int seat, bool good) {
    hand_["answers"].push_back({{"seat", seat}, {"q", "suit"}, {"good", good}});
}

void THandLog::GameAnnounced(int seat, TModeCode modeCode, bool pay) {
    hand_["answers"].push_back({{"seat", seat}, {"q", "game"}, {"mode", modeCode}, {"pay", pay}});
}

void THandLog::FlekAnswered(int seat, const TFlekAnswer& answer) {
    hand_["answers"].push_back({{"seat", seat},
                                {"q", "flek"},
                                {"flek_game", answer.FlekGame},
                                {"flek_seven", answer.FlekSeven},
                                {"seven_against", answer.SevenAgainst},
                                {"hundred_against", answer.HundredAgainst}});
}

void THandLog::FlekBadAnswered(int seat, const TFlekBadAnswer& answer) {
    hand_["answers"].push_back({{"seat", seat},
                                {"q", "flek_bad"},
                                {"flek", answer.Flek},
                                {"take_durch", answer.TakeDurch}});
}

void THandLog::TalonLaid(int seat, const TTalon& talon) {
    // Added to a list, so that if the talon is laid more than once in a hand, each laying is kept
    // with its seat.
    hand_["discards"].push_back({{"seat", seat}, {"cards", {talon.Get(1), talon.Get(2)}}});
}

void THandLog::BiddingEnded(int declarer, const TGameMode& mode, const TGameFlek& flek) {
    hand_["declarer"] = declarer;
    hand_["mode"] = {{"code", mode.GetMode()},
                     {"pay", mode.Pay},
                     {"seven_against", mode.SevenAgainst},
                     {"hundred_against", mode.HundredAgainst},
                     {"seven_against_seat", mode.SevenAgainstCompass}};
    hand_["flek"] = {{"round", flek.Round},
                     {"game", flek.GameFleks},
                     {"seven", flek.SevenFleks},
                     {"game_first", flek.GameFlekFirst},
                     {"seven_first", flek.SevenFlekFirst}};
}

// The trick number is not stored: the place in the list stands for it, so tricks must be reported
// in order, each with its winner already set.
void THandLog::TrickTaken(int /*number*/, const TTrick& trick) {
    TJson cards = TJson::array();
    for (int k = 1; k <= trick.Count; ++k) {
        const TTrickEntry entry = trick.GetEntry(k);
        // A pair of braces becomes a key and value only if it starts with a string. Here both are
        // numbers, so seat 2 laying card 17 is written as the list [2, 17].
        cards.push_back({entry.Compass, entry.Card});
    }
    hand_["tricks"].push_back(
        {{"leader", trick.GetEntry(1).Compass}, {"cards", cards}, {"winner", trick.Winner}});
}

void THandLog::HandEnded(TEndKind end) {
    hand_["end"] = EndKindName(end);
    // The value of the ending is the index, so the tally needs a slot for each kind.
    ++ends_[static_cast<std::size_t>(end)];
}

void THandLog::Billed(const TBillInput& input, const TBillResult& bill,
                      const std::array<double, 4>& credits) {
    // The marriages are known here only from the input of the bill, so they stay null in a hand
    // that is not billed.
    hand_["marriages"] = {input.Seats[1].Marriages, input.Seats[2].Marriages,
                          input.Seats[3].Marriages};
    hand_["bill"] = {{"game_value", bill.GameValue},
                     {"seven_value", bill.SevenValue},
                     {"total", bill.Total},
                     {"changes", {bill.Changes[1], bill.Changes[2], bill.Changes[3]}},
                     {"lines", bill.Texts('.')}};
    hand_["credits"] = {credits[1], credits[2], credits[3]};
    billed_ = true;
}

}  // namespace zolvar
