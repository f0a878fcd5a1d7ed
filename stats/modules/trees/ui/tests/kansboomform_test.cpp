// The regular tree window driven through its controls: the probability kinds, editing in the
// picture, files and addresses, the caption, scrolling, the red notice, help, the hints, and the
// hand-out through its print dialog.
#include "stats/modules/trees/ui/kansboomform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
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
#include "common/frame/rednotice.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "platform/net/ui/downloaddialog.h"
#include "platform/print/print.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/trees/ui/printkansform.h"
#include "testsupport/httpserver.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// Drives a real tree window with simulated mouse and keyboard input and compares the tree's data,
// the state of the controls and the pixels of the picture. The fixture sets up the profile, the
// recorded messages and a temporary folder; a test then opens the window itself or lets
// startenmodule run it. A dialog is answered by a handler queued with OnNextModal before the click
// or call that brings it up, and the handler copies what it sees into local variables that are
// checked afterwards. The last two tests use no window: they draw the printed page on bitmaps and
// examine the ink.
int KansboomCountColour(const QImage& img, canvas::TColor c)
{
    // qRgb sets the alpha to 255 and the comparison is exact, so a blended pixel at the edge of a
    // line or letter does not count. The callers therefore ask for a minimum number of pixels, not
    // for an exact one.
    const QRgb want = qRgb(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == want) ++n;
    return n;
}

QPoint KansboomCentre(const rtl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// State shared by the window tests. The program reads its profile and the name to open from
// globals, so SetUp points these at known values and TearDown clears them again for the next test.
struct RegularTreeWindow : ::testing::Test {
    // Takes the messages the program would show, in order, in sink.messages; a question gets its
    // reply from sink.answers, which must be filled before the question comes.
    common::trecordingsink sink;
    tinstelobject profile;
    // Null until Open and owned by the fixture. A test that deletes the window itself must set
    // this back to null, or TearDown would delete it twice.
    Tkansboomform* w = nullptr;
    fs::path dir;

    void SetUp() override
    {
        RegularTreeName.clear();
        CurrentProfile = &profile;
        // With long names off the caption shows the bare file name, "x.TRE", without its folder.
        profile.selbol_longnaam = false;
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("kansboom_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The window goes first, while CurrentProfile still points at the profile.
        delete w;
        CurrentProfile = nullptr;
        RegularTreeName.clear();
        print::SetPdfFileName("");
        fs::remove_all(dir);
    }
    // Brings up a window of a fixed size. A file or address put in RegularTreeName before this
    // call is opened by it, so such a test sets the name first.
    void Open()
    {
        w = new Tkansboomform;
        w->resize(1100, 760);
        w->prepareform();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Draws once more now that the window is on the screen, so that the frames the tests click
        // on belong to the size it really has.
        w->tekenboom();
    }
    tboom& Tree() { return w->Tree(); }
    // A click on a point of the visible picture (scroll offsets not included).
    void ClickAt(QPoint p)
    {
        // The frames of the tree are measured in the visible part of the picture and move when it
        // scrolls, while the mouse event needs a point of the whole paint box. Adding the offsets
        // converts one into the other: with the bar at 60, visible x 100 is paint box x 160.
        QTest::mouseClick(w->ScrollBox1->PaintBox(), Qt::LeftButton, {},
                          p + QPoint(w->ScrollBox1->OffsetX(), w->ScrollBox1->OffsetY()));
    }
    void ChooseFile(const std::string& name)
    {
        // The name is captured by value because the handler runs later, when ChooseFile has
        // returned and its parameter may be gone.
        testsupport::OnNextModal([name](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            // Without this option, saving over an existing file would bring up a second question
            // that no handler is waiting for.
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(QString::fromStdString(name));
            // accept is protected in QFileDialog but public in QDialog, hence the cast.
            static_cast<QDialog*>(d)->accept();
        });
    }
};

}  // namespace

TEST_F(RegularTreeWindow, OpensFromTheLauncherWithProbabilitiesHidden)
{
    ASSERT_TRUE(HasModule(RegularTreeModuleCode));
    bool none = false, numbersenabled = true, fractionsenable = false, uncheckedafter = false;
    std::string caption;
    // The handler works while startenmodule is still running the window, so the findings go into
    // locals that outlive the form.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tkansboomform*>(m);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle().toStdString();
        none = f->RadioNone->isChecked();
        numbersenabled = f->CheckBox2->isEnabled();
        f->RadioFractions->click();
        fractionsenable = f->CheckBox2->isEnabled();
        // Makes sure the box is on, so that finding it off after "None" means that "None" cleared
        // it.
        f->CheckBox2->setChecked(true);
        f->RadioNone->click();
        uncheckedafter = !f->CheckBox2->isChecked() && !f->CheckBox2->isEnabled() && !f->Tree().shownumbers;
        f->RadioFractions->click();
        // Going back to fractions frees the box but does not check it again. The first finding is
        // kept in the expression, so both steps must hold.
        uncheckedafter = uncheckedafter && !f->CheckBox2->isChecked() && f->CheckBox2->isEnabled();
        // How the probabilities show is saved with the tree: Close asks, and No lets it go.
        sink.answers = {common::mrNo};
        f->OKBtn->click();
    });
    int code = RegularTreeModuleCode;
    startenmodule(code);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Save changes?");
    EXPECT_EQ(caption, "Regular tree");
    EXPECT_TRUE(none);
    EXPECT_FALSE(numbersenabled);
    EXPECT_TRUE(fractionsenable);
    EXPECT_TRUE(uncheckedafter);
}

