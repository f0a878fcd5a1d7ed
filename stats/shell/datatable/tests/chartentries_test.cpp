// The data table's "Boxplot" and "Pie chart" entries, triggered: each chooses its variables in
// its dialog and opens its window on them. With BOXPIE_SHOT_DIR set the windows are also saved as
// pictures there.
#include <QAction>
#include <QCheckBox>
#include <QToolButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <cstdlib>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/chart/chartcontrol.h"
#include "stats/app/settings.h"
#include "stats/charts/tests/chartdata.h"
#include "stats/charts/ui/boxplotform.h"
#include "stats/charts/ui/showallform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/charts/ui/showtaartform.h"
#include "common/assignment/assignment.h"
#include "common/frame/editorform.h"
#include <QMenu>
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/veelvarform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/tests/onnext.h"
#include "testsupport/qtapp.h"

using namespace stats;
using namespace stats::chartdata;

namespace {

// Drives the data table's chart commands from the menu entry to the finished chart window. A test
// arms a handler with OnNext for the window it expects next and then triggers the entry; a handler
// for a dialog arms the one for the chart before it clicks OK, so arming comes before the action
// that opens a window. The handlers copy what they see into locals of the test, which are checked
// once Trigger has returned. The tests share the global data set and profile, which the fixture
// fills before the table opens and clears after the table is gone.
void Shot(QWidget& w, const char* name) {
    const char* dir = std::getenv("BOXPIE_SHOT_DIR");
    if (!dir) dir = std::getenv("SHOWALL_SHOT_DIR");
    if (dir) {
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(dir) + "/" + name);
    }
}

