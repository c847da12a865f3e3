/*
 * Builds the main window and joins the menu, the table, the side windows and the game controller.
 * The constructor makes what can exist without settings; Start then loads the settings, creates
 * and places the table, loads its pictures and only then makes the controller, so table_, frames_
 * and game_ stay null until their step and are tested before use. Menu commands reach the
 * controller through game_, and it answers through the host methods that show the button, hints
 * and errors. While ProcessPendingAndPause runs events, busy_ refuses commands and puts off a
 * close. Shutdown stops the timers and saves, once.
 */
#include "desktop/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "common/error.h"
#include "common/paths.h"
#include "common/random.h"
#include "desktop/aboutform.h"
#include "desktop/billform.h"
#include "desktop/czechtexts.h"
#include "desktop/guard.h"
#include "desktop/historyform.h"
#include "desktop/qtext.h"
#include "desktop/qtpictures.h"
#include "desktop/questions.h"
#include "desktop/settingform.h"
#include "desktop/soundoutput.h"
#include "desktop/statsform.h"
#include "desktop/statsreport.h"
#include "desktop/steptimer.h"
#include "desktop/tablewidget.h"
#include "desktop/version.h"
#include "desktop/windowplace.h"
#include "money/moneylog.h"
#include "settings/settingsfile.h"

