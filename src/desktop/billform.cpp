/*
 * Shows a bill as read-only text and reports how the player answered it. ShowBill fills the memo,
 * runs the dialog modally and returns whether tag_ is 1. The button handlers set tag_ before they
 * close the dialog, so the answer rests on tag_ and not on the result of exec. The history button
 * opens its own window and leaves the bill open.
 */
#include "desktop/billform.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/historyform.h"
#include "settings/numbers.h"

namespace zolvar {

TBillForm::TBillForm(QWidget& mainWindow, TActiveDialog& active, THistoryForm& history,
                     char separator)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      main_(mainWindow),
      active_(active),
      history_(history),
      separator_(separator) {
    setWindowTitle(QStringLiteral("Účet"));
    setFixedSize(336, 232);
    active_.Register(adBill, this);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setGeometry(8, 8, 320, 183);
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    memo_->setPalette(palette);

    tricksButton_ = new QPushButton(QStringLiteral("Průběh"), this);
    tricksButton_->setObjectName(QStringLiteral("ButtonTricks"));
    tricksButton_->setGeometry(8, 199, 75, 25);
    // Without this, Enter would press this button whenever it has the focus; the OK button is
    // meant to stay the default.
    tricksButton_->setAutoDefault(false);
    connect(tricksButton_, &QPushButton::clicked, this, [this] { history_.ShowModal(); });

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("ButtonOK"));
    okButton_->setGeometry(170, 199, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        // The tag is set before accept, which ends the event loop that ShowBill waits in.
        tag_ = 1;
        accept();
    });

    cancelButton_ = new QPushButton(QStringLiteral("Zrušit"), this);
    cancelButton_->setObjectName(QStringLiteral("ButtonCancel"));
    cancelButton_->setGeometry(253, 199, 75, 25);
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        tag_ = 2;
        reject();
    });
}

void TBillForm::Fill(const TBillResult& bill) {
    QStringList lines;
    for (const std::string& text : bill.Texts(separator_)) {
        lines << QString::fromStdString(text);
    }
    // Setting the text replaces the previous bill, so the form can be shown again and again.
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

bool TBillForm::ShowBill(const TBillResult& bill) {
    Fill(bill);
    // The reset clears a 2 left by an earlier showing. Only the cancel handler changes it, so a
    // close by other means counts as OK.
    tag_ = 1;
    TActiveDialog::TScope scope(active_, adBill);
    CentreOn(*this, main_);
    exec();
    return tag_ == 1;
}

bool TBillForm::event(QEvent* event) {
    // Each activation puts the focus back on OK, also after the history window closes, so Enter
    // confirms the bill.
    if (event->type() == QEvent::WindowActivate) okButton_->setFocus();
    return QDialog::event(event);
}

void TBillForm::keyPressEvent(QKeyEvent* event) {
    // Escape answers as the cancel button does.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own Escape handling would reject without setting tag_, and ShowBill would then
        // return true; the click goes through the cancel handler, which sets 2.
        cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zolvar
