// Computer players of the strong level: their choices go through the decision
// runner, the table shows them thinking, and nothing of a hand begun anew
// waits for a choice that is no longer wanted.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "cards/legalmoves.h"
#include "game/gamedeals.h"
#include "game/gamerig.h"

namespace zolvar {
namespace {

using test::TGameRig;

// Holds the work until the test lets it run.
class TScriptedRunner : public TDecisionRunner {
  public:
    void Start(std::function<TCardNo(const std::atomic<bool>&)> work,
               std::function<void(TCardNo)> done) override {
        ++Started;
        work_ = std::move(work);
        done_ = std::move(done);
    }
    void Cancel() override {
        if (work_) ++Cancelled;
        work_ = nullptr;
        done_ = nullptr;
    }
    bool Pending() const { return static_cast<bool>(work_); }
    // Runs the work and hands its card back; the card it gave.
    TCardNo Finish() {
        const std::atomic<bool> stop{false};
        const TCardNo card = work_(stop);
        auto done = std::move(done_);
        work_ = nullptr;
        done_ = nullptr;
        done(card);
        return card;
    }

    int Started = 0;
    int Cancelled = 0;

  private:
    std::function<TCardNo(const std::atomic<bool>&)> work_;
    std::function<void(TCardNo)> done_;
};

class StrongGameTest : public testing::Test {
  protected:
    StrongGameTest() {
        rig.Game.SetDecisionRunner(&runner);
        rig.Auto.SetActive(true);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            rig.Game.StrongSeat(seat).Searcher().SampleLimit = 2;
        }
    }

    // Plays on, the autoplayer in the human's seat, letting each choice the
    // runner holds run after the checks; false when the hand got nowhere.
    void PlayToTheBill() {
        for (int step = 0; step < 200 && rig.Bill.Bills.empty(); ++step) {
            rig.RunAuto();
            if (!runner.Pending()) continue;
            if (rig.Game.State() == gsSelectTrump) {
                // A strong hatter searches its trump card, then its game.
                const int hatter = rig.Game.Hatter();
                const bool trump = rig.Game.TrumpCard() == 0;
                EXPECT_TRUE(rig.Game.Thinking());
                EXPECT_EQ(Says(hatter), hatter != HumanCompass) << "hatter " << hatter;
                runner.Finish();
                if (trump) {
                    ++Trumps;
                    // A computer shows it and goes on to its game at once.
                    if (hatter != HumanCompass) {
                        EXPECT_NE(rig.Game.TrumpCard(), 0);
                        EXPECT_TRUE(runner.Pending());
                    }
                    continue;
                }
                EXPECT_FALSE(rig.Game.Thinking());
                ++Bids;
                continue;
            }
            if (rig.Game.State() == gsGoodQuestion) {
                // A strong computer weighs its answer in a flek round.
                const int seat = rig.Game.Turn();
                const std::size_t steps = rig.Game.FlekSteps().size();
                EXPECT_NE(seat, HumanCompass);
                EXPECT_TRUE(rig.Game.Thinking());
                EXPECT_TRUE(Says(seat)) << "seat " << seat;
                runner.Finish();
                ASSERT_EQ(rig.Game.FlekSteps().size(), steps + 1);
                EXPECT_EQ(rig.Game.FlekSteps().back().Turn, seat);
                ++Answers;
                continue;
            }
            if (rig.Game.State() == gsBadQuestion) {
                const int seat = rig.Game.Turn();
                const std::size_t steps = rig.Game.FlekBadSteps().size();
                EXPECT_NE(seat, HumanCompass);
                EXPECT_TRUE(rig.Game.Thinking());
                EXPECT_TRUE(Says(seat)) << "seat " << seat;
                runner.Finish();
                // A take-over begins the durch's own rounds.
                const std::vector<TFlekBadStep>& after = rig.Game.FlekBadSteps();
                if (!after.empty()) {
                    ASSERT_EQ(after.size(), steps + 1);
                    EXPECT_EQ(after.back().Turn, seat);
                }
                ++Answers;
                continue;
            }
            const int seat = rig.Game.Turn();
            EXPECT_TRUE(rig.Game.Thinking());
            EXPECT_EQ(rig.Game.State(), gsPlay);
            // The computers show their thinking; the person's own seat does not.
            EXPECT_EQ(Says(seat), seat != HumanCompass) << "seat " << seat;
            TLegalMoves legal(seat);
            legal.Compute(rig.Game.Player(seat).Memory, rig.Game.Mode(), rig.Game.Tricks(),
                          rig.Game.DeclarerSeat(), CardSuit(rig.Game.TrumpCard()));
            const TCardNo card = runner.Finish();
            EXPECT_TRUE(legal.Contains(card)) << "seat " << seat << " card " << card;
            EXPECT_FALSE(rig.Game.Thinking());
            EXPECT_FALSE(Says(seat)) << rig.Bubble(seat);
            ++Thought;
        }
    }

