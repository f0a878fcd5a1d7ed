// The reader's variant of the lesson-book window: its kind list and pages in the authoring mode,
// the catalogue trees (filled from the repository's sample, drawn so the chosen row stays
// visible), the trainer's mode and the survey choice, the launch from the reading tree in reader
// mode, the reading page's Dutch texts, and the font-and-background dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/aanpassenform.h"
#include "lessonbook/author/cataloguetree.h"
#include "lessonbook/author/linkeditor.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/catalogues.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

int32_t RowOf(const tcatalogue& c, const std::string& caption)
{
    for (size_t r = 0; r < c.Rows().size(); ++r)
        if (c.Rows()[r].caption == caption) return int32_t(r);
    ADD_FAILURE() << caption;
    return -1;
}

// The reader's window for the program at the path.
std::unique_ptr<TstarterForm> ReaderWindow(const fs::path& program, const QStringList& arguments)
{
    tstarterprogram reader;
    reader.reader = true;
    auto form = std::make_unique<TstarterForm>(program.string(), arguments, reader);
    form->programSearchRoots = std::vector<std::string>{};  // the disks are not walked here
    return form;
}

// A reader book of one item per kind that matters here, in a folder with the survey program and
// a locations file that names the outside addresses and hides the menu bar.
struct treader : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("readerlinks_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
    shell::trecordingstarter starter;
    shell::trecordingopener opener;
    std::unique_ptr<TstarterForm> form;

    void SetUp() override
    {
        fs::create_directories(dir);
        for (const char* p : {"tabulon", "zelvosurvey.exe"}) std::ofstream(dir / p) << "x";
        std::ofstream(dir / "guide.INI") << "[PATHVANE]\r\nMENULEERPAD=0\r\n"
                                            "algebraTrainerAddress=https://trainer.test/t.html?audience=\r\n"
                                            "mathunitedOverviewAddress=https://mu.test/overview.html\r\n";
    }
    void TearDown() override
    {
        form.reset();
        fs::remove_all(dir);
    }

    void Open(bool authoring)
    {
        const tcatalogues sample = LoadReaderCatalogues("/nonexistent-program-folder");
        auto book = NewBook(FoliantoFormat());
        book->root->children.clear();
        auto add = [&](const char* title, int32_t kind) -> tstarter& {
            auto i = tstarter::Create(*book, FoliantoFormat());
            i->title = title;
            i->kind = kind;
            book->root->children.push_back(std::move(i));
            return *book->root->children.back();
        };
        tstarter& survey = add("   Enquete", kindStatistics);
        survey.statModule = 5021;
        survey.statDataFile = "data.tbn";
        survey.useStatistics() = 0;
        add("Trainer", kindAlgebrakit).algebrakitExercise = RowOf(sample.algebra, "Optellen");
        add("Map", kindMap);
        add("End", kindBack);
        add("Overview", kindMathunited).mathunitedTopic() = int32_t(sample.mathunited.Rows().size()) + 5;
        book->fileName = book->fullFileName = (dir / "b.lpd").string();
        WriteBook(*book, FoliantoFormat());
        QStringList arguments{QString::fromStdString((dir / "b.lpd").string())};
        if (authoring) arguments.prepend(QStringLiteral("KELDRO"));
        form = ReaderWindow(dir / "folianto", arguments);
        form->starteerstekeer();
        form->setWindowState(Qt::WindowNoState);
        form->resize(1200, 800);
    }
    tlinkeditor& Editor() { return *form->LinkEditor; }
    void Select(int top) { form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(top)); }
    tstarter& Item(int top) { return *form->Book().root->children[size_t(top)]; }
    // The reading tree, as a pupil sees it.
    QTreeWidget& Reading()
    {
        form->TabSet1->setCurrentIndex(1);
        return *form->TestPage->TreeView2;
    }
};

