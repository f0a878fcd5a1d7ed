// The start of Tabulon Classic: the edition's values, its user agent and assignment wording, its
// tile menu, and the module launchers of the Classic edition in place of Tabulon's.
//
//   int main(int argc, char** argv) {
//       classic::UseClassicEdition();
//       return stats::TabulonMain(argc, argv);
//   }
#pragma once

#include <span>

#include "common/assignment/programtable.h"

namespace classic {

// Tabulon's module codes that the Classic edition has not; their launchers are taken out.
std::span<const int> AbsentModuleCodes();
// Every module code the Classic edition opens a window for.
std::span<const int> ClassicModuleCodes();

// The answer cells and the assignment window of the Classic edition: three cell kinds, a form
// input before every answer cell of a web page, the select-cell command asking for the cell's
// name, the table-properties command, "Control" on the check button and a closer first fit.
common::tassignmentprogram ClassicAssignmentProgram();

// Registers the launchers of the Classic windows, replacing Tabulon's of the same codes.
void RegisterClassicModules();

// Everything the Classic edition sets before the start-up. Runs after the static registrars of
// the module families, which register Tabulon's launchers in no fixed order.
void UseClassicEdition();

}  // namespace classic
