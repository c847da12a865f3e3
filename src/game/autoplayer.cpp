#include "game/autoplayer.h"

#include "game/game.h"
#include "table/table.h"

namespace zolvar {

TAutoPlayer::TAutoPlayer(TTable& table, TQuestions* person, std::function<bool()> pressButton)
    : table_(table),
      person_(person),
      pressButton_(std::move(pressButton)),
      seat_(std::make_unique<TPlayer>(HumanCompass)) {}

TAutoPlayer::~TAutoPlayer() = default;

void TAutoPlayer::SetActive(bool active) {
    if (active && !active_) plan_ = {};
    active_ = active;
}

bool TAutoPlayer::Ready() const {
    return active_ && game_ != nullptr;
}

// Its own seat, knowing what the human's seat knows now.
TPlayer& TAutoPlayer::Seat() {
    const TPlayer& human = game_->Player(HumanCompass);
    seat_->Hand = human.Hand;
    seat_->Memory = human.Memory;
    return *seat_;
}

// As a computer hatter decides when it has chosen its trump card: the game
// with all twelve cards, and the talon that game lays.
void TAutoPlayer::PlanAsHatter(TCardNo trumpCard) {
    TPlayer& seat = Seat();
    TPlan plan;
    plan.Made = true;
    plan.AsHatter = true;
    plan.Mode = seat.ChooseGame(TGameMode{}, trumpCard, plan.Pay);
    TGameMode mode;
    mode.SetMode(plan.Mode);
    plan.Talon = seat.TalonChoice(mode, trumpCard);
    plan_ = plan;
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

bool TAutoPlayer::ChooseTrump() {
    if (game_->Hatter() != HumanCompass || !game_->HumanClickEnabled()) return false;
    const TCardNo card = Seat().ChooseTrump();
    // A click on another card lowers the one raised before.
    if (game_->TrumpCard() != card) return Click(card);
    PlanAsHatter(card);
    return PressButton();
}

bool TAutoPlayer::LayTalon() {
    if (!game_->HumanClickEnabled()) return false;
    const TGameState state = game_->State();
    TGameMode planned;
    planned.SetMode(plan_.Mode);
    if (!plan_.Made) {
        if (state == gsTalonForBad) {
            PlanBadGame();
        } else {
            PlanAsHatter(game_->TrumpCard());
        }
    } else if (state == gsTalonForBad && planned.IsTrumpGame()) {
        // The trump card went back to the hand without it.
        PlanBadGame();
    }
    planned.SetMode(plan_.Mode);
    // A bad game: the trump card is taken back from its place first.
    if (!planned.IsTrumpGame() && state != gsTalonForBad && game_->TrumpCard() != 0) {
        return Click(game_->TrumpCard());
    }
    const TTalon& talon = game_->Talon();
    const auto planned2 = [this](TCardNo card) {
        return card != 0 && (card == plan_.Talon[1] || card == plan_.Talon[2]);
    };
    for (int i = 1; i <= talon.Count; ++i) {
        if (!planned2(talon.Get(i))) return Click(talon.Get(i));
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
    return Click(game_->FindBestMove());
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

int TAutoPlayer::AskGood(bool& pay) {
    if (!Ready()) {
        if (person_) return person_->AskGood(pay);
        pay = false;
        return gmGame;
    }
    TGameMode planned;
    planned.SetMode(plan_.Mode);
    if (!plan_.Made || !planned.IsTrumpGame()) PlanAsHatter(game_->TrumpCard());
    planned.SetMode(plan_.Mode);
    pay = planned.IsTrumpGame() && plan_.Pay;
    return planned.IsTrumpGame() ? plan_.Mode : int{gmGame};
}

int TAutoPlayer::AskBad() {
    if (!Ready()) return person_ ? person_->AskBad() : int{gmBetl};
    TGameMode planned;
    planned.SetMode(plan_.Mode);
    if (!plan_.Made || planned.IsTrumpGame()) PlanBadGame();
    return plan_.Mode;
}

TFlekAnswer TAutoPlayer::AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                                 bool canFlekGame) {
    if (!Ready()) {
        return person_ ? person_->AskFlek(mode, flek, canFlekSeven, canFlekGame) : TFlekAnswer{};
    }
    return Seat().AnswerFlek(mode, game_->TrumpCard(), canFlekSeven, canFlekGame, flek,
                             game_->DeclarerSeat());
}

TFlekBadAnswer TAutoPlayer::AskFlekBad(const TGameMode& mode, const TGameFlek& flek, bool canFlek) {
    if (!Ready()) return person_ ? person_->AskFlekBad(mode, flek, canFlek) : TFlekBadAnswer{};
    TPlayer& seat = Seat();
    // A computer seat remembers the talon it laid this hand: only a hatter
    // can have laid one and then face a bad game's questions as a defender.
    seat.TalonRankSum = 0;
    if (plan_.Made && plan_.AsHatter && game_->Hatter() == HumanCompass) {
        for (int i = 1; i <= 2; ++i)
            seat.TalonRankSum += plan_.Talon[i] ? CardRank(plan_.Talon[i]) : 0;
    }
    return seat.AnswerFlekBad(mode, game_->DeclarerSeat(), canFlek, flek);
}

}  // namespace zolvar
