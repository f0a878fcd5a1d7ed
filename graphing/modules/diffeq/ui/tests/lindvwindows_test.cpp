// The simultaneous-equations window of module 2015 and its two dialogs, opened the launcher's
// way, driven through their controls and checked on the model, the messages and the views.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/modules/diffeq/ui/tests/escapedialog.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/diffeq/simultaneous.h"
#include "graphing/modules/diffeq/ui/deflindvform.h"
#include "graphing/modules/diffeq/ui/dvdialog.h"
#include "graphing/modules/diffeq/ui/lindvform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

namespace fs = std::filesystem;
using simultaneous::tlindvviews;

// A tree for which FormulaText gives nothing reads as "", so the comparisons below can't tell that
// case from an empty formula.
std::string Text(Tformule& f) { return FormulaText(*f.EditTree()).value_or(""); }

// A model with the default values, marked as defined. The mark makes module 2015 open its window
// at once; without it the definition dialog comes first and Open's cast to Tlindvform fails.
std::unique_ptr<tlindvobject> Defined() {
    auto m = tlindvobject::Create();
    m->defined = true;
    return m;
}

// Counts the pixels that are exactly opaque pure red, as a measure of how much curve a view holds.
// A blended or semi-transparent red doesn't count.
int Red(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

// Gives the tests their own settings profile, an empty file name and a scratch folder, since the
// code under test reaches all of these through globals. A test that needs a model sets
// currentSimultaneousModel itself before opening anything; left null, the first-entry path runs.
class LindvWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process share the name, so TearDown has to empty it between them.
    fs::path dir_ = fs::temp_directory_path() / ("sde-" + std::to_string(::getpid()));
    void SetUp() override {
        // The global is a plain pointer into the fixture, which keeps the ownership; TearDown
        // clears it before profile_ is destroyed.
        currentProfile = profile_.get();
        simultaneousFileName.clear();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
    }
    void TearDown() override {
        // The model goes first, while the profile is still set. It is a global and would otherwise
        // carry over into the next test, where an entry would no longer count as the first.
        currentSimultaneousModel.reset();
        simultaneousFileName.clear();
        currentProfile = nullptr;
        std::error_code ec;
        // With the error code, a folder that can't be removed doesn't throw out of TearDown.
        fs::remove_all(dir_, ec);
    }
    // Starts module 2015 with a defined model; acts on its window, which then closes.
    void Open(std::function<void(Tlindvform&)> act) {
        // An ASSERT inside the handler leaves just the lambda, and a handler that never ran
        // reports nothing at all. This flag, tested after Start returns, shows that the right
        // window really came up.
        bool acted = false;
        // The handler has to be in place before Start, because Start doesn't return until the
        // modal window has closed.
        testsupport::OnNextModal([&](QWidget* w) {
            auto* window = qobject_cast<Tlindvform*>(w);
            ASSERT_NE(window, nullptr);
            acted = true;
            window->showNormal();
            // A fixed size, followed by processing the events it causes, so that the panes and
            // their bitmaps have their final size before act measures or compares pixels.
            window->resize(1000, 700);
            QApplication::processEvents();
            act(*window);
            // Ends the modal window and so lets Start return. An act that leaves the window open
            // needs no closing of its own.
            window->close();
        });
        int n = SimultaneousModuleCode;
        ASSERT_TRUE(ModuleStarters().Start(n));
        EXPECT_TRUE(acted);
    }
    static void ChooseFile(const std::string& path) {
        // Answers the next file dialog, so it is called before the command that opens one. The
        // path is captured by value because the handler runs after ChooseFile has returned.
        testsupport::OnNextModal([path](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->nameFilters(), QStringList{"*.sde (*.sde)"});
            d->selectFile(QString::fromStdString(path));
            // accept is protected in QFileDialog but public in QDialog. The call through the base
            // class compiles and, being virtual, still runs the file dialog's own version.
            static_cast<QDialog*>(d)->accept();
        });
    }
    // Runs at speed Step: Start makes the first step, each click on "next" one more.
    static void StepRun(Tlindvform& w, int steps) {
        w.SpeedButton0->click();
        w.Startbutton->click();
        // Counts from 1 because Start has already made the first step. The loop also stops when
        // the run ends by itself, so steps is an upper limit: StepRun(w, 200) clicks no further
        // once the end of the t range is reached.
        for (int i = 1; i < steps && w.Run().control().running(); ++i) w.doorgaanbutton->click();
    }
};

