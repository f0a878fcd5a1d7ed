// The decision-tree window opened by its module code and driven through its controls: the plant
// example, typing in the picture, the pop-up menu and the clipboard, dragging, the stepwise
// induction, ".dt" files and addresses, help and hints.
#include "stats/modules/decisions/ui/beslisform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/frame/hintset.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "platform/net/net.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/documentnames.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/output/printbmpform.h"
#include "testsupport/httpserver.h"
#include "testsupport/heappeak.h"
#include "testsupport/threadclock.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// Drives a real window through simulated mouse and key events, then checks the tree's fields and
// counts pixels in the drawn picture. The tree belongs to DecisionModule() and not to the window,
// so it survives a window that is deleted, and the fixture resets it between tests. Clicks aim at
// the rectangles stored in the nodes, which follow the latest layout; a test that changes the tree
// therefore reads them again before the next click. Modal windows block the call that opens them,
// so their handler is registered before that call. Questions and prompts are answered from queues
// in the sink.
QPoint Centre(const rtl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Pixels of strong red, antialiased text included.
int CountRed(const QImage& img)
{
    // Each pixel adds 0 or 1. On white, a red edge pixel of (255, 64, 64) still counts, while
    // (255, 128, 128) is too pale.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100;
        }
    return n;
}

// Counts exact matches, so blended edge pixels are left out. qRgb sets the alpha to 255, which
// means that a pixel must also be opaque to match.
int CountColour(const QImage& img, canvas::TColor c)
{
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == want;
    return n;
}

// The fixture owns w and deletes it in TearDown, or earlier through Close. CurrentProfile points
// at the profile member, so it has to be cleared before the fixture dies.
struct DecisionTreeWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    TbeslisForm* w = nullptr;
    fs::path dir;

    void SetUp() override
    {
        // A name left here would be opened as a document by the next window, and a tree left in
        // the module would be shown instead of the example.
        DecisionTreeName.clear();
        DecisionModule().tree.reset();
        DecisionModule().clipboard.reset();
        CurrentProfile = &profile;
        profile.selbol_longnaam = false;
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("beslis_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The window goes first, while the tree and the profile it works with still exist. After
        // Close w is null, and deleting null does nothing.
        delete w;
        CurrentProfile = nullptr;
        DecisionTreeName.clear();
        DecisionModule().tree.reset();
        // Takes back the certificate that the test with the https server installs, so that it does
        // not carry over to later tests.
        net::SetCertificateAuthorities("");
        fs::remove_all(dir);
    }
    void Open()
    {
        w = new TbeslisForm;
        w->resize(1200, 800);
        w->prepareform();
        w->show();
        // ASSERT_ macros return from the enclosing function, so helpers that use them must return
        // void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        (void)QTest::qWaitForWindowActive(w);
        QApplication::processEvents();
        // Draws at once, so that a test can click on nodes and count pixels directly after Open.
        w->tekenen();
    }
    // Sets w to null so that TearDown does not delete it twice. The tree stays in the module,
    // which lets a test open a second window on it.
    void Close()
    {
        delete w;
        w = nullptr;
    }
    tbeslisboom& Tree() { return w->Tree(); }
    // Follows child indices from the root: {1, 2} is the third child of the second child, and an
    // empty path is the root itself. The indices are not checked, so the path must exist.
    tbeslistak& Node(std::initializer_list<int> path)
    {
        tbeslistak* n = Tree().root.get();
        for (int i : path) n = n->children[size_t(i)].get();
        return *n;
    }
    // The mouse events go to the paint box inside the scroll box, since that is the widget the
    // picture is shown on.
    QWidget* Box() { return w->ScrollBox1->PaintBox(); }
    void Click(const rtl::TRect& r, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(Box(), b, {}, Centre(r)); }
    // Needs the in-place edit to be open already, normally by a Click on a node's text. Selecting
    // everything first makes the new text replace the old one, and Return hands it to the tree.
    void Type(const char* text)
    {
        ASSERT_TRUE(w->Edit2->IsOpen());
        w->Edit2->selectAll();
        QTest::keyClicks(w->Edit2, QString::fromLatin1(text));
        QTest::keyClick(w->Edit2, Qt::Key_Return);
    }
};

}  // namespace

