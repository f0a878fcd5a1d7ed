// The first-order window and its definition dialog, opened as the launcher opens module 2008,
// driven through their controls and checked on the model, the messages and the picture.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/modules/diffeq/ui/tests/escapedialog.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/modules/diffeq/ui/dvform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

namespace fs = std::filesystem;

// A model with the equation compiled as the dialog compiles it.
std::unique_ptr<tdvobject> DefinedModel(const std::string& text, const std::string& v = "t") {
    auto m = tdvobject::Create();
    m->axes->xname = v;
    m->axes->yname.clear();
    m->slope = CreateFunctieFromText(text, nullptr);
    CompileForAxes(*m->slope, *m->axes, false);
    m->axes->yname = "y";
    m->defined = true;
    m->nostart = true;
    return m;
}

class FirstOrderWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    fs::path dir_ = fs::temp_directory_path() / ("dvg-" + std::to_string(::getpid()));
    void SetUp() override {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
        NoMainMenu = false;
        firstOrderFileName.clear();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
    }
    void TearDown() override {
        currentFirstOrderModel.reset();
        firstOrderFileName.clear();
        currentProfile = nullptr;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Starts module 2008 with a defined model; acts on its window, which then closes.
    void Open(std::function<void(Tdvform&)> act) {
        bool acted = false;
        testsupport::OnNextModal([&](QWidget* w) {
            auto* window = qobject_cast<Tdvform*>(w);
            ASSERT_NE(window, nullptr);
            acted = true;
            window->resize(900, 650);
            QApplication::processEvents();
            window->rebuildscherm();
            act(*window);
            // What the test changed is dropped: the question that asks about it is answered No.
            const bool changed = window->DocumentChanged();
            common::trecordingsink closing;
            closing.answers = {common::mrNo};
            window->close();
            EXPECT_EQ(closing.messages.size(), changed ? 1u : 0u);
        });
        int n = FirstOrderModuleCode;
        ASSERT_TRUE(ModuleStarters().Start(n));
        EXPECT_TRUE(acted);
    }
    // Answers the next file dialog with the name.
    static void ChooseFile(const std::string& path) {
        testsupport::OnNextModal([path](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            // "*.dvg" matches either case.
            EXPECT_FALSE(d->filter().testFlag(QDir::CaseSensitive));
            EXPECT_EQ(d->nameFilters(), QStringList{"*.dvg (*.dvg)"});
            d->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(d)->accept();
        });
    }
};

TEST_F(FirstOrderWindows, WithoutAModelTheDialogComesFirstAndCancelKeepsTheModel) {
    currentFirstOrderModel = tdvobject::Create();
    currentFirstOrderModel->axes->yname = "kept";
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefdvform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // A prepared window stands behind the dialog.
        EXPECT_NE(qobject_cast<Tdvform*>(d->parentWidget()), nullptr);
        EXPECT_EQ(d->windowTitle(), "New Formula");
        d->reject();
    });
    int n = FirstOrderModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<Tdvform*>(w), nullptr) << "window left";
    ASSERT_TRUE(currentFirstOrderModel);
    EXPECT_EQ(currentFirstOrderModel->axes->yname, "kept");
    EXPECT_FALSE(currentFirstOrderModel->defined);
}

TEST_F(FirstOrderWindows, EscapeInTheFormulaClosesTheDialogAsCancel) {
    currentFirstOrderModel = tdvobject::Create();
    bool asked = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefdvform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        ExpectEscapeCancels(*d, d->Formule1);
    });
    int n = FirstOrderModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<Tdvform*>(w), nullptr) << "window left";
}

