/*
 * Decides where the program reads its data and writes its files. ProcessPathInputs gathers the
 * facts from the running process, DecidePaths turns them into folders, and DataFile searches those
 * folders for one name. Since DecidePaths takes its inputs as a value, it can be run with made-up
 * folders and variables.
 */
#include "common/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

namespace zolvar {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path XdgDir(const std::string& value, const std::string& home,
                             const char* fallback) {
    // The value must start with a slash; an empty or relative one falls through to the folder
    // under home.
    if (!value.empty() && value.front() == '/') return std::filesystem::path(value) / "zolvar";
    return std::filesystem::path(home) / fallback / "zolvar";
}

}  // namespace

const char* BuildTreeMarkerName() {
    return ZOLVAR_BUILD_TREE_MARKER;
}

TProgramPaths DecidePaths(const TPathInputs& in) {
    TProgramPaths paths;
    const std::filesystem::path exe = in.ExeDir.lexically_normal();
    // An executable in /opt/x/bin gives /opt/x/bin first and /opt/x/share/zolvar second; DataFile
    // relies on this order.
    paths.DataDirs = {exe, (exe / ".." / "share" / "zolvar").lexically_normal()};

    std::error_code ec;
    // With the error code a failed lookup counts as no marker instead of throwing.
    paths.BuildTree = std::filesystem::is_regular_file(exe / BuildTreeMarkerName(), ec);
    if (paths.BuildTree || in.Home.empty() || in.Home.front() != '/') {
        paths.ConfigDir = exe;
        paths.WritableDir = exe;
    } else {
        paths.ConfigDir = XdgDir(in.XdgConfigHome, in.Home, ".config");
        paths.WritableDir = XdgDir(in.XdgDataHome, in.Home, ".local/share");
    }
    return paths;
}

TPathInputs ProcessPathInputs() {
    TPathInputs in;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    in.ExeDir = ec ? std::filesystem::path("/") : exe.parent_path();
    in.Home = Env("HOME");
    if (in.Home.empty()) {
        passwd entry{};
        passwd* found = nullptr;
        char buffer[4096];
        if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr) {
            // The entry's strings lie in the local buffer, so the name is copied before the buffer
            // goes out of scope.
            in.Home = found->pw_dir;
        }
    }
    in.XdgConfigHome = Env("XDG_CONFIG_HOME");
    in.XdgDataHome = Env("XDG_DATA_HOME");
    return in;
}

std::filesystem::path DataFile(const TProgramPaths& paths, const std::string& name) {
    std::string text = name;
    std::replace(text.begin(), text.end(), '\\', '/');
    const std::filesystem::path relative(text);
    if (relative.is_absolute() || paths.DataDirs.empty()) return relative;
    std::error_code ec;
    for (const auto& dir : paths.DataDirs) {
        // A folder that cannot be examined counts as not holding the file, and the search goes on.
        if (std::filesystem::exists(dir / relative, ec)) return dir / relative;
    }
    return (paths.BuildTree ? paths.DataDirs.front() : paths.DataDirs.back()) / relative;
}

}  // namespace zolvar
