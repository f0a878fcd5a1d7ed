/*
 * Builds and runs the window in which game trees are edited and solved, reads tree files, and
 * draws a whole tree into a bitmap. The trees belong to the set held by GamesModule(), and the
 * form works on the current one through Tree(). Edits to the tree or its players mark layoutneeded
 * where sizes may change and then call tekenen, which refits the tree, places the chooser controls
 * and lets ScrollBox1 repaint through DrawVisible. Solutions on show are ended through
 * allesafsluiten before another tree becomes current. The constructor makes the widgets and
 * connections, and prepareform must follow it, because it supplies the set, the tabs and the
 * current tree.
 */
#include "stats/modules/games/ui/gamesform.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "platform/widgets/updown.h"
#include "stats/app/documentnames.h"
#include "stats/app/documentreader.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/gamesfile.h"
#include "stats/modules/games/ui/normalform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

// The values start at 0, so the menu helper in the constructor can use a negative number for an
// item that does not go through MenuCommand.
enum { cmGamesAddAfter, cmGamesAddBefore, cmGamesDelete, cmGamesCopy, cmGamesPaste, cmGamesCut };

QString GamesQ(const std::string& s) { return codec::ToQString(s); }

// Colours are stored as one integer with red in the lowest byte, then green, then blue: 255 is
// pure red and 65280 pure green. FromQColor packs in the same order, so the two functions must be
// changed together.
QColor GamesToQColor(int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }
int32_t FromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Converted anew on each call from the one shared tree font. Widgets keep their own copy, so
// ChooseFont has to hand it to both editors again.
QFont GamesTreeQFont() { return canvas::ToQFont(GameTreeFont(), 96); }

void PrepareCanvas(canvas::tcanvas& c) { SetGameTreeFont(c); }

// The tree's whole layout on a measuring canvas.
void LayoutWhole(tgamesboom& t, canvas::tcanvas& c)
{
    // The font goes on the canvas before anything is measured, since text widths depend on it, and
    // the layout comes last because it builds on those measurements.
    PrepareCanvas(c);
    MeasureGameFont(t, c);
    LayoutGameTree(t, c);
}

// The small pictures of the player list, drawn rather than loaded.
void DrawNature(QPainter& p, QRect r)
{
    p.setPen(QPen(Qt::darkGreen, 2));
    p.setBrush(QColor(200, 240, 200));
    p.drawEllipse(r.adjusted(10, 10, -10, -10));
    p.setPen(QPen(Qt::darkGreen, 2));
    p.drawLine(r.center().x(), r.top() + 14, r.center().x(), r.bottom() - 14);
    p.drawLine(r.left() + 14, r.center().y(), r.right() - 14, r.center().y());
}

void DrawPlayer(QPainter& p, QRect r, QColor c)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(c);
    p.drawEllipse(QRect(r.center().x() - 7, r.top() + 8, 14, 14));
    QPainterPath body;
    body.moveTo(r.center().x() - 14, r.bottom() - 8);
    body.quadTo(r.center().x(), r.top() + 10, r.center().x() + 14, r.bottom() - 8);
    body.closeSubpath();
    p.drawPath(body);
}

