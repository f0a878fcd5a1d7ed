/*
 * Edits lists of formulas grouped in categories, through nested dialogs: Tmaakzoekform handles the
 * file and the categories, Tmaakzoekselform the formulas of one category, and Tdefform4 a single
 * formula. The inner two work on copies that replace the originals only on OK. The outer editor
 * keeps its working copy in box: zetitems fills it from EditorList, and zetlistboxom turns it back
 * into a tzoeklijst for saving or closing. EditorList and EditorListFile are shared state that
 * outlives the window. The flag changed decides whether AskSaveChanges puts its question; loading
 * a list and a successful save clear it.
 */
#include "graphing/modules/study/ui/maakzoekform.h"
#include "common/widgets/cellcopy.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/teacherhooks.h"
#include "graphing/graph/ui/inputdialogs.h"
#include "graphing/modules/study/ui/defform4.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "platform/print/printjob.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/filedialog.h"

namespace graphing {

namespace {

constexpr const char* ListFilter = "Finding the formula(*.SRC)|*.SRC";
constexpr const char* EditorCaption = "Editing the formulas for finding the formula";

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one the user did
    // not mean.
    b->setAutoDefault(false);
    return b;
}

QToolButton* Tool(QWidget* parent, const char* name, const QString& caption, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoRaise(true);
    return b;
}

bool HasSrcExtension(const std::string& name)
{
    // The name is upper-cased first, so list.src and LIST.SRC both match.
    return rtl::UpperCase(name).find(".SRC") != std::string::npos;
}

// Lines on the printer, a new page where the next line would not fit.
void PrintPlainLines(const std::vector<std::string>& lines)
{
    print::tprintjob job("Curvello");
    canvas::tcanvas& c = job.Canvas();
    c.Brush.Style = canvas::bsClear;
    // The letters X and g together cover height above and below the baseline. At least 1 keeps y
    // moving down the page.
    const int h = std::max(1, c.TextHeight("Xg"));
    int y = 0;
    for (const std::string& line : lines) {
        // With a page height of 100 and h = 30 the lines stand at 0, 30 and 60; at 90 the next
        // would end at 120, so a page is started. The test y > 0 stops a line taller than the page
        // from leaving an empty page before it.
        if (y + h > job.PageHeight() && y > 0) {
            job.NewPage();
            y = 0;
        }
        c.TextOut(0, y, line);
        y += h;
    }
    job.End();
}

}  // namespace

// The entries are held by unique_ptr, so the vector cannot simply be assigned; each entry is
// copied on its own, and editing one list leaves the other alone. No pointer in the list may be
// null.
std::vector<std::unique_ptr<tzoekfunctie>> CopyEntries(const std::vector<std::unique_ptr<tzoekfunctie>>& entries)
{
    std::vector<std::unique_ptr<tzoekfunctie>> copies;
    copies.reserve(entries.size());
    for (const auto& e : entries) copies.push_back(tzoekfunctie::CreateCopy(*e));
    return copies;
}

// ------------------------------------------------------------------ the category window

