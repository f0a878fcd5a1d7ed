// The program itself, started as a child process with an argument list (offscreen, with the
// test-only switch that reports every window shown and closes it): exit code, error output and
// the window that opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "graphing/formula/functie.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/formulalist.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/modules/calculus/complexmodel.h"
#include "graphing/modules/lp/lpdocument.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "graphing/shell/programstart.h"
#include "testsupport/childprogram.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/programicon.h"

namespace {

namespace fs = std::filesystem;

// The folder goes to the runner along with the arguments. The tests pass bare names such as
// "x.grf" for files that exist only in that folder. The name and value pair at the end switches on
// the window report that Shown() later picks out of the error output.
testsupport::tchildrun RunCurvello(const QStringList& arguments, const fs::path& folder) {
    return testsupport::RunChildProgram(CURVELLO_EXE, arguments, QString::fromStdString(folder.string()), 0,
                                        {{QString::fromLatin1(graphing::ReportWindowsVariable), QStringLiteral("1")}});
}

// The lines the switch wrote.
std::vector<std::string> Shown(const std::string& errors) {
    // The result keeps the order in which the windows were reported, so callers compare sequence
    // as well as content. Output without a report gives an empty list.
    std::vector<std::string> lines;
    size_t at = 0;
    // The next search starts at the line end just found, so no report is taken twice. For "shown:
    // a\nshown: b\n" the first match is at 0 with its end at 8, and the second search starts at 8
    // and matches at 9.
    while ((at = errors.find("shown: ", at)) != std::string::npos) {
        // If the last report has no newline, end is npos. The substr then takes the rest of the
        // text, and the next find, starting at npos, fails and ends the loop.
        const size_t end = errors.find('\n', at);
        lines.push_back(errors.substr(at, end - at));
        at = end;
    }
    return lines;
}

// Gives a test an empty working folder to write its settings and documents into before it starts
// the child, and removes that folder afterwards. Nothing written by one test is there for the
// next, so names like "one.ini" can be used again.
class Start : public ::testing::Test {
protected:
    // The process id keeps two test programs running at the same time out of each other's folder.
    fs::path dir_ = fs::temp_directory_path() / ("curvello-run-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override {
        // With an error code, remove_all reports a failure there instead of throwing, so a file
        // that cannot be deleted does not fail a test whose checks have passed.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Writes a settings file with the given number of profiles and returns its full path. For 2 it
    // writes aantal=2, then [CU_0] with naam=P0, an empty [AXIS_0], [CU_1] with naam=P1 and an
    // empty [AXIS_1]. The profiles thus carry no axis names, which is why some calculus rows below
    // expect the "Define axes" dialog. The name may include a subfolder, but that must exist
    // already, since opening a stream creates no folders.
    std::string Ini(const std::string& name, int profiles) {
        std::ofstream out(dir_ / name);
        out << "[ALGEMEEN]\naantal=" << profiles << "\n";
        for (int i = 0; i < profiles; ++i) out << "[CU_" << i << "]\nnaam=P" << i << "\n[AXIS_" << i << "]\n";
        // The stream is closed when the function returns, so the contents are on disk before a
        // caller starts the child.
        return (dir_ / name).string();
    }
};

// The number of profiles decides the menu level when no module is given: -2 with the one profile
// of one.ini, -1 with the two of two.ini.
TEST_F(Start, EachRunShowsItsWindowAndEndsWithExitCodeZero) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    const QString two = QString::fromStdString(Ini("two.ini", 2));
    // An argument file holds one argument per line. The last row of the table names it after
    // "1234" and "x.grf" and still expects menu level 2000, the file's first line. The temporary
    // stream is closed at the end of this statement, before the first run.
    std::ofstream(dir_ / "run.VMGRF") << "2000\n" << one.toStdString() << "\n";
    struct tcase {
        QStringList arguments;
        // The complete list of reports, in order. An extra, missing or swapped window fails the
        // row. The empty list of the "1234" row means that the program ends with code 0 without
        // showing a window.
        std::vector<std::string> shown;
    } cases[] = {
        {{"1234"}, {}},
        {{"1001", one}, {"shown: tekengrafiekform \"Graphing\""}},
        {{"1002", one}, {"shown: lijnForm \"Line\""}},
        {{"1003", one}, {"shown: groeiform \"Exponential functions\""}},
        {{"1005", one}, {"shown: ZoekForm \"Finding the formula  \""}},
        {{"1006", one}, {"shown: kwadraatform \"Parabola\""}},
        {{"1007", one}, {"shown: gonioform \"Trig: SINE\""}},
        // The calculus window waits while the axis names are asked for.
        {{"2001", one}, {"shown: koordeform \"Gradient\"", "shown: TasnaamForm \"Define axes\""}},
        {{"2002", one}, {"shown: oppervlakteform \"Area\"", "shown: TasnaamForm \"Define axes\""}},
        {{"2004", one}, {"shown: taylorform \"Taylor polynomials\"", "shown: TasnaamForm \"Define axes\""}},
        // Lesson books write the financial mathematics module as 2008.
        {{"2008", one}, {"shown: geldform \"Financial mathematics\""}},
        {{"2011", one}, {"shown: geldform \"Financial mathematics\""}},
        {{one}, {"shown: menuform \"Curvello Studio\" level -2"}},
        {{"0", one}, {"shown: menuform \"Curvello Studio\" level 0"}},
        {{"2000", one}, {"shown: menuform \"Curvello Studio\" level 2000"}},
        {{two}, {"shown: menuform \"Curvello Studio\" level -1"}},
        {{"1234", "x.grf", QString::fromStdString((dir_ / "run.VMGRF").string())},
         {"shown: menuform \"Curvello Studio\" level 2000"}},
    };
    for (const auto& c : cases) {
        const auto r = RunCurvello(c.arguments, dir_);
        const std::string name = c.arguments.join(' ').toStdString();
        // A run that did not finish has no meaningful exit code, so the test stops here. The
        // checks below only record a failure, and the remaining rows still run.
        ASSERT_TRUE(r.finished) << name;
        EXPECT_EQ(r.status, QProcess::NormalExit) << name;
        EXPECT_EQ(r.exitCode, 0) << name << "\n" << r.errors;
        // A sanitizer can report a problem and let the program go on to exit code 0, so its name
        // is searched for in the output as well.
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << name << "\n" << r.errors;
        EXPECT_EQ(Shown(r.errors), c.shown) << name << "\n" << r.errors;
    }
}

// A lesson book installed with its files in its own folder: the argument file there names the
// graph and the settings relatively, and both are found beside it rather than in the program
// folder, so the graphing window opens on the book's graph.
TEST_F(Start, AnArgumentFileFindsTheBooksGraphBesideIt) {
    // The folder name has a space and non-ASCII bytes, so the path must survive both the passing
    // of the argument and the opening of the files. It has to be created before Ini() writes into
    // it.
    const fs::path book = dir_ / "Les \xC3\xA9\xC3\xA9n";
    fs::create_directories(book);
    Ini("Les \xC3\xA9\xC3\xA9n/one.ini", 1);
    {
        auto d = std::make_unique<graphing::tfunctielijst>();
        d->axes = graphing::t_assen::CreateWithRanges("-5", "5", "-5", "5");
        d->axes->xname = "x";
        d->axes->yname = "y";
        std::string error;
        ASSERT_TRUE(d->SaveToFile((book / "lines.grf").string(), error)) << error;
    }
    // Binary mode keeps the \r\n line ends exactly as written here, so the child has to read names
    // that are followed by a carriage return.
    std::ofstream(book / "les.vmgrf", std::ios::binary) << "1001\r\nlines.grf\r\none.ini\r\n";
    // The run gets dir_, not the book's folder. "lines.grf" and "one.ini" exist only in the
    // subfolder, so looking them up in dir_ would not find them.
    const auto r = RunCurvello({QString::fromStdString((book / "les.vmgrf").string())}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: tekengrafiekform \"Graphing | lines.grf\""}) << r.errors;
}

