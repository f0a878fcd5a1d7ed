// The lesson-book window as Folianto has it: the first start (cover, reader mode, the authoring
// word), the reader's menus, captions and page, Open and closing, the Dutch module lists, and copy
// and paste of items in the authoring mode.
#include <gtest/gtest.h>

#include <QTest>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextCursor>
#include <QTreeWidget>

#include "common/assignment/programtable.h"
#include "common/dialogs/aboutbox.h"
#include "common/messages/messages.h"
#include "lessonbook/author/aboutfolioforge.h"
#include "lessonbook/author/coverpage.h"
#include "lessonbook/author/headerpanel.h"
#include "lessonbook/author/linkeditor.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/author/tests/bookwindow.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/itemtree.h"
#include "lessonbook/model/ui/booktree.h"
#include "lessonbook/reader/readermodules.h"
#include "lessonbook/reader/tests/readerbook.h"
#include "lessonbook/ui/lessonbookside.h"
#include "platform/codec/codec.h"
#include "platform/shell/shell.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modalof.h"
#include "testsupport/ui/screen.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

// A picture of the window for a look at it, when SHOT_FOLDER names a folder.
void Shot(QWidget* w, const char* name)
{
    if (const char* folder = std::getenv("SHOT_FOLDER"))
        w->grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(name));
}

class ReaderWindow : public ::testing::Test {
protected:
    ReaderWindow()
    {
        fs::create_directories(dir);
        std::ofstream(dir / "tabulon") << "x";
        fs::permissions(dir / "tabulon", fs::perms::owner_all);
    }
    ~ReaderWindow() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Guide(const std::string& extra = {})
    {
        std::ofstream(GuideIniPath((dir / "folianto").string()))
            << "[PATHVANE]\r\nTABULON=" << (dir / "tabulon").string() << "\r\n" << extra;
    }
    // A book of the reader with three top items, the first with two sub-items.
    fs::path Book(const std::string& name, const std::string& title = "Boek")
    {
        auto book = lessonbook::testing::ReaderBook(FoliantoFormat(), title);
        book->fileName = book->fullFileName = (dir / name).string();
        WriteBook(*book, FoliantoFormat());
        return dir / name;
    }
    std::unique_ptr<TstarterForm> Started(QStringList args)
    {
        for (QString& a : args)
            if (a.endsWith(QStringLiteral(".lpd"))) a = QString::fromStdString((dir / a.toStdString()).string());
        auto form = std::make_unique<TstarterForm>((dir / "folianto").string(), args, FoliantoStarter());
        form->programSearchRoots = std::vector<std::string>{};
        form->starteerstekeer();
        return form;
    }
    QMenu* Menu(TstarterForm& f, const char* name) { return f.MainMenu1->findChild<QMenu*>(QString::fromUtf8(name)); }
    // The texts of the menu's visible commands ("-" for a separator).
    QStringList Visible(QMenu* menu)
    {
        QStringList texts;
        for (QAction* a : menu->actions())
            if (a->isVisible()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
    QStringList VisibleMenus(TstarterForm& f)
    {
        QStringList titles;
        for (QAction* a : f.MainMenu1->actions())
            if (a->isVisible() && a->menu()) titles << a->menu()->title();
        return titles;
    }

    fs::path dir = fs::temp_directory_path() / ("readerwindow_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
};

TEST_F(ReaderWindow, CoverPageWithoutABook)
{
    Guide();
    Book("start.lpd");  // the authoring tool's start name is no book for the reader
    auto form = Started({});
    EXPECT_TRUE(form->CoverShown());
    EXPECT_FALSE(form->authoringMode);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Foliant"));
    EXPECT_TRUE(form->TabSet1->isHidden());
    EXPECT_EQ(VisibleMenus(*form), (QStringList{"Bestand", "Vormgeving", "Opties", "Help"}));
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Plaatsbasissoftware1"))->isVisible());
    EXPECT_FALSE(form->TreeView1->dragEnabled());
    // The cover draws the reader's word in dark blue.
    const QImage page = DrawCoverPage(QImage(), 800, 600, 800, QStringLiteral("Folianto"), {"a", "b"});
    int blue = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) blue += page.pixel(x, y) == qRgb(0, 0, 160);
    EXPECT_GT(blue, 500);
    form->resize(800, 600);
    Shot(form.get(), "cover.png");

    // "begin*.lpd" beside the program: the first by name opens.
    Book("beginb.lpd", "tweede");
    Book("begina.lpd", "eerste");
    auto second = Started({});
    EXPECT_FALSE(second->CoverShown());
    EXPECT_EQ(second->Book().title, "eerste");
}

// The lines under the cover's word stand on the page's white wherever the picture lies under
// them: along each row they change, only their letters and white show, none of the picture's
// strokes (its axis ran through the first line on a laptop's screen).
TEST_F(ReaderWindow, TheCoversCreditLinesAreCrossedByNoLineOfThePicture)
{
    Guide();
    auto form = Started({});
    ASSERT_TRUE(form->CoverShown());
    auto* cover = form->findChild<tcoverpage*>(QStringLiteral("PaintBox9"));
    ASSERT_NE(cover, nullptr);
    form->setWindowState(Qt::WindowNoState);
    form->show();
    for (const QSize size : {QSize(1366, 730), QSize(1920, 1040), QSize(1000, 700)}) {
        form->resize(size);
        QApplication::processEvents();
        cover->SetWord(QStringLiteral("Folianto"), {QStringLiteral("Lesboeken voor wiskunde"),
                                                    QStringLiteral("met Tabulon, Curvello en Quizwright")});
        const QImage with = cover->grab().toImage().convertToFormat(QImage::Format_RGB32);
        cover->SetWord(QStringLiteral("Folianto"), {});
        const QImage without = cover->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(with.size(), without.size());
        // Each row from the first to the last pixel the lines change: letters of dark blue on
        // white, smoothed (red and green equal, blue at least 160), and nothing else.
        int rows = 0, strokes = 0;
        for (int y = 0; y < with.height(); ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first < 0) continue;
            ++rows;
            for (int x = first; x <= last; ++x) {
                const QRgb c = with.pixel(x, y);
                if (qRed(c) != qGreen(c) || qBlue(c) < 150 || qBlue(c) < qRed(c)) ++strokes;
            }
        }
        ASSERT_GT(rows, 0) << size.width();
        EXPECT_EQ(strokes, 0) << size.width() << " x " << size.height() << " in " << rows << " rows";
    }
    Shot(form.get(), "cover-credits.png");
}

// From the cover, a book opened or a new one made is the pupil's: the cover's extra commands go,
// and Enter after "Nieuw" opens no hidden editing dialog.
TEST_F(ReaderWindow, LeavingTheCoverHidesItsCommands)
{
    Guide();
    Book("b.lpd");
    for (bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "opened" : "new");
        auto form = Started({});
        form->setWindowState(Qt::WindowNoState);
        form->resize(1000, 700);
        form->show();
        QApplication::processEvents();
        ASSERT_TRUE(form->CoverShown());
        if (opened) {
            ASSERT_TRUE(form->OpenBookFile((dir / "b.lpd").string()));
        } else {
            form->Nieuw1->trigger();
            QApplication::processEvents();
            sink.typed = {"mag niet"};
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form.get(), Qt::Key_Return);
            EXPECT_TRUE(sink.prompts.empty());  // no "Geef naam" asked
            EXPECT_EQ(form->TreeView1->topLevelItemCount(), 1);
        }
        EXPECT_FALSE(form->CoverShown());
        EXPECT_EQ(form->PageControl2->currentIndex(), 1);
        EXPECT_EQ(VisibleMenus(*form), (QStringList{"Bestand", "Opties", "Help"}));
        EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("Plaatsbasissoftware1"))->isVisible());
        EXPECT_EQ(Visible(Menu(*form, "Bestand1")), (QStringList{"Open", "-", "Sluiten"}));
    }
}

