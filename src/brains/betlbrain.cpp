/*
 * Chooses the declarer's card in a betl and reads from the hand and the tricks so far what is
 * still out and what a seat's plays have shown. The judgements keep no state of their own and work
 * everything out anew from the trick record at each call. The declarer's side turns such readings
 * into offers with fixed scores, following suit when it must and otherwise weighing the suit of
 * each legal card.
 */
#include "brains/betlbrain.h"

namespace zolvar {

TCardNo TBetlBrain::OutBelow(TCardNo card) const {
    const int suit = CardSuit(card);
    for (int rank = CardRank(card) - 1; rank >= 1; --rank) {
        const TCardNo c = MakeCard(suit, rank);
        if (!Holds(c) && GoneBy(c) == 0) return c;
    }
    return 0;
}

TCardNo TBetlBrain::OutAbove(TCardNo card) const {
    const int suit = CardSuit(card);
    for (int rank = CardRank(card); rank <= RankCount; ++rank) {
        const TCardNo c = MakeCard(suit, rank);
        if (!Holds(c) && GoneBy(c) == 0) return c;
    }
    return 0;
}

int TBetlBrain::CountAbove(int suit, int rank) const {
    int n = 0;
    for (int r = rank + 1; r <= RankCount; ++r) {
        if (Holds(MakeCard(suit, r))) ++n;
    }
    return n;
}

TCardNo TBetlBrain::LowestFollowBy(int suit, int seat) const {
    TCardNo lowest = 0;
    for (int n = 1; n <= Tricks->Count; ++n) {
        const int position = PositionIn(seat, n);
        // Position 1 is the lead, which shows a free choice and not a follow, so it is passed
        // over.
        if (position < 2 || CardSuit(FirstCardOf(n)) != suit) continue;
        const TCardNo card = PlayAt(position, n).Card;
        if (CardSuit(card) == suit && (lowest == 0 || card < lowest)) lowest = card;
    }
    return lowest;
}

TCardNo TBetlBrain::DiscardOf(int suit, int seat) const {
    for (int n = 1; n <= Tricks->Count; ++n) {
        // Scans from the first trick on, so the seat's earliest discard of the suit is returned.
        const int position = PositionIn(seat, n);
        if (position < 2 || CardSuit(FirstCardOf(n)) == suit) continue;
        const TCardNo card = PlayAt(position, n).Card;
        if (CardSuit(card) == suit) return card;
    }
    return 0;
}

int TBetlBrain::LeadCount(int seat) const {
    int n = 0;
    for (int t = 1; t <= Tricks->Count; ++t) {
        if (PlayAt(1, t).Compass == seat) ++n;
    }
    return n;
}

int TBetlBrain::LedCount(int suit, int seat) const {
    int n = 0;
    for (int t = 1; t <= Tricks->Count; ++t) {
        const TTrickEntry lead = PlayAt(1, t);
        if (lead.Compass == seat && CardSuit(lead.Card) == suit) ++n;
    }
    return n;
}

bool TBetlBrain::PartnerLedLowElsewhere(int suit) const {
    // Stops before the current trick, unlike the counts above, so a lead just made there is not
    // considered.
    for (int t = 1; t <= Tricks->TrickNumber() - 1; ++t) {
        const TTrickEntry lead = PlayAt(1, t);
        if (lead.Compass == Partner && CardSuit(lead.Card) != suit && CardRank(lead.Card) < rkTen) {
            return true;
        }
    }
    return false;
}

// The partner's only lead of the suit, when it says something: a ten or
// higher, or an eight or nine with a card still out above it.
TCardNo TBetlBrain::PartnerSignal(int suit) const {
    if (LedCount(suit, Partner) != 1) return 0;
    for (int t = Tricks->Count; t >= 1; --t) {
        const TTrickEntry lead = PlayAt(1, t);
        if (lead.Compass != Partner || CardSuit(lead.Card) != suit) continue;
        const TCardNo x = lead.Card;
        const int rank = CardRank(x);
        // Ranks above 3 start at the ten. A seven gives 0, and so does a nine once the cards above
        // it are all held here or gone.
        if (rank > 3) return x;
        if ((rank == 2 || rank == 3) && OutAbove(x) > 0) return x;
        return 0;
    }
    return 0;
}

bool TBetlBrain::MayHold(int suit, int seat) const {
    if (!TBrain::MayHold(suit, seat)) return false;
    if (seat != Declarer) return true;
    for (int n = 1; n <= Tricks->Count; ++n) {
        const auto plays = ThreePlays(n);
        const TCardNo a = plays[1].Card;
        const TCardNo b = plays[2].Card;
        const TCardNo e = plays[3].Card;
        if (e != 0 && plays[3].Compass == Declarer && CardSuit(e) == suit) {
            // Judged by what is out now, not at the time of the trick. Example: ten led, unter
            // second, declarer's nine third; once seven and eight are held here or gone, nothing
            // below the unter is out and the answer is false.
            if (SameSuit(a, b, e) && OutBelow(Max(a, b)) == 0) return false;
            // The second card is of another suit here, so the lead alone is the card to stay
            // under.
            if (!SameSuit(a, b) && SameSuit(a, e) && OutBelow(a) == 0) return false;
        }
        if (b != 0 && plays[2].Compass == Declarer && CardSuit(b) == suit) {
            if (SameSuit(a, b) && OutBelow(a) == 0) return false;
        }
    }
    return true;
}

void TBetlBrain::PlayAsDeclarer() {
    const int f = LegalMoves.FollowSuit;
    if (f > 0) {
        DeclarerFollows(f);
        return;
    }
    // Several legal cards of one suit repeat the same offers, which changes no score.
    for (int i = 1; i <= LegalMoves.Count; ++i) DeclarerChoosesIn(CardSuit(LegalMoves.Get(i)));
}

// Stays under the trick with the highest card that does; forced to beat as
// second hand, the lowest beating card is as good a guess as the highest.
void TBetlBrain::DeclarerFollows(int suit) {
    Offer(100, HighestLegal(suit));
    // Both offers score 100, so neither outranks the other; as third hand the highest legal card
    // stands alone.
    if (LegalMoves.BeatCard > 0 && Tricks->Position == 2) Offer(100, LowestLegal(suit));
}

// Sheds the highest card of a suit, the more eagerly the more out cards lie
// below it and the more of the suit is gone.
void TBetlBrain::DeclarerChoosesIn(int suit) {
    const TCardNo c = MyHighest(suit);
    Offer(10, c);
    // Nothing live below means the card keeps its 10, however much of the suit is gone.
    if (LiveBelowMyHighest(suit) == 0) return;
    Offer(20, c);
    if (LiveBelowMyHighest(suit) > 2) Offer(30, c);
    if (LiveBelowMyHighest(suit) > 4) Offer(60, c);
    // Gone cards can outweigh live ones: two live below and five gone reach 80, while five live
    // below and none gone reach 60.
    if (GoneCount(suit) > 2) Offer(40, c);
    if (GoneCount(suit) > 4) Offer(80, c);
}

}  // namespace zolvar
