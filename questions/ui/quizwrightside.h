// The shared windows as the question program has them: answer cells whose right radio answer
// shows green after checking, no ranked choices (such cells are kept and saved back but act as
// plain ones), answer inputs in web pages, the answer-cell commands in the editors' context menu
// with the Dutch cell-name box, the plain table-properties dialog, and Dutch message boxes.
#pragma once

#include "common/assignment/programtable.h"

namespace questions {

common::tassignmentprogram QuizwrightProgram();

// Once at start, before any window or document: the table, the answer cells and the message
// dialogs.
void StartQuizwrightSide();

}  // namespace questions
