// The data table's file commands driven through their menu entries and tool buttons offscreen:
// the file dialogs, the save prompt and the small dialogs answered as a user would, the result
// checked on the current data set, the files written and the messages shown.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/messages/messages.h"
#include "platform/shell/shell.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/settings.h"
#include "stats/data/datasetfile.h"
#include "stats/app/globals.h"
#include "stats/data/variable.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/importforms/importforms.h"
#include "testsupport/qtapp.h"
#include "testsupport/scratchmount.h"
#include "testsupport/userhome.h"
#include "testsupport/ui/modal.h"

using namespace stats;
namespace fs = std::filesystem;

namespace {

// Returns the raw bytes: binary mode keeps CR LF pairs as they are, which the export test compares
// exactly. A file that can't be opened gives an empty string, not an error, so a missing file
// looks like an empty one here.
std::string ReadAll(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
}

// Holds what the tests share: the recording sink that stands in for the message boxes, the window
// and a scratch folder. The data set is not a member, because the commands work on the global
// CurrentDataSet; a test sets it before opening the window. Answers, for dialogs and prompts
// alike, are queued before the command is triggered.
struct FileCommands : ::testing::Test {
    common::trecordingsink sink;
    std::unique_ptr<Tppnform> w;
    fs::path dir;

    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process get the same name, so TearDown has to empty it for the
        // next one.
        dir = fs::temp_directory_path() / ("filecommands" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The window goes first, so that it is never alive while CurrentDataSet is null.
        w.reset();
        CurrentDataSet.reset();
        fs::remove_all(dir);
    }
    // A data set of an integer x and a text t with n cases (x = 1 .. n), saved to name when given.
    static std::unique_ptr<tsetup> Make(int n, int16_t secondkind = KindText) {
        // Variable 0 is always x and variable 1 is t; the other kind for t lets a test build a
        // file that differs in that one kind. The tests index the variables by these positions.
        auto ds = NewDataSet();
        ds->variables->Add(tvariabele::Create("x", KindInteger));
        ds->variables->Add(tvariabele::Create("t", secondkind));
        // The record is laid out once both variables are in and before the first case is added,
        // since the cases are stored in that layout.
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        for (int i = 0; i < n; ++i) {
            tgegrecord h;
            // x counts from 1 while cases count from 0: the case at index 2 holds x = 3. t is
            // never set, so it keeps its blank value, which the text export shows as ''.
            h.intvalue = i + 1;
            SetCaseValue(*ds, (*ds->variables)[0], AddCase(*ds), h);
        }
        // A fresh set counts as unchanged, so replacing it raises no save prompt. A test that
        // wants the prompt sets changed to true itself.
        ds->changed = false;
        return ds;
    }
    // Takes the data set over and destroys it on return, so that just the file remains. The
    // messages of this save are cleared, which lets a test count messages from zero afterwards.
    std::string Saved(const std::string& name, std::unique_ptr<tsetup> ds) {
        const std::string path = (dir / name).string();
        SaveDataSetAs(*ds, path);
        sink.messages.clear();
        return path;
    }
    // May be called while an earlier window is still open: the new one is built first, then the
    // old one is destroyed by the assignment.
    void Open() {
        w = std::make_unique<Tppnform>();
        w->resize(1000, 700);
        w->prepareform();
        w->prepareformulier();
        w->show();
        // Delivers the pending show and layout events, so that visibility and geometry can be read
        // right after Open.
        QApplication::processEvents();
    }
    // Looks for a menu action of that name first and for a tool button second, so a test can name
    // either. A modal dialog runs inside this call, so its answer must be queued beforehand. The
    // ASSERT for an unknown name leaves this helper, not the calling test, which goes on with its
    // own checks.
    void Trigger(const char* name) {
        if (auto* a = w->findChild<QAction*>(QString::fromLatin1(name))) {
            a->trigger();
        } else {
            auto* b = w->findChild<QToolButton*>(QString::fromLatin1(name));
            ASSERT_NE(b, nullptr) << name;
            b->click();
        }
    }
    // The next file dialog chooses path; an empty path cancels it.
    static void ChooseFile(const std::string& path, bool* shown = nullptr) {
        // path is copied because the answer runs later, when the dialog opens. shown is a bare
        // pointer, so the caller's variable must live until then.
        testsupport::OnNextModal([path, shown](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            if (shown) *shown = d != nullptr;
            if (!d || path.empty()) {
                // Also closes a dialog that is not a file dialog, which would otherwise keep the
                // command waiting; shown is then false.
                if (auto* dialog = qobject_cast<QDialog*>(m)) dialog->reject();
                return;
            }
            d->selectFile(QString::fromStdString(path));
            // QFileDialog makes accept protected, while it is public in QDialog. The call through
            // the base class still runs the file dialog's own version, as accept is virtual.
            static_cast<QDialog*>(d)->accept();
        });
    }
    // Compares the whole text, double spaces included, but neither caption nor kind. It looks
    // through all recorded messages, so others before or after do not matter; tests that care
    // about the number check the size themselves.
    bool Said(const std::string& text) const {
        for (const auto& m : sink.messages)
            if (m.text == text) return true;
        return false;
    }
    // isVisible is also false while the window itself is hidden, so this means something only
    // after the window is shown.
    bool GridsShown() const { return w->PageControl1->isVisible(); }
};

TEST_F(FileCommands, OpenReadsFirstAndKeepsEverythingOnCancelOrDamage) {
    const std::string good = Saved("good.tbn", Make(3));
    // The damaged file is the first half of these bytes: it begins as a real data file and breaks
    // off.
    const std::string bytes = ReadAll(good);
    const std::string truncated = (dir / "short.tbn").string();
    { std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2); }

