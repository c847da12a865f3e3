/*
 * Edits the game settings in a modal dialog of four pages. FormActivate copies setting_ into
 * edited_, the handlers change edited_ only, and ShowValues writes it back into the fields;
 * BtnOKClick finally loads changed pictures and stores the result, while cancelling leaves
 * setting_ alone. Three flags keep signals from running handlers at the wrong time: showing_ while
 * fields are being filled, checkingMoney_ while the money fields are being checked, and rejecting_
 * while the dialog is being cancelled.
 */
#include "desktop/settingform.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "common/error.h"
#include "common/paths.h"
#include "desktop/czechtexts.h"
#include "desktop/historyform.h"
#include "desktop/qtext.h"
#include "desktop/qtpictures.h"
#include "game/gamecontext.h"
#include "settings/numbers.h"
#include "table/table.h"

namespace zolvar {

namespace {

std::string Str(const QLineEdit& edit) {
    return edit.text().toStdString();
}

TColor FromQColor(const QColor& color) {
    // Red goes into the lowest byte: red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

// The credits are shown to five decimals, so that sums of prices do not show
// their binary noise.
double CreditShown(double credit) {
    // A sum such as 0.30000000000000004 becomes 30000 after scaling and rounding, and is shown as
    // 0.3.
    return std::nearbyint(credit * 100000) / 100000;
}

void Check(QButtonGroup& group, int id) {
    // An id without a button leaves the group as it is. Checking a button from code does not emit
    // idClicked, so the click handlers stay quiet.
    if (QAbstractButton* button = group.button(id)) button->setChecked(true);
}

void BadValue(QWidget* parent, QMessageBox::Icon icon, const char* text) {
    QMessageBox box(icon, Utf8(BadValueCaption), Utf8(text), QMessageBox::Ok, parent);
    CzechButtons(box);
    box.exec();
}

}  // namespace

TSettingForm::TSettingForm(QWidget& mainWindow, TActiveDialog& active, TGameContext& context)
    : QDialog(&mainWindow),
      main_(mainWindow),
      active_(active),
      paths_(context.Paths),
      separator_(context.Separator),
      setting_(context.Setting) {
    setWindowTitle(QStringLiteral("Nastavení"));
    active_.Register(adSettings, this);

    auto* column = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl"));
    players_ = new TPlayersPage(pages_);
    rules_ = new TRulesPage(pages_);
    speed_ = new TSpeedPage(pages_);
    other_ = new TOtherPage(pages_);
    pages_->addTab(players_, Utf8("Hráči"));
    pages_->addTab(rules_, Utf8("Pravidla"));
    pages_->addTab(speed_, Utf8("Rychlost"));
    pages_->addTab(other_, Utf8("Ostatní"));
    column->addWidget(pages_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("BtnOK"));
    // Enter presses OK by default; eventFilter holds the key back when a money field does not
    // parse.
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(Utf8("Zrušit"), this);
    cancelButton_->setObjectName(QStringLiteral("BtnCancel"));
    // Without this, Cancel would become the default button whenever it has the focus, and Enter
    // would discard the edits.
    cancelButton_->setAutoDefault(false);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    column->addLayout(buttons);
    // The size is fixed only now, when the layout holds all the pages and buttons.
    setFixedSize(sizeHint());

    Connect();
}

void TSettingForm::Connect() {
    for (QLineEdit* name : {players_->EditName1, players_->EditName2, players_->EditName3}) {
        connect(name, &QLineEdit::editingFinished, this, &TSettingForm::NamesExit);
    }
    for (QLineEdit* money : {players_->EditCredit1, players_->EditCredit2, players_->EditCredit3,
                             rules_->EditPrice1, rules_->EditPrice2, rules_->EditPrice3,
                             rules_->EditPrice4, rules_->EditPrice5, rules_->EditPrice6}) {
        connect(money, &QLineEdit::editingFinished, this, [this] { MoneyExit(); });
        // The filter sees Enter before the field does, which editingFinished alone could not
        // offer.
        money->installEventFilter(this);
    }
    connect(players_->Button1, &QPushButton::clicked, this, &TSettingForm::Button1Click);

    connect(rules_->GrpShuffling, &QButtonGroup::idClicked, this, &TSettingForm::ShufflingClick);
    for (QSpinBox* arrows : {rules_->UpDownShuffle1, rules_->UpDownShuffle2, rules_->UpDownShuffle3,
                             rules_->UpDownShuffle4}) {
        connect(arrows, &QSpinBox::valueChanged, this, &TSettingForm::UpDownShuffleClick);
    }

    connect(speed_->GrpDelays, &QButtonGroup::idClicked, this, &TSettingForm::DelayClick);
    for (QSpinBox* arrows : {speed_->UpDownDelay1, speed_->UpDownDelay2, speed_->UpDownDelay3,
                             speed_->UpDownDelay4, speed_->UpDownDelay5, speed_->UpDownDelay6}) {
        connect(arrows, &QSpinBox::valueChanged, this, &TSettingForm::UpDownDelayClick);
    }

    connect(other_->ColorPanel, &QPushButton::clicked, this, &TSettingForm::ColorPanelClick);
    connect(other_->SpeedButton1, &QToolButton::clicked, this, &TSettingForm::SpeedButton1Click);
    // A choice in these takes effect at once; there is nothing to check.
    for (QButtonGroup* group : {speed_->GrpAnimations, other_->GrpSorting, other_->GrpSortingX}) {
        connect(group, &QButtonGroup::idClicked, this, &TSettingForm::AppearExit);
    }
    // activated reports only choices made by the user, so filling the combo boxes in ShowValues
    // does not come back as an edit.
    connect(other_->ComboFaces, &QComboBox::activated, this, &TSettingForm::AppearExit);
    connect(players_->ComboLevel, &QComboBox::activated, this,
            [this](int index) { edited_.Level = index == 1 ? plStrong : plStandard; });
    connect(other_->EditPattern, &QLineEdit::editingFinished, this, &TSettingForm::AppearExit);

    connect(okButton_, &QPushButton::clicked, this, &TSettingForm::BtnOKClick);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

bool TSettingForm::ShowModal() {
    TActiveDialog::TScope scope(active_, adSettings);
    CentreOn(*this, main_);
    return exec() == QDialog::Accepted;
}

void TSettingForm::showEvent(QShowEvent* event) {
    // Un-minimising the program shows the dialog again: that keeps the edits.
    if (!event->spontaneous()) FormActivate();
    QDialog::showEvent(event);
}

void TSettingForm::FormActivate() {
    // Each new showing starts from the confirmed settings, which drops whatever a cancelled
    // showing left in edited_.
    edited_ = setting_;
    // A field left half-typed by a cancelled showing is not checked when the
    // first page takes the focus from it; it is filled anew below.
    showing_ = true;
    pages_->setCurrentIndex(0);
    const TGameSetting& e = edited_;
    // A value outside 0 to last - 1 selects the last button: with last = 2, mode 3 gives id 2, and
    // so does an out-of-range mode 0, which arrives here as -1.
    const auto pick = [](int value, int last) { return value >= 0 && value < last ? value : last; };
    Check(*rules_->GrpShuffling, pick(e.Shuffling.Mode - 1, 2));
    Check(*speed_->GrpDelays, pick(e.Delays.Mode - 1, 3));
    Check(*speed_->GrpAnimations, pick(e.Appearance.Animations, 3));
    Check(*other_->GrpSorting, pick(e.Appearance.Sorting, 2));
    Check(*other_->GrpSortingX, e.Appearance.SortingX == 0 ? 0 : 1);
    ShowValues();
}

void TSettingForm::ShowValues() {
    // setValue emits valueChanged for each spin box that changes. Without the flag, the handlers
    // would read boxes not filled yet and overwrite edited_ with their old contents.
    showing_ = true;
    const TGameSetting& e = edited_;
    TPlayersPage& p = *players_;
    p.EditName1->setText(Text(e.Names[1]));
    p.EditName2->setText(Text(e.Names[2]));
    p.EditName3->setText(Text(e.Names[3]));
    p.EditCredit1->setText(Text(FloatToText(CreditShown(e.Credits[1]), separator_)));
    p.EditCredit2->setText(Text(FloatToText(CreditShown(e.Credits[2]), separator_)));
    p.EditCredit3->setText(Text(FloatToText(CreditShown(e.Credits[3]), separator_)));

    TRulesPage& r = *rules_;
    r.EditPrice1->setText(Text(FloatToText(e.PriceBasis, separator_)));
    r.EditPrice2->setText(QString::number(e.PriceOf100));
    r.EditPrice3->setText(QString::number(e.PriceOfBetl));
    r.EditPrice4->setText(QString::number(e.PriceOfDurch));
    r.EditPrice5->setText(QString::number(e.PriceOf7));
    r.EditPrice6->setText(QString::number(e.PriceOfQuiet7));
    r.UpDownShuffle1->setValue(e.Shuffling.Shuffles);
    r.UpDownShuffle2->setValue(e.Shuffling.Cuts);
    // The throws' full range first, so that the values do not meet bounds left
    // from before; then each bounds the other.
    r.UpDownShuffle3->setRange(1, 32);
    r.UpDownShuffle4->setRange(1, 32);
    r.UpDownShuffle3->setValue(e.Shuffling.MaxThrow);
    r.UpDownShuffle4->setValue(e.Shuffling.MinThrow);
    // With throws from 4 to 9, the box for the largest now accepts 4 to 32 and the box for the
    // smallest 1 to 9, so the arrows cannot cross.
    r.UpDownShuffle3->setMinimum(r.UpDownShuffle4->value());
    r.UpDownShuffle4->setMaximum(r.UpDownShuffle3->value());
    // The numbers can be changed only in mode 3; the other modes show theirs greyed out. The
    // pauses below do the same with mode 4.
    const bool ownShuffling = e.Shuffling.Mode == 3;
    for (QSpinBox* arrows :
         {r.UpDownShuffle1, r.UpDownShuffle2, r.UpDownShuffle3, r.UpDownShuffle4}) {
        arrows->setEnabled(ownShuffling);
    }

    TSpeedPage& s = *speed_;
    const std::array<std::pair<QSpinBox*, std::int32_t>, 6> pauses = {{
        {s.UpDownDelay1, e.Delays.Trump},
        {s.UpDownDelay2, e.Delays.Talon},
        {s.UpDownDelay3, e.Delays.Bubble},
        {s.UpDownDelay4, e.Delays.LastBubble},
        {s.UpDownDelay5, e.Delays.Card},
        {s.UpDownDelay6, e.Delays.Trick},
    }};
    for (const auto& [arrows, pause] : pauses) {
        arrows->setValue(pause);
        arrows->setEnabled(e.Delays.Mode == 4);
    }

    ShowColor();
    players_->ComboLevel->setCurrentIndex(EffectiveLevel(e) == plStrong ? 1 : 0);
    // Packs count from 1, combo box entries from 0; AppearExit adds the 1 back.
    other_->ComboFaces->setCurrentIndex(e.Appearance.Pack - 1);
    other_->EditPattern->setText(Text(e.Appearance.Pattern));
    ShowPreview();
    showing_ = false;
}

void TSettingForm::ShowColor() {
    QPalette palette = other_->ColorShape->palette();
    palette.setColor(QPalette::Window, ToQColor(static_cast<TColor>(edited_.Appearance.Color)));
    other_->ColorShape->setPalette(palette);
}

void TSettingForm::ShowPreview() {
    QLabel& preview = *other_->ImgPattern;
    const QImage image(Text(PatternFile(paths_, edited_.Appearance).string()));
    // A file that is missing or cannot be read gives a null image; the preview is then hidden
    // rather than left showing the previous back.
    if (image.isNull()) {
        preview.clear();
        preview.hide();
        return;
    }
    // Shown as on the table: the key colour around the corners is not drawn.
    QPixmap picture = QPixmap::fromImage(KeyedImage(image, clCardKey));
    // Larger pictures are shrunk to fit with their proportions kept; smaller ones are not
    // enlarged.
    if (picture.width() > preview.width() || picture.height() > preview.height()) {
        picture = picture.scaled(preview.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    preview.setPixmap(picture);
    preview.show();
}

void TSettingForm::NamesExit() {
    if (showing_) return;
    edited_.Names[1] = Str(*players_->EditName1);
    edited_.Names[2] = Str(*players_->EditName2);
    edited_.Names[3] = Str(*players_->EditName3);
    // Refills the fields from edited_, so they show exactly what has been stored.
    ShowValues();
}

bool TSettingForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A refused value swallows the key, so the dialog stays open for a correction. After an
        // accepted one the key goes on to the field and from there to the default button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !MoneyExit()) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TSettingForm::reject() {
    // Closing the dialog can take the focus from a half-typed money field. The flag makes
    // MoneyExit ignore that, so cancelling does not bring up a complaint about a value that is
    // being dropped.
    rejecting_ = true;
    QDialog::reject();
    rejecting_ = false;
}

// Reads all the money fields together, whichever of them was left, and returns false if some text
// does not parse. A call that arrives while one of the flags is set checks nothing and returns
// true.
bool TSettingForm::MoneyExit() {
    if (showing_ || checkingMoney_ || rejecting_) return true;
    // The message box below takes the focus from the field, which can emit editingFinished again;
    // the flag stops a second check inside the first.
    checkingMoney_ = true;
    bool accepted = true;
    // The fields are assigned one by one, so an exception can come when some are already changed.
    // The copy undoes that partial work.
    const TGameSetting backup = edited_;
    try {
        edited_.Credits[1] = StrToFloatTolerant(Str(*players_->EditCredit1), separator_);
        edited_.Credits[2] = StrToFloatTolerant(Str(*players_->EditCredit2), separator_);
        edited_.Credits[3] = StrToFloatTolerant(Str(*players_->EditCredit3), separator_);
        edited_.PriceBasis = StrToFloatTolerant(Str(*rules_->EditPrice1), separator_);
    } catch (const EZolvarError&) {
        edited_ = backup;
        accepted = false;
        BadValue(this, QMessageBox::Critical, DecimalFormatMessage);
    }
    // Runs even if the decimals failed, so both messages can appear in turn. A failure here
    // restores the copy taken at the start and so also takes back decimals that parsed.
    try {
        edited_.PriceOf100 = StrToIntStrict(Str(*rules_->EditPrice2));
        edited_.PriceOfBetl = StrToIntStrict(Str(*rules_->EditPrice3));
        edited_.PriceOfDurch = StrToIntStrict(Str(*rules_->EditPrice4));
        edited_.PriceOf7 = StrToIntStrict(Str(*rules_->EditPrice5));
        edited_.PriceOfQuiet7 = StrToIntStrict(Str(*rules_->EditPrice6));
    } catch (const EZolvarError&) {
        edited_ = backup;
        accepted = false;
        BadValue(this, QMessageBox::NoIcon, IntegerFormatMessage);
    }
    // Replaces refused text with the last accepted values and shows the accepted ones in their
    // standard form.
    ShowValues();
    checkingMoney_ = false;
    return accepted;
}

void TSettingForm::Button1Click() {
    TPlayersPage& p = *players_;
    p.EditCredit1->setText(QStringLiteral("1000"));
    p.EditCredit2->setText(p.EditCredit1->text());
    p.EditCredit3->setText(p.EditCredit2->text());
    // Text set from code does not emit editingFinished, so the new credits have to be taken over
    // explicitly. This reads the prices as well.
    MoneyExit();
}

void TSettingForm::ShufflingClick(int id) {
    if (id == 0 || id == 1) {
        // Ids 0 and 1 take presets 1 and 2 whole. The remaining choice changes only the mode, so
        // the user's own numbers start from those shown last.
        edited_.Shuffling = ShufflingPresets[static_cast<std::size_t>(id + 1)];
    } else {
        edited_.Shuffling.Mode = 3;
    }
    ShowValues();
}

void TSettingForm::UpDownShuffleClick() {
    if (showing_) return;
    TRulesPage& r = *rules_;
    // Changing a bound can move a value and emit valueChanged again; the flag keeps that from
    // calling this method inside itself.
    showing_ = true;
    r.UpDownShuffle3->setMinimum(r.UpDownShuffle4->value());
    r.UpDownShuffle4->setMaximum(r.UpDownShuffle3->value());
    showing_ = false;
    // Read after the bounds are set, so that edited_ receives the values the boxes finally hold.
    edited_.Shuffling.Shuffles = r.UpDownShuffle1->value();
    edited_.Shuffling.Cuts = r.UpDownShuffle2->value();
    edited_.Shuffling.MinThrow = r.UpDownShuffle4->value();
    edited_.Shuffling.MaxThrow = r.UpDownShuffle3->value();
}

void TSettingForm::DelayClick(int id) {
    edited_.Delays.Mode = id + 1;
    // Ids 0 to 2 replace all the delays with presets 1 to 3. Id 3 keeps the current pauses under
    // mode 4, which lets the user edit them.
    if (id >= 0 && id <= 2) edited_.Delays = DelayPresets[static_cast<std::size_t>(id + 1)];
    ShowValues();
}

void TSettingForm::UpDownDelayClick() {
    if (showing_) return;
    TSpeedPage& s = *speed_;
    TGameDelays& d = edited_.Delays;
    d.Trump = s.UpDownDelay1->value();
    d.Talon = s.UpDownDelay2->value();
    d.Bubble = s.UpDownDelay3->value();
    d.LastBubble = s.UpDownDelay4->value();
    d.Card = s.UpDownDelay5->value();
    d.Trick = s.UpDownDelay6->value();
}

void TSettingForm::ColorPanelClick() {
    QColorDialog dialog(ToQColor(static_cast<TColor>(edited_.Appearance.Color)), this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    // Only edited_ and the sample shape change here; the table gets the colour when OK is pressed.
    edited_.Appearance.Color = static_cast<std::int32_t>(FromQColor(dialog.selectedColor()));
    ShowColor();
}

void TSettingForm::AppearExit() {
    // Leaving the pattern field while the form is being filled must not store the old contents of
    // the controls.
    if (showing_) return;
    TGameAppearance& a = edited_.Appearance;
    a.Pack = other_->ComboFaces->currentIndex() + 1;
    a.Pattern = Str(*other_->EditPattern);
    a.Animations = speed_->GrpAnimations->checkedId();
    a.Sorting = other_->GrpSorting->checkedId();
    a.SortingX = other_->GrpSortingX->checkedId();
}

void TSettingForm::SpeedButton1Click() {
    // The dialog starts in the folder of the current pattern, whose name is then replaced by the
    // full path of the chosen file.
    const std::filesystem::path folder = PatternFile(paths_, edited_.Appearance).parent_path();
    QFileDialog dialog(this, Utf8("Otevřít"), Text(folder.string()),
                       QStringLiteral("Bitmapy (*.bmp)"));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    edited_.Appearance.Pattern = dialog.selectedFiles().constFirst().toStdString();
    ShowValues();
}

void TSettingForm::BtnOKClick() {
    // Without a table the settings are stored with no pictures to load.
    if (table_ != nullptr) {
        TDXMachine& machine = table_->DXMachine;
        const TGameAppearance& wanted = edited_.Appearance;
        machine.SetBackColor(static_cast<TColor>(wanted.Color));
        // A failed load keeps the machine's previous pictures on the table.
        if (wanted.Pattern != setting_.Appearance.Pattern) {
            if (!machine.LoadBackImage(PatternFile(paths_, wanted))) {
                GraphicsProblem(machine.LastError());
                return;
            }
            // Recorded at once: if the cards then fail to load, setting_ already names the back
            // that the table is using.
            setting_.Appearance.Pattern = wanted.Pattern;
        }
        if (wanted.Pack != setting_.Appearance.Pack) {
            if (!machine.LoadCardImages(DataFile(paths_, EffectivePackFile(wanted)))) {
                GraphicsProblem(machine.LastError());
                return;
            }
            setting_.Appearance.Pack = wanted.Pack;
        }
    }
    // Reached only when each load that was needed has succeeded; both failure branches return
    // before it.
    setting_ = edited_;
    // The name lines on the table show the names and credits just confirmed.
    if (table_ != nullptr) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            table_->TrickBoxes[static_cast<std::size_t>(seat)]->Clear();
        }
    }
    accept();
}

void TSettingForm::GraphicsProblem(const std::string& message) {
    ShowMessage(this, QMessageBox::Critical, Utf8(GraphicsProblemCaption), Text(message));
    // Ends the dialog as cancelled, so ShowModal returns false and the rest of edited_ is not
    // stored.
    reject();
}

}  // namespace zolvar
