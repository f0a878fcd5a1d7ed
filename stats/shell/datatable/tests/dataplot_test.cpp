// The data plot's commands on a typed frequency table, driven through the window's entries:
// the chart (with and without the variable dialog), the two dialogs, and the frequency columns
// from the "Options" menu and from the column popup. With DATAPLOT_SHOT_DIR set the charts and
// the dialogs are also saved as pictures there.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "platform/chart/chartcontrol.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/typedtableforms.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/multivarform.h"
#include "stats/data/dataset.h"
#include "stats/output/outputforms.h"
#include "stats/output/printselform.h"
#include "stats/output/statplotform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/tests/onnext.h"
#include "testsupport/qtapp.h"

using namespace stats;

namespace {

void DataplotShot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("DATAPLOT_SHOT_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

struct DataPlot : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;
    toutputforms outputs;
    std::unique_ptr<Tppnform> w;
    tinstelobject profile;

    void SetUp() override {
        CurrentProfile = &profile;
        CurrentDataSet = NewDataSet();
    }
    void TearDown() override {
        w.reset();
        CurrentDataSet.reset();
        CurrentProfile = nullptr;
    }
    tsetup& ds() { return *CurrentDataSet; }
    tvariabele& Var(const char* name) { return (*ds().variables)[FindVariableIndex(*ds().variables, name)]; }
    // Variables by name and kind, then one row of values per case (MissingReal: no value; the
    // text variable gets "c<row>").
    void Table(std::vector<std::pair<const char*, int16_t>> vars, std::vector<std::vector<double>> rows) {
        for (auto [name, kind] : vars) {
            ds().variables->Add(tvariabele::Create(name, kind));
            if (kind == KindInteger) ds().variables->Last().decimals = 0;
        }
        LayoutCaseRecord(*ds().variables);
        ResetBlankCase(ds());
        for (size_t r = 0; r < rows.size(); ++r) {
            tpersoon& c = AddCase(ds());
            size_t col = 0;
            for (int i = 0; i < ds().variables->Count(); ++i) {
                tvariabele& v = (*ds().variables)[i];
                tgegrecord h;
                if (v.kind == KindText) {
                    h.textvalue = "c" + std::to_string(r + 1);
                } else {
                    const double x = rows[r][col++];
                    h.intvalue = x >= double(MissingReal) ? MissingInteger : int32_t(x);
                    h.realvalue = x >= double(MissingReal) ? MissingReal : extended(x);
                }
                SetCaseValue(ds(), v, c, h);
            }
        }
        ds().changed = false;
    }
    void Open() {
        w = std::make_unique<Tppnform>();
        w->closing = false;
        w->UsePlotMode();
        w->prepareform();
        w->show();
        QApplication::processEvents();
    }
    void Command(const char* name) {
        for (QAction* a : w->findChildren<QAction*>(QString::fromUtf8(name))) return a->trigger();
        QToolButton* b = w->findChild<QToolButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    std::vector<double> Column(const tvariabele& v) {
        std::vector<double> out;
        for (int i = 0; i < ds().cases->Count(); ++i) {
            const tpersoon& c = (*ds().cases)[i];
            const extended x = v.kind == KindReal ? CaseReal(v, c) : extended(CaseInteger(v, c));
            out.push_back(double(x));
        }
        return out;
    }
    static std::string Cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text().toStdString() : ""; }
    // The statistics dialog of the data table, its grid hidden until the first variable (values)
    // and the third (weights) are chosen; then the checks.
    void Statistics(const std::function<void(Tbesstafrekform&)>& check) {
        Open();
        bool seen = false;
        OnNext<Tbesstafrekform>([&](Tbesstafrekform& d) {
            seen = true;
            EXPECT_FALSE(d.StringGrid1->isVisible());
            d.ComboBox1->setCurrentIndex(0);
            d.ComboBox2->setCurrentIndex(2);
            ASSERT_TRUE(d.StringGrid1->isVisible());
            check(d);
        });
        Command("DescriptiveButton");
        EXPECT_TRUE(seen);
    }
};

constexpr double None = double(MissingReal);

TEST_F(DataPlot, StatisticsOfAFrequencyDistribution) {
    Table({{"v", KindInteger}, {"f", KindReal}}, {{10, 1}, {20, 2}, {30, 3}, {40, 4}});
    Statistics([&](Tbesstafrekform& d) {
        EXPECT_EQ(Cell(d.StringGrid1, 0, 0), "Number");
        EXPECT_EQ(Cell(d.StringGrid1, 0, 1), "10");
        EXPECT_EQ(Cell(d.StringGrid1, 1, 0), "Median{class}");
        EXPECT_EQ(Cell(d.StringGrid1, 1, 1), "30.00");
        EXPECT_EQ(Cell(d.StringGrid1, 2, 1), "30.00");
        DataplotShot(d, "39-statistics.png");
        // Ctrl+C: the grid selects nothing, so it copies whole, a line per row.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(d.StringGrid1, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        ASSERT_EQ(copied.size(), 5) << QGuiApplication::clipboard()->text().toStdString();
        EXPECT_EQ(copied[0], QStringLiteral("Number\t10"));
        EXPECT_EQ(copied[1], QStringLiteral("Median{class}\t30.00"));
        // Output to the clipboard: the lines of the statistics, "Spread  " with two blanks.
        OnNext<Tprintselform>([](Tprintselform& p) {
            p.SetItemIndex(2);
            p.accept();
        });
        d.BitBtn4->click();
        ASSERT_EQ(printselform->Memo1->Lines.size(), 6u);
        EXPECT_EQ(printselform->Memo1->Lines[0], "Variable v");
        EXPECT_EQ(printselform->Memo1->Lines[1], "Frequency f");
        EXPECT_EQ(printselform->Memo1->Lines[2], "Number 10");
        EXPECT_EQ(printselform->Memo1->Lines[3], "Mean 30.00");
        EXPECT_EQ(printselform->Memo1->Lines[5].substr(0, 8), "Spread  ");
        // A weight of 2.5: the message, and that case is left out.
        tgegrecord h;
        h.realvalue = 2.5;
        SetCaseValue(ds(), Var("f"), (*ds().cases)[1], h);
        d.ComboBox2->setCurrentIndex(0);
        d.ComboBox2->setCurrentIndex(2);
        EXPECT_EQ(d.StatusText(), "Only integers are allowed at Frequency");
        EXPECT_EQ(Cell(d.StringGrid1, 0, 1), "8");
        d.CloseBtn->click();
    });
}

// Counts as large as an integer variable holds add up past what a 32-bit total holds (it
// overflowed); a count of 1e18 in a real frequency variable is refused with the message for a
// weight the program cannot count, and its case left out.
TEST_F(DataPlot, StatisticsOfHugeFrequenciesCountThemWhole) {
    Table({{"v", KindInteger}, {"f", KindReal}}, {{10, 2147483647}, {20, 2147483647}, {30, 2}, {40, 1e18}});
    Statistics([&](Tbesstafrekform& d) {
        EXPECT_EQ(d.StatusText(), "Only integers are allowed at Frequency");
        EXPECT_EQ(Cell(d.StringGrid1, 0, 1), "4294967296");
        EXPECT_EQ(Cell(d.StringGrid1, 1, 1), "20.00");  // the middle count lies in the second class
        d.CloseBtn->click();
    });
}

TEST_F(DataPlot, ColumnsFromTheOptionsMenuAndThePopup) {
    Table({{"n", KindInteger}, {"r", KindReal}}, {{1, -1.5}, {1, 2.25}, {2, None}});
    ds().variables->Last().decimals = 3;
    Open();
    // Only "n" has no negative value: it is taken without the dialog.
    Command("Relativefrequency1");
    ASSERT_EQ(ds().variables->Count(), 3);
    EXPECT_EQ(Var("% n").decimals, 2);
    EXPECT_EQ(Column(Var("% n")), (std::vector<double>{25, 25, 50}));
    // "% n" qualifies too now, so the dialog asks; Cancel adds nothing.
    OnNext<QDialog>([](QDialog& d) { d.reject(); });
    Command("CumulativeFrequency1");
    ASSERT_EQ(ds().variables->Count(), 3);
    // From the popup: the source's kind and decimals, and the popup's variable is the copy.
    auto* grid = w->DrawGrid1;
    for (const auto& [col, name, kind, decimals] :
         {std::tuple{1, "Cumul. n", KindInteger, 0}, std::tuple{2, "Cumul. r", KindReal, 3}}) {
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(col, 1).center());
        QMenu* popup = w->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        ASSERT_TRUE(popup->isVisible());
        QAction* cumul = popup->findChild<QAction*>(QStringLiteral("Cumulativefrequency2"));
        if (!cumul)
            for (QAction* a : popup->actions())
                if (a->objectName() == QLatin1String("Cumulativefrequency2")) cumul = a;
        ASSERT_NE(cumul, nullptr);
        EXPECT_TRUE(cumul->isVisible());
        popup->hide();
        cumul->trigger();
        tvariabele& c = Var(name);
        EXPECT_EQ(c.kind, kind);
        EXPECT_EQ(c.decimals, decimals);
        EXPECT_EQ(w->menuVariable(), &(*ds().variables)[col - 1]);
    }
    EXPECT_EQ(Column(Var("Cumul. n")), (std::vector<double>{1, 2, 4}));
    EXPECT_EQ(Column(Var("Cumul. r")), (std::vector<double>{-1.5, 0.75, None}));
    // No suitable variable at all: the warning, nothing added.
    w.reset();
    CurrentDataSet = NewDataSet();
    Table({{"r", KindReal}}, {{-1}, {2}});
    Open();
    Command("Relativecumulativefrequency1");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "variables not suitable");
    EXPECT_EQ(ds().variables->Count(), 1);
}

