/*
 * Runs the load or the save of the statistics on the game context and turns a returned message
 * into a modal error box; no message means no box.
 */
#include "desktop/statsreport.h"

#include <QMessageBox>

#include "desktop/czechtexts.h"
#include "game/gamecontext.h"
#include "settings/statsfile.h"

namespace zolvar {

namespace {

void Show(QWidget* parent, const std::optional<TStatsMessage>& message) {
    if (!message) return;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(message->Caption),
                    QString::fromStdString(message->Text), QMessageBox::Ok, parent);
    CzechButtons(box);
    box.setInformativeText(QString::fromStdString(message->Detail));
    // Blocks until the box is closed, so the caller goes on only after that.
    box.exec();
}

}  // namespace

void LoadStatsReported(QWidget* parent, TGameContext& context) {
    Show(parent, context.LoadStats());
}

void SaveStatsReported(QWidget* parent, const TGameContext& context) {
    Show(parent, context.SaveStats());
}

}  // namespace zolvar
