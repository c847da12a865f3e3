// The program's own arguments: help, version, and a clear message for anything
// else.

#include "desktop/commandline.h"

#include <gtest/gtest.h>

#include "desktop/version.h"

namespace zolvar {
namespace {

TEST(CommandLineTest, EachArgumentGetsItsAnswer) {
    const TVersionInfo v = ProgramVersion();
    // Built from ProgramVersion, so the expected text follows the numbers when they change.
    const std::string version = "Zolvar " + std::to_string(v.Major) + "." +
                                std::to_string(v.Minor) + ", build " + std::to_string(v.Build) +
                                "\n";
    struct TCase {
        std::vector<std::string> Arguments;
        TCommandLine::TAction Action;
        std::string Text;  // the whole text, or its start for the help
    };
    // The table also fixes the order of precedence: help beats both the version and a wrong
    // argument, and of two wrong arguments the first is named, as 'hra.sav' is and '-x' is not. A
    // word without a dash is refused as well.
    const TCase cases[] = {
        {{}, TCommandLine::Run, ""},
        {{"--help"}, TCommandLine::Help, "Použití: zolvar [volby]\n"},
        {{"-h"}, TCommandLine::Help, "Použití: zolvar [volby]\n"},
        {{"--version"}, TCommandLine::Version, version},
        {{"-v"}, TCommandLine::Version, version},
        // Help wins wherever it stands, even after a wrong argument.
        {{"--nonsense", "--help"}, TCommandLine::Help, "Použití: zolvar [volby]\n"},
        {{"--version", "--help"}, TCommandLine::Help, "Použití: zolvar [volby]\n"},
        {{"--nonsense"},
         TCommandLine::Wrong,
         "Neznámý parametr '--nonsense'. Nápovědu vypíše zolvar --help.\n"},
        {{"hra.sav", "-x"},
         TCommandLine::Wrong,
         "Neznámý parametr 'hra.sav'. Nápovědu vypíše zolvar --help.\n"},
    };
    for (const TCase& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Arguments);
        // An empty list has no front element, so it gets a label of its own.
        const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments.front();
        EXPECT_EQ(line.Action, c.Action) << shown;
        // Only as many bytes as the expected text has are compared, so the help can be checked by
        // its first line.
        EXPECT_EQ(line.Text.substr(0, c.Text.size()), c.Text) << shown;
    }
    // The help names both options.
    const std::string help = ParseCommandLine({"-h"}).Text;
    EXPECT_NE(help.find("--help"), std::string::npos);
    EXPECT_NE(help.find("--version"), std::string::npos);
}

// The raw arguments may still hold Qt's own options such as -platform. Unknown words are therefore
// passed over here, not refused as ParseCommandLine refuses '--nonsense'. The counts include the
// program's name, as in main.
TEST(CommandLineTest, HelpAndVersionAreSeenBeforeTheWindowSystem) {
    const char* withHelp[] = {"zolvar", "-platform", "offscreen", "--help"};
    const char* withVersion[] = {"zolvar", "-v"};
    const char* plain[] = {"zolvar", "-platform", "offscreen"};
    EXPECT_TRUE(AsksForHelpOrVersion(4, withHelp));
    EXPECT_TRUE(AsksForHelpOrVersion(2, withVersion));
    EXPECT_FALSE(AsksForHelpOrVersion(3, plain));
    EXPECT_FALSE(AsksForHelpOrVersion(1, plain));
}

}  // namespace
}  // namespace zolvar
