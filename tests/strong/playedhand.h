#pragma once

// A hand dealt and played at random by the rules, each seat's memory kept
// the way the game controller keeps it, and the check that a deal of the
// hidden cards fits everything that was played.

#include <array>
#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cards/legalmoves.h"
#include "cards/trickrule.h"
#include "strong/dealsampler.h"
#include "strong/strongplayer.h"

namespace zolvar::test {

inline int Draw(std::mt19937_64& g, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(g);
}

inline int Size(TCardMask m) {
    return std::popcount(m);
}

// A memory holding `cards` for `seat` and nothing else.
inline TCardMemory Holding(int seat, TCardMask cards) {
    TCardMemory memory;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (cards & CardBit(c)) memory.Remember(c, seat, stInHand);
    }
    return memory;
}

struct TPlay {
    TCardNo Card = 0;
    int Compass = 0;
    bool KingShown = false;  // an ober laid as a marriage
};

struct TPlayedHand {
    TGameMode Mode;
    int Trump = 0;
    TCardNo TrumpCard = 0;
    int Declarer = 0;
    std::array<TCardMask, 4> Hands{};  // by compass, now
    TCardMask Talon = 0;
    TTricks Tricks;
    std::vector<TPlay> Plays;
    std::array<TCardMemory, 4> Memory{};  // by compass

    bool TrumpGame() const { return Mode.IsTrumpGame(); }

    TCardMask LaidFrom(std::size_t from, int compass) const {
        TCardMask m = 0;
        for (std::size_t i = from; i < Plays.size(); ++i) {
            if (Plays[i].Compass == compass) m |= CardBit(Plays[i].Card);
        }
        return m;
    }

    TSeatKnowledge KnowledgeOf(int seat) const {
        return zolvar::KnowledgeOf(seat, Memory[seat], Tricks, Mode, Trump, Declarer);
    }

    TSampledDeal Truth() const { return {Hands, Talon}; }
};

// What the seat sees of the hand; memory: what it knows, its own record's by
// default.
inline TSeatView ViewOf(const TPlayedHand& h, int seat, const TCardMemory* memory = nullptr) {
    TSeatView view;
    view.Seat = seat;
    view.Memory = memory != nullptr ? memory : &h.Memory[seat];
    view.Tricks = &h.Tricks;
    view.Mode = h.Mode;
    view.TrumpCard = h.TrumpCard;
    view.Trump = h.Trump;
    view.Declarer = h.Declarer;
    return view;
}

// Chooses the card the seat on turn lays from its legal ones.
using TChooser = std::function<TCardNo(const TPlayedHand&, int turn, const TLegalMoves&)>;

