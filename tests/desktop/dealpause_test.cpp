// What the person presses while "Nová" runs the window's events and pauses
// before the deal: nothing he gives then may start a step under the deal.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <ostream>

#include "desktop/desktopgame.h"
#include "desktop/mainform.h"
#include "desktop/mainmenu.h"
#include "desktopsupport.h"
#include "gamewindow.h"

namespace zolvar {
namespace {

struct TPauseCase {
    const char* Name;
    // Given as the person gives it, from inside the pause.
    std::function<void(TMainForm&)> Give;
    bool Closes = false;
};

void PrintTo(const TPauseCase& c, std::ostream* out) {
    *out << c.Name;
}

void Press(TMainForm& form, Qt::Key key) {
    QTest::keyClick(form.windowHandle(), key);
}

class DealPauseTest : public test::GameWindowTest {
  protected:
    // The window started with the human holding the hat, so that after the
    // deal the hand waits for him; F2 pressed, and give run at the first
    // events after it: those of the deal's pause.
    void PressF2AndMeanwhile(std::function<void()> give) {
        ASSERT_NO_FATAL_FAILURE(Start(test::SeedForHatter(HumanCompass)));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        std::optional<int> dealsWhenGiven;
        QTimer::singleShot(0, form.get(), [&] {
            dealsWhenGiven = Game().Deals();
            give();
        });
        Press(*form, Qt::Key_F2);
        ASSERT_EQ(dealsWhenGiven, 0) << "not given inside the deal's pause";
        EXPECT_EQ(Game().Deals(), 1);
        EXPECT_EQ(Game().State(), gsSelectTrump);
    }
};

class DealPauseCommandTest : public DealPauseTest,
                             public testing::WithParamInterface<TPauseCase> {};

TEST_P(DealPauseCommandTest, StartsNothingUnderTheDeal) {
    const TPauseCase& c = GetParam();
    int asked = 0;
    test::TOnModal<QWidget> modal([](QWidget& window) { window.close(); });
    bool visibleAfter = false;
    ASSERT_NO_FATAL_FAILURE(PressF2AndMeanwhile([&] {
        form->AskOpenRecord = [&asked](QWidget&, const QString&) {
            ++asked;
            return QString();
        };
        c.Give(*form);
        visibleAfter = form->isVisible();
    }));
    EXPECT_EQ(modal.Runs, 0) << "a window opened in the middle of the step";
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(visibleAfter) << "closed under the running step";
    // A close waits for the step's end, and then takes place.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->isVisible(), !c.Closes);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DealPauseCommandTest,
    testing::Values(
        TPauseCase{"F2Again", [](TMainForm& form) { Press(form, Qt::Key_F2); }},
        TPauseCase{"NovaFromTheMenu", [](TMainForm& form) { form.Menu().MniGameNew->trigger(); }},
        TPauseCase{"Otevrit", [](TMainForm& form) { form.Menu().MniGameOpen->trigger(); }},
        TPauseCase{"Moznosti", [](TMainForm& form) { form.Menu().MniSettingsOptions->trigger(); }},
        TPauseCase{"Utok", [](TMainForm& form) { form.Menu().MniStatsAttack->trigger(); }},
        TPauseCase{"Konec", [](TMainForm& form) { form.Menu().MniGameEnd->trigger(); }, true},
        TPauseCase{"CloseFromOutside", [](TMainForm& form) { form.CloseFromOutside(); }, true}),
    [](const testing::TestParamInfo<TPauseCase>& info) { return std::string(info.param.Name); });

// A check item refused meanwhile keeps the mark of what is in force.
TEST_F(DealPauseTest, HratZaMeRefusedKeepsItsMark) {
    ASSERT_NO_FATAL_FAILURE(PressF2AndMeanwhile([&] { form->Menu().MniGameAutoplay->trigger(); }));
    EXPECT_FALSE(controller->AutoPlayer().Active());
    EXPECT_FALSE(form->Menu().MniGameAutoplay->isChecked());
}

}  // namespace
}  // namespace zolvar
