/*
 * Checks that the @2x mark goes before the extension of the last path element only, with both
 * kinds of slash taken as separators, and at the very end where that element has no extension or
 * only a leading dot.
 */
#include "common/assetfiles.h"

#include <gtest/gtest.h>

#include <string>

namespace zolvar {
namespace {

TEST(AssetFilesTest, HiDpiFileGoesBeforeTheExtensionOfTheLastElement) {
    const struct {
        std::string Name, Expected;
    } cases[] = {
        {"images/one.png", "images/one@2x.png"},
        {"images/standard.bmp", "images/standard@2x.bmp"},
        {"/home/hrac/my.backs/rub.bmp", "/home/hrac/my.backs/rub@2x.bmp"},
        {"/home/hrac/my.backs/rub", "/home/hrac/my.backs/rub@2x"},
        {"C:\\karty.v2\\rub", "C:\\karty.v2\\rub@2x"},
        {"images/.hidden", "images/.hidden@2x"},
        {"rub.old.bmp", "rub.old@2x.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(HiDpiFile(c.Name), c.Expected) << c.Name;
}

}  // namespace
}  // namespace zolvar
