/*
 * Loads the about icon at both scales and each theme icon size, then samples two opposite corners
 * and the centre for transparency.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "common/assetfiles.h"

namespace zolvar {
namespace {

TEST(IconTest, EverySizeIsSquareWithATransparentGroundAndAnOpaqueMiddle) {
    struct TIcon {
        std::string File;
        int Size;
    };
    std::vector<TIcon> icons = {{AboutIconFile, AboutIconSize},
                                {HiDpiFile(AboutIconFile), AboutIconSize * HiDpiScale}};
    for (int size : ThemeIconSizes) icons.push_back({ThemeIconFile(size), size});

    for (const TIcon& icon : icons) {
        SCOPED_TRACE(icon.File);
        const QImage image(QString::fromStdString(std::string(ZOLVAR_DATA_DIR) + "/" + icon.File));
        // Stops the test here, since a null image has no pixels to sample.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(icon.Size, icon.Size));
        // Without an alpha channel each pixel would read as opaque, so the corner checks below
        // would mean nothing.
        ASSERT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(icon.Size - 1, icon.Size - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(icon.Size / 2, icon.Size / 2)), 255);
    }
}

}  // namespace
}  // namespace zolvar
