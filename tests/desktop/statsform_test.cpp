/*
 * Opens the statistics window through its show commands and compares its grids, caption, note and
 * seat labels with fixed texts. A show command returns only after the window has closed, so the
 * tests set a TOnModal hook beforehand, which reads the open window and presses its OK button. The
 * figures live in the game context and the window fills its grids from them, so the tests write to
 * the context and read back what is displayed. The last test goes through the main form's menu
 * instead and checks which view a command opens and whether it counts as the active dialog.
 */
#include "desktop/statsform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>

#include "desktop/mainform.h"
#include "desktopsupport.h"
#include "game/gamecontext.h"
#include "settings/numbers.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

using test::Str;
using test::TOnModal;

// The rows of a grid, cells joined by "|".
std::vector<std::string> Rows(const QTableWidget& grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::string line;
        for (int column = 0; column < grid.columnCount(); ++column) {
            // The separator goes before each cell but the first, so an empty first cell still
            // shows: the heading row reads "|Hra|Sedma|100" and so on, with nothing before the
            // first bar.
            if (column > 0) line += '|';
            // Every cell needs an item, the blank corner too: QTableWidget::item returns null for
            // a cell that was never set, and the result is dereferenced here.
            line += Str(grid.item(row, column)->text());
        }
        rows.push_back(line);
    }
    return rows;
}

// The figure rows 1..3 only.
std::vector<std::string> FigureRows(const QTableWidget& grid) {
    std::vector<std::string> rows = Rows(grid);
    // Drops the heading row, so index 0 becomes the row of wins. The grid must have at least one
    // row, since erasing begin() of an empty vector is undefined.
    rows.erase(rows.begin());
    return rows;
}

using TShow = void (TStatsForm::*)();

// What the window showed while it was open.
struct TSeen {
    int View = 0;
    std::string Caption;
    std::string Note;
    // Indexed by seat 1..3. Slot 0 stays empty, which is why the expected label lists start with
    // an empty string.
    std::array<std::string, 4> Labels;
    std::array<std::vector<std::string>, 4> Grids;  // figure rows by seat
};

// Copies the texts out of the widgets by value, so that one showing can still be compared after
// the window has closed or been filled for another view.
TSeen Look(const TStatsForm& form) {
    TSeen seen;
    seen.View = form.View();
    seen.Caption = Str(form.windowTitle());
    seen.Note = Str(form.Note()->text());
    for (int seat = 1; seat <= 3; ++seat) {
        seen.Labels[static_cast<std::size_t>(seat)] = Str(form.Label(seat)->text());
        seen.Grids[static_cast<std::size_t>(seat)] = FigureRows(*form.Grid(seat));
    }
    return seen;
}

// Shows the window in one view, looks at it and closes it with OK.
TSeen ShowAndLook(TStatsForm& form, TShow show) {
    TSeen seen;
    // The hook has to exist before the show command is called, because that call does not come
    // back until the window closes. Without the click on OK the test would hang.
    TOnModal<TStatsForm> look([&](TStatsForm& window) {
        seen = Look(window);
        window.BtnOK()->click();
    });
    (form.*show)();
    // Had the hook not run, `seen` would hold its defaults and the caller's comparisons would fail
    // with misleading texts; this names the real cause.
    EXPECT_EQ(look.Runs, 1);
    return seen;
}

// Holds a form built on a context with known figures. The members are destroyed in reverse order,
// so the form goes before the context and the main widget it was built with.
class StatsFormTest : public testing::Test {
  protected:
    StatsFormTest() {
        main.setGeometry(100, 50, 800, 562);
        // Make comes first because the figures below are written into the context it creates. At
        // this point `filled` is still empty, so the first context starts with empty statistics.
        Make(',');
        TPlayerStats& human = context->Stats[1];
        // Each pair is wins, then losses: {3, 1} becomes 3 in the row "Výhry" and 1 in the row
        // "Prohry" of the column "Hra".
        human.Attack[gmGame] = {3, 1};
        human.Attack[gmBetl] = {0, 2};
        human.Defence[gm7] = {1, 0};
        human.Defence[gmDurch] = {0, 1};
        human.Finance[gmGame] = {2.40, 3.10};
        human.Finance[gm100] = {1.25, 0};
        context->Stats[2].Defence[gmGame] = {0, 4};
        context->Stats[3].Attack[gm107] = {1, 1};
        context->Stats[3].Finance[gmDurch] = {0, 12.80};
        // The snapshot is taken once all figures are in. Later calls of Make restore it, and tests
        // compare against it to see what has changed.
        filled = context->Stats;
    }

