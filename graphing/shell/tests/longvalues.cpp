// Curvello's value tables on formulas and ranges whose numbers are long: large and tiny factors,
// a high power and a step of a millionth, each window opened as the menu opens it and given its
// formulas in its own dialogs; every cell then shows its number whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "common/assignment/programtable.h"
#include "common/frame/showeditform.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/ui/assignmentside.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/tabelform.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/waardenform.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/modules/diffeq/ui/deflindvform.h"
#include "graphing/modules/diffeq/ui/defsecdvform.h"
#include "graphing/modules/sequences/ui/defrecurform.h"
#include "graphing/modules/sequences/ui/recurform.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/tests/graphingsession.h"
#include "graphing/shell/tests/windowsweep.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/cellsweep.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modaldriver.h"

namespace {

using namespace graphing;

struct tlongcase {
    const char* formula;
    const char* start;
    const char* step;
};

// Long numbers in either direction: many digits before the point, many after
// it, an exponent, and a step so fine that the x values carry six decimals.
const tlongcase longcases[] = {
    {"y=123456789.123*x", "1", "1"}, {"y=-0.000012345*x", "1", "1"}, {"y=10^15*x", "1", "1"},
    {"y=x^20", "0", "10"},           {"y=x", "0", "0.000001"},
};

class CurvelloLongValues : public ::testing::Test {
protected:
    void SetUp() override { common::SetAssignmentProgram(CurvelloAssignment()); }
    void TearDown() override { common::SetAssignmentProgram({}); }

