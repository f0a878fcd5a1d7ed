// The pop-up menu of a grid's in-place line edit, with its Paste going the way the grid pastes
// (several cells spread over the grid, not squeezed into one), as its Ctrl+V does.
#pragma once

#include <functional>

class QLineEdit;

namespace widgets {

void RoutePasteOfMenu(QLineEdit* editor, std::function<void()> paste);

}  // namespace widgets
