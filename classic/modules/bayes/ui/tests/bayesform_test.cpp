// The Classic Bayes window opened the user's way (module 6015 under the Classic edition), driven
// through its controls by object name, checked on texts, the categories file and the pictures.
#include "classic/modules/bayes/ui/bayesform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "classic/app/edition.h"
#include "common/frame/picturebox.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/decisionpage.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

namespace fs = std::filesystem;

// Each test works on process-wide state: the edition, the current profile, the categories and the
// distribution. SetUp gives them a known start and TearDown clears them for the next test. The
// process id in dir keeps parallel runs apart.
struct ClassicBayes : ::testing::Test {
    stats::tinstelobject profile;
    common::trecordingsink sink;
    fs::path dir = fs::temp_directory_path() / ("classicbayes_" + std::to_string(::getpid()));

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterBayesModule();
        stats::CurrentProfile = &profile;
        // With no list set, the window's PREPAREFORM installs the Classic defaults, so no test
        // sees the categories another one changed.
        stats::SetBayesCategories(nullptr);
        stats::SetBayesDistribution(nullptr);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // profile is a member of the fixture, so the global pointer must be cleared before the
        // fixture is destroyed.
        stats::CurrentProfile = nullptr;
        stats::SetBayesCategories(nullptr);
        stats::SetBayesDistribution(nullptr);
        stats::SetEdition(stats::tedition());
        fs::remove_all(dir);
    }
    // Runs checks inside the window's modal loop and then closes it through its own button. An
    // ASSERT that fails in checks leaves only checks; the window is still closed.
    void Open(const std::function<void(Tbayesform&)>& checks) {
        bool ran = false;
        // Set before the launch, because startenmodule returns only after the modal window has
        // closed.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tbayesform*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened";
            // Lets pending layout and paint events run before positions and pictures are checked.
            QTest::qWait(1);
            checks(*w);
            ran = true;
            w->okbtn->click();
        });
        // The launcher takes its code by int&, so a variable is needed here.
        int code = stats::BayesModuleCode;
        stats::startenmodule(code);
        // Without this the test would pass with no check done if no modal window came up.
        EXPECT_TRUE(ran);
    }
};

TEST_F(ClassicBayes, TextsPanelsAndMemos) {
    Open([&](Tbayesform& w) {
        EXPECT_EQ(w.windowTitle(), "Bayes");
        EXPECT_EQ(w.Page(), stats::BayesProportionPage);
        EXPECT_EQ(w.PageControl1->tabText(stats::BayesDecisionPage), "Decide under uncertanty");
        EXPECT_EQ(w.CheckBox6->text(), "Separator");
        EXPECT_TRUE(w.Panel2->isAncestorOf(w.CheckBox6));
        EXPECT_NE(w.ComboBox1->findText("V form"), -1);
        // findText gives -1 for a missing item: the old text must be gone, not merely joined by
        // the new one.
        EXPECT_EQ(w.ComboBox2->findText("V-shape"), -1);
        EXPECT_EQ(w.LMDCheckGroup1->title(), "View");
        EXPECT_EQ(w.GroupBox16->title(), "Beeld");
        EXPECT_EQ(w.GroupBox13->title(), "Klassieke aanpak");
        EXPECT_EQ(w.BitBtn2->text(), "&Invoegen voor");
        EXPECT_EQ(w.BitBtn1->text(), "&Invoegen achter");
        EXPECT_EQ(w.BitBtn3->text(), "&Verwijderen");
        EXPECT_EQ(w.BitBtn3->toolTip(), "Verwijderen variabele         Ctrl Del");
        EXPECT_EQ(w.okbtn->toolTip(), "Sluiten");
        EXPECT_EQ(w.inforbutton->toolTip(), "");
        EXPECT_FALSE(w.SpeedButton4->isEnabled());
        // The categories' panel on its page, usable from the first opening.
        for (QToolButton* b : {w.openButton11, w.SpeedButton12, w.SpeedButton13})
            EXPECT_TRUE(w.TabSheet6->isAncestorOf(b)) << b->objectName().toStdString();
        EXPECT_TRUE(w.openButton11->isEnabled());
        EXPECT_TRUE(w.SpeedButton12->isEnabled());
        EXPECT_FALSE(w.SpeedButton13->isEnabled());
        // The problem texts on light yellow, the balloon buttons gone.
        w.SetPage(stats::BayesDecisionPage);
        // isVisible is true only if the whole chain of parents is shown, so each memo is checked
        // after its own page has been opened.
        EXPECT_TRUE(w.Memo1->isVisible());
        EXPECT_FALSE(w.Button1->isVisible());
        EXPECT_EQ(w.Memo1->height(), 81);
        // The source text has \r\n here; the memo gives it back as a single \n.
        EXPECT_TRUE(w.Memo1->toPlainText().startsWith("A paint factory produces liter cans of paint.\n"));
        EXPECT_EQ(w.Memo1->palette().color(QPalette::Base), QColor(MemoColour));
        w.SetPage(stats::BayesTwoSidedPage);
        EXPECT_TRUE(w.Memo2->isVisible());
        EXPECT_FALSE(w.Button2->isVisible());
        EXPECT_EQ(w.Memo2->width(), 207);
        EXPECT_EQ(w.Memo2->height(), 89);
        // The top strip: the prior and data groups, the memo at its right.
        for (QWidget* g : {static_cast<QWidget*>(w.GroupBox11), static_cast<QWidget*>(w.GroupBox10)}) {
            // With one common parent, the x values compared below are in the same coordinates.
            EXPECT_EQ(g->parentWidget(), w.Memo2->parentWidget());
            EXPECT_TRUE(g->isVisible());
            EXPECT_LT(g->x(), w.Memo2->x());
        }
        // These two have different parents, so both positions are mapped to the window before they
        // are compared.
        EXPECT_LT(w.Memo2->mapTo(&w, QPoint()).y(), w.GroupBox12->mapTo(&w, QPoint()).y());
        EXPECT_EQ(w.Memo2->toPlainText(), "Same factory, but now with the costs for too much paint added.");
    });
}

