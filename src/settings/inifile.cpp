/*
 * Edits an ini text as a plain list of raw lines. Nothing is indexed: each read or write searches
 * the lines afresh, first for the section's range and then for the key within it. What a line
 * means is decided only during that search, so a line that fits no form matches nothing and is
 * written back untouched. A found range or line number holds only until a line is inserted.
 */
#include "settings/inifile.h"

#include <algorithm>

#include "settings/numbers.h"

namespace zolvar {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes outside A to Z are compared exactly, so accented letters must match in case.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a section header line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trimmed(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const auto close = t.find(']');
    // A '[' without its ']' makes no header, and KeyName refuses the line as well, so it stays in
    // the section around it as unknown text.
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the first ']' is ignored: "[ Game ] x" names the section "Game".
    return Trimmed(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nullopt for any other line.
std::optional<std::string_view> KeyName(std::string_view line) {
    const std::string_view t = Trimmed(line);
    if (t.empty() || IsComment(t) || t.front() == '[') return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trimmed(t.substr(0, eq));
}

std::string_view ValueOf(std::string_view line) {
    // Only the first '=' separates, so "a=b=c" has the value "b=c". The line must be one that
    // KeyName accepted; without a '=' the whole line would come back.
    return Trimmed(line.substr(line.find('=') + 1));
}

// At most max characters; a character is a UTF-8 sequence.
std::string_view CutToCharacters(std::string_view s, std::size_t max) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only the other bytes are counted.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The limit is checked where the next character begins, so the cut does not split a
            // sequence.
            if (count == max) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

TIniFile TIniFile::Parse(std::string_view text) {
    TIniFile ini;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        // Reached only when text is left after the last break; a text that ends with a break gets
        // no extra empty line.
        if (end == std::string_view::npos) {
            ini.lines_.emplace_back(text.substr(start));
            break;
        }
        ini.lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one break. Without this step, "a" CR LF "b" would gain an empty line
        // between the two.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return ini;
}

std::string TIniFile::Text() const {
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<TIniFile::TSectionRange> TIniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (!name || !SameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end])) ++end;
        // The range ends at the next header of whatever name, or at the end of the text, so a key
        // is not taken from a neighbouring section.
        return TSectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniFile::FindKey(const TSectionRange& range,
                                             std::string_view key) const {
    for (std::size_t i = range.Header + 1; i < range.End; ++i) {
        const auto name = KeyName(lines_[i]);
        if (name && SameName(*name, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> TIniFile::Read(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto line = FindKey(*range, key);
    if (!line) return std::nullopt;
    return std::string(CutToCharacters(ValueOf(lines_[*line]), MaxValueLength));
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    auto value = Read(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

void TIniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    // Each break is replaced by exactly one blank, so the length stays the same and the value
    // still starts at key.size() + 1, which the update below relies on.
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');

    auto range = FindSection(section);
    if (!range) {
        // A blank line keeps the sections apart for a reader of the file.
        if (!lines_.empty() && !Trimmed(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (const auto at = FindKey(*range, key)) {
        // The key keeps its spelling and the blanks around '=' as written.
        std::string& old = lines_[*at];
        std::size_t valueStart = old.find('=') + 1;
        while (valueStart < old.size() && IsBlank(old[valueStart])) ++valueStart;
        // With key "Pack" and value "2", the old line "pack = 1" becomes "pack = 2". Everything
        // after the blanks that follow '=' is replaced, including a remark written behind the old
        // value.
        old = old.substr(0, valueStart) + line.substr(key.size() + 1);
        return;
    }
    // After the section's last non-blank line, so blank lines between
    // sections stay between them.
    std::size_t at = range->End;
    while (at > range->Header + 1 && Trimmed(lines_[at - 1]).empty()) --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

bool TIniFile::IsValidSection(std::string_view name) {
    // The search compares trimmed names, so one with outer blanks would not be found again, and a
    // ']' would end the name early.
    return !name.empty() && Trimmed(name) == name && !HasLineBreak(name) &&
           name.find(']') == std::string_view::npos;
}

bool TIniFile::IsValidKey(std::string_view name) {
    // '[' and the comment marks matter only at the front: "a[1" is a valid key, "[a" is not.
    return !name.empty() && Trimmed(name) == name && !HasLineBreak(name) &&
           name.find('=') == std::string_view::npos && name.front() != '[' && !IsComment(name);
}

}  // namespace zolvar
