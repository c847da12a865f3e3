/*
 * Arranges a player's cards as a fan along one side of the table and adds the human's raising,
 * lowering and clicking. Layout and Spread compute targets from the compass's row in HandLayouts;
 * Layout only rewrites items, while Spread also animates them. The human box takes over the
 * machine's card clicks and passes on those that hit its own cards or TrumpCard.
 */
#include "table/handbox.h"

#include <cmath>

namespace zolvar {

namespace {

struct THandLayout {
    int X, Y, ZBase, Extent, DirX, DirY;
};

// By Compass 1..3 (slot 0 unused).
constexpr THandLayout HandLayouts[4] = {
    {0, 0, 0, 0, 0, 0},
    {10, 400, 5, 620, 1, 0},
    {5, 5, 5, 370, 0, 1},
    {545, 5, 5, 350, -1, 0},
};

const THandLayout& LayoutOf(int compass) {
    // Another compass gets the all-zero row, whose zero direction stacks the cards at (0, 0).
    return HandLayouts[compass >= 1 && compass <= SeatCount ? compass : 0];
}

constexpr int RaiseBy = 20;
constexpr double SpreadStep = 0.8;  // cards laid open overlap by a fifth

int Sign(double v) {
    return (v > 0) - (v < 0);
}

}  // namespace

THandBox::THandBox(TDXMachine& machine, const TGameSetting& setting, int compass)
    : TCardBox(machine, setting, LayoutOf(compass).X, LayoutOf(compass).Y, LayoutOf(compass).ZBase),
      compass_(compass),
      dirX_(LayoutOf(compass).DirX),
      dirY_(LayoutOf(compass).DirY),
      extent_(LayoutOf(compass).Extent) {}

// One card lies at the origin; the fan needs two to have a step.
void THandBox::Layout() {
    const int n = Count();
    // The card's own width is taken off first, so n cards cover exactly the extent. Ten cards
    // share nine steps. With DirX -1 the fan grows leftwards from the origin.
    const double stepX = n > 1 ? double((extent_ - CardWidth) * dirX_) / (n - 1) : 0;
    const double stepY = n > 1 ? double((extent_ - CardHeight) * dirY_) / (n - 1) : 0;
    for (int i = 1; i <= n; ++i) {
        TCardBoxItem& item = items_[static_cast<std::size_t>(i - 1)];
        item.X = RoundHalfEven(x_ + (i - 1) * stepX);
        item.Y = RoundHalfEven(y_ + (i - 1) * stepY);
        item.Z = i + zBase_;
    }
}

// Only the items go: the human's TrumpCard must stay clickable on the trump
// place while the hand is rebuilt around it.
void THandBox::SetHand(const THand& hand) {
    TCardBox::Clear();
    for (int i = 1; i <= hand.Count; ++i) AddCard(hand.Get(i));
    Layout();
}

void THandBox::Spread() {
    const int n = Count();
    double stepX = n > 1 ? double((extent_ - CardWidth) * dirX_) / (n - 1) : 0;
    double stepY = n > 1 ? double((extent_ - CardHeight) * dirY_) / (n - 1) : 0;
    double startX = x_;
    double startY = y_;
    // A step wider than a card would leave gaps, so few cards are drawn together instead.
    if (std::abs(stepX) > CardWidth) {
        stepX = Sign(stepX) * CardWidth * SpreadStep;
        // Half the extent less half the fan's width, which is (n - 1) steps plus one card, centres
        // the fan.
        startX = x_ + Sign(stepX) * RoundHalfEven(extent_ / 2.0 - (n - 1) * std::abs(stepX) / 2 -
                                                  CardWidth / 2.0);
    }
    if (std::abs(stepY) > CardHeight) {
        stepY = Sign(stepY) * CardHeight * SpreadStep;
        startY = y_ + (n - 1) * stepY / 2;
    }
    for (int i = 1; i <= n; ++i) {
        TCardBoxItem& item = items_[static_cast<std::size_t>(i - 1)];
        item.X = RoundHalfEven(startX + (i - 1) * stepX);
        item.Y = RoundHalfEven(startY + (i - 1) * stepY);
        item.Z = i + zBase_;
    }
    AnimateAll(-1);
}

THumanHandBox::THumanHandBox(TDXMachine& machine, const TGameSetting& setting)
    : THandBox(machine, setting, HumanCompass) {
    // Replaces the handler the machine had. It holds this, so the box must outlive any click.
    machine.OnCardClick = [this](TCardNo card) { CardClick(card); };
}

void THumanHandBox::Clear() {
    THandBox::Clear();
    TrumpCard = 0;
}

void THumanHandBox::AddItem(const TCardBoxItem& source) {
    THandBox::AddItem(source);
    // Up to eight cards keep the coordinates they came with; the ninth and later ones recompute
    // the whole fan.
    if (Count() > 8) Layout();
}

void THumanHandBox::RevealFirstSeven() {
    for (int i = 1; i <= 7 && i <= Count(); ++i)
        items_[static_cast<std::size_t>(i - 1)].FaceUp = true;
    // Places the later cards too, with the face their items hold.
    PlaceAll();
}

void THumanHandBox::RaiseCard(TCardNo card) {
    TCardBoxItem* item = Find(card);
    if (item == nullptr) return;
    // The test stops a second raise: with y_ at 400 the card goes to 380 and stays there when
    // called again.
    if (item->Y == y_) item->Y -= RaiseBy;
    // Animated even if already raised, so OnMoveDone follows either way.
    AnimateCard(card, -1);
}

void THumanHandBox::LowerCard(TCardNo card) {
    TCardBoxItem* item = Find(card);
    if (item == nullptr) return;
    if (item->Y < y_) item->Y += RaiseBy;
    AnimateCard(card, -1);
}

void THumanHandBox::LowerAll() {
    for (int i = 1; i <= Count(); ++i) LowerCard(Item(i).Card);
}

void THumanHandBox::CardClick(TCardNo card) {
    // TrumpCard is checked separately because it need not be among the items.
    if ((IndexOf(card) > 0 || card == TrumpCard) && OnHandCardClick) {
        auto handler = OnHandCardClick;
        handler(card);
    }
}

}  // namespace zolvar