TEST_F(FirstOrderWindows, DialogChecksItsInput) {
    currentFirstOrderModel = tdvobject::Create();
    common::trecordingsink sink;
    Tdefdvform d;
    struct tcase {
        const char* formula;
        const char *xmin, *xmax, *ymin, *ymax;
        const char* message;  // none: accepted
    } cases[] = {
        {"", "-5", "5", "-4", "4", NotCorrectFormulaMessage},
        {"t*y", "2", "2", "-4", "4", "Choose larger domain or range"},
        {"t*y", "3", "2", "-4", "4", DomainOrderMessage},
        {"t*y", "-5", "5", "5", "5", RangeOrderMessage},
        {"t*y", "-5", "5", "6", "5", RangeOrderMessage},
        {"t*y", "-5", "5", "", "5", nullptr},
        {"t*y", "-5", "5", "5", "", nullptr},
        {"t*y", "a", "5", "-4", "4", "Starting point of the horizontal axis is incorrect"},
    };
    for (const tcase& c : cases) {
        sink.messages.clear();
        d.Formule1->SetFunctie(CreateFunctieFromText(c.formula, nullptr));
        d.xminedit->SetNumberEditText(c.xmin);
        d.xmaxedit->SetNumberEditText(c.xmax);
        d.yminedit->SetNumberEditText(c.ymin);
        d.ymaxedit->SetNumberEditText(c.ymax);
        const bool ok = d.sluiten();
        EXPECT_EQ(ok, c.message == nullptr) << c.formula << " " << c.xmin << ".." << c.xmax;
        if (c.message) {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].caption, "Warning");
            // A refused check keeps what was typed.
            EXPECT_EQ(d.xminedit->Text(), c.xmin);
        }
        EXPECT_EQ(currentFirstOrderModel->defined, ok);
    }
    // "x" and a preset: the model takes both.
    d.RadioButton2->setChecked(true);
    EXPECT_EQ(d.tbutton->text(), "x");
    d.Formule1->SetFunctie(CreateFunctieFromText("-x/y", nullptr));
    d.PresetButtons[4]->click();
    ASSERT_TRUE(d.sluiten());
    const tdvobject& m = *currentFirstOrderModel;
    EXPECT_EQ(m.axes->xname, "x");
    EXPECT_EQ(double(m.axes->xmin), -0.5);
    EXPECT_EQ(double(m.axes->xmax), 7);
    EXPECT_EQ(double(m.axes->ymin), -1.5);
    EXPECT_EQ(double(m.axes->ymax), 1.5);
    extended s = 0;
    ASSERT_TRUE(firstorder::SlopeAt(*m.slope, 1, 2, s));
    EXPECT_EQ(double(s), -0.5);
}

TEST_F(FirstOrderWindows, DialogFileCommands) {
    currentFirstOrderModel = DefinedModel("t+y");
    const std::string file = (dir_ / "d.dvg").string();
    common::trecordingsink sink;
    Tdefdvform d;
    EXPECT_EQ(FormulaText(*d.Formule1->EditTree()).value_or(""), "t+y");
    // Save As writes the checked model under the chosen name.
    ChooseFile(file);
    d.OpslaanAls1->trigger();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(firstOrderFileName, file);
    EXPECT_EQ(d.windowTitle(), QString::fromStdString("New Formula | " + file));
    // New: the default model, filled in.
    d.Nieuw1->trigger();
    EXPECT_TRUE(d.Formule1->IsEmpty());
    EXPECT_FALSE(currentFirstOrderModel->defined);
    // Open: the file's model comes back.
    ChooseFile(file);
    d.Openen1->trigger();
    EXPECT_EQ(FormulaText(*d.Formule1->EditTree()).value_or(""), "t+y");
    EXPECT_TRUE(sink.messages.empty());
}

