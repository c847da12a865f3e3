/*
 * Computes the bill of one hand. ComputeBill checks the declarer, then TBillMaker picks one of
 * three valuations: settled without play, trump game or bad game. These set the game and seven
 * values in price units, signed from the declarer's side; Money then turns them into amounts,
 * Lines into texts and Statistics into entries. The order is fixed, as each step reads what
 * earlier ones left in the result, and the sound needs HumanChange, which only Lines sets.
 */
#include "money/bill.h"

#include <cmath>

#include "cards/card.h"
#include "common/error.h"

namespace zolvar {

namespace {

// Card points of the whole pack, the last trick's ten included.
constexpr int PackPoints = 90;

// Serves one bill only: the values are scaled in place, so a second Make would scale them again.
// The input is held by reference and must outlive the maker.
class TBillMaker {
  public:
    // The defenders are derived in turn from the declarer, which works because the members are
    // declared in this order.
    explicit TBillMaker(const TBillInput& in)
        : in_(in),
          mode_(in.Mode),
          declarer_(in.Declarer),
          def1_(NextCompass(declarer_)),
          def2_(NextCompass(def1_)),
          trumpSeven_(MakeCard(in.Trump, rkSeven)) {}

    TBillResult Make() {
        if (in_.Skipped) {
            SkippedValues();
        } else if (mode_.IsTrumpGame()) {
            TrumpGameValues();
        } else {
            BadGameValues();
        }
        Money();
        Lines();
        Statistics();
        r_.Sound = in_.Skipped || r_.Total == 0 ? bsCoins : r_.HumanChange > 0 ? bsWin : bsLoss;
        return r_;
    }

  private:
    int Marr(int seat) const { return in_.Seats[seat].Marriages; }
    int Points(int seat) const { return in_.Tricks.CardPoints(seat); }

    // One doubling of the game for each full ten from the threshold on. The
    // points are a copy: the game line shows them as they were.
    void DoubleFrom(int points, int threshold) {
        // With a threshold of 110, 100 points leave the value alone, 110 double it once and 120
        // twice, to four times.
        for (; points >= threshold; points -= 10) r_.GameValue *= 2;
    }

    // Needs defTricks_ to be set. With 60 in marriages, the trump one included, and 20 points lost
    // to the defenders, 70 + 40 reaches the hundred and the result is 70 + 60 = 130. With 40 lost,
    // 50 + 40 = 90 falls short and stays 90, although all marriages together would make 110.
    int HundredPoints() const {
        const int p = PackPoints - defTricks_;
        int m = in_.Seats[declarer_].HasTrumpMarriage ? 40 : Marr(declarer_) > 0 ? 20 : 0;
        // Only one marriage helps to reach the hundred; beyond it all count.
        if (p + m >= 100) m = Marr(declarer_);
        return p + m;
    }

    // The same rule for both defenders together: one marriage from either hand may help to reach
    // the hundred, and only then do the marriages of both count. 60 points with a trump marriage
    // in one hand and a plain one in the other give 60 + 40 = 100, hence 120.
    int DefendersHundredPoints() const {
        const int p = defTricks_;
        int m = in_.Seats[def1_].HasTrumpMarriage || in_.Seats[def2_].HasTrumpMarriage ? 40
                : Marr(def1_) > 0 || Marr(def2_) > 0                                   ? 20
                                                                                       : 0;
        if (p + m >= 100) m = Marr(def1_) + Marr(def2_);
        return p + m;
    }

    // An unplayed last trick has no winner, so it is won by nobody.
    bool SevenWonBy(int seat) const {
        // When the declarer lays down, the tenth trick need not exist, so holding the trump seven
        // is enough for him.
        if (seat == declarer_ && in_.LaidDown && in_.DeclarerHoldsTrumpSeven) return true;
        const TTrick* last = in_.Tricks.Trick(TTricks::MaxTricks);
        return last->Winner == seat && last->CardOf(seat) == trumpSeven_;
    }

    bool SevenKilled(int seat) const {
        const TTrick* last = in_.Tricks.Trick(TTricks::MaxTricks);
        // Without a complete tenth trick there is no winner yet, and the test for another winner
        // would wrongly report the seven as killed.
        const bool tenPlayed = in_.Tricks.Count >= TTricks::MaxTricks && last->Count == SeatCount;
        return tenPlayed && last->CardOf(seat) == trumpSeven_ && last->Winner != seat;
    }

