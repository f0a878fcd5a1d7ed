// The data table's analysis and chart menus: what the profile shows, which entries have a window
// behind them, the entries' variable lists, and the descriptive-statistics and frequency-table
// entries driven through their menu items and dialogs.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/analysis/ui/anovaform.h"
#include "stats/analysis/ui/bulkform.h"
#include "stats/analysis/ui/correlatform.h"
#include "stats/analysis/ui/discform.h"
#include "stats/analysis/ui/multregresform.h"
#include "stats/analysis/ui/showkruisform.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/dotplotform.h"
#include "stats/charts/ui/tests/axislabels.h"
#include "stats/output/statplotform.h"
#include "stats/charts/ui/controlchartforms.h"
#include "stats/choice/multivarform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/app/datatablewindows.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/groupform.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/tweevarform.h"
#include "stats/choice/veelvarform.h"
#include "stats/data/dataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "stats/math/entryrules.h"
#include "stats/numerics/gammanormal.h"
#include "stats/shell/datatable/analysismenu.h"
#include "stats/app/datatablewindows.h"
#include "stats/shell/datatable/ppnform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "stats/analysis/ui/regresform.h"
#include "stats/analysis/ui/anova2form.h"
#include "stats/analysis/ui/steelbladform.h"

using namespace stats;

namespace {

std::string S(const QString& s) { return codec::FromQString(s); }

template <class Dialog>
void OnNext(std::function<void(Dialog&)> act) {
    testsupport::OnNextModal([act](QWidget* w) {
        auto* d = qobject_cast<Dialog*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        act(*d);
    });
}

// A variable of the fixture's data set: its kind, decimals and values (missing after them).
struct tcolumn {
    std::string name;
    int16_t kind;
    std::vector<double> values;
    int16_t decimals = 2;
};

struct AnalysisMenu : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    std::unique_ptr<Tppnform> w;
    tinstelobject profile;