TEST_F(RegularTreeWindow, UnderNoneAProbabilityIsNoTarget)
{
    Open();
    const QPoint p = KansboomCentre(Tree().Branch(0).probabilityframe);
    // The point is passed without scroll offsets, which is right as long as the picture has not
    // been scrolled.
    QTest::mouseMove(w->ScrollBox1->PaintBox(), p);
    ClickAt(p);
    EXPECT_FALSE(w->Edit3->isVisible());
    EXPECT_EQ(w->ScrollBox1->PaintBox()->cursor().shape(), Qt::ArrowCursor);
    // A name is a target.
    QTest::mouseMove(w->ScrollBox1->PaintBox(), KansboomCentre(Tree().Branch(0).nameframe));
    EXPECT_EQ(w->ScrollBox1->PaintBox()->cursor().shape(), Qt::PointingHandCursor);
    ClickAt(KansboomCentre(Tree().Branch(0).nameframe));
    ASSERT_TRUE(w->Edit3->isVisible());
    EXPECT_EQ(w->EditTarget(), tboom::ttarget::name);
    // The new text replaces the old name instead of being added to it, as the exact comparison
    // below shows.
    QTest::keyClicks(w->Edit3, "Win");
    QTest::keyClick(w->Edit3, Qt::Key_Return);
    EXPECT_EQ(Tree().Branch(0).name, "Win");
    // A branch has one name for all steps, and the path name takes a letter from each step: "Win"
    // followed by "Win" gives "WW".
    EXPECT_EQ(Tree().root->children[0]->children[0]->pathname, "WW");
}

