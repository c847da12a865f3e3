/*
 * Rebuilds an empty pack from the tricks, hands and talon of a finished hand. GatherPack sends
 * each card through one TGatherer, which passes it to the pack on its first arrival only and flags
 * a repeated or impossible code.
 */
#include "cards/gather.h"

namespace zolvar {

namespace {

class TGatherer {
  public:
    explicit TGatherer(TPack& pack) : pack_(pack) {}

    void Back(TCardNo card) {
        if (card == 0) return;
        if (card < 1 || card > CardCount || returned_[card]) {
            duplicate_ = true;
            return;
        }
        returned_[card] = true;
        pack_.PutBack(card);
    }

    bool Returned(TCardNo card) const { return returned_[card]; }
    bool Duplicate() const { return duplicate_; }

  private:
    TPack& pack_;
    std::array<bool, CardCount + 1> returned_{};
    bool duplicate_ = false;
};

}  // namespace

bool GatherPack(TPack& pack, const TTricks& tricks, const std::array<const THand*, 4>& hands,
                const TTalon& talon, int hatter) {
    TGatherer g(pack);
    int s = NextCompass(hatter);
    for (int round = 0; round < SeatCount; ++round) {
        for (int n = 1; n <= TTricks::MaxTricks; ++n) {
            // Winner 0 matches no seat, so the cards of an undecided trick come back in the final
            // sweep.
            const TTrick& t = *tricks.Trick(n);
            if (t.Winner != s) continue;
            for (int k = 3; k >= 1; --k) g.Back(t.Entries[k].Card);
        }
        if (const THand* hand = hands[s]) {
            for (int i = THand::Capacity; i >= 1; --i) g.Back(hand->Cards[i]);
        }
        s = NextCompass(s);
    }
    g.Back(talon.Get(2));
    g.Back(talon.Get(1));
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (!g.Returned(c)) g.Back(c);
    }
    // RandomOrder leaves Count alone, so the sweep must first have brought the pack up to 32
    // cards.
    if (g.Duplicate()) pack.RandomOrder();
    return g.Duplicate();
}

}  // namespace zolvar
