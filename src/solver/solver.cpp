#include "solver/solver.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "cards/cardmemory.h"
#include "cards/legalmoves.h"
#include "solver/solverbits.h"

namespace zolvar {

using namespace solverbits;

namespace {

constexpr std::uint64_t StopCheckMask = 1023;
constexpr std::size_t TableAlignment = std::size_t{2} << 20;

// Packs subsets of a set of cards to the low bits of each suit, keeping
// their order: three steps of moves by 1, 2 and 4 places, worked out once
// for the set (a bit moves by the number of places below it that the set
// leaves empty in its suit).
class TSuitPacker {
  public:
    explicit constexpr TSuitPacker(TCardMask all) {
        TCardMask m = all;
        TCardMask zeros = ~m << 1 & 0xFEFEFEFEu;
        for (int step = 0; step < 3; ++step) {
            // Odd counts of empty places below, within each suit.
            TCardMask odd = zeros ^ (zeros << 1 & 0xFEFEFEFEu);
            odd ^= odd << 2 & 0xFCFCFCFCu;
            odd ^= odd << 4 & 0xF0F0F0F0u;
            const TCardMask moving = odd & m;
            m = (m ^ moving) | (moving >> (1 << step));
            zeros &= ~odd;
            move_[step] = moving;
        }
    }
    // some: a subset of the set.
    constexpr TCardMask Pack(TCardMask some) const {
        for (int step = 0; step < 3; ++step) {
            const TCardMask moving = some & move_[step];
            some = (some ^ moving) | (moving >> (1 << step));
        }
        return some;
    }

