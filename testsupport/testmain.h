// The main() of every test program and the one object that lives for its whole run: the Qt
// application of the program, made before the first test and destroyed after the last, before the
// exit handlers run. Test files ask for it through qtapp.h, guiapp.h or coreapp.h; when the files
// of one program ask for different kinds, the strongest one is made.
#pragma once

#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ProgramObject {
public:
    virtual ~ProgramObject() = default;
};

// Makes the object from the program's command line (gtest's own options already taken out).
using ProgramObjectMaker = std::unique_ptr<ProgramObject> (*)(int& argc, char** argv);

// Asks for the object; of all requests the one with the highest strength is made. Returns true,
// so that a header can ask from the initialiser of an inline variable.
bool AskForProgramObject(int strength, ProgramObjectMaker make);

// Destroys the object and makes it again with these arguments after the program name (for a
// test suite that needs a differently set-up application); no arguments restores the start's.
// beforeMaking runs in between (for settings Qt takes only before its application exists).
void RemakeProgramObject(const std::vector<std::string>& arguments = {},
                         const std::function<void()>& beforeMaking = {});

// Ends the program as main does after the last test: the object goes first, then the exit
// handlers run (the destructors of the program's globals). For a child process of a death test
// that checks what happens at exit.
[[noreturn]] void ExitProgram(int status);

// The Qt application kinds, with their strengths (a QApplication serves a QGuiApplication test).
enum ApplicationStrength { CoreApplication = 1, GuiApplication = 2, WidgetsApplication = 3 };

template <class App>
class ApplicationObject final : public ProgramObject {
public:
    ApplicationObject(int& argc, char** argv) : app_(argc, argv) {}

private:
    App app_;
};

template <class App>
std::unique_ptr<ProgramObject> MakeApplication(int& argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // windows are tested offscreen unless told otherwise
    return std::make_unique<ApplicationObject<App>>(argc, argv);
}

}  // namespace testsupport
