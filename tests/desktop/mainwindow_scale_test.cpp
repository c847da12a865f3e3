// The main window at any size: its place kept in zolvar.ini, full screen, the
// table button, the question dialogs and the picture sheets following the
// scaled table.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>

#include "desktop/mainform.h"
#include "desktop/qtpictures.h"
#include "desktop/questions.h"
#include "desktop/tablewidget.h"
#include "desktop/windowplace.h"
#include "desktopsupport.h"
#include "support/files.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

// Drives a TMainForm built from fake parts and checks that the table, its button, its picture
// sheets and its dialogs keep in step with the window's size. Started builds a form on the
// fixture's folder and runs Start, Show puts it on the screen, and a test then resizes or closes
// it, letting pending events through before it looks. Forms opened one after another in a test
// share one ini file, so what one leaves there on closing is what the next one reads. The rule for
// accepting a kept place is also tested apart, on plain numbers with no window.
class MainWindowScaleTest : public testing::Test {
  protected:
    MainWindowScaleTest() {
        // The second call adds the double sheets. The tests move between both kinds, so both must
        // be on disk before a form starts.
        test::WriteTablePictures(folder.Path());
        test::WriteTablePictures(folder.Path(), 2);
    }

    // Start hands back an optional text, and no text means the form is ready. The check is an
    // EXPECT because ASSERT cannot stand in a function that returns a value. The form comes back
    // started but not shown, so a test can look at it before Show.
    std::unique_ptr<TMainForm> Started() {
        TDesktopParts parts;
        parts.Paths = folder.Paths();
        parts.Activity = std::make_unique<test::TFakeActivity>(false);
        parts.Sound = std::make_unique<test::TFakeSoundOutput>();
        parts.MakeGame = [](TMainForm&) { return std::make_unique<test::TFakeCommands>(); };
        auto form = std::make_unique<TMainForm>(std::move(parts));
        const auto failure = form->Start();
        EXPECT_FALSE(failure) << failure.value_or(QString()).toStdString();
        return form;
    }

    static void Show(TMainForm& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The window's inside for a table of this size under the menu.
    static QSize Around(TMainForm& form, QSize table) {
        // The table gets the room the menu bar leaves, so a table of 800 x 562 needs a window of
        // 562 plus the bar's height. The height is read from the live bar, and the tests ask for
        // it after Show.
        return table + QSize(0, form.menuBar()->height());
    }

    std::filesystem::path Ini() const { return folder.Path() / "zolvar.ini"; }

    // Tells which sheet is loaded from the pixel ratio of its first picture: 1 for the plain
    // sheet, 2 for the double one. The cast is to a reference, so a sheet of another class throws
    // std::bad_cast.
    static int FaceSheetScale(TMainForm& form) {
        const auto& sheet =
            dynamic_cast<const TQtPictureSheet&>(*form.Table()->DXMachine.Pictures(pkFace));
        return static_cast<int>(sheet.Picture(0).devicePixelRatio());
    }

    // Made anew for each test with the fixture, so no ini file carries over from one test to
    // another.
    test::TProgramFolder folder;
};

TEST_F(MainWindowScaleTest, TheWindowsPlaceIsKeptInTheSettingsOnceItWasChanged) {
    {
        // Opened and closed as it came: the file gets no window keys.
        auto form = Started();
        Show(*form);
        form->close();
    }
    // Kept as the base for the next step, which demands exactly this text with the window's
    // section added at its end.
    const std::string fresh = test::ReadFile(Ini());
    EXPECT_EQ(fresh.find("[MainWindow]"), std::string::npos) << fresh;

    const QRect place(30, 40, 700, 500);
    {
        auto form = Started();
        Show(*form);
        form->setGeometry(place);
        // Lets the events of the move and the resize reach the form before it closes.
        QCoreApplication::processEvents();
        form->close();
    }
    // The rest of the file as it was, the place in a section of its own.
    EXPECT_EQ(test::ReadFile(Ini()),
              fresh +
                  "\r\n[MainWindow]\r\nLeft=30\r\nTop=40\r\nWidth=700\r\nHeight=500\r\n"
                  "Maximized=0\r\n");
    {
        auto form = Started();
        Show(*form);
        EXPECT_EQ(form->geometry(), place);
        EXPECT_FALSE(form->isMaximized());
        form->showMaximized();
        QCoreApplication::processEvents();
        form->close();
    }
    // Maximising must not replace the kept rectangle: 700 x 500 stays and only the flag goes from
    // 0 to 1.
    EXPECT_NE(test::ReadFile(Ini()).find(
                  "[MainWindow]\r\nLeft=30\r\nTop=40\r\nWidth=700\r\nHeight=500\r\n"
                  "Maximized=1\r\n"),
              std::string::npos)
        << test::ReadFile(Ini());
    {
        auto form = Started();
        Show(*form);
        EXPECT_TRUE(form->isMaximized());
        // The kept rectangle has to lie behind the maximised window, or showNormal would have no
        // right place to return to.
        EXPECT_EQ(form->normalGeometry(), place);
        // Back to the normal window: its place stays, no more maximised.
        form->showNormal();
        QCoreApplication::processEvents();
        form->close();
    }
    EXPECT_NE(test::ReadFile(Ini()).find("Width=700\r\nHeight=500\r\nMaximized=0\r\n"),
              std::string::npos);
}

TEST_F(MainWindowScaleTest, WithoutAPlaceOrWithABadOneTheDefaultWindowOpens) {
    // Most entries spoil one thing in a place that would otherwise do: a side that is negative,
    // zero, huge or too small, a corner far off the screen, or a word where a number belongs. With
    // Left=2147483647 the right edge, Left plus 700, no longer fits a 32-bit int. The Maximized=1
    // of the negative width must be dropped along with its rectangle, and the last entry shows
    // that an unreadable flag turns down a good rectangle too.
    const char* const files[] = {
        "",
        "[MainWindow]\r\n",
        "[MainWindow]\r\nLeft=10\r\nTop=10\r\nWidth=-700\r\nHeight=500\r\nMaximized=1\r\n",
        "[MainWindow]\r\nLeft=10\r\nTop=10\r\nWidth=700\r\nHeight=0\r\n",
        "[MainWindow]\r\nLeft=10\r\nTop=10\r\nWidth=100000\r\nHeight=500\r\n",
        "[MainWindow]\r\nLeft=10\r\nTop=10\r\nWidth=20\r\nHeight=20\r\n",
        "[MainWindow]\r\nLeft=-5000\r\nTop=10\r\nWidth=700\r\nHeight=500\r\n",
        "[MainWindow]\r\nLeft=10\r\nTop=90000\r\nWidth=700\r\nHeight=500\r\n",
        "[MainWindow]\r\nLeft=2147483647\r\nTop=-2147483648\r\nWidth=700\r\nHeight=500\r\n",
        "[MainWindow]\r\nLeft=10\r\nTop=10\r\nWidth=sedm set\r\nHeight=500\r\n",
        "[MainWindow]\r\nLeft=10\r\nTop=10\r\nWidth=700\r\nHeight=500\r\nMaximized=ano\r\n",
    };
    const QScreen& screen = *QGuiApplication::primaryScreen();
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // Replaces what the form of the round before left in the file. The stream is a temporary,
        // so it is flushed and closed at the end of this statement, before Started reads the file.
        std::ofstream(Ini(), std::ios::trunc) << file;
        auto form = Started();  // without a word
        Show(*form);
        EXPECT_FALSE(form->isMaximized());
        EXPECT_EQ(form->size(), Around(*form, {800, 562}));
        // CentredPosition is given only a size, so the screen's own corner is added to get a place
        // on the desktop.
        EXPECT_EQ(form->pos(),
                  screen.geometry().topLeft() + CentredPosition(screen.geometry().size()));
        EXPECT_EQ(form->TableWidget()->View().Scale, 1);
    }
}

