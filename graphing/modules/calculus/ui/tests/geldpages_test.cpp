// The financial mathematics window's pages after the interest page, opened as the launcher opens
// module 2011 and driven through their controls: the period table, graph, zoom and formula
// table; the annuity and bond charts and labels; the life-insurance values; the survival graph,
// its choice of a curve and its trace.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPointer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "graphing/formula/editnode.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/ui/geldform.h"
#include "graphing/modules/calculus/ui/geldformulesform.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "graphing/modules/calculus/ui/tests/geldwindow.h"

namespace graphing {
namespace {

// Pixels near the colour (text is drawn smoothed).
int Near(const QImage& image, canvas::TColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - canvas::GetRValue(colour)) < 60 && std::abs(qGreen(p) - canvas::GetGValue(colour)) < 60 &&
                 std::abs(qBlue(p) - canvas::GetBValue(colour)) < 60;
        }
    return n;
}

void Press(QWidget* w, int x, int y, QEvent::Type type = QEvent::MouseButtonPress) {
    QMouseEvent e(type, QPointF(x, y), w->mapToGlobal(QPointF(x, y)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

std::string Text(const QLabel* l) { return l->text().toStdString(); }

// Opens module 2011 as the launcher does and acts on the window, which closes afterwards unless
// the action closed it.
void OpenFinance(const std::function<void(Tgeldform&)>& act) {
    auto profile = tinstelobject::CreateDefaults();
    profile->left_to_right = true;
    currentProfile = profile.get();
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* widget) {
        auto* w = qobject_cast<Tgeldform*>(widget);
        ASSERT_NE(w, nullptr);
        shown = true;
        QPointer<Tgeldform> open = w;
        act(*w);
        if (open && open->isVisible()) open->close();
    });
    int code = FinanceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(code));
    EXPECT_TRUE(shown);
    currentProfile = nullptr;
}

// The chart at 1000 x 650 in the window's normal state.
void NormalSize(Tgeldform& w) {
    w.showNormal();
    w.resize(1000, 650);
    QApplication::processEvents();
}

// The user's path: the launcher opens module 2011; each page is entered and "Formulas" pressed.
TEST(GeldPagesStart, EveryPageFromTheLauncher) {
    OpenFinance([](Tgeldform& window) {
        Tgeldform* w = &window;
        w->PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(w->model->termijnen[0]->uitkomst, "2593.742");
        EXPECT_EQ(w->model->termijnen[1]->uitkomst, "2685.064");
        EXPECT_GT(Count(w->PaintBox6->Picture(), GraphColourTable[1]), 100);
        w->BitBtn6->click();
        QApplication::processEvents();
        ASSERT_NE(w->formulesvenster, nullptr);
        EXPECT_TRUE(w->formulesvenster->isVisible());
        EXPECT_EQ(w->formulesvenster->windowTitle(), "Formulas");
        w->PageControl1->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_EQ(w->formulesvenster, nullptr);
        EXPECT_EQ(Text(w->Label8), "129.50");
        EXPECT_GT(Count(w->PaintBox5->Picture(), canvas::clNavy), 100);
        w->PageControl1->setCurrentIndex(3);
        QApplication::processEvents();
        EXPECT_EQ(Text(w->Label14), "1154.43");
        EXPECT_GT(Count(w->PaintBox3->Picture(), canvas::clBlue), 100);
        w->PageControl1->setCurrentIndex(4);
        QApplication::processEvents();
        EXPECT_EQ(Text(w->levenlabels[5][0]), "0.00");
        w->PageControl1->setCurrentIndex(5);
        QApplication::processEvents();
        EXPECT_EQ(Text(w->Label70), "14.4");
        EXPECT_EQ(Text(w->Label71), "18.3");
        EXPECT_GT(Count(w->PaintBox4->Picture(), canvas::clBlack), 500);
        // The formula table closes with the window.
        w->PageControl1->setCurrentIndex(1);
        w->BitBtn6->click();
        QApplication::processEvents();
        ASSERT_NE(w->formulesvenster, nullptr);
        QPointer<Tgeldformulesform> table = w->formulesvenster;
        w->BitBtn2->click();
        QApplication::processEvents();
        EXPECT_TRUE(!table || !table->isVisible());
    });
}

