/*
 * Shows the statistics of three seats as fixed-size tables in a modal window, in one of three
 * views. The constructor builds the labels, tables and buttons once; each Show method then goes
 * through ShowView, which stores the view, sets the texts, has Refresh fill the cells from the
 * context and runs the dialog. Resetting replaces the context's statistics and refreshes the same
 * tables. The view code picks the texts, the source of the figures, the decimals and the meaning
 * of the bottom row.
 */
#include "desktop/statsform.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <utility>

#include "desktop/czechtexts.h"
#include "desktop/historyform.h"
#include "game/gamecontext.h"
#include "settings/gamesetting.h"
#include "settings/gamestats.h"
#include "settings/numbers.h"

namespace zolvar {

namespace {

constexpr int Seats = 3;
constexpr int Kinds = 6;  // mode codes 1..6
constexpr int GridColumns = 8;
constexpr int GridRows = 4;
// The column after the last kind. Kinds 1 to 6 serve directly as column numbers and column 0 holds
// the row titles, so a new kind moves this column and needs a title in ColumnTitles.
constexpr int TotalColumn = 7;
constexpr int ColumnWidth = 75;
constexpr int RowHeight = 18;
constexpr int Margin = 8;
constexpr int LabelHeight = 18;
constexpr int StatsButtonWidth = 75;
constexpr int StatsButtonHeight = 25;

constexpr std::array<const char*, GridColumns> ColumnTitles = {"",    "Hra",  "Sedma", "100",
                                                               "107", "Betl", "Durch", "Celkem"};
constexpr std::array<const char*, GridRows> RowTitles = {"", "Výhry", "Prohry", "Celkem"};

struct TViewText {
    const char* Caption;
    const char* Note;
    int Decimals;
};

// By view 1..3.
constexpr std::array<TViewText, 4> ViewTexts = {{
    {"", "", 0},
    {"Statistika - útok", "Výsledky her volených hráčem", 0},
    {"Statistika - obrana", "Výsledky her flekovaných hráčem", 0},
    {"Statistika - pohyb peněz", "Pohyb peněz mezi hráči", 2},
}};

// The view has to be 1 to 3. The index is not checked, and slot 0 is a blank filler that lets the
// codes index the array directly.
const TViewText& TextOf(int view) {
    return ViewTexts[static_cast<std::size_t>(view)];
}

// Wins and losses of one kind of game in the view's figures.
std::pair<double, double> Figures(const TPlayerStats& stats, int view, int kind) {
    const auto k = static_cast<std::size_t>(kind);
    switch (view) {
        case svDefence:
            return {stats.Defence[k].Wins, stats.Defence[k].Losses};
        case svMoney:
            return {stats.Finance[k].Wins, stats.Finance[k].Losses};
        default:
            return {stats.Attack[k].Wins, stats.Attack[k].Losses};
    }
}

// The outer width, frame included: 8 columns of 75 make 600, and a style with a 1-pixel frame
// brings it to 602. Without the frame part the last column would be cut, as the scroll bars are
// off.
int GridWidth(const QTableWidget& grid) {
    return GridColumns * ColumnWidth + 2 * grid.frameWidth();
}

int GridHeight(const QTableWidget& grid) {
    return GridRows * RowHeight + 2 * grid.frameWidth();
}

QTableWidget* MakeGrid(QWidget& parent, int seat) {
    auto* grid = new QTableWidget(GridRows, GridColumns, &parent);
    grid->setObjectName(QStringLiteral("Grid%1").arg(seat));
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->hide();
        // A style's minimum section size can be larger than 18 pixels and would then override the
        // row height set below.
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    for (int column = 0; column < GridColumns; ++column) grid->setColumnWidth(column, ColumnWidth);
    for (int row = 0; row < GridRows; ++row) grid->setRowHeight(row, RowHeight);
    grid->setShowGrid(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    QFont font = grid->font();
    font.setPixelSize(11);  // fits the 18-pixel rows
    grid->setFont(font);

    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            if (row == 0 || column == 0) {
                item->setText(QString::fromUtf8(row == 0 ? ColumnTitles[column] : RowTitles[row]));
                item->setBackground(grid->palette().button());
                item->setForeground(grid->palette().buttonText());
            }
            // Titles over the figures' columns line up with them.
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item. Every cell must get one, because Refresh
            // writes through item(), which returns null for a cell without an item.
            grid->setItem(row, column, item);
        }
    }
    grid->setFixedSize(GridWidth(*grid), GridHeight(*grid));
    return grid;
}

}  // namespace

