/*
 * Turns the result of a hand into a signed whole number, seen from the declarer's side. The
 * TScorer constructor works out the outcomes beforehand: the game by the defenders' tens, the
 * seven by how it ended, or a single amount for betl and durch. FinalValue then reads a finished
 * hand's tricks and looks those numbers up, and Money applies the price unit.
 */
#include "solver/scorer.h"

#include "cards/card.h"

namespace zolvar {

namespace {

// Eight tens and aces at 10 each, and 10 for the last trick.
constexpr int PackPoints = 90;

// One doubling for each full ten from the threshold on.
int Doubled(int value, int points, int threshold) {
    // Reaching the threshold already doubles: 130 points from 110 on count at 130, 120 and 110, so
    // the value grows eightfold, while 100 points leave it alone.
    for (; points >= threshold; points -= 10) value *= 2;
    return value;
}

// The game units before the fleks when the defenders took defPoints.
int GameUnits(const TSolverGame& g, int defPoints, int talonPoints) {
    const TGameMode& mode = g.Mode;
    const int declarer = g.Declarer;
    const int def1 = NextCompass(declarer);
    const int def2 = NextCompass(def1);
    const int marr = g.Seats[declarer].Marriages;
    const int defMarr = g.Seats[def1].Marriages + g.Seats[def2].Marriages;
    const int trickPoints = PackPoints - talonPoints - defPoints;  // the declarer's
    int value = 1;
    int a = 0;
    int b = 0;
    bool won = false;
    if (!mode.HundredAgainst) {
        a = PackPoints - defPoints + marr;
        b = defPoints + defMarr;
        won = a > b;
    } else {
        // Won means here that the defenders' hundred came off.
        value = -g.Prices.PriceOf100;
        const bool trumpMarriage = g.Seats[def1].HasTrumpMarriage || g.Seats[def2].HasTrumpMarriage;
        int m = trumpMarriage ? 40 : defMarr > 0 ? 20 : 0;
        // One marriage must be enough to reach the hundred. With 60 points, a trump marriage and
        // another of 20, 60 + 40 makes 100, so both count and a is 120; with 50 points a stays at
        // 90 and the hundred is lost.
        if (defPoints + m >= 100) m = defMarr;
        a = defPoints + m;
        b = trickPoints + marr;
        won = a >= 100;
        // The value is negative up to here, so a hundred that came off costs the declarer, and the
        // return turns the sign when it failed. A failed one grows with the declarer's own points:
        // 60 doubles at 60, 50 and 40.
        value = won ? Doubled(value, a, 110) : Doubled(value, b, 40);
    }
    if (mode.Hundred) {
        value *= g.Prices.PriceOf100;
        int m = g.Seats[declarer].HasTrumpMarriage ? 40 : marr > 0 ? 20 : 0;
        // Only one marriage helps to reach the hundred; beyond it all count.
        if (PackPoints - defPoints + m >= 100) m = marr;
        a = PackPoints - defPoints + m;
        won = a >= 100;
        value = won ? Doubled(value, a, 110) : Doubled(value, b, 40);
    }
    if (!mode.Hundred && !mode.HundredAgainst) {
        // Here all marriages count: 90 points and a marriage of 40 make 130, which doubles four
        // times.
        value = Doubled(value, a, 100);
        value = Doubled(value, b, 100);
    }
    return won ? value : -value;
}

// The seven's units before the fleks; later rules override earlier ones as
// on the bill.
int SevenUnits(const TSolverGame& g, int seat, bool won) {
    const TGameMode& mode = g.Mode;
    const int declarer = g.Declarer;
    const int price = g.Prices.PriceOf7;
    const bool laid = seat != 0;
    int value = 0;
    if (mode.Seven) value = laid && won && seat == declarer ? price : -price;
    if (mode.SevenAgainst) {
        value = laid && won && seat == mode.SevenAgainstCompass ? -price : price;
    }
    if (mode.Seven || mode.SevenAgainst || !laid) return value;
    const int quiet = g.Prices.PriceOfQuiet7;
    // A quiet seven won by a defender counts against the declarer, so the signs are reversed.
    if (seat != declarer) return won ? -quiet : quiet;
    return won ? quiet : -quiet;
}

}  // namespace

TScorer::TScorer(const TSolverGame& game, int talonPoints)
    : trumpGame_(game.Mode.IsTrumpGame()), declarer_(game.Declarer) {
    const double flekless = game.Prices.PriceBasis;
    if (!trumpGame_) {
        bad_ = (game.Mode.Betl ? game.Prices.PriceOfBetl : game.Prices.PriceOfDurch) *
               (1 << game.GameFleks);
        unit_ = flekless;
        return;
    }
    trumpSeven_ = MakeCard(game.Trump, rkSeven);
    for (int d = 0; d <= 9; ++d)
        game_[d] = GameUnits(game, 10 * d, talonPoints) * (1 << game.GameFleks);
    seven_[SevenNotLast] = SevenUnits(game, 0, false) * (1 << game.SevenFleks);
    // With SevenNotLast at 0, the codes 1 to 6 fill the rest of seven_: seat 1 has 1 and 2, seat 3
    // has 5 and 6.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        for (bool won : {false, true}) {
            seven_[SevenEndOf(seat, won)] = SevenUnits(game, seat, won) * (1 << game.SevenFleks);
        }
    }
    // Red trumps double game and seven together.
    unit_ = game.Trump == 1 ? 2 * flekless : flekless;
}

int TScorer::FinalValue(const TTricks& tricks, bool caught) const {
    if (!trumpGame_) return BadValue(caught);
    int sevenEnd = SevenNotLast;
    if (const TTrick* last = tricks.Trick(TTricks::MaxTricks)) {
        for (int k = 1; k <= last->Count; ++k) {
            const TTrickEntry& e = last->Entries[k];
            // A trump seven played to an earlier trick is not found here, and sevenEnd stays
            // SevenNotLast.
            if (e.Card == trumpSeven_) sevenEnd = SevenEndOf(e.Compass, last->Winner == e.Compass);
        }
    }
    const int def1 = NextCompass(declarer_);
    return Value(tricks.CardPoints(def1) + tricks.CardPoints(NextCompass(def1)), sevenEnd);
}

}  // namespace zolvar
