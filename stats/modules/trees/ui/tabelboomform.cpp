/*
 * Shows a contingency table in an editable grid, with a tree and an optional diagram drawn from
 * the same numbers. Clicks and edits change the current table or a display switch, then refill or
 * rebuild the tree where needed and end in a redraw that sizes the grid and lays the tree out
 * again. The table keeps one orientation; a transposed flag swaps rows and columns in the grid, so
 * the handlers translate grid positions before they touch it. The window must be prepared after
 * construction and before it is shown, because the tree does not exist until then.
 */
#include "stats/modules/trees/ui/tabelboomform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "common/frame/hintset.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/markpictures.h"
#include "platform/widgets/rotatedlabel.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/documentnames.h"
#include "stats/app/documentreader.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/trees/ui/lptoelichtingsform.h"
#include "stats/output/abortform.h"
#include "stats/output/dialogform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

// Table texts are kept as cp1252 bytes and become Unicode here for the widgets; SetEditText goes
// the other way with codec::FromQString.
QString Q(const std::string& cp1252) { return codec::ToQString(cp1252); }

// A plain area whose owner paints it.
class tpaintarea : public QWidget {
public:
    explicit tpaintarea(QWidget* parent) : QWidget(parent) {}
    // May be left empty, in which case paintEvent draws nothing of its own.
    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (OnPaint)
            OnPaint(p);
    }
};

QToolButton* ToolButton(QWidget* parent, const char* name, const char* text, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoRaise(true);
    return b;
}

const QColor ButtonFace(240, 240, 240);
// The tints of row and column percentages, by line index mod 3.
const QColor Tints[3] = {QColor(217, 253, 248), QColor(201, 252, 226), QColor(251, 253, 200)};

// The order counts: InfoClick shows index 0 at a fixed place, points index 1 at the grid and index
// 2 at the tree.
const char* const BalloonTexts[3] = {
    "The information contained in the numbers in the table can be interpreted in different ways. A tree "
    "diagram is a suitable form in which to present that information.",
    "Contingency table with absolute values or percentages.",
    "Data of the table in cells. Transition percentages close to the branches.",
};

}  // namespace

// Gives a table with its name set and its totals computed afresh, or null when reading failed,
// which callers must test before they replace CurrentTable. The result of CheckTotals is not used
// here, so a table whose totals do not pass is still returned; prepareform decides later through
// ApplyTotalsCheck what to show.
std::unique_ptr<tvulmat> OpenTableFile(const std::string& name)
{
    return ReadDocumentReported(name, MaxTableFileBytes, [&](stream::Stream& s) {
        auto t = tvulmat::ReadFromStream(s);
        t->filename = name;
        t->ComputeTotals();
        t->CheckTotals();
        return t;
    });
}

