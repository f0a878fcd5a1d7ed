// The data table's filter entries: the column popup's "Selection filter" submenu and the Data
// menu open the two filter dialogs, and the status bar and "Undo selection" follow the new
// selection.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/tests/onnext.h"
#include "stats/shell/filters/sellabelform.h"
#include "stats/shell/filters/selsplitsform.h"
#include "testsupport/qtapp.h"

using namespace stats;

namespace {

struct FilterCommands : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    tfilterforms filters;
    std::unique_ptr<Tppnform> w;

    void SetUp() override {
        // a: 1 .. 20, b: 100 + a.
        CurrentDataSet = NewDataSet();
        tsetup& ds = *CurrentDataSet;
        ds.variables->Add(tvariabele::Create("a", KindInteger));
        ds.variables->Add(tvariabele::Create("b", KindInteger));
        LayoutCaseRecord(*ds.variables);
        ResetBlankCase(ds);
        tgegrecord h;
        for (int i = 1; i <= 20; ++i) {
            tpersoon& c = AddCase(ds);
            h.intvalue = i;
            SetCaseValue(ds, (*ds.variables)[0], c, h);
            h.intvalue = 100 + i;
            SetCaseValue(ds, (*ds.variables)[1], c, h);
        }
        ds.changed = false;
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->resize(1000, 600);
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        w.reset();
        CurrentDataSet.reset();
    }
    QAction* Entry(const char* name) {
        auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    void PopupOn(int col) {
        widgets::TDrawGrid* grid = w->DrawGrid1;
        const QPoint at = grid->CellRect(col, 0).center();
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, at);
        QApplication::processEvents();
        for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
    }
};

TEST_F(FilterCommands, ThePopupsFilterStartsOnItsVariableAndTheCountsFollow) {
    PopupOn(2);
    QAction* submenu = Entry("Selectionfilter2");
    ASSERT_NE(submenu->menu(), nullptr);
    QStringList items;
    for (QAction* a : submenu->menu()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"Filter", "Filter with formula"}));
    QString chosen;
    OnNext<Tsellabelform>([&](Tsellabelform& d) {
        chosen = d.ListBox1->currentItem() ? d.ListBox1->currentItem()->text() : QString();
        d.ComboBox1->setCurrentIndex(4);  // ">"
        d.Edit1->setText("115");
        d.OKBtn->click();
    });
    Entry("Filter2")->trigger();
    EXPECT_EQ(chosen, "b");
    EXPECT_EQ(CurrentDataSet->deselectedcount, 15);
    EXPECT_FALSE(CurrentDataSet->changed);  // filtering is no change to save
    EXPECT_EQ(w->StatusText(0), "Records: 20  Selected : 5");
    EXPECT_TRUE(Entry("Undoselection1")->isEnabled());

    // From the menu no variable is chosen; the remove button acts though the dialog is cancelled.
    bool preselected = true;
    OnNext<Tsellabelform>([&](Tsellabelform& d) {
        preselected = d.ListBox1->currentItem() != nullptr;
        EXPECT_FALSE(d.Edit1->isEnabled());
        ASSERT_TRUE(d.RemoveButton->isEnabled());
        d.RemoveButton->click();
        d.CancelBtn->click();
    });
    Entry("Filter1")->trigger();
    EXPECT_FALSE(preselected);
    EXPECT_EQ(CurrentDataSet->deselectedcount, 0);
    EXPECT_EQ(w->StatusText(0), "Records: 20");
    EXPECT_FALSE(Entry("Undoselection1")->isEnabled());
}

TEST_F(FilterCommands, TheFormulaFilterIsTheSharedInstanceAndKeepsItsCondition) {
    ASSERT_NE(selsplitsform, nullptr);
    OnNext<Tselsplitsform>([&](Tselsplitsform& d) {
        EXPECT_EQ(&d, selsplitsform);
        d.Edit1->setText("[Record number] <= 10");
        d.OKBtn->click();
    });
    Entry("Filterwithformula1")->trigger();
    EXPECT_EQ(CurrentDataSet->deselectedcount, 10);
    EXPECT_EQ(w->StatusText(0), "Records: 20  Selected : 10");
    EXPECT_TRUE(Entry("Undoselection1")->isEnabled());
    // A second filter from the popup narrows further; the condition was kept.
    PopupOn(1);
    QString kept;
    OnNext<Tselsplitsform>([&](Tselsplitsform& d) {
        kept = d.Edit1->text();
        d.Edit1->setText("[a] > 4");
        d.OKBtn->click();
    });
    Entry("Filterwithformula2")->trigger();
    EXPECT_EQ(kept, "[Record number] <= 10");
    EXPECT_EQ(w->StatusText(0), "Records: 20  Selected : 6");
    // Cancel changes nothing.
    OnNext<Tselsplitsform>([&](Tselsplitsform& d) {
        d.Edit1->setText("[a] > 8");
        d.CancelBtn->click();
    });
    Entry("Filterwithformula1")->trigger();
    EXPECT_EQ(CurrentDataSet->deselectedcount, 14);
}

}  // namespace
