/*
 * Collects the names of the sounds an output could load and plays a random one of a category.
 * LoadDir fills the list in upper case, and Play counts the names that begin with the category,
 * draws a number up to that count and looks for the exact name.
 */
#include "table/waves.h"

#include <algorithm>
#include <system_error>

#include "common/random.h"

namespace zolvar {

namespace {

// Changes only the letters a to z; other bytes stay as they are, whatever the locale.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), Upper);
    return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return Upper(a) == Upper(b); });
}

constexpr const char* WaveExtension = ".WAV";

}  // namespace

void TWaves::LoadDir(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // An error while opening or advancing ends the loop without throwing; files found before it
    // are still loaded.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = UpperText(it->path().filename().string());
        if (name.size() < 4 || name.compare(name.size() - 4, 4, WaveExtension) != 0) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the list the same on each run.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    for (const auto& file : files) {
        const std::string fileName = file.filename().string();
        const std::string name = UpperText(fileName.substr(0, fileName.size() - 4));
        if (output_ != nullptr && output_->Load(name, file)) names_.push_back(name);
    }
}

void TWaves::Play(int category) {
    if (!enabled_) return;
    if (category < 0 || category >= static_cast<int>(WaveCategoryNames.size())) return;
    const std::string prefix = UpperText(WaveCategoryNames[static_cast<std::size_t>(category)]);
    const auto count = std::count_if(names_.begin(), names_.end(), [&prefix](const auto& name) {
        return StartsWithNoCase(name, prefix);
    });
    // Returning before the draw also avoids asking for the range 0..-1.
    if (count == 0) return;
    const int n = random_.Between(0, static_cast<int>(count) - 1);
    // Three matching names give n from 0 to 2, hence KARTA1 to KARTA3. A category's files must be
    // numbered from 1 without gaps for each to be reachable.
    const std::string name = prefix + std::to_string(n + 1);
    if (output_ != nullptr && std::find(names_.begin(), names_.end(), name) != names_.end()) {
        output_->Play(name);
    }
}

}  // namespace zolvar