TEST_F(RegularTreeWindow, EscapeKeepsTheOldValueAClickElsewhereCommits)
{
    Open();
    w->RadioFractions->click();
    ClickAt(KansboomCentre(Tree().Branch(0).probabilityframe));
    ASSERT_TRUE(w->Edit3->isVisible());
    // The editor opens with its whole text selected, so the keys typed next replace "1/2" at once.
    EXPECT_EQ(w->Edit3->selectedText(), "1/2");
    QTest::keyClicks(w->Edit3, "1/3");
    QTest::keyClick(w->Edit3, Qt::Key_Escape);
    EXPECT_FALSE(w->Edit3->isVisible());
    EXPECT_EQ(Tree().Branch(0).numerator, 1);
    EXPECT_EQ(Tree().Branch(0).denominator, 2);
    ClickAt(KansboomCentre(Tree().Branch(0).probabilityframe));
    QTest::keyClicks(w->Edit3, "1/3");
    // A point in the corner, away from the names, probabilities and counts, so the click ends the
    // editing without starting another.
    ClickAt(QPoint(3, 3));
    EXPECT_FALSE(w->Edit3->isVisible());
    // With two branches the other one takes what is left: 1/3 typed for branch 0 makes branch 1
    // equal to 1 - 1/3 = 2/3, kept as a fraction.
    EXPECT_EQ(Tree().Branch(1).numerator, 2);
    EXPECT_EQ(Tree().Branch(1).denominator, 3);
    // The total: only with numbers on and probabilities shown.
    ASSERT_TRUE(w->CheckBox2->isChecked());
    ClickAt(KansboomCentre(Tree().totalcountframe));
    ASSERT_EQ(w->EditTarget(), tboom::ttarget::total);
    QTest::keyClicks(w->Edit3, "600");
    QTest::keyClick(w->Edit3, Qt::Key_Return);
    EXPECT_EQ(Tree().total, 600);
    // Branch 0 still has the probability 1/3 entered above, so 600 * 1/3 = 200.
    EXPECT_EQ(Tree().Branch(0).counttext, "200");
    // Percentages: 25 is a quarter.
    w->RadioPercentage->click();
    ClickAt(KansboomCentre(Tree().Branch(1).probabilityframe));
    QTest::keyClicks(w->Edit3, "25");
    QTest::keyClick(w->Edit3, Qt::Key_Return);
    // The probability is cast to double before the comparison. Branch 1 was edited this time, so
    // the remainder, 1 - 0.25 = 0.75, goes to branch 0.
    EXPECT_NEAR(double(Tree().Branch(1).probability), 0.25, 1e-15);
    EXPECT_NEAR(double(Tree().Branch(0).probability), 0.75, 1e-15);
}

TEST_F(RegularTreeWindow, SaveNameTheCaptionNewTreeClearsIt)
{
    Open();
    w->SpinEdit2->setValue(3);
    const std::string path = (dir / "x.TRE").string();
    ChooseFile(path);
    w->SpeedButton1->click();
    EXPECT_EQ(w->windowTitle().toStdString(), "Regular tree File  x.TRE");
    ASSERT_TRUE(fs::exists(path));
    w->SpeedButton4->click();
    EXPECT_EQ(w->windowTitle().toStdString(), "Probability");
    EXPECT_EQ(Tree().branches, 2);
    // Opened again: the tree of the file, drawn with its third branch in blue.
    ChooseFile(path);
    w->SpeedButton5->click();
    EXPECT_EQ(Tree().branches, 3);
    EXPECT_EQ(w->SpinEdit2->value(), 3);
    EXPECT_GT(KansboomCountColour(w->Picture().Image(), canvas::clBlue), 50);
    // A damaged file is refused with the message; the tree stays.
    const std::string bad = (dir / "bad.tre").string();
    {
        // The temporary stream closes at the end of this statement, so the two bytes are in the
        // file before the dialog opens it.
        std::ofstream(bad, std::ios::binary) << "xx";
    }
    ChooseFile(bad);
    w->SpeedButton5->click();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage(bad));
    EXPECT_EQ(Tree().branches, 3);
}

TEST_F(RegularTreeWindow, AnAddressOnTheCommandLineOpensOnce)
{
    tboom t;
    // A new tree has two steps, so three can only have come from the file.
    t.steps = 3;
    t.SaveToFile((dir / "s.tre").string());
    testsupport::HttpServer server(dir.string());
    RegularTreeName = server.Url("/files/s.tre");
    Open();
    EXPECT_EQ(Tree().steps, 3);
    EXPECT_EQ(w->SpinEdit1->value(), 3);
    // The name is used up by opening. Otherwise the next tree window in the same run would load
    // the address again.
    EXPECT_TRUE(RegularTreeName.empty());
    EXPECT_GT(KansboomCountColour(w->Picture().Image(), canvas::clGreen), 50);
    // The second half needs a new window, because the address is read when a window opens.
    delete w;
    w = nullptr;
    RegularTreeName = server.Url("/status/404");
    Open();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, common::CannotBeReadMessage(server.Url("/status/404")));
    // After the refusal the window holds a new tree: two steps and no file name.
    EXPECT_EQ(Tree().steps, 2);
    EXPECT_TRUE(Tree().filename.empty());
}