// The widest run of neighbouring pixel columns with ink between rows y0 and y1, right of x0.
int WidestInk(const QImage& image, int x0, int y0, int y1) {
    int widest = 0, run = 0;
    for (int x = std::max(x0, 0); x < image.width(); ++x) {
        bool ink = false;
        for (int y = std::max(y0, 0); y < std::min(y1, image.height()) && !ink; ++y) ink = qGray(image.pixel(x, y)) < 128;
        run = ink ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

// A term of thousands of years writes a year number, and the values of a year, only every so
// many columns, so that each stands clear of the next instead of all running into one smear.
TEST(GeldPagesStart, ALongTermWritesItsYearsAndNumbersApart) {
    OpenFinance([](Tgeldform& w) {
        NormalSize(w);
        w.PageControl1->setCurrentIndex(2);
        w.CheckBox4->click();  // with numbers
        for (int years : {40, 9999}) {
            w.LMDSpinEdit1->setValue(years);
            QApplication::processEvents();
            const QImage chart = w.PaintBox5->Picture();
            const tstaafgrafiek& g = w.annuiteitgrafiek;
            const int h = w.regelhoogte, wide = QFontMetrics(w.PaintBox5->font()).horizontalAdvance("99999999");
            SCOPED_TRACE(years);
            EXPECT_GT(WidestInk(chart, g.left + 2, g.bottom + 3, g.bottom + 3 + h), 3);
            EXPECT_LT(WidestInk(chart, g.left + 2, g.bottom + 3, g.bottom + 3 + h), wide);
            EXPECT_GT(WidestInk(chart, g.left + 2, g.bottom + h + 5, g.bottom + 2 * h + 5), 3);
            EXPECT_LT(WidestInk(chart, g.left + 2, g.bottom + h + 5, g.bottom + 2 * h + 5), wide);
        }
    });
}

// Rates whose powers leave the reals: (1 + i)^n beyond them makes the payment K i (and a bond
// worth c F / r), a rate too small to move 1 + i pays as 0 % does, instead of a value of 0.00.
TEST(GeldPagesStart, RatesBeyondThePrecisionOfThePowersPayTheirLimits) {
    struct Case {
        const char* rate;
        int years;
        const char *annuity, *bond;
    } cases[] = {
        {"5", 10, "129.50", "1154.43"},
        {"1000", 9999, "10000.00", "7.00"},
        {"0.0000000000000000000001", 10, "100.00", "1700.00"},
    };
    OpenFinance([&](Tgeldform& w) {
        NormalSize(w);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rate);
            w.PageControl1->setCurrentIndex(2);
            w.tnumberedit2->setText(QString::fromLatin1(c.rate));
            w.LMDSpinEdit1->setValue(c.years);
            QApplication::processEvents();
            EXPECT_EQ(Text(w.Label8), c.annuity);
            w.PageControl1->setCurrentIndex(3);
            w.tnumberedit5->setText(QString::fromLatin1(c.rate));
            w.LMDSpinEdit2->setValue(c.years);
            QApplication::processEvents();
            EXPECT_EQ(Text(w.Label14), c.bond);
        }
    });
}

class GeldPages : public GeldWindow {
protected:
    void Page(int i) {
        w_->PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
    }
    t_assen& PeriodAxes() { return *w_->periodegrafiek->axes; }
};

