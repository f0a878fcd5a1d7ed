// The lesson-book window as the reader has it: its Dutch design (menu texts, the short options
// menu, the comment editor's hints, the module lists, the cover's word), the first start that
// chooses between the reader mode and the authoring mode, the reader's caption, and copy and
// paste of items in the editing tree.
#include <filesystem>
#include <system_error>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include "common/download/download.h"
#include "lessonbook/author/commenteditor.h"
#include "lessonbook/author/coverpage.h"
#include "lessonbook/author/headerpanel.h"
#include "lessonbook/author/linkeditor.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/startscreen.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/ui/booktree.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"

namespace lessonbook {

namespace fs = std::filesystem;

namespace {

// The reader's menu texts, by the commands' object names.
const common::tactiontext ReaderMenuTexts[] = {
    {"Nieuw1", "Nieuw"},
    {"Open1", "Open"},
    {"Bewaar1", "Bewaar"},
    {"Bewaarals1", "Bewaar als"},
    {"Hoofdmenu1", "Sluiten"},
    {"Plek1", "Titels en vormgeving"},
    {"Origineleposities1", "Originele posities"},
    {"Plaatsbasissoftware1", "Plek Basissoftware"},
    {"Relatievepaden1", "Relatieve paden"},
    {"Padenaanpassen1", "Paden aanpassen"},
    {"Testbestanden1", "Test files"},
    {"Tekstopdracht1", "RVF Tekstverwerker"},
    {"Maakzipbestand1", "Maak zip bestand"},
    {"Readonly1", "Bestanden alleen lezen"},
    {"Nietreadonly1", "Bestanden niet alleen lezen"},
    {"Kopieren1", "Kopieer van ander folianto"},
    {"Overzicht1", "Overzicht"},
    {"Updateadres1", "Update adres"},
    {"Geldigtot1", "Folianto geldig tot"},
    {"Menutonen1", "Menu leerpad tonen"},
    {"Commentaar1", "Commentaar"},
    {"Updates1", "Update"},
    {"Snelkoppelingmaken1", "Snelkoppeling maken"},
    {"Help2", "Help"},
    {"Info1", "Info"},
};

// Kept apart from the command texts because menus are looked up as QMenu and take a title, while
// commands are QAction objects and take a text.
const common::tactiontext ReaderMenuTitles[] = {
    {"Bestand1", "Bestand"}, {"Vormgeving1", "Vormgeving"}, {"Paden1", "Paden"},
    {"Controle1", "Controle"}, {"Plekprogrammas1", "Opties"}, {"Help1", "Help"},
};

// The comment editor's tool-button hints, by the editor's action names.
const common::tactiontext ReaderToolHints[] = {
    {"New", "Nieuw|Opent een nieuw blanco document"},
    {"Open", "Open|Opent een document van schijf"},
    {"Save", "Opslaan|Opslaan van document op schijf"},
    {"PrintPreview", "Afdrukvoorbeeld|Toont document zoals het wordt afgedrukt"},
    {"QuickPrint", "Afdrukken|Afdrukken van het document"},
    {"Cut", "Knip|Knippen van selectie en plaatst dit op het klembord"},
    {"Copy", "Kopieer|Kopieeren van selectie en plaatst dit op het klembord"},
    {"Paste", "Plakken|Plakt de inhoud van het klembord"},
    {"Undo", "Ongedaan maken|Maakt de laatste actie ongedaan"},
    {"Redo", "Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"},
    {"Bold", "Vet|Verandert de style van geselecteerde tekst naar vet"},
    {"Italic", "Schuin|Verandert de style van geselecteerde tekst naar schuin"},
    {"Underline", "Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"},
    {"StrikeOut", "Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"},
    {"AlignLeft", "Links uitlijnen|Links uitlijnen van tekst"},
    {"AlignCenter", "Centreren|Centreert de tekst"},
    {"AlignRight", "Rechts uitlijnen|Rechts uitlijnen van tekst"},
    {"Justify", "Uitvullen|Uitvullen van de tekst"},
    {"DecreaseIndent", "Inspringen verkleinen"},
    {"IncreaseIndent", "Inspringen vergroten|Vergroot inspringen in paragraaf"},
    {"InsertColumnLeft", "Invoegen kolom links|Invoegen van kolom links van geselecteerde cel"},
    {"InsertTable", "Invoegen tabel|Invoegen nieuwe tabel"},
    {"InsertColumnRight", "Invoegen kolom rechts|Invoegen van kolom rechts van geselecteerde cel"},
    {"InsertRowAbove", "Invoegen rij boven|Invoegen van rij boven geselecteerde cel"},
    {"InsertRowBelow", "Invoegen rij onder|Invoegen van rij onder geselecteerde cel"},
    {"DeleteRows", "Verwijder rijen|Verwijder rij met geselecteerde cellen"},
    {"DeleteColumns", "Verwijder kolommen|Verwijder kolommen met geselecteerde cellen"},
    {"MergeCells", "Samenvoegen van cellen|Voegt geselecteerde cellen samen"},
    {"SplitCells", "Splitsen van cellen|Splitst de geselecteerde cel"},
    {"Overline", "Bovenstreep|Plaatst een lijn boven geselecteerde tekst"},
    {"GrowFontOnePoint", "Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"},
    {"ShrinkFontOnePoint", "Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"},
    {"Find", "Zoek|Zoekt opgegeven tekst in het document"},
    {"TextColor", "Tekst kleur|Past kleur aan van geselecteerde text"},
    {"TextBackColor", "Tekst achtergrond kleur|Past achtergrond kleur aan van geselecteerde text"},
    {"ParaBackColor", "Paragraaf Achtergrond Kleur|Instellen van paragraaf achtergrond kleur"},
    {"DeleteTable", "Verwijder tabel|Verwijdert geselecteerde tabel"},
    {"InsertPicture", "Invoegen illustratie|Invoegen van illustratie van schijf"},
    {"InsertHyperlink", "Invoegen Hyperlink|Invoegen van een hypertekst link"},
    {"BorderLeft", "Rand links|Toont of verbergt linkerrand van cel"},
    {"BorderRight", "Rand rechts|Toont of verbergt rechterrand van cel"},
    {"BorderTop", "Rand boven|Toont of verbergt bovenrand van cel"},
    {"BorderBottom", "Rand onder|Toont of verbergt onderrand van cel"},
    {"BorderAll", "Alle randen|Toont of verbergt alle randen van een cel"},
    {"BorderNone", "Geen randen|Verbergt alle celranden"},
    {"Numbering", "Nummering|Voegt toe of verwijderd opsommingstekens"},
    {"Bullets", "Opsommingstekens|Voegt toe of verwijderd opsommingstekens"},
};

// The words under the cover's title.
const char* const CoverCredits[] = {"Lesboeken voor wiskunde", "met Tabulon, Curvello en Quizwright"};

// The pop-up menu of the editing tree asks the window first, as it opens.
class tpopupfilter : public QObject {
public:
    // The window becomes the filter's parent and so deletes it; the reference below therefore does
    // not outlive the window it points to.
    explicit tpopupfilter(TstarterForm& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // A filter sees the event before the widget handles it, so Paste is brought up to date
        // before a menu opens from that event.
        if (e->type() == QEvent::ContextMenu) form_.PopupMenu1Popup();
        // The base class returns false, which lets the event go on. Returning true would swallow
        // it and no menu would open.
        return QObject::eventFilter(watched, e);
    }

private:
    TstarterForm& form_;
};

// The selected item and its subtree as the tree shows it: node texts as titles, child nodes as
// children.
std::unique_ptr<tstarter> CopyNode(const QTreeWidgetItem& node)
{
    // A node without an item gives null. For the selected node that means nothing is copied; for a
    // child, the caller's test leaves out that child with everything below it.
    const tstarter* item = NodeItem(&node);
    if (!item) return nullptr;
    std::unique_ptr<tstarter> copy = tstarter::CreateCopy(*item, false);
    // The title comes from the node's text, so the copy carries what the tree shows.
    copy->title = codec::FromQString(node.text(0));
    // Children are taken in tree order and each call returns a finished subtree. For A with child
    // B and grandchild C, C is attached to B before B is attached to A.
    for (int i = 0; i < node.childCount(); ++i)
        if (auto child = CopyNode(*node.child(i))) copy->children.push_back(std::move(child));
    return copy;
}

void HideSplitterHandles(QSplitter* splitter)
{
    // The panes keep the widths the book stores: nothing is left to drag.
    splitter->setHandleWidth(0);
    // Handles are disabled as well as narrowed, because Qt may still give a zero-width handle an
    // area that can be grabbed.
    for (int i = 0; i < splitter->count(); ++i)
        if (QSplitterHandle* h = splitter->handle(i)) h->setEnabled(false);
}

}  // namespace

// Rewrites an already built window for the reader, finding most parts by object name. It has to
// run after ConnectLookTools and ConnectLaterCommands: the layout button, the popup texts, the
// cover page and the hidden update command come from there, and the tests below would skip them
// quietly if they were missing.
void TstarterForm::ApplyReaderDesign()
{
    // An entry without a matching action is skipped, so the table may name commands that the
    // window does not have.
    for (const auto& [name, text] : ReaderMenuTexts)
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name))) a->setText(QString::fromUtf8(text));
    for (const auto& [name, text] : ReaderMenuTitles)
        if (auto* m = MainMenu1->findChild<QMenu*>(QString::fromUtf8(name))) m->setTitle(QString::fromUtf8(text));
    // The reader writes a book only through its zip command.
    Bewaar1->setVisible(false);
    // Only the menu entries disappear. Bewaar1Click can still be called from code, and the zip
    // command does so.
    Bewaarals1->setVisible(false);
    // The separator goes directly before the closing command, setting it off from the file
    // commands.
    if (auto* file = MainMenu1->findChild<QMenu*>(QStringLiteral("Bestand1"))) file->insertSeparator(Hoofdmenu1);
    if (auto* options = MainMenu1->findChild<QMenu*>(QStringLiteral("Plekprogrammas1")))
        if (auto* update = findChild<QAction*>(QStringLiteral("Updates1"))) {
            // The command was created with the window as parent, hidden and in no menu, which is
            // why it is searched for from the window and not from the menu bar. It needs both
            // steps: a place in the menu and its visibility.
            options->addAction(update);
            update->setVisible(true);
        }

    // The short options menu, the pupil's: designed hidden, shown by the first start.
    auto* help = MainMenu1->findChild<QMenu*>(QStringLiteral("Help1"));
    auto* shortMenu = new QMenu(QStringLiteral("Opties"), MainMenu1);
    shortMenu->setObjectName(QStringLiteral("Opties1"));
    // insertMenu puts the new menu before Help; given a null action it appends the menu at the end
    // instead.
    MainMenu1->insertMenu(help ? help->menuAction() : nullptr, shortMenu);
    // Adds one entry to the short menu and returns its action, so that a caller can go on to
    // adjust it, as the Logboek line does.
    auto command = [&](const char* caption, const char* name, auto slot) {
        QAction* a = shortMenu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The caption is also passed to Inifile1Click, which uses any text that is not empty as its
    // dialog's title.
    command("Plek basis programma's ", "Plekbasisprogrammas1", [this] { Inifile1Click(QStringLiteral("Plek basis programma's ")); });
    // This entry has an empty handler and is hidden at once, so choosing it is not possible from
    // the menu.
    command("Logboek", "Logboek1", [] {})->setVisible(false);
    command("Test", "Test1", [this] { Test1Click(); });
    command("Controleer updates", "Controleerupdates1", [this] { Updates1Click(); });
    command("Snelkoppeling maken", "Snelkoppelingmaken2", [this] { Snelkoppelingmaken1Click(); });
    command("Overzicht maken", "Overzichtmaken1", [this] { OverzichtmakenClick(); });
    // Hiding the menu's action takes the title out of the menu bar. ShowReaderMode makes it
    // visible again, so in authoring mode it stays hidden.
    shortMenu->menuAction()->setVisible(false);

    TabSet1->setTabText(0, QStringLiteral("Maak omgeving"));
    TabSet1->setTabText(1, QStringLiteral("Test omgeving en vormgeving"));
    BitBtn1->setText(QStringLiteral("Nieuw\nitem"));
    BitBtn4->setText(QStringLiteral("Nieuw\nsub item"));
    BitBtn7->setText(QStringLiteral("Verwijder\nitem"));
    Button4->setText(QStringLiteral("Inklappen"));
    Button5->setText(QStringLiteral("Uitklappen"));
    // The button is created in ConnectLookTools, hence the test before its text is replaced.
    if (BitBtn10) BitBtn10->setText(QStringLiteral("Titels\nvormgeving"));
    CommentEditor->SetActionHints(ReaderToolHints);
    Panel7->linesDraggable = false;
    const char* lineTexts[] = {"Tekst eerste regel", "Tekst tweede regel", "Tekst derde regel"};
    // These are the popup actions made by BuildLookPopups. Only their captions change here; the
    // input boxes pick their Dutch captions themselves.
    for (size_t i = 0; i < LineText1.size(); ++i)
        if (LineText1[i]) LineText1[i]->setText(QString::fromUtf8(lineTexts[i]));
    LinkEditor->SetModuleLists(program_.statisticsModules, program_.graphingModules);
    // tcoverpage is created in ConnectLookTools on Image1, so it is found as a child of that
    // label.
    if (auto* cover = Image1->findChild<tcoverpage*>())
        cover->SetWord(QStringLiteral("Folianto"), {QString::fromUtf8(CoverCredits[0]), QString::fromUtf8(CoverCredits[1])});

    // Copy and paste of items, in the editing tree's pop-up menu.
    auto* copy = new QAction(QStringLiteral("Copy"), TreeView1);
    copy->setObjectName(QStringLiteral("Copy1"));
    auto* paste = new QAction(QStringLiteral("Paste"), TreeView1);
    paste->setObjectName(QStringLiteral("Paste1"));
    // The tree shows its own actions as its popup, so adding them here is enough to put them in
    // the menu, after those added earlier.
    TreeView1->addAction(copy);
    TreeView1->addAction(paste);
    connect(copy, &QAction::triggered, this, [this] { Copy1Click(); });
    connect(paste, &QAction::triggered, this, [this] { Paste1Click(); });
    TreeView1->installEventFilter(new tpopupfilter(*this));
    // Sets the starting state: as long as no item has been copied, Paste is disabled.
    PopupMenu1Popup();
}

