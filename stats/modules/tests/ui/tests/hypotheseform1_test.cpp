// The hypothesis-test window opened the user's way (the module launcher), driven through its
// controls by object name, checked on its texts and drawn pictures.
#include "stats/modules/tests/ui/hypotheseform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <algorithm>
#include <filesystem>
#include <set>
#include <functional>
#include <unistd.h>
#include <vector>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/rtfform.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "platform/print/print.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/tests/conclusion.h"
#include "stats/numerics/gammanormal.h"
#include "stats/modules/tests/ui/tests/modulewindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Records messages; the hook runs while the first one is up (as a held spin arrow would fire).
struct thookedsink : common::trecordingsink {
    // Runs at most once: ShowMessage empties it before the call, so a message raised from inside
    // the hook finds it null and is merely recorded, ahead of the outer one.
    std::function<void()> during;
    int ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) override {
        if (auto f = std::exchange(during, nullptr)) f();
        return common::trecordingsink::ShowMessage(text, caption, kind, buttons);
    }
};

// Turns each RootField into the UTF-8 bytes of the root sign so that drawn formulas can be
// compared as plain strings. The search starts from the front after each replacement, so it relies
// on the sign not containing RootField itself.
std::string Plain(std::string s) {
    for (size_t p; (p = s.find(RootField)) != std::string::npos;) s.replace(p, std::string(RootField).size(), "\xE2\x88\x9A");
    return s;
}

// Counts exact matches, so pixels blended by antialiasing are left out. Column x2 is not included,
// and a range that is empty after the cut to the picture gives 0.
int CountColour(const QImage& img, QColor colour, int x1, int x2) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = std::max(0, x1); x < std::min(img.width(), x2); ++x)
            if (img.pixelColor(x, y) == colour) ++n;
    return n;
}

struct HypothesisWindow : tmodulewindowtest {
    thookedsink sink;
    // Opens the module through the launcher and runs the checks on its window.
    void Open(int code, const std::function<void(Thypotheseform1&)>& checks) {
        // The base has to be named: this Open hides the base's template of the same name, so an
        // unqualified Open<Thypotheseform1> would not compile.
        tmodulewindowtest::Open<Thypotheseform1>(code, checks);
    }
};

TEST(HypothesisModules, AreRegistered) {
    for (int code : {3001, 3002, 3005, 3006}) EXPECT_TRUE(HasModule(code)) << code;
}

// Mean 10 and standard deviation 2.24 fit n = 20 and p = 0.5, since 20 * 0.5 = 10 and sqrt(20 *
// 0.5 * 0.5) = 2.236. With these P(X <= 5) = 21700 / 1048576 = 0.0207.
TEST_F(HypothesisWindow, BinomialDefaultsAndSides) {
    Open(BinomialTestModuleCode, [](Thypotheseform1& w) {
        EXPECT_EQ(w.Notebook1->currentIndex(), 0);
        EXPECT_EQ(w.titellabel->text(), "Binomial test");
        EXPECT_EQ(w.windowTitle(), "Testing hypotheses");
        EXPECT_EQ(w.Label34->text(), "The p-value is  P(X <= 5) = 0.0207");
        EXPECT_EQ(w.Label36->text(), " Significant ");
        EXPECT_EQ(w.Label36->palette().color(QPalette::Window), QColor(Qt::red));
        EXPECT_EQ(w.Label36->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(w.Label25->text(), "The null hypothesis is rejected.");
        EXPECT_FALSE(w.Label4->isVisible());
        w.CheckBox1->setChecked(true);
        EXPECT_TRUE(w.Label4->isVisible() && w.Label21->isVisible());
        EXPECT_EQ(w.Label4->text(), "Mean 10.00");
        EXPECT_EQ(w.Label21->text(), "Standard deviation  2.24");
        EXPECT_FALSE(w.faltbutton->isVisible());

        // To the right side: P(X >= 15) = 0.0207 stays under a level of 0.05 while P(X >= 14) =
        // 0.0577 does not, so the region begins at 15. The observed 5 lies far outside it.
        w.RadioGroup2->Item(1)->click();
        EXPECT_EQ(w.BinomialModel().binrechts, 15);
        EXPECT_EQ(w.Label36->text(), " Not significant ");
        EXPECT_EQ(w.Label36->palette().color(QPalette::Window), QColor(Qt::green));
        w.LMDSpinEdit2->setValue(0);
        EXPECT_EQ(w.Label34->text(), "The p-value is  P(X >= 0) = 1.0000");
        w.RadioGroup2->Item(2)->click();
        // Two-sided with the count on the mean: one tail, P(X <= 10), is 0.588 and twice that
        // would pass 1, so the page writes a bare 1. The bounds 5 and 15 each cut off 0.0207,
        // within half of 0.05.
        w.LMDSpinEdit2->setValue(10);
        EXPECT_EQ(w.BinomialModel().binlinks, 5);
        EXPECT_EQ(w.BinomialModel().binrechts, 15);
        EXPECT_EQ(w.Label34->text(), "The p-value is  1");

        // One more than the sample size. The notice takes the place of the result, and going back
        // to 12 has to undo all of it without reopening the window.
        w.LMDSpinEdit2->setValue(21);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->text(), "Number of successes exceeds size of sample");
        EXPECT_FALSE(w.Button0->isEnabled());
        EXPECT_EQ(w.Label34->text(), "");
        w.LMDSpinEdit2->setValue(12);
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_TRUE(w.Button0->isEnabled());

        w.Edit1->setText("x1");
        EXPECT_EQ(w.faltbutton->text(), "x1 is not a valid number");
    });
}

