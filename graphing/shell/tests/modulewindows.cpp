// Every module window of Curvello, started through its starter of the module number as the menu
// starts it, all in one run of the program: Escape (and Return) with no run going leaves it open,
// F1 opens what its Help button opens, and in a window with a document an edit followed by Close
// asks before it is dropped (Cancel keeps the window and the edit, No closes). A definition
// dialog in front of a module window is accepted with what it proposes (the first-order one is
// given an equation); a window that will not close is rejected after a while, so that no window
// hangs the test. The program's documents that the modules leave behind are freed at the
// program's exit, which the sanitizers check.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/modules/calculus/ui/complexform.h"
#include "graphing/modules/calculus/ui/xyform.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/modules/diffeq/ui/dvform.h"
#include "graphing/modules/diffeq/ui/lindvform.h"
#include "graphing/modules/diffeq/ui/secdvform.h"
#include "graphing/modules/lp/ui/lpform.h"
#include "graphing/modules/sequences/ui/recurform.h"
#include "graphing/shell/launcher.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modaldriver.h"

namespace {

using namespace graphing;

// A family's document: an edit through the window, whether the window counts it changed, and the
// question its Close asks.
struct tdocumentedit {
    std::function<void(common::TshoweditForm&)> edit;
    std::function<bool(common::TshoweditForm&)> changed = [](common::TshoweditForm& w) { return w.DocumentChanged(); };
    std::string question = common::SaveChangesQuestion;
};

template <class W>
W& As(common::TshoweditForm& w)
{
    auto* window = qobject_cast<W*>(&w);
    EXPECT_NE(window, nullptr) << W::staticMetaObject.className();
    return *window;
}

// Clicks a window's button whose dialog takes over a definition, and accepts the dialog with
// what it shows (the driver below does not act while a window's check runs).
void TakeOverDefinition(common::TshoweditForm& w, QAbstractButton* button)
{
    bool accepted = false;
    testsupport::OnNextModal(
        [&accepted](QWidget* m) {
            if (auto* d = qobject_cast<QDialog*>(m)) {
                accepted = true;
                d->accept();
            }
        },
        &w);
    button->click();
    EXPECT_TRUE(accepted) << "no definition dialog";
}

const std::map<int, tdocumentedit>& DocumentEdits()
{
    static const std::map<int, tdocumentedit> edits = {
        // The graphing window: one more graph.
        {1001,
         {[](common::TshoweditForm& w) {
              auto& g = As<Ttekengrafiekform>(w);
              g.document()->Add(graphing::testing::Formula("y = x*x", "f"));
              g.updategrafieken(true);
          },
          [](common::TshoweditForm& w) { return As<Ttekengrafiekform>(w).DocumentChanged(); }, "File changed. Save ?"}},
        // Linear programming: the objective typed on.
        {2006, {[](common::TshoweditForm& w) { QTest::keyClicks(As<lp::Tstatlpform>(w).Edit1, " + 1"); }}},
        // The differential equations and the sequences: their definition taken over again.
        {2008, {[](common::TshoweditForm& w) { TakeOverDefinition(w, As<Tdvform>(w).debutton); }}},
        {2010, {[](common::TshoweditForm& w) { TakeOverDefinition(w, As<Tsecdvform>(w).BitBtn11); }}},
        {2015, {[](common::TshoweditForm& w) { TakeOverDefinition(w, As<Tlindvform>(w).BitBtn11); }}},
        {2014, {[](common::TshoweditForm& w) { TakeOverDefinition(w, As<Trecurform>(w).EquationsButton); }}},
        // Functions of two variables and complex functions: the same through their dialogs.
        {2005, {[](common::TshoweditForm& w) { TakeOverDefinition(w, As<Txyform>(w).formulebutton); }}},
        {2012, {[](common::TshoweditForm& w) { TakeOverDefinition(w, As<Tcomplexform>(w).BitBtn9); }}},
    };
    return edits;
}

class CurvelloModuleWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveditems_ = itemSet;
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        profile_.left_to_right = true;
        profile_.bewaren_bestanden = true;
        currentProfile = &profile_;
        RegisterStarters();
        currentGraphDocument = graphing::testing::Document();
    }
    void TearDown() override
    {
        // The models the modules made stay until the program ends, as the program keeps them.
        currentProfile = nullptr;
        itemSet = saveditems_;
    }
    tinstelobject profile_;
    std::bitset<256> saveditems_;
};

