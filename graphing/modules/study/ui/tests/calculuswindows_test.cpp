// The cobweb, diagram-of-change, gradient and area windows opened as the launcher and the
// graphing window open them, on the calculus document, driven through their controls and checked
// on the document, their models and their pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/graph/tests/calculusfixture.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/modules/study/studyterms.h"
#include "graphing/graph/ui/optiesform.h"
#include "graphing/modules/study/ui/difzoom.h"
#include "graphing/modules/study/ui/koordeform.h"
#include "graphing/modules/study/ui/numeriekform.h"
#include "graphing/modules/study/ui/oppervlakteform.h"
#include "graphing/modules/study/ui/studybox.h"
#include "graphing/modules/study/ui/toenameform.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

// Gives the text at the top level of the display's edit tree, enough for plain formulas; where
// indices matter the tests use Deep.
std::string Text(Tformule* d) { return TopLevelText(*d->EditTree()); }
// Every text of the tree in order, an index in brackets.
std::string Deep(const teditnode& n) {
    std::string s = n.kind == EditText ? n.text : std::string();
    // Recursion keeps the reading order: a node's own text first, then its children. A text "u"
    // followed by an index holding "n+1" gives "u[n+1]".
    for (const auto& c : n.children) s += c->kind == EditIndex ? "[" + Deep(*c) + "]" : Deep(*c);
    return s;
}

// Makes a formula ready for use without going through the dialog: parsed from text, compiled, and
// compiled again for axes named x and y, then named f. `sliders` sets slidermode before the second
// compile, which is how a test gets parameters that can be slid.
std::unique_ptr<tfunctie> Formula(const std::string& text, bool sliders = false) {
    auto f = CreateFunctieFromText(text, nullptr);
    CompileFunctie(*f, "x", "", false, true, false, true, "y", "");
    f->slidermode = sliders;
    auto axes = t_assen::CreateWithRanges("", "", "", "");
    axes->xname = "x";
    axes->yname = "y";
    CompileForAxes(*f, *axes, false);
    f->SetName("f");
    return f;
}

// The root is hung into the edit tree as a node with "x" under it, and this happens before
// CompileFunctie, which reads the tree. The result has no value for negative x, which the gradient
// test uses at -1.
std::unique_ptr<tfunctie> SquareRootFormula() {
    auto f = CreateFunctieFromText("", nullptr);
    teditnode* root = CreateChildNode(EditSquareRoot, f->edittree.get(), "");
    CreateChildNode(EditText, root, "x");
    CompileFunctie(*f, "x", "", false, true, false, true, "y", "");
    auto axes = t_assen::CreateWithRanges("", "", "", "");
    axes->xname = "x";
    axes->yname = "y";
    CompileForAxes(*f, *axes, false);
    f->SetName("f");
    return f;
}

// Counts exact matches of red, green and blue; the mask drops the alpha byte, so the picture's
// format does not matter. Blended edge pixels do not count, and the tests therefore compare with
// loose lower bounds.
int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

class CalculusWindows : public testing::CalculusStartFixture {
protected:
    // The graph document the launcher's calculus modules start from.
    void Graph(std::initializer_list<std::pair<const char*, bool>> formulas) {
        // Starts from a fresh document on each call, so a test may call this again for a second
        // window. The axis names match the variables that Formula compiles with.
        graph_ = NewGraphDocument();
        graph_->axes->xname = "x";
        graph_->axes->yname = "y";
        for (auto [text, sliders] : formulas) graph_->Add(Formula(text, sliders));
    }
    // The window that opens next (other than `except`) is acted on and closed.
    template <class T>
    static void OnWindow(bool& acted, std::function<void(T&)> act, QWidget* except = nullptr) {
        // Only arms a handler; the window is opened later by Start, or by a click. `acted` is held
        // by reference and has to outlive that. A failed ASSERT leaves only the lambda, before
        // `acted` is set, which is why the tests check `acted` afterwards: otherwise a window that
        // never came would pass unseen.
        testsupport::OnNextModal(
            [&acted, act](QWidget* w) {
                T* window = qobject_cast<T*>(w);
                ASSERT_NE(window, nullptr) << w->metaObject()->className();
                acted = true;
                // A fixed size makes the pixel positions used by the tests fall in the same place
                // each time. The resize events are processed first, so `act` finds a paint box and
                // picture of the final size.
                window->resize(1000, 700);
                QApplication::processEvents();
                act(*window);
                window->close();
            },
            except);
    }
    // The formula dialog of the starter: the formula typed and accepted, then the window.
    template <class T>
    static void AnswerFormula(const std::string& typed, bool& acted, std::function<void(T&)> act) {
        // Two modal windows follow each other here, and the second opens from inside the first
        // one's OK click. Its handler must therefore be armed before that click, and is told to
        // pass over the dialog, which is still there at that moment.
        testsupport::OnNextModal([typed, &acted, act](QWidget* w) {
            auto* d = qobject_cast<Tdefform3*>(w);
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            EXPECT_TRUE(d->Edit1->isHidden());
            // The cobweb recipe has slidersonly set, so the choice between the two kinds of
            // parameter is made already: the first is greyed and the second checked.
            EXPECT_FALSE(d->RadioButton1->isEnabled());
            EXPECT_TRUE(d->RadioButton2->isChecked());
            d->Formule1->TypeIntoFormula(typed);
            OnWindow<T>(acted, act, d);
            d->OKButton->click();
        });
    }
    // The graphing window's Extra item opens window T on its document and comes back after it.
    template <class T>
    void FromGraphingWindow(const char* name, std::function<void(T&)> check) {
        // Three flags follow the path: the graphing window came up, the module window opened from
        // its menu item, and the graphing window was back in front afterwards. The handlers are
        // nested in the same order as the windows.
        auto document = NewGraphDocument();
        document->axes->xname = "x";
        document->axes->yname = "y";
        document->Add(Formula("x^2"));
        std::unique_ptr<tfunctielijst> slot = std::move(document);
        bool graphed = false, opened = false, shownafter = false;
        testsupport::OnNextModal([&](QWidget* w) {
            auto* g = qobject_cast<Ttekengrafiekform*>(w);
            ASSERT_NE(g, nullptr);
            graphed = true;
            auto* item = g->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isEnabled());
            OnWindow<T>(opened, [g, check](T& t) {
                EXPECT_FALSE(g->isVisible()) << "the graphing window steps aside";
                check(t);
            }, g);
            // The module window runs modally inside trigger(), so the next line already looks at
            // the state after it has closed.
            item->trigger();
            shownafter = g->isVisible() && QApplication::activeModalWidget() == g;
            g->close();
        });
        auto* window = new Ttekengrafiekform(slot);
        window->dosettings();
        window->prepareform();
        window->ShowModal();
        EXPECT_TRUE(graphed);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(shownafter);
        // The calculus modules must have worked from the document in the graphing window's own
        // slot, so that changes made there reach it.
        EXPECT_EQ(calculusSourceDocument, slot.get());
    }
    static void Start(int code) {
        // The registry's Start takes its code by reference, so it needs a variable and not the
        // constant. It returns after the modal window has closed; what a test checks after this
        // call is the state left behind.
        int n = code;
        ASSERT_TRUE(ModuleStarters().Start(n));
    }
};

