// The controller's states, its timer, the event dispatch and the start of a
// hand.

#include "game/game.h"

#include "cards/legalmoves.h"
#include "common/paths.h"
#include "common/random.h"

namespace zolvar {

namespace {

// Runs a hand of the card game as a state machine: state_ tells what the hand waits for, and a
// timer tick, a finished card flight, a card click or the table button enters a handler that does
// the step for that state. New picks the hatter, resets through Init, deals and hands over to
// SelectTrump; from there TimerTimer and the animation handlers lead through talon, questions and
// play to EndOfHand, and a tick in gsNext begins the next hand. The constructor hooks the handlers
// to the borrowed table and the destructor unhooks them, so the table has to live longer than the
// controller.
constexpr std::array<const char*, 26> StateNames = {
    "gsUnknown",
    "gsSleep",
    "gsSelectTrump",
    "gsTrumpSelected",
    "gsTalonForBad",
    "gsTalonForGood",
    "gsAfterTalonForBad",
    "gsAfterTalonForGood",
    "gsBadsuit",
    "gsCompTalon",
    "gsCompBadTalon",
    "gsCompBadSuit",
    "gsSuitQuestion",
    "gsBeforeGoodQuestion",
    "gsBeforeGoodQuestion2",
    "gsGoodQuestion",
    "gsBadQuestion",
    nullptr,  // gsWaitTalon has no log name
    "gsBeforePlay",
    "gsPlay",
    "gsTrick",
    "gsCaught",
    "gsBill",
    "gsNext",
    "gsSkipped",
    nullptr,  // nor has gsShown
};

}  // namespace

std::string StateName(int state) {
    // The range test comes first because the value is used as an index: -1 or 26 gives null
    // without touching the table, which must keep the order of TGameState.
    const char* name = state >= 0 && state < static_cast<int>(StateNames.size())
                           ? StateNames[static_cast<std::size_t>(state)]
                           : nullptr;
    // A null name has to be replaced here, since appending a null pointer to a std::string is
    // undefined. StateName(2) gives " State = gsSelectTrump", StateName(17) " State = state not
    // found!".
    return std::string(" State = ") + (name ? name : "state not found!");
}

const char* EndKindName(TEndKind end) {
    switch (end) {
        case ekNormal:
            return "normal";
        case ekCaught:
            return "caught";
        case ekSkipped:
            return "skipped";
        case ekLaidDown:
            return "laid_down";
    }
    // Reached only by a value outside the four cases; the caller then gets an empty text and not a
    // null pointer.
    return "";
}

TGame::TSeed::TSeed(TRandom& random, TSeeding seeding) {
    // This depends on seed_ being the first member declared in TGame, as members are initialised
    // in declaration order. Declared below hatter_ or pack_, it would seed the source only after
    // they had been given it and the first hatter had been drawn.
    if (seeding == TSeeding::FromClock) random.SeedFromClock();
}

TGame::TGame(TTable& table, TQuestions& questions, TStepTimer& timer, TBillPresenter& bill,
             TGameHost& host, THandHistory& history, TGameContext& context, TSeeding seeding)
    : seed_(context.Random, seeding),
      table_(table),
      questions_(questions),
      timer_(timer),
      bill_(bill),
      host_(host),
      history_(history),
      context_(context),
      setting_(context.Setting),
      stats_(context.Stats),
      moneyLog_(context.MoneyLog),
      log_((context.Paths.WritableDir / "game.log").string()),
      hatter_(context.Random.Between(1, SeatCount)),
      pack_(context.Random) {
    // Compass numbers index the arrays directly, so slot 0 stays null and must not be
    // dereferenced. The strong seat is made second because it is given a reference to the player
    // just created.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        players_[Slot(seat)] = std::make_unique<TPlayer>(seat, context.Random);
        players_[Slot(seat)]->SetLogDir(context.Paths.WritableDir);
        strongSeats_[Slot(seat)] = std::make_unique<TStrongSeat>(Seat(seat), context.Random);
    }
    human_ = players_[1].get();
    // These are plain pointers into players_, which owns the seats. Init resets the seats in place
    // and does not replace them, so the pointers stay valid from hand to hand.
    hatterPlayer_ = &Seat(hatter_);
    declarer_ = hatterPlayer_;
    talonGiver_ = hatterPlayer_;

