// Offers of fixed scores that both sides make.

#include "brains/goodbrain.h"

namespace zolvar {

void TGoodBrain::OfferTrumpLead() {
    TCardNo card;
    if (HoldsMaster(Trump)) {
        card = MyHighest(Trump);
    } else if (CountIn(Trump) > 1 || (CountIn(Trump) == 1 && !HoldsTen(Trump))) {
        card = HighestLegalBelowTen(Trump);
    } else {
        card = MyLowest(Trump);
    }
    Offer(1000, card);
}

void TGoodBrain::OfferSureRun(int suit) {
    if (!OthersSure(Trump)) return;
    if (SuitIsSure(Trump)) {
        if (OutCount(Trump) <= 0) {
            Offer(suit != Trump ? 99000 : 98000, HighestLegal(suit));
        } else {
            Offer(100000, HighestLegal(Trump));
        }
    } else if (HoldsMaster(Trump) && OutCount(Trump) < CountIn(Trump)) {
        Offer(2222, HighestLegal(Trump));
    }
}

void TGoodBrain::OfferKeepSeven() {
    if (!HoldsSeven(Trump) || Mode->Seven) return;
    if (Tricks->Position == 1) {
        // 1: a silent seven that cannot last is laid now.
        if (Tricks->Count == 8 && !SevenSafe()) Offer(1000000, MyLowest(Trump));
        return;
    }
    if (CountIn(Trump) < 2) return;
    // 2
    if (OutCount(Trump) == 0) {
        Offer(1000000, LowestLegalAboveSeven(Trump));
    } else if (!Mode->SevenAgainst && Tricks->Count < 9 && CountIn(Trump) - OutCount(Trump) > 1) {
        Offer(1000000, LowestLegalAboveSeven(Trump));
    }
}

void TGoodBrain::OfferSmear(int suit) {
    const TCardNo b = HighestLegal(suit);
    if (AceTenCount(suit) == 0 || !PartnerTakesTrick()) return;
    // 1
    if (!MayHold(suit, Opponent)) Offer(GoneCount(suit) * 10 + 2000, b);
    // 2
    if (AceTenMine(suit) == 2) Offer(1900, b);
    // 3
    if (AceTenMine(suit) != 1) return;
    // 4
    if (HoldsTen(suit)) {
        if (HasKnownKing(suit, Opponent)) return;
        Offer(1600, b);
        if (!LedTwiceOrOver(suit, Opponent) || LedTwiceOrOver(suit, Partner)) Offer(1700, b);
        if (CountIn(suit) == 1) Offer(1800, b);
    }
    // 5
    if (!HoldsAce(suit) || !(Mode->Hundred || (Mode->Seven && Flek->SevenFleks == 0))) return;
    // 6
    if (!DeclarerHasTen(suit)) Offer(1600, b);
    if (!LedTwiceOrOver(suit, Opponent)) Offer(1600, b);
    if (GoneCount(suit) == 0) Offer(500, b);
}

}  // namespace zolvar