TEST_F(CalculusWindows, CobwebAsksForAFormulaAndIteratesStepByStep) {
    // Axis names in the profile keep the starter from asking for them, so the first dialog to
    // appear is the formula's.
    profile_->xaxis = "x";
    profile_->yaxis = "y";
    bool acted = false;
    AnswerFormula<Tnumeriekform>("cos(x)", acted, [](Tnumeriekform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cobweb methods"));
        EXPECT_EQ(Text(w.Formule1), "y = cos(x)");
        EXPECT_FALSE(w.MainMenuButton->isHidden());
        EXPECT_EQ(w.numberedit1->Text(), "0");
        EXPECT_TRUE(w.TFrame11->isHidden()) << "no parameters";
        // Step mode: Start makes the first point, each "next" one more.
        EXPECT_TRUE(w.SpeedButton0->isChecked());
        w.Startbutton->click();
        EXPECT_TRUE(w.run().control().running());
        EXPECT_FALSE(w.formulebutton->isEnabled());
        ASSERT_EQ(w.web.points.size(), 1u);
        w.doorgaanbutton->click();
        w.doorgaanbutton->click();
        // From start 0 the x values are 0, cos 0 = 1 and cos 1 = 0.5403; rows 2 and 3 of the table
        // hold the second and third. Three points and a heading row make four rows.
        ASSERT_EQ(w.web.points.size(), 3u);
        EXPECT_EQ(w.web.CellText(1, 2), "1");
        EXPECT_EQ(w.web.CellText(1, 3).substr(0, 6), "0.5403");
        EXPECT_EQ(w.DrawGrid1->RowCount(), 4);
        EXPECT_EQ(Deep(*w.Formule2->EditTree()), "u[n+1] = cos(u[n])");
        // The selected Step button does nothing while idle; during a run it steps.
        w.SpeedButton0->click();
        // The run is still going here, so a click on the selected Step button counts as one more
        // step, the fourth point.
        EXPECT_EQ(w.web.points.size(), 4u);
        // "formula" during a run only beeps.
        w.formulebutton->setEnabled(true);
        // The button is greyed during a run, so the test enables it by hand to reach the handler's
        // own check. No dialog opens; the beep counter is the evidence.
        w.formulebutton->click();
        EXPECT_EQ(w.beeps, 1);
        w.Stopbutton->click();
        EXPECT_FALSE(w.run().control().running());
        EXPECT_TRUE(w.Veegbutton->isEnabled());
        EXPECT_EQ(w.web.points.size(), 4u) << "Stop keeps the points";
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(255, 0, 0)), 50) << "the cobweb is drawn";
        // The other notation numbers the points from 0 and writes t for n, without touching the
        // points themselves.
        w.RadioButton2->click();
        EXPECT_EQ(w.web.CellText(0, 1), "0");
        EXPECT_EQ(Deep(*w.Formule2->EditTree()), "u[t+1] = cos(u[t])");
        // The start moved after 4 points: 4 again from the new start.
        w.numberedit1->SetNumberEditText("1");
        // The web is worked out again at once, to the length it had, so changing the start after
        // Stop does not throw the picture away.
        ASSERT_EQ(w.web.points.size(), 4u);
        EXPECT_EQ(w.web.points[0].x, 1);
        w.Veegbutton->click();
        EXPECT_TRUE(w.web.points.empty());
        w.SpeedButton0->click();
        EXPECT_TRUE(w.web.points.empty()) << "ignored while idle";
    });
    Start(2003);
    EXPECT_TRUE(acted);
    // The formula typed in the dialog outlives the window. calculusFunction points at the first
    // formula of the module's document, which owns it.
    ASSERT_NE(calculusFunction, nullptr);
    EXPECT_EQ(calculusFunction->name, "f");
    EXPECT_EQ(moduleGraphDocument->Formula(0), calculusFunction);
}

TEST_F(CalculusWindows, TheCobwebOfCosineLeavesEveryAxisLabelWhole) {
    profile_->xaxis = "x";
    profile_->yaxis = "y";
    bool acted = false;
    AnswerFormula<Tnumeriekform>("cos(x)", acted, [](Tnumeriekform& w) {
        // The axes through the middle: the curve and the diagonal pass over labels there.
        w.ranges = tranges{-2, 2, -1.5L, 1.5L};
        // Points are made one at a time by the continue button. The loop has a limit and also ends
        // when the run does, so it cannot hang.
        w.Startbutton->click();
        for (int i = 0; i < 12 && w.run().control().running(); ++i) w.doorgaanbutton->click();
        ASSERT_GE(w.web.points.size(), 10u);
        // Without a label list, or with hardly any labels, the comparison below would pass while
        // checking nothing; these two lines rule that out.
        ASSERT_TRUE(w.mapping.labels);
        EXPECT_GE(w.mapping.labels->labels.size(), 4u);
        // The helper returns the labels that are damaged in the picture, so a failure names them
        // instead of just saying that something differs.
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.picture.Image(), w.mapping), std::vector<std::string>{});
    });
    Start(2003);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, CancellingTheCobwebsFormulaFreesTheDocumentAndOpensNothing) {
    // Without axis names in the profile they are asked first; Cancel there ends it too.
    testsupport::OnNextModal([](QWidget* w) {
        ASSERT_NE(qobject_cast<TasnaamForm*>(w), nullptr) << w->metaObject()->className();
        qobject_cast<QDialog*>(w)->reject();
    });
    int code = 2003;
    // True means that the code is known and was dealt with, not that a window opened: Start
    // returns true after Cancel as well.
    EXPECT_TRUE(ModuleStarters().Start(code));
    EXPECT_EQ(moduleGraphDocument, nullptr);

    profile_->xaxis = "x";
    profile_->yaxis = "y";
    bool opened = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefform3*>(w);
        ASSERT_NE(d, nullptr);
        d->CancelButton->click();
    });
    int n = 2003;
    EXPECT_TRUE(ModuleStarters().Start(n));
    // Looks for a visible cobweb window among the program's top-level widgets, since a cancelled
    // start hands back no window that could be asked.
    for (QWidget* w : QApplication::topLevelWidgets()) opened |= qobject_cast<Tnumeriekform*>(w) && w->isVisible();
    EXPECT_FALSE(opened);
    EXPECT_EQ(moduleGraphDocument, nullptr);
    EXPECT_EQ(calculusFunction, nullptr);
}

TEST_F(CalculusWindows, EscapeInTheCobwebsFormulaClosesTheDialogAsCancel) {
    profile_->xaxis = "x";
    profile_->yaxis = "y";
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefform3*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // The key has to land in the formula editor, which has the focus when the dialog opens.
        // This checks that the editor lets Escape through to the dialog.
        ASSERT_NE(qobject_cast<Tformule*>(d->focusWidget()), nullptr);
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    int n = 2003;
    EXPECT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    bool opened = false;
    for (QWidget* w : QApplication::topLevelWidgets()) opened |= qobject_cast<Tnumeriekform*>(w) && w->isVisible();
    EXPECT_FALSE(opened);
    EXPECT_EQ(calculusFunction, nullptr);
}

// A step of a run draws only the new point's lines on the picture kept under the starting dot
// and the labels: at every point of a long run the picture is the one drawn whole, the axes
// through the middle (lines passing over the labels) or along the edge. The time graph, shown,
// adds the new point's square and line the same way while its axes stay (between the steps of
// five points of its horizontal axis), and is drawn whole when they move on.
TEST_F(CalculusWindows, ALongCobwebRunDrawsWhatTheWholeWebGives) {
    // Each case has ranges of its own, so that lines of the web cross the axis labels in different
    // ways, and a start from which the iteration can go on for 1503 points.
    struct tcase {
        const char* formula;
        tranges ranges;
        const char* start;
    };
    // Three kinds of long run: cos(x) closes in on one point near 0.739, the second formula keeps
    // wandering without settling, and the third ends in a cycle. Drawing over old lines and adding
    // new ones are both tried.
    const tcase cases[] = {
        {"cos(x)", {-2, 2, -1.5L, 1.5L}, "0"},
        {"3.8*x*(1-x)", {-0.1L, 1.1L, -0.1L, 1.1L}, "0.3"},
        {"x*x-1.3", {-2, 2, -2, 2}, "0.5"},  // a cycle: the same lines over and over
    };
    for (const tcase& k : cases) {
        SCOPED_TRACE(k.formula);
        Graph({{k.formula, false}});
        bool acted = false;
        OnWindow<Tnumeriekform>(acted, [&](Tnumeriekform& w) {
            w.ranges = k.ranges;
            w.numberedit1->SetNumberEditText(k.start);
            w.extravensterbutton->click();
            ASSERT_FALSE(w.TimePanel->isHidden());
            w.Startbutton->click();
            // The counts come partly in pairs. tekenf below draws everything afresh at 200 and at
            // 1500, and the three points up to 203 and 1503 are then added step by step on that
            // fresh picture.
            for (const size_t wanted : {3u, 14u, 200u, 203u, 1500u, 1503u}) {
                SCOPED_TRACE(::testing::Message() << wanted << " points");
                while (w.web.points.size() < wanted && w.run().control().running()) w.doorgaanbutton->click();
                ASSERT_EQ(w.web.points.size(), wanted);
                // Both pictures are kept by value before tekenf draws again. QImage copies on
                // write, so these still hold the result of the steps when the whole drawing
                // replaces the window's own.
                const QImage shown = w.PaintBox1->Picture();
                const QImage time = w.PaintBox2->Picture();
                EXPECT_TRUE(shown == w.picture.Image());
                EXPECT_TRUE(time == w.timepicture.Image());
                // The horizontal range of the time graph is noted as well: if the whole drawing
                // chose another, the two pictures would show different graphs.
                const extended xmax = w.timeaxes->xmax;
                w.tekenf();
                EXPECT_TRUE(shown == w.picture.Image()) << "the picture drawn whole";
                EXPECT_TRUE(time == w.timepicture.Image()) << "the time graph drawn whole";
                EXPECT_EQ(w.timeaxes->xmax, xmax);
            }
            w.Stopbutton->click();
        });
        Start(2003);
        EXPECT_TRUE(acted);
    }
}

