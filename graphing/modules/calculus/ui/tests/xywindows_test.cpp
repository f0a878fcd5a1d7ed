// The functions-of-two-variables window and its definition dialog, opened as the launcher opens
// module 2005, driven through their controls and checked on the model, the messages and the
// pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/modules/calculus/ui/complexform.h"
#include "graphing/modules/calculus/ui/defxy2form.h"
#include "graphing/modules/calculus/ui/xyform.h"
#include "graphing/modules/calculus/ui/tests/mouse.h"
#include "testsupport/qtapp.h"
#include "testsupport/threadclock.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

namespace fs = std::filesystem;

std::string FormulaOf(const txyobject& m) { return FormulaText(*m.formula->edittree).value_or(""); }

using testmouse::Click;
using testmouse::Drag;
using testmouse::Mouse;

int Windows()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<Txyform*>(w) != nullptr;
    return n;
}

class XyWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    fs::path dir_ = fs::temp_directory_path() / ("xy-" + std::to_string(::getpid()));
    void SetUp() override
    {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
        currentTwoVariableModel.reset();
    }
    void TearDown() override
    {
        currentTwoVariableModel.reset();
        currentProfile = nullptr;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    static void Defined()
    {
        currentTwoVariableModel = txyobject::Create();
        currentTwoVariableModel->defined = true;
    }
    // A window on the current model at a fixed size, both views shown.
    static Txyform* Window(bool contour = true)
    {
        auto* w = new Txyform;
        w->resize(1000, 600);
        w->show();
        QApplication::processEvents();
        w->prepareform();
        if (contour)
            w->SpeedButton2->click();
        QApplication::processEvents();
        return w;
    }
    static void Formula(Tdefxy2form& d, const std::string& text)
    {
        d.formule1->SetFunctie(CreateFunctieFromText(text, nullptr));
    }
};

TEST_F(XyWindows, WithoutADefinedModelTheDialogComesFirstThenTheWindow)
{
    bool asked = false, shown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefxy2form*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        EXPECT_EQ(Windows(), 1);  // the backdrop
        EXPECT_EQ(d->windowTitle(), "Functions of two variables");
        EXPECT_EQ(FormulaOf(*currentTwoVariableModel), "x ^(2)  + y ^(2)");
        d->spinphi->setValue(45);
        d->spinteta->setValue(70);
        testsupport::OnNextModal([&](QWidget* next) {
            auto* window = qobject_cast<Txyform*>(next);
            ASSERT_NE(window, nullptr);
            shown = true;
            EXPECT_NE(window->definitiondialog, nullptr);
            EXPECT_EQ(window->windowTitle(), "Functions of two variables");
            // The sliders follow the model's angles.
            EXPECT_EQ(window->LMDTrackBar1->value(), 45);
            EXPECT_EQ(window->LMDTrackBar2->value(), 70);
            window->close();
        });
        d->OKBtn->click();
    });
    int n = TwoVariablesModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shown);
    ASSERT_TRUE(currentTwoVariableModel);
    EXPECT_TRUE(currentTwoVariableModel->defined);
    EXPECT_EQ(Windows(), 0);
}

TEST_F(XyWindows, CancelAtTheFirstStartLeavesNoWindow)
{
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefxy2form*>(w);
        ASSERT_NE(d, nullptr);
        d->CancelBtn->click();
    });
    int n = TwoVariablesModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_EQ(Windows(), 0);
    ASSERT_TRUE(currentTwoVariableModel);
    EXPECT_FALSE(currentTwoVariableModel->defined);
}

TEST_F(XyWindows, ADefinedModelOpensTheWindowAtOnce)
{
    Defined();
    currentTwoVariableModel->phi = 20;
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* next) {
        auto* window = qobject_cast<Txyform*>(next);
        ASSERT_NE(window, nullptr);
        shown = true;
        window->resize(1000, 600);
        QApplication::processEvents();
        // The sliders keep their design places; the view uses the model's angles.
        EXPECT_EQ(window->LMDTrackBar1->value(), 0);
        EXPECT_EQ(window->LMDTrackBar2->value(), 90);
        EXPECT_EQ(currentTwoVariableModel->phi, 20);
        EXPECT_FALSE(window->Panel3->isVisible());
        EXPECT_TRUE(window->PaintBox1->isVisible());
        window->tekenxy();
        EXPECT_FALSE(window->PaintBox1->Picture().isNull());
        // Moving a slider sets the model's angle: the model changed, closing asks (No here).
        EXPECT_FALSE(window->DocumentChanged());
        window->LMDTrackBar1->setValue(-60);
        EXPECT_EQ(currentTwoVariableModel->phi, -60);
        EXPECT_TRUE(window->DocumentChanged());
        common::trecordingsink question;
        question.answers = {common::mrNo};
        window->BitBtn3->click();
        EXPECT_EQ(question.messages.size(), 1u);
    });
    int n = TwoVariablesModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Windows(), 0);
}

