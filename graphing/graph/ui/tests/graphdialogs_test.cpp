// The formula dialog, the parametric curve dialog and the wrappers that open them on a document,
// driven offscreen through the controls' object names and checked on the model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "common/messages/messages.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/ui/editdialogs.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/graphdialoghooks.h"
#include "graphing/graph/ui/optiesform.h"
#include "graphing/graph/ui/parametergrid.h"
#include "graphing/graph/ui/tabelin.h"
#include "graphing/graph/ui/tweefunform.h"
#include "testsupport/qtapp.h"
#include "common/widgets/listgrid.h"
#include "testsupport/ui/gridkeys.h"
#include "testsupport/ui/modalof.h"

namespace graphdialogs_test {

using namespace graphing;
using graphing::testing::Document;
using graphing::testing::Formula;

std::string Text(Tformule* e) { return FormulaText(*e->EditTree()).value_or("<none>"); }
// The editor's texts as typed, blanks kept.
std::string RawText(Tformule* e)
{
    std::string s;
    // Only the texts of the tree's top level are joined, which is enough for a prefix and plain
    // typed characters.
    for (const auto& c : e->EditTree()->children)
        s += c->text;
    return s;
}

// A profile of our own in force, the messages recorded.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        profile.left_to_right = true;
        profile.eigenformules = true;
        // The global points into this fixture, so TearDown must clear it before the profile is
        // destroyed.
        currentProfile = &profile;
    }
    void TearDown() override
    {
        currentProfile = nullptr;
        // These globals may point at formulas that doc owns; left set, they would dangle in the
        // next test.
        activeFunction = nullptr;
        tracedFunction = nullptr;
        incrementsFunction = nullptr;
        activeIndex = -1;
        RemoveGraphFunctions();
    }
    // Tests compare the whole list, so an extra message fails them just as a missing one does.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& m : sink.messages)
            texts.push_back(m.text);
        return texts;
    }

    tinstelobject profile;
    common::trecordingsink sink;
    std::unique_ptr<tfunctielijst> doc = Document();
};

// Opens Tdefform3 directly, without EditFormulaDialog, so the tests look at the formula the dialog
// itself holds after OK and not at the one in the document.
class FormulaDialog : public DialogFixture {
protected:
    // The dialog on a copy of the document's item (none: a new formula), shown and checked once.
    std::unique_ptr<Tdefform3> Open(const tfunctie* f)
    {
        auto d = std::make_unique<Tdefform3>();
        // The dialog gets a bare pointer and doc remains the owner, so a dialog must not be used
        // after the fixture's document is gone.
        d->document = doc.get();
        d->axes = CopyAxes(*doc->axes);
        d->isnew = f == nullptr;
        if (f) {
            d->allowparameters = f->params && !f->params->empty();
            d->Edit1->setText(QString::fromStdString(f->name));
            d->Formule1->SetFunctie(CopyFunctie(*f));
        }
        // prepare() comes after the fields above because it works from them: the window title
        // follows isnew, and Timer1 is started when the axes lack a name.
        d->prepare();
        d->show();
        // Painting also checks the formula and brings the parameters up to date. No event loop
        // runs here, so a test that types a new parameter has to paint again itself.
        d->Formule1->PaintBitmap();
        return d;
    }
    static bool Ok(Tdefform3& d)
    {
        // click() runs the handler before it returns, so the result can be read at once; a refused
        // OK leaves it at something other than Accepted.
        d.OKButton->click();
        return d.result() == QDialog::Accepted;
    }
    static tparam& Param(Tdefform3& d, size_t k) { return (*d.Formule1->Functie().params)[k].param; }
};

TEST_F(FormulaDialog, NamesMustBeGivenAndDifferInLetterCaseToo)
{
    doc->Add(Formula("x*x", "f"));
    doc->Add(Formula("x+1", "g"));
    // The formula edited is g. "F" clashes with the other formula f although the case differs, "G"
    // clashes only with g itself and passes, and the 26 letters are cut to the first 20.
    const struct { const char* typed; const char* message; const char* stored; } cases[] = {
        {"   ", "No formula name", nullptr},
        {"F", "Name F name is in use. Choose another name", nullptr},
        {"G", nullptr, "G"},
        {"abcdefghijklmnopqrstuvwxyz", nullptr, "abcdefghijklmnopqrst"},
    };
    for (const auto& c : cases) {
        // The sink lives as long as the test, so messages of the case before would otherwise be
        // counted again.
        sink.messages.clear();
        auto d = Open(doc->Formula(1));
        d->Edit1->setText(QString::fromLatin1(c.typed));
        const bool closed = Ok(*d);
        EXPECT_EQ(closed, c.message == nullptr) << c.typed;
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            ASSERT_FALSE(sink.messages.empty());
            EXPECT_EQ(sink.messages[0].caption, "Warning");
        } else {
            EXPECT_EQ(d->Formule1->Functie().name, c.stored);
        }
    }
}

