#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "solver/scorer.h"
#include "solver/solverbits.h"
#include "solver/solvergame.h"

namespace zolvar {

// The value of a card the seat to move may lay.
struct TMoveValue {
    TCardNo Card = 0;
    double Value = 0;
};

// Up to twelve legal cards, slots 0..Count-1, in the order of TLegalMoves.
struct TMoveValues {
    int Count = 0;
    std::array<TMoveValue, 12> Moves{};
};

// Plays a position out with every card open: the declarer maximises the
// bill's total (the money he receives from each defender, negative when he
// pays), the defenders minimise it. Owns all the memory it searches with.
class TSolver {
  public:
    // A transposition table of 2^tableBits entries of 16 bytes. The default
    // fits a core's second-level cache: a larger table saves few positions
    // and waits longer for memory.
    explicit TSolver(int tableBits = 16);
    ~TSolver();
    TSolver(const TSolver&) = delete;
    TSolver& operator=(const TSolver&) = delete;

    // The value of the position with best play by both sides.
    double Solve(const TSolverPosition& position);
    // The value of every legal card of the seat to move; returns the
    // position's value.
    double SolveMoves(const TSolverPosition& position, TMoveValues& values);

    // A search that sees the flag set returns at once; its values mean
    // nothing then and Stopped() says so.
    void SetStop(const std::atomic<bool>* stop);
    bool Stopped() const;
    // Positions visited since construction.
    std::uint64_t Nodes() const;

  private:
    struct TEntry;
    // What the search reads of the game; a change makes the table's entries
    // of earlier games stale.
    struct TSetup {
        bool TrumpGame = false;
        bool Betl = false;
        int Trump = 0;
        int Declarer = 0;
        std::array<bool, 4> KeepsSeven{};
        std::array<int, 10> Game{};
        std::array<int, SevenEndCount> Seven{};
        int Bad = 0;
        bool operator==(const TSetup&) const = default;
    };

    // False when the hand is already over (a betl or durch caught); then
    // over_ holds its value.
    bool Load(const TSolverPosition& position);
    void Prepare(const TSolverGame& game, int talonPoints);
    // Where a lower or an upper bound goes in boundValue_.
    int LowerIndex(int v) const;
    int UpperIndex(int v) const;
    int Mtd();
    // The value of a play-out by the first card of each move order.
    int Playout();
    // Settles a full trick: true when it ends a betl or durch.
    bool EndTrick();
    int Node(int alpha, int beta);
    int TrickStart(int alpha, int beta);
    // The tens and aces the seat on lead can win by leading cards nobody
    // can take; everything: it wins every trick left so.
    TCardMask Cashable(bool& everything) const;
    // What the table knows a position by.
    struct TShape {
        std::uint64_t Cards = 0;  // the first two hands
        std::uint32_t Tag = 0;    // the state and the count of each suit
        std::uint64_t Key = 0;
    };
    TShape ShapeOf(const std::array<TCardMask, 4>& hands, int leader, int defPoints,
                   int restPoints) const;
    std::uint8_t PlaceOf(TCardNo card) const;
    TCardNo CardAt(std::uint8_t place) const;
    int Expand(int seat, int alpha, int beta, TCardNo first, TCardNo* bestMove);
    // Lays the card and searches on; exact: the value of what follows.
    int Lay(int seat, TCardNo card, int alpha, int beta, bool exact);
    int LastTrick() const;
    // A trick start with two tricks to play, searched without the table.
    int TwoTricks(int alpha, int beta);
    int Terminal() const;
    // The cards to try, one of each equivalent group, best first; repOf maps
    // every legal card to its group's card.
    int Generate(int seat, TCardNo* moves,
                 std::array<TCardNo, CardCount + 1>* repOf = nullptr) const;
    // What the order of one seat's cards reads of the trick and the hands.
    struct TOrder {
        bool Declarer = false;
        TCardNo Top = 0;  // the card to beat: the led one, or the best of two
        int TopSeat = 0;
        int TrickPoints = 0;
        bool ThirdFollows = false;
        bool ThirdTrumps = false;
        bool PartnerLed = false;
        TCardMask Third = 0;
        TCardMask Others = 0;
        TCardMask Next1 = 0;
        TCardMask Next2 = 0;
        TCardMask Partner = 0;  // a defender's partner's hand
    };
    TOrder OrderFor(int seat) const;
    int Score(const TOrder& order, int seat, TCardNo card) const;
    TCardMask Legal(int seat) const;
    int Winner3(TCardNo a, TCardNo b, TCardNo c) const;
    // The search keeps cards in the order of strength within each suit: a
    // trump game's ten lies between its king and ace.
    TCardMask ToSearch(TCardMask natural) const {
        return setup_.TrumpGame ? solverbits::TrumpOrder(natural) : natural;
    }
    TCardNo SearchCard(TCardNo natural) const {
        return solverbits::CardOfBit(ToSearch(CardBit(natural)));
    }
    int Points(TCardNo card) const { return static_cast<int>(pointsMask_ >> (card - 1) & 1) * 10; }
    int PointsIn(TCardMask cards) const { return 10 * solverbits::CountCards(cards & pointsMask_); }
    bool Beats(TCardNo card, TCardNo winning) const;

    TEntry* table_ = nullptr;  // owned
    std::size_t tableSize_ = 0;
    std::uint64_t tableMask_ = 0;
    std::uint16_t stamp_ = 0;
    TSetup setup_;
    TScorer scorer_;
    std::array<int, 2 + 10 * SevenEndCount> boundValue_{};
    int boundCount_ = 0;

    bool betl_ = false;
    bool durch_ = false;
    TCardMask sevenBit_ = 0;
    TCardMask pointsMask_ = 0;  // the tens and aces
    std::array<int, 33> strength_{};
    std::array<TCardMask, 33> higher_{};  // the cards of the suit that beat it
    std::array<TCardMask, 33> beaten_{};  // the cards it beats when laid on them
    std::array<std::array<int, 10>, 10> minGame_{};
    std::array<std::array<int, 10>, 10> maxGame_{};
    // [defenders' points / 10][points to take / 10]: the first points with the
    // same game values ahead.
    std::array<std::array<std::uint8_t, 10>, 10> pointsClass_{};
    std::array<int, 4> sevenLo_{};  // by the seat holding the trump seven; 0 nobody
    std::array<int, 4> sevenHi_{};
    std::array<int, 4> sevenAloneLo_{};  // when no other trump is out
    std::array<int, 4> sevenAloneHi_{};
    TCardMask trumps_ = 0;

    std::array<TCardMask, 4> hands_{};
    std::array<TCardNo, 3> trickCard_{};
    int pos_ = 0;
    int leader_ = 0;
    int defPoints_ = 0;
    int restPoints_ = 0;  // points still to take, the last trick's ten included
    int tricksDone_ = 0;
    int sevenEnd_ = 0;
    int over_ = 0;
    // By tricks done, then the lead or a place behind it and the suit led:
    // the last card that cut the search off where the first choice did not.
    std::array<std::array<TCardNo, 1 + 2 * SuitCount>, 10> killer_{};

    std::uint64_t nodes_ = 0;
    const std::atomic<bool>* stop_ = nullptr;
    bool stopped_ = false;
};

}  // namespace zolvar
