#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/card.h"
#include "common/assetfiles.h"
#include "table/pictures.h"

namespace zolvar {

// The card table: 800 x 562 pixels, origin at the top-left corner.
inline constexpr int TableWidth = 800;
inline constexpr int TableHeight = 562;
// CardWidth, CardHeight, BubbleWidth, BubbleHeight and BubbleFile: common/assetfiles.h.
// A sprite not in use waits here, far off the table (its centre point).
inline constexpr int ParkX = -2500;
inline constexpr int ParkY = -2500;
inline constexpr int BubbleZ = 90;
inline constexpr int SpriteCount = CardCount + SeatCount;

// To the nearest integer, halves to the even neighbour.
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // a set of TFontStyle bits

// A text drawn over the sprites; (X, Y) is the top-left of the text.
struct TDXLabel {
    std::string Text;
    int X = 0;
    int Y = 0;
    TColor Color = clBlack;
    int Size = 0;  // points, at 96 pixels per inch
    TFontStyles Style = 0;

    bool operator==(const TDXLabel&) const = default;
};

// What a sprite shows: a picture of one of the three sets, by its 0-based index
// there (card n shows face n - 1, the bubble of seat s is picture s - 1).
enum TPictureKind { pkNone, pkFace, pkBack, pkBubble };

struct TPicture {
    TPictureKind Kind = pkNone;
    int Index = 0;

    bool operator==(const TPicture&) const = default;
};

// A picture positioned by its centre point.
struct TImageSprite {
    double X = ParkX;
    double Y = ParkY;
    int Z = 0;
    TPicture Picture;
    std::uint64_t ZStamp = 0;  // when Z was last set: later is drawn first among equals
};

struct TCardSprite : TImageSprite {
    bool FaceUp = false;
    bool Moving = false;
    int TargetX = 0;
    int TargetY = 0;
    double StepX = 0;
    double StepY = 0;
    double Speed = 0;
    double Distance = 0;
    double Travelled = 0;

    // A straight movement of `steps` frames (0 counts as 1) to the centre point
    // (tx, ty). Ignored while the card stands there already, rounded.
    void MoveTo(int tx, int ty, int steps);
    // One frame of the movement; true when the point changed.
    bool DoMove();
};

struct TBubbleSprite : TImageSprite {};

enum TSpriteKind { skCard, skBubble };

// The keys the table answers to: the highlight one card to the left or to the
// right, and the choice of the card under it (Enter, Space).
enum TTableKey { kyLeft, kyRight, kyChoose };

// The keyboard's highlight round a card: bands just inside the card's rounded
// edge, outermost first, drawn over the card and under the cards above it.
// Dark and light together show on every table colour and card back.
struct TMarkerBand {
    TColor Color;
    int Width;  // pixels
};
inline constexpr std::array<TMarkerBand, 3> MarkerBands = {
    {{clBlack, 1}, {clYellow, 3}, {clBlack, 1}}};
inline constexpr int MarkerRadius = 5;  // that of the cards' corners

// One sprite as the frame draws it.
struct TSpriteView {
    TSpriteKind Kind = skCard;
    int Number = 0;  // the card, or the bubble's seat
    double X = 0;    // centre point
    double Y = 0;
    int Z = 0;
    TPicture Picture;
};

// What one frame draws: the table colour, the 35 sprites in drawing order, each
// picture centred on its point, the highlight's bands over the marked card's
// picture, then the labels in index order over them.
struct TFrame {
    std::uint64_t Number = 0;    // frames so far, this one included
    std::uint64_t Revision = 0;  // the machine's revision it shows
    bool Changed = true;         // it differs from the frame before
    TColor BackColor = clTableGreen;
    std::array<TSpriteView, SpriteCount> Sprites{};
    TCardNo Marked = 0;  // the card under the highlight; 0 for none
    std::vector<TDXLabel> Labels;
};

// Everything drawn on the card table: a sprite per card and per seat's bubble,
// the labels, the picture sets and the table colour. It moves cards frame by
// frame, raises one OnAnimationEnd per burst of movements and turns a click
// into the card hit. The front paints LastFrame() after every DoFrame.
class TDXMachine {
  public:
    TDXMachine();
    TDXMachine(const TDXMachine&) = delete;
    TDXMachine& operator=(const TDXMachine&) = delete;

