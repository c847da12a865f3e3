// Zolvar: the desktop program.

#include <QDateTime>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "desktop/aboutform.h"
#include "desktop/commandline.h"
#include "desktop/czechtexts.h"
#include "desktop/guard.h"
#include "desktop/mainform.h"
#include "desktop/stopsignals.h"
#include "desktop/systemparts.h"

namespace {

// For measuring the start: with ZOLVAR_FIRST_PAINT set, the moment the table is
// first painted goes to standard error in milliseconds since the epoch.
class TFirstPaintLog : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QStringLiteral("DXDraw")) {
            std::fprintf(stderr, "first paint %lld\n",
                         static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Answered without a display.
    if (zolvar::AsksForHelpOrVersion(argc, argv)) {
        const auto line = zolvar::ParseCommandLine({argv + 1, argv + argc});
        std::fputs(line.Text.c_str(), stdout);
        return 0;
    }
    zolvar::TGuardedApplication app(argc, argv);
    // Qt has taken its own options out of argv.
    const auto line = zolvar::ParseCommandLine({argv + 1, argv + argc});
    if (line.Action == zolvar::TCommandLine::Wrong) {
        std::fputs(line.Text.c_str(), stderr);
        return 2;
    }
    TFirstPaintLog firstPaint;
    if (std::getenv("ZOLVAR_FIRST_PAINT") != nullptr) app.installEventFilter(&firstPaint);
    QCoreApplication::setApplicationName(QStringLiteral("zolvar"));
    // Qt's own buttons and dialogs speak Czech like the rest; without the
    // translation the program's message boxes still do.
    zolvar::InstallQtCzech(app);
    // The installed desktop entry, named by the program's id, describes it.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOLVAR_APP_ID));
    zolvar::TDesktopParts parts = zolvar::SystemDesktopParts();
    QApplication::setWindowIcon(zolvar::ProgramIcon(parts.Paths));

    zolvar::TMainForm form(std::move(parts));
    // Logging out or Ctrl+C ends the program as "Konec" does, from the start on.
    bool stopped = false;
    zolvar::TStopSignals stopSignals([&form, &stopped](int) {
        stopped = true;
        form.CloseFromOutside();
    });
    if (const auto failure = form.Start()) {
        zolvar::ShowMessage(nullptr, QMessageBox::Critical, QStringLiteral("Upozornění"), *failure);
    }
    // Stopped while the start's message was shown: the window never opens.
    if (stopped) return 0;
    form.show();
    return app.exec();
}
