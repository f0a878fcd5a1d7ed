/*
 * Lets the user edit a grid of cells that carry a colour, a cross, a circle or an exclusion, and
 * opens a tree or a table on it. The window owns the grid; the edits, spin boxes and mouse change
 * it, and prepfrek then redraws the picture, counts and buttons from it. bepaalafmetingen must
 * have computed layout_ for the current grid before prepfrek draws or the mouse code turns pixels
 * into cells. Two flags steer the handlers: filling_ is set while code fills the widgets, and
 * editable_ is off while a contingency table borrows the grid.
 */
#include "stats/modules/grid/ui/rasterform.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/widgets/memolines.h"
#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/documentnames.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/printselform.h"
#include "stats/modules/grid/ui/frekboomform.h"
#include "stats/modules/grid/ui/rasterkruisform.h"

namespace stats {

namespace {

const char* const GridFilter = "Frequency-grid(*.ZRF)|*.ZRF";
const char* const HintGeneral =
    "With a grid you can present three characteristics of an object at the same time. For this you can use color "
    "with three choices and cross and circle with two choices.\r\nYou can give names to the characteristics. You "
    "can summarize the population in a frequency table or contingency table.";
const char* const HintTool = "Choose a characteristic and click on a cell.";

QString Q(const std::string& s) { return codec::ToQString(s); }

std::string Trimmed(const QString& s) { return codec::FromQString(s.trimmed()); }

QLabel* Label(QWidget* parent, const char* name, const char* text = "")
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    // Captions pass an empty name and get no object name; the count labels are named.
    if (name[0]) l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* Swatch(QWidget* parent, const char* colour)
{
    auto* l = new QLabel(parent);
    l->setFixedSize(20, 20);
    l->setStyleSheet(QStringLiteral("background:%1; border:1px solid black").arg(QString::fromLatin1(colour)));
    return l;
}

}  // namespace

void tgridpaintbox::mousePressEvent(QMouseEvent* e)
{
    // The position is relative to the paint box, not the viewport, so it stays a position in the
    // grid picture when the view is scrolled.
    if (e->button() == Qt::LeftButton && pressed) pressed(e->position().toPoint());
}

void tgridpaintbox::mouseMoveEvent(QMouseEvent* e)
{
    // No button test here: MouseMoved ignores moves that do not follow an accepted press.
    if (moved) moved(e->position().toPoint());
}

void tgridpaintbox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && released) released(e->position().toPoint());
}

Trastertoelichtingsform::Trastertoelichtingsform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Trastertoelichtingsform"));
    setWindowTitle(QStringLiteral("Frequency-grid"));
    resize(480, 360);
    auto* main = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Info on frequency grid"));
    titellabel = title->titellabel;
    wisbutton = title->AddButton("wisbutton", QStringLiteral("Clear"), QStringLiteral("Clear"));
    BitBtn1 = title->AddButton("BitBtn1", QStringLiteral("Print"), QStringLiteral("Print"));
    infobutton = title->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = title->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(title);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    main->addWidget(Memo1, 1);
    connect(wisbutton, &QToolButton::clicked, Memo1, &QPlainTextEdit::clear);
    connect(BitBtn1, &QToolButton::clicked, this, [this] {
        // printselform is a shared window that may not exist; without it, or when the user
        // cancels, nothing is printed and its memo keeps its text.
        if (!printselform || printselform->exec() != QDialog::Accepted) return;
        printselform->Memo1->Clear();
        for (const std::string& line : Lines()) printselform->Memo1->Add(line);
        printselform->doit(true);
    });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(GridHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, &QDialog::accept);
}

void Trastertoelichtingsform::SetLines(const std::vector<std::string>& lines) { common::SetMemoLines(Memo1, lines); }

std::vector<std::string> Trastertoelichtingsform::Lines() const { return common::MemoLines(Memo1); }

