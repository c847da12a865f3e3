#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zolvar {

// Where the program's files live. Nothing depends on the current folder: a
// desktop menu starts the program in the home folder.
//
// - Read-only data (pictures, sounds, the manual): beside the executable, then
//   in ../share/zolvar relative to it.
// - Writable files: beside the executable when it runs from its build tree
//   (the build writes a marker file next to the executables); otherwise the
//   settings in $XDG_CONFIG_HOME/zolvar (default ~/.config/zolvar) and the
//   rest (stats/, money.log, history/) in $XDG_DATA_HOME/zolvar (default
//   ~/.local/share/zolvar).

// What the decision depends on; read from the process by ProcessPathInputs.
struct TPathInputs {
    std::filesystem::path ExeDir;  // folder of the running executable
    std::string Home;              // $HOME, or the account's home folder
    std::string XdgConfigHome;     // $XDG_CONFIG_HOME, empty when unset
    std::string XdgDataHome;       // $XDG_DATA_HOME, empty when unset
};

struct TProgramPaths {
    bool BuildTree = false;
    std::vector<std::filesystem::path> DataDirs;  // read-only data, in lookup order
    std::filesystem::path ConfigDir;              // zolvar.ini
    std::filesystem::path WritableDir;            // stats/, money.log, history/
};

// The name of the marker file that the build writes beside the executables.
const char* BuildTreeMarkerName();

// Looks only for the marker file in in.ExeDir. XDG values that are not
// absolute paths are ignored, as the XDG rules ask. Without a home folder the
// writable files stay beside the executable.
TProgramPaths DecidePaths(const TPathInputs& in);

TPathInputs ProcessPathInputs();

// A read-only data file: an absolute path stays as it is; a relative one is
// looked up in the data folders and the first that holds it wins. When none
// does, the path in the first folder of a build tree, else in the last
// (share) folder, so a message names the place where the file belongs.
// Backslashes of paths written on other systems count as separators.
std::filesystem::path DataFile(const TProgramPaths& paths, const std::string& name);

}  // namespace zolvar