TEST_F(HypothesisWindow, BinomialGraphSizesAndDrag) {
    Open(BinomialTestModuleCode, [](Thypotheseform1& w) {
        auto white = [&] {
            const QImage& img = w.PaintBox0->Picture();
            return CountColour(img, Qt::white, 0, img.width()) == img.width() * img.height();
        };
        // The successes go down first: with 5 of them still entered, a sample size of 1 would
        // raise the notice, and the check would not be about n = 1.
        w.LMDSpinEdit2->setValue(1);
        w.LMDSpinEdit1->setValue(1);
        EXPECT_TRUE(white()) << "n = 1 draws no graph";
        w.LMDSpinEdit1->setValue(2);
        EXPECT_FALSE(white());
        EXPECT_FALSE(w.Picture(0).marker) << "n = 2 draws bars without a marker";
        w.LMDSpinEdit1->setValue(100);
        std::vector<std::string> labels;
        for (const auto& l : w.Picture(0).labels) labels.push_back(l.text);
        EXPECT_EQ(labels, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));

        // Dragging the marker: to 12 it moves; beyond n or below 0 the count stays.
        w.LMDSpinEdit1->setValue(20);
        w.LMDSpinEdit2->setValue(5);
        const ttestpicture& p = w.Picture(0);
        ASSERT_TRUE(p.marker);
        // The inverse of the picture's scale: pixelbegin is the value at column 0 and pixelschaal
        // the value covered by one pixel. Mouse positions taken from it follow the width of the
        // paint box; the cast puts them less than one pixel off.
        auto column = [&](extended v) { return int((v - p.pixelbegin) / p.pixelschaal); };
        const int y = w.PaintBox0->height() / 2;
        QTest::mousePress(w.PaintBox0, Qt::LeftButton, {}, QPoint(p.lijnx + 3, y));
        QTest::mouseMove(w.PaintBox0, QPoint(column(12), y));
        EXPECT_EQ(w.LMDSpinEdit2->value(), 12);
        // 23 lies above n = 20 and -2 below 0. Neither is pulled to the nearest allowed count: the
        // spin box keeps the 12 it had, also at the release.
        QTest::mouseMove(w.PaintBox0, QPoint(column(23), y));
        EXPECT_EQ(w.LMDSpinEdit2->value(), 12);
        QTest::mouseMove(w.PaintBox0, QPoint(column(-2), y));
        EXPECT_EQ(w.LMDSpinEdit2->value(), 12);
        QTest::mouseRelease(w.PaintBox0, Qt::LeftButton, {}, QPoint(column(24), y));
        EXPECT_EQ(w.LMDSpinEdit2->value(), 12);
        // A press far from the marker, or with Ctrl, starts nothing.
        QTest::mousePress(w.PaintBox0, Qt::LeftButton, Qt::ControlModifier, QPoint(w.Picture(0).lijnx, y));
        QTest::mouseMove(w.PaintBox0, QPoint(column(3), y));
        QTest::mouseRelease(w.PaintBox0, Qt::LeftButton, Qt::ControlModifier, QPoint(column(3), y));
        EXPECT_EQ(w.LMDSpinEdit2->value(), 12);
        // A press on the title panel at the marker's column drags the marker too.
        QTest::mousePress(w.titelpanel, Qt::LeftButton, {}, QPoint(w.Picture(0).lijnx, 5));
        // The press went to the title panel, but the moves go to PaintBox0, so a drag begun on one
        // widget has to be carried on by the other. The line's column was used on the panel
        // unconverted, which relies on both counting columns alike.
        QTest::mouseMove(w.PaintBox0, QPoint(column(8), y));
        QTest::mouseRelease(w.PaintBox0, Qt::LeftButton, {}, QPoint(column(8), y));
        EXPECT_EQ(w.LMDSpinEdit2->value(), 8);

        // Output pictures the window without its tool bar.
        const QRect bar(w.ToolBar1->mapTo(&w, QPoint(0, 0)), w.ToolBar1->size());
        const QImage shot = w.OutputPicture();
        EXPECT_EQ(shot.size(), w.size());
        const QColor ground = shot.pixelColor(bar.left(), bar.top());
        int differing = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, so these
        // loops leave out one of each. A single pixel unlike the ground colour is enough to fail.
        for (int y2 = bar.top(); y2 < bar.bottom(); ++y2)
            for (int x = bar.left(); x < bar.right(); ++x) differing += shot.pixelColor(x, y2) != ground;
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(w.ToolBar1->isVisible());
        bool pictured = false;
        // Set up before the click, since a modal window keeps click() from returning until it is
        // closed. Passing &w keeps the test window, itself modal, from being taken for the next
        // one.
        testsupport::OnNextModal(
            [&](QWidget* m) {
                pictured = m != &w;
                m->close();
            },
            &w);
        w.BitBtn4->click();
        EXPECT_TRUE(pictured) << "Output opens the picture window";
    });
}

