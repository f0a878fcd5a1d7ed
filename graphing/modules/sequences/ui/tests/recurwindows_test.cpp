// The sequences window, its definition dialog and the phase diagram, opened as the launcher
// opens module 2014, driven through their controls and checked on the model, the messages and
// the pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/modules/diffeq/ui/steppingform.h"
#include "graphing/modules/sequences/ui/defrecurform.h"
#include "graphing/modules/sequences/ui/recurfaseform.h"
#include "graphing/modules/sequences/ui/recurform.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/decimalcomma.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/qstringprint.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

namespace fs = std::filesystem;

// Builds a model the way the window expects to find one, without the dialog. The order matters:
// the lines must be added and the variable chosen before CompileLines, sliders are collected from
// the compiled lines, and the value range is fitted last, once there are terms. The terms land in
// the program-wide ValueTables, so building a second model replaces the terms Term reads for the
// first.
std::unique_ptr<trecurobject> Computed(std::initializer_list<const char*> lines, int32_t nmin, bool parameters = false,
                                       bool useT = false) {
    auto m = trecurobject::Create();
    m->useT = useT;
    for (const char* l : lines) m->Add(CreateFunctieFromText(l, nullptr));
    m->nmin = nmin;
    m->parametersOn = parameters;
    m->CompileLines();
    m->CollectSliders();
    // Terms can be extended only from start values that could be computed; a model without them is
    // returned as it is, with no further terms.
    if (m->ComputeStartTerms()) m->ExtendTerms(100);
    m->FitValueRange();
    return m;
}

// Reads term n of the sequence with index s from the shared tables, whichever model filled them
// last. Both lookups use at(), so a sequence or term that was not computed, or a negative index
// turned into a huge size_t, throws and fails the test instead of reading past the end.
extended Term(int s, int n) { return ValueTables().at(size_t(s))->values.at(size_t(n)); }

// Fixture for the tests that open real windows. The program keeps its model, terms, file name,
// profile and data folder in globals, so SetUp and TearDown put these into a known state around
// each test, and Open runs a test's body inside the modal window.
class SequenceWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    // The process id in the name keeps test processes that run side by side from deleting each
    // other's files.
    fs::path dir_ = fs::temp_directory_path() / ("disc-" + std::to_string(::getpid()));
    void SetUp() override {
        profile_->left_to_right = true;
        // currentProfile merely borrows the fixture's object. A test can therefore change profile_
        // directly, but must do so before it opens the window or dialog that is to notice.
        currentProfile = profile_.get();
        recurrenceFileName.clear();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
    }
    // The globals are emptied while profile_ still exists, because the members are destroyed after
    // TearDown and currentProfile would otherwise point at a dead object. The folder is removed
    // with an error_code, so a failed removal does not throw.
    void TearDown() override {
        currentSequenceModel.reset();
        ValueTables().clear();
        recurrenceFileName.clear();
        currentProfile = nullptr;
        PowerSwitch = false;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Starts module 2014 with the current model; acts on its window, which then closes. What the
    // test changed is dropped: the question that asks about it is answered No.
    void Open(std::function<void(Trecurform&)> act) {
        // An ASSERT inside the handler leaves just the handler, so this flag is what tells Open
        // that a window of the right type really came up.
        bool acted = false;
        // Registered before Start, because Start comes back only after the modal window has
        // closed. For the same reason the handler may capture the locals and act by reference.
        testsupport::OnNextModal([&](QWidget* w) {
            auto* window = qobject_cast<Trecurform*>(w);
            ASSERT_NE(window, nullptr);
            acted = true;
            window->showNormal();
            // A fixed size gives the pixel positions used by the tests the same meaning in every
            // run. The events are processed before the redraw so that the picture is made for the
            // new size.
            window->resize(1000, 700);
            QApplication::processEvents();
            window->tekenenscherm();
            act(*window);
            // Read before closing, since it decides how many questions to expect: one "save
            // changes" question for a changed model, none for an unchanged one. A test that saves
            // at its end therefore closes without a question.
            const bool changed = window->DocumentChanged();
            // A sink of its own for the closing, so that the question is counted here and gets the
            // answer No, apart from the messages the test body has provoked.
            common::trecordingsink closing;
            closing.answers = {common::mrNo};
            window->close();
            EXPECT_EQ(closing.messages.size(), changed ? 1u : 0u);
            EXPECT_FALSE(window->isVisible());
        });
        // The registered starter takes the code as a non-const int reference, so a variable is
        // passed and not the constant itself.
        int n = SequenceModuleCode;
        ASSERT_TRUE(ModuleStarters().Start(n));
        EXPECT_TRUE(acted);
    }
    // Pending events are handled first so that a window on its way out is not counted. A hidden
    // top-level window passes; it has to be visible to be reported.
    static void NoWindowLeft() {
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const bool left = w->isVisible() && qobject_cast<Trecurform*>(w) != nullptr;
            EXPECT_FALSE(left) << "window left";
        }
    }
};

TEST_F(SequenceWindows, WithoutAModelTheDialogComesFirstAndCancelLeavesNone) {
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefrecurform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // The backdrop window is the dialog's parent, which is how the test reaches it although it
        // is not the modal widget itself.
        auto* behind = qobject_cast<Trecurform*>(d->parentWidget());
        ASSERT_NE(behind, nullptr);
        EXPECT_EQ(behind->view.view, (tviewrect{-5, 30, -10, 10}));
        EXPECT_EQ(d->windowTitle(), "Series");
        EXPECT_EQ(d->LineText(0), "u(n)=0.3*u(n-1)+4");
        d->reject();
    });
    int n = SequenceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    NoWindowLeft();
    // The default lines shown in the dialog belong to its own copy; a rejected dialog must not
    // leave them behind as the current model.
    EXPECT_FALSE(currentSequenceModel);
}

