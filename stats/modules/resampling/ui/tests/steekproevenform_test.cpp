// The many-samples windows opened the user's way (module 5053 through the launcher, the data
// table's "Draw many samples" through its registered window) and driven through their controls'
// object names: the lists and their buttons, the proposed sample size, the run into the data
// table, the dancing pages, the info balloons, and the file window's files.
#include "stats/modules/resampling/ui/steekproevenform.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/tweevarform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/modules/resampling/manysamples.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace fs = std::filesystem;

namespace stats {
namespace steekproevenform_test {

// Gives std::string, so expected texts can be plain literals and a failed EXPECT_EQ prints
// readable text.
std::string S(const QString& s) { return s.toStdString(); }

// n cases; one real variable per name with the values i + offset (i from 0); "few" has 5 values.
std::unique_ptr<tsetup> Cases(int n, std::vector<std::string> names) {
    // With names {"x", "y"} and n = 100, x runs from 0 to 99 and y from 10 to 109, so the
    // variables have the same spread but different means. The loop over j stops at "few", so
    // "text" exists in the set but gets no value. These two are the columns the windows are
    // expected to leave out of their lists.
    auto ds = NewDataSet();
    for (const std::string& name : names) ds->variables->Add(tvariabele::Create(name, KindReal));
    // Gets its values from the first five cases at most, so with n = 2 it has two.
    ds->variables->Add(tvariabele::Create("few", KindReal));
    ds->variables->Add(tvariabele::Create("text", KindText));
    // The record layout depends on the full list of variables, so it comes after the last Add and
    // before the first AddCase.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    for (int i = 0; i < n; ++i) {
        tpersoon& c = AddCase(*ds);
        for (int j = 0; j <= int(names.size()); ++j) {
            if (j == int(names.size()) && i >= 5) continue;
            // The set's own valueholder carries the value to SetCaseValue, so it is refilled
            // before each store.
            ds->valueholder.realvalue = i + 10 * j;
            SetCaseValue(*ds, (*ds->variables)[j], c, ds->valueholder);
        }
    }
    // The window titles and the start file name in the tests below rely on this exact name.
    ds->name = "pop.tbn";
    ds->changed = false;
    return ds;
}

// Keeps the order of the rows from top to bottom, so the comparisons below check order as well as
// content.
std::vector<std::string> Items(const QListWidget* l) {
    std::vector<std::string> items;
    for (int i = 0; i < l->count(); ++i) items.push_back(S(l->item(i)->text()));
    return items;
}

// The windows work on global state: the current data set, the population of the file window, the
// profile, the viewer and the dancing windows. The fixture puts this state in a known condition
// before each test and releases it afterwards, and its two Open helpers run a test's checks while
// the modal window is up.
class ManySamplesWindows : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentProfile = &profile;
        ManySamplesDataSet.reset();
        CommandLineDataFile.clear();
        // The check marks of a run outlast their window through this global, so without the reset
        // a test would start with the statistics ticked by an earlier one.
        SampleStatisticChoice = {};
        // Without dancing windows the OK buttons of the dancing pages stay disabled; a test that
        // needs them registers its own.
        SetDancingWindows({});
        // A fixed seed makes the drawn samples the same in each run.
        rtl::SetRandSeed(122);
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which TearDown removes as a whole.
        dir = fs::temp_directory_path() / ("steekproevenform_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The viewer and the dancing windows are lambdas that hold references to locals of the
        // test body. Those locals are gone by now, so the lambdas must not stay registered.
        SetDataTableViewer(nullptr);
        SetDancingWindows({});
        // Points into this fixture object, which is destroyed after TearDown.
        CurrentProfile = nullptr;
        CurrentDataSet.reset();
        ManySamplesDataSet.reset();
        CommandLineDataFile.clear();
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Module 5053 the launcher's way; drive runs while the window is open.
    void OpenFileWindow(const std::function<void(Tsteekproeven2form&)>& drive) {
        // Tells a window that was really driven from a handler that never ran or met another type
        // of window: it is set only after the cast has succeeded.
        bool driven = false;
        // The handler has to be registered before the module starts, because startenmodule returns
        // only after the modal window has closed. An ASSERT that fails inside drive leaves drive
        // alone, so close() still runs and the modal loop ends.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tsteekproeven2form*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            w->close();
        });
        int code = ManySamplesModuleCode;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    // The data table's "Draw many samples" window on CurrentDataSet.
    void OpenDataSetWindow(const std::function<void(Tsteekproevenform&)>& drive) {
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tsteekproevenform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            w->close();
        });
        // The window is looked up by this registered name, and the result tells whether it could
        // be opened. As above, the call comes back after the handler has closed the window.
        EXPECT_TRUE(OpenDataTableWindow("Steekproeventrekken1Click", nullptr));
        EXPECT_TRUE(driven);
    }

    tinstelobject profile;
    // Collects the messages the code under test sends, so a test can count them and read their
    // text.
    common::trecordingsink sink;
    tchoiceforms shared;
    fs::path dir;
};

