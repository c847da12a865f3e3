/*
 * Plays WAVE files by name through QSoundEffect. Load checks a file and stores it under its name,
 * and Play then starts an idle voice of that sound or adds one while there is room. A name has to
 * be loaded first, as Play ignores unknown ones. Whether there is a device is fixed at
 * construction, and both methods go by that flag.
 */
#include "desktop/soundoutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <fstream>

namespace zolvar {

namespace {

// Voices of one sound playing at once; a further request waits for none.
constexpr std::size_t MaxVoices = 3;

// Reads 12 bytes: "RIFF" at 0 to 3, a size at 4 to 7 that is not checked, "WAVE" at 8 to 11. A
// missing or shorter file fails the read.
bool IsWaveFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> header{};
    if (!in.read(header.data(), header.size())) return false;
    return std::string_view(header.data(), 4) == "RIFF" &&
           std::string_view(header.data() + 8, 4) == "WAVE";
}

std::unique_ptr<QSoundEffect> MakeVoice(const std::filesystem::path& file) {
    auto voice = std::make_unique<QSoundEffect>();
    voice->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    return voice;
}

}  // namespace

TQtSoundOutput::TQtSoundOutput(bool deviceAvailable) : deviceAvailable_(deviceAvailable) {}

TQtSoundOutput::~TQtSoundOutput() = default;

bool TQtSoundOutput::AudioDeviceAvailable() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool TQtSoundOutput::Load(const std::string& name, const std::filesystem::path& file) {
    if (!IsWaveFile(file)) return false;
    TSound& sound = sounds_[name];
    sound.File = file;
    // Loading a name again must drop the voices that hold the earlier file.
    sound.Voices.clear();
    // The first voice starts decoding now, so the first Play does not wait.
    if (deviceAvailable_) sound.Voices.push_back(MakeVoice(file));
    return true;
}

void TQtSoundOutput::Play(const std::string& name) {
    if (!deviceAvailable_) return;
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) return;
    TSound& sound = it->second;
    for (const auto& voice : sound.Voices) {
        if (!voice->isPlaying()) {
            voice->play();
            return;
        }
    }
    // With three voices all playing, a fourth request is dropped.
    if (sound.Voices.size() < MaxVoices) {
        sound.Voices.push_back(MakeVoice(sound.File));
        sound.Voices.back()->play();
    }
}

}  // namespace zolvar
