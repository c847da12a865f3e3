#include "desktop/guard.h"

#include "desktop/czechtexts.h"

#include <QMessageBox>
#include <QWidget>

namespace zolvar {

QString CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Neznámá chyba.");
    }
}

void ShowError(QWidget* parent, const QString& text) {
    try {
        // The caption is the program's title, the main window's caption.
        QWidget* root = parent;
        while (root != nullptr && root->parentWidget() != nullptr) root = root->parentWidget();
        const QString caption = root != nullptr ? root->windowTitle() : QString();
        ShowMessage(parent != nullptr ? parent->window() : nullptr, QMessageBox::Critical, caption,
                    text);
    } catch (...) {
        // Nothing more can be shown; the program goes on.
    }
}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowError(activeWindow(), CurrentErrorText());
        return false;
    }
}

}  // namespace zolvar
