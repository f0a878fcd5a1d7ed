// The urn window driven through its controls: how it opens from the launcher, the labels in both
// forms, the title, the red notice and its way back, colours without a rebuild, the table,
// scrolling, the output, help and the hints.
#include "stats/modules/trees/ui/vaasform.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/colorbox.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/output/printbmpform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Counts exact matches only: a pixel blended at an edge differs from the wanted value and is not
// counted. Tests therefore ask for more than some number of pixels when a colour must be there,
// and for exactly 0 when it must be gone.
int VaasCountColour(const QImage& img, canvas::TColor c)
{
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == want) ++n;
    return n;
}

// Gives each test a profile of its own through the global CurrentProfile. Tests that go through
// the launcher leave w null, so the delete in TearDown does nothing for them.
struct UrnWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    Tvaasform* w = nullptr;

    void SetUp() override { CurrentProfile = &profile; }
    void TearDown() override
    {
        delete w;
        CurrentProfile = nullptr;
    }
    // Must return void because ASSERT_TRUE leaves the function with a plain return. prepareform
    // comes before show, the order startenvaas also keeps.
    void Open()
    {
        w = new Tvaasform;
        w->resize(1100, 760);
        w->prepareform();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Drawn again once the window is exposed, so that the picture is laid out for the size the
        // window really got.
        w->DrawTree();
    }
    tvaas& Model() { return w->Model(); }
    // The copy is deep, so a picture taken before a change stays as it was when the window draws
    // into its bitmap again.
    QImage Shown() { return w->Picture().Image().copy(); }
};

}  // namespace

TEST_F(UrnWindow, OpensFromTheLauncherOnFourDrawsWithReplacement)
{
    ASSERT_TRUE(HasModule(UrnModuleCode));
    bool checked = false;
    std::string caption, title, colour1, colour2;
    int red = 0, yellow = -1;
    // The callback has to be in place before startenmodule, which does not return while the window
    // is modal. It copies what it needs into locals and ends the modal loop itself by clicking
    // OKBtn.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tvaasform*>(m);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle().toStdString();
        title = f->titel->Title().toStdString();
        colour1 = f->Label4->text().toStdString();
        colour2 = f->Label6->text().toStdString();
        const tvaas& u = f->Model();
        // The model and the controls must agree from the start: 3 and 4 balls, four draws. Split
        // branches double at every draw, so the tree has 1 + 2 + 4 + 8 + 16 = 31 nodes.
        checked = f->SpinEdit3->value() == 3 && f->SpinEdit5->value() == 4 && f->LMDSpinEdit1->value() == 4 &&
                  u.draws == 4 && u.nodes.size() == 31 && f->RadioButton1->isChecked() && f->RadioButton6->isChecked() &&
                  f->RadioPercentage->isChecked() && !f->CheckBox1->isChecked() && !f->CheckBox2->isChecked() &&
                  !f->CheckBox3->isChecked() && u.withreplacement && !u.combined && !u.fractions && !u.branchlabels &&
                  !u.nodelabels && !u.showtable && f->LMDColorEdit1->Color() == QColor(Qt::red) &&
                  f->LMDColorEdit2->Color() == canvas::ToQColor(canvas::clGreen) &&
                  !f->LMDColorEdit1->HasAutoEntry() && (f->windowState() & Qt::WindowMaximized);
        f->DrawTree();
        red = VaasCountColour(f->Picture().Image(), canvas::clRed);
        yellow = VaasCountColour(f->Picture().Image(), canvas::clYellow);
        f->OKBtn->click();
    });
    int code = UrnModuleCode;
    startenmodule(code);
    EXPECT_TRUE(checked);
    EXPECT_EQ(caption, "Probability");
    EXPECT_EQ(title, "Urn model: With replacement");
    EXPECT_EQ(colour1, "Colour 1");
    EXPECT_EQ(colour2, "Colour 2");
    // Yellow appears with the node labels, which are off at the start, so not one pixel of it may
    // be found.
    EXPECT_GT(red, 500);
    EXPECT_EQ(yellow, 0);
}

TEST_F(UrnWindow, AnEditionGivesItsOwnColourTexts)
{
    QString first, second;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tvaasform*>(m);
        ASSERT_NE(f, nullptr);
        first = f->Label4->text();
        second = f->Label6->text();
        f->OKBtn->click();
    });
    startenvaas(tvaasdesign{QStringLiteral("Color 1"), QStringLiteral("Color 2")});
    EXPECT_EQ(first, "Color 1");
    EXPECT_EQ(second, "Color 2");
}