TEST_F(GeldPages, PeriodYearsRangesAndInputs) {
    Page(1);
    EXPECT_EQ(w_->model->termijnjaren, 10);
    EXPECT_DOUBLE_EQ(double(PeriodAxes().xmax), 10.5);
    const struct {
        int years;
        double minimum;
    } cases[] = {{7, -0.5}, {8, -0.9}, {16, -1.9}, {26, -2.9}};
    for (const auto& c : cases) {
        w_->LMDSpinEdit13->setValue(c.years);
        EXPECT_DOUBLE_EQ(double(PeriodAxes().xmin), c.minimum) << c.years;
        EXPECT_DOUBLE_EQ(double(PeriodAxes().xmax), c.years + 0.5);
    }
    // Years 0 leave the page as it was.
    const QImage before = w_->PaintBox6->Picture();
    w_->LMDSpinEdit13->setValue(0);
    EXPECT_EQ(w_->model->termijnjaren, 26);
    EXPECT_EQ(w_->PaintBox6->Picture(), before);
    w_->LMDSpinEdit13->setValue(10);
    // A percentage below 0.1: the top at K * 1.05 + 0.02 with 10 % margins.
    Type(w_->tnumberedit13, "0.05");
    EXPECT_NEAR(double(PeriodAxes().ymax), 1050.02 + 5.002, 1e-9);
    EXPECT_NEAR(double(PeriodAxes().ymin), 994.998, 1e-9);
    Type(w_->tnumberedit13, "10");
    // A capital of 0 draws the axes without staircases.
    Type(w_->tnumberedit12, "0");
    EXPECT_EQ(Count(w_->PaintBox6->Picture(), GraphColourTable[0]), 0);
    EXPECT_EQ(Count(w_->PaintBox6->Picture(), GraphColourTable[1]), 0);
    EXPECT_GT(Count(w_->PaintBox6->Picture(), canvas::clBlack), 500);
}

TEST_F(GeldPages, ThePeriodGraphKeepsToItsOwnPicture) {
    // A resize reaches every page; the interest graph's picture and conversions stay its own.
    Page(1);
    Page(0);
    w_->resize(1060, 700);
    QApplication::processEvents();
    const tpixelmapping interest = w_->omrekening;
    w_->tekenperiod();
    EXPECT_EQ(w_->rentebeeld.Image(), w_->PaintBox1->Picture());
    EXPECT_EQ(w_->omrekening.xscale, interest.xscale);
    EXPECT_NE(w_->omrekening.xscale, w_->periodeomrekening.xscale);
}

TEST_F(GeldPages, PeriodTableShowAndSelect) {
    Page(1);
    widgets::TDrawGrid* g = w_->DrawGrid1;
    EXPECT_EQ(g->ColCount(), 4);
    EXPECT_EQ(g->RowCount(), 7);
    // The "Select" spin box lies over column 2, row 6.
    const QRect cell = g->CellRect(2, 6);
    EXPECT_EQ(w_->LMDSpinEdit14->geometry().left(), cell.left());
    EXPECT_EQ(w_->LMDSpinEdit14->geometry().top(), cell.top() + 2);
    EXPECT_EQ(w_->LMDSpinEdit14->minimum(), 1);
    EXPECT_EQ(w_->LMDSpinEdit14->maximum(), 1000);
    // "Show" on "Day" draws its 3650 steps.
    const QRect day = g->CellRect(0, 5);
    Press(g->viewport(), day.center().x(), day.center().y());
    QApplication::processEvents();
    EXPECT_TRUE(w_->model->termijnen[4]->tonen);
    EXPECT_EQ(w_->periodestappen, 10 + 40 + 3650);
    // "Select" takes the spin box's periods.
    w_->LMDSpinEdit14->setValue(1000);
    EXPECT_EQ(w_->model->kiestermijn().perioden, 1000);
    EXPECT_FALSE(w_->model->kiestermijn().uitkomst.empty());
}