    // Called with the machine after the frame that shows the last moving card
    // at its target. A handler may start new movements.
    std::function<void(TDXMachine&)> OnAnimationEnd;
    std::function<void(TCardNo)> OnCardClick;
    // Hears every press on the table, before OnCardClick.
    std::function<void()> OnMouseDown;
    // Hears the keys the front hands on.
    std::function<void(TTableKey)> OnKey;
    // Called when something a frame would draw changes or a movement starts,
    // so that a frame timer resting on an unchanged table runs again.
    std::function<void()> OnChange;

    void AttachLoader(std::unique_ptr<TPictureLoader> loader);

    // Without pictures loaded the loads fail; with all three the program sets
    // Active, and only an active machine runs frames.
    bool LoadCardImages(const std::filesystem::path& file);
    bool LoadBackImage(const std::filesystem::path& file);
    bool LoadBubbleImages(const std::filesystem::path& file);
    const std::string& LastError() const { return lastError_; }
    // The set a picture kind refers to; nullptr until it was loaded.
    const TPictureSheet* Pictures(TPictureKind kind) const;

    bool Active() const { return active_; }
    void SetActive(bool value) { active_ = value; }
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    bool Animating() const { return animating_; }
    bool ShowAllFaces() const { return showAllFaces_; }

    // Positions are top-left corners of the picture; the sprites keep centres.
    void PlaceCard(int x, int y, int z, bool faceUp, TCardNo card);
    void MoveCard(int x, int y, int steps, TCardNo card);
    // Every card stops where it stands; the burst ends without OnAnimationEnd.
    void StopMovements();
    void SetCardZ(TCardNo card, int z);
    void SetCardFace(TCardNo card, bool faceUp);
    void SetShowAllFaces(bool value);
    // The card the highlight is drawn round; 0 for none.
    void SetMarkedCard(TCardNo card);
    TCardNo MarkedCard() const { return marked_; }
    void ShowBubble(int x, int y, int compass);
    void HideBubble(int compass);

    // Labels are numbered from 1 and never removed.
    int AddLabel();
    void SetLabel(int x, int y, int index, const std::string& text, TColor color, int size,
                  TFontStyles style);
    // Two blanks: the label keeps its place but shows nothing.
    void ClearLabel(int index);

    // One tick of the frame timer; nothing while not Active.
    void DoFrame();
    const TFrame& LastFrame() const { return frame_; }
    // The top-most card under the point, also while it moves; 0 for none.
    // OnCardClick hears of a hit.
    TCardNo MouseDown(int x, int y);
    void KeyDown(TTableKey key);

    const TCardSprite& CardSprite(TCardNo card) const { return cards_[Slot(card)]; }
    const TBubbleSprite& BubbleSprite(int compass) const;
    int LabelCount() const { return static_cast<int>(labels_.size()); }
    const TDXLabel& Label(int index) const;
    // Grows with every change of what a frame would draw.
    std::uint64_t Revision() const { return revision_; }

  private:
    static std::size_t Slot(TCardNo card);
    bool ValidCard(TCardNo card) const { return card >= 1 && card <= CardCount; }
    void Touch() {
        ++revision_;
        if (OnChange) OnChange();
    }
    void SetZ(TImageSprite& sprite, int z);
    std::unique_ptr<TPictureSheet> Read(const std::filesystem::path& file, int width, int height,
                                        TColor key);
    void TakeFrame();

    std::unique_ptr<TPictureLoader> loader_;
    std::unique_ptr<TPictureSheet> faces_;
    std::unique_ptr<TPictureSheet> back_;
    std::unique_ptr<TPictureSheet> bubbles_;
    std::array<TCardSprite, CardCount + 1> cards_{};            // slot 0 unused
    std::array<TBubbleSprite, SeatCount + 1> bubbleSprites_{};  // slot 0 unused
    std::vector<TDXLabel> labels_;
    TDXLabel noLabel_;  // what Label answers for an index out of range
    std::string lastError_;
    TColor backColor_ = clTableGreen;
    bool active_ = false;
    bool animating_ = false;
    bool showAllFaces_ = false;
    TCardNo marked_ = 0;
    std::uint64_t zClock_ = 0;
    std::uint64_t revision_ = 1;
    TFrame frame_;
};

}  // namespace zolvar