// The authoring mode's link editor keeps the reader's Dutch; the authoring tool's is English.
TEST_F(ReaderWindow, TheLinkEditorSpeaksDutch)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"KELDRO", "b.lpd"});
    tlinkeditor& e = *form->LinkEditor;
    EXPECT_EQ(e.GroupBox2->title(), QStringLiteral("Positie ontop tekst in %"));
    EXPECT_EQ(e.GroupBox1->title(), QStringLiteral("Soort link"));
    EXPECT_EQ(e.LMDCheckBox1->text(), QStringLiteral("Tonen"));
    QStringList labels;
    for (QLabel* l : e.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Hoogte")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Naam bestand")));
    EXPECT_FALSE(labels.contains(QStringLiteral("Name file")));
    EXPECT_FALSE(labels.contains(QStringLiteral("Height")));
}

TEST_F(ReaderWindow, ReaderModeWithABook)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"b.lpd"});
    EXPECT_FALSE(form->authoringMode);
    EXPECT_FALSE(form->CoverShown());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("b.lpd  - Foliant"));
    EXPECT_TRUE(form->TabSet1->isHidden());
    EXPECT_EQ(form->PageControl2->currentIndex(), 1);
    EXPECT_EQ(VisibleMenus(*form), (QStringList{"Bestand", "Opties", "Help"}));
    EXPECT_EQ(Visible(Menu(*form, "Bestand1")), (QStringList{"Open", "-", "Sluiten"}));
    EXPECT_EQ(Visible(Menu(*form, "Opties1")), (QStringList{"Plek basis programma's ", "Test", "Controleer updates",
                                                            "Snelkoppeling maken", "Overzicht maken"}));
    EXPECT_EQ(Visible(Menu(*form, "Help1")), (QStringList{"Help", "Info"}));
    for (QSplitter* s : {form->TestPage->Splitter1, form->TestPage->Splitter2, form->TestPage->Splitter6})
        EXPECT_EQ(s->handleWidth(), 0);
    // The reading page shows the first item.
    QTreeWidget* reading = form->TestPage->TreeView2;
    ASSERT_NE(reading->currentItem(), nullptr);
    EXPECT_EQ(reading->currentItem()->text(0), QStringLiteral("Hoofdstuk"));
    // A web book's caption.
    form->Book().fromWeb = 1;
    form->Book().fullFileName = "https://example.org/boeken/web.lpd";
    form->prepform();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("web.lpd -Foliant"));
    form->setWindowState(Qt::WindowNoState);
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    Shot(form.get(), "reader.png");
}

