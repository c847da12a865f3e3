/*
 * Builds the controls of four settings pages: players, rules, speed and the rest. Each page
 * constructor creates its widgets, lays them out and leaves pointers to them in public members,
 * through which the owner of the page fills and reads them; no signal is connected here and no
 * radio button is checked. The helpers at the top name widgets, add labelled grid rows and number
 * radio buttons. Ids and list positions follow the order of creation, so moving such a line
 * changes which number a button or list entry stands for.
 */
#include "desktop/settingpages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/qtext.h"

namespace zolvar {

namespace {

// Hands back the same widget with its own type kept, so a control can be created, named and stored
// in one expression.
template <class T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QGroupBox* Group(const char* caption, QWidget* parent) {
    return new QGroupBox(Utf8(caption), parent);
}

QLineEdit* Edit(const char* name, QWidget* parent) {
    return Named(new QLineEdit(parent), name);
}

// A labelled field in the next row of the grid, with an optional text after it.
template <class T>
T* Row(QGridLayout& grid, const char* label, T* field, const char* after = nullptr) {
    // A new QGridLayout already counts one row, so the first field lands in row 1 and row 0 stays
    // empty; each later call takes the next number.
    const int row = grid.rowCount();
    // The label is created without a parent. The layout gives it one: at once if the grid sits on
    // a widget, otherwise when the grid is added to a layout that does.
    grid.addWidget(new QLabel(Utf8(label)), row, 0);
    grid.addWidget(field, row, 1);
    if (after != nullptr) grid.addWidget(new QLabel(Utf8(after)), row, 2);
    return field;
}

// A radio button added to the group's layout and to the button group under the
// next id.
QRadioButton* Radio(QButtonGroup& buttons, QLayout& layout, const char* name, const char* caption) {
    auto* radio = Named(new QRadioButton(Utf8(caption)), name);
    // The size is read before the button joins, so the ids run 0, 1, 2 in the order of the calls.
    // Without an explicit id QButtonGroup would hand out negative ones.
    buttons.addButton(radio, static_cast<int>(buttons.buttons().size()));
    layout.addWidget(radio);
    return radio;
}

// A group of radio buttons one under another.
QVBoxLayout& RadioColumn(QGroupBox& group) {
    // The group box owns the layout, so the reference stays valid as long as the group does.
    return *new QVBoxLayout(&group);
}

}  // namespace

TArrowSpinBox::TArrowSpinBox(int minimum, int maximum, int step, QWidget* parent)
    : QSpinBox(parent) {
    setRange(minimum, maximum);
    setSingleStep(step);
    // Only the inner line edit is read-only. Making the spin box itself read-only would also stop
    // its arrows. lineEdit() is protected, so this can be done only from a subclass.
    lineEdit()->setReadOnly(true);
}

TPlayersPage::TPlayersPage(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    // Builds one player's box. The last two parameters are references to the page's own pointers,
    // so each call below also sets that player's name and credit members.
    auto player = [this, column](const char* caption, const char* nameField,
                                 const char* creditField, QLineEdit*& name, QLineEdit*& credit) {
        QGroupBox* group = Group(caption, this);
        auto* grid = new QGridLayout(group);
        name = Row(*grid, "Jméno", Edit(nameField, group));
        // The limit counts QString characters, not bytes: a name of 20 letters "ž" fits and takes
        // 40 bytes in UTF-8.
        name->setMaxLength(NameLength);
        credit = Row(*grid, "Peníze", Edit(creditField, group));
        column->addWidget(group);
    };
    player(" Člověk ", "EditName1", "EditCredit1", EditName1, EditCredit1);
    player(" Komputer 1 ", "EditName2", "EditCredit2", EditName2, EditCredit2);
    player(" Komputer 2 ", "EditName3", "EditCredit3", EditName3, EditCredit3);
    auto* bottom = new QHBoxLayout;
    ComboLevel = Named(new QComboBox(this), "ComboLevel");
    // The position in the list is the level's number: 0 for the first entry, 1 for the second. A
    // new level belongs at the end unless TPlayerLevel changes with it.
    ComboLevel->addItems({Utf8("Běžní"), Utf8("Silní (propočítávají karty)")});
    auto* level = new QLabel(Utf8("&Soupeři"), this);
    // The ampersand in the label makes Alt+S a shortcut, and the buddy is the control that then
    // gets the focus.
    level->setBuddy(ComboLevel);
    bottom->addWidget(level);
    bottom->addWidget(ComboLevel);
    bottom->addStretch();
    Button1 = Named(new QPushButton(Utf8("Zarovnat na 1000"), this), "Button1");
    // Push buttons in a dialog are auto-default, so without this Enter could press this button
    // instead of the dialog's default one.
    Button1->setAutoDefault(false);
    bottom->addWidget(Button1);
    column->addLayout(bottom);
    column->addStretch();
}

TRulesPage::TRulesPage(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);

