/*
 * Keeps the one table of wording and window rules that the shared code reads, and hands its
 * message texts on when a program replaces it.
 */
#include "common/assignment/programtable.h"

namespace common {

namespace {
// The table is built with its defaults on first use, so it can be read before any program sets
// one.
tassignmentprogram& Current() {
    static tassignmentprogram table;
    return table;
}
}  // namespace

const tassignmentprogram& AssignmentProgram() { return Current(); }

void UseQuestionAnswerCells(tassignmentprogram& p, const std::string& cellnametitle)
{
    p.rankedcells = false;
    p.rightradiogreen = true;
    p.htmlanswerinputs = true;
    p.answercellpopup = true;
    p.cellradiocaption = "Multiple Choice vraag";
    p.cellcheckcaption = "Ja nee vraag";
    p.celldefaultcaption = "Normale cel";
    p.cellnametitle = cellnametitle;
    p.cellnameprompt = "Naam";
    p.dutchproperties = false;
    p.tagpage = false;
}

// With margin 50 and extra 70, a window of 600 and a text of 400 give 470; a text of 550 or more
// keeps 600.
int FirstFitHeight(int windowheight, int documentheight, const tassignmentprogram& rules)
{
    return documentheight < windowheight - rules.fitmargin ? documentheight + rules.fitextra : windowheight;
}

void SetAssignmentProgram(const tassignmentprogram& table)
{
    Current() = table;
    SetMessageTexts(table.messages);
}

}  // namespace common
