// The declarer's card in the plain game and the seven: every legal card's
// suit is scored in a pass of its own, then the pass's three candidates
// compete through Offer.

#include "brains/goodbrain.h"

namespace zolvar {

void TGoodBrain::PlayAsDeclarer() {
    BestScore = BelowEveryOffer;
    DeclarerOpening();
    // A suit with k legal cards is scored k times: more draws for it.
    for (int i = 1; i <= LegalMoves.Count; ++i) {
        TDeclarerPass pass(CardSuit(LegalMoves.Get(i)));
        ScoreDeclarerPass(pass);
        OfferDeclarerPass(pass);
    }
}

void TGoodBrain::DeclarerOpening() {
    if (WeakSideSuit() != 0 || DealtCount(Trump) <= 4 || AceTenMine(Trump) != 2 ||
        LongestSideLen() <= 3) {
        return;
    }
    const int longest = LongestSideSuit();
    if (!IsMine(MakeCard(longest, rkAce)) || Tricks->Position != 1) return;
    if (OutCount(Trump) < 1) {
        if (OthersSure(longest) && CountIn(longest) > 0) Offer(1500, MyHighest(longest));
    } else {
        Offer(1500, MyHighest(Trump));
    }
}

void TGoodBrain::ScoreDeclarerPass(TDeclarerPass& pass) {
    switch (Tricks->Position) {
        case 1:
            DeclarerLeads(pass);
            break;
        case 2:
            DeclarerSecond(pass);
            break;
        default:
            DeclarerThird(pass);
            break;
    }
}

void TGoodBrain::OfferDeclarerPass(const TDeclarerPass& pass) {
    const int s = pass.Suit;
    Offer(pass.Win + pass.Bonus, CheapWinner(s));
    Offer(pass.Low + pass.Bonus, LowestLegal(s));
    Offer(pass.Mid + pass.Bonus, HighestLegalBelowTen(s));
}

void TGoodBrain::DeclarerLeads(TDeclarerPass& pass) {
    OfferSureRun(pass.Suit);
    if (Mode->SevenAgainst) DeclarerLeadsAgainstSeven(pass);
    if (Mode->Seven) DeclarerLeadsWithSeven(pass);
    if (pass.Suit == Trump) {
        DeclarerLeadsTrump(pass);
    } else {
        DeclarerLeadsSide(pass);
    }
}

void TGoodBrain::DeclarerLeadsAgainstSeven(TDeclarerPass& pass) const {
    const int s = pass.Suit;
    if (s == Trump) return;
    if (DealtCount(s) > 3) pass.Bonus += 20;
    if (HoldsMaster(s)) pass.Win += 100;
    if (!MayHold(s, Mode->SevenAgainstCompass)) pass.Win += 1000;
}

void TGoodBrain::DeclarerLeadsWithSeven(TDeclarerPass& pass) const {
    const int s = pass.Suit;
    const int count = Tricks->Count;
    // The seven alone and no trumps out: cash a sure side suit.
    if (CountIn(Trump) == 1 && OutCount(Trump) == 0 && s != Trump && SuitIsSure(s)) {
        pass.Win += 1000000;
    }
    // Tricks 7 and 8: draw the trumps with the top ones before the seven.
    if (s == Trump) {
        if (count == 7 && TopWinners(Trump) > 0) pass.Win += 2000;
        if (count == 6 && TopWinners(Trump) > 1) pass.Win += 2000;
    }
    // A flekked seven: lead where its first flekker cannot follow; cash masters.
    if (s != Trump && Flek->SevenFleks > 0) {
        if (!MayHold(s, Flek->SevenFlekFirst)) pass.Bonus += 1000;
        if (HoldsMaster(s)) {
            if (TopWinners(s) > 1) {
                pass.Win += 100;
            } else if (DealtCount(s) > 2) {
                pass.Win += 50;
            }
        }
    }
}

void TGoodBrain::DeclarerLeadsTrump(TDeclarerPass& pass) {
    const int t = Trump;
    const int out = OutCount(t);
    const int mine = CountIn(t);
    const int top = TopWinners(t);
    const int count = Tricks->Count;
    // Keep the silent seven for the last trick.
    OfferKeepSeven();
    // The other suits sure and enough top trumps: run the trumps from the top.
    if (!Mode->Seven && OthersSure(t) && MayHold(t, Next()) && MayHold(t, Prev()) && top > 1 &&
        mine > 2 && top + 1 >= out) {
        Offer(4444, HighestLegal(t));
    }
    // Winners to spare: draw the trumps.
    if (out > 0 && TotalTopWinners() - out > 2) {
        if (top >= out) pass.Win += 1300;
        if (top + 1 >= out) pass.Mid += 1000;
    }
    // Without the top trump: lead a middle one.
    if (!HoldsMaster(t) && HighestLegalBelowTen(t) > 0) pass.Mid += 5;
    // Trumps and a side suit that nobody else holds: draw the trumps.
    if (!Mode->Seven && SuitsHeld() == 2 && OutCount(FirstSideSuit()) == 0 && mine - out > 1) {
        if (HoldsMaster(t)) {
            pass.Win += 1500;
        } else {
            pass.Mid += 1500;
        }
    }
    // First trick, the trump marriage without ace or ten: lead from it.
    if (Tricks->TrickNumber() == 1 && !HoldsMaster(t) && AceTenCount(t) == 0 && HoldsMarriage(t) &&
        out < mine && Flek->SevenFleks == 0) {
        pass.Mid += 500;
    }
    // Only trumps left: a smaller one before the unguarded ten; at the ninth
    // trick low while not sure, or the top trump to keep the seven.
    if (SuitsHeld() == 1) {
        if (HoldsTen(t) && !HoldsMaster(t) && mine > 1) pass.Mid += 1000000;
        if (count == 8) {
            if (!SuitIsSure(t)) pass.Low += 1000000;
            if (out == 1 && HoldsSeven(t) && !IsTen(HighestLegal(t))) pass.Win += 2000000;
        }
    }
    // The ten is the last trump out: fetch it with the ace.
    if (HoldsAce(t) && TenIsOut(t) && out == 1 && (Tricks->TrickNumber() != 9 || OthersSure(t))) {
        pass.Win += 200;
    }
    // Holding the seven: draw the last trumps before its trick.
    if (HoldsSeven(t)) {
        if (count == 7 && out == 1 && HoldsMaster(t)) pass.Win += 1000;
        if (count == 6 && out <= 2 && top == 2) pass.Win += 1000;
    }
}

void TGoodBrain::DeclarerLeadsSide(TDeclarerPass& pass) {
    const int s = pass.Suit;
    const int outT = OutCount(Trump);
    // A side suit rather than trumps.
    pass.Bonus += 10;
    // First trick, king and ten alone: lead the king.
    if (Tricks->Count == 0 && HoldsTen(s) && !HoldsMaster(s) && DealtCount(s) == 2 &&
        HoldsKing(s)) {
        pass.Mid += 50;
    }
    // Ninth trick, no trumps out: low into a suit an opponent cannot follow.
    if (Tricks->TrickNumber() == 9 && SuitsHeld() == 1 && outT == 0 &&
        !(MayHold(s, Next()) && MayHold(s, Prev()))) {
        pass.Low += 17700;
    }
    // Three or more dealt, most of all without ace or ten.
    if (DealtCount(s) > 2) {
        pass.Bonus += 10;
        if (GoneCount(s) > 0) pass.Bonus += 15;
        if (AceTenCount(s) == 0) {
            pass.Bonus += 10;
            pass.Win += 10;
        }
        if (!SuitIsSure(s) && AceTenCount(s) == 0) {
            if (HoldsMaster(s)) {
                pass.Win += 20;
            } else {
                pass.Low += 20;
            }
        }
    }
    // Four or more dealt, most of all a ten guarded by the king or the ober.
    if (DealtCount(s) > 3) {
        pass.Bonus += 20;
        if (HoldsTen(s) && !HoldsMaster(s)) {
            if (HoldsMarriage(s)) pass.Bonus += 200;
            if (HoldsKing(s)) {
                pass.Bonus += 50;
            } else if (HoldsOber(s)) {
                pass.Bonus += 50;
            }
        }
    }
    // A suit an opponent cannot follow.
    if (!MayHold(s, Next()) || !MayHold(s, Prev())) pass.Bonus += 20;
    // Not a bare ten.
    if (!BareTen(s) || HoldsMaster(s)) pass.Bonus += 5;
    // Trumps still out: a suit with nothing out, or only the king next showed.
    const bool onlyKingWithNext =
        OutCount(s) == 1 && IsOut(MakeCard(s, rkKing)) && HasKnownKing(s, Next());
    if (outT > 0 && (OutCount(s) == 0 || onlyKingWithNext)) pass.Bonus += 15;
    // A suit not yet sure.
    if (!SuitIsSure(s)) pass.Bonus += 15;
    // The master's own rules; else a middle card towards a guarded ten.
    if (HoldsMaster(s)) {
        DeclarerLeadsMaster(pass);
    } else if (HoldsTen(s) && DealtCount(s) > 2) {
        if (CountIn(s) > 1) pass.Mid += 5;
        if (GoneCount(s) > 0) pass.Mid += HasSmallCard(s) ? 30 : 10;
    }
}

TCardNo TGoodBrain::TrumpPull() const {
    return TopWinners(Trump) < OutCount(Trump) ? HighestLegalBelowTen(Trump) : MyHighest(Trump);
}

void TGoodBrain::DeclarerLeadsMaster(TDeclarerPass& pass) {
    const int s = pass.Suit;
    const int t = Trump;
    const int outT = OutCount(t);
    const int sevenFleks = Flek->SevenFleks;
    // Cash the master, most of all when it is the only suit left.
    pass.Win += 5;
    if (SuitsHeld() == 1 && outT > 0) pass.Win += 100;
    // An ace or ten on top.
    if (AceTenCount(s) > 0) {
        // Trumps still out: a middle card of a long suit with its marriage;
        // with the ace and ten alone, draw the trumps first.
        if (outT > 0 && sevenFleks < 1) {
            if (MarriageMine(s) && AceTenMine(s) > 0 && MineCount(t) > 4 &&
                (DealtCount(s) > 4 || (DealtCount(t) > 3 && GoneCount(s) > 0)) &&
                HighestLegalBelowTen(s) > 0) {
                pass.Mid += 300;
            }
            if (!HasSmallCard(s)) {
                pass.Win -= 10;
                if (sevenFleks == 0) {
                    if (TopWinners(t) >= outT && outT < CountIn(t)) OfferTrumpLead();
                    if (SuitsHeld() == 2) {
                        if (outT == 1 && CountIn(t) > 1) OfferTrumpLead();
                        if (outT == 2 && CountIn(t) > 3) OfferTrumpLead();
                    }
                }
            }
        }
        if (SafeFromRuff(s)) {
            // Safe from a ruff: cash it, or pull the trumps while it waits.
            pass.Bonus += 10;
            const bool gameCounts =
                !Mode->Seven || Mode->Hundred || (Mode->Seven && Flek->GameFleks > 1);
            if (gameCounts && !DiscardForced(s)) {
                if (MineCount(s) > 4 && GoneCount(s) == 0 && MineCount(t) > 3 &&
                    TopWinners(s) - AceTenCount(s) > 0) {
                    pass.Mid += 20;
                }
                if (MineCount(s) > 3 && GoneCount(s) > 2 && MineCount(t) > 4) {
                    if (HighestLegalBelowTen(s) < 1) {
                        pass.Low += 10;
                    } else {
                        pass.Mid += 20;
                    }
                }
                if (!HasSmallCard(s) && HoldsMaster(t) && TopWinners(t) >= outT) {
                    Offer(300, MyHighest(t));
                }
                if (DealtCount(t) > 5 && GoneCount(s) > 0) Offer(200, TrumpPull());
                if (DealtCount(t) > 3 && AceTenMine(t) == 2 &&
                    ((DealtCount(t) > 4 && SideTopWinnersAceTen() > 2) ||
                     SideTopWinnersAceTen() > 3)) {
                    Offer(200, TrumpPull());
                }
            }
        } else if (HasSmallCard(s)) {
            // A ruff threatens: lead a small card, not the ace or ten.
            pass.Mid += 20;
            if (DealtCount(s) > 2) pass.Mid += 10;
            const TCardNo middle = HighestLegalBelowTen(s);
            if (middle > 0 && HighestOut(s) < middle) pass.Mid += 20;  // card codes
        }
    }
    // An opponent who can neither follow nor trump: cash the master.
    if (OutCount(s) >= 1) {
        if (!MayHold(s, Next()) && !MayHold(t, Next())) pass.Win += 500;
        if (!MayHold(s, Prev()) && !MayHold(t, Prev())) pass.Win += 500;
    }
}

void TGoodBrain::DeclarerSecond(TDeclarerPass& pass) {
    const int s = pass.Suit;
    const TCardNo f = Led();
    // Following trumps, or trumping.
    if (s == Trump) {
        pass.Low += 30;
        if (!TrumpCheapOk()) pass.Win += 50;
        OfferKeepSeven();
        return;
    }
    // A discard: low, from a suit with little to lose.
    if (CardSuit(f) != s) {
        pass.Low += 30;
        if (OutCount(s) == 0) pass.Low += 10;
        if (AceTenCount(s) == 0) pass.Low += 8;
        if (!HoldsMaster(s)) pass.Low += 5;
        return;
    }
    // Following a side suit.
    pass.Low += 30;
    if (HoldsMaster(s)) {
        // With the master: take the trick when no ruff threatens; with the ace
        // alone on top, duck while the ten is out.
        const TCardNo high = HighestLegal(s);
        if (BetterCard(f, high) == high) {
            if (SafeFromRuff(s)) {
                pass.Win += 60;
            } else if (MayHold(s, Next())) {
                pass.Win += 50;
            }
        }
        if (HoldsAce(s) && !HoldsTen(s) && !TenGone(s) && OutCount(Trump) == 0 &&
            GoneCount(s) <= 3 && TopWinners(s) == 1) {
            pass.Low += 80;
        }
    } else if (!MayHold(s, Next()) && !MayHold(Trump, Next())) {
        // Next can neither follow nor trump: win when the ace and ten cover
        // what is out.
        if (AceTenCount(s) >= OutCount(s)) pass.Win += 100;
    } else if (HoldsTen(s) && !HoldsMaster(s) && HighestLegalBelowTen(s) > 0) {
        // A ten under the master: a middle card.
        pass.Mid += 40;
    }
}

bool TGoodBrain::TrumpCheapOk() const {
    const int t = Trump;
    const int mine = CountIn(t);
    // A cheap trump does with many trumps, a single one, no ten or the master.
    if (mine > 3 || mine == 1 || !HoldsTen(t) || HoldsMaster(t)) return true;
    // The ten goes now with two trumps, and with three under a seven or without
    // a run to back it.
    bool r = mine != 2;
    if (mine == 3) {
        r = r && !Mode->Seven;
        if (SuitsHeld() == 1 && OutCount(t) > 1) r = r && RunFrom(t, HighestLegal(t)) != 1;
    }
    // When next may hold trumps, a cheap trump also does if he cannot follow or
    // little of the led suit is out.
    if (!MayHold(t, Next())) return r;
    const int led = CardSuit(Led());
    return r || !MayHold(led, Next()) || OutCount(led) < 2;
}

void TGoodBrain::DeclarerThird(TDeclarerPass& pass) {
    const int s = pass.Suit;
    const int t = Trump;
    const TCardNo f = Led();
    // Trumping: the ten from two trumps, or from three in a seven.
    if (s == t) {
        if (HoldsTen(t) && !HoldsMaster(t) &&
            (CountIn(t) == 2 || (CountIn(t) == 3 && Mode->Seven))) {
            pass.Win += 100;
        }
        OfferKeepSeven();
        return;
    }
    // Following: win with the ace or ten; with the ace alone on top, duck while
    // the ten is out; never keep a ten under the ace.
    if (CardSuit(f) == s) {
        pass.Low += 30;
        if (AceTenCount(s) > 0 && WouldWin(HighestLegal(s))) {
            pass.Win += 60;
            if (HoldsAce(s) && !HoldsTen(s) && !TenGone(s)) {
                if (CountIn(t) > OutCount(t)) pass.Low += 80;
                if (OutCount(t) == 0) pass.Low += 80;
                if (OutCount(t) == 1 && HoldsMaster(t)) pass.Low += 80;
            }
        }
        if (Tricks->Count == 8 && OutCount(t) == 0 && HoldsMaster(s)) pass.Low += 100;
        if (HoldsTen(s) && !HoldsMaster(s)) pass.Win += 1000;
        return;
    }
    // A discard: low, from a suit with little to lose.
    pass.Low += 60;
    if (OutCount(s) == 0) pass.Low += 10;
    if (AceTenCount(s) == 0) pass.Low += 8;
    if (!HoldsMaster(s)) pass.Low += 5;
}

}  // namespace zolvar