// A school proxy that swallows the request: the launcher's window waits in the download dialog,
// whose Cancel gives the usual message and a new tree at once.
TEST_F(RegularTreeWindow, AnAddressThatNeverAnswersCanBeCancelled)
{
    net::InstallDownloadDialog();  // as the program's start does
    testsupport::SilentServer server;
    const std::string address = server.Url("/s.tre");
    RegularTreeName = address;
    QString label;
    bool modal = false;
    int steps = 0;
    std::string caption;
    // Two windows follow each other here: first the download dialog, then the tree window, which
    // appears once the download has been given up.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<QProgressDialog*>(m);
        ASSERT_NE(d, nullptr);
        label = d->labelText();
        modal = d->windowModality() == Qt::ApplicationModal;
        // The handler for the tree window is queued before Cancel is clicked, since that window
        // comes up without the test getting another turn. The download dialog, still open at this
        // moment, is passed along.
        testsupport::OnNextModal(
            [&](QWidget* f) {
                auto* form = qobject_cast<Tkansboomform*>(f);
                ASSERT_NE(form, nullptr);
                caption = form->windowTitle().toStdString();
                steps = form->Tree().steps;
                form->OKBtn->click();
            },
            d);
        QPushButton* cancel = d->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    int code = RegularTreeModuleCode;
    startenmodule(code);
    EXPECT_EQ(label.toStdString(), "Downloading " + address + "...");
    EXPECT_TRUE(modal);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.front().text, common::CannotBeReadMessage(address));
    EXPECT_EQ(caption, "Regular tree");
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(RegularTreeName.empty());
    // Undoes InstallDownloadDialog, which is a setting of the whole program, so later tests
    // download without the dialog.
    net::SetWaiter(nullptr);
}

TEST_F(RegularTreeWindow, TooManyBranchesShowsTheRedNotice)
{
    Open();
    // Four steps with two branches give 16 outcomes and are accepted. It is the fourth branch that
    // goes too far: 4 * 4 * 4 * 4 = 256, while the scrolling test draws five steps of three
    // branches, 243.
    w->SpinEdit1->setValue(4);
    w->SpinEdit2->setValue(4);
    EXPECT_TRUE(w->faltbutton->isVisible());
    EXPECT_EQ(w->faltbutton->Message(), "Too many branches");
    // The notice takes the place of the picture, so the drawing and its scroll bar are hidden and
    // nothing can be printed.
    EXPECT_FALSE(w->ScrollBox1->PaintBox()->isVisible());
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    EXPECT_FALSE(w->ScrollBox1->horizontalScrollBar()->isVisible());
    // Lowering the branches is enough to bring the picture back: 3 * 3 * 3 * 3 = 81 outcomes.
    w->SpinEdit2->setValue(3);
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_FALSE(w->faltbutton->isVisible());
    EXPECT_TRUE(w->ScrollBox1->PaintBox()->isVisible());
    EXPECT_EQ(Tree().Outcomes(), 81);
}