namespace zolvar {

namespace {

// The button's place and font in table pixels at scale 1; PlaceTableButton turns them into window
// pixels.
constexpr int ButtonX = 350;
constexpr int ButtonY = 350;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 26;
constexpr int ButtonFontPixels = 13;
constexpr int PauseMs = 300;

}  // namespace

// A 1920 x 1080 screen gives (558, 236): 1120 / 2 - 2 and 480 / 2 - 4. The result is relative to
// the screen's own corner, and negative on a screen smaller than 800 x 600.
QPoint CentredPosition(QSize screen) {
    return {(screen.width() - 800) / 2 - 2, (screen.height() - 600) / 2 - 4};
}

// The initialisers lean on the members' order in the class: context_ reads the paths out of
// parts_, history_ takes the names from context_, and waves_ takes the sound output and the random
// source. Moving one of these members above its source would read it before it is made.
TMainForm::TMainForm(TDesktopParts parts)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      parts_(std::move(parts)),
      context_(parts_.Paths, parts_.Separator),
      history_(context_.Setting.Names),
      waves_(parts_.Sound.get(), context_.Random) {
    setWindowTitle(Text(VersionCaption(ProgramVersion())));

    client_ = new QWidget(this);
    client_->setMinimumSize(TableWidth / 2, TableHeight / 2);
    auto* tableLayout = new QVBoxLayout(client_);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(client_);
    menu_ = std::make_unique<TMainMenu>(*menuBar());
    // The table at its own size under the menu, until the settings say more.
    resize(DefaultSize());

    button_ = new QPushButton(client_);
    button_->setObjectName(QStringLiteral("Button"));
    // There is no table widget yet, so the place is worked out from the client area; TableRescaled
    // corrects it later.
    PlaceTableButton();
    button_->hide();
    // Reached by Tab, it answers to Enter as well as to Space.
    button_->setAutoDefault(true);
    connect(button_, &QPushButton::clicked, this, [this] {
        Guarded(this, [this] {
            // Before the start has made the controller, and after a failed start, a click does
            // nothing.
            if (game_) game_->HumanButtonClick();
        });
    });

    gameTimer_ = std::make_unique<TQtStepTimer>(this);
    gameTimer_->OnTimer = [this] {
        if (game_) game_->TimerTimer();
    };

    aboutForm_ = new TAboutForm(*this, active_, ProgramVersion(), parts_.OpenUrl, context_.Paths);
    statsForm_ = new TStatsForm(*this, context_);
    active_.Register(adStats, statsForm_);
    settingForm_ = new TSettingForm(*this, active_, context_);
    // The windows that the controller talks to exist before it is made.
    questions_ = std::make_unique<TQtQuestions>(*this, active_);
    // The history window keeps references to history_ and the paths, and the bill window is given
    // the history window, hence this order.
    historyForm_ = new THistoryForm(*this, history_, context_.Paths);
    billForm_ = new TBillForm(*this, active_, *historyForm_, context_.Separator);
    historyForm_->OnSave = [this](const std::string& fileName) {
        if (game_) game_->SaveRecord(fileName);
    };

    ConnectMenu();
    // Covers a program that quits without closing this window. After an ordinary close this second
    // call finds shutDown_ set and returns.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TMainForm::Shutdown);
}

TMainForm::~TMainForm() {
    // The controller goes before the table, the windows and the timers it uses.
    game_.reset();
}

// Whatever was made before the failure stays. If the pictures fail, for instance, the table
// exists, but initialized_ is false and game_ is null, so "Nová" and "Otevřít..." are refused
// while the window itself can still open.
std::optional<QString> TMainForm::Start() {
    context_.Random.SeedFromClock();
    try {
        StartSteps();
    } catch (...) {
        return QString::fromUtf8(StartFailurePrefix) + CurrentErrorText();
    }
    return std::nullopt;
}

// The order matters: the table, the window's place, the colour and the sound all read the
// settings, and the pictures are chosen by the scale of a table that already has its size.
void TMainForm::StartSteps() {
    try {
        context_.LoadSettings();
    } catch (const ESettingsValues& e) {
        // Wrong values end the start here, before the statistics and the table; the added sentence
        // tells the user when changed settings will be saved.
        throw EZolvarError(std::string(e.what()) + "\n" + SettingsKeptAfterOk);
    }
    context_.StartMoneyLog();
    // Raised before the load, so that from this step on Shutdown saves the statistics; a failure
    // in the settings leaves it down.
    statsLoaded_ = true;
    LoadStatsReported(this, context_);
    CreateTable();
    PlaceWindow();

    TDXMachine& machine = table_->DXMachine;
    machine.SetBackColor(static_cast<TColor>(context_.Setting.Appearance.Color));
    // The loader asks for the scale at each load, so a reload after resizing can choose the other
    // size of the sheets.
    machine.AttachLoader(
        std::make_unique<TQtPictureLoader>([this] { return tableWidget_->EffectiveScale(); }));
    // Remembers which size this load asks for; TableRescaled compares with it to decide whether to
    // load again.
    doubleSize_ = UsesDoubleSize(tableWidget_->EffectiveScale());
    if (!LoadTablePictures(machine, context_.Paths, context_.Setting.Appearance)) {
        throw EZolvarError(machine.LastError());
    }
    // From here on TableRescaled may reload pictures and the game commands are no longer refused.
    initialized_ = true;
    machine.SetActive(true);
    frames_->SetEnabled(true);

    button_->hide();
    // The controller gets the whole window, so it is made once the table, its pictures and the
    // frames are ready.
    if (parts_.MakeGame) game_ = parts_.MakeGame(*this);
    StartSound();
}

void TMainForm::CreateTable() {
    table_ = std::make_unique<TTable>(context_.Setting, context_.Random, context_.Separator);
    tableWidget_ = new TTableWidget(table_->DXMachine, client_);
    tableWidget_->setObjectName(QStringLiteral("DXDraw"));
    client_->layout()->addWidget(tableWidget_);
    tableWidget_->show();
    // The table's keys reach it from the start.
    tableWidget_->setFocus();
    // The button is older than the table widget, and a later sibling lies on top, so without this
    // the table would cover it.
    button_->raise();
    connect(tableWidget_, &TTableWidget::Rescaled, this, &TMainForm::TableRescaled);
    // The settings window was made in the constructor, before there was a table to give it.
    settingForm_->AttachTable(table_.get());
    frames_ = std::make_unique<TFrameDriver>(table_->DXMachine, *tableWidget_, *parts_.Activity);
}

void TMainForm::StartSound() {
    if (!parts_.SoundDevice) {
        // Told once, without holding up the start; the game runs silently.
        auto* box = new QMessageBox(QMessageBox::NoIcon, windowTitle(),
                                    QString::fromUtf8(NoSoundMessage), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("NoSoundMessage"));
        CzechButtons(*box);
        box->setWindowModality(Qt::NonModal);
        // Nothing keeps a pointer to the box, so it deletes itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    }
    waves_.LoadDir(context_.DataFile("wav"));
    waves_.SetEnabled(context_.Setting.SoundEnabled);
    // Setting the mark in code does not emit triggered, so the menu's sound command does not run
    // here.
    menu_->MniSettingsSound->setChecked(context_.Setting.SoundEnabled);
}

// Both timers stop before anything is saved. The window's place goes into the settings before they
// are written, and closeEvent calls this while the window is still visible, as KeepWindowPlace
// requires.
void TMainForm::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (frames_) frames_->SetEnabled(false);
    gameTimer_->SetEnabled(false);
    // Statistics never loaded are not written over.
    if (statsLoaded_) SaveStatsReported(this, context_);
    KeepWindowPlace();
    Guarded(this, [this] { context_.SaveSettings(); });
}

QSize TMainForm::DefaultSize() const {
    return {TableWidth, TableHeight + menuBar()->sizeHint().height()};
}

// Uses the kept geometry if RestorableGeometry accepts it for the present screens, else the
// default window on the primary screen. defaultPos_ is set only in the second case, which is how
// KeepWindowPlace tells an untouched window.
void TMainForm::PlaceWindow() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->geometry());
    const TWindowPlace& place = context_.Setting.Window;
    if (const auto geometry = RestorableGeometry(place, DefaultSize() / 2, screens)) {
        setGeometry(*geometry);
        // The normal geometry is set first, so that leaving the maximised state has a size and
        // place to return to.
        if (place.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(DefaultSize());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // The screen's corner is added because a primary screen need not start at (0, 0): at
            // (1920, 0) with 1920 x 1080 the window goes to (2478, 236).
            move(screen->geometry().topLeft() + CentredPosition(screen->geometry().size()));
        }
        defaultPos_ = pos();
    }
    // The table takes its size now, so that the pictures fit it from the
    // start; the layout gives it the same once the window shows.
    QSize inside = size();
    // The window is not shown yet, so size() may still be that of the normal window; the screen's
    // available area stands for the maximised size.
    if (isMaximized()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            inside = screen->availableGeometry().size();
        }
    }
    tableWidget_->resize(inside - QSize(0, menuBar()->sizeHint().height()));
}

