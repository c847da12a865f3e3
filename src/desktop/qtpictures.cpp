/*
 * Loads picture sheets for the table and cuts them into equal pictures with a transparent key
 * colour. The loader picks the ordinary or the double-size file by the current scale, and CutSheet
 * makes the key transparent before cutting out the cells.
 */
#include "desktop/qtpictures.h"

#include <QImageReader>
#include <system_error>

namespace zolvar {

namespace {

constexpr double DoubleSizeRatio = 1.5;

QImage ReadImage(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    // The cells are cut by position, so the pixels must stay as stored, without any rotation named
    // in the file.
    reader.setAutoTransform(false);
    return reader.read();
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

// Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TQtPictureSheet::TQtPictureSheet(std::vector<QImage> pictures, int width, int height)
    : pictures_(std::move(pictures)), width_(width), height_(height) {}

std::filesystem::path DoubleSizeFile(const std::filesystem::path& file) {
    std::filesystem::path result = file;
    result.replace_filename(file.stem().string() + "@2x" + file.extension().string());
    return result;
}

QImage KeyedImage(const QImage& image, TColor key) {
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = ToQColor(key).rgb() & RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Alpha is left out of the comparison, and only an exact match becomes transparent; a
            // shade one step away stays visible.
            if ((line[x] & RGB_MASK) == keyRgb) line[x] = 0;
        }
    }
    keyed.convertTo(QImage::Format_ARGB32_Premultiplied);
    return keyed;
}

// Cells go row by row, and an incomplete one at the right or bottom edge is dropped. With 70 x 100
// at scale 2, a 300 x 200 image gives two pictures of 140 x 200 and leaves 20 columns unused. An
// image smaller than one cell gives a sheet without pictures, not nullptr.
std::unique_ptr<TQtPictureSheet> CutSheet(const QImage& image, int width, int height, TColor key,
                                          int scale) {
    const int w = width * scale;
    const int h = height * scale;
    if (image.isNull() || w <= 0 || h <= 0) return nullptr;

    const QImage keyed = KeyedImage(image, key);
    std::vector<QImage> pictures;
    for (int top = 0; top + h <= keyed.height(); top += h) {
        for (int left = 0; left + w <= keyed.width(); left += w) {
            QImage picture = keyed.copy(left, top, w, h);
            // Makes a double-size picture count as width x height when drawn, so callers need not
            // know which file was used.
            picture.setDevicePixelRatio(scale);
            pictures.push_back(std::move(picture));
        }
    }
    return std::make_unique<TQtPictureSheet>(std::move(pictures), width, height);
}

bool UsesDoubleSize(double effectiveScale) {
    return effectiveScale >= DoubleSizeRatio;
}

TQtPictureLoader::TQtPictureLoader(std::function<double()> effectiveScale)
    : effectiveScale_(std::move(effectiveScale)) {}

std::unique_ptr<TPictureSheet> TQtPictureLoader::Load(const std::filesystem::path& file, int width,
                                                      int height, TColor key) {
    if (effectiveScale_ && UsesDoubleSize(effectiveScale_())) {
        const std::filesystem::path larger = DoubleSizeFile(file);
        if (Exists(larger)) {
            const QImage image = ReadImage(larger);
            // A missing or unreadable larger file falls through to the ordinary one.
            if (!image.isNull()) return CutSheet(image, width, height, key, 2);
        }
    }
    const QImage image = ReadImage(file);
    if (image.isNull()) return nullptr;
    return CutSheet(image, width, height, key, 1);
}

}  // namespace zolvar