TEST_F(ReaderWindow, AuthoringWordInEitherOrder)
{
    Guide();
    Book("b.lpd");
    for (const QStringList& args : {QStringList{"KELDRO", "b.lpd"}, QStringList{"b.lpd", "KELDRO"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        auto form = Started(args);
        EXPECT_TRUE(form->authoringMode);
        EXPECT_FALSE(form->TabSet1->isHidden());
        EXPECT_EQ(form->PageControl2->currentIndex(), 0);
        EXPECT_EQ(form->Book().title, "Boek");
        EXPECT_TRUE(Menu(*form, "Plekprogrammas1")->menuAction()->isVisible());
    }
    // Lower case is no word: it is tried as a file, and a book of that name opens in reader mode.
    {
        auto form = Started({"keldro"});
        EXPECT_FALSE(form->authoringMode);
        EXPECT_TRUE(form->CoverShown());
    }
    fs::copy_file(dir / "b.lpd", dir / "keldro");
    {
        auto form = Started({QString::fromStdString((dir / "keldro").string())});
        EXPECT_FALSE(form->authoringMode);
        EXPECT_EQ(form->Book().title, "Boek");
    }
    // Another word in the setting switches instead, and KELDRO is then only a name.
    Guide("AUTHORINGWORD=Sesam\r\n");
    {
        auto form = Started({"KELDRO", "b.lpd"});
        EXPECT_FALSE(form->authoringMode);
        auto other = Started({"Sesam", "b.lpd"});
        EXPECT_TRUE(other->authoringMode);
    }
}

TEST_F(ReaderWindow, NoMenuBarAndTheDoubleClickStillStarts)
{
    Guide("menuleerpad=0\r\n");
    Book("b.lpd");
    auto form = Started({"b.lpd"});
    EXPECT_TRUE(form->MainMenu1->isHidden());
    shell::trecordingstarter started;
    QTreeWidget* reading = form->TestPage->TreeView2;
    reading->setCurrentItem(reading->topLevelItem(1));
    form->TreeView2DblClick();
    ASSERT_EQ(started.Started().size(), 1u);
    EXPECT_EQ(started.Started()[0].program, (dir / "tabulon").string());
    EXPECT_EQ(started.Started()[0].arguments.front(), "8007");
}

// The pupil's book on a machine without the statistics program: the double click says which
// program could not be started and where its place is set, in Dutch: the command of the menu, or,
// with no menu bar shown, the locations file and its key.
TEST_F(ReaderWindow, AMissingProgramIsNamedWithWhereItIsSet)
{
    for (const bool menu : {true, false}) {
        Guide(menu ? "menuleerpad=1\r\n" : "menuleerpad=0\r\n");
        fs::remove(dir / "tabulon");
        Book("b.lpd");
        auto form = Started({"b.lpd"});
        EXPECT_EQ(form->MainMenu1->isHidden(), !menu);
        common::trecordingsink sink;
        QTreeWidget* reading = form->TestPage->TreeView2;
        reading->setCurrentItem(reading->topLevelItem(1));
        form->TreeView2DblClick();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text,
                  "Het programma Tabulon (" + (dir / "tabulon").string() + ") kan niet worden gestart.\r" +
                      (menu ? std::string("De plek ervan stel je in bij Opties > Plek basis programma's.")
                            : "De plek ervan stel je in bij het bestand " + (dir / "guide.INI").string() +
                                  " (sleutel TABULON)."));
        EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    }
}

// The pupil's book in a home folder with a blank and a letter above 127 in its name, copied without
// one of its sounds: the picture opens, the sound that is not there is named in Dutch, as the
// pupil's folder is written, and nothing else opens for it.
TEST_F(ReaderWindow, APictureOrSoundThatIsNotThereIsNamed)
{
    Guide();
    const fs::path folder = dir / "Zo\xc3\xab Bakker" / "Mijn boeken";
    fs::create_directories(folder / "beeld");
    std::ofstream(folder / "beeld" / "kaart \xc3\xa9\xc3\xa9n.jpg") << "x";
    auto book = NewBook(FoliantoFormat());
    book->root->children.clear();
    for (const char* file : {"beeld\\kaart \xc3\xa9\xc3\xa9n.jpg", "geluid\\klok.wav"}) {
        auto item = tstarter::Create(*book, FoliantoFormat());
        item->title = file;
        item->kind = kindMedia;
        item->mediaFile = codec::FromUtf8(file);
        book->root->children.push_back(std::move(item));
    }
    const fs::path file = folder / "les.lpd";
    book->fileName = book->fullFileName = codec::FromUtf8(file.string());
    WriteBook(*book, FoliantoFormat());
    auto form = std::make_unique<TstarterForm>((dir / "folianto").string(), QStringList{QString::fromStdString(file.string())},
                                               FoliantoStarter());
    form->programSearchRoots = std::vector<std::string>{};
    form->starteerstekeer();
    shell::trecordingopener opened;
    common::trecordingsink sink;
    QTreeWidget* reading = form->TestPage->TreeView2;
    reading->setCurrentItem(reading->topLevelItem(0));
    form->TreeView2DblClick();
    ASSERT_EQ(opened.Opened().size(), 1u);
    EXPECT_EQ(opened.Opened()[0].toLocalFile().toStdString(), (folder / "beeld" / "kaart \xc3\xa9\xc3\xa9n.jpg").string());
    EXPECT_TRUE(sink.messages.empty());
    reading->setCurrentItem(reading->topLevelItem(1));
    form->TreeView2DblClick();
    EXPECT_EQ(opened.Opened().size(), 1u);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Het bestand " + codec::FromUtf8(dir.string()) + "/Zo\xeb Bakker/Mijn boeken/geluid/klok.wav bestaat niet.");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
}

// The pupil starts the one item of a book again and again, and selects it: the window keeps its
// size and the least size it can be given, as the picture under the tree takes only the room left.
TEST_F(ReaderWindow, StartingAnItemKeepsTheWindowsSize)
{
    Guide();
    fs::remove(dir / "tabulon");
    auto book = NewBook(FoliantoFormat());
    book->root->children[0]->title = "Statistiek";
    book->root->children[0]->kind = kindStatistics;
    book->fileName = book->fullFileName = (dir / "een.lpd").string();
    WriteBook(*book, FoliantoFormat());
    auto form = Started({"een.lpd"});
    form->setWindowState(Qt::WindowNoState);
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    QTreeWidget* reading = form->TestPage->TreeView2;
    ASSERT_EQ(reading->topLevelItemCount(), 1);
    const std::string sizes = lessonbook::testing::WindowSizes(*form);
    const QSize size = form->size(), least = form->minimumSize().expandedTo(form->minimumSizeHint());
    for (int n = 0; n < 10; ++n) {
        lessonbook::testing::DoubleClickNode(*reading, reading->topLevelItem(0));
        QTest::mouseClick(reading->viewport(), Qt::LeftButton, {}, reading->visualItemRect(reading->topLevelItem(0)).center());
    }
    EXPECT_EQ(sink.messages.size(), 10u);  // the missing program's warning, answered
    // The window keeps its size, and the least size of the reading page does not creep up (the
    // reading tree fitted to its rows may need less).
    EXPECT_EQ(form->size(), size) << sizes << " now " << lessonbook::testing::WindowSizes(*form);
    const QSize now = form->minimumSize().expandedTo(form->minimumSizeHint());
    EXPECT_LE(now.width(), least.width()) << sizes << " now " << lessonbook::testing::WindowSizes(*form);
    EXPECT_LE(now.height(), least.height()) << sizes << " now " << lessonbook::testing::WindowSizes(*form);
    // The tree pane still fits in the room it is given, the picture under its one row.
    QWidget* pane = form->TestPage->TreePane;
    EXPECT_LE(pane->minimumSizeHint().height(), pane->height());
    EXPECT_TRUE(form->TestPage->Image2->isVisible());
}

// The pupil opens the book from the command line on a machine where the statistics program is
// not where the locations say: it is looked for, and the item then starts the copy found.
TEST_F(ReaderWindow, ABookGivenAtTheStartLooksForAMissingProgram)
{
    Guide();
    fs::remove(dir / "tabulon");
    const fs::path found = dir / "elsewhere" / "bin" / "tabulon";
    fs::create_directories(found.parent_path());
    std::ofstream(found) << "#!/bin/sh\n";
    fs::permissions(found, fs::perms::owner_all);
    Book("b.lpd");
    auto form = std::make_unique<TstarterForm>((dir / "folianto").string(), QStringList{QString::fromStdString((dir / "b.lpd").string())},
                                               FoliantoStarter());
    form->programSearchRoots = std::vector<std::string>{(dir / "elsewhere").string()};
    form->starteerstekeer();
    EXPECT_EQ(form->Guide().Full(locTABULON), found.string());
    shell::trecordingstarter started;
    QTreeWidget* reading = form->TestPage->TreeView2;
    reading->setCurrentItem(reading->topLevelItem(1));
    form->TreeView2DblClick();
    ASSERT_EQ(started.Started().size(), 1u);
    EXPECT_EQ(started.Started()[0].program, found.string());
}

// Pupils' folders hold letters outside ASCII. A path the book's Windows-1252 names hold opens as
// any other; one they cannot hold (an S with cedilla) is refused with the reader's Dutch message, and never
// mistaken for the book whose name has a "?" in its place.
TEST_F(ReaderWindow, ABookPathTheBookTextCannotHoldIsRefusedNotMistaken)
{
    Guide();
    Book("a.lpd", "Ander");
    Book("b.lpd");
    const fs::path folder = dir / fs::u8path("Opdracht \u00e9\u00e9n (kopie)");
    fs::create_directories(folder);
    const fs::path fits = folder / fs::u8path("Zo\u00eb's boek #1 & 2.lpd");
    fs::copy_file(dir / "b.lpd", fits);
    fs::copy_file(dir / "a.lpd", dir / "Boek ?ahin.lpd");
    const fs::path unfit = dir / fs::u8path("Boek \u015eahin.lpd");
    fs::copy_file(dir / "b.lpd", unfit);

    common::trecordingsink sink;
    {
        auto form = Started({QString::fromStdString(unfit.string())});
        EXPECT_NE(form->Book().title, "Ander");
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, UnfitBookPathMessage(unfit.string(), true));
        EXPECT_EQ(sink.messages[0].text.rfind("De naam ", 0), 0u);
    }
    sink.messages.clear();
    auto form = Started({QString::fromStdString(fits.string())});
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form->Book().title, "Boek");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zo\u00eb's boek #1 & 2.lpd  - Foliant"));
    EXPECT_FALSE(form->OpenBookFile(unfit.string()));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, UnfitBookPathMessage(unfit.string(), true));
    EXPECT_EQ(form->Book().title, "Boek");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zo\u00eb's boek #1 & 2.lpd  - Foliant"));
}

