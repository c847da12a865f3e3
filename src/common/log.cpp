/*
 * Appends text lines to a file that is held open between SetActive(true) and SetActive(false). Log
 * builds a complete line first, with the stamp from the current formatter if the option bit is
 * set, then writes and flushes it, so the file is current after each call. A new file name takes
 * effect at the next activation, because an open stream stays on its old file.
 */
#include "common/log.h"

#include <ctime>
#include <utility>

#include "common/error.h"

namespace zolvar {

std::string DefaultTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    // Only numeric fields: the result does not depend on any locale.
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buffer, n);
}

namespace {

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts one per character,
        // so a two-byte letter adds 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

std::string TimeStampedLine(const std::string& stamp, std::string_view text) {
    std::string line;
    const std::size_t width = Utf8Length(stamp);
    // The default stamp is exactly 19 characters and gets no padding; "12:30" gets 14 blanks. A
    // longer stamp is kept whole, and the test also keeps the unsigned subtraction from wrapping.
    if (width < 19) line.append(19 - width, ' ');
    line += stamp;
    line += "     ";
    line += text;
    line += "\r\n";
    return line;
}

TLog::TLog(std::string fileName, int options) : Options(options), fileName_(std::move(fileName)) {}

TLog::~TLog() {
    SetActive(false);
}

void TLog::SetActive(bool value) {
    if (value && !Active() && !fileName_.empty()) {
        // "a" creates a missing file empty and keeps an existing one.
        std::FILE* f = std::fopen(fileName_.c_str(), "ab");
        if (f == nullptr) {
            throw EZolvarError("Nelze otevřít soubor pro logování '" + fileName_ + "'.");
        }
        stream_ = f;
    } else if (!value && Active()) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
}

void TLog::SetTimeFormatter(TLogTimeFormatter formatter) {
    // An empty function would throw when called, so formatter_ is never left empty.
    formatter_ = formatter ? std::move(formatter) : DefaultTimeText;
}

std::string TLog::LogTimeText(std::chrono::system_clock::time_point when) const {
    return formatter_(when);
}

void TLog::Log(std::string_view text) {
    if (!Active()) return;
    std::string line;
    if (Options & loTimeStamp) {
        line = TimeStampedLine(LogTimeText(std::chrono::system_clock::now()), text);
    } else {
        line.assign(text);
        line += "\r\n";
    }
    // Another writer may have appended to the same file since our last line.
    if (std::fseek(stream_, 0, SEEK_END) != 0) return;
    if (std::fwrite(line.data(), 1, line.size(), stream_) != line.size()) return;
    std::fflush(stream_);
}

}  // namespace zolvar
