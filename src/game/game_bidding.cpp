// The steps between the deal and the first trick: the trump card, the talon,
// the suit question, a bad game taken over, the announcement and the flek
// rounds.

#include "bidding/flekrounds.h"
#include "cards/handtext.h"
#include "game/game.h"

namespace zolvar {

namespace {

// Takes a hand from the choice of trump to the last flek answer in short steps that act on state_
// and turn_ and then wait for a click, a timer or a background thought. Direct and background
// choices meet again in shared methods such as HatterShowsTrump, HatterBids, GoodAnswer and
// BadAnswer, so the consequences of a choice are written once. When a defender calls the suit bad
// or takes a betl over as durch, talonGiver_ and turn_ tell TakeTalon who gives and who takes. The
// steps share trumpCard_, where 0 means none, together with talon_, mode_, flek_ and declarer_, so
// their order matters.
std::string Talon2(TCardNo a, TCardNo b) {
    return "(" + CardToStr(a) + ", " + CardToStr(b) + ")";
}

}  // namespace

void TGame::SelectTrump() {
    Log("Game.SelectTrump");
    state_ = gsSelectTrump;
    table_.Bubbles.HideAll();
    // ShowHands reads hatter_ and state_, so state_ must already be gsSelectTrump here; otherwise
    // a human hatter would see his whole hand before choosing.
    ShowHands();
    table_.TrumpBox.SetSeat(hatter_);
    table_.TalonBox.SetSeat(hatter_);
    if (hatter_ == HumanCompass) {
        EnableHumanClick();
        ShowButton(false, "Trumf");
        return;
    }
    Log(HandToStr(hatterPlayer_->Hand));
    const TCardNo standard = hatterPlayer_->ChooseTrump();
    // The callback may come much later, so it checks that the trump is still being chosen. A true
    // result means the answer will arrive that way, and going on below would choose trump twice.
    if (ThinkTrump(*hatterPlayer_, standard, [this](TCardNo card) {
            if (state_ == gsSelectTrump) HatterShowsTrump(card);
        })) {
        return;
    }
    HatterShowsTrump(StrongSeat(hatter_).Trump(hatterPlayer_->TrumpSituation(), standard));
}

void TGame::HatterShowsTrump(TCardNo card) {
    trumpCard_ = card;
    history_.AddTrump(declarer_->Compass, trumpCard_);
    if (observer_) observer_->TrumpChosen(hatter_, trumpCard_);
    Log("Trump = " + CardToStr(trumpCard_));
    const TStrongBid standard = hatterPlayer_->StandardBid(mode_, trumpCard_);
    if (ThinkBid(*hatterPlayer_, trumpCard_, standard, [this](const TStrongBid& bid) {
            if (state_ == gsSelectTrump) HatterBids(bid);
        })) {
        return;
    }
    HatterBids(hatterPlayer_->Level == plStandard
                   ? standard
                   : StrongSeat(hatter_).Bid(hatterPlayer_->BidSituation(trumpCard_), standard));
}

void TGame::HatterBids(const TStrongBid& bid) {
    if (hatterPlayer_->Level != plStandard) hatterPlayer_->Plan(bid);
    mode_.SetMode(bid.Mode);
    mode_.Pay = bid.Pay;
    LogMode();
    table_.Bubbles.SayThinking(hatter_);
    SetTimer(tkTrump);
}

// The computers' cards face down; the human hatter sees only the seven cards
// dealt first while he chooses trump.
void TGame::ShowHands() {
    if (hatter_ != HumanCompass) SortHumanHand(human_->Hand);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        THandBox& box = *table_.HandBoxes[Slot(seat)];
        box.SetHand(Seat(seat).Hand);
        if (seat != HumanCompass) {
            box.FaceDownAll();
        } else if (hatter_ == HumanCompass && state_ == gsSelectTrump) {
            table_.HumanHandBox.RevealFirstSeven();
        } else {
            box.FaceUpAll();
        }
    }
}

