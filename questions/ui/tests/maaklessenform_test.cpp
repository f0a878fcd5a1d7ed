// The set editor driven offscreen: the tree commands, storing pages, files and their refusals, the
// save question, the options, the try-outs and the distractor and multiple-choice dialogs.
#include "questions/ui/maaklessenform.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTextTable>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "common/frame/answercells.h"
#include "common/frame/tests/questionpage_fixture.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/richtext/native.h"
#include "questions/model/questionset.h"
#include "questions/ui/bewerkcontrolform.h"
#include "questions/ui/distractorform.h"
#include "questions/ui/insertmc.h"
#include "questions/ui/quizwrightside.h"
#include "questions/ui/toonlessenform.h"
#include "testsupport/messagetext.h"
#include "testsupport/qtapp.h"
#include "platform/widgets/filedialog.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace qptest;
using questions::tles;
using questions::Tmaaklessenform;
using questions::tquestion;

// The tree as text: labels, children in brackets.
QString Shape(QTreeWidgetItem* item)
{
    QString s = item->text(0);
    if (item->childCount()) {
        QStringList kids;
        for (int i = 0; i < item->childCount(); ++i)
            kids << Shape(item->child(i));
        s += "(" + kids.join(",") + ")";
    }
    return s;
}

QString Shape(QTreeWidget* tree)
{
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        top << Shape(tree->topLevelItem(i));
    return top.join(",");
}

QTreeWidgetItem* Find(QTreeWidget* tree, const QString& label)
{
    const auto found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        questions::StartQuizwrightSide();
        questions::RememberedMcSettings() = {};
        Make(tles::CreateDefault());
    }
    void TearDown() override
    {
        form.reset();
        common::SetAssignmentProgram({});
    }
    void Make(std::unique_ptr<tles> set)
    {
        form.reset();
        current = std::move(set);
        form = std::make_unique<Tmaaklessenform>(current);
        form->resize(1000, 700);
        form->show();
    }
    void Select(const QString& label) { form->Tree()->setCurrentItem(Find(form->Tree(), label)); }
    std::string File(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    QTemporaryDir dir;
    std::unique_ptr<tles> current;
    std::unique_ptr<Tmaaklessenform> form;
};

TEST_F(Editor, NewSubItemIsTheLastChildWithItsTitleAndLabel)
{
    EXPECT_EQ(Shape(form->Tree()), "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting");
    Select("Vragen");
    common::trecordingsink sink;
    sink.typed.push_back("Vraag 4");
    form->maakvraag(true);
    ASSERT_EQ(sink.prompts.size(), 1u);
    EXPECT_EQ(sink.prompts[0], "Geef naam");
    EXPECT_EQ(Shape(form->Tree()), "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3,Vraag 4),Afsluiting");
    EXPECT_EQ(form->EditedPage()->title, "Vraag 4");
    EXPECT_EQ(form->EditedPage()->name, "Vraag 4");
    EXPECT_EQ(form->Titel->text(), "Vraag 4");
    EXPECT_TRUE(form->Changed());
    // Cancel adds nothing; a new item goes at the end of the selected node's level.
    form->maakvraag(false);
    Select("Opening");
    sink.typed.push_back("Slot");
    form->maakvraag(false);
    EXPECT_EQ(Shape(form->Tree()), "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3,Vraag 4),Afsluiting,Slot");
}

TEST_F(Editor, TreeCommandsMoveNodesAsTheyShould)
{
    struct tcase {
        const char* setup;  // a node demoted first, or none
        const char* node;
        void (Tmaaklessenform::*command)();
        const char* after;
    } cases[] = {
        {nullptr, "Vraag 1", &Tmaaklessenform::SpeedButton3Click, "Vraag 1,Opening,Vragen(Vraag 2,Vraag 3),Afsluiting"},
        {nullptr, "Opening", &Tmaaklessenform::SpeedButton3Click, "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting"},
        // Vragen the last top-level page: its next-to-last child goes to the end of the top level,
        // its last child stays.
        {"Afsluiting", "Vraag 3", &Tmaaklessenform::SpeedButton4Click, "Opening,Vragen(Vraag 1,Vraag 2,Afsluiting),Vraag 3"},
        {"Afsluiting", "Afsluiting", &Tmaaklessenform::SpeedButton4Click, "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3,Afsluiting)"},
        // A next-to-last child of a page with a next sibling: just after its parent.
        {nullptr, "Vraag 2", &Tmaaklessenform::SpeedButton4Click, "Opening,Vragen(Vraag 1,Vraag 3),Vraag 2,Afsluiting"},
        {nullptr, "Opening", &Tmaaklessenform::SpeedButton4Click, "Vragen(Vraag 1,Vraag 2,Vraag 3),Opening,Afsluiting"},
        {nullptr, "Vraag 2", &Tmaaklessenform::SpeedButton7Click, "Opening,Vragen(Vraag 1,Vraag 3),Vraag 2,Afsluiting"},
        {nullptr, "Opening", &Tmaaklessenform::SpeedButton7Click, "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting"},
        {nullptr, "Vraag 2", &Tmaaklessenform::SpeedButton6Click, "Opening,Vragen(Vraag 1(Vraag 2),Vraag 3),Afsluiting"},
        {nullptr, "Vraag 1", &Tmaaklessenform::SpeedButton6Click, "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting"},
    };
    for (const tcase& c : cases) {
        Make(tles::CreateDefault());
        if (c.setup) {
            Select(c.setup);
            form->SpeedButton6Click();
        }
        Select(c.node);
        (form.get()->*c.command)();
        EXPECT_EQ(Shape(form->Tree()).toStdString(), c.after) << c.node;
        EXPECT_EQ(form->Tree()->currentItem()->text(0), c.node);
    }
}

