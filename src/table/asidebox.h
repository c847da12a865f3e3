#pragma once

#include "table/cardbox.h"

namespace zolvar {

// The trump card laid aside, at the place of the seat that chose it. The
// human's lies face up; a computer's lies face down until FaceUpAll.
class TTrumpBox : public TCardBox {
  public:
    TTrumpBox(TDXMachine& machine, const TGameSetting& setting);

    int Seat() const { return seat_; }
    // Moves the box origin to the seat's place.
    void SetSeat(int compass);
    void AddItem(const TCardBoxItem& source) override;

  private:
    int seat_ = 1;
};

// The two talon cards, face down at the place of the seat that holds them.
class TTalonBox : public TCardBox {
  public:
    TTalonBox(TDXMachine& machine, const TGameSetting& setting);

    int Seat() const { return seat_; }
    void SetSeat(int compass);
    void AddItem(const TCardBoxItem& source) override;

  private:
    int seat_ = 1;
};

}  // namespace zolvar