TEST_F(FormulaDialog, SliderRangesAreCheckedAndTheStartClamped)
{
    // The third argument makes it a slider formula, which is why the dialog opens with
    // RadioButton2 checked and the slider columns in the grid.
    doc->Add(Formula("a*x", "f", true));
    auto d = Open(doc->Formula(0));
    ASSERT_TRUE(d->RadioButton2->isChecked());
    EXPECT_EQ(d->Panel2title->text(), "  Sliding parameter");
    EXPECT_EQ(d->DrawGrid1->ColCount(), 4);
    EXPECT_EQ(d->DrawGrid1->CellText(1, 0), "From");
    d->DrawGrid1->OnSetEditText(1, 1, "5");
    // From 5 to 5 is a range without length, which OK refuses with the message about starting
    // values.
    d->DrawGrid1->OnSetEditText(2, 1, "5");
    d->DrawGrid1->OnSetEditText(3, 1, "zz");  // no number: nothing changes, nothing is said
    EXPECT_FALSE(Ok(*d));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Parameter \"a\" wrong starting values"});
    d->DrawGrid1->OnSetEditText(1, 1, "0");
    d->DrawGrid1->OnSetEditText(2, 1, "10");
    // A start of 12 lies outside 0 to 10 but is no error: it is pulled back to the upper end, 10.
    d->DrawGrid1->OnSetEditText(3, 1, "12");
    EXPECT_TRUE(Ok(*d));
    EXPECT_EQ(Param(*d, 0).slidervalue, 10);
    EXPECT_EQ(Param(*d, 0).minimum, 0);
    EXPECT_TRUE(d->Formule1->Functie().slidermode);
}

TEST_F(FormulaDialog, TypedValuesSurviveTheFormulaGrowingAndNewParametersInherit)
{
    // Formula h is there only to own a parameter b with start value 7, which f should take over
    // once b is typed into it.
    auto other = Formula("b*x", "h");
    (*other->params)[0].param.startvalue = 7;
    doc->Add(Formula("a*x", "f"));
    doc->Add(std::move(other));
    auto d = Open(doc->Formula(0));
    ASSERT_TRUE(d->RadioButton1->isChecked());
    EXPECT_EQ(d->DrawGrid1->CellText(1, 0), "Value");
    d->DrawGrid1->OnSetEditText(1, 1, "3");
    // A decimal comma is accepted: "0,5" is stored as 0.5.
    d->DrawGrid1->OnSetEditText(2, 1, "0,5");
    d->Formule1->TypeIntoFormula("+b");
    // The first paint finds the new parameter b. The second runs over an unchanged formula and
    // must leave the typed 3 and 0.5 alone.
    d->Formule1->PaintBitmap();
    d->Formule1->PaintBitmap();
    EXPECT_EQ(Text(d->Formule1), "a*x+b");
    ASSERT_EQ(d->Formule1->Functie().params->size(), 2u);
    EXPECT_EQ(Param(*d, 0).startvalue, 3);
    EXPECT_EQ(Param(*d, 0).step, 0.5L);
    EXPECT_EQ(Param(*d, 1).startvalue, 7);
    // One heading row plus a row each for a and b.
    EXPECT_EQ(d->DrawGrid1->RowCount(), 3);
    EXPECT_EQ(d->DrawGrid1->CellText(1, 1), "3.00");
    d->SpinEdit1->setValue(4);
    EXPECT_TRUE(Ok(*d));
    EXPECT_EQ(d->Formule1->Functie().familysize, 4);
    EXPECT_EQ(Param(*d, 0).startvalue, 3);
}

TEST_F(FormulaDialog, ShortcutKeysInAnOpenParameterCellLeaveTheDialogWorking)
{
    doc->Add(Formula("a*x", "f"));
    auto d = Open(doc->Formula(0));
    tparametergrid& grid = *d->DrawGrid1;
    grid.FocusCell(1, 1);
    // A shortcut key may close the cell editor or the dialog, so the callback shows the dialog
    // again, reopens the editor and gives it the focus.
    EXPECT_TRUE(testsupport::SendShortcutKeysToOpenEditor(grid, [&] {
        if (!d->isVisible()) d->show();
        grid.ShowEditor();
        grid.InplaceEditor()->setFocus();
    }));
    grid.OnSetEditText(1, 1, "3");
    EXPECT_TRUE(Ok(*d));
    EXPECT_EQ(Param(*d, 0).startvalue, 3);
}