TEST_F(DataPlot, NormalApproximationColumns) {
    Table({{"x", KindInteger}, {"f", KindInteger}}, {{10, 2}, {20, 5}, {25, 3}, {40, 1}});
    Open();
    for (const char* name : {"Normal approximation", "Normal approximation2"}) {
        OnNext<Tdataplotnormalform>([&](Tdataplotnormalform& d) {
            EXPECT_FALSE(d.OKBtn->isEnabled());
            EXPECT_FALSE(d.Memo1->isVisible());
            d.ComboBox1->setCurrentIndex(0);
            EXPECT_FALSE(d.OKBtn->isEnabled());
            EXPECT_TRUE(d.Memo1->isVisible());
            d.ComboBox2->setCurrentIndex(1);
            EXPECT_TRUE(d.OKBtn->isEnabled());
            EXPECT_EQ(d.Memo1->toPlainText().toStdString().substr(0, 9), "Intervals");
            DataplotShot(d, "39-normal.png");
            d.OKBtn->click();
        });
        Command("Normalapproximation1");
        ASSERT_GE(FindVariableIndex(*ds().variables, name), 0) << name;
    }
    EXPECT_NEAR(Column(Var("Normal approximation"))[1] + 0, Column(Var("Normal approximation2"))[1], 1e-12);
    // Two typed classes only: no variable has the three values the boxes ask for, so nothing
    // can be chosen and OK stays off (the model reports "Not enough intervals").
    w.reset();
    CurrentDataSet = NewDataSet();
    Table({{"x", KindInteger}, {"f", KindInteger}}, {{10, 4}, {20, 6}});
    Open();
    OnNext<Tdataplotnormalform>([&](Tdataplotnormalform& d) {
        EXPECT_EQ(d.ComboBox1->count(), 0);
        EXPECT_FALSE(d.OKBtn->isEnabled());
        d.CancelBtn->click();
    });
    Command("Normalapproximation1");
    EXPECT_EQ(ds().variables->Count(), 2);
}