    // A hidden bubble keeps blanks.
    bool Says(int seat) const {
        return rig.Bubble(seat).find_first_not_of(' ') != std::string::npos;
    }

    // Made before the game that cancels on it as it ends.
    TScriptedRunner runner;
    TGameRig rig;
    int Thought = 0;
    int Trumps = 0;
    int Bids = 0;
    int Answers = 0;
};

TEST_F(StrongGameTest, StrongComputersThinkOnTheRunnerAndHandsReachTheirBills) {
    rig.Setting.Level = plStrong;
    int played = 0;
    // Until every kind of choice has come; most plain games are not played.
    for (int hand = 0; hand < 30 && (played < 2 || Answers == 0); ++hand) {
        rig.Bill.Bills.clear();
        rig.Game.New();
        PlayToTheBill();
        ASSERT_EQ(rig.Bill.Bills.size(), 1u)
            << "hand " << hand << " state " << rig.Game.StateName();
        // The events of every hand so far: this one's end is the last.
        const std::vector<std::string>& events = rig.Events.Events;
        const auto end = std::find_if(events.rbegin(), events.rend(),
                                      [](const std::string& e) { return e.starts_with("end "); });
        ASSERT_NE(end, events.rend());
        if (*end == "end normal" || *end == "end caught") ++played;
    }
    EXPECT_GE(played, 2);
    EXPECT_EQ(runner.Started, Thought + Trumps + Bids + Answers);
    EXPECT_GT(Thought, 0);
    EXPECT_GT(Trumps, 0);
    EXPECT_GT(Bids, 0);
    EXPECT_GT(Answers, 0);
    EXPECT_EQ(runner.Cancelled, 0);
}

// The person's seat at the strong level: the hint and the demo's cards come
// from the runner too, and a card he lays himself drops a hint still thinking.
TEST_F(StrongGameTest, TheHintThinksOnTheRunnerAndAClickDropsIt) {
    rig.Setting.Level = plStrong;
    bool humanToLay = false;
    for (int hand = 0; hand < 20 && !humanToLay; ++hand) {
        rig.Bill.Bills.clear();
        rig.Game.New();
        for (int step = 0; step < 200 && rig.Bill.Bills.empty(); ++step) {
            rig.Run();
            if (rig.HumanToLay()) {
                humanToLay = true;
                break;
            }
            if (runner.Pending()) {
                runner.Finish();
            } else if (!rig.Auto.Step()) {
                break;
            }
        }
    }
    ASSERT_TRUE(humanToLay);
    rig.Auto.SetActive(false);
    const std::vector<TCardNo> legal = rig.Legal();

    rig.Game.Hint();
    ASSERT_TRUE(runner.Pending());
    EXPECT_TRUE(rig.Host.Hints.empty());
    EXPECT_FALSE(Says(HumanCompass));
    const TCardNo hinted = runner.Finish();
    ASSERT_EQ(rig.Host.Hints.size(), 1u);
    EXPECT_EQ(rig.Host.Hints[0], CardToStr(hinted));
    EXPECT_NE(std::find(legal.begin(), legal.end(), hinted), legal.end());
    EXPECT_TRUE(rig.HumanToLay());  // a hint lays nothing

    rig.Game.Hint();
    ASSERT_TRUE(runner.Pending());
    rig.Click(legal.back());
    EXPECT_EQ(runner.Cancelled, 1);
    // The game goes on: a computer after him may think, he no longer does.
    EXPECT_TRUE(!rig.Game.Thinking() || rig.Game.Turn() != HumanCompass);
    EXPECT_EQ(rig.Host.Hints.size(), 1u);
}

// The demo in the person's seat searches its game as a hatter, also when the
// same cards come again after a hand it played standard, as in a match.
TEST_F(StrongGameTest, TheDemoHatterSearchesItsGameForTheSameCardsAgain) {
    rig.Deal(test::HumanHatter[0], test::HumanHatter[1], test::HumanHatter[2]);
    PlayToTheBill();
    ASSERT_EQ(rig.Bill.Bills.size(), 1u);
    EXPECT_EQ(runner.Started, 0);

    rig.Setting.Level = plStrong;
    rig.Bill.Bills.clear();
    rig.Deal(test::HumanHatter[0], test::HumanHatter[1], test::HumanHatter[2]);
    rig.RunAuto();
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    EXPECT_TRUE(runner.Pending());
    PlayToTheBill();
    ASSERT_EQ(rig.Bill.Bills.size(), 1u);
    EXPECT_EQ(Trumps, 1);
    EXPECT_EQ(Bids, 1);
}

// The person who switches the demo off while it searches his trump card or
// his game and confirms a trump card himself drops the search.
TEST_F(StrongGameTest, ConfirmingTheTrumpDropsTheDemosSearch) {
    rig.Setting.Level = plStrong;
    for (const bool trumpFound : {false, true}) {
        SCOPED_TRACE(trumpFound ? "searching the game" : "searching the trump card");
        rig.Auto.SetActive(true);
        const int cancelled = runner.Cancelled;
        rig.Deal(test::HumanHatter[0], test::HumanHatter[1], test::HumanHatter[2]);
        rig.RunAuto();
        ASSERT_TRUE(runner.Pending());
        ASSERT_EQ(rig.Game.TrumpCard(), 0);
        if (trumpFound) {
            runner.Finish();
            rig.RunAuto();
            ASSERT_TRUE(runner.Pending());
            ASSERT_NE(rig.Game.TrumpCard(), 0);
        }
        rig.Auto.SetActive(false);
        if (!trumpFound) rig.Click(rig.Game.Player(HumanCompass).Hand.Get(1));
        rig.Press();
        EXPECT_EQ(runner.Cancelled, cancelled + 1);
        EXPECT_FALSE(rig.Game.Thinking());
        EXPECT_EQ(rig.Game.State(), gsTrumpSelected);
    }
}

TEST_F(StrongGameTest, TheStandardLevelNeverUsesTheRunner) {
    for (int hand = 0; hand < 4; ++hand) {
        rig.Bill.Bills.clear();
        rig.Game.New();
        PlayToTheBill();
        ASSERT_EQ(rig.Bill.Bills.size(), 1u);
    }
    EXPECT_EQ(runner.Started, 0);
    EXPECT_EQ(rig.Game.Player(2).Level, plStandard);
}

TEST_F(StrongGameTest, ANewHandWhileAComputerThinksDropsItsChoice) {
    rig.Setting.Level = plStrong;
    for (int hand = 0; hand < 20 && !runner.Pending(); ++hand) {
        rig.Bill.Bills.clear();
        rig.Game.New();
        rig.RunAuto();
    }
    ASSERT_TRUE(runner.Pending()) << "no computer came to think";
    rig.Game.New();
    EXPECT_EQ(runner.Cancelled, 1);
    // Only a strong hatter of the new hand may be thinking already.
    EXPECT_EQ(rig.Game.Thinking(), runner.Pending());
    if (runner.Pending()) {
        EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    }
    PlayToTheBill();
    EXPECT_EQ(rig.Bill.Bills.size(), 1u);
}

// A flek round, of a trump game or of a betl or durch, waits for a strong
// computer's answer, takes it once, and a new hand drops an answer still
// thinking.
TEST_F(StrongGameTest, AFlekRoundWaitsForItsAnswerAndANewHandDropsIt) {
    rig.Setting.Level = plStrong;
    const std::array<std::pair<TGameState, std::function<std::size_t()>>, 2> rounds{{
        {gsGoodQuestion, [&] { return rig.Game.FlekSteps().size(); }},
        {gsBadQuestion, [&] { return rig.Game.FlekBadSteps().size(); }},
    }};
    for (const auto& [state, steps] : rounds) {
        // Bad games are few: hands are dealt until one comes.
        const auto toAnswer = [&, state = state] {
            for (int step = 0; step < 20000; ++step) {
                if (step == 0 || !rig.Bill.Bills.empty() || rig.Game.State() == gsPlay) {
                    rig.Bill.Bills.clear();
                    rig.Game.New();
                }
                rig.RunAuto();
                if (!runner.Pending()) continue;
                if (rig.Game.State() == state) return true;
                runner.Finish();
            }
            return false;
        };
        ASSERT_TRUE(toAnswer()) << "state " << state;
        const int seat = rig.Game.Turn();
        const std::size_t before = steps();
        rig.RunAuto();  // the timers move nothing on meanwhile
        EXPECT_EQ(rig.Game.State(), state);
        EXPECT_EQ(rig.Game.Turn(), seat);
        EXPECT_EQ(steps(), before);
        runner.Finish();
        EXPECT_TRUE(steps() == before + 1 || (state == gsBadQuestion && steps() == 0))
            << "state " << state;

        ASSERT_TRUE(toAnswer()) << "state " << state;
        const int cancelled = runner.Cancelled;
        rig.Game.New();
        EXPECT_EQ(runner.Cancelled, cancelled + 1);
        EXPECT_EQ(steps(), 0u);
        PlayToTheBill();
        EXPECT_EQ(rig.Bill.Bills.size(), 1u);
    }
}

// The seats' level follows the settings from the next hand on; the
// simulator's matches set single seats.
TEST_F(StrongGameTest, LevelsComeFromTheSettingsOrTheSeatsOwn) {
    rig.Setting.Level = plStrong;
    rig.Game.SetSeatLevel(2, plStandard);
    rig.Game.New();
    EXPECT_EQ(rig.Game.Player(1).Level, plStrong);
    EXPECT_EQ(rig.Game.Player(2).Level, plStandard);
    EXPECT_EQ(rig.Game.Player(3).Level, plStrong);
    rig.Setting.Level = 7;  // unknown: standard
    rig.Game.SetSeatLevel(2, -1);
    rig.Game.New();
    for (int seat = 1; seat <= SeatCount; ++seat)
        EXPECT_EQ(rig.Game.Player(seat).Level, plStandard);
}

}  // namespace
}  // namespace zolvar
