/*
 * A modal window that shows the text of a hand's history and passes a chosen file name on for
 * saving. ShowModal brings the text and the position up to date before each opening. The writing
 * itself is left to OnSave, which gets only the name.
 */
#include "desktop/historyform.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/guard.h"

namespace zolvar {

void CentreOn(QWidget& window, const QWidget& over) {
    const QRect outer = over.frameGeometry();
    const QRect own = window.frameGeometry();
    // move() takes the top left corner, hence half the size off the centre: over a frame 800 wide
    // at x 0, a window 400 wide goes to 399 - 200 = 199.
    window.move(outer.center() - QPoint(own.width() / 2, own.height() / 2));
}

// CustomizeWindowHint drops the default title bar buttons, and a close button is not among the
// hints asked for.
THistoryForm::THistoryForm(QWidget& mainWindow, const THandHistory& history,
                           const TProgramPaths& paths)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowMinMaxButtonsHint),
      main_(mainWindow),
      history_(history),
      paths_(paths) {
    setWindowTitle(QStringLiteral("Průběh hry"));
    setFixedSize(409, 424);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setGeometry(8, 8, 393, 369);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    memo_->setFont(font);

    saveButton_ = new QPushButton(QStringLiteral("Uložit"), this);
    saveButton_->setObjectName(QStringLiteral("Button1"));
    saveButton_->setGeometry(8, 392, 75, 25);
    connect(saveButton_, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { Save(); }); });

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(326, 392, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void THistoryForm::Refresh() {
    std::string text = history_.Text("\n");
    // Setting the text again would throw away the scroll position and the cursor, so an unchanged
    // history leaves the memo alone.
    if (text == shown_) return;
    shown_ = std::move(text);
    memo_->setPlainText(QString::fromStdString(shown_));
}

void THistoryForm::Save() {
    // Without a handler nobody could save, so no name is asked for.
    if (!OnSave) return;
    const QString name = AskSaveName(*this, RecordFolder(paths_));
    // An empty name ends the save with nothing written.
    if (name.isEmpty()) return;
    OnSave(DialogPath(name).string());
}

void THistoryForm::ShowModal() {
    Refresh();
    CentreOn(*this, main_);
    exec();
}

}  // namespace zolvar
