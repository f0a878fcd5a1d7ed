// The lesson-book programs' editor window: first activation, file commands and their failures,
// captions of both variants, the font boxes and the save question on closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

#include <sys/stat.h>

#include "common/messages/messages.h"
#include "common/richview/richviewform.h"
#include "platform/richtext/native.h"
#include "platform/stream/stream.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using common::Trichviewform;
using common::trichvieweditor;

namespace {

// Chooses a file in the next file dialog (the filter entry counted from 1 when given).
void ChooseFile(const QString& path, int filter = 0)
{
    // Must be called before the command that opens the dialog, because that command blocks until
    // the dialog is closed; the handler then acts from inside it.
    testsupport::OnNextModal([path, filter](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        if (filter > 0)
            fd->selectNameFilter(fd->nameFilters().at(filter - 1));
        fd->selectFile(path);
        // QFileDialog declares accept as protected; through QDialog it is public, and the virtual
        // call still reaches the file dialog's version.
        static_cast<QDialog*>(fd)->accept();
    });
}

// The bytes of a native document with one paragraph, ready to be written to disk as a file to
// open.
std::vector<uint8_t> DocumentWith(const QString& text)
{
    richtext::Document doc;
    richtext::AppendParagraph(doc, text, 0, 0);
    return richtext::WriteNative(doc);
}

void Write(const QString& path, const std::vector<uint8_t>& bytes)
{
    stream::SaveFileAtomic(path.toStdString(), bytes.data(), bytes.size());
}

// A file that cannot be opened gives an empty array, so a comparison with expected content fails
// instead of passing unnoticed.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder and a sink for message boxes: what is shown lands in
// sink.messages, and the buttons to press are put in sink.answers before the command runs.
class RichviewForm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(name); }
    static QString Text(Trichviewform& f) { return f.editor->toPlainText(); }
    // Inserts at the caret, which stands at the start after a load: typing "more " into "kept"
    // gives "more kept".
    static void Type(Trichviewform& f, const QString& s) { f.editor->textCursor().insertText(s); }
    QTemporaryDir dir;
    common::trecordingsink sink;
};

TEST_F(RichviewForm, FirstActivationLoadsTheDocumentNamedFirstOnTheCommandLine)
{
    Write(Path("X.RVF"), DocumentWith("assignment"));
    // A readable document under another extension, so that this case is refused for its name and
    // not for its content.
    Write(Path("notes.txt"), DocumentWith("notes"));
    struct tcase {
        QStringList args;
        QString text, caption;
    } cases[] = {
        {{Path("X.RVF"), "more"}, "assignment", "RVF editor  x.rvf"},
        {{Path("missing.rvf")}, "", "RVF editor  untitled"},
        {{Path("notes.txt")}, "", "RVF editor  untitled"},
        {{}, "", "RVF editor  untitled"},
    };
    for (const tcase& c : cases) {
        Trichviewform f(trichvieweditor::Folioforge, c.args);
        // The constructor loads nothing; the argument is looked at only when the window is shown.
        EXPECT_EQ(f.windowTitle(), "RVF editor  untitled");
        f.show();
        EXPECT_EQ(Text(f), c.text) << c.args.value(0).toStdString();
        EXPECT_EQ(f.windowTitle(), c.caption);
        EXPECT_FALSE(f.editor->document()->isModified());
        // Later activations leave the document alone.
        Type(f, "typed");
        // A second show by the program reaches FormActivate again. Were the document loaded once
        // more there, the typed text would be gone.
        f.hide();
        f.show();
        EXPECT_TRUE(Text(f).contains("typed"));
        f.editor->document()->setModified(false);
    }
    // The file keeps the name it has on disk, so that saving writes it back.
    Trichviewform g(trichvieweditor::Folianto, {Path("X.RVF")});
    g.show();
    // The caption lowers the name to "x.rvf", but FileName keeps "X.RVF"; on a file system that
    // tells letter case apart, a lowered path would name another file.
    EXPECT_EQ(g.FileName, Path("X.RVF"));
}

