// The road from an analysis window to the table-and-tree window of the trees family, which stands
// beside the analyses and registers itself here (its library is linked whole into the program):
// the window shows CurrentTable read-only, modally, with the given owner.
#pragma once

class QWidget;

namespace stats {

using ttabletreewindow = void (*)(QWidget* owner);

void SetTableTreeWindow(ttabletreewindow window);
// The registered window, or null when the program has none.
ttabletreewindow TableTreeWindow();

}  // namespace stats
