// The whole-book commands of the lesson-book window: "Test files" with "Unknown files", the
// overview, the book comment window, "Relative paths", "Adapt paths" and the end date.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QUrl>

#include "common/messages/messages.h"
#include "common/richview/richviewform.h"
#include "lessonbook/author/commenteditor.h"
#include "lessonbook/author/commentsform.h"
#include "lessonbook/author/linkeditor.h"
#include "platform/widgets/filedialog.h"
#include "lessonbook/author/overviewdialogs.h"
#include "lessonbook/author/pathdialogs.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/tests/bookwindow.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/guide.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/shell/shell.h"
#include "testsupport/messagetext.h"
#include "testsupport/qtapp.h"
#include "testsupport/scratchmount.h"
#include "testsupport/userhome.h"
#include "testsupport/ui/modalof.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;
using testsupport::OnNextModalOf;

struct tcommands : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("bookcommands_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
    std::unique_ptr<TstarterForm> form;

    void SetUp() override
    {
        fs::create_directories(dir / "Books");
        fs::create_directories(dir / "Data");
        std::ofstream(dir / "tabulon") << "x";
        std::ofstream(dir / "Data" / "f.tbn") << "x";
        WriteGuide((dir / "tabulon").string());
    }
    void TearDown() override
    {
        form.reset();
        fs::remove_all(dir);
    }
    void WriteGuide(const std::string& tabulon)
    {
        std::ofstream(dir / "guide.INI") << "[PATHVANE]\r\nTABULON=" << tabulon << "\r\n";
    }
    // A saved book in Books/ with a statistics item (data file in the sibling folder Data/) and a
    // sub item under it; the window opened on it.
    void Open(const std::function<void(tstartplanning&)>& more = {})
    {
        auto book = NewBook();
        tstarter& stat = *book->root->children[0];
        stat.title = "Stat";
        stat.kind = kindStatistics;
        stat.statDataFile = (dir / "Data" / "f.tbn").string();
        stat.statSettingsFile = (dir / "Data" / "s.ini").string();
        auto sub = tstarter::Create(*book);
        sub->title = "Sub";
        sub->statDataFile = "Data\\Sub.TBN";
        stat.children.push_back(std::move(sub));
        if (more) more(*book);
        form = lessonbook::testing::WindowOnBook(*book, dir / "Books" / "b.lpd", dir);
        // Stat's own files exist; the settings file is made for the check.
        std::ofstream(dir / "Data" / "s.ini") << "x";
    }
    tstarter& Stat() { return *form->Book().root->children[0]; }
};

TEST_F(tcommands, TestFiles)
{
    Open();
    // No problem: "No erors".
    form->Test1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "No erors");
    EXPECT_EQ(sink.messages[0].kind, common::mtInformation);
    EXPECT_EQ(sink.messages[0].buttons, common::mbOK);
    EXPECT_FALSE(form->CheckFoundProblems());

    // Only the statistics program missing: one line in "Unknown files".
    fs::remove(dir / "tabulon");
    QString caption, text, hint;
    OnNextModalOf<TForm5>([&](TForm5& w) {
        caption = w.windowTitle();
        text = w.Memo1->toPlainText();
        hint = w.LocationsHint->isHidden() ? QString() : w.LocationsHint->text();
        w.OKBtn->click();
    });
    form->Test1Click();
    EXPECT_EQ(caption, QStringLiteral("Unknown files"));
    EXPECT_EQ(text, QString::fromStdString("Program   " + (dir / "tabulon").string() + "   unknown"));
    // ... and where that program is set.
    EXPECT_EQ(hint, QStringLiteral("The location of an unknown program is set in Paths > Position Basic software."));
    EXPECT_TRUE(form->CheckFoundProblems());

    // From the zip command with nothing missing: no message, the mark cleared.
    std::ofstream(dir / "tabulon") << "x";
    form->Test1Click(true);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_FALSE(form->CheckFoundProblems());
}

