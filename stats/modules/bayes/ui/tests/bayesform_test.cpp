// Module 6015 opened the user's way: the pages of the first and a later opening, the tool bar,
// the proportion page's picture and sliders under the mouse, the category table typed into and
// kept in a file, and the run bar that steps the decision and normal pages.
#include <QDir>
#include <QDoubleSpinBox>
#include <QTimer>
#include <QMouseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "common/frame/hintset.h"
#include "common/messages/messages.h"
#include "platform/widgets/balloonhint.h"
#include "common/runcontrol/runcontrol.h"
#include "common/frame/picturebox.h"
#include "platform/stream/stream.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/ui/bayesform.h"
#include "stats/modules/bayes/ui/tests/bayeswindowtest.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

struct BayesWindow : ::testing::Test {
    tinstelobject profile;
    common::trecordingsink sink;
    QTemporaryDir dir;

    void SetUp() override {
        CurrentProfile = &profile;
        ResetBayesModels();
    }
    void TearDown() override {
        CurrentProfile = nullptr;
        SetLocalHelp(nullptr);
        ResetBayesModels();
    }

    static void Open(const std::function<void(Tbayesform&)>& checks) { OpenBayesWindow(checks); }

    std::string Path(const char* name) { return QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString(); }

    static void ChooseFile(const std::string& name) {
        testsupport::OnNextModal([name](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(QString::fromStdString(name));
            static_cast<QDialog*>(d)->accept();
        });
    }

    // Types a text into a cell of the category grid as the user does.
    static bool Type(Tbayesform& w, int col, int row, const char* text) {
        if (!w.DrawGrid1->FocusCell(col, row)) return false;
        w.DrawGrid1->ShowEditor();
        QLineEdit* e = w.DrawGrid1->InplaceEditor();
        if (!e || !e->isVisible()) return false;
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(text));
        w.DrawGrid1->HideEditor();
        return true;
    }
};

TEST_F(BayesWindow, FirstAndLaterOpeningOfARun) {
    ASSERT_TRUE(HasModule(BayesModuleCode));
    std::vector<int> helped;
    SetLocalHelp([&](int32_t context) {
        helped.push_back(context);
        return true;
    });
    Open([&](Tbayesform& w) {
        EXPECT_EQ(w.windowTitle(), "Bayes");
        EXPECT_EQ(w.PageControl1->tabText(w.Page()), "Proportion");
        EXPECT_EQ(w.RVSpinEditprior->value(), 0.1);
        EXPECT_EQ(w.RVSpinEditprior2->value(), 0.08);
        EXPECT_EQ(w.RVSpinEditgem->value(), 0.05);
        ASSERT_NE(BayesDistribution(), nullptr);
        for (int page = 0; page < 6; ++page) {
            w.SetPage(page);
            w.infobutton->click();
        }
        w.SetPage(BayesCategoriesPage);
        w.DrawGrid1->SetRow(2);
        w.BitBtn1->click();
        EXPECT_EQ(BayesCategories()->Count(), 3);
    });
    EXPECT_EQ(helped, std::vector<int>(6, BayesHelpContext));
    const tbayesdist* model = BayesDistribution();
    Open([&](Tbayesform& w) {
        EXPECT_EQ(w.PageControl1->tabText(w.Page()), "Two sided");
        EXPECT_EQ(BayesDistribution(), model);
        EXPECT_EQ(BayesCategories()->Count(), 3);
        EXPECT_EQ(w.DrawGrid1->RowCount(), 5);
        // Later openings keep the design settings of the prior edits.
        EXPECT_EQ(w.RVSpinEditprior->value(), 2);
        w.inforbutton->click();
        EXPECT_TRUE(w.hints->Hint("shintalgemeen")->isVisible());
    });
}

TEST_F(BayesWindow, FileButtonsOnlyOnTheCategoriesPage) {
    Open([&](Tbayesform& w) {
        for (int page = 0; page < 6; ++page) {
            w.SetPage(page);
            const bool on = page == BayesCategoriesPage;
            EXPECT_EQ(w.openButton11->isEnabled(), on) << page;
            EXPECT_EQ(w.SpeedButton4->isEnabled(), on) << page;
            EXPECT_EQ(w.SpeedButton13->isEnabled(), on) << page;
        }
    });
}

