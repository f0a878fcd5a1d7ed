// The free tree window driven through its controls: opened by the launcher, names, probabilities
// and the root count typed into the picture, dragging and panning, the pop-up menu, files and the
// command line, the compose dialog, the hand-out, help and the hints.
#include "stats/modules/trees/ui/freediagramform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "platform/print/print.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/trees/ui/freetreenieuwform.h"
#include "stats/modules/trees/ui/printkansform.h"
#include "testsupport/httpserver.h"
#include "testsupport/pixels.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

using testsupport::CountColour;

// Midpoint in whole pixels: edges 10 and 21 give 15. The tests pass the result straight to mouse
// events, so a node's frames are taken to be in the paint box's own coordinates.
QPoint Centre(const rtl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Fixture for one window at a time. The tree lives in the module state and outlasts the window, so
// SetUp and TearDown both reset it; otherwise one test would open with the tree another left
// behind. Tests that go through the launcher leave w null, because the launcher makes its own
// window.
struct FreeTreeWindow : ::testing::Test {
    // Stands in for the user at messages and prompts: answers and typed are queues that a test
    // fills before the action that asks, while messages and prompts record what was shown.
    common::trecordingsink sink;
    tinstelobject profile;
    // Owned here and deleted in TearDown. A test that deletes it earlier must set it to null, or
    // TearDown deletes it a second time.
    TfreediagramForm* w = nullptr;
    fs::path dir;

    void SetUp() override
    {
        ResetFreeTreeModule();
        FreeTreeName.clear();
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        CurrentProfile = &profile;
        profile.selbol_longnaam = false;
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the name, which works because TearDown removes the directory with its files.
        dir = fs::temp_directory_path() / ("freetree_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The window goes first, while the module's tree and the profile still exist. Deleting
        // null does nothing, so tests without a window need no check.
        delete w;
        ResetFreeTreeModule();
        CurrentProfile = nullptr;
        FreeTreeName.clear();
        print::SetPdfFileName("");
        fs::remove_all(dir);
    }
    // prepareform comes before show, so that the window appears with its tree already chosen. A
    // failed ASSERT in here leaves only this helper; the test that called it runs on.
    void Open()
    {
        w = new TfreediagramForm;
        w->resize(1100, 760);
        w->prepareform();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->tekenen();
    }
    tfreeboom& Tree() { return w->Tree(); }
    // Walks down from the root by child index: {} is the root, {1, 0} the first branch of its
    // second branch. There is no range check, so the path must exist. Call it again after cutting,
    // deleting or opening another tree, since an older reference may then point at a node that is
    // gone.
    tfreetak& N(std::vector<int> path)
    {
        tfreetak* n = Tree().root.get();
        for (int i : path) n = n->children[size_t(i)].get();
        return *n;
    }
    QWidget* Box() { return w->ScrollBox1->PaintBox(); }
    void ClickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(Box(), b, {}, p); }
    // Fills in an editor that a click has already opened. Selecting everything first makes the new
    // text replace the old instead of being added to it, and Return hands it over.
    void Type(widgets::TPictureLineEdit* e, const char* text)
    {
        ASSERT_TRUE(e->isVisible());
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The pop-up menu of a node's mark, and one of its entries.
    void Menu(tfreetak& n, QAction* item)
    {
        // The menu works on the node that was clicked, so the next line checks that the click
        // landed on n and not on a neighbour before any entry is used.
        ClickAt(Centre(n.countframe), Qt::RightButton);
        ASSERT_EQ(w->MenuNode(), &n);
        // Read while the menu is still up for this node. The menu is then hidden before the entry
        // runs. A disabled entry is skipped without a failure, so the caller has to check the
        // effect.
        const bool enabled = item->isEnabled();
        w->PopupMenu1->hide();
        if (enabled)
            item->trigger();
    }
    // Sends two moves, one halfway and one at the end, as a real drag passes through points
    // between: from (100, 100) to (150, 150) it goes by way of (125, 125).
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Box(), Qt::LeftButton, {}, from);
        // In a move event no button has changed, hence NoButton, but the left one is still held
        // and must be in the set of pressed buttons. sendEvent delivers at once, so the effect can
        // be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, QPointF((from + to) / 2), Box()->mapToGlobal(QPointF((from + to) / 2)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(Box(), &move);
        QMouseEvent move2(QEvent::MouseMove, QPointF(to), Box()->mapToGlobal(QPointF(to)), Qt::NoButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(Box(), &move2);
        QTest::mouseRelease(Box(), Qt::LeftButton, {}, to);
    }
};

}  // namespace

