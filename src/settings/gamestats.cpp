#include "settings/gamestats.h"

namespace zolvar {

TGameStats GameStats{};

}  // namespace zolvar