TEST_F(DecisionTreeWindow, OpensFromTheLauncherWithThePlantExample)
{
    ASSERT_TRUE(HasModule(DecisionTreeModuleCode));
    QString caption;
    bool allshown = false;
    std::string rootemv;
    int yellow = 0;
    // The handler runs inside startenmodule, while the window is open. It copies what it needs
    // into locals, which are checked after the window has closed.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<TbeslisForm*>(m);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle();
        allshown = f->ShowNames->isChecked() && f->ShowCosts->isChecked() && f->ShowProbabilities->isChecked() &&
                   f->ShowEmv->isChecked();
        rootemv = f->Tree().root->emvText;
        yellow = CountColour(f->ScrollBox1->Visible().Image(), canvas::clYellow);
        // Ends the modal window; without it startenmodule would not return.
        f->OKBtn->click();
    });
    int code = DecisionTreeModuleCode;
    startenmodule(code);
    EXPECT_EQ(caption, QStringLiteral("Decision trees"));
    EXPECT_TRUE(allshown);
    // The root is a decision and takes its best branch, here the first: 0.3 * 200 000 + 0.5 * 100
    // 000 - 0.2 * 120 000 = 86 000.
    EXPECT_EQ(rootemv, "86 000");
    EXPECT_GT(yellow, 200);
    // The tree outlives the window: opened again, it is the same tree.
    ASSERT_TRUE(DecisionModule().tree);
    // The address shows that it is the same object, and the changed name tells it from a newly
    // built example, whose first branch is "Large Plant".
    tbeslistak* root = DecisionModule().tree->root.get();
    DecisionModule().tree->root->children[0]->name = "Huge Plant";
    Open();
    EXPECT_EQ(Tree().root.get(), root);
    EXPECT_EQ(Node({0}).name, "Huge Plant");
}

TEST_F(DecisionTreeWindow, ProbabilitiesTypedInThePicture)
{
    Open();
    // "?" on the third of 0.3, 0.5 and 0.2 gives what the other two leave.
    Node({0, 2}).prob = 0.7;
    // Setting the field directly bypasses the window's own editing, so the tree is marked dirty
    // before it is drawn. The probabilities now add up to 1.5.
    Tree().dirty = true;
    w->tekenen();
    Click(Node({0, 2}).probRect);
    EXPECT_EQ(w->Edit2->text(), "0.7");
    Type("?");
    // 0.3 and 0.5 have no exact binary form, so the remainder is compared with a tolerance, while
    // the text must be exactly "0.2".
    EXPECT_NEAR(double(Node({0, 2}).prob), 0.2, 1e-15);
    EXPECT_EQ(Node({0, 2}).probText, "0.2");
    EXPECT_TRUE(Tree().root->valid);
    EXPECT_NEAR(double(Node({0}).emv), 86000, 1e-6);

    // A cost typed in place changes the EMVs; a text that is no number is ignored.
    Click(Node({0, 0}).costRect);
    Type("300 000");
    // The space in "300 000" is read as a thousands separator. The first term grows from 60 000 to
    // 90 000, so the EMV rises by 30 000: 90 000 + 50 000 - 24 000 = 116 000.
    EXPECT_NEAR(double(Node({0}).emv), 116000, 1e-6);
    Click(Node({0, 0}).costRect);
    Type("lots");
    EXPECT_EQ(Node({0, 0}).costText, "300 000");
    EXPECT_TRUE(sink.messages.empty());

    // A name; Escape keeps the old one.
    Click(Node({1}).nameRect);
    Type("Medium Plant");
    EXPECT_EQ(Node({1}).name, "Medium Plant");
    Click(Node({1}).nameRect);
    // Typed without Type, because that helper would end with Return and so accept the text.
    QTest::keyClicks(w->Edit2, "x");
    QTest::keyClick(w->Edit2, Qt::Key_Escape);
    EXPECT_EQ(Node({1}).name, "Medium Plant");

    // An invalid sum draws red.
    Click(Node({1, 0}).probRect);
    // With three branches the others are not adjusted: 0.9 and the neighbouring 0.5 already exceed
    // 1, so the node becomes invalid.
    Type("0.9");
    EXPECT_FALSE(Node({1}).valid);
    EXPECT_GT(CountColour(w->ScrollBox1->Visible().Image(), canvas::clRed), 30);
}