TEST_F(FormulaDialog, ClearedFormulaHoldsThePrefixOfTheProfile)
{
    // With yis 0 the prefix stands in front and typing goes on behind it; with 1 it stands behind
    // and typing goes in front.
    const struct { int yis; const char* text; const char* typed; } cases[] = {
        {0, "y = ", "y = x"},
        {1, "  = y", "x  = y"},  // the caret stands at the start
    };
    for (const auto& c : cases) {
        profile.yis = c.yis;
        auto d = Open(nullptr);
        EXPECT_EQ(d->windowTitle(), "New Formula");
        d->findChild<QPushButton*>("clearbutton")->click();
        EXPECT_EQ(RawText(d->Formule1), c.text);
        d->Formule1->TypeIntoFormula("x");
        EXPECT_EQ(RawText(d->Formule1), c.typed);
    }
    // The profile still has yis 1 from the last case, so only noprefix can make the cleared editor
    // empty here.
    auto d = Open(nullptr);
    d->noprefix = true;
    d->findChild<QPushButton*>("clearbutton")->click();
    EXPECT_TRUE(d->Formule1->IsEmpty());
}

// The keys stand on the shared key pad in their cells; the variable keys type the axes' names
// as they are when pressed.
TEST_F(FormulaDialog, KeysStandOnTheSharedPad)
{
    auto d = Open(nullptr);
    ASSERT_NE(d->Keypad, nullptr);
    EXPECT_EQ(d->Keypad->pos(), QPoint(70, 126));
    auto key = [&](const char* name) {
        QPushButton* b = d->Keypad->findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    };
    // Keys are 38 by 28 on a pitch of 42 by 32, which leaves gaps of 4. The key in column 7, row 1
    // therefore starts at (294, 32).
    EXPECT_EQ(key("key7")->geometry(), QRect(0, 0, 38, 28));
    EXPECT_EQ(key("pibutton")->geometry(), QRect(7 * 42, 32, 38, 28));
    EXPECT_EQ(key("clearbutton")->geometry(), QRect(8 * 42, 0, 38, 28));
    // Every key lies inside the pad, which would clip it otherwise.
    for (QPushButton* b : d->Keypad->findChildren<QPushButton*>())
        EXPECT_TRUE(QRect(QPoint(0, 0), d->Keypad->size()).contains(b->geometry())) << b->objectName().toStdString();
    // An empty formula replaces the one the dialog opened with, so the text compared below comes
    // from the pressed keys alone.
    d->Formule1->SetFunctie(CreateFunctieFromText("", nullptr));
    key("key7")->click();
    key("maalbutton")->click();
    d->axes->xname = "t";
    key("xbutton")->click();
    EXPECT_EQ(Text(d->Formule1), "7*t");
    // Button2 is the pad's own paste button under another name, not a second widget.
    EXPECT_EQ(d->Button2, d->Keypad->pastebutton());
}

TEST_F(FormulaDialog, PasteListOffersTheOtherFunctionsOnly)
{
    doc->Add(Formula("x*x", "f"));
    doc->Add(Formula("x+1", "g"));
    doc->Add(Formula("a*x", "fam"));
    doc->Add(Formula("b*x", "slide", true));
    auto d = Open(doc->Formula(0));
    EXPECT_EQ(d->windowTitle(), "Edit formula");
    QStringList entries;
    for (int i = 0; i < d->ListBox1->count(); ++i)
        entries << d->ListBox1->item(i)->text();
    // f is missing because it is the formula being edited. fam and slide both have a parameter,
    // but only slide is in slider mode, and only slide is offered.
    EXPECT_EQ(entries, (QStringList{" [g]", " [slide]"}));
    EXPECT_TRUE(d->ListBox1->isVisible());
    d->ListBox1->setCurrentRow(0);
    d->Button2->click();
    // The entry is pasted with its leading blank, hence the space before [g].
    EXPECT_EQ(Text(d->Formule1), "x*x [g]");

    // The profile is changed before a second dialog is opened, since the first one was laid out
    // under the old setting.
    profile.left_to_right = false;
    auto hidden = Open(doc->Formula(0));
    EXPECT_FALSE(hidden->ListBox1->isVisible());
    EXPECT_FALSE(hidden->Button2->isVisible());
}