// Only builds and connects the widgets. Resize events that arrive before prepareform are harmless
// to the layout code, because Redraw returns at once while there is no tree.
Ttabelboomform::Ttabelboomform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("Ttabelboomform"));
    setWindowTitle(QStringLiteral("Table and tree"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(1200, 900);
    treepicture_.Canvas().Font.Size = 9;

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);

    // Title bar panel and options panel: what "Output" leaves out.
    PanelTop = new QWidget(this);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    auto* top = new QVBoxLayout(PanelTop);
    top->setContentsMargins(0, 0, 0, 0);
    auto* titlebar = new QHBoxLayout;
    LabelTitle = new QLabel(QStringLiteral("Table and tree"), PanelTop);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    QFont big = LabelTitle->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    LabelTitle->setFont(big);
    titlebar->addWidget(LabelTitle);
    titlebar->addStretch(1);
    ToolButtonComments = ToolButton(PanelTop, "ToolButtonComments", "Comments", "Comments");
    ToolButtonComments->setCheckable(true);
    ToolButtonNew = ToolButton(PanelTop, "ToolButtonNew", "New", "New");
    ToolButtonOpen = ToolButton(PanelTop, "ToolButtonOpen", "Open", "Open");
    ToolButtonSave = ToolButton(PanelTop, "ToolButtonSave", "Save", "Save");
    InfoButton = ToolButton(PanelTop, "InfoButton", "Info", "Info");
    WordButton = ToolButton(PanelTop, "WordButton", "Word", "Word");
    OutputButton = ToolButton(PanelTop, "OutputButton", "Output", "Output");
    editorbutton = makeeditorbutton(PanelTop);
    HelpButton = ToolButton(PanelTop, "HelpButton", "Help", "Help");
    CloseButton = ToolButton(PanelTop, "CloseButton", "Close", "Close");
    for (QToolButton* b : {ToolButtonComments, ToolButtonNew, ToolButtonOpen, ToolButtonSave, InfoButton, WordButton,
                           OutputButton, editorbutton, HelpButton, CloseButton})
        titlebar->addWidget(b);
    top->addLayout(titlebar);

    auto* options = new QHBoxLayout;
    GroupBoxTable = new QGroupBox(QStringLiteral("Table"), PanelTop);
    GroupBoxTable->setObjectName(QStringLiteral("GroupBoxTable"));
    auto* tablebox = new QHBoxLayout(GroupBoxTable);
    ChangeButton = new QPushButton(QStringLiteral("Change\rRow - Column"), GroupBoxTable);
    ChangeButton->setObjectName(QStringLiteral("ChangeButton"));
    // The carriage return of the caption breaks the line where the button shows it.
    ChangeButton->setText(QStringLiteral("Change\nRow - Column"));
    ChangeButton->setMinimumHeight(44);
    tablebox->addWidget(ChangeButton);
    RadioGroupKind = new QGroupBox(GroupBoxTable);
    RadioGroupKind->setObjectName(QStringLiteral("RadioGroupKind"));
    auto* kinds = new QVBoxLayout(RadioGroupKind);
    kinds->setContentsMargins(4, 2, 4, 2);
    // The order must follow the dk constants: DisplayKind returns the index of the checked button,
    // and that number goes straight to CellText and to the switch in DrawCell.
    const char* kindnames[4] = {"Counts", "Total percentages", "Row percentages", "Column percentages"};
    for (int i = 0; i < 4; ++i) {
        KindButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(kindnames[i]), RadioGroupKind);
        KindButtons[size_t(i)]->setObjectName(QStringLiteral("RadioKind%1").arg(i));
        kinds->addWidget(KindButtons[size_t(i)]);
        // The clicked signal comes from the user and not from setChecked, so prepareform can put
        // the choice back to counts without running KindClick.
        connect(KindButtons[size_t(i)], &QRadioButton::clicked, this, [this] { KindClick(); });
    }
    KindButtons[0]->setChecked(true);
    tablebox->addWidget(RadioGroupKind);
    auto* tablechecks = new QVBoxLayout;
    CheckBoxControl = new QCheckBox(QStringLiteral("Control totals"), GroupBoxTable);
    CheckBoxControl->setObjectName(QStringLiteral("CheckBoxControl"));
    CheckBoxControl->setChecked(true);
    CalculateButton = new QPushButton(QStringLiteral("Calculate totals"), GroupBoxTable);
    CalculateButton->setObjectName(QStringLiteral("CalculateButton"));
    tablechecks->addWidget(CheckBoxControl);
    tablechecks->addWidget(CalculateButton);
    tablechecks->addStretch(1);
    tablebox->addLayout(tablechecks);
    options->addWidget(GroupBoxTable);

    GroupBoxTree = new QGroupBox(QStringLiteral("Tree"), PanelTop);
    GroupBoxTree->setObjectName(QStringLiteral("GroupBoxTree"));
    auto* treebox = new QVBoxLayout(GroupBoxTree);
    CheckBoxTransit = new QCheckBox(QStringLiteral("Transit percentages"), GroupBoxTree);
    CheckBoxTransit->setObjectName(QStringLiteral("CheckBoxTransit"));
    CheckBoxTransit->setChecked(true);
    CheckBoxResult = new QCheckBox(QStringLiteral("Percentages result"), GroupBoxTree);
    CheckBoxResult->setObjectName(QStringLiteral("CheckBoxResult"));
    CheckBoxResult->setChecked(true);
    OrderButton = new QPushButton(QStringLiteral("Change order"), GroupBoxTree);
    OrderButton->setObjectName(QStringLiteral("OrderButton"));
    treebox->addWidget(CheckBoxTransit);
    treebox->addWidget(CheckBoxResult);
    treebox->addWidget(OrderButton);
    options->addWidget(GroupBoxTree);

    GroupBoxDiagram = new QGroupBox(QStringLiteral("Diagram"), PanelTop);
    GroupBoxDiagram->setObjectName(QStringLiteral("GroupBoxDiagram"));
    auto* diagrambox = new QVBoxLayout(GroupBoxDiagram);
    CheckBoxDiagram = new QCheckBox(QStringLiteral("Diagram"), GroupBoxDiagram);
    CheckBoxDiagram->setObjectName(QStringLiteral("CheckBoxDiagram"));
    // Radio buttons exclude one another per parent widget in Qt. These two belong to
    // GroupBoxDiagram, so choosing one leaves the kind buttons of the table alone.
    RadioDiagramCounts = new QRadioButton(QStringLiteral("Counts"), GroupBoxDiagram);
    RadioDiagramCounts->setObjectName(QStringLiteral("RadioDiagramCounts"));
    RadioDiagramCounts->setChecked(true);
    RadioDiagramPercentages = new QRadioButton(QStringLiteral("Percentages"), GroupBoxDiagram);
    RadioDiagramPercentages->setObjectName(QStringLiteral("RadioDiagramPercentages"));
    diagrambox->addWidget(CheckBoxDiagram);
    diagrambox->addWidget(RadioDiagramCounts);
    diagrambox->addWidget(RadioDiagramPercentages);
    options->addWidget(GroupBoxDiagram);
    options->addStretch(1);
    top->addLayout(options);
    main->addWidget(PanelTop);

    // The grid with its variable labels and its buttons.
    auto* gridarea = new QGridLayout;
    auto* hlabel = new QHBoxLayout;
    LabelHorizontal = new QLabel(this);
    LabelHorizontal->setObjectName(QStringLiteral("LabelHorizontal"));
    RenameHorizontalButton = new QPushButton(QStringLiteral("..."), this);
    RenameHorizontalButton->setObjectName(QStringLiteral("RenameHorizontalButton"));
    RenameHorizontalButton->setFixedWidth(30);
    hlabel->addWidget(LabelHorizontal);
    hlabel->addSpacing(10);
    hlabel->addWidget(RenameHorizontalButton);
    hlabel->addStretch(1);
    gridarea->addLayout(hlabel, 0, 1);
    auto* vlabel = new QVBoxLayout;
    LabelVertical = new widgets::TRotatedLabel(this);
    LabelVertical->setObjectName(QStringLiteral("LabelVertical"));
    RenameVerticalButton = new QPushButton(QStringLiteral("..."), this);
    RenameVerticalButton->setObjectName(QStringLiteral("RenameVerticalButton"));
    RenameVerticalButton->setFixedWidth(30);
    vlabel->addStretch(1);
    vlabel->addWidget(LabelVertical, 0, Qt::AlignHCenter);
    vlabel->addSpacing(10);
    vlabel->addWidget(RenameVerticalButton, 0, Qt::AlignHCenter);
    vlabel->addStretch(1);
    gridarea->addLayout(vlabel, 1, 0);
    StringGrid1 = new widgets::TDrawGrid(this);
    common::CopyGridAsDrawn(*StringGrid1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // No fixed cells: the names stand in ordinary cells of row 0 and column 0, so the same editor
    // that changes counts can change them. With default drawing off, DrawCell has to paint the
    // background, lines, marks and text itself.
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(0);
    StringGrid1->DefaultDrawing = false;
    StringGrid1->SetDefaultRowHeight(24);
    gridarea->addWidget(StringGrid1, 1, 1);
    auto* gridbuttons = new QVBoxLayout;
    AddColumnButton = new QPushButton(QStringLiteral("Add column"), this);
    AddColumnButton->setObjectName(QStringLiteral("AddColumnButton"));
    DeleteColumnButton = new QPushButton(QStringLiteral("Delete column"), this);
    DeleteColumnButton->setObjectName(QStringLiteral("DeleteColumnButton"));
    AddRowButton = new QPushButton(QStringLiteral("Add row"), this);
    AddRowButton->setObjectName(QStringLiteral("AddRowButton"));
    DeleteRowButton = new QPushButton(QStringLiteral("Delete row"), this);
    DeleteRowButton->setObjectName(QStringLiteral("DeleteRowButton"));
    for (QPushButton* b : {AddColumnButton, DeleteColumnButton, AddRowButton, DeleteRowButton})
        gridbuttons->addWidget(b);
    gridbuttons->addStretch(1);
    gridarea->addLayout(gridbuttons, 1, 2);
    main->addLayout(gridarea, 2);

    // The tree (69 % of the width) and the diagram, hidden at first.
    SplitterTreeDiagram = new QSplitter(Qt::Horizontal, this);
    SplitterTreeDiagram->setObjectName(QStringLiteral("SplitterTreeDiagram"));
    treeview_ = new widgets::TScrolledPicture(SplitterTreeDiagram);
    TreeBox = treeview_;
    TreeBox->setObjectName(QStringLiteral("TreeBox"));
    QPalette white = TreeBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    TreeBox->setPalette(white);
    TreePaintBox = treeview_->PaintBox();
    TreePaintBox->setObjectName(QStringLiteral("TreePaintBox"));
    auto* diagrampaint = new tpaintarea(SplitterTreeDiagram);
    diagrampaint->setObjectName(QStringLiteral("DiagramPaintBox"));
    // The area is a child of this window, so the captured pointer stays valid as long as it can be
    // painted in normal use.
    diagrampaint->OnPaint = [this](QPainter& p) { PaintDiagram(p); };
    DiagramPaintBox = diagrampaint;
    DiagramPaintBox->hide();
    SplitterTreeDiagram->addWidget(TreeBox);
    SplitterTreeDiagram->addWidget(DiagramPaintBox);
    SplitterTreeDiagram->setStretchFactor(0, 69);
    SplitterTreeDiagram->setStretchFactor(1, 31);
    main->addWidget(SplitterTreeDiagram, 3);
    // Dragging the splitter changes the width the tree is laid out for, so moving the pictures
    // alone would not do.
    connect(SplitterTreeDiagram, &QSplitter::splitterMoved, this, [this] { Redraw(); });
    // The tree is laid out for the width of its area, which the layouts settle after the window.
    TreeBox->viewport()->installEventFilter(this);

    connect(ToolButtonComments, &QToolButton::clicked, this, [this] { ToolButtonCommentsClick(); });
    connect(ToolButtonNew, &QToolButton::clicked, this, [this] { NewClick(); });
    connect(ToolButtonOpen, &QToolButton::clicked, this, [this] { OpenClick(); });
    connect(ToolButtonSave, &QToolButton::clicked, this, [this] { SaveClick(); });
    connect(InfoButton, &QToolButton::clicked, this, [this] { InfoClick(); });
    connect(WordButton, &QToolButton::clicked, this, [this] { WordClick(); });
    connect(OutputButton, &QToolButton::clicked, this, [this] { OutputClick(); });
    connect(HelpButton, &QToolButton::clicked, this, [this] { HelpClick(); });
    connect(CloseButton, &QToolButton::clicked, this, [this] { close(); });
    connect(ChangeButton, &QPushButton::clicked, this, [this] { ChangeClick(); });
    connect(CheckBoxControl, &QCheckBox::clicked, this, [this] { ControlClick(); });
    connect(CalculateButton, &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(CheckBoxTransit, &QCheckBox::clicked, this, [this] { TransitClick(); });
    connect(CheckBoxResult, &QCheckBox::clicked, this, [this] { ResultClick(); });
    connect(OrderButton, &QPushButton::clicked, this, [this] { OrderClick(); });
    connect(CheckBoxDiagram, &QCheckBox::clicked, this, [this] { DiagramClick(); });
    // A repaint is enough here, since PaintDiagram draws the picture anew and reads the radio
    // buttons while doing so.
    connect(RadioDiagramCounts, &QRadioButton::clicked, DiagramPaintBox, qOverload<>(&QWidget::update));
    connect(RadioDiagramPercentages, &QRadioButton::clicked, DiagramPaintBox, qOverload<>(&QWidget::update));
    connect(AddColumnButton, &QPushButton::clicked, this, [this] { AddColumnClick(); });
    connect(DeleteColumnButton, &QPushButton::clicked, this, [this] { DeleteColumnClick(); });
    connect(AddRowButton, &QPushButton::clicked, this, [this] { AddRowClick(); });
    connect(DeleteRowButton, &QPushButton::clicked, this, [this] { DeleteRowClick(); });
    connect(RenameHorizontalButton, &QPushButton::clicked, this, [this] { RenameHorizontalClick(); });
    connect(RenameVerticalButton, &QPushButton::clicked, this, [this] { RenameVerticalClick(); });

    StringGrid1->OnSelectCell = [this](int col, int row, bool& can) { SelectCell(col, row, can); };
    StringGrid1->OnGetEditText = [this](int col, int row) { return GetEditText(col, row); };
    StringGrid1->OnSetEditText = [this](int col, int row, const QString& text) { SetEditText(col, row, text); };
    StringGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawCell(p, col, row, rect);
    };
}