TEST_F(treader, KindListPagesAndKindsKept)
{
    Open(true);
    EXPECT_TRUE(form->AuthoringMode());
    QComboBox* kinds = Editor().ComboBox4;
    ASSERT_EQ(kinds->count(), 13);
    EXPECT_EQ(kinds->itemText(9), QStringLiteral("Math4All"));
    EXPECT_EQ(kinds->itemText(12), QStringLiteral("Einde"));
    EXPECT_EQ(Editor().Notebook1->count(), 14);
    struct tcase {
        int node;
        int entry;
        int page;
        bool position;
    } cases[] = {{0, 1, 1, true}, {1, 10, 11, false}, {2, -1, 9, true}, {3, 12, 13, false}, {4, 11, 12, false}};
    for (const tcase& c : cases) {
        Select(c.node);
        EXPECT_EQ(kinds->currentIndex(), c.entry) << c.node;
        EXPECT_EQ(Editor().Notebook1->currentIndex(), c.page) << c.node;
        EXPECT_EQ(!Editor().GroupBox2->isHidden(), c.position) << c.node;
    }
    EXPECT_EQ(form->Book().changed, 0);
    // Leaving the end item and the map item, which no entry shows, keeps their kinds.
    Select(0);
    EXPECT_EQ(Item(3).kind, kindBack);
    EXPECT_EQ(Item(2).kind, kindMap);
    // Choosing an entry stores its kind number, not its place in the list.
    Select(2);
    kinds->setCurrentIndex(9);
    Editor().ComboBox4Change();
    EXPECT_EQ(Item(2).kind, kindMath4All);
    EXPECT_EQ(Editor().Notebook1->currentIndex(), 10);
    EXPECT_EQ(form->Book().changed, 1);
}

TEST_F(treader, CatalogueTreesShowAndStoreTheChosenRow)
{
    Open(true);
    tlinkeditor& e = Editor();
    const tcatalogues& c = form->Catalogues();
    ASSERT_FALSE(c.algebra.Rows().empty());
    // Every row is a node, each under its parent row.
    int nodes = 0;
    for (QTreeWidgetItemIterator it(e.TreeView3); *it; ++it) ++nodes;
    EXPECT_EQ(size_t(nodes), c.algebra.Rows().size());
    EXPECT_EQ(e.TreeView4->topLevelItemCount(), 2);

    Select(1);
    const int32_t optellen = RowOf(c.algebra, "Optellen");
    EXPECT_EQ(e.TreeView3->SelectedRow(), optellen);
    EXPECT_EQ(e.Label9->text(), QStringLiteral(" Onderbouw >Breuken >Optellen"));
    EXPECT_TRUE(e.RadioButtons[0]->isChecked());
    // A row outside the catalogue selects nothing and leaves the label empty.
    Select(4);
    EXPECT_EQ(e.TreeView5->SelectedRow(), -1);
    EXPECT_TRUE(e.Label26->text().isEmpty());
    EXPECT_EQ(form->Book().changed, 0);

    Select(1);
    const int32_t machten = RowOf(c.algebra, "Machten");
    e.TreeView3->setCurrentItem(e.TreeView3->RowNode(machten));
    EXPECT_EQ(Item(1).algebrakitExercise, machten);
    EXPECT_EQ(e.Label9->text(), QStringLiteral(" Bovenbouw >Machten"));
    EXPECT_EQ(form->Book().changed, 1);
    e.RadioButtons[2]->click();
    EXPECT_EQ(Item(1).algebrakitMode, 2);
    // The survey box shows and stores the opposite of useStatistics.
    Select(0);
    EXPECT_TRUE(e.SurveyCheckBox->isChecked());
    e.SurveyCheckBox->click();
    EXPECT_EQ(Item(0).useStatistics(), 1);
    // The trainer page shows its mode again; a mode it does not have presses no button.
    Select(1);
    EXPECT_TRUE(e.RadioButtons[2]->isChecked());
    Item(4).kind = kindAlgebrakit;
    Item(4).algebrakitMode = 7;
    Select(4);
    for (QRadioButton* b : e.RadioButtons) EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(Item(4).algebrakitMode, 7);
}

