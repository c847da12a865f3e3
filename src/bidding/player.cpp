#include "bidding/player.h"

#include <charconv>
#include <vector>

#include "common/error.h"

namespace zolvar {

namespace {

// The card numbers of a game record's line: every blank is a line break,
// the text is trimmed, and each line must be a card number. An empty line
// (two blanks in a row) is malformed.
std::vector<TCardNo> ParseCardNumbers(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    auto trimmed = [](char c) { return c == ' ' || static_cast<unsigned char>(c) < ' '; };
    while (first < last && trimmed(text[first])) ++first;
    while (last > first && trimmed(text[last - 1])) --last;

    std::vector<TCardNo> cards;
    size_t start = first;
    while (start < last) {
        size_t end = start;
        while (end < last && text[end] != ' ' && text[end] != '\r' && text[end] != '\n') ++end;
        const std::string word = text.substr(start, end - start);
        const char* from = word.data();
        if (!word.empty() && word[0] == '+') ++from;
        int number = 0;
        const auto [ptr, ec] = std::from_chars(from, word.data() + word.size(), number);
        if (word.empty() || ec != std::errc() || ptr != word.data() + word.size() || number < 1 ||
            number > CardCount) {
            throw EZolvarError("Chybné číslo karty '" + word + "'.");
        }
        if (static_cast<int>(cards.size()) == THand::Capacity) {
            throw EZolvarError("Příliš mnoho karet v jedné ruce.");
        }
        cards.push_back(number);
        // A CR LF pair is one line break.
        if (end + 1 < last && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return cards;
}

std::string CardNumbersText(const THand& hand) {
    std::string text;
    for (int i = 1; i <= hand.Count; ++i) {
        if (i > 1) text += ' ';
        text += std::to_string(hand.Get(i));
    }
    return text;
}

}  // namespace

TPlayer::TPlayer(int compass, std::unique_ptr<TEst> est)
    : Log("player" + std::to_string(compass) + ".log", 0),
      Compass(compass),
      Hand(compass),
      Est(est ? std::move(est) : std::make_unique<TEst>()) {
    Reset();
}

void TPlayer::Reset() {
    Memory.Clear();
    Hand.Clear();
    HasTrumpMarriage = false;
    TalonRankSum = 0;
}

void TPlayer::ReceiveCard(TCardNo card) {
    Memory.Remember(card, Compass, stInHand);
    Hand.Add(card);
}

void TPlayer::TakeCard(TCardNo card) {
    Hand.Add(card);
    Memory.Remember(card, Compass, stInHand);
}

void TPlayer::Remember(TCardNo card, int owner, TCardState state) {
    Memory.Remember(card, owner, state);
}

void TPlayer::MarkTalon(const TTalon& talon) {
    for (int i = 1; i <= 2; ++i) {
        if (talon.Get(i) != 0) Memory[talon.Get(i)].State = stInTalon;
    }
}

void TPlayer::ForgetTalon() {
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (Memory[c].State == stInTalon) Memory[c].State = stUnknown;
    }
}

bool TPlayer::HoldsMarriage(int suit) const {
    return HoldsCard(MakeCard(suit, rkOber)) && HoldsCard(MakeCard(suit, rkKing));
}

void TPlayer::CountMarriages(TCardNo trumpCard) {
    Marriages = 0;
    HasTrumpMarriage = false;
    for (int suit = 1; suit <= SuitCount; ++suit) {
        if (!HoldsMarriage(suit)) continue;
        if (trumpCard != 0 && suit == CardSuit(trumpCard)) {
            HasTrumpMarriage = true;
            Marriages += 40;
        } else {
            Marriages += 20;
        }
    }
}

void TPlayer::LoadHandText(const std::string& text) {
    const std::vector<TCardNo> cards = ParseCardNumbers(text);
    Hand.Clear();
    for (TCardNo c : cards) ReceiveCard(c);
}

std::string TPlayer::HandText() const {
    return CardNumbersText(Hand);
}

}  // namespace zolvar
