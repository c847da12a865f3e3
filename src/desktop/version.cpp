/*
 * Supplies the build's version numbers and the caption made from them.
 */
#include "desktop/version.h"

namespace zolvar {

TVersionInfo ProgramVersion() {
    return {ZOLVAR_VERSION_MAJOR, ZOLVAR_VERSION_MINOR, ZOLVAR_VERSION_BUILD};
}

// 2, 1 and build 7 give "Zolvar 2.1".
std::string VersionCaption(const TVersionInfo& version) {
    return "Zolvar " + std::to_string(version.Major) + "." + std::to_string(version.Minor);
}

}  // namespace zolvar
