// The program itself, started as the lesson books start it: the codes that are no window of the
// Classic edition end the run at once with exit code 0.
#include <gtest/gtest.h>

#include "classic/shell/tests/classictest.h"
#include "stats/shell/programstart.h"
#include "stats/shell/tests/bookstart.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/childprogram.h"
#include "testsupport/ui/programicon.h"

namespace {

TEST(ClassicStart, CodesWithoutAWindowEndAtOnceWithExitCodeZero) {
    shelltest::tfolder dir("classic_start");
    // The survey and samples levels, the randomisation test and the dancing samples.
    for (const char* code : {"15000", "17000", "2011", "5051"}) {
        const auto r = testsupport::RunChildProgram(TABULON_CLASSIC_EXE, {QString::fromLatin1(code)},
                                                    QString::fromStdString(dir.str()));
        ASSERT_TRUE(r.finished) << code;
        EXPECT_EQ(r.status, QProcess::NormalExit) << code;
        EXPECT_EQ(r.exitCode, 0) << code << "\n" << r.errors;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << code << "\n" << r.errors;
    }
}

// A lesson book installed in its own folder: the argument file's relative data set lies beside it,
// not in the program folder, and is found there, so no message about a missing file waits.
TEST(ClassicStart, AnArgumentFileFindsTheBooksDataSetBesideIt) {
    shelltest::tfolder dir("classic_book");
    const auto r = shelltest::StartFromBookFolder(TABULON_CLASSIC_EXE, dir, "les.VMTBN");
    ASSERT_TRUE(r.finished) << "the program waits, most likely with a message that the data set is missing";
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
}

using ClassicStartIcon = classictest::ClassicTest;

// The Classic edition's windows carry its own icon, though Tabulon's is built in beside it.
TEST_F(ClassicStartIcon, WindowsCarryTheEditionsOwnIconNotTabulons) {
    testsupport::tapplicationkeeper keeper;
    stats::SetUpApplication();
    EXPECT_EQ(testsupport::ProgramIconFault("tabulon-classic"), "");
    const QImage tabulon = testsupport::OwnIconImage("tabulon", 32);
    ASSERT_FALSE(tabulon.isNull());
    EXPECT_NE(testsupport::IconImage(QApplication::windowIcon(), 32), tabulon);
}

}  // namespace
