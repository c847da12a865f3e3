#pragma once

#include <cstdint>
#include <vector>

#include "common/random.h"

namespace zolvar::assets {

// A small additive synthesiser: notes made of decaying partials and filtered
// noise bursts, mixed into one track of samples in -1..1.

// A partial of a note: frequency ratio to the note, amplitude, and how much
// faster than the note it dies away (1 = as fast, 2 = twice as fast).
struct TPartial {
    double Ratio = 1;
    double Amp = 1;
    double DecayScale = 1;
};

struct TNote {
    double Start = 0;     // seconds
    double Duration = 1;  // seconds, the last Release of it fading out
    double Freq = 440;    // Hz
    double Amp = 1;
    double Attack = 0.005;  // seconds to full volume
    double Decay = 1e9;     // seconds for the volume to fall to 1/e after the attack
    double Release = 0.02;
    double VibratoHz = 0;
    double VibratoDepth = 0;  // fraction of the frequency
    std::vector<TPartial> Partials = {{}};
};

enum class TFilterKind { fkLowPass, fkHighPass, fkBandPass };

struct TNoiseBurst {
    double Start = 0;
    double Duration = 0.05;
    double Amp = 1;
    double Attack = 0.001;
    double Decay = 0.01;
    double Release = 0.005;
    TFilterKind Filter = TFilterKind::fkBandPass;
    double Cutoff = 2000;  // Hz; the centre of a band pass
    double Q = 0.7;
};

class TTrack {
  public:
    // seed: of the track's random source, so that a sound is the same on
    // every run.
    TTrack(int rate, std::uint64_t seed) : Random(seed), Rate(rate) {}

    void Add(const TNote& note);
    // The noise comes from the track's random source.
    void Add(const TNoiseBurst& burst);

    // Takes the edge off the highs: a low pass over the whole track.
    void Soften(double cutoff);

    // Scales the track to the given peak, fades its very ends and converts it
    // to 16-bit samples.
    std::vector<std::int16_t> Finish(double peak) const;

    // Noise and the recipes' variations.
    TRandom Random;

  private:
    double& At(std::size_t i);

    int Rate;
    std::vector<double> Samples;
};

}  // namespace zolvar::assets