TEST(WindowPlace, APlaceIsGivenBackOnlyWhenItFitsAndShowsOnAScreen) {
    // The second screen starts at x 1280 and ends at 3200, which the cases at 3136 and 3137 rely
    // on.
    const QList<QRect> screens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    const QSize minimum(400, 300);
    struct TCase {
        TWindowPlace Place;
        bool Kept;
    };
    // The limit is 64 visible pixels. A window 900 wide at -836 reaches x 64 and is kept, while at
    // -837 only 63 columns show and it is not. On the right, 3200 - 3136 leaves 64 and 3200 - 3137
    // leaves 63.
    const TCase cases[] = {
        {{100, 100, 900, 700, false}, true},
        {{1400, 50, 1600, 1000, true}, true},   // on the second screen
        {{-836, -636, 900, 700, false}, true},  // a corner of 64 x 64 on the first
        {{-837, 10, 900, 700, false}, false},
        {{3136, 10, 900, 700, false}, true},
        {{3137, 10, 900, 700, false}, false},
        {{100, 1100, 900, 700, false}, false},  // below both
        {{0, 0, 399, 700, false}, false},       // narrower than the window can be
        {{0, 0, 900, MaxWindowSide + 1, false}, false},
        {TWindowPlace{}, false},
    };
    for (const TCase& c : cases) {
        const auto rect = RestorableGeometry(c.Place, minimum, screens);
        EXPECT_EQ(rect.has_value(), c.Kept) << c.Place.Left << ", " << c.Place.Top;
        if (rect) {
            // An accepted place comes back unchanged, neither moved nor trimmed to the screen.
            EXPECT_EQ(*rect, QRect(c.Place.Left, c.Place.Top, c.Place.Width, c.Place.Height));
        }
    }
}