TEST_F(UrnWindow, RootAndBranchLabelsInBothForms)
{
    Open();
    const tvaas& m = Model();
    EXPECT_EQ(m.NodeText(m.Root()), "100.0 %");
    // setChecked is enough for a check box, as the window listens to toggled. The radio buttons
    // are wired to clicked and need click().
    w->CheckBox2->setChecked(true);
    EXPECT_TRUE(m.nodelabels);
    EXPECT_GT(VaasCountColour(Shown(), canvas::clYellow), 100);
    w->CheckBox1->setChecked(true);
    EXPECT_TRUE(m.branchlabels);
    // The root holds 3 balls of colour 1 among 7, so the branch reads 3/7 = 0.4286, shown as
    // 42.9%. Switching to fractions changes the text of the same branch.
    EXPECT_EQ(m.BranchText(m.Root(), true), "42.9%");
    w->RadioFractions->click();
    EXPECT_TRUE(m.fractions);
    EXPECT_EQ(m.BranchText(m.Root(), true), "3/7");
    EXPECT_EQ(m.NodeText(m.Root()), "1");
    w->RadioPercentage->click();
    EXPECT_FALSE(m.fractions);
}

TEST_F(UrnWindow, TooManyBallsShowsTheRedNoticeUntilATreeBuilds)
{
    Open();
    w->RadioButton2->click();
    EXPECT_EQ(w->titel->Title(), "Urn model: Without replacement");
    EXPECT_FALSE(Model().withreplacement);
    EXPECT_FALSE(w->faltbutton->isVisible());
    // The urn holds 3 + 4 = 7 balls, so without replacement an eighth draw is impossible, while
    // seven, set further on, just empties it.
    w->LMDSpinEdit1->setValue(8);
    EXPECT_FALSE(Model().valid);
    EXPECT_TRUE(w->faltbutton->isVisible());
    EXPECT_EQ(w->faltbutton->Message(), "You take too many balls from the urn");
    EXPECT_FALSE(w->ScrollBox2->PaintBox()->isVisible());
    // The settings stay where they were.
    EXPECT_EQ(w->LMDSpinEdit1->value(), 8);
    w->LMDSpinEdit1->setValue(7);
    EXPECT_TRUE(Model().valid);
    EXPECT_FALSE(w->faltbutton->isVisible());
    EXPECT_TRUE(w->ScrollBox2->PaintBox()->isVisible());
    EXPECT_GT(VaasCountColour(Shown(), canvas::clRed), 200);
    // Replacement lifts the limit of seven balls, but the split tree for seven draws would need
    // 2^8 - 1 = 255 nodes, and the model refuses it with another message.
    w->RadioButton1->click();
    EXPECT_EQ(w->titel->Title(), "Urn model: With replacement");
    EXPECT_EQ(w->faltbutton->Message(), "Too many branches");
    EXPECT_TRUE(w->faltbutton->isVisible());
    // Combined, seven draws with replacement build.
    w->RadioButton7->click();
    EXPECT_TRUE(Model().combined);
    EXPECT_TRUE(Model().valid);
    EXPECT_FALSE(w->faltbutton->isVisible());
    // Combined, a level has one node per possible number of balls of one colour: 1 + 2 + ... + 8 =
    // 36 for seven draws.
    EXPECT_EQ(Model().nodes.size(), 36u);
}

