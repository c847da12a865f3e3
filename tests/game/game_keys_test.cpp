// The keyboard at the table: the highlight over the cards a click would act
// on, and Enter doing what that click does, through a whole hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gamedeals.h"
#include "game/gamerig.h"

namespace zolvar {
namespace {

using test::Card;
using test::Cards;
using test::GreenGame;
using test::TDeal;
using test::Texts;
using test::TGameRig;

using test::HumanHatter;
using test::SeatThreeGame;
// Seat 3 plays a plain game in green; the human, first to answer, holds its
// seven.
class GameKeysTest : public testing::Test {
  protected:
    void Deal(const char* const (&deal)[3]) { rig.Deal(deal[0], deal[1], deal[2]); }
    void Deal(const TDeal& deal) { rig.Deal(deal.Seat1, deal.Seat2, deal.Seat3); }

    // A key as the table widget hands it on, then everything it set going.
    void Key(TTableKey key) {
        rig.Table.DXMachine.KeyDown(key);
        rig.Run();
    }

    // The arrows, until the highlight stands on the card.
    void Reach(TCardNo card) {
        const std::vector<TCardNo> choices = rig.Game.HumanChoices();
        const auto at = [&](TCardNo c) { return std::find(choices.begin(), choices.end(), c); };
        ASSERT_NE(at(card), choices.end()) << CardToStr(card) << " is no choice";
        for (int i = 0; i < 40 && Highlighted() != card; ++i) {
            Key(Highlighted() == 0 || at(Highlighted()) < at(card) ? kyRight : kyLeft);
        }
        ASSERT_EQ(Highlighted(), card);
    }

    TCardNo Highlighted() const { return rig.Table.Highlight.Card(); }
    std::string Choices() const { return Texts(rig.Game.HumanChoices()); }
    std::string Row() const {
        std::vector<TCardNo> cards;
        const THumanHandBox& box = rig.Table.HumanHandBox;
        for (int i = 1; i <= box.Count(); ++i) cards.push_back(box.Item(i).Card);
        return Texts(cards);
    }