TEST_F(XyWindows, TheViewButtonsFollowTheViewsShown)
{
    Defined();
    Txyform* w = Window(false);
    auto surfacebuttons = {w->speedxconst, w->speedyconst, w->speedassen, w->speedgevuld};
    auto contourbuttons = {w->inzoomButton, w->uitzoombutton, w->origineelbutton, w->Vierkantbutton, w->tracebutton};
    EXPECT_EQ(w->speedxconst->text(), "X= Constant");
    EXPECT_TRUE(w->speedxconst->isChecked());
    EXPECT_FALSE(w->speedassen->isChecked());
    for (QToolButton* b : contourbuttons)
        EXPECT_FALSE(b->isEnabled());
    w->SpeedButton2->click();
    for (QToolButton* b : contourbuttons)
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(w->Panel3->isVisible());
    // Both views up: nothing is shown and every view button is disabled.
    w->SpeedButton1->click();
    w->SpeedButton2->click();
    EXPECT_FALSE(w->Panel3d->isVisible());
    EXPECT_FALSE(w->Panel3->isVisible());
    for (QToolButton* b : surfacebuttons)
        EXPECT_FALSE(b->isEnabled());
    for (QToolButton* b : contourbuttons)
        EXPECT_FALSE(b->isEnabled());
    w->SpeedButton1->click();
    // An option switch goes into the model, which changed, and the view is drawn again; the
    // window then closes only after the question (No here).
    EXPECT_FALSE(w->DocumentChanged());
    w->speedgevuld->click();
    EXPECT_FALSE(currentTwoVariableModel->filled);
    EXPECT_TRUE(w->DocumentChanged());
    common::trecordingsink question;
    question.answers = {common::mrNo};
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(question.messages.size(), 1u);
}

TEST_F(XyWindows, TheCaptionAndThePictures)
{
    Defined();
    Txyform* w = Window(false);
    EXPECT_EQ(w->windowTitle(), "Functions of two variables");
    currentTwoVariableModel->filename = "f.xy";
    w->prepareform();
    EXPECT_EQ(w->windowTitle(), "Functions of two variables | f.xy");
    // One view: its own bitmap at its size.
    EXPECT_EQ(w->Picture().size(), w->PaintBox1->size());
    w->SpeedButton1->click();
    w->SpeedButton2->click();
    EXPECT_EQ(w->Picture().size(), w->PaintBox3->size());
    // Both: the client area below the tool bar.
    w->SpeedButton1->click();
    QApplication::processEvents();
    EXPECT_EQ(w->Picture().size(), QSize(w->width(), w->height() - w->ToolBar1->height()));
    w->close();
}

TEST_F(XyWindows, TheLevelCurvesLeaveEveryAxisLabelWhole)
{
    // The circles of x^2 + y^2 over -2 .. 2 cross both axes where their labels stand.
    Defined();
    Txyform* w = Window();
    ASSERT_TRUE(w->PaintBox3->isVisible());
    w->levels();
    ASSERT_TRUE(w->level.frame.labels);
    EXPECT_GE(w->level.frame.labels->labels.size(), 6u);
    EXPECT_EQ(graphing::testing::CoveredAxisLabels(w->contourbitmap.Image(), w->level.frame), std::vector<std::string>{});
    w->close();
}

