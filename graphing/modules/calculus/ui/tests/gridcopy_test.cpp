// Ctrl+C and Ctrl+Insert on the tables of the study and finance windows, opened as the launcher
// opens their modules: the table goes to the clipboard whole as it shows, a tab between cells
// and a line per row, heads first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QPushButton>
#include <string>
#include <vector>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/calculusfixture.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/modules/calculus/geldmodel.h"
#include "graphing/modules/study/koorden.h"
#include "graphing/modules/study/toename.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

struct tgridcase {
    int code;
    const char* formula;  // of the graph document the module starts from; none for finance
    const char* page;     // the tab brought to the front first, "" for the first
    std::vector<std::pair<const char*, const char*>> typed;  // number fields and their texts
    std::vector<const char*> clicked;                        // buttons clicked in turn after typing
    const char* window;   // the window holding the grid, "" for the module's own
    const char* grid;
    std::vector<std::string> lines;  // the first lines copied
};

using GridCopy = testing::CalculusStartXYFixture;

// Ctrl+C on one of the module's tables, read from the clipboard a line a row.
QStringList Copied(widgets::TDrawGrid& grid, int key) {
    grid.setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&grid, Qt::Key(key), Qt::ControlModifier);
    return QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
}

TEST_F(GridCopy, TheTablesOfTheStudyAndFinanceWindowsCopyWholeAsTheyShow) {
    const tgridcase cases[] = {
        // The cobweb's points: the index, then x and y with u of the index; minus signs close up.
        {2003, "x - 2", "", {}, {"Startbutton", "doorgaanbutton", "doorgaanbutton"}, "", "DrawGrid1",
         {"n\tx u_n\ty u_n+1", "1\t0\t-2", "2\t-2\t-4"}},
        // The chords from x = 1 with width 2 and then 1.8, their heads spelt out.
        {GradientModuleCode, "x*x", "", {{"Edit1", "1"}, {"numberedit2", "2"}}, {"SpeedButton0", "Startbutton", "doorgaanbutton"},
         "", "DrawGrid1", {"delta x\tdelta y\tdelta y / delta x", "2\t8\t4", "1.8\t6.84\t3.8"}},
        // The gradient function swept in steps: x, y and the slope (h = 0.1) at the axis's ticks.
        {GradientModuleCode, "x*x", "Gradient function", {}, {"SpeedButton0", "Startbutton", "doorgaanbutton", "doorgaanbutton"},
         "", "DrawGrid2", {"x\ty\tSlope", "-5\t25\t-9.9"}},
        // The diagram of change from the axis's x = -5 with h = 1: each increment on the row it
        // starts from.
        {ToenameModuleCode, "x*x", "", {}, {"SpeedButton10"}, "", "DrawGrid1",
         {"x\ty\tdelta y", "-5\t25\t-9", "-4\t16\t-7", "-3\t9\t-5"}},
        // The terms of compound interest, the Show boxes left out.
        {FinanceModuleCode, nullptr, "Period", {}, {}, "", "DrawGrid1",
         {"Period\tNumber of Periodes\tResult", "Year\t1\t2593.742", "Quartal\t4\t2685.064"}},
        // The same terms with their formulas in the formula language.
        {FinanceModuleCode, nullptr, "Period", {}, {"BitBtn6"}, "geldformulesform", "DrawGrid1",
         {"Period\tNumber of Periodes\tResult\tFormula", "Year\t1\t2593.742\t1000 * (1 + 10/100)^10", "Quartal\t4\t2685.064\t1000 * (1 + 1/4 * 10/100)^(4 * 10)"}},
    };
    for (const tgridcase& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " of module " + std::to_string(c.code) + " " + c.window);
        ResetCalculusState();
        graph_.reset();
        if (c.formula) {
            graph_ = NewGraphDocument();
            graph_->axes->xname = "x";
            graph_->axes->yname = "y";
            graph_->Add(testing::Formula(c.formula, "f"));
        }
        bool checked = false;
        testsupport::OnNextModal([&](QWidget* w) {
            w->resize(1000, 700);
            QApplication::processEvents();
            if (*c.page) {
                auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
                ASSERT_NE(tabs, nullptr);
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabText(i) == QString::fromLatin1(c.page)) tabs->setCurrentIndex(i);
            }
            for (auto [name, text] : c.typed) {
                auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(name));
                ASSERT_NE(edit, nullptr) << name;
                edit->setText(QString::fromLatin1(text));
            }
            for (const char* name : c.clicked) {
                auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
                ASSERT_NE(button, nullptr) << name;
                button->click();
            }
            QApplication::processEvents();
            QWidget* holder = w;
            if (*c.window) {
                holder = nullptr;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->objectName() == QString::fromLatin1(c.window) && top->isVisible()) holder = top;
                ASSERT_NE(holder, nullptr);
            }
            auto* grid = holder->findChild<widgets::TDrawGrid*>(QString::fromLatin1(c.grid));
            ASSERT_NE(grid, nullptr);
            checked = true;
            for (int key : {int(Qt::Key_C), int(Qt::Key_Insert)}) {
                const QStringList lines = Copied(*grid, key);
                ASSERT_GE(lines.size(), int(c.lines.size())) << lines.join(QStringLiteral("|")).toStdString();
                for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[int(i)].toStdString(), c.lines[i]) << i;
            }
            w->close();
        });
        int code = c.code;
        ASSERT_TRUE(ModuleStarters().Start(code));
        EXPECT_TRUE(checked);
    }
}

}  // namespace
}  // namespace graphing
