/*
 * Feeds arbitrary bytes to the program's parsers and checks what must hold for whatever comes out.
 * Each entry function returns the first broken property as text, or an empty text. An EZolvarError
 * from reading the input is an accepted outcome as long as its message is valid UTF-8, but one
 * from reading back text the program wrote itself is a failure. Other exceptions are not caught
 * here and end the run. Nothing is kept between calls, so an input gives the same answer when
 * replayed.
 */
#include "fuzz/entries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/handtext.h"
#include "common/error.h"
#include "common/textcode.h"
#include "game/gamerecord.h"
#include "settings/numbers.h"
#include "settings/settingsfile.h"
#include "settings/statsfile.h"

namespace zolvar::fuzz {

namespace {

// The view borrows the input bytes, so it must not outlive the entry function's call.
std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Cuts spaces and tabs but not CR or LF. The result points into the argument's text, which must
// stay alive.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Changes ASCII letters only, so the bytes of longer UTF-8 characters stay as they are, whatever
// the locale.
std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return r;
}

// The message of an error must be shown as it is: valid UTF-8.
std::string CheckMessage(const EZolvarError& e) {
    return IsValidUtf8(e.what()) ? "" : std::string("message is not UTF-8: ") + e.what();
}

// Doubles are kept to 15 significant digits in the files.
std::string Shown(TGameSetting s) {
    std::string text;
    // The record is a copy, so it may be changed: each double goes into the text in its rounded
    // form and is then zeroed, which leaves WriteSettings nothing to show of digits beyond the
    // rounding.
    for (double* d : {&s.Credits[1], &s.Credits[2], &s.Credits[3], &s.PriceBasis}) {
        text += FloatToText(*d, '.') + " ";
        *d = 0;
    }
    TIniFile ini;
    WriteSettings(ini, s, '.');
    return text + ini.Text();
}

// Starts from an empty ini, so the text holds just what the writer puts there for this part, and
// two records can be compared as text.
std::string ShownPart(const TGameStats& stats, TStatsPart part) {
    TIniFile ini;
    WriteStatsPart(ini, part, stats, '.');
    return ini.Text();
}

// A record written back from the ini must read again, and the same.
std::string SettingsRoundTrip(const TIniFile& original, char separator) {
    TGameSetting first;
    bool complete = true;
    try {
        ReadSettings(original, first, "fuzz.ini", separator);
    } catch (const EZolvarError& e) {
        if (auto m = CheckMessage(e); !m.empty()) return m;
        // After an error the record holds whatever was set by then. It must still write and read
        // back, but the comparison at the end is skipped.
        complete = false;
    }
    // Writes over a copy of the input, so the save is also tried among foreign sections and lines.
    TIniFile written = original;
    WriteSettings(written, first, separator);
    TGameSetting second;
    try {
        ReadSettings(TIniFile::Parse(written.Text()), second, "fuzz.ini", separator);
    } catch (const EZolvarError& e) {
        return std::string("written settings do not read: ") + e.what();
    }
    if (complete && Shown(first) != Shown(second)) return "settings changed through a save";
    return "";
}

// Works like SettingsRoundTrip, except that an error on the first reading ends the check: a partly
// read record is not written back.
std::string StatsRoundTrip(const TIniFile& original, TStatsPart part, char separator) {
    TGameStats first{};
    try {
        ReadStatsPart(original, part, first, "fuzz.ini", separator);
    } catch (const EZolvarError& e) {
        return CheckMessage(e);
    }
    TIniFile written = original;
    WriteStatsPart(written, part, first, separator);
    TGameStats second{};
    try {
        ReadStatsPart(TIniFile::Parse(written.Text()), part, second, "fuzz.ini", separator);
    } catch (const EZolvarError& e) {
        return std::string("written statistics do not read: ") + e.what();
    }
    if (ShownPart(first, part) != ShownPart(second, part)) return "statistics changed";
    return "";
}

// What the reader makes of a written value.
std::string ExpectedRead(std::string_view value) {
    std::string v(value);
    // A line break cannot be part of a value that sits on one line, so each CR or LF becomes a
    // space, and those at the ends are then trimmed.
    std::replace_if(
        v.begin(), v.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string_view t = Trimmed(v);
    // Counts characters, not bytes: a byte of the form 10xxxxxx continues a character and is
    // skipped. The cut falls where the first character beyond the limit starts, so none is split.
    // With a limit of 2, "aéb" is cut at index 3 and leaves "aé". The text is not trimmed again
    // after the cut.
    std::size_t count = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 &&
            count++ == TIniFile::MaxValueLength) {
            t = t.substr(0, i);
            break;
        }
    }
    return std::string(t);
}

