#pragma once

#include <QUrl>
#include <filesystem>
#include <functional>

#include "common/paths.h"

namespace zolvar {

// Hands a file or an address to the desktop's default program; false when
// that program could not be started. Tests put a recorder in its place.
using TUrlOpener = std::function<bool(const QUrl&)>;

// QDesktopServices::openUrl.
TUrlOpener DesktopUrlOpener();

// The manual in the program's data folder, with its full path.
std::filesystem::path ManualFile(const TProgramPaths& paths);
QUrl ManualUrl(const TProgramPaths& paths);

}  // namespace zolvar
