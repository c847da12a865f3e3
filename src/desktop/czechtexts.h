#pragma once

#include <QMessageBox>
#include <QString>

class QCoreApplication;

namespace zolvar {

// Qt's own texts (the buttons of message boxes, the file and colour dialogs,
// the edit fields' context menus) in Czech, whatever the system's language.

// The folder of Qt's translations on this system.
QString QtTranslationsFolder();

// Loads Qt's Czech translation "qtbase_cs" from the folder into the
// application; false when it is not there (the program then goes on with
// Qt's English texts, and its message boxes with buttons set by CzechButtons).
bool InstallQtCzech(QCoreApplication& app, const QString& folder = QtTranslationsFolder());

// The box's standard buttons captioned as the translation has them, so that
// they read Czech without it too.
void CzechButtons(QMessageBox& box);

// A modal message box with Czech buttons; gives the button pressed.
QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace zolvar
