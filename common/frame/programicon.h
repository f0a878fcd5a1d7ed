// The icon of a program's windows: title bars, the task bar and the window switcher show it, so
// that the programs are told apart at a glance. Each program builds its own PNG icons in as the
// resource ":/icons/<program>/<N>.png" (suite_program_icon in cmake/suite.cmake, from
// desktop/icons/<N>x<N>/<program>.png) and names them once at start; every window it shows then
// has that icon.
#pragma once

#include <string_view>

class QIcon;

namespace common {

// The sizes, in pixels, that every program's icon comes in.
inline constexpr int ProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program's icon at each size its resource holds; null when none is built in.
QIcon ProgramIcon(std::string_view program);

// Makes the program's icon the icon of every window of the running application.
void UseProgramIcon(std::string_view program);

}  // namespace common
