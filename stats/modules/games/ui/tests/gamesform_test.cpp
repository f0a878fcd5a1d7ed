// The game-tree window opened by its module code and driven through its controls: tabs and
// players, editing on the tree, the normal form, the equilibrium and induction displays, files and
// the tree's picture.
#include "stats/modules/games/ui/gamesform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "platform/widgets/updown.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/gamesfile.h"
#include "stats/modules/games/mixed.h"
#include "stats/modules/games/mixedsearch.h"
#include "common/frame/hintset.h"
#include "platform/widgets/balloonhint.h"
#include "stats/modules/games/ui/normalform.h"
#include "stats/output/tabel.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

QPoint Centre(const rtl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

using tmatrix = std::vector<std::vector<std::string>>;

// Player 1 moves at the root, then player 2 at every child; players 2's nodes form one
// information set when linked, and the end nodes carry the payoffs.
std::unique_ptr<tgamesboom> TwoLevel(const tmatrix& a, const tmatrix& b, bool linked)
{
    auto t = SimultaneousGameTree(a, b);
    if (!linked) t->root->ForEach([](tgamestak& n) { n.links.clear(); });
    return t;
}

// Three players, each with two branches at every node of theirs; player 3's four nodes form one
// information set, or two (one below each of player 1's branches).
std::unique_ptr<tgamesboom> ThreePlayers(bool splitlast)
{
    auto t = std::make_unique<tgamesboom>(true);
    t->players.push_back(std::make_unique<tspeler>("Player 3", 0x808000));
    tgamestak& r = *t->root;
    r.playernumber = 1;
    std::vector<tgamestak*> second, third;
    for (const char* a : {"A", "B"}) {
        tgamestak* p2 = r.AddChild(a);
        p2->playernumber = 2;
        second.push_back(p2);
        for (const char* b : {"c", "d"}) {
            tgamestak* p3 = p2->AddChild(b);
            p3->playernumber = 3;
            third.push_back(p3);
            for (const char* c : {"x", "y"}) {
                tgamestak* e = p3->AddChild(c);
                for (int k = 0; k < 4; ++k) e->payoffs.push_back(tbreuk());
                for (int k = 0; k < 4; ++k) e->payoffs[size_t(k)].SetText(std::to_string(k));
            }
        }
    }
    auto join = [](std::vector<tgamestak*> v) {
        for (tgamestak* x : v)
            for (tgamestak* y : v)
                if (x != y) x->links.push_back(y);
    };
    join(second);
    if (splitlast) {
        join({third[0], third[1]});
        join({third[2], third[3]});
    } else {
        join(third);
    }
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    return t;
}

// Entry: player 1 stays out (0, 2) or enters; player 2 then fights (-1, -1) or gives way (1, 1).
std::unique_ptr<tgamesboom> Entry()
{
    auto t = std::make_unique<tgamesboom>(true);
    tgamestak& r = *t->root;
    r.playernumber = 1;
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
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    return t;
}

const tmatrix PenniesA{{"1", "-1"}, {"-1", "1"}}, PenniesB{{"-1", "1"}, {"1", "-1"}};
const tmatrix DilemmaA{{"3", "0"}, {"5", "1"}}, DilemmaB{{"3", "5"}, {"0", "1"}};

int CountColour(const QImage& img, QRgb want)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == want;
    return n;
}

struct GameTreeWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    TgamesForm* w = nullptr;
    fs::path dir;

    void SetUp() override
    {
        GameTreeName.clear();
        GamesModule() = tgamesmodule();
        CurrentProfile = &profile;
        profile.selbol_gamble_infoset = true;
        dir = fs::temp_directory_path() / ("gamesform_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        delete w;
        GamesModule() = tgamesmodule();
        CurrentProfile = nullptr;
        GameTreeName.clear();
        fs::remove_all(dir);
    }
    void Use(std::unique_ptr<tgamesboom> t)
    {
        t->name = "Games 1";
        std::vector<std::unique_ptr<tgamesboom>> v;
        v.push_back(std::move(t));
        GamesModule().set = std::make_unique<tgamesarray>(std::move(v));
    }
    void Open()
    {
        w = new TgamesForm;
        w->resize(1400, 900);
        w->prepareform();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        w->tekenen();
    }
    tgamesboom& Tree() { return w->Tree(); }
    tgamestak& Node(std::initializer_list<int> path)
    {
        tgamestak* n = Tree().root.get();
        for (int i : path) n = n->children[size_t(i)].get();
        return *n;
    }
    QWidget* Box() { return w->ScrollBox1->PaintBox(); }
    void DragPlayer(int player, tgamestak& onto)
    {
        w->PlayerMouseDown(10, player * 50 + 20);
        const QPoint at = Centre(onto.noderect);
        w->PlayerDrop(at.x(), at.y());
    }
    void DragNode(tgamestak& from, QPoint to)
    {
        QTest::mousePress(Box(), Qt::LeftButton, {}, Centre(from.noderect));
        QTest::mouseMove(Box(), to);
        QTest::mouseRelease(Box(), Qt::LeftButton, {}, to);
    }
    void Menu(tgamestak& n, QAction* item)
    {
        QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(n.noderect));
        w->PopupMenu1->hide();
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }
    void Type(const char* text)
    {
        ASSERT_TRUE(w->Edit2->IsOpen());
        w->Edit2->selectAll();
        QTest::keyClicks(w->Edit2, QString::fromLatin1(text));
        QTest::keyClick(w->Edit2, Qt::Key_Return);
    }
    std::vector<QString> Tabs()
    {
        std::vector<QString> v;
        for (int i = 0; i < w->TabControl1->count(); ++i) v.push_back(w->TabControl1->tabText(i));
        return v;
    }
};

}  // namespace

