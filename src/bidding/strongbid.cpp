/*
 * Chooses the hatter's bid by trying candidates on sampled deals and comparing the money. Choose
 * draws the deals, asks the defenders once per deal whether they take the talon, collects trump
 * games and solved bad-game talons, and plays every candidate on every deal with its own set of
 * seats. The results are summed from the hatter's side, and the standard bid wins ties. The seats
 * are scratch state that each simulated game fills again, so the methods here depend on being
 * called in order.
 */
#include "bidding/strongbid.h"

#include <bit>
#include <random>

#include "bidding/playout.h"
#include "money/bill.h"
#include "solver/seedmix.h"

namespace zolvar {

namespace {

TCardMask MaskOf(const THand& hand) {
    TCardMask mask = 0;
    for (int i = 1; i <= hand.Count; ++i) mask |= CardBit(hand.Get(i));
    return mask;
}

// Fills slots 1 and 2 in rising card order; a slot without a card stays 0.
TTalonCards TalonOf(TCardMask mask) {
    TTalonCards talon{};
    int slot = 1;
    for (TCardNo c = 1; c <= CardCount && slot <= 2; ++c) {
        if ((mask & CardBit(c)) != 0) talon[static_cast<std::size_t>(slot++)] = c;
    }
    return talon;
}

// Compares talons as masks, so the same two cards in swapped slots are the same bid.
bool SameBid(const TStrongBid& a, const TStrongBid& b) {
    return a.Mode == b.Mode && a.Pay == b.Pay && TalonMask(a.Talon) == TalonMask(b.Talon);
}

}  // namespace

// seats_ owns the players and refs_ holds plain pointers to them for the rounds and the playout.
// All seats draw from one random source, which the flag can make deterministic.
TStrongBidder::TStrongBidder(TSolver& solver, bool deterministic) : solver_(solver) {
    random_.SetDeterministicChoice(deterministic);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        seats_[static_cast<std::size_t>(seat)] = std::make_unique<TPlayer>(seat, random_);
        refs_[static_cast<std::size_t>(seat)] = seats_[static_cast<std::size_t>(seat)].get();
    }
}

TStrongBidder::~TStrongBidder() = default;

void TStrongBidder::Seat(int compass, TCardMask cards) {
    TPlayer& seat = *refs_[static_cast<std::size_t>(compass)];
    // Without the reset, cards and memories of the previous simulated game would mix into this
    // one.
    seat.Reset();
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((cards & CardBit(c)) != 0) seat.ReceiveCard(c);
    }
}

// As ChooseTalon lays it: out of the hand, remembered in the talon.
void TStrongBidder::LayTalon(TPlayer& seat, TCardMask talon) {
    seat.TalonRankSum = 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((talon & CardBit(c)) == 0) continue;
        seat.Hand.Remove(c);
        seat.Memory[c].State = stInTalon;
        // Kept because the seat's answer to a betl flek weighs this sum.
        seat.TalonRankSum += CardRank(c);
    }
}

TCardMask TStrongBidder::HandOf(int compass) const {
    return MaskOf(refs_[static_cast<std::size_t>(compass)]->Hand);
}

// Turns a bill into the hatter's gain. The declarer settles with both opponents, a defender with
// one: a total of 5 is worth 10 when the hatter declares and -5 when another does.
double TStrongBidder::Change(int declarer, double total) const {
    return declarer == self_ ? 2 * total : -total;
}

// Fills the part common to all bills; marriages, tricks and the skipped mark are left to the
// caller.
TBillInput TStrongBidder::BillInput(int declarer, const TGameMode& mode,
                                    const TGameFlek& flek) const {
    TBillInput in;
    in.Mode = mode;
    in.Trump = trump_;
    in.Declarer = declarer;
    in.Flek = flek;
    in.Prices = prices_;
    return in;
}

// The talon goes into the hand of the seat that takes it.
void TStrongBidder::GiveTalon(TPlayer& taker, TCardMask talon) {
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((talon & CardBit(c)) != 0) taker.TakeCard(c);
    }
}

// Leaves the hatter alone, whose cards need the talon and trump card handled separately.
void TStrongBidder::SeatOthers(const TDeal& deal) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat != hatter_) Seat(seat, deal.Hands[static_cast<std::size_t>(seat)]);
    }
}

