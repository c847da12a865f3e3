#pragma once

// The real main window with the real game controller, for tests that play
// through it; and an answerer of the message boxes that show meanwhile.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/desktopgame.h"
#include "desktop/mainform.h"
#include "desktopsupport.h"

namespace zolvar::test {

inline constexpr int GameWaitMs = 60000;  // only a guard against a hand that never settles

// A seed whose first hand has the given hatter: the controller draws the seat
// before the hatter as its first number.
std::uint64_t SeedForHatter(int hatter);

// Answers every message box that shows, keeping what each showed.
class TMessageLog {
  public:
    struct TShown {
        std::string Caption;
        std::string Text;
        QMessageBox::Icon Icon;
    };

    TMessageLog();
    std::vector<std::string> Texts() const;

    std::vector<TShown> Shown;

  private:
    QTimer timer_;
};

// A program folder with test pictures and no pauses between the steps (the
// cards still move frame by frame), the computers' card choice fixed; Start
// makes the window and its controller.
class GameWindowTest : public testing::Test {
  protected:
    GameWindowTest();
    ~GameWindowTest() override;

    // The window started and shown, the random source seeded for its first
    // hand.
    void Start(std::uint64_t seed);

    TGame& Game() { return controller->Game(); }
    TDXMachine& Machine() { return form->Table()->DXMachine; }
    // Nothing moves and the last frame shows the model as it is.
    bool AtRest();

    TProgramFolder folder;
    std::unique_ptr<TMainForm> form;
    TDesktopGame* controller = nullptr;
};

}  // namespace zolvar::test