// The dialog's New and Open replace the model of the window that opened it: while the window's
// document is changed they ask first. Cancel keeps the model, Yes saves it through the window's
// Save, No goes on; dropped once, the document is not asked about again in that dialog.
TEST_F(FirstOrderWindows, DialogNewAndOpenAskAboutTheWindowsChangedDocument) {
    const std::string other = (dir_ / "other.dvg").string();
    const std::string kept = (dir_ / "kept.dvg").string();
    currentFirstOrderModel = DefinedModel("t+y");
    ASSERT_TRUE(WriteFirstOrderDocument(other));
    currentFirstOrderModel = DefinedModel("y");
    firstOrderFileName.clear();
    auto formula = [](Tdefdvform& d) { return FormulaText(*d.Formule1->EditTree()).value_or(""); };
    Open([&](Tdvform& w) {
        testsupport::OnNextModal(
            [](QWidget* m) {
                if (auto* d = qobject_cast<QDialog*>(m)) d->accept();
            },
            &w);
        w.AxesButton->click();
        ASSERT_TRUE(w.DocumentChanged());
        const tfunctie* slope = currentFirstOrderModel->slope.get();
        testsupport::OnNextModal(
            [&](QWidget* m) {
                auto* d = qobject_cast<Tdefdvform*>(m);
                ASSERT_NE(d, nullptr);
                common::trecordingsink sink;
                // Cancel: neither New nor Open (no file dialog) touches the model.
                sink.answers = {common::mrCancel, common::mrCancel};
                d->Nieuw1->trigger();
                d->Openen1->trigger();
                ASSERT_EQ(sink.messages.size(), 2u);
                EXPECT_EQ(sink.messages[0].text, "Save changes?");
                EXPECT_EQ(sink.messages[1].text, "Save changes?");
                EXPECT_EQ(currentFirstOrderModel->slope.get(), slope);
                EXPECT_EQ(formula(*d), "y");
                // No: Open reads the other file.
                sink.answers = {common::mrNo};
                ChooseFile(other);
                d->Openen1->trigger();
                EXPECT_EQ(sink.messages.size(), 3u);
                EXPECT_EQ(formula(*d), "t+y");
                // The dialog's own model now: New asks no more.
                d->Nieuw1->trigger();
                EXPECT_EQ(sink.messages.size(), 3u);
                EXPECT_TRUE(d->Formule1->IsEmpty());
                d->CancelButton->click();
            },
            &w);
        w.debutton->click();
        // The dialog's Cancel put the window's document back, changed as it was.
        EXPECT_TRUE(currentFirstOrderModel->defined);
        EXPECT_TRUE(w.DocumentChanged());
        // Shown again, the dialog asks again; Yes saves the window's document, then New goes on.
        firstOrderFileName = kept;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                auto* d = qobject_cast<Tdefdvform*>(m);
                ASSERT_NE(d, nullptr);
                common::trecordingsink sink;
                sink.answers = {common::mrYes};
                d->Nieuw1->trigger();
                ASSERT_GE(sink.messages.size(), 1u);
                EXPECT_EQ(sink.messages[0].text, "Save changes?");
                EXPECT_TRUE(fs::exists(kept));
                EXPECT_FALSE(w.DocumentChanged());
                EXPECT_TRUE(d->Formule1->IsEmpty());
                d->CancelButton->click();
            },
            &w);
        w.debutton->click();
        auto read = tdvobject::CreateFromFile(kept);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->defined);
    });
}

TEST_F(FirstOrderWindows, RunControl) {
    currentFirstOrderModel = DefinedModel("y");
    Open([&](Tdvform& w) {
        common::SimulationRunControl& c = w.Run().control();
        EXPECT_EQ(c.speedmode(), common::ModeNormal);
        // Keys do nothing while idle.
        QTest::keyClick(&w, Qt::Key_Space);
        QTest::keyClick(&w, Qt::Key_3);
        EXPECT_EQ(c.speedmode(), common::ModeNormal);
        EXPECT_FALSE(c.running());
        // Start at Step: one cycle, then "next".
        w.beginx = 0;
        w.beginy = 1;
        w.SpeedButton0->click();
        w.Startbutton->click();
        EXPECT_TRUE(c.running());
        EXPECT_EQ(w.run.stapnummer, 1);
        EXPECT_EQ(w.doorgaanbutton->toolTip(), "next");
        EXPECT_TRUE(w.doorgaanbutton->isEnabled());
        QTest::keyClick(&w, Qt::Key_Space);
        w.doorgaanbutton->click();
        w.SpeedButton0->click();
        EXPECT_EQ(w.run.stapnummer, 4);
        EXPECT_EQ(w.StepCounter->text(), " 4 ");
        EXPECT_FALSE(w.MethodMenu->isEnabled());
        // Normal: Interrupt shows "continue"; Continue resumes at 1000 ms.
        w.SpeedButton1->click();
        EXPECT_EQ(w.Run().Timer1().interval(), 1000);
        w.onderbrbutton->click();
        EXPECT_EQ(w.doorgaanbutton->toolTip(), "continue");
        EXPECT_TRUE(w.doorgaanbutton->isEnabled());
        w.doorgaanbutton->click();
        EXPECT_EQ(c.runstate(), common::StateRunning);
        EXPECT_TRUE(w.Run().Timer1().isActive());
        // Stop stores the run; the start point comes back, the arrow reversed.
        w.Stopbutton->click();
        EXPECT_FALSE(c.running());
        ASSERT_EQ(w.stored.size(), 1u);
        EXPECT_EQ(w.stored[0].aantalstappen, 4);
        EXPECT_EQ(double(w.beginx), 0);
        EXPECT_EQ(double(w.beginy), 1);
        EXPECT_TRUE(w.omgekeerd);
        EXPECT_TRUE(w.MethodMenu->isEnabled());
        // The next Start runs the other way.
        w.SpeedButton0->click();
        w.Startbutton->click();
        EXPECT_LT(double(w.run.forward.x), 0);
        w.Stopbutton->click();
        EXPECT_EQ(w.stored.size(), 2u);
    });
}