TEST_F(RegularTreeWindow, ANarrowWindowScrollsTheDrawing)
{
    Open();
    w->SpinEdit1->setValue(5);
    w->SpinEdit2->setValue(3);
    w->RadioFractions->click();
    w->resize(520, 400);
    // Lets the new size reach the scroll box before tekenboom lays out the tree for it.
    QApplication::processEvents();
    w->tekenboom();
    // The rest of the test means nothing unless the picture really is wider than its view.
    ASSERT_GT(Tree().picturewidth, w->ScrollBox1->ViewSize().width());
    ASSERT_TRUE(w->ScrollBox1->horizontalScrollBar()->isVisible());
    const int x0 = Tree().root->leftx;
    // A scroll bar cuts a value above its maximum down to that maximum. Limiting the step
    // beforehand keeps the expected shift equal to the real one.
    const int by = std::min(60, w->ScrollBox1->horizontalScrollBar()->maximum());
    ASSERT_GT(by, 0);
    w->ScrollBox1->horizontalScrollBar()->setValue(by);
    // Scrolling moves the tree's own coordinates: after a shift of 60 the root lies 60 further
    // left.
    EXPECT_EQ(Tree().root->leftx, x0 - by);
    // A click still finds its target through the offsets.
    ClickAt(KansboomCentre(Tree().Branch(0).nameframe));
    EXPECT_EQ(w->EditTarget(), tboom::ttarget::name);
    QTest::keyClick(w->Edit3, Qt::Key_Escape);
}

TEST_F(RegularTreeWindow, HelpAndHints)
{
    Open();
    int shown = 0;
    // Receives the help number in place of the help itself. It refers to a local variable, so it
    // is taken away again right after the click.
    common::SetLocalHelp([&](int32_t context) {
        shown = context;
        return true;
    });
    w->infobutton->click();
    common::SetLocalHelp({});
    EXPECT_EQ(shown, 1025);
    w->inforbutton->click();
    for (const char* name : {"shintalgemeen", "shintprocent", "shintbeeld", "shintprinten"}) {
        ASSERT_NE(w->hints->Hint(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_TRUE(w->hints->Hint(QString::fromLatin1(name))->isVisible()) << name;
    }
    // A click on one hint closes the others too, so the loop below looks at the three that were
    // not clicked.
    QTest::mouseClick(w->hints->Hint("shintprinten"), Qt::LeftButton);
    QApplication::processEvents();
    for (const char* name : {"shintalgemeen", "shintprocent", "shintbeeld"})
        EXPECT_FALSE(w->hints->Hint(QString::fromLatin1(name))->isVisible()) << name;
}

TEST_F(RegularTreeWindow, TheHandOutPrintsTheEmptyTreeToPdf)
{
    Open();
    w->RadioFractions->click();
    w->CheckBox2->setChecked(true);
    const std::string pdf = (dir / "handout.pdf").string();
    // Sends the print to a file, so that the test needs no printer and can look at the result.
    print::SetPdfFileName(pdf);
    bool numbersenabled = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Tprintkansform*>(m);
        ASSERT_NE(d, nullptr);
        numbersenabled = d->LMDCheckBox1->isEnabled();
        EXPECT_EQ(d->windowTitle(), "Print the probability free tree");
        EXPECT_TRUE(d->WholePage->isChecked());
        d->LMDCheckBox2->setChecked(false);
        d->OKBtn->click();
    });
    w->BitBtn3->click();
    EXPECT_TRUE(numbersenabled);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 500u);
    // The window's tree is as it was.
    EXPECT_TRUE(Tree().showtexts);
    EXPECT_EQ(Tree().total, 1000);

    // Under "None" the numbers cannot be printed.
    w->RadioNone->click();
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Tprintkansform*>(m);
        ASSERT_NE(d, nullptr);
        // Joined with "or", so a false result means the box is both disabled and unchecked. The
        // variable is still true from the first print, so the check also fails if this handler
        // never runs.
        numbersenabled = d->LMDCheckBox1->isEnabled() || d->LMDCheckBox1->isChecked();
        d->CancelBtn->click();
    });
    w->BitBtn3->click();
    EXPECT_FALSE(numbersenabled);

    // Printing forbidden: the message, and no file.
    fs::remove(pdf);
    // The window reads the profile through CurrentProfile, so the change counts for the window
    // already open.
    profile.selbol_printen = false;
    testsupport::OnNextModal([&](QWidget* m) { static_cast<Tprintkansform*>(m)->OKBtn->click(); });
    w->BitBtn3->click();
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, "Printing not allowed");
    EXPECT_FALSE(fs::exists(pdf));
}

