/*
 * Runs the window in which a user edits transition matrices, steps a process through them, and
 * views it as a diagram, powers or a chart. Each tab caption is the name of the matrix at the same
 * index in matrices_, and currentMatrix points into that list. After a change of matrix, start()
 * recalculates the powers and states in run, resizes the grids and redraws. During a run, the step
 * action advances step, widens the vector grid and moves the walkers. The diagram and the chart
 * are painted on one shared drawing. While the window is open it owns the matrices; FormClose
 * hands them back to MatrixSet().
 */
#include "stats/modules/markov/ui/markovform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/pictureedit.h"
#include "stats/app/documentnames.h"
#include "stats/app/documentreader.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/markov/markovdraw.h"
#include "stats/modules/markov/ui/markovdialogs.h"
#include "stats/modules/markov/ui/markovnieuwform.h"

namespace stats {

using namespace varsmarkov;

namespace {

const char* const MatrixFilter = "*.mrk|*.mrk";

// These texts reach the screen through QString::fromLatin1, so a character outside Latin-1 would
// come out garbled.
const char* const HintGeneral =
    "Important transition processes which happen step by step can be described by a matrix and/or a graph. The "
    "matrix describes the transition, the vector describes the state of the process.";
const char* const HintRandom =
    "100 random positions based on the first vector.\rWith a simulation you can see the development.\rThis is only "
    "shown when the sum of the probabilities of a column is 1\rand the sum of the probabilities of the first vector "
    "is 1";
const char* const HintMatrix =
    "Matrix with transition chances, survival chances and reproduction percentages.\rWith a Markov-process the sum "
    "of a column is one.";
const char* const HintVectors = "Vectors describe the state of the system.";
const char* const HintDiagram = "A graphical representation of the matrix.\rThe red part represents the active cell of the matrix.";
const char* const HintPowers = "The first 100 powers of the matrix.";
const char* const HintGraph = "The development of the states represented graphically.";

// Both enums count from 0, so cmName and cmFlip are the same number. The node flag given to item()
// in BuildMenus decides whether NodeMenu or ArrowMenu receives a command; passing one to the wrong
// handler would run another action.
enum { cmName, cmWidth, cmHeight, cmTop, cmLeft, cmRight, cmUnder };
enum { cmFlip, cmArrowWidth, cmArrowHeight, cmCorner };

QString MarkovQ(const std::string& s) { return codec::ToQString(s); }

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint, bool checkable = false)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setCheckable(checkable);
    return b;
}

QColor QC(canvas::TColor c) { return canvas::ToQColor(c); }

// The value of a grid cell: five decimals, or as many significant digits as the cell's width
// less 15 pixels holds.
QString FittedValue(const QFontMetrics& fm, int width, extended v)
{
    // Starts with five decimals and, while the text is too wide, tries 15 significant digits, then
    // 14, down to 1. In a cell 72 pixels wide the text may take 57. If even one digit is too wide,
    // that one-digit text is still returned.
    QString text = MarkovQ(FormatReal(5, v));
    for (int precision = 15; precision >= 1 && fm.horizontalAdvance(text) > width - 15; --precision)
        text = MarkovQ(rtl::Format("%.*g", {precision, v}));
    return text;
}

void CellText(QPainter& p, const QRect& r, const QString& text, Qt::Alignment align, int top, int inset = 0)
{
    // A centred name wider than its cell starts at the cell's left edge, so that its first
    // letters show rather than both of its ends being cut.
    if ((align & Qt::AlignHCenter) && p.fontMetrics().horizontalAdvance(text) > r.width() - 4) {
        align = Qt::AlignLeft;
        inset = 2;
    }
    // The inset moves only the edge the text is aligned to: the left edge inward for left-aligned
    // text, the right edge inward for right-aligned text. Centred text keeps the full width of the
    // cell.
    QRect box = r.adjusted(align & Qt::AlignLeft ? inset : 0, top, align & Qt::AlignRight ? -inset : 0, 0);
    p.drawText(box, int(align | Qt::AlignTop) | Qt::TextSingleLine, text);
}

// Typing in the value grids takes digits, a sign, a separator, Backspace and Enter.
void NumberKeys(QChar& key)
{
    // toLatin1 gives 0 for a character outside Latin-1, so such keys fail the test too. The letter
    // e is not in the set, so an exponent can't be typed. Comma and point both pass here;
    // TextToReal settles their meaning later.
    const char c = key.toLatin1();
    if (!(c == '\b' || c == '\r' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9'))) key = QChar();
}

// Returns false both when the question is cancelled and when the text is not a whole number,
// without telling the user which. value is written only on true, so callers must test the result
// before they read it, as the && in NodeMenu and ArrowMenu does.
bool AskWhole(const char* caption, const char* prompt, int current, int& value)
{
    std::string text = std::to_string(current);
    if (!common::AskText(caption, prompt, text)) return false;
    int32_t v = 0;
    if (!rtl::TryStrToInt(text, v)) return false;
    value = v;
    return true;
}

}  // namespace

// Keeps the matrices between two openings of the window. It is null until a set is first stored.
// While a window is open the set's items are empty, because the window has moved them into
// matrices_; only source stays behind. The result is a reference, so callers can replace the whole
// set.
std::unique_ptr<tmatricen>& MatrixSet()
{
    static std::unique_ptr<tmatricen> set;
    return set;
}

Tmarkovform::Tmarkovform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("Tmarkovform"));
    setWindowTitle(QStringLiteral("Markov processes"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1200, 800);
    // The powers grid's blocks: the program's colour table with five paler entries, so that the
    // numbers stay readable on every block.
    for (int i = 0; i < 13; ++i) stateColours[size_t(i)] = GroupColour(i);
    stateColours[1] = 0x00FFFF;
    stateColours[4] = 0x9DF09B;
    stateColours[5] = 0xC0C0C0;
    stateColours[8] = 0x008000;
    stateColours[12] = 0xF5CBFA;
    // axes keeps a bare pointer to the canvas of drawing, so both must live equally long. The font
    // is set before TextHeight is asked, otherwise the axis would store the height of another
    // font.
    axes.canvas = &drawing.Canvas();
    drawing.Canvas().Font = ChartFont();
    axes.horizontalaxis.fixedticks = true;
    axes.verticalaxis.textheight = drawing.Canvas().TextHeight("h");

    BuildControls();
    BuildMenus();
    // The diagram is the first view.
    RadioButton1->setChecked(true);
    Notebook1->setCurrentIndex(1);
    hints = new common::thintset(this);

    common::trunactions actions;
    // Without a current matrix there is nothing to step through. The step action dereferences
    // currentMatrix unchecked and relies on this test.
    actions.canstart = [this] { return currentMatrix != nullptr; };
    actions.onstart = [this] {
        step = 0;
        PrepareVectorGrid(2);
        walkers.Restart();
    };
    // One step of the run. The states are not calculated here: start() has filled run.states
    // beforehand, and step is the index into it, with 0 for the start vector.
    actions.step = [this](bool) {
        if (step >= maxSteps) {
            stopsimuleren();
            return;
        }
        ++step;
        // Column 0 holds the names and column 1 the start vector, so state k stands in column k +
        // 1. At step 1 the grid gets 3 columns and the focus goes to column 2. The second fixed
        // column, which keeps the start vector in sight, is set after the count has grown past
        // two.
        DrawGrid3->SetColCount(step + 2);
        if (DrawGrid3->FixedCols() != 2) DrawGrid3->SetFixedCols(2);
        DrawGrid3->FocusCell(step + 1, std::max(1, DrawGrid3->Row()));
        // Carries the largest value seen so far in the run, so it can grow but not shrink from
        // step to step.
        run.runningMaximum = std::max(run.runningMaximum, run.states[size_t(step)].maximum);
        walkers.Move(*currentMatrix);
        Redraw();
    };
    // Frees the start vector's column again, so that it can be selected and edited. The columns
    // the run has filled stay. The diagram is redrawn because its picture depends on whether a run
    // is going on.
    actions.onstop = [this] {
        DrawGrid3->SetFixedCols(1);
        if (Notebook1->currentIndex() == 1) DrawDiagram();
    };
    // Made after BuildControls, because it is given the buttons created there.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, common::MarkovRunProfile(), std::move(actions),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton, {SpeedButton0, SpeedButton1, SpeedButton2}});
    // A run shows 1000 steps; the step after them ends it.
    run_->control().maximum = maxSteps;

    starten();
}

