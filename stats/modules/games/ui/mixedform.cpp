/*
 * Draws the current mixed game as pictures, lets the user drag or type into the game page, and
 * redraws the views that a change touches. The methods share the one game that CurrentMixedGame()
 * returns, so prepareform has to supply it before anything is drawn or clicked. A press sets the
 * game's active item; that item then steers the mouse moves, the release and the in-place edit
 * until it falls back to mixNone. The pictures are drawn in bitmaps sized to their boxes, while
 * the worked solution is written as formatted text. The free functions at the end create the
 * window, either for the launcher or around a game shown temporarily.
 */
#include "stats/modules/games/ui/mixedform.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/pictureedit.h"
#include "stats/app/documentnames.h"
#include "stats/app/documentreader.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/games/mixed.h"
#include "stats/modules/games/mixeddraw.h"

namespace stats {

namespace {

const char* const MixedFilter = "*.mixed|*.mixed";
// In pixels. MouseDown subtracts the same width from an item's right edge, so an edit placed that
// way ends exactly where the item ends.
constexpr int EditWidth = 73;

const char* const MixedHintGeneral =
    "A mixed strategy is an assignment of a probability to each pure strategy. \r\nThe probabilities are indicated "
    "with arrows.\r\nYou can change the names of the strategies and the values of the payoffs at the bottom-left "
    "window.\r\nYou can drag the arrows and change the assigned probabilities.";
const char* const HintFormula =
    "The expected payoffs are calculated.\r\nThese resulting formulas are used in the calculation of the "
    "equilibrium point.";

QString MixedQ(const std::string& s) { return codec::ToQString(s); }

// A QFont set in pixels reports a point size of -1, so the window's own font takes the second
// branch: 13 pixels give 13 * 72 / 96 = 9.75, rounded to 10 points. With neither size known the
// canvas font keeps the size it was created with.
canvas::tfont CanvasFont(const QFont& f)
{
    canvas::tfont c;
    c.Name = codec::FromQString(f.family());
    // The window's font is given in pixels; the canvas wants points at 96 dots an inch.
    if (f.pointSize() > 0)
        c.Size = f.pointSize();
    else if (f.pixelSize() > 0)
        c.Size = std::max(1, int(std::lround(f.pixelSize() * 72.0 / 96.0)));
    c.Style = (f.bold() ? canvas::fsBold : 0) | (f.italic() ? canvas::fsItalic : 0) |
              (f.underline() ? canvas::fsUnderline : 0);
    return c;
}

// Resizes only when the box has changed, so the many redraws of a dragged pointer keep using one
// bitmap. A box without width or height counts as 1 pixel.
void Fit(canvas::tbitmap& b, const QWidget* box)
{
    const int w = std::max(1, box->width()), h = std::max(1, box->height());
    if (b.Width() != w || b.Height() != h)
        b.SetSize(w, h);
}

}  // namespace

std::unique_ptr<tmixed> OpenMixedFile(const std::string& name)
{
    return ReadDocumentReported(name, MaxMixedFileBytes, [](stream::Stream& s) { return tmixed::LoadFromStream(s); });
}

// Builds and connects the controls but draws nothing, since there may be no current game yet. The
// first drawing is left to prepareform, which has to be called before the window is shown.
Tmixedform::Tmixedform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("Tmixedform"));
    setWindowTitle(QStringLiteral("Mixed games"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(856, 528);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    setFont(font);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    Panel1 = new common::ttitlepanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    SpeedButton1 = Panel1->AddButton("SpeedButton1", QStringLiteral("Equilibrium points"), QStringLiteral("Equilibrium points"));
    SpeedButton1->setCheckable(true);
    SpeedButton1->setChecked(true);
    SpeedButton2 = Panel1->AddButton("SpeedButton2", QStringLiteral("Equilibrium arrows"), QStringLiteral("Equilibrium arrows"));
    SpeedButton3 = Panel1->AddButton("SpeedButton3", QStringLiteral("Font"), QStringLiteral("Font"));
    SpeedButton4 = Panel1->AddButton("SpeedButton4", QStringLiteral("Open"), QStringLiteral("Openen simulatie bestand"));
    SpeedButton5 = Panel1->AddButton("SpeedButton5", QStringLiteral("Save"), QStringLiteral("Opslaan simulatie bestand"));
    wordbutton = Panel1->AddButton("wordbutton", QStringLiteral("Word"), QStringLiteral("Word"));
    BitBtn1 = Panel1->AddButton("BitBtn1", QStringLiteral("Uitvoer"), QStringLiteral("Uitvoer"));
    inforbutton = Panel1->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = Panel1->AddButton("editorbutton", QString(), QString());
    infobutton = Panel1->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = Panel1->AddButton("OKBtn", QStringLiteral("Verlaten"), QStringLiteral("Verlaten"));
    // The window design gives these three no action: they stay visible but cannot be pressed.
    for (QToolButton* b : {wordbutton, BitBtn1, editorbutton})
        b->setEnabled(false);
    main->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Each side of the splitter: a picture of fixed height over one that takes the rest.
    auto side = [this](int height, const char* name, common::tpicturebox*& top) {
        auto* w = new QWidget(Splitter1);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        // "top" is a reference to the member passed in, so this sets PaintBox3 on the first call
        // and PaintBox2 on the second.
        top = new common::tpicturebox(w, name);
        top->setMinimumSize(100, 100);
        top->setFixedHeight(height);
        l->addWidget(top);
        return std::pair<QWidget*, QVBoxLayout*>{w, l};
    };
    auto [left, ll] = side(241, "PaintBox3", PaintBox3);
    PaintBox1 = new common::tpicturebox(left, "PaintBox1");
    PaintBox1->setMinimumSize(100, 100);
    ll->addWidget(PaintBox1, 1);
    auto [right, rl] = side(353, "PaintBox2", PaintBox2);
    RichView1 = new richtext::ui::Viewer(right);
    RichView1->setObjectName(QStringLiteral("RichView1"));
    rl->addWidget(RichView1, 1);
    Splitter1->addWidget(left);
    Splitter1->addWidget(right);
    // 418 + 438 is the 856 pixels the window was given above.
    Splitter1->setSizes({418, 438});
    main->addWidget(Splitter1, 1);

    // The edit is a child of the game page's box, so MouseDown can place it with the rectangles of
    // that page without converting them.
    Edit1 = new widgets::TPictureLineEdit(PaintBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->resize(EditWidth, 24);
    Edit1->setFont(font);

    // The tree keeps its own face, two points above the window's size.
    canvas::tfont windowfont = CanvasFont(font);
    gamebitmap_.Canvas().Font = windowfont;
    algebrabitmap_.Canvas().Font = windowfont;
    // The 10 points of the window font become 12 here. prepareform and ChooseFont set the other
    // two fonts again but leave this one alone.
    treebitmap_.Canvas().Font.Size = windowfont.Size + 2;

    PaintBox1->OnResize = [this] {
        // A resize can arrive while the window is being laid out, before prepareform has chosen a
        // game, and Game() dereferences the current game without a test.
        if (CurrentMixedGame()) {
            tekenen();
            tekenenalgebra();
        }
    };
    PaintBox2->OnResize = PaintBox1->OnResize;
    PaintBox3->OnResize = [this] {
        if (CurrentMixedGame())
            Tekenboom();
    };
    PaintBox1->OnMousePress = [this](QMouseEvent* e) { MouseDown(e->position().toPoint().x(), e->position().toPoint().y()); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { MouseMove(e->position().toPoint().x(), e->position().toPoint().y()); };
    PaintBox1->OnMouseRelease = [this](QMouseEvent*) { MouseUp(); };
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        tekenen();
        tekenenalgebra();
    });
    connect(Edit1, &widgets::TPictureLineEdit::Committed, this, [this](const QString& text, bool, bool) { Committed(text); });
    connect(Edit1, &widgets::TPictureLineEdit::Cancelled, this, [this] {
        // Without this reset the cancelled item would stay active, and MouseMove would no longer
        // adapt the cursor to the item under the mouse.
        Game().active = mixNone;
        editing_ = nullptr;
    });
    connect(SpeedButton1, &QToolButton::toggled, this, [this] { tekenen(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        // Text still in the edit has to enter the game first, so that the pointers move to the
        // equilibrium of the numbers the user sees. When there is nothing to move to, the document
        // is neither marked changed nor redrawn.
        edit1afsluiten();
        if (Game().MoveToEquilibrium()) {
            SetDocumentChanged();  // the pointers' probabilities are saved
            tekenen();
        }
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { ChooseFont(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { OpenGame(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SaveGame(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { ShowInfo(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(MixedStrategiesHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
}

Tmixedform::~Tmixedform() = default;

// Needs a current game. prepareform guarantees one for the life of the window; code that can run
// earlier has to test CurrentMixedGame() itself.
tmixed& Tmixedform::Game() const { return *CurrentMixedGame(); }

void Tmixedform::prepareform()
{
    // A document named on the command line is read once; one that cannot be read whole is
    // refused with its message and the current game stays.
    if (!MixedStrategiesName.empty()) {
        // The name is copied and cleared before the read, so a document that fails is not tried
        // again by the next window.
        const std::string name = MixedStrategiesName;
        MixedStrategiesName.clear();
        if (auto g = OpenMixedFile(name)) {
            filename_ = name;
            ReplaceCurrentMixedGame(std::move(g));
        }
    }
    // Reached without a game on the first window of a session, and also when the named document
    // was refused and there was no earlier game.
    if (!CurrentMixedGame())
        ReplaceCurrentMixedGame(tmixed::CreateWithDefaults());
    // The game may come straight from a file or from the defaults, so it is computed once before
    // any view is drawn.
    Game().Compute();
    const canvas::tfont f = CanvasFont(font());
    gamebitmap_.Canvas().Font = f;
    algebrabitmap_.Canvas().Font = f;
    DrawAll();
}

int Tmixedform::ShowModal()
{
    // The window deletes itself on closing, so it must have been created with new and must not be
    // touched after exec returns. ShowMixedGame owns its window and therefore calls exec itself
    // instead of this method.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

// The tree needs no call of its own here, because tekenen ends by drawing it.
void Tmixedform::DrawAll()
{
    tekenen();
    tekenenalgebra();
    tekenuitwerking();
}

// The two equilibrium buttons follow the game at each redraw, since an edited payoff can make an
// equilibrium appear or vanish. SpeedButton1 keeps its checked state while disabled, so the points
// come back by themselves once there is an equilibrium again.
void Tmixedform::tekenen()
{
    tmixed& g = Game();
    const bool equilibrium = g.HasEquilibrium();
    SpeedButton1->setEnabled(equilibrium);
    SpeedButton2->setEnabled(equilibrium);
    Fit(gamebitmap_, PaintBox1);
    DrawMixedGamePage(g, gamebitmap_.Canvas(), equilibrium && SpeedButton1->isChecked());
    PaintBox1->SetPicture(gamebitmap_.Image());
    Tekenboom();
}

void Tmixedform::tekenenalgebra()
{
    Fit(algebrabitmap_, PaintBox2);
    DrawMixedAlgebraPage(Game(), algebrabitmap_.Canvas(), algebratexts_);
    PaintBox2->SetPicture(algebrabitmap_.Image());
}

void Tmixedform::Tekenboom()
{
    Fit(treebitmap_, PaintBox3);
    DrawMixedTree(Game(), treebitmap_.Canvas());
    PaintBox3->SetPicture(treebitmap_.Image());
}

// Appends one line at the end of the worked solution. Style 6 writes it as a title in one piece;
// with any other value the pieces that SplitRichLine returns decide the look. Each piece gets a
// complete format of its own, so lowered or raised text does not run on into the next piece.
void Tmixedform::AddRichLine(const std::string& text, int style, bool newparagraph)
{
    QTextCursor cursor(RichView1->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already holds one paragraph; another block would leave a blank line above
    // the title.
    if (newparagraph && !RichView1->document()->isEmpty())
        cursor.insertBlock();
    const QString family = QStringLiteral("Arial");
    // The title is one bold piece; other lines may carry lowered and raised parts.
    std::vector<trichpiece> pieces;
    if (style == 6)
        pieces.push_back(trichpiece{text, 6});
    else
        pieces = SplitRichLine(text);
    for (const trichpiece& piece : pieces) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        switch (piece.style) {
        case 2:  // lowered small text
            f.setFontPointSize(8);
            // Qt reads this offset as a percentage of the font height, with negative values going
            // down: -30 lowers the text by about a third, and the 50 below raises it by half.
            f.setBaselineOffset(-30);
            f.setForeground(QColor(0, 0, 128));
            break;
        case 3:  // raised small text
            f.setFontPointSize(8);
            f.setBaselineOffset(50);
            break;
        case 6:
            f.setFontPointSize(12);
            f.setFontWeight(QFont::Bold);
            break;
        default:
            f.setFontPointSize(10);
            break;
        }
        cursor.insertText(MixedQ(piece.text), f);
    }
}

void Tmixedform::tekenuitwerking()
{
    // The text is rebuilt from nothing on every call; without clearing, the new lines would be
    // added below the old ones.
    RichView1->document()->clear();
    const std::vector<std::string> lines = WorkedSolutionLines(Game());
    for (size_t i = 0; i < lines.size(); ++i)
        AddRichLine(lines[i], i == 0 ? 6 : 0, true);
    RichView1->document()->adjustSize();
}

// The hand marks the two items that are dragged, the text cursor those that are typed over.
// MouseDown uses the same test, so the cursor shows beforehand what a press will do.
int Tmixedform::isactief(int x, int y)
{
    const int item = MixedHitTest(Game(), x, y);
    if (item == mixRowPointer || item == mixColumnPointer)
        PaintBox1->setCursor(Qt::PointingHandCursor);
    else if (item != mixNone)
        PaintBox1->setCursor(Qt::IBeamCursor);
    else
        PaintBox1->setCursor(Qt::ArrowCursor);
    return item;
}

void Tmixedform::MouseDown(int x, int y)
{
    // Has to come first: Committed finds the item the text belongs to in the game's active field,
    // which is overwritten below. Closing can also redraw the page, so the hit test must see the
    // rectangles after that.
    edit1afsluiten();
    tmixed& g = Game();
    const int item = isactief(x, y);
    g.active = item;
    editing_ = nullptr;
    if (item == mixNone)
        return;
    if (item == mixRowPointer || item == mixColumnPointer) {
        // The closed hand lasts for the whole drag, because MouseMove does not call isactief while
        // a pointer is active.
        PaintBox1->setCursor(Qt::ClosedHandCursor);
        return;
    }
    int left = 0, top = 0;
    if (item >= 1 && item <= 8) {
        // Items count per row, then per column, then per player. Item 6 gives column (5 / 2) % 2 =
        // 0 and player 5 % 2 = 1, so its edit starts at its own left edge; item 7 gives column 1
        // and player 0, so its edit is aligned to the right edge.
        const int column = ((item - 1) / 2) % 2, player = (item - 1) % 2;
        // Points into the game itself, so it is of use only while this game stays current and the
        // edit is open.
        editing_ = g.ItemFraction(item);
        const rtl::TRect& r = editing_->rect;
        left = column == 1 ? r.Right - EditWidth : (player == 0 ? 0 : r.Left);
        top = r.Top;
    } else if (item >= mixX && item <= mixNotY) {
        editing_ = g.ItemFraction(item);
        const rtl::TRect& r = editing_->rect;
        switch (item) {
        case mixX: left = 0; top = r.Top - 3; break;
        case mixNotX: left = 0; top = r.Top; break;
        case mixY: left = r.Right - EditWidth; top = r.Top; break;
        default: left = r.Left; top = r.Top; break;
        }
    } else {
        // What remains are the four names: index 0 and 1 for the rows, whose edit starts at the
        // page's left edge, and 2 and 3 for the columns. editing_ stays null for them.
        const rtl::TRect& r = g.namerects[size_t(item - mixFirstRowName)];
        left = item < mixFirstRowName + 2 ? 0 : r.Left;
        top = r.Top;
    }
    // The game is not changed yet. Its active item remembers what is being typed until the edit
    // reports Committed or Cancelled.
    Edit1->ShowAt(QPoint(left, top), EditWidth, MixedQ(g.ItemText(item)));
}

void Tmixedform::MouseMove(int x, int y)
{
    tmixed& g = Game();
    // Only mixNone means plain hovering. While an edit is open the active item is a text item,
    // which falls to the default, so moving the mouse neither drags nor changes the cursor.
    switch (g.active) {
    case mixNone:
        isactief(x, y);
        break;
    case mixRowPointer:
        // A drag redraws only the game page and the tree; the algebra page and the worked solution
        // are left as they are.
        g.DragRowPointer(y);
        SetDocumentChanged();
        tekenen();
        break;
    case mixColumnPointer:
        g.DragColumnPointer(x);
        SetDocumentChanged();
        tekenen();
        break;
    default:
        break;
    }
}

void Tmixedform::MouseUp()
{
    tmixed& g = Game();
    // Releasing the button ends a drag only. A text item has to stay active, because its edit is
    // still open and Committed needs to know the item.
    if (g.active == mixRowPointer || g.active == mixColumnPointer) {
        g.active = mixNone;
        PaintBox1->setCursor(Qt::ArrowCursor);
    }
}

// Does nothing when no edit is open, so it can be called without asking first. Actions that read,
// replace or save the game call it at the start, so that typed text is not left behind.
void Tmixedform::edit1afsluiten()
{
    if (Edit1->IsOpen())
        Edit1->Commit(false);
}

void Tmixedform::Committed(const QString& text)
{
    tmixed& g = Game();
    // The item is copied and the state reset before anything else, so the handler leaves the
    // window ready for hovering also when the text is refused and it returns early.
    const int item = g.active;
    g.active = mixNone;
    editing_ = nullptr;
    const bool name = item >= mixFirstRowName && item < mixFirstRowName + 4;
    // The old text is kept to tell a real change from an edit that was opened and closed again;
    // only the former marks the document changed.
    const std::string before = g.ItemText(item);
    if (!g.EnterText(item, codec::FromQString(text)))
        return;
    if (g.ItemText(item) != before)
        SetDocumentChanged();
    // A name redraws the game page, the tree and the algebra page. A payoff or probability also
    // rebuilds the worked solution.
    if (name) {
        tekenen();
        tekenenalgebra();
    } else {
        DrawAll();
    }
}

void Tmixedform::ChooseFont()
{
    edit1afsluiten();
    QFontDialog dialog(font(), this);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    setFont(chosen);
    Edit1->setFont(chosen);
    const canvas::tfont f = CanvasFont(chosen);
    gamebitmap_.Canvas().Font = f;
    algebrabitmap_.Canvas().Font = f;
    // Called before the redraw, so that whatever an override adjusts is already in the new
    // pictures.
    FontChosen(chosen);
    tekenen();
    tekenenalgebra();
}

bool Tmixedform::ChooseMixedFile(bool open, std::string& name)
{
    widgets::tfiledialog dialog(open ? widgets::tfiledialog::Open : widgets::tfiledialog::Save, "mixed");
    dialog.SetFilterText(MixedFilter);
    dialog.InitialDir = DataFolder;
    dialog.FileName = filename_;
    const bool chosen = dialog.Execute(this);
    // Set after a cancelled dialog too, so callers must go by the result. filename_ itself is not
    // touched here.
    name = dialog.FileName;
    return chosen;
}

void Tmixedform::OpenGame()
{
    // Closed before the question about saving, so that a value typed last counts as a change in
    // it.
    edit1afsluiten();
    if (!AskSaveDocument())
        return;
    std::string name;
    if (!ChooseMixedFile(true, name))
        return;
    // Read into a new game first: one that cannot be read leaves the game shown.
    auto g = OpenMixedFile(name);
    if (!g)
        return;
    // Taken over only after a successful read; a refused file does not become the name that the
    // next dialog proposes.
    filename_ = name;
    ReplaceCurrentMixedGame(std::move(g));
    Game().Compute();
    DrawAll();
    SetDocumentChanged(false);
}

void Tmixedform::SaveGame() { SaveDocument(); }

// False both when the dialog is cancelled and when writing fails. In either case the changed mark
// and the old file name stay, so the user can try again.
bool Tmixedform::SaveDocument()
{
    edit1afsluiten();
    std::string name;
    if (!ChooseMixedFile(false, name))
        return false;
    try {
        Game().SaveToFile(name);
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    filename_ = name;
    SetDocumentChanged(false);
    return true;
}

void Tmixedform::ShowInfo()
{
    // Made on first use and kept for later presses. The window is its parent, so Qt deletes it
    // together with the window.
    if (!hints)
        hints = new common::thintset(this);
    widgets::TBalloonHint* general = hints->Add(QStringLiteral("shintalgemeen"), QString::fromLatin1(MixedHintGeneral));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    f.setBold(true);
    general->setFont(f);
    general->SetElliptic(true);
    widgets::TBalloonHint* formula = hints->Add(QStringLiteral("shintformule"), QString::fromLatin1(HintFormula));
    formula->SetMaxTextWidth(150);
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(MixedHintGeneral), QPoint(150, 450));
    hints->ShowPointingAt(QStringLiteral("shintformule"), QString::fromLatin1(HintFormula), PaintBox2);
    // Closing the formula balloon closes the general one too.
    hints->SetLeader(QStringLiteral("shintformule"));
}

namespace {

// Null selects Tmixedform itself. It is consulted when a window is made, so a new creator does not
// affect one already open.
tmixedformcreator mixedformcreator = nullptr;

std::unique_ptr<Tmixedform> MakeMixedForm(QWidget* parent)
{
    return mixedformcreator ? mixedformcreator(parent) : std::make_unique<Tmixedform>(parent);
}

}  // namespace

void SetMixedFormCreator(tmixedformcreator creator) { mixedformcreator = creator; }

void startenmixed()
{
    // Ownership is given up here because ShowModal makes the window delete itself on closing; a
    // unique_ptr would delete it a second time.
    Tmixedform* window = MakeMixedForm(nullptr).release();
    window->prepareform();
    window->ShowModal();
}

bool ExplainMixedStrategy(const tgamesboom& tree, QWidget* parent)
{
    auto game = MixedGameFromTree(tree);
    // Tested before anything is replaced, so a tree of another shape leaves the current game
    // untouched.
    if (!game)
        return false;
    ShowMixedGame(std::move(game), parent);
    return true;
}

void ShowMixedGame(std::unique_ptr<tmixed> game, QWidget* parent)
{
    // The previous game comes back however the window ends.
    struct trestore {
        std::unique_ptr<tmixed> previous;
        ~trestore() { ReplaceCurrentMixedGame(std::move(previous)); }
    } restore{ReplaceCurrentMixedGame(std::move(game))};
    // Declared after "restore" and so destroyed before it: the window is gone by the time the
    // shown game is exchanged for the previous one.
    const std::unique_ptr<Tmixedform> window = MakeMixedForm(parent);
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->exec();
}

}  // namespace stats

// startenmixed returns only after the modal window has closed, so the module call lasts as long as
// the window.
STATS_REGISTER_MODULE(stats::MixedStrategiesModuleCode, [](int&) { stats::startenmixed(); })
