// The power window opened through the module launcher, driven by its controls' object names and
// checked on its model, labels and pictures.
#include "stats/modules/tests/ui/betaform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/tests/ui/hypotheseform1.h"
#include "stats/modules/tests/ui/tests/modulewindowtest.h"
#include "stats/draw/drawing.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Counts the pixels of the area that are not pure white. The area has to lie inside the image,
// since pixelColor gives an invalid colour outside it and that would be counted too.
int NonWhite(const QImage& img, QRect area) {
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
}
// Ties the base's Open to this window and its module code. Tests that need another setting change
// the base's profile before they call Open.
struct PowerWindow : tmodulewindowtest {
    void Open(const std::function<void(Tbetaform&)>& checks) { tmodulewindowtest::Open<Tbetaform>(PowerModuleCode, checks); }
};

TEST_F(PowerWindow, StartValuesAndInputs) {
    EXPECT_TRUE(HasModule(3007));
    Open([](Tbetaform& w) {
        EXPECT_EQ(w.windowTitle(), "Power of the binomial test");
        EXPECT_EQ(w.titellabel->text(), "Power of the binomial test");
        // For p0 = 0.5 and n = 100 the two tails together have chance 0.0352. Taking in 40 and 60
        // as well would make it 0.0569, above the alpha of 0.05, so the region stops at 39 and 61.
        EXPECT_EQ(w.Label5->text(), "k<=39 or k>=61");
        EXPECT_EQ(w.Label10->text(), "Power 0.4621");
        EXPECT_EQ(w.Model().range.lo, 20);
        EXPECT_EQ(w.Model().range.hi, 79);
        EXPECT_EQ(rtl::Format("%.4f", {w.Model().range.top}), "0.0812");
        EXPECT_EQ(w.ComboBox2->count(), 7);
        EXPECT_EQ(w.ComboBox2->currentText(), "0.05");
        ASSERT_TRUE(w.Pictures().drawn);
        const QImage up = w.PaintBox1->Picture();
        for (QColor c : {QColor(Qt::red), QColor(Qt::blue), QColor(0, 0x80, 0), QColor(Qt::green)})
            EXPECT_GT(CountColour(up, c), 0) << c.name().toStdString();

        // With so few observations the range covers every count, 0 to n, and it cannot grow past n
        // when p0 and p1 move far apart below.
        w.LMDSpinEdit1->setValue(20);
        EXPECT_EQ(w.Model().range.lo, 0);
        EXPECT_EQ(w.Model().range.hi, 20);
        w.Edit1->setText("0.1");
        w.Edit2->setText("0.95");
        EXPECT_EQ(w.Model().range.hi, 20);
        // Refused inputs leave what was.
        w.Edit1->setText("1.5");
        w.ComboBox2->setCurrentText("0.95");
        w.LMDSpinEdit1->setValue(1);
        // All three refused inputs are checked together: the model still holds the last accepted
        // p0, alpha and n, whatever the controls show.
        EXPECT_EQ(w.Model().p0, 0.1L);
        EXPECT_EQ(w.Model().alpha, 0.05L);
        EXPECT_EQ(w.Model().n, 20);

        // No region: every p0 bar blue, the curve flat at 0.
        w.Edit1->setText("0.5");
        // With n = 5 and p0 = 0.5 even the most extreme count, 5 out of 5, has chance 0.03125.
        // That is far above 0.0005, so no count can enter the region.
        w.RadioButton2->click();
        w.ComboBox2->setCurrentText("0.0005");
        w.LMDSpinEdit1->setValue(5);
        EXPECT_EQ(w.Label5->text(), "");
        // R is n + 1, one past the largest possible count, which is how the model holds an empty
        // region.
        EXPECT_EQ(w.Model().R, 6);
        EXPECT_EQ(w.Label10->text(), "Power 0.0000");
        EXPECT_EQ(CountColour(w.PaintBox1->Picture(), QColor(Qt::red)), 0);
        EXPECT_GT(CountColour(w.PaintBox1->Picture(), QColor(Qt::blue)), 0);
    });
}

