#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/activedialog.h"
#include "desktop/framedriver.h"
#include "desktop/gamecommands.h"
#include "desktop/mainmenu.h"
#include "desktop/recorddialogs.h"
#include "desktop/urlopener.h"
#include "game/gamecontext.h"
#include "game/gameio.h"
#include "game/history.h"
#include "table/table.h"
#include "table/waves.h"

class QPushButton;

namespace zolvar {

class TAboutForm;
class TBillForm;
class THistoryForm;
class TMainForm;
class TQtQuestions;
class TQtStepTimer;
class TStatsForm;
class TSettingForm;
class TTableWidget;

// What the main window is built with: the real ones for the program, fakes in
// tests.
struct TDesktopParts {
    std::unique_ptr<TActivity> Activity;
    std::unique_ptr<TSoundOutput> Sound;
    bool SoundDevice = true;  // false: the message, and a silent game
    // Makes the game controller at its step of the start; the window reaches
    // it through these commands. Without it the menu's game commands do
    // nothing.
    std::function<std::unique_ptr<TGameCommands>(TMainForm&)> MakeGame;
    // Opens the manual ("Manuál" and the about window's link).
    TUrlOpener OpenUrl;
    // Where the program's files live, and the user's decimal separator.
    TProgramPaths Paths;
    char Separator = '.';
};

// The window's top-left corner: centred for an 800 x 600 area.
QPoint CentredPosition(QSize screen);

inline constexpr const char* StartFailurePrefix = "Nastaly problémy při inicializaci programu:\r\n";
inline constexpr const char* NoSoundMessage =
    "Nelze inicializovat zvuk (DXSound.Initialize failed).";
// Added to the message of a settings file with wrong values.
inline constexpr const char* SettingsKeptAfterOk =
    "Změny nastavení se uloží, teprve až je potvrdíte tlačítkem OK v okně „Možnosti...“.";
inline constexpr const char* NotInitializedMessage =
    "Nelze pokračovat, program není správně inicializován";

// The program's main window: the menu, the card table filling the client area
// (800 x 562 at first, scaled with the window, which may be maximised and full
// screen, and whose place the settings keep) with its button, the two timers,
// the question dialogs, the bill and the hand history. It implements what the
// controller asks of the rest of the window.
class TMainForm : public QMainWindow, public TGameHost {
    Q_OBJECT

  public:
    explicit TMainForm(TDesktopParts parts);
    ~TMainForm() override;

    // The start-up steps in their order; the first that fails ends them and
    // its message comes back, to be shown with the caption "Upozornění".
    std::optional<QString> Start();
    // Statistics, then settings are saved; once, when the window closes.
    void Shutdown();
    // "Konec" asked from outside the menu (a signal): the modal windows open
    // over the table are closed too, so that their loops end with the program.
    void CloseFromOutside();

    void EnableNewAndOptions(bool enabled) override;
    void ShowTableButton(bool enabled, const std::string& caption) override;
    void HideTableButton() override;
    void ShowHint(const std::string& text) override;
    void ShowError(const std::string& text, const std::string& caption) override;
    void ProcessPendingAndPause() override;

    // Pictures loaded and the drawing machine started.
    bool Initialized() const { return initialized_; }
    int ActiveDialog() const { return active_.Current(); }
    TActiveDialog& ActiveDialogs() { return active_; }

    // Made by the start after the settings; nullptr before or when the start
    // failed sooner.
    TTable* Table() const { return table_.get(); }
    TTableWidget* TableWidget() const { return tableWidget_; }
    TFrameDriver* Frames() const { return frames_.get(); }
    // The game's settings, statistics, money log and random source.
    TGameContext& Context() { return context_; }
    TWaves& Waves() { return waves_; }
    THandHistory& History() { return history_; }
    TQtQuestions& Questions() { return *questions_; }
    TQtStepTimer& GameTimer() { return *gameTimer_; }
    TBillForm& BillForm() { return *billForm_; }
    THistoryForm& HistoryForm() { return *historyForm_; }
    TStatsForm& StatsForm() { return *statsForm_; }
    TSettingForm& SettingForm() { return *settingForm_; }
    TAboutForm& AboutForm() { return *aboutForm_; }
    TGameCommands* Game() const { return game_.get(); }
    const TMainMenu& Menu() const { return *menu_; }
    QPushButton& Button() const { return *button_; }

    // "Otevřít..." asks for the record in this dialog.
    TFileDialog AskOpenRecord = AskRecordToOpen;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void StartSteps();
    void CreateTable();
    // The inside of the default window: the menu over the table at 800 x 562.
    QSize DefaultSize() const;
    // At the place the settings keep, else the default window centred.
    void PlaceWindow();
    // Into the settings, unless the default window was never changed.
    void KeepWindowPlace();
    // The button follows the table; the sheets follow the scale.
    void TableRescaled();
    void PlaceTableButton();
    void SetFullScreen(bool on);
    void StartSound();
    void ConnectMenu();
    // The message of a failed start; true when it was shown.
    bool RefusedUninitialized();
    void NewCommand();
    void OpenCommand();
    void ManualCommand();

    TDesktopParts parts_;
    TGameContext context_;
    TActiveDialog active_;
    THandHistory history_;
    TWaves waves_;
    std::unique_ptr<TTable> table_;
    std::unique_ptr<TFrameDriver> frames_;
    std::unique_ptr<TMainMenu> menu_;
    std::unique_ptr<TQtStepTimer> gameTimer_;
    std::unique_ptr<TQtQuestions> questions_;
    std::unique_ptr<TGameCommands> game_;
    // Children of the window.
    QWidget* client_;
    TTableWidget* tableWidget_ = nullptr;
    QPushButton* button_;
    TAboutForm* aboutForm_;
    THistoryForm* historyForm_;
    TStatsForm* statsForm_;
    TBillForm* billForm_;
    TSettingForm* settingForm_;
    bool initialized_ = false;
    bool statsLoaded_ = false;
    bool shutDown_ = false;
    // While ProcessPendingAndPause runs the window's events: the menu's
    // commands are refused and a close is put off until the step is over.
    bool busy_ = false;
    bool closeAfterStep_ = false;
    bool doubleSize_ = false;  // the sheets at twice the size were asked for
    // Where the default window was put, when it was.
    std::optional<QPoint> defaultPos_;
};

}  // namespace zolvar