TEST_F(Start, TheFormulaGameOpensWithTheListGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    const std::string name = (dir_ / "my.SRC").string();
    {
        auto list = graphing::tzoeklijst::Create();
        list->categories.resize(1);
        list->categories[0].name = "Own";
        // One category with one entry is enough for a list that can be stored and read back.
        list->categories[0].entries.push_back(graphing::tzoekfunctie::CreateEntry("y = 3x", nullptr, "-3", "3", "-4", "4"));
        std::string error;
        ASSERT_TRUE(list->store(name, error)) << error;
    }
    const auto r = RunCurvello({"1005", QString::fromStdString(name), one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    // The title ends in the full path of the list. In the table above, where module 1005 gets no
    // list, it stops after the two spaces.
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: ZoekForm \"Finding the formula  " + name + "\""})
        << r.errors;
}

TEST_F(Start, TheGraphingWindowOpensOnTheDocumentGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        auto d = std::make_unique<graphing::tfunctielijst>();
        d->axes = graphing::t_assen::CreateWithRanges("-5", "5", "-5", "5");
        d->axes->xname = "x";
        d->axes->yname = "y";
        auto f = graphing::CreateFunctieFromText("sin(x)", nullptr);
        std::string error;
        ASSERT_TRUE(f->Compile(graphing::tcompileoptions{}, error)) << error;
        f->SetName("f");
        // Naming comes before Add(), because the move leaves f empty.
        d->Add(std::move(f));
        ASSERT_TRUE(d->SaveToFile((dir_ / "x.grf").string(), error)) << error;
    }
    const auto r = RunCurvello({"1001", "x.grf", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: tekengrafiekform \"Graphing | x.grf\""}) << r.errors;
}