TEST_F(ReaderWindow, OpenKeepsTheBookWhenTheFileIsRefused)
{
    Guide();
    Book("b.lpd");
    Book("c.lpd", "Ander");
    std::ofstream(dir / "damaged.lpd") << "kapot";
    auto form = Started({"b.lpd"});
    EXPECT_FALSE(form->OpenBookFile((dir / "damaged.lpd").string()));
    EXPECT_EQ(form->Book().title, "Boek");
    ASSERT_TRUE(form->OpenBookFile((dir / "c.lpd").string()));
    EXPECT_EQ(form->Book().title, "Ander");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("c.lpd  - Foliant"));
    EXPECT_EQ(form->PageControl2->currentIndex(), 1);  // still the reading page
    ASSERT_NE(form->TestPage->TreeView2->currentItem(), nullptr);
    EXPECT_EQ(form->TestPage->TreeView2->currentItem()->text(0), QStringLiteral("Hoofdstuk"));
}

// Open keeps the book, the caption and the changed mark for every file that is no book it reads,
// each refused with its own message: a book of the next version as newer; a text, an empty or a cut
// book and a document of another kind, whose first bytes are no book version, as damaged.
TEST_F(ReaderWindow, OpenRefusesOtherFilesWithTheirOwnMessageAndKeepsTheBook)
{
    Guide();
    std::ifstream in(Book("c.lpd", "Ander"), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    std::string newer = good;
    newer[0] = char(FoliantoFormat().highestVersion + 1);
    const struct {
        const char* name;
        std::string bytes;
        bool newer;
    } cases[] = {
        {"newer.lpd", newer, true},
        {"text.lpd", "Hoofdstuk 1\nHoofdstuk 2\n", false},
        {"empty.lpd", "", false},
        {"cut.lpd", good.substr(0, good.size() / 2), false},
        {"table.lpd", std::string("\x3f\0\0\0\x02\0\0\0", 8), false},  // a data table starts so
        {"page.lpd", "RTXTDOC\x1a\x01\0\0\0", false},                     // and a page document so
    };
    Book("b.lpd");
    auto form = Started({"b.lpd"});
    form->Book().changed = 1;
    const tstartplanning* before = &form->Book();
    const QString caption = form->windowTitle();
    for (const auto& c : cases) {
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        sink.messages.clear();
        EXPECT_FALSE(form->OpenBookFile((dir / c.name).string())) << c.name;
        ASSERT_EQ(sink.messages.size(), 1u) << c.name;
        EXPECT_EQ(sink.messages[0].text, c.newer ? FoliantoFormat().newerMessage : FoliantoFormat().damagedMessage)
            << c.name;
        EXPECT_EQ(&form->Book(), before) << c.name;
        EXPECT_EQ(form->Book().title, "Boek") << c.name;
        EXPECT_EQ(form->Book().changed, 1) << c.name;
        EXPECT_EQ(form->windowTitle(), caption) << c.name;
    }
}

TEST_F(ReaderWindow, ClosingANestedBookReturnsToItsParent)
{
    Guide();
    Book("inner.lpd", "Binnen");
    const fs::path outer = Book("b.lpd");
    {
        auto book = LoadBookFile(outer.string(), FoliantoFormat());
        book->root->children[2]->kind = kindLessonBook;
        book->root->children[2]->bookFile = (dir / "inner.lpd").string();
        WriteBook(*book, FoliantoFormat());
    }
    auto form = Started({"b.lpd"});
    QTreeWidget* reading = form->TestPage->TreeView2;
    reading->setCurrentItem(reading->topLevelItem(2));
    form->TreeView2DblClick();
    ASSERT_EQ(form->Book().title, "Binnen");
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_EQ(form->Book().title, "Boek");
    EXPECT_TRUE(form->Open1->isEnabled());
    EXPECT_TRUE(form->FormCloseQuery());  // the reader never asks to save
}

// The pupil asks for help on a computer without a browser: the reader says so in its own Dutch,
// with the page to look up by hand, as every other message of the reader.
TEST_F(ReaderWindow, HelpWithoutABrowserSaysSoInDutch)
{
    const common::tassignmentprogram before = common::AssignmentProgram();
    common::SetAssignmentProgram(FoliantoProgram());  // as Folianto's start sets its texts
    Guide();
    Book("b.lpd");
    auto form = Started({"b.lpd"});
    shell::trecordingopener opener;
    opener.SetResult(false);
    form->findChild<QAction*>(QStringLiteral("Help2"))->trigger();
    common::SetAssignmentProgram(before);
    ASSERT_EQ(opener.Opened().size(), 1u);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Er kon geen webbrowser worden gestart voor de helppagina\r" + FolioforgeHelpAddress(0));
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
}

// A pupil clicks the links of an item's comment on the reading page: one that opens nothing, a web
// page no browser took or a file the reader does not open from a text, says so in the reader's
// Dutch with the link's target; a page that opens says nothing.
TEST_F(ReaderWindow, ACommentLinkThatOpensNothingSaysWhyInDutch)
{
    const common::tassignmentprogram before = common::AssignmentProgram();
    common::SetAssignmentProgram(FoliantoProgram());  // as Folianto's start sets its texts
    Guide();
    auto book = lessonbook::testing::ReaderBook(FoliantoFormat());
    const std::string comment =
        "{\\rtf1\\ansi Zie {\\field{\\*\\fldinst HYPERLINK \"https://example.org/les\"}{\\fldrslt de pagina}}"
        "\\par Start {\\field{\\*\\fldinst HYPERLINK \"/usr/bin/xterm\"}{\\fldrslt dit programma}}\\par}";
    tstarter& first = *book->root->children[0];
    first.comment = std::make_unique<tRVF>(comment.data(), comment.size());
    first.commentIsRtf = 1;
    first.showComment = 1;
    book->fileName = book->fullFileName = (dir / "links.lpd").string();
    WriteBook(*book, FoliantoFormat());
    auto form = Started({"links.lpd"});
    form->resize(1000, 700);
    form->show();
    QApplication::processEvents();
    QTreeWidget* reading = form->TestPage->TreeView2;
    reading->setCurrentItem(reading->topLevelItem(0));
    QApplication::processEvents();
    auto* view = form->TestPage->Richedit5;
    double now = 46000.0;
    form->SetJumpClock([&] {
        now += 2.0 / 86400;  // each click a while after the one before
        return now;
    });
    auto clickOn = [&](const QString& words) {
        const int at = view->document()->toPlainText().indexOf(words);
        ASSERT_GE(at, 0) << words.toStdString();
        QTextCursor c(view->document());
        c.setPosition(at + 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(c).center());
    };
    struct tcase {
        const char* words;
        bool browser;  // a browser takes the page
        size_t opened;
        std::string message;
    } cases[] = {
        {"de pagina", true, 1, ""},
        {"de pagina", false, 1, "Dit adres kon niet worden geopend:\rhttps://example.org/les"},
        {"dit programma", true, 0,
         "Vanuit een tekst worden alleen webpagina's en e-mailadressen geopend, niet:\r/usr/bin/xterm"},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.words) + (c.browser ? " with a browser" : " without one"));
        shell::trecordingopener opener;
        opener.SetResult(c.browser);
        sink.messages.clear();
        clickOn(QString::fromUtf8(c.words));
        EXPECT_EQ(opener.Opened().size(), c.opened);
        if (c.message.empty()) {
            EXPECT_TRUE(sink.messages.empty());
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
        }
    }
    common::SetAssignmentProgram(before);
}