    // An unpaid game is worth +1 to the declarer and a paid one -2. In a seven the seven itself
    // counts as won, but a flek on the game loses the game part: with one flek that is -1, doubled
    // later in Money, beside the full price of the seven.
    void SkippedValues() {
        r_.Won = !mode_.Pay;
        r_.GameValue = mode_.Pay ? 2 : 1;
        if (mode_.GetMode() == gm7) {
            r_.SevenValue = in_.Prices.PriceOf7;
            r_.SevenWon = true;
            if (in_.Flek.GameFleks > 0) r_.Won = false;
        }
        if (!r_.Won) r_.GameValue = -r_.GameValue;
    }

    void TrumpGameValues() {
        const TBillPrices& price = in_.Prices;
        defTricks_ = Points(def1_) + Points(def2_);
        const int defMarr = Marr(def1_) + Marr(def2_);
        r_.GameValue = 1;
        if (!mode_.HundredAgainst) {
            // B first holds the defenders' trick points alone, because A is the rest of the pack's
            // 90; their marriages join afterwards. With 30 points for the defenders and a marriage
            // of 20 for the declarer, A is 90 - 30 + 20 = 80 against 30. An equal score is lost.
            r_.B = defTricks_;
            r_.A = PackPoints - r_.B + Marr(declarer_);
            r_.B += defMarr;
            r_.Won = r_.A > r_.B;
        } else {
            // Won here means that the defenders' hundred came off.
            r_.GameValue = -price.PriceOf100;
            r_.A = DefendersHundredPoints();
            r_.B = Points(declarer_) + Marr(declarer_);
            r_.Won = r_.A >= 100;
            // A hundred made grows with its own points from 110 on, a missed one with the
            // opponents' points from 40 on. If the defenders reach only 80 and the declarer has
            // 50, the price doubles at 50 and at 40, to four times.
            r_.Won ? DoubleFrom(r_.A, 110) : DoubleFrom(r_.B, 40);
        }
        if (mode_.Hundred) {
            r_.GameValue *= price.PriceOf100;
            r_.A = HundredPoints();
            r_.Won = r_.A >= 100;
            r_.Won ? DoubleFrom(r_.A, 110) : DoubleFrom(r_.B, 40);
        }
        // In a plain game a side that reaches 100 without announcing it doubles the value: 100
        // once, 110 twice.
        if (!mode_.Hundred && !mode_.HundredAgainst) {
            DoubleFrom(r_.A, 100);
            DoubleFrom(r_.B, 100);
        }
        // One flip serves both views: a lost game turns negative, while a failed hundred against,
        // negative until now, turns into the declarer's gain.
        if (!r_.Won) r_.GameValue = -r_.GameValue;

        if (mode_.Seven) {
            r_.SevenValue = price.PriceOf7;
            r_.SevenWon = SevenWonBy(declarer_);
            if (!r_.SevenWon) r_.SevenValue = -r_.SevenValue;
        }
        if (mode_.SevenAgainst) {
            // Starts negative because a seven against costs the declarer when it is won; a lost
            // one is flipped in his favour.
            r_.SevenValue = -price.PriceOf7;
            r_.SevenWon = SevenWonBy(mode_.SevenAgainstCompass);
            if (!r_.SevenWon) r_.SevenValue = -r_.SevenValue;
        }
        // Quiet sevens count only when neither side announced a seven.
        if (!mode_.Seven && !mode_.SevenAgainst) QuietSevens();
    }

    // Each later hit overrides the value of an earlier one.
    void QuietSevens() {
        const double quiet = in_.Prices.PriceOfQuiet7;
        if (SevenWonBy(def1_) || SevenWonBy(def2_)) {
            r_.QuietSevenAgainst = true;
            r_.SevenValue = -quiet;
        }
        if (SevenKilled(def1_) || SevenKilled(def2_)) {
            r_.KilledQuietSevenAgainst = true;
            r_.SevenValue = quiet;
        }
        if (SevenWonBy(declarer_)) {
            r_.QuietSeven = true;
            r_.SevenValue = quiet;
        }
        if (SevenKilled(declarer_)) {
            r_.KilledQuietSeven = true;
            r_.SevenValue = -quiet;
        }
    }