  private:
    TCardMask move_[3]{};
};

// The count of cards in each suit, a nibble each.
constexpr std::uint32_t SuitCounts(TCardMask m) {
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    m = (m | m >> 4) & 0x00FF00FFu;
    return (m | m >> 8) & 0xFFFFu;
}

// Spreads every bit over the whole word (a 64-bit finaliser).
constexpr std::uint64_t Mix(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xFF51AFD7ED558CCDull;
    k ^= k >> 33;
    k *= 0xC4CEB9FE1A85EC53ull;
    k ^= k >> 33;
    return k;
}

}  // namespace

// Sixteen bytes, four to a cache line. Meta holds from the low bit: the
// shape's tag, the stamp, the best card's place and the bounds as indices
// into boundValue_.
struct TSolver::TEntry {
    std::uint64_t Cards = 0;  // the shape's first two hands
    std::uint64_t Meta = 0;
};

namespace {

constexpr int TagBits = 31;
constexpr int StampBits = 13;
constexpr int PlaceShift = TagBits + StampBits;
constexpr int LoShift = PlaceShift + 6;
constexpr int HiShift = LoShift + 7;
constexpr std::uint64_t IdMask = (std::uint64_t{1} << PlaceShift) - 1;

}  // namespace

TSolver::TSolver(int tableBits)
    : tableSize_(std::size_t{1} << tableBits), tableMask_((std::uint64_t{1} << tableBits) - 1) {
    // Large pages where the system offers them: the table is read at random.
    const std::size_t bytes = tableSize_ * sizeof(TEntry);
    void* memory = ::operator new (bytes, std::align_val_t{TableAlignment});
#ifdef __linux__
    if (bytes >= TableAlignment) madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    table_ = static_cast<TEntry*>(memory);
    std::uninitialized_value_construct_n(table_, tableSize_);
}

TSolver::~TSolver() {
    ::operator delete (static_cast<void*>(table_), std::align_val_t{TableAlignment});
}

void TSolver::SetStop(const std::atomic<bool>* stop) {
    stop_ = stop;
}

bool TSolver::Stopped() const {
    return stopped_;
}

std::uint64_t TSolver::Nodes() const {
    return nodes_;
}

void TSolver::Prepare(const TSolverGame& game, int talonPoints) {
    scorer_ = TScorer(game, talonPoints);
    TSetup s;
    s.TrumpGame = game.Mode.IsTrumpGame();
    s.Betl = game.Mode.Betl;
    s.Trump = s.TrumpGame ? game.Trump : 0;
    s.Declarer = game.Declarer;
    if (s.TrumpGame) {
        s.KeepsSeven[game.Declarer] = game.Mode.Seven;
        if (game.Mode.SevenAgainst) s.KeepsSeven[game.Mode.SevenAgainstCompass] = true;
        for (int d = 0; d <= 9; ++d) s.Game[d] = scorer_.GameValue(10 * d);
        for (int e = 0; e < SevenEndCount; ++e) s.Seven[e] = scorer_.SevenValue(e);
    } else {
        s.Bad = scorer_.BadValue(false);
    }
    if (!(s == setup_) || stamp_ == 0) {
        setup_ = s;
        if (++stamp_ == 1 << StampBits) {
            // Stamps start again: no entry may look current by chance.
            std::fill(table_, table_ + tableSize_, TEntry{});
            stamp_ = 1;
        }
    }

    betl_ = !s.TrumpGame && game.Mode.Betl;
    durch_ = !s.TrumpGame && !game.Mode.Betl;
    // Within each suit the search's bits run from the lowest card to the
    // highest: a ten is above the king in a trump game.
    pointsMask_ = s.TrumpGame ? 0xC0C0C0C0u : 0x88888888u;
    sevenBit_ = s.TrumpGame ? ToSearch(CardBit(MakeCard(s.Trump, rkSeven))) : 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        strength_[SearchCard(c)] = CardStrength(c, s.TrumpGame);
    }
    // A card beats the lower ones of its suit, and a trump every other card.
    for (TCardNo c = 1; c <= CardCount; ++c) {
        const TCardMask suit = SuitMask(SuitOf(c));
        const TCardMask below = CardBit(c) - 1;
        higher_[c] = suit & ~below & ~CardBit(c);
        beaten_[c] = suit & below;
        if (s.TrumpGame && SuitOf(c) == s.Trump) beaten_[c] |= ~SuitMask(s.Trump);
    }
    for (int a = 0; a <= 9; ++a) {
        int lo = Infinity;
        int hi = -Infinity;
        for (int b = a; b <= 9; ++b) {
            lo = std::min(lo, s.Game[b]);
            hi = std::max(hi, s.Game[b]);
            minGame_[a][b] = lo;
            maxGame_[a][b] = hi;
        }
    }
    // The future depends on the points taken so far only through the game
    // values they can still reach: equal runs of values share entries.
    for (int q = 0; q <= 9; ++q) {
        for (int r = 0; q + r <= 9; ++r) {
            int c = 0;
            while (
                !std::equal(s.Game.begin() + c, s.Game.begin() + c + r + 1, s.Game.begin() + q)) {
                ++c;
            }
            pointsClass_[q][r] = static_cast<std::uint8_t>(c);
        }
    }
    sevenLo_.fill(s.Seven[SevenNotLast]);
    sevenHi_.fill(s.Seven[SevenNotLast]);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        for (bool won : {false, true}) {
            const int v = s.Seven[SevenEndOf(seat, won)];
            sevenLo_[seat] = std::min(sevenLo_[seat], v);
            sevenHi_[seat] = std::max(sevenHi_[seat], v);
        }
        const int none = s.Seven[SevenNotLast];
        const int won = s.Seven[SevenEndOf(seat, true)];
        sevenAloneLo_[seat] = std::min(none, won);
        sevenAloneHi_[seat] = std::max(none, won);
    }
    trumps_ = s.TrumpGame ? SuitMask(s.Trump) : 0;

    // Every value a search returns: the table keeps bounds as their index.
    int n = 0;
    boundValue_[n++] = -Infinity;
    boundValue_[n++] = Infinity;
    if (s.TrumpGame) {
        for (int d = 0; d <= 9; ++d) {
            for (int e = 0; e < SevenEndCount; ++e) boundValue_[n++] = s.Game[d] + s.Seven[e];
        }
    } else {
        boundValue_[n++] = -s.Bad;
        boundValue_[n++] = s.Bad;
    }
    std::sort(boundValue_.begin(), boundValue_.begin() + n);
    boundCount_ = static_cast<int>(std::unique(boundValue_.begin(), boundValue_.begin() + n) -
                                   boundValue_.begin());
}

int TSolver::LowerIndex(int v) const {
    // The largest value not above v: a weaker bound when v is none of them.
    const auto end = boundValue_.begin() + boundCount_;
    return static_cast<int>(std::upper_bound(boundValue_.begin(), end, v) - boundValue_.begin()) -
           1;
}

int TSolver::UpperIndex(int v) const {
    const auto end = boundValue_.begin() + boundCount_;
    return static_cast<int>(std::lower_bound(boundValue_.begin(), end, v) - boundValue_.begin());
}

