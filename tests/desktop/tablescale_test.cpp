// The table scaled to its widget: where it lies, the pictures it is painted
// with, its labels and the clicks on it.

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <optional>

#include "desktop/qtpictures.h"
#include "desktop/scaledpictures.h"
#include "desktop/tablewidget.h"
#include "desktopsupport.h"

namespace zolvar {
namespace {

using test::FaceColor;

TEST(TableView, TheTableFitsItsWidgetCentred) {
    struct TCase {
        QSize Widget;
        double Scale;
        QRect Area;
    };
    const TCase cases[] = {
        {{800, 562}, 1, {0, 0, 800, 562}},
        {{1600, 1124}, 2, {0, 0, 1600, 1124}},
        {{1200, 843}, 1.5, {0, 0, 1200, 843}},
        {{1000, 562}, 1, {100, 0, 800, 562}},  // margins left and right
        {{800, 700}, 1, {0, 69, 800, 562}},    // above and below
        {{1920, 1080}, 1080.0 / 562, {191, 0, 1537, 1080}},
        {{400, 281}, 0.5, {0, 0, 400, 281}},
    };
    for (const TCase& c : cases) {
        const TTableView view = FitTable(c.Widget);
        EXPECT_DOUBLE_EQ(view.Scale, c.Scale) << c.Widget.width() << "x" << c.Widget.height();
        EXPECT_EQ(view.Area, c.Area) << c.Widget.width() << "x" << c.Widget.height();
        // Table corners land on the area's corners and come back.
        EXPECT_EQ(view.FromTable({0, 0}), QPointF(c.Area.topLeft()));
        EXPECT_EQ(view.ToTable(view.FromTable({123.5, 456})), QPointF(123.5, 456));
        EXPECT_FALSE(view.OnTable(view.FromTable({-0.5, 10})));
        EXPECT_FALSE(view.OnTable(view.FromTable({10, TableHeight})));
        EXPECT_TRUE(view.OnTable(view.FromTable({799.5, 561.5})));
    }
}

TEST(ScaledPictures, EachPictureIsScaledOnceAndOneThatFitsIsDrawnAsItIs) {
    QImage picture(84, 136, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(10, 200, 30));
    TScaledPictures scaled;
    EXPECT_EQ(&scaled.At(picture, {84, 136}, 1), &picture);
    const QImage& larger = scaled.At(picture, {126, 204}, 1);
    EXPECT_EQ(larger.size(), QSize(126, 204));
    EXPECT_EQ(larger.pixelColor(60, 100), QColor(10, 200, 30));
    EXPECT_EQ(&scaled.At(picture, {126, 204}, 1), &larger);  // kept, not scaled again
    EXPECT_EQ(scaled.Kept(), 1u);
    // On a screen of pixel ratio 2 the same pixels carry that ratio.
    const QImage& dense = scaled.At(picture, {84, 136}, 2);
    EXPECT_EQ(dense.size(), QSize(84, 136));
    EXPECT_EQ(dense.devicePixelRatio(), 2);
}

// Both sets of pictures lie in the folder; the loader takes them by the
// widget's scale, as the main window's does.
class TableScaleTest : public testing::Test {
  protected:
    TableScaleTest() : widget(machine) {
        test::WriteTablePictures(dir.Path());
        test::WriteTablePictures(dir.Path(), 2);
        machine.AttachLoader(
            std::make_unique<TQtPictureLoader>([this] { return widget.EffectiveScale(); }));
        machine.SetActive(true);
    }

    void Load() {
        ASSERT_TRUE(machine.LoadCardImages(dir.Path() / "images/one.png") &&
                    machine.LoadBackImage(dir.Path() / "images/standard.bmp") &&
                    machine.LoadBubbleImages(dir.Path() / "images/bubbles.png"));
    }

    // Faces in a fan, backs, a bubble over a card and a card half off the
    // table.
    void Lay() {
        machine.SetBackColor(0x00406080);
        for (int i = 1; i <= 5; ++i) machine.PlaceCard(80 + 20 * i, 300, i, true, i);
        machine.PlaceCard(500, 50, 1, false, 9);
        machine.PlaceCard(505, 56, 1, false, 10);
        machine.PlaceCard(-40, -60, 3, true, 20);
        machine.PlaceCard(600, 320, 5, true, 12);
        machine.ShowBubble(602, 322, 2);
        machine.DoFrame();
    }

