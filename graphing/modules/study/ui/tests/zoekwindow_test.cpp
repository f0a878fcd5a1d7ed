// The finding-the-formula window opened as the launcher opens it (module 1005), played through
// its controls: the category box, Start, the key pad, "Plot graph", "Next problem", the value
// table and "Open file"; checked on the game, the grids and the drawn plane.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/modules/study/ui/defform4.h"
#include "graphing/modules/study/ui/studybox.h"
#include "graphing/modules/study/ui/zoekform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

// Each test plays the real window against four globals that SetUp fills: currentProfile,
// currentFormulaList, formulaListFileName and NoMainMenu. The profile stays owned by the fixture
// and the global is only a raw pointer to it, while the list is owned by its global. Messages the
// window would show land in sink_, which also supplies the answers, so no question box stops a
// test.
class FindFormulaWindow : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    common::trecordingsink sink_;
    void SetUp() override {
        profile_->left_to_right = true;
        profile_->toonzoek = true;
        currentProfile = profile_.get();
        NoMainMenu = false;
        // Three categories, the first without entries. The category box leaves the empty one out,
        // so box index 0 is categories[1] and box index 1 is categories[2]; the tests count on
        // that shift.
        auto list = tzoeklijst::Create();
        list->categories.resize(3);
        list->categories[0].name = "Empty";
        list->categories[1].name = "Line";
        // The four texts are the vertical range first and the horizontal range second: here y runs
        // from -3 to 3 and x from -4 to 4.
        list->categories[1].entries.push_back(tzoekfunctie::CreateEntry("y = 2x + 1", nullptr, "-3", "3", "-4", "4"));
        list->categories[1].entries.push_back(tzoekfunctie::CreateEntry("y = x", nullptr, "-3", "3", "-4", "4"));
        list->categories[2].name = "Parabola";
        list->categories[2].entries.push_back(tzoekfunctie::CreateEntry("y = x^2", nullptr, "-1", "8", "-3", "3"));
        currentFormulaList = std::move(list);
        formulaListFileName.clear();
    }
    void TearDown() override {
        // The list must go and the profile pointer must be cleared here, because globals outlive
        // the fixture and profile_ is destroyed right after this.
        currentFormulaList.reset();
        formulaListFileName.clear();
        currentProfile = nullptr;
    }
    // Starts the module and runs act inside the window's modal loop. The callback has to be
    // registered before Start, since Start returns only after the window has closed. A failed
    // ASSERT inside act leaves act alone, so the window is still closed afterwards; acted then
    // proves that the window opened at all.
    void Open(std::function<void(TZoekform&)> act) {
        bool acted = false;
        testsupport::OnNextModal([&](QWidget* w) {
            auto* window = qobject_cast<TZoekform*>(w);
            ASSERT_NE(window, nullptr);
            acted = true;
            window->resize(1100, 750);
            // Lets the resize and the layout take effect, so that act reads final geometry and a
            // plane drawn at the new size.
            QApplication::processEvents();
            act(*window);
            window->close();
        });
        int n = FindFormulaModuleCode;
        ASSERT_TRUE(ModuleStarters().Start(n));
        EXPECT_TRUE(acted);
    }
    // Clicks a control found by its object name. The check on isEnabled matters because click() on
    // a disabled button does nothing and reports nothing, which would surface only as a puzzling
    // failure later. A failed ASSERT returns from Press, not from the calling test.
    static void Press(TZoekform& w, const char* name) {
        auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
        QApplication::processEvents();
    }
    // Types "2x+1" (or another formula) after the "y = " the editor starts with, by the key pad.
    static void TypeKeys(TZoekform& w, std::initializer_list<const char*> keys) {
        for (const char* k : keys) Press(w, k);
        w.Formule1->PaintBitmap();
    }
    // Counts the pixels that have exactly this colour, with the alpha byte masked off. Blended
    // edge pixels do not match, so callers compare with a low bound such as 50 instead of an
    // expected count. A null image gives 0.
    static int Count(const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }
};

