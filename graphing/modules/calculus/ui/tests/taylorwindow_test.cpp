// The Taylor polynomials window opened as the launcher opens it (ModuleStarters().Start(2004)),
// on the calculus document, driven through its controls and its run bar's timer, and checked on
// its series, its table and its picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "common/runcontrol/ui/runbar.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/tests/calculusfixture.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/modules/calculus/ui/taylorform.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

std::unique_ptr<tfunctie> Formula(const std::string& text) {
    auto f = CreateFunctieFromText(text, nullptr);
    CompileFunctie(*f, "x", "", false, true, false, true, "y", "");
    auto axes = t_assen::CreateWithRanges("", "", "", "");
    axes->xname = "x";
    axes->yname = "y";
    CompileForAxes(*f, *axes, false);
    f->SetName("f");
    return f;
}

int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The rows where the picture has green pixels.
std::pair<int, int> GreenRows(const QImage& image) {
    int low = image.height(), high = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x00FF00) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
    return {low, high};
}

const QRgb Green = qRgb(0, 255, 0);

// ln's k-th derivative at 1: (-1)^(k-1) (k-1)!, and ln 1 = 0 for k = 0.
long double LogDerivativeAtOne(int k) {
    if (k == 0) return 0;
    long double factorial = 1;
    for (int i = 2; i < k; ++i) factorial *= i;
    return k % 2 == 1 ? factorial : -factorial;
}

// The number a table text shows ("- 5.1E19" reads -5.1e19); false when the text is no number.
bool ShownNumber(const std::string& text, long double& value) {
    std::string digits;
    for (char ch : text)
        if (ch != ' ') digits.push_back(ch);
    char* end = nullptr;
    value = std::strtold(digits.c_str(), &end);
    return !digits.empty() && *end == '\0';
}

class TaylorWindow : public testing::CalculusStartXYFixture {
protected:
    // The launcher's graph document: one formula over x in [xmin, xmax].
    void Graph(const char* text, const char* xmin, const char* xmax) {
        graph_ = NewGraphDocument();
        graph_->axes = t_assen::CreateWithRanges("-3", "3", xmin, xmax);
        graph_->axes->xname = "x";
        graph_->axes->yname = "y";
        if (text) graph_->Add(Formula(text));
    }
    // The window that opens next (other than `except`) is acted on and closed.
    static void OnWindow(bool& acted, std::function<void(Ttaylorform&)> act, QWidget* except = nullptr) {
        testsupport::OnNextModal(
            [&acted, act](QWidget* w) {
                auto* window = qobject_cast<Ttaylorform*>(w);
                ASSERT_NE(window, nullptr) << w->metaObject()->className();
                acted = true;
                window->resize(1000, 700);
                QApplication::processEvents();
                act(*window);
                window->close();
            },
            except);
    }
    static void Start() {
        int code = TaylorModuleCode;
        ASSERT_TRUE(ModuleStarters().Start(code));
    }
    static void Tick(Ttaylorform& w) { w.Run().control().Timer1Timer(); }
};