// Works as a toggle with trumpCard_ as the memory of the choice. With card 12 raised, a second
// click on 12 lowers it and leaves trumpCard_ at 0, while a click on 15 lowers 12, raises 15 and
// leaves 15.
void TGame::HumanTrumpClick(TCardNo card) {
    THumanHandBox& box = table_.HumanHandBox;
    if (trumpCard_ > 0) box.LowerCard(trumpCard_);
    if (card == trumpCard_) {
        trumpCard_ = 0;
    } else {
        box.RaiseCard(card);
        trumpCard_ = card;
    }
    ShowButton(false, "");
}

// Expects trumpCard_ to hold the card picked by HumanTrumpClick. Until StartPlay, TakeTalon or a
// click on the trump card brings it back, the card is missing from the hand and is known only
// through trumpCard_ and the boxes.
void TGame::HumanConfirmsTrump() {
    HideButton();
    human_->Hand.Remove(trumpCard_);
    SortHumanHand(human_->Hand);
    // Only for what it leaves in the seat: the marriage points.
    bool paid = false;
    human_->ChooseGame(mode_, trumpCard_, paid);
    THumanHandBox& box = table_.HumanHandBox;
    box.TrumpCard = trumpCard_;
    box.MoveCardTo(trumpCard_, &table_.TrumpBox, -1);
    box.SetHand(human_->Hand);
    box.SetFaceAll(true);
    box.AnimateAll(-1);
    ShowButton(false, "Talon");
    DisableHumanClick();
    history_.AddTrump(HumanCompass, trumpCard_);
    if (observer_) observer_->TrumpChosen(HumanCompass, trumpCard_);
    state_ = gsTrumpSelected;
}

// A click chooses the talon: a card goes up or down again, or the trump card
// comes back from its place.
bool TGame::TalonClickActs(TCardNo card) const {
    const bool trumpGame = state_ == gsTrumpSelected || state_ == gsTalonForGood;
    // Tested before the ten and ace rule, since the trump card may itself be a ten or an ace and
    // must still be able to come back.
    if (trumpGame && trumpCard_ != 0 && card == trumpCard_) return true;
    // A ten or an ace never goes to the talon of a trump game.
    if (trumpGame && IsTenOrAce(card)) return false;
    return talon_.Contains(card) || talon_.Count < 2;
}

// Moves state_ out of gsTrumpSelected: an ordinary click leads to gsTalonForGood, a click on the
// trump card to gsTalonForBad, which can still happen after discards have been picked. No click
// here leads back from gsTalonForBad. The picked cards stay in the hand and are only noted in
// talon_ until HumanConfirmsTalon.
void TGame::HumanTalonClick(TCardNo card) {
    if (!TalonClickActs(card)) return;
    THumanHandBox& box = table_.HumanHandBox;
    const TGameAppearance& look = setting_.Appearance;
    if ((state_ == gsTrumpSelected || state_ == gsTalonForGood) && trumpCard_ != 0 &&
        card == trumpCard_) {
        // The trump card taken back from its place: a bad game, any discard.
        state_ = gsTalonForBad;
        human_->Hand.Add(trumpCard_);
        if (look.Sorting < 2) human_->Hand.Sort(look.Sorting == 1, true);
        box.SetHand(human_->Hand);
        box.AnimateAll(-1);
        box.TrumpCard = 0;
        trumpCard_ = 0;
        talon_.Clear();
        return;
    }
    if (state_ == gsTrumpSelected) state_ = gsTalonForGood;
    if (talon_.Contains(card)) {
        box.LowerCard(card);
        talon_.Remove(card);
        ShowButton(false, "");
    } else {
        box.RaiseCard(card);
        talon_.Add(card);
    }
}