TEST_F(tcommands, Overview)
{
    Open([&](tstartplanning& b) {
        auto guide = tstarter::Create(b);
        guide->title = "Guide";
        guide->kind = kindLessonBook;
        guide->bookFile = "missing.lpd";
        b.root->children.push_back(std::move(guide));
        const std::string rtf = "{\\rtf1 Comment text.}";
        b.root->children[0]->comment = std::make_unique<tRVF>(rtf.data(), rtf.size());
        b.root->children[0]->commentIsRtf = 1;
    });
    // Every option off: the titles only; a missing linked book adds its item's title only.
    QString text;
    OnNextModalOf<Toverzichtform>([&](Toverzichtform& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Overview"));
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_FALSE(d.CheckBox2->isChecked());
        EXPECT_TRUE(d.CheckBox3->isChecked());
        EXPECT_FALSE(d.CheckBox4->isChecked());
        d.CheckBox1->setChecked(false);
        d.CheckBox3->setChecked(false);
        d.CheckBox4->setChecked(true);
        OnNextModalOf<common::Trichviewform>([&](common::Trichviewform& w) {
            text = w.editor->toPlainText();
            w.close();
        });
        d.OKBtn->click();
    });
    form->OverzichtmakenClick();
    EXPECT_EQ(text.split(QChar(0x2029)).join('\n').split('\n', Qt::SkipEmptyParts),
              (QStringList{"Stat", "Sub", "Guide"}));

    // With the comments and the file names.
    OnNextModalOf<Toverzichtform>([&](Toverzichtform& d) {
        d.CheckBox2->setChecked(true);
        OnNextModalOf<common::Trichviewform>([&](common::Trichviewform& w) {
            text = w.editor->toPlainText();
            w.close();
        });
        d.OKBtn->click();
    });
    form->OverzichtmakenClick();
    EXPECT_TRUE(text.contains(QStringLiteral("Comment text.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stat TABULON ")));

    // Cancel: no editor window.
    int editors = 0;
    struct tcounter : QObject {
        int& n;
        explicit tcounter(int& count) : n(count) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<common::Trichviewform*>(o)) ++n;
            return false;
        }
    } counter(editors);
    qApp->installEventFilter(&counter);
    OnNextModalOf<Toverzichtform>([](Toverzichtform& d) { d.CancelBtn->click(); });
    form->OverzichtmakenClick();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(editors, 0);
}

TEST_F(tcommands, BookComment)
{
    Open();
    Tcommentsform& w = form->Commentsform();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("RichView Actions Test"));
    // Opening and closing without typing still marks the book changed.
    form->Book().changed = 0;
    OnNextModalOf<Tcommentsform>([](Tcommentsform& c) { c.mitExit->trigger(); });
    form->Commentaar1Click();
    EXPECT_EQ(form->Book().changed, 1);

    // What is typed goes to the book, the whole document.
    OnNextModalOf<Tcommentsform>([](Tcommentsform& c) {
        c.editor->insertPlainText(QStringLiteral("About this book."));
        c.close();
    });
    form->Commentaar1Click();
    Tcommentsform probe(QStringList{});
    probe.LoadComment(form->Book().bookComment);
    EXPECT_EQ(probe.editor->toPlainText(), QStringLiteral("About this book."));

    // A nested book: "Comments" does nothing.
    form->Book().changed = 0;
    form->Book().parentBook = NewBook();
    form->Commentaar1Click();
    EXPECT_EQ(form->Book().changed, 0);
    form->Book().parentBook.reset();
}

