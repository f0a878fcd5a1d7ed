// The Classic distributions window opened the user's way (module codes under the Classic edition),
// driven through its controls by object name, checked on texts, tables and drawn pictures.
#include "classic/modules/distributions/ui/verdelingsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "classic/app/edition.h"
#include "stats/app/edition.h"
#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "platform/widgets/balloonhint.h"
#include "common/messages/messages.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/charts/ui/tests/axislabels.h"
#include "stats/draw/axisfont.h"
#include "stats/modules/distributions/ui/tests/openwindow.h"
#include "stats/numerics/gammanormal.h"
#include "testsupport/pixels.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/largefont.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace classic {
namespace {

// The Classic edition with its launchers of the distributions codes, as its start sets them.
class ClassicDistributions : public ::testing::Test {
protected:
    // The edition is set before a window opens, and the launchers are registered after it, so that
    // the module codes lead to the Classic windows.
    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterDistributionModules();
    }
    // The edition outlives a single test, so a default one is put back for whatever runs next in
    // the same process.
    void TearDown() override { stats::SetEdition(stats::tedition()); }

    // The help numbers asked for while a window is open. Tests clear the list just before a click,
    // so that an exact comparison covers that click alone.
    std::vector<int> helps;
    // Opens the window through its module code and runs the checks on it while it is open. The
    // cast proves that the Classic class was launched; when it fails, the assertion leaves only
    // the inner function, so the checks are skipped and the test is marked as failed.
    void Open(int code, const std::function<void(Tverdelingsform&)>& checks) {
        stats::testing::OpenDistributions(code, helps, [&](stats::Tverdelingsform& w) {
            auto* c = qobject_cast<Tverdelingsform*>(&w);
            ASSERT_NE(c, nullptr) << "Tabulon's window opened for " << code;
            checks(*c);
        });
    }
};

// The text of the notice on show, or an empty string when it is hidden. A comparison with ""
// therefore means that the user sees no complaint, even if an older message is still stored.
QString Notice(Tverdelingsform& w) { return w.faltbutton->isVisible() ? w.faltbutton->Message() : QString(); }

// Opens one window per code and checks what differs between the codes: page, title, which buttons
// show, and the help number. The hidden tab bar is what keeps the user on the page the code chose.
TEST_F(ClassicDistributions, EachCodeOpensItsFixedPage) {
    // The flag original stands for Veegbutton, which only the normal page shows; listbuttons
    // stands for SpeedButton1 and wisbutton, which only the plots page shows.
    const struct {
        int code, page;
        const char* title;
        bool original, listbuttons;
        int help;
    } cases[] = {{2001, BinomialPage, "Binomial distribution", false, false, 170},
                 {2002, NormalPage, "Normal distribution", true, false, 1100},
                 {2003, PlotsPage, "Plots of distributions", false, true, 620},
                 {2005, HyperPage, "Hyper geometric distribution", false, false, 730},
                 {2006, PoissonPage, "Poisson distribution", false, false, 1330},
                 {2007, DicePage, "Central Limit theorem", false, false, 200}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        // The list is shared by the windows of this loop; without clearing it the second code
        // would also find the first one's number.
        helps.clear();
        Open(k.code, [&](Tverdelingsform& w) {
            EXPECT_EQ(w.NotebookPage(), k.page);
            EXPECT_EQ(w.Notebook1->objectName(), "Notebook1");
            EXPECT_FALSE(w.Notebook1->tabBar()->isVisible());
            EXPECT_EQ(w.titellabel->text(), k.title);
            EXPECT_EQ(w.Veegbutton->isVisible(), k.original);
            EXPECT_EQ(w.SpeedButton1->isVisible(), k.listbuttons);
            EXPECT_EQ(w.wisbutton->isVisible(), k.listbuttons);
            EXPECT_FALSE(w.createsd->isVisible());
            EXPECT_EQ(w.DiceGraphs(), nullptr);
            w.HelpBtn->click();
        });
        // Compared after the window has closed, so a second help request made during closing would
        // be noticed too.
        EXPECT_EQ(helps, std::vector<int>{k.help});
    }
}

