/*
 * Judges one suit of a hand for a trump game, a betl or a durch by what stays after some cards go
 * to the talon. Load turns the card memory into one state per rank, and the sums, discards and
 * evaluations read those states. An evaluation lays cards aside in the view itself, marking them
 * gone and lowering Count, and then scores the rest into Score. A view is therefore spent after
 * one evaluation and needs Load or Assign before another n is tried.
 */
#include "bidding/suit.h"

#include <algorithm>
#include <cmath>

namespace zolvar {

const std::array<int, RankCount + 1> SuitWeights = {0, 5, 5, 5, 15, 8, 11, 12, 18};

const std::array<int, 6> DiscardOrder = {rkUnter, rkNine, rkEight, rkSeven, rkOber, rkKing};

// Thresholds must rise, since TrumpScale keeps the last step passed; a strength equal to a
// threshold stays on the step below.
const std::array<TScaleStep, 10> TrumpScaleSteps = {{
    {1, 0},
    {20, 20},
    {30, 30},
    {40, 40},
    {44, 50},
    {48, 60},
    {52, 70},
    {56, 80},
    {60, 90},
    {65, 100},
}};

const std::array<TBetlSafetyRow, 30> BetlSafety = {{
    {1, 1, 7, 99}, {1, 1, 6, 99}, {1, 1, 5, 99}, {1, 1, 4, 95}, {1, 1, 3, 80}, {1, 1, 2, 70},
    {1, 2, 6, 90}, {1, 2, 5, 80}, {1, 2, 4, 70}, {1, 2, 3, 60}, {1, 3, 5, 60}, {1, 3, 4, 50},
    {1, 3, 3, 40}, {2, 1, 7, 85}, {2, 1, 6, 80}, {2, 1, 5, 75}, {2, 1, 4, 70}, {2, 1, 3, 50},
    {2, 2, 6, 80}, {2, 2, 5, 70}, {2, 2, 4, 50}, {3, 1, 7, 70}, {3, 1, 6, 60}, {3, 1, 5, 50},
    {3, 2, 6, 50}, {3, 2, 5, 40}, {4, 1, 7, 60}, {4, 1, 6, 50}, {4, 1, 5, 40}, {4, 2, 6, 30},
}};

// The first two columns are swapped against BetlSafety, and the shape looked up here leaves out
// the card to be led.
const std::array<TBetlLeadSafetyRow, 7> BetlLeadSafety = {{
    {1, 1, 6, 80},
    {1, 1, 5, 70},
    {1, 1, 4, 40},
    {1, 2, 6, 50},
    {1, 2, 5, 50},
    {1, 2, 4, 40},
    {2, 1, 5, 40},
}};

const std::array<TDurchSafetyRow, 3> DurchSafety = {{
    {3, 4, 90},
    {2, 4, 70},
    {2, 3, 80},
}};

// floor keeps fraction at 0 or above for negative x too: 2.5 gives 2, 3.5 gives 4, -1.5 gives -2.
int RoundEven(double x) {
    const double whole = std::floor(x);
    const double fraction = x - whole;
    double r = whole;
    if (fraction > 0.5) {
        r = whole + 1;
    } else if (fraction == 0.5) {
        r = std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
    }
    return static_cast<int>(r);
}

void TSuit::Load(const TCardMemory& memory) {
    Count = 0;
    Discards = {};
    KeyCard = 0;
    Score = 0;
    States = {};
    for (int rank = 1; rank <= RankCount; ++rank) {
        const TCardMemo& memo = memory[MakeCard(Suit, rank)];
        if (memo.Owner <= 0) continue;
        if (memo.State == stInHand) {
            States[rank] = ssHeld;
            ++Count;
        } else {
            States[rank] = ssGone;
        }
    }
}

void TSuit::Assign(const TSuit& other) {
    Suit = other.Suit;
    Count = other.Count;
    States = other.States;
    Discards = other.Discards;
    Score = other.Score;
    KeyCard = other.KeyCard;
}

int TSuit::Strength() const {
    if (Has(rkTen) && Count <= 1) return 0;
    int sum = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (Has(rank)) sum += SuitWeights[rank];
    }
    return sum;
}

int TSuit::TopRun() const {
    int run = 0;
    // Gone cards continue the run just as held ones do; the first unseen card in PowerRank order
    // ends it.
    for (int power = 8; power >= 1 && States[PowerRank(power)] != ssUnseen; --power) ++run;
    return run;
}

int TSuit::RankSum() const {
    int sum = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (Has(rank)) sum += rank;
    }
    return sum;
}

int TSuit::GoneRankSum() const {
    int sum = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (States[rank] == ssGone) sum += rank;
    }
    return sum;
}

TCardNo TSuit::LowestHeld() const {
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (Has(rank)) return MakeCard(Suit, rank);
    }
    return 0;
}

