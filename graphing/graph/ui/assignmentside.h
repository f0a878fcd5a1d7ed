// Curvello's assignment side: the words and window rules its assignment window and question page
// use, and what Curvello's start does before any assignment is loaded. Its module windows derive
// from common::TshoweditForm (common/frame/showeditform.h, docs/module-windows.md) and show the
// assignment beside them with these rules.
#pragma once

#include "common/assignment/programtable.h"

namespace graphing {

// Curvello's table: the lesson tab "Answer", "Opnieuw" on a checked question, its own two
// messages, the window at its kept place with text 1 at its top, the height fitted to text + 40
// and fitted again for every text the command line loads, a yellow question editor; module
// windows open maximised in Arial of 11 pixels.
common::tassignmentprogram CurvelloAssignment();

// Curvello's start of the assignment side: sets its table, makes the controls and answer cells
// of question pages known to the rich-text reader, and sets the start-up flags (information
// mode from "TOONINFO", the first-showing fit on, texts read as RTF until a ".rvf" is loaded).
void StartAssignmentSide(bool showPosition);

}  // namespace graphing
