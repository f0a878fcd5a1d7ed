// The screening window opened the user's way (module 5022 under the Classic edition), driven
// through its controls, checked on its model, its labels and its drawn grid.
#include "classic/modules/screening/ui/screeningform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "classic/app/edition.h"
#include "common/frame/hintset.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/output/printbmpform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

// Runs the window through the module start instead of constructing it, so the checks execute
// inside its modal loop. Before a test body the edition, the module registration and the random
// seed are set again, which makes an experiment repeat with the same persons. The edition is
// global state, so it goes back to a default one afterwards.
struct ScreeningWindow : ::testing::Test {
    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterScreeningModule();
        rtl::SetRandSeed(5022);
    }
    void TearDown() override { stats::SetEdition(stats::tedition()); }

    void Open(const std::function<void(TScreeningform&)>& checks) {
        bool ran = false;
        // The handler has to be in place before startenmodule, which does not return until the
        // window closes. An ASSERT that fails inside the checks leaves just that lambda: the click
        // on okbtn still follows and ends the modal loop.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TScreeningform*>(m);
            ASSERT_NE(w, nullptr) << "another window opened for 5022";
            w->resize(800, 600);
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->okbtn->click();
        });
        int code = ScreeningModuleCode;
        stats::startenmodule(code);
        // Catches the case where no window opened or it had another type; the checks would
        // otherwise be skipped silently.
        EXPECT_TRUE(ran);
    }
};

// The grid as drawn, and the colour at the middle of a person's cell and on its cross.
QImage GridImage(TScreeningform& w) {
    QImage image(w.DrawGrid1->viewport()->size(), QImage::Format_RGB32);
    // Green is no cell colour, so a spot the grid failed to paint cannot pass for a healthy
    // person's white.
    image.fill(Qt::green);
    QPainter p(&image);
    w.DrawGrid1->PaintCells(p, image.rect());
    return image;
}
QRgb Inside(const QImage& image, int index) {
    // Persons fill the grid row by row. With 50 columns, person 120 is in column 20 of row 2, and
    // the point read is (303, 38), left of the middle so that a cross does not hide the fill.
    const int c = index % ScreeningColumns, r = index / ScreeningColumns;
    return image.pixel(c * 15 + 3, r * 15 + 8);
}
QRgb Centre(const QImage& image, int index) {
    const int c = index % ScreeningColumns, r = index / ScreeningColumns;
    // Offset 7 is the middle of a 15-pixel cell (0 to 14): black where a cross runs, the fill
    // colour where there is none.
    return image.pixel(c * 15 + 7, r * 15 + 7);
}

TEST_F(ScreeningWindow, OpensFreshWithTheDefaults) {
    Open([](TScreeningform& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Screening"));
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("1 %"));
        EXPECT_EQ(w.Edit2->text(), QStringLiteral("10 %"));
        EXPECT_EQ(w.Edit3->text(), QStringLiteral("9 %"));
        for (QLabel* l : {w.Label6, w.Label8, w.Label11, w.Label12, w.Label13}) EXPECT_EQ(l->text(), QStringLiteral("...."));
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("10 000"));
        // Twenty pixels of the width are kept out of the cells and the division rounds down: a
        // grid 760 wide gets 740 / 15 = 49 columns.
        EXPECT_EQ(ScreeningColumns, (w.DrawGrid1->width() - 20) / 15);
        EXPECT_EQ(w.DrawGrid1->ColCount(), ScreeningColumns);
        // The extra row takes the remainder: 49 columns give 204 full rows for 9996 persons and a
        // 205th for the last 4.
        EXPECT_EQ(w.DrawGrid1->RowCount(), 10000 / ScreeningColumns + 1);
        const QImage g = GridImage(w);
        EXPECT_EQ(Inside(g, 0), qRgb(255, 255, 255));
        EXPECT_EQ(Centre(g, 0), qRgb(255, 255, 255)) << "no cross";
        w.RadioNumbers->click();
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("0.01"));
        EXPECT_EQ(w.Edit2->text(), QStringLiteral("1/10"));
        EXPECT_EQ(w.Edit3->text(), QStringLiteral("9/100"));
        w.RadioPercentage->click();
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("1 %"));
        EXPECT_EQ(w.Edit2->text(), QStringLiteral("10 %"));
        EXPECT_EQ(w.Edit3->text(), QStringLiteral("9 %"));
    });
}

