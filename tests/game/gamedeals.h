#pragma once

// Deals several game tests play, as the rig's Deal reads them: the three
// seats' cards, the hatter's twelve included.

namespace zolvar::test {

inline constexpr const char* HumanHatter[] = {"1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38",
                                              "17 2Q 28 29 3K 3X 4A 48 49 4X",
                                              "18 2J 27 3J 3Q 39 4J 4Q 4K 47"};
// Seat 3 declares a plain game in green and leads; the human follows.
inline constexpr const char* SeatThreeGame[] = {"47 48 37 29 2K 1Q 1J 27 1X 4X",
                                                "3Q 28 38 4J 4Q 4A 19 2X 2A 1K",
                                                "3J 18 3X 39 2J 3K 17 2Q 4K 1A 3A 49"};

}  // namespace zolvar::test