// Builds the window title from the file's last path part and the program word. A file named
// "algebra.x" gives "algebra.x  - Foliant", with two spaces before the dash; a book from the web
// gives "algebra.x -Foliant".
std::string TstarterForm::ReaderCaption() const
{
    const std::string word = "Foliant";
    // A book without a file name, such as a new one, shows only the program word.
    if (book_->fileName.empty()) return word;
    auto lastPart = [](const std::string& s) {
        // Both kinds of slash count as separators. In "books/algebra.x" the last one is at index
        // 5, so the name starts at 6; a string without a separator is returned whole.
        const size_t p = s.find_last_of("/\\");
        return p == std::string::npos ? s : s.substr(p + 1);
    };
    // A web book takes its name from fullFileName, a local one from fileName.
    if (book_->fromWeb) return lastPart(book_->fullFileName) + " -" + word;
    return lastPart(book_->fileName) + "  - " + word;
}

// Settles the mode and the first book in a fixed order: settings, then arguments, then the page to
// show. All arguments are read before anything is shown, because the authoring word may stand
// before or after a book.
void TstarterForm::ReaderFirstStart()
{
    firstStartDone_ = true;
    ReadGuideIni(*guide_);
    // Has to follow ReadGuideIni, which supplies the address, and to come before any book is read
    // below, since loading may use this default.
    FoliantoFormat().defaultUpdateAddress = guide_->defaultUpdateAddress;  // old books take it
    CommentEditor->ClearModified();
    // Reader mode is the default; only an argument that IsAuthoringWord accepts turns it off.
    authoringMode = false;
    // For the whole run: the option changes only for the next start.
    MainMenu1->setVisible(guide_->menuleerpad);

    std::unique_ptr<tstartplanning> found;
    // The standard book is looked for only when there are no arguments at all. An authoring word
    // on its own is already an argument, so that start opens without it.
    if (arguments_.isEmpty()) {
        const std::string first = FirstBookBeside("begin");
        if (!first.empty()) found = ReadBookArgument(first);
    }
    // The last book that reads wins. With two books A and B, B is shown; if B cannot be read, A
    // is. The authoring word can come anywhere among them.
    for (const QString& a : arguments_) {
        const std::string arg = codec::FromQString(a);
        if (IsAuthoringWord(*guide_, arg)) {
            authoringMode = true;
            continue;
        }
        // A book that does not read leaves the one found before it.
        std::unique_ptr<tstartplanning> book;
        std::string address = arg;
        if (common::IsWebAddress(address)) {
            // An address that does not answer is skipped, leaving book null and the earlier find
            // in place.
            if (common::WebAddressExists(address))
                book = LoadBookFromUrl(address, codec::FromUtf8(programFolder_ + "/"), Format());
        } else {
            std::error_code ec;
            // The error_code form reports failure by returning false instead of throwing, so a
            // missing file, a folder or an unusable path just gives no book.
            if (fs::is_regular_file(fs::path(a.toStdString()), ec)) book = ReadBookArgument(a.toStdString());
        }
        if (book) found = std::move(book);
    }

    // The reader never shows the editing page: its panels must not keep the window taller than
    // a small school screen.
    if (!authoringMode) PageControl2->widget(0)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Remembered now, because the move into SetBook leaves found empty while the choice of page
    // still depends on it.
    const bool withBook = found != nullptr;
    if (withBook) {
        SetBook(std::move(found));
        // A pupil opens books this way: the programs they need are looked for as after "Open".
        LocateProgramsOfBook();
    } else if (!authoringMode) {
        // Only a reader without a book gets the start picture page; an authoring start without a
        // book goes on to the editing page below.
        Image1->setPixmap(QPixmap::fromImage(StartPicture()));
        PageControl1->setCurrentIndex(1);
    }
    if (authoringMode) {
        StoreOpenItem();
        TabSet1->setCurrentIndex(0);
        // Leaves before ShowReaderMode, so the page tabs and the full menus stay available to the
        // author.
        return;
    }
    ShowReaderMode(withBook);
}

