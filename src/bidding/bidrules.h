#pragma once

#include "bidding/est.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"

namespace zolvar {

// What the bidding decisions read of an estimate, taken right after it ran:
// its results and the queries on its suit views. The decisions' threshold
// tests below work on this record alone, so each can be checked on its own.
struct TBidFacts {
    int GoodResult = 0;
    int Pts100 = 0;
    int Pts7 = 0;

    int TrumpCount = 0;
    int TrumpTensAces = 0;
    bool TrumpOberOrKingKnown = false;
    bool TrumpMarriage = false;
    bool TrumpSeven = false;
    bool TrumpAce = false;
    int TrumpStrength = 0;
    int TrumpTopRun = 0;
    int Aces = 0;
    int AcesOutsideTrump = 0;
    int BareAcesOutsideTrump = 0;
    int TotalTensAces = 0;
    int SuitsHeld = 0;
    int MarriagePoints = 0;
    int OpenMarriagePoints = 0;
    int TotalLossPoints = 0;
    int TopRunSum = 0;
    double AvgStrength = 0;
    double AvgRank = 0;
    // Suits with UnguardedTen and Count >= 3.
    int LongUnguardedTens = 0;
    // Count of ShortestSuit and whether it holds its ace (0, false when
    // ShortestSuit names no suit).
    int ShortestCount = 0;
    bool ShortestHasAce = false;
    // Count of LongestSuit.
    int LongestCount = 0;

    static TBidFacts Of(const TEst& est);

    bool ShortestIsBareAce() const { return ShortestCount == 1 && ShortestHasAce; }
    bool ShortestIsOneNonAce() const { return ShortestCount == 1 && !ShortestHasAce; }
};

namespace bidrules {

// Values less the doublings already given on the game.
int Adj(int x, const TGameFlek& flek);
int Adj2(int x, const TGameFlek& flek);

// The declarer of a plain game concedes it ("Zaplatím").
bool Concede(const TBidFacts& f);

// The opponents' marriages make a trump game hopeless: play betl instead.
bool PreferBetl(const TBidFacts& f, int trumpSuit);

// The declarer's game flek (after EstGoodAttack(0)): g, the limit that
// Adj(GoodResult) must exceed in a plain game or a seven, and the answer.
int DeclarerGameLimit(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek,
                      int marriages);
bool DeclarerFlekGame(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek,
                      int marriages);

// A defender's game flek (after EstGoodDefence): b, the bar Adj(GoodResult)
// must reach in a plain game or a seven, and the answer.
int DefenderGameBar(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek);
bool DefenderFlekGame(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek, int seat);

bool DeclarerFlekSeven(const TBidFacts& f, const TGameFlek& flek);
bool DefenderFlekSeven(const TBidFacts& f, const TGameMode& mode, const TGameFlek& flek, int seat);

// "Sedma proti".
bool SevenAgainst(const TBidFacts& f, const TGameFlek& flek);

// A defender's flek on a betl (after EstBetl(0)) and on a durch.
bool BetlFlek(const TBidFacts& f, int talonRankSum);
bool DurchFlek(const TBidFacts& f, const TGameFlek& flek);

}  // namespace bidrules

}  // namespace zolvar
