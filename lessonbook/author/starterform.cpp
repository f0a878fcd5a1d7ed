/*
 * Runs the main window in which a lesson book is opened, edited, tried out and saved;
 * program_.reader switches the same window to reading. book_ owns the open book, and the tree
 * nodes and editors refer to items inside it, so replacing it goes through SetBook, which first
 * lets go of the old one. Commands that change the items call afsluitenstarter and createtree,
 * alter the book, and fill the tree again with FillTree. Saving gathers the state of the panels in
 * planningbewaren before writing. The first book is chosen when the window is first shown, not in
 * the constructor.
 */
#include "lessonbook/author/starterform.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/widgets/treetitles.h"
#include "common/download/download.h"
#include "common/messages/messages.h"
#include "common/richview/richviewform.h"
#include "lessonbook/author/aboutfolioforge.h"
#include "lessonbook/author/booklook.h"
#include "lessonbook/author/commenteditor.h"
#include "lessonbook/author/headerpanel.h"
#include "lessonbook/author/linkeditor.h"
#include "lessonbook/author/startscreen.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/catalogues.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/itemtree.h"
#include "lessonbook/model/pathtools.h"
#include "lessonbook/model/ui/booktree.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"
#include "platform/widgets/filedialog.h"

namespace lessonbook {

namespace fs = std::filesystem;

namespace {

// Strings here come in two encodings. Book texts and the names stored in the book are Windows-1252
// and are shown through Q; paths for the file system and the file dialogs are UTF-8.
// codec::FromUtf8 and codec::ToUtf8 cross between them, and mixing them up spoils accented
// letters.
QString Q(const std::string& cp1252) { return codec::ToQString(cp1252); }

// The last part of a name or address, after the last "/" or "\".
std::string LastPart(const std::string& s)
{
    // Both separators count, so "books/a.lpd" and "books\a.lpd" each give "a.lpd". A name ending
    // in a separator gives an empty string.
    const size_t p = s.find_last_of("/\\");
    return p == std::string::npos ? s : s.substr(p + 1);
}

// Just s is put in lower case, so the prefix must be passed in lower case. rfind with position 0
// compares at the start alone and does not search the rest.
bool StartsWithNoCase(const std::string& s, const char* prefix)
{
    return rtl::LowerCase(s).rfind(prefix, 0) == 0;
}

}  // namespace

TstarterForm::TstarterForm(std::string programPath, QStringList arguments, QWidget* parent)
    : TstarterForm(std::move(programPath), std::move(arguments), tstarterprogram{}, parent)
{
}

// The order of the steps matters. guide_ comes before book_ and the menus, because Format() and
// BuildMenus read guide_->format. The menus come before the pages, which place MainMenu1 and
// connect a button to Tekstopdracht1. The tree must exist before FillTree, and book_ is non-null
// from here on, which the rest of the class relies on.
TstarterForm::TstarterForm(std::string programPath, QStringList arguments, tstarterprogram program, QWidget* parent)
    : QDialog(parent), program_(program), programPath_(std::move(programPath)), arguments_(std::move(arguments))
{
    setObjectName(QStringLiteral("starterForm"));
    programFolder_ = fs::path(programPath_).parent_path().string();
    guide_ = std::make_unique<tguide>(NewGuide(programPath_, program_.reader ? FoliantoFormat() : FolioforgeFormat()));
    book_ = NewBook(Format());
    catalogues_ = std::make_unique<tcatalogues>();
    BuildMenus();
    BuildPages();
    BuildAuthoringPanels();
    if (program_.reader) FillCatalogueTrees();
    ConnectLaterCommands();
    setWindowTitle(QStringLiteral("folianto"));  // prepform replaces it at once
    FillTree(nullptr);
    ConnectBookTools();
    ConnectLookTools();
    if (program_.reader) ApplyReaderDesign();
    prepform();
    setWindowState(Qt::WindowMaximized);
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TstarterForm::~TstarterForm() = default;

const tbookformat& TstarterForm::Format() const { return *guide_->format; }

bool TstarterForm::AuthoringMode() const { return authoringMode; }

void TstarterForm::FillCatalogueTrees()
{
    std::vector<std::string> problems;
    *catalogues_ = LoadReaderCatalogues(programFolder_, &problems);
    // Loading reports its problems as a list, so they are shown one after another once it is done,
    // and the catalogues it did return are kept.
    for (const std::string& p : problems)
        common::ShowMessageBox("Catalogus kan niet gelezen worden: " + codec::FromUtf8(p), "", common::mtWarning,
                               common::mbOK);
    if (LinkEditor) LinkEditor->FillCatalogueTrees(*catalogues_);
}

void TstarterForm::BuildMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The object name is independent of the caption, so an action can still be looked up by name
    // when its text changes.
    auto item = [](QMenu* menu, const char* caption, const char* name, bool enabled) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        a->setEnabled(enabled);
        return a;
    };
    QMenu* file = MainMenu1->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("Bestand1"));
    Nieuw1 = item(file, "&New", "Nieuw1", true);
    Open1 = item(file, "&Open", "Open1", true);
    Bewaar1 = item(file, "Save", "Bewaar1", true);
    Bewaarals1 = item(file, "Save &As...", "Bewaarals1", true);
    Hoofdmenu1 = item(file, "Close", "Hoofdmenu1", true);
    connect(Nieuw1, &QAction::triggered, this, [this] { Nieuw1Click(); });
    connect(Open1, &QAction::triggered, this, [this] { Open1Click(); });
    connect(Bewaar1, &QAction::triggered, this, [this] { Bewaar1Click(); });
    connect(Bewaarals1, &QAction::triggered, this, [this] { Bewaarals1Click(); });
    // Goes through close(), so the menu command meets the same question in FormCloseQuery as the
    // window's own close button.
    connect(Hoofdmenu1, &QAction::triggered, this, [this] { close(); });

    QMenu* layout = MainMenu1->addMenu(QStringLiteral("Layout"));
    layout->setObjectName(QStringLiteral("Vormgeving1"));
    Plek1 = item(layout, "Title and layout", "Plek1", false);
    Origineleposities1 = item(layout, "Reset positions", "Origineleposities1", true);
    connect(Origineleposities1, &QAction::triggered, this, [this] { Origineleposities1Click(); });

    QMenu* paths = MainMenu1->addMenu(QStringLiteral("Paths"));
    paths->setObjectName(QStringLiteral("Paden1"));
    item(paths, "Position Basic software", "Plaatsbasissoftware1", false);
    Relatievepaden1 = item(paths, "Relative paths", "Relatievepaden1", true);
    Padenaanpassen1 = item(paths, "Adapt paths", "Padenaanpassen1", true);

    QMenu* control = MainMenu1->addMenu(QStringLiteral("Control"));
    control->setObjectName(QStringLiteral("Controle1"));
    Testbestanden1 = item(control, "Test files", "Testbestanden1", true);

    QMenu* options = MainMenu1->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("Plekprogrammas1"));
    Tekstopdracht1 = item(options, "RVF text editor", "Tekstopdracht1", true);
    connect(Tekstopdracht1, &QAction::triggered, this, [this] {
        common::Trichviewform editor(program_.reader ? common::trichvieweditor::Folianto : common::trichvieweditor::Folioforge,
                                     QStringList{}, this);
        editor.exec();
    });
    item(options, "Create zip file", "Maakzipbestand1", false);
    item(options, "Make files read-only", "Readonly1", false);
    item(options, "Make files not read-only", "Nietreadonly1", false);
    item(options, "Copy from other folianto", "Kopieren1", false);
    Overzicht1 = item(options, "Overview", "Overzicht1", true);
    item(options, "Update adres", "Updateadres1", false);
    Geldigtot1 = item(options, "folianto valid until", "Geldigtot1", true);
    Menutonen1 = item(options, "Show menu folianto", "Menutonen1", true);
    // This entry exists in the reader's format alone.
    if (guide_->format->reader) {
        QAction* adapt = item(options, "Aanpassen font en achtergrond", "Aanpassenfont1", true);
        connect(adapt, &QAction::triggered, this, [this] { Aanpassenfont1Click(); });
    }
    Commentaar1 = item(options, "Comments", "Commentaar1", true);
    connect(Menutonen1, &QAction::triggered, this, [this] { Menutonen1Click(); });

    QMenu* help = MainMenu1->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help1"));
    Help2 = item(help, "Help", "Help2", true);
    Info1 = item(help, "Information", "Info1", true);
    connect(Help2, &QAction::triggered, this, [] { ShowFolioforgeHelp(0); });
    connect(Info1, &QAction::triggered, this, [this] { ShowFolioforgeAbout(this, program_.reader); });
}

