#include "testsupport/ui/screen.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "testsupport/testmain.h"

namespace testsupport {

namespace {
std::string ConfigFile() { return "/tmp/testscreen_" + std::to_string(getpid()) + ".json"; }
}  // namespace

void UseScreenOfSize(int width, int height) {
    std::ofstream(ConfigFile()) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" << width
                                << R"(, "height": )" << height
                                << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    RemakeProgramObject({"-platform", "offscreen:configfile=" + ConfigFile()});
}

void UseStartScreen() {
    RemakeProgramObject();
    std::remove(ConfigFile().c_str());
}

}  // namespace testsupport
