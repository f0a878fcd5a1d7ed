/*
 * Sets up a spin box that its parent owns.
 */
#include "common/widgets/realspinedit.h"

#include <QDoubleSpinBox>

#include "platform/widgets/realspinbox.h"

namespace common {

QDoubleSpinBox* NewRealSpinEdit(QWidget* parent, const char* name, double value) {
    auto* e = new widgets::TRealSpinBox(parent);
    e->setObjectName(name);
    e->setRange(-RealSpinEditLimit, RealSpinEditLimit);
    e->setDecimals(4);
    e->setSingleStep(1);
    // Must follow range and decimals: setValue clamps and rounds to them, 0.12346 to 0.1235.
    e->setValue(value);
    return e;
}

}  // namespace common
