#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>

#include "table/dxmachine.h"

class QPainter;

namespace zolvar {

// The font of a label: "Verdana" (fontconfig picks the closest face) at the
// label's size in points on a 96 dpi table, with its style.
QFont LabelFont(const TDXLabel& label);

// The card table: paints the drawing machine's last frame (the table colour,
// the sprites in drawing order with their colour keys transparent, the
// keyboard's highlight over its card, the labels over everything) and hands
// mouse presses and the table's keys to the machine.
class TTableWidget : public QWidget {
    Q_OBJECT

  public:
    explicit TTableWidget(TDXMachine& machine, QWidget* parent = nullptr);

    // What a paint event draws, onto any painter in table coordinates.
    void PaintFrame(QPainter& painter) const;
    // Paint events so far.
    std::uint64_t Paints() const { return paints_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TDXMachine& machine_;
    std::uint64_t paints_ = 0;
};

}  // namespace zolvar
