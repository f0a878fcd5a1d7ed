// Every module window of Curvello, started through its starter of the module number as the menu
// starts it, all in one run of the program: Escape (and Return) with no run going leaves it open,
// F1 opens what its Help button opens, and in a window with a document an edit followed by Close
// asks before it is dropped (Cancel keeps the window and the edit, No closes). A definition
// dialog in front of a module window is accepted with what it proposes (the first-order one is
// given an equation); a window that will not close is rejected after a while, so that no window
// hangs the test. The program's documents that the modules leave behind are freed at the
// program's exit, which the sanitizers check. Each dialog with Cancel that a starter shows first
// closes on Escape as Cancel does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/modules/calculus/ui/complexform.h"
#include "graphing/modules/calculus/ui/defcomplexform.h"
#include "graphing/modules/calculus/ui/defxy2form.h"
#include "graphing/modules/calculus/ui/xyform.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/modules/diffeq/ui/dvform.h"
#include "graphing/modules/diffeq/ui/lindvform.h"
#include "graphing/modules/diffeq/ui/secdvform.h"
#include "graphing/modules/lp/ui/lpform.h"
#include "graphing/modules/sequences/ui/recurform.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/tests/graphingsession.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modaldriver.h"
#include "testsupport/ui/modulewindowcheck.h"
#include "testsupport/ui/runwindowcheck.h"