TEST_F(MainWindowScaleTest, F11AndTheMenuCommandSwitchFullScreen) {
    auto form = Started();
    Show(*form);
    // A shortcut answers only in the active window, so F11 would do nothing before this.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QRect before = form->geometry();
    QAction& command = *form->Menu().MniSettingsFullScreen;

    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(command.isChecked());
    const QRect screen = form->screen()->geometry();
    // The new geometry may come after the state has changed, so it is waited for. The table is
    // checked after that, since its area follows from the widget's final size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->geometry() == screen; }));
    EXPECT_EQ(form->TableWidget()->View().Area, FitTable(form->TableWidget()->size()).Area);

    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(command.isChecked());
    // The window of before (this platform puts a frame's pixels aside).
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->geometry() != screen; }));
    EXPECT_NEAR(form->width(), before.width(), 2);
    EXPECT_EQ(form->height(), before.height());

    command.trigger();
    EXPECT_TRUE(form->isFullScreen());
    command.trigger();
    EXPECT_FALSE(form->isFullScreen());
    // Left another way, the command shows it.
    command.trigger();
    form->showNormal();
    EXPECT_FALSE(command.isChecked());
}

TEST_F(MainWindowScaleTest, TheButtonAndTheSheetsFollowTheTablesScale) {
    auto form = Started();
    Show(*form);
    QPushButton& button = form->Button();
    form->ShowTableButton(true, "Talon");
    EXPECT_EQ(button.geometry(), QRect(350, 350, 75, 26));
    EXPECT_EQ(FaceSheetScale(*form), 1);

    struct TCase {
        QSize Table;
        QRect Button;
        int FontPixels;
        int Sheet;
    };
    // The scale is the smaller of width / 800 and height / 562. At 1000 x 562 it stays 1 and the
    // margin of 100 moves the button from 350 to 450. At 1200 x 843 it is 1.5, so a font of 19.5
    // becomes 20. At 1000 x 800 the button's edges 437.5 and 531.25 round to 438 and 531, which
    // gives a width of 93 and not 94. The last case goes back to the start to show that the plain
    // sheet returns.
    const TCase cases[] = {
        {{1600, 1124}, {700, 700, 150, 52}, 26, 2},
        {{1000, 562}, {450, 350, 75, 26}, 13, 1},  // margins beside the table
        {{1200, 843}, {525, 525, 113, 39}, 20, 2},
        {{1000, 800}, {438, 486, 93, 32}, 16, 1},  // 1.25, margins above and below
        {{800, 562}, {350, 350, 75, 26}, 13, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Table.width()) + "x" + std::to_string(c.Table.height()));
        form->resize(Around(*form, c.Table));
        QCoreApplication::processEvents();
        EXPECT_EQ(form->TableWidget()->size(), c.Table);
        EXPECT_EQ(button.geometry(), c.Button);
        EXPECT_EQ(button.font().pixelSize(), c.FontPixels);
        EXPECT_EQ(FaceSheetScale(*form), c.Sheet);
    }
}

TEST_F(MainWindowScaleTest, AWindowKeptLargeStartsWithTheDoubleSheets) {
    // Written before Started, because the form has to know its size when it picks the sheets.
    // There is no Maximized line, and the place is taken all the same.
    std::ofstream(Ini()) << "[MainWindow]\r\nLeft=0\r\nTop=0\r\nWidth=1600\r\nHeight=1200\r\n";
    auto form = Started();
    // Before the window shows, so the sheets are not read twice.
    EXPECT_EQ(FaceSheetScale(*form), 2);
    Show(*form);
    EXPECT_EQ(form->size(), QSize(1600, 1200));
    EXPECT_EQ(FaceSheetScale(*form), 2);
}

TEST_F(MainWindowScaleTest, AQuestionKeepsItsSpotOverTheScaledTable) {
    auto form = Started();
    Show(*form);
    const auto askedAt = [&] {
        QRect at;
        // The handler answers the dialog from inside, so it must be set up before AskSuit. It
        // notes the place while the dialog is still open, then clicks a button to end it.
        test::TOnModal<TSuitQuestionForm> answer([&](TSuitQuestionForm& dialog) {
            at = QRect(dialog.pos(), dialog.size());
            dialog.Button(1)->click();
        });
        form->Questions().AskSuit();
        return at;
    };
    const QRect unscaled = askedAt();
    EXPECT_EQ(unscaled.topLeft() - form->pos(), QPoint(241, 365));
    // The spot of the table under the dialog's centre, at scale 1.
    const auto table = [&] { return QPointF(form->TableWidget()->mapToGlobal(QPoint(0, 0))); };
    // Both points are in desktop coordinates, so the difference is a point in the table widget.
    // QRectF keeps the half pixels that the centre of a QRect would lose.
    const QPointF spot = QRectF(unscaled).center() - table();

    // The three sizes give scale 2 without margins, scale 1 with margins at the sides, and scale
    // 1.25 with margins above and below. A spot at x 100 belongs at 200 in the first two, once by
    // doubling and once by the margin of 100.
    for (const QSize size : {QSize(1600, 1124), QSize(1000, 562), QSize(1000, 900)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        form->resize(Around(*form, size));
        QCoreApplication::processEvents();
        const TTableView& view = form->TableWidget()->View();
        const QRect at = askedAt();
        const QPointF centre = QRectF(at).center() - table();
        const QPointF want = view.FromTable(spot);
        // Centres are compared, so the dialog's own size does not matter. A dialog stands on whole
        // pixels, hence the tolerance of one.
        EXPECT_NEAR(centre.x(), want.x(), 1);
        EXPECT_NEAR(centre.y(), want.y(), 1);
    }
}

}  // namespace
}  // namespace zolvar