// The hand played out by the seats' standard card choice.
double TStrongBidder::PlayOut(int declarer, const TGameMode& mode, const TGameFlek& flek) {
    TBillInput in = BillInput(declarer, mode, flek);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // Marriages are read before PlayOn, which empties the hands.
        if (mode.IsTrumpGame())
            in.Seats[static_cast<std::size_t>(seat)] = MarriagesIn(HandOf(seat), trump_);
    }
    // Fills in.Tricks as it runs, so the bill can be computed only afterwards. The declarer leads,
    // and 0 lets him choose the card.
    in.Caught = PlayOn(refs_, mode, trumpCard_, flek, declarer, in.Tricks, declarer, 0, random_);
    return Change(declarer, ComputeBill(in).Total);
}

double TStrongBidder::Skipped(const TGameMode& mode, const TGameFlek& flek) {
    // No tricks or marriages go in, since a skipped game is settled without play.
    TBillInput in = BillInput(hatter_, mode, flek);
    in.Skipped = true;
    return Change(hatter_, ComputeBill(in).Total);
}

// The seats hold their cards for the bad game, its declarer without the talon.
double TStrongBidder::BadGame(int declarer, TGameMode mode, TCardMask talon) {
    TBidOutcome outcome = RunBadRounds(refs_, declarer, mode);
    // 0 means nobody took the game over.
    if (outcome.TakesDurch == 0) return PlayOut(declarer, outcome.Mode, outcome.Flek);
    // Taken over for durch: the talon changes hands, and only a durch follows.
    refs_[static_cast<std::size_t>(declarer)]->ForgetTalon();
    TPlayer& taker = *refs_[static_cast<std::size_t>(outcome.TakesDurch)];
    GiveTalon(taker, talon);
    // The mode is already a bad game here, so ChooseBadGame answers durch and leaves the talon for
    // it.
    mode.SetMode(taker.ChooseBadGame(outcome.Mode));
    taker.ChooseTalon(mode, 0);
    // A second take-over needs no check, because AnswerFlekBad offers one only against a betl.
    outcome = RunBadRounds(refs_, taker.Compass, mode);
    return PlayOut(taker.Compass, outcome.Mode, outcome.Flek);
}

void TStrongBidder::SeatQuestions(const TDeal& deal, TCardMask twelve, TCardMask talon) {
    SeatOthers(deal);
    Seat(hatter_, twelve);
    TPlayer& hatter = *refs_[static_cast<std::size_t>(hatter_)];
    // Only Hand loses the trump card; Memory still has it as held, so the seat goes on counting
    // it. Of twelve cards nine remain in Hand once the talon is out too.
    hatter.Hand.Remove(trumpCard_);
    LayTalon(hatter, talon);
}

double TStrongBidder::TrumpGame(const TStrongBid& bid, const TDeal& deal, int spoiler) {
    const TCardMask talon = TalonMask(bid.Talon);
    SeatQuestions(deal, hand_, talon);
    TPlayer& hatter = *refs_[static_cast<std::size_t>(hatter_)];
    if (spoiler != 0) {
        // When a defender takes the talon there are no trumps, so the card shown goes back to the
        // hatter and his memory of the talon is wiped.
        hatter.Hand.Add(trumpCard_);
        hatter.ForgetTalon();
        TPlayer& taker = *refs_[static_cast<std::size_t>(spoiler)];
        GiveTalon(taker, talon);
        TGameMode trumpMode;
        trumpMode.SetMode(bid.Mode);
        TGameMode mode;
        // Asked with the trump mode, which leaves the taker free to pick betl or durch; a bad mode
        // would force durch.
        mode.SetMode(taker.ChooseBadGame(trumpMode));
        // These may differ from the two cards taken up, so the newly laid ones are passed on for a
        // possible further take-over.
        const TCardMask laid = TalonMask(taker.ChooseTalon(mode, 0));
        return BadGame(spoiler, mode, laid);
    }
    TGameMode mode;
    mode.SetMode(bid.Mode);
    mode.Pay = bid.Pay;
    const TBidOutcome outcome = RunGoodRounds(refs_, hatter_, trumpCard_, mode);
    if (outcome.Skipped) return Skipped(outcome.Mode, outcome.Flek);
    // The questions are answered with the trump card aside; for play it brings the hand from nine
    // cards to ten.
    hatter.Hand.Add(trumpCard_);
    return PlayOut(hatter_, outcome.Mode, outcome.Flek);
}

