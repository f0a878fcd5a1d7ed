// Include in a test file that needs a QGuiApplication: fonts, painting and pictures, no windows.
// The program makes one application for all its files, the strongest any of them asks for
// (testmain.h).
#pragma once

#include <QGuiApplication>

#include "testsupport/testmain.h"

namespace testsupport {

inline const bool guiApplicationAsked = AskForProgramObject(GuiApplication, &MakeApplication<QGuiApplication>);

}  // namespace testsupport
