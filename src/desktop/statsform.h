#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zolvar {

struct TGameContext;

// Which figures the statistics window shows.
enum TStatsView : int {
    svAttack = 1,   // games the player declared
    svDefence = 2,  // games the player doubled first
    svMoney = 3,
};

// "Statistika": the statistics of the three players as three small tables, one
// per seat, in one view at a time. "Vynulovat" sets every figure of every
// player to zero, in memory; the files get it at exit.
class TStatsForm : public QDialog {
    Q_OBJECT

  public:
    // Shows and resets the statistics of the context, with its names and
    // decimal separator.
    TStatsForm(QWidget& mainWindow, TGameContext& context);

    // Set the view's caption and note, fill the tables, then show the window
    // modally, centred on the main window.
    void ShowAttack();
    void ShowDefence();
    void ShowMoney();
    // The labels take the current names, the tables the current figures.
    void Refresh();

    int View() const { return view_; }

    QLabel* Note() const { return note_; }
    // Seat 1..3.
    QLabel* Label(int seat) const { return labels_[static_cast<std::size_t>(seat)]; }
    QTableWidget* Grid(int seat) const { return grids_[static_cast<std::size_t>(seat)]; }
    QPushButton* BtnNull() const { return nullButton_; }
    QPushButton* BtnOK() const { return okButton_; }

  private:
    void ShowView(TStatsView view);
    void AskAndReset();

    QWidget& main_;
    TGameContext& context_;
    int view_ = svAttack;
    QLabel* note_;
    std::array<QLabel*, 4> labels_{};       // slot 0 unused
    std::array<QTableWidget*, 4> grids_{};  // slot 0 unused
    QPushButton* nullButton_;
    QPushButton* okButton_;
};

}  // namespace zolvar
