#include "testsupport/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testsupport {
namespace fs = std::filesystem;

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

const std::string& SourceRoot()
{
    static const std::string root = [] {
        if (const char* given = std::getenv("SUITE_ROOT_DIR"); given && *given) return std::string(given);
        const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        for (fs::path dir = ProgramFolder(); !dir.empty(); dir = dir.parent_path()) {
            std::ifstream cache(dir / "CMakeCache.txt");
            for (std::string line; std::getline(cache, line);)
                if (line.rfind(key, 0) == 0) return line.substr(key.size());
            if (dir == dir.root_path()) break;
        }
        throw std::runtime_error("the source tree was not found: set SUITE_ROOT_DIR");
    }();
    return root;
}

}  // namespace testsupport