TEST_F(TaylorWindow, SineAboutZeroStepsThroughDegree32AndStops) {
    Graph("sin(x)", "-5", "5");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Taylor polynomials"));
        EXPECT_FALSE(w.okbutton->isHidden()) << "Main menu always shows";
        EXPECT_EQ(w.numberedit1->Text(), "0");
        EXPECT_EQ(w.Label1->text(), QStringLiteral("x ="));
        EXPECT_TRUE(w.SpeedButton0->isChecked()) << "the window starts at Step";
        ASSERT_EQ(w.taylorSeries.size(), 33);
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_EQ(w.DrawGrid1->RowCount(), 2);
        EXPECT_EQ(Count(w.Screen(), Green), 0);
        EXPECT_GT(Count(w.Screen(), qRgb(0, 0, 255)), 100) << "the graph in blue";

        // Step: Start draws the constant 0 in green at once, on the horizontal axis.
        w.Startbutton->click();
        EXPECT_TRUE(w.bezig());
        EXPECT_EQ(w.shownDegree, 0);
        for (QToolButton* b : {w.formulebutton, w.Veegbutton, w.SpeedButton5, w.Startbutton})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(w.numberedit1->isEnabled());
        EXPECT_TRUE(w.Stopbutton->isEnabled());
        const auto [low, high] = GreenRows(w.Screen());
        const int axisrow = int(std::lround(double(w.view.mapping.yoffset)));
        EXPECT_LE(low, axisrow + 1);
        EXPECT_GE(high, axisrow - 1);
        EXPECT_LE(high - low, 2) << "a horizontal line two pixels wide";
        EXPECT_EQ(w.DrawGrid1->RowCount(), 2);

        // Each "next" one degree more, the table a row more; after degree 32 the run stops.
        for (int k = 1; k <= 32; ++k) {
            ASSERT_TRUE(w.bezig()) << k;
            w.doorgaanbutton->click();
            EXPECT_EQ(w.shownDegree, k);
        }
        EXPECT_FALSE(w.bezig());
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_TRUE(w.formulebutton->isEnabled());
        EXPECT_TRUE(w.numberedit1->isEnabled());
        EXPECT_EQ(w.DrawGrid1->RowCount(), 34);
        EXPECT_GT(Count(w.Screen(), Green), 100) << "the polynomials stay";
        const QFontMetrics fm(w.DrawGrid1->font());
        EXPECT_EQ(w.DerivativeText(1, 122, fm), "1");
        EXPECT_EQ(w.DerivativeText(2, 122, fm), "0");
        EXPECT_EQ(w.DerivativeText(3, 122, fm), "- 1");
        EXPECT_EQ(w.DerivativeText(33, 122, fm), "");

        // Clipboard takes the picture as the paint box shows it.
        w.BitBtn7->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), w.PaintBox1->size());
        EXPECT_GT(Count(copied, Green), 100);

        // Erase keeps the table's first row.
        w.Veegbutton->click();
        EXPECT_EQ(w.shownDegree, -1);
        EXPECT_EQ(w.DrawGrid1->RowCount(), 2);
        EXPECT_EQ(Count(w.Screen(), Green), 0);
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, LogarithmEndsAtDegree31AndHasNoSeriesLeftOfZero) {
    Graph("ln(x)", "-1", "3");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        EXPECT_EQ(w.startPoint, 1) << "the middle of the horizontal range";
        ASSERT_EQ(w.taylorSeries.size(), 32);
        w.Startbutton->click();
        for (int k = 1; k <= 31 && w.bezig(); ++k) w.doorgaanbutton->click();
        EXPECT_FALSE(w.bezig());
        EXPECT_EQ(w.shownDegree, 31);
        EXPECT_EQ(w.DrawGrid1->RowCount(), 33);

        w.numberedit1->SetNumberEditText("-1");
        EXPECT_EQ(w.startPoint, -1);
        EXPECT_EQ(w.shownDegree, -1);
        EXPECT_FALSE(w.taylorSeries.defined());
        EXPECT_FALSE(w.Startbutton->isEnabled());
        // A speed button leaves Start as it is.
        w.SpeedButton1->click();
        EXPECT_FALSE(w.Startbutton->isEnabled());
        EXPECT_EQ(w.DrawGrid1->RowCount(), 2) << "the headers and an empty row for order 0";
        const QFontMetrics fm(w.DrawGrid1->font());
        EXPECT_EQ(w.DerivativeText(0, 122, fm), "");
        EXPECT_EQ(Count(w.Screen(), Green), 0);
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, TheSineAndItsPolynomialsLeaveEveryAxisLabelWhole) {
    // y from -3 to 3 over x from -5 to 5: the sine and the polynomials cross the labels of the
    // vertical axis in the middle ("- 0.2" and its neighbours once lost their minus signs).
    Graph("sin(x)", "-5", "5");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        w.Startbutton->click();
        for (int k = 1; k <= 7 && w.bezig(); ++k) w.doorgaanbutton->click();
        ASSERT_GE(w.shownDegree, 5);
        ASSERT_TRUE(w.view.mapping.labels);
        EXPECT_GE(w.view.mapping.labels->labels.size(), 6u);
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.Screen(), w.view.mapping), std::vector<std::string>{});
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, EveryDerivativeOfTheLogarithmShowsWholeInItsCell) {
    Graph("ln(x)", "-1", "3");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        w.Startbutton->click();
        for (int k = 1; k <= 31 && w.bezig(); ++k) w.doorgaanbutton->click();
        ASSERT_EQ(w.shownDegree, 31);
        const QFontMetrics fm(w.DrawGrid1->font());
        const int cell = w.DrawGrid1->ColWidth(1);
        // The column lies inside the panel, beside the order column and the scroll bar.
        EXPECT_LE(w.DrawGrid1->ColWidth(0) + cell, w.DrawGrid1->viewport()->width());
        // ln's k-th derivative at 1 is (-1)^(k-1) (k-1)!: up to 30! = 2.65e32 in row 31.
        for (int k = 0; k <= 31; ++k) {
            const long double exact = LogDerivativeAtOne(k);
            const std::string text = w.DerivativeText(k, cell, fm);
            EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(text)), cell - 14) << k << ": " << text;
            long double shown = 0;
            ASSERT_TRUE(ShownNumber(text, shown)) << k << ": " << text;
            EXPECT_NEAR(double(shown), double(exact), std::fabs(double(exact)) * 1e-12) << k << ": " << text;
        }
        // The cases of the old clipped text: row 18 whole, sign and all.
        EXPECT_EQ(w.DerivativeText(18, cell, fm), "- 355687428096000");
    });
    Start();
    EXPECT_TRUE(acted);
}

