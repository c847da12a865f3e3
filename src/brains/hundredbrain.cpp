// The hundred games: the declarer leads by a plainer plan, the defenders
// play the trump game with two strong offers of their own.

#include "brains/hundredbrain.h"

namespace zolvar {

void T100Brain::PlayAsDeclarer() {
    // Following: the plain game's play.
    if (Tricks->Position != 1) {
        TGoodBrain::PlayAsDeclarer();
        return;
    }
    // Leading: BestScore stays at 0.
    for (int i = 1; i <= LegalMoves.Count; ++i) {
        const int s = CardSuit(LegalMoves.Get(i));
        HundredDrawTrumps();
        if (s == Trump) {
            HundredLeadTrump();
        } else {
            HundredLeadSide(s);
        }
    }
}

// Few losers left beside the trumps and side winners: draw the trumps.
void T100Brain::HundredDrawTrumps() {
    const int t = Trump;
    const int inHand = 11 - Tricks->TrickNumber();
    if (inHand - CountIn(t) - SideTopWinners() > 2 || OutCount(t) <= 0) return;
    Offer(100, SuitIsSure(t) ? CheapWinner(t) : HighestLegalBelowTen(t));
}

// The other suits sure and as many trumps as are out: draw them.
void T100Brain::HundredLeadTrump() {
    const int t = Trump;
    if (OthersSure(t) && OutCount(t) > 0 && CountIn(t) >= OutCount(t)) {
        Offer(30, HoldsMaster(t) ? CheapWinner(t) : HighestLegalBelowTen(t));
    }
}

// A side suit.
void T100Brain::HundredLeadSide(int s) {
    const int t = Trump;
    const TCardNo b = HighestLegal(s);
    const TCardNo c = LowestLegal(s);
    // Everything else sure: give away a small card of a suit without ace or ten.
    if (OthersSure(s) && AceTenCount(s) == 0) Offer(600, c);
    // The side suits sure, trumps out and not our master: a middle card.
    if (OthersSure(t) && OutCount(t) > 0 && !HoldsMaster(t) && AceTenCount(s) < CountIn(s)) {
        Offer(500, HighestLegalBelowTen(s));
    }
    // A sure suit: its highest card.
    if (SuitIsSure(s)) {
        Offer(20, b);
        return;
    }
    // Low while we hold more trumps than are out; else high, unless the suit has
    // been played and no discard is forced.
    if (OutCount(t) < CountIn(t)) {
        Offer(30, c);
    } else if (DiscardForced(s)) {
        Offer(10, b);
    } else if (GoneCount(s) > 0) {
        Offer(5, c);
    } else {
        Offer(10, b);
    }
    // A ten with cards beside: a middle card under it.
    if (HoldsTen(s) && CountIn(s) > 1) {
        if (HasLegalKingOrOver(s)) Offer(40, HighestLegalBelowTen(s));
        if (DealtCount(s) > 2) Offer(50, HighestLegalBelowTen(s));
    }
    // A long untouched suit with winners beside its ace and ten: a middle card.
    if (MineCount(s) >= 4 && GoneCount(s) == 0 && TopWinners(s) - AceTenCount(s) > 0) {
        Offer(40, HighestLegalBelowTen(s));
    }
}

void T100Brain::PlayAsDefender() {
    TGoodBrain::PlayAsDefender();
    for (int i = 1; i <= LegalMoves.Count; ++i) HundredDefenceOffers(CardSuit(LegalMoves.Get(i)));
}

// The two strong offers of the defence: the lone master trump while the
// partner has none, and an ace that wins after its ten has gone.
void T100Brain::HundredDefenceOffers(int suit) {
    const TCardNo b = HighestLegal(suit);
    const bool leads = Tricks->Position == 1;
    if (suit == Trump) {
        // The lone master trump, while the partner has no trumps to draw.
        if (leads && CountIn(Trump) == 1 && HoldsMaster(Trump) && !MayHold(Trump, Partner)) {
            Offer(2000, b);
        }
    } else if (!leads && HoldsAce(suit) && TenGone(suit) && WouldWin(b)) {
        Offer(2000, b);
    }
}

}  // namespace zolvar