TEST(Commentsform, EditorFontBoxesAndLinks)
{
    common::trecordingsink sink;
    Tcommentsform w(QStringList{});
    w.resize(800, 500);
    w.show();
    richtext::ui::Editor* ed = w.editor;
    // Two fonts in the text: the boxes follow the caret and change nothing.
    QTextCursor c(ed->document());
    QTextCharFormat serif;
    serif.setFontFamilies({QStringLiteral("Serif")});
    serif.setFontPointSize(20);
    c.insertText(QStringLiteral("big "), serif);
    QTextCharFormat sans;
    sans.setFontFamilies({QStringLiteral("Sans")});
    sans.setFontPointSize(9);
    c.insertText(QStringLiteral("small"), sans);
    const QString before = ed->toHtml();
    c.setPosition(2);
    ed->setTextCursor(c);
    EXPECT_EQ(w.cmbFontSize->currentText(), QStringLiteral("20"));
    EXPECT_EQ(w.cmbFont->currentText(), QStringLiteral("Serif"));
    c.setPosition(7);
    ed->setTextCursor(c);
    EXPECT_EQ(w.cmbFontSize->currentText(), QStringLiteral("9"));
    EXPECT_EQ(w.cmbFont->currentText(), QStringLiteral("Sans"));
    EXPECT_EQ(ed->toHtml(), before);
    // Leaving a box with a typed size applies nothing.
    c.setPosition(3);
    ed->setTextCursor(c);
    w.cmbFontSize->setEditText(QStringLiteral("14"));
    emit w.cmbFontSize->lineEdit()->editingFinished();
    EXPECT_EQ(ed->toHtml(), before);

    // A dropped (pasted) address becomes a link in the link style.
    ed->Clear();
    auto* mime = new QMimeData;
    mime->setUrls({QUrl(QStringLiteral("https://example.org/page"))});
    QApplication::clipboard()->setMimeData(mime);
    ed->paste();
    QTextCursor at(ed->document());
    at.setPosition(3);
    EXPECT_TRUE(at.charFormat().isAnchor());
    EXPECT_EQ(at.charFormat().anchorHref(), QStringLiteral("https://example.org/page"));
    EXPECT_TRUE(at.charFormat().fontUnderline());
    // A plain-text address pasted: a link too.
    ed->moveCursor(QTextCursor::End);
    ed->insertPlainText(QStringLiteral(" "));
    QApplication::clipboard()->setText(QStringLiteral("www.example.org"));
    ed->paste();
    QTextCursor end(ed->document());
    end.movePosition(QTextCursor::End);
    end.movePosition(QTextCursor::Left);
    EXPECT_EQ(end.charFormat().anchorHref(), QStringLiteral("http://www.example.org"));

    // Ctrl+click opens the link, a plain click does not.
    shell::trecordingopener opened;
    QApplication::processEvents();
    QTextCursor linkAt(ed->document());
    linkAt.setPosition(4);
    const QPoint p = ed->cursorRect(linkAt).center();
    QTest::mouseClick(ed->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_TRUE(opened.Opened().empty());
    QTest::mouseClick(ed->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
    ASSERT_EQ(opened.Opened().size(), 1u);
    EXPECT_EQ(opened.Opened()[0].toString(), QStringLiteral("https://example.org/page"));
}

// The item comment editor of the window: a new comment is typed in the document's own font after
// New item, New sub item and reopening; the boxes follow the caret; a size or a name typed and
// Enter apply to the selection.
TEST_F(tcommands, ItemCommentFontsAndTheirBoxes)
{
    Open();
    form->setWindowState(Qt::WindowNoState);
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    tcommenteditor* ce = form->CommentEditor;
    richtext::ui::Editor* ed = ce->editor;
    const QFont own = ed->document()->defaultFont();
    auto typedFont = [&](const char* text) {
        ed->setFocus();
        ed->moveCursor(QTextCursor::End);
        QTest::keyClicks(ed, QString::fromUtf8(text));
        QTextCursor c(ed->document());
        c.movePosition(QTextCursor::End);
        return c.charFormat().font().resolve(ed->document()->defaultFont());
    };
    for (QPushButton* button : {form->BitBtn1, form->BitBtn4}) {
        sink.typed = {"Nieuw"};
        button->click();
        const QFont f = typedFont("nieuw commentaar");
        EXPECT_EQ(f.family(), own.family());
        EXPECT_EQ(f.pointSize(), own.pointSize());
        EXPECT_EQ(ce->cmbFont->currentText(), own.family());
        EXPECT_EQ(ce->cmbFontSize->currentText(), QString::number(own.pointSize()));
    }
    // Reopening the book: the first item's comment is empty and types in the same font.
    ASSERT_TRUE(form->Bewaar1Click());
    ASSERT_TRUE(form->OpenBookFile((dir / "Books" / "b.lpd").string()));
    QApplication::processEvents();
    EXPECT_EQ(typedFont("weer").pointSize(), own.pointSize());

    // A size typed and Enter: the selection takes it, and the box shows it over that text.
    ed->selectAll();
    QLineEdit* size = ce->cmbFontSize->lineEdit();
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("14"));
    QTest::keyClick(size, Qt::Key_Return);
    QTextCursor at(ed->document());
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontPointSize(), 14);
    // A name typed and Enter: the same with the font's name.
    const QString family = ce->cmbFont->itemText(ce->cmbFont->count() - 1);
    ed->selectAll();
    QLineEdit* name = ce->cmbFont->lineEdit();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, family);
    QTest::keyClick(name, Qt::Key_Return);
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().font().family(), family);
    // Typing more after the changed text, then moving the caret back over it: the boxes follow.
    QTextCursor end(ed->document());
    end.movePosition(QTextCursor::End);
    QTextCharFormat plain;
    plain.setFontFamilies({own.family()});
    plain.setFontPointSize(own.pointSize());
    end.insertText(QStringLiteral(" gewoon"), plain);
    QTextCursor caret(ed->document());
    caret.setPosition(2);
    ed->setTextCursor(caret);
    EXPECT_EQ(ce->cmbFontSize->currentText(), QStringLiteral("14"));
    EXPECT_EQ(ce->cmbFont->currentText(), family);
    caret.movePosition(QTextCursor::End);
    ed->setTextCursor(caret);
    EXPECT_EQ(ce->cmbFontSize->currentText(), QString::number(own.pointSize()));
    EXPECT_EQ(ce->cmbFont->currentText(), own.family());
    // The box never holds an entry other than the one it shows (that is what is remembered).
    if (ce->FontIndex() >= 0) {
        EXPECT_EQ(ce->cmbFont->itemText(ce->FontIndex()), own.family());
    }
    if (ce->FontSizeIndex() >= 0) {
        EXPECT_EQ(ce->cmbFontSize->itemText(ce->FontSizeIndex()), QString::number(own.pointSize()));
    }
}