TEST_F(GameTreeWindow, OpensFromTheLauncherWithTheExampleAndKeepsItsTrees)
{
    ASSERT_TRUE(HasModule(GameTreeModuleCode));
    std::vector<QString> tabs;
    bool buttons = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<TgamesForm*>(m);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->TabControl1->count(); ++i) tabs.push_back(f->TabControl1->tabText(i));
        buttons = f->BitBtn2->isEnabled() && !f->BitBtn7->isEnabled() && !f->BitBtn5->isEnabled() &&
                  !f->GroupBox3->isEnabled() && f->Label1->text() == QStringLiteral("....");
        f->OKBtn->click();
    });
    int code = GameTreeModuleCode;
    startenmodule(code);
    EXPECT_EQ(tabs, (std::vector<QString>{QStringLiteral("Games 1"), QString()}));
    EXPECT_TRUE(buttons);
    ASSERT_TRUE(GamesModule().set);
    tgamesboom* first = GamesModule().set->trees[0].get();
    EXPECT_EQ(first->root->children.size(), 2u);

    // Reopened: the same trees under their names.
    Open();
    EXPECT_EQ(&Tree(), first);
    w->TabControl1->setCurrentIndex(1);
    w->TabControl1->setCurrentIndex(2);
    EXPECT_EQ(Tabs(), (std::vector<QString>{QStringLiteral("Games 1"), QStringLiteral("Games 2"),
                                            QStringLiteral("Games 3"), QStringLiteral("+")}));
    EXPECT_EQ(Tree().name, "Games 3");
    EXPECT_TRUE(Tree().root->children.empty());
    EXPECT_EQ(Tree().players.size(), 3u);
    delete w;
    w = nullptr;
    Open();
    EXPECT_EQ(Tabs().size(), 4u);
    EXPECT_EQ(Tabs()[2], QStringLiteral("Games 3"));
}

TEST_F(GameTreeWindow, TabMenuRenamesAndDeletes)
{
    Open();
    sink.typed.push_back("Chess");
    w->EditName->trigger();
    EXPECT_EQ(w->TabControl1->tabText(0), QStringLiteral("Chess"));
    // "Delete game" on the only tree: a new empty tree under the old caption.
    sink.answers.push_back(common::mrNo);
    w->DeleteGameItem->trigger();
    EXPECT_FALSE(Tree().root->children.empty());
    sink.answers.push_back(common::mrYes);
    w->DeleteGameItem->trigger();
    EXPECT_EQ(sink.messages.back().text, "Really delete gametree Chess");
    EXPECT_TRUE(Tree().root->children.empty());
    EXPECT_EQ(w->TabControl1->tabText(0), QStringLiteral("Chess"));
    EXPECT_EQ(GamesModule().set->trees.size(), 1u);
    // With two trees the tab goes and the one before it is shown.
    w->TabControl1->setCurrentIndex(1);
    tgamesboom* second = &Tree();
    sink.answers.push_back(common::mrYes);
    w->DeleteGameItem->trigger();
    EXPECT_EQ(GamesModule().set->trees.size(), 1u);
    EXPECT_NE(&Tree(), second);
    EXPECT_EQ(w->TabControl1->currentIndex(), 0);
}

