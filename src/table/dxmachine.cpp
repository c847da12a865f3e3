/*
 * Holds the sprites, labels and pictures of the card table and turns them into frames. Setters
 * such as PlaceCard and SetLabel compare before writing and call Touch on a visible change, which
 * raises revision_. DoFrame advances the moving cards, then refreshes the snapshot in frame_ if
 * revision_ has moved on. MoveCard opens a burst by setting animating_, and DoFrame closes it with
 * one OnAnimationEnd when no card moves any longer. Clicks are tested against the live sprites,
 * not the snapshot.
 */
#include "table/dxmachine.h"

#include <algorithm>
#include <cmath>

namespace zolvar {

namespace {

// Sprites keep their centre point; callers give the top-left corner.
constexpr int CardAnchorX = CardWidth / 2;
constexpr int CardAnchorY = CardHeight / 2;
constexpr int BubbleAnchorX = BubbleWidth / 2;
constexpr int BubbleAnchorY = BubbleHeight / 2;

std::string LoadError(const char* what, const std::filesystem::path& file) {
    return std::string(what) + " '" + file.string() + "'.";
}

}  // namespace

void TCardSprite::MoveTo(int tx, int ty, int steps) {
    if (RoundHalfEven(X) == tx && RoundHalfEven(Y) == ty) return;
    if (steps == 0) steps = 1;
    TargetX = tx;
    TargetY = ty;
    // From (100, 100) to (130, 140) in 25 steps: Distance 50, Speed 2, StepX 1.2 and StepY 1.6, so
    // Travelled reaches 50 on the 25th frame.
    Distance = std::hypot(X - tx, Y - ty);
    Speed = Distance / steps;
    StepX = (tx - X) / steps;
    StepY = (ty - Y) / steps;
    Travelled = 0;
    Moving = true;
}

bool TCardSprite::DoMove() {
    if (!Moving) return false;
    Travelled += Speed;
    // The last step assigns the target itself, so rounding errors of the added steps never leave a
    // card slightly off its place.
    if (Travelled >= Distance) {
        X = TargetX;
        Y = TargetY;
        Moving = false;
    } else {
        X += StepX;
        Y += StepY;
    }
    return true;
}

TDXMachine::TDXMachine() {
    // Created in this order, each with its Z set, so that among the equal Z of a
    // fresh machine the last created is drawn first.
    for (TCardNo card = 1; card <= CardCount; ++card) cards_[Slot(card)].ZStamp = ++zClock_;
    for (int seat = 1; seat <= SeatCount; ++seat) bubbleSprites_[seat].ZStamp = ++zClock_;
}

// Card numbers outside 1..CardCount map to the unused slot 0, so a lookup stays inside the array.
std::size_t TDXMachine::Slot(TCardNo card) {
    return card >= 1 && card <= CardCount ? static_cast<std::size_t>(card) : 0;
}

void TDXMachine::AttachLoader(std::unique_ptr<TPictureLoader> loader) {
    loader_ = std::move(loader);
}

std::unique_ptr<TPictureSheet> TDXMachine::Read(const std::filesystem::path& file, int width,
                                                int height, TColor key) {
    if (!loader_) return nullptr;
    // Whatever the loader throws becomes nullptr, the same answer as having no loader; the Load
    // methods turn it into false and a text in lastError_.
    try {
        return loader_->Load(file, width, height, key);
    } catch (...) {
        return nullptr;
    }
}

// A failed load keeps the pictures the set held before, so a failed change in
// the settings dialog leaves the table as it was.
bool TDXMachine::LoadCardImages(const std::filesystem::path& file) {
    auto sheet = Read(file, CardWidth, CardHeight, clCardKey);
    // SetCardFace uses picture index card - 1, so a sheet with fewer than CardCount pictures
    // cannot serve every card and is refused.
    if (!sheet || sheet->Count() < CardCount) {
        lastError_ = LoadError("Nelze načíst soubor s obrázky karet", file);
        return false;
    }
    faces_ = std::move(sheet);
    Touch();
    return true;
}

bool TDXMachine::LoadBackImage(const std::filesystem::path& file) {
    auto sheet = Read(file, CardWidth, CardHeight, clCardKey);
    if (!sheet || sheet->Count() < 1) {
        lastError_ = LoadError("Nelze načíst obrázek rubu", file);
        return false;
    }
    back_ = std::move(sheet);
    Touch();
    return true;
}

bool TDXMachine::LoadBubbleImages(const std::filesystem::path& file) {
    auto sheet = Read(file, BubbleWidth, BubbleHeight, clBubbleKey);
    // ShowBubble uses index compass - 1, so one picture per seat is needed.
    if (!sheet || sheet->Count() < SeatCount) {
        lastError_ = LoadError("Nelze načíst soubor s obrázky bublin", file);
        return false;
    }
    bubbles_ = std::move(sheet);
    Touch();
    return true;
}

const TPictureSheet* TDXMachine::Pictures(TPictureKind kind) const {
    switch (kind) {
        case pkFace:
            return faces_.get();
        case pkBack:
            return back_.get();
        case pkBubble:
            return bubbles_.get();
        case pkNone:
            break;
    }
    return nullptr;
}

void TDXMachine::SetBackColor(TColor color) {
    if (color == backColor_) return;
    backColor_ = color;
    Touch();
}

void TDXMachine::SetZ(TImageSprite& sprite, int z) {
    // An unchanged Z keeps its old stamp, so placing a card again at the same Z does not alter its
    // order among equals.
    if (sprite.Z == z) return;
    sprite.Z = z;
    sprite.ZStamp = ++zClock_;
    Touch();
}

void TDXMachine::PlaceCard(int x, int y, int z, bool faceUp, TCardNo card) {
    if (!ValidCard(card)) return;
    TCardSprite& sprite = cards_[Slot(card)];
    const double cx = x + CardAnchorX;
    const double cy = y + CardAnchorY;
    // The comparison keeps revision_ still when nothing moved, which lets DoFrame skip the
    // snapshot. SetCardZ and SetCardFace make their own comparisons.
    if (sprite.X != cx || sprite.Y != cy) {
        sprite.X = cx;
        sprite.Y = cy;
        Touch();
    }
    SetCardZ(card, z);
    SetCardFace(card, faceUp);
}

void TDXMachine::MoveCard(int x, int y, int steps, TCardNo card) {
    if (!ValidCard(card)) return;
    cards_[Slot(card)].MoveTo(x + CardAnchorX, y + CardAnchorY, steps);
    // Set even when MoveTo ignores the call because the card is already there. The next active
    // frame then finds nothing moving and still raises OnAnimationEnd, so callers waiting for the
    // end of a movement are not left hanging.
    animating_ = true;
    // Called directly because MoveTo does not touch the revision; a resting frame timer would
    // otherwise not wake for the movement.
    if (OnChange) OnChange();
}

void TDXMachine::StopMovements() {
    // Clearing animating_ as well makes DoFrame return before its end-of-burst check.
    for (TCardSprite& sprite : cards_) sprite.Moving = false;
    animating_ = false;
}

void TDXMachine::SetCardZ(TCardNo card, int z) {
    if (!ValidCard(card)) return;
    SetZ(cards_[Slot(card)], z);
}

void TDXMachine::SetCardFace(TCardNo card, bool faceUp) {
    if (!ValidCard(card)) return;
    TCardSprite& sprite = cards_[Slot(card)];
    // The real face is stored even while showAllFaces_ overrides the picture, so
    // SetShowAllFaces(false) can restore the backs.
    sprite.FaceUp = faceUp;
    const TPicture picture =
        showAllFaces_ || faceUp ? TPicture{pkFace, card - 1} : TPicture{pkBack, 0};
    if (sprite.Picture == picture) return;
    sprite.Picture = picture;
    Touch();
}

void TDXMachine::SetShowAllFaces(bool value) {
    showAllFaces_ = value;
    for (TCardNo card = 1; card <= CardCount; ++card) {
        // Passes each card its own stored face, which recomputes the picture under the new flag.
        SetCardFace(card, cards_[Slot(card)].FaceUp);
    }
}

void TDXMachine::SetMarkedCard(TCardNo card) {
    // An invalid card number removes the highlight.
    if (!ValidCard(card)) card = 0;
    if (card == marked_) return;
    marked_ = card;
    Touch();
}

const TBubbleSprite& TDXMachine::BubbleSprite(int compass) const {
    return bubbleSprites_[compass >= 1 && compass <= SeatCount ? compass : 0];
}

void TDXMachine::ShowBubble(int x, int y, int compass) {
    if (compass < 1 || compass > SeatCount) return;
    TBubbleSprite& sprite = bubbleSprites_[compass];
    const TPicture picture{pkBubble, compass - 1};
    const double cx = x + BubbleAnchorX;
    const double cy = y + BubbleAnchorY;
    if (sprite.X != cx || sprite.Y != cy || sprite.Picture != picture) {
        sprite.X = cx;
        sprite.Y = cy;
        sprite.Picture = picture;
        Touch();
    }
    // Outside the comparison above, since SetZ does its own check and Touch.
    SetZ(sprite, BubbleZ);
}

void TDXMachine::HideBubble(int compass) {
    if (compass < 1 || compass > SeatCount) return;
    TBubbleSprite& sprite = bubbleSprites_[compass];
    if (sprite.X == ParkX && sprite.Y == ParkY) return;
    sprite.X = ParkX;
    sprite.Y = ParkY;
    Touch();
}

int TDXMachine::AddLabel() {
    labels_.emplace_back();
    Touch();
    // The new count is also the new label's number, because labels count from 1.
    return LabelCount();
}

const TDXLabel& TDXMachine::Label(int index) const {
    return index >= 1 && index <= LabelCount() ? labels_[static_cast<std::size_t>(index - 1)]
                                               : noLabel_;
}

void TDXMachine::SetLabel(int x, int y, int index, const std::string& text, TColor color, int size,
                          TFontStyles style) {
    if (index < 1 || index > LabelCount()) return;
    TDXLabel& label = labels_[static_cast<std::size_t>(index - 1)];
    // Rewriting a label with the same values costs no new snapshot.
    if (label.X == x && label.Y == y && label.Text == text && label.Color == color &&
        label.Size == size && label.Style == style) {
        return;
    }
    label.X = x;
    label.Y = y;
    label.Text = text;
    label.Color = color;
    label.Size = size;
    label.Style = style;
    Touch();
}

void TDXMachine::ClearLabel(int index) {
    if (index < 1 || index > LabelCount()) return;
    TDXLabel& label = labels_[static_cast<std::size_t>(index - 1)];
    if (label.Text == "  ") return;
    label.Text = "  ";
    Touch();
}

// Copies the state into frame_, so what is painted stays fixed until the next changed frame. Cards
// and bubbles fill Sprites exactly, then are sorted into drawing order.
void TDXMachine::TakeFrame() {
    frame_.BackColor = backColor_;
    frame_.Marked = marked_;
    std::size_t i = 0;
    for (TCardNo card = 1; card <= CardCount; ++card) {
        const TCardSprite& s = cards_[Slot(card)];
        frame_.Sprites[i++] = {skCard, card, s.X, s.Y, s.Z, s.Picture};
    }
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const TBubbleSprite& s = bubbleSprites_[seat];
        frame_.Sprites[i++] = {skBubble, seat, s.X, s.Y, s.Z, s.Picture};
    }
    // The view carries no stamp, so it is looked up by kind and number.
    auto stamp = [this](const TSpriteView& v) {
        return v.Kind == skCard ? cards_[Slot(v.Number)].ZStamp : bubbleSprites_[v.Number].ZStamp;
    };
    std::sort(frame_.Sprites.begin(), frame_.Sprites.end(),
              [&stamp](const TSpriteView& a, const TSpriteView& b) {
                  // Lower Z is drawn first. For equal Z the later stamp goes first and ends up
                  // underneath: stamps 7 and 9 at the same Z draw 9, then 7.
                  if (a.Z != b.Z) return a.Z < b.Z;
                  return stamp(a) > stamp(b);
              });
    // Assigning into the strings of the last frame reuses their storage.
    frame_.Labels.resize(labels_.size());
    std::copy(labels_.begin(), labels_.end(), frame_.Labels.begin());
}