void TMainForm::KeepWindowPlace() {
    // A window never shown has no place of the user's.
    if (!isVisible()) return;
    const bool normal =
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    // Without defaultPos_, when a kept place was restored, this is false and the place is written
    // again. A window back at the default after a place was kept is written too, replacing the old
    // place.
    const bool atDefault =
        normal && size() == DefaultSize() && defaultPos_ && pos() == *defaultPos_;
    // Like the settings' new keys: nothing is written for the default window
    // until a place was kept.
    if (atDefault && context_.Setting.Window == TWindowPlace{}) return;
    context_.Setting.Window = PlaceOf(*this);
}

// The button moves at each change, but the pictures reload only when the scale crosses the limit
// in UsesDoubleSize: 1.4 to 1.6 loads, 1.6 to 1.9 does not.
void TMainForm::TableRescaled() {
    PlaceTableButton();
    if (!initialized_) return;
    const bool doubleSize = UsesDoubleSize(tableWidget_->EffectiveScale());
    if (doubleSize == doubleSize_) return;
    // Noted before the load, so a failed load is not tried again at each resize, only after the
    // limit is crossed the other way.
    doubleSize_ = doubleSize;
    // A failed load keeps the pictures the table shows.
    LoadTablePictures(table_->DXMachine, context_.Paths, context_.Setting.Appearance);
}

void TMainForm::PlaceTableButton() {
    const TTableView view = tableWidget_ ? tableWidget_->View() : FitTable(client_->size());
    // Its edges on the table's pixels, rounded.
    const QPoint topLeft = view.FromTable(QPointF(ButtonX, ButtonY)).toPoint();
    // Both corners are rounded and the size is their difference. With a view that only scales by
    // 1.5, the corners are (525, 525) and (638, 564), the size 113 x 39 and the font 20 pixels.
    const QPoint end =
        view.FromTable(QPointF(ButtonX + ButtonWidth, ButtonY + ButtonHeight)).toPoint();
    button_->setGeometry(QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(ButtonFontPixels * view.Scale))));
    font.setBold(true);
    button_->setFont(font);
}

void TMainForm::SetFullScreen(bool on) {
    // Only the full screen flag changes, so a maximised window is maximised again afterwards.
    setWindowState(on ? windowState() | Qt::WindowFullScreen
                      : windowState() & ~Qt::WindowFullScreen);
}

void TMainForm::CloseFromOutside() {
    // Under a running step this only notes the request in closeAfterStep_; the modal windows are
    // closed either way.
    close();
    // Each closed dialog ends its own loop; one that refuses to close ends this.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->close()) break;
    }
}

