/*
 * Paints one complete card face in card units of 84 by 136. The card number is split into a suit
 * and a rank, and the rank picks the middle of the face: pips for 1 to 4, a figure for 5 to 7, the
 * ace's oval for 8. Paper, middle and corner indices go on in that order, since each later layer
 * covers the earlier ones. Pen and font stay changed on the painter afterwards, so a caller that
 * needs its own must save them first.
 */
#include "packone.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <vector>

#include "figures.h"
#include "suitsigns.h"

namespace zolvar::assets {

namespace {

constexpr qreal W = 84;
constexpr qreal H = 136;
constexpr qreal PipHeight = 17;

// Index texts by rank position: seven to ten, spodek, svršek, král, eso.
constexpr std::array<const char*, 9> RankTexts = {"", "7", "8", "9", "10", "Sp", "Sv", "K", "E"};

void DrawIndexAt(QPainter& p, int suit, int rank) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(14);
    const QString text = RankTexts[static_cast<std::size_t>(rank)];
    if (text.size() > 1) font.setStretch(QFont::Condensed);
    font.setLetterSpacing(QFont::AbsoluteSpacing, text.size() > 1 ? -0.8 : 0);
    p.setFont(font);
    p.setPen(SuitColors(suit).Dark);
    p.drawText(QRectF(1, 2, 17, 16), Qt::AlignHCenter | Qt::AlignVCenter, text);
    DrawSuitSign(p, suit, QPointF(9.5, 26), 11);
}

// The second index is the first turned half round: after the translate and rotate a point (x, y)
// lands on (84 - x, 136 - y), so the sign at (9.5, 26) appears at (74.5, 110).
void DrawIndices(QPainter& p, int suit, int rank) {
    DrawIndexAt(p, suit, rank);
    p.save();
    p.translate(W, H);
    p.rotate(180);
    DrawIndexAt(p, suit, rank);
    p.restore();
}

// Pip places of seven to ten: two columns and the middle.
std::vector<QPointF> PipPlaces(int rank) {
    constexpr qreal L = 27, M = 42, R = 57;
    std::vector<qreal> side;
    std::vector<qreal> middle;
    // Each side height serves both columns, so rank 1 gives 2 * 3 + 1 = 7 pips and rank 4 gives 2
    // * 4 + 2 = 10. Middle pips sit halfway between two side rows, as 49 does between 30 and 68.
    switch (rank) {
        case 1:
            side = {30, 68, 106};
            middle = {49};
            break;
        case 2:
            side = {30, 68, 106};
            middle = {49, 87};
            break;
        case 3:
            side = {27, 54.33, 81.67, 109};
            middle = {68};
            break;
        default:
            side = {27, 54.33, 81.67, 109};
            middle = {40.67, 95.33};
            break;
    }
    std::vector<QPointF> places;
    for (qreal y : side) {
        places.emplace_back(L, y);
        places.emplace_back(R, y);
    }
    for (qreal y : middle) places.emplace_back(M, y);
    return places;
}

void DrawPips(QPainter& p, int suit, int rank) {
    for (const QPointF& at : PipPlaces(rank)) DrawSuitSign(p, suit, at, PipHeight);
}

void DrawAce(QPainter& p, int suit) {
    const TSuitColors colors = SuitColors(suit);
    const QPointF centre(W / 2, H / 2);
    // The gradient's radius is 3 units short of the oval's tips; beyond its last stop Qt goes on
    // with the Pale colour.
    QRadialGradient ground(centre, 44);
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, colors.Pale);
    p.setPen(QPen(colors.Dark, 1.2));
    p.setBrush(ground);
    p.drawEllipse(centre, 29, 47);
    p.setPen(QPen(colors.Dark, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 26, 44);
    // Small ornaments at the four ends of the oval.
    p.setPen(Qt::NoPen);
    p.setBrush(colors.Dark);
    for (const QPointF& at : {QPointF(W / 2, H / 2 - 47), QPointF(W / 2, H / 2 + 47),
                              QPointF(W / 2 - 29, H / 2), QPointF(W / 2 + 29, H / 2)}) {
        QPainterPath diamond;
        diamond.moveTo(at + QPointF(0, -3));
        diamond.lineTo(at + QPointF(2.2, 0));
        diamond.lineTo(at + QPointF(0, 3));
        diamond.lineTo(at + QPointF(-2.2, 0));
        diamond.closeSubpath();
        p.drawPath(diamond);
    }
    DrawSuitSign(p, suit, centre, 50);
}

void DrawPaper(QPainter& p) {
    QRadialGradient paper(QPointF(W * 0.35, H * 0.3), H);
    paper.setColorAt(0, QColor(255, 254, 250));
    paper.setColorAt(1, QColor(246, 242, 230));
    p.fillRect(QRectF(0, 0, W, H), paper);
}

}  // namespace

void DrawPackOneFace(QPainter& p, int card) {
    // Eight cards to a suit: card 14 gives 13 / 8 + 1 = suit 2 and 13 % 8 + 1 = rank 6, whose
    // index text is "Sv".
    const int suit = (card - 1) / 8 + 1;
    const int rank = (card - 1) % 8 + 1;
    DrawPaper(p);
    if (rank <= 4) {
        DrawPips(p, suit, rank);
    } else if (rank <= 7) {
        DrawFigure(p, suit, rank);
    } else {
        DrawAce(p, suit);
    }
    DrawIndices(p, suit, rank);
}

}  // namespace zolvar::assets
