// The solver's shortcuts: the tens and aces the side on lead can cash, and
// the last two tricks searched without the table.

#include "solver/solver.h"
#include "solver/solverbits.h"

namespace zolvar {

using namespace solverbits;

TCardMask TSolver::Cashable(bool& everything) const {
    // A suit's masters are its cards above all the other seats' cards of it.
    const int s1 = NextCompass(leader_);
    const int s2 = NextCompass(s1);
    const TCardMask mine = hands_[leader_];
    const TCardMask o1 = hands_[s1];
    const TCardMask o2 = hands_[s2];
    TCardMask below = o1 | o2;
    below |= (below >> 1) & 0x7F7F7F7Fu;
    below |= (below >> 2) & 0x3F3F3F3Fu;
    below |= (below >> 4) & 0x0F0F0F0Fu;
    const TCardMask masters = mine & ~below;
    // Top trumps first: every seat follows while it has trumps. The seven
    // may have to stay in hand.
    const TCardMask topTrumps = masters & trumps_ & ~sevenBit_;
    const int drawn = CountCards(topTrumps);
    const bool trumps1 = CountCards(o1 & trumps_) > drawn;
    const bool trumps2 = CountCards(o2 & trumps_) > drawn;
    TCardMask cashed = topTrumps & pointsMask_;
    int tricks = drawn;
    // Then each other suit's masters, as long as every seat that still has
    // a trump must follow; tens and aces first.
    for (int suit = 1; suit <= SuitCount; ++suit) {
        const TCardMask bits = SuitMask(suit);
        if (bits == trumps_) continue;
        int safe = CountCards(masters & bits);
        if (trumps1) safe = std::min(safe, CountCards(o1 & bits));
        if (trumps2) safe = std::min(safe, CountCards(o2 & bits));
        tricks += safe;
        for (TCardMask m = masters & bits & pointsMask_; safe > 0 && m != 0; --safe) {
            const TCardMask top = TCardMask{1} << (31 - std::countl_zero(m));
            cashed |= top;
            m &= ~top;
        }
    }
    everything = tricks >= CountCards(mine);
    return cashed;
}

int TSolver::TwoTricks(int alpha, int beta) {
    // Two cards each: at most eight ways to lay this trick, the last one is
    // forced then. Cheaper than the table and the move order.
    const int s0 = leader_;
    const int s1 = NextCompass(s0);
    const int s2 = NextCompass(s1);
    const int declarer = setup_.Declarer;
    const int def = defPoints_;
    const int rest = restPoints_;
    const int done = tricksDone_;
    // Fail-soft: best of the seat, cut once it leaves the window.
    const auto take = [&](int seat, int v, int& best, int& lo, int& hi) {
        if (seat == declarer) {
            best = std::max(best, v);
            lo = std::max(lo, best);
        } else {
            best = std::min(best, v);
            hi = std::min(hi, best);
        }
        return lo >= hi;
    };
    int lo0 = alpha;
    int hi0 = beta;
    int best0 = s0 == declarer ? -Infinity : Infinity;
    for (TCardMask m0 = Legal(s0); m0 != 0; m0 &= m0 - 1) {
        const TCardMask bit0 = m0 & -m0;
        hands_[s0] ^= bit0;
        trickCard_[0] = CardOfBit(bit0);
        pos_ = 1;
        int lo1 = lo0;
        int hi1 = hi0;
        int best1 = s1 == declarer ? -Infinity : Infinity;
        for (TCardMask m1 = Legal(s1); m1 != 0; m1 &= m1 - 1) {
            const TCardMask bit1 = m1 & -m1;
            hands_[s1] ^= bit1;
            trickCard_[1] = CardOfBit(bit1);
            pos_ = 2;
            int lo2 = lo1;
            int hi2 = hi1;
            int best2 = s2 == declarer ? -Infinity : Infinity;
            for (TCardMask m2 = Legal(s2); m2 != 0; m2 &= m2 - 1) {
                const TCardMask bit2 = m2 & -m2;
                hands_[s2] ^= bit2;
                trickCard_[2] = CardOfBit(bit2);
                const int v = EndTrick() ? -setup_.Bad : LastTrick();
                hands_[s2] ^= bit2;
                pos_ = 2;
                leader_ = s0;
                defPoints_ = def;
                restPoints_ = rest;
                tricksDone_ = done;
                if (take(s2, v, best2, lo2, hi2)) break;
            }
            hands_[s1] ^= bit1;
            pos_ = 1;
            if (take(s1, best2, best1, lo1, hi1)) break;
        }
        hands_[s0] ^= bit0;
        pos_ = 0;
        if (take(s0, best1, best0, lo0, hi0)) break;
    }
    return best0;
}

}  // namespace zolvar
