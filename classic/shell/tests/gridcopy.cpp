// Ctrl+C on the grids of the module windows of Tabulon and Tabulon Classic, each window started
// the user's way by its module code: the grid found by its name goes to the clipboard as it
// shows, heads included, a tab between cells and a line per row.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/gridcopysweep.h"
#include "testsupport/ui/modal.h"

namespace {

std::vector<std::string> Faults(const std::vector<testsupport::tgridcopycase>& cases) {
    return testsupport::GridCopyFaults(cases, [](int code) { stats::startenmodule(code); });
}

// A grid of a dialog the data table's menus open: the entry, the dialog's class, the grid and
// the first lines it copies, after fill has done in the dialog what fills the grid.
struct ttabledialogcase {
    const char* entry;
    const char* dialog;
    const char* grid;
    const char* first;
    std::function<void(QWidget&)> fill = {};
    // Where the grid stands in a dialog that fill opens from the first: its class.
    const char* inner = nullptr;
};

void Choose(QWidget& d, const char* list, const char* text) {
    auto* box = d.findChild<QComboBox*>(QString::fromLatin1(list));
    const int i = box ? box->findText(QString::fromUtf8(text)) : -1;
    if (i < 0) return;
    box->setCurrentIndex(i);
    emit box->activated(i);
}

void Click(QWidget& d, const char* button) {
    if (auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
}

void Type(QWidget& d, const char* edit, const std::string& text) {
    if (auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(edit))) e->setText(QString::fromStdString(text));
}

// Opens the data table on a data set of two measurements and a grouping by its code, triggers
// each case's entry and copies the grid of the dialog it opens; the faults as "entry grid: what
// it copied".
std::vector<std::string> TableDialogFaults(const std::vector<ttabledialogcase>& cases) {
    stats::RegisterLaunchers();
    stats::CurrentDataSet = shelltest::RealDataSet(
        6, {{"x", [](int i) { return i * 1.5L; }}, {"y", [](int i) { return 10 - i * 0.5L; }}, {"g", [](int i) { return stats::extended(i % 3 + 1); }}});
    common::trecordingsink quiet;
    stats::TresourcesForm resources;
    std::vector<std::string> faults;
    bool opened = false;
    testsupport::DriveModalWindows(
        [] {
            int code = 1000;
            stats::startenmodule(code);
        },
        [&](QWidget* m) {
            auto* table = qobject_cast<stats::Tppnform*>(m);
            if (!table) return testsupport::AnswerOtherWindow(m);
            opened = true;
            for (const ttabledialogcase& c : cases) {
                const std::string what = std::string(c.entry) + " " + c.grid + ": ";
                auto* a = table->findChild<QAction*>(QString::fromLatin1(c.entry));
                if (!a) {
                    faults.push_back(what + "no such entry");
                    continue;
                }
                bool found = false;
                std::string copied;
                testsupport::DriveModalWindows(
                    [a] { a->trigger(); },
                    [&](QWidget* d) {
                        auto copy = [&](QWidget& in) {
                            QTest::qWait(1);
                            if (c.fill && !c.inner) c.fill(in);
                            QApplication::processEvents();
                            if (QWidget* g = testsupport::NamedGrid(in, c.grid)) {
                                found = true;
                                copied = testsupport::CopiedByCtrlC(*g);
                            }
                        };
                        if (!found && std::string(d->metaObject()->className()) == c.dialog) {
                            if (!c.inner) {
                                copy(*d);
                            } else {
                                testsupport::OnNextModal(
                                    [&](QWidget* in) {
                                        if (std::string(in->metaObject()->className()) == c.inner) copy(*in);
                                        if (auto* dialog = qobject_cast<QDialog*>(in)) dialog->reject();
                                    },
                                    d);
                                c.fill(*d);
                            }
                        }
                        if (auto* dialog = qobject_cast<QDialog*>(d)) dialog->reject();
                        else testsupport::AnswerOtherWindow(d);
                    },
                    3000);
                if (!found)
                    faults.push_back(what + "no such grid");
                else if (copied.rfind(c.first, 0) != 0)
                    faults.push_back(what + copied.substr(0, 400));
            }
            table->SetDocumentChanged(false);
            table->close();
        },
        3000);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!opened) faults.push_back("the data table never opened");
    stats::CurrentDataSet.reset();
    return faults;
}