// Changes the normal page in several ways and the binomial page in one, then clicks Veegbutton.
// The first group must return to its starting values and the second must stay.
TEST_F(ClassicDistributions, OriginalRestoresTheNormalPageOnly) {
    Open(2002, [](Tverdelingsform& w) {
        w.LMDRadioButton2->click();  // two bounds
        w.LMDExtSpinEdit1->setValue(40);
        w.Radiomu1->click();
        // Makes sure that there is something to reset; if gezochte were still 0, the check after
        // the click would prove nothing.
        ASSERT_NE(w.gezochte, 0);
        w.Edit29->setText("3");
        w.Edit30->setText("2");
        w.Veegbutton->click();
        EXPECT_EQ(w.gezochte, 0);
        EXPECT_TRUE(w.radiogrens1->isChecked());
        EXPECT_EQ(w.Edit29->text(), "0");
        EXPECT_EQ(w.Edit30->text(), "1");
        EXPECT_EQ(w.Edit27->text(), "-2");
        EXPECT_EQ(w.Edit32->text(), "2");
        EXPECT_EQ(w.LMDExtSpinEdit1->value(), 40);  // the binomial page is left alone
        EXPECT_TRUE(w.aanpassen);
    });
}

// Selecting another page in the same window must change the help number and the hints with it,
// although the module code stays 2007.
TEST_F(ClassicDistributions, RootPageHelpAndNoHints) {
    Open(2007, [this](Tverdelingsform& w) {
        w.SelectPage(RootPage);
        // Whatever was recorded before the page change is dropped, so that just the root page's
        // number can be in the list.
        helps.clear();
        w.HelpBtn->click();
        EXPECT_EQ(helps, std::vector<int>{1740});
        EXPECT_FALSE(w.Veegbutton->isVisible());
        EXPECT_EQ(w.HelpContext(), 1740);
        w.inforbutton->click();
        // The Info button may be clicked here, but it must bring up no hint at all on this page.
        for (auto* h : w.hints->Hints()) EXPECT_FALSE(h->isVisible());
        // The dice page's hints are Tabulon's for the same kind of page.
        w.SelectPage(DicePage);
        w.inforbutton->click();
        ASSERT_NE(w.hints->Hint("shintalgemeen"), nullptr);
        EXPECT_TRUE(w.hints->Hint("shintalgemeen")->isVisible());
        EXPECT_EQ(w.hints->Hint("shinttabel"), nullptr);
    });
}