// The derivative table as the pupil sees it: ln x about x = 1 typed into the start edit, run to
// degree 31 through the run bar. Every row is drawn whole inside its cell (sign and leading
// digits included) and reads as the exact derivative (-1)^(k-1) (k-1)!.
TEST_F(TaylorWindow, TheDrawnTableOfTheLogarithmShowsEveryDerivativeWhole) {
    Graph("ln(x)", "-1", "3");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        auto* start = w.findChild<tnumberedit*>(QStringLiteral("numberedit1"));
        auto* grid = w.findChild<widgets::TDrawGrid*>(QStringLiteral("DrawGrid1"));
        auto* startbutton = w.findChild<QToolButton*>(QStringLiteral("Startbutton"));
        auto* next = w.findChild<QToolButton*>(QStringLiteral("doorgaanbutton"));
        ASSERT_TRUE(start && grid && startbutton && next);
        start->setFocus();
        start->selectAll();
        QTest::keyClicks(start, "1");
        ASSERT_EQ(double(w.startPoint), 1);
        startbutton->click();
        for (int k = 1; k <= 31 && w.bezig(); ++k) next->click();
        ASSERT_EQ(w.shownDegree, 31);
        ASSERT_EQ(grid->RowCount(), 33);
        const QFont font = grid->viewport()->font();
        const QFontMetrics fm(font);
        for (int k = 0; k <= 31; ++k) {
            const long double exact = LogDerivativeAtOne(k);
            grid->MakeVisible(1, k + 1);
            const QRect cell = grid->CellRect(1, k + 1);
            ASSERT_FALSE(cell.isEmpty()) << k;
            ASSERT_LE(cell.right(), grid->viewport()->width()) << "the column lies in view";
            QImage shown(grid->viewport()->size(), QImage::Format_RGB32);
            shown.fill(Qt::white);
            {
                QPainter p(&shown);
                p.setFont(font);
                grid->PaintCells(p, shown.rect());
            }
            // The text the cell holds, drawn unclipped where the cell draws it: its ink stays
            // inside the cell, and the cell shows exactly that ink.
            const std::string text = w.DerivativeText(k, cell.width(), fm);
            const QString t = QString::fromStdString(text);
            const QPoint at(cell.right() - 10 - fm.horizontalAdvance(t), cell.top() + fm.ascent());
            const QRect ink = fm.boundingRect(t).translated(at);
            EXPECT_TRUE(cell.contains(ink)) << k << ": " << text;
            QImage whole(shown.size(), QImage::Format_RGB32);
            whole.fill(Qt::white);
            {
                QPainter p(&whole);
                p.setFont(font);
                p.drawText(at, t);
            }
            // (The current cell's dotted focus frame runs along its border.)
            const QRect inside = cell.adjusted(1, 1, -1, -1);
            EXPECT_EQ(shown.copy(inside), whole.copy(inside)) << k << ": " << text;
            long double value = 0;
            ASSERT_TRUE(ShownNumber(text, value)) << k << ": " << text;
            EXPECT_NEAR(double(value), double(exact), std::fabs(double(exact)) * 1e-14) << k << ": " << text;
        }
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, NormalAndFastMakeTheFirstStepAtTheFirstTickAndStopLeavesTheClock) {
    Graph("cos(x)", "-4", "4");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        for (auto [button, interval] : {std::pair{w.SpeedButton1, 300}, std::pair{w.SpeedButton2, 100}}) {
            button->click();
            w.Startbutton->click();
            EXPECT_EQ(w.shownDegree, -1) << interval << ": nothing before the first tick";
            EXPECT_TRUE(w.Run().Timer1().isActive());
            EXPECT_EQ(w.Run().Timer1().interval(), interval);
            Tick(w);
            EXPECT_EQ(w.shownDegree, 0);
            EXPECT_GT(Count(w.Screen(), Green), 10);
            Tick(w);
            EXPECT_EQ(w.shownDegree, 1);
            w.Stopbutton->click();
            EXPECT_FALSE(w.bezig());
            EXPECT_TRUE(w.Run().Timer1().isActive()) << "Stop leaves the clock on";
            Tick(w);
            EXPECT_EQ(w.shownDegree, 1) << "its ticks do nothing";
        }
        // A real tick at Fast comes after about 100 ms.
        w.Startbutton->click();
        EXPECT_EQ(w.shownDegree, -1);
        QTest::qWait(400);
        EXPECT_GE(w.shownDegree, 0);
        // Escape stops the run.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.bezig());
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, RightToLeftPutsTheReversedNameRightOfTheStartPoint) {
    profile_->left_to_right = false;
    Graph("sin(x)", "-5", "5");
    graph_->axes->xname = "ab";
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        w.tekenf();
        EXPECT_EQ(w.Label1->text(), QStringLiteral("= ba"));
        EXPECT_GT(w.Label1->x(), w.numberedit1->x());
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, TheAxesDialogRedrawsOverTheNewRange) {
    Graph("sin(x)", "-5", "5");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        w.Startbutton->click();
        w.doorgaanbutton->click();
        w.Stopbutton->click();
        testsupport::OnNextModal([](QWidget* d) {
            ASSERT_NE(qobject_cast<TasgetalForm*>(d), nullptr) << d->metaObject()->className();
            auto* xmax = d->findChild<tnumberedit*>(QStringLiteral("xmaxEdit"));
            ASSERT_NE(xmax, nullptr);
            xmax->SetNumberEditText("10");
            d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
        w.SpeedButton5->click();
        EXPECT_EQ(moduleGraphDocument->axes->xmax, 10);
        EXPECT_EQ(w.view.xmax, 10);
        EXPECT_EQ(w.shownDegree, 1) << "the polynomials are drawn again over the new range";
        EXPECT_GT(Count(w.Screen(), Green), 100);
        EXPECT_TRUE(w.Startbutton->isEnabled());
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, StartTextFormulaDialogAndWideDerivatives) {
    Graph("sin(x)", "-5", "5");
    bool acted = false;
    OnWindow(acted, [](Ttaylorform& w) {
        // The same value while nothing is shown redraws nothing.
        const int before = w.redraws;
        w.numberedit1->SetNumberEditText("0.0");
        EXPECT_EQ(w.redraws, before);
        // After a run any change of the text removes the polynomials.
        w.Startbutton->click();
        w.doorgaanbutton->click();
        w.Stopbutton->click();
        EXPECT_EQ(w.shownDegree, 1);
        w.numberedit1->SetNumberEditText("0");
        EXPECT_EQ(w.shownDegree, -1);
        EXPECT_GT(w.redraws, before);
        EXPECT_EQ(Count(w.Screen(), Green), 0);

        // Cancel keeps formula and polynomials.
        w.Startbutton->click();
        w.doorgaanbutton->click();
        w.doorgaanbutton->click();
        w.Stopbutton->click();
        tfunctie* kept = calculusFunction;
        testsupport::OnNextModal([](QWidget* d) {
            auto* dialog = qobject_cast<Tdefform3*>(d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->Edit1->isHidden());
            EXPECT_TRUE(dialog->parameterbutton->isHidden());
            dialog->CancelButton->click();
        });
        w.formulebutton->click();
        EXPECT_EQ(calculusFunction, kept);
        EXPECT_EQ(w.shownDegree, 2);
        EXPECT_GT(Count(w.Screen(), Green), 10);

        // OK replaces the document's formula; its name stays.
        testsupport::OnNextModal([](QWidget* d) {
            auto* dialog = qobject_cast<Tdefform3*>(d);
            ASSERT_NE(dialog, nullptr);
            dialog->Formule1->SetFunctie(CreateFunctieFromText("y = 1/(1-x)", dialog->Formule1));
            dialog->OKButton->click();
        });
        w.formulebutton->click();
        ASSERT_NE(calculusFunction, nullptr);
        EXPECT_NE(calculusFunction, kept);
        EXPECT_EQ(calculusFunction->name, "f");
        EXPECT_EQ(moduleGraphDocument->Formula(0), calculusFunction);
        EXPECT_EQ(w.shownDegree, -1);
        ASSERT_EQ(w.taylorSeries.size(), 33);
        // f^(k)(0) = k!: 20! is too wide for a cell of 122 and shows in exponent notation.
        const QFontMetrics fm(w.DrawGrid1->font());
        EXPECT_EQ(w.DerivativeText(3, 122, fm), "6");
        const std::string wide = w.DerivativeText(20, 122, fm);
        EXPECT_EQ(wide.rfind("2.43290", 0), 0u) << wide;
        EXPECT_NE(wide.find("E18"), std::string::npos) << wide;
        EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(wide)), 122 - 10) << wide;
    });
    Start();
    EXPECT_TRUE(acted);
}

