// The graphing window's slider panel offscreen: which frames show which parameters, the list of
// Frame4, and every change of a frame's value reaching the formulas, the curves and the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tests/graphingwindowfixture.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "testsupport/qtapp.h"

namespace tekengrafiekslider_test {

using namespace graphing;
using namespace graphing::testing;

// Fills a document in slot_, opens the graphing window on it and works the slider frames as a user
// would: by typing in Edit1, running Timer1 or dragging the thumb. A new value has to arrive in
// the parameter's slidervalue and in the matching entry of the formula's constants, and the
// picture has to be plotted again. Tests fill slot_ before Open() and call updategrafieken() when
// they swap the document afterwards. The globals activeFunction and lastActiveCurve point into the
// document, so activeFunction is cleared before a document is replaced.
class SliderPanel : public GraphingWindowFixture {
protected:
    void SetUp() override
    {
        GraphingWindowFixture::SetUp();
        slot_ = Document();
    }
    Ttekengrafiekform& Open() { return GraphingWindowFixture::Open(1000, 700); }
    TFrame1* Frame(const char* name)
    {
        auto* f = window_->findChild<TFrame1*>(QString::fromLatin1(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    static QString Name(TFrame1* f) { return f->Label1->text(); }
    // k counts from 0 in params, but constants keeps the same value one place further: Param(1, 0)
    // belongs with constants[1].
    tparam& Param(int item, int k) { return (*slot_->Formula(item)->params)[size_t(k)].param; }
    // The parameter of that name and its constant slot.
    static tparam& Named(tfunctie& f, const char* name, int* slot = nullptr)
    {
        for (size_t i = 0; i < f.params->size(); ++i)
            if ((*f.params)[i].name == name) {
                if (slot) *slot = int(i) + 1;
                return (*f.params)[i].param;
            }
        // ADD_FAILURE lets the function run on and a reference has to be returned, so the first
        // parameter stands in; params must hold at least one.
        ADD_FAILURE() << "no parameter " << name;
        return (*f.params)[0].param;
    }
};

TEST_F(SliderPanel, FramesShowByTheNumberOfSlidingParameters)
{
    struct tcase {
        const char* formula;
        bool f4, f2, f3, list;
        const char *n4, *n2, *n3;
    };
    // Names run backwards through the alphabet from Frame4 to Frame2 to Frame3: c*x^2+b*x+a puts
    // c, b and a there in that order. Up to three names each have their own frame, so Frame4's
    // list stays hidden.
    const tcase cases[] = {
        {"x^2", false, false, false, false, "", "", ""},
        {"a*x", true, false, false, false, "a", "", ""},
        {"b*x+a", true, true, false, false, "b", "a", ""},
        {"c*x^2+b*x+a", true, true, true, false, "c", "b", "a"},
    };
    for (const tcase& c : cases) {
        slot_ = Document();
        slot_->Add(Formula(c.formula, "f", true, 3));
        Open();
        EXPECT_EQ(!Frame("Frame4")->isHidden(), c.f4) << c.formula;
        EXPECT_EQ(!Frame("Frame2")->isHidden(), c.f2) << c.formula;
        EXPECT_EQ(!Frame("Frame3")->isHidden(), c.f3) << c.formula;
        EXPECT_TRUE(Frame("Framekromme")->isHidden());
        EXPECT_EQ(!Frame("Frame4")->ComboBox1->isHidden(), c.list);
        if (c.f4) {
            EXPECT_EQ(Name(Frame("Frame4")), QString::fromLatin1(c.n4)) << c.formula;
            EXPECT_EQ(slot_->Formula(0)->familysize, 1) << "sliders draw one member";
        }
        if (c.f2) {
            EXPECT_EQ(Name(Frame("Frame2")), QString::fromLatin1(c.n2));
        }
        if (c.f3) {
            EXPECT_EQ(Name(Frame("Frame3")), QString::fromLatin1(c.n3));
        }
        // The window goes first, so that none is left open on the old document when slot_ takes
        // the next one.
        window_.reset();
        activeFunction = nullptr;  // of the document about to go
    }
    // A family's parameters are no sliders.
    slot_ = Document();
    slot_->Add(Formula("a*x", "f", false, 3));
    Open();
    EXPECT_TRUE(Frame("Frame4")->isHidden());
    EXPECT_EQ(window_->Frame4->SpeedButton1->toolTip(), QStringLiteral("Automatic"));
    EXPECT_EQ(window_->Frame4->SpeedButton2->toolTip(), QStringLiteral("Original"));
}

TEST_F(SliderPanel, FourSlidersShareFrame4ByItsListAndARefillKeepsTheChoice)
{
    // Four names for three frames: Frame4 serves them all through its list and the other two stay
    // hidden.
    slot_->Add(Formula("d*x^3+c*x^2", "f", true));
    slot_->Add(Formula("b*x+a", "g", true));
    Param(1, 0).slidervalue = -2;
    Ttekengrafiekform& w = Open();
    TFrame1* f4 = Frame("Frame4");
    EXPECT_TRUE(Frame("Frame2")->isHidden());
    EXPECT_TRUE(Frame("Frame3")->isHidden());
    ASSERT_FALSE(f4->ComboBox1->isHidden());
    EXPECT_TRUE(f4->Label1->isHidden());
    QStringList names;
    for (int i = 0; i < f4->ComboBox1->count(); ++i) names << f4->ComboBox1->itemText(i);
    EXPECT_EQ(names, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(f4->ComboBox1->currentText(), QStringLiteral("a"));
    EXPECT_EQ(Name(f4), QStringLiteral("a"));

    // The name is read from the document, so the test holds whichever of a and b is stored first
    // in g.
    const std::string gname = (*slot_->Formula(1)->params)[0].name;
    f4->ComboBox1->setCurrentIndex(f4->ComboBox1->findText(QString::fromStdString(gname)));
    EXPECT_EQ(Name(f4), QString::fromStdString(gname));
    EXPECT_EQ(f4->Value(), -2);

    w.updategrafieken(false);
    EXPECT_EQ(f4->ComboBox1->currentText(), QString::fromStdString(gname));
    EXPECT_EQ(f4->Value(), -2);

    // Moving the chosen slider changes that parameter only.
    f4->Edit1->setText(QStringLiteral("3"));
    EXPECT_EQ(Param(1, 0).slidervalue, 3);
    EXPECT_EQ(slot_->Formula(1)->constants[1], 3);
    EXPECT_EQ(Param(1, 1).slidervalue, 1);
}

TEST_F(SliderPanel, AnotherDocumentKeepsItsOwnSliderValues)
{
    slot_->Add(Formula("b*x+a", "f", true));
    Ttekengrafiekform& w = Open();
    Frame("Frame2")->Edit1->setText(QStringLiteral("1.5"));  // a
    Frame("Frame4")->Edit1->setText(QStringLiteral("-1"));   // b
    // Shows that the typed value did reach the first document; otherwise the checks after the swap
    // would prove nothing.
    ASSERT_EQ(Named(*slot_->Formula(0), "a").slidervalue, 1.5L);

    // As Open swaps in a file whose sliders stand elsewhere: no frame hands its old value on.
    auto other = Document();
    other->Add(Formula("b*x+a", "f", true));
    Named(*other->Formula(0), "a").slidervalue = 3;
    Named(*other->Formula(0), "b").slidervalue = 4;
    activeFunction = nullptr;
    slot_ = std::move(other);
    // The frames still hold 1.5 and -1 here and must load from the new document before writing
    // anything back. A frame that wrote first would leave a at 1.5 instead of 3.
    w.updategrafieken(true);
    EXPECT_EQ(Named(*slot_->Formula(0), "a").slidervalue, 3);
    EXPECT_EQ(Named(*slot_->Formula(0), "b").slidervalue, 4);
    EXPECT_EQ(Frame("Frame2")->Value(), 3);
    EXPECT_EQ(Frame("Frame4")->Value(), 4);
}

TEST_F(SliderPanel, TwoFormulasWithASliderMoveTogetherAndTheGraphsRedraw)
{
    slot_->Add(Formula("a*x", "f", true));
    slot_->Add(Formula("x^2+a", "g", true));
    Ttekengrafiekform& w = Open();
    TFrame1* f4 = Frame("Frame4");
    ASSERT_EQ(Name(f4), QStringLiteral("a"));
    ASSERT_TRUE(Frame("Frame2")->isHidden()) << "one name, one frame";
    const long plots = w.picture.plotcalls;
    // A deep copy, so later painting on the screen image cannot change it.
    const QImage before = w.PaintBox1->Screen().copy();

    // A decimal comma is accepted: "2,5" gives 2.5.
    f4->Edit1->setText(QStringLiteral("2,5"));
    EXPECT_EQ(f4->Value(), 2.5L);
    for (int i : {0, 1}) {
        EXPECT_EQ(Param(i, 0).slidervalue, 2.5L) << i;
        EXPECT_EQ(slot_->Formula(i)->constants[1], 2.5L) << i;
    }
    EXPECT_GT(w.picture.plotcalls, plots);
    EXPECT_NE(w.PaintBox1->Screen(), before);

    // Text that is no number, or a number outside the range, changes nothing; the graphs are
    // drawn again as they were.
    const QImage now = w.PaintBox1->Screen().copy();
    // Three kinds of refused text: no number, a number beyond the range of a, and nothing at all.
    // Each must leave 2.5 in the frame and in both formulas.
    for (const char* text : {"abc", "7", ""}) {
        const long n = w.picture.plotcalls;
        f4->Edit1->setText(QString::fromLatin1(text));
        EXPECT_EQ(f4->Value(), 2.5L) << text;
        EXPECT_EQ(Param(0, 0).slidervalue, 2.5L) << text;
        EXPECT_EQ(Param(1, 0).slidervalue, 2.5L) << text;
        EXPECT_GT(w.picture.plotcalls, n) << text;
        EXPECT_EQ(w.PaintBox1->Screen(), now) << text;
    }
}

TEST_F(SliderPanel, RunStepsReachTheGraphsAndEndingTheTraceStopsThem)
{
    slot_->Add(Formula("b*x+a", "f", true));
    Ttekengrafiekform& w = Open();
    TFrame1* f4 = Frame("Frame4");
    TFrame1* f2 = Frame("Frame2");
    // Only Frame4's track bar is moved, so the frames run with different steps: b goes up by 0.25
    // per tick, while a on Frame2 arrives at 1.1 after one.
    f4->TrackBar1->setValue(7);
    f4->SpeedButton1->click();
    f2->SpeedButton1->click();
    ASSERT_TRUE(f4->Timer1->isActive());
    EXPECT_EQ(f4->Timer1->interval(), 10);
    ASSERT_EQ(Name(f4), QStringLiteral("b"));
    tfunctie& f = *slot_->Formula(0);
    int slot = 0;
    const extended start = Named(f, "b", &slot).slidervalue;
    // The tick is called by hand and no event loop runs in between, so exactly one step is taken.
    f4->Timer1Timer();
    EXPECT_EQ(Named(f, "b").slidervalue, start + 0.25L);
    EXPECT_EQ(f.constants[size_t(slot)], start + 0.25L);
    f2->Timer1Timer();
    EXPECT_EQ(Named(f, "a").slidervalue, 1.1L);

    w.tracesuit();
    for (TFrame1* f : {f4, f2}) {
        EXPECT_FALSE(f->Timer1->isActive());
        EXPECT_FALSE(f->SpeedButton1->isChecked());
    }
}

TEST_F(SliderPanel, SlidersOfCurvesMoveBothTheirFormulas)
{
    auto k = std::make_unique<tkromme>();
    k->xformula = Formula("a*cos(x)", "");
    k->yformula = Formula("a*sin(x)+c", "");
    k->tmin = 0;
    k->tmax = 6;
    // Called once both formulas are in place, and before the curve moves into the document and k
    // becomes empty.
    k->CollectParameters();
    slot_->Add(std::move(k));
    slot_->Add(Formula("a*x", "f", true));
    Open();
    TFrame1* f4 = Frame("Frame4");
    TFrame1* f2 = Frame("Frame2");
    EXPECT_EQ(Name(f4), QStringLiteral("c"));
    EXPECT_EQ(Name(f2), QStringLiteral("a"));
    f2->Edit1->setText(QStringLiteral("-1.5"));
    tkromme* c = slot_->Curve(0);
    int slot = 0;
    // The slot is looked up again for each formula, because the y formula also holds c and a need
    // not stand at the same place in both.
    EXPECT_EQ(Named(*c->xformula, "a", &slot).slidervalue, -1.5L);
    EXPECT_EQ(c->xformula->constants[size_t(slot)], -1.5L);
    EXPECT_EQ(Named(*c->yformula, "a", &slot).slidervalue, -1.5L);
    EXPECT_EQ(c->yformula->constants[size_t(slot)], -1.5L);
    EXPECT_EQ(Named(*c->yformula, "c").slidervalue, 1) << "c is on the other frame";
    // Items are numbered across curves and functions: the curve is item 0, so a*x is item 1.
    EXPECT_EQ(Param(1, 0).slidervalue, -1.5L);

    // The curve's t frame moves t only: the graphs are not drawn again for it.
    TFrame1* t = Frame("Framekromme");
    EXPECT_EQ(t->Tag, 5);
    EXPECT_EQ(t->Label1->text(), QStringLiteral("t"));
    lastActiveCurve = c;
    t->show();
    // 6 and 0 are the curve's tmax and tmin from above, so the 4 typed below lies within the range
    // and is accepted.
    t->SetParameter(true, 3, 6, 0);
    const long plots = window_->picture.plotcalls;
    t->Edit1->setText(QStringLiteral("4"));
    EXPECT_EQ(t->Value(), 4);
    EXPECT_EQ(window_->picture.plotcalls, plots);
    EXPECT_EQ((*c->xformula->params)[0].param.slidervalue, -1.5L);
}

TEST_F(SliderPanel, ARangeWithoutWidthDrawsAndKeepsItsValue)
{
    slot_->Add(Formula("a*x", "f", true));
    Param(0, 0).minimum = 2;
    Param(0, 0).maximum = 2;
    Param(0, 0).slidervalue = 2;
    Open();
    TFrame1* f4 = Frame("Frame4");
    // With minimum and maximum both 2 the range has width 0, so no position can be found by
    // dividing by it. The scale then has no ticks and the thumb stands in the middle.
    EXPECT_TRUE(f4->Model().ticks.empty());
    // Left + 15 is the point of the thumb that must fall on the middle: on a scale 400 wide, Left
    // is 185.
    EXPECT_EQ(f4->Model().thumbrect.Left + 15, f4->PaintBox1->width() / 2);
    f4->SpeedButton1->click();
    f4->Timer1Timer();
    EXPECT_EQ(Param(0, 0).slidervalue, 2);
    EXPECT_EQ(f4->Edit1->text(), QStringLiteral(" 2.000"));
}

// The window as the pupil sees it while dragging a thumb: three sliders under the graph, the
// graphs following the dragged one. With CURVELLO_SCREENSHOTS set to a folder the picture is
// saved there as PNG.
TEST_F(SliderPanel, AsDraggedWithThreeSliders)
{
    slot_->Add(Formula("a*sin(b*x)", "f", true));
    slot_->Add(Formula("x^2/4+c", "g", true));
    Named(*slot_->Formula(1), "c").minimum = -10;
    Ttekengrafiekform& w = Open();
    TFrame1* f4 = Frame("Frame4");
    ASSERT_EQ(Name(f4), QStringLiteral("c"));
    ASSERT_EQ(Name(Frame("Frame3")), QStringLiteral("a"));
    // The frames stack under the graph: Frame3 on top, Frame4 at the bottom.
    EXPECT_LT(Frame("Frame3")->y(), Frame("Frame2")->y());
    EXPECT_LT(Frame("Frame2")->y(), f4->y());
    EXPECT_LE(w.PaintBox1->geometry().bottom(), f4->parentWidget()->geometry().top());

    QWidget* scale = f4->PaintBox1;
    auto mouse = [scale](QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        const QPointF at(x, y);
        // As Qt delivers them: a move has no button of its own and names the held one in buttons,
        // while a release names its button but no longer counts it as held.
        QMouseEvent e(type, at, scale->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        // sendEvent handles the event before it returns, so the frame's value is up to date after
        // each call.
        QApplication::sendEvent(scale, &e);
    };
    const QImage before = w.PaintBox1->Screen().copy();
    const canvas::TRect t = f4->Model().thumbrect;
    const int x = (t.Left + t.Right) / 2, y = f4->Model().baseline - 3;
    mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    const int to = scale->width() / 5;
    // Ten even steps ending exactly on the target: from x = 300 to 100 the first move goes to 280
    // and the last to 100.
    for (int step = 1; step <= 10; ++step) mouse(QEvent::MouseMove, x + (to - x) * step / 10, y, Qt::LeftButton);
    // Released where the last move ended, so the release itself adds no further shift.
    mouse(QEvent::MouseButtonRelease, to, y, Qt::NoButton);
    const extended c = Named(*slot_->Formula(1), "c").slidervalue;
    EXPECT_LT(c, 1);
    EXPECT_EQ(f4->Value(), c);
    EXPECT_NE(w.PaintBox1->Screen(), before);
    QApplication::processEvents();
    const QImage picture = w.grab().toImage();
    if (const char* folder = std::getenv("CURVELLO_SCREENSHOTS"))
        picture.save(QString::fromUtf8(folder) + "/graphingwindow-sliders.png");
}

}  // namespace tekengrafiekslider_test
