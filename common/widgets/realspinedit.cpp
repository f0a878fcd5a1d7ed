#include "common/widgets/realspinedit.h"

#include <QDoubleSpinBox>

namespace common {

QDoubleSpinBox* NewRealSpinEdit(QWidget* parent, const char* name, double value) {
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(name);
    e->setRange(-RealSpinEditLimit, RealSpinEditLimit);
    e->setDecimals(4);
    e->setSingleStep(1);
    e->setValue(value);
    return e;
}

}  // namespace common
