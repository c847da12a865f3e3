// The simple judgements: counts and extreme cards of a suit, and facts read
// off the tricks played so far.

#include "brains/goodbrain.h"

namespace zolvar {

namespace {

constexpr int TenLevel = 7;  // the ten's strength in the trump-game order

}  // namespace

int TGoodBrain::AceTenCount(int suit) const {
    return int{HoldsAce(suit)} + int{HoldsTen(suit)};
}

int TGoodBrain::AceTenMine(int suit) const {
    // Goes by IsMine where AceTenCount goes by Holds, so the two can differ; the defender rules
    // test both, such as 2 here with at least 1 still held.
    return int{IsMine(MakeCard(suit, rkAce))} + int{IsMine(MakeCard(suit, rkTen))};
}

int TGoodBrain::AceTenOut(int suit) const {
    return int{IsOut(MakeCard(suit, rkAce))} + int{IsOut(MakeCard(suit, rkTen))};
}

bool TGoodBrain::BareTen(int suit) const {
    // A single ten that has become the master, with nothing live above it, does not count as bare.
    return HoldsTen(suit) && CountIn(suit) == 1 && !HoldsMaster(suit);
}

bool TGoodBrain::HasKnownKing(int suit, int seat) const {
    const TCardMemo& m = Memory[MakeCard(suit, rkKing)];
    // The owner alone is not enough, as the king must also still be in hand.
    return m.Owner == seat && m.State == stInHand;
}

bool TGoodBrain::MarriageMine(int suit) const {
    return IsMine(MakeCard(suit, rkOber)) && IsMine(MakeCard(suit, rkKing));
}

int TGoodBrain::SuitsHeld() const {
    int n = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (CountIn(s) > 0) ++n;
    }
    return n;
}

int TGoodBrain::FirstSideSuit() const {
    for (int s = 1; s <= SuitCount; ++s) {
        if (s != Trump && CountIn(s) > 0) return s;
    }
    return 0;
}

int TGoodBrain::WeakSideSuit() const {
    for (int s = SuitCount; s >= 1; --s) {
        // Zero means that every side suit still held is headed by its master; DeclarerOpening
        // makes its offers only then.
        if (s != Trump && CountIn(s) > 0 && !HoldsMaster(s)) return s;
    }
    return 0;
}

int TGoodBrain::LongestSideSuit() const {
    int best = 0;
    int bestLen = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (s == Trump) continue;
        const int len = DealtCount(s);
        // The strict comparison gives a tie to the lower suit number. Length is DealtCount, not
        // CountIn, so callers must check that a card is left before playing the suit.
        if (len > bestLen) {
            best = s;
            bestLen = len;
        }
    }
    return best;
}

int TGoodBrain::LongestSideLen() const {
    const int suit = LongestSideSuit();
    return suit == 0 ? 0 : DealtCount(suit);
}

TCardNo TGoodBrain::HighestLegalBelowTen(int suit) const {
    // The search starts at level 6, just under the ten, so it can return a king but not a ten or
    // ace. Zero means no such legal card.
    for (int level = TenLevel - 1; level >= 1; --level) {
        const TCardNo c = CardAtLevel(suit, level);
        if (Holds(c) && LegalMoves.Contains(c)) return c;
    }
    return 0;
}

TCardNo TGoodBrain::LowestLegalAboveSeven(int suit) const {
    for (int level = 2; level <= RankCount; ++level) {
        const TCardNo c = CardAtLevel(suit, level);
        if (Holds(c) && LegalMoves.Contains(c)) return c;
    }
    return 0;
}

bool TGoodBrain::HasLegalKingOrOver(int suit) const {
    const TCardNo c = HighestLegalBelowTen(suit);
    // The search runs from the top down, so a legal king or ober is found before any lower card
    // can hide it.
    return c > 0 && (CardRank(c) == rkOber || CardRank(c) == rkKing);
}

TCardNo TGoodBrain::HighestOut(int suit) const {
    // This walks rank codes, not strengths: with the king and ten out but not the ace, it returns
    // the king. Compare the result with other card codes only.
    for (int rank = rkAce; rank >= rkSeven; --rank) {
        const TCardNo c = MakeCard(suit, rank);
        if (IsOut(c)) return c;
    }
    return 0;
}

int TGoodBrain::SideTopWinners() const {
    int n = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (s != Trump && HasSuit(s)) n += TopWinners(s);
    }
    return n;
}

int TGoodBrain::SideTopWinnersAceTen() const {
    int n = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (s == Trump || !HasSuit(s)) continue;
        const TCardNo top = HighestLive(s);
        // The live top card decides whether the suit counts; then all its top winners are added,
        // including those below the ten.
        if (top > 0 && IsTenOrAce(top)) n += TopWinners(s);
    }
    return n;
}