// Expects two cards in talon_, since places 1 and 2 are read without a test. Only now do the
// discards leave the hand, after the history and the observer have been told of them.
void TGame::HumanConfirmsTalon() {
    HideButton();
    DisableHumanClick();
    history_.AddTalon(HumanCompass, talon_);
    if (observer_) observer_->TalonLaid(HumanCompass, talon_);
    for (int i = 1; i <= 2; ++i) human_->Hand.Remove(talon_.Get(i));
    human_->MarkTalon(talon_);
    // As a computer seat keeps it: the autoplayer's answers to a betl read it.
    human_->TalonRankSum = CardRank(talon_.Get(1)) + CardRank(talon_.Get(2));
    THumanHandBox& box = table_.HumanHandBox;
    for (int i = 1; i <= 2; ++i) box.MoveCardTo(talon_.Get(i), &table_.TalonBox, -1);
    if (state_ == gsTalonForGood) {
        human_->CountMarriages(trumpCard_);
        SortHumanHand(human_->Hand);
        box.SetHand(human_->Hand);
    }
    box.Layout();
    box.AnimateAll(-1);
    state_ = state_ == gsTalonForGood ? gsAfterTalonForGood : gsAfterTalonForBad;
}

void TGame::CompLaysTrump() {
    hatterPlayer_->Hand.Remove(trumpCard_);
    THandBox& box = *table_.HandBoxes[Slot(hatter_)];
    box.MoveCardTo(trumpCard_, &table_.TrumpBox, -1);
    box.SetHand(hatterPlayer_->Hand);
    box.AnimateAll(-1);
}

// The seat is reached through declarer_ and its box through turn_, so both must name the same
// player. The cards of TTalonCards are numbered from 1.
void TGame::CompDiscards() {
    // A bad game needs no trump card aside: it may even go to the talon.
    if (!mode_.IsTrumpGame()) declarer_->ReceiveCard(trumpCard_);
    const TTalonCards cards = declarer_->ChooseTalon(mode_, trumpCard_);
    talon_.Add(cards[1]);
    talon_.Add(cards[2]);
    Log("Dropping talon " + Talon2(cards[1], cards[2]));
    THandBox& box = *table_.HandBoxes[Slot(turn_)];
    for (int i = 1; i <= 2; ++i) {
        // The trump card lies in the trump box, not in the hand box, so when a bad game discards
        // it the movement has to start there. The cast gives both arms of the choice one type.
        TCardBox& from = cards[i] == trumpCard_ ? static_cast<TCardBox&>(table_.TrumpBox) : box;
        from.MoveCardTo(cards[i], &table_.TalonBox, -1);
    }
    box.SetHand(declarer_->Hand);
    box.AnimateAll(-1);
}

// Follows TakeTalon, which has emptied talon_ and set trumpCard_ to 0, so both discards come out
// of the hand box. The bad game is chosen before the talon because ChooseTalon is given the mode.
void TGame::CompBadDiscards() {
    Log(HandToStr(declarer_->Hand));
    mode_.SetMode(declarer_->ChooseBadGame(mode_));
    LogMode();
    const TTalonCards cards = declarer_->ChooseTalon(mode_, trumpCard_);
    talon_.Add(cards[1]);
    talon_.Add(cards[2]);
    Log("Dropping talon " + Talon2(cards[1], cards[2]));
    THandBox& box = *table_.HandBoxes[Slot(turn_)];
    for (int i = 1; i <= 2; ++i) box.MoveCardTo(cards[i], &table_.TalonBox, -1);
    box.SetHand(declarer_->Hand);
    box.AnimateAll(-1);
}

// "Jaká je barva?": the defenders in turn; the first "Špatná" ends it.
void TGame::SuitQuestion() {
    Log("Game.SuitQuestion");
    // Relies on the order of the state values: a state before gsSuitQuestion means the question
    // has not been put yet. Later calls take one answer each. With hatter 1, seats 2 and 3 answer
    // in turn, and after two good answers turn_ is 1 again.
    if (state_ < gsSuitQuestion) {
        state_ = gsSuitQuestion;
        table_.Bubbles.SayAskSuit(hatter_);
        turn_ = NextCompass(hatter_);
    } else {
        Log("Compass = " + std::to_string(turn_));
        const bool good = turn_ == HumanCompass ? questions_.AskSuit() : Seat(turn_).AnswerSuit();
        Log(std::string("Good = ") + (good ? "1" : "0"));
        if (observer_) observer_->SuitAnswered(turn_, good);
        if (good) {
            table_.Bubbles.SayGood(turn_);
            turn_ = NextCompass(turn_);
        } else {
            // turn_ stays on this defender, since TakeTalon takes turn_ as the seat that gets the
            // talon. It cannot equal hatter_, so the test below leaves gsBadsuit in place.
            state_ = gsBadsuit;
            talonGiver_ = declarer_;
            table_.Bubbles.SayBad(turn_);
        }
    }
    if (turn_ == hatter_) state_ = gsBeforeGoodQuestion;
    SetTimer(tkBubble, turn_ == HumanCompass);
}

