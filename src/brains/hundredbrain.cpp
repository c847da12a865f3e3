// The hundred games: the declarer leads by a plainer plan, the defenders
// play the trump game with two strong offers of their own.

#include "brains/hundredbrain.h"

namespace zolvar {

void T100Brain::PlayAsDeclarer() {
    // 1
    if (Tricks->Position != 1) {
        TGoodBrain::PlayAsDeclarer();
        return;
    }
    // 2: BestScore stays at 0.
    for (int i = 1; i <= LegalMoves.Count; ++i) {
        const int s = CardSuit(LegalMoves.Get(i));
        HundredDrawTrumps();  // 2.1
        if (s == Trump) {
            HundredLeadTrump();  // 2.2
        } else {
            HundredLeadSide(s);  // 2.3
        }
    }
}

// 2.1: few losers left beside the trumps and side winners.
void T100Brain::HundredDrawTrumps() {
    const int t = Trump;
    const int inHand = 11 - Tricks->TrickNumber();
    if (inHand - CountIn(t) - SideTopWinners() > 2 || OutCount(t) <= 0) return;
    Offer(100, SuitIsSure(t) ? CheapWinner(t) : HighestLegalBelowTen(t));
}

// 2.2
void T100Brain::HundredLeadTrump() {
    const int t = Trump;
    if (OthersSure(t) && OutCount(t) > 0 && CountIn(t) >= OutCount(t)) {
        Offer(30, HoldsMaster(t) ? CheapWinner(t) : HighestLegalBelowTen(t));
    }
}

// 2.3
void T100Brain::HundredLeadSide(int s) {
    const int t = Trump;
    const TCardNo b = HighestLegal(s);
    const TCardNo c = LowestLegal(s);
    // 2.3.1
    if (OthersSure(s) && AceTenCount(s) == 0) Offer(600, c);
    // 2.3.2
    if (OthersSure(t) && OutCount(t) > 0 && !HoldsMaster(t) && AceTenCount(s) < CountIn(s)) {
        Offer(500, HighestLegalBelowTen(s));
    }
    // 2.3.3
    if (SuitIsSure(s)) {
        Offer(20, b);
        return;
    }
    // 2.3.4: the first that applies.
    if (OutCount(t) < CountIn(t)) {
        Offer(30, c);
    } else if (DiscardForced(s)) {
        Offer(10, b);
    } else if (GoneCount(s) > 0) {
        Offer(5, c);
    } else {
        Offer(10, b);
    }
    // 2.3.5
    if (HoldsTen(s) && CountIn(s) > 1) {
        if (HasLegalKingOrOver(s)) Offer(40, HighestLegalBelowTen(s));
        if (DealtCount(s) > 2) Offer(50, HighestLegalBelowTen(s));
    }
    // 2.3.6
    if (MineCount(s) >= 4 && GoneCount(s) == 0 && TopWinners(s) - AceTenCount(s) > 0) {
        Offer(40, HighestLegalBelowTen(s));
    }
}

void T100Brain::PlayAsDefender() {
    TGoodBrain::PlayAsDefender();  // 1
    for (int i = 1; i <= LegalMoves.Count; ++i) HundredDefenceOffers(CardSuit(LegalMoves.Get(i)));
}

// 2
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