// The dialogs of the data table's menus whose grids show the division, the aggregation, the
// recoding and the columns of a sheet being imported, each filled as the user fills it.
std::vector<ttabledialogcase> TableDialogCases(const std::string& sheet, bool twofactors) {
    std::vector<ttabledialogcase> cases = {
        // The aggregation: Mean chosen for every variable by its head; a crossed box copies as X.
        {"Aggregation1", "stats::Taggregateform", "DrawGrid1", "No.\tVariable\tMean\tSum\tCount\tCount Cat.\t% Cat.\r\n1\tx\tX\t\t\t\t\r\n",
         [](QWidget& d) {
             auto* g = testsupport::NamedGrid(d, "DrawGrid1");
             auto* grid = static_cast<widgets::TDrawGrid*>(g);
             const QPoint at = grid->CellRect(2, 0).center();
             QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
         }},
        // Divide file: the classes of the grouping chosen.
        {"Divide1", "stats::Tsplitsenform", "StringGrid1", "Number bound\tName class\r\n1\t", [](QWidget& d) { Choose(d, "ComboBox1", "g"); }},
        // Recode: a rule added.
        {"Recode1", "stats::Thercodeform", "StringGrid1", "No.\tcode formula\r\n1\t",
         [](QWidget& d) {
             Choose(d, "ComboBox1", "x");
             Choose(d, "ComboBox3", "y");
             Choose(d, "ComboBox2", "<=");
             Type(d, "Edit1", "2");
             Type(d, "Edit2", "0");
             Click(d, "AddBtn");
         }},
        // Multiple response: the rules of recoding into one variable, their heads first.
        {"Multipleresponse1", "stats::Tselmultisform", "StringGrid1", "No.\tVariable\tYes\tCharacter\tLabel\r\n",
         [](QWidget& d) { Click(d, "BitBtn2"); }, "stats::TomzetmuliForm"},
        // Import of a sheet: its columns and their types.
        {"ImportExcelfile1", "stats::Texcelform", "KindGrid", "Name\tType\r\nname\t", [sheet](QWidget& d) { Type(d, "FileEdit", sheet); }},
    };
    // The analysis of variance of two factors divides by a grouping chosen as its factor.
    if (twofactors)
        cases.push_back({"ANOVAtwofactors1", "stats::Tanova2form", "StringGrid1", "Number\tName class\r\n1\t",
                         [](QWidget& d) { Choose(d, "ComboBox2", "g"); }, "stats::Tgroupform"});
    return cases;
}

using TabulonShell = classictest::TabulonTest;

