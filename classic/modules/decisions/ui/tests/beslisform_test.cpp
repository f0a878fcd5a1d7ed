// The Classic decision-tree window opened the user's way (module 6012 under the Classic edition):
// its top-panel buttons, "Only payoff", ".dt" trees computed at their drawing and the silvering of
// the current step.
#include "classic/modules/decisions/ui/beslisform.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "classic/app/edition.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/documentnames.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

namespace fs = std::filesystem;

// The colour is rebuilt channel by channel because TColor and QRgb order their bytes differently.
// qRgb sets full alpha, so only opaque pixels of exactly this colour count.
int CountColour(const QImage& img, canvas::TColor c) {
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == want;
    return n;
}

// w is set only while a body runs inside Open, and Tree() goes through it, so neither may be used
// between two openings.
struct ClassicDecisionTreeWindow : ::testing::Test {
    common::trecordingsink sink;
    stats::tinstelobject profile;
    TbeslisForm* w = nullptr;
    fs::path dir;

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterDecisionModule();
        stats::DecisionTreeName.clear();
        // Drops the tree an earlier test left in the module, so that the window does not start
        // from it.
        stats::DecisionModule().tree.reset();
        stats::CurrentProfile = &profile;
        dir = fs::temp_directory_path() / ("classicbeslis_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        stats::CurrentProfile = nullptr;
        stats::DecisionTreeName.clear();
        stats::DecisionModule().tree.reset();
        stats::SetEdition(stats::tedition());
        fs::remove_all(dir);
    }
    void Open(const std::function<void()>& body) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            w = qobject_cast<TbeslisForm*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 6012";
            // The launcher maximises the window; a fixed size makes the visible picture
            // independent of the screen.
            w->showNormal();
            w->resize(1200, 800);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            QApplication::processEvents();
            // Draws once before the body, so each test starts with a tree that has already had its
            // first drawing and the computation that goes with it.
            w->tekenen();
            body();
            ran = true;
            // The tests edit to check the edits, not to keep them: no save question.
            w->SetDocumentChanged(false);
            w->OKBtn->click();
            // The window has been told to close, so the pointer is dropped.
            w = nullptr;
        });
        int code = stats::DecisionTreeModuleCode;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }
    stats::tbeslisboom& Tree() { return w->Tree(); }
};

TEST_F(ClassicDecisionTreeWindow, HandOutBesideFormatTreeInTheTopPanel) {
    Open([&] {
        ASSERT_NE(w->BitBtn3, nullptr);
        EXPECT_EQ(w->BitBtn3->text(), "Hand-out");
        EXPECT_TRUE(w->BitBtn3->isVisible());
        EXPECT_TRUE(w->titel->isAncestorOf(w->BitBtn3));
        EXPECT_TRUE(w->titel->isAncestorOf(w->Button1));
        // A deep copy, so that a later redraw cannot change the picture kept for comparison.
        const QImage before = w->ScrollBox1->Visible().Image().copy();
        w->BitBtn3->click();
        QApplication::processEvents();
        EXPECT_EQ(w->ScrollBox1->Visible().Image(), before);
    });
}

TEST_F(ClassicDecisionTreeWindow, OnlyPayoffLeavesTheValuesUntilTheNextComputation) {
    Open([&] {
        // A leaf's value that no computation has passed up yet: "Only payoff" keeps the leaves'
        // values, so only a computation moves it into the node above.
        stats::tbeslistak* leaf = Tree().root.get();
        while (!leaf->IsLeaf()) leaf = leaf->children[0].get();
        stats::tbeslistak* above = leaf->parent;
        ASSERT_NE(above, nullptr);
        const auto before = above->emv;
        // Puts the leaf out of step with its parent. Any computation from here on would change
        // above->emv, which makes an unwanted one visible.
        leaf->emv += 1000000;
        w->CheckBox1->setChecked(true);
        EXPECT_TRUE(Tree().payoffOnly);
        EXPECT_TRUE(w->DocumentChanged()) << "\"Only payoff\" is saved with the tree";
        EXPECT_EQ(above->emv, before);
        // A redraw alone must not compute either, as nothing has marked the tree for it.
        w->tekenen();
        EXPECT_EQ(above->emv, before);
        // "Format tree" marks the tree for computation.
        w->Button1->click();
        // Shows that the altered leaf really does reach the parent once a computation runs;
        // without this the equal values above would prove little.
        EXPECT_NE(above->emv, before);
    });
}

TEST_F(ClassicDecisionTreeWindow, OpenedTreesAreComputedAtTheirFirstDrawing) {
    const std::string path = (dir / "plant.dt").string();
    Open([&] {
        testsupport::ChooseFileOnNextModal(path);
        // This first opening only serves to write the current tree to path; its existence is
        // checked below.
        w->SpeedButton1->click();
    });
    ASSERT_TRUE(fs::exists(path));
    auto read = stats::OpenDecisionTreeFile(path, false);
    ASSERT_NE(read, nullptr);
    // Read outside a window, the tree is still marked for computation: the reading itself has not
    // computed it.
    EXPECT_TRUE(read->dirty);
    // With no tree in memory and the name set, the next window has to take its tree from the file.
    stats::DecisionModule().tree.reset();
    stats::DecisionTreeName = path;
    Open([&] {
        // Open has already drawn the tree once, and that drawing cleared the mark and filled in
        // the root's text.
        EXPECT_FALSE(Tree().dirty);
        EXPECT_EQ(Tree().root->emvText, "86 000");
        EXPECT_EQ(Tree().fileName, path);
        w->SpeedButton4->click();
        testsupport::ChooseFileOnNextModal(path);
        w->SpeedButton5->click();
        // The test makes no drawing call of its own here, so the window must have drawn, and
        // thereby computed, the tree it opened.
        EXPECT_FALSE(Tree().dirty);
        EXPECT_EQ(Tree().root->emvText, "86 000");
    });
}

TEST_F(ClassicDecisionTreeWindow, SteppingOntoADecisionNodeSilversItsOtherBranches) {
    Open([&] {
        w->BitBtn2->click();
        stats::tbeslisboom& t = Tree();
        ASSERT_TRUE(t.stepping);
        ASSERT_EQ(t.root->children.size(), 3u);
        // Steps until the root is the current node. The limit of 50 ends the loop if that never
        // happens, and the ASSERT after it then reports the failure.
        for (int i = 0; i < 50 && t.currentStep != t.root.get(); ++i) w->BitBtn5->click();
        ASSERT_EQ(t.currentStep, t.root.get());
        EXPECT_TRUE(t.silverCurrent);
        const int classic = CountColour(w->ScrollBox1->Visible().Image(), canvas::clSilver);
        // The same tree at the same step is drawn with the flag off and then on, so the extra
        // silver can only come from the flag.
        t.silverCurrent = false;
        const QImage tabulon = t.WholePicture();
        t.silverCurrent = true;
        const QImage ours = t.WholePicture();
        // Two of the root's three branches more in silver than Tabulon draws at this step.
        EXPECT_GT(CountColour(ours, canvas::clSilver), CountColour(tabulon, canvas::clSilver));
        EXPECT_GT(classic, 0);
        w->BitBtn14->click();
    });
}

}  // namespace
}  // namespace classic
