// The Classic game-tree window opened the user's way (module 6013 under the Classic edition) and
// driven through its node menu, in-place editor, file dialogs, normal form and induction steps.
#include "classic/modules/games/ui/gamesform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "classic/app/edition.h"
#include "common/messages/messages.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/documentnames.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/ui/normalform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

namespace fs = std::filesystem;
using stats::tgamestak;

// Middle of a drawn rectangle, used as the place to click; it is right only for as long as the
// last drawing is.
QPoint Centre(const rtl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Entry: player 1 stays out (0, 2) or enters; player 2 then fights (-1, -1) or gives way (1, 1).
std::unique_ptr<stats::tgamesboom> Entry() {
    auto t = std::make_unique<stats::tgamesboom>(true);
    tgamestak& r = *t->root;
    r.playernumber = 1;
    // Payoffs are indexed by player number, so a leaf for two players needs three entries; entry 0
    // is just filled with "0".
    auto end = [](tgamestak* n, const char* u1, const char* u2) {
        n->payoffs.resize(3);
        n->payoffs[0].SetText("0");
        n->payoffs[1].SetText(u1);
        n->payoffs[2].SetText(u2);
    };
    end(r.AddChild("Out"), "0", "2");
    tgamestak* in = r.AddChild("In");
    in->playernumber = 2;
    end(in->AddChild("Fight"), "-1", "-1");
    end(in->AddChild("Yield"), "1", "1");
    // These three calls come after the last AddChild so that they see the complete tree. The tests
    // read the player and parent pointers of nodes directly.
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    return t;
}

// Counts exact matches, so it suits comparing two drawings of the same tree rather than judging
// one by itself.
int CountColour(const canvas::tbitmap& b, canvas::TColor colour) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.Canvas().Pixel(x, y) == colour;
    return n;
}

struct ClassicGameTreeWindow : ::testing::Test {
    // Holds the answers for text prompts: a test adds the text to typed before it triggers the
    // action that asks for it.
    common::trecordingsink sink;
    stats::tinstelobject profile;
    // Set only while Open runs its body; the helpers below use it unchecked and must be called
    // from there.
    TgamesForm* w = nullptr;
    fs::path dir;

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterGamesModule();
        stats::GameTreeName.clear();
        // The module state is global. It is replaced by a fresh one here and in TearDown, so no
        // set of games passes from one test to the next.
        stats::GamesModule() = stats::tgamesmodule();
        stats::CurrentProfile = &profile;
        // The process id keeps test programs that run at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("classicgames_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        auto t = Entry();
        t->name = "Games 1";
        // The vector is filled by moving, since an initializer list would have to copy the
        // unique_ptr.
        std::vector<std::unique_ptr<stats::tgamesboom>> v;
        v.push_back(std::move(t));
        stats::GamesModule().set = std::make_unique<stats::tgamesarray>(std::move(v));
    }
    void TearDown() override {
        stats::GamesModule() = stats::tgamesmodule();
        stats::CurrentProfile = nullptr;
        stats::SetEdition(stats::tedition());
        fs::remove_all(dir);
    }
    // Module 6013 as a lesson book starts it; body runs while the window shows.
    void Open(const std::function<void()>& body) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            w = qobject_cast<TgamesForm*>(m);
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for 6013";
            // The launcher opens the window maximized; it must be made normal before the fixed
            // size can hold.
            w->showNormal();
            w->resize(1400, 900);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            QApplication::processEvents();
            // Drawing gives the nodes and payoffs the rectangles that the mouse clicks aim at.
            w->tekenen();
            body();
            ran = true;
            // The bodies edit the tree to check the edits, not to keep them: no save question.
            w->SetDocumentChanged(false);
            w->OKBtn->click();
            w = nullptr;
        });
        int code = stats::GameTreeModuleCode;
        stats::startenmodule(code);
        EXPECT_TRUE(ran);
    }
    stats::tgamesboom& Tree() { return w->Tree(); }
    // Follows child indexes from the root: {1, 0} is "In" and then "Fight", and an empty path is
    // the root. Indexes aren't checked, so the path must exist. Edits move nodes, so the tests
    // walk the path again after them.
    tgamestak& Node(std::initializer_list<int> path) {
        tgamestak* n = Tree().root.get();
        for (int i : path) n = n->children[size_t(i)].get();
        return *n;
    }
    QWidget* Box() { return w->ScrollBox1->PaintBox(); }
    void Menu(tgamestak& n, QAction* item, const char* typed) {
        // An earlier edit may have moved the node, so its rectangle is renewed before the click.
        w->tekenen();
        sink.typed.push_back(typed);
        QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(n.noderect));
        // The right click chooses the node; the menu is then hidden and its action triggered
        // directly, with no need to find the item on screen.
        w->PopupMenu1->hide();
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }
    // The name the next file dialog proposes; it then takes path (empty: Cancel).
    void Dialog(QString& proposed, const std::string& path) {
        // The callback runs after Dialog has returned. It therefore keeps its own copy of path,
        // while proposed is a reference to the caller's variable, which must still exist when the
        // file dialog opens.
        testsupport::OnNextModal([&proposed, path](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            const QStringList chosen = d->selectedFiles();
            // The save dialog adds its default extension to a proposed name.
            proposed = chosen.isEmpty() ? QString() : QFileInfo(chosen.front()).fileName();
            // Six is the length of ".games": "Games 1.games" becomes "Games 1". The name
            // "set.games" is left whole because it is a real file that the open dialog is expected
            // to show.
            if (proposed.endsWith(".games") && proposed != "set.games") proposed.chop(6);
            if (path.empty()) {
                d->reject();
                return;
            }
            // Saving twice to the same path would otherwise raise a question that nothing here
            // answers.
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(QString::fromStdString(path));
            // accept is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();
        });
    }
};