    TGameRig rig;
};

TEST_F(GameKeysTest, TrumpCardAndTalonChosenByKeys) {
    Deal(HumanHatter);
    ASSERT_EQ(rig.Game.State(), gsSelectTrump);
    // Any of the twelve, the five face down too; nothing shows before a key.
    EXPECT_EQ(Choices(), "1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38");
    EXPECT_EQ(rig.Table.DXMachine.MarkedCard(), 0);
    Key(kyChoose);
    EXPECT_EQ(Highlighted(), Card("1A"));
    EXPECT_EQ(rig.Game.TrumpCard(), 0);

    Reach(Card("19"));
    Key(kyChoose);
    EXPECT_EQ(rig.Game.TrumpCard(), Card("19"));
    EXPECT_TRUE(rig.Host.ButtonReady());
    // Enter again does what a second click does: the choice is undone.
    Key(kyChoose);
    EXPECT_EQ(rig.Game.TrumpCard(), 0);
    Key(kyChoose);
    ASSERT_EQ(rig.Game.TrumpCard(), Card("19"));
    // With cards still to choose, Enter is theirs and not the button's.
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    rig.Press();

    // Tens and aces go to no talon of a trump game; the trump card laid
    // aside comes last. The highlight came back by itself.
    ASSERT_EQ(rig.Game.State(), gsTrumpSelected);
    std::string talonCards;
    for (const TCardNo card : Cards(Row())) {
        if (!IsTenOrAce(card)) talonCards += (talonCards.empty() ? "" : " ") + CardToStr(card);
    }
    EXPECT_EQ(Choices(), talonCards + " 19");
    EXPECT_NE(Highlighted(), 0);
    Reach(Card("37"));
    Key(kyChoose);
    Reach(Card("38"));
    Key(kyChoose);
    ASSERT_EQ(rig.Game.Talon().Count, 2);
    // Two are up: only they can come down, or the trump card come back.
    std::string up;
    for (const TCardNo card : Cards(Row())) {
        if (rig.Game.Talon().Contains(card)) up += CardToStr(card) + " ";
    }
    EXPECT_EQ(Choices(), up + "19");
    EXPECT_EQ(Highlighted(), Card("38"));
    Key(kyRight);
    Key(kyRight);
    EXPECT_EQ(Highlighted(), Card("19"));

    // The trump card back in the hand: a bad game, any two cards; the
    // highlight stays on the card.
    Key(kyChoose);
    ASSERT_EQ(rig.Game.State(), gsTalonForBad);
    EXPECT_EQ(Choices(), Row());
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 12);
    EXPECT_EQ(Highlighted(), Card("19"));
    Reach(Card("1A"));
    Key(kyChoose);
    Reach(Card("2X"));
    Key(kyChoose);
    EXPECT_EQ(rig.Game.Talon().Count, 2);
    rig.Questions.Bad.push_back(gmBetl);
    rig.Press();
    EXPECT_TRUE(rig.Happened("talon 1 1A 2X"));
    EXPECT_EQ(rig.Game.Mode().GetMode(), gmBetl);
}

TEST_F(GameKeysTest, InPlayTheHighlightVisitsTheLegalCardsOnly) {
    Deal(SeatThreeGame);
    ASSERT_TRUE(rig.HumanToLay());
    const std::vector<TCardNo> legal = rig.Legal();
    ASSERT_LT(legal.size(), 10u) << "the human must follow suit here";
    std::vector<TCardNo> inRow;
    for (const TCardNo card : Cards(Row())) {
        if (std::find(legal.begin(), legal.end(), card) != legal.end()) inRow.push_back(card);
    }
    EXPECT_EQ(rig.Game.HumanChoices(), inRow);

    // From the left end to the right and past it, and back.
    Key(kyRight);
    std::vector<TCardNo> visited{Highlighted()};
    for (std::size_t i = 0; i < legal.size(); ++i) {
        Key(kyRight);
        if (Highlighted() != visited.back()) visited.push_back(Highlighted());
    }
    EXPECT_EQ(visited, inRow);
    for (std::size_t i = 0; i < legal.size(); ++i) Key(kyLeft);
    EXPECT_EQ(Highlighted(), inRow.front());

    // Space or Enter lays it; the highlight goes while others are to lay.
    Key(kyRight);
    const TCardNo laid = Highlighted();
    rig.Table.DXMachine.KeyDown(kyChoose);
    EXPECT_EQ(rig.Game.Tricks().GetEntry(2, 1).Card, laid);
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 9);
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(rig.Table.DXMachine.MarkedCard(), 0);
    EXPECT_TRUE(rig.Game.HumanChoices().empty());
    // Keys now do nothing.
    rig.Table.DXMachine.KeyDown(kyChoose);
    rig.Table.DXMachine.KeyDown(kyLeft);
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 9);

    // The rest of the hand: the highlight is back, on a legal card, at each
    // of the human's turns; Enter lays it.
    rig.Run();
    int turns = 1;
    while (rig.HumanToLay() && turns < 20) {
        const std::vector<TCardNo> now = rig.Legal();
        EXPECT_NE(std::find(now.begin(), now.end(), Highlighted()), now.end())
            << "turn " << turns << ": " << CardToStr(Highlighted());
        EXPECT_EQ(rig.Table.DXMachine.MarkedCard(), Highlighted());
        Key(kyChoose);
        ++turns;
    }
    EXPECT_EQ(turns, 10);
    EXPECT_EQ(rig.Bill.Bills.size(), 1u);
    EXPECT_TRUE(rig.Happened("end normal"));
}

TEST_F(GameKeysTest, EnterPressesTheTableButtonWhenItIsAllThereIsToPress) {
    // "Špatná": the human takes the talon, with the button alone to press.
    rig.Questions.Suit.push_back(false);
    Deal(GreenGame);
    ASSERT_EQ(rig.Game.State(), gsWaitTalon);
    ASSERT_TRUE(rig.Host.ButtonReady());
    EXPECT_EQ(Choices(), "");
    Key(kyChoose);
    ASSERT_EQ(rig.Game.State(), gsTalonForBad);
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 12);
    EXPECT_EQ(Choices(), Row());
    // The person uses the keys: the highlight shows at once.
    EXPECT_EQ(Highlighted(), rig.Game.HumanChoices().front());
}

TEST_F(GameKeysTest, NoKeyActsForAComputerOrBeforeTheDeal) {
    // Before any hand: nothing to choose, no button.
    Key(kyChoose);
    Key(kyRight);
    EXPECT_EQ(rig.Game.State(), gsUnknown);
    EXPECT_EQ(Highlighted(), 0);

    // A computer hatter chooses its trump card; the human's keys wait.
    rig.Deal(GreenGame.Seat1, GreenGame.Seat2, GreenGame.Seat3, gsSelectTrump);
    ASSERT_NE(rig.Game.Hatter(), HumanCompass);
    EXPECT_EQ(Choices(), "");
    rig.Table.DXMachine.KeyDown(kyChoose);
    rig.Table.DXMachine.KeyDown(kyLeft);
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    EXPECT_EQ(rig.Table.HumanHandBox.Count(), 10);
    EXPECT_FALSE(rig.Host.ButtonVisible);
    EXPECT_EQ(rig.Table.DXMachine.MarkedCard(), 0);
}

}  // namespace
}  // namespace zolvar
