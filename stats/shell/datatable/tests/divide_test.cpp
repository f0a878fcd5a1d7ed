// The data table's "Divide", "Draw one sample" and "Aggregation", driven offscreen through the
// menu entries and the dialogs' controls, and checked on the data sets and the windows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/data/dataset.h"
#include "stats/math/aggregation.h"
#include "stats/math/variableops.h"
#include "stats/shell/datatable/aggregateform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/steekproefform.h"
#include "stats/shell/state/shellstate.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;

namespace divide_test {

// Each test but the last builds a small data set, opens the table window on it and triggers a
// command, while a handler registered beforehand plays the user in the modal dialog that the
// command opens. OnNext registers that handler and checks the dialog's type; the fixture's Make,
// Open and Trigger (or Choose) follow one another in that order. Questions are answered from
// sink.answers, filled before the command runs, and what was asked is read back from
// sink.messages. Tests and windows share the globals CurrentDataSet and PlotDataSet, which
// TearDown clears. The last test uses the aggregation form directly and checks its pixels.
template <class Dialog>
void OnNext(std::function<void(Dialog&)> act, QWidget* except = nullptr) {
    testsupport::OnNextModal(
        [act](QWidget* w) {
            auto* d = qobject_cast<Dialog*>(w);
            // A fatal assertion only returns from this lambda: with a dialog of another type, act
            // is skipped and the test itself goes on after the trigger.
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            act(*d);
        },
        except);
}

std::string S(const QString& s) { return codec::FromQString(s); }

// The fixture holds the window by pointer, so that a test can drop it and open a fresh one on
// another data set within a loop. The sink lives as long as the test, so loops that count messages
// clear it on each pass.
struct DivideSampleAggregate : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    std::unique_ptr<Tppnform> w;

    void TearDown() override {
        // The window goes first, while the data sets it was opened on still exist. Both data sets
        // are globals and would otherwise carry over into the next test.
        w.reset();
        CurrentDataSet.reset();
        PlotDataSet.reset();
    }
    // Looks the global up at each call, so it follows whichever data set is current at that
    // moment. Make must have run before, as there is no check for null.
    tsetup& ds() { return *CurrentDataSet; }
    // klas (integer 1 .. 3 by case number mod 3 + 1) and mark (integer = the case number); with
    // `gender` also a label variable (1 "male") that every case has.
    void Make(int cases, int unselected = 0, bool gender = false) {
        // Replaces the current data set, so a window opened on the previous one should be gone by
        // now; the loops reset w at the end of each pass for this reason. With 9 cases, klas runs
        // 2, 3, 1, 2, 3, 1, 2, 3, 1, which gives three cases in each class.
        CurrentDataSet = NewDataSet();
        ds().variables->Add(tvariabele::Create("klas", KindInteger));
        ds().variables->Add(tvariabele::Create("mark", KindInteger));
        if (gender) {
            auto labels = tvariabele::Create("gender", KindLabels);
            auto l = tlabelrec::Create();
            l->value = 1;
            l->text = "male";
            labels->labels().Add(std::move(l));
            ds().variables->Add(std::move(labels));
        }
        // The record layout is worked out from the variables, so all of them are added before this
        // step, and the first case is added only after it.
        LayoutCaseRecord(*ds().variables);
        ResetBlankCase(ds());
        tgegrecord h;
        for (int i = 1; i <= cases; ++i) {
            tpersoon& c = AddCase(ds());
            h.intvalue = i % 3 + 1;
            SetCaseValue(ds(), (*ds().variables)[0], c, h);
            h.intvalue = i;
            SetCaseValue(ds(), (*ds().variables)[1], c, h);
            if (gender) {
                h.intvalue = 1;
                SetCaseValue(ds(), (*ds().variables)[2], c, h);
            }
            // The first cases are the ones left out. The flag on the case and the count in the
            // data set are separate, so both are updated together.
            if (i <= unselected) {
                c.setselected(false);
                ++ds().deselectedcount;
            }
        }
        // Filling the data set should not count as an edit by the user.
        ds().changed = false;
    }
    void Open() {
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->resize(1000, 600);
        w->prepareform();
        w->prepareformulier();
        w->show();
        // Lets the window handle its show and layout events before a test asks for cell positions
        // or triggers anything.
        QApplication::processEvents();
    }
    // The menu entry, or the column popup's after a right press on the first variable's header.
    void Choose(const std::string& entry) {
        // Entries ending in 2 are the popup's twins of the menu entries: "Divide1" triggers at
        // once, "Divide2" only after the right press. The name must not be empty, since back()
        // needs a last character.
        if (entry.back() == '2') {
            const QPoint at = w->DrawGrid1->CellRect(1, 0).center();
            QTest::mousePress(w->DrawGrid1->viewport(), Qt::RightButton, {}, at);
            QTest::mouseRelease(w->DrawGrid1->viewport(), Qt::RightButton, {}, at);
            QApplication::processEvents();
            // The popup is hidden again because the entry is triggered through its action and not
            // by a click in the menu.
            for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
        }
        Trigger(entry.c_str());
    }
    QAction* Action(const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }
    void Trigger(const char* name) {
        QAction* a = Action(name);
        // Stops only this helper when the action is missing; the caller carries on, so a test sees
        // the failure here first and then those of its own checks.
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        QApplication::processEvents();
    }
};