TEST_F(XyWindows, TracingAndZooming)
{
    Defined();
    common::trecordingsink sink;
    Txyform* w = Window();
    auto* box = w->PaintBox3;
    ASSERT_GT(box->width(), 200);
    const extended x0 = w->level.viewxmin, x1 = w->level.viewxmax;
    // Without "Trace" presses do nothing and no rubber band is dragged.
    Drag(box, {60, 60}, {160, 160});
    EXPECT_FALSE(box->HasMarks());
    EXPECT_FALSE(w->rectpending);
    w->tracebutton->click();
    Click(box, {box->width() * 3 / 4, box->height() / 4});
    EXPECT_TRUE(w->levelmark);
    EXPECT_TRUE(box->HasMarks());
    EXPECT_TRUE(w->PaintBox1->HasMarks());  // the point in the 3-D view too
    // A drag of 10 pixels leaves no rectangle.
    Drag(box, {100, 100}, {110, 110});
    EXPECT_FALSE(w->rectpending);
    Drag(box, {100, 100}, {200, 200});
    ASSERT_TRUE(w->rectpending);
    // "Zoom out" with the rectangle pending maps the whole view onto it.
    w->uitzoombutton->click();
    EXPECT_FALSE(w->rectpending);
    EXPECT_GT(w->level.viewxmax - w->level.viewxmin, 2 * (x1 - x0));
    w->origineelbutton->click();
    EXPECT_EQ(w->level.viewxmin, x0);
    // A press inside a pending rectangle zooms in.
    Drag(box, {100, 100}, {200, 200});
    ASSERT_TRUE(w->rectpending);
    Click(box, {150, 150});
    EXPECT_LT(w->level.viewxmax - w->level.viewxmin, (x1 - x0) / 2);
    w->origineelbutton->click();
    // Without a rectangle "Zoom out" about doubles both ranges.
    w->uitzoombutton->click();
    EXPECT_NEAR(double((w->level.viewxmax - w->level.viewxmin) / (x1 - x0)), 2, 0.1);
    EXPECT_NEAR(double((w->level.viewymax - w->level.viewymin) / 4), 2, 0.1);
    EXPECT_TRUE(sink.messages.empty());
    // Far out the zoom is refused and the range stays.
    for (int i = 0; i < 40 && sink.messages.empty(); ++i)
        w->uitzoombutton->click();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, "Area too large. Cannot zoom");
    EXPECT_LT(std::fabs(w->level.viewxmin) + std::fabs(w->level.viewxmax), 5e9);
    // "Square": the y range round its middle at the scale of the x range, the x range kept.
    w->origineelbutton->click();
    w->Vierkantbutton->click();
    EXPECT_EQ(w->level.viewxmin, x0);
    EXPECT_NEAR(double(w->level.viewymin + w->level.viewymax), 0, 1e-15);
    const double ratio = double(w->logicalDpiX()) / w->logicalDpiY();
    EXPECT_NEAR(double(w->level.viewymax), ratio / 2 * box->height() / (box->width() / 4.0), 1e-12);
    // "Trace" up takes the marks away.
    w->origineelbutton->click();
    Click(box, {150, 150});
    w->tracebutton->click();
    EXPECT_FALSE(box->HasMarks());
    EXPECT_FALSE(w->PaintBox1->HasMarks());
    w->close();
}

// The starter's dialog does not stand on the window, yet its New and Open ask about the window's
// changed document: Cancel keeps the model, No goes on.
TEST_F(XyWindows, TheStartersDialogAsksBeforeNewAndOpenDropTheWindowsChangedDocument)
{
    Defined();
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* next) {
        auto* window = qobject_cast<Txyform*>(next);
        ASSERT_NE(window, nullptr);
        shown = true;
        window->LMDTrackBar1->setValue(-60);
        ASSERT_TRUE(window->DocumentChanged());
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<Tdefxy2form*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->parentWidget(), nullptr);
            txyobject* before = currentTwoVariableModel.get();
            common::trecordingsink sink;
            sink.answers = {common::mrCancel, common::mrCancel, common::mrNo};
            d->Nieuw1->trigger();
            d->Open1->trigger();
            ASSERT_EQ(sink.messages.size(), 2u);
            EXPECT_EQ(sink.messages[1].text, "Save changes?");
            EXPECT_EQ(currentTwoVariableModel.get(), before);
            EXPECT_EQ(FormulaOf(*currentTwoVariableModel), "x ^(2)  + y ^(2)");
            d->Nieuw1->trigger();
            EXPECT_EQ(sink.messages.size(), 3u);
            EXPECT_NE(currentTwoVariableModel.get(), before);
            EXPECT_TRUE(d->formule1->IsEmpty());
            d->CancelBtn->click();
        });
        window->formulebutton->click();
        EXPECT_EQ(FormulaOf(*currentTwoVariableModel), "x ^(2)  + y ^(2)");
        EXPECT_EQ(currentTwoVariableModel->phi, -60);
        common::trecordingsink question;
        question.answers = {common::mrNo};
        window->BitBtn3->click();
        EXPECT_EQ(question.messages.size(), 1u);
    });
    int n = TwoVariablesModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Windows(), 0);
}

