#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

namespace zolvar {

// Where the 800 x 562 table lies in a widget of any size: scaled uniformly to
// the largest size that fits, centred, the margins left over.
struct TTableView {
    double Scale = 1;
    QRect Area;  // the scaled table, in widget pixels

    // A point of the widget in table coordinates, and back.
    QPointF ToTable(QPointF widget) const;
    QPointF FromTable(QPointF table) const;
    // Whether a widget point lies on the table rather than in a margin.
    bool OnTable(QPointF widget) const;
};

TTableView FitTable(QSize widget);

}  // namespace zolvar