TEST(RegularTreePage, TheEmptyHandOutKeepsFramesNodesAndFirstStepLabels)
{
    // The tree needs a canvas to be laid out on; this bitmap takes the place of the screen.
    canvas::tbitmap screen(600, 400);
    tboom window(&screen.Canvas());
    window.hideprobabilities = false;
    window.EnterName(0, "Win");
    window.UpdateCounts();
    // The page draws from a copy because drawing changes the tree it is given: showtexts is false
    // afterwards.
    auto copy = tboom::CreateCopy(window);
    tregulartreepage page(*copy);
    canvas::tbitmap withtexts(1200, 1600), without(1200, 1600);
    // Both bitmaps start out white with the same font, so any difference in black pixels comes
    // from the texts.
    for (canvas::tbitmap* b : {&withtexts, &without}) {
        b->Canvas().Brush.Color = canvas::clWhite;
        b->Canvas().FillRect(canvas::Rect(0, 0, 1200, 1600));
        b->Canvas().Font.Size = 10;
    }
    page.DrawPrintedPage(withtexts.Canvas(), 1200, 1600, true, true);
    page.DrawPrintedPage(without.Canvas(), 1200, 1600, false, true);
    EXPECT_FALSE(copy->showtexts);
    // Count boxes and branches on both; fewer dark pixels without the deeper texts.
    EXPECT_GT(KansboomCountColour(without.Image(), canvas::clYellow), 1000);
    EXPECT_GT(KansboomCountColour(without.Image(), canvas::clGreen), 100);
    // Frames and lines are black as well, so the two pages are compared with each other and not
    // with a fixed number.
    EXPECT_GT(KansboomCountColour(withtexts.Image(), canvas::clBlack), KansboomCountColour(without.Image(), canvas::clBlack));
    // The first-step name still stands in its frame (it comes from the window's tree).
    const rtl::TRect f = copy->Branch(0).nameframe;
    // Cutting 3 dots off each side, 6 in width and in height, leaves out the lines of the frame,
    // so the black that remains is lettering.
    const QImage name = without.Image().copy(f.Left + 3, f.Top + 3, f.Right - f.Left - 6, f.Bottom - f.Top - 6);
    EXPECT_GT(KansboomCountColour(name, canvas::clBlack), 10);
    // Deeper names are not written: the frame area of a second-step branch is white inside.
    const rtl::TRect deep = copy->root->children[0]->children[0]->nameframe;
    const QImage deeper = without.Image().copy(deep.Left + 5, deep.Top + 2, deep.Right - deep.Left - 10, deep.Bottom - deep.Top - 4);
    EXPECT_EQ(KansboomCountColour(deeper, canvas::clBlack), 0);
}

