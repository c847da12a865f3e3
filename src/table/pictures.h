#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zolvar {

// A colour in the layout $00BBGGRR (red in the low byte), as the settings file
// keeps it.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clTableGreen = 0x008000;
// Pixels of these colours are not drawn: the table shows through the rounded
// corners of the cards and around the bubbles.
inline constexpr TColor clCardKey = 0x008000;
inline constexpr TColor clBubbleKey = 0xFFFFFF;

// One loaded picture file, cut into pictures of equal size. The painter keeps
// the pixels in its own subclass; the machine only counts and measures.
class TPictureSheet {
  public:
    virtual ~TPictureSheet() = default;
    virtual int Count() const = 0;   // whole pictures in the file
    virtual int Width() const = 0;   // of one picture, in table pixels
    virtual int Height() const = 0;  // of one picture, in table pixels
};

// Reads picture files for the drawing machine. A file is a sheet of pictures of
// the given size, row by row from the top-left; a bitmap of that size is a
// sheet of one. Pixels of the key colour are to be left out when drawn.
class TPictureLoader {
  public:
    virtual ~TPictureLoader() = default;
    // nullptr when the file cannot be read.
    virtual std::unique_ptr<TPictureSheet> Load(const std::filesystem::path& file, int width,
                                                int height, TColor key) = 0;
};

}  // namespace zolvar
