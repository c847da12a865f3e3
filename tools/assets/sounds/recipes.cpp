/*
 * Holds the recipe for each sound category and turns a category and number into finished samples.
 * A recipe only adds notes and noise bursts to a track at times given in seconds; overlapping ones
 * are summed. MakeSound looks the recipe up, runs it on a new track, softens the result if asked
 * and scales it to the recipe's peak. Amplitudes inside a recipe are therefore relative to each
 * other, and their sum may exceed 1. Random variation comes from the track's own generator, which
 * noise bursts draw from as well.
 */
#include "recipes.h"

#include <cmath>
#include <functional>
#include <map>

#include "synth.h"

namespace zolvar::assets {

namespace {

// Picks a value in steps of a thousandth of the range: a draw of 500 between 0.25 and 0.45 gives
// 0.35. Each call advances the generator that the noise also uses, so adding, removing or moving a
// call changes the random values of everything after it.
double Between(TTrack& track, double lo, double hi) {
    return lo + (hi - lo) * track.Random.Between(0, 1000) / 1000.0;
}

// Equal temperament: 12 steps double the frequency and negative steps lower it, so 523.25 Hz
// becomes 1046.5 at 12 steps.
double Semitones(double freq, double steps) {
    return freq * std::pow(2.0, steps / 12);
}

// A card laid on the cloth: a short slide, then a soft slap with a little body.
void CardSlap(TTrack& track, double at, double brightness, double body, double loudness) {
    // The slide begins 0.05 s ahead of the slap and starts its release just as the slap lands. For
    // that reason `at` must be at least 0.05: a negative start would turn into a huge sample index
    // when the track converts it to an unsigned one.
    track.Add(TNoiseBurst{.Start = at - 0.05,
                          .Duration = 0.06,
                          .Amp = 0.1 * loudness,
                          .Attack = 0.045,
                          .Decay = 0.02,
                          .Release = 0.01,
                          .Filter = TFilterKind::fkBandPass,
                          .Cutoff = 3200,
                          .Q = 0.6});
    track.Add(TNoiseBurst{.Start = at,
                          .Duration = 0.07,
                          .Amp = loudness,
                          .Attack = 0.0015,
                          .Decay = 0.012,
                          .Release = 0.02,
                          .Filter = TFilterKind::fkBandPass,
                          .Cutoff = brightness,
                          .Q = 0.8});
    track.Add(TNote{.Start = at,
                    .Duration = 0.09,
                    .Freq = body,
                    .Amp = 0.12 * loudness,
                    .Attack = 0.002,
                    .Decay = 0.022,
                    .Release = 0.02});
}

void Karta(TTrack& track, int number) {
    const double brightness[] = {1500, 1900, 1200};
    const double body[] = {150, 175, 130};
    // Numbers count from 1 and wrap after three, so 4 would sound like 1 in pitch and brightness.
    // Number 2 takes index 1: a slap at 1900 Hz over a body of 175 Hz.
    const int k = (number - 1) % 3;
    CardSlap(track, 0.06, brightness[k], body[k], 1);
}

// Shuffling: a riffle that speeds up and slows down, the halves pushed
// together, then five cards dealt.
void Rozdani(TTrack& track) {
    const int clicks = 44;
    for (int i = 0; i < clicks; ++i) {
        // x runs from 0 to just under 1. The sine term bends the even spacing, so the gap between
        // clicks grows from about 13 ms at the start to about 21 ms at the end. A click lasts 12
        // ms, which keeps neighbours from overlapping.
        const double x = static_cast<double>(i) / clicks;
        const double at =
            0.05 + 0.75 * (x - 0.25 * std::sin(std::numbers::pi * x) / std::numbers::pi);
        track.Add(TNoiseBurst{.Start = at,
                              .Duration = 0.012,
                              .Amp = Between(track, 0.25, 0.45),
                              .Attack = 0.0008,
                              .Decay = 0.003,
                              .Release = 0.004,
                              .Filter = TFilterKind::fkBandPass,
                              .Cutoff = Between(track, 2400, 3800),
                              .Q = 1.2});
    }
    // A quiet rustle under the whole riffle: it runs from 0.05 to 0.83 s, while the last click is
    // over by about 0.79.
    track.Add(TNoiseBurst{.Start = 0.05,
                          .Duration = 0.78,
                          .Amp = 0.06,
                          .Attack = 0.3,
                          .Decay = 0.4,
                          .Release = 0.1,
                          .Filter = TFilterKind::fkLowPass,
                          .Cutoff = 1400,
                          .Q = 0.7});
    track.Add(TNoiseBurst{.Start = 0.86,
                          .Duration = 0.16,
                          .Amp = 0.3,
                          .Attack = 0.05,
                          .Decay = 0.05,
                          .Release = 0.04,
                          .Filter = TFilterKind::fkBandPass,
                          .Cutoff = 1500,
                          .Q = 0.9});
    // Slaps fall at 1.18, 1.31, 1.44, 1.57 and 1.70 s. The first slide starts at 1.13, clear of
    // the push that ends at 1.02.
    for (int card = 0; card < 5; ++card) {
        CardSlap(track, 1.18 + 0.13 * card, Between(track, 1900, 2500), Between(track, 140, 170),
                 0.55);
    }
}

// A bell-like tone: a ringing fundamental and quickly fading overtones.
TNote Bell(double at, double freq, double amp, double duration) {
    // An overtone's decay is the note's divided by its own scale, so the one at twice the pitch
    // fades with 0.32 / 2.5 = 0.128 s while the fundamental keeps 0.32.
    return TNote{.Start = at,
                 .Duration = duration,
                 .Freq = freq,
                 .Amp = amp,
                 .Attack = 0.003,
                 .Decay = 0.32,
                 .Release = 0.08,
                 .Partials = {{1, 1, 1}, {2, 0.3, 2.5}, {2.76, 0.1, 3.5}, {5.4, 0.04, 5}}};
}

// A marriage: a bright little three-note chime.
void Hlaska(TTrack& track) {
    const double c6 = 1046.5;
    // Steps of 0, 4 and 7 semitones make a major triad, about 1046.5, 1318.5 and 1568 Hz. The
    // notes start 0.09 s apart but ring for 0.8 s or more, so they blend into a chord.
    track.Add(Bell(0.0, c6, 0.7, 0.9));
    track.Add(Bell(0.09, Semitones(c6, 4), 0.6, 0.85));
    track.Add(Bell(0.18, Semitones(c6, 7), 0.55, 0.8));
}

// A double knuckle knock on the wooden table.
void Flek(TTrack& track) {
    // The first knock ends at 0.01 + 0.14 = 0.15 s, just before the second begins. Each pairs a
    // low pitched body with a very short burst for the contact.
    for (double at : {0.01, 0.17}) {
        track.Add(TNote{.Start = at,
                        .Duration = 0.14,
                        .Freq = 185,
                        .Amp = 0.8,
                        .Attack = 0.001,
                        .Decay = 0.035,
                        .Release = 0.03,
                        .Partials = {{1, 1, 1}, {2.3, 0.35, 1.8}, {4.1, 0.12, 2.5}}});
        track.Add(TNoiseBurst{.Start = at,
                              .Duration = 0.03,
                              .Amp = 0.45,
                              .Attack = 0.0005,
                              .Decay = 0.005,
                              .Release = 0.01,
                              .Filter = TFilterKind::fkLowPass,
                              .Cutoff = 1800,
                              .Q = 0.7});
    }
}

// Coins dropped into a little heap: short metallic clinks.
void Mince(TTrack& track) {
    const double times[] = {0.01, 0.08, 0.15, 0.19, 0.3, 0.36, 0.5, 0.58};
    for (double at : times) {
        // The overtones stand at ratios that are not whole numbers, which gives the metallic
        // colour. The highest possible one is 3400 * 2.87 = 9758 Hz; it has to stay below half the
        // sample rate, 22050 Hz at 44100, or it would fold back as a false lower tone.
        const double freq = Between(track, 2000, 3400);
        track.Add(
            TNote{.Start = at,
                  .Duration = 0.35,
                  .Freq = freq,
                  .Amp = Between(track, 0.5, 1),
                  .Attack = 0.001,
                  .Decay = Between(track, 0.06, 0.12),
                  .Release = 0.05,
                  .Partials = {{1, 1, 1}, {1.51, 0.6, 1.3}, {2.23, 0.3, 1.7}, {2.87, 0.15, 2}}});
        track.Add(TNoiseBurst{.Start = at,
                              .Duration = 0.02,
                              .Amp = 0.3,
                              .Attack = 0.0005,
                              .Decay = 0.003,
                              .Release = 0.005,
                              .Filter = TFilterKind::fkHighPass,
                              .Cutoff = 4000,
                              .Q = 0.7});
    }
}

// A soft mallet tone, as of a marimba.
TNote Mallet(double at, double freq, double amp, double duration, double decay) {
    return TNote{.Start = at,
                 .Duration = duration,
                 .Freq = freq,
                 .Amp = amp,
                 .Attack = 0.004,
                 .Decay = decay,
                 .Release = 0.1,
                 .Partials = {{1, 1, 1}, {3.9, 0.12, 4}, {2, 0.08, 2}}};
}

// A win: a rising major arpeggio ending in a chord.
void Vyhra(TTrack& track) {
    const double c5 = 523.25;
    const double steps[] = {0, 4, 7, 12};
    // The notes start 0.11 s apart and last 0.35 s, so each rings on into the next. The last ends
    // at 0.68 s, after the chord has come in at 0.5.
    for (int i = 0; i < 4; ++i) {
        track.Add(Mallet(0.11 * i, Semitones(c5, steps[i]), 0.6, 0.35, 0.15));
    }
    for (double s : {0.0, 4.0, 7.0, 12.0}) {
        track.Add(Mallet(0.5, Semitones(c5, s), 0.35, 1.0, 0.45));
    }
}

// A loss: three falling notes of a minor chord, the last one wavering.
void Prohra(TTrack& track) {
    const double g4 = 392.0;
    // Down from 392 Hz by 4 and then 7 semitones, to about 311 and 262 Hz.
    const double steps[] = {0, -4, -7};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // A note lasts 0.32 s but the next comes after 0.3, so the release of one covers the
        // attack of the next. The last note's vibrato sways its pitch by 0.6 percent, about 1.6 Hz
        // either way, five times a second.
        track.Add(TNote{.Start = 0.3 * i,
                        .Duration = last ? 0.95 : 0.32,
                        .Freq = Semitones(g4, steps[i]),
                        .Amp = 0.6,
                        .Attack = 0.025,
                        .Decay = last ? 0.6 : 0.5,
                        .Release = last ? 0.3 : 0.06,
                        .VibratoHz = last ? 5.0 : 0.0,
                        .VibratoDepth = last ? 0.006 : 0.0,
                        .Partials = {{1, 1, 1}, {2, 0.35, 1.3}, {3, 0.12, 1.6}}});
    }
}

}  // namespace

