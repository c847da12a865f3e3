#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/random.h"

namespace zolvar {

// Sound categories; a sound belongs to one when its name begins with the
// category's name, in any letter case.
enum TWaveCategory : int {
    wcFlek = 0,
    wcHlaska = 1,
    wcKarta = 2,
    wcMince = 3,
    wcProhra = 4,
    wcRozdani = 5,
    wcVyhra = 6,
};

inline constexpr std::array<const char*, 7> WaveCategoryNames = {
    "flek", "hlaska", "karta", "mince", "prohra", "rozdani", "vyhra"};

// Where the sounds are played (the desktop's sound device; tests record).
class TSoundOutput {
  public:
    virtual ~TSoundOutput() = default;
    // Loads the file as the sound of that name; false when it cannot.
    virtual bool Load(const std::string& name, const std::filesystem::path& file) = 0;
    // Starts the sound and returns at once; a sound already playing goes on.
    virtual void Play(const std::string& name) = 0;
};

// Short sounds by category, one of the category's files at random. A player
// without sounds, or switched off, draws no random number.
class TWaves {
  public:
    // The output is borrowed; without one nothing is loaded or played. The
    // sound of a category draws from random.
    TWaves(TSoundOutput* output, TRandom& random) : output_(output), random_(random) {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }

    // Every "*.wav" of the folder (letter case aside), in name order, named by
    // its file name without the extension in upper case: karta3.wav is KARTA3.
    // A missing folder or a file the output cannot load adds nothing.
    void LoadDir(const std::filesystem::path& folder);
    const std::vector<std::string>& Names() const { return names_; }

    // With n sounds in the category, plays the one named by the category in
    // upper case and a number drawn from 1..n. A number without its file
    // plays nothing.
    void Play(int category);

  private:
    TSoundOutput* output_;
    TRandom& random_;
    bool enabled_ = true;
    std::vector<std::string> names_;
};

}  // namespace zolvar