// The start values behave like a standard error of 0.2739 around 6: the observed 5.7 lies 0.3 /
// 0.2739 = 1.095 errors below, which gives 0.1367 for one tail and 0.2733 for both. The mirrored
// bound is 6 + 0.3 = 6.30.
TEST_F(HypothesisWindow, ZTestPage) {
    Open(ZTestModuleCode, [&](Thypotheseform1& w) {
        EXPECT_EQ(w.Notebook1->currentIndex(), 1);
        EXPECT_EQ(w.titellabel->text(), "z-test: normal distribution, SD known");
        EXPECT_EQ(w.PaintBox5->Text(), "The p-value is  P( {\\bar X} < 5.70) + P( {\\bar X} > 6.30) = 0.2733");
        EXPECT_EQ(w.Label28->text(), "The null hypothesis is not rejected.");
        w.RadioGroup1->Item(0)->click();
        // At level 0.05 on the left side: 6 - 1.6449 * 0.2739 = 5.5495.
        EXPECT_NEAR(double(w.ZModel().zlinks), 5.5495, 5e-5);
        EXPECT_EQ(w.PaintBox5->Text(), "The p-value is  P( {\\bar X} < 5.7) = 0.1367");
        w.ComboBox7->setEditText("0");
        // A level of 0 asks for a tail whose normal quantile is infinite; the bound still has to
        // come out finite, and the page raises no notice for it.
        EXPECT_TRUE(std::isfinite(double(w.ZModel().zlinks)));
        EXPECT_FALSE(w.faltbutton->isVisible());
        w.ComboBox7->setEditText("0.05");

        // Both sides with m = mu0: p is 1 and the whole area is red.
        w.RadioGroup1->Item(2)->click();
        w.Edit4->setText("6");
        EXPECT_EQ(w.PaintBox5->Text(), "The p-value is  P( {\\bar X} < 6.00) + P( {\\bar X} > 6.00) = 1.0000");
        const ttestpicture& p = w.Picture(1);
        const QImage& img = w.PaintBox1->Picture();
        // The column of mu0 = 6 splits the picture. With m on mu0 the left tail ends where the
        // right one begins, so red has to fill both halves; a count above 1000 tells an area from
        // a thin line.
        const int mid = int((6 - p.pixelbegin) / p.pixelschaal);
        EXPECT_GT(CountColour(img, Qt::red, p.chart.Left, mid), 1000);
        EXPECT_GT(CountColour(img, Qt::red, mid, p.chart.Right), 1000);

        // One tail only without the profile switch.
        profile.selbol_twosidedcolors = false;
        // The profile switch was changed first, so that the redraw caused by this new mean reads
        // it. With m = 6.4 the part beyond 6.4 stays red, while the mirrored part below 5.6 must
        // not be.
        w.Edit4->setText("6.4");
        const QImage& one = w.PaintBox1->Picture();
        const int m6 = int((6 - w.Picture(1).pixelbegin) / w.Picture(1).pixelschaal);
        EXPECT_EQ(CountColour(one, Qt::red, w.Picture(1).chart.Left, m6), 0);
        EXPECT_GT(CountColour(one, Qt::red, m6, w.Picture(1).chart.Right), 50);

        w.Edit3->setText("0");
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->text(), "Choose sigma>0");
        EXPECT_TRUE(sink.messages.empty()) << "no message box";
    });
}

