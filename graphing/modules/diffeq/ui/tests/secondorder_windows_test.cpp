// The second-order definition dialog (and, once opened the launcher's way, the window of module
// 2010), driven through their controls and checked on the model and the messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/modules/diffeq/secondorder.h"
#include "graphing/modules/diffeq/ui/defsecdvform.h"
#include "graphing/modules/diffeq/ui/dvform.h"
#include "graphing/modules/diffeq/ui/secdvform.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/ui/frame1.h"
#include "common/runcontrol/ui/runbar.h"
#include <QLabel>

#include "common/frame/titlepanel.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace secondorder_windows_test {

namespace fs = std::filesystem;

// Builds a model the window accepts without first showing the definition dialog: the formula is
// parsed and compiled, and defined is set by hand instead of by an accepting close. The y name is
// empty while CompileForAxes runs and is put back afterwards, so keep that order.
std::unique_ptr<tsecdvobject> DefinedSecondOrder(const std::string& text) {
    auto m = tsecdvobject::Create();
    m->axes->yname.clear();
    m->slope = CreateFunctieFromText(text, nullptr);
    CompileForAxes(*m->slope, *m->axes, false);
    m->axes->yname = "y";
    m->defined = true;
    return m;
}

// Turns the edited formula back into text, so tests compare what the user would read. A tree that
// gives no text compares as an empty string.
std::string Text(Tformule& f) { return FormulaText(*f.EditTree()).value_or(""); }

// The dialog and the window work on globals: the current model, its file name, the profile and the
// data folder. The fixture sets them up before a test and clears the first three afterwards, so
// that no test starts with the model or file name of the one before.
class SecondOrderWindows : public ::testing::Test {
protected:
    // Owns the profile; currentProfile is only a plain pointer to it, which is why TearDown sets
    // that pointer to null before this member is destroyed.
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    // The process id keeps test processes that run side by side out of each other's files.
    fs::path dir_ = fs::temp_directory_path() / ("2de-" + std::to_string(::getpid()));
    void SetUp() override {
        currentProfile = profile_.get();
        secondOrderFileName.clear();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
    }
    // The model goes first, while the profile is still set. The error code overload of remove_all
    // keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        currentSecondOrderModel.reset();
        secondOrderFileName.clear();
        currentProfile = nullptr;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Starts module 2010 with the current model; acts on its window, which then closes.
    void Open(std::function<void(Tsecdvform&)> act) {
        // Set only when the handler got the expected window. An ASSERT inside the lambda leaves
        // just the lambda, so without this flag a window that never came, or one of the wrong
        // type, would not stand out after Start.
        bool acted = false;
        // The handler has to be in place before Start, because Start does not return until the
        // modal window has closed. All the work on the window therefore happens inside this
        // lambda.
        testsupport::OnNextModal([&](QWidget* w) {
            auto* window = qobject_cast<Tsecdvform*>(w);
            ASSERT_NE(window, nullptr);
            acted = true;
            // A fixed size, followed by the pending layout events and a redraw, gives the test a
            // picture of known dimensions before it reads pixels or sends mouse positions.
            window->resize(900, 650);
            QApplication::processEvents();
            window->rebuildscherm();
            act(*window);
            // What the test changed is dropped: the question that asks about it is answered No.
            const bool changed = window->DocumentChanged();
            // A sink of its own, made after the test's actions, so the closing question is counted
            // apart from the messages the test collected. A changed document must ask exactly once
            // and an unchanged one not at all.
            common::trecordingsink closing;
            closing.answers = {common::mrNo};
            window->close();
            EXPECT_EQ(closing.messages.size(), changed ? 1u : 0u);
        });
        int n = SecondOrderModuleCode;
        ASSERT_TRUE(ModuleStarters().Start(n));
        EXPECT_TRUE(acted);
    }
    // Counts pixels of exactly pure red, the colour in which the tests look for the solution
    // curves. Blended shades do not count, so the results serve for comparison with zero or with
    // an earlier count, not as a curve length.
    static int RedPixels(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(255, 0, 0);
        return n;
    }
    // The same count for the green (0, 128, 0) in which the comparison function is looked for.
    static int GreenPixels(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(0, 128, 0);
        return n;
    }
    // Answers the next file dialog with the name.
    static void ChooseFile(const std::string& path) {
        // Call this before the command that opens the dialog. The path is captured by value
        // because the handler runs after this function has returned.
        testsupport::OnNextModal([path](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            // "*.2de" matches ".2DE" too.
            EXPECT_FALSE(d->filter().testFlag(QDir::CaseSensitive));
            EXPECT_EQ(d->nameFilters(), QStringList{"*.2de (*.2de)"});
            d->selectFile(QString::fromStdString(path));
            // QFileDialog declares accept as protected, while it is public in QDialog. The call is
            // virtual, so the file dialog's own accept still runs.
            static_cast<QDialog*>(d)->accept();
        });
    }
};