namespace {

using namespace graphing;

template <class W>
W& CurvelloWindowAs(common::TshoweditForm& w)
{
    auto* window = qobject_cast<W*>(&w);
    EXPECT_NE(window, nullptr) << W::staticMetaObject.className();
    return *window;
}

// Clicks a window's button whose dialog takes over a definition, and accepts the dialog with
// what it shows, after change where given (the module driver does not act while a window's check
// runs).
void CurvelloTakeOverDefinition(common::TshoweditForm& w, QAbstractButton* button,
                                const std::function<void(QDialog&)>& change = {})
{
    bool accepted = false;
    testsupport::OnNextModal(
        [&accepted, &change](QWidget* m) {
            if (auto* d = qobject_cast<QDialog*>(m)) {
                accepted = true;
                if (change) change(*d);
                d->accept();
            }
        },
        &w);
    button->click();
    EXPECT_TRUE(accepted) << "no definition dialog";
}

const std::map<int, testsupport::tmoduledocument>& CurvelloDocumentEdits()
{
    static const std::map<int, testsupport::tmoduledocument> edits = {
        // The graphing window: one more graph.
        {1001,
         {[](common::TshoweditForm& w) {
              auto& g = CurvelloWindowAs<Ttekengrafiekform>(w);
              g.document()->Add(graphing::testing::Formula("y = x*x", "f"));
              g.updategrafieken(true);
          },
          [](common::TshoweditForm& w) { return CurvelloWindowAs<Ttekengrafiekform>(w).DocumentChanged(); }, "File changed. Save ?"}},
        // Linear programming: the objective typed on.
        {2006, {[](common::TshoweditForm& w) { QTest::keyClicks(CurvelloWindowAs<lp::Tstatlpform>(w).Edit1, " + 1"); }}},
        // The differential equations and the sequences: their definition taken over again.
        {2008, {[](common::TshoweditForm& w) { CurvelloTakeOverDefinition(w, CurvelloWindowAs<Tdvform>(w).debutton); }}},
        {2010, {[](common::TshoweditForm& w) { CurvelloTakeOverDefinition(w, CurvelloWindowAs<Tsecdvform>(w).BitBtn11); }}},
        {2015, {[](common::TshoweditForm& w) { CurvelloTakeOverDefinition(w, CurvelloWindowAs<Tlindvform>(w).BitBtn11); }}},
        {2014, {[](common::TshoweditForm& w) { CurvelloTakeOverDefinition(w, CurvelloWindowAs<Trecurform>(w).EquationsButton); }}},
        // Functions of two variables and complex functions: another function through their
        // dialogs (one taken over unchanged changes nothing).
        {2005, {[](common::TshoweditForm& w) {
             CurvelloTakeOverDefinition(w, CurvelloWindowAs<Txyform>(w).formulebutton, [](QDialog& d) {
                 auto* xy = qobject_cast<Tdefxy2form*>(&d);
                 ASSERT_NE(xy, nullptr);
                 xy->formule1->SetFunctie(CreateFunctieFromText("x*y", nullptr));
             });
         }}},
        {2012, {[](common::TshoweditForm& w) {
             CurvelloTakeOverDefinition(w, CurvelloWindowAs<Tcomplexform>(w).BitBtn9, [](QDialog& d) {
                 auto* complex = qobject_cast<Tdefcomplexform*>(&d);
                 ASSERT_NE(complex, nullptr);
                 complex->Formule1->SetFunctie(CreateFunctieFromText("z^3", nullptr));
             });
         }}},
    };
    return edits;
}

// The models the modules make stay until the program ends, as the program keeps them.
class CurvelloModuleWindows : public ::testing::Test {
protected:
    graphing::testing::tgraphingsession session_;
};

// Opens one module through its starter and checks each module window that comes up.
testsupport::tmoduleresult OpenCurvelloModule(int code)
{
    const auto edit = CurvelloDocumentEdits().find(code);
    return testsupport::RunModule(
        [code] { startmodule(code); },
        [&](common::TshoweditForm&) {
            testsupport::tmodulecheck check;
            check.keys = {Qt::Key_Escape, Qt::Key_Return};
            if (edit != CurvelloDocumentEdits().end()) check.document = &edit->second;
            return check;
        },
        [](QDialog& d) {
            // The first-order definition dialog proposes no equation: it is given one.
            if (auto* dv = qobject_cast<Tdefdvform*>(&d); dv && dv->Formule1->IsEmpty())
                dv->Formule1->SetFunctie(CreateFunctieFromText("y", nullptr));
        });
}

TEST_F(CurvelloModuleWindows, EscapeKeepsEachOpenF1OpensItsHelpAndAChangedDocumentAsks)
{
    const std::vector<int> codes = ModuleStarters().Codes();
    ASSERT_GE(codes.size(), 20u);
    std::set<int> documents;
    for (int code : codes) {
        SCOPED_TRACE("module " + std::to_string(code));
        const testsupport::tmoduleresult r = OpenCurvelloModule(code);
        EXPECT_EQ(r.forced, 0) << "a window had to be rejected";
        EXPECT_FALSE(r.windows.empty()) << "no module window opened";
        if (CurvelloDocumentEdits().count(code) && !r.windows.empty()) documents.insert(code);
    }
    // Every family with a document was edited and asked.
    std::set<int> expected;
    for (const auto& [code, edit] : CurvelloDocumentEdits()) expected.insert(code);
    EXPECT_EQ(documents, expected);
}

// A dialog with a visible Cancel button.
bool CurvelloDialogHasCancel(const QDialog& d)
{
    for (const QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        if (text == QStringLiteral("Cancel") && b->isVisibleTo(&d)) return true;
    }
    return false;
}

// Every dialog with a Cancel button that a module's starter shows before its window closes on
// Escape as Cancel closes it, wherever it puts the focus (a formula editor, a number field).
TEST_F(CurvelloModuleWindows, EscapeClosesEachStartDialogWithACancelButtonAsCancel)
{
    // With axis names in the profile the calculus starters come to their formula dialogs.
    currentProfile->xaxis = "x";
    currentProfile->yaxis = "y";
    common::trecordingsink quiet;
    std::set<std::string> closed;
    for (int code : ModuleStarters().Codes()) {
        SCOPED_TRACE("module " + std::to_string(code));
        const int forced = testsupport::DriveModalWindows(
            [code] { startmodule(code); },
            [&](QWidget* m) {
                if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                    w->SetDocumentChanged(false);
                    w->close();
                    return;
                }
                auto* d = qobject_cast<QDialog*>(m);
                if (!d || qobject_cast<QFileDialog*>(m) || !CurvelloDialogHasCancel(*d)) {
                    if (d) d->reject();
                    else m->close();
                    return;
                }
                const std::string name = d->metaObject()->className();
                // The key goes where the dialog keeps its focus, as a user's key would.
                QWidget* focus = d->focusWidget();
                QTest::keyClick(focus ? focus : d, Qt::Key_Escape);
                EXPECT_FALSE(d->isVisible()) << name << ": Escape left it open";
                EXPECT_EQ(d->result(), QDialog::Rejected) << name;
                closed.insert(name);
                if (d->isVisible()) d->reject();
            },
            3000);
        EXPECT_EQ(forced, 0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The formula dialog of the calculus windows and the definition dialogs of the differential
    // equations, the sequences, the two variables and the complex functions were among them.
    for (const char* name : {"graphing::Tdefform3", "graphing::Tdefdvform", "graphing::Tdefsecdvform",
                             "graphing::Tdeflindvform", "graphing::Tdefrecurform", "graphing::Tdefxy2form",
                             "graphing::Tdefcomplexform"})
        EXPECT_EQ(closed.count(name), 1u) << name << " not met; met: " << ::testing::PrintToString(closed);
}

// Opens every Curvello module and runs each window with a run bar through checkrun; returns the
// windows that ran.
std::vector<std::string> RunEveryModule(
    testsupport::trunwindow (*checkrun)(common::TshoweditForm&, const testsupport::truncheck&))
{
    std::vector<std::string> ran;
    for (int code : ModuleStarters().Codes()) {
        SCOPED_TRACE("module " + std::to_string(code));
        common::trecordingsink quiet;
        const int forced = testsupport::DriveModalWindows(
            [code] { startmodule(code); },
            [&](QWidget* m) {
                if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                    SCOPED_TRACE(w->metaObject()->className());
                    if (checkrun(*w, {}).started)
                        ran.push_back(std::to_string(code) + " " + w->metaObject()->className());
                    return;
                }
                if (qobject_cast<QFileDialog*>(m)) {
                    static_cast<QDialog*>(m)->reject();
                    return;
                }
                if (auto* d = qobject_cast<QDialog*>(m)) {
                    // The first-order definition dialog proposes no equation: it is given one.
                    if (auto* dv = qobject_cast<Tdefdvform*>(d); dv && dv->Formule1->IsEmpty())
                        dv->Formule1->SetFunctie(CreateFunctieFromText("y", nullptr));
                    d->accept();
                    return;
                }
                m->close();
            },
            3000);
        EXPECT_EQ(forced, 0) << "a window had to be rejected";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ran;
}

// Every Curvello window with a run bar, run the user's way: the keys of a pupil during the run keep
// it and its counts, Escape stops it, and the window closed in a run leaves no clock behind
// (testsupport/ui/runwindowcheck.h).
TEST_F(CurvelloModuleWindows, KeysDuringARunKeepItAndAWindowClosedInARunLeavesNoClock)
{
    const std::vector<std::string> ran = RunEveryModule(testsupport::CheckRunWindow);
    EXPECT_GE(ran.size(), 5u) << ::testing::PrintToString(ran);
}

// Every button of the run pressed before any Start, during the run and after Stop crashes nothing
// and leaves Start working.
TEST_F(CurvelloModuleWindows, EachRunButtonBeforeStartDuringARunAndAfterStopCrashesNothing)
{
    const std::vector<std::string> ran = RunEveryModule(testsupport::CheckRunButtonsAnyTime);
    EXPECT_GE(ran.size(), 5u) << ::testing::PrintToString(ran);
}

}  // namespace
