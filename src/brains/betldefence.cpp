// The defenders' card play in a betl: leads and discards that try to force a
// trick on the declarer.

#include "brains/betlbrain.h"

namespace zolvar {

void TBetlBrain::PlayAsDefender() {
    OfferOpening();
    const bool leading = Tricks->Position == 1;
    for (int i = 1; i <= LegalMoves.Count; ++i) {
        const TCardNo a = LegalMoves.Get(i);
        const int suit = CardSuit(a);
        const TCardNo c = MyHighest(suit);
        const TCardNo d = LowestLegal(suit);
        Offer(5, d);
        if (leading) {
            LeadRules(a, suit, c, d);
        } else {
            FollowRules(suit, c, d);
        }
    }
    // Late in the hand a lead is always the lowest card of the chosen suit.
    if (leading && Tricks->TrickNumber() > 7 && BestCard != 0) {
        BestCard = LowestLegal(CardSuit(BestCard));
    }
}

// Leading trick 2 back into the declarer's first suit, when the partner
// cannot hold it and the own single card of it is not the top one.
void TBetlBrain::OfferOpening() {
    if (Tricks->Count != 1 || Tricks->Position != 1) return;
    const int suit = CardSuit(FirstCardOf(1));
    if (CountIn(suit) == 1 && !MayHold(suit, Partner) && !HoldsMaster(suit)) {
        Offer(500, MyLowest(suit));
    }
}

void TBetlBrain::LeadRules(TCardNo a, int suit, TCardNo c, TCardNo d) {
    if (!MayHold(suit, Opponent)) return;
    const int trick = Tricks->TrickNumber();
    // 1
    Offer(10, d);
    // 2
    if (GoneCount(suit) > 0 && OutAbove(d) > 0) {
        const TCardNo partners = LastPlayedIn(Partner, suit);
        if (partners == 0 || CardRank(partners) <= 5) {
            if (LedCount(suit, Opponent) == 0) Offer(15, d);
            if (OutCount(suit) > 1) Offer(70, d);
        }
    }
    // 3
    if (Flek->GameFlekFirst == Partner && GoneCount(suit) == 0 && CountIn(suit) > 4 &&
        OutAbove(d) > 0) {
        Offer(50, d);
    }
    // 4
    if (OutCount(suit) <= 3 && PartnerLedLowElsewhere(suit)) Offer(trick * 10, d);
    // 5
    if (const TCardNo g = PartnerSignal(suit); g > 0) {
        const TCardNo above = OutAbove(d);
        if (above > 0 && above < g) Offer(CardSuit(FirstCardOf(trick - 1)) == suit ? 80 : 100, d);
        if (OutCount(suit) > 1) Offer(80, d);
    }
    // 6
    if (!MayHold(suit, Partner) && GoneCount(suit) < 6) Offer(1000, d);
    // 7
    if (GoneCount(suit) == 0) {
        if (CardRank(d) > 4 && CountIn(suit) > 2 && HoldsAce(suit)) Offer(50, c);
        if (CardRank(d) == 4 && CountIn(suit) > 2 &&
            ((HoldsAce(suit) && HoldsUnter(suit)) || !HoldsOber(suit))) {
            Offer(50, d);
        }
    }
    // 8
    if (Tricks->Count > 5 && GoneCount(suit) > 2 && CardRank(d) <= 3) Offer(40, d);
    // 9
    if (Flek->GameFleks > 0 && Flek->GameFlekFirst == Partner && GoneCount(suit) == 0 &&
        CardRank(d) < 4) {
        Offer(40, d);
    }
    // 10
    if (Role == 2) Offer(20, d);
    if (Role == 3) {
        Offer(20, c);
        if (LedCount(suit, Opponent) == 0) Offer(22, c);
        if (GoneCount(suit) > 4 && CardRank(d) <= 3) Offer(25, d);
        if (LeadCount(Partner) > 2 && LedCount(suit, Partner) == 0) Offer(70, d);
    }
    // 11
    if (CountIn(suit) == 1 &&
        (OutCount(suit) > 2 || (OutCount(suit) == 2 && LedCount(suit, Opponent) > 0))) {
        if (CardRank(a) > 3) Offer(60, c);
        if (CardRank(a) > 6) Offer(80, c);
    }
    // 12
    if (CountIn(suit) == 2 && CardRank(d) < 3 && (CardSuit(FirstCardOf(1)) != suit || trick > 4)) {
        if (GoneCount(suit) > 4) {
            Offer(30, d);
        } else {
            Offer(50, c);
        }
    }
    // 13
    if (TopWinners(suit) > 1 && CardRank(d) > 3) Offer(60, d);
    // 14
    if (LevelOf(MyLowest(suit)) < LevelOf(HighestLive(suit))) {
        if (!MayHold(suit, Partner)) Offer(150, d);
        if (const TCardNo g = DiscardOf(suit, Partner); g > 0) {
            if (OutAbove(g) > 0) {
                Offer(100, d);
                if (CardRank(g) < 5) Offer(120, d);
                if (CardRank(g) < 3) Offer(150, d);
            }
            if (g >= 2) Offer(120, d);  // the card code, not the rank
            Offer(60, d);
        }
        if (const TCardNo h = LowestFollowBy(suit, Partner); h > 0 && OutAbove(h) > 0) {
            if (CardRank(OutAbove(h)) < 7) Offer(170, d);
            if (CardRank(OutAbove(h)) < 4) Offer(300, d);
        }
    }
    // 15
    if (Role == 2) {
        const auto out = [this](TCardNo card) { return !Holds(card) && GoneBy(card) == 0; };
        if (HoldsSeven(suit) && out(MakeCard(suit, rkEight)) && out(MakeCard(suit, rkNine)) &&
            (CardSuit(FirstCardOf(1)) != suit || trick > 4)) {
            Offer(60, d);
        }
        if (CardRank(d) < 3 && GoneCount(suit) == 0) {
            if (CountIn(suit) > 2 && (HoldsSeven(suit) || HoldsEight(suit)) && !Holds(d + 1) &&
                (Holds(d + 2) || Holds(d + 3))) {
                Offer(41, c);
            }
            Offer(40, d);
        }
    }
}

void TBetlBrain::FollowRules(int suit, TCardNo c, TCardNo d) {
    // 1
    if (LegalMoves.FollowSuit >= 1) {
        Offer(20, c);
        if (Tricks->Position == 2 && Role == 3 && LegalMoves.BeatCard > 0) Offer(30, d);
        return;
    }
    DiscardRules(suit, c, d);
}

// Void in the led suit: any card may go.
void TBetlBrain::DiscardRules(int suit, TCardNo c, TCardNo d) {
    // 2.1
    Offer(10, c);
    if (OutBelow(c) == 0 && CountIn(suit) == 1) return;
    // 2.2
    Offer(15, c);
    if (const TCardNo below = OutBelow(c); below < d && below == LowestLive(suit)) return;
    // 2.3
    Offer(20, d);
    if (!MayHold(suit, Opponent)) return;
    // 2.4
    Offer(30, c);
    if (!MayHold(suit, Partner)) return;
    // 2.5
    if (CountIn(suit) == 1) {
        if (CardRank(c) > 4) Offer(250, c);
        if (CardRank(c) > 2 && GoneCount(suit) < 3 && OutBelow(c) >= 2) Offer(200, c);  // card code
    }
    // 2.6
    if (CountIn(suit) == 2) {
        Offer(130, c);
        if (CardRank(MyLowest(suit)) < 3) Offer(160, c);
    }
    // 2.7
    switch (CountAbove(suit, 3)) {
        case 1:
            Offer(60, c);
            break;
        case 2:
            Offer(50, c);
            break;
        case 3:
            Offer(40, c);
            break;
        default:
            break;
    }
}

}  // namespace zolvar
