#pragma once

#include "bidding/player.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "desktop/questiondialog.h"

class QCheckBox;

namespace zolvar {

// "Navýšení hry" in a trump game: no doubling ("Dobrá"), a doubling of the
// game (and of the seven, when both may be doubled), of the game alone ("Na
// hru" / "Na 100") or of the seven alone ("Na sedmu"); in the first round also
// "sedma proti" and "100 proti". 400 pixels wide with a seven, else 208 with
// only the first two buttons.
class TFlekQuestion : public TQuestionDialog {
    Q_OBJECT

  public:
    static constexpr int WidthWithSeven = 400;
    static constexpr int WidthWithoutSeven = 208;

    TFlekQuestion(QWidget& mainWindow, TActiveDialog& active);

    void Prepare(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven, bool canFlekGame);
    // The answer of the tag pressed and the check boxes.
    TFlekAnswer Answer() const;
    TFlekAnswer AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                        bool canFlekGame);

    QCheckBox* CheckBox1() const { return sevenAgainst_; }
    QCheckBox* CheckBox2() const { return hundredAgainst_; }

  private:
    QCheckBox* sevenAgainst_;
    QCheckBox* hundredAgainst_;
    bool canFlekSeven_ = false;
};

// "Navýšení hry" in a betl or durch: "Dobrý", "Flek" and, for a betl in the
// first round, "Špatný" (take the betl over and play durch). Without "Špatný"
// the dialog is narrowed so that the button falls outside it.
class TFlekBadQuestion : public TQuestionDialog {
    Q_OBJECT

  public:
    static constexpr int FullWidth = 303;
    static constexpr int NarrowWidth = 206;

    TFlekBadQuestion(QWidget& mainWindow, TActiveDialog& active);

    void Prepare(const TGameMode& mode, const TGameFlek& flek, bool canFlek);
    TFlekBadAnswer Answer() const;
    TFlekBadAnswer AskFlekBad(const TGameMode& mode, const TGameFlek& flek, bool canFlek);
};

}  // namespace zolvar