TEST_F(LindvWindows, FirstEntryCancelLeavesNoModelAndNoWindow) {
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdeflindvform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // The window already exists as the dialog's parent when the first entry is asked for, so
        // cancelling has to get rid of it too; the loop after Start checks that.
        EXPECT_NE(qobject_cast<Tlindvform*>(d->parentWidget()), nullptr);
        EXPECT_EQ(d->windowTitle(), SimultaneousTitle);
        d->reject();
    });
    int n = SimultaneousModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    QApplication::processEvents();
    // Processing events doesn't by itself guarantee that objects given to deleteLater are gone.
    // Sending the deferred deletions explicitly keeps a window that is merely waiting for its
    // deletion from being counted as left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<Tlindvform*>(w), nullptr) << "window left";
    EXPECT_FALSE(currentSimultaneousModel);
}

TEST_F(LindvWindows, EscapeInTheFormulaClosesTheDialogAsCancel) {
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdeflindvform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // The helper first asserts that the focus is on Formule1, so this also fixes which editor
        // has the focus when the dialog opens.
        ExpectEscapeCancels(*d, d->Formule1);
    });
    int n = SimultaneousModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(currentSimultaneousModel) << "as Cancel at the first entry";
}

// The first entry of module 2015: g made incorrect by typing ("-x+") and a new step typed; OK
// warns "Not a correct formula", keeps the dialog on g and fills it again from the model, so the
// typed f, g and step give way to the model's. Cancel then leaves no defined model.
TEST_F(LindvWindows, AfterNotACorrectFormulaTheDialogShowsTheModelAgain) {
    bool asked = false, windowshown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdeflindvform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // Lets the dialog finish showing, so that the focus changes and key presses below reach
        // widgets that are ready for them.
        QApplication::processEvents();
        auto* f = d->findChild<Tformule*>(QStringLiteral("Formule1"));
        auto* g = d->findChild<Tformule*>(QStringLiteral("Formule2"));
        auto* step = d->findChild<tnumberedit*>(QStringLiteral("stepedit"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKButton"));
        ASSERT_TRUE(f && g && step && ok);
        ASSERT_EQ(Text(*f), "y");
        ASSERT_EQ(Text(*g), "-x");
        f->setFocus();
        // Moves the cursor behind the existing formula so that the typing appends: "y" becomes
        // "y*t", and below "-x" becomes "-x+".
        QTest::keyClick(f, Qt::Key_End);
        QTest::keyClicks(f, "*t");
        g->setFocus();
        QTest::keyClick(g, Qt::Key_End);
        QTest::keyClicks(g, "+");
        step->setFocus();
        step->selectAll();
        QTest::keyClicks(step, "0.3");
        ASSERT_EQ(Text(*f), "y*t");
        ASSERT_EQ(Text(*g), "-x+");
        ASSERT_EQ(step->Text(), "0.3");
        // Collects the messages from here to the end of the handler and isn't cleared in between,
        // so the second refusal is expected as message number 2.
        common::trecordingsink sink;
        ok->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, NotCorrectFormulaMessage);
        EXPECT_TRUE(d->isVisible());
        // The typed f, "y*t", is correct, so the focus passes it over and goes to g, the formula
        // that was refused.
        EXPECT_EQ(d->focusWidget(), g);
        EXPECT_EQ(Text(*f), "y");
        EXPECT_EQ(Text(*g), "-x");
        EXPECT_EQ(step->Text(), "0.1");
        EXPECT_FALSE(currentSimultaneousModel->defined);
        // An x range that is no number: the same, the focus on it.
        auto* xfrom = d->findChild<tnumberedit*>(QStringLiteral("xfromedit"));
        ASSERT_NE(xfrom, nullptr);
        xfrom->setFocus();
        xfrom->selectAll();
        // "2/" lacks its second operand, so the edit isn't correct. The assertion after it makes
        // sure that OK is really tested with a bad range.
        QTest::keyClicks(xfrom, "2/");
        ASSERT_FALSE(xfrom->correct());
        ok->click();
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[1].text, NotCorrectFormulaMessage);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), xfrom);
        EXPECT_EQ(xfrom->Text(), currentSimultaneousModel->axes->xmintext);
        EXPECT_TRUE(xfrom->correct());
        // A way out should OK wrongly have closed the dialog: the window would then open modally
        // and Start would wait for ever. The handler closes it and records it in windowshown, so
        // the test fails instead of hanging.
        if (!d->isVisible())
            testsupport::OnNextModal([&](QWidget* next) {
                windowshown = qobject_cast<Tlindvform*>(next) != nullptr;
                next->close();
            });
        else
            d->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    int n = SimultaneousModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(windowshown);
    // Accepts both outcomes of Cancel: no model at all, or one that isn't marked as defined.
    EXPECT_FALSE(currentSimultaneousModel && currentSimultaneousModel->defined);
}