// Plays the first Line entry, y = 2x + 1: a wrong y = 2x, then the right formula, and then the
// step to the next exercise and the question about one already done.
TEST_F(FindFormulaWindow, FoundAtTheSecondTryScoresARedAndAGreenRow) {
    Open([&](TZoekform& w) {
        ASSERT_EQ(w.ComboBox1->count(), 2);
        EXPECT_EQ(w.ComboBox1->itemText(0), QStringLiteral(" Line"));
        // The number is the count of entries in the selected category, two for Line.
        EXPECT_EQ(w.FromLabel->text(), QStringLiteral("from  2"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Finding the formula  "));
        EXPECT_TRUE(w.MainMenuButton->isVisible());
        EXPECT_TRUE(w.ChoosePanel->isVisible());
        EXPECT_FALSE(w.PlotButton->isEnabled());
        Press(w, "StartButton");
        EXPECT_FALSE(w.ChoosePanel->isVisible());
        EXPECT_TRUE(w.Formule1->isEnabled());
        const QImage plane = w.PaintBox1->screen.Image();
        EXPECT_GT(Count(plane, qRgb(0, 128, 0)), 50);  // the hidden graph in green

        TypeKeys(w, {"key2", "VariableKey"});
        Press(w, "PlotButton");
        EXPECT_EQ(w.FeedbackBox->state, FeedbackError);
        EXPECT_GT(Count(w.PaintBox1->screen.Image(), qRgb(128, 0, 0)), 50);  // the attempt in maroon
        // Trying again opens the editor with the former attempt still in it. The keys that follow
        // add "+1" to "2x", so the second attempt reads y = 2x + 1.
        Press(w, "AnotherButton");
        TypeKeys(w, {"plusbutton", "key1"});
        Press(w, "PlotButton");
        EXPECT_EQ(w.FeedbackBox->state, FeedbackGood);
        EXPECT_FALSE(w.Formule1->isEnabled());
        EXPECT_FALSE(w.AnotherButton->isEnabled());
        // The grid has a row for each attempt, not for each exercise: row 0 is the wrong y = 2x in
        // red, row 1 the found formula in green, both in column 2.
        ASSERT_EQ(w.ScoresGrid->rowCount(), 2);
        EXPECT_EQ(w.ScoresGrid->item(0, 0)->text(), QStringLiteral(" Line"));
        EXPECT_EQ(w.ScoresGrid->item(0, 2)->background().color(), QColor(255, 0, 0));
        EXPECT_EQ(w.ScoresGrid->item(1, 2)->background().color(), QColor(0, 128, 0));
        EXPECT_EQ(w.AttemptsList->count(), 2);

        // Found: the next exercise follows without a question, on the next number.
        Press(w, "NextButton");
        EXPECT_TRUE(sink_.messages.empty());
        EXPECT_TRUE(w.ChoosePanel->isVisible());
        EXPECT_EQ(w.SpinEdit1->value(), 2);
        EXPECT_EQ(w.AttemptsList->count(), 0);
        // The exercise number counts from 1, so this goes back to the entry just solved, and the
        // label warns before Start is pressed.
        w.SpinEdit1->setValue(1);
        EXPECT_EQ(w.MessageLabel->text(), QStringLiteral("This function has already been done"));
        // The answer is queued before the click, because the question is asked and answered while
        // the click is still running. With No the game does not start and the choosing panel
        // stays.
        sink_.answers.push_back(common::mrNo);
        Press(w, "StartButton");
        ASSERT_EQ(sink_.messages.size(), 1u);
        EXPECT_EQ(sink_.messages[0].text, "This function has already been done\rContinue ?");
        EXPECT_TRUE(w.ChoosePanel->isVisible());
    });
}

TEST_F(FindFormulaWindow, TheHiddenGraphAndAnAttemptLeaveEveryAxisLabelWhole) {
    Open([&](TZoekform& w) {
        Press(w, "StartButton");
        // y = 2x + 1 over -3 .. 3: the lower end's "- 3" stands at the picture's edge, the
        // graph crosses the labels of both axes.
        ASSERT_TRUE(w.mapping.labels);
        std::vector<std::string> texts;
        for (const auto& l : w.mapping.labels->labels) texts.push_back(l.text);
        // Makes sure the label at the edge is really among those drawn; without it the check below
        // could pass simply because that label is absent.
        EXPECT_NE(std::find(texts.begin(), texts.end(), "- 3"), texts.end());
        // The helper returns the labels that something has drawn over. Comparing with an empty
        // list makes a failure print the labels concerned. It is repeated after the attempt, as
        // that puts a second curve on the same picture.
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.picture.Image(), w.mapping), std::vector<std::string>{});
        TypeKeys(w, {"key2", "VariableKey"});
        Press(w, "PlotButton");
        EXPECT_GT(Count(w.picture.Image(), qRgb(128, 0, 0)), 50) << "the attempt is drawn";
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.picture.Image(), w.mapping), std::vector<std::string>{});
    });
}

