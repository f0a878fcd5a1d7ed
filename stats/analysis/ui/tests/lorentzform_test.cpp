// The Lorenz-curve window driven through its controls: the variable dialog with its own list,
// the title, dividing into panels, the button panel, and the picture's outputs.
#include "stats/analysis/ui/lorentzform.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/messages/messages.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/splitsenform.h"
#include "stats/data/grouping.h"
#include "stats/math/division.h"
#include "stats/output/outputforms.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace analysistest;
using testsupport::OnNextModal;

// Runs the Lorenz window on sixteen made-up cases and checks which variables it offers, how a
// division splits the curve into panels, and what its buttons do. The fixture puts its own set in
// CurrentDataSet and gives the earlier one back at the end. Open builds the window and takes it
// through its preparation up to the first computed curve. Dialogs are modal, so a test registers
// its handler with OnNextModal before the click that opens one.
class LorenzWindow : public ::testing::Test {
protected:
    LorenzWindow() : saved_(std::move(CurrentDataSet))
    {
        // income, a variable with a negative value, and a group code of four classes.
        std::vector<double> income, debt, g;
        // Income is 0 exactly where g is 1, at i = 0, 4, 8 and 12, so that class has nothing to
        // share out. Debt starts at -3.
        for (int i = 0; i < 16; ++i) {
            income.push_back(i % 4 == 0 ? 0 : i);
            debt.push_back(i - 3);
            g.push_back(i % 4 + 1);
        }
        CurrentDataSet = NumericSet({{"income", income}, {"debt", debt}, {"g", g}});
    }
    ~LorenzWindow() override
    {
        // The window goes first because it works on the data set that the next line destroys.
        form.reset();
        CurrentDataSet = std::move(saved_);
    }
    stats::TLorentzform& Open()
    {
        form = std::make_unique<stats::TLorentzform>();
        form->prepform();
        // The variable must be set before the caption and the computation, which both depend on
        // it.
        form->SetVariable(Var(*CurrentDataSet, "income"));
        form->SetCaption();
        form->maakuitvoer();
        // A maximised state would override the size, so it is cleared before the window gets its
        // fixed 800 by 600.
        form->setWindowState(Qt::WindowNoState);
        form->resize(800, 600);
        return *form;
    }
    void Divide()
    {
        OnNextModal([](QWidget* modal) {
            auto* d = qobject_cast<stats::Tsplitsenform*>(modal);
            ASSERT_NE(d, nullptr);
            d->ComboBox1->setCurrentIndex(d->ComboBox1->findText("g"));
            // Setting the index from code does not make a combo box emit activated, which Qt keeps
            // for a choice by the user, so it is sent by hand.
            emit d->ComboBox1->activated(d->ComboBox1->currentIndex());
            d->OKBtn->click();
        });
        form->Button2->click();
    }
    std::unique_ptr<stats::TLorentzform> form;
    std::unique_ptr<stats::tsetup> saved_;
    common::trecordingsink sink_;
    stats::tchoiceforms choices_;
    stats::toutputforms outputs_;
};

TEST_F(LorenzWindow, VariableDialogOffersNoNegativeMinimum)
{
    stats::TLorentzform& w = Open();
    EXPECT_EQ(w.windowTitle().left(15), "Lorenz curve | ");
    ASSERT_EQ(w.Data().panels.size(), 1u);
    // Without a division all sixteen cases fall in one panel.
    EXPECT_EQ(w.Data().panels[0].values.size(), 16u);
    std::vector<std::string> offered;
    OnNextModal([&](QWidget* modal) {
        auto* d = qobject_cast<stats::Teenvarform*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Lorenz curve");
        for (int i = 0; i < d->ListBox1->count(); ++i) offered.push_back(d->ListBox1->item(i)->text().toStdString());
        d->CancelBtn->click();
    });
    w.Button1->click();
    // Debt is missing because its minimum is negative; a minimum of 0, as income has, is allowed.
    // Cancel then leaves income chosen.
    EXPECT_EQ(offered, (std::vector<std::string>{"income", "g"}));
    EXPECT_EQ(w.Variable(), Var(*CurrentDataSet, "income"));
}

