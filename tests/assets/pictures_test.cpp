#include <gtest/gtest.h>
#include <QImage>

#include <QCryptographicHash>
#include <set>
#include <string>
#include <vector>

#include "common/assetfiles.h"
#include "settings/gamesetting.h"

namespace zolvar {
namespace {

enum class TKind { kCard, kBubble };

struct TSheet {
    std::string Name;
    int Columns, Rows;
    TKind Kind;
};

std::vector<TSheet> Sheets() {
    std::vector<TSheet> sheets = {{PackFiles[1], CardsPerRow, 4, TKind::kCard},
                                  {PackFiles[2], CardsPerRow, 4, TKind::kCard},
                                  {BubbleFile, 3, 1, TKind::kBubble}};
    for (const char* back : BackFiles) sheets.push_back({back, 1, 1, TKind::kCard});
    return sheets;
}

// A sheet as the game loads it: at scale 1 under its name, at the high-DPI
// scale under the high-DPI name.
struct TLoaded {
    TSheet Sheet;
    int Scale;
    std::string File;
    QImage Image;
    int CellWidth, CellHeight;
    QRgb Key;
};

std::vector<TLoaded> LoadAll() {
    std::vector<TLoaded> loaded;
    for (const TSheet& sheet : Sheets()) {
        for (int scale : {1, HiDpiScale}) {
            const std::string name = scale == 1 ? sheet.Name : HiDpiFile(sheet.Name);
            const std::string file = std::string(ZOLVAR_DATA_DIR) + "/" + name;
            const bool card = sheet.Kind == TKind::kCard;
            const TKeyColor key = card ? CardKey : BubbleKey;
            loaded.push_back(
                {sheet, scale, file,
                 QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32),
                 (card ? CardWidth : BubbleWidth) * scale,
                 (card ? CardHeight : BubbleHeight) * scale, qRgb(key.R, key.G, key.B)});
        }
    }
    return loaded;
}

// One picture of a sheet and what lies outside its outline: the key pixels
// that can be reached from the picture's border through key pixels.
class TCell {
  public:
    TCell(const TLoaded& sheet, int index)
        : Image(sheet.Image.copy((index % sheet.Sheet.Columns) * sheet.CellWidth,
                                 (index / sheet.Sheet.Columns) * sheet.CellHeight, sheet.CellWidth,
                                 sheet.CellHeight)),
          Key(sheet.Key),
          W(Image.width()),
          H(Image.height()),
          Outside(static_cast<std::size_t>(W * H), false) {
        std::vector<std::pair<int, int>> todo;
        for (int x = 0; x < W; ++x) todo.insert(todo.end(), {{x, 0}, {x, H - 1}});
        for (int y = 0; y < H; ++y) todo.insert(todo.end(), {{0, y}, {W - 1, y}});
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            if (x < 0 || y < 0 || x >= W || y >= H || IsOutside(x, y) || !IsKey(x, y)) continue;
            Outside[static_cast<std::size_t>(y * W + x)] = true;
            todo.insert(todo.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }

    bool IsKey(int x, int y) const { return (Image.pixel(x, y) & 0xffffffu) == (Key & 0xffffffu); }
    bool IsOutside(int x, int y) const {
        if (x < 0 || y < 0 || x >= W || y >= H) return true;
        return Outside[static_cast<std::size_t>(y * W + x)];
    }
    // A pixel inside the outline that touches the outside or the border.
    bool IsRim(int x, int y) const {
        return !IsOutside(x, y) && (IsOutside(x - 1, y) || IsOutside(x + 1, y) ||
                                    IsOutside(x, y - 1) || IsOutside(x, y + 1));
    }

    QImage Image;
    QRgb Key;
    int W, H;

  private:
    std::vector<bool> Outside;
};

std::string Where(const TLoaded& sheet, int index, int x = -1, int y = -1) {
    std::string where = sheet.File + " picture " + std::to_string(index);
    if (x >= 0) where += " at " + std::to_string(x) + "," + std::to_string(y);
    return where;
}

class PicturesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { Loaded = new std::vector<TLoaded>(LoadAll()); }
    static void TearDownTestSuite() {
        delete Loaded;
        Loaded = nullptr;
    }
    static std::vector<TLoaded>* Loaded;
};

std::vector<TLoaded>* PicturesTest::Loaded = nullptr;

TEST_F(PicturesTest, EverySheetHasItsLayoutAtBothScales) {
    ASSERT_EQ(Loaded->size(), 2 * Sheets().size());
    for (const TLoaded& s : *Loaded) {
        ASSERT_FALSE(s.Image.isNull()) << s.File;
        EXPECT_EQ(s.Image.width(), s.Sheet.Columns * s.CellWidth) << s.File;
        EXPECT_EQ(s.Image.height(), s.Sheet.Rows * s.CellHeight) << s.File;
    }
    // The sizes the game assumes: 84 x 136 cards, 218 x 96 bubbles.
    EXPECT_EQ(QImage(QString(ZOLVAR_DATA_DIR "/") + PackFiles[1]).size(), QSize(672, 544));
    EXPECT_EQ(QImage(QString(ZOLVAR_DATA_DIR "/") + HiDpiFile(PackFiles[2]).c_str()).size(),
              QSize(1344, 1088));
    EXPECT_EQ(QImage(QString(ZOLVAR_DATA_DIR "/") + BubbleFile).size(), QSize(654, 96));
    EXPECT_EQ(QImage(QString(ZOLVAR_DATA_DIR "/") + BackFiles[0]).size(), QSize(84, 136));
}

TEST_F(PicturesTest, NoKeyColouredPixelInsideAnOutline) {
    for (const TLoaded& s : *Loaded) {
        for (int i = 0; i < s.Sheet.Columns * s.Sheet.Rows; ++i) {
            const TCell cell(s, i);
            int inside = 0, keyed = 0;
            std::string first;
            for (int y = 0; y < cell.H; ++y) {
                for (int x = 0; x < cell.W; ++x) {
                    if (cell.IsOutside(x, y)) continue;
                    ++inside;
                    if (cell.IsKey(x, y) && keyed++ == 0) first = Where(s, i, x, y);
                }
            }
            EXPECT_EQ(keyed, 0) << "key colour inside, first " << first;
            // Something is drawn: most of a card, a good part of a bubble.
            EXPECT_GT(inside, cell.W * cell.H / 2) << Where(s, i);
        }
    }
}

// Cards are rounded rectangles: the key only in the four corners, within the
// corner radius, and each corner pixel transparent.
TEST_F(PicturesTest, CardsAreKeyedOnlyInTheirRoundedCorners) {
    for (const TLoaded& s : *Loaded) {
        if (s.Sheet.Kind != TKind::kCard) continue;
        const int radius = 6 * s.Scale;
        for (int i = 0; i < s.Sheet.Columns * s.Sheet.Rows; ++i) {
            const TCell cell(s, i);
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {cell.W - 1, 0}, {0, cell.H - 1}, {cell.W - 1, cell.H - 1}}) {
                EXPECT_TRUE(cell.IsOutside(x, y))
                    << "corner not transparent: " << Where(s, i, x, y);
            }
            for (int y = 0; y < cell.H; ++y) {
                for (int x = 0; x < cell.W; ++x) {
                    const bool corner = (x < radius || x >= cell.W - radius) &&
                                        (y < radius || y >= cell.H - radius);
                    if (cell.IsOutside(x, y) && !corner) {
                        ADD_FAILURE() << "transparent off the corners: " << Where(s, i, x, y);
                    }
                }
            }
        }
    }
}

