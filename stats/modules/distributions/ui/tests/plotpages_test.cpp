// The plots and central-limit pages opened by their module codes, driven through their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "platform/widgets/balloonhint.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "platform/stream/stream.h"
#include "platform/widgets/colorcombobox.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/distributions/ui/grafdobbelform.h"
#include "stats/modules/distributions/ui/verdelingsform.h"
#include "stats/numerics/distributionlist.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"
#include "stats/modules/distributions/ui/tests/openwindow.h"

namespace stats {
namespace {

// Gathers each help context opened by the tests below. It is shared by them and not cleared here,
// so a test looks only at the last entry, right after the click that should have added it.
std::vector<int> helps;

// Returns only after the window has closed again, because the checks run while the launcher shows
// it modally. A failed ASSERT in the checks leaves just that lambda: the window is still closed
// and the statements after Open still run.
void Open(int code, const std::function<void(Tverdelingsform&)>& checks) { testing::OpenDistributions(code, helps, checks); }

// Choosing the kind also turns Notebook2 to its parameter page. The click takes the parameters as
// they stand in the edits, so a test that wants other values must fill those in first.
void Add(Tverdelingsform& w, int kind) {
    w.ComboBox1->setCurrentIndex(kind);
    w.Button1->click();
}

// Follows one window through colour choice, refused parameters and the probability table. The
// steps build on each other: each clears the list or counts on what the step before left in it.
TEST(PlotsPage, ColoursParametersAndTable) {
    Open(DistributionPlotsModuleCode, [](Tverdelingsform& w) {
        EXPECT_EQ(w.Page(), PlotsPage);
        EXPECT_EQ(w.titellabel->text(), "Plots of distributions");
        for (QToolButton* b : {w.SpeedButton1, w.SpeedButton2, w.wisbutton}) EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(w.Notebook2->currentIndex(), 0);
        w.ComboBox1->setCurrentIndex(3);
        EXPECT_EQ(w.Notebook2->currentIndex(), 3);

        // No colour is chosen between the clicks, so each Add must itself move the offered colour
        // on to the next one.
        for (int i = 0; i < 5; ++i) Add(w, 0);
        const std::vector<uint32_t> want = {canvas::clRed, canvas::clBlue, canvas::clFuchsia, canvas::clTeal, canvas::clNavy};
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(w.Distributions()->distributions[i].colour, want[i]) << i;
        // One title row and one row for each distribution: 1 + 5 = 6.
        EXPECT_EQ(w.DrawGrid1->RowCount(), 6);

        // The second of three deleted: the offered teal goes to the next, then the freed blue is offered.
        w.SetDocumentChanged(false);  // Clear drops the list without its question here
        w.wisbuttonClick();
        // An empty list keeps one row under the title, so the grid has 2 rows with no distribution
        // as well as with one. The list box count tells the two apart.
        EXPECT_EQ(w.DrawGrid1->RowCount(), 2);
        EXPECT_EQ(w.ListBox1->count(), 0);
        // Starts the colours from a known place: red, blue and fuchsia go to the three that
        // follow, which leaves teal on offer.
        w.LMDColorComboBox1->SetSelectedColor(canvas::clRed);
        for (int i = 0; i < 3; ++i) Add(w, 0);
        EXPECT_EQ(w.LMDColorComboBox1->SelectedColor(), canvas::clTeal);
        // Row 1 is the blue one. Deleting it frees blue but must not replace the teal already on
        // offer.
        w.ListBox1->setCurrentRow(1);
        w.BitBtn5->click();
        ASSERT_EQ(w.Distributions()->distributions.size(), 2u);
        Add(w, 0);
        EXPECT_EQ(w.Distributions()->distributions[2].colour, canvas::clTeal);
        EXPECT_EQ(w.LMDColorComboBox1->SelectedColor(), canvas::clBlue);
        while (w.Distributions()->distributions.size() < 13) Add(w, 0);
        // Thirteen distributions are in the list and the first still has red, yet red is offered
        // again. A long list therefore repeats colours, going on with blue.
        EXPECT_EQ(w.LMDColorComboBox1->SelectedColor(), canvas::clRed);
        Add(w, 0);
        EXPECT_EQ(w.LMDColorComboBox1->SelectedColor(), canvas::clBlue);

        // Parameters: a comma is a decimal sign; a real that does not parse adds nothing.
        w.SetDocumentChanged(false);
        w.wisbuttonClick();
        Add(w, 3);
        ASSERT_EQ(w.Distributions()->distributions.size(), 1u);
        EXPECT_EQ(w.Distributions()->distributions[0].real1, 0.5L);
        w.Edit8->setText("x");
        // The kind is set first and Button1Click is called directly, because its result tells
        // whether the distribution was taken; click() returns nothing.
        EXPECT_FALSE((w.ComboBox1->setCurrentIndex(4), w.Button1Click()));
        EXPECT_EQ(w.Distributions()->distributions.size(), 1u);
        EXPECT_EQ(w.ListBox1->count(), 1);

        // The table: P(X <= 1) of geometric 0.5 is 0.5; no decimals rounds it; a bad x shows "--".
        EXPECT_EQ(w.PlotCellText(1, 0), "P( X <= 1)");
        EXPECT_EQ(w.PlotCellText(0, 1), "Geometric(0.50)");
        EXPECT_EQ(w.PlotCellText(1, 1), "0.5000");
        // The geometric distribution counts from 1, so P(X <= 3) = 1 - 0.5^3 = 0.875.
        w.Edit26->setText("3");
        EXPECT_EQ(w.PlotCellText(1, 1), "0.8750");
        w.SpinEdit14->setValue(0);
        EXPECT_EQ(w.PlotCellText(1, 1), "1");
        // The title repeats the x as typed even when it is no number; only the cells below give up
        // their value.
        w.Edit26->setText("abc");
        EXPECT_EQ(w.PlotCellText(1, 1), "--");
        EXPECT_EQ(w.PlotCellText(1, 0), "P( X <= abc)");

        w.HelpBtn->click();
        EXPECT_EQ(helps.back(), 620);
        w.inforbutton->click();
        EXPECT_TRUE(w.hints->Hint("shinttabel")->isVisible());
        EXPECT_TRUE(w.hints->Hint("shintparameters")->isVisible());
    });
}

// A normal distribution of large parameters and a long x-value: every text of the table stands
// whole in its column, and a short x gives the value column its own width back.
TEST(PlotsPage, TheTableWidensToItsLongestTexts) {
    Open(DistributionPlotsModuleCode, [](Tverdelingsform& w) {
        // Edit4 is the mean and Edit6 the standard deviation of the normal distribution, filled in
        // before Add reads them.
        w.Edit4->setText("-123456789012.5");
        w.Edit6->setText("98765432.25");
        Add(w, 0);
        w.Edit26->setText("-123456789012.5");
        // The exact texts are asserted first, since the widths below prove something only while
        // these long texts are in the cells.
        ASSERT_EQ(w.PlotCellText(0, 1), "Normal(Mean=-123456789012.50 , SD =98765432.25)");
        ASSERT_EQ(w.PlotCellText(1, 0), "P( X <= -123456789012.5)");
        const QFontMetrics metrics(w.DrawGrid1->font());
        int columns = 0;
        for (int col = 0; col < 2; ++col) {
            for (int row = 0; row < 2; ++row) {
                const QString text = w.PlotCellText(col, row);
                // The texts stand 5 pixels from the cell's edges.
                EXPECT_LE(metrics.horizontalAdvance(text) + 10, w.DrawGrid1->ColWidth(col)) << text.toStdString();
            }
            columns += w.DrawGrid1->ColWidth(col) + w.DrawGrid1->GridLineWidth();
        }
        // The grid itself must grow with its columns and grid lines, or the widened texts would
        // lie outside the visible part.
        EXPECT_GE(w.DrawGrid1->viewport()->width(), columns);
        w.Edit26->setText("1");
        EXPECT_EQ(w.DrawGrid1->ColWidth(1), 110);
    });
}

// The list of distributions keeps its width; an item whose parameters take more room is laid
// out as wide as its texts, and the list scrolls to them.
TEST(PlotsPage, TheListScrollsToLongParameterLines) {
    Open(DistributionPlotsModuleCode, [](Tverdelingsform& w) {
        // Item 0 keeps the proposed short parameters and item 1 gets the long ones, so both kinds
        // of line are measured in one list.
        Add(w, 0);
        w.Edit4->setText("-123456789012.5");
        w.Edit6->setText("98765432.25");
        Add(w, 0);
        // Lets waiting layout work finish, so that the item rectangles and the scroll range read
        // below belong to the filled list.
        QApplication::processEvents();
        const QFontMetrics metrics(w.ListBox1->font());
        auto line = [&](size_t i) {
            return metrics.horizontalAdvance(QString::fromStdString(DistributionDescription(w.Distributions()->distributions[i])));
        };
        const int shortline = line(0), longline = line(1);
        // A guard: if the long line fitted in the viewport, the scroll bar check below would have
        // nothing to show.
        ASSERT_GT(30 + longline, w.ListBox1->viewport()->width());
        EXPECT_GE(w.ListBox1->visualItemRect(w.ListBox1->item(1)).width(), 30 + longline);
        EXPECT_GE(w.ListBox1->visualItemRect(w.ListBox1->item(0)).width(), 30 + shortline);
        EXPECT_GT(w.ListBox1->horizontalScrollBar()->maximum(), 0);
        // The list does not widen to its long line (on a narrow window it may be narrower).
        EXPECT_LE(w.ListBox1->width(), 300);
    });
}

TEST(PlotsPage, TheAxesDialog) {
    Open(DistributionPlotsModuleCode, [](Tverdelingsform& w) {
        Add(w, 0);  // N(0, 1): the top is 1.1 times its peak
        // The density of N(0, 1) peaks at about 0.39894, but the tolerance of 1e-12 pins the top
        // at 1.1 * 0.4 = 0.44, so the height used for the peak is 0.4.
        EXPECT_NEAR(double(w.PlotPicture().ytop), 1.1 * 0.4, 1e-12);
        // The handler has to be set before Button2 is clicked: the click shows the dialog modally
        // and returns only when the handler has closed it.
        testsupport::OnNextModal([](QWidget* m) {
            auto* d = qobject_cast<Tassenform*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Edit15->text(), "-3");
            // An empty top stands for the automatic one, kept in the list as MissingReal.
            EXPECT_EQ(d->Edit18->text(), "");
            EXPECT_FALSE(d->Edit17->isEnabled());
            d->Edit18->setText("2");
            d->Edit15->setText("");
            d->OKButton->click();
            EXPECT_TRUE(d->isVisible());  // an empty x from keeps it open
            // Asked for while the dialog is still open; the context is checked after it has
            // closed.
            d->HelpButton->click();
            d->Edit15->setText("-2");
            d->Edit1->setText("-1");
            d->OKButton->click();
        });
        w.Button2->click();
        EXPECT_EQ(helps.back(), 620);
        EXPECT_EQ(w.Distributions()->yto, 2);
        EXPECT_EQ(w.Distributions()->xfrom, -2);
        EXPECT_EQ(w.Distributions()->firstxtick, -1);
        // A top typed by the user is used as it is, without the factor 1.1.
        EXPECT_EQ(w.PlotPicture().ytop, 2);
        testsupport::OnNextModal([](QWidget* m) {
            auto* d = qobject_cast<Tassenform*>(m);
            ASSERT_NE(d, nullptr);
            // Blanks count as empty, so the automatic top of 0.44 comes back.
            d->Edit18->setText("  ");
            d->OKButton->click();
        });
        w.Button2->click();
        EXPECT_EQ(w.Distributions()->yto, MissingReal);
        EXPECT_NEAR(double(w.PlotPicture().ytop), 1.1 * 0.4, 1e-12);
        testsupport::OnNextModal([](QWidget* m) {
            auto* d = qobject_cast<Tassenform*>(m);
            ASSERT_NE(d, nullptr);
            // Cancel must drop the edit: the end of the x-axis stays 3 and does not become 9.
            d->Edit16->setText("9");
            d->CancelButton->click();
        });
        w.Button2->click();
        EXPECT_EQ(w.Distributions()->xto, 3);
    });
}

TEST(PlotsPage, SaveOpenAndClearKeepTheListAndItsSettings) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("plots105-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "list.dst").string();
    Open(DistributionPlotsModuleCode, [&](Tverdelingsform& w) {
        // The user types the mean, 2, and the table shows it, while the record in memory holds the
        // rate 1 / 2 = 0.5.
        w.Edit25->setText("2");
        Add(w, 5);
        Add(w, 1);
        EXPECT_EQ(w.PlotCellText(0, 1), "Exp(2.00)");
        EXPECT_EQ(w.Distributions()->distributions[0].real1, 0.5L);  // kept as the rate
        // Taken with both distributions in the plot. The reopened list must give the same image
        // pixel for pixel, so colours and axes have to survive the file too.
        const QImage before = w.PaintBox4->Picture();
        ASSERT_TRUE(w.SaveList(path));
        w.SetDocumentChanged(false);
        w.wisbuttonClick();
        EXPECT_TRUE(w.Distributions()->distributions.empty());
        EXPECT_EQ(w.DrawGrid1->RowCount(), 2);
        ASSERT_TRUE(w.OpenList(path));
        EXPECT_EQ(w.ListBox1->count(), 2);
        EXPECT_EQ(w.DrawGrid1->RowCount(), 3);
        EXPECT_EQ(w.Distributions()->distributions[0].real1, 0.5L);
        EXPECT_EQ(w.Distributions()->yto, MissingReal);
        EXPECT_EQ(w.PaintBox4->Picture(), before);
    });
    // The file holds the mean: the record's first real after kind, colour and three integers.
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // The settings are six reals of 10 bytes and a count of 4, together 64; each distribution then
    // takes 51.
    ASSERT_EQ(bytes.size(), 64u + 2 * 51);
    // Kind, colour and three integers of 4 bytes each fill the first 20 bytes of the record.
    stream::MemoryStream real(bytes.data() + 64 + 20, 10);
    EXPECT_EQ(stream::ReadExtended(real), 2);
    std::filesystem::remove_all(dir);
}

TEST(CentralLimitPage, FairDieTableAndBars) {
    Open(CentralLimitModuleCode, [](Tverdelingsform& w) {
        EXPECT_EQ(w.Page(), CentralLimitPage);
        EXPECT_EQ(w.titellabel->text(), "Central Limit theorem");
        EXPECT_FALSE(w.SpeedButton1->isVisible());
        EXPECT_EQ(w.dobbeledits[0]->text(), "0.1667");
        EXPECT_EQ(w.DrawGrid5->RowHeight(0), 40);
        // A fair die has mean 21 / 6 = 3.5, variance 35 / 12 = 2.92 and standard deviation 1.708.
        // For one die the mean and the sum are the same, so the last three columns repeat the
        // three before them.
        const QString row[7] = {"1", "3.50", "2.92", "1.708", "3.50", "2.92", "1.708"};
        for (int c = 0; c < 7; ++c) EXPECT_EQ(w.SumCellText(c, 1), row[c]) << c;
        EXPECT_TRUE(w.SumPicture().drawn);
        EXPECT_TRUE(w.SumPicture().hatched);
        EXPECT_EQ(w.SumPicture().labelx.size(), 6u);
        EXPECT_NEAR(w.SumPicture().peak, 1.0 / 6, 1e-12);
        w.spinedit13->setValue(2);
        EXPECT_EQ(w.DrawGrid5->RowCount(), 3);
        // The selection moves to the row of the new number of dice, the last one.
        EXPECT_EQ(w.DrawGrid5->Row(), 2);
        // With two dice the likeliest sum is 7, thrown in 6 of the 36 ways.
        EXPECT_NEAR(w.SumPicture().peak, 6.0 / 36, 1e-12);
        w.HelpBtn->click();
        EXPECT_EQ(helps.back(), 200);
        w.inforbutton->click();
        ASSERT_NE(w.hints->Hint("shintalgemeen"), nullptr);
        EXPECT_TRUE(w.hints->Hint("shintalgemeen")->isVisible());
        EXPECT_TRUE(w.hints->Hint("shintkentallen")->isVisible());
    });
}

TEST(CentralLimitPage, WithoutTheWordedTitlesTheTableShowsFormulas) {
    tinstelobject profile;
    profile.selbol_gem_sd = false;
    // The window reads the profile through this global pointer, so it is set before the window
    // opens and the local object outlives it.
    CurrentProfile = &profile;
    Open(CentralLimitModuleCode, [](Tverdelingsform& w) {
        EXPECT_EQ(w.CheckBox8->text(), "μ ± σ");
        w.DrawGrid5->resize(w.DrawGrid5->width(), 200);
        const QImage grid = w.DrawGrid5->grab().toImage();
        // The formula is a drawing, so its pixels are counted instead of a text. The area is 40 by
        // 33 pixels inside the cell, and a low threshold of 10 dark ones leaves room for
        // differences between fonts.
        int dark = 0;  // the formula of column 1 in its title cell
        for (int y = 5; y < 38; ++y)
            for (int x = 32; x < 72; ++x) dark += grid.pixelColor(x, y).lightness() < 100;
        EXPECT_GT(dark, 10);
    });
    // The profile ends with this test; a pointer left on it would dangle in the tests that follow.
    CurrentProfile = nullptr;
}

TEST(CentralLimitPage, FaceProbabilitiesThatAreRefusedOrRescaled) {
    common::trecordingsink sink;
    Open(CentralLimitModuleCode, [&](Tverdelingsform& w) {
        // Six times 0.2 makes 1.2, too far from 1 to be accepted, so the notice and the rescale
        // button appear and the table goes blank.
        for (QLineEdit* e : w.dobbeledits) e->setText("0.2");
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "Sum of probabilities not equal to 1");
        EXPECT_EQ(w.Label37->text(), "Sum of probabilities: 1.20000");
        EXPECT_FALSE(w.Button4->isHidden());
        EXPECT_EQ(w.SumCellText(1, 1), "");
        // Divides each face by the sum: 0.2 / 1.2 = 0.1667.
        w.Button4->click();
        for (QLineEdit* e : w.dobbeledits) EXPECT_EQ(e->text(), "0.1667");
        EXPECT_TRUE(w.Button4->isHidden());
        EXPECT_FALSE(w.faltbutton->isVisible());

        // Six times 0.1665 is 0.999, close enough to 1 to be accepted without the button. The
        // probabilities used are still brought to a sum of exactly 1, 0.1665 / 0.999 = 1 / 6,
        // while the texts are left alone.
        for (QLineEdit* e : w.dobbeledits) e->setText("0.1665");
        EXPECT_TRUE(w.Button4->isHidden());
        for (extended p : w.dobbelkansen) EXPECT_NEAR(double(p), 1.0 / 6, 1e-15);

        // A negative face is refused even where the six sum to 1; the last accepted die stays.
        w.button5->click();
        EXPECT_EQ(w.dobbeledits[5]->text(), "0.09");
        // The loaded die gives 1 * 0.81 + 2 * 0.1 + 6 * 0.09 = 1.55.
        EXPECT_NEAR(double(w.dobbelverwachting), 0.81 + 0.2 + 0.54, 1e-12);
        // Emptied so that the last message read below can only come from the two edits that
        // follow.
        sink.messages.clear();
        w.dobbeledits[1]->setText("0.2");
        // The sum is now 0.81 + 0.2 - 0.1 + 0.09 = 1, so the check on the sum alone would let this
        // die pass.
        w.dobbeledits[2]->setText("-0.1");
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, "Choose probability >0");
        EXPECT_EQ(sink.messages.back().caption, "Warning");
        EXPECT_NEAR(double(w.dobbelverwachting), 1.55, 1e-12);
        EXPECT_TRUE(w.SumPicture().drawn);

        // Rescaling six zeros changes nothing.
        for (QLineEdit* e : w.dobbeledits) e->setText("0");
        // With a sum of 0 no factor can bring the faces to 1.
        w.Button4->click();
        for (QLineEdit* e : w.dobbeledits) EXPECT_EQ(e->text(), "0");
        w.dobbeledits[0]->setText("q");
        EXPECT_EQ(w.faltbutton->Message(), "q is not a valid number");
    });
}