TEST_F(treader, ADamagedCatalogueBesideTheProgramIsReportedAndLeftEmpty)
{
    fs::create_directories(dir / CatalogueFolder);
    std::ofstream(dir / CatalogueFolder / AlgebraCatalogueFile) << "1\tOnderbouw\tonderbouw\nniveau\tx\ty\n";
    std::ofstream(dir / CatalogueFolder / MathunitedCatalogueFile) << "1\tEigen\t\n2\tDeel\tdl\n";
    Open(true);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("Catalogus kan niet gelezen worden: "), std::string::npos);
    EXPECT_NE(sink.messages[0].text.find("algebrakit.txt, regel 2"), std::string::npos) << sink.messages[0].text;
    EXPECT_EQ(Editor().TreeView3->topLevelItemCount(), 0);
    // The catalogue beside the program is taken in place of the sample; the one not there is the sample's.
    EXPECT_EQ(Editor().TreeView5->topLevelItemCount(), 1);
    EXPECT_EQ(Editor().TreeView5->topLevelItem(0)->child(0)->text(0), QStringLiteral("Deel"));
    EXPECT_GT(Editor().TreeView4->topLevelItemCount(), 0);
    // The stored exercise has no node: nothing is selected, the label stays empty.
    Select(1);
    EXPECT_EQ(Editor().TreeView3->SelectedRow(), -1);
    EXPECT_TRUE(Editor().Label9->text().isEmpty());
}

TEST_F(treader, TheChosenRowStaysVisibleWithoutFocus)
{
    tcataloguetree tree;
    tree.resize(240, 200);
    tree.Fill(tcatalogue({{1, "Top", "t"}, {2, "Chosen", "c"}, {2, "Other", "o"}}, 3));
    tree.SelectRow(1);
    auto colourAt = [&](int row, int x = -1) {
        const QImage image = tree.grab().toImage();
        const QRect r = tree.visualItemRect(tree.RowNode(row));
        const QPoint at = tree.viewport()->mapTo(&tree, QPoint(x < 0 ? r.right() - 4 : x, r.center().y()));
        return image.pixelColor(at);
    };
    const QColor silver(0xc0, 0xc0, 0xc0);
    EXPECT_FALSE(tree.hasFocus());
    EXPECT_EQ(colourAt(1), silver);
    EXPECT_EQ(colourAt(1, 2), silver);  // its branch area too
    EXPECT_EQ(colourAt(2), QColor(Qt::white));
    EXPECT_EQ(colourAt(0), QColor(Qt::white));
    EXPECT_TRUE(tree.RowNode(0)->isExpanded());
    // With the focus the selected node takes the system's highlight, and gives it back after.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&tree, &in);
    EXPECT_EQ(colourAt(1), QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(colourAt(2), QColor(Qt::white));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&tree, &out);
    EXPECT_EQ(colourAt(1), silver);
}

