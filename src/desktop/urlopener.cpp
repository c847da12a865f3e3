/*
 * Opens URLs through the desktop's services and gives the manual's place as a path and as a file
 * URL.
 */
#include "desktop/urlopener.h"

#include <QDesktopServices>
#include <QString>

#include "common/paths.h"

namespace zolvar {

TUrlOpener DesktopUrlOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

std::filesystem::path ManualFile(const TProgramPaths& paths) {
    // Absolute, so that the URL does not depend on a working directory.
    return std::filesystem::absolute(DataFile(paths, "manual.html")).lexically_normal();
}

QUrl ManualUrl(const TProgramPaths& paths) {
    return QUrl::fromLocalFile(QString::fromStdString(ManualFile(paths).string()));
}

}  // namespace zolvar