TEST_F(ClassicBayes, OneSeparatorForProportionAndDiscrete) {
    Open([&](Tbayesform& w) {
        const struct {
            int page;
            bool shown;
        } pages[] = {{1, false}, {2, true}, {3, false}, {4, false}, {5, false}, {0, true}};
        for (const auto& p : pages) {
            w.SetPage(p.page);
            EXPECT_EQ(w.CheckBox6->isVisible(), p.shown) << p.page;
        }
        // The clicks below count on this start: the first one clears the box, the second sets it
        // again.
        ASSERT_TRUE(w.CheckBox6->isChecked());
        w.SetPage(stats::BayesDiscretePage);
        QTest::qWait(1);
        // The reference picture, drawn with the separator on.
        const QImage with = w.PaintBox3->Picture();
        w.SetPage(stats::BayesProportionPage);
        // Clicked on the other page on purpose: the change has to reach the discrete page's hidden
        // CheckBox4 while that page is not shown.
        w.CheckBox6->click();
        EXPECT_FALSE(w.CheckBox4->isChecked());
        w.SetPage(stats::BayesDiscretePage);
        QTest::qWait(1);
        EXPECT_NE(w.PaintBox3->Picture(), with);
        w.CheckBox6->click();
        EXPECT_TRUE(w.CheckBox4->isChecked());
        // Ticking the box again must bring back exactly the first picture, so nothing else in the
        // drawing may depend on the clicks.
        EXPECT_EQ(w.PaintBox3->Picture(), with);
    });
}

TEST_F(ClassicBayes, CategoriesDefaultsHeaderAndFile) {
    const std::string file = (dir / "table.bayes").string();
    Open([&](Tbayesform& w) {
        const stats::tbayescatlist* list = stats::BayesCategories();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), 2);
        // The arguments are column, then row. Row 0 holds the headers and column 0 the numbers, so
        // (1, 2) is the name of the second category.
        EXPECT_EQ(w.CategoryCellText(1, 1), "Disease");
        EXPECT_EQ(w.CategoryCellText(1, 2), "Not disease");
        EXPECT_EQ(w.CategoryCellText(2, 2), "0.99");
        // Bayes' rule: the first product divided by the sum of the products. 0.009 / 0.0981 is
        // about 0.0917; the remaining 0.0891 of the sum belongs to the second category.
        EXPECT_NEAR(double(list->categorieen[0].object.posterior.value), 0.009 / 0.0981, 1e-9);
        const char* header[6] = {"No.", "Categorie", "PRIOR", "LIKELIHOOD", "PRODUCT", "POSTERIOR"};
        for (int c = 0; c < 6; ++c) EXPECT_EQ(w.CategoryCellText(c, 0), header[c]);
        // Save and open on the first opening, from the page's own panel.
        testsupport::ChooseFileOnNextModal(file);
        w.SpeedButton12->click();
        EXPECT_TRUE(fs::exists(file));
        // Changed in memory only. If the text still read "Disease", the check after opening would
        // pass even if nothing had been read from the file.
        stats::BayesCategories()->categorieen[0].text = "Changed";
        testsupport::ChooseFileOnNextModal(file);
        w.openButton11->click();
        EXPECT_EQ(w.CategoryCellText(1, 1), "Disease");
        EXPECT_TRUE(sink.messages.empty());
    });
}

