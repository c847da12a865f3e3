#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zolvar {

// zolvar-sim with its arguments (without the program's name): the hand log
// to out, or to the file of --out; the summary (hands, hands per second, the
// hands by their end) and every message to err. Returns the exit code: 0 when
// all hands were played, 2 for a bad argument, 1 when a hand or the output
// failed.
int SimMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zolvar