// What the model's file keeps is the document: the comparison function, the axes and the
// equation taken over from their dialogs mark it changed, and Close asks (Cancel keeps the window
// and the function); a save clears the mark.
TEST_F(FirstOrderWindows, TheComparisonFunctionAxesAndEquationAreNotDroppedWithoutTheQuestion) {
    currentFirstOrderModel = DefinedModel("y");
    const std::string file = (dir_ / "kept.dvg").string();
    Open([&](Tdvform& w) {
        auto accept = [](QWidget* m) {
            if (auto* d = qobject_cast<QDialog*>(m)) d->accept();
        };
        struct tedit {
            const char* name;
            std::function<void()> make;
        } edits[] = {
            {"comparison function", [&] {
                 testsupport::OnNextModal(
                     [](QWidget* m) {
                         auto* d = qobject_cast<Tdefform3*>(m);
                         ASSERT_NE(d, nullptr);
                         d->Formule1->SetFunctie(CreateFunctieFromText("2*t", d->Formule1));
                         d->OKButton->click();
                     },
                     &w);
                 w.functionbutton->click();
                 EXPECT_TRUE(currentFirstOrderModel->comparefunction);
             }},
            {"axes", [&] {
                 testsupport::OnNextModal(accept, &w);
                 w.AxesButton->click();
             }},
            {"equation", [&] {
                 testsupport::OnNextModal(accept, &w);
                 w.debutton->click();
             }},
        };
        for (const tedit& e : edits) {
            SCOPED_TRACE(e.name);
            w.SetDocumentChanged(false);
            e.make();
            EXPECT_TRUE(w.DocumentChanged());
        }
        common::trecordingsink sink;
        sink.answers = {common::mrCancel};
        w.close();
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Save changes?");
        EXPECT_TRUE(currentFirstOrderModel->comparefunction);
        ChooseFile(file);
        w.Save1->trigger();
        EXPECT_FALSE(w.DocumentChanged());
        EXPECT_TRUE(fs::exists(file));
    });
}

TEST_F(FirstOrderWindows, StepHorizontalVariableAndSaving) {
    currentFirstOrderModel = DefinedModel("t-y");
    const std::string file = (dir_ / "x.dvg").string();
    Open([&](Tdvform& w) {
        // With "t" the curve items are disabled and the function button reads "f(t)".
        EXPECT_FALSE(w.Curve1->isEnabled());
        EXPECT_FALSE(w.curvebutton->isEnabled());
        EXPECT_EQ(w.functionbutton->text(), "f(t)");
        common::trecordingsink sink;
        sink.typed = {"0", "-0.05"};
        w.Step1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Choose a non-zero number");
        EXPECT_EQ(double(w.rekenstap), 0.1);
        w.Step1->trigger();
        EXPECT_EQ(w.rekenstap, -0.05L);
        EXPECT_EQ(w.Step1->text(), "Calculation step -0.05");
        // Save without a name asks for one.
        w.beginx = 1.5;
        w.beginy = -2;
        w.SegmentRadio->setChecked(true);
        w.omgekeerd = true;
        sink.messages.clear();
        ChooseFile(file);
        w.Save1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + file + " saved on disk");
        EXPECT_EQ(firstOrderFileName, file);
        EXPECT_EQ(w.windowTitle(), QString::fromStdString("Differential Equation | " + file));
    });
    // Reopened: start point, arrow choice and reverse flag come back.
    currentFirstOrderModel = DefinedModel("y");
    Open([&](Tdvform& w) {
        ChooseFile(file);
        w.Open1->trigger();
        EXPECT_EQ(double(w.beginx), 1.5);
        EXPECT_EQ(double(w.beginy), -2);
        EXPECT_TRUE(w.SegmentRadio->isChecked());
        EXPECT_TRUE(w.omgekeerd);
        EXPECT_EQ(w.rekenstap, -0.05L);
        // An unreadable file changes neither the model nor the name.
        const std::string bad = (dir_ / "bad.dvg").string();
        { std::ofstream(bad) << "no model"; }
        common::trecordingsink sink;
        tdvobject* before = currentFirstOrderModel.get();
        ChooseFile(bad);
        w.Open1->trigger();
        EXPECT_EQ(currentFirstOrderModel.get(), before);
        EXPECT_EQ(firstOrderFileName, file);
        EXPECT_FALSE(sink.messages.empty());
        // A failed write warns with the name and never says it was saved.
        sink.messages.clear();
        firstOrderFileName = (dir_ / "missing" / "y.dvg").string();
        w.Save1->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find("y.dvg could not be saved"), std::string::npos);
        EXPECT_EQ(sink.messages[0].caption, "Warning");
    });
}