// The hand-out on paper, where the layout's text height is half a printed line: the step label
// stands whole inside its frame and clear of the header line, the table's headings clear of their
// row line, and the tree with its table ends at a right margin as wide as the left one, for every
// kind of node and on half a page. The page is an A4 sheet at 300 dots an inch in a 10-point font.
TEST(RegularTreePage, TheHandOutsLabelFrameAndMarginsHoldOnPaper)
{
    constexpr int PageWidth = 2480, PageHeight = 3508;
    // Three kinds of node, each on a whole and on half a page, make six drawings. The text names
    // the drawing in a failure; the two flags go to hideprobabilities and shownumbers.
    const struct {
        const char* kind;
        bool hide, numbers;
    } kinds[] = {{"count boxes", false, true}, {"dots", false, false}, {"probabilities hidden", true, false}};
    for (const auto& k : kinds) {
        for (const bool half : {false, true}) {
            SCOPED_TRACE(std::string(k.kind) + (half ? ", half a page" : ", whole page"));
            canvas::tbitmap screen(600, 400);
            tboom window(&screen.Canvas());
            window.hideprobabilities = k.hide;
            window.shownumbers = k.numbers;
            window.showtable = true;
            window.steplabelprefix = "Step";
            window.UpdateCounts();
            // A new copy for each drawing, so that nothing a page changes in its tree is carried
            // into the next.
            auto copy = tboom::CreateCopy(window);
            tregulartreepage page(*copy);
            canvas::tbitmap paper(PageWidth, PageHeight);
            canvas::tcanvas& c = paper.Canvas();
            c.Font.Name = "Arial";
            // 10 * 300 / 96 = 31.25, rounded down.
            c.Font.Size = 31;  // 10 points at 300 dots an inch on a bitmap of 96
            // Half a page is 1240 dots wide but is drawn on the full sheet, so ink that runs past
            // the half can still be found.
            const int width = half ? PageWidth / 2 : PageWidth;
            page.DrawPrintedPage(c, width, PageHeight, true, true);
            const QImage& img = paper.Image();
            // Counts a pixel from middle grey downwards, so the faint edge of a letter is not
            // taken for ink. The margins below use a much stricter limit.
            auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
            // Counts dark pixels with all four bounds included. A range turned inside out gives 0,
            // so a caller that expects 0 must know that its range is not empty.
            auto inkinrows = [&](int left, int right, int top, int bottom) {
                int n = 0;
                for (int y = top; y <= bottom; ++y)
                    for (int x = left; x <= right; ++x) n += dark(x, y);
                return n;
            };

            // The frame of "Step 1", drawn with the printer's pen of 6: its lines cover 3 dots
            // each side of its edges.
            const rtl::TRect f = copy->steplabelframe;
            // The first column clear of the line with a dot to spare: the line reaches Left + 2
            // and the count starts at Left + 4. Right - 5 mirrors this, with Right - 1 as the last
            // column of the frame.
            const int left = f.Left + 4, right = f.Right - 5;
            EXPECT_GT(inkinrows(left, right, f.Top + 4, f.Bottom - 5), 50) << "the label is written";
            // A single row just inside the upper line. Letters that reached the line would have to
            // cross it.
            EXPECT_EQ(inkinrows(left, right, f.Top + 4, f.Top + 4), 0) << "the text touches the upper line";
            EXPECT_EQ(inkinrows(left, right, f.Bottom - 5, f.Bottom - 5), 0) << "the text touches the lower line";
            const int headerline = copy->root->bandtop - 1;
            // Guarantees at least one row between the frame and the header line; with none, the
            // next check would pass without looking at anything.
            ASSERT_LT(f.Bottom + 3, headerline);
            EXPECT_EQ(inkinrows(left, right, f.Bottom + 3, headerline - 1), 0) << "ink below the frame";
            // The headings of the table end above the line of the first row.
            EXPECT_EQ(inkinrows(copy->tableleft + 2, copy->resultcolumnright - 2, copy->root->bandtop - 2,
                                copy->root->bandtop - 1),
                      0);

            // The margins: the outermost ink of the page on either side.
            int leftmost = width, rightmost = -1;
            // Each row is searched from both edges inwards, no further than the outermost ink
            // found so far. The left search stays within the width used, but the right one starts
            // at the edge of the sheet, so ink beyond half a page makes the right margin negative
            // and fails the test. A blank page fails too: rightmost stays -1 and the margin comes
            // out as the full width.
            for (int y = 0; y < PageHeight; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = 0; x < leftmost; ++x)
                    if (qGray(line[x]) < 250) leftmost = x;
                for (int x = PageWidth - 1; x > rightmost; --x)
                    if (qGray(line[x]) < 250) rightmost = x;
            }
            // A twentieth of the width: 124 dots on the whole page and 62 on half of it.
            const int margin = width / 20;
            // The 3 dots allow for half the thickness of the pen, which lies outside the edge it
            // draws.
            EXPECT_GE(leftmost, margin - 3);
            EXPECT_GE(width - 1 - rightmost, margin - 4) << "the right margin";
            // The upper limit catches a tree drawn too small. On the whole page the right margin
            // must lie between 120 and 136 dots, on half a page between 58 and 74.
            EXPECT_LE(width - 1 - rightmost, margin + 12) << "the tree uses the width it has";
        }
    }
}

}  // namespace stats