// Done in the destructor's body, where matrices_ and SpeedButton3 still exist: the comment lines
// are copied into their matrix and the button is unticked.
Tmarkovform::~Tmarkovform() { FreeComments(true); }

// run_ is still null when the constructor ticks RadioButton1. That tick reaches this method
// through ViewClick, Redraw and DrawDiagram, so the null test can't be left out.
bool Tmarkovform::Running() const { return run_ && run_->control().running(); }

void Tmarkovform::BuildControls()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);

    titel = new common::ttitlepanel(this, QStringLiteral("Markov processes"));
    auto* runrow = new QWidget(titel);
    auto* rl = new QHBoxLayout(runrow);
    rl->setContentsMargins(12, 0, 12, 0);
    Startbutton = Tool(runrow, "Startbutton", "Start", "Begin");
    onderbrbutton = Tool(runrow, "onderbrbutton", "Interrupt", "Interrupt");
    doorgaanbutton = Tool(runrow, "doorgaanbutton", "Next", "Doorgaan");
    SpeedButton0 = Tool(runrow, "SpeedButton0", "Step", "Step", true);
    SpeedButton1 = Tool(runrow, "SpeedButton1", "Normal", "Normal", true);
    SpeedButton2 = Tool(runrow, "SpeedButton2", "Fast", "Fast", true);
    Stopbutton = Tool(runrow, "Stopbutton", "Stop", "Stop");
    for (QToolButton* b : {Startbutton, onderbrbutton, doorgaanbutton, SpeedButton0, SpeedButton1, SpeedButton2, Stopbutton})
        rl->addWidget(b);
    if (auto* tl = qobject_cast<QBoxLayout*>(titel->layout())) tl->insertWidget(1, runrow);
    BitBtn3 = titel->AddButton("BitBtn3", QStringLiteral("Delete"), QStringLiteral("Delete matrix"));
    BitBtn9 = titel->AddButton("BitBtn9", QStringLiteral("Open"), QStringLiteral("Load matrices"));
    BitBtn10 = titel->AddButton("BitBtn10", QStringLiteral("Save"), QStringLiteral("Save matrices"));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    // The design's output button has no action in this window.
    BitBtn4->setEnabled(false);
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    auto* second = new QHBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("Matrix"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QHBoxLayout(GroupBox1);
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont lf = Label1->font();
    lf.setBold(true);
    Label1->setFont(lf);
    g1->addWidget(Label1);
    second->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("View"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QHBoxLayout(GroupBox2);
    RadioButton1 = new QRadioButton(QStringLiteral("Diagram"), GroupBox2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Powers"), GroupBox2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("Graph"), GroupBox2);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    CheckBox1 = new QCheckBox(QStringLiteral("Sum"), GroupBox2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Random 100"), GroupBox2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setToolTip(QStringLiteral("Show 100 positions"));
    CheckBox2->setChecked(true);
    // The box stays ticked even when the profile hides it. tekeningmaken therefore also tests
    // isHidden() before it asks for the dots.
    CheckBox2->setVisible(ActiveProfile().selbol_markovsim);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(RadioButton3), static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2)})
        g2->addWidget(w);
    second->addWidget(GroupBox2);

    SpeedButton5 = Tool(this, "SpeedButton5", "Insert matrix", "Insert matrix");
    SpeedButton4 = Tool(this, "SpeedButton4", "Names", "Names");
    SpeedButton3 = Tool(this, "SpeedButton3", "Comments", "Comments", true);
    for (QToolButton* b : {SpeedButton5, SpeedButton4, SpeedButton3}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        second->addWidget(b);
    }
    second->addStretch(1);
    main->addLayout(second);

    TabControl1 = new QWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    auto* tl = new QVBoxLayout(TabControl1);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    TabBar1 = new QTabBar(TabControl1);
    TabBar1->setObjectName(QStringLiteral("TabBar1"));
    TabBar1->setExpanding(false);
    tl->addWidget(TabBar1);
    auto* page = new QWidget(TabControl1);
    tl->addWidget(page, 1);
    BuildGrids(page);
    main->addWidget(TabControl1, 1);

    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(MarkovHelpContext); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    // clicked comes only from the user, not from setChecked. FreeComments and ExplanationHidden
    // can thus untick the button without ending up in SpeedButton3Click again. The two check boxes
    // below are connected in the same way.
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    // toggled fires for the button that goes off as well as for the one that goes on; only the
    // latter switches the view, so a change of view draws once. Unlike clicked, it also answers
    // the setChecked call in the constructor.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) ViewClick();
        });
    connect(TabBar1, &QTabBar::currentChanged, this, [this](int i) { TabChanged(i); });
}