// Runs after FormClose in a normal close, where the explanation window is already gone and
// CloseExplanation returns at once. When the window is destroyed without being closed, this call
// still brings the edited comments back into the table.
Ttabelboomform::~Ttabelboomform() { CloseExplanation(true); }

void Ttabelboomform::FormClose()
{
    TshoweditForm::FormClose();
    CloseExplanation(true);
}

// ---------------------------------------------------------------- set-up

void Ttabelboomform::prepareform()
{
    // Can be called again on a window already in use, as New, Open and Calculate totals do. It
    // starts over with a new tree object, so tree settings that are not read back from the check
    // boxes below are lost.
    prepareeditorbuttons(editorbutton);
    if (!TableTreeName.empty()) {
        const std::string name = TableTreeName;
        // Cleared before the file is opened, so a name that cannot be read is tried once and not
        // again at the next prepareform. After a failure the table already present stays, and the
        // example is made only when there is none.
        TableTreeName.clear();
        if (auto t = OpenTableFile(name))
            CurrentTable = std::move(t);
    }
    if (!CurrentTable)
        CurrentTable = tvulmat::CreateExample();
    {
        // The smallest possible bitmap serves to measure the height of a text line; DiagramPicture
        // passes that height on at each drawing.
        canvas::tbitmap measure(1, 1);
        diagramtextheight_ = measure.Canvas().TextHeight("h");
    }
    // Back to counts before the totals are checked: ApplyTotalsCheck may disable the kind buttons,
    // and in a percentage view no cell could then be edited to mend the totals.
    KindButtons[0]->setChecked(true);
    tree_ = std::make_unique<tboomtabel>();
    ShowNames();
    // The switches must be set before Redraw, so that the first layout already follows the check
    // boxes.
    tree_->showtransit = CheckBoxTransit->isChecked();
    tree_->showresult = CheckBoxResult->isChecked();
    tree_->BuildTree(Table());
    SetCaption();
    Redraw();
    ScrollTreeToTop();
    ApplyTotalsCheck();
    UpdateEditing(StringGrid1->Col(), StringGrid1->Row());
    StringGrid1->Invalidate();
}