TEST_F(FreeTreeWindow, OpensFromTheLauncherAndKeepsTheTreeForTheNextTime)
{
    ASSERT_TRUE(HasModule(FreeTreeModuleCode));
    std::string caption;
    bool none = false, numbersdisabled = false;
    int drawn = 0;
    // Registered before the launch, because startenmodule does not return until the window closes.
    // The values are copied to locals and compared afterwards; an ASSERT inside the lambda would
    // end only the lambda.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<TfreediagramForm*>(m);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle().toStdString();
        none = f->RadioNone->isChecked();
        numbersdisabled = !f->CheckBox2->isEnabled() && !f->CheckBox2->isChecked();
        // Counted before the switches below are touched, so it measures the picture as the window
        // first shows it.
        drawn = CountColour(f->Picture().Image(), canvas::clBlack);
        f->RadioPercentage->click();
        f->CheckBox2->setChecked(true);
        f->CheckBox1->setChecked(true);
        f->Tree().root->children[0]->name = "Blue";
        // The switches are saved with the tree: Close asks, and No lets the window go.
        sink.answers = {common::mrNo};
        f->OKBtn->click();
    });
    int code = FreeTreeModuleCode;
    startenmodule(code);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Save changes?");
    EXPECT_EQ(caption, "Free tree");
    EXPECT_TRUE(none);
    EXPECT_TRUE(numbersdisabled);
    EXPECT_GT(drawn, 200);
    // Opened again: the same tree and switches.
    ASSERT_TRUE(FreeTreeModule().tree);
    // Starts as false, so the test also fails if the second window never appears and the lambda
    // never runs.
    bool same = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<TfreediagramForm*>(m);
        ASSERT_NE(f, nullptr);
        same = f->RadioPercentage->isChecked() && f->CheckBox2->isChecked() && f->CheckBox1->isChecked() &&
               f->Tree().root->children[0]->name == "Blue";
        f->OKBtn->click();
    });
    startenmodule(code);
    EXPECT_TRUE(same);
}

