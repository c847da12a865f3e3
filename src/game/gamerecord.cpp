/*
 * Turns a deal into record text and back. Reading runs from ReadRecord's bytes through
 * ParseRecord, which splits the lines, reads each as a hand and checks for repeated cards and
 * wrong hand sizes before a TRecordDeal leaves it. Saving takes text that RecordText has already
 * built and settles only the name and the folder before writing.
 */
#include "game/gamerecord.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "cards/handtext.h"
#include "common/error.h"
#include "common/paths.h"
#include "common/wholefile.h"

namespace zolvar {

namespace {

// The views point into text and are valid only as long as its buffer is. Empty text gives one
// empty line, and a closing break gives an empty last one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // Without this skip "a\r\nb" would give three lines, the middle one empty.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::filesystem::path HistoryDir(const TProgramPaths& paths) {
    return paths.WritableDir / "history";
}

std::string RecordFileName(const std::string& name) {
    constexpr std::string_view ext = ".sav";
    // The size test must come first: for a name under four characters the iterator arithmetic
    // would start before its beginning.
    const bool hasExt =
        name.size() >= ext.size() &&
        std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                   [](char e, char c) { return e == AsciiLower(c); });
    return hasExt ? name : name + std::string(ext);
}

std::string RecordText(const TRecordDeal& deal) {
    std::string text;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat > 1) text += "\r\n";
        text += HandText(deal.Hands[static_cast<std::size_t>(seat)]);
    }
    return text;
}

TRecordDeal ParseRecord(std::string_view text, const std::string& fileName) {
    auto refuse = [&](const std::string& why) -> EZolvarError {
        return EZolvarError("Záznam hry '" + fileName + "' není platný: " + why);
    };

    // Blank lines are dropped only beyond the third, so a blank line for seat 3 is still handed to
    // LoadHandText.
    auto lines = SplitLines(text);
    while (lines.size() > SeatCount && IsBlankLine(lines.back())) lines.pop_back();
    if (lines.size() != SeatCount) {
        throw refuse("čekají se tři řádky s kartami hráčů, soubor jich má " +
                     std::to_string(lines.size()) + ".");
    }

    TRecordDeal deal;
    std::array<bool, CardCount + 1> seen{};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        auto& hand = deal.Hands[static_cast<std::size_t>(seat)];
        try {
            hand = LoadHandText(lines[static_cast<std::size_t>(seat - 1)]);
        } catch (const EZolvarError& e) {
            // LoadHandText sees a single line, so the file and the line number are added here.
            throw refuse("řádek " + std::to_string(seat) + ": " + e.what());
        }
        for (const TCardNo card : hand) {
            if (seen[static_cast<std::size_t>(card)]) {
                throw refuse("karta " + std::to_string(card) + " je v záznamu dvakrát.");
            }
            seen[static_cast<std::size_t>(card)] = true;
        }
    }

    std::array<std::size_t, 3> counts{};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const std::size_t n = deal.Hands[static_cast<std::size_t>(seat)].size();
        counts[static_cast<std::size_t>(seat - 1)] = n;
        if (n == 12) deal.Hatter = seat;
    }
    // A copy is sorted because the message gives the counts in line order. Sizes 10, 12, 10 pass;
    // as no card came twice, these 32 are the whole pack. Sizes 12, 12, 8 have set Hatter to 2 by
    // now, but that deal is never returned.
    auto sorted = counts;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != std::array<std::size_t, 3>{10, 10, 12}) {
        throw refuse("jeden hráč musí mít 12 karet a oba ostatní 10, řádky jich mají " +
                     std::to_string(counts[0]) + ", " + std::to_string(counts[1]) + " a " +
                     std::to_string(counts[2]) + ".");
    }
    return deal;
}

TRecordDeal ReadRecord(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        // The reader's own reason is dropped: its error and an empty result end in the same
        // message below.
        bytes = ReadWholeFile(file, RecordReadLimit);
    } catch (const EZolvarError&) {
    }
    if (!bytes) throw EZolvarError("Nelze otevřít záznam hry '" + file.string() + "'.");
    return ParseRecord(*bytes, file.string());
}

std::filesystem::path SaveRecord(const std::string& fileName, std::string_view record) {
    const std::filesystem::path file = RecordFileName(fileName);
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    // A bare file name has no parent folder, so nothing is created for it.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directory(folder, ec);
        // The folder's presence decides, not create_directory's result, so one made meanwhile by
        // another process is accepted.
        if (!std::filesystem::is_directory(folder, ec)) {
            throw EZolvarError("Nelze vytvořit adresář " + folder.string());
        }
    }
    WriteWholeFile(file, record);
    return file;
}

}  // namespace zolvar
