// The study windows opened as the launcher opens them (their module numbers), driven through
// their controls and the mouse, checked on their displays and pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/teacherhooks.h"
#include "graphing/modules/study/studystate.h"
#include "graphing/modules/study/studyterms.h"
#include "graphing/modules/study/ui/gonioform.h"
#include "graphing/modules/study/ui/groeiform.h"
#include "graphing/modules/study/ui/kwadraatform.h"
#include "graphing/modules/study/ui/lijnform.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace studywindows_test {

std::string Text(Tformule* d) { return TopLevelText(*d->EditTree()); }

class StudyWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    void SetUp() override {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
        ResetKeptAxes();
        lineStartPoint1 = {2, 2};
        lineStartPoint2 = {3, 3};
        NoMainMenu = false;
    }
    void TearDown() override {
        ResetKeptAxes();
        currentProfile = nullptr;
    }
    // Opens module code through the launcher's table and acts on its window, which then closes.
    template <class T>
    void Open(int code, std::function<void(T&)> act) {
        bool acted = false;
        testsupport::OnNextModal([&](QWidget* w) {
            T* window = qobject_cast<T*>(w);
            ASSERT_NE(window, nullptr);
            acted = true;
            window->resize(1000, 700);
            QApplication::processEvents();
            act(*window);
            window->close();
        });
        int n = code;
        ASSERT_TRUE(ModuleStarters().Start(n));
        EXPECT_TRUE(acted);
    }
    // The positions are taken after the layout settled, as a user would see them.
    template <class M>
    static void Drag(QWidget* box, const M& model, canvas::TPoint M::*point, int x, int y,
                     Qt::KeyboardModifiers m = {}) {
        QApplication::processEvents();
        DragPixels(box, model.*point, model.ToPixel(x, y), m);
    }
    static void DragPixels(QWidget* box, canvas::TPoint from, canvas::TPoint to, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(box, Qt::LeftButton, m, QPoint(from.X, from.Y));
        QTest::mouseMove(box, QPoint(to.X, to.Y));
        QTest::mouseRelease(box, Qt::LeftButton, m, QPoint(to.X, to.Y));
    }
};

TEST_F(StudyWindows, LineFollowsItsPointsAndKeepsThemForTheNextOpening) {
    Open<TlijnForm>(LineModuleCode, [](TlijnForm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Line"));
        EXPECT_FALSE(w.MainMenuButton->isHidden());
        EXPECT_EQ(Text(w.FormulaDisplay), "y = x ");
        EXPECT_EQ(Text(w.SlopeDisplay), "1");
        EXPECT_EQ(Text(w.InterceptDisplay), "0");
        EXPECT_EQ(Text(w.ZeroDisplay), "x = 0");
        EXPECT_TRUE(w.FormulaDisplay->isHidden());
        w.FormulaOn->click();
        EXPECT_FALSE(w.FormulaDisplay->isHidden());
        // P2 dragged from (3, 3) to (-1, 0): slope 2/3, and (-1, 0) becomes the left point.
        Drag(w.PaintBox1, w.model, &std::decay_t<decltype(w.model)>::pixel2, -1, 0);
        EXPECT_EQ(w.model.p.x1, -1);
        EXPECT_EQ(w.model.p.y1, 0);
        EXPECT_EQ(w.SlopeDisplay->EditTree()->Child(0)->kind, EditFraction);
        w.DecimalButton->click();
        EXPECT_EQ(Text(w.SlopeDisplay), "0.66...");
        // The whole line moved so far that P1 would leave the range: nothing changes.
        Drag(w.PaintBox1, w.model, &std::decay_t<decltype(w.model)>::pixel2, -3, 2, Qt::ShiftModifier);
        EXPECT_EQ(w.model.p.x1, -1);
        EXPECT_EQ(w.model.p.x2, 2);
        // The rise/run triangle: the green rising leg at x = 2.
        w.RiseRunButton->click();
        const canvas::TPoint leg = w.model.ToPixel(2, 1);
        EXPECT_EQ(w.picture.Canvas().Pixel(leg.X, leg.Y), canvas::clGreen);
        // The unit-step triangle takes the rise/run triangle's place.
        w.UnitStepButton->click();
        EXPECT_FALSE(w.RiseRunButton->isChecked());
        EXPECT_NE(w.picture.Canvas().Pixel(leg.X, leg.Y), canvas::clGreen);
    });
    EXPECT_EQ(lineStartPoint1.x, -1);
    EXPECT_EQ(lineStartPoint2.y, 2);
}