// Feeds the dialog one set of inputs after another and checks the verdict of sluiten, the single
// warning and the model's defined flag.
TEST_F(SecondOrderWindows, DialogChecksItsInput) {
    currentSecondOrderModel = tsecdvobject::Create();
    common::trecordingsink sink;
    Tdefsecdvform d;
    EXPECT_EQ(d.windowTitle(), SecondOrderTitle);
    // Equal ends and reversed ends give different messages: 2..2 asks for a larger domain, 3..2
    // reports the order. Ends that differ by only 1e-11 count as a wrong order too. An empty lower
    // y bound is accepted, but letters in a bound are refused with a message naming that bound.
    struct tcase {
        const char* formula;
        const char *xmin, *xmax, *ymin, *ymax;
        const char* message;  // none: accepted
    } cases[] = {
        {"", "-5", "5", "-4", "4", NotCorrectFormulaMessage},
        {"x*q", "-5", "5", "-4", "4", NotCorrectFormulaMessage},
        {"-y", "2", "2", "-4", "4", "Choose larger domain or range"},
        {"-y", "3", "2", "-4", "4", DomainOrderMessage},
        {"-y", "-5", "5", "3", "2", RangeOrderMessage},
        {"-y", "-5", "5", "2", "2.00000000001", RangeOrderMessage},
        {"-y", "-5", "5", "", "5", nullptr},
        {"-y", "a", "5", "-4", "4", "Starting point of the horizontal axis is incorrect"},
        {"-y", "-5", "5", "b", "4", "Minimum vertical axis not correct"},
        {"x-y'+y", "-5", "5", "-4", "4", nullptr},
    };
    for (const tcase& c : cases) {
        sink.messages.clear();
        // Set to true before each case, so that finding it false afterwards proves that sluiten
        // itself cleared it and that it was not left over from the previous case.
        currentSecondOrderModel->defined = true;
        d.Formule1->SetFunctie(CreateFunctieFromText(c.formula, nullptr));
        d.xminedit->SetNumberEditText(c.xmin);
        d.xmaxedit->SetNumberEditText(c.xmax);
        d.yminedit->SetNumberEditText(c.ymin);
        d.ymaxedit->SetNumberEditText(c.ymax);
        const bool ok = d.sluiten();
        EXPECT_EQ(ok, c.message == nullptr) << c.formula << " " << c.xmin << ".." << c.xmax;
        // Every check marks the model not defined; only an accepting close defines it.
        EXPECT_FALSE(currentSecondOrderModel->defined);
        if (c.message) {
            // Exactly one message: the first check that fails ends the closing, so a case with a
            // bad formula does not also complain about its axes.
            ASSERT_EQ(sink.messages.size(), 1u) << c.formula;
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].caption, "Warning");
            EXPECT_EQ(d.xminedit->Text(), c.xmin);  // what was typed stays
        }
    }
    // The last case was taken: f(1, 2, 3) = 1 - 3 + 2.
    secondorder::tstate s{1, 2, 3};
    extended v = 0;
    ASSERT_TRUE(secondorder::AccelerationAt(*currentSecondOrderModel->slope, s, v));
    EXPECT_EQ(double(v), 0);
    // The fields still hold the last, accepted case. Accepting goes one step further than sluiten
    // and sets the defined flag, which the loop saw stay false even for good input.
    d.accept();
    EXPECT_TRUE(currentSecondOrderModel->defined);
}

// A preset writes its numbers straight into the model's axes, so cancelling the dialog does not
// undo them. The texts of the bounds wait for an accepting close and keep their old content.
TEST_F(SecondOrderWindows, PresetReachesTheModelsValuesAtOnceButNotItsTexts) {
    currentSecondOrderModel = tsecdvobject::Create();
    const t_assen& a = *currentSecondOrderModel->axes;
    const std::string xmin = a.xmintext, ymax = a.ymaxtext;
    Tdefsecdvform d;
    // This preset stands for x from -0.5 to 7 and y from -1.5 to 1.5. The dialog is rejected right
    // after it, so what the model holds below can only come from the click.
    d.PresetButtons[4]->click();
    EXPECT_EQ(d.yminedit->Text(), "-1.5");
    d.reject();
    EXPECT_EQ(double(a.xmin), -0.5);
    EXPECT_EQ(double(a.xmax), 7);
    EXPECT_EQ(double(a.ymin), -1.5);
    EXPECT_EQ(double(a.ymax), 1.5);
    EXPECT_EQ(a.xmintext, xmin);
    EXPECT_EQ(a.ymaxtext, ymax);
    // A second dialog on the same model, whose numbers and texts now differ; its first preset must
    // still fill the fields with its own bounds.
    Tdefsecdvform e;
    e.PresetButtons[0]->click();
    EXPECT_EQ(e.xminedit->Text(), "-0.5");
    EXPECT_EQ(e.xmaxedit->Text(), "5");
}

