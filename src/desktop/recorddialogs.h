#pragma once

#include <QString>
#include <filesystem>
#include <functional>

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

// The open dialog's folder: the records' folder, or while it does not exist
// yet, the nearest folder above it that does.
QString OpenRecordFolder();
// The save dialog's folder: the records' folder when it exists now, else
// empty.
QString SaveRecordFolder();

// A name from a file dialog as the file system spells it.
std::filesystem::path DialogPath(const QString& file);

}  // namespace zolvar
