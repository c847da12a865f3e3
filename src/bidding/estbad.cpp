// The betl and durch estimates: every way of laying the talon, keep the best.

#include "bidding/est.h"

namespace zolvar {

int TEst::EstBetl(int n) {
    Setup(Memory, Mode, Trump);
    // A suit's evaluation depends only on how many cards it lays aside and
    // on whether it is led: each of these six cases is evaluated once, and
    // the 64 combinations multiply the stored scores.
    std::array<std::array<std::array<TSuit, 2>, 3>, SuitCount + 1> eval;
    for (int s = 1; s <= SuitCount; ++s) {
        for (int laid = 0; laid <= 2; ++laid) {
            for (int led = 0; led <= 1; ++led) {
                TSuit& e = eval[s][laid][led];
                e = TSuit(s);
                e.Load(Memory);
                e.EvalBetl(laid, led == 1);
            }
        }
    }
    TScratch t = MakeScratch();
    std::array<int, SuitCount + 1> d{};
    double best = 0;
    for (int a = 1; a <= SuitCount; ++a) {
        if (n > 0) ++d[a];
        for (int b = 1; b <= SuitCount; ++b) {
            if (n == 2) ++d[b];
            for (int lead = 1; lead <= SuitCount; ++lead) {
                double p = 100;
                for (int s = 1; s <= SuitCount; ++s) {
                    p = p * eval[s][d[s]][s == lead ? 1 : 0].Score / 100;
                }
                // A tie keeps the earlier combination.
                if (p > best) {
                    best = p;
                    for (int s = 1; s <= SuitCount; ++s) t[s] = eval[s][d[s]][s == lead ? 1 : 0];
                    Adopt(t, a, b);
                    BetlResult = RoundEven(best);
                    BetlStart = t[lead].KeyCard;
                }
            }
            if (n == 2) --d[b];
        }
        if (n > 0) --d[a];
    }
    return BetlResult;
}

int TEst::EstDurch(int n) {
    Setup(Memory, Mode, Trump);
    TScratch t = MakeScratch();
    std::array<int, SuitCount + 1> d{};
    double best = 0;
    for (int a = 1; a <= SuitCount; ++a) {
        if (n > 0) ++d[a];
        for (int b = 1; b <= SuitCount; ++b) {
            if (n == 2) ++d[b];
            double p = 100;
            for (int s = 1; s <= SuitCount; ++s) {
                t[s].Load(Memory);
                t[s].EvalDurch(d[s]);
                p = p * t[s].Score / 100;
            }
            // A tie takes the later combination.
            if (p >= best) {
                best = p;
                Adopt(t, a, b);
                DurchResult = RoundEven(best);
            }
            if (n == 2) --d[b];
        }
        if (n > 0) --d[a];
    }
    return DurchResult;
}

}  // namespace zolvar
