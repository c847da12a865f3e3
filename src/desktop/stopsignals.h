#pragma once

#include <QObject>
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zolvar {

// SIGTERM and SIGINT (a desktop session logging out, Ctrl+C in a terminal)
// reach the Qt thread as a call of onSignal with the signal's number. The
// handler itself only writes that number into a socket pair, which is all a
// signal handler may safely do; a socket notifier reads it in the event loop.
// One at a time: made, it installs the handlers (unless the system has no
// socket pair to give); gone, it puts the previous ones back.
class TStopSignals : public QObject {
  public:
    explicit TStopSignals(std::function<void(int signal)> onSignal);
    ~TStopSignals() override;
    TStopSignals(const TStopSignals&) = delete;
    TStopSignals& operator=(const TStopSignals&) = delete;

  private:
    void Read();

    std::function<void(int)> onSignal_;
    int sockets_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction oldTerm_ {};
    struct sigaction oldInt_ {};
};

}  // namespace zolvar
