// zolvar-frames: the main window with its table at a given size and one card
// flying to and fro across it for a while, then the card stopped and the table
// at rest for half as long; prints the frames painted per second and the
// process's CPU use of each. Reads the pictures beside the program and writes
// its settings into a folder of its own, never the player's.
//
//   zolvar-frames [WIDTHxHEIGHT of the table] [seconds]

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "common/paths.h"
#include "desktop/mainform.h"
#include "desktop/soundoutput.h"
#include "desktop/tablewidget.h"

namespace {

using namespace zolvar;

// Frames run whether or not the window has the focus.
class TAlwaysActive : public TActivity {
  public:
    bool IsActive() const override { return true; }
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A card crossing the table in a second and a half, back and forth.
void Fly(TDXMachine& machine, bool right) {
    constexpr int Steps = 90;
    machine.MoveCard(right ? 680 : 40, right ? 380 : 60, Steps, 1);
    machine.OnAnimationEnd = [right](TDXMachine& m) { Fly(m, !right); };
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int width = TableWidth;
    int height = TableHeight;
    double seconds = 10;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: zolvar-frames [WIDTHxHEIGHT] [seconds]\n", stderr);
        return 2;
    }
    if (argc > 2) seconds = std::stod(argv[2]);

    QTemporaryDir home;
    TDesktopParts parts;
    parts.Activity = std::make_unique<TAlwaysActive>();
    parts.Sound = std::make_unique<TQtSoundOutput>(false);
    parts.Paths = DecidePaths(ProcessPathInputs());
    parts.Paths.ConfigDir = home.path().toStdString();
    parts.Paths.WritableDir = home.path().toStdString();
    TMainForm form(std::move(parts));
    if (const auto failure = form.Start()) {
        std::fprintf(stderr, "%s\n", failure->toStdString().c_str());
        return 1;
    }
    form.resize(width, height + form.menuBar()->sizeHint().height());
    form.show();

    TDXMachine& machine = form.Table()->DXMachine;
    machine.PlaceCard(40, 60, 50, true, 1);
    Fly(machine, true);

    // Frames painted and CPU used over the given seconds, after one to settle.
    const auto measure = [&form](double span, const char* what, std::function<void()> then) {
        QTimer::singleShot(1000, [&form, span, what, then] {
            auto clock = std::make_shared<QElapsedTimer>();
            clock->start();
            const std::uint64_t paints = form.TableWidget()->Paints();
            const double cpu = CpuSeconds();
            QTimer::singleShot(
                static_cast<int>(span * 1000), [&form, what, then, clock, paints, cpu] {
                    const double elapsed = static_cast<double>(clock->elapsed()) / 1000;
                    const QSize table = form.TableWidget()->size();
                    std::printf(
                        "table %dx%d (scale %.3g), %s: %.1f frames/s, CPU %.1f %% of one core\n",
                        table.width(), table.height(), form.TableWidget()->View().Scale, what,
                        static_cast<double>(form.TableWidget()->Paints() - paints) / elapsed,
                        (CpuSeconds() - cpu) * 100 / elapsed);
                    std::fflush(stdout);
                    then();
                });
        });
    };
    measure(seconds, "a card moving", [&] {
        machine.OnAnimationEnd = nullptr;
        machine.StopMovements();
        measure(seconds / 2, "at rest", [&] {
            form.close();
            app.quit();
        });
    });
    return app.exec();
}
