/*
 * Turns the program's own arguments into an action and the text to print for it, in passes of
 * falling priority: help, then version, and then anything left counts as wrong.
 * AsksForHelpOrVersion runs the same two tests on the raw argv, so both agree on which spellings
 * count. No arguments at all gives the default action, Run.
 */
#include "desktop/commandline.h"

#include "desktop/version.h"

namespace zolvar {

namespace {

constexpr const char* HelpText =
    "Použití: zolvar [volby]\n"
    "Karetní hra Zolvar: hrajete proti dvěma počítačovým soupeřům.\n"
    "\n"
    "  -h, --help     vypíše tuto nápovědu\n"
    "  -v, --version  vypíše verzi programu\n"
    "\n"
    "Volby knihovny Qt (například -platform offscreen) program přijímá také.\n";

bool IsHelp(const std::string& a) {
    return a == "-h" || a == "--help";
}

bool IsVersion(const std::string& a) {
    return a == "-v" || a == "--version";
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (IsHelp(argument)) return {TCommandLine::Help, HelpText};
    }
    // A second pass rather than one shared loop, so that help wins wherever it stands: "-v -h" has
    // already returned Help above.
    for (const std::string& argument : arguments) {
        if (IsVersion(argument)) {
            const TVersionInfo v = ProgramVersion();
            return {TCommandLine::Version, "Zolvar " + std::to_string(v.Major) + "." +
                                               std::to_string(v.Minor) + ", build " +
                                               std::to_string(v.Build) + "\n"};
        }
    }
    // Only the first argument is named: "abc def" reports 'abc'.
    if (!arguments.empty()) {
        return {TCommandLine::Wrong,
                "Neznámý parametr '" + arguments.front() + "'. Nápovědu vypíše zolvar --help.\n"};
    }
    return {};
}

bool AsksForHelpOrVersion(int argc, const char* const* argv) {
    // argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        if (IsHelp(argv[i]) || IsVersion(argv[i])) return true;
    }
    return false;
}

}  // namespace zolvar