TEST_F(DecisionTreeWindow, TwoBranchesShareTheirProbability)
{
    Open();
    // Replaces the example by a new tree of a root with one branch.
    w->SpeedButton4->click();
    ASSERT_EQ(Tree().root->children.size(), 1u);
    EXPECT_EQ(Node({0}).name, "A");
    EXPECT_EQ(Node({0}).probText, "0");  // a branch of a decision has no probability
    // An event node with two branches.
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Node({0}).boxRect));
    ASSERT_EQ(w->MenuNode(), &Node({0}));
    w->PopupMenu1->hide();
    // Queues the answer to the name prompt that AddAfter shows; it must be in place before the
    // trigger.
    sink.typed = {"B1"};
    w->AddAfter->trigger();
    // Adding a branch lays the tree out again, so the box is looked up anew instead of reusing the
    // earlier point.
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Node({0}).boxRect));
    w->PopupMenu1->hide();
    sink.typed = {"B2"};
    w->AddAfter->trigger();
    ASSERT_EQ(Node({0}).children.size(), 2u);
    EXPECT_EQ(sink.prompts.back(), "Enter name branch");
    EXPECT_FALSE(Node({0, 0}).isEvent);
    // With two branches, the new one gets half of the probability.
    EXPECT_EQ(Node({0, 1}).prob, 0.5);
    Click(Node({0, 0}).probRect);
    // A fraction is accepted and the other branch follows as its complement, also as a fraction: 1
    // - 1/3 = 2/3. The sum stays 1, so the node stays valid.
    Type("1/3");
    EXPECT_EQ(Node({0, 1}).probText, "2/3");
    EXPECT_TRUE(Node({0}).valid);
}

TEST_F(DecisionTreeWindow, PopupMenuAndClipboard)
{
    Open();
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Tree().root->boxRect));
    EXPECT_TRUE(w->PopupMenu1->isVisible());
    // The root cannot be deleted, and pasting needs a clipboard, which SetUp has emptied.
    EXPECT_FALSE(w->DeleteBranches->isEnabled());
    EXPECT_FALSE(w->PasteNode->isEnabled());
    w->PopupMenu1->hide();

    // A cut leaf pasted on another node moves there.
    tbeslistak* low = &Node({1, 2});
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(low->boxRect));
    EXPECT_TRUE(w->DeleteBranches->isEnabled());
    w->PopupMenu1->hide();
    w->CutNode->trigger();
    EXPECT_EQ(Node({1}).children.size(), 2u);
    ASSERT_TRUE(DecisionModule().clipboard);
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Node({2}).boxRect));
    EXPECT_TRUE(w->PasteNode->isEnabled());
    w->PopupMenu1->hide();
    w->PasteNode->trigger();
    // This node had no branches, so the pasted leaf becomes its first child and brings its name
    // and cost text along.
    ASSERT_EQ(Node({2}).children.size(), 1u);
    EXPECT_EQ(Node({2, 0}).name, "Low demand");
    EXPECT_EQ(Node({2, 0}).costText, "-20 000");

    // Delete asks first; No keeps the branches.
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Node({0}).boxRect));
    w->PopupMenu1->hide();
    // The answer is queued before the trigger, because the question is asked and answered within
    // it.
    sink.answers = {common::mrNo};
    w->DeleteBranches->trigger();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, "Do you wish to delete this branch? ");
    EXPECT_EQ(Node({0}).children.size(), 3u);
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Node({0}).boxRect));
    w->PopupMenu1->hide();
    sink.answers = {common::mrYes};
    w->DeleteBranches->trigger();
    EXPECT_TRUE(Node({0}).IsLeaf());
    // The second branch is now the best: 27 000 + 25 000 = 52 000. Its third leaf was cut away,
    // and the remaining probabilities of 0.3 and 0.5 are not scaled up to 1.
    EXPECT_NEAR(double(Tree().root->emv), 0.3 * 90000 + 0.5 * 50000, 1e-6);

    // Kinds change from the menu.
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Node({1}).boxRect));
    w->PopupMenu1->hide();
    w->ToDecision->trigger();
    EXPECT_FALSE(Node({1}).isEvent);
    // A decision takes its best branch instead of the weighted sum: the larger of 90 000 and 50
    // 000, where the event gave 52 000.
    EXPECT_NEAR(double(Node({1}).emv), 90000, 1e-6);
}

