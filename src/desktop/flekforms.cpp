/*
 * Two modal questions about raising a game, one for trump games and one for betl and durch. The
 * buttons are made once, with the tags that Answer later tells apart. For each question Prepare
 * sets the controls up anew, Run shows the dialog and Answer turns the tag pressed into an answer;
 * AskFlek and AskFlekBad keep that order, since Answer reads what the first two left behind.
 */
#include "desktop/flekforms.h"

#include <QCheckBox>
#include <QPushButton>

namespace zolvar {

TFlekQuestion::TFlekQuestion(QWidget& mainWindow, TActiveDialog& active)
    : TQuestionDialog(mainWindow, active, adFlek, QStringLiteral("Navýšení hry")) {
    AddButton(QStringLiteral("Dobrá"), 1);
    AddButton(QStringLiteral("Flek"), 2);
    AddButton(QStringLiteral("Na hru"), 3);
    AddButton(QStringLiteral("Na sedmu"), 4);
    sevenAgainst_ = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("sedma proti"));
    hundredAgainst_ = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("100 proti"));
    Prepare(TGameMode{}, TGameFlek{}, false, true);
}

void TFlekQuestion::Prepare(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                            bool canFlekGame) {
    // Kept for Answer, which has no other way to know whether button 2 covers the seven too.
    canFlekSeven_ = canFlekSeven;
    QPushButton* flekButton = Button(2);
    QPushButton* gameButton = Button(3);
    QPushButton* sevenButton = Button(4);
    // The dialog is reused, so everything is switched off first and nothing enabled or ticked for
    // the last question carries over.
    flekButton->setEnabled(false);
    gameButton->setEnabled(false);
    sevenButton->setEnabled(false);
    for (QCheckBox* box : {sevenAgainst_, hundredAgainst_}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    SetPreset(1);

    const QString flekWord = QString::fromUtf8(FlekWord(flek.GameFleks));
    const bool seven = mode.Seven || mode.SevenAgainst;
    const bool hundred = mode.Hundred || mode.HundredAgainst;
    QPoint offset(280, 350);
    int width = WidthWithoutSeven;
    if (seven) {
        gameButton->show();
        sevenButton->show();
        offset.setX(180);
        width = WidthWithSeven;
        // Only the caption changes with a hundred; the tag stays 3 and the answer is FlekGame
        // either way.
        gameButton->setText(hundred ? QStringLiteral("Na 100") : QStringLiteral("Na hru"));
        // Button 2 doubles the game and the seven together, so it needs both permissions. With
        // canFlekSeven true and canFlekGame false it stays off, and only button 4 can be used to
        // double.
        if (canFlekSeven && canFlekGame) {
            flekButton->setEnabled(true);
            flekButton->setText(flekWord);
        }
        gameButton->setEnabled(canFlekGame);
        sevenButton->setEnabled(canFlekSeven);
    } else {
        gameButton->hide();
        sevenButton->hide();
        // Without a seven button 2 means the game alone, so canFlekGame decides by itself.
        if (canFlekGame) {
            flekButton->setEnabled(true);
            flekButton->setText(flekWord);
        }
    }
    // Each box is open only while its announcement is not yet in the mode: with Seven set and no
    // hundred, the first stays disabled and the second opens. From round 2 on both stay disabled
    // and unticked.
    if (mode.IsTrumpGame() && flek.Round == 1) {
        sevenAgainst_->setEnabled(!seven);
        hundredAgainst_->setEnabled(!hundred);
    }
    SetGeometry(offset, width);
}

TFlekAnswer TFlekQuestion::Answer() const {
    TFlekAnswer answer;
    switch (Tag()) {
        case 2:
            answer.FlekGame = true;
            // In a game with a seven button 2 is enabled only when this is true, so both doublings
            // are then reported.
            answer.FlekSeven = canFlekSeven_;
            break;
        case 3:
            answer.FlekGame = true;
            break;
        case 4:
            answer.FlekSeven = true;
            break;
        default:
            break;
    }
    // Read whichever button was pressed: tag 1 with the first box ticked gives no doubling but
    // SevenAgainst.
    answer.SevenAgainst = sevenAgainst_->isChecked();
    answer.HundredAgainst = hundredAgainst_->isChecked();
    return answer;
}

TFlekAnswer TFlekQuestion::AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                                   bool canFlekGame) {
    Prepare(mode, flek, canFlekSeven, canFlekGame);
    Run();
    return Answer();
}

TFlekBadQuestion::TFlekBadQuestion(QWidget& mainWindow, TActiveDialog& active)
    : TQuestionDialog(mainWindow, active, adFlekBad, QStringLiteral("Navýšení hry")) {
    AddButton(QStringLiteral("Dobrý"), 1);
    AddButton(QStringLiteral("Flek"), 2);
    AddButton(QStringLiteral("Špatný"), 3);
    TGameMode betl;
    betl.SetMode(gmBetl);
    Prepare(betl, TGameFlek{}, true);
}

void TFlekBadQuestion::Prepare(const TGameMode& mode, const TGameFlek& flek, bool canFlek) {
    SetPreset(1);
    QPushButton* flekButton = Button(2);
    QPushButton* durchButton = Button(3);
    flekButton->setEnabled(canFlek);
    durchButton->setEnabled(false);
    QPoint offset(230, 365);
    int width = FullWidth;
    // A durch, or a betl in any round but the first, goes to the narrow form.
    if (mode.GetMode() == gmBetl && flek.Round == 1) {
        durchButton->setEnabled(true);
        durchButton->show();
    } else {
        // Narrowed so that "Špatný" falls outside.
        durchButton->hide();
        // About half of the 97 pixels the width loses (303 to 206), so the middle stays put: 230 +
        // 151 = 381 and 278 + 103 = 381.
        offset.rx() += 48;
        width = NarrowWidth;
    }
    SetGeometry(offset, width);
}

TFlekBadAnswer TFlekBadQuestion::Answer() const {
    TFlekBadAnswer answer;
    // Tag 1 leaves both fields false, which accepts the game as it is.
    answer.Flek = Tag() == 2;
    answer.TakeDurch = Tag() == 3;
    return answer;
}

TFlekBadAnswer TFlekBadQuestion::AskFlekBad(const TGameMode& mode, const TGameFlek& flek,
                                            bool canFlek) {
    Prepare(mode, flek, canFlek);
    Run();
    return Answer();
}

}  // namespace zolvar
