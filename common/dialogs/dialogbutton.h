// A push button of the programs' dialogs: named for the tests and the help, and never taking
// Enter for itself (only the dialog's default button does). Name and caption are UTF-8.
#pragma once

#include <QPushButton>

namespace common {

inline QPushButton* DialogButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace common