    // The box passed in is ignored: the handlers go by state_, and both computer seats share one.
    table_.HumanHandBox.OnMoveDone = [this](TCardBox&) { HumanCardAnimated(); };
    table_.CompHandBox2.OnMoveDone = [this](TCardBox&) { CompCardAnimated(); };
    table_.CompHandBox3.OnMoveDone = [this](TCardBox&) { CompCardAnimated(); };
    table_.DropBox.OnMoveDone = [this](TCardBox&) { DropAnimated(); };
    for (int seat = 1; seat <= SeatCount; ++seat) {
        table_.TrickBoxes[Slot(seat)]->OnMoveDone = [this](TCardBox&) { TrickAnimated(); };
    }
    table_.TrumpBox.OnMoveDone = [this](TCardBox&) { TrumpAnimated(); };
    // The end of a flight into the talon box moves no step on.
    table_.TalonBox.OnMoveDone = [](TCardBox&) {};
    table_.DXMachine.OnKey = [this](TTableKey key) { TableKey(key); };
}

TGame::~TGame() {
    LogHandler("Destroy");
    // Work on the decision runner may still be using a seat that this controller owns, so it is
    // stopped before the members are destroyed.
    StopThinking();
    // The table outlives the controller: nothing may call back into it.
    table_.HumanHandBox.OnHandCardClick = nullptr;
    for (TCardBox* box :
         std::array<TCardBox*, 9>{&table_.HumanHandBox, &table_.CompHandBox2, &table_.CompHandBox3,
                                  &table_.TrickBox1, &table_.TrickBox2, &table_.TrickBox3,
                                  &table_.DropBox, &table_.TrumpBox, &table_.TalonBox}) {
        box->OnMoveDone = nullptr;
    }
    table_.DXMachine.OnAnimationEnd = nullptr;
    table_.DXMachine.OnKey = nullptr;
}

// --- helpers ---------------------------------------------------------------

std::array<const THand*, 4> TGame::Hands() const {
    // Indexed by compass like players_, with null in slot 0. The pointers show the live hands,
    // which change as cards are laid.
    return {nullptr, &players_[1]->Hand, &players_[2]->Hand, &players_[3]->Hand};
}

void TGame::Log(const std::string& text) {
    log_.Log(text);
    // Calling an empty std::function throws, hence the test when nobody listens.
    if (OnLog) OnLog(text);
}

void TGame::LogHandler(const char* name) {
    Log(std::string("Game.") + name + StateName());
}

void TGame::LogMode() {
    Log(std::string(" Mode = ") + mode_.ModeName());
}

void TGame::PlaySound(int category) {
    if (waves_) waves_->Play(category);
}

void TGame::SetTimer(TTimerKind kind, bool immediate) {
    // The delays are read at each call, so a changed setting counts from the next step armed.
    const TGameDelays delays = EffectiveDelays(setting_.Delays);
    int interval = 1;
    switch (kind) {
        case tkAtOnce:
            break;
        case tkTrump:
            interval = delays.Trump;
            break;
        case tkTalon:
            interval = delays.Talon;
            break;
        case tkBubble:
            interval = delays.Bubble;
            break;
        case tkLastBubble:
            interval = delays.LastBubble;
            break;
        case tkCard:
            interval = delays.Card;
            break;
        case tkTrick:
            interval = delays.Trick;
            break;
        case tkSecond:
            interval = 1000;
            break;
    }
    // The added millisecond keeps a delay of 0 from giving an interval of 0. tkAtOnce thus waits 2
    // ms, tkSecond 1001 ms, and immediate cuts any kind to 1 ms.
    ++interval;
    if (immediate) interval = 1;
    timer_.SetInterval(interval);
    timer_.SetEnabled(true);
}

// The handler's presence is itself the enabled flag, which HumanClickEnabled reads. OfferChoices
// follows the change so that the keyboard's highlight keeps to what a click can do.
void TGame::EnableHumanClick() {
    table_.HumanHandBox.OnHandCardClick = [this](TCardNo card) { HumanCardClick(card); };
    OfferChoices();
}

