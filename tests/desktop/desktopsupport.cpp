/*
 * Paints table pictures in flat colours and works out from a frame which colour a table pixel must
 * then have, so that a rendered window can be compared with it point by point. The written sheets
 * and ModelPixel share the same colour functions, and a changed colour therefore reaches both.
 * Program paths inside one folder and a short silent sound complete the surroundings a test needs.
 */
#include "desktopsupport.h"

#include <QPainter>
#include <cmath>
#include <fstream>

#include "desktop/qtpictures.h"

#include "money/moneylog.h"

namespace zolvar::test {

namespace {

const QColor CardKey(0, 128, 0);

// Cells are numbered row by row: with 8 columns, cell 10 lies in column 2 of row 1. The key square
// is painted after the fill, or the fill would cover it.
QImage Sheet(int columns, int rows, int width, int height, int corner,
             const std::function<QColor(int)>& colorOf, QColor key) {
    QImage sheet(columns * width, rows * height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int i = 0; i < columns * rows; ++i) {
        const QRect cell((i % columns) * width, (i / columns) * height, width, height);
        painter.fillRect(cell, colorOf(i));
        painter.fillRect(QRect(cell.topLeft(), QSize(corner, corner)), key);
    }
    return sheet;
}

std::string Suffix(int scale) {
    return scale == 2 ? "@2x" : "";
}

}  // namespace

// Cards 1 to 32 give reds 7 to 224, all distinct and within a byte. Green and blue differ by
// scale, so a pixel tells which sheet it was drawn from.
QColor FaceColor(TCardNo card, int scale) {
    return scale == 2 ? QColor(card * 7, 20, 200) : QColor(card * 7, 200, 60);
}

QColor BackColorOfPicture() {
    return QColor(200, 30, 30);
}

QColor BubbleColor(int seat) {
    return QColor(250, 250, 60 + seat * 40);
}

void WriteTablePictures(const std::filesystem::path& dir, int scale) {
    std::filesystem::create_directories(dir / "images");
    const std::string suffix = Suffix(scale);
    const int w = CardWidth * scale;
    const int h = CardHeight * scale;
    const int corner = KeyCorner * scale;
    Sheet(
        8, 4, w, h, corner, [scale](int i) { return FaceColor(i + 1, scale); }, CardKey)
        .save(QString::fromStdString((dir / ("images/one" + suffix + ".png")).string()));
    Sheet(
        1, 1, w, h, corner, [](int) { return BackColorOfPicture(); }, CardKey)
        .save(QString::fromStdString((dir / ("images/standard" + suffix + ".bmp")).string()));
    Sheet(
        3, 1, BubbleWidth * scale, BubbleHeight * scale, corner,
        [](int i) { return BubbleColor(i + 1); }, Qt::white)
        .save(QString::fromStdString((dir / ("images/bubbles" + suffix + ".png")).string()));
}

QRgb ModelPixel(const TFrame& frame, int x, int y) {
    // Later sprites cover earlier ones, so the search runs from the last and the first hit is what
    // shows.
    for (auto it = frame.Sprites.rbegin(); it != frame.Sprites.rend(); ++it) {
        const int w = it->Kind == skCard ? CardWidth : BubbleWidth;
        const int h = it->Kind == skCard ? CardHeight : BubbleHeight;
        // X and Y are the sprite's centre; a width of 71 centred on 100 starts at lround(64.5) =
        // 65.
        const int left = static_cast<int>(std::lround(it->X - w / 2.0));
        const int top = static_cast<int>(std::lround(it->Y - h / 2.0));
        if (it->Picture.Kind == pkNone || x < left || x >= left + w || y < top || y >= top + h) {
            continue;
        }
        // The corner is see-through, so the sprite beneath, or the table's colour, decides the
        // pixel.
        if (x - left < KeyCorner && y - top < KeyCorner) continue;  // the key colour
        switch (it->Picture.Kind) {
            case pkFace:
                return FaceColor(it->Picture.Index + 1).rgb();
            case pkBack:
                return BackColorOfPicture().rgb();
            default:
                return BubbleColor(it->Picture.Index + 1).rgb();
        }
    }
    return ToQColor(frame.BackColor).rgb();
}

TProgramPaths TProgramFolder::Paths() const {
    TProgramPaths paths;
    paths.BuildTree = true;
    paths.DataDirs = {dir_.Path()};
    paths.ConfigDir = dir_.Path();
    paths.WritableDir = dir_.Path();
    return paths;
}

// 441 samples at 44100 a second make 10 ms. Numbers go out in the machine's byte order, which must
// be little-endian for RIFF.
void WriteWave(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t samples = 441;
    out.write("RIFF", 4);
    // Counts what follows this field: 36 header bytes and 882 of samples, 918 in all.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

}  // namespace zolvar::test
