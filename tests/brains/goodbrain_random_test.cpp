// Thousands of random trump-game hands in which every seat chooses every
// card with its brain: TGoodBrain in the plain game and the seven, T100Brain
// in the hundred games.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brains/goodbrain.h"
#include "brains/hundredbrain.h"
#include "cards/legalmoves.h"
#include "cards/trickrule.h"
#include "common/random.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

// One hand on the table: the seats' memories, the tricks and the bidding.
struct TTable {
    TGameMode Mode;
    TGameFlek Flek;
    TTricks Tricks;
    std::array<TCardMemory, SeatCount + 1> Memory{};  // slot 0 unused
    int Declarer = 1;
    int Trump = 1;

    // Every card goes to one seat: pack[0..11] to the declarer, [12..21] to the seat after him and
    // [22..31] to the third. Each memory learns its own cards only, so a brain can't see the
    // others' hands.
    void Deal(std::mt19937& rng) {
        std::array<TCardNo, CardCount> pack{};
        // Cards are numbered from 1; 0 stays free to mean that no card is offered.
        for (int i = 0; i < CardCount; ++i) pack[i] = i + 1;
        std::shuffle(pack.begin(), pack.end(), rng);
        Declarer = Pick(rng, 1, 3);
        const int defenders[2] = {NextCompass(Declarer), NextCompass(NextCompass(Declarer))};
        std::vector<TCardNo> own(pack.begin(), pack.begin() + 12);
        for (int i = 0; i < 10; ++i) {
            Memory[defenders[0]].Remember(pack[12 + i], defenders[0], stInHand);
            Memory[defenders[1]].Remember(pack[22 + i], defenders[1], stInHand);
        }
        // Taken from a card the declarer was dealt, so he has at least one trump among his twelve,
        // though it may still go to the talon. Picking before the partition keeps the choice from
        // leaning towards low cards.
        Trump = CardSuit(own[Pick(rng, 0, 6)]);
        // Two cards to the talon, neither a ten nor an ace.
        std::shuffle(own.begin(), own.end(), rng);
        // The four suits have eight tens and aces together, so at least four of the twelve cards
        // land in the front part and the first two can always be laid away. The shuffle before it
        // varies which two.
        std::partition(own.begin(), own.end(), [](TCardNo c) { return !IsTenOrAce(c); });
        for (int i = 0; i < 12; ++i) {
            Memory[Declarer].Remember(own[i], Declarer, i < 2 ? stInTalon : stInHand);
        }

        Mode.SetMode(static_cast<TModeCode>(Pick(rng, gmGame, gm107)));
        // Has to follow SetMode, which sets the mode's flags. Clearing Seven here also keeps
        // SevenFleks at its default below.
        if (Pick(rng, 1, 6) == 1) {
            Mode.SevenAgainst = true;
            Mode.SevenAgainstCompass = defenders[Pick(rng, 0, 1)];
            Mode.Seven = false;
        }
        Flek.GameFleks = Pick(rng, 0, 2);
        // The first flek is given a seat only when there is a flek, and that seat is always a
        // defender's.
        if (Flek.GameFleks > 0) Flek.GameFlekFirst = defenders[Pick(rng, 0, 1)];
        if (Mode.Seven) {
            Flek.SevenFleks = Pick(rng, 0, 2);
            if (Flek.SevenFleks > 0) Flek.SevenFlekFirst = defenders[Pick(rng, 0, 1)];
        }
    }

    // Lays the card for the seat and tells every seat, the marriage king
    // first.
    void Play(int seat, TCardNo card) {
        // The king's number is one above the Ober's in the same suit. For other ranks the sum
        // means nothing, so the rank is tested before Holds is asked.
        const TCardNo king = card + 1;
        if (CardRank(card) == rkOber && Memory[seat].Holds(seat, king)) {
            for (int s = 1; s <= SeatCount; ++s) Memory[s].Remember(king, seat, stInHand);
        }
        for (int s = 1; s <= SeatCount; ++s) Memory[s].Remember(card, seat, stInTrick);
        Tricks.Add(card, seat);
        // The third card closes the trick. Its winner must be stored before Turn is called again,
        // since he leads the next one.
        if (Tricks.Current().Count == 3) {
            Tricks.SetWinner(0, TrickWinner(Tricks.Current(), Mode, Trump));
        }
    }

    // Entries count from 1, so t.Entries[t.Count] is the last card laid. After seat 2 leads, Count
    // is 1 and the turn passes to seat 3; after three cards it is the winner's.
    int Turn() const {
        if (Tricks.Count == 0) return Declarer;
        const TTrick& t = Tricks.Current();
        return t.Count == 3 ? t.Winner : NextCompass(t.Entries[t.Count].Compass);
    }