TEST_F(LindvWindows, OKShowsTheWindowAndTheNextEntryGoesStraightToIt) {
    bool windowshown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdeflindvform*>(w);
        ASSERT_NE(d, nullptr);
        // Set up inside the first handler, before OK is clicked, because the window is the next
        // modal after the dialog and comes up within the same Start call.
        testsupport::OnNextModal([&](QWidget* v) {
            auto* window = qobject_cast<Tlindvform*>(v);
            ASSERT_NE(window, nullptr);
            windowshown = true;
            EXPECT_EQ(window->windowTitle(), SimultaneousTitle);
            window->BitBtn8->click();
        });
        d->OKButton->click();
    });
    int n = SimultaneousModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(windowshown);
    ASSERT_TRUE(currentSimultaneousModel);
    EXPECT_TRUE(currentSimultaneousModel->defined);
    // Entering again shows the model without the dialog.
    Open([](Tlindvform& w) { EXPECT_EQ(Text(*w.FormulaX), "_breuk(dx ; dt)   =  y"); });
}

// Builds the dialog directly, without the launcher. The constructor fills the controls from
// currentSimultaneousModel, so the model has to be there first.
TEST_F(LindvWindows, DialogChecksAndTakesOver) {
    currentSimultaneousModel = tlindvobject::Create();
    common::trecordingsink sink;
    Tdeflindvform d;
    EXPECT_EQ(Text(*d.Formule1), "y");
    EXPECT_EQ(Text(*d.Formule2), "-x");
    EXPECT_EQ(d.edits.startx->Text(), "0");
    EXPECT_EQ(d.edits.starty->Text(), "1");
    EXPECT_EQ(d.stepedit->Text(), "0.1");
    EXPECT_TRUE(d.MethodButtons[2]->isChecked());
    // An empty g: the warning, the focus on g, the model not defined.
    d.Formule2->SetFunctie(CreateFunctieFromText("", nullptr));
    // A correct but changed f beside the empty g, to show that a refusal throws away the good
    // entries as well.
    d.Formule1->SetFunctie(CreateFunctieFromText("x*y-t", nullptr));
    d.show();
    d.OKButton->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NotCorrectFormulaMessage);
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(currentSimultaneousModel->defined);
    // The last alternative lets the check pass where the platform doesn't activate the window, as
    // then no widget in it can hold the focus.
    EXPECT_EQ(QApplication::focusWidget() == d.Formule2 || d.Formule2->hasFocus() || !d.isActiveWindow(), true);
    // After the warning the dialog shows the model again: what was typed is replaced.
    EXPECT_EQ(Text(*d.Formule1), "y");
    EXPECT_EQ(Text(*d.Formule2), "-x");
    // An incorrect x range edit: refused, and the typed range and step give way to the model's.
    sink.messages.clear();
    d.Formule2->SetFunctie(CreateFunctieFromText("t", nullptr));
    d.edits.xfrom->SetNumberEditText("q");
    d.stepedit->SetNumberEditText("0.3");
    // Calls the dialog's check directly; false means refused. "q" is no number, so this fails on
    // the range although both formulas are correct.
    EXPECT_FALSE(d.sluiten());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NotCorrectFormulaMessage);
    EXPECT_EQ(d.edits.xfrom->Text(), currentSimultaneousModel->axes->xmintext);
    EXPECT_TRUE(d.edits.xfrom->correct());
    EXPECT_EQ(d.stepedit->Text(), "0.1");
    EXPECT_EQ(Text(*d.Formule2), "-x");
    // Accepted through "Main menu": formulas, ranges, start, step and method taken over.
    sink.messages.clear();
    d.Formule1->SetFunctie(CreateFunctieFromText("x*y-t", nullptr));
    d.Formule2->SetFunctie(CreateFunctieFromText("t", nullptr));
    d.edits.xfrom->SetNumberEditText("-3");
    // An expression, to show that the model keeps both forms: the text "2*2" as typed and its
    // value 4.
    d.edits.tto->SetNumberEditText("2*2");
    d.edits.startt->SetNumberEditText("1");
    d.stepedit->SetNumberEditText("0.05");
    d.MethodButtons[0]->setChecked(true);
    d.Hoofdmenu1->trigger();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const tlindvobject& m = *currentSimultaneousModel;
    EXPECT_TRUE(m.defined);
    EXPECT_EQ(double(m.axes->xmin), -3);
    EXPECT_EQ(m.ttotext, "2*2");
    EXPECT_EQ(double(m.tto), 4);
    EXPECT_EQ(double(m.start2), 1);
    EXPECT_EQ(m.steptext, "0.05");
    EXPECT_EQ(m.step, 0.05L);  // the 80-bit value of the text
    EXPECT_EQ(m.method, simultaneous::Euler);
    EXPECT_EQ(m.axes->yname, "y");
    extended dx = 0, dy = 0;
    // The values go in as t, x, y, not with x first. With t = 1, x = 2 and y = 3, x*y-t gives
    // 2*3-1 = 5 and the second formula, t, gives 1.
    ASSERT_TRUE(simultaneous::DerivativesAt(*m.formula1, *m.formula2, {1, 2, 3}, dx, dy));
    EXPECT_EQ(double(dx), 5);
    EXPECT_EQ(double(dy), 1);
    // A loaded model's method shows, so that OK keeps it.
    currentSimultaneousModel->method = simultaneous::EulerPredictor;
    // A second dialog, because the buttons are set from the model on construction; d was built
    // before the method changed.
    Tdeflindvform e;
    EXPECT_TRUE(e.MethodButtons[1]->isChecked());
}