TEST_F(GameTreeWindow, PlayersAreAddedWithTheColourTable)
{
    Open();
    for (int i = 0; i < 11; ++i) w->SpeedButton2->click();
    ASSERT_EQ(Tree().players.size(), 14u);
    EXPECT_EQ(Tree().players[13]->name, "Player 13");
    EXPECT_EQ(Tree().players[13]->colour, 0);  // black
    EXPECT_EQ(Tree().players[3]->colour, GamePlayerColour(3));
    // Every payoff list grew with them.
    EXPECT_EQ(Node({0, 0, 0}).payoffs.size(), 14u);
    // The name editor over the list; a press below the last row does nothing.
    w->PlayerMouseDown(150, 50 * 14 + 5);
    EXPECT_FALSE(w->Edit1->isVisible());
    w->PlayerMouseDown(150, 10);
    ASSERT_TRUE(w->Edit1->isVisible());
    w->Edit1->setText(QStringLiteral("Nature"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(Tree().players[0]->name, "Nature");
}

TEST_F(GameTreeWindow, DroppedPlayersGrowTheTree)
{
    Open();
    w->SpeedButton4->click();  // a new free tree: a lone root
    ASSERT_TRUE(Tree().root->children.empty());
    DragPlayer(1, *Tree().root);
    ASSERT_EQ(Tree().root->children.size(), 2u);
    EXPECT_EQ(Node({0}).branchname, "a");  // depth 0 is even
    DragPlayer(2, Node({0}));
    ASSERT_EQ(Node({0}).children.size(), 2u);
    EXPECT_EQ(Node({0, 0}).branchname, "1");
    EXPECT_EQ(Node({0, 1}).branchname, "2");
    EXPECT_EQ(Node({0}).player, Tree().players[2].get());
    // Chance on a node with children: equal probabilities; one of two edited sets the other.
    DragPlayer(0, *Tree().root);
    EXPECT_EQ(Node({1}).probability.displaytext, "1/2");
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Centre(Node({0}).probability.rect));
    Type("1/3");
    EXPECT_NEAR(double(Node({0}).probability.value), 1.0 / 3, 1e-9);
    EXPECT_NEAR(double(Node({1}).probability.value), 2.0 / 3, 1e-9);
}

TEST_F(GameTreeWindow, PayoffsAndLabelsTypedInPlace)
{
    Open();
    tgamestak& end = Node({0, 0, 0});
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Centre(end.payoffs[1].rect));
    Type("7");
    // Enter after a change walks on to player 2's payoff, and closes after the last.
    ASSERT_TRUE(w->Edit2->IsOpen());
    EXPECT_EQ(w->Edit2->text(), QString::fromStdString(end.payoffs[2].displaytext));
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    EXPECT_FALSE(w->Edit2->IsOpen());
    EXPECT_EQ(end.payoffs[1].value, 7);
    // Enter on an unchanged payoff closes at once.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Centre(end.payoffs[1].rect));
    ASSERT_TRUE(w->Edit2->IsOpen());
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    EXPECT_FALSE(w->Edit2->IsOpen());
    // A branch label.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Centre(Node({1}).labelrect));
    Type("Left");
    EXPECT_EQ(Node({1}).branchname, "Left");
}

TEST_F(GameTreeWindow, NodesDraggedIntoInformationSets)
{
    Open();
    tgamestak& a = Node({0});
    tgamestak& b = Node({1});
    // A decision node onto an end node: different shapes.
    DragNode(a, Centre(Node({1, 0, 0}).noderect));
    EXPECT_EQ(sink.messages.back().text, "These branches differ to much");
    EXPECT_TRUE(a.links.empty());
    DragNode(a, Centre(b.noderect));
    ASSERT_EQ(a.links.size(), 1u);
    EXPECT_EQ(b.links[0], &a);
    // Dragged again: asked, No keeps the link, Yes removes it.
    sink.answers.push_back(common::mrNo);
    DragNode(a, Centre(Node({1}).noderect));
    EXPECT_EQ(sink.messages.back().text, "Connection does exist already.\rDo you wish to delete this connection?");
    EXPECT_EQ(a.links.size(), 1u);
    sink.answers.push_back(common::mrYes);
    DragNode(a, Centre(Node({1}).noderect));
    EXPECT_TRUE(a.links.empty());
    EXPECT_TRUE(b.links.empty());
    // Far to the side on empty space: nothing moves; below the last sibling: the last place.
    tgamestak* first = &Node({0, 0});
    DragNode(*first, QPoint(first->x + 60, Node({0, 1}).y + 80));
    EXPECT_EQ(&Node({0, 0}), first);
    DragNode(*first, QPoint(first->x + 5, Node({0, 1}).y + 40));
    EXPECT_EQ(&Node({0, 1}), first);
}