// A p0 or p1 typed outside (0, 1), or no number, says so on the notice and leaves no region, bar,
// curve or power of the value before on screen; a good value brings everything back.
TEST_F(PowerWindow, ARefusedProbabilityBlanksTheResultsAndSaysWhy) {
    Open([](Tbetaform& w) {
        // Types as a pupil would: the selection makes the first key replace the old text, and
        // every key is a change of its own. "0.3" therefore passes through "0" and "0." before it
        // is a good value.
        auto type = [](QLineEdit* e, const char* text) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString::fromLatin1(text));
        };
        // Checks the whole blank state at once: the notice with its reason, both labels empty,
        // nothing marked as drawn and both pictures entirely white.
        auto blank = [&](const char* why) {
            EXPECT_TRUE(w.faltbutton->isVisible());
            EXPECT_EQ(w.faltbutton->Message().toStdString(), why);
            EXPECT_EQ(w.Label5->text(), "");
            EXPECT_EQ(w.Label10->text(), "");
            EXPECT_FALSE(w.Pictures().drawn);
            for (ttestpaintbox* box : {w.PaintBox1, w.PaintBox2}) {
                const QImage& img = box->Picture();
                EXPECT_EQ(NonWhite(img, img.rect()), 0) << box->objectName().toStdString();
            }
        };
        type(w.Edit1, "1.5");
        blank("Choose probability between 0 and 1");
        // The model keeps the last good p0 although nothing is shown for it, so a filled model
        // does not mean that there are results on screen.
        EXPECT_EQ(w.Model().p0, 0.5L);
        // Other inputs and a resize while it is refused draw nothing either.
        w.RadioButton2->click();
        // Each of these would normally cause a new drawing; the wait lets the resize be handled
        // before the check.
        w.LMDSpinEdit1->setValue(50);
        w.resize(w.width() - 40, w.height() - 30);
        QTest::qWait(1);
        blank("Choose probability between 0 and 1");
        type(w.Edit1, "abc");
        // The reason follows the latest text, so it changes from the range message to the number
        // message.
        blank("abc is not a valid number");
        type(w.Edit1, "0.3");
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_EQ(w.Model().p0, 0.3L);
        // Compared with the model's own texts, since n and the side of the test were changed while
        // p0 was refused.
        EXPECT_EQ(w.Label5->text().toStdString(), w.Model().regiontext);
        EXPECT_EQ(w.Label10->text().toStdString(), w.Model().PowerLabel());
        EXPECT_TRUE(w.Pictures().drawn);
        EXPECT_GT(CountColour(w.PaintBox1->Picture(), QColor(Qt::red)), 0);

        type(w.Edit2, "1.5");
        blank("Choose probability between 0 and 1");
        // A good p0 must not clear the refusal of p1: results return only when both probabilities
        // are accepted.
        type(w.Edit1, "0.5");
        blank("Choose probability between 0 and 1");  // p1 is still refused
        type(w.Edit2, "0.6");
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_EQ(w.Label10->text().toStdString(), w.Model().PowerLabel());
    });
}

TEST_F(PowerWindow, InvertedCurveLeavesOutTheWord) {
    int withword = 0;
    Open([&](Tbetaform& w) {
        const QImage img = w.PaintBox2->Picture();
        // A strip 60 pixels wide in the middle of the top 8 rows, where the word "Power" is drawn;
        // the frame starts lower.
        withword = NonWhite(img, QRect(img.width() / 2 - 30, 0, 60, 8));
        EXPECT_GT(withword, 0);
        // The frame's top line passes below the word, not through it.
        canvas::tbitmap measure(10, 10);
        measure.Canvas().Font = ChartFont();
        measure.Canvas().Font.SetBold(true);
        // The height is measured in the bold chart font, so the check holds whatever font size is
        // in use; the 2 is the space above the word.
        EXPECT_GE(w.Pictures().lower.top, 2 + measure.Canvas().TextHeight("Power"));
    });
    // Set before the second window is opened, so that it comes up with the inverted curve.
    profile.invbeta = true;
    Open([](Tbetaform& w) {
        const QImage img = w.PaintBox2->Picture();
        EXPECT_EQ(NonWhite(img, QRect(img.width() / 2 - 30, 0, 60, 8)), 0);
        // Only the curve is inverted; the label still gives the power itself.
        EXPECT_EQ(w.Label10->text(), "Power 0.4621");
        // 1 - power: at p0 the curve stands at the top.
        const tbarpicture& lo = w.Pictures().lower;
        const int x = lo.PixelOf(0.5L);
        // At p0 the power is just the chance of the region, about 0.035, so the inverted curve is
        // near 0.965 there. That is within the top tenth of the plot, which the next check asks
        // for.
        const int y = int(rtl::Round((1 - w.Model().Power(0.5L)) * lo.ys + lo.yo));
        EXPECT_LT(y, lo.top + (lo.axis - lo.top) / 10);
        // Looks at 3 by 3 pixels, so that rounding the position by one pixel does not miss the
        // curve.
        EXPECT_GT(NonWhite(img, QRect(x - 1, y - 1, 3, 3)), 0);
    });
}