TEST_F(DivideSampleAggregate, DivideFromTheMenuAndThePopup) {
    for (const char* entry : {"Divide1", "Divide2"}) {
        Make(9);
        Open();
        EXPECT_FALSE(Action("Undodivision1")->isEnabled());
        OnNext<Tsplitsenform>([](Tsplitsenform& d) {
            EXPECT_EQ(d.ComboBox1->count(), 2);
            const int i = d.ComboBox1->findText(QStringLiteral("klas"));
            d.ComboBox1->setCurrentIndex(i);
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so
            // the test sends the signal itself.
            emit d.ComboBox1->activated(i);
            d.OKBtn->click();
        });
        Choose(entry);
        ASSERT_TRUE(ds().grouped) << entry;
        EXPECT_EQ(ds().firstgrouping->variable->name, "klas");
        EXPECT_TRUE(Action("Undodivision1")->isEnabled());
        EXPECT_NE(S(w->windowTitle()).find(DataSetTitle(ds())), std::string::npos) << S(w->windowTitle());
        // Cancel leaves the division as it is.
        OnNext<Tsplitsenform>([](Tsplitsenform& d) {
            // Undo is pressed inside the dialog and then cancelled, so the check for grouped below
            // shows that undoing takes effect only when the dialog is confirmed.
            d.UndoBtn1->click();
            d.CancelBtn->click();
        });
        Choose(entry);
        EXPECT_TRUE(ds().grouped);
        w.reset();
    }
}

TEST_F(DivideSampleAggregate, DrawOneSampleAsksAboutTheOldSelectionAndProposesTheSize) {
    struct Case {
        int answer;     // to "Undo old selection"
        int range;      // the spin edit's maximum; 0: no dialog
        // A third of the cases that can be drawn: 87 / 3 = 29 when the 3 deselected cases stay
        // out, 90 / 3 = 30 once they are selected again.
        int proposed;
    } cases[] = {{common::mrCancel, 0, 0}, {common::mrNo, 87, 29}, {common::mrYes, 90, 30}};
    for (const Case& c : cases) {
        Make(90, 3);
        Open();
        sink.messages.clear();
        sink.answers = {c.answer};
        // Both stay 0 when the question is cancelled, which matches the first row of the table,
        // where no dialog is expected.
        int range = 0, proposed = 0;
        std::string label;
        if (c.range) {
            OnNext<Tsteekproefform>([&](Tsteekproefform& d) {
                range = d.SpinEdit1->maximum();
                proposed = d.SpinEdit1->value();
                label = S(d.Label1->text());
                EXPECT_EQ(d.SpinEdit1->minimum(), 1);
                EXPECT_EQ(S(d.windowTitle()), "Draw one sample");
                EXPECT_EQ(S(d.Label2->text()), "Sample size");
                d.CancelBtn->click();
            });
        }
        Trigger("Drawonesample1");
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Undo old selection");
        EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
        EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(proposed, c.proposed);
        if (c.range) {
            // The label counts all 90 records, also after No, when only 87 of them can be drawn.
            EXPECT_EQ(label, "The number of records in the file is   90");
        }
        // Only Yes clears the old selection; No and Cancel both leave the 3 cases deselected.
        EXPECT_EQ(ds().deselectedcount, c.answer == common::mrYes ? 0 : 3);
        w.reset();
    }
}

