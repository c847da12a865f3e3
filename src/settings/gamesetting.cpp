/*
 * Derives usable values from the settings and leaves its arguments unchanged.
 */
#include "settings/gamesetting.h"

#include <algorithm>

#include "common/paths.h"

namespace zolvar {

TPlayerLevel EffectiveLevel(const TGameSetting& setting) {
    // Only plStrong passes through, so a stored plRandom also plays as standard.
    return setting.Level == plStrong ? plStrong : plStandard;
}

int EffectivePack(const TGameAppearance& appearance) {
    return appearance.Pack == 2 ? 2 : 1;
}

const char* EffectivePackFile(const TGameAppearance& appearance) {
    // EffectivePack yields 1 or 2, which keeps the index inside PackFiles and off its empty slot
    // 0.
    return PackFiles[static_cast<std::size_t>(EffectivePack(appearance))];
}

TGameDelays EffectiveDelays(const TGameDelays& delays) {
    TGameDelays d = delays;
    // The pointers refer to the copy, so clamping leaves the caller's record alone.
    for (std::int32_t* pause : {&d.Trump, &d.Talon, &d.Bubble, &d.LastBubble, &d.Card, &d.Trick}) {
        *pause = std::max(*pause, 0);
    }
    return d;
}

std::filesystem::path PatternFile(const TProgramPaths& paths, const TGameAppearance& appearance) {
    return DataFile(paths, appearance.Pattern);
}

}  // namespace zolvar
