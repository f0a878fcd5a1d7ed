#include "lessonbook/author/starterform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QComboBox>
#include <QToolButton>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/commenteditor.h"
#include "lessonbook/author/linkeditor.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/ui/booktree.h"
#include "lessonbook/ui/lessonbookside.h"
#include "platform/codec/codec.h"
#include "platform/shell/shell.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/laptopsweep.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace starterform_test {

namespace fs = std::filesystem;
using namespace lessonbook;

struct tfolder {
    fs::path path = fs::temp_directory_path() / ("starterform_test_" + std::to_string(getpid()));
    tfolder() { fs::create_directories(path); }
    ~tfolder() { fs::remove_all(path); }
};

void WriteBookWithTitle(const fs::path& file, const std::string& title)
{
    auto book = NewBook();
    book->title = title;
    book->fileName = book->fullFileName = file.string();
    WriteBook(*book);
}

// The recording sink, keeping the input boxes' captions too.
struct tsink : common::trecordingsink {
    std::vector<std::string> askCaptions;
    bool AskText(const std::string& caption, const std::string& prompt, std::string& text) override
    {
        askCaptions.push_back(caption);
        return trecordingsink::AskText(caption, prompt, text);
    }
};

class StarterForm : public ::testing::Test {
protected:
    std::unique_ptr<TstarterForm> Started(const QStringList& args)
    {
        auto form = std::make_unique<TstarterForm>((dir.path / "folioforge").string(), args);
        form->programSearchRoots = std::vector<std::string>{};  // New looks for the programs: not on this disk
        form->starteerstekeer();
        return form;
    }

    tfolder dir;
    tsink sink;
};

TEST_F(StarterForm, FirstStartAndCaptions)
{
    // Without arguments: none found shows the cover until New.
    {
        auto form = Started({});
        EXPECT_TRUE(form->CoverShown());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("folioforge"));
        form->Nieuw1Click();
        EXPECT_FALSE(form->CoverShown());
    }
    // Two "start*.lpd": the first in name order.
    WriteBookWithTitle(dir.path / "startb.lpd", "second");
    WriteBookWithTitle(dir.path / "starta.lpd", "first");
    {
        auto form = Started({});
        EXPECT_FALSE(form->CoverShown());
        EXPECT_EQ(form->Book().title, "first");
        EXPECT_EQ(form->windowTitle(), QStringLiteral("starta.lpd  -  folioforge"));
    }
    // The authoring word is skipped, the book opens.
    WriteBookWithTitle(dir.path / "b.lpd", "bee");
    {
        auto form = Started({QStringLiteral("KELDRO"), QString::fromStdString((dir.path / "b.lpd").string())});
        EXPECT_EQ(form->Book().title, "bee");
        EXPECT_EQ(form->windowTitle(), QStringLiteral("b.lpd  -  folioforge"));
    }
    // An unreachable address leaves the new book, silently.
    {
        auto form = Started({QStringLiteral("http://127.0.0.1:9/none.lpd")});
        EXPECT_EQ(form->Book().title, "Heading 1");
        EXPECT_TRUE(form->Book().fileName.empty());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("folioforge"));
    }
    EXPECT_TRUE(sink.messages.empty());
    // A refused file shows its message and the window keeps its book.
    {
        std::FILE* f = std::fopen((dir.path / "bad.lpd").c_str(), "wb");
        std::fputs("damaged", f);
        std::fclose(f);
        auto form = Started({QString::fromStdString((dir.path / "bad.lpd").string())});
        EXPECT_EQ(form->Book().title, "Heading 1");
        EXPECT_EQ(sink.messages.size(), 1u);
    }
}