bool TSolver::Load(const TSolverPosition& position) {
    stopped_ = false;
    for (auto& killers : killer_) killers.fill(0);
    const TSolverGame& game = position.Game;
    const TTricks& tricks = position.Tricks;
    const int declarer = game.Declarer;
    pos_ = tricks.Position - 1;
    tricksDone_ = pos_ == 0 ? tricks.Count : tricks.Count - 1;
    const TTrick& current = tricks.Current();
    leader_ = pos_ > 0 ? current.Entries[1].Compass : position.Turn;

    TCardMask seen = position.Hands[1] | position.Hands[2] | position.Hands[3];
    for (int n = 1; n <= tricks.Count && n <= TTricks::MaxTricks; ++n) {
        const TTrick& t = *tricks.Trick(n);
        for (int k = 1; k <= t.Count; ++k) seen |= CardBit(t.Entries[k].Card);
    }
    Prepare(game, PointsOf(~seen));
    hands_[0] = 0;
    for (int seat = 1; seat <= SeatCount; ++seat) hands_[seat] = ToSearch(position.Hands[seat]);
    trickCard_ = {};
    for (int k = 0; k < pos_; ++k) trickCard_[k] = SearchCard(current.Entries[k + 1].Card);

    defPoints_ = 0;
    bool caught = false;
    for (int n = 1; n <= tricksDone_ && n <= TTricks::MaxTricks; ++n) {
        const TTrick& t = *tricks.Trick(n);
        if (t.Winner == declarer) {
            caught = caught || betl_;
            continue;
        }
        caught = caught || durch_;
        defPoints_ += 10 * t.TensAndAces() + (n == TTricks::MaxTricks ? 10 : 0);
    }
    if (caught) {
        over_ = scorer_.BadValue(true);
        return false;
    }
    restPoints_ = PointsIn(hands_[1] | hands_[2] | hands_[3]);
    for (int k = 0; k < pos_; ++k) restPoints_ += Points(trickCard_[k]);
    if (tricksDone_ < TTricks::MaxTricks) restPoints_ += 10;
    sevenEnd_ = SevenNotLast;
    if (tricksDone_ >= TTricks::MaxTricks) {
        if (!scorer_.TrumpGame()) {
            over_ = scorer_.BadValue(false);
        } else {
            over_ = scorer_.FinalValue(tricks, false);
        }
        return false;
    }
    return true;
}

bool TSolver::Beats(TCardNo card, TCardNo winning) const {
    return (beaten_[card] & CardBit(winning)) != 0;
}

int TSolver::Winner3(TCardNo a, TCardNo b, TCardNo c) const {
    int w = 0;
    TCardNo best = a;
    if (Beats(b, best)) {
        w = 1;
        best = b;
    }
    if (Beats(c, best)) w = 2;
    return w;
}

TCardMask TSolver::Legal(int seat) const {
    // The rules of TLegalMoves::Mask, read off the solver's own tables.
    const TCardMask hand = hands_[seat];
    TCardMask cards = hand;
    bool free = true;
    // What a seat must answer to the card on top.
    const auto respond = [&](TCardNo card) {
        if (const TCardMask higher = hand & higher_[card]) {
            cards = higher;
        } else if (const TCardMask same = hand & SuitMask(SuitOf(card))) {
            cards = same;
        } else if (const TCardMask trumps = hand & trumps_) {
            // Void in the suit: a trump if it has one (a trump led leaves none).
            cards = trumps;
        } else {
            return;
        }
        free = false;
    };
    if (pos_ == 1) {
        respond(trickCard_[0]);
    } else if (pos_ == 2) {
        const TCardNo first = trickCard_[0];
        const TCardNo second = trickCard_[1];
        if (SuitOf(first) == SuitOf(second)) {
            respond((higher_[first] & CardBit(second)) != 0 ? second : first);
        } else if ((CardBit(second) & trumps_) != 0) {
            // The second seat trumped: follow without beating, else over-trump.
            if (const TCardMask same = hand & SuitMask(SuitOf(first))) {
                cards = same;
                free = false;
            } else {
                respond(second);
            }
        } else {
            respond(first);
        }
    }
    if (!setup_.TrumpGame) return cards;
    // Ober and king both allowed: the king waits (the king is the ober's next
    // bit in the trump order).
    cards &= ~((cards & 0x10101010u) << 1);
    if (setup_.KeepsSeven[seat] && (hand & sevenBit_) != 0) {
        const bool otherTrumps = (hand & trumps_ & ~sevenBit_) != 0;
        if (otherTrumps || (free && tricksDone_ != TTricks::MaxTricks - 1)) cards &= ~sevenBit_;
    }
    return cards;
}

int TSolver::Terminal() const {
    if (!setup_.TrumpGame) return setup_.Bad;
    return scorer_.Value(defPoints_, sevenEnd_);
}

int TSolver::LastTrick() const {
    const int s0 = leader_;
    const int s1 = NextCompass(s0);
    const int s2 = NextCompass(s1);
    const TCardNo a = CardOfBit(hands_[s0]);
    const TCardNo b = CardOfBit(hands_[s1]);
    const TCardNo c = CardOfBit(hands_[s2]);
    const int w = Winner3(a, b, c);
    const int winner = SeatAt(s0, w);
    if (!setup_.TrumpGame) {
        return (winner == setup_.Declarer) == betl_ ? -setup_.Bad : setup_.Bad;
    }
    int def = defPoints_;
    if (winner != setup_.Declarer) def += Points(a) + Points(b) + Points(c) + 10;
    int seven = SevenNotLast;
    const TCardMask all = hands_[1] | hands_[2] | hands_[3];
    if (all & sevenBit_) {
        const int layer = (hands_[s0] & sevenBit_) ? s0 : (hands_[s1] & sevenBit_) ? s1 : s2;
        seven = SevenEndOf(layer, layer == winner);
    }
    return scorer_.Value(def, seven);
}

