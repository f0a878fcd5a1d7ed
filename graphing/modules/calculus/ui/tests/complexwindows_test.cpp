// The complex functions window and its definition dialog, opened as the launcher opens module
// 2012, driven through their controls and checked on the model, the messages and the pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/modules/calculus/ui/complexform.h"
#include "graphing/modules/calculus/ui/defcomplexform.h"
#include "graphing/modules/calculus/ui/tests/mouse.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

namespace fs = std::filesystem;

std::string FormulaOf(const tcomplexobject& m) { return FormulaText(*m.formula->edittree).value_or(""); }

using testmouse::Click;
using testmouse::Drag;
using testmouse::Mouse;

class ComplexWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    fs::path dir_ = fs::temp_directory_path() / ("cmp-" + std::to_string(::getpid()));
    void SetUp() override
    {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
        currentComplexModel.reset();
    }
    void TearDown() override
    {
        currentComplexModel.reset();
        currentProfile = nullptr;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    // A window on the current model, shown at a fixed size.
    static Tcomplexform* Window()
    {
        auto* w = new Tcomplexform;
        w->resize(1000, 600);
        w->show();
        QApplication::processEvents();
        w->prepareform();
        return w;
    }
    static void Formula(Tdefcomplexform& d, const std::string& text)
    {
        d.Formule1->SetFunctie(CreateFunctieFromText(text, nullptr));
    }
    static void Trace(Tcomplexform& w, const char* x, const char* y)
    {
        w.Edit1->setText(QString::fromLatin1(x));
        w.Edit2->setText(QString::fromLatin1(y));
    }
};

TEST_F(ComplexWindows, WithoutAModelTheDialogComesFirstThenTheWindow)
{
    bool asked = false, shown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefcomplexform*>(w);
        ASSERT_NE(d, nullptr);
        asked = true;
        // A prepared window stands behind the dialog, and i is a name meanwhile.
        EXPECT_NE(qobject_cast<Tcomplexform*>(d->parentWidget()), nullptr);
        EXPECT_EQ(d->windowTitle(), "Complex functions");
        EXPECT_TRUE(tcomplexunit::Registered());
        EXPECT_EQ(FormulaOf(*currentComplexModel), "z ^(2)");
        testsupport::OnNextModal([&](QWidget* next) {
            auto* window = qobject_cast<Tcomplexform*>(next);
            ASSERT_NE(window, nullptr);
            shown = true;
            window->resize(1000, 600);
            QApplication::processEvents();
            EXPECT_NE(window->definitionDialog, nullptr);
            EXPECT_EQ(window->windowTitle(), "Complex functions");
            // Tracing (1, 1) under z^2 gives 2i.
            Trace(*window, "1", "1");
            EXPECT_EQ(window->Label7->text(), "0");
            EXPECT_EQ(window->Label8->text(), "2");
            window->close();
        });
        d->OKbtn->click();
    });
    int n = ComplexModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(tcomplexunit::Registered());
    ASSERT_TRUE(currentComplexModel);
}

TEST_F(ComplexWindows, CancelAtTheFirstStartLeavesTheDefaultAndNoWindow)
{
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tdefcomplexform*>(w);
        ASSERT_NE(d, nullptr);
        d->Nieuw1->trigger();
        EXPECT_TRUE(currentComplexModel->formula->code.empty());
        d->BitBtn2->click();
    });
    int n = ComplexModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Tcomplexform*>(w), nullptr) << "window left";
    ASSERT_TRUE(currentComplexModel);
    EXPECT_EQ(FormulaOf(*currentComplexModel), "z ^(2)");
    EXPECT_FALSE(tcomplexunit::Registered());
}

TEST_F(ComplexWindows, WithAModelTheWindowOpensAtOnce)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    currentComplexModel->fileName = "f.cmp";
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* window = qobject_cast<Tcomplexform*>(w);
        ASSERT_NE(window, nullptr);
        shown = true;
        EXPECT_TRUE(tcomplexunit::Registered());
        window->BitBtn8->click();  // "Main menu"
    });
    int n = ComplexModuleCode;
    ASSERT_TRUE(ModuleStarters().Start(n));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(tcomplexunit::Registered());
}