TEST_F(StarterForm, FailedSaveAsKeepsTheBooksFolder)
{
    fs::create_directories(dir.path / "class");
    WriteBookWithTitle(dir.path / "class" / "b.lpd", "bee");
    auto form = Started({QStringLiteral("KELDRO"), QString::fromStdString((dir.path / "class" / "b.lpd").string())});
    const tstartplanning& b = form->Book();
    const std::string folder = b.folder, name = b.fileName, full = b.fullFileName;
    ASSERT_EQ(folder, (dir.path / "class").string() + "/");
    // Save As into a folder that is not there: refused, and the book stays where it was.
    const QString target = QString::fromStdString((dir.path / "gone" / "c.lpd").string());
    testsupport::OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        fd->selectFile(target);
        static_cast<QDialog*>(fd)->accept();
    });
    EXPECT_FALSE(form->Bewaarals1Click());
    EXPECT_EQ(sink.messages.back().kind, common::mtError);
    EXPECT_EQ(form->Book().folder, folder);
    EXPECT_EQ(form->Book().fileName, name);
    EXPECT_EQ(form->Book().fullFileName, full);
    EXPECT_FALSE(fs::exists(dir.path / "gone"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("b.lpd  -  folioforge"));
}

TEST_F(StarterForm, AddAndDeleteItems)
{
    auto form = Started({QStringLiteral("KELDRO")});
    form->TreeView1->setCurrentItem(nullptr);
    sink.typed = {""};  // an empty name is allowed
    form->maakopdracht(true);
    ASSERT_EQ(sink.askCaptions.size(), 1u);
    EXPECT_EQ(sink.askCaptions[0], "New Item");
    EXPECT_EQ(sink.prompts.back(), "Enter name");
    ASSERT_EQ(form->TreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(form->TreeView1->topLevelItem(1)->text(0), QString());
    EXPECT_EQ(form->Book().changed, 1);

    // A sub item under the first item, then deleting the first item takes it along.
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    sink.typed = {"sub"};
    form->maakopdracht(true);
    EXPECT_EQ(sink.askCaptions.back(), "New sub item of item Item 1");
    ASSERT_EQ(form->TreeView1->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(form->TreeView1->currentItem()->text(0), QStringLiteral("sub"));
    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    sink.answers = {common::mrYes};
    form->BitBtn7Click();
    EXPECT_EQ(sink.messages.back().text, "Do you wish to delete item Item 1 ?");
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(form->Book().root->children.size(), 1u);

    // A move through the arrow buttons shows in the tree and marks the book changed.
    sink.typed = {"last"};
    form->maakopdracht(false);
    form->Book().changed = 0;
    form->SpeedButton2->click();
    EXPECT_EQ(form->TreeView1->topLevelItem(0)->text(0), QStringLiteral("last"));
    EXPECT_EQ(form->TreeView1->currentItem()->text(0), QStringLiteral("last"));
    EXPECT_EQ(form->Book().changed, 1);
}

// Deleting the selected item moves the selection on as a tree does (the next item, else the one
// before): the link and comment editors show that item, and what is typed there is kept in it,
// instead of the editors going on showing the deleted item, where typing came to nothing.
TEST_F(StarterForm, DeletingAnItemShowsTheNextOneInTheEditors)
{
    auto form = Started({QStringLiteral("KELDRO")});
    for (const char* name : {"Twee", "Drie"}) {
        sink.typed = {name};
        form->maakopdracht(false);
    }
    QTreeWidget* tree = form->TreeView1;
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    auto typeComment = [&](const QString& text) {
        form->CommentEditor->editor->moveCursor(QTextCursor::End);
        form->CommentEditor->editor->insertPlainText(text);
    };
    auto comment = [&] { return form->CommentEditor->editor->toPlainText(); };
    for (int i = 0; i < 3; ++i) {
        tree->setCurrentItem(tree->topLevelItem(i));
        typeComment(QStringLiteral("comment %1").arg(i + 1));
    }
    tree->setCurrentItem(tree->topLevelItem(2));
    form->LinkEditor->ComboBox4->setCurrentIndex(2);  // Curvello Studio
    tree->setCurrentItem(tree->topLevelItem(1));
    ASSERT_EQ(comment(), QStringLiteral("comment 2"));

    sink.answers = {common::mrYes};
    form->BitBtn7->click();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Drie"));
    EXPECT_EQ(comment(), QStringLiteral("comment 3"));
    EXPECT_EQ(form->LinkEditor->ComboBox4->currentIndex(), 2);
    typeComment(QStringLiteral(" more"));
    tree->setCurrentItem(tree->topLevelItem(0));
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(comment(), QStringLiteral("comment 3 more"));

    // The last item of its level goes: the one before it is shown.
    sink.answers = {common::mrYes};
    form->BitBtn7->click();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Item 1"));
    EXPECT_EQ(comment(), QStringLiteral("comment 1"));
    EXPECT_EQ(form->LinkEditor->ComboBox4->currentIndex(), 0);
    // The book's last item goes: nothing is shown.
    sink.answers = {common::mrYes};
    form->BitBtn7->click();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(comment(), QString());
}

// A renamed item keeps the letters a book holds; letters it cannot keep show as the "?" the book
// will hold, with a warning, rather than coming back changed the next time the book opens.
TEST_F(StarterForm, ARenameWithLettersTheBookCannotKeepSaysSo)
{
    const struct {
        QString typed;
        QString shown;
        bool warned;
    } cases[] = {
        {QStringLiteral("\u00c9\u00e9n: Zo\u00eb's opdracht"), QStringLiteral("\u00c9\u00e9n: Zo\u00eb's opdracht"), false},
        {QStringLiteral("Hoofdstuk \u03c0"), QStringLiteral("Hoofdstuk ?"), true},
        {QStringLiteral("\u738b\u82b3"), QStringLiteral("??"), true},
    };
    auto form = Started({QStringLiteral("KELDRO")});
    QTreeWidgetItem* node = form->TreeView1->topLevelItem(0);
    ASSERT_NE(node, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        sink.messages.clear();
        node->setText(0, c.typed);  // as the tree's editor commits it
        EXPECT_EQ(node->text(0), c.shown);
        ASSERT_EQ(sink.messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(sink.messages[0].text,
                      "The title " + codec::FromQString(c.shown) + " holds letters a lesson book cannot keep: they are kept as \"?\".");
        }
    }
}

TEST_F(StarterForm, EscapeNeitherAsksNorCloses)
{
    auto form = Started({});
    form->Nieuw1Click();
    form->show();
    form->activateWindow();
    form->Book().changed = 1;
    for (QWidget* target : {static_cast<QWidget*>(form->TreeView1), static_cast<QWidget*>(form.get())}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form->Book().changed, 1);
}

// Save As to a name the book's Windows-1252 names cannot hold would write another file ("?" for
// the letter): it is refused with the message, nothing is written and the book stays where it was.
// A folder and name they hold (accented letters, quotes, "&", "#", "%", a leading "-") are saved and
// opened again under their own name.
TEST_F(StarterForm, SaveAsKeepsPupilsNamesWholeAndRefusesOnesTheBookCannotHold)
{
    const fs::path folder = dir.path / fs::u8path("Mijn lessen/Opdracht \u00e9\u00e9n (kopie)");
    fs::create_directories(folder);
    auto form = Started({QStringLiteral("KELDRO")});
    form->Book().title = "bee";
    auto saveAs = [&](const fs::path& target) {
        testsupport::OnNextModal([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr);
            fd->selectFile(QString::fromStdString(target.string()));
            static_cast<QDialog*>(fd)->accept();
        });
        return form->Bewaarals1Click();
    };

    const fs::path unfit = folder / fs::u8path("Boek \u00dcnal-\u015eahin.lpd");
    form->Book().changed = 1;
    EXPECT_FALSE(saveAs(unfit));
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, UnfitBookPathMessage(unfit.string(), false));
    EXPECT_EQ(sink.messages.back().kind, common::mtWarning);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(form->Book().changed, 1);
    EXPECT_TRUE(form->Book().fullFileName.empty());

    for (const char* name : {"Zo\u00eb's boek #1 & 2 %20.lpd", "-x 'b'.lpd"}) {
        SCOPED_TRACE(name);
        const fs::path target = folder / fs::u8path(name);
        ASSERT_TRUE(saveAs(target));
        EXPECT_TRUE(fs::is_regular_file(target));
        EXPECT_EQ(form->Book().folder, codec::FromUtf8(folder.string()) + "/");
        EXPECT_EQ(form->windowTitle(), QString::fromStdString(std::string(name) + "  -  folioforge"));
        auto again = Started({QStringLiteral("KELDRO"), QString::fromStdString(target.string())});
        EXPECT_EQ(again->Book().title, "bee");
        EXPECT_EQ(again->Book().fullFileName, codec::FromUtf8(target.string()));
    }
}