TEST_F(CalculusWindows, CobwebRefusesABadStartAndStopsWhereItCannotGoOn) {
    Graph({{"1/(x-1)", false}});
    bool acted = false;
    OnWindow<Tnumeriekform>(acted, [](Tnumeriekform& w) {
        // While the sink exists messages are collected in it and not shown, so no message box
        // holds up the test and the texts can be compared.
        common::trecordingsink sink;
        w.numberedit1->SetNumberEditText("1");
        // f(1) divides by zero, so there is no first point. Besides the message, the run must be
        // fully undone: Start is available again and no timer is left ticking.
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Choose another starting point");
        EXPECT_FALSE(w.run().control().running());
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_FALSE(w.run().Timer1().isActive());
        // From 2: f(2) = 1, and f(1) has no value.
        w.numberedit1->SetNumberEditText("2");
        w.Startbutton->click();
        w.doorgaanbutton->click();
        // The first point is (2;1), and its y becomes the next x. The second point stays in the
        // list without a y value, shown as "***" in the table, and the run ends there.
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[1].text, "Calculatins can no longer be made at point (2;1)");
        EXPECT_FALSE(w.run().control().running());
        ASSERT_EQ(w.web.points.size(), 2u);
        EXPECT_EQ(w.web.CellText(2, 2), "***");
    });
    Start(2003);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, CobwebSlidersZoomAndTimeGraph) {
    Graph({{"a*cos(x)+b", true}});
    bool acted = false;
    // The formula has two parameters in slider mode, a and b. Both get a value without being asked
    // for, so the web can be made straight away.
    OnWindow<Tnumeriekform>(acted, [](Tnumeriekform& w) {
        EXPECT_FALSE(w.TFrame11->isHidden());
        EXPECT_FALSE(w.TFrame11->ComboBox1->isHidden()) << "two parameters: the list";
        EXPECT_EQ(w.TFrame11->ComboBox1->count(), 2);
        w.Startbutton->click();
        w.doorgaanbutton->click();
        w.Stopbutton->click();
        // The slider moves the whole cobweb: a := 0 makes f(x) = b = 1 (b's value 1).
        w.TFrame11->ComboBox1->setCurrentIndex(w.TFrame11->ComboBox1->findText("a"));
        w.TFrame11->Edit1->setText("0");
        ASSERT_EQ(w.web.points.size(), 2u);
        EXPECT_EQ(w.web.points[0].y, 1);
        // The slider needs no new run: the two points made before Stop are calculated again with
        // the new value of a, and their number stays the same.
        EXPECT_EQ(w.web.points[1].y, 1);

        // Zoom in twice without a rectangle: the same ranges.
        common::trecordingsink sink;
        w.inzoombutton->click();
        const tranges once = w.ranges;
        w.inzoombutton->click();
        EXPECT_EQ(w.ranges, once);
        // A rectangle without width: refused, nothing changes.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(200, 100));
        // Both ends of this drag have x = 200, so the rectangle is 200 pixels high but has no
        // width, and the horizontal range would shrink to nothing.
        QTest::mouseMove(w.PaintBox1, QPoint(200, 300));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(200, 300));
        // Releasing the mouse does not zoom. The rectangle stays pending until the button or a
        // press inside it uses it, or a press outside drops it.
        EXPECT_TRUE(w.pending);
        w.inzoombutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Area too small. Cannot zoom");
        EXPECT_EQ(w.ranges, once);
        // A refused rectangle is removed too, so the next zoom does not trip over the same one.
        EXPECT_FALSE(w.PaintBox1->HasMarks());
        // A pending rectangle and a press outside it: erased.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(w.PaintBox1, QPoint(150, 150));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(150, 150));
        EXPECT_TRUE(w.PaintBox1->HasMarks());
        // (300, 300) lies outside the rectangle from 100 to 150, so the press clears the marks at
        // once, before the button is released.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(300, 300));
        EXPECT_FALSE(w.PaintBox1->HasMarks());
        EXPECT_FALSE(w.pending);
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(300, 300));
        // A press inside a pending rectangle zooms to it.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(w.PaintBox1, QPoint(300, 250));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(300, 250));
        // (200, 200) lies inside the rectangle from (100, 100) to (300, 250). The new horizontal
        // range must be narrower than the one before, and origineelbutton then restores the saved
        // one.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
        EXPECT_LT(w.ranges.xmax - w.ranges.xmin, once.xmax - once.xmin);
        w.origineelbutton->click();
        EXPECT_EQ(w.ranges, w.saved);

        w.extravensterbutton->click();
        EXPECT_FALSE(w.TimePanel->isHidden());
        // With two points the time axis still runs to 10, so a short web leaves room on the right.
        // The vertical axis carries the name of the sequence, u.
        EXPECT_EQ(w.timeaxes->xmax, 10);
        EXPECT_EQ(w.timeaxes->yname, "u");
        EXPECT_GT(Count(w.PaintBox2->Picture(), qRgb(0, 0, 0)), 100);
    });
    Start(2003);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, OneSlidingParameterShowsOnlyItsName) {
    Graph({{"a*x", true}});
    bool acted = false;
    OnWindow<Tnumeriekform>(acted, [](Tnumeriekform& w) {
        // One parameter leaves nothing to choose: the frame stays visible, and a plain label takes
        // the place of the list.
        EXPECT_FALSE(w.TFrame11->isHidden());
        EXPECT_TRUE(w.TFrame11->ComboBox1->isHidden());
        EXPECT_FALSE(w.TFrame11->Label1->isHidden());
        EXPECT_EQ(w.TFrame11->Label1->text(), QStringLiteral("a"));
    });
    Start(2003);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, AFormulaOfTheCobwebIsTheDiagramsAndFreesTheDerivedFormulas) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<Tnumeriekform>(acted, [](Tnumeriekform& w) {
        // Stand in for a derivative and a primitive entered earlier in other modules. They belong
        // to x^2, so a new formula must free both.
        calculusDerivative = Formula("2*x");
        calculusSecondFunction = Formula("x^3/3");
        testsupport::OnNextModal([](QWidget* m) {
            auto* d = qobject_cast<Tdefform3*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->Edit1->isHidden());
            d->Formule1->ApplyFormulaCommand(10);
            d->Formule1->TypeIntoFormula("y = x/2+1");
            d->OKButton->click();
        });
        w.formulebutton->click();
        EXPECT_EQ(calculusDerivative, nullptr);
        EXPECT_EQ(calculusSecondFunction, nullptr);
        EXPECT_EQ(Text(w.Formule1), "y = x/2+1");
    });
    // Graph is not called again, so the second window takes its formula from the calculus state
    // the first one left. `acted` is cleared in between, or the first window's true would hide a
    // second one that never opened.
    Start(2003);
    ASSERT_TRUE(acted);
    acted = false;
    OnWindow<TToenameform>(acted, [](TToenameform& w) {
        EXPECT_EQ(Text(w.Formule1), "y = x/2+1");
        EXPECT_EQ(w.GroupBox1->title(), QStringLiteral("Formula"));
    });
    Start(1004);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, DiagramOfChangeStepStartTableAndModes) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<TToenameform>(acted, [](TToenameform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Diagram of Change"));
        EXPECT_EQ(calculusChangeValue, 1) << "the step field's 1";
        EXPECT_EQ(w.numberedit1->Text(), "1");
        EXPECT_EQ(w.GroupBox4->title(), QStringLiteral("Change in x"));
        EXPECT_EQ(w.GroupBox5->title(), QStringLiteral("Change in y"));
        EXPECT_TRUE(w.RadioButton1->isChecked()) << "bars: lantaarnpaal is off";
        EXPECT_GT(w.drawing.steps, 0);
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(0, 255, 0)), 50);
        // Table start -2.5: from -2 with h = 1, from -2.5 with h = 0.5.
        w.tablestart = -2.5L;
        // tablestart itself stays -2.5; the first row depends on the step. With h = 1 the rows lie
        // on whole numbers and begin at -2, while -2.5 is a multiple of 0.5 and comes back
        // unrounded.
        int sign = 0;
        EXPECT_EQ(ToenameCellText(*calculusFunction, 0, 1, w.tablestart, w.Settings(), 0, sign), "- 2");
        w.numberedit1->SetNumberEditText("0.5");
        EXPECT_EQ(calculusChangeValue, 0.5L);
        EXPECT_EQ(ToenameCellText(*calculusFunction, 0, 1, w.tablestart, w.Settings(), 1, sign), "- 2.5");
        // Too small a step only beeps; a minus cannot be typed.
        w.numberedit1->SetNumberEditText("0.00001");
        // The refused step leaves the last good one, 0.5, in force, although the edit shows the
        // typed text.
        EXPECT_EQ(w.beeps, 1);
        EXPECT_EQ(calculusChangeValue, 0.5L);
        w.numberedit1->SetNumberEditText("0.25");
        QTest::keyClick(w.numberedit1, Qt::Key_Minus);
        EXPECT_EQ(w.numberedit1->Text().find('-'), std::string::npos);
        // A click on the plane at x = 1.26 with h = 0.25: the table starts at 1.25.
        const tpixelmapping& m = w.drawing.mapping;
        // A pixel seldom falls exactly on x = 1.26, so the expected value is worked out from the
        // pixel that is really clicked. About 1.26 / 0.25 = 5.04 rounds to 5 steps, and 5 times
        // 0.25 gives 1.25.
        const int x = int(std::lround(double(1.26L * m.xscale + m.xoffset)));
        const extended clicked = (x - m.xoffset) / m.xscale;
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(x, 50));
        EXPECT_EQ(w.tablestart, std::nearbyint(clicked / 0.25L) * 0.25L);
        EXPECT_NEAR(double(w.tablestart), 1.25, 1e-12);
        // The held table buttons: one move at once, the repeat after 200 ms.
        const extended before = w.tablestart;
        QTest::mousePress(w.SpeedButton11, Qt::LeftButton);
        // The press alone moves the table, here from 1.25 to 1.5. Press and release are sent
        // separately so that the timer can be seen running in between.
        EXPECT_EQ(w.tablestart, before + 0.25L);
        EXPECT_TRUE(w.Timer2->isActive());
        EXPECT_EQ(w.Timer2->interval(), 200);
        QTest::mouseRelease(w.SpeedButton11, Qt::LeftButton);
        EXPECT_FALSE(w.Timer2->isActive());
        w.SpeedButton10->click();
        // This button puts the start of the table back at the left end of the horizontal axis.
        EXPECT_EQ(w.tablestart, moduleGraphDocument->axes->xmin);
        // Average change while graph steps are shown: lamp posts, graph steps greyed.
        w.RadioButton3->click();
        // RadioButton3 was chosen just before on purpose: average change must now both move the
        // choice to RadioButton2 and grey RadioButton3. Going back to RadioButton5 enables it
        // again.
        w.RadioButton6->click();
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_FALSE(w.RadioButton3->isEnabled());
        EXPECT_EQ(w.GroupBox5->title(), QStringLiteral("Average Change y"));
        w.RadioButton5->click();
        EXPECT_TRUE(w.RadioButton3->isEnabled());
    });
    Start(1004);
    EXPECT_TRUE(acted);
    // The step is part of the shared calculus state and not of the window, so closing the window
    // does not reset it.
    EXPECT_EQ(calculusChangeValue, 0.25L) << "h stays for the next calculus module";
}