TEST_F(ComplexWindows, TracingAPointWhereFIsUndefined)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    {
        const tcomplexunit unit;
        currentComplexModel->formula = CreateFunctieFromText("ln(z)", nullptr);
        ASSERT_TRUE(CompileComplexFormula(*currentComplexModel->formula));
    }
    Tcomplexform* w = Window();
    Trace(*w, "1", "0");
    EXPECT_EQ(w->Label7->text(), "0");
    EXPECT_TRUE(w->rangeMarkerShown);
    EXPECT_TRUE(w->PaintBox2->HasMarks());
    Trace(*w, "0", "0");
    EXPECT_EQ(w->Label7->text(), "...");
    EXPECT_EQ(w->Label8->text(), "...");
    EXPECT_TRUE(w->domainMarkerShown);
    EXPECT_TRUE(w->PaintBox1->HasMarks());
    // The previous co-domain cross is gone and none is drawn.
    EXPECT_FALSE(w->rangeMarkerShown);
    EXPECT_FALSE(w->PaintBox2->HasMarks());
    // Escape takes the marks away and leaves the window open.
    w->Escape();
    EXPECT_FALSE(w->PaintBox1->HasMarks());
    EXPECT_TRUE(w->isVisible());
    // The trace button follows the mouse into the edits.
    w->tracebutton->setChecked(true);
    const canvas::TPoint p = w->pic.DomainToPixel({2, 0});
    Mouse(w->PaintBox1, QEvent::MouseMove, QPoint(p.X, p.Y), Qt::NoButton);
    EXPECT_NEAR(w->Edit1->text().toDouble(), 2, 0.05);
    EXPECT_NEAR(w->Label7->text().toDouble(), 0.693, 0.01);
    w->close();
}

TEST_F(ComplexWindows, AZoomRectangleAppliesOnlyByAClickInside)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    Tcomplexform* w = Window();
    w->SpeedButton4->click();
    const tcomplexview before = w->pic.domainView;
    // Outside: dropped, the view as it was.
    Drag(w->PaintBox1, {50, 50}, {150, 150});
    EXPECT_TRUE(w->domainZoomPending);
    EXPECT_TRUE(w->PaintBox1->HasMarks());
    Click(w->PaintBox1, {300, 300});
    EXPECT_FALSE(w->domainZoomPending);
    EXPECT_FALSE(w->PaintBox1->HasMarks());
    EXPECT_EQ(w->pic.domainView.xmin, before.xmin);
    // A click on the other plane drops it too.
    Drag(w->PaintBox1, {50, 50}, {150, 150});
    Click(w->PaintBox2, {100, 100});
    EXPECT_FALSE(w->domainZoomPending);
    EXPECT_EQ(w->pic.domainView.xmax, before.xmax);
    // A drag of 10 pixels or less does nothing.
    Drag(w->PaintBox1, {50, 50}, {60, 150});
    EXPECT_FALSE(w->domainZoomPending);
    // Inside: the view becomes the rectangle.
    Drag(w->PaintBox1, {50, 50}, {150, 150});
    const tcomplex a = w->pic.PixelToDomain(50, 50), b = w->pic.PixelToDomain(150, 150);
    Click(w->PaintBox1, {100, 100});
    EXPECT_FALSE(w->domainZoomPending);
    EXPECT_EQ(w->pic.domainView.xmin, a.re);
    EXPECT_EQ(w->pic.domainView.xmax, b.re);
    EXPECT_EQ(w->pic.domainView.ymin, b.im);
    EXPECT_EQ(w->pic.domainView.ymax, a.im);
    // The co-domain zooms the same way; the model's ranges never change.
    Drag(w->PaintBox2, {40, 40}, {200, 120});
    EXPECT_TRUE(w->rangeZoomPending);
    Click(w->PaintBox2, {100, 100});
    EXPECT_LT(w->pic.rangeView.xmax - w->pic.rangeView.xmin, 32);
    EXPECT_EQ(currentComplexModel->domainAxes->xmin, -4);
    EXPECT_EQ(currentComplexModel->rangeAxes->xmax, 16);
    w->close();
}