TEST_F(LindvWindows, DialogFileCommands) {
    currentSimultaneousModel = Defined();
    const std::string file = (dir_ / "d.sde").string();
    common::trecordingsink sink;
    Tdeflindvform d;
    // Typed but never confirmed with OK. That 9 comes back when the file is opened at the end
    // shows that saving takes the edits along.
    d.edits.tto->SetNumberEditText("9");
    ChooseFile(file);
    d.Bewaarals1->trigger();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(simultaneousFileName, file);
    EXPECT_TRUE(sink.messages.empty());
    // A failed write warns with the name and keeps the path.
    ChooseFile((dir_ / "none" / "e.sde").string());
    d.Bewaarals1->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("e.sde"), std::string::npos);
    EXPECT_EQ(simultaneousFileName, file);
    sink.messages.clear();
    d.Nieuw1->trigger();
    EXPECT_FALSE(currentSimultaneousModel->defined);
    // New puts back the default end of the t range, 7, which also makes sure that the 9 expected
    // below can come from nowhere but the file.
    EXPECT_EQ(d.edits.tto->Text(), "7");
    // A damaged file leaves the model as it was.
    const std::string bad = (dir_ / "bad.sde").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before Open1
    // reads it.
    std::ofstream(bad) << "not a model";
    // Kept for comparing addresses: the same pointer means the model wasn't replaced. It must not
    // be dereferenced after the successful open.
    tlindvobject* before = currentSimultaneousModel.get();
    ChooseFile(bad);
    d.Open1->trigger();
    EXPECT_EQ(currentSimultaneousModel.get(), before);
    ChooseFile(file);
    d.Open1->trigger();
    EXPECT_NE(currentSimultaneousModel.get(), before);
    EXPECT_EQ(d.edits.tto->Text(), "9");
}