TEST(Commentsform, FirstActivation)
{
    const fs::path dir = fs::temp_directory_path() / ("commentsform_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // A book as the only argument: nothing is loaded.
    std::ofstream(dir / "b.lpd") << "x";
    {
        Tcommentsform w(QStringList{(dir / "b.lpd").c_str()});
        w.show();
        EXPECT_TRUE(w.editor->toPlainText().isEmpty());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("RichView Actions Test"));
    }
    // A document: loaded once, its name in the caption.
    {
        richtext::ui::Editor source;
        source.insertPlainText(QStringLiteral("From the file."));
        const std::vector<uint8_t> bytes = source.SaveNative();
        std::ofstream((dir / "Doc.RVF"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Tcommentsform w(QStringList{(dir / "Doc.RVF").c_str()});
        w.show();
        EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("From the file."));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("doc.rvf- RVF editor"));
    }
    fs::remove_all(dir);
}

TEST_F(tcommands, RelativePaths)
{
    // An unsaved book cannot.
    form = std::make_unique<TstarterForm>((dir / "folioforge").string(), QStringList{QStringLiteral("KELDRO")});
    form->programSearchRoots = std::vector<std::string>{};
    form->starteerstekeer();
    form->Verandermappen1Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Save the file first to the disk");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);

    Open();
    auto run = [&](bool names, bool inis, bool programs, bool relative, bool ok = true) {
        OnNextModalOf<TForm6>([=](TForm6& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Relative paths"));
            d.CheckBox1->setChecked(names);
            d.CheckBox2->setChecked(inis);
            d.CheckBox3->setChecked(false);
            d.CheckBox4->setChecked(programs);
            d.CheckBox5->setChecked(relative);
            (ok ? d.OKBtn : d.CancelBtn)->click();
        });
        form->Verandermappen1Click();
    };
    // Cancel changes nothing.
    run(true, true, true, true, false);
    EXPECT_EQ(form->Book().changed, 0);
    EXPECT_EQ(Stat().statDataFile, (dir / "Data" / "f.tbn").string());
    // "Name inifiles" alone: the settings file only.
    run(false, true, false, false);
    EXPECT_EQ(Stat().statSettingsFile, "..\\Data\\s.ini");
    EXPECT_EQ(Stat().statDataFile, (dir / "Data" / "f.tbn").string());
    EXPECT_EQ(form->Book().changed, 1);
    EXPECT_EQ(form->Book().saveRelative, 0);
    // The boxes keep their state between uses.
    EXPECT_TRUE(form->Form6().CheckBox2->isChecked());
    // "Name files": the data file in the sibling folder.
    run(true, false, false, true);
    EXPECT_EQ(Stat().statDataFile, "..\\Data\\f.tbn");
    EXPECT_EQ(Stat().children[0]->statDataFile, "Data\\Sub.TBN");
    EXPECT_EQ(form->Book().saveRelative, 1);
    EXPECT_TRUE(form->Guide().bewaarRelatief);
    {
        std::ifstream in(dir / "guide.INI");
        const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(ini.find("BEWAARRELATIEF=1"), std::string::npos) << ini;
    }
    FolioforgeFormat().saveRelative = 0;
    // "Position Basic Software": the locations relative to the program, the file written.
    run(false, false, true, true);
    EXPECT_EQ(form->Guide().stored[locTABULON], "tabulon");
    std::ifstream in(dir / "guide.INI");
    const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(ini.find("TABULON=tabulon"), std::string::npos) << ini;
    FolioforgeFormat().saveRelative = 0;
}