TEST_F(TabulonShell, ModuleGridsCopyAsTheyShow) {
    const std::vector<testsupport::tgridcopycase> cases = {
        {2012, "DrawGrid1", "No.\tValue\r\n"},                     // bootstrap: the sample
        {3003, "DrawGrid1", "exp.\tMean\tInterval\t"},            // confidence intervals, heads of two lines
        {5005, "DrawGrid1", "ms\tSpace bar\tMouse\r\n"},           // reaction times, copied in the window
        {5006, "StringGrid1", "minutes\tPercentage\r\n"},          // snack bar
        {5008, "DrawGrid2", "1\t4\t7\t10\t13\t16\t19\t22\t25\t28\t31\t34"},  // roulette table
        {5009, "DrawGrid2", "Numbers\tRoll 1\tRoll 2\tRoll 3\tPrice\r\n"},    // fruit machine
        {5009, "DrawGrid1", "Hour\tCosts\r\n"},
        {5011, "DrawGrid1", "combination\tCount\t"},              // typing: a head broken over two lines
        {5012, "DrawGrid1", "No.\tGood\tFalse\tNumber of words\tTime\r\n"},   // memory
        {5016, "DrawGrid2", "No.\tNumber blue\tProportion blue\r\n"},         // proportions in samples
        {5017, "DrawGrid1", "No.\t0 pt.\t1 pt.\t>1 pt.\r\n"},     // rain drops
        {5017, "DrawGrid2", "Mean\t..\t..\t..\r\n"},
        {5021, "DrawGrid1", "State\tCounty\tPopulation\tKidney cancer\t"},    // counties
        {5025, "DrawGrid1", "Colour\tCount\r\n\t3\r\n"},             // ball pool: a colour and its count
        {6004, "DrawGrid1", "\tA\tB\tC\tD\r\n"},                    // Markov matrix
        {6004, "DrawGrid3", "\tV0\r\n"},
        {6009, "StringGrid1", "\tGymnasium\tOther school type\tTotal\r\n"},  // table and tree
        {6011, "DrawGrid5", "Choice\tNumber of combinations\r\n"},           // counting
        {6011, "DrawGrid6", "n\tn!\r\n"},
        // Tables of item views, filled by a run.
        {5015, "DrawGrid1", "No.\tV1\r\n1\t", nullptr, {"Startbutton", "SpeedButton0", "stopbutton"}},  // random numbers
        {5025, "DrawGrid4", "No.\tCB1\r\n1\t", nullptr, {"Startbutton", "SpeedButton0", "stopbutton"}},  // ball pool: the draws
        {5026, "DrawGrid1", "1\t", nullptr, {"Startbutton", "Stopbutton"}},  // simulated regression lines
        // Grids of the dialogs a module window's buttons open.
        {6004, "StringGrid1", "\tNames\r\n1\tA\r\n", "stats::Tmarkovnieuwform", {"SpeedButton5"}},  // a new matrix
        {6005, "DrawGrid1", "Step  1 Name\tStep  1 Probability\t", "stats::TFreetreenieuwform", {"SpeedButton2"}},  // composing a free tree
        {3009, "DrawGrid1", "Source\tdf\tSum of squares\tMean square\tF\tp-value\r\nBetween groups\t3\t"},  // ANOVA,
        {3010, "DrawGrid2", "Source\tdf\tSum of squares\tMean sum of squares\tF\tp-value\r\nRows\t3\t"},  // in the window
        {6015, "DrawGrid1", "No.\tCategorie\tPriror\tLikelihood\tProduct\tPosterior\r\n"},  // Bayes
        // The alternative test's decision table, drawn as pictures: a name over its probability.
        {3008, "DrawGrid1", "\tDecision p0\tDecision p1\r\nReality p0\tOK 0.93339\tType I error 0.06661\r\nReality p1\tType II error 0.30326\tOK 0.69674\r\n"},
    };
    const std::vector<std::string> faults = Faults(cases);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(TabulonShell, DataTableDialogGridsCopyAsTheyShow) {
    const shelltest::tfolder folder("dialoggrids");
    std::ofstream(folder / "sheet.csv") << "name;score\nAnn;1\nBob;2\n";
    const std::vector<std::string> faults = TableDialogFaults(TableDialogCases(folder / "sheet.csv", true));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

using ClassicShell = classictest::ClassicTest;

TEST_F(ClassicShell, DataTableDialogGridsCopyAsTheyShow) {
    const shelltest::tfolder folder("classicdialoggrids");
    std::ofstream(folder / "sheet.csv") << "name;score\nAnn;1\nBob;2\n";
    const std::vector<std::string> faults = TableDialogFaults(TableDialogCases(folder / "sheet.csv", false));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(ClassicShell, ModuleGridsCopyAsTheyShow) {
    const std::vector<testsupport::tgridcopycase> cases = {
        {2001, "DrawGrid5", "n\tExp. Sum\tVariance Sum\tSD Sum\tExp. Mean\tVariance Mean\tSD Mean\r\n"},  // root n
        {3003, "DrawGrid1", "exp.\tMean\tInterval\t"},
        {3009, "DrawGrid1", "Source\tdf\tSum of squares\t"},
        {5009, "DrawGrid2", "Numbers\tRoll 1\tRoll 2\tRoll 3\tPrice\r\n"},
        {5016, "DrawGrid2", "No.\tNumber blue\tProportion blue\r\n"},
        {6004, "DrawGrid1", "\tA\tB\tC\tD\r\n"},
        {6015, "DrawGrid1", "No.\tCategorie\tPRIOR\tLIKELIHOOD\tPRODUCT\tPOSTERIOR\r\n"},
        {3008, "DrawGrid1", "\tDecision p0\tDecision p1\r\nHypothesis p0\tOK 0.93339\t"},
    };
    const std::vector<std::string> faults = Faults(cases);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