TEST_F(FindFormulaWindow, TheAttemptLimitEndsWithoutAnErrorAndGivingUpIsScored) {
    // With one attempt allowed, the first wrong formula ends the exercise. The limit must be set
    // before the attempt is plotted.
    profile_->aantalpogingen = 1;
    Open([&](TZoekform& w) {
        w.ComboBox1->setCurrentIndex(1);  // Parabola, placed after the empty category
        Press(w, "StartButton");
        // A vertical maximum of 8 belongs to the parabola; the Line entries end at 3. This shows
        // that box index 1 reached categories[2].
        EXPECT_EQ(w.game.working->axes->ymax, 8);
        TypeKeys(w, {"VariableKey"});
        Press(w, "PlotButton");
        // The attempt y = x is wrong for y = x^2, yet at the limit the feedback is not the error
        // state, a retry is not offered and moving on asks nothing.
        EXPECT_NE(w.FeedbackBox->state, FeedbackError);
        EXPECT_FALSE(w.AnotherButton->isEnabled());
        Press(w, "NextButton");
        EXPECT_TRUE(sink_.messages.empty());

        // Given up counts as done: replaying it is asked first.
        EXPECT_EQ(w.MessageLabel->text(), QStringLiteral("This function has already been done"));
        // Raised while the window is open: the next wrong attempt has to see the new limit, so the
        // same y = x now counts as an error that may be tried again.
        profile_->aantalpogingen = 30;
        sink_.answers.push_back(common::mrYes);
        Press(w, "StartButton");
        ASSERT_EQ(sink_.messages.size(), 1u);
        TypeKeys(w, {"VariableKey"});
        Press(w, "PlotButton");
        EXPECT_EQ(w.FeedbackBox->state, FeedbackError);
        sink_.answers.push_back(common::mrYes);
        Press(w, "NextButton");
        // The sink keeps its messages through the test: the first is the question about replaying,
        // the second the one about leaving an exercise that is not solved.
        ASSERT_EQ(sink_.messages.size(), 2u);
        EXPECT_EQ(sink_.messages[1].text, "Solution not found. Do you want a new exercise?");
        // One row for the attempt in the first round, one for the attempt in the second, and a
        // third for leaving the second round unsolved. Moving on after the limit was reached added
        // no row of its own.
        ASSERT_EQ(w.ScoresGrid->rowCount(), 3);
        EXPECT_EQ(w.ScoresGrid->item(2, 0)->text(), QStringLiteral("Skipped"));
    });
}

