#include "brains/durchbrain.h"

namespace zolvar {

int TDurchBrain::LongestSureSuit() const {
    int best = 0;
    int most = 0;
    for (int suit = 1; suit <= SuitCount; ++suit) {
        if (SuitIsSure(suit) && MineCount(suit) > most) {
            best = suit;
            most = MineCount(suit);
        }
    }
    return best;
}

// The partner threw the top of the suit away: the suit is left to this seat.
bool TDurchBrain::PartnerShedTop(int suit) const {
    if (GoneBy(MakeCard(suit, rkAce)) == Partner) return true;
    return GoneBy(MakeCard(suit, rkKing)) == Partner && CardRank(MyHighest(suit)) < 5;
}

int TDurchBrain::LaidCount(int suit, int seat) const {
    int n = 0;
    for (int t = 1; t <= Tricks->Count; ++t) {
        const int position = PositionIn(seat, t);
        if (position > 0 && CardSuit(PlayAt(position, t).Card) == suit) ++n;
    }
    return n;
}

// With a long sure suit the declarer offers only its top card; when he must
// follow another suit that card is not legal and the choice falls back to a
// random legal card.
void TDurchBrain::PlayAsDeclarer() {
    // A long sure suit: lead from its top.
    const int longest = LongestSureSuit();
    if (longest > 0 && MineCount(longest) > 3 && HasSuit(longest)) {
        Offer(100, MyHighest(longest));
        return;
    }
    // Else every suit's top card, the longer and surer the suit the better.
    for (int suit = 1; suit <= SuitCount; ++suit) {
        if (!HasSuit(suit)) continue;
        const int score = 10 + 5 * (CountIn(suit) + TopWinners(suit)) +
                          (SuitIsSure(suit) ? 10 : 0) + (HoldsMaster(suit) ? 10 : 0);
        Offer(score, MyHighest(suit));
    }
}

void TDurchBrain::PlayAsDefender() {
    BestScore = 0;
    const int led = CardSuit(PlayAt(1, Tricks->Count).Card);
    // Beat the trick when possible, with the highest card.
    if (LegalMoves.BeatCard > 0) {
        Offer(1000, MyHighest(led));
        return;
    }
    // Following without beating: the lowest, or the top of a suit left to us.
    if (LegalMoves.FollowSuit > 0) {
        Offer(100, MyLowest(led));
        if (PartnerShedTop(led) || TwoTopWinners(led)) Offer(1000, MyHighest(led));
        return;
    }
    // Leading or void in the led suit: each legal card's suit on its own.
    for (int i = 1; i <= LegalMoves.Count; ++i) {
        const int suit = CardSuit(LegalMoves.Get(i));
        FreeChoiceRules(suit, MyHighest(suit), MyLowest(suit));
    }
}

void TDurchBrain::FreeChoiceRules(int suit, TCardNo c, TCardNo d) {
    // A small card; nothing more for a suit whose master we hold alone.
    Offer(10, d);
    if (HoldsMaster(suit) && !MayHold(suit, Partner) && OutCount(suit) > 0) return;
    // A small card.
    Offer(15, d);
    // The top of a suit with two winners, of one the partner left to us, or of
    // one the declarer cannot follow.
    if (TwoTopWinners(suit)) Offer(200, c);
    if (PartnerShedTop(suit)) Offer(190, c);
    if (!MayHold(suit, Opponent)) Offer(180, c);
    // Without the master: the top card, when it guards nothing or the suit is
    // short.
    if (!HoldsMaster(suit)) {
        const int mine = MineCount(suit);
        const int top = CardRank(MyHighest(suit));
        if (LiveBelowMyHighest(suit) == 0) Offer(170, c);
        if (mine == 1) Offer(170, c);
        if (mine == 2 && top < 7) Offer(170, c);
        if (mine == 3 && top < 6) Offer(170, c);
    }
    // With the master and more: a small card.
    if (HoldsMaster(suit) && CountIn(suit) > 1) Offer(160, d);
    // Without the master: keep the small cards that guard a high one.
    if (!HoldsMaster(suit)) {
        const bool ace = HoldsAce(suit);
        const bool king = HoldsKing(suit);
        const bool ober = HoldsOber(suit);
        const int mine = MineCount(suit);
        const int partners = LaidCount(suit, Partner);
        if (HoldsUnter(suit) && !ober && !king && !ace && mine == 4 && partners == 0) return;
        if (ober && !king && !ace && ((mine == 4 && partners < 2) || (mine == 3 && partners < 3))) {
            return;
        }
        Offer(125, d);
        if (king && !ace && mine == 2 && partners < 4) return;
        Offer(130, d);
    }
    // Anything but an ace.
    if (!IsAce(d)) Offer(20, d);
}

}  // namespace zolvar
