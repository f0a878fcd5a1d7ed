// Curvello's start parameters on the lines of an argument file: whatever the lines, the start
// ends with a profile in force, a graph document, item numbers in 1..255 and an assignment
// rectangle made only of screen fractions. Lines that are web addresses are left out (the run
// stays off the network); documents are looked for in an empty folder of the run's own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/start/startup.h"
#include "platform/rtl/rtl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    // The run's own folder, removed with what the inputs left in it when the run ends.
    static const struct tfolder {
        fs::path path = fs::temp_directory_path() / ("curvello-fuzz-" + std::to_string(::getpid()));
        tfolder() { fs::create_directories(path); }
        ~tfolder()
        {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } run;
    const fs::path& folder = run.path;
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    std::vector<std::string> arguments;
    for (const std::string& line : lines)
        if (rtl::LowerCase(line).find("http") == std::string::npos) arguments.push_back(line);

    common::trecordingsink sink;
    graphing::ResetStartState();
    graphing::settingsFileName = (folder / "none.ini").string();
    graphing::verwerkparameters(arguments, 1000, 800, folder.string());
    if (!graphing::currentProfile || !graphing::currentGraphDocument || graphing::itemSet.test(0)) std::abort();
    const auto& r = graphing::assignmentRect;
    if (r.width < 0 || r.width > 1000 || r.height < 0 || r.height > 800) std::abort();
    graphing::ResetStartState();
    return 0;
}
