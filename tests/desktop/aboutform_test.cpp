/*
 * Drives the About window and the Help menu through a real main window set up over a temporary
 * program folder. Started gives that window a recorder in place of the URL opener, so a test can
 * see which links were asked for and choose whether opening succeeds. The tests put the icon and
 * the manual in place before they call Started. A modal window blocks the call that opens it, so
 * the TOnModal handler is set before the menu action is triggered, and the handler has to close
 * the window.
 */
#include "desktop/aboutform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "common/assetfiles.h"
#include "desktop/mainform.h"
#include "desktopsupport.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

using test::Str;
using test::TOnModal;

QUrl FileUrl(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

// A main window whose manual is opened by a recorder instead of the desktop.
class HelpTest : public testing::Test {
  protected:
    HelpTest() { test::WriteTablePictures(folder.Path()); }

    // The opener captures the fixture, so the returned window must not outlive it; the tests keep
    // it in a local variable. openWorks is read at the moment a link is opened, not when the
    // window is made.
    std::unique_ptr<TMainForm> Started() {
        TDesktopParts parts;
        parts.Paths = folder.Paths();
        parts.Activity = std::make_unique<test::TFakeActivity>(false);
        parts.Sound = std::make_unique<test::TFakeSoundOutput>();
        parts.OpenUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return openWorks;
        };
        auto form = std::make_unique<TMainForm>(std::move(parts));
        EXPECT_FALSE(form->Start());
        return form;
    }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the caller goes on.
    void WriteManual() const { std::ofstream(folder.Path() / "manual.html") << "<html></html>"; }

    test::TProgramFolder folder;
    std::vector<QUrl> opened;
    bool openWorks = true;
};

TEST(AboutVersion, VersionLineShowsAllThreeNumbers) {
    EXPECT_EQ(VersionLine({0, 1, 0}), "Verze 0.1, build 0");
    EXPECT_EQ(VersionLine({2, 13, 471}), "Verze 2.13, build 471");
}

TEST_F(HelpTest, TheWindowShowsTheIconNameVersionAndTheManualAsItsLink) {
    // The whole icon is red, so one pixel from the middle is enough to show that this picture was
    // loaded.
    QImage icon(AboutIconSize, AboutIconSize, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    std::filesystem::create_directories(folder.Path() / "images");
    icon.save(QString::fromStdString((folder.Path() / AboutIconFile).string()));
    auto form = Started();
    const TAboutForm& about = form->AboutForm();

    EXPECT_EQ(Str(about.windowTitle()), "O programu");
    EXPECT_EQ(about.size(), QSize(400, 239));
    EXPECT_EQ(about.Image1()->geometry(), QRect(8, 8, 33, 33));
    EXPECT_EQ(about.Image1()->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
    EXPECT_EQ(Str(about.Label1()->text()), "Zolvar");
    EXPECT_EQ(about.Label1()->pos(), QPoint(8, 48));
    EXPECT_EQ(Str(about.LabelVersionInfo()->text()), VersionLine(ProgramVersion()));
    EXPECT_EQ(about.LabelVersionInfo()->pos(), QPoint(8, 64));

    // The program has no web page: the link is the manual in the data folder,
    // named by its full path whatever the current folder is.
    const std::filesystem::path manual = folder.Path() / "manual.html";
    EXPECT_EQ(about.LinkTarget(), FileUrl(manual));
    EXPECT_EQ(Str(about.Label4()->text()), manual.string());
    EXPECT_EQ(about.Label4()->pos(), QPoint(8, 96));
    EXPECT_EQ(about.Label4()->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(about.Label4()->cursor().shape(), Qt::PointingHandCursor);

    EXPECT_EQ(Str(about.BtnOK()->text()), "OK");
    EXPECT_EQ(about.BtnOK()->pos(), QPoint(318, 208));
    EXPECT_TRUE(about.BtnOK()->font().bold());
}

TEST_F(HelpTest, AboutIsShownModallyAsDialogOneAndTheLinkOpensTheManualQuietly) {
    openWorks = false;  // a failure is not reported
    auto form = Started();
    form->show();
    int named = -1;
    QPoint offset;
    TOnModal<TAboutForm> answer([&](TAboutForm& about) {
        // Both values are taken while the window is open, as the active dialog is back to adNone
        // once the trigger returns.
        named = form->ActiveDialog();
        offset = about.frameGeometry().center() - form->frameGeometry().center();
        // The right button must do nothing: the list of opened links has a single entry at the
        // end, from the left click.
        QTest::mouseClick(about.Label4(), Qt::RightButton);
        QTest::mouseClick(about.Label4(), Qt::LeftButton);
        // Lets a queued message box appear before the check that there is none.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &about);  // no message box
        about.BtnOK()->click();
    });
    form->Menu().MniHelpAbout->trigger();
    EXPECT_EQ(answer.Runs, 1);
    EXPECT_EQ(named, adAbout);
    // Odd sizes round each centre by up to a pixel.
    EXPECT_LE(std::abs(offset.x()), 2);
    EXPECT_LE(std::abs(offset.y()), 2);
    EXPECT_EQ(form->ActiveDialog(), adNone);
    EXPECT_EQ(opened, (std::vector<QUrl>{FileUrl(folder.Path() / "manual.html")}));
}

TEST_F(HelpTest, ManualOpensTheDataFoldersManualOrSaysWhyNot) {
    const std::string file = (folder.Path() / "manual.html").string();
    const struct {
        bool Present, Opens;
        std::string Message;  // empty: no message
    } cases[] = {
        {true, true, ""},
        {false, true, "Manuál '" + file + "' nebyl nalezen."},
        {true, false, "Manuál '" + file + "' se nepodařilo otevřít."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        // The cases share one folder and one recorder, so what the last case left is cleared
        // first.
        std::filesystem::remove(file);
        if (c.Present) WriteManual();
        openWorks = c.Opens;
        opened.clear();
        auto form = Started();

        std::string shown;
        // When no message is due the handler does not run, and shown stays empty like the expected
        // text.
        TOnModal<QMessageBox> answer([&](QMessageBox& box) {
            shown = Str(box.text());
            box.accept();
        });
        form->Menu().MniHelpManual->trigger();
        EXPECT_EQ(shown, c.Message);
        // A missing manual is not handed to the opener at all. One that fails to open was still
        // asked for, so the third case expects both a link and a message.
        EXPECT_EQ(opened, c.Present ? std::vector<QUrl>{FileUrl(file)} : std::vector<QUrl>{});
    }
}

}  // namespace
}  // namespace zolvar
