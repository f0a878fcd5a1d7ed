// The "Probabilities" group of the tree windows: how the branch probabilities show, "None",
// "Fractions" or "Percentage", in a column or in a row.
#pragma once

#include <Qt>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace stats {

struct tprobabilitykinds {
    QGroupBox* group;  // LMDRadioGroup1
    QRadioButton* none;
    QRadioButton* fractions;
    QRadioButton* percentage;
};

tprobabilitykinds MakeProbabilityKinds(QWidget* parent, Qt::Orientation orientation);

}  // namespace stats