TEST_F(Editor, DeleteAsksAndRemovesTheNodeWithItsSubPages)
{
    Select("Vragen");
    common::trecordingsink sink;
    sink.answers = {common::mrNo, common::mrYes};
    form->SpeedButton5Click();
    EXPECT_EQ(Shape(form->Tree()), "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting");
    form->SpeedButton5Click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "Opdracht Vragen verwijderen ?");
    EXPECT_EQ(Shape(form->Tree()), "Opening,Afsluiting");
    ASSERT_NE(form->EditedPage(), nullptr);
    EXPECT_EQ(form->EditedPage(), questions::NodePage(form->Tree()->currentItem()));
}

// With every page deleted there is no page to keep text in: the page cannot be typed into and its
// buttons cannot insert, until a new page is made.
TEST_F(Editor, WithoutAPageNothingCanBeTypedOrInserted)
{
    common::trecordingsink sink;
    sink.answers = {common::mrYes, common::mrYes, common::mrYes};
    while (form->Tree()->topLevelItemCount() > 0)
        form->SpeedButton5Click();
    ASSERT_EQ(form->EditedPage(), nullptr);
    form->editor->setFocus();
    QTest::keyClicks(form->editor, "weg");
    EXPECT_TRUE(form->editor->document()->toPlainText().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{form->editor, form->Titel, form->Sleepvraag, form->Invulvraag,
                                                      form->Keuzelijst, form->BitBtn1, form->Button1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    sink.typed.push_back("Nieuw");
    form->maakvraag(false);
    ASSERT_NE(form->EditedPage(), nullptr);
    EXPECT_TRUE(form->Sleepvraag->isEnabled());
    EXPECT_TRUE(form->Titel->isEnabled());
    form->editor->setFocus();
    QTest::keyClicks(form->editor, "hier");
    form->bewaarvraag();
    EXPECT_EQ(richtext::ReadAny(form->EditedPage()->text.Bytes())->toPlainText(), "hier");
}

TEST_F(Editor, StoredPagesCountTheirAnswersAndKeepTheirLabels)
{
    Select("Vraag 1");
    form->editor->SetDocument(richtext::ReadAny(Page("Alleen tekst", {})));
    Select("Vraag 2");
    form->editor->SetDocument(richtext::ReadAny(Page("Vul in", {Edit("4"), Edit("5"), Combo({"a", "b"}, 1)})));
    Select("Vraag 3");
    form->Titel->setText("Derde vraag");
    form->Tree()->currentItem()->setText(0, "Hernoemd");
    Select("Opening");
    EXPECT_EQ(questions::NodePage(Find(form->Tree(), "Vraag 1"))->checkallowed, false);
    EXPECT_EQ(questions::NodePage(Find(form->Tree(), "Vraag 1"))->answercount, 0);
    EXPECT_EQ(questions::NodePage(Find(form->Tree(), "Vraag 2"))->checkallowed, true);
    EXPECT_EQ(questions::NodePage(Find(form->Tree(), "Vraag 2"))->answercount, 3);
    ASSERT_TRUE(form->SaveToFile(File("s.les")));
    EXPECT_FALSE(form->Changed());
    EXPECT_EQ(form->windowTitle().toStdString(), "Maak Les  " + File("s.les"));
    const auto back = questions::ReadLesson(File("s.les"));
    const tquestion& vragen = *back->root->children[1];
    EXPECT_EQ(vragen.children[2]->title, "Hernoemd");
    EXPECT_EQ(vragen.children[2]->name, "Derde vraag");
    EXPECT_EQ(vragen.children[1]->answercount, 3);
    // Shown again, the page holds what was stored.
    Select("Vraag 2");
    EXPECT_EQ(form->editor->ControlWidgets().size(), 3u);
}

// A page renamed with letters the set cannot keep shows the title as the set keeps it, with a
// warning, and is saved and read back as shown; accented titles are kept whole.
TEST_F(Editor, ARenameWithLettersTheSetCannotKeepSaysSo)
{
    const struct {
        QString typed, shown;
        bool warned;
    } cases[] = {
        {QStringLiteral("Zo\u00eb's \u00e9\u00e9n"), QStringLiteral("Zo\u00eb's \u00e9\u00e9n"), false},
        {QStringLiteral("Cirkel en \u03c0"), QStringLiteral("Cirkel en ?"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Make(tles::CreateDefault());
        common::trecordingsink sink;
        Select("Vraag 3");
        form->Tree()->currentItem()->setText(0, c.typed);  // as the tree's editor commits it
        EXPECT_EQ(form->Tree()->currentItem()->text(0), c.shown);
        ASSERT_EQ(sink.messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(sink.messages[0].text, "De titel " + codec::FromQString(c.shown) +
                                                 " bevat letters die een vragenset niet kan bewaren: ze worden bewaard als \"?\".");
        }
        Select("Opening");
        ASSERT_TRUE(form->SaveToFile(File("s.les")));
        EXPECT_EQ(codec::ToQString(questions::ReadLesson(File("s.les"))->root->children[1]->children[2]->title), c.shown);
    }
}

TEST_F(Editor, ChangedSetIsAskedForAndRefusedFilesKeepTheSet)
{
    // Unchanged: new asks nothing.
    {
        common::trecordingsink sink;
        form->New1Click();
        EXPECT_TRUE(sink.messages.empty());
    }
    form->ooninhoudsopgave1Click();
    {
        common::trecordingsink sink;
        sink.answers = {common::mrCancel};
        form->New1Click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "De vragenset is gewijzigd.\rWijzigingen opslaan?");
        EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
        EXPECT_EQ(current->showcontents, 0);  // still the changed set
    }
    // A damaged and a missing file: a message each, the set stays, nothing is added.
    {
        std::ofstream(File("bad.les"), std::ios::binary) << "not a set";
        const tles* before = current.get();
        common::trecordingsink sink;
        EXPECT_FALSE(form->OpenFile(File("bad.les")));
        EXPECT_FALSE(form->AddPagesOf(File("bad.les")));
        EXPECT_FALSE(form->OpenFile(File("missing.les")));
        EXPECT_EQ(sink.messages.size(), 3u);
        EXPECT_EQ(current.get(), before);
        EXPECT_EQ(Shape(form->Tree()), "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting");
    }
    // Adding another set's pages appends them at the top level.
    {
        auto other = tles::CreateNew();
        questions::WriteLesson(*other, File("other.les"));
        EXPECT_TRUE(form->AddPagesOf(File("other.les")));
        EXPECT_EQ(Shape(form->Tree()), "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting,Opening,Afsluiting");
    }
    // A save that fails shows it, keeps the old file whole and the set changed.
    {
        ASSERT_TRUE(form->SaveToFile(File("kept.les")));
        std::ifstream in(File("kept.les"), std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), {});
        form->otalecontrole1Click();
        std::filesystem::permissions(dir.path().toStdString(), std::filesystem::perms::owner_read |
                                                                     std::filesystem::perms::owner_exec);
        common::trecordingsink sink;
        const bool saved = form->SaveToFile(File("kept.les"));
        std::filesystem::permissions(dir.path().toStdString(), std::filesystem::perms::owner_all);
        if (::geteuid() != 0) {  // root writes anyway
            EXPECT_FALSE(saved);
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text.rfind("Kan bestand ", 0), 0u);
            EXPECT_TRUE(form->Changed());
            std::ifstream again(File("kept.les"), std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), old);
            EXPECT_EQ(current->filename, File("kept.les"));
        }
    }
}

