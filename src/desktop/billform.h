#pragma once

#include <QDialog>

#include "desktop/activedialog.h"
#include "game/gameio.h"

class QPlainTextEdit;
class QPushButton;

namespace zolvar {

class THistoryForm;

// "Účet": the lines of a finished hand's bill. OK asks for the next hand,
// "Zrušit" (also Escape) stops, "Průběh" shows the hand history. Closed any
// other way it answers OK.
class TBillForm : public QDialog, public TBillPresenter {
    Q_OBJECT

  public:
    // Amounts are shown with the separator.
    TBillForm(QWidget& mainWindow, TActiveDialog& active, THistoryForm& history, char separator);

    // Fills the text, then shows the window modally while ActiveDialog is 2.
    bool ShowBill(const TBillResult& bill) override;
    // The text of the bill, one line each.
    void Fill(const TBillResult& bill);
    int Tag() const { return tag_; }

    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* ButtonOK() const { return okButton_; }
    QPushButton* ButtonCancel() const { return cancelButton_; }
    QPushButton* ButtonTricks() const { return tricksButton_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget& main_;
    TActiveDialog& active_;
    THistoryForm& history_;
    char separator_;
    int tag_ = 1;
    QPlainTextEdit* memo_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* tricksButton_;
};

}  // namespace zolvar
