#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "table/pictures.h"

namespace zolvar {

// A colour of the settings ($00BBGGRR) as Qt's colour.
QColor ToQColor(TColor color);

// A picture file loaded and cut into its pictures, the key colour made
// transparent. Pictures read at twice the size carry a device pixel ratio of 2,
// so they are drawn at the table size, twice as sharp.
class TQtPictureSheet : public TPictureSheet {
  public:
    TQtPictureSheet(std::vector<QImage> pictures, int width, int height);

    int Count() const override { return static_cast<int>(pictures_.size()); }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    const QImage& Picture(int index) const { return pictures_[static_cast<std::size_t>(index)]; }

  private:
    std::vector<QImage> pictures_;
    int width_;
    int height_;
};

// The name of the file drawn at twice the size: "images/one.png" gives
// "images/one@2x.png".
std::filesystem::path DoubleSizeFile(const std::filesystem::path& file);

// The image with the pixels of the key colour made transparent.
QImage KeyedImage(const QImage& image, TColor key);

// The image cut row by row from the top-left into pictures of width x height
// pixels, each times scale; pixels of the key colour become transparent.
std::unique_ptr<TQtPictureSheet> CutSheet(const QImage& image, int width, int height, TColor key,
                                          int scale);

// Whether pictures drawn at this many device pixels per table pixel (the
// table's scale times the screen's pixel ratio) come from the files at twice
// the size: from 1.5 on.
bool UsesDoubleSize(double effectiveScale);

// Reads PNG sheets and the BMP back (any format Qt reads). When UsesDoubleSize
// the file at twice the size is taken if it exists and reads; otherwise the
// file itself.
class TQtPictureLoader : public TPictureLoader {
  public:
    // Asked at every load, so pictures loaded later follow the table's size
    // and the screen.
    explicit TQtPictureLoader(std::function<double()> effectiveScale);

    std::unique_ptr<TPictureSheet> Load(const std::filesystem::path& file, int width, int height,
                                        TColor key) override;

  private:
    std::function<double()> effectiveScale_;
};

}  // namespace zolvar