// "Barva?" asks the first defender, then the second: the first to say
// "Špatná" takes the talon; 0 when both let the trump game stand.
int TStrongBidder::Spoiler(const TDeal& deal) {
    const int first = NextCompass(hatter_);
    for (int seat : {first, NextCompass(first)}) {
        Seat(seat, deal.Hands[static_cast<std::size_t>(seat)]);
        // Stops at the first refusal, so the second defender is asked only if the first lets the
        // game stand.
        if (!refs_[static_cast<std::size_t>(seat)]->AnswerSuit()) return seat;
    }
    return 0;
}

double TStrongBidder::BadBid(const TStrongBid& bid, const TDeal& deal) {
    SeatOthers(deal);
    const TCardMask talon = TalonMask(bid.Talon);
    // All twelve cards are seated and the talon is then laid, leaving ten; no card is put aside as
    // trump.
    Seat(hatter_, hand_);
    LayTalon(*refs_[static_cast<std::size_t>(hatter_)], talon);
    TGameMode mode;
    mode.SetMode(bid.Mode);
    return BadGame(hatter_, mode, talon);
}

TStrongBid TStrongBidder::Choose(const TBidSituation& situation, const TStrongBid& standard,
                                 const std::atomic<bool>* stop) {
    const TCardNo trumpCard = situation.TrumpCard;
    hatter_ = situation.Hatter;
    self_ = hatter_;
    trumpCard_ = trumpCard;
    trump_ = CardSuit(trumpCard);
    prices_ = situation.Prices;
    hand_ = situation.Hand | CardBit(trumpCard);
    // A null stop means the search cannot be interrupted from outside.
    const auto stopped = [&] { return stop != nullptr && stop->load(); };
    solver_.SetStop(stop);
    // The flag lives no longer than this search.
    struct TUnstop {
        TSolver& Solver;
        // The destructor covers the early returns too, so the solver never keeps a pointer to a
        // flag that may be gone.
        ~TUnstop() { Solver.SetStop(nullptr); }
    } unstop{solver_};

    // The deals, each a split of the unseen cards between the two others.
    std::uint64_t seed = MixSeed(static_cast<std::uint64_t>(hatter_));
    // The seed rests on the hatter, his cards and the trump card alone, so the same situation
    // draws the same deals again.
    seed = MixSeed(seed ^ hand_);
    seed = MixSeed(seed ^ static_cast<std::uint64_t>(trumpCard));
    std::mt19937_64 generator(seed);
    std::array<TCardNo, CardCount> unseen{};
    int unseenCount = 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((hand_ & CardBit(c)) == 0) unseen[static_cast<std::size_t>(unseenCount++)] = c;
    }
    const int first = NextCompass(hatter_);
    const int second = NextCompass(first);
    deals_.assign(Samples, TDeal{});
    std::vector<int> spoilers(Samples, 0);
    for (int i = 0; i < Samples; ++i) {
        // Shuffles in place, going on from the order the previous deal left.
        for (int k = unseenCount - 1; k > 0; --k) {
            std::uniform_int_distribution<int> pick(0, k);
            std::swap(unseen[static_cast<std::size_t>(k)],
                      unseen[static_cast<std::size_t>(pick(generator))]);
        }
        TDeal& deal = deals_[static_cast<std::size_t>(i)];
        // The first half goes to one defender, the rest to the other: twenty unseen cards make ten
        // each.
        for (int k = 0; k < unseenCount; ++k) {
            deal.Hands[static_cast<std::size_t>(k < unseenCount / 2 ? first : second)] |=
                CardBit(unseen[static_cast<std::size_t>(k)]);
        }
        // The answer depends on the defender's cards and not on the bid, so one per deal serves
        // all trump candidates.
        spoilers[static_cast<std::size_t>(i)] = Spoiler(deal);
    }

    std::vector<TCandidate> candidates;
    // The trump games lay the talon the standard trump game lays.
    TTalonCards trumpTalon = standard.Talon;
    // Modes above gm107 are the bad games. Their talon would not suit a trump game, so a scratch
    // hatter estimates one.
    if (standard.Mode > gm107) {
        Seat(hatter_, hand_);
        TPlayer& scratch = *refs_[static_cast<std::size_t>(hatter_)];
        scratch.Est->Setup(scratch.Memory, gmGame, trump_);
        scratch.Est->EstGoodAttack(2);
        TGameMode game;
        trumpTalon = scratch.TalonChoice(game, trumpCard);
    }
    const TCardMask trumpSeven = CardBit(MakeCard(trump_, rkSeven));
    // A seven can be announced only if the trump seven is in hand and does not go to the talon.
    const bool seven = (hand_ & trumpSeven) != 0 && (TalonMask(trumpTalon) & trumpSeven) == 0;
    // Needs two different cards, neither of them the trump card; otherwise no trump game is added
    // here.
    if (std::popcount(TalonMask(trumpTalon)) == 2 &&
        (TalonMask(trumpTalon) & CardBit(trumpCard)) == 0) {
        candidates.push_back({{gmGame, false, trumpTalon}});
        candidates.push_back({{gmGame, true, trumpTalon}});
        candidates.push_back({{gm100, false, trumpTalon}});
        if (seven) {
            candidates.push_back({{gm7, false, trumpTalon}});
            candidates.push_back({{gm107, false, trumpTalon}});
        }
    }
    // Each bad game with the talon that plays best undoubled, and the
    // standard one.
    for (TModeCode code : {gmBetl, gmDurch}) {
        TGameMode mode;
        mode.SetMode(code);
        TCardMask bestTalon = 0;
        double best = 0;
        // Starting b above a visits each pair once: twelve cards give 66 talons, each solved on
        // all deals.
        for (TCardNo a = 1; a <= CardCount; ++a) {
            if ((hand_ & CardBit(a)) == 0) continue;
            for (TCardNo b = a + 1; b <= CardCount; ++b) {
                if ((hand_ & CardBit(b)) == 0) continue;
                const TCardMask talon = CardBit(a) | CardBit(b);
                double sum = 0;
                if (stopped()) return standard;
                for (const TDeal& deal : deals_) {
                    TSolverPosition position;
                    position.Game.Mode = mode;
                    position.Game.Declarer = hatter_;
                    position.Game.Prices = prices_;
                    position.Hands = deal.Hands;
                    position.Hands[static_cast<std::size_t>(hatter_)] = hand_ & ~talon;
                    position.Turn = hatter_;
                    sum += solver_.Solve(position);
                    // Checked before the sum is used, as a halted solve gives no value to compare.
                    if (solver_.Stopped()) return standard;
                }
                // The first pair is accepted whatever its sum, even a negative one; later pairs
                // must be strictly better.
                if (bestTalon == 0 || sum > best) {
                    bestTalon = talon;
                    best = sum;
                }
            }
        }
        candidates.push_back({{code, false, TalonOf(bestTalon)}});
    }
    bool standardIn = false;
    for (const TCandidate& c : candidates) standardIn = standardIn || SameBid(c.Bid, standard);
    // The standard bid is always among the candidates, so the choice is never made without
    // weighing it.
    if (!standardIn) candidates.push_back({standard});

    for (int i = 0; i < Samples; ++i) {
        if (stopped()) return standard;
        const TDeal& deal = deals_[static_cast<std::size_t>(i)];
        // Every candidate meets the same deals, so the sums differ by bid and not by luck of the
        // cards. A stop is seen between deals, and unfinished sums are then dropped for the
        // standard bid.
        for (TCandidate& c : candidates) {
            c.Sum += c.Bid.Mode <= gm107
                         ? TrumpGame(c.Bid, deal, spoilers[static_cast<std::size_t>(i)])
                         : BadBid(c.Bid, deal);
        }
    }
    constexpr double Tie = 1e-9;
    // Points into the vector, which must not grow from here on.
    const TCandidate* best = nullptr;
    for (const TCandidate& c : candidates) {
        // A later candidate has to win by more than Tie, so rounding noise does not decide.
        if (best == nullptr || c.Sum > best->Sum + Tie) best = &c;
    }
    for (const TCandidate& c : candidates) {
        // With a best sum of 12, a standard bid at 12 also stands; at 11.9 it loses to the best.
        if (SameBid(c.Bid, standard) && c.Sum >= best->Sum - Tie) return standard;
    }
    return best->Bid;
}

}  // namespace zolvar
