#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/paths.h"

namespace zolvar {

// The settings record and its defaults. The number texts of its file use the
// program's decimal separator, kept in settings/numbers.h (DecimalSeparator).

// Players' names, index 1..3 = Compass (slot 0 unused).
using TPlayerNames = std::array<std::string, 4>;

// Pauses of the game controller in milliseconds. Mode 1..3 names the preset the
// settings dialog shows, any other value own values; only the dialog reads it.
struct TGameDelays {
    std::int32_t Mode = 1;
    std::int32_t Trump = 500;
    std::int32_t Talon = 800;
    std::int32_t Bubble = 500;
    std::int32_t LastBubble = 800;
    std::int32_t Card = 400;
    std::int32_t Trick = 1000;

    bool operator==(const TGameDelays&) const = default;
};

struct TGameAppearance {
    std::int32_t Color = 32768;                   // $00BBGGRR, green
    std::int32_t Pack = 1;                        // 1 single-headed, 2 double-headed faces
    std::string Pattern = "images/standard.bmp";  // card back; relative = in the data folder
    std::int32_t Sorting = 0;                     // 0 ascending, 1 descending, 2 not sorted
    std::int32_t SortingX = 0;                    // the ten by strength (0) or by value (1)
    std::int32_t Animations = 1;                  // 0 none, 1 slow, 2 normal, 3 fast

    bool operator==(const TGameAppearance&) const = default;
};

// Mode 1 shuffle and cut, 2 only cut, 3 own values; only the dialog reads it.
struct TGameShuffling {
    std::int32_t Mode = 1;
    std::int32_t Shuffles = 3;
    std::int32_t Cuts = 1;
    std::int32_t MinThrow = 2;
    std::int32_t MaxThrow = 8;

    bool operator==(const TGameShuffling&) const = default;
};

// Index = Mode 1..3 (slot 0 unused).
inline constexpr std::array<TGameDelays, 4> DelayPresets = {{
    {0, 0, 0, 0, 0, 0, 0},
    {1, 500, 800, 500, 800, 400, 1000},
    {2, 300, 500, 400, 600, 200, 800},
    {3, 0, 0, 300, 500, 0, 600},
}};

// Index = Mode 1..2 (slot 0 unused).
inline constexpr std::array<TGameShuffling, 3> ShufflingPresets = {{
    {0, 0, 0, 0, 0},
    {1, 3, 1, 2, 8},
    {2, 0, 1, 2, 8},
}};

inline constexpr std::array<double, 4> DefaultCredits = {0, 1000, 1000, 1000};
inline constexpr std::array<const char*, 4> DefaultPlayerNames = {"", "Vojta", "Pepa", "Karel"};

// Card faces by Pack 1..2 (slot 0 unused): 32 faces of 84 x 136 pixels in card
// order, 8 to a row; relative to the data folder.
inline constexpr std::array<const char*, 3> PackFiles = {"", "images/one.png", "images/two.png"};

// How the computer players lay their cards: the hand-written judgements, or
// by solving sampled deals with every card open. Written to the file as its
// number; anything else reads as standard.
enum TPlayerLevel : std::int32_t {
    plStandard = 0,
    plStrong = 1,
    plRandom = 2,  // a random legal card: only the simulator's matches play it
};

// Where the main window was when the program last ended: the inside of the
// window (menu and table) in screen pixels in its normal state, and whether it
// was maximised. A width of 0, as in a file without them, keeps no place: the
// window opens at its default size and place.
struct TWindowPlace {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Maximized = false;

    bool operator==(const TWindowPlace&) const = default;
};

struct TGameSetting {
    std::int32_t GameID = 0;  // the last hand written to the money log
    bool SoundEnabled = true;
    TPlayerNames Names = {"", DefaultPlayerNames[1], DefaultPlayerNames[2], DefaultPlayerNames[3]};
    std::array<double, 4> Credits = DefaultCredits;  // by Compass, slot 0 unused
    TGameDelays Delays = DelayPresets[1];
    TGameAppearance Appearance;
    double PriceBasis = 0.1;  // money of one price unit
    std::int32_t PriceOf100 = 4;
    std::int32_t PriceOfBetl = 5;
    std::int32_t PriceOfDurch = 10;
    std::int32_t PriceOf7 = 2;
    std::int32_t PriceOfQuiet7 = 1;
    TGameShuffling Shuffling = ShufflingPresets[1];
    std::int32_t Level = plStandard;  // TPlayerLevel of the computer players
    TWindowPlace Window;              // the desktop's main window

    bool operator==(const TGameSetting&) const = default;
};

// Values bounded where they are used; the record keeps what was loaded, so a
// hand-edited file is written back as it was.
//
// A level outside the known ones plays as standard.
TPlayerLevel EffectiveLevel(const TGameSetting& setting);
// Pack outside 1..2 selects pack 1.
int EffectivePack(const TGameAppearance& appearance);
const char* EffectivePackFile(const TGameAppearance& appearance);
// A negative pause counts as 0; Mode is kept.
TGameDelays EffectiveDelays(const TGameDelays& delays);
// The card back's picture: a relative Pattern is taken in the data folders.
std::filesystem::path PatternFile(const TProgramPaths& paths, const TGameAppearance& appearance);

}  // namespace zolvar
