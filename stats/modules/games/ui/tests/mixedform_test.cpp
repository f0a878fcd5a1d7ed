// The mixed-strategies window driven through its controls: opened by module code 5030 and with
// a ".mixed" from the command line, the equilibrium buttons, dragging the pointers, editing in
// place, the worked solution, files, the Info balloons and "Explain mixed strategy".
#include "stats/modules/games/ui/mixedform.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/pictureedit.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/games/gametree.h"
#include "stats/modules/games/mixed.h"
#include "stats/modules/games/mixeddraw.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace mixedform_test {

namespace fs = std::filesystem;

// Integer halves round toward zero, so a rect from 10 to 21 gives 15. Either way the point lies
// inside the rect, which is enough to aim a click.
QPoint Centre(const rtl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// The plain text carries no formatting, so tests can search for whole sentences even where the
// view changes style within one.
std::string Solution(const Tmixedform& w) { return w.RichView1->toPlainText().toStdString(); }

// The current game and MixedStrategiesName are global and outlive a window, so the fixture resets
// both before and after each test. A test gets its window either from Open, which leaves it to
// TearDown to delete, or through startenmodule, where the window is only borrowed while its modal
// loop runs.
struct MixedWindow : ::testing::Test {
    // Collects the messages the program reports and supplies the answers to its questions, so
    // tests count messages here. It is a member, so each test begins with an empty list.
    common::trecordingsink sink;
    // Owned when Open made it. Inside ByModuleCode it is a borrowed pointer, and it must be null
    // again before TearDown deletes it.
    Tmixedform* w = nullptr;
    fs::path dir;

    void SetUp() override
    {
        MixedStrategiesName.clear();
        ReplaceCurrentMixedGame(nullptr);
        // The process id keeps test processes running side by side out of each other's directory.
        dir = fs::temp_directory_path() / ("mixedform_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The window goes before its game does, because it works on the current game. After
        // ByModuleCode w is null and the delete does nothing.
        delete w;
        ReplaceCurrentMixedGame(nullptr);
        MixedStrategiesName.clear();
        fs::remove_all(dir);
    }
    void Open()
    {
        w = new Tmixedform;
        w->resize(1100, 760);
        w->prepareform();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->tekenen();
    }
    // The window opened as the user opens it, by its module code: body runs while it shows, then
    // "Verlaten" closes it.
    void ByModuleCode(const std::function<void()>& body)
    {
        // A failed ASSERT inside the callback returns from the callback alone, and a modal that
        // never appears skips it altogether. Either way ran stays false and the check at the end
        // fails the test.
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* f = qobject_cast<Tmixedform*>(m);
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            w = f;
            f->tekenen();
            body();
            ran = true;
            // Cleared before the click that closes the window, so that nothing can reach the form
            // through w once startenmodule takes it down.
            w = nullptr;
            // The tests edit to check the edits, not to keep them: no save question.
            f->SetDocumentChanged(false);
            f->OKBtn->click();
        });
        int code = MixedStrategiesModuleCode;
        startenmodule(code);
        w = nullptr;
        EXPECT_TRUE(ran);
    }
    // Fetched anew on each call, since opening a file or starting the module may put another
    // object in place. A current game must exist, as the pointer is not tested.
    tmixed& Game() { return *CurrentMixedGame(); }
    // The rect is in the coordinates of PaintBox1, which receives the click.
    void Click(const rtl::TRect& r) { QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, Centre(r)); }
    // Needs a preceding Click that opened Edit1. Selecting everything first makes the keys replace
    // the old text instead of adding to it. The end key decides the outcome: Return enters the
    // text, Escape drops it.
    void Type(const char* text, Qt::Key end)
    {
        ASSERT_TRUE(w->Edit1->isVisible());
        w->Edit1->selectAll();
        QTest::keyClicks(w->Edit1, text);
        QTest::keyClick(w->Edit1, end);
    }
    // Call this before the click that opens the dialog: it only registers an action for the next
    // modal window. The name is captured by value because the action runs after this function has
    // returned.
    void ChooseFile(const std::string& name)
    {
        testsupport::OnNextModal([name](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            // Without this, saving over an existing file would raise a second question that
            // nothing here answers.
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(QString::fromStdString(name));
            // QFileDialog declares accept protected while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();
        });
    }
};

