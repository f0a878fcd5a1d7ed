// The axes dialogs offscreen: names refused as equal, the questions a change of names asks in
// graph and calculus mode (a change of letter case included), units written straight into the
// caller's axes, the range checks and presets, the tick layout and what the calculus document
// keeps after a change of names.
#include "graphing/graph/ui/asdialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <numbers>

#include "common/messages/messages.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/ui/tabelin.h"
#include "platform/canvas/canvas.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/typetext.h"
#include "testsupport/ui/modal.h"

namespace asdialogs_test {

using namespace graphing;

template <class T>
T* Child(QWidget& d, const char* name)
{
    // The search goes through nested children and matches type as well as name. EXPECT is used
    // because ASSERT needs a function returning void, so a failed search is reported by name and
    // null is returned.
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Names(QWidget& d, const char* x, const char* y)
{
    // setEditText puts the text in directly, without key presses. Tests that depend on real typing
    // send keys to the edit instead.
    Child<QComboBox>(d, "ComboBox1")->setEditText(QString::fromLatin1(x));
    Child<QComboBox>(d, "ComboBox2")->setEditText(QString::fromLatin1(y));
}

std::unique_ptr<t_assen> Axes(const char* x = "x", const char* y = "y")
{
    // The ranges are in order and the default names differ, so a test that changes one thing meets
    // no other complaint from the dialogs.
    auto a = t_assen::CreateWithRanges("-10", "10", "-5", "5");
    a->xname = x;
    a->yname = y;
    return a;
}

std::unique_ptr<tfunctie> Formula(const char* name, bool table)
{
    auto f = std::make_unique<tfunctie>();
    f->SetName(name);
    if (table) {
        ttabellist pts;
        // A single point is enough to make the formula a table, which is what the calculus test
        // later asks of the one formula that survives.
        pts.Add(std::make_unique<ttabelrec>(ttabelrec{1, 1, "1", "1"}));
        WriteTablePoints(*f, pts);
    }
    return f;
}

class AxesDialogs : public ::testing::Test {
protected:
    void SetUp() override { currentProfile = &profile_; }
    // The calculus test fills module-wide variables, which would otherwise leak into the next
    // test. They are reset while the profile is still set, and the profile pointer is cleared
    // before the member it points to is destroyed.
    void TearDown() override
    {
        ResetCalculusState();
        currentProfile = nullptr;
    }
    tinstelobject profile_;
    // Stands in for the message boxes: a test reads the texts shown from messages and puts the
    // buttons to be pressed in answers beforehand.
    common::trecordingsink sink;
};

TEST_F(AxesDialogs, ThePreviewMarksUserTicksOnlyWhenSet)
{
    auto dark = [](const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 100; };
    auto axes = Axes();
    // With the origins and the vertical step unset, neither pass can draw vertical ticks. The
    // horizontal step is set separately in each pass.
    axes->xorigin = axes->yorigin = axes->ystep = UnsetValue;
    QImage image(304, 196, QImage::Format_RGB32);
    // Whole-number division gives ox = 50, oy = 147 and tick = 254 * 3 / 7 + 50 = 158, the column
    // where the horizontal tick is looked for.
    const int ox = 304 / 6, oy = 196 * 3 / 4, tick = (304 - ox) * 3 / 7 + ox;
    // The pass without ticks comes first, because both passes draw on the same image and a tick
    // from an earlier pass could be mistaken for a new one.
    for (bool ticks : {false, true}) {
        axes->userticks = ticks;
        axes->xstep = ticks ? 1 : UnsetValue;
        {
            // The inner block ends the canvas before the image's pixels are read.
            canvas::tcanvas c(image);
            DrawAxesPreview(c, *axes);
        }
        EXPECT_TRUE(dark(image, ox, 10));       // the vertical axis
        EXPECT_TRUE(dark(image, 200, oy));      // the horizontal axis
        // The pixel lies 4 above the horizontal axis, at (158, 143), so the dark axis line itself
        // cannot satisfy the check.
        EXPECT_EQ(dark(image, tick, oy - 4), ticks);
        EXPECT_FALSE(dark(image, ox + 3, oy / 7));  // no vertical ticks without yorigin or ystep
    }
}

TEST_F(AxesDialogs, EqualNamesInAnyCaseAreRefused)
{
    TasnaamForm f;
    f.axes = Axes();
    f.show();
    Names(f, "x", "X");
    // OK is enabled because neither name is blank. Equality is judged on the click, which is why
    // the refusal shows up as a message and not as a disabled button.
    EXPECT_TRUE(Child<QPushButton>(f, "OKBtn")->isEnabled());
    Child<QPushButton>(f, "OKBtn")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Vertical and horizontal axes must have different labels");
    EXPECT_TRUE(f.isVisible());
    // A blank name leaves OK disabled.
    Names(f, "t", " ");
    EXPECT_FALSE(Child<QPushButton>(f, "OKBtn")->isEnabled());
}

// The labels are the formulas' variables: a label typed with letters the formulas cannot use
// (Greek, letters outside Western Europe's) is refused with a message, accented ones are kept.
TEST_F(AxesDialogs, LabelsWithLettersFormulasCannotUseAreRefused)
{
    // Messages hold one byte per letter: a letter outside that set appears as a question mark,
    // while an accented one keeps its byte, such as \xf3. That literal is split after \xf3 because
    // the d that follows is a hexadecimal digit and would be read as part of the escape.
    const struct {
        QString x, y;
        std::string message, kept;  // the message, else the horizontal label kept
    } cases[] = {
        {QStringLiteral("\u03b8"), QStringLiteral("y"), "The label ? holds letters that formulas cannot use.\rChoose a label without them.", ""},
        {QStringLiteral("x"), QStringLiteral("\u0141\u00f3d\u017a"), "The label ?\xf3" "d? holds letters that formulas cannot use.\rChoose a label without them.", ""},
        {QStringLiteral("t\u00e9"), QStringLiteral("h\u00f6he"), "", "t\xe9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x.toStdString() + " " + c.y.toStdString());
        sink.messages.clear();
        TasnaamForm f;
        f.axes = Axes();
        f.show();
        for (auto [box, text] : {std::pair{"ComboBox1", c.x}, std::pair{"ComboBox2", c.y}}) {
            QLineEdit* edit = Child<QComboBox>(f, box)->lineEdit();
            // The name already in the box is selected first, so that the typed text replaces it
            // instead of being added to it.
            edit->selectAll();
            testsupport::TypeText(edit, text);
        }
        Child<QPushButton>(f, "OKBtn")->click();
        if (c.message.empty()) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_EQ(f.axes->xname, c.kept);
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_TRUE(f.isVisible());
        }
    }
}

TEST_F(AxesDialogs, ACaseOnlyRenameInGraphModeAsksFirstAndReportsAChange)
{
    auto doc = NewGraphDocument();
    doc->axes = Axes();
    doc->Add(Formula("f", false));
    t_assen& axes = *doc->axes;
    std::unique_ptr<t_assen> result;
    bool replace = false, changed = false;

    // No: the dialog stays; Cancel then hands back nothing.
    sink.answers = {common::mrNo};
    // The callback has to be registered before the dialog is opened, since AxisNamesDialog does
    // not return until the dialog is closed. The same order holds wherever OnNextModal is used.
    testsupport::OnNextModal([](QWidget* w) {
        Names(*w, "X", "y");
        Child<QPushButton>(*w, "OKBtn")->click();
        // This is checked inside the callback, while the dialog is still running: after the answer
        // No it must remain open, and it takes Cancel to end it.
        EXPECT_TRUE(w->isVisible());
        Child<QPushButton>(*w, "CancelBtn")->click();
    });
    AxisNamesDialog(false, doc.get(), axes, result, replace, changed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not all formulas can be saved.\rContinue?");
    EXPECT_FALSE(result);
    EXPECT_FALSE(replace);
    EXPECT_FALSE(changed);

    sink.answers = {common::mrYes};
    testsupport::OnNextModal([](QWidget* w) {
        Names(*w, "X", "y");
        Child<QPushButton>(*w, "OKBtn")->click();
    });
    AxisNamesDialog(false, doc.get(), axes, result, replace, changed);
    // The sink was not emptied between the two runs, so 2 means one question in each.
    EXPECT_EQ(sink.messages.size(), 2u);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->xname, "X");
    EXPECT_TRUE(replace);
    EXPECT_TRUE(changed);
}

TEST_F(AxesDialogs, AUnitChangeGoesIntoTheCallersAxes)
{
    auto doc = NewGraphDocument();
    doc->axes = Axes();
    doc->Add(Formula("f", false));
    std::unique_ptr<t_assen> result;
    // replace starts as true so that the test can tell a dialog that clears it from one that
    // leaves it alone.
    bool replace = true, changed = false;
    testsupport::OnNextModal([](QWidget* w) {
        // The unit is 31 letters long, one more than is kept, so the check for 30 below also
        // proves the cut.
        Child<QComboBox>(*w, "ComboBox3")->setEditText(QString(31, QChar('m')));
        Child<QComboBox>(*w, "ComboBox4")->setEditText(QStringLiteral("euro"));
        Child<QPushButton>(*w, "OKBtn")->click();
    });
    AxisNamesDialog(false, doc.get(), *doc->axes, result, replace, changed);
    // No question is asked although the document holds a formula, because the names stay the same.
    // For that reason no new axes are handed back either, and the units are found in the
    // document's own axes.
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(result);
    EXPECT_FALSE(replace);
    EXPECT_FALSE(changed);
    EXPECT_EQ(doc->axes->xunit, std::string(30, 'm'));
    EXPECT_EQ(doc->axes->yunit, "euro");
}

TEST_F(AxesDialogs, ExampleButtonsFillTheFourBoxes)
{
    profile_.vbx2 = "Time";
    profile_.vby2 = "Distance";
    profile_.vbxe2 = "hours";
    profile_.vbye2 = "km";
    TasnaamForm f;
    f.axes = Axes();
    f.show();
    Child<QToolButton>(f, "SpeedButton2")->click();
    EXPECT_EQ(Child<QComboBox>(f, "ComboBox1")->currentText(), "Time");
    EXPECT_EQ(Child<QComboBox>(f, "ComboBox4")->currentText(), "km");
    // OK has not been pressed: the example button writes to the dialog's axes as well as to the
    // boxes. Between them the four checks cover each name and each unit once.
    EXPECT_EQ(f.axes->yname, "Distance");
    EXPECT_EQ(f.axes->xunit, "hours");
}

TEST_F(AxesDialogs, TabGoesFromEachNameToItsUnit)
{
    // Typed as a pupil reads the dialog: name, Tab, unit, Tab, next name, Tab, its unit.
    TasnaamForm f;
    f.axes = std::make_unique<t_assen>();
    f.show();
    f.activateWindow();
    QComboBox* first = Child<QComboBox>(f, "ComboBox1");
    first->setFocus();
    // Focus is settled by events, so they are processed before the first question about which
    // widget has it.
    QApplication::processEvents();
    // No suggestion in the lists begins with these, so none is completed.
    const char* typed[] = {"Hour", "min", "Road", "km"};
    for (size_t i = 0; i < 4; ++i) {
        // Keys go to whichever widget has the focus, not to a box looked up by name. A wrong tab
        // order therefore puts a word in the wrong box. The expected path is ComboBox1, 3, 2, 4,
        // and no Tab follows the last word.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << i;
        QTest::keyClicks(focused, QString::fromLatin1(typed[i]));
        if (i < 3) QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(first->currentText(), "Hour");
    EXPECT_EQ(Child<QComboBox>(f, "ComboBox3")->currentText(), "min");
    EXPECT_EQ(Child<QComboBox>(f, "ComboBox2")->currentText(), "Road");
    EXPECT_EQ(Child<QComboBox>(f, "ComboBox4")->currentText(), "km");
}

TEST_F(AxesDialogs, RangeChecksInOrder)
{
    // The rows follow the order of the checks. An empty end is refused on the horizontal axis but
    // allowed on the vertical one, which is how the row 3 to 3 gets as far as the domain check.
    // Equal ends have a message of their own on the horizontal axis; on the vertical axis they
    // share the one for reversed ends.
    struct Case {
        const char *x1, *x2, *y1, *y2, *message;
    } cases[] = {
        {"a", "5", "", "", "Starting point of the horizontal axis is incorrect"},
        {"0", "", "", "", "End point of the horizontal axis is incorrect"},
        {"0", "5", "b", "", "Minimum vertical axis not correct"},
        {"0", "5", "", "c", "End point of the vertical axis is incorrect"},
        {"3", "3", "", "", "Choose larger domain or range"},
        {"5", "3", "", "", "Choose minimum domain < maximum"},
        {"0", "5", "4", "2", "Choose minimum range<maximum"},
        {"0", "5", "2", "2", "Choose minimum range<maximum"},
    };
    for (const Case& c : cases) {
        sink.messages.clear();
        TasgetalForm f;
        f.axes = Axes();
        f.show();
        Child<tnumberedit>(f, "xminEdit")->SetNumberEditText(c.x1);
        Child<tnumberedit>(f, "xmaxEdit")->SetNumberEditText(c.x2);
        Child<tnumberedit>(f, "yminEdit")->SetNumberEditText(c.y1);
        Child<tnumberedit>(f, "ymaxEdit")->SetNumberEditText(c.y2);
        Child<QPushButton>(f, "OKBtn")->click();
        // Exactly one message shows that checking stops at the first fault found.
        ASSERT_EQ(sink.messages.size(), 1u) << c.message;
        EXPECT_EQ(sink.messages[0].text, c.message);
        EXPECT_TRUE(f.isVisible());
    }
    // A vertical range with one end empty passes.
    sink.messages.clear();
    TasgetalForm f;
    f.axes = Axes();
    f.show();
    Child<tnumberedit>(f, "yminEdit")->SetNumberEditText("");
    Child<tnumberedit>(f, "ymaxEdit")->SetNumberEditText("3");
    Child<QPushButton>(f, "OKBtn")->click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.axes->ymintext, "");
    EXPECT_EQ(f.axes->ymax, 3);
}

TEST_F(AxesDialogs, PresetFourIsTwoPiByOneAndAHalfAndDropsUserTicks)
{
    auto axes = Axes();
    // User ticks and a step are set beforehand, so that their absence from the result must come
    // from the preset. In the same way changed starts as true and has to be cleared.
    axes->userticks = true;
    axes->xstep = 2;
    std::unique_ptr<t_assen> result;
    bool changed = true, ok = false;
    testsupport::OnNextModal([](QWidget* w) {
        Child<QToolButton>(*w, "SpeedButton5")->click();
        Child<QPushButton>(*w, "OKBtn")->click();
    });
    AxisSettingsDialog(false, nullptr, true, changed, ok, result, *axes);
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_TRUE(ok);
    ASSERT_TRUE(result);
    EXPECT_FALSE(changed);
    EXPECT_EQ(result->xmin, 0);
    // Two pi has no exact binary value, so it is compared with a tolerance. 1.5 has one, and the
    // vertical ends can be compared exactly.
    EXPECT_NEAR(double(result->xmax), 2 * std::numbers::pi, 1e-12);
    EXPECT_EQ(result->xmaxtext, "2p");
    EXPECT_EQ(result->ymin, -1.5L);
    EXPECT_EQ(result->ymax, 1.5L);
    EXPECT_FALSE(result->userticks);
    EXPECT_EQ(result->xstep, UnsetValue);
    // The caller's axes are untouched.
    EXPECT_TRUE(axes->userticks);
}

TEST_F(AxesDialogs, TickLayoutMakesANegativeIntervalAutomatic)
{
    Tasinstelform f;
    f.axes = Axes();
    f.axes->userticks = false;
    f.Prepare();
    EXPECT_TRUE(Child<tnumberedit>(f, "xStartEdit")->IsBlankText());
    // The form is never shown in this test, so isVisible would be false for every child.
    // isVisibleTo tells whether the box would appear along with its form.
    EXPECT_FALSE(Child<QComboBox>(f, "xPiChoice")->isVisibleTo(&f));
    // The same -1 goes into both boxes to show the difference: a starting point may be negative
    // and is kept, whereas the interval turns into UnsetValue.
    Child<tnumberedit>(f, "xStartEdit")->SetNumberEditText("-1");
    Child<tnumberedit>(f, "xStepEdit")->SetNumberEditText("-1");
    Child<QCheckBox>(f, "yPiCheck")->setChecked(true);
    EXPECT_TRUE(Child<QComboBox>(f, "yPiChoice")->isVisibleTo(&f));
    Child<QComboBox>(f, "yPiChoice")->setCurrentIndex(2);
    Child<QRadioButton>(f, "yWithoutNumbers")->click();
    Child<QPushButton>(f, "OKBtn")->click();
    EXPECT_TRUE(f.axes->userticks);
    EXPECT_EQ(f.axes->xorigin, -1);
    EXPECT_EQ(f.axes->xstep, UnsetValue);
    EXPECT_EQ(f.axes->yorigin, UnsetValue);
    // The number stored is the list index plus one, so index 2 becomes 3. That leaves 0 for an
    // axis whose pi box is not ticked, as the horizontal one shows below.
    EXPECT_EQ(f.axes->ypimarks, 3);
    EXPECT_EQ(f.axes->ypilabels, 2);
    EXPECT_EQ(f.axes->xpimarks, 0);
    // Shown again, the boxes and pi choices come back.
    Tasinstelform g;
    // The second form gets a copy, as the first still owns its axes. Prepare has to turn the
    // stored 3 back into index 2.
    g.axes = CopyAxes(*f.axes);
    g.Prepare();
    EXPECT_EQ(Child<tnumberedit>(g, "xStartEdit")->value(), -1);
    EXPECT_TRUE(Child<QCheckBox>(g, "yPiCheck")->isChecked());
    EXPECT_EQ(Child<QComboBox>(g, "yPiChoice")->currentIndex(), 2);
}

TEST_F(AxesDialogs, ANameChangeInCalculusModeLeavesOnlyTheTables)
{
    moduleGraphDocument = NewGraphDocument();
    moduleGraphDocument->axes = Axes();
    moduleGraphDocument->Add(Formula("f", false));
    moduleGraphDocument->Add(Formula("t", true));
    moduleGraphDocument->Add(Formula("g", false));
    // This pointer refers to a formula the document owns, while the second function is an object
    // of its own. Both must be empty afterwards: the first would otherwise point to a deleted
    // formula, and the second is not removed along with the document's list.
    calculusFunction = moduleGraphDocument->Formula(0);
    calculusSecondFunction = Formula("F", false);
    RegisterGraphFunctions(*moduleGraphDocument);

    sink.answers = {common::mrYes};
    std::unique_ptr<t_assen> result;
    bool changed = false, ok = false;
    // The callbacks are nested because the dialogs are. The inner one must be in place before
    // LabelsBtn is clicked, as that click does not return until the names dialog has closed; after
    // that OK ends the settings dialog.
    testsupport::OnNextModal([](QWidget* settings) {
        // The names dialog opens from "Labels"; a change of case alone asks the question.
        testsupport::OnNextModal([](QWidget* names) {
            Names(*names, "X", "y");
            Child<QPushButton>(*names, "OKBtn")->click();
        });
        Child<QPushButton>(*settings, "LabelsBtn")->click();
        Child<QPushButton>(*settings, "OKBtn")->click();
    });
    AxisSettingsDialog(true, nullptr, true, changed, ok, result, *moduleGraphDocument->axes);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Formula(s) deleted because of change of labels. Continue");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(changed);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->xname, "X");
    // Of f, t and g only the table t is left. It stood between the two others, so the removal has
    // to work on both sides of it.
    ASSERT_EQ(moduleGraphDocument->Count(), 1);
    EXPECT_TRUE(moduleGraphDocument->Formula(0)->IsTable());
    EXPECT_EQ(calculusFunction, nullptr);
    EXPECT_EQ(calculusSecondFunction, nullptr);
}

}  // namespace asdialogs_test