void Tmarkovform::BuildGrids(QWidget* page)
{
    auto* pl = new QVBoxLayout(page);
    pl->setContentsMargins(2, 2, 2, 2);
    auto* vertical = new QSplitter(Qt::Vertical, page);
    vertical->setObjectName(QStringLiteral("Splitter2"));
    pl->addWidget(vertical, 1);

    Splitter1 = new QSplitter(Qt::Horizontal, vertical);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Builds one half of the splitter and stores the new grid in the member passed by reference.
    // The From and To labels give the reading of the matrix: columns are the states left, rows the
    // states entered, so cells(row, col) is the transition from col to row.
    auto pane = [&](const char* heading, widgets::TDrawGrid*& grid, const char* name, bool fromto) {
        auto* w = new QWidget(Splitter1);
        auto* l = new QGridLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* head = new QLabel(QString::fromLatin1(heading), w);
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        l->addWidget(head, 0, 0, 1, 2);
        grid = new widgets::TDrawGrid(w);
        common::CopyGridAsDrawn(*grid);
        grid->setObjectName(QString::fromLatin1(name));
        grid->SetDefaultRowHeight(20);
        grid->SetDefaultColWidth(72);
        if (fromto) {
            l->addWidget(new QLabel(QStringLiteral("From"), w), 1, 1, Qt::AlignHCenter);
            l->addWidget(new QLabel(QStringLiteral("To"), w), 2, 0, Qt::AlignVCenter);
        }
        l->addWidget(grid, 2, 1);
        l->setColumnStretch(1, 1);
        l->setRowStretch(2, 1);
    };
    pane("Matrix", DrawGrid1, "DrawGrid1", true);
    pane("Vectors", DrawGrid3, "DrawGrid3", false);

    // The order in which pages are added fixes their numbers: 0 is the powers grid, 1 the diagram,
    // 2 the chart. ViewClick, Redraw, inforbuttonClick and the resize handlers test these numbers.
    Notebook1 = new QStackedWidget(vertical);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto* powerspage = new QWidget(Notebook1);
    auto* pw = new QGridLayout(powerspage);
    pw->setContentsMargins(0, 0, 0, 0);
    auto* ph = new QLabel(QStringLiteral("Powers"), powerspage);
    QFont pf = ph->font();
    pf.setBold(true);
    ph->setFont(pf);
    pw->addWidget(ph, 0, 0, 1, 2);
    pw->addWidget(new QLabel(QStringLiteral("From"), powerspage), 1, 1, Qt::AlignHCenter);
    pw->addWidget(new QLabel(QStringLiteral("To"), powerspage), 2, 0, Qt::AlignVCenter);
    DrawGrid6 = new widgets::TDrawGrid(powerspage);
    common::CopyGridAsDrawn(*DrawGrid6);
    DrawGrid6->setObjectName(QStringLiteral("DrawGrid6"));
    DrawGrid6->SetDefaultRowHeight(20);
    DrawGrid6->SetDefaultColWidth(72);
    pw->addWidget(DrawGrid6, 2, 1);
    pw->setColumnStretch(1, 1);
    pw->setRowStretch(2, 1);
    Notebook1->addWidget(powerspage);

    PaintBox1 = new common::tpicturebox(Notebook1, "PaintBox1");
    // The editor is a child of the paint box, so ShowNameEditor can place it with the diagram's
    // own coordinates.
    Edit1 = new widgets::TPictureLineEdit(PaintBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Notebook1->addWidget(PaintBox1);

    auto* chartpage = new QWidget(Notebook1);
    auto* cl = new QHBoxLayout(chartpage);
    cl->setContentsMargins(0, 0, 0, 0);
    CheckListBox1 = new QListWidget(chartpage);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setMaximumWidth(120);
    cl->addWidget(CheckListBox1);
    PaintBox2 = new common::tpicturebox(chartpage, "PaintBox2");
    cl->addWidget(PaintBox2, 1);
    Notebook1->addWidget(chartpage);
    vertical->setStretchFactor(0, 1);
    vertical->setStretchFactor(1, 2);

    // The matrix grid.
    DrawGrid1->SetOption(widgets::goEditing, true);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawMatrixCell(p, col, row, r); };
    // Uses the same number format as DrawMatrixCell, so the editor opens with the text that stood
    // in the cell.
    DrawGrid1->OnGetEditText = [this](int col, int row) {
        return currentMatrix ? MarkovQ(FormatReal(-1, currentMatrix->cells(row, col))) : QString();
    };
    DrawGrid1->OnSetEditText = [this](int col, int row, const QString& text) { CellChanged(col, row, text); };
    DrawGrid1->OnKeyPress = NumberKeys;
    // Takes the cell from the event's own arguments, whereas DrawDiagram asks the grid for its
    // current column and row.
    DrawGrid1->OnSelectCell = [this](int col, int row, bool&) {
        if (Notebook1->currentIndex() == 1 && currentMatrix) tekeningmaken(col, row, step, Running());
    };
    // The vector grid: only the start vector (column 1) is edited.
    DrawGrid3->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawVectorCell(p, col, row, r); };
    // Turns editing on or off with each selection. The later columns are calculated states; a
    // value typed there would have no place in the matrix.
    DrawGrid3->OnSelectCell = [this](int col, int, bool&) { DrawGrid3->SetOption(widgets::goEditing, col == 1); };
    // The Sum row lies at dimension + 1, past the last state, so it gets an empty text.
    DrawGrid3->OnGetEditText = [this](int, int row) {
        return currentMatrix && row <= currentMatrix->dimension ? MarkovQ(FormatReal(-1, currentMatrix->startVector.values[size_t(row)]))
                                                                  : QString();
    };
    DrawGrid3->OnSetEditText = [this](int col, int row, const QString& text) {
        if (col == 1) StartValueChanged(row, text);
    };
    DrawGrid3->OnKeyPress = NumberKeys;
    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid3})
        g->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            if (b == Qt::RightButton) SpeedButton4Click();
        };
    DrawGrid6->SetOption(widgets::goRangeSelect, false);
    DrawGrid6->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawPowersCell(p, col, row, r); };

    PaintBox1->installEventFilter(this);
    PaintBox1->OnResize = [this] {
        if (Notebook1->currentIndex() == 1) DrawDiagram();
    };
    PaintBox1->OnMousePress = [this](QMouseEvent* e) {
        PaintBox1MouseDown(int(e->position().x()), int(e->position().y()), e->button());
    };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PaintBox1MouseMove(int(e->position().x()), int(e->position().y())); };
    PaintBox1->OnMouseRelease = [this](QMouseEvent*) { PaintBox1MouseUp(); };
    PaintBox2->OnResize = [this] {
        if (Notebook1->currentIndex() == 2) grafiekmaken();
    };
    // The editor doesn't say which state it was opened for; menuNode remembers that. The range
    // test matters when a smaller matrix has become current: node 5 doesn't exist in a matrix of 4
    // states. An empty text leaves the old name in place.
    connect(Edit1, &widgets::TPictureLineEdit::Committed, this, [this](const QString& text, bool, bool) {
        if (!text.isEmpty() && currentMatrix && menuNode >= 1 && menuNode <= currentMatrix->dimension) {
            currentMatrix->stateNames[size_t(menuNode)] = codec::FromQString(text);
            SetDocumentChanged();
            FitNameColumns();
            DrawGrid1->Invalidate();
            DrawGrid3->Invalidate();
            DrawDiagram();
        }
    });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { grafiekmaken(); });
}

void Tmarkovform::BuildMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each entry captures its command and the node flag by value, since this lambda and its
    // arguments are gone by the time an entry is chosen.
    auto item = [&](QMenu* menu, const char* name, const char* text, int command, bool node) {
        QAction* a = menu->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, command, node] {
            if (node)
                NodeMenu(command);
            else
                ArrowMenu(command);
        });
        return a;
    };
    Name1 = item(PopupMenu1, "Name1", "Name", cmName, true);
    Width1 = item(PopupMenu1, "Width1", "Width", cmWidth, true);
    Height1 = item(PopupMenu1, "Height1", "Height", cmHeight, true);
    Positionsimulation1 = PopupMenu1->addMenu(QStringLiteral("Position simulation"));
    Positionsimulation1->setObjectName(QStringLiteral("Positionsimulation1"));
    Top1 = item(Positionsimulation1, "Top1", "Top", cmTop, true);
    Left1 = item(Positionsimulation1, "Left1", "Left", cmLeft, true);
    Right1 = item(Positionsimulation1, "Right1", "Right", cmRight, true);
    Under1 = item(Positionsimulation1, "Under1", "Under", cmUnder, true);
    for (QAction* a : {Top1, Left1, Right1, Under1}) a->setCheckable(true);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Flip1 = item(PopupMenu2, "Flip1", "Flip", cmFlip, false);
    Width2 = item(PopupMenu2, "Width2", "Width", cmArrowWidth, false);
    Height2 = item(PopupMenu2, "Height2", "Height", cmArrowHeight, false);
    Height2->setVisible(false);
    Corner1 = item(PopupMenu2, "Corner1", "Corner", cmCorner, false);
}

