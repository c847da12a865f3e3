/*
 * Fits the table into a widget with one uniform scale and a centred rectangle, and maps points
 * both ways with these two values.
 */
#include "desktop/tableview.h"

#include <algorithm>
#include <cmath>

#include "table/dxmachine.h"

namespace zolvar {

QPointF TTableView::ToTable(QPointF widget) const {
    return (widget - QPointF(Area.topLeft())) / Scale;
}

QPointF TTableView::FromTable(QPointF table) const {
    return QPointF(Area.topLeft()) + table * Scale;
}

bool TTableView::OnTable(QPointF widget) const {
    const QPointF table = ToTable(widget);
    // Half-open ranges: 0 is on the table, TableWidth and TableHeight are just off it.
    return table.x() >= 0 && table.y() >= 0 && table.x() < TableWidth && table.y() < TableHeight;
}

TTableView FitTable(QSize widget) {
    TTableView view;
    // An empty widget gets scale 1, as ToTable divides by Scale.
    if (widget.width() <= 0 || widget.height() <= 0) {
        view.Area = QRect(0, 0, TableWidth, TableHeight);
        return view;
    }
    // The tighter side decides: 1600 x 843 gives min(2, 1.5) = 1.5, so an area of 1200 x 843 with
    // 200 pixels on either side.
    view.Scale = std::min(static_cast<double>(widget.width()) / TableWidth,
                          static_cast<double>(widget.height()) / TableHeight);
    const int width =
        std::min(widget.width(), static_cast<int>(std::lround(TableWidth * view.Scale)));
    const int height =
        std::min(widget.height(), static_cast<int>(std::lround(TableHeight * view.Scale)));
    view.Area = QRect((widget.width() - width) / 2, (widget.height() - height) / 2, width, height);
    return view;
}

}  // namespace zolvar
