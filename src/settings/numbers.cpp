/*
 * Converts numbers to text and back with to_chars and from_chars, which use '.' whatever the
 * locale; the caller's separator is swapped in or out around them. Reading is strict: after the
 * outer blanks are removed, the whole rest must be a number, or an EZolvarError quotes the text.
 * Decimals first pass a grammar check of their own, because from_chars alone would accept "inf"
 * and "nan".
 */
#include "settings/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "common/error.h"
#include "common/textcode.h"

namespace zolvar {

namespace {

// The text as it may appear in a message: shortened and valid UTF-8.
std::string Shown(std::string_view text) {
    constexpr std::size_t shown = 40;
    // The cut counts bytes and may fall inside a UTF-8 sequence, so decoding comes after it.
    std::string result = DecodeText(text.substr(0, shown));
    if (text.size() > shown) result += "…";
    return result;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [sign] digits [separator digits] [e [sign] digits], at least one digit in the
// mantissa. Returns the text with '.' as the point, ready for from_chars.
std::optional<std::string> Normalised(std::string_view text, char separator) {
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A leading '+' is dropped because from_chars does not accept one; after the 'e' it does,
        // so there the sign is kept.
        if (text[i] == '-') out += '-';
        ++i;
    }
    int digits = 0;
    while (i < text.size() && IsDigit(text[i])) out += text[i++], ++digits;
    if (i < text.size() && text[i] == separator) {
        out += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) out += text[i++], ++digits;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, while "." and "-" do not.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) out += text[i++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    // Leftover text refuses the number, as with the second point in "1.000.5".
    if (i != text.size()) return std::nullopt;
    return out;
}

std::optional<double> ParseDecimal(std::string_view text, char separator) {
    const auto normal = Normalised(text, separator);
    if (!normal) return std::nullopt;
    double value = 0;
    const char* end = normal->data() + normal->size();
    const auto [rest, ec] = std::from_chars(normal->data(), end, value);
    // An exponent such as 1e999 passes the grammar but is out of range for a double, so it is
    // refused here.
    if (ec != std::errc() || rest != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string FloatToText(double value, char separator) {
    char buffer[64];
    // Fifteen digits hide the binary rounding: 0.1 + 0.2 comes out as 0.3.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string FixedText(double value, int decimals, char separator) {
    char buffer[400];  // the largest double has 309 digits before the point
    // With at most 20 decimals, the longest result is a sign, 309 digits, the point and 20 more,
    // 331 characters in all, which fits the buffer.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::fixed, std::clamp(decimals, 0, 20));
    std::string text(buffer, ec == std::errc() ? end : buffer);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

double StrToFloatTolerant(std::string_view text, char separator) {
    const std::string_view number = Trimmed(text);
    if (const auto value = ParseDecimal(number, separator)) return *value;

    // With separator ',' the text "1.5" fails at first, becomes "1,5" and reads as 1.5. "1.234,5"
    // becomes "1.234.5" and fails again, so a thousands separator is not mistaken for a point.
    std::string changed(number);
    if (changed.find(',') == std::string::npos) {
        std::replace(changed.begin(), changed.end(), '.', ',');
    } else {
        std::replace(changed.begin(), changed.end(), ',', '.');
    }
    if (const auto value = ParseDecimal(changed, separator)) return *value;
    throw EZolvarError("'" + Shown(text) + "' není platné desetinné číslo.");
}

std::int32_t StrToIntStrict(std::string_view text) {
    std::string_view number = Trimmed(text);
    // from_chars takes no '+', so it is removed, except before a '-': "+-5" must fail and not read
    // as -5.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = number.data() + number.size();
    const auto [rest, ec] = std::from_chars(number.data(), end, value);
    // Covers trailing text such as "12a" as well as values beyond int32 such as 2147483648.
    if (number.empty() || ec != std::errc() || rest != end) {
        throw EZolvarError("'" + Shown(text) + "' není platné celé číslo.");
    }
    return value;
}

// The result is a view into the caller's text and must not outlive it; a text of blanks gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace zolvar