// ---------------------------------------------------------------- set-up

void Tmarkovform::TakeBackMatrices()
{
    // The captions are the up-to-date names, so they are written into the matrices before these
    // leave the window. The new set takes over the old one's source. Afterwards currentMatrix is
    // null, because the window no longer owns what it pointed to.
    auto set = std::make_unique<tmatricen>();
    if (MatrixSet()) set->source = MatrixSet()->source;
    for (size_t i = 0; i < matrices_.size(); ++i) {
        matrices_[i]->name = codec::FromQString(TabBar1->tabText(int(i)));
        set->items.push_back(std::move(matrices_[i]));
    }
    matrices_.clear();
    currentMatrix = nullptr;
    MatrixSet() = std::move(set);
}

void Tmarkovform::starten()
{
    prepareeditorbuttons(editorbutton);
    // starten runs twice for a new window: at the end of the constructor and again from
    // startenmarkov. The second time the matrices are already in matrices_ and the set is empty,
    // so without this step the move further down would replace them with nothing.
    if (!matrices_.empty()) TakeBackMatrices();
    std::unique_ptr<tmatricen>& set = MatrixSet();
    if (!MarkovName.empty()) {
        // The name is copied and cleared before reading, so a document is asked for once: the next
        // call to starten finds no name and keeps the set it has.
        const std::string name = MarkovName;
        MarkovName.clear();
        // The document takes the place of the set only when it holds a matrix.
        if (auto read = tmatricen::CreateFromSource(name)) {
            if (read->Count() > 0)
                set = std::move(read);
            else
                ShowCannotBeRead(name);
        }
    }
    // The matrix with 4 states appears only when there was no set at all. A set from which the
    // user deleted every matrix is still a set, and the window then opens without tabs.
    if (!set) {
        set = std::make_unique<tmatricen>();
        set->items.push_back(tmatrix::CreateMarkov(4));
    }
    step = 0;
    PrepareVectorGrid(2);
    matrices_ = std::move(set->items);
    set->items.clear();
    SetTabs();
}

void Tmarkovform::SetTabs()
{
    // Qt also emits currentChanged when code adds or removes tabs. Without this flag TabChanged
    // would call start() in the middle of the loop, before the remaining matrices have had their
    // turn.
    settingTabs_ = true;
    while (TabBar1->count() > 0) TabBar1->removeTab(0);
    for (const auto& m : matrices_) {
        TabBar1->addTab(MarkovQ(m->name));
        m->CopyArrowValues();
    }
    settingTabs_ = false;
    if (matrices_.empty()) {
        currentMatrix = nullptr;
        ShowTabs(false);
        return;
    }
    ShowTabs(true);
    // The first tab added became current while the flag was up, so this call may emit nothing.
    // That is why the matrix is chosen and started by hand here rather than left to TabChanged.
    TabBar1->setCurrentIndex(0);
    currentMatrix = matrices_[0].get();
    currentMatrix->PrepareDraws();
    start();
}

void Tmarkovform::ShowTabs(bool on) { TabControl1->setVisible(on); }

std::vector<std::string> Tmarkovform::Captions() const
{
    std::vector<std::string> captions;
    for (int i = 0; i < TabBar1->count(); ++i) captions.push_back(codec::FromQString(TabBar1->tabText(i)));
    return captions;
}

// The two creeer methods pass on the member dimension, which start() must set first. The two
// bereken methods dereference currentMatrix, so a matrix must be current when they are called.
void Tmarkovform::creeermachten(int count) { run.creeermachten(count, dimension); }
void Tmarkovform::berekenmachten() { run.berekenmachten(*currentMatrix); }
void Tmarkovform::creeertoestanden() { run.creeertoestanden(dimension); }
void Tmarkovform::berekentoestanden() { run.berekentoestanden(*currentMatrix); }

void Tmarkovform::start()
{
    if (!currentMatrix) return;
    // Until the flag is raised again, the cell painters and the edit handlers return at once.
    // Otherwise a paint or an edit halfway through could combine the sizes of one matrix with the
    // results of another.
    gridsReady = false;
    tmatrix& m = *currentMatrix;
    dimension = m.dimension;
    step = 0;
    // Room for the powers and the states is made for the new dimension before either is
    // calculated. The check list is filled before the redraw at the end, since the chart reads its
    // ticks.
    creeermachten(powerCount);
    creeertoestanden();
    berekenmachten();
    berekentoestanden();
    FillCheckList();
    m.PrepareDraws();
    // The walkers are placed only for a valid start vector; tekeningmaken asks for the dots under
    // the same condition.
    if (m.startValid) walkers.Place(m);
    const QString n = QString::number(dimension);
    Label1->setText(n + QStringLiteral(" x ") + n);

    PrepareVectorGrid(2);
    // One row for the headings and one for each state, plus the Sum row when it is ticked: 4
    // states give 5 or 6 rows.
    DrawGrid3->SetRowCount(dimension + (CheckBox1->isChecked() ? 2 : 1));
    DrawGrid1->SetColCount(dimension + 1);
    DrawGrid1->SetRowCount(dimension + 1);
    // Each power takes dimension + 1 columns. With 4 states column 0 holds the names, 1 to 4 the
    // first power, 5 is a gap of 8 pixels, and 6 to 9 hold the second power. The 7 rows are the
    // heading, 4 states, an empty row and the row of power labels.
    DrawGrid6->SetColCount((dimension + 1) * powerCount + 1);
    DrawGrid6->SetRowCount(dimension + 3);
    DrawGrid6->SetFixedCols(1);
    DrawGrid6->SetFixedRows(1);
    for (int c = 0; c < DrawGrid6->ColCount(); ++c) DrawGrid6->SetColWidth(c, c == 0 ? 60 : c % (dimension + 1) == 0 ? 8 : 72);
    // Comes after the loop that gives column 0 its 60 pixels, which would otherwise undo the
    // fitted width.
    FitNameColumns();
    gridsReady = true;
    for (widgets::TDrawGrid* g : {DrawGrid1, DrawGrid3, DrawGrid6}) g->Invalidate();
    Redraw();
}