TEST_F(XyWindows, CancelRestoresTheModelAlsoAfterNewAndOpen)
{
    Defined();
    {
        auto other = txyobject::Create();
        other->xmax = 7;
        other->xmaxtext = "7";
        std::string error;
        ASSERT_TRUE(other->SaveToFile(File("g.xy"), error)) << error;
    }
    currentTwoVariableModel->phi = 33;
    Txyform* w = Window();
    txyobject* before = currentTwoVariableModel.get();
    for (int route = 0; route < 3; ++route) {
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<Tdefxy2form*>(m);
            ASSERT_NE(d, nullptr);
            d->spinphi->setValue(10);
            if (route == 1)
                d->Nieuw1->trigger();
            if (route == 2) {
                testsupport::ChooseFileOnNextModal(File("g.xy"));
                d->Open1->trigger();
                EXPECT_EQ(currentTwoVariableModel->xmax, 7);
            }
            d->CancelBtn->click();
        });
        w->formulebutton->click();
        ASSERT_TRUE(currentTwoVariableModel);
        EXPECT_EQ(currentTwoVariableModel->phi, 33) << route;
        EXPECT_EQ(currentTwoVariableModel->xmax, 2) << route;
        EXPECT_EQ(FormulaOf(*currentTwoVariableModel), "x ^(2)  + y ^(2)") << route;
        EXPECT_TRUE(currentTwoVariableModel->defined);
        EXPECT_NE(currentTwoVariableModel.get(), before);  // the copy put back
    }
    // OK takes the new definition and the level view's range.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Tdefxy2form*>(m);
        ASSERT_NE(d, nullptr);
        Formula(*d, "x*y");
        d->numberedit2->SetNumberEditText("3");
        d->OKBtn->click();
    });
    w->formulebutton->click();
    EXPECT_EQ(FormulaOf(*currentTwoVariableModel), "x*y");
    EXPECT_EQ(w->level.viewxmax, 3);
    // "Main menu" in the dialog closes the window, after the question about the definition OK
    // took over (answered No).
    QPointer<Txyform> alive(w);
    common::trecordingsink question;
    question.answers = {common::mrNo};
    testsupport::OnNextModal([&](QWidget* m) { qobject_cast<Tdefxy2form*>(m)->Hoofdmenu1->trigger(); });
    w->formulebutton->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    ASSERT_EQ(question.messages.size(), 1u);
    EXPECT_EQ(question.messages[0].text, "Save changes?");
}

TEST_F(XyWindows, TheDialogChecksItsFields)
{
    common::trecordingsink sink;
    auto last = [&] { return sink.messages.empty() ? std::string() : sink.messages.back().text; };
    Tdefxy2form d;
    d.Nieuw1->trigger();
    EXPECT_EQ(d.numberedit1->Text(), "-2");
    EXPECT_EQ(d.numberedit2->Text(), "2");
    EXPECT_EQ(d.numberedit3->Text(), "-2");
    EXPECT_EQ(d.numberedit4->Text(), "2");
    EXPECT_EQ(d.numberedit5->Text(), "0");
    EXPECT_EQ(d.numberedit6->Text(), "8");
    EXPECT_EQ(d.spinphi->value(), 30);
    EXPECT_EQ(d.spinteta->value(), 60);
    EXPECT_EQ(d.spinx->value(), 10);
    EXPECT_EQ(d.spiny->value(), 20);
    EXPECT_EQ(d.spinz->value(), 8);
    EXPECT_EQ(d.spinx->maximum(), 200);
    EXPECT_TRUE(d.formule1->IsEmpty());
    // The empty formula blocks OK.
    d.OKBtn->click();
    EXPECT_EQ(last(), "Not a correct formula");
    EXPECT_FALSE(currentTwoVariableModel->defined);
    Formula(d, "x^2 - y");
    d.numberedit2->SetNumberEditText("-2");
    EXPECT_FALSE(d.sluiten());
    EXPECT_EQ(last(), "Choose larger domain or range");
    d.numberedit2->SetNumberEditText("x+");
    EXPECT_FALSE(d.sluiten());
    EXPECT_EQ(last(), "End point of the horizontal axis is incorrect");
    d.numberedit2->SetNumberEditText("2");
    // Empty y and z ranges pass; so do 200 steps.
    d.numberedit4->SetNumberEditText("-2");
    d.numberedit6->SetNumberEditText("0");
    d.spinx->setValue(200);
    d.spiny->setValue(200);
    d.spinphi->setValue(-45);
    EXPECT_EQ(currentTwoVariableModel->phi, -45);  // at once
    EXPECT_TRUE(d.sluiten()) << last();
    txyobject& m = *currentTwoVariableModel;
    EXPECT_EQ(m.ymax, -2);
    EXPECT_EQ(m.spinx, 200);
    extended z = 0;
    ASSERT_TRUE(XyValue(m, 3, 1, z));
    EXPECT_EQ(z, 8);
    // 200 steps drawn in the window.
    m.defined = true;
    m.ymax = 2;
    Txyform* w = Window();
    w->tekenxy();
    EXPECT_FALSE(w->PaintBox1->Picture().isNull());
    w->close();
}

