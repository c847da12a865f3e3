/*
 * Measures a challenger against the standard player over many deals. RunMatch starts worker
 * threads, each with a simulator of its own, and they draw deal numbers from a shared counter.
 * MatchDeal turns a number into dealt hands, and PlayDeal plays them once as the base and once
 * more for each seat. Each outcome lands in the slot of its deal; the slots are added up in deal
 * order after the workers have ended, so the sums do not depend on timing. MatchJson and MatchText
 * only format the finished result.
 */
#include "sim/match.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "cards/card.h"
#include "common/error.h"
#include "settings/gamesetting.h"
#include "sim/simulator.h"

namespace zolvar {

namespace {

// One deal's plays, as its worker measured them.
struct TDealResult {
    std::array<double, 4> Edge{};  // by seat
    // Stays 0, which is no seat, when the base record names no declarer.
    int Declarer = 0;
    std::string Mode;
    std::vector<double> DecisionMs;
};

// The end is tested before the mode is read: a const JSON object must not be indexed by a key it
// lacks, so a skipped hand returns early. Codes without a case of their own are counted together
// as "game".
std::string ModeKey(const THandLog::TJson& record) {
    if (record["end"] == "skipped") return "skipped";
    switch (record["mode"]["code"].get<int>()) {
        case gm7:
            return "seven";
        case gm100:
            return "hundred";
        case gm107:
            return "hundred_seven";
        case gmBetl:
            return "betl";
        case gmDurch:
            return "durch";
        default:
            return "game";
    }
}

// Seats count from 1 but the bill's array from 0, so seat 3 reads element 2.
double Change(const THandLog::TJson& record, int seat) {
    return record["bill"]["changes"][static_cast<std::size_t>(seat - 1)].get<double>();
}

// Every play gets the same deal and seed, so a difference in credits comes from the challenger's
// seat. The simulator is reused from deal to deal, which is why the seats are set to standard
// first and each challenged seat is set back afterwards.
TDealResult PlayDeal(TSimulator& simulator, const TRecordDeal& deal, std::uint64_t seed,
                     int challenger) {
    TDealResult result;
    for (int seat = 1; seat <= SeatCount; ++seat) simulator.SetSeatLevel(seat, plStandard);
    // A copy, not a reference, because the base is still compared after the simulator has played
    // the deal again.
    const THandLog::TJson base = simulator.PlayDeal(deal, seed);
    // Declarer and game come from the base play alone. The edges of all seats are filed under
    // them, even if the hand went another way with the challenger.
    result.Declarer = base.value("declarer", 0);
    result.Mode = ModeKey(base);
    for (int k = 1; k <= SeatCount; ++k) {
        simulator.SetSeatLevel(k, challenger);
        TStrongPlayer& strong = simulator.StrongSeat(k).Searcher();
        strong.RecordTimes = true;
        const THandLog::TJson& play = simulator.PlayDeal(deal, seed);
        result.Edge[k] = Change(play, k) - Change(base, k);
        result.DecisionMs.insert(result.DecisionMs.end(), strong.DecisionMs.begin(),
                                 strong.DecisionMs.end());
        // Emptied once copied, so that no time is counted twice when this simulator plays its next
        // deal.
        strong.DecisionMs.clear();
        simulator.SetSeatLevel(k, plStandard);
    }
    return result;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::clamp(std::ceil(p * static_cast<double>(values.size())) - 1,
                                            0.0, static_cast<double>(values.size() - 1)));
    return values[index];
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

TRecordDeal MatchDeal(std::uint64_t seed, int k) {
    std::array<TCardNo, CardCount> pack{};
    for (int i = 0; i < CardCount; ++i) pack[static_cast<std::size_t>(i)] = i + 1;
    // Index k + 1 skips index 0, for which ChainSeed returns the seed unmixed. The standard does
    // not fix how std::shuffle draws from the generator, so another standard library may deal
    // other hands from the same seed.
    std::mt19937_64 generator(ChainSeed(seed, k + 1));
    std::shuffle(pack.begin(), pack.end(), generator);
    TRecordDeal deal;
    deal.Hatter = k % SeatCount + 1;
    // Seven to the hatter, then five each round the table twice.
    std::size_t next = 0;
    int seat = deal.Hatter;
    // Six packets use 7 + 5 * 5 = 32 cards. The hatter gets the first and the fourth, 12 cards,
    // and the other two seats get 10 each.
    for (int packet = 1; packet <= 6; ++packet) {
        const int count = packet == 1 ? 7 : 5;
        if (packet > 1) seat = NextCompass(seat);
        for (int i = 0; i < count; ++i)
            deal.Hands[static_cast<std::size_t>(seat)].push_back(pack[next++]);
    }
    return deal;
}

TMatchResult RunMatch(const TSimOptions& options) {
    const int challenger = options.Match == "random" ? plRandom : plStrong;
    const int deals = options.Hands;
    TMatchResult match;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // The core count may be reported as 0, which the lower bound turns into one thread. The upper
    // bound needs at least one deal, which the option parser ensures.
    match.Jobs = std::clamp(options.Jobs > 0 ? options.Jobs : cores, 1, deals);

    std::vector<TDealResult> results(static_cast<std::size_t>(deals));
    std::vector<std::string> errors(static_cast<std::size_t>(match.Jobs));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    {
        std::vector<std::jthread> workers;
        for (int j = 0; j < match.Jobs; ++j) {
            workers.emplace_back([&, j] {
                // An exception leaving a thread's function would end the program, so it is kept as
                // text in the worker's own slot, and the flag stops the others after their current
                // deal.
                try {
                    TSimOptions own;
                    own.Deterministic = true;
                    TSimulator simulator(own);
                    // The atomic increment gives each deal to one worker. As no two workers write
                    // the same slot, the results need no lock.
                    for (int k = next++; k < deals && !failed; k = next++) {
                        results[static_cast<std::size_t>(k)] =
                            PlayDeal(simulator, MatchDeal(options.Seed, k),
                                     ChainSeed(options.Seed, k + 1), challenger);
                    }
                } catch (const std::exception& e) {
                    errors[static_cast<std::size_t>(j)] = e.what();
                    failed = true;
                }
            });
        }
    }
    // The threads were joined when the block above closed, so errors and results can be read
    // without a lock. With several failures the lowest worker's message is thrown.
    for (const std::string& error : errors) {
        if (!error.empty()) throw EZolvarError(error);
    }

    std::vector<double> perDeal;
    std::vector<double> times;
    double declarer = 0;
    double defender = 0;
    for (const TDealResult& deal : results) {
        double sum = 0;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const double edge = deal.Edge[static_cast<std::size_t>(seat)];
            sum += edge;
            // A skipped deal has no roles to credit, but it still counts in the overall mean and
            // under its own key.
            if (deal.Mode == "skipped") continue;
            if (seat == deal.Declarer) {
                declarer += edge;
                ++match.DeclarerSeats;
            } else {
                defender += edge;
                ++match.DefenderSeats;
            }
        }
        // The seats of one deal share their cards and are not independent, so the interval is
        // built from one mean per deal and not from single seats.
        perDeal.push_back(sum / SeatCount);
        match.EdgeByMode[deal.Mode] += sum / SeatCount;
        ++match.DealsByMode[deal.Mode];
        times.insert(times.end(), deal.DecisionMs.begin(), deal.DecisionMs.end());
    }
    match.Deals = deals;
    double mean = 0;
    for (const double x : perDeal) mean += x;
    mean /= deals;
    double variance = 0;
    for (const double x : perDeal) variance += (x - mean) * (x - mean);
    // Two deals with means 1 and 3 give mean 2, variance 2 and half = 1.96 * sqrt(2 / 2) = 1.96,
    // so the interval runs from 0.04 to 3.96. A single deal has no spread, and its interval
    // shrinks to the mean.
    variance = deals > 1 ? variance / (deals - 1) : 0;
    const double half = 1.96 * std::sqrt(variance / deals);
    match.EdgeMean = mean;
    match.EdgeLow = mean - half;
    match.EdgeHigh = mean + half;
    match.DeclarerEdge = match.DeclarerSeats > 0 ? declarer / match.DeclarerSeats : 0;
    match.DefenderEdge = match.DefenderSeats > 0 ? defender / match.DefenderSeats : 0;
    // Until here the map holds sums. Both maps were filled under the same keys, so the divisor is
    // at least 1.
    for (auto& [mode, edge] : match.EdgeByMode) edge /= match.DealsByMode[mode];
    match.Decisions = static_cast<int>(times.size());
    match.DecisionMedianMs = Percentile(times, 0.5);
    match.DecisionP99Ms = Percentile(times, 0.99);
    return match;
}

std::string MatchJson(const TMatchResult& r) {
    THandLog::TJson byMode = THandLog::TJson::object();
    for (const auto& [mode, edge] : r.EdgeByMode) byMode[mode] = edge;
    // A braced list made only of pairs that start with a string becomes an object, while the two
    // numbers of edge_ci95 become an array.
    const THandLog::TJson json = {
        {"deals", r.Deals},
        {"edge_mean", r.EdgeMean},
        {"edge_ci95", {r.EdgeLow, r.EdgeHigh}},
        {"edge_by_role", {{"declarer", r.DeclarerEdge}, {"defender", r.DefenderEdge}}},
        {"edge_by_mode", byMode},
        {"deals_by_mode", r.DealsByMode},
        {"decisions", r.Decisions},
        {"decision_ms_median", r.DecisionMedianMs},
        {"decision_ms_p99", r.DecisionP99Ms},
        {"jobs", r.Jobs},
    };
    return json.dump();
}

std::string MatchText(const TMatchResult& r) {
    std::string text = "Rozdání: " + std::to_string(r.Deals) + "\n" +
                       "Zisk na rozdání a místo: " + Fixed(r.EdgeMean, 4) + " (95% interval " +
                       Fixed(r.EdgeLow, 4) + " až " + Fixed(r.EdgeHigh, 4) + ")\n" +
                       "Jako hráč: " + Fixed(r.DeclarerEdge, 4) +
                       ", jako obrana: " + Fixed(r.DefenderEdge, 4) + "\n" + "Podle hry:";
    for (const auto& [mode, edge] : r.EdgeByMode) {
        text +=
            " " + mode + " " + Fixed(edge, 4) + " (" + std::to_string(r.DealsByMode.at(mode)) + ")";
    }
    text += "\nRozhodnutí: " + std::to_string(r.Decisions) + ", medián " +
            Fixed(r.DecisionMedianMs, 1) + " ms, 99. percentil " + Fixed(r.DecisionP99Ms, 1) +
            " ms\nVláken: " + std::to_string(r.Jobs) + "\n";
    return text;
}

}  // namespace zolvar