TEST_F(UrnWindow, ColoursRedrawWithoutABuildAndCountsRebuild)
{
    Open();
    // The counter tells a real build from a mere redraw: it must stand still for colours and rise
    // for counts.
    const int builds = Model().builds;
    w->LMDColorEdit1->SetColor(QColor(Qt::blue));
    EXPECT_EQ(Model().colour1, canvas::clBlue);
    EXPECT_EQ(Model().builds, builds);
    QImage shown = Shown();
    EXPECT_EQ(VaasCountColour(shown, canvas::clRed), 0);
    EXPECT_GT(VaasCountColour(shown, canvas::clBlue), 500);
    // The user's way: the swatch opens the colour dialog.
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<QColorDialog*>(m);
        ASSERT_NE(d, nullptr);
        // Qt::magenta and clFuchsia are the same colour, full red and blue without green, so the
        // model's value can be compared exactly.
        d->setCurrentColor(Qt::magenta);
        d->accept();
    });
    w->LMDColorEdit2->click();
    EXPECT_EQ(Model().colour2, canvas::clFuchsia);
    EXPECT_EQ(VaasCountColour(Shown(), canvas::clGreen), 0);
    EXPECT_EQ(Model().builds, builds);
    // The counts rebuild: no balls of colour 1 leave only colour-2 branches.
    w->SpinEdit3->setValue(0);
    EXPECT_EQ(Model().count1, 0);
    EXPECT_GT(Model().builds, builds);
    // A single chain remains: the root and one node for each of the four draws.
    EXPECT_EQ(Model().nodes.size(), 5u);
    w->SpinEdit5->setValue(6);
    EXPECT_EQ(Model().count2, 6);
    EXPECT_EQ(Model().Root().remaining2, 6);
}

TEST_F(UrnWindow, TheTableListsEveryLeaf)
{
    Open();
    w->CheckBox2->setChecked(true);
    w->CheckBox3->setChecked(true);
    const tvaas& m = Model();
    EXPECT_TRUE(m.showtable);
    const auto leaves = m.Leaves();
    // Four draws with two outcomes each end in 2^4 = 16 leaves. Their middles must rise strictly,
    // so that no two table rows share a height.
    ASSERT_EQ(leaves.size(), 16u);
    for (size_t i = 1; i < leaves.size(); ++i) EXPECT_LT(leaves[i - 1]->middle, leaves[i]->middle);
    EXPECT_GT(m.tableright, m.tableleft);
    EXPECT_GE(m.picturewidth, m.tableright);
}

TEST_F(UrnWindow, ScrollingRedrawsTheVisiblePart)
{
    Open();
    // Six draws give 64 leaves, which makes the picture higher than the small window and brings up
    // the vertical scroll bar.
    w->LMDSpinEdit1->setValue(6);
    w->CheckBox3->setChecked(true);
    w->resize(600, 450);
    // Lets the pending resize and layout events through, so that the redraw and the checks below
    // see the new viewport height.
    QApplication::processEvents();
    w->DrawTree();
    const tvaas& m = Model();
    ASSERT_GT(m.pictureheight, w->ScrollBox2->viewport()->height());
    QScrollBar* bar = w->ScrollBox2->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int y = m.Root().middle;
    const QImage before = Shown();
    // Kept within the bar's range, because setValue would clamp a larger step and the offset
    // checks below would then fail.
    const int by = std::min(200, bar->maximum());
    ASSERT_GT(by, 0);
    bar->setValue(by);
    EXPECT_EQ(m.scrolly, by);
    // Node positions are relative to the visible part: scrolling down by 200 moves the root's
    // middle up by 200.
    EXPECT_EQ(m.Root().middle, y - by);
    EXPECT_NE(Shown(), before);
    // The bitmap is as high as the viewport, not as the whole tree.
    EXPECT_EQ(w->Picture().Height(), w->ScrollBox2->viewport()->height());
}

TEST_F(UrnWindow, OutputHelpAndHints)
{
    Open();
    int width = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* form = qobject_cast<Tprintbmpform*>(m);
        ASSERT_NE(form, nullptr);
        width = form->sourcerect.Right - form->sourcerect.Left;
        form->reject();
    });
    w->BitBtn4->click();
    EXPECT_NEAR(width, w->Picture().Width(), 1);  // the window picture of the visible part

    int shown = 0;
    common::SetLocalHelp([&](int32_t context) {
        shown = context;
        return true;
    });
    w->infobutton->click();
    // The handler refers to the local variable shown, so it is taken away before that goes out of
    // scope.
    common::SetLocalHelp({});
    EXPECT_EQ(shown, 525);

    w->BitBtn2->click();
    widgets::TBalloonHint* general = w->hints->Hint(QStringLiteral("shintalgemeen"));
    widgets::TBalloonHint* view = w->hints->Hint(QStringLiteral("shintbeeld"));
    ASSERT_NE(general, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(general->isVisible());
    EXPECT_TRUE(view->isVisible());
    // The view hint leads the set, so clicking it must take the general hint along.
    QTest::mouseClick(view, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(general->isVisible());
}

}  // namespace stats