TEST_F(GameTreeWindow, NodeMenuCopiesPastesAndCuts)
{
    Open();
    // A lone root cannot lose its branches.
    w->TabControl1->setCurrentIndex(1);
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Tree().root->noderect));
    w->PopupMenu1->hide();
    EXPECT_FALSE(w->DeleteBranches->isEnabled());
    EXPECT_FALSE(w->PasteNode->isEnabled());
    w->TabControl1->setCurrentIndex(0);

    Menu(Node({0}), w->CopyNode);
    ASSERT_TRUE(GamesModule().clipboard);
    tgamestak& end = Node({1, 1, 1});
    Menu(end, w->PasteNode);
    Menu(Node({1, 1, 1}), w->PasteNode);
    EXPECT_EQ(Node({1, 1, 1}).children.size(), 4u);  // two copies of two branches
    EXPECT_EQ(Node({1, 1, 1}).playernumber, 2);

    // Cutting a subtree whose nodes are linked outside it leaves no link into freed nodes.
    tgamestak& inside = Node({0, 0});
    tgamestak& outside = Node({1, 0});
    inside.links.push_back(&outside);
    outside.links.push_back(&inside);
    Menu(Node({0}), w->CutNode);
    EXPECT_TRUE(Node({0}).children.empty());
    EXPECT_TRUE(outside.links.empty());
    EXPECT_TRUE(GamesModule().clipboard->children.size() == 2);
    w->tekenen();

    // "Add branch after node" and a cancelled input box.
    Menu(Node({1}), w->AddAfter);  // no typed text: Cancel
    EXPECT_EQ(Node({1}).children.size(), 2u);
    sink.typed.push_back("3");
    Menu(Node({1}), w->AddAfter);
    EXPECT_EQ(Node({1}).children.size(), 3u);
    EXPECT_EQ(Node({1, 2}).branchname, "3");
    // "Add branch before node" at the root: a new root above the old one.
    tgamestak* oldroot = Tree().root.get();
    sink.typed.push_back("Start");
    Menu(*oldroot, w->AddBefore);
    EXPECT_EQ(Tree().root->children.size(), 1u);
    EXPECT_EQ(Tree().root->children[0].get(), oldroot);
    // Deleting a final node removes it from its parent.
    sink.answers.push_back(common::mrYes);
    Menu(Node({0, 1, 0, 0}), w->DeleteBranches);
    EXPECT_EQ(Node({0, 1, 0}).children.size(), 1u);
}

TEST_F(GameTreeWindow, NormalFormOfTwoPlayers)
{
    Use(TwoLevel(DilemmaA, DilemmaB, true));
    Open();
    w->Button2->click();
    TNormalForm* n = w->NormalForm();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DrawGrid1->RowCount(), 3);
    EXPECT_EQ(n->DrawGrid1->ColCount(), 3);
    EXPECT_FALSE(n->Button1->isHidden());
    EXPECT_TRUE(n->GroupBox3->isHidden());
    EXPECT_EQ(w->GroupBox3->title(), QStringLiteral("1 Nash Equilibrium"));
    EXPECT_TRUE(w->BitBtn7->isEnabled());
    // The equilibrium cell (Down, Right) is aqua only while "Underline" is ticked.
    n->show();
    n->DrawGrid1->resize(600, 200);
    const int aqua = CountColour(n->DrawGrid1->viewport()->grab().toImage(), qRgb(0, 255, 255));
    EXPECT_GT(aqua, 100);
    n->CheckBox1->setChecked(false);
    EXPECT_EQ(CountColour(n->DrawGrid1->viewport()->grab().toImage(), qRgb(0, 255, 255)), 0);
    // "Hide dominated": only the survivors of every round.
    n->Items[3]->setChecked(true);
    EXPECT_EQ(n->DrawGrid1->RowCount(), 2);
    EXPECT_EQ(n->DrawGrid1->ColCount(), 2);
    // The word-processor table: header cells spanning their two payoff columns, colours and marks.
    n->Items[0]->setChecked(true);
    auto table = n->MakeTable();
    EXPECT_EQ(table->colcount, 1 + 2 * 2);
    EXPECT_EQ(table->rowcount, 3u);
    EXPECT_EQ(table->merges.size(), 2u);
    EXPECT_EQ(table->cells[2][3].text, "1");
    EXPECT_TRUE(table->cells[2][3].underline);
    EXPECT_EQ(table->cells[2][3].color, uint32_t(Tree().players[1]->colour));
    // Ctrl+C on the grid: the table as the clipboard output writes it.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(n->DrawGrid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(codec::FromQString(QGuiApplication::clipboard()->text()), TableClipboardText(*table));
    EXPECT_NE(TableClipboardText(*table).find("\t1\t"), std::string::npos) << TableClipboardText(*table);
    // A cell choice marks its strategies bold on the tree.
    n->SelectCell(2, 2);
    int bold = 0;
    Tree().root->ForEach([&bold](tgamestak& x) { bold += x.bold; });
    EXPECT_GE(bold, 2);
    // Any edit closes the window.
    w->SpeedButton2->click();
    EXPECT_EQ(w->NormalForm(), nullptr);
}

