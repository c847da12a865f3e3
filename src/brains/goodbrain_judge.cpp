// The compound judgements: who may still hold a suit, who takes the current
// trick, and whether a suit or the seven of trumps is safe.

#include "brains/goodbrain.h"

namespace zolvar {

bool TGoodBrain::MayHold(int suit, int seat) const {
    // Asked of the first side suit of a hand that has none.
    if (suit < 1 || suit > SuitCount) return false;
    if (!TBrain::MayHold(suit, seat)) return false;

    // A seat that neither followed nor trumped holds no trumps.
    if (suit == Trump) {
        for (int t = 1; t <= Tricks->Count; ++t) {
            if (PositionIn(seat, t) < 2) continue;
            const TCardNo own = CardIn(seat, t);
            if (CardSuit(own) != CardSuit(PlayAt(1, t).Card) && !IsTrumpCard(own)) return false;
        }
        return true;
    }

    // The last card out is the king known to the third seat, or the ten
    // the declarer is judged to hold.
    if (OutCount(suit) == 1) {
        if (seat != Compass && HasKnownKing(suit, ThirdSeat(seat))) return false;
        if (seat == Partner && DeclarerHasTen(suit)) return false;
    }

    // The declarer holds nothing but trumps.
    if (seat == Opponent && !MayHold(Trump, Partner) && OutCount(Trump) >= 10 - Tricks->Count) {
        return false;
    }

    // The only card out is the king the declarer showed.
    if (seat == Partner && CountIn(suit) + GoneCount(suit) == 7 && HasKnownKing(suit, Opponent)) {
        return false;
    }

    // Nobody lays the ten under the ace while holding a smaller card.
    for (int t = Tricks->Count; t >= 1; --t) {
        const int position = PositionIn(seat, t);
        if (position < 2) continue;
        const TCardNo own = PlayAt(position, t).Card;
        if (CardSuit(own) != suit) continue;
        const TCardNo first = PlayAt(1, t).Card;
        if (position == 2) {
            if (IsTen(own) && IsAce(first) && SameSuit(first, own)) return false;
        } else if (IsTen(own)) {
            const TCardNo second = PlayAt(2, t).Card;
            if (IsAce(first) &&
                (SameSuit(first, second, own) || (SameSuit(first, own) && !IsTrumpCard(second)))) {
                return false;
            }
            if (IsAce(second) && SameSuit(first, second, own)) return false;
        }
        break;
    }
    return true;
}

TCardNo TGoodBrain::LowestOfTopRun(int suit) const {
    const TCardNo highest = HighestLegal(suit);
    if (highest == 0) return 0;
    TCardNo result = 0;
    for (int level = LevelOf(highest); level >= 1; --level) {
        const TCardNo c = CardAtLevel(suit, level);
        if (Holds(c)) {
            if (LegalMoves.Contains(c)) result = c;
        } else if (IsLive(c)) {
            break;
        }
    }
    return result;
}

TCardNo TGoodBrain::CheapWinner(int suit) const {
    const TCardNo highest = HighestLegal(suit);
    if (HoldsMaster(suit) && (suit == Trump || !IsTenOrAce(highest))) return LowestOfTopRun(suit);
    return highest;
}

bool TGoodBrain::DeclarerHasTen(int suit) const {
    // The base answer: the narrowed one asks this very question.
    if (!TBrain::MayHold(suit, Opponent) || TenGone(suit) || HoldsTen(suit)) return false;
    if (!TBrain::MayHold(suit, Partner)) return true;
    for (int t = 1; t <= Tricks->Count; ++t) {
        const TTrickEntry first = PlayAt(1, t);
        if (first.Card == 0 || CardSuit(first.Card) != suit) continue;
        // The declarer led and the partner did not take it with the ace.
        const TCardNo partners = CardIn(Partner, t);
        if (first.Compass == Opponent && partners != 0 && !IsAce(partners)) return true;
        // The partner played second and the declarer stayed under him.
        const TTrickEntry second = PlayAt(2, t);
        const TTrickEntry third = PlayAt(3, t);
        if (second.Compass == Partner && third.Compass == Opponent &&
            SameSuit(first.Card, second.Card, third.Card) &&
            LevelOf(third.Card) < LevelOf(second.Card) && !IsAce(second.Card)) {
            return true;
        }
    }
    return false;
}

bool TGoodBrain::LedTwiceOrOver(int suit, int seat) const {
    if (LeadsBy(suit, seat) > 1) return true;
    if (!HasKnownKing(suit, Opponent) && !DeclarerHasTen(suit)) return false;
    for (int t = 1; t <= Tricks->TrickNumber(); ++t) {
        const TTrickEntry first = PlayAt(1, t);
        if (first.Card != 0 && first.Compass == seat && IsOber(first.Card)) return true;
    }
    return false;
}

bool TGoodBrain::PartnerTakesTrick() const {
    if (Tricks->Position == 3) {
        const TTrickEntry first = PlayAt(1, 0);
        return WouldWin(first.Compass == Opponent ? PlayAt(2, 0).Card : first.Card);
    }
    if (Tricks->Position != 2) return false;
    const TTrickEntry led = PlayAt(1, 0);
    const int suit = CardSuit(led.Card);
    const TCardNo top = HighestLive(suit);
    const int l = LevelOf(led.Card);
    const int h = top == 0 ? 0 : LevelOf(top);
    if (led.Compass == Opponent) {
        // The partner plays third.
        if (MayHold(suit, Partner) && l < h && !CannotBeat(led.Card, Partner) &&
            (CardSuit(top) != Trump || !IsTen(led.Card))) {
            return true;
        }
        return !MayHold(suit, Partner) && MayHold(Trump, Partner);
    }
    // The partner led; the declarer plays third.
    if (l > h && ((MayHold(suit, Opponent) && OutCount(suit) > 1) || suit == Trump)) return true;
    return !MayHold(suit, Opponent) && !MayHold(Trump, Opponent);
}

bool TGoodBrain::SafeFromRuff(int suit) const {
    if (!MayHold(suit, Next()) && MayHold(Trump, Next())) return false;
    if (Tricks->Position != 1) return true;
    if (!MayHold(suit, Prev()) && MayHold(Trump, Prev())) return false;
    const bool trumpsAround = MayHold(Trump, Next()) || MayHold(Trump, Prev());
    if (OutCount(suit) <= 1 && trumpsAround) return false;
    if (OutCount(suit) <= 1 && GoneCount(suit) == 0) return false;
    return true;
}

bool TGoodBrain::DiscardForced(int suit) const {
    if (OutCount(Trump) == 0) return true;
    if (OutCount(suit) == 0) return false;
    return (!MayHold(suit, Next()) && !MayHold(Trump, Next())) ||
           (!MayHold(suit, Prev()) && !MayHold(Trump, Prev()));
}

bool TGoodBrain::SevenSafe() const {
    const int out = OutCount(Trump);
    const int mine = CountIn(Trump);
    if (Tricks->Count == 8) {
        if (out > 1) return false;
        if (out == 1 && mine == 1) {
            const int side = FirstSideSuit();
            if (MayHold(Trump, Next()) && MayHold(side, Next())) return false;
            if (MayHold(Trump, Prev()) && MayHold(side, Prev())) return false;
        }
        if (mine == 2 && out >= 2) return false;
    }
    if (Partner == 0 && !(MayHold(Trump, Next()) && MayHold(Trump, Prev())) && out > mine) {
        return false;
    }
    return true;
}

bool TGoodBrain::TenAtRisk(int suit) const {
    bool r = (!MayHold(suit, Partner) && OutCount(suit) >= 2) || HasKnownKing(suit, Opponent) ||
             GoneCount(suit) < 4;
    if (!MayHold(suit, Opponent)) r = r && !MayHold(Trump, Opponent);
    if (HoldsKing(suit) || (HoldsOber(suit) && GoneBy(MakeCard(suit, rkKing)) != 0)) r = false;
    if (Mode->Seven) return r && Flek->SevenFleks > 0;
    return r;
}

bool TGoodBrain::ForcingLeadSafe(int suit) const {
    if (MayHold(suit, Opponent)) return true;
    const bool tenOut = IsOut(MakeCard(suit, rkTen));
    const bool aceOut = IsOut(MakeCard(suit, rkAce));
    if (tenOut || aceOut) {
        if (OutCount(suit) <= 2) return false;
        bool declarerTookSuit = false;
        for (int t = 1; t <= Tricks->Count - 1; ++t) {
            const TTrickEntry first = PlayAt(1, t);
            const TTrickEntry second = PlayAt(2, t);
            const TCardNo third = PlayAt(3, t).Card;
            const bool ledSuit = CardSuit(first.Card) == suit;
            // The declarer ruffed our lead and the partner's ace or ten fell.
            if (first.Compass == Compass && ledSuit && second.Compass == Opponent &&
                IsTrumpCard(second.Card) && CardSuit(third) == suit && IsTenOrAce(third)) {
                return false;
            }
            if (declarerTookSuit && first.Compass == Partner && !ledSuit) return false;
            if (Tricks->WinnerOf(t) == Opponent && first.Compass != Opponent && ledSuit) {
                declarerTookSuit = true;
            }
        }
    }
    if (tenOut && aceOut && OutCount(suit) <= 2) return false;
    return true;
}

}  // namespace zolvar
