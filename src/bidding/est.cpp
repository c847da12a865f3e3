/*
 * Holds the state behind the hand estimates and answers questions about it from four suit views.
 * Setup stores the memory, mode and trump suit, loads the views and clears the results. An
 * estimate calls it first, and those that try several talons then score them on scratch suits and
 * pass the best to Adopt. The queries read the current views, so what they return after an
 * estimate belongs to the combination it kept. Trump queries go through TrumpView, which is null
 * when there are no trumps.
 */
#include "bidding/est.h"

#include <algorithm>

namespace zolvar {

// Slot 0 stays null, so a suit index must be 1..4 before it is passed to Suit.
TEst::TEst() {
    for (int s = 1; s <= SuitCount; ++s) Suits[s] = std::make_unique<TSuit>(s);
}

// The estimates pass the object's own Memory back in, so nothing may change that member before it
// is copied here.
void TEst::Setup(const TCardMemory& memory, TModeCode mode, int trump) {
    Memory = memory;
    Mode = mode;
    Trump = trump;
    // Trump must already be set, since TrumpView reads it. The views then share this pointer into
    // Suits, which owns the trump view.
    const TSuit* trumpView = TrumpView();
    for (int s = 1; s <= SuitCount; ++s) {
        Suits[s]->Load(Memory);
        Suits[s]->TrumpSuit = trumpView;
    }
    Talon = {};
    BetlStart = 0;
    BetlResult = 0;
    DurchResult = 0;
    // EstGoodDefence adds the suit scores onto this zero, while EstGoodAttack sets its own start
    // of -100.
    GoodResult = 0;
    Pts100 = 0;
    Pts7 = 0;
}

// Slot 0 is only a filler, so that a slot's index equals its suit number.
TEst::TScratch TEst::MakeScratch() {
    return {TSuit(0), TSuit(1), TSuit(2), TSuit(3), TSuit(4)};
}

// a and b are the suits the two talon cards come from. With both from suit 3, its first and second
// discards are taken; with suits 1 and 3, the first discard of each.
void TEst::Adopt(const TScratch& t, int a, int b) {
    for (int s = 1; s <= SuitCount; ++s) Suits[s]->Assign(t[s]);
    Talon[1] = t[a].Discards[1];
    Talon[2] = a == b ? t[b].Discards[2] : t[b].Discards[1];
}

int TEst::TotalTensAces() const {
    int n = 0;
    for (int s = 1; s <= SuitCount; ++s) n += Suit(s).TensAces();
    return n;
}

int TEst::SuitsHeld() const {
    int n = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (Suit(s).Count > 0) ++n;
    }
    return n;
}

int TEst::Aces() const {
    int n = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (Suit(s).Has(rkAce)) ++n;
    }
    return n;
}

int TEst::AcesOutsideTrump() const {
    return Aces() - (TrumpAce() ? 1 : 0);
}

int TEst::MarriagePoints() const {
    int points = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (Suit(s).HasMarriage()) points += s == Trump ? 40 : 20;
    }
    return points;
}

// The marriages the other players may still hold.
int TEst::OpenMarriagePoints() const {
    int points = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (!Suit(s).OberOrKingKnown()) points += s == Trump ? 40 : 20;
    }
    return points;
}

int TEst::TopRunSum() const {
    int sum = 0;
    // The cap of 3 keeps one long run from outweighing the other suits: runs of 6, 1, 0 and 0 give
    // 4.
    for (int s = 1; s <= SuitCount; ++s) sum += std::min(Suit(s).TopRun(), 3);
    return sum;
}

int TEst::TrumpCount() const {
    const TSuit* t = TrumpView();
    return t ? t->Count : 0;
}

int TEst::TrumpStrength() const {
    const TSuit* t = TrumpView();
    return t ? t->Strength() : 0;
}

int TEst::TrumpTensAces() const {
    const TSuit* t = TrumpView();
    return t ? t->TensAces() : 0;
}

bool TEst::TrumpMarriage() const {
    const TSuit* t = TrumpView();
    return t && t->HasMarriage();
}

bool TEst::TrumpOberOrKingKnown() const {
    const TSuit* t = TrumpView();
    return t && t->OberOrKingKnown();
}

bool TEst::TrumpSeven() const {
    const TSuit* t = TrumpView();
    return t && t->Has(rkSeven);
}

bool TEst::TrumpAce() const {
    const TSuit* t = TrumpView();
    return t && t->Has(rkAce);
}

int TEst::TrumpTopRun() const {
    const TSuit* t = TrumpView();
    return t ? t->TopRun() : 0;
}

int TEst::BareAcesOutsideTrump() const {
    int n = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        if (s != Trump && Suit(s).BareAce()) ++n;
    }
    return n;
}

int TEst::TotalLossPoints() const {
    int sum = 0;
    for (int s = 1; s <= SuitCount; ++s) sum += Suit(s).LossPoints();
    return sum;
}

// Strength is averaged over cards and not over suits, so a long suit weighs more. The count is
// tested to avoid dividing by zero on an empty hand.
double TEst::AvgStrength() const {
    int strength = 0;
    int count = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        strength += Suit(s).Strength();
        count += Suit(s).Count;
    }
    return count > 0 ? static_cast<double>(strength) / count : 0.0;
}

double TEst::AvgRank() const {
    int ranks = 0;
    int count = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        ranks += Suit(s).RankSum();
        count += Suit(s).Count;
    }
    return count > 0 ? static_cast<double>(ranks) / count : 0.0;
}

int TEst::ShortestSuit() const {
    int shortest = 0;
    int least = RankCount;
    for (int s = 1; s <= SuitCount; ++s) {
        const int count = Suit(s).Count;
        if (count > 0 && count < least) {
            shortest = s;
            least = count;
        }
    }
    return shortest;
}

int TEst::LongestSuit() const {
    int longest = 1;
    for (int s = 2; s <= SuitCount; ++s) {
        if (Suit(s).Count > Suit(longest).Count) longest = s;
    }
    return longest;
}

// An empty side suit fails the test just as a single card does. EstGoodDefence uses the answer
// when it looks for a chance of a seven.
bool TEst::TrumpLenNoShort() const {
    if (TrumpCount() < 3) return false;
    for (int s = 1; s <= SuitCount; ++s) {
        if (s != Trump && Suit(s).Count < 2) return false;
    }
    return true;
}

// The talon is shared by all the estimates, so a description fits only while its own estimate was
// the last to run.
std::string TEst::Describe(const char* name, int result) const {
    return std::string(name) + "= " + std::to_string(result) + "  Talon = (" + CardToStr(Talon[1]) +
           ", " + CardToStr(Talon[2]) + ")";
}

std::string TEst::DescribeBetl() const {
    return Describe("EstBetl", BetlResult) + " BetlStart = " + CardToStr(BetlStart) + "\r\n";
}

std::string TEst::DescribeDurch() const {
    return Describe("EstDurch", DurchResult) + "\r\n";
}

std::string TEst::DescribeGoodAttack() const {
    return Describe("EstGoodAttack", GoodResult) + " Trumps = " + std::to_string(Trump) +
           "\r\nPts100 = " + std::to_string(Pts100) + ", Pts7 = " + std::to_string(Pts7) + "\r\n";
}

}  // namespace zolvar