TEST_F(FormulaDialog, UnknownNamesNeedTheParameterButton)
{
    auto d = Open(nullptr);
    d->Edit1->setText("f");
    d->Formule1->TypeIntoFormula("a*x");
    EXPECT_FALSE(d->parameterbutton->isChecked());
    // Until the parameter button is down, the a in a*x is an unknown name and makes the formula
    // incorrect.
    EXPECT_FALSE(Ok(*d));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not a correct formula"});
    d->parameterbutton->click();
    EXPECT_TRUE(d->Panel2->isVisibleTo(d.get()));
    EXPECT_EQ(d->height(), 470);
    // The same text is now accepted without being typed again, and a has become the formula's one
    // parameter.
    EXPECT_TRUE(Ok(*d));
    EXPECT_EQ(d->Formule1->Functie().params->size(), 1u);

    auto empty = Open(nullptr);
    empty->Edit1->setText("e");
    empty->allowempty = true;
    empty->findChild<QPushButton*>("clearbutton")->click();
    // The clear button may leave the profile's prefix behind, so command 10 follows to empty the
    // editor for the allowempty case.
    empty->Formule1->ApplyFormulaCommand(10);
    EXPECT_TRUE(Ok(*empty));
}

TEST_F(FormulaDialog, DomainAndAxisNamesOpenTheirDialogs)
{
    doc->Add(Formula("x*x", "f"));
    auto d = Open(doc->Formula(0));
    ASSERT_TRUE(d->BitBtn5->isEnabled());

    // Cancel leaves the formula alone; OK hands the restricted domain to the editor.
    testsupport::OnNextModalOf<Toptiekortform>([](Toptiekortform& o) {
        o.findChild<tnumberedit*>("NumberEdit1")->SetNumberEditText("0");
        o.findChild<QPushButton*>("CancelBtn")->click();
    });
    // The click does not return until the modal dialog is closed, so the handler that closes it
    // has to be registered beforehand.
    d->BitBtn5->click();
    // -1e100 means no lower bound; the 0 typed before Cancel must not show up here.
    EXPECT_EQ(d->Formule1->Functie().domainfrom, -1e100L);
    testsupport::OnNextModalOf<Toptiekortform>([](Toptiekortform& o) {
        EXPECT_TRUE(o.axes);
        o.findChild<tnumberedit*>("NumberEdit1")->SetNumberEditText("0");
        // "2p" is read as two times pi, about 6.283. The typed text of a bound is kept beside its
        // number, as domainfromtext shows.
        o.findChild<tnumberedit*>("NumberEdit2")->SetNumberEditText("2p");
        o.findChild<QPushButton*>("OKbtn")->click();
    });
    d->BitBtn5->click();
    EXPECT_EQ(d->Formule1->Functie().domainfrom, 0);
    EXPECT_EQ(d->Formule1->Functie().domainfromtext, "0");
    EXPECT_NEAR(double(d->Formule1->Functie().domainto), 2 * 3.14159265358979, 1e-9);
    EXPECT_EQ(Text(d->Formule1), "x*x");

    // Axes without a vertical name ask for the names first; the document takes them.
    doc->axes->yname.clear();
    // Open copies the axes, so the name has to be cleared in the document before this call for the
    // dialog to miss it.
    auto unnamed = Open(nullptr);
    EXPECT_TRUE(unnamed->Timer1->isActive());
    testsupport::OnNextModalOf<TasnaamForm>([](TasnaamForm& n) {
        n.findChild<QComboBox*>("ComboBox1")->setEditText("t");
        n.findChild<QComboBox*>("ComboBox2")->setEditText("s");
        n.findChild<QPushButton*>("OKBtn")->click();
    });
    // Called directly in place of waiting for the timer; it returns once the handler has closed
    // the names dialog.
    unnamed->Timer1Timer();
    EXPECT_TRUE(sink.messages.empty());  // an axis named t is a curve's concern only
    EXPECT_EQ(doc->axes->xname, "t");
    EXPECT_EQ(doc->axes->yname, "s");
    EXPECT_EQ(unnamed->xbutton->text(), "t");
    EXPECT_EQ(RawText(unnamed->Formule1), "s = ");

    // Cancel with no horizontal name closes the formula dialog.
    doc->axes->xname.clear();
    auto nameless = Open(nullptr);
    testsupport::OnNextModalOf<TasnaamForm>([](TasnaamForm& n) { n.findChild<QPushButton*>("CancelBtn")->click(); });
    nameless->Timer1Timer();
    EXPECT_EQ(nameless->result(), QDialog::Rejected);
    // Rejected is also the result a QDialog starts with, so being hidden is what proves that the
    // dialog was closed.
    EXPECT_TRUE(nameless->isHidden());
}

