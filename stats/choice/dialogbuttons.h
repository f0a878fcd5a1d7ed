// The push buttons of the choice dialogs: named for the tests and the help, and never taking
// Enter for themselves (only the dialog's default button does).
#pragma once

#include <QPushButton>

namespace stats {

inline QPushButton* DialogButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace stats
