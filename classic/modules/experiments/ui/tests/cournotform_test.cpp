// The Classic Cournot duopoly window opened the user's way (module 5031 under the Classic
// edition), driven through its controls and checked on its labels, model, pictures and derivation.
#include "classic/modules/experiments/ui/cournotform.h"

#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "classic/app/edition.h"
#include "platform/richtext/ui/richtextui.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

// Registers the Classic launcher under the Classic edition and opens the window through the module
// code, as the menu path would, so a test also covers the registration. Only the edition is reset
// afterwards.
struct ClassicCournotWindow : ::testing::Test {
    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterCournotModule();
    }
    void TearDown() override { stats::SetEdition(stats::tedition()); }

    void Open(const std::function<void(TcournotForm&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            // The cast tells the Classic class from its base because the derived class has its own
            // Q_OBJECT; Tabulon's window would give null here.
            auto* w = qobject_cast<TcournotForm*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 5031";
            // Back to normal state first, so that the resize takes effect; a fixed size keeps the
            // chart's pixel positions comparable between runs.
            w->showNormal();
            w->resize(1800, 1000);
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->OKBtn->click();
        });
        int code = stats::CournotModuleCode;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }
};

// n counts from 1, block numbers from 0. A line past the end gives an empty text, so a check on it
// fails without a crash.
QString Line(const TcournotForm& w, int n) { return w.RichView1->Doc()->findBlockByNumber(n - 1).text(); }

int CountColour(const canvas::tbitmap& b, canvas::TColor colour) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.Canvas().Pixel(x, y) == colour;
    return n;
}

TEST_F(ClassicCournotWindow, PrepareLeavesTheDrawingToTheFirstPaint) {
    // Not shown, so no paint event can draw anything: what is checked is the state left by
    // prepareform alone.
    TcournotForm w;
    w.prepareform();
    EXPECT_FALSE(w.Views().supplydrawn);
    EXPECT_FALSE(w.Views().productiondrawn);
    EXPECT_EQ(w.RichView1->Doc()->toPlainText(), "");
    EXPECT_EQ(w.Model().x, 10);
    EXPECT_EQ(w.Model().y, 10);
    // 10 + 10 = 20 would put the price at 15 - 20 = -5.
    EXPECT_TRUE(w.Model().TooLarge());
}

