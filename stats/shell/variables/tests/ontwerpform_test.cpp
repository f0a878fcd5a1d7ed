// The variables design grid: its close checks on OK, the row commands, the Change button's
// working copy, and the variable-list output through the output dialog.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/shell/variables/ontwerpform.h"
#include "stats/shell/variables/ontwerplabelsform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "stats/shell/variables/printeropzetform.h"
#include "common/widgets/listgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace {

// Members are destroyed in reverse order, so the grid form w goes first, while the list and the
// two dialogs it was given by pointer still exist. The sink is declared first and records message
// boxes during the whole test.
struct DesignGrid : ::testing::Test {
    common::trecordingsink sink;
    tvarlist list;
    Tontwerpvarform definition;
    Tontwerplabelsform labels;
    std::unique_ptr<TontwerpForm> w = std::make_unique<TontwerpForm>();

    // Kinds and names go into the list before SetList, and the dialogs are set before prepareform.
    // Events are processed after show so that the layout is done when a test starts to click.
    void Open(std::vector<std::pair<std::string, int16_t>> vars) {
        for (auto& [name, kind] : vars) list.Add(tvariabele::Create(name, kind));
        w->SetList(&list);
        w->SetDialogs(&definition, &labels, nullptr);
        w->prepareform("File : <New>");
        w->show();
        QApplication::processEvents();
    }
    // Reads the list itself and not the grid's cells, so the tests check the data behind the rows
    // in their order.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const tvariabele& v : list) out.push_back(v.name);
        return out;
    }
};

// Follows one variable through the close checks: no name first, then no kind, then accepted. The
// opening row is added to the list itself, which is why the count is 1 and the structure counts as
// changed before any input.
TEST_F(DesignGrid, AnEmptyListOpensOneEmptyRowAndOkNamesItsFault) {
    Open({});
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(w->structurechanged);
    EXPECT_EQ(w->windowTitle(), "Set-up of file   File : <New>");
    w->OKBtn->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Variable number 1 has no name.");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_TRUE(w->isVisible());
    // A name typed in place, then the kind still missing.
    common::TListGrid* grid = w->StringGrid1;
    grid->setFocus();
    // Cells are addressed as column, row. Row 0 is the heading, so row 1 is list[0], and column 1
    // holds the name.
    ASSERT_TRUE(grid->FocusCell(1, 1));
    QTest::keyClicks(grid, "x");
    QApplication::processEvents();
    // The name is in the variable while the cell is still being edited, without Enter or a move to
    // another cell.
    EXPECT_EQ(list[0].name, "x");
    w->OKBtn->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "Type of variable  x is unknown. ");
    // Set directly on the variable, past the Type column; the next OK adds no message, so the
    // count stays at 2.
    list[0].kind = KindInteger;
    w->OKBtn->click();
    EXPECT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// Age and AGE differ in case only and count as the same name. The message quotes the later one,
// and opening with two rows leaves structurechanged off.
TEST_F(DesignGrid, DuplicateNamesAreRefusedWithTheSecondsName) {
    Open({{"Age", KindInteger}, {"AGE", KindReal}});
    EXPECT_FALSE(w->structurechanged);
    w->OKBtn->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "NameAGE occurs more than once. Choose another name");
    EXPECT_NE(w->result(), QDialog::Accepted);
}

// Traces the row commands on a, b, c. Down on row 1 gives b, a, c and the cursor moves along to
// row 2; Up on row 3 then gives b, c, a. At the first and last row a move outwards does nothing.
TEST_F(DesignGrid, RowsMoveInsertAndDeleteAndMarkTheStructureChanged) {
    Open({{"a", KindInteger}, {"b", KindInteger}, {"c", KindInteger}});
    common::TListGrid* grid = w->StringGrid1;
    ASSERT_TRUE(grid->FocusCell(1, 1));
    w->UpBtn->click();  // row 1: nothing
    EXPECT_FALSE(w->structurechanged);
    w->DownBtn->click();
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(w->structurechanged);
    ASSERT_TRUE(grid->FocusCell(1, 3));
    w->DownBtn->click();  // last row: nothing
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a", "c"}));
    w->UpBtn->click();
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "a"}));
    // Cleared by hand, here and before Delete, so that the flag seen afterwards must come from
    // that one command.
    w->structurechanged = false;
    ASSERT_TRUE(grid->FocusCell(1, 1));
    w->InsertBtn->click();
    // Insert puts the empty row above the current one, so row 1 is the new row and Delete then
    // removes it again.
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "b", "c", "a"}));
    EXPECT_TRUE(w->structurechanged);
    w->structurechanged = false;
    ASSERT_TRUE(grid->FocusCell(1, 1));
    w->DeleteBtn->click();
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(w->structurechanged);
}