TEST_F(ReaderWindow, EscapeDoesNotEndTheReader)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"b.lpd"});
    form->show();
    form->activateWindow();
    QTreeWidget* reading = form->TestPage->TreeView2;
    reading->setFocus();
    QTest::keyClick(reading, Qt::Key_Escape);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), 0);
    // "Sluiten" still closes it.
    form->findChild<QAction*>(QStringLiteral("Hoofdmenu1"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ReaderWindow, InfoShowsTheReadersAboutBox)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"b.lpd"});
    bool seen = false;
    testsupport::OnNextModalOf<common::TAboutBox>([&](common::TAboutBox& box) {
        seen = true;
        // Caption and credits are the reader's own, the rest its design's; nothing of Folioforge's.
        const QStringList shown{box.windowTitle(), box.ProductName->text(), box.Version->text(), box.OKButton->text()};
        EXPECT_EQ(shown, (QStringList{"Informatie", "Leerpad", "Versie 2004-2", "&Sluiten"}));
        EXPECT_TRUE(box.Credits->text().startsWith(QStringLiteral("Folianto ")));
        box.accept();
    });
    form->findChild<QAction*>(QStringLiteral("Info1"))->trigger();
    EXPECT_TRUE(seen);
}

TEST_F(ReaderWindow, EditingCommandsAskInDutch)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"KELDRO", "b.lpd"});
    struct tasker : common::trecordingsink {
        std::vector<std::string> captions;
        bool AskText(const std::string& c, const std::string& prompt, std::string& text) override
        {
            captions.push_back(c);
            return trecordingsink::AskText(c, prompt, text);
        }
    } asker;
    asker.typed = {"Nieuw", "Onder"};
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    form->maakopdracht(false);
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    form->maakopdracht(true);
    EXPECT_EQ(asker.captions, (std::vector<std::string>{"Nieuw Item", "Nieuw deel item of itemStatistiek"}));
    EXPECT_EQ(asker.prompts, (std::vector<std::string>{"Geef naam", "Geef naam"}));
    asker.answers = {common::mrNo};
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    form->BitBtn7Click();
    ASSERT_EQ(asker.messages.size(), 1u);
    EXPECT_EQ(asker.messages[0].text, "Wil je item Statistiek verwijderen?");
    // The header lines stay where the book puts them.
    EXPECT_FALSE(form->Panel7->linesDraggable);
    form->LineText1[0]->trigger();
    EXPECT_EQ(asker.captions.back(), "Tekst eerste regel");
}