TEST_F(FirstOrderWindows, PictureShowsFieldAndRunsAndTheStartMovesWithoutRebuilding) {
    currentFirstOrderModel = DefinedModel("-x/y", "x");
    currentFirstOrderModel->directionfield = true;
    Open([&](Tdvform& w) {
        EXPECT_TRUE(w.DirectionField->isChecked());
        EXPECT_FALSE(w.pic.fieldcentres.empty());
        const QImage before = w.pic.picture.Image();
        // A click places the start point; the picture stays, the screen shows the arrow.
        const canvas::TPoint p = firstorder::ToPixel(w.pic.mapping, 0, 1);
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(p.X, p.Y));
        EXPECT_NEAR(double(w.beginx), 0, 0.05);
        EXPECT_NEAR(double(w.beginy), 1, 0.05);
        EXPECT_EQ(w.pic.picture.Image(), before);
        EXPECT_NE(w.Screen(), before);
        EXPECT_EQ(w.SlopeEdit->text().isEmpty(), false);
        // Typing a start point that cannot be evaluated moves the element to the middle ticks.
        w.Edit1->setText("ln(-1)");
        emit w.Edit1->textEdited("ln(-1)");
        EXPECT_EQ(double(w.beginx), 0);
    });
}

TEST_F(FirstOrderWindows, TheFieldAndARunLeaveEveryAxisLabelWholeInsideThePicture) {
    // t from -1 and y from -1 to 8: "- 1" stands at the left and the bottom edge; the direction
    // field covers the whole picture and the run's segments go over the labels of the t axis.
    currentFirstOrderModel = DefinedModel("y");
    tdvobject& m = *currentFirstOrderModel;
    m.axes = t_assen::CreateWithRanges("-1", "8", "-1", "5");
    m.axes->xname = "t";
    m.axes->yname = "y";
    m.directionfield = true;
    Open([&](Tdvform& w) {
        ASSERT_FALSE(w.pic.fieldcentres.empty());
        ASSERT_TRUE(w.pic.mapping.labels);
        std::vector<std::string> texts;
        for (const auto& l : w.pic.mapping.labels->labels) texts.push_back(rtl::Trim(l.text));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "- 1"), 2) << "both axes' lower ends";
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.pic.picture.Image(), w.pic.mapping),
                  std::vector<std::string>{});
        // A run from (4, -0.05), along y = -0.05 e^(t - 4) just under the t axis: its segments
        // pass through the labels hanging there.
        w.beginx = 4;
        w.beginy = -0.05L;
        w.SpeedButton0->click();
        w.Startbutton->click();
        for (int i = 0; i < 6 && w.run.bezig; ++i) w.doorgaanbutton->click();
        EXPECT_GE(w.run.stapnummer, 4);
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.pic.picture.Image(), w.pic.mapping),
                  std::vector<std::string>{});
        w.Stopbutton->click();
    });
}

TEST_F(FirstOrderWindows, SliderMovesTheExtraFunction) {
    currentFirstOrderModel = DefinedModel("y");
    auto f = CreateFunctieFromText("a*t", nullptr);
    ASSERT_TRUE(CompileFunctie(*f, "t", "", false, false, false, true, "", ""));
    f->slidermode = true;
    CompileForAxes(*f, *currentFirstOrderModel->axes, false);
    currentFirstOrderModel->comparefunction = std::move(f);
    Open([&](Tdvform& w) {
        EXPECT_FALSE(w.Frame1->isHidden());
        EXPECT_EQ(w.schuifnaam, "a");
        EXPECT_EQ(w.FunctionDisplay->isHidden(), false);
        const QImage before = w.pic.picture.Image();
        w.Frame1->Edit1->setText("3");
        QApplication::processEvents();
        EXPECT_EQ(double((*currentFirstOrderModel->comparefunction->params)[0].param.slidervalue), 3);
        EXPECT_NE(w.pic.picture.Image(), before);
        // Without the function the frame goes.
        w.DeleteFunction1->trigger();
        EXPECT_TRUE(w.Frame1->isHidden());
        EXPECT_FALSE(w.DeleteFunction1->isEnabled());
    });
}

