/*
 * Mixes notes and noise bursts into one growing buffer of floating-point samples and converts it
 * to 16-bit at the end. Each Add computes its sound sample by sample, shapes it with the envelope
 * and sums it onto what is already there. Soften filters the whole buffer in place, so it belongs
 * after the last Add and before Finish, which reads the buffer without changing it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/random.h"

namespace zolvar::assets {

namespace {

// Attack, exponential decay and a linear release at the end of the duration.
double Envelope(double t, double duration, double attack, double decay, double release) {
    // The early return also keeps a zero release from dividing by zero, and a zero attack goes
    // straight to the decay. The decay itself must be above zero.
    if (t < 0 || t >= duration) return 0;
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    if (t > duration - release) level *= (duration - t) / release;
    return level;
}

// A biquad filter of the usual cookbook form.
class TBiquad {
  public:
    // The cutoff must lie between 0 and half the rate, and q above 0. Dividing all coefficients by
    // a0 here saves that division for each sample.
    TBiquad(TFilterKind kind, double cutoff, double q, int rate) {
        const double w = 2 * std::numbers::pi * cutoff / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case TFilterKind::fkLowPass:
                b0 = (1 - c) / 2;
                b1 = 1 - c;
                b2 = b0;
                break;
            case TFilterKind::fkHighPass:
                b0 = (1 + c) / 2;
                b1 = -(1 + c);
                b2 = b0;
                break;
            case TFilterKind::fkBandPass:
                b0 = alpha;
                b1 = 0;
                b2 = -alpha;
                break;
        }
        const double a0 = 1 + alpha;
        B0 = b0 / a0;
        B1 = b1 / a0;
        B2 = b2 / a0;
        A1 = -2 * c / a0;
        A2 = (1 - alpha) / a0;
    }

    double operator()(double x) {
        const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        X2 = X1;
        X1 = x;
        Y2 = Y1;
        Y1 = y;
        return y;
    }

  private:
    double B0, B1, B2, A1, A2;
    // The last two inputs and outputs. They tie a filter to one signal, so each burst and each
    // Soften call makes its own, starting from silence.
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};

}  // namespace

double& TTrack::At(std::size_t i) {
    // Growing fills the gap with silence. It may move the buffer, so the returned reference holds
    // only until the next call.
    if (i >= Samples.size()) Samples.resize(i + 1, 0.0);
    return Samples[i];
}

void TTrack::Add(const TNote& note) {
    const auto first = static_cast<std::size_t>(std::lround(note.Start * Rate));
    const auto count = static_cast<std::size_t>(std::lround(note.Duration * Rate));
    std::vector<double> phase(note.Partials.size(), 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double vibrato =
            1 + note.VibratoDepth * std::sin(2 * std::numbers::pi * note.VibratoHz * t);
        double sum = 0;
        for (std::size_t k = 0; k < note.Partials.size(); ++k) {
            const TPartial& partial = note.Partials[k];
            // Phase is summed up step by step instead of computed from t, so the vibrato can bend
            // the frequency without a jump in the wave.
            phase[k] += 2 * std::numbers::pi * note.Freq * partial.Ratio * vibrato / Rate;
            sum += partial.Amp * std::sin(phase[k]) *
                   Envelope(t, note.Duration, note.Attack, note.Decay / partial.DecayScale,
                            note.Release);
        }
        At(first + i) += note.Amp * sum;
    }
}

void TTrack::Add(const TNoiseBurst& burst) {
    const auto first = static_cast<std::size_t>(std::lround(burst.Start * Rate));
    const auto count = static_cast<std::size_t>(std::lround(burst.Duration * Rate));
    TBiquad filter(burst.Filter, burst.Cutoff, burst.Q, Rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double white = Random.Between(-32767, 32767) / 32767.0;
        At(first + i) += burst.Amp * filter(white) *
                         Envelope(t, burst.Duration, burst.Attack, burst.Decay, burst.Release);
    }
}

void TTrack::Soften(double cutoff) {
    // A q of about 0.707 gives the flattest pass band, with no bump at the cutoff.
    TBiquad filter(TFilterKind::fkLowPass, cutoff, std::numbers::sqrt2 / 2, Rate);
    for (double& s : Samples) s = filter(s);
}

std::vector<std::int16_t> TTrack::Finish(double peak) const {
    double loudest = 0;
    for (double s : Samples) loudest = std::max(loudest, std::abs(s));
    // A peak of 0.55 over a loudest sample of 1.1 gives a gain of 0.5. A silent track gets 0 and
    // stays silent.
    const double gain = loudest > 0 ? peak / loudest : 0;
    // Two milliseconds of fade at either end, so no sound starts or stops with
    // a click.
    const auto fade = static_cast<std::size_t>(Rate / 500);
    std::vector<std::int16_t> out(Samples.size());
    for (std::size_t i = 0; i < Samples.size(); ++i) {
        double s = Samples[i] * gain;
        // Distance to the nearer end. At 44100 the fade is 88 samples, so the first and last are 0
        // and number 44 is at half level.
        const std::size_t edge = std::min(i, Samples.size() - 1 - i);
        if (edge < fade) s *= static_cast<double>(edge) / fade;
        // The clamp keeps a peak above 1 from overflowing the 16-bit range.
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    }
    return out;
}

}  // namespace zolvar::assets
