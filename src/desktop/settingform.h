#pragma once

#include <QDialog>

#include "desktop/activedialog.h"
#include "desktop/settingpages.h"
#include "settings/gamesetting.h"

class QPushButton;
class QTabWidget;

namespace zolvar {

struct TGameContext;
class TTable;

inline constexpr const char* DecimalFormatMessage = "Hodnota neodpovídá formátu desetinného čísla!";
inline constexpr const char* IntegerFormatMessage = "Hodnota musí být celé číslo!";
inline constexpr const char* BadValueCaption = "Nepovolená hodnota";
inline constexpr const char* GraphicsProblemCaption = "Problém s grafikou";

// "Nastavení": edits a working copy of the settings, Edited, taken from the
// record in force whenever the dialog is shown. Every change goes into Edited
// at once and the controls are shown again from it; OK puts it in force with
// the table's colour, card back and faces, "Zrušit" (or Escape) drops it.
class TSettingForm : public QDialog {
    Q_OBJECT

  public:
    // Edits the context's settings; money in its decimal separator, the back
    // picture from its data folders.
    TSettingForm(QWidget& mainWindow, TActiveDialog& active, TGameContext& context);

    // The table whose colour and pictures OK changes; without one OK only
    // stores the record.
    void AttachTable(TTable* table) { table_ = table; }
    // Modal, centred on the main window, while ActiveDialog is 4; true when
    // the user confirmed it with OK.
    bool ShowModal();

    const TGameSetting& Edited() const { return edited_; }

    QTabWidget* PageControl() const { return pages_; }
    TPlayersPage& Players() const { return *players_; }
    TRulesPage& Rules() const { return *rules_; }
    TSpeedPage& Speed() const { return *speed_; }
    TOtherPage& Other() const { return *other_; }
    QPushButton* BtnOK() const { return okButton_; }
    QPushButton* BtnCancel() const { return cancelButton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter in a money field with a wrong value brings its message and keeps
    // the dialog open instead of pressing OK.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // "Zrušit" and Escape: a field being typed in is left unchecked, since
    // its value is dropped with the rest.
    void reject() override;

  private:
    void Connect();
    void FormActivate();
    void ShowValues();
    void ShowColor();
    void ShowPreview();
    void NamesExit();
    // False when a message was shown.
    bool MoneyExit();
    void Button1Click();
    void ShufflingClick(int id);
    void UpDownShuffleClick();
    void DelayClick(int id);
    void UpDownDelayClick();
    void ColorPanelClick();
    void AppearExit();
    void SpeedButton1Click();
    void BtnOKClick();
    // After a failed picture load: the machine's message, and the dialog closes.
    void GraphicsProblem(const std::string& message);

    QWidget& main_;
    TActiveDialog& active_;
    const TProgramPaths& paths_;
    const char separator_;
    TGameSetting& setting_;
    TTable* table_ = nullptr;
    TGameSetting edited_;
    // Set while the controls are being filled, so that their signals are not
    // taken for the user's changes.
    bool showing_ = false;
    // A message of MoneyExit takes the focus, which makes a field finish its
    // editing once more.
    bool checkingMoney_ = false;
    // Set while the dialog closes unconfirmed.
    bool rejecting_ = false;

    QTabWidget* pages_;
    TPlayersPage* players_;
    TRulesPage* rules_;
    TSpeedPage* speed_;
    TOtherPage* other_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace zolvar
