#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zolvar {

// A card: 1..32, 0 = no card. Suit = (n-1) div 8 + 1, rank position =
// (n-1) mod 8 + 1 (seven, eight, nine, ten, unter, ober, king, ace).
using TCardNo = std::int32_t;

constexpr int CardCount = 32;
constexpr int SuitCount = 4;
constexpr int RankCount = 8;
constexpr int SeatCount = 3;
constexpr int HumanCompass = 1;

// Rank positions.
constexpr int rkSeven = 1;
constexpr int rkEight = 2;
constexpr int rkNine = 3;
constexpr int rkTen = 4;
constexpr int rkUnter = 5;
constexpr int rkOber = 6;
constexpr int rkKing = 7;
constexpr int rkAce = 8;

constexpr int CardSuit(TCardNo n) {
    return (n - 1) / 8 + 1;
}
constexpr int CardRank(TCardNo n) {
    return (n - 1) % 8 + 1;
}
constexpr TCardNo MakeCard(int suit, int rank) {
    return (suit - 1) * 8 + rank;
}

// Strength of a rank position in the trump-game order, where the ten ranks
// between the king and the ace.
constexpr int TrumpPower(int rank) {
    constexpr int power[9] = {0, 1, 2, 3, 7, 4, 5, 6, 8};
    return power[(rank - 1) % 8 + 1];
}

// The rank position whose trump-game strength is p.
constexpr int PowerRank(int p) {
    constexpr int rank[9] = {0, 1, 2, 3, 5, 6, 7, 4, 8};
    return rank[((p - 1) % 8 + 8) % 8 + 1];
}

// A card's strength within its suit: trump-game order or natural order.
constexpr int CardStrength(TCardNo n, bool trumpOrder) {
    return trumpOrder ? TrumpPower(CardRank(n)) : CardRank(n);
}

constexpr bool IsTenOrAce(TCardNo n) {
    return CardRank(n) == rkTen || CardRank(n) == rkAce;
}

constexpr int NextCompass(int c) {
    return c % 3 + 1;
}

// Indexed 1..4 by suit; slot 0 is empty.
extern const std::array<const char*, 5> SuitNames;
extern const std::array<const char*, 5> SuitAdjectives;
extern const std::array<const char*, 5> SuitGenitives;

// The suit digit and one of "789XJQKA"; "0" for no card.
std::string CardToStr(TCardNo n);

}  // namespace zolvar