TEST_F(StarterForm, SaveQuestionAndSaveDialog)
{
    auto form = Started({QStringLiteral("KELDRO")});
    form->Book().changed = 1;
    // Close, Yes, save dialog cancelled: the window stays open with the changes.
    sink.answers = {common::mrYes};
    testsupport::OnNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_EQ(sink.messages.back().text, FileChangedQuestion);
    EXPECT_EQ(form->Book().changed, 1);

    // New on a changed book asks too; Cancel keeps it.
    sink.answers = {common::mrCancel};
    form->Nieuw1Click();
    EXPECT_EQ(form->Book().changed, 1);

    // Save of a web book proposes the address's last part; the chosen file gets it.
    form->Book().fromWeb = 1;
    form->Book().fileName = form->Book().fullFileName = "https://example.org/books/web.lpd";
    QString proposed;
    const QString target = QString::fromStdString((dir.path / "saved.lpd").string());
    testsupport::OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        proposed = fd->selectedFiles().value(0);
        fd->selectFile(target);
        static_cast<QDialog*>(fd)->accept();
    });
    EXPECT_TRUE(form->Bewaar1Click());
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/web.lpd"))) << proposed.toStdString();
    EXPECT_EQ(form->Book().changed, 0);
    EXPECT_EQ(form->Book().fromWeb, 0);
    EXPECT_TRUE(fs::exists(dir.path / "saved.lpd"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("saved.lpd  -  folioforge"));

    // A failed save shows the error and keeps the book changed and the old file whole.
    const auto before = fs::file_size(dir.path / "saved.lpd");
    form->Book().changed = 1;
    form->Book().fullFileName = (dir.path / "missing" / "x.lpd").string();
    EXPECT_FALSE(form->Bewaar1Click());
    EXPECT_EQ(sink.messages.back().kind, common::mtError);
    EXPECT_EQ(form->Book().changed, 1);
    EXPECT_EQ(fs::file_size(dir.path / "saved.lpd"), before);
    // No drops the changes on close.
    sink.answers = {common::mrNo};
    EXPECT_TRUE(form->FormCloseQuery());
}

