#pragma once

class QWidget;

namespace zolvar {

struct TGameContext;

// The statistics files read at start and written at exit; a failure is shown
// in its error box and the program goes on. (Kept apart from the bill's
// headers, which name their own kinds of statistics.)
void LoadStatsReported(QWidget* parent, TGameContext& context);
void SaveStatsReported(QWidget* parent, const TGameContext& context);

}  // namespace zolvar