    CurrentDataSet = Make(1);
    // Without this mark there would be no save prompt to answer with Cancel or No.
    CurrentDataSet->changed = true;
    tsetup* before = CurrentDataSet.get();
    Open();
    // Cancel at the save prompt.
    sink.answers.push_back(common::mrCancel);
    ChooseFile(good);
    Trigger("Openfile1");
    EXPECT_EQ(CurrentDataSet.get(), before);
    EXPECT_TRUE(CurrentDataSet->changed);
    // A truncated file: its message, no prompt, the data set stays.
    sink.messages.clear();
    ChooseFile(truncated);
    Trigger("OpenButton1");
    EXPECT_EQ(CurrentDataSet.get(), before);
    // The save prompt is recorded as a message too, so a single message proves that the file was
    // read, and refused, before the question was asked.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(truncated));
    // "No" at the prompt: the file replaces the data set.
    sink.answers.push_back(common::mrNo);
    ChooseFile(good);
    Trigger("Openfile1");
    ASSERT_NE(CurrentDataSet.get(), nullptr);
    // Three cases can only come from the file, as the set that was open had one.
    EXPECT_EQ(CurrentDataSet->cases->Count(), 3);
    EXPECT_EQ(CurrentDataSet->path, good);
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("good.tbn"))) << w->windowTitle().toStdString();
    EXPECT_TRUE(GridsShown());
}

TEST_F(FileCommands, SaveAsksForAPathOnlyForANewDataSet) {
    for (const char* entry : {"Save1", "SaveButton1"}) {
        SCOPED_TRACE(entry);
        CurrentDataSet = Make(2);
        Open();
        // Each entry gets a file of its own, so the check that it exists can't be met by the file
        // of the round before.
        const std::string path = (dir / (std::string(entry) + ".tbn")).string();
        bool shown = false;
        ChooseFile(path, &shown);
        Trigger(entry);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(Said("The file  " + path + " is saved on disk"));
        // Loaded (a path now): written at once; a dialog would be closed and counted.
        sink.messages.clear();
        CurrentDataSet->changed = true;
        shown = false;
        // If a dialog did open, the command would wait in it and the test would hang. The timer
        // fires inside that wait, closes the dialog and notes it. If none opens, it fires in the
        // event loop further down.
        QTimer::singleShot(300, [&shown] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                shown = true;
                m->close();
            }
        });
        Trigger(entry);
        EXPECT_FALSE(CurrentDataSet->changed);
        EXPECT_TRUE(Said("The file  " + path + " is saved on disk"));
        // The timer has run before `shown` goes out of scope.
        QElapsedTimer waited;
        // The wait of 500 ms starts after the 300 ms timer was set, so the timer is due well
        // within it.
        waited.start();
        while (waited.elapsed() < 500) QApplication::processEvents();
        EXPECT_FALSE(shown);
        // The next round replaces CurrentDataSet, so the window that shows the old one is closed
        // first.
        w.reset();
    }
}