// Bubbles: transparent corners, the text's place inside the body (the texts
// stand low in the bubbles of seats 2 and 3, high in seat 1's), and the tail
// reaching out towards the seat's cards.
TEST_F(PicturesTest, BubblesHoldTheTextAndPointToTheirSeats) {
    struct TTextArea {
        int Top, Bottom;
    };
    const TTextArea text[3] = {{14, 52}, {43, 81}, {43, 81}};
    // Each tail reaches into this corner region (x1, y1, x2, y2 at scale 1).
    const QRect tail[3] = {QRect(QPoint(0, 86), QPoint(30, 95)), QRect(QPoint(0, 0), QPoint(8, 15)),
                           QRect(QPoint(15, 0), QPoint(60, 5))};
    for (const TLoaded& s : *Loaded) {
        if (s.Sheet.Kind != TKind::kBubble) continue;
        for (int seat = 1; seat <= 3; ++seat) {
            const TCell cell(s, seat - 1);
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {cell.W - 1, 0}, {0, cell.H - 1}, {cell.W - 1, cell.H - 1}}) {
                EXPECT_TRUE(cell.IsOutside(x, y))
                    << "corner not transparent: " << Where(s, seat - 1, x, y);
            }
            const TTextArea& area = text[seat - 1];
            for (int y = area.Top * s.Scale; y <= area.Bottom * s.Scale; ++y) {
                for (int x = 10 * s.Scale; x <= 208 * s.Scale; ++x) {
                    if (cell.IsOutside(x, y)) {
                        ADD_FAILURE()
                            << "text place outside the bubble: " << Where(s, seat - 1, x, y);
                        y = area.Bottom * s.Scale;
                        break;
                    }
                }
            }
            const QRect& t = tail[seat - 1];
            bool reached = false;
            for (int y = t.top() * s.Scale; y <= t.bottom() * s.Scale && !reached; ++y) {
                for (int x = t.left() * s.Scale; x <= t.right() * s.Scale && !reached; ++x) {
                    reached = !cell.IsOutside(x, y);
                }
            }
            EXPECT_TRUE(reached) << "the tail does not point to the seat: " << Where(s, seat - 1);
        }
    }
}