TEST_F(FirstOrderWindows, ViewCommandsAndTheEndOfATrack) {
    currentFirstOrderModel = DefinedModel("1/(1-t)");
    Open([&](Tdvform& w) {
        common::trecordingsink sink;
        // No band: "Zoom in" takes the middle half; "Zoom out" gives the old view back.
        EXPECT_EQ(w.view.view, (tviewrect{-5, 5, -4, 4}));
        w.SpeedButton4->click();
        EXPECT_NEAR(double(w.view.view.xmin), -2.5, 0.05);
        EXPECT_NEAR(double(w.view.view.ymax), 2, 0.05);
        w.Speedzoomuit2->click();
        EXPECT_NEAR(double(w.view.view.xmin), -5, 0.1);
        EXPECT_NEAR(double(w.view.view.xmax), 5, 0.1);
        w.OrigineelButton->click();
        EXPECT_EQ(w.view.view, (tviewrect{-5, 5, -4, 4}));
        // Square: one unit as long on both axes, centred on the vertical middle.
        w.Vierkantbutton->click();
        const extended upp = (w.view.view.xmax - w.view.view.xmin) / w.PaintBox1->width();
        EXPECT_NEAR(double((w.view.view.ymax - w.view.view.ymin) / w.PaintBox1->height()), double(upp), 1e-9);
        EXPECT_NEAR(double(w.view.view.ymin + w.view.view.ymax), 0, 1e-9);
        EXPECT_TRUE(sink.messages.empty());
        // A track that reaches t = 1 dies: the run ends with the warning and is stored.
        w.OrigineelButton->click();
        w.beginx = 0;
        w.beginy = 0;
        w.BestX1->trigger();
        w.Euler1->trigger();
        w.SpeedButton0->click();
        w.Startbutton->click();
        for (int i = 0; i < 12 && w.Run().control().running(); ++i) w.doorgaanbutton->click();
        EXPECT_FALSE(w.Run().control().running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Derivative does not exist");
        EXPECT_EQ(w.stored.size(), 1u);
        // Where the slope is undefined no run starts.
        sink.messages.clear();
        w.beginx = 1;
        w.Startbutton->click();
        EXPECT_FALSE(w.Run().control().running());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "use different starting point");
        EXPECT_EQ(w.stored.size(), 1u);
    });
}

TEST_F(FirstOrderWindows, HandSegmentsAreDrawnAndDeleted) {
    currentFirstOrderModel = DefinedModel("t");
    Open([&](Tdvform& w) {
        w.Hand1->trigger();
        const canvas::TPoint p = firstorder::ToPixel(w.pic.mapping, 1, 1);
        QTest::mouseClick(w.PaintBox1, Qt::LeftButton, {}, QPoint(p.X, p.Y));
        ASSERT_EQ(w.hand.size(), 1u);
        // In arrow mode the segment starts at the pressed point and follows the slope 1.
        EXPECT_NEAR(double(w.hand[0].x1), 1, 0.05);
        EXPECT_NEAR(double(w.hand[0].y2 - w.hand[0].y1), double(w.hand[0].x2 - w.hand[0].x1), 0.05);
        EXPECT_GT(double(w.hand[0].x2), double(w.hand[0].x1));
        const canvas::TPoint q = firstorder::ToPixel(w.pic.mapping, w.hand[0].x1 + (w.hand[0].x2 - w.hand[0].x1) / 2,
                                                     w.hand[0].y1 + (w.hand[0].y2 - w.hand[0].y1) / 2);
        int green = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (w.pic.picture.Image().pixel(q.X + dx, q.Y + dy) == qRgb(0, 128, 0)) ++green;
        EXPECT_GT(green, 0);
        w.DeleteSegments1->trigger();
        EXPECT_TRUE(w.hand.empty());
    });
}

