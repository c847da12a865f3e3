#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zolvar::assets {

// Writes a RIFF WAVE file of 16-bit PCM, one channel. False when the file
// cannot be written.
bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int rate);

}  // namespace zolvar::assets
