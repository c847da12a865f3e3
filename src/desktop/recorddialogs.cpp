/*
 * Runs the open and save dialogs for game records and converts between Qt's strings and file
 * system paths. Both dialogs share Ask and differ only in caption and mode; an empty string stands
 * for a cancelled choice or an unusable folder.
 */
#include "desktop/recorddialogs.h"

#include <QFile>
#include <QFileDialog>
#include <system_error>

#include "game/gamerecord.h"

namespace zolvar {

namespace {

QString FolderText(const std::filesystem::path& folder) {
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

QString Ask(QWidget& parent, const QString& caption, const QString& folder,
            QFileDialog::AcceptMode mode) {
    QFileDialog dialog(&parent, caption, folder, QString::fromUtf8(RecordDialogFilter));
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists, while saving must also allow a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace

QString AskRecordToOpen(QWidget& parent, const QString& folder) {
    return Ask(parent, QStringLiteral("Otevřít"), folder, QFileDialog::AcceptOpen);
}

QString AskRecordToSave(QWidget& parent, const QString& folder) {
    return Ask(parent, QStringLiteral("Uložit"), folder, QFileDialog::AcceptSave);
}

QString RecordFolder(const TProgramPaths& paths) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(HistoryDir(paths), ec);
    if (ec) return {};
    std::filesystem::create_directories(folder, ec);
    // A failed create_directories is not reported; the loop climbs to the nearest existing folder
    // instead. If only /a exists of /a/b/c, the result is /a. The root has no relative part, which
    // ends the loop.
    while (!std::filesystem::is_directory(folder, ec) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    return FolderText(folder);
}

std::filesystem::path DialogPath(const QString& file) {
    // The inverse of decodeName in FolderText.
    return QFile::encodeName(file).toStdString();
}

}  // namespace zolvar
