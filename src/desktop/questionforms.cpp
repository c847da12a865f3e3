#include "desktop/questionforms.h"

#include <QPushButton>

namespace zolvar {

namespace {

// Each row is centred over the table.
constexpr int SuitWidth = 282;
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
    return 2 - Run() != 0;
}

TGoodQuestionForm::TGoodQuestionForm(QWidget& mainWindow, TActiveDialog& active)
    : TQuestionDialog(mainWindow, active, adGood, QStringLiteral("Co budeš hlásit?")) {
    AddButton(QStringLiteral("Hra"), 1);
    AddButton(QStringLiteral("Sedma"), 2);
    AddButton(QStringLiteral("100"), 3);
    AddButton(QStringLiteral("107"), 4);
    AddButton(QStringLiteral("Zaplatím"), 1, [this] { pay_ = true; });
    Prepare();
    SetGeometry({160, 365}, GoodWidth);
}

void TGoodQuestionForm::Prepare() {
    SetPreset(1);
    pay_ = false;
}

int TGoodQuestionForm::AskGood(bool& pay) {
    Prepare();
    const int code = Run();
    pay = pay_;
    return code;
}

TBadQuestionForm::TBadQuestionForm(QWidget& mainWindow, TActiveDialog& active)
    : TQuestionDialog(mainWindow, active, adBad, QStringLiteral("Co budeš hlásit?")) {
    AddButton(QStringLiteral("Betl"), 5);
    AddButton(QStringLiteral("Durch"), 6);
    SetPreset(5);
    SetGeometry({245, 360}, BadWidth);
}

int TBadQuestionForm::AskBad() {
    Prepare();
    return Run();
}

}  // namespace zolvar