void TDXMachine::DoFrame() {
    if (!active_) return;
    for (TCardNo card = 1; card <= CardCount; ++card) {
        // Moves come before the revision check, so this frame already shows the new positions.
        if (cards_[Slot(card)].DoMove()) Touch();
    }
    ++frame_.Number;
    // revision_ starts at 1 and frame_.Revision at 0, so the first active frame always takes a
    // snapshot.
    frame_.Changed = frame_.Revision != revision_;
    if (frame_.Changed) {
        TakeFrame();
        frame_.Revision = revision_;
    }
    if (!animating_) return;
    // Starts after the unused slot 0. animating_ is already false when the handler runs, so
    // movements the handler starts open a new burst.
    animating_ = std::any_of(cards_.begin() + 1, cards_.end(),
                             [](const TCardSprite& s) { return s.Moving; });
    if (!animating_ && OnAnimationEnd) {
        // The handler may point OnAnimationEnd elsewhere while it runs.
        auto handler = OnAnimationEnd;
        handler(*this);
    }
}

TCardNo TDXMachine::MouseDown(int x, int y) {
    if (OnMouseDown) {
        // Runs before the hit test, so a card this handler moves is tested at its new place. The
        // copy keeps the function alive if the handler replaces OnMouseDown.
        auto handler = OnMouseDown;
        handler();
    }
    TCardNo hit = 0;
    int hitZ = 0;
    for (TCardNo card = 1; card <= CardCount; ++card) {
        const TCardSprite& s = cards_[Slot(card)];
        // Undoes the anchor offset to get back the top-left corner. Both edges count as inside.
        const double left = s.X - CardAnchorX;
        const double top = s.Y - CardAnchorY;
        if (left <= x && x <= left + CardWidth && top <= y && y <= top + CardHeight &&
            s.Z >= hitZ) {
            hit = card;
            hitZ = s.Z;
        }
    }
    if (hit != 0 && OnCardClick) {
        auto handler = OnCardClick;
        handler(hit);
    }
    return hit;
}

void TDXMachine::KeyDown(TTableKey key) {
    if (OnKey) {
        auto handler = OnKey;
        handler(key);
    }
}

}  // namespace zolvar