TEST_F(ClassicCournotWindow, OpensAtTenAndTenWithTheClassicTexts) {
    Open([](TcournotForm& w) {
        EXPECT_TRUE(w.Views().supplydrawn);
        EXPECT_TRUE(w.Views().productiondrawn);
        EXPECT_EQ(w.Label1->text(), "TC1 = 3 x ");
        EXPECT_EQ(w.Label2->text(), "TC2 = 3 y ");
        EXPECT_EQ(w.Design().draw.xis, "x : ");
        EXPECT_EQ(w.Design().draw.priceaxis, "Price = p");
        EXPECT_EQ(w.Design().draw.quantityaxis, "Supply=q=x+y");
        EXPECT_EQ(w.Model().x + w.Model().y, 20);
        EXPECT_TRUE(w.Model().TooLarge());
        // The red warning over the production chart.
        const int redwithwarning = CountColour(w.ProductionPicture(), canvas::clRed);

        // An assertion, because the line numbers below mean something only if the derivation has
        // exactly this many lines.
        ASSERT_EQ(w.RichView1->Doc()->blockCount(), 22);
        EXPECT_EQ(Line(w, 3), "With this production the price is p = 15 - (x + y)");
        EXPECT_EQ(Line(w, 5), "The profit of firm 1 is (15 - (x + y)) * x- 3 x");
        EXPECT_EQ(Line(w, 6), QString::fromUtf8("Equals to 15 x - x\u00B2 - xy - 3 x"));
        // Collected from the line before: 15 x - 3 x = 12 x.
        EXPECT_EQ(Line(w, 7), QString::fromUtf8("Equals to -x\u00B2 - xy + 12 x"));
        EXPECT_EQ(Line(w, 9), "The profit of firm 2 is (15 - (x+y)) * y - 3 y");
        EXPECT_EQ(Line(w, 13), "Differentiation of profit of firm 1 with respect to x is -2 x - y + 12 ");
        EXPECT_EQ(Line(w, 14), "Differentiation of profit of firm 2 with respect to y is -2 y - x + 12 ");
        // Both derivatives set to zero, -2x - y + 12 = 0 and -2y - x + 12 = 0, give x = y = 4.
        EXPECT_EQ(Line(w, 21), "   xnash= 4");
        EXPECT_EQ(Line(w, 22), "   ynash= 4");
        EXPECT_FALSE(w.RichView1->Doc()->toPlainText().contains('\t'));

        // Two paragraph styles, single spacing, no tab stops, wrapping.
        const richtext::StyleSheet& s = w.RichView1->Doc()->Styles();
        ASSERT_EQ(s.para.size(), 2u);
        EXPECT_EQ(s.para[0].name, "Paragraph Style");
        EXPECT_EQ(s.para[1].name, "Centered");
        // Block 5 is the sixth line, the expanded profit of firm 1, standing for the body text.
        const QTextBlockFormat p = w.RichView1->Doc()->findBlockByNumber(5).blockFormat();
        EXPECT_TRUE(p.tabPositions().isEmpty());
        EXPECT_NE(p.lineHeightType(), QTextBlockFormat::ProportionalHeight);
        EXPECT_EQ(w.RichView1->lineWrapMode(), QTextEdit::WidgetWidth);

        // Over a handle and an arrow without a button: the cursor stays.
        const auto& v = w.Views();
        QTest::mouseMove(w.PaintBox2, QPoint(v.quantityhandle.X, v.quantityhandle.Y));
        EXPECT_EQ(w.PaintBox2->cursor().shape(), Qt::ArrowCursor);
        const int ay = v.productionaxes.horizontalaxis.y1;
        // The point 15 pixels into the arrow and 20 below the axis is also where the drag below
        // takes hold, so it has to lie on the arrow.
        QTest::mouseMove(w.PaintBox1, QPoint(v.arrow1.Left + 15, ay + 20));
        EXPECT_EQ(w.PaintBox1->cursor().shape(), Qt::ArrowCursor);

        // Firm 1 down to 4: the joined production 14 is no longer too large and the warning goes.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(v.arrow1.Left + 15, ay + 20));
        QTest::mouseMove(w.PaintBox1, QPoint(v.xscale.Pixel(4), ay + 20));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(v.xscale.Pixel(4), ay + 20));
        // The drag ends on a whole pixel, so the production comes out near 4, not exactly 4. The
        // joined 14 leaves a price of about 15 - 14 = 1.
        EXPECT_NEAR(double(w.Model().x), 4, 0.2);
        EXPECT_FALSE(w.Model().TooLarge());
        // Compared with the earlier count and not with 0, so other red in the chart does not
        // matter.
        EXPECT_LT(CountColour(w.ProductionPicture(), canvas::clRed), redwithwarning);

        // A slope other than 1: a blank between the fraction and the bracket.
        QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(v.quantityhandle.X, v.quantityhandle.Y));
        // Drags the end of the demand line on the quantity axis from 15 to 25, which makes the
        // slope 15/25 = 3/5.
        QTest::mouseMove(w.PaintBox2, QPoint(v.quantity.Pixel(25), v.quantityhandle.Y));
        QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, QPoint(v.quantity.Pixel(25), v.quantityhandle.Y));
        EXPECT_EQ(w.Model().Q0, 25);
        EXPECT_EQ(Line(w, 3), "With this production the price is p = 15 - 3/5 (x + y)");
        // The derivative doubles the slope for the firm's own production, 2 x 3/5 = 6/5; the
        // constant stays 15 - 3 = 12.
        EXPECT_EQ(Line(w, 17), "   -6/5 x - 3/5 y + 12 =0");

        // The spin box signals the change at once, so the label can be read on the next line
        // without waiting.
        w.var1->setValue(6);
        EXPECT_EQ(w.Label1->text(), "TC1 = 6 x ");
    });
}

}  // namespace
}  // namespace classic