TEST_F(DivideSampleAggregate, TheSampleWindowShowsTheSampleAndGivesTheDataSetBack) {
    Make(40, 4);
    Open();
    tsetup* before = CurrentDataSet.get();
    sink.answers = {common::mrNo};  // keep the selection of 36
    // What the handler saw while the sample window was open, kept for checking after everything
    // has closed. The flags start at the value that fails, so a step that was not reached cannot
    // pass for a good one.
    struct Seen {
        bool ran = false;
        std::string title, info, mainmenu;
        bool infoshown = false;
        int cases = 0;
        tsetup* previous = nullptr;
        bool lent = false, replaceable = true, tablehidden = false, closekept = false;
    } seen;
    OnNext<Tsteekproefform>([&](Tsteekproefform& d) {
        d.SpinEdit1->setValue(25);
        // Registered from within the first handler and before OK is clicked, because the click
        // leads on to the sample window. The size dialog is passed as the exception, so that it is
        // not itself taken for the next modal window.
        OnNext<Tppnform>(
            [&](Tppnform& sample) {
                seen.ran = true;
                seen.title = S(sample.windowTitle());
                seen.info = S(sample.InfoPanel->text());
                seen.infoshown = sample.InfoPanel->isVisible();
                seen.mainmenu = S(sample.Hoofdmenu2->text());
                seen.cases = CurrentDataSet->cases->Count();
                seen.previous = CurrentDataSet->previous;
                seen.lent = CurrentDataSet.get() != before;
                seen.tablehidden = !w->isVisible();
                bool any = false;
                for (const char* name : {"Newfile1", "Openfile1", "Close1", "Import1", "ImportExcelfile1"}) {
                    QAction* a = sample.findChild<QAction*>(QString::fromLatin1(name));
                    // An action that is missing counts as replaceable too, which makes the check
                    // fail and keeps the null pointer from being used.
                    any = any || !a || a->isEnabled();
                }
                seen.replaceable = any;
                // Even when reached some other way, Close does not drop the sample.
                tsetup* s = CurrentDataSet.get();
                emit sample.commandChosen(QStringLiteral("Close1"));
                seen.closekept = CurrentDataSet.get() == s;
                // This entry, which reads "Close" here, ends the sample window and lets the outer
                // Trigger return.
                sample.Hoofdmenu2->trigger();
            },
            &d);
        d.OKBtn->click();
    });
    Trigger("Drawonesample1");
    ASSERT_TRUE(seen.ran);
    EXPECT_EQ(seen.title, "Data analysis : Sample : 25 records from file File : <New>");
    EXPECT_EQ(seen.info, "This is the sample");
    EXPECT_TRUE(seen.infoshown);
    EXPECT_EQ(seen.mainmenu, "Close");
    EXPECT_EQ(seen.cases, 25);
    EXPECT_TRUE(seen.lent);
    EXPECT_EQ(seen.previous, before);
    EXPECT_TRUE(seen.tablehidden);
    EXPECT_FALSE(seen.replaceable);
    EXPECT_TRUE(seen.closekept);
    // The data set from before: current again, its cases and selection as they were.
    EXPECT_EQ(CurrentDataSet.get(), before);
    EXPECT_EQ(ds().cases->Count(), 40);
    EXPECT_EQ(ds().deselectedcount, 4);
    // Make deselected cases 1 to 4, which are the indexes 0 to 3 here.
    for (int i = 0; i < 40; ++i) EXPECT_EQ((*ds().cases)[i].selected(), i >= 4);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(S(w->InfoPanel->text()), "");
    EXPECT_FALSE(w->InfoPanel->isVisible());
}