// An '=' inside a comment or after a leading '[' does not make a key, while a line such as "=x"
// counts as one.
bool IsKeyLike(std::string_view line) {
    const std::string_view t = Trimmed(line);
    return !t.empty() && t.front() != ';' && t.front() != '#' && t.front() != '[' &&
           t.find('=') != std::string_view::npos;
}

// The lines that are neither blank nor keys: comments, headers, stray text.
std::vector<std::string> OtherLines(const TIniFile& ini) {
    std::vector<std::string> lines;
    for (const auto& line : ini.Lines()) {
        // Keeps the untrimmed line, so a change in its blanks is noticed too.
        if (!Trimmed(line).empty() && !IsKeyLike(line)) lines.push_back(line);
    }
    return lines;
}

// "a" and "A", "k" and "K" let writes meet under names that differ only in case.
const char* const knownSections[] = {"Zolvar", "Players", "Appearance", "Human", "a", "A"};
const char* const knownKeys[] = {"GameID", "Name1", "Credit1", "Pack", "GameWins", "k", "K"};

// Keeps a valid piece and replaces any other by a known name picked from its first byte, so every
// write has a usable target. An invalid piece starting with byte 93 gives 93 % 6 = 3, "Human", as
// a section and 93 % 7 = 2, "Credit1", as a key; an empty one gives the first name.
std::string ValidName(std::string_view piece, bool section) {
    const bool valid = section ? TIniFile::IsValidSection(piece) : TIniFile::IsValidKey(piece);
    if (valid) return std::string(piece);
    const std::size_t h = piece.empty() ? 0 : static_cast<unsigned char>(piece[0]);
    return section ? knownSections[h % std::size(knownSections)]
                   : knownKeys[h % std::size(knownKeys)];
}

// Accepts one optional sign, digits, and at most one separator with digits after it: "12,5" and
// "-3" pass, while ".5", "5." and "1.2.3" do not.
bool SimpleDecimal(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    const auto sep = t.find_first_of(".,");
    const std::string_view whole = t.substr(0, sep);
    const std::string_view fraction = sep == std::string_view::npos ? "x" : t.substr(sep + 1);
    auto digits = [](std::string_view s) {
        // Fewer than 200 digits a side keeps the number within the range of a double, so overflow
        // is no reason to refuse it.
        return !s.empty() && s.size() < 200 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(whole) && (sep == std::string_view::npos || digits(fraction));
}

}  // namespace

std::string IniReader(const std::uint8_t* data, std::size_t size) {
    const std::string text = DecodeText(Bytes(data, size));
    if (!IsValidUtf8(text)) return "decoded text is not UTF-8";
    const TIniFile ini = TIniFile::Parse(text);
    const TIniFile again = TIniFile::Parse(ini.Text());
    // Compared with the first parse's text, not with the input, as parsing may already have
    // changed the form of the input.
    if (again.Text() != ini.Text()) return "text changes when read again";
    for (const char* section : {"Zolvar", "Players", "Human", "Computer2"}) {
        for (const char* key : {"GameID", "Name1", "Credit1", "GameWins", "DurchLosses"}) {
            if (ini.Read(section, key) != again.Read(section, key)) return "a value changed";
        }
    }
    // Either separator; the length picks one, which halves the work of a run.
    const char separator = size % 2 == 0 ? '.' : ',';
    std::string problem = SettingsRoundTrip(ini, separator);
    // Stops at the first problem, so a later part that passes cannot overwrite it.
    for (int part = 0; part < StatsPartCount && problem.empty(); ++part) {
        problem = StatsRoundTrip(ini, static_cast<TStatsPart>(part), separator);
    }
    return problem;
}

