#pragma once

#include <array>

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

  private:
    struct TContext;

    TCardNo NextHigherHeld(const TContext& ctx, TCardNo card) const;
    void AddHigher(const TContext& ctx, TCardNo card);
    void AddSuit(const TContext& ctx, int suit);
    void AddAll(const TContext& ctx);
    void RespondTo(const TContext& ctx, TCardNo card);
};

}  // namespace zolvar