// The sample has no file of its own: its caption names the file it was drawn from.
TEST_F(DivideSampleAggregate, TheSampleWindowNamesTheSourceFile) {
    // Every case is selected, and no answer is put in the sink. The data set gets its name before
    // the window opens; without one, the caption in the test above reads "File : <New>".
    Make(12);
    ds().name = "class.tbn";
    Open();
    std::string title;
    OnNext<Tsteekproefform>([&](Tsteekproefform& d) {
        d.SpinEdit1->setValue(5);
        OnNext<Tppnform>(
            [&](Tppnform& sample) {
                title = S(sample.windowTitle());
                sample.Hoofdmenu2->trigger();
            },
            &d);
        d.OKBtn->click();
    });
    Trigger("Drawonesample1");
    EXPECT_EQ(title, "Data analysis : Sample : 5 records from file class.tbn");
}

TEST_F(DivideSampleAggregate, AggregationGoesToTheDataPlotOnYes) {
    Make(9);
    Open();
    sink.answers = {common::mrYes};
    OnNext<Taggregateform>([](Taggregateform& d) {
        EXPECT_EQ(S(d.windowTitle()), "Aggregation of the data");
        EXPECT_EQ(S(d.Label1->text()), "Aggregation variable");
        EXPECT_EQ(S(d.DivideBtn->text()), "Divide");
        EXPECT_FALSE(d.OKBtn->isEnabled());
        ASSERT_EQ(d.VariableCount(), 2);
        // One header row and one row for each variable, so row 1 belongs to Statistics(0) and row
        // 2 to Statistics(1).
        EXPECT_EQ(d.DrawGrid1->RowCount(), 3);
        d.ComboBox1->setCurrentIndex(0);
        EXPECT_TRUE(d.OKBtn->isEnabled());
        // The header of Mean chooses it for both; a press on mark's Mean takes it off again,
        // one on its Count Cat. (which does not apply to an integer) changes nothing.
        auto press = [&](int col, int row) {
            const QPoint at = d.DrawGrid1->CellRect(col, row).center();
            QTest::mousePress(d.DrawGrid1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(d.DrawGrid1->viewport(), Qt::LeftButton, {}, at);
        };
        press(2, 0);
        EXPECT_EQ(d.Statistics(0), AggregateMean);
        EXPECT_EQ(d.Statistics(1), AggregateMean);
        press(2, 2);
        press(5, 2);
        press(4, 2);
        // Exactly Count shows all three presses at once: Mean was taken off, Count Cat. was
        // ignored and Count was added.
        EXPECT_EQ(d.Statistics(1), AggregateCount);
        d.OKBtn->click();
    });
    Trigger("Aggregation1");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              "Done. You can now look at the aggregated dataset in Data plot. Do you wish to do so?");
    EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNo);
    // The window passes the wish to switch on through its result, which differs when the question
    // is answered No, as the next test checks.
    EXPECT_EQ(w->result(), SwitchDataModeResult);
    ASSERT_NE(PlotDataSet, nullptr);
    // One case for each value of klas, 1 to 3. The variable that was aggregated by comes first,
    // followed by one variable for each chosen statistic, named after its source and the
    // statistic.
    EXPECT_EQ(PlotDataSet->cases->Count(), 3);
    std::string names;
    for (const tvariabele& v : *PlotDataSet->variables) names += v.name + " ";
    EXPECT_EQ(names, "klas klas_Mean mark_Count ");
    EXPECT_EQ(ds().cases->Count(), 9);  // the data set itself is not changed
}