TEST_F(DecisionTreeWindow, DraggingMovesASubtree)
{
    Open();
    tbeslistak& small = Node({1});
    // dx and dy are the node's own displacement, while x is an absolute position. The child's x is
    // kept to show that it moves with its parent.
    const int dx = small.dx, dy = small.dy, childx = Node({1, 0}).x;
    const QPoint from = Centre(small.boxRect);
    QTest::mousePress(Box(), Qt::LeftButton, {}, from);
    // copy() makes a deep copy, which later drawing in the visible bitmap cannot change.
    const QImage before = w->ScrollBox1->Visible().Image().copy();
    // The event is built by hand so that it reports the left button as held during the move, which
    // is what makes it a drag.
    auto moveto = [&](QPoint p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(Box()->mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Box(), &move);
    };
    moveto(from + QPoint(30, 40));
    const QImage banded = w->ScrollBox1->Visible().Image().copy();
    EXPECT_NE(banded, before);  // the rubber band
    // Each move takes the old line away: back at the same point, the same picture.
    moveto(from + QPoint(80, -20));
    EXPECT_NE(w->ScrollBox1->Visible().Image(), banded);
    moveto(from + QPoint(30, 40));
    EXPECT_EQ(w->ScrollBox1->Visible().Image(), banded);
    // Released where the last move ended, so the displacement grows by exactly (30, 40).
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, from + QPoint(30, 40));
    EXPECT_EQ(small.dx, dx + 30);
    EXPECT_EQ(small.dy, dy + 40);
    EXPECT_EQ(Node({1, 0}).x, childx + 30);  // children follow
    // A click on a branch makes it thick.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(Node({0}).x - 3, Node({0}).y + 3));
    EXPECT_TRUE(Node({0}).thick);
}

