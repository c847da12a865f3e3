#pragma once

#include <filesystem>
#include <string>

#include "common/error.h"
#include "common/paths.h"
#include "settings/gamesetting.h"
#include "settings/inifile.h"

namespace zolvar {

// zolvar.ini: sections "Zolvar", "Sound", "Players", "Money", "Shuffling",
// "Delays", "Appearance", written and read in this order, then "MainWindow" (the
// main window's place) once there is one to keep. Doubles use the
// program's decimal separator and read under either one.

// paths.ConfigDir / "zolvar.ini".
std::filesystem::path SettingsFile(const TProgramPaths& paths);

// Values of the settings file that are not numbers where numbers belong.
class ESettingsValues : public EZolvarError {
  public:
    using EZolvarError::EZolvarError;
};

// Starts from the defaults; a missing section or key keeps its default. Every
// key is read, and one that is empty or malformed for a number keeps its
// default too; when there were such keys, ESettingsValues names the file and
// each of them after everything else has been read.
void ReadSettings(const TIniFile& ini, TGameSetting& setting, const std::string& fileName,
                  char separator);
void WriteSettings(TIniFile& ini, const TGameSetting& setting, char separator);

// A missing file gives the defaults. Throws as ReadSettings, or EZolvarError
// when the file exists but cannot be read.
void LoadSettings(TGameSetting& setting, const std::filesystem::path& file, char separator);
// Updates the file's values in place (its other lines stay) and replaces it as
// a whole; creates the folder when missing. Throws EZolvarError naming the
// file when it cannot be read or written; the old file then stays as it was.
void SaveSettings(const TGameSetting& setting, const std::filesystem::path& file, char separator);

// The settings file of one program run. After a Load that failed the file is
// left alone: Save writes nothing and answers false, so the user's file is
// never replaced by a record that was not completely loaded, until the user
// confirms a whole record of his own (the settings dialog's OK).
class TSettingsStore {
  public:
    TSettingsStore(std::filesystem::path file, char separator)
        : file_(std::move(file)), separator_(separator) {}

    const std::filesystem::path& File() const { return file_; }
    void Load(TGameSetting& setting);
    bool Save(const TGameSetting& setting);
    void Confirm() { loadFailed_ = false; }

  private:
    std::filesystem::path file_;
    char separator_;
    bool loadFailed_ = false;
};

}  // namespace zolvar
