/*
 * Checks the path of a picture from file to screen: the loader cuts sheets into pictures, the
 * machine places them as sprites, and the widget paints the machine's last frame. The fixture
 * writes test pictures into a temporary folder, so each card, back and bubble has a known colour.
 * A painting test loads the sheets, activates the machine, places sprites, calls DoFrame and then
 * renders the widget into an image to examine its pixels. Clicks, label fonts and the widget's
 * size are checked on the same objects.
 */
#include "desktop/tablewidget.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <cmath>
#include <fstream>
#include <optional>

#include "desktop/qtpictures.h"
#include "desktopsupport.h"

namespace zolvar {
namespace {

using test::BackColorOfPicture;
using test::BubbleColor;
using test::FaceColor;
using test::KeyCorner;

class TableWidgetTest : public testing::Test {
  protected:
    TableWidgetTest() : widget(machine) {
        test::WriteTablePictures(dir.Path());
        // The loader asks for the ratio through this function when it loads, so a test changes
        // `ratio` and calls Load again to get the other set of pictures.
        machine.AttachLoader(std::make_unique<TQtPictureLoader>([this] { return ratio; }));
    }

    bool Load() {
        return machine.LoadCardImages(dir.Path() / "images/one.png") &&
               machine.LoadBackImage(dir.Path() / "images/standard.bmp") &&
               machine.LoadBubbleImages(dir.Path() / "images/bubbles.png");
    }

    const TQtPictureSheet& Sheet(TPictureKind kind) {
        // The cast to a reference throws if the sheet is of another type. The sheet must have been
        // loaded, as the pointer is dereferenced unchecked.
        return dynamic_cast<const TQtPictureSheet&>(*machine.Pictures(kind));
    }

    QImage Render(double pixelRatio = 1) {
        QImage image(QSize(TableWidth, TableHeight) * pixelRatio, QImage::Format_RGB32);
        // With the ratio set, the widget still paints in table coordinates while the image holds
        // more pixels: ratio 2 gives an image twice as wide and high. Pixel reads must then use
        // doubled coordinates.
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::black);
        widget.render(&image);
        return image;
    }

    // Reads the last frame, so sprites placed after the latest DoFrame do not count.
    QRgb Expected(int x, int y) const { return test::ModelPixel(machine.LastFrame(), x, y); }

