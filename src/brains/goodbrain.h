#pragma once

#include "brains/brain.h"

namespace zolvar {

// The brain of the trump games without a hundred (plain game, seven). It
// scores candidate cards suit by suit and lets Offer pick among them. The
// judgements below are shared by the declarer's and the defenders' play.
//
// Notation of the judgements: T is the trump suit, next and prev the seats
// that play after and before this one, "the declarer" is Opponent and "the
// partner" is Partner (both 0 in the declarer's own brain).
class TGoodBrain : public TBrain {
  public:
    using TBrain::TBrain;

    void PlayAsDeclarer() override;
    void PlayAsDefender() override;
    // Narrows the base answer with what the play so far shows.
    bool MayHold(int suit, int seat) const override;

    int Next() const { return NextCompass(Compass); }
    int Prev() const { return NextCompass(NextCompass(Compass)); }

    // Simple judgements about suits and cards.
    bool HoldsTen(int suit) const { return Holds(MakeCard(suit, rkTen)); }
    bool TenGone(int suit) const { return GoneBy(MakeCard(suit, rkTen)) != 0; }
    bool AceGone(int suit) const { return GoneBy(MakeCard(suit, rkAce)) != 0; }
    bool TenIsOut(int suit) const { return !HoldsTen(suit) && !TenGone(suit); }
    int AceTenCount(int suit) const;
    int AceTenMine(int suit) const;
    int AceTenOut(int suit) const;
    bool HasSmallCard(int suit) const { return AceTenCount(suit) < CountIn(suit); }
    bool BareTen(int suit) const;
    bool HasKnownKing(int suit, int seat) const;
    bool HoldsMarriage(int suit) const { return HoldsOber(suit) && HoldsKing(suit); }
    bool MarriageMine(int suit) const;
    bool IsTrumpCard(TCardNo card) const { return CardSuit(card) == Trump; }
    int SuitsHeld() const;
    int FirstSideSuit() const;
    int WeakSideSuit() const;
    int LongestSideSuit() const;
    int LongestSideLen() const;
    TCardNo HighestLegalBelowTen(int suit) const;
    TCardNo LowestLegalAboveSeven(int suit) const;
    bool HasLegalKingOrOver(int suit) const;
    TCardNo HighestOut(int suit) const;  // by card code: the ten ranks below the unter
    int SideTopWinners() const;
    int SideTopWinnersAceTen() const;

    // Simple judgements about the tricks.
    int LeadsBy(int suit, int seat) const;
    int LastLeadSuitOf(int seat) const;
    int PlayedInCount(int suit, int seat) const;
    bool WouldWin(TCardNo card) const;
    bool PartnerWinning() const;
    bool DeclarerDucked(int suit) const;
    bool CannotBeat(TCardNo card, int seat) const;
    int ShortSuitsOf(int suit, int seat) const;

    // Compound judgements.
    TCardNo LowestOfTopRun(int suit) const;
    TCardNo CheapWinner(int suit) const;
    bool DeclarerHasTen(int suit) const;
    bool LedTwiceOrOver(int suit, int seat) const;
    bool PartnerTakesTrick() const;
    bool SafeFromRuff(int suit) const;
    bool DiscardForced(int suit) const;
    bool SevenSafe() const;
    bool TenAtRisk(int suit) const;
    bool ForcingLeadSafe(int suit) const;

    // Below every score a rule gives: the first legal offer is always taken.
    static constexpr int BelowEveryOffer = -100000000;

    // Offers of fixed scores, shared by both sides.
    void OfferTrumpLead();
    void OfferSureRun(int suit);
    void OfferKeepSeven();
    void OfferSmear(int suit);

    // The declarer's scoring of one suit: three candidates and their scores.
    struct TDeclarerPass {
        explicit TDeclarerPass(int suit) : Suit(suit) {}
        int Suit;
        int Win = 9;   // CheapWinner
        int Low = 10;  // LowestLegal
        int Mid = 8;   // HighestLegalBelowTen
        int Bonus = 0;
    };

    void DeclarerOpening();
    void ScoreDeclarerPass(TDeclarerPass& pass);
    void OfferDeclarerPass(const TDeclarerPass& pass);

    void DeclarerLeads(TDeclarerPass& pass);
    void DeclarerLeadsAgainstSeven(TDeclarerPass& pass) const;
    void DeclarerLeadsWithSeven(TDeclarerPass& pass) const;
    void DeclarerLeadsTrump(TDeclarerPass& pass);
    void DeclarerLeadsSide(TDeclarerPass& pass);
    void DeclarerLeadsMaster(TDeclarerPass& pass);
    void DeclarerSecond(TDeclarerPass& pass);
    bool TrumpCheapOk() const;
    void DeclarerThird(TDeclarerPass& pass);

    // A defender's scoring of one suit: three candidates and their scores.
    struct TDefenderPass {
        explicit TDefenderPass(int suit) : Suit(suit) {}
        int Suit;
        int Hi = 2;   // HighestLegal
        int Lo = 5;   // LowestLegal
        int Mid = 1;  // HighestLegalBelowTen
        int Bonus = 0;
    };

    void ScoreDefenderPass(TDefenderPass& pass);
    void OfferDefenderPass(const TDefenderPass& pass);

    bool DefManySuits() const;
    void DefDiscard(TDefenderPass& pass);
    void DefSuitBonus(TDefenderPass& pass) const;

    void DefenderSecond(TDefenderPass& pass);
    void DefenderSecondAfterDeclarer(TDefenderPass& pass);
    void DefenderTrumpRule(TDefenderPass& pass);
    void DefenderSecondAfterPartner(TDefenderPass& pass);
    void DefenderFollowsPartner(TDefenderPass& pass) const;
    void DefenderThird(TDefenderPass& pass);

    // The defender's lead (goodbrain_lead.cpp).
    void DefenderLeads(TDefenderPass& pass);
    void DefenderLeadsForSevenAgainst(TDefenderPass& pass) const;
    void DefenderLeadsAgainstSeven(TDefenderPass& pass) const;
    void DefenderLeadsSide(TDefenderPass& pass);
    void DefenderLeadsSideForRoleThree(TDefenderPass& pass) const;
    void DefenderLeadsAfterOwnFlek(TDefenderPass& pass);
    void DefenderLeadsAfterPartnersFlek(TDefenderPass& pass);
    void DefenderLeadsTrump(TDefenderPass& pass);

  private:
    // The first card of the current trick and the card a seat laid to a trick.
    TCardNo Led() const { return PlayAt(1, 0).Card; }
    TCardNo CardIn(int seat, int trick) const;
    // The seat that is neither this one nor the given one.
    int ThirdSeat(int seat) const { return 6 - Compass - seat; }
    TCardNo TrumpPull() const;
};

}  // namespace zolvar
