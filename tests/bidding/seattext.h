#pragma once

// A seat built from card texts, and an estimate whose results a test can set:
// it runs the real estimate (so the suit views and the talon are the hand's)
// and then puts the chosen results in place of the computed ones.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bidding/player.h"
#include "support/cardtext.h"
#include "support/testrandom.h"

namespace zolvar::test {

class TScriptedEst : public TEst {
  public:
    struct TGood {
        std::optional<int> GoodResult, Pts100, Pts7;
    };
    std::optional<int> Betl[3];  // by n
    std::optional<int> Durch[3];
    TGood Attack[3];
    TGood Defence;
    // The estimates run, in order: "B2" = EstBetl(2), "D1", "A0" =
    // EstGoodAttack(0), "G" = EstGoodDefence.
    std::vector<std::string> Calls;

    int EstBetl(int n) override {
        TEst::EstBetl(n);
        Calls.push_back("B" + std::to_string(n));
        if (Betl[n]) BetlResult = *Betl[n];
        return BetlResult;
    }
    int EstDurch(int n) override {
        TEst::EstDurch(n);
        Calls.push_back("D" + std::to_string(n));
        if (Durch[n]) DurchResult = *Durch[n];
        return DurchResult;
    }
    void EstGoodAttack(int n) override {
        TEst::EstGoodAttack(n);
        Calls.push_back("A" + std::to_string(n));
        Apply(Attack[n]);
    }
    void EstGoodDefence() override {
        TEst::EstGoodDefence();
        Calls.push_back("G");
        Apply(Defence);
    }

    std::string CallText() const {
        std::string text;
        for (const std::string& c : Calls) text += (text.empty() ? "" : " ") + c;
        return text;
    }

  private:
    void Apply(const TGood& g) {
        if (g.GoodResult) GoodResult = *g.GoodResult;
        if (g.Pts100) Pts100 = *g.Pts100;
        if (g.Pts7) Pts7 = *g.Pts7;
    }
};

// A seat with a scripted estimate; Script() reaches it.
struct TScriptedSeat {
    explicit TScriptedSeat(int compass) {
        auto est = std::make_unique<TScriptedEst>();
        script = est.get();
        seat = std::make_unique<TPlayer>(compass, test::Random(), std::move(est));
    }
    TPlayer& Seat() { return *seat; }
    TScriptedEst& Script() { return *script; }

    std::unique_ptr<TPlayer> seat;
    TScriptedEst* script;
};

// Deals the cards to the seat in the order written; the gone cards were
// played by the next seat.
inline void Deal(TPlayer& seat, const std::string& held, const std::string& gone = "") {
    for (TCardNo c : Cards(held)) seat.ReceiveCard(c);
    for (TCardNo c : Cards(gone)) seat.Remember(c, NextCompass(seat.Compass), stInTrick);
}

}  // namespace zolvar::test