    void TearDown() override {
        w.reset();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    tsetup& ds() { return *CurrentDataSet; }
    tvariabele& Var(int i) { return (*ds().variables)[i]; }
    void Make(const std::vector<tcolumn>& columns) {
        CurrentDataSet = NewDataSet();
        size_t rows = 0;
        for (const tcolumn& c : columns) {
            auto v = tvariabele::Create(c.name, c.kind);
            v->decimals = c.decimals;
            ds().variables->Add(std::move(v));
            rows = std::max(rows, c.values.size());
        }
        LayoutCaseRecord(*ds().variables);
        ResetBlankCase(ds());
        for (size_t r = 0; r < rows; ++r) {
            tpersoon& c = AddCase(ds());
            for (size_t i = 0; i < columns.size(); ++i) {
                if (r >= columns[i].values.size() || columns[i].kind == KindText) continue;
                tgegrecord h;
                if (columns[i].kind == KindReal) h.realvalue = columns[i].values[r];
                else h.intvalue = int32_t(columns[i].values[r]);
                SetCaseValue(ds(), Var(int(i)), c, h);
            }
        }
        ds().changed = false;
    }
    void Open() {
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->prepareform();
        w->prepareformulier();
        w->show();
        QApplication::processEvents();
    }
    QAction* Action(const char* name) { return w->findChild<QAction*>(QString::fromUtf8(name)); }
    void Trigger(const char* name) {
        QAction* a = Action(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
    // Divides the variable into `count` classes of `width` from 0.
    void Divide(int variable, int count = 2, extended width = 5) {
        tvariabele& v = Var(variable);
        UpdateVariableSummary(ds(), v);
        auto g = tindeling::CreateCopy(*v.grouping);
        g->variable = &v;
        g->division = 0;
        g->fixed.count = count;
        g->fixed.start = 0;
        g->fixed.width = width;
        PrepareGrouping(*g);
        ApplyDivision(ds(), std::move(g), nullptr);
    }
    std::vector<std::string> Listed(const char* handler) {
        std::vector<std::string> names;
        for (const auto& [name, v] : CandidateVariables(AnalysisChoice(AnalysisEntry(handler, false))))
            names.push_back(v->name);
        return names;
    }
    void OneFactorOnX(const std::vector<double>& x, const std::vector<double>& g,
                      const std::function<void(TANOVAform&)>& check, int classes = 2);
    void OneFactorOnClassesOfThree(int classes, double climb, const std::function<void(TANOVAform&)>& check);
};

const std::vector<double> Marks = {1, 4, 6, 8, 9};

TEST_F(AnalysisMenu, TheProfileShowsEachEntryAndNothingOffersTheHiddenOnes) {
    Make({{"mark", KindInteger, Marks}});
    CurrentProfile = &profile;
    // Every switched entry exists in the window, in one or both menu bars.
    std::vector<tprofileswitch> switches = ProfileSwitches();
    switches.push_back({nullptr, {}});  // the default profile: every key on
    for (const tprofileswitch& off : switches) {
        profile = tinstelobject();
        if (off.key) profile.*off.key = false;
        Open();
        for (const tprofileswitch& s : ProfileSwitches())
            for (const char* name : s.names) {
                const auto found = w->findChildren<QAction*>(QString::fromUtf8(name));
                ASSERT_FALSE(found.isEmpty()) << name;
                for (QAction* a : found) EXPECT_EQ(a->isVisible(), s.key != off.key) << name;
            }
        for (const char* name : {"Dotplot1", "Showall1", "ANOVAtwofactors1", "Descriptivestatisticsmenu1"})
            EXPECT_TRUE(Action(name)->isVisible()) << name;
        for (const char* name : {"Morestatistics1", "Dancingsamples1", "Dancingscatterplots1", "Drawmanysamples1"})
            EXPECT_FALSE(Action(name)->isVisible()) << name;
    }
    // An entry is enabled exactly when a window stands behind it.
    std::set<std::string> enabled;
    for (const tanalysismenuitem& item : AnalysisMenuItems()) {
        QAction* a = Action(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        if (!a->menu() && a->isEnabled()) enabled.insert(item.name);
    }
    EXPECT_EQ(enabled, (std::set<std::string>{"ANOVAonefactor1", "Descriptivestatistics1", "Frequencytable1", "Dotplot1",
                                             "Pairedcomparison1", "Independentsamples1", "Kendall1",
                                             "Multipleregression1", "Contingencytable1",
                                             "Barchart1", "Frequencypolygon1", "Xbarchart1", "pchart1",
                                             "Correlationmatrix1", "Discriminantanalysis1", "Boxplot1", "Piechart1",
                                             "Scatterplot1", "ANOVAtwofactors1", "Timeseries1", "Lorenzcurve1",
                                             "Stemandleafplot1", "Bulkcontingencytable1", "Bulkdescriptivestatistics1",
                                             "Bulkfrequencytable1", "Dataplot1", "Showall1"}));
    // "Bulk output" is a submenu of the three bulk entries.
    ASSERT_NE(Action("Bulkoutput1")->menu(), nullptr);
    EXPECT_EQ(Action("Bulkoutput1")->menu()->actions().size(), 3);
    ASSERT_NE(Action("StatisticalProcessControl1")->menu(), nullptr);
}

TEST_F(AnalysisMenu, DescriptiveStatisticsByDivisionAndSuitableVariables) {
    struct Case {
        const char* what;
        std::vector<tcolumn> columns;
        bool divided;
        const char* dialog;  // the choice dialog shown, or none
        std::vector<std::string> shown;
        const char* button;
    };
    const std::vector<Case> cases = {
        {"one suitable", {{"mark", KindInteger, Marks}, {"name", KindText, {}}}, false, "", {"mark"}, "Variable"},
        {"several, undivided", {{"mark", KindInteger, Marks}, {"length", KindReal, {1.5, 2, 3}}}, false,
         "Tveelvarform", {"mark", "length"}, "Variable"},
        {"several, divided", {{"mark", KindInteger, Marks}, {"length", KindReal, {1.5, 2, 3}}}, true,
         "Teenvarform", {"length"}, "Variables"},
        {"none", {{"name", KindText, {}}}, false, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.columns);
        if (c.divided) Divide(0);
        Open();
        sink.messages.clear();
        std::string dialog;
        std::vector<std::string> shown;
        std::string button;
        auto atWindow = [&] {
            OnNext<Tbesstaform>([&](Tbesstaform& f) {
                for (const tvariabele* v : f.chosenVariables) shown.push_back(v->name);
                if (f.currentVariable) shown.push_back(f.currentVariable->name);
                button = S(f.Button1->text());
                f.done(0);
            });
        };
        if (std::string(c.dialog) == "Tveelvarform") {
            OnNext<Tveelvarform>([&](Tveelvarform& d) {
                dialog = "Tveelvarform";
                EXPECT_EQ(d.minimum, 1);
                EXPECT_EQ(S(d.windowTitle()), "Descriptive statistics");
                EXPECT_FALSE(d.OKBtn->isEnabled());
                d.IncAllBtn->click();
                atWindow();
                d.OKBtn->click();
            });
        } else if (std::string(c.dialog) == "Teenvarform") {
            OnNext<Teenvarform>([&](Teenvarform& d) {
                dialog = "Teenvarform";
                EXPECT_EQ(d.ListBox1->count(), 2);
                d.ListBox1->setCurrentRow(1);
                atWindow();
                d.OKBtn->click();
            });
        } else if (!c.shown.empty()) {
            atWindow();
        }
        Trigger("Descriptivestatistics1");
        EXPECT_EQ(dialog, c.dialog);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(button, c.button);
        if (c.shown.empty()) {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "variables not suitable");
            EXPECT_EQ(sink.messages[0].caption, "Warning");
        } else {
            EXPECT_TRUE(sink.messages.empty());
        }
        w.reset();
    }
}

TEST_F(AnalysisMenu, StemAndLeafAndLorenzListTheirOwnVariables) {
    Make({{"i0to3", KindInteger, {0, 1, 2, 3, 3}},
          {"i0to2", KindInteger, {0, 1, 2, 2, 2}},
          {"i0to201", KindInteger, {0, 50, 100, 150, 201}},
          {"negative", KindInteger, {-1, 0, 1, 2, 3}},
          {"four", KindInteger, {0, 1, 2, 3}},
          {"whole", KindReal, {0, 1, 2, 3, 4}, 0},
          {"decimals", KindReal, {0, 1, 2, 3, 4}, 2},
          {"labels", KindLabels, {0, 1, 2, 3, 3}}});
    EXPECT_EQ(Listed("Steelblad1Click"), (std::vector<std::string>{"i0to3", "whole"}));
    EXPECT_EQ(Listed("Lorentzkromme1Click"),
              (std::vector<std::string>{"i0to3", "i0to2", "i0to201", "four", "whole", "decimals", "labels"}));
}

TEST(EntryRules, ClassCountOfANewFixedDivision) {
    struct Case {
        int n, bar, dancing;
    };
    for (const Case c : {Case{12, 4, 4}, Case{5, 2, 2}, Case{21, 10, 7}, Case{20, 6, 6}, Case{31, 10, 30},
                         Case{30, 10, 10}, Case{1, 2, 2}}) {
        EXPECT_EQ(BarChartClassCount(c.n), c.bar) << c.n;
        EXPECT_EQ(DancingSamplesClassCount(c.n), c.dancing) << c.n;
    }
    tindeling g;
    EXPECT_TRUE(SetNewClassCount(g, BarChartClassCount(12)));
    EXPECT_EQ(g.fixed.count, 4);
    g.fixed.start = 0;
    EXPECT_FALSE(SetNewClassCount(g, 9));
    EXPECT_EQ(g.fixed.count, 4);
}

TEST_F(AnalysisMenu, TheFrequencyTableOnItsVariableAndItsResultThirtyClosesTheTable) {
    Make({{"mark", KindInteger, Marks}, {"name", KindText, {}}});
    Open();
    const std::string before = S(w->windowTitle());
    OnNext<Tshowfrekform>([&](Tshowfrekform& f) {
        ASSERT_TRUE(f.frequencyGrouping());
        EXPECT_EQ(f.frequencyGrouping()->variable, &Var(0));
        EXPECT_NE(f.frequencyGrouping().get(), Var(0).grouping.get());
        EXPECT_TRUE(f.tableTitle().empty());
        f.done(SwitchDataModeResult);
    });
    Trigger("Frequencytable1");
    EXPECT_EQ(w->result(), SwitchDataModeResult);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(S(w->windowTitle()), before);
}

TEST_F(AnalysisMenu, TheDotPlotOpensOnTheChosenVariableByTheDivision) {
    Make({{"mark", KindInteger, Marks}, {"name", KindText, {}}});
    Open();
    OnNext<Tdotplotform>([&](Tdotplotform& f) {
        EXPECT_EQ(f.Variable(), &Var(0));
        EXPECT_FALSE(f.plot.PerGroup);
        EXPECT_TRUE(f.plot.Title.empty());
        EXPECT_EQ(f.plot.ValueCount, int(Marks.size()));
        EXPECT_EQ(S(f.windowTitle()), "Dotplot");
        f.okbtn->click();
    });
    Trigger("Dotplot1");
}

TEST_F(AnalysisMenu, TheDotPlotOfLongValuesWritesEachAxisLabelWholeAndClearOfTheNext) {
    // Values of fifteen digits and more: labels as wide as a fifth of the axis, the first
    // centred on a tick 40 pixels from the picture's edge.
    const std::vector<std::vector<double>> sets = {{123456789.12, -333333333333333.33, 123456789.12},
                                                   {1e15, 1.2e15, 9.99e14}, {-1e15, 1e15},
                                                   {123456789.123, -0.000012345, 1e15, -98765432.125, 0.5}};
    for (const auto& values : sets) {
        Make({{"length", KindReal, values}, {"name", KindText, {}}});
        Open();
        bool shown = false;
        OnNext<Tdotplotform>([&](Tdotplotform& f) {
            shown = true;
            QApplication::processEvents();
            // As opened, then widened by hand: each width has its own ticks and label widths.
            for (int wider : {0, 60, 200}) {
                f.resize(f.width() + wider, f.height());
                QApplication::processEvents();
                f.PaintBox1->repaint();
                chartstest::ExpectAxisLabelsWhole(f.plot.Axis, "values from " + std::to_string(values[0]));
            }
            f.okbtn->click();
        });
        Trigger("Dotplot1");
        EXPECT_TRUE(shown);
    }
}

TEST_F(AnalysisMenu, TheBarChartOfLongValuesWritesEachClassLabelWholeAndClearOfTheNext) {
    // Class bounds of sixteen digits and more: the first bound centred 10 pixels right of the
    // frequency axis, ten classes of labels wider than their class (a crowded, staggered axis).
    std::vector<double> spread;
    for (int i = 0; i < 30; ++i) spread.push_back(-1e15 + i * 6.9e13 + 0.125);
    const std::vector<std::vector<double>> sets = {{123456789.12, -333333333333333.33, 123456789.12},
                                                   {-1e15, 1e15, 1e15, -1.5e15, 0.5},
                                                   {123456789.123, -0.000012345, 1e15, -98765432.125, 0.5},
                                                   spread};
    for (const char* entry : {"Barchart1", "Frequencypolygon1"})
        for (const auto& values : sets) {
            Make({{"length", KindReal, values}, {"name", KindText, {}}});
            Open();
            bool shown = false;
            OnNext<Tshowhistform>([&](Tshowhistform& f) {
                shown = true;
                QApplication::processEvents();
                // Narrowed by hand, as opened, then widened: each width has its own classes' widths.
                for (int wider : {-150, 150, 60, 200}) {
                    f.resize(f.width() + wider, f.height());
                    QApplication::processEvents();
                    ASSERT_FALSE(f.Picture().isNull());
                    chartstest::ExpectClassLabelsWhole(f.chart.XAxis, f.chart.TitleHeight, ChartBitmap().Image(),
                                                       ChartFont(), std::string(entry) + ", " + std::to_string(values.size()) +
                                                           " values from " + std::to_string(values[0]));
                }
                f.close();
            });
            Trigger(entry);
            EXPECT_TRUE(shown) << entry;
            w.reset();
        }
}

TEST_F(AnalysisMenu, TheBarChartsDataPlotOfLongValuesWritesEachClassWholeAndClearOfTheNext) {
    // The classes' titles, two bounds of sixteen digits each, under the bars of the chart control:
    // two to nine classes, the titles written across the axis.
    std::vector<double> spread;
    for (int i = 0; i < 15; ++i) spread.push_back(-1e15 + i * 1.4e14 + 0.125);
    for (const auto& values : {std::vector<double>{-1e15, 1e15, 1e15, -1.5e15, 0.5}, spread}) {
        Make({{"length", KindReal, values}, {"name", KindText, {}}});
        Open();
        bool shown = false;
        OnNext<Tshowhistform>([&](Tshowhistform& bars) {
            QApplication::processEvents();
            OnNext<Tstatplotform>([&](Tstatplotform& f) {
                shown = true;
                QApplication::processEvents();
                for (int wider : {-150, 150, 60, 300}) {
                    f.resize(f.width() + wider, f.height());
                    QApplication::processEvents();
                    f.Chart1->Repaint();
                    chartstest::ExpectChartLabelsWhole(f.Chart1->Chart(), f.Chart1->Picture(),
                                                       std::to_string(values.size()) + " values");
                }
                f.close();
            });
            bars.BitBtn1->click();
            bars.close();
        });
        Trigger("Barchart1");
        EXPECT_TRUE(shown) << values.size() << " values";
        w.reset();
    }
}

TEST_F(AnalysisMenu, BarChartAndPolygonOpenTheirWindowWithTheNewClassCount) {
    // (entry, values, bar chart, help, classes): a fixed division without a start gets
    // max(n div 3, 2) classes up to 20 values, else 10.
    const struct {
        const char* entry;
        int values;
        bool bars;
        int help;
        int classes;
        double step;  // between the values, so that no top class stays empty
    } cases[] = {{"Barchart1", 9, true, 1550, 3, 0.5}, {"Frequencypolygon1", 5, false, 1015, 2, 0.5},
                 {"Barchart1", 21, true, 1550, 10, 0.45}};
    for (const auto& c : cases) {
        std::vector<double> values;
        for (int i = 0; i < c.values; ++i) values.push_back(c.step * i);
        Make({{"x", KindReal, values}, {"name", KindText, {}}});
        Open();
        bool shown = false;
        OnNext<Tshowhistform>([&](Tshowhistform& f) {
            shown = true;
            EXPECT_EQ(f.IsBarChart(), c.bars);
            EXPECT_EQ(f.HelpContext, c.help);
            ASSERT_TRUE(f.Grouping());
            EXPECT_EQ(f.Grouping()->variable, &Var(0));
            EXPECT_EQ(f.Grouping()->fixed.count, c.classes);
            EXPECT_EQ(f.GroupMode(), 0);
            EXPECT_EQ(S(f.windowTitle()).rfind(c.bars ? "Bar chart | " : "Frequency polygon | ", 0), 0u);
            f.close();
        });
        Trigger(c.entry);
        EXPECT_TRUE(shown) << c.entry;
        w.reset();
    }
}

// An id or free-text column imported as labels has a label per case; the counting windows hold
// 1000 classes. One label more is refused with the warning before any window opens (the window
// threw out of the menu command before), 1000 labels still open the window.
TEST_F(AnalysisMenu, TheCountingEntriesRefuseALabelsVariableOfMoreClassesThanACountHolds) {
    const char* entries[] = {"Barchart1", "Frequencypolygon1", "Piechart1", "Frequencytable1", "Showall1"};
    for (const char* entry : entries)
        for (const int labels : {1000, 1001}) {
            SCOPED_TRACE(std::string(entry) + " " + std::to_string(labels));
            std::vector<double> values;
            for (int i = 1; i <= labels; ++i) values.push_back(i);
            Make({{"id", KindLabels, values}, {"name", KindText, {}}});
            for (int i = 1; i <= labels; ++i) {
                auto l = tlabelrec::Create();
                l->value = i;
                l->text = "case " + std::to_string(i);
                Var(0).labels().Add(std::move(l));
            }
            Open();
            sink.messages.clear();
            bool shown = false;
            if (labels == 1000)
                testsupport::OnNextModal([&](QWidget* m) {
                    shown = true;
                    m->close();
                });
            Trigger(entry);
            if (labels == 1000) {
                EXPECT_TRUE(shown);
                EXPECT_TRUE(sink.messages.empty());
            } else {
                ASSERT_EQ(sink.messages.size(), 1u);
                EXPECT_EQ(sink.messages[0].text,
                          "Too many classes: id has 1001 labels; at most 1000 classes can be made of a variable.");
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            }
            w.reset();
        }
}

TEST_F(AnalysisMenu, MultipleRegressionChoosesItsVariablesAndShowsTheFit) {
    // y = 1 + 2 x exactly, on the numeric variables with values; the text is not offered.
    Make({{"x", KindReal, {1, 2, 3, 4, 5, 6}}, {"name", KindText, {}}, {"y", KindReal, {3, 5, 7, 9, 11, 13}}});
    Open();
    bool shown = false;
    OnNext<TmultivarForm>([&](TmultivarForm& d) {
        EXPECT_EQ(S(d.windowTitle()), "Multiple regression");
        EXPECT_EQ(S(d.Label6->text()), "Dependent variable");
        EXPECT_EQ(S(d.Label7->text()), "Independent variables");
        ASSERT_EQ(d.SrcList->count(), 2);
        d.ComboBox1->setCurrentIndex(1);
        d.SrcList->setCurrentRow(0);
        d.IncludeBtn->click();
        OnNext<Tmultregresform>([&](Tmultregresform& f) {
            shown = true;
            EXPECT_EQ(S(f.windowTitle()), "Multiple regression");
            EXPECT_EQ(f.regression.residualcases.size(), 6u);
            for (const tpersoon* c : f.regression.residualcases) EXPECT_GE(c->position(), 1);
            EXPECT_EQ(S(f.Label2->text()).substr(0, 4), "y = ");
            f.OKBtn->click();
        });
        d.OKBtn->click();
    });
    Trigger("Multipleregression1");
    EXPECT_TRUE(shown);
}

}  // namespace

TEST_F(AnalysisMenu, TheHiddenOneFactorEntryOpensTheAnalysisOfVariance) {
    Make({{"x", KindReal, {1, 2, 3, 4}}, {"g", KindInteger, {1, 1, 2, 2}}, {"t", KindText, {}}});
    Open();
    QAction* entry = Action("ANOVAonefactor1");
    // Its menu is hidden: only a trigger reaches it.
    ASSERT_FALSE(Action("Morestatistics1")->isVisible());
    bool seen = false;
    OnNext<TANOVAform>([&](TANOVAform& f) {
        seen = true;
        EXPECT_EQ(S(f.windowTitle()), "Analysis of Variance and Kruskall-Wallis");
        // Both lists hold the numeric variables with two values.
        EXPECT_EQ(f.ComboBox2->count(), 2);
        EXPECT_EQ(f.ComboBox3->count(), 2);
        EXPECT_EQ(S(f.ComboBox3->itemText(1)), "g");
        EXPECT_FALSE(f.Prepared());
        f.OKBtn->click();
    });
    entry->trigger();
    EXPECT_TRUE(seen);
}

// The one-way analysis of x by g divided into [0, 5) and [5, 10) (or into more classes of 2 from
// 0), opened through its menu entry with x chosen as the user does; check looks at the window,
// which then closes with OK.
void AnalysisMenu::OneFactorOnX(const std::vector<double>& x, const std::vector<double>& g,
                                const std::function<void(TANOVAform&)>& check, int classes) {
    Make({{"x", KindReal, x}, {"g", KindInteger, g}});
    if (classes == 2)
        Divide(1);
    else
        Divide(1, classes, 2);
    Open();
    bool seen = false;
    OnNext<TANOVAform>([&](TANOVAform& f) {
        seen = true;
        const int i = f.ComboBox3->findText(QStringLiteral("x"));
        ASSERT_GE(i, 0);
        f.ComboBox3->setCurrentIndex(i);
        emit f.ComboBox3->activated(i);
        check(f);
        f.OKBtn->click();
    });
    Action("ANOVAonefactor1")->trigger();
    EXPECT_TRUE(seen);
    w.reset();
}

// The one-way analysis of `classes` classes of three cases, x = climb * class + 0, 1, 2 (a spread
// of 1 within each class), g dividing them into classes of 2 from 0.
void AnalysisMenu::OneFactorOnClassesOfThree(int classes, double climb,
                                             const std::function<void(TANOVAform&)>& check) {
    std::vector<double> x, g;
    for (int c = 0; c < classes; ++c)
        for (int j = 0; j < 3; ++j) {
            x.push_back(climb * c + j);
            g.push_back(2 * c + 1);
        }
    OneFactorOnX(x, g, check, classes);
}

// A class data set divided by g into [0, 5) and [5, 10): the one-way analysis of x says on its
// Variables page why it shows nothing when each case is a class of its own or x does not vary
// within the classes; it stayed silent before.
TEST_F(AnalysisMenu, TheOneFactorAnalysisSaysWhyItCannotBeMade) {
    struct tcase {
        std::vector<double> x, g;
        bool prepared;
        std::string note;
    } cases[] = {
        {{1, 2, 3, 5}, {1, 2, 6, 7}, true, ""},
        {{1, 2}, {1, 7}, false,
         "The 2 cases with a value of x fall in 2 classes: the analysis needs at least two classes and more cases "
         "than classes."},
        {{3, 3, 3, 3}, {1, 2, 6, 7}, false, "The values of x do not vary within the classes: the analysis cannot be made."},
        {{1, 1, 4, 4}, {1, 2, 6, 7}, false, "The values of x do not vary within the classes: the analysis cannot be made."},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.note);
        OneFactorOnX(c.x, c.g, [&](TANOVAform& f) {
            EXPECT_EQ(f.Analysis().k, 2);
            EXPECT_EQ(f.Prepared(), c.prepared);
            EXPECT_EQ(S(f.LabelEmptyClass->text()), c.note);
            EXPECT_EQ(f.PageControl1->isTabEnabled(1), c.prepared);
        });
    }
}

// A hundred classes of three cases, their means a tenth apart: the Post Hoc page's 4950 pairs show
// the probabilities of the studentized range's tail summed directly for each pair, and the pairs
// whose tail is above 5 % share a subset. The tails come from one table of the range's inner
// integral (a direct sum per pair kept the window waiting for a minute and a half).
TEST_F(AnalysisMenu, TheOneFactorPostHocOfAHundredClassesShowsEachPairsTail) {
    constexpr int Classes = 100;
    OneFactorOnClassesOfThree(Classes, 0.1, [&](TANOVAform& f) {
        ASSERT_TRUE(f.Prepared());
        const tonewayanova& a = f.Analysis();
        ASSERT_EQ(a.k, Classes);
        ASSERT_EQ(f.DrawGrid4->RowCount(), Classes * (Classes - 1) / 2 + 1);
        // Every 13th pair against the direct sum (all of them would take a minute here).
        for (int row = 1; row < f.DrawGrid4->RowCount(); row += 13) {
            const tposthoc& p = a.pairs[size_t(row - 1)];
            SCOPED_TRACE(p.name);
            const extended q = std::fabs(p.difference) / std::sqrt(a.MSW / 2 * (2.0L / 3));
            const extended want = StudentizedRangeUpperTail(q, a.N - a.k, a.k);
            EXPECT_NEAR(double(p.probability), double(want), 1e-13);
            EXPECT_EQ(f.geefcel4(2, row), rtl::Format("%.4f", {want}));
        }
        // The smallest mean's subset holds the classes whose pair with it is above 5 %.
        int first = 0;
        for (const tposthoc& p : a.sortedpairs)
            if (p.first == 0 && p.probability > 0.05L) ++first;
        EXPECT_GT(first, 0);
        EXPECT_LT(first, Classes - 1);
        EXPECT_GT(a.subsetcount, 1);
        EXPECT_EQ(f.geefcel6(1, first + 1), rtl::Format("%.3f", {a.sorted[size_t(first)].mean}));
        EXPECT_EQ(f.geefcel6(1, first + 2), "");
        // All 4950 pairs are listed, without a line that says otherwise.
        EXPECT_TRUE(f.LabelPairs->isHidden());
    });
}

// A hundred and one classes make 5050 pairs: the Post Hoc grid lists the first 4950 (the pairs
// of 100 classes; the half million of 1000 classes took seconds to list) and the line over it says
// so, while the subsets take every pair.
TEST_F(AnalysisMenu, TheOneFactorPostHocOfManyClassesListsTheFirstPairsAndSaysSo) {
    constexpr int Classes = 101;
    OneFactorOnClassesOfThree(Classes, 0.1, [&](TANOVAform& f) {
        ASSERT_TRUE(f.Prepared());
        const tonewayanova& a = f.Analysis();
        ASSERT_EQ(a.pairs.size(), 5050u);
        EXPECT_EQ(f.DrawGrid4->RowCount(), 4951);
        EXPECT_EQ(f.geefcel4(0, 4950), a.pairs[4949].name);
        EXPECT_FALSE(f.LabelPairs->isHidden());
        EXPECT_EQ(S(f.LabelPairs->text()),
                  "The 101 classes make 5050 pairs: the first 4950, in the order of the classes, are listed; the "
                  "subsets take them all.");
        // The last class, whose pairs are not listed, still has its subset.
        bool placed = false;
        for (int c = 1; c <= a.subsetcount; ++c) placed = placed || !f.geefcel6(c, Classes).empty();
        EXPECT_TRUE(placed);
    });
}

// Three hundred classes whose means climb by half the spread within them: each class that
// differs from the anchor below it anchors a subset of its own, more than the 256 that can be
// numbered. The Variables page says so instead of staying silent.
TEST_F(AnalysisMenu, TheOneFactorAnalysisSaysWhenTheSubsetsCannotBeNumbered) {
    constexpr int Classes = 300;
    OneFactorOnClassesOfThree(Classes, 0.5, [&](TANOVAform& f) {
        EXPECT_EQ(f.Analysis().k, Classes);
        EXPECT_FALSE(f.Prepared());
        EXPECT_TRUE(f.Analysis().toomanysubsets);
        EXPECT_EQ(S(f.LabelEmptyClass->text()),
                  "The means of x in the 300 classes form more than 256 homogeneous subsets, more than can be "
                  "numbered: the analysis cannot be made.");
    });
}

// Every text of the grid stands whole in its cell, 5 pixels from either edge.
void ExpectWhole(const widgets::TDrawGrid& grid, const std::function<std::string(int, int)>& text, int fromrow = 0) {
    const QFontMetrics metrics(grid.font());
    for (int r = fromrow; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string t = text(c, r);
            EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(t.c_str())) + 10, grid.ColWidth(c))
                << grid.objectName().toStdString() << " (" << c << ", " << r << ") " << t;
        }
}

