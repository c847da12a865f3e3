#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "common/paths.h"

namespace zolvar {

// A game record (".sav") keeps the deal of one hand: three lines, seats 1..3,
// each with the seat's card codes in the order received (HandText), joined by
// CR LF with no line break at the end.

inline constexpr std::size_t RecordReadLimit = 1000;  // bytes read of a record

// A checked record: all 32 cards once each, one seat with 12 and two with 10.
struct TRecordDeal {
    std::array<std::vector<TCardNo>, 4> Hands;  // by Compass, slot 0 unused
    int Hatter = 0;                             // the seat with 12 cards
};

// paths.WritableDir / "history"; not created in advance.
std::filesystem::path HistoryDir(const TProgramPaths& paths);

// The name with ".sav" appended unless it ends so, in any letter case.
std::string RecordFileName(const std::string& name);

// The record's text: the seats' HandText joined by CR LF.
std::string RecordText(const TRecordDeal& deal);

// Checks the whole text. Lines end with CR LF, LF or CR; several blanks
// between codes, blanks at either end of a line and empty lines after the
// third are accepted. Anything else throws EZolvarError with a Czech message
// naming the file.
TRecordDeal ParseRecord(std::string_view text, const std::string& fileName);

// Reads the first RecordReadLimit bytes of the file and checks them as
// ParseRecord does; a file that cannot be read throws EZolvarError too. Only a
// valid record comes back, so the caller changes nothing before it has one.
TRecordDeal ReadRecord(const std::filesystem::path& file);

// Writes the record text to RecordFileName(fileName) as a whole. A missing
// folder is created, one level; when that fails, EZolvarError
// "Nelze vytvořit adresář " + folder and nothing is written. Returns the name
// written.
std::filesystem::path SaveRecord(const std::string& fileName, std::string_view record);

}  // namespace zolvar