TCardNo TSuit::HighestHeld() const {
    for (int rank = RankCount; rank >= 1; --rank) {
        if (Has(rank)) return MakeCard(Suit, rank);
    }
    return 0;
}

void TSuit::LayAside(int step, int rank) {
    // Gone, not unseen: the card then counts neither as held nor as out, and it adds to
    // GoneRankSum.
    States[rank] = ssGone;
    --Count;
    if (step < static_cast<int>(Discards.size())) Discards[step] = MakeCard(Suit, rank);
}

void TSuit::DiscardPreferred(int n) {
    Discards = {};
    for (int step = 1; step <= n; ++step) {
        for (int rank : DiscardOrder) {
            if (Has(rank)) {
                LayAside(step, rank);
                break;
            }
        }
    }
}

void TSuit::DiscardHighest(int n) {
    Discards = {};
    for (int step = 1; step <= n; ++step) {
        if (TCardNo card = HighestHeld()) LayAside(step, CardRank(card));
    }
}

void TSuit::DiscardLowest(int n) {
    Discards = {};
    for (int step = 1; step <= n; ++step) {
        if (TCardNo card = LowestHeld()) LayAside(step, CardRank(card));
    }
}

int TSuit::LossPoints() const {
    const bool ten = Has(rkTen);
    const bool ace = Has(rkAce);
    if (TrumpSuit != nullptr && TrumpSuit->Suit == Suit) {
        // Ace and ten together cost 0 and neither costs 20. One of them costs 10, except that an
        // ace without the ten costs 0 in a suit of seven or more.
        int v = 0;
        if (!ace) v = 10;
        if (!ten && Count <= 6) v = 10;
        return ten || ace ? v : v + 10;
    }
    if (Count <= 0) return 0;
    if (Count == 1) return ace ? 0 : ten ? 20 : 15;
    if (ten && ace) return Count == 2 ? 0 : 2;
    if (ace) return Count == 2 ? 10 : 12;
    if (ten) {
        if (Count == 2) return Has(rkKing) ? 10 : 20;
        return Count == 3 && !Has(rkKing) ? 20 : 12;
    }
    if (Count == 2) return 20;
    return Has(rkKing) ? 22 : 24;
}

int TSuit::TrumpScale(int a, const TSuit& trump) {
    const int strength = trump.Strength();
    int percent = 0;
    // Strength 41 passes 40 but not 44, so 40 percent applies: a = 12 gives 4.8, rounded to 5.
    for (const TScaleStep& step : TrumpScaleSteps) {
        if (step.Threshold < strength) percent = step.Percent;
    }
    return RoundEven(a * percent / 100.0);
}

void TSuit::EvaluateDiscard(int n, const TSuit& trump, bool attack) {
    Score = -100;
    // Tens and aces are not laid, so they don't count toward n. This return lays nothing aside and
    // leaves Discards as an earlier discard left it.
    if (Count - TensAces() < n) return;
    Score = 0;
    DiscardPreferred(n);
    const bool ten = Has(rkTen);
    const bool ace = Has(rkAce);

    if (trump.Suit == Suit) {
        if (ace) Score += 10;
        if (ace && !ten && Count == 7) Score += 10;
        if (ten && Count > 1) Score += 10;
        if (HasMarriage()) Score += 40;
        if (Count >= 5 || (Count == 4 && ten && ace)) {
            Score += 10;
        } else {
            Score += TrumpScale(10, trump);
        }
        return;
    }
    // A void suit is worth trumping.
    if (Count <= 0) {
        Score += TrumpScale(20, trump);
        return;
    }
    if (ace) Score += 10;
    if (ten) {
        if (attack) {
            if (ace || Has(rkKing)) {
                // From strength 61 on the scaled 12 exceeds 10; the cap keeps the guarded ten from
                // outscoring an ace.
                Score += std::min(10, TrumpScale(12, trump));
            } else if (Has(rkOber)) {
                Score += 6;
            } else if (Count > 1) {
                Score += 3;
            }
        } else if (Count > 1) {
            Score += 8;
        }
    }
    // A lone ten gets nothing here or above, as its credits need a second card.
    if (Count == 1) {
        if (ace) {
            Score += TrumpScale(10, trump);
        } else if (!ten) {
            Score += TrumpScale(6, trump);
        }
    }
    if (Count == 2 && ace && !ten) Score += 2;
    if (HasMarriage()) Score += 20;
    if (attack) {
        if (!ten && !ace) Score -= Count;
        if (ten && !ace && !Has(rkKing) && Count == 2) Score -= 1;
        if (ace && Count >= 3) Score += 2;
    } else if (ace && ten) {
        Score -= 5;
    }
}

