// The main block of Curvello: the application object and the shared services first, then the
// start parameters (so that a document refused at start-up shows its warning), the hidden main
// form with the launcher, and the message loop that ends when the main form closes.
#pragma once

namespace graphing {

// The application's name, run rule and window icon, set first by the program.
void SetUpApplication();

// The whole program. Returns the process's exit code, 0.
int CurvelloMain(int argc, char** argv);

// The name the test-only switch looks for: with CURVELLO_REPORT_WINDOWS=1 in the environment,
// every top-level window that is shown is written to the error output ("shown: <object name>
// <caption>", the menu with "level <n>") and closed at once, so that a start can be checked from
// outside without a user.
inline constexpr const char* ReportWindowsVariable = "CURVELLO_REPORT_WINDOWS";

}  // namespace graphing