TEST_F(FindFormulaWindow, TheTableScrollsZoomsAndSkipsValuesThatAreNotThere) {
    // The entry is replaced before the window opens, to get a function with a gap in its table; x
    // still runs from -4 to 4.
    currentFormulaList->categories[1].entries[0] = tzoekfunctie::CreateEntry("y = 1/x", nullptr, "-3", "3", "-4", "4");
    Open([&](TZoekform& w) {
        Press(w, "StartButton");
        // A copy of the range, so that the later positions can be compared with the starting one
        // after w.table has changed.
        const ttablerange first = w.table;
        EXPECT_EQ(first.step, 1);
        EXPECT_EQ(w.TableGrid->item(0, 0)->text().toStdString(), "- 4");
        // x = 0 has no value.
        const int zero = int(-first.start / first.step);
        EXPECT_EQ(w.TableGrid->item(zero, 1)->text(), QStringLiteral("****"));
        w.TableGrid->setCurrentCell(4, 0);
        w.TableGrid->setFocus();
        QTest::keyClick(w.TableGrid, Qt::Key_PageDown);
        QTest::keyClick(w.TableGrid, Qt::Key_PageDown);
        // Two page steps move the table ten rows on, from -4 to 6.
        EXPECT_EQ(w.table.start, first.start + 10 * first.step);
        QTest::keyClick(w.TableGrid, Qt::Key_Up);
        // The cursor was still on row 4, so Up only moves it to row 3 inside the grid; the range
        // does not scroll.
        EXPECT_EQ(w.table.start, first.start + 10 * first.step);
        EXPECT_EQ(w.TableGrid->currentRow(), 3);
        Press(w, "TableEraseButton");
        EXPECT_EQ(w.table.start, first.start);
        // A left click on the third x refines around it.
        const QRect cell = w.TableGrid->visualItemRect(w.TableGrid->item(2, 0));
        QTest::mouseClick(w.TableGrid->viewport(), Qt::LeftButton, {}, cell.center());
        // Row 2 held -4 + 2 = -2. The step becomes a tenth and -2 stays on row 2, so the table now
        // starts at -2 - 2 * 0.1 = -2.2. The comparison has a tolerance because 0.1 has no exact
        // binary value.
        EXPECT_NEAR(double(w.table.step), 0.1, 1e-12);
        EXPECT_EQ(w.TableGrid->item(2, 0)->text().toStdString(), "- 2");
        Press(w, "TableDownButton");
        // One row down from -2.2 is -2.1, written here as -4 + 1.8 + 0.1.
        EXPECT_NEAR(double(w.table.start), double(first.start + 1.8L + 0.1L), 1e-12);
    });
}

// The table's scroll buttons show their triangles, and no text of the window carries the bytes of
// a character read one by one (a C1 control, as a UTF-8 sequence taken for Latin-1 leaves).
TEST_F(FindFormulaWindow, TheTableButtonsShowTheirTrianglesAndNoTextIsGarbled) {
    Open([&](TZoekform& w) {
        Press(w, "StartButton");
        EXPECT_EQ(w.TableUpButton->text(), QString(QChar(0x25B2)));
        EXPECT_EQ(w.TableDownButton->text(), QString(QChar(0x25BC)));
        // Tests for U+0080 to U+009F. The up triangle, for example, is E2 96 B2 in UTF-8; read
        // byte by byte as Latin-1 its middle byte becomes U+0096, which falls in this range.
        auto garbled = [](const QString& t) {
            return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x80 && c.unicode() < 0xA0; });
        };
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            EXPECT_FALSE(garbled(b->text())) << b->objectName().toStdString();
        for (QLabel* l : w.findChildren<QLabel*>()) EXPECT_FALSE(garbled(l->text())) << l->objectName().toStdString();
    });
}

// The vertical variable's key shows only when the profile writes formulas without "y = "; else
// the horizontal variable's key fills its place up to the clear key.
TEST_F(FindFormulaWindow, TheVariableKeyFillsTheSecondKeysPlaceWhenThatIsHidden) {
    // The profile is changed before each Open, so every value gets a window of its own.
    for (int yis : {0, 1, 2}) {
        profile_->yis = yis;
        Open([&](TZoekform& w) {
            const QRect x = w.VariableKey->geometry(), y = w.SecondVariableKey->geometry();
            EXPECT_EQ(w.SecondVariableKey->isVisible(), yis == 2) << yis;
            if (yis == 2) {
                EXPECT_LT(x.right(), y.left()) << yis;
            } else {
                // The hidden key keeps its geometry, so its right edge still marks how far the
                // visible key must reach.
                EXPECT_EQ(x.right(), y.right()) << yis;
                EXPECT_LT(x.right(), w.ClearKey->geometry().left()) << yis;
            }
        });
    }
}

