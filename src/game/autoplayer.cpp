#include "game/autoplayer.h"

#include "game/game.h"
#include "table/table.h"

namespace zolvar {

TAutoPlayer::TAutoPlayer(TTable& table, TQuestions* person, std::function<bool()> pressButton,
                         TRandom& random)
    : table_(table),
      person_(person),
      pressButton_(std::move(pressButton)),
      seat_(std::make_unique<TPlayer>(HumanCompass, random)) {}

TAutoPlayer::~TAutoPlayer() = default;

void TAutoPlayer::SetActive(bool active) {
    if (active && !active_) plan_ = {};
    active_ = active;
}

bool TAutoPlayer::Ready() const {
    return active_ && game_ != nullptr;
}

// Its own seat, knowing what the human's seat knows now; its estimate is
// the one its own decisions left, as a computer seat's is.
TPlayer& TAutoPlayer::Seat() {
    const TPlayer& human = game_->Player(HumanCompass);
    seat_->Hand = human.Hand;
    seat_->Memory = human.Memory;
    seat_->TalonRankSum = human.TalonRankSum;
    return *seat_;
}

// As a computer hatter decides when it has chosen its trump card: the game
// with all twelve cards, and the talon that game lays. The strong level
// searches with the human's own seat, off the window's thread where the game
// has a runner (then false until the plan arrives); search false takes the
// standard plan at once.
bool TAutoPlayer::PlanAsHatter(TCardNo trumpCard, bool search) {
    const TStrongBid standard = Seat().StandardBid(TGameMode{}, trumpCard);
    TPlayer& human = game_->SeatPlayer(HumanCompass);
    const TBidSituation situation = human.BidSituation(trumpCard);
    const auto keep = [this, situation](const TStrongBid& bid) {
        plan_ = {true, bid.Mode, bid.Pay, bid.Talon, situation.Hand};
    };
    if (!search || human.Level == plStandard) {
        keep(standard);
        return true;
    }
    if (game_->Thinking()) return false;
    if (game_->ThinkBid(human, trumpCard, standard, [this, keep](const TStrongBid& bid) {
            if (Active()) keep(bid);
        })) {
        return false;
    }
    keep(game_->StrongSeat(HumanCompass).Bid(situation, standard));
    return true;
}

// As a computer that has taken the talon for a bad game decides.
void TAutoPlayer::PlanBadGame() {
    TPlayer& seat = Seat();
    TPlan plan;
    plan.Made = true;
    plan.Mode = seat.ChooseBadGame(game_->Mode());
    TGameMode mode;
    mode.SetMode(plan.Mode);
    plan.Talon = seat.TalonChoice(mode, 0);
    plan_ = plan;
}

bool TAutoPlayer::Step() {
    if (!Ready() || table_.DXMachine.Animating()) return false;
    switch (game_->State()) {
        case gsSelectTrump:
            return ChooseTrump();
        case gsTrumpSelected:
        case gsTalonForBad:
        case gsTalonForGood:
            return LayTalon();
        case gsWaitTalon:
            return TakeTalon();
        case gsPlay:
            return PlayCard();
        default:
            return false;
    }
}

// As a computer hatter chooses trumps from the seven cards it has seen; the
// strong level searches off the window's thread where the game has a runner
// (then false until the card arrives).
bool TAutoPlayer::PlanTrump() {
    const TCardNo standard = Seat().ChooseTrump();
    TPlayer& human = game_->SeatPlayer(HumanCompass);
    const int deal = game_->Deals();
    const auto keep = [this, deal](TCardNo card) { trump_ = {deal, card}; };
    if (human.Level == plStandard) {
        keep(standard);
        return true;
    }
    if (game_->ThinkTrump(human, standard, [this, keep, deal](TCardNo card) {
            if (Active() && game_->Deals() == deal) keep(card);
        })) {
        return false;
    }
    keep(game_->StrongSeat(HumanCompass).Trump(human.TrumpSituation(), standard));
    return true;
}

bool TAutoPlayer::ChooseTrump() {
    if (game_->Hatter() != HumanCompass || !game_->HumanClickEnabled()) return false;
    if (trump_.Deal != game_->Deals()) {
        if (game_->Thinking()) return false;
        if (!PlanTrump()) return true;
    }
    const TCardNo card = trump_.Card;
    // A new hand: the plan of the last one is no longer good, even for the
    // same cards (a match deals them again).
    if (game_->TrumpCard() == 0) plan_ = {};
    // A click on another card lowers the one raised before.
    if (game_->TrumpCard() != card) return Click(card);
    const bool planned =
        plan_.Made && plan_.Hand == game_->SeatPlayer(HumanCompass).BidSituation(card).Hand;
    if (!planned) {
        if (game_->Thinking()) return false;
        if (!PlanAsHatter(card, true)) return true;
    }
    return PressButton();
}

bool TAutoPlayer::PlansBadGame() const {
    return plan_.Made && plan_.Mode >= gmBetl;
}

bool TAutoPlayer::LayTalon() {
    if (!game_->HumanClickEnabled()) return false;
    const TGameState state = game_->State();
    if (state == gsTalonForBad) {
        // Also when the trump card went back to the hand without it.
        if (!PlansBadGame()) PlanBadGame();
    } else if (!plan_.Made) {
        PlanAsHatter(game_->TrumpCard(), false);
    }
    // A bad game: the trump card is taken back from its place first.
    if (PlansBadGame() && state != gsTalonForBad) return Click(game_->TrumpCard());
    const TTalon& talon = game_->Talon();
    const auto planned = [this](TCardNo card) {
        return card == plan_.Talon[1] || card == plan_.Talon[2];
    };
    // A card raised that the plan does not lay is lowered again.
    for (int i = 1; i <= talon.Count; ++i) {
        if (!planned(talon.Get(i))) return Click(talon.Get(i));
    }
    for (int i = 1; i <= 2; ++i) {
        if (plan_.Talon[i] != 0 && !talon.Contains(plan_.Talon[i])) return Click(plan_.Talon[i]);
    }
    return PressButton();
}

bool TAutoPlayer::TakeTalon() {
    PlanBadGame();
    return PressButton();
}

bool TAutoPlayer::PlayCard() {
    if (game_->Turn() != HumanCompass || !game_->HumanClickEnabled()) return false;
    // A betl's first lead comes from the estimate its own seat made for the
    // game. Switched on after the person chose the game, it has none: the
    // hint's card then.
    if (!plan_.Made) return Click(game_->FindBestMove());
    const TCardNo standard = Seat().ChooseCard(game_->Mode(), game_->TrumpCard(), game_->Tricks(),
                                               game_->Flek(), game_->DeclarerSeat());
    // The strong level searches with the human's own seat, which knows what
    // the bill will count for him.
    TPlayer& human = game_->SeatPlayer(HumanCompass);
    if (human.Level == plStandard) return Click(standard);
    if (game_->Thinking()) return false;
    // Off the window's thread where the game has a runner for it.
    if (game_->ThinkFor(standard, [this](TCardNo card) {
            if (Active()) Click(card);
        })) {
        return true;
    }
    TStrongSeat& strong = game_->StrongSeat(HumanCompass);
    return Click(strong.Card(strong.View(game_->Mode(), game_->TrumpCard(), game_->Tricks(),
                                         game_->Flek(), game_->DeclarerSeat()),
                             standard));
}

// As the drawing machine passes a click on one of the human's cards on.
bool TAutoPlayer::Click(TCardNo card) {
    table_.HumanHandBox.CardClick(card);
    return true;
}

bool TAutoPlayer::PressButton() {
    return pressButton_ && pressButton_();
}

// --- the questions ---------------------------------------------------------

bool TAutoPlayer::AskSuit() {
    if (!Ready()) return person_ ? person_->AskSuit() : true;
    return Seat().AnswerSuit();
}

TModeCode TAutoPlayer::AskGood(bool& pay) {
    if (!Ready()) {
        if (person_) return person_->AskGood(pay);
        pay = false;
        return gmGame;
    }
    if (!plan_.Made || PlansBadGame()) PlanAsHatter(game_->TrumpCard(), false);
    // The question offers only the games with trumps: any other says "Hra".
    const bool trumpGame = !PlansBadGame();
    pay = trumpGame && plan_.Pay;
    return trumpGame ? plan_.Mode : gmGame;
}

TModeCode TAutoPlayer::AskBad() {
    if (!Ready()) return person_ ? person_->AskBad() : gmBetl;
    if (!PlansBadGame()) PlanBadGame();
    return plan_.Mode;
}

TFlekAnswer TAutoPlayer::AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                                 bool canFlekGame) {
    if (!Ready()) {
        return person_ ? person_->AskFlek(mode, flek, canFlekSeven, canFlekGame) : TFlekAnswer{};
    }
    // Its own seat plays standard, so the answer is the standard one.
    return Seat().AnswerFlek(mode, game_->TrumpCard(), canFlekSeven, canFlekGame, flek,
                             game_->DeclarerSeat());
}

TFlekBadAnswer TAutoPlayer::AskFlekBad(const TGameMode& mode, const TGameFlek& flek, bool canFlek) {
    if (!Ready()) return person_ ? person_->AskFlekBad(mode, flek, canFlek) : TFlekBadAnswer{};
    // Its own seat plays standard, so the answer is the standard one.
    return Seat().AnswerFlekBad(mode, game_->DeclarerSeat(), canFlek, flek);
}

}  // namespace zolvar
