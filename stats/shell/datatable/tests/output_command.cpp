// The data table's Output entries open the shared output dialog with the shown variables to
// choose from and the last output target chosen; a dialog closed with OK has written its output.
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/globals.h"
#include "stats/data/dataset.h"
#include "stats/math/variableops.h"
#include "stats/output/outputforms.h"
#include "stats/output/printppnform.h"
#include "stats/output/printselform.h"
#include "stats/shell/datatable/ppnform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace {

// Opens the dialog twice from one table window, first through the menu entry with target 2 and
// then through the tool button with target 1. Each round sets the global target, registers a
// handler that reads the dialog and closes it, and only then triggers the opening. The text file
// is read back after both rounds.
TEST(DataTableOutput, MenuItemAndButtonOpenTheSharedDialogWithTheShownVariables)
{
    namespace fs = std::filesystem;
    common::trecordingsink sink;
    toutputforms outputs;
    CurrentDataSet = NewDataSet();
    InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("height", KindInteger), -2);
    InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("city", KindText), -2);
    for (int i = 0; i < 3; ++i) AddCase(*CurrentDataSet);
    // The process id in the name keeps test runs at the same time from writing to one file.
    const std::string path = (fs::temp_directory_path() / ("dt_output_" + std::to_string(::getpid()) + ".txt")).string();
    OutputFileName = path;
    OutputTextFile.Open(path);

    auto w = std::make_unique<Tppnform>();
    w->closing = false;
    w->prepareform();
    w->prepareformulier();
    w->show();
    QApplication::processEvents();

    struct topen {
        bool menu;
        int target;
    };
    for (const topen& o : {topen{true, 2}, topen{false, 1}}) {
        OutputTarget = o.target;
        std::vector<std::string> names;
        // Starts at a value that is neither target, so a handler that never ran is noticed.
        int shownTarget = -1;
        testsupport::OnNextModal([&](QWidget* d) {
            auto* form = qobject_cast<Tprintppnform*>(d);
            ASSERT_EQ(form, printppnform);
            for (int i = 0; i < form->srclist->count(); ++i) names.push_back(form->srclist->item(i)->text().toStdString());
            EXPECT_EQ(form->DstList->count(), 0);
            shownTarget = form->ItemIndex();
            form->AddAllBtnClick();
            // Only the round with target 1 is accepted, so the text checked below comes from the
            // tool button's round.
            form->done(o.target == 1 ? QDialog::Accepted : QDialog::Rejected);
        });
        if (o.menu) w->findChild<QAction*>(QStringLiteral("Output1"))->trigger();
        else w->findChild<QToolButton*>(QStringLiteral("OutputButton1"))->click();
        EXPECT_EQ(names, (std::vector<std::string>{"height", "city"})) << o.menu;
        EXPECT_EQ(shownTarget, o.target);
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Expects the tab-separated heading line directly followed by the row of record 1.
    EXPECT_NE(text.find("No.\theight\tcity\n1\t"), std::string::npos);
    EXPECT_TRUE(sink.messages.empty());
    w.reset();
    // The output file and its settings are globals that outlive the test: the file is closed
    // before it is removed, and the name and target are put back.
    OutputTextFile.Close();
    OutputFileName.clear();
    OutputTarget = 0;
    CurrentDataSet.reset();
    fs::remove(path);
}

}  // namespace