// The Change button edits a copy and puts it in place of the row's variable on OK. The copy must
// keep the source pointer, which ties the row to a variable with 12 values.
TEST_F(DesignGrid, ChangeEditsACopyWhoseSourceIsTheDataSetsVariable) {
    tvariabele source;
    source.name = "age";
    source.valuecount = 12;
    Open({{"age", KindInteger}});
    list[0].source = &source;
    const tvariabele* before = &list[0];
    ASSERT_TRUE(w->StringGrid1->FocusCell(1, 1));
    QApplication::processEvents();
    EXPECT_TRUE(w->ChangeBtn->isVisible());
    // Cancel goes first, because OK replaces the variable and sets structurechanged, after which
    // an unchanged row could no longer be shown.
    for (bool ok : {false, true}) {
        const tvariabele* edited = nullptr;
        // Registered before the click on Change, since that click returns only when the modal
        // dialog has closed.
        testsupport::OnNextModal([&, ok](QWidget* m) {
            auto* d = qobject_cast<Tontwerpvarform*>(m);
            ASSERT_NE(d, nullptr);
            edited = d->Variable();
            EXPECT_EQ(edited->source, &source);
            const int real = d->ComboBox1->findText("Number");
            d->ComboBox1->setCurrentIndex(real);
            // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so
            // the test sends it itself.
            emit d->ComboBox1->activated(real);
            (ok ? d->OKBtn : d->CancelBtn)->click();
        });
        w->ChangeBtn->click();
        // Only the addresses are compared; after Cancel the copy may be gone, so edited must not
        // be read here.
        EXPECT_NE(edited, before);
        EXPECT_EQ(list[0].kind, ok ? KindReal : KindInteger);
        EXPECT_EQ(w->structurechanged, ok);
    }
    EXPECT_NE(&list[0], before);  // the old row variable was replaced by the copy
    EXPECT_EQ(list[0].source, &source);
    // selected has to follow the replacement, or it would still point at the variable the copy
    // replaced.
    EXPECT_EQ(w->selected, &list[0]);
    EXPECT_EQ(w->StringGrid1->Row(), 1);
}

TEST_F(DesignGrid, TheTypeColumnIsDrawnAsALightGreyButton) {
    Open({{"a", KindLabels}});
    w->resize(700, 400);
    QApplication::processEvents();
    QImage image = w->StringGrid1->viewport()->grab().toImage();
    // Column 2 of the first row. The image is taken from the viewport, so the cell's rectangle can
    // be used for its pixels directly.
    const QRect r = w->StringGrid1->CellRect(2, 1);
    // Left of the Change button, below the white top line.
    EXPECT_EQ(image.pixelColor(r.left() + 3, r.center().y()), QColor(0xE6, 0xE6, 0xE6));
    EXPECT_EQ(image.pixelColor(r.center().x(), r.bottom()), QColor(Qt::black));
    // The comment column takes the rest of the width.
    const int rest = w->StringGrid1->width() - 64 - 127 - 129 - w->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    // The fixed amounts add up to 328 pixels and the scroll bar's width comes from the style. A
    // grid 680 wide with a 16 pixel bar leaves 680 - 328 - 16 = 336.
    EXPECT_EQ(w->StringGrid1->columnWidth(3), rest);
}

// ---------------------------------------------------------------- the variable-list output

struct ListOutput : ::testing::Test {
    common::trecordingsink sink;
    tvarlist list;
    // Clicking a target changes this global, so the value found at the start is put back when the
    // fixture is destroyed, for the tests that follow.
    int oldtarget = OutputTarget;
    ~ListOutput() override { OutputTarget = oldtarget; }

    // One whole pass through the dialog. The list needs at least one variable, since To shows 1
    // for an empty list and the check against Count() would fail. The clipboard is emptied first,
    // so text in the result comes from this pass.
    std::string Run(int target, int from, int to, bool labels) {
        QApplication::clipboard()->clear();
        Tprinteropzetform d;
        d.SetList(&list, "File t.tbn", "t.tbn");
        d.show();
        EXPECT_EQ(d.windowTitle(), "Output of variables from file  t.tbn");
        EXPECT_EQ(d.SpinEdit2->value(), list.Count());
        d.Targets[target]->click();
        EXPECT_EQ(OutputTarget, target);
        // Set after show(), because showEvent puts From back to 1. Both spins limit their value to
        // 1..Count().
        d.SpinEdit1->setValue(from);
        d.SpinEdit2->setValue(to);
        d.CheckBox2->setChecked(labels);
        d.OKBtn->click();
        // Holds for a refused printer too, as OKClick accepts the dialog in that case as well.
        EXPECT_FALSE(d.isVisible());
        return QApplication::clipboard()->text().toStdString();
    }
};

TEST_F(ListOutput, LinesGoToTheChosenTargetAndFromAboveToWritesTheHeadingsOnly) {
    list.Add(tvariabele::Create("a", KindInteger));
    list.Add(tvariabele::Create("g", KindLabels));
    list.Add(tvariabele::Create("c", KindText));
    // From 3 to 2 selects no variable: two heading lines remain, and the heading still counts all
    // 3 variables of the list.
    std::string text = Run(2, 3, 2, false);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_EQ(text.rfind("Set-up file for  File t.tbn  3 Variables. Date ", 0), 0u) << text;
    text = Run(2, 2, 2, true);
    // The line carries 2, the variable's place in the list, although it is the only one written.
    // Its Labels line appears even without any labels.
    EXPECT_NE(text.find("   2\t g \t Label \r\n\t\tLabels: \r\n"), std::string::npos) << text;
}

TEST_F(ListOutput, PrinterWithoutPrintingAllowedWarnsAndWritesNothing) {
    list.Add(tvariabele::Create("a", KindInteger));
    auto profile = tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    tinstelobject* old = CurrentProfile;
    CurrentProfile = profile.get();
    Run(0, 1, 1, false);
    // Restored before the ASSERT, which leaves the test when it fails; the global would then point
    // at a profile that is freed on return.
    CurrentProfile = old;
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
}

}  // namespace
