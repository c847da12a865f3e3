/*
 * Translates between the announcement flags and a single mode code. Betl and Durch outrank the
 * other two flags when read.
 */
#include "cards/gamemode.h"

namespace zolvar {

TModeCode TGameMode::GetMode() const {
    if (Betl) return gmBetl;
    if (Durch) return gmDurch;
    // Seven adds 1 and Hundred adds 2 to gmGame, so both together give 1 + 1 + 2 = 4, gm107.
    return static_cast<TModeCode>(gmGame + (Seven ? 1 : 0) + (Hundred ? 2 : 0));
}

void TGameMode::SetMode(TModeCode code) {
    Seven = code == gm7 || code == gm107;
    Hundred = code == gm100 || code == gm107;
    Betl = code == gmBetl;
    Durch = code == gmDurch;
}

const char* TGameMode::ModeNameOf(TModeCode code) {
    switch (code) {
        case gmGame:
            return "gmGame";
        case gm7:
            return "gm7";
        case gm100:
            return "gm100";
        case gm107:
            return "gm107";
        case gmBetl:
            return "gmBetl";
        case gmDurch:
            return "gmDurch";
        default:
            return "";
    }
}

}  // namespace zolvar