TEST_F(HypothesisWindow, TTestPage) {
    Open(TTestModuleCode, [](Thypotheseform1& w) {
        EXPECT_EQ(w.titellabel->text(), "t-test: normal distribution, SD unknown");
        // The literal is closed before the 5 because a hex escape takes in every hex digit that
        // follows, so \x9A directly before a 5 would be read as one longer number. The value is 20
        // / (7 / sqrt(5)) = 6.3888.
        EXPECT_EQ(Plain(w.PaintBox4->Text()), "t = (20-0) / (7/\xE2\x88\x9A" "5 )=6.3888");
        EXPECT_EQ(w.Label11->text(), "P( abs(t) > 6.3888)  = 0.0031");
        EXPECT_EQ(w.Label33->text(), "The p-value is ");
        EXPECT_EQ(w.Label24->text(), " Significant ");
        w.LMDSpinEdit3->setValue(20);
        EXPECT_NEAR(double(w.TModel().trechts), 2.093, 5e-4);
        EXPECT_NEAR(double(w.TModel().tlinks), -2.093, 5e-4);
        // Dragging on the t axis sets the mean through mu0 + t s / sqrt(n).
        const ttestpicture& p = w.Picture(2);
        // Takes the column of t = 1, so the mean becomes 0 + 1 * 7 / sqrt(20) = 1.565. The
        // tolerance of 0.05 is there because a whole pixel column seldom falls exactly on 1.
        w.DragTo(int((1 - p.pixelbegin) / p.pixelschaal));
        EXPECT_NEAR(w.Edit8->text().toDouble(), 7 / std::sqrt(20.0), 0.05);
    });
}

// Whether the columns x1 .. x2 of the rows y1 .. y2 hold ink (text or lines).
bool Ink(const QImage& img, int x1, int x2, int y1, int y2) {
    // Both ends are inclusive, unlike x2 in CountColour, and are cut to the picture, so
    // img.height() may be passed as the last row. Ink is any gray value under 160; pure red has
    // qGray 87 and counts too.
    for (int y = std::max(0, y1); y <= std::min(img.height() - 1, y2); ++y)
        for (int x = std::max(0, x1); x <= std::min(img.width() - 1, x2); ++x)
            if (qGray(img.pixel(x, y)) < 160) return true;
    return false;
}
// Whether the picture's outer columns below the chart hold ink: an axis label cut at the edge.
bool InkAtTheSides(const QImage& img, const ttestpicture& p) {
    return Ink(img, 0, 1, p.chart.Bottom + 1, img.height()) ||
           Ink(img, img.width() - 2, img.width() - 1, p.chart.Bottom + 1, img.height());
}