// Run from an install the user may not write in (the program folder, current, read-only here),
// the first save of a new data set starts in the user's documents, and Save As too.
TEST_F(FileCommands, AnInstallTheUserMayNotWriteInSavesInTheDocuments) {
    testsupport::tscratchmount install;
    // Skips before the working folder and DataFolder are touched, so nothing has to be put back on
    // this path.
    if (!install.Mounted()) GTEST_SKIP() << install.Reason();
    testsupport::tuserhome home;
    const std::string savedData = DataFolder;
    // Restores the working folder in its destructor, which also covers a failing ASSERT. It is
    // declared after install and so destroyed before it: the process has left the mounted folder
    // by the time install is cleaned up.
    struct tback {
        fs::path folder = fs::current_path();
        ~tback() { fs::current_path(folder); }
    } back;
    ASSERT_TRUE(install.MakeReadOnly());
    fs::current_path(install.Path(""));
    // Worked out after the folder was made read-only, since the result has to depend on whether
    // the user may write there.
    DataFolder = shell::UserFilesFolder(install.Path(""));
    for (const char* entry : {"SaveButton1", "SaveAs1"}) {
        SCOPED_TRACE(entry);
        CurrentDataSet = Make(2);
        Open();
        QString shown;
        testsupport::OnNextModal([&shown](QWidget* m) {
            // Notes the folder in which the dialog starts and then cancels, so nothing is written.
            // If no file dialog appears, shown stays empty and the comparison fails.
            if (auto* d = qobject_cast<QFileDialog*>(m)) shown = d->directory().absolutePath();
            if (auto* dialog = qobject_cast<QDialog*>(m)) dialog->reject();
        });
        Trigger(entry);
        EXPECT_EQ(shown.toStdString(), home.Documents());
        w.reset();
    }
    // Put back by hand, unlike the working folder: no check in the loop above leaves the test
    // early. An ASSERT added there would skip this line and pass the changed folder on to later
    // tests.
    DataFolder = savedData;
}

TEST_F(FileCommands, CloseHidesTheGridsUntilNew) {
    CurrentDataSet = Make(2);
    Open();
    ASSERT_TRUE(GridsShown());
    auto* status = w->findChild<QWidget*>(QStringLiteral("StatusBar1"));
    ASSERT_NE(status, nullptr);
    // A copy taken before closing, to compare with after the layout has had its chance to move the
    // bar.
    const QRect statusAt = status->geometry();
    Trigger("Close1");
    EXPECT_FALSE(GridsShown());
    // The window keeps its layout: the status bar stays at the bottom, not in the middle.
    QApplication::processEvents();
    EXPECT_EQ(status->geometry(), statusAt);
    // Closing leaves an empty data set in place, not a null pointer, so code that reads
    // CurrentDataSet still finds an object with 0 variables.
    ASSERT_NE(CurrentDataSet.get(), nullptr);
    EXPECT_EQ(CurrentDataSet->variables->Count(), 0);
    Trigger("Newfile1");
    EXPECT_TRUE(GridsShown());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("<New>"))) << w->windowTitle().toStdString();
}

TEST_F(FileCommands, MergeRefusesOtherLayoutsAndAppendsEqualKinds) {
    // A file with x alone, so one variable against the two of the open set, and no cases.
    const std::string fewer = [&] {
        auto ds = NewDataSet();
        ds->variables->Add(tvariabele::Create("x", KindInteger));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        return Saved("fewer.tbn", std::move(ds));
    }();
    const std::string otherkind = Saved("kind.tbn", Make(2, KindReal));
    // Same kinds in the same order, but the first variable is called p. Merging must accept it, so
    // kinds decide and names do not, and the open set keeps its own name x.
    const std::string equal = [&] {
        auto ds = Make(4);
        (*ds->variables)[0].name = "p";
        return Saved("equal.tbn", std::move(ds));
    }();
    // A null message means that the merge succeeds. The order matters, as all rounds work on one
    // data set: the two refusals must leave 3 cases and changed false, and the last adds 4 to
    // reach 7.
    struct Case { std::string path; const char* message; int cases; } cases[] = {
        {fewer, "The number of variables is not equal", 3},
        {otherkind, "Variable t are not equal", 3},
        {equal, nullptr, 7},
    };
    CurrentDataSet = Make(3);
    Open();
    for (const Case& c : cases) {
        sink.messages.clear();
        ChooseFile(c.path);
        Trigger("Merge1");
        EXPECT_EQ(CurrentDataSet->cases->Count(), c.cases) << c.path;
        if (c.message) {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].caption, "Merge");
            EXPECT_FALSE(CurrentDataSet->changed);
        } else {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_TRUE(CurrentDataSet->changed);
            EXPECT_EQ((*CurrentDataSet->variables)[0].name, "x");
        }
    }
    // The status bar must follow the merge and show the new count of 7.
    EXPECT_NE(w->StatusText(0).find("7"), std::string::npos) << w->StatusText(0);
}