// The seat Turn takes the talon to play a bad game; talonGiver_ laid it.
void TGame::TakeTalon() {
    TPlayer& giver = *talonGiver_;
    TPlayer& taker = Seat(turn_);
    // A concession was about the trump game, which is gone.
    mode_.Pay = false;
    // mode_ must still be the giver's game here. After a betl taken over as durch it is no trump
    // game, so no card is added; after a bad suit the trump card goes back before trumpCard_ is
    // cleared below.
    if (mode_.IsTrumpGame()) giver.Hand.Add(trumpCard_);
    giver.ForgetTalon();
    taker.TakeCard(talon_.Get(1));
    taker.TakeCard(talon_.Get(2));
    Log("Taking talon (" + std::to_string(talon_.Get(1)) + ", " + std::to_string(talon_.Get(2)) +
        ")");
    const TGameAppearance& look = setting_.Appearance;
    if (look.Sorting < 2) human_->Hand.Sort(look.Sorting == 1, true);

    THandBox& giverBox = *table_.HandBoxes[Slot(giver.Compass)];
    giverBox.SetHand(giver.Hand);
    giverBox.SetFaceAll(giver.Compass == HumanCompass);
    giverBox.AnimateAll(-1);

    trumpCard_ = 0;
    table_.HumanHandBox.TrumpCard = 0;
    THandBox& box = *table_.HandBoxes[Slot(turn_)];
    for (int i = 1; i <= 2; ++i) table_.TalonBox.MoveCardTo(talon_.Get(i), &box, -1);
    box.SetHand(taker.Hand);
    box.SetFaceAll(turn_ == HumanCompass);
    if (turn_ == HumanCompass) {
        for (int i = 1; i <= 2; ++i) table_.HumanHandBox.RaiseCard(talon_.Get(i));
    }
    box.AnimateAll(-1);

    talon_.Clear();
    table_.TalonBox.SetSeat(turn_);
    declarer_ = &taker;
    if (turn_ != HumanCompass) state_ = gsCompBadSuit;
}

// The trump card is shown; the declarer says his game.
void TGame::AnnounceGood() {
    if (declarer_ == human_) {
        bool pay = false;
        mode_.SetMode(questions_.AskGood(pay));
        mode_.Pay = pay;
    }
    table_.Bubbles.HideAll();
    table_.Bubbles.SayGame(turn_, mode_.GetMode(), mode_.Pay);
    if (observer_) observer_->GameAnnounced(turn_, mode_.GetMode(), mode_.Pay);
    ShowLabels();
    SetTimer(tkBubble, turn_ == 3);
    flek_.SevenOpen = mode_.Seven;
    state_ = gsGoodQuestion;
}

// One answer of a trump game's flek round. A round runs from the first
// defender to the declarer; a round without a doubling ends the questions.
void TGame::GoodQuestion() {
    Log("Game.GoodQuestion");
    const int declarer = declarer_->Compass;
    const TFlekTurn may = BeginGoodTurn(flek_, turn_, declarer);
    TPlayer& seat = Seat(turn_);
    // Asked of the human too, for the marriage points it leaves in his seat.
    TFlekAnswer answer =
        seat.AnswerFlek(mode_, trumpCard_, may.CanFlekSeven, may.CanFlekGame, flek_, declarer);
    if (turn_ == HumanCompass) {
        answer = questions_.AskFlek(mode_, flek_, may.CanFlekSeven, may.CanFlekGame);
    } else if (seat.Level != plStandard) {
        const TFlekSituation situation = seat.FlekSituation(
            mode_, trumpCard_, flek_, may.CanFlekSeven, may.CanFlekGame, declarer, flekSteps_);
        const int thinker = turn_;
        // GoodAnswer adds one entry to flekSteps_ per answer, so the size marks this very turn:
        // asked with 3 entries, a late choice that finds 4 is dropped even if the same seat is on
        // turn again in a later round.
        const std::size_t asked = flekSteps_.size();
        if (ThinkChoice<TFlekAnswer>(
                seat, answer,
                [situation, answer, &strong = StrongSeat(turn_)](const std::atomic<bool>& stop) {
                    return strong.Flek(situation, answer, &stop);
                },
                [this, thinker, asked](const TFlekAnswer& chosen) {
                    // Only while the seat is still to answer.
                    if (state_ == gsGoodQuestion && turn_ == thinker && flekSteps_.size() == asked)
                        GoodAnswer(chosen);
                })) {
            return;
        }
        answer = StrongSeat(turn_).Flek(situation, answer);
    }
    GoodAnswer(answer);
}