// Means of twelve digits: the result line widens its box to stand whole, and the labels at the
// ends of the axes keep their first and last digits inside the picture.
TEST_F(HypothesisWindow, MeansOfManyDigitsStandWhole) {
    Open(ZTestModuleCode, [](Thypotheseform1& w) {
        // m lies 0.7 below mu0, so the mirrored bound is 123456789012.70 and the p-value belongs
        // to 0.7 / 0.2739 = 2.556 standard errors. Digits lost in the subtraction would show in
        // that p-value.
        w.Edit2->setText("123456789012");
        w.Edit4->setText("123456789011.3");
        QApplication::processEvents();
        ASSERT_NE(w.PaintBox5->Text().find("123456789012.70) = 0.0106"), std::string::npos) << w.PaintBox5->Text();
        EXPECT_GE(w.PaintBox5->width(), w.PaintBox5->TextWidth());
        EXPECT_FALSE(InkAtTheSides(w.PaintBox1->Picture(), w.Picture(1)));
    });
    Open(TTestModuleCode, [](Thypotheseform1& w) {
        w.Edit6->setText("-1234567890123.5");
        w.Edit8->setText("-1234567890122.25");
        QApplication::processEvents();
        // Two minus signs in a row: the first is the subtraction, the second the sign of mu0.
        ASSERT_NE(w.PaintBox4->Text().find("-1234567890122.25--1234567890123.5"), std::string::npos) << w.PaintBox4->Text();
        EXPECT_GE(w.PaintBox4->width(), w.PaintBox4->TextWidth());
        EXPECT_FALSE(InkAtTheSides(w.PaintBox2->Picture(), w.Picture(2)));
        // The mean label that reaches into the strip kept for the axis name goes whole: none
        // leaves its first digits at the strip's edge.
        const canvas::TRect& chart = w.Picture(2).chart;
        EXPECT_FALSE(Ink(w.PaintBox2->Picture(), chart.Right - 33, chart.Right - 31, chart.Bottom + 5, chart.Bottom + 19));
        // A huge t puts labels of eleven digits at both ends of the t axis.
        w.Edit6->setText("0");
        QApplication::processEvents();
        EXPECT_FALSE(InkAtTheSides(w.PaintBox2->Picture(), w.Picture(2)));
    });
}

TEST_F(HypothesisWindow, FieldsFilledBeforeShowingAreTestedAtOnce) {
    // The memory game's way in: the fields of page 2 are filled, then the window shows.
    std::string pvalue, computation;
    // Runs inside ShowModal. The texts are copied into strings because the window is closed here,
    // and its labels are not to be relied on once ShowModal has returned.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<Thypotheseform1*>(m);
        ASSERT_NE(w, nullptr);
        pvalue = w->Label11->text().toStdString();
        computation = Plain(w->PaintBox4->Text());
        w->close();
    });
    auto* w = new Thypotheseform1;
    // Without the launcher the test makes the calls itself: prepareform, the entries, SetPage(2),
    // then ShowModal. The first texts seen must already belong to the entries, not to the start
    // values.
    w->prepareform();
    w->Edit6->setText("7");
    w->LMDSpinEdit3->setValue(10);
    w->Edit8->setText("8.5");
    w->Edit7->setText("1.2");
    w->SetPage(2);
    w->ShowModal();
    // 1.5 / (1.2 / sqrt(10)) = 3.9528, with 10 - 1 = 9 degrees of freedom; the tail is doubled
    // below because the page tests abs(t).
    const extended t = (8.5L - 7) / (1.2L / std::sqrt(10.0L));
    EXPECT_EQ(pvalue, rtl::Format("P( abs(t) > %.4f)  = %.4f", {t, 2 * StudentTUpperTail(9, t)}));
    EXPECT_EQ(computation, rtl::Format("t = (8.5-7) / (1.2/\xE2\x88\x9A" "10 )=%.4f", {t}));
}