// Selecting a formula cell puts a fresh caret in the in-place editor: at the formula's start,
// drawn at once, and blinking anew from the selection on.
TEST_F(SequenceWindows, SelectingALineGivesTheEditorAFreshCaret) {
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefrecurform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // Lets the dialog's activation run now. It hides the in-place editor, so if it came later
        // it would undo the FocusCell below.
        QApplication::processEvents();
        Tformule& e = *d->Editor;
        // Waits until the caret's state is no longer from, or until the limit has passed, and
        // returns the milliseconds spent. The waiting is done with qWait and not a plain sleep,
        // because the blink timer needs a running event loop. A caret that never changes shows up
        // as a state still equal to from.
        const auto toggled = [&](bool from, int limitms) {
            QElapsedTimer t;
            t.start();
            while (e.CaretShown() == from && t.elapsed() < limitms) QTest::qWait(10);
            return t.elapsed();
        };
        // The other line is selected first, so that going to row 0 later is a real change of line
        // and has to set the caret up anew.
        d->Lines->FocusCell(1, 1);
        ASSERT_FALSE(e.isHidden());
        EXPECT_TRUE(e.CaretShown());
        // The caret moved to the end and left to blink a while.
        QTest::keyClick(&e, Qt::Key_End);
        EXPECT_FALSE(e.EditTree()->caretatstart);
        // Waits for one flip and then 200 ms more, to be well inside a blink phase when the line
        // is selected. If the caret flipped every 500 ms and the old timer went on, the next flip
        // would come some 300 ms after the selection, below the 450 ms demanded further down.
        toggled(e.CaretShown(), 2000);
        QTest::qWait(200);

        QElapsedTimer sinceSelect;
        // Started before the selection, so the measured time includes the selection itself and can
        // come out longer than the blink phase, not shorter.
        sinceSelect.start();
        d->Lines->FocusCell(1, 0);
        ASSERT_FALSE(e.isHidden());
        EXPECT_EQ(e.pos().y(), d->Lines->CellRect(1, 0).top());
        // The start of the formula is the state with no current node and caretatstart set; both
        // have to be right for typing to go in before the first character.
        EXPECT_EQ(e.EditTree()->current, nullptr);
        EXPECT_TRUE(e.EditTree()->caretatstart);
        ASSERT_TRUE(e.CaretShown());
        // The caret as drawn: a vertical stroke in the formula's first columns.
        const QImage shown = e.Bitmap().copy();
        toggled(true, 3000);
        const qint64 firstBlink = sinceSelect.elapsed();
        ASSERT_FALSE(e.CaretShown()) << "the caret does not blink";
        EXPECT_GE(firstBlink, 450) << "the blinking went on from before the selection";
        const QImage hidden = e.Bitmap();
        ASSERT_EQ(shown.size(), hidden.size());
        // The two pictures should differ just where the caret stood. The differing pixels are
        // counted per column, and the column with the highest count is taken as the stroke: it
        // must lie at x = 4 or less and be at least half the picture high.
        int strokeColumn = -1, strokeLength = 0;
        for (int x = 0; x < shown.width(); ++x) {
            int n = 0;
            for (int y = 0; y < shown.height(); ++y) n += shown.pixel(x, y) != hidden.pixel(x, y);
            if (n > strokeLength) strokeColumn = x, strokeLength = n;
        }
        EXPECT_LE(strokeColumn, 4);
        EXPECT_GE(strokeLength, shown.height() / 2);
        // Typing goes in at the start.
        QTest::keyClicks(&e, "2*");
        // Called directly so that the typed text is in the dialog's copy before LineText reads it.
        d->EditorChanged();
        EXPECT_EQ(d->LineText(0), "2*u(n)=0.3*u(n-1)+4");
        d->reject();
    });
    int n = SequenceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
}

// The first start goes through the dialog and then the window, the second goes straight to the
// window, because the model outlives the window in currentSequenceModel.
TEST_F(SequenceWindows, OKShowsTheWindowAndASecondStartTheKeptModel) {
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefrecurform*>(w);
        ASSERT_NE(d, nullptr);
        // The handler for the window is set from inside the dialog's handler, before accept: once
        // the dialog ends, the starter opens the window modally within the same Start call.
        testsupport::OnNextModal([&](QWidget* w2) {
            auto* window = qobject_cast<Trecurform*>(w2);
            ASSERT_NE(window, nullptr);
            shown = true;
            EXPECT_EQ(window->windowTitle(), "Series");
            EXPECT_EQ(window->List->RowCount(), 1);
            EXPECT_EQ(window->Table->ColCount(), 2);
            window->close();
        });
        d->accept();
    });
    int n = SequenceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(shown);
    ASSERT_TRUE(currentSequenceModel);
    trecurobject* kept = currentSequenceModel.get();
    // The recurrence u(n)=0.3*u(n-1)+4 applied to the start value 4 gives 0.3 * 4 + 4 = 5.2 for
    // term 2.
    EXPECT_DOUBLE_EQ(double(Term(0, 2)), 0.3 * 4 + 4);
    Open([&](Trecurform& w) {
        // Compares addresses: the second start must open on the very same object, not on an equal
        // copy.
        EXPECT_EQ(currentSequenceModel.get(), kept);
        EXPECT_TRUE(w.prepared);
        // The map has one entry per table column. Column 0 holds n, and the second entry says that
        // column 1 shows the sequence with index 0.
        EXPECT_EQ(w.columnMap, (std::vector<int>{0, 0}));
    });
    EXPECT_EQ(currentSequenceModel.get(), kept);
}

// Ctrl+C on the table of terms copies it whole as it shows: "n" and the sequence's name over a
// line per term.
TEST_F(SequenceWindows, CtrlCCopiesTheTableOfTerms) {
    bool copied = false;
    testsupport::OnNextModal([&](QWidget* dialog) {
        testsupport::OnNextModal([&](QWidget* shown) {
            auto* w = qobject_cast<Trecurform*>(shown);
            ASSERT_NE(w, nullptr);
            copied = true;
            w->Table->setFocus();
            // Emptied first, so that text left from an earlier copy cannot make the test pass.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(w->Table, Qt::Key_C, Qt::ControlModifier);
            // Each copied line ends in a line break, so the split yields one empty piece after the
            // last row.
            const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
            ASSERT_GE(lines.size(), 3) << QGuiApplication::clipboard()->text().toStdString();
            EXPECT_EQ(lines[0], QStringLiteral("n\t") + QString::fromStdString(w->TableCell(1, 0)));
            // Stops before that empty last piece. For a table of 3 rows the split gives 4 pieces
            // and the loop compares rows 1 and 2; row 0, the headings, was checked above.
            for (int row = 1; row + 1 < lines.size(); ++row)
                EXPECT_EQ(lines[row].toStdString(), w->TableCell(0, row) + "\t" + w->TableCell(1, row)) << row;
            EXPECT_EQ(lines.size(), w->Table->RowCount() + 1);
            w->close();
        });
        qobject_cast<QDialog*>(dialog)->accept();
    });
    int n = SequenceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(copied);
}

TEST_F(SequenceWindows, SliderFramesFollowTheNumberOfParameters) {
    // Up to three parameters get a frame each; a fourth does not fit, and the window falls back to
    // a single frame with a combo box to choose the parameter it drives.
    struct tcase {
        const char* line;
        int frames;
        bool list;
    } cases[] = {{"u(n)=a*u(n-1)", 1, false}, {"u(n)=a*u(n-1)+b+c", 3, false}, {"u(n)=a*u(n-1)+b+c+d", 1, true}};
    for (const tcase& c : cases) {
        currentSequenceModel = Computed({c.line, "u(Nmin)=1"}, 0, true);
        // Gives c values that differ from the defaults: slider value 3 in the range 2 to 8. The
        // checks at the end can then tell c's settings from those of the other parameters.
        for (auto& p : currentSequenceModel->parameters)
            if (p.name == "c") p.param = tparam{1, 3, 1, 2, 8};
        // Computed has collected the sliders already, with the old values of c, so they have to be
        // collected once more.
        currentSequenceModel->CollectSliders();
        Open([&](Trecurform& w) {
            int visible = 0;
            // Asks whether the frame would show with its window, so the answer depends on the
            // frame's own state and not on whether the window is on the screen.
            for (TFrame1* f : w.Frames) visible += f->isVisibleTo(&w) ? 1 : 0;
            EXPECT_EQ(visible, c.frames) << c.line;
            EXPECT_TRUE(w.Frames[2]->isVisibleTo(&w));
            EXPECT_EQ(w.Frames[2]->ComboBox1->isVisibleTo(&w), c.list) << c.line;
            if (!c.list) {
                // The bottom frame takes the last name.
                EXPECT_EQ(w.Frames[2]->Label1->text(), c.frames == 1 ? "a" : "c");
                // Leaves the body for this case alone; Open then closes the window and the loop
                // goes on with the next line.
                return;
            }
            EXPECT_EQ(w.Frames[2]->ComboBox1->count(), 4);
            // The combo box lists a, b, c, d, so index 2 is c. The choice must switch both
            // chosenParameter and the range and value shown in the frame.
            w.Frames[2]->ComboBox1->setCurrentIndex(2);
            EXPECT_EQ(w.chosenParameter, "c");
            EXPECT_DOUBLE_EQ(double(w.Frames[2]->Model().minimum), 2);
            EXPECT_DOUBLE_EQ(double(w.Frames[2]->Model().maximum), 8);
            EXPECT_DOUBLE_EQ(double(w.Frames[2]->Value()), 3);
        });
    }
}