TEST_F(StudyWindows, LinePointOutsideTheRangeOpensInsideAndNewSettingsRebuildTheAxes) {
    lineStartPoint1 = {9, 9};
    Open<TlijnForm>(LineModuleCode, [](TlijnForm& w) {
        EXPECT_EQ(w.model.p.x1, 3);  // (9, 9) came in as (4, 4) and is the right point now
        EXPECT_EQ(w.model.p.x2, 4);
        EXPECT_EQ(w.model.p.y2, 4);
    });
    LineAxes->xmin = -20;
    ResetKeptAxes();
    profile_->to = "8";
    NoMainMenu = true;
    Open<TlijnForm>(LineModuleCode, [](TlijnForm& w) {
        EXPECT_EQ(w.model.xmin, -5);
        EXPECT_EQ(w.model.xmax, 8);
        EXPECT_TRUE(w.MainMenuButton->isHidden());
        // The axes dialog accepted as it stands: the kept axes are its result.
        const t_assen* before = LineAxes.get();
        testsupport::OnNextModal([](QWidget* d) { qobject_cast<QDialog*>(d)->accept(); });
        w.AxesButton->click();
        EXPECT_NE(LineAxes.get(), before);
        EXPECT_EQ(w.model.xmax, 8);
    });
}

TEST_F(StudyWindows, ParabolaShowsFormsAndZeros) {
    Open<Tkwadraatform>(ParabolaModuleCode, [&](Tkwadraatform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Parabola"));
        w.FormulaOn->click();
        w.ZeroesOn->click();
        EXPECT_FALSE(w.GeneralDisplay->isHidden());
        EXPECT_TRUE(w.VertexDisplay->isHidden());
        EXPECT_EQ(w.ZeroHeaderLabel->text(), QStringLiteral("One zero"));
        EXPECT_EQ(Text(w.Zero1Display), "x = 0");
        EXPECT_TRUE(w.DecimalsLabel->isHidden());
        // V to (1, −2) takes Q to (2, −1); Q then to (2, 0).
        Drag(w.PaintBox1, w.model, &std::decay_t<decltype(w.model)>::pixelV, 1, -2);
        Drag(w.PaintBox1, w.model, &std::decay_t<decltype(w.model)>::pixelQ, 2, 0);
        EXPECT_EQ(w.model.xq, 2);
        EXPECT_EQ(w.model.yq, 0);
        EXPECT_FALSE(w.VertexDisplay->isHidden());
        EXPECT_EQ(w.ZeroHeaderLabel->text(), QStringLiteral("Two zeroes"));
        EXPECT_EQ(Text(w.Zero2Display), "x = 2");
        EXPECT_EQ(w.DecimalsLabel->text(), QStringLiteral("x = 0.00  and  x = 2.00"));
        // Q straight above V: a vertical line, written whatever the switch says.
        Drag(w.PaintBox1, w.model, &std::decay_t<decltype(w.model)>::pixelQ, 1, 3);
        EXPECT_EQ(Text(w.GeneralDisplay), "x = 1");
        EXPECT_TRUE(w.ZeroHeaderLabel->isHidden());
    });
}

TEST_F(StudyWindows, GrowthPercentFollowsTheFactor) {
    Open<Tgroeiform>(GrowthModuleCode, [](Tgroeiform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Exponential functions"));
        EXPECT_EQ(w.Shape1->text(), QStringLiteral(" 20 %"));
        EXPECT_EQ(w.PercentGroup->title(), QStringLiteral("Increase in %"));
        EXPECT_EQ(FormulaText(*w.FormulaDisplay->EditTree()).value_or(""), "h = 2*(1.2) ^(t)");
        struct tcase {
            const char* text;
            QString box, caption;
        } cases[] = {{"1.025", " 2.5 %", "Increase in %"}, {"0.85", " 15 %", "Decrease in %"}, {"1", " 0 %", "Constant"}};
        for (const auto& c : cases) {
            w.getalEdit2->SetNumberEditText(c.text);
            w.getalEdit2->CheckNumberEditText();
            EXPECT_EQ(w.Shape1->text(), c.box) << c.text;
            EXPECT_EQ(w.PercentGroup->title(), c.caption) << c.text;
        }
        w.getalEdit2->SetNumberEditText("-1");
        w.getalEdit2->CheckNumberEditText();
        EXPECT_EQ(w.getalEdit2->value(), 0);
        EXPECT_EQ(w.PercentGroup->title(), QStringLiteral("Decrease in %"));
        testsupport::OnNextModal([](QWidget* d) { qobject_cast<QDialog*>(d)->accept(); });
        w.AxesButton->click();
        ASSERT_TRUE(GrowthAxes);
        EXPECT_EQ(GrowthAxes->xname, "t");
        w.getalEdit1->SetNumberEditText("-3");
        w.getalEdit1->CheckNumberEditText();
        EXPECT_EQ(w.getalEdit1->value(), 0);
    });
}

