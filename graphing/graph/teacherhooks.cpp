/*
 * Keeps the callbacks in function-local statics, created on first use, so registering works even
 * during static initialization.
 */
#include "graphing/graph/teacherhooks.h"

#include <vector>

namespace graphing {

namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::function<void()>& Editor()
{
    static std::function<void()> editor;
    return editor;
}

}  // namespace

void RegisterKeptAxesReset(std::function<void()> reset)
{
    // Calling an empty std::function throws, so an empty reset is dropped here and ResetKeptAxes
    // needs no check.
    if (reset) Resets().push_back(std::move(reset));
}

void ResetKeptAxes()
{
    // Runs in registration order; a reset must not register another, since growing the vector
    // invalidates this loop.
    for (const auto& reset : Resets()) reset();
}

void SetFormulaListEditor(std::function<void()> open) { Editor() = std::move(open); }

bool HasFormulaListEditor() { return bool(Editor()); }

bool OpenFormulaListEditor()
{
    if (!Editor()) return false;
    // A copy: the editor may unregister itself while it is shown.
    const std::function<void()> open = Editor();
    open();
    return true;
}

}  // namespace graphing