TEST_F(DataPlot, ChartOfATextAndANumericVariableOpensWithoutTheDialog) {
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= 12; ++i) rows.push_back({i == 3 ? None : double(i)});
    Table({{"name", KindText}, {"count", KindInteger}}, rows);
    Open();
    struct tmode {
        const char* command;
        chart::tserieskind kind;
        bool marks;
    } modes[] = {{"BarchartButton", chart::tserieskind::Bar, false},
                 {"Piechart2", chart::tserieskind::Pie, true},
                 {"LinediagramButton", chart::tserieskind::Line, false}};
    for (const tmode& m : modes) {
        bool seen = false;
        OnNext<Tstatplotform>([&](Tstatplotform& f) {
            seen = true;
            chart::tchart& c = f.Chart1->Chart();
            ASSERT_EQ(c.SeriesCount(), 1);
            const chart::tseries& s = c.Series(0);
            EXPECT_EQ(s.Kind(), m.kind);
            EXPECT_EQ(s.Title, "count");
            EXPECT_EQ(s.Name.substr(0, 11), "Lineseries0");
            EXPECT_EQ(s.Marks.Visible, m.marks) << m.command;
            EXPECT_EQ(c.marks(), m.marks) << m.command;
            ASSERT_EQ(s.Count(), 12);
            EXPECT_EQ(s.Point(0).Label, "c1");
            EXPECT_TRUE(s.Point(2).Null);
            EXPECT_EQ(s.Point(3).Y, 4);
            // Bars and lines in the series colour, a pie with one colour per slice.
            EXPECT_EQ(s.PointColor(0) != s.PointColor(1), m.kind == chart::tserieskind::Pie) << m.command;
            EXPECT_EQ(c.BottomAxis().Title, "name");
            EXPECT_EQ(c.BottomAxis().LabelsAngle, 90);
            EXPECT_FALSE(c.Legend.Visible);
            EXPECT_EQ(f.HelpContext, 315);
            DataplotShot(f, (std::string("39-") + m.command + ".png").c_str());
            // The chart's 3-D switch goes back into the data set.
            c.View3D = m.kind != chart::tserieskind::Line;
            f.OKBtn->click();
        });
        Command(m.command);
        EXPECT_TRUE(seen) << m.command;
        EXPECT_EQ(ds().view3d, m.kind != chart::tserieskind::Line);
    }
}