// The columns of the state names in the three grids take the widest name whole.
void Tmarkovform::FitNameColumns()
{
    const tmatrix& m = *currentMatrix;
    // The names are measured once, in the font of DrawGrid1, and the result serves all three grids
    // with 10 pixels to spare. A grid doesn't go below its minimum of 72 or 60. Needs a current
    // matrix.
    int widest = 0;
    for (int i = 1; i <= m.dimension; ++i)
        widest = std::max(widest, DrawGrid1->fontMetrics().horizontalAdvance(MarkovQ(m.stateNames[size_t(i)])));
    DrawGrid1->SetColWidth(0, std::max(72, widest + 10));
    DrawGrid3->SetColWidth(0, std::max(72, widest + 10));
    DrawGrid6->SetColWidth(0, std::max(60, widest + 10));
}

void Tmarkovform::PrepareVectorGrid(int columns)
{
    // A run leaves two fixed columns. They go back to one before the count drops to 2, so that the
    // start vector's column isn't left fixed. The editor closes first, while its column still
    // exists.
    DrawGrid3->HideEditor();
    DrawGrid3->SetFixedCols(1);
    DrawGrid3->SetColCount(columns);
}

void Tmarkovform::FillCheckList()
{
    // Each item joins the list as it is created, so setting its flags, tick and colours would emit
    // itemChanged and draw the chart again and again from a half-filled list.
    const QSignalBlocker block(CheckListBox1);
    CheckListBox1->clear();
    const tmatrix& m = *currentMatrix;
    // One item more than there are states: the last one is the sum, with the text and the tick of
    // CheckBox1. Names and colours count from 1 while list rows count from 0, so item i sits in
    // row i - 1.
    for (int i = 1; i <= m.dimension + 1; ++i) {
        auto* item = new QListWidgetItem(i <= m.dimension ? MarkovQ(m.stateNames[size_t(i)]) : CheckBox1->text(), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i <= m.dimension || CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked);
        item->setForeground(QC(GroupColour(i)));
        item->setBackground(Qt::white);
    }
}

// ---------------------------------------------------------------- grids

void Tmarkovform::DrawMatrixCell(QPainter& p, int col, int row, const QRect& r)
{
    // The names serve twice, across the top and down the left side, because the same states are
    // left and entered. The corner cell matches none of the branches and stays empty.
    if (!gridsReady || !currentMatrix) return;
    const tmatrix& m = *currentMatrix;
    p.setPen(Qt::black);
    if (row == 0 && col >= 1)
        CellText(p, r, MarkovQ(m.stateNames[size_t(col)]), Qt::AlignHCenter, 3);
    else if (col == 0 && row >= 1)
        CellText(p, r, MarkovQ(m.stateNames[size_t(row)]), Qt::AlignLeft, 3, 5);
    else if (col >= 1 && row >= 1)
        CellText(p, r, MarkovQ(FormatReal(-1, m.cells(row, col))), Qt::AlignRight, 3, 10);
}

void Tmarkovform::DrawVectorCell(QPainter& p, int col, int row, const QRect& r)
{
    if (!gridsReady || !currentMatrix) return;
    const tmatrix& m = *currentMatrix;
    const int n = m.dimension;
    p.setPen(Qt::black);
    if (col == 0) {
        if (row >= 1) CellText(p, r, row <= n ? MarkovQ(m.stateNames[size_t(row)]) : QStringLiteral("Sum"), Qt::AlignHCenter, 4);
        return;
    }
    if (row == 0) {
        // The number behind the vector's name is the step: column 1 shows 0 for the start vector
        // and column 4 shows 3.
        CellText(p, r, MarkovQ(m.vectorName) + QString::number(col - 1), Qt::AlignHCenter, 4);
        return;
    }
    if (size_t(col - 1) >= run.states.size() || row > n + 1) return;
    // Grey marks a calculated state and white the start vector, the one column that accepts
    // typing. The line at the right edge is redrawn because the fill covers the cell up to there.
    if (col > 1) {
        p.fillRect(r, QC(canvas::clSilver));
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    } else {
        p.fillRect(r, Qt::white);
    }
    // Row dimension + 1 is the Sum row, so the element of values after the last state holds the
    // sum.
    const extended v = run.states[size_t(col - 1)].values[size_t(row)];
    CellText(p, r, FittedValue(p.fontMetrics(), r.width(), v), Qt::AlignRight, 4, 10);
}

void Tmarkovform::DrawPowersCell(QPainter& p, int col, int row, const QRect& r)
{
    if (!gridsReady || !currentMatrix || run.powers.empty()) return;
    const tmatrix& m = *currentMatrix;
    const int n = m.dimension;
    // Splits the column into a power and a state within it. With 4 states, column 7 gives block 1
    // and o 2: the second state of the second power. o is 0 for the names column and for the gaps
    // between powers.
    const int block = col / (n + 1), o = col % (n + 1);
    p.setPen(Qt::black);
    if (row == 0) {
        if (o >= 1) CellText(p, r, MarkovQ(m.stateNames[size_t(o)]), Qt::AlignHCenter, 4);
        return;
    }
    if (col == 0) {
        if (row <= n) CellText(p, r, MarkovQ(m.stateNames[size_t(row)]), Qt::AlignHCenter, 4);
        return;
    }
    // The last column closes the grid as a gap and gives block == powerCount, one past the last
    // power, so it must not be looked up in run.powers.
    if (block >= powerCount) return;
    // The 13 colours repeat, so the fourteenth power looks like the first.
    const QColor colour = QC(stateColours[size_t(block % 13)]);
    if (o >= 1 && row <= n) {
        p.fillRect(r, colour);
        const extended v = run.powers[size_t(block)]->cells(row, o);
        CellText(p, r, FittedValue(p.fontMetrics(), r.width(), v), Qt::AlignRight, 4, 10);
    } else if (row == n + 2 && o == n / 2) {
        p.fillRect(r, colour);
        // The label stands under the middle of its block, for 4 states under the second one. Bold
        // is taken off again because the painter would otherwise keep it for whatever it draws
        // next.
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        CellText(p, r, MarkovQ(PowerLabel(block)), Qt::AlignHCenter, 4);
        f.setBold(false);
        p.setFont(f);
    }
}

void Tmarkovform::CellChanged(int col, int row, const QString& text)
{
    if (!gridsReady || !currentMatrix || col < 1 || row < 1) return;
    tmatrix& m = *currentMatrix;
    extended v = 0;
    std::string error;
    // Text that isn't a number is dropped without a message and the old value stays. An unchanged
    // value stops at the next test, so merely leaving a cell doesn't mark the document as changed
    // or end a run.
    if (!TextToReal(codec::FromQString(text), v, error)) return;
    if (v == m.cells(row, col)) return;
    m.cells(row, col) = v;
    SetDocumentChanged();
    // The run must end before its states are calculated anew, because its step action reads them.
    if (Running()) stopsimuleren();
    m.PrepareDraws();
    PrepareVectorGrid(2);
    // The diagram keeps its own copy of the value in the arrow, stored with the state it enters
    // and indexed by the state it leaves. It has to follow the cell by hand here.
    m.nodes[size_t(row)].arrows[size_t(col)].value = v;
    // A transition value influences both the powers and the states, so both are calculated again.
    // A change in the start vector leaves the powers alone.
    berekenmachten();
    DrawGrid6->Invalidate();
    berekentoestanden();
    DrawGrid3->Invalidate();
    Redraw();
}

