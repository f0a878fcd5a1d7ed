// The distributions window opened the user's way (the module launcher), driven through its
// controls by object name, checked on its texts, tables and drawn pictures.
#include "stats/modules/distributions/ui/verdelingsform.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

std::vector<int> helpopened;

void Open(int code, const std::function<void(Tverdelingsform&)>& checks) {
    common::SetLocalHelp([](int32_t context) {
        helpopened.push_back(context);
        return true;
    });
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<Tverdelingsform*>(m);
        ASSERT_NE(w, nullptr);
        QTest::qWait(1);
        checks(*w);
        ran = true;
        w->OKBtn->click();
    });
    int c = code;
    startenmodule(c);
    EXPECT_TRUE(ran);
    common::SetLocalHelp(nullptr);
}

int RedPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == QColor(Qt::red);
    return n;
}

TEST(DistributionModules, BinomialIsRegistered) { EXPECT_TRUE(HasModule(2001)); }

TEST(DistributionWindow, BinomialPage) {
    Open(2001, [](Tverdelingsform& w) {
        EXPECT_EQ(w.windowTitle(), "Distributions");
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_EQ(w.titellabel->text(), "Binomial distribution");
        EXPECT_TRUE(w.Veegbutton->isVisible());
        EXPECT_FALSE(w.SpeedButton1->isVisible());
        EXPECT_EQ(w.Label12->text(), "5.00");
        EXPECT_EQ(w.Label40->text(), "1.58");
        EXPECT_EQ(w.DrawGrid0->RowCount(), 12);
        EXPECT_NEAR(double(w.BinomialAxisMaximum()), 0.3544, 1e-4);
        EXPECT_TRUE(w.BinomialPicture().drawn);
        EXPECT_EQ(RedPixels(w.PaintBox0->Picture()), 0);

        // Column 2 at k = 3 colours only bar 3.
        w.DrawGrid0->FocusCell(2, 4);
        const auto& colours = w.BinomialPicture().colours;
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(colours[size_t(i)] == canvas::clRed, i == 3) << i;
        EXPECT_GT(RedPixels(w.PaintBox0->Picture()), 10);

        w.CheckBox4->setChecked(true);  // cumulative: yellow whatever the cell
        EXPECT_NEAR(double(w.BinomialAxisMaximum()), 1.2096, 1e-12);
        for (canvas::TColor c : w.BinomialPicture().colours) EXPECT_EQ(c, canvas::clYellow);
        w.CheckBox15->setChecked(true);
        w.LMDCheckBox6->setChecked(true);
        w.CheckBox1->setChecked(true);

        // "Original" restores the start values.
        w.aantalbin->setValue(300);
        w.Veegbutton->click();
        EXPECT_EQ(w.aantalbin->value(), 10);
        EXPECT_FALSE(w.CheckBox4->isChecked());
        EXPECT_FALSE(w.CheckBox15->isChecked());
        EXPECT_EQ(w.Label12->text(), "5.00");

        w.aantalbin->setValue(1);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "failed to plot");
        EXPECT_EQ(w.faltbutton->size(), QSize(305, 49));
        w.aantalbin->setValue(4000);
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_EQ(w.DrawGrid0->RowCount(), 4002);
        EXPECT_EQ(w.Label12->text(), "2000.00");

        w.HelpBtn->click();
        EXPECT_EQ(w.HelpContext(), 170);
        EXPECT_EQ(helpopened.back(), 170);
        w.inforbutton->click();
        ASSERT_NE(w.hints->Hint("shintkentallen"), nullptr);
        ASSERT_NE(w.hints->Hint("shintalgemeen"), nullptr);
        EXPECT_TRUE(w.hints->Hint("shintalgemeen")->isVisible());
        QTest::mouseClick(w.hints->Hint("shintkentallen"), Qt::LeftButton);
        EXPECT_FALSE(w.hints->Hint("shintalgemeen")->isVisible());
        EXPECT_FALSE(w.hints->Hint("shinttabel")->isVisible());
    });
}

}  // namespace
}  // namespace stats
