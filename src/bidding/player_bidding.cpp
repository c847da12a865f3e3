// The computer player's bidding: trump, game, bad game, and the answers to
// the suit question and the flek rounds. Each is a fixed sequence of hand
// estimates followed by the threshold tests of bidrules.

#include <algorithm>

#include "bidding/bidrules.h"
#include "bidding/player.h"

namespace zolvar {

namespace {

// Weights of the trump choice, by rank position.
constexpr std::array<int, RankCount + 1> RankWeights = {0, 4, 3, 3, 5, 3, 3, 4, 7};

// The estimates from which a game is announced.
constexpr int HundredFrom = 70;  // Pts100: a hundred, or "100 proti"
// Compared with >=, so 45 is already enough.
constexpr int SevenFrom = 45;    // Pts7: a seven
constexpr int DurchFrom = 80;    // EstDurch(2): a durch
constexpr int BetlFrom = 65;     // EstBetl(2): a betl

// Suit 0 stands for a game without trumps, as it does in the calls for betl and durch.
int TrumpSuitOf(TCardNo trumpCard) {
    return trumpCard != 0 ? CardSuit(trumpCard) : 0;
}

}  // namespace

// From the first seven cards only: the hatter has not seen the others yet.
TCardNo TPlayer::ChooseTrump() const {
    // Weight, marriage flag and lowest strength are kept per suit, indexed from 1.
    std::array<int, SuitCount + 1> w{};
    std::array<bool, SuitCount + 1> marriageSeen{};
    std::array<int, SuitCount + 1> low{};
    low.fill(10);
    for (int i = 1; i <= 7; ++i) {
        const TCardNo c = Hand.Get(i);
        if (c == 0) continue;
        const int s = CardSuit(c);
        const int rank = CardRank(c);
        w[s] += RankWeights[rank];
        // A single ober or king earns the 8 points as well, and the flag keeps the pair from
        // earning them twice.
        if ((rank == rkOber || rank == rkKing) && !marriageSeen[s]) {
            w[s] += 8;
            marriageSeen[s] = true;
        }
        low[s] = std::min(low[s], TrumpPower(rank));
    }
    int best = 0;
    for (int s = 1; s <= SuitCount; ++s) {
        // Strictly greater, so on equal weights the lower suit number stays; best remains 0 if no
        // card was found.
        if (w[s] > (best == 0 ? 0 : w[best])) best = s;
    }
    TCardNo choice = 0;
    // Within the best suit the weakest card is shown, so the stronger ones stay hidden.
    for (int i = 1; i <= 7 && best != 0; ++i) {
        const TCardNo c = Hand.Get(i);
        if (c != 0 && CardSuit(c) == best && TrumpPower(CardRank(c)) == low[best]) choice = c;
    }
    const int weakest = *std::min_element(w.begin() + 1, w.end());
    // No suit stands out: take one of the five cards not seen.
    if (best == 0 || w[best] - weakest < 14) choice = Hand.Get(10);
    return choice;
}

TTrumpSituation TPlayer::TrumpSituation() const {
    TTrumpSituation situation;
    situation.Hatter = Compass;
    for (int i = 1; i <= 7 && i <= Hand.Count; ++i) situation.Seen |= CardBit(Hand.Get(i));
    situation.Prices = Prices;
    return situation;
}

// Overwrites whatever CountMarriages left with the estimate's own view.
void TPlayer::TakeMarriages() {
    Marriages = Est->MarriagePoints();
    HasTrumpMarriage = Est->TrumpMarriage();
}

// The estimates are rerun just before each decision because the one that ran last leaves the talon
// that TalonChoice reads. Reordering them can pair a game with the talon of another.
TModeCode TPlayer::ChooseGame(const TGameMode& mode, TCardNo trumpCard, bool& pay) {
    pay = false;
    const TModeCode code = mode.GetMode();
    const int trump = TrumpSuitOf(trumpCard);
    SetupEst(code, trump);
    Est->EstDurch(2);
    Diagnosis = Est->DescribeDurch();
    Est->EstBetl(2);
    Diagnosis += Est->DescribeBetl();
    Est->EstGoodAttack(2);
    TakeMarriages();

    // Tested while the trump estimate is still the latest. Pts100 of 72 with Pts7 of 45 gives
    // gm107, with 44 only gm100.
    if (Est->Pts100 >= HundredFrom) return Est->Pts7 >= SevenFrom ? gm107 : gm100;
    if (Est->EstDurch(2) >= DurchFrom) return gmDurch;
    if (Est->EstBetl(2) >= BetlFrom) return gmBetl;
    if (PreferBetl(mode, trumpCard)) {
        // PreferBetl has left a trump estimate behind, so the betl is set up and estimated again
        // for its talon.
        SetupEst(code, trump);
        Est->EstBetl(2);
        return gmBetl;
    }
    Est->EstGoodAttack(2);
    TakeMarriages();
    Diagnosis += Est->DescribeGoodAttack();
    if (Est->Pts7 >= SevenFrom) return gm7;
    // Conceding is weighed for the plain game only; every other way out leaves pay false.
    pay = bidrules::Concede(TBidFacts::Of(*Est));
    return gmGame;
}

TStrongBid TPlayer::StandardBid(const TGameMode& mode, TCardNo trumpCard) {
    // Cleared first, since TalonChoice prefers a kept plan to the estimate and would return the
    // talon of an earlier bid.
    planned_ = {};
    TStrongBid bid;
    bid.Mode = ChooseGame(mode, trumpCard, bid.Pay);
    TGameMode chosen;
    chosen.SetMode(bid.Mode);
    bid.Talon = TalonChoice(chosen, trumpCard);
    return bid;
}

TBidSituation TPlayer::BidSituation(TCardNo trumpCard) const {
    TBidSituation situation;
    situation.Hatter = Compass;
    // The trump card is added in case it has been put aside from Hand; if it is still there, the
    // bit is simply set twice.
    situation.Hand = MaskOf(Hand) | CardBit(trumpCard);
    situation.TrumpCard = trumpCard;
    situation.Prices = Prices;
    return situation;
}

TFlekSituation TPlayer::FlekSituation(const TGameMode& mode, TCardNo trumpCard,
                                      const TGameFlek& flek, bool canFlekSeven, bool canFlekGame,
                                      int declarer, const std::vector<TFlekStep>& steps) const {
    TFlekSituation s;
    s.Seat = Compass;
    s.Memory = Memory;
    s.Mode = mode;
    s.TrumpCard = trumpCard;
    s.Declarer = declarer;
    s.Flek = flek;
    s.CanFlekGame = canFlekGame;
    s.CanFlekSeven = canFlekSeven;
    s.Steps = steps;
    s.Prices = Prices;
    return s;
}

TFlekBadSituation TPlayer::FlekBadSituation(const TGameMode& mode, const TGameFlek& flek,
                                            bool canFlek, int declarer, bool hattersOwn,
                                            const std::vector<TFlekBadStep>& steps) const {
    // Neither a trump card nor a seven track goes in here, so one flag says whether the seat may
    // double.
    TFlekBadSituation s;
    s.Seat = Compass;
    s.Memory = Memory;
    s.Mode = mode;
    s.Declarer = declarer;
    s.HattersOwn = hattersOwn;
    s.Flek = flek;
    s.CanFlek = canFlek;
    s.Steps = steps;
    s.Prices = Prices;
    return s;
}

// Leaves Est set up with the trump estimate, so a caller that wants the betl's results must
// estimate again.
bool TPlayer::PreferBetl(const TGameMode& mode, TCardNo trumpCard) {
    const int trump = TrumpSuitOf(trumpCard);
    SetupEst(mode.GetMode(), trump);
    Est->EstGoodAttack(2);
    return bidrules::PreferBetl(TBidFacts::Of(*Est), trump);
}

TModeCode TPlayer::ChooseBadGame(const TGameMode& mode) {
    const TModeCode code = mode.GetMode();
    SetupEst(code, 0);
    // Only a durch can follow a betl.
    if (!mode.IsTrumpGame()) {
        // The figure is not needed, as the game is already settled; the call is made for the talon
        // it leaves.
        Est->EstDurch(2);
        return gmDurch;
    }
    if (Est->EstDurch(2) >= DurchFrom) return gmDurch;
    // Betl is the fallback whatever its estimate says, and again the call supplies the talon.
    Est->EstBetl(2);
    return gmBetl;
}

// Leaves BetlStart for ChooseCard, so it has to run after the talon is laid and before the first
// lead.
void TPlayer::EstimateBetl() {
    SetupEst(gmBetl, 0);
    Est->EstBetl(0);
}

// True lets the trump game stand, false takes the talon. Both estimates run before the tests, so
// Diagnosis holds the two of them whatever the answer. The limits are strict: a durch of 70 still
// says true, 71 says false.
bool TPlayer::AnswerSuit() {
    SetupEst(gmGame, 0);
    const int durch = Est->EstDurch(1);
    Diagnosis = Est->DescribeDurch();
    const int betl = Est->EstBetl(1);
    Diagnosis += Est->DescribeBetl();
    if (durch > 70) return false;
    if (betl > 85) return false;
    return true;
}

// The order matters: Setup clears the results, FlekGame may fill them, and FlekSeven and the
// counter-announcements read what is there. Without a game estimate Pts100 is 0 and cannot reach
// the limit for a hundred.
TFlekAnswer TPlayer::AnswerFlek(const TGameMode& mode, TCardNo trumpCard, bool canFlekSeven,
                                bool canFlekGame, const TGameFlek& flek, int declarer) {
    TFlekAnswer answer;
    SetupEst(mode.GetMode(), TrumpSuitOf(trumpCard));
    TakeMarriages();
    answer.FlekGame = canFlekGame && FlekGame(mode, flek, declarer);
    // Reads what FlekGame's estimate left, or Setup's zeros when it was not
    // asked.
    answer.FlekSeven = canFlekSeven && FlekSeven(mode, flek, declarer);
    // Counter-announcements belong to round 1, and each needs its track free of an announcement by
    // either side.
    if (flek.Round == 1 && mode.IsTrumpGame()) {
        if (!mode.Hundred && !mode.HundredAgainst) {
            answer.HundredAgainst = Est->Pts100 >= HundredFrom;
        }
        if (!mode.Seven && !mode.SevenAgainst) answer.SevenAgainst = SevenAgainstOK(flek);
    }
    // On one track the counter-announcement takes the place of the flek. Left set, the flek would
    // make ApplyGoodAnswer name this seat as the first doubler of a count that is then zeroed.
    if (answer.HundredAgainst) answer.FlekGame = false;
    if (answer.SevenAgainst) answer.FlekSeven = false;
    return answer;
}

// Returns before any estimate once a counter-announcement stands, so the
// estimate's results stay those of the caller's Setup.
bool TPlayer::FlekGame(const TGameMode& mode, const TGameFlek& flek, int declarer) {
    if (mode.HundredAgainst || mode.SevenAgainst) return false;
    if (Compass == declarer) {
        Est->EstGoodAttack(0);
        // Uses the Marriages that AnswerFlek took from the estimate before calling.
        return bidrules::DeclarerFlekGame(TBidFacts::Of(*Est), mode, flek, Marriages);
    }
    Est->EstGoodDefence();
    return bidrules::DefenderFlekGame(TBidFacts::Of(*Est), mode, flek, Compass);
}

// Makes no estimate of its own, so AnswerFlek must ask about the game first.
bool TPlayer::FlekSeven(const TGameMode& mode, const TGameFlek& flek, int declarer) {
    if (mode.SevenAgainst || mode.HundredAgainst) return false;
    const TBidFacts facts = TBidFacts::Of(*Est);
    if (Compass == declarer) return bidrules::DeclarerFlekSeven(facts, flek);
    return bidrules::DefenderFlekSeven(facts, mode, flek, Compass);
}

bool TPlayer::SevenAgainstOK(const TGameFlek& flek) const {
    return bidrules::SevenAgainst(TBidFacts::Of(*Est), flek);
}

TFlekBadAnswer TPlayer::AnswerFlekBad(const TGameMode& mode, int declarer, bool canFlek,
                                      const TGameFlek& flek) {
    TFlekBadAnswer answer;
    const TModeCode code = mode.GetMode();
    SetupEst(code, 0);
    if (Compass == declarer) {
        // The declarer doubles only on a near certain hand: 90 for a betl, 100 for a durch.
        answer.Flek = code == gmBetl ? Est->EstBetl(0) >= 90 : Est->EstDurch(0) >= 100;
    } else if (code == gmBetl) {
        // A take-over is possible in round 1 only and ignores canFlek, since it is no doubling.
        // The second estimate runs only if the first stays at 90 or below.
        if (flek.Round == 1 && (Est->EstDurch(2) > 90 || Est->EstDurch(1) > 60)) {
            answer.TakeDurch = true;
            return answer;
        }
        if (flek.GameFleks == 0) {
            // The durch estimates above have used Est, so it is set up afresh for the betl.
            SetupEst(code, 0);
            Est->EstBetl(0);
            answer.Flek = bidrules::BetlFlek(TBidFacts::Of(*Est), TalonRankSum);
        }
    } else if (code == gmDurch) {
        // No durch estimate is run here; the rule judges by what Setup left.
        answer.Flek = bidrules::DurchFlek(TBidFacts::Of(*Est), flek);
    }
    answer.Flek = answer.Flek && canFlek;
    return answer;
}

}  // namespace zolvar