// The recorder and the shared choice forms are declared before the table window, so they are
// constructed earlier and destroyed later than it. Tests that need a typed answer queue it in the
// recorder.
struct ChartEntries : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    std::unique_ptr<Tppnform> w;
    tinstelobject profile;

    void SetUp() override {
        // The global holds a plain pointer to a member of the fixture, so TearDown must null it
        // before the fixture goes.
        CurrentProfile = &profile;
        CurrentDataSet = chartdata::DataSet();
        tsetup& ds = *CurrentDataSet;
        Var(ds, X).name = "length";
        Var(ds, N).name = "armspan";
        Var(ds, G).name = "sex";
        Var(ds, H).name = "class";
        // Label 0 belongs to code 1: the cases below store codes 1 and 2 for sex and 1 to 3 for
        // class, never 0.
        Var(ds, G).labels()[0].text = "boy";
        Var(ds, G).labels()[1].text = "girl";
        Var(ds, H).labels()[0].text = "4A";
        Var(ds, H).labels()[1].text = "4B";
        Var(ds, H).labels()[2].text = "4C";
        for (int i = 0; i < 40; ++i) {
            // The arithmetic gives the same scattered values on every run. For i = 7 the length is
            // 150 + 11 + 4 + 25 = 190, the armspan 190 + 5 - 5 = 190, the sex code 2 and the class
            // code 2. Six successive cases cover the six pairs of sex and class, so no group stays
            // empty.
            const extended length = 150 + (i * 37) % 31 + (i % 3) * 4 + (i == 7 ? 25 : 0);
            AddCase(ds, length, int32_t(length) + (i * 7) % 11 - 5, 1 + (i * 5) % 2, 1 + (i * 7) % 3);
        }
        AddCase(ds, 212, 190, 1, 1);  // an outlier among the boys of 4A
        ds.changed = false;
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, since it remembers variables of the data set by pointer.
        w.reset();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    // A failed assertion leaves this function only; the calling test goes on to its own checks, so
    // those compare against locals whose starting values would fail too.
    void Trigger(const char* name) {
        QAction* a = w->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
};

TEST_F(ChartEntries, BoxplotOfSeveralVariablesThenPerGroup) {
    std::vector<std::string> shown;
    bool divide = false, maximised = false;
    OnNext<Tveelvarform>([&](Tveelvarform& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Boxplot");
        // The variables are included one at a time, with the selection cleared in between, so the
        // order of the boxes follows this list. A name that is not in the source list would make
        // front() read an empty list.
        for (const char* name : {"length", "armspan"}) {
            d.SrcList->clearSelection();
            d.SrcList->findItems(name, Qt::MatchExactly).front()->setSelected(true);
            d.IncludeBtn->click();
        }
        OnNext<Tboxplotform>([&](Tboxplotform& f) {
            // The box plots of a class fill the projector's screen, as the design has it.
            maximised = bool(f.windowState() & Qt::WindowMaximized);
            // Names are copied rather than pointers, so the check after the window has closed
            // depends on nothing the window owned.
            for (const tvariabele* v : f.ChosenVariables()) shown.push_back(v->name);
            // isHidden reads the button's own hide flag, whatever the visibility of its parents.
            divide = !f.Button5->isHidden();
            f.resize(900, 420);
            Shot(f, "38-boxplot-horizontal.png");
            f.RadioButton2->click();
            f.resize(700, 560);
            Shot(f, "38-boxplot-vertical.png");
            f.done(0);
        });
        d.OKBtn->click();
    });
    Trigger("Boxplot1");
    EXPECT_EQ(shown, (std::vector<std::string>{"length", "armspan"}));
    EXPECT_FALSE(divide);
    EXPECT_TRUE(maximised);

    // With true the data is divided by sex and then by class; the pie chart's test passes false
    // and gets sex alone.
    Divide(*CurrentDataSet, true);
    std::vector<std::string> boxes;
    // On divided data the same entry asks for a single variable, in another dialog than before.
    OnNext<Teenvarform>([&](Teenvarform& d) {
        d.ListBox1->setCurrentRow(d.ListBox1->row(d.ListBox1->findItems("length", Qt::MatchExactly).front()));
        OnNext<Tboxplotform>([&](Tboxplotform& f) {
            EXPECT_EQ(f.Variable()->name, "length");
            for (const tstatisticsitem& s : f.plot.Statistics) boxes.push_back(s.text);
            f.CheckBox1->click();
            f.resize(900, 560);
            Shot(f, "38-boxplot-divided.png");
            f.done(0);
        });
        d.OKBtn->click();
    });
    Trigger("Boxplot1");
    // Two sexes times three classes make six boxes, with the class running fastest within each
    // sex.
    EXPECT_EQ(boxes, (std::vector<std::string>{"boy 4A", "boy 4B", "boy 4C", "girl 4A", "girl 4B", "girl 4C"}));
}

TEST_F(ChartEntries, PieChartOfTheChosenVariablePerGroup) {
    // Divided by sex only, so the chosen variable "class" gives one pie for the boys and one for
    // the girls.
    Divide(*CurrentDataSet, false);
    int pies = 0;
    const tvariabele* shown = nullptr;
    bool copy = false, maximised = false;
    OnNext<Teenvarform>([&](Teenvarform& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Pie chart");
        d.ListBox1->setCurrentRow(d.ListBox1->row(d.ListBox1->findItems("class", Qt::MatchExactly).front()));
        OnNext<Tshowtaartform>([&](Tshowtaartform& f) {
            maximised = bool(f.windowState() & Qt::WindowMaximized);
            pies = int(f.Charts.size());
            shown = f.Grouping()->variable;
            // Compares addresses: the window must work on a grouping object of its own, not on the
            // one the variable holds, though both belong to the same variable.
            copy = f.Grouping().get() != shown->grouping.get();
            // Queued before the click, so the text is there when the button asks for it.
            sink.typed.push_back("Classes per sex");
            f.Button4->click();
            f.resize(1000, 640);
            Shot(f, "38-pie-divided.png");
            f.done(0);
        });
        d.OKBtn->click();
    });
    Trigger("Piechart1");
    EXPECT_EQ(pies, 2);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(shown, &Var(*CurrentDataSet, H));
    EXPECT_TRUE(copy);
}

TEST_F(ChartEntries, APieOfLongClassNamesKeepsItsLegendInsideTheChartAndItsRoom) {
    // A class name of sixty letters and one of letters beyond ASCII: the legend of the one pie
    // stands inside the chart, as wide as half of it at most, and the pie keeps its size.
    Var(*CurrentDataSet, H).labels()[0].text = std::string(30, 'w') + std::string(30, 'm');
    // One byte per letter, not UTF-8. A hex escape swallows every hex digit after it, so a letter
    // from a to f directly behind one would need the literal split.
    Var(*CurrentDataSet, H).labels()[1].text = "Zo\xEB \xC5ngstr\xF6m-M\xFCller \xE6\xF8\xDF";
    bool shown = false;
    OnNext<Teenvarform>([&](Teenvarform& d) {
        d.ListBox1->setCurrentRow(d.ListBox1->row(d.ListBox1->findItems("class", Qt::MatchExactly).front()));
        OnNext<Tshowtaartform>([&](Tshowtaartform& f) {
            shown = true;
            ASSERT_EQ(f.Charts.size(), 1u);
            chart::tchartcontrol& control = *f.Charts[0];
            ASSERT_TRUE(control.Chart().Legend.Visible);
            // From narrow to wide, as the room left beside the long name changes with the width.
            for (int width : {520, 760, 1200}) {
                f.resize(width, 640);
                QApplication::processEvents();
                // The picture is read right after, so it has to be drawn again at the new size
                // first.
                control.Repaint();
                const QImage& picture = control.Picture();
                const std::string at = "chart " + std::to_string(picture.width()) + " wide";
                // The mask drops the alpha byte, so only the colour itself is compared.
                const QRgb panel = canvas::ToQColor(control.Chart().Panel.Color).rgb() & 0xffffff;
                // Inside the panel's frame (its outer pixel) nothing touches the edge.
                int inked = 0;
                for (int y = 1; y < picture.height() - 1; ++y)
                    for (int x : {1, picture.width() - 2})
                        inked += (picture.pixel(x, y) & 0xffffff) != panel;
                EXPECT_EQ(inked, 0) << "the legend runs past the chart's edge, " << at;
                // Integer division: a picture of 500 by 600 asks for a radius of at least 62.
                EXPECT_GE(control.Chart().Series(0).XRadius(), std::min(picture.width(), picture.height()) / 8) << at;
            }
            f.done(0);
        });
        d.OKBtn->click();
    });
    Trigger("Piechart1");
    EXPECT_TRUE(shown);
}

TEST_F(ChartEntries, ShowAllOnTheChosenVariableThenTheAssignmentComesBack) {
    common::CurrentAssignment = common::topdracht::Create();
    common::CurrentAssignment->Shown = true;
    const tvariabele* shown = nullptr;
    bool menu = false, taken = false;
    OnNext<Teenvarform>([&](Teenvarform& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Show all");
        d.ListBox1->setCurrentRow(d.ListBox1->row(d.ListBox1->findItems("length", Qt::MatchExactly).front()));
        OnNext<Tshowallform>([&](Tshowallform& f) {
            shown = f.Variable;
            menu = f.Variabele1->menuAction()->isVisible();
            // While the window is open the global assignment is empty; the checks after Trigger
            // expect it back, still marked as shown.
            taken = !common::CurrentAssignment;
            // A maximised window would not keep the size asked for next.
            f.setWindowState(Qt::WindowNoState);
            f.resize(1280, 900);
            Shot(f, "40-showall.png");
            f.BarChart->Sluiten1->trigger();
            f.Polygon->Sluiten1->trigger();
            QApplication::processEvents();
            Shot(f, "40-showall-closed.png");
            f.Hoofdmenu1->trigger();
        });
        d.OKBtn->click();
    });
    Trigger("Showall1");
    EXPECT_EQ(shown, &Var(*CurrentDataSet, X));
    EXPECT_TRUE(menu);
    EXPECT_TRUE(taken);
    ASSERT_NE(common::CurrentAssignment, nullptr);
    EXPECT_TRUE(common::CurrentAssignment->Shown);
    ASSERT_NE(w->editorform(), nullptr);
    EXPECT_TRUE(w->editorform()->isVisible());
    // The editor is taken away before its assignment is released. The global is cleared here
    // because TearDown does not touch it.
    w->verdwijneditor();
    common::CurrentAssignment.reset();
}

TEST_F(ChartEntries, ShowAllOfTheOnlySuitableVariableHidesTheVariableMenu) {
    // Turning the other variables into text leaves "length" as the only candidate, so no choice
    // dialog is armed: the chart window is expected at once.
    for (int k : {N, G, H}) Var(*CurrentDataSet, k).kind = KindText;
    // Starts as true, so the final check also fails if the window never opens.
    bool menu = true;
    OnNext<Tshowallform>([&](Tshowallform& f) {
        menu = f.Variabele1->menuAction()->isVisible();
        f.close();
    });
    Trigger("Showall1");
    EXPECT_FALSE(menu);
}

}  // namespace