TEST_F(ComplexWindows, FiguresFromTheToolsAndWhatKeepsThem)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    currentComplexModel->fileName = "f.cmp";
    Tcomplexform* w = Window();
    Drag(w->PaintBox1, {60, 60}, {200, 120});  // the line tool is down at start
    w->SpeedButton9->click();
    Drag(w->PaintBox1, {220, 220}, {300, 300});
    w->SpeedButton10->click();
    Drag(w->PaintBox1, {100, 300}, {200, 400});
    ASSERT_EQ(w->pic.figures.size(), 3u);
    EXPECT_EQ(w->pic.figures[0].kind, tactie::Segment);
    EXPECT_EQ(w->pic.figures[1].kind, tactie::Rectangle);
    EXPECT_EQ(w->pic.figures[2].kind, tactie::Ellipse);
    EXPECT_EQ(w->pic.figures[1].colour, canvas::clTeal);
    // A follow drag records a segment per step, in one colour.
    w->SpeedButton7->click();
    Drag(w->PaintBox1, {300, 60}, {360, 90});
    ASSERT_EQ(w->pic.figures.size(), 5u);
    EXPECT_EQ(w->pic.figures[3].colour, w->pic.figures[4].colour);
    w->SpeedButton1->click();
    w->SpeedButton2->click();
    EXPECT_EQ(w->pic.figures.size(), 7u);
    const QImage drawn = w->PaintBox2->Picture();
    // Square, then Original: the views come back, the figures stay.
    w->Vierkantbutton->click();
    w->SpeedButton3->click();
    EXPECT_EQ(w->pic.domainView.ymax, 4);
    EXPECT_EQ(w->pic.figures.size(), 7u);
    // Cancel keeps function, file name and figures, also after New.
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<Tdefcomplexform*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Complex functions | f.cmp");
        d->Nieuw1->trigger();
        EXPECT_EQ(d->windowTitle(), "Complex functions");
        d->BitBtn2->click();
    });
    w->BitBtn9->click();
    EXPECT_EQ(FormulaOf(*currentComplexModel), "z ^(2)");
    EXPECT_EQ(currentComplexModel->fileName, "f.cmp");
    EXPECT_EQ(w->pic.figures.size(), 7u);
    EXPECT_EQ(w->PaintBox2->Picture(), drawn);
    // The connect switch draws everything again as points.
    w->CheckBox1->click();
    EXPECT_TRUE(w->pic.dotsOnly);
    EXPECT_NE(w->PaintBox2->Picture(), drawn);
    // OK with another function clears the figures.
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<Tdefcomplexform*>(m);
        ASSERT_NE(d, nullptr);
        Formula(*d, "sin(z) + i");
        d->OKbtn->click();
    });
    w->BitBtn9->click();
    EXPECT_EQ(FormulaOf(*currentComplexModel), "sin(z) + i");
    EXPECT_TRUE(w->pic.figures.empty());
    // Erase after new figures leaves none.
    w->SpeedButton2->click();
    w->Veegbutton->click();
    EXPECT_TRUE(w->pic.figures.empty());
    // Both planes go to the clipboard and the printer.
    const QImage out = w->OutputPicture();
    EXPECT_EQ(out.width(), w->PaintBox1->width() + w->PaintBox2->width() + 1);
    // The function OK took over is the window's document: closing asks; No closes.
    EXPECT_TRUE(w->DocumentChanged());
    common::trecordingsink question;
    question.answers = {common::mrNo};
    w->close();
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(question.messages.size(), 1u);
    EXPECT_EQ(question.messages[0].text, "Save changes?");
}