TEST_F(MixedWindow, OpensByModuleCodeAndMovesToTheEquilibrium)
{
    ASSERT_TRUE(HasModule(MixedStrategiesModuleCode));
    // Results are copied out while the window lives and checked after startenmodule returns. The
    // empty strings and false flags also make the test fail if the window never came up.
    std::string caption, solution;
    bool enabled = false, down = false, deadbuttons = true;
    std::string x, y;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tmixedform*>(m);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle().toStdString();
        enabled = f->SpeedButton1->isEnabled() && f->SpeedButton2->isEnabled();
        down = f->SpeedButton1->isChecked();
        deadbuttons = !f->wordbutton->isEnabled() && !f->BitBtn1->isEnabled() && !f->editorbutton->isEnabled();
        f->SpeedButton2->click();
        x = f->Game().x.displaytext;
        y = f->Game().y.displaytext;
        solution = Solution(*f);
        // The pointers moved are saved with the game: Close asks, and No lets it go.
        sink.answers = {common::mrNo};
        f->OKBtn->click();
    });
    int code = MixedStrategiesModuleCode;
    startenmodule(code);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Save changes?");
    EXPECT_EQ(caption, "Mixed games");
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(down);
    EXPECT_TRUE(deadbuttons);
    EXPECT_EQ(x, "1/5");
    EXPECT_EQ(y, "1/4");
    EXPECT_NE(solution.find("The equilibrium point is  (1/5 ; 1/4)"), std::string::npos) << solution;
    EXPECT_NE(solution.find("Expected value is  ( 6.5 ; 3.4 )"), std::string::npos);
    // The game outlives the window.
    ASSERT_NE(CurrentMixedGame(), nullptr);
    EXPECT_EQ(CurrentMixedGame()->x.numerator, 1);
    EXPECT_EQ(CurrentMixedGame()->x.denominator, 5);
}

TEST_F(MixedWindow, WithoutAnIndifferenceNoSolutionIsShown)
{
    auto g = tmixed::CreateWithDefaults();
    // The last index picks the player. With 2 in all four cells the first player earns the same
    // whatever is chosen, so the difference 2 - 2 - 2 + 2 that a mixing probability would be
    // divided by is 0.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            g->M[size_t(i)][size_t(j)][0].SetText("2");
    ReplaceCurrentMixedGame(std::move(g));
    ByModuleCode([&] {
        EXPECT_FALSE(w->SpeedButton1->isEnabled());
        EXPECT_FALSE(w->SpeedButton2->isEnabled());
        const std::string s = Solution(*w);
        EXPECT_NE(s.find("No solution"), std::string::npos) << s;
        EXPECT_EQ(s.find("The equilibrium point"), std::string::npos);
        EXPECT_EQ(s.find("Expected value"), std::string::npos);
    });
}

TEST_F(MixedWindow, DraggingThePointersStopsAtTheSquare)
{
    ByModuleCode([&] {
        // A copy, so the edges used to aim the mouse stay fixed while the drag changes the game.
        const tmixedsquare q = Game().gamesquare;
        EXPECT_FALSE(w->DocumentChanged());
        // Pressing five pixels beside the centre still has to grab the pointer; only the height
        // matters to the row probability.
        QTest::mousePress(w->PaintBox1, Qt::LeftButton, {}, Centre(Game().rowpointerrect) + QPoint(5, 0));
        EXPECT_EQ(Game().active, mixRowPointer);
        // 80 pixels above the square would give a probability over 1, so x has to stop at 1 and
        // notx at 0. Halfway down gives 0.5, with a tolerance because the mouse moves in whole
        // pixels.
        QTest::mouseMove(w->PaintBox1, QPoint(60, q.top - 80));
        EXPECT_EQ(Game().x.value, 1);
        EXPECT_EQ(Game().notx.value, 0);
        QTest::mouseMove(w->PaintBox1, QPoint(60, (q.top + q.bottom) / 2));
        EXPECT_NEAR(double(Game().x.value), 0.5, 0.01);
        QTest::mouseRelease(w->PaintBox1, Qt::LeftButton, {}, QPoint(60, (q.top + q.bottom) / 2));
        EXPECT_EQ(Game().active, mixNone);
        EXPECT_TRUE(w->DocumentChanged()) << "a dragged pointer is a saved probability";

        QTest::mousePress(w->PaintBox1, Qt::LeftButton, {}, Centre(Game().columnpointerrect));
        EXPECT_EQ(Game().active, mixColumnPointer);
        // Horizontally y falls toward the right, so a point past the right edge stops at y = 0 and
        // noty = 1.
        QTest::mouseMove(w->PaintBox1, QPoint(w->PaintBox1->width() - 2, 40));
        EXPECT_EQ(Game().y.value, 0);
        EXPECT_EQ(Game().noty.value, 1);
        QTest::mouseRelease(w->PaintBox1, Qt::LeftButton, {}, QPoint(w->PaintBox1->width() - 2, 40));
        // The pointer is drawn where y = 0 puts it: at the square's right edge.
        EXPECT_EQ((Game().columnpointerrect.Left + Game().columnpointerrect.Right) / 2, q.right);
    });
}