void TGame::DisableHumanClick() {
    table_.HumanHandBox.OnHandCardClick = nullptr;
    OfferChoices();
}

bool TGame::HumanClickEnabled() const {
    return static_cast<bool>(table_.HumanHandBox.OnHandCardClick);
}

void TGame::ShowButton(bool enabled, const std::string& caption) {
    // The two flags keep what the host was last told, so that ButtonReady can answer without
    // asking it. HideButton clears only the first, which is enough because ButtonReady needs both.
    buttonShown_ = true;
    buttonEnabled_ = enabled;
    host_.ShowTableButton(enabled, caption);
}

void TGame::HideButton() {
    buttonShown_ = false;
    host_.HideTableButton();
}

void TGame::SortHumanHand(THand& hand) const {
    const TGameAppearance& look = setting_.Appearance;
    // Sorting 0 and 1 set the first flag to false and true; from 2 up the hand keeps the order it
    // has. Sorting 1 with SortingX 0 calls Sort(true, false).
    if (look.Sorting < 2) hand.Sort(look.Sorting == 1, look.SortingX == 1);
}

// --- the start of a hand -------------------------------------------------

void TGame::New() {
    PlaySound(wcRozdani);
    host_.ProcessPendingAndPause();
    Log(std::string(46, '-'));
    LogHandler("New");
    host_.EnableNewAndOptions(false);
    // The hatter moves on before Init and StartHand, which both use the new value for the
    // highlight and the seats' roles. The first hand therefore goes to the seat after the one
    // drawn in the constructor.
    hatter_ = NextCompass(hatter_);
    const TGameShuffling& mixing = setting_.Shuffling;
    // A hand cut short by an opened record left the pack without its cards.
    if (pack_.Count != CardCount) pack_ = TPack(context_.Random);
    // Set after the pack may have been replaced, as the new one has not been given these settings.
    pack_.SetShuffling(mixing.Shuffles, mixing.Cuts, mixing.MinThrow, mixing.MaxThrow);
    pack_.Shuffle();
    pack_.Cut();
    Init();
    StartHand();
    Log("Hatter = " + std::to_string(hatter_));
    Deal();
    std::array<std::vector<TCardNo>, 4> dealt;
    dealRecord_.clear();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const THand& hand = Seat(seat).Hand;
        // Cards counts from 1, so the copy skips entry 0: a hand of 12 is entries 1 to 12.
        dealt[Slot(seat)].assign(hand.Cards.begin() + 1, hand.Cards.begin() + 1 + hand.Count);
        if (seat > 1) dealRecord_ += "\r\n";
        dealRecord_ += Seat(seat).HandText();
    }
    // History and observer get the deal before SelectTrump, while the hands still hold all the
    // cards dealt.
    history_.AddDeal(hatter_, Hands());
    if (observer_) observer_->Dealt(hatter_, dealt);
    SelectTrump();
}

// The hatter's seat opens the hand and declares until a bad game is taken
// over.
void TGame::StartHand() {
    turn_ = hatter_;
    hatterPlayer_ = &Seat(hatter_);
    declarer_ = hatterPlayer_;
    talonGiver_ = hatterPlayer_;
}

void TGame::Init() {
    LogHandler("Init");
    ++deals_;
    // A tick still pending from the previous hand would otherwise run a step on the cleared table.
    timer_.SetEnabled(false);
    // A record may be opened while cards still fly: they stop where they
    // are, and the end of their flight reports to nobody.
    table_.DXMachine.StopMovements();
    table_.DXMachine.OnAnimationEnd = nullptr;
    // So may it be while the human was to click; a computer hatter's hand
    // must not hear his clicks.
    DisableHumanClick();
    table_.Highlight.Forget();
    // Stopped before the seats are reset below, because a running choice belongs to the old hand.
    StopThinking();
    history_.Clear();
    talon_.Clear();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        Seat(seat).Reset();
        const int level = seatLevels_[Slot(seat)];
        // A seat level of -1 follows the settings, any from 0 up overrides them. Level and prices
        // are taken here once a hand, so a change does not act in the middle of one.
        Seat(seat).Level = level >= 0 ? static_cast<TPlayerLevel>(level) : EffectiveLevel(setting_);
        Seat(seat).Prices = PricesOf(setting_);
        table_.HandBoxes[Slot(seat)]->Clear();
        table_.TrickBoxes[Slot(seat)]->Clear();
    }
    // Needs hatter_ already set for the new hand.
    table_.TrickBoxes[Slot(hatter_)]->SetHighlight(true);
    table_.DropBox.Clear();
    table_.TrumpBox.Clear();
    table_.TalonBox.Clear();
    mode_.Clear();
    flek_.Clear();
    flekSteps_.clear();
    badSteps_.clear();
    tricks_.Clear();
    // Zero stands for no trump card; the button and its handler test for a value above 0.
    trumpCard_ = 0;
    HideButton();
}

