// The duopoly window opened the user's way (module 5031) and driven through its controls: the
// cost edits, both toggles, the demand line's handles and the production arrows dragged with the
// mouse, the derivation written into its view (texts and text styles), Info and Help.
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "common/frame/hintset.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/cournotform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Starts module 5031 as the lesson books and the command line do, runs the checks on its window
// and closes it.
void Open(const std::function<void(TcournotForm&)>& checks) {
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<TcournotForm*>(m);
        ASSERT_NE(w, nullptr);
        // The offscreen screen is small: the window gets the room of a real one.
        w->showNormal();
        w->resize(1800, 1000);
        QTest::qWait(1);
        checks(*w);
        ran = true;
        w->OKBtn->click();
    });
    ASSERT_TRUE(HasModule(CournotModuleCode));
    int code = CournotModuleCode;
    startenmodule(code);
    EXPECT_TRUE(ran);
}

QString Line(const TcournotForm& w, int n) { return w.RichView1->Doc()->findBlockByNumber(n - 1).text(); }

// The runs of a paragraph as text and text style.
std::vector<std::pair<QString, int>> Runs(const TcournotForm& w, int n) {
    std::vector<std::pair<QString, int>> runs;
    const QTextBlock b = w.RichView1->Doc()->findBlockByNumber(n - 1);
    for (auto it = b.begin(); !it.atEnd(); ++it)
        runs.push_back({it.fragment().text(), it.fragment().charFormat().property(richtext::prop::TextStyle).toInt()});
    return runs;
}

void Drag(QWidget* box, QPoint from, QPoint to) {
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QTest::mouseMove(box, to);
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
}

int CountColour(const canvas::tbitmap& b, canvas::TColor colour, canvas::TRect r) {
    int n = 0;
    for (int y = std::max(0, r.Top); y < std::min(b.Height(), r.Bottom); ++y)
        for (int x = std::max(0, r.Left); x < std::min(b.Width(), r.Right); ++x) n += b.Canvas().Pixel(x, y) == colour;
    return n;
}

TEST(CournotWindow, DefaultsLayoutAndDerivation) {
    {
        TcournotForm w;
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    }
    Open([](TcournotForm& w) {
        EXPECT_EQ(w.windowTitle(), "Cournot duopoly");
        EXPECT_EQ(w.LMDGroupBox3->title(), "Firm 1");
        EXPECT_EQ(w.LMDGroupBox1->title(), "Supply and price (q=x+y)");
        EXPECT_EQ(w.LMDGroupBox4->title(), "Estimation nash equilibrium");
        EXPECT_EQ(w.Label1->text(), "TC1 = 3x ");
        EXPECT_EQ(w.Label2->text(), "TC2 = 3y ");
        EXPECT_TRUE(w.SpeedButton2->isChecked());
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
        for (QToolButton* b : {w.BitBtn9, w.BitBtn10, w.wordbutton, w.BitBtn1, w.editorbutton})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(w.OKBtn->toolTip(), "Close");

        ASSERT_EQ(w.RichView1->Doc()->blockCount(), 22);
        EXPECT_EQ(Line(w, 3), "With this production the price is   p = 15 - (x + y)");
        EXPECT_EQ(Line(w, 6), QString::fromUtf8("Equals to\t 15 x - x\u00B2 - xy - 3x"));
        EXPECT_TRUE(Line(w, 13).endsWith("-2x - y + 12"));
        EXPECT_EQ(Line(w, 17), "   -2x - y + 12 =0");
        using R = std::vector<std::pair<QString, int>>;
        EXPECT_EQ(Runs(w, 21), (R{{"   x", 0}, {"nash", 2}, {"= 4", 0}}));
        EXPECT_EQ(Runs(w, 22), (R{{"   y", 0}, {"nash", 2}, {"= 4", 0}}));
        // The styles: subscripts small, lowered and navy; one paragraph style with its tab stop.
        const richtext::StyleSheet& s = w.RichView1->Doc()->Styles();
        ASSERT_EQ(s.text.size(), 6u);
        EXPECT_EQ(s.text[2].name, "Subheading");
        EXPECT_EQ(s.text[2].format.baselineOffset(), -30);
        EXPECT_EQ(s.text[2].format.foreground().color(), QColor(0, 0, 128));
        EXPECT_EQ(s.text[3].format.baselineOffset(), 50);
        EXPECT_EQ(s.text[3].format.fontPointSize(), 8);
        const QTextBlockFormat p = w.RichView1->Doc()->findBlockByNumber(5).blockFormat();
        ASSERT_FALSE(p.tabPositions().isEmpty());
        EXPECT_EQ(p.tabPositions().front().position, 150);
        EXPECT_EQ(p.lineHeight(), 120);
        EXPECT_EQ(w.RichView1->lineWrapMode(), QTextEdit::NoWrap);
    });
}

