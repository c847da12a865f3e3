/*
 * Tests the sampler that deals the unseen cards at random to the hidden hands and the talon. Hands
 * are played part of the way, one seat's knowledge goes into a TDealSampler, and Misfit tells
 * whether a sample contradicts the play. Late in a hand Enumerate finds the fitting deals by brute
 * force, which gives an exact count and the cells for a chi-square test. Fixed opening knowledge
 * covers counts worked out by hand, and spoiled copies of it must yield no deal.
 */
#include "strong/dealsampler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "strong/chisquare.h"
#include "strong/playedhand.h"
#include "support/alloccount.h"

namespace zolvar {
namespace {

using test::Draw;
using test::Misfit;
using test::PlayHand;
using test::Size;
using test::TPlayedHand;

TEST(DealSamplerTest, EverySampleFitsWhatWasPlayed) {
    constexpr int Samples = 100000;
    constexpr int PerHand = 50;
    std::mt19937_64 g(7);
    int checked = 0;
    int misfits = 0;
    std::string first;
    while (checked < Samples) {
        const TPlayedHand h = PlayHand(g, Draw(g, 0, 29));
        const TSeatKnowledge k = h.KnowledgeOf(Draw(g, 1, 3));
        const TDealSampler sampler(k);
        ASSERT_GT(sampler.Count(), 0u) << "the true deal is consistent";
        // The true deal is tried first: if Misfit rejected it, its verdict on the samples would
        // mean nothing.
        ASSERT_EQ(Misfit(h, k, h.Truth()), "");
        for (int i = 0; i < PerHand; ++i, ++checked) {
            TSampledDeal d;
            ASSERT_TRUE(sampler.Sample(g, d));
            const std::string why = Misfit(h, k, d);
            if (why.empty()) continue;
            if (++misfits == 1) first = why;
        }
    }
    EXPECT_EQ(misfits, 0) << first;
}

// One late situation with its fitting deals numbered from 0. Enumerate fills Others and Deals, so
// it has to run before Unconstrained or a lookup in Deals.
struct TSmallCase {
    TPlayedHand Hand;
    TSeatKnowledge Knowledge;
    std::map<std::pair<TCardMask, TCardMask>, int> Deals;  // consistent, by the two hidden hands
    int Others[2] = {};
};

// Every deal of the unseen cards to the two other hands and the talon that
// fits what was played, by brute force.
void Enumerate(TSmallCase& c) {
    const TSeatKnowledge& k = c.Knowledge;
    c.Others[0] = NextCompass(k.Seat);
    c.Others[1] = NextCompass(c.Others[0]);
    std::vector<TCardNo> unseen;
    for (TCardNo card = 1; card <= CardCount; ++card) {
        if (k.Unseen & CardBit(card)) unseen.push_back(card);
    }
    int deals = 1;
    for (std::size_t i = 0; i < unseen.size(); ++i) deals *= 3;
    // The base-3 digits of code place the cards, 0 and 1 for the two hidden hands and 2 for the
    // talon. Code 5 puts the first card in the talon, the second with Others[1] and the rest with
    // Others[0]. The 8 unseen cards allowed at most make 6561 codes.
    for (int code = 0; code < deals; ++code) {
        TSampledDeal d{k.Known, k.TalonKnown};
        d.Hands[0] = 0;
        for (int i = 0, rest = code; i < static_cast<int>(unseen.size()); ++i, rest /= 3) {
            const int place = rest % 3;
            (place == 2 ? d.Talon : d.Hands[c.Others[place]]) |= CardBit(unseen[i]);
        }
        if (Misfit(c.Hand, k, d).empty()) {
            // Read before the insert, the size numbers the deals 0, 1, 2 and so on; these numbers
            // later index the draw counts.
            const int index = static_cast<int>(c.Deals.size());
            c.Deals.emplace(std::make_pair(d.Hands[c.Others[0]], d.Hands[c.Others[1]]), index);
        }
    }
}

// The ways to share out the n unseen cards if only the hand sizes mattered: n! / (a! b! (n-a-b)!),
// where a and b are the free places in the two hidden hands. For n = 6 and a = b = 2 that is 720 /
// 8 = 90. The factorial fits 64 bits up to n = 20.
std::uint64_t Unconstrained(const TSmallCase& c) {
    const TSeatKnowledge& k = c.Knowledge;
    const int n = Size(k.Unseen);
    const int a = k.HandSize[c.Others[0]] - Size(k.Known[c.Others[0]]);
    const int b = k.HandSize[c.Others[1]] - Size(k.Known[c.Others[1]]);
    std::uint64_t ways = 1;
    for (int i = 1; i <= n; ++i) ways *= i;
    for (int m : {a, b, n - a - b}) {
        for (int i = 2; i <= m; ++i) ways /= i;
    }
    return ways;
}

TEST(DealSamplerTest, CountsExactlyAndSamplesUniformlyLateInTheHand) {
    constexpr int Situations = 150;
    constexpr int ChiSquareSituations = 6;
    std::mt19937_64 g(99);
    int constrained = 0;
    int tested = 0;
    for (int n = 0; n < Situations;) {
        TSmallCase c;
        c.Hand = PlayHand(g, Draw(g, 21, 29));
        c.Knowledge = c.Hand.KnowledgeOf(Draw(g, 1, 3));
        const int unseen = Size(c.Knowledge.Unseen);
        if (unseen < 4 || unseen > 8) continue;
        ++n;
        Enumerate(c);
        const TDealSampler sampler(c.Knowledge);
        ASSERT_EQ(sampler.Count(), c.Deals.size()) << "situation " << n;
        if (c.Deals.size() < Unconstrained(c)) ++constrained;

        const int cells = static_cast<int>(c.Deals.size());
        if (tested >= ChiSquareSituations || cells < 10) continue;
        ++tested;
        // Each deal is expected 100 times, so one seen 110 times adds 1 to the statistic.
        const int draws = 100 * cells;
        std::vector<int> seen(cells, 0);
        for (int i = 0; i < draws; ++i) {
            TSampledDeal d;
            ASSERT_TRUE(sampler.Sample(g, d));
            const auto it = c.Deals.find({d.Hands[c.Others[0]], d.Hands[c.Others[1]]});
            ASSERT_NE(it, c.Deals.end()) << "a deal the brute force rejects";
            ++seen[it->second];
        }
        double chi = 0;
        for (int s : seen) chi += (s - 100.0) * (s - 100.0) / 100.0;
        // One degree of freedom less than there are cells, as the counts must add up to draws. A
        // uniform sampler stays below the bound with probability of about 0.999.
        const double critical = test::ChiSquareCritical(cells - 1, 0.999);
        EXPECT_LT(chi, critical) << cells << " deals";
        RecordProperty("chi" + std::to_string(tested), std::to_string(cells) +
                                                           " deals: " + std::to_string(chi) +
                                                           " < " + std::to_string(critical));
    }
    RecordProperty("narrowed", constrained);
    EXPECT_EQ(tested, ChiSquareSituations);
    // The voids and marriages shown must have narrowed a good share of them.
    EXPECT_GT(constrained, Situations / 4);
}

TEST(ChiSquareCriticalTest, MatchesTheTables) {
    EXPECT_NEAR(test::ChiSquareCritical(1, 0.999), 10.828, 0.001);
    EXPECT_NEAR(test::ChiSquareCritical(10, 0.999), 29.588, 0.001);
    EXPECT_NEAR(test::ChiSquareCritical(100, 0.999), 149.449, 0.001);
}

TEST(DealSamplerTest, SameSeedSameDealsWithoutAllocating) {
    std::mt19937_64 setup(5);
    const TPlayedHand h = PlayHand(setup, 12);
    const TDealSampler sampler(h.KnowledgeOf(2));
    ASSERT_GT(sampler.Count(), 1u);
    std::mt19937_64 g1(42);
    std::mt19937_64 g2(42);
    std::mt19937_64 g3(43);
    int differs = 0;
    // Read after the sampler is built, so that the sampling alone is held to allocating nothing.
    const long before = test::AllocationCount();
    for (int i = 0; i < 1000; ++i) {
        TSampledDeal a;
        TSampledDeal b;
        TSampledDeal c;
        ASSERT_TRUE(sampler.Sample(g1, a));
        ASSERT_TRUE(sampler.Sample(g2, b));
        ASSERT_TRUE(sampler.Sample(g3, c));
        ASSERT_EQ(a.Hands, b.Hands);
        ASSERT_EQ(a.Talon, b.Talon);
        if (a.Hands != c.Hands) ++differs;
    }
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_GT(differs, 900);
}

// Seat 1 holds cards 1..10; 11..32 are unseen.
TSeatKnowledge Opening() {
    TSeatKnowledge k;
    k.Seat = 1;
    k.Known[1] = 0x3FF;
    k.Unseen = ~TCardMask{0x3FF};
    k.HandSize = {0, 10, 10, 10};
    return k;
}

TEST(DealSamplerTest, CountsTheOpeningDeals) {
    // 22! / (10! 10! 2!)
    EXPECT_EQ(TDealSampler(Opening()).Count(), 42678636u);
    // Each term picks the suit 4 cards for seat 3, fills that hand from the 14 others and then the
    // talon; seat 2 gets what is left. With all eight at seat 3 that is C(14,2) = 91 times C(12,2)
    // = 66. The three terms sum to 66066.
    TSeatKnowledge k = Opening();
    k.Excluded[2] = 0xFF000000;  // void in suit 4: its eight cards go elsewhere
    // Seat 3 takes 8, 7 or 6 of them and the talon the rest; 14 others fill the gaps.
    const std::uint64_t expected = 91 * 66  // 8 to seat 3, 2 others with them, 2 to the talon
                                   + 8 * 364 * 11  // 7 to seat 3 and 1 to the talon
                                   + 28 * 1001;    // 6 to seat 3 and 2 to the talon
    EXPECT_EQ(TDealSampler(k).Count(), expected);
}

struct TContradiction {
    const char* name;
    void (*spoil)(TSeatKnowledge&);
};

// Each entry spoils a fresh copy of Opening(). The first leaves 9 + 10 + 2 = 21 places for 22
// unseen cards; the fourth bars 11 cards from seat 2 and the talon, one more than seat 3 can hold.
const TContradiction contradictions[] = {
    {"an unseen card too many", [](TSeatKnowledge& k) { k.HandSize[2] = 9; }},
    {"own hand of the wrong size", [](TSeatKnowledge& k) { k.HandSize[1] = 11; }},
    {"a card no place may take",
     [](TSeatKnowledge& k) { k.Excluded[2] = k.Excluded[3] = k.TalonExcluded = CardBit(11); }},
    {"more barred cards than one hand holds",
     [](TSeatKnowledge& k) { k.Excluded[2] = k.TalonExcluded = 0x1FFC00; }},
    {"hands too small for the unseen cards",
     [](TSeatKnowledge& k) { k.HandSize[2] = k.HandSize[3] = 0; }},
    {"a hand known beyond its size",
     [](TSeatKnowledge& k) {
         k.Known[2] = 0x1FFC00;
         // Taken out of the unseen cards, so that the contradiction is 11 cards in a hand of ten
         // and not a card in two places.
         k.Unseen &= ~k.Known[2];
     }},
    {"a card in two places", [](TSeatKnowledge& k) { k.Known[2] = CardBit(1); }},
    {"no seat", [](TSeatKnowledge& k) { k.Seat = 0; }},
};

TEST(DealSamplerTest, ContradictoryKnowledgeHasNoDeal) {
    for (const TContradiction& c : contradictions) {
        TSeatKnowledge k = Opening();
        c.spoil(k);
        const TDealSampler sampler(k);
        EXPECT_EQ(sampler.Count(), 0u) << c.name;
        std::mt19937_64 g(1);
        TSampledDeal out;
        // A marker: a Sample that fails must leave its output as it was.
        out.Talon = 3;
        EXPECT_FALSE(sampler.Sample(g, out)) << c.name;
        EXPECT_EQ(out.Talon, 3u) << c.name;
    }
}

}  // namespace
}  // namespace zolvar
