/*
 * Runs one piece of work at a time on its own thread and posts the card back as a queued call to
 * the receiver's thread. Start first cancels the work before it, and a ticket number tells a
 * current card from a stale one.
 */
#include "desktop/decisionthread.h"

#include <QMetaObject>

#include "desktop/guard.h"

namespace zolvar {

void TThreadDecisionRunner::Start(std::function<TCardNo(const std::atomic<bool>& stop)> work,
                                  std::function<void(TCardNo)> done) {
    Cancel();
    // Reset only after Cancel has joined the old thread, or the old work could miss its stop.
    stop_ = false;
    const int ticket = ++ticket_;
    thread_ = std::thread([this, work = std::move(work), done = std::move(done), ticket] {
        TCardNo card = 0;
        try {
            card = work(stop_);
        } catch (...) {
            card = 0;
        }
        QMetaObject::invokeMethod(
            &receiver_,
            [this, done, card, ticket] {
                // Cancelled, or a newer work started: this card is nobody's.
                if (ticket != ticket_) return;
                // Joined before done runs, so that done may call Start again without waiting for
                // this thread.
                if (thread_.joinable()) thread_.join();
                Guarded(window_, [&] { done(card); });
            },
            Qt::QueuedConnection);
    });
}

void TThreadDecisionRunner::Cancel() {
    // Makes a card already queued by finished work stale; joining the thread would not withdraw
    // it.
    ++ticket_;
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
}

}  // namespace zolvar