TEST_F(SequenceWindows, ASliderRecomputesTheTerms) {
    currentSequenceModel = Computed({"u(n)=a*u(n-1)", "u(Nmin)=1"}, 0, true);
    Open([&](Trecurform& w) {
        // The parameter starts at 1, so each term equals the start value 1.
        EXPECT_DOUBLE_EQ(double(Term(0, 3)), 1);
        // Setting the text is enough, no Enter is needed: with a = 2 the third term becomes 1 * 2
        // * 2 * 2 = 8.
        w.Frames[2]->Edit1->setText(QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(double(Term(0, 3)), 8);
        // After the recomputation the terms must again reach as far as before in practice, not
        // just up to the ones a test looks at.
        EXPECT_GE(currentSequenceModel->termEnd, 30);
    });
}

TEST_F(SequenceWindows, TheTermsLeaveEveryAxisLabelWhole) {
    // u spreads the vertical range; v alternates about 0 by a few pixels, its markers and lines
    // go through the labels hanging under the horizontal axis.
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=-5", "v(n)=-v(n-1)", "v(Nmin)=-0.5"}, 0);
    Open([&](Trecurform& w) {
        ASSERT_TRUE(w.mapping.labels);
        // Guards the next check, which an axis without labels would pass for nothing.
        EXPECT_GE(w.mapping.labels->labels.size(), 4u);
        // Looks at the finished picture, so it covers the whole drawing order: a marker or line
        // painted over a label after the label was drawn makes that label appear in the list.
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.picture.Image(), w.mapping), std::vector<std::string>{});
    });
}

TEST_F(SequenceWindows, ADoubleClickOnACheckBoxTogglesTwiceAndOpensNoDialog) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0", "v(n)=2", "v(Nmin)=2"}, 0);
    Open([&](Trecurform& w) {
        const QRect r = w.List->CellRect(0, 1);
        bool opened = false;
        // x = 5 lies inside the check box, which is 16 pixels wide at the left of the row; a point
        // further right would hit the formula instead.
        const QPoint box(5, r.center().y());
        // As a double click comes: press, release, the second press as a double click.
        QTest::mousePress(w.List->viewport(), Qt::LeftButton, {}, box);
        QTest::mouseRelease(w.List->viewport(), Qt::LeftButton, {}, box);
        EXPECT_FALSE(currentSequenceModel->displayRecords[1]->shown);
        QTest::mouseDClick(w.List->viewport(), Qt::LeftButton, {}, box);
        QTest::mouseRelease(w.List->viewport(), Qt::LeftButton, {}, box);
        // A dialog opened through a queued event would not be visible yet, so the events are
        // handled before the search for it.
        QApplication::processEvents();
        for (QWidget* t : QApplication::topLevelWidgets())
            opened = opened || (qobject_cast<Tdefrecurform*>(t) && t->isVisible());
        EXPECT_FALSE(opened);
        // Two toggles bring the sequence back to shown, and its column with it: n, u and v make
        // three.
        EXPECT_TRUE(currentSequenceModel->displayRecords[1]->shown);
        EXPECT_EQ(w.Table->ColCount(), 3);
        // One click hides it: no points and no column, the list row stays.
        QTest::mouseClick(w.List->viewport(), Qt::LeftButton, {}, box);
        EXPECT_FALSE(currentSequenceModel->displayRecords[1]->shown);
        EXPECT_EQ(w.columnMap, (std::vector<int>{0, 0}));
        EXPECT_EQ(w.Table->ColCount(), 2);
        EXPECT_EQ(w.List->RowCount(), 2);
    });
}

TEST_F(SequenceWindows, BandsAndZoomButtons) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    common::trecordingsink sink;
    Open([&](Trecurform& w) {
        // 10 x 40 is no band: a press inside starts a new one.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(w.PaintBox1, QPoint(110, 140));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(110, 140));
        // Both sides have to exceed 10 pixels. Here the width is 110 - 100 = 10, which is not
        // enough, although the height of 40 would be.
        EXPECT_FALSE(w.bandActive);
        const tviewrect before = w.view.view;
        // This point would lie inside the rectangle just dragged. With an active band the press
        // would zoom; without one it starts a new selection at that point and leaves the view
        // alone.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(105, 120));
        EXPECT_TRUE(w.selecting);
        EXPECT_EQ(w.band[0], 105);
        EXPECT_EQ(w.view.view, before);
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(105, 120));
        // Zoom in twice: a quarter of the width about the same centre; zoom out doubles.
        const extended cx = (before.xmin + before.xmax) / 2, cy = (before.ymin + before.ymax) / 2;
        const extended width = before.xmax - before.xmin, height = before.ymax - before.ymin;
        // Without a band each click keeps the middle half, so two clicks leave 0.5 * 0.5 = 0.25 of
        // the width and height; the zoom out further on doubles that to 0.5.
        w.SpeedButton4->click();
        w.SpeedButton4->click();
        const tviewrect in = w.view.view;
        EXPECT_NEAR(double((in.xmax - in.xmin) / width), 0.25, 1e-12);
        EXPECT_NEAR(double((in.ymax - in.ymin) / height), 0.25, 1e-12);
        EXPECT_NEAR(double((in.xmin + in.xmax) / 2 - cx), 0, 1e-9);
        EXPECT_NEAR(double((in.ymin + in.ymax) / 2 - cy), 0, 1e-9);
        w.Speedzoomuit2->click();
        EXPECT_NEAR(double((w.view.view.xmax - w.view.view.xmin) / width), 0.5, 1e-12);
        EXPECT_NEAR(double((w.view.view.xmin + w.view.view.xmax) / 2 - cx), 0, 1e-9);
        // A band drawn and clicked inside with the right button zooms out into it.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(w.PaintBox1, QPoint(300, 300));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(300, 300));
        EXPECT_TRUE(w.bandActive);
        const tviewrect beforeband = w.view.view;
        // A left press inside the active band of 200 by 200 pixels uses the band up and narrows
        // the view to it.
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
        EXPECT_FALSE(w.bandActive);
        EXPECT_LT(w.view.view.xmax - w.view.view.xmin, beforeband.xmax - beforeband.xmin);
        // The way back does not depend on the zooms made: the view is taken from the ranges stored
        // in the model's axes.
        w.OrigineelButton->click();
        EXPECT_EQ(w.view.view.xmin, currentSequenceModel->axes->xmin);
        EXPECT_EQ(w.view.view.xmax, currentSequenceModel->axes->xmax);
    });
    // Zooming within reach of the terms must not bring up any message.
    EXPECT_TRUE(sink.messages.empty());
}