// Clicking "Numbers" takes the focus from the prevalence box, which the window wrote itself: that
// reads nothing, so the prevalence stays the 0.01 it was given.
TEST_F(ScreeningWindow, LeavingThePrevalenceBoxUntouchedKeepsItsNumber) {
    Open([](TScreeningform& w) {
        // A widget reports focus only while its window is the active one.
        w.activateWindow();
        w.Edit1->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(w.Edit1->hasFocus());
        // A real mouse click is needed because click() would leave the focus where it is. The
        // point near the left edge hits the indicator; the middle of a wide radio button can lie
        // beyond its clickable part.
        QTest::mouseClick(w.RadioNumbers, Qt::LeftButton, {}, QPoint(8, w.RadioNumbers->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(w.RadioNumbers->isChecked());
        EXPECT_FALSE(w.Edit1->hasFocus());
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("0.01"));
        EXPECT_EQ(w.Edit2->text(), QStringLiteral("1/10"));
        EXPECT_EQ(w.Edit3->text(), QStringLiteral("9/100"));
        // A typed value is still read when the box is left.
        w.Edit1->setFocus();
        w.Edit1->selectAll();
        QTest::keyClicks(w.Edit1, "0.5");
        // Moving the focus on is what makes the window read the box. In number mode 0.5 is the
        // chance itself, not half a percent.
        w.Edit2->setFocus();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(double(w.Model().prevalence.value), 0.5);
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("0.5"));
    });
}

TEST_F(ScreeningWindow, ExperimentCountsSentenceAndSort) {
    Open([](TScreeningform& w) {
        w.Button2->click();  // Sort before any experiment: all white
        EXPECT_EQ(Inside(GridImage(w), 0), qRgb(255, 255, 255));
        w.Button1->click();
        const auto& c = w.Model().counts;
        // The four codes divide the population: 1 sick and positive, 2 sick and negative, 3
        // healthy and positive, 4 healthy and negative. With the defaults about 90, 10, 891 and
        // 9009 are expected, so roughly 9 % of the positive tests are sick persons.
        EXPECT_EQ(c[1] + c[2] + c[3] + c[4], 10000);
        EXPECT_EQ(w.Label6->text().toInt(), c[1]);
        EXPECT_EQ(w.Label8->text().toInt(), c[2]);
        EXPECT_EQ(w.Label11->text().toInt(), c[3]);
        EXPECT_EQ(w.Label12->text().toInt(), c[4]);
        EXPECT_TRUE(w.Label13->text().startsWith(
            QStringLiteral("Out of the %1 positive tests %2 do have the disease. That is ").arg(c[1] + c[3]).arg(c[1])));
        EXPECT_TRUE(w.Label13->text().endsWith(QStringLiteral(" %")));
        // The checks below need someone with code 2: with none, cell c[1] would already show a
        // healthy person.
        ASSERT_GT(c[2], 0) << "the seed gives a false negative";
        w.Button2->click();
        const QImage g = GridImage(w);
        // Reading order: red crossed, red, white crossed, white.
        EXPECT_EQ(Inside(g, 0), qRgb(255, 0, 0));
        EXPECT_EQ(Centre(g, 0), qRgb(0, 0, 0));
        // After sorting, a group starts at the sum of the counts before it. Counts of 90, 10, 891
        // and 9009 would put the starts at 0, 90, 100 and 991.
        EXPECT_EQ(Inside(g, c[1]), qRgb(255, 0, 0));
        EXPECT_EQ(Centre(g, c[1]), qRgb(255, 0, 0));
        EXPECT_EQ(Inside(g, c[1] + c[2]), qRgb(255, 255, 255));
        EXPECT_EQ(Centre(g, c[1] + c[2]), qRgb(0, 0, 0));
        EXPECT_EQ(Centre(g, c[1] + c[2] + c[3]), qRgb(255, 255, 255));
        // A copy, not a reference, so that the second sort is compared with the state before it.
        const auto sorted = w.Model().persons;
        w.Button2->click();
        EXPECT_EQ(w.Model().persons, sorted);
        // A new population size clears everything.
        w.ComboBox1->setCurrentIndex(0);
        EXPECT_EQ(w.Model().persons.size(), 1000u);
        EXPECT_EQ(w.Label13->text(), QStringLiteral("...."));
        EXPECT_EQ(w.DrawGrid1->RowCount(), 1000 / ScreeningColumns + 1);
        w.Button2->click();
        EXPECT_EQ(Inside(GridImage(w), 0), qRgb(255, 255, 255));
    });
}

