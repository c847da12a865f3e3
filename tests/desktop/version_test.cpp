/*
 * Checks that the caption keeps the first two version numbers and drops the third.
 */
#include "desktop/version.h"

#include <gtest/gtest.h>

namespace zolvar {
namespace {

TEST(Version, CaptionShowsMajorAndMinor) {
    EXPECT_EQ(VersionCaption({0, 1, 0}), "Zolvar 0.1");
    EXPECT_EQ(VersionCaption({2, 13, 7}), "Zolvar 2.13");
}

}  // namespace
}  // namespace zolvar