TEST_F(ReaderWindow, DutchModuleLists)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"KELDRO", "b.lpd"});
    // The sub-item with module 5021, then the top item with 8007.
    form->TreeView1->expandAll();
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0)->child(1));
    EXPECT_EQ(form->LinkEditor->ComboBox2->currentText().trimmed(), QStringLiteral("The law of the small numbers"));
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    EXPECT_EQ(form->LinkEditor->ComboBox2->currentText().trimmed(), QStringLiteral("Ophalen Webdata"));

    const auto stats = ReaderStatisticsModules();
    ASSERT_EQ(stats.size(), 78u);
    ASSERT_EQ(ReaderGraphingModules().size(), 22u);
    std::set<int> codes;
    for (const tmoduleentry& e : stats) codes.insert(e.code);
    EXPECT_EQ(codes.size(), 78u);
    auto blanks = [&](int code) {
        for (const tmoduleentry& e : stats)
            if (e.code == code) return std::string(e.caption).find_first_not_of(' ');
        return std::string::npos;
    };
    EXPECT_EQ(blanks(0), 0u);
    EXPECT_EQ(blanks(17000), 0u);
    EXPECT_EQ(blanks(2001), 10u);
    EXPECT_EQ(blanks(6008), 9u);
    EXPECT_EQ(blanks(5016), 5u);
    for (const tmoduleentry& e : stats) {
        if (e.code == 5007) {
            EXPECT_STREQ(e.caption, "     Vierkantenspel");
        }
    }
}