TEST_F(ComplexWindows, TheGridsAndTheirImagesLeaveEveryAxisLabelWhole)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    Tcomplexform* w = Window();
    w->SpeedButton1->click();
    w->SpeedButton2->click();
    ASSERT_EQ(w->pic.figures.size(), 2u);
    auto covered = [w] {
        std::vector<std::string> both = graphing::testing::CoveredAxisLabels(w->pic.domainBitmap.Image(), w->pic.domainMap);
        for (const std::string& l : graphing::testing::CoveredAxisLabels(w->pic.rangeBitmap.Image(), w->pic.rangeMap))
            both.push_back("image " + l);
        return both;
    };
    EXPECT_EQ(covered(), std::vector<std::string>{});
    // Drawn again with the figures, on square views.
    w->Vierkantbutton->click();
    EXPECT_EQ(w->pic.figures.size(), 2u);
    EXPECT_EQ(covered(), std::vector<std::string>{});
    common::trecordingsink question;
    question.answers = {common::mrNo};
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ComplexWindows, TheDialogChecksItsFields)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    const tcomplexunit unit;
    common::trecordingsink sink;
    Tdefcomplexform d;
    d.prepareform();
    EXPECT_EQ(d.numberedit2->Text(), "-4");
    EXPECT_EQ(d.tnumberedit5->Text(), "16");
    EXPECT_EQ(d.LMDSpinEdit1->value(), 9);
    EXPECT_EQ(d.LMDSpinEdit4->value(), 6);
    EXPECT_EQ(d.tnumberedit1->Text(), "0");
    auto last = [&] { return sink.messages.empty() ? std::string() : sink.messages.back().text; };

    d.numberedit2->SetNumberEditText("2");
    d.numberedit3->SetNumberEditText("2");
    EXPECT_FALSE(d.sluiten());
    EXPECT_EQ(last(), "Choose larger domain or range");
    d.numberedit3->SetNumberEditText("2.00000000001");
    EXPECT_TRUE(d.sluiten()) << last();
    EXPECT_EQ(currentComplexModel->domainAxes->xmintext, "2");

    // The cut comes before the vertical axis.
    d.tnumberedit1->SetNumberEditText("");
    d.numberedit4->SetNumberEditText("x/");
    EXPECT_FALSE(d.sluiten());
    EXPECT_EQ(last(), "Wrong cut");
    d.tnumberedit1->SetNumberEditText("-p");
    EXPECT_FALSE(d.sluiten());
    EXPECT_EQ(last(), "Minimum vertical axis not correct");
    d.numberedit4->SetNumberEditText("-4");
    d.tnumberedit3->SetNumberEditText("");
    EXPECT_FALSE(d.sluiten());
    EXPECT_EQ(last(), "End point of the horizontal axis is incorrect");
    d.tnumberedit3->SetNumberEditText("16");

    for (const char* refused : {"abs(z)", "sgn(z)", "int(z)", "if(z>1;z;2)", "z + "}) {
        Formula(d, refused);
        EXPECT_FALSE(d.sluiten()) << refused;
        EXPECT_EQ(last(), "Not a complex function") << refused;
    }
    for (const char* accepted : {"sin(z)", "exp(z)", "z^2", "ln(z)", "sqrt(z)", "z + i"}) {
        Formula(d, accepted);
        EXPECT_TRUE(d.sluiten()) << accepted << ": " << last();
    }
    d.LMDSpinEdit3->setValue(3);
    EXPECT_TRUE(d.sluiten());
    EXPECT_EQ(currentComplexModel->polarCircles, 3);
    EXPECT_EQ(currentComplexModel->cutText, "-p");
    EXPECT_NEAR(double(currentComplexModel->cutAngle), -3.14159265, 1e-8);
    EXPECT_NEAR(double(currentComplexModel->cutEnd), 3.14159265, 1e-8);
    tcomplex w;
    ASSERT_TRUE(EvaluateComplex(*currentComplexModel, {1, 0}, w));
    EXPECT_NEAR(double(w.im), 1, 1e-15);  // z + i

    // A preset sets the edits and at once the model's values, not its texts.
    d.BitBtn8->click();
    EXPECT_EQ(d.numberedit2->Text(), "-0,5");
    EXPECT_EQ(d.numberedit2->value(), -0.5L);
    EXPECT_EQ(currentComplexModel->domainAxes->xmin, -0.5L);
    EXPECT_EQ(currentComplexModel->domainAxes->xmintext, "2");
    d.BitBtn5->click();
    EXPECT_EQ(currentComplexModel->rangeAxes->ymax, 10);
}

