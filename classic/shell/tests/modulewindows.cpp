// Every registered module window of Tabulon and of Tabulon Classic, opened the user's way
// (startenmodule): Escape with no run going leaves it open, F1 opens what its Help button opens,
// and in a window with a document an edit followed by Close asks before it is dropped (Cancel
// keeps the window and the edit, No closes). A start dialog in front of a module window is
// accepted with what it proposes; a window that will not close is rejected after a while, so that
// no window hangs the test.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "common/frame/showeditform.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modaldriver.h"

namespace {

using tedit = std::function<void(common::TshoweditForm&)>;

// One edit of each family's document, made through the window's controls.
const std::map<int, tedit>& DocumentEdits()
{
    static const std::map<int, tedit> edits = {
        // The frequency grid: one more row.
        {6007, [](common::TshoweditForm& w) {
             auto* rows = w.findChild<QSpinBox*>("LMDSpinEdit1");
             ASSERT_NE(rows, nullptr);
             rows->setValue(rows->value() == rows->maximum() ? rows->value() - 1 : rows->value() + 1);
         }},
        // The plots of distributions: ">>> Add" the distribution the page proposes.
        {2003, [](common::TshoweditForm& w) {
             auto* add = w.findChild<QPushButton*>("Button1");
             ASSERT_NE(add, nullptr);
             add->click();
         }},
        // The Markov chain: a probability of the matrix typed anew.
        {6004, [](common::TshoweditForm& w) {
             auto* grid = w.findChild<widgets::TDrawGrid*>("DrawGrid1");
             ASSERT_NE(grid, nullptr);
             ASSERT_TRUE(grid->OnSetEditText);
             // Two values, so that one of them is new whatever the matrix held.
             grid->OnSetEditText(1, 1, "0.41");
             grid->OnSetEditText(1, 1, "0.37");
         }},
    };
    return edits;
}

// The windows without a help page of their own, whose F1 opens nothing as they show no Help: the
// memory game and the law of small numbers.
bool NoHelp(int code) { return code == 5012 || code == 5021; }

struct tmoduleresult {
    std::vector<std::string> windows;  // the module windows that came up, by class
    int forced = 0;
};

// Checks one module window and closes it.
void CheckModuleWindow(int code, common::TshoweditForm& w)
{
    const std::string name = w.metaObject()->className();
    SCOPED_TRACE("module " + std::to_string(code) + " " + name);
    QTest::qWait(1);
    w.SetDocumentChanged(false);

    // Escape, wherever the focus is, leaves the window open.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && w.isAncestorOf(focus) ? focus : &w;
    QTest::keyClick(target, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "Escape closed it";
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
    if (NoHelp(code)) {
        EXPECT_TRUE(byf1.empty());
    } else {
        EXPECT_FALSE(byf1.empty()) << "F1 opened no help";
        EXPECT_EQ(byf1, bybutton);
    }
    common::SetLocalHelp(nullptr);

    // A document edited, then Close: Cancel keeps window and edit, No closes.
    const auto edit = DocumentEdits().find(code);
    if (edit != DocumentEdits().end()) {
        common::trecordingsink sink;
        edit->second(w);
        EXPECT_TRUE(w.DocumentChanged()) << "the edit did not mark the document changed";
        sink.answers = {common::mrCancel};
        w.close();
        EXPECT_TRUE(w.isVisible()) << "Cancel closed it";
        EXPECT_TRUE(w.DocumentChanged());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Save changes?");
        sink.answers = {common::mrNo};
        w.close();
        EXPECT_FALSE(w.isVisible()) << "No kept it";
        EXPECT_EQ(sink.messages.size(), 2u);
        return;
    }
    w.close();
}

tmoduleresult OpenModule(int code)
{
    tmoduleresult result;
    // Messages (a window refusing to start without data, say) are answered as Escape answers.
    common::trecordingsink quiet;
    result.forced = testsupport::DriveModalWindows(
        [code] {
            int c = code;
            stats::startenmodule(c);
        },
        [&](QWidget* m) {
            if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                result.windows.push_back(w->metaObject()->className());
                CheckModuleWindow(code, *w);
                return;
            }
            // A start dialog proposes what the module then shows; a file dialog is not chosen.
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

// Opens every registered module; a code whose launcher opens no module window of the kit is
// listed, for the edition's own windows outside it (the data table, the surveys) are such.
void CheckEveryModule(const std::vector<int>& outside)
{
    const std::vector<int> codes = stats::RegisteredModuleCodes();
    ASSERT_GT(codes.size(), 30u);
    std::vector<int> documents;
    for (int code : codes) {
        SCOPED_TRACE("module " + std::to_string(code));
        const tmoduleresult r = OpenModule(code);
        EXPECT_EQ(r.forced, 0) << "a window had to be rejected";
        const bool expectedoutside = std::find(outside.begin(), outside.end(), code) != outside.end();
        EXPECT_EQ(r.windows.empty(), expectedoutside);
        if (DocumentEdits().count(code) && !r.windows.empty()) documents.push_back(code);
    }
    EXPECT_FALSE(documents.empty());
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

class ClassicModuleWindows : public classictest::ClassicTest {};

TEST_F(ClassicModuleWindows, EscapeKeepsEachOpenF1OpensItsHelpAndAChangedDocumentAsks)
{
    CheckEveryModule({});
}

}  // namespace