TEST_F(FreeTreeWindow, CountsAndTheRedIncompleteNode)
{
    Open();
    w->RadioFractions->click();
    w->CheckBox2->setChecked(true);
    EXPECT_EQ(N({0, 0}).counttext, "25");
    EXPECT_EQ(CountColour(w->Picture().Image(), canvas::clRed), 0);
    EXPECT_GT(CountColour(w->Picture().Image(), canvas::clYellow), 500);
    // 2/3 on one branch of a pair, typed in place: the node turns red and loses its counts.
    ClickAt(Centre(N({0, 0}).probabilityframe));
    ASSERT_TRUE(w->Edit2->isVisible());
    EXPECT_EQ(w->Edit2->text(), "1/2");
    w->Edit2->selectAll();
    QTest::keyClicks(w->Edit2, "2/3");
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    // With two branches the other takes the complement: so type the pair apart with a third.
    EXPECT_EQ(N({0, 1}).numerator, 1);
    // The complement is kept as an exact fraction: 1 - 2/3 = 1/3. The two still add up to 1, so
    // the parent stays complete.
    EXPECT_EQ(N({0, 1}).denominator, 3);
    EXPECT_TRUE(N({0}).complete);
    // Set on the node itself, past the editor, so the other branch is not adjusted: 2/3 + 1/2 =
    // 7/6, which is not 1, and the parent becomes incomplete.
    N({0, 1}).SetProbabilityText("1/2");
    // A change made directly on a node does not ask for a new layout, so the flag is set by hand
    // before drawing; the completeness and counts checked below come out of that.
    Tree().needslayout = true;
    w->tekenen();
    EXPECT_FALSE(N({0}).complete);
    EXPECT_TRUE(N({0, 0}).counttext.empty());
    EXPECT_GT(CountColour(w->Picture().Image(), canvas::clRed), 50);
    // The root count, only with "Numbers".
    ClickAt(Centre(Tree().root->countframe));
    ASSERT_TRUE(w->Edit1->isVisible());
    w->Edit1->selectAll();
    QTest::keyClicks(w->Edit1, "abc");
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    // Text that is no number is refused and the editor stays open, which is why Type can go on in
    // it without another click.
    EXPECT_TRUE(w->Edit1->isVisible());
    Type(w->Edit1, "200");
    EXPECT_FALSE(w->Edit1->isVisible());
    EXPECT_EQ(Tree().root->counttext, "200");
    // A quarter of the root's 200. This branch keeps its counts although its neighbour {0} is
    // incomplete.
    EXPECT_EQ(N({1, 0}).counttext, "50");
    // 1.2 shows "???", with percentages "??? %?".
    w->CheckBox1->setChecked(true);
    ClickAt(Centre(N({1}).probabilityframe));
    // A probability above 1 is not refused in the editor, as "abc" was for the count. It is taken
    // and shown as unknown, and the root, whose branch it is, ends up incomplete.
    Type(w->Edit2, "1.2");
    EXPECT_EQ(N({1}).probabilitytext, "???");
    w->RadioPercentage->click();
    EXPECT_EQ(N({1}).probabilitytext, "??? %?");
    EXPECT_FALSE(Tree().root->complete);
}

TEST_F(FreeTreeWindow, ComplementsOfTypedProbabilities)
{
    Open();
    w->RadioFractions->click();
    ClickAt(Centre(N({1}).probabilityframe));
    Type(w->Edit2, "1/3");
    // The other branch of the pair follows: 1 - 1/3 = 2/3, shown as a fraction because fractions
    // are chosen.
    EXPECT_EQ(N({0}).probabilitytext, "2/3");
    w->RadioPercentage->click();
    ClickAt(Centre(N({1, 0}).probabilityframe));
    // With percentages chosen the typed number is a percentage: 30 is stored as 0.3 and the other
    // branch becomes 70 %.
    Type(w->Edit2, "30");
    EXPECT_EQ(N({1, 1}).probabilitytext, "70 %");
    // Compared with a tolerance, because 0.3 has no exact binary value.
    EXPECT_NEAR(double(N({1, 0}).probability), 0.3, 1e-15);
    // A name typed in place.
    ClickAt(Centre(N({1}).nameframe));
    Type(w->Edit2, "Yellow");
    EXPECT_EQ(N({1}).name, "Yellow");
    // The label of an outcome is built from the names on its path, Y from Yellow and S from STOP,
    // so renaming the parent changes it too.
    EXPECT_EQ(N({1, 1}).outcomelabel, "YS");
    // Under "None" a probability is no target.
    w->RadioNone->click();
    EXPECT_FALSE(w->CheckBox2->isEnabled());
    EXPECT_FALSE(Tree().shownumbers);
}