void TGame::DealTo(TPlayer& seat, int count) {
    for (int i = 0; i < count; ++i) seat.ReceiveCard(pack_.TakeTop());
}

// Seven to the hatter, then five each round the table twice.
void TGame::Deal() {
    int seat = hatter_;
    DealTo(Seat(seat), 7);
    // Packet 1 was the hatter's seven. Packets 2 to 6 begin with the next seat, so packet 4 is the
    // hatter's again: he ends with 12 cards and the others with 10, 32 in all.
    for (int packet = 2; packet <= 6; ++packet) {
        seat = NextCompass(seat);
        DealTo(Seat(seat), 5);
    }
}

// --- events ----------------------------------------------------------------

void TGame::TimerTimer() {
    LogHandler("TimerTimer");
    Log("Compass = " + std::to_string(turn_));
    // Each tick counts once. The timer goes off before the steps because they arm it again through
    // SetTimer; switched off at the end, it would cancel the wait they had just set.
    timer_.SetEnabled(false);
    // Each test reads state_ afresh, so a step that changes it can be followed by a later one in
    // the same tick.
    if (state_ == gsSelectTrump && hatter_ != HumanCompass) CompLaysTrump();
    if (state_ == gsCompTalon) CompDiscards();
    if (state_ == gsCompBadTalon) CompBadDiscards();
    if (state_ == gsSuitQuestion) {
        SuitQuestion();
        // Without this return the switch would act at once on the state that SuitQuestion leaves,
        // skipping the wait before it.
        return;
    }
    if (state_ == gsBadsuit) TakeTalon();
    switch (state_) {
        case gsBeforeGoodQuestion:
            table_.TrumpBox.FaceUpAll();
            // The trump card is turned up in one tick and the game announced in the next, so the
            // two are separate steps.
            SetTimer(tkAtOnce);
            state_ = gsBeforeGoodQuestion2;
            break;
        case gsBeforeGoodQuestion2:
            AnnounceGood();
            break;
        case gsGoodQuestion:
            // The turn moves here and not in the question methods, so a handler that calls
            // BadQuestion directly, such as CompCardAnimated, puts it to the seat already on turn.
            turn_ = NextCompass(turn_);
            GoodQuestion();
            break;
        case gsBadQuestion:
            turn_ = NextCompass(turn_);
            BadQuestion();
            break;
        case gsBeforePlay:
            StartPlay();
            break;
        case gsPlay:
            Play();
            break;
        case gsTrick:
            // No timer is armed here: the cards' arrival in the winner's box calls TrickAnimated,
            // which goes on. The winner must be settled before the state becomes gsTrick.
            table_.DropBox.SendTrick(*table_.TrickBoxes[Slot(tricks_.Current().Winner)]);
            break;
        case gsCaught:
        case gsBill:
        case gsSkipped:
        case gsShown:
            EndOfHand();
            break;
        case gsNext:
            New();
            break;
        default:
            break;
    }
}