void Tmarkovform::StartValueChanged(int row, const QString& text)
{
    if (!gridsReady || !currentMatrix || row < 1 || row > currentMatrix->dimension) return;
    tmatrix& m = *currentMatrix;
    extended v = 0;
    std::string error;
    if (!TextToReal(codec::FromQString(text), v, error)) return;
    extended& value = m.startVector.values[size_t(row)];
    // value is a reference into the start vector, so the old number must be saved before the
    // assignment for the comparison below.
    const extended old = value;
    value = v;
    // run.states[0] is a separate copy of the start vector and the one DrawVectorCell shows, so it
    // is updated together with the original.
    run.states[0].values[size_t(row)] = v;
    if (v == old) return;
    SetDocumentChanged();
    if (Running()) stopsimuleren();
    step = 0;
    DrawGrid3->SetFixedCols(1);
    DrawGrid3->SetColCount(2);
    m.PrepareDraws();
    // The positions of the walkers follow from the start vector, so they are placed afresh after
    // each change that leaves it valid.
    if (m.startValid) walkers.Place(m);
    Redraw();
    berekentoestanden();
    DrawGrid3->Invalidate();
}

void Tmarkovform::CheckBox1Click()
{
    if (!currentMatrix) return;
    DrawGrid3->SetRowCount(currentMatrix->dimension + (CheckBox1->isChecked() ? 2 : 1));
    currentMatrix->startVector.Summarize();
    DrawGrid3->Invalidate();
}

void Tmarkovform::CheckBox2Click() { DrawDiagram(); }

// ---------------------------------------------------------------- views

void Tmarkovform::ViewClick()
{
    // With neither the diagram nor the chart ticked, page 0 remains. Redraw does nothing for that
    // page, since the powers grid paints its own cells.
    Notebook1->setCurrentIndex(RadioButton1->isChecked() ? 1 : RadioButton3->isChecked() ? 2 : 0);
    Redraw();
}

void Tmarkovform::Redraw()
{
    if (Notebook1->currentIndex() == 1)
        DrawDiagram();
    else if (Notebook1->currentIndex() == 2)
        grafiekmaken();
}

// The automatic layout runs only as long as node 1 has no place; that one node stands for the
// whole matrix. Positions that were dragged or read from a document are therefore left as they
// are.
void Tmarkovform::DrawDiagram()
{
    // The layout waits for the paint box's own size, which it has once it shows.
    if (currentMatrix && currentMatrix->dimension >= 1 && !currentMatrix->nodes[1].Placed() && PaintBox1->isVisible())
        AutoLayout(*currentMatrix, PaintBox1->width(), PaintBox1->height());
    tekeningmaken(DrawGrid1->Col(), DrawGrid1->Row(), step, Running());
}

void Tmarkovform::tekeningmaken(int selectedFrom, int selectedTo, int atStep, bool running)
{
    // A paint box can still have no width or height, hence the minimum of one pixel. The same
    // drawing serves the chart, so each method sets its size again and hands over the finished
    // image.
    drawing.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    tgraphview view;
    view.selectedFrom = selectedFrom;
    view.selectedTo = selectedTo;
    // The dots need a ticked, enabled and unhidden box as well as a valid start vector. isHidden
    // is asked instead of isVisible, because the latter is also false while the window itself
    // isn't shown yet.
    view.walkerDots = currentMatrix && CheckBox2->isChecked() && CheckBox2->isEnabled() && !CheckBox2->isHidden() &&
                      currentMatrix->startValid;
    view.step = atStep;
    view.running = running;
    view.run = &run;
    view.walkers = &walkers;
    DrawGraph(currentMatrix, drawing.Canvas(), view);
    PaintBox1->SetPicture(drawing.Image());
}

void Tmarkovform::grafiekmaken()
{
    drawing.SetSize(std::max(1, PaintBox2->width()), std::max(1, PaintBox2->height()));
    tchartview view;
    view.step = step;
    view.run = &run;
    // The flags count from 1 like the states, so there is one more than there are list items. With
    // 4 states the 5 items fill shown[1] to shown[5], the last for the sum, and shown[0] stays
    // false.
    view.shown.assign(size_t(CheckListBox1->count()) + 1, false);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        view.shown[size_t(i) + 1] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    DrawChart(currentMatrix, drawing.Canvas(), view, axes);
    PaintBox2->SetPicture(drawing.Image());
}

void Tmarkovform::resizeEvent(QResizeEvent* e)
{
    common::TshoweditForm::resizeEvent(e);
}

bool Tmarkovform::eventFilter(QObject* watched, QEvent* e)
{
    // DrawDiagram skips the automatic layout while the paint box is invisible, so the first
    // showing is the moment to try again. The event is still passed on to the base class.
    if (watched == PaintBox1 && e->type() == QEvent::Show) DrawDiagram();
    return common::TshoweditForm::eventFilter(watched, e);
}

// ---------------------------------------------------------------- the diagram's mouse and menus

void Tmarkovform::PaintBox1MouseDown(int x, int y, Qt::MouseButton button)
{
    // Must come first: storing the name uses menuNode, and a hit further down may set menuNode to
    // another state.
    if (Edit1->IsOpen()) afsluitenedit();
    if (!currentMatrix) return;
    tmatrix& m = *currentMatrix;
    const tgraphhit hit = HitTest(m, x, y, button == Qt::RightButton);
    // States count from 1, so 0 in arrowTo or node means that nothing of that kind was hit. An
    // arrow takes precedence over a node.
    if (hit.arrowTo) {
        menuNode = hit.arrowTo;
        menuFrom = hit.arrowFrom;
        // An angle makes sense only for a loop, an arrow that returns to the state it leaves.
        Corner1->setVisible(menuFrom == menuNode);
        DrawDiagram();
        PopupMenu2->popup(PaintBox1->mapToGlobal(QPoint(x, y)));
        return;
    }
    if (!hit.node) return;
    tpunt& p = m.nodes[size_t(hit.node)];
    if (button == Qt::RightButton) {
        menuNode = hit.node;
        // dotSide is 0 for under, 1 for top, 2 for left and 3 for right. NodeMenu writes the same
        // codes.
        Under1->setChecked(p.dotSide == 0);
        Top1->setChecked(p.dotSide == 1);
        Left1->setChecked(p.dotSide == 2);
        Right1->setChecked(p.dotSide == 3);
        PopupMenu1->popup(PaintBox1->mapToGlobal(QPoint(x, y)));
    } else if (PointStrictlyInRect(x, y, p.nameRect)) {
        // A press on the name opens the editor; a press elsewhere on the node starts a drag, which
        // lasts until the button is released.
        ShowNameEditor(hit.node);
    } else {
        dragNode = hit.node;
        dragOrigin = QPoint(x, y);
    }
}

void Tmarkovform::PaintBox1MouseMove(int x, int y)
{
    if (!dragNode || !currentMatrix) return;
    tpunt& p = currentMatrix->nodes[size_t(dragNode)];
    // Moves the node by the distance since the previous event, not since the press: with p.x 200,
    // an origin of 50 and the mouse at 53 it goes to 203, and 53 becomes the new origin. The sum
    // is made in 64 bits and then limited, so a long drag can't overflow int.
    p.x = int(std::clamp<int64_t>(int64_t(p.x) + x - dragOrigin.x(), -1000000, 1000000));
    p.y = int(std::clamp<int64_t>(int64_t(p.y) + y - dragOrigin.y(), -1000000, 1000000));
    dragOrigin = QPoint(x, y);
    SetDocumentChanged();
    DrawDiagram();
}