TEST_F(GeldPages, PeriodZoomBandAndClicks) {
    Page(1);
    common::tpicturebox* box = w_->PaintBox6;
    const QImage plain = box->Picture();
    const t_assen before = PeriodAxes();
    Press(box, 200, 150);
    Press(box, 400, 300, QEvent::MouseMove);
    Press(box, 400, 300, QEvent::MouseButtonRelease);
    EXPECT_TRUE(w_->zoomklaar);
    EXPECT_NE(box->Picture(), plain);
    // A click outside removes the band without zooming.
    Press(box, 600, 450);
    Press(box, 600, 450, QEvent::MouseButtonRelease);
    EXPECT_EQ(box->Picture(), plain);
    EXPECT_DOUBLE_EQ(double(PeriodAxes().xmin), double(before.xmin));
    EXPECT_DOUBLE_EQ(double(PeriodAxes().xmax), double(before.xmax));
    // A click inside zooms to the band.
    Press(box, 200, 150);
    Press(box, 400, 300, QEvent::MouseMove);
    Press(box, 400, 300, QEvent::MouseButtonRelease);
    const tpixelmapping m = w_->periodeomrekening;
    Press(box, 300, 200);
    Press(box, 300, 200, QEvent::MouseButtonRelease);
    EXPECT_NEAR(double(PeriodAxes().xmin), double((200 - m.xoffset) / m.xscale), 1e-9);
    EXPECT_NEAR(double(PeriodAxes().xmax), double((400 - m.xoffset) / m.xscale), 1e-9);
    EXPECT_NEAR(double(PeriodAxes().ymax), double((150 - m.yoffset) / m.yscale), 1e-9);
    EXPECT_NEAR(double(PeriodAxes().ymin), double((300 - m.yoffset) / m.yscale), 1e-9);
    // A band without width cannot be zoomed into; nor one beyond 1E10.
    {
        common::trecordingsink sink;
        w_->zoomrechthoek.setCoords(250, 150, 250, 300);
        w_->inzoomButtonClick();
        Type(w_->tnumberedit12, "9000000000");
        w_->zoomrechthoek.setCoords(200, 150, 400, 300);
        w_->inzoomButtonClick();
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[0].text, "Area too small. Cannot zoom");
        EXPECT_EQ(sink.messages[1].text, "Area too large. Cannot zoom");
        EXPECT_EQ(sink.messages[1].kind, common::mtWarning);
        EXPECT_GT(double(PeriodAxes().ymax), 1e10);
        EXPECT_DOUBLE_EQ(double(PeriodAxes().xmin), double(PeriodeMinimum(10)));
    }
    // A change of the inputs undoes the zoom.
    w_->LMDSpinEdit13->setValue(9);
    EXPECT_DOUBLE_EQ(double(PeriodAxes().xmax), 9.5);
}

TEST_F(GeldPages, FormulaTableRowsAndRepreparation) {
    Page(1);
    w_->BitBtn6->click();
    QApplication::processEvents();
    Tgeldformulesform* f = w_->formulesvenster;
    ASSERT_NE(f, nullptr);
    // "Year" has no fraction 1/n.
    const teditnode& year = *w_->model->termijnen[0]->formule->edittree;
    const teditnode& brackets = *year.Child(year.Count() - 2);
    for (int i = 0; i < brackets.Count(); ++i) EXPECT_NE(brackets.Child(i)->text, "breuk");
    // Every term row takes the greatest formula height.
    const int h = f->DrawGrid1->RowHeight(1);
    EXPECT_EQ(h, f->formulehoogte);
    for (int r = 2; r < 7; ++r) EXPECT_EQ(f->DrawGrid1->RowHeight(r), h) << r;
    EXPECT_EQ(f->DrawGrid1->RowHeight(0), 40);
    EXPECT_EQ(f->height(), 7 * h + 50);
    // A change of capital, percentage, years or "Select" prepares it again.
    Type(w_->tnumberedit12, "2000");
    EXPECT_EQ(f->kapitaaltekst, "2000");
    EXPECT_EQ(w_->model->termijnen[0]->uitkomst, "5187.485");
    Type(w_->tnumberedit13, "5");
    EXPECT_EQ(f->rentetekst, "5");
    f->herberekenen = false;
    w_->LMDSpinEdit13->setValue(3);
    EXPECT_TRUE(f->herberekenen);
    f->herberekenen = false;
    w_->LMDSpinEdit14->setValue(7);
    EXPECT_TRUE(f->herberekenen);
    // The names stand in their staircases' colours.
    const QImage shot = f->DrawGrid1->grab().toImage();
    EXPECT_GT(Near(shot, GraphColourTable[0]), 10);
    EXPECT_GT(Near(shot, GraphColourTable[1]), 10);
    EXPECT_GT(Near(shot, GraphColourTable[5]), 10);
    // A page change closes it.
    Page(0);
    EXPECT_EQ(w_->formulesvenster, nullptr);
}

