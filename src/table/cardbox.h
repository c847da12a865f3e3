#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cards/card.h"
#include "settings/gamesetting.h"
#include "table/dxmachine.h"

namespace zolvar {

// Frames of a card movement by speed index: 0 none (the card arrives in the
// next frame), 1 slow, 2 normal, 3 fast.
inline constexpr std::array<int, 4> AnimationSteps = {0, 25, 15, 7};

// Speed -1 is the setting's Animations; an index outside 0..3 counts as slow,
// the default.
int AnimationFrames(int speed, const TGameSetting& setting);

// A displacement on the table, in pixels.
struct TOffset {
    int X = 0;
    int Y = 0;
};

// One card in a box: its target place (top-left corner), stacking order and
// face. The sprite may still be on its way there.
struct TCardBoxItem {
    int X = 0;
    int Y = 0;
    int Z = 0;
    TCardNo Card = 0;
    bool FaceUp = false;

    bool operator==(const TCardBoxItem&) const = default;
};

// A place on the table where cards lie. It keeps its cards in order of
// arrival, each with its target, computes the targets by its own rule and has
// the drawing machine place or animate the sprites. Items are numbered from 1.
class TCardBox {
  public:
    TCardBox(TDXMachine& machine, const TGameSetting& setting, int x, int y, int zBase);
    virtual ~TCardBox() = default;
    TCardBox(const TCardBox&) = delete;
    TCardBox& operator=(const TCardBox&) = delete;

    // Called with the box when the movements it started last have all ended.
    std::function<void(TCardBox&)> OnMoveDone;

    virtual void Clear();
    // Appends the card face down at (0, 0), on top of the others.
    virtual void AddCard(TCardNo card);
    // Appends a copy of another box's item on top of the others.
    virtual void AddItem(const TCardBoxItem& source);
    virtual void RemoveCard(TCardNo card);

    int X() const { return x_; }
    int Y() const { return y_; }
    int ZBase() const { return zBase_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // The last item holding the card; 0 if none does.
    int IndexOf(TCardNo card) const;
    const TCardBoxItem& Item(int i) const { return items_[static_cast<std::size_t>(i - 1)]; }

    // Without animation: every card at once where its item says.
    void PlaceAll();
    void FaceUpAll();
    void FaceDownAll();
    // Every card off the table; the items stay as they are.
    void HideAll();
    void ApplyZ();
    // Only what the sprites show; the items keep their own faces.
    void SetFaceAll(bool faceUp);
    // Speed: an index of AnimationSteps, or -1 for the setting.
    void AnimateCard(TCardNo card, int speed);
    void AnimateAll(int speed);
    // Hands the card to the target, which decides where it goes, and animates
    // it there; without a target it animates the card in this box.
    void MoveCardTo(TCardNo card, TCardBox* target, int speed);

  protected:
    TCardBoxItem& Last() { return items_.back(); }
    TCardBoxItem* Find(TCardNo card);
    void MoveDone();

    TDXMachine& machine_;
    const TGameSetting& setting_;
    int x_;
    int y_;
    int zBase_;
    std::vector<TCardBoxItem> items_;
};

}  // namespace zolvar