TStatsForm::TStatsForm(QWidget& mainWindow, TGameContext& context)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      main_(mainWindow),
      context_(context) {
    setWindowTitle(QString::fromUtf8(TextOf(view_).Caption));

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Note"));
    // There is no layout: y runs down the window and each child is placed at it. With a 1-pixel
    // frame a table is 74 high, so the labels stand at 30, 130 and 230, the tables at 48, 148 and
    // 248, and the buttons at 330.
    int y = Margin;
    int width = 0;
    note_->move(Margin, y);
    y += LabelHeight + Margin / 2;
    for (int seat = 1; seat <= Seats; ++seat) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(seat));
        label->move(Margin, y);
        y += LabelHeight;
        QTableWidget* grid = MakeGrid(*this, seat);
        grid->move(Margin, y);
        y += grid->height() + Margin;
        width = grid->width();
        for (QLabel* text : {note_, label}) text->resize(width, LabelHeight);
        labels_[static_cast<std::size_t>(seat)] = label;
        grids_[static_cast<std::size_t>(seat)] = grid;
    }

    nullButton_ = new QPushButton(QStringLiteral("Vynulovat"), this);
    nullButton_->setObjectName(QStringLiteral("BtnNull"));
    nullButton_->setGeometry(Margin, y, StatsButtonWidth, StatsButtonHeight);
    // Keeps Enter from resetting the statistics; OK is the default button.
    nullButton_->setAutoDefault(false);
    connect(nullButton_, &QPushButton::clicked, this, &TStatsForm::AskAndReset);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("BtnOK"));
    // The right edge lines up with the tables: for a width of 602 the button starts at 8 + 602 -
    // 75 = 535 and ends at 610.
    okButton_->setGeometry(Margin + width - StatsButtonWidth, y, StatsButtonWidth,
                           StatsButtonHeight);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(width + 2 * Margin, y + StatsButtonHeight + Margin);
}

void TStatsForm::ShowAttack() {
    ShowView(svAttack);
}

void TStatsForm::ShowDefence() {
    ShowView(svDefence);
}

void TStatsForm::ShowMoney() {
    ShowView(svMoney);
}

void TStatsForm::ShowView(TStatsView view) {
    // Has to come first, since the texts and Refresh below read view_. Refresh runs before exec(),
    // which returns only when the window is closed.
    view_ = view;
    setWindowTitle(QString::fromUtf8(TextOf(view_).Caption));
    note_->setText(QString::fromUtf8(TextOf(view_).Note));
    Refresh();
    CentreOn(*this, main_);
    exec();
}

void TStatsForm::Refresh() {
    const int decimals = TextOf(view_).Decimals;
    auto text = [this, decimals](double value) {
        return QString::fromStdString(FixedText(value, decimals, context_.Separator));
    };
    for (int seat = 1; seat <= Seats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        labels_[s]->setText(QString::fromStdString(context_.Setting.Names[s]));
        QTableWidget& grid = *grids_[s];
        // In the money view the last row is the player's net money.
        auto put = [&](int column, double wins, double losses) {
            grid.item(1, column)->setText(text(wins));
            grid.item(2, column)->setText(text(losses));
            // With 4 won and 6 lost the bottom row gives 10 in the two game views and -2 in the
            // money view.
            grid.item(3, column)->setText(text(view_ == svMoney ? wins - losses : wins + losses));
        };
        double wins = 0;
        double losses = 0;
        // Fills columns 1 to 6 and adds up both sums on the way. The total column then goes
        // through the same put, so its bottom cell follows the view's rule as well.
        for (int kind = 1; kind <= Kinds; ++kind) {
            const auto [w, l] = Figures(context_.Stats[s], view_, kind);
            wins += w;
            losses += l;
            put(kind, w, l);
        }
        put(TotalColumn, wins, losses);
    }
}

void TStatsForm::AskAndReset() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vynulovat?"),
                    QStringLiteral("Opravdu chcete vynulovat statistiku?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    CzechButtons(box);
    // Any answer but Yes, including closing the box with Escape, keeps the figures. Yes replaces
    // the whole record, so all three views are reset and not just the one on show.
    if (box.exec() == QMessageBox::Yes) context_.Stats = TGameStats{};
    Refresh();
}

}  // namespace zolvar
