/*
 * Builds the two programs' settings for the shared windows and installs one of them. Each function
 * starts from a default table and changes just the settings that differ; the start function makes
 * the given table current and then registers the cells, dialogs and control class that windows and
 * documents rely on.
 */
#include "lessonbook/ui/lessonbookside.h"

#include "common/dialogs/messagebox.h"
#include "common/frame/answercells.h"
#include "common/frame/onscreen.h"
#include "common/widgets/spinrange.h"
#include "platform/richtext/richtext.h"

namespace lessonbook {

common::tassignmentprogram FolioforgeProgram()
{
    common::tassignmentprogram p;
    common::UseQuestionAnswerCells(p, "Name item");
    p.messages.kindcaptions = {"Warning", "Error", "Information", "Confirmation"};
    return p;
}

common::tassignmentprogram FoliantoProgram()
{
    common::tassignmentprogram p;
    p.rankedcells = true;
    p.rightradiogreen = false;
    p.htmlanswerinputs = false;
    p.answercellpopup = false;
    p.cellnametitle.clear();  // its select-cell command only selects
    p.dutchproperties = true;
    p.tagpage = true;
    p.messages = common::DutchMessageTexts();
    return p;
}

void StartLessonbookSide(const common::tassignmentprogram& program)
{
    common::SetAssignmentProgram(program);
    common::RegisterAnswerCells();
    common::InstallMessageDialogs();
    common::KeepWindowsInsideScreen();
    common::TellSpinRanges();
    // A native document holding a control of an unregistered class fails to read.
    richtext::RegisterControlClass("TEdit", richtext::ControlKind::Edit);
}

}  // namespace lessonbook
