// The shared windows as the lesson-book programs have them: the authoring program's table
// (English boxes, answer cells whose right radio answer shows green after checking, no ranked
// choices, answer inputs in web pages, the answer-cell commands in the editors' context menu, the
// plain table-properties dialog) and the reader's (Dutch boxes and properties dialog with the page
// of the table's tag, ranked choices, no answer-cell commands), and the start that sets one.
#pragma once

#include "common/assignment/programtable.h"

namespace lessonbook {

common::tassignmentprogram FolioforgeProgram();
common::tassignmentprogram FoliantoProgram();

// Once at start, before any window or document: the table, the answer cells, the message
// dialogs, every window kept inside the screen, and the one-line edit control that documents may
// hold.
void StartLessonbookSide(const common::tassignmentprogram& program);

}  // namespace lessonbook