    // A game whose texts use the separator, with the statistics filled.
    void Make(char separator) {
        // The old form goes before the context it refers to is replaced; otherwise it would be
        // left with a reference to a destroyed object.
        form.reset();
        context = std::make_unique<TGameContext>(folder.Paths(), separator);
        context->Stats = filled;
        form = std::make_unique<TStatsForm>(main, *context);
    }

    test::TProgramFolder folder;  // default names
    QWidget main;
    TGameStats filled{};
    std::unique_ptr<TGameContext> context;
    std::unique_ptr<TStatsForm> form;
};

// Runs each view with its own context and compares one seat's three figure rows, the total column
// included.
TEST_F(StatsFormTest, EachViewShowsItsFiguresAndTotals) {
    struct TCase {
        TShow Show;
        char Separator;
        int Seat;
        std::vector<std::string> Rows;
    };
    // In the attack and defence views the last row adds wins and losses: seat 1 attacked with {3,
    // 1} and {0, 2}, giving 3 wins, 3 losses and 6 in all. In the money view it subtracts: 2.40 -
    // 3.10 = -0.70, and with the 1.25 from the column "100" the row ends in 0.55.
    const TCase cases[] = {
        {&TStatsForm::ShowAttack,
         ',',
         1,
         {"Výhry|3|0|0|0|0|0|3", "Prohry|1|0|0|0|2|0|3", "Celkem|4|0|0|0|2|0|6"}},
        {&TStatsForm::ShowAttack,
         '.',
         3,
         {"Výhry|0|0|0|1|0|0|1", "Prohry|0|0|0|1|0|0|1", "Celkem|0|0|0|2|0|0|2"}},
        {&TStatsForm::ShowDefence,
         ',',
         1,
         {"Výhry|0|1|0|0|0|0|1", "Prohry|0|0|0|0|0|1|1", "Celkem|0|1|0|0|0|1|2"}},
        {&TStatsForm::ShowDefence,
         ',',
         2,
         {"Výhry|0|0|0|0|0|0|0", "Prohry|4|0|0|0|0|0|4", "Celkem|4|0|0|0|0|0|4"}},
        // The last row of the money view is the net money, a loss with a
        // hyphen-minus.
        {&TStatsForm::ShowMoney,
         ',',
         1,
         {"Výhry|2,40|0,00|1,25|0,00|0,00|0,00|3,65", "Prohry|3,10|0,00|0,00|0,00|0,00|0,00|3,10",
          "Celkem|-0,70|0,00|1,25|0,00|0,00|0,00|0,55"}},
        {&TStatsForm::ShowMoney,
         '.',
         1,
         {"Výhry|2.40|0.00|1.25|0.00|0.00|0.00|3.65", "Prohry|3.10|0.00|0.00|0.00|0.00|0.00|3.10",
          "Celkem|-0.70|0.00|1.25|0.00|0.00|0.00|0.55"}},
        {&TStatsForm::ShowMoney,
         ',',
         3,
         {"Výhry|0,00|0,00|0,00|0,00|0,00|0,00|0,00", "Prohry|0,00|0,00|0,00|0,00|0,00|12,80|12,80",
          "Celkem|0,00|0,00|0,00|0,00|0,00|-12,80|-12,80"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.Seat << " separator " << c.Separator);
        // The separator is handed over when the context is constructed, so a case with another
        // separator needs a new context and a new form.
        Make(c.Separator);
        const TSeen seen = ShowAndLook(*form, c.Show);
        EXPECT_EQ(seen.Grids[static_cast<std::size_t>(c.Seat)], c.Rows) << seen.Caption;
    }
    // Showing figures must not change them. This looks at the context of the last case, as each
    // Make replaces the one before.
    EXPECT_EQ(context->Stats, filled);
}

TEST_F(StatsFormTest, CaptionNoteAndViewFollowTheCommand) {
    struct TCase {
        TShow Show;
        int View;
        const char* Caption;
        const char* Note;
    };
    // One form serves all four cases. Attack comes again after money, which proves that the
    // caption and note are set at each showing and not just the first time.
    const TCase cases[] = {
        {&TStatsForm::ShowAttack, svAttack, "Statistika - útok", "Výsledky her volených hráčem"},
        {&TStatsForm::ShowDefence, svDefence, "Statistika - obrana",
         "Výsledky her flekovaných hráčem"},
        {&TStatsForm::ShowMoney, svMoney, "Statistika - pohyb peněz", "Pohyb peněz mezi hráči"},
        {&TStatsForm::ShowAttack, svAttack, "Statistika - útok", "Výsledky her volených hráčem"},
    };
    for (const TCase& c : cases) {
        const TSeen seen = ShowAndLook(*form, c.Show);
        EXPECT_EQ(seen.View, c.View);
        EXPECT_EQ(seen.Caption, c.Caption);
        EXPECT_EQ(seen.Note, c.Note);
        EXPECT_EQ(form->View(), c.View);  // remembered after closing
    }
}

TEST_F(StatsFormTest, GridsLayoutAndHeaders) {
    // A plain show() does not block, so no hook is needed here. The events are processed so that
    // the layout has placed the widgets before their geometry is read.
    form->show();
    QCoreApplication::processEvents();
    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        const QTableWidget& grid = *form->Grid(seat);
        // These two stop the test at a wrong size, because the code below indexes rows and
        // dereferences items that would not exist in a smaller grid.
        ASSERT_EQ(grid.columnCount(), 8);
        ASSERT_EQ(grid.rowCount(), 4);
        const std::vector<std::string> rows = Rows(grid);
        EXPECT_EQ(rows[0], "|Hra|Sedma|100|107|Betl|Durch|Celkem");
        for (int row = 1; row < 4; ++row) {
            // The row number picks the expected heading from the list; its empty first entry only
            // shifts the others to indexes 1..3.
            EXPECT_EQ(Str(grid.item(row, 0)->text()),
                      std::vector<std::string>({"", "Výhry", "Prohry", "Celkem"})[row]);
        }
        // Eight columns of 75 make 600 and four rows of 18 make 72, exactly the viewport size
        // expected below. Changing a column or row size means changing that size too.
        for (int column = 0; column < 8; ++column) EXPECT_EQ(grid.columnWidth(column), 75);
        for (int row = 0; row < 4; ++row) EXPECT_EQ(grid.rowHeight(row), 18);
        // Every cell in view, nothing to scroll, nothing to edit.
        EXPECT_EQ(grid.viewport()->size(), QSize(600, 72));
        // Cell (3, 7) is the bottom right one; when it lies inside the viewport, the cells before
        // it do as well.
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualItemRect(grid.item(3, 7))));
        EXPECT_FALSE(grid.showGrid());
        EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_TRUE(grid.horizontalHeader()->isHidden());
        EXPECT_TRUE(grid.verticalHeader()->isHidden());
        EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
        // The seat's name stands above its grid.
        const QLabel& label = *form->Label(seat);
        EXPECT_LE(label.geometry().bottom(), grid.geometry().top());
        EXPECT_LT(label.geometry().top(), grid.geometry().top());
        // Seat 1 has no grid above it. For the others the label must start below the previous
        // seat's grid, so the three blocks do not overlap.
        if (seat > 1) {
            EXPECT_GT(label.geometry().top(), form->Grid(seat - 1)->geometry().bottom());
        }
    }
    EXPECT_EQ(Str(form->BtnNull()->text()), "Vynulovat");
    EXPECT_EQ(Str(form->BtnOK()->text()), "OK");
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(StatsFormTest, ShownCentredOnTheMainWindow) {
    main.show();
    QPoint offset;
    TOnModal<TStatsForm> look([&](TStatsForm& window) {
        // Measured while the window is open and with the frames included, since that is what the
        // user sees as the middle.
        offset = window.frameGeometry().center() - main.frameGeometry().center();
        window.BtnOK()->click();
    });
    form->ShowMoney();
    // Within the rounding of the two centres and the frame added on showing.
    EXPECT_LE(std::abs(offset.x()), 2);
    EXPECT_LE(std::abs(offset.y()), 2);
}