// A set in a home folder whose name has a blank and a letter above 127, saved with Opslaan over a
// file the user may not write: the message names the folder as the user wrote it, both where the
// editor says what failed and where the system says why, and the set stays changed.
TEST_F(Editor, AFailedSaveNamesTheFolderAsTheUserWroteIt)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(dir.path().toStdString()) / "Zo\xC3\xAB Bakker" / "Mijn boeken";
    fs::create_directories(folder);
    const std::string file = (folder / "toets \xC3\xA9\xC3\xA9n.les").string();
    ASSERT_TRUE(form->SaveToFile(file));
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    form->otalecontrole1Click();
    common::trecordingsink sink;
    form->findChild<QAction*>(QStringLiteral("Opslaan1"))->trigger();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(sink.messages.size(), 1u);
    const std::string& text = sink.messages[0].text;
    const std::string shown = "/Zo\xEB Bakker/Mijn boeken/toets \xE9\xE9n.les";  // Windows-1252, as every message
    EXPECT_EQ(text.rfind("Kan bestand ", 0), 0u) << text;
    EXPECT_TRUE(testsupport::NamesTheFileTwice(text, shown));
    EXPECT_TRUE(form->Changed());
}

// Open keeps the set, its tree, the caption and the changed mark for every file that is no set it
// reads, each refused with its own message: a set of the next version as newer, a document of
// another kind (whose first bytes are no set version), a text, an empty or a cut file as damaged.
TEST_F(Editor, OpenRefusesOtherFilesWithTheirOwnMessageAndKeepsTheSet)
{
    questions::WriteLesson(*tles::CreateNew(), File("good.les"));
    std::ifstream in(File("good.les"), std::ios::binary);
    const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), {});
    std::vector<uint8_t> newer = good;
    newer[0] = common::LessonVersion + 1;
    richtext::Document page;
    page.setPlainText("Een pagina");
    const auto versionword = [](uint8_t v) { return std::vector<uint8_t>{v, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}; };
    const std::string damaged = "Kan bestand ";
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;  // none: the damaged-file message with the name
    } cases[] = {
        {"newer.les", newer, "Dit bestand is aangemaakt met latere versie van Quizspeler\rKan bestand niet laden."},
        {"page.les", richtext::WriteNative(page), nullptr},
        {"graph.les", versionword(30), nullptr},  // a Curvello graph document starts so
        {"book.les", versionword(40), nullptr},   // a lesson book starts so
        {"text.les", {'V', 'r', 'a', 'a', 'g', ' ', '1', '\n', 'V', 'r', 'a', 'a', 'g', ' ', '2', '\n'}, nullptr},
        {"empty.les", {}, nullptr},
        {"cut.les", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), nullptr},
    };
    form->ooninhoudsopgave1Click();
    const tles* before = current.get();
    const QString caption = form->windowTitle();
    for (const auto& c : cases) {
        std::ofstream(File(c.name), std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                            std::streamsize(c.bytes.size()));
        common::trecordingsink sink;
        EXPECT_FALSE(form->OpenFile(File(c.name))) << c.name;
        ASSERT_EQ(sink.messages.size(), 1u) << c.name;
        EXPECT_EQ(sink.messages[0].text, c.message ? std::string(c.message) : damaged + File(c.name) + " niet laden.")
            << c.name;
        EXPECT_EQ(current.get(), before) << c.name;
        EXPECT_EQ(Shape(form->Tree()), "Opening,Vragen(Vraag 1,Vraag 2,Vraag 3),Afsluiting") << c.name;
        EXPECT_EQ(form->windowTitle(), caption) << c.name;
        EXPECT_TRUE(form->Changed()) << c.name;
    }
}

