/*
 * Puts Qt's own texts into Czech in two independent ways: a translator loaded for the whole
 * application, and captions set by hand on the standard buttons of a single message box.
 * ShowMessage does the second for the box it opens, so its buttons read Czech even when no
 * translation was loaded.
 */
#include "desktop/czechtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <array>
#include <utility>

namespace zolvar {

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtCzech(QCoreApplication& app, const QString& folder) {
    // The application owns the translator.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_cs"), folder)) {
        // Deleted at once; as a child of app it would otherwise stay until the application ends.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void CzechButtons(QMessageBox& box) {
    static constexpr std::array<std::pair<QMessageBox::StandardButton, const char*>, 4> captions{{
        {QMessageBox::Yes, "&Ano"},
        {QMessageBox::No, "&Ne"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Zrušit"},
    }};
    for (const auto& [which, caption] : captions) {
        // button() gives null for a button the box was not made with, so one table serves boxes
        // with fewer buttons.
        if (QAbstractButton* button = box.button(which))
            button->setText(QString::fromUtf8(caption));
    }
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons, parent);
    // The buttons exist once the box is constructed, and must be captioned before exec() shows
    // them.
    CzechButtons(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace zolvar