TEST_F(LindvWindows, AxesDialogRefusesAnIncorrectXEditAndTakesTheRest) {
    currentSimultaneousModel = Defined();
    common::trecordingsink sink;
    Taslindvform d;
    // This dialog is filled by an explicit call, unlike Tdeflindvform, which shows the model as
    // soon as it is built.
    d.brengassen();
    EXPECT_EQ(d.edits.xfrom->Text(), "-2");
    EXPECT_EQ(d.edits.starty->Text(), "1");
    d.show();
    d.edits.xto->SetNumberEditText("2+");
    d.OKButton->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NotCorrectFormulaMessage);
    EXPECT_TRUE(d.isVisible());
    d.edits.xto->SetNumberEditText("3");
    d.edits.tto->SetNumberEditText("12");
    d.edits.startx->SetNumberEditText("0.5");
    d.OKButton->click();
    EXPECT_FALSE(d.isVisible());
    const tlindvobject& m = *currentSimultaneousModel;
    EXPECT_EQ(double(m.axes->xmax), 3);
    EXPECT_EQ(m.axes->xmaxtext, "3");
    EXPECT_EQ(double(m.tto), 12);
    EXPECT_EQ(double(m.start0), 0.5);
    EXPECT_EQ(m.start0text, "0.5");
}