TEST_F(FileCommands, TextExportWritesTheFileAndKeepsTheOldOneOnFailure) {
    CurrentDataSet = Make(1);
    // The set has a name but no path; the proposed file name is expected to come from this name
    // with its extension replaced: survey.tbn gives survey.txt.
    CurrentDataSet->name = "survey.tbn";
    Open();
    QString proposed;
    const std::string path = (dir / "survey.txt").string();
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(d, nullptr);
        // Title and proposed path are joined by "|" so that one string carries both out of the
        // dialog: the start is checked for the title, the end for the file name.
        proposed = d->windowTitle() + "|" + d->selectedFiles().value(0);
        d->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(d)->accept();
    });
    Trigger("ASCII1");
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("File store as ASCII|"))) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("survey.txt"))) << proposed.toStdString();
    // The header puts the text variable in quotes and the integer one not. The one case has x = 1
    // and a t that was never filled, hence x:1 and t:'', with a tab between and CR LF after both
    // lines.
    EXPECT_EQ(ReadAll(path), "x\t\"t\"\r\nx:1\tt:''\r\n");
    EXPECT_TRUE(Said("The file is written to disk, separated by tabs"));
    // A folder that cannot be written: the platform's message, the older file whole.
    sink.messages.clear();
    // Replaces all permissions of the folder: files in it can still be reached and read, but none
    // can be created or replaced by name.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not hold back a superuser, so there the folder stays writable and this
    // part is passed over.
    if (access(dir.c_str(), W_OK) != 0) {
        ChooseFile(path);
        Trigger("ASCIISPSS1");
        EXPECT_EQ(ReadAll(path), "x\t\"t\"\r\nx:1\tt:''\r\n");
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, common::mtError);
    }
    // Needed for TearDown too, which can't delete the files from a folder without write
    // permission.
    fs::permissions(dir, fs::perms::owner_all);
}

// Pupils' folders and file names with letters outside ASCII (some outside Windows-1252, which the
// kept name is), marks a shell would read and a leading "-": each file opens and saves under its
// own name, which the window's title shows whole, and the text export proposes that name, whole,
// with ".txt".
TEST_F(FileCommands, PupilsFileNamesOpenSaveAndProposeTheirTextExportWhole) {
    // u8path reads the literal as UTF-8. Spaces, brackets and accents in the folder names put the
    // whole path to the test, not just the file name.
    const fs::path folder = dir / fs::u8path("Mijn lessen/Opdracht \u00e9\u00e9n (kopie)");
    fs::create_directories(folder);
    CurrentDataSet = Make(1);
    Open();
    for (const std::string stem : {"Zo\u00eb's enqu\u00eate 2", "\u00dcnal-\u015eahin \u03b1", "data #1 & 2 %20", "-x"}) {
        SCOPED_TRACE(stem);
        const std::string path = (folder / fs::u8path(stem + ".tbn")).string();
        // Saved outside the window, with 2 cases against the 1 of the set that is open at first.
        // The temporary set lives until the end of this statement.
        SaveDataSetAs(*Make(2), path);
        ChooseFile(path);
        Trigger("Openfile1");
        ASSERT_EQ(CurrentDataSet->cases->Count(), 2);
        EXPECT_EQ(CurrentDataSet->path, path);
        EXPECT_EQ(w->windowTitle(), QString::fromStdString("Data analysis | File " + stem + ".tbn"));

        QString proposed;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            proposed = d->selectedFiles().value(0);
            static_cast<QDialog*>(d)->reject();
        });
        Trigger("ASCII1");
        // The slash pins the start of the name: without it a proposal with something put before
        // the stem, as for "-x", would pass as well.
        EXPECT_TRUE(proposed.endsWith(QString::fromStdString("/" + stem + ".txt"))) << proposed.toStdString();

        const std::string copy = (folder / fs::u8path(stem + " (2).tbn")).string();
        ChooseFile(copy);
        Trigger("SaveAs1");
        EXPECT_TRUE(fs::is_regular_file(copy));
        // Save As moves the data set to the new file: its path is now the copy, no longer the file
        // it was opened from.
        EXPECT_EQ(CurrentDataSet->path, copy);
    }
}