TEST_F(Editor, EscapeLeavesTheEditorOpenAndAfsluitenStillAsks)
{
    form->activateWindow();
    form->ooninhoudsopgave1Click();  // a changed set
    common::trecordingsink sink;
    for (QWidget* target : {static_cast<QWidget*>(form->editor), static_cast<QWidget*>(form->Tree())}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(form->Changed());
    // The menu's close still asks; Cancel keeps the window.
    sink.answers = {common::mrCancel};
    form->findChild<QAction*>(QStringLiteral("Afsluiten1"))->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "De vragenset is gewijzigd.\rWijzigingen opslaan?");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Editor, OptionsFlipTheirFieldsAndMarks)
{
    EXPECT_TRUE(form->ooninhoudsopgave1->isChecked());
    EXPECT_TRUE(form->otalecontrole1->isChecked());
    form->ooninhoudsopgave1->trigger();
    form->otalecontrole1->trigger();
    EXPECT_EQ(current->showcontents, 0);
    EXPECT_EQ(current->wholesetcheck, 0);
    EXPECT_FALSE(form->ooninhoudsopgave1->isChecked());
    EXPECT_FALSE(form->otalecontrole1->isChecked());
    form->otalecontrole1->trigger();
    EXPECT_EQ(current->wholesetcheck, 1);
    EXPECT_TRUE(form->otalecontrole1->isChecked());
    EXPECT_EQ(form->windowTitle(), "Maak Les  ");
}

TEST_F(Editor, TheRichTextMenusSpeakDutch)
{
    QSet<QString> english;
    for (const common::tactiontext& t : common::EnglishActionCaptions())
        english.insert(QString::fromUtf8(t.text).remove(QLatin1Char('&')));
    int items = 0;
    for (const char* name : {"mnuWijzig", "mnuParagraaf", "mnuLettertype", "mnuBeeld", "mnuInvoegen", "mnuTabel"}) {
        QMenu* menu = form->findChild<QMenu*>(QString::fromUtf8(name));
        ASSERT_NE(menu, nullptr) << name;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->menu()) continue;
            ++items;
            EXPECT_FALSE(english.contains(a->text().remove(QLatin1Char('&')))) << name << ": " << a->text().toStdString();
        }
    }
    EXPECT_GT(items, 40);
}