// A book kept relative is written relative by Save, whatever the item editor held; the file read
// back names every document, settings file and extra program from the book's folder.
TEST_F(tcommands, SaveWritesRelativeNamesWhenTheBookIsKeptRelative)
{
    std::ofstream(dir / "Data" / "tool") << "x";
    Open([&](tstartplanning& b) {
        b.saveRelative = 1;
        auto extra = tstarter::Create(b);
        extra->title = "Extra";
        extra->kind = kindExtraProgram;
        extra->extraProgram = (dir / "Data" / "tool").string();
        extra->extraProgramFile = (dir / "Data" / "f.tbn").string();
        b.root->children.push_back(std::move(extra));
    });
    ASSERT_EQ(form->Book().saveRelative, 1);
    ASSERT_TRUE(form->Bewaar1Click());
    auto back = LoadBookFile((dir / "Books" / "b.lpd").string());
    ASSERT_TRUE(back);
    const tstarter& stat = *back->root->children[0];
    EXPECT_EQ(stat.statDataFile, "..\\Data\\f.tbn");
    EXPECT_EQ(stat.statSettingsFile, "..\\Data\\s.ini");
    EXPECT_EQ(stat.children[0]->statDataFile, "Data\\Sub.TBN");  // relative already: as it was
    const tstarter& extra = *back->root->children[1];
    EXPECT_EQ(extra.extraProgram, "..\\Data\\tool");
    EXPECT_EQ(extra.extraProgramFile, "..\\Data\\f.tbn");
    // The window shows what was written, and a book not kept relative keeps its full names.
    EXPECT_EQ(form->LinkEditor->bestandtabulon->FileName(), "..\\Data\\f.tbn");
    form->Book().saveRelative = 0;
    Stat().statDataFile = (dir / "Data" / "f.tbn").string();
    ASSERT_TRUE(form->Bewaar1Click());
    EXPECT_EQ(LoadBookFile((dir / "Books" / "b.lpd").string())->root->children[0]->statDataFile,
              (dir / "Data" / "f.tbn").string());
}

