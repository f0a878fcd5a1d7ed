// The table-and-tree window over a table another window lends (CurrentTable): it can be read but
// not reshaped or renamed, so the add and delete buttons and the two rename buttons are hidden.
#pragma once

class QWidget;

namespace stats {

// Prepared and shown modally, freed when it closes.
void ShowReadOnlyTableTree(QWidget* owner);
// Makes it the analyses' table-and-tree window (stats/analysis/ui/tabletreehook.h); the program
// does this at start-up, a test program that links this library calls it itself.
void RegisterReadOnlyTableTree();

}  // namespace stats
