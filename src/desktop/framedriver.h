#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "table/dxmachine.h"

class QWidget;

namespace zolvar {

// Whether the program is the active application; frames run only then.
class TActivity {
  public:
    virtual ~TActivity() = default;
    virtual bool IsActive() const = 0;
    // Called whenever IsActive may have changed.
    std::function<void()> OnChange;
};

// The real one: Qt's application state.
class TApplicationActivity : public QObject, public TActivity {
    Q_OBJECT

  public:
    TApplicationActivity();
    bool IsActive() const override;
};

// The frame timer: 60 frames a second, each one DoFrame of the machine and a
// repaint of the table when the frame changed. Movements are counted in
// frames, so the pace is kept steady on the clock rather than following the
// display. It runs only while enabled (the pictures are loaded) and the
// program is the active application, and it rests while the table stands
// still: after a frame that shows the machine as it is with no card moving,
// until the machine changes again.
class TFrameDriver : public QObject {
    Q_OBJECT

  public:
    static constexpr int FramesPerSecond = 60;

    // The table is repainted after a changed frame; errors of a frame's
    // handlers are shown over it.
    TFrameDriver(TDXMachine& machine, QWidget& table, TActivity& activity);
    ~TFrameDriver() override;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // The timer is running.
    bool Running() const { return timer_.isActive(); }
    // Nothing moves and the last frame shows the machine as it is.
    bool AtRest() const;

    // One frame (the timer's tick; tests call it directly).
    void Tick();
    // Repaints asked for so far.
    std::uint64_t Repaints() const { return repaints_; }

  private:
    void Update();
    void ScheduleNext();

    TDXMachine& machine_;
    QWidget& table_;
    TActivity& activity_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::int64_t frames_ = 0;  // since the clock started
    bool enabled_ = false;
    bool inTick_ = false;
    std::uint64_t repaints_ = 0;
};

}  // namespace zolvar