// A book in a home folder with a blank and a letter above 127 in its name, opened as the program
// opens the path it is given, saved with Save over a file the user may not write: the message
// names the book as the user wrote it, also in the system's reason, and the book stays changed.
TEST_F(tcommands, AFailedSaveNamesTheBookAsTheUserWroteIt)
{
    const fs::path folder = dir / "Zo\xc3\xab Bakker" / "Mijn boeken";
    fs::create_directories(folder);
    const fs::path file = folder / "les \xc3\xa9\xc3\xa9n.lpd";
    {
        auto book = NewBook();
        book->fileName = book->fullFileName = codec::FromUtf8(file.string());
        WriteBook(*book);
    }
    form = std::make_unique<TstarterForm>((dir / "folioforge").string(), QStringList{QString::fromStdString(file.string())});
    form->programSearchRoots = std::vector<std::string>{};
    form->starteerstekeer();
    form->Book().changed = 1;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    sink.messages.clear();
    form->findChild<QAction*>(QStringLiteral("Bewaar1"))->trigger();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(sink.messages.size(), 1u);
    const std::string& text = sink.messages[0].text;
    const std::string shown = "/Zo\xeb Bakker/Mijn boeken/les \xe9\xe9n.lpd";  // Windows-1252, as every message
    EXPECT_EQ(text.rfind("The file ", 0), 0u) << text;
    EXPECT_TRUE(testsupport::NamesTheFileTwice(text, shown));
    EXPECT_EQ(form->Book().changed, 1);
}

TEST_F(tcommands, AdaptPaths)
{
    Open();
    auto run = [&](QPushButton* TadaptForm::*button, const QString& text) {
        OnNextModalOf<TadaptForm>([=](TadaptForm& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Aanpassen paden"));
            d.Edit1->setText(text);
            (d.*button)->click();
        });
        form->Padenaanpassen1Click();
    };
    // "Annuleren": nothing changes, no count.
    run(&TadaptForm::CancelBtn, QStringLiteral("X"));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form->Book().changed, 0);
    // Adding an empty text counts every non-empty path (Stat's two, Sub's one).
    run(&TadaptForm::OKBtn, QString());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "3 bestandsnamen zijn aangepast");
    run(&TadaptForm::BitBtn3, QString());
    EXPECT_EQ(Stat().children[0]->statDataFile, "data\\sub.tbn");
    EXPECT_EQ(form->Book().changed, 1);
    // Stripping: every folder goes; a bare name is not counted the second time.
    run(&TadaptForm::BitBtn2, QString());
    EXPECT_EQ(Stat().statDataFile, "f.tbn");
    run(&TadaptForm::BitBtn2, QString());
    EXPECT_EQ(sink.messages.back().text, "0 bestandsnamen zijn aangepast");
}

TEST_F(tcommands, EndDate)
{
    Open();
    OnNextModalOf<Teinddatumform>([](Teinddatumform& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("End date"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("folianto valid until"));
        EXPECT_EQ(d.DateTimePicker1->date(), QDate(2036, 11, 21));  // 50000
        d.DateTimePicker1->setDate(QDate(2027, 7, 1));
        d.OKBtn->click();
    });
    form->Eindatum1Click();
    EXPECT_EQ(form->Book().endDate, double(QDate(1899, 12, 30).daysTo(QDate(2027, 7, 1))));
    EXPECT_EQ(form->Book().changed, 1);
    ASSERT_TRUE(form->Bewaar1Click());
    EXPECT_EQ(LoadBookFile((dir / "Books" / "b.lpd").string())->endDate, form->Book().endDate);
    // Cancel keeps the date.
    OnNextModalOf<Teinddatumform>([](Teinddatumform& d) {
        d.DateTimePicker1->setDate(QDate(2030, 1, 1));
        d.CancelBtn->click();
    });
    form->Eindatum1Click();
    EXPECT_EQ(form->Book().endDate, double(QDate(1899, 12, 30).daysTo(QDate(2027, 7, 1))));
}

// Installed where the user may not write (read-only here), Open starts in the user's documents,
// not in the install's bin folder.
TEST(OpenDialog, AnInstallTheUserMayNotWriteInOpensInTheDocuments)
{
    testsupport::tscratchmount install;
    if (!install.Mounted()) GTEST_SKIP() << install.Reason();
    ASSERT_TRUE(install.MakeReadOnly());
    testsupport::tuserhome home;
    auto book = NewBook();
    auto form = lessonbook::testing::WindowOnBook(*book, fs::path(home.Path()) / "b.lpd", install.Path(""));
    QString shown;
    OnNextModalOf<QFileDialog>([&](QFileDialog& d) {
        shown = d.directory().absolutePath();
        d.reject();
    });
    form->Open1Click();
    EXPECT_EQ(shown.toStdString(), home.Documents());
}

}  // namespace