void Ttabelboomform::SetCaption()
{
    const tvulmat& t = Table();
    if (t.filename.empty()) {
        setWindowTitle(QStringLiteral("Table and tree"));
        return;
    }
    // The profile decides between the full path and the bare file name.
    const std::string shown = ActiveProfile().selbol_longnaam ? t.filename : common::FileNameFromPath(t.filename);
    setWindowTitle(QStringLiteral("Table and tree File ") + QString::fromStdString(shown));
}

// The index of the first checked button, 0 to 3, which is also the dk constant of the view. Counts
// serve as the answer when none is checked.
int Ttabelboomform::DisplayKind() const
{
    for (int i = 0; i < 4; ++i)
        if (KindButtons[size_t(i)]->isChecked())
            return i;
    return dkCounts;
}

bool Ttabelboomform::TransposedView() const { return Table().transposed; }

// The labels follow the view and not the table. With rowvar "Sex" and colvar "Age", the plain view
// has "Age" above and "Sex" at the side; transposed, they change places.
void Ttabelboomform::ShowNames()
{
    const tvulmat& t = Table();
    LabelHorizontal->setText(Q(t.transposed ? t.rowvar : t.colvar));
    LabelVertical->SetText(Q(t.transposed ? t.colvar : t.rowvar));
}

// The common last step after a change in the table, the view or the size. It adapts the grid and
// lays out the existing tree, but does not rebuild it, so a handler that changes the tree's
// structure must call BuildTree first.
void Ttabelboomform::Redraw()
{
    if (!tree_ || !CurrentTable)
        return;
    const tvulmat& t = Table();
    // Two lines more than the data, for the names and the totals. A table of 2 rows and 3 columns
    // gives a grid of 4 by 5, or 5 by 4 when transposed.
    const int rows = t.transposed ? t.ncols + 2 : t.nrows + 2;
    const int cols = t.transposed ? t.nrows + 2 : t.ncols + 2;
    if (StringGrid1->RowCount() != rows)
        StringGrid1->SetRowCount(rows);
    if (StringGrid1->ColCount() != cols) {
        StringGrid1->SetColCount(cols);
        StringGrid1->SetDefaultColWidth(130);
    } else if (StringGrid1->DefaultColWidth() != 130) {
        StringGrid1->SetDefaultColWidth(130);
    }
    FitColumnsToTexts();
    // A larger tree than the area scrolls; the picture is at least as wide as the area.
    tree_->Layout(treepicture_, std::max(100, TreeBox->viewport()->width()), t);
    treeview_->ShowPicture(treepicture_.Image());
    DiagramPaintBox->update();
    StringGrid1->Invalidate();
}

