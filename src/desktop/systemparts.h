#pragma once

#include "desktop/mainform.h"

namespace zolvar {

// The parts of the program's own window: the application's activity and Qt
// Multimedia's sound, with the device check; the game controller; the paths
// of this process and the separator of the user's language.
TDesktopParts SystemDesktopParts();

}  // namespace zolvar
