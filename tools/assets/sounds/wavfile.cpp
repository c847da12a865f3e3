/*
 * Stores samples as a mono 16-bit WAV file: a 44-byte header, then the samples, with every number
 * put out low byte first whatever the byte order of the host.
 */
#include "wavfile.h"

#include <fstream>

namespace zolvar::assets {

namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the eight bytes up to and including itself: 36 bytes of header follow,
    // then the samples, so 1000 samples give 2036.
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // one channel
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate) * 2);  // bytes per second
    Put16(out, 2);                                     // bytes per frame
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // result.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace zolvar::assets