// Applies an answer from any of the three sources: the human, the standard choice or the search.
// The step is stored before EndBidding, which hands flekSteps_ to the seats; stored later, the
// last answer would be missing there.
void TGame::GoodAnswer(const TFlekAnswer& answer) {
    const int declarer = declarer_->Compass;
    if (answer.FlekGame || answer.FlekSeven) PlaySound(wcFlek);
    const bool over = ApplyGoodAnswer(flek_, mode_, turn_, declarer, answer);
    flekSteps_.push_back({turn_, answer});
    if (observer_) observer_->FlekAnswered(turn_, answer);

    if (over) {
        EndBidding(SkipsPlay(mode_, flek_) ? gsSkipped : gsBeforePlay);
        table_.Bubbles.SaySilent(turn_);
        SetTimer(tkLastBubble);
        return;
    }
    if (turn_ == declarer && (flek_.GameOpen || flek_.SevenOpen)) table_.Bubbles.HideAll();
    // Called while turn_ is still the answering seat, because ShowLabels puts the note of a
    // hundred at turn_.
    if (answer.SevenAgainst || answer.HundredAgainst) ShowLabels();
    table_.Bubbles.SayFlek(turn_, mode_, flek_, answer.FlekGame, answer.FlekSeven,
                           answer.SevenAgainst, answer.HundredAgainst);
    SetTimer(tkBubble, turn_ == 3);
}

// The first call announces the bad game; later calls are its flek round,
// in which a defender may take a betl over as durch.
void TGame::BadQuestion() {
    if (state_ != gsBadQuestion) {
        state_ = gsBadQuestion;
        // A human who took over after a bad suit still has a trump game in mode_ and must name his
        // own; one who took a betl over has gmDurch set already and is not asked.
        if (declarer_ == human_ && mode_.IsTrumpGame()) mode_.SetMode(questions_.AskBad());
        table_.Bubbles.SayGame(turn_, mode_.GetMode(), mode_.Pay);
        if (observer_) observer_->GameAnnounced(turn_, mode_.GetMode(), mode_.Pay);
        ShowLabels();
        SetTimer(tkBubble, turn_ == 3);
        return;
    }
    Log("Compass = " + std::to_string(turn_));
    const int declarer = declarer_->Compass;
    const bool canFlek = BeginBadTurn(flek_, turn_, declarer);
    if (turn_ == HumanCompass) {
        BadAnswer(questions_.AskFlekBad(mode_, flek_, canFlek));
        return;
    }
    TPlayer& seat = Seat(turn_);
    TFlekBadAnswer answer = seat.AnswerFlekBad(mode_, declarer, canFlek, flek_);
    if (seat.Level != plStandard) {
        const TFlekBadSituation situation =
            seat.FlekBadSituation(mode_, flek_, canFlek, declarer, HattersOwnBadGame(), badSteps_);
        const int thinker = turn_;
        const std::size_t asked = badSteps_.size();
        if (ThinkChoice<TFlekBadAnswer>(
                seat, answer,
                [situation, answer, &strong = StrongSeat(turn_)](const std::atomic<bool>& stop) {
                    return strong.FlekBad(situation, answer, &stop);
                },
                [this, thinker, asked](const TFlekBadAnswer& chosen) {
                    // Only while the seat is still to answer.
                    if (state_ == gsBadQuestion && turn_ == thinker && badSteps_.size() == asked)
                        BadAnswer(chosen);
                })) {
            return;
        }
        answer = StrongSeat(turn_).FlekBad(situation, answer);
    }
    BadAnswer(answer);
}

