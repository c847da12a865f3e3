#include "desktop/urlopener.h"

#include <QDesktopServices>
#include <QString>

#include "common/paths.h"

namespace zolvar {

TUrlOpener DesktopUrlOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

std::filesystem::path ManualFile() {
    return std::filesystem::absolute(DataFile("manual.html")).lexically_normal();
}

QUrl ManualUrl() {
    return QUrl::fromLocalFile(QString::fromStdString(ManualFile().string()));
}

}  // namespace zolvar
