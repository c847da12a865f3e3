#pragma once

// Stand-ins for the desktop's picture files and sound device, and a few
// helpers for driving the drawing machine frame by frame.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "table/dxmachine.h"
#include "table/pictures.h"
#include "table/waves.h"

namespace zolvar::test {

class TFakeSheet : public TPictureSheet {
  public:
    TFakeSheet(int count, int width, int height) : count_(count), width_(width), height_(height) {}
    int Count() const override { return count_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

  private:
    int count_, width_, height_;
};

// Files are named with the number of pictures they hold; any other file is
// unreadable, and one named "throws" throws.
class TFakeLoader : public TPictureLoader {
  public:
    struct TCall {
        std::string File;
        int Width, Height;
        TColor Key;
    };

    explicit TFakeLoader(std::map<std::string, int> files) : files_(std::move(files)) {}

    std::unique_ptr<TPictureSheet> Load(const std::filesystem::path& file, int width, int height,
                                        TColor key) override {
        Calls.push_back({file.string(), width, height, key});
        if (file == "throws") throw std::runtime_error("broken file");
        const auto it = files_.find(file.string());
        if (it == files_.end()) return nullptr;
        return std::make_unique<TFakeSheet>(it->second, width, height);
    }

    std::vector<TCall> Calls;

  private:
    std::map<std::string, int> files_;
};

// Records what was loaded and played; files named "bad*" do not load.
class TFakeSoundOutput : public TSoundOutput {
  public:
    bool Load(const std::string& name, const std::filesystem::path& file) override {
        if (file.filename().string().rfind("bad", 0) == 0) return false;
        Loaded.push_back(name);
        return true;
    }
    void Play(const std::string& name) override { Played.push_back(name); }

    std::vector<std::string> Loaded;
    std::vector<std::string> Played;
};

// Counts OnAnimationEnd and the frame after which each came.
struct TAnimationEnds {
    explicit TAnimationEnds(TDXMachine& machine) {
        machine.OnAnimationEnd = [this](TDXMachine& m) {
            ++Count;
            Frames.push_back(m.LastFrame().Number);
        };
    }
    int Count = 0;
    std::vector<std::uint64_t> Frames;
};

// Runs frames until no card moves and no notification is pending; returns
// how many ran. Stops after `limit` frames.
inline int RunFrames(TDXMachine& machine, int limit = 1000) {
    int frames = 0;
    while (machine.Animating() && frames < limit) {
        machine.DoFrame();
        ++frames;
    }
    return frames;
}

}  // namespace zolvar::test
