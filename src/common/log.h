#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace zolvar {

// Renders the time stamp of a log line; the default is "%Y-%m-%d %H:%M:%S" in
// local time.
using TLogTimeFormatter = std::function<std::string(std::chrono::system_clock::time_point)>;

std::string DefaultTimeText(std::chrono::system_clock::time_point when);

// An append-only text log. It writes nothing until activated, so callers log
// unconditionally. Lines are UTF-8 and end with CR LF.
class TLog {
  public:
    static constexpr int loTimeStamp = 1;  // bit 0 of Options

    explicit TLog(std::string fileName = {}, int options = 0);
    virtual ~TLog();

    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    void SetFileName(const std::string& name) { fileName_ = name; }
    const std::string& FileName() const { return fileName_; }

    // Throws EZolvarError "Nelze otevřít soubor pro logování '%s'." when the
    // file cannot be opened; the log then stays inactive.
    void SetActive(bool value);
    bool Active() const { return stream_ != nullptr; }

    int Options = 0;

    // Every write error is swallowed: logging never disturbs the caller.
    void Log(std::string_view text);

    // The log's own time stamps (null: the default).
    void SetTimeFormatter(TLogTimeFormatter formatter);
    std::string LogTimeText(std::chrono::system_clock::time_point when) const;

  private:
    TLogTimeFormatter formatter_ = DefaultTimeText;
    std::string fileName_;
    std::FILE* stream_ = nullptr;
};

// The time stamp right-aligned in 19 characters (counted as characters, not
// bytes), five blanks, the text, CR LF.
std::string TimeStampedLine(const std::string& stamp, std::string_view text);

}  // namespace zolvar