TEST_F(HypothesisWindow, PoissonPage) {
    Open(PoissonTestModuleCode, [&](Thypotheseform1& w) {
        EXPECT_EQ(w.titellabel->text(), "Poisson test");
        w.Edit5->setText("10");
        // Each side may hold 0.025: P(X <= 3) = 0.0103 fits and P(X <= 4) = 0.0293 does not; P(X
        // >= 18) = 0.0143 fits and P(X >= 17) = 0.0270 does not.
        EXPECT_EQ(w.PoissonModel().poislinks, 3);
        EXPECT_EQ(w.PoissonModel().poisrechts, 18);
        w.RadioGroup4->Item(0)->click();
        // One side now has the full 0.05: P(X <= 4) = 0.0293 fits, P(X <= 5) = 0.0671 does not. On
        // the right 16 fits with 0.0487, while 15 would give 0.0835.
        EXPECT_EQ(w.PoissonModel().poislinks, 4);
        w.RadioGroup4->Item(1)->click();
        EXPECT_EQ(w.PoissonModel().poisrechts, 16);
        w.RadioGroup4->Item(2)->click();
        w.Edit5->setText("10.5");
        EXPECT_EQ(w.Label29->text(), "The p-value is  1");
        w.CheckBox4->setChecked(true);
        EXPECT_EQ(w.Label23->text(), "Mean 10.5 ");
        EXPECT_TRUE(w.Label41->isVisible());
        // The axis must still reach 10, although at mean 0.5 more than 0.99 of the probability
        // lies on the counts 0 to 3.
        w.Edit5->setText("0.5");
        EXPECT_EQ(w.Label23->text(), "Impossible: Mean > =  10");
        EXPECT_FALSE(w.Label41->isVisible());
        ASSERT_FALSE(w.Picture(3).labels.empty());
        EXPECT_GE(std::stoi(w.Picture(3).labels.back().text), 10);
        w.Edit5->setText("abc");
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->text(), "abc is not a valid number");
        w.Edit5->setText("0");
        EXPECT_EQ(w.faltbutton->text(), "Choose mean>0");
        EXPECT_TRUE(sink.messages.empty());
        // A level the quantile refuses reaches a message box.
        w.Edit5->setText("10");
        w.RadioGroup4->Item(0)->click();
        w.ComboBox4->setEditText("1");
        ASSERT_FALSE(sink.messages.empty());
        // Level 1 lies outside the open interval the quantile accepts. That error goes through the
        // message sink, unlike the entry mistakes above, which the notice inside the window shows.
        EXPECT_EQ(sink.messages.back().text, "Error: argument ZET() niet in <0,1>.");
        // The graph painting itself keeps silent.
        const size_t said = sink.messages.size();
        w.tekenpoissontoets(true);
        EXPECT_EQ(sink.messages.size(), said);
    });
}

TEST_F(HypothesisWindow, ARedrawDuringOneRunsOnceMoreNeverNested) {
    Open(PoissonTestModuleCode, [&](Thypotheseform1& w) {
        w.Edit5->setText("10");
        w.RadioGroup4->Item(0)->click();
        const int before = w.RedrawCount(3);
        // While the message box of the failing redraw is up, the count changes (a held arrow).
        sink.during = [&] { w.LMDSpinEdit5->setValue(11); };
        // The failing redraw raises the message, and the hook changes the count while that redraw
        // is still on the stack, so the change may only be noted. A second run follows with the
        // count 11; the refused level is still set then, but the hook is spent.
        w.ComboBox4->setEditText("1");
        EXPECT_EQ(w.MaxRedrawDepth(), 1);
        EXPECT_EQ(w.LMDSpinEdit5->value(), 11);
        // One run for the level and one for the count. A total of before + 1 would mean that the
        // change was lost.
        EXPECT_EQ(w.RedrawCount(3), before + 2) << "the change during the redraw ran it once more";
        EXPECT_EQ(w.PoissonModel().k, 11);
    });
}

TEST_F(HypothesisWindow, ConclusionSwitchHidesTheDecision) {
    // Set before Open, so that the window comes up under it. The p-value has to stay; the verdict,
    // its sentence and the button for the conclusion go.
    profile.selbol_conclusiehypothese = false;
    Open(BinomialTestModuleCode, [](Thypotheseform1& w) {
        EXPECT_FALSE(w.Label36->isVisible());
        EXPECT_FALSE(w.Label25->isVisible());
        EXPECT_FALSE(w.Button0->isVisible());
        EXPECT_TRUE(w.Label34->isVisible());
    });
    Open(TTestModuleCode, [](Thypotheseform1& w) {
        EXPECT_FALSE(w.Label24->isVisible());
        EXPECT_FALSE(w.Button2->isVisible());
    });
}