// A column is never narrower than the design's 130 pixels and wide enough for its widest text as
// DrawCell writes it, bold totals included, beside the room of the marks: the totals of long
// counts would otherwise lose their last digits under the tick.
void Ttabelboomform::FitColumnsToTexts()
{
    const tvulmat& t = Table();
    const int kind = DisplayKind();
    const int lastcol = StringGrid1->ColCount() - 1, lastrow = StringGrid1->RowCount() - 1;
    QFont bold = StringGrid1->font();
    bold.setBold(true);
    const QFontMetrics plain(StringGrid1->font()), heavy(bold);
    for (int col = 0; col <= lastcol; ++col) {
        int width = StringGrid1->DefaultColWidth();
        for (int row = 0; row <= lastrow; ++row) {
            // Must stay the same test as the one for the font in DrawCell, or bold totals would be
            // measured in the thinner font.
            const bool isbold = row == lastrow || (col == lastcol && col != 0);
            const int text = (isbold ? heavy : plain).horizontalAdvance(Q(t.CellText(row, col, t.transposed, kind)));
            // Names stand 10 pixels in; numbers end 16 pixels before the edge, 21 to spare.
            width = std::max(width, text + (col == 0 ? 15 : 21));
        }
        // A number 120 pixels wide gives 120 + 21 = 141, more than 130, so the column becomes 141.
        // That sum is the one DrawCell compares with the cell width before it aligns a number to
        // the right.
        StringGrid1->SetColWidth(col, width);
    }
}

void Ttabelboomform::ScrollTreeToTop()
{
    TreeBox->horizontalScrollBar()->setValue(0);
    TreeBox->verticalScrollBar()->setValue(0);
}

// Percentages and a tree make sense only for totals that add up. While CheckTotals says no, the
// splitter with tree and diagram is hidden and the kind cannot be changed, but the grid stays open
// for corrections.
void Ttabelboomform::ApplyTotalsCheck()
{
    const bool ok = Table().CheckTotals();
    SplitterTreeDiagram->setVisible(ok);
    RadioGroupKind->setEnabled(ok);
}

void Ttabelboomform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    Redraw();
}

// Redraw may show or hide a scroll bar, which resizes this same viewport and would call Redraw
// again from within itself. The flag lets the outer call finish and ignores the nested event. The
// event is passed on to the base class in either case.
bool Ttabelboomform::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == TreeBox->viewport() && e->type() == QEvent::Resize && !relayingout_) {
        relayingout_ = true;  // a scroll bar that comes or goes resizes the area again
        Redraw();
        relayingout_ = false;
    }
    return TshoweditForm::eventFilter(watched, e);
}

QImage Ttabelboomform::DiagramPicture()
{
    // A QImage of width or height 0 is null and cannot be painted on, so the size is at least 1 by
    // 1, also while the area is hidden or squeezed shut.
    QImage img(std::max(1, DiagramPaintBox->width()), std::max(1, DiagramPaintBox->height()), QImage::Format_RGB32);
    canvas::tcanvas c(img);
    // Without a tree the diagram takes the order as columns first; with one it follows the order
    // chosen by OrderClick.
    DrawTableDiagram(Table(), tree_ && tree_->rowsfirst, RadioDiagramPercentages->isChecked(), c, img.width(),
                     img.height(), diagramtextheight_);
    c.Flush();
    return img;
}

void Ttabelboomform::PaintDiagram(QPainter& p)
{
    // A paint event can come before prepareform has provided a table; the area then stays empty.
    if (CurrentTable)
        p.drawImage(0, 0, DiagramPicture());
}

// ---------------------------------------------------------------- the grid

void Ttabelboomform::SelectCell(int col, int row, bool& can)
{
    // Selecting is never refused; what changes from cell to cell is whether the selected one can
    // be edited.
    can = true;
    UpdateEditing(col, row);
}

void Ttabelboomform::UpdateEditing(int col, int row)
{
    const int lastcol = StringGrid1->ColCount() - 1, lastrow = StringGrid1->RowCount() - 1;
    // Three corners hold no data: the one above the names and the two captions of the totals. In a
    // grid of 5 columns and 4 rows these are (0,0), (4,0) and (0,3), as column and row. Totals
    // themselves are not locked, so they can be typed in and then checked.
    const bool locked = (col == 0 && row == 0) || (col == lastcol && row == 0) || (col == 0 && row == lastrow);
    StringGrid1->SetOption(widgets::goEditing, !locked && DisplayKind() == dkCounts);
    // A count has at most fifteen digits; the names are free.
    StringGrid1->SetMaxEditLength(col == 0 || row == 0 ? 0 : 15);
}

QString Ttabelboomform::GetEditText(int col, int row)
{
    // The editor starts from the count whatever the view, since SetEditText stores a count.
    return Q(Table().CellText(row, col, TransposedView(), dkCounts));
}

void Ttabelboomform::SetEditText(int col, int row, const QString& text)
{
    SetDocumentChanged();
    tvulmat& t = Table();
    const bool tr = t.transposed;
    const std::string s = codec::FromQString(text);
    if (col == 0 || row == 0) {
        // A names cell: the name of the table line shown there.
        const int line = col == 0 ? row : col;
        // Column 0 holds row names in the plain view and column names when transposed. For column
        // 0 and row 2 in a transposed view the test is true != true, so the text becomes the name
        // of table column 2.
        const bool rowname = (col == 0) != tr;
        std::vector<std::string>& names = rowname ? t.rownames : t.colnames;
        const int count = rowname ? t.nrows : t.ncols;
        // The corner and the totals captions fall outside 1 to count and change nothing.
        if (line >= 1 && line <= count)
            names[size_t(line)] = s;
    } else if (!s.empty()) {
        extended v = 0;
        std::string error;
        // A count beyond what the totals hold exactly is refused as a negative one is: the cell
        // keeps its count (its totals would never add up, and the tree would stay hidden).
        if (TextToReal(s, v, error) && v >= 0 && v <= MaxTableCount) {
            // Grid position to table position: in a transposed view, grid column 1 and row 3 is
            // table row 1 and column 3. The bounds go one past the data, to let the totals line be
            // typed as well.
            const int r = tr ? col : row, c = tr ? row : col;
            if (r >= 1 && r <= t.nrows + 1 && c >= 1 && c <= t.ncols + 1) {
                t.Cell(r, c) = v;
                ApplyTotalsCheck();
            }
        }
    }
    // A changed count or name leaves the number of branches as it was, so the tree is filled again
    // and not built. Handlers that add, delete or reorder lines call BuildTree instead.
    tree_->FillTree(t);
    Redraw();
}

