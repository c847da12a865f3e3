#pragma once

#include "cards/gamemode.h"
#include "desktop/questiondialog.h"

namespace zolvar {

// "Jaká je barva?": a defender accepts the trump game ("Dobrá") or wants to
// play a bad game himself ("Špatná"). Stays on top of other windows.
class TSuitQuestionForm : public TQuestionDialog {
    Q_OBJECT

  public:
    TSuitQuestionForm(QWidget& mainWindow, TActiveDialog& active);
    void Prepare() { SetPreset(1); }
    // true for "Dobrá" (also when closed without an answer).
    bool AskSuit();
};

// "Co budeš hlásit?": the declarer of a trump game announces game, seven,
// hundred or hundred-and-seven, or concedes the plain game ("Zaplatím").
class TGoodQuestionForm : public TQuestionDialog {
    Q_OBJECT

  public:
    TGoodQuestionForm(QWidget& mainWindow, TActiveDialog& active);
    void Prepare();
    bool Pay() const { return pay_; }
    // gmGame to gm107.
    TModeCode AskGood(bool& pay);

  private:
    bool pay_ = false;
};

// "Co budeš hlásit?": the declarer of a bad game chooses betl or durch.
class TBadQuestionForm : public TQuestionDialog {
    Q_OBJECT

  public:
    TBadQuestionForm(QWidget& mainWindow, TActiveDialog& active);
    void Prepare() { SetPreset(gmBetl); }
    // gmBetl or gmDurch.
    TModeCode AskBad();
};

}  // namespace zolvar
