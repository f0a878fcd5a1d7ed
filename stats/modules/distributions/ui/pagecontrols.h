// Small helpers the distributions window's pages build their controls with.
#pragma once

#include <QSpinBox>
#include <QString>
#include <string>

#include "platform/codec/codec.h"

namespace stats::pagecontrols {

inline QString Q(const std::string& s) { return codec::ToQString(s); }
inline std::string S(const QString& s) { return codec::FromQString(s); }

template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QSpinBox* Spin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = Named(new QSpinBox(parent), name);
    s->setRange(min, max);
    s->setValue(value);
    s->setMinimumWidth(80);
    return s;
}

}  // namespace stats::pagecontrols