TEST_F(DecisionTreeWindow, StepwiseInduction)
{
    Open();
    // Switched off beforehand to show that starting the induction switches it on again.
    w->ShowEmv->setChecked(false);
    w->BitBtn2->click();
    EXPECT_TRUE(w->ShowEmv->isChecked());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->BitBtn14->isEnabled());
    tbeslisboom& t = Tree();
    ASSERT_TRUE(t.stepping);
    // The steps form a list from firstStep through nextStep. currentStep points into it, and
    // revealed tells whether a step's value has been uncovered.
    EXPECT_EQ(t.currentStep, t.firstStep);
    EXPECT_FALSE(w->BitBtn6->isEnabled());  // at the first step
    EXPECT_GT(CountRed(w->ScrollBox1->Visible().Image()), 10);  // "???"
    // Going forward uncovers the step that becomes current; BitBtn6 goes back again.
    w->BitBtn5->click();
    EXPECT_EQ(t.currentStep, t.firstStep->nextStep);
    EXPECT_TRUE(t.currentStep->revealed);
    EXPECT_TRUE(w->BitBtn6->isEnabled());
    w->BitBtn6->click();
    EXPECT_EQ(t.currentStep, t.firstStep);
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    // ">" on the first step (called as the button would) hides it and leaves no current step; the
    // next one makes the root current.
    w->BitBtn6->setEnabled(true);
    w->BitBtn6->click();
    EXPECT_EQ(t.currentStep, nullptr);
    EXPECT_FALSE(t.firstStep->revealed);
    w->BitBtn6->click();
    EXPECT_EQ(t.currentStep, t.root.get());
    // Jumps to the end: every check here sees the state after the last step, with no current step
    // and the first one uncovered.
    w->BitBtn4->click();
    EXPECT_EQ(t.currentStep, nullptr);
    EXPECT_TRUE(t.firstStep->revealed);
    // Jumps back to the start, where the root, whose value depends on its branches, is hidden
    // again.
    w->BitBtn13->click();
    EXPECT_EQ(t.currentStep, t.firstStep);
    EXPECT_FALSE(t.root->revealed);
    // The blink marker is drawn and taken away on the next tick.
    const QImage before = w->ScrollBox1->Visible().Image().copy();
    // The handler is called directly instead of waiting for the timer. Nothing here runs the event
    // loop, so no real tick comes between the two calls, and the second one must restore the
    // picture exactly.
    w->Timer1Timer();
    EXPECT_NE(w->ScrollBox1->Visible().Image(), before);
    w->Timer1Timer();
    EXPECT_EQ(w->ScrollBox1->Visible().Image(), before);
    w->BitBtn14->click();
    EXPECT_FALSE(t.stepping);
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(w->BitBtn5->isEnabled());

    // A lone root in "Only payoff" has no steps: the start does nothing.
    w->CheckBox1->setChecked(true);
    sink.answers = {common::mrYes};
    QTest::mouseClick(Box(), Qt::RightButton, {}, Centre(Tree().root->boxRect));
    w->PopupMenu1->hide();
    // Cutting at the root takes its branches away but leaves the root itself, now as a leaf.
    w->CutNode->trigger();
    ASSERT_TRUE(Tree().root->IsLeaf());
    w->BitBtn2->click();
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(Tree().stepping);
}

// Closed while the induction is followed step by step, through Close or the close box: the
// blinking of the current step stops with the window, and a next window shows the tree whole.
TEST_F(DecisionTreeWindow, ClosedWhileSteppingStopsTheBlink)
{
    // Both ways of closing are tried, because OKBtn and close() enter the window's code at
    // different points.
    for (bool throughbutton : {true, false}) {
        SCOPED_TRACE(throughbutton ? "Close" : "close box");
        Open();
        w->BitBtn2->click();
        ASSERT_TRUE(Tree().stepping);
        ASSERT_TRUE(w->Timer1->isActive());
        if (throughbutton) {
            w->OKBtn->click();
        } else {
            w->close();
        }
        // The window is hidden but not yet deleted, so its timer can still be inspected; Close()
        // below frees it.
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->Timer1->isActive()) << "the step blinks on in the closed window";
        Close();
        Open();
        // The stepping flag is in the tree, which outlives the window. If closing left it set, the
        // next window would find a tree still in the middle of the induction.
        EXPECT_FALSE(Tree().stepping);
        EXPECT_FALSE(w->Timer1->isActive());
        EXPECT_TRUE(w->BitBtn2->isEnabled());
        Close();
    }
}

