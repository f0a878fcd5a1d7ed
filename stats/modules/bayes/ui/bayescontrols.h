// Controls the Bayes window's pages make alike.
#pragma once

class QDoubleSpinBox;
class QWidget;

namespace stats {

// A real-valued number edit: range, increment, decimals (0: whole numbers) and value.
QDoubleSpinBox* BayesSpin(QWidget* parent, const char* name, double min, double max, double step, int decimals,
                          double value);

}  // namespace stats
