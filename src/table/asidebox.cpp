/*
 * Lays the trump card and the talon at fixed places beside the seat that owns them. SetSeat picks
 * the place and AddItem reads it, so the seat must be set before cards are added; cards already in
 * the box are not moved by it.
 */
#include "table/asidebox.h"

#include <algorithm>

namespace zolvar {

namespace {

constexpr int TrumpZBase = 20;
constexpr int TalonZBase = 30;
// Origins by Compass 1..3 (slot 0 unused).
constexpr TOffset TrumpPlaces[4] = {{0, 0}, {220, 170}, {260, 170}, {530, 170}};
constexpr TOffset TalonPlaces[4] = {{0, 0}, {420, 160}, {110, 60}, {660, 60}};
// The first and the second talon card from the origin (slot 0 unused).
constexpr TOffset TalonOffsets[3] = {{0, 0}, {0, 0}, {30, 20}};

// A compass outside the seats falls back to slot 0, the origin 0, 0.
const TOffset& PlaceOf(const TOffset (&places)[4], int compass) {
    return places[compass >= 1 && compass <= SeatCount ? compass : 0];
}

}  // namespace

TTrumpBox::TTrumpBox(TDXMachine& machine, const TGameSetting& setting)
    : TCardBox(machine, setting, TrumpPlaces[1].X, TrumpPlaces[1].Y, TrumpZBase) {}

void TTrumpBox::SetSeat(int compass) {
    seat_ = compass;
    x_ = PlaceOf(TrumpPlaces, compass).X;
    y_ = PlaceOf(TrumpPlaces, compass).Y;
}

void TTrumpBox::AddItem(const TCardBoxItem& source) {
    TCardBox::AddItem(source);
    TCardBoxItem& item = Last();
    item.FaceUp = seat_ == HumanCompass;
    // The machine gets the card where it came from; only afterwards does the item take the box's
    // place.
    machine_.PlaceCard(item.X, item.Y, item.Z, item.FaceUp, item.Card);
    item.X = x_;
    item.Y = y_;
}

TTalonBox::TTalonBox(TDXMachine& machine, const TGameSetting& setting)
    : TCardBox(machine, setting, TalonPlaces[1].X, TalonPlaces[1].Y, TalonZBase) {}

void TTalonBox::SetSeat(int compass) {
    seat_ = compass;
    x_ = PlaceOf(TalonPlaces, compass).X;
    y_ = PlaceOf(TalonPlaces, compass).Y;
}

void TTalonBox::AddItem(const TCardBoxItem& source) {
    TCardBox::AddItem(source);
    TCardBoxItem& item = Last();
    item.FaceUp = false;
    machine_.PlaceCard(item.X, item.Y, item.Z, item.FaceUp, item.Card);
    // The count includes the card just added. For seat 2 the first lies at 110, 60 and the second
    // at 140, 80; further cards would share the second place.
    const TOffset& offset = TalonOffsets[std::min(Count(), 2)];
    item.X = x_ + offset.X;
    item.Y = y_ + offset.Y;
}

}  // namespace zolvar
