/*
 * Sets up three concrete questions on top of TQuestionDialog, each with its captions, tags, preset
 * and place. Each Ask method calls Prepare first, because the dialogs keep their tag between
 * showings, and then turns the tag returned by Run into its own result type.
 */
#include "desktop/questionforms.h"

#include <QPushButton>

namespace zolvar {

namespace {

// Each row is centred over the table.
constexpr int SuitWidth = 282;
// Five buttons take 5 * 84 + 4 * 8 = 452 pixels, which leaves a margin of 8 on each side.
constexpr int GoodWidth = 468;
constexpr int BadWidth = 274;

}  // namespace

TSuitQuestionForm::TSuitQuestionForm(QWidget& mainWindow, TActiveDialog& active)
    : TQuestionDialog(mainWindow, active, adSuit, QStringLiteral("Jaká je barva?")) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    AddButton(QStringLiteral("Dobrá"), 1);
    AddButton(QStringLiteral("Špatná"), 2);
    SetPreset(1);
    SetGeometry({241, 365}, SuitWidth);
}

bool TSuitQuestionForm::AskSuit() {
    Prepare();
    // Tag 1 gives 2 - 1 = 1, so true; tag 2 gives 0, so false.
    return 2 - Run() != 0;
}

TGoodQuestionForm::TGoodQuestionForm(QWidget& mainWindow, TActiveDialog& active)
    : TQuestionDialog(mainWindow, active, adGood, QStringLiteral("Co budeš hlásit?")) {
    AddButton(QStringLiteral("Hra"), gmGame);
    AddButton(QStringLiteral("Sedma"), gm7);
    AddButton(QStringLiteral("100"), gm100);
    AddButton(QStringLiteral("107"), gm107);
    // Shares the tag gmGame with the first button; only pay_ tells the two answers apart, so
    // Prepare must clear it before each question.
    AddButton(QStringLiteral("Zaplatím"), gmGame, [this] { pay_ = true; });
    Prepare();
    SetGeometry({160, 365}, GoodWidth);
}

void TGoodQuestionForm::Prepare() {
    SetPreset(gmGame);
    pay_ = false;
}

TModeCode TGoodQuestionForm::AskGood(bool& pay) {
    Prepare();
    // The buttons' tags are mode codes.
    const auto code = static_cast<TModeCode>(Run());
    pay = pay_;
    return code;
}

TBadQuestionForm::TBadQuestionForm(QWidget& mainWindow, TActiveDialog& active)
    : TQuestionDialog(mainWindow, active, adBad, QStringLiteral("Co budeš hlásit?")) {
    AddButton(QStringLiteral("Betl"), gmBetl);
    AddButton(QStringLiteral("Durch"), gmDurch);
    SetPreset(gmBetl);
    SetGeometry({245, 360}, BadWidth);
}

TModeCode TBadQuestionForm::AskBad() {
    Prepare();
    return static_cast<TModeCode>(Run());
}

}  // namespace zolvar
