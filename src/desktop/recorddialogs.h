#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "common/paths.h"

class QWidget;

namespace zolvar {

// The file dialogs of the game records: "Otevřít..." in the main window and
// "Uložit" in the hand history. Each window holds its dialog as a hook, so
// that a test gives the file name instead of a person.

inline constexpr const char* RecordDialogFilter = "Zolvar (*.sav)";

// Shows a file dialog over the parent starting in the folder (empty: the
// dialog's own choice) and gives the chosen file, or an empty text when the
// person cancels.
using TFileDialog = std::function<QString(QWidget& parent, const QString& folder)>;

QString AskRecordToOpen(QWidget& parent, const QString& folder);
QString AskRecordToSave(QWidget& parent, const QString& folder);

// The folder both dialogs start in, every time: the records' folder, made
// when missing (or, when it cannot be made, the nearest folder above it), so
// that the folder another file dialog visited last does not take over.
QString RecordFolder(const TProgramPaths& paths);

// A name from a file dialog as the file system spells it.
std::filesystem::path DialogPath(const QString& file);

}  // namespace zolvar