// The table holds as many rows as its box shows whole, at every height of the window: no row is
// cut at the bottom, and the increment between the last two rows is written (the last row alone
// has none).
TEST_F(CalculusWindows, DiagramTableShowsEveryRowWholeAndEveryIncrementBetweenThem) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<TToenameform>(acted, [](TToenameform& w) {
        // The heights go up and down, so rows have to be dropped as well as added, and a count
        // left over from a taller window would show.
        for (int height : {700, 768, 600, 1000, 650}) {
            w.resize(1000, height);
            QApplication::processEvents();
            widgets::TDrawGrid& g = *w.DrawGrid1;
            EXPECT_EQ(g.TopRow(), 1) << height;
            // The heading row is counted in RowCount but not among the visible rows that scroll,
            // hence the 1.
            EXPECT_EQ(g.VisibleRowCount(), g.RowCount() - 1) << height << ": " << g.RowCount() << " rows";
            if (height >= 700) {
                EXPECT_GE(g.RowCount(), 5) << height;
            }
            // The increment column's cells, 10 pixels lower: the last one written lies inside the box.
            if (g.RowCount() < 3) continue;
            // Increments stand between rows, 10 pixels under their cell's own place. With 5 rows,
            // numbered 0 to 4, the last increment belongs to row 3; its shifted lower edge has to
            // stay within the table's box.
            const QRect last = g.CellRect(2, g.RowCount() - 2).translated(0, 10);
            EXPECT_LE(last.bottom(), g.viewport()->height()) << height;
        }
    });
    Start(1004);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, DiagramSliderMovesTheFormulaWithoutRefitting) {
    Graph({{"a*x^2", true}});
    bool acted = false;
    OnWindow<TToenameform>(acted, [](TToenameform& w) {
        ASSERT_FALSE(w.TFrame11->isHidden());
        EXPECT_EQ(w.TFrame11->Label1->text(), QStringLiteral("a"));
        // Noted before the slider moves. Tripling a makes the curve steeper, but the axes must not
        // jump with each slider step.
        const extended ymax = moduleGraphDocument->axes->ymax;
        w.TFrame11->Edit1->setText("3");
        bool ok = true;
        // Evaluated on the shared formula and not on the display: 3 times 2 squared is 12, so the
        // slider's value has reached the compiled formula.
        EXPECT_EQ(EvaluateFunctie(*calculusFunction, ok, 2), 12) << "the parameter and its constant";
        EXPECT_EQ(moduleGraphDocument->axes->ymax, ymax) << "a slider step keeps the range";
        EXPECT_TRUE(w.refit) << "set again after the drawing";
        // The formula dialog allows sliding parameters only, and chooses for the pupil.
        testsupport::OnNextModal([](QWidget* m) {
            auto* d = qobject_cast<Tdefform3*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->RadioButton1->isEnabled());
            EXPECT_FALSE(d->RadioButton2->isEnabled());
            EXPECT_TRUE(d->RadioButton2->isChecked());
            d->CancelButton->click();
        });
        w.SpeedButton3->click();
        EXPECT_EQ(w.GroupBox1->title(), QStringLiteral("Formula"));
    });
    Start(1004);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, DiagramOfATableAndWithoutTheChangeGroup) {
    profile_->toename = false;
    profile_->lantaarnpaal = true;
    Graph({});
    bool acted = false;
    OnWindow<TToenameform>(acted, [](TToenameform& w) {
        // With `toename` off the pupil gets no choice of change and RadioButton5 stays the one in
        // force. `lantaarnpaal` on picks RadioButton2 at the start, where the bars are chosen
        // otherwise.
        EXPECT_TRUE(w.GroupBox5->isHidden());
        EXPECT_TRUE(w.RadioButton5->isChecked());
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_EQ(calculusFunction, nullptr) << "this module asks for nothing";
        // A table as f.
        auto table = CreateFunctieFromText("", nullptr);
        moduleGraphDocument->items.insert(moduleGraphDocument->items.begin(), tgraphitem{});
        // The raw pointer is taken before the table moves into the document. Moving a unique_ptr
        // leaves the object in its place, so calculusFunction stays valid and the document is the
        // owner.
        calculusFunction = table.get();
        moduleGraphDocument->items.front().formula = std::move(table);
        // A bare root node of kind EditTable replaces the old tree, and that is enough for IsTable
        // to answer true; the ASSERT makes sure of it before the window is asked to show it.
        calculusFunction->edittree = std::make_unique<teditnode>();
        calculusFunction->edittree->kind = EditTable;
        ASSERT_TRUE(calculusFunction->IsTable());
        w.ShowFormula();
        w.vulschuiven();
        EXPECT_EQ(w.GroupBox1->title(), QStringLiteral("Table"));
        EXPECT_TRUE(w.TFrame11->isHidden());
    });
    Start(1004);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, TheGraphingWindowsDiagramOfChangeComesBack) {
    // No new formula is asked for: the display shows x^2 as it stands in the graphing window's
    // document.
    FromGraphingWindow<TToenameform>("Toename1", [](TToenameform& t) { EXPECT_EQ(Text(t.Formule1), "x^2"); });
}