TEST_F(Editor, TryOutsPlayTheEditedPageWithItsUnsavedContentOrTheFirstPage)
{
    Select("Vraag 2");
    form->editor->SetDocument(richtext::ReadAny(Page("Nieuw", {Edit("7")})));
    std::string shown;
    size_t controls = 0;
    form->ShowPlayer = [&](questions::Ttoonlessenform& p) {
        shown = p.CurrentPage() ? p.CurrentPage()->title : "";
        controls = p.Viewer()->ControlWidgets().size();
    };
    form->Button3->click();
    EXPECT_EQ(shown, "Vraag 2");
    EXPECT_EQ(controls, 1u);
    form->Button1->click();
    EXPECT_EQ(shown, "Opening");
}

// The player's Openen replaces the program's set: pages changed in the editor are asked for first,
// as the editor's own Open asks. Annuleer keeps play and the pages; Ja saves them first; Nee drops
// them.
std::string Bytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(Editor, ThePlayersOpenenAsksForTheChangedPagesFirst)
{
    questions::WriteLesson(*tles::CreateNew(), File("other.les"));
    auto pageText = [](const tles& set) {
        return richtext::ReadAny(set.root->children.at(0)->text.Bytes())->toPlainText().toStdString();
    };
    struct Case {
        int answer;
        bool replaced;  // the player plays the other set
        bool saved;     // the typed text is in the file
    } cases[] = {{common::mrCancel, false, false}, {common::mrYes, true, true}, {common::mrNo, true, false}};
    for (const Case& c : cases) {
        questions::WriteLesson(*tles::CreateDefault(), File("mine.les"));
        Make(questions::ReadLesson(File("mine.les")));
        form->editor->setFocus();
        QTest::keyClicks(form->editor, "werk");
        std::vector<common::trecordingsink::tmessage> asked;
        std::string playing;
        form->ShowPlayer = [&](questions::Ttoonlessenform& p) {
            common::trecordingsink sink;
            sink.answers = {c.answer};
            QObject guard;  // a file dialog that should not have opened is closed, not waited for
            if (c.replaced)
                testsupport::ChooseFileOnNextModal(File("other.les"));
            else
                QTimer::singleShot(1000, &guard, [] {
                    if (QWidget* m = QApplication::activeModalWidget())
                        m->close();
                });
            p.findChild<QAction*>("Openen1")->trigger();
            asked = sink.messages;
            playing = p.Set().filename;
        };
        form->Button1->click();
        ASSERT_EQ(asked.size(), 1u) << c.answer;
        EXPECT_EQ(asked[0].text, "De vragenset is gewijzigd.\rWijzigingen opslaan?");
        EXPECT_EQ(playing, File(c.replaced ? "other.les" : "mine.les")) << c.answer;
        EXPECT_EQ(pageText(*questions::ReadLesson(File("mine.les"))) == "werk", c.saved) << c.answer;
        if (c.replaced) {
            EXPECT_EQ(Shape(form->Tree()), "Opening,Afsluiting");
        } else {
            EXPECT_TRUE(form->Changed());
            EXPECT_EQ(form->editor->document()->toPlainText(), "werk");
        }
    }

    // Ja while a linked set is open: the editor's own set is saved, the linked file is left alone.
    questions::WriteLesson(*tles::CreateDefault(), File("mine.les"));
    questions::WriteLesson(*tles::CreateNew(), File("linked.les"));
    const std::string linkedBefore = Bytes(File("linked.les"));
    Make(questions::ReadLesson(File("mine.les")));
    form->editor->setFocus();
    QTest::keyClicks(form->editor, "werk");
    std::string linked;
    form->ShowPlayer = [&](questions::Ttoonlessenform& p) {
        p.startandereclick(File("linked.les"));
        QCoreApplication::processEvents();
        linked = p.Set().filename;
        common::trecordingsink sink;
        sink.answers = {common::mrYes};
        testsupport::ChooseFileOnNextModal(File("other.les"));
        p.findChild<QAction*>("Openen1")->trigger();
    };
    form->Button1->click();
    EXPECT_EQ(linked, File("linked.les"));
    EXPECT_EQ(pageText(*questions::ReadLesson(File("mine.les"))), "werk");
    EXPECT_EQ(Bytes(File("linked.les")), linkedBefore);
}

TEST_F(Editor, DistractorsAreStoredTrimmedWithoutEmptyLines)
{
    Select("Vraag 1");
    testsupport::OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<questions::Tdistractorform*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Afleiders bij sleepvraag");
        d->Memo1->setPlainText("  hond \n\n kat\n   \n");
        d->accept();
    });
    form->BitBtn5->click();
    ASSERT_TRUE(form->EditedPage()->extrawords.has_value());
    EXPECT_EQ(*form->EditedPage()->extrawords, (std::vector<std::string>{"hond", "kat"}));
    EXPECT_EQ(form->BitBtn5->toolTip(), "hond kat ");
    form->SetDistractors(" \n\n");
    EXPECT_FALSE(form->EditedPage()->extrawords.has_value());
    EXPECT_EQ(form->BitBtn5->toolTip(), "");
}