// Builds a formula with the on-screen keys alone, then with a template from the function list.
// Buttons are looked up by object name, so renaming one in the dialog breaks this test.
TEST_F(SecondOrderWindows, DialogKeysAndTemplatePaste) {
    currentSecondOrderModel = tsecdvobject::Create();
    Tdefsecdvform d;
    // A missing button fails here with its name and returns from the lambda only; the keys after
    // it are still pressed.
    auto key = [&](const char* name) {
        auto* b = d.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
    key("clearbutton");
    key("key7");
    key("maalbutton");
    key("xbutton");
    key("plusbutton");
    key("yaccentbutton");
    key("minbutton");
    key("ybutton");
    EXPECT_EQ(Text(*d.Formule1), "7*x+y'-y");
    EXPECT_EQ(d.PasteButton->text(), "Paste");
    EXPECT_EQ(d.PasteButton->toolTip(), "Plakken");
    EXPECT_EQ(d.FunctionBox->itemText(0), "Functions");
    // Paste stays disabled until a template is chosen, since index 0 of the list is just the
    // heading "Functions".
    EXPECT_FALSE(d.PasteButton->isEnabled());
    key("clearbutton");
    // The template is searched by its list text, not by a fixed index. After pasting, the formula
    // reads back with a space before the bracket, because FormulaText writes it that way.
    d.FunctionBox->setCurrentIndex(d.FunctionBox->findText("bin( ; )"));
    ASSERT_TRUE(d.PasteButton->isEnabled());
    d.PasteButton->click();
    EXPECT_EQ(Text(*d.Formule1), "bin ( ; )");
}

// One dialog goes through Save As, a failed Save As, New, a failed Open and a good Open. The steps
// build on each other: the last one reads the file that the first one wrote.
TEST_F(SecondOrderWindows, DialogFileCommands) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    const std::string file = (dir_ / "d.2de").string();
    common::trecordingsink sink;
    Tdefsecdvform d;
    EXPECT_EQ(Text(*d.Formule1), "-y");
    // Save As writes the checked model under the chosen name.
    ChooseFile(file);
    d.OpslaanAls1->trigger();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(secondOrderFileName, file);
    EXPECT_EQ(d.windowTitle(), QString::fromStdString(std::string(SecondOrderTitle) + " | " + file));
    // A write that fails warns with the name and keeps the name.
    ChooseFile((dir_ / "none" / "e.2de").string());
    d.OpslaanAls1->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("e.2de"), std::string::npos);
    EXPECT_EQ(secondOrderFileName, file);
    sink.messages.clear();
    // New: the default model, filled in.
    d.Nieuw1->trigger();
    EXPECT_FALSE(currentSecondOrderModel->defined);
    EXPECT_EQ(d.windowTitle(), SecondOrderTitle);
    // A damaged file: model and name stay.
    const std::string bad = (dir_ / "bad.2DE").string();
    std::ofstream(bad) << "not a model";
    // The address is compared, not the contents: a failed load must leave the same model object in
    // place instead of swapping in a new one.
    tsecdvobject* before = currentSecondOrderModel.get();
    ChooseFile(bad);
    d.Openen1->trigger();
    EXPECT_EQ(currentSecondOrderModel.get(), before);
    EXPECT_EQ(secondOrderFileName, file);
    // Open: the file's model comes back.
    ChooseFile(file);
    d.Openen1->trigger();
    EXPECT_EQ(Text(*d.Formule1), "-y");
    EXPECT_EQ(secondOrderFileName, file);
}

// With no current model the window creates one and opens the definition dialog over itself.
// Cancelling must close the window as well and leave a model that exists but is not defined.
TEST_F(SecondOrderWindows, WithoutAModelTheDialogComesFirstAndCancelLeavesItNotDefined) {
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefsecdvform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // The parent is the module's window, which shows that the window was made first and the
        // dialog belongs to it.
        EXPECT_NE(qobject_cast<Tsecdvform*>(d->parentWidget()), nullptr);
        d->reject();
    });
    int n = SecondOrderModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    // Pending events run first, so that a window still busy closing is not mistaken for one left
    // behind.
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Tsecdvform*>(w), nullptr) << "window left";
    ASSERT_TRUE(currentSecondOrderModel);
    EXPECT_FALSE(currentSecondOrderModel->defined);
}

// Looks for axis labels damaged by a curve, once after drawing step by step and once after a full
// redraw, since the picture is built up differently in the two cases.
TEST_F(SecondOrderWindows, ARunAndItsReplayLeaveEveryAxisLabelWhole) {
    // y'' = -y from (-4.5, -0.05) with y' = 0: y = -0.05 cos(x + 4.5) keeps just under the x
    // axis, through the labels hanging there.
    currentSecondOrderModel = DefinedSecondOrder("-y");
    Open([&](Tsecdvform& w) {
        tsecdvobject& m = *currentSecondOrderModel;
        m.start0 = -4.5L;
        m.start1 = -0.05L;
        m.start2 = 0;
        w.updatescherm();
        w.SpeedButton0->click();
        w.Startbutton->click();
        // In step mode each click makes one step. The loop ends after 40 clicks or as soon as the
        // run stops by itself, so it cannot hang.
        for (int i = 0; i < 40 && w.Run().control().running(); ++i) w.doorgaanbutton->click();
        // Guards the label check below: a run that broke off early would leave the labels whole
        // without having tested anything.
        EXPECT_GE(w.run.stapnummer, 30);
        ASSERT_TRUE(w.pic.mapping.labels);
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.pic.picture.Image(), w.pic.mapping), std::vector<std::string>{});
        w.Stopbutton->click();
        w.rebuildscherm();
        // Shows that the redraw really stepped the stored run again, so the second label check
        // sees a replayed curve and not an empty picture.
        EXPECT_GE(w.pic.replayed, 1);
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.pic.picture.Image(), w.pic.mapping), std::vector<std::string>{});
    });
}