TEST_F(CalculusWindows, GradientChordsOfXSquaredWithTheZoomWindow) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<Tkoordeform>(acted, [](Tkoordeform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Gradient"));
        EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Gradient"));
        EXPECT_EQ(w.PageControl1->tabText(1), QStringLiteral("Gradient function"));
        EXPECT_TRUE(w.SpeedButton1->isChecked()) << "Normal at first";
        EXPECT_FALSE(w.afgeleidebutton->isEnabled());
        EXPECT_NE(w.Label3->text(), QStringLiteral("****"));
        w.Edit1->SetNumberEditText("1");
        w.Edit1Change();
        // f(1) = 1, shown beside x as soon as the edit's change is handled. The edit's text is set
        // by program here, so the handler is called explicitly.
        EXPECT_EQ(w.Label3->text(), QStringLiteral("1"));
        w.numberedit2->SetNumberEditText("2");
        w.numberedit2Change();
        w.inzoombutton->click();
        ASSERT_NE(w.zoom(), nullptr);
        EXPECT_TRUE(w.inzoombutton->isChecked());
        EXPECT_EQ(w.zoom()->windowTitle(), QStringLiteral("Zoom window"));
        w.SpeedButton0->click();
        EXPECT_TRUE(w.SpeedButton0->isChecked());
        w.Startbutton->click();
        ASSERT_TRUE(w.running());
        EXPECT_FALSE(w.formulebutton->isEnabled());
        EXPECT_FALSE(w.Edit1->isEnabled());
        // Start has already made one chord, so the nine clicks further down bring the total to
        // ten.
        EXPECT_EQ(w.chords.rowsfilled, 1) << "the first chord at Start, also in Step mode";
        EXPECT_EQ(w.zoom()->chordx0, 1);
        EXPECT_GT(Count(w.zoom()->Shown(), qRgb(255, 0, 0)), 20);
        // A click in the graph during the run moves nothing; a tab change is refused.
        w.PaintBox1MouseDown(10, 10);
        EXPECT_EQ(w.Edit1->Text(), "1");
        // The page is switched by program, as a click on the tab would do, and the window puts the
        // first page back. ShownTab must agree with the page that is visible.
        w.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_EQ(w.ShownTab(), 0);
        for (int i = 0; i < 9; ++i) w.doorgaanbutton->click();
        EXPECT_FALSE(w.running()) << "ten chords end the run";
        EXPECT_TRUE(w.formulebutton->isEnabled());
        // For x^2 at 1 the chord's slope is 2 + h. Width 2 gives (9 - 1) / 2 = 4 in the first row,
        // and width 0.2 gives (1.44 - 1) / 0.2 = 2.2 in the tenth. With the heading the table has
        // 11 rows.
        EXPECT_EQ(w.chords.CellText(0, 1), "2");
        EXPECT_EQ(w.chords.CellText(2, 1), "4");
        EXPECT_EQ(w.chords.CellText(0, 10), "0.2");
        EXPECT_EQ(w.chords.CellText(2, 10), "2.2");
        EXPECT_EQ(w.DrawGrid1->RowCount(), 11);
        EXPECT_FALSE(w.DrawGrid1->isHidden());
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(255, 0, 0)), 50);
        // Closing the zoom window raises its button.
        w.zoom()->close();
        QApplication::processEvents();
        EXPECT_EQ(w.zoom(), nullptr);
        EXPECT_FALSE(w.inzoombutton->isChecked());
        // The spin buttons of the width stop at their limits with a beep.
        w.numberedit2->SetNumberEditText("1E-9");
        // The width is at its lower limit, so going down is refused with a beep. From 1E10 one
        // step up is still allowed and gives 1E11; the next is refused, which brings the beeps to
        // 2.
        w.SpinButton1DownClick();
        EXPECT_EQ(w.beeps, 1);
        w.numberedit2->SetNumberEditText("10000000000");
        w.SpinButton1UpClick();
        EXPECT_EQ(w.beeps, 1);
        EXPECT_EQ(w.chords.dx, 1e11L);
        w.SpinButton1UpClick();
        EXPECT_EQ(w.beeps, 2);
        w.SpeedButton4Click();
        // The button turns the sign of the width round, so that chords can also be taken to the
        // left.
        EXPECT_LT(w.numberedit2->value(), 0);
        // A tab change closes the zoom window.
        w.inzoombutton->click();
        ASSERT_NE(w.zoom(), nullptr);
        w.PageControl1->setCurrentIndex(1);
        // The zoom window belongs to the chords of the first tab. On the second tab its button is
        // greyed and the derivative button becomes available instead.
        EXPECT_EQ(w.zoom(), nullptr);
        EXPECT_FALSE(w.inzoombutton->isEnabled());
        EXPECT_TRUE(w.afgeleidebutton->isEnabled());
        // A click in the graph on the second tab does nothing.
        w.PaintBox1MouseDown(10, 10);
        EXPECT_EQ(w.Edit1->Text(), "1");
    });
    Start(GradientModuleCode);
    EXPECT_TRUE(acted);
    EXPECT_EQ(calculusDerivative, nullptr);
}