TEST_F(GeldPages, AnnuityChartsAndInputs) {
    Page(2);
    EXPECT_EQ(Text(w_->Label8), "129.50");
    EXPECT_DOUBLE_EQ(double(w_->annuiteitgrafiek.asmaximum), 150);
    EXPECT_FALSE(w_->GroupBox11->isVisible());
    w_->CheckBox5->click();
    QApplication::processEvents();
    EXPECT_TRUE(w_->GroupBox11->isVisible());
    EXPECT_GT(Count(w_->PaintBox2->Picture(), canvas::clRed), 100);
    // A term of 0 is not taken.
    w_->LMDSpinEdit1->setValue(0);
    EXPECT_EQ(w_->annlooptijd, 10);
    // 40 years on this width drop the numbers' decimals.
    w_->CheckBox4->click();
    w_->LMDSpinEdit1->setValue(40);
    EXPECT_EQ(w_->annlooptijd, 40);
    EXPECT_LT(w_->annuiteitgrafiek.decimalen, 2);
    Type(w_->tnumberedit2, "0");
    EXPECT_EQ(Text(w_->Label8), "25.00");
}

TEST_F(GeldPages, BondDurationAndVolatility) {
    Page(3);
    EXPECT_EQ(Text(w_->Label14), "1154.43");
    EXPECT_DOUBLE_EQ(double(w_->obligatiegrafiek.asmaximum), 1500);
    EXPECT_FALSE(w_->Label54->isVisible());
    w_->CheckBox8->click();
    QApplication::processEvents();
    EXPECT_TRUE(w_->Label54->isVisible());
    EXPECT_EQ(Text(w_->Label54), "7.705");
    EXPECT_EQ(Text(w_->Label59), "7.338");
    // At 0 % effective the volatility equals the duration.
    Type(w_->tnumberedit5, "0");
    EXPECT_EQ(Text(w_->Label54), Text(w_->Label59));
    // An amount of 0: the present values sum to 0.
    Type(w_->tnumberedit3, "0");
    EXPECT_EQ(Text(w_->Label54), "0.000");
    EXPECT_EQ(Text(w_->Label59), "0.000");
    EXPECT_DOUBLE_EQ(double(w_->obligatiegrafiek.asmaximum), 1);
}

TEST_F(GeldPages, LifeInsuranceValues) {
    Page(4);
    for (int i = 0; i < 6; ++i)
        for (int s = 0; s < 2; ++s) EXPECT_EQ(Text(w_->levenlabels[i][s]), "0.00");
    w_->LMDSpinEdit3->setValue(50);
    Type(w_->tnumberedit7, "1000");
    EXPECT_EQ(Text(w_->levenlabels[0][0]), "1480.24");
    EXPECT_EQ(Text(w_->levenlabels[0][1]), "1480.24");
    EXPECT_EQ(Text(w_->levenlabels[5][0]), "1480.24");
    w_->LMDSpinEdit3->setValue(40);
    Type(w_->tnumberedit7, "0");
    Type(w_->tnumberedit10, "1000");
    EXPECT_EQ(Text(w_->levenlabels[3][0]), "4505.22");
    // The other table changes the values.
    w_->ComboBox1->setCurrentIndex(1);
    EXPECT_NE(Text(w_->levenlabels[3][0]), "4505.22");
    w_->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(Text(w_->levenlabels[3][0]), "4505.22");
    // A from year after its to year gives 0.
    w_->LMDSpinEdit8->setValue(100);
    w_->LMDSpinEdit9->setValue(90);
    EXPECT_EQ(Text(w_->levenlabels[3][0]), "0.00");
    EXPECT_EQ(Text(w_->levenlabels[3][1]), "0.00");
}