// The palette is the shared key pad: digits and commands, the variable key typing the variable
// chosen now, and the template paste with "Paste" enabled only while a template is chosen.
TEST_F(FirstOrderWindows, DialogPaletteAndTemplatePaste) {
    currentFirstOrderModel = tdvobject::Create();
    Tdefdvform d;
    ASSERT_NE(d.Keypad, nullptr);
    for (const char* name : {"key7", "plusbutton", "tbutton", "ybutton", "clearbutton"})
        EXPECT_NE(d.Keypad->findChild<QPushButton*>(name), nullptr) << name;
    for (QPushButton* b : d.Keypad->findChildren<QPushButton*>())
        EXPECT_TRUE(QRect(QPoint(0, 0), d.Keypad->size()).contains(b->geometry())) << b->objectName().toStdString();
    d.Formule1->SetFunctie(CreateFunctieFromText("", nullptr));
    auto key = [&](const char* name) { d.Keypad->findChild<QPushButton*>(name)->click(); };
    key("key7");
    key("maalbutton");
    d.RadioButton2->setChecked(true);
    key("tbutton");
    key("plusbutton");
    key("ybutton");
    EXPECT_EQ(FormulaText(*d.Formule1->EditTree()).value_or(""), "7*x+y");
    EXPECT_EQ(d.FunctionBox->itemText(0), "Functions");
    EXPECT_FALSE(d.PasteButton->isEnabled());
    key("clearbutton");
    d.FunctionBox->setCurrentIndex(d.FunctionBox->findText("sqrt(  )"));
    ASSERT_TRUE(d.PasteButton->isEnabled());
    d.PasteButton->click();
    key("key2");
    EXPECT_EQ(FormulaText(*d.Formule1->EditTree()).value_or(""), "sqrt (2)");
    key("clearbutton");
    d.FunctionBox->setCurrentIndex(d.FunctionBox->findText("bin( ; )"));
    d.PasteButton->click();
    EXPECT_EQ(FormulaText(*d.Formule1->EditTree()).value_or(""), "bin ( ; )");
    d.FunctionBox->setCurrentIndex(0);
    EXPECT_FALSE(d.PasteButton->isEnabled());
}

// With the profile's left_to_right off the window composes for right-to-left reading: the
// displays read from the right (the leading fraction right of the equation, the labels with
// their brackets mirrored) and stand against the panel's right edge; number texts and the start
// label are reversed.
TEST_F(FirstOrderWindows, RightToLeftComposition) {
    profile_->left_to_right = false;
    currentFirstOrderModel = DefinedModel("t-y");
    {
        Tdefdvform d;  // the dialog's editor reads from the right too, without the template paste
        d.show();
        EXPECT_TRUE(d.Formule1->RightToLeft());
        EXPECT_FALSE(d.FunctionBox->isVisible());
        EXPECT_FALSE(d.PasteButton->isVisible());
    }
    currentFirstOrderModel->step = 0.25L;
    auto f = CreateFunctieFromText("sin(t)", nullptr);
    CompileForAxes(*f, *currentFirstOrderModel->axes, false);
    currentFirstOrderModel->comparefunction = std::move(f);
    Open([&](Tdvform& w) {
        ASSERT_TRUE(w.EquationDisplay->RightToLeft());
        const teditnode& root = *w.EquationDisplay->EditTree();
        ASSERT_GE(root.children.size(), 3u);
        EXPECT_EQ(root.children[0]->kind, EditFraction);
        EXPECT_GT(root.children[0]->rect.left, root.children.back()->rect.right);
        EXPECT_EQ(w.FunctionDisplay->EditTree()->children[0]->text, "f)t(=");
        EXPECT_TRUE(w.FunctionDisplay->RightToLeft());
        const QWidget* panel = w.EquationDisplay->parentWidget();
        EXPECT_EQ(w.EquationDisplay->x() + w.EquationDisplay->width(), panel->width() - 2);
        EXPECT_EQ(w.StartLabel->text(), ": t");
        EXPECT_EQ(w.StepLabel->text(), "Calculation step 52.0");
        w.beginx = 0;
        w.beginy = 1;
        w.SpeedButton0->click();
        w.Startbutton->click();
        for (int i = 1; i < 12; ++i) w.doorgaanbutton->click();
        ASSERT_EQ(w.run.stapnummer, 12);
        EXPECT_EQ(w.StepCounter->text(), " 21 ");
    });
    // Left to right as before.
    profile_->left_to_right = true;
    Open([&](Tdvform& w) {
        EXPECT_FALSE(w.EquationDisplay->RightToLeft());
        EXPECT_EQ(w.FunctionDisplay->EditTree()->children[0]->text, "f(t)=");
        EXPECT_EQ(w.StartLabel->text(), "t :");
        EXPECT_EQ(w.StepLabel->text(), "Calculation step 0.25");
    });
}

