/*
 * Builds the modal question dialogs: a derived class adds its buttons, presets a tag and calls
 * SetGeometry, which lays the children out and fixes the dialog's size. Run then shows the dialog,
 * and tag_ alone carries the answer from the clicked button back to the caller. The dialogs can be
 * shown many times, so the preset has to be set again before each Run, or the previous answer
 * would still stand.
 */
#include "desktop/questiondialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "desktop/tablewidget.h"

namespace zolvar {

namespace {

constexpr int CheckBoxHeight = 17;
constexpr int CheckBoxGap = 16;

QFont CheckBoxFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    return font;
}

}  // namespace

QFont QuestionButtonFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

TQuestionDialog::TQuestionDialog(QWidget& mainWindow, TActiveDialog& active, int number,
                                 const QString& caption)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      main_(mainWindow),
      active_(active),
      number_(number) {
    setWindowTitle(caption);
    setModal(true);
    active_.Register(number_, this);
}

QPushButton* TQuestionDialog::Button(int n) const {
    if (n < 1 || n > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<std::size_t>(n - 1)];
}

QPushButton* TQuestionDialog::AddButton(const QString& caption, int tag,
                                        std::function<void()> also) {
    auto* button = new QPushButton(caption, this);
    buttons_.push_back(button);
    // The button is already in the list here, so the size gives 1-based names that match
    // Button(n).
    button->setObjectName(QStringLiteral("Button%1").arg(buttons_.size()));
    button->setFont(QuestionButtonFont());
    button->resize(ButtonWidth, ButtonHeight);
    // The tag is stored before `also` runs and accept comes last, so both results are in place
    // when exec returns.
    connect(button, &QPushButton::clicked, this, [this, tag, also] {
        tag_ = tag;
        if (also) also();
        accept();
    });
    return button;
}

QCheckBox* TQuestionDialog::AddCheckBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setFont(CheckBoxFont());
    checkBoxes_.push_back(box);
    return box;
}

void TQuestionDialog::SetGeometry(QPoint offset, int width) {
    offset_ = offset;
    LayOut(width);
    Place();
}

void TQuestionDialog::LayOut(int width) {
    std::vector<QPushButton*> shown;
    for (QPushButton* button : buttons_) {
        // isHidden tells a button hidden on purpose; isVisible would be false for every button
        // while the dialog itself is not shown yet.
        if (!button->isHidden()) shown.push_back(button);
    }
    const int count = static_cast<int>(shown.size());
    // Two buttons in a width of 282 leave 282 - 168 - 8 = 106, so they start at 53 and 145.
    int x = (width - count * ButtonWidth - (count - 1) * Gap) / 2;
    for (QPushButton* button : shown) {
        button->setGeometry(x, Margin, ButtonWidth, ButtonHeight);
        x += ButtonWidth + Gap;
    }

    int height = RowHeight;
    if (!checkBoxes_.empty()) {
        // Starting one gap below zero counts n - 1 gaps for n boxes: widths of 100 and 60 give
        // 176.
        int total = -CheckBoxGap;
        for (QCheckBox* box : checkBoxes_) total += box->sizeHint().width() + CheckBoxGap;
        x = (width - total) / 2;
        for (QCheckBox* box : checkBoxes_) {
            const int w = box->sizeHint().width();
            box->setGeometry(x, RowHeight, w, CheckBoxHeight);
            x += w + CheckBoxGap;
        }
        height += CheckBoxHeight + Margin;
    }
    setFixedSize(width, height);
}

void TQuestionDialog::Place() {
    move(PlaceOverTable(main_, main_.pos() + offset_, size()));
}

int TQuestionDialog::Run() {
    TActiveDialog::TScope scope(active_, number_);
    Place();
    exec();
    // The result of exec is not needed: without a press tag_ still holds the preset.
    return tag_;
}

void TQuestionDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler would reject the dialog on Escape, so the key is consumed here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TQuestionDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Place();
        if (QPushButton* first = Button(1)) first->setFocus();
    }
    return QDialog::event(event);
}

}  // namespace zolvar