TEST_F(RichviewForm, NewAsksBeforeAChangedDocumentGoes)
{
    Trichviewform f(trichvieweditor::Folioforge, QStringList());
    Write(Path("a.rvf"), DocumentWith("kept"));
    ChooseFile(Path("a.rvf"));
    f.open();
    ASSERT_EQ(Text(f), "kept");
    Type(f, "more ");
    const QString caption = f.windowTitle();
    // Cancel makes saveifneeded answer false, so New returns before it touches the name, the
    // caption or the text.
    sink.answers = {common::mrCancel};
    f.New();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Save file now?");
    EXPECT_EQ(sink.messages[0].caption, "File was modified");
    EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
    EXPECT_EQ(Text(f), "more kept");
    EXPECT_EQ(f.FileName, Path("a.rvf"));
    EXPECT_EQ(f.windowTitle(), caption);
    sink.answers = {common::mrNo};
    f.New();
    EXPECT_EQ(Text(f), "");
    EXPECT_EQ(f.FileName, "");
    EXPECT_EQ(f.windowTitle(), "RVF editor  untitled");
    // No drops the typed text without writing, so the file still holds what was loaded. The
    // pointer and the size come from two separate calls, which relies on the same text giving the
    // same bytes; both temporaries live until the whole expression ends.
    EXPECT_EQ(Read(Path("a.rvf")), QByteArray(reinterpret_cast<const char*>(DocumentWith("kept").data()),
                                              qsizetype(DocumentWith("kept").size())));
}

TEST_F(RichviewForm, SaveOnAnUntitledDocumentAsksForANameAndCancelKeepsItChanged)
{
    Trichviewform f(trichvieweditor::Folioforge, QStringList());
    Type(f, "text");
    // An empty FileName sends save on to saveas, and the rejected dialog makes both answer false
    // before anything is written.
    testsupport::OnNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(f.save());
    EXPECT_TRUE(f.editor->document()->isModified());
    EXPECT_EQ(f.FileName, "");
    // The name is given without an extension; the save dialog was made with "rvf" as its suffix,
    // so "b" becomes "b.rvf".
    ChooseFile(Path("b"));
    EXPECT_TRUE(f.save());
    EXPECT_EQ(f.FileName, Path("b.rvf"));
    EXPECT_EQ(f.windowTitle(), "RVF editor  b.rvf");
    EXPECT_FALSE(f.editor->document()->isModified());
    // Reading the file back shows that the text itself arrived, with 1 << 20 (1048576) bytes as
    // the reading limit.
    EXPECT_EQ(richtext::ReadNative(stream::ReadWholeFile(Path("b.rvf").toStdString(), 1 << 20))->toPlainText(), "text");
}

TEST_F(RichviewForm, AFailedSaveNamesTheFileKeepsTheDocumentChangedAndTheOldFileWhole)
{
    Write(Path("locked.rvf"), DocumentWith("old"));
    ::chmod(Path("locked.rvf").toLocal8Bit().constData(), 0444);
    const QByteArray before = Read(Path("locked.rvf"));
    // Two ways to fail: a file that exists but is read-only, and a folder that does not exist.
    for (const QString& target : {Path("locked.rvf"), Path("no/such/folder/c.rvf")}) {
        Trichviewform f(trichvieweditor::Folioforge, QStringList());
        // Setting the name directly lets save write at once, without a file dialog.
        f.FileName = target;
        Type(f, "new");
        // The sink lives through both rounds, so it is emptied for the count of one message to
        // hold in each.
        sink.messages.clear();
        EXPECT_FALSE(f.save());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find(target.toStdString()), std::string::npos) << sink.messages[0].text;
        EXPECT_EQ(sink.messages[0].kind, common::mtError);
        EXPECT_TRUE(f.editor->document()->isModified());
    }
    EXPECT_EQ(Read(Path("locked.rvf")), before);
}