    QGroupBox* prices = Group(" Ceník ", this);
    auto* grid = new QGridLayout(prices);
    EditPrice1 = Row(*grid, "Základ hry", Edit("EditPrice1", prices));
    EditPrice2 = Row(*grid, "Stovka", Edit("EditPrice2", prices), "x");
    EditPrice3 = Row(*grid, "Betl", Edit("EditPrice3", prices), "x");
    EditPrice4 = Row(*grid, "Durch", Edit("EditPrice4", prices), "x");
    EditPrice5 = Row(*grid, "Hlášená sedma", Edit("EditPrice5", prices), "x");
    EditPrice6 = Row(*grid, "Tichá sedma", Edit("EditPrice6", prices), "x");
    // The six prices took rows 1 to 6, so rowCount() is 7 and the stretch goes to an empty row
    // below them. It takes up the spare height and keeps the fields together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    row->addWidget(prices);

    QGroupBox* shuffling = Group(" Míchání ", this);
    auto* column = new QVBoxLayout(shuffling);
    GrpShuffling = new QButtonGroup(this);
    RadioShuffleCut =
        Radio(*GrpShuffling, *column, "RadioShuffleCut", "Před každou hrou zamíchat a sejmout");
    RadioCut = Radio(*GrpShuffling, *column, "RadioCut", "Nemíchat, pouze sejmout");
    RadioCustomShuffling =
        Radio(*GrpShuffling, *column, "RadioCustomShuffling", "Vlastní nastavení");
    auto* numbers = new QGridLayout;
    UpDownShuffle1 = Row(*numbers, "Počet míchání", new TArrowSpinBox(0, 100, 1, shuffling));
    UpDownShuffle2 = Row(*numbers, "Počet sejmutí", new TArrowSpinBox(0, 100, 1, shuffling));
    // The smallest throw is shown above the largest, though their members are numbered 4 and 3.
    // The object names set below follow the members, not the places on the screen.
    UpDownShuffle4 = Row(*numbers, "Minimální přehoz", new TArrowSpinBox(1, 32, 1, shuffling));
    UpDownShuffle3 = Row(*numbers, "Maximální přehoz", new TArrowSpinBox(1, 32, 1, shuffling));
    Named(UpDownShuffle1, "UpDownShuffle1");
    Named(UpDownShuffle2, "UpDownShuffle2");
    Named(UpDownShuffle3, "UpDownShuffle3");
    Named(UpDownShuffle4, "UpDownShuffle4");
    column->addLayout(numbers);
    column->addStretch();
    row->addWidget(shuffling);
}

TSpeedPage::TSpeedPage(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);

    QGroupBox* delays = Group(" Prodlevy ", this);
    auto* column = new QVBoxLayout(delays);
    GrpDelays = new QButtonGroup(this);
    RadioDelayBig = Radio(*GrpDelays, *column, "RadioDelayBig", "Dlouhé");
    RadioDelayNormal = Radio(*GrpDelays, *column, "RadioDelayNormal", "Střední ");
    RadioDelayShort = Radio(*GrpDelays, *column, "RadioDelayShort", "Krátké");
    RadioDelayCustom = Radio(*GrpDelays, *column, "RadioDelayCustom", "Vlastní");
    auto* pauses = new QGridLayout;
    // Every pause runs from 0 to 10000 and only the step differs. A step is added to the current
    // value without rounding and stops at the limit: with step 100, 250 goes to 350 and 9950 to
    // 10000.
    auto pause = [&](const char* label, const char* name, int step) {
        return Named(Row(*pauses, label, new TArrowSpinBox(0, 10000, step, delays)), name);
    };
    // This pause alone moves by 1 instead of 100, so its arrows can reach every whole number in
    // the range.
    UpDownDelay1 = pause("Výběru trumfu", "UpDownDelay1", 1);
    UpDownDelay2 = pause("Odhození talonu", "UpDownDelay2", 100);
    UpDownDelay3 = pause("Mluvení při licitaci", "UpDownDelay3", 100);
    UpDownDelay4 = pause("Konec licitace", "UpDownDelay4", 100);
    UpDownDelay5 = pause("Výnos karty", "UpDownDelay5", 100);
    UpDownDelay6 = pause("Braní štychu", "UpDownDelay6", 100);
    column->addLayout(pauses);
    column->addStretch();
    row->addWidget(delays);

    QGroupBox* animations = Group(" Animace ", this);
    QVBoxLayout& animColumn = RadioColumn(*animations);
    GrpAnimations = new QButtonGroup(this);
    RadioAnimNo = Radio(*GrpAnimations, animColumn, "RadioAnimNo", "Žádné");
    RadioAnimSlow = Radio(*GrpAnimations, animColumn, "RadioAnimSlow", "Pomalé");
    RadioAnimNormal = Radio(*GrpAnimations, animColumn, "RadioAnimNormal", "Normální");
    RadioAnimFast = Radio(*GrpAnimations, animColumn, "RadioAnimFast", "Rychlé");
    animColumn.addStretch();
    // Aligned to the top, the group keeps its own height instead of stretching to match the taller
    // delays group beside it.
    row->addWidget(animations, 0, Qt::AlignTop);
}