TEST(DiceGraphsWindow, FollowsThePageAndClosesWithIt) {
    Open(CentralLimitModuleCode, [](Tverdelingsform& w) {
        // The graphs window is not modal: the click returns at once and the page can still be
        // driven beside it.
        w.createsd->click();
        TgrafdobbelForm* g = w.DiceGraphs();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(g->windowTitle(), "Graphs mean, standard deviation , variance");
        w.createsd->click();
        EXPECT_EQ(w.DiceGraphs(), g);  // one at a time
        g->items[5]->click();
        const tdicegraph& d = g->Graph();
        // Turns a pixel of the picture back into axis values with the graph's own origin and
        // scale. Pixels are whole numbers, hence the wide tolerances below.
        auto value = [&](canvas::TPoint p) {
            return std::pair<double, double>((p.X - d.xo) / d.xs, (p.Y - d.yo) / d.ys);
        };
        EXPECT_NEAR(value(d.curveend).first, 5, 0.2);
        // This graph shows the variance of the sum, which grows by 35 / 12 for each die: 5 * 35 /
        // 12 = 14.58.
        EXPECT_NEAR(value(d.curveend).second, 14.58, 0.1);
        ASSERT_EQ(d.dots.size(), 1u);
        EXPECT_NEAR(value(d.dots[0]).second, 2.92, 0.05);
        w.spinedit13->setValue(3);  // the axis stays 0 .. 5; the last dot moves to 3
        ASSERT_EQ(g->Graph().dots.size(), 3u);
        EXPECT_NEAR(value(g->Graph().dots.back()).first, 3, 0.05);
        w.spinedit13->setValue(30);
        // The numbers along the axis go from steps of 5 to steps of 10 as it gets longer, which
        // keeps them at six here.
        EXPECT_EQ(g->Graph().numbered, (std::vector<int>{5, 10, 15, 20, 25, 30}));
        w.spinedit13->setValue(60);
        EXPECT_EQ(g->Graph().numbered, (std::vector<int>{10, 20, 30, 40, 50, 60}));

        // Leaving the page closes the graphs window and DiceGraphs() turns null, so g must not be
        // used from here on.
        w.PageControl1->setCurrentIndex(PlotsPage);
        EXPECT_EQ(w.DiceGraphs(), nullptr);
        w.PageControl1->setCurrentIndex(CentralLimitPage);
        w.createsd->click();
        ASSERT_NE(w.DiceGraphs(), nullptr);
        // Closed by itself, the window must be forgotten by the page just the same.
        w.DiceGraphs()->close();
        EXPECT_EQ(w.DiceGraphs(), nullptr);
    });
}