TEST_F(RichviewForm, OpenReadsIntoANewDocumentSoARefusedFileChangesNothing)
{
    QFile bad(Path("bad.rvf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is no document");
    bad.close();
    Trichviewform f(trichvieweditor::Folioforge, QStringList());
    Type(f, "mine");
    // With the flag cleared, open skips the save question, and the only message left to count is
    // the one about the unreadable file.
    f.editor->document()->setModified(false);
    ChooseFile(Path("bad.rvf"));
    f.open();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(Path("bad.rvf").toStdString()));
    EXPECT_EQ(Text(f), "mine");
    EXPECT_EQ(f.FileName, "");
    EXPECT_EQ(f.windowTitle(), "RVF editor  untitled");
}

TEST_F(RichviewForm, TheReadersSecondSaveEntryWritesRichText)
{
    Trichviewform f(trichvieweditor::Folianto, QStringList());
    Type(f, "tekst");
    // The filter text pairs each caption with its pattern; the two captions are what the dialog
    // offers, in the order the filter index counts.
    ASSERT_EQ(f.SaveDialog1.QtFilters(),
              (std::vector<std::string>{"RichView Format Files (*.rvf)", "Richview Format(*.rtf)"}));
    ChooseFile(Path("r1.rvf"), 1);
    ASSERT_TRUE(f.saveas());
    EXPECT_EQ(richtext::ReadNative(stream::ReadWholeFile(Path("r1.rvf").toStdString(), 1 << 20))->toPlainText(), "tekst");
    // The second entry sets the filter index to 2, which makes save write rich text; such a file
    // begins with "{\rtf".
    ChooseFile(Path("r2.rtf"), 2);
    ASSERT_TRUE(f.saveas());
    EXPECT_TRUE(Read(Path("r2.rtf")).startsWith("{\\rtf"));
    // Later saves keep the entry last chosen.
    Type(f, "meer ");
    // No dialog opens here: FileName is already r2.rtf and SaveDialog1 still holds index 2, so the
    // format stays rich text.
    ASSERT_TRUE(f.save());
    EXPECT_TRUE(Read(Path("r2.rtf")).startsWith("{\\rtf"));
    EXPECT_TRUE(Read(Path("r2.rtf")).contains("meer"));
}

