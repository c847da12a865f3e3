#pragma once

#include <cstdint>

namespace zolvar {

// Mode codes: how the announced game is exchanged outside TGameMode. The
// values are written to files and must not change.
enum TModeCode : std::int32_t {
    gmGame = 1,
    gm7 = 2,
    gm100 = 3,
    gm107 = 4,
    gmBetl = 5,
    gmDurch = 6,
};

// The announced game and the defenders' counter-announcements.
struct TGameMode {
    bool Pay = false;
    bool Seven = false;
    bool Hundred = false;
    bool Betl = false;
    bool Durch = false;
    bool SevenAgainst = false;
    bool HundredAgainst = false;
    std::int32_t SevenAgainstCompass = 0;

    void Clear() { *this = TGameMode{}; }
    TModeCode GetMode() const;
    // Sets Seven, Hundred, Betl and Durch to the code's flags; any code
    // outside 2..6 is a plain game. The other fields keep their values.
    void SetMode(TModeCode code);
    bool IsTrumpGame() const { return GetMode() <= gm107; }
    const char* ModeName() const { return ModeNameOf(GetMode()); }

    static const char* ModeNameOf(TModeCode code);
};

}  // namespace zolvar
