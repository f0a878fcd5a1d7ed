/*
 * Builds the question program's table of texts and settings as a plain value, then installs it
 * program-wide along with the answer cells, page controls and message dialogs.
 */
#include "questions/ui/quizwrightside.h"

#include "common/dialogs/messagebox.h"
#include "common/frame/answercells.h"
#include "common/frame/smallcontrols.h"
#include "questions/model/questionset.h"

namespace questions {

common::tassignmentprogram QuizwrightProgram()
{
    common::tassignmentprogram p;
    // Works on p itself and runs first, so the assignments below win wherever both set a field.
    common::UseQuestionAnswerCells(p, "Naam item");
    p.messages = common::DutchMessageTexts();
    p.checkcaption = "Controle";
    p.againcaption = "Opnieuw";
    // The \r breaks the line between statement and question.
    p.notfilledmessage = "Niet alles is ingevuld\rDoorgaan met controle?";
    p.newerlessonmessage = NewerLessonText;
    p.trimtypedanswers = true;
    return p;
}

void StartQuizwrightSide()
{
    common::SetAssignmentProgram(QuizwrightProgram());
    common::RegisterAnswerCells();
    // The seven control classes the pages hold, with their live widgets.
    common::RegisterQuestionControls();
    common::InstallMessageDialogs();
}

}  // namespace questions
