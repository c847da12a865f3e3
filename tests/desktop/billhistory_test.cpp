/*
 * Tests the bill window and the hand history window together, because the bill opens the history
 * from its tricks button. The fixture holds the objects they work with: the history window shows
 * the text of the hand history, and the bill is entered as the active dialog while it is shown.
 * ShowBill returns only after its window is closed, so a TOnModal handler is set first to look at
 * the window and press a button. The result says whether the next hand follows.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/billform.h"
#include "desktop/historyform.h"
#include "desktopsupport.h"
#include "money/bill.h"
#include "settings/numbers.h"
#include "support/cardtext.h"

namespace zolvar {
namespace {

using test::Str;
using test::TOnModal;

// "Zaplatím" of the human declarer in hearts: one item line, the red
// doubling, the rule and the human's loss.
TBillResult PaidGameInHearts() {
    TBillInput in;
    in.Mode.SetMode(gmGame);
    in.Mode.Pay = true;
    in.Trump = 1;
    in.Declarer = 1;
    in.Skipped = true;
    return ComputeBill(in);
}

class BillHistoryTest : public testing::Test {
  protected:
    BillHistoryTest()
        : names{"", "Vojta", "Pepa", "Karel"},
          history(names),
          historyForm(main, history, paths),
          billForm(main, active, historyForm, ',') {
        main.setGeometry(100, 50, 800, 562);
    }

    // Members are built in the order of declaration, whatever the order of the initialiser list.
    // The forms are handed the objects above them, and billForm also takes historyForm, so this
    // order has to stay.
    QWidget main;
    // Players are numbered from 1, so entry 0 is left empty: player 2 is Pepa and player 3 is
    // Karel.
    TPlayerNames names;
    THandHistory history;
    TActiveDialog active;
    TProgramPaths paths;  // the records' folder is not used
    THistoryForm historyForm;
    TBillForm billForm;  // of a game whose separator is the comma
};

TEST_F(BillHistoryTest, BillShowsItsLinesWithTheProgramSeparator) {
    billForm.Fill(PaidGameInHearts());
    EXPECT_EQ(Str(billForm.Memo()->toPlainText()),
              "Nefleknutá (zaplacená) hra\n"
              "Červené jsou dražší.\n"
              "-------------------------------------\n"
              "Přišel jsi o 0,80");
    EXPECT_TRUE(billForm.Memo()->isReadOnly());
    EXPECT_EQ(billForm.Memo()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(Str(billForm.windowTitle()), "Účet");
    EXPECT_EQ(Str(billForm.ButtonOK()->text()), "OK");
    EXPECT_EQ(Str(billForm.ButtonCancel()->text()), "Zrušit");
    EXPECT_EQ(Str(billForm.ButtonTricks()->text()), "Průběh");
}

// Escape counts as the cancel button, but closing the window counts as OK. A plain Qt dialog would
// treat both as a rejection.
TEST_F(BillHistoryTest, BillAnswersNextHandOrStop) {
    enum TWay { wOK, wCancel, wEscape, wClosed };
    struct TCase {
        TWay Way;
        bool Next;
    };
    for (const TCase c :
         {TCase{wOK, true}, TCase{wCancel, false}, TCase{wEscape, false}, TCase{wClosed, true}}) {
        int shownAs = -1;
        std::string text;
        TOnModal<TBillForm> answer([&](TBillForm& bill) {
            // Read inside the handler, because the active dialog is adNone again once ShowBill
            // returns.
            shownAs = active.Current();
            text = Str(bill.Memo()->toPlainText());
            switch (c.Way) {
                case wOK:
                    bill.ButtonOK()->click();
                    break;
                case wCancel:
                    bill.ButtonCancel()->click();
                    break;
                case wEscape: {
                    // The key is sent straight to the window, so the result does not depend on
                    // which child has the focus.
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(&bill, &escape);
                    break;
                }
                case wClosed:
                    bill.close();
                    break;
            }
        });
        EXPECT_EQ(billForm.ShowBill(PaidGameInHearts()), c.Next) << c.Way;
        EXPECT_EQ(shownAs, adBill);
        EXPECT_EQ(active.Current(), adNone);
        // One window serves all four cases, and the first line shows that the text was filled in
        // each time.
        EXPECT_EQ(text.substr(0, text.find('\n')), "Nefleknutá (zaplacená) hra");
    }
}

TEST_F(BillHistoryTest, TricksButtonShowsTheHandHistory) {
    history.AddTrump(2, test::Card("3X"));
    history.AddTrick(1, [] {
        TTrick trick;
        // Cards are added in the order of play: Karel leads, Vojta follows, Pepa is last. The
        // history names the leader and the winner, hence "Karel -> Vojta" below.
        trick.Add(test::Card("17"), 3);
        trick.Add(test::Card("1A"), 1);
        trick.Add(test::Card("18"), 2);
        trick.Winner = 1;
        return trick;
    }());
    std::string shown;
    TOnModal<TBillForm> answer([&](TBillForm& bill) {
        // The history window opens on top of the bill, so its handler is nested in the bill's. It
        // must be in place before the click, which returns only after the history is closed.
        TOnModal<THistoryForm> look([&](THistoryForm& window) {
            shown = Str(window.Memo()->toPlainText());
            window.BitBtn1()->click();
        });
        bill.ButtonTricks()->click();
        EXPECT_EQ(look.Runs, 1);
        // Leaving the history must not close the bill under it.
        EXPECT_TRUE(bill.isVisible());
        bill.ButtonOK()->click();
    });
    EXPECT_TRUE(billForm.ShowBill(PaidGameInHearts()));
    EXPECT_EQ(shown,
              "Pepa zvolil trumf 3X\n"
              "\n"
              "Zdvih 1: 17, 1A, 18 (Karel -> Vojta)\n");
}

TEST_F(BillHistoryTest, HistoryWindowLayout) {
    EXPECT_EQ(Str(historyForm.windowTitle()), "Průběh hry");
    EXPECT_EQ(historyForm.size(), QSize(409, 424));
    EXPECT_EQ(historyForm.Memo()->geometry(), QRect(8, 8, 393, 369));
    EXPECT_EQ(historyForm.Memo()->font().pixelSize(), 12);
    EXPECT_EQ(historyForm.Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Unlike the bill, the history can be edited; the next test relies on it.
    EXPECT_FALSE(historyForm.Memo()->isReadOnly());
    EXPECT_EQ(Str(historyForm.Button1()->text()), "Uložit");
    EXPECT_EQ(historyForm.Button1()->pos(), QPoint(8, 392));
    EXPECT_EQ(Str(historyForm.BitBtn1()->text()), "OK");
    EXPECT_EQ(historyForm.BitBtn1()->pos(), QPoint(326, 392));
    EXPECT_FALSE(historyForm.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(historyForm.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(historyForm.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(BillHistoryTest, EditsOfTheHistoryStayUntilTheHandGoesOn) {
    history.AddLaidDown(3);
    historyForm.Refresh();
    // The entry brings its own empty line in front, even when it is the first one.
    EXPECT_EQ(Str(historyForm.Memo()->toPlainText()), "\nKarel vyložil karty\n");

    // The history does not change between this edit and the next Refresh, so the typed text must
    // survive. Clear does change it, and the Refresh after that drops the note.
    historyForm.Memo()->setPlainText(QStringLiteral("poznámka"));
    historyForm.Refresh();
    EXPECT_EQ(Str(historyForm.Memo()->toPlainText()), "poznámka");

    history.Clear();
    historyForm.Refresh();
    EXPECT_EQ(Str(historyForm.Memo()->toPlainText()), "");
}

}  // namespace
}  // namespace zolvar