// On a horizontal axis narrower than the resolution of its numbers (1e9 to 1e9 + 2e-10), a
// sweep over a function without values there ends instead of stepping on the spot for ever.
TEST_F(CalculusWindows, GradientSweepOverAnAxisBelowTheResolutionOfItsNumbersEnds) {
    // The function has no value for positive x, so the sweep meets no point at all near 1e9 and
    // can end only by its own progress along the axis.
    Graph({{"sqrt(-x)", false}});
    bool acted = false;
    OnWindow<Tkoordeform>(acted, [](Tkoordeform& w) {
        testsupport::OnNextModal([](QWidget* d) {
            // The dialog's fields are found by object name. The upper bound differs from the lower
            // one first in the tenth decimal.
            d->findChild<tnumberedit*>(QStringLiteral("xminEdit"))->SetNumberEditText("1000000000");
            d->findChild<tnumberedit*>(QStringLiteral("xmaxEdit"))->SetNumberEditText("1000000000.0000000002");
            d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
        w.SpeedButton8->click();
        ASSERT_EQ(moduleGraphDocument->axes->xmin, 1e9L);
        w.PageControl1->setCurrentIndex(1);
        w.SpeedButton2->click();
        w.Startbutton->click();
        // Ticks are given by hand, with a limit of 100: a sweep that never gets ahead fails the
        // check below and does not hang the test.
        for (int ticks = 0; w.running() && ticks < 100; ++ticks) w.run().control().Timer1Timer();
        EXPECT_FALSE(w.running());
    });
    Start(GradientModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, GradientFunctionSweepsInFastModeAndFillsTheTable) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<Tkoordeform>(acted, [](Tkoordeform& w) {
        w.PageControl1->setCurrentIndex(1);
        ASSERT_EQ(w.ShownTab(), 1);
        EXPECT_EQ(w.tnumberedit1->Text(), "0.1");
        w.SpeedButton2->click();
        EXPECT_TRUE(w.SpeedButton2->isChecked());
        w.Startbutton->click();
        ASSERT_TRUE(w.running());
        EXPECT_FALSE(w.SpeedButton9->isEnabled());
        // The derivative button only beeps during the run.
        w.afgeleidebutton->setEnabled(true);
        w.afgeleidebutton->click();
        EXPECT_EQ(w.beeps, 1);
        EXPECT_EQ(w.run().Timer1().interval(), 5);
        int ticks = 0;
        // Calling the timer's handler directly makes the sweep independent of the clock; the limit
        // of 1000 guards against a run that does not end. More than 1400 points in some 137 ticks
        // means about ten dots a tick.
        while (w.running() && ticks < 1000) {
            w.run().control().Timer1Timer();
            ++ticks;
        }
        EXPECT_FALSE(w.running());
        EXPECT_NEAR(ticks, 137, 2);
        ASSERT_GT(w.sweep.points.size(), 1400u);
        // The slope over h = 0.1 is ((x + 0.1)^2 - x^2) / 0.1 = 2x + 0.1, so the dots lie 0.1
        // above the true derivative 2x.
        for (const tpointobject& p : w.sweep.points)
            ASSERT_NEAR(double(p.y), double(2 * p.x + 0.1L), 1e-9);
        const tticklist& ticksof = moduleGraphDocument->axes->xticks;
        // The table gets one row for each tick mark on the horizontal axis, not for each dot. At a
        // tick on 1 the expected slope is 2.1.
        ASSERT_EQ(w.sweep.rows.size(), ticksof.size());
        for (size_t i = 0; i < ticksof.size(); ++i)
            EXPECT_EQ(w.sweep.rows[i].slope, NumberToText(4, 2 * ticksof[i].value + 0.1L)) << i;
        EXPECT_TRUE(w.SpeedButton9->isEnabled());
        EXPECT_FALSE(w.PaintBox1->HasMarks()) << "the moving lines go at the end";
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(255, 0, 0)), 200);
        // A chord run discards the dots.
        w.PageControl1->setCurrentIndex(0);
        // Dots and chords share the graph, so starting a chord run empties the sweep's points
        // straight away.
        w.Startbutton->click();
        EXPECT_TRUE(w.sweep.points.empty());
        w.stopbutton->click();
        // Zero h is refused.
        w.PageControl1->setCurrentIndex(1);
        w.tnumberedit1->SetNumberEditText("0");
        common::trecordingsink sink;
        w.Startbutton->click();
        EXPECT_FALSE(w.running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Choose h non-zero");
    });
    Start(GradientOldModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, GradientLabelsFollowTheProfile) {
    // The two profile switches are set opposite to each other, so a single loop tries both values
    // of both: with `delta` on the labels read Δx and the printer button is hidden, with it off
    // they use h and the button is there.
    for (bool on : {false, true}) {
        Graph({{"x^2", false}});
        profile_->delta = on;
        profile_->printen = !on;
        bool acted = false;
        OnWindow<Tkoordeform>(acted, [on](Tkoordeform& w) {
            EXPECT_EQ(w.PaintBox4->text(), on ? QString(QChar(0x0394)) + "x" : QStringLiteral("for h is"));
            EXPECT_EQ(w.Formule3->Texts().second, on ? QString(QChar(0x0394)) + "x" : QStringLiteral("h"));
            EXPECT_EQ(w.BitBtn6->isHidden(), on) << "Printer";
            EXPECT_EQ(w.Label1->text(), QStringLiteral("x = "));
        });
        Start(GradientModuleCode);
        EXPECT_TRUE(acted);
        // Clears the shared formulas and documents, so that the second pass starts from its own
        // new graph and not from what the first window left.
        ResetCalculusState();
    }
}

TEST_F(CalculusWindows, GradientDerivativeIsEnteredAndDrawnInPurple) {
    Graph({{"x^2", false}});
    profile_->toondydx = false;
    bool acted = false;
    OnWindow<Tkoordeform>(acted, [](Tkoordeform& w) {
        w.PageControl1->setCurrentIndex(1);
        // There is no purple before the derivative is entered, so the purple counted at the end
        // can come from nothing else.
        EXPECT_EQ(Count(w.PaintBox1->Picture(), qRgb(128, 0, 128)), 0);
        bool asked = false;
        testsupport::OnNextModal([&](QWidget* d) {
            auto* f = qobject_cast<Tdefform3*>(d);
            ASSERT_NE(f, nullptr) << d->metaObject()->className();
            asked = true;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Derivative"));
            EXPECT_EQ(f->Label2->text(), QStringLiteral("Derivative"));
            EXPECT_TRUE(f->Edit1->isHidden());
            EXPECT_TRUE(f->parameterbutton->isHidden());
            // With `toondydx` off the dialog writes the derivative as f'(x); the fields for a name
            // and for parameters are hidden, since the pupil enters just the right-hand side.
            EXPECT_EQ(Text(f->Formule2), "f'(x) = ");
            f->Formule1->TypeIntoFormula("2*x");
            f->OKButton->click();
        });
        w.afgeleidebutton->click();
        EXPECT_TRUE(asked);
        ASSERT_NE(calculusDerivative, nullptr);
        EXPECT_FALSE(w.Formule2->isHidden());
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(128, 0, 128)), 100);
    });
    Start(GradientModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, GradientResizeEndsTheRunAndEmptiesTheSlopeTable) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<Tkoordeform>(acted, [](Tkoordeform& w) {
        w.PageControl1->setCurrentIndex(1);
        w.SpeedButton0->click();
        w.Startbutton->click();
        ASSERT_TRUE(w.running());
        // Enough steps to fill some rows of the table, but far from the end of the sweep, so the
        // resize really meets a run in progress.
        for (int i = 0; i < 200; ++i) w.doorgaanbutton->click();
        EXPECT_FALSE(w.sweep.rows.empty());
        EXPECT_TRUE(w.PaintBox1->HasMarks()) << "the moving lines of the last step";
        const int width = w.PaintBox1->width();
        w.resize(w.width() - 100, w.height() - 50);
        QApplication::processEvents();
        // Makes sure that the paint box itself changed its size; without that the checks below
        // would say nothing about a resize.
        ASSERT_NE(w.PaintBox1->width(), width);
        EXPECT_FALSE(w.running());
        EXPECT_TRUE(w.sweep.rows.empty());
        EXPECT_FALSE(w.PaintBox1->HasMarks());
        EXPECT_EQ(w.PaintBox1->Picture().width(), w.PaintBox1->width());
    });
    Start(GradientModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, GradientAsksForFWhereItHasNoValue) {
    profile_->xaxis = "x";
    profile_->yaxis = "y";
    Graph({});
    graph_->Add(SquareRootFormula());
    bool acted = false;
    OnWindow<Tkoordeform>(acted, [](Tkoordeform& w) {
        // sqrt(-1) has no value, which shows as three dots. Text that is no number, the "a" below,
        // shows as four, so the pupil can tell the two apart.
        w.Edit1->SetNumberEditText("-1");
        w.Edit1Change();
        EXPECT_EQ(w.Label3->text(), QStringLiteral("..."));
        w.Edit1->SetNumberEditText("a");
        w.Edit1->CheckNumberEditText();
        w.Edit1Change();
        EXPECT_EQ(w.Label3->text(), QStringLiteral("...."));
        w.Edit1->SetNumberEditText("-1");
        w.Edit1Change();
        bool asked = false;
        testsupport::OnNextModal([&](QWidget* d) {
            auto* g = qobject_cast<Tgetalform*>(d);
            ASSERT_NE(g, nullptr) << d->metaObject()->className();
            asked = true;
            EXPECT_EQ(g->Label1()->text(), QStringLiteral("The program cannot calculate f(-1)"));
            EXPECT_EQ(g->Label3()->text(), QStringLiteral("f(-1)="));
            // The pupil's own value stands in for f(-1): the chords start from 3, and the label
            // beside x shows it as well.
            g->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("3"));
            g->accept();
        });
        w.Startbutton->click();
        EXPECT_TRUE(asked);
        ASSERT_TRUE(w.running());
        EXPECT_EQ(w.chords.fx0, 3);
        EXPECT_EQ(w.Label3->text(), QStringLiteral("3"));
        w.stopbutton->click();
        // The value entered is remembered for this x. If it were asked again, a dialog would come
        // up here for which no handler is armed.
        w.Startbutton->click();  // the same x: not asked again
        EXPECT_TRUE(w.running());
        w.stopbutton->click();
        // A width of nothing is refused.
        w.numberedit2->SetNumberEditText("1E-31");
        common::trecordingsink sink;
        w.Startbutton->click();
        EXPECT_FALSE(w.running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Choose a non-zero number");
    });
    Start(GradientModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, TheGraphingWindowsGradientOpensTheGradientWindow) {
    FromGraphingWindow<Tkoordeform>("Helling1", [](Tkoordeform& t) {
        EXPECT_EQ(Text(t.Formule1), "x^2");
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Gradient"));
    });
}

// ------------------------------------------------------------------------------ area

// The area window's interval typed into its edits, as the pupil types it.
void SetInterval(Toppervlakteform& w, const char* a, const char* b) {
    // Setting the texts is enough: the window hears the edits change and adapts its interval and
    // strip width itself, so the tests read both right after this call. The values may run from
    // right to left, with b below a.
    w.Edit2->SetNumberEditText(a);
    w.Edit3->SetNumberEditText(b);
}
// Silver in the count field means that the typed width does not divide the interval, so the number
// shown there does not count.
bool Silver(const Toppervlakteform& w) {
    return w.LMDSpinEdit1->palette().color(QPalette::Base) == canvas::ToQColor(canvas::clSilver);
}
// Ticks until the run ends (at most `most`); their number.
int TicksToEnd(Toppervlakteform& w, int most = 100000) {
    // Drives the timer's handler directly, without waiting. A result equal to `most` means that
    // the run was still going when the limit was reached.
    int ticks = 0;
    while (w.running() && ticks < most) {
        w.run().control().Timer1Timer();
        ++ticks;
    }
    return ticks;
}

TEST_F(CalculusWindows, AreaSumsStripByStripOnTheTabArea) {
    Graph({{"x", false}});
    bool acted = false;
    OnWindow<Toppervlakteform>(acted, [](Toppervlakteform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Area"));
        EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Area"));
        EXPECT_EQ(w.PageControl1->tabText(1), QStringLiteral("Area function"));
        EXPECT_EQ(Text(w.Formule1), "x");
        EXPECT_TRUE(w.SpeedButton1->isChecked()) << "Normal at first";
        EXPECT_EQ(w.SpeedButton1->toolTip(), QStringLiteral("Slow"));
        EXPECT_TRUE(w.RadioButtons[amLeft]->isChecked());
        // The names on the page and the order of the array differ: RadioButton1 is Middle, while
        // RadioButtons is indexed by tareamethod. Tests should go by the array.
        EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->text(), QStringLiteral("Middle"));
        EXPECT_FALSE(w.primitievebutton->isEnabled());
        EXPECT_EQ(w.LMDSpinEdit1->value(), 10);
        EXPECT_FALSE(Silver(w));
        // The interval is the horizontal range.
        EXPECT_EQ(w.interval.a, moduleGraphDocument->axes->xmin);
        EXPECT_EQ(w.interval.b, moduleGraphDocument->axes->xmax);
        SetInterval(w, "0", "2");
        // The count of 10 is kept when the interval changes, and the width follows from it: (2 -
        // 0) / 10 = 0.2.
        EXPECT_EQ(w.Edit1->Text(), "0.2");
        // Step: the first strip at Start, each "next" one more.
        w.SpeedButton0->click();
        w.Startbutton->click();
        ASSERT_TRUE(w.running());
        EXPECT_FALSE(w.Edit2->isEnabled());
        EXPECT_FALSE(w.LMDSpinEdit1->isEnabled());
        EXPECT_FALSE(w.veegbutton->isEnabled());
        EXPECT_FALSE(w.SpeedButton5->isEnabled());
        EXPECT_EQ(w.Label5->text(), QStringLiteral("  x = 0.2"));
        // The first strip runs from 0 to 0.2 and Left takes its height at 0, so the total is still
        // 0 although x has moved on.
        EXPECT_EQ(w.Label8->text(), QStringLiteral("0"));
        for (int i = 0; i < 9; ++i) w.doorgaanbutton->click();
        EXPECT_FALSE(w.running()) << "x reached b";
        // Left sums the heights 0, 0.2 up to 1.8, together 9, times the width 0.2: 1.8. The true
        // area is 2.
        EXPECT_EQ(w.Label8->text(), QStringLiteral("1.8"));
        EXPECT_EQ(w.Label5->text(), QStringLiteral("  x = 2"));
        EXPECT_TRUE(w.Edit2->isEnabled());
        EXPECT_TRUE(w.veegbutton->isEnabled());
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(0, 255, 0)), 200) << "green strips";
        // Slow: the first strip with the first tick of 300 ms.
        w.RadioButtons[amMiddle]->click();
        w.SpeedButton1->click();
        w.Startbutton->click();
        EXPECT_EQ(w.Label8->text(), QStringLiteral("0"));
        EXPECT_EQ(w.run().Timer1().interval(), 300);
        // In Slow mode Start draws nothing yet, so ten strips take ten ticks; in Step mode Start
        // itself made the first one. Middle gives 0.2 times (0.1 + 0.3 up to 1.9) = 2, exact for a
        // straight line.
        EXPECT_EQ(TicksToEnd(w), 10);
        EXPECT_EQ(w.Label8->text(), QStringLiteral("2"));
        // Erase leaves the graph alone.
        w.veegbutton->click();
        EXPECT_EQ(Count(w.PaintBox1->Picture(), qRgb(0, 255, 0)), 0);
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(0, 0, 255)), 100);
        // From right to left the strips below 0 are green.
        SetInterval(w, "0", "-2");
        w.RadioButtons[amLeft]->click();
        w.Startbutton->click();
        TicksToEnd(w);
        // The width is now -0.2. Left takes the end with the smaller x, so the heights run from
        // -0.2 to -2 and add up to -11; times -0.2 that is 2.2. Negative height and negative width
        // make a positive strip, hence green and no red.
        EXPECT_EQ(w.Label8->text(), QStringLiteral("2.2"));
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(0, 255, 0)), 200);
        EXPECT_EQ(Count(w.PaintBox1->Picture(), qRgb(255, 0, 0)), 0);
    });
    Start(AreaModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, AreaStripsBelowTheAxisLeaveItsLabelsWhole) {
    Graph({{"x", false}});
    bool acted = false;
    OnWindow<Toppervlakteform>(acted, [](Toppervlakteform& w) {
        w.SpeedButton2->click();
        w.Startbutton->click();
        TicksToEnd(w);
        // The strips cover the whole horizontal range, negative x included. The run must have
        // ended before the labels are examined, so that the last strips are in the picture.
        ASSERT_FALSE(w.running());
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.picture.Image(), w.drawing.mapping), std::vector<std::string>{});
    });
    Start(AreaModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, GradientAndDiagramOfChangeLeaveEveryAxisLabelWhole) {
    // y = -x/10 - 0.1 runs through the labels hanging under the x axis.
    Graph({{"-x/10-0.1", false}});
    bool acted = false;
    OnWindow<Tkoordeform>(acted, [](Tkoordeform& w) {
        // The check for covered labels needs a label list in the mapping; without one it would
        // have nothing to compare.
        ASSERT_TRUE(w.drawing.mapping.labels);
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.background.Image(), w.drawing.mapping),
                  std::vector<std::string>{});
    });
    Start(GradientModuleCode);
    ASSERT_TRUE(acted);
    acted = false;
    OnWindow<TToenameform>(acted, [](TToenameform& w) {
        ASSERT_TRUE(w.drawing.mapping.labels);
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.picture.Image(), w.drawing.mapping),
                  std::vector<std::string>{});
    });
    Start(ToenameModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, AreaTypedWidthTurnsTheCountSilver) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<Toppervlakteform>(acted, [](Toppervlakteform& w) {
        SetInterval(w, "0", "1");
        EXPECT_EQ(w.Edit1->Text(), "0.1");
        w.Edit1->SetNumberEditText("0.3");
        // 1 / 0.3 is no whole number, so the count field turns silver and keeps its old 10.
        EXPECT_TRUE(Silver(w));
        EXPECT_EQ(w.LMDSpinEdit1->value(), 10);
        w.RadioButtons[amTrapezium]->click();
        w.SpeedButton2->click();
        w.Startbutton->click();
        // The strips end at 0.3, 0.6, 0.9 and 1: the last one is cut off at b and is only 0.1
        // wide, so x lands exactly on 1 and does not overshoot to 1.2.
        EXPECT_EQ(TicksToEnd(w), 1) << "four strips in one Fast tick";
        EXPECT_EQ(w.sum.x, 1);
        EXPECT_EQ(w.Label5->text(), QStringLiteral("  x = 1"));
        // A width that divides the interval: white again, with its count.
        w.Edit1->SetNumberEditText("0.25");
        EXPECT_FALSE(Silver(w));
        EXPECT_EQ(w.LMDSpinEdit1->value(), 4);
        // The count sets the width; each tab keeps its own.
        w.LMDSpinEdit1->setValue(20);
        // 1 / 20 = 0.05. Setting the count overrules the width typed before.
        EXPECT_EQ(w.Edit1->Text(), "0.05");
        w.Edit1->SetNumberEditText("0.3");
        w.PageControl1->setCurrentIndex(1);
        // The second tab starts with 400 strips, so its width on the same interval is 1 / 400 =
        // 0.0025. The 0.3 typed on the first tab, with its silver field, is back on return.
        EXPECT_EQ(w.LMDSpinEdit1->value(), 400);
        EXPECT_FALSE(Silver(w));
        EXPECT_EQ(w.Edit1->Text(), "0.0025");
        EXPECT_TRUE(w.primitievebutton->isEnabled());
        w.PageControl1->setCurrentIndex(0);
        EXPECT_TRUE(Silver(w));
        EXPECT_EQ(w.Edit1->Text(), "0.3");
        EXPECT_FALSE(w.primitievebutton->isEnabled());
    });
    Start(AreaModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, AreaFunctionStopsTheMethodsThatNeedAMissingValue) {
    Graph({{"1/x", false}});
    bool acted = false;
    OnWindow<Toppervlakteform>(acted, [](Toppervlakteform& w) {
        w.PageControl1->setCurrentIndex(1);
        SetInterval(w, "0", "1");
        EXPECT_EQ(w.LMDSpinEdit1->value(), 400);
        // Random is left out on purpose: its label has to stay hidden while the five checked
        // methods show theirs.
        for (tareamethod m : {amLeft, amMiddle, amRight, amTrapezium, amSimpson}) w.CheckBoxes[m]->setChecked(true);
        EXPECT_TRUE(w.ValueLabels[amLeft]->isHidden());
        w.SpeedButton2->click();
        w.Startbutton->click();
        ASSERT_TRUE(w.running());
        EXPECT_EQ(w.run().Timer1().interval(), 15);
        EXPECT_FALSE(w.CheckBoxes[amLeft]->isEnabled());
        // Tab changes are refused during a run.
        w.PageControl1->setCurrentIndex(0);
        EXPECT_EQ(w.ShownTab(), 1);
        // The first tick meets the strip that starts at 0. Left, trapezium and Simpson need f(0)
        // there and stop for good; middle and right do not, and go on.
        w.run().control().Timer1Timer();
        for (tareamethod m : {amLeft, amTrapezium, amSimpson}) {
            EXPECT_EQ(w.ValueLabels[m]->text(), QStringLiteral("  ....  ")) << m;
            EXPECT_FALSE(w.ValueLabels[m]->styleSheet().isEmpty()) << "red";
        }
        EXPECT_TRUE(w.ValueLabels[amRandom]->isHidden());
        EXPECT_NE(w.ValueLabels[amMiddle]->text(), QStringLiteral("  ....  "));
        // The tick given above is counted in as well: 400 strips at ten a tick take 40 ticks.
        EXPECT_LE(TicksToEnd(w) + 1, 40) << "400 strips, ten a tick";
        // Right adds 1/400 times 400/i for i from 1 to 400, which is 1 + 1/2 + 1/3 up to 1/400,
        // about 6.57. The area itself has no finite value.
        EXPECT_NEAR(double(w.sum.sums[amRight]), 6.57, 0.01);
        EXPECT_EQ(w.ValueLabels[amRight]->text(), codec::ToQString(AreaNumberText(w.sum.sums[amRight])));
        EXPECT_EQ(w.Label9->text(), QStringLiteral("   x = 1"));
        // The picture may reach the paint box a little later than the sum is made, so waiting
        // events are handled before the dots are counted.
        QApplication::processEvents();
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(0, 0, 0)), 400) << "the dots";
        // On the tab "Area" Left has no value at 0 from the first strip on.
        w.PageControl1->setCurrentIndex(0);
        w.Startbutton->click();
        TicksToEnd(w);
        EXPECT_EQ(w.Label8->text(), QStringLiteral("..."));
    });
    Start(AreaModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, AreaPrimitiveIsEnteredShiftedAndKeptByErase) {
    Graph({{"x^2", false}});
    EXPECT_TRUE(ModifyConstant);
    bool acted = false;
    OnWindow<Toppervlakteform>(acted, [](Toppervlakteform& w) {
        w.PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(w.Formule2->isHidden());
        // There may be red in the picture already, so the primitive is judged by the increase and
        // not by the count alone.
        const int redbefore = Count(w.PaintBox1->Picture(), qRgb(255, 0, 0));
        bool asked = false;
        testsupport::OnNextModal([&](QWidget* d) {
            auto* f = qobject_cast<Tdefform3*>(d);
            ASSERT_NE(f, nullptr) << d->metaObject()->className();
            asked = true;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Primitive"));
            EXPECT_EQ(f->Label2->text(), QStringLiteral("F(x)="));
            EXPECT_FALSE(f->CheckBox2->isHidden());
            EXPECT_TRUE(f->CheckBox2->isChecked());
            EXPECT_TRUE(f->Edit1->isHidden());
            EXPECT_TRUE(f->parameterbutton->isHidden());
            f->Formule1->TypeIntoFormula("x^3/3+5");
            f->OKButton->click();
        });
        w.primitievebutton->click();
        ASSERT_TRUE(asked);
        ASSERT_NE(calculusSecondFunction, nullptr);
        EXPECT_FALSE(w.Formule2->isHidden());
        EXPECT_EQ(w.Label4->text(), QStringLiteral("F(x)="));
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(255, 0, 0)), redbefore + 100);
        // Drawn as F(x) - F(a) for the interval [1, 2]: through (1, 0).
        SetInterval(w, "1", "2");
        w.tekenf();
        const tkoordendrawing& d = w.drawing;
        // Looks at the pixel for (x, y) and its eight neighbours, because rounding can put the
        // curve one pixel off. It reads the picture and the mapping anew on each call, so it can
        // be used after later redraws.
        auto nearred = [&](extended x, extended y) {
            const QImage im = w.picture.Image();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((im.pixel(d.Px(x) + dx, d.Py(y) + dy) & 0xFFFFFF) == 0xFF0000u) return true;
            return false;
        };
        EXPECT_TRUE(nearred(1, 0));
        // F(x) - F(1) = x^3/3 - 1/3, which gives 8/3 - 1/3 = 7/3 at 2 and 0 at 1. The 5 typed in
        // the formula drops out.
        EXPECT_TRUE(nearred(2, 7 / 3.0L));
        // The Simpson dots meet it at (2, 7/3); Erase takes the dots, not the primitive.
        w.CheckBoxes[amSimpson]->setChecked(true);
        w.LMDSpinEdit1->setValue(10);
        w.SpeedButton2->click();
        w.Startbutton->click();
        TicksToEnd(w);
        // Simpson's rule is exact for polynomials up to the third degree, so x^2 gives 7/3 with
        // ten strips already and only rounding is left.
        EXPECT_NEAR(double(w.sum.sums[amSimpson]), 7 / 3.0, 1e-15);
        const int blackwithdots = Count(w.PaintBox1->Picture(), qRgb(0, 0, 0));
        w.veegbutton->click();
        // Axes and labels are black too, so the count falls after Erase but does not become zero.
        EXPECT_LT(Count(w.PaintBox1->Picture(), qRgb(0, 0, 0)), blackwithdots);
        EXPECT_TRUE(nearred(1, 0));
        // The primitive is shown only on its tab; the strips' tab hides it.
        w.PageControl1->setCurrentIndex(0);
        EXPECT_TRUE(w.Formule2->isHidden());
        EXPECT_EQ(Count(w.PaintBox1->Picture(), qRgb(255, 0, 0)), 0);
        // During a run the primitive's dialog only beeps.
        w.PageControl1->setCurrentIndex(1);
        w.SpeedButton0->click();
        w.Startbutton->click();
        // The handler is called directly, so its own check on a running run is reached whatever
        // the state of the button.
        w.primitievebuttonClick();
        EXPECT_EQ(w.beeps, 1);
        w.stopbutton->click();
        // Without "Modify constant" it is drawn as entered.
        testsupport::OnNextModal([&](QWidget* d) {
            auto* f = qobject_cast<Tdefform3*>(d);
            ASSERT_NE(f, nullptr);
            f->CheckBox2->setChecked(false);
            f->OKButton->click();
        });
        w.primitievebutton->click();
        EXPECT_FALSE(ModifyConstant);
        SetInterval(w, "1", "2");
        w.tekenf();
        // Without the shift the curve passes through F(1) = 1/3 + 5, about 5.33, and no longer
        // through (1, 0).
        EXPECT_TRUE(nearred(1, 1 / 3.0L + 5));
        EXPECT_FALSE(nearred(1, 0));
    });
    Start(AreaModuleCode);
    EXPECT_TRUE(acted);
    // ModifyConstant is shared by the whole program and outlives the window, so it is put back for
    // the tests that follow.
    ModifyConstant = true;
}