void Tmarkovform::PaintBox1MouseUp() { dragNode = 0; }

void Tmarkovform::ShowNameEditor(int node)
{
    if (!currentMatrix) return;
    // The handler of Committed reads menuNode to know which name to replace, so it must be set
    // even when a click, not the menu, opened the editor.
    menuNode = node;
    const tpunt& p = currentMatrix->nodes[size_t(node)];
    const int width = 80;
    // Centres the 80 pixels on the name: with Left 100 and Right 160 the editor starts at 90 and
    // ends at 170, both around 130.
    Edit1->ShowAt(QPoint((p.nameRect.Left + p.nameRect.Right - width) / 2, p.nameRect.Top), width,
                  MarkovQ(currentMatrix->stateNames[size_t(node)]));
}

void Tmarkovform::afsluitenedit()
{
    if (Edit1->IsOpen()) Edit1->Commit();
}

void Tmarkovform::NodeMenu(int command)
{
    // menuNode dates from when the menu opened or the editor was placed, so it is checked against
    // the present matrix before it is used as an index.
    if (!currentMatrix || menuNode < 1 || menuNode > currentMatrix->dimension) return;
    tpunt& p = currentMatrix->nodes[size_t(menuNode)];
    int value = 0;
    switch (command) {
    case cmName:
        ShowNameEditor(menuNode);
        return;
    case cmWidth:
        // The number asked for is the half width itself, so the node becomes twice as wide. It
        // must exceed 10: an answer of 10 is ignored and 11 is taken.
        if (AskWhole("Invoer breedte", "Geef breedte", p.halfWidth, value) && value > 10) p.halfWidth = value;
        break;
    case cmHeight:
        if (AskWhole("Invoer hoogte", "Geef hoogte", p.halfHeight, value) && value > 10) p.halfHeight = value;
        break;
    case cmTop:
        p.dotSide = 1;
        break;
    case cmLeft:
        p.dotSide = 2;
        break;
    case cmRight:
        p.dotSide = 3;
        break;
    case cmUnder:
        p.dotSide = 0;
        break;
    }
    // Qt flips a checkable entry when it is chosen, so picking the side that was already ticked
    // would untick it. Setting all four from dotSide keeps exactly the right one ticked.
    Under1->setChecked(p.dotSide == 0);
    Top1->setChecked(p.dotSide == 1);
    Left1->setChecked(p.dotSide == 2);
    Right1->setChecked(p.dotSide == 3);
    SetDocumentChanged();
    DrawDiagram();
}

void Tmarkovform::ArrowMenu(int command)
{
    if (!currentMatrix) return;
    const int n = currentMatrix->dimension;
    if (menuNode < 1 || menuNode > n || menuFrom < 1 || menuFrom > n) return;
    // An arrow is stored with the state it enters: the one from 1 to 2 is nodes[2].arrows[1], and
    // its counterpart nodes[1].arrows[2].
    tverbinding& a = currentMatrix->nodes[size_t(menuNode)].arrows[size_t(menuFrom)];
    int value = 0;
    switch (command) {
    case cmFlip: {
        a.flipped = !a.flipped;
        // The pair bulges to opposite sides; a loop is its own pair and turns once.
        if (menuFrom != menuNode) {
            tverbinding& back = currentMatrix->nodes[size_t(menuFrom)].arrows[size_t(menuNode)];
            back.flipped = !back.flipped;
        }
        break;
    }
    case cmArrowWidth:
        // The arc's own width, which has no other editor.
        if (AskWhole("Invoer breedte", "Geef breedte", a.bulge, value) && value >= 0) a.bulge = value;
        break;
    // The angle belongs to the node and not to the arrow, since a state has only one loop.
    case cmCorner: {
        tpunt& p = currentMatrix->nodes[size_t(menuNode)];
        if (AskWhole("Invoer hoek(0<=hoek<360)", "Geef hoek", p.loopAngle, value)) p.loopAngle = value;
        break;
    }
    default:
        return;
    }
    SetDocumentChanged();
    DrawDiagram();
}

// ---------------------------------------------------------------- the run

void Tmarkovform::startsimuleren() { run_->control().startsimuleren(); }
void Tmarkovform::stopsimuleren() { run_->control().stopsimuleren(); }
void Tmarkovform::volgendestap() { run_->control().volgendestap(); }
void Tmarkovform::zetwachttellen() { run_->control().zetwachttellen(); }
int Tmarkovform::onderbreken(int state) { return run_->control().onderbreken(state); }

// ---------------------------------------------------------------- tabs, files, dialogs

void Tmarkovform::TabChanged(int index)
{
    // Ignores changes made by the window's own code, which selects the matrix itself, and the
    // index of -1 that an empty tab bar reports.
    if (settingTabs_ || index < 0 || size_t(index) >= matrices_.size()) return;
    // An open name editor is committed while currentMatrix still points to the old matrix; after
    // the switch the name would land in the new one.
    afsluitenedit();
    if (Running()) stopsimuleren();
    currentMatrix = matrices_[size_t(index)].get();
    currentMatrix->PrepareDraws();
    start();
}

bool Tmarkovform::OpenMatrices(const std::string& source)
{
    if (Running()) stopsimuleren();
    // The new set is read completely before anything of the old one is given up, so a failed read
    // leaves the tabs and the comments as they were.
    auto set = tmatricen::CreateFromSource(source);
    if (!set) return false;
    // A set without a matrix would leave nothing to show: the tabs stay.
    if (set->Count() == 0) {
        ShowCannotBeRead(source);
        return false;
    }
    // The comments window points into the matrices that are about to be replaced, so it must save
    // its text and go first.
    FreeComments(true);
    PrepareVectorGrid(2);
    // This destroys the old matrices while currentMatrix still points to one of them. SetTabs has
    // to follow before anything uses it.
    matrices_ = std::move(set->items);
    set->items.clear();
    MatrixSet() = std::move(set);
    SetTabs();
    // Comes last, so that a newly opened document starts as unchanged whatever the steps before it
    // have marked.
    SetDocumentChanged(false);
    return true;
}

void Tmarkovform::BitBtn9Click()
{
    // The question about unsaved changes comes before the file dialog; a refusal there ends the
    // whole action.
    if (!AskSaveDocument()) return;
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "mrk");
    dialog.SetFilterText(MatrixFilter);
    dialog.InitialDir = DataFolder;
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    if (chosen) OpenMatrices(dialog.FileName);
}

bool Tmarkovform::SaveMatrices(const std::string& path)
{
    // A renamed tab changes only its caption, so the names are brought up to date just before
    // writing.
    for (size_t i = 0; i < matrices_.size(); ++i) matrices_[i]->name = codec::FromQString(TabBar1->tabText(int(i)));
    try {
        SaveMatricesToFile(path, matrices_);
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        // After a failed write the document keeps its changed mark, because the reset below isn't
        // reached.
        return false;
    }
    SetDocumentChanged(false);
    return true;
}