TEST_F(FindFormulaWindow, OpenFileReadsAListAndACutFileKeepsTheOldOne) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zoekwindow";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "own.SRC").string(), cut = (dir / "cut.SRC").string();
    {
        auto list = tzoeklijst::Create();
        list->categories.resize(1);
        list->categories[0].name = "Exponential";
        list->categories[0].entries.push_back(tzoekfunctie::CreateEntry("y = 2^x", nullptr, "-1", "8", "-3", "3"));
        std::string error;
        ASSERT_TRUE(list->store(good, error)) << error;
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the window reads it. Half of the bytes keep a valid beginning and lose
        // the end.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    Open([&](TZoekform& w) {
        // The file choice must be registered before the click, as the file dialog runs inside it.
        testsupport::ChooseFileOnNextModal(cut);
        Press(w, "OpenButton");
        ASSERT_FALSE(sink_.messages.empty());
        EXPECT_NE(sink_.messages.back().text.find("cannot be read"), std::string::npos);
        EXPECT_EQ(w.ComboBox1->count(), 2);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Finding the formula  "));

        testsupport::ChooseFileOnNextModal(good);
        Press(w, "OpenButton");
        ASSERT_EQ(w.ComboBox1->count(), 1);
        EXPECT_EQ(w.ComboBox1->itemText(0), QStringLiteral(" Exponential"));
        EXPECT_EQ(w.windowTitle().toStdString(), "Finding the formula  " + good);
        EXPECT_EQ(formulaListFileName, good);
        Press(w, "StartButton");
        EXPECT_EQ(w.game.working->axes->ymax, 8);
    });
    std::filesystem::remove_all(dir);
}

// "Open file" keeps the list, the category box and the caption for every file that is no list it
// reads, each refused with its own message: a list of the next version as newer; a text, an empty
// file and a document of another kind, whose first bytes are no version of a list, as damaged.
TEST_F(FindFormulaWindow, OpenFileRefusesOtherFilesWithTheirOwnMessageAndKeepsTheList) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zoekwindow-kinds";
    std::filesystem::create_directories(dir);
    std::string good;
    {
        auto list = tzoeklijst::Create();
        list->categories.resize(1);
        list->categories[0].name = "Exponential";
        list->categories[0].entries.push_back(tzoekfunctie::CreateEntry("y = 2^x", nullptr, "-1", "8", "-3", "3"));
        stream::MemoryStream s;
        list->SaveToStream(s);
        good.assign(reinterpret_cast<const char*>(s.Data()), s.Bytes().size());
    }
    std::string newer = good;
    // The first byte of a saved list carries its version. Only that byte changes, so nothing but
    // the version can cause the refusal.
    newer[0] = char(FileVersion + 1);
    const struct {
        const char* name;
        std::string bytes;
        bool newer;
    } cases[] = {
        {"newer.SRC", newer, true},
        {"text.SRC", "y = 2x + 1\ny = x^2\n", false},
        {"empty.SRC", "", false},
        {"book.SRC", std::string("\x28\0\0\0\0\0\0\0", 8), false},  // a lesson book starts so
        {"table.SRC", std::string("\x3f\0\0\0\x02\0\0\0", 8), false},  // a data table starts so
    };
    Open([&](TZoekform& w) {
        // The address is kept to show that a refusal leaves the very same list object in place,
        // not an equal one loaded again.
        const tzoeklijst* before = currentFormulaList.get();
        for (const auto& c : cases) {
            const std::string path = (dir / c.name).string();
            std::ofstream(path, std::ios::binary) << c.bytes;
            // Cleared for each file, so that the count of one below belongs to this case alone.
            sink_.messages.clear();
            testsupport::ChooseFileOnNextModal(path);
            Press(w, "OpenButton");
            ASSERT_EQ(sink_.messages.size(), 1u) << c.name;
            EXPECT_EQ(sink_.messages[0].text, c.newer ? std::string(NewerFileMessage) : common::CannotBeReadMessage(path))
                << c.name;
            EXPECT_EQ(currentFormulaList.get(), before) << c.name;
            EXPECT_EQ(w.ComboBox1->count(), 2) << c.name;
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Finding the formula  ")) << c.name;
        }
    });
    std::filesystem::remove_all(dir);
}

TEST_F(FindFormulaWindow, MainMenuIsHiddenWhenTheRunStartedWithTheModule) {
    NoMainMenu = true;
    Open([&](TZoekform& w) { EXPECT_FALSE(w.MainMenuButton->isVisible()); });
    // Reset by hand, since the flag is a global and the TearDown does not touch it.
    NoMainMenu = false;
}

