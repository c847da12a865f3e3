#pragma once

#include <map>
#include <string>

#include "game/gamerecord.h"
#include "sim/simoptions.h"

namespace zolvar {

// A duplicate match: every deal is played with three standard players, then
// once with the challenger (the strong player, or a random legal card) in
// each seat. The challenger's edge in a seat is its credit change there
// minus the standard player's change in the same seat of the all-standard
// play; the standard players choose without chance, so only the
// challenger's cards make a difference.
struct TMatchResult {
    int Deals = 0;
    double EdgeMean = 0;  // credits per deal and seat
    double EdgeLow = 0;   // the 95% interval, from the per-deal means
    double EdgeHigh = 0;
    double DeclarerEdge = 0;  // per seat played as declarer
    double DefenderEdge = 0;
    int DeclarerSeats = 0;
    int DefenderSeats = 0;
    std::map<std::string, double> EdgeByMode;  // per deal and seat, by the deal's game
    std::map<std::string, int> DealsByMode;
    int Decisions = 0;  // the challenger's searched decisions
    double DecisionMedianMs = 0;
    double DecisionP99Ms = 0;
    int Jobs = 1;
};

// Deal k of a match with the seed: a shuffled pack dealt as the controller
// deals, the hatter going round the table.
TRecordDeal MatchDeal(std::uint64_t seed, int k);

// Plays options.Hands deals on options.Jobs threads; options.Match names the
// challenger ("strong" or "random"). The result does not depend on the number
// of threads, the decision times aside.
TMatchResult RunMatch(const TSimOptions& options);

// The result as one JSON object.
std::string MatchJson(const TMatchResult& result);
// The result for a person, in Czech.
std::string MatchText(const TMatchResult& result);

}  // namespace zolvar
