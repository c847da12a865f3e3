#pragma once

// The fuzz targets' entry functions, shared by the libFuzzer programs and the
// GoogleTest replay of their corpus. Each takes arbitrary bytes and answers
// an empty text when every property held, else what went wrong. Crashes and
// sanitizer reports are the other failures they look for.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zolvar::fuzz {

struct TFuzzTarget {
    const char* Name;  // also the corpus folder's name
    std::string (*Run)(const std::uint8_t* data, std::size_t size);
};

// The ini reader with the settings and statistics on it.
std::string IniReader(const std::uint8_t* data, std::size_t size);
// An ini text, then writes: pieces separated by NUL bytes, the first the text,
// then section, key, value, section, key, value...
std::string IniWriter(const std::uint8_t* data, std::size_t size);
// The first byte picks the decimal separator (odd: ','), the rest is the text.
std::string FloatTolerant(const std::uint8_t* data, std::size_t size);
std::string RecordReader(const std::uint8_t* data, std::size_t size);

inline constexpr std::array<TFuzzTarget, 4> FuzzTargets = {{
    {"ini_reader", IniReader},
    {"ini_writer", IniWriter},
    {"float_tolerant", FloatTolerant},
    {"record_reader", RecordReader},
}};

}  // namespace zolvar::fuzz