    QImage Render() {
        QImage image(widget.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        widget.render(&image);
        return image;
    }

    // The model's colour at a table pixel, faces in the colours of the given
    // sheet.
    QRgb Model(int x, int y, int sheetScale) const {
        const QRgb pixel = test::ModelPixel(machine.LastFrame(), x, y);
        for (TCardNo card = 1; card <= CardCount; ++card) {
            if (pixel == FaceColor(card).rgb()) return FaceColor(card, sheetScale).rgb();
        }
        return pixel;
    }

    QRgb Margin() const { return ToQColor(machine.BackColor()).rgb(); }

    int FaceSheetScale() {
        const auto& sheet = dynamic_cast<const TQtPictureSheet&>(*machine.Pictures(pkFace));
        return static_cast<int>(sheet.Picture(0).devicePixelRatio());
    }

    test::TTempDir dir;
    TDXMachine machine;
    TTableWidget widget;
};

// Pixels that differ from the expected ones: their count and the first.
struct TWrong {
    int Count = 0;
    std::optional<QPoint> First;
    void Add(QPoint at) {
        ++Count;
        if (!First) First = at;
    }
    std::string Text() const {
        return First ? std::to_string(First->x()) + ", " + std::to_string(First->y()) : "";
    }
};

TEST_F(TableScaleTest, AtScaleOneTheTableIsPaintedPixelForPixelAlsoBetweenMargins) {
    Load();
    Lay();
    EXPECT_EQ(FaceSheetScale(), 1);
    const QImage unscaled = Render();
    TWrong wrong;
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < TableWidth; ++x) {
            if (unscaled.pixel(x, y) != Model(x, y, 1)) wrong.Add({x, y});
        }
    }
    EXPECT_EQ(wrong.Count, 0) << "first at " << wrong.Text();

    // Wider than the table: the same pixels in the middle, the table's colour
    // beside them (the card half off the table does not reach into them).
    widget.resize(1000, 562);
    const QImage wide = Render();
    TWrong moved;
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const bool onTable = x >= 100 && x < 900;
            if (wide.pixel(x, y) != (onTable ? unscaled.pixel(x - 100, y) : Margin())) {
                moved.Add({x, y});
            }
        }
    }
    EXPECT_EQ(moved.Count, 0) << "first at " << moved.Text();
}

TEST_F(TableScaleTest, AtTwiceTheSizeTheCardsComeFromTheDoubleSheets) {
    widget.resize(1600, 1124);
    Load();
    Lay();
    EXPECT_EQ(FaceSheetScale(), 2);
    const QImage image = Render();
    TWrong wrong;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Model(x / 2, y / 2, 2)) wrong.Add({x, y});
        }
    }
    EXPECT_EQ(wrong.Count, 0) << "first at " << wrong.Text();
    // The hand's cards show the colours only the larger sheet has.
    EXPECT_EQ(image.pixelColor(2 * 112, 2 * 400), FaceColor(1, 2));
    EXPECT_EQ(image.pixelColor(2 * 200, 2 * 400), FaceColor(5, 2));
}

TEST_F(TableScaleTest, AtOneAndAHalfTheDoubleSheetsAreScaledDownSmoothly) {
    widget.resize(1300, 843);  // scale 1.5 with margins of 50 pixels
    Load();
    Lay();
    EXPECT_EQ(FaceSheetScale(), 2);
    const QImage image = Render();
    const TTableView& view = widget.View();
    ASSERT_EQ(view.Area, QRect(50, 0, 1200, 843));
    TWrong wrong;
    int checked = 0;
    for (int y = 1; y < TableHeight - 1; ++y) {
        for (int x = 1; x < TableWidth - 1; ++x) {
            // Inside one colour of the model, away from every picture's edge.
            const QRgb want = Model(x, y, 2);
            bool even = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) even = even && Model(x + dx, y + dy, 2) == want;
            }
            if (!even) continue;
            ++checked;
            const QPoint at = view.FromTable({x + 0.5, y + 0.5}).toPoint();
            if (image.pixel(at) != want) wrong.Add(at);
        }
    }
    EXPECT_GT(checked, TableWidth * TableHeight / 2);
    EXPECT_EQ(wrong.Count, 0) << "first at " << wrong.Text();
    EXPECT_EQ(image.pixel(10, 400), Margin());
    EXPECT_EQ(image.pixel(1290, 10), Margin());
    // Smoothed, not picked: the key corner of card 1, 5 table pixels wide,
    // ends in the middle of a device pixel, which mixes the table and the face.
    const QPoint corner = view.FromTable({100, 300}).toPoint() + QPoint(0, 2);
    EXPECT_EQ(image.pixel(corner + QPoint(6, 0)), Margin());
    EXPECT_EQ(image.pixel(corner + QPoint(8, 0)), FaceColor(1, 2).rgb());
    const QColor mixed = image.pixelColor(corner + QPoint(7, 0));
    EXPECT_NE(mixed.rgb(), Margin());
    EXPECT_NE(mixed, FaceColor(1, 2));
    const QColor table = ToQColor(machine.BackColor());
    const QColor face = FaceColor(1, 2);
    EXPECT_GT(mixed.red(), face.red());
    EXPECT_LT(mixed.red(), table.red());
    EXPECT_GT(mixed.blue(), table.blue());
    EXPECT_LT(mixed.blue(), face.blue());
}

