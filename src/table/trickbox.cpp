/*
 * Places won cards and marriage queens around a seat's pile and keeps its two text lines up to
 * date. Adding a card happens in two steps: the machine first draws it with its new face where it
 * lies, then the item's coordinates are changed to the destination, so a later animation has a way
 * to travel. Changes to the texts or the highlight all go through UpdateLabels, which redraws both
 * lines in one colour.
 */
#include "table/trickbox.h"

#include <algorithm>

#include "common/random.h"
#include "settings/numbers.h"

namespace zolvar {

namespace {

struct TTrickLayout {
    int X, Y;
    TOffset Pile;
};

// By Compass 1..3 (slot 0 unused).
constexpr TTrickLayout TrickLayouts[4] = {
    {0, 0, {0, 0}},
    {640, 520, {35, -160}},
    {96, 5, {35, 64}},
    {640, 5, {35, 64}},
};

const TTrickLayout& LayoutOf(int compass) {
    // A compass outside 1..3 falls back to slot 0, so the table is not read past its ends.
    return TrickLayouts[compass >= 1 && compass <= SeatCount ? compass : 0];
}

constexpr int TrickZBase = 30;
constexpr int JitterX = 10;
constexpr int JitterY = 10;
constexpr int MarriageJitterX = 5;
constexpr int MarriageJitterY = 5;
constexpr int MaxMarriages = 4;
// Places of the marriage queens around the pile, 1..4 (slot 0 unused).
constexpr TOffset MarriageOffsets[MaxMarriages + 1] = {
    {0, 0}, {-25, -20}, {25, -20}, {25, 20}, {-25, 20}};

constexpr int NoteLineBelow = 18;
constexpr int NameSize = 10;
constexpr int NoteSize = 8;

}  // namespace

TTrickBox::TTrickBox(TDXMachine& machine, const TGameSetting& setting, int compass, TRandom& random,
                     char separator)
    : TCardBox(machine, setting, LayoutOf(compass).X, LayoutOf(compass).Y, TrickZBase),
      seat_(compass),
      random_(random),
      separator_(separator),
      nameLabel_(machine.AddLabel()),
      noteLabel_(machine.AddLabel()),
      pileOffset_(LayoutOf(compass).Pile) {
    // Runs last because it writes to both labels. The class name is spelled out since a virtual
    // call in a constructor would not reach a derived override anyway.
    TTrickBox::Clear();
}

void TTrickBox::Clear() {
    TCardBox::Clear();
    marriageCount_ = 0;
    const std::size_t seat = static_cast<std::size_t>(std::clamp(seat_, 0, SeatCount));
    caption_ = setting_.Names[seat] + " [" + FixedText(setting_.Credits[seat], 2, separator_) + "]";
    note_.clear();
    highlight_ = false;
    UpdateLabels();
}

void TTrickBox::AddItem(const TCardBoxItem& source) {
    TCardBox::AddItem(source);
    TCardBoxItem& item = Last();
    item.FaceUp = false;
    machine_.PlaceCard(item.X, item.Y, item.Z, item.FaceUp, item.Card);
    // Two statements fix the order of the draws, x before y; inside one call's arguments the order
    // would be up to the compiler.
    const int jx = random_.Between(-JitterX, JitterX);
    const int jy = random_.Between(-JitterY, JitterY);
    // Seat 1 aims at x 640 + 35 = 675 and y 520 - 160 = 360, each up to 10 pixels off.
    item.X = x_ + pileOffset_.X + jx;
    item.Y = y_ + pileOffset_.Y + jy;
}

void TTrickBox::AddMarriageCard(const TCardBoxItem& source) {
    TCardBox::AddItem(source);
    ++marriageCount_;
    TCardBoxItem& item = Last();
    item.FaceUp = true;
    machine_.PlaceCard(item.X, item.Y, item.Z, item.FaceUp, item.Card);
    // The count is already raised, so the first queen takes slot 1: for seat 2 that is 96 + 35 -
    // 25 = 106 across and 5 + 64 - 20 = 49 down, before jitter. A fifth would share slot 4.
    const TOffset& place = MarriageOffsets[std::min(marriageCount_, MaxMarriages)];
    const int jx = random_.Between(-MarriageJitterX, MarriageJitterX);
    const int jy = random_.Between(-MarriageJitterY, MarriageJitterY);
    item.X = jx + x_ + pileOffset_.X + place.X;
    item.Y = jy + y_ + pileOffset_.Y + place.Y;
}

void TTrickBox::SetNote(const std::string& text) {
    note_ = text;
    UpdateLabels();
}

void TTrickBox::SetHighlight(bool value) {
    highlight_ = value;
    UpdateLabels();
}

void TTrickBox::UpdateLabels() {
    const TColor color = highlight_ ? clYellow : clWhite;
    machine_.SetLabel(x_, y_, nameLabel_, caption_, color, NameSize, 0);
    machine_.SetLabel(x_, y_ + NoteLineBelow, noteLabel_, note_, color, NoteSize, 0);
}

void PlayMarriage(TCardBox& box, TCardNo card, TTrickBox& trickBox) {
    const int i = box.IndexOf(card);
    if (i == 0) return;
    // The item is copied to the trick box before its removal, while index i still points at it.
    trickBox.AddMarriageCard(box.Item(i));
    box.RemoveCard(card);
    trickBox.AnimateCard(card, -1);
}

}  // namespace zolvar