TEST_F(RichviewForm, ClosingAsksToSaveTheChanges)
{
    Trichviewform f(trichvieweditor::Folioforge, QStringList());
    // The window has to be visible first, or isVisible could not tell a refused close from an
    // accepted one.
    f.show();
    Type(f, "x");
    sink.answers = {common::mrCancel};
    f.close();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(sink.messages.size(), 1u);
    // Closing asks through MayDropChanges, whose wording differs from the "Save file now?" of New
    // and open.
    EXPECT_EQ(sink.messages[0].text, "Save changes to untitled?");
    EXPECT_EQ(sink.messages[0].caption, "Confirm");
    sink.answers = {common::mrNo};
    f.close();
    EXPECT_FALSE(f.isVisible());
    // An unchanged document closes at once.
    f.show();
    // Answering No closed the window but did not clear the modified flag, so it is cleared here to
    // make the document count as unchanged.
    f.editor->document()->setModified(false);
    f.close();
    EXPECT_FALSE(f.isVisible());
    // One message for Cancel and one for No; the last close added none.
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(RichviewForm, FontCommandsAreMarkedOnceInEveryWindow)
{
    Trichviewform first(trichvieweditor::Folioforge, QStringList());
    // The second window is built while the first still exists, so a suffix added twice to shared
    // captions would show up here.
    Trichviewform second(trichvieweditor::Folioforge, QStringList());
    for (Trichviewform* f : {&first, &second}) {
        EXPECT_EQ(f->editor->Actions()->Get("Font")->text(), "Font... (Standard)");
        EXPECT_EQ(f->editor->Actions()->Get("FontEx")->text(), "Font... (Advanced)");
    }
}

TEST_F(RichviewForm, AFontTypedInOtherCaseAndEnterApplies)
{
    Trichviewform f(trichvieweditor::Folioforge, QStringList());
    f.show();
    Type(f, "word");
    f.editor->selectAll();
    ASSERT_GT(f.cmbFont->count(), 0);
    // The last entry of the list is taken because which fonts exist depends on the machine.
    const QString family = f.cmbFont->itemText(f.cmbFont->count() - 1);
    // The typed name must differ from the entry in letter case: "Arial" is typed as "ARIAL", and a
    // name already all capitals is typed in small letters.
    f.cmbFont->lineEdit()->setText(family.toUpper() == family ? family.toLower() : family.toUpper());
    QTest::keyClick(f.cmbFont->lineEdit(), Qt::Key_Return);
    // The applied font carries the spelling of the list entry, not the one typed.
    EXPECT_EQ(f.editor->textCursor().charFormat().fontFamilies().toStringList().value(0), family);
    // A name the list does not hold, and a size that is no number, change nothing.
    f.cmbFont->lineEdit()->setText("No Such Font 123");
    QTest::keyClick(f.cmbFont->lineEdit(), Qt::Key_Return);
    f.cmbFontSize->lineEdit()->setText("big");
    QTest::keyClick(f.cmbFontSize->lineEdit(), Qt::Key_Return);
    // The whole text is selected again before each check, so that the format is read from the word
    // and the next size applies to it.
    f.editor->selectAll();
    EXPECT_EQ(f.editor->textCursor().charFormat().fontFamilies().toStringList().value(0), family);
    f.cmbFontSize->lineEdit()->setText("17");
    QTest::keyClick(f.cmbFontSize->lineEdit(), Qt::Key_Return);
    f.editor->selectAll();
    EXPECT_EQ(f.editor->textCursor().charFormat().fontPointSize(), 17);
}

TEST_F(RichviewForm, CaptionsOfBothVariants)
{
    struct tcase {
        trichvieweditor variant;
        QStringList menus;
        const char *nieuw, *save, *saveas, *exit, *props;
        bool exportShown;
    } cases[] = {
        {trichvieweditor::Folioforge, {"File", "Edit", "Paragraph", "Font", "Format", "Insert", "Table"}, "New", "Save",
         "Save As...", "Exit", "Table Properties...", true},
        {trichvieweditor::Folianto, {"Bestand", "Wijzig", "Paragraaf", "Lettertype", "Beeld", "Invoegen", "Tabel"}, "Nieuw",
         "Opslaan", "Opslaan Als...", "Afsluiten", "Tabel Bewerken...", false},
    };
    for (const tcase& c : cases) {
        Trichviewform f(c.variant, QStringList());
        QStringList menus;
        for (QAction* a : f.MainMenu->actions())
            menus << a->text();
        EXPECT_EQ(menus, c.menus);
        EXPECT_EQ(f.mitNew->text(), c.nieuw);
        EXPECT_EQ(f.mitSave->text(), c.save);
        EXPECT_EQ(f.mitSaveAs->text(), c.saveas);
        EXPECT_EQ(f.mitExit->text(), c.exit);
        EXPECT_EQ(f.actTableProperties->text(), c.props);
        EXPECT_EQ(f.mitExport->isVisible(), c.exportShown);
        EXPECT_EQ(f.mitNew->shortcut(), QKeySequence("Ctrl+N"));
        // Three tool bars; the third starts with the size box and then the name box.
        EXPECT_EQ(f.ToolBar3->widgetForAction(f.ToolBar3->actions().at(0)), f.cmbFontSize);
        EXPECT_EQ(f.ToolBar3->widgetForAction(f.ToolBar3->actions().at(1)), f.cmbFont);
    }
    Trichviewform reader(trichvieweditor::Folianto, QStringList());
    // One hint feeds both texts: the part before "|" becomes the tool tip and the part after it
    // the status-bar text.
    EXPECT_EQ(reader.mitNew->toolTip(), "Nieuw");
    EXPECT_EQ(reader.mitNew->statusTip(), "Opent een nieuw blanco document");
}

}  // namespace
