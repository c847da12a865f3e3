/*
 * Plays whole hands of the card game without a window. Each play method starts a hand on the
 * controller, and PlayToBill then steps it until it sleeps and hands back the log's record.
 * Settings, random source and log belong to the simulator and carry over from hand to hand.
 */
#include "sim/simulator.h"

#include "common/error.h"
#include "game/gamerecord.h"

namespace zolvar {

namespace {

// Far more steps than any hand takes: a hand that needs them goes round in
// circles.
constexpr int StepLimit = 100000;

}  // namespace

// The defaults, with cards that arrive in one frame: how many frames a
// movement takes changes nothing else.
TGameSetting TSimulator::SimSetting() {
    TGameSetting setting;
    setting.Appearance.Animations = 0;
    return setting;
}

TSimulator::TSimulator(const TSimOptions& options) : TSimulator(options, SimSetting()) {}

// The button callback reaches game_ through this, and game_ is created only in the body, so the
// callback must not run before then.
TSimulator::TSimulator(const TSimOptions& options, const TGameSetting& setting)
    : deal_(options.Deal),
      history_(context_.Setting.Names),
      table_(context_.Setting, context_.Random, context_.Separator),
      autoPlayer_(
          table_, nullptr,
          [this] {
              if (!host_.ButtonReady()) return false;
              game_->HumanButtonClick();
              return true;
          },
          context_.Random) {
    context_.Setting = setting;
    // The result is dropped: this only makes an unreadable deal throw before the game is built.
    if (!deal_.empty()) ReadRecord(deal_);
    context_.Random.Seed(options.Seed);
    context_.Random.SetDeterministicChoice(options.Deterministic);
    table_.DXMachine.SetActive(true);
    game_ = std::make_unique<TGame>(table_, autoPlayer_, timer_, bill_, host_, history_, context_,
                                    TSeeding::Keep);
    game_->SetWaves(&waves_);
    game_->SetObserver(&log_);
    autoPlayer_.Attach(*game_);
    autoPlayer_.SetActive(true);
}

TSimulator::~TSimulator() = default;

std::string TSimulator::PlayHand() {
    return PlayHandRecord().dump();
}

const THandLog::TJson& TSimulator::PlayHandRecord() {
    // A given deal is loaded again for each hand, but the random source is not reseeded here.
    if (deal_.empty()) {
        game_->New();
    } else {
        game_->LoadRecord(deal_);
    }
    return PlayToBill();
}

const THandLog::TJson& TSimulator::PlayDeal(const TRecordDeal& deal, std::uint64_t seed) {
    context_.Random.Seed(seed);
    context_.Setting.Credits = DefaultCredits;
    game_->PlayDeal(deal);
    return PlayToBill();
}

const THandLog::TJson& TSimulator::PlayToBill() {
    // The state is tested before the limit, so a hand that falls asleep on step 100000 still
    // passes.
    for (int step = 0; game_->State() != gsSleep; ++step) {
        if (step == StepLimit) {
            throw EZolvarError("Hra " + std::to_string(log_.Hands()) + " neskončila po " +
                               std::to_string(StepLimit) + " krocích;" + game_->StateName());
        }
        // The autoplayer is asked only when the headless step had nothing to do.
        if (StepHeadless(*game_, table_, timer_) || autoPlayer_.Step()) continue;
        throw EZolvarError("Hra " + std::to_string(log_.Hands()) +
                           " se zastavila a nikdo nemá tah;" + game_->StateName());
    }
    if (!log_.Billed()) {
        throw EZolvarError("Hra " + std::to_string(log_.Hands()) + " skončila bez vyúčtování.");
    }
    return log_.Hand();
}

}  // namespace zolvar