TEST_F(ReaderWindow, PastedItemsAreNewEveryTime)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"KELDRO", "b.lpd"});
    QAction* paste = form->TreeView1->findChild<QAction*>(QStringLiteral("Paste1"));
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled());
    QTreeWidget* tree = form->TreeView1;
    tree->setCurrentItem(tree->topLevelItem(0));
    form->Copy1Click();
    EXPECT_TRUE(paste->isEnabled());
    // The copied sub-items go from the book: the copy keeps them.
    sink.answers = {common::mrYes, common::mrYes};
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    form->BitBtn7Click();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    form->BitBtn7Click();
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 0);

    tree->setCurrentItem(tree->topLevelItem(1));
    form->Paste1Click();
    tree->setCurrentItem(tree->topLevelItem(1));
    form->Paste1Click();
    tstarter& target = *form->Book().root->children[1];
    ASSERT_EQ(target.children.size(), 2u);
    for (const auto& pasted : target.children) {
        EXPECT_EQ(pasted->title, "Hoofdstuk");
        ASSERT_EQ(pasted->children.size(), 2u);
        EXPECT_EQ(pasted->children[0]->title, "Deel a");
        EXPECT_EQ(pasted->children[1]->statModule, 5021);
        ASSERT_NE(pasted->children[0]->comment, nullptr);
        EXPECT_NE(pasted->children[0]->comment.get(), form->CopiedItem()->children[0]->comment.get());
    }
    EXPECT_NE(target.children[0]->children[0].get(), target.children[1]->children[0].get());
    target.children[0]->children[0]->title = "changed";
    EXPECT_EQ(target.children[1]->children[0]->title, "Deel a");
    EXPECT_EQ(form->CopiedItem()->children[0]->title, "Deel a");

    // Saved by the zip command, the book holds each item once.
    sink.messages.clear();
    sink.answers = {common::mrOk};
    bool zipDialog = false;
    testsupport::OnNextModal([&](QWidget* w) {
        zipDialog = true;
        static_cast<QDialog*>(w)->reject();
    });
    form->Zipbestandmaken1Click();
    EXPECT_TRUE(zipDialog);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages[0].text.rfind("De paden van de bestanden worden relatief gemaakt", 0), 0u);
    auto saved = LoadBookFile((dir / "b.lpd").string(), FoliantoFormat());
    int count = 0;
    std::function<void(const tstarter&)> walk = [&](const tstarter& i) {
        ++count;
        for (const auto& c : i.children) walk(*c);
    };
    for (const auto& c : saved->root->children) walk(*c);
    EXPECT_EQ(count, 3 + 2 * 3);
    form->setWindowState(Qt::WindowNoState);
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    Shot(form.get(), "authoring.png");
}

