#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolvar {

// An ini text kept line by line, so that writing a value changes only that
// value: an existing key is updated in its place (its spelling kept), a new
// key goes to the end of its section, a new section to the end of the text,
// and every line the program does not know (comments, unknown sections and
// keys) stays as it was.
// Section and key names are matched without regard to ASCII letter case; the
// first section of a name and the first key of a name in it count. Keys before
// the first section belong to no section. Lines beginning with ';' or '#' are
// comments.
class TIniFile {
  public:
    static constexpr std::size_t MaxValueLength = 2047;  // characters, as read

    TIniFile() = default;
    // Lines may end with CR LF, LF or CR.
    static TIniFile Parse(std::string_view text);

    // Every line ends with CR LF.
    std::string Text() const;

    // The value as written, blanks around it removed, cut to MaxValueLength
    // characters; nullopt when the section or the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // Line breaks in the value become blanks: one value is one line. The names
    // must satisfy IsValidName.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    // A name that the file can hold and find again: not empty, no line break,
    // no blank at either end; a key has no '=' and does not begin with '[',
    // ';' or '#'; a section has no ']'.
    static bool IsValidSection(std::string_view name);
    static bool IsValidKey(std::string_view name);

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    struct TSectionRange {
        std::size_t Header;  // line of "[name]"
        std::size_t End;     // one past the section's last line
    };
    std::optional<TSectionRange> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const TSectionRange& range, std::string_view key) const;

    std::vector<std::string> lines_;
};

}  // namespace zolvar
