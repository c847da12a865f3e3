/*
 * Collects the current trick in the middle of the table and passes it on to a pile. AddItem uses
 * nextSeat_ to pick the slot and then advances it, so SetLeader has to come before a trick's first
 * card.
 */
#include "table/dropbox.h"

#include "common/error.h"
#include "common/random.h"

namespace zolvar {

namespace {

constexpr int DropX = 310;
constexpr int DropY = 180;
constexpr int DropZBase = 20;
constexpr int JitterX = 10;
constexpr int JitterY = 10;
// By Compass 1..3 (slot 0 unused), from the box origin.
constexpr TOffset Slots[4] = {{0, 0}, {50, 40}, {0, 0}, {100, 0}};

}  // namespace

TDropBox::TDropBox(TDXMachine& machine, const TGameSetting& setting, TRandom& random)
    : TCardBox(machine, setting, DropX, DropY, DropZBase), random_(random) {}

void TDropBox::AddItem(const TCardBoxItem& source) {
    TCardBox::AddItem(source);
    TCardBoxItem& item = Last();
    item.FaceUp = true;
    // Placed at the source's coordinates while the item still holds them; the new target set below
    // is reached by MoveCardTo's animation.
    machine_.PlaceCard(item.X, item.Y, item.Z, item.FaceUp, item.Card);
    // Seat 1 with no jitter lies at (310 + 50, 180 + 40) = (360, 220).
    const TOffset& slot = Slots[nextSeat_ >= 1 && nextSeat_ <= SeatCount ? nextSeat_ : 0];
    const int jx = random_.Between(-JitterX, JitterX);
    item.X = jx + slot.X + x_;
    const int jy = random_.Between(-JitterY, JitterY);
    item.Y = jy + slot.Y + y_;
    nextSeat_ = NextCompass(nextSeat_);
}

void TDropBox::SendTrick(TCardBox& target) {
    if (Count() > 0) {
        // MoveCardTo removes the first item, so Item(1) is the next card each time and the order
        // of arrival is kept.
        for (int n = Count(); n > 0; --n) MoveCardTo(Item(1).Card, &target, -1);
        return;
    }
    if (target.Count() == 0) throw EZolvarError("DropBox.SendTrick error: Target.Count > 0");
    target.AnimateCard(target.Item(target.Count()).Card, -1);
}

void PlayToDrop(TCardBox& box, TCardNo card, TDropBox& dropBox) {
    box.MoveCardTo(card, &dropBox, -1);
}

}  // namespace zolvar