void Ttabelboomform::DrawCell(QPainter& p, int col, int row, const QRect& rect)
{
    const tvulmat& t = Table();
    const int lastcol = StringGrid1->ColCount() - 1, lastrow = StringGrid1->RowCount() - 1;
    const int kind = DisplayKind();
    // The corner gets a diagonal and no text, and returns before the code for marks and numbers.
    if (col == 0 && row == 0) {
        p.fillRect(rect, ButtonFace);
        p.setPen(Qt::black);
        p.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    }
    QColor back = Qt::white;
    switch (kind) {
    case dkCounts:
        if ((row == 0 && col == lastcol) || (col == 0 && row == lastrow))
            back = ButtonFace;
        break;
    case dkTotalPercentages:
        back = ButtonFace;
        break;
    case dkRowPercentages:
        back = row == 0 ? ButtonFace : Tints[row % 3];
        break;
    default:
        back = col == 0 ? ButtonFace : Tints[col % 3];
        break;
    }
    p.fillRect(rect, back);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());

    if (kind == dkCounts && CheckBoxControl->isChecked()) {
        const bool tr = t.transposed;
        const QImage* mark = nullptr;
        // With a transposed table, grid row 2 gives true != true, thus colok[2]; in the plain view
        // it gives rowok[2]. A line beyond the flags counts as not correct.
        auto okof = [&](bool gridrow, int line) {
            // Grid rows show table rows in the plain view, table columns when transposed.
            const bool tablerow = gridrow != tr;
            const auto& flags = tablerow ? t.rowok : t.colok;
            return size_t(line) < flags.size() && flags[size_t(line)];
        };
        // A line's total gets a tick or a cross. The grand total gets a tick when both directions
        // agree and no mark otherwise.
        if (col == lastcol && row >= 1 && row < lastrow)
            mark = okof(true, row) ? &widgets::TickPicture() : &widgets::CrossPicture();
        else if (row == lastrow && col >= 1 && col < lastcol)
            mark = okof(false, col) ? &widgets::TickPicture() : &widgets::CrossPicture();
        else if (row == lastrow && col == lastcol && t.rowok.at(size_t(t.nrows) + 1) && t.colok.at(size_t(t.ncols) + 1))
            mark = &widgets::TickPicture();
        if (mark)
            p.drawImage(rect.right() + 1 - 16, rect.top(), *mark);
    }

    const QString text = Q(t.CellText(row, col, t.transposed, kind));
    QFont f = StringGrid1->font();
    f.setBold(row == lastrow || (col == lastcol && col != 0));
    p.setFont(f);
    p.setPen(Qt::black);
    QFontMetrics fm(f);
    const int baseline = rect.top() + 4 + fm.ascent();
    if (col == 0) {
        p.drawText(rect.left() + 10, baseline, text);
        return;
    }
    const int w = fm.horizontalAdvance(text);
    // Numbers end 16 pixels before the right edge, with 5 pixels left over on the other side: 50
    // pixels of text in a cell of 130 start at 64. A text too wide for that starts at the left
    // margin, so that its first digits stay visible.
    if (w + 21 <= rect.width())
        p.drawText(rect.right() + 1 - 16 - w, baseline, text);
    else
        p.drawText(rect.left() + 5, baseline, text);
}

// ---------------------------------------------------------------- buttons

void Ttabelboomform::KindClick()
{
    // The texts of another kind differ in length, so the columns are fitted again before the
    // repaint. The tree does not depend on the kind and is left alone.
    FitColumnsToTexts();
    StringGrid1->Invalidate();
    const int col = StringGrid1->Col(), row = StringGrid1->Row();
    const int lastcol = StringGrid1->ColCount() - 1, lastrow = StringGrid1->RowCount() - 1;
    const bool datacell = row >= 1 && row < lastrow && col >= 1 && col < lastcol;
    StringGrid1->SetOption(widgets::goEditing, datacell && DisplayKind() == dkCounts);
    // Percentages are derived and cannot be typed; an editor left open would still show a count
    // over them.
    if (DisplayKind() != dkCounts)
        StringGrid1->HideEditor();
}

void Ttabelboomform::ControlClick() { StringGrid1->Invalidate(); }

void Ttabelboomform::CalculateClick()
{
    // The totals must be computed first, because prepareform checks them at its end and shows the
    // tree again only if they pass.
    Table().ComputeTotals();
    prepareform();
}

void Ttabelboomform::TransitClick()
{
    // Both this switch and showresult affect how the tree is laid out and not its branches, so a
    // redraw without BuildTree is enough.
    tree_->showtransit = CheckBoxTransit->isChecked();
    Redraw();
}

void Ttabelboomform::ResultClick()
{
    tree_->showresult = CheckBoxResult->isChecked();
    Redraw();
}

void Ttabelboomform::OrderClick()
{
    // The order is the structure of the tree, so the flag is turned before BuildTree reads the
    // table. The diagram takes the same flag and follows through Redraw.
    tree_->rowsfirst = !tree_->rowsfirst;
    tree_->BuildTree(Table());
    Redraw();
}