TEST_F(FormulaDialog, ListAsksTheInstalledChooser)
{
    doc->Add(Formula("x*x", "f"));
    auto d = Open(doc->Formula(0));
    // "List" offers the calculus source's plain formulas; with none there is a message.
    auto source = Document();
    // The only formula on offer has a parameter outside slider mode, so it does not count as plain
    // and the list stays empty.
    source->Add(Formula("a*x", "fam"));
    calculusSourceDocument = source.get();
    GraphDialogHooks().listchooser = [](QWidget*, tfunctielijst&) { return std::unique_ptr<tfunctie>(); };
    d->Button1Click();
    // The global points at a local document and must be cleared before that goes out of scope.
    calculusSourceDocument = nullptr;
    EXPECT_EQ(Messages(), std::vector<std::string>{"No functions available"});
    EXPECT_EQ(sink.messages.back().kind, 2);
    // The hooks are shared by the whole program, so the chooser set above is taken out again for
    // the tests that follow.
    GraphDialogHooks() = {};
}

// Builds curves from two formulas in t. Some tests open the dialog through EditCurveDialog and
// check the curve, others hold a TtweefunForm themselves so that it can be tried again after a
// refusal.
class CurveDialog : public DialogFixture {
protected:
    static std::unique_ptr<tfunctie> TFormula(const char* text)
    {
        auto f = CreateFunctieFromText(text, nullptr);
        tcompileoptions o;
        // With t as the variable, the a in a*cos(t) is the only name left to become a parameter.
        o.horizontal = "t";
        o.vertical.clear();
        std::string error;
        f->Compile(o, error);
        return f;
    }
    std::unique_ptr<tkromme> Curve(const char* x, const char* y)
    {
        auto k = std::make_unique<tkromme>();
        k->xformula = TFormula(x);
        k->yformula = TFormula(y);
        k->tmintext = "0";
        k->tmaxtext = "6";
        // Comes last because it gathers the parameters of both formulas, which must already be in
        // place.
        k->CollectParameters();
        return k;
    }
};

TEST_F(CurveDialog, ASharedParameterIsOneRowWhoseValuesReachBothFormulas)
{
    auto k = Curve("a*cos(t)", "a*sin(t)");
    int rows = 0;
    testsupport::OnNextModalOf<TtweefunForm>([&](TtweefunForm& d) {
        EXPECT_EQ(d.windowTitle(), "Edit the formula of the parametric curve");
        EXPECT_EQ(d.Label1->text(), "x(t)=");
        // Both editors are painted so that each formula has been checked before the rows are
        // counted.
        d.Formule1->PaintBitmap();
        d.Formule2->PaintBitmap();
        // Copied out here because the dialog exists only while EditCurveDialog runs.
        rows = int(d.parameters.size());
        ASSERT_TRUE(d.RadioButton2->isChecked());
        // Columns 1 and 2 hold the lower and upper end; this single row must put -2 and 8 into the
        // parameter of both formulas.
        d.DrawGrid1->OnSetEditText(1, 1, "-2");
        d.DrawGrid1->OnSetEditText(2, 1, "8");
        d.SpinEdit1->setValue(5);
        d.OKButton->click();
    });
    ASSERT_TRUE(EditCurveDialog(*k, nullptr, *doc));
    EXPECT_EQ(rows, 1);
    for (tfunctie* f : {k->xformula.get(), k->yformula.get()}) {
        ASSERT_TRUE(f->params && f->params->size() == 1);
        EXPECT_EQ((*f->params)[0].param.minimum, -2);
        EXPECT_EQ((*f->params)[0].param.maximum, 8);
    }
    EXPECT_EQ(k->familysize, 1);  // sliding mode stores one graph
    EXPECT_TRUE(k->sliders);
    EXPECT_EQ(k->tmaxtext, "6");
    // Curve() set only the text "6", so the number was worked out on the way through the dialog.
    EXPECT_EQ(k->tmax, 6);
    EXPECT_FALSE(k->xformula->code.empty());
}