    // Being caught alone decides a betl or durch; card points, marriages and sevens play no part.
    void BadGameValues() {
        r_.GameValue = mode_.Betl ? in_.Prices.PriceOfBetl : in_.Prices.PriceOfDurch;
        if (in_.Caught) r_.GameValue = -r_.GameValue;
        r_.Won = !in_.Caught;
    }

    // Each flek doubles its own track only. With a basis of 1, a game value of 1 under two fleks
    // makes 4 and a lost seven priced 2 makes -2, so the total is 2, or 4 in red. The declarer
    // then gets 8 and each defender pays 4; the three changes always sum to zero.
    void Money() {
        r_.GameValue = r_.GameValue * in_.Prices.PriceBasis * std::ldexp(1.0, in_.Flek.GameFleks);
        r_.SevenValue =
            r_.SevenValue * in_.Prices.PriceBasis * std::ldexp(1.0, in_.Flek.SevenFleks);
        r_.Total = r_.GameValue + r_.SevenValue;
        // Game and seven together, never a betl or durch; shown only in the total.
        r_.Red = mode_.IsTrumpGame() && in_.Trump == 1;
        if (r_.Red) r_.Total *= 2;
        r_.Changes[declarer_] = 2 * r_.Total;
        r_.Changes[def1_] = -r_.Total;
        r_.Changes[def2_] = -r_.Total;
    }

    void Add(std::string text, std::optional<double> amount = std::nullopt) {
        r_.Lines.push_back({std::move(text), amount});
    }

    static std::string FlekSuffix(int fleks) {
        return fleks > 0 ? ", " + std::to_string(fleks) + "x flek" : "";
    }

    void GameLine() {
        std::string s;
        if (mode_.Hundred || mode_.HundredAgainst) {
            s = r_.Won ? "Vyhrané kilo" : "Prohrané kilo";
        } else if (mode_.IsTrumpGame()) {
            s = r_.Won ? "Vyhraná hra" : "Prohraná hra";
        } else if (mode_.Betl) {
            s = r_.Won ? "Vyhraný betl" : "Prohraný betl";
        } else {
            s = r_.Won ? "Vyhraný durch" : "Prohraný durch";
        }
        // In a hundred against, A is the defenders' score, so their points stand first.
        if (mode_.IsTrumpGame()) {
            s += " (" + std::to_string(r_.A) + ":" + std::to_string(r_.B) + ")";
        }
        s += FlekSuffix(in_.Flek.GameFleks) + ": ";
        // A hundred against is shown as its announcer sees it.
        Add(s, mode_.HundredAgainst ? -r_.GameValue : r_.GameValue);
    }

    void ItemLines() {
        // A skipped hand gets at most one line and no amount in it; modes other than the plain
        // game and the seven get none.
        if (in_.Skipped) {
            const int code = mode_.GetMode();
            if (code == gmGame) {
                Add(mode_.Pay ? "Nefleknutá (zaplacená) hra" : "Nefleknutá hra");
            } else if (code == gm7) {
                Add(in_.Flek.GameFleks == 1 ? "Hlášená sedma, 1x flek na hru" : "Nefleknutá sedma");
            }
            return;
        }
        GameLine();
        const std::string sevenFleks = FlekSuffix(in_.Flek.SevenFleks);
        if (mode_.Seven) {
            Add((r_.SevenWon ? "Vyhraná sedma" : "Prohraná sedma") + sevenFleks + ": ",
                r_.SevenValue);
        }
        // The sign is turned as in GameLine, to show the seven from its announcer's side.
        if (mode_.SevenAgainst) {
            Add((r_.SevenWon ? "Vyhraná sedma proti" : "Prohraná sedma proti") + sevenFleks + ": ",
                -r_.SevenValue);
        }
        if (r_.QuietSeven) Add("Tichá sedma: ", r_.SevenValue);
        if (r_.KilledQuietSeven) Add("Zabitá tichá sedma: ", r_.SevenValue);
        if (r_.QuietSevenAgainst) Add("Tichá sedma proti: ", r_.SevenValue);
        if (r_.KilledQuietSevenAgainst) Add("Zabitá tichá sedma proti: ", r_.SevenValue);
    }

