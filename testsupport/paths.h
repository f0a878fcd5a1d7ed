// Where a test finds the source tree at run time. No path is compiled into a test: with the
// folder of one clone in every object, no clone in another folder could share the compiler cache.
#pragma once

#include <string>

namespace testsupport {

// The root of the source tree: SUITE_ROOT_DIR when set, else what the CMakeCache.txt of the build
// folder the test program is in names. Throws when neither is found.
const std::string& SourceRoot();

// The folder the running program was started from (the test program's own build folder).
std::string ProgramFolder();

// A folder of this test process's own under the system's temporary folder, made on first use and
// removed with everything in it when the program ends. A test program's testing::TempDir() is this
// folder unless TEST_TMPDIR names another (testmain.cpp).
const std::string& ScratchFolder();

#ifdef SUITE_TEST_FOLDER
// The tests/data folder of the folder whose tests this program runs.
inline std::string TestDataDir() { return SourceRoot() + "/" SUITE_TEST_FOLDER "/tests/data"; }
#endif

}  // namespace testsupport
