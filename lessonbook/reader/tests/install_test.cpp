// The install: `cmake --install` of this build into a temporary prefix puts the programs in one
// bin folder with their desktop entries, icons and the suite's mime types, and the lesson-book
// programs installed there find the others beside themselves, never in the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QImage>
#include <QProcess>

#include "common/frame/programicon.h"
#include "platform/shell/associations.h"
#include "lessonbook/author/suiteassociations.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/catalogues.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/launch.h"
#include "testsupport/childprogram.h"
#include "testsupport/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

const char* const Programs[] = {"tabulon", "tabulon-classic", "curvello", "folioforge", "folianto", "quizwright"};

std::string ReadText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The build folder of this test program and the cmake that configured it (CMakeCache.txt).
struct tbuild {
    fs::path folder;
    std::string cmake;
};
tbuild ThisBuild()
{
    for (fs::path p = fs::path(testsupport::ProgramFolder()); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        if (!fs::exists(p / "CMakeCache.txt")) continue;
        std::istringstream cache(ReadText(p / "CMakeCache.txt"));
        for (std::string line; std::getline(cache, line);)
            if (line.rfind("CMAKE_COMMAND:INTERNAL=", 0) == 0) return {p, line.substr(line.find('=') + 1)};
        return {p, "cmake"};
    }
    return {};
}

bool Inside(const std::string& path, const fs::path& folder)
{
    const std::string f = folder.string() + "/";
    return path.compare(0, f.size(), f) == 0;
}

// Each test installs only the parts it looks at (the components of the install), into a prefix
// of its own with a blank in its name.
class Install : public ::testing::Test {
protected:
    void SetUp() override
    {
        build = ThisBuild();
        prefix = fs::temp_directory_path() / ("suite_install_" + std::to_string(getpid())) / "my suite";
        fs::remove_all(prefix.parent_path());
    }
    void TearDown() override { fs::remove_all(prefix.parent_path()); }

    // `cmake --install` of the components; false with the output when one fails.
    ::testing::AssertionResult Installed(std::initializer_list<const char*> components)
    {
        for (const char* component : components) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QString::fromStdString(build.cmake),
                    {QStringLiteral("--install"), QString::fromStdString(build.folder.string()), QStringLiteral("--prefix"),
                     QString::fromStdString(prefix.string()), QStringLiteral("--component"), QString::fromUtf8(component)});
            const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            if (!ok) return ::testing::AssertionFailure() << component << ": " << p.readAll().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    tbuild build;
    fs::path prefix;
};

TEST_F(Install, TheLessonBookProgramsFindTheOthersBesideThemselves)
{
    ASSERT_FALSE(build.folder.empty());
    ASSERT_TRUE(Installed({"folioforge", "folianto"}));
    const fs::path bin = prefix / "bin";
    for (const char* p : Programs) {
        const bool lessonBook = std::string(p) == "folioforge" || std::string(p) == "folianto";
        EXPECT_EQ(fs::is_regular_file(bin / p), lessonBook) << p;
    }
    EXPECT_FALSE(InBuildTree((bin / "folianto").string()));

    // No locations file anywhere: every location of the suite's programs lies in the prefix, also
    // while the others are not installed yet and the build tree holds them.
    auto resolvedInPrefix = [&](const tguide& g) {
        for (tlocation l : {locTABULON, locKQ, locMAKEFOLIANTO, locVRAGEN}) {
            const std::string full = g.Full(l);
            EXPECT_TRUE(Inside(full, bin)) << full;
            EXPECT_FALSE(InBuildTree(full)) << full;
            const std::string built = BuiltProgramPath(SuiteProgramName(g.stored[size_t(l)]));
            EXPECT_TRUE(built.empty() || full != built) << full;
        }
    };
    for (const char* program : {"folioforge", "folianto"}) {
        SCOPED_TRACE(program);
        const tbookformat& format = std::string(program) == "folianto" ? FoliantoFormat() : FolioforgeFormat();
        tguide g = NewGuide((bin / program).string(), format);
        ASSERT_FALSE(fs::exists(g.fileName));
        ReadGuideIni(g);
        resolvedInPrefix(g);
    }

    // The others installed beside them (stand-ins here: the lookup reads only their files).
    for (const char* other : {"tabulon", "tabulon-classic", "curvello", "quizwright"}) {
        std::ofstream(bin / other) << "#!/bin/sh\n";
        fs::permissions(bin / other, fs::perms::owner_all);
    }
    for (const char* program : {"folioforge", "folianto"}) {
        SCOPED_TRACE(program);
        const tbookformat& format = std::string(program) == "folianto" ? FoliantoFormat() : FolioforgeFormat();
        tguide g = NewGuide((bin / program).string(), format);
        ReadGuideIni(g);
        resolvedInPrefix(g);
        for (tlocation l : {locTABULON, locKQ, locMAKEFOLIANTO, locVRAGEN}) EXPECT_TRUE(fs::is_regular_file(g.Full(l)));
        // Tabulon Classic chosen as the statistics program is the installed one too.
        ReadGuideIniText(g, "[PATHVANE]\r\nTABULON=tabulon-classic\r\n");
        EXPECT_EQ(g.Full(locTABULON), (bin / "tabulon-classic").string());

        // A kind-8 item starts the installed Quizwright as the player.
        auto book = NewBook(format);
        book->folder = prefix.string() + "/";
        tstarter item;
        item.kind = kindLesson;
        item.lessonFile = "set.les";
        const targumentlist list = BuildArgumentList(item, *book, g);
        EXPECT_EQ(list.program, (bin / "quizwright").string());
        ASSERT_FALSE(list.arguments.empty());
        EXPECT_EQ(list.arguments.front(), "PLAY");
    }

    // The installed reader comes up on a book from the prefix.
    auto book = NewBook(FoliantoFormat());
    book->fileName = book->fullFileName = (prefix / "b.lpd").string();
    WriteBook(*book, FoliantoFormat());
    QProcess reader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    reader.setProcessEnvironment(env);
    reader.setWorkingDirectory(QString::fromStdString(prefix.string()));
    reader.start(QString::fromStdString((bin / "folianto").string()), {QStringLiteral("b.lpd")});
    ASSERT_TRUE(reader.waitForStarted(30000));
    EXPECT_FALSE(reader.waitForFinished(3000)) << reader.readAllStandardError().toStdString();
    reader.terminate();
    EXPECT_TRUE(reader.waitForFinished(60000));
}