TEST_F(FreeTreeWindow, DraggingMovesTheSubtreeAndFormatLinesItUp)
{
    Open();
    tfreetak& red = N({0});
    // Measured from Green, which stays where it is (the tree as a whole may move to keep its
    // margins).
    auto fromgreen = [&](tfreetak& n) { return QPoint(n.x - N({1}).x, n.y - N({1}).y); };
    // One of the node's branches is measured as well, to show that the whole subtree moves and not
    // just the node that was grabbed.
    const QPoint r0 = fromgreen(red), c0 = fromgreen(*red.children[1]);
    const QPoint from = Centre(red.countframe);
    QTest::mousePress(Box(), Qt::LeftButton, {}, from);
    // The press alone starts the drag; the overlay with its marks is checked only after the first
    // move.
    ASSERT_TRUE(w->Dragging());
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, -30)), Box()->mapToGlobal(QPointF(from)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(Box(), &move);
    EXPECT_TRUE(w->DragBox->isVisible());
    EXPECT_TRUE(w->DragBox->HasMarks());
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, from + QPoint(40, -30));
    EXPECT_FALSE(w->Dragging());
    EXPECT_FALSE(w->DragBox->isVisible());
    // Node and branch must both have moved by exactly the mouse's (40, -30), seen from Green.
    EXPECT_EQ(fromgreen(N({0})) - r0, QPoint(40, -30));
    EXPECT_EQ(fromgreen(N({0, 1})) - c0, QPoint(40, -30));
    w->Button1->click();
    // After lining up, nodes at the same depth share one x, also when they have different parents.
    EXPECT_EQ(N({0}).x, N({1}).x);
    EXPECT_EQ(N({0, 1}).x, N({1, 0}).x);
    // With the table shown a node cannot be dragged.
    w->CheckBox1->setChecked(true);
    // Read after the table is switched on, since that may lay the tree out again; the drag is then
    // the only thing that could change x.
    const int x1 = N({0}).x;
    Drag(Centre(N({0}).countframe), Centre(N({0}).countframe) + QPoint(50, 50));
    EXPECT_EQ(N({0}).x, x1);
}

TEST_F(FreeTreeWindow, PanningMovesTheView)
{
    Open();
    // A small window, so that the tree built below cannot fit and the scroll bar gets a range.
    w->resize(500, 380);
    QApplication::processEvents();
    // Wide enough to scroll.
    for (int i = 0; i < 3; ++i) {
        sink.typed.push_back("x");
        Menu(N({0, 0}), w->InsertBranchItem);
    }
    tfreetak* n = &N({0, 0});
    // Each pass puts another node in the path and then steps down one level. Depth runs along x,
    // so this is what makes the picture wide.
    for (int i = 0; i < 5; ++i) {
        sink.typed.push_back("y");
        Menu(*n, w->BranchBeforeItem);
        n = n->children[0].get();
    }
    w->tekenen();
    ASSERT_GT(w->ScrollBox1->horizontalScrollBar()->maximum(), 60);
    w->ScrollBox1->horizontalScrollBar()->setValue(60);
    // The mouse moves over the view while the picture scrolls under it.
    auto at = [&](int vx, int vy) { return QPoint(vx + w->ScrollBox1->OffsetX(), vy + w->ScrollBox1->OffsetY()); };
    // The press must land on empty background; on a node's mark it would start a drag instead of
    // panning.
    ASSERT_FALSE(Tree().HitTest(at(3, 3).x(), at(3, 3).y()));
    QTest::mousePress(Box(), Qt::LeftButton, {}, at(3, 3));
    for (int vx : {23, 43}) {
        // Worked out again on each pass, because the first move has already scrolled the picture.
        // From offset 60 the mouse goes 20 to the right and the offset becomes 40; the next point
        // is then 43 + 40 = 83 in the picture.
        const QPoint p = at(vx, 3);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), Box()->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(Box(), &move);
    }
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, at(43, 3));
    // The picture follows the mouse: 60 - (43 - 3) = 20.
    EXPECT_EQ(w->ScrollBox1->OffsetX(), 20);
}