// The pages are addressed by number elsewhere, so the order of the addWidget calls is fixed.
// PageControl1 has the working page at 0 and the cover picture at 1, which CoverShown tests;
// PageControl2 has the editing page at 0 and the test page at 1.
void TstarterForm::BuildPages()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setMenuBar(MainMenu1);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1, 1);

    auto* main = new QWidget(PageControl1);
    main->setObjectName(QStringLiteral("TabSheet1"));
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    PageControl2 = new QStackedWidget(main);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    mainLayout->addWidget(PageControl2, 1);
    // A bare tab bar that holds no pages: its index and that of PageControl2 are separate, which
    // is why SetBook sets both.
    TabSet1 = new QTabBar(main);
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->addTab(QStringLiteral("Create environment"));
    TabSet1->addTab(QStringLiteral("Test environment and layout"));
    mainLayout->addWidget(TabSet1);

    auto* editing = new QWidget(PageControl2);
    editing->setObjectName(QStringLiteral("TabSheet3"));
    auto* row = new QHBoxLayout(editing);
    auto* strip = new QVBoxLayout;
    auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), editing);
        b->setObjectName(QString::fromUtf8(name));
        strip->addWidget(b);
        return b;
    };
    BitBtn1 = button("New\nitem", "BitBtn1");
    BitBtn4 = button("New\nsub item", "BitBtn4");
    BitBtn7 = button("Delete \nitem", "BitBtn7");
    auto arrow = [&](Qt::ArrowType type, const char* name, const char* hint) {
        auto* b = new QToolButton(editing);
        b->setArrowType(type);
        b->setObjectName(QString::fromUtf8(name));
        if (*hint) b->setToolTip(QString::fromUtf8(hint));
        return b;
    };
    SpeedButton2 = arrow(Qt::UpArrow, "SpeedButton2", "Item omhoog");
    SpeedButton3 = arrow(Qt::DownArrow, "SpeedButton3", "");
    SpeedButton1 = arrow(Qt::LeftArrow, "SpeedButton1", "Item naar links");
    SpeedButton4 = arrow(Qt::RightArrow, "SpeedButton4", "Item naar rechts");
    auto* arrows = new QHBoxLayout;
    for (QToolButton* b : {SpeedButton2, SpeedButton3, SpeedButton1, SpeedButton4}) arrows->addWidget(b);
    strip->addLayout(arrows);
    Button4 = button("Collapse", "Button4");
    Button5 = button("Expand", "Button5");
    strip->addStretch();
    auto* rvf = button("RVF\neditor", "BitBtn9");
    // The button triggers the menu action, so both run the same code; BuildMenus must have made
    // that action already.
    connect(rvf, &QPushButton::clicked, Tekstopdracht1, &QAction::trigger);
    BitBtn8 = button("Test files", "BitBtn8");
    row->addLayout(strip);

    auto* treeColumn = new QVBoxLayout;
    Label1 = new QLabel(editing);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(editing);
    Label2->setObjectName(QStringLiteral("Label2"));
    CutAtPaneEdge(Label1);
    CutAtPaneEdge(Label2);
    TreeView1 = new QTreeWidget(editing);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    widgets::ShowTreeTitlesWhole(*TreeView1);
    // Makes the right-click menu from the actions added to the tree itself, here "Edit".
    TreeView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* edit = new QAction(QStringLiteral("Edit"), TreeView1);
    edit->setObjectName(QStringLiteral("Edit1"));
    TreeView1->addAction(edit);
    connect(edit, &QAction::triggered, this, [this] {
        if (QTreeWidgetItem* n = TreeView1->currentItem()) {
            // Qt opens an editor only on a node that carries this flag, so it is set just before
            // editItem.
            n->setFlags(n->flags() | Qt::ItemIsEditable);
            TreeView1->editItem(n);
        }
    });
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
        // itemChanged is also sent when code changes a node, not just when the user renames one.
        // FillTree sets closing_ while it fills the tree, so opening a book does not mark it
        // changed.
        if (!closing_) book_->changed = 1;  // a rename is a change the save question guards
        // The book keeps Windows-1252 letters: the tree shows the title as it will be kept, and
        // says so, rather than a title that comes back changed when the book is opened again.
        const std::string kept = widgets::KeepOnlyKeptLetters(*node);
        // An empty result means that no letter had to be replaced, so there is nothing to tell.
        if (kept.empty()) return;
        common::ShowMessageBox("The title " + kept + " holds letters a lesson book cannot keep: they are kept as \"?\".", "",
                               common::mtWarning, common::mbOK);
    });
    treeColumn->addWidget(Label1);
    treeColumn->addWidget(Label2);
    treeColumn->addWidget(TreeView1, 1);
    row->addLayout(treeColumn, 1);
    PageControl2->addWidget(editing);
    BuildTestPage();

    connect(BitBtn1, &QPushButton::clicked, this, [this] { maakopdracht(false); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { maakopdracht(true); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    // The numbers are those of the switch in MoveSelected: 0 up, 1 down, 2 left, 3 right.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { MoveSelected(0); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { MoveSelected(1); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { MoveSelected(2); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { MoveSelected(3); });
    connect(Button4, &QPushButton::clicked, this, [this] { TreeView1->collapseAll(); });
    connect(Button5, &QPushButton::clicked, this, [this] { TreeView1->expandAll(); });

    PageControl1->addWidget(main);
    Image1 = new QLabel(PageControl1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    PageControl1->addWidget(Image1);
}

// Gives the path of the first matching ".lpd" file in the program's folder, or an empty string.
// Upper and lower case differ here. With the prefix "start", both "start.lpd" and "start2.lpd"
// match, and "start.lpd" wins because "." sorts before "2".
std::string TstarterForm::FirstBookBeside(const std::string& prefix) const
{
    // In name order, so that the choice does not hang on the folder's order.
    std::vector<std::string> found;
    std::error_code ec;
    // With the error code a folder that cannot be opened gives an empty loop instead of an
    // exception. An empty programFolder_, from a program path without a folder, means the current
    // folder.
    for (const auto& e : fs::directory_iterator(programFolder_.empty() ? "." : programFolder_, ec)) {
        const std::string n = e.path().filename().string();
        // The length test keeps the prefix and the extension from sharing letters, and keeps
        // size() - 4 from going below zero.
        if (n.size() >= prefix.size() + 4 && n.compare(0, prefix.size(), prefix) == 0 &&
            n.compare(n.size() - 4, 4, ".lpd") == 0 && e.is_regular_file(ec))
            found.push_back(e.path().string());
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

bool TstarterForm::CoverShown() const { return PageControl1->currentIndex() == 1; }

// Cuts at the first dot, not the last: "folioforge.old.bin" gives "folioforge".
std::string TstarterForm::ProgramName() const
{
    std::string name = fs::path(programPath_).filename().string();
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Null when no node is current, so callers test it first. The item belongs to book_; the pointer
// must not be kept past a delete or a SetBook.
tstarter* TstarterForm::SelectedItem() const
{
    return TreeView1->currentItem() ? NodeItem(TreeView1->currentItem()) : nullptr;
}

// Takes the item to select as an item of the book rather than as a node, and finds its node by
// walking the refilled tree. With null the selection stays as the restored state left it. What is
// to be restored must have been stored earlier with SaveBookTreeState, as the commands below do.
void TstarterForm::FillTree(tstarter* select)
{
    closing_ = true;  // filling is no rename
    ShowBookTree(*TreeView1, *book_);
    RestoreBookTreeState(*book_, *TreeView1);
    closing_ = false;
    toonstarter();  // the editors follow the tree filled again
    if (!select) return;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if (NodeItem(*it) == select) {
            TreeView1->setCurrentItem(*it);
            break;
        }
}

// The one place where book_ is replaced after construction. Assigning it destroys the old book, so
// the reading tree and the header panel drop their hold on it first. The page indexes go back to 0
// before the tree is filled, and prepareform comes last because it selects a node of the new tree.
void TstarterForm::SetBook(std::unique_ptr<tstartplanning> book)
{
    ReleaseReadingTree();
    // The header keeps the book it shows for its resizes; the pages switched below resize it.
    if (Panel7) Panel7->Forget();
    book_ = std::move(book);
    PageControl1->setCurrentIndex(0);
    TabSet1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    FillTree(nullptr);
    prepareform();
    if (ReaderMode()) {
        ShowReadingPage();
        if (firstStartDone_) HideCoverCommands();
        TestPage->TreeView2->setFocus();
    }
}

// Refreshes what shows the book as a whole: the two titles, the caption, the look and the test
// page. The selection is left alone; prepareform adds that. In the authoring program a book stored
// as "books/a.lpd" gives the caption "a.lpd  -  folioforge", and a new book without a name gives
// "folioforge".
void TstarterForm::prepform()
{
    Label1->setText(Q(book_->title));
    Label2->setText(Q(book_->subtitle));
    const std::string program = ProgramName();
    std::string caption = program;
    if (program_.reader) {
        caption = ReaderCaption();
    } else if (!book_->fileName.empty()) {
        // A book from the web takes its caption from the full name, a local one from the name it
        // was opened or saved under.
        if (book_->fromWeb)
            caption = LastPart(book_->fullFileName) + " - " + program;
        else
            caption = LastPart(book_->fileName) + "  -  " + program;
    }
    setWindowTitle(Q(caption));
    ApplyBookLook();
    PrepareTestPage();
    ShowLookCommands();
}

// Does prepform's work and then picks the current node: the one for the book's parentItem if that
// is set, else the first top-level node. A book without items leaves nothing selected.
void TstarterForm::prepareform()
{
    prepform();
    QTreeWidgetItem* select = nullptr;
    if (book_->parentItem) {
        for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
            if (NodeItem(*it) == book_->parentItem) select = *it;
    } else {
        select = TreeView1->topLevelItemCount() > 0 ? TreeView1->topLevelItem(0) : nullptr;
    }
    if (select) TreeView1->setCurrentItem(select);
    // The test page is refreshed only while it is in front.
    if (PageControl2->currentIndex() == 1) toonstarter2();
}

void TstarterForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window gets a show event each time it is shown again; the flag keeps the start-up work to
    // the first time.
    if (!firstStartDone_) {
        starteerstekeer();
        prepareform();
        if (screen()) HideToolButtonsForScreen(screen()->geometry().width());
    }
}

// True when the path may be used. Otherwise the user has already been told why, so callers just
// stop.
bool TstarterForm::BookPathFits(const std::string& utf8Path) const
{
    const std::string refusal = UnfitBookPathMessage(utf8Path, program_.reader);
    if (refusal.empty()) return true;
    common::ShowMessageBox(refusal, "", common::mtWarning, common::mbOK);
    return false;
}

// Takes a UTF-8 path and returns null both for a refused path and for a read error, with the
// message already shown. The check comes before the conversion to Windows-1252, since a letter
// lost there would name a different file. Exceptions other than stream::io_error pass on to the
// caller.
std::unique_ptr<tstartplanning> TstarterForm::ReadBookArgument(const std::string& path)
{
    if (!BookPathFits(path)) return nullptr;
    const std::string name = codec::FromUtf8(path);
    try {
        return LoadBookFile(name, Format());
    } catch (const stream::io_error&) {
        common::ShowMessageBox("The file " + name + " cannot be read", "", common::mtWarning, common::mbOK);
        return nullptr;
    }
}

// Chooses the first book. Without arguments the authoring program opens a "start" book from its
// folder, or shows the cover picture if there is none; if that book is found but cannot be read,
// the empty new book stays. With arguments each readable book is opened in turn, so the last one
// remains.
void TstarterForm::starteerstekeer()
{
    if (firstStartDone_) return;
    if (program_.reader) {
        ReaderFirstStart();
        return;
    }
    // Set before anything is loaded: a message box below runs an event loop of its own, and a show
    // event arriving then would start all of this again.
    firstStartDone_ = true;
    ReadGuideIni(*guide_);
    if (arguments_.isEmpty()) {
        const std::string found = FirstBookBeside("start");
        if (!found.empty()) {
            if (auto book = ReadBookArgument(found)) {
                SetBook(std::move(book));
                LocateProgramsOfBook();
            }
        } else {
            Image1->setPixmap(QPixmap::fromImage(StartPicture()));
            PageControl1->setCurrentIndex(1);
        }
        return;
    }
    // Remembered so that the search for programs runs once after the loop, for the book that
    // stayed, and not for one replaced on the way.
    bool opened = false;
    for (const QString& a : arguments_) {
        const std::string arg = codec::FromQString(a);
        // Words that IsAuthoringWord recognises are no file names and are passed over.
        if (IsAuthoringWord(*guide_, arg)) continue;
        std::unique_ptr<tstartplanning> book;
        // An address is loaded only if it answers, and other arguments only if they name a regular
        // file. The rest are skipped without a message.
        if (StartsWithNoCase(arg, "http://") || StartsWithNoCase(arg, "https://")) {
            if (common::WebAddressExists(arg)) book = LoadBookFromUrl(arg, codec::FromUtf8(programFolder_ + "/"), *guide_->format);
        } else if (fs::is_regular_file(fs::path(a.toStdString()))) {
            book = ReadBookArgument(a.toStdString());
        }
        if (book) {
            SetBook(std::move(book));
            opened = true;
        }
    }
    // A book given at the start needs its programs as one opened with "Open" does.
    if (opened) LocateProgramsOfBook();
}

void TstarterForm::Nieuw1Click()
{
    afsluitenstarter();
    // Unsaved changes are not dropped without the question Open and closing ask; the reader
    // saves only through its zip command and asks nothing.
    if (book_->changed && !program_.reader) {
        // Cancel stops here, No goes on without saving, and Yes goes on only when Bewaar1Click
        // returns true. A save that fails or is called off therefore keeps the open book.
        const int r = common::ShowMessageBox(FileChangedQuestion, "", common::mtWarning, common::mbYesNoCancel);
        if (r == common::mrCancel) return;
        if (r == common::mrYes && !Bewaar1Click()) return;
    }
    SetBook(NewBook(Format()));
    // The items the author adds start these programs: a missing one is looked for now.
    LocateProgramsOfBook(true);
    Open1->setEnabled(true);
    // The reader shows the new book as any other: no editing button to take Enter.
    if (!ReaderMode()) BitBtn1->setFocus();
}

void TstarterForm::Open1Click()
{
    afsluitenstarter();
    // The question comes before the file dialog. Answering No does not clear changed, so if the
    // file dialog is then cancelled the old book stays open and will be asked about again.
    if (book_->changed && !program_.reader) {
        const int r = common::ShowMessageBox(FileChangedQuestion, "", common::mtWarning, common::mbYesNoCancel);
        if (r == common::mrCancel) return;
        if (r == common::mrYes && !Bewaar1Click()) return;
    }
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "LPD");
    dialog.SetFilterText(OpenFilter);
    if (!programFolder_.empty()) dialog.InitialDir = shell::UserFilesFolder(programFolder_);
    if (!dialog.Execute(this)) return;
    if (program_.reader) createtree(*TreeView1, *book_);  // the open item is stored before it goes
    if (OpenBookFile(dialog.FileName) && !ReaderMode()) BitBtn1->setFocus();
}

bool TstarterForm::OpenBookFile(const std::string& path)
{
    // Read into a new book: a refused file leaves the open one as it was.
    auto book = ReadBookArgument(path);
    if (!book) return false;
    SetBook(std::move(book));
    LocateProgramsOfBook();
    return true;
}

// A book that has no path yet, or came from the web, has no file to write back to and goes to Save
// As. The result is true only after a successful write, which the questions before New, Open and
// closing depend on.
bool TstarterForm::Bewaar1Click()
{
    if (book_->fullFileName.empty() || book_->fromWeb) return Bewaarals1Click();
    return planningbewaren();
}

bool TstarterForm::Bewaarals1Click()
{
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "lpd");
    dialog.SetFilterText(SaveFilter);
    // The dialog works in UTF-8, so the stored name is converted. A web book offers just the last
    // part of its address as a file name.
    dialog.FileName = codec::ToUtf8(book_->fromWeb ? LastPart(book_->fullFileName) : book_->fullFileName);
    if (!dialog.Execute(this)) return false;
    // A name the book cannot hold would be written as another file: the book stays unsaved.
    if (!BookPathFits(fs::absolute(fs::path(dialog.FileName)).string())) return false;
    // planningbewaren writes to the name in the book, so the new name must be in place before the
    // call. The old values are kept to be put back if the write fails; otherwise a later Save
    // would go to a file that was never made.
    const std::string oldName = book_->fileName, oldFull = book_->fullFileName;
    const uint8_t oldWeb = book_->fromWeb;
    book_->fileName = codec::FromUtf8(dialog.FileName);
    // The full name is made absolute: choosing "a.lpd" while working in "/books" stores
    // "/books/a.lpd", which still holds if the current folder changes.
    book_->fullFileName = codec::FromUtf8(fs::absolute(fs::path(dialog.FileName)).string());
    book_->fromWeb = 0;
    if (planningbewaren()) return true;
    book_->fileName = oldName;
    book_->fullFileName = oldFull;
    book_->fromWeb = oldWeb;
    // Renews the caption from the names just put back.
    prepform();
    return false;
}

// Gathers first and writes last: the open item, the tree, the header lines and the test page sizes
// go into book_ before WriteBook, and what is gathered later would miss the file. It needs a full
// file name in the book, which Bewaar1Click and Bewaarals1Click see to.
bool TstarterForm::planningbewaren()
{
    afsluitenstarter();
    createtree(*TreeView1, *book_);
    // A book kept relative travels with its files: every item names them from the book's folder
    // (the one it is written to), so that a copy or a zip package opens elsewhere.
    if (book_->saveRelative == 1) {
        RelocateItemFiles(*book_, true, true, true);
        // The link editor still shows the paths from before the relocation; giving it the item
        // again keeps it from holding on to the old ones.
        if (shownItem_) LinkEditor->toonstarter(shownItem_);
    }
    StoreHeaderLines();
    StoreTestPageSizes();
    // The log book is emptied at every save, together with the flag for its format.
    book_->logBook = tRVF();
    book_->logBookIsRtf = 0;
    try {
        WriteBook(*book_, Format());
    } catch (const stream::io_error& e) {
        // The old file is whole and the book stays changed.
        common::ShowMessageBox("The file " + book_->fullFileName + " cannot be saved.\n" + common::ErrorText(e), "",
                               common::mtError, common::mbOK);
        return false;
    }
    // The book now has a file on disk, so the next Save writes there without asking for a name.
    book_->fromWeb = 0;
    prepform();
    return true;
}

// Adds an item beside the selected one or, with subItem, below it; with nothing selected a sub
// item becomes an ordinary item. The name is asked for before the book gets the new item, so
// cancelling adds nothing.
void TstarterForm::maakopdracht(bool subItem)
{
    tstarter* selected = SelectedItem();
    createtree(*TreeView1, *book_);
    const bool sub = subItem && selected;
    const bool dutch = program_.reader;
    const std::string caption = sub ? (dutch ? "Nieuw deel item of item" : "New sub item of item ") + selected->title
                                    : (dutch ? "Nieuw Item" : "New Item");
    std::string name;
    if (!common::AskText(caption, dutch ? "Geef naam" : "Enter name", name)) return;
    afsluitenstarter();
    // The state of the tree is stored before the item is added, because FillTree puts it back from
    // the book after filling the tree again.
    SaveBookTreeState(*book_, *TreeView1);
    tstarter& added = AddItem(*book_, selected, sub, name, *guide_->format);
    FillTree(&added);
    RestoreFontChoice();
}

void TstarterForm::BitBtn7Click()
{
    tstarter* selected = SelectedItem();
    if (!selected) return;
    createtree(*TreeView1, *book_);
    const std::string text = program_.reader ? "Wil je item " + selected->title + " verwijderen?"
                                             : "Do you wish to delete item " + selected->title + " ?";
    if (common::ShowMessageBox(text, "", common::mtConfirmation, common::mbYesNo) != common::mrYes) return;
    afsluitenstarter();
    SaveBookTreeState(*book_, *TreeView1);
    // The selection moves on as a tree's does when its selected node goes: to the next item on
    // its level, else the one before, else its parent; so the editors show an item of the book
    // and not the one deleted, whose text typed there would be lost.
    tstarter* next = nullptr;
    if (QTreeWidgetItem* node = TreeView1->currentItem()) {
        QTreeWidgetItem* parent = node->parent();
        const int at = parent ? parent->indexOfChild(node) : TreeView1->indexOfTopLevelItem(node);
        const int count = parent ? parent->childCount() : TreeView1->topLevelItemCount();
        auto sibling = [&](int i) { return parent ? parent->child(i) : TreeView1->topLevelItem(i); };
        // For items A, B and C on one level, deleting B selects C and deleting C selects B. An
        // only child gives its parent, and an only top-level item gives null. It is worked out
        // before DeleteItem, while the node still has its neighbours.
        QTreeWidgetItem* neighbour = at + 1 < count ? sibling(at + 1) : at > 0 ? sibling(at - 1) : parent;
        if (neighbour) next = NodeItem(neighbour);
    }
    // selected points to nothing after this line; only next may be used.
    DeleteItem(*book_, *selected);
    FillTree(next);
    if (!next) CommentEditor->NewDocument();  // the book's last item went
}

// The item itself survives a move, so the same pointer serves to select it again afterwards. A
// move that is not possible returns false and the tree is left as it stands.
void TstarterForm::MoveSelected(int direction)
{
    tstarter* selected = SelectedItem();
    if (!selected) return;
    afsluitenstarter();
    createtree(*TreeView1, *book_);
    SaveBookTreeState(*book_, *TreeView1);
    bool moved = false;
    switch (direction) {
        case 0: moved = MoveItemUp(*book_, *selected); break;
        case 1: moved = MoveItemDown(*book_, *selected); break;
        case 2: moved = MoveItemLeft(*book_, *selected); break;
        default: moved = MoveItemRight(*book_, *selected); break;
    }
    if (moved) FillTree(selected);
}

void TstarterForm::Origineleposities1Click()
{
    afsluitenstarter();
    tstartplanning& b = *book_;
    // Marked as changed, so the layout set here is covered by the question before closing.
    b.changed = 1;
    b.commentPaneHeight = 79;
    b.spacer3Height = 51;
    b.oldLayout1 = 79;
    b.spacerWidth = 91;
    b.oldLayout2 = 105;
    b.pictureBoxWidth = 105;
    b.layoutExtra = 49;
    b.readingPaneWidth = 301;
    b.spacer1Height = 40;
    b.spacer2Height = 40;
    b.treePaneWidth = 320;
    b.line1Left = 201;
    b.line1Top = 11;
    b.line2Left = 201;
    b.line2Top = 41;
    b.line3Left = 201;
    b.line3Top = 74;
    // The item open on the test page has its own copies of three of these measures, so they are
    // reset too, after the book's values are set and before prepareform shows the result. Other
    // items keep theirs.
    if (TestPage && PageControl2->currentIndex() == 1 && TestPage->TreeView2->currentItem())
        if (tstarter* item = NodeItem(TestPage->TreeView2->currentItem())) {
            item->pictureBoxWidth = b.pictureBoxWidth;
            item->readingPaneWidth = b.readingPaneWidth;
            item->layoutExtra = b.layoutExtra;
        }
    prepareform();
}

// The answer is a setting of the guide, written to its ini file at once; the book is not marked as
// changed. Cancel leaves both the setting and the file alone.
void TstarterForm::Menutonen1Click()
{
    const int r = common::ShowMessageBox(program_.reader ? "Menu folianto tonen" : "Show menu folianto", "",
                                         common::mtInformation, common::mbYesNoCancel);
    if (r == common::mrCancel) return;
    guide_->menuleerpad = r == common::mrYes;
    WriteGuideIni(*guide_);
}

// Says whether the window may close. A book with a parentBook goes back through ReturnToParentBook
// and the window stays open. After Yes the window closes only if the save succeeded; after No the
// changes are dropped.
bool TstarterForm::FormCloseQuery()
{
    afsluitenstarter();
    if (book_->parentBook) {
        ReturnToParentBook();
        return false;
    }
    if (!book_->changed || program_.reader) return true;  // the reader never asks to save
    const int r = common::ShowMessageBox(FileChangedQuestion, "", common::mtWarning, common::mbYesNoCancel);
    if (r == common::mrCancel) return false;
    if (r == common::mrYes) return Bewaar1Click();
    return true;
}

// Accepts or ignores the event itself instead of calling QDialog's version, which would go through
// reject() and ask the question a second time.
void TstarterForm::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// reject() can be reached without a close event, so the question is put here as well.
void TstarterForm::reject()
{
    if (FormCloseQuery()) QDialog::reject();
}

void TstarterForm::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers a plain Escape with reject(). Taking the key here keeps a stray press from
    // closing the book window; with a modifier held it is passed on as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace lessonbook