// Goes through both answers with the money view open. No must keep the figures, Yes must clear
// them for all seats and all three views.
TEST_F(StatsFormTest, ResetAsksAndClearsEveryFigureOnlyOnYes) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        context->Stats = filled;
        Make(',');
        std::string caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        std::vector<std::string> afterAnswer;
        TOnModal<TStatsForm> look([&](TStatsForm& window) {
            // A hook inside a hook: the outer one runs while the statistics window is open, and
            // the click on its reset button opens the question, which this inner one answers. It
            // must be in place before that click.
            TOnModal<QMessageBox> answer([&](QMessageBox& box) {
                caption = Str(box.windowTitle());
                text = Str(box.text());
                icon = box.icon();
                EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
                box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            // Changed behind the window: the tables are filled again after
            // either answer.
            context->Stats[1].Finance[gmGame].Wins = 3.00;
            window.BtnNull()->click();
            // The click returns after the question has been answered, so the count and the
            // refilled grid can be read straight away.
            EXPECT_EQ(answer.Runs, 1);
            afterAnswer = FigureRows(*window.Grid(1));
            window.BtnOK()->click();
        });
        form->ShowMoney();
        EXPECT_EQ(caption, "Vynulovat?");
        EXPECT_EQ(text, "Opravdu chcete vynulovat statistiku?");
        EXPECT_EQ(icon, QMessageBox::Question);

        if (!yes) {
            TGameStats expected = filled;
            // Only the change made behind the window is expected. It shows in the grid as well:
            // 3.00 - 3.10 = -0.10 for the game, 3.00 + 1.25 = 4.25 won and 4.25 - 3.10 = 1.15 net.
            expected[1].Finance[gmGame].Wins = 3.00;
            EXPECT_EQ(context->Stats, expected);
            EXPECT_EQ(afterAnswer,
                      (std::vector<std::string>{"Výhry|3,00|0,00|1,25|0,00|0,00|0,00|4,25",
                                                "Prohry|3,10|0,00|0,00|0,00|0,00|0,00|3,10",
                                                "Celkem|-0,10|0,00|1,25|0,00|0,00|0,00|1,15"}));
            continue;
        }
        EXPECT_EQ(context->Stats, TGameStats{});
        // Counts are written as plain zeros and money with two decimals, so a cleared table looks
        // different in the money view.
        const std::vector<std::string> zeros = {"Výhry|0|0|0|0|0|0|0", "Prohry|0|0|0|0|0|0|0",
                                                "Celkem|0|0|0|0|0|0|0"};
        const std::vector<std::string> moneyZeros = {"Výhry|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
                                                     "Prohry|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
                                                     "Celkem|0,00|0,00|0,00|0,00|0,00|0,00|0,00"};
        EXPECT_EQ(afterAnswer, moneyZeros);
        // The reset was made from the money view, yet the attack and defence counts must be gone
        // too, so every view is opened again.
        for (const TShow show :
             {&TStatsForm::ShowAttack, &TStatsForm::ShowDefence, &TStatsForm::ShowMoney}) {
            const TSeen seen = ShowAndLook(*form, show);
            for (int seat = 1; seat <= 3; ++seat) {
                EXPECT_EQ(seen.Grids[static_cast<std::size_t>(seat)],
                          seen.View == svMoney ? moneyZeros : zeros)
                    << seen.Caption << ", seat " << seat;
            }
        }
    }
    // Memory only: the files get the figures at exit.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "stats"));
}