TEST_F(LorenzWindow, DivideGivesFourPanelsAndTheButtonsToggle)
{
    stats::TLorentzform& w = Open();
    Divide();
    ASSERT_TRUE(CurrentDataSet->grouped);
    // A panel per class of the dialog's division, named by its title.
    ASSERT_EQ(w.Data().panels.size(), CurrentDataSet->firstgrouping->titles.size());
    EXPECT_EQ(w.Data().panels[0].name, CurrentDataSet->firstgrouping->titles[0]);
    // Four classes of g: 2 by 2 panels.
    tvariabele& g = (*CurrentDataSet->variables)[2];
    stats::UpdateVariableSummary(*CurrentDataSet, g);
    auto grouping = stats::tindeling::CreateCopy(*g.grouping);
    grouping->variable = &g;
    grouping->division = 0;
    // Four classes of width 1 from 1 give each code 1 to 4 a class of its own.
    grouping->fixed.count = 4;
    grouping->fixed.start = 1;
    grouping->fixed.width = 1;
    stats::PrepareGrouping(*grouping);
    stats::ApplyDivision(*CurrentDataSet, std::move(grouping), nullptr);
    // The division was applied to the data set behind the window's back, so the window has to be
    // told to compute again.
    w.refreshcalculations();
    ASSERT_EQ(w.Data().panels.size(), 4u);
    EXPECT_EQ(w.Data().panels[0].sum, 0);  // the zeros: a panel without a curve
    ASSERT_TRUE(w.tekenlorentz());
    EXPECT_EQ(w.Axes().columns, 2);
    EXPECT_EQ(w.Axes().panelcount, 4);
    EXPECT_NE(w.windowTitle().toStdString().find("Lorenz curve | "), std::string::npos);

    w.Buttons1->trigger();
    // isHidden looks at the panel's own state, so the answer does not depend on the window being
    // on screen.
    EXPECT_TRUE(w.Panel1->isHidden());
    w.Buttons1->trigger();
    EXPECT_FALSE(w.Panel1->isHidden());
}

TEST_F(LorenzWindow, TitleAndPictureOutput)
{
    stats::TLorentzform& w = Open();
    // The answer is queued before the click, since the prompt takes it from the sink at once.
    sink_.typed.push_back("Incomes 2024");
    w.Button4->click();
    EXPECT_EQ(w.title, "Incomes 2024");
    EXPECT_EQ(sink_.prompts, std::vector<std::string>{"Title"});
    // Stays false if the button opens no dialog, which is what the last check would show.
    bool picture = false;
    OnNextModal([&](QWidget* modal) {
        picture = true;
        modal->close();
    });
    w.BitBtn4->click();
    EXPECT_TRUE(picture);
}

// Screenshots: run with --gtest_also_run_disabled_tests and SHOT_DIR set.
TEST_F(LorenzWindow, DISABLED_Screenshots)
{
    const char* dir = std::getenv("SHOT_DIR");
    ASSERT_NE(dir, nullptr);
    stats::TLorentzform& w = Open();
    w.title = "Incomes";
    w.show();
    w.grab().save(QString::fromStdString(std::string(dir) + "/48-lorenz.png"));
    tvariabele& g = (*CurrentDataSet->variables)[2];
    stats::UpdateVariableSummary(*CurrentDataSet, g);
    auto grouping = stats::tindeling::CreateCopy(*g.grouping);
    grouping->variable = &g;
    grouping->division = 0;
    grouping->fixed.count = 4;
    grouping->fixed.start = 1;
    grouping->fixed.width = 1;
    stats::PrepareGrouping(*grouping);
    stats::ApplyDivision(*CurrentDataSet, std::move(grouping), nullptr);
    // Without a new computation the second picture would still show the undivided curve.
    w.refreshcalculations();
    w.grab().save(QString::fromStdString(std::string(dir) + "/48-lorenz-divided.png"));
}

}  // namespace