TEST_F(FreeTreeWindow, ThePopupMenuEditsTheTree)
{
    Open();
    // Delete is disabled on the root, and Paste while the clipboard is empty.
    ClickAt(Centre(Tree().root->countframe), Qt::RightButton);
    EXPECT_FALSE(w->DeleteBranchItem->isEnabled());
    EXPECT_FALSE(w->PasteItem->isEnabled());
    w->PopupMenu1->hide();
    // Cut an inner node, paste on a leaf: its branches move there.
    Menu(N({0}), w->CutItem);
    EXPECT_TRUE(N({0}).children.empty());
    Menu(N({1, 1}), w->PasteItem);
    ASSERT_EQ(N({1, 1}).children.size(), 2u);
    // The first branch of the node that was cut, now one level deeper under its new parent.
    EXPECT_EQ(N({1, 1, 0}).name, "Higher");
    // Insert: a third branch under a complete pair gets 0.
    sink.typed.push_back("Maybe");
    Menu(N({1}), w->InsertBranchItem);
    ASSERT_EQ(N({1}).children.size(), 3u);
    EXPECT_EQ(sink.prompts.back(), "Enter name branch");
    EXPECT_EQ(N({1, 2}).name, "Maybe");
    // A new branch gets what the others leave over; the pair already adds up to 1, so that is 0.
    EXPECT_EQ(N({1, 2}).probability, 0);
    // Delete asks first; No keeps it.
    sink.answers.push_back(common::mrNo);
    Menu(N({1, 2}), w->DeleteBranchItem);
    EXPECT_EQ(sink.messages.back().text, "Do you wish to delete this branch? ");
    EXPECT_EQ(N({1}).children.size(), 3u);
    sink.answers.push_back(common::mrYes);
    Menu(N({1, 0}), w->DeleteBranchItem);
    ASSERT_EQ(N({1}).children.size(), 2u);
    // The branches after the deleted one move up a place, so the former {1, 1} is now {1, 0}.
    EXPECT_EQ(N({1, 0}).name, "STOP");
    // Branch before on the root: a nameless root in front.
    sink.typed.push_back("Start");
    Menu(*Tree().root, w->BranchBeforeItem);
    EXPECT_TRUE(Tree().root->name.empty());
    ASSERT_EQ(Tree().root->children.size(), 1u);
    EXPECT_EQ(N({0}).name, "Start");
    // Copy and paste; past a thousand nodes a paste changes nothing.
    Menu(*Tree().root, w->CopyItem);
    ASSERT_TRUE(FreeTreeModule().clipboard);
    auto big = std::make_unique<tfreetak>();
    // Nine levels of two branches make 2 + 4 + ... + 512 = 1022 nodes, enough on their own to pass
    // the limit.
    big->AddRegularSubtree(9, 2);
    // Put on the clipboard directly, so that the window never has to hold a tree of that size.
    FreeTreeModule().clipboard = std::move(big);
    const int32_t before = Tree().NodeCount();
    Menu(N({0}), w->PasteItem);
    // The paste is refused as a whole: no part of the subtree may have been added.
    EXPECT_EQ(Tree().NodeCount(), before);
    EXPECT_EQ(sink.messages.back().text, "Too many branches");
}