// Two fair throws give the sums 2 to 12, so 11 bars, with 7 the likeliest at 6 of 36. The variance
// is 2 * 35 / 12 = 5.83 and the SD 2.42.
TEST_F(ClassicDistributions, DicePageFairDieTwoThrows) {
    Open(2007, [](Tverdelingsform& w) {
        EXPECT_EQ(w.GroupBox7->title(), "Statistics");
        EXPECT_TRUE(w.RadioButton5->isChecked());
        w.spinedit13->setValue(2);
        ASSERT_TRUE(w.DiceChart().drawn);
        EXPECT_EQ(w.DiceChart().bars, 11);
        EXPECT_EQ(w.DiceChart().labels, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_NEAR(w.DiceChart().peak, 6.0 / 36, 1e-12);
        int blue = 0;
        const QImage img = w.PaintBox5->Picture();
        // Only every second pixel in both directions is looked at, so 50 hits stand for roughly
        // 200 blue pixels.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) blue += img.pixelColor(x, y) == QColor(Qt::blue);
        EXPECT_GT(blue, 50);  // the bars stand in the frame
        EXPECT_EQ(w.Label60->text(), "7.00");
        EXPECT_EQ(w.Label61->text(), "5.83");
        EXPECT_EQ(w.Label62->text(), "2.42");
        // For the mean of two throws the expectation and SD are halved and the variance is divided
        // by four: 5.83 becomes 1.46.
        w.RadioButton6->click();
        EXPECT_EQ(w.Label60->text(), "3.50");
        EXPECT_EQ(w.Label61->text(), "1.46");
        EXPECT_EQ(w.Label62->text(), "1.21");
    });
}

// Checks the top of the vertical axis against the rule in DrawDiceChart, first for one throw and
// then for ten, and the labels of both scales.
TEST_F(ClassicDistributions, DicePageScalesAndLabels) {
    Open(2007, [](Tverdelingsform& w) {
        const double sixth = 1.0 / 6;
        w.CheckBox12->setChecked(true);
        // Room for the curve of one die: 1.2 * 1.5 = 1.8 times the bar height of a sixth, so 0.3.
        EXPECT_NEAR(double(w.DiceChart().axismaximum), 1.8 * sixth, 1e-9);
        w.CheckBox12->setChecked(false);
        EXPECT_NEAR(double(w.DiceChart().axismaximum), 1.2 * sixth, 1e-9);
        w.RadioButton6->click();
        w.spinedit13->setValue(10);
        EXPECT_EQ(w.DiceChart().labels, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        // The stored peak is that of the sum, also when the mean is drawn, hence the extra factor
        // 10 for ten throws.
        EXPECT_NEAR(double(w.DiceChart().axismaximum), 1.2 * 10 * w.DiceChart().peak, 1e-9);
        w.RadioButton5->click();
        // Ten throws fall in the range with step 10, and the sums run from 10 to 60.
        EXPECT_EQ(w.DiceChart().labels, (std::vector<int>{10, 20, 30, 40, 50, 60}));
        // 3 is the last count with step 1, 150 lies in the range 100 to 199, and 200 is the first
        // with the largest step.
        EXPECT_EQ(DiceLabelStep(3), 1);
        EXPECT_EQ(DiceLabelStep(200), 200);
        EXPECT_EQ(DiceLabelStep(150), 50);
    });
}

// Six faces of 0.2 add up to 1.2. The page must say so, show the sum and Button4, and leave the
// chart undrawn.
TEST_F(ClassicDistributions, DicePageSumNotOne) {
    Open(2007, [](Tverdelingsform& w) {
        for (QLineEdit* e : w.dobbeledits) e->setText("0.2");
        EXPECT_EQ(Notice(w), "Sum of probabilities not equal to 1");
        EXPECT_EQ(w.Label37->text(), "Sum of probabilities: 1.20000");
        EXPECT_TRUE(w.Button4->isVisible());
        EXPECT_FALSE(w.DiceChart().drawn);
    });
}

// A negative face is refused with a message before it can count in the sum: Button4 stays hidden
// and the chart keeps the probabilities it had.
TEST_F(ClassicDistributions, DicePageNegativeFaceKeepsTheLastProbabilities) {
    common::trecordingsink sink;
    Open(2007, [&](Tverdelingsform& w) {
        w.spinedit13->setValue(2);
        // Only messages caused by the negative number may count towards the single one expected.
        sink.messages.clear();
        w.dobbeledits[0]->setText("-0.1");
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages.back().text, "Choose probability >0");
        EXPECT_FALSE(w.Button4->isVisible());
        EXPECT_TRUE(w.DiceChart().drawn);
        EXPECT_EQ(w.Label60->text(), "7.00");  // the fair die still drawn
    });
}

TEST_F(ClassicDistributions, PlotsPageRanges) {
    Open(2003, [](Tverdelingsform& w) {
        // Each row holds an edit, its least and greatest value, and the value it has when the page
        // opens.
        const std::tuple<QSpinBox*, int, int, int> ranges[] = {{w.SpinEdit5, 0, 100, 10},   {w.SpinEdit6, 2, 1000, 30},
                                                              {w.SpinEdit8, 1, 1000, 15},   {w.SpinEdit9, 0, 100, 2},
                                                              {w.Spinedit10, 0, 100, 2}};
        for (auto [s, lo, hi, start] : ranges) {
            EXPECT_EQ(s->minimum(), lo) << s->objectName().toStdString();
            EXPECT_EQ(s->maximum(), hi);
            EXPECT_EQ(s->value(), start);
        }
        EXPECT_TRUE(w.PaintBox4->isVisible());
    });
}

// Student's t and chi-square with 0 degrees of freedom join the list, have no density and so draw
// no curve; the page, its table and the other curves stay whole. The probabilities read "Prob. p".
TEST_F(ClassicDistributions, PlotsPageZeroDegreesOfFreedomAndProbabilityLabels) {
    Open(2003, [](Tverdelingsform& w) {
        for (const char* name : {"Label15", "Label21"}) {
            auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->text(), "Prob. p");
        }
        // Adds a distribution the way a user does: choose the kind, type the degrees of freedom,
        // click the button. Typing sends the number through the edit's own range check, so the
        // comparison before the click shows that 0 is really accepted.
        auto add = [&](int kind, QSpinBox* df, int value) {
            w.ComboBox1->setCurrentIndex(kind);
            df->setFocus();
            df->selectAll();
            QTest::keyClicks(df, QString::number(value));
            EXPECT_EQ(df->value(), value);
            w.Button1->click();
        };
        add(stats::distkind::StudentT, w.SpinEdit9, 0);  // red
        add(stats::distkind::ChiSquare, w.Spinedit10, 0);  // blue
        // Both entries must be in the list; otherwise the missing colours below could simply mean
        // that nothing was added.
        ASSERT_EQ(w.Distributions()->distributions.size(), 2u);
        EXPECT_EQ(w.Distributions()->distributions[0].int1, 0);
        EXPECT_EQ(w.Distributions()->distributions[1].int1, 0);
        ASSERT_TRUE(w.PlotPicture().drawn);
        const QImage& img = w.PaintBox4->Picture();
        EXPECT_EQ(testsupport::CountColour(img, canvas::clRed), 0);
        EXPECT_EQ(testsupport::CountColour(img, canvas::clBlue), 0);
        // P(X <= 1): t has none; chi-square with 0 degrees of freedom is all at 0.
        EXPECT_EQ(w.PlotCellText(1, 1), "--");
        EXPECT_EQ(w.PlotCellText(1, 2), "1.0000");
        // A third distribution with a proper density shows that the two without a curve do not
        // stop later ones from being drawn.
        add(stats::distkind::StudentT, w.SpinEdit9, 1);  // fuchsia: a curve again
        EXPECT_GT(testsupport::CountColour(w.PaintBox4->Picture(), canvas::clFuchsia), 20);
    });
}