// A random game (each trump game, with or without seven against, betl,
// durch; or the mode given) from a random deal, played by random legal cards
// (or the chooser's) for up to `plays` cards; a betl or durch stops when it
// is decided.
inline TPlayedHand PlayHand(std::mt19937_64& g, int plays, const TChooser& chooser = nullptr,
                            TModeCode mode = TModeCode{}) {
    TPlayedHand h;
    constexpr TModeCode codes[] = {gmGame, gm7, gm100, gm107, gmBetl, gmDurch};
    h.Mode.SetMode(mode != TModeCode{} ? mode : codes[Draw(g, 0, 5)]);
    h.Declarer = Draw(g, 1, 3);
    const int left = NextCompass(h.Declarer);
    const int right = NextCompass(left);
    if (h.TrumpGame() && !h.Mode.Seven && Draw(g, 0, 2) == 0) {
        h.Mode.SevenAgainst = true;
        h.Mode.SevenAgainstCompass = Draw(g, 0, 1) == 0 ? left : right;
    }

    std::array<TCardNo, CardCount> pack{};
    for (int i = 0; i < CardCount; ++i) pack[i] = i + 1;
    for (int i = CardCount - 1; i > 0; --i) std::swap(pack[i], pack[Draw(g, 0, i)]);
    std::array<TCardNo, 12> twelve{};
    for (int i = 0; i < 12; ++i) twelve[i] = pack[i];
    for (int i = 12; i < 22; ++i) h.Hands[left] |= CardBit(pack[i]);
    for (int i = 22; i < 32; ++i) h.Hands[right] |= CardBit(pack[i]);

    // The declarer lays two of his twelve; a trump game keeps the trump card,
    // tens and aces.
    TCardNo trumpCard = 0;
    if (h.TrumpGame()) {
        trumpCard = twelve[Draw(g, 0, 11)];
        h.Trump = CardSuit(trumpCard);
        h.TrumpCard = trumpCard;
    }
    for (int laid = 0; laid < 2;) {
        const int i = Draw(g, laid, 11);
        const TCardNo c = twelve[i];
        if (h.TrumpGame() && (c == trumpCard || IsTenOrAce(c))) continue;
        std::swap(twelve[laid], twelve[i]);
        ++laid;
    }
    h.Talon = CardBit(twelve[0]) | CardBit(twelve[1]);
    for (int i = 2; i < 12; ++i) h.Hands[h.Declarer] |= CardBit(twelve[i]);

    for (int s = 1; s <= SeatCount; ++s) h.Memory[s] = Holding(s, h.Hands[s]);
    h.Memory[h.Declarer].Remember(twelve[0], h.Declarer, stInTalon);
    h.Memory[h.Declarer].Remember(twelve[1], h.Declarer, stInTalon);
    if (trumpCard != 0 && Draw(g, 0, 1) == 0) {
        // The trump card shown and taken home, remembered by all.
        for (int s = 1; s <= SeatCount; ++s) h.Memory[s].Remember(trumpCard, h.Declarer, stInHand);
    }
    if (!h.TrumpGame() && Draw(g, 0, 1) == 0) {
        // A defender laid the talon the declarer took for his bad game: its
        // cards are his by the record, in a hand he does not know.
        const int giver = Draw(g, 0, 1) == 0 ? left : right;
        const int i = Draw(g, 0, 11);
        const int j = (i + Draw(g, 1, 11)) % 12;
        h.Memory[giver].Remember(twelve[i], giver, stUnknown);
        h.Memory[giver].Remember(twelve[j], giver, stUnknown);
    }

    int turn = h.Declarer;
    for (int n = 0; n < plays; ++n) {
        TLegalMoves legal(turn);
        legal.Compute(h.Memory[turn], h.Mode, h.Tricks, h.Declarer, h.Trump);
        if (legal.Count == 0) break;
        const TCardNo card = chooser ? chooser(h, turn, legal) : legal.Get(Draw(g, 1, legal.Count));
        TPlay play{card, turn, false};
        if (h.TrumpGame() && CardRank(card) == rkOber && h.Memory[turn].Holds(turn, card + 1)) {
            play.KingShown = true;
            for (int s = 1; s <= SeatCount; ++s) h.Memory[s].Remember(card + 1, turn, stInHand);
        }
        for (int s = 1; s <= SeatCount; ++s) h.Memory[s].Remember(card, turn, stInTrick);
        h.Hands[turn] &= ~CardBit(card);
        h.Plays.push_back(play);
        h.Tricks.Add(card, turn);
        if (h.Tricks.Current().Count < 3) {
            turn = NextCompass(turn);
            continue;
        }
        turn = TrickWinner(h.Tricks.Current(), h.Mode, h.Trump);
        h.Tricks.SetWinner(0, turn);
        if ((h.Mode.Betl && turn == h.Declarer) || (h.Mode.Durch && turn != h.Declarer)) break;
    }
    return h;
}

// Why a deal does not fit what the seat knows and what was played: the sizes,
// the known cards, the talon of a trump game, and every card laid legal from
// the hand it implies (the dealt cards plus those laid later), each marriage
// shown exactly when the king was there. Empty when it fits.
inline std::string Misfit(const TPlayedHand& h, const TSeatKnowledge& k, const TSampledDeal& d) {
    TCardMask all = d.Talon;
    for (int c = 1; c <= SeatCount; ++c) {
        if (all & d.Hands[c]) return "a card dealt twice";
        all |= d.Hands[c];
        if (Size(d.Hands[c]) != Size(h.Hands[c])) return "hand size of " + std::to_string(c);
        if (k.Known[c] & ~d.Hands[c]) return "known card lost from " + std::to_string(c);
    }
    if (d.Hands[0] != 0) return "cards in slot 0";
    if (d.Hands[k.Seat] != h.Hands[k.Seat]) return "the seat's own hand changed";
    if (Size(d.Talon) != 2 || (k.TalonKnown & ~d.Talon)) return "talon";
    if (h.TrumpGame()) {
        for (TCardNo c = 1; c <= CardCount; ++c) {
            if ((d.Talon & CardBit(c)) && IsTenOrAce(c)) return "a ten or ace in the talon";
        }
    }
    const TCardMask played = h.LaidFrom(0, 1) | h.LaidFrom(0, 2) | h.LaidFrom(0, 3);
    if (all & played) return "a played card dealt";
    if ((all | played) != 0xFFFFFFFFu) return "cards missing";

    TTricks tricks;
    for (std::size_t i = 0; i < h.Plays.size(); ++i) {
        const TPlay& p = h.Plays[i];
        const TCardMask held = d.Hands[p.Compass] | h.LaidFrom(i, p.Compass);
        TLegalMoves legal(p.Compass);
        legal.Compute(Holding(p.Compass, held), h.Mode, tricks, h.Declarer, h.Trump);
        if (!legal.Contains(p.Card)) return "play " + std::to_string(i) + " illegal";
        if (h.TrumpGame() && CardRank(p.Card) == rkOber &&
            ((held & CardBit(p.Card + 1)) != 0) != p.KingShown) {
            return "marriage of play " + std::to_string(i);
        }
        tricks.Add(p.Card, p.Compass);
    }
    return {};
}

}  // namespace zolvar::test