// Only state ssHeld counts as held here; a rank set aside is neither held nor out.
TSuit::TBetlShape TSuit::BetlShape() const {
    TBetlShape shape;
    for (int rank = RankCount; rank >= 1; --rank) {
        if (States[rank] == ssHeld) {
            shape.High = rank;
            break;
        }
    }
    for (int rank = 1; rank <= RankCount; ++rank) {
        // Example: seven, nine and king held, the rest unseen, give High 7, Out 5, Holes 4, Above
        // 1 (the ace) and Risky 2, the seven being the bottom run.
        if (States[rank] != ssUnseen) continue;
        ++shape.Out;
        if (rank <= shape.High) ++shape.Holes;
    }
    shape.Above = shape.Out - shape.Holes;
    // The held cards above the bottom run, the highest always among them.
    int rank = 1;
    while (rank < shape.High && States[rank] == ssHeld) ++rank;
    for (; rank <= shape.High; ++rank) {
        if (States[rank] == ssHeld) ++shape.Risky;
    }
    return shape;
}

// Adds to Score, so EvalBetl needs it at 0 on entry, as Load leaves it.
void TSuit::Credit(int v, int kind) {
    Score += v;
    KeyCard = 0;
    if (kind == 1) KeyCard = LowestHeld();
    if (kind == 2) KeyCard = HighestHeld();
}

void TSuit::EvalBetl(int n, bool lead) {
    Credit(1, 0);
    if (Count < n + (lead ? 1 : 0)) return;

    TBetlShape shape = BetlShape();
    // With no out card below the highest held one, the lowest can go, and the shape stays valid
    // because gone cards are not out. Otherwise the highest go, which may close holes, so the
    // shape is taken again.
    if (shape.Holes == 0) {
        DiscardLowest(n);
    } else {
        DiscardHighest(n);
        shape = BetlShape();
    }
    if (shape.Holes == 0) {
        // A leader also needs an out card above his highest; without one his lead would take the
        // trick, and Score stays 1.
        if (!lead) {
            Credit(100, 0);
        } else if (shape.Above > 0) {
            Credit(100, 2);
        }
        return;
    }

    if (!lead) {
        // A bare eight with seven ranks unseen has Holes 1, Risky 1, Out 7: 99 percent, Score 100.
        for (const TBetlSafetyRow& row : BetlSafety) {
            if (row.Holes == shape.Holes && row.Risky == shape.Risky && row.Out == shape.Out) {
                Credit(row.Percent, 0);
                return;
            }
        }
        Credit(2 * GoneRankSum(), 0);
        return;
    }

    // The highest held card beats all that is out, so leading it would win the trick. The seven is
    // the card to lead instead, and without it Score stays 1.
    if (shape.Above == 0) {
        if (shape.Holes == 1 && Has(rkSeven)) {
            Credit(100, 1);
        } else if (shape.Holes == 2 && Has(rkSeven)) {
            Credit(50, 1);
        }
        return;
    }
    if (shape.Risky == 1) {
        Credit(100, 2);
        return;
    }
    // Judges what remains after the lead. Has still accepts the card set aside, so Credit can name
    // it as KeyCard. Eight and unter with six out leave Risky 1, Holes 1, Out 6: 80 percent, Score
    // 81, unter to lead.
    States[shape.High] = ssAside;
    shape = BetlShape();
    for (const TBetlLeadSafetyRow& row : BetlLeadSafety) {
        if (row.Risky == shape.Risky && row.Holes == shape.Holes && row.Out == shape.Out) {
            Credit(row.Percent, 2);
            return;
        }
    }
    Credit(2 * GoneRankSum(), 2);
}

void TSuit::EvalDurch(int n) {
    Score = 0;
    if (Count < n) return;
    DiscardLowest(n);
    if (Count == 0) {
        Score = 100;
        return;
    }
    const int lowest = CardRank(LowestHeld());
    int gaps = 0;
    int out = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (States[rank] != ssUnseen) continue;
        ++out;
        if (rank >= lowest) ++gaps;
    }
    int run = 0;
    for (int rank = RankCount; rank >= 1 && Has(rank); --rank) ++run;

    // Certain when no out card ranks above the lowest held one, or when the run from the ace down
    // is long enough to draw all that are out.
    if (gaps == 0 || run >= out) {
        Score = 100;
    } else if (out == 2 && gaps == 2 && run >= 1) {
        Score = 80;
    } else {
        for (const TDurchSafetyRow& row : DurchSafety) {
            if (row.Run == run && row.Out == out) Score = row.Percent;
        }
    }
    // The bonus separates equally sure suits and can pass 100: ace and king with six out give 100
    // + 2 + 2 = 104. A suit emptied by the discards returned earlier with exactly 100.
    Score += run + Count;
}

}  // namespace zolvar