// Numbers of 15 significant digits and of 1e15 keep their first digits in the one-way analysis's
// grids: the columns widen to them (a right-aligned number lost its first digits at the edge).
TEST_F(AnalysisMenu, TheOneFactorGridsShowLongNumbersWhole) {
    const std::vector<std::vector<double>> values = {
        {123456789012345, 123456789012347, 123456789012351, 123456789012360, 123456789012377},
        {1e15, 2e15, 3e15, 5e15, 8e15},
        {1e-12, 2e-12, 3e-12, 5e-12, 8e-12},
    };
    for (const std::vector<double>& x : values) {
        SCOPED_TRACE(x[0]);
        OneFactorOnX(x, {1, 2, 6, 7, 8}, [&](TANOVAform& f) {
            ASSERT_TRUE(f.Prepared());
            ExpectWhole(*f.DrawGrid3, [&](int c, int r) { return f.geefcel3(c, r); });
            ExpectWhole(*f.DrawGrid1, [&](int c, int r) { return f.geefcel(c, r); }, 1);
            ExpectWhole(*f.DrawGrid5, [&](int c, int r) { return f.geefcel5(c, r); });
            ExpectWhole(*f.DrawGrid4, [&](int c, int r) { return f.geefcel4(c, r); });
            ExpectWhole(*f.DrawGrid6, [&](int c, int r) { return f.geefcel6(c, r); });
            ExpectWhole(*f.DrawGrid2, [&](int c, int r) { return f.geefcel2(c, r); });
        });
    }
}