TEST_F(CurveDialog, WrongFormulasAndBoundsKeepTheDialogOpen)
{
    TtweefunForm d;
    d.axes = CopyAxes(*doc->axes);
    d.document = doc.get();
    d.prepareform();
    d.show();
    d.Formule1->TypeIntoFormula("a*cos(t)");
    d.Formule2->TypeIntoFormula("sin(t)");
    d.OKButton->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not a correct formula"});
    // After a refusal the focus stands in the field that caused it, first the formula and further
    // down the bound.
    EXPECT_EQ(d.focusWidget(), d.Formule1);

    d.Formule1->ApplyFormulaCommand(10);
    d.Formule1->TypeIntoFormula("cos(t)");
    d.Edit2->SetNumberEditText("ab");
    d.OKButton->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The sink is not cleared in between, so the second message is the one about the bound "ab".
    EXPECT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(d.focusWidget(), d.Edit2);
    d.Edit2->SetNumberEditText("2p");
    d.OKButton->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(CurveDialog, EmptyFormulasPassWhereAllowed)
{
    // First both formulas are empty, then only the second one; with allowempty both cases close
    // without a message.
    for (const char* x : {"", "cos(t)"}) {
        TtweefunForm d;
        d.axes = CopyAxes(*doc->axes);
        d.allowempty = true;
        d.prepareform();
        d.show();
        d.Formule1->TypeIntoFormula(x);
        d.OKButton->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << x;
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(CurveDialog, AxesWithoutNamesAskForThemAndAnAxisNamedTIsRefused)
{
    doc->axes->xname.clear();
    TtweefunForm d;
    d.axes = CopyAxes(*doc->axes);
    d.document = doc.get();
    d.prepareform();
    // The empty horizontal name was copied with the axes, so prepareform has started the timer
    // that asks for names.
    ASSERT_TRUE(d.Timer1->isActive());
    testsupport::OnNextModalOf<TasnaamForm>([](TasnaamForm& n) {
        // A capital T is refused as well, because it would clash with the curve's own variable t.
        // The names dialog stays open and then takes u.
        n.findChild<QComboBox*>("ComboBox1")->setEditText("T");
        n.findChild<QComboBox*>("ComboBox2")->setEditText("y");
        n.findChild<QPushButton*>("OKBtn")->click();
        EXPECT_TRUE(n.isVisible());
        n.findChild<QComboBox*>("ComboBox1")->setEditText("u");
        n.findChild<QPushButton*>("OKBtn")->click();
    });
    d.Timer1Timer();
    EXPECT_EQ(Messages(), std::vector<std::string>{"parametric curves the t-axis is not allowed"});
    EXPECT_EQ(d.axes->xname, "u");
    EXPECT_EQ(d.Label1->text(), "u(t)=");
    EXPECT_EQ(doc->axes->xname, "");  // the names went into the dialog's copy only

    // Cancel closes the curve dialog.
    TtweefunForm c;
    // The document's horizontal name is still empty, so this second dialog asks for names too.
    c.axes = CopyAxes(*doc->axes);
    c.prepareform();
    c.show();
    testsupport::OnNextModalOf<TasnaamForm>([](TasnaamForm& n) { n.findChild<QPushButton*>("CancelBtn")->click(); });
    c.Timer1Timer();
    EXPECT_EQ(c.result(), QDialog::Rejected);
    EXPECT_TRUE(c.isHidden());
}

// These tests run the whole path of EditFormulaDialog on a document and check what is left there:
// the formula, the caller's pointer to it, the global pointers and the other formulas that call
// it.
class EditWrappers : public DialogFixture {
protected:
    // Types the text into the dialog's editor in place of its formula.
    static void Retype(Tdefform3& d, const char* text)
    {
        // Command 10 empties the editor, prefix included, so the text typed next is the whole
        // formula.
        d.Formule1->ApplyFormulaCommand(10);
        d.Formule1->TypeIntoFormula(text);
    }
    // f is passed by reference because an accepted edit may put a new object in the document: f
    // then points to that one, or is null if the graph was deleted.
    bool Edit(tfunctie*& f, std::function<void(Tdefform3&)> act, bool allowempty = false)
    {
        testsupport::OnNextModalOf<Tdefform3>(std::move(act));
        return EditFormulaDialog(f, nullptr, *doc, nullptr, true, true, false, false, allowempty);
    }
    // Evaluates the second formula, the one that calls the first, so a call that still led to the
    // old formula would show in the value.
    extended G(extended x, bool& ok) { return EvaluateFunctie(*doc->Formula(1), ok, x); }
};

TEST_F(EditWrappers, EditingACalledFormulaKeepsItsCallersSound)
{
    doc->Add(Formula("x*x", "f"));
    doc->Add(Formula("2*[f](x-1)", "g"));
    RegisterGraphFunctions(*doc);
    tfunctie* f = doc->Formula(0);
    activeFunction = f;
    tracedFunction = f;
    activeIndex = 0;
    bool ok = false;
    // g(3) = 2 * f(2) = 2 * 4 = 8.
    EXPECT_EQ(G(3, ok), 8);

    ASSERT_TRUE(Edit(f, [](Tdefform3& d) {
        EXPECT_FALSE(d.Edit1->isEnabled());  // g calls it
        Retype(d, "x+1");
        d.OKButton->click();
    }));
    // The edit may have replaced the object, so f and the global pointers have to follow the
    // formula now in the document.
    EXPECT_EQ(f, doc->Formula(0));
    EXPECT_EQ(activeFunction, f);
    EXPECT_EQ(tracedFunction, f);
    // With f now x+1, g(3) = 2 * (2 + 1) = 6.
    EXPECT_EQ(G(3, ok), 6);
    EXPECT_TRUE(ok);

    // Into a slider formula: still a function, so g still calls it.
    ASSERT_TRUE(Edit(f, [](Tdefform3& d) {
        Retype(d, "a*x");
        d.parameterbutton->click();
        d.RadioButton2->setEnabled(true);
        d.RadioButton2->click();
        // The paint makes a a parameter with its own row, which must exist before a cell in row 1
        // can be set.
        d.Formule1->PaintBitmap();
        d.DrawGrid1->OnSetEditText(3, 1, "3");
        d.OKButton->click();
    }));
    ASSERT_TRUE(f->slidermode);

    // Drawing g after the edits runs through f's new object, at f's slider value.
    tgraphview view;
    view.origineel(*doc->axes);
    tdrawswitches switches;
    tgraphpicture picture{13};
    canvas::timagepaintbox box{300, 200};
    EXPECT_TRUE(picture.tekenfuncties(doc.get(), view, switches, box));
    // The slider value is 3, so f(2) = 3 * 2 and g(3) is twice that, 12.
    EXPECT_EQ(G(3, ok), 2 * 3 * 2);
    EXPECT_TRUE(ok);
}

TEST_F(EditWrappers, EmptyingAGraphDeletesItAndForgetsIt)
{
    doc->Add(Formula("x*x", "f"));
    doc->Add(Formula("2*[f](x-1)", "g"));
    RegisterGraphFunctions(*doc);
    tfunctie* f = doc->Formula(0);
    activeFunction = f;
    incrementsFunction = f;
    // The active graph is g at index 1. Deleting f in front of it moves g to 0, and the index has
    // to move along.
    activeIndex = 1;
    ASSERT_TRUE(Edit(f, [](Tdefform3& d) {
        d.Formule1->ApplyFormulaCommand(10);
        d.OKButton->click();
    }, true));
    EXPECT_EQ(f, nullptr);
    ASSERT_EQ(doc->Count(), 1);
    EXPECT_EQ(activeFunction, nullptr);
    EXPECT_EQ(incrementsFunction, nullptr);
    EXPECT_EQ(activeIndex, 0);
    // Starts as true, so the failure seen below can only come from the evaluation.
    bool ok = true;
    EvaluateFunctie(*doc->Formula(0), ok, 3);  // no longer callable, and no freed code is run
    EXPECT_FALSE(ok);
}

TEST_F(EditWrappers, NewGraphGetsTheNextNameAndCancelChangesNothing)
{
    doc->Add(Formula("x*x", "f"));
    // A null pointer asks for a new graph; after OK it points to the formula added to the
    // document.
    tfunctie* f = nullptr;
    std::string offered;
    ASSERT_TRUE(Edit(f, [&](Tdefform3& d) {
        // The name is noted while the dialog is open and compared later with the stored one, so
        // the test does not depend on which name comes next.
        offered = d.Edit1->text().toStdString();
        EXPECT_EQ(d.windowTitle(), "New Formula");
        d.Formule1->TypeIntoFormula("x");
        d.OKButton->click();
    }));
    ASSERT_EQ(doc->Count(), 2);
    EXPECT_EQ(f, doc->Formula(1));
    EXPECT_EQ(f->name, offered);
    EXPECT_FALSE(offered.empty());
    tfunctie* first = doc->Formula(0);
    EXPECT_FALSE(Edit(first, [](Tdefform3& d) {
        Retype(d, "x+5");
        d.CancelButton->click();
    }));
    // Cancel must keep the same object as well as the same text, since others may hold pointers to
    // it.
    EXPECT_EQ(first, doc->Formula(0));
    EXPECT_EQ(FormulaText(*first->edittree).value_or(""), "x*x");
}

TEST_F(EditWrappers, ATableGraphOpensTheTableEntryWhichStoresItsPoints)
{
    auto table = std::make_unique<tfunctie>();
    table->SetName("tab");
    table->code = std::string{char(100), char(204)};
    ttabellist points;
    for (int x : {1, 2}) {
        auto r = std::make_unique<ttabelrec>();
        r->x = x;
        r->y = x * x;
        r->xtext = std::to_string(x);
        r->ytext = std::to_string(x * x);
        points.Add(std::move(r));
    }
    // The points (1, 1) and (2, 4) are written while the table is still at hand; the next line
    // gives it away to the document.
    WriteTablePoints(*table, points);
    doc->Add(std::move(table));
    doc->Add(Formula("[tab](x)+1", "g"));
    RegisterGraphFunctions(*doc);
    tfunctie* f = doc->Formula(0);
    ASSERT_TRUE(f->IsTable());
    // Set because g calls the table, which is also why its name cannot be changed in the dialog.
    ASSERT_TRUE(f->inuse);

    // A point typed in front of the others, in whichever layout the profile gives.
    auto typed = [](Ttabelinform& t) {
        EXPECT_EQ(t.windowTitle(), "Edit table");
        EXPECT_EQ(t.NameField()->text(), "tab");
        EXPECT_FALSE(t.NameField()->isEnabled());  // g calls it
        EXPECT_EQ(t.points.Count(), 2);
        common::TListGrid* grid = t.ListGrid1();
        for (bool isx : {true, false}) {
            // The two points take places 1 and 2 behind the heading at 0, so place 3 is the first
            // free one: a column in the horizontal layout, a row in the other.
            const int col = t.HorizontalLayout() ? 3 : isx ? 0 : 1, row = t.HorizontalLayout() ? isx ? 0 : 1 : 3;
            // The text is fetched before it is set, in the order in which a grid handles a cell
            // being edited.
            grid->OnGetEditText(col, row);
            grid->OnSetEditText(col, row, isx ? "0" : "5");
        }
    };
    testsupport::OnNextModalOf<Ttabelinform>([&](Ttabelinform& t) {
        typed(t);
        t.findChild<QPushButton*>("CancelBtn")->click();
    });
    EXPECT_FALSE(EditFormulaDialog(f, nullptr, *doc, nullptr, true, true, false, false, false));
    // The typed point stayed in the dialog's own list, so the table still has two.
    EXPECT_EQ(f->edittree->Child(0)->Count(), 2);

    testsupport::OnNextModalOf<Ttabelinform>([&](Ttabelinform& t) {
        typed(t);
        t.findChild<QPushButton*>("OKBtn")->click();
    });
    ASSERT_TRUE(EditFormulaDialog(f, nullptr, *doc, nullptr, true, true, false, false, false));
    ASSERT_EQ(f, doc->Formula(0));
    std::vector<extended> xs;
    for (const auto& p : f->edittree->Child(0)->children)
        xs.push_back(p->xvalue);
    // The point 0 was typed last but is stored first: the points are kept in order of x.
    EXPECT_EQ(xs, (std::vector<extended>{0, 1, 2}));
    bool ok = false;
    // The table gives 5 at 0, and g adds 1.
    EXPECT_EQ(G(0, ok), 6);  // g still calls the table, which now holds the new point
    EXPECT_TRUE(ok);
}

TEST_F(EditWrappers, TheDomainChosenReachesTheDocumentsFormula)
{
    doc->Add(Formula("x*x", "f"));
    tfunctie* f = doc->Formula(0);
    ASSERT_TRUE(Edit(f, [](Tdefform3& d) {
        // Registered inside the first handler because the domain dialog opens on top of the
        // formula dialog, from the click on BitBtn5 below.
        testsupport::OnNextModalOf<Toptiekortform>([](Toptiekortform& o) {
            o.findChild<tnumberedit*>("NumberEdit1")->SetNumberEditText("1");
            o.findChild<QCheckBox*>("CheckBox1")->setChecked(true);
            o.findChild<QPushButton*>("OKbtn")->click();
        });
        d.BitBtn5->click();
        d.OKButton->click();
    }));
    ASSERT_EQ(f, doc->Formula(0));
    EXPECT_EQ(f->domainfrom, 1);
    // Only the lower bound was typed; 1e100 stands for no upper bound.
    EXPECT_EQ(f->domainto, 1e100L);
    EXPECT_TRUE(f->integerdomain);
    bool ok = true;
    EvaluateFunctie(*f, ok, 0);
    EXPECT_FALSE(ok);  // outside the domain
}

TEST_F(EditWrappers, FunctionPickerHoldsTheTemplates)
{
    QComboBox box;
    FillFunctionPicker(&box);
    // Text and data are checked by index, from item 0 to the last, 25, so adding or moving a
    // template means changing these numbers too.
    ASSERT_EQ(box.count(), 26);
    EXPECT_EQ(box.itemText(0), "abs(   )");
    EXPECT_EQ(box.itemText(5), "area( ; ; ; )");
    EXPECT_EQ(box.itemData(5).toInt(), 3);
    EXPECT_EQ(box.itemData(14).toInt(), 2);
    EXPECT_EQ(box.itemText(25), "tanh(  )");
    EXPECT_EQ(box.placeholderText(), "Functions");
}

}  // namespace graphdialogs_test