    void Lines() {
        ItemLines();
        if (r_.Red) Add("Červené jsou dražší.");
        Add("-------------------------------------");
        // A total of zero returns before HumanChange is computed.
        if (r_.Total == 0) {
            Add("Je to zadarmo.");
            return;
        }
        // The declarer settles with both defenders, so a total of -3 costs the human 6 as declarer
        // and brings him 3 as defender.
        r_.HumanChange = declarer_ == HumanCompass ? 2 * r_.Total : -r_.Total;
        Add(r_.HumanChange >= 0 ? "Získal jsi " : "Přišel jsi o ", std::fabs(r_.HumanChange));
    }

    void Count(TStatsPart part, int seat, int kind, bool win, double amount) {
        r_.Stats.push_back({part, seat, kind, win, amount});
    }

    // A defender who gave the first flek on a track wins when the declarer
    // gains nothing.
    void Defence(int seat, int kind, int sign) {
        // A seat outside 1 to 3 gets no entry, and a bill of zero counts as a successful defence.
        if (seat >= 1 && seat <= SeatCount) Count(spDefence, seat, kind, sign <= 0, 1);
    }

    void Statistics() {
        const int sign = r_.Total > 0 ? 1 : r_.Total < 0 ? -1 : 0;
        const TGameFlek& flek = in_.Flek;
        int kind = mode_.GetMode();
        // The declarer's attack is not counted when the defenders announced a game of their own,
        // nor when the bill is zero.
        if (!mode_.HundredAgainst && !mode_.SevenAgainst && sign != 0) {
            Count(spAttack, declarer_, kind, sign > 0, 1);
        }
        if (flek.GameFleks > 0) Defence(flek.GameFlekFirst, kind, sign);
        // Whoever opened both tracks is counted once. If seat 2 gave the first flek on the game
        // and seat 3 on the seven, each gets an entry.
        if (flek.SevenFleks > 0 &&
            (flek.GameFleks == 0 || flek.GameFlekFirst != flek.SevenFlekFirst)) {
            Defence(flek.SevenFlekFirst, kind, sign);
        }

        // The entries above use the mode as it was played; the money is booked under the mode the
        // defenders announced, if they did. It is set before the return below, so a zero bill
        // carries it too.
        r_.ModeAfter = mode_;
        if (mode_.SevenAgainst && mode_.HundredAgainst) {
            r_.ModeAfter.SetMode(gm107);
        } else if (mode_.SevenAgainst) {
            r_.ModeAfter.SetMode(gm7);
        } else if (mode_.HundredAgainst) {
            r_.ModeAfter.SetMode(gm100);
        }
        kind = r_.ModeAfter.GetMode();
        if (sign == 0) return;
        // Amounts are stored without a sign, as the win flag tells their direction.
        const double declarerMoney = std::fabs(2 * r_.Total);
        const double defenderMoney = std::fabs(r_.Total);
        Count(spFinance, declarer_, kind, sign > 0, declarerMoney);
        Count(spFinance, def1_, kind, sign < 0, defenderMoney);
        Count(spFinance, def2_, kind, sign < 0, defenderMoney);
    }

    const TBillInput& in_;
    const TGameMode mode_;
    const int declarer_;
    const int def1_;
    const int def2_;
    const TCardNo trumpSeven_;
    int defTricks_ = 0;
    TBillResult r_;
};

}  // namespace

TBillPrices PricesOf(const TGameSetting& setting) {
    // The values are matched by position, so their order must follow the fields of TBillPrices.
    return {setting.PriceBasis,   setting.PriceOf100, setting.PriceOfBetl,
            setting.PriceOfDurch, setting.PriceOf7,   setting.PriceOfQuiet7};
}

std::string TBillLine::Shown(char separator) const {
    return Amount ? Text + FixedText(*Amount, 2, separator) : Text;
}

std::vector<std::string> TBillResult::Texts(char separator) const {
    std::vector<std::string> texts;
    texts.reserve(Lines.size());
    for (const TBillLine& line : Lines) texts.push_back(line.Shown(separator));
    return texts;
}

TBillResult ComputeBill(const TBillInput& in) {
    // Checked before the maker exists, because its constructor derives the defenders from this
    // seat and all three serve as indexes later.
    if (in.Declarer < 1 || in.Declarer > SeatCount) {
        throw EZolvarError("Účet nelze spočítat: hráč " + std::to_string(in.Declarer) +
                           " neexistuje.");
    }
    return TBillMaker(in).Make();
}

}  // namespace zolvar
