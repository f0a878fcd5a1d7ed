// Include in a test file that needs a QCoreApplication: event loop, timers and Qt's file and text
// classes. The program makes one application for all its files, the strongest any of them asks for
// (testmain.h).
#pragma once

#include <QCoreApplication>

#include "testsupport/testmain.h"

namespace testsupport {

inline const bool coreApplicationAsked = AskForProgramObject(CoreApplication, &MakeApplication<QCoreApplication>);

}  // namespace testsupport