void TMainForm::ConnectMenu() {
    const TMainMenu& m = *menu_;
    auto command = [this](QAction* action, auto&& body) {
        // triggered brings the state after the click. If sound is on and the click is refused,
        // checked is false and the mark is set back to true, without running the command again.
        connect(action, &QAction::triggered, this, [this, action, body](bool checked) {
            if (busy_) {
                // Refused under a running step; a check mark keeps showing
                // what is in force.
                if (action->isCheckable()) action->setChecked(!checked);
                return;
            }
            Guarded(this, [&] { body(checked); });
        });
    };
    command(m.MniGameNew, [this](bool) { NewCommand(); });
    command(m.MniGameOpen, [this](bool) { OpenCommand(); });
    command(m.MniGameShow, [this](bool) {
        if (game_) game_->LayDown();
    });
    command(m.MniGameHint, [this](bool) {
        if (game_) game_->Hint();
    });
    command(m.MniGameFaces, [this](bool checked) {
        if (table_) table_->DXMachine.SetShowAllFaces(checked);
    });
    command(m.MniGameAutoplay, [this](bool checked) {
        if (game_) game_->SetAutoplay(checked);
    });
    // Not refused under a running step: the close itself waits for its end.
    connect(m.MniGameEnd, &QAction::triggered, this,
            [this] { Guarded(this, [this] { close(); }); });
    command(m.MniStatsAttack, [this](bool) {
        TActiveDialog::TScope scope(active_, adStats);
        statsForm_->ShowAttack();
    });
    command(m.MniStatsDefence, [this](bool) { statsForm_->ShowDefence(); });
    command(m.MniStatsMoney, [this](bool) { statsForm_->ShowMoney(); });
    command(m.MniSettingsOptions, [this](bool) {
        // Confirm follows only an accepted dialog, which is what the start's message about wrong
        // settings promises.
        if (settingForm_->ShowModal()) context_.SettingsStore.Confirm();
    });
    command(m.MniSettingsSound, [this](bool checked) {
        waves_.SetEnabled(checked);
        context_.Setting.SoundEnabled = checked;
    });
    command(m.MniSettingsFullScreen, [this](bool checked) { SetFullScreen(checked); });
    command(m.MniHelpManual, [this](bool) { ManualCommand(); });
    command(m.MniHelpAbout, [this](bool) { aboutForm_->ShowModal(); });
}

bool TMainForm::RefusedUninitialized() {
    if (initialized_) return false;
    ShowMessage(this, QMessageBox::Critical, QStringLiteral("Upozornění"),
                QString::fromUtf8(NotInitializedMessage));
    return true;
}

void TMainForm::NewCommand() {
    if (RefusedUninitialized()) return;
    if (game_) game_->New();
}

void TMainForm::OpenCommand() {
    // After a failed start there is no table to deal on: refused as "Nová" is.
    if (RefusedUninitialized() || !game_) return;
    const QString file = AskOpenRecord(*this, RecordFolder(context_.Paths));
    // An empty name means that no record was chosen; the current deal stays.
    if (file.isEmpty()) return;
    game_->LoadRecord(DialogPath(file));
}

// The file is checked first, so that a missing manual gets its own message. The error_code form
// makes an unreadable path count as missing instead of throwing. Without an opener nothing
// happens.
void TMainForm::ManualCommand() {
    const std::string file = ManualFile(context_.Paths).string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw EZolvarError("Manuál '" + file + "' nebyl nalezen.");
    }
    if (parts_.OpenUrl && !parts_.OpenUrl(ManualUrl(context_.Paths))) {
        throw EZolvarError("Manuál '" + file + "' se nepodařilo otevřít.");
    }
}

void TMainForm::EnableNewAndOptions(bool enabled) {
    // A disabled action ignores its shortcut too, so F2 cannot start a new game either.
    menu_->MniGameNew->setEnabled(enabled);
    menu_->MniSettingsOptions->setEnabled(enabled);
}

void TMainForm::ShowTableButton(bool enabled, const std::string& caption) {
    button_->setEnabled(enabled);
    // An empty caption keeps the text the button already has.
    if (!caption.empty()) button_->setText(Text(caption));
    PlaceTableButton();
    button_->show();
}

void TMainForm::HideTableButton() {
    button_->hide();
}

void TMainForm::ShowHint(const std::string& text) {
    ShowMessage(this, QMessageBox::Information, QStringLiteral("Nejlepší tah"), Text(text));
}

void TMainForm::ShowError(const std::string& text, const std::string& caption) {
    ShowMessage(this, QMessageBox::Critical, Text(caption), Text(text));
}

void TMainForm::ProcessPendingAndPause() {
    // The events run here come in the middle of the controller's step: no
    // command may start another one under it.
    busy_ = true;
    QCoreApplication::processEvents();
    // This blocks the window's thread, so waiting repaints and input are handled before it, not
    // during it.
    QThread::msleep(PauseMs);
    busy_ = false;
    // A close asked for meanwhile waits until the step is back in the loop.
    if (std::exchange(closeAfterStep_, false)) {
        // Queued, so that Shutdown does not run beneath the controller's step. If the same step
        // pauses again and the call arrives there, busy_ is set and closeEvent puts the close off
        // once more.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Back from another program: an open question comes to the front again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) active_.Refocus();
    // Full screen left another way than by the command.
    if (event->type() == QEvent::WindowStateChange) {
        // Only the mark follows the window's state; setChecked does not run the command, so the
        // two cannot set each other off.
        menu_->MniSettingsFullScreen->setChecked(isFullScreen());
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (busy_) {
        closeAfterStep_ = true;
        event->ignore();
        return;
    }
    Shutdown();
    event->accept();
}

}  // namespace zolvar
