/*
 * Paints the unter, ober and king as layered vector shapes, from back to front. DrawFigure lays
 * the ground, clips to Frame, then draws robe, arms, collar, head, headgear and suit sign, and
 * closes with the frame line over everything. What is painted later hides the ends of what came
 * before, so the order of the calls is part of the drawing. The helpers share fixed coordinates
 * built on Cx, HeadY and Frame, and parts that must meet often repeat the same numbers. Suit
 * decides most of the colours; rank decides sleeves, pose and headgear.
 */
#include "figures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "suitsigns.h"

namespace zolvar::assets {

namespace {

// These must match the plain int rank that DrawFigure receives. The switches treat whatever is
// neither unter nor ober as a king, but the beard in DrawHead asks for exactly rkKing.
enum TRank { rkUnter = 5, rkOber = 6, rkKing = 7 };

// Spans x 18 to 66 and y 6 to 130. Cx repeats its middle, 18 + 48 / 2 = 42, so the two have to
// change together.
const QRectF Frame(18, 6, 48, 124);
constexpr qreal Cx = 42;     // the figure's middle
constexpr qreal HeadY = 44;  // centre of the head

const QColor Skin(247, 214, 182);
const QColor SkinLine(150, 95, 60);
const QColor Ink(45, 30, 20);
const QColor Gold(232, 190, 60);
const QColor GoldLine(130, 90, 10);

// The round caps matter beyond looks: DrawArm draws sleeves as very thick lines, and the caps give
// them their rounded shoulders.
QPen Line(const QColor& c, qreal w = 0.7) {
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The robe differs a little in hue between the ranks, so the three figures of
// one suit do not look the same.
QColor RobeColor(int suit, int rank) {
    const QColor main = SuitColors(suit).Main;
    switch (rank) {
        case rkUnter:
            return main.lighter(108);
        case rkOber:
            return main;
        default:
            return main.darker(112);
    }
}

// Sleeves in a colour of their own, the same for a rank in every suit.
QColor SleeveColor(int rank) {
    switch (rank) {
        case rkUnter:
            return QColor(62, 88, 160);
        case rkOber:
            return QColor(120, 48, 105);
        default:
            return QColor(78, 52, 140);
    }
}

// The three ranks are consecutive, so within a suit each gets a different colour: suit 1 gives (1
// + 5) % 3 = 0 for the unter, then 1 and 2.
QColor HairColor(int suit, int rank) {
    static const QColor hair[3] = {QColor(110, 70, 30), QColor(60, 40, 25), QColor(200, 150, 70)};
    return hair[(suit + rank) % 3];
}

void DrawGround(QPainter& p, int suit) {
    const TSuitColors colors = SuitColors(suit);
    QLinearGradient ground(Frame.topLeft(), Frame.bottomLeft());
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, colors.Pale);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRect(Frame);
}

// Has to come last and outside the figure's clip, so that it covers the cut edges of the robe and
// keeps the outer half of its 1.1 pen.
void DrawFrameLine(QPainter& p, int suit) {
    const TSuitColors colors = SuitColors(suit);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colors.Dark, 1.1));
    p.drawRect(Frame);
    p.setPen(QPen(colors.Dark, 0.4));
    p.drawRect(Frame.adjusted(2, 2, -2, -2));
}

// Mirrored about Cx. The skirt ends 22 to either side, at x 20 and 64, which is where the inner
// frame line runs. DrawErmine starts from the same shoulder points, Cx - 19 and Cx + 19 at y 68.
QPainterPath TorsoPath() {
    QPainterPath torso;
    torso.moveTo(Cx - 8, 57);
    torso.cubicTo(Cx - 14, 58, Cx - 18, 61, Cx - 19, 68);
    torso.lineTo(Cx - 22, Frame.bottom());
    torso.lineTo(Cx + 22, Frame.bottom());
    torso.lineTo(Cx + 19, 68);
    torso.cubicTo(Cx + 18, 61, Cx + 14, 58, Cx + 8, 57);
    torso.closeSubpath();
    return torso;
}