TEST_F(DecisionTreeWindow, OnlyPayoffTypesTheLeavesPayoffs)
{
    Open();
    w->CheckBox1->setChecked(true);
    EXPECT_TRUE(Tree().payoffOnly);
    w->tekenen();
    const QPoint at = Centre(Node({0, 0}).boxRect);
    // HitTest also records what was hit in hitKind. In this mode the box of a leaf stands for its
    // payoff, so the click below opens the edit on that value.
    ASSERT_TRUE(Tree().HitTest(at.x(), at.y()));
    EXPECT_EQ(Tree().hitKind, tbeslishit::payoff);
    QTest::mouseClick(Box(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(w->Edit2->IsOpen());
    Type("5000");
    EXPECT_NEAR(double(Node({0, 0}).emv), 5000, 1e-9);
    // The other leaves keep the values they had.
    EXPECT_NEAR(double(Node({0}).emv), 0.3 * 5000 + 0.5 * 100000 - 0.2 * 120000, 1e-6);
}

TEST_F(DecisionTreeWindow, SavedTreesOpenAgain)
{
    Open();
    Node({0}).colour = canvas::clBlue;
    Click(Node({1, 0}).probRect);
    Type("50%");
    const std::string path = (dir / "plant.dt").string();
    // Arranges the answer to the file dialog that the next click opens, so it must come before the
    // click.
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton1->click();
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Decision trees File plant.dt"));
    // Puts a different tree in place, so that the checks after opening cannot succeed on the tree
    // that was saved.
    w->SpeedButton4->click();
    EXPECT_EQ(Tree().root->children.size(), 1u);
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton5->click();
    ASSERT_EQ(Tree().root->children.size(), 3u);
    EXPECT_EQ(Node({0}).colour, canvas::clBlue);
    // Typed as 50%, the probability comes back from the file as a fraction.
    EXPECT_EQ(Node({1, 0}).probText, "1/2");
    EXPECT_GT(CountColour(w->ScrollBox1->Visible().Image(), canvas::clBlue), 20);

    // A damaged or newer file is refused and the tree stays.
    tbeslistak* root = Tree().root.get();
    // Comparing the address later shows that a refused file leaves the very same tree in place,
    // and not a rebuilt one.
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string cut = (dir / "cut.dt").string();
    // The temporary stream closes at the end of the statement, so the half file is on disk before
    // the window reads it.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() / 2));
    testsupport::ChooseFileOnNextModal(cut);
    w->SpeedButton5->click();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage(cut));
    EXPECT_EQ(Tree().root.get(), root);
    // The first byte carries the file version; raising it is enough to have the otherwise whole
    // file refused as newer.
    bytes[0] = 3;
    const std::string newer = (dir / "newer.dt").string();
    std::ofstream(newer, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    testsupport::ChooseFileOnNextModal(newer);
    w->SpeedButton5->click();
    EXPECT_EQ(sink.messages.back().text, NewerVersionMessage);
    EXPECT_EQ(Tree().root.get(), root);
}

TEST_F(DecisionTreeWindow, ADocumentOnTheCommandLine)
{
    auto t = tbeslisboom::CreateExample(3, 2, false, nullptr);
    // This name tells the downloaded tree from the built-in example.
    t->root->children[0]->name = "From the file";
    t->SaveToFile((dir / "c.dt").string());
    testsupport::HttpServer server(dir.string(), true);
    net::SetCertificateAuthorities(testsupport::ServerCertificate());
    std::string address = server.Url("/files/c.dt");
    ASSERT_EQ(address.substr(0, 8), "https://");
    // The scheme of an address must be recognised whatever its case; otherwise this would be taken
    // for a file name.
    address.replace(0, 8, "HTTPS://");
    DecisionTreeName = address;
    Open();
    // The name is used once and cleared, so a later window does not open the document again.
    EXPECT_TRUE(DecisionTreeName.empty());
    EXPECT_EQ(Node({0}).name, "From the file");
    EXPECT_TRUE(sink.messages.empty());
    // A truncated one leaves the tree that was there.
    Close();
    {
        std::ofstream(dir / "bad.dt", std::ios::binary) << "\x02\x00\x00\x00\x01";
    }
    DecisionTreeName = (dir / "bad.dt").string();
    Open();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage((dir / "bad.dt").string()));
    EXPECT_EQ(Node({0}).name, "From the file");
    // Without a tree, one that cannot be had gives the example.
    Close();
    DecisionModule().tree.reset();
    DecisionTreeName = server.Url("/status/404");
    Open();
    EXPECT_EQ(Node({0}).name, "Large Plant");
}

TEST_F(DecisionTreeWindow, HelpHintsAndOutput)
{
    Open();
    int shown = 0;
    common::SetLocalHelp([&](int32_t context) {
        shown = context;
        return true;
    });
    w->infobutton->click();
    // The handler refers to the local variable shown, so it is removed before that goes out of
    // scope.
    common::SetLocalHelp({});
    EXPECT_EQ(shown, 106);
    w->inforbutton->click();
    ASSERT_NE(w->hints->Hint("shintalgemeen"), nullptr);
    EXPECT_TRUE(w->hints->Hint("shintalgemeen")->Text().contains("see an encyclopedia on decision trees"));
    EXPECT_TRUE(w->hints->Hint("shintberekeningen")->isVisible());
    // A click on one hint hides the others as well.
    QTest::mouseClick(w->hints->Hint("shintberekeningen"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->hints->Hint("shintalgemeen")->isVisible());

    // The whole tree as a picture, with room around it.
    const QImage whole = Tree().WholePicture();
    EXPECT_GT(whole.width(), Tree().bounds.Right - Tree().bounds.Left - 60);
    EXPECT_GT(CountColour(whole, canvas::clYellow), 200);
    bool output = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tprintbmpform*>(m);
        // The flag stays false when a different dialog appears. Rejecting the dialog lets the
        // click on BitBtn1 return.
        output = f && !f->Preview().isNull();
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    });
    w->BitBtn1->click();
    EXPECT_TRUE(output);
}

