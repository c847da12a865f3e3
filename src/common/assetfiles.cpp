/*
 * Builds the names of picture files by text alone, without looking at the disk.
 */
#include "common/assetfiles.h"

namespace zolvar {

std::string HiDpiFile(const std::string& name) {
    const std::string::size_type slash = name.find_last_of("/\\");
    const std::string::size_type start = slash == std::string::npos ? 0 : slash + 1;
    // The dot must lie past the start of the last path element: "a.b/one" becomes "a.b/one@2x".
    std::string::size_type dot = name.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot <= start) dot = name.size();
    return name.substr(0, dot) + "@" + std::to_string(HiDpiScale) + "x" + name.substr(dot);
}

std::string ThemeIconFile(int size) {
    const std::string side = std::to_string(size);
    return "icons/hicolor/" + side + "x" + side + "/apps/zolvar.png";
}

}  // namespace zolvar
