// The formula option dialogs offscreen: the restricted domain and its checks, the drawing mode
// and number of points, and the number asked for when the program cannot compute one.
#include "graphing/graph/ui/optiesform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <numbers>

#include "common/messages/messages.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/twegetal.h"
#include "testsupport/qtapp.h"

namespace optiesform_test {

using namespace graphing;

// Finds a control at any depth by type and object name. A missing one fails the test by name, but
// execution goes on with the null pointer.
template <class T>
T* Child(QWidget& d, const char* name)
{
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// One dialog goes through a refused OK and then an accepted one. The formula keeps each bound
// twice, as typed text and as a number, and both forms are checked after the accepted OK.
TEST(DomainOptions, EqualBoundsAreRefusedAndAnEmptyStartIsNoBound)
{
    // Collects messages in place of a message box, which would otherwise wait for a user. It is
    // declared before the dialog and so outlives it.
    common::trecordingsink sink;
    tfunctie f;
    f.domainfromtext = "2";
    f.domaintotext = "2";
    f.domainfrom = 2;
    f.domainto = 2;
    f.integerdomain = true;
    Toptiekortform d;
    // Set before show, because the checks right after it expect the fields to be filled from the
    // formula already.
    d.formula = &f;
    d.show();
    EXPECT_EQ(Child<tnumberedit>(d, "NumberEdit1")->Text(), "2");
    EXPECT_TRUE(Child<QCheckBox>(d, "CheckBox1")->isChecked());
    Child<QPushButton>(d, "OKbtn")->click();
    // An assertion that stops the test, since the next line indexes the first message.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Choose minimum domain < maximum");
    EXPECT_TRUE(d.isVisible());

    Child<tnumberedit>(d, "NumberEdit1")->SetNumberEditText("");
    Child<tnumberedit>(d, "NumberEdit2")->SetNumberEditText("5");
    Child<QCheckBox>(d, "CheckBox1")->setChecked(false);
    Child<QPushButton>(d, "OKbtn")->click();
    // Still one message, so the second OK raised no new complaint.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // An empty start is stored as -1e100 with empty text. The L suffix matters: 1e100 has no exact
    // binary form, so a double literal could differ from the long double value in an exact
    // comparison.
    EXPECT_EQ(f.domainfrom, -1e100L);
    EXPECT_EQ(f.domainfromtext, "");
    EXPECT_EQ(f.domainto, 5);
    EXPECT_EQ(f.domaintotext, "5");
    EXPECT_FALSE(f.integerdomain);
}

// The start "p/2" is evaluated with p as pi, giving about 1.5708, while its text is kept as typed.
// The end "zz" cannot be read, so the message names the end point; emptying that field then lets
// the same dialog close, with 1e100 for no upper bound.
TEST(DomainOptions, ABoundMayBeAnExpressionAndABadOneIsNamed)
{
    common::trecordingsink sink;
    tfunctie f;
    Toptiekortform d;
    d.formula = &f;
    d.show();
    Child<tnumberedit>(d, "NumberEdit1")->SetNumberEditText("p/2");
    Child<tnumberedit>(d, "NumberEdit2")->SetNumberEditText("zz");
    Child<QPushButton>(d, "OKbtn")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "End point of the horizontal axis is incorrect");
    Child<tnumberedit>(d, "NumberEdit2")->SetNumberEditText("");
    Child<QPushButton>(d, "OKbtn")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Cast because EXPECT_NEAR compares doubles.
    EXPECT_NEAR(double(f.domainfrom), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(f.domainfromtext, "p/2");
    EXPECT_EQ(f.domainto, 1e100L);
}

// Draw mode 3 belongs to RadioButton4; points mode 2 belongs to RadioButton7 and 0 to
// RadioButton5. A bound that was never set shows as an empty field, while -2.5 shows as its
// number.
TEST(DrawingOptions, BinaryPlotOpensCheckedAndStaysOnOK)
{
    tfunctie f;
    f.drawmode = 3;
    f.pointsmode = 2;
    f.domainfrom = -2.5L;
    Toptiefunform d;
    d.formula = &f;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Extra options for functions");
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton4")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton4")->isVisible());
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton7")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(d, "Edit1")->text(), "-2.5");
    EXPECT_EQ(Child<QLineEdit>(d, "Edit2")->text(), "");
    Child<QLineEdit>(d, "Edit2")->setText("4");
    // Checking this button must change only the points mode, from 2 to 0. Draw mode stays 3, so
    // the two sets of radio buttons have to be independent of each other.
    Child<QRadioButton>(d, "RadioButton5")->setChecked(true);
    Child<QPushButton>(d, "OKbtn")->click();
    EXPECT_EQ(f.drawmode, 3);
    EXPECT_EQ(f.pointsmode, 0);
    EXPECT_EQ(f.domainfrom, -2.5L);
    EXPECT_EQ(f.domainto, 4);
}

TEST(NumberQuestion, OkOnlyForANumber)
{
    Tgetalform d;
    EXPECT_EQ(d.windowTitle(), "Probleem!!!");
    d.Label1()->setText(QStringLiteral("The program cannot calculate f(0)"));
    d.show();
    auto* ok = Child<QPushButton>(d, "OKbtn");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(Child<QPushButton>(d, "CancelBtn")->text(), "Annuleren");
    EXPECT_EQ(Child<QLabel>(d, "Label2")->text(), "Define it");
    auto* edit = Child<QLineEdit>(d, "Edit1");
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_FALSE(ok->isEnabled());
    // Replaces "ab" from code, so the dialog has to react to changes that were not typed as well.
    edit->setText(QStringLiteral("2,5"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(d.number, 2.5L);
    edit->setText(QStringLiteral("2,5x"));
    EXPECT_FALSE(ok->isEnabled());
}

}  // namespace optiesform_test