// Zoomed out twenty times, or given an axis to a billion, the graph stops at the last term the
// model computes, and says so once, instead of filling memory with a billion terms.
TEST_F(SequenceWindows, AFarViewStopsAtTheLastComputedTermAndSaysSo) {
    // The last index is Nmin + MostTerms - 1. With Nmin 0 and a limit of a million terms that is
    // 999999.
    const std::string said = "The terms are computed up to n = 999999 only";
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    common::trecordingsink sink;
    Open([&](Trecurform& w) {
        // Twenty doublings widen the view by 2^20 = 1048576, which takes it far past the limit
        // from any ordinary starting width.
        for (int i = 0; i < 20; ++i) w.Speedzoomuit2->click();
        EXPECT_GT(w.view.view.xmax, 1e7L);
        // termEnd is one past the last computed index, so it equals MostTerms here while the last
        // readable term is MostTerms - 1.
        EXPECT_EQ(currentSequenceModel->termEnd, MostTerms);
        EXPECT_EQ(Term(0, MostTerms - 1), MostTerms - 1);
        // Many of the twenty clicks end beyond the last term, yet a single message comes: it
        // belongs to the step on which the right end first passes the last term.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, said);
        EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
        // Back within the terms and out again through the axes: said again.
        w.OrigineelButton->click();
        // Set before the click, since the axes dialog is modal and the click does not return until
        // it is closed.
        testsupport::OnNextModal([](QWidget* d) {
            d->findChild<tnumberedit*>(QStringLiteral("xmaxEdit"))->SetNumberEditText("1e9");
            d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
        w.AxesButton->click();
        EXPECT_EQ(w.view.view.xmax, 1e9L);
        EXPECT_EQ(currentSequenceModel->termEnd, MostTerms);
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[1].text, said);
    });
    // With t as the variable and Nmin 5 the message names t and the last index from Nmin on.
    currentSequenceModel = Computed({"u(t)=u(t-1)+1", "u(Tmin)=0"}, 5, false, true);
    // The same sink serves the second window, so the old messages go first and the count starts
    // from zero.
    sink.messages.clear();
    Open([&](Trecurform& w) {
        for (int i = 0; i < 20; ++i) w.Speedzoomuit2->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        // Nmin shifts the end of the terms: 5 + 1000000 - 1 = 1000004, and termEnd is one more.
        EXPECT_EQ(sink.messages[0].text, "The terms are computed up to t = 1000004 only");
        EXPECT_EQ(currentSequenceModel->termEnd, 5 + MostTerms);
    });
}

TEST_F(SequenceWindows, PhaseItemsNeedTwoSequences) {
    currentSequenceModel = Computed({"u(n)=0.3*u(n-1)+4", "u(Nmin)=4"}, 1);
    Open([&](Trecurform& w) {
        EXPECT_FALSE(w.PlotGraph1->isEnabled());
        // With one sequence there is nothing to choose for the axes, so the menu holds a single
        // entry and the lists of axis items stay empty.
        EXPECT_EQ(w.PhaseMenu->actions().size(), 1);
        EXPECT_TRUE(w.horizontalItems.empty());
    });
    currentSequenceModel = Computed({"u(n)=0.3*u(n-1)+4", "u(Nmin)=4", "v(n)=v(n-1)-1", "v(Nmin)=0"}, 1);
    Open([&](Trecurform& w) {
        EXPECT_TRUE(w.PlotGraph1->isEnabled());
        ASSERT_EQ(w.horizontalItems.size(), 2u);
        ASSERT_EQ(w.verticalItems.size(), 2u);
        // The default choice puts the first sequence on the horizontal axis and the second on the
        // vertical one, so the diagram does not start by plotting a sequence against itself.
        EXPECT_TRUE(w.horizontalItems[0]->isChecked());
        EXPECT_TRUE(w.verticalItems[1]->isChecked());
        EXPECT_EQ(w.horizontalItems[1]->text(), "v");
        ASSERT_NE(w.connectPointsItem, nullptr);
        w.connectPointsItem->trigger();
        EXPECT_FALSE(currentSequenceModel->connectPhasePoints);
    });
}

TEST_F(SequenceWindows, SaveAsksANameAndSaysSoOnlyWhenWritten) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    common::trecordingsink sink;
    const std::string file = (dir_ / "x.disc").string();
    Open([&](Trecurform& w) {
        testsupport::ChooseFileOnNextModal(file);
        // SetUp has cleared the file name, so Save has no target and must ask for one like Save
        // As.
        w.Save1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + file + " saved on disk");
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(recurrenceFileName, file);
        EXPECT_EQ(w.windowTitle(), "Series | x.disc");
        // A write that fails warns with the name and says nothing of a saved file.
        sink.messages.clear();
        // The folders do not exist, so the file cannot be created and the write fails in a way
        // that does not depend on access rights.
        const std::string bad = (dir_ / "no" / "such" / "y.disc").string();
        testsupport::ChooseFileOnNextModal(bad);
        w.SaveAs1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        // rfind with position 0 tests whether the text begins this way; what follows in the
        // message is left open.
        EXPECT_EQ(sink.messages[0].text.rfind("The file " + bad + " could not be saved", 0), 0u);
        // A failed Save As must not move the document to the new name: the next Save still has to
        // go to the old file.
        EXPECT_EQ(recurrenceFileName, file);
    });
}

TEST_F(SequenceWindows, OpenKeepsTheModelWhenTheFileIsUnreadable) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    {
        auto other = Computed({"w(n)=w(n-1)*2", "w(Nmin)=1"}, 0);
        std::string error;
        ASSERT_TRUE(other->SaveToFile((dir_ / "good.disc").string(), error)) << error;
    }
    // Computing the other model filled the shared tables with the terms of w, so the current model
    // is built again to have its own terms there.
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    // The length 6 is passed explicitly because the bytes contain zeros; without it the string
    // would end at the first of them.
    std::ofstream(dir_ / "bad.disc", std::ios::binary) << std::string("\x1e\0\0\0\0\x05", 6);
    common::trecordingsink sink;
    Open([&](Trecurform& w) {
        trecurobject* before = currentSequenceModel.get();
        // A name no other step sets, so that a failed open which clears or replaces it is noticed.
        recurrenceFileName = "kept.disc";
        testsupport::ChooseFileOnNextModal((dir_ / "bad.disc").string());
        w.Open1->trigger();
        EXPECT_EQ(currentSequenceModel.get(), before);
        EXPECT_EQ(recurrenceFileName, "kept.disc");
        EXPECT_DOUBLE_EQ(double(Term(0, 5)), 5);  // the terms are the current model's again
        EXPECT_FALSE(sink.messages.empty());
        testsupport::ChooseFileOnNextModal((dir_ / "good.disc").string());
        w.Open1->trigger();
        EXPECT_NE(currentSequenceModel.get(), before);
        EXPECT_EQ(currentSequenceModel->displayRecords.at(0)->name, "w");
        // The model just loaded doubles from 1, so term 5 is 2^5 = 32. This also shows that the
        // terms were computed on opening, not just the lines read.
        EXPECT_DOUBLE_EQ(double(Term(0, 5)), 32);
        EXPECT_EQ(w.windowTitle(), "Series | good.disc");
        EXPECT_EQ(w.Table->ColCount(), 2);
    });
}

