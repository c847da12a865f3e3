/*
 * Settles a single deal for a given bid by letting the seats' own standard decisions answer the
 * questions and play the cards, then turns the bill into credits for the seat self_. TrumpGame and
 * BadBid are the ways in from a bid: they seat the cards, run the rounds of answers and end in
 * PlayOut or, for a trump game left unplayed, in Skipped. The players behind refs_ are reused from
 * deal to deal and change along the way, so a valuation starts by seating its cards anew. hatter_,
 * self_, trumpCard_, trump_, prices_ and hand_ must be set before either is called.
 */
#include "strong/strongbid.h"

#include "money/bill.h"
#include "strong/playout.h"

namespace zolvar {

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
    seat.Reset();
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((cards & CardBit(c)) != 0) seat.ReceiveCard(c);
    }
}

TCardMask TStrongBidder::HandOf(int compass) const {
    return MaskOf(refs_[static_cast<std::size_t>(compass)]->Hand);
}

// The declarer settles with both opponents, an opponent only with him. A total of 3 gives self_ +6
// as declarer and -3 otherwise, so the sign turns when another seat takes the game over.
double TStrongBidder::Change(int declarer, double total) const {
    return declarer == self_ ? 2 * total : -total;
}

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

void TStrongBidder::SeatOthers(const TDeal& deal) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat != hatter_) Seat(seat, deal.Hands[static_cast<std::size_t>(seat)]);
    }
}

// The hand played out by the seats' standard card choice.
double TStrongBidder::PlayOut(int declarer, const TGameMode& mode, const TGameFlek& flek) {
    TBillInput in = BillInput(declarer, mode, flek);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        // HandOf reads the hands as they stand, so marriages are counted before play, and a trump
        // card laid aside for the questions must be back in its owner's hand by now.
        if (mode.IsTrumpGame())
            in.Seats[static_cast<std::size_t>(seat)] = MarriagesIn(HandOf(seat), trump_);
    }
    in.Caught = PlayOn(refs_, mode, trumpCard_, flek, declarer, in.Tricks, declarer, 0, random_);
    return Change(declarer, ComputeBill(in).Total);
}

double TStrongBidder::Skipped(const TGameMode& mode, const TGameFlek& flek) {
    TBillInput in = BillInput(hatter_, mode, flek);
    in.Skipped = true;
    return Change(hatter_, ComputeBill(in).Total);
}

// The seats hold their cards for the bad game, its declarer without the talon.
double TStrongBidder::BadGame(int declarer, TGameMode mode, TCardMask talon) {
    return BadPlay(declarer, RunBadRounds(refs_, declarer, mode), talon);
}

double TStrongBidder::BadPlay(int declarer, TBidOutcome outcome, TCardMask talon) {
    if (outcome.TakesDurch == 0) return PlayOut(declarer, outcome.Mode, outcome.Flek);
    // Taken over for durch: the talon changes hands, and only a durch follows.
    refs_[static_cast<std::size_t>(declarer)]->ForgetTalon();
    TPlayer& taker = *refs_[static_cast<std::size_t>(outcome.TakesDurch)];
    GiveTalon(taker, talon);
    TGameMode mode = outcome.Mode;
    mode.SetMode(taker.ChooseBadGame(outcome.Mode));
    // The cards laid here need not be remembered: whatever the next rounds bring, their outcome
    // goes straight to PlayOut.
    taker.ChooseTalon(mode, 0);
    outcome = RunBadRounds(refs_, taker.Compass, mode);
    return PlayOut(taker.Compass, outcome.Mode, outcome.Flek);
}

void TStrongBidder::SeatQuestions(const TDeal& deal, TCardMask twelve, TCardMask talon) {
    // Works on a copy, since the same deal is used again to value other bids.
    std::array<TCardMask, 4> hands = deal.Hands;
    hands[static_cast<std::size_t>(hatter_)] = twelve;
    SeatForQuestions(refs_, hands, hatter_, trumpCard_, talon);
}

double TStrongBidder::TrumpGame(const TStrongBid& bid, const TDeal& deal, int spoiler) {
    const TCardMask talon = TalonMask(bid.Talon);
    SeatQuestions(deal, hand_, talon);
    TPlayer& hatter = *refs_[static_cast<std::size_t>(hatter_)];
    if (spoiler != 0) {
        // Twelve cards less two for the talon and the trump card laid aside leave nine; adding it
        // back gives him the ten he now defends with.
        hatter.Hand.Add(trumpCard_);
        hatter.ForgetTalon();
        TPlayer& taker = *refs_[static_cast<std::size_t>(spoiler)];
        GiveTalon(taker, talon);
        TGameMode trumpMode;
        trumpMode.SetMode(bid.Mode);
        TGameMode mode;
        mode.SetMode(taker.ChooseBadGame(trumpMode));
        // The mask is kept because BadPlay must pass these two cards on if somebody takes the game
        // over for durch.
        const TCardMask laid = TalonMask(taker.ChooseTalon(mode, 0));
        return BadGame(spoiler, mode, laid);
    }
    TGameMode mode;
    mode.SetMode(bid.Mode);
    mode.Pay = bid.Pay;
    const TBidOutcome outcome = RunGoodRounds(refs_, hatter_, trumpCard_, mode);
    // An unplayed game is billed without looking at the hands, so the trump card may stay aside.
    if (outcome.Skipped) return Skipped(outcome.Mode, outcome.Flek);
    hatter.Hand.Add(trumpCard_);
    return PlayOut(hatter_, outcome.Mode, outcome.Flek);
}

// "Barva?" asks the first defender, then the second: the first to say
// "Špatná" takes the talon; 0 when both let the trump game stand.
int TStrongBidder::Spoiler(const TDeal& deal) {
    const int first = NextCompass(hatter_);
    for (int seat : {first, NextCompass(first)}) {
        Seat(seat, deal.Hands[static_cast<std::size_t>(seat)]);
        // The answer is asked without naming a bid, so one result per deal serves all the trump
        // games tried in it.
        if (!refs_[static_cast<std::size_t>(seat)]->AnswerSuit()) return seat;
    }
    return 0;
}

double TStrongBidder::BadBid(const TStrongBid& bid, const TDeal& deal) {
    SeatOthers(deal);
    const TCardMask talon = TalonMask(bid.Talon);
    // He holds all twelve cards here, the trump card included, so nothing has to be added back
    // before play.
    Seat(hatter_, hand_);
    LayTalonOf(*refs_[static_cast<std::size_t>(hatter_)], talon);
    TGameMode mode;
    mode.SetMode(bid.Mode);
    // A betl's first lead comes from his estimate of the hand he keeps.
    if (mode.Betl) refs_[static_cast<std::size_t>(hatter_)]->EstimateBetl();
    return BadGame(hatter_, mode, talon);
}

}  // namespace zolvar