TEST_F(FindFormulaWindow, WithoutAListTheBuiltInListIsPlayed) {
    currentFormulaList.reset();
    const auto here = std::filesystem::current_path();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zoekwindow-empty";
    std::filesystem::create_directories(dir);
    // Working from an empty directory keeps a list file lying where the tests are run from out of
    // play.
    std::filesystem::current_path(dir);
    Open([&](TZoekform& w) {
        ASSERT_EQ(w.ComboBox1->count(), 2);
        EXPECT_EQ(w.ComboBox1->itemText(1), QStringLiteral(" Parabola"));
        EXPECT_EQ(w.FromLabel->text(), QStringLiteral("from  12"));
    });
    // The working directory is restored before the removal, because some platforms refuse to
    // delete a current directory, and later tests need the old one.
    std::filesystem::current_path(here);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace graphing

namespace graphing {
namespace {

// Works on the definition dialog by itself, with one entry and no formula list. The dialog edits
// entry_ by reference, so the tests read the outcome from entry_ after OK.
class DefinitionDialog : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    common::trecordingsink sink_;
    std::unique_ptr<tzoekfunctie> entry_ = tzoekfunctie::CreateEntry("y = x^2", nullptr, "-3", "3", "-4", "4");
    void SetUp() override {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
    }
    void TearDown() override { currentProfile = nullptr; }
};

TEST_F(DefinitionDialog, ChecksTheRangesInOrderAndStoresOnOK) {
    Tdefform4 d(*entry_);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("x"));
    EXPECT_EQ(d.XminEdit->Text(), "-4");
    // Each row breaks one rule. In the first the maximum is above the minimum, but by only
    // 0.00000000001, so the range is too small and not reversed; in the last the minimum is no
    // number.
    struct tcase {
        const char *xmin, *xmax, *ymin, *ymax, *message;
    } cases[] = {
        {"2", "2.00000000001", "-3", "3", "Choose larger domain or range"},
        {"3", "1", "-3", "3", "Choose minimum domain < maximum"},
        {"-4", "4", "3", "1", "Choose minimum range<maximum"},
        {"a", "4", "-3", "3", "Starting point of the horizontal axis is incorrect"},
    };
    for (const auto& c : cases) {
        sink_.messages.clear();
        // All four fields are written anew in every case, because a refused dialog stays open with
        // its former input.
        d.XminEdit->SetNumberEditText(c.xmin);
        d.XmaxEdit->SetNumberEditText(c.xmax);
        d.YminEdit->SetNumberEditText(c.ymin);
        d.YmaxEdit->SetNumberEditText(c.ymax);
        d.OKButton->click();
        ASSERT_EQ(sink_.messages.size(), 1u) << c.message;
        EXPECT_EQ(sink_.messages[0].text, c.message);
        EXPECT_TRUE(d.isVisible());
    }
    // Both vertical fields blank pass; the preset 4 is for trigonometric graphs.
    sink_.messages.clear();
    d.findChild<QPushButton*>(QStringLiteral("BitBtn8_4"))->click();
    EXPECT_EQ(d.YminEdit->Text(), "-1.5");
    EXPECT_EQ(d.YmaxEdit->Text(), "1.5");
    d.YminEdit->SetNumberEditText("");
    d.YmaxEdit->SetNumberEditText("");
    // The variable is renamed before the formula is set, so that the t in sin(t) is the function's
    // variable.
    d.Edit1->setText(QStringLiteral("t"));
    d.Edit1Change();
    d.Formule1->SetFunctie(CreateFunctieFromText("y = sin(t)", d.Formule1));
    d.OKButton->click();
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(entry_->axes->xname, "t");
    // The 7 comes from the preset pressed above; the last case had left 4 in this field.
    EXPECT_EQ(entry_->axes->xmax, 7);
    EXPECT_EQ(entry_->axes->ymintext, "");
    bool ok = false;
    // The value at 1 equals sin(1) only if the stored formula is the new one and takes t as its
    // variable.
    EXPECT_NEAR(double(EvaluateFunctie(*entry_->formula, ok, 1)), std::sin(1.0), 1e-12);
    EXPECT_TRUE(ok);
}

TEST_F(DefinitionDialog, AWrongFormulaOpensNoPreview) {
    Tdefform4 d(*entry_);
    d.show();
    d.Formule1->SetFunctie(CreateFunctieFromText("y = 2+*", d.Formule1));
    d.ViewButton->click();
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, "Not a correct formula");
    // The refusal goes to the sink and the click returns. The dialog itself was opened with
    // show(), so a modal widget here could only be a preview.
    EXPECT_EQ(qApp->activeModalWidget(), nullptr);
}