TEST_F(HypothesisWindow, HelpAndInfoByPage) {
    std::vector<int> opened;
    SetLocalHelp([&](int32_t context) {
        opened.push_back(context);
        return true;
    });
    const int codes[4] = {3001, 3002, 3005, 3006};
    for (int page = 0; page < 4; ++page) {
        Open(codes[page], [&](Thypotheseform1& w) {
            w.HelpBtn->click();
            EXPECT_EQ(w.HelpContext(), HypothesisHelpContexts[page]);
            w.inforbutton->click();
            int shown = 0;
            // isVisible() adds 1 or 0 over all hints of the window, so a hint shown on the wrong
            // page changes the total.
            for (widgets::TBalloonHint* h : w.hints->Hints()) shown += h->isVisible();
            EXPECT_EQ(shown, page == 2 ? 3 : 4) << page;
            widgets::TBalloonHint* general = w.hints->Hint("shintalgemeen");
            ASSERT_NE(general, nullptr);
            EXPECT_EQ(general->Text(), "Formulate the hypothesis and fill in the result for the sample.\nThe p-value "
                                       "or critical region is colored red.");
            EXPECT_EQ(general->TipPosition(), w.mapToGlobal(QPoint(20, 240)));
            if (page == 0) {
                EXPECT_EQ(w.hints->Hint("shintslepen")->Text(), "Line can be dragged.");
                EXPECT_EQ(w.hints->Hint("shintinvullen")->TipPosition(),
                          w.ComboBox5->mapToGlobal(w.ComboBox5->rect().center()));
            }
            EXPECT_FALSE(w.hints->Hint("shintpvalue")->isVisible());
            QTest::mouseClick(general, Qt::LeftButton);
            for (widgets::TBalloonHint* h : w.hints->Hints()) EXPECT_FALSE(h->isVisible());
        });
    }
    // One entry per page, in page order: each Help click reached the hook once, and the Info click
    // did not reach it.
    EXPECT_EQ(opened, (std::vector<int>{160, 1900, 1630, 1320}));
}

}  // namespace
}  // namespace stats