TEST_F(FileCommands, TextImportNeedsASeparatorAndReplacesTheDataSet) {
    const std::string file = (dir / "in.txt").string();
    { std::ofstream(file) << "a;b\n1;x\n2;y\n"; }
    CurrentDataSet = Make(1);
    tsetup* before = CurrentDataSet.get();
    Open();
    auto answer = [&](bool anySeparator) {
        // anySeparator is captured by value because it is a parameter of the outer lambda and gone
        // by the time the dialog opens. file belongs to the test and can be used by reference.
        testsupport::OnNextModal([&, anySeparator](QWidget* m) {
            auto* f = qobject_cast<Tasciiform*>(m);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Import ASCII file"));
            EXPECT_FALSE(f->OKBtn->isEnabled());
            f->FileEdit->setText(QString::fromStdString(file));
            EXPECT_TRUE(f->OKBtn->isEnabled());
            // Clears whatever the form ticks by default, so that the first round really has no
            // separator. The second ticks box 0 alone, which must split "a;b" into two variables.
            for (QCheckBox* box : f->Separator) box->setChecked(false);
            if (anySeparator) f->Separator[0]->setChecked(true);
            f->OKBtn->click();
        });
    };
    answer(false);
    Trigger("Import1");
    EXPECT_TRUE(Said("No separator selected"));
    EXPECT_EQ(CurrentDataSet.get(), before);
    answer(true);
    Trigger("Import1");
    ASSERT_NE(CurrentDataSet.get(), before);
    EXPECT_EQ(CurrentDataSet->variables->Count(), 2);
    // The file has three lines, but the first gives the names a and b, which leaves 2 cases. b
    // holds x and y and so becomes text.
    EXPECT_EQ(CurrentDataSet->cases->Count(), 2);
    EXPECT_EQ((*CurrentDataSet->variables)[1].kind, KindText);
    EXPECT_FALSE(w->busy);
}

TEST_F(FileCommands, TextImportReadsUtf8AndWindows1252Files) {
    // The same class list as a web form (UTF-8, with or without a byte-order mark, CRLF line
    // ends) and as a Dutch spreadsheet (Windows-1252) saves it: every name keeps its letters.
    struct tcase {
        const char* what;
        std::string bytes;
    };
    // The three entries hold the same table and differ in encoding, byte-order mark and line ends.
    // The first also lacks a line end after the last row, and that row must still count as a case.
    const tcase cases[] = {
        {"UTF-8", "Naam;Cijfer\nZo\xC3\xAB;7,5\nRen\xC3\xA9;6\nJ\xC3\xBCrgen;8"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFNaam;Cijfer\r\nZo\xC3\xAB;7,5\r\nRen\xC3\xA9;6\r\nJ\xC3\xBCrgen;8\r\n"},
        {"Windows-1252", "Naam;Cijfer\r\nZo\xEB;7,5\r\nRen\xE9;6\r\nJ\xFCrgen;8\r\n"},
    };
    const std::string file = (dir / "class.txt").string();
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        { std::ofstream(file, std::ios::binary) << c.bytes; }
        CurrentDataSet = Make(1);
        Open();
        testsupport::OnNextModal([&](QWidget* m) {
            auto* f = qobject_cast<Tasciiform*>(m);
            ASSERT_NE(f, nullptr);
            // The separator boxes stay as the form sets them, so this also shows that semicolon
            // files are read with the defaults.
            f->FileEdit->setText(QString::fromStdString(file));
            f->OKBtn->click();
        });
        Trigger("Import1");
        const tsetup& ds = *CurrentDataSet;
        ASSERT_EQ(ds.variables->Count(), 2);
        // A byte-order mark that was not removed would end up in front of this first name.
        EXPECT_EQ((*ds.variables)[0].name, "Naam");
        // One value with a decimal comma, 7,5, makes the whole column real, although 6 and 8 are
        // whole numbers.
        EXPECT_EQ((*ds.variables)[1].kind, KindReal);
        ASSERT_EQ(ds.cases->Count(), 3);
        // In memory the text is Windows-1252 whatever the file used: the two UTF-8 bytes C3 AB
        // must arrive as the single byte EB.
        const char* names[] = {"Zo\xEB", "Ren\xE9", "J\xFCrgen"};
        bool nottext = false, asnumber = false;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(CaseValueText(&ds, &(*ds.variables)[0], &(*ds.cases)[i], nottext, asnumber), names[i]) << i;
        // 7.5 has an exact binary form, so comparing for equality is sound here.
        EXPECT_EQ(CaseReal((*ds.variables)[1], (*ds.cases)[0]), extended(7.5));
        w.reset();
    }
}

