#include "desktop/tablewidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "desktop/guard.h"
#include "desktop/qtpictures.h"
#include "desktop/tablekeyboard.h"

namespace zolvar {

namespace {

constexpr double PointsToPixels = 96.0 / 72.0;

const QImage* PictureOf(const TDXMachine& machine, const TPicture& picture) {
    const auto* sheet = dynamic_cast<const TQtPictureSheet*>(machine.Pictures(picture.Kind));
    if (sheet == nullptr || picture.Index < 0 || picture.Index >= sheet->Count()) return nullptr;
    return &sheet->Picture(picture.Index);
}

// Sprites rest on whole pixels; a moving card is drawn at the nearest one.
int Pixel(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

QFont LabelFont(const TDXLabel& label) {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(label.Size * PointsToPixels))));
    font.setBold((label.Style & fsBold) != 0);
    font.setItalic((label.Style & fsItalic) != 0);
    font.setUnderline((label.Style & fsUnderline) != 0);
    font.setStrikeOut((label.Style & fsStrikeOut) != 0);
    return font;
}

TTableWidget::TTableWidget(TDXMachine& machine, QWidget* parent)
    : QWidget(parent), machine_(machine) {
    setFixedSize(TableWidth, TableHeight);
    // Every pixel is painted by each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tab leads from the table to its button and back.
    setFocusPolicy(Qt::StrongFocus);
}

void TTableWidget::PaintFrame(QPainter& painter) const {
    const TFrame& frame = machine_.LastFrame();
    painter.fillRect(QRect(0, 0, TableWidth, TableHeight), ToQColor(frame.BackColor));

    const QRect table(0, 0, TableWidth, TableHeight);
    for (const TSpriteView& sprite : frame.Sprites) {
        const QImage* picture = PictureOf(machine_, sprite.Picture);
        if (picture == nullptr) continue;
        const auto* sheet = machine_.Pictures(sprite.Picture.Kind);
        const QRect place(Pixel(sprite.X - sheet->Width() / 2.0),
                          Pixel(sprite.Y - sheet->Height() / 2.0), sheet->Width(), sheet->Height());
        if (!place.intersects(table)) continue;
        painter.drawImage(place.topLeft(), *picture);
        if (sprite.Kind == skCard && sprite.Number == frame.Marked) PaintCardMarker(painter, place);
    }

    for (const TDXLabel& label : frame.Labels) {
        if (label.Text.empty() || label.Size <= 0) continue;
        const QFont font = LabelFont(label);
        painter.setFont(font);
        painter.setPen(ToQColor(label.Color));
        const QFontMetrics metrics(font);
        painter.drawText(QPoint(label.X, label.Y + metrics.ascent()),
                         QString::fromStdString(label.Text));
    }
}

void TTableWidget::paintEvent(QPaintEvent*) {
    ++paints_;
    QPainter painter(this);
    PaintFrame(painter);
}

void TTableWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    Guarded(this, [&] {
        machine_.MouseDown(static_cast<int>(std::floor(point.x())),
                           static_cast<int>(std::floor(point.y())));
    });
}

void TTableWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<TTableKey> key = TableKeyOf(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    Guarded(this, [&] { machine_.KeyDown(*key); });
}

}  // namespace zolvar