void Ttabelboomform::DiagramClick()
{
    DiagramPaintBox->setVisible(CheckBoxDiagram->isChecked());
    if (CheckBoxDiagram->isChecked()) {
        // A newly shown area has no useful size yet, so the sizes are set outright. The second is
        // what the first leaves over, so rounding loses no pixel: 1199 gives 827 and 372.
        const int total = std::max(100, SplitterTreeDiagram->width());
        SplitterTreeDiagram->setSizes({total * 69 / 100, total - total * 69 / 100});
    }
    Redraw();
    ScrollTreeToTop();
}

void Ttabelboomform::ChangeClick()
{
    SetDocumentChanged();
    tvulmat& t = Table();
    // The editor is closed while its cell still means the same number. SetEditText reads the flag,
    // so a text arriving after the turn would go to the mirrored cell, row 2 and column 1 instead
    // of row 1 and column 2.
    StringGrid1->HideEditor();
    // Only the view turns: counts, names and tree keep their places in the table, which is why no
    // BuildTree follows.
    t.transposed = !t.transposed;
    Redraw();
    ShowNames();
}

void Ttabelboomform::AddColumnClick()
{
    SetDocumentChanged();
    tvulmat& t = Table();
    StringGrid1->HideEditor();
    // The new line goes in at the selected one, kept within 1 and the totals line. With 3 data
    // columns, a selection in the names column gives 1 and one in the totals column gives 4, the
    // first place after the data.
    const int at = std::max(1, StringGrid1->Col());
    // A grid column is a table row in a transposed view, so the table gains a row there. The three
    // other handlers that add or delete lines translate in the same way.
    if (t.transposed)
        t.InsertRow(std::min(at, t.nrows + 1));
    else
        t.InsertColumn(std::min(at, t.ncols + 1));
    tree_->BuildTree(t);
    Redraw();
    ApplyTotalsCheck();
}

void Ttabelboomform::AddRowClick()
{
    SetDocumentChanged();
    tvulmat& t = Table();
    StringGrid1->HideEditor();
    // The same limits as for a column, with the selected grid row as the place.
    const int at = std::max(1, StringGrid1->Row());
    if (t.transposed)
        t.InsertColumn(std::min(at, t.ncols + 1));
    else
        t.InsertRow(std::min(at, t.nrows + 1));
    tree_->BuildTree(t);
    Redraw();
    ApplyTotalsCheck();
}

void Ttabelboomform::DeleteColumnClick()
{
    SetDocumentChanged();
    tvulmat& t = Table();
    const int col = StringGrid1->Col();
    // Four grid columns are the names, two data columns and the totals, so at least two data
    // columns remain. Names and totals cannot be deleted; such a click beeps and leaves the
    // table's lines as they are.
    if (StringGrid1->ColCount() <= 4 || col == 0 || col == StringGrid1->ColCount() - 1) {
        StringGrid1->Beep();
        return;
    }
    StringGrid1->HideEditor();
    if (t.transposed)
        t.DeleteRow(col);
    else
        t.DeleteColumn(col);
    tree_->BuildTree(t);
    Redraw();
    ApplyTotalsCheck();
}

void Ttabelboomform::DeleteRowClick()
{
    SetDocumentChanged();
    tvulmat& t = Table();
    const int row = StringGrid1->Row();
    // Needs at least five grid rows, so that two data rows are left, and a selected row between
    // names and totals.
    if (StringGrid1->RowCount() <= 4 || row == 0 || row == StringGrid1->RowCount() - 1) {
        StringGrid1->Beep();
        return;
    }
    StringGrid1->HideEditor();
    if (t.transposed)
        t.DeleteColumn(row);
    else
        t.DeleteRow(row);
    tree_->BuildTree(t);
    Redraw();
    ApplyTotalsCheck();
}

void Ttabelboomform::RenameVerticalClick()
{
    tvulmat& t = Table();
    std::string& name = t.transposed ? t.colvar : t.rowvar;
    // The dialog works on a copy, so the name in the table and the changed mark stay as they were
    // when the user cancels.
    std::string text = name;
    if (common::AskText("Vertical variable", "Give name name", text)) {
        name = text;
        SetDocumentChanged();
        ShowNames();
    }
}

void Ttabelboomform::RenameHorizontalClick()
{
    tvulmat& t = Table();
    std::string& name = t.transposed ? t.rowvar : t.colvar;
    std::string text = name;
    if (common::AskText("Horizontal variable", "Give name name", text)) {
        name = text;
        SetDocumentChanged();
        ShowNames();
    }
}

void Ttabelboomform::NewClick()
{
    if (!AskSaveDocument())
        return;
    // The new table takes the dimensions of the old one, which is freed by the assignment, so they
    // are read first.
    const int n = Table().nrows, m = Table().ncols;
    CurrentTable = std::make_unique<tvulmat>(n, m);
    // An open explanation window shows the new table's comments, not the old ones.
    if (explanation_)
        explanation_->SetLines(Table().comments);
    prepareform();
    // Last, so that nothing done while the window is prepared leaves the new table marked as
    // changed.
    SetDocumentChanged(false);
}

