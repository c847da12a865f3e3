#pragma once

#include <QImage>
#include <QSize>
#include <unordered_map>

namespace zolvar {

// The table's pictures at the size a frame draws them. Scaling a picture on
// every frame costs more than a frame has, so each is scaled once, smoothly,
// and kept until the size changes; a picture whose pixels already fit is
// drawn as it is.
class TScaledPictures {
  public:
    // The picture drawn `pixels` device pixels large on a device of the given
    // pixel ratio (the copy carries that ratio, so that it is drawn pixel for
    // pixel). The reference lasts until the next call.
    const QImage& At(const QImage& picture, QSize pixels, double devicePixelRatio);
    std::size_t Kept() const { return scaled_.size(); }

  private:
    // Pictures of sheets loaded again are not asked for any more.
    static constexpr std::size_t MaxKept = 128;

    struct TScaled {
        QSize Pixels;
        double Ratio = 1;
        QImage Image;
    };
    std::unordered_map<qint64, TScaled> scaled_;  // by the picture's cacheKey
};

}  // namespace zolvar
