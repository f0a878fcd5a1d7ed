/*
 * Finds folders at run time from the environment and the running program's own location.
 * SourceRoot() climbs from ProgramFolder() until a CMakeCache.txt names the source tree.
 * SourceRoot() and ScratchFolder() keep their first result in a function static, so later calls
 * return the same string.
 */
#include "testsupport/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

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
            // A line ending in INTERNAL=/src/suite gives /src/suite; a folder without the file
            // yields no lines and the climb goes on.
            for (std::string line; std::getline(cache, line);)
                if (line.rfind(key, 0) == 0) return line.substr(key.size());
            // The parent of / is / itself, so without this the loop would never end.
            if (dir == dir.root_path()) break;
        }
        throw std::runtime_error("the source tree was not found: set SUITE_ROOT_DIR");
    }();
    return root;
}

const std::string& ScratchFolder()
{
    struct tfolder {
        std::string path;
        pid_t owner = ::getpid();
        tfolder()
        {
            const fs::path dir = fs::temp_directory_path() / ("suite-test-" + std::to_string(owner));
            fs::create_directories(dir);
            path = dir.string();
        }
        ~tfolder()
        {
            // A death test's forked child ends through exit() too: only the maker removes it.
            if (::getpid() != owner) return;
            // With an error code, remove_all does not throw on a file it cannot delete; an
            // exception leaving a destructor would terminate the program.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const tfolder folder;
    return folder.path;
}

}  // namespace testsupport