TEST_F(MixedWindow, TypingInPlace)
{
    ByModuleCode([&] {
        Click(Game().x.rect);
        EXPECT_EQ(Game().active, mixX);
        EXPECT_EQ(w->EditedFraction(), &Game().x);
        // 30% is 30/100, kept as the reduced fraction 3/10; the complement follows as 1 - 3/10 =
        // 7/10.
        Type("30%", Qt::Key_Return);
        EXPECT_FALSE(w->Edit1->isVisible());
        EXPECT_EQ(Game().x.displaytext, "3/10");
        EXPECT_EQ(Game().notx.displaytext, "7/10");
        EXPECT_EQ(Game().active, mixNone);

        EXPECT_TRUE(w->DocumentChanged());

        // Escape keeps the old value; so does a probability outside 0..1; neither is an edit,
        // nor is a value typed again as it stood.
        w->SetDocumentChanged(false);
        Click(Game().y.rect);
        Type("1/8", Qt::Key_Escape);
        EXPECT_EQ(Game().y.displaytext, "1/2");
        Click(Game().noty.rect);
        // Taking 2 for noty would make y equal to 1 - 2 = -1, so the entry is refused and both
        // sides stay as they were.
        Type("2", Qt::Key_Return);
        EXPECT_EQ(Game().y.displaytext, "1/2");
        Click(Game().x.rect);
        Type("3/10", Qt::Key_Return);
        EXPECT_FALSE(w->DocumentChanged());

        // A payoff of 0 shows the term "0" on the algebra page and recomputes the game.
        const QImage before = w->AlgebraPicture().Image().copy();
        Click(Game().M[0][0][0].rect);
        EXPECT_EQ(w->Edit1->text(), "5");
        Type("0", Qt::Key_Return);
        EXPECT_EQ(AlgebraCellTerm(Game(), 0, 0, 0), "0");
        EXPECT_NE(w->AlgebraPicture().Image(), before);
        EXPECT_EQ(Game().D[0]->numerator, -9);

        // A name takes the text as typed.
        Click(Game().namerects[3]);
        Type("East", Qt::Key_Return);
        EXPECT_EQ(Game().names[3], "East");
    });
}

TEST_F(MixedWindow, CommandLineDocumentAndRefusedFiles)
{
    auto g = tmixed::CreateWithDefaults();
    g->names = {"Hawk", "Dove", "hawk", "dove"};
    // The space between sign and digit is deliberate input: the payoff must still come back from
    // the file as -3.
    g->M[0][0][0].SetText("- 3");
    const std::string path = (dir / "x.mixed").string();
    g->SaveToFile(path);

    MixedStrategiesName = path;
    std::string first;
    rtl::extended payoff = 0;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tmixedform*>(m);
        ASSERT_NE(f, nullptr);
        first = f->Game().names[0];
        payoff = f->Game().M[0][0][0].value;
        f->OKBtn->click();
    });
    int code = MixedStrategiesModuleCode;
    startenmodule(code);
    EXPECT_EQ(first, "Hawk");
    EXPECT_EQ(payoff, -3);
    EXPECT_TRUE(MixedStrategiesName.empty());

    // A cut file: refused with the program's message, the game stays.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string cut = (dir / "cut.mixed").string();
    // The temporary stream is closed at the end of this statement, so the half file is fully on
    // disk before the window opens it.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    Open();
    ChooseFile(cut);
    w->SpeedButton4->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("cannot be read"), std::string::npos);
    EXPECT_EQ(Game().names[0], "Hawk");

    // Saving where no file can be made is reported, and the window stays.
    ChooseFile((dir / "missing" / "no.mixed").string());
    w->SpeedButton5->click();
    EXPECT_EQ(sink.messages.size(), 2u);
    // Saved and opened again through the buttons.
    Game().names[1] = "Pigeon";
    const std::string again = (dir / "again.mixed").string();
    ChooseFile(again);
    w->SpeedButton5->click();
    // Changing the name in memory after saving proves that "Pigeon" comes from the file when it is
    // opened again.
    Game().names[1] = "Changed";
    ChooseFile(again);
    w->SpeedButton4->click();
    EXPECT_EQ(Game().names[1], "Pigeon");
}

