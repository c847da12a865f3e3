// Zolvar: the desktop program.

#include <QLocale>
#include <QMessageBox>

#include "desktop/guard.h"
#include "desktop/mainform.h"
#include "settings/numbers.h"

int main(int argc, char** argv) {
    zolvar::TGuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zolvar"));

    // Money is shown with the user's decimal separator.
    const QString point = QLocale::system().decimalPoint();
    if (!point.isEmpty()) zolvar::SetDecimalSeparator(point.front().toLatin1());

    zolvar::TMainForm form(zolvar::SystemDesktopParts());
    if (const auto failure = form.Start()) {
        QMessageBox::critical(nullptr, QStringLiteral("Upozornění"), *failure);
    }
    form.show();
    return app.exec();
}
