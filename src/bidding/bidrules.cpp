/*
 * Turns the figures of a hand estimate into bidding answers by fixed thresholds. TBidFacts::Of
 * copies the figures into a plain record, and the rules then work on that record, the mode and the
 * doublings so far, changing none of them. For the game flek, the estimate's result is first
 * lowered for doublings already given and then held against a limit built up from the trump
 * length, aces and marriages. The answers on sevens, betl and durch rest mainly on card patterns.
 * Several rules override an earlier verdict, so the order of their tests matters.
 */
#include "bidding/bidrules.h"

#include <algorithm>

namespace zolvar {

// With no trump suit in the estimate, the trump fields come out as 0 or false, since the queries
// behind them answer so.
TBidFacts TBidFacts::Of(const TEst& est) {
    TBidFacts f;
    f.GoodResult = est.GoodResult;
    f.Pts100 = est.Pts100;
    f.Pts7 = est.Pts7;
    f.TrumpCount = est.TrumpCount();
    f.TrumpTensAces = est.TrumpTensAces();
    f.TrumpOberOrKingKnown = est.TrumpOberOrKingKnown();
    f.TrumpMarriage = est.TrumpMarriage();
    f.TrumpSeven = est.TrumpSeven();
    f.TrumpAce = est.TrumpAce();
    f.TrumpStrength = est.TrumpStrength();
    f.TrumpTopRun = est.TrumpTopRun();
    f.Aces = est.Aces();
    f.AcesOutsideTrump = est.AcesOutsideTrump();
    f.BareAcesOutsideTrump = est.BareAcesOutsideTrump();
    f.TotalTensAces = est.TotalTensAces();
    f.SuitsHeld = est.SuitsHeld();
    f.MarriagePoints = est.MarriagePoints();
    f.OpenMarriagePoints = est.OpenMarriagePoints();
    f.TotalLossPoints = est.TotalLossPoints();
    f.TopRunSum = est.TopRunSum();
    f.AvgStrength = est.AvgStrength();
    f.AvgRank = est.AvgRank();
    for (int s = 1; s <= SuitCount; ++s) {
        if (est.Suit(s).UnguardedTen() && est.Suit(s).Count >= 3) ++f.LongUnguardedTens;
    }
    // Suit 0 has no view behind it, so the result must be tested before it is used as an index.
    // LongestSuit below needs no such test, because it falls back to suit 1.
    if (const int shortest = est.ShortestSuit(); shortest != 0) {
        f.ShortestCount = est.Suit(shortest).Count;
        f.ShortestHasAce = est.Suit(shortest).Has(rkAce);
    }
    f.LongestCount = est.Suit(est.LongestSuit()).Count;
    return f;
}

namespace bidrules {

// Each doubling makes the next one dearer by 12: a result of 70 counts as 46 after two.
int Adj(int x, const TGameFlek& flek) {
    return x - 12 * flek.GameFleks;
}

// A chance of 90 or more is not worn down by doublings. A chance of 80 counts as 70 after one
// flek, which still meets the defender's bar of 70 but not the declarer's of 80.
int Adj2(int x, const TGameFlek& flek) {
    return x >= 90 ? x : x - 10 * flek.GameFleks;
}

// Any one of the four grounds is enough. In the second, a third of the open marriages is added to
// the likely losses: result 30, losses 50 and 60 open points give 30 - (50 + 20) = -40, which
// concedes.
bool Concede(const TBidFacts& f) {
    const int open = f.OpenMarriagePoints;
    return f.GoodResult <= 20 ||
           f.GoodResult - (f.TotalLossPoints + RoundEven(open / 3.0)) <= -40 ||
           (open == 0 && f.MarriagePoints == 0 && f.GoodResult <= 25) ||
           (f.TrumpTensAces == 0 && f.TrumpCount <= 4 && f.MarriagePoints == 0 &&
            f.TotalTensAces <= 3);
}

// The tests run from general to overriding, and the last one that applies wins. With 60 open
// points and a result of 35, x is 115, which suggests betl only when trumps are suit 1.
bool PreferBetl(const TBidFacts& f, int trumpSuit) {
    const int open = f.OpenMarriagePoints;
    const int x = open + 90 - f.GoodResult;
    if (open <= 20) return false;
    bool r = trumpSuit == 1 ? x >= 115 : x >= 120;
    // 100 open points mean that no suit has a known ober or king. Few aces and fewer than six
    // trumps then choose betl whatever x says.
    if (open >= 100) {
        if (f.Aces <= 2 && f.TrumpCount < 6) r = true;
    } else if (f.TrumpCount >= 5 && f.Aces > 0) {
        r = false;
    }
    // This comes after the forced yes and can still undo it: two aces and four tens reach six, so
    // betl is refused.
    if (f.Aces >= 3 || f.TotalTensAces >= 6) r = false;
    if (f.TrumpCount >= 6) r = false;
    return r;
}

// A lower limit makes the declarer readier to double. GoodResult is subtracted here and is also
// the value compared with the limit, so a stronger result helps him twice.
int DeclarerGameLimit(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek,
                      int marriages) {
    const int tc = f.TrumpCount;
    const int tta = f.TrumpTensAces;
    const bool tokk = f.TrumpOberOrKingKnown;

    int strengthBonus = 0;
    // The ten steps from 10 to 14.5 give 4 each, 40 at most. An average of 12.2 passes five of
    // them and earns 20.
    for (double v = 10; v < 15; v += 0.5) {
        if (f.AvgStrength > v) strengthBonus += 4;
    }
    // This can push the bonus below zero, and subtracting it then raises the limit.
    strengthBonus -= 20 * f.LongUnguardedTens;
    int runBonus = 0;
    // A TopRunSum of 6 passes 4, 5 and 6 and earns 9. The sum cannot exceed 12, and the bonus
    // stops at 21.
    for (int k = 4; k <= 10; ++k) {
        if (f.TopRunSum >= k) runBonus += 3;
    }
    int g = f.MarriagePoints + 90 - f.GoodResult - strengthBonus - runBonus;

    // The blocks by trump length add up: six trumps pass through this one and the three after it.
    // Likewise four aces meet both ace tests here, so with five trumps they take off 15 twice.
    if (tc >= 3) {
        if (f.Aces >= 3) g -= tc + 10;
        if (f.Aces == 4) g -= tc + 10;
        if (f.TotalTensAces >= 6) g -= 10;
    }
    if (tc >= 4) {
        if (f.BareAcesOutsideTrump >= 2) g -= 10;
        if (tta > 0 && tokk) g -= 5;
        if (tta == 2) g -= 5;
        if (f.AcesOutsideTrump > 0 && f.SuitsHeld < 4) g -= 5;
        if (f.SuitsHeld == 3 && f.ShortestIsBareAce()) g -= 10;
        if (f.SuitsHeld == 2) g -= 10;
        if (f.Aces == 4 && tta == 2) g -= 20;
    }
    if (tc >= 5) {
        if (f.BareAcesOutsideTrump >= 1) g -= 10;
        if (f.SuitsHeld == 2) g -= 10;
        if (f.SuitsHeld == 3 && f.ShortestIsBareAce()) g -= 10;
        if (tta == 2 && tokk && f.Aces > 1) g -= 10;
        if (tta == 2 && tokk && marriages > 0) g -= 10;
    }
    if (tc >= 6) {
        if (tta == 2) g -= 10;
        if (f.BareAcesOutsideTrump > 0) g -= 10;
        if (f.TrumpAce && tokk) g -= 10;
        if (f.Aces >= 2) g -= 10;
        if (f.SuitsHeld == 2) g -= 10;
        if (f.MarriagePoints > 0) g -= 10;
    }
    // The penalties for short trumps pile up too. Two trumps without a known ober or king, and
    // without the ten or ace, cost 60, and 10 more in a seven.
    if (tc <= 4 && mode.Seven) g += 10;
    if (tc <= 3 && tta < 2) g += 10;
    if (tc <= 3 && !tokk) g += 30;
    if (tc <= 2) g += 20;
    if (flek.GameFleks > 1) {
        if (tc <= 3) g += 10;
        if (!f.TrumpMarriage) {
            g += 10;
            if (tc <= 3) g += 20;
        }
    }
    // The floor comes before the open marriages are added, so a strong hand cannot cancel them. At
    // one doubling, a g of -50 with 40 open points ends at 30.
    g = std::max(g, 0);
    if (flek.GameFleks == 1) {
        g += std::max(f.OpenMarriagePoints - 10, 0);
    } else {
        g += f.OpenMarriagePoints;
    }
    return g;
}

bool DeclarerFlekGame(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek,
                      int marriages) {
    // This relies on the order of the mode codes: gm100 and the codes above it are judged by the
    // chance of a hundred, the lower ones by the game limit.
    if (mode.GetMode() >= gm100) return Adj2(f.Pts100, flek) >= 80;
    return Adj(f.GoodResult, flek) > DeclarerGameLimit(f, mode, flek, marriages);
}

// Starting from 40, a lower bar means a readier flek. In an undoubled plain game, two trumps with
// a known ober or king and one trump ten or ace, four suits, one ace, two tens and aces in all and
// 40 open points bring it to 20.
int DefenderGameBar(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek) {
    const int tc = f.TrumpCount;
    const int tta = f.TrumpTensAces;
    const bool tokk = f.TrumpOberOrKingKnown;
    int b = 40;
    if (mode.GetMode() == gm7) {
        if (tta == 0) b += 10;
        if (flek.SevenFleks == 1) b -= 10;
    }
    if (flek.GameFleks == 0) {
        if (!tokk) b += 40;
        if (f.OpenMarriagePoints >= 60) b += 10;
        if (tokk) {
            if (f.SuitsHeld < 4) b -= 10;
            if (tta > 0 && f.TotalTensAces > 1 && f.Aces > 0) b -= 10;
        }
        if (tc >= 2) {
            if (f.SuitsHeld < 4) b -= 5;
            if (tokk && tta > 0) b -= 5;
            if (tokk) b -= 5;
        }
        if (tc >= 3) {
            if (f.SuitsHeld < 4) b -= 5;
            if (tokk) b -= 5;
            if (tta == 2) b -= 8;
            if (tta > 0) b -= 8;
            if (f.TrumpAce) b -= 8;
        }
        if (tc >= 4) b -= 10;
        if (f.Aces >= 2) b -= 10;
        if (f.Aces >= 3) b -= 10;
        if (f.TotalTensAces >= 3) b -= 5;
        // The two deductions by mode code (TOKK with two tens or aces, a
        // strong trump suit) are applied in no mode.
        if (f.OpenMarriagePoints == 0) b -= 5;
        if (f.OpenMarriagePoints == 20) b -= 5;
    } else {
        // Once the game is doubled, the deductions for good cards no longer apply, so the bar
        // stays at 30 or more.
        if (f.TrumpMarriage) b += 10;
        if (!tokk) b += 20;
        if (tta == 0) b += 10;
    }
    return b;
}

bool DefenderFlekGame(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek, int seat) {
    if (mode.Hundred) return Adj2(f.Pts100, flek) >= 70;
    const int code = mode.GetMode();
    if (code != gmGame && code != gm7) return false;
    bool r = Adj(f.GoodResult, flek) >= DefenderGameBar(f, mode, flek);
    // This replaces the verdict of the bar instead of adding to it: a result of 58 is refused here
    // even where the bar was 20.
    if (mode.Pay && flek.GameFleks == 0) r = f.GoodResult >= 60 && f.MarriagePoints >= 20;
    // When another seat gave the first flek and it has been answered, good marriages are enough to
    // double again, even if the lowered result missed the bar.
    if (flek.GameFleks == 2 && flek.GameFlekFirst != seat) {
        if ((f.MarriagePoints == 20 && f.TrumpCount >= 2 && f.TrumpTensAces > 0 && f.Aces > 1) ||
            f.MarriagePoints > 20) {
            r = true;
        }
    }
    return r;
}

// The declarer answers only a first flek on his seven. The fewer trumps he has, the more they must
// hold: six need just some top run in any suit, four need a run of four with both the ten and the
// ace.
bool DeclarerFlekSeven(const TBidFacts& f, const TGameFlek& flek) {
    if (flek.SevenFleks != 1) return false;
    const int tc = f.TrumpCount;
    const int tta = f.TrumpTensAces;
    const int run = f.TrumpTopRun;
    return (tc >= 6 && f.TopRunSum > 0) ||
           (tc == 5 && (run >= 4 || (run >= 3 && tta > 0) || (run >= 2 && tta == 2))) ||
           (tc == 4 && run >= 4 && tta == 2);
}

bool DefenderFlekSeven(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek, int seat) {
    if (mode.Hundred) return false;
    // With the trump seven in hand only the open marriages count, 60 still being accepted. The
    // number of doublings is not looked at on this path.
    if (f.TrumpSeven) return f.OpenMarriagePoints <= 60;
    const int tc = f.TrumpCount;
    const int tta = f.TrumpTensAces;
    const bool tokk = f.TrumpOberOrKingKnown;
    if (flek.SevenFleks == 0) {
        return f.Pts7 >= 60 || (f.GoodResult > 80 && tc > 1 && tokk) ||
               (tc == 3 && tta == 2 && f.SuitsHeld == 4 && f.LongestCount <= 3) ||
               (tokk && f.TrumpMarriage && tc >= 3) ||
               (tokk && f.TrumpMarriage && f.MarriagePoints >= 60 && f.Aces > 0) ||
               (tokk && f.TrumpStrength >= 40 && f.SuitsHeld == 4 && f.Aces >= 2) ||
               (tokk && tc >= 3 && tta == 2 && f.Aces > 0) ||
               (flek.GameFleks == 1 && flek.GameFlekFirst != seat &&
                ((f.MarriagePoints >= 40 && f.TotalTensAces > 2) ||
                 (tc >= 2 && tta >= 1 && f.Aces >= 3 && f.SuitsHeld == 4) || tc > 2));
    }
    // Without the trump seven, doubling again takes five trumps, and at other counts the answer is
    // no.
    if (flek.SevenFleks == 2) return tc >= 5;
    return false;
}

// Six trumps with the seven are enough at any time. Five serve only while the seven is undoubled,
// and need top runs adding up to 3.
bool SevenAgainst(const TBidFacts& f, const TGameFlek& flek) {
    return f.TrumpSeven &&
           (f.TrumpCount > 5 || (f.TrumpCount == 5 && flek.SevenFleks == 0 && f.TopRunSum >= 3));
}

// Low cards in hand or high ones in the talon speak for a flek. The average counts only with four
// suits or two: three suits averaging 4.0 still need a talon sum of 11.
bool BetlFlek(const TBidFacts& f, int talonRankSum) {
    bool flek = (f.SuitsHeld == 4 && f.AvgRank < 4.2) || (f.SuitsHeld == 2 && f.AvgRank < 5.0) ||
                (f.SuitsHeld < 4 && talonRankSum >= 11) || talonRankSum >= 13;
    // A suit of one card other than its ace decides alone.
    if (f.ShortestIsOneNonAce()) flek = f.AvgRank < 4.5;
    return flek;
}

bool DurchFlek(const TBidFacts& f, const TGameFlek& flek) {
    return flek.GameFleks == 0 && f.Aces >= 3;
}

}  // namespace bidrules

}  // namespace zolvar
