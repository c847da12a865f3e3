#pragma once

#include <array>

#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "common/random.h"
#include "table/dxmachine.h"

namespace zolvar {

// One phrase a player may say.
struct TBubbleCaption {
    int Key;
    const char* Text;
    int SizeClass;  // 1..3: font size and extra vertical offset
    int OffsetX;    // from the bubble's left edge to the text
};

inline constexpr int BubbleCaptionCount = 63;
// In ascending key order; several texts stand under two keys, so a random key
// of a range favours them.
extern const std::array<TBubbleCaption, BubbleCaptionCount> BubbleCaptions;

// The phrase of the key, nullptr for a key not in the table.
const TBubbleCaption* FindBubbleCaption(int key);

// The word for the doublings made so far: 31 "Flek!" up to 36 "Výš!" (30
// "Dobrá" for none).
int FlekLevelKey(const TGameFlek& flek);

// The players' speech bubbles: a bubble picture beside the seat with the
// phrase on it in a label of the machine. Every Say returns the key shown.
class TBubbles {
  public:
    // Takes one label of the machine per seat, seats 1, 2, 3. The phrases
    // that vary draw from random.
    TBubbles(TDXMachine& machine, TRandom& random);
    TBubbles(const TBubbles&) = delete;
    TBubbles& operator=(const TBubbles&) = delete;

    // The seat's label index; 0 for no seat.
    int Label(int compass) const {
        return compass >= 1 && compass <= SeatCount ? labels_[static_cast<std::size_t>(compass)]
                                                    : 0;
    }

    // Replaces what the seat said before; the other seats' bubbles stay. A key
    // not in the table changes nothing.
    int Say(int compass, int key);
    void Hide(int compass);
    void HideAll();

    int SayAskSuit(int compass);
    int SayGood(int compass);
    int SayBad(int compass);
    int SayThinking(int compass);
    int SayGame(int compass, TModeCode modeCode, bool pay);
    // A player's answer in the flek round of a trump game. The mode and the
    // doublings already include this answer.
    int SayFlek(int compass, const TGameMode& mode, const TGameFlek& flek, bool flekGame,
                bool flekSeven, bool sevenAgainst, bool hundredAgainst);
    int SaySilent(int compass);
    int SayFlekBad(int compass, const TGameFlek& flek, bool doFlek, bool takeAsDurch);
    int SayCaught(int compass);
    int SayClaim(int compass, const TGameMode& mode);

  private:
    TDXMachine& machine_;
    TRandom& random_;
    std::array<int, SeatCount + 1> labels_{};  // slot 0 unused
};

}  // namespace zolvar
