#pragma once

#include <string>
#include <string_view>

namespace zolvar {

// Files are written in UTF-8. Older Czech installations wrote Windows-1250, so
// a text that is not valid UTF-8 is taken as Windows-1250 and converted.

bool IsValidUtf8(std::string_view bytes);

// Every byte to its character; the five bytes that Windows-1250 leaves unused
// map to the control characters of the same number, so nothing is dropped.
std::string Cp1250ToUtf8(std::string_view bytes);

// Valid UTF-8 passes unchanged (less a leading byte-order mark); anything else
// is read as Windows-1250. The result is always valid UTF-8.
std::string DecodeText(std::string_view bytes);

}  // namespace zolvar
