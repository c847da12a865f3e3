#pragma once

#include "desktop/activedialog.h"
#include "desktop/flekforms.h"
#include "desktop/questionforms.h"
#include "game/gameio.h"

namespace zolvar {

// The questions put to the human, each in its modal dialog. The five dialogs
// are made once, in this order, and reused.
class TQtQuestions : public TQuestions {
  public:
    TQtQuestions(QWidget& mainWindow, TActiveDialog& active);

    bool AskSuit() override { return SuitQuestionForm.AskSuit(); }
    TModeCode AskGood(bool& pay) override { return GoodQuestionForm.AskGood(pay); }
    TModeCode AskBad() override { return BadQuestionForm.AskBad(); }
    TFlekAnswer AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                        bool canFlekGame) override {
        return FlekQuestion.AskFlek(mode, flek, canFlekSeven, canFlekGame);
    }
    TFlekBadAnswer AskFlekBad(const TGameMode& mode, const TGameFlek& flek, bool canFlek) override {
        return FlekBadQuestion.AskFlekBad(mode, flek, canFlek);
    }

    // Children of the main window, which frees them.
    TSuitQuestionForm& SuitQuestionForm;
    TGoodQuestionForm& GoodQuestionForm;
    TBadQuestionForm& BadQuestionForm;
    TFlekQuestion& FlekQuestion;
    TFlekBadQuestion& FlekBadQuestion;
};

}  // namespace zolvar