// Turns the window into the reader, with or without a book. The short options menu takes the place
// of the full options, paths and check menus.
void TstarterForm::ShowReaderMode(bool withBook)
{
    // With the tabs hidden the user cannot change pages this way, so the code below has to select
    // the reading page itself.
    TabSet1->hide();
    if (withBook) {
        ShowReadingPage();
    } else {
        // Without a book ShowReadingPage is not called; instead dragging, editing in place and the
        // Edit command are switched off in the editing tree.
        TreeView1->setDragEnabled(false);
        TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (auto* edit = TreeView1->findChild<QAction*>(QStringLiteral("Edit1"))) edit->setEnabled(false);
        // The index changes without currentChanged being emitted, so handlers of the tab change do
        // not run while there is no book to show.
        QSignalBlocker quiet(TabSet1);
        TabSet1->setCurrentIndex(1);
    }
    HideSplitterHandles(TestPage->Splitter1);
    HideSplitterHandles(TestPage->Splitter6);
    // A menu is hidden through its menuAction, the entry that stands for it in the menu bar.
    for (const char* name : {"Plekprogrammas1", "Paden1", "Controle1"})
        if (auto* m = MainMenu1->findChild<QMenu*>(QString::fromUtf8(name))) m->menuAction()->setVisible(false);
    // Without a book the cover is showing, and these commands stay available there.
    if (withBook) HideCoverCommands();
    if (auto* shortMenu = MainMenu1->findChild<QMenu*>(QStringLiteral("Opties1"))) shortMenu->menuAction()->setVisible(true);
}

