/*
 * Creates the five question dialogs with the main window as their parent; the members' declaration
 * order, not this list, decides the order of creation.
 */
#include "desktop/questions.h"

namespace zolvar {

TQtQuestions::TQtQuestions(QWidget& mainWindow, TActiveDialog& active)
    : SuitQuestionForm(*new TSuitQuestionForm(mainWindow, active)),
      GoodQuestionForm(*new TGoodQuestionForm(mainWindow, active)),
      BadQuestionForm(*new TBadQuestionForm(mainWindow, active)),
      FlekQuestion(*new TFlekQuestion(mainWindow, active)),
      FlekBadQuestion(*new TFlekBadQuestion(mainWindow, active)) {}

}  // namespace zolvar
