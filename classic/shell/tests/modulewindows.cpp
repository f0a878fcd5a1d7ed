// Every registered module window of Tabulon and of Tabulon Classic, opened the user's way
// (startenmodule): Escape with no run going leaves it open, F1 opens what its Help button opens,
// and in a window with a document an edit followed by Close asks before it is dropped (Cancel
// keeps the window and the edit, No closes). A start dialog in front of a module window is
// accepted with what it proposes; a window that will not close is rejected after a while, so that
// no window hangs the test.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "common/frame/showeditform.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/tweevarform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/modules/resampling/tests/populations.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modulewindowcheck.h"
#include "testsupport/ui/runwindowcheck.h"

namespace {

using tedit = std::function<void(common::TshoweditForm&)>;

// A spin box of the document one step away from its value.
tedit SpinStep(const char* name)
{
    return [name](common::TshoweditForm& w) {
        auto* spin = w.findChild<QSpinBox*>(name);
        ASSERT_NE(spin, nullptr) << name;
        spin->setValue(spin->value() == spin->maximum() ? spin->value() - 1 : spin->value() + 1);
    };
}

// A value typed anew into a cell of a drawn grid; two values, so that one of them is new
// whatever the cell held.
tedit TypeInGrid(const char* name, int col, int row)
{
    return [name, col, row](common::TshoweditForm& w) {
        auto* grid = w.findChild<widgets::TDrawGrid*>(name);
        ASSERT_NE(grid, nullptr) << name;
        ASSERT_TRUE(grid->OnSetEditText);
        grid->OnSetEditText(col, row, "0.41");
        grid->OnSetEditText(col, row, "0.37");
    };
}

// A click on the window's own button of that name (an edit command).
// The window's own shown and enabled button of that name, or null.
QAbstractButton* OwnButton(common::TshoweditForm& w, const char* name)
{
    for (auto* b : w.findChildren<QAbstractButton*>(QString::fromLatin1(name)))
        if (b->window() == &w && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

tedit ClickOn(const char* name)
{
    return [name](common::TshoweditForm& w) {
        if (QAbstractButton* b = OwnButton(w, name)) {
            b->click();
            return;
        }
        ADD_FAILURE() << "no button " << name;
    };
}

// A check box of the document turned over.
tedit Toggle(const char* name)
{
    return [name](common::TshoweditForm& w) {
        auto* box = w.findChild<QCheckBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        box->toggle();
    };
}

// One edit of each family's document, made through the window's controls.
const std::map<int, tedit>& DocumentEdits()
{
    static const std::map<int, tedit> edits = {
        // The regular tree: one step more or less.
        {6001, SpinStep("SpinEdit1")},
        // The free tree: its table shown or hidden; the decision tree: "Only payoff".
        {6005, Toggle("CheckBox1")},
        {6012, Toggle("CheckBox1")},
        // The game trees: one more player.
        {6013, ClickOn("SpeedButton2")},
        // The frequency grid: one more row.
        {6007, SpinStep("LMDSpinEdit1")},
        // The ball pool and the spinner: one series more.
        {5025, SpinStep("LMDSpinEdit2")},
        {5029, SpinStep("LMDSpinEdit2")},
        // The randomisation test: one shuffle more; the bootstrap: a number typed into its list.
        {2011, SpinStep("LMDSpinEdit2")},
        {2012, TypeInGrid("DrawGrid1", 1, 1)},
        // The guessing game: a number added to the first pool.
        {6019, [](common::TshoweditForm& w) {
             auto* pool = w.findChild<QPlainTextEdit*>("Memo1");
             ASSERT_NE(pool, nullptr);
             pool->appendPlainText("6");
         }},
        // The mixed games: the pointers moved to the equilibrium.
        {5030, ClickOn("SpeedButton2")},
        // The table and tree: a row added; Bayes: a category inserted.
        {6009, ClickOn("AddRowButton")},
        {6015, [](common::TshoweditForm& w) {
             auto* pages = w.findChild<QTabWidget*>("PageControl1");
             ASSERT_NE(pages, nullptr);
             pages->setCurrentIndex(1);  // the categories
             ClickOn("BitBtn2")(w);
         }},
        // The plots of distributions: ">>> Add" the distribution the page proposes.
        {2003, [](common::TshoweditForm& w) {
             auto* add = w.findChild<QPushButton*>("Button1");
             ASSERT_NE(add, nullptr);
             add->click();
         }},
        // The Markov chain: a probability of the matrix typed anew.
        {6004, TypeInGrid("DrawGrid1", 1, 1)},
    };
    return edits;
}

// The windows without a help page of their own, whose F1 opens nothing as they show no Help: the
// memory game and the law of small numbers.
bool NoHelp(int code) { return code == 5012 || code == 5021; }

// The window's own Close button where it has one (the button back to the menu), else its close
// box.
void CloseThroughItsButton(common::TshoweditForm& w)
{
    if (QAbstractButton* b = OwnButton(w, "OKBtn"))
        b->click();
    else
        w.close();
}

// Opens one module and checks each module window that comes up.
testsupport::tmoduleresult OpenModule(int code)
{
    testsupport::tmoduledocument document;
    if (const auto edit = DocumentEdits().find(code); edit != DocumentEdits().end()) document.edit = edit->second;
    document.close = CloseThroughItsButton;
    return testsupport::RunModule(
        [code] {
            int c = code;
            stats::startenmodule(c);
        },
        [&](common::TshoweditForm&) {
            testsupport::tmodulecheck check;
            check.hashelp = !NoHelp(code);
            if (document.edit) check.document = &document;
            return check;
        });
}

// Opens every registered module; a code whose launcher opens no module window of the kit is
// listed, for the edition's own windows outside it (the data table, the surveys) are such.
void CheckEveryModule(const std::vector<int>& outside)
{
    const std::vector<int> codes = stats::RegisteredModuleCodes();
    ASSERT_GT(codes.size(), 30u);
    std::vector<int> documents;
    for (int code : codes) {
        SCOPED_TRACE("module " + std::to_string(code));
        const testsupport::tmoduleresult r = OpenModule(code);
        EXPECT_EQ(r.forced, 0) << "a window had to be rejected";
        const bool expectedoutside = std::find(outside.begin(), outside.end(), code) != outside.end();
        EXPECT_EQ(r.windows.empty(), expectedoutside);
        if (DocumentEdits().count(code) && !r.windows.empty()) documents.push_back(code);
    }
    // Every family with a document row was opened and asked, in each edition that has it.
    for (const auto& [code, edit] : DocumentEdits()) {
        if (stats::HasModule(code)) {
            EXPECT_NE(std::find(documents.begin(), documents.end(), code), documents.end()) << "module " << code;
        }
    }
    EXPECT_FALSE(documents.empty());
}

// A population of two real variables "x" and "y" of thirty cases, for the dancing windows that draw
// samples of values and of pairs from it.
std::unique_ptr<stats::tsetup> PairsDataSet()
{
    stats::Values x, y;
    for (int i = 0; i < 30; ++i) {
        x.push_back(i);
        y.push_back(3 * i + i % 4);
    }
    return stats::Population({{"x", x}, {"y", y}});
}

// The item of that text chosen in the window's combo box of that name.
void Choose(common::TshoweditForm& w, const char* box, const char* text)
{
    auto* combo = w.findChild<QComboBox*>(box);
    ASSERT_NE(combo, nullptr) << box;
    const int at = combo->findText(QString::fromLatin1(text));
    ASSERT_GE(at, 0) << text;
    combo->setCurrentIndex(at);
}

// What a user does in a window before its run can start: the dancing samples need a variable
// chosen through "Variable", the dancing scatterplots the two variables of the pairs; Bayes shows
// its run of the cumulative loss with "Show costs" on the decision page.
const std::map<int, tedit>& RunPreparations()
{
    static const std::map<int, tedit> preparations = {
        {5051, [](common::TshoweditForm& w) {
             QAbstractButton* variable = OwnButton(w, "Button1");
             ASSERT_NE(variable, nullptr);
             QTimer::singleShot(0, [] {
                 auto* d = qobject_cast<stats::Teenvarform*>(QApplication::activeModalWidget());
                 if (!d) return;
                 d->ListBox1->setCurrentRow(0);
                 d->OKBtn->click();
             });
             variable->click();
             common::SimulationRunBar* bar = common::SimulationRunBar::Of(&w);
             ASSERT_NE(bar, nullptr);
             EXPECT_TRUE(bar->buttons().start->isEnabled()) << "no variable taken";
         }},
        {5052, [](common::TshoweditForm& w) {
             Choose(w, "ComboBox1", "x");
             Choose(w, "ComboBox2", "y");
         }},
        {6015, [](common::TshoweditForm& w) {
             auto* pages = w.findChild<QTabWidget*>("PageControl1");
             ASSERT_NE(pages, nullptr);
             pages->setCurrentIndex(3);  // the decision page
             auto* costs = w.findChild<QCheckBox*>("CheckBox2");
             ASSERT_NE(costs, nullptr);
             costs->setChecked(true);
         }},
    };
    return preparations;
}

// Opens every registered module and runs each window with a run bar, pressing the keys of a
// pupil during the run or, with CheckRunButtonsAnyTime, every button of the run at any time
// (testsupport/ui/runwindowcheck.h); returns the windows that ran.
using tcheckrun = testsupport::trunwindow (*)(common::TshoweditForm&, const testsupport::truncheck&);

std::vector<std::string> RunEveryModule(tcheckrun checkrun = testsupport::CheckRunWindow)
{
    std::vector<std::string> ran;
    for (int code : stats::RegisteredModuleCodes()) {
        SCOPED_TRACE("module " + std::to_string(code));
        common::trecordingsink quiet;
        const auto preparation = RunPreparations().find(code);
        if (code == 5051 || code == 5052) stats::ManySamplesDataSet = PairsDataSet();
        const int forced = testsupport::DriveModalWindows(
            [code] {
                int c = code;
                stats::startenmodule(c);
            },
            [&](QWidget* m) {
                if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                    SCOPED_TRACE(w->metaObject()->className());
                    testsupport::truncheck check;
                    check.close = CloseThroughItsButton;
                    if (preparation != RunPreparations().end()) check.prepare = preparation->second;
                    if (checkrun(*w, check).started)
                        ran.push_back(std::to_string(code) + " " + w->metaObject()->className());
                    return;
                }
                testsupport::AnswerOtherWindow(m);
            },
            3000);
        EXPECT_EQ(forced, 0) << "a window had to be rejected";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stats::ManySamplesDataSet.reset();
    }
    return ran;
}

class TabulonModuleWindows : public ::testing::Test {
protected:
    void SetUp() override { shelltest::ResetShellGlobals(); }
    void TearDown() override { shelltest::ResetShellGlobals(); }
};

TEST_F(TabulonModuleWindows, EscapeKeepsEachOpenF1OpensItsHelpAndAChangedDocumentAsks)
{
    CheckEveryModule({});
}

// Whether a window of the module ran in the sweep.
bool Ran(const std::vector<std::string>& ran, int code)
{
    const std::string prefix = std::to_string(code) + " ";
    return std::any_of(ran.begin(), ran.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

TEST_F(TabulonModuleWindows, KeysDuringARunKeepItAndAWindowClosedInARunLeavesNoClock)
{
    const std::vector<std::string> ran = RunEveryModule();
    EXPECT_GT(ran.size(), 15u) << ::testing::PrintToString(ran);
    for (int code : {5052, 6015}) EXPECT_TRUE(Ran(ran, code)) << code << " " << ::testing::PrintToString(ran);
}

TEST_F(TabulonModuleWindows, EachRunButtonBeforeStartDuringARunAndAfterStopCrashesNothing)
{
    const std::vector<std::string> ran = RunEveryModule(testsupport::CheckRunButtonsAnyTime);
    EXPECT_GT(ran.size(), 15u) << ::testing::PrintToString(ran);
    for (int code : {5025, 5029, 6015}) EXPECT_TRUE(Ran(ran, code)) << code << " " << ::testing::PrintToString(ran);
}

// The windows with a run that the data table's menu opens: the entry's caption and handler (the
// entries stand hidden in the menu, so the handler is what a click on them would call), and the
// module whose window comes up, for the preparation its run needs.
struct tdatatablerun {
    const char* entry;
    void (stats::Tppnform::*handler)(QObject*);
    int module;
};

// Answers a variable dialog of the data table as the user does: the first variable, or the first
// two as the horizontal and the vertical one, then OK.
bool ChooseVariables(QWidget* m)
{
    if (auto* one = qobject_cast<stats::Teenvarform*>(m)) {
        if (one->ListBox1->count() > 0) one->ListBox1->setCurrentRow(0);
        one->OKBtn->click();
        return true;
    }
    if (auto* two = qobject_cast<stats::Ttweevarform*>(m)) {
        for (auto [row, button] : {std::pair{0, two->IncludeBtn}, std::pair{1, two->SpeedButton2}}) {
            if (two->ListBox1->count() <= row) break;
            two->ListBox1->setCurrentRow(row);
            button->click();
        }
        two->OKBtn->click();
        return true;
    }
    return false;
}

// Opens the data table the user's way (module 1000) on a small data set of pairs, and from it each
// entry's window on the population of the many-samples windows, which checkrun drives; returns the
// windows that ran.
std::vector<std::string> RunDataTableWindows(const std::vector<tdatatablerun>& entries, tcheckrun checkrun)
{
    std::vector<std::string> ran;
    stats::RegisterLaunchers();
    stats::TresourcesForm resources;
    stats::tchoiceforms choices;
    for (const tdatatablerun& e : entries) {
        SCOPED_TRACE(e.entry);
        common::trecordingsink quiet;
        quiet.answers = {common::mrNo, common::mrNo, common::mrNo};
        stats::CurrentDataSet = PairsDataSet();
        stats::ManySamplesDataSet = PairsDataSet();
        const stats::tsetup* own = stats::CurrentDataSet.get();
        bool table = false;
        const int forced = testsupport::DriveModalWindows(
            [] {
                int c = 1000;
                stats::startenmodule(c);
            },
            [&](QWidget* m) {
                auto* entry = qobject_cast<stats::Tppnform*>(m);
                if (!entry) return testsupport::AnswerOtherWindow(m);
                table = true;
                const int inner = testsupport::DriveModalWindows(
                    [entry, &e] { (entry->*e.handler)(nullptr); },
                    [&](QWidget* m2) {
                        if (ChooseVariables(m2)) return;
                        auto* w = qobject_cast<common::TshoweditForm*>(m2);
                        if (!w || w == m) return testsupport::AnswerOtherWindow(m2);
                        SCOPED_TRACE(w->metaObject()->className());
                        testsupport::truncheck check;
                        check.close = CloseThroughItsButton;
                        if (const auto p = RunPreparations().find(e.module); p != RunPreparations().end())
                            check.prepare = p->second;
                        if (checkrun(*w, check).started) ran.push_back(std::string(e.entry) + " " + w->metaObject()->className());
                    },
                    3000);
                EXPECT_EQ(inner, 0) << "a window had to be rejected";
                EXPECT_TRUE(m->isVisible()) << "the data table closed";
                EXPECT_EQ(stats::CurrentDataSet.get(), own) << "the table's data set did not come back";
                m->close();
            },
            3000);
        EXPECT_TRUE(table) << "no data table with the entry";
        EXPECT_EQ(forced, 0) << "a window had to be rejected";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stats::ManySamplesDataSet.reset();
        stats::CurrentDataSet.reset();
    }
    return ran;
}

// Tabulon's data table opens the dancing samples and scatterplots from its menu.
const std::vector<tdatatablerun> TabulonDataTableRuns = {
    {"Dancing samples", &stats::Tppnform::Veelsteekproeven1Click, 5051},
    {"Dancing scatterplots", &stats::Tppnform::Dancingscatterplots1Click, 5052}};

TEST_F(TabulonModuleWindows, DataTableWindowsTakeEachRunButtonBeforeStartDuringARunAndAfterStop)
{
    const std::vector<std::string> ran = RunDataTableWindows(TabulonDataTableRuns, testsupport::CheckRunButtonsAnyTime);
    EXPECT_EQ(ran.size(), TabulonDataTableRuns.size()) << ::testing::PrintToString(ran);
}

// The dancing windows have no keys of their own: Escape during a run neither closes the window
// nor stops the run; then the keys of a pupil as in every run window.
testsupport::trunwindow EscapeThenKeysDuringARun(common::TshoweditForm& w, const testsupport::truncheck& check)
{
    if (check.prepare) check.prepare(w);
    if (common::SimulationRunBar* bar = common::SimulationRunBar::Of(&w);
        bar && bar->buttons().start && bar->buttons().start->isEnabled() && !bar->control().profile().keys) {
        common::trecordingsink quiet;
        bar->buttons().start->click();
        EXPECT_TRUE(bar->control().running()) << "Start began no run";
        QTest::keyClick(&w, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible()) << "Escape closed the window during its run";
        EXPECT_TRUE(bar->control().running()) << "Escape stopped a run that has no keys";
        if (bar->buttons().stop && bar->buttons().stop->isEnabled()) bar->buttons().stop->click();
    }
    return testsupport::CheckRunWindow(w, check);
}

TEST_F(TabulonModuleWindows, DataTableWindowsKeepTheirRunAtKeysAndLeaveNoClockWhenClosedInIt)
{
    const std::vector<std::string> ran = RunDataTableWindows(TabulonDataTableRuns, EscapeThenKeysDuringARun);
    EXPECT_EQ(ran.size(), TabulonDataTableRuns.size()) << ::testing::PrintToString(ran);
}

class ClassicModuleWindows : public classictest::ClassicTest {};

TEST_F(ClassicModuleWindows, EscapeKeepsEachOpenF1OpensItsHelpAndAChangedDocumentAsks)
{
    CheckEveryModule({});
}

TEST_F(ClassicModuleWindows, KeysDuringARunKeepItAndAWindowClosedInARunLeavesNoClock)
{
    const std::vector<std::string> ran = RunEveryModule();
    EXPECT_GT(ran.size(), 15u) << ::testing::PrintToString(ran);
    EXPECT_TRUE(Ran(ran, 6015)) << ::testing::PrintToString(ran);
}

TEST_F(ClassicModuleWindows, EachRunButtonBeforeStartDuringARunAndAfterStopCrashesNothing)
{
    const std::vector<std::string> ran = RunEveryModule(testsupport::CheckRunButtonsAnyTime);
    EXPECT_GT(ran.size(), 15u) << ::testing::PrintToString(ran);
    EXPECT_TRUE(Ran(ran, 6015)) << ::testing::PrintToString(ran);
}

}  // namespace
