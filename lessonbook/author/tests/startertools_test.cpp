/*
 * Drives the author window's tools from start to finish: the program locations dialog, file type
 * registration, the desktop shortcut, fetching an update of a book and packing a book into a zip.
 * A test normally builds a throwaway folder, opens a real window on it, queues a callback that
 * will operate the next modal dialog, and then triggers the command. What the user would have been
 * told is read back from a recording message sink, and program starts are recorded instead of run.
 * Answers to questions must be queued before the command, because the command blocks until its
 * dialogs are closed. Update tests add a local HTTP server, whose archive is the new edition.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QPixmap>
#include <QProgressDialog>
#include <QTimer>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/bookupdate.h"
#include "lessonbook/author/locationsdialog.h"
#include "lessonbook/author/overviewdialogs.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/suiteassociations.h"
#include "lessonbook/author/zipform.h"
#include "platform/shell/shell.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/itemtree.h"
#include "platform/net/net.h"
#include "platform/shell/associations.h"
#include "platform/widgets/filedialog.h"
#include "platform/zip/zip.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/httpserver.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modalof.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

// Binary mode keeps the bytes as they are on disk, so two calls can be compared to prove a file is
// untouched. A file that is not there gives an empty string and no error.
std::string Get(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const fs::path& p, const std::string& text)
{
    // The parent folders come first because a stream does not create them. The unnamed stream
    // closes at the end of its statement, so the text is on disk before the next line of the
    // caller runs. An existing file is replaced.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A program: a file that may be run (the search passes over others).
void PutProgram(const fs::path& p, const std::string& text)
{
    // The file has to exist before its rights can be changed. The execute right is added to the
    // ones it has, so it stays readable and writable for its owner.
    Put(p, text);
    fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
}

// A file last written on the given day (days since 30 December 1899).
void Age(const fs::path& p, double days)
{
    // 25569 is the number of days from 30 December 1899 to 1 January 1970, where Unix time starts.
    // Day 37000 gives 37000 - 25569 = 11431 days, times 86400 is 987638400 seconds, a day in April
    // 2001. The file must exist already, so a test calls this after writing it.
    struct utimbuf t;
    t.actime = t.modtime = time_t((days - 25569.0) * 86400.0);
    utime(p.c_str(), &t);
}

// A picture of the window for a look at it, when SHOT_FOLDER names a folder.
void Shot(QWidget* w, const char* name)
{
    if (const char* folder = std::getenv("SHOT_FOLDER")) {
        // The resize happens inside the condition, so an ordinary run leaves the dialog's size
        // alone. The picture format follows from the extension in the name, and the folder has to
        // exist beforehand.
        w->adjustSize();
        w->grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(name));
    }
}

// Gives a test its own folder, message sink and helpers. The tests of one process share the same
// folder name, since it is built from the process id, so the destructor has to empty it for the
// next test. The name holds a space on purpose of the checks below: launcher lines and registered
// commands must quote such a path.
class StarterTools : public ::testing::Test {
protected:
    StarterTools()
    {
        fs::create_directories(dir);
        // Registrations and the desktop's location are looked up through these two variables, so
        // pointing them into the test folder keeps the tests out of the real user's settings. They
        // must be set before a window is made or an association is read.
        setenv("XDG_DATA_HOME", (dir / "xdg data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "xdg config").c_str(), 1);
    }
    ~StarterTools() override
    {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        // Owner rights are given back before the removal: the shortcut test leaves its desktop
        // folder without write permission, and an ordinary user cannot delete files from such a
        // folder. The error code makes a failed removal pass quietly instead of throwing from a
        // destructor.
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::unique_ptr<TstarterForm> Form()
    {
        // The program path decides where the window looks for its companions: tests put guide.INI
        // and programs such as "tabulon" in this same folder. The search roots have to be set
        // before the start-up call, which otherwise would look for programs across the disk.
        auto form = std::make_unique<TstarterForm>((dir / "folioforge").string(), QStringList{QStringLiteral("KELDRO")});
        form->programSearchRoots = std::vector<std::string>{(dir / "roots").string()};
        form->starteerstekeer();
        return form;
    }
    // A book "name" in the folder with one item per document (associated files).
    fs::path WriteBook(const fs::path& folder, const std::string& name, const std::vector<std::string>& documents,
                       const std::string& title = "old")
    {
        // A new book already has one item, so the documents come after it and the last one named
        // is the last item of the tree. Each document's text serves as both title and file name.
        // The documents themselves are not created here; a test that needs them on disk writes
        // them itself.
        auto book = NewBook();
        book->title = title;
        book->fileName = book->fullFileName = (folder / name).string();
        for (const std::string& d : documents) {
            tstarter& item = AddItem(*book, nullptr, false, d);
            item.kind = kindAssociatedFile;
            item.associatedFile = d;
        }
        fs::create_directories(folder);
        // The namespace is needed: this method has the same name and hides the free function, so a
        // plain call would not compile.
        lessonbook::WriteBook(*book);
        return folder / name;
    }

    // Double-clicks the last item of the window's test page: what that started.
    static std::vector<shell::tstartedprogram> StartLastItem(TstarterForm& form)
    {
        // Page 1 of the tab set is the test page, where an item is started as a reader would start
        // it. The last item is taken because the books written here append theirs behind the one a
        // new book begins with.
        form.TabSet1->setCurrentIndex(1);
        QTreeWidget* reading = form.TestPage->TreeView2;
        reading->setCurrentItem(reading->topLevelItem(reading->topLevelItemCount() - 1));
        // The recorder must exist before the double click, as it catches the start in place of a
        // real process. The list is returned by value, so it outlives the recorder.
        shell::trecordingstarter started;
        form.TreeView2DblClick();
        return started.Started();
    }

    fs::path dir = fs::temp_directory_path() / ("startertools test " + std::to_string(getpid()));
    // Not handed to any window: it receives messages and questions simply by existing. Queued
    // answers and typed texts are used up in order, while the messages pile up until a test clears
    // them.
    common::trecordingsink sink;
};

// ---------------------------------------------------------------- program locations

TEST_F(StarterTools, LocationsDialogShowsStoredTextsAndCancelKeepsTheFile)
{
    auto form = Form();
    // The window has already started by now, so the file is written afterwards and read in by
    // hand. The cast is needed because the window gives out its guide as const.
    Put(dir / "guide.INI", "[PATHVANE]\nKQ=progs\\kq.exe\nTABULON=TABULON.EXE\nMENULEERPAD=0\n");
    ReadGuideIni(const_cast<tguide&>(form->Guide()));
    const std::string before = Get(dir / "guide.INI");
    QString caption, kq, tabulon;
    bool menu = true;
    // The callback has to be queued before the menu entry is triggered, since the trigger does not
    // return while the dialog is open. It must also close the dialog, otherwise the test would
    // wait forever. Results are copied to outer variables, because the dialog may be gone when
    // they are checked.
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<TForm3*>(w);
        ASSERT_TRUE(d);
        caption = d->windowTitle();
        kq = d->findChild<QWidget*>(QStringLiteral("FilenameEdit1"))->findChild<QLineEdit*>()->text();
        tabulon = d->Edits[1]->Edit()->text();
        menu = d->CheckBox1->isChecked();
        Shot(d, "locations.png");
        // A change is typed so that Cancel has something to throw away. Without it, the unchanged
        // file and stored location further down would prove nothing.
        d->Edits[0]->Edit()->setText(QStringLiteral("changed"));
        d->CancelBtn->click();
    });
    // Through the menu, as the author reaches it.
    auto* item = form->findChild<QAction*>(QStringLiteral("Plaatsbasissoftware1"));
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    EXPECT_EQ(caption, QStringLiteral("Position Basic software"));
    EXPECT_EQ(kq, QStringLiteral("progs\\kq.exe"));
    EXPECT_EQ(tabulon, QStringLiteral("TABULON.EXE"));
    EXPECT_FALSE(menu);
    EXPECT_EQ(Get(dir / "guide.INI"), before);
    EXPECT_EQ(form->Guide().stored[locKQ], "progs\\kq.exe");
    for (const char* name : {"Maakzipbestand1", "Updateadres1"}) {
        auto* a = form->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_TRUE(a && a->isEnabled()) << name;
    }
    // These two entries exist but are hidden. The pointer is tested first, so a renamed entry
    // fails the check with its name instead of crashing the test.
    for (const char* name : {"Updates1", "Snelkoppelingmaken1"}) {
        auto* a = form->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_TRUE(a && !a->isVisible()) << name;
    }
}

TEST_F(StarterTools, FillAutomaticSearchesOnlyMissingRows)
{
    const fs::path roots = dir / "roots";
    // The first row may be filled by either KQ.EXE or CU.EXE. The KQ.EXE here is dated 2001 and is
    // passed over as too old, so the search has to come up with CU.EXE two folders down.
    PutProgram(roots / "old" / "KQ.EXE", "too old");
    Age(roots / "old" / "KQ.EXE", 37000.0);
    PutProgram(roots / "b" / "sub" / "CU.EXE", "graphing");
    PutProgram(roots / "a" / "TABULON.EXE", "newer copy elsewhere");
    // Written without the execute right, unlike the programs to be searched. A location that names
    // an existing file is kept as it stands, even with another TABULON.EXE waiting under the
    // search roots.
    Put(dir / "mine" / "tabulon", "the one named");
    TForm3 d;
    d.programFolder = dir.string();
    d.searchRoots = {roots.string()};
    d.Edits[0]->SetFileName("KQ.EXE");  // names no file beside the program
    d.Edits[1]->SetFileName((dir / "mine" / "tabulon").string());
    d.Edits[2]->SetFileName("");
    d.Button2Click();
    EXPECT_EQ(d.Edits[0]->FileName(), (roots / "b" / "sub" / "CU.EXE").string());
    EXPECT_EQ(d.Edits[1]->FileName(), (dir / "mine" / "tabulon").string());
    EXPECT_EQ(d.Edits[2]->FileName(), "");  // nothing found: unchanged
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(d.Button2->text(), QStringLiteral("Fill automatic"));

    // The reader's variant: Dutch texts, the survey row, its own names ("CURVELLO.EXE" first).
    PutProgram(roots / "c" / "CURVELLO.EXE", "reader's graphing");
    // The second argument selects the reader's variant, which has an eighth row. CU.EXE is still
    // on disk, so finding CURVELLO.EXE shows that the order of names decides. The statistics row
    // starts blank this time, so the copy that was passed over above is now taken.
    TForm3 r(nullptr, true);
    r.programFolder = dir.string();
    r.searchRoots = {roots.string()};
    ASSERT_EQ(r.Rows(), 8);
    EXPECT_EQ(r.Labels[7]->text(), QStringLiteral("ZelvoSurvey"));
    EXPECT_EQ(TForm3::RowLocation(7), locPOLL);
    EXPECT_EQ(r.Button2->text(), QStringLiteral("Automatisch vullen"));
    EXPECT_EQ(r.CancelBtn->text(), QStringLiteral("Annuleren"));
    r.Button2Click();
    EXPECT_EQ(r.Edits[0]->FileName(), (roots / "c" / "CURVELLO.EXE").string());
    EXPECT_EQ(r.Edits[1]->FileName(), (roots / "a" / "TABULON.EXE").string());
    EXPECT_EQ(r.Edits[7]->FileName(), "");  // the survey program is not searched

    // A suite name whose program stands beside the lesson-book program is not missing: it stays
    // the name, which goes on working when the suite moves.
    PutProgram(dir / "tabulon", "ours");
    TForm3 named;
    named.programFolder = dir.string();
    named.searchRoots = {roots.string()};
    named.Edits[1]->SetFileName("TABULON.EXE");
    named.Button2Click();
    EXPECT_EQ(named.Edits[1]->FileName(), "TABULON.EXE");
}

// The programs here carry no extension: the browse button offers them and takes one typed by its
// plain name (it looked for "tabulon.EXE" before).
TEST_F(StarterTools, BrowsingTakesTheProgramAsItIsBuilt)
{
    PutProgram(dir / "bin" / "tabulon", "statistics");
    PutProgram(dir / "bin" / "curvello", "graphing");
    TForm3 d;
    for (int row : {0, 1}) {
        const char* name = row == 0 ? "curvello" : "tabulon";
        // No file of this name exists. Its folder alone matters, as that is where the dialog
        // opens.
        d.Edits[size_t(row)]->SetFileName((dir / "bin" / "placeholder").string());  // opens in bin/
        QStringList filters;
        testsupport::OnNextModal([&](QWidget* w) {
            auto* f = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(f, nullptr);
            filters = f->nameFilters();
            // The name goes into the dialog's own input line, the way a user types it, because
            // selecting the file would bypass what happens to a typed name. Accepting is queued so
            // that this callback returns first and the dialog closes from its own event loop. It
            // is called by name because the file dialog's accept is protected.
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8(name));
            QMetaObject::invokeMethod(f, "accept", Qt::QueuedConnection);
        });
        EXPECT_TRUE(d.Edits[size_t(row)]->Browse()) << name;
        EXPECT_EQ(d.Edits[size_t(row)]->FileName(), (dir / "bin" / name).string());
        ASSERT_FALSE(filters.isEmpty());
        // The bracket before and the space after pin the plain name as the first pattern of the
        // first filter, for example "(tabulon " followed by others.
        EXPECT_TRUE(filters[0].contains(QStringLiteral("(") + QString::fromUtf8(name) + QStringLiteral(" "))) << filters[0].toStdString();
    }
    // With a default extension, the dialog would add it to a typed "tabulon" and look for a file
    // that does not exist.
    EXPECT_TRUE(d.Edits[1]->Dialog().DefaultExt.empty());
    // "Fill automatic" finds them by the same names.
    TForm3 filled;
    filled.programFolder = dir.string();
    filled.searchRoots = {(dir / "bin").string()};
    filled.Button2Click();
    EXPECT_EQ(filled.Edits[0]->FileName(), (dir / "bin" / "curvello").string());
    EXPECT_EQ(filled.Edits[1]->FileName(), (dir / "bin" / "tabulon").string());
}

// Tabulon Classic chosen in the statistics row (browsed to, then OK) is what a statistics item
// starts from the test page.
TEST_F(StarterTools, TabulonClassicChosenAsTheStatisticsProgramStartsFromAnItem)
{
    Put(dir / "classic" / "tabulon-classic", "classic edition");
    auto book = NewBook();
    book->fileName = book->fullFileName = (dir / "Les.lpd").string();
    tstarter& item = AddItem(*book, nullptr, false, "Class");
    item.kind = kindStatistics;
    item.statModule = 1000;
    lessonbook::WriteBook(*book);
    auto form = Form();
    ASSERT_TRUE(form->OpenBookFile(book->fullFileName));
    QStringList filters;
    // Two dialogs are nested here. The inner callback is queued from within the outer one, right
    // before the browse that opens the file dialog. Queued earlier, it would be waiting for the
    // wrong window. Browse returns once the file dialog has closed, and then OK stores the row.
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<TForm3*>(w);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->Labels[1]->text(), QStringLiteral("Tabulon"));
        d->Edits[1]->SetFileName((dir / "classic" / "placeholder").string());
        testsupport::OnNextModal([&](QWidget* b) {
            auto* f = qobject_cast<QFileDialog*>(b);
            ASSERT_NE(f, nullptr);
            filters = f->nameFilters();
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("tabulon-classic"));
            QMetaObject::invokeMethod(f, "accept", Qt::QueuedConnection);
        });
        EXPECT_TRUE(d->Edits[1]->Browse());
        d->OKBtn->click();
    });
    form->Inifile1Click();
    EXPECT_TRUE(filters.join(' ').contains(QStringLiteral("Tabulon Classic (tabulon-classic)"))) << filters.join(' ').toStdString();
    EXPECT_EQ(form->Guide().Full(locTABULON), (dir / "classic" / "tabulon-classic").string());

    const auto started = StartLastItem(*form);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, (dir / "classic" / "tabulon-classic").string());
    // The item's module number travels as the first argument, whichever edition of the program is
    // started.
    EXPECT_EQ(started[0].arguments.front(), "1000");
}

// An installed suite keeps Tabulon Classic beside the lesson-book program: the statistics row's
// browse button opens there (not in the open book's folder), Tabulon Classic is picked by its
// filter, and a statistics item starts it.
TEST_F(StarterTools, TabulonClassicIsPickedWhereTheBrowseOpens)
{
    Put(dir / "tabulon", "statistics");
    Put(dir / "tabulon-classic", "classic edition");
    const fs::path books = dir / "books";
    auto book = NewBook();
    book->fileName = book->fullFileName = (books / "Les.lpd").string();
    tstarter& item = AddItem(*book, nullptr, false, "Class");
    item.kind = kindStatistics;
    item.statModule = 1000;
    fs::create_directories(books);
    lessonbook::WriteBook(*book);
    auto form = Form();
    ASSERT_TRUE(form->OpenBookFile(book->fullFileName));
    // The book's folder is the current one, as after opening it.
    const QString previousFolder = QDir::currentPath();
    // The current folder is deliberately a different one from the program's, so a browse that fell
    // back on it would open among the books and fail the check. The setting belongs to the whole
    // process, so it is put back as soon as the dialog is done, before any check that could end
    // the test early.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(books.string())));
    QString opened, stored;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<TForm3*>(w);
        ASSERT_TRUE(d);
        stored = d->Edits[1]->Edit()->text();
        testsupport::OnNextModal([&](QWidget* b) {
            auto* f = qobject_cast<QFileDialog*>(b);
            ASSERT_NE(f, nullptr);
            opened = f->directory().absolutePath();
            const QStringList filters = f->nameFilters();
            const auto classic = std::find_if(filters.begin(), filters.end(),
                                              [](const QString& t) { return t.startsWith(QStringLiteral("Tabulon Classic")); });
            ASSERT_NE(classic, filters.end()) << filters.join(' ').toStdString();
            f->selectNameFilter(*classic);
            f->selectFile(QStringLiteral("tabulon-classic"));
            // Opened anywhere else the program is not there to pick: the dialog is left.
            const bool there = QDir(f->directory()).exists(QStringLiteral("tabulon-classic"));
            QMetaObject::invokeMethod(f, there ? "accept" : "reject", Qt::QueuedConnection);
        });
        d->Edits[1]->BrowseButton()->click();
        d->OKBtn->click();
    });
    form->findChild<QAction*>(QStringLiteral("Plaatsbasissoftware1"))->trigger();
    QDir::setCurrent(previousFolder);
    // The row showed the bare suite name, which resolves to the program beside the lesson-book
    // program. That is why the browse opened in that folder and not in the one of the book.
    EXPECT_EQ(stored, QStringLiteral("TABULON.EXE"));
    EXPECT_EQ(opened.toStdString(), dir.string());
    EXPECT_EQ(form->Guide().Full(locTABULON), (dir / "tabulon-classic").string());
    const auto started = StartLastItem(*form);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, (dir / "tabulon-classic").string());
    EXPECT_EQ(started[0].arguments.front(), "1000");
}

// A location that names its program is kept by "Fill automatic", however it is written: a bare
// name of the suite's program beside this one, or a path relative to this program's folder with
// either separator (older locations files wrote backslashes) and in another case. The browse
// button opens where that program is.
TEST_F(StarterTools, FillAutomaticKeepsALocationThatNamesItsProgramInAnyForm)
{
    const fs::path bin = dir / "bin", roots = dir / "roots";
    Put(bin / "tabulon", "beside");
    Put(dir / "classic" / "tabulon-classic", "classic edition");
    // A decoy: whenever a location is wrongly taken for missing, the search finds this one and the
    // row changes.
    PutProgram(roots / "a" / "TABULON.EXE", "a newer copy the search would find");
    struct tcase {
        std::string text;
        std::string kept;  // the program it names, "" when the search replaces it
    };
    // Relative texts are taken from the program folder, bin. "..\\classic\\tabulon-classic" climbs
    // out of bin and lands on classic/tabulon-classic; the spelling with other capitals must reach
    // the same file. "..\\gone\\tabulon" leads to nothing, so it is the one row that the search
    // replaces.
    const std::vector<tcase> cases = {
        {"TABULON.EXE", (bin / "tabulon").string()},
        {"tabulon", (bin / "tabulon").string()},
        {"..\\classic\\tabulon-classic", (dir / "classic" / "tabulon-classic").string()},
        {"../classic/tabulon-classic", (dir / "classic" / "tabulon-classic").string()},
        {"..\\Classic\\TABULON-Classic", (dir / "classic" / "tabulon-classic").string()},
        {(dir / "classic" / "tabulon-classic").string(), (dir / "classic" / "tabulon-classic").string()},
        {"..\\gone\\tabulon", ""},
    };
    for (const tcase& c : cases) {
        TForm3 d;
        d.programFolder = bin.string();
        d.searchRoots = {roots.string()};
        // The other rows are blanked, so a default name in one of them cannot play a part in the
        // result.
        for (int r = 0; r < d.Rows(); ++r) d.Edits[size_t(r)]->SetFileName(r == 1 ? c.text : "");
        if (!c.kept.empty()) {
            EXPECT_EQ(d.RowProgram(1), c.kept) << c.text;
            EXPECT_EQ(d.Edits[1]->Dialog().InitialDir, fs::path(c.kept).parent_path().string()) << c.text;
        } else {
            // When the location leads nowhere, there is no folder to open in, and the browse falls
            // back on the program's own folder.
            EXPECT_EQ(d.Edits[1]->Dialog().InitialDir, bin.string()) << c.text;
        }
        d.Button2Click();
        // A kept location must come back letter for letter, not rewritten as the full path it
        // resolves to. A relative text therefore stays relative.
        EXPECT_EQ(d.Edits[1]->FileName(), c.kept.empty() ? (roots / "a" / "TABULON.EXE").string() : c.text) << c.text;
    }
}

// Cancel in the progress box stops the walk under way, changes no edit and searches no further
// row or name.
TEST_F(StarterTools, FillAutomaticCancelStopsTheSearchMidWalk)
{
    TForm3 d;
    d.programFolder = dir.string();
    d.searchRoots = {dir.string()};
    d.Edits[0]->SetFileName("");
    d.Edits[1]->SetFileName("");
    // Atomic because the search runs on another thread than the dialog: the timer below can fire
    // only while the window's own event loop keeps turning during the walk.
    std::atomic<int> walks{0};
    std::atomic<bool> sawCancel{false};
    d.locate = [&](const std::string&, const std::vector<std::string>&, const tsearchlimits& limits) {
        ++walks;
        // A walk that would go on for a long time: it ends only when told to stop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline is a way out: if the cancel never arrives, the walk ends after ten seconds
        // and the check on sawCancel fails, instead of the test hanging.
        while (!(limits.cancel && limits.cancel->load()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawCancel = limits.cancel && limits.cancel->load();
        // The stopped walk still reports a find. It has to be dropped, which the empty first row
        // shows afterwards.
        return std::string("/found/but/too/late");
    };
    // Armed before the click, which does not return until the search is over. The 30 milliseconds
    // give the walk time to get under way.
    QTimer::singleShot(30, &d, [&] {
        auto* progress = d.findChild<QProgressDialog*>(QStringLiteral("SearchProgress"));
        ASSERT_NE(progress, nullptr);
        progress->cancel();
    });
    d.Button2Click();
    EXPECT_TRUE(sawCancel);
    // Both blank rows would need a search, so a count of one proves that the cancel ends the whole
    // job and not just the current row. The last check makes sure the waiting cursor is taken away
    // on this path too.
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(d.Edits[0]->FileName(), "");
    EXPECT_EQ(d.Edits[1]->FileName(), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StarterTools, OkRegistersTheAssociationsAndRemovalAsks)
{
    auto form = Form();
    // Without entries the removal says the key cannot be opened.
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<TForm3*>(w);
        d->CheckBox3->setChecked(true);
        d->OKBtn->click();
    });
    form->Inifile1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Error opening key    Tabulon");

    // Registering and a changed location go through the same OK. The order inside matters for the
    // outcome: the associations are written from the locations as they were, and the new location
    // is stored for later.
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<TForm3*>(w);
        d->CheckBox2->setChecked(true);
        d->Edits[0]->Edit()->setText(QStringLiteral("/new/place/kq"));
        d->OKBtn->click();
    });
    form->Inifile1Click();
    const auto lpd = shell::FindAssociation(".lpd");
    ASSERT_TRUE(lpd);
    EXPECT_EQ(lpd->typeKey, "LPDfile");
    // The test folder's name holds a space, so the program path must be quoted in the command. The
    // next check looks for the opening quote itself, in case the helper and the registration would
    // both leave it out.
    EXPECT_EQ(lpd->exec, shell::ExecArgument((dir / "folioforge").string()) + " %f");
    EXPECT_EQ(lpd->exec.substr(0, 1), "\"");
    const auto grf = shell::FindAssociation(".grf");
    ASSERT_TRUE(grf);
    EXPECT_EQ(grf->typeKey, "KQ.EXE");
    // Registered with the location in force when the dialog opened; the new one is stored.
    EXPECT_NE(grf->exec.find("curvello"), std::string::npos) << grf->exec;
    EXPECT_EQ(form->Guide().stored[locKQ], "/new/place/kq");
    EXPECT_NE(Get(dir / "guide.INI").find("/new/place/kq"), std::string::npos);

    // Now the key has entries: each is shown, then the question; No keeps them, Yes removes.
    sink.messages.clear();
    // One answer per message, in order: eight times OK for the entries shown one by one, then No
    // for the question. One answer too few or too many would shift the No to another message.
    sink.answers = {common::mrOk, common::mrOk, common::mrOk, common::mrOk, common::mrOk, common::mrOk, common::mrOk,
                    common::mrOk, common::mrNo};
    form->RemoveAssociations();
    ASSERT_EQ(sink.messages.size(), 9u);  // the open command, seven extensions, the question
    EXPECT_EQ(sink.messages[1].text, "Tabulon\nhas an Entry Called *.dst\nWith a Value of application/x-suite-tabulon-dst");
    EXPECT_EQ(sink.messages[8].text, DeleteKeyQuestion);
    EXPECT_TRUE(shell::FindAssociation(".tbn"));
    sink.answers = {};
    for (int i = 0; i < 8; ++i) sink.answers.push_back(common::mrOk);
    sink.answers.push_back(common::mrYes);
    form->RemoveAssociations();
    // The removal covers the statistics program's key alone. The lesson book's own type,
    // registered by the same OK, is still there.
    EXPECT_FALSE(shell::FindAssociation(".tbn"));
    EXPECT_TRUE(shell::FindAssociation(".lpd"));
}

TEST(SuiteAssociationsTable, RowsAsRegistered)
{
    const auto& t = SuiteAssociations();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0].typeKey, "Tabulon");
    // These seven extensions are the seven entries that the removal above shows one by one, so a
    // change here changes the number of answers that test has to queue.
    EXPECT_EQ(t[0].extensions, (std::vector<std::string>{".tbn", ".tre", ".zrf", ".dst", ".sim", ".tree", ".mrk"}));
    EXPECT_EQ(t[1].typeKey, "KQ.EXE");
    EXPECT_EQ(t[1].extensions.size(), 9u);
    EXPECT_EQ(t[1].extensions.back(), ".disc");
    const std::vector<std::pair<std::string, std::string>> rest = {
        {"scribwell.exe", ".rvf"}, {"Atlasvue", ".map"}, {"Ideamesh", ".brm"}, {"Quizwright", ".les"}, {"LPDfile", ".lpd"}};
    for (size_t i = 0; i < rest.size(); ++i) {
        // The first two rows have several extensions and were checked apart, hence the shift by
        // two: i = 0 is row 2, scribwell.exe, and i = 4 is row 6, LPDfile.
        EXPECT_EQ(t[i + 2].typeKey, rest[i].first);
        EXPECT_EQ(t[i + 2].extensions, std::vector<std::string>{rest[i].second});
    }
    // The lesson book type has no location to look up, because it is opened by the lesson-book
    // program itself. Code that walks the table has to test for that before it reads the value.
    EXPECT_FALSE(t[6].program.has_value());
    EXPECT_EQ(*t[2].program, locRVF);
    // A shortcut is meant to open the book for reading, so folioforge is exchanged for folianto in
    // the same folder, while folianto stays as it is.
    EXPECT_EQ(ShortcutProgram("/opt/s/folianto"), "/opt/s/folianto");
    EXPECT_EQ(ShortcutProgram("/opt/s/folioforge"), "/opt/s/folianto");
}

// ---------------------------------------------------------------- desktop shortcut

TEST_F(StarterTools, ShortcutOnTheDesktop)
{
    auto form = Form();
    const fs::path book = WriteBook(dir / "my books", "Chapter 1.lpd", {});
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    // The desktop as the user's folders name it.
    const fs::path desk = dir / "the desk";
    fs::create_directories(desk);
    // The desktop is found through this file in the configuration folder, which the fixture has
    // moved into the test folder. The folder's name is an unusual one, so a guessed "Desktop"
    // would not pass.
    Put(dir / "xdg config" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desk.string() + "\"\n");
    sink.messages.clear();
    EXPECT_TRUE(form->Snelkoppelingmaken1Click());
    const std::string launcher = Get(desk / "Chapter 1.desktop");
    EXPECT_NE(launcher.find("\"" + book.string() + "\""), std::string::npos) << launcher;
    EXPECT_NE(launcher.find(shell::ExecArgument((dir / "folianto").string())), std::string::npos) << launcher;
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The shortcut is placed on the desktop\nThe file type LPD is associated at your PC");
    ASSERT_TRUE(shell::FindAssociation(".lpd"));

    // Without the write right no launcher can be created in the folder, which must lead to the
    // failure message. Root is not held back by such rights, so the check is left out for that
    // user.
    fs::permissions(desk, fs::perms::owner_read | fs::perms::owner_exec);
    if (geteuid() != 0) {
        EXPECT_FALSE(form->Snelkoppelingmaken1Click());
        EXPECT_EQ(sink.messages.back().text, ShortcutFailed);
    }
}

// ---------------------------------------------------------------- updates

TEST(BookUpdateAddress, Forms)
{
    // Traced: backslashes become slashes, the book's extension becomes .zip, the parts are joined
    // by one slash, https is put in front when no scheme is given, and the whole is put in lower
    // case. With an empty address the zip's name ends up in the place of the host.
    EXPECT_EQ(UpdateAddressFor("Host\\Folder", "Chapter1.lpd"), "https://host/folder/chapter1.zip");
    EXPECT_EQ(UpdateAddressFor("HTTPS://Host/x/", "a.lpd"), "https://host/x/a.zip");
    EXPECT_EQ(UpdateAddressFor("http://host/x", "a.lpd"), "http://host/x/a.zip");
    EXPECT_EQ(UpdateAddressFor("", "Les.LPD"), "https://les.zip");
    // The local name keeps its capitals, unlike the address. Just the last extension is exchanged,
    // so the dot in the folder name "b.c" is left alone.
    EXPECT_EQ(UpdateZipName("/a/b/Les.LPD"), "Les.zip");
    EXPECT_EQ(LocalUpdateZip("/a/b.c/Les.LPD"), "/a/b.c/Les.zip");
}

// Adds the two ends of an update: "site" is what the test server hands out under /files, and
// "folder" is where the user's book lives. The base constructor has already made the test folder
// by the time this one runs.
class BookUpdates : public StarterTools {
protected:
    BookUpdates() { fs::create_directories(site); }
    fs::path site = dir / "site";
    fs::path folder = dir / "book";
};

TEST_F(BookUpdates, FailedTransfersWriteNothing)
{
    testsupport::HttpServer server(site.string());
    const fs::path target = dir / "got.zip";
    for (const char* path : {"/status/401", "/status/404", "/status/500", "/truncated", "/files/none.zip"}) {
        EXPECT_FALSE(GetInetFile(server.Url(path), target.string())) << path;
        EXPECT_FALSE(fs::exists(target)) << path;
        // The address check looks at the status only.
        EXPECT_EQ(IsUrlValid(server.Url(path)), std::string(path) == "/truncated") << path;
    }
    EXPECT_TRUE(IsUrlValid(server.Url("/empty")));

    // Through the command: one message, the book and its folder untouched.
    auto form = Form();
    const fs::path book = WriteBook(folder, "Chapter1.lpd", {});
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    // The port differs from run to run, so the address is built from the running server. The site
    // folder is empty here, and the archive the command asks for cannot be delivered.
    form->Book().updateAddress = "http://127.0.0.1:" + std::to_string(server.Port()) + "/files";
    sink.messages.clear();
    form->Updates1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NoUpdateYet);
    EXPECT_FALSE(fs::exists(folder / "Chapter1.zip"));
}

TEST_F(BookUpdates, GoodArchiveOverHttpsReplacesTheBook)
{
    // The new edition: the book and a document below it, zipped as a package is.
    const fs::path stage = dir / "stage";
    WriteBook(stage, "Chapter1.lpd", {}, "new edition");
    Put(stage / "docs" / "a.txt", "new a");
    Put(stage / "docs" / "locked.txt", "new locked");
    // The archive's name is in lower case because the update address is built that way, although
    // the book is Chapter1.lpd. The entries are given with backslashes and have to unpack into a
    // docs folder. The result is the number of files packed.
    ASSERT_EQ(zipper::CreateFromRoot((site / "chapter1.zip").string(), stage.string(),
                                     {"Chapter1.lpd", "docs\\a.txt", "docs\\locked.txt"}),
              3);
    testsupport::HttpServer server(site.string(), true);
    net::SetCertificateAuthorities(testsupport::ServerCertificate());

    auto form = Form();
    const fs::path book = WriteBook(folder, "Chapter1.lpd", {});
    Put(folder / "docs" / "locked.txt", "old locked");
    // A file that cannot be overwritten must not stop the update: its old text stays, the first
    // message names it, and the rest of the new edition is put in place.
    fs::permissions(folder / "docs" / "locked.txt", fs::perms::owner_read);
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    form->Book().parentBook = NewBook();
    // The plain pointer is remembered to compare identity afterwards. The update swaps in another
    // book, and the parent has to move over to it as the same object, not as a copy or a fresh
    // one.
    tstartplanning* parent = form->Book().parentBook.get();
    // "host\folder" without a scheme: https is put in front.
    form->Book().updateAddress = "127.0.0.1:" + std::to_string(server.Port()) + "\\files";
    sink.messages.clear();
    form->Updates1Click();
    net::SetCertificateAuthorities("");
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, NewBookLoaded);
    EXPECT_EQ(form->Book().title, "new edition");
    EXPECT_EQ(form->Book().changed, 1);
    EXPECT_EQ(form->Book().parentBook.get(), parent);
    EXPECT_EQ(Get(folder / "docs" / "a.txt"), "new a");
    EXPECT_EQ(Get(folder / "docs" / "locked.txt"), "old locked");
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_NE(sink.messages[0].text.find("docs/locked.txt"), std::string::npos);
}

// The book's folder went away while the book was open (a network folder, a removed stick): the
// update arrived, but it has nowhere to go, and "try later" would send the teacher the wrong way.
TEST_F(BookUpdates, AnUpdateThatCannotBeStoredSaysWhy)
{
    const std::vector<uint8_t> bytes = zipper::WriteZip({{"Chapter1.lpd", "new"}});
    std::ofstream(site / "chapter1.zip", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    testsupport::HttpServer server(site.string());
    auto form = Form();
    const fs::path book = WriteBook(folder, "Chapter1.lpd", {});
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    form->Book().updateAddress = "http://127.0.0.1:" + std::to_string(server.Port()) + "/files";
    // The folder goes after the book has been opened, so the address and the transfer are in order
    // and storing is the step that fails. The folder must not be created again just to hold the
    // update.
    fs::remove_all(folder);
    sink.messages.clear();
    form->Updates1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    const std::string& text = sink.messages[0].text;
    EXPECT_NE(text, NoUpdateYet);
    EXPECT_NE(text.find((folder / "Chapter1.zip").string()), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(form->Book().title, "old");
}

TEST_F(BookUpdates, UnsafeArchivesAreRefusedWhole)
{
    testsupport::HttpServer server(site.string());
    auto form = Form();
    const fs::path book = WriteBook(folder, "Chapter1.lpd", {});
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    form->Book().updateAddress = "http://127.0.0.1:" + std::to_string(server.Port()) + "/files/";
    const std::string original = Get(book);
    // The names leave the book's folder in three ways: by climbing, by a full path, and by
    // climbing with backslashes after a harmless start. "sub\\..\\..\\x.txt" comes down to
    // "../x.txt", which from the book's folder is the x.txt in the test folder looked for below.
    for (const std::string bad : {"../x.txt", "/tmp/startertools_abs.txt", "sub\\..\\..\\x.txt"}) {
        // The good entry stands first. If the names were checked while unpacking, the book would
        // already be overwritten when the bad name turned up; its unchanged bytes prove that the
        // check covers the whole archive beforehand.
        const std::vector<uint8_t> bytes = zipper::WriteZip({{"Chapter1.lpd", "replaced"}, {bad, "escape"}});
        std::ofstream(site / "chapter1.zip", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        sink.messages.clear();
        form->Updates1Click();
        ASSERT_EQ(sink.messages.size(), 1u) << bad;
        EXPECT_EQ(sink.messages[0].text.rfind("The update is refused", 0), 0u) << sink.messages[0].text;
        EXPECT_EQ(Get(book), original) << bad;
        EXPECT_FALSE(fs::exists(dir / "x.txt"));
        EXPECT_FALSE(fs::exists("/tmp/startertools_abs.txt"));
        EXPECT_EQ(form->Book().title, "old");
    }
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);  // the refused archive is not kept either

    // Archives beyond the limits say which limit, and write nothing either.
    std::vector<zipper::tzipentry> many;
    // The loop includes its end value, so this makes 100001 empty files. Their total size is
    // nothing, which leaves the count as the reason for refusal.
    for (int i = 0; i <= 100000; ++i) many.push_back({std::to_string(i), ""});
    std::string deep;
    // 2000 times "d/" gives a path 2000 folders deep and 4000 characters long, before the file
    // name is added.
    for (int i = 0; i < 2000; ++i) deep += "d/";
    const std::pair<std::vector<zipper::tzipentry>, std::string> limited[] = {
        {many, "The update is refused: it holds too many files."},
        {{{"Chapter1.lpd", "replaced"}, {"zeros.bin", std::string(4 << 20, '\0')}},
         "The update is refused: it would unpack to too many bytes."},
        {{{"Chapter1.lpd", "replaced"}, {deep + "x.txt", "deep"}},
         "The update is refused: its folder names are too deep or too long."},
    };
    // The exact text is compared, because each limit has to report itself and not one of the
    // others. The folder count stays at one, the book alone, so the downloaded archive is gone as
    // well.
    for (const auto& [entries, message] : limited) {
        const std::vector<uint8_t> bytes = zipper::WriteZip(entries);
        std::ofstream(site / "chapter1.zip", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        sink.messages.clear();
        form->Updates1Click();
        ASSERT_EQ(sink.messages.size(), 1u) << message;
        EXPECT_EQ(sink.messages[0].text, message);
        EXPECT_EQ(Get(book), original);
        files = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(folder)) ++files;
        EXPECT_EQ(files, 1) << message;
    }

    // A safe archive whose book does not read: the open book stays, marked changed.
    const std::vector<uint8_t> bytes = zipper::WriteZip({{"Chapter1.lpd", "damaged"}});
    std::ofstream(site / "chapter1.zip", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Reset so that the mark seen at the end must come from this update. The archive itself is in
    // order, so it does get unpacked over the book on disk. What is open in the window then
    // differs from the file, which is why the book counts as changed.
    form->Book().changed = 0;
    sink.messages.clear();
    form->Updates1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text, NewBookLoaded);
    EXPECT_EQ(form->Book().title, "old");
    EXPECT_EQ(form->Book().changed, 1);
}

TEST_F(StarterTools, UpdateAddressIsKeptAsTypedAndMarksTheBook)
{
    auto form = Form();
    form->Book().changed = 0;
    // Made after the fixture's sink, it takes over the questions while it exists. It notes the
    // caption and passes the call on, so that the prompt is recorded and the typed text is handed
    // out as usual.
    struct tasker : common::trecordingsink {
        std::string caption;
        bool AskText(const std::string& c, const std::string& prompt, std::string& text) override
        {
            caption = c;
            return trecordingsink::AskText(c, prompt, text);
        }
    } asker;
    // The blanks at both ends and around the slash are there to show that the text is stored
    // without trimming or tidying.
    asker.typed = {" www.example.org / books "};
    form->Updateadres1Click();
    EXPECT_EQ(asker.caption, "Update adres");
    EXPECT_EQ(asker.prompts.back(), "www update adress");
    EXPECT_EQ(form->Book().updateAddress, " www.example.org / books ");
    EXPECT_EQ(form->Book().changed, 1);
}

// ---------------------------------------------------------------- zip package

std::vector<std::string> PythonListing(const fs::path& archive)
{
    // The archive is listed by another zip implementation, so a mistake shared by the writer and
    // reader of this program would still show. Names come back in the order of the archive. If
    // python3 cannot be started or does not finish in ten seconds, the list stays short or empty
    // and the comparison fails.
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                        QStringLiteral("import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"),
                                        QString::fromStdString(archive.string())});
    p.waitForFinished(10000);
    std::vector<std::string> names;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names.push_back(l.toStdString());
    return names;
}

TEST_F(StarterTools, ZipPackageHoldsRelativeNames)
{
    Put((dir / "book") / "docs" / "zeta.txt", "z");
    Put((dir / "book") / "docs" / "deep" / "alpha.txt", "a");
    Put(dir / "outside" / "far.txt", "far");
    // The three documents are named in three ways: relative with a backslash, in full below the
    // book's folder, and in full outside it. The first two can be written relative to the book;
    // far.txt cannot, so it is listed but kept out of the package.
    const fs::path book = WriteBook((dir / "book"), "Les.LPD", {"docs\\zeta.txt", ((dir / "book") / "docs" / "deep" / "alpha.txt").string(),
                                                        (dir / "outside" / "far.txt").string()});
    auto form = Form();
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    form->Book().changed = 1;
    sink.messages.clear();
    sink.answers = {common::mrOk};
    std::vector<std::pair<QString, bool>> rows;
    bool farCheckable = true;
    QString label;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tmaakzipform*>(w);
        ASSERT_TRUE(d);
        label = d->Label1->text();
        Shot(d, "zip.png");
        for (int r = 0; r < d->ListView1->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = d->ListView1->topLevelItem(r);
            rows.emplace_back(row->text(0), row->checkState(0) == Qt::Checked);
            if (row->text(0) == QStringLiteral("far.txt")) {
                farCheckable = row->flags() & Qt::ItemIsUserCheckable;
                row->setCheckState(0, Qt::Checked);  // even so, it stays out
            }
        }
        d->OKBtn->click();
    });
    form->Zipbestandmaken1Click();
    EXPECT_EQ(form->Book().changed, 0);  // saved first
    // The rows are sorted by file name without regard to capitals or folder, which puts Les.LPD
    // between far.txt and zeta.txt. The book is a row of its own.
    const std::vector<std::pair<QString, bool>> expected = {
        {"alpha.txt", true}, {"far.txt", false}, {"Les.LPD", true}, {"zeta.txt", true}};
    EXPECT_EQ(rows, expected);
    EXPECT_FALSE(farCheckable);
    EXPECT_EQ(label.toStdString(), "Zip file " + ((dir / "book") / "les.zip").string() + " will be created.");
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages[0].text, "The path of the files will be made relative\nand the folianto will be saved to disk. Continue?");
    EXPECT_EQ(sink.messages.back().text, "Number of zipped files 3");
    // The entries follow the order of the rows, now with their folders and forward slashes. Four
    // rows less far.txt gives the three files of the message.
    EXPECT_EQ(PythonListing((dir / "book") / "les.zip"), (std::vector<std::string>{"docs/deep/alpha.txt", "Les.LPD", "docs/zeta.txt"}));
}

// With the default settings (the book keeps its full paths) the archive's book is relative all the
// same: unpacked in another folder, its item starts with the data file unpacked beside it, and
// the teacher's book on disk keeps its paths.
TEST_F(StarterTools, ZipWithTheDefaultsWorksUnpackedElsewhere)
{
    const fs::path teacher = dir / "teacher";
    Put(teacher / "data" / "class.tbn", "data");
    Put(dir / "tabulon", "x");  // the statistics program beside the window's, for the file check
    auto book = NewBook();
    book->fileName = book->fullFileName = (teacher / "Les.lpd").string();
    ASSERT_EQ(book->saveRelative, 0);
    tstarter& item = AddItem(*book, nullptr, false, "Class");
    item.kind = kindStatistics;
    item.statModule = 1000;
    item.statDataFile = (teacher / "data" / "class.tbn").string();
    lessonbook::WriteBook(*book);
    auto form = Form();
    ASSERT_TRUE(form->OpenBookFile(book->fullFileName));
    sink.answers = {common::mrOk};
    testsupport::OnNextModal([&](QWidget* w) { qobject_cast<Tmaakzipform*>(w)->OKBtn->click(); });
    form->Zipbestandmaken1Click();
    ASSERT_EQ(sink.messages.back().text, "Number of zipped files 2");
    // Read again from disk: packing made the paths relative in the archive's copy alone, and the
    // book in the teacher's folder still names its data file in full.
    EXPECT_EQ(LoadBookFile((teacher / "Les.lpd").string())->root->children.back()->statDataFile,
              (teacher / "data" / "class.tbn").string());

    const fs::path pupil = dir / "pupil" / "unpacked";
    ASSERT_TRUE(zipper::Extract((teacher / "les.zip").string(), pupil.string()).ok());
    // With the teacher's folder gone, a full path left in the package would point at nothing. The
    // data file can then only be found beside the unpacked book.
    fs::remove_all(teacher);
    auto unpacked = Form();
    ASSERT_TRUE(unpacked->OpenBookFile((pupil / "Les.lpd").string()));
    const auto started = StartLastItem(*unpacked);
    ASSERT_EQ(started.size(), 1u);
    const std::vector<std::string>& args = started[0].arguments;
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args[0], "1000");
    EXPECT_EQ(args[1], (pupil / "data" / "class.tbn").string());
    EXPECT_TRUE(fs::is_regular_file(args[1]));

    // The pupil's reader, opened on the unpacked book from its command line, starts the same.
    tstarterprogram readerProgram;
    readerProgram.reader = true;
    // Companion programs are looked for beside the program that runs. The reader stands in another
    // folder than the author window, so it needs its own copy there.
    Put(dir / "pupil" / "tabulon", "x");
    TstarterForm reader((dir / "pupil" / "folianto").string(), {QString::fromStdString((pupil / "Les.lpd").string())},
                        readerProgram);
    // An empty list leaves nothing to search, so the program started below has to be the one
    // beside the reader.
    reader.programSearchRoots = std::vector<std::string>{};
    reader.starteerstekeer();
    ASSERT_FALSE(reader.AuthoringMode());
    const auto pupilStarted = StartLastItem(reader);
    ASSERT_EQ(pupilStarted.size(), 1u);
    EXPECT_EQ(pupilStarted[0].program, (dir / "pupil" / "tabulon").string());
    EXPECT_EQ(pupilStarted[0].arguments,
              (std::vector<std::string>{"1000", (pupil / "data" / "class.tbn").string(), "L23", "W40", "T15", "H35"}));
}

// Two items naming one document (once relative, once in full) give one row and one entry.
TEST_F(StarterTools, ZipListsADocumentNamedTwiceOnce)
{
    Put((dir / "book") / "zeta.txt", "z");
    // Both texts come down to the same file once they are resolved against the book's folder.
    // Comparing them as written would list it twice and pack it twice.
    const fs::path book = WriteBook((dir / "book"), "Les.lpd", {"zeta.txt", ((dir / "book") / "zeta.txt").string()});
    auto form = Form();
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    sink.answers = {common::mrOk};
    QStringList rows;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tmaakzipform*>(w);
        for (int r = 0; r < d->ListView1->topLevelItemCount(); ++r) rows << d->ListView1->topLevelItem(r)->text(0);
        d->OKBtn->click();
    });
    form->Zipbestandmaken1Click();
    EXPECT_EQ(rows, (QStringList{"Les.lpd", "zeta.txt"}));
    EXPECT_EQ(sink.messages.back().text, "Number of zipped files 2");
    EXPECT_EQ(PythonListing((dir / "book") / "les.zip"), (std::vector<std::string>{"Les.lpd", "zeta.txt"}));
}

TEST_F(StarterTools, ZipOfOneSortedRowAndCancel)
{
    Put((dir / "book") / "zeta.txt", "z");
    Put((dir / "book") / "alpha.txt", "a");
    const fs::path book = WriteBook((dir / "book"), "Les.lpd", {"zeta.txt", "alpha.txt"});
    auto form = Form();
    ASSERT_TRUE(form->OpenBookFile(book.string()));
    // Only the first row after sorting is checked: its own file is zipped.
    sink.answers = {common::mrOk};
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tmaakzipform*>(w);
        // The documents were added as zeta, alpha, but the sorted rows are alpha.txt, Les.lpd,
        // zeta.txt. Row 0 must lead to alpha.txt; a row number used on the unsorted files would
        // pack something else. It also shows that the book can be left out.
        for (int r = 0; r < d->ListView1->topLevelItemCount(); ++r)
            d->ListView1->topLevelItem(r)->setCheckState(0, r == 0 ? Qt::Checked : Qt::Unchecked);
        d->OKBtn->click();
    });
    form->Zipbestandmaken1Click();
    EXPECT_EQ(PythonListing((dir / "book") / "les.zip"), std::vector<std::string>{"alpha.txt"});
    EXPECT_EQ(sink.messages.back().text, "Number of zipped files 1");

    // Cancel writes nothing, but the book was saved.
    fs::remove((dir / "book") / "les.zip");
    form->Book().changed = 1;
    sink.answers = {common::mrOk};
    testsupport::OnNextModal([&](QWidget* w) { qobject_cast<Tmaakzipform*>(w)->CancelBtn->click(); });
    form->Zipbestandmaken1Click();
    EXPECT_FALSE(fs::exists((dir / "book") / "les.zip"));
    EXPECT_EQ(form->Book().changed, 0);

    // A missing document stops the command before anything is saved.
    fs::remove((dir / "book") / "zeta.txt");
    // The check on missing documents comes before the question and the save. That is why no answer
    // is queued, the sink stays empty and the book is still marked as changed.
    form->Book().changed = 1;
    sink.messages.clear();
    QString unknown;
    testsupport::OnNextModalOf<TForm5>([&](TForm5& w) {
        unknown = w.Memo1->toPlainText();
        w.OKBtn->click();
    });
    form->Zipbestandmaken1Click();
    EXPECT_TRUE(sink.messages.empty());  // the result window said it
    EXPECT_TRUE(unknown.contains(QStringLiteral("zeta.txt"))) << unknown.toStdString();
    EXPECT_EQ(form->Book().changed, 1);
    EXPECT_FALSE(fs::exists((dir / "book") / "les.zip"));
}

// A package that cannot replace the old one (write-protected, as on a locked share) says why, in
// the message's own English on any desktop (a Turkish reason would lose its letters), and the old
// package stays whole.
TEST_F(StarterTools, ZipThatCannotBeWrittenSaysWhyAndKeepsTheOldPackage)
{
    for (const char* language : {"en_US.UTF-8", "tr_TR.UTF-8"}) {
        // The desktop language lasts as long as this object, one turn of the loop. If a language
        // is not installed the whole test is skipped from there on, saying which one is missing.
        testsupport::DesktopLocale desktop(language);
        if (!desktop.Active()) GTEST_SKIP() << desktop.Missing();
        SCOPED_TRACE(language);
        // A folder for each language, since the write-protected package of the first turn would
        // get in the way of setting up the second.
        const fs::path folder = dir / ("book_" + desktop.Name());
        fs::create_directories(folder);
        Put(folder / "alpha.txt", "a");
        const fs::path book = WriteBook(folder, "Les.lpd", {"alpha.txt"});
        const fs::path zip = folder / "les.zip";
        Put(zip, "old package");
        fs::permissions(zip, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        auto form = Form();
        ASSERT_TRUE(form->OpenBookFile(book.string()));
        sink.messages.clear();
        sink.answers = {common::mrOk};
        testsupport::OnNextModal([&](QWidget* w) { qobject_cast<Tmaakzipform*>(w)->OKBtn->click(); });
        form->Zipbestandmaken1Click();
        ASSERT_FALSE(sink.messages.empty());
        const std::string& text = sink.messages.back().text;
        EXPECT_EQ(text.rfind("The file " + zip.string() + " cannot be saved.", 0), 0u) << text;
        EXPECT_NE(text.find(": Permission denied"), std::string::npos) << text;
        // The old bytes must survive and no .tmp file may remain beside them, so a failed write
        // has to clean up after itself.
        EXPECT_EQ(Get(zip), "old package");
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

}  // namespace
