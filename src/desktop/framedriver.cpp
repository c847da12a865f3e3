#include "desktop/framedriver.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

#include "desktop/guard.h"

namespace zolvar {

namespace {

// Further behind than this (a modal window opened inside a frame, a busy
// step), the clock starts again instead of running the missed frames at once.
constexpr std::int64_t MaxLagMs = 100;

}  // namespace

TApplicationActivity::TApplicationActivity() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
        if (OnChange) OnChange();
    });
}

bool TApplicationActivity::IsActive() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

TFrameDriver::TFrameDriver(TDXMachine& machine, QWidget& table, TActivity& activity)
    : machine_(machine), table_(table), activity_(activity) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        Tick();
        if (!AtRest()) ScheduleNext();
    });
    activity_.OnChange = [this] { Update(); };
    machine_.OnChange = [this] { Update(); };
}

TFrameDriver::~TFrameDriver() {
    activity_.OnChange = nullptr;
    machine_.OnChange = nullptr;
}

bool TFrameDriver::AtRest() const {
    return !machine_.Animating() && machine_.LastFrame().Revision == machine_.Revision();
}

void TFrameDriver::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Update();
}

void TFrameDriver::Update() {
    if (!enabled_ || !activity_.IsActive()) {
        timer_.stop();
        return;
    }
    // Inside a tick the tick itself schedules the next when it ends.
    if (Running() || inTick_) return;
    clock_.start();
    frames_ = 0;
    ScheduleNext();
}

void TFrameDriver::ScheduleNext() {
    if (!enabled_ || !activity_.IsActive()) return;
    if (!clock_.isValid()) {
        clock_.start();
        frames_ = 0;
    }
    const std::int64_t due = (frames_ + 1) * 1000 / FramesPerSecond;
    std::int64_t wait = due - clock_.elapsed();
    if (wait < -MaxLagMs) {
        clock_.start();
        frames_ = 0;
        wait = 1000 / FramesPerSecond;
    }
    timer_.start(static_cast<int>(std::max<std::int64_t>(wait, 0)));
}

void TFrameDriver::Tick() {
    // A modal window opened inside a frame runs its own event loop; no frame
    // starts inside another.
    if (inTick_) return;
    inTick_ = true;
    ++frames_;
    Guarded(&table_, [this] { machine_.DoFrame(); });
    if (machine_.Active() && machine_.LastFrame().Changed) {
        ++repaints_;
        table_.update();
    }
    inTick_ = false;
}

}  // namespace zolvar
