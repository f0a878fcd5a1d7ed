// Tabulon's dancing windows on a pupil's data set whose file is named in other scripts, in a
// folder with a space: started from their tiles, each shows the file's name whole in its title,
// as the file system has it, not "?" for letters outside Windows-1252.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/data/datasetfile.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

class DancingTitles : public ::testing::Test {
protected:
    void TearDown() override { shelltest::ResetShellGlobals(); }
    QTemporaryDir dir;
    common::trecordingsink quiet;
};

// The program started on the pupil's file, then the tile: the file is the windows' population.
TEST_F(DancingTitles, EachWindowsTitleShowsThePupilsFileNameWhole)
{
    const std::string file = "klas \u0141ukasz \u00c7a\u011fla \u738b\u82b3.dat";
    const std::string path = dir.path().toStdString() + "/Mijn lessen/" + file;
    std::filesystem::create_directories(std::filesystem::u8path(path).parent_path());
    stats::SaveDataSetAs(*shelltest::RealDataSet(20, [](int i) { return stats::extended(i % 7); }), path);
    const struct {
        int code;
        const char* caption;
    } cases[] = {
        {5051, "Dancing samples "},
        {5052, "Dancing scatterplots "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        shelltest::ResetShellGlobals();
        stats::CurrentDataSet = stats::LoadDataSetFile(path);
        ASSERT_TRUE(stats::CurrentDataSet);
        stats::CommandLineDataFile = path;
        std::string title;
        testsupport::OnNextModal([&](QWidget* m) {
            // The window names the data set as it draws.
            static_cast<void>(QTest::qWaitFor([m] { return m->windowTitle().contains(QStringLiteral("File")); }, 2000));
            title = m->windowTitle().toStdString();
            if (auto* w = qobject_cast<common::TshoweditForm*>(m)) w->SetDocumentChanged(false);
            m->close();
        });
        int code = c.code;
        stats::startenmodule(code);
        EXPECT_EQ(title, c.caption + ("File " + file));
    }
}

}  // namespace
