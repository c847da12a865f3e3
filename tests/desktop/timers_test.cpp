/*
 * Exercises the timers behind the desktop program and the guard that turns exceptions into error
 * boxes. The frame driver tests share a fixture whose activity starts as false, so the timer runs
 * only after a test both enables the driver and sets the activity; tests that call Tick by hand
 * need neither. Where an error is expected, a TErrorBox is put in scope before the throwing call,
 * because the box has to be answered while that call is still running.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <functional>

#include "common/error.h"
#include "desktop/framedriver.h"
#include "desktop/guard.h"
#include "desktop/steptimer.h"
#include "desktop/tablewidget.h"
#include "desktopsupport.h"

namespace zolvar {
namespace {

using test::TFakeActivity;
using test::TOnModal;

// Answers the next error box, keeping its caption and text.
struct TErrorBox {
    // The callback writes through this, so the object must stay where it was built while it waits
    // for a box.
    TErrorBox()
        : answer([this](QMessageBox& box) {
              Caption = box.windowTitle().toStdString();
              Text = box.text().toStdString();
              Critical = box.icon() == QMessageBox::Critical;
              box.accept();
          }) {}
    std::string Caption, Text;
    bool Critical = false;
    // Declared last, so the callback is set up after the fields it fills and goes away before
    // them.
    TOnModal<QMessageBox> answer;
};

class FrameDriverTest : public testing::Test {
  protected:
    FrameDriverTest() : table(machine), driver(machine, table, activity) {
        machine.SetActive(true);
        // The error test expects this title as the caption of the box.
        table.setWindowTitle(QStringLiteral("Zolvar"));
    }

    TDXMachine machine;
    TTableWidget table;
    TFakeActivity activity{false};
    // Built from the other three members, so it must come after them; it is also destroyed first.
    TFrameDriver driver;
};

TEST_F(FrameDriverTest, RunsOnlyWhileEnabledAndTheProgramIsActive) {
    EXPECT_FALSE(driver.Running());
    driver.SetEnabled(true);
    EXPECT_FALSE(driver.Running());
    activity.Set(true);
    EXPECT_TRUE(driver.Running());
    activity.Set(false);
    EXPECT_FALSE(driver.Running());
    activity.Set(true);
    EXPECT_TRUE(driver.Running());
    driver.SetEnabled(false);
    EXPECT_FALSE(driver.Running());
    // The activity is already true here; setting it again must not start a disabled driver.
    activity.Set(true);
    EXPECT_FALSE(driver.Running());
}

TEST_F(FrameDriverTest, FramesStopWhileAnotherProgramHasTheFocus) {
    // A long movement, so that the table never rests meanwhile.
    machine.PlaceCard(100, 100, 1, true, 5);
    machine.MoveCard(400, 100, 6000, 5);
    driver.SetEnabled(true);
    activity.Set(true);
    EXPECT_TRUE(QTest::qWaitFor([this] { return machine.LastFrame().Number >= 3; }));
    activity.Set(false);
    const auto frames = machine.LastFrame().Number;
    // qWait keeps the event loop going, so a timer still running would get its chance to add a
    // frame.
    QTest::qWait(100);
    EXPECT_EQ(machine.LastFrame().Number, frames);
    activity.Set(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return machine.LastFrame().Number > frames; }));
}

TEST_F(FrameDriverTest, TheTimerRestsOnAStillTableAndRunsAgainWhenItChanges) {
    driver.SetEnabled(true);
    activity.Set(true);
    // qWaitFor gives up after its default five seconds, so a driver that never rests fails the
    // test instead of hanging it.
    auto rests = [this] { return QTest::qWaitFor([this] { return !driver.Running(); }); };
    ASSERT_TRUE(rests());
    EXPECT_TRUE(driver.AtRest());
    const auto frames = machine.LastFrame().Number;
    QTest::qWait(100);
    EXPECT_EQ(machine.LastFrame().Number, frames);

    struct TCase {
        const char* What;
        std::function<void()> Change;
        // A lower bound, since the timer may run further frames before it rests.
        std::uint64_t AtLeastFrames;
    };
    const TCase cases[] = {
        {"a label", [this] { machine.SetLabel(0, 0, machine.AddLabel(), "Re!", clYellow, 12, 0); },
         1},
        {"a card laid", [this] { machine.PlaceCard(100, 100, 1, true, 7); }, 1},
        // The movement runs to its end before the timer rests.
        {"a movement", [this] { machine.MoveCard(300, 100, 20, 7); }, 20},
        {"the colour", [this] { machine.SetBackColor(0x800000); }, 1},
    };
    for (const TCase& c : cases) {
        const auto before = machine.LastFrame().Number;
        c.Change();
        // No events are processed between the change and this check, so the change itself must
        // start the timer.
        EXPECT_TRUE(driver.Running()) << c.What;
        ASSERT_TRUE(rests()) << c.What;
        EXPECT_TRUE(driver.AtRest()) << c.What;
        EXPECT_GE(machine.LastFrame().Number - before, c.AtLeastFrames) << c.What;
    }
    EXPECT_EQ(machine.CardSprite(7).X, 300 + CardWidth / 2);  // sprites keep their centres

    // A change while another program has the focus waits for the focus.
    activity.Set(false);
    machine.PlaceCard(200, 200, 1, true, 8);
    EXPECT_FALSE(driver.Running());
    activity.Set(true);
    EXPECT_TRUE(rests());
    EXPECT_TRUE(driver.AtRest());
}

TEST_F(FrameDriverTest, OnlyAChangedFrameIsPainted) {
    // The driver is never enabled in this test, so no timer frame can slip in between the counted
    // ticks.
    table.show();
    QCoreApplication::processEvents();
    // Runs one frame by hand and returns how many repaints the driver counted for it. Events are
    // processed before the comparison because Qt delivers paints through the event loop; each
    // counted repaint must be one real paint.
    auto tick = [this] {
        const auto paints = table.Paints();
        const auto repaints = driver.Repaints();
        driver.Tick();
        QCoreApplication::processEvents();
        EXPECT_EQ(table.Paints() - paints, driver.Repaints() - repaints);
        return driver.Repaints() - repaints;
    };
    EXPECT_EQ(tick(), 1u);  // the first frame
    EXPECT_EQ(tick(), 0u);
    machine.PlaceCard(100, 100, 1, true, 5);
    EXPECT_EQ(tick(), 1u);
    EXPECT_EQ(tick(), 0u);
    // A movement of 3 frames: three ticks repaint and the fourth finds nothing changed.
    machine.MoveCard(200, 100, 3, 5);
    EXPECT_EQ(tick(), 1u);
    EXPECT_EQ(tick(), 1u);
    EXPECT_EQ(tick(), 1u);
    EXPECT_EQ(tick(), 0u);  // arrived
    machine.SetLabel(0, 0, machine.AddLabel(), "Flek!", clYellow, 12, 0);
    EXPECT_EQ(tick(), 1u);
    EXPECT_EQ(tick(), 0u);
}

TEST_F(FrameDriverTest, AnErrorInAFrameIsShownAndTheFramesGoOn) {
    machine.OnAnimationEnd = [](TDXMachine&) { throw EZolvarError("Karta nemá kam jít."); };
    machine.PlaceCard(100, 100, 1, true, 5);
    // One step only, so the first Tick ends the movement and calls the throwing handler.
    machine.MoveCard(120, 100, 1, 5);
    {
        TErrorBox box;
        driver.Tick();
        EXPECT_EQ(box.Text, "Karta nemá kam jít.");
        EXPECT_EQ(box.Caption, "Zolvar");
        EXPECT_TRUE(box.Critical);
    }
    const auto frames = machine.LastFrame().Number;
    driver.Tick();
    // The handler is still set, but no movement is left to end it, so this tick adds its frame
    // without an error.
    EXPECT_EQ(machine.LastFrame().Number, frames + 1);
}

TEST(StepTimerTest, FiresUntilTheStepDisablesIt) {
    QWidget window;
    TQtStepTimer timer(&window);
    timer.SetInterval(501);
    EXPECT_EQ(timer.Interval(), 501);
    EXPECT_FALSE(timer.Enabled());
    int steps = 0;
    timer.OnTimer = [&] {
        // The step switches off its own timer from inside the handler; steps must then stay at 1.
        timer.SetEnabled(false);
        ++steps;
    };
    timer.SetInterval(1);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return steps == 1; }));
    EXPECT_FALSE(timer.Enabled());
}

TEST(StepTimerTest, AnErrorOfAStepIsShownOverTheMainWindow) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zolvar 0.1"));
    TQtStepTimer timer(&window);
    timer.OnTimer = [] { throw EZolvarError("Nelze načíst soubor."); };
    TErrorBox box;
    // Runs the step directly, with the timer never enabled; the exception must not leave Fire.
    timer.Fire();
    EXPECT_EQ(box.Text, "Nelze načíst soubor.");
    EXPECT_EQ(box.Caption, "Zolvar 0.1");
}

TEST(GuardTest, EveryKindOfExceptionStopsAtTheGuard) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zolvar 0.1"));
    // The guard is given the child, which has no title of its own, so the caption must come from
    // the window above it.
    QWidget child(&window);
    {
        TErrorBox box;
        // An int carries no message, so the box falls back to a general text.
        EXPECT_FALSE(Guarded(&child, [] { throw 42; }));
        EXPECT_EQ(box.Text, "Neznámá chyba.");
        EXPECT_EQ(box.Caption, "Zolvar 0.1");
    }
    {
        TErrorBox box;
        EXPECT_FALSE(Guarded(&child, [] { throw std::out_of_range("index"); }));
        EXPECT_EQ(box.Text, "index");
    }
    EXPECT_TRUE(Guarded(&child, [] {}));
}

}  // namespace
}  // namespace zolvar
