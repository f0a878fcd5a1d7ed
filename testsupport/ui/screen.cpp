#include "testsupport/ui/screen.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QByteArray>

#include "testsupport/testmain.h"

namespace testsupport {

namespace {
std::string ConfigFile() { return "/tmp/testscreen_" + std::to_string(getpid()) + ".json"; }

void WriteScreen(int width, int height) {
    std::ofstream(ConfigFile()) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" << width
                                << R"(, "height": )" << height
                                << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
}
}  // namespace

void UseScreenOfSize(int width, int height) {
    WriteScreen(width, height);
    // Unscaled, also after a scaled screen.
    RemakeProgramObject({"-platform", "offscreen:configfile=" + ConfigFile()}, [] { unsetenv("QT_SCALE_FACTOR"); });
}

void UseScaledScreen(double factor, int width, int height) {
    WriteScreen(width, height);
    RemakeProgramObject({"-platform", "offscreen:configfile=" + ConfigFile()},
                        [factor] { setenv("QT_SCALE_FACTOR", QByteArray::number(factor).constData(), 1); });
}

void UseLaptopScreen() {
    // 720 less 24 (the title bar's 24 and border's 1 against the platform's 1 at the top and the
    // bottom), at 1.5 device pixels to the pixel.
    UseScaledScreen(1.5, 1920, (720 - 24) * 3 / 2);
}

void UseStartScreen() {
    RemakeProgramObject({}, [] { unsetenv("QT_SCALE_FACTOR"); });
    std::remove(ConfigFile().c_str());
}

}  // namespace testsupport