// Follows the root page through 1, 4 and 100 throws: the picture, its two rows of labels, and the
// table, whose selected row moves with the number of throws.
TEST_F(ClassicDistributions, RootPageTableAndBars) {
    Open(2007, [](Tverdelingsform& w) {
        w.SelectPage(RootPage);
        // Lets waiting events run first, so that the explicit drawing works on a page that has
        // been laid out.
        QTest::qWait(1);
        w.tekenworteln();
        ASSERT_TRUE(w.RootPicture().drawn);
        EXPECT_EQ(w.RootPicture().bars, 6);
        EXPECT_EQ(w.RootPicture().sumlabels, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(w.DrawGrid5->Row(), 1);
        // Both halves of the row agree for one throw, since the mean of a single throw is its sum.
        const char* row1[7] = {"1", "3.5", "2.92", "1.708", "3.5", "2.92", "1.708"};
        for (int c = 0; c < 7; ++c) EXPECT_EQ(w.RootCellText(c, 1), row1[c]);
        w.spinedit15->setValue(4);
        EXPECT_EQ(w.RootPicture().sumlabels, (std::vector<int>{4, 8, 12, 16, 20, 24}));
        EXPECT_EQ(w.RootPicture().meanlabels, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(w.DrawGrid5->Row(), 4);
        // Four throws: variance 4 * 1.708 * 1.708 = 11.67 and SD 3.416 for the sum; divided by 16
        // and by 4 they give 0.73 and 0.854 for the mean.
        const char* row4[7] = {"4", "14.0", "11.67", "3.416", "3.5", "0.73", "0.854"};
        for (int c = 0; c < 7; ++c) EXPECT_EQ(w.RootCellText(c, 4), row4[c]);
        EXPECT_EQ(w.RootCellText(2, 0), "Variance\nSum");
        EXPECT_EQ(w.RootCellText(6, 0), "SD\nMean");
        w.spinedit15->setValue(100);
        // The sums 100 to 600 make 5 * 100 + 1 bars.
        EXPECT_EQ(w.RootPicture().bars, 501);
        // The drawn picture holds the bars and, with the curve, red.
        w.CheckBox8->setChecked(true);
        const QImage img = w.PaintBox6->Picture();
        int red = 0, blue = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                red += img.pixelColor(x, y) == QColor(Qt::red);
                blue += img.pixelColor(x, y) == QColor(Qt::black);  // 501 bars, their outlines fill the bell
            }
        EXPECT_GT(red, 20);
        EXPECT_GT(blue, 100);
        EXPECT_EQ(w.DrawGrid5->RowCount(), 200);
    });
}

// Covers the limits of the number of trials and the step of the probability, which depends on the
// value in the edit.
TEST_F(ClassicDistributions, BinomialLimitsAndSteps) {
    Open(2001, [](Tverdelingsform& w) {
        EXPECT_FALSE(w.LMDCheckBox6->isVisible());
        EXPECT_EQ(w.Label2->text(), "Prob. p");
        EXPECT_EQ(w.LMDExtSpinEdit1->maximum(), 1000);
        EXPECT_EQ(w.LMDExtSpinEdit2->decimals(), 8);
        // Eight decimals are allowed, but trailing zeros are not shown.
        EXPECT_EQ(w.LMDExtSpinEdit2->text(), "0.5");
        w.LMDExtSpinEdit1->setValue(1000);
        EXPECT_EQ(Notice(w), "");
        EXPECT_EQ(w.BinomialPage().lo, 0);
        EXPECT_EQ(w.BinomialPage().hi, 1000);
        // A count typed past the edit's limit is refused by the page.
        w.LMDExtSpinEdit1->setMaximum(1001);
        w.LMDExtSpinEdit1->setValue(1001);
        EXPECT_EQ(Notice(w), "Choose count>1 and smaller than 10000");
        // Pairs of a probability and the step expected there. The step gets finer towards both
        // ends: 0.1 in the middle, 0.01 at 0.1 and 0.9, and 0.001 at 0.05 and 0.97.
        const std::pair<double, double> steps[] = {{0.05, 0.001}, {0.1, 0.01}, {0.5, 0.1}, {0.9, 0.01}, {0.97, 0.001}};
        for (auto [v, step] : steps) {
            w.LMDExtSpinEdit2->setValue(v);
            EXPECT_DOUBLE_EQ(w.LMDExtSpinEdit2->singleStep(), step) << v;
            EXPECT_EQ(w.LMDExtSpinEdit2->decimals(), 8);
        }
        // A value that uses all eight decimals must come back unrounded.
        w.LMDExtSpinEdit2->setValue(0.12345678);
        EXPECT_EQ(w.LMDExtSpinEdit2->text(), "0.12345678");
    });
}

// On a projector's large desktop font the count pages' tables show their titles, their largest k
// and their probabilities whole: the columns and the table widen, the rows take the font's height.
TEST_F(ClassicDistributions, CountTablesFitALargeFont) {
    // Declared before the windows open and kept for the whole test, so that the grids are built
    // with the larger font.
    testsupport::LargerApplicationFont large;
    const struct {
        int code;
        // A pointer to a member, because each code has its own grid while the checks below are the
        // same.
        widgets::TDrawGrid* Tverdelingsform::*grid;
        std::array<const char*, 4> titles;
        std::function<void(Tverdelingsform&)> fill;
        const char* lastk;
    } cases[] = {{2001, &Tverdelingsform::DrawGrid0, {" k ", "P( X <= k )", "P( X = k)", "P( X >= k)"},
                  [](Tverdelingsform& w) { w.LMDExtSpinEdit1->setValue(1000); }, "1000"},
                 {2005, &Tverdelingsform::DrawGrid2, {" k ", "P( X <= k )", "P( X = k )", "P( X >= k)"},
                  [](Tverdelingsform&) {}, "15"},
                 {2006, &Tverdelingsform::DrawGrid3, {"k", "P(X<=k)", "P(X=k)", "P(X>=k)"},
                  [](Tverdelingsform& w) { w.Edit5->setText("2"); }, "9"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        Open(k.code, [&](Tverdelingsform& w) {
            // Filled before anything is measured, since the width of the first column depends on
            // the largest k: 1000 trials need room for four digits.
            k.fill(w);
            widgets::TDrawGrid& g = *(w.*k.grid);
            const QFontMetrics fm(g.font());
            // Without this the width checks could pass on the normal font and prove nothing.
            ASSERT_GE(g.font().pointSize(), 14);
            EXPECT_GE(g.ColWidth(0), fm.horizontalAdvance(QString::fromLatin1(k.lastk)) + 5);
            int total = 0;
            for (int c = 0; c < 4; ++c) {
                total += g.ColWidth(c);
                EXPECT_GE(g.ColWidth(c), fm.horizontalAdvance(QString::fromLatin1(k.titles[size_t(c)]))) << c;
                if (c > 0) {
                    EXPECT_GE(g.ColWidth(c), fm.horizontalAdvance(QStringLiteral("0.0000")) + 5) << c;
                }
            }
            // The viewport leaves out the scroll bar, so this compares the columns with the width
            // that is really visible.
            EXPECT_GE(g.viewport()->width(), total) << "every column in view beside the scroll bar";
            EXPECT_GE(g.DefaultRowHeight(), fm.height() + 2) << "a row holds its text below the top margin";
        });
    }
}

// A probability typed and stepped at once steps with the step of the typed value.
TEST_F(ClassicDistributions, BinomialProbabilityStepsFromTheTypedValue) {
    // The step must follow the typed text before the arrow key acts. With the step 0.1 of the
    // opening value 0.5, typing 0.05 and pressing Up would give 0.15 and not 0.051.
    Open(2001, [](Tverdelingsform& w) {
        const struct {
            const char* typed;
            int key;
            double after;
        } cases[] = {{"0.05", Qt::Key_Up, 0.051}, {"0.97", Qt::Key_Down, 0.969}, {"0.12", Qt::Key_Up, 0.13},
                     {"0.5", Qt::Key_Down, 0.4}};
        for (const auto& c : cases) {
            // The line edit inside the spin box takes the typing, while the arrow key goes to the
            // spin box itself.
            QLineEdit* edit = w.LMDExtSpinEdit2->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            w.LMDExtSpinEdit2->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            QTest::keyClick(w.LMDExtSpinEdit2, Qt::Key(c.key));
            EXPECT_NEAR(w.LMDExtSpinEdit2->value(), c.after, 1e-9) << c.typed;
            // The mean is ten trials times the probability, so 0.051 must give 0.51.
            EXPECT_NEAR(double(w.BinomialPage().mean), 10 * c.after, 1e-9) << "the page draws the stepped value";
        }
    });
}

// The mean is read from text: a comma counts as the decimal sign, and a text that is no number is
// named in the notice.
TEST_F(ClassicDistributions, PoissonMeanAsText) {
    Open(2006, [](Tverdelingsform& w) {
        w.Edit5->setText("2,5");
        EXPECT_DOUBLE_EQ(w.RVSpinEdit1->value(), 2.5);
        EXPECT_EQ(Notice(w), "");
        w.Edit5->setText("abc");
        EXPECT_EQ(Notice(w), "abc is not a valid number");
        // The notice about abc is put away first, so that the next check sees only what the empty
        // text causes.
        w.faltbutton->hide();
        w.Edit5->setText("");
        // An empty edit is not complained about, but Edit5Change still returns false, so there is
        // no mean to work with.
        EXPECT_EQ(Notice(w), "");
        EXPECT_FALSE(w.Edit5Change());
    });
}

// A probability typed in one edit puts its complement in the other: 1 - 0.2, written with four
// decimals.
TEST_F(ClassicDistributions, NormalProbabilityComplement) {
    Open(2002, [](Tverdelingsform& w) {
        w.tnumberedit1->setFocus();
        w.tnumberedit1->selectAll();
        QTest::keyClicks(w.tnumberedit1, "0.2");
        EXPECT_EQ(w.tnumberedit2->text(), "0.8000");
    });
}

// A mean of six whole digits and a small deviation: the x-axis ticks every half unit, and each
// label keeps its half (-123458.5), where six digits alone wrote -123458 twice.
TEST_F(ClassicDistributions, NormalAxisLabelsOfALargeMeanKeepTheHalves) {
    Open(2002, [](Tverdelingsform& w) {
        for (auto [edit, text] : {std::pair{w.Edit29, "-123456.789"}, std::pair{w.Edit30, "0.5"},
                                  std::pair{w.Edit27, "-123457"}}) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::qWait(1);
        ASSERT_TRUE(w.NormalPicture().drawn);
        const QImage img = w.PaintBox1->Picture();
        // One pixel is enough, because this canvas is used only to measure texts in the chart's
        // font and never to draw.
        QImage scratch(1, 1, QImage::Format_RGB32);
        canvas::tcanvas c(scratch);
        c.Font = stats::ChartFont();
        stats::tenlargedfont font(c);
        const int whole = c.TextWidth("-123458"), half = c.TextWidth("-123458.5");
        // The two widths must differ by more than the tolerance of two pixels used below;
        // otherwise a label without its half could pass for one that has it.
        ASSERT_GT(half, whole + 2);
        // The label row under the axis, left of the axis title.
        const int y = w.NormalPicture().baseline + 4, right = w.NormalPicture().right - 2 * c.TextWidth("x-axis");
        int widest = 0, labels = 0;
        // Each run of inked columns in the label row is taken as one label, with both ends
        // included. Runs that reach past the limit on the right belong to the axis title and are
        // left out.
        for (const auto& [from, to] : stats::chartstest::InkRuns(img, y, c.TextHeight("h"))) {
            if (to > right) continue;
            widest = std::max(widest, to - from + 1);
            ++labels;
        }
        EXPECT_GE(labels, 4);
        EXPECT_GE(widest, half - 2) << "no label keeps its half";
        // The upper bound catches labels that touch, since two of them would be measured as one
        // much wider run.
        EXPECT_LE(widest, half + 2);
    });
}

// On a school laptop's screen the Info balloons of a page show side by side: none hides another's
// text (two tails may meet at the row of their points).
class ClassicDistributionsOnALaptop : public ClassicDistributions {
protected:
    // The screen size is changed once for the whole suite and put back after its last test, so
    // that other suites see the size they started with.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1366, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(ClassicDistributionsOnALaptop, InfoBalloonsLeaveEachOtherWhole) {
    for (int code : {2001, 2005, 2006, 2003}) {
        SCOPED_TRACE(code);
        Open(code, [](Tverdelingsform& w) {
            QTest::qWait(1);
            w.inforbutton->click();
            std::vector<widgets::TBalloonHint*> shown;
            for (widgets::TBalloonHint* h : w.findChildren<widgets::TBalloonHint*>())
                if (h->isVisible()) shown.push_back(h);
            // With fewer than two balloons the comparison of pairs below would have nothing to
            // compare and would pass unnoticed.
            EXPECT_GE(shown.size(), 2u);
            // Each pair is compared once. Rectangles that do not meet have an intersection of
            // height 0, and up to two shared rows are allowed for the tails.
            for (size_t i = 0; i < shown.size(); ++i)
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_LE(shown[i]->geometry().intersected(shown[j]->geometry()).height(), 2)
                        << shown[i]->objectName().toStdString() << " and " << shown[j]->objectName().toStdString();
            // Hidden before the window closes, so that no balloon remains on the screen for the
            // next code.
            for (widgets::TBalloonHint* h : shown) h->HideHint();
        });
    }
}

// Tries small and large populations and checks that 1.2 times HyperPeak is at least as high as the
// highest bar and, where it applies, the normal curve.
TEST(ClassicHyperPeak, BarsFitUnderTheTop) {
    for (int32_t N : {2, 10, 30, 100, 1000}) {
        // About seven values of D and nine of n are tried for a large N; the step of at least 1
        // keeps the loops moving when N is 2.
        for (int32_t D = 1; D <= N; D += std::max(1, N / 7)) {
            for (int32_t n = 1; n <= N; n += std::max(1, N / 9)) {
                if (D > N) continue;
                const long double top = 1.2L * HyperPeak(N, D, n);
                long double highest = 0;
                for (int32_t k = 0; k <= std::min(n, D); ++k)
                    highest = std::max(highest, stats::HypergeometricProbability(N, D, n, k));
                EXPECT_LE(highest, top) << N << " " << D << " " << n;
                const long double p = (long double)D / N;
                // The variance of draws without replacement. It is 0 when the whole population is
                // drawn or has the property, and then there is no curve to fit.
                const long double var = N > 1 ? n * p * (1 - p) * (N - n) / (N - 1) : 0;
                // A curve narrower than the axis' top allows (peak above 1.2) is clipped by the rule.
                const long double curve = var > 0 ? 1 / std::sqrt(2 * 3.141592653589793L * var) : 0;
                if (curve <= 1.2L) {
                    EXPECT_LE(curve, top) << N << " " << D << " " << n;
                }
            }
        }
    }
}

}  // namespace
}  // namespace classic