TSolver::TOrder TSolver::OrderFor(int seat) const {
    TOrder o;
    o.Declarer = seat == setup_.Declarer;
    if (pos_ == 2) {
        // The card on top so far, and whose side wins with it.
        const bool second = Beats(trickCard_[1], trickCard_[0]);
        o.Top = trickCard_[second ? 1 : 0];
        o.TopSeat = SeatAt(leader_, second ? 1 : 0);
        o.TrickPoints = Points(trickCard_[0]) + Points(trickCard_[1]);
    } else if (pos_ == 1) {
        const TCardNo led = trickCard_[0];
        o.Top = led;
        const TCardMask third = hands_[SeatAt(leader_, 2)];
        o.ThirdFollows = (third & SuitMask(SuitOf(led))) != 0;
        o.ThirdTrumps = (third & trumps_) != 0;
        o.Third = third;
        o.PartnerLed = (leader_ == setup_.Declarer) == o.Declarer;
    } else {
        o.Others = (hands_[1] | hands_[2] | hands_[3]) & ~hands_[seat];
        const int s1 = NextCompass(seat);
        o.Next1 = hands_[s1];
        o.Next2 = hands_[NextCompass(s1)];
        if (!o.Declarer) o.Partner = s1 == setup_.Declarer ? o.Next2 : o.Next1;
    }
    return o;
}

int TSolver::Score(const TOrder& o, int seat, TCardNo card) const {
    const bool declarer = o.Declarer;
    const int str = strength_[card];
    const int pts = Points(card);
    if (pos_ == 2) {
        const int winner = Beats(card, o.Top) ? seat : o.TopSeat;
        const bool ours = (winner == setup_.Declarer) == declarer;
        if (betl_) return (winner == setup_.Declarer) != declarer ? 100 + str : -str;
        if (durch_) return ours ? 100 - str : -str;
        const int trickPts = o.TrickPoints + pts;
        return ours ? 1000 + 10 * trickPts - str : -10 * pts - str;
    }
    if (pos_ == 1) {
        const TCardNo led = o.Top;
        const bool winsNow = Beats(card, led);
        if (betl_) return declarer ? (winsNow ? -str : 100 + str) : -str;
        if (durch_) return winsNow ? 100 - str : -str;
        // Whether the third seat can take the trick from the card on top.
        const TCardNo top = winsNow ? card : led;
        bool overtaken = false;
        if (o.ThirdFollows) {
            overtaken = SuitOf(top) == SuitOf(led) && (o.Third & higher_[top]) != 0;
        } else if (o.ThirdTrumps) {
            overtaken = SuitOf(top) != setup_.Trump || (o.Third & higher_[top]) != 0;
        }
        if (!overtaken && (winsNow || o.PartnerLed)) return 1000 + 10 * pts - str;
        // A defender gives points to a trick his partner, third, can take.
        if (overtaken && !o.PartnerLed && !declarer) return 500 + 10 * pts - str;
        if (winsNow) return 200 - str;
        return -100 * pts - str;
    }
    // Leading: a card nobody can beat first, else low cards.
    const int suit = SuitOf(card);
    const TCardMask suitBits = SuitMask(suit);
    bool master = (o.Others & higher_[card]) == 0;
    if (betl_) return declarer ? -str : str;
    if (durch_) return master ? 100 + str : -str;
    if (master && suit != setup_.Trump) {
        const TCardMask trumps = trumps_;
        master = ((o.Next1 & suitBits) != 0 || (o.Next1 & trumps) == 0) &&
                 ((o.Next2 & suitBits) != 0 || (o.Next2 & trumps) == 0);
    }
    // Trumps are kept: a ten or an ace nobody can take after the other
    // masters, the rest last, the lowest first.
    if (suit == setup_.Trump) return master && pts != 0 ? 100 + 10 * pts + str : -1200 - str;
    if (master) return 1000 + 10 * pts + str;
    const int length = CountCards(hands_[seat] & suitBits);
    if (o.Partner != 0) {
        // A defender leads to a suit his partner holds the best card of: a
        // ten or an ace first, else his lowest.
        const TCardMask left = (o.Others | hands_[seat]) & suitBits;
        if (left != 0 && (o.Partner & TCardMask{1} << (31 - std::countl_zero(left))) != 0) {
            return 600 + 10 * pts - str;
        }
        // A suit the declarer must trump comes before the others.
        const TCardMask declarerHand = o.Partner == o.Next1 ? o.Next2 : o.Next1;
        if ((declarerHand & suitBits) == 0 && (declarerHand & trumps_) != 0) {
            return -100 * pts - str - 20 * length + 50;
        }
    }
    // A short suit is given up first.
    return -100 * pts - str - 20 * length;
}

