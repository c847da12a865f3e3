#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "game/gameobserver.h"

namespace zolvar {

// Listens to the controller and writes each hand as one JSON object: the
// deal, the trump card, the answers of the bidding, the talons, the game
// played, the tricks, the end and the bill, with the keys in a fixed order.
class THandLog : public TGameObserver {
  public:
    using TJson = nlohmann::ordered_json;

    void Dealt(int hatter, const std::array<std::vector<TCardNo>, 4>& hands) override;
    void TrumpChosen(int seat, TCardNo card) override;
    void SuitAnswered(int seat, bool good) override;
    void GameAnnounced(int seat, TModeCode modeCode, bool pay) override;
    void FlekAnswered(int seat, const TFlekAnswer& answer) override;
    void FlekBadAnswered(int seat, const TFlekBadAnswer& answer) override;
    void TalonLaid(int seat, const TTalon& talon) override;
    void BiddingEnded(int declarer, const TGameMode& mode, const TGameFlek& flek) override;
    void TrickTaken(int number, const TTrick& trick) override;
    void HandEnded(TEndKind end) override;
    void Billed(const TBillInput& input, const TBillResult& bill,
                const std::array<double, 4>& credits) override;

    // The hand dealt last, complete once it is billed.
    const TJson& Hand() const { return hand_; }
    bool Billed() const { return billed_; }
    // The hand on one line, without its line break.
    std::string Line() const { return hand_.dump(); }

    int Hands() const { return hands_; }
    // Hands by the way they ended, indexed by TEndKind.
    const std::array<int, 4>& Ends() const { return ends_; }

  private:
    TJson hand_;
    bool billed_ = false;
    int hands_ = 0;
    std::array<int, 4> ends_{};
};

}  // namespace zolvar