TEST_F(TableScaleTest, LabelsAreWrittenInTheScaledFontNotEnlarged) {
    widget.resize(1600, 1124);
    Load();
    const int label = machine.AddLabel();
    machine.SetLabel(110, 150, label, "Flek!", 0x0000FF, 12, fsBold);
    machine.DoFrame();
    const QFont font = LabelFont(machine.Label(label), 2);
    EXPECT_EQ(font.pixelSize(), 32);  // 12 points at 96 dpi, twice

    // The text as the font writes it at twice the place.
    QImage want(widget.size(), QImage::Format_RGB32);
    want.fill(ToQColor(machine.BackColor()));
    {
        QPainter painter(&want);
        painter.setFont(font);
        painter.setPen(ToQColor(0x0000FF));
        painter.drawText(QPointF(220, 300 + QFontMetrics(font).ascent()), QStringLiteral("Flek!"));
    }
    const QImage image = Render();
    EXPECT_EQ(image, want);
}

TEST_F(TableScaleTest, APressFindsTheCardUnderItAtAnySizeAndNoneInTheMargins) {
    Load();
    machine.PlaceCard(100, 100, 1, true, 3);
    machine.PlaceCard(150, 100, 2, true, 4);
    machine.PlaceCard(-40, 120, 1, true, 5);  // partly off the table's left edge
    machine.PlaceCard(300, -60, 1, true, 6);  // and off its top
    std::vector<TCardNo> clicks;
    machine.OnCardClick = [&clicks](TCardNo card) { clicks.push_back(card); };
    for (const QSize size : {QSize(800, 562), QSize(1600, 1124), QSize(1200, 843), QSize(1000, 562),
                             QSize(900, 1000), QSize(500, 400)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        widget.resize(size);
        const TTableView& view = widget.View();
        clicks.clear();
        const auto press = [&](double x, double y) {
            QTest::mousePress(&widget, Qt::LeftButton, {}, view.FromTable({x, y}).toPoint());
        };
        press(160.5, 120.5);  // the upper card
        press(110.5, 120.5);  // the lower one, beside it
        press(233.5, 235.5);  // the upper one's far corner
        press(400, 400);      // the table
        EXPECT_EQ(clicks, (std::vector<TCardNo>{4, 3, 4}));
        // The parts of cards off the table are not drawn in the margins, and
        // a press there finds nothing.
        const QPointF left = view.FromTable({0, 150});
        const QPointF top = view.FromTable({320, 0});
        if (view.Area.left() > 0) {
            QTest::mousePress(&widget, Qt::LeftButton, {},
                              QPoint(view.Area.left() - 1, static_cast<int>(left.y())));
        }
        if (view.Area.top() > 0) {
            QTest::mousePress(&widget, Qt::LeftButton, {},
                              QPoint(static_cast<int>(top.x()), view.Area.top() - 1));
        }
        press(10, 150);
        press(320, 10);
        EXPECT_EQ(clicks, (std::vector<TCardNo>{4, 3, 4, 5, 6}));
    }
}

// The keyboard's highlight grows with its card: at twice the size each band
// is twice as wide and the face begins after them.
TEST_F(TableScaleTest, TheKeyboardHighlightGrowsWithTheTable) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        widget.resize(TableWidth * scale, TableHeight * scale);
        Load();
        Lay();
        machine.SetMarkedCard(1);
        machine.DoFrame();
        ASSERT_EQ(machine.LastFrame().Marked, 1);
        const QImage image = Render();
        // Card 1 lies at the left of the fan, its left edge uncovered.
        int x = 100 * scale;
        const int y = (300 + CardHeight / 2) * scale;
        for (const TMarkerBand& band : MarkerBands) {
            const int width = band.Width * scale;
            EXPECT_EQ(image.pixel(x + width / 2, y), ToQColor(band.Color).rgb()) << x;
            x += width;
        }
        EXPECT_EQ(image.pixel(x, y), FaceColor(1, scale).rgb());
    }
}

}  // namespace
}  // namespace zolvar