int TSolver::Generate(int seat, TCardNo* moves, std::array<TCardNo, CardCount + 1>* repOf) const {
    const TCardMask legal = Legal(seat);
    if ((legal & (legal - 1)) == 0) {
        // A forced card needs no order.
        moves[0] = CardOfBit(legal);
        if (repOf != nullptr) (*repOf)[moves[0]] = moves[0];
        return 1;
    }
    TCardMask others = (hands_[1] | hands_[2] | hands_[3]) & ~hands_[seat];
    for (int k = 0; k < pos_; ++k) others |= CardBit(trickCard_[k]);
    // Points (none count in betl and durch); the seven stays alone.
    const TCardMask pts = setup_.TrumpGame ? pointsMask_ : 0;
    const TCardMask single = sevenBit_;

    const TOrder order = OrderFor(seat);
    int n = 0;
    std::array<int, 12> scores;  // filled up to n
    int prev = -1;
    TCardNo rep = 0;
    for (TCardMask m = legal; m != 0; m &= m - 1) {
        const int i = std::countr_zero(m);
        const TCardMask bit = TCardMask{1} << i;
        const TCardNo card = i + 1;
        if (prev >= 0 && (i >> 3) == (prev >> 3)) {
            const TCardMask between = ((TCardMask{1} << i) - 1) & ~((TCardMask{2} << prev) - 1);
            const TCardMask pp = TCardMask{1} << prev;
            if ((others & between) == 0 && ((pts & bit) != 0) == ((pts & pp) != 0) &&
                ((bit | pp) & single) == 0) {
                prev = i;
                if (repOf != nullptr) (*repOf)[card] = rep;
                continue;
            }
        }
        prev = i;
        rep = card;
        if (repOf != nullptr) (*repOf)[card] = rep;
        const int score = Score(order, seat, card);
        int j = n++;
        for (; j > 0 && scores[j - 1] < score; --j) {
            scores[j] = scores[j - 1];
            moves[j] = moves[j - 1];
        }
        scores[j] = score;
        moves[j] = card;
    }
    return n;
}

int TSolver::Lay(int seat, TCardNo card, int alpha, int beta, bool exact) {
    const TCardMask bit = CardBit(card);
    hands_[seat] &= ~bit;
    trickCard_[pos_] = card;
    int v = 0;
    if (pos_ < 2) {
        ++pos_;
        v = exact ? Mtd() : Node(alpha, beta);
        --pos_;
    } else {
        // The next trick lays over the cards of this one.
        const std::array<TCardNo, 3> trick = trickCard_;
        const int leader = leader_;
        const int def = defPoints_;
        const int rest = restPoints_;
        const int seven = sevenEnd_;
        if (EndTrick()) {
            v = -setup_.Bad;
        } else {
            v = exact ? Mtd() : Node(alpha, beta);
            --tricksDone_;
        }
        pos_ = 2;
        trickCard_ = trick;
        leader_ = leader;
        defPoints_ = def;
        restPoints_ = rest;
        sevenEnd_ = seven;
    }
    hands_[seat] |= bit;
    return v;
}

int TSolver::Expand(int seat, int alpha, int beta, TCardNo first, TCardNo* bestMove) {
    std::array<TCardNo, 12> moves;  // filled up to n
    const int n = Generate(seat, moves.data());
    // The table's best card (or an equal one) goes first, then the card that
    // last cut off at this depth and place in the trick, to the same suit led.
    int front = 0;
    const auto promote = [&](TCardNo card) {
        for (int i = front; i < n; ++i) {
            if (moves[i] != card) continue;
            std::rotate(moves.begin() + front, moves.begin() + i, moves.begin() + i + 1);
            ++front;
            break;
        }
    };
    if (first != 0) promote(first);
    TCardNo& killer =
        killer_[tricksDone_]
               [pos_ == 0 ? 0 : 1 + (pos_ - 1) * SuitCount + SuitOf(trickCard_[0]) - 1];
    promote(killer);
    const bool maximise = seat == setup_.Declarer;
    int best = maximise ? -Infinity : Infinity;
    for (int i = 0; i < n; ++i) {
        const int v = Lay(seat, moves[i], alpha, beta, false);
        if (maximise ? v > best : v < best) {
            best = v;
            if (bestMove != nullptr) *bestMove = moves[i];
        }
        if (maximise) {
            alpha = std::max(alpha, best);
        } else {
            beta = std::min(beta, best);
        }
        if (alpha >= beta) {
            // Only a card that cut where the first choice did not is kept.
            if (i > 0) killer = moves[i];
            break;
        }
    }
    return best;
}