// On the 1024 x 768 screen classrooms project at, the window fits the screen with the cover and
// with a book for reading: the editing page the reader never shows does not count.
class ReaderWindowOnSmallScreen : public ReaderWindow {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // As Folianto starts: its windows are kept inside the screen.
    void SetUp() override { lessonbook::StartLessonbookSide(lessonbook::FoliantoProgram()); }
};

TEST_F(ReaderWindowOnSmallScreen, FitsTheScreenWithTheCoverAndForReading)
{
    Guide();
    Book("b.lpd");
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("b.lpd")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        auto form = Started(args);
        form->show();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::LeastSizeOffScreen(*form), "");
        EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
    }
}

// In the authoring mode too, on both pages of its tab set: the editing page with the link editor,
// and the test page.
TEST_F(ReaderWindowOnSmallScreen, FitsTheScreenInTheAuthoringMode)
{
    Guide();
    Book("b.lpd");
    auto form = Started({"KELDRO", "b.lpd"});
    ASSERT_TRUE(form->authoringMode);
    form->show();
    QApplication::processEvents();
    ASSERT_EQ(form->TabSet1->count(), 2);
    EXPECT_EQ(testsupport::PagesOffScreen(*form, *form->TabSet1), "");
}

// On the screens school laptops give the reader (1280 x 720 at 150 %, 1366 x 768): the cover, the
// book's page for reading, both pages of the authoring mode, and every dialog of the menus of
// each, open whole.
class ReaderWindowOnLaptopScreens : public ReaderWindow {
protected:
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
};

TEST_F(ReaderWindowOnLaptopScreens, EveryWindowAndTheDialogsOfItsMenusOpenWhole)
{
    Guide();
    Book("b.lpd");
    // Close ends the window; Help opens the help.
    auto leftAlone = [](const QAction& a) { return a.objectName() == "Hoofdmenu1" || a.objectName() == "Help2"; };
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        screen.use();
        lessonbook::StartLessonbookSide(lessonbook::FoliantoProgram());
        for (const QStringList& args : {QStringList{}, QStringList{"b.lpd"}, QStringList{"KELDRO", "b.lpd"}}) {
            const std::string name = screen.name + " " + (args.isEmpty() ? "cover" : args.join(' ').toStdString());
            auto form = Started(args);
            form->show();
            QApplication::processEvents();
            if (const std::string o = screen.off(*form); !o.empty()) off.push_back(name + ": " + o);
            if (form->TabSet1->isVisible())
                if (const std::string o = testsupport::PagesOffScreen(*form, *form->TabSet1); !o.empty())
                    off.push_back(name + ": " + o);
            int entries = 0;
            for (std::string& o : testsupport::MenuDialogsOff(*form->MainMenu1, screen.off, name + " ", leftAlone, entries))
                off.push_back(std::move(o));
        }
    }
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

}  // namespace
