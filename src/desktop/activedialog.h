#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

namespace zolvar {

// `ActiveDialog`: the modal window that is open, by number, so that
// re-activating the main window gives that window the focus back.
enum TDialogNumber : int {
    adNone = 0,
    adAbout = 1,
    adBill = 2,
    adStats = 3,
    adSettings = 4,
    adSuit = 5,
    adGood = 6,
    adBad = 7,
    adFlek = 8,
    adFlekBad = 9,
};

class TActiveDialog {
  public:
    int Current() const { return current_; }

    void Register(int number, QWidget* window);
    QWidget* Window(int number) const;

    // Names the window while it is shown; back to 0 afterwards.
    class TScope {
      public:
        TScope(TActiveDialog& owner, int number) : owner_(owner) { owner_.current_ = number; }
        ~TScope() { owner_.current_ = adNone; }
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

      private:
        TActiveDialog& owner_;
    };

    // The window named is raised and given the focus; false when none is open.
    bool Refocus() const;

  private:
    static constexpr std::size_t Slots = 10;

    int current_ = adNone;
    std::array<QPointer<QWidget>, Slots> windows_{};
};

}  // namespace zolvar