TEST_F(BayesWindow, ProportionPageAndItsSliders) {
    Open([&](Tbayesform& w) {
        EXPECT_EQ(w.Label29->text(), "7.00");
        EXPECT_EQ(w.Label30->text(), "7.00");
        EXPECT_EQ(w.Label34->text(), "6");
        const tproportionpicture& pic = w.ProportionPicture();
        ASSERT_TRUE(pic.chart);
        EXPECT_EQ(w.PaintBox2->Picture().size(), w.PaintBox2->size());
        // Drag the left slider past the right one: the roles change, the slider stays held.
        t_schuif& left = w.schuiven.schuif2;
        ASSERT_EQ(left.value, 0.05L);
        const int y = pic.axisy - 40;
        QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(left.pixel, y));
        ASSERT_EQ(w.schuiven.gepaktschuif, &left);
        QMouseEvent move(QEvent::MouseMove, QPointF(pic.right - 5, y), w.PaintBox2->mapToGlobal(QPointF(pic.right - 5, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.PaintBox2, &move);
        EXPECT_EQ(w.schuiven.gepaktschuif, &w.schuiven.schuif1);
        EXPECT_GT(w.schuiven.schuif1.value, 0.95L);
        EXPECT_EQ(w.schuiven.schuif2.value, 0.95L);
        QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, QPoint(pic.right - 5, y));
        EXPECT_EQ(w.schuiven.gepaktschuif, nullptr);
        // An improper prior: the legend and the labels only.
        w.RVSpinEdit1->setValue(0);
        EXPECT_FALSE(w.ProportionPicture().chart);
        EXPECT_EQ(w.Label29->text(), "4.00");
    });
}

TEST_F(BayesWindow, CategoriesTableTypedInto) {
    Open([&](Tbayesform& w) {
        w.SetPage(BayesCategoriesPage);
        const std::vector<std::vector<const char*>> table = {
            {"No.", "Categorie", "Priror", "Likelihood", "Product", "Posterior"},
            {"1", "Disease", "0.01", "0.9", "0.009", "0.092"},
            {"2", "No disease", "0.99", "0.09", "0.089", "0.908"},
            {"", "Sum", "1", "", "0.098", "1"},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c) EXPECT_EQ(w.CategoryCellText(c, r), table[size_t(r)][size_t(c)]) << c << "," << r;
        // Only names, priors and likelihoods edit.
        EXPECT_FALSE(w.DrawGrid1->FocusCell(0, 1));
        EXPECT_FALSE(w.DrawGrid1->FocusCell(4, 1));
        EXPECT_FALSE(w.DrawGrid1->FocusCell(5, 2));
        EXPECT_FALSE(w.DrawGrid1->FocusCell(2, 3));
        // A prior that breaks the sum blanks the computed columns.
        ASSERT_TRUE(Type(w, 2, 1, "0.5"));
        EXPECT_EQ(w.CategoryCellText(2, 3), "1.49");
        for (int c : {4, 5}) {
            EXPECT_EQ(w.CategoryCellText(c, 1), "");
            EXPECT_EQ(w.CategoryCellText(c, 3), "");
        }
        ASSERT_TRUE(Type(w, 2, 1, "0.25"));
        ASSERT_TRUE(Type(w, 2, 2, "0.5"));
        w.DrawGrid1->SetRow(2);
        w.BitBtn1->click();
        ASSERT_EQ(w.DrawGrid1->RowCount(), 5);
        EXPECT_EQ(w.CategoryCellText(1, 3), "");
        ASSERT_TRUE(Type(w, 2, 3, "1/4"));
        ASSERT_TRUE(Type(w, 3, 3, "1/2"));
        ASSERT_TRUE(Type(w, 1, 3, "Carrier"));
        EXPECT_EQ(w.CategoryCellText(1, 3), "Carrier");
        EXPECT_EQ(w.CategoryCellText(2, 3), "1/4");
        EXPECT_EQ(w.CategoryCellText(4, 3), "1/8");
        EXPECT_EQ(w.CategoryCellText(5, 4), "1");
        // Delete leaves at least one category.
        for (int i = 0; i < 4; ++i) {
            w.DrawGrid1->SetRow(1);
            w.BitBtn3->click();
        }
        EXPECT_EQ(BayesCategories()->Count(), 1);
        EXPECT_EQ(w.DrawGrid1->RowCount(), 3);
    });
}

TEST_F(BayesWindow, CategoryFileSavedOpenedAndRefused) {
    const std::string file = Path("table.bayes");
    Open([&](Tbayesform& w) {
        w.SetPage(BayesCategoriesPage);
        ASSERT_TRUE(Type(w, 1, 1, "Ill"));
        ChooseFile(file);
        w.SpeedButton4->click();
        EXPECT_TRUE(sink.messages.empty());
        // Changed after the save, then opened again: the file's table comes back.
        ASSERT_TRUE(Type(w, 1, 1, "Well"));
        EXPECT_TRUE(w.DocumentChanged());
        w.SetDocumentChanged(false);  // the question before Open has its own tests
        ChooseFile(file);
        w.openButton11->click();
        EXPECT_EQ(w.CategoryCellText(1, 1), "Ill");
        EXPECT_EQ(w.CategoryCellText(5, 1), "0.092");
    });
    std::vector<uint8_t> bytes = stream::ReadWholeFile(file, 1 << 20);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[0], 2);
    // A cut file and a newer one are refused with their messages; the table stays.
    const std::string cut = Path("cut.bayes"), newer = Path("newer.bayes");
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size() - 3));
    bytes[0] = 3;
    std::ofstream(newer, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Open([&](Tbayesform& w) {
        const tbayescatlist* before = BayesCategories();
        EXPECT_FALSE(w.OpenCategories(cut));
        EXPECT_FALSE(w.OpenCategories(newer));
        EXPECT_FALSE(w.OpenCategories(Path("missing.bayes")));
        EXPECT_EQ(BayesCategories(), before);
        ASSERT_EQ(sink.messages.size(), 3u);
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(cut));
        EXPECT_EQ(sink.messages[1].text, NewerVersionMessage);
        EXPECT_EQ(sink.messages[2].text, common::CannotBeReadMessage(Path("missing.bayes")));
        // A save that cannot write says so and leaves the old file whole.
        const std::vector<uint8_t> old = stream::ReadWholeFile(cut, 1 << 20);
        QFile::setPermissions(QString::fromStdString(cut), QFileDevice::ReadOwner);
        EXPECT_FALSE(w.SaveCategories(cut));
        EXPECT_EQ(sink.messages.size(), 4u);
        EXPECT_EQ(stream::ReadWholeFile(cut, 1 << 20), old);
    });
}

