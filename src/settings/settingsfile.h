#pragma once

#include <filesystem>
#include <string>

#include "common/error.h"
#include "settings/gamesetting.h"
#include "settings/inifile.h"

namespace zolvar {

// zolvar.ini: sections "Zolvar", "Sound", "Players", "Money", "Shuffling",
// "Delays", "Appearance", written and read in this order. Doubles use the
// program's decimal separator and read under either one.

// ProgramPaths().ConfigDir / "zolvar.ini".
std::filesystem::path SettingsFile();

// Values of the settings file that are not numbers where numbers belong.
class ESettingsValues : public EZolvarError {
  public:
    using EZolvarError::EZolvarError;
};

// Starts from the defaults; a missing section or key keeps its default. Every
// key is read, and one that is empty or malformed for a number keeps its
// default too; when there were such keys, ESettingsValues names the file and
// each of them after everything else has been read.
void ReadSettings(const TIniFile& ini, TGameSetting& setting, const std::string& fileName);
void WriteSettings(TIniFile& ini, const TGameSetting& setting);

// A missing file gives the defaults. Throws as ReadSettings, or EZolvarError
// when the file exists but cannot be read.
void LoadSettings(TGameSetting& setting, const std::filesystem::path& file);
// Updates the file's values in place (its other lines stay) and replaces it as
// a whole; creates the folder when missing. Throws EZolvarError naming the
// file when it cannot be read or written; the old file then stays as it was.
void SaveSettings(const TGameSetting& setting, const std::filesystem::path& file);

// GameSetting and SettingsFile(). After a LoadSettings that failed the file is
// left alone: SaveSettings writes nothing and answers false, so the user's
// file is never replaced by a record that was not completely loaded.
// The user has confirmed a whole record of his own (the settings dialog's
// OK): it is saved again even after a load that failed.
void LoadSettings();
bool SaveSettings();
void ConfirmSettings();

}  // namespace zolvar
