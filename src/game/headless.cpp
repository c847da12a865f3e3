#include "game/headless.h"

#include "game/game.h"
#include "table/table.h"

namespace zolvar {

void TInstantHost::ShowTableButton(bool enabled, const std::string& caption) {
    ButtonVisible = true;
    ButtonEnabled = enabled;
    if (!caption.empty()) Caption = caption;
}

void TInstantHost::ShowError(const std::string& text, const std::string& caption) {
    Errors.push_back(caption + ": " + text);
}

// Frames first: the cards on their way arrive before the next timed step.
bool StepHeadless(TGame& game, TTable& table, TInstantTimer& timer) {
    if (table.DXMachine.Animating()) {
        table.DXMachine.DoFrame();
        return true;
    }
    if (timer.Enabled()) {
        game.TimerTimer();
        return true;
    }
    return false;
}

}  // namespace zolvar