struct GameTreeOnScreen : GameTreeWindow {
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // As the programs do at their start.
    void SetUp() override
    {
        GameTreeWindow::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

// The normal form stands at the bottom of the screen and inside it, frame and all.
TEST_F(GameTreeOnScreen, TheNormalFormLiesInsideTheScreen)
{
    Use(TwoLevel(DilemmaA, DilemmaB, true));
    Open();
    w->Button2->click();
    TNormalForm* n = w->NormalForm();
    ASSERT_NE(n, nullptr);
    n->show();
    QTest::qWait(1);
    const QRect screen = n->screen()->availableGeometry();
    EXPECT_EQ(screen, QRect(0, 0, 1280, 1024));
    EXPECT_TRUE(screen.contains(n->frameGeometry())) << n->frameGeometry().y() << " + " << n->frameGeometry().height();
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
}

TEST_F(GameTreeWindow, NormalFormAxesOfThreePlayers)
{
    struct tcase { bool split; int rows, cols; };
    for (const tcase c : {tcase{false, 3, 5}, tcase{true, 5, 5}}) {
        GamesModule() = tgamesmodule();
        Use(ThreePlayers(c.split));
        Open();
        w->Button2->click();
        ASSERT_NE(w->NormalForm(), nullptr);
        EXPECT_EQ(w->NormalForm()->DrawGrid1->RowCount(), c.rows);
        EXPECT_EQ(w->NormalForm()->DrawGrid1->ColCount(), c.cols);
        EXPECT_TRUE(w->NormalForm()->Button1->isHidden());
        delete w;
        w = nullptr;
    }
}

TEST_F(GameTreeWindow, NormalFormRefusesOnePlayer)
{
    auto t = std::make_unique<tgamesboom>(true);
    t->players.pop_back();
    t->root->playernumber = 1;
    for (const char* s : {"a", "b"}) {
        tgamestak* e = t->root->AddChild(s);
        e->payoffs.resize(2);
        e->payoffs[0].SetText("0");
        e->payoffs[1].SetText("1");
    }
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    Use(std::move(t));
    Open();
    w->Button2->click();
    EXPECT_EQ(w->NormalForm(), nullptr);
    EXPECT_EQ(sink.messages.back().text, "The normal form can be shown for 2 to 4 players.");
}

TEST_F(GameTreeWindow, NashEquilibriaShownWithTheSubgameCheck)
{
    Use(Entry());
    Open();
    w->Button2->click();
    EXPECT_EQ(w->GroupBox3->title(), QStringLiteral("2 Nash equilibra"));
    w->BitBtn7->click();
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("1"));
    w->BitBtn9->click();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("1"));
    w->BitBtn8->click();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("2"));
    w->BitBtn8->click();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("2"));
    // With SPNE, the equilibrium in which player 2 fights fails in its subgame: the solved marks
    // of that subgame's root and its ancestors go.
    w->CheckBox1->setChecked(true);
    bool sawfailing = false, sawperfect = false;
    for (int i = 0; i < 2; ++i) {
        if (i == 0) w->BitBtn9->click();
        const std::string label = w->Label2->text().toStdString();
        if (label.find("Fight") != std::string::npos) {
            sawfailing = true;
            EXPECT_FALSE(Node({1}).solved);
            EXPECT_FALSE(Tree().root->solved);
        } else {
            sawperfect = true;
            EXPECT_TRUE(Node({1}).solved);
        }
        if (i == 0) w->BitBtn8->click();
    }
    EXPECT_TRUE(sawfailing);
    EXPECT_TRUE(sawperfect);
    w->BitBtn10->click();
    EXPECT_TRUE(w->BitBtn7->isEnabled());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("...."));
}

TEST_F(GameTreeWindow, NoPureEquilibriumAndZermelo)
{
    Use(TwoLevel(PenniesA, PenniesB, true));
    Open();
    w->Button2->click();
    EXPECT_EQ(w->GroupBox3->title(), QStringLiteral("0 Nash equilibra"));
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    w->BitBtn2->click();
    EXPECT_EQ(sink.messages.back().text, "Zermelo does not apply");
    EXPECT_FALSE(w->BitBtn5->isEnabled());
    // The hidden search of the normal form finds the one mixed equilibrium.
    TNormalForm* n = w->NormalForm();
    ASSERT_NE(n, nullptr);
    n->BitBtn7->click();
    EXPECT_EQ(n->GroupBox3->title(), QStringLiteral("1 Mixed Strategies"));
    EXPECT_EQ(n->DrawGrid1->RowCount(), 4);
    auto table = n->MakeTable();
    EXPECT_EQ(table->cells[1][3].text, "0.5");
    n->BitBtn10->click();
    EXPECT_EQ(n->DrawGrid1->RowCount(), 3);
}

TEST_F(GameTreeWindow, InductionStepsStopAtTheEnds)
{
    Use(Entry());
    Open();
    w->BitBtn2->click();
    ASSERT_TRUE(w->BitBtn5->isEnabled());
    const int maximum = w->StepMaximum();
    ASSERT_GT(maximum, 0);
    EXPECT_EQ(Tree().inductionstep, maximum);
    EXPECT_FALSE(w->BitBtn4->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    w->BitBtn11->click();
    EXPECT_EQ(Tree().inductionstep, 0);
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    w->BitBtn3->click();
    EXPECT_EQ(Tree().inductionstep, 0);
    for (int i = 0; i < maximum + 2; ++i) w->BitBtn4->click();
    EXPECT_EQ(Tree().inductionstep, maximum);
    w->BitBtn5->click();
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(Tree().inductionshown);
}

TEST_F(GameTreeWindow, UpDownChoosesAmongTheEquilibriaOfAnImperfectSubgame)
{
    // A coordination game: two pure equilibria in one subgame with an information set.
    Use(TwoLevel({{"2", "0"}, {"0", "1"}}, {{"2", "0"}, {"0", "1"}}, true));
    Open();
    w->BitBtn2->click();
    ASSERT_TRUE(w->BitBtn5->isEnabled());
    widgets::TUpDown* u = w->Chooser(Tree().root.get());
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->isVisible());
    EXPECT_EQ(u->Max(), 1);
    const int before = Tree().root->chosen;
    ASSERT_TRUE(u->Press(widgets::btNext));
    EXPECT_NE(Tree().root->chosen, before);
    // Ending the display hides it.
    w->BitBtn5->click();
    EXPECT_EQ(w->Chooser(Tree().root.get()), nullptr);
}