// Builds the robe in layers: the shaded body, folds and hem, then the front trim with its buttons,
// and the belt on top. The gradient runs from left to right, so the light seems to come from the
// left.
void DrawTorso(QPainter& p, int suit, int rank) {
    const QColor robe = RobeColor(suit, rank);
    QLinearGradient fill(QPointF(Cx - 22, 0), QPointF(Cx + 22, 0));
    fill.setColorAt(0, robe.lighter(125));
    fill.setColorAt(0.55, robe);
    fill.setColorAt(1, robe.darker(135));
    p.setPen(Line(robe.darker(220)));
    p.setBrush(fill);
    p.drawPath(TorsoPath());

    // Folds of the skirt and a trimmed hem.
    const QColor trim = rank == rkUnter ? QColor(250, 248, 240) : Gold;
    p.setPen(Line(robe.darker(150), 0.5));
    // Each fold leans outwards on the way down: -15 starts at Cx - 13.5 and ends at Cx - 15.75.
    // The gap between -8 and 8 leaves room for the front trim.
    for (qreal x : {-15.0, -8.0, 8.0, 15.0}) {
        p.drawLine(QPointF(Cx + x * 0.9, 100), QPointF(Cx + x * 1.05, Frame.bottom()));
    }
    p.setPen(Line(robe.darker(220), 0.5));
    p.setBrush(trim);
    // As wide as Frame, 42 - 24 = 18 to 66, so it also crosses the narrow strips of ground beside
    // the skirt.
    p.drawRect(QRectF(Cx - 24, 121, 48, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(robe.darker(160));
    for (qreal x = -18; x <= 18; x += 6) p.drawEllipse(QPointF(Cx + x, 123), 0.9, 0.9);

    // Front edges with their trim, buttons and the belt.
    p.setPen(Line(trim, 2.2));
    p.drawLine(QPointF(Cx, 59), QPointF(Cx, Frame.bottom()));
    p.setPen(Line(robe.darker(220), 0.5));
    p.drawLine(QPointF(Cx - 1.2, 59), QPointF(Cx - 1.2, Frame.bottom()));
    p.drawLine(QPointF(Cx + 1.2, 59), QPointF(Cx + 1.2, Frame.bottom()));
    p.setPen(Line(GoldLine, 0.4));
    p.setBrush(Gold);
    // Gives buttons at 64, 71, 78 and 85; the limit of 92 keeps them clear of the belt, which
    // starts at 94.
    for (qreal y = 64; y < 92; y += 7) p.drawEllipse(QPointF(Cx, y), 1.1, 1.1);
    p.setPen(Line(Ink, 0.5));
    p.setBrush(QColor(90, 55, 30));
    // The half width of 20.4 follows the robe, whose slanting sides are about that far from Cx at
    // this height.
    p.drawRect(QRectF(Cx - 20.4, 94, 40.8, 4.5));
    p.setBrush(Gold);
    p.setPen(Line(GoldLine, 0.5));
    p.drawRect(QRectF(Cx - 2.8, 93.3, 5.6, 5.9));
}

void DrawCollar(QPainter& p, int rank) {
    p.setPen(Line(QColor(150, 150, 150), 0.5));
    p.setBrush(QColor(252, 252, 248));
    if (rank == rkUnter) {
        QPainterPath collar;
        collar.moveTo(Cx - 7, 56);
        collar.lineTo(Cx, 63);
        collar.lineTo(Cx + 7, 56);
        collar.quadTo(Cx, 59, Cx - 7, 56);
        p.drawPath(collar);
        return;
    }
    // A pleated ruff.
    p.drawEllipse(QPointF(Cx, 57), 10, 3.6);
    p.setPen(Line(QColor(170, 170, 170), 0.35));
    for (qreal x = -8; x <= 8; x += 2.7)
        p.drawLine(QPointF(Cx + x, 55.5), QPointF(Cx + x * 1.05, 59));
}

// An arm from the shoulder to the hand: a sleeve with a cuff and the hand.
void DrawArm(QPainter& p, QPointF shoulder, QPointF hand, const QColor& sleeve) {
    // A wide dark stroke under a narrower one in the sleeve colour leaves an outline of (7.2 - 6)
    // / 2 = 0.6 on each side.
    QPen pen = Line(sleeve.darker(200), 7.2);
    p.setPen(pen);
    p.drawLine(shoulder, hand);
    pen = Line(sleeve, 6);
    p.setPen(pen);
    p.drawLine(shoulder, hand);
    const QPointF along = hand - shoulder;
    // Dividing by the length turns offsets into plain units along the arm, so shoulder and hand
    // must not coincide. For the ober's raised arm, from y 62 to 30, the length is about 32 and
    // the cuff sits 2.2 below the hand point.
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF cuff = hand - along * (2.2 / length);
    p.setPen(Line(QColor(250, 248, 240), 2.2));
    // Swapping the coordinates and negating one turns the arm's direction by 90 degrees, so the
    // cuff lies square across the sleeve at any angle.
    p.drawLine(cuff - QPointF(-along.y(), along.x()) * (2.6 / length),
               cuff + QPointF(-along.y(), along.x()) * (2.6 / length));
    p.setPen(Line(SkinLine, 0.5));
    p.setBrush(Skin);
    p.drawEllipse(hand + along * (1.2 / length), 2.8, 2.8);
}

// Works from back to front: hair, neck, face, fringe, features, then the beard and moustache. The
// headgear is drawn by the caller afterwards and covers the top of the hair.
void DrawHead(QPainter& p, int suit, int rank) {
    const QColor hair = HairColor(suit, rank);
    // Hair behind the head, down to the neck.
    p.setPen(Line(hair.darker(160), 0.5));
    p.setBrush(hair);
    QPainterPath back;
    back.addRoundedRect(QRectF(Cx - 9.5, HeadY - 10, 19, rank == rkUnter ? 16 : 19), 8, 8);
    p.drawPath(back);

    // Neck and face.
    p.setPen(Line(SkinLine, 0.5));
    p.setBrush(Skin);
    // The neck goes in before the face, whose oval reaches HeadY + 8.8 and hides the upper edge of
    // the rectangle.
    p.drawRect(QRectF(Cx - 3, HeadY + 6, 6, 7));
    p.drawEllipse(QPointF(Cx, HeadY), 7.2, 8.8);

    // Fringe.
    p.setPen(Line(hair.darker(160), 0.5));
    p.setBrush(hair);
    QPainterPath fringe;
    fringe.moveTo(Cx - 7.3, HeadY - 1);
    fringe.cubicTo(Cx - 7.5, HeadY - 9, Cx + 7.5, HeadY - 9, Cx + 7.3, HeadY - 1);
    fringe.cubicTo(Cx + 4, HeadY - 5, Cx - 3, HeadY - 6.5, Cx - 7.3, HeadY - 1);
    p.drawPath(fringe);

    // Eyes, brows, nose, mouth, cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(Cx - 2.8, HeadY - 0.3), 0.85, 1.0);
    p.drawEllipse(QPointF(Cx + 2.8, HeadY - 0.3), 0.85, 1.0);
    p.setPen(Line(hair.darker(180), 0.6));
    p.drawLine(QPointF(Cx - 4.3, HeadY - 2.6), QPointF(Cx - 1.5, HeadY - 2.9));
    p.drawLine(QPointF(Cx + 1.5, HeadY - 2.9), QPointF(Cx + 4.3, HeadY - 2.6));
    p.setPen(Line(SkinLine, 0.55));
    QPainterPath nose;
    nose.moveTo(Cx, HeadY);
    nose.lineTo(Cx - 0.9, HeadY + 3);
    nose.lineTo(Cx + 0.6, HeadY + 3.3);
    // The nose is an open path, and a brush left set would fill it as a triangle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 120, 110, 90));
    p.drawEllipse(QPointF(Cx - 4.3, HeadY + 2.6), 1.7, 1.2);
    p.drawEllipse(QPointF(Cx + 4.3, HeadY + 2.6), 1.7, 1.2);
    p.setPen(Line(QColor(180, 60, 60), 0.7));
    p.drawLine(QPointF(Cx - 1.6, HeadY + 5.2), QPointF(Cx + 1.6, HeadY + 5.2));

    if (rank != rkUnter) {
        // A moustache, and for the king a full beard.
        p.setPen(Line(hair.darker(150), 0.4));
        p.setBrush(hair.darker(115));
        if (rank == rkKing) {
            QPainterPath beard;
            beard.moveTo(Cx - 7, HeadY + 1);
            beard.cubicTo(Cx - 7, HeadY + 9, Cx - 3, HeadY + 14, Cx, HeadY + 14.5);
            beard.cubicTo(Cx + 3, HeadY + 14, Cx + 7, HeadY + 9, Cx + 7, HeadY + 1);
            // The inner edge dips to HeadY + 6.5 in the middle, below the mouth at HeadY + 5.2, so
            // the beard does not cover the mouth.
            beard.cubicTo(Cx + 5, HeadY + 6, Cx + 2, HeadY + 6.5, Cx, HeadY + 6.5);
            beard.cubicTo(Cx - 2, HeadY + 6.5, Cx - 5, HeadY + 6, Cx - 7, HeadY + 1);
            p.drawPath(beard);
        }
        QPainterPath moustache;
        moustache.moveTo(Cx, HeadY + 3.6);
        moustache.cubicTo(Cx - 2, HeadY + 3, Cx - 4.5, HeadY + 3.5, Cx - 5, HeadY + 5.6);
        moustache.cubicTo(Cx - 3.5, HeadY + 4.6, Cx - 1.5, HeadY + 4.8, Cx, HeadY + 4.6);
        moustache.cubicTo(Cx + 1.5, HeadY + 4.8, Cx + 3.5, HeadY + 4.6, Cx + 5, HeadY + 5.6);
        moustache.cubicTo(Cx + 4.5, HeadY + 3.5, Cx + 2, HeadY + 3, Cx, HeadY + 3.6);
        p.drawPath(moustache);
    }
}

void DrawCrown(QPainter& p) {
    QPainterPath crown;
    // With HeadY at 44 the crown stands from y 37.5 up to 27. The outer points are 2 lower than
    // the middle one, and the pearls at the end repeat that offset.
    const qreal base = HeadY - 6.5, top = HeadY - 17;
    crown.moveTo(Cx - 7.5, base);
    crown.lineTo(Cx - 8.5, top + 2);
    crown.lineTo(Cx - 4.5, top + 6);
    crown.lineTo(Cx, top);
    crown.lineTo(Cx + 4.5, top + 6);
    crown.lineTo(Cx + 8.5, top + 2);
    crown.lineTo(Cx + 7.5, base);
    crown.closeSubpath();
    QLinearGradient fill(QPointF(Cx - 8, 0), QPointF(Cx + 8, 0));
    fill.setColorAt(0, QColor(255, 230, 120));
    fill.setColorAt(1, QColor(205, 150, 20));
    p.setPen(Line(GoldLine, 0.6));
    p.setBrush(fill);
    p.drawPath(crown);
    p.drawRect(QRectF(Cx - 8, base - 2.6, 16, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 40));
    p.drawEllipse(QPointF(Cx, base - 1.1), 1.2, 1.0);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(QPointF(Cx - 4.8, base - 1.1), 0.9, 0.8);
    p.drawEllipse(QPointF(Cx + 4.8, base - 1.1), 0.9, 0.8);
    p.setBrush(QColor(255, 245, 200));
    p.setPen(Line(GoldLine, 0.4));
    for (qreal x : {-8.5, 0.0, 8.5})
        p.drawEllipse(QPointF(Cx + x, top + (x == 0 ? 0 : 2)), 1.2, 1.2);
}

// Lies over the shoulders and must follow the arms, since it hides the rounded tops of the
// sleeves. The collar and head then cover its neck edge.
void DrawErmine(QPainter& p) {
    QPainterPath cape;
    cape.moveTo(Cx - 19, 68);
    cape.cubicTo(Cx - 18, 60, Cx - 12, 56.5, Cx, 56.5);
    cape.cubicTo(Cx + 12, 56.5, Cx + 18, 60, Cx + 19, 68);
    cape.cubicTo(Cx + 12, 70, Cx + 6, 67, Cx, 66);
    cape.cubicTo(Cx - 6, 67, Cx - 12, 70, Cx - 19, 68);
    p.setPen(Line(QColor(150, 150, 150), 0.5));
    p.setBrush(QColor(252, 252, 250));
    p.drawPath(cape);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const QPointF& at : {QPointF(-14, 63), QPointF(-8, 61), QPointF(-2, 63), QPointF(4, 61),
                              QPointF(10, 62.5), QPointF(15, 64)}) {
        p.drawEllipse(QPointF(Cx, 0) + at, 0.7, 1.1);
    }
}

void DrawHat(QPainter& p, int suit) {
    const QColor hat = QColor(55, 45, 50);
    // A feather in the suit's colour.
    QPainterPath feather;
    // The feather starts inside the area of the hat's crown, so the hat has to be painted after it
    // to hide the quill end.
    feather.moveTo(Cx + 4, HeadY - 12);
    feather.cubicTo(Cx + 10, HeadY - 22, Cx + 18, HeadY - 20, Cx + 19, HeadY - 16);
    feather.cubicTo(Cx + 14, HeadY - 18, Cx + 9, HeadY - 15, Cx + 4, HeadY - 12);
    p.setPen(Line(SuitColors(suit).Dark.darker(130), 0.5));
    p.setBrush(SuitColors(suit).Main);
    p.drawPath(feather);
    p.setPen(Line(QColor(20, 15, 20), 0.5));
    p.setBrush(hat);
    p.drawRoundedRect(QRectF(Cx - 6.5, HeadY - 16.5, 13, 9), 3, 3);
    p.drawEllipse(QPointF(Cx, HeadY - 7.5), 12, 2.8);
    p.setPen(Line(Gold, 1.2));
    p.drawLine(QPointF(Cx - 6, HeadY - 10), QPointF(Cx + 6, HeadY - 10));
}

void DrawCap(QPainter& p, int suit) {
    const QColor cap = SuitColors(suit).Dark;
    p.setPen(Line(cap.darker(180), 0.5));
    p.setBrush(cap);
    QPainterPath beret;
    beret.moveTo(Cx - 8.2, HeadY - 5);
    beret.cubicTo(Cx - 11, HeadY - 13, Cx + 6, HeadY - 16, Cx + 10.5, HeadY - 9);
    beret.cubicTo(Cx + 8, HeadY - 7, Cx + 3, HeadY - 6.6, Cx - 8.2, HeadY - 5);
    p.drawPath(beret);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 240));
    p.drawEllipse(QPointF(Cx + 1, HeadY - 14.2), 1.4, 1.4);
}

