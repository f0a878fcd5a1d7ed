// The reader's remaining commands: the file check with its five programs and Dutch lines, the
// menu option, updates and the update address, read-only marking and removing the associations.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QStackedWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/bookupdate.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/filecheck.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/reader/readermodules.h"
#include "platform/zip/zip.h"
#include "testsupport/httpserver.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

// Reads the bytes in binary mode, so the carriage returns of an ini file count in a comparison. A
// file that cannot be opened gives an empty string.
std::string Get(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// gtest builds a new fixture for each test, so each one starts with an empty folder and an empty
// message list. What a command reads at the start, such as the locations file, has to be written
// before Form is called, and the sink's answers set before the command that asks.
class ReaderCommands : public ::testing::Test {
protected:
    ReaderCommands()
    {
        fs::create_directories(dir);
        // Set before a window exists, so that whatever follows the XDG variables works in the
        // test's folder and not in the account's own. The blank in both names tries out paths with
        // blanks as well.
        setenv("XDG_DATA_HOME", (dir / "xdg data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "xdg config").c_str(), 1);
    }
    ~ReaderCommands() override
    {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        // The error_code overload does not throw for a file system error; an exception leaving
        // this destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Writes a book with one top item per kind, in the order given, and returns its path so that
    // the call can stand inside Form(...).
    fs::path BookWith(const fs::path& file, std::initializer_list<int32_t> kinds, const std::string& title = "oud")
    {
        auto book = NewBook(FoliantoFormat());
        book->title = title;
        // A new book comes with an item of its own; without this, {kindMap} would give a book of
        // two items.
        book->root->children.clear();
        for (int32_t kind : kinds) {
            auto item = tstarter::Create(*book, FoliantoFormat());
            item->kind = kind;
            book->root->children.push_back(std::move(item));
        }
        fs::create_directories(file.parent_path());
        // WriteBook takes no path: the book itself carries the name it is written under.
        book->fileName = book->fullFileName = file.string();
        WriteBook(*book, FoliantoFormat());
        return file;
    }
    std::unique_ptr<TstarterForm> Form(const fs::path& book, bool authoring = false)
    {
        QStringList args{QString::fromStdString(book.string())};
        // KELDRO among the arguments starts the window in the authoring mode, whose commands some
        // tests call.
        if (authoring) args.prepend(QStringLiteral("KELDRO"));
        auto form = std::make_unique<TstarterForm>((dir / "folianto").string(), args, FoliantoStarter());
        // The empty list must be there before starteerstekeer, which looks for missing programs
        // under these roots; otherwise the machine's own programs could change the outcome.
        form->programSearchRoots = std::vector<std::string>{};
        form->starteerstekeer();
        return form;
    }
    // The process id keeps test programs that run side by side out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("readercommands_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
};

TEST_F(ReaderCommands, FileCheckLinesOfTheFivePrograms)
{
    tguide guide = NewGuide((dir / "folianto").string(), FoliantoFormat());
    ReadGuideIniText(guide, "[PATHVANE]\r\nTABULON=\r\nPOLL=\r\nKQ=\r\nIDEAMESH=\r\nKAART=\r\n");
    auto book = NewBook(FoliantoFormat());
    book->root->children.clear();
    for (int32_t kind : {kindMap, kindMindMap, kindGraphing, kindStatistics, kindStatistics}) {
        auto item = tstarter::Create(*book, FoliantoFormat());
        item->kind = kind;
        book->root->children.push_back(std::move(item));
    }
    // Both items 3 and 4 are statistics items. With the flag at 0 the last one calls for
    // zelvosurvey instead of tabulon, so five items ask for five different programs.
    book->root->children[4]->useStatistics() = 0;
    const tfilecheck check = CheckBookAndPrograms(*book, guide, FoliantoFormat());
    // The lines come in a fixed order of programs, not in that of the items: the map item is first
    // in the book and its line is last. The texts are compared exactly, with the two blanks after
    // "Pad" in the first two.
    EXPECT_EQ(check.lines, (std::vector<std::string>{"Pad  naar tabulon is onbekend", "Pad  naar zelvosurvey is onbekend",
                                                     "Pad naar CurvelloGrafiek ontbreekt", "Pad naar Ideamesh ontbreekt",
                                                     "Pad naar mapwend ontbreekt"}));
    // A path that is filled in but leads to no file gets a different line from an empty one. The
    // other four paths are still empty and give no line, as no item left in the book needs them.
    ReadGuideIniText(guide, "[PATHVANE]\r\nTABULON=" + (dir / "geen").string() + "\r\n");
    book->root->children.resize(1);  // the map item alone
    book->root->children[0]->kind = kindStatistics;
    EXPECT_EQ(CheckBookAndPrograms(*book, guide, FoliantoFormat()).lines,
              (std::vector<std::string>{"Programma " + (dir / "geen").string() + " onbekend"}));
}

TEST_F(ReaderCommands, TestAfterAMapBookAsksNothingOfTheMapProgram)
{
    std::ofstream(GuideIniPath((dir / "folianto").string())) << "[PATHVANE]\r\nKAART=\r\n";
    const fs::path mapBook = BookWith(dir / "kaart.lpd", {kindMap});
    const fs::path plain = BookWith(dir / "gewoon.lpd", {kindHeading});
    auto form = Form(mapBook);
    bool shown = false;
    sink.messages.clear();
    // The map book's line goes to the result window; then the plain book is clean.
    bool resultWindow = false;
    // Registered before the click, because a modal dialog holds up Test1Click until something
    // closes it.
    testsupport::OnNextModal([&](QWidget* w) {
        resultWindow = true;
        static_cast<QDialog*>(w)->reject();
    });
    form->Test1Click();
    EXPECT_TRUE(resultWindow);
    // This answer follows the latest check: true after the map book, false once the plain book has
    // been tested, so nothing of the first result lingers.
    EXPECT_TRUE(form->CheckFoundProblems());
    ASSERT_TRUE(form->OpenBookFile(plain.string()));
    form->Test1Click();
    EXPECT_FALSE(form->CheckFoundProblems());
    for (const auto& m : sink.messages) shown = shown || m.text == "Geen fouten gevonden";
    EXPECT_TRUE(shown);
}

TEST_F(ReaderCommands, MenuOptionCancelLeavesTheFile)
{
    const fs::path ini = GuideIniPath((dir / "folianto").string());
    std::ofstream(ini) << "[PATHVANE]\r\nmenuleerpad=1\r\n";
    auto form = Form(BookWith(dir / "b.lpd", {kindHeading}));
    // Read after the start, so that anything the start itself writes does not count as a change
    // made by the command.
    const std::string before = Get(ini);
    sink.answers = {common::mrCancel};
    form->Menutonen1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Menu folianto tonen");
    EXPECT_EQ(Get(ini), before);
    // No is an answer where Cancel is none: it turns the setting from 1 to off and writes the
    // file.
    sink.answers = {common::mrNo};
    form->Menutonen1Click();
    EXPECT_FALSE(form->Guide().menuleerpad);
    EXPECT_NE(Get(ini), before);
    EXPECT_FALSE(form->MainMenu1->isHidden());  // the bar follows at the next start
}

TEST_F(ReaderCommands, UpdateLoadsTheNewBookAndAnEmptyAddressSaysThereIsNone)
{
    const fs::path site = dir / "site", stage = dir / "stage", folder = dir / "boek";
    // The offered book differs from the pupil's in title, "nieuw" against "oud", which is how the
    // test tells below that it was loaded.
    BookWith(stage / "Les.lpd", {kindHeading, kindHeading}, "nieuw");
    fs::create_directories(site);
    ASSERT_EQ(zipper::CreateFromRoot((site / "les.zip").string(), stage.string(), {"Les.lpd"}), 1);
    testsupport::HttpServer server(site.string());
    auto form = Form(BookWith(folder / "Les.lpd", {kindHeading}));

    form->Book().updateAddress.clear();
    sink.messages.clear();
    // Nothing is fetched, and the pupil who asked is told so (a beep alone is lost in a class).
    form->findChild<QAction*>(QStringLiteral("Controleerupdates1"))->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NoUpdateYet);
    EXPECT_FALSE(fs::exists(folder / "Les.zip"));

    // The port is known only once the server runs, so the address is put into the open book and
    // not into the file.
    form->Book().updateAddress = "http://127.0.0.1:" + std::to_string(server.Port()) + "/files";
    form->findChild<QAction*>(QStringLiteral("Controleerupdates1"))->trigger();
    ASSERT_FALSE(sink.messages.empty());
    // The message of the first try is still in the list, so the last one is looked at.
    EXPECT_EQ(sink.messages.back().text, "Nieuwe folianto geladen.");
    EXPECT_EQ(form->Book().title, "nieuw");
    EXPECT_EQ(form->PageControl2->currentIndex(), 1);  // the reading page shows the new book
}

TEST_F(ReaderCommands, UpdateAddressPromptShowsTheDefault)
{
    std::ofstream(GuideIniPath((dir / "folianto").string())) << "[PATHVANE]\r\nUPDATEADRES=boeken.example.org/les\r\n";
    auto form = Form(BookWith(dir / "b.lpd", {kindHeading}), true);
    // Keeps the caption as well, then leaves the prompt and the typed answer to the base class.
    // Made after the fixture's sink, it receives the question in its place.
    struct tasker : common::trecordingsink {
        std::string caption;
        bool AskText(const std::string& c, const std::string& prompt, std::string& text) override
        {
            caption = c;
            return trecordingsink::AskText(c, prompt, text);
        }
    } asker;
    asker.typed = {"www.example.org/updates"};
    form->Updateadres1Click();
    EXPECT_EQ(asker.caption, "Update adres");
    ASSERT_EQ(asker.prompts.size(), 1u);
    // The address from the locations file appears only as the example in the question; the book
    // gets what was typed.
    EXPECT_EQ(asker.prompts[0], "www adres (Bijv: boeken.example.org/les");
    EXPECT_EQ(form->Book().updateAddress, "www.example.org/updates");
}

TEST_F(ReaderCommands, ReadOnlyMarkingAndRemovingAssociationsSpeakTheReadersTexts)
{
    auto form = Form(BookWith(dir / "b.lpd", {kindHeading}), true);
    form->Readonly1Click(true);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Klaar");
    // Emptied so that the single message counted next belongs to RemoveAssociations alone.
    sink.messages.clear();
    form->RemoveAssociations();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Error opening key   TABULON");
}

}  // namespace
