#pragma once

#include <string>
#include <vector>

namespace zolvar {

// What the program's own arguments ask for. Qt's options (-platform and the
// like) are taken by the application object before these are read.
struct TCommandLine {
    enum TAction { Run, Help, Version, Wrong };
    TAction Action = Run;
    std::string Text;  // what to print for Help, Version and Wrong
};

// The arguments after the program's name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// --help or --version among the arguments: answered before any window system
// is needed.
bool AsksForHelpOrVersion(int argc, const char* const* argv);

}  // namespace zolvar