TEST_F(SequenceWindows, PopupMenuDragAndTheExtraFunction) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    currentSequenceModel->extraFunction = CreateFunctieFromText("x/2", nullptr);
    Open([&](Trecurform& w) {
        textrafun& d = *currentSequenceModel->displayRecords[0];
        const QPoint row = w.List->CellRect(0, 0).center();
        // The right button opens the popup on the row, its drawing mode checked.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(w.ListMenu->isVisible());
            EXPECT_TRUE(w.Connect1->isChecked());
            w.ListMenu->close();
        });
        QTest::mouseClick(w.List->viewport(), Qt::RightButton, {}, row);
        QApplication::processEvents();
        EXPECT_EQ(w.popupRow, 0);
        // The menu's actions work on popupRow, which the right click has set and which stays valid
        // after the menu is closed.
        w.Disconnect1->trigger();
        EXPECT_FALSE(d.connect);
        testsupport::OnNextModal([](QWidget* m) {
            auto* c = qobject_cast<QDialog*>(m);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->objectName(), "ColorDialog");
            // The colour is set through the property of the dialog, so no control inside it has to
            // be found.
            c->setProperty("currentColor", QColor(0, 128, 255));
            c->accept();
        });
        w.Color1->trigger();
        // The model stores blue in the high byte and red in the low one: red 0, green 128 and blue
        // 255 become 0xFF8000.
        EXPECT_EQ(d.colour, 0xFF8000);
        // Dragging to the right shows lower indices; far to the left extends the terms.
        w.sleepbutton->setChecked(true);
        const tviewrect before = w.view.view;
        QTest::mousePress(w.PaintBox1, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(w.PaintBox1, QPoint(500, 300));
        EXPECT_LT(w.view.view.xmin, before.xmin);
        // Goes from x = 500 down to 500 - 20 * 29 = -80, past the left edge of the graph. The drag
        // has to go on there and shift the view to higher indices.
        for (int i = 0; i < 30; ++i) QTest::mouseMove(w.PaintBox1, QPoint(500 - 20 * i, 300));
        QTest::mouseRelease(w.PaintBox1, Qt::LeftButton, {}, QPoint(0, 300));
        // The terms must have been extended while dragging, so that they still reach beyond the
        // right end of the view.
        EXPECT_GT(currentSequenceModel->termEnd, int32_t(w.view.view.xmax));
        w.sleepbutton->setChecked(false);
        // The extra function can be deleted.
        EXPECT_TRUE(w.DeleteFunction1->isEnabled());
        EXPECT_FALSE(w.DeleteCurve1->isEnabled());
        w.DeleteFunction1->trigger();
        EXPECT_FALSE(currentSequenceModel->extraFunction);
        EXPECT_FALSE(w.DeleteFunction1->isEnabled());
    });
}

// The sequences are the document: the formulas taken over from their dialog, a sequence shown
// or hidden, its drawing mode and colour, the extra function deleted mark it changed, and Close
// and Open ask before it goes (Cancel keeps window and model); zooming marks nothing, a save
// clears the mark.
TEST_F(SequenceWindows, AnEditedModelIsNotDroppedWithoutTheQuestion) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0", "v(n)=2", "v(Nmin)=2"}, 0);
    currentSequenceModel->extraFunction = CreateFunctieFromText("x/2", nullptr);
    const std::string file = (dir_ / "kept.disc").string();
    common::trecordingsink sink;
    Open([&](Trecurform& w) {
        EXPECT_FALSE(w.DocumentChanged());
        // In and out again; the view belongs to the window and not to the document, so neither
        // step may count as a change.
        w.SpeedButton4->click();
        w.Speedzoomuit2->click();
        EXPECT_FALSE(w.DocumentChanged()) << "zooming marked the model";
        auto accept = [](QWidget* m) { static_cast<QDialog*>(m)->accept(); };
        // Each entry is one kind of edit, carried out through the control a user would take. Edits
        // that open a modal dialog set the accepting handler first.
        struct tedit {
            const char* name;
            std::function<void()> make;
        } edits[] = {
            {"formulas taken over", [&] {
                 testsupport::OnNextModal(accept);
                 w.EquationsButton->click();
             }},
            {"check box clicked", [&] {
                 QTest::mouseClick(w.List->viewport(), Qt::LeftButton, {}, QPoint(5, w.List->CellRect(0, 1).center().y()));
             }},
            {"drawing mode", [&] {
                 // No popup was opened here, so the row its actions apply to is set by hand.
                 w.popupRow = 0;
                 w.Disconnect1->trigger();
             }},
            {"colour", [&] {
                 w.popupRow = 0;
                 testsupport::OnNextModal(accept);
                 w.Color1->trigger();
             }},
            {"extra function deleted", [&] { w.DeleteFunction1->trigger(); }},
        };
        for (const tedit& e : edits) {
            SCOPED_TRACE(e.name);
            // The mark is cleared before each edit, otherwise the first one would cover for any
            // later edit that fails to set it.
            w.SetDocumentChanged(false);
            e.make();
            EXPECT_TRUE(w.DocumentChanged());
        }
        // Taken after the edits and not before, because accepting the formula dialog puts its copy
        // in the place of the current model.
        trecurobject* model = currentSequenceModel.get();
        sink.answers = {common::mrCancel};
        w.close();
        EXPECT_TRUE(w.isVisible());
        sink.answers = {common::mrCancel};
        w.Open1->trigger();
        ASSERT_EQ(sink.messages.size(), 2u);
        for (const auto& m : sink.messages) EXPECT_EQ(m.text, "Save changes?");
        EXPECT_EQ(currentSequenceModel.get(), model);
        // Cancel keeps the model as edited: the deleted function has not come back through a
        // reload.
        EXPECT_FALSE(currentSequenceModel->extraFunction);
        EXPECT_TRUE(w.DocumentChanged());
        testsupport::ChooseFileOnNextModal(file);
        w.Save1->trigger();
        // Also lets Open close the window afterwards without the question.
        EXPECT_FALSE(w.DocumentChanged());
        EXPECT_TRUE(fs::exists(file));
    });
}

// The first entry of module 2014: the default recurrence made invalid in the dialog (a trailing
// "+", marked red) leaves only the start value, so OK refuses with the message and no window
// opens; Cancel then leaves no model.
TEST_F(SequenceWindows, AnOnlyRecurrenceMadeInvalidIsRefusedByOK) {
    bool asked = false, windowshown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefrecurform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        QApplication::processEvents();
        // The controls are looked up by object name, so this test relies on those names as well as
        // on the dialog's behaviour.
        auto* lines = d->findChild<widgets::TDrawGrid*>(QStringLiteral("Lines"));
        auto* editor = d->findChild<Tformule*>(QStringLiteral("Editor"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKButton"));
        ASSERT_TRUE(lines && editor && ok);
        ASSERT_EQ(d->LineText(0), "u(n)=0.3*u(n-1)+4");
        // A click on the line's formula opens the editor on it (the dialog's activation hid it).
        for (int row : {1, 0})
            QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->CellRect(1, row).center());
        ASSERT_FALSE(editor->isHidden());
        ASSERT_EQ(lines->Row(), 0);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "+");
        QApplication::processEvents();
        EXPECT_EQ(d->LineText(0), "u(n)=0.3*u(n-1)+4+");
        ASSERT_FALSE(d->Copy().lineRecords[0]->valid) << "the line is marked red";
        EXPECT_TRUE(d->Copy().lineRecords[1]->valid) << "the start value stands";
        // Lives until the end of this handler and receives the refusal, so that OK does not stop
        // the test with a message box.
        common::trecordingsink sink;
        ok->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, NoEquationsMessage);
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
        // If OK had closed the dialog after all, the starter would open the window modally and the
        // test would hang. This branch closes that window and records it, so the failure is
        // reported; otherwise Cancel ends the start.
        if (!d->isVisible())
            testsupport::OnNextModal([&](QWidget* next) {
                windowshown = qobject_cast<Trecurform*>(next) != nullptr;
                next->close();
            });
        else
            d->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    int n = SequenceModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(windowshown);
    NoWindowLeft();
    EXPECT_FALSE(currentSequenceModel);
}

