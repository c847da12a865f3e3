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
    // Nothing for a suit the declarer cannot follow.
    if (!MayHold(suit, Opponent)) return;
    const int trick = Tricks->TrickNumber();
    // A low card.
    Offer(10, d);
    // Back into a played suit with a card out above ours, unless the partner
    // showed a high one there.
    if (GoneCount(suit) > 0 && OutAbove(d) > 0) {
        const TCardNo partners = LastPlayedIn(Partner, suit);
        if (partners == 0 || CardRank(partners) <= 5) {
            if (LedCount(suit, Opponent) == 0) Offer(15, d);
            if (OutCount(suit) > 1) Offer(70, d);
        }
    }
    // After the partner's flek: a long untouched suit with a card out above.
    if (Flek->GameFlekFirst == Partner && GoneCount(suit) == 0 && CountIn(suit) > 4 &&
        OutAbove(d) > 0) {
        Offer(50, d);
    }
    // The partner led low elsewhere: a suit with few out, the later the more.
    if (OutCount(suit) <= 3 && PartnerLedLowElsewhere(suit)) Offer(trick * 10, d);
    // Answer the partner's signal.
    if (const TCardNo g = PartnerSignal(suit); g > 0) {
        const TCardNo above = OutAbove(d);
        if (above > 0 && above < g) Offer(CardSuit(FirstCardOf(trick - 1)) == suit ? 80 : 100, d);
        if (OutCount(suit) > 1) Offer(80, d);
    }
    // A suit the partner cannot follow, while enough of it is left.
    if (!MayHold(suit, Partner) && GoneCount(suit) < 6) Offer(1000, d);
    // An untouched suit of three or more without low cards: from the top with
    // the ace, or its ten.
    if (GoneCount(suit) == 0) {
        if (CardRank(d) > 4 && CountIn(suit) > 2 && HoldsAce(suit)) Offer(50, c);
        if (CardRank(d) == 4 && CountIn(suit) > 2 &&
            ((HoldsAce(suit) && HoldsUnter(suit)) || !HoldsOber(suit))) {
            Offer(50, d);
        }
    }
    // Late in the hand, a low card of a broken suit.
    if (Tricks->Count > 5 && GoneCount(suit) > 2 && CardRank(d) <= 3) Offer(40, d);
    // After the partner's flek on the game: low into an untouched suit.
    if (Flek->GameFleks > 0 && Flek->GameFlekFirst == Partner && GoneCount(suit) == 0 &&
        CardRank(d) < 4) {
        Offer(40, d);
    }
    // By seat: after the declarer a low card; before him the top card, the more
    // of a suit he never led, or low into a spent suit or one the partner never
    // led.
    if (Role == rlAfterDeclarer) Offer(20, d);
    if (Role == rlBeforeDeclarer) {
        Offer(20, c);
        if (LedCount(suit, Opponent) == 0) Offer(22, c);
        if (GoneCount(suit) > 4 && CardRank(d) <= 3) Offer(25, d);
        if (LeadCount(Partner) > 2 && LedCount(suit, Partner) == 0) Offer(70, d);
    }
    // A single card with enough out: lead it when it is high.
    if (CountIn(suit) == 1 &&
        (OutCount(suit) > 2 || (OutCount(suit) == 2 && LedCount(suit, Opponent) > 0))) {
        if (CardRank(a) > 3) Offer(60, c);
        if (CardRank(a) > 6) Offer(80, c);
    }
    // Two cards with a low one: the higher first, or the low one when the suit
    // is nearly spent.
    if (CountIn(suit) == 2 && CardRank(d) < 3 && (CardSuit(FirstCardOf(1)) != suit || trick > 4)) {
        if (GoneCount(suit) > 4) {
            Offer(30, d);
        } else {
            Offer(50, c);
        }
    }
    // Two top cards and nothing below the ten: the lowest.
    if (TopWinners(suit) > 1 && CardRank(d) > 3) Offer(60, d);
    // Our lowest under the suit's top: lead where the partner is void, threw a
    // card of it, or followed low.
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
    // Sitting after the declarer: the seven with the eight and nine out, or low
    // from an untouched suit.
    if (Role == rlAfterDeclarer) {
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
    // Following: the highest card; second after the partner's lead and bound
    // to beat, the lowest.
    if (LegalMoves.FollowSuit >= 1) {
        Offer(20, c);
        if (Tricks->Position == 2 && Role == rlBeforeDeclarer && LegalMoves.BeatCard > 0) {
            Offer(30, d);
        }
        return;
    }
    DiscardRules(suit, c, d);
}

// Void in the led suit: any card may go.
void TBetlBrain::DiscardRules(int suit, TCardNo c, TCardNo d) {
    // The highest card; a single one that nothing out can undercut stays at
    // that.
    Offer(10, c);
    if (OutBelow(c) == 0 && CountIn(suit) == 1) return;
    // Again, unless the out card next below lies under all of ours and is the
    // suit's lowest live card.
    Offer(15, c);
    if (const TCardNo below = OutBelow(c); below < d && below == LowestLive(suit)) return;
    // The lowest; nothing more for a suit the declarer cannot follow.
    Offer(20, d);
    if (!MayHold(suit, Opponent)) return;
    // The highest; nothing more for a suit the partner cannot follow.
    Offer(30, c);
    if (!MayHold(suit, Partner)) return;
    // A single card: throw it, the higher the surer.
    if (CountIn(suit) == 1) {
        if (CardRank(c) > 4) Offer(250, c);
        if (CardRank(c) > 2 && GoneCount(suit) < 3 && OutBelow(c) >= 2) Offer(200, c);  // card code
    }
    // Two cards: the higher one, the more so beside a low one.
    if (CountIn(suit) == 2) {
        Offer(130, c);
        if (CardRank(MyLowest(suit)) < 3) Offer(160, c);
    }
    // Few cards above the nine: the highest.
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
