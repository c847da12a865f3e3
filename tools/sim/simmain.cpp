/*
 * Runs the command line from arguments to exit code. SimMain parses the options and builds one
 * simulator as a test, then either passes control to MatchMain or has RunChains send the hand log
 * line by line to a stream. Files are first written under the name with ".part" added and then
 * renamed, so both paths check that this can work before the long computation starts. Results go
 * to out, while messages and the log's closing figures go to err, which keeps the output fit for a
 * pipe.
 */
#include "sim/simmain.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/error.h"
#include "sim/match.h"
#include "sim/simrun.h"
#include "sim/simulator.h"

namespace zolvar {

namespace {

std::string CantWrite(const std::string& file) {
    return "Nelze zapsat soubor '" + file + "'.";
}

void Summary(const TSimRunResult& run, double seconds, std::ostream& err) {
    char speed[32];
    // A run too short for the clock to measure shows 0.0 and is not divided by zero.
    std::snprintf(speed, sizeof speed, "%.1f", seconds > 0 ? run.Hands / seconds : 0.0);
    err << "Odehráno her: " << run.Hands << "\n"
        << "Her za sekundu: " << speed << "\n"
        << "Vláken: " << run.Jobs << "\n"
        << "Konce:";
    // The separator depends on ekNormal being first in this list: it follows the colon after a
    // blank, the others after a comma.
    for (const TEndKind end : {ekNormal, ekCaught, ekSkipped, ekLaidDown}) {
        err << (end == ekNormal ? " " : ", ") << EndKindName(end) << " "
            << run.Ends[static_cast<std::size_t>(end)];
    }
    err << "\n";
}

// Writes the file beside itself and renames it when complete; false when
// either fails.
bool WriteWhole(const std::string& name, const std::string& text) {
    const std::filesystem::path target = name;
    const std::filesystem::path part = name + ".part";
    std::error_code error;
    // A target that does not exist yet is fine; one that is a folder or a device is refused before
    // anything is opened.
    if (std::filesystem::exists(target, error) &&
        !std::filesystem::is_regular_file(target, error)) {
        return false;
    }
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        if (!file.is_open()) return false;
        file << text;
        // Buffered text may reach the disk only on closing, so the stream's state is tested after
        // close and not after the write.
        file.close();
        if (file.fail()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(part, target, error);
    if (error) std::filesystem::remove(part, error);
    return !error;
}

// Whether the file could be written beside itself, trying it.
bool CanWrite(const std::string& name) {
    std::error_code error;
    if (std::filesystem::exists(name, error) && !std::filesystem::is_regular_file(name, error)) {
        return false;
    }
    const std::filesystem::path part = name + ".part";
    // The temporary stream closes at the end of this statement, before the trial file is removed.
    // The target itself is not touched.
    const bool open = std::ofstream(part, std::ios::binary | std::ios::trunc).is_open();
    std::filesystem::remove(part, error);
    return open;
}

int MatchMain(const TSimOptions& options, std::ostream& out, std::ostream& err) {
    // A summary that could not be written is refused before the long match.
    if (!options.Summary.empty() && !CanWrite(options.Summary)) {
        err << CantWrite(options.Summary) << "\n";
        return 2;
    }
    TMatchResult result;
    try {
        result = RunMatch(options);
    } catch (const EZolvarError& e) {
        err << e.what() << "\n";
        return 1;
    }
    // The text goes out before the summary file is tried, so a long match is not lost if that file
    // fails.
    out << MatchText(result);
    if (!options.Summary.empty() && !WriteWhole(options.Summary, MatchJson(result) + "\n")) {
        err << CantWrite(options.Summary) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int SimMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TSimOptions options;
    try {
        // Help is looked at after the whole line has parsed, so --help beside a bad argument still
        // gives the error and code 2.
        options = ParseSimOptions(args);
        if (options.Help) {
            out << SimUsage();
            return 0;
        }
        // A deal that cannot be read is refused before anything is written.
        TSimulator check(options);
    } catch (const EZolvarError& e) {
        err << e.what() << "\n";
        return 2;
    }

    // Match is empty unless --match was given, and the parser refuses --out with it, so the log
    // file below is not needed on this path.
    if (!options.Match.empty()) return MatchMain(options, out, err);

    // A file is written beside itself and renamed when complete, so an
    // interrupted run leaves no half a log under the name asked for.
    const std::filesystem::path target = options.Out;
    const std::filesystem::path part = options.Out + ".part";
    std::ofstream file;
    if (!options.Out.empty()) {
        // Never renamed over a device or a folder.
        std::error_code error;
        const bool other = std::filesystem::exists(target, error) &&
                           !std::filesystem::is_regular_file(target, error);
        // Binary mode keeps each line end a single '\n' on every platform. For a refused target
        // the file stays closed, and the next test reports it together with a failed open.
        if (!other) file.open(part, std::ios::binary | std::ios::trunc);
        if (!file.is_open()) {
            err << CantWrite(options.Out) << "\n";
            return 2;
        }
    }
    // From here on an open file means that --out was given; otherwise the lines go straight to
    // out.
    std::ostream& log = options.Out.empty() ? out : file;

    const auto start = std::chrono::steady_clock::now();
    TSimRunResult run;
    try {
        run = RunChains(options, [&log](const std::string& line) { log << line << '\n'; });
    } catch (const EZolvarError& e) {
        err << e.what() << "\n";
        if (file.is_open()) {
            // Closed before removal, since some systems do not delete an open file.
            file.close();
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
        }
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (file.is_open()) {
        file.close();
        std::error_code error;
        // Closing writes out the last buffered lines, so a full disk may show only now. The
        // rename, which replaces an older log of that name, is made only after a good close.
        if (file.fail()) error = std::make_error_code(std::errc::io_error);
        if (!error) std::filesystem::rename(part, target, error);
        if (error) {
            std::filesystem::remove(part, error);
            err << CantWrite(options.Out) << "\n";
            return 1;
        }
    } else {
        // Pushes the last lines out before the summary appears on the other stream.
        log.flush();
    }
    Summary(run, seconds, err);
    return 0;
}

}  // namespace zolvar
