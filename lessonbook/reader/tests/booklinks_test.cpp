// Lesson books that link to themselves: through their own name, a second name, their folder, a
// folder link into their own folder, a link loop on the disk, a cycle of two or three books and a
// folder of 100 000 entries. Folioforge and Folianto open the book from its file; the overview
// (following linked books), the file check and the reading tree's double click show each book once
// and go on.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "common/richview/richviewform.h"
#include "lessonbook/author/overviewdialogs.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/author/tests/bookwindow.h"
#include "lessonbook/reader/tests/programwindow.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "platform/richtext/ui/richtextui.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modalof.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;
using testsupport::OnNextModalOf;

struct tprogram {
    const char* name;  // the program file beside the books
    bool reader;
};

// One book of the case: its file (under Books/), its title and what its link names.
struct tlinkedbook {
    std::string file, title, link;
};

struct tcase {
    const char* name;
    std::vector<tlinkedbook> books;  // the first is opened
    std::vector<std::string> shown;  // the titles the overview and the check show, each once
    std::string opens;               // the book the reading tree's double click opens; empty: none
};

class BookLinks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(dir / "Books" / "big");
        fs::create_directories(dir / "Books" / "sub");
        // A folder link into the book's own folder, one back up from a sub-folder, a link that
        // names itself, a second name of the first book, and a folder of 100 000 entries.
        fs::create_directory_symlink(".", dir / "Books" / "loop");
        fs::create_directory_symlink("..", dir / "Books" / "sub" / "up");
        fs::create_symlink("self.lpd", dir / "Books" / "self.lpd");
        fs::create_symlink("b.lpd", dir / "Books" / "alias.lpd");
        for (int i = 0; i < 100000; ++i) {
            const std::string name = (dir / "Books" / "big" / ("entry" + std::to_string(i) + ".lpd")).string();
            ::close(::open(name.c_str(), O_CREAT | O_WRONLY, 0644));
        }
    }
    static void TearDownTestSuite()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The case's books in the program's format, each with a heading, a statistics item whose data
    // file is missing (one line of the check) and its link.
    void WriteBooks(const tcase& c, const tbookformat& format)
    {
        for (const tlinkedbook& b : c.books) {
            auto book = NewBook(format);
            book->title = b.title;
            book->root->children.clear();
            auto add = [&](const std::string& title, int32_t kind) -> tstarter& {
                auto i = tstarter::Create(*book, format);
                i->title = title;
                i->kind = kind;
                book->root->children.push_back(std::move(i));
                return *book->root->children.back();
            };
            add("Title " + b.title, kindHeading);
            add("Data " + b.title, kindStatistics).statDataFile = "gone.tbn";
            add("Link " + b.title, kindLessonBook).bookFile = b.link;
            book->fileName = book->fullFileName = (dir / "Books" / b.file).string();
            WriteBook(*book, format);
        }
    }
    std::unique_ptr<TstarterForm> Open(const tprogram& p, const tcase& c)
    {
        WriteBooks(c, p.reader ? FoliantoFormat() : FolioforgeFormat());
        return lessonbook::testing::ProgramOnBook(dir / p.name, p.reader, dir / "Books" / c.books[0].file);
    }
    // How often each paragraph or line of the text that names a book's title stands there.
    static std::map<std::string, int> Counted(const QString& text, const std::string& prefix)
    {
        std::map<std::string, int> counts;
        for (const QString& line : QString(text).replace(QChar(0x2029), QChar('\n')).split('\n')) {
            const std::string l = line.toStdString();
            const size_t at = l.find(prefix);
            if (at == std::string::npos) continue;
            const std::string rest = l.substr(at + prefix.size());
            ++counts[rest.substr(0, rest.find(' '))];
        }
        return counts;
    }
    static std::map<std::string, int> Once(const tcase& c)
    {
        std::map<std::string, int> once;
        for (const std::string& t : c.shown) once[t] = 1;
        return once;
    }

    static inline const fs::path dir = fs::temp_directory_path() / ("booklinks_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
};

