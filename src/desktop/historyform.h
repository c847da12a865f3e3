#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "desktop/recorddialogs.h"
#include "game/history.h"

class QPlainTextEdit;
class QPushButton;

namespace zolvar {

// "Průběh hry": the written account of the current hand, shown modally from
// the bill. The text can be edited; the edits stay until the account changes.
// "Uložit" saves the deal as a game record.
class THistoryForm : public QDialog {
    Q_OBJECT

  public:
    // Records are saved from the paths' records folder on.
    THistoryForm(QWidget& mainWindow, const THandHistory& history, const TProgramPaths& paths);

    // Modal, centred on the main window.
    void ShowModal();
    // The text box takes the account's current text, unless it shows it already.
    void Refresh();

    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* Button1() const { return saveButton_; }
    QPushButton* BitBtn1() const { return okButton_; }

    // "Uložit" asks for the name in this dialog, starting in the records'
    // folder.
    TFileDialog AskSaveName = AskRecordToSave;
    // Writes the deal's record under the name chosen; errors are shown.
    std::function<void(const std::string& fileName)> OnSave;

  private:
    void Save();

    QWidget& main_;
    const THandHistory& history_;
    const TProgramPaths& paths_;
    std::string shown_;
    QPlainTextEdit* memo_;
    QPushButton* saveButton_;
    QPushButton* okButton_;
};

// The window placed over the middle of the main window.
void CentreOn(QWidget& window, const QWidget& over);

}  // namespace zolvar
