#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>

#include "desktop/scaledpictures.h"
#include "desktop/tableview.h"
#include "table/dxmachine.h"

class QPainter;

namespace zolvar {

// The font of a label: "Verdana" (fontconfig picks the closest face) at the
// label's size in points on a 96 dpi table, with its style; its pixel size
// times scale on a scaled table.
QFont LabelFont(const TDXLabel& label, double scale = 1);

// The card table: paints the drawing machine's last frame (the table colour,
// the sprites in drawing order with their colour keys transparent, the
// keyboard's highlight over its card, the labels over everything) and hands
// mouse presses and the table's keys to the machine. The table keeps its
// 800 x 562 layout, scaled to fill the widget (see TTableView), the margins in
// the table's colour; at 800 x 562 it is painted pixel for pixel.
class TTableWidget : public QWidget {
    Q_OBJECT

  public:
    explicit TTableWidget(TDXMachine& machine, QWidget* parent = nullptr);

    // What a paint event draws, onto any painter in widget coordinates.
    void PaintFrame(QPainter& painter) const;
    // Paint events so far.
    std::uint64_t Paints() const { return paints_; }

    // Taken from the widget's size, also while it is hidden.
    TTableView View() const { return FitTable(size()); }
    // Device pixels per table pixel: the table's scale times the screen's
    // pixel ratio. The picture sheets are chosen by it.
    double EffectiveScale() const { return View().Scale * devicePixelRatioF(); }

    QSize sizeHint() const override { return {TableWidth, TableHeight}; }
    QSize minimumSizeHint() const override { return {TableWidth / 2, TableHeight / 2}; }

  signals:
    // The table's scale or place in the widget changed, or the screen's pixel
    // ratio.
    void Rescaled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TDXMachine& machine_;
    TTableView shown_;  // as the last resize left it
    double ratio_ = 1;  // the screen's pixel ratio at the last paint
    mutable TScaledPictures scaled_;
    std::uint64_t paints_ = 0;
};

// Where a window laid over the table at `place` (its frame's top-left, size
// `size`) sits over the scaled table of the main window: the spot of the table
// under its centre stays under it. At scale 1 the place itself.
QPoint PlaceOverTable(const QWidget& mainWindow, QPoint place, QSize size);

}  // namespace zolvar