std::string IniWriter(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> pieces;
    std::string_view rest = Bytes(data, size);
    while (true) {
        const auto nul = rest.find('\0');
        // Without a further NUL, substr takes all the rest. So there is at least one piece, even
        // for empty input, and pieces[0] exists.
        pieces.push_back(rest.substr(0, nul));
        if (nul == std::string_view::npos) break;
        rest.remove_prefix(nul + 1);
    }

    TIniFile ini = TIniFile::Parse(pieces[0]);
    const std::vector<std::string> before = OtherLines(ini);
    std::map<std::pair<std::string, std::string>, std::string> expected;
    // A write needs a section and a key; a missing value counts as empty. Six pieces make two
    // writes, the second with an empty value.
    for (std::size_t i = 1; i + 1 < pieces.size(); i += 3) {
        const std::string section = ValidName(pieces[i], true);
        const std::string key = ValidName(pieces[i + 1], false);
        const std::string_view value = i + 2 < pieces.size() ? pieces[i + 2] : "";
        ini.Write(section, key, value);
        // Lower-cased names make a later write replace an earlier one that differs only in case,
        // and the checks below then read by the lower-cased names.
        expected[{Lower(section), Lower(key)}] = ExpectedRead(value);
    }

    const TIniFile again = TIniFile::Parse(ini.Text());
    for (const auto& [name, value] : expected) {
        if (ini.Read(name.first, name.second) != value) return "written value not read back";
        if (again.Read(name.first, name.second) != value) return "value lost in the text";
    }
    if (again.Text() != ini.Text()) return "text changes when read again";
    const std::vector<std::string> after = OtherLines(ini);
    // The old lines must come first and in their old order; lines the writer adds, such as new
    // headers, may only follow them.
    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin())) {
        return "a line the writer does not own was lost or moved";
    }
    return "";
}

std::string FloatTolerant(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return "";
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(Bytes(data + 1, size - 1));

    std::optional<double> value;
    try {
        value = StrToFloatTolerant(text, separator);
    } catch (const EZolvarError& e) {
        // A refusal leaves value empty and the checks go on, since a plain decimal must not be
        // refused.
        if (auto m = CheckMessage(e); !m.empty()) return m;
    }
    if (!value) {
        if (SimpleDecimal(Trimmed(text))) return "a plain decimal number was refused";
    } else {
        if (!std::isfinite(*value)) return "not a finite number";
        // A simple text has one reading: the C library's, with the point.
        if (SimpleDecimal(Trimmed(text))) {
            std::string c(Trimmed(text));
            std::replace(c.begin(), c.end(), ',', '.');
            // An exact comparison on purpose: both conversions must arrive at the same double.
            if (std::strtod(c.c_str(), nullptr) != *value) return "value differs from strtod";
        }
        const std::string written = FloatToText(*value, separator);
        // The written number must read back whichever separator the reader is told to expect.
        for (const char other : {'.', ','}) {
            double back = 0;
            try {
                back = StrToFloatTolerant(written, other);
            } catch (const EZolvarError&) {
                return "written number does not read: " + written;
            }
            // Compares texts, because the written form may hold fewer digits than the double.
            if (FloatToText(back, separator) != written) return "number changed: " + written;
        }
        if (FixedText(*value, 2, separator).empty()) return "no fixed text";
    }
    try {
        // The integer reader gets the same text, whether or not it was a number for the float
        // reader.
        const std::int32_t i = StrToIntStrict(text);
        if (StrToIntStrict(std::to_string(i)) != i) return "integer changed";
    } catch (const EZolvarError& e) {
        if (auto m = CheckMessage(e); !m.empty()) return m;
    }
    return "";
}

std::string RecordReader(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Bytes(data, std::min(size, RecordReadLimit));
    TRecordDeal deal;
    try {
        deal = ParseRecord(text, "fuzz.sav");
    } catch (const EZolvarError& e) {
        if (auto m = CheckMessage(e); !m.empty()) return m;
        if (!std::string_view(e.what()).starts_with("Záznam hry 'fuzz.sav' není platný: ")) {
            return std::string("message does not name the file: ") + e.what();
        }
        return "";
    }
    // The hatter's range is tested first because the seat is then used as an index into Hands.
    if (deal.Hatter < 1 || deal.Hatter > 3 || deal.Hands[deal.Hatter].size() != 12) {
        return "no hatter with 12 cards";
    }
    std::array<int, CardCount + 1> seen{};
    for (int seat = 1; seat <= 3; ++seat) {
        const auto& hand = deal.Hands[static_cast<std::size_t>(seat)];
        if (seat != deal.Hatter && hand.size() != 10) return "a defender without 10 cards";
        for (const TCardNo card : hand) {
            // Must come before the count below, which uses the card as an index; entry 0 of seen
            // stays unused.
            if (card < 1 || card > CardCount) return "card out of range";
            ++seen[static_cast<std::size_t>(card)];
        }
    }
    // The hands hold 12 + 10 + 10 = 32 cards, so each card must be seen exactly once.
    if (std::count(seen.begin() + 1, seen.end(), 1) != CardCount) return "not 32 distinct cards";
    try {
        if (ParseRecord(RecordText(deal), "fuzz.sav").Hands != deal.Hands) return "deal changed";
    } catch (const EZolvarError& e) {
        return std::string("written record does not read: ") + e.what();
    }
    return "";
}

}  // namespace zolvar::fuzz
