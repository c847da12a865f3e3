/*
 * Answers a brain's questions about suits, seats and past tricks from its card memory and trick
 * record, and runs the choice of one card. Setup fixes role and partner, copies the memory and
 * clears the best offer; ChooseCard then computes the legal moves, lets the strategy make offers
 * and checks the result. The suit questions build on each other: Strongest and Weakest find
 * extreme live or held cards, RunFrom counts winners from there, and SuitIsSure and CanClaim judge
 * by those counts.
 */
#include "brains/brain.h"

#include <cstdint>
#include <string>

#include "cards/trickrule.h"
#include "common/paths.h"
#include "common/random.h"

namespace zolvar {

namespace {

// What a brain reads before it is given a hand's situation: a plain game,
// no doublings.
const TGameMode noMode{};
const TGameFlek noFlek{};

}  // namespace

// Mode, Flek and Tricks never start null, so questions can be asked before Setup. Only the address
// of noTricks_ is taken here, because that member is constructed after Tricks.
TBrain::TBrain(int seat, TRandom& random)
    : Compass(seat),
      LegalMoves(seat),
      Mode(&noMode),
      Flek(&noFlek),
      Tricks(&noTricks_),
      Random(random) {}

void TBrain::SetGame(const TGameMode& mode, int trumpSuit) {
    Mode = &mode;
    Trump = trumpSuit;
}

// Enough for judging cards: role, declarer, tricks and the best offer stay as they were.
void TBrain::Assign(const TCardMemory& memory, const TGameMode& mode, int trumpSuit) {
    Memory = memory;
    SetGame(mode, trumpSuit);
}

void TBrain::Setup(const TCardMemory& memory, const TGameMode& mode, const TTricks& tricks,
                   const TGameFlek& flek, int declarer, int trumpSuit) {
    SetGame(mode, trumpSuit);
    if (declarer == Compass) {
        Role = rlDeclarer;
        Partner = 0;
        Opponent = 0;
    } else {
        Opponent = declarer;
        // Of three seats, the one right after the declarer has the next seat as partner; the other
        // defender's partner is the seat right after the declarer.
        if (Compass == NextCompass(declarer)) {
            Role = rlAfterDeclarer;
            Partner = NextCompass(Compass);
        } else {
            Role = rlBeforeDeclarer;
            Partner = NextCompass(declarer);
        }
    }
    Memory = memory;
    Declarer = declarer;
    // Only the memory is copied. Flek, tricks and mode are kept as pointers and must outlive their
    // use here.
    Flek = &flek;
    Tricks = &tricks;
    // A score left from an earlier decision would block lower offers in this one.
    BestScore = 0;
    BestCard = 0;
}

TCardNo TBrain::ChooseCard() {
    // Must come before the strategy, since Offer drops cards that are not in LegalMoves.
    LegalMoves.Compute(Memory, *Mode, *Tricks, Declarer, Trump);
    try {
        if (Declarer == Compass) {
            PlayAsDeclarer();
        } else {
            PlayAsDefender();
        }
    } catch (...) {
        // A failing strategy ends silently; what it chose so far still counts.
    }
    // Checked again because a strategy may set BestCard directly, without Offer.
    if (!LegalMoves.Contains(BestCard)) {
        Log.Log("Not a legal move: " + CardToStr(BestCard) + " [Index=" + std::to_string(Compass) +
                "]");
        BestCard = RandomLegal();
    }
    return BestCard;
}

void TBrain::Offer(int score, TCardNo card) {
    if (card == 0 || !LegalMoves.Contains(card)) return;
    // Scores run to hundreds of millions: ten times that needs 64 bits.
    const std::int64_t r = std::int64_t{BestScore} * 10 + Random.Choice(-10, 10);
    // With a best of 50, r runs from 490 to 510: an offer of 51 wins in 20 of 21 draws. From the
    // starting score of 0, a negative offer never wins.
    if (r < std::int64_t{score} * 10) {
        BestScore = score;
        BestCard = card;
    }
}

TCardNo TBrain::RandomLegal() {
    return LegalMoves.Get(Random.Choice(1, LegalMoves.Count));
}

// The seat recorded for a played or talon card, or 0 while the card is live.
int TBrain::GoneBy(TCardNo card) const {
    const TCardMemo& m = Memory[card];
    return m.State == stInTalon || m.State == stInTrick ? m.Owner : 0;
}

bool TBrain::IsLive(TCardNo card) const {
    const TCardState s = Memory[card].State;
    return s != stInTalon && s != stInTrick;
}

// Counts by owner whatever the card's state, so unlike CountIn it can include own cards already
// played.
int TBrain::MineCount(int suit) const {
    int n = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (IsMine(MakeCard(suit, rank))) ++n;
    }
    return n;
}

