// Ctrl+C and Ctrl+Insert on the result grids of the coins, dice, overbooking and randomized
// response windows and on the last one's expected answers, opened as the module tiles open them and run a few steps: the grid goes to
// the clipboard whole as it shows, heads on one line, a tab between cells and a line per row.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/devices/ui/dobbelenform.h"
#include "stats/modules/experiments/ui/muntenform.h"
#include "stats/modules/experiments/ui/rrform.h"
#include "stats/modules/experiments/ui/shownoshowform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

struct tresultgridcase {
    int code;
    const char* grid;
    int steps;                       // clicks on Start, then Continue, in Step mode
    std::vector<std::string> lines;  // the lines copied, an empty one after the last line end
};

TEST(ResultGridCopy, TheResultGridsCopyWholeAsTheyShow) {
    tinstelobject profile;
    const fs::path dir = fs::temp_directory_path() / ("resultgridcopy_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    profile.set_plekbestanden = dir.string();
    CurrentProfile = &profile;
    const tresultgridcase cases[] = {
        {CoinsModuleCode, "DrawGrid1", 4, {"exp.\tHeads\tTails", "1\t0\t1", ""}},
        // The numbers of the experiments to come are left out.
        {DiceModuleCode, "DrawGrid1", 4, {"exp.\t1\t2\t3\t4\t5\t6", "1\t0\t0\t0\t0\t1\t0", ""}},
        {DiceModuleCode, "DrawGrid2", 4,
         {"Eyes\t1\t2\t3\t4\t5\t6", "Mean\t...\t...\t...\t...\t...\t...", "SD\t...\t...\t...\t...\t...\t...", ""}},
        // Heads of two lines come on one.
        {OverbookingModuleCode, "DrawGrid1", 4,
         {"exp.\tPercentage of no-shows\tNumber of empty chairs\tNumber of oversold\tLoss per flight", "1\t32\t32\t0\t16000",
          "2\t14\t14\t0\t7000", "3\t15\t15\t0\t7500", "4\t24\t24\t0\t12000", ""}},
        {RandomizedResponseModuleCode, "DrawGrid1", 4,
         {"exp.\tYes real\tYes altern.\tNo real\tNo altern.\tYes total\tNo total\tEstimation\tDeviation",
          "1\t1\t0\t0\t0\t1\t0\t\t", ""}},
        // The expected answers of the settings, a corner left empty.
        {RandomizedResponseModuleCode, "DrawGrid2", 4,
         {"\tYes\tNo\tTotal", "Real question\t35.0\t35.0\t70.0", "Altern. question\t18.0\t12.0\t30.0", "Total\t53.0\t47.0\t100",
          ""}},
    };
    for (const tresultgridcase& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " of module " + std::to_string(c.code));
        rtl::SetRandomizeSeedForTests(126);
        bool checked = false;
        testsupport::OnNextModal([&](QWidget* w) {
            QTest::qWait(1);
            for (int i = 0; i < c.steps; ++i) {
                auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(i == 0 ? "Startbutton" : "doorgaanbutton"));
                ASSERT_NE(button, nullptr) << i;
                button->click();
            }
            if (auto* stop = w->findChild<QAbstractButton*>(QStringLiteral("Stopbutton"))) stop->click();
            auto* grid = w->findChild<widgets::TDrawGrid*>(QString::fromLatin1(c.grid));
            ASSERT_NE(grid, nullptr);
            checked = true;
            for (int key : {int(Qt::Key_C), int(Qt::Key_Insert)}) {
                grid->setFocus();
                QGuiApplication::clipboard()->setText(QStringLiteral("before"));
                QTest::keyClick(grid, Qt::Key(key), Qt::ControlModifier);
                const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
                ASSERT_EQ(lines.size(), int(c.lines.size())) << lines.join(QStringLiteral("|")).toStdString();
                for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[int(i)].toStdString(), c.lines[i]) << i;
            }
            auto* close = w->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
            if (close) close->click();
            else w->close();
        });
        int code = c.code;
        startenmodule(code);
        EXPECT_TRUE(checked);
    }
    rtl::SetRandomizeSeedForTests(std::nullopt);
    CurrentProfile = nullptr;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace stats
