/*
 * Keeps one scaled copy for each source picture, found by its cacheKey, so a request at another
 * size or ratio replaces the earlier copy.
 */
#include "desktop/scaledpictures.h"

namespace zolvar {

const QImage& TScaledPictures::At(const QImage& picture, QSize pixels, double devicePixelRatio) {
    if (picture.size() == pixels && picture.devicePixelRatio() == devicePixelRatio) return picture;
    const auto found = scaled_.find(picture.cacheKey());
    if (found != scaled_.end() && found->second.Pixels == pixels &&
        found->second.Ratio == devicePixelRatio) {
        return found->second.Image;
    }
    // Only a new key can make the map grow, so replacing a stale entry never empties the cache.
    if (found == scaled_.end() && scaled_.size() >= MaxKept) scaled_.clear();
    QImage image = picture.size() == pixels
                       ? picture.copy()
                       : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(devicePixelRatio);
    TScaled& kept = scaled_[picture.cacheKey()];
    kept = {pixels, devicePixelRatio, std::move(image)};
    return kept.Image;
}

}  // namespace zolvar
