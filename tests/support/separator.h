#pragma once

#include "settings/numbers.h"

namespace zolvar::test {

// The program's decimal separator for one test, put back afterwards.
class TSeparator {
  public:
    explicit TSeparator(char separator) : previous_(DecimalSeparator()) {
        SetDecimalSeparator(separator);
    }
    ~TSeparator() { SetDecimalSeparator(previous_); }
    TSeparator(const TSeparator&) = delete;
    TSeparator& operator=(const TSeparator&) = delete;

  private:
    char previous_;
};

}  // namespace zolvar::test