    test::TTempDir dir;
    double ratio = 1;
    TDXMachine machine;
    TTableWidget widget;
};

TEST_F(TableWidgetTest, SheetsAreCutAndTheirKeysMadeTransparent) {
    ASSERT_TRUE(Load());
    const TQtPictureSheet& faces = Sheet(pkFace);
    ASSERT_EQ(faces.Count(), 32);
    EXPECT_EQ(faces.Width(), CardWidth);
    EXPECT_EQ(faces.Height(), CardHeight);
    // Pictures are numbered from 0 and cards from 1, so picture i must show the colour of card i +
    // 1.
    for (int i : {0, 7, 8, 31}) {
        const QImage& face = faces.Picture(i);
        EXPECT_EQ(face.size(), QSize(CardWidth, CardHeight));
        EXPECT_EQ(face.pixelColor(40, 60), FaceColor(i + 1)) << i;
        EXPECT_EQ(face.pixelColor(CardWidth - 1, CardHeight - 1), FaceColor(i + 1)) << i;
        EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << i;
        // The last pixel of the key-coloured corner, next to the first pixel: the whole corner
        // must be transparent, not just its tip.
        EXPECT_EQ(qAlpha(face.pixel(KeyCorner - 1, KeyCorner - 1)), 0) << i;
    }
    EXPECT_EQ(Sheet(pkBack).Count(), 1);
    EXPECT_EQ(Sheet(pkBack).Picture(0).pixelColor(40, 60), BackColorOfPicture());
    EXPECT_EQ(qAlpha(Sheet(pkBack).Picture(0).pixel(1, 1)), 0);
    const TQtPictureSheet& bubbles = Sheet(pkBubble);
    ASSERT_EQ(bubbles.Count(), 3);
    EXPECT_EQ(bubbles.Picture(2).pixelColor(100, 50), BubbleColor(3));
    EXPECT_EQ(qAlpha(bubbles.Picture(2).pixel(0, 0)), 0);  // white is the bubbles' key
}

TEST_F(TableWidgetTest, UnreadableFilesAndSmallPicturesGiveNoSheet) {
    TQtPictureLoader loader([] { return 1.0; });
    EXPECT_EQ(loader.Load(dir.Path() / "missing.png", CardWidth, CardHeight, clCardKey), nullptr);
    const auto text = dir.Path() / "text.png";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the loader opens the file.
    std::ofstream(text) << "not a picture";
    EXPECT_EQ(loader.Load(text, CardWidth, CardHeight, clCardKey), nullptr);
    // The bubbles' sheet holds no picture of a card's height... but two of its width.
    auto sheet = loader.Load(dir.Path() / "images/bubbles.png", CardWidth, CardHeight, clCardKey);
    ASSERT_NE(sheet, nullptr);
    // A readable picture that is too small gives an empty sheet, not a null one. The machine
    // refuses it all the same, as the next check shows.
    EXPECT_EQ(sheet->Count(), 0);
    EXPECT_FALSE(machine.LoadCardImages(dir.Path() / "images/bubbles.png"));
}

TEST_F(TableWidgetTest, DoubleSizePicturesOnAHighDensityScreen) {
    // The suffix goes before the extension and the folder stays as it is.
    EXPECT_EQ(DoubleSizeFile("images/one.png"), "images/one@2x.png");
    EXPECT_EQ(DoubleSizeFile("/a/b/standard.bmp"), "/a/b/standard@2x.bmp");

    test::WriteTablePictures(dir.Path(), 2);
    // With the double back removed, the faces and the back must be chosen separately: double faces
    // next to an ordinary back.
    std::filesystem::remove(dir.Path() / "images/standard@2x.bmp");
    struct TCase {
        double Ratio;
        int FaceScale;
    };
    // The larger set takes over somewhere above 1.25 and no later than 1.5.
    for (const TCase c : {TCase{1, 1}, TCase{1.25, 1}, TCase{1.5, 2}, TCase{2, 2}}) {
        ratio = c.Ratio;
        ASSERT_TRUE(Load());
        const QImage& face = Sheet(pkFace).Picture(4);
        EXPECT_EQ(face.size(), QSize(CardWidth, CardHeight) * c.FaceScale) << c.Ratio;
        // The picture has twice the pixels but carries ratio 2, so its size on the table stays the
        // same, and the sheet's Width does too.
        EXPECT_EQ(face.devicePixelRatio(), c.FaceScale) << c.Ratio;
        EXPECT_EQ(face.pixelColor(60, 100), FaceColor(5, c.FaceScale)) << c.Ratio;
        EXPECT_EQ(Sheet(pkFace).Width(), CardWidth);
        // No back at twice the size: the ordinary one.
        EXPECT_EQ(Sheet(pkBack).Picture(0).devicePixelRatio(), 1);
    }

    // Drawn at twice the density, a card shows the pixels of the larger file.
    machine.SetActive(true);
    // The loop ended with ratio 2, so the sheets now loaded are the double ones.
    machine.PlaceCard(100, 100, 1, true, 5);
    machine.DoFrame();
    const QImage image = Render(2);
    // Table point (140, 160) lies 40 right and 60 down in the card at (100, 100). The second point
    // is 2 device pixels into the card's key corner, so the table shows through.
    EXPECT_EQ(image.pixelColor(2 * 140 + 1, 2 * 160 + 1), FaceColor(5, 2));
    EXPECT_EQ(image.pixelColor(2 * 100 + 2, 2 * 100 + 2), ToQColor(machine.BackColor()));
}

TEST_F(TableWidgetTest, PaintsTheSpritesTheModelHolds) {
    ASSERT_TRUE(Load());
    machine.SetActive(true);
    machine.SetBackColor(0x00406080);
    // Places cards 1 to 5 at x = 100, 120, 140, 160 and 180, each covering the right part of the
    // one before.
    for (int i = 1; i <= 5; ++i) machine.PlaceCard(80 + 20 * i, 300, i, true, i);  // a fan
    machine.PlaceCard(500, 50, 1, false, 9);                                       // backs
    machine.PlaceCard(505, 56, 1, false, 10);
    machine.PlaceCard(560, 40, 2, true, 11);
    machine.PlaceCard(-40, -60, 3, true, 20);  // partly off the table
    machine.PlaceCard(700, 480, 4, true, 32);  // partly off the bottom
    machine.PlaceCard(600, 320, 5, true, 12);
    machine.ShowBubble(602, 322, 2);  // over card 12
    machine.DoFrame();

    const QImage image = Render();
    int wrong = 0;
    std::optional<QPoint> first;
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < TableWidth; ++x) {
            if (image.pixel(x, y) == Expected(x, y)) continue;
            ++wrong;
            if (!first) first = QPoint(x, y);
        }
    }
    // The message is built only when the check fails, and then `first` has been set. It must not
    // be read otherwise, because with no wrong pixel it stays empty.
    EXPECT_EQ(wrong, 0) << "first at " << first->x() << ", " << first->y();

    // The key shows what lies beneath: the table, the card below, the card
    // under a bubble's corner.
    EXPECT_EQ(image.pixel(101, 301), ToQColor(0x00406080).rgb());
    // Point (121, 301) is in the transparent corner of card 2, which starts at (120, 300), so card
    // 1 below must show. In the same way (606, 326) looks through the bubble's corner at card 12.
    EXPECT_EQ(image.pixel(121, 301), FaceColor(1).rgb());
    EXPECT_EQ(image.pixel(606, 326), FaceColor(12).rgb());
    EXPECT_EQ(image.pixel(620, 330), BubbleColor(2).rgb());
    EXPECT_EQ(image.pixel(506, 57), BackColorOfPicture().rgb());
}

