/*
 * Raises real SIGTERM and SIGINT in the test process and checks what TStopSignals makes of them.
 * The signal handler itself does not call the callback; that happens later, when the event loop
 * runs, so the tests pump events after raising. The form tests connect the callback to the main
 * form's CloseFromOutside and check that the window closes and its files are written.
 */
#include "desktop/stopsignals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <csignal>
#include <functional>
#include <vector>

#include "desktop/aboutform.h"
#include "desktop/mainform.h"
#include "desktopsupport.h"
#include "settings/settingsfile.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

// Lets the event loop run until `done`, a bounded number of rounds.
bool ProcessUntil(const std::function<bool()>& done) {
    // The limit turns a signal that is never delivered into a failed check instead of an endless
    // loop.
    for (int round = 0; round < 1000 && !done(); ++round) QCoreApplication::processEvents();
    return done();
}

TEST(StopSignalsTest, EachSignalReachesTheQtThreadByItsNumber) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Declared before `stop`, so it outlives the object whose callback writes to it.
        std::vector<int> received;
        TStopSignals stop([&received](int number) { received.push_back(number); });
        std::raise(signal);
        // The handler only wrote it down; the call comes from the event loop.
        EXPECT_TRUE(received.empty());
        EXPECT_TRUE(ProcessUntil([&] { return !received.empty(); }));
        EXPECT_EQ(received, std::vector<int>{signal});
    }
}

// volatile sig_atomic_t is the type a signal handler may portably write to.
volatile std::sig_atomic_t previousHandlerRan = 0;
extern "C" void PreviousHandler(int) {
    previousHandlerRan = 1;
}

TEST(StopSignalsTest, ThePreviousHandlersComeBackWhenItGoes) {
    struct sigaction mine {};
    mine.sa_handler = PreviousHandler;
    sigemptyset(&mine.sa_mask);
    struct sigaction saved {};
    // A recognisable handler goes in first, so there is something to restore; `saved` keeps the
    // process's own for the last line.
    ASSERT_EQ(sigaction(SIGTERM, &mine, &saved), 0);
    {
        TStopSignals stop([](int) {});
    }
    previousHandlerRan = 0;
    // raise() returns after the handler has run, so no event loop is needed. Were the default
    // action restored instead, this would end the process.
    std::raise(SIGTERM);
    EXPECT_EQ(previousHandlerRan, 1);
    sigaction(SIGTERM, &saved, nullptr);
}

class StopSignalsFormTest : public testing::Test {
  protected:
    StopSignalsFormTest() {
        test::WriteTablePictures(folder.Path());
        TDesktopParts parts;
        parts.Paths = folder.Paths();
        parts.Activity = std::make_unique<test::TFakeActivity>(false);
        parts.Sound = std::make_unique<test::TFakeSoundOutput>();
        form = std::make_unique<TMainForm>(std::move(parts));
        EXPECT_FALSE(form->Start());
        form->show();
    }

    bool Saved() const {
        for (const char* file :
             {"zolvar.ini", "stats/attack.ini", "stats/defence.ini", "stats/finance.ini"}) {
            if (!std::filesystem::exists(folder.Path() / file)) return false;
        }
        return true;
    }

    test::TProgramFolder folder;
    std::unique_ptr<TMainForm> form;
    // Declared last and so destroyed first: the callback cannot outlive the form it uses.
    TStopSignals stop{[this](int) { form->CloseFromOutside(); }};
};

TEST_F(StopSignalsFormTest, ASignalClosesTheWindowAsKonecDoesSavingSettingsAndStatistics) {
    form->Context().Setting.Names[1] = "Signál";
    std::raise(SIGTERM);
    EXPECT_TRUE(ProcessUntil([&] { return !form->isVisible(); }));
    EXPECT_TRUE(Saved());
    TGameSetting read;
    // The name was changed in memory only, so finding it in the file proves that closing saved it.
    LoadSettings(read, folder.Path() / "zolvar.ini", '.');
    EXPECT_EQ(read.Names[1], "Signál");
}

TEST_F(StopSignalsFormTest, AModalWindowOpenOverTheTableIsClosedToo) {
    bool closedFromInside = false;
    test::TOnModal<TAboutForm> during([&](TAboutForm& about) {
        std::raise(SIGINT);
        // Events are pumped from inside the modal window, where a user would be when the signal
        // arrives.
        closedFromInside = ProcessUntil([&] { return !about.isVisible(); });
    });
    form->Menu().MniHelpAbout->trigger();
    EXPECT_TRUE(closedFromInside);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Saved());
}

}  // namespace
}  // namespace zolvar