int TBrain::DealtCount(int suit) const {
    int n = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        const TCardMemo& m = Memory[MakeCard(suit, rank)];
        if (m.Owner == Compass && (m.State == stInHand || m.State == stInTrick)) ++n;
    }
    return n;
}

int TBrain::GoneCount(int suit) const {
    int n = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (GoneBy(MakeCard(suit, rank)) > 0) ++n;
    }
    return n;
}

template <typename Pred>
TCardNo TBrain::Strongest(int suit, Pred pred) const {
    // Goes by level, not card code, because the ten changes its place in trump games.
    for (int level = RankCount; level >= 1; --level) {
        const TCardNo card = CardAtLevel(suit, level);
        if (pred(card)) return card;
    }
    return 0;
}

template <typename Pred>
TCardNo TBrain::Weakest(int suit, Pred pred) const {
    for (int level = 1; level <= RankCount; ++level) {
        const TCardNo card = CardAtLevel(suit, level);
        if (pred(card)) return card;
    }
    return 0;
}

TCardNo TBrain::HighestLive(int suit) const {
    return Strongest(suit, [this](TCardNo c) { return IsLive(c); });
}

TCardNo TBrain::LowestLive(int suit) const {
    return Weakest(suit, [this](TCardNo c) { return IsLive(c); });
}

TCardNo TBrain::MyHighest(int suit) const {
    return Strongest(suit, [this](TCardNo c) { return Holds(c); });
}

TCardNo TBrain::MyLowest(int suit) const {
    return Weakest(suit, [this](TCardNo c) { return Holds(c); });
}

TCardNo TBrain::HighestLegal(int suit) const {
    return Strongest(suit, [this](TCardNo c) { return Holds(c) && LegalMoves.Contains(c); });
}

TCardNo TBrain::LowestLegal(int suit) const {
    return Weakest(suit, [this](TCardNo c) { return Holds(c) && LegalMoves.Contains(c); });
}

bool TBrain::MayHold(int suit, int seat) const {
    return VoidProof(suit, seat) == 0 && OutCount(suit) > 0;
}

bool TBrain::HoldsMaster(int suit) const {
    const TCardNo top = HighestLive(suit);
    // The test on top covers a suit with no live card left.
    return top >= 1 && Holds(top);
}

int TBrain::RunFrom(int suit, TCardNo card) const {
    if (!HasSuit(suit) || card < 1) return 0;
    int run = 0;
    for (int level = LevelOf(card); level >= 1; --level) {
        const TCardNo c = CardAtLevel(suit, level);
        if (Holds(c)) {
            ++run;
        } else if (IsLive(c)) {
            // Gone cards are stepped over; only a card out ends the run. In natural order, ace,
            // king and unter held with the ober gone and the ten out give 3.
            break;
        }
    }
    return run;
}

int TBrain::TotalTopWinners() const {
    int n = 0;
    for (int suit = 1; suit <= SuitCount; ++suit) n += TopWinners(suit);
    return n;
}

