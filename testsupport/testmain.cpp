#include "testsupport/testmain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "testsupport/paths.h"

namespace testsupport {
namespace {

struct Program {
    int strength = -1;
    ProgramObjectMaker make = nullptr;
    // The object keeps references to these (QCoreApplication keeps argc and argv).
    std::vector<std::string> args;
    std::vector<char*> argv;
    int argc = 0;
    std::unique_ptr<ProgramObject> object;
};

Program& TheProgram()
{
    static Program p;
    return p;
}

void Make(const std::string& name, const std::vector<std::string>& arguments,
          const std::function<void()>& beforeMaking)
{
    Program& p = TheProgram();
    p.object.reset();
    if (beforeMaking) beforeMaking();
    if (!p.make) return;
    p.args = {name};
    p.args.insert(p.args.end(), arguments.begin(), arguments.end());
    p.argv.clear();
    for (std::string& a : p.args) p.argv.push_back(a.data());
    p.argv.push_back(nullptr);
    p.argc = int(p.args.size());
    p.object = p.make(p.argc, p.argv.data());
}

// One name for the application of every test program, so that names made from it (output files,
// settings) do not depend on the program a test is in.
const std::string ProgramName = "tests";
std::vector<std::string> startArguments;

}  // namespace

bool AskForProgramObject(int strength, ProgramObjectMaker make)
{
    Program& p = TheProgram();
    if (strength > p.strength) {
        p.strength = strength;
        p.make = make;
    }
    return true;
}

void RemakeProgramObject(const std::vector<std::string>& arguments, const std::function<void()>& beforeMaking)
{
    Make(ProgramName, arguments.empty() ? startArguments : arguments, beforeMaking);
}

void ExitProgram(int status)
{
    TheProgram().object.reset();
    std::exit(status);
}

}  // namespace testsupport

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    for (int i = 1; i < argc; ++i) testsupport::startArguments.emplace_back(argv[i]);
    // Listing the tests (the build's discovery of each program, after its link) runs no test:
    // it needs no application, which is most of a start.
    if (!GTEST_FLAG_GET(list_tests)) {
        // The files a test writes under testing::TempDir() go to a folder of the process's own:
        // two runs side by side (two clones on one machine) never write the same file, and
        // nothing is left in /tmp.
        if (!std::getenv("TEST_TMPDIR")) ::setenv("TEST_TMPDIR", testsupport::ScratchFolder().c_str(), 1);
        testsupport::RemakeProgramObject();
    }
    const int status = RUN_ALL_TESTS();
    // ctest runs a suite's cases in one process and counts the process as skipped on this line
    // (cmake/gtestsuites.cmake): only when every case it ran was skipped and none failed.
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (status == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        std::printf("testsupport: every test of this run was skipped\n");
    testsupport::TheProgram().object.reset();
    return status;
}