int TSolver::Node(int alpha, int beta) {
    if ((++nodes_ & StopCheckMask) == 0 && stop_ != nullptr &&
        stop_->load(std::memory_order_relaxed)) {
        stopped_ = true;
    }
    if (stopped_) return 0;
    if (pos_ == 0) return TrickStart(alpha, beta);
    return Expand(SeatAt(leader_, pos_), alpha, beta, 0, nullptr);
}

TSolver::TShape TSolver::ShapeOf(const std::array<TCardMask, 4>& hands, int leader, int defPoints,
                                 int restPoints) const {
    // Each suit's cards packed to its low bits in the order of strength: the
    // cards gone do not matter, only who holds which of those left, and
    // where the tens, aces and the trump seven are.
    const bool trumpOrder = setup_.TrumpGame;
    const TCardMask h1 = hands[1];
    const TCardMask h2 = hands[2];
    const TCardMask all = hands[1] | hands[2] | hands[3];
    // The third hand is what the counts of the suits leave.
    const TSuitPacker packer(all);
    const TCardMask first = packer.Pack(h1);
    const TCardMask second = packer.Pack(h2);
    const std::uint32_t counts = SuitCounts(all);
    const int from = defPoints / 10;
    int state = leader | pointsClass_[from][std::min(9 - from, restPoints / 10)] << 2;
    if (trumpOrder) {
        // Tens and aces: the top two places of a suit in this order.
        const TCardMask points = all & 0xC0C0C0C0u;
        state |= static_cast<int>((points >> 6 & 3) | (points >> 12 & 0xC) | (points >> 18 & 0x30) |
                                  (points >> 24 & 0xC0))
                 << 6;
        if (all & sevenBit_) state |= 1 << 14;
    }
    TShape shape;
    shape.Cards = std::uint64_t{first} | std::uint64_t{second} << 32;
    shape.Tag = static_cast<std::uint32_t>(state) | static_cast<std::uint32_t>(counts) << 15;
    shape.Key = Mix(shape.Cards ^ std::uint64_t{shape.Tag} * 0x9E3779B97F4A7C15ull);
    return shape;
}

std::uint8_t TSolver::PlaceOf(TCardNo card) const {
    const TCardMask a = hands_[1] | hands_[2] | hands_[3];
    const TCardMask bit = CardBit(card);
    const int suit = (SuitOf(card) - 1) * 8;
    const int place = CountCards(a & (bit - 1) & (TCardMask{0xFF} << suit));
    return static_cast<std::uint8_t>(1 + suit + place);
}

TCardNo TSolver::CardAt(std::uint8_t place) const {
    if (place == 0) return 0;
    const TCardMask all = hands_[1] | hands_[2] | hands_[3];
    const int suit = (place - 1) & ~7;
    TCardMask m = all & (TCardMask{0xFF} << suit);
    for (int k = (place - 1) & 7; k > 0 && m != 0; --k) m &= m - 1;
    if (m == 0) return 0;
    return CardOfBit(m & -m);
}