void Tmarkovform::BitBtn10Click() { SaveDocument(); }

bool Tmarkovform::SaveDocument()
{
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "mrk");
    dialog.SetFilterText(MatrixFilter);
    dialog.InitialDir = DataFolder;
    dialog.ConfirmOverwrite = false;
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    // False covers both a cancelled dialog and a failed write; in both cases the document hasn't
    // been saved.
    return chosen && SaveMatrices(dialog.FileName);
}

void Tmarkovform::BitBtn3Click()
{
    if (!currentMatrix) return;
    if (common::ShowMessageBox("Do you really wish to delete this matrix?", "Delete matrix", common::mtInformation,
                               common::mbYesNo) != common::mrYes)
        return;
    if (Running()) stopsimuleren();
    // The window may belong to another matrix than the one being deleted, and then it stays. If it
    // belongs to this one it must close before the erase, or it would keep a pointer to a
    // destroyed matrix.
    if (commentsMatrix_ == currentMatrix) FreeComments(true);
    const int index = TabBar1->currentIndex();
    // removeTab makes a neighbouring tab current at once, while matrices_ still contains the
    // deleted matrix. TabChanged would then pick the wrong one, because the indexes don't match
    // until after the erase.
    settingTabs_ = true;
    TabBar1->removeTab(index);
    settingTabs_ = false;
    matrices_.erase(matrices_.begin() + index);
    SetDocumentChanged();
    currentMatrix = nullptr;
    if (matrices_.empty()) {
        ShowTabs(false);
        return;
    }
    // Emits nothing if tab 0 is already current, so the lines below choose and start the matrix
    // themselves.
    TabBar1->setCurrentIndex(0);
    currentMatrix = matrices_[0].get();
    currentMatrix->PrepareDraws();
    start();
}

void Tmarkovform::SpeedButton5Click()
{
    SpeedButton3->setChecked(false);
    Tmarkovnieuwform dialog(this);
    // Proposes the size of the matrix last shown, or 4 when there has been none.
    dialog.Open(dimension > 0 ? dimension : 4, Captions());
    PrepareNewMatrixDialog(dialog);
    if (execdialog(dialog) != QDialog::Accepted) return;
    if (Running()) stopsimuleren();
    auto m = dialog.MakeMatrix();
    SetDocumentChanged();
    dimension = m->dimension;
    ShowTabs(true);
    // The matrix and its tab are both added at the end, which keeps their indexes equal.
    // TabChanged is held off meanwhile, so the new matrix is started only once, below.
    matrices_.push_back(std::move(m));
    currentMatrix = matrices_.back().get();
    settingTabs_ = true;
    TabBar1->addTab(MarkovQ(currentMatrix->name));
    TabBar1->setCurrentIndex(TabBar1->count() - 1);
    settingTabs_ = false;
    currentMatrix->PrepareDraws();
    start();
}

void Tmarkovform::SpeedButton4Click()
{
    SpeedButton3->setChecked(false);
    if (!currentMatrix) return;
    Tmarkovnamesform dialog(this);
    dialog.Fill(*currentMatrix, codec::FromQString(TabBar1->tabText(TabBar1->currentIndex())));
    if (execdialog(dialog) != QDialog::Accepted) return;
    // Apply writes the state and vector names into the matrix but returns the caption, because
    // that name lives on the tab. start() then runs in full, since the names appear in the grids,
    // the check list and the diagram.
    TabBar1->setTabText(TabBar1->currentIndex(), MarkovQ(dialog.Apply(*currentMatrix)));
    SetDocumentChanged();
    start();
}

void Tmarkovform::SpeedButton3Click()
{
    if (!currentMatrix) {
        SpeedButton3->setChecked(false);
        return;
    }
    // Qt has already flipped the button when clicked arrives, so unticked here means that the user
    // wants the comments gone.
    if (!SpeedButton3->isChecked()) {
        FreeComments(true);
        return;
    }
    // The window can still exist when its own Close button has only hidden it; it is then shown
    // again with its text instead of being built anew.
    if (!commentsWindow) {
        commentsWindow = new Tmarkovtoelichtingsform(this, this, *currentMatrix);
        commentsMatrix_ = currentMatrix;
    }
    commentsWindow->ShowBesideOwner();
}

void Tmarkovform::haalinhoud()
{
    // The text goes to the matrix the window was opened for, which need not be the current one
    // after a change of tab.
    if (commentsWindow && commentsMatrix_) commentsMatrix_->comments = commentsWindow->Lines();
}

void Tmarkovform::FreeComments(bool keeptext)
{
    if (!commentsWindow) return;
    // The text is fetched before the pointer is cleared, as haalinhoud needs both the window and
    // its matrix. With the pointer already null, a call to haalinhoud during the delete would
    // write nothing.
    if (keeptext) haalinhoud();
    commentsMatrix_ = nullptr;
    delete commentsWindow.data();
    commentsWindow = nullptr;
    SpeedButton3->setChecked(false);
}

// Hiding doesn't free the window: only the button follows, and the text waits for haalinhoud.
void Tmarkovform::ExplanationHidden() { SpeedButton3->setChecked(false); }

// Nothing to do with the lines here, because FreeComments has already stored them in the matrix.
void Tmarkovform::ExplanationFreed(const std::vector<std::string>&) {}

void Tmarkovform::inforbuttonClick()
{
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(HintGeneral), QPoint(350, 350));
    if (CheckBox2->isVisible())
        hints->ShowPointingAt(QStringLiteral("shintrandom"), QString::fromLatin1(HintRandom), CheckBox2);
    hints->ShowPointingAt(QStringLiteral("shintmatrix"), QString::fromLatin1(HintMatrix), DrawGrid1);
    hints->ShowPointingAt(QStringLiteral("shintvectors"), QString::fromLatin1(HintVectors), DrawGrid3);
    const int page = Notebook1->currentIndex();
    // The text and the widget it points at are chosen by the same page number and must stay in
    // step; page 0, the powers grid, is the fallback in both.
    const char* chart = page == 1 ? HintDiagram : page == 2 ? HintGraph : HintPowers;
    QWidget* at = page == 2 ? static_cast<QWidget*>(PaintBox2) : page == 1 ? static_cast<QWidget*>(PaintBox1) : DrawGrid6;
    hints->ShowPointingAt(QStringLiteral("shintchart"), QString::fromLatin1(chart), at);
    // Closing the chart's balloon closes the others.
    hints->SetLeader(QStringLiteral("shintchart"));
}

void Tmarkovform::FormClose()
{
    // The run stops first, since its actions use currentMatrix, which TakeBackMatrices sets to
    // null. The comments are stored before the matrices leave the window, so they go along into
    // the set.
    if (Running()) stopsimuleren();
    FreeComments(true);
    TakeBackMatrices();
    common::TshoweditForm::FormClose();
}

// Opens the window maximized. The matrices it holds at closing remain in MatrixSet(), so the next
// call continues with them unless a document name is waiting.
void startenmarkov()
{
    auto* window = new Tmarkovform;
    window->starten();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::MarkovModuleCode, [](int&) { stats::startenmarkov(); })
