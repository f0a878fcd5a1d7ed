// Every registered module window of Tabulon and of Tabulon Classic, opened the user's way
// (startenmodule): Escape with no run going leaves it open, F1 opens what its Help button opens,
// and in a window with a document an edit followed by Close asks before it is dropped (Cancel
// keeps the window and the edit, No closes). A start dialog in front of a module window is
// accepted with what it proposes; a window that will not close is rejected after a while, so that
// no window hangs the test.
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "common/frame/showeditform.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modulewindowcheck.h"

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

// Opens one module and checks each module window that comes up.
testsupport::tmoduleresult OpenModule(int code)
{
    testsupport::tmoduledocument document;
    if (const auto edit = DocumentEdits().find(code); edit != DocumentEdits().end()) document.edit = edit->second;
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
