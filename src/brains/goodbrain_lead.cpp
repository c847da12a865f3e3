// The defender's lead in the trump games: the scoring of one suit's pass when
// the defender opens the trick.

#include "brains/goodbrain.h"

namespace zolvar {

void TGoodBrain::DefenderLeads(TDefenderPass& pass) {
    OfferSureRun(pass.Suit);
    if (Mode->SevenAgainst && Mode->SevenAgainstCompass == Partner) {
        DefenderLeadsForSevenAgainst(pass);
    }
    if (Mode->Seven) DefenderLeadsAgainstSeven(pass);
    if (pass.Suit != Trump) {
        DefenderLeadsSide(pass);
    } else {
        DefenderLeadsTrump(pass);
    }
}

// The partner plays his seven against the declarer: back to his suits, or
// where the declarer cannot follow.
void TGoodBrain::DefenderLeadsForSevenAgainst(TDefenderPass& pass) const {
    const int s = pass.Suit;
    if (LeadsBy(s, Partner) > 0 && GoneCount(s) <= 6) pass.Bonus += 1000;
    if (!MayHold(s, Opponent) && MayHold(s, Partner)) pass.Bonus += 10000;
}

// The declarer's seven.
void TGoodBrain::DefenderLeadsAgainstSeven(TDefenderPass& pass) const {
    const int s = pass.Suit;
    const int t = Trump;
    if (s == t) {
        // Trumps: against a flekked seven draw them before its trick; at the
        // ninth trick with only trumps, the ace.
        const int count = Tricks->Count;
        if (Flek->SevenFleks > 0) {
            if (count == 7 && TopWinners(t) > 0 && CountIn(t) > 1) pass.Hi += 1000;
            if (count == 6 && TopWinners(t) > 1) pass.Hi += 1000;
        }
        if (Tricks->TrickNumber() == 9 && SuitsHeld() == 1 && HoldsAce(t)) pass.Hi += 100000000;
        return;
    }
    // A flekked seven: side suits, where the partner can follow or the declarer
    // cannot.
    if (Flek->SevenFleks <= 0) return;
    pass.Bonus += 10000;
    if (GoneCount(s) == 0 && !BareTen(s)) pass.Bonus += 100;
    if (Flek->SevenFlekFirst == Partner) {
        if (!MayHold(s, Partner)) pass.Bonus -= 10000;
        if (LeadsBy(s, Opponent) > 0) pass.Bonus -= 60;
        if (GoneCount(s) == 3 && LeadsBy(s, Opponent) == 1 && AceGone(s)) pass.Bonus += 20;
        if (!MayHold(s, Opponent) && MayHold(s, Partner)) pass.Bonus += 1000;
        if (LeadsBy(s, Partner) > 0 && MayHold(s, Partner)) pass.Bonus += 1100;
        if (GoneCount(s) == 0 && DealtCount(s) <= 4 && (HoldsMaster(s) || !BareTen(s))) {
            pass.Bonus += 30;
        }
        if (HoldsMaster(s) && GoneCount(s) == 0) pass.Hi += 40;
        // Back to the suit the partner led last.
        if (LastLeadSuitOf(Partner) == s) pass.Bonus += 5000;
    } else {
        if (!MayHold(s, Opponent)) pass.Bonus += 2000;
        if (HoldsMaster(s)) pass.Hi += 100;
        if (DealtCount(s) > 2) pass.Bonus += 100;
    }
}

// A side suit.
void TGoodBrain::DefenderLeadsSide(TDefenderPass& pass) {
    const int s = pass.Suit;
    const int t = Trump;
    const TCardNo high = HighestLegal(s);
    const int trickNumber = Tricks->TrickNumber();
    const bool declarerMayHoldSuit = MayHold(s, Opponent);
    const bool declarerMayHoldTrumps = MayHold(t, Opponent);
    const bool partnerMayHoldTrumps = MayHold(t, Partner);
    // A side suit rather than trumps.
    pass.Bonus += 10;
    // Not a bare ten.
    if (BareTen(s) && !HoldsMaster(s)) pass.Bonus -= 20;
    // Not the single card of an untouched suit.
    if (CountIn(s) == 1 && GoneCount(s) == 0) pass.Bonus -= 20;
    // Make the declarer trump a suit whose ace and ten are gone.
    if (!declarerMayHoldSuit && declarerMayHoldTrumps && !partnerMayHoldTrumps && AceGone(s) &&
        TenGone(s)) {
        pass.Bonus += 50;
    }
    // The last two tricks with one trump: cash the side suit, or make the
    // declarer spend his last trump on it.
    if (trickNumber == 9) {
        if (CountIn(t) == 1 && HoldsMaster(t)) pass.Hi += 100;
        if (CountIn(t) == 1 && OutCount(t) == 1 && !HoldsMaster(t) && declarerMayHoldTrumps &&
            !declarerMayHoldSuit) {
            pass.Bonus += IsTenOrAce(LowestLegal(s)) ? 10000 : 100000;
        }
    }
    // Only this suit left, the declarer with trumps and the ten alone: the ace
    // over his ten.
    if (SuitsHeld() == 1 && HoldsAce(s) && DeclarerHasTen(s) && !partnerMayHoldTrumps &&
        OutCount(t) == 10 - trickNumber) {
        pass.Hi += 10;
    }
    // Trumps and one side suit left: the lowest trump before the ace or ten
    // that he would trump.
    if (SuitsHeld() == 2 && CountIn(t) > 0 && declarerMayHoldTrumps) {
        if (HoldsAce(s) && DeclarerHasTen(s)) {
            if (CountIn(t) == 1 && HoldsMaster(t)) {
                pass.Hi += 100;
            } else {
                Offer(1000, MyLowest(t));
            }
        }
        if (trickNumber < 9 && HoldsMaster(s) && IsTenOrAce(high) && CountIn(t) == 1 &&
            !HoldsMaster(t) && !HoldsTen(t)) {
            Offer(1000, MyLowest(t));
        }
    }
    // Against a hundred: keep the counting cards of a suit only he follows.
    if (Mode->Hundred && MineCount(s) > 2 && !MayHold(s, Partner) && declarerMayHoldSuit &&
        (HoldsAce(s) || HoldsKing(s) || HoldsOber(s) || HoldsTen(s))) {
        pass.Bonus -= 100;
    }
    // A suit the declarer cannot follow.
    if (!declarerMayHoldSuit) {
        pass.Bonus += 10;
        pass.Lo += 10;
        if (!declarerMayHoldTrumps) pass.Hi += 15;
    }
    // The ace over the declarer's ten.
    if (HoldsAce(s) && DeclarerHasTen(s)) {
        if (SuitsHeld() > 1) {
            pass.Bonus -= 20;
            pass.Hi += 5;
            return;
        }
        if (HasKnownKing(s, Opponent)) {
            pass.Lo += 200;
        } else {
            pass.Hi += 200;
        }
    }
    // An ace or ten on top, the declarer able to follow and trump: cash it
    // when he was short from the start, else hold it back.
    if (HoldsMaster(s) && !Mode->Hundred && declarerMayHoldSuit && declarerMayHoldTrumps &&
        IsTenOrAce(high)) {
        const bool longAceTen = AceTenCount(s) == 2 && DealtCount(s) > 4;
        const bool tenOverHisAce =
            DealtCount(s) > 3 && IsTen(high) && GoneBy(MakeCard(s, rkAce)) == Opponent;
        if (ShortSuitsOf(s, Opponent) > 0) {
            pass.Hi += 20;
        } else if (longAceTen || tenOverHisAce) {
            pass.Bonus -= 20;
            if (HasKnownKing(s, Opponent)) {
                pass.Hi += 10;
            } else {
                pass.Lo += 10;
            }
        } else {
            pass.Bonus -= 15;
            pass.Hi += 5;
        }
    }
    // Not a suit the declarer led twice or opened with an ober.
    if (LedTwiceOrOver(s, Opponent) && DefManySuits()) pass.Bonus -= 10;
    // Nor one he led at all.
    if (LeadsBy(s, Opponent) > 0 && DefManySuits()) pass.Bonus -= 5;
    // Sitting after the declarer: a long suit with a ten under the ace, or an
    // untouched one without them.
    if (Role == rlAfterDeclarer && DealtCount(s) > 2) {
        if (HoldsTen(s) && !HoldsMaster(s)) pass.Bonus += 10;
        if (GoneCount(s) == 0 && AceTenCount(s) == 0) pass.Bonus += 30;
    }
    // Sitting before the declarer.
    if (Role == rlBeforeDeclarer) DefenderLeadsSideForRoleThree(pass);
    // After this defender's own flek on the game.
    if (Flek->GameFlekFirst == Compass) DefenderLeadsAfterOwnFlek(pass);
    // After the partner's flek on the game.
    if (Flek->GameFlekFirst == Partner) DefenderLeadsAfterPartnersFlek(pass);
}

// The side-suit lead of the defender who sits before the declarer.
void TGoodBrain::DefenderLeadsSideForRoleThree(TDefenderPass& pass) const {
    const int s = pass.Suit;
    const TCardNo ace = MakeCard(s, rkAce);
    const TCardNo high = HighestLegal(s);
    // Both the ace and the ten are still out.
    if (AceTenOut(s) == 2) {
        pass.Mid += 5;
        if (HoldsKing(s) || HoldsMarriage(s)) pass.Mid += 80;
        if (HoldsOber(s)) pass.Mid += 70;
    }
    if (DeclarerHasTen(s) && IsOut(ace)) {
        if (HoldsKing(s)) pass.Mid += 100;
        if (CardRank(high) > rkTen && GoneCount(s) > 2) pass.Mid += 90;
    }
    if (Flek->SevenFleks == 0 && (!AceGone(s) || !TenGone(s)) && !MayHold(s, Partner) &&
        MayHold(Trump, Partner)) {
        if ((HoldsKing(s) || HoldsOber(s)) && AceTenCount(s) == 0) pass.Mid += 100;
        if (OutCount(s) == 1 && DeclarerHasTen(s)) pass.Mid += 100;
    }
    if (HoldsTen(s) && !HoldsMaster(s)) {
        if (CountIn(s) > 2) pass.Mid += 35;
        if (!MayHold(s, Opponent) && !MayHold(Trump, Opponent)) pass.Hi += 30;
    }
}

// This defender gave the first flek on the game.
void TGoodBrain::DefenderLeadsAfterOwnFlek(TDefenderPass& pass) {
    const int s = pass.Suit;
    const int t = Trump;
    const bool mayHoldSuit = MayHold(s, Opponent);
    const bool mayHoldTrumps = MayHold(t, Opponent);
    const bool ruffs = !mayHoldSuit && mayHoldTrumps;  // the declarer would trump it
    if (HoldsMaster(s) && (mayHoldSuit || !mayHoldTrumps)) pass.Hi += 5;
    if (GoneCount(s) == 0 && ShortSuitsOf(s, Opponent) == 0 && HoldsAce(s) && !HoldsTen(s) &&
        Role == rlAfterDeclarer) {
        pass.Bonus -= 10;
    }
    if (ruffs && (AceTenOut(s) == 0 || ForcingLeadSafe(s))) pass.Bonus += 100;
    if (HasSmallCard(s) || CountIn(t) > 2) {
        if (DealtCount(s) > 2) pass.Bonus += 5;
        if (DealtCount(s) > 3) pass.Bonus += 5;
    }
    if (HoldsMaster(s) && AceTenCount(s) > 0 && !HasSmallCard(s) && ruffs && Flek->SevenFleks < 1) {
        if (TopWinners(t) >= OutCount(t)) Offer(200, MyHighest(t));
        if (TopWinners(t) > 0 && CountIn(t) + 1 >= OutCount(t)) Offer(100, MyHighest(t));
    }
    if (ruffs) {
        if (HasSmallCard(s) && ForcingLeadSafe(s)) {
            pass.Bonus += 100;
        } else if (OutCount(t) - CountIn(t) <= 1) {
            pass.Bonus -= 30;
        }
    }
}

// The partner gave the first flek on the game.
void TGoodBrain::DefenderLeadsAfterPartnersFlek(TDefenderPass& pass) {
    const int s = pass.Suit;
    const int t = Trump;
    const bool mayHoldSuit = MayHold(s, Opponent);
    const bool ruffs = !mayHoldSuit && MayHold(t, Opponent);  // the declarer would trump it
    if (HoldsAce(s) && DeclarerHasTen(s)) pass.Bonus -= 10;
    if (GoneCount(s) == 0 && ShortSuitsOf(s, Opponent) == 0) {
        if (HoldsAce(s) && !HoldsTen(s)) pass.Bonus -= Role == rlAfterDeclarer ? 20 : 10;
        if (HoldsAce(s) && HoldsTen(s) && DealtCount(s) > 3) pass.Lo += 10;
    }
    if (Role == rlAfterDeclarer && GoneCount(s) == 0 && HoldsAce(s) && !HoldsTen(s)) {
        pass.Bonus -= 20;
    }
    if (DealtCount(s) > 1 && !HoldsMaster(s) && HasKnownKing(s, Partner)) pass.Bonus += 200;
    if (!mayHoldSuit && MayHold(s, Partner) && HasSmallCard(s)) pass.Bonus += 50;
    if (LedTwiceOrOver(s, Partner) && (HasSmallCard(s) || CountIn(t) > 1)) pass.Bonus += 50;
    if (DealtCount(s) > 2 && HoldsTen(s) && HoldsMaster(s) && mayHoldSuit &&
        GoneBy(MakeCard(s, rkAce)) == Opponent) {
        pass.Lo += 10;
    }
    if (Flek->SevenFleks == 0 && ruffs && CountIn(t) > 0) {
        const bool aceSettled = HoldsAce(s) || AceGone(s);
        const bool tenSettled = HoldsTen(s) || TenGone(s);
        if (!MayHold(s, Partner) || ForcingLeadSafe(s) || (aceSettled && tenSettled)) {
            if (AceTenCount(s) > 0 && !HasSmallCard(s) &&
                (!HoldsMaster(t) || CountIn(t) > 2 || TopWinners(t) >= OutCount(t)) &&
                (!HoldsTen(t) || CountIn(t) > 2 || OutCount(t) == 1)) {
                Offer(500, HoldsMaster(t) ? MyHighest(t) : MyLowest(t));
            }
        } else {
            pass.Bonus -= 50;
        }
    }
    if (LedTwiceOrOver(s, Opponent)) pass.Bonus -= 20;
}

// Trumps.
void TGoodBrain::DefenderLeadsTrump(TDefenderPass& pass) {
    const int t = Trump;
    const int mine = CountIn(t);
    const int out = OutCount(t);
    const int top = TopWinners(t);
    const int trickNumber = Tricks->TrickNumber();
    // Keep the silent seven for the last trick.
    OfferKeepSeven();
    // Keep a lone master trump.
    if (mine == 1 && HoldsMaster(t)) pass.Bonus -= 10;
    // Keep a lone ten of trumps.
    if (mine == 1 && HoldsTen(t)) pass.Bonus -= 20;
    // Hold back a long trump suit.
    if (mine > 2) pass.Bonus -= 10;
    // Ninth trick, a lone small trump and a side master: the trump first.
    const int side = FirstSideSuit();
    if (trickNumber == 9 && mine == 1 && !HoldsMaster(t) && side != 0 && HoldsMaster(side) &&
        out == 1) {
        pass.Hi += 1000;
    }
    // The ten without the master: lead a middle trump.
    if (!HoldsMaster(t) && HoldsTen(t) && HighestLegalBelowTen(t) > 0) pass.Mid += 5;
    // The declarer's last trump: fetch it with the ace.
    if (HoldsAce(t) && !HoldsTen(t) && out == 1 && !MayHold(t, Partner)) pass.Hi += 10000;
    // Ninth trick with only trumps: the top one first, the seven last.
    if (SuitsHeld() == 1 && Tricks->Count == 8 && out == 1 && HoldsSeven(t) &&
        !IsTen(HighestLegal(t))) {
        pass.Hi += 1000000;
    }
    // Without a seven: draw the trumps when we hold more than are out.
    if (!Mode->SevenAgainst && !Mode->Seven && out > 0) {
        if (!MayHold(t, Partner) && mine == 1 && out > 1 && !BareTen(t) && trickNumber < 8) {
            pass.Hi += 100;
        }
        if (mine - out > 2) pass.Lo += 1000;
        if (mine - out > 1 && top > 0) pass.Lo += 1000;
        if (out < mine && top > 1) pass.Hi += 1000;
        const bool drawing =
            OthersSure(t) ? HoldsMaster(t) : SuitsHeld() == 2 && !MayHold(side, Opponent);
        if (out < mine && top + 2 >= out && drawing) OfferTrumpLead();
    }
    // The other suits sure: draw the last trumps.
    if (OthersSure(t) && !SuitIsSure(t) && ((mine > 1 && out == 1) || (mine > 3 && out <= 2))) {
        if (HoldsMaster(t)) {
            pass.Hi += 10000;
        } else {
            pass.Mid += 10000;
        }
    }
}

}  // namespace zolvar