Tmaakzoekselform::Tmaakzoekselform(const QString& caption, std::vector<std::unique_ptr<tzoekfunctie>> list, QWidget* parent)
    : QDialog(parent), entries(std::move(list))
{
    setObjectName(QStringLiteral("Tmaakzoekselform"));
    setWindowTitle(caption);
    resize(640, 420);
    auto* main = new QHBoxLayout(this);
    DrawGrid1 = new widgets::TDrawGrid(this);
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    // Without fixed rows, grid row n is entries[n]; drawing, editing and deleting all count on
    // that.
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(0);
    DrawGrid1->SetColCount(1);
    DrawGrid1->SetOptions(widgets::goHorzLine | widgets::goRowSelect);
    main->addWidget(DrawGrid1, 1);
    auto* panel = new QVBoxLayout;
    main->addLayout(panel);
    Button1 = Button(this, "Button1", "Edit formula");
    Button2 = Button(this, "Button2", "Delete", "Delete formula");
    BitBtn4 = Button(this, "BitBtn4", "Insert", "Insert formula");
    BitBtn5 = Button(this, "BitBtn5", "Print");
    BitBtn3 = Button(this, "BitBtn3", "Cancel");
    BitBtn6 = Button(this, "BitBtn6", "Help");
    OKBtn = Button(this, "OKBtn", "OK");
    for (QPushButton* b : {Button1, Button2, BitBtn4, BitBtn5}) panel->addWidget(b);
    panel->addStretch(1);
    for (QPushButton* b : {BitBtn3, BitBtn6, OKBtn}) panel->addWidget(b);

    // Never shown itself: this one display serves as the drawing tool for all rows, giving their
    // heights and their pictures in turn.
    Formule1 = new Tformule(this);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->hide();

    DrawGrid1->OnDrawCell = [this](QPainter& p, int, int row, const QRect& r, unsigned state) {
        // The grid keeps one row even when the category is empty, so a row number alone does not
        // prove that there is an entry.
        if (row < 0 || size_t(row) >= entries.size()) return;
        const bool selected = (state & widgets::gdSelected) != 0;
        p.fillRect(r, selected ? QColor(0, 255, 255) : QColor(Qt::white));
        p.drawImage(r.topLeft(), RowPicture(row, selected));
    };
    DrawGrid1->OnDblClick = [this] { EditClick(); };
    connect(Button1, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn6, &QPushButton::clicked, this, [] { ShowHelpTopic(DefinitionHelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

Tmaakzoekselform::~Tmaakzoekselform() = default;

// The first show is the time to set up the grid. MeasureFont goes before maakdrawgrid, which takes
// the row heights from the formula display. Later shows keep the grid as it is.
void Tmaakzoekselform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_) return;
    shown_ = true;
    Formule1->MeasureFont();
    maakdrawgrid();
}

void Tmaakzoekselform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The single column follows the width of the viewport; at least 1 while there is no room yet.
    DrawGrid1->SetColWidth(0, std::max(1, DrawGrid1->viewport()->width()));
}

// Loads one entry into the shared display, numbered from 1, so row 0 starts with (1):. An entry
// without a formula shows its number alone. The row is not checked here; callers pass only valid
// ones.
void Tmaakzoekselform::ShowRow(int row)
{
    const tzoekfunctie& entry = *entries[size_t(row)];
    const tfunctie empty;
    Formule1->SetFunctieWithPrefix(entry.formula ? *entry.formula : empty, "(" + std::to_string(row + 1) + "):");
}

QImage Tmaakzoekselform::RowPicture(int row, bool selected)
{
    ShowRow(row);
    // The same aqua or white as the fill in OnDrawCell, so that the picture merges with the rest
    // of the row. The colour has to be set before the formula is drawn.
    Formule1->Color = selected ? canvas::clAqua : canvas::clWhite;
    Formule1->DrawFormulaAt(canvas::clBlack, -1);
    return Formule1->Bitmap();
}

// Has to run after each change to entries, as the row count and every row height come from them.
void Tmaakzoekselform::maakdrawgrid()
{
    // An empty category still has one grid row, which is hidden together with the grid.
    DrawGrid1->setVisible(!entries.empty());
    DrawGrid1->SetRowCount(std::max<int>(1, int(entries.size())));
    for (size_t r = 0; r < entries.size(); ++r) {
        ShowRow(int(r));
        // Leaves 4 pixels of room: a formula 20 high gets a row of 24.
        DrawGrid1->SetRowHeight(int(r), Formule1->FormulaHeight() + 4);
    }
    DrawGrid1->SetColWidth(0, std::max(1, DrawGrid1->viewport()->width()));
    DrawGrid1->Invalidate();
}

// Opens the selected formula in Tdefform4 on a copy, so that leaving without OK needs no undoing.
// On OK the copy takes the place of the old entry, and the grid is measured again because the new
// formula can have another height.
void Tmaakzoekselform::EditClick()
{
    const int row = DrawGrid1->Row();
    if (row < 0 || size_t(row) >= entries.size()) return;
    auto copy = tzoekfunctie::CreateCopy(*entries[size_t(row)]);
    Tdefform4 d(*copy, this);
    d.setWindowTitle(d.windowTitle() + QStringLiteral(" Function ") + QString::number(row + 1));
    if (d.exec() != QDialog::Accepted) return;
    changed = true;
    entries[size_t(row)] = std::move(copy);
    maakdrawgrid();
}

void Tmaakzoekselform::BitBtn4Click()
{
    std::unique_ptr<tzoekfunctie> entry;
    if (!entries.empty()) {
        // A further formula starts as a copy of the last one in the category, not of the selected
        // one.
        entry = tzoekfunctie::CreateCopy(*entries.back());
    } else {
        // The first formula has nothing to be copied from, so its axes get the names x and y here.
        entry = tzoekfunctie::Create();
        entry->axes->xname = "x";
        entry->axes->yname = "y";
    }
    Tdefform4 d(*entry, this);
    d.SpeedButton1Click();
    d.setWindowTitle(d.windowTitle() + QStringLiteral(" Category ") + windowTitle());
    if (d.exec() != QDialog::Accepted) return;
    changed = true;
    entries.push_back(std::move(entry));
    maakdrawgrid();
    // The new row exists only once maakdrawgrid has raised the row count, so it is selected last.
    DrawGrid1->SetRow(int(entries.size()) - 1);
}

void Tmaakzoekselform::Button2Click()
{
    const int row = DrawGrid1->Row();
    // This also catches the empty category, where the grid can still report row 0.
    if (row < 0 || size_t(row) >= entries.size()) return;
    changed = true;
    entries.erase(entries.begin() + row);
    maakdrawgrid();
}

void Tmaakzoekselform::BitBtn5Click()
{
    try {
        print::tprintjob job("Curvello");
        canvas::tcanvas& c = job.Canvas();
        c.Font = Formule1->font;
        // Never drawn on: it only measures text as on the screen, to be set against the same text
        // measured on the printer.
        canvas::tbitmap screen(1, 1);
        screen.Canvas().Font = Formule1->font;
        const double H = c.TextHeight("X"), h = std::max(1, screen.Canvas().TextHeight("X"));
        const double W = c.TextWidth("XX"), w = std::max(1, screen.Canvas().TextWidth("XX"));
        c.Brush.Style = canvas::bsClear;
        c.TextOut(0, 0, "File name " + EditorListFile + "   " + "Category" + " " + codec::FromQString(windowTitle()));
        // Starts one text line down, below the heading with the file name and category.
        int y = int(H);
        for (size_t n = 0; n < entries.size(); ++n) {
            // Drawn as unselected, so that the row chosen in the grid does not print on aqua. The
            // shared display is loaded anew for each row, so the grid can use it again afterwards.
            const QImage picture = RowPicture(int(n), false);
            const int width = int(std::lround(H / h * picture.width())), height = int(std::lround(W / w * picture.height()));
            if (y > job.PageHeight() - int(H)) {
                job.NewPage();
                y = int(H);
            }
            c.StretchDraw(canvas::Rect(0, y, width, y + height), picture);
            // A quarter of a text line separates the formulas: with H = 40 and a picture 120 high,
            // y moves on by 130.
            y += int(H) / 4 + height;
        }
        job.End();
    } catch (const std::exception& e) {
        // A failure while printing ends in a message here, and the category window stays open.
        ShowMessageKind(common::ErrorText(e), common::mtError, common::mbOK);
    }
}

// accept and reject both end in done, so Cancel, Escape and the close box all pass through here.
// The opener takes entries only after OK.
void Tmaakzoekselform::done(int r)
{
    // without OK the opener keeps its category as it was
    if (r != QDialog::Accepted) entries.clear();
    QDialog::done(r);
}

// ------------------------------------------------------------------ the list editor

Tmaakzoekform::Tmaakzoekform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tmaakzoekform"));
    setWindowTitle(QString::fromLatin1(EditorCaption));
    resize(560, 440);
    auto* main = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
    Nieuw1 = file->addAction(QStringLiteral("&New"));
    Openen1 = file->addAction(QStringLiteral("Open"));
    Bewaren1 = file->addAction(QStringLiteral("Save"));
    BewarenAls1 = file->addAction(QStringLiteral("Save &As..."));
    Hoofdmenu1 = file->addAction(QStringLiteral("Main menu"));
    Nieuw1->setObjectName(QStringLiteral("Nieuw1"));
    Openen1->setObjectName(QStringLiteral("Openen1"));
    Bewaren1->setObjectName(QStringLiteral("Bewaren1"));
    BewarenAls1->setObjectName(QStringLiteral("BewarenAls1"));
    Hoofdmenu1->setObjectName(QStringLiteral("Hoofdmenu1"));
    // A QDialog has no menu bar of its own, so the layout holds it above the other widgets.
    main->setMenuBar(MainMenu1);

    auto* bar = new QHBoxLayout;
    NewButton = Tool(this, "NewButton", QStringLiteral("New"), "New");
    OpenButton = Tool(this, "OpenButton", QStringLiteral("Open file"), "Open file");
    SaveButton = Tool(this, "SaveButton", QStringLiteral("Save file"), "Save file");
    BitBtn7 = Tool(this, "BitBtn7", QStringLiteral("Help"), "Help");
    CloseButton = Tool(this, "CloseButton", QStringLiteral("Close"), "Close");
    for (QToolButton* b : {NewButton, OpenButton, SaveButton, BitBtn7}) bar->addWidget(b);
    bar->addStretch(1);
    bar->addWidget(CloseButton);
    main->addLayout(bar);

    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    main->addWidget(FileLabel);
    Label1 = new QLabel(QStringLiteral("list of categories"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    main->addWidget(Label1);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    body->addWidget(ListBox1, 1);
    auto* moves = new QVBoxLayout;
    SpeedButton1 = Tool(this, "SpeedButton1", QString(QChar(0x25B2)), "Move up");
    SpeedButton2 = Tool(this, "SpeedButton2", QString(QChar(0x25BC)), "Move down");
    moves->addStretch(1);
    moves->addWidget(SpeedButton1);
    moves->addWidget(SpeedButton2);
    moves->addStretch(1);
    body->addLayout(moves);
    auto* side = new QVBoxLayout;
    BitBtn2 = Button(this, "BitBtn2", "Insert", "Insert category");
    BitBtn3 = Button(this, "BitBtn3", "Delete", "Delete category");
    Button2 = Button(this, "Button2", "Edit category", "Edit category");
    Button1 = Button(this, "Button1", "Edit name");
    BitBtn5 = Button(this, "BitBtn5", "Print");
    BitBtn1 = Button(this, "BitBtn1", "Cancel");
    OKbtn = Button(this, "OKbtn", "&Close");
    for (QPushButton* b : {BitBtn2, BitBtn3, Button2, Button1, BitBtn5}) side->addWidget(b);
    side->addStretch(1);
    side->addWidget(BitBtn1);
    side->addWidget(OKbtn);
    body->addLayout(side);

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // OKbtn, CloseButton and the menu item Hoofdmenu1 share one way out, which keeps the list and
    // asks about saving. BitBtn1 is the way out without a question.
    connect(OKbtn, &QPushButton::clicked, this, [this] { OKbtnClick(); });
    connect(CloseButton, &QToolButton::clicked, this, [this] { OKbtnClick(); });
    connect(Hoofdmenu1, &QAction::triggered, this, [this] { OKbtnClick(); });
    connect(NewButton, &QToolButton::clicked, this, [this] { Nieuw1Click(); });
    connect(Nieuw1, &QAction::triggered, this, [this] { Nieuw1Click(); });
    connect(OpenButton, &QToolButton::clicked, this, [this] { Openen1Click(); });
    connect(Openen1, &QAction::triggered, this, [this] { Openen1Click(); });
    connect(SaveButton, &QToolButton::clicked, this, [this] { Bewaren1Click(); });
    connect(Bewaren1, &QAction::triggered, this, [this] { Bewaren1Click(); });
    connect(BewarenAls1, &QAction::triggered, this, [this] { BewarenAls1Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [] { ShowHelpTopic(DefinitionHelpContext); });

    // Gives box a first category, so that it matches the list box before showEvent loads the real
    // contents.
    listboxleegmaken();
}

Tmaakzoekform::~Tmaakzoekform() = default;

void Tmaakzoekform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // once, when the editor opens: coming back from a category window keeps the box
    if (shown_) return;
    shown_ = true;
    zetitems();
}

// FillBox adds the names in the order of box, so the list row is also the index into box. Gives -1
// when nothing is selected, and callers must test for that before indexing.
int Tmaakzoekform::Selected() const
{
    const int row = ListBox1->currentRow();
    return row >= 0 && size_t(row) < box.size() ? row : -1;
}

// Rebuilds the whole list box from box, to be called after any change to its names or order.
// Clearing drops the selection, so the caller names the row to select; -1 or a row past the end
// selects none.
void Tmaakzoekform::FillBox(int select)
{
    ListBox1->clear();
    for (const tcategory& c : box) ListBox1->addItem(codec::ToQString(c.name));
    if (select >= 0 && select < ListBox1->count()) ListBox1->setCurrentRow(select);
}

// Fills box from EditorList, or creates an empty list when there is none yet and starts with one
// category. Either way the editor counts as unchanged afterwards.
void Tmaakzoekform::zetitems()
{
    if (EditorList) {
        box.clear();
        // Copies, so that editing in the box does not reach EditorList until the box is turned
        // back into a list.
        for (const tzoekcategorie& c : EditorList->categories) box.push_back({c.name, CopyEntries(c.entries)});
        changed = false;
        FillBox(0);
    } else {
        EditorList = tzoeklijst::Create();
        changed = false;
        listboxleegmaken();
    }
    FileLabel->setText(codec::ToQString(EditorListFile));
}

// Despite the emptying, one category without formulas remains, so there is something to select and
// edit at once. The flag changed is left to the caller.
void Tmaakzoekform::listboxleegmaken()
{
    box.clear();
    box.push_back({"Category 1", {}});
    FillBox(0);
}

// The reverse of zetitems. The entries are copied rather than moved, because the editor goes on
// working with box after a save.
std::unique_ptr<tzoeklijst> Tmaakzoekform::zetlistboxom() const
{
    auto list = tzoeklijst::Create();
    for (const tcategory& c : box) list->categories.push_back({c.name, CopyEntries(c.entries)});
    return list;
}

void Tmaakzoekform::BitBtn2Click()
{
    std::string name;
    // The flag is set only after this, so a cancelled dialog leaves the list unchanged.
    if (!InputQueryDialog("Finding the formula", "Enter the name of the category", name)) return;
    changed = true;
    box.push_back({name, {}});
    FillBox(int(box.size()) - 1);
}

void Tmaakzoekform::Button1Click()
{
    const int k = Selected();
    if (k < 0) return;
    changed = true;
    std::string name = box[size_t(k)].name;
    if (!InputQueryDialog("Finding the formula", "Enter the name of the category", name)) return;
    box[size_t(k)].name = name;
    FillBox(k);
}

void Tmaakzoekform::BitBtn3Click()
{
    const int k = Selected();
    if (k < 0) return;
    changed = true;
    box.erase(box.begin() + k);
    // The selection goes to the category that moved up. With three categories, deleting the last
    // (k = 2) selects min(2, 1) = 1; deleting the only one gives min(0, -1) = -1, so none.
    FillBox(std::min(k, int(box.size()) - 1));
}

void Tmaakzoekform::Button2Click()
{
    const int k = Selected();
    if (k < 0) return;
    // A reference into box, used again after the category window closes. That window is modal and
    // works on its own copies, so box does not shift meanwhile.
    tcategory& c = box[size_t(k)];
    Tmaakzoekselform window(codec::ToQString(c.name), CopyEntries(c.entries), this);
    if (window.exec() != QDialog::Accepted) return;
    c.entries = std::move(window.entries);
    // Only ever raises the flag: an unchanged category must not wipe out a change made earlier
    // elsewhere in the list.
    if (window.changed) changed = true;
}

void Tmaakzoekform::SpeedButton1Click()
{
    const int k = Selected();
    // Covers both no selection (-1) and the top row (0), which has nothing above it.
    if (k <= 0) return;
    std::swap(box[size_t(k)], box[size_t(k - 1)]);
    // The selection moves along with the category, so repeated clicks carry the same one further
    // up.
    FillBox(k - 1);
}

void Tmaakzoekform::SpeedButton2Click()
{
    const int k = Selected();
    // The last category has no neighbour below: with three of them, k = 2 gives 3 >= 3 and nothing
    // moves.
    if (k < 0 || size_t(k) + 1 >= box.size()) return;
    std::swap(box[size_t(k)], box[size_t(k + 1)]);
    FillBox(k + 1);
}

void Tmaakzoekform::Nieuw1Click()
{
    // The question comes first, because a save at this point still needs the old box and the old
    // file name.
    if (!AskSaveChanges()) return;
    EditorList = tzoeklijst::Create();
    changed = false;
    listboxleegmaken();
    FileLabel->clear();
    // Without a file name, the next Save goes to the Save As dialog.
    EditorListFile.clear();
}

void Tmaakzoekform::Openen1Click()
{
    if (!AskSaveChanges()) return;
    widgets::tfiledialog d(widgets::tfiledialog::Open, "SRC");
    d.SetFilterText(ListFilter);
    if (!d.Execute(this)) return;
    // read first: a file that is refused (with its message) leaves the editor as it was
    std::unique_ptr<tzoeklijst> list = tzoeklijst::CreateFromFile(d.FileName);
    if (!list) return;
    listboxleegmaken();
    EditorList = std::move(list);
    // A name without .SRC is not kept, so saving such a list asks for a name first.
    EditorListFile = HasSrcExtension(d.FileName) ? d.FileName : std::string();
    changed = false;
    // Reads both EditorList and EditorListFile, so the two must be set before it.
    zetitems();
}

// Writes the current box, not EditorList, which may lag behind it. On failure the error is shown
// and changed is left as it was, and AskSaveChanges relies on that to tell whether the save
// worked.
bool Tmaakzoekform::SaveTo(const std::string& name)
{
    std::string error;
    if (!zetlistboxom()->store(name, error)) {
        ShowMessageKind(error, common::mtError, common::mbOK);
        return false;
    }
    changed = false;
    return true;
}

void Tmaakzoekform::Bewaren1Click()
{
    if (EditorListFile.empty()) {
        BewarenAls1Click();
        return;
    }
    SaveTo(EditorListFile);
}

void Tmaakzoekform::BewarenAls1Click()
{
    // A list without categories is not saved, and no dialog opens.
    if (box.empty()) return;
    widgets::tfiledialog d(widgets::tfiledialog::Save, "SRC");
    d.SetFilterText(ListFilter);
    d.FileName = EditorListFile;
    if (!d.Execute(this)) return;
    EditorListFile = d.FileName;
    // The label follows only after the file has been written.
    if (SaveTo(EditorListFile)) FileLabel->setText(codec::ToQString(EditorListFile));
}

// The file name, an empty line, then one line for each category: a named file with two categories
// gives four lines. Without a file name the empty line comes first.
std::vector<std::string> Tmaakzoekform::PrintLines() const
{
    std::vector<std::string> lines;
    if (!EditorListFile.empty()) lines.push_back("File name " + EditorListFile);
    lines.emplace_back();
    for (const tcategory& c : box) lines.push_back(c.name);
    return lines;
}

void Tmaakzoekform::BitBtn5Click()
{
    // the names on paper; a printer that fails is not reported, but a PDF file in its place
    // that cannot be written is, or the teacher looks for a file that is not there
    try {
        PrintPlainLines(PrintLines());
    } catch (const print::pdf_file_error& e) {
        // This handler stands before the general one, because handlers are tried in order and the
        // other stays silent.
        ShowMessageKind(common::ErrorText(e), common::mtError, common::mbOK);
    } catch (const std::exception&) {
    }
}

// EditorList takes over the box before done asks about saving. Answering No therefore leaves the
// file as it was but keeps the edits in EditorList, from which zetitems fills the next editor.
void Tmaakzoekform::OKbtnClick()
{
    EditorList = zetlistboxom();
    done(QDialog::Accepted);
}

void Tmaakzoekform::BitBtn1Click()
{
    listboxleegmaken();
    // Calls the base class directly, past this class's done and reject, so no question is put.
    QDialog::done(QDialog::Rejected);
}

// True means the caller may go on: nothing had changed, the save worked, or the answer was No. On
// false the caller must stop and leave everything as it is.
bool Tmaakzoekform::AskSaveChanges()
{
    if (!changed) return true;
    const int answer = ShowMessageKind("File changed. Save ?", common::mtWarning, common::mbYesNoCancel);
    if (answer == common::mrCancel) return false;
    if (answer == common::mrYes) {
        Bewaren1Click();
        return !changed;  // false when the save dialog was cancelled or the write failed
    }
    return true;
}

// Returning without the base call keeps the window open, which is how Cancel in the question
// brings the user back to the editor.
void Tmaakzoekform::done(int r)
{
    // Cancel throws the changes away by itself; Close and Main menu ask.
    if (r == QDialog::Accepted && !AskSaveChanges()) return;
    QDialog::done(r);
}

void Tmaakzoekform::reject()
{
    // Escape and the close box are no Cancel: they ask before a changed list goes.
    if (!AskSaveChanges()) return;
    // The base class goes on to done with Rejected, which does not ask again, so the question is
    // put once.
    QDialog::reject();
}

// Gives no result back: what the editor leaves behind is in EditorList and EditorListFile. The
// call returns when the window is closed.
void ShowFormulaListEditor(QWidget* parent)
{
    Tmaakzoekform editor(parent);
    editor.exec();
}

}  // namespace graphing
