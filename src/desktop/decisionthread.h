#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "game/gameio.h"

class QWidget;

namespace zolvar {

// Runs a computer player's long card choice on a thread of its own and hands
// the card back on the window's thread, so that the table keeps its frames.
class TThreadDecisionRunner : public TDecisionRunner {
  public:
    // window: where an error of the handed-back card is shown.
    explicit TThreadDecisionRunner(QWidget* window) : window_(window) {}
    ~TThreadDecisionRunner() override { Cancel(); }
    TThreadDecisionRunner(const TThreadDecisionRunner&) = delete;
    TThreadDecisionRunner& operator=(const TThreadDecisionRunner&) = delete;

    // A work that throws gives card 0.
    void Start(std::function<TCardNo(const std::atomic<bool>& stop)> work,
               std::function<void(TCardNo)> done) override;
    void Cancel() override;
    bool Running() const { return thread_.joinable(); }

  private:
    QWidget* window_;
    // Lives on the window's thread: a card handed back after the runner is
    // gone goes nowhere.
    QObject receiver_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    int ticket_ = 0;  // of the work running; read and written on the window's thread
};

}  // namespace zolvar