TEST_F(ClassicGameTreeWindow, NashGroupEnabledFromTheStart) {
    Open([&] {
        EXPECT_EQ(w->windowTitle(), "Game theory");
        EXPECT_TRUE(w->GroupBox3->isEnabled());
        EXPECT_TRUE(w->CheckBox1->isEnabled());
        EXPECT_FALSE(w->BitBtn7->isEnabled());
        EXPECT_FALSE(w->Button2->font().bold());
        // With no normal form made yet, the click must be harmless and must not create one.
        w->CheckBox1->click();
        EXPECT_EQ(w->NormalForm(), nullptr);
    });
}

TEST_F(ClassicGameTreeWindow, BranchesAfterAndBeforeANode) {
    Open([&] {
        // A first branch on a leaf under player 1: the leaf keeps its player.
        tgamestak& out = Node({0});
        // Copied before the edit, because out refers to a node that the menu action changes.
        const int32_t before = out.playernumber;
        const stats::tspeler* player = out.player;
        Menu(out, w->AddAfter, "Wait");
        ASSERT_EQ(Node({0}).children.size(), 1u);
        EXPECT_EQ(Node({0}).playernumber, before);
        EXPECT_EQ(Node({0}).player, player);
        EXPECT_EQ(Node({0, 0}).branchname, "Wait");

        // Player 2's node with three branches: before-node leaves it one branch, to N with all three.
        Menu(Node({1}), w->AddAfter, "Share");
        ASSERT_EQ(Node({1}).children.size(), 3u);
        // Keeps the address of the "Fight" leaf, to show below that the node itself moved under
        // the new one and wasn't copied.
        tgamestak* fight = Node({1, 0}).children.empty() ? &Node({1, 0}) : nullptr;
        ASSERT_NE(fight, nullptr);
        // Adding "Share" may have set the flag; clearing it makes the later check speak for the
        // before-node edit alone.
        Tree().changed = false;
        Menu(Node({1}), w->AddBefore, "Think");
        ASSERT_EQ(Node({1}).children.size(), 1u);
        tgamestak& n = Node({1, 0});
        EXPECT_EQ(n.branchname, "Think");
        ASSERT_EQ(n.children.size(), 3u);
        EXPECT_EQ(n.children[0].get(), fight);
        EXPECT_EQ(n.children[2]->branchname, "Share");
        EXPECT_EQ(n.playernumber, 2);
        EXPECT_EQ(n.player, Node({1}).player);
        EXPECT_EQ(fight->parent, &n);
        EXPECT_TRUE(Tree().changed);

        // On a leaf: one branch to a new leaf N with the leaf's player.
        tgamestak& leaf = Node({1, 0, 1});
        const int32_t leafplayer = leaf.playernumber;
        Menu(leaf, w->AddBefore, "Later");
        ASSERT_EQ(Node({1, 0, 1}).children.size(), 1u);
        EXPECT_TRUE(Node({1, 0, 1, 0}).children.empty());
        EXPECT_EQ(Node({1, 0, 1, 0}).playernumber, leafplayer);
        EXPECT_EQ(Node({1, 0, 1, 0}).branchname, "Later");

        // At the root: a new root above it, with the root's player.
        tgamestak* oldroot = Tree().root.get();
        // The old root must survive as the first child of the new one, at the same address.
        Menu(*oldroot, w->AddBefore, "Start");
        ASSERT_EQ(Tree().root->children.size(), 1u);
        EXPECT_EQ(Tree().root->children[0].get(), oldroot);
        EXPECT_EQ(Tree().root->playernumber, oldroot->playernumber);
        w->tekenen();
    });
}

