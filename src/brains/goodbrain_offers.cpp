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
        // Leading: a silent seven that cannot last is laid now.
        if (Tricks->Count == 8 && !SevenSafe()) Offer(1000000, MyLowest(Trump));
        return;
    }
    if (CountIn(Trump) < 2) return;
    // Following: keep the seven, lay another trump.
    if (OutCount(Trump) == 0) {
        Offer(1000000, LowestLegalAboveSeven(Trump));
    } else if (!Mode->SevenAgainst && Tricks->Count < 9 && CountIn(Trump) - OutCount(Trump) > 1) {
        Offer(1000000, LowestLegalAboveSeven(Trump));
    }
}

void TGoodBrain::OfferSmear(int suit) {
    const TCardNo b = HighestLegal(suit);
    if (AceTenCount(suit) == 0 || !PartnerTakesTrick()) return;
    // The declarer cannot follow: smear at once, the more gone the higher.
    if (!MayHold(suit, Opponent)) Offer(GoneCount(suit) * 10 + 2000, b);
    // Both the ace and the ten are ours.
    if (AceTenMine(suit) == 2) Offer(1900, b);
    // Else only with one of them.
    if (AceTenMine(suit) != 1) return;
    // The ten, unless the declarer's king waits for it: the more when single, or
    // when the declarer did not lead the suit twice or the partner did.
    if (HoldsTen(suit)) {
        if (HasKnownKing(suit, Opponent)) return;
        Offer(1600, b);
        if (!LedTwiceOrOver(suit, Opponent) || LedTwiceOrOver(suit, Partner)) Offer(1700, b);
        if (CountIn(suit) == 1) Offer(1800, b);
    }
    // The ace only in a hundred or an unflekked seven.
    if (!HoldsAce(suit) || !(Mode->Hundred || (Mode->Seven && Flek->SevenFleks == 0))) return;
    // The ace: when the declarer holds no ten there, or did not lead the suit
    // twice; a little in an untouched suit.
    if (!DeclarerHasTen(suit)) Offer(1600, b);
    if (!LedTwiceOrOver(suit, Opponent)) Offer(1600, b);
    if (GoneCount(suit) == 0) Offer(500, b);
}

}  // namespace zolvar
