#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <vector>

#include "desktop/activedialog.h"

class QCheckBox;
class QPushButton;

namespace zolvar {

// Buttons of the questions: "Verdana" bold 13 pixels, 26 pixels tall.
QFont QuestionButtonFont();

// A question to the human: a row of buttons over the bottom middle of the
// table. A button stores its tag and closes the dialog; Escape does nothing,
// and closed any other way (the program ending) the dialog answers the preset
// tag. It sits at a fixed offset from the main
// window's top-left corner, over the same spot of a scaled table (see
// PlaceOverTable), taken again whenever it is activated, and its first button
// then has the focus.
class TQuestionDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int ButtonWidth = 84;
    static constexpr int ButtonHeight = 26;
    static constexpr int Margin = 8;
    static constexpr int Gap = 8;
    static constexpr int RowHeight = ButtonHeight + 2 * Margin;

    int Tag() const { return tag_; }
    QPoint Offset() const { return offset_; }
    // Button n (1-based), or nullptr.
    QPushButton* Button(int n) const;
    // Shown modally at its place while ActiveDialog names it; returns the tag.
    int Run();

  protected:
    TQuestionDialog(QWidget& mainWindow, TActiveDialog& active, int number, const QString& caption);

    // Button n + 1, named "Button<n + 1>"; pressing it stores the tag, runs
    // `also` and closes the dialog.
    QPushButton* AddButton(const QString& caption, int tag, std::function<void()> also = {});
    QCheckBox* AddCheckBox(const QString& name, const QString& caption);
    void SetPreset(int tag) { tag_ = tag; }
    // The client width; the visible buttons are centred in the first row, the
    // check boxes in the second.
    void SetGeometry(QPoint offset, int width);

    bool event(QEvent* event) override;
    // Escape answers nothing: a question is answered by one of its buttons.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Place();
    void LayOut(int width);

    QWidget& main_;
    TActiveDialog& active_;
    int number_;
    QPoint offset_;
    int tag_ = 0;
    std::vector<QPushButton*> buttons_;
    std::vector<QCheckBox*> checkBoxes_;
};

}  // namespace zolvar