void DrawSceptre(QPainter& p) {
    // The rod passes about Cx + 16 at y 92, where DrawFigure puts the king's right hand. Move one
    // and the other must follow.
    const QPointF low(Cx + 15, 104), high(Cx + 19, 54);
    p.setPen(Line(GoldLine, 2.2));
    p.drawLine(low, high);
    p.setPen(Line(Gold, 1.3));
    p.drawLine(low, high);
    p.setPen(Line(GoldLine, 0.5));
    p.setBrush(Gold);
    p.drawEllipse(high, 2.6, 2.6);
    p.drawLine(high + QPointF(0, -2.6), high + QPointF(0, -5.5));
    p.drawLine(high + QPointF(-1.4, -4.2), high + QPointF(1.4, -4.2));
}

}  // namespace

void DrawFigure(QPainter& p, int suit, int rank) {
    DrawGround(p, suit);
    p.save();
    // Trims strokes that would spill over the frame, such as the robe's lower outline at y 130. It
    // replaces any clip the caller had set, which the restore brings back.
    p.setClipRect(Frame);
    const QColor sleeve = SleeveColor(rank);
    DrawTorso(p, suit, rank);
    switch (rank) {
        case rkUnter:
            // Holds his sign low, in front of him.
            DrawArm(p, QPointF(Cx - 16, 63), QPointF(Cx - 11, 103), sleeve);
            DrawArm(p, QPointF(Cx + 16, 63), QPointF(Cx + 11, 103), sleeve);
            DrawCollar(p, rank);
            DrawHead(p, suit, rank);
            DrawCap(p, suit);
            // Drawn after both arms, so the sign lies in front of the hands that hold it.
            DrawSuitSign(p, suit, QPointF(Cx, 108), 22);
            break;
        case rkOber:
            // Holds his sign up high.
            DrawArm(p, QPointF(Cx - 16, 63), QPointF(Cx - 13, 93), sleeve);
            DrawArm(p, QPointF(Cx + 15, 62), QPointF(Cx + 16, 30), sleeve);
            DrawCollar(p, rank);
            DrawHead(p, suit, rank);
            DrawHat(p, suit);
            DrawSuitSign(p, suit, QPointF(Cx + 15.5, 19.5), 16);
            break;
        default:
            // Comes before the arms so that the hand closes over the rod.
            DrawSceptre(p);
            DrawArm(p, QPointF(Cx - 16, 63), QPointF(Cx - 12, 93), sleeve);
            DrawArm(p, QPointF(Cx + 16, 63), QPointF(Cx + 15, 92), sleeve);
            DrawErmine(p);
            DrawCollar(p, rank);
            DrawHead(p, suit, rank);
            DrawCrown(p);
            DrawSuitSign(p, suit, QPointF(Frame.left() + 8, Frame.top() + 9), 11);
            break;
    }
    p.restore();
    DrawFrameLine(p, suit);
}

}  // namespace zolvar::assets