TEST_F(Editor, MultipleChoiceDialogRemembersAndInsertsABorderlessTable)
{
    testsupport::OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<questions::Tinsertmc*>(w);
        ASSERT_NE(d, nullptr);
        // The whole caption fits the dialog's width, also in a bold title bar.
        QFont bold = d->font();
        bold.setBold(true);
        EXPECT_GT(d->width(), QFontMetrics(bold).horizontalAdvance(d->windowTitle()) + 60);
        EXPECT_EQ(d->Aantal->value(), 4);
        EXPECT_TRUE(d->MultipleChoice->isChecked());
        EXPECT_TRUE(d->Onder->isChecked());
        d->Vinkvraag->setChecked(true);
        d->Naast->setChecked(true);
        d->Bewaar->setChecked(true);
        d->reject();  // cancel: nothing inserted, nothing remembered
    });
    form->BitBtn1->click();
    EXPECT_TRUE(richtext::Tables(*form->editor->Doc()).empty());
    testsupport::OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<questions::Tinsertmc*>(w);
        EXPECT_TRUE(d->MultipleChoice->isChecked());
        d->Vinkvraag->setChecked(true);
        d->Naast->setChecked(true);
        d->Bewaar->setChecked(true);
        d->accept();
    });
    form->BitBtn1->click();
    testsupport::OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<questions::Tinsertmc*>(w);
        EXPECT_TRUE(d->Vinkvraag->isChecked());
        EXPECT_TRUE(d->Naast->isChecked());
        d->reject();
    });
    form->BitBtn1->click();

    Select("Vraag 1");
    QCoreApplication::processEvents();  // the window laid out: the document has its width
    const double formatted = form->editor->document()->textWidth();
    ASSERT_GT(formatted, 100);
    form->InsertMcTable({3, false, false});
    const auto tables = richtext::Tables(*form->editor->Doc());
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 1);
    EXPECT_EQ(richtext::GetTableLook(t).border, 0);
    EXPECT_NEAR(richtext::GetTableLook(t).width.rawValue(), formatted - 10, 1.0);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(common::CellKind(t->cellAt(r, 0)), common::rvcRadio);
        EXPECT_EQ(richtext::CellSides(t->cellAt(r, 0)), 0);
    }
}

// Acts on the pop-up menu that opens next (the editor's context menu runs its own loop).
void OnNextPopup(std::function<void(QMenu*)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll->stop();
            poll->deleteLater();
            act(menu);
        }
    });
    poll->start(10);
}

// A press in the mark strip of an answer cell is where a click lands in the editor's viewport.
QPoint MarkStrip(richtext::ui::TextView& view, QTextTable* t, int row, int col, int x)
{
    const QRect cell = common::AnswerCellRect(richtext::ui::CellRects(*view.Doc(), t).at({row, col}));
    return QPoint(cell.left() + x, cell.center().y()) - QPoint(0, view.ScrollPosition());
}

// The author marks the right answers with the mouse: anywhere in the mark strip of a radio cell
// or a tick cell, with the caret elsewhere or in the cell; the marks are saved with the page.
TEST_F(Editor, ClicksInTheMarkStripMarkTheRightAnswers)
{
    Select("Vraag 1");
    QCoreApplication::processEvents();
    for (bool ticks : {false, true}) {
        form->editor->Clear();
        form->InsertMcTable({3, ticks, false});
        QCoreApplication::processEvents();
        QTextTable* t = richtext::Tables(*form->editor->Doc()).at(0);
        for (int r = 0; r < 3; ++r) richtext::SetCellText(t, r, 0, QString("keuze %1").arg(r));
        QCoreApplication::processEvents();
        form->editor->setFocus();
        for (int x : {2, 12, 24}) {
            form->editor->setTextCursor(QTextCursor(form->editor->document()));  // the caret outside the table
            QTest::mouseClick(form->editor->viewport(), Qt::LeftButton, {}, MarkStrip(*form->editor, t, 1, 0, x));
            EXPECT_TRUE(common::CellChecked(t->cellAt(1, 0))) << ticks << " x " << x;
            EXPECT_TRUE(common::CellSelected(t->cellAt(1, 0))) << ticks << " x " << x;
            if (ticks) {
                // A tick flips on every click.
                QTest::mouseClick(form->editor->viewport(), Qt::LeftButton, {}, MarkStrip(*form->editor, t, 1, 0, x));
                EXPECT_FALSE(common::CellChecked(t->cellAt(1, 0))) << x;
            } else {
                // Another radio takes the right answer over; clicking the right one clears it.
                QTest::mouseClick(form->editor->viewport(), Qt::LeftButton, {}, MarkStrip(*form->editor, t, 2, 0, x));
                EXPECT_TRUE(common::CellChecked(t->cellAt(2, 0))) << x;
                EXPECT_FALSE(common::CellChecked(t->cellAt(1, 0))) << x;
                QTest::mouseClick(form->editor->viewport(), Qt::LeftButton, {}, MarkStrip(*form->editor, t, 2, 0, x));
                EXPECT_FALSE(common::CellChecked(t->cellAt(2, 0))) << x;
            }
        }
        QTest::mouseClick(form->editor->viewport(), Qt::LeftButton, {}, MarkStrip(*form->editor, t, 1, 0, 10));
        // Past the strip the click places the caret in the cell and marks nothing.
        QTest::mouseClick(form->editor->viewport(), Qt::LeftButton, {}, MarkStrip(*form->editor, t, 0, 0, 40));
        EXPECT_FALSE(common::CellChecked(t->cellAt(0, 0)));
        EXPECT_EQ(form->editor->textCursor().currentTable(), t);
        // The page keeps the marks: read back from what the editor saves.
        auto back = richtext::ReadNative(form->editor->SaveNative());
        QTextTable* u = richtext::Tables(*back).at(0);
        EXPECT_TRUE(common::CellChecked(u->cellAt(1, 0))) << ticks;
        EXPECT_FALSE(common::CellChecked(u->cellAt(0, 0))) << ticks;
    }
}