// The same in the two-way analysis: each grouping chosen as the user does, its division dialog
// answered with OK.
TEST_F(AnalysisMenu, TheTwoFactorGridsShowLongNumbersWhole) {
    const std::vector<double> rows = {1, 1, 1, 1, 2, 2, 2, 2}, columns = {1, 2, 1, 2, 1, 2, 1, 2};
    const std::vector<std::vector<double>> values = {
        {123456789012345, 123456789012347, 123456789012351, 123456789012360, 123456789012377, 123456789012391,
         123456789012302, 123456789012333},
        {1e15, 2e15, 3e15, 5e15, 8e15, 1.3e16, 2.1e16, 3.4e16},
    };
    for (const std::vector<double>& x : values) {
        SCOPED_TRACE(x[0]);
        Make({{"x", KindReal, x}, {"r", KindInteger, rows}, {"c", KindInteger, columns}});
        Open();
        bool seen = false;
        OnNext<Tanova2form>([&](Tanova2form& f) {
            seen = true;
            auto choose = [](QComboBox* box, const char* name, bool divides) {
                const int i = box->findText(QString::fromLatin1(name));
                ASSERT_GE(i, 0);
                if (divides) OnNext<Tgroupform>([](Tgroupform& d) { d.OKBtn->click(); });
                box->setCurrentIndex(i);
                emit box->activated(i);
            };
            choose(f.ComboBox2, "r", true);
            choose(f.ComboBox1, "c", true);
            choose(f.ComboBox3, "x", false);
            ASSERT_TRUE(f.ChoicesComplete());
            const ttwowayanova& a = f.Analysis();
            ASSERT_EQ(a.a, 2);
            ASSERT_EQ(a.b, 2);
            EXPECT_NE(a.interaction.sserror, MissingReal);
            EXPECT_NE(a.additive.sserror, MissingReal);
            ExpectWhole(*f.DrawGrid4, [&](int c, int r) { return f.geefcelgrid4(c, r); }, 1);
            ExpectWhole(*f.DrawGrid5, [&](int c, int r) { return f.geefcelgrid5(c, r); }, 1);
            ExpectWhole(*f.DrawGrid6, [&](int c, int r) { return f.geefcel6(c, r); });
            ExpectWhole(*f.DrawGrid7, [&](int c, int r) { return f.geefcel7(c, r); });
            ExpectWhole(*f.DrawGrid1, [&](int c, int r) { return f.geefcelgrid1(c, r, false); }, 1);
            f.OKBtn->click();
        });
        Action("ANOVAtwofactors1")->trigger();
        EXPECT_TRUE(seen);
        w.reset();
    }
}