TEST_F(GameTreeWindow, TieMarkerTakesItsBranch)
{
    Use(TwoLevel({{"1", "1"}, {"0", "0"}}, {{"2", "2"}, {"0", "0"}}, false));
    Open();
    w->BitBtn2->click();
    w->BitBtn11->click();
    tgamestak& p2 = Node({0});
    ASSERT_TRUE(p2.tie);
    const int before = p2.chosen;
    tgamestak& other = *p2.children[size_t(1 - before)];
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Centre(other.tierect));
    EXPECT_EQ(p2.chosen, 1 - before);
}

TEST_F(GameTreeWindow, FilesOfBothKinds)
{
    Open();
    w->TabControl1->setCurrentIndex(1);  // a second, empty tree
    w->TabControl1->setCurrentIndex(0);
    const std::string efg = (dir / "duel.game.efg").string();
    w->SaveFile(efg);
    std::ifstream in(efg);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("EFG 2 R", 0), 0u);
    EXPECT_NE(text.str().find("\"A\""), std::string::npos);
    // Opening it adds a tab named before the first ".".
    w->OpenFile(efg);
    EXPECT_EQ(Tabs(), (std::vector<QString>{QStringLiteral("Games 1"), QStringLiteral("Games 2"),
                                            QStringLiteral("duel"), QStringLiteral("+")}));
    EXPECT_EQ(Tree().name, "duel");
    EXPECT_EQ(Tree().root->children.size(), 2u);
    // A ".games" holds all trees and replaces them when opened.
    const std::string games = (dir / "all.games").string();
    w->TabControl1->setTabText(1, QStringLiteral("Empty"));
    w->SaveFile(games);
    w->TabControl1->setCurrentIndex(3);
    ASSERT_EQ(GamesModule().set->trees.size(), 4u);
    w->OpenFile(games);
    EXPECT_EQ(Tabs(), (std::vector<QString>{QStringLiteral("Games 1"), QStringLiteral("Empty"),
                                            QStringLiteral("duel"), QStringLiteral("+")}));
    // A refused file keeps the trees.
    const std::string bad = (dir / "bad.games").string();
    std::ofstream(bad) << "nonsense";
    tgamesboom* kept = &Tree();
    w->OpenFile(bad);
    EXPECT_EQ(&Tree(), kept);
    EXPECT_EQ(Tabs().size(), 4u);
}

TEST_F(GameTreeWindow, CommandLineDocumentReplacesTheSetOnlyWhenWhole)
{
    {
        tgamesarray set(false);
        set.trees[0]->name = "From file";
        SaveGamesFile(set, (dir / "start.games").string());
    }
    GameTreeName = (dir / "start.games").string();
    Open();
    EXPECT_EQ(Tabs()[0], QStringLiteral("From file"));
    EXPECT_TRUE(GameTreeName.empty());
}

TEST_F(GameTreeWindow, PictureIsTheDrawnExtentWithAMargin)
{
    Open();
    canvas::tbitmap a, b;
    DrawGameTreePicture(Tree(), a);
    w->ScrollBox1->horizontalScrollBar();
    w->resize(500, 400);
    QApplication::processEvents();
    w->tekenen();
    DrawGameTreePicture(Tree(), b);
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    const rtl::TRect r = GamePictureBounds(*Tree().root);
    canvas::tbitmap m;
    m.SetSize(1, 1);
    SetGameTreeFont(m.Canvas());
    const int ww = m.Canvas().TextWidth("WW");
    EXPECT_EQ(a.Width(), r.Right - r.Left + 2 * ww);
    EXPECT_EQ(a.Height(), r.Bottom - r.Top + 2 * ww);
}

TEST_F(GameTreeWindow, ExplainMixedStrategyShowsTheTwoByTwoGame)
{
    Use(TwoLevel(DilemmaA, DilemmaB, true));
    Open();
    w->Button2->click();
    ASSERT_NE(w->NormalForm(), nullptr);
    std::string row, column;
    std::string payoff;
    testsupport::OnNextModal([&](QWidget* m) {
        ASSERT_NE(CurrentMixedGame(), nullptr);
        row = CurrentMixedGame()->names[0];
        column = CurrentMixedGame()->names[2];
        payoff = CurrentMixedGame()->M[1][0][0].displaytext;
        m->close();
    });
    w->NormalForm()->Button1->click();
    EXPECT_EQ(row, Node({0}).branchname);
    EXPECT_EQ(column, Node({0, 0}).branchname);
    EXPECT_EQ(payoff, "5");
    EXPECT_EQ(CurrentMixedGame(), nullptr);  // the previous (no) game is current again
}

