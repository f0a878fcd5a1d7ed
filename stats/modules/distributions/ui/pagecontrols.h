// Small helpers the distributions window's pages build their controls with.
#pragma once

#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QString>
#include <string>

#include "common/frame/picturebox.h"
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

// A page of the window: its picture filling the top, the row of its settings below.
struct tpicturepage {
    QWidget* page;
    QHBoxLayout* bottom;
};
inline tpicturepage PictureOverSettings(common::tpicturebox*& box, const char* name) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    box = new common::tpicturebox(page, name);
    v->addWidget(box, 1);
    auto* bottom = new QHBoxLayout;
    v->addLayout(bottom);
    return {page, bottom};
}

}  // namespace stats::pagecontrols
