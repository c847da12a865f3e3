#include "desktop/stopsignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>

namespace zolvar {

namespace {

// The handler's only way to the instance: a signal handler gets no argument.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void WriteSignal(int signal) {
    const int saved = errno;
    const int fd = writeEnd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // A full socket already holds a signal to act on: nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

void Install(int signal, struct sigaction& old) {
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &old);
}

}  // namespace

TStopSignals::TStopSignals(std::function<void(int signal)> onSignal)
    : onSignal_(std::move(onSignal)) {
    // Without the sockets the signals keep their default: they end the
    // program at once, as they would in any program.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
        sockets_[0] = sockets_[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Read(); });
    writeEnd.store(sockets_[0]);
    Install(SIGTERM, oldTerm_);
    Install(SIGINT, oldInt_);
}

TStopSignals::~TStopSignals() {
    if (sockets_[0] < 0) return;
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
    writeEnd.store(-1);
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void TStopSignals::Read() {
    unsigned char received[16];
    ssize_t count;
    while ((count = ::read(sockets_[1], received, sizeof received)) > 0) {
        for (ssize_t i = 0; i < count; ++i) onSignal_(received[i]);
    }
}

}  // namespace zolvar