TEST_F(GameTreeWindow, EndNodeWithoutPayoffsGetsThemOnAClick)
{
    Open();
    w->SpeedButton4->click();
    DragPlayer(1, *Tree().root);
    tgamestak& end = Node({0});
    ASSERT_TRUE(end.payoffs.empty() || end.payoffs.size() == 3u);
    end.payoffs.clear();
    Tree().layoutneeded = true;
    w->tekenen();
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Centre(end.payoffrect));
    ASSERT_EQ(end.payoffs.size(), 3u);
    ASSERT_TRUE(w->Edit2->IsOpen());
    Type("4");
    EXPECT_EQ(end.payoffs[1].value, 4);
}

TEST_F(GameTreeWindow, InfoShowsFiveBalloonsThatCloseTogether)
{
    Open();
    w->inforbutton->click();
    ASSERT_NE(w->hints, nullptr);
    EXPECT_EQ(w->hints->Hints().size(), 5u);
    for (auto* h : w->hints->Hints()) EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(w->hints->Hint(QStringLiteral("shintalgemeen"))->Text().contains(
        QStringLiteral("For further information see an encyclopedia on Game theory.")));
    QTest::mouseClick(w->hints->Hint(QStringLiteral("shintnash")), Qt::LeftButton);
    for (auto* h : w->hints->Hints()) EXPECT_FALSE(h->isVisible());
}

}  // namespace stats