// An empty grid is made at once, because handlers and the resize filter dereference grid_ even
// before starten has put a real one in place.
Trasterform::Trasterform() : grid_(std::make_unique<tfrektabel>())
{
    setObjectName(QStringLiteral("Trasterform"));
    setWindowTitle(QStringLiteral("Frequency-grid "));
    resize(1000, 700);
    // Time in milliseconds, held in a replaceable function; ChooseFile and WithinDialogGuard both
    // read it, so they must share one clock.
    Clock = [] { return QDateTime::currentMSecsSinceEpoch(); };

    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Frequency-grid"));
    SpeedButton4 = titel->AddButton("SpeedButton4", QStringLiteral("New"), QStringLiteral("New frequency grid"));
    SpeedButton5 = titel->AddButton("SpeedButton5", QStringLiteral("Open"), QStringLiteral("Open frequency grid"));
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Save"), QStringLiteral("Save frequency grid"));
    BitBtn1 = titel->AddButton("BitBtn1", QStringLiteral("Output"), QStringLiteral("Output"));
    BitBtn2 = titel->AddButton("BitBtn2", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto* side = new QGridLayout;
    body->addLayout(side);
    int row = 0;
    LMDSpinEdit1 = new QSpinBox(this);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    LMDSpinEdit2 = new QSpinBox(this);
    LMDSpinEdit2->setObjectName(QStringLiteral("LMDSpinEdit2"));
    // The range moves the value from 0 to 1 and emits valueChanged; the connections to SizeChanged
    // are made at the end of the constructor, so the grid is not resized by it.
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2}) s->setRange(1, MaxGridSize);
    side->addWidget(Label(this, "", "Number of rows"), row, 0, 1, 2);
    side->addWidget(LMDSpinEdit1, row++, 2);
    side->addWidget(Label(this, "", "Number of columns"), row, 0, 1, 2);
    side->addWidget(LMDSpinEdit2, row++, 2);
    side->addWidget(Label(this, "", "Number of cells"), row, 0, 1, 2);
    Label8 = Label(this, "Label8");
    side->addWidget(Label8, row++, 2);

    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto radio = [this](const char* name) {
        auto* r = new QRadioButton(this);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    Editblauw = edit("Editblauw");
    Editgroen = edit("Editgroen");
    Editwit = edit("Editwit");
    Editkruis = edit("Editkruis");
    Editgeenkruis = edit("Editgeenkruis");
    Editcirkel = edit("Editcirkel");
    Editgeencirkel = edit("Editgeencirkel");
    Labelblauw = Label(this, "Labelblauw");
    Labelgroen = Label(this, "Labelgroen");
    Labelwit = Label(this, "Labelwit");
    Labelkruis = Label(this, "Labelkruis");
    Label1 = Label(this, "Label1");
    Labelcirkel = Label(this, "Labelcirkel");
    Label7 = Label(this, "Label7");
    Label9 = Label(this, "Label9");
    LMDRadioButton1 = radio("LMDRadioButton1");
    LMDRadioButton2 = radio("LMDRadioButton2");
    LMDRadioButton3 = radio("LMDRadioButton3");
    LMDRadioButtonkruis = radio("LMDRadioButtonkruis");
    LMDRadioButtoncirkel = radio("LMDRadioButtoncirkel");
    LMDRadioButton4 = radio("LMDRadioButton4");
    // One row of the legend: the tool to mark with, its sign, the name and the count. A null tool
    // means that the row can be named and counted but not drawn with, as for "No cross".
    struct line {
        QRadioButton* tool;
        QWidget* legend;
        QWidget* name;
        QLabel* count;
    } lines[] = {
        {LMDRadioButton1, Swatch(this, "aqua"), Editblauw, Labelblauw},
        {LMDRadioButton2, Swatch(this, "lime"), Editgroen, Labelgroen},
        {LMDRadioButton3, Swatch(this, "white"), Editwit, Labelwit},
        {LMDRadioButtonkruis, Label(this, "", "X"), Editkruis, Labelkruis},
        {nullptr, Label(this, "", "No cross"), Editgeenkruis, Label1},
        {LMDRadioButtoncirkel, Label(this, "", "O"), Editcirkel, Labelcirkel},
        {nullptr, Label(this, "", "No circle"), Editgeencirkel, Label7},
        {LMDRadioButton4, Swatch(this, "silver"), Label(this, "", "Excluded"), Label9},
    };
    for (const line& l : lines) {
        if (l.tool) side->addWidget(l.tool, row, 0);
        side->addWidget(l.legend, row, 1);
        side->addWidget(l.name, row, 2);
        // The row counter moves on in the last call for the row, so the widgets before it share
        // the same row.
        side->addWidget(l.count, row++, 3);
    }
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Button1 = button("Button1", "Sort");
    Button6 = button("Button6", "Randomize");
    BitBtn6 = button("BitBtn6", "Frequency tree");
    Button4 = button("Button4", "Contingency table");
    Button5 = button("Button5", "Comments grid");
    for (QPushButton* b : {Button1, Button6, BitBtn6, Button4, Button5}) side->addWidget(b, row++, 0, 1, 4);
    // The empty row under the buttons takes the spare height, which keeps the controls together at
    // the top.
    side->setRowStretch(row, 1);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new tgridpaintbox;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    ScrollBox1->setWidget(PaintBox1);
    // The viewport is watched rather than the window, since its size is what the grid layout is
    // computed from.
    ScrollBox1->viewport()->installEventFilter(this);
    body->addWidget(ScrollBox1, 1);
    hints = new common::thintset(this);

    PaintBox1->pressed = [this](QPoint p) { MousePressed(p); };
    PaintBox1->moved = [this](QPoint p) { MouseMoved(p); };
    PaintBox1->released = [this](QPoint p) { MouseReleased(p); };

    connect(SpeedButton4, &QToolButton::clicked, this, [this] { NewClick(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { OpenClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SaveClick(); });
    connect(BitBtn1, &QToolButton::clicked, this,
            [this] { ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { InfoClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(GridHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Button1, &QPushButton::clicked, this, [this] { SortClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { RandomizeClick(); });
    connect(Button5, &QPushButton::clicked, this, [this] { CommentsClick(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { FrequencyTreeClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { ContingencyTableClick(); });

    // Ties each name edit to the grid field it writes. needsEditable set to false lets the text
    // through whatever editable_ says.
    const struct {
        QLineEdit* edit;
        std::string tfrektabel::*name;
        bool needsEditable;
    } names[] = {
        {Editblauw, &tfrektabel::bluename, true},         {Editgroen, &tfrektabel::greenname, true},
        {Editwit, &tfrektabel::whitename, true},          {Editkruis, &tfrektabel::crossname, true},
        {Editcirkel, &tfrektabel::circlename, true},      {Editgeenkruis, &tfrektabel::nocrossname, false},
        {Editgeencirkel, &tfrektabel::nocirclename, false},
    };
    for (const auto& n : names) {
        QLineEdit* e = n.edit;
        auto member = n.name;
        const bool needs = n.needsEditable;
        // The field is looked up in grid_ when the signal arrives. A reference bound here, once,
        // would dangle as soon as TakeGrid replaces the grid.
        connect(e, &QLineEdit::textChanged, this, [this, e, member, needs] { NameChanged(e, (*grid_).*member, needs); });
    }
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { SizeChanged(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { SizeChanged(); });
}

Trasterform::~Trasterform() = default;

void Trasterform::prepareform() { prepareeditorbuttons(editorbutton); }

// Opens the grid file named in GridExperimentName if there is one and it can be read, otherwise
// the grid from tfrektabel::Angling, shuffled.
void Trasterform::starten()
{
    std::unique_ptr<tfrektabel> read;
    if (!GridExperimentName.empty()) {
        const std::string name = GridExperimentName;
        // Cleared before reading, so the name is used once, and a later window does not open the
        // same file again, even when reading fails.
        GridExperimentName.clear();
        read = tfrektabel::CreateFromFile(name);
    }
    if (read) {
        TakeGrid(std::move(read));
        return;
    }
    grid_ = tfrektabel::Angling();
    maakfrek();
    RandomizeClick();
    // RandomizeClick marks the document as changed, so the flag has to be reset after it: a grid
    // just opened has nothing to save.
    SetDocumentChanged(false);
}

// Replaces the grid and destroys the previous one, so no window may still refer to that. NewClick
// and OpenClick get here only when editable_ is on, which it is not while a table is open.
void Trasterform::TakeGrid(std::unique_ptr<tfrektabel> g)
{
    grid_ = std::move(g);
    maakfrek();
    // Must come before prepfrek, which would otherwise draw the new grid with the layout of the
    // old one.
    bepaalafmetingen();
    prepfrek();
    SetDocumentChanged(false);
}

// Brings the name edits, the title and the choice of tool in line with the grid. It does not draw.
void Trasterform::maakfrek()
{
    grid_->Recount();
    // Without this flag each setText would run NameChanged, which writes back to the grid and
    // marks the document as changed.
    filling_ = true;
    Editblauw->setText(Q(grid_->bluename));
    Editgroen->setText(Q(grid_->greenname));
    Editwit->setText(Q(grid_->whitename));
    Editkruis->setText(Q(grid_->crossname));
    Editgeenkruis->setText(Q(grid_->nocrossname));
    Editcirkel->setText(Q(grid_->circlename));
    Editgeencirkel->setText(Q(grid_->nocirclename));
    filling_ = false;
    setWindowTitle(QStringLiteral("Frequency-grid :  ") + QString::fromStdString(grid_->FileCaption()));
    // the last characteristic in use, in this order, is the tool the user starts with
    if (!grid_->circlename.empty() || grid_->circlecount > 0) LMDRadioButtoncirkel->setChecked(true);
    if (!grid_->crossname.empty() || grid_->crosscount > 0) LMDRadioButtonkruis->setChecked(true);
    if (!grid_->greenname.empty() || grid_->greencount > 0) LMDRadioButton2->setChecked(true);
    // The radio buttons exclude each other, so the last check made wins: a grid with circles and
    // blue cells starts with blue. If none of the four is in use, the tool stays as it was.
    if (!grid_->bluename.empty() || grid_->bluecount > 0) LMDRadioButton1->setChecked(true);
    // White is offered as a tool only once it has a name or occurs in the grid; NameChanged
    // repeats this test while the name is typed.
    LMDRadioButton3->setEnabled(!grid_->whitename.empty() || grid_->whitecount > 0);
}

// Computes the cell layout for the current grid and viewport. Call it when the grid is replaced or
// resized, or when the viewport changes; a change of marks alone needs just prepfrek.
void Trasterform::bepaalafmetingen()
{
    const QSize box = ScrollBox1->viewport()->size();
    layout_ = GridLayout(*grid_, box.width(), box.height());
    // The bars follow the layout's decision instead of Qt's own. Turning one on or off can change
    // the viewport's size, and then the event filter runs this method again.
    ScrollBox1->setHorizontalScrollBarPolicy(layout_.hscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(layout_.vscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // At least one pixel each way, as in prepfrek, so that a layout of size 0 still gives a usable
    // widget and bitmap.
    PaintBox1->resize(std::max(layout_.width, 1), std::max(layout_.height, 1));
}

// Redraws the grid with the present layout_ and refreshes the size, counts and buttons. It is the
// last step of each change to the grid.
void Trasterform::prepfrek()
{
    setWindowTitle(QStringLiteral("Frequency-grid ") + QString::fromStdString(grid_->FileCaption()));
    canvas::tbitmap picture(std::max(layout_.width, 1), std::max(layout_.height, 1));
    DrawFrequencyGrid(*grid_, layout_, picture.Canvas());
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, picture.Image());
    // A redraw ends a drag in progress: the frame is gone with the marks, and a release that
    // follows without a new press is ignored.
    armed_ = shown_ = false;
    filling_ = true;
    // A grid without rows or columns leaves the spin box as it is, since its range starts at 1.
    // filling_ keeps SizeChanged from reacting.
    if (grid_->rows > 0) LMDSpinEdit1->setValue(grid_->rows);
    if (grid_->columns > 0) LMDSpinEdit2->setValue(grid_->columns);
    filling_ = false;
    Label8->setText(QString::number(grid_->rows * grid_->columns));
    // The counts must be fresh before the labels and the two button tests below read them.
    grid_->Recount();
    const tfrektabel& g = *grid_;
    Labelblauw->setText(QString::number(g.bluecount));
    Labelgroen->setText(QString::number(g.greencount));
    Labelwit->setText(QString::number(g.whitecount));
    Labelkruis->setText(QString::number(g.crosscount));
    // Excluded cells count neither as cross nor as no cross: with 100 cells, 10 excluded and 30
    // crosses, this shows 60.
    Label1->setText(QString::number(g.notexcluded - g.crosscount));
    Labelcirkel->setText(QString::number(g.circlecount));
    Label7->setText(QString::number(g.notexcluded - g.circlecount));
    Label9->setText(QString::number(g.excludedcount));
    // Crosses and circles each add 1 to the colours present, and the sum must be at least 2. One
    // colour with some crosses gives 2 and enables the tree; one colour alone gives 1 and does
    // not.
    BitBtn6->setEnabled(editable_ && g.colourspresent + (g.crosscount >= 1) + (g.circlecount >= 1) > 1);
    // The table asks for more: the characteristics must vary, not just be present, and the three
    // values must add up to more than 1.
    Button4->setEnabled(editable_ && g.colourvaries + g.crossvaries + g.circlevaries > 1);
}

// Turns the controls on or off as a group. Turning on enables the tree and table buttons whatever
// the grid holds, so a prepfrek has to follow to set those two correctly.
void Trasterform::SetEditable(bool on)
{
    editable_ = on;
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit1, LMDSpinEdit2, Editblauw, Editgroen, Editwit, Editkruis,
                                                      Editgeenkruis, Editcirkel, Editgeencirkel, Button1, BitBtn6, Button4, Button5})
        w->setEnabled(on);
}

void Trasterform::ContingencyTableClick()
{
    if (!editable_) return;
    // The table works on a reference to this grid, so editing stops for as long as it is open;
    // kruisafsluiten, passed as the callback, turns it on again.
    SetEditable(false);
    grid_->Recount();
    kruis_ = Trasterkruisform::Open(this, *grid_, [this] { kruisafsluiten(); });
}

void Trasterform::kruisafsluiten()
{
    // Forgotten first, so that FormClose does not try to close the table once more.
    kruis_ = nullptr;
    SetEditable(true);
    // the tree and table buttons follow the grid again
    prepfrek();
}

void Trasterform::FormClose()
{
    // the table borrows the grid: it goes first
    if (kruis_) kruis_->close();
    common::TshoweditForm::FormClose();
}

void Trasterform::FrequencyTreeClick()
{
    if (!editable_) return;
    grid_->Recount();
    // Where some cells have a circle, the others form a category too and need a name for their
    // node: 5 circles and an empty nocirclename stop here with the message. The same goes for
    // crosses.
    if ((grid_->circlecount > 0 && grid_->nocirclename.empty()) || (grid_->crosscount > 0 && grid_->nocrossname.empty())) {
        common::ShowMessageBox("First define the names of the missing categories", "", common::mtInformation, common::mbOK);
        return;
    }
    grid_->SetLevelOrder();
    // levelEnd in the first position means that SetLevelOrder found no level to split on.
    if (grid_->levelorder[0] == levelEnd) {
        common::ShowMessageBox("All cells are equal.\rCannot make tree", "", common::mtWarning, common::mbOK);
        return;
    }
    // The level order must be settled before the cells are counted, and the tree built before its
    // counts are updated.
    grid_->CountCells();
    grid_->BuildTree();
    grid_->UpdateTreeCounts();
    auto names = [this] {
        const tfrektabel& g = *grid_;
        return std::vector<std::string>{g.bluename, g.greenname, g.circlename, g.crossname,
                                        g.whitename, g.nocirclename, g.nocrossname};
    };
    // A copy of the seven names, because the tree window writes new names straight into the grid.
    const std::vector<std::string> before = names();
    Tfrekboomform tree(this, *grid_);
    tree.prepareform();
    execdialog(tree);
    // the names may have been changed in the tree
    if (names() != before) SetDocumentChanged();
    // Puts names changed in the tree into the edits. It works under filling_, so it does not mark
    // the document as changed by itself.
    maakfrek();
    prepfrek();
}

// Stores typed text in the grid field. `name` refers into the current grid and must not be kept
// after the call.
void Trasterform::NameChanged(QLineEdit* edit, std::string& name, bool needsEditable)
{
    if (filling_ || (needsEditable && !editable_)) return;
    // A name of nothing but spaces is stored as empty, and so counts as missing in the tests for
    // an empty name.
    name = Trimmed(edit->text());
    SetDocumentChanged();
    if (edit == Editwit) LMDRadioButton3->setEnabled(!grid_->whitename.empty() || grid_->whitecount > 0);
}

void Trasterform::SizeChanged()
{
    if (filling_ || !editable_) return;
    const int r = LMDSpinEdit1->value(), c = LMDSpinEdit2->value();
    // A value equal to the grid's own size neither resizes the grid nor marks the document as
    // changed.
    if (r == grid_->rows && c == grid_->columns) return;
    grid_->Resize(r, c);
    SetDocumentChanged();
    bepaalafmetingen();
    prepfrek();
}

void Trasterform::NewClick()
{
    // The question about saving is asked only when editing is allowed; answering it with a refusal
    // keeps the present grid.
    if (!editable_ || !AskSaveDocument()) return;
    auto g = std::make_unique<tfrektabel>();
    // The new grid takes the size now shown in the spin boxes, not a fixed one.
    g->SetSize(LMDSpinEdit1->value(), LMDSpinEdit2->value(), false);
    TakeGrid(std::move(g));
}

// Runs the open or save dialog. `name` is overwritten even when the user cancels, so callers must
// look at the result first.
bool Trasterform::ChooseFile(bool open, std::string& name)
{
    widgets::tfiledialog dialog(open ? widgets::tfiledialog::Open : widgets::tfiledialog::Save, "ZRF");
    dialog.SetFilterText(GridFilter);
    dialog.InitialDir = DataFolder;
    if (!open) dialog.FileName = grid_->filepath;
    // The editor is put away before the dialog runs and brought back after it, whatever the user
    // chose; keep the two calls paired.
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    // Taken after the dialog has closed, also on cancel, because the guard counts from that
    // moment.
    lastdialog_ = Clock();
    name = dialog.FileName;
    return chosen;
}

void Trasterform::OpenClick()
{
    if (!editable_ || !AskSaveDocument()) return;
    std::string name;
    if (!ChooseFile(true, name)) return;
    // a file that cannot be read leaves the grid shown
    if (auto g = tfrektabel::CreateFromFile(name)) TakeGrid(std::move(g));
}

void Trasterform::SaveClick()
{
    if (editable_) SaveDocument();
}

// Asks for a file name on each save and returns true only after the file is written. On cancel or
// an input/output error the changed flag stays set.
bool Trasterform::SaveDocument()
{
    std::string name;
    if (!ChooseFile(false, name)) return false;
    try {
        grid_->SaveToFile(name);
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    SetDocumentChanged(false);
    // Sets the title again from the grid's FileCaption, besides redrawing.
    prepfrek();
    return true;
}

// Uses layout_ as it stands, unlike RandomizeClick.
void Trasterform::SortClick()
{
    if (!editable_) return;
    grid_->Sort();
    SetDocumentChanged();
    prepfrek();
}

void Trasterform::RandomizeClick()
{
    if (!editable_) return;
    grid_->Shuffle();
    grid_->Recount();
    SetDocumentChanged();
    // starten calls this method right after putting in a new grid, without a layout step of its
    // own, so the layout has to be computed here.
    bepaalafmetingen();
    prepfrek();
}

void Trasterform::CommentsClick()
{
    if (!editable_) return;
    Trastertoelichtingsform editor(this);
    editor.SetLines(grid_->comments);
    execdialog(editor);
    if (editor.Lines() != grid_->comments) SetDocumentChanged();
    // The text is kept however the dialog is closed; there is no cancel. The comparison has to
    // come before this line, or it would find no difference.
    grid_->comments = editor.Lines();
}

void Trasterform::InfoClick()
{
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(HintGeneral), QPoint(300, 200));
    hints->ShowPointingAt(QStringLiteral("shintkruis"), QString::fromLatin1(HintTool), LMDRadioButtonkruis);
}

bool Trasterform::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ScrollBox1->viewport() && e->type() == QEvent::Resize) {
        // Cell sizes and scroll bars depend on the viewport, so a redraw alone would not be
        // enough.
        bepaalafmetingen();
        prepfrek();
    }
    return common::TshoweditForm::eventFilter(watched, e);
}

// True for one second after a file dialog: closed at 5000, a press at 5600 is ignored and one at
// 6000 is accepted.
bool Trasterform::WithinDialogGuard() const { return Clock() - lastdialog_ < 1000; }

// Orders the corners, so a drag in any direction gives a proper rectangle, and adds 1 to include
// the end pixel: from (50, 40) to (20, 60) it gives 20, 40, 51, 61.
canvas::TRect Trasterform::Band(QPoint to) const
{
    return canvas::TRect{std::min(start_.x(), to.x()), std::min(start_.y(), to.y()), std::max(start_.x(), to.x()) + 1,
                         std::max(start_.y(), to.y()) + 1};
}

void Trasterform::MousePressed(QPoint p)
{
    // the double click that closes a file dialog must not mark the cell under it
    if (WithinDialogGuard()) return;
    start_ = end_ = p;
    armed_ = true;
    // No frame has been drawn yet, so the first move must not try to erase one.
    shown_ = false;
}

void Trasterform::MouseMoved(QPoint p)
{
    if (!armed_ || !editable_) return;
    // Drawing the same frame a second time in this pen mode wipes it out. It has to be the band of
    // the old end_, so this comes before end_ is updated.
    if (shown_) PaintBox1->MarkFrame(Band(end_), canvas::clBlack, canvas::pmNotXor);
    end_ = p;
    PaintBox1->MarkFrame(Band(end_), canvas::clBlack, canvas::pmNotXor);
    shown_ = true;
}

int32_t Trasterform::ToolMark() const
{
    if (LMDRadioButton1->isChecked()) return BlueCode;
    if (LMDRadioButton2->isChecked()) return GreenCode;
    // White is the absence of a colour code, hence 0.
    if (LMDRadioButton3->isChecked()) return 0;
    if (LMDRadioButtoncirkel->isChecked()) return CircleBit;
    if (LMDRadioButton4->isChecked()) return ExcludedCode;
    // Reached for the cross button, and also when no tool is checked at all.
    return CrossBit;
}

void Trasterform::MouseReleased(QPoint p)
{
    // A release counts only after an accepted press; one within a second of a file dialog is
    // dropped and also ends the drag.
    if (!armed_ || WithinDialogGuard()) {
        armed_ = false;
        return;
    }
    end_ = p;
    const int x1 = std::min(start_.x(), end_.x()), x2 = std::max(start_.x(), end_.x());
    const int y1 = std::min(start_.y(), end_.y()), y2 = std::max(start_.y(), end_.y());
    const tgridlayout& l = layout_;
    // Both corners go from pixels to cells through the same layout the picture was drawn with. A
    // click without a move has equal corners and so marks a single cell.
    grid_->MarkRectangle(GridCellAt(x1, l.left, l.cellwidth), GridCellAt(y1, l.top, l.cellheight),
                         GridCellAt(x2, l.left, l.cellwidth), GridCellAt(y2, l.top, l.cellheight), ToolMark());
    SetDocumentChanged();
    // Also recounts the cells, clears the drag frame and disarms the mouse.
    prepfrek();
}

// Opens the module: the editor button is prepared and the grid loaded and drawn before the window
// is shown.
void startenraster()
{
    auto* window = new Trasterform;
    window->prepareform();
    window->starten();
    window->ShowModal();
}

}  // namespace stats

// Makes startenraster the entry of this module under GridModuleCode; the int it is passed is not
// used.
STATS_REGISTER_MODULE(stats::GridModuleCode, [](int&) { stats::startenraster(); })
