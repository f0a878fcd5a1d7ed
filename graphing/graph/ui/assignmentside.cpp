/*
 * Builds the table of Curvello's assignment texts and window rules and, at start-up, installs it,
 * registers the classes of question pages and sets the shared display flags.
 */
#include "graphing/graph/ui/assignmentside.h"

#include "common/assignment/assignment.h"
#include "common/frame/answercells.h"
#include "common/frame/editorform.h"
#include "common/frame/questionpage.h"

namespace graphing {

common::tassignmentprogram CurvelloAssignment()
{
    common::tassignmentprogram t;
    t.lessontab = "Answer";
    t.checkcaption = "Check";
    t.againcaption = "Opnieuw";
    t.notfilledmessage = "Some is not filled in\rContinue control items?";
    t.newerlessonmessage = "This file is made with a more recent version of Curvello\rCannot load file";
    t.restorescroll = false;
    t.fitmargin = 40;
    t.fitextra = 40;
    t.refitoneachtext = true;
    // From high to low the bytes are blue 0, green 255 and red 255.
    t.questioncolour = 0x0000FFFF;  // yellow (0x00BBGGRR)
    t.modulemaximised = true;
    t.modulefont = "Arial";
    t.modulefontpixels = 11;
    return t;
}

// The four flags are overwritten whatever they held, so a second call restores the start-up state.
void StartAssignmentSide(bool showPosition)
{
    common::SetAssignmentProgram(CurvelloAssignment());
    common::RegisterAnswerCells();
    common::RegisterPageControlClasses();
    common::ShowWindowPosition = showPosition;
    common::FirstEditorShow = true;
    common::Text1IsRvf = false;
    common::Text2IsRvf = false;
}

}  // namespace graphing