TEST_F(ManySamplesWindows, WithoutADataSetTheFileWindowOffersOnlyToOpenAFile) {
    EXPECT_TRUE(HasModule(ManySamplesModuleCode));  // the "Many samples from file" tile is live
    // A data set is current but CommandLineDataFile is empty, so the window must not take it as
    // its population. CurrentDataSet is null while the window is open and the same object is back
    // afterwards, which the raw pointer checks.
    CurrentDataSet = Cases(30, {"x"});
    tsetup* before = CurrentDataSet.get();
    OpenFileWindow([&](Tsteekproeven2form& w) {
        EXPECT_EQ(S(w.windowTitle()), "Many samples from file");
        EXPECT_EQ(CurrentDataSet, nullptr);
        EXPECT_FALSE(w.Button1->isEnabled());
        EXPECT_FALSE(w.Notebook1->isEnabled());
        EXPECT_FALSE(w.okbtn->isEnabled());
        EXPECT_FALSE(w.Label1->isVisibleTo(&w));
        EXPECT_EQ(S(w.BitBtn3->text()), "Open file");
        for (QWidget* b : std::initializer_list<QWidget*>{w.BitBtn3, w.inforbutton, w.infobutton, w.BitBtn6})
            EXPECT_TRUE(b->isEnabled()) << S(b->objectName());
        EXPECT_TRUE(w.Label17->text().isEmpty());
    });
    EXPECT_EQ(CurrentDataSet.get(), before);
    EXPECT_EQ(ManySamplesDataSet, nullptr);
}