// The growth factor's staircase on a time axis to a billion draws at once, its first step where
// the curve starts, instead of walking a billion years.
TEST_F(StudyWindows, GrowthStepsOnAnAxisToABillionDrawAtOnce) {
    Open<Tgroeiform>(GrowthModuleCode, [](Tgroeiform& w) {
        w.GrowthFactorButton->click();
        testsupport::OnNextModal([](QWidget* d) {
            d->findChild<tnumberedit*>(QStringLiteral("xminEdit"))->SetNumberEditText("0");
            d->findChild<tnumberedit*>(QStringLiteral("xmaxEdit"))->SetNumberEditText("1e9");
            d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
        w.AxesButton->click();
        EXPECT_EQ(w.document->axes->xmax, 1e9L);
        const QImage& shown = w.picture.Image();
        int green = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) green += (shown.pixel(x, y) & 0xFFFFFF) == 0x008000;
        EXPECT_GT(green, 10);
    });
}

TEST_F(StudyWindows, GrowthFactorTakesAFractionTypedAndDigitsAfterClearing) {
    Open<Tgroeiform>(GrowthModuleCode, [](Tgroeiform& w) {
        w.NumbersOn->click();
        QApplication::processEvents();
        tnumberedit* g = w.getalEdit2;
        ASSERT_TRUE(g->isVisible());
        g->setFocus();
        // The reference: the picture of factor 0.5 set as a number.
        g->SetNumberEditText("0.5");
        g->CheckNumberEditText();
        const QImage half = w.picture.Image().copy();
        // "/" then clearing the field: the digits typed next are taken.
        g->selectAll();
        QTest::keyClicks(g, "/");
        g->selectAll();
        QTest::keyClick(g, Qt::Key_Backspace);
        EXPECT_EQ(g->Text(), "");
        QTest::keyClicks(g, "3");
        EXPECT_EQ(g->Text(), "3");
        EXPECT_EQ(double(g->value()), 3);
        EXPECT_EQ(w.PercentGroup->title(), QStringLiteral("Increase in %"));
        // "1/2" typed in full; while "1/" stands nothing of a factor shows.
        g->selectAll();
        QTest::keyClicks(g, "1/");
        EXPECT_FALSE(g->correct());
        EXPECT_EQ(w.Shape1->text(), QString());
        EXPECT_NE(w.picture.Image(), half);
        QTest::keyClicks(g, "2");
        EXPECT_EQ(g->Text(), "1/2");
        ASSERT_TRUE(g->correct());
        EXPECT_EQ(double(g->value()), 0.5);
        EXPECT_EQ(w.Shape1->text(), QStringLiteral(" 50 %"));
        EXPECT_EQ(w.PercentGroup->title(), QStringLiteral("Decrease in %"));
        EXPECT_EQ(w.picture.Image(), half) << "the picture of factor 0.5";
        // The spin arrow works on the typed value.
        g->SpinUp();
        EXPECT_NEAR(double(g->value()), 0.6, 1e-12);
        // A value beyond 1E11 still takes no more digits.
        g->SetNumberEditText("200000000000");
        g->CheckNumberEditText();
        g->end(false);
        QTest::keyClicks(g, "5");
        EXPECT_EQ(g->Text(), "200000000000");
    });
}

// As a pupil meets it: the field holds 1.2; "/" is typed after it, the field is cleared, and
// "1/2" typed digit by digit. Each digit is taken, the value is 0.5, the picture is the one the
// window draws when it opens on the factor 0.5, and the spin arrow works on from there.
TEST_F(StudyWindows, GrowthFactorTypedAfterASlashAndClearingDrawsTheFactorHalf) {
    const auto find = [](QWidget& w, const char* name) {
        QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    };
    // The reference: the window opened on the factor 0.5.
    profile_->set_toename_groei = 0.5L;
    QImage half;
    Open<Tgroeiform>(GrowthModuleCode, [&](Tgroeiform& w) {
        static_cast<QRadioButton*>(find(w, "NumbersOn"))->click();
        static_cast<QRadioButton*>(find(w, "PercentOn"))->click();
        QApplication::processEvents();
        EXPECT_EQ(static_cast<QLabel*>(find(w, "Shape1"))->text(), QStringLiteral(" 50 %"));
        half = w.picture.Image().copy();
    });
    profile_->set_toename_groei = 1.2L;
    Open<Tgroeiform>(GrowthModuleCode, [&](Tgroeiform& w) {
        static_cast<QRadioButton*>(find(w, "NumbersOn"))->click();
        static_cast<QRadioButton*>(find(w, "PercentOn"))->click();
        QApplication::processEvents();
        auto* g = static_cast<tnumberedit*>(find(w, "getalEdit2"));
        auto* box = static_cast<QLabel*>(find(w, "Shape1"));
        auto* group = static_cast<QGroupBox*>(find(w, "PercentGroup"));
        ASSERT_TRUE(g && box && group && g->isVisible());
        ASSERT_EQ(g->Text(), "1.2");
        ASSERT_EQ(w.picture.Image().size(), half.size());
        EXPECT_NE(w.picture.Image(), half);
        QTest::mouseClick(g, Qt::LeftButton);
        QTest::keyClick(g, Qt::Key_End);
        QTest::keyClicks(g, "/");
        EXPECT_EQ(g->Text(), "1.2/");
        EXPECT_FALSE(g->correct());
        for (int i = 0; i < 4; ++i) QTest::keyClick(g, Qt::Key_Backspace);
        ASSERT_EQ(g->Text(), "");
        EXPECT_FALSE(g->correct());
        QTest::keyClicks(g, "1");
        ASSERT_EQ(g->Text(), "1") << "a digit is taken after clearing";
        EXPECT_EQ(box->text(), QStringLiteral(" 0 %"));
        EXPECT_EQ(group->title(), QStringLiteral("Constant"));
        QTest::keyClicks(g, "/");
        EXPECT_EQ(g->Text(), "1/");
        EXPECT_EQ(box->text(), QString()) << "no percentage while the factor has no value";
        EXPECT_NE(w.picture.Image(), half);
        QTest::keyClicks(g, "2");
        ASSERT_EQ(g->Text(), "1/2");
        ASSERT_TRUE(g->correct());
        EXPECT_EQ(double(g->value()), 0.5);
        EXPECT_EQ(box->text(), QStringLiteral(" 50 %"));
        EXPECT_EQ(group->title(), QStringLiteral("Decrease in %"));
        EXPECT_EQ(w.picture.Image(), half) << "the picture of factor 0.5";
        // The spin arrow steps the typed value.
        auto* up = g->findChild<QToolButton*>(QStringLiteral("up"));
        ASSERT_NE(up, nullptr);
        up->click();
        EXPECT_NEAR(double(g->value()), 0.6, 1e-12);
        EXPECT_EQ(group->title(), QStringLiteral("Decrease in %"));
    });
}

TEST_F(StudyWindows, GonioRunsStepsAndStopsOnAChangeOfUnit) {
    Open<Tgonioform>(GonioModuleCode, [](Tgonioform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Trig: SINE"));
        EXPECT_EQ(w.run().control().speedmode(), common::ModeFast);
        w.TangentButton->click();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Trig: TANGENT"));
        w.Startbutton->click();
        EXPECT_TRUE(w.run().control().running());
        for (int i = 0; i < 18; ++i) w.volgendestap();
        EXPECT_EQ(w.model.k, 18);
        bool symbol;
        EXPECT_EQ(w.model.CellText(1, 2, symbol), "");
        // "," one mode slower while the run goes.
        QTest::keyClick(&w, ',');
        EXPECT_EQ(w.run().control().speedmode(), common::ModeNormal);
        w.RadiansButton->click();
        EXPECT_FALSE(w.run().control().running());
        EXPECT_EQ(w.model.k, 0);
        EXPECT_EQ(w.run().control().speedmode(), common::ModeFast);
        // A press on the ring below the centre: 270 degrees.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(w.model.cx, w.model.cy + w.model.R));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(w.model.cx, w.model.cy + w.model.R));
        EXPECT_EQ(w.model.k, 54);
        EXPECT_EQ(goniok, 54);
        // Not running, Step selected: each click on the Step button is one step.
        w.SpeedButton0->click();
        EXPECT_EQ(w.model.k, 54);
        w.SpeedButton0->click();
        EXPECT_EQ(w.model.k, 55);
    });
}

// The graph's axis and its last label ("360", or 2 pi in radians) stand inside the picture's
// frame, whatever the window's width.
TEST_F(StudyWindows, GonioGraphEndsInsideItsFrame) {
    Open<Tgonioform>(GonioModuleCode, [](Tgonioform& w) {
        for (int width : {800, 1000, 1280}) {
            w.resize(width, 700);
            QApplication::processEvents();
            w.teken();
            const QImage img = w.picture.Image();
            EXPECT_EQ(img.width(), w.width()) << width;
            int right = -1;  // the rightmost ink under the axis, the frame's column left out
            for (int y = w.model.cy + 8; y <= w.model.cy + 30 && y < img.height(); ++y)
                for (int x = 0; x < img.width() - 1; ++x)
                    if (img.pixel(x, y) != qRgb(255, 255, 255)) right = std::max(right, x);
            EXPECT_GT(right, img.width() / 2) << width << ": the label is drawn";
            EXPECT_LT(right, img.width() - 4) << width << ": clear of the frame";
        }
    });
}

}  // namespace studywindows_test
}  // namespace graphing
