/*
 * Replaces and reads files as a whole. WriteWholeFile fills a new file beside the target, and one
 * flag carries success through each further step up to the rename, so a failure anywhere leads to
 * the same cleanup and exception. ReadWholeFile separates a missing file, which is a normal
 * answer, from an unreadable one, which throws.
 */
#include "common/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>

#include "common/error.h"

namespace zolvar {

namespace {

[[noreturn]] void WriteFailed(const std::filesystem::path& file) {
    throw EZolvarError("Nelze zapsat soubor '" + file.string() + "'.");
}

// write may take only part of the data or be interrupted by a signal, so the loop drops what was
// written and goes on until nothing is left.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name no other writer uses: hidden, beside the target, with the process
// id, the thread and the attempt (the file is created exclusively, so a name
// taken by now only costs another attempt).
std::filesystem::path TemporaryName(const std::filesystem::path& file, int attempt) {
    const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    const std::string name = "." + file.filename().string() + ".tmp" + std::to_string(::getpid()) +
                             "-" + std::to_string(thread % 1000000) + "-" + std::to_string(attempt);
    return file.parent_path() / name;
}

}  // namespace

void WriteWholeFile(const std::filesystem::path& file, std::string_view content) {
    if (file.filename().empty()) WriteFailed(file);
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryName(file, attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another attempt; other errors, such as a missing
        // folder, would repeat.
        if (fd < 0 && errno != EEXIST) WriteFailed(file);
    }
    if (fd < 0) WriteFailed(file);

    struct stat old {};
    bool ok = WriteAll(fd, content);
    // The mode is copied before the rename, so the new file appears under its final name with the
    // old permissions. Without an old file stat fails and the mode from open stays.
    if (ok && ::stat(file.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after an earlier failure and the descriptor is
    // not leaked.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        WriteFailed(file);
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // This test precedes the one of ec, because a missing file may set ec as well and must not
    // throw.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    const std::string failed = "Nelze načíst soubor '" + file.string() + "'.";
    if (ec || std::filesystem::is_directory(status)) throw EZolvarError(failed);

    std::ifstream in(file, std::ios::binary);
    if (!in) throw EZolvarError(failed);
    std::string text;
    char buffer[4096];
    while (text.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - text.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        // A short last read sets the stream's fail state but still delivers bytes, so they are
        // appended before the state is tested.
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) throw EZolvarError(failed);
    return text;
}

}  // namespace zolvar
