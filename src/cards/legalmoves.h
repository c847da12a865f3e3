#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"
#include "cards/cardmemory.h"
#include "cards/gamemode.h"
#include "cards/trick.h"

namespace zolvar {

// The cards one seat may lay to the trick in progress: following suit,
// beating, trumping, the marriage order and keeping an announced seven.
class TLegalMoves {
  public:
    explicit TLegalMoves(int compass = 0) : Compass(compass) {}

    int Compass;
    int Count = 0;
    std::array<TCardNo, 13> Moves{};  // in the order the rules added them; slot 0 unused
    TCardNo BeatCard = 0;             // the card the seat must beat, when it can
    int FollowSuit = 0;               // suit the choice is confined to; 0 when free

    void Clear();
    TCardNo Get(int i) const { return Moves[i]; }
    void Add(TCardNo card);
    void Remove(TCardNo card);
    bool Contains(TCardNo card) const;

    // trumpSuit does not matter in betl and durch. Allocates nothing.
    void Compute(const TCardMemory& memory, const TGameMode& mode, const TTricks& tricks,
                 int declarerCompass, int trumpSuit);

    // The same cards as Compute as a set (bit card - 1), for searches that
    // lay many cards: hand is the seat's cards, first and second the cards
    // of the trick so far (0 when not laid), keepsSeven whether the seat
    // announced the seven (or the seven against), lastTrick whether this is
    // the tenth trick.
    static std::uint32_t Mask(std::uint32_t hand, TCardNo first, TCardNo second, bool trumpGame,
                              int trumpSuit, bool keepsSeven, bool lastTrick);

  private:
    struct TContext;

    TCardNo NextHigherHeld(const TContext& ctx, TCardNo card) const;
    void AddHigher(const TContext& ctx, TCardNo card);
    void AddSuit(const TContext& ctx, int suit);
    void AddAll(const TContext& ctx);
    void RespondTo(const TContext& ctx, TCardNo card);
};

}  // namespace zolvar
