// The trump-game estimates: the declarer's, with the chances of a hundred and
// a seven, and a defender's.

#include "bidding/est.h"

namespace zolvar {

void TEst::EstGoodAttack(int n) {
    Setup(Memory, Mode, Trump);
    GoodResult = -100;
    if (TrumpView() == nullptr) return;
    TScratch t = MakeScratch();
    for (int s = 1; s <= SuitCount; ++s) t[s].TrumpSuit = Suits[Trump].get();

    // Twelve cards less the trumps and the tens and aces (the trump ten and
    // ace count twice): what may go to the talon besides trumps.
    const int x = 12 - TrumpCount() - TotalTensAces();
    std::array<int, SuitCount + 1> d{};
    for (int a = 1; a <= SuitCount; ++a) {
        if (n > 0) ++d[a];
        for (int b = 1; b <= SuitCount; ++b) {
            if (n > 1) ++d[b];
            const bool allowed = (x >= 0 && d[Trump] == 0) || (x == -1 && d[Trump] == 1) ||
                                 (x == -2 && d[Trump] == 2);
            if (allowed) {
                // The suits before the trump suit see it complete, those
                // after it see it without its own laid-aside cards.
                t[Trump].Load(Memory);
                int sum = 0;
                for (int s = 1; s <= SuitCount; ++s) {
                    t[s].Load(Memory);
                    t[s].EvaluateDiscard(d[s], t[Trump], true);
                    sum += t[s].Score;
                    if (s == Trump) sum -= 10 * d[s];
                }
                // A tie takes the later combination. The chances read the
                // suit views before they take the new combination.
                if (sum >= GoodResult) {
                    GoodResult = sum;
                    HundredChance(t, sum);
                    SevenChance(t);
                    Adopt(t, a, b);
                }
            }
            if (n > 1) --d[b];
        }
        if (n > 0) --d[a];
    }
}

void TEst::HundredChance(const TScratch& t, int sum) {
    Pts100 = 0;
    if (sum < 80 || MarriagePoints() == 0) return;
    int loss = 0;
    for (int s = 1; s <= SuitCount; ++s) loss += t[s].LossPoints();
    if (loss < 15) {
        Pts100 = 100;
    } else if (loss <= 20) {
        Pts100 = 90;
    } else if (loss <= 25) {
        Pts100 = 80;
    } else if (loss <= 29) {
        Pts100 = 70;
    }
    const int tc = TrumpCount();
    const int tta = TrumpTensAces();
    if (tc == 4 && tta == 0) Pts100 = 0;
    if (tc == 4 && tta == 1 && !(TrumpAce() && TrumpMarriage() && loss < 15)) Pts100 = 0;
    if (tc < 4) Pts100 = 0;
    if (!TrumpMarriage() && loss > 0) Pts100 = 0;
    if (tta < 2 && loss > 25) Pts100 = 0;
    if (MarriagePoints() == 0) Pts100 = 0;
}

void TEst::SevenChance(const TScratch& t) {
    Pts7 = 0;
    const TSuit& trump = t[Trump];
    if (!trump.Has(rkSeven)) return;
    if (trump.Count > 5) {
        Pts7 = 100;
    } else if (trump.Count == 5) {
        Pts7 = 70;
    } else if (trump.Count == 4 && (Aces() >= 1 || trump.HasMarriage())) {
        Pts7 = 70;
    }
}

void TEst::EstGoodDefence() {
    Setup(Memory, Mode, Trump);
    if (TrumpView() == nullptr) return;
    for (int s = 1; s <= SuitCount; ++s) {
        Suits[s]->EvaluateDiscard(0, *Suits[Trump], false);
        GoodResult += Suits[s]->Score;
    }
    // A chance for "100 proti".
    if (TrumpMarriage() && TrumpTensAces() == 2 && TotalLossPoints() <= 30) Pts100 = 80;
    if (TrumpSeven()) {
        Pts7 = 100;
        return;
    }
    const int tc = TrumpCount();
    const int tta = TrumpTensAces();
    const int aces = Aces();
    const bool tokk = TrumpOberOrKingKnown();
    if (TrumpLenNoShort()) {
        int suitsWithTenOrAce = 0;
        for (int s = 1; s <= SuitCount; ++s) {
            if (Suit(s).TensAces() > 0) ++suitsWithTenOrAce;
        }
        if ((suitsWithTenOrAce >= 3 && tta > 0 && (aces > 0 || tokk)) ||
            (TrumpAce() && tokk && aces > 1)) {
            Pts7 = 70;
        }
    }
    if (tc == 3 && (aces == 4 || (SuitsHeld() == 4 && aces == 3 && tta > 0))) Pts7 = 70;
    if (tc == 3 && tta == 2 && SuitsHeld() == 4) Pts7 = 70;
    if (tc == 4) Pts7 = 80;
    if (tc > 4) Pts7 = 100;
}

}  // namespace zolvar