TEST_F(ScreeningWindow, PrevalenceBoxAndErrorBoxes) {
    Open([](TScreeningform& w) {
        w.Edit1->setText(QStringLiteral("100%"));
        EXPECT_DOUBLE_EQ(double(w.Model().prevalence.value), 0.01) << "nothing until the box is left";
        // Escape drops the typed text and shows the stored prevalence again.
        QTest::keyClick(w.Edit1, Qt::Key_Escape);
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("1 %"));
        EXPECT_TRUE(w.Edit2->isVisibleTo(&w));
        w.Edit1->setText(QStringLiteral("100%"));
        // Return reads the box just as leaving it does; 100% is stored as 1.0.
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(double(w.Model().prevalence.value), 1.0);
        w.Edit2->setText(QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(double(w.Model().falseNegative.value), 0.0) << "at every change";
        // The error boxes are read while the user types, so the text must stay as typed and not
        // turn into "0 %".
        EXPECT_EQ(w.Edit2->text(), QStringLiteral("0"));
        w.Button1->click();
        // Everyone is sick and no sick person is missed, so the outcome is certain whatever the
        // random numbers, and the sentence can be compared in full.
        EXPECT_EQ(w.Model().counts[1], 10000);
        const QImage g = GridImage(w);
        EXPECT_EQ(Inside(g, 0), qRgb(255, 0, 0));
        // Takes the first cell of the eleventh row, or the last person if the grid is so wide that
        // this row does not exist.
        EXPECT_EQ(Inside(g, 9999 < ScreeningColumns * 10 ? 9999 : ScreeningColumns * 10), qRgb(255, 0, 0));
        EXPECT_EQ(w.Label13->text(), QStringLiteral("Out of the 10000 positive tests 10000 do have the disease. That is 100.0 %"));
        w.Edit3->setText(QStringLiteral("0"));
        w.Edit1->setText(QStringLiteral("0"));
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        w.Button1->click();
        // Without sick persons or false positives nobody tests positive. The share would be 0 / 0,
        // so the sentence ends before the percentage.
        EXPECT_EQ(w.Label13->text(), QStringLiteral("Out of the 0 positive tests 0 do have the disease."));
    });
}

TEST_F(ScreeningWindow, GridShapeFollowsTheWidth) {
    Open([](TScreeningform& w) {
        // 10 000 persons over 100 columns: one empty row at the end.
        w.resize(100 * 15 + 20 + (w.width() - w.DrawGrid1->width()), w.height());
        QTest::qWait(1);
        ASSERT_EQ(ScreeningColumns, 100);
        EXPECT_EQ(w.DrawGrid1->RowCount(), 101);
        w.resize(200, w.height());
        QTest::qWait(1);
        // The row count divides by the columns, so a grid too narrow for one cell must still keep
        // one column.
        EXPECT_GE(ScreeningColumns, 1);
        EXPECT_EQ(w.DrawGrid1->ColCount(), ScreeningColumns);
    });
}

TEST_F(ScreeningWindow, InfoBalloonsAndOutput) {
    Open([](TScreeningform& w) {
        w.inforbutton->click();
        auto* hints = w.Hints();
        ASSERT_NE(hints, nullptr);
        auto* general = hints->Hint(QStringLiteral("shintalgemeen"));
        auto* suspected = hints->Hint(QStringLiteral("shintverdacht"));
        auto* prevalent = hints->Hint(QStringLiteral("shintvoorkomt"));
        ASSERT_TRUE(general && suspected && prevalent);
        EXPECT_TRUE(general->Elliptic());
        EXPECT_TRUE(general->Text().contains(QStringLiteral("160 gynecologists")));
        EXPECT_TRUE(suspected->Text().startsWith(QStringLiteral("False negative:The person has the cancer")));
        EXPECT_TRUE(suspected->Text().contains(QStringLiteral("\nFalse positive: The person does not")));
        EXPECT_EQ(prevalent->Text(), QStringLiteral("Percentage of the popolation which has the cancer"));
        EXPECT_TRUE(general->isVisible() && suspected->isVisible());
        // Emitting the signal stands in for the user closing one balloon; the other two must
        // disappear with it.
        emit prevalent->Closed();
        EXPECT_FALSE(general->isVisible());
        EXPECT_FALSE(suspected->isVisible());
        // Word: the client-area picture goes to the word processor.
        QImage sent;
        auto keep = stats::PictureToWordProcessor;
        stats::PictureToWordProcessor = [&](const QImage& i) { sent = i; };
        w.BitBtn2->click();
        // The hook is global and the lambda refers to the local image, so the old function goes
        // back before that image ends.
        stats::PictureToWordProcessor = keep;
        EXPECT_EQ(sent.size(), w.size());
        // Output: the shared picture window opens with it.
        bool shown = false;
        // Set before the click, since the output window runs its own modal loop on top of this one
        // and has to be closed from within.
        testsupport::OnNextModal([&](QWidget* m) {
            shown = true;
            m->close();
        });
        w.BitBtn4->click();
        EXPECT_TRUE(shown);
    });
}

}  // namespace
}  // namespace classic
