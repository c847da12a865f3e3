// Game records opened and saved by the controller.

#include "game/game.h"
#include "game/gamerecord.h"

namespace zolvar {

void TGame::LoadRecord(const std::filesystem::path& file) {
    // Checked as a whole first: a record that will not do changes nothing.
    PlayDeal(ReadRecord(file));
}

void TGame::PlayDeal(const TRecordDeal& deal) {
    hatter_ = deal.Hatter;
    Init();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        for (const TCardNo card : deal.Hands[Slot(seat)]) Seat(seat).ReceiveCard(card);
    }
    StartHand();
    // As during a hand dealt by "Nová": the settings stay as the hand began.
    host_.EnableNewAndOptions(false);
    // "Uložit" saves the deal being played.
    dealRecord_ = RecordText(deal);
    history_.AddDeal(hatter_, Hands());
    if (observer_) observer_->Dealt(hatter_, deal.Hands);
    SelectTrump();
}

std::filesystem::path TGame::SaveRecord(const std::string& fileName) const {
    return zolvar::SaveRecord(fileName, dealRecord_);
}

}  // namespace zolvar
