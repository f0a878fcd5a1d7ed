#include "questions/ui/quizwrightside.h"

#include "common/dialogs/messagebox.h"
#include "common/frame/answercells.h"

namespace questions {

common::tassignmentprogram QuizwrightProgram()
{
    common::tassignmentprogram p;
    common::UseQuestionAnswerCells(p, "Naam item");
    p.messages = common::DutchMessageTexts();
    return p;
}

void StartQuizwrightSide()
{
    common::SetAssignmentProgram(QuizwrightProgram());
    common::RegisterAnswerCells();
    common::InstallMessageDialogs();
}

}  // namespace questions