TEST_F(TaylorWindow, WithoutADocumentAFormulaIsAskedAndCancelEndsTheModule) {
    // Cancel: no window, no document.
    testsupport::OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<Tdefform3*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        d->CancelButton->click();
    });
    Start();
    EXPECT_EQ(moduleGraphDocument, nullptr);
    EXPECT_EQ(calculusFunction, nullptr);

    // A table as formula is dropped, and the formula typed opens the window on it.
    graph_ = NewGraphDocument();
    graph_->axes->xname = "x";
    graph_->axes->yname = "y";
    auto table = CreateFunctieFromText("", nullptr);
    table->edittree->kind = EditTable;
    ASSERT_TRUE(table->IsTable());
    graph_->Add(std::move(table));
    bool acted = false;
    testsupport::OnNextModal([&acted](QWidget* w) {
        auto* d = qobject_cast<Tdefform3*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        EXPECT_TRUE(d->Edit1->isHidden());
        d->Formule1->TypeIntoFormula("sin(x)");
        OnWindow(acted, [](Ttaylorform& t) {
            ASSERT_NE(calculusFunction, nullptr);
            EXPECT_FALSE(calculusFunction->IsTable());
            EXPECT_EQ(t.taylorSeries.size(), 33);
            EXPECT_TRUE(t.Startbutton->isEnabled());
        }, d);
        d->OKButton->click();
    });
    Start();
    EXPECT_TRUE(acted);
}

}  // namespace
}  // namespace graphing