// A name of sixty letters among the cases' names and values of many digits: the bars and the
// line keep a plot of a third of the chart's height under the names turned under the axis, the
// pie keeps its size beside the legend, and nothing runs onto the chart's frame.
TEST_F(DataPlot, ALongNameAndLongValuesLeaveThePlotItsRoomAndStayInsideTheChart) {
    std::vector<std::vector<double>> rows;
    for (double v : {123456789.123, -0.000012345, 1e15, -98765432.125, 0.5, 2.5e14}) rows.push_back({v});
    Table({{"name", KindText}, {"amount", KindReal}}, rows);
    tgegrecord h;
    h.textvalue = std::string(30, 'w') + std::string(30, 'm');
    SetCaseValue(ds(), Var("name"), (*ds().cases)[2], h);
    Open();
    for (const char* command : {"BarchartButton", "Piechart2", "LinediagramButton"}) {
        bool seen = false;
        OnNext<Tstatplotform>([&](Tstatplotform& f) {
            seen = true;
            for (QSize size : {QSize(560, 420), QSize(900, 640)}) {
                f.resize(size);
                QApplication::processEvents();
                f.Chart1->Repaint();
                chart::tchart& c = f.Chart1->Chart();
                const QImage& picture = f.Chart1->Picture();
                const std::string at = std::string(command) + ", chart " + std::to_string(picture.width()) + " by " +
                                       std::to_string(picture.height());
                if (c.HasAxes()) EXPECT_GE(c.PlotRect().Height(), picture.height() / 3) << at;
                else EXPECT_GE(c.Series(0).YRadius(), picture.height() / 8) << at;
                const QRgb panel = canvas::ToQColor(c.Panel.Color).rgb() & 0xffffff;
                int inked = 0;
                for (int y = 1; y < picture.height() - 1; ++y)
                    for (int x : {1, picture.width() - 2}) inked += (picture.pixel(x, y) & 0xffffff) != panel;
                for (int x = 1; x < picture.width() - 1; ++x) inked += (picture.pixel(x, picture.height() - 2) & 0xffffff) != panel;
                EXPECT_EQ(inked, 0) << "a text runs onto the chart's frame, " << at;
            }
            f.OKBtn->click();
        });
        Command(command);
        EXPECT_TRUE(seen) << command;
    }
}

