// From the end of the bidding to the bill: the tricks, an early end, the
// declarer laying his cards down, and the end of the hand.

#include "brains/brain.h"
#include "cards/gather.h"
#include "cards/handtext.h"
#include "game/game.h"
#include "money/billapply.h"

namespace zolvar {

// Plays the hand out and settles it: SelectCard lays a card, its landing leads through
// DropAnimated or TrickAnimated to PlayCardAnimated, and that passes the turn or judges the full
// trick. Computer seats may think in the background through decisions_, one thought at a time
// guarded by thinking_, and a card chosen too late is dropped. state_ tells what a finished
// movement means. Play stops at the last trick, at a lost betl or durch, or at a claim in
// ShowCards, and EndOfHand makes the bill from the way the hand ended.
void TGame::StartPlay() {
    turn_ = declarer_->Compass;
    table_.DropBox.SetLeader(turn_);
    if (!mode_.IsTrumpGame()) {
        table_.Bubbles.HideAll();
        table_.TalonBox.HideAll();
        state_ = gsPlay;
        SetTimer(tkAtOnce);
        return;
    }
    // The trump card goes home; the seat's memory never let it go.
    THandBox& box = *table_.HandBoxes[Slot(turn_)];
    table_.TrumpBox.MoveCardTo(trumpCard_, table_.HandBoxes[Slot(hatter_)], -1);
    declarer_->Hand.Add(trumpCard_);
    if (declarer_ == human_) SortHumanHand(human_->Hand);
    box.SetHand(declarer_->Hand);
    box.SetFaceAll(declarer_ == human_);
    box.AnimateAll(-1);
}

// The trump card is back in the declarer's hand.
void TGame::FirstTrick() {
    table_.Bubbles.HideAll();
    table_.TalonBox.HideAll();
    SetTimer(tkCard);
    state_ = gsPlay;
}

// A human turn ends here with the clicks enabled; his card comes in later. A computer either
// thinks in the background, and the callback in Think lays the card, or chooses here and lays it
// directly.
void TGame::Play() {
    Log("Game.Play");
    if (turn_ == HumanCompass) {
        EnableHumanClick();
        return;
    }
    if (Think()) return;
    SelectCard(FindBestMove());
}

bool TGame::Think() {
    TPlayer& seat = Seat(turn_);
    if (decisions_ == nullptr || seat.Level == plStandard) return false;
    Log("FindBestMove\r\n" + HandToStr(seat.Hand));
    // Chosen here: the standard choice draws from the game's random source.
    const TCardNo standard = seat.ChooseCard(mode_, trumpCard_, tricks_, flek_, declarer_->Compass);
    return ThinkFor(standard, [this](TCardNo card) {
        Log("Card = " + CardToStr(card));
        SelectCard(card);
    });
}

// Runs a choice that is not a card through decisions_, whose worker must return a card. It returns
// a dummy 1 that the callback ignores; the real result is whatever work leaves for done. False
// means nothing was started and the caller must choose by itself.
bool TGame::ThinkAside(TPlayer& seat, std::function<void(const std::atomic<bool>&)> work,
                       std::function<void()> done) {
    if (decisions_ == nullptr || seat.Level == plStandard || thinking_) return false;
    const int thinker = seat.Compass;
    if (thinker != HumanCompass) table_.Bubbles.SayThinking(thinker);
    thinking_ = true;
    decisions_->Start(
        [work = std::move(work)](const std::atomic<bool>& stop) {
            work(stop);
            return TCardNo{1};
        },
        [this, thinker, done = std::move(done)](TCardNo) {
            // Cleared before done(), which may go on to start the next thought, as the bid follows
            // the trump card; a flag still set would make the test at the top refuse it.
            thinking_ = false;
            if (thinker != HumanCompass) table_.Bubbles.Hide(thinker);
            done();
        });
    return true;
}

bool TGame::ThinkBid(TPlayer& seat, TCardNo trumpCard, const TStrongBid& standard,
                     std::function<void(const TStrongBid&)> use) {
    const TBidSituation situation = seat.BidSituation(trumpCard);
    return ThinkChoice<TStrongBid>(
        seat, standard,
        [situation, standard, &strong = StrongSeat(seat.Compass)](const std::atomic<bool>& stop) {
            return strong.Bid(situation, standard, &stop);
        },
        std::move(use));
}

bool TGame::ThinkTrump(TPlayer& seat, TCardNo standard, std::function<void(TCardNo)> use) {
    const TTrumpSituation situation = seat.TrumpSituation();
    return ThinkChoice<TCardNo>(
        seat, standard,
        [situation, standard, &strong = StrongSeat(seat.Compass)](const std::atomic<bool>& stop) {
            return strong.Trump(situation, standard, &stop);
        },
        std::move(use));
}

bool TGame::ThinkFor(TCardNo standard, std::function<void(TCardNo)> use) {
    TPlayer& seat = Seat(turn_);
    if (decisions_ == nullptr || seat.Level == plStandard || thinking_) return false;
    // The worker gets copies: nothing it reads changes while it thinks.
    struct TJob {
        TCardMemory Memory;
        TTricks Tricks;
        TSeatView View;
    };
    // View is filled in afterwards because it has to refer to the copies inside this job. View()
    // is given the copied tricks, and its Memory is then pointed at the copy as well.
    auto job = std::make_shared<TJob>(TJob{seat.Memory, tricks_, {}});
    job->View = StrongSeat(turn_).View(mode_, trumpCard_, job->Tricks, flek_, declarer_->Compass);
    job->View.Memory = &job->Memory;
    const int thinker = turn_;
    // A number that moves on as cards are laid. With three seats, Count 4 and Position 2 give 4 *
    // 3 + 2 = 14; a callback that finds another number is answering an older question.
    const int cardsLaid = tricks_.Count * SeatCount + tricks_.Position;
    // The person's own seat thinks silently: the bubble is the computers'.
    if (thinker != HumanCompass) table_.Bubbles.SayThinking(thinker);
    thinking_ = true;
    decisions_->Start(
        [job, standard, &strong = StrongSeat(turn_)](const std::atomic<bool>& stop) {
            return strong.Card(job->View, standard, &stop);
        },
        [this, standard, thinker, cardsLaid, use = std::move(use)](TCardNo card) {
            thinking_ = false;
            if (thinker != HumanCompass) table_.Bubbles.Hide(thinker);
            // Only while the seat is still to lay the same card.
            if (state_ != gsPlay || turn_ != thinker ||
                tricks_.Count * SeatCount + tricks_.Position != cardsLaid) {
                return;
            }
            use(card != 0 ? card : standard);
        });
    return true;
}

void TGame::StopThinking() {
    if (!thinking_) return;
    thinking_ = false;
    decisions_->Cancel();
}

TCardNo TGame::FindBestMove() {
    if (turn_ < 1 || turn_ > SeatCount) return 0;
    TPlayer& seat = Seat(turn_);
    Log("FindBestMove\r\n" + HandToStr(seat.Hand));
    const TCardNo card =
        StrongSeat(turn_).ChooseCard(mode_, trumpCard_, tricks_, flek_, declarer_->Compass);
    Log("Card = " + CardToStr(card));
    return card;
}

// Lays the card but does not pass the turn; PlayCardAnimated does that once the card has landed.
// HoldsMarriage is asked before the card leaves the hand and the memories change.
void TGame::SelectCard(TCardNo card) {
    Log("Game.SelectCard");
    Log("Card = " + CardToStr(card));
    TPlayer& seat = Seat(turn_);
    THandBox& box = *table_.HandBoxes[Slot(turn_)];
    if (mode_.IsTrumpGame() && CardRank(card) == rkOber && seat.HoldsMarriage(CardSuit(card))) {
        // The king is shown with the queen: everybody knows where it is.
        for (int s = 1; s <= SeatCount; ++s) Seat(s).Remember(card + 1, turn_, stInHand);
        PlayMarriage(box, card, *table_.TrickBoxes[Slot(turn_)]);
        table_.DropBox.SkipSeat();
    } else {
        PlayToDrop(box, card, table_.DropBox);
    }
    seat.Hand.Remove(card);
    Log("Remember(" + std::to_string(card) + ", stInTrick)");
    for (int s = 1; s <= SeatCount; ++s) Seat(s).Remember(card, turn_, stInTrick);
    tricks_.Add(card, turn_);
}

void TGame::DropAnimated() {
    if (state_ != gsPlay) return;
    PlaySound(wcKarta);
    PlayCardAnimated();
}

// Trick boxes receive both marriage queens and collected tricks, and state_ tells the two apart.
void TGame::TrickAnimated() {
    if (state_ == gsPlay) {
        // A marriage queen has reached its place by the pile.
        PlaySound(wcHlaska);
        PlayCardAnimated();
    } else if (state_ == gsTrick) {
        TrickCollected();
    }
}

void TGame::PlayCardAnimated() {
    Log("Game.PlayCardAnimated");
    // Position is back at 1 when the trick is full; any other value means a seat has still to
    // play.
    if (tricks_.Position != 1) {
        SetTimer(tkCard);
        turn_ = NextCompass(turn_);
        return;
    }
    TBrain judge(0, context_.Random);
    judge.SetGame(mode_, TrumpSuit());
    TTrick& trick = tricks_.Current();
    trick.Winner = judge.TrickWinner(trick);
    turn_ = trick.Winner;
    history_.AddTrick(tricks_.Count, trick);
    if (observer_) observer_->TrickTaken(tricks_.Count, trick);
    // Needs trick.Winner set above. A betl is lost as soon as the declarer takes a trick, a durch
    // as soon as he misses one, so the hand stops here without waiting for the rest.
    if (BetlLost() || DurchLost()) {
        // The hand is decided; the list has room for the empty trick after it.
        ++tricks_.Count;
        table_.Bubbles.SayCaught(NextCompass(declarer_->Compass));
        table_.CompHandBox2.FaceUpAll();
        table_.CompHandBox3.FaceUpAll();
        SetTimer(tkSecond);
        state_ = gsCaught;
        return;
    }
    SetTimer(tkTrick);
    state_ = gsTrick;
}

void TGame::TrickCollected() {
    // Only a computer declarer claims by himself between tricks; the human does it through
    // LayDown.
    if (declarer_ != human_ && ShowCards()) return;
    if (tricks_.Count >= TTricks::MaxTricks) {
        state_ = BetlLost() || DurchLost() ? gsCaught : gsBill;
        SetTimer(tkAtOnce);
        return;
    }
    state_ = gsPlay;
    table_.DropBox.SetLeader(turn_);
    if (turn_ == HumanCompass) {
        Play();
    } else {
        SetTimer(tkCard);
    }
}

bool TGame::BetlLost() const {
    return mode_.Betl && tricks_.Current().Winner == declarer_->Compass;
}

bool TGame::DurchLost() const {
    return mode_.Durch && tricks_.Current().Winner != declarer_->Compass;
}

// Returns false with state_ unchanged unless the claim may be made: the play is on, a trump game's
// declarer is on turn, no seven or hundred against was announced, and a TBrain fed with the
// declarer's own memory says he can claim. A computer no longer claims once Count is above 7.
bool TGame::ShowCards() {
    if (state_ != gsPlay && state_ != gsTrick) return false;
    const int declarer = declarer_->Compass;
    if (tricks_.Count > 7 && declarer_ != human_) return false;
    if (mode_.IsTrumpGame() && declarer != turn_) return false;
    if (mode_.SevenAgainst || mode_.HundredAgainst) return false;
    TBrain brain(declarer, context_.Random);
    brain.Assign(declarer_->Memory, mode_, TrumpSuit());
    if (!brain.CanClaim()) return false;

    StopThinking();
    table_.Bubbles.SayClaim(declarer, mode_);
    THandBox& box = *table_.HandBoxes[Slot(declarer)];
    box.FaceUpAll();
    if (declarer_ == human_) {
        SetTimer(tkBubble);
    } else {
        box.Spread();
        THandBox& other = *table_.HandBoxes[declarer == 2 ? 3 : 2];
        other.FaceUpAll();
        other.Spread();
    }
    state_ = gsShown;
    // With gsShown there are no cards to choose, so this empties the highlight's choices.
    OfferChoices();
    return true;
}

void TGame::LayDown() {
    if (!ShowCards() && state_ != gsSleep) {
        host_.ShowError("Teď nemůžete vyložit karty", "Vyložit karty");
    }
}

// For a human seat of another level than plStandard the search runs in the background, and
// ThinkFor drops the hint if he lays a card meanwhile. Otherwise FindBestMove answers at once.
void TGame::Hint() {
    if (state_ != gsPlay || thinking_) return;
    TPlayer& seat = Seat(turn_);
    if (seat.Level != plStandard && turn_ == HumanCompass) {
        const TCardNo standard =
            seat.ChooseCard(mode_, trumpCard_, tricks_, flek_, declarer_->Compass);
        if (ThinkFor(standard, [this](TCardNo card) { host_.ShowHint(CardToStr(card)); })) {
            return;
        }
    }
    host_.ShowHint(CardToStr(FindBestMove()));
}

// state_ on entry says how the hand ended: gsCaught, gsSkipped and gsShown are passed on to the
// observer and the bill, and any other value counts as a normal end.
void TGame::EndOfHand() {
    const TGameState end = state_;
    const int declarer = declarer_->Compass;
    if (end == gsShown) history_.AddLaidDown(declarer);
    GatherPack(pack_, tricks_, Hands(), talon_, hatter_);
    if (observer_) {
        observer_->HandEnded(end == gsCaught    ? ekCaught
                             : end == gsSkipped ? ekSkipped
                             : end == gsShown   ? ekLaidDown
                                                : ekNormal);
    }

    TBillInput in;
    in.Mode = mode_;
    in.Trump = TrumpSuit();
    in.Declarer = declarer;
    in.Flek = flek_;
    in.Tricks = tricks_;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        in.Seats[Slot(seat)] = {Seat(seat).Marriages, Seat(seat).HasTrumpMarriage};
    }
    in.DeclarerHoldsTrumpSeven = declarer_->HoldsCard(MakeCard(TrumpSuit(), rkSeven));
    in.Caught = end == gsCaught;
    in.Skipped = end == gsSkipped;
    in.LaidDown = end == gsShown;
    in.Prices = PricesOf(setting_);
    const TBillResult bill = ComputeBill(in);
    ApplyBill(bill, setting_, moneyLog_, stats_, mode_);
    if (observer_) observer_->Billed(in, bill, setting_.Credits);
    PlaySound(bill.Sound);
    // True goes on to the next hand through the timer; false leaves the game in gsSleep with the
    // host's new game and options enabled.
    if (bill_.ShowBill(bill)) {
        state_ = gsNext;
        SetTimer(tkAtOnce);
    } else {
        state_ = gsSleep;
        host_.EnableNewAndOptions(true);
    }
    ClearTable();
}

// Clears the view only; pack_, talon_ and trumpCard_ are not touched here.
void TGame::ClearTable() {
    // Nothing may land on the cleared table.
    table_.DXMachine.StopMovements();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        table_.HandBoxes[Slot(seat)]->HideAll();
        TTrickBox& tricks = *table_.TrickBoxes[Slot(seat)];
        tricks.HideAll();
        tricks.SetNote("");
        tricks.Clear();
    }
    table_.TrumpBox.HideAll();
    table_.TalonBox.HideAll();
    table_.DropBox.HideAll();
    table_.Bubbles.HideAll();
}

}  // namespace zolvar
