// The financial mathematics window, opened as the launcher opens module 2011 and driven through
// its controls: the interest page's formulas, picture, steps, trace and inputs, and the rules of
// the tool bar per page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>
#include <QToolButton>

#include "graphing/formula/editnode.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/gelddraw.h"
#include "graphing/modules/calculus/ui/geldform.h"
#include "graphing/modules/study/studydrawing.h"
#include "common/frame/picturebox.h"
#include <QMouseEvent>
#include <QTest>
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "graphing/modules/calculus/ui/tests/geldwindow.h"

namespace graphing {
namespace {

// Flattens a formula tree into one string that a test can compare. The children of the root are
// joined by "|" with nothing around them, and a nested node is written as its kind number with its
// children in brackets. "C = 1 * (1.07)|4[t]" is thus a text followed by a node of kind 4 that
// holds the text t, the exponent.
std::string Tree(const teditnode& n) {
    // Only a childless text node ends the recursion with its bare text. The text of a node of
    // another kind does not appear in the result, only its kind and children.
    if (n.kind == EditText && n.Count() == 0) return n.text;
    // The root is recognised by its missing parent, so a subtree passed in directly would still
    // carry its kind and brackets.
    const bool root = !n.parent;
    std::string s = root ? "" : std::to_string(int(n.kind)) + "[";
    for (int i = 0; i < n.Count(); ++i) s += (i ? "|" : "") + Tree(*n.Child(i));
    return root ? s : s + "]";
}

TEST(GeldStart, TheModuleOpensTheWindowOnTheInterestPage) {
    auto profile = tinstelobject::CreateDefaults();
    profile->left_to_right = true;
    currentProfile = profile.get();
    // An ASSERT inside the handler leaves only the handler, so this flag tells the test body that
    // a window of the right class really appeared.
    bool shown = false;
    // The handler has to be registered before Start, because the checks run while the window is
    // open.
    testsupport::OnNextModal([&](QWidget* widget) {
        auto* w = qobject_cast<Tgeldform*>(widget);
        ASSERT_NE(w, nullptr);
        shown = true;
        EXPECT_EQ(w->windowTitle(), "Financial mathematics");
        EXPECT_TRUE(w->isMaximized());
        ASSERT_EQ(w->PageControl1->count(), 6);
        const char* pages[] = {"Continuous interest", "Period", "Annuity", "Bond", "Life insurance", "Survival graphs"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(w->PageControl1->tabText(i), pages[i]);
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        EXPECT_EQ(Tree(*w->formule1->EditTree()), "C = 1 * (1.07)|4[t]");
        // Read from the outside in, this is 1 over 1.07 raised to t: kind 3 holds the numerator 1
        // and then a kind 5 node with the base and its exponent.
        EXPECT_EQ(Tree(*w->formule2->EditTree()), "PV = 1 * |3[1|5[1.07|4[t]]]");
        EXPECT_TRUE(w->magwijzigen);
        // The life tables are loaded and worked out at 4 %.
        EXPECT_EQ(w->model->lx[0][65], 7673360);
        EXPECT_EQ(w->model->termijnen.size(), 6u);
        // Closes the window from within the handler, so that Start can return to the test.
        w->BitBtn2->click();
    });
    int code = FinanceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(code));
    EXPECT_TRUE(shown);
    // The profile belongs to this test and dies with it, so the global pointer must not outlive
    // it.
    currentProfile = nullptr;
}

TEST_F(GeldWindow, FormulasAndPresentValue) {
    EXPECT_FALSE(w_->formule2->isVisible());
    w_->CheckBox1->click();
    EXPECT_TRUE(w_->formule2->isVisible());
    EXPECT_GT(Count(Picture(), canvas::clBlue), 50);
    // Both formulas take the inputs: C(2) = 1.07^2 and PV(2) = 1/1.07^2.
    bool ok = true;
    EXPECT_NEAR(double(EvaluateFunctie(*w_->groeiformule, ok, 2)), 1.1449, 1e-12);
    EXPECT_NEAR(double(EvaluateFunctie(*w_->cwformule, ok, 2)), 1 / 1.1449, 1e-12);
    // A capital with p is pi times the growth.
    Type(w_->numberedit1, "p");
    EXPECT_NEAR(double(EvaluateFunctie(*w_->groeiformule, ok, 1)), 3.14159265358979 * 1.07, 1e-9);
}

TEST_F(GeldWindow, DiscreteStepsTheirColoursAndStart) {
    EXPECT_EQ(Count(Picture(), canvas::clAqua), 0);
    w_->SpeedButton1->click();
    const QImage up = Picture();
    EXPECT_GT(Count(up, canvas::clAqua), 50);
    EXPECT_GT(Count(up, canvas::clGreen), 20);
    // At the default 7 % the rises are green; red is kept for low percentages, tested at the end.
    EXPECT_EQ(Count(up, canvas::clRed), 0);
    // Without "Only positive" the first step is from -1 to 0: its dot stands at t = -1.
    auto dotAt = [&](const QImage& image, extended t) {
        bool ok = true;
        const canvas::TPoint p = WorldToPixel(w_->omrekening, t, EvaluateFunctie(*w_->groeiformule, ok, t));
        return image.rect().contains(p.X, p.Y) && (image.pixel(p.X, p.Y) & 0xFFFFFF) == 0x008000;
    };
    EXPECT_TRUE(dotAt(up, -1));
    EXPECT_TRUE(dotAt(up, 0));
    w_->SpeedButton6->click();
    const QImage positive = Picture();
    EXPECT_FALSE(dotAt(positive, -1));
    EXPECT_TRUE(dotAt(positive, 0));
    // At 1 % or less the steps rise in red, their horizontal parts still aqua.
    Type(w_->numberedit2, "1");
    const QImage low = Picture();
    EXPECT_EQ(Count(low, canvas::clGreen), 0);
    EXPECT_GT(Count(low, canvas::clRed), 20);
    EXPECT_GT(Count(low, canvas::clAqua), 50);
}

// At 7 % the growth over 15 years reaches 1.07^15, about 2.76, so the fitted top lies between that
// and 10.
TEST_F(GeldWindow, TheFirstBuildFitsTheTopLaterChangesKeepIt) {
    const t_assen& a = *w_->rentegrafiek->axes;
    EXPECT_EQ(a.ymin, -0.5L);
    EXPECT_EQ(a.xmin, -1);
    EXPECT_EQ(a.xmax, 15);
    const extended top = a.ymax;
    EXPECT_GE(top, std::pow(1.07L, 15));
    EXPECT_LT(top, 10);
    Type(w_->numberedit1, "10");
    // The curve now climbs to about 27.6, far above the top, yet the range stays until the axes
    // dialog is accepted.
    EXPECT_EQ(w_->rentegrafiek->axes->ymax, top);
    // The axes dialog, accepted as it stands, fits the range to the graphs again.
    testsupport::OnNextModal([](QWidget* d) { qobject_cast<QDialog*>(d)->accept(); });
    w_->SpeedButton5->click();
    EXPECT_GE(w_->rentegrafiek->axes->ymax, 10 * std::pow(1.07L, 15));
    EXPECT_EQ(w_->rentegrafiek->axes->xname, "t");
    EXPECT_EQ(Tree(*w_->formule1->EditTree()), "C = 10 * (1.07)|4[t]");
}

TEST_F(GeldWindow, TraceLabels) {
    // The picture's mapping moved so that column 200 is t = 2.
    tpixelmapping m = w_->omrekening;
    // A column is t * xscale + xoffset, so this offset puts t = 2 at exactly 200. Only the local
    // copy of the mapping changes.
    m.xoffset = 200 - 2 * m.xscale;
    const int X = 200;
    canvas::tbitmap copy;
    // The trace draws on a copy, which leaves the window's own picture clean for the checks
    // further down.
    copy.Assign(w_->rentebeeld.Image());
    // 1.07^2 = 1.1449 is written as 1.14; with the present value added, 1 / 1.1449 = 0.873 gives
    // the second label, 0.87.
    EXPECT_EQ(TekenRenteTrace(copy, *w_->rentegrafiek, m, X, false), std::vector<std::string>{"( 2.00 ; 1.14 )"});
    EXPECT_EQ(TekenRenteTrace(copy, *w_->rentegrafiek, m, X, true),
              (std::vector<std::string>{"( 2.00 ; 1.14 )", "( 2.00 ; 0.87 )"}));
    // Moving over the graph with "Trace" down puts the yellow label on the screen; off, it goes.
    w_->tracebutton->click();
    // This move goes through the window's own mapping, not the shifted one, so only the label's
    // colour and the remembered column are checked here.
    QMouseEvent move(QEvent::MouseMove, QPointF(X, 100), w_->PaintBox1->mapToGlobal(QPointF(X, 100)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w_->PaintBox1, &move);
    EXPECT_GT(Count(w_->PaintBox1->Picture(), canvas::clYellow), 100);
    EXPECT_EQ(w_->laatstetrace, X);
    w_->tracebutton->click();
    EXPECT_EQ(Count(w_->PaintBox1->Picture(), canvas::clYellow), 0);
}

TEST_F(GeldWindow, InputsAreCorrectedOrLeaveTheLastPicture) {
    Type(w_->numberedit1, "-5");
    // A negative capital becomes 0, whereas a negative percentage below merely loses its sign: -5
    // becomes 5.
    EXPECT_EQ(w_->numberedit1->value(), 0);
    EXPECT_EQ(w_->numberedit1->Text(), "0");
    Type(w_->numberedit2, "-5");
    EXPECT_EQ(w_->numberedit2->value(), 5);
    EXPECT_EQ(Tree(*w_->formule1->EditTree()), "C = 0 * (1.05)|4[t]");
    const QImage before = Picture();
    Type(w_->numberedit2, "5+*");
    EXPECT_FALSE(w_->numberedit2->correct());
    // Switching the steps on would normally redraw the graph, but with an unreadable percentage
    // both the picture and the formula stay as they were.
    w_->SpeedButton1->click();
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Tree(*w_->formule1->EditTree()), "C = 0 * (1.05)|4[t]");
    // The key rules: no minus in the capital, no more digits beyond 1E11.
    char key = '-';
    EXPECT_FALSE(w_->numberedit1->IsAllowedKey(key));
    EXPECT_TRUE(w_->numberedit2->IsAllowedKey(key));
    key = '7';
    EXPECT_TRUE(w_->numberedit1->IsAllowedKey(key));
    Type(w_->numberedit1, "200000000000");
    // The value is now 2E11, past the limit, so the same digit that was accepted at 0 is refused.
    EXPECT_FALSE(w_->numberedit1->IsAllowedKey(key));
}

TEST_F(GeldWindow, AHalfTypedInputTakesTheDigitsThatCompleteIt) {
    // A lone minus or a formula halfway typed ("12/") is no number yet: the digits that complete
    // it must still come in.
    struct Case {
        tnumberedit* edit;
        const char* keys;
        double value;
        const char* formula;
    };
    // A percentage enters the formula as its computed value, 12/2 giving 1.06, while a capital is
    // shown as it was typed, 1+1, although its value is 2.
    const Case cases[] = {
        {w_->numberedit2, "-3", 3, "C = 1 * (1.03)|4[t]"},
        {w_->numberedit2, "12/2", 6, "C = 1 * (1.06)|4[t]"},
        {w_->numberedit1, "1+1", 2, "C = 1+1 * (1.07)|4[t]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Both inputs go back to their defaults, so no case depends on the one before it.
        Type(w_->numberedit1, "1");
        Type(w_->numberedit2, "7");
        c.edit->setFocus();
        c.edit->selectAll();
        // Emptying the field makes it incorrect, and the keys then arrive one by one, passing
        // through the unfinished states "-", "12/" and "1+".
        QTest::keyClick(c.edit, Qt::Key_Backspace);
        EXPECT_FALSE(c.edit->correct());
        QTest::keyClicks(c.edit, QString::fromLatin1(c.keys));
        QApplication::processEvents();
        EXPECT_TRUE(c.edit->correct());
        EXPECT_EQ(double(c.edit->value()), c.value);
        EXPECT_EQ(Tree(*w_->formule1->EditTree()), c.formula);
    }
}

TEST_F(GeldWindow, ThePanelWidensForALongFormulaAndDoesNotShrink) {
    const int before = w_->Panel1->minimumWidth();
    EXPECT_GE(before, 161);
    Type(w_->numberedit1, "1234567.891+2345678.912+3456789.123");
    const int wide = w_->Panel1->minimumWidth();
    EXPECT_GT(wide, before);
    // The panel leaves at least 10 pixels beside the formula.
    EXPECT_GE(wide, w_->formule1->FormulaWidth() + 10);
    Type(w_->numberedit1, "1");
    // The width only grows: a short formula afterwards keeps the widened panel.
    EXPECT_EQ(w_->Panel1->minimumWidth(), wide);
}

TEST_F(GeldWindow, PageRulesAndOutputPictures) {
    w_->PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(w_->SpeedButton5->isVisible());
    EXPECT_FALSE(w_->SpeedButton6->isEnabled());
    EXPECT_FALSE(w_->SpeedButton1->isEnabled());
    EXPECT_FALSE(w_->tracebutton->isEnabled());
    EXPECT_TRUE(w_->herschikken);
    w_->PageControl1->setCurrentIndex(5);
    EXPECT_TRUE(w_->tracebutton->isEnabled());
    // Curve 0 is already chosen for the trace when the survival page opens; -1 would mean no
    // curve.
    EXPECT_EQ(w_->gekozenkromme, 0);
    w_->PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(w_->SpeedButton5->isVisible());
    EXPECT_TRUE(w_->SpeedButton6->isEnabled());
    // The argument selects the output: false gives a picture as high as the paint box, true one as
    // high as the whole page control.
    const QImage clip = w_->PagePicture(false), print = w_->PagePicture(true);
    EXPECT_EQ(clip.width(), w_->PageControl1->width());
    EXPECT_EQ(clip.height(), w_->PaintBox1->height());
    EXPECT_EQ(print.height(), w_->PageControl1->height());
}

}  // namespace
}  // namespace graphing