TEST_F(MixedWindow, InfoBalloonsCloseTogether)
{
    Open();
    w->inforbutton->click();
    ASSERT_NE(w->hints, nullptr);
    widgets::TBalloonHint* general = w->hints->Hint(QStringLiteral("shintalgemeen"));
    widgets::TBalloonHint* formula = w->hints->Hint(QStringLiteral("shintformule"));
    ASSERT_TRUE(general && formula);
    EXPECT_TRUE(general->isVisible());
    EXPECT_TRUE(formula->isVisible());
    EXPECT_TRUE(general->Text().startsWith("A mixed strategy is an assignment"));
    // Clicking one balloon has to hide both.
    QTest::mouseClick(formula, Qt::LeftButton, {}, formula->rect().center());
    EXPECT_FALSE(formula->isVisible());
    EXPECT_FALSE(general->isVisible());
}

TEST_F(MixedWindow, ExplainsATwoByTwoTreeAndPutsTheGameBack)
{
    auto mine = tmixed::CreateWithDefaults();
    // A plain pointer kept for comparison only, since ownership passes to the current game on the
    // next line. The final check thus demands the very same object back, not an equal copy.
    tmixed* before = mine.get();
    ReplaceCurrentMixedGame(std::move(mine));
    // Player 1 chooses A or B at the root, then player 2 chooses a or b, which gives the four
    // cells of a two by two game.
    tgamesboom t(true);
    t.root->playernumber = 1;
    for (const char* r : {"A", "B"}) {
        tgamestak* n = t.root->AddChild(r);
        n->playernumber = 2;
        for (const char* c : {"a", "b"}) {
            tgamestak* e = n->AddChild(c);
            // Payoffs are indexed by player number, so two players need three entries and entry 0
            // is left alone.
            e->payoffs.resize(3);
            e->payoffs[1].SetText("1");
            e->payoffs[2].SetText("2");
        }
    }
    std::string rowname;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Tmixedform*>(m);
        ASSERT_NE(f, nullptr);
        rowname = f->Game().names[1];
        f->OKBtn->click();
    });
    EXPECT_TRUE(ExplainMixedStrategy(t, nullptr));
    EXPECT_EQ(rowname, "B");
    EXPECT_EQ(CurrentMixedGame(), before);
}

TEST_F(MixedWindow, PagesAreDrawn)
{
    Open();
    // Each view shows its picture at its size, with something on it besides white.
    for (const canvas::tbitmap* b : {&w->GamePicture(), &w->AlgebraPicture(), &w->TreePicture()}) {
        const QImage& img = b->Image();
        ASSERT_GT(img.width(), 1);
        // Every second pixel in both directions is sampled, and each one that is not white adds 1.
        // Asking for more than 50 keeps a stray dot from passing as a drawing.
        int ink = 0;
        for (int yy = 0; yy < img.height(); yy += 2)
            for (int xx = 0; xx < img.width(); xx += 2)
                ink += img.pixel(xx, yy) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 50);
    }
    EXPECT_EQ(w->GamePicture().Width(), w->PaintBox1->width());
    EXPECT_EQ(w->TreePicture().Height(), 241);
    EXPECT_EQ(w->AlgebraPicture().Height(), 353);
}

}  // namespace mixedform_test
}  // namespace stats
