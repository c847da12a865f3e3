/*
 * Paints the drawing machine's last frame and passes mouse presses and keys back to the machine.
 * The view is worked out from the widget's current size at each use, so painting, hit testing and
 * the placing of windows share one scale and one set of margins. Sprites are placed in device
 * pixels, labels in widget coordinates. Rescaled reports a changed view or pixel ratio: a resize
 * emits it directly, a paint only queues it.
 */
#include "desktop/tablewidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "desktop/guard.h"
#include "desktop/qtpictures.h"
#include "desktop/tablekeyboard.h"

namespace zolvar {

namespace {

// 12 points make 16 pixels.
constexpr double PointsToPixels = 96.0 / 72.0;

// Null when the machine has no Qt sheet for this kind or the index lies outside the sheet;
// PaintFrame then skips the sprite.
const QImage* PictureOf(const TDXMachine& machine, const TPicture& picture) {
    const auto* sheet = dynamic_cast<const TQtPictureSheet*>(machine.Pictures(picture.Kind));
    if (sheet == nullptr || picture.Index < 0 || picture.Index >= sheet->Count()) return nullptr;
    return &sheet->Picture(picture.Index);
}

// Sprites rest on whole pixels; a moving card is drawn at the nearest one.
int Pixel(double value) {
    // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, where lround would take -2.5 to
    // -3.
    return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

QFont LabelFont(const TDXLabel& label, double scale) {
    QFont font(QStringLiteral("Verdana"));
    // Rounded at scale 1 first and scaled afterwards: 10 points give 13 pixels, and at scale 1.5
    // those give 19.5, so 20. Qt needs a pixel size above 0, hence the lower limit of 1.
    const long pixels = std::lround(label.Size * PointsToPixels);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
    font.setBold((label.Style & fsBold) != 0);
    font.setItalic((label.Style & fsItalic) != 0);
    font.setUnderline((label.Style & fsUnderline) != 0);
    font.setStrikeOut((label.Style & fsStrikeOut) != 0);
    return font;
}

TTableWidget::TTableWidget(TDXMachine& machine, QWidget* parent)
    : QWidget(parent), machine_(machine) {
    resize(TableWidth, TableHeight);
    // Kept from the start, so that a resize event which leaves the view as it is emits nothing.
    shown_ = View();
    ratio_ = devicePixelRatioF();
    // Every pixel is painted by each frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tab leads from the table to its button and back.
    setFocusPolicy(Qt::StrongFocus);
}

void TTableWidget::PaintFrame(QPainter& painter) const {
    const TFrame& frame = machine_.LastFrame();
    const TTableView view = View();
    painter.fillRect(rect(), ToQColor(frame.BackColor));
    const bool margins = view.Area != rect();
    // Sprites may reach past the table's edge and must not show in the margins.
    if (margins) painter.setClipRect(view.Area);

    // Pictures are placed on device pixels, where a scaled table's pixel edges
    // fall between them.
    const double ratio = painter.device()->devicePixelRatioF();
    // Table pixels to device pixels: a view scale of 1.5 on a screen of ratio 2 gives 3.
    const double scale = view.Scale * ratio;
    const QPointF origin = QPointF(view.Area.topLeft()) * ratio;
    const QRect table(0, 0, TableWidth, TableHeight);
    for (const TSpriteView& sprite : frame.Sprites) {
        const QImage* picture = PictureOf(machine_, sprite.Picture);
        if (picture == nullptr) continue;
        const auto* sheet = machine_.Pictures(sprite.Picture.Kind);
        // A sprite's X and Y are its centre, so its corner lies half a picture to the left and
        // above.
        const double left = sprite.X - sheet->Width() / 2.0;
        const double top = sprite.Y - sheet->Height() / 2.0;
        // Tested in unscaled table pixels, so a sprite wholly off the table is dropped before its
        // picture is scaled.
        if (!QRect(Pixel(left), Pixel(top), sheet->Width(), sheet->Height()).intersects(table)) {
            continue;
        }
        const QSize pixels(Pixel(sheet->Width() * scale), Pixel(sheet->Height() * scale));
        const QImage& image = scaled_.At(*picture, pixels, ratio);
        const QPoint device(Pixel(origin.x() + left * scale), Pixel(origin.y() + top * scale));
        if (ratio == 1) {
            painter.drawImage(device, image);
        } else {
            // The painter counts in widget coordinates: device pixel 301 at ratio 2 is 150.5 there
            // and lands on the whole device pixel again.
            painter.drawImage(QPointF(device) / ratio, image);
        }
        if (sprite.Kind == skCard && sprite.Number == frame.Marked) {
            // Drawn in the table's pixels, so that its bands scale with the card.
            painter.save();
            painter.translate(QPointF(device) / ratio);
            painter.scale(view.Scale, view.Scale);
            PaintCardMarker(painter, QRect(0, 0, sheet->Width(), sheet->Height()));
            painter.restore();
        }
    }

    for (const TDXLabel& label : frame.Labels) {
        if (label.Text.empty() || label.Size <= 0) continue;
        const QFont font = LabelFont(label, view.Scale);
        painter.setFont(font);
        painter.setPen(ToQColor(label.Color));
        const QFontMetrics metrics(font);
        const QPointF at = view.FromTable(QPointF(label.X, label.Y));
        // drawText wants the baseline, while a label's Y is its top edge, so the ascent is added.
        painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()),
                         QString::fromStdString(label.Text));
    }
    if (margins) painter.setClipping(false);
}

void TTableWidget::paintEvent(QPaintEvent*) {
    ++paints_;
    // Moved to a screen of another pixel ratio: the sheets may change.
    if (ratio_ != devicePixelRatioF()) {
        ratio_ = devicePixelRatioF();
        // Queued, so that whatever is connected to Rescaled runs after this paint and not in the
        // middle of it.
        QMetaObject::invokeMethod(this, &TTableWidget::Rescaled, Qt::QueuedConnection);
    }
    QPainter painter(this);
    PaintFrame(painter);
}

void TTableWidget::mousePressEvent(QMouseEvent* event) {
    const TTableView view = View();
    if (!view.OnTable(event->position())) return;
    const QPointF point = view.ToTable(event->position());
    Guarded(this, [&] {
        machine_.MouseDown(static_cast<int>(std::floor(point.x())),
                           static_cast<int>(std::floor(point.y())));
    });
}

void TTableWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const TTableView view = View();
    // Not every resize moves the table: from 1000 x 562 to 1001 x 562 the scale stays 1 and the
    // left margin 100.
    if (view.Scale == shown_.Scale && view.Area == shown_.Area) return;
    shown_ = view;
    emit Rescaled();
}

QPoint PlaceOverTable(const QWidget& mainWindow, QPoint place, QSize size) {
    const auto* table = mainWindow.findChild<const TTableWidget*>();
    if (table == nullptr) return place;
    const TTableView view = table->View();
    const QPointF half(size.width() / 2.0, size.height() / 2.0);
    const QPointF origin = table->mapToGlobal(QPointF(0, 0));
    // The spot under the centre as it lies on the table at scale 1, at the
    // widget's top-left.
    const QPointF spot = QPointF(place) + half - origin;
    // With the table at scale 2 and no margins, a 200 x 162 window placed at (300, 200) from the
    // origin has its centre over (400, 281). That spot is now at (800, 562), so the window goes to
    // (700, 481).
    const QPointF moved = table->mapToGlobal(view.FromTable(spot)) - half;
    return moved.toPoint();
}

void TTableWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<TTableKey> key = TableKeyOf(*event);
    if (!key) {
        // The base class ignores the key, which lets it go on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    Guarded(this, [&] { machine_.KeyDown(*key); });
}

}  // namespace zolvar
