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

namespace legalmask {

constexpr std::uint32_t SuitBits(int suit) {
    return std::uint32_t{0xFF} << (8 * (suit - 1));
}

// Per card, the cards of its suit that beat it: [trump order][card].
struct THigherTable {
    std::array<std::array<std::uint32_t, CardCount + 1>, 2> Bits{};
};

constexpr THigherTable MakeHigherTable() {
    THigherTable t;
    for (int order = 0; order < 2; ++order) {
        for (TCardNo c = 1; c <= CardCount; ++c) {
            for (int rank = 1; rank <= RankCount; ++rank) {
                const TCardNo d = MakeCard(CardSuit(c), rank);
                if (CardStrength(d, order == 1) > CardStrength(c, order == 1)) {
                    t.Bits[order][c] |= std::uint32_t{1} << (d - 1);
                }
            }
        }
    }
    return t;
}

inline constexpr THigherTable higherTable = MakeHigherTable();

struct TAnswer {
    std::uint32_t Cards = 0;
    bool Free = false;  // no suit confines the choice
};

inline TAnswer Respond(std::uint32_t hand, TCardNo card, bool trumpGame, int trumpSuit) {
    const int suit = CardSuit(card);
    const std::uint32_t higher = hand & higherTable.Bits[trumpGame ? 1 : 0][card];
    if (higher != 0) return {higher, false};
    if (const std::uint32_t same = hand & SuitBits(suit)) return {same, false};
    if (trumpGame && suit != trumpSuit) {
        if (const std::uint32_t trumps = hand & SuitBits(trumpSuit)) return {trumps, false};
    }
    return {hand, true};
}

}  // namespace legalmask

inline std::uint32_t TLegalMoves::Mask(std::uint32_t hand, TCardNo first, TCardNo second,
                                       bool trumpGame, int trumpSuit, bool keepsSeven,
                                       bool lastTrick) {
    using namespace legalmask;
    TAnswer a{hand, true};
    if (first != 0 && second == 0) {
        a = legalmask::Respond(hand, first, trumpGame, trumpSuit);
    } else if (first != 0) {
        const int led = CardSuit(first);
        if (led == CardSuit(second)) {
            // The higher of the two is the one to beat.
            const bool higher =
                (higherTable.Bits[trumpGame ? 1 : 0][first] >> (second - 1) & 1) != 0;
            a = legalmask::Respond(hand, higher ? second : first, trumpGame, trumpSuit);
        } else if (trumpGame && CardSuit(second) == trumpSuit) {
            // The second seat trumped: follow without beating, else over-trump.
            const std::uint32_t same = hand & SuitBits(led);
            a = same != 0 ? TAnswer{same, false}
                          : legalmask::Respond(hand, second, trumpGame, trumpSuit);
        } else {
            a = legalmask::Respond(hand, first, trumpGame, trumpSuit);
        }
    }
    if (!trumpGame) return a.Cards;

    // Ober and king both allowed: the king waits.
    constexpr std::uint32_t obers = 0x20202020;
    a.Cards &= ~((a.Cards & obers) << 1);

    const std::uint32_t seven = std::uint32_t{1} << (MakeCard(trumpSuit, rkSeven) - 1);
    if (keepsSeven && (hand & seven) != 0) {
        const bool otherTrumps = (hand & SuitBits(trumpSuit) & ~seven) != 0;
        if (otherTrumps || (a.Free && !lastTrick)) a.Cards &= ~seven;
    }
    return a.Cards;
}

}  // namespace zolvar
