// Synthesises the game's sounds into <folder>/wav.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "recipes.h"
#include "soundlist.h"
#include "wavfile.h"

// Returns 0 when every sound was written, 2 for a wrong argument count, and 1 at the first file
// that fails, leaving those written before it in place.
int main(int argc, char** argv) {
    using namespace zolvar::assets;
    if (argc != 2) {
        std::fprintf(stderr, "Použití: %s <cílová složka>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / SoundFolder;
    std::error_code ec;
    // With an error code the call reports trouble without throwing. The code is not read; the run
    // goes on to the writes, which decide the result.
    std::filesystem::create_directories(folder, ec);
    for (const TSoundSet& set : SoundSets) {
        for (int number = 1; number <= set.Count; ++number) {
            const std::filesystem::path path =
                folder / (std::string(set.Category) + std::to_string(number) + ".wav");
            if (!WriteWav(path.string(), MakeSound(set.Category, number, SoundRate), SoundRate)) {
                std::fprintf(stderr, "Nelze zapsat zvuk '%s'.\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
