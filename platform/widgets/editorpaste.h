// The pop-up menu of a grid's in-place line edit, with its Paste going the way the grid pastes
// (several cells spread over the grid, not squeezed into one), as its Ctrl+V does.
#pragma once

#include <functional>

class QLineEdit;
class QString;

namespace widgets {

void RoutePasteOfMenu(QLineEdit* editor, std::function<void()> paste);

// A paste meant for one cell or field: drops the one line end a copied spreadsheet cell brings
// along; false when what is left still holds several cells or lines.
bool OneValuePaste(QString& text);

}  // namespace widgets
