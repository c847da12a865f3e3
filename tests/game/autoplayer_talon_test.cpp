// Whole hands from a game record, seat 1 played by the autoplayer and the
// card choice without chance: decisions that rest on the talon a seat laid.

#include <gtest/gtest.h>

#include <string>

#include "game/gamerig.h"

namespace zolvar {
namespace {

using test::TDeal;
using test::TGameRig;

void PlayAuto(TGameRig& rig, const TDeal& deal) {
    rig.Auto.SetActive(true);
    rig.Deal(deal.Seat1, deal.Seat2, deal.Seat3);
    rig.RunAuto();
}

// Seat 2, the hatter, laid 3J and 29; seat 3 took them for a betl and laid
// the 3J again. Leading trick 3, seat 2 knows the 3J out above its 38.
TEST(AutoPlayerTalonTest, TheHattersTalonTakenForABetlIsOutAgain) {
    TGameRig rig;
    PlayAuto(rig, {"2K 4Q 18 28 3Q 2Q 2A 27 2J 2X", "3J 3K 1A 29 19 1Q 39 38 3A 1J 1X 3X",
                   "4J 4K 17 4X 49 48 4A 47 37 1K"});
    ASSERT_TRUE(rig.Happened("talon 2 3J 29"));
    ASSERT_TRUE(rig.Happened("talon 3 1K 3J"));
    ASSERT_GE(rig.Events.Tricks.size(), 3u);
    const TTrickEntry lead = rig.Events.Tricks[2].GetEntry(1);
    EXPECT_EQ(lead.Compass, 2);
    EXPECT_EQ(CardToStr(lead.Card), "38");
}

// Seat 1's talon rank sum is that of the talon it laid last, and its answer
// to a betl reads it.
TEST(AutoPlayerTalonTest, SeatOneRemembersTheTalonItLaidLast) {
    struct TCase {
        const char* Name;
        TDeal Deal;
        const char* Event;      // shows the way the hand went
        const char* LastTalon;  // seat 1's last talon
        int RankSum;
    };
    const TCase cases[] = {
        {"as hatter, then a flek on the betl played with that talon",
         {"2X 1J 1Q 2K 4K 3K 19 3A 1K 28 29 2A", "18 1X 37 1A 47 4X 48 17 2J 27",
          "49 4J 4A 3J 38 3Q 4Q 3X 39 2Q"},
         "flekbad 1 flek",
         "talon 1 4K 3K",
         7 + 7},
        {"as hatter, then again for the durch it took the betl over for",
         {"2J 2X 3Q 29 49 2A 3K 19 4X 2K 2Q 3A", "37 3J 4K 38 47 39 4Q 4A 48 4J",
          "27 18 1K 1Q 1J 1X 17 3X 1A 28"},
         "flekbad 1 durch",
         "talon 1 4X 17",
         4 + 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameRig rig;
        PlayAuto(rig, c.Deal);
        EXPECT_TRUE(rig.Happened(c.Event));
        std::string last;
        for (const std::string& line : rig.Events.Events) {
            if (line.rfind("talon 1 ", 0) == 0) last = line;
        }
        EXPECT_EQ(last, c.LastTalon);
        EXPECT_EQ(rig.Game.Player(HumanCompass).TalonRankSum, c.RankSum);
    }
}

}  // namespace
}  // namespace zolvar