TEST_F(Start, TheCobwebWindowOpensOnTheGraphDocumentsFormula) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        auto d = std::make_unique<graphing::tfunctielijst>();
        d->axes = graphing::t_assen::CreateWithRanges("-2", "2", "-2", "2");
        d->axes->xname = "x";
        d->axes->yname = "y";
        auto f = graphing::CreateFunctieFromText("cos(x)", nullptr);
        std::string error;
        ASSERT_TRUE(f->Compile(graphing::tcompileoptions{}, error)) << error;
        f->SetName("f");
        d->Add(std::move(f));
        ASSERT_TRUE(d->SaveToFile((dir_ / "web.grf").string(), error)) << error;
    }
    // Lesson books write the cobweb methods as 2007.
    const auto r = RunCurvello({"2007", "web.grf", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: numeriekform \"Cobweb methods\""}) << r.errors;
}

TEST_F(Start, TheTaylorWindowOpensOnTheFirstFormulaOfTheDocumentGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        // The document brings both axis names and a formula. In the table above, module 2004
        // without a document also shows "Define axes"; here the Taylor window must be the only one
        // reported.
        auto d = std::make_unique<graphing::tfunctielijst>();
        d->axes = graphing::t_assen::CreateWithRanges("-5", "5", "-2", "2");
        d->axes->xname = "x";
        d->axes->yname = "y";
        auto f = graphing::CreateFunctieFromText("sin(x)", nullptr);
        std::string error;
        ASSERT_TRUE(f->Compile(graphing::tcompileoptions{}, error)) << error;
        f->SetName("f");
        d->Add(std::move(f));
        ASSERT_TRUE(d->SaveToFile((dir_ / "sin.grf").string(), error)) << error;
    }
    const auto r = RunCurvello({"2004", "sin.grf", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: taylorform \"Taylor polynomials\""}) << r.errors;
}

