// "Najít tah" (F7) and "Vyložit karty" (F4) pressed on the real window with
// the real controller: what the person sees after the key.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "cards/card.h"
#include "desktop/billform.h"
#include "desktop/flekforms.h"
#include "desktop/mainform.h"
#include "desktop/questiondialog.h"
#include "desktop/questionforms.h"
#include "desktopsupport.h"
#include "gamewindow.h"

namespace zolvar {
namespace {

class GameMenuTest : public test::GameWindowTest {
  protected:
    GameMenuTest() {
        // A question gets its first button, the focused one, except that the
        // first doubling offered is taken, so that a game is played rather
        // than settled; message boxes are kept and closed, a bill ends the
        // run.
        answers_.setInterval(0);
        QObject::connect(&answers_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            if (auto* question = qobject_cast<TQuestionDialog*>(modal)) {
                QPushButton* flek = question->Button(2);
                if (qobject_cast<TFlekQuestion*>(modal) != nullptr && !fleked_ &&
                    flek->isVisible() && flek->isEnabled()) {
                    fleked_ = true;
                    flek->click();
                } else if (qobject_cast<TGoodQuestionForm*>(modal) != nullptr) {
                    question->Button(GoodAnswer)->click();
                } else {
                    question->Button(1)->click();
                }
            } else if (auto* bill = qobject_cast<TBillForm*>(modal)) {
                ++Bills;
                Bill = bill->Memo()->toPlainText().toStdString();
                bill->ButtonCancel()->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Boxes.push_back(
                    {box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
                box->accept();
            }
        });
        answers_.start();
    }

    void StartActive(std::uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(Start(seed));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The human is on turn with his cards clickable and the table at rest.
    bool HumansTurn() {
        return QTest::qWaitFor(
                   [&] {
                       return Bills > 0 ||
                              (Game().State() == gsPlay && Game().HumanClickEnabled() && AtRest());
                   },
                   test::GameWaitMs) &&
               Bills == 0;
    }

    // The key pressed on the main window, active again after the questions,
    // as the system delivers it.
    void Press(Qt::Key key) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
        QTest::keyClick(form->windowHandle(), key);
        QCoreApplication::processEvents();
    }

    std::vector<test::TMessageLog::TShown> Boxes;
    int Bills = 0;
    std::string Bill;
    int GoodAnswer = 1;  // the button of the human's announcement

  private:
    QTimer answers_;
    bool fleked_ = false;
};

TEST_F(GameMenuTest, F7OnTheHumansTurnNamesTheCardAndF4AsADefenderIsRefused) {
    ASSERT_NO_FATAL_FAILURE(StartActive(test::SeedForHatter(2)));
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_F2));
    ASSERT_TRUE(HumansTurn()) << Game().StateName();
    ASSERT_NE(Game().DeclarerSeat(), HumanCompass);
    ASSERT_TRUE(Boxes.empty());

    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_F7));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, "Nejlepší tah");
    EXPECT_EQ(Boxes[0].Text, CardToStr(Game().FindBestMove()));
    EXPECT_EQ(Boxes[0].Icon, QMessageBox::Information);

    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_F4));
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1].Caption, "Vyložit karty");
    EXPECT_EQ(Boxes[1].Text, "Teď nemůžete vyložit karty");
    EXPECT_EQ(Boxes[1].Icon, QMessageBox::Critical);
    EXPECT_EQ(Game().State(), gsPlay);
}

// The human holds the hat with every heart and three aces: whatever the
// others hold, his cards take every trick.
TEST_F(GameMenuTest, F4WithCardsThatDecideTheRestLaysThemDown) {
    std::ofstream(folder.Path() / "sure.sav", std::ios::binary)
        << "1 2 3 4 5 6 7 8 16 24 32 15\r\n"
           "9 12 14 17 20 22 25 28 30 19\r\n"
           "10 11 13 18 21 23 26 27 29 31\r\n";
    ASSERT_NO_FATAL_FAILURE(StartActive(test::SeedForHatter(1)));
    Game().LoadRecord(folder.Path() / "sure.sav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game().State() == gsSelectTrump && AtRest(); },
                                test::GameWaitMs));
    ASSERT_EQ(Game().Hatter(), HumanCompass);
    // The heart eight, one of the first seven cards, as trump card; the king
    // of Kule and the heart nine to the talon; a hundred announced, so that
    // the game is played even if nobody doubles it.
    GoodAnswer = 3;
    Game().HumanCardClick(2);
    Game().HumanButtonClick();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Game().State() == gsTrumpSelected && Game().HumanClickEnabled() && AtRest(); },
        test::GameWaitMs))
        << Game().StateName();
    Game().HumanCardClick(15);
    Game().HumanCardClick(3);
    Game().HumanButtonClick();
    ASSERT_TRUE(HumansTurn()) << Game().StateName() << Bill << form->History().Text("\n");
    ASSERT_EQ(Game().DeclarerSeat(), HumanCompass);

    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_F4));
    EXPECT_TRUE(Boxes.empty()) << Boxes.front().Text;
    // The hand ends laid down. The claim's bubble may take it on to its bill
    // within the key's own events already, so the bill is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills > 0; }, test::GameWaitMs)) << Game().StateName();
    EXPECT_NE(form->History().Text("\n").find("Vojta vyložil karty"), std::string::npos)
        << form->History().Text("\n");
}

}  // namespace
}  // namespace zolvar