void TGame::BadAnswer(const TFlekBadAnswer& answer) {
    const int declarer = declarer_->Compass;
    if (answer.Flek) PlaySound(wcFlek);
    const bool over = ApplyBadAnswer(flek_, turn_, declarer, answer);
    badSteps_.push_back({turn_, answer});
    if (observer_) observer_->FlekBadAnswered(turn_, answer);

    if (answer.TakeDurch) {
        Log("Taking it for durch...");
        // Taken before declarer_ is overwritten on the next line; the old declarer is the one
        // whose talon changes hands.
        talonGiver_ = declarer_;
        declarer_ = &Seat(turn_);
        mode_.SetMode(gmDurch);
        flek_.Clear();
        // The durch has rounds of its own.
        badSteps_.clear();
        // The same state as after a bad suit answer, so the talon changes hands in the same way.
        // The value of over is not looked at on this path, as new rounds follow.
        state_ = gsBadsuit;
        ShowLabels();
    } else if (over) {
        EndBidding(gsBeforePlay);
        table_.Bubbles.SaySilent(turn_);
        SetTimer(tkLastBubble);
        return;
    }
    if (turn_ == declarer_->Compass && flek_.GameOpen) table_.Bubbles.HideAll();
    table_.Bubbles.SayFlekBad(turn_, flek_, answer.Flek, answer.TakeDurch);
    SetTimer(tkBubble, turn_ == 3);
}

// Both tests are needed. If a defender plays betl with the hatter's talon and the hatter takes
// that over as durch, the hatter declares again, but talonGiver_ is the defender and the result is
// false.
bool TGame::HattersOwnBadGame() const {
    return declarer_ == hatterPlayer_ && talonGiver_ == hatterPlayer_;
}

// Gives the seats what the bidding left for the play before the observer hears of its end. After a
// bad game FlekSteps is set to an empty list, so steps of an earlier hand do not linger.
void TGame::EndBidding(TGameState next) {
    state_ = next;
    const bool hattersBad = !mode_.IsTrumpGame() && HattersOwnBadGame();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        Seat(seat).HattersBadGame = hattersBad;
        Seat(seat).FlekSteps = mode_.IsTrumpGame() ? flekSteps_ : std::vector<TFlekStep>{};
    }
    if (observer_) observer_->BiddingEnded(declarer_->Compass, mode_, flek_);
}

// The announced game in the note lines under the players' names.
void TGame::ShowLabels() {
    const auto& boxes = table_.TrickBoxes;
    if (!mode_.IsTrumpGame()) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const bool declares = seat == declarer_->Compass;
            // The other seats are wiped too, because an earlier declarer may still carry a note
            // from before a takeover.
            boxes[Slot(seat)]->SetNote(declares ? (mode_.Betl ? "Betl" : "Durch") : "");
        }
        return;
    }
    if (mode_.SevenAgainst) {
        boxes[Slot(mode_.SevenAgainstCompass)]->SetNote(mode_.HundredAgainst ? "107 proti"
                                                                             : "Sedma proti");
        if (mode_.HundredAgainst && turn_ != mode_.SevenAgainstCompass) {
            boxes[Slot(turn_)]->SetNote("100 proti");
        }
    } else if (mode_.HundredAgainst) {
        boxes[Slot(turn_)]->SetNote("100 proti");
    }
    const std::size_t suit = Slot(TrumpSuit());
    std::string text;
    switch (mode_.GetMode()) {
        case gm7:
            text = std::string(SuitAdjectives[suit]) + " sedma";
            break;
        case gm100:
            text = std::string("100 ") + SuitGenitives[suit];
            break;
        case gm107:
            text = std::string("107 ") + SuitGenitives[suit];
            break;
        default:
            text = std::string(SuitNames[suit]) + " trumf";
            break;
    }
    boxes[Slot(hatter_)]->SetNote(text);
}

}  // namespace zolvar