TEST_F(BookLinks, EachBookOfACycleIsShownOnceAndTheWindowGoesOn)
{
    const std::string books = (dir / "Books").string();
    const std::vector<tcase> cases = {
        {"itself", {{"b.lpd", "B", "b.lpd"}}, {"B"}, "B"},
        {"itself in capitals through its folder's parent", {{"b.lpd", "B", "../BOOKS/B.LPD"}}, {"B"}, "B"},
        {"its own folder", {{"b.lpd", "B", "."}}, {"B"}, ""},
        {"its own folder by its full name", {{"b.lpd", "B", books}}, {"B"}, ""},
        {"itself through a folder link into its folder", {{"b.lpd", "B", "loop/b.lpd"}}, {"B"}, "B"},
        {"itself through a folder link twice", {{"b.lpd", "B", "loop/loop/B.lpd"}}, {"B"}, "B"},
        {"itself by a second name", {{"b.lpd", "B", "alias.lpd"}}, {"B"}, "B"},
        {"a link on the disk that names itself", {{"b.lpd", "B", "self.lpd"}}, {"B"}, ""},
        {"a cycle of two", {{"b.lpd", "B", "c.lpd"}, {"c.lpd", "C", "b.lpd"}}, {"B", "C"}, "C"},
        {"a cycle of three closed through the folder link",
         {{"b.lpd", "B", "c.lpd"}, {"c.lpd", "C", "d.lpd"}, {"d.lpd", "D", "loop/b.lpd"}},
         {"B", "C", "D"},
         "C"},
        {"a sub-folder whose book links back up through a folder link",
         {{"b.lpd", "B", "sub/c.lpd"}, {"sub/c.lpd", "C", "up/b.lpd"}},
         {"B", "C"},
         "C"},
        {"a folder of 100 000 entries", {{"b.lpd", "B", "big"}}, {"B"}, ""},
        {"a book missing from a folder of 100 000 entries", {{"b.lpd", "B", "BIG/NONE.LPD"}}, {"B"}, ""},
    };
    for (const tprogram& p : {tprogram{"folioforge", false}, tprogram{"folianto", true}}) {
        for (const tcase& c : cases) {
            const std::string what = std::string(p.name) + ": " + c.name;
            auto form = Open(p, c);
            ASSERT_EQ(form->Book().title, c.books[0].title) << what;

            // The overview with the linked books followed.
            QString overview;
            OnNextModalOf<Toverzichtform>([&](Toverzichtform& d) {
                d.CheckBox4->setChecked(true);
                OnNextModalOf<common::Trichviewform>([&](common::Trichviewform& w) {
                    overview = w.editor->toPlainText();
                    w.close();
                });
                d.OKBtn->click();
            });
            form->findChild<QAction*>(QString::fromUtf8(p.reader ? "Overzichtmaken1" : "Overzicht1"))->trigger();
            EXPECT_EQ(Counted(overview, "Title "), Once(c)) << what;

            // The file check: one missing data file a book.
            QString check;
            OnNextModalOf<TForm5>([&](TForm5& w) {
                check = w.Memo1->toPlainText();
                w.OKBtn->click();
            });
            form->findChild<QAction*>(QString::fromUtf8(p.reader ? "Test1" : "Testbestanden1"))->trigger();
            EXPECT_EQ(Counted(check, "Data "), Once(c)) << what;

            // The reading tree: the link opens its book, or the beep leaves the book in hand.
            form->TabSet1->setCurrentIndex(1);
            QTreeWidget& reading = *form->TestPage->TreeView2;
            ASSERT_EQ(reading.topLevelItemCount(), 3) << what;
            lessonbook::testing::DoubleClickNode(reading, reading.topLevelItem(2));
            EXPECT_EQ(form->Book().title, c.opens.empty() ? c.books[0].title : c.opens) << what;
            EXPECT_EQ(form->Book().parentBook != nullptr, !c.opens.empty()) << what;
        }
    }
}

}  // namespace