// Follows runs through their whole life: stepping, storing, turning the direction, redrawing on
// other views, recalculating after a change and wiping.
TEST_F(SecondOrderWindows, RunsAlternateAndAreReplayed) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    Open([&](Tsecdvform& w) {
        tsecdvobject& m = *currentSecondOrderModel;
        // The start is the middle tick point with y'0 = 1.
        const auto& xt = m.axes->xticks;
        ASSERT_FALSE(xt.empty());
        // Integer division picks the middle tick: with 11 ticks it is index 5, with 10 ticks also
        // index 5, the right one of the middle pair.
        EXPECT_EQ(double(m.start0), double(xt[xt.size() / 2].value));
        EXPECT_EQ(double(m.start2), 1);
        EXPECT_EQ(w.Edit3->Text(), "1");
        EXPECT_EQ(w.windowTitle(), SecondOrderTitle);
        EXPECT_EQ(w.Run().Timer1().interval(), 1000);
        m.start0 = 0;
        m.start1 = 0;
        m.start2 = 1;
        w.BestX1->trigger();
        EXPECT_EQ(m.option, secondorder::BestX);
        w.updatescherm();
        EXPECT_EQ(w.Edit4->text(), "0");  // y'' = -0
        // The red already in the picture before any run, kept as the baseline for the zoomed
        // picture further on.
        const int before = RedPixels(w.pic.picture.Image());
        w.SpeedButton0->click();
        w.Startbutton->click();
        EXPECT_TRUE(w.Run().control().running());
        EXPECT_FALSE(w.MethodMenu->isEnabled());
        // Start makes the first step itself, so nine more clicks give ten. With steps of 0.1 from
        // x = 0 that ends at x = 1, where the solution of y'' = -y with y = 0 and y' = 1 is
        // sin(1).
        for (int i = 0; i < 9; ++i) w.doorgaanbutton->click();
        EXPECT_EQ(w.run.stapnummer, 10);
        EXPECT_NEAR(double(m.start0), 1.0, 1e-12);
        EXPECT_NEAR(double(m.start1), std::sin(1.0), 1e-5);
        // Stopping stores the run, puts the starting point back to 0 and turns the direction, so
        // the next run covers the other side of the same point.
        w.Stopbutton->click();
        ASSERT_EQ(w.oplossingen.size(), 1u);
        EXPECT_EQ(w.oplossingen[0].aantalstappen, 10);
        EXPECT_EQ(double(m.start0), 0);
        EXPECT_FALSE(m.direction);
        EXPECT_TRUE(w.MethodMenu->isEnabled());
        // The second run goes back, the third forward again.
        w.Startbutton->click();
        EXPECT_LT(double(m.start0), 0);
        w.Stopbutton->click();
        EXPECT_TRUE(m.direction);
        w.Startbutton->click();
        EXPECT_GT(double(m.start0), 0);
        w.Stopbutton->click();
        EXPECT_EQ(w.oplossingen.size(), 3u);
        // New axes from the axes dialog keep the curves and draw them for the new view.
        testsupport::OnNextModal([](QWidget* d) {
            // The axes dialog is worked through its object names. Only the right end changes, to
            // 2, and both the model's axes and the window's view must follow.
            auto* xmax = d->findChild<tnumberedit*>("xmaxEdit");
            ASSERT_NE(xmax, nullptr);
            xmax->SetNumberEditText("2");
            auto* ok = d->findChild<QPushButton*>("OKBtn");
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
        const QImage wide = w.pic.picture.Image();
        w.asbutton->click();
        EXPECT_EQ(double(m.axes->xmax), 2);
        EXPECT_EQ(double(w.view.view.xmax), 2);
        EXPECT_EQ(w.oplossingen.size(), 3u);
        EXPECT_GT(RedPixels(w.pic.picture.Image()), 0);
        EXPECT_NE(w.pic.picture.Image(), wide);
        // The curves are replayed on a new view, from the states already stepped; only a
        // changed record or equation is stepped again.
        w.Zoom(true);
        // replayed counts the runs that were stepped again during the last redraw. Zero means the
        // zoomed curves came from kept states.
        EXPECT_EQ(w.pic.replayed, 0);
        EXPECT_GT(RedPixels(w.pic.picture.Image()), before);
        const QImage zoomed = w.pic.picture.Image();
        // Throwing the kept states away forces all three runs to be stepped again. The picture
        // must then match the zoomed one pixel for pixel, which shows that keeping states changes
        // only the work and not the result.
        w.pic.replays.clear();
        w.rebuildscherm();
        EXPECT_EQ(w.pic.replayed, 3);
        EXPECT_EQ(w.pic.picture.Image(), zoomed);
        // Shortening one record makes just that run stale. Two steps give three states, because
        // the starting point is stored as well.
        w.oplossingen[1].aantalstappen = 2;
        w.rebuildscherm();
        EXPECT_EQ(w.pic.replayed, 1);
        EXPECT_EQ(w.pic.replays[1].states.size(), 3u);
        // A new equation makes the kept states of all the runs stale, although their records are
        // unchanged.
        m.slope = CreateFunctieFromText("y", nullptr);
        CompileForAxes(*m.slope, *m.axes, false);
        w.rebuildscherm();
        EXPECT_EQ(w.pic.replayed, 3);
        // Equations that differ only in their numbers share their code: the runs are stepped
        // again with the new numbers, not drawn from the states of the old ones.
        for (const char* text : {"-2y", "-3y"}) {
            m.slope = CreateFunctieFromText(text, nullptr);
            CompileForAxes(*m.slope, *m.axes, false);
            w.rebuildscherm();
            EXPECT_EQ(w.pic.replayed, 3) << text;
            for (size_t i = 0; i < w.oplossingen.size(); ++i) {
                // Steps the run independently of the window's kept states. Both sides do the same
                // arithmetic, so exact equality is expected and no tolerance is needed.
                const std::vector<secondorder::tstate> fresh = secondorder::ReplayRun(*m.slope, w.oplossingen[i]);
                ASSERT_EQ(w.pic.replays[i].states.size(), fresh.size()) << text << " " << i;
                for (size_t j = 0; j < fresh.size(); ++j) {
                    EXPECT_EQ(w.pic.replays[i].states[j].y, fresh[j].y) << text << " " << i << " " << j;
                    EXPECT_EQ(w.pic.replays[i].states[j].v, fresh[j].v) << text << " " << i << " " << j;
                }
            }
        }
        w.Veegbutton->click();
        EXPECT_TRUE(w.oplossingen.empty());
        EXPECT_EQ(RedPixels(w.pic.picture.Image()), 0);
    });
}

// Keys only count during a run; a key changes the speed, the pressed button stays where it was.
TEST_F(SecondOrderWindows, TheHeadingStandsWholeOnAScreen1280Wide) {
    currentSecondOrderModel = DefinedSecondOrder("y'*x");
    // The main menu button has to take its place in the bar, because the heading has the least
    // room when that button shows.
    NoMainMenu = false;
    Open([&](Tsecdvform& w) {
        w.resize(1280, 900);
        QApplication::processEvents();
        ASSERT_TRUE(w.BitBtn8->isVisible()) << "Main menu shows";
        const QLabel* heading = w.title->titellabel;
        EXPECT_EQ(heading->text(), QStringLiteral("Second order differential equation"));
        // A label narrower than the advance of its text would cut the heading off.
        EXPECT_GE(heading->width(), heading->fontMetrics().horizontalAdvance(heading->text()));
        const QWidget* bar = w.title->ToolBar1;
        // The mapped point lies one pixel past the bar's right edge, so being equal to the
        // window's width still means a full fit.
        EXPECT_LE(bar->mapTo(&w, QPoint(bar->width(), 0)).x(), w.width());
    });
}

// Sends keys before, during and at the end of a run. Outside a run they must change neither the
// speed nor the list of runs.
TEST_F(SecondOrderWindows, RunKeys) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    Open([&](Tsecdvform& w) {
        common::SimulationRunControl& c = w.Run().control();
        tsecdvobject& m = *currentSecondOrderModel;
        m.start0 = 0;
        m.start1 = 0;
        m.start2 = 1;
        EXPECT_EQ(c.speedmode(), common::ModeNormal);
        for (char k : {' ', '1', '3', '.', '<'}) QTest::keyClick(&w, k);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(c.speedmode(), common::ModeNormal);
        EXPECT_FALSE(c.running());
        EXPECT_TRUE(w.oplossingen.empty());
        w.Startbutton->click();
        ASSERT_TRUE(c.running());
        EXPECT_EQ(w.run.stapnummer, 1);
        // An interval of -1 means that it is not checked, which is used for step mode, where the
        // run waits for a key and the timer does not matter.
        struct tcase {
            char key;
            int mode, state, interval, steps;
        };
        // The rows form one sequence, each starting from the state the row before left. The step
        // count rises only at the two keys marked as next, from 1 to 2 and from 2 to 3; changing
        // speed, pausing and resuming add none.
        const tcase cases[] = {
            {'.', common::ModeFast, common::StateRunning, 10, 1},
            {'>', common::ModeFast, common::StateRunning, 10, 1},   // at Fast nothing
            {',', common::ModeNormal, common::StateRunning, 1000, 1},
            {'<', common::ModeStep, common::StateWaiting, -1, 1},
            {',', common::ModeStep, common::StateWaiting, -1, 1},   // at Step nothing
            {' ', common::ModeStep, common::StateWaiting, -1, 2},   // next
            {'1', common::ModeStep, common::StateWaiting, -1, 3},   // the current speed's key: next
            {'3', common::ModeFast, common::StateRunning, 10, 3},
            {' ', common::ModeFast, common::StatePaused, 10, 3},    // interrupt
            {'2', common::ModeNormal, common::StateRunning, 1000, 3},
        };
        for (const tcase& t : cases) {
            SCOPED_TRACE(std::string(1, t.key));
            QTest::keyClick(&w, t.key);
            EXPECT_EQ(c.speedmode(), t.mode);
            EXPECT_EQ(c.runstate(), t.state);
            if (t.interval > 0) {
                EXPECT_EQ(w.Run().Timer1().interval(), t.interval);
            }
            EXPECT_EQ(w.run.stapnummer, t.steps);
            // The pressed look stays on Normal whatever the keys chose.
            EXPECT_TRUE(w.SpeedButton1->isChecked());
            EXPECT_FALSE(w.SpeedButton0->isChecked() || w.SpeedButton2->isChecked());
        }
        EXPECT_EQ(w.doorgaanbutton->toolTip(), "continue");
        // A click does move it.
        w.SpeedButton2->click();
        EXPECT_TRUE(w.SpeedButton2->isChecked());
        EXPECT_FALSE(w.SpeedButton1->isChecked());
        // Escape ends the run as Stop does: the three steps made so far are stored as one run.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(c.running());
        ASSERT_EQ(w.oplossingen.size(), 1u);
        EXPECT_EQ(w.oplossingen[0].aantalstappen, 3);
    });
}

