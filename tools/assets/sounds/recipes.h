#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zolvar::assets {

// The sound `number` (from 1) of a category of soundlist.h, as 16-bit
// samples at `rate`. The same on every run.
std::vector<std::int16_t> MakeSound(const std::string& category, int number, int rate);

}  // namespace zolvar::assets