void TGame::HumanCardAnimated() {
    LogHandler("HumanCardAnimated");
    if (state_ == gsSelectTrump && trumpCard_ > 0) ShowButton(true, "");
    if (state_ == gsTrumpSelected) EnableHumanClick();
    if (state_ == gsTalonForBad || state_ == gsTalonForGood) {
        // In a bad game no card stays aside for trumps, so the one chosen earlier is forgotten.
        if (state_ == gsTalonForBad) trumpCard_ = 0;
        EnableHumanClick();
        // The button waits for both talon cards; with one laid, the clicks are open but there is
        // nothing to confirm.
        if (talon_.Count == 2) ShowButton(true, "");
    }
    if (state_ == gsAfterTalonForGood) SuitQuestion();
    if (state_ == gsAfterTalonForBad) BadQuestion();
    if (state_ == gsBadsuit) {
        // The human must press the button before he can lay a talon; HumanButtonClick then moves
        // on to gsTalonForBad.
        state_ = gsWaitTalon;
        ShowButton(true, "Talon");
        table_.Bubbles.HideAll();
    }
    if (state_ == gsBeforePlay) FirstTrick();
}

void TGame::CompCardAnimated() {
    LogHandler("CompCardAnimated");
    // gsCompTalon covers both the wait before the discard and the flight of the discarded cards.
    // The else keeps the state set here from being taken in the same call for a talon already
    // laid.
    if (state_ == gsSelectTrump) {
        state_ = gsCompTalon;
        SetTimer(tkTalon);
    } else if (state_ == gsCompTalon) {
        history_.AddTalon(declarer_->Compass, talon_);
        if (observer_) observer_->TalonLaid(declarer_->Compass, talon_);
        if (mode_.IsTrumpGame()) {
            SuitQuestion();
        } else {
            BadQuestion();
        }
    } else {
        // Tested before gsCompBadSuit, which sets this very state. In the other order the talon
        // would be recorded before CompBadDiscards had run.
        if (state_ == gsCompBadTalon) {
            history_.AddTalon(declarer_->Compass, talon_);
            if (observer_) observer_->TalonLaid(declarer_->Compass, talon_);
            BadQuestion();
        }
        if (state_ == gsCompBadSuit) {
            state_ = gsCompBadTalon;
            table_.Bubbles.HideAll();
            // Said after HideAll, which would otherwise take this bubble away too.
            table_.Bubbles.SayThinking(turn_);
            SetTimer(tkBubble);
        }
        if (state_ == gsBeforePlay) FirstTrick();
        if (state_ == gsShown) SetTimer(tkBubble);
    }
}

void TGame::TrumpAnimated() {
    // Clicks open whatever the state; HumanCardClick decides whether one means anything.
    EnableHumanClick();
}

void TGame::HumanCardClick(TCardNo card) {
    LogHandler("HumanCardClick");
    switch (state_) {
        case gsSelectTrump:
            if (hatter_ == HumanCompass) HumanTrumpClick(card);
            break;
        case gsTrumpSelected:
        case gsTalonForBad:
        case gsTalonForGood:
            HumanTalonClick(card);
            break;
        case gsPlay:
            // A click out of turn or on a card the rules forbid changes nothing, and clicks stay
            // enabled for another try.
            if (turn_ == HumanCompass && HumanMoves().Contains(card)) {
                // Closed before the card is laid, so a second click cannot lay another while the
                // first is on its way.
                DisableHumanClick();
                // A hint still thinking is no longer wanted.
                StopThinking();
                SelectCard(card);
            }
            break;
        default:
            break;
    }
    OfferChoices();
}

void TGame::HumanButtonClick() {
    LogHandler("HumanButtonClick");
    switch (state_) {
        case gsSelectTrump:
            if (hatter_ == HumanCompass && trumpCard_ > 0) {
                // The demo's search of a game is no longer wanted.
                StopThinking();
                HumanConfirmsTrump();
            }
            break;
        case gsTalonForBad:
        case gsTalonForGood:
            // The count is checked again here, so a press with fewer than two cards laid does
            // nothing.
            if (talon_.Count == 2) HumanConfirmsTalon();
            break;
        case gsWaitTalon:
            state_ = gsTalonForBad;
            EnableHumanClick();
            table_.HumanHandBox.LowerAll();
            // Shown but disabled: HumanCardAnimated enables it once two cards lie in the talon.
            ShowButton(false, "Talon");
            break;
        default:
            break;
    }
}

}  // namespace zolvar
