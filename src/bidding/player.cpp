/*
 * Keeps one seat's cards in two places that must agree: Hand lists what can be laid, Memory
 * records where the seat believes each card to be. Receiving or taking a card writes both, while
 * Remember and the talon methods touch Memory alone. HoldsCard and the marriage tests read Memory,
 * so a card lifted out of Hand only still counts as held.
 */
#include "bidding/player.h"

#include <span>
#include <vector>

#include "cards/handtext.h"

namespace zolvar {

// The random source is kept by reference and must outlive the seat; the estimate is owned.
TPlayer::TPlayer(int compass, TRandom& random, std::unique_ptr<TEst> est)
    : Compass(compass),
      Hand(compass),
      Est(est ? std::move(est) : std::make_unique<TEst>()),
      random_(random) {
    Reset();
}

TPlayer::~TPlayer() = default;

void TPlayer::SetLogDir(const std::filesystem::path& dir) {
    logDir_ = dir;
    Log.SetFileName((dir / ("player" + std::to_string(Compass) + ".log")).string());
}

void TPlayer::Reset() {
    Memory.Clear();
    Hand.Clear();
    HasTrumpMarriage = false;
    TalonRankSum = 0;
    HattersBadGame = false;
    FlekSteps.clear();
    // Drops the planned talon, so a bid of the last hand cannot lay cards in the next.
    planned_ = {};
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
        // Talon slots run from 1 to 2, and 0 marks an empty one.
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

// Counts from zero on each call: 40 for the marriage in trumps, 20 for another. Trumps plus one
// other suit give 60; with trumpCard 0 each marriage is worth 20.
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
    // Parsed whole before the hand changes, so a bad line leaves it as it was.
    const std::vector<TCardNo> cards = zolvar::LoadHandText(text);
    Hand.Clear();
    for (TCardNo c : cards) ReceiveCard(c);
}

std::string TPlayer::HandText() const {
    // The cards start at index 1 of the array, hence the step past its first element.
    return zolvar::HandText(std::span<const TCardNo>(Hand.Cards.data() + 1, Hand.Count));
}

}  // namespace zolvar