TCardNo TGoodBrain::CardIn(int seat, int trick) const {
    const int position = PositionIn(seat, trick);
    // Position 0 means the seat has no card in that trick, so there is no entry to read.
    return position == 0 ? 0 : PlayAt(position, trick).Card;
}

int TGoodBrain::LeadsBy(int suit, int seat) const {
    int n = 0;
    // Unlike the next two methods this includes the current trick, whose lead may still be empty,
    // hence the test for card 0.
    for (int t = 1; t <= Tricks->TrickNumber(); ++t) {
        const TTrickEntry first = PlayAt(1, t);
        if (first.Card != 0 && first.Compass == seat && CardSuit(first.Card) == suit) ++n;
    }
    return n;
}

int TGoodBrain::LastLeadSuitOf(int seat) const {
    for (int t = Tricks->TrickNumber() - 1; t >= 1; --t) {
        const TTrickEntry first = PlayAt(1, t);
        if (first.Card != 0 && first.Compass == seat) return CardSuit(first.Card);
    }
    return 0;
}

int TGoodBrain::PlayedInCount(int suit, int seat) const {
    int n = 0;
    for (int t = 1; t <= Tricks->TrickNumber() - 1; ++t) {
        const TCardNo c = CardIn(seat, t);
        if (c != 0 && CardSuit(c) == suit) ++n;
    }
    return n;
}

bool TGoodBrain::WouldWin(TCardNo card) const {
    switch (Tricks->Position) {
        case 3:
            // The better of the first two cards meets ours. In second position only the lead is
            // compared, so true does not rule out the third player taking the trick.
            return BetterCard(BetterCard(PlayAt(1, 0).Card, PlayAt(2, 0).Card), card) == card;
        case 2:
            return BetterCard(PlayAt(1, 0).Card, card) == card;
        default:
            return false;
    }
}

bool TGoodBrain::PartnerWinning() const {
    if (Tricks->Position != 3) return false;
    const TTrickEntry first = PlayAt(1, 0);
    const TTrickEntry second = PlayAt(2, 0);
    const TCardNo winning = BetterCard(first.Card, second.Card);
    // The partner may have played first or second, so the winning card is matched to its seat.
    return (first.Compass == Partner && winning == first.Card) ||
           (second.Compass == Partner && winning == second.Card);
}

bool TGoodBrain::DeclarerDucked(int suit) const {
    for (int t = 1; t <= Tricks->Count; ++t) {
        const TCardNo first = PlayAt(1, t).Card;
        const TTrickEntry second = PlayAt(2, t);
        if (second.Card == 0 || second.Compass != Opponent) continue;
        // Card codes, not strengths: a ten laid under a king counts.
        if (CardSuit(first) == suit && CardSuit(second.Card) == suit && first > second.Card &&
            !IsAce(first)) {
            return true;
        }
    }
    return false;
}

bool TGoodBrain::CannotBeat(TCardNo card, int seat) const {
    // With no evidence only the top level passes. If the seat once followed a level 5 lead with
    // level 2, it is taken to hold nothing above 5; the limit becomes 4, and a level 4 card passes
    // too.
    int limit = RankCount;
    for (int t = 1; t <= Tricks->Count - 1; ++t) {
        if (PositionIn(seat, t) < 2) continue;
        const TCardNo first = PlayAt(1, t).Card;
        const TCardNo own = CardIn(seat, t);
        if (SameSuit(first, own, card) && LevelOf(own) < LevelOf(first)) {
            limit = LevelOf(first) - 1;
        }
    }
    return LevelOf(card) >= limit;
}

int TGoodBrain::ShortSuitsOf(int suit, int seat) const {
    // Without trumps a short suit gives the seat no ruff, so none is counted.
    if (!MayHold(Trump, seat)) return 0;
    int n = 0;
    for (int i = 1; i <= SuitCount; ++i) {
        if (i == suit || MayHold(i, seat)) continue;
        bool noneOwned = true;
        for (int rank = 1; rank <= RankCount; ++rank) {
            if (Memory[MakeCard(i, rank)].Owner == seat) noneOwned = false;
        }
        // A suit the seat can no longer follow counts if no card in it is recorded as the seat's,
        // or if the single card played there was the ace.
        if (noneOwned ||
            (PlayedInCount(i, Opponent) == 1 && GoneBy(MakeCard(i, rkAce)) == Opponent)) {
            ++n;
        }
    }
    return n;
}

}  // namespace zolvar