// Gives the whole suite a screen of known size and puts the start screen back afterwards, so that
// other tests do not run on this one. The rule that keeps windows inside the screen is switched on
// before each test.
class DiceGraphsOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // As the programs do at their start.
    void SetUp() override
    {
        common::KeepWindowsInsideScreen();
    }
};

// The graphs window stands beside the table, from the page's corner; with the module window low on
// the screen it still lies inside the screen, frame and all.
TEST_F(DiceGraphsOnScreen, TheGraphsWindowLiesInsideTheScreen) {
    Open(CentralLimitModuleCode, [](Tverdelingsform& w) {
        // The window reaches from 300 down to 1000 on a screen 1024 high, which leaves little room
        // below for a second window.
        w.setGeometry(0, 300, 1280, 700);
        QTest::qWait(1);
        w.createsd->click();
        TgrafdobbelForm* g = w.DiceGraphs();
        ASSERT_NE(g, nullptr);
        QTest::qWait(1);
        const QRect screen = g->screen()->availableGeometry();
        // Makes sure the screen set for the suite is the one in use, as the next check depends on
        // its size.
        EXPECT_EQ(screen, QRect(0, 0, 1280, 1024));
        EXPECT_TRUE(screen.contains(g->frameGeometry())) << g->frameGeometry().y() << " + " << g->frameGeometry().height();
        g->close();
    });
}

}  // namespace
}  // namespace stats