// The values of ten records carry marks; marks of twelve digits stand whole over the first and
// the last bar instead of running past the chart's edges.
TEST_F(DataPlot, MarksOfManyDigitsStandWholeOverTheEndBars) {
    std::vector<std::vector<double>> rows;
    for (double v : {-998877665250.0, 234567890500.0, -345678901750.0, 456789012000.0, 987654321500.0,
                     -876543210250.0, 765432109750.0, 654321098500.0, 112233445500.0, 975310864000.0})
        rows.push_back({v});
    Table({{"name", KindText}, {"amount", KindReal}}, rows);
    Open();
    bool seen = false;
    OnNext<Tstatplotform>([&](Tstatplotform& f) {
        seen = true;
        const chart::tseries& s = f.Chart1->Chart().Series(0);
        ASSERT_TRUE(s.Marks.Visible);
        f.Chart1->Repaint();
        const QImage picture = f.ChartPicture();
        const QColor back = canvas::ToQColor(s.Marks.BackColor);
        auto marked = [&](int x1, int x2) {
            int n = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = x1; x <= x2; ++x) n += QColor(picture.pixel(x, y)) == back;
            return n;
        };
        ASSERT_GT(marked(0, picture.width() - 1), 1000) << "the marks are drawn";
        EXPECT_EQ(marked(0, 1), 0);
        EXPECT_EQ(marked(picture.width() - 2, picture.width() - 1), 0);
        f.OKBtn->click();
    });
    Command("BarchartButton");
    EXPECT_TRUE(seen);
}

// A line through records of one value of eighteen digits: the value axis's span lies below the
// values' precision, so no step of its ticks moves on; the chart still draws, its value written.
TEST_F(DataPlot, ALineOfEqualValuesOfManyDigitsDraws) {
    Table({{"name", KindText}, {"amount", KindReal}}, {{123456789012345678.0}, {123456789012345678.0}});
    Open();
    bool seen = false;
    OnNext<Tstatplotform>([&](Tstatplotform& f) {
        seen = true;
        chart::tchart& c = f.Chart1->Chart();
        ASSERT_EQ(c.SeriesCount(), 1);
        EXPECT_EQ(c.Series(0).Kind(), chart::tserieskind::Line);
        const QImage picture = f.ChartPicture();
        EXPECT_FALSE(picture.isNull());
        EXPECT_GT(c.PlotRect().Height(), 0);
        f.OKBtn->click();
    });
    Command("LinediagramButton");
    EXPECT_TRUE(seen);
}

TEST_F(DataPlot, TwoNumericVariablesAskWhichToPlot) {
    Table({{"a", KindInteger}, {"b", KindReal}}, {{1, 0.5}, {2, 1.5}, {3, 2.5}});
    Open();
    bool plotted = false;
    OnNext<TmultivarForm>([&](TmultivarForm& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "Select variables for data plot");
        EXPECT_EQ(f.Label6->text().toStdString(), "Horizontal axis");
        EXPECT_EQ(f.Label7->text().toStdString(), "Vertical axis");
        ASSERT_EQ(f.ComboBox1->count(), 3);
        EXPECT_EQ(f.ComboBox1->itemText(0).toStdString(), "Record number");
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        ASSERT_EQ(f.SrcList->count(), 2);
        f.SrcList->setCurrentRow(1);
        f.MoveSelected(f.SrcList, f.DstList);
        EXPECT_TRUE(f.OKBtn->isEnabled());
        DataplotShot(f, "39-variables.png");
        OnNext<Tstatplotform>([&](Tstatplotform& p) {
            plotted = true;
            chart::tchart& c = p.Chart1->Chart();
            ASSERT_EQ(c.SeriesCount(), 1);
            EXPECT_EQ(c.Series(0).Title, "b");
            // By record number the bars are numbered as the table numbers its records.
            EXPECT_EQ(c.Series(0).Point(0).Label, "1");
            EXPECT_EQ(c.Series(0).Point(2).Label, "3");
            EXPECT_EQ(c.Series(0).Point(2).Y, 2.5);
            ASSERT_EQ(c.Title.Text.size(), 1u);
            EXPECT_EQ(c.Title.Text[0], "b");
            EXPECT_EQ(c.BottomAxis().Title, "");
            EXPECT_TRUE(c.Series(0).Marks.Visible);
            p.OKBtn->click();
        });
        f.OKBtn->click();
    });
    Command("Barchart2");
    EXPECT_TRUE(plotted);
    EXPECT_FALSE(Var("a").plotted);
    EXPECT_TRUE(Var("b").plotted);
    // Cancel ends the command.
    OnNext<TmultivarForm>([](TmultivarForm& f) { f.CancelBtn->click(); });
    Command("PiechartButton");
}

}  // namespace
