/*
 * Plays a run as independent chains on several threads and delivers its lines in order. Workers
 * draw chain numbers from a shared counter, play each chain with PlayChain and put the result into
 * its slot under the mutex. The calling thread waits for the slots in chain order, carries the
 * credits forward, renumbers the hands and is the only one to call write. Chains that finish early
 * wait in their slots, so the output does not depend on the number of threads.
 */
#include "sim/simrun.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "common/error.h"
#include "settings/gamesetting.h"
#include "sim/simulator.h"

namespace zolvar {

namespace {

// A hand's line as its chain wrote it, with the changes of its bill.
struct THandLine {
    std::string Text;
    // Indexed by seat from 1; element 0 is unused.
    std::array<double, 4> Changes{};
};

// What one chain played; owned by its worker until Done, then by the writer.
struct TChainResult {
    std::vector<THandLine> Hands;
    std::array<int, 4> Ends{};
    std::string Error;
    bool Done = false;
};

TChainResult PlayChain(const TSimOptions& options, int chain, int hands) {
    TChainResult result;
    try {
        TSimOptions own = options;
        own.Seed = ChainSeed(options.Seed, chain);
        TSimulator simulator(own);
        for (int hand = 0; hand < hands; ++hand) {
            const THandLog::TJson& record = simulator.PlayHandRecord();
            THandLine line{record.dump(), {}};
            const THandLog::TJson& changes = record["bill"]["changes"];
            for (std::size_t seat = 1; seat <= SeatCount; ++seat) {
                line.Changes[seat] = changes[seat - 1].get<double>();
            }
            result.Hands.push_back(std::move(line));
            // Taken over after each hand, so if a later one throws, the counts still match the
            // hands kept.
            result.Ends = simulator.Log().Ends();
        }
    } catch (const std::exception& e) {
        // The failure travels as text beside the hands already played, and the writer meets it at
        // its place in the order.
        result.Error = e.what();
    }
    return result;
}

// The line with the run's hand number and credits in place of the chain's:
// "hand" is its first key, "credits" its last.
std::string Renumbered(const std::string& line, int hand, const std::array<double, 4>& credits) {
    // Relies on dump() putting no blanks between keys and values. The 10 is the length of
    // "credits": with its quotes and colon. For hand 1003, {"hand":3,X,"credits":[...]} becomes
    // {"hand":1003,X,"credits":[...]} with the run's credits; whatever followed the old credits is
    // dropped.
    const std::size_t number = line.find(':') + 1;
    const std::size_t after = line.find(',', number);
    const std::size_t last = line.rfind("\"credits\":") + 10;
    const THandLog::TJson shown = {credits[1], credits[2], credits[3]};
    return line.substr(0, number) + std::to_string(hand) + line.substr(after, last - after) +
           shown.dump() + "}";
}

}  // namespace

TSimRunResult RunChains(const TSimOptions& options,
                        const std::function<void(const std::string& line)>& write) {
    const long long length = std::max(options.Chain, 1);
    // Rounds up: 2500 hands in chains of 1000 give 3499 / 1000 = 3 chains, the last with 500
    // hands. The long long length keeps the sum from overflowing an int.
    const int chains = static_cast<int>((options.Hands + length - 1) / length);
    TSimRunResult run;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    run.Jobs = std::clamp(options.Jobs > 0 ? options.Jobs : cores, 1, std::max(chains, 1));

    std::vector<TChainResult> results(static_cast<std::size_t>(chains));
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    auto work = [&] {
        for (int chain = next++; chain < chains && !stop; chain = next++) {
            const long long first = chain * length;
            const int hands = static_cast<int>(std::min(length, options.Hands - first));
            TChainResult result = PlayChain(options, chain, hands);
            {
                const std::lock_guard lock(mutex);
                results[static_cast<std::size_t>(chain)] = std::move(result);
                // Set under the mutex together with the result, so the writer cannot see Done
                // before the hands are in place.
                results[static_cast<std::size_t>(chain)].Done = true;
            }
            finished.notify_all();
        }
    };

    std::string error;
    {
        std::vector<std::jthread> workers;
        for (int j = 0; j < run.Jobs; ++j) workers.emplace_back(work);

        // The credits move on from chain to chain as they would in one long
        // run: each hand's changes added in turn.
        std::array<double, 4> credits = TGameSetting{}.Credits;
        for (int chain = 0; chain < chains && error.empty(); ++chain) {
            TChainResult result;
            {
                std::unique_lock lock(mutex);
                auto& slot = results[static_cast<std::size_t>(chain)];
                finished.wait(lock, [&] { return slot.Done; });
                result = std::move(slot);
                // Frees the chain's lines as soon as they are taken. The slot is not waited for
                // again, so losing Done does no harm.
                slot = TChainResult{};
            }
            for (THandLine& hand : result.Hands) {
                ++run.Hands;
                for (std::size_t seat = 1; seat <= SeatCount; ++seat) {
                    credits[seat] += hand.Changes[seat];
                }
                // Hands played before a chain's failure are still written; the error is looked at
                // only after them.
                write(Renumbered(hand.Text, run.Hands, credits));
            }
            for (std::size_t end = 0; end < run.Ends.size(); ++end) {
                run.Ends[end] += result.Ends[end];
            }
            error = result.Error;
        }
        // After an error the workers finish their current chain and take no other. The block's end
        // joins them before the exception is thrown.
        stop = true;
    }
    if (!error.empty()) throw EZolvarError(error);
    return run;
}

}  // namespace zolvar
