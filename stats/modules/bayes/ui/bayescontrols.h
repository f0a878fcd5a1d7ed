// Controls the Bayes window's pages make alike.
#pragma once

#include <QString>
#include <string>

#include "platform/codec/codec.h"

class QDoubleSpinBox;
class QWidget;

namespace stats {

// A control given its design name.
template <class T>
T* BayesNamed(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QString BayesText(const std::string& s) { return codec::ToQString(s); }

// A real-valued number edit: range, increment, decimals (0: whole numbers) and value.
QDoubleSpinBox* BayesSpin(QWidget* parent, const char* name, double min, double max, double step, int decimals,
                          double value);

}  // namespace stats
