#pragma once

#include <string>

namespace zolvar {

// The program's version, from the build: major and minor number, and the build
// number shown by the about window.
struct TVersionInfo {
    int Major = 0;
    int Minor = 0;
    int Build = 0;
};

TVersionInfo ProgramVersion();

// "Zolvar %d.%d": the main window's caption and the application's title.
std::string VersionCaption(const TVersionInfo& version);

}  // namespace zolvar