TEST_F(ClassicBayes, CostGroupsStayAndTwoSidedDrawsOnlyWhenShown) {
    Open([&](Tbayesform& w) {
        w.SetPage(stats::BayesDecisionPage);
        for (bool tick : {true, false}) {
            // Clicks only when the state differs, so both values are tested whatever the box
            // starts with, and the change goes through the real signal.
            if (w.CheckBox2->isChecked() != tick) w.CheckBox2->click();
            for (QWidget* g : {static_cast<QWidget*>(w.GroupBox9), static_cast<QWidget*>(w.GroupBox7)})
                EXPECT_TRUE(g->isVisible()) << tick;
        }
        w.SetPage(stats::BayesTwoSidedPage);
        for (bool tick : {true, false}) {
            if (w.CheckBox3->isChecked() != tick) w.CheckBox3->click();
            EXPECT_TRUE(w.GroupBox12->isVisible());
            EXPECT_TRUE(w.GroupBox13->isVisible());
            // The label does follow the box, which shows that the tick had its effect while the
            // groups stayed.
            EXPECT_EQ(w.Label15->isVisible(), tick);
        }
        QTest::qWait(1);
        ASSERT_FALSE(w.klassiekregels.empty());
        // Another page shown: the two-sided page draws nothing.
        w.SetPage(stats::BayesNormalPage);
        // Cleared after the page change, so that lines left from an earlier drawing cannot hide
        // the result of the call below.
        w.klassiekregels.clear();
        w.tekenbeslis2();
        EXPECT_TRUE(w.klassiekregels.empty());
        w.SetPage(stats::BayesTwoSidedPage);
        // The same call as before, now with its page shown, proves that the empty result came from
        // the page and not from the data.
        w.tekenbeslis2();
        EXPECT_FALSE(w.klassiekregels.empty());
    });
}

// The classical panel's lines start at the left edge and its boundary marks are red.
TEST(ClassicBayesPicture, ClassicalPanel) {
    // Both pictures use the same boundaries, axes and size, so a difference between them can only
    // come from the style.
    stats::tboundaries b{-0.1L, 0.1L, 0.05L, 0.05L, true};
    stats::t_assen axes;
    canvas::tbitmap tabulon, ours;
    tabulon.SetSize(280, 330);
    ours.SetSize(280, 330);
    stats::DrawClassicalPanel(b, 0, 0.05L, axes, tabulon);
    stats::tclassicalstyle style;
    style.indent = 0;
    style.boundary = canvas::clRed;
    stats::DrawClassicalPanel(b, 0, 0.05L, axes, ours, style);
    // Counts exact matches in the columns from fromx up to but not including tox. Blended edge
    // pixels do not count, so the tests ask for more than 0 or for none, not for a set number.
    auto count = [](const QImage& img, QColor colour, int fromx, int tox) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = fromx; x < tox; ++x) n += QColor(img.pixel(x, y)) == colour;
        return n;
    };
    EXPECT_GT(count(ours.Image(), Qt::red, 0, 280), 0);
    EXPECT_EQ(count(ours.Image(), Qt::blue, 0, 280), 0);
    EXPECT_GT(count(tabulon.Image(), Qt::blue, 0, 280), 0);
    // Ink in the first columns of the formula lines only when they start at 0.
    const QImage top = ours.Image().copy(0, 0, 280, 60), old = tabulon.Image().copy(0, 0, 280, 60);
    // Columns 0 to 5 of the top 60 rows: with indent 0 the text reaches them, with the default
    // style they stay free of black.
    EXPECT_GT(count(top, Qt::black, 0, 6), 0);
    EXPECT_EQ(count(old, Qt::black, 0, 6), 0);
}

}  // namespace
}  // namespace classic