    // The hand shown is what the declarer still holds; add his cards from the tricks, listed as
    // seat:card in order of play, to get the ten he began with.
    std::string Describe() const {
        std::ostringstream out;
        out << "mode " << Mode.GetMode() << " trump " << Trump << " declarer " << Declarer
            << " seven against " << Mode.SevenAgainstCompass << " fleks " << Flek.GameFleks << "/"
            << Flek.SevenFleks << "; hand";
        for (TCardNo c = 1; c <= CardCount; ++c) {
            if (Memory[Declarer].Holds(Declarer, c)) out << ' ' << CardToStr(c);
        }
        out << "; tricks";
        for (int n = 1; n <= Tricks.Count; ++n) {
            for (int k = 1; k <= Tricks.Trick(n)->Count; ++k) {
                const TTrickEntry e = Tricks.GetEntry(k, n);
                out << ' ' << e.Compass << ':' << CardToStr(e.Card);
            }
        }
        return out.str();
    }

    // Both ends are included: Pick(rng, 0, 6) has seven outcomes.
    static int Pick(std::mt19937& rng, int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    }
};

// The brain borrows the table's tricks, mode and flek, so the table must outlive it. Legal moves
// are not computed here; a caller that skips ChooseCard must do that first.
std::unique_ptr<TGoodBrain> BrainFor(const TTable& table, int seat) {
    std::unique_ptr<TGoodBrain> brain;
    if (table.Mode.Hundred) {
        brain = std::make_unique<T100Brain>(seat, test::Random());
    } else {
        brain = std::make_unique<TGoodBrain>(seat, test::Random());
    }
    brain->Setup(table.Memory[seat], table.Mode, table.Tricks, table.Flek, table.Declarer,
                 table.Trump);
    return brain;
}

// Decisions and random fallbacks of one brain in one role.
struct TTally {
    long Decisions = 0;
    long Fallbacks = 0;
};

TEST(GoodBrainRandomTest, EverySeatLaysALegalCardAndNeverThrows) {
    constexpr int hands = 5000;
    // Fixed seeds for the deals and for the brains' own choices let a failing hand be met again on
    // the next run.
    std::mt19937 rng(20240611);
    test::Random().Seed(99);
    TTally tally[2][4]{};  // [hundred][role]
    for (int h = 0; h < hands; ++h) {
        TTable table;
        table.Deal(rng);
        // Ten tricks of three cards.
        for (int card = 0; card < 30; ++card) {
            const int seat = table.Turn();
            TLegalMoves legal(seat);
            legal.Compute(table.Memory[seat], table.Mode, table.Tricks, table.Declarer,
                          table.Trump);
            // Stops the whole test, as the hand can't go on without a card to lay.
            ASSERT_GT(legal.Count, 0) << table.Describe();

            // The strategy itself, where a failure is not swallowed.
            std::unique_ptr<TGoodBrain> probe = BrainFor(table, seat);
            probe->LegalMoves.Compute(table.Memory[seat], table.Mode, table.Tricks, table.Declarer,
                                      table.Trump);
            try {
                if (seat == table.Declarer) {
                    probe->PlayAsDeclarer();
                } else {
                    probe->PlayAsDefender();
                }
            } catch (const std::exception& e) {
                // Recorded without stopping: ChooseCard below still supplies a card, and the rest
                // of the hand is tested too.
                ADD_FAILURE() << e.what() << " seat " << seat << " at " << table.Describe();
            }
            TTally& t = tally[table.Mode.Hundred ? 1 : 0][probe->Role];
            ++t.Decisions;
            if (!legal.Contains(probe->BestCard)) {
                ++t.Fallbacks;
                // By design only the hundred declarer's lead with nothing but
                // trumps may offer nothing: every card is then as good.
                EXPECT_TRUE(table.Mode.Hundred && probe->Role == rlDeclarer &&
                            table.Tricks.Position == 1 && probe->SuitsHeld() == 1 &&
                            probe->HasSuit(table.Trump))
                    << "seat " << seat << " at " << table.Describe();
            }

            // A new brain, because the probe already carries a chosen card and its score.
            const TCardNo chosen = BrainFor(table, seat)->ChooseCard();
            ASSERT_TRUE(legal.Contains(chosen))
                << CardToStr(chosen) << " seat " << seat << " at " << table.Describe();
            table.Play(seat, chosen);
        }
    }
    const char* names[2] = {"TGoodBrain", "T100Brain"};
    for (int b = 0; b < 2; ++b) {
        for (int role = 1; role <= 3; ++role) {
            std::printf("%s role %d: decisions %ld, random fallbacks %ld\n", names[b], role,
                        tally[b][role].Decisions, tally[b][role].Fallbacks);
        }
    }
}

}  // namespace
}  // namespace zolvar