TEST_F(BayesWindow, RunBarStepsTheShownPage) {
    int64_t now = 1000;
    SetBayesRunClock([&] { return now; });
    Open([&](Tbayesform& w) {
        int drawn = 0, normalsteps = 0;
        w.hooks.tekenbeslissing = [&] { ++drawn; };
        w.hooks.volgendestap1 = [&] { ++normalsteps; };
        common::SimulationRunControl& run = w.RunControl();
        w.SetPage(BayesDecisionPage);
        drawn = 0;
        EXPECT_TRUE(w.SpeedButton2->isChecked());
        EXPECT_FALSE(w.Timer1().isActive());
        // The run buttons keep their Dutch hints.
        EXPECT_EQ(w.Startbutton->toolTip(), "Start");
        EXPECT_EQ(w.onderbrbutton->toolTip(), "Onderbreken");
        EXPECT_EQ(w.SpeedButton0->toolTip(), "Stap");
        EXPECT_EQ(w.SpeedButton1->toolTip(), "Normaal");
        EXPECT_EQ(w.SpeedButton2->toolTip(), "Snel");
        // Fast: the first step at once, then one a tick of 100 ms.
        w.Startbutton->click();
        EXPECT_EQ(w.stap, 1);
        EXPECT_TRUE(w.Timer1().isActive());
        EXPECT_EQ(w.Timer1().interval(), 100);
        // No catching up: a tick long after the last makes one step.
        now += 10000;
        w.Timer1Timer();
        EXPECT_EQ(w.stap, 2);
        // The pressed speed button pauses and resumes.
        w.SpeedButton2->click();
        EXPECT_EQ(run.runstate(), common::StatePaused);
        EXPECT_EQ(w.doorgaanbutton->toolTip(), "Continue");
        w.Timer1Timer();
        EXPECT_EQ(w.stap, 2);
        w.SpeedButton2->click();
        EXPECT_EQ(run.runstate(), common::StateRunning);
        w.SpeedButton1->click();
        EXPECT_EQ(w.Timer1().interval(), 2000);
        // Step mode: no clock; "Next" and "Stap" each take one step.
        w.SpeedButton0->click();
        EXPECT_FALSE(w.Timer1().isActive());
        EXPECT_EQ(w.doorgaanbutton->toolTip(), "Next");
        EXPECT_TRUE(w.doorgaanbutton->isEnabled());
        w.doorgaanbutton->click();
        EXPECT_EQ(w.stap, 3);
        w.SpeedButton0->click();
        EXPECT_EQ(w.stap, 4);
        // The run ends by itself after step 199.
        while (run.running() && w.stap < 300) w.doorgaanbutton->click();
        EXPECT_FALSE(run.running());
        EXPECT_EQ(w.stap, -1);
        EXPECT_TRUE(w.Startbutton->isEnabled());
        EXPECT_FALSE(w.Stopbutton->isEnabled());
        EXPECT_EQ(drawn, 199 + 1);
        // A page change stops a run.
        w.SpeedButton2->click();
        w.Startbutton->click();
        ASSERT_TRUE(run.running());
        w.SetPage(BayesTwoSidedPage);
        EXPECT_FALSE(run.running());
        EXPECT_FALSE(w.Timer1().isActive());
        EXPECT_EQ(w.stap, -1);
        // The normal page's run is stepped by the same clock.
        w.SetPage(BayesNormalPage);
        w.startsimuleren1();
        EXPECT_EQ(w.stap1, 1);
        w.Timer1Timer();
        EXPECT_EQ(normalsteps, 2);
        w.stopsimuleren1();
        EXPECT_EQ(w.stap1, -1);
        EXPECT_FALSE(w.Timer1().isActive());
    });
    SetBayesRunClock({});
}

}  // namespace
}  // namespace stats