TEST_F(FreeTreeWindow, SaveOpenAndRefusals)
{
    Open();
    w->RadioFractions->click();
    N({0}).name = "Win";
    const std::string path = (dir / "x.tree").string();
    // The answer to the file dialog is set up before the click, because the click does not return
    // while the dialog is open.
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton1->click();
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(w->windowTitle().toStdString(), "Free tree File x.tree");
    w->SpeedButton4->click();
    EXPECT_EQ(N({0}).name, "Red");
    EXPECT_EQ(w->windowTitle().toStdString(), "Free tree");
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton5->click();
    EXPECT_EQ(N({0}).name, "Win");
    EXPECT_TRUE(w->RadioFractions->isChecked());
    EXPECT_GT(CountColour(w->Picture().Image(), canvas::clBlack), 200);
    // Damaged, truncated and newer: the message, and the tree stays.
    const std::string bad = (dir / "bad.tree").string();
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    {
        // The unnamed stream is closed at the end of this statement, so the shortened file is
        // complete on disk before the window opens it. It lacks the last five bytes.
        std::ofstream(bad, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() - 5));
    }
    testsupport::ChooseFileOnNextModal(bad);
    w->SpeedButton5->click();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage(bad));
    EXPECT_EQ(N({0}).name, "Win");
    // The first byte is the one the reader judges the version by. This copy has its full length,
    // so its version is all that is wrong with it.
    bytes[0] = 2;
    {
        std::ofstream(bad, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    testsupport::ChooseFileOnNextModal(bad);
    w->SpeedButton5->click();
    EXPECT_EQ(sink.messages.back().text, "File is made with a more recent version of tabulon");
    EXPECT_EQ(N({0}).name, "Win");
    // A write that fails is reported.
    testsupport::ChooseFileOnNextModal((dir / "missing" / "y.tree").string());
    // Earlier refusals are still in the list. Comparing the count proves that the failed save
    // added a message of its own, and that the last one is not left over.
    const size_t shown = sink.messages.size();
    w->SpeedButton1->click();
    EXPECT_GT(sink.messages.size(), shown);
    EXPECT_EQ(sink.messages.back().kind, common::mtError);
}

TEST_F(FreeTreeWindow, TheCommandLineFileOpensOnlyWithoutATree)
{
    auto t = tfreeboom::Create(2, 2);
    t->root->children[1]->name = "Address";
    t->SaveToFile((dir / "s.tree").string());
    testsupport::HttpServer server(dir.string());
    FreeTreeName = server.Url("/files/s.tree");
    Open();
    EXPECT_EQ(N({1}).name, "Address");
    // The name is cleared once it has been used, so a later window does not open the file again.
    EXPECT_TRUE(FreeTreeName.empty());
    delete w;
    w = nullptr;
    // A tree exists: the name waits.
    FreeTreeName = (dir / "s.tree").string();
    // Changed in the module's tree while no window exists; the next window must show this very
    // tree and leave the waiting name alone.
    FreeTreeModule().tree->root->children[1]->name = "Kept";
    Open();
    EXPECT_EQ(N({1}).name, "Kept");
    EXPECT_FALSE(FreeTreeName.empty());
    delete w;
    w = nullptr;
    // An address that cannot be fetched: the message and the example tree.
    ResetFreeTreeModule();
    FreeTreeName = server.Url("/status/404");
    Open();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage(server.Url("/status/404")));
    EXPECT_EQ(N({1}).name, "Green");
    EXPECT_EQ(Tree().zoom, 100);
}

TEST_F(FreeTreeWindow, TheComposeDialog)
{
    Open();
    int outcomes = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<TFreetreenieuwform*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "New free tree");
        EXPECT_EQ(d->DrawGrid1->ColCount(), 6);
        d->BitBtn3->click();
        EXPECT_EQ(d->Table()[2][4], "Fish");
        d->OKBtn->click();
    });
    w->SpeedButton2->click();
    // A std::function, because the lambda calls itself by name, which a plain auto variable cannot
    // do. A node without branches counts as one outcome; any other adds up its branches.
    std::function<int(const tfreetak&)> leaves = [&](const tfreetak& n) {
        if (n.children.empty())
            return 1;
        int s = 0;
        for (const auto& c : n.children) s += leaves(*c);
        return s;
    };
    outcomes = leaves(*Tree().root);
    EXPECT_EQ(outcomes, 24);
    EXPECT_EQ(Tree().root->counttext, "1000");
    EXPECT_TRUE(N({1}).complete);
    // Cars, typed over by hand in row 2 of step 1, and an empty first step.
    bool stayed = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<TFreetreenieuwform*>(m);
        ASSERT_NE(d, nullptr);
        d->BitBtn2->click();
        // The table has just been emptied, so OK must refuse and leave the dialog open. That is
        // recorded here, while the dialog still exists.
        d->OKBtn->click();
        stayed = d->isVisible();
        EXPECT_EQ(sink.messages.back().text, "Empty tree. No data. Please fill table");
        d->BitBtn1->click();
        // Each step takes two columns: 2 steps give 4, and the 3 steps the dialog opens with give
        // 6.
        d->SpinEdit1->setValue(2);
        EXPECT_EQ(d->DrawGrid1->ColCount(), 4);
        d->SpinEdit1->setValue(3);
        // Column 0 belongs to the first step and row 2 holds its second branch, so the name typed
        // here turns up at {1}.
        ASSERT_TRUE(d->DrawGrid1->FocusCell(0, 2));
        d->DrawGrid1->ShowEditor();
        d->DrawGrid1->InplaceEditor()->selectAll();
        QTest::keyClicks(d->DrawGrid1->InplaceEditor(), "Lime");
        d->LMDSpinEdit3->setValue(300);
        // No Return was pressed in the cell, so OK itself has to take over the text from the open
        // cell editor.
        d->OKBtn->click();
    });
    w->SpeedButton2->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(leaves(*Tree().root), 18);
    EXPECT_EQ(N({1}).name, "Lime");
    EXPECT_EQ(Tree().root->counttext, "300");
    // Cancel changes nothing.
    testsupport::OnNextModal([&](QWidget* m) { static_cast<TFreetreenieuwform*>(m)->CancelBtn->click(); });
    w->SpeedButton2->click();
    EXPECT_EQ(leaves(*Tree().root), 18);
}