// A tick that comes while a step is still under way (its warning lets the clock through) makes
// no step within the step.
TEST_F(SecondOrderWindows, TickDuringAStepIsSkipped) {
    // Runs a hook while the message is being shown, which is the moment at which a real message
    // box would let the timer tick. The message is recorded afterwards as usual.
    struct tickingsink : common::trecordingsink {
        std::function<void()> onmessage;
        int ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) override {
            if (onmessage) onmessage();
            return trecordingsink::ShowMessage(text, caption, kind, buttons);
        }
    } sink;
    currentSecondOrderModel = DefinedSecondOrder("1/x+sqrt(1-x)");
    Open([&](Tsecdvform& w) {
        common::SimulationRunControl& c = w.Run().control();
        tsecdvobject& m = *currentSecondOrderModel;
        // Starting at 0.75 with steps of 0.1, Start reaches 0.85 and the first tick 0.95. The next
        // step would end at 1.05, where sqrt(1-x) has no real value.
        m.start0 = 0.75L;
        m.start1 = 1;
        m.start2 = 1;
        w.BestX1->trigger();
        w.SpeedButton1->click();
        w.Startbutton->click();
        ASSERT_TRUE(c.running());
        // Both start at values that fail the checks below, so a hook that never ran is noticed.
        int inside = -1;
        bool steppinginside = false;
        // The hook refers to locals of this lambda. That works because the question at closing
        // goes to the sink in Open and no longer to this one.
        sink.onmessage = [&] {
            steppinginside = c.stepping();
            const int before = w.run.stapnummer;
            c.Timer1Timer();
            inside = w.run.stapnummer - before;
        };
        c.Timer1Timer();
        EXPECT_TRUE(sink.messages.empty());
        c.Timer1Timer();  // the third step fails
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Derivative does not exist");
        EXPECT_TRUE(steppinginside);
        EXPECT_EQ(inside, 0);
        EXPECT_FALSE(c.running());
        ASSERT_EQ(w.oplossingen.size(), 1u);
        // The step that failed is counted in the stored run.
        EXPECT_EQ(w.oplossingen[0].aantalstappen, 3);
    });
}

