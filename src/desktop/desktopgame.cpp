#include "desktop/desktopgame.h"

#include "desktop/billform.h"
#include "desktop/mainform.h"
#include "desktop/questions.h"
#include "desktop/steptimer.h"

namespace zolvar {

TDesktopGame::TDesktopGame(TMainForm& form, TSeeding seeding)
    : game_(*form.Table(), form.Questions(), form.GameTimer(), form.BillForm(), form,
            form.History(), seeding) {
    game_.SetWaves(&form.Waves());
}

std::unique_ptr<TGameCommands> MakeDesktopGame(TMainForm& form) {
    return std::make_unique<TDesktopGame>(form);
}

}  // namespace zolvar