// ---- the definition dialog

class SequenceDialog : public SequenceWindows {
protected:
    // Makes a dialog on a model that has neither been compiled nor computed: the dialog takes it
    // over as its copy and judges the lines itself. It has no parent and is not run modally, so
    // the tests work its controls directly, and currentSequenceModel stays untouched until OK.
    std::unique_ptr<Tdefrecurform> Dialog(std::initializer_list<const char*> lines, int32_t nmin, bool parameters = false) {
        auto m = trecurobject::Create();
        for (const char* l : lines) m->Add(CreateFunctieFromText(l, nullptr));
        m->nmin = nmin;
        m->parametersOn = parameters;
        return std::make_unique<Tdefrecurform>(nullptr, std::move(m));
    }
};

TEST_F(SequenceDialog, TypingIntoTheLastLineAppendsOne) {
    auto d = Dialog({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    ASSERT_EQ(d->Copy().Count(), 3);  // the empty line was appended
    EXPECT_EQ(d->LineText(2), "");
    d->Lines->FocusCell(1, 2);
    ASSERT_FALSE(d->Editor->isHidden());
    d->Editor->TypeIntoFormula("v");
    d->EditorChanged();
    EXPECT_EQ(d->LineText(2), "v");
    // The line typed into was the empty last one. Once it has text a new empty line follows, so
    // there is again a place to type.
    ASSERT_EQ(d->Copy().Count(), 4);
    EXPECT_EQ(d->LineText(3), "");
    EXPECT_EQ(d->Lines->RowCount(), 4);
    // An invalid line is marked, a good one not.
    EXPECT_FALSE(d->Copy().lineRecords[2]->valid);
    EXPECT_TRUE(d->Copy().lineRecords[0]->valid);
}

TEST_F(SequenceDialog, TheVariableTRelabelsTheKeys) {
    auto d = Dialog({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    EXPECT_EQ(d->TemplateKeys[0]->text(), "u(n)");
    // The choice of variable changes more than the labels: the copy is compiled again with t as
    // its index.
    d->tRadio->setChecked(true);
    EXPECT_EQ(d->TemplateKeys[0]->text(), "u(t)");
    EXPECT_EQ(d->TemplateKeys[1]->text(), "u(t-1)");
    EXPECT_EQ(d->TemplateKeys[2]->text(), "u(Tmin)");
    // The keys come in groups of three: the term, the previous term and the start value. Index 14
    // = 4 * 3 + 2 is thus the start value in the fifth group.
    EXPECT_EQ(d->TemplateKeys[14]->text(), "z(Tmin)");
    EXPECT_EQ(d->StartLabel->text(), "Tmin");
    EXPECT_EQ(d->VariableKey->text(), "t");
    // Lines already written in n are not rewritten to t; they become invalid and stay so until the
    // text or the variable is changed.
    EXPECT_FALSE(d->Copy().lineRecords[0]->valid);
    EXPECT_FALSE(d->Copy().lineRecords[1]->valid);
    // A template key types into the editor of the selected line.
    d->Lines->FocusCell(1, 2);
    d->TemplateKeys[1]->click();
    d->EditorChanged();
    EXPECT_EQ(d->LineText(2), "u(t-1)");
}

TEST_F(SequenceDialog, ParameterModes) {
    auto d = Dialog({"u(n)=a*u(n-1)", "u(Nmin)=1"}, 0, true);
    EXPECT_EQ(d->ParameterCaption->text(), "  Sliding parameter");
    EXPECT_EQ(d->ParameterGrid->ColCount(), 4);
    EXPECT_EQ(d->ParameterGrid->RowCount(), 2);
    EXPECT_EQ(d->height(), 600);
    // Calls the grid's handler as an edit of a cell would: column 3 is the slider value and row 1
    // the first parameter, below the heading row.
    d->ParameterGrid->OnSetEditText(3, 1, QStringLiteral("2.5"));
    d->ParameterGrid->OnSetEditText(3, 1, QStringLiteral("x"));  // no number: ignored
    EXPECT_DOUBLE_EQ(double(d->Copy().parameters[0].param.slidervalue), 2.5);
    // Recompiled lines keep the values.
    d->tRadio->setChecked(true);
    d->nRadio->setChecked(true);
    ASSERT_EQ(d->Copy().parameters.size(), 1u);
    EXPECT_DOUBLE_EQ(double(d->Copy().parameters[0].param.slidervalue), 2.5);
    d->ParametersToggle->click();
    EXPECT_FALSE(d->Copy().parametersOn);
    // Hiding the parameter panel makes the dialog 600 - 470 = 130 pixels lower, so the space does
    // not stay empty.
    EXPECT_EQ(d->height(), 470);
    EXPECT_TRUE(d->ParameterPanel->isHidden());
    d->reject();
    // A profile without parameters hides the toggle; a family model has three columns.
    profile_->parameter = 0;
    auto f = Dialog({"u(n)=u(n-1)"}, 0);
    EXPECT_TRUE(f->ParametersToggle->isHidden());
    f->reject();
    profile_->parameter = 1;
    // Built by hand because the Dialog helper leaves slidingMode as it is, and the mode must be
    // set before the dialog is made.
    auto m = trecurobject::Create();
    m->Add(CreateFunctieFromText("u(n)=b*u(n-1)", nullptr));
    m->slidingMode = false;
    m->parametersOn = true;
    Tdefrecurform g(nullptr, std::move(m));
    EXPECT_EQ(g.ParameterCaption->text(), "  Parameter");
    EXPECT_EQ(g.ParameterGrid->ColCount(), 3);
    g.reject();
}

// A family's parameter cells show the value and the step with the program's decimal separator,
// whatever the desktop's language.
TEST_F(SequenceDialog, FamilyParametersShowTheProgramsSeparator) {
    const struct { bool comma; const char* typedValue; const char* typedStep; const char* value; const char* step; } cases[] = {
        {false, "2.5", "0.1", "2.50", "0.1"},
        {true, "2,5", "0,1", "2,50", "0,1"},
    };
    // Puts the desktop on a language with a decimal comma. In the case without a comma setting the
    // cells must still show points, which proves that the program's own setting decides.
    testsupport::DutchLocale dutch;
    // The locale has to be present on the machine; where it is not, the test is skipped rather
    // than failed.
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Created for the comma case alone and destroyed at the end of the round, so the setting
        // does not reach the next one.
        std::optional<testsupport::DecimalComma> comma;
        if (c.comma) comma.emplace();
        auto m = trecurobject::Create();
        m->Add(CreateFunctieFromText("u(n)=b*u(n-1)", nullptr));
        m->slidingMode = false;
        m->parametersOn = true;
        Tdefrecurform g(nullptr, std::move(m));
        ASSERT_EQ(g.Copy().parameters.size(), 1u);
        g.ParameterGrid->OnSetEditText(1, 1, QString::fromLatin1(c.typedValue));
        g.ParameterGrid->OnSetEditText(2, 1, QString::fromLatin1(c.typedStep));
        // Both ways of typing must give the same number; the separator affects reading and
        // showing, not the stored value.
        EXPECT_DOUBLE_EQ(double(g.Copy().parameters[0].param.startvalue), 2.5);
        // The value is shown with two decimals, 2.50, while the step is shown as short as it was
        // typed.
        EXPECT_EQ(g.ParameterCellText(1, 1), c.value);
        EXPECT_EQ(g.ParameterCellText(2, 1), c.step);
        g.reject();
    }
}

TEST_F(SequenceDialog, NegativeNminBecomesZero) {
    auto d = Dialog({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 4);
    EXPECT_EQ(d->NminEdit->value(), 4);
    // The field accepts -3 for a moment and the dialog corrects it, so both the field and the copy
    // are checked. Starting from 4 makes sure that the zero comes from the correction.
    d->NminEdit->setValue(-3);
    EXPECT_EQ(d->NminEdit->value(), 0);
    EXPECT_EQ(d->Copy().nmin, 0);
}

TEST_F(SequenceDialog, TheCloseCheckRefusesAndCancelRestoresTheTerms) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    trecurobject* current = currentSequenceModel.get();
    common::trecordingsink sink;
    {
        auto d = Dialog({"u(n)=a*u(n-1)", "u(Nmin)=7"}, 0, true);
        ASSERT_EQ(d->Copy().parameters.size(), 1u);
        ASSERT_TRUE(d->ParametersToggle->isChecked());
        // Columns 1 and 2 both get the number 2. OK checks the sliding parameters before it hands
        // the copy over, and refuses this pair with a message naming the parameter.
        d->ParameterGrid->OnSetEditText(1, 1, QStringLiteral("2"));
        d->ParameterGrid->OnSetEditText(2, 1, QStringLiteral("2"));
        d->OKButton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Parameter \"a\" wrong starting values");
        EXPECT_EQ(sink.messages[0].caption, "Warning");
        EXPECT_EQ(currentSequenceModel.get(), current);
        // The refused copy has already been computed into the shared tables, which now disagree
        // with the current model.
        EXPECT_DOUBLE_EQ(double(Term(0, 0)), 7);  // the copy's terms, for now
        // Cancel must therefore recompute the current model's terms; the checks after this block
        // see u(0) = 0 and u(50) = 50 again instead of the copy's start value 7.
        d->CancelButton->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    EXPECT_EQ(currentSequenceModel.get(), current);
    EXPECT_DOUBLE_EQ(double(Term(0, 0)), 0);
    EXPECT_DOUBLE_EQ(double(Term(0, 50)), 50);
    sink.messages.clear();
    {
        auto d = Dialog({"// only a comment"}, 0);
        d->OKButton->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, NoEquationsMessage);
        d->reject();
    }
    // A good copy becomes the current model, computed.
    {
        auto d = Dialog({"u(n)=u(n-1)+3", "u(Nmin)=1"}, 0);
        d->OKButton->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    ASSERT_NE(currentSequenceModel.get(), current);
    // Three steps of 3 from the start value 1 give 1 + 3 * 3 = 10, so the new model's terms are
    // the ones in the tables.
    EXPECT_DOUBLE_EQ(double(Term(0, 3)), 10);
    EXPECT_GE(currentSequenceModel->termEnd, 100);
}

TEST_F(SequenceDialog, AnOnlyRecurrenceThatDoesNotCompileIsNoEquation) {
    currentSequenceModel = Computed({"u(n)=u(n-1)+1", "u(Nmin)=0"}, 0);
    trecurobject* current = currentSequenceModel.get();
    common::trecordingsink sink;
    // An unclosed bracket, a right side the compiler refuses: the line is red and defines nothing.
    for (const char* line : {"u(n)=0.3*(u(n-1)+4", "u(n)=0.3*u(n-1)+"}) {
        sink.messages.clear();
        auto d = Dialog({line, "u(Nmin)=4"}, 1);
        ASSERT_FALSE(d->Copy().lineRecords[0]->valid) << line;
        d->OKButton->click();
        ASSERT_EQ(sink.messages.size(), 1u) << line;
        EXPECT_EQ(sink.messages[0].text, NoEquationsMessage);
        // The dialog is not run modally here, so visibility may say nothing about the refusal; it
        // is enough that the result is not Accepted.
        EXPECT_TRUE(d->isVisible() || d->result() != QDialog::Accepted) << line;
        EXPECT_EQ(currentSequenceModel.get(), current) << line;
        d->reject();
    }
    // Beside a sound line the refused one does not block OK.
    sink.messages.clear();
    {
        auto d = Dialog({"v(n)=0.3*(v(n-1)+4", "u(n)=u(n-1)+2", "u(Nmin)=1"}, 0);
        d->OKButton->click();
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    ASSERT_NE(currentSequenceModel.get(), current);
    // ... nor the terms of u, the second sequence.
    EXPECT_GE(currentSequenceModel->termEnd, 100);
    // The refused line for v still takes up index 0, so u is read at index 1: 1 + 3 * 2 = 7.
    EXPECT_DOUBLE_EQ(double(Term(1, 3)), 7);
}

TEST_F(SequenceDialog, MovingAndDeletingLines) {
    auto d = Dialog({"u(n)=u(n-1)+1", "u(Nmin)=0", "// note"}, 0);
    // The three lines given plus the empty one the dialog adds.
    ASSERT_EQ(d->Copy().Count(), 4);
    d->Lines->FocusCell(1, 0);
    d->UpButton->click();  // the first line cannot go up
    EXPECT_EQ(d->LineText(0), "u(n)=u(n-1)+1");
    d->Lines->FocusCell(1, 3);
    d->DownButton->click();  // nor the last row down
    EXPECT_EQ(d->LineText(3), "");
    EXPECT_EQ(d->Copy().Count(), 4);
    d->Lines->FocusCell(1, 0);
    d->DownButton->click();
    EXPECT_EQ(d->LineText(0), "u(Nmin)=0");
    EXPECT_EQ(d->LineText(1), "u(n)=u(n-1)+1");
    // The selection moves along with the line, so pressing the button again would carry the same
    // line further.
    EXPECT_EQ(d->SelectedLine(), 1);
    d->DeleteKey->click();
    EXPECT_EQ(d->LineText(1), "// note");
    EXPECT_EQ(d->Copy().Count(), 3);
    // After the deletion the selection keeps its row number and so stands on the line that moved
    // up.
    EXPECT_EQ(d->SelectedLine(), 1);
}

TEST_F(SequenceDialog, FileCommands) {
    common::trecordingsink sink;
    const std::string file = (dir_ / "d.disc").string();
    auto d = Dialog({"u(n)=u(n-1)+2", "u(Nmin)=1"}, 0);
    testsupport::ChooseFileOnNextModal(file);
    d->SaveAs1->trigger();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(recurrenceFileName, file);
    EXPECT_EQ(d->windowTitle(), "Series | d.disc");
    // Unlike the window, the dialog reports a successful save by its title alone and shows no
    // message.
    EXPECT_TRUE(sink.messages.empty());
    d->New1->trigger();
    // A new copy consists of the empty line to type in, and the old file name is forgotten, so a
    // later save cannot overwrite that file by accident.
    EXPECT_EQ(d->Copy().Count(), 1);
    EXPECT_TRUE(recurrenceFileName.empty());
    // An unreadable file leaves the copy as it was.
    std::ofstream(dir_ / "bad.disc", std::ios::binary) << "nonsense";
    // A click on the current line opens the editor again.
    QTest::mouseClick(d->Lines->viewport(), Qt::LeftButton, {}, d->Lines->CellRect(1, 0).center());
    ASSERT_FALSE(d->Editor->isHidden());
    // Gives the copy a content that is in no file, so that the check after the failed open can
    // recognise it.
    d->Editor->TypeIntoFormula("v(n)=1");
    d->EditorChanged();
    testsupport::ChooseFileOnNextModal((dir_ / "bad.disc").string());
    d->Open1->trigger();
    EXPECT_EQ(d->LineText(0), "v(n)=1");
    EXPECT_TRUE(recurrenceFileName.empty());
    testsupport::ChooseFileOnNextModal(file);
    d->Open1->trigger();
    EXPECT_EQ(d->LineText(0), "u(n)=u(n-1)+2");
    EXPECT_EQ(recurrenceFileName, file);
    d->reject();
}

// ---- the phase diagram

TEST_F(SequenceWindows, ThePhaseDiagramOffersItsPrinterOnlyWherePrintingIsAllowed) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "printing allowed" : "printing not allowed");
        // Set before the window is made, once for each value; the phase diagram opened from that
        // window has to follow the same setting.
        profile_->printen = allowed;
        currentSequenceModel = Computed({"u(n)=0.9*u(n-1)+1", "u(Nmin)=0", "v(n)=-0.5*v(n-1)+2", "v(Nmin)=5"}, 0);
        Open([&](Trecurform& w) {
            EXPECT_EQ(w.PrinterButton->isVisibleTo(&w), allowed);
            w.PlotGraph1->trigger();
            ASSERT_TRUE(w.phaseWindow);
            EXPECT_EQ(w.phaseWindow->BitBtn6->isVisibleTo(w.phaseWindow), allowed);
        });
    }
}

TEST_F(SequenceWindows, PhaseDiagramAnimates) {
    currentSequenceModel = Computed({"u(n)=0.9*u(n-1)+1", "u(Nmin)=0", "v(n)=-0.5*v(n-1)+2", "v(Nmin)=5"}, 0);
    Open([&](Trecurform& w) {
        w.PlotGraph1->trigger();
        ASSERT_TRUE(w.phaseWindow);
        TrecurfaseForm& f = *w.phaseWindow;
        QApplication::processEvents();
        EXPECT_EQ(f.windowTitle(), "Plot graph");
        // termEnd is one past the last term, so the diagram ends at the last term but one.
        EXPECT_EQ(f.endIndex, currentSequenceModel->termEnd - 2);
        EXPECT_EQ(f.shownUpTo, f.endIndex);
        EXPECT_EQ(f.axes->xname, "u");
        EXPECT_EQ(f.axes->yname, "v");
        // The real value is kept because the cases below overwrite endIndex to try out lengths the
        // model does not have.
        const int32_t real = f.endIndex;
        // The interval depends on the number of points, so that short and long diagrams both take
        // a bearable time: 10 points at 500 ms last 5 s, 50 at 200 ms 10 s, 5000 at 4 ms and 20000
        // at 1 ms 20 s.
        const struct {
            int32_t end;
            int ms;
        } cases[] = {{50, 200}, {5000, 4}, {20000, 1}, {10, 500}};
        for (const auto& c : cases) {
            f.endIndex = c.end;
            f.SpeedButton5->click();
            EXPECT_TRUE(f.Timer1->isActive()) << c.end;
            EXPECT_EQ(f.Timer1->interval(), c.ms) << c.end;
            // While the animation runs the button is disabled, and it is given back as soon as the
            // second click stops the timer.
            EXPECT_FALSE(f.asbutton->isEnabled());
            f.SpeedButton5->click();
            EXPECT_FALSE(f.Timer1->isActive());
            EXPECT_TRUE(f.asbutton->isEnabled());
        }
        f.endIndex = real;
        // Space pauses and resumes; a tick draws one more point.
        f.SpeedButton5->click();
        EXPECT_EQ(f.shownUpTo, 1);
        // Called directly instead of waiting for the timer, so exactly one point is added.
        f.TimerTick();
        EXPECT_EQ(f.shownUpTo, 2);
        QTest::keyClick(&f, Qt::Key_Space);
        EXPECT_FALSE(f.Timer1->isActive());
        QTest::keyClick(&f, Qt::Key_Space);
        EXPECT_TRUE(f.Timer1->isActive());
        // A resize ends it with the full picture.
        const QImage partial = f.Screen();
        f.resize(f.width() + 40, f.height() + 30);
        QApplication::processEvents();
        EXPECT_FALSE(f.SpeedButton5->isChecked());
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.shownUpTo, f.endIndex);
        EXPECT_NE(f.Screen().size(), partial.size());
        // Too few terms: Animate does nothing.
        f.endIndex = 0;
        f.SpeedButton5->click();
        EXPECT_FALSE(f.SpeedButton5->isChecked());
        EXPECT_FALSE(f.Timer1->isActive());
        f.endIndex = real;
        // Zoom without a band halves about the centre; Original goes back to the axes' ranges.
        const tviewrect shown = f.view.view;
        f.SpeedButton4->click();
        EXPECT_NEAR(double((f.view.view.xmax - f.view.view.xmin) / (shown.xmax - shown.xmin)), 0.5, 1e-12);
        // The sum of the two ends is twice the centre, so an equal sum means that the centre has
        // not moved.
        EXPECT_NEAR(double(f.view.view.xmin + f.view.view.xmax), double(shown.xmin + shown.xmax), 1e-9);
        f.Speedzoomuit21->click();
        f.Speedzoomuit21->click();
        // Half the height doubled twice is 0.5 * 2 * 2 = 2 times the height at the start.
        EXPECT_NEAR(double((f.view.view.ymax - f.view.view.ymin) / (shown.ymax - shown.ymin)), 2, 1e-12);
        f.SpeedButton3->click();
        EXPECT_EQ(f.view.view, (tviewrect{f.axes->xmin, f.axes->xmax, f.axes->ymin, f.axes->ymax}));
        // A band of 10 x 40 is none; a band drawn and clicked inside zooms into it.
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(f.PaintBox1, QPoint(110, 140));
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, QPoint(110, 140));
        EXPECT_FALSE(f.bandActive);
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(f.PaintBox1, QPoint(250, 250));
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, QPoint(250, 250));
        EXPECT_TRUE(f.bandActive);
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
        // The view was equal to the axes' ranges after the click on Original, so these serve as
        // the width before the zoom.
        EXPECT_LT(f.view.view.xmax - f.view.view.xmin, f.axes->xmax - f.axes->xmin);
        EXPECT_EQ(f.shownUpTo, f.endIndex);
        // The window's redraws refresh it; closing it tells the window.
        w.OrigineelButton->click();
        EXPECT_EQ(f.shownUpTo, f.endIndex);
        f.close();
        QApplication::processEvents();
        EXPECT_FALSE(w.phaseWindow);
    });
}

}  // namespace
}  // namespace graphing