TEST(CournotWindow, CostsAndTheEquilibriumButtons) {
    Open([](TcournotForm& w) {
        // At x = y = 5 both firms gain by producing less.
        EXPECT_EQ(w.Model().xminus, TendencyRises);
        EXPECT_EQ(w.Model().xplus, TendencyFalls);
        w.SpeedButton1->click();
        EXPECT_EQ(w.Model().x, w.Model().xstar);
        EXPECT_EQ(w.Model().y, 4);
        for (int t : {w.Model().xminus, w.Model().xplus, w.Model().yminus, w.Model().yplus}) EXPECT_EQ(t, TendencyFalls);
        const auto& v = w.Views();
        const int ay = v.productionaxes.horizontalaxis.y1, ax = v.productionaxes.verticalaxis.x1;
        // The arrow stands on the blue dot.
        EXPECT_EQ(v.arrow1.Left + 15, v.xscale.Pixel(4));
        const canvas::TRect dot{v.xscale.Pixel(4) - 5, ay - 5, v.xscale.Pixel(4) + 6, ay};
        EXPECT_GT(CountColour(w.ProductionPicture(), canvas::clBlue, dot), 15);
        // Points up: the dots go.
        w.SpeedButton2->click();
        EXPECT_FALSE(w.SpeedButton2->isChecked());
        EXPECT_EQ(CountColour(w.ProductionPicture(), canvas::clBlue, dot), 0);
        EXPECT_EQ(CountColour(w.ProductionPicture(), canvas::clRed,
                              canvas::TRect{ax + 1, v.yscale.Pixel(4) - 5, ax + 6, v.yscale.Pixel(4) + 6}),
                  0);

        const QString before = Line(w, 21);
        w.var2->setValue(6);
        EXPECT_EQ(w.Label2->text(), "TC2 = 6y ");
        EXPECT_EQ(Line(w, 21), "   xnash= 5");
        EXPECT_EQ(Line(w, 22), "   ynash= 2");
        EXPECT_NE(Line(w, 21), before);
        w.var2->setValue(3);
        w.var1->setValue(20);
        EXPECT_LT(w.Model().xstar, 0);
        EXPECT_FALSE(w.SpeedButton1->isEnabled());
        EXPECT_TRUE(Line(w, 7).endsWith("+ -5x"));
        // The edits stop at their bounds.
        w.var1->setValue(500000);
        EXPECT_EQ(w.Model().c1, CournotCostLimit);
    });
}

TEST(CournotWindow, DraggingTheDemandLineAndTheArrows) {
    Open([](TcournotForm& w) {
        const auto& v = w.Views();
        // Q0 to 25: the production axes run to 50.
        Drag(w.PaintBox2, QPoint(v.quantityhandle.X, v.quantityhandle.Y),
             QPoint(v.quantity.Pixel(25), v.quantityhandle.Y));
        EXPECT_EQ(w.Model().Q0, 25);
        EXPECT_EQ(v.M, 50);
        EXPECT_EQ(Line(w, 3), "With this production the price is   p = 15 - 3/5(x + y)");
        // A handle dragged to 0 or below leaves the value as it was.
        Drag(w.PaintBox2, QPoint(v.quantityhandle.X, v.quantityhandle.Y), QPoint(v.quantity.Pixel(0) - 20, 0));
        EXPECT_EQ(w.Model().Q0, 25);
        Drag(w.PaintBox2, QPoint(v.pricehandle.X, v.pricehandle.Y), QPoint(v.pricehandle.X, v.price.Pixel(-2)));
        EXPECT_EQ(w.Model().A, 15);
        // A to 20 with Q0 back at 15.
        Drag(w.PaintBox2, QPoint(v.quantityhandle.X, v.quantityhandle.Y),
             QPoint(v.quantity.Pixel(15), v.quantityhandle.Y));
        Drag(w.PaintBox2, QPoint(v.pricehandle.X + 3, v.pricehandle.Y - 4), QPoint(v.pricehandle.X, v.price.Pixel(20)));
        EXPECT_EQ(w.Model().A, 20);
        EXPECT_EQ(w.Model().PriceFormula(), "p = 20 - 4/3 q ");
        EXPECT_EQ(w.Model().PriceFormulaDecimal(), "p = 20 - 1.333 q");
        EXPECT_EQ(Line(w, 17), "   -8/3x - 4/3y + 17 =0");

        // Firm 1's arrow dragged: x follows the pointer; the text stays as it is.
        const QString derivation = w.RichView1->Doc()->toPlainText();
        const int ay = v.productionaxes.horizontalaxis.y1;
        Drag(w.PaintBox1, QPoint(v.arrow1.Left + 15, ay + 20), QPoint(v.xscale.Pixel(12), ay + 20));
        EXPECT_NEAR(double(w.Model().x), 12, 0.2);
        EXPECT_TRUE(w.Model().TooLarge());
        EXPECT_EQ(w.RichView1->Doc()->toPlainText(), derivation);
        // Below 0 is not taken.
        Drag(w.PaintBox1, QPoint(v.arrow1.Left + 15, ay + 20), QPoint(v.xscale.Pixel(-3), ay + 20));
        EXPECT_NEAR(double(w.Model().x), 12, 0.2);
        // Firm 2's arrow.
        const int ax = v.productionaxes.verticalaxis.x1;
        Drag(w.PaintBox1, QPoint(ax - 20, v.arrow2.Top + 15), QPoint(ax - 20, v.yscale.Pixel(1)));
        EXPECT_NEAR(double(w.Model().y), 1, 0.2);
        // A press beside the arrows drags nothing.
        const extended y = w.Model().y;
        Drag(w.PaintBox1, QPoint(ax + 200, v.arrow2.Top + 15), QPoint(ax + 200, v.yscale.Pixel(8)));
        EXPECT_EQ(w.Model().y, y);
    });
}

TEST(CournotWindow, HelpAndInfo) {
    Open([](TcournotForm& w) {
        std::vector<int> opened;
        SetLocalHelp([&](int32_t context) {
            opened.push_back(context);
            return true;
        });
        w.infobutton->click();
        EXPECT_EQ(opened, std::vector<int>{250});
        SetLocalHelp(nullptr);
        w.inforbutton->click();
        ASSERT_EQ(w.hints->Hints().size(), 4u);
        for (auto* h : w.hints->Hints()) EXPECT_TRUE(h->isVisible());
        ASSERT_EQ(w.hints->Leader()->objectName(), "shintgrafiek");
        QTest::mouseClick(w.hints->Leader(), Qt::LeftButton);
        for (auto* h : w.hints->Hints()) EXPECT_FALSE(h->isVisible());
    });
}

}  // namespace
}  // namespace stats