TEST_F(Install, TheReaderFindsTheCataloguesTheInstallPutDown)
{
    ASSERT_FALSE(build.folder.empty());
    ASSERT_TRUE(Installed({"folianto"}));
    const fs::path bin = prefix / "bin";
    const fs::path installed = prefix / "share" / "folianto" / "catalogues";
    // The rows books store are the repository's: the install copies them as they are.
    const fs::path sample = fs::path(testsupport::SourceRoot()) / "lessonbook" / "model" / CatalogueFolder;
    for (const char* file : {AlgebraCatalogueFile, Math4allCatalogueFile, MathunitedCatalogueFile}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(fs::is_regular_file(installed / file));
        EXPECT_EQ(ReadText(installed / file), ReadText(sample / file));
    }
    // The installed reader reads the installed copy, found from its own folder (no folder
    // "catalogues" beside it), and never the sources: changed there, the change shows.
    std::ofstream(installed / Math4allCatalogueFile, std::ios::trunc) << "1\tInstalled\tStart.html\n";
    std::vector<std::string> problems;
    const tcatalogues c = LoadReaderCatalogues(bin.string(), &problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(c.math4all.Rows().size(), 1u);
    EXPECT_EQ(c.math4all.Rows()[0].caption, "Installed");
    EXPECT_FALSE(c.algebra.Rows().empty());
    EXPECT_FALSE(c.mathunited.Rows().empty());
    // A folder "catalogues" beside the program still comes first.
    fs::create_directories(bin / CatalogueFolder);
    std::ofstream(bin / CatalogueFolder / Math4allCatalogueFile) << "1\tBeside\tStart.html\n";
    EXPECT_EQ(LoadReaderCatalogues(bin.string()).math4all.Rows().at(0).caption, "Beside");
}

TEST_F(Install, DesktopEntriesIconsAndTheSuitesMimeTypes)
{
    ASSERT_FALSE(build.folder.empty());
    ASSERT_TRUE(Installed({"desktop"}));
    const fs::path share = prefix / "share";
    const std::string mime = ReadText(share / "mime" / "packages" / "suite-mime.xml");
    std::string allTypes;
    for (const char* p : Programs) {
        SCOPED_TRACE(p);
        const std::string entry = ReadText(share / "applications" / (std::string(p) + ".desktop"));
        ASSERT_FALSE(entry.empty());
        // The full installed path, quoted: a prefix with a blank and off the PATH works.
        EXPECT_NE(entry.find("Exec=\"" + (prefix / "bin" / p).string() + "\" %f\n"), std::string::npos) << entry;
        EXPECT_NE(entry.find(std::string("Icon=") + p + "\n"), std::string::npos) << entry;
        EXPECT_TRUE(fs::is_regular_file(share / "icons" / "hicolor" / "scalable" / "apps" / (std::string(p) + ".svg")));
        // The same icon drawn at each size, for desktops that read no SVG files.
        for (int size : common::ProgramIconSizes) {
            const std::string n = std::to_string(size);
            const QImage png(QString::fromStdString((share / "icons" / "hicolor" / (n + "x" + n) / "apps" / (std::string(p) + ".png")).string()));
            EXPECT_EQ(png.size(), QSize(size, size)) << n;
        }
        allTypes += entry;
    }
    // Every type the association code registers for the suite's own programs is installed, with
    // its pattern, and one of the entries opens it.
    int types = 0;
    for (const tsuiteassociation& a : SuiteAssociations(false)) {
        if (a.program && *a.program != locTABULON && *a.program != locKQ && *a.program != locMAKEFOLIANTO) continue;
        for (const std::string& ext : a.extensions) {
            const std::string type = shell::AssociationMimeType(a.typeKey, ext);
            EXPECT_NE(mime.find("<mime-type type=\"" + type + "\">"), std::string::npos) << type;
            EXPECT_NE(mime.find("<glob pattern=\"*" + ext + "\"/>"), std::string::npos) << ext;
            EXPECT_NE(allTypes.find(type + ";"), std::string::npos) << type;
            ++types;
        }
    }
    EXPECT_EQ(types, 18);
}

}  // namespace