// The slider's redraw: a move made while it runs is drawn once it ends, never lost.
TEST_F(SecondOrderWindows, SliderMoveDuringItsRedrawIsDrawnAfterwards) {
    auto model = DefinedSecondOrder("-y");
    auto f = CreateFunctieFromText("a*x", nullptr);
    // The parameter a has to be known before the slider can use it, so the function is compiled
    // and put in slider mode before it is compiled for the axes.
    ASSERT_TRUE(CompileFunctie(*f, "x", "", false, false, false, true, "", ""));
    f->slidermode = true;
    CompileForAxes(*f, *model->axes, false);
    model->comparefunction = std::move(f);
    currentSecondOrderModel = std::move(model);
    // Records the slider's value at the start of each redraw and can run one action in the middle
    // of it. The real redraw follows, so the window behaves as usual otherwise.
    struct tprobe : Tsecdvform {
        std::function<void()> during;
        std::vector<double> drawn;
        void rebuildscherm() override {
            if (Model().comparefunction && Model().comparefunction->params)
                drawn.push_back(double((*Model().comparefunction->params)[0].param.slidervalue));
            // The hook is emptied before it is called. The redraw that its own slider move causes
            // therefore does not run it a second time.
            if (during) std::exchange(during, nullptr)();
            Tsecdvform::rebuildscherm();
        }
        static tsecdvobject& Model() { return *currentSecondOrderModel; }
    } w;
    // The window is made directly here, not through the launcher, because the launcher would
    // create a plain one without the probe; the preparing calls are therefore made by hand, before
    // it is shown.
    w.prepform();
    w.prepareform();
    w.resize(900, 650);
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.schuifnaam, "a");
    w.drawn.clear();
    w.during = [&] {
        EXPECT_TRUE(w.run.bezig);  // the window counts as running meanwhile
        w.Frame1->Edit1->setText("3");
    };
    w.Frame1->Edit1->setText("2");
    // The value 2 is drawn first and the move to 3, made during that redraw, follows. A lost move
    // would leave only 2.
    EXPECT_EQ(w.drawn, (std::vector<double>{2, 3}));
    EXPECT_FALSE(w.run.bezig);
    EXPECT_EQ(double((*currentSecondOrderModel->comparefunction->params)[0].param.slidervalue), 3);
    // The picture is the one of the newest value.
    const QImage shown = w.pic.picture.Image();
    // Drawing once more must change nothing. If the last redraw had used an older slider value,
    // the two pictures would differ.
    w.rebuildscherm();
    EXPECT_EQ(w.pic.picture.Image(), shown);
    // A move during a run only sets the slider.
    w.drawn.clear();
    // Set by hand to imitate a run in progress. The flag is cleared again before the window
    // closes.
    w.run.bezig = true;
    w.Frame1->Edit1->setText("1");
    w.run.bezig = false;
    EXPECT_TRUE(w.drawn.empty());
    w.close();
}