// The function OK takes over from the dialog is the window's document until it is saved (OK on
// the definition as it was changes nothing):
// Cancel to the question keeps the window, Yes saves it through the dialog's Save (a name asked
// for a new model) and closes only when that wrote the file.
TEST_F(ComplexWindows, ATakenOverFunctionIsSavedOrKeptBeforeTheWindowCloses)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    Tcomplexform* w = Window();
    EXPECT_FALSE(w->DocumentChanged());
    // A look at the definition, taken over unchanged, changes nothing.
    testsupport::OnNextModal([](QWidget* m) { qobject_cast<Tdefcomplexform*>(m)->OKbtn->click(); });
    w->BitBtn9->click();
    EXPECT_FALSE(w->DocumentChanged());
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<Tdefcomplexform*>(m);
        ASSERT_NE(d, nullptr);
        Formula(*d, "z^3");
        d->OKbtn->click();
    });
    w->BitBtn9->click();
    ASSERT_TRUE(w->DocumentChanged());
    common::trecordingsink sink;
    sink.answers = {common::mrCancel};
    w->close();
    EXPECT_TRUE(w->isVisible());
    // Yes, and the name dialog cancelled: nothing saved, the window stays.
    sink.answers = {common::mrYes};
    testsupport::OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); }, w);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(fs::exists(File("z3.cmp")));
    sink.answers = {common::mrYes};
    testsupport::ChooseFileOnNextModal(File("z3.cmp"));
    w->close();
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(sink.messages.size(), 3u);
    for (const auto& m : sink.messages) EXPECT_EQ(m.text, "Save changes?");
    const tcomplexunit unit;
    auto saved = tcomplexobject::CreateFromFile(File("z3.cmp"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(FormulaOf(*saved), "z^3");
    delete w;
}

TEST_F(ComplexWindows, TheDialogsFileCommands)
{
    currentComplexModel = tcomplexobject::CreateDefault();
    currentComplexModel->filePath = "https://example.org/f.cmp";
    const tcomplexunit unit;
    common::trecordingsink sink;
    Tdefcomplexform d;
    d.prepareform();
    Formula(d, "z^3");
    // A model from a web address is saved through Save As.
    testsupport::ChooseFileOnNextModal(File("g.cmp"));
    d.Bewaar1->trigger();
    ASSERT_TRUE(fs::exists(File("g.cmp")));
    EXPECT_EQ(currentComplexModel->filePath, File("g.cmp"));
    EXPECT_EQ(d.windowTitle(), "Complex functions | g.cmp");
    // Now Save writes to its path at once.
    fs::remove(File("g.cmp"));
    d.Bewaar1->trigger();
    EXPECT_TRUE(fs::exists(File("g.cmp")));
    // A damaged file is refused and the model stays.
    std::ofstream(File("bad.cmp"), std::ios::binary) << "\x1e\0\0\0garbage";
    testsupport::ChooseFileOnNextModal(File("bad.cmp"));
    d.Open1->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(File("bad.cmp")));
    EXPECT_EQ(currentComplexModel->fileName, "g.cmp");
    // New, then Open of the saved file.
    d.Nieuw1->trigger();
    EXPECT_TRUE(currentComplexModel->formula->code.empty());
    testsupport::ChooseFileOnNextModal(File("g.cmp"));
    d.Open1->trigger();
    EXPECT_EQ(FormulaOf(*currentComplexModel), "z^3");
    EXPECT_EQ(d.windowTitle(), "Complex functions | g.cmp");
    // "Main menu" ends the dialog with its own result.
    d.Hoofdmenu1->trigger();
    EXPECT_EQ(d.result(), MainMenuResult);
}

}  // namespace
}  // namespace graphing