TEST_F(LindvWindows, TheWindowRunsStepsAndKeepsItsRuns) {
    currentSimultaneousModel = Defined();
    Open([&](Tlindvform& w) {
        tlindvobject& m = *currentSimultaneousModel;
        EXPECT_EQ(w.MethodLabel->text(), "Runge-Kutta");
        EXPECT_EQ(w.StepLabel->text(), "Calculation step 0.1");
        EXPECT_EQ(Text(*w.FormulaY), "_breuk(dy ; dt)   =  -x");
        EXPECT_EQ(w.Run().Timer1().interval(), 1000);
        w.SpeedButton2->click();
        EXPECT_EQ(w.Run().Timer1().interval(), 50);
        for (tdvbox* b : w.PaintBoxes) EXPECT_GE(b->width(), 50);
        // Typed start values move the arrows.
        const int before = w.views.arrows[simultaneous::ViewXY].pixelx;
        // A larger x start must move the arrow in the x-y view to the right. The value is set back
        // to 0 afterwards so that the runs below start from the defaults.
        w.tnumberedit1->SetNumberEditText("0.5");
        EXPECT_EQ(double(m.start0), 0.5);
        EXPECT_GT(w.views.arrows[simultaneous::ViewXY].pixelx, before);
        w.tnumberedit1->SetNumberEditText("0");
        // A run at speed Step: one step at Start, one per "next".
        StepRun(w, 5);
        EXPECT_TRUE(w.Run().control().running());
        EXPECT_FALSE(w.tnumberedit1->isEnabled());
        EXPECT_FALSE(w.SplitterPanel1->isEnabled());
        // During a run start2 holds the current t: 5 steps of 0.1 from 0 give 0.5. The tolerance
        // allows for rounding, as 0.1 has no exact binary form. Stop puts the typed start value
        // back.
        EXPECT_NEAR(double(m.start2), 0.5, 1e-12);
        EXPECT_EQ(w.tnumberedit3->Text(), "0.5");
        w.Stopbutton->click();
        EXPECT_FALSE(w.Run().control().running());
        EXPECT_TRUE(w.tnumberedit1->isEnabled());
        EXPECT_EQ(double(m.start2), 0);
        EXPECT_EQ(w.tnumberedit3->Text(), "0");
        ASSERT_EQ(w.views.solutions.size(), 1u);
        EXPECT_EQ(w.views.solutions[0].stepcount, 5);
        // A deep copy, since the second run draws on the same bitmap and the comparison needs the
        // pixels as they were.
        const QImage once = w.views.bitmaps[simultaneous::ViewXY].Image().copy();
        // Start again: the same curve, a second record.
        StepRun(w, 5);
        w.Stopbutton->click();
        EXPECT_EQ(w.views.solutions.size(), 2u);
        {
            const QImage twice = w.views.bitmaps[simultaneous::ViewXY].Image();
            int differ = 0;
            for (int y = 0; y < once.height(); ++y)
                for (int x = 0; x < once.width(); ++x)
                    if (once.pixel(x, y) != twice.pixel(x, y)) {
                        // Reports at most the first five differing pixels, while differ goes on
                        // counting them all.
                        if (differ < 5) ADD_FAILURE() << x << "," << y << " " << std::hex << once.pixel(x, y) << " " << twice.pixel(x, y);
                        ++differ;
                    }
            EXPECT_EQ(differ, 0);
        }
        // Resizing replays every run exactly.
        // (The drop lines of the 3-D view are marks of the moment: a rebuild draws the curves only.)
        QImage kept[4];
        // Starts at 1 to leave out the 3-D view, whose drop lines a rebuild doesn't bring back.
        // That view is compared by its number of red pixels instead.
        for (int i = 1; i < 4; ++i) kept[i] = w.views.bitmaps[size_t(i)].Image().copy();
        const int red3d = Red(w.views.bitmaps[simultaneous::View3D].Image());
        const QList<int> sizes[4] = {w.Splitter1->sizes(), w.SplitterPanel1->sizes(), w.TopPanes->sizes(),
                                     w.BottomPanes->sizes()};
        w.resize(1200, 800);
        QApplication::processEvents();
        EXPECT_GT(Red(w.views.bitmaps[simultaneous::ViewXT].Image()), 0);
        w.resize(1000, 700);
        // Going back to the old window size needn't give the splitters their old positions. They
        // are restored by hand, since panes that differ by one pixel would make the images
        // unequal.
        w.Splitter1->setSizes(sizes[0]);
        w.SplitterPanel1->setSizes(sizes[1]);
        w.TopPanes->setSizes(sizes[2]);
        w.BottomPanes->setSizes(sizes[3]);
        QApplication::processEvents();
        for (int i = 1; i < 4; ++i) EXPECT_EQ(w.views.bitmaps[size_t(i)].Image(), kept[i]) << i;
        EXPECT_EQ(Red(w.views.bitmaps[simultaneous::View3D].Image()), red3d);
        // A run to the end of the t range ends by itself after 71 steps.
        w.Veegbutton->click();
        EXPECT_TRUE(w.views.solutions.empty());
        EXPECT_EQ(Red(w.views.bitmaps[simultaneous::ViewXY].Image()), 0);
        StepRun(w, 200);
        EXPECT_FALSE(w.Run().control().running());
        // From t = 0 to the default end 7, 70 steps of 0.1 cover the range, and the run counts one
        // more before it ends. The 200 asked for is just a limit out of reach.
        EXPECT_EQ(w.views.solutions[0].stepcount, 71);
        EXPECT_GT(Red(w.views.bitmaps[simultaneous::ViewXY].Image()), 200);
        // Clipboard takes the four panes.
        w.BitBtn7->click();
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), w.Screen().size());
        EXPECT_EQ(w.Screen().width(), w.SplitterPanel1->width());
    });
}