TEST_F(XyWindows, TheDialogsFileCommands)
{
    Defined();
    common::trecordingsink sink;
    Tdefxy2form d;
    d.vullenform();
    Formula(d, "x - y");
    // No name yet: Save goes through Save As.
    testsupport::ChooseFileOnNextModal(File("g.xy"));
    d.Bewaar1->trigger();
    ASSERT_TRUE(fs::exists(File("g.xy")));
    EXPECT_EQ(currentTwoVariableModel->filename, "g.xy");
    EXPECT_EQ(d.windowTitle(), "Functions of two variables | g.xy");
    // A failed write is reported and what was there stays.
    fs::create_directories(File("dir.xy"));
    EXPECT_FALSE(d.SaveUnder(File("dir.xy")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("could not be saved"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(File("dir.xy")));
    EXPECT_EQ(currentTwoVariableModel->filename, "g.xy");
    // A damaged file is refused and the model stays.
    std::ofstream(File("bad.xy"), std::ios::binary) << "\x1e\0\0\0garbage";
    testsupport::ChooseFileOnNextModal(File("bad.xy"));
    txyobject* kept = currentTwoVariableModel.get();
    d.Open1->trigger();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, common::CannotBeReadMessage(File("bad.xy")));
    EXPECT_EQ(currentTwoVariableModel.get(), kept);
    // New, then Open of the saved file; the window compiles what was read and draws it.
    d.Nieuw1->trigger();
    testsupport::ChooseFileOnNextModal(File("g.xy"));
    d.Open1->trigger();
    EXPECT_EQ(FormulaOf(*currentTwoVariableModel), "x - y");
    EXPECT_TRUE(currentTwoVariableModel->defined);
    Txyform* w = Window();
    extended z = 0;
    ASSERT_TRUE(XyValue(*currentTwoVariableModel, 1, 3, z));
    EXPECT_EQ(z, -2);
    EXPECT_GT(w->level.gridmax, 3.9);
    w->close();
    d.Hoofdmenu1->trigger();
    EXPECT_EQ(d.result(), MainMenuResult);
}

// Counts of a few hundred bytes that the dialog could not have made: a grid of 100 000 by
// 100 000 steps once drew for minutes and 2 000 000 000 contour lines took gigabytes. Opened,
// each count is taken back to the dialog's range, and the window draws both views at once.
TEST_F(XyWindows, CountsBeyondTheDialogAreTakenBackToItsRange)
{
    struct tcase {
        int32_t x, y, z;        // as stored
        int32_t wx, wy, wz;     // as opened
    } cases[] = {
        {100000, 100000, 8, 200, 200, 8},
        {10, 20, 2000000000, 10, 20, 200},
        {0, 1, -5, 2, 2, 2},
        {2, 200, 199, 2, 200, 199},
    };
    Defined();
    common::trecordingsink sink;
    Tdefxy2form d;
    d.vullenform();
    for (const tcase& c : cases) {
        {
            txyobject m;
            m.formula = CreateFunctieFromText("x*y", nullptr);
            m.spinx = c.x;
            m.spiny = c.y;
            m.spinz = c.z;
            std::string error;
            ASSERT_TRUE(m.SaveToFile(File("counts.xy"), error)) << error;
        }
        ASSERT_LT(fs::file_size(File("counts.xy")), 400u);
        testsupport::ChooseFileOnNextModal(File("counts.xy"));
        d.Open1->trigger();
        EXPECT_TRUE(sink.messages.empty());
        const txyobject& m = *currentTwoVariableModel;
        ASSERT_EQ(m.spinx, c.wx) << c.x;
        ASSERT_EQ(m.spiny, c.wy) << c.y;
        ASSERT_EQ(m.spinz, c.wz) << c.z;
        EXPECT_EQ(d.spinx->value(), c.wx);
        EXPECT_EQ(d.spiny->value(), c.wy);
        EXPECT_EQ(d.spinz->value(), c.wz);
        testsupport::tthreadclock cpu;
        Txyform* w = Window();
        w->tekenxy();
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0)) << c.x << " " << c.y << " " << c.z;
        EXPECT_FALSE(w->PaintBox1->Picture().isNull());
        w->close();
    }
}