// Checks one module window and closes it.
void CheckModuleWindow(int code, common::TshoweditForm& w)
{
    SCOPED_TRACE("module " + std::to_string(code) + " " + w.metaObject()->className());
    QTest::qWait(1);
    w.SetDocumentChanged(false);

    // Escape, wherever the focus is, leaves the window open.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && w.isAncestorOf(focus) ? focus : &w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "Escape closed it";
    if (!w.isVisible()) return;
    // Nor does Return, where the window puts the focus first.
    focus = QApplication::focusWidget();
    QTest::keyClick(focus && w.isAncestorOf(focus) ? focus : &w, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "Return closed it";
    if (!w.isVisible()) return;

    // F1 opens the help topic that the Help button opens.
    std::vector<int> byf1, bybutton;
    std::vector<int>* into = &byf1;
    common::SetLocalHelp([&into](int32_t context) {
        into->push_back(context);
        return true;
    });
    QTest::keyClick(&w, Qt::Key_F1);
    if (QAbstractButton* help = w.helpbutton()) {
        into = &bybutton;
        help->click();
    } else if (QAction* command = w.helpaction()) {
        into = &bybutton;
        command->trigger();
    }
    EXPECT_FALSE(byf1.empty()) << "F1 opened no help";
    EXPECT_EQ(byf1, bybutton);
    common::SetLocalHelp(nullptr);

    // A document edited, then Close: Cancel keeps window and edit, No closes.
    const auto edit = DocumentEdits().find(code);
    if (edit != DocumentEdits().end()) {
        const tdocumentedit& e = edit->second;
        EXPECT_FALSE(e.changed(w)) << "changed before the edit";
        e.edit(w);
        EXPECT_TRUE(e.changed(w)) << "the edit did not mark the document changed";
        common::trecordingsink sink;
        sink.answers = {common::mrCancel};
        w.close();
        EXPECT_TRUE(w.isVisible()) << "Cancel closed it";
        EXPECT_TRUE(e.changed(w));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, e.question);
        sink.answers = {common::mrNo};
        w.close();
        EXPECT_FALSE(w.isVisible()) << "No kept it";
        EXPECT_EQ(sink.messages.size(), 2u);
        return;
    }
    w.close();
}

struct tmoduleresult {
    std::vector<std::string> windows;  // the module windows that came up, by class
    int forced = 0;
};

tmoduleresult OpenModule(int code)
{
    tmoduleresult result;
    // Messages (a window refusing to start, say) are answered as Escape answers them.
    common::trecordingsink quiet;
    result.forced = testsupport::DriveModalWindows(
        [code] { startmodule(code); },
        [&](QWidget* m) {
            if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                result.windows.push_back(w->metaObject()->className());
                CheckModuleWindow(code, *w);
                return;
            }
            // A definition dialog proposes what the module then shows; the first-order one
            // proposes no equation, so it is given one. A file dialog is not chosen.
            if (auto* d = qobject_cast<Tdefdvform*>(m); d && d->Formule1->IsEmpty())
                d->Formule1->SetFunctie(CreateFunctieFromText("y", nullptr));
            if (qobject_cast<QFileDialog*>(m)) {
                static_cast<QDialog*>(m)->reject();
            } else if (auto* d = qobject_cast<QDialog*>(m)) {
                d->accept();
            } else {
                m->close();
            }
        },
        3000);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

TEST_F(CurvelloModuleWindows, EscapeKeepsEachOpenF1OpensItsHelpAndAChangedDocumentAsks)
{
    const std::vector<int> codes = ModuleStarters().Codes();
    ASSERT_GE(codes.size(), 20u);
    std::set<int> documents;
    for (int code : codes) {
        SCOPED_TRACE("module " + std::to_string(code));
        const tmoduleresult r = OpenModule(code);
        EXPECT_EQ(r.forced, 0) << "a window had to be rejected";
        EXPECT_FALSE(r.windows.empty()) << "no module window opened";
        if (DocumentEdits().count(code) && !r.windows.empty()) documents.insert(code);
    }
    // Every family with a document was edited and asked.
    std::set<int> expected;
    for (const auto& [code, edit] : DocumentEdits()) expected.insert(code);
    EXPECT_EQ(documents, expected);
}

}  // namespace
