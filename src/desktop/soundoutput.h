#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "table/waves.h"

class QSoundEffect;

namespace zolvar {

// The sound device: Qt Multimedia's sound effects, one per sound file, with a
// second voice when a sound is asked for again while it still plays. Without
// an audio device the sounds are still taken (the player counts them) but
// nothing plays.
class TQtSoundOutput : public TSoundOutput {
  public:
    explicit TQtSoundOutput(bool deviceAvailable);
    ~TQtSoundOutput() override;

    // The system has an audio output device.
    static bool AudioDeviceAvailable();
    bool Silent() const { return !deviceAvailable_; }

    // Takes readable RIFF/WAVE files only.
    bool Load(const std::string& name, const std::filesystem::path& file) override;
    void Play(const std::string& name) override;

  private:
    struct TSound {
        std::filesystem::path File;
        std::vector<std::unique_ptr<QSoundEffect>> Voices;
    };

    bool deviceAvailable_;
    std::map<std::string, TSound> sounds_;
};

}  // namespace zolvar