int TBrain::LiveAboveMyLowest(int suit) const {
    const TCardNo lowest = MyLowest(suit);
    if (lowest == 0) return 0;
    const TCardNo highest = HighestLive(suit);
    int n = 0;
    for (int level = LevelOf(lowest); level <= LevelOf(highest); ++level) {
        // Counts cards out between own cards too: with ace and nine held and only the king out,
        // the result is 1.
        if (IsOut(CardAtLevel(suit, level))) ++n;
    }
    return n;
}

int TBrain::LiveBelowMyHighest(int suit) const {
    const TCardNo highest = MyHighest(suit);
    if (highest == 0) return 0;
    int n = 0;
    for (TCardNo c = MakeCard(suit, rkSeven); c <= highest; ++c) {
        if (IsOut(c)) ++n;
    }
    return n;
}

bool TBrain::SuitIsSure(int suit) const {
    // Trumps need a winner for each one out, as lower ones can still ruff: a lone ace against
    // three small trumps is not sure, though in a side suit it would be.
    if (TrumpGame() && suit == Trump) return TopWinners(suit) >= OutCount(suit);
    // A suit not held counts as sure, since LiveAboveMyLowest is then 0.
    return LiveAboveMyLowest(suit) == 0 || TopWinners(suit) >= OutCount(suit);
}

bool TBrain::OthersSure(int suit) const {
    for (int s = 1; s <= SuitCount; ++s) {
        if (s != suit && !SuitIsSure(s)) return false;
    }
    return true;
}

bool TBrain::CanClaim() const {
    if (TrumpGame()) return SuitIsSure(Trump) && OthersSure(Trump);
    if (Mode->Betl) {
        for (int s = 1; s <= SuitCount; ++s) {
            // In a betl one card out below our highest in a suit is enough to refuse the claim.
            if (LiveBelowMyHighest(s) != 0) return false;
        }
        return true;
    }
    if (Mode->Durch) {
        for (int s = 1; s <= SuitCount; ++s) {
            if (!SuitIsSure(s)) return false;
        }
        return true;
    }
    return false;
}

std::array<TTrickEntry, 3> TBrain::TwoPlays(int trick) const {
    // The empty slot 0 lets the index equal the position in the trick.
    return {TTrickEntry{}, PlayAt(1, trick), PlayAt(2, trick)};
}

std::array<TTrickEntry, 4> TBrain::ThreePlays(int trick) const {
    return {TTrickEntry{}, PlayAt(1, trick), PlayAt(2, trick), PlayAt(3, trick)};
}

TCardNo TBrain::VoidProof(int suit, int seat) const {
    for (int n = Tricks->Count; n >= 1; --n) {
        const int position = Tricks->PositionOf(seat, n);
        // The leader proves nothing about a void, and position 0 means the seat has not played to
        // that trick.
        if (position < 2) continue;
        const TCardNo led = Tricks->GetEntry(1, n).Card;
        const TCardNo own = Tricks->GetEntry(position, n).Card;
        if (CardSuit(led) == suit && CardSuit(own) != suit) return own;
    }
    return 0;
}

TCardNo TBrain::LastPlayedIn(int seat, int suit) const {
    for (int n = Tricks->Count; n >= 1; --n) {
        const int position = Tricks->PositionOf(seat, n);
        if (position == 0) continue;
        const TCardNo card = Tricks->GetEntry(position, n).Card;
        if (CardSuit(card) == suit) return card;
    }
    return 0;
}

bool TBrain::SameSuit(TCardNo a, TCardNo b, TCardNo c) {
    if (CardSuit(a) != CardSuit(b)) return false;
    // With c left at 0 only the first two cards are compared.
    return c == 0 || CardSuit(c) == CardSuit(a);
}

TCardNo TBrain::BetterCard(TCardNo winning, TCardNo card) const {
    // The namespace must be named, or the member of the same name would hide the free function.
    return zolvar::BetterCard(*Mode, Trump, winning, card);
}

int TBrain::TrickWinner(const TTrick& trick) const {
    return zolvar::TrickWinner(trick, *Mode, Trump);
}

}  // namespace zolvar