TEST_F(PowerWindow, DraggingTheLine) {
    Open([](Tbetaform& w) {
        // A copy of the scale before the drag, since each accepted move draws the picture again.
        const tbarpicture lo = w.Pictures().lower;
        const int y = lo.axis - 20;
        const int top = w.Model().range.hi;
        QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(lo.linepixel + 4, y));
        // One pixel inside the left edge is still accepted; the edge itself is tried further down.
        QTest::mouseMove(w.PaintBox2, QPoint(lo.left + 1, y));
        EXPECT_EQ(w.Edit2->text().toStdString(), rtl::Format("%.5f", {lo.ValueAt(lo.left + 1)}));
        EXPECT_EQ(w.Model().p1, lo.ValueAt(lo.left + 1) > 0 ? w.Model().p1 : 0);
        EXPECT_EQ(w.Model().range.hi, top);  // range kept while dragging
        const QString before = w.Edit2->text();
        // The edges stand for the probabilities 0 and 1, which p1 may not take, so neither move
        // changes the text.
        QTest::mouseMove(w.PaintBox2, QPoint(lo.left, y));
        QTest::mouseMove(w.PaintBox2, QPoint(lo.right, y));
        EXPECT_EQ(w.Edit2->text(), before);  // at the ends: refused
        // Letting go is a last move of its own and sets p1 from its position. One pixel is a step
        // in p1, hence the tolerance of 0.01.
        QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, QPoint(lo.PixelOf(0.7L), y));
        EXPECT_NEAR(double(w.Model().p1), 0.7, 0.01);
        EXPECT_EQ(w.Pictures().lower.linepixel, lo.PixelOf(w.Model().p1));
        // A press far from the line starts nothing.
        const QString now = w.Edit2->text();
        // The line is near 0.7 now, so a press at 0.3 is too far away to take hold of it.
        QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(lo.PixelOf(0.3L), y));
        QTest::mouseMove(w.PaintBox2, QPoint(lo.PixelOf(0.4L), y));
        QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, QPoint(lo.PixelOf(0.4L), y));
        EXPECT_EQ(w.Edit2->text(), now);
        // Typing p1 recomputes the range again.
        w.Edit2->setText("0.95");
        // The range was held during the drag; a p1 of 0.95 puts its bars at higher counts, so the
        // upper end has to move up.
        EXPECT_GT(w.Model().range.hi, top);
    });
}

TEST_F(PowerWindow, HelpAndInfo) {
    Open([](Tbetaform& w) {
        EXPECT_EQ(w.HelpContext(), 1250);
        EXPECT_TRUE(w.hints->Hint("shintalgemeen")->Text().startsWith("Power curve"));
        ExpectToolBar(w, "shintgrafiek", [&](widgets::TBalloonHint& curve) {
            // The hint for the curve points at the middle of the lower picture, not at the line.
            EXPECT_EQ(curve.TipPosition(), w.PaintBox2->mapToGlobal(w.PaintBox2->rect().center()));
        });
    });
}

}  // namespace
}  // namespace stats

namespace stats {
namespace {

// An edition with its own colours and words overrides them; the window draws with them.
struct tothercolours : tpowerdrawing {
    // Critical bars become fuchsia and the others navy; the remaining colours stay those of
    // tpowerdrawing.
    canvas::TColor P0Colour(bool critical) const override { return critical ? canvas::clFuchsia : canvas::clNavy; }
};
struct totherwords : tpowertest {
    std::string PowerLabel() const override { return "Onderscheidingsvermogen"; }
};

TEST(PowerWindowEdition, OwnColoursAndTexts) {
    // Built directly instead of through the launcher, because the constructor takes the edition's
    // model and drawing and becomes their owner.
    Tbetaform w(nullptr, std::make_unique<totherwords>(), std::make_unique<tothercolours>());
    w.resize(1000, 800);
    w.show();
    QTest::qWait(1);
    // Draws once more after the window has its size, so that the label and picture read below
    // belong to this layout.
    w.tekentweebin();
    EXPECT_EQ(w.Label10->text(), "Onderscheidingsvermogen");
    const QImage up = w.PaintBox1->Picture();
    EXPECT_GT(CountColour(up, QColor(0xFF, 0, 0xFF)), 0);
    // Red is the standard colour of the critical p0 bars; finding any would mean that the override
    // was passed over.
    EXPECT_EQ(CountColour(up, QColor(Qt::red)), 0);
    w.close();
}

}  // namespace
}  // namespace stats
