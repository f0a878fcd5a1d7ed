// What the teacher window reaches in the module windows without knowing them: the axes the line,
// parabola and exponential-function modules keep between their uses (cleared after the settings
// change, so that those modules build them again from the new profile), and the list editor of
// the finding-the-formula module. The modules register them when their library starts.
#pragma once

#include <functional>

namespace graphing {

// Adds a reset of kept axes; every registered reset runs on ResetKeptAxes.
void RegisterKeptAxesReset(std::function<void()> reset);
void ResetKeptAxes();

// The finding-the-formula list editor: shown modally by open. An empty function unregisters.
void SetFormulaListEditor(std::function<void()> open);
bool HasFormulaListEditor();
// Shows the editor; false when none is registered.
bool OpenFormulaListEditor();

}  // namespace graphing