void TstarterForm::HideCoverCommands()
{
    // The cover leaves the look and the locations to whoever sets the reader up; once a book is
    // showing, the pupil gets neither, nor a new empty book in place of the one in hand.
    HideSplitterHandles(TestPage->Splitter2);
    // Hiding here is one-way: neither this method nor ShowReaderMode makes these commands visible
    // again.
    Nieuw1->setVisible(false);
    if (auto* m = MainMenu1->findChild<QMenu*>(QStringLiteral("Vormgeving1"))) m->menuAction()->setVisible(false);
    if (auto* a = findChild<QAction*>(QStringLiteral("Plaatsbasissoftware1"))) a->setVisible(false);
}

void TstarterForm::ShowReadingPage()
{
    {
        // The blocker lives only for this inner block, so the tabs emit their signals again before
        // the steps below.
        QSignalBlocker quiet(TabSet1);
        TabSet1->setCurrentIndex(1);
    }
    // The page is switched by hand because the blocked tab signal cannot do it.
    PageControl2->setCurrentIndex(1);
    // Comes before the selection, so that the first item is taken from an up-to-date reading tree.
    SyncTreeViews();
    QTreeWidget* reading = TestPage->TreeView2;
    if (reading->topLevelItemCount() > 0) {
        // Selecting an item emits the tree's change signals. The flag is up only around that call,
        // so that code testing it can tell this selection from one made by the user.
        syncingTrees_ = true;
        reading->setCurrentItem(reading->topLevelItem(0));
        syncingTrees_ = false;
    }
    // Called outside the test, so the page is also brought up to date for a book without items.
    toonstarter2();
}

