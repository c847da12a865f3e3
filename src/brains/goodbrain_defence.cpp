// The defenders' card in the plain game and the seven: every legal card's
// suit is scored in a pass of its own, then the pass's three candidates
// compete through Offer. The rules for a lead are in goodbrain_lead.cpp.

#include "brains/goodbrain.h"

namespace zolvar {

void TGoodBrain::PlayAsDefender() {
    BestScore = BelowEveryOffer;
    // A suit with k legal cards is scored k times: more draws for it.
    for (int i = 1; i <= LegalMoves.Count; ++i) {
        TDefenderPass pass(CardSuit(LegalMoves.Get(i)));
        ScoreDefenderPass(pass);
        OfferDefenderPass(pass);
    }
}

void TGoodBrain::ScoreDefenderPass(TDefenderPass& pass) {
    switch (Tricks->Position) {
        case 1:
            DefenderLeads(pass);
            break;
        case 2:
            DefenderSecond(pass);
            break;
        default:
            DefenderThird(pass);
            break;
    }
}

void TGoodBrain::OfferDefenderPass(const TDefenderPass& pass) {
    const int s = pass.Suit;
    Offer(pass.Hi + pass.Bonus, HighestLegal(s));
    Offer(pass.Lo + pass.Bonus, LowestLegal(s));
    Offer(pass.Mid + pass.Bonus, HighestLegalBelowTen(s));
}

bool TGoodBrain::DefManySuits() const {
    return SuitsHeld() > 2 || (SuitsHeld() == 2 && CountIn(Trump) == 0);
}

void TGoodBrain::DefDiscard(TDefenderPass& pass) {
    const int s = pass.Suit;
    const bool several = CountIn(s) > 1;
    // Keep the ace over the declarer's ten.
    if (HoldsAce(s) && DeclarerHasTen(s)) {
        if (several) {
            pass.Lo += 100;
        } else {
            pass.Bonus -= 100;
        }
        return;
    }
    // A suit to smear or throw from; a lone ace or ten stays while the
    // declarer's king is known.
    if (!HoldsAce(s) || HoldsTen(s) || GoneCount(s) > 0 || Mode->Hundred ||
        (Mode->Seven && Flek->SevenFleks == 0)) {
        if (AceTenCount(s) != 1 || !HasKnownKing(s, Opponent)) {
            OfferSmear(s);
            DefSuitBonus(pass);
        } else if (several) {
            pass.Lo += 100;
        } else {
            pass.Bonus -= 10;
        }
        return;
    }
    // An untouched side suit held with its ace and without its ten.
    if (several) {
        pass.Lo += 50;
    } else {
        pass.Bonus -= 50;
    }
}

void TGoodBrain::DefSuitBonus(TDefenderPass& pass) const {
    const int s = pass.Suit;
    const int mine = CountIn(s);
    const TCardNo high = HighestLegal(s);
    const TCardNo top = HighestLive(s);
    // Throw a small card rather than an ace or ten.
    if (!IsTenOrAce(LowestLegal(s))) pass.Bonus += 50;
    // Keep the small cards that guard a ten while the ace is out.
    if (HoldsTen(s) && !HoldsAce(s) && !AceGone(s)) {
        if (mine == 2) pass.Bonus -= 20;
        if (mine == 3) pass.Bonus -= 10;
    }
    // Keep the ace over the declarer's ten.
    if (HoldsAce(s) && DeclarerHasTen(s)) pass.Bonus -= 10;
    // Keep the master.
    if (HoldsMaster(s)) pass.Bonus -= 7;
    // A suit we hold more of than is out.
    if (OutCount(s) < mine) pass.Bonus += 5;
    // The declarer may follow: keep the master and the cards just below the top.
    if (MayHold(s, Opponent)) {
        // Card codes: the highest live card just above ours.
        const bool loneMaster = mine == 1 && HoldsMaster(s);
        const bool nextBelow = mine == 2 && top == high + 1;
        const bool closeBelow = mine == 3 && top <= high + 2;
        if (loneMaster) pass.Bonus -= 100;
        if (nextBelow) pass.Bonus -= 50;
        if (closeBelow) pass.Bonus -= 20;
        // A short suit without ace or ten goes first.
        if (AceTenCount(s) == 0) {
            if (mine == 1) pass.Bonus += 270;
            if (mine == 2) pass.Bonus += 260;
        }
        // Against a hundred keep them the more, most of all when the partner
        // cannot follow.
        if (Mode->Hundred && (loneMaster || nextBelow || closeBelow)) {
            pass.Bonus -= 100;
            if (!MayHold(s, Partner)) pass.Bonus -= 1000;
        }
        return;
    }
    // The declarer cannot follow: throw a suit without ace or ten, a single card
    // first.
    if (AceTenCount(s) == 0) {
        pass.Bonus += 250;
        if (mine == 1) pass.Bonus += 250;
    }
}

void TGoodBrain::DefenderSecond(TDefenderPass& pass) {
    if (Role == rlAfterDeclarer) {
        DefenderSecondAfterDeclarer(pass);
    } else {
        DefenderSecondAfterPartner(pass);
    }
}

// The declarer led.
void TGoodBrain::DefenderSecondAfterDeclarer(TDefenderPass& pass) {
    const int s = pass.Suit;
    if (s == Trump) {
        DefenderTrumpRule(pass);  // following trumps, or trumping
        return;
    }
    if (CardSuit(Led()) != s) {
        DefDiscard(pass);  // a discard
        return;
    }
    // Following his side suit: an ace or ten where it wins the trick.
    const TCardNo high = HighestLegal(s);
    if (HoldsTen(s) && !HoldsMaster(s) && (MayHold(s, Partner) || OutCount(s) < 3) &&
        WouldWin(high)) {
        pass.Hi += 100;
    }
    if (AceTenMine(s) == 2 && (!HasKnownKing(s, Opponent) || AceTenCount(s) == 2)) {
        pass.Hi += 100;
    }
    if (AceTenCount(s) > 0 && !MayHold(s, Opponent)) pass.Hi += 1000;
}

// Trumps on the declarer's lead: the ten while it wins, from three trumps or
// fewer; the silent seven stays.
void TGoodBrain::DefenderTrumpRule(TDefenderPass& pass) {
    const int t = Trump;
    if (HoldsTen(t) && !HoldsMaster(t) && CountIn(t) <= 3 && WouldWin(HighestLegal(t))) {
        pass.Hi += 100;
    }
    OfferKeepSeven();
}

// The partner led.
void TGoodBrain::DefenderSecondAfterPartner(TDefenderPass& pass) {
    const int s = pass.Suit;
    const int t = Trump;
    const TCardNo f = Led();
    const int led = CardSuit(f);
    // Trumps on the partner's lead: the ten while the declarer may follow, else
    // a middle trump; the master to save his ace or ten from the declarer.
    if (s == t) {
        if (HoldsTen(t) && !HoldsMaster(t)) {
            if (MayHold(led, Opponent)) {
                if (CountIn(t) <= 3 && GoneCount(led) <= 3) pass.Hi += 100;
            } else if (CountIn(t) > 1) {
                pass.Mid += 100;
            }
        }
        if (!MayHold(led, Opponent) && HoldsMaster(t) && IsTenOrAce(f)) pass.Hi += 10;
        OfferKeepSeven();
        return;
    }
    // A discard.
    if (led != s) {
        DefDiscard(pass);
        return;
    }
    // Following the partner's side suit.
    DefenderFollowsPartner(pass);
}

// Following the partner's side suit.
void TGoodBrain::DefenderFollowsPartner(TDefenderPass& pass) const {
    const int s = pass.Suit;
    const TCardNo high = HighestLegal(s);
    // A flekked seven: cash the master, or a middle card under it.
    if (Mode->Seven && Flek->SevenFleks > 0 && HoldsMaster(s)) {
        if (!IsTenOrAce(high)) {
            pass.Hi += 10;
        } else if (TopWinners(s) > 1 && HighestLegalBelowTen(s) > 0) {
            pass.Mid += 5;
        }
    }
    // Only an ace or ten on top goes further.
    if (!IsTenOrAce(high)) return;
    const bool mayHoldSuit = MayHold(s, Opponent);
    const bool mayHoldTrumps = MayHold(Trump, Opponent);
    if (mayHoldSuit && mayHoldTrumps) {
        // The declarer may follow or trump: the first that applies.
        const TCardNo ace = MakeCard(s, rkAce);
        const bool smearCase =
            DealtCount(s) > 3 && (AceTenMine(s) == 2 || (IsTen(high) && GoneBy(ace) == Opponent) ||
                                  (IsTen(high) && AceGone(s) && GoneCount(s) == 1));
        if (HoldsTen(s) && !HoldsMaster(s)) {
            pass.Lo += 10;
        } else if (ShortSuitsOf(s, Opponent) > 0) {
            pass.Hi += 10;
        } else if (Flek->GameFlekFirst == Compass) {
            pass.Hi += 10;
        } else if (smearCase) {
            if (HasKnownKing(s, Opponent)) {
                pass.Hi += 10;
            } else {
                pass.Lo += 10;
            }
        } else if (HoldsMaster(s)) {
            pass.Hi += 10;
        }
    } else if (!mayHoldTrumps) {
        pass.Hi += 5;  // the declarer has no trumps
    }
    // The declarer can neither follow nor trump, or his king is known and little
    // is out: lay high.
    if ((!mayHoldSuit && !mayHoldTrumps) || (HasKnownKing(s, Opponent) && OutCount(s) <= 2)) {
        pass.Hi += 10;
    }
}

void TGoodBrain::DefenderThird(TDefenderPass& pass) {
    const int s = pass.Suit;
    const int t = Trump;
    // A discard, or a free choice.
    if (s != LegalMoves.FollowSuit) {
        DefDiscard(pass);
        return;
    }
    // Following the led side suit.
    if (s != t) {
        const TCardNo high = HighestLegal(s);
        if (WouldWin(high) || PartnerWinning()) {
            // The trick is ours: lay the ace or ten on it.
            if (AceTenCount(s) > 0 && !MayHold(s, Opponent)) pass.Hi += 1000;
            if (AceTenMine(s) == 2 && AceTenCount(s) > 0) pass.Hi += 1000;
            if (AceTenMine(s) == 1 && HoldsTen(s)) {
                if (TenAtRisk(s)) {
                    if (HoldsKing(s)) pass.Hi += 1000;
                    if (!AceGone(s) && CountIn(s) == 2) pass.Hi += 1000;
                } else {
                    pass.Hi += 1000;
                }
            }
            if (AceTenMine(s) == 1 && HoldsAce(s) && !DeclarerHasTen(s) &&
                (!TenAtRisk(s) || DeclarerDucked(s))) {
                pass.Hi += 1000;
            }
        }
        // Behind a declarer who cannot follow: a middle card.
        if (Role == rlAfterDeclarer && !MayHold(s, Opponent) && HasSmallCard(s)) pass.Mid += 80;
        // The ace over the declarer's ten.
        if (Role == rlBeforeDeclarer && IsTen(Led()) && HoldsAce(s)) pass.Hi += 1000;
        return;
    }
    // Trumps: the ten from two, while the master is out.
    if (HoldsTen(t) && !HoldsMaster(t) && CountIn(t) == 2) pass.Hi += 120;
    OfferKeepSeven();
}

}  // namespace zolvar