TEST_F(Start, TheFirstOrderWindowOpensOnTheDocumentGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        graphing::tdvobject m;
        // The slope is compiled while the y axis has no name, and the name is put back afterwards,
        // so the saved document has both the compiled slope and the axis name "y".
        m.axes->yname.clear();
        m.slope = graphing::CreateFunctieFromText("t*y", nullptr);
        graphing::CompileForAxes(*m.slope, *m.axes, false);
        m.axes->yname = "y";
        std::string error;
        ASSERT_TRUE(m.SaveToFile((dir_ / "eq.dvg").string(), error)) << error;
    }
    // 2006 is the old number of the first-order module.
    const auto r = RunCurvello({"2006", "eq.dvg", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    const auto shown = Shown(r.errors);
    // Stops the test when the count differs, since shown[0] below must not be read from an empty
    // list.
    ASSERT_EQ(shown.size(), 1u) << r.errors;
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the title open.
    EXPECT_EQ(shown[0].rfind("shown: dvform \"Differential Equation", 0), 0u) << shown[0];
}

TEST_F(Start, TheSecondOrderWindowOpensOnTheDocumentGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        graphing::tsecdvobject m;
        m.axes->yname.clear();
        m.slope = graphing::CreateFunctieFromText("-y", nullptr);
        graphing::CompileForAxes(*m.slope, *m.axes, false);
        m.axes->yname = "y";
        // The model is marked as defined before it is saved. The test expects the equation window
        // alone, with no other window reported.
        m.defined = true;
        std::string error;
        ASSERT_TRUE(m.SaveToFile((dir_ / "x.2de").string(), error)) << error;
    }
    const auto r = RunCurvello({"2010", "x.2de", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    const auto shown = Shown(r.errors);
    ASSERT_EQ(shown.size(), 1u) << r.errors;
    EXPECT_EQ(shown[0].rfind("shown: secdvform \"Second order differential equation | ", 0), 0u) << shown[0];
}

TEST_F(Start, TheSequencesWindowOpensOnTheDocumentGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        auto m = graphing::trecurobject::CreateDefault();
        // The default model's lines are compiled before saving, and the run must then show the
        // file name in the title, compared here in full.
        m->CompileLines();
        std::string error;
        ASSERT_TRUE(m->SaveToFile((dir_ / "x.disc").string(), error)) << error;
    }
    const auto r = RunCurvello({"2014", "x.disc", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    const auto shown = Shown(r.errors);
    ASSERT_EQ(shown.size(), 1u) << r.errors;
    EXPECT_EQ(shown[0], "shown: recurform \"Series | x.disc\"") << shown[0];
}

TEST_F(Start, TheSimultaneousWindowOpensOnTheDocumentGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        graphing::tlindvobject m;
        // The end value is held both as a number and as text, and the two are set together so that
        // they agree in the saved file.
        m.tto = 4;
        m.ttotext = "4";
        std::string error;
        ASSERT_TRUE(m.SaveToFile((dir_ / "x.sde").string(), error)) << error;
    }
    const auto r = RunCurvello({"2015", "x.sde", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    const auto shown = Shown(r.errors);
    ASSERT_EQ(shown.size(), 1u) << r.errors;
    EXPECT_EQ(shown[0].rfind("shown: lindvform \"Simultaneous differential equations | x.sde", 0), 0u) << shown[0];
}

TEST_F(Start, TheLinearProgrammingWindowOpensOnTheModelGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        auto m = graphing::lp::BuiltInLpExample();
        // The built-in example supplies the rest of the model; only the objective is replaced
        // before saving.
        m->objective = "Profit = 3 x + 2 y";
        std::string error;
        ASSERT_TRUE(m->SaveToFile((dir_ / "model.lp").string(), error)) << error;
    }
    // 2005 is the old number of the linear-programming module.
    const auto r = RunCurvello({"2005", "model.lp", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: Tstatlpform \"Linear Programming\""}) << r.errors;
}

TEST_F(Start, TheComplexFunctionsWindowOpensOnTheModelGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        auto m = graphing::tcomplexobject::CreateDefault();
        std::string error;
        ASSERT_TRUE(m->SaveToFile((dir_ / "f.cmp").string(), error)) << error;
    }
    // With a model the window opens at once, without the dialog.
    const auto r = RunCurvello({"2012", "f.cmp", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: complexform \"Complex functions\""}) << r.errors;
}

TEST_F(Start, TheTwoVariablesWindowOpensOnTheModelGiven) {
    const QString one = QString::fromStdString(Ini("one.ini", 1));
    {
        auto m = graphing::txyobject::Create();
        std::string error;
        ASSERT_TRUE(m->SaveToFile((dir_ / "f.xy").string(), error)) << error;
    }
    // 2003 is the old number of module 2005; a model read from a file is defined, so the window
    // opens at once.
    const auto r = RunCurvello({"2003", "f.xy", one}, dir_);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
    EXPECT_EQ(Shown(r.errors), std::vector<std::string>{"shown: xyform \"Functions of two variables | f.xy\""})
        << r.errors;
}

// Title bars, the task bar and the window switcher show Curvello's own icon on every window.
TEST(CurvelloStart, WindowsCarryTheProgramsOwnIcon) {
    // This test runs in the test process itself, without a child or the folder of the fixture. The
    // keeper is created before SetUpApplication() changes the application and lives until the
    // check is done.
    testsupport::tapplicationkeeper keeper;
    graphing::SetUpApplication();
    // The helper returns a text, and an empty one means no fault. Comparing with "" makes a
    // failure print what was wrong.
    EXPECT_EQ(testsupport::ProgramIconFault("curvello"), "");
}

}  // namespace