TEST_F(LindvWindows, ReversingAndFailures) {
    auto m0 = Defined();
    // 1/(1-t) has no value at t = 1. Starting there fails at once, and a run from t = 0 meets the
    // same point on its way.
    m0->formula1 = CreateFunctieFromText("1/(1-t)", nullptr);
    // The formula is put straight into the model, past the dialog, so it is compiled here before a
    // run evaluates it.
    CompileForAxes(*m0->formula1, *m0->axes, false);
    currentSimultaneousModel = std::move(m0);
    common::trecordingsink sink;
    Open([&](Tlindvform& w) {
        tlindvobject& m = *currentSimultaneousModel;
        m.method = simultaneous::Euler;
        // A start where f fails.
        w.tnumberedit3->SetNumberEditText("1");
        w.Startbutton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, simultaneous::UseDifferentStartMessage);
        EXPECT_FALSE(w.Run().control().running());
        EXPECT_TRUE(w.views.solutions.empty());
        sink.messages.clear();
        // A step that fails ends the run with its warning.
        w.tnumberedit3->SetNumberEditText("0");
        // With steps of 0.1 from t = 0, the run gets to t = 1 after about ten steps, well within
        // the 30 allowed. The failure, not the limit, has to end it.
        StepRun(w, 30);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, simultaneous::NoDerivativeMessage);
        EXPECT_FALSE(w.Run().control().running());
        EXPECT_EQ(double(m.start2), 0);
        // Reversing changes the arrows; the next run goes back.
        w.SpeedButton22->click();
        EXPECT_FALSE(m.direction);
        EXPECT_FALSE(w.views.arrows[simultaneous::ViewXT].forward);
        StepRun(w, 3);
        // Tested before Stop, which puts the start value back: three steps backwards from 0 bring
        // t to about -0.3.
        EXPECT_LT(double(m.start2), 0);
        w.Stopbutton->click();
    });
}

TEST_F(LindvWindows, SaveAndOpenInTheWindow) {
    currentSimultaneousModel = Defined();
    common::trecordingsink sink;
    const std::string file = (dir_ / "w.sde").string();
    Open([&](Tlindvform& w) {
        // Save with no path asks for a name.
        ChooseFile(file);
        // SetUp emptied simultaneousFileName, which is why Save asks here. The later Save in this
        // test has a path and opens no file dialog, so no ChooseFile precedes it.
        w.Save1->trigger();
        ASSERT_TRUE(fs::exists(file));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + file + " saved on disk");
        EXPECT_EQ(w.windowTitle(), QString::fromStdString("Simultaneous differential equations | " + file));
        // A write that fails: a warning with the name, no "saved on disk".
        sink.messages.clear();
        fs::remove(file);
        // A folder under the file's own name makes the write fail whatever rights the user running
        // the test has.
        fs::create_directories(file);
        w.Save1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find("w.sde"), std::string::npos);
        EXPECT_EQ(sink.messages[0].text.find("saved on disk"), std::string::npos);
        fs::remove_all(file);
        // A damaged file keeps the model; a good one replaces it and deletes the runs.
        StepRun(w, 2);
        w.Stopbutton->click();
        const std::string bad = (dir_ / "bad.sde").string();
        std::ofstream(bad) << "damaged";
        tlindvobject* before = currentSimultaneousModel.get();
        ChooseFile(bad);
        w.Open1->trigger();
        EXPECT_EQ(currentSimultaneousModel.get(), before);
        EXPECT_EQ(w.views.solutions.size(), 1u);
        {
            tlindvobject other;
            // Differs from the default 7, so reading 3 afterwards proves that the values came from
            // this file.
            other.tto = 3;
            std::string error;
            ASSERT_TRUE(other.SaveToFile((dir_ / "o.sde").string(), error));
        }
        ChooseFile((dir_ / "o.sde").string());
        w.Open1->trigger();
        // Read through the global again, because opening has replaced the model object.
        EXPECT_EQ(double(currentSimultaneousModel->tto), 3);
        EXPECT_TRUE(w.views.solutions.empty());
    });
}

TEST_F(LindvWindows, WithoutPrintingThereIsNoPrinterButton) {
    currentSimultaneousModel = Defined();
    // Changes the profile that currentProfile points to. Each Open starts the module afresh, so
    // the new window follows the setting as it is at that moment.
    profile_->printen = false;
    Open([](Tlindvform& w) { EXPECT_FALSE(w.BitBtn6->isVisible()); });
    profile_->printen = true;
    Open([](Tlindvform& w) { EXPECT_TRUE(w.BitBtn6->isVisible()); });
}

}  // namespace
}  // namespace graphing