// Follows one population through the window: the start data set, a failed open that leaves it in
// place, a successful open that replaces it, and the hand-over to ManySamplesDataSet on closing.
TEST_F(ManySamplesWindows, TheStartDataFileBecomesThePopulationAndAnOpenedFileStays) {
    CurrentDataSet = Cases(100, {"x", "y"});
    tsetup* start = CurrentDataSet.get();
    // Equal to the name Cases gives the current set. The test writes no file of this name; the
    // window uses the object already in memory, as the comparison with start shows.
    CommandLineDataFile = "pop.tbn";
    auto other = Cases(350, {"z"});
    other->name = "other.tbn";
    SaveDataSetAs(*other, Path("other.tbn"));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // OpenFile reads it.
    std::ofstream(Path("damaged.tbn"), std::ios::binary) << "not a data set";
    OpenFileWindow([&](Tsteekproeven2form& w) {
        EXPECT_EQ(CurrentDataSet.get(), start);
        EXPECT_EQ(S(w.windowTitle()), "Many samples from file | File pop.tbn");
        EXPECT_EQ(S(w.Label17->text()), "File pop.tbn");
        EXPECT_EQ(S(w.Label1->text()), "Size population  100");
        EXPECT_EQ(S(w.BitBtn3->text()), "Open other file");
        EXPECT_TRUE(w.Button1->isEnabled());
        EXPECT_EQ(w.Notebook1->currentIndex(), 0);
        EXPECT_EQ(w.LMDSpinEdit1->value(), 33);
        // A sample cannot be set larger than the population, here 100 cases.
        EXPECT_EQ(w.LMDSpinEdit1->maximum(), 100);
        EXPECT_EQ(Items(w.SrcList), (std::vector<std::string>{"x", "y"}));  // "few" has 5 values, "text" none
        // Moves y to the chosen list, so that the failed open below has a choice it could lose.
        w.SrcList->setCurrentRow(1);
        w.SpeedButton1->click();
        EXPECT_EQ(Items(w.dstList), (std::vector<std::string>{"y"}));

        // A damaged file: the message, and nothing changes.
        sink.messages.clear();
        EXPECT_FALSE(w.OpenFile(Path("damaged.tbn")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find("cannot be read"), std::string::npos);
        EXPECT_EQ(CurrentDataSet.get(), start);
        EXPECT_EQ(Items(w.dstList), (std::vector<std::string>{"y"}));
        EXPECT_EQ(S(w.windowTitle()), "Many samples from file | File pop.tbn");

        // Another file: the chosen variables go, the lists are the new file's.
        ASSERT_TRUE(w.OpenFile(Path("other.tbn")));
        EXPECT_NE(CurrentDataSet.get(), start);
        EXPECT_EQ(S(w.Label1->text()), "Size population  350");
        EXPECT_EQ(w.LMDSpinEdit1->value(), 40);
        EXPECT_EQ(Items(w.SrcList), std::vector<std::string>{});
        EXPECT_EQ(Items(w.dstList), (std::vector<std::string>{"z"}));  // the one eligible variable
        EXPECT_EQ(S(w.windowTitle()), "Many samples from file | File other.tbn");
    });
    // The opened file is the population of the next file-based module; the start data set went
    // to it first, so nothing is current now.
    ASSERT_TRUE(ManySamplesDataSet);
    EXPECT_EQ(ManySamplesDataSet->cases->Count(), 350);
    EXPECT_EQ(CurrentDataSet, nullptr);
    EXPECT_EQ(CommandLineDataFile, "");
    // CommandLineDataFile is empty now, so this second window gets its population from
    // ManySamplesDataSet, the file opened in the first.
    OpenFileWindow([&](Tsteekproeven2form& w) { EXPECT_EQ(S(w.Label1->text()), "Size population  350"); });
}

TEST_F(ManySamplesWindows, ThePopulationSizeProposesTheSampleSize) {
    struct tcase {
        int n, proposed;
    };
    // The proposal is not steadily rising: 100 cases give 33, but 101 give only 10, then 250 give
    // 20 and 350 give 40. With 2 cases the proposal is still 1, the minimum of the spin box.
    for (tcase c : {tcase{100, 33}, {101, 10}, {250, 20}, {350, 40}, {2, 1}}) {
        CurrentDataSet = Cases(c.n, {"x"});
        OpenDataSetWindow([&](Tsteekproevenform& w) {
            EXPECT_EQ(w.LMDSpinEdit1->value(), c.proposed) << c.n;
            EXPECT_EQ(w.LMDSpinEdit1->minimum(), 1);
            // This box holds the number of samples, which does not depend on the population, so
            // the expected value is the same for each size.
            EXPECT_EQ(w.LMDSpinEdit2->value(), 100);
            EXPECT_EQ(w.LMDSpinEdit2->maximum(), 100000);
        });
    }
}

TEST_F(ManySamplesWindows, TheListsAndTheirButtons) {
    // One eligible variable: straight into the chosen list.
    CurrentDataSet = Cases(20, {"x"});
    OpenDataSetWindow([&](Tsteekproevenform& w) {
        EXPECT_EQ(S(w.windowTitle()), "Draw many samples");
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_EQ(S(w.PageControl1->tabText(0)), "Dancing samples");
        EXPECT_EQ(S(w.PageControl1->tabText(1)), "Dancing scatterplots");
        EXPECT_EQ(S(w.PageControl1->tabText(2)), "Descriptive statistics");
        // The member and the object name differ in case; a lookup by object name needs "OKBtn".
        EXPECT_EQ(S(w.okbtn->objectName()), "OKBtn");
        EXPECT_EQ(Items(w.dstList), (std::vector<std::string>{"x"}));
        EXPECT_TRUE(w.okbtn->isEnabled());
        EXPECT_FALSE(w.SpeedButton1->isEnabled());
        EXPECT_FALSE(w.IncAllBtn->isEnabled());
        EXPECT_TRUE(w.ExcludeBtn->isEnabled());
    });
    CurrentDataSet = Cases(20, {"a", "b", "c", "d"});
    OpenDataSetWindow([&](Tsteekproevenform& w) {
        EXPECT_EQ(Items(w.SrcList), (std::vector<std::string>{"a", "b", "c", "d"}));
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
        EXPECT_TRUE(w.IncAllBtn->isEnabled());
        EXPECT_FALSE(w.ExcludeBtn->isEnabled());
        EXPECT_FALSE(w.okbtn->isEnabled());
        // Selects b and d. They arrive as d, b, the lowest row first, while the include-all button
        // below adds the remaining a and c in list order.
        w.SrcList->item(1)->setSelected(true);
        w.SrcList->item(3)->setSelected(true);
        w.SpeedButton1->click();
        EXPECT_EQ(Items(w.dstList), (std::vector<std::string>{"d", "b"}));
        // The source keeps the place of the first moved item, clamped to its end.
        EXPECT_EQ(w.SrcList->currentRow(), 1);
        EXPECT_TRUE(w.okbtn->isEnabled());
        w.IncAllBtn->click();
        EXPECT_EQ(Items(w.dstList), (std::vector<std::string>{"d", "b", "a", "c"}));
        EXPECT_FALSE(w.SpeedButton1->isEnabled());
        // Row 3 is c. Once it has gone back, d, b and a remain, so the current row is clamped from
        // 3 to 2.
        w.dstList->setCurrentRow(3);
        w.ExcludeBtn->click();
        EXPECT_EQ(Items(w.SrcList), (std::vector<std::string>{"c"}));
        EXPECT_EQ(w.dstList->currentRow(), 2);
        w.ExAllBtn->click();
        EXPECT_EQ(w.dstList->count(), 0);
        EXPECT_FALSE(w.okbtn->isEnabled());
        EXPECT_FALSE(w.ExAllBtn->isEnabled());
    });
}

// Runs the statistics page with 7 samples of 12 cases and checks the result from inside the
// viewer, because the table of samples is the current data set only while the viewer is running.
TEST_F(ManySamplesWindows, OKShowsTheSampleStatisticsAndTheWindowComesBack) {
    CurrentDataSet = Cases(40, {"x", "y"});
    tsetup* population = CurrentDataSet.get();
    int shown = 0;
    SetDataTableViewer([&](const std::string& information) {
        ++shown;
        EXPECT_EQ(information, "These are descriptives of the samples");
        ASSERT_TRUE(CurrentDataSet);
        // One case per sample, so the 7 set in LMDSpinEdit2 returns as the case count.
        EXPECT_EQ(CurrentDataSet->cases->Count(), 7);
        std::vector<std::string> names;
        for (const tvariabele& v : *CurrentDataSet->variables) names.push_back(v.name);
        // Variables follow the order of the chosen list, y before x, and within each variable the
        // statistics follow in the order Mean, Count.
        EXPECT_EQ(names, (std::vector<std::string>{"Mean_y", "Count_y", "Mean_x", "Count_x"}));
        // Variable 1 is Count_y. Neither x nor y has missing values, so each sample counts its
        // full 12 cases.
        for (const tpersoon& c : *CurrentDataSet->cases)
            EXPECT_EQ(CaseInteger((*CurrentDataSet->variables)[1], c), 12);
    });
    OpenDataSetWindow([&](Tsteekproevenform& w) {
        // Row 1 is y. After it has moved, x is alone in the source at row 0, so the chosen order
        // becomes y, x.
        for (int i : {1, 0}) {
            w.SrcList->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            w.SpeedButton1->click();
        }
        w.statistics[ssMean]->setChecked(true);
        w.statistics[ssCount]->setChecked(true);
        w.LMDSpinEdit1->setValue(12);
        w.LMDSpinEdit2->setValue(7);
        w.okbtn->click();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(CurrentDataSet.get(), population);
        // The run has to leave the whole population selected, or later work on it would see only
        // part of the cases.
        for (const tpersoon& c : *population->cases) EXPECT_TRUE(c.selected());
        // The same choices are there for another run.
        EXPECT_EQ(Items(w.dstList), (std::vector<std::string>{"y", "x"}));
        w.okbtn->click();
        EXPECT_EQ(shown, 2);
    });
    // The next window starts with the check marks of the last run.
    OpenDataSetWindow([&](Tsteekproevenform& w) {
        const std::array<bool, 12> checked = w.CheckedStatistics();
        // Checks all twelve boxes, so a statistic that was wrongly ticked fails the test as well
        // as one that was lost.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(checked[size_t(i)], i == ssMean || i == ssCount) << i;
        EXPECT_EQ(S(w.statistics[ssInterquartileRange]->text()), "Interquartile Range");
    });
}

TEST_F(ManySamplesWindows, TheScatterplotPageChoosesTwoVariables) {
    CurrentDataSet = Cases(20, {"a", "b", "c"});
    OpenDataSetWindow([&](Tsteekproevenform& w) {
        w.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(S(w.Label11->text()), "<unknown>");
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        tvariabele& a = (*CurrentDataSet->variables)[0];
        tvariabele& b = (*CurrentDataSet->variables)[1];
        tvariabele& c = (*CurrentDataSet->variables)[2];
        // The first double-click fills the horizontal variable and the next one, on another
        // variable, the vertical.
        w.ListBox2DblClick(&a);
        w.ListBox2DblClick(&a);  // not the horizontal one again
        EXPECT_EQ(w.VerticalVariable(), nullptr);
        w.ListBox2DblClick(&b);
        EXPECT_EQ(w.HorizontalVariable(), &a);
        EXPECT_EQ(w.VerticalVariable(), &b);
        EXPECT_EQ(S(w.Label11->text()), "a");
        EXPECT_EQ(S(w.Label15->text()), "b");
        // A third one beeps and changes nothing.
        w.ListBox2DblClick(&c);
        // One beep in total, so the repeated double-click on a was ignored without a beep.
        EXPECT_EQ(w.BeepCount(), 1);
        EXPECT_EQ(w.VerticalVariable(), &b);
        // The vertical button keeps the horizontal variable.
        w.ListBox2->setCurrentRow(2);
        w.SpeedButton2->click();
        EXPECT_EQ(w.HorizontalVariable(), &a);
        EXPECT_EQ(w.VerticalVariable(), &c);
        w.ListBox2->setCurrentRow(1);
        w.IncludeBtn->click();
        EXPECT_EQ(w.HorizontalVariable(), &b);
        // No dancing window yet: its OK stays off.
        EXPECT_FALSE(w.BitBtn2->isEnabled());
    });
}

TEST_F(ManySamplesWindows, TheDancingPagesOpenTheDancingWindowsWhenThereAreAny) {
    CurrentDataSet = Cases(50, {"a", "b"});
    std::string samples, scatter;
    int classes = 0;
    SetDancingWindows({[&](QWidget*, tvariabele& v, std::unique_ptr<tindeling> g) {
                           samples = v.name;
                           EXPECT_EQ(g->variable, &v);
                           classes = g->fixed.count;
                           (*CurrentDataSet->cases)[0].setselected(false);
                       },
                       [&](QWidget*, tvariabele& x, tvariabele& y) { scatter = x.name + "," + y.name; }});
    OpenDataSetWindow([&](Tsteekproevenform& w) {
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        w.ListBox1Click(&(*CurrentDataSet->variables)[1]);
        EXPECT_TRUE(w.BitBtn1->isEnabled());
        // Null clears the choice and disables the button, so b has to be chosen again before the
        // button is clicked.
        w.ListBox1Click(nullptr);  // a click beside the items
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        w.ListBox1Click(&(*CurrentDataSet->variables)[1]);
        w.BitBtn1->click();
        EXPECT_EQ(samples, "b");
        // The 50 cases give b the values 10 to 59, for which the page prepares a grouping of 30
        // classes.
        EXPECT_EQ(classes, 30);  // 50 values
        EXPECT_TRUE((*CurrentDataSet->cases)[0].selected());
        w.ListBox2DblClick(&(*CurrentDataSet->variables)[1]);
        // Here b comes first and a second, the reverse of the list order, so the expected "b,a"
        // shows that the order of choosing decides which is horizontal.
        w.ListBox2DblClick(&(*CurrentDataSet->variables)[0]);
        ASSERT_TRUE(w.BitBtn2->isEnabled());
        w.BitBtn2->click();
        EXPECT_EQ(scatter, "b,a");
        // The two-variable dialog remembers the pair.
        EXPECT_EQ(tweevarform->FirstVariable(), &(*CurrentDataSet->variables)[1]);
    });
}

TEST_F(ManySamplesWindows, EachPageHasItsOwnInfoBalloon) {
    CurrentDataSet = Cases(20, {"a"});
    OpenDataSetWindow([&](Tsteekproevenform& w) {
        w.show();
        std::vector<std::string> texts;
        // The statistics page comes first, so texts[0] belongs to tab 2, and texts[1] and texts[2]
        // to the two dancing pages.
        for (int tab : {2, 0, 1}) {
            w.PageControl1->setCurrentIndex(tab);
            w.inforbutton->click();
            std::string shown;
            for (auto* h : w.findChildren<widgets::TBalloonHint*>())
                if (h->isVisible()) shown = S(h->Text());
            texts.push_back(shown);
            // A balloon left open would still be visible in the next round and could be taken for
            // that page's text.
            for (auto* h : w.findChildren<widgets::TBalloonHint*>()) h->hide();
        }
        // rfind with position 0 matches only at the start of the string, so this is a prefix test.
        EXPECT_EQ(texts[0].rfind("You can specify how large the sample should be", 0), 0u);
        EXPECT_NE(texts[0].find("\nThe results are shown in the data table."), std::string::npos);
        EXPECT_EQ(texts[1].rfind("The purpose of this module is to demonstrate the influence of the sample size", 0), 0u);
        // The two dancing pages show the same explanation; only the statistics page differs.
        EXPECT_EQ(texts[2], texts[1]);
    });
}

TEST_F(ManySamplesWindows, ShowFileShowsACopyAndDropsItsChanges) {
    // With no start data file, this set is the window's population.
    ManySamplesDataSet = Cases(25, {"x"});
    tsetup* mine = ManySamplesDataSet.get();
    int shown = 0;
    SetDataTableViewer([&](const std::string&) {
        ++shown;
        ASSERT_TRUE(CurrentDataSet);
        EXPECT_NE(CurrentDataSet.get(), mine);
        EXPECT_EQ(CurrentDataSet->cases->Count(), 25);
        // Changes the set on show. The population must still have its 25 cases afterwards, which
        // would fail if the viewer shared its cases.
        CurrentDataSet->cases->Delete(0);
    });
    OpenFileWindow([&](Tsteekproeven2form& w) {
        w.Button1->click();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(CurrentDataSet.get(), mine);
        EXPECT_EQ(mine->cases->Count(), 25);
    });
    // On closing, the window hands the very same object back, not a copy.
    EXPECT_EQ(ManySamplesDataSet.get(), mine);
}

// Uses the window without the launcher: the caller picks a page, runs exec() and reads the chosen
// variables from the closed window.
TEST_F(ManySamplesWindows, AsTheDancingWindowsChooserItClosesWithOK) {
    ManySamplesDataSet = Cases(30, {"x", "y"});
    // Makes the population current in this scope; the window and the handler below reach the
    // variables through CurrentDataSet.
    tcurrentdataset current(ManySamplesDataSet);
    for (int page : {1, 2}) {
        auto* w = new Tsteekproeven2form;
        // The chosen variables are read after exec() has returned, so closing must not delete the
        // window; the loop deletes it itself.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // The page is set before prepareform(), which opens the notebook at that page and makes
        // the title from it.
        w->page = page;
        w->prepareform();
        w->okbtn->hide();
        EXPECT_EQ(w->Notebook1->currentIndex(), page);
        EXPECT_EQ(S(w->windowTitle()), std::string(page == 1 ? "Dancing samples" : "Dancing scatterplots") + " | File pop.tbn");
        testsupport::OnNextModal([&](QWidget*) {
            if (page == 1) {
                // A double-click on a variable chooses it and closes the chooser.
                w->ListBox1->setCurrentRow(1);
                // Emits the signal the list sends on a real double-click, so the connected slot
                // runs without mouse events.
                emit w->ListBox1->itemDoubleClicked(w->ListBox1->item(1));
            } else {
                w->ListBox2DblClick(&(*CurrentDataSet->variables)[0]);
                w->ListBox2DblClick(&(*CurrentDataSet->variables)[1]);
                // SetUp registered no dancing windows, yet this OK ends the dialog as accepted: as
                // a chooser, the window only delivers the pair.
                w->BitBtn2->click();
            }
        });
        EXPECT_EQ(w->exec(), QDialog::Accepted);
        if (page == 1) {
            ASSERT_NE(w->DancingVariable(), nullptr);
            EXPECT_EQ(w->DancingVariable()->name, "y");
        } else {
            EXPECT_EQ(w->HorizontalVariable()->name, "x");
            EXPECT_EQ(w->VerticalVariable()->name, "y");
            // The shared two-variable dialog takes over the pair here too, as it does when the
            // dancing window is opened from the data table's window.
            EXPECT_EQ(tweevarform->SecondVariable(), w->VerticalVariable());
        }
        delete w;
    }
}

}  // namespace steekproevenform_test
}  // namespace stats