namespace stats {
namespace {

// What opening a document may take in memory: ten times its size, and never less than 64 MB.
long long DocumentBudget(const std::string& path)
{
    return std::max<long long>(64LL << 20, 10 * static_cast<long long>(fs::file_size(path)));
}

double SecondsOf(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A set of one tree with `players` real players: player 1 at the root with `branches` branches to
// nodes of player 2, each with `branches` end nodes of two payoffs.
void WriteWideGame(const std::string& path, int players, int branches)
{
    auto t = std::make_unique<tgamesboom>(true);
    for (int p = 3; p <= players; ++p) t->players.push_back(std::make_unique<tspeler>("P" + std::to_string(p), 0));
    tgamestak& r = *t->root;
    r.playernumber = 1;
    for (int i = 0; i < branches; ++i) {
        tgamestak* c = r.AddChild("b" + std::to_string(i));
        c->playernumber = 2;
        for (int j = 0; j < branches; ++j) {
            tgamestak* e = c->AddChild("e" + std::to_string(j));
            for (int k = 0; k < 3; ++k) e->payoffs.push_back(tbreuk());
        }
    }
    t->root->SetTree(t.get());
    t->root->ResolvePlayers();
    t->root->LinkParents();
    t->name = "Wide";
    std::vector<std::unique_ptr<tgamesboom>> v;
    v.push_back(std::move(t));
    tgamesarray set(std::move(v));
    SaveGamesFile(set, path);
}

// Timings here only catch a window that hangs: the sanitizers slow everything several times.
constexpr double HangSeconds = 10;

TEST_F(GameTreeWindow, ManyPlayersAndNodesOpenWithinTheFilesMemory)
{
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "counted through the address sanitizer's hooks";
    Open();
    // Every player used to hold a list entry for every node of the tree.
    const std::string path = (dir / "wide.games").string();
    WriteWideGame(path, MaxGamePlayers, 100);
    {
        testsupport::theappeak peak;
        EXPECT_LT(SecondsOf([&] { w->OpenFile(path); }), HangSeconds);
        EXPECT_LE(peak.Peak(), DocumentBudget(path));
    }
    EXPECT_EQ(Tree().name, "Wide");
    EXPECT_EQ(Tree().players.size(), size_t(MaxGamePlayers) + 1);
    EXPECT_EQ(Tree().players[1]->infosetnodes.size(), 1u);
    EXPECT_EQ(Tree().players[2]->infosetnodes.size(), 100u);
    EXPECT_TRUE(sink.messages.empty());
    // One player more is refused with the program's message, and the tree shown stays.
    WriteWideGame(path, MaxGamePlayers + 1, 2);
    tgamesboom* kept = &Tree();
    w->OpenFile(path);
    EXPECT_EQ(&Tree(), kept);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(path));
}

// An ".efg" of player 1's choice among `branches` nodes of player 2 that all lie in one
// information set, each with two end nodes.
std::string OneLargeInformationSet(int branches)
{
    std::string text = "EFG 2 R \"Large\" { \"One\" \"Two\" }\n\"\"\n\np \"\" 1 1 \"\" {";
    for (int i = 0; i < branches; ++i) text += " \"b" + std::to_string(i) + "\"";
    text += " } 0\n";
    for (int i = 0; i < branches; ++i) {
        text += "p \"\" 2 1 \"set\" { \"l\" \"r\" } 0\n";
        text += "t \"\" 1 \"\" { 1 2 }\nt \"\" 2 \"\" { 3 4 }\n";
    }
    return text;
}

TEST_F(GameTreeWindow, AnEfgImportLinksLargeSetsInTimeAndRefusesTooLargeTrees)
{
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "counted through the address sanitizer's hooks";
    Open();
    const std::string path = (dir / "large.efg").string();
    // Linking a set compared every pair of nodes and searched the links for each.
    std::ofstream(path, std::ios::binary) << OneLargeInformationSet(1000);
    {
        testsupport::theappeak peak;
        EXPECT_LT(SecondsOf([&] { w->OpenFile(path); }), HangSeconds);
        EXPECT_LE(peak.Peak(), DocumentBudget(path));
    }
    ASSERT_EQ(Tree().name, "large");
    ASSERT_EQ(Tree().root->children.size(), 1000u);
    for (tgamestak* n : {&Node({0}), &Node({999})}) EXPECT_EQ(n->links.size(), 999u);
    EXPECT_EQ(Tree().players[2]->infosetnodes.size(), 1u);
    EXPECT_EQ(Tree().players[2]->strategycount, 2);
    EXPECT_TRUE(sink.messages.empty());
    // Beyond the import's limits: too many nodes, a set whose links would not fit, too many
    // players. Each is refused with the program's message and adds no tab.
    const size_t tabs = Tabs().size();
    std::string players = "EFG 2 R \"P\" {";
    for (int i = 0; i <= MaxGamePlayers; ++i) players += " \"\"";
    players += " }\n\"\"\n";
    for (const std::string& text :
         {OneLargeInformationSet(int(MaxEfgNodes) / 2), OneLargeInformationSet(1001), players}) {
        sink.messages.clear();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        EXPECT_LT(SecondsOf([&] { w->OpenFile(path); }), HangSeconds);
        EXPECT_EQ(Tabs().size(), tabs);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(path));
    }
}


// Hand-made ".efg" trees of binary moves, the two players in turn, each move its own information
// set: strategies double with every move. One chain with an end node beside every move, or two
// such chains below player 1's first move whose moves pair up in information sets, so that the
// whole tree is one subgame that backward induction solves through its normal form.
std::string MovesEfg(int moves, bool paired)
{
    std::string s = "EFG 2 R \"moves\" { \"Player 1\" \"Player 2\" }\n\"\"\n\n";
    int outcome = 0;
    auto end = [&] {
        ++outcome;
        s += "t \"\" " + std::to_string(outcome) + " \"\" { " + std::to_string(outcome % 7) + ", 1 }\n";
    };
    auto chain = [&](int first) {
        for (int i = 0; i < moves; ++i) {
            s += "p \"\" " + std::to_string(i % 2 + 1) + " " + std::to_string(i / 2 + first) + " \"\" { \"A\" \"B\" } 0\n";
            end();
        }
        end();
    };
    if (paired) {
        s += "p \"\" 1 1 \"\" { \"L\" \"R\" } 0\n";
        chain(2);
        chain(2);
    } else {
        chain(1);
    }
    return s;
}

// Strategies multiply with the moves: a file of a kilobyte asked the normal form for sixteen
// million profiles (gigabytes and half a minute). The normal form and the induction of a subgame
// through its normal form stop at 10000 profiles with a message; the window goes on.
TEST_F(GameTreeWindow, NormalFormsOfTooManyStrategyProfilesAreRefused)
{
    const struct {
        int moves;
        bool paired;
        bool fits;
    } cases[] = {{12, false, true}, {14, false, false}, {24, false, false}, {10, true, true}, {14, true, false}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.moves) + (c.paired ? " paired" : ""));
        const std::string efg = (dir / "moves.efg").string();
        std::ofstream(efg) << MovesEfg(c.moves, c.paired);
        w->OpenFile(efg);
        ASSERT_EQ(Tree().name, "moves");
        sink.messages.clear();
        if (!c.paired) {
            w->Button2->click();
            if (c.fits) {
                ASSERT_NE(w->NormalForm(), nullptr);
                EXPECT_EQ(w->NormalForm()->DrawGrid1->RowCount(), 64 + 1);
                EXPECT_TRUE(sink.messages.empty());
                w->NormalForm()->close();
            } else {
                EXPECT_EQ(w->NormalForm(), nullptr);
                ASSERT_EQ(sink.messages.size(), 1u);
                EXPECT_EQ(sink.messages[0].text, TooManyProfilesText);
                EXPECT_FALSE(Tree().normalvalid);
            }
            sink.messages.clear();
        }
        // Backward induction: each move of the lone chain is its own subgame; the paired chains
        // are one subgame solved through its normal form.
        w->BitBtn2->click();
        if (c.fits || !c.paired) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_TRUE(Tree().inductionshown);
            w->BitBtn5->click();
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, SubgameTooLargeText);
            EXPECT_FALSE(Tree().inductionshown);
            EXPECT_TRUE(w->BitBtn2->isEnabled());
        }
    }
}

}  // namespace
}  // namespace stats
