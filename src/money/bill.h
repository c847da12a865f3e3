#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/trick.h"
#include "settings/gamesetting.h"
#include "settings/numbers.h"
#include "settings/statsfile.h"

namespace zolvar {

// The bill of a finished hand: who won what, priced with the price list. The
// declarer always plays against both defenders, so every amount is settled as
// the declarer receiving it from each defender (or paying it to each).
// ComputeBill only computes; ApplyBill (money/billapply.h) moves the money.

// The price list: units of each kind of game, and the money of one unit.
struct TBillPrices {
    double PriceBasis = 0.1;
    std::int32_t PriceOf100 = 4;
    std::int32_t PriceOfBetl = 5;
    std::int32_t PriceOfDurch = 10;
    std::int32_t PriceOf7 = 2;
    std::int32_t PriceOfQuiet7 = 1;
};

TBillPrices PricesOf(const TGameSetting& setting);

// What the bill reads of a seat.
struct TBillSeat {
    std::int32_t Marriages = 0;  // 20 a marriage, 40 the trump marriage
    bool HasTrumpMarriage = false;
};

struct TBillInput {
    TGameMode Mode;
    int Trump = 0;     // suit 1..4 of the trump card; 1 "Červená" doubles the bill
    int Declarer = 0;  // 1..3
    TGameFlek Flek;
    TTricks Tricks;
    std::array<TBillSeat, 4> Seats{};  // by Compass, slot 0 unused
    // Read only when the declarer laid his cards down: he still holds the seven
    // of trumps, which then counts as taking the last trick.
    bool DeclarerHoldsTrumpSeven = false;
    // How the hand ended; all false after ten tricks.
    bool Caught = false;    // a betl declarer took a trick, a durch declarer lost one
    bool Skipped = false;   // settled without play
    bool LaidDown = false;  // the declarer laid his cards down
    TBillPrices Prices;
};

// One line of the bill: a text, and an amount printed after it with two
// decimals when there is one.
struct TBillLine {
    std::string Text;
    std::optional<double> Amount;

    std::string Shown(char separator) const;
    bool operator==(const TBillLine&) const = default;
};

// The sound the bill plays, as the sound player's category numbers.
enum TBillSound : int {
    bsCoins = 3,  // "mince": settled without play, or nothing changes hands
    bsLoss = 4,   // "prohra": the human loses
    bsWin = 6,    // "vyhra": the human wins
};

// A statistics entry the bill adds to: one game won or lost (Attack, Defence),
// or money won or lost (Finance).
struct TStatsChange {
    TStatsPart Part = spAttack;
    int Seat = 0;
    int Kind = 0;  // mode code 1..6
    bool Win = false;
    double Amount = 0;  // 1 for a game, else the money (not negative)

    bool operator==(const TStatsChange&) const = default;
};

struct TBillResult {
    // Units times PriceBasis and the fleks, before the red doubling.
    double GameValue = 0;
    double SevenValue = 0;
    double Total = 0;  // the declarer receives it from each defender
    double HumanChange = 0;
    bool Won = false;  // with "100 proti": the defenders' hundred came off
    bool SevenWon = false;
    int A = 0;  // the points shown on the game line, before any doubling
    int B = 0;
    bool QuietSeven = false;
    bool KilledQuietSeven = false;
    bool QuietSevenAgainst = false;
    bool KilledQuietSevenAgainst = false;
    bool Red = false;

    std::vector<TBillLine> Lines;
    std::array<double, 4> Changes{};  // by Compass: 2 x Total, or -Total
    TBillSound Sound = bsCoins;
    std::vector<TStatsChange> Stats;  // in the order they are made
    // The hand's mode after the bill, as the money statistics see it: a
    // counter-announcement turns it into the game it stands for.
    TGameMode ModeAfter;

    std::vector<std::string> Texts(char separator) const;
};

// Throws EZolvarError for a declarer outside 1..3.
TBillResult ComputeBill(const TBillInput& in);

}  // namespace zolvar