TEST_F(DivideSampleAggregate, AChangedDataPlotIsOfferedForSavingFirst) {
    struct Case {
        int answer;  // to the save question
        bool replaced;
    } cases[] = {{common::mrCancel, false}, {common::mrNo, true}};
    for (const Case& c : cases) {
        Make(6);
        Open();
        PlotDataSet = NewDataSet();
        PlotDataSet->name = "plot";
        PlotDataSet->changed = true;
        tsetup* old = PlotDataSet.get();
        sink.messages.clear();
        // The second answer is for the "Done" question. It is asked only when the old plot data
        // may go; after Cancel the answer stays unused.
        sink.answers = {c.answer, common::mrNo};
        bool closed = true;
        OnNext<Taggregateform>([&](Taggregateform& d) {
            // Index 1 is mark, whose 6 values all differ, so the aggregated set has as many cases
            // as the source.
            d.ComboBox1->setCurrentIndex(1);
            d.OKBtn->click();
            // Read inside the handler, while the form certainly still exists. The form closes
            // after Cancel as well, although nothing was aggregated.
            closed = !d.isVisible();
        });
        Trigger("Aggregation1");
        EXPECT_TRUE(closed);
        ASSERT_GE(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find("has changed"), std::string::npos);
        if (c.replaced) {
            ASSERT_EQ(sink.messages.size(), 2u);  // then "Done. ..." answered No
            ASSERT_NE(PlotDataSet, nullptr);
            EXPECT_NE(PlotDataSet->name, "plot");
            EXPECT_EQ(PlotDataSet->cases->Count(), 6);
            EXPECT_FALSE(PlotDataSet->changed);
            EXPECT_NE(w->result(), SwitchDataModeResult);
        } else {
            EXPECT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(PlotDataSet.get(), old);
            EXPECT_TRUE(PlotDataSet->changed);
        }
        w.reset();
    }
}

}  // namespace divide_test

namespace divide_test {

TEST_F(DivideSampleAggregate, TheGridDrawsBoxesCrossesAndCellsThatDoNotApply) {
    // klas (integer) and a label variable: Count Cat. applies to the labels only.
    Make(6, 0, true);
    // Used without the table window and without a modal loop, so cells can be clicked by column
    // and row and the result grabbed straight away.
    Taggregateform d;
    d.prepareform();
    d.resize(600, 300);
    d.show();
    ASSERT_EQ(d.VariableCount(), 3);
    d.CellClick(2, 1);  // klas: Mean
    d.CellClick(5, 3);  // gender: Count Cat.
    d.CellClick(5, 1);  // klas: Count Cat. does not apply
    EXPECT_EQ(d.Statistics(0), AggregateMean);
    EXPECT_EQ(d.Statistics(2), AggregateCountCategory);
    // Handles pending paint events before the grid is grabbed.
    QApplication::processEvents();
    const QImage image = d.DrawGrid1->viewport()->grab().toImage();
    // Reads one pixel at an offset from the cell's top left corner. The offsets assume one image
    // pixel for each logical pixel.
    auto at = [&](int col, int row, int dx, int dy) {
        const QRect r = d.DrawGrid1->CellRect(col, row);
        return QColor(image.pixel(r.left() + dx, r.top() + dy));
    };
    // The box's border, 5 in and 2 down, 18 wide; its middle black only where crossed.
    EXPECT_EQ(at(2, 1, 5, 10), QColor(Qt::black));
    // The middle of the box: 5 + 18 / 2 = 14 across and 2 + 18 / 2 = 11 down. The cell in column 3
    // was not clicked, so the same spot there must not be black.
    EXPECT_EQ(at(2, 1, 14, 11), QColor(Qt::black));
    EXPECT_NE(at(3, 1, 14, 11), QColor(Qt::black));
    EXPECT_EQ(at(5, 3, 14, 11), QColor(Qt::black));
    // Cells that do not apply are filled with the button face; those that do are not.
    EXPECT_EQ(at(5, 1, 50, 12), QColor(240, 240, 240));
    EXPECT_NE(at(2, 1, 50, 12), QColor(240, 240, 240));
}

}  // namespace divide_test