TOtherPage::TOtherPage(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);

    auto* fields = new QGridLayout;
    ColorPanel = Named(new QPushButton(this), "ColorPanel");
    ColorPanel->setFixedSize(64, 24);
    ColorPanel->setAutoDefault(false);
    ColorShape = Named(new QWidget(ColorPanel), "ColorShape");
    // Leaves an even frame of 4 pixels inside the 64 by 24 button: 4 + 56 + 4 = 64 and 4 + 16 + 4
    // = 24. Change both sizes together.
    ColorShape->setGeometry(4, 4, 56, 16);
    // Its own role: a child of a button would take the button's.
    ColorShape->setBackgroundRole(QPalette::Window);
    // A plain child widget paints no background of its own; with this it is filled from its
    // palette's Window colour, which is where the chosen colour has to be set.
    ColorShape->setAutoFillBackground(true);
    // The shape covers most of the button, so clicks must pass through it to reach ColorPanel.
    ColorShape->setAttribute(Qt::WA_TransparentForMouseEvents);
    Row(*fields, "Barva pozadí", ColorPanel);

    ComboFaces = Named(new QComboBox(this), "ComboFaces");
    ComboFaces->addItems({Utf8("Jednohlavé"), Utf8("Dvouhlavé")});
    Row(*fields, "Balíček karet", ComboFaces);

    // Row takes a single widget as its field, so the edit and its button share a holder. Its
    // margins are zero to keep the edit in line with the fields above.
    auto* pattern = new QWidget(this);
    auto* patternRow = new QHBoxLayout(pattern);
    patternRow->setContentsMargins(0, 0, 0, 0);
    EditPattern = Edit("EditPattern", pattern);
    SpeedButton1 = Named(new QToolButton(pattern), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    patternRow->addWidget(EditPattern);
    patternRow->addWidget(SpeedButton1);
    Row(*fields, "Rub karet", pattern);
    fields->setColumnStretch(1, 1);
    grid->addLayout(fields, 0, 0, 1, 2);

    GrpPreview = Group(" Náhled rubu ", this);
    auto* previewBox = new QVBoxLayout(GrpPreview);
    ImgPattern = Named(new QLabel(GrpPreview), "ImgPattern");
    // The fixed size keeps the page from shifting when the picture changes or is absent.
    ImgPattern->setFixedSize(PreviewWidth, PreviewHeight);
    ImgPattern->setAlignment(Qt::AlignCenter);
    previewBox->addWidget(ImgPattern);
    // Spans rows 1 and 2, so the preview stands beside both sorting groups, which take those rows
    // in column 1.
    grid->addWidget(GrpPreview, 1, 0, 2, 1, Qt::AlignTop);

    QGroupBox* sorting = Group(" Třídění karet ", this);
    QVBoxLayout& sortColumn = RadioColumn(*sorting);
    GrpSorting = new QButtonGroup(this);
    RadioSortAsc = Radio(*GrpSorting, sortColumn, "RadioSortAsc", "Vzestupně");
    RadioSortDesc = Radio(*GrpSorting, sortColumn, "RadioSortDesc", "Sestupně");
    RadioSortNone = Radio(*GrpSorting, sortColumn, "RadioSortNone", "Karty netřídit");
    grid->addWidget(sorting, 1, 1);

    QGroupBox* sortingX = Group(" Řazení desítky ", this);
    QVBoxLayout& tenColumn = RadioColumn(*sortingX);
    GrpSortingX = new QButtonGroup(this);
    RadioSortXPower = Radio(*GrpSortingX, tenColumn, "RadioSortXPower", "Podle síly");
    RadioSortXValue = Radio(*GrpSortingX, tenColumn, "RadioSortXValue", "Podle hodnoty");
    grid->addWidget(sortingX, 2, 1);
    // Row 3 is empty and takes the spare height, so the groups above stay close together.
    grid->setRowStretch(3, 1);
}

}  // namespace zolvar