TEST_F(GeldPages, SurvivalChoiceAndTrace) {
    Page(5);
    EXPECT_EQ(Text(w_->Label70), "14.4");
    EXPECT_EQ(Text(w_->Label71), "18.3");
    w_->lmdcheckman->click();
    QApplication::processEvents();
    const tpixelmapping m = w_->overlevingomrekening;
    const int X = ClampToScreen(80 * m.xscale + m.xoffset);
    const int Y = ClampToScreen(w_->model->Overleving(2, 80) * m.yscale + m.yoffset) + 3;
    Press(w_->PaintBox4, X, Y);
    EXPECT_EQ(w_->gekozenkromme, 0);
    w_->tracebutton->click();
    Press(w_->PaintBox4, X + 1, Y, QEvent::MouseMove);
    ASSERT_EQ(w_->tracelabels.size(), 1u);
    EXPECT_EQ(w_->tracelabels[0].rfind("Woman (", 0), 0u);
    EXPECT_GT(Count(w_->PaintBox4->Picture(), canvas::clYellow), 100);
    // Unchecking both sexes clears the trace curve.
    w_->lmdcheckvrouw->click();
    EXPECT_EQ(w_->gekozenkromme, -1);
    w_->tracelabels.clear();
    Press(w_->PaintBox4, X + 5, Y, QEvent::MouseMove);
    EXPECT_TRUE(w_->tracelabels.empty());
    // A marginal age of 0 is not taken.
    w_->LMDSpinEdit20->setValue(0);
    EXPECT_EQ(w_->marginaleleeftijd, 65);
}

// With the trace on, a press on another curve moves the labels onto it at once, where the pointer
// stands, without waiting for the pointer to move on.
TEST_F(GeldPages, APressOnAnotherCurveMovesTheTraceLabelsAtOnce) {
    Page(5);
    w_->krommen[2]->click();  // death rate percentage beside the survival curve
    w_->tracebutton->click();
    QApplication::processEvents();
    const tpixelmapping m = w_->overlevingomrekening;
    const int X = ClampToScreen(55 * m.xscale + m.xoffset);
    const int survival = ClampToScreen(w_->model->Overleving(1, 55) * m.yscale + m.yoffset);
    const int bottom = ClampToScreen(0 * m.yscale + m.yoffset) - 2;
    Press(w_->PaintBox4, X, survival);
    Press(w_->PaintBox4, X, survival, QEvent::MouseMove);
    ASSERT_EQ(w_->tracelabels.size(), 2u);
    EXPECT_EQ(w_->tracelabels[0], "Man (55 ; 89.43%)");
    // The pointer goes down to the death rates and presses there without moving on.
    Press(w_->PaintBox4, X, bottom, QEvent::MouseMove);
    Press(w_->PaintBox4, X, bottom);
    EXPECT_EQ(w_->gekozenkromme, 2);
    ASSERT_EQ(w_->tracelabels.size(), 2u);
    EXPECT_EQ(w_->tracelabels[0], "Man (55 ; 0.94%)");
    EXPECT_GT(Count(w_->PaintBox4->Picture(), canvas::clYellow), 100);
}

}  // namespace
}  // namespace graphing