// The author picks a choice list's right entry: it stays chosen, and the page keeps it.
TEST_F(Editor, TheRightEntryChosenInAChoiceListSticks)
{
    Select("Vraag 2");
    form->editor->SetDocument(richtext::ReadAny(Page("Kies", {Combo({"a", "b", "c"}, 0)})));
    QCoreApplication::processEvents();
    QComboBox* box = nullptr;
    for (auto& [pos, w] : form->editor->ControlWidgets())
        if (auto* c = qobject_cast<QComboBox*>(w)) box = c;
    ASSERT_NE(box, nullptr);
    // What choosing an entry in the open list does (an offscreen pop-up takes no clicks).
    QTest::mouseClick(box, Qt::LeftButton);
    QCoreApplication::processEvents();
    box->hidePopup();
    box->setCurrentIndex(2);
    emit box->activated(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->currentIndex(), 2);
    for (auto& [pos, w] : form->editor->ControlWidgets())
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(c->currentIndex(), 2);
        }
    Select("Vraag 1");
    Select("Vraag 2");
    QCoreApplication::processEvents();
    for (auto& [pos, w] : form->editor->ControlWidgets())
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(c->currentIndex(), 2);
        }
}

// The context menu's cell commands act on the cell right-clicked, not on the one holding the caret.
TEST_F(Editor, TheContextMenuActsOnTheCellRightClicked)
{
    Select("Vraag 1");
    QCoreApplication::processEvents();
    form->editor->Clear();
    form->editor->InsertTable(3, 1);
    QTextTable* t = richtext::Tables(*form->editor->Doc()).at(0);
    for (int r = 0; r < 3; ++r) richtext::SetCellText(t, r, 0, QString("keuze %1").arg(r));
    QCoreApplication::processEvents();
    form->editor->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    const QRect cell = common::AnswerCellRect(richtext::ui::CellRects(*form->editor->Doc(), t).at({2, 0}));
    const QPoint at = cell.center() - QPoint(0, form->editor->ScrollPosition());
    OnNextPopup([](QMenu* menu) {
        for (QAction* a : menu->actions())
            if (a->text() == "Multiple Choice vraag") a->trigger();
        menu->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, form->editor->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(form->editor->viewport(), &e);
    EXPECT_EQ(common::CellKind(t->cellAt(2, 0)), common::rvcRadio);
    EXPECT_EQ(common::CellKind(t->cellAt(0, 0)), common::rvcCDefault);
}

}  // namespace

namespace {

using questions::Tbewerkcontrolform;
using questions::tcontrolkind;

TEST_F(Editor, AnswerModesGoIntoTheHintAndBackAsThePlayerReadsThem)
{
    struct tcase {
        bool upper, nospaces, number;
        const char* hint;
        const char* typed;  // matches the design "Dog" under the mode
    } cases[] = {
        {false, false, true, "4", nullptr},
        {false, true, false, "1", "D o g"},
        {true, false, false, "2", "dOG"},
        {true, true, false, "3", "d o G"},
    };
    Select("Vraag 1");
    for (const tcase& c : cases) {
        Tbewerkcontrolform dialog(form.get());
        form->PrepareInsert(dialog, tcontrolkind::Edit);
        EXPECT_EQ(dialog.Page(), Tbewerkcontrolform::PageMemo);
        EXPECT_EQ(dialog.Shift->value(), -30);
        dialog.Memo1->setPlainText("Dog\n\n");
        dialog.Hoofdletters->setChecked(c.upper);
        dialog.Spaties->setChecked(c.nospaces);
        dialog.Getal->setChecked(c.number);
        dialog.OKBtnClick();
        EXPECT_EQ(dialog.Memo1->toPlainText(), "Dog");
        ASSERT_TRUE(form->InsertControlFrom(dialog, tcontrolkind::Edit));
        const int pos = form->editor->textCursor().position() - 1;
        const richtext::ControlData d = richtext::ControlAt(*form->editor->Doc(), pos);
        EXPECT_EQ(d.className, "TEdit");
        EXPECT_EQ(d.hint, c.hint);
        EXPECT_EQ(d.text, "Dog");
        const int flags = common::AnswerFlags(d.hint.toStdString());
        if (c.typed) {
            EXPECT_EQ(common::NormaliseAnswerText(c.typed, flags), common::NormaliseAnswerText("Dog", flags)) << c.hint;
        } else {
            EXPECT_GE(flags, 4);
        }
        // The boxes ticked again from the hint.
        Tbewerkcontrolform again(form.get());
        again.SetItem(d, QString());
        EXPECT_EQ(again.Hoofdletters->isChecked(), c.upper) << c.hint;
        EXPECT_EQ(again.Spaties->isChecked(), c.nospaces) << c.hint;
        EXPECT_EQ(again.Getal->isChecked(), c.number) << c.hint;
    }
}

TEST_F(Editor, ControlDialogRules)
{
    Tbewerkcontrolform dialog(form.get());
    EXPECT_EQ(dialog.windowTitle(), "Bewerken object");
    form->PrepareInsert(dialog, tcontrolkind::Combo);
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.Memo1->setPlainText("   ");
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.Memo1->setPlainText("rood\ngroen");
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    form->PrepareInsert(dialog, tcontrolkind::Link);
    EXPECT_FALSE(dialog.OKBtn->isEnabled());
    dialog.Memo2->setPlainText("Verder");
    EXPECT_TRUE(dialog.OKBtn->isEnabled());

    // "Default" makes the dialog's font and colour the set's.
    Tbewerkcontrolform look(form.get());
    form->PrepareInsert(look, tcontrolkind::Label);
    EXPECT_EQ(look.Shift->value(), 20);
    QFont f("DejaVu Serif");
    f.setPixelSize(21);
    look.SetLook(f, QColor(0, 0, 255));
    look.Edit1->setText("kat");
    look.Default->setChecked(true);
    ASSERT_TRUE(form->InsertControlFrom(look, tcontrolkind::Label));
    EXPECT_EQ(current->controlfont.name, "DejaVu Serif");
    EXPECT_EQ(current->controlfont.height, -21);
    EXPECT_EQ(current->controlcolour, 0xFF0000);  // blue as 0x00BBGGRR

    // A list's entries edited: no entry chosen afterwards.
    Select("Vraag 1");
    form->editor->SetDocument(richtext::ReadAny(Page("Kies", {Combo({"a", "b"}, 1)})));
    int pos = -1;
    for (const richtext::Item& item : richtext::Items(*form->editor->Doc()))
        if (item.kind == richtext::ItemKind::Control)
            pos = item.position;
    ASSERT_GE(pos, 0);
    Tbewerkcontrolform edit(form.get());
    edit.SetItem(richtext::ControlAt(*form->editor->Doc(), pos), "-1");
    EXPECT_EQ(edit.Memo1->toPlainText(), "a\nb");
    edit.Memo1->setPlainText("a\nb\nc");
    ASSERT_TRUE(form->EditControlFrom(edit, pos));
    const richtext::ControlData d = richtext::ControlAt(*form->editor->Doc(), pos);
    EXPECT_EQ(d.items, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(d.itemIndex, -1);
}

TEST_F(Editor, SoundButtonCarriesTheWaveBytesAndAnUnreadableFileInsertsNothing)
{
    const std::string wav = File("tik.wav");
    std::ofstream(wav, std::ios::binary) << "RIFF....WAVE";
    Tbewerkcontrolform dialog(form.get());
    form->PrepareInsert(dialog, tcontrolkind::Sound);
    dialog.Memo2->setPlainText("Luister");
    dialog.Bestand->SetFileName(File("none.wav"));
    common::trecordingsink sink;
    EXPECT_FALSE(form->InsertControlFrom(dialog, tcontrolkind::Sound));
    EXPECT_EQ(sink.messages.size(), 1u);
    dialog.Bestand->SetFileName(wav);
    ASSERT_TRUE(form->InsertControlFrom(dialog, tcontrolkind::Sound));
    const int pos = form->editor->textCursor().position() - 1;
    const richtext::ControlData d = richtext::ControlAt(*form->editor->Doc(), pos);
    EXPECT_EQ(d.className, "TWavButton");
    EXPECT_EQ(d.text, "Luister");
    EXPECT_EQ(std::string(d.sound.begin(), d.sound.end()), "RIFF....WAVE");
    EXPECT_EQ(richtext::ItemName(*form->editor->Doc(), pos).toStdString(), wav);
}

}  // namespace