TEST_F(ClassicGameTreeWindow, EnterOnAnUntouchedPayoffApplies) {
    Open([&] {
        // Makes a normal form first, so the test can see that applying a payoff throws it away.
        w->Button2->click();
        ASSERT_NE(w->NormalForm(), nullptr);
        Tree().changed = false;
        tgamestak& out = Node({0});
        w->tekenen();
        QTest::mouseClick(Box(), Qt::LeftButton, {}, Centre(out.payoffs[1].rect));
        ASSERT_TRUE(w->Edit2->IsOpen());
        // Return without typing anything: the payoff stays 0, yet the edit counts as applied, so
        // the normal form goes and the tree is marked changed.
        QTest::keyClick(w->Edit2, Qt::Key_Return);
        EXPECT_EQ(w->NormalForm(), nullptr);
        EXPECT_TRUE(Tree().changed);
        EXPECT_EQ(Node({0}).payoffs[1].value, 0);
        if (w->Edit2->IsOpen()) QTest::keyClick(w->Edit2, Qt::Key_Escape);
    });
}

TEST_F(ClassicGameTreeWindow, DialogsProposeTheGamesNameAndRememberNothing) {
    Open([&] {
        const std::string set = (dir / "set.games").string();
        // Starts as "x" so that the empty result below proves the dialog really opened.
        QString proposed = "x";
        Dialog(proposed, "");
        w->SpeedButton5->click();
        EXPECT_EQ(proposed, "");
        Dialog(proposed, set);
        w->SpeedButton1->click();
        EXPECT_EQ(proposed, "Games 1");
        ASSERT_TRUE(fs::exists(set));
        Dialog(proposed, set);
        w->SpeedButton1->click();
        EXPECT_EQ(proposed, "Games 1");
        EXPECT_EQ(stats::GamesModule().set->filename, "");

        sink.typed.push_back("Chess");
        w->EditName->trigger();
        EXPECT_EQ(w->TabControl1->tabText(0), "Chess");
        // The first save after the rename still proposes "Games 1", although the tree is already
        // called "Chess". After that save the proposal is "Chess".
        Dialog(proposed, set);
        w->SpeedButton1->click();
        EXPECT_EQ(proposed, "Games 1");
        EXPECT_EQ(Tree().name, "Chess");
        Dialog(proposed, "");
        w->SpeedButton1->click();
        EXPECT_EQ(proposed, "Chess");

        // Open proposes the file last chosen in it.
        Dialog(proposed, set);
        w->SpeedButton5->click();
        // The name read back from the file shows that the save after the rename stored the new
        // one.
        EXPECT_EQ(w->TabControl1->tabText(0), "Chess");
        Dialog(proposed, "");
        w->SpeedButton5->click();
        EXPECT_EQ(proposed, "set.games");
        EXPECT_EQ(stats::GamesModule().set->filename, "");
    });
}

TEST_F(ClassicGameTreeWindow, InductionColoursTheChosenBranchAtItsOwnStep) {
    Open([&] {
        EXPECT_TRUE(w->Rules().chosenatstep);
        w->BitBtn2->click();
        ASSERT_TRUE(w->BitBtn5->isEnabled());
        // The induction starts at the highest step, where the node of player 2 is decided: "Yield"
        // gives that player 1 against -1 for "Fight".
        ASSERT_EQ(Tree().inductionstep, w->StepMaximum());
        // At the first step player 2's node is decided: its chosen branch is coloured already.
        canvas::tbitmap classic, tabulon;
        // Both pictures show the same tree at the same step and differ just in the last argument.
        // With it set, the chosen branch leaves silver for another colour, so fewer silver pixels
        // remain.
        stats::DrawGameTreePicture(Tree(), classic, true);
        stats::DrawGameTreePicture(Tree(), tabulon, false);
        EXPECT_LT(CountColour(classic, canvas::clSilver), CountColour(tabulon, canvas::clSilver));
        w->BitBtn5->click();
    });
}

}  // namespace
}  // namespace classic