TEST_F(FileCommands, SpreadsheetImportReplacesTheDataSetAfterThePrompt) {
    const std::string file = (dir / "sheet.csv").string();
    { std::ofstream(file) << "name;score\nAnn;1\nBob;2\n"; }
    CurrentDataSet = Make(1);
    CurrentDataSet->changed = true;
    tsetup* before = CurrentDataSet.get();
    Open();
    // Answers the import form alone; the save prompt takes its answer from sink.answers. Both have
    // to be queued again before each Trigger, as each serves once.
    auto answer = [&] {
        testsupport::OnNextModal([&](QWidget* m) {
            auto* f = qobject_cast<Texcelform*>(m);
            ASSERT_NE(f, nullptr);
            f->FileEdit->setText(QString::fromStdString(file));
            f->OKBtn->click();
        });
    };
    sink.answers.push_back(common::mrCancel);
    answer();
    Trigger("ImportExcelfile1");
    EXPECT_EQ(CurrentDataSet.get(), before);
    // No means go on without saving, so this time the import replaces the changed set.
    sink.answers.push_back(common::mrNo);
    answer();
    Trigger("ImportExcelfile1");
    ASSERT_NE(CurrentDataSet.get(), before);
    EXPECT_EQ(CurrentDataSet->cases->Count(), 2);
    EXPECT_EQ((*CurrentDataSet->variables)[0].kind, KindText);
    // The kind follows from the values under the header: 1 and 2 give an integer variable, Ann and
    // Bob a text one.
    EXPECT_EQ((*CurrentDataSet->variables)[1].kind, KindInteger);
    EXPECT_TRUE(GridsShown());
    EXPECT_FALSE(w->busy);
}

TEST_F(FileCommands, ThePlotMenuRunsTheSameCommands) {
    CurrentDataSet = Make(2);
    // Built by hand and not through Open, because plot mode has to be chosen before prepareform
    // runs.
    w = std::make_unique<Tppnform>();
    w->UsePlotMode();
    w->prepareform();
    w->show();
    QApplication::processEvents();
    Trigger("Close2");
    EXPECT_FALSE(GridsShown());
    Trigger("NewButton2");
    EXPECT_TRUE(GridsShown());
    EXPECT_EQ(CurrentDataSet->variables->Count(), 0);
}

TEST_F(FileCommands, AddRecordsAppendsBlankCases) {
    CurrentDataSet = Make(20);
    Open();
    testsupport::OnNextModal([](QWidget* m) {
        auto* f = qobject_cast<Taddrecordsform*>(m);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->SizeLabel->text(), QStringLiteral(" File size:  20"));
        f->SpinEdit1->setValue(5);
        f->OKBtn->click();
    });
    Trigger("Addrecords1");
    ASSERT_EQ(CurrentDataSet->cases->Count(), 25);
    // Index 24 is the last of the five added cases, 20 to 24. Its x must be the missing value, not
    // 0, which would count as data.
    EXPECT_EQ(CaseInteger((*CurrentDataSet->variables)[0], (*CurrentDataSet->cases)[24]), MissingInteger);
    EXPECT_EQ(w->DrawGrid1->RowCount(), 35);
    // The added records are work to keep: New asks first, and Cancel keeps them.
    EXPECT_TRUE(CurrentDataSet->changed);
    tsetup* const before = CurrentDataSet.get();
    sink.messages.clear();
    sink.answers.push_back(common::mrCancel);
    Trigger("NewButton1");
    // The one message is the save prompt, which shows that adding records alone is enough to bring
    // it up.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(CurrentDataSet.get(), before);
    EXPECT_EQ(CurrentDataSet->cases->Count(), 25);
}