TEST_F(TableWidgetTest, LabelsAreDrawnOverEverythingInTheirColourAndSize) {
    ASSERT_TRUE(Load());
    machine.SetActive(true);
    machine.PlaceCard(100, 100, 1, true, 3);
    const int label = machine.AddLabel();
    const int cleared = machine.AddLabel();
    // The colour has red in its lowest byte: 0x0000FF is the qRgb(255, 0, 0) counted below.
    machine.SetLabel(110, 150, label, "Flek!", 0x0000FF, 12, fsBold);
    machine.SetLabel(300, 300, cleared, "Re!", 0x0000FF, 12, fsBold);
    // Had this label still been drawn, its red strokes at (300, 300) would be counted outside the
    // box.
    machine.ClearLabel(cleared);
    machine.DoFrame();

    const QFont font = LabelFont(machine.Label(label));
    EXPECT_EQ(font.family(), "Verdana");
    EXPECT_EQ(font.pixelSize(), 16);  // 12 points at 96 dpi
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());

    const QImage image = Render();
    const QFontMetrics metrics(font);
    // The box starts at the label's own position and is 2 pixels wider than the text's advance, to
    // allow for strokes that reach past it.
    const QRect box(110, 150, metrics.horizontalAdvance(QStringLiteral("Flek!")) + 2,
                    metrics.height());
    int red = 0;
    int redOutside = 0;
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < TableWidth; ++x) {
            // Only pure red counts; edge pixels blended with the background are passed over.
            if (image.pixel(x, y) != qRgb(255, 0, 0)) continue;
            (box.contains(x, y) ? red : redOutside)++;
        }
    }
    EXPECT_GT(red, 20);  // the strokes, over the card
    EXPECT_EQ(redOutside, 0);
}

TEST_F(TableWidgetTest, APressNamesTheCardUnderIt) {
    ASSERT_TRUE(Load());
    machine.SetActive(true);
    machine.PlaceCard(100, 100, 1, true, 3);
    machine.PlaceCard(150, 100, 2, true, 4);
    std::vector<TCardNo> clicks;
    machine.OnCardClick = [&clicks](TCardNo card) { clicks.push_back(card); };
    // Both cards cover this point and the one placed on top, card 4, gets the press. The right
    // button works like the left one, and a press on the bare table calls nothing, so two clicks
    // are expected from three presses.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(160, 120));
    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(110, 120));
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(clicks, (std::vector<TCardNo>{4, 3}));
}

TEST_F(TableWidgetTest, TheTableStartsAtItsOwnSizeAndMayGrow) {
    EXPECT_EQ(widget.size(), QSize(TableWidth, TableHeight));
    EXPECT_EQ(widget.sizeHint(), QSize(TableWidth, TableHeight));
    EXPECT_EQ(widget.View().Scale, 1);
    EXPECT_EQ(widget.View().Area, QRect(0, 0, TableWidth, TableHeight));
    // 1600 by 1124 is twice 800 by 562 in both directions, so the scale is exactly 2 with no
    // margins.
    widget.resize(1600, 1124);
    EXPECT_EQ(widget.View().Scale, 2);
}

}  // namespace
}  // namespace zolvar