TEST_F(treader, ReaderModeStartsItemsWithoutAMenu)
{
    Open(false);
    EXPECT_FALSE(form->AuthoringMode());
    EXPECT_FALSE(form->Guide().menuleerpad);
    QTreeWidget& tree = Reading();
    // The survey program, with the statistics command line and no " TOONINFO".
    tree.setCurrentItem(tree.topLevelItem(0));
    form->TreeView2DblClick();
    ASSERT_EQ(starter.Started().size(), 1u);
    EXPECT_EQ(starter.Started()[0].program, (dir / "zelvosurvey.exe").string());
    EXPECT_EQ(starter.Started()[0].arguments,
              (std::vector<std::string>{"5021", (dir / "data.tbn").string(), "L23", "W40", "T15", "H35"}));
    // The comment heading is the title without its leading blanks; the hints are Dutch.
    EXPECT_EQ(form->TestPage->CommentHeading->text(), QStringLiteral("Enquete"));
    const QRect r = tree.visualItemRect(tree.topLevelItem(0));
    form->TreeView2MouseMove(QPoint(r.left() + 3, r.center().y()));
    EXPECT_EQ(form->ReadingHintText(), QStringLiteral("Dubbelklikken om item te starten"));

    // The algebra trainer and a row past the Mathunited catalogue (its overview).
    tree.setCurrentItem(tree.topLevelItem(1));
    form->TreeView2DblClick();
    tree.setCurrentItem(tree.topLevelItem(4));
    form->TreeView2DblClick();
    ASSERT_EQ(opener.Opened().size(), 2u);
    EXPECT_EQ(opener.Opened()[0].toString(),
              QStringLiteral("https://trainer.test/t.html?audience=onderbouw&assignment=breuken/optellen"));
    EXPECT_EQ(opener.Opened()[1].toString(), QStringLiteral("https://mu.test/overview.html"));

    // The end item of the first book ends the reader.
    form->show();
    tree.setCurrentItem(tree.topLevelItem(3));
    form->TreeView2DblClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(treader, FontAndBackgroundForEveryComment)
{
    Open(true);
    for (int i = 0; i < 2; ++i) {
        richtext::Document doc;
        richtext::AppendParagraph(doc, "Tekst");
        Item(i).comment = std::make_unique<tRVF>(richtext::WriteNative(doc));
    }
    Item(1).commentIsRtf = 1;  // a comment read as RTF is written back natively
    testsupport::OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<Taanpassenform*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ComboBox1->itemText(0), QStringLiteral("None"));
        EXPECT_EQ(d->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(d->TextColour(), d->BackgroundColour());
        d->SetBackgroundColour(0x0000ff);  // red
        d->BitBtn1->click();
    });
    // The reader's options menu holds the command.
    QAction* command = form->findChild<QAction*>(QStringLiteral("Aanpassenfont1"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Aanpassen font en achtergrond"));
    command->trigger();
    EXPECT_EQ(form->Book().changed, 1);
    for (int i = 0; i < 2; ++i) {
        const auto doc = richtext::ReadAny(Item(i).comment->Bytes());
        EXPECT_EQ(doc->Background(), QColor(255, 0, 0)) << i;
        EXPECT_EQ(Item(i).commentIsRtf, 0) << i;
    }
    // Cancel changes nothing.
    form->Book().changed = 0;
    testsupport::OnNextModal([](QWidget* w) { static_cast<Taanpassenform*>(w)->BitBtn2->click(); });
    form->Aanpassenfont1Click();
    EXPECT_EQ(form->Book().changed, 0);
}

// A read-only assignment text or linked book (a locked network folder) keeps its old look, and
// the reader says which files did, instead of leaving the teacher to believe all were restyled.
TEST_F(treader, FilesThatCannotBeWrittenAreNamedAndKept)
{
    Open(true);
    auto document = [](const char* text) {
        richtext::Document doc;
        richtext::AppendParagraph(doc, text);
        const std::vector<uint8_t> bytes = richtext::WriteNative(doc);
        return std::string(bytes.begin(), bytes.end());
    };
    auto get = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::ofstream(dir / "locked.rvf", std::ios::binary) << document("Locked");
    std::ofstream(dir / "open.rvf", std::ios::binary) << document("Open");
    auto linked = NewBook(FoliantoFormat());
    linked->fileName = linked->fullFileName = (dir / "linked.lpd").string();
    WriteBook(*linked, FoliantoFormat());
    // Read-only by its permission bits, which the saving path honours also for root.
    for (const char* name : {"locked.rvf", "linked.lpd"})
        fs::permissions(dir / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string lockedBefore = get(dir / "locked.rvf"), linkedBefore = get(dir / "linked.lpd");
    Item(0).statAssignment1 = "locked.rvf";
    Item(0).statAssignment2 = "open.rvf";
    Item(2).kind = kindLessonBook;
    Item(2).bookFile = "linked.lpd";
    testsupport::OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<Taanpassenform*>(w);
        ASSERT_NE(d, nullptr);
        d->CheckBox2->setChecked(true);
        d->CheckBox3->setChecked(true);
        d->SetBackgroundColour(0x0000ff);
        d->BitBtn1->click();
    });
    sink.messages.clear();
    form->Aanpassenfont1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    const std::string& text = sink.messages[0].text;
    EXPECT_EQ(text.rfind("Deze bestanden zijn niet aangepast:", 0), 0u) << text;
    EXPECT_NE(text.find((dir / "locked.rvf").string()), std::string::npos) << text;
    EXPECT_NE(text.find((dir / "linked.lpd").string()), std::string::npos) << text;
    EXPECT_EQ(text.find("open.rvf"), std::string::npos) << text;
    EXPECT_EQ(get(dir / "locked.rvf"), lockedBefore);
    EXPECT_EQ(get(dir / "linked.lpd"), linkedBefore);
    const auto restyled = richtext::ReadAny(stream::ReadWholeFile((dir / "open.rvf").string(), 1 << 20));
    EXPECT_EQ(restyled->Background(), QColor(255, 0, 0));
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
