/*
 * Keeps an ordered list of cards with target positions and turns it into calls on the drawing
 * machine. Adding, removing or editing an item changes only the list; the sprites follow when a
 * Place, Animate or Apply method runs. MoveCardTo links two boxes: the target's AddItem picks the
 * place, then the target animates the card. When the machine's burst of movement ends, the box
 * that animated last raises its OnMoveDone.
 */
#include "table/cardbox.h"

#include <algorithm>

namespace zolvar {

int AnimationFrames(int speed, const TGameSetting& setting) {
    if (speed == -1) speed = setting.Appearance.Animations;
    // Checked after the -1 lookup, so a bad stored setting is caught as well: a setting of 2 gives
    // 15 frames, a setting of 9 becomes index 1 and gives 25.
    if (speed < 0 || speed >= static_cast<int>(AnimationSteps.size())) speed = 1;
    return AnimationSteps[static_cast<std::size_t>(speed)];
}

TCardBox::TCardBox(TDXMachine& machine, const TGameSetting& setting, int x, int y, int zBase)
    : machine_(machine), setting_(setting), x_(x), y_(y), zBase_(zBase) {
    // A trick pile takes up to 30 cards and four marriage queens.
    items_.reserve(CardCount);
}

void TCardBox::Clear() {
    items_.clear();
}

void TCardBox::AddCard(TCardNo card) {
    // Count() is read before the item is in, so the first card of a box with zBase 20 gets Z 21.
    items_.push_back({0, 0, Count() + 1 + zBase_, card, false});
}

void TCardBox::AddItem(const TCardBoxItem& source) {
    items_.push_back({source.X, source.Y, Count() + 1 + zBase_, source.Card, source.FaceUp});
}

void TCardBox::RemoveCard(TCardNo card) {
    const int i = IndexOf(card);
    // An absent card is ignored. The remaining items keep their Z.
    if (i > 0) items_.erase(items_.begin() + (i - 1));
}

int TCardBox::IndexOf(TCardNo card) const {
    for (int i = Count(); i >= 1; --i) {
        if (Item(i).Card == card) return i;
    }
    return 0;
}

TCardBoxItem* TCardBox::Find(TCardNo card) {
    const int i = IndexOf(card);
    return i > 0 ? &items_[static_cast<std::size_t>(i - 1)] : nullptr;
}

void TCardBox::PlaceAll() {
    for (const TCardBoxItem& item : items_) {
        machine_.PlaceCard(item.X, item.Y, item.Z, item.FaceUp, item.Card);
    }
}

void TCardBox::FaceUpAll() {
    for (TCardBoxItem& item : items_) {
        item.FaceUp = true;
        machine_.PlaceCard(item.X, item.Y, item.Z, item.FaceUp, item.Card);
    }
}

void TCardBox::FaceDownAll() {
    for (TCardBoxItem& item : items_) item.FaceUp = false;
    PlaceAll();
}

void TCardBox::HideAll() {
    for (const TCardBoxItem& item : items_) {
        machine_.PlaceCard(ParkX, ParkY, item.Z, item.FaceUp, item.Card);
    }
}

void TCardBox::ApplyZ() {
    for (const TCardBoxItem& item : items_) machine_.SetCardZ(item.Card, item.Z);
}

void TCardBox::SetFaceAll(bool faceUp) {
    for (const TCardBoxItem& item : items_) machine_.SetCardFace(item.Card, faceUp);
}

void TCardBox::MoveDone() {
    if (!OnMoveDone) return;
    // The controller may reassign handlers while it handles this one.
    auto handler = OnMoveDone;
    handler(*this);
}

void TCardBox::AnimateCard(TCardNo card, int speed) {
    const int frames = AnimationFrames(speed, setting_);
    const TCardBoxItem* item = Find(card);
    if (item == nullptr) return;
    // The machine has one OnAnimationEnd, so the last box to animate gets the report for the whole
    // burst. The lambda holds this, so the box must outlive the movement.
    machine_.OnAnimationEnd = [this](TDXMachine&) { MoveDone(); };
    machine_.MoveCard(item->X, item->Y, frames, card);
}

void TCardBox::AnimateAll(int speed) {
    // Stacking is set first so that cards overlap correctly on the way. An empty box starts no
    // movement and reports nothing.
    ApplyZ();
    // By index: a card's animation never changes the items.
    for (int i = 1; i <= Count(); ++i) AnimateCard(Item(i).Card, speed);
}

void TCardBox::MoveCardTo(TCardNo card, TCardBox* target, int speed) {
    if (target == nullptr) {
        AnimateCard(card, speed);
        return;
    }
    const TCardBoxItem* item = Find(card);
    if (item == nullptr) return;
    // A copy, because the item pointed to is erased below.
    const TCardBoxItem source = *item;
    target->AddItem(source);
    RemoveCard(card);
    target->AnimateCard(card, speed);
}

}  // namespace zolvar