// ---------------------------------------------------------------- copy and paste of items

void TstarterForm::PopupMenu1Popup()
{
    // Paste is available exactly when a copy is held. Both the popup filter and Copy1Click come
    // through here.
    if (auto* paste = TreeView1->findChild<QAction*>(QStringLiteral("Paste1"))) paste->setEnabled(copiedItem_ != nullptr);
}

void TstarterForm::Copy1Click()
{
    // The open item is stored before the copy is made, so that the copy is taken from the stored
    // state.
    StoreOpenItem();
    const QTreeWidgetItem* node = TreeView1->currentItem();
    // With nothing selected the earlier copy is kept and can still be pasted.
    if (!node) return;
    // The held copy is a tree of its own, replaced as a whole. Later edits or deletion of the
    // original item do not reach it.
    copiedItem_ = CopyNode(*node);
    PopupMenu1Popup();
}

void TstarterForm::Paste1Click()
{
    StoreOpenItem();
    tstarter* target = SelectedItem();
    // Needs both a selected item to paste under and a held copy; otherwise the book is left
    // unmarked.
    if (!target || !copiedItem_) return;
    // Must come before the next line: saving the tree state afterwards could overwrite the
    // expanded mark with the target's present, collapsed state.
    SaveBookTreeState(*book_, *TreeView1);
    // Marks the target as expanded, so that the pasted child can be seen once the tree is
    // refilled.
    target->wasExpanded = 1;
    PasteItemTree(*target, *copiedItem_);
    book_->changed = 1;
    // PasteItemTree appends at the end, so the last child is the top of what was just pasted, and
    // it is handed to FillTree.
    FillTree(target->children.back().get());
}

void TstarterForm::PasteItemTree(tstarter& under, const tstarter& source)
{
    // New items every time: a second paste shares nothing with the first or with the copy.
    std::unique_ptr<tstarter> item = tstarter::CreateCopy(source, false);
    // The title is set separately from CreateCopy, as in CopyNode, so the title taken from the
    // tree node is certain to be kept.
    item->title = source.title;
    // Moving the unique_ptr hands over ownership but does not move the item itself, so this
    // reference stays valid for the recursion.
    tstarter& added = *item;
    under.children.push_back(std::move(item));
    // The source is the detached copy, not the live tree, so pasting an item beneath itself ends.
    // With A holding B, copying A and pasting onto B gives A, B, A, B, one below the other.
    for (const auto& child : source.children) PasteItemTree(added, *child);
}

}  // namespace lessonbook