// The function's display and the curve's pair stand in raised bevels 4 pixels wider on every
// side, hidden with them; the curve's y display sits 10 pixels under its x display.
TEST_F(SecondOrderWindows, FormulaDisplaysInBevels) {
    auto model = DefinedSecondOrder("-y");
    model->comparefunction = CreateFunctieFromText("sin(x)", nullptr);
    CompileFunctie(*model->comparefunction, "x", "", false, false, false, true, "", "");
    CompileForAxes(*model->comparefunction, *model->axes, false);
    model->comparecurve = std::make_unique<tkromme>();
    model->comparecurve->xformula = CreateFunctieFromText("cos(t)", nullptr);
    model->comparecurve->yformula = CreateFunctieFromText("sin(t)+t*t", nullptr);
    currentSecondOrderModel = std::move(model);
    Open([&](Tsecdvform& w) {
        QApplication::processEvents();
        for (QFrame* b : {w.FunctionBevel, w.CurveBevel}) {
            EXPECT_EQ(b->frameShape(), QFrame::Panel);
            EXPECT_EQ(b->frameShadow(), QFrame::Raised);
            EXPECT_TRUE(b->isVisible());
        }
        // geometry gives the position relative to the parent widget, so a top left of (4, 4) is
        // the margin inside the bevel.
        auto within = [](QWidget* d) { return d->geometry(); };
        EXPECT_EQ(within(w.FunctionDisplay).topLeft(), QPoint(4, 4));
        EXPECT_EQ(w.FunctionBevel->size(), w.FunctionDisplay->size() + QSize(8, 8));
        const QRect x = within(w.CurveXDisplay), y = within(w.CurveYDisplay);
        EXPECT_EQ(x.topLeft(), QPoint(4, 4));
        // QRect's bottom is the last row inside the rectangle; adding 1 gives the first row below
        // it, and the gap of 10 is counted from there. The bevel's height further on uses the same
        // correction.
        EXPECT_EQ(y.top(), x.bottom() + 1 + 10);
        EXPECT_EQ(w.CurveBevel->width(), std::max(x.width(), y.width()) + 8);
        EXPECT_EQ(w.CurveBevel->height(), y.bottom() + 1 + 4);
        // The bevel's edge: light at the top left, dark at the bottom right.
        const QImage img = w.CurveBevel->grab().toImage();
        EXPECT_GT(qGray(img.pixel(0, 0)), qGray(img.pixel(img.width() - 1, img.height() - 1)));
        // The function is showing at this point, so the command hides it; deleting the curve hides
        // the other bevel.
        w.ShowFunction1->trigger();
        EXPECT_FALSE(w.FunctionBevel->isVisible());
        w.DeleteCurve1->trigger();
        EXPECT_FALSE(w.CurveBevel->isVisible());
    });
}

// Maximised on a screen 1280 pixels wide, the whole tool bar and side panel are on the screen:
// the long title gives way to them.
TEST_F(SecondOrderWindows, FitsAScreen1280PixelsWide) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    Open([&](Tsecdvform& w) {
        // A larger minimum would keep the window from shrinking to 1280, and the positions below
        // would then be measured on a wider window.
        EXPECT_LE(w.minimumSizeHint().width(), 1280);
        w.resize(1280, 1000);
        QApplication::processEvents();
        for (QWidget* c : std::initializer_list<QWidget*>{w.BitBtn8, w.Edit1, w.Edit4}) {
            const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
            // QRect's right is the last column inside the rectangle, so the limit is the width
            // minus one.
            EXPECT_LE(r.right(), w.width() - 1) << c->objectName().toStdString();
        }
    });
}

// Two kinds of failure are told apart: a start where the equation has no value leaves no trace,
// while a later failing step ends the run and keeps it.
TEST_F(SecondOrderWindows, UndefinedStartsAndFailedSteps) {
    currentSecondOrderModel = DefinedSecondOrder("1/x+sqrt(1-x)");
    common::trecordingsink sink;
    Open([&](Tsecdvform& w) {
        tsecdvobject& m = *currentSecondOrderModel;
        // At x = 0 the term 1/x has no value, so the run is refused before its first step: nothing
        // is stored, and the starting point and the direction stay as they were.
        m.start0 = 0;
        m.start1 = 1;
        m.start2 = 1;
        w.BestX1->trigger();
        w.SpeedButton0->click();
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "use different starting point");
        EXPECT_TRUE(w.oplossingen.empty());
        EXPECT_EQ(double(m.start0), 0);
        EXPECT_TRUE(m.direction);
        EXPECT_FALSE(w.Run().control().running());
        sink.messages.clear();
        m.start0 = 0.75L;
        w.Startbutton->click();
        w.doorgaanbutton->click();
        w.doorgaanbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Derivative does not exist");
        EXPECT_FALSE(w.Run().control().running());
        ASSERT_EQ(w.oplossingen.size(), 1u);
        EXPECT_EQ(w.oplossingen[0].aantalstappen, 3);
        // A run ended by a failing step is closed like a stopped one: the starting point returns
        // to 0.75 and the direction turns for the next run.
        EXPECT_EQ(double(m.start0), 0.75);
        EXPECT_FALSE(m.direction);
    });
}

TEST_F(SecondOrderWindows, CalculationStep) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    common::trecordingsink sink;
    Open([&](Tsecdvform& w) {
        tsecdvobject& m = *currentSecondOrderModel;
        // Each trigger of the command takes the next answer from this list. Text that is no number
        // and zero are both refused with a message, and the step stays 0.1 after the first; the
        // negative number is taken silently.
        sink.typed = {"abc", "0", "-0.1"};
        w.Rekenstap1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_FALSE(sink.messages[0].text.empty());
        EXPECT_EQ(double(m.step), 0.1);
        w.Rekenstap1->trigger();
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[1].text, "Choose a non-zero number");
        w.Rekenstap1->trigger();
        EXPECT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(double(m.step), -0.1);
        EXPECT_EQ(w.StepLabel->text(), "Calculation step -0.1");
        EXPECT_EQ(sink.prompts.front(), "Step size calculation");
        m.start0 = 0;
        m.start1 = 0;
        m.start2 = 0.5;
        w.SpeedButton0->click();
        w.Startbutton->click();
        // The direction is still forward here, so it is the negative step that makes x fall from
        // 0.
        EXPECT_LT(double(m.start0), 0);  // the other way
        w.Stopbutton->click();
    });
}