TEST_F(FirstOrderWindows, EquationDisplayLeadsWithTheFraction) {
    // Defined in the dialog as a user types it.
    currentFirstOrderModel = tdvobject::Create();
    {
        common::trecordingsink sink;
        Tdefdvform d;
        d.RadioButton2->setChecked(true);
        d.Formule1->TypeIntoFormula("x-y");
        ASSERT_TRUE(d.sluiten());
    }
    Open([&](Tdvform& w) {
        EXPECT_EQ(FormulaText(*w.EquationDisplay->EditTree()).value_or(""), "_breuk(dy ; dx)   =  x-y");
        EXPECT_EQ(w.functionbutton->text(), "f(x)");
        EXPECT_TRUE(w.curvebutton->isEnabled());
        EXPECT_EQ(w.StartLabel->text(), "x :");
    });
}

TEST_F(FirstOrderWindows, FieldChoiceCaptionsFitTheSidePanel) {
    currentFirstOrderModel = DefinedModel("y");
    Open([&](Tdvform& w) {
        for (QRadioButton* r : {w.ArrowRadio, w.SegmentRadio}) {
            SCOPED_TRACE(r->objectName().toStdString());
            // The whole caption is laid out within the button, the button within its group.
            EXPECT_GE(r->width(), r->minimumSizeHint().width());
            EXPECT_GE(r->height(), r->heightForWidth(r->width()));
            EXPECT_LE(r->geometry().right(), w.FieldGroup->contentsRect().right());
        }
        EXPECT_EQ(w.SegmentRadio->text(), "Line segment(two directions)");
        // The long caption wraps in the 142-pixel panel, and its second line is part of the button.
        EXPECT_GT(w.SegmentRadio->height(), w.ArrowRadio->height());
        QTest::mouseClick(w.SegmentRadio, Qt::LeftButton, {},
                          QPoint(w.SegmentRadio->width() / 2, w.SegmentRadio->height() - 3));
        EXPECT_TRUE(w.SegmentRadio->isChecked());
        EXPECT_FALSE(w.ArrowRadio->isChecked());
    });
}

// Whether a label's text is laid out whole in the label: on one line, or wrapped at its blanks.
bool StandsWhole(const QLabel& l) {
    const QFontMetrics fm = l.fontMetrics();
    const int room = l.contentsRect().width();
    if (!l.wordWrap()) return fm.horizontalAdvance(l.text()) <= room;
    for (const QString& word : l.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > room) return false;
    return l.height() >= l.heightForWidth(l.width());
}

// A run left going through a lesson counts a million cycles and more: the count stands whole
// beside a whole caption, both inside the 142-pixel panel's group.
TEST_F(FirstOrderWindows, TheStepCountOfALongRunStandsWholeBesideItsCaption) {
    currentFirstOrderModel = DefinedModel("0.1");
    Open([&](Tdvform& w) {
        w.beginx = 0;
        w.beginy = 0;
        w.SpeedButton0->click();
        w.Startbutton->click();
        ASSERT_TRUE(w.run.bezig);
        for (int32_t before : {8, 99'998, 1'349'999, 99'999'998}) {
            SCOPED_TRACE(before);
            w.run.stapnummer = before;
            w.doorgaanbutton->click();
            QApplication::processEvents();
            EXPECT_EQ(w.StepCounter->text().toStdString(), " " + std::to_string(before + 1) + " ");
            EXPECT_TRUE(StandsWhole(*w.StepCounter));
            EXPECT_TRUE(StandsWhole(*w.StepsLabel));
            EXPECT_FALSE(w.StepsLabel->geometry().intersects(w.StepCounter->geometry()));
            const QRect inside = w.MethodGroup->contentsRect();
            EXPECT_GE(w.StepsLabel->geometry().left(), inside.left());
            EXPECT_LE(w.StepCounter->geometry().right(), inside.right());
        }
        w.Stopbutton->click();
        EXPECT_FALSE(w.run.bezig);
    });
}

}  // namespace
}  // namespace graphing