int TSolver::TrickStart(int alpha, int beta) {
    if (tricksDone_ >= TTricks::MaxTricks) return Terminal();
    // Points on trumps above all the other side's trumps are that side's.
    TCardMask sureDef = 0;
    TCardMask sureDecl = 0;
    int from = 0;
    int to = 0;
    int sevenLo = 0;
    int sevenHi = 0;
    if (setup_.TrumpGame) {
        const TCardMask all = hands_[1] | hands_[2] | hands_[3];
        const TCardMask declTrumps = hands_[setup_.Declarer] & trumps_;
        const TCardMask defTrumps = all & trumps_ & ~hands_[setup_.Declarer];
        if (declTrumps != 0 && defTrumps != 0) {
            const TCardMask topD = TCardMask{1} << (31 - std::countl_zero(declTrumps));
            const TCardMask topF = TCardMask{1} << (31 - std::countl_zero(defTrumps));
            if (topD > topF) {
                sureDecl = declTrumps & ~(topF * 2 - 1);
            } else {
                sureDef = defTrumps & ~(topD * 2 - 1);
            }
        } else {
            sureDecl = declTrumps;
            sureDef = defTrumps;
        }
        from = (defPoints_ + PointsIn(sureDef)) / 10;
        to = std::min(9, (defPoints_ + restPoints_ - PointsIn(sureDecl)) / 10);
        const int holder = (hands_[1] & sevenBit_)   ? 1
                           : (hands_[2] & sevenBit_) ? 2
                           : (hands_[3] & sevenBit_) ? 3
                                                     : 0;
        // With no other trump out, the seven cannot be killed.
        const bool alone = holder != 0 && (all & trumps_ & ~hands_[holder]) == 0;
        sevenLo = alone ? sevenAloneLo_[holder] : sevenLo_[holder];
        sevenHi = alone ? sevenAloneHi_[holder] : sevenHi_[holder];
        const int lo = minGame_[from][to] + sevenLo;
        const int hi = maxGame_[from][to] + sevenHi;
        if (lo >= beta || lo == hi) return lo;
        if (hi <= alpha) return hi;
    }
    if (tricksDone_ == TTricks::MaxTricks - 1) return LastTrick();
    if (tricksDone_ == TTricks::MaxTricks - 2) return TwoTricks(alpha, beta);
    const TShape shape = ShapeOf(hands_, leader_, defPoints_, restPoints_);
    TEntry& e = table_[shape.Key & tableMask_];
    const std::uint64_t id = shape.Tag | std::uint64_t{stamp_} << TagBits;
    TCardNo first = 0;
    int lo = -Infinity;
    int hi = Infinity;
    if (e.Cards == shape.Cards && (e.Meta & IdMask) == id) {
        lo = boundValue_[e.Meta >> LoShift & 127];
        hi = boundValue_[e.Meta >> HiShift];
        if (lo >= beta || lo == hi) return lo;
        if (hi <= alpha) return hi;
        first = CardAt(static_cast<std::uint8_t>(e.Meta >> PlaceShift & 63));
    }
    if (setup_.TrumpGame) {
        // The side on lead may cash its masters: a bound for its side only.
        // Dearer than the others, so only where they did not settle it.
        bool everything = false;
        const TCardMask cashed = Cashable(everything);
        if (leader_ == setup_.Declarer) {
            const int taken = everything ? restPoints_ : PointsIn(cashed | sureDecl);
            const int cut = std::min(9, (defPoints_ + restPoints_ - taken) / 10);
            lo = std::max(lo, minGame_[from][cut] + sevenLo);
        } else {
            const int taken = everything ? restPoints_ : PointsIn(cashed | sureDef);
            hi = std::min(hi, maxGame_[(defPoints_ + taken) / 10][to] + sevenHi);
        }
        if (lo >= beta || lo == hi) return lo;
        if (hi <= alpha) return hi;
    }
    TCardNo bestMove = 0;
    const int v = Expand(leader_, alpha, beta, first, &bestMove);
    if (stopped_) return 0;
    if (v <= alpha) {
        hi = std::min(hi, v);
    } else if (v >= beta) {
        lo = std::max(lo, v);
    } else {
        lo = hi = v;
    }
    // When every card failed, the best of them says little: the card the
    // table had stays, if any.
    const bool failed = leader_ == setup_.Declarer ? v <= alpha : v >= beta;
    if (failed) bestMove = first;
    const std::uint64_t place = bestMove != 0 ? PlaceOf(bestMove) : 0;
    e.Cards = shape.Cards;
    e.Meta = id | place << PlaceShift | std::uint64_t(LowerIndex(lo)) << LoShift |
             std::uint64_t(UpperIndex(hi)) << HiShift;
    return v;
}

int TSolver::Mtd() {
    if (pos_ == 0 && tricksDone_ >= TTricks::MaxTricks) return Terminal();
    // The values the hand can still end with, in order.
    std::array<int, 32> values{};
    int n = 0;
    auto add = [&](int v) {
        if (std::find(values.begin(), values.begin() + n, v) == values.begin() + n) {
            values[n++] = v;
        }
    };
    if (!setup_.TrumpGame) {
        add(-setup_.Bad);
        add(setup_.Bad);
    } else {
        int holder = 0;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            if (hands_[seat] & sevenBit_) holder = seat;
        }
        for (int k = 0; k < pos_; ++k) {
            if (CardBit(trickCard_[k]) == sevenBit_) holder = SeatAt(leader_, k);
        }
        const int from = defPoints_ / 10;
        const int to = std::min(9, from + restPoints_ / 10);
        for (int d = from; d <= to; ++d) {
            add(setup_.Game[d] + setup_.Seven[SevenNotLast]);
            if (holder == 0) continue;
            add(setup_.Game[d] + setup_.Seven[SevenEndOf(holder, true)]);
            add(setup_.Game[d] + setup_.Seven[SevenEndOf(holder, false)]);
        }
    }
    std::sort(values.begin(), values.begin() + n);
    int lo = 0;
    int hi = n - 1;
    // The first test at the value of a quick play-out, each next one beside
    // the bound the last one returned (fewer positions than halving).
    const int guess = Playout();
    int next = static_cast<int>(std::lower_bound(values.begin(), values.begin() + n, guess) -
                                values.begin());
    next = std::clamp(next, 1, std::max(1, n - 1));
    while (lo < hi) {
        if (next <= lo || next > hi) next = (lo + hi + 1) / 2;
        const int t = values[next];
        const int r = Node(t - 1, t);
        if (stopped_) return 0;
        if (r >= t) {
            while (lo < hi && values[lo] < r) ++lo;
            next = lo + 1;
        } else {
            while (hi > lo && values[hi] > r) --hi;
            next = hi;
        }
    }
    return values[lo];
}