TEST_F(DecisionTreeWindow, AFontChosenLaysTheTreeOutAgain)
{
    Open();
    const int step = Tree().levelStep;
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<QFontDialog*>(m);
        ASSERT_NE(d, nullptr);
        d->setCurrentFont(QFont("Arial", 20));
        d->accept();
    });
    w->SpeedButton2->click();
    // The font is kept in the module's bitmap and so outlives the window, which is why the size is
    // set back to 10 below.
    EXPECT_EQ(DecisionModule().bitmap.Canvas().Font.Size, 20);
    EXPECT_GT(Tree().levelStep, step);
    std::vector<int> ys;
    Tree().root->ForEach([&](tbeslistak& n) {
        if (n.IsLeaf()) ys.push_back(n.y);
    });
    // Neighbouring leaves are exactly one levelStep apart, so the larger font spreads the leaves.
    EXPECT_EQ(ys[1] - ys[0], Tree().levelStep);
    DecisionModule().bitmap.Canvas().Font.Size = 10;
    // Format tree puts dragged nodes back in their places.
    Node({1}).dy += 77;
    Tree().dirty = true;
    w->Button1->click();
    // A parent stands halfway between its first and last child: with children at 100, 140 and 180
    // it is at 140.
    EXPECT_EQ(Node({1}).y, (Node({1, 0}).y + Node({1, 2}).y) / 2);
}

// A large tree, every branch named apart: opened, computed, laid out and drawn at once, within ten
// times the file in memory.
TEST_F(DecisionTreeWindow, ALargeTreeOpensAtOnce)
{
    auto big = tbeslisboom::CreateExample(2, 12, false, nullptr);
    int number = 0;
    big->root->ForEach([&](tbeslistak& n) {
        n.name = "Branch " + std::to_string(++number);
        // The text and the number are set together so that they agree, as they would after typing.
        n.costText = std::to_string(number % 1000);
        n.cost = number % 1000;
    });
    const std::string path = (dir / "large.dt").string();
    // Copied before the tree is freed, to compare with the tree that is read back.
    const std::string deep = big->root->children[1]->children[1]->children[1]->name;
    big->SaveToFile(path);
    big.reset();
    const auto size = static_cast<long long>(fs::file_size(path));
    ASSERT_GT(size, 1000000);
    // The window is opened before the measuring starts, so the time covers reading, layout and
    // drawing of the large tree.
    Open();
    const testsupport::theappeak peak;
    testsupport::tthreadclock cpu;
    testsupport::ChooseFileOnNextModal(path);
    w->SpeedButton5->click();
    w->tekenen();
    // The old cost per node took over five seconds here in the sanitizer build.
    EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
    if (testsupport::theappeak::Available()) {
        // The floor of 64 MiB applies to files below about 6.7 million bytes, where ten times the
        // size would be a tighter limit.
        EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Node({1, 1, 1}).name, deep);
    EXPECT_EQ(Tree().maxDepth, 13);
    EXPECT_LT(Tree().bounds.Top, Tree().bounds.Bottom);
}

}  // namespace stats
