#pragma once

#include <stdexcept>
#include <string>

namespace zolvar {

// The program's failures carry a message in the user's language (Czech);
// whoever catches one shows the text as it stands.
class EZolvarError : public std::runtime_error {
  public:
    explicit EZolvarError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zolvar