TEST_F(StatsFormTest, LabelsTakeTheNamesOfTheNextShowing) {
    const TSeen before = ShowAndLook(*form, &TStatsForm::ShowAttack);
    EXPECT_EQ(before.Labels, (std::array<std::string, 4>{"", "Vojta", "Pepa", "Karel"}));
    // Changed after the form was built and shown once. Seat 2 must carry the new name at the next
    // showing without a new form.
    context->Setting.Names[2] = "Čeněk";
    const TSeen after = ShowAndLook(*form, &TStatsForm::ShowDefence);
    EXPECT_EQ(after.Labels, (std::array<std::string, 4>{"", "Vojta", "Čeněk", "Karel"}));
}

TEST(StatsMenu, EachCommandOpensItsViewAndOnlyAttackNamesTheWindow) {
    test::TProgramFolder folder;
    TDesktopParts parts;
    parts.Paths = folder.Paths();
    parts.Activity = std::make_unique<test::TFakeActivity>(false);
    parts.Sound = std::make_unique<test::TFakeSoundOutput>();
    TMainForm mainForm(std::move(parts));
    const TMainMenu& menu = mainForm.Menu();
    // The dialog list knows the window under adStats from the start, although only the attack
    // command makes it the active dialog.
    EXPECT_EQ(mainForm.ActiveDialogs().Window(adStats), &mainForm.StatsForm());

    struct TCase {
        QAction* Item;
        int View;
        int Active;
    };
    for (const TCase c : {TCase{menu.MniStatsAttack, svAttack, adStats},
                          TCase{menu.MniStatsDefence, svDefence, adNone},
                          TCase{menu.MniStatsMoney, svMoney, adNone}}) {
        SCOPED_TRACE(Str(c.Item->text()));
        ASSERT_TRUE(c.Item->isEnabled());
        int view = 0;
        int active = -1;
        bool refocused = false;
        TOnModal<TStatsForm> look([&](TStatsForm& window) {
            view = window.View();
            // Both values are read while the window is open, because the active dialog is back to
            // adNone once it closes, as checked at the end.
            active = mainForm.ActiveDialog();
            refocused = mainForm.ActiveDialogs().Refocus();
            window.BtnOK()->click();
        });
        c.Item->trigger();
        EXPECT_EQ(look.Runs, 1);
        EXPECT_EQ(view, c.View);
        EXPECT_EQ(active, c.Active);
        // Refocus reports success just for the attack view; for defence and money no dialog is
        // registered as active, so it has nothing to bring forward.
        EXPECT_EQ(refocused, c.Active == adStats);
        EXPECT_EQ(mainForm.ActiveDialog(), adNone);
    }
}

}  // namespace
}  // namespace zolvar
