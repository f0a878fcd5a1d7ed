// The real-valued spin edit of the simulation windows (the spinner's, the random numbers' and the
// guessing game's inputs): a spin box of reals (platform/widgets/realspinbox.h, the program's decimal
// separator) from -10^11 to 10^11 in steps of 1, with the decimals a typed value may need.
#pragma once

class QDoubleSpinBox;
class QWidget;

namespace common {

inline constexpr double RealSpinEditLimit = 1e11;

QDoubleSpinBox* NewRealSpinEdit(QWidget* parent, const char* name, double value);

}  // namespace common