int TSolver::Playout() {
    const std::array<TCardMask, 4> hands = hands_;
    const std::array<TCardNo, 3> trick = trickCard_;
    const int pos = pos_;
    const int leader = leader_;
    const int def = defPoints_;
    const int rest = restPoints_;
    const int done = tricksDone_;
    const int seven = sevenEnd_;
    int value = 0;
    for (;;) {
        if (pos_ == 0 && tricksDone_ >= TTricks::MaxTricks) {
            value = Terminal();
            break;
        }
        if (pos_ == 0 && tricksDone_ == TTricks::MaxTricks - 1) {
            value = LastTrick();
            break;
        }
        const int seat = SeatAt(leader_, pos_);
        std::array<TCardNo, 12> moves{};
        Generate(seat, moves.data());
        hands_[seat] &= ~CardBit(moves[0]);
        trickCard_[pos_] = moves[0];
        if (pos_ < 2) {
            ++pos_;
            continue;
        }
        if (EndTrick()) {
            value = -setup_.Bad;
            break;
        }
    }
    hands_ = hands;
    trickCard_ = trick;
    pos_ = pos;
    leader_ = leader;
    defPoints_ = def;
    restPoints_ = rest;
    tricksDone_ = done;
    sevenEnd_ = seven;
    return value;
}

bool TSolver::EndTrick() {
    const int w = Winner3(trickCard_[0], trickCard_[1], trickCard_[2]);
    const int winner = SeatAt(leader_, w);
    if ((betl_ && winner == setup_.Declarer) || (durch_ && winner != setup_.Declarer)) return true;
    const bool last = tricksDone_ == TTricks::MaxTricks - 1;
    const int pts =
        Points(trickCard_[0]) + Points(trickCard_[1]) + Points(trickCard_[2]) + (last ? 10 : 0);
    if (last && sevenBit_ != 0) {
        for (int k = 0; k < 3; ++k) {
            if (CardBit(trickCard_[k]) != sevenBit_) continue;
            const int layer = SeatAt(leader_, k);
            sevenEnd_ = SevenEndOf(layer, layer == winner);
        }
    }
    if (winner != setup_.Declarer) defPoints_ += pts;
    restPoints_ -= pts;
    leader_ = winner;
    ++tricksDone_;
    pos_ = 0;
    return false;
}

double TSolver::Solve(const TSolverPosition& position) {
    if (!Load(position)) return scorer_.Money(over_);
    const int v = Mtd();
    return stopped_ ? 0 : scorer_.Money(v);
}

double TSolver::SolveMoves(const TSolverPosition& position, TMoveValues& values) {
    values = TMoveValues{};
    const bool open = Load(position);
    const int seat = position.Turn;

    // The cards in the rules' order.
    TCardMemory memory;
    for (int s = 1; s <= SeatCount; ++s) {
        for (TCardMask m = position.Hands[s]; m != 0; m &= m - 1) {
            memory.Remember(CardOfBit(m & -m), s, stInHand);
        }
    }
    TLegalMoves legal(seat);
    legal.Compute(memory, position.Game.Mode, position.Tricks, position.Game.Declarer,
                  position.Game.Trump);
    values.Count = legal.Count;
    if (!open) {
        for (int i = 0; i < legal.Count; ++i) values.Moves[i] = {legal.Get(i + 1), 0};
        for (int i = 0; i < legal.Count; ++i) values.Moves[i].Value = scorer_.Money(over_);
        return scorer_.Money(over_);
    }

    std::array<TCardNo, 12> moves{};
    std::array<TCardNo, CardCount + 1> repOf{};
    const int n = Generate(seat, moves.data(), &repOf);
    std::array<int, CardCount + 1> valueOf{};
    const bool maximise = seat == position.Game.Declarer;
    int best = maximise ? -Infinity : Infinity;
    for (int i = 0; i < n; ++i) {
        const int v = Lay(seat, moves[i], 0, 0, true);
        if (stopped_) return 0;
        valueOf[moves[i]] = v;
        best = maximise ? std::max(best, v) : std::min(best, v);
    }
    for (int i = 0; i < legal.Count; ++i) {
        const TCardNo card = legal.Get(i + 1);
        values.Moves[i] = {card, scorer_.Money(valueOf[repOf[SearchCard(card)]])};
    }
    return scorer_.Money(best);
}

}  // namespace zolvar