std::vector<std::int16_t> MakeSound(const std::string& category, int number, int rate) {
    struct TRecipe {
        std::function<void(TTrack&, int)> Make;
        double Peak;    // of full scale: the sounds' loudness side by side
        double Soften;  // Hz of the final low pass, 0 for none
    };
    // Built once, on the first call. Only karta makes use of the number; the other entries wrap
    // their recipe in a lambda that drops it.
    static const std::map<std::string, TRecipe> recipes = {
        {"flek", {[](TTrack& t, int) { Flek(t); }, 0.6, 0}},
        {"hlaska", {[](TTrack& t, int) { Hlaska(t); }, 0.45, 0}},
        {"karta", {Karta, 0.55, 6000}},
        {"mince", {[](TTrack& t, int) { Mince(t); }, 0.4, 9000}},
        {"prohra", {[](TTrack& t, int) { Prohra(t); }, 0.35, 0}},
        {"rozdani", {[](TTrack& t, int) { Rozdani(t); }, 0.55, 6000}},
        {"vyhra", {[](TTrack& t, int) { Vyhra(t); }, 0.5, 0}},
    };
    const auto recipe = recipes.find(category);
    // An unknown category yields an empty vector, not an error, so a category added to the sound
    // list needs an entry here too.
    if (recipe == recipes.end()) return {};
    TTrack track(rate, std::hash<std::string>{}(category) + static_cast<std::uint64_t>(number));
    recipe->second.Make(track, number);
    // Softening comes before Finish because the filter changes the loudest sample, which Finish
    // measures to reach the wanted peak.
    if (recipe->second.Soften > 0) track.Soften(recipe->second.Soften);
    return track.Finish(recipe->second.Peak);
}

}  // namespace zolvar::assets