TEST_F(CalculusWindows, AreaActivationResetsTheIntervalAndEndsTheRun) {
    Graph({{"x^2", false}});
    bool acted = false;
    OnWindow<Toppervlakteform>(acted, [](Toppervlakteform& w) {
        SetInterval(w, "1", "2");
        w.Startbutton->click();
        ASSERT_TRUE(w.running());
        // The window's handlers are called directly, as focus changes depend on the desktop the
        // tests run on. Leaving removes the idle handler as well, so Fast cannot go on stepping in
        // the background.
        w.FormDeactivate();
        EXPECT_FALSE(w.running());
        EXPECT_FALSE(w.run().control().idleinstalled());
        // Leaving keeps the typed interval; it is replaced on return, in the model and in both
        // edits.
        EXPECT_EQ(w.interval.a, 1);
        w.FormActivate();
        EXPECT_TRUE(w.run().control().idleinstalled());
        EXPECT_EQ(w.interval.a, moduleGraphDocument->axes->xmin);
        EXPECT_EQ(w.Edit2->value(), moduleGraphDocument->axes->xmin);
        EXPECT_EQ(w.Edit3->value(), moduleGraphDocument->axes->xmax);
        // A resize ends a run too.
        w.Startbutton->click();
        ASSERT_TRUE(w.running());
        w.resize(w.width() - 100, w.height() - 50);
        QApplication::processEvents();
        EXPECT_FALSE(w.running());
        // A run ends on a resize because its strips were drawn at the old scale; the picture has
        // then taken the paint box's new width.
        EXPECT_EQ(w.picture.Width(), w.PaintBox1->width());
        // Esc ends a run; the keys choose a speed.
        w.Startbutton->click();
        QTest::keyClick(&w, Qt::Key_Comma);
        EXPECT_TRUE(w.SpeedButton0->isChecked());
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.running());
        // The selected speed button pauses and continues, also outside a run.
        w.SpeedButton1->click();
        // The first click changes to Slow, which sets the state to running. The following clicks
        // land on the button that is already selected, and so they switch between paused and
        // running, although no sum is being made.
        EXPECT_EQ(w.run().control().runstate(), common::StateRunning);
        w.SpeedButton1->click();
        EXPECT_EQ(w.run().control().runstate(), common::StatePaused);
        w.SpeedButton1->click();
        EXPECT_EQ(w.run().control().runstate(), common::StateRunning);
        // A new formula empties the headings and frees the primitive.
        calculusSecondFunction = CopyFunctie(*calculusFunction);
        testsupport::OnNextModal([](QWidget* d) {
            auto* f = qobject_cast<Tdefform3*>(d);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Edit1->isHidden());
            EXPECT_TRUE(f->parameterbutton->isHidden());
            f->Formule1->ApplyFormulaCommand(10);
            f->Formule1->TypeIntoFormula("y = x^2+1");
            f->OKButton->click();
        });
        w.formulebutton->click();
        EXPECT_EQ(calculusSecondFunction, nullptr);
        // The headings of the old sums are overwritten with spaces or emptied, so that no total of
        // the old formula is left beside the new one.
        EXPECT_EQ(w.Label6->text(), QStringLiteral("     "));
        EXPECT_EQ(w.Label8->text(), QStringLiteral("     "));
        EXPECT_TRUE(w.Label10->text().isEmpty());
        EXPECT_EQ(Text(w.Formule1), "y = x^2+1");
        EXPECT_TRUE(w.Startbutton->isEnabled());
    });
    Start(AreaModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, AreaAsksForAFormulaWhenThereIsNone) {
    profile_->xaxis = "x";
    profile_->yaxis = "y";
    bool acted = false;
    // The document has no formula, so the dialog comes before the window. Typing just "x" is
    // enough: the name of the vertical axis is put in front, and the window shows "y = x".
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefform3*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        EXPECT_TRUE(d->Edit1->isHidden());
        EXPECT_TRUE(d->parameterbutton->isHidden());
        d->Formule1->TypeIntoFormula("x");
        OnWindow<Toppervlakteform>(acted, [](Toppervlakteform& t) { EXPECT_EQ(Text(t.Formule1), "y = x"); }, d);
        d->OKButton->click();
    });
    Start(AreaModuleCode);
    EXPECT_TRUE(acted);
}

TEST_F(CalculusWindows, TheGraphingWindowsAreaOpensTheAreaWindow) {
    // The strips' window takes over the graphing window's formula as it is, so its display shows
    // x^2 without "y =" in front.
    FromGraphingWindow<Toppervlakteform>("Integreren1", [](Toppervlakteform& t) {
        EXPECT_EQ(Text(t.Formule1), "x^2");
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Area"));
    });
}

}  // namespace
}  // namespace graphing