namespace stats {
namespace {

// Compares whole lines, so punctuation and spaces matter. The binomial page's two verdicts differ
// in this way too: the one for rejection ends in a period, the other does not.
bool HasLine(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

const std::string L = LeftArrowField, R = RightArrowField;

}  // namespace

TEST_F(HypothesisWindow, ConclusionLinesOfEachPage) {
    Open(BinomialTestModuleCode, [&](Thypotheseform1& w) {
        auto lines = w.ConclusionLines(0);
        EXPECT_TRUE(HasLine(lines, "Null hypothesis H{\\sub 0} : \\f1 p \\f2 >= 0.5.")) << lines[5];
        EXPECT_TRUE(HasLine(lines, "The observed Number of successes is 5"));
        // The bound is binlinks = 5; the square bracket shows that 5 itself belongs to the region,
        // and the open end has a round one.
        EXPECT_TRUE(HasLine(lines, "The critical region is  ( " + L + ";5 ]"));
        EXPECT_TRUE(HasLine(lines, "the null hypothesis is rejected."));
        w.RadioGroup2->Item(1)->click();
        lines = w.ConclusionLines(0);
        EXPECT_TRUE(HasLine(lines, "The critical region is  [15;" + R + " )"));
        EXPECT_TRUE(HasLine(lines, "the null hypothesis is not rejected"));  // the page's own side
        w.RadioGroup2->Item(2)->click();
        EXPECT_TRUE(HasLine(w.ConclusionLines(0), "The critical region is  ( " + L + ";5] or [ 15;" + R + " )"));
        // What the pupil types stays text.
        w.Edit9->setText("a}b{\\par");
        // RTF gives braces and backslashes a meaning, so each gets a backslash before it: a}b{\par
        // becomes a\}b\{\\par. Unescaped, the typed text could end a group or start a paragraph in
        // the conclusion.
        EXPECT_TRUE(HasLine(w.ConclusionLines(0), "Subject a\\}b\\{\\\\par"));
        profile.selbol_kritiekewaarden = false;
        EXPECT_FALSE(Mentions(w.ConclusionLines(0), "critical region"));
    });
    // The profile lasts for the whole test, so the switch goes back on before the z page's
    // critical region is checked.
    profile.selbol_kritiekewaarden = true;
    Open(ZTestModuleCode, [&](Thypotheseform1& w) {
        const auto lines = w.ConclusionLines(1);
        // 6 - 1.96 * 0.2739 = 5.463 and 6 + 1.96 * 0.2739 = 6.537, written with two decimals.
        EXPECT_TRUE(HasLine(lines, "The critical region is ( " + L + " ; 5.46] or [6.54 ; " + R + ") "));
        // m = 5.7 lies between both values: not rejected on either side.
        EXPECT_TRUE(Mentions(lines, "With significance level (alpha) of  0.05: the null hypothesis is not rejected"));
        w.Edit4->setText("7");
        EXPECT_TRUE(Mentions(w.ConclusionLines(1), "0.05: the null hypothesis is rejected."));
        w.Edit4->setText("x");
        EXPECT_TRUE(w.ConclusionLines(1).empty());
        EXPECT_TRUE(w.faltbutton->isVisible());
    });
    Open(PoissonTestModuleCode, [&](Thypotheseform1& w) {
        w.Edit5->setText("0.01");
        w.RadioGroup4->Item(0)->click();
        // At mean 0.01 even the count 0 has a probability of exp(-0.01) = 0.990, far above the
        // level, so no count can enter the left region.
        EXPECT_TRUE(HasLine(w.ConclusionLines(3), "The critical region is  empty"));
    });
    Open(TTestModuleCode, [&](Thypotheseform1& w) {
        const auto lines = w.ConclusionLines(2);
        EXPECT_TRUE(HasLine(lines, "Based on the observations is t  =  6.38877"));
        EXPECT_TRUE(HasLine(lines, " has a Student's t distribution with 4 degrees of freedom"));
    });
}

TEST_F(HypothesisWindow, FormulateShowsTheConclusionWindow) {
    const std::string pdf = (std::filesystem::temp_directory_path() / ("conclusion_" + std::to_string(::getpid()) + ".pdf")).string();
    print::SetPdfFileName(pdf);
    Open(BinomialTestModuleCode, [&](Thypotheseform1& w) {
        w.Edit9->setText("a}b{\\par");
        bool shown = false;
        // The handler runs while the dialog is up; the click on Button0 below returns after
        // BitBtn1 has closed it.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* f = qobject_cast<common::Trtfform*>(m);
            ASSERT_NE(f, nullptr);
            shown = true;
            EXPECT_EQ(f->windowTitle(), "Formulation");
            EXPECT_EQ(f->size(), QSize(420, 450));
            EXPECT_EQ(f->HelpContext(), 160);
            const QString text = f->RichEdit1->toPlainText();
            EXPECT_TRUE(text.contains(QString::fromUtf8("\xCF\x80")));            // pi
            EXPECT_TRUE(text.contains(QString::fromUtf8("( \xE2\x86\x90;5 ]")));   // the left arrow
            EXPECT_TRUE(text.contains(QStringLiteral("Subject a}b{\\par")));
            // One font for the words, before and after each symbol.
            std::set<QString> families;
            for (QTextBlock b = f->RichEdit1->document()->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fr = it.fragment();
                    bool words = false;
                    // Greek starts at 0x370, so pi is left out and may have a font of its own;
                    // arrows are not letters. One Latin letter is enough to make a fragment count
                    // as words.
                    for (QChar ch : fr.text()) words = words || (ch.isLetter() && ch.unicode() < 0x370);
                    if (words) families.insert(fr.charFormat().font().family());
                }
            EXPECT_EQ(families.size(), 1u) << QStringList(families.begin(), families.end()).join(", ").toStdString();
            // Saved as RTF and read back: the same text.
            auto back = richtext::ReadRtf(f->RichEdit1->SaveRtf());
            // trimmed() allows for blank lines or spaces at the ends of the round trip; anything
            // lost in between fails.
            EXPECT_EQ(back->toPlainText().trimmed(), text.trimmed());
            f->BitBtn3->click();
            EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
            f->BitBtn4->click();
            f->BitBtn1->click();
        });
        w.Button0->click();
        EXPECT_TRUE(shown);
    });
    // Stands outside the checks, so it is reached even when an ASSERT in the handler has left it
    // early.
    print::SetPdfFileName("");
    const auto bytes = stream::ReadWholeFile(pdf, size_t(16) << 20);
    const std::string s(bytes.begin(), bytes.end());
    EXPECT_EQ(s.substr(0, 5), "%PDF-");
    EXPECT_NE(s.find("/Count 1"), std::string::npos);  // one page
    std::filesystem::remove(pdf);
}

}  // namespace stats
