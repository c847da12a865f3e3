/*
 * Gathers the real system's parts for the desktop window into one TDesktopParts.
 */
#include "desktop/systemparts.h"

#include <QLocale>
#include <memory>

#include "common/paths.h"
#include "desktop/desktopgame.h"
#include "desktop/framedriver.h"
#include "desktop/soundoutput.h"
#include "desktop/urlopener.h"

namespace zolvar {

TDesktopParts SystemDesktopParts() {
    TDesktopParts parts;
    parts.Activity = std::make_unique<TApplicationActivity>();
    // Asked first, because the sound output made next takes the answer.
    parts.SoundDevice = TQtSoundOutput::AudioDeviceAvailable();
    parts.Sound = std::make_unique<TQtSoundOutput>(parts.SoundDevice);
    parts.MakeGame = MakeDesktopGame;
    parts.OpenUrl = DesktopUrlOpener();
    parts.Paths = DecidePaths(ProcessPathInputs());
    // Money is shown with the user's decimal separator.
    const QString point = QLocale::system().decimalPoint();
    // Separator holds one character: a longer one is cut to its first, and an empty one leaves the
    // default in place.
    if (!point.isEmpty()) parts.Separator = point.front().toLatin1();
    return parts;
}

}  // namespace zolvar