TEST_F(FileCommands, InfoAboutFileEditsTheCommentLines) {
    CurrentDataSet = Make(1);
    CurrentDataSet->comments = {"first"};
    Open();
    // The rounds build on one another, as each first expects the memo to read "first". The round
    // that really changes the comments therefore comes last: it keeps that 1 line and adds 11
    // default ones, which makes 12. Cancel must drop the added lines, and OK without an edit must
    // not mark the set as changed.
    struct Case { bool ok; bool addDefault; size_t lines; bool changed; } cases[] = {
        {false, true, 1, false},
        {true, false, 1, false},  // nothing edited
        {true, true, 12, true},
    };
    for (const Case& c : cases) {
        // Cleared each round, so that the flag checked below comes from this round's dialog.
        CurrentDataSet->changed = false;
        testsupport::OnNextModal([c](QWidget* m) {
            auto* f = qobject_cast<Tuitlegform*>(m);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("first"));
            if (c.addDefault) f->DefaultBtn->click();
            (c.ok ? f->OKBtn : f->CancelBtn)->click();
        });
        Trigger("Infoaboutfile1");
        EXPECT_EQ(CurrentDataSet->comments.size(), c.lines);
        EXPECT_EQ(CurrentDataSet->changed, c.changed);
    }
    EXPECT_EQ(CurrentDataSet->comments[1], "Name file: ...........");
    EXPECT_EQ(CurrentDataSet->comments[11], "2.....................................");
}

// "Website" opens the profile's address; without one it is greyed when the Help menu opens.
TEST_F(FileCommands, WebsiteIsGreyedWhileTheProfileHoldsNoAddress) {
    CurrentDataSet = Make(1);
    tinstelobject profile;
    // profile is a local object, so the global pointer must be set back to the old one before the
    // test ends, or it would point to a destroyed object.
    tinstelobject* const old = CurrentProfile;
    CurrentProfile = &profile;
    for (auto [www, enabled] : {std::pair{"", false}, std::pair{"https://example.org/tabulon", true}}) {
        profile.www = www;
        Open();
        QAction* website = w->findChild<QAction*>(QStringLiteral("Website1"));
        ASSERT_NE(website, nullptr);
        auto* help = qobject_cast<QMenu*>(website->parent());
        ASSERT_NE(help, nullptr);
        // popup returns at once, where exec would wait for a choice. The menu has to be opened
        // before isEnabled is read, since the entry is updated on opening.
        help->popup(QPoint(0, 0));
        QApplication::processEvents();
        EXPECT_EQ(website->isEnabled(), enabled) << www;
        help->hide();
        // Takes the place of the real opener, so no browser starts. It is new in each round, so
        // the count begins at zero: 0 without an address, 1 with one.
        shell::trecordingopener opener;
        if (website->isEnabled()) website->trigger();
        EXPECT_EQ(opener.Opened().size(), enabled ? 1u : 0u) << www;
    }
    CurrentProfile = old;
}

TEST_F(FileCommands, NameSetsTheUserNameOfPrintedOutput) {
    CurrentDataSet = Make(1);
    Open();
    const std::string old = PrintUserName;
    // One name is queued for two prompts. The first uses it up, and the second finds none and
    // counts as cancelled.
    sink.typed.push_back("Jan");
    Trigger("Name1");
    EXPECT_EQ(PrintUserName, "Jan");
    EXPECT_EQ(sink.prompts.back(), "State name user program");
    Trigger("Name1");  // Cancel keeps it
    EXPECT_EQ(PrintUserName, "Jan");
    // The user name is global and would otherwise carry over into later tests.
    PrintUserName = old;
}

}  // namespace