void DrawSwatch(QPainter& p, QRect r)
{
    static const QColor colours[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    const QRect inner = r.adjusted(12, 12, -12, -12);
    // The bound must match the number of colours. Qt counts pie angles in sixteenths of a degree,
    // so the slice for i = 2 starts at 1920 and spans 960, and six slices close the circle.
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawPie(inner, i * 60 * 16, 60 * 16);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(inner);
}

// The strip with the players, which leaves all painting and mouse decisions to the form. Qt keeps
// sending mouse events to the widget where the button went down, so a player dragged onto the tree
// is still released here and not in the tree's own picture.
class tplayerlist : public QWidget {
public:
    explicit tplayerlist(TgamesForm* form) : QWidget(form), form_(form) { setMouseTracking(false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        form_->PaintPlayerList(p);
    }
    void mousePressEvent(QMouseEvent* e) override { form_->PlayerMouseDown(e->pos().x(), e->pos().y()); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QWidget* box = form_->ScrollBox1->PaintBox();
        const QPoint at = box->mapFrom(this, e->pos());
        form_->PlayerDrop(at.x(), at.y());
    }

private:
    TgamesForm* form_;
};

// Dereferences the pointer without a test, so a set must exist before this is called; prepareform
// makes one when there is none.
tgamesarray& GamesSet() { return *GamesModule().set; }

// Cuts at the first dot, not the last: "week.2.txt" becomes "week". A name without a dot comes
// back whole.
std::string CutAtDot(const std::string& s)
{
    const size_t dot = s.find('.');
    return dot == std::string::npos ? s : s.substr(0, dot);
}

}  // namespace

// The reading itself happens in the lambda, so ReadDocumentReported surrounds both the parsing and
// the naming of the set. ReadGamesSet gets the short name up to its first dot, while filename
// keeps the full name as passed in.
std::unique_ptr<tgamesarray> OpenGamesFile(const std::string& name)
{
    return ReadDocumentReported(name, MaxGamesFileBytes, [&](stream::Stream& s) {
        auto set = ReadGamesSet(s, CutAtDot(common::FileNameFromPath(name)));
        set->filename = name;
        return set;
    });
}

// Failures end here with a message and a null result, so a caller has to test the pointer but
// needs no handler for these exceptions. Handlers are tried in order, so read_error must stay
// ahead of the general one to keep its own message.
std::unique_ptr<tgamesboom> OpenEfgFile(const std::string& name)
{
    try {
        return ReadEfgFile(name);
    } catch (const stream::read_error&) {
        // Too large, unreadable or beyond the import's limits: the program's own message.
        ShowCannotBeRead(name);
        return nullptr;
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return nullptr;
    }
}

// Draws the tree into a bitmap just large enough for it. The size is unknown until the text has
// been measured, so a bitmap of one pixel serves as the measuring canvas first. The tree is laid
// out again here, which changes the node positions the form uses.
void DrawGameTreePicture(tgamesboom& t, canvas::tbitmap& picture, bool chosenatstep)
{
    canvas::tbitmap measure;
    measure.SetSize(1, 1);
    LayoutWhole(t, measure.Canvas());
    ComputeGameExtents(t, measure.Canvas());
    rtl::TRect r = GamePictureBounds(*t.root);
    r.Left = std::min<int32_t>(r.Left, 1000);
    r.Top = std::min<int32_t>(r.Top, 1000);
    r.Right = std::max<int32_t>(r.Right, 0);
    r.Bottom = std::max<int32_t>(r.Bottom, 0);
    // The width of "WW" becomes the margin on all four sides. With bounds 20, 10, 220, 110 and a
    // width of 30 they grow to -10, -20, 250, 140, giving a picture of 260 by 160. Painting is
    // then shifted by 10 and 20, so the left bound 20 lands at 30, just inside the margin.
    const int32_t w2 = measure.Canvas().TextWidth("WW");
    r.Left -= w2;
    r.Top -= w2;
    r.Right += w2;
    r.Bottom += w2;
    // Bounds can come out inverted: Left 1000 and Right 0 with a margin of 30 give a width of
    // -940, which is raised to 1 so that the bitmap keeps a valid size.
    picture.SetSize(std::max(1, r.Right - r.Left), std::max(1, r.Bottom - r.Top));
    canvas::tcanvas& c = picture.Canvas();
    tgamedisplay d;
    // The picture shows the tree in its present state, including the induction step and the
    // equilibrium setting, not a bare tree.
    d.stepcounter = t.inductionstep;
    d.spne = t.spneshown;
    d.chosenatstep = chosenatstep;
    PaintGameTree(t, c, -r.Left, -r.Top, d);
}

// Several steps here run while no tree is current yet, which is why the drawing and resize methods
// return early in that case.
TgamesForm::TgamesForm(QWidget* parent, tgamesrules rules) : common::TshoweditForm(parent), rules_(rules)
{
    setObjectName(QStringLiteral("TgamesForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1200, 800);
    setWindowTitle(QStringLiteral("Game theory"));
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Game theory"));
    SpeedButton4 = titel->AddButton("SpeedButton4", QStringLiteral("New"), QStringLiteral("Compose new tree"));
    SpeedButton4->setToolTip(QStringLiteral("New free tree"));
    SpeedButton2 = titel->AddButton("SpeedButton2", QStringLiteral("Player"), QStringLiteral("Compose new tree"));
    SpeedButton5 = titel->AddButton("SpeedButton5", QStringLiteral("Open"), QStringLiteral("Open tree"));
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Save"), QStringLiteral("Save tree"));
    SpeedButton3 = titel->AddButton("SpeedButton3", QStringLiteral("Font"), QStringLiteral("Font"));
    SpeedButton6 = titel->AddButton("SpeedButton6", QStringLiteral("Clear"), QStringLiteral("Clear vet"));
    wordbutton = titel->AddButton("wordbutton", QStringLiteral("Word"), QStringLiteral("Word"));
    BitBtn1 = titel->AddButton("BitBtn1", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    // The solution controls under the tool bar.
    auto* solutions = new QHBoxLayout;
    main->addLayout(solutions);
    Button2 = new QPushButton(QStringLiteral("Normalform"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    solutions->addWidget(Button2);
    // The enabled flag gives each button its state for a tree with no solution on show. Only
    // BitBtn2 starts enabled, and allesafsluiten brings the buttons back to this same state, so a
    // new button must be added there too.
    auto button = [&](QWidget* owner, const char* name, const QString& text, bool enabled) {
        auto* b = new QPushButton(text, owner);
        b->setObjectName(QString::fromLatin1(name));
        b->setEnabled(enabled);
        return b;
    };
    GroupBox3 = new QGroupBox(QStringLiteral("Nash Equilibrium"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    // Qt disables the children along with the box, so CheckBox1 cannot be clicked either, though
    // it is not disabled by itself.
    GroupBox3->setEnabled(false);
    auto* gl = new QHBoxLayout(GroupBox3);
    BitBtn7 = button(GroupBox3, "BitBtn7", QString(), false);
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    BitBtn10 = button(GroupBox3, "BitBtn10", QString(), false);
    BitBtn10->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    BitBtn9 = button(GroupBox3, "BitBtn9", QStringLiteral("<"), false);
    BitBtn8 = button(GroupBox3, "BitBtn8", QStringLiteral(">"), false);
    CheckBox1 = new QCheckBox(QStringLiteral("SPNE"), GroupBox3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Subgame Perfect Nash Equilibrium "));
    Label1 = new QLabel(QStringLiteral("...."), GroupBox3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("...."), GroupBox3);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn7, BitBtn10, BitBtn9, BitBtn8, CheckBox1, Label1, Label2})
        gl->addWidget(w);
    solutions->addWidget(GroupBox3, 1);
    LMDGroupBox1 = new QGroupBox(QStringLiteral("Backwards Induction"), this);
    LMDGroupBox1->setObjectName(QStringLiteral("LMDGroupBox1"));
    auto* il = new QHBoxLayout(LMDGroupBox1);
    BitBtn2 = button(LMDGroupBox1, "BitBtn2", QString(), true);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    BitBtn5 = button(LMDGroupBox1, "BitBtn5", QString(), false);
    BitBtn5->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    BitBtn12 = button(LMDGroupBox1, "BitBtn12", QStringLiteral("<<"), false);
    BitBtn4 = button(LMDGroupBox1, "BitBtn4", QStringLiteral("<"), false);
    BitBtn3 = button(LMDGroupBox1, "BitBtn3", QStringLiteral(">"), false);
    BitBtn11 = button(LMDGroupBox1, "BitBtn11", QStringLiteral(">>"), false);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn2, BitBtn5, BitBtn12, BitBtn4, BitBtn3, BitBtn11})
        il->addWidget(w);
    solutions->addWidget(LMDGroupBox1);

    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setExpanding(false);
    // The filter lets eventFilter see mouse releases on the tabs and open PopupMenu2 there.
    TabControl1->installEventFilter(this);
    main->addWidget(TabControl1);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    PaintBox2 = new tplayerlist(this);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->setFixedWidth(193);
    body->addWidget(PaintBox2);
    // Edit1 is a child of the player list, so the geometry set in PlayerMouseDown counts from the
    // list's corner and not from the window's.
    Edit1 = new QLineEdit(PaintBox2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
    Edit1->installEventFilter(this);
    ScrollBox1 = new widgets::TScrolledPicture(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->PaintBox()->setObjectName(QStringLiteral("PaintBox1"));
    body->addWidget(ScrollBox1, 1);
    Edit2 = new widgets::TPictureLineEdit(ScrollBox1->PaintBox());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFont(GamesTreeQFont());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [&](QMenu* m, const char* name, const char* text, int command) {
        QAction* a = m->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        // Items with a negative command get no connection here; EditName and DeleteGameItem are
        // connected to their own methods further down.
        if (command >= 0) connect(a, &QAction::triggered, this, [this, command] { MenuCommand(command); });
        return a;
    };
    AddAfter = item(PopupMenu1, "AddAfter", "Add branch after node", cmGamesAddAfter);
    AddBefore = item(PopupMenu1, "AddBefore", "Add branch before node", cmGamesAddBefore);
    DeleteBranches = item(PopupMenu1, "DeleteBranches", "Delete branches after nodes", cmGamesDelete);
    PopupMenu1->addSeparator();
    CopyNode = item(PopupMenu1, "CopyNode", "Copy", cmGamesCopy);
    PasteNode = item(PopupMenu1, "PasteNode", "Paste", cmGamesPaste);
    CutNode = item(PopupMenu1, "CutNode", "Cut", cmGamesCut);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    EditName = item(PopupMenu2, "EditName", "Edit name", -1);
    DeleteGameItem = item(PopupMenu2, "DeleteGame", "Delete game", -1);
    connect(EditName, &QAction::triggered, this, [this] { EditTabName(); });
    connect(DeleteGameItem, &QAction::triggered, this, [this] { DeleteGame(); });

    // picture_ supplies the canvas on which text is measured for layout. The visible tree is
    // painted into the bitmap that DrawVisible receives. Without a screen a size of 1920 by 1080
    // is assumed.
    const QSize room = screen() ? screen()->size() : QSize(1920, 1080);
    picture_.SetSize(std::max(1, room.width()), std::max(1, room.height()));

    // A document named on the command line replaces the set only when read whole.
    if (!GamesModule().current && !GameTreeName.empty()) {
        // The name is copied before the global is cleared. Clearing it makes the request count
        // once, so a window opened later does not load the same document again.
        const std::string name = GameTreeName;
        GameTreeName.clear();
        if (auto set = OpenGamesFile(name)) {
            GamesModule().set = std::move(set);
            // OpenGamesFile has already stored the name in the set; it is emptied again when the
            // rules say the file must not be remembered.
            GamesModule().set->filename = rules_.rememberfilename ? name : std::string();
        }
    }

    ScrollBox1->SetDrawer([this](canvas::tbitmap& visible, int ox, int oy) { DrawVisible(visible, ox, oy); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MousePressed, this,
            [this](int x, int y, Qt::MouseButton b) { TreeMouseDown(x, y, b); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MouseMoved, this, [this](int x, int y) { TreeMouseMove(x, y); });
    connect(ScrollBox1, &widgets::TScrolledPicture::MouseReleased, this,
            [this](int x, int y, Qt::MouseButton) { TreeMouseUp(x, y); });
    connect(Edit2, &widgets::TPictureLineEdit::Committed, this,
            [this](const QString& text, bool byenter, bool changed) { EditCommitted(text, byenter, changed); });
    // Forgetting the edited item is all that happens on a cancel: the typed text is not written
    // anywhere.
    connect(Edit2, &widgets::TPictureLineEdit::Cancelled, this, [this] { edited_ = nullptr; });
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int i) { TabChosen(i); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { NewPlayer(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { NewFreeTree(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { OpenDialog(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SaveDialog(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { ChooseFont(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        Tree().root->ClearBold();
        tekenen();
    });
    connect(wordbutton, &QToolButton::clicked, this, [this] { PictureOut(true); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { PictureOut(false); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { ShowInfo(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(GameTreeHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Button2, &QPushButton::clicked, this, [this] { ShowNormalForm(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { StartNash(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { spelenafsluiten(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] {
        // Stops at the last equilibrium: with three of them the index runs from 0 to 2. The size
        // is cast to a signed type so that both sides of the comparison are signed, and an empty
        // list leaves the index alone.
        if (Tree().equilibriumindex + 1 < int32_t(Tree().equilibria.size())) ++Tree().equilibriumindex;
        tekennash();
    });
    connect(BitBtn9, &QPushButton::clicked, this, [this] {
        if (Tree().equilibriumindex > 0) --Tree().equilibriumindex;
        tekennash();
    });
    // The choice is stored in the tree itself, so each tree keeps its own setting. The equilibrium
    // is redrawn only when one is on show.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (!GamesModule().current) return;
        Tree().spneshown = on;
        if (Tree().nashshown) tekennash();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { StartInduction(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { EndInduction(); });
    // All four buttons share one handler, which receives the button itself to tell the steps
    // apart.
    for (QPushButton* b : {BitBtn12, BitBtn4, BitBtn3, BitBtn11})
        connect(b, &QPushButton::clicked, this, [this, b] { InductionStep(b); });
}

TgamesForm::~TgamesForm()
{
    // The editors lose the focus while the window goes: no commit may reach it then.
    Edit2->blockSignals(true);
    Edit1->removeEventFilter(this);
    TabControl1->removeEventFilter(this);
    // Disconnecting first keeps signals sent during the deletion from reaching a form that is
    // itself being destroyed.
    if (normal_) {
        normal_->disconnect(this);
        delete normal_;
    }
    // The tree belongs to the module's set and is not destroyed with this form, so its choosers
    // have to be released explicitly.
    if (GamesModule().current) GamesModule().current->root->FreeChoosers();
}

// Must run after the constructor and before the window is used. A set that already exists, such as
// one the constructor read from a file, is kept; otherwise a new one is made. At least one tree is
// then present, so front() is valid below.
void TgamesForm::prepareform()
{
    prepareeditorbuttons(editorbutton);
    schermbepalen();
    if (!GamesModule().set) GamesModule().set = std::make_unique<tgamesarray>(false);
    if (GamesSet().trees.empty()) GamesSet().trees.push_back(std::make_unique<tgamesboom>(true));
    BuildTabs();
    SetCurrentGameTree(GamesSet().trees.front().get());
    activerenboom();
}

// Removing and adding tabs makes QTabBar report a changed current tab. changing_ makes TabChosen
// ignore those reports, which would otherwise switch or create trees halfway. One extra tab
// follows the trees: with three trees it has index 3, and choosing it creates a tree.
void TgamesForm::BuildTabs()
{
    changing_ = true;
    while (TabControl1->count() > 0) TabControl1->removeTab(0);
    for (auto& t : GamesSet().trees) TabControl1->addTab(GamesQ(t->name));
    TabControl1->addTab(QString());
    TabControl1->setCurrentIndex(0);
    changing_ = false;
}

void TgamesForm::schermbepalen()
{
    if (!GamesModule().current) return;
    SetGameZoom(Tree());
}

// Brings the form in line with a tree that has just become current or been replaced. The nodes are
// tied to their tree and players before the level order, strategies and marks are derived, and
// drawing comes last.
void TgamesForm::activerenboom()
{
    tgamesboom& t = Tree();
    Edit2->Cancel();
    // These pointers may refer to nodes of the previous tree, which may already be destroyed, so
    // they are dropped before anything can use them.
    edited_ = menunode_ = dragged_ = nullptr;
    t.root->SetTree(&t);
    t.root->ResolvePlayers();
    t.BuildLevelOrder();
    t.PrepareStrategies();
    t.RefreshMarks();
    LayoutWhole(t, picture_.Canvas());
    t.layoutneeded = true;
    t.hitnode = t.root.get();
    {
        // Setting the box only reflects the tree's stored choice. Without the blocker the toggled
        // handler would run and could redraw an equilibrium in the middle of the switch.
        const QSignalBlocker b(CheckBox1);
        CheckBox1->setChecked(t.spneshown);
    }
    tekenen();
    PaintBox2->update();
}

void TgamesForm::tekenen()
{
    if (!GamesModule().current) return;
    tgamesboom& t = Tree();
    // BitBtn5, the stop button, doubles as the sign that backwards induction is on show. Step 0
    // leaves no move for > and >>, and step stepmax_ none for < and <<. With stepmax_ 4 and step
    // 4, only > and >> are enabled.
    if (BitBtn5->isEnabled()) {
        BitBtn11->setEnabled(t.inductionstep > 0);
        BitBtn3->setEnabled(t.inductionstep > 0);
        const int32_t maximum = stepmax_;
        BitBtn12->setEnabled(t.inductionstep < maximum);
        BitBtn4->setEnabled(t.inductionstep < maximum);
    }
    canvas::tcanvas& c = picture_.Canvas();
    PrepareCanvas(c);
    // Fitting the tree is done only on request. Code that changes text, fonts, nodes or the window
    // size must set layoutneeded before calling tekenen, or the old positions stay in use.
    if (t.layoutneeded) {
        t.PrepareDrawing();
        t.root->LinkParents();
        const QSize room = ScrollBox1->ViewSize();
        const QSize screen = this->screen() ? this->screen()->size() : QSize(1920, 1080);
        FitGameScroll(t, c, screen.width() / 15, screen.height() / 30, room.width(), room.width(), room.height());
        t.layoutneeded = false;
    }
    schermbepalen();
    ScrollBox1->SetPictureSize(std::max(1, t.drawwidth), std::max(1, t.drawheight));
    // Comes after the fit because the controls are placed from the node coordinates it settles.
    PlaceChoosers();
    ScrollBox1->Redraw();
}

void TgamesForm::DrawVisible(canvas::tbitmap& visible, int ox, int oy)
{
    if (!GamesModule().current) return;
    tgamesboom& t = Tree();
    // The scroll offsets are subtracted when painting, so a node at 500 in the picture appears at
    // 200 when ox is 300. The display record carries the offsets as well.
    tgamedisplay d;
    d.stepcounter = t.inductionstep;
    d.spne = t.spneshown;
    d.chosenatstep = rules_.chosenatstep;
    d.scrollx = ox;
    d.scrolly = oy;
    canvas::tcanvas& c = visible.Canvas();
    PaintGameTree(t, c, -ox, -oy, d);
    // The bitmap has just been painted afresh, so no rubber line is on it any more.
    rubberdrawn_ = false;
}

// The up-down controls of the subgames with several equilibria, beside their nodes.
void TgamesForm::PlaceChoosers()
{
    tgamesboom& t = Tree();
    std::vector<tgamestak*> with;
    t.root->ForEach([&](tgamestak& n) {
        if (n.chooser && n.chooser->visible) with.push_back(&n);
    });
    // Existing controls are reused; only the difference is deleted or created. After both loops
    // there is exactly one control for each collected node, so the indexing below stays in range.
    while (choosers_.size() > with.size()) {
        delete choosers_.back();
        choosers_.pop_back();
    }
    while (choosers_.size() < with.size()) {
        auto* u = new widgets::TUpDown(ScrollBox1->PaintBox(), Qt::Vertical);
        u->setObjectName(QStringLiteral("UpDown%1").arg(choosers_.size()));
        choosers_.push_back(u);
    }
    for (size_t i = 0; i < with.size(); ++i) {
        tgamestak* n = with[i];
        widgets::TUpDown* u = choosers_[i];
        u->SetRange(n->chooser->minimum, n->chooser->maximum);
        u->SetPosition(n->chooser->position);
        // Centres the control on the node and leaves a gap of 5 below it. With n->x 100, n->y 200
        // and t.D 10 it spans 92 to 108 across and 155 to 185 down.
        u->setGeometry(n->x - 8, n->y - t.D - 5 - 30, 16, 30);
        // The node's address is stored as a property so that Chooser can find the control again.
        // Both this and the OnClick lambda hold a bare pointer, so a control must not outlive its
        // node; DeleteGame and NewFreeTree therefore free the choosers and call PlaceChoosers
        // before the old tree goes.
        u->setProperty("node", QVariant::fromValue<void*>(n));
        u->OnClick = [this, n](widgets::TUpDown* sender, widgets::TUDBtnType) {
            if (n->chooser) n->chooser->position = sender->Position();
            updownclick(n);
        };
        u->show();
    }
}

// Compares addresses only and never looks inside the node. Returns null when the node has no
// control at the moment.
widgets::TUpDown* TgamesForm::Chooser(const tgamestak* node) const
{
    for (widgets::TUpDown* u : choosers_)
        if (u->property("node").value<void*>() == node) return u;
    return nullptr;
}

void TgamesForm::resizeEvent(QResizeEvent* e)
{
    common::TshoweditForm::resizeEvent(e);
    if (!GamesModule().current) return;
    // The fit uses the size of the view, so positions from before the resize no longer hold.
    Tree().layoutneeded = true;
    tekenen();
}

// ------------------------------------------------------------------------------- ending displays

void TgamesForm::allesafsluiten()
{
    if (!GamesModule().current) return;
    tgamesboom& t = Tree();
    // Ends every solution on show and puts the buttons and labels back to their starting state.
    // The nodes and players of the tree stay as they are.
    t.inductionshown = false;
    t.ClearNormalForm();
    t.root->HideChoosers();
    t.nashshown = t.normalvalid = false;
    BitBtn2->setEnabled(true);
    for (QPushButton* b : {BitBtn5, BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn7, BitBtn8, BitBtn9, BitBtn10})
        b->setEnabled(false);
    Label1->setText(QStringLiteral("...."));
    Label2->setText(QStringLiteral("...."));
    GroupBox3->setTitle(QStringLiteral("Nash Equilibrium"));
    t.root->ClearBold();
    if (normal_) {
        // normal_ is cleared and the window disconnected before it closes, so that closing cannot
        // call back into this form. deleteLater leaves the deletion to the event loop, which
        // matters when the call comes from one of that window's own events.
        TNormalForm* n = normal_;
        normal_ = nullptr;
        n->disconnect(this);
        n->close();
        n->deleteLater();
        t.root->ClearBold();
    }
    // With the choosers hidden above, no node qualifies any longer, so this call removes their
    // controls.
    PlaceChoosers();
}

// Takes the normal form away first and then ends the other displays. normal_ is null by then, so
// allesafsluiten skips its own closing part.
void TgamesForm::normalnietgeldig()
{
    if (normal_) {
        TNormalForm* n = normal_;
        normal_ = nullptr;
        n->disconnect(this);
        n->close();
        n->deleteLater();
    }
    allesafsluiten();
}

// Only forgets the pointer; the window is neither closed nor deleted here.
void TgamesForm::normalafsluiten() { normal_ = nullptr; }

void TgamesForm::opnieuwtekenen() { tekenen(); }

// ------------------------------------------------------------------------------- tabs

void TgamesForm::TabChosen(int index)
{
    if (changing_ || index < 0) return;
    allesafsluiten();
    normalnietgeldig();
    // A player name still being typed is written into Tree(), so this must happen before another
    // tree becomes current; otherwise the name would land in the wrong tree.
    edit1afsluiten();
    if (index < int(GamesSet().trees.size())) {
        SetCurrentGameTree(GamesSet().trees[size_t(index)].get());
    } else {
        // The extra tab was chosen. With two trees its index is 2: a third tree named "Games 3" is
        // added, this tab takes that name and a new "+" tab follows at index 3. Each tree thus
        // keeps the same index as its tab.
        GamesSet().trees.push_back(std::make_unique<tgamesboom>(true));
        tgamesboom* t = GamesSet().trees.back().get();
        t->name = "Games " + std::to_string(index + 1);
        changing_ = true;
        TabControl1->setTabText(index, GamesQ(t->name));
        TabControl1->addTab(QStringLiteral("+"));
        changing_ = false;
        SetCurrentGameTree(t);
    }
    activerenboom();
}

bool TgamesForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == TabControl1 && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        EditName->setEnabled(TabControl1->currentIndex() < int(GamesSet().trees.size()));
        PopupMenu2->popup(TabControl1->mapToGlobal(m->pos()));
    }
    if (o == Edit1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            edit1afsluiten();
            // Returning true stops the key here, so Return and Escape act on the name only and do
            // not travel on to the form.
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            Edit1->hide();
            return true;
        }
    }
    // Losing the focus counts as accepting the name. Once Edit1 is hidden, as after Escape,
    // nothing is written.
    if (o == Edit1 && e->type() == QEvent::FocusOut && Edit1->isVisible()) edit1afsluiten();
    return common::TshoweditForm::eventFilter(o, e);
}

void TgamesForm::EditTabName()
{
    const int i = TabControl1->currentIndex();
    if (i < 0 || i >= int(GamesSet().trees.size())) return;
    std::string text = codec::FromQString(TabControl1->tabText(i));
    if (common::AskText("Name tab", "Enter name", text)) {
        TabControl1->setTabText(i, codec::ToQString(text));
        SetDocumentChanged();
    }
}

void TgamesForm::DeleteGame()
{
    const int i = TabControl1->currentIndex();
    if (i < 0 || i >= int(GamesSet().trees.size())) return;
    const std::string caption = codec::FromQString(TabControl1->tabText(i));
    if (common::ShowMessageBox("Really delete gametree " + caption, "Information", common::mtInformation,
                               common::mbYesNo) != common::mrYes)
        return;
    allesafsluiten();
    normalnietgeldig();
    SetDocumentChanged();
    // The choosers and their controls must go while the tree still exists, because the controls
    // point to its nodes.
    Tree().root->FreeChoosers();
    PlaceChoosers();
    // The set must never become empty, so a single tree is replaced by a new one under the same
    // caption and its tab stays.
    if (GamesSet().trees.size() == 1) {
        GamesSet().trees[0] = std::make_unique<tgamesboom>(true);
        GamesSet().trees[0]->name = caption;
        SetCurrentGameTree(GamesSet().trees[0].get());
    } else {
        GamesSet().trees.erase(GamesSet().trees.begin() + i);
        // Between the erase and SetCurrentGameTree the current pointer refers to a destroyed tree,
        // so changing_ keeps the tab signals from starting TabChosen in that gap.
        changing_ = true;
        TabControl1->removeTab(i);
        // Moves to the tab on the left: deleting game 2 selects 1. Deleting game 0 selects 0
        // again, which is now the tree that used to come second.
        const int now = std::max(0, i - 1);
        TabControl1->setCurrentIndex(now);
        changing_ = false;
        SetCurrentGameTree(GamesSet().trees[size_t(now)].get());
    }
    activerenboom();
}

// ------------------------------------------------------------------------------- players

void TgamesForm::PaintPlayerList(QPainter& p)
{
    if (!GamesModule().current) return;
    tgamesboom& t = Tree();
    // Each row has three parts: the symbol in the first square of side h, the colour wheel in the
    // second, and the name from 2 * h onwards. Row 0 is nature and gets its own symbol.
    const int h = t.rowheight;
    p.setFont(GamesTreeQFont());
    for (size_t i = 0; i < t.players.size(); ++i) {
        const int top = int(i) * h;
        const QColor colour = GamesToQColor(t.players[i]->colour);
        if (i == 0) DrawNature(p, QRect(0, top, h, h));
        else DrawPlayer(p, QRect(0, top, h, h), colour);
        DrawSwatch(p, QRect(h, top, h, h));
        p.setPen(colour);
        p.drawText(QRect(2 * h, top + 10, width() - 2 * h, h - 10), Qt::AlignLeft | Qt::AlignTop,
                   GamesQ(t.players[i]->name));
    }
}

void TgamesForm::PlayerMouseDown(int x, int y)
{
    // The open editor belongs to the current player, so its text is stored before HitGamePlayer
    // can choose another one.
    edit1afsluiten();
    tgamesboom& t = Tree();
    // Turns widget coordinates into the tree's own: with xscale 1.5 and xoffset 10, an x of 20
    // becomes 40. The horizontal place then picks the action: left of listleft starts a drag, up
    // to listright opens the colour dialog, and beyond that the name is edited.
    const int px = int(std::lround(x * t.xscale + t.xoffset)), py = int(std::lround(y * t.yscale + t.yoffset));
    if (py >= t.rowheight * int(t.players.size()) || py < 0) return;
    HitGamePlayer(t, py);
    tspeler& p = *t.players[size_t(t.currentplayer)];
    if (px < t.listleft) {
        playerdrag_ = true;
        playerpress_ = QPoint(x, y);
    } else if (px <= t.listright) {
        QColorDialog dialog(GamesToQColor(p.colour), this);
        dialog.setObjectName(QStringLiteral("ColorDialog1"));
        if (execdialog(dialog) != QDialog::Accepted) return;
        p.colour = FromQColor(dialog.selectedColor());
        PaintBox2->update();
        tekenen();
    } else {
        Edit1->setFont(GamesTreeQFont());
        QPalette pal = Edit1->palette();
        pal.setColor(QPalette::Text, GamesToQColor(p.colour));
        Edit1->setPalette(pal);
        Edit1->setText(GamesQ(p.name));
        Edit1->setGeometry(t.listright, t.currentplayer * t.rowheight + 10, PaintBox2->width() - t.listright,
                           Edit1->sizeHint().height());
        Edit1->show();
        Edit1->setFocus();
        Edit1->selectAll();
    }
}

void TgamesForm::edit1afsluiten()
{
    if (!Edit1->isVisible()) return;
    // Hidden before anything else, so that a loss of focus caused by hiding finds the editor
    // invisible and does not come back here.
    Edit1->hide();
    tgamesboom& t = Tree();
    // The cast turns a negative index into a very large one, so a single comparison rejects both
    // ends of the range.
    if (size_t(t.currentplayer) < t.players.size()) t.players[size_t(t.currentplayer)]->name = codec::FromQString(Edit1->text());
    PaintBox2->update();
    tekenen();
}

void TgamesForm::PlayerDrop(int treex, int treey)
{
    // The list reports every release, including those after a click on a colour or a name, so only
    // a press that began a drag may go on.
    if (!playerdrag_) return;
    playerdrag_ = false;
    allesafsluiten();
    tgamesboom& t = Tree();
    const int x = int(std::lround(treex * t.xscale + t.xoffset)), y = int(std::lround(treey * t.yscale + t.yoffset));
    // A drop beside the nodes changes no node, but the displays have already been ended above, so
    // the tree is still redrawn.
    if (!HitGameNode(t, x, y) || !t.hitnode) {
        tekenen();
        return;
    }
    tgamestak& n = *t.hitnode;
    tspeler* p = t.players[size_t(t.currentplayer)].get();
    SetDocumentChanged();
    n.player = p;
    n.playernumber = t.currentplayer;
    if (!n.children.empty()) {
        // Nature moves by chance, so its existing branches get equal probabilities as text: three
        // children each receive "1/3".
        if (t.currentplayer == 0)
            for (auto& c : n.children) c->probability.SetText("1/" + std::to_string(n.children.size()));
    } else {
        // An end node becomes a decision node with two branches, whose names alternate by depth.
        // The root has depth 0 and gets "a" and "b"; a node right below it has depth 1 and gets
        // "1" and "2".
        int depth = 0;
        for (tgamestak* a = n.parent; a; a = a->parent) ++depth;
        const bool odd = depth % 2 == 1;
        // Payoffs belong to end nodes, and this node now has children. SetTree and PreparePayoffs
        // run from the root afterwards so that the new nodes are included.
        n.payoffs.clear();
        n.AddChild(odd ? "1" : "a");
        n.AddChild(odd ? "2" : "b");
        t.root->SetTree(&t);
        t.root->PreparePayoffs(t.players.size());
    }
    t.PrepareStrategies();
    t.RefreshMarks();
    LayoutWhole(t, picture_.Canvas());
    t.PrepareStrategies();
    t.layoutneeded = true;
    tekenen();
}

void TgamesForm::NewPlayer()
{
    tgamesboom& t = Tree();
    normalnietgeldig();
    SetDocumentChanged();
    // Taken before the player is added, so it equals the new player's place in the list. With
    // nature and two players present it is 3, giving "Player 3". The payoffs are then prepared for
    // the larger number of players.
    const int32_t n = int32_t(t.players.size());
    t.players.push_back(std::make_unique<tspeler>("Player " + std::to_string(n), GamePlayerColour(n)));
    t.players.back()->index = n;
    t.root->PreparePayoffs(t.players.size());
    t.PrepareStrategies();
    PaintBox2->update();
    LayoutWhole(t, picture_.Canvas());
    t.layoutneeded = true;
    tekenen();
}

void TgamesForm::NewFreeTree()
{
    // Text still in the tree's editor is stored first, so that it is part of what AskSaveDocument
    // may save. When that returns false the old tree stays untouched.
    edit2afsluiten();
    if (!AskSaveDocument()) return;
    normalnietgeldig();
    const int i = std::max(0, TabControl1->currentIndex());
    Tree().root->FreeChoosers();
    PlaceChoosers();
    auto fresh = std::make_unique<tgamesboom>(true);
    fresh->name = "Games " + std::to_string(i + 1);
    // The new tree takes over the old one's place in the set, so the other trees and their tabs
    // keep their indices. The assignment destroys the old tree, and SetCurrentGameTree follows at
    // once.
    for (auto& t : GamesSet().trees)
        if (t.get() == GamesModule().current) {
            t = std::move(fresh);
            SetCurrentGameTree(t.get());
            break;
        }
    TabControl1->setTabText(i, GamesQ(Tree().name));
    // The other trees of the set are as they were; a set of one tree is new.
    SetDocumentChanged(GamesSet().trees.size() > 1);
    activerenboom();
}

void TgamesForm::ChooseFont()
{
    edit2afsluiten();
    QFontDialog dialog(GamesTreeQFont(), this);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    if (execdialog(dialog) != QDialog::Accepted) return;
    const QFont f = dialog.selectedFont();
    canvas::tfont& g = GameTreeFont();
    g.Name = codec::FromQString(f.family());
    // Qt gives a point size of -1 for a font set in pixels; the old size is then kept.
    if (f.pointSize() > 0) g.Size = f.pointSize();
    g.Style = (f.bold() ? canvas::fsBold : 0) | (f.italic() ? canvas::fsItalic : 0);
    Edit1->setFont(GamesTreeQFont());
    Edit2->setFont(GamesTreeQFont());
    // A new font changes every text width, so the tree is measured and laid out again before it is
    // fitted to the view.
    LayoutWhole(Tree(), picture_.Canvas());
    Tree().layoutneeded = true;
    tekenen();
}

// The tree is prepared before ShowModal, so the window already has a current tree when it starts
// taking input.
void startengames()
{
    auto* window = new TgamesForm;
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::GameTreeModuleCode, [](int&) { stats::startengames(); })