TEST_F(FreeTreeWindow, TheHandOutPrintsTheTreeItself)
{
    Open();
    w->RadioFractions->click();
    w->CheckBox2->setChecked(true);
    w->CheckBox1->setChecked(true);
    const std::string pdf = (dir / "handout.pdf").string();
    // Set before the button is clicked, so that the hand-out goes to this file.
    print::SetPdfFileName(pdf);
    bool enabled = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Tprintkansform*>(m);
        ASSERT_NE(d, nullptr);
        enabled = d->LMDCheckBox1->isEnabled();
        d->LMDCheckBox1->setChecked(false);
        d->LMDCheckBox2->setChecked(false);
        d->OKBtn->click();
    });
    w->BitBtn3->click();
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 500u);
    // The boxes cleared in the dialog apply to the printout alone; the tree in the window keeps
    // its own switches.
    EXPECT_TRUE(Tree().showtexts);
    EXPECT_TRUE(Tree().showprobabilities);
    // Without the table the numbers box is off.
    w->CheckBox1->setChecked(false);
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Tprintkansform*>(m);
        ASSERT_NE(d, nullptr);
        // Reused with another meaning: true if the box is either enabled or checked, so the false
        // expected below rules out both.
        enabled = d->LMDCheckBox1->isEnabled() || d->LMDCheckBox1->isChecked();
        d->CancelBtn->click();
    });
    w->BitBtn3->click();
    EXPECT_FALSE(enabled);
}

TEST_F(FreeTreeWindow, HelpAndHints)
{
    Open();
    int shown = 0;
    // The handler writes to a local by reference, so it has to be removed again before the test
    // ends.
    common::SetLocalHelp([&](int32_t context) {
        shown = context;
        return true;
    });
    w->infobutton->click();
    common::SetLocalHelp({});
    EXPECT_EQ(shown, 1760);
    w->inforbutton->click();
    const char* names[] = {"shintalgemeen", "shintprocent", "shintbeeld", "shintnew", "shintprinten"};
    for (const char* name : names) {
        // Asserted before the pointer is used on the next line; the name is printed on failure,
        // because the loop alone would not tell which hint it was.
        ASSERT_NE(w->hints->Hint(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_TRUE(w->hints->Hint(QString::fromLatin1(name))->isVisible()) << name;
    }
    // Clicking one of the hints is enough to hide all five. Pending events are handled before the
    // check, in case the hiding goes through the event queue.
    QTest::mouseClick(w->hints->Hint("shintprinten"), Qt::LeftButton);
    QApplication::processEvents();
    for (const char* name : names) EXPECT_FALSE(w->hints->Hint(QString::fromLatin1(name))->isVisible()) << name;
}

}  // namespace stats
