// Include in a test file that needs a QApplication: windows and controls. The program makes one
// application for all its files, the strongest any of them asks for (testmain.h).
#pragma once

#include <QApplication>

#include "testsupport/testmain.h"

namespace testsupport {

inline const bool widgetsApplicationAsked = AskForProgramObject(WidgetsApplication, &MakeApplication<QApplication>);

}  // namespace testsupport