// The user's road to a saddle: module 2005 without a model, x^2 - y^2 typed into the definition
// dialog, OK, then the contour view. The level 0 (the fifth of the eight automatic levels, green)
// is the two diagonals through the origin; around the saddle no square of cell edges is drawn.
TEST_F(XyWindows, TheLevelThroughTheSaddleOfASquareDifferenceIsTwoCrossingLines)
{
    QImage picture;
    tpixelmapping frame;
    extended cell = 0;
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefxy2form*>(w);
        ASSERT_NE(d, nullptr);
        auto* editor = d->findChild<Tformule*>(QStringLiteral("formule1"));
        ASSERT_NE(editor, nullptr);
        editor->SetFunctie(CreateFunctieFromText("x^2 - y^2", nullptr));
        testsupport::OnNextModal([&](QWidget* next) {
            auto* window = qobject_cast<Txyform*>(next);
            ASSERT_NE(window, nullptr);
            shown = true;
            window->resize(1000, 600);
            QApplication::processEvents();
            auto* contour = window->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
            ASSERT_NE(contour, nullptr);
            contour->click();
            QApplication::processEvents();
            picture = window->contourbitmap.Image().copy();
            frame = window->level.frame;
            cell = (window->level.viewxmax - window->level.viewxmin) / (window->level.gridsize - 1);
            const std::vector<extended> levels = window->level.LevelValues(*currentTwoVariableModel);
            ASSERT_EQ(levels.size(), 8u);
            EXPECT_EQ(levels[4], 0) << "the automatic levels run through 0";
            window->close();
        });
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKBtn"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    int n = TwoVariablesModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    ASSERT_TRUE(shown);
    ASSERT_FALSE(picture.isNull());
    const QRgb green = qRgb(0, 128, 0);
    const auto pixel = [&](extended x, extended y) {
        return QPoint(ClampToScreen(x * frame.xscale + frame.xoffset), ClampToScreen(y * frame.yscale + frame.yoffset));
    };
    const auto near = [&](QPoint p, int reach) {
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy) {
                const QPoint q = p + QPoint(dx, dy);
                if (picture.rect().contains(q) && (picture.pixel(q) & 0xFFFFFF) == (green & 0xFFFFFF))
                    return true;
            }
        return false;
    };
    ASSERT_GT(frame.xscale * cell, 6) << "a cell of some pixels";
    // Both diagonals, through the centre cell and the cells beside it.
    for (extended t : {-1.5L, -0.9L, -0.3L, 0.3L, 0.9L, 1.5L}) {
        EXPECT_TRUE(near(pixel(t * cell, t * cell), 1)) << double(t);
        EXPECT_TRUE(near(pixel(t * cell, -t * cell), 1)) << double(t);
    }
    // No square: the middles of the centre cell's edges carry no level.
    for (const QPoint p : {pixel(cell / 2, 0), pixel(-cell / 2, 0), pixel(0, cell / 2), pixel(0, -cell / 2)})
        EXPECT_FALSE(near(p, 0)) << p.x() << "," << p.y();
}
}  // namespace
}  // namespace graphing