// On the 1024 x 768 screen classrooms project at, the book window fits the screen on both pages
// of its tab set: the editing page with the link settings, and the test page.
class StarterFormOnSmallScreen : public StarterForm {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // As Folioforge starts: its windows are kept inside the screen.
    void SetUp() override { StartLessonbookSide(FolioforgeProgram()); }
};

TEST_F(StarterFormOnSmallScreen, FitsTheScreenOnBothPages)
{
    const fs::path file = dir.path / "b.lpd";
    WriteBookWithTitle(file, "Boek");
    auto form = Started({QString::fromStdString(file.string())});
    form->show();
    QApplication::processEvents();
    ASSERT_EQ(form->TabSet1->count(), 2);
    EXPECT_EQ(testsupport::PagesOffScreen(*form, *form->TabSet1), "");
}

// The dialogs of the menus open over the middle of the book window, as dialogs do, and not pushed
// into the screen's top left corner by the rule that keeps windows inside the screen.
TEST_F(StarterFormOnSmallScreen, TheDialogsOfItsMenusOpenOverTheMiddleOfTheWindow)
{
    const fs::path file = dir.path / "b.lpd";
    WriteBookWithTitle(file, "Boek");
    auto form = Started({QString::fromStdString(file.string())});
    form->show();
    QApplication::processEvents();
    const QPoint middle = form->frameGeometry().center();
    for (const char* name : {"Plaatsbasissoftware1", "Relatievepaden1"}) {
        SCOPED_TRACE(name);
        QRect opened;
        testsupport::OnNextModal([&](QWidget* w) {
            QApplication::processEvents();
            opened = w->frameGeometry();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        auto* action = form->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_LE(std::abs(opened.center().x() - middle.x()), 2) << opened.x() << "," << opened.y();
        EXPECT_LE(std::abs(opened.center().y() - middle.y()), 2) << opened.x() << "," << opened.y();
    }
}

// On the screens school laptops give the program (1280 x 720 at 150 %, 1366 x 768), the book
// window opens whole on both pages of its tab set, and so does every dialog of its menus.
class StarterFormOnLaptopScreens : public StarterForm {
protected:
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    // The book window on the file, shown on the screen.
    std::unique_ptr<TstarterForm> ShownOn(const testsupport::LaptopScreen& screen, const fs::path& file)
    {
        screen.use();
        StartLessonbookSide(FolioforgeProgram());
        auto form = Started({QString::fromStdString(file.string())});
        form->show();
        QApplication::processEvents();
        return form;
    }
};

TEST_F(StarterFormOnLaptopScreens, TheWindowAndTheDialogsOfItsMenusOpenWhole)
{
    const fs::path file = dir.path / "b.lpd";
    WriteBookWithTitle(file, "Boek");
    // Close ends the window; Help opens the help.
    auto leftAlone = [](const QAction& a) { return a.objectName() == "Hoofdmenu1" || a.objectName() == "Help2"; };
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        auto form = ShownOn(screen, file);
        if (const std::string o = screen.off(*form); !o.empty()) off.push_back(screen.name + " window: " + o);
        if (const std::string o = testsupport::PagesOffScreen(*form, *form->TabSet1); !o.empty())
            off.push_back(screen.name + " window: " + o);
        form->TabSet1->setCurrentIndex(0);
        int entries = 0;
        for (std::string& o : testsupport::MenuDialogsOff(*form->MainMenu1, screen.off, screen.name + " ", leftAlone, entries))
            off.push_back(std::move(o));
        EXPECT_GT(entries, 8) << screen.name;
        form.reset();
    }
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

// On the same screens, every dialog the editing page's own buttons open (the link editor's and the
// comment editor's among them), an item of each kind selected in turn, opens whole. Deleting the
// item and moving it are left alone: they open no dialog and would change the items swept.
TEST_F(StarterFormOnLaptopScreens, TheDialogsOfTheEditingPagesButtonsOpenWhole)
{
    auto book = NewBook();
    book->root->children[0]->kind = kindHeading;
    for (int32_t kind = kindStatistics; kind <= kindMap; ++kind) {
        auto item = tstarter::Create(*book);
        item->title = "item " + std::to_string(kind);
        item->kind = kind;
        book->root->children.push_back(std::move(item));
    }
    const fs::path file = dir.path / "b.lpd";
    book->fileName = book->fullFileName = file.string();
    WriteBook(*book);
    auto leftAlone = [](const QAbstractButton& b) {
        static const QStringList names{"BitBtn7", "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"};
        return names.contains(b.objectName());
    };
    shell::trecordingstarter starter;  // the buttons that start a program start none
    shell::trecordingopener opener;
    std::vector<std::string> off;
    for (const testsupport::LaptopScreen& screen : testsupport::LaptopScreens()) {
        auto form = ShownOn(screen, file);
        form->TabSet1->setCurrentIndex(0);
        int clicked = 0;
        for (int i = 0; i < form->TreeView1->topLevelItemCount(); ++i) {
            form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(i));
            QApplication::processEvents();
            const std::string prefix = screen.name + " kind " + std::to_string(form->Book().root->children[size_t(i)]->kind) + " ";
            for (std::string& o : testsupport::ButtonDialogsOff(*form->PageControl2->widget(0), screen.off, prefix, leftAlone, clicked))
                off.push_back(std::move(o));
        }
        EXPECT_GT(clicked, 40) << screen.name;
        form.reset();
    }
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
}

}  // namespace starterform_test