// No fringe: a pixel inside the outline that touches the key (or the
// picture's border) never mixes the key with the picture. Each sheet draws
// its outline in one solid colour, far from its key, so every rim pixel has
// exactly that colour; an edge antialiased against the key would show a band
// of in-between colours there.
TEST_F(PicturesTest, TheRimIsOneSolidColourFarFromTheKey) {
    for (const TLoaded& s : *Loaded) {
        std::set<QRgb> rim;
        for (int i = 0; i < s.Sheet.Columns * s.Sheet.Rows; ++i) {
            const TCell cell(s, i);
            for (int y = 0; y < cell.H; ++y) {
                for (int x = 0; x < cell.W; ++x) {
                    if (cell.IsRim(x, y)) rim.insert(cell.Image.pixel(x, y) & 0xffffffu);
                }
            }
        }
        ASSERT_EQ(rim.size(), 1u) << s.File << ": the rim has several colours";
        const QRgb c = *rim.begin();
        const int dr = qRed(c) - qRed(s.Key), dg = qGreen(c) - qGreen(s.Key),
                  db = qBlue(c) - qBlue(s.Key);
        EXPECT_GT(dr * dr + dg * dg + db * db, 100 * 100) << s.File;
    }
}

TEST_F(PicturesTest, CardFacesAreThirtyTwoDifferentPicturesInSuitOrder) {
    for (const TLoaded& s : *Loaded) {
        if (s.Sheet.Columns * s.Sheet.Rows != 32) continue;
        std::set<QByteArray> seen;
        for (int i = 0; i < 32; ++i) {
            const TCell cell(s, i);
            const QByteArray bytes(reinterpret_cast<const char*>(cell.Image.constBits()),
                                   static_cast<qsizetype>(cell.Image.sizeInBytes()));
            seen.insert(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
        }
        EXPECT_EQ(seen.size(), 32u) << s.File;

        // Row 1 is "Červená" (hearts) and row 3 "Zelená" (leaves).
        auto reddish = [&](int row) {
            long red = 0, green = 0;
            for (int y = row * s.CellHeight; y < (row + 1) * s.CellHeight; ++y) {
                for (int x = 0; x < s.Image.width(); ++x) {
                    const QRgb c = s.Image.pixel(x, y);
                    if (c == s.Key) continue;
                    if (qRed(c) > qGreen(c) + 60) ++red;
                    if (qGreen(c) > qRed(c) + 40) ++green;
                }
            }
            return red - green;
        };
        EXPECT_GT(reddish(0), 0) << s.File;
        EXPECT_LT(reddish(2), 0) << s.File;
    }
}

}  // namespace
}  // namespace zolvar