TEST_F(AnalysisMenu, DrawManySamplesOpensItsWindowOnTheSelectedCasesOnly) {
    Make({{"x", KindReal, {1, 2, 3, 4, 5, 6}}});
    for (int i : {0, 3, 4}) (*ds().cases)[i].setselected(false);
    ds().deselectedcount = 3;
    Open();
    for (bool fails : {false, true}) {
        std::vector<double> inside;
        QWidget* owner = nullptr;
        RegisterDataTableWindow("Steekproeventrekken1Click", [&](QWidget* o) {
            owner = o;
            EXPECT_EQ(ds().deselectedcount, 0);
            for (const tpersoon& c : *ds().cases) {
                EXPECT_TRUE(c.selected());
                inside.push_back(double(CaseReal(Var(0), c)));
            }
            if (fails) throw std::runtime_error("window");
        });
        // The entry is never offered: only its handler reaches it.
        ASSERT_FALSE(Action("Drawmanysamples1")->isVisible());
        if (fails) EXPECT_THROW(w->Steekproeventrekken1Click(), std::runtime_error);
        else Action("Drawmanysamples1")->trigger();
        EXPECT_EQ(owner, w.get());
        EXPECT_EQ(inside, (std::vector<double>{2, 3, 6}));
        std::vector<double> after;
        for (const tpersoon& c : *ds().cases) after.push_back(double(CaseReal(Var(0), c)));
        EXPECT_EQ(after, (std::vector<double>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(ds().deselectedcount, 3);
        EXPECT_FALSE((*ds().cases)[3].selected());
        EXPECT_TRUE((*ds().cases)[2].selected());
    }
    RegisterDataTableWindow("Steekproeventrekken1Click", nullptr);
}

TEST_F(AnalysisMenu, TheContingencyEntryChoosesTwoVariablesAndOpensTheWindow) {
    Make({{"x", KindInteger, {1, 2, 3, 4}}, {"y", KindInteger, {1, 1, 2, 2}}, {"t", KindText, {}}});
    Open();
    std::string shown;
    OnNext<Ttweevarform>([&](Ttweevarform& d) {
        EXPECT_EQ(S(d.windowTitle()), "Contingency table");
        EXPECT_EQ(d.ListBox1->count(), 2);  // not the text variable
        d.SetFirstVariable(&Var(0));
        d.SetSecondVariable(&Var(1));
        d.prepareform();
        OnNext<Tshowkruisform>([&](Tshowkruisform& f) {
            shown = f.rowgrouping()->variable->name + " by " + f.colgrouping()->variable->name;
            EXPECT_EQ(f.tables.size(), 1u);
            EXPECT_EQ(f.kruis.crosstables[0].totalcolumn.total, 4);
            f.okbtn->click();
        });
        d.OKBtn->click();
    });
    Trigger("Contingencytable1");
    EXPECT_EQ(shown, "x by y");
}

// The hidden control-chart entries: the X-chart selection (order box, at least two variables) and
// the p/c choice each open their chart with the chosen variables.
TEST_F(AnalysisMenu, TheControlChartEntriesOpenTheirCharts) {
    Make({{"a", KindReal, {1, 2, 3, 4, 5}}, {"t", KindText, {}}, {"b", KindInteger, {2, 2, 5, 1, 3}},
          {"one", KindInteger, {1}}, {"order", KindInteger, {5, 4, 3, 2, 1}}});
    Open();
    bool shown = false;
    OnNext<TmultivarForm>([&](TmultivarForm& d) {
        EXPECT_EQ(S(d.windowTitle()), "Selection for X-chart");
        EXPECT_EQ(S(d.Label6->text()), "Variable with order");
        EXPECT_EQ(S(d.Label7->text()), "Selected variables");
        // Variables with at least two values; the order box lists each numeric variable once.
        ASSERT_EQ(d.SrcList->count(), 3);
        std::vector<std::string> order;
        for (int i = 0; i < d.ComboBox1->count(); ++i) order.push_back(S(d.ComboBox1->itemText(i)));
        EXPECT_EQ(order, (std::vector<std::string>{"Record number", "a", "b", "one", "order"}));
        EXPECT_EQ(d.ComboBox1->currentIndex(), 0);
        d.SrcList->setCurrentRow(0);
        d.IncludeBtn->click();
        EXPECT_FALSE(d.OKBtn->isEnabled());
        d.SrcList->setCurrentRow(0);
        d.IncludeBtn->click();
        ASSERT_TRUE(d.OKBtn->isEnabled());
        d.ComboBox1->setCurrentIndex(4);
        OnNext<Txkaartform>([&](Txkaartform& f) {
            shown = true;
            EXPECT_EQ(S(f.windowTitle()).substr(0, 12), "X-bar Chart ");
            ASSERT_EQ(f.chart.subgroups.size(), 5u);
            // Ordered by "order", which falls as the cases rise.
            EXPECT_EQ(f.chart.subgroups.front().mean, (5 + 3) / 2.0L);
            f.OKBtn->click();
        });
        d.OKBtn->click();
    });
    Trigger("Xbarchart1");
    EXPECT_TRUE(shown);

    shown = false;
    OnNext<Tselpkaartform>([&](Tselpkaartform& d) {
        ASSERT_EQ(d.ListBox1->count(), 4);  // integer and real variables
        d.ListBox1->setCurrentRow(1);       // b
        d.RadioButton1->setChecked(true);
        OnNext<Tpkaartform>([&](Tpkaartform& f) {
            shown = true;
            EXPECT_TRUE(f.chart.cchart);
            EXPECT_EQ(f.chart.meancount, 13 / 5.0L);
            f.OKBtn->click();
        });
        d.OKBtn->click();
    });
    Trigger("pchart1");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(sink.messages.empty());
}

// The hidden "Correlation matrix": at least two numeric variables with a value, then the window
// on the complete cases; "Variables" chooses again.
TEST_F(AnalysisMenu, TheCorrelationEntryOpensTheMatrix) {
    Make({{"a", KindReal, {1, 2, 4, 3, 5, 6}}, {"t", KindText, {}}, {"b", KindInteger, {2, 1, 3, 5, 4, 6}},
          {"c", KindReal, {3, 3, 1, 2, 5, 4}}});
    Open();
    bool shown = false;
    OnNext<Tveelvarform>([&](Tveelvarform& d) {
        EXPECT_EQ(S(d.windowTitle()), "Correlation matrix");
        EXPECT_EQ(d.minimum, 2);
        ASSERT_EQ(d.SrcList->count(), 3);
        EXPECT_EQ(d.DstList->count(), 0);
        d.SrcList->setCurrentRow(0);
        d.IncludeBtn->click();
        EXPECT_FALSE(d.OKBtn->isEnabled());
        d.SrcList->setCurrentRow(0);
        d.IncludeBtn->click();
        OnNext<Tcorrelatform>([&](Tcorrelatform& f) {
            shown = true;
            EXPECT_EQ(S(f.windowTitle()), "Correlation matrix");
            EXPECT_EQ(f.correlation.p(), 2);
            EXPECT_EQ(f.DrawGrid1->rowCount(), 3);
            EXPECT_EQ(S(f.DrawGrid1->item(0, 2)->text()), "b");
            // "Variables": all three now.
            OnNext<Tveelvarform>([&](Tveelvarform& again) {
                again.IncAllBtn->click();
                again.OKBtn->click();
            });
            f.Button1->click();
            EXPECT_EQ(f.correlation.p(), 3);
            EXPECT_EQ(f.DrawGrid1->rowCount(), 4);
            f.OKBtn->click();
        });
        d.OKBtn->click();
    });
    Trigger("Correlationmatrix1");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(sink.messages.empty());
}

// The hidden "Discriminant analysis" opens its window with the dividers that have two values;
// nothing is computed before both choices.
TEST_F(AnalysisMenu, TheDiscriminantEntryOpensItsWindow) {
    Make({{"a", KindReal, {1, 2, 4, 3, 5, 6}}, {"t", KindText, {}}, {"b", KindInteger, {2}},
          {"c", KindReal, {3, 3, 1, 2, 5, 4}}});
    Open();
    bool shown = false;
    OnNext<Tdiscform>([&](Tdiscform& f) {
        shown = true;
        EXPECT_EQ(S(f.windowTitle()), "Discriminant analysis");
        EXPECT_EQ(f.ComboBox2->count(), 2);  // a and c; b has one value only
        EXPECT_FALSE(f.analysis.computed);
        f.OKBtn->click();
    });
    Trigger("Discriminantanalysis1");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(AnalysisMenu, TheScatterPlotEntryChoosesTwoVariablesAndOpensTheRegressionWindow) {
    Make({{"x", KindReal, {1, 2, 3, 4, 5}}, {"name", KindText, {}}, {"y", KindReal, {2, 4, 5, 4, 5}}});
    Open();
    bool seen = false;
    testsupport::OnNextModal([&](QWidget*) {
        tweevarform->SetFirstVariable(&Var(0));
        tweevarform->SetSecondVariable(&Var(2));
        tweevarform->prepareform();
        OnNext<Tregresform>([&](Tregresform& f) {
            seen = true;
            EXPECT_EQ(S(f.windowTitle()), "Scatter plot | " + DataSetTitle(ds()));
            EXPECT_EQ(f.xvariable, &Var(0));
            EXPECT_EQ(f.yvariable, &Var(2));
            EXPECT_EQ(f.fits.total.n, 5);
            EXPECT_EQ(f.ComboBox1->count(), 2);
            f.BitBtn1->click();
        });
        tweevarform->OKBtn->click();
    });
    Trigger("Scatterplot1");
    EXPECT_TRUE(seen);
}

TEST_F(AnalysisMenu, TheHiddenTwoFactorsEntryOpensTheTwoWayAnalysisOfVariance) {
    Make({{"x", KindReal, {1, 2, 3, 4}}, {"g", KindInteger, {1, 1, 2, 2}}, {"t", KindText, {}}});
    Open();
    ASSERT_FALSE(Action("Morestatistics1")->isVisible());
    bool seen = false;
    OnNext<Tanova2form>([&](Tanova2form& f) {
        seen = true;
        EXPECT_EQ(S(f.windowTitle()), "ANOVA (Twee factoren)");
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        // The three lists hold the numeric variables with two values, none chosen.
        for (QComboBox* box : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) {
            EXPECT_EQ(box->count(), 2);
            EXPECT_EQ(box->currentIndex(), -1);
        }
        EXPECT_FALSE(f.ChoicesComplete());
        f.OKBtn->click();
    });
    Action("ANOVAtwofactors1")->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(AnalysisMenu, TheStemAndLeafEntryOffersSuitableWholeNumbers) {
    // n suits; r is real with decimals, w has a range above 200, m a negative minimum, f too few values.
    const std::vector<double> n = {3, 12, 15, 15, 27};
    Make({{"n", KindInteger, n}, {"r", KindReal, {1, 2, 3, 4, 5}}, {"w", KindInteger, {0, 1, 2, 3, 201}},
          {"m", KindInteger, {-1, 2, 3, 4, 5}}, {"f", KindInteger, {1, 2, 3, 9}}});
    Open();
    std::string shown;
    OnNext<Tsteelbladform>([&](Tsteelbladform& f) {
        shown = f.variable->name;
        EXPECT_EQ(S(f.windowTitle()).rfind("Stem and leaf plot | ", 0), 0u);
        ASSERT_EQ(f.tables.size(), 1u);
        EXPECT_EQ(f.tables[0].cells[2][1].text, "255");
        f.okbtn->click();
    });
    Trigger("Stemandleafplot1");  // the one suitable variable is taken without asking
    EXPECT_EQ(shown, "n");
    EXPECT_TRUE(sink.messages.empty());

    // A second suitable one: the dialog lists both; Cancel opens nothing.
    Make({{"n", KindInteger, n}, {"k", KindReal, {10, 20, 30, 40, 50}, 0}});
    Open();
    int listed = 0;
    OnNext<Teenvarform>([&](Teenvarform& d) {
        listed = d.ListBox1->count();
        EXPECT_EQ(S(d.windowTitle()), "Stem and leaf plot");
        d.reject();
    });
    Trigger("Stemandleafplot1");
    EXPECT_EQ(listed, 2);

    // None suitable: the warning and nothing opens.
    Make({{"w", KindInteger, {0, 1, 2, 3, 201}}});
    Open();
    Trigger("Stemandleafplot1");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "variables not suitable");
}

TEST_F(AnalysisMenu, TheBulkEntriesOpenTheBulkOutputOfTheirMode) {
    Make({{"mark", KindInteger, Marks}, {"length", KindReal, {1.5, 2, 3}}, {"name", KindText, {}}});
    Open();
    struct Case {
        const char* entry;
        const char* caption;
        int page;
    };
    for (const Case& c : {Case{"Bulkdescriptivestatistics1", "Descriptive statistics bulk output", 0},
                          Case{"Bulkfrequencytable1", "Frequency-table bulk output", 1}}) {
        bool opened = false;
        OnNext<TBulkForm>([&](TBulkForm& d) {
            opened = true;
            EXPECT_EQ(S(d.windowTitle()), c.caption);
            EXPECT_EQ(d.Mode, c.page);
            std::vector<std::string> names;
            for (const tvariabele* v : d.Sources()) names.push_back(v->name);
            EXPECT_EQ(names, (std::vector<std::string>{"mark", "length"}));
            d.reject();
        });
        Trigger(c.entry);
        EXPECT_TRUE(opened) << c.entry;
    }
}

// A pupil's file named in other scripts, in a folder with a space: each window that names the data
// set in its title shows the file's name whole, as the file system has it, not "?" for letters
// outside Windows-1252.
TEST_F(AnalysisMenu, EachWindowsTitleShowsThePupilsFileNameWhole) {
    QTemporaryDir dir;
    const std::string file = "klas \u0141ukasz \u00c7a\u011fla \u738b\u82b3.tbn";
    const std::string path = dir.path().toStdString() + "/Mijn lessen/" + file;
    std::filesystem::create_directories(std::filesystem::u8path(path).parent_path());
    Make({{"x", KindInteger, {1, 2, 3, 4, 5, 6}}, {"y", KindInteger, {1, 1, 2, 2, 3, 3}}});
    SaveDataSetAs(ds(), path);
    CurrentDataSet = LoadDataSetFile(path);
    ASSERT_EQ(ds().path, path);
    Open();
    EXPECT_EQ(w->windowTitle().toStdString(), "Data analysis | File " + file);

    // Chooses the variables in the entry's dialog, then reads the window's title and closes it.
    std::string title;
    std::function<void(QWidget*)> act = [&](QWidget* m) {
        if (auto* d = qobject_cast<Teenvarform*>(m)) {
            d->ListBox1->setCurrentRow(0);
            testsupport::OnNextModal(act);
            d->OKBtn->click();
        } else if (auto* d = qobject_cast<TmultivarForm*>(m)) {
            d->MoveAll(d->SrcList, d->DstList);
            testsupport::OnNextModal(act);
            d->OKBtn->click();
        } else if (auto* d = qobject_cast<Tveelvarform*>(m)) {
            d->SrcList->setCurrentRow(0);
            d->SrcList->item(0)->setSelected(true);
            d->IncludeBtn->click();
            testsupport::OnNextModal(act);
            d->OKBtn->click();
        } else if (auto* d = qobject_cast<Ttweevarform*>(m)) {
            d->SetFirstVariable(&Var(0));
            d->SetSecondVariable(&Var(1));
            d->prepareform();
            testsupport::OnNextModal(act);
            d->OKBtn->click();
        } else {
            title = m->windowTitle().toStdString();
            if (auto* d = qobject_cast<QDialog*>(m)) d->done(0);
        }
    };
    const struct {
        const char* entry;
        std::string caption;
    } cases[] = {
        {"Frequencytable1", "Frequency-table | "},
        {"Barchart1", "Bar chart | "},
        {"Piechart1", "Pie chart | "},
        {"Boxplot1", "Boxplot "},
        {"Showall1", "Show all | "},
        {"Stemandleafplot1", "Stem and leaf plot | "},
        {"Lorenzcurve1", "Lorenz curve | "},
        {"Contingencytable1", "Contingency table | "},
        {"Scatterplot1", "Scatter plot | "},
        {"Timeseries1", "Time series "},
        {"Xbarchart1", "X-bar Chart "},
        {"Variables1", "Set-up of file   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        title.clear();
        testsupport::OnNextModal(act);
        Trigger(c.entry);
        EXPECT_EQ(title, c.caption + "File " + file);
    }
}
