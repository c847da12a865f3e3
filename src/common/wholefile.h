#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zolvar {

// Writes the whole content to a temporary file in the same folder and renames
// it over the target, so a crash or a full disk never leaves a truncated file:
// the old file stays until the new one is complete. An existing file keeps its
// permissions. Throws EZolvarError "Nelze zapsat soubor '%s'." on failure; the
// temporary file is then removed and the old file is untouched.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

// The file's bytes, at most maxBytes of them; nullopt when the file does not
// exist (a path running through a regular file counts as missing). Throws
// EZolvarError "Nelze načíst soubor '%s'." when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::size_t maxBytes = std::string::npos);

}  // namespace zolvar
