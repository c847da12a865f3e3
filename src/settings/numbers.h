#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zolvar {

// Number texts of the settings and statistics files, the money log and the
// settings dialog. They never follow the process-wide C or C++ locale: the
// decimal separator is passed in; a game keeps the user's one in its context.

// The decimal separator a game uses: ',' stays, anything else is '.'.
constexpr char ProgramSeparator(char separator) {
    return separator == ',' ? ',' : '.';
}

// The shortest general form with up to 15 significant digits: 0.1 as "0.1" (or
// "0,1"), one thousand as "1000", very large or small values with an exponent.
std::string FloatToText(double value, char separator);

// Fixed form with the given number of decimals, like "%.2f".
std::string FixedText(double value, int decimals, char separator);

// Reads a decimal number written with the given separator; failing that, with
// the other one: when the text holds no ',' every '.' becomes ',', else every
// ',' becomes '.', and the changed text is read again. Blanks around the
// number are ignored; thousands separators, "inf", "nan" and values beyond the
// range of a double are not numbers.
// Throws EZolvarError "'%s' není platné desetinné číslo." when both fail.
double StrToFloatTolerant(std::string_view text, char separator);

// A decimal int32, blanks around it ignored. Throws EZolvarError
// "'%s' není platné celé číslo." otherwise.
std::int32_t StrToIntStrict(std::string_view text);

// The text without the blanks (spaces and tabs) at either end.
std::string_view Trimmed(std::string_view text);

}  // namespace zolvar
