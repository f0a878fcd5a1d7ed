// A push button of the authoring dialogs: its object name as the window design gives it and its
// caption; it never takes Enter for itself, which stays with the dialog's default button.
#pragma once

#include <QPushButton>

namespace lessonbook {

inline QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace lessonbook