TEST_F(SecondOrderWindows, ComparisonGraphsAndViews) {
    auto model = DefinedSecondOrder("-y");
    model->comparefunction = CreateFunctieFromText("sin(x)+a", nullptr);
    CompileFunctie(*model->comparefunction, "x", "", false, false, false, true, "", "");
    CompileForAxes(*model->comparefunction, *model->axes, false);
    currentSecondOrderModel = std::move(model);
    Open([&](Tsecdvform& w) {
        tsecdvobject& m = *currentSecondOrderModel;
        // This reference points into the model and ends with DeleteFunction1 below; do not use it
        // after that.
        tfunctie& f = *m.comparefunction;
        ASSERT_TRUE(f.params && !f.params->empty());
        f.familysize = 3;
        w.rebuildscherm();
        // A family size of 3 gives four graphs for the parameter a.
        EXPECT_EQ(w.pic.functiongraphs, 4);
        EXPECT_GT(GreenPixels(w.pic.picture.Image()), 0);
        // The display is only required when the window itself is on the screen.
        EXPECT_TRUE(w.FunctionDisplay->isVisible() || !w.isVisible());
        w.DeleteFunction1->trigger();
        EXPECT_FALSE(m.comparefunction);
        EXPECT_EQ(GreenPixels(w.pic.picture.Image()), 0);
        // Square with y from 0 keeps 0.
        w.view.view = {0, 10, 0, 5};
        w.SquareClick();
        EXPECT_EQ(double(w.view.view.ymin), 0);
        EXPECT_GT(double(w.view.view.ymax), 0);
        // A right-button press in a band zooms out so that the old view fills it.
        w.view.view = {-4, 4, -4, 4};
        w.rebuildscherm();
        const tviewrect old = w.view.view;
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(200, 150));
        // The move event is built by hand so that it carries the left button as held down, which a
        // drag needs.
        QMouseEvent move(QEvent::MouseMove, QPointF(400, 350), QPointF(400, 350), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w.PaintBox1, &move);
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(400, 350));
        ASSERT_TRUE(w.kadergetoond);
        extended xa = 0, ya = 0, xb = 0, yb = 0;
        // The band's corners are converted before the right button is pressed, because that press
        // changes the view and with it the conversion.
        w.pic.ToWorld(200, 150, xa, ya);
        w.pic.ToWorld(400, 350, xb, yb);
        QTest::mousePress(w.PaintBox1, Qt::RightButton, {}, QPoint(300, 250));
        EXPECT_FALSE(w.kadergetoond);
        const tviewrect& v = w.view.view;
        // The band's corners now stand where the old view's ends were.
        const extended k = (old.xmax - old.xmin) / (xb - xa);
        EXPECT_NEAR(double(v.xmin), double(old.xmin + k * (old.xmin - xa)), 1e-9);
        EXPECT_NEAR(double(v.xmax), double(old.xmin + k * (old.xmax - xa)), 1e-9);
        // Original: the model's ranges.
        w.SpeedButton3->click();
        EXPECT_EQ(double(w.view.view.xmin), double(m.axes->xmin));
    });
}

// Joins the cancelled preset with the window: Original reads the model's numbers, so it shows the
// preset's ranges although the dialog was cancelled and the text of the bound is unchanged.
TEST_F(SecondOrderWindows, PresetThenCancelShowsInOriginal) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    const std::string text = currentSecondOrderModel->axes->xmintext;
    Open([&](Tsecdvform& w) {
        // The handler is set before the button is clicked, since the click blocks until the dialog
        // has closed.
        testsupport::OnNextModal([](QWidget* d) {
            auto* dialog = qobject_cast<Tdefsecdvform*>(d);
            ASSERT_NE(dialog, nullptr);
            dialog->PresetButtons[4]->click();
            dialog->reject();
        });
        w.BitBtn11->click();
        w.SpeedButton3->click();
        EXPECT_EQ(double(w.view.view.xmin), -0.5);
        EXPECT_EQ(double(w.view.view.xmax), 7);
        EXPECT_EQ(double(w.view.view.ymin), -1.5);
        EXPECT_EQ(double(w.view.view.ymax), 1.5);
        EXPECT_EQ(currentSecondOrderModel->axes->xmintext, text);
    });
}

TEST_F(SecondOrderWindows, OpenAndSaveInTheWindow) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    const std::string file = (dir_ / "w.2de").string();
    common::trecordingsink sink;
    Open([&](Tsecdvform& w) {
        ChooseFile(file);
        w.SaveAs1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + file + " saved on disk");
        EXPECT_EQ(w.windowTitle().toStdString(), std::string(SecondOrderTitle) + " | " + file);
        // A failed write warns and says nothing of "saved on disk".
        sink.messages.clear();
        // The name is set directly, so that Save writes to the missing folder without asking for a
        // file. The good name is put back before the opening test.
        secondOrderFileName = (dir_ / "none" / "x.2de").string();
        w.Save1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text.find("saved on disk"), std::string::npos);
        secondOrderFileName = file;
        // Open: a new model, the start at the middle ticks, the runs gone.
        currentSecondOrderModel->start2 = 5;
        w.oplossingen.push_back({});
        ChooseFile(file);
        w.Open1->trigger();
        EXPECT_TRUE(w.oplossingen.empty());
        // The model is read through the global again, because Open puts a new object in its place
        // and an earlier reference would no longer be valid.
        EXPECT_EQ(double(currentSecondOrderModel->start2), 1);
        EXPECT_TRUE(currentSecondOrderModel->defined);
    });
}

}  // namespace secondorder_windows_test
}  // namespace graphing