    // Opens the graphing window on `c.formula`, the table that `entry` opens, the
    // case's start and step typed in its starting-values dialog; returns the
    // cells CellsCut finds cut.
    static std::string CutCells(const tlongcase& c, const char* entry)
    {
        graphing::testing::tgraphingsession session;
        currentGraphDocument->axes->xname = "x";
        currentGraphDocument->axes->yname = "y";
        currentGraphDocument->Add(graphing::testing::Formula(c.formula, "f"));
        std::string cut = "no table";
        common::trecordingsink quiet;
        graphing::testing::InGraphWindow([&](Ttekengrafiekform& window) {
            Ttekengrafiekform* w = &window;
            if (auto* a = w->findChild<QAction*>(QString::fromLatin1(entry))) a->trigger();
            QApplication::processEvents();
            tvaluetablewindow* t = w->verttabel ? static_cast<tvaluetablewindow*>(w->verttabel)
                                                : static_cast<tvaluetablewindow*>(w->horztabel);
            if (t) {
                testsupport::DriveModalWindows([t] { t->StartValuesButton->click(); },
                                               [&](QWidget* d) {
                                                   if (auto* values = qobject_cast<Twaardenform*>(d)) {
                                                       values->Edit1->SetNumberEditText(c.start);
                                                       values->Edit2->SetNumberEditText(c.step);
                                                       values->OKBtn->click();
                                                   } else {
                                                       testsupport::AnswerOtherWindow(d);
                                                   }
                                               },
                                               3000);
                QApplication::processEvents();
                cut = testsupport::CellsCut(*w);
            }
        });
        // The closed window goes before the session's document does.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return cut;
    }
};

TEST_F(CurvelloLongValues, TheGraphingWindowsTablesShowEveryNumberWhole)
{
    for (const char* entry : {"Verttabel1", "horizonTabel"})
        for (const tlongcase& c : longcases) {
            SCOPED_TRACE(std::string(entry) + " " + c.formula + " from " + c.start + " by " + c.step);
            EXPECT_EQ(CutCells(c, entry), "");
        }
}

// The sequences window (module 2014) on sequences whose terms are long, defined
// in its definition dialog: its table shows every term whole.
TEST_F(CurvelloLongValues, TheSequencesTableShowsEveryTermWhole)
{
    const char* sequences[][2] = {
        {"u(n)=123456789.123*n", "u(Nmin)=123456789.123"},
        {"u(n)=-0.000012345*n", "u(Nmin)=-0.000012345"},
        {"u(n)=10^15*n", "u(Nmin)=10^15"},
        {"u(n)=n^20", "u(Nmin)=1"},
    };
    for (const auto& lines : sequences) {
        SCOPED_TRACE(lines[0]);
        graphing::testing::tgraphingsession session;
        common::trecordingsink quiet;
        std::string cut = "no window";
        testsupport::DriveModalWindows(
            [] {
                int code = 2014;
                startmodule(code);
            },
            [&](QWidget* m) {
                if (auto* d = qobject_cast<Tdefrecurform*>(m)) {
                    d->Copy().items.clear();
                    for (const char* line : lines) d->Copy().Add(CreateFunctieFromText(line, nullptr));
                    d->Copy().CompileLines();
                    d->maakdrawgrid();
                    d->OKButton->click();
                    return;
                }
                auto* w = qobject_cast<Trecurform*>(m);
                if (!w) return testsupport::AnswerOtherWindow(m);
                QTest::qWait(1);
                cut = testsupport::CellsCut(*w);
                w->SetDocumentChanged(false);
                w->close();
            },
            3000);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(cut, "");
    }
}

// The calculus windows on a formula of long values, typed in the formula dialog their starters
// show, after a moment's run: each table shows every number whole.
TEST_F(CurvelloLongValues, TheCalculusTablesShowEveryNumberWhole)
{
    for (const char* formula : {"y = 123456789.123*x", "y = -0.000012345*x", "y = 10^15*x", "y = x^20"}) {
        SCOPED_TRACE(formula);
        graphing::testing::tgraphingsession session;
        currentProfile->xaxis = "x";
        currentProfile->yaxis = "y";
        const std::vector<std::string> cut = testsupport::CellsCutAfterARun(
            {1004, 2001, 1008, 2002, 2003, 2004}, [](int code) { startmodule(code); }, 400, [formula](QWidget* m) {
                auto* d = qobject_cast<Tdefform3*>(m);
                if (!d) return false;
                d->Formule1->ApplyFormulaCommand(10);
                d->Formule1->TypeIntoFormula(formula);
                d->OKButton->click();
                return true;
            });
        EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    }
}

// The differential-equation windows (first order, second order, two simultaneous equations),
// opened by their starters: an equation of growth typed in the definition dialog, whose ranges
// take long numbers; then each start field of the window given a long number and a moment's run
// at the fastest speed, after which the numbers of every field and cell show whole, those of the
// dialog too: up to ten digits and four decimals with a sign (the edits refuse 1e10 and more).
// The simultaneous equations' window is given the starts its panel, 129 pixels wide until the
// user widens it, holds beside the spin buttons, and its dialog its formulas alone: the dialog's
// edits, 64 to 84 pixels wide, hold eight characters.
TEST_F(CurvelloLongValues, TheDifferentialEquationWindowsShowEveryNumberWhole)
{
    using common::tnumberedit;
    const char* const low = "-0.000012345";
    const char* const high = "123456789.123";
    const char* const widest = "-9999999999.9999";
    const struct {
        int code;
        std::vector<const char*> starts;
    } windows[] = {{2008, {high, low, widest}}, {2010, {high, low, widest}}, {2015, {high, low}}};
    for (const auto& window : windows)
        for (const char* start : window.starts) {
            SCOPED_TRACE(std::to_string(window.code) + " from " + start);
            graphing::testing::tgraphingsession session;
            common::trecordingsink quiet;
            std::vector<std::string> cut;
            bool shown = false;
            auto type = [](Tformule* f, const char* text) {
                f->ApplyFormulaCommand(10);
                f->TypeIntoFormula(text);
            };
            auto ranges = [&](std::initializer_list<std::pair<tnumberedit*, const char*>> edits, QDialog* d,
                              QPushButton* ok) {
                for (const auto& [e, text] : edits) e->SetNumberEditText(text);
                if (const std::string t = testsupport::TextsCut(*d); !t.empty())
                    cut.push_back(std::string(d->metaObject()->className()) + ": " + t);
                ok->click();
            };
            testsupport::DriveModalWindows(
                [&] { startmodule(window.code); },
                [&](QWidget* m) {
                    if (auto* d = qobject_cast<Tdefdvform*>(m)) {
                        type(d->Formule1, "2*y");
                        return ranges({{d->xminedit, low}, {d->xmaxedit, high}, {d->yminedit, widest},
                                       {d->ymaxedit, "9999999999.9999"}}, d, d->OKButton);
                    }
                    if (auto* d = qobject_cast<Tdefsecdvform*>(m)) {
                        type(d->Formule1, "4*y");
                        return ranges({{d->xminedit, low}, {d->xmaxedit, high}, {d->yminedit, widest},
                                       {d->ymaxedit, "9999999999.9999"}}, d, d->OKButton);
                    }
                    if (auto* d = qobject_cast<Tdeflindvform*>(m)) {
                        type(d->Formule1, "2*x");
                        type(d->Formule2, "3*y");
                        return d->OKButton->click();
                    }
                    auto* w = qobject_cast<common::TshoweditForm*>(m);
                    if (!w) return testsupport::AnswerOtherWindow(m);
                    shown = true;
                    QTest::qWait(1);
                    // Typed as the user types, which the windows follow as they go.
                    for (tnumberedit* e : w->findChildren<tnumberedit*>())
                        if (e->isVisibleTo(w) && e->isEnabled()) {
                            e->setFocus();
                            e->selectAll();
                            QTest::keyClicks(e, QString::fromLatin1(start));
                        }
                    QApplication::processEvents();
                    if (common::SimulationRunBar* bar = common::SimulationRunBar::Of(w);
                        bar && bar->buttons().start->isEnabled()) {
                        bar->buttons().speed[2]->click();
                        bar->buttons().start->click();
                        QTest::qWait(400);
                        if (w->isVisible() && bar->control().running()) bar->buttons().stop->click();
                        QTest::qWait(1);
                    }
                    if (!w->isVisible()) return;
                    for (const std::string& t : {testsupport::TextsCut(*w), testsupport::CellsCut(*w)})
                        if (!t.empty()) cut.push_back(std::string(m->metaObject()->className()) + ": " + t);
                    w->SetDocumentChanged(false);
                    quiet.answers = {common::mrNo, common::mrNo, common::mrNo};
                    w->close();
                },
                3000);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(shown);
            EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
        }
}

}  // namespace
