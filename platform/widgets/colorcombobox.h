// A colour drop-down: the sixteen standard colours, each shown as a swatch with its name, all
// sixteen rows visible when it is dropped down. A colour set from code that is not among them
// is added as a row of its own, so the chooser always shows the colour it holds.
#pragma once

#include <QComboBox>
#include <functional>

#include "platform/canvas/canvas.h"

namespace widgets {

class TColorComboBox : public QComboBox {
public:
    explicit TColorComboBox(QWidget* parent = nullptr);

    canvas::TColor SelectedColor() const;
    // Selects the colour without calling OnChange.
    void SetSelectedColor(canvas::TColor colour);

    // Called when the user chooses another colour.
    std::function<void(canvas::TColor)> OnChange;
};

}  // namespace widgets