TEST_F(DefinitionDialog, ViewGraphShowsTheEntryInThePreview) {
    Tdefform4 d(*entry_);
    d.show();
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* z = qobject_cast<TZoekform*>(w);
        ASSERT_NE(z, nullptr);
        shown = true;
        EXPECT_TRUE(z->preview);
        EXPECT_FALSE(z->ChoosePanel->isVisible());
        EXPECT_FALSE(z->OpenButton->isVisible());
        EXPECT_EQ(z->PlotButton->text(), QStringLiteral("Show graph"));
        z->Formule1->SetFunctie(CreateFunctieFromText("y = x", z->Formule1));
        z->PlotButton->click();
        // Plotting in a preview draws the formula without scoring it as an attempt.
        EXPECT_TRUE(z->game.scores.empty());
        bool ok = false;
        // At 2 the new y = x gives 2, where the entry's own y = x^2 would give 4.
        EXPECT_EQ(EvaluateFunctie(*z->game.working->formula, ok, 2), 2);
        z->close();
    }, &d);
    d.ViewButton->click();
    EXPECT_TRUE(shown);
    // The preview's changes stay there.
    bool ok = false;
    EXPECT_EQ(EvaluateFunctie(*entry_->formula, ok, 2), 4);
}

// One player enters y = x - 2 in the dialog and another finds it; asking for the next one and
// cancelling leads back to the choosing panel. The dialogs open on top of the running window, so
// their callbacks are registered from inside act.
TEST_F(FindFormulaWindow, AnotherPersonsFormulaIsPlayedAndCancelReturnsToChoosing) {
    Open([&](TZoekform& w) {
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<Tdefform4*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Enter the formula. Another person should find it"));
            EXPECT_FALSE(d->ViewButton->isVisible());
            // The cleared editor, sized to its formula, stands beside its label, not off at the row's far end.
            d->Formule1->PaintBitmap();
            QApplication::processEvents();
            const QWidget* label = d->findChild<QWidget*>(QStringLiteral("FormulaLabel"));
            ASSERT_NE(label, nullptr);
            // Measured from the end of the label's text, using its size hint, since the layout may
            // make the label itself wider than the text.
            const int gap = d->Formule1->x() - (label->x() + label->sizeHint().width());
            EXPECT_GT(gap, 0);
            EXPECT_LT(gap, 30);
            d->Formule1->SetFunctie(CreateFunctieFromText("y = x - 2", d->Formule1));
            d->OKButton->click();
        }, &w);
        Press(w, "OtherButton");
        EXPECT_FALSE(w.ChoosePanel->isVisible());
        // The exercise comes from no list entry, so there is none to mark as done, which the check
        // on the first Line entry below confirms.
        EXPECT_EQ(w.game.source, nullptr);
        EXPECT_EQ(w.game.otherscount, 1);
        w.Formule1->SetFunctie(CreateFunctieFromText("y = x - 2", w.Formule1));
        w.Formule1->PaintBitmap();
        Press(w, "PlotButton");
        ASSERT_EQ(w.ScoresGrid->rowCount(), 1);
        EXPECT_EQ(w.ScoresGrid->item(0, 0)->text(), QStringLiteral("Try one another"));
        EXPECT_EQ(w.ScoresGrid->item(0, 1)->text(), QStringLiteral("1"));
        EXPECT_FALSE(currentFormulaList->categories[1].entries[0]->done);

        // Next asks for another person's formula again, so the callback that cancels that dialog
        // must be in place before the click.
        testsupport::OnNextModal([&](QWidget* m) { static_cast<QDialog*>(m)->reject(); }, &w);
        Press(w, "NextButton");
        EXPECT_TRUE(w.ChoosePanel->isVisible());
        EXPECT_FALSE(w.OtherButton->isChecked());
    });
}

}  // namespace
}  // namespace graphing
