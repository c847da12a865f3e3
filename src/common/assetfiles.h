#pragma once

#include <array>
#include <string>

namespace zolvar {

// The pictures that the build draws into the data folder (see common/paths.h).
// Card faces come in sheets named by PackFiles (settings/gamesetting.h): 32
// faces in card order, CardsPerRow to a row. The bubble sheet holds the three
// seats' bubbles side by side in seat order.

inline constexpr int CardWidth = 84;
inline constexpr int CardHeight = 136;
inline constexpr int CardsPerRow = 8;
inline constexpr int BubbleWidth = 218;
inline constexpr int BubbleHeight = 96;

inline constexpr const char* BubbleFile = "images/bubbles.png";

// The card backs the settings dialog offers; the first is the default Pattern.
inline constexpr std::array<const char*, 4> BackFiles = {"images/standard.bmp", "images/modry.bmp",
                                                         "images/zeleny.bmp", "images/hnedy.bmp"};

// Colours that a picture leaves transparent: the green key of card faces and
// backs, the white key of bubbles.
struct TKeyColor {
    int R, G, B;
};
inline constexpr TKeyColor CardKey = {0, 128, 0};
inline constexpr TKeyColor BubbleKey = {255, 255, 255};

// Every generated picture also exists at HiDpiScale times the size (same
// layout, every length doubled) under HiDpiFile(name): a screen with a device
// pixel ratio of 1.5 or more uses it.
inline constexpr int HiDpiScale = 2;
inline constexpr double HiDpiMinRatio = 1.5;

// The program's icon. The about window shows it AboutIconSize pixels square
// from AboutIconFile (also at the high-DPI scale). Desktop menus take it from
// the freedesktop icon theme: the generator draws it at each ThemeIconSizes
// into ThemeIconFile(size) of the data folder, and installing copies that
// tree below share/.
inline constexpr int AboutIconSize = 33;
inline constexpr const char* AboutIconFile = "images/zolvar.png";
inline constexpr std::array<int, 3> ThemeIconSizes = {48, 128, 256};
// "icons/hicolor/48x48/apps/zolvar.png"
std::string ThemeIconFile(int size);

// "images/one.png" -> "images/one@2x.png": "@2x" before the extension of the
// last path element (at its end when it has none).
std::string HiDpiFile(const std::string& name);

}  // namespace zolvar