void Ttabelboomform::OpenClick()
{
    if (!AskSaveDocument())
        return;
    tfiledialog dialog(tfiledialog::Open, "crs");
    dialog.SetFilterText("*.crs|*.crs");
    dialog.FileName = Table().filename;
    verdwijneditor();
    // The answer is kept in a variable so that showeditor runs after a cancel as well as after a
    // choice.
    const bool chosen = dialog.Execute(this);
    showeditor();
    if (!chosen)
        return;
    // Read into a new table first: one that cannot be read leaves the table shown.
    auto t = OpenTableFile(dialog.FileName);
    if (!t)
        return;
    // The explanation still shows the comments of the table about to be replaced, so its text is
    // dropped and the window removed before the new table takes over.
    CloseExplanation(false);
    ToolButtonComments->setChecked(false);
    CurrentTable = std::move(t);
    prepareform();
    SetDocumentChanged(false);
}

void Ttabelboomform::SaveClick() { SaveDocument(); }

// True only after the file has been written. A cancelled dialog and a write error both give false
// and leave the document marked as changed, so a caller can stop before it throws the table away.
bool Ttabelboomform::SaveDocument()
{
    tfiledialog dialog(tfiledialog::Save, "crs");
    dialog.SetFilterText("*.crs|*.crs");
    dialog.InitialDir = DataFolder;
    dialog.FileName = Table().filename.empty() ? std::string() : common::FileNameFromPath(Table().filename);
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    if (!chosen)
        return false;
    // Comments being edited live in the explanation window until they are fetched; without this
    // step the file would get the older ones.
    TakeExplanationText();
    try {
        Table().SaveToFile(dialog.FileName);
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
    SetDocumentChanged(false);
    return true;
}

void Ttabelboomform::InfoClick()
{
    // Made at the first click and used again afterwards; this window is its parent.
    if (!hints_)
        hints_ = new common::thintset(this);
    balloons_[0] = hints_->Add(QStringLiteral("Balloon1"), QString::fromLatin1(BalloonTexts[0]));
    balloons_[0]->SetElliptic(true);
    balloons_[0]->ShowAt(QPoint(350, 350));
    balloons_[1] = hints_->ShowPointingAt(QStringLiteral("Balloon2"), QString::fromLatin1(BalloonTexts[1]), StringGrid1);
    balloons_[2] = hints_->ShowPointingAt(QStringLiteral("Balloon3"), QString::fromLatin1(BalloonTexts[2]), TreeBox);
    // The tree's balloon closes the other two.
    hints_->SetLeader(QStringLiteral("Balloon3"));
}

void Ttabelboomform::WordClick()
{
    const tvulmat& t = Table();
    // The size comes from the grid and the texts from CellText with the same view and kind as
    // DrawCell, so the table sent has the names and totals as shown. The title keeps the table's
    // own order, row variable first, also when the view is transposed.
    const int rows = StringGrid1->RowCount(), cols = StringGrid1->ColCount();
    ttabel table(uint32_t(rows), cols);
    const int kind = DisplayKind();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            table.cells[size_t(r)][size_t(c)].text = t.CellText(r, c, t.transposed, kind);
    if (!t.rowvar.empty() || !t.colvar.empty())
        table.title = t.rowvar + " and " + t.colvar;
    woordForm().SendTableToWord(table);
    woordForm().plaatjenaarword(treepicture_.Image());
}

void Ttabelboomform::OutputClick()
{
    // QRect::bottom() is the last line inside the panel, so the picture starts one below it. A
    // panel at 4 with height 180 has its bottom at 183, so the picture starts at 184 and a window
    // of 900 gives 716 lines.
    const int top = PanelTop->geometry().bottom() + 1;
    const QImage picture = common::WidgetPicture(this, QRect(0, top, width(), height() - top));
    ShowBitmapOutput(picture, this);
}

void Ttabelboomform::HelpClick() { ShowHelpTopic(TableTreeHelpContext); }

// ---------------------------------------------------------------- the explanation window

void Ttabelboomform::ToolButtonCommentsClick()
{
    if (ToolButtonComments->isChecked()) {
        // An explanation window that was merely hidden still exists with its text and is shown
        // again; a new one starts from the table's comments.
        if (!explanation_) {
            common::texplanationsettings settings;
            // The design's hint, kept as it was written.
            settings.printHint = "Uitvoer";
            settings.print = [](const std::vector<std::string>& lines, const std::string& title) {
                // The lines are captured by reference, so printing has to be finished when this
                // call returns.
                PrintWithBusyWindow(title, [&](print::tprintjob& job, tbusyprinting& busy) {
                    PrintTextPages(lines, job, &busy);
                });
            };
            settings.help = [] { ShowHelpTopic(ExplanationHelpContext); };
            explanation_ = new Tlptoelichtingsform(this, this, settings, Table().comments, Table().filename);
        }
        explanation_->ShowBesideOwner();
    } else {
        CloseExplanation(true);
    }
}

// The button is released by setChecked, which sends no clicked signal. ToolButtonCommentsClick
// therefore does not run, and the hidden window is kept with its text.
void Ttabelboomform::ExplanationHidden() { ToolButtonComments->setChecked(false); }

// Does nothing without an explanation window or a table, so callers need not test for either.
void Ttabelboomform::TakeExplanationText()
{
    if (explanation_ && CurrentTable)
        Table().comments = explanation_->Lines();
}

void Ttabelboomform::CloseExplanation(bool keeptext)
{
    if (!explanation_)
        return;
    // The text has to be fetched before the window that holds it is deleted. Clearing the pointer
    // afterwards makes a second call harmless and lets the next click on Comments build a new
    // window.
    if (keeptext)
        TakeExplanationText();
    delete explanation_.data();
    explanation_ = nullptr;
}

void startentabelboom()
{
    auto* window = new Ttabelboomform;
    // Prepared before it is shown, since the handlers use the tree and the table without testing
    // for them.
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// Ties the module code to the function above; the integer the registry hands over is not used.
STATS_REGISTER_MODULE(stats::TableTreeModuleCode, [](int&) { stats::startentabelboom(); })
