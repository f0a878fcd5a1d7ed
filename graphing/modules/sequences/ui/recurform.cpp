/*
 * Runs the sequences window: graph, formula list with check boxes, table of terms and up to three
 * slider frames, all showing the one current model. Commands change that model or swap it, then
 * rebuild what depends on it: prepareform for new formulas or axes, vulschuiven for sliders,
 * preparedrawgrids for the shown columns. tekenenscherm draws the graph and refreshes the phase
 * window. While prepared is false, resizes and slider changes draw nothing. The phase window
 * points into the model's records, so it is deleted before a new model can take over. startrijen
 * is the entry point.
 */
#include "graphing/modules/sequences/ui/recurform.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/widgets/cellcopy.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/filecaption.h"
#include "graphing/graph/messages.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "graphing/modules/diffeq/ui/dvslider.h"
#include "graphing/modules/sequences/sequencedraw.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "graphing/modules/sequences/ui/defrecurform.h"
#include "graphing/modules/sequences/ui/recurfaseform.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

QString RecurQ(const std::string& s) { return codec::ToQString(s); }

// Creates the default model on demand, so callers need no null check. The reference dies when Open
// or the definition dialog puts another model in place; take it again after those.
trecurobject& Model() {
    if (!currentSequenceModel) currentSequenceModel = trecurobject::CreateDefault();
    return *currentSequenceModel;
}

// Red sits in the lowest byte: 0x0000FF is red and 0xFF0000 is blue. FromQColor packs in the same
// order and drops the alpha.
QColor ToQColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
int32_t FromQColor(const QColor& c) { return int32_t(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// The width of a column of terms ("- 0.0001234" and its margin).
constexpr int TableColumnWidth = 76;

// A double click on a check box comes within this time of the press that toggled it.
constexpr qint64 CheckBoxPressMs = 864;

}  // namespace

Trecurform::Trecurform(QWidget* parent)
    : Tsteppingform(parent, "recurform", QStringLiteral("Series"), SequenceHelpContext, SequenceDocument) {
    auto act = [this](QMenu* m, const char* name, const char* text) { return AddAction(m, name, text); };
    AddFileMenu();
    EditMenu = menubar->addMenu(QStringLiteral("&Edit"));
    Formulas1 = act(EditMenu, "Formulas1", "Formulas");
    Function1 = act(EditMenu, "Function1", "Function");
    DeleteFunction1 = act(EditMenu, "DeleteFunction1", "Delete function");
    Curves1 = act(EditMenu, "Curves1", "Parametric curves");
    DeleteCurve1 = act(EditMenu, "DeleteCurve1", "Delete parametric curve");
    PhaseMenu = menubar->addMenu(QStringLiteral("Plot graph"));
    PhaseMenu->setObjectName(QStringLiteral("PhaseMenu"));
    PlotGraph1 = act(PhaseMenu, "PlotGraph1", "Plot graph");
    // Stays disabled until FillPhaseMenu finds two sequences to plot against each other.
    PlotGraph1->setEnabled(false);
    AddHelpMenu("&?");
    DeleteFunction1->setEnabled(false);
    DeleteCurve1->setEnabled(false);

    auto button = [this](const char* name, const char* text, const char* hint) { return AddButton(name, text, hint); };
    AxesButton = button("AxesButton", "Axes", "Axes");
    SpeedButton4 = button("SpeedButton4", "Zoom in", "Zoom in");
    Speedzoomuit2 = button("Speedzoomuit2", "Zoom out", "Zoom out");
    sleepbutton = button("sleepbutton", "Drag graph", "Drag graph");
    sleepbutton->setCheckable(true);
    OrigineelButton = button("OrigineelButton", "Original", "Original");
    ClipboardButton = button("ClipboardButton", "Clipboard", "Clipboard");
    PrinterButton = button("PrinterButton", "Printer", "Printer");
    EquationsButton = button("EquationsButton", "u(n)=...", "Edit equations");
    functionbutton = button("functionbutton", "f(x)", "Function");
    curvebutton = button("curvebutton", "x(t),y(t)", "par.curve");
    std::tie(HelpButton, MainMenuButton) = AddClosingButtons("HelpButton", "MainMenuButton");

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    outer->addWidget(Splitter1, 1);
    auto* left = new QWidget(Splitter1);
    left->setObjectName(QStringLiteral("GraphPanel"));
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(0);
    PaintBox1 = new tdvbox(left);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMouseTracking(true);
    PaintBox1->setMinimumSize(200, 200);
    lv->addWidget(PaintBox1, 1);
    for (int i = 0; i < 3; ++i) {
        Frames[i] = new TFrame1(left);
        Frames[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        Frames[i]->setFixedHeight(40);
        Frames[i]->hide();
        Frames[i]->SpeedButton2->setToolTip(QStringLiteral("Original"));
        Frames[i]->SpeedButton1->setToolTip(QStringLiteral("Automatic"));
        Frames[i]->TrackBar1->setToolTip(QStringLiteral("Speed"));
        lv->addWidget(Frames[i]);
        TFrame1* f = Frames[i];
        // The frames share one handler, which receives the frame that changed. FrameChanged
        // ignores these signals while the window is being prepared.
        connect(f, &TFrame1::Edit1Change, this, [this](TFrame1* fr) { FrameChanged(fr); });
    }
    connect(Frames[2]->ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseListParameter(i); });
    RightPanel = new QWidget(Splitter1);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto* rv = new QVBoxLayout(RightPanel);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(2);
    List = new widgets::TDrawGrid(RightPanel);
    List->setObjectName(QStringLiteral("List"));
    common::CopyGridAsDrawn(*List);
    List->SetColCount(1);
    List->SetFixedCols(0);
    List->SetFixedRows(0);
    List->SetRowCount(0);
    List->SetOptions(widgets::goHorzLine);
    List->DefaultDrawing = false;
    rv->addWidget(List);
    Table = new widgets::TDrawGrid(RightPanel);
    Table->setObjectName(QStringLiteral("Table"));
    Table->SetColCount(1);
    // A fixed number of rows, whatever the model has computed: row 0 holds the names, and the cell
    // text is asked for at drawing time.
    Table->SetRowCount(1000);
    Table->SetFixedRows(1);
    Table->SetFixedCols(1);
    Table->SetColWidth(0, 40);
    rv->addWidget(Table, 1);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    // Never shown; it lays out formulas for measuring and for drawing list cells. It keeps the
    // last formula given to it, so each user must set its own first.
    Renderer = new Tformule(this);
    Renderer->setObjectName(QStringLiteral("Renderer"));
    Renderer->Color = canvas::clWhite;
    Renderer->hide();

    ListMenu = new QMenu(this);
    ListMenu->setObjectName(QStringLiteral("ListMenu"));
    Color1 = act(ListMenu, "Color1", "Color");
    DrawingModeMenu = ListMenu->addMenu(QStringLiteral("Drawing mode"));
    Connect1 = act(DrawingModeMenu, "Connect1", "Connect points");
    Disconnect1 = act(DrawingModeMenu, "Disconnect1", "Disconnected points");
    for (QAction* a : {Connect1, Disconnect1}) a->setCheckable(true);
    // The group is exclusive, so checking one mode unchecks the other; ListPress relies on that.
    auto* modes = new QActionGroup(this);
    modes->addAction(Connect1);
    modes->addAction(Disconnect1);
    EditFormulas1 = act(ListMenu, "EditFormulas1", "Edit formulas");

    picture.SetSize(200, 200);
    WireCommands(ClipboardButton, PrinterButton);

    List->OnDrawCell = [this](QPainter& p, int, int row, const QRect& r, unsigned state) { DrawListCell(p, row, r, state); };
    List->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { ListPress(b, x, y); };
    // A double click is a second press (a double click on a check box toggles it twice), then
    // the formulas.
    List->viewport()->installEventFilter(this);
    Table->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawTableCell(p, col, row, r); };
    common::CopyWholeGrid(*Table, [this](int col, int row) { return TableCell(col, row); });
    PaintBox1->down = [this](QMouseEvent* e) { MouseDown(e); };
    PaintBox1->moved = [this](QMouseEvent* e) { MouseMove(e); };
    PaintBox1->up = [this](QMouseEvent* e) { MouseUp(e); };
    // Before the window is prepared there is no view worth drawing, so only the flag is set.
    PaintBox1->resized = [this] {
        needsRedraw = true;
        if (prepared) tekenenscherm();
    };
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        needsRedraw = true;
        // The list has a single column, which has to follow the panel's width by hand.
        List->SetColWidth(0, List->viewport()->width());
        List->Invalidate();
    });

    connect(AxesButton, &QToolButton::clicked, this, [this] { AxesClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Zoom(false); });
    connect(Speedzoomuit2, &QToolButton::clicked, this, [this] { Zoom(true); });
    connect(sleepbutton, &QToolButton::toggled, this, [this](bool on) {
        // The frame must go before a drag begins. The band itself is forgotten on switching either
        // way.
        if (on && bandDrawn) ShowPicture();
        bandActive = false;
    });
    connect(OrigineelButton, &QToolButton::clicked, this, [this] { origineel(); });
    connect(EquationsButton, &QToolButton::clicked, this, [this] { EditFormulas(); });
    connect(Formulas1, &QAction::triggered, this, [this] { EditFormulas(); });
    connect(EditFormulas1, &QAction::triggered, this, [this] { EditFormulas(); });
    connect(functionbutton, &QToolButton::clicked, this, [this] { FunctionClick(); });
    connect(Function1, &QAction::triggered, this, [this] { FunctionClick(); });
    connect(curvebutton, &QToolButton::clicked, this, [this] { CurveClick(); });
    connect(Curves1, &QAction::triggered, this, [this] { CurveClick(); });
    connect(DeleteFunction1, &QAction::triggered, this, [this] { DeleteFunctionClick(); });
    connect(DeleteCurve1, &QAction::triggered, this, [this] { DeleteCurveClick(); });
    connect(PlotGraph1, &QAction::triggered, this, [this] { PlotGraphClick(); });
    connect(Color1, &QAction::triggered, this, [this] {
        trecurobject& m = Model();
        // popupRow was stored by the right press that opened the menu, so it is checked against
        // the records as they are now.
        if (popupRow < 0 || size_t(popupRow) >= m.displayRecords.size()) return;
        textrafun& d = *m.displayRecords[size_t(popupRow)];
        QColorDialog dialog(ToQColor(d.colour), this);
        dialog.setObjectName(QStringLiteral("ColorDialog"));
        if (execdialog(dialog) != QDialog::Accepted) return;
        // The colour is used for the tick in the list as well as in the graph, hence the repaint
        // of both.
        d.colour = FromQColor(dialog.selectedColor());
        SetDocumentChanged();
        Table->Invalidate();
        List->Invalidate();
        tekenenscherm();
    });
    auto mode = [this](bool connectpoints) {
        trecurobject& m = Model();
        if (popupRow < 0 || size_t(popupRow) >= m.displayRecords.size()) return;
        m.displayRecords[size_t(popupRow)]->connect = connectpoints;
        SetDocumentChanged();
        Table->Invalidate();
        tekenenscherm();
    };
    connect(Connect1, &QAction::triggered, this, [mode] { mode(true); });
    connect(Disconnect1, &QAction::triggered, this, [mode] { mode(false); });
}

// The phase window refers back to this object through its Closed connection, so it goes first,
// while this object is still whole.
Trecurform::~Trecurform() {
    if (phaseWindow) delete phaseWindow.data();
}

void Trecurform::geefcaption() {
    const trecurobject* m = currentSequenceModel.get();
    const QString caption = CaptionWithFile("Series", m ? m->filename : std::string());
    setWindowTitle(caption);
    title->SetTitle(caption);
}

// Gives the backdrop of startrijen a view without prepareform: no grids, sliders or caption are
// filled, but drawing is allowed.
void Trecurform::SetViewForStart() {
    view.view = {-5, 30, -10, 10};
    needsRedraw = true;
    // The backdrop shows its axes from its first size on.
    prepared = klaar = true;
}

// Brings the whole window in line with the model after its formulas, axes or document changed.
// With prepared off, origineel and the slider frames set their values without drawing, so the
// graph is drawn once, at the end.
void Trecurform::prepareform() {
    prepared = false;
    klaar = false;
    trecurobject& m = Model();
    m.FitValueRange();
    origineel();
    vulschuiven();
    // Has to precede the width calculation below, which counts the entries of columnMap.
    preparedrawgrids();
    DeleteFunction1->setEnabled(m.extraFunction != nullptr);
    DeleteCurve1->setEnabled(m.extraCurve != nullptr);
    FillPhaseMenu();
    int widest = 142;
    for (const auto& d : m.displayRecords)
        if (d->lineIndex >= 0 && d->lineIndex < m.Count() && m.Formula(d->lineIndex)) {
            Renderer->SetFunctie(CopyFunctie(*m.Formula(d->lineIndex)));
            widest = std::max(widest, Renderer->FormulaWidth() + 2 * CheckBoxWidth());
        }
    // Wide enough for the formulas, and for the table's columns beside the scroll bar.
    const int panel = std::max(widest + 20, 40 + TableColumnWidth * (int(columnMap.size()) - 1) + 24);
    RightPanel->setMinimumWidth(panel);
    // The graph keeps at least 200 pixels, even if the two sizes then add up to more than the
    // window has.
    Splitter1->setSizes({std::max(width() - panel, 200), panel});
    List->SetColWidth(0, std::max(List->viewport()->width(), panel));
    geefcaption();
    prepared = true;
    klaar = true;
    needsRedraw = true;
    tekenenscherm();
}

void Trecurform::FillPhaseMenu() {
    trecurobject& m = Model();
    // actions() returns a list by value, so removing entries does not disturb the loop. Separators
    // and headings go as well; only PlotGraph1 stays.
    for (QAction* a : PhaseMenu->actions())
        if (a != PlotGraph1) {
            PhaseMenu->removeAction(a);
            a->deleteLater();
        }
    // These hold bare pointers to the actions just given up for deletion, so they must be emptied
    // before any return.
    horizontalItems.clear();
    verticalItems.clear();
    connectPointsItem = nullptr;
    PlotGraph1->setEnabled(false);
    if (m.displayRecords.size() < 2) return;
    auto group = [&](const char* title, std::vector<QAction*>& items, size_t checked, const char* prefix) {
        PhaseMenu->addSeparator();
        QAction* head = PhaseMenu->addAction(QString::fromLatin1(title));
        head->setEnabled(false);
        // Owned by the heading, so the group disappears along with it at the next refill. It keeps
        // exactly one sequence checked per axis.
        auto* g = new QActionGroup(head);
        for (size_t i = 0; i < m.displayRecords.size(); ++i) {
            QAction* a = PhaseMenu->addAction(RecurQ(m.displayRecords[i]->name));
            a->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
            a->setCheckable(true);
            a->setChecked(i == checked);
            g->addAction(a);
            // The position in items equals the position in displayRecords; PlotGraphClick uses it
            // as the record number.
            items.push_back(a);
        }
    };
    group("Horizontal", horizontalItems, 0, "Horizontal");
    // Index 1 exists because fewer than two records returned above. The defaults thus plot the
    // first sequence horizontally and the second vertically.
    group("Vertical", verticalItems, 1, "Vertical");
    PhaseMenu->addSeparator();
    connectPointsItem = PhaseMenu->addAction(QStringLiteral("Connect points"));
    connectPointsItem->setObjectName(QStringLiteral("ConnectPhasePoints"));
    connectPointsItem->setCheckable(true);
    connectPointsItem->setChecked(m.connectPhasePoints);
    connect(connectPointsItem, &QAction::toggled, this, [](bool on) {
        // Only stores the choice. An open phase window shows it the next time it draws.
        if (currentSequenceModel) currentSequenceModel->connectPhasePoints = on;
    });
    PlotGraph1->setEnabled(true);
}

// Returns the view to the model's axes, undoing zooms and drags.
void Trecurform::origineel() {
    const t_assen& a = *Model().axes;
    view.view = {a.xmin, a.xmax, a.ymin, a.ymax};
    if (a.ymin == a.ymax) {
        // A flat range is opened up to the width of x: x from 0 to 20 with y at 3 gives y from -7
        // to 13. The model's axes stay as they are.
        const extended half = (a.xmax - a.xmin) / 2;
        view.view.ymin = a.ymin - half;
        view.view.ymax = a.ymax + half;
    }
    needsRedraw = true;
    if (prepared) tekenenscherm();
}

// Deals the model's sliders out to the frames, each name once and in alphabetical order. Up to
// three names get a frame each; with more, the last frame serves them all through its combo box.
// Frames[2] is therefore in use whenever there is a slider, and other methods test it to learn
// whether there are any.
void Trecurform::vulschuiven() {
    trecurobject& m = Model();
    sliderNames_.clear();
    if (m.hasSliders)
        for (const auto& p : m.sliders)
            if (std::find(sliderNames_.begin(), sliderNames_.end(), p.name) == sliderNames_.end())
                sliderNames_.push_back(p.name);
    std::sort(sliderNames_.begin(), sliderNames_.end());
    for (TFrame1* f : Frames) {
        // A frame that is still running would go on changing a parameter it may no longer stand
        // for.
        f->StopRun();
        f->hide();
    }
    for (auto& n : frameParameter) n.clear();
    auto set = [&](int frame, const std::string& name) {
        for (const auto& p : m.sliders)
            if (p.name == name) {
                frameParameter[frame] = name;
                Frames[frame]->Label1->setText(RecurQ(name));
                Frames[frame]->SetParameter(true, p.param.slidervalue, p.param.maximum, p.param.minimum);
                return;
            }
    };
    const size_t n = sliderNames_.size();
    if (n == 0) return;
    if (n <= 3) {
        for (size_t i = 0; i < n; ++i) {
            // Fills from the bottom: one name uses frame 2, two names use frames 1 and 2.
            const int frame = int(3 - n + i);
            TFrame1* f = Frames[frame];
            f->ComboBox1->hide();
            f->Label1->show();
            f->show();
            set(frame, sliderNames_[i]);
        }
        return;
    }
    // Passes the earlier choice along, so that a refill can keep the same parameter selected.
    const std::string chosen = FillSliderFrame(*Frames[2], sliderNames_, chosenParameter);
    chosenParameter = chosen;
    Frames[2]->ComboBox1->show();
    Frames[2]->Label1->hide();
    set(2, chosen);
}

// The index counts in sliderNames_, so the combo box must list the names in that order. Qt reports
// -1 for an empty combo box, which is ignored, as is everything while three names or fewer have
// their own frames.
void Trecurform::ChooseListParameter(int index) {
    if (sliderNames_.size() <= 3 || index < 0 || size_t(index) >= sliderNames_.size()) return;
    chosenParameter = sliderNames_[size_t(index)];
    for (const auto& p : Model().sliders)
        if (p.name == chosenParameter) {
            frameParameter[2] = chosenParameter;
            Frames[2]->SetParameter(true, p.param.slidervalue, p.param.maximum, p.param.minimum);
            return;
        }
}

// Nothing is redrawn if the frame reports no value to take, or while prepareform is still filling
// the frames.
void Trecurform::FrameChanged(TFrame1* frame) {
    if (!frame->TakeEditValue()) return;
    if (!prepared) return;
    TekenenMetSchuif();
    Table->Invalidate();
}

// Carries the slider positions into the model and redraws. The order matters: first the values,
// then the start terms that depend on them, then the extra function and curve, and the drawing
// last.
void Trecurform::TekenenMetSchuif() {
    // isHidden and not isVisible: a frame that was shown in a window not yet on the screen still
    // counts as in use.
    if (Frames[2]->isHidden()) return;
    sliderRedraw = true;
    trecurobject& m = Model();
    for (int i = 0; i < 3; ++i) {
        if (Frames[i]->isHidden() || frameParameter[i].empty()) continue;
        // No break after a match: a name may occur more than once among the sliders, and every
        // occurrence must get the same value.
        for (auto& p : m.sliders)
            if (p.name == frameParameter[i]) p.param.slidervalue = Frames[i]->Value();
    }
    m.ComputeStartTerms();
    if (m.extraFunction && m.extraFunction->HasSliders()) m.extraFunction->TakeParameterValues(m.sliders);
    if (m.extraCurve && m.extraCurve->sliders) m.extraCurve->TakeParameterValues(m.sliders);
    tekenenscherm();
    sliderRedraw = false;
}

// Sizes the list rows and rebuilds columnMap, the link between table columns and display records.
// Needed whenever a sequence is shown or hidden.
void Trecurform::preparedrawgrids() {
    trecurobject& m = Model();
    List->SetRowCount(int(m.displayRecords.size()));
    // Entry 0 stands for the column of n and is only a placeholder. With records u, v, w and v
    // hidden the map becomes 0, 0, 2, so column 2 shows w.
    columnMap.assign(1, 0);
    int sum = 0;
    for (size_t d = 0; d < m.displayRecords.size(); ++d) {
        const textrafun& r = *m.displayRecords[d];
        int h = 20;
        if (r.lineIndex >= 0 && r.lineIndex < m.Count() && m.Formula(r.lineIndex)) {
            Renderer->SetFunctie(CopyFunctie(*m.Formula(r.lineIndex)));
            // Two pixels above and two below; DrawListCell places the formula 2 pixels under the
            // top edge.
            h = Renderer->FormulaHeight() + 4;
        }
        List->SetRowHeight(int(d), h);
        sum += h + List->GridLineWidth();
        if (r.shown) columnMap.push_back(int(d));
    }
    const int half = std::max(height() / 2, 40);
    // A short list is fitted to its rows, a long one gets half the window and scrolls. In a window
    // 600 high, rows adding up to 42 give a list of 58.
    List->setFixedHeight(sum + 6 < half ? sum + 16 : half);
    List->SetColWidth(0, std::max(List->viewport()->width(), 40));
    List->Invalidate();
    Table->SetColCount(int(columnMap.size()));
    Table->SetColWidth(0, 40);
    for (int c = 1; c < Table->ColCount(); ++c) Table->SetColWidth(c, TableColumnWidth);
    Table->Invalidate();
}

// The one way to a new graph: draws into the picture, updates the mapping that zooming and
// dragging use, shows the result and lets the phase window follow.
void Trecurform::tekenenscherm() {
    trecurobject& m = Model();
    // With sliders or during a drag this runs in quick succession, and the cursor would flicker.
    const bool hourglass = Frames[2]->isHidden() && !dragging;
    if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
    DrawSequenceGraph(picture, m, view.view, PaintBox1->width(), PaintBox1->height(), mapping);
    needsRedraw = false;
    if (hourglass) QApplication::restoreOverrideCursor();
    ShowPicture();
    if (phaseWindow) phaseWindow->refreshdiagram();
}

// Covers everything on the paint box, the selection frame included. bandActive is not touched; the
// caller decides whether the band still counts.
void Trecurform::ShowPicture() {
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, picture.Image());
    bandDrawn = false;
}

QImage Trecurform::Screen() const { return PaintBox1->Composed(); }

// Paints a row from scratch, since the grid's default drawing is off: background, check box,
// formula, and a tick in the colour of the sequence's graph when it is shown.
void Trecurform::DrawListCell(QPainter& p, int row, const QRect& r, unsigned state) {
    trecurobject& m = Model();
    p.fillRect(r, Qt::white);
    if (m.displayRecords.empty() || row < 0 || size_t(row) >= m.displayRecords.size()) return;
    const textrafun& d = *m.displayRecords[size_t(row)];
    const bool selected = (state & widgets::gdSelected) != 0;
    p.fillRect(r, selected ? QColor(0, 255, 255) : QColor(Qt::white));
    QImage formula;
    if (d.lineIndex >= 0 && d.lineIndex < m.Count() && m.Formula(d.lineIndex)) {
        // The renderer gets its own copy; the model keeps its formula.
        Renderer->SetFunctie(CopyFunctie(*m.Formula(d.lineIndex)));
        Renderer->Color = selected ? canvas::clAqua : canvas::clWhite;
        Renderer->DrawFormulaAt(canvas::clBlack, -1);
        formula = Renderer->Bitmap();
    }
    const int cw = CheckBoxWidth();
    const bool ltr = ActiveProfile().left_to_right;
    // In right-to-left layout the box moves to the right edge, the formula ends to the left of it
    // and the tick is mirrored.
    const int boxleft = ltr ? r.left() : r.right() - 9 - cw;
    const int boxtop = r.top() + std::max(0, (r.height() - cw) / 2);
    // The check box: a white square in a grey frame.
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::white);
    p.drawRect(boxleft + 1, boxtop + 1, cw - 3, cw - 3);
    if (!formula.isNull()) {
        const int x = ltr ? r.left() + 2 * cw : r.right() - 2 * cw - formula.width();
        p.drawImage(QPoint(x, r.top() + 2), formula);
    }
    if (d.shown) {
        QPen pen(ToQColor(d.colour));
        pen.setWidth(2);
        p.setPen(pen);
        const int y = boxtop;
        if (ltr) {
            const QPoint pts[3] = {{boxleft + 3, y + 8}, {boxleft + 6, y + 11}, {boxleft + 12, y + 4}};
            p.drawPolyline(pts, 3);
        } else {
            const int right = r.right();
            const QPoint pts[3] = {{right - 12, y + 8}, {right - 15, y + 11}, {right - 21, y + 4}};
            p.drawPolyline(pts, 3);
        }
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
}

// Serves both the drawing and the copying of the table, so the clipboard gets the same text as the
// screen.
std::string Trecurform::TableCell(int col, int row) {
    trecurobject& m = Model();
    if (m.displayRecords.empty()) return {};
    if (row == 0)
        return col > 0 && size_t(col) < columnMap.size() ? m.displayRecords[size_t(columnMap[size_t(col)])]->name
                                                          : std::string("n");
    return SequenceTableText(m, columnMap, col, row);
}

void Trecurform::DrawTableCell(QPainter& p, int col, int row, const QRect& r) {
    p.fillRect(r, row == 0 || col == 0 ? QColor(240, 240, 240) : QColor(Qt::white));
    p.setPen(Qt::black);
    const QString text = RecurQ(TableCell(col, row));
    if (row == 0) p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
    else p.drawText(r.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, text);
}

// Handles a press on the list: left on a check box shows or hides that sequence, right opens the
// menu for the row. The second press of a double click comes here too, by way of eventFilter.
void Trecurform::ListPress(Qt::MouseButton button, int x, int y) {
    const bool recent = lastListPressTime.isValid() && lastListPressTime.elapsed() <= CheckBoxPressMs;
    (void)recent;
    // Recorded before any early return, because EditFormulas consults them to recognise a press on
    // a check box.
    lastListPressX = x;
    lastListPressTime.start();
    int col = 0, row = -1;
    List->MouseToCell(x, y, col, row);
    trecurobject& m = Model();
    if (row < 0 || size_t(row) >= m.displayRecords.size()) return;
    if (button == Qt::LeftButton) {
        const int cw = CheckBoxWidth();
        const bool onbox = ActiveProfile().left_to_right ? x < cw : x > List->viewport()->width() - cw - 15;
        if (!onbox) return;
        textrafun& d = *m.displayRecords[size_t(row)];
        d.shown = !d.shown;
        SetDocumentChanged();
        List->Invalidate();
        // The shown sequences determine the table's columns, so the map has to be rebuilt before
        // anything asks for a cell.
        preparedrawgrids();
        tekenenscherm();
        return;
    }
    if (button == Qt::RightButton) {
        // The menu's commands run after this method has returned, and find their sequence through
        // this number.
        popupRow = row;
        (m.displayRecords[size_t(row)]->connect ? Connect1 : Disconnect1)->setChecked(true);
        ListMenu->popup(List->viewport()->mapToGlobal(QPoint(x, y)));
    }
}

void Trecurform::EditFormulas() {
    // A double click on a check box toggles it twice and must not open the dialog as well. A press
    // at x = 20 just now blocks it, one at x = 100 does not.
    if (lastListPressX <= 32 && lastListPressTime.isValid() && lastListPressTime.elapsed() <= CheckBoxPressMs) return;
    // Accepting the dialog replaces the model, and the phase window would be left with pointers to
    // records that are gone. It is closed even if the user then cancels.
    if (phaseWindow) delete phaseWindow.data();
    Tdefrecurform dialog(this, trecurobject::CreateCopy(Model()));
    if (execdialog(dialog) != QDialog::Accepted) return;
    SetDocumentChanged();
    prepareform();
    needsRedraw = true;
}

// Edits the function to compare with. Parameter values travel both ways: the model's sliders go
// into the function before editing, and the function's values come back to the model and the curve
// afterwards, so that a shared name has one value.
void Trecurform::FunctionClick() {
    trecurobject& m = Model();
    auto axes = CopyAxes(*m.axes);
    axes->xname = "x";
    if (m.extraFunction && m.extraFunction->params) m.extraFunction->TakeParameterValues(m.sliders);
    if (!EditComparisonFunction(this, *axes, "f(x)=", m.extraFunction)) return;
    SetDocumentChanged();
    // The editor may accept and still leave no function, in which case there is nothing to delete
    // from the menu.
    if (m.extraFunction) {
        DeleteFunction1->setEnabled(true);
        if (m.extraFunction->HasSliders() && m.extraFunction->params) {
            m.TakeParameterValues(*m.extraFunction->params);
            if (m.extraCurve) m.extraCurve->TakeParameterValues(*m.extraFunction->params);
        }
    } else {
        DeleteFunction1->setEnabled(false);
    }
    // The function may have brought or dropped parameters. Collecting comes first, as vulschuiven
    // reads the collected sliders.
    m.CollectSliders();
    vulschuiven();
    tekenenscherm();
}

// The counterpart of FunctionClick for the parametric curve; here the values are first gathered
// into a list, which then goes to the function and the model.
void Trecurform::CurveClick() {
    trecurobject& m = Model();
    auto axes = CopyAxes(*m.axes);
    axes->xname = "x";
    axes->yname = "y";
    if (!EditComparisonCurve(this, std::move(axes), m.extraCurve)) return;
    SetDocumentChanged();
    if (tkromme* k = m.extraCurve.get()) {
        k->CollectParameters();
        if (k->sliders && k->parameters) {
            tparamlist values;
            // Entries without a parameter value give a null pointer and are left out.
            for (const auto& p : *k->parameters)
                if (const tparam* v = p.Param()) values.push_back({p.name, *v});
            if (m.extraFunction) m.extraFunction->TakeParameterValues(values);
            m.TakeParameterValues(values);
        }
    }
    DeleteCurve1->setEnabled(m.extraCurve != nullptr);
    m.CollectSliders();
    vulschuiven();
    tekenenscherm();
}

// The function is removed before the sliders are collected, so that the collection reflects the
// model without it.
void Trecurform::DeleteFunctionClick() {
    trecurobject& m = Model();
    m.extraFunction.reset();
    SetDocumentChanged();
    DeleteFunction1->setEnabled(false);
    m.CollectSliders();
    vulschuiven();
    // sliderNames_ was refilled just above. If sliders remain, the values in the frames go back
    // into the model and the start terms are computed again.
    if (!sliderNames_.empty()) TekenenMetSchuif();
    tekenenscherm();
}

void Trecurform::DeleteCurveClick() {
    trecurobject& m = Model();
    m.extraCurve.reset();
    SetDocumentChanged();
    DeleteCurve1->setEnabled(false);
    m.CollectSliders();
    vulschuiven();
    if (!sliderNames_.empty()) TekenenMetSchuif();
    tekenenscherm();
}

void Trecurform::AxesClick() {
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> axes;
    AxisSettingsDialog(false, nullptr, false, nameschanged, ok, axes, *Model().axes, this);
    if (!ok || !axes) return;
    // Saved now, because prepareform resets the view to the new axes and SayWhereTermsEnd compares
    // the right edge before and after.
    const extended before = view.view.xmax;
    Model().axes = std::move(axes);
    SetDocumentChanged();
    prepareform();
    SayWhereTermsEnd(before);
}

// Speaks up only when the right edge passes the last term for the first time. With terms up to
// 100, going from 90 to 120 gives the message; going from 110 to 130 does not, as the user was
// beyond the end already.
void Trecurform::SayWhereTermsEnd(extended before) {
    const trecurobject& m = Model();
    const int32_t last = m.LastTermIndex();
    if (view.view.xmax > last && !(before > last))
        ShowMessageKind("The terms are computed up to " + m.VariableName() + " = " + std::to_string(last) + " only",
                        common::mtInformation, common::mbOK);
}

// Uses the band once: it is cleared and its frame removed before the view changes, so a refused
// zoom leaves the old picture without a frame.
void Trecurform::Zoom(bool out) {
    const bool useband = bandActive;
    const extended before = view.view.xmax;
    bandActive = false;
    if (bandDrawn) ShowPicture();
    const int w = picture.Width(), h = picture.Height();
    // Without a band the middle half of the view: halved or doubled about its centre.
    const bool ok = !useband ? (out ? view.ZoomOut() : view.ZoomIn())
                             : view.ZoomToBand(mapping, w, h, band[0], band[1], band[2], band[3], out);
    if (!ok) return;
    needsRedraw = true;
    tekenenscherm();
    SayWhereTermsEnd(before);
}

// Depending on the state a press starts a drag, zooms into the band (right button or Ctrl: out),
// drops the band when outside it, or starts a new one. The press that drops a band does not begin
// another.
void Trecurform::MouseDown(QMouseEvent* e) {
    const int x = int(e->position().x()), y = int(e->position().y());
    if (sleepbutton->isChecked()) {
        dragStart = QPoint(x, y);
        dragging = true;
        return;
    }
    if (bandActive) {
        const bool inside = x > std::min(band[0], band[2]) && x < std::max(band[0], band[2]) &&
                            y > std::min(band[1], band[3]) && y < std::max(band[1], band[3]);
        if (inside) {
            Zoom(e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier));
            return;
        }
        bandActive = false;
        ShowPicture();
        return;
    }
    // A frame too small to count as a band can still be on the screen from the last selection.
    if (bandDrawn) ShowPicture();
    band[0] = band[2] = x;
    band[1] = band[3] = y;
    selecting = true;
}

void Trecurform::MouseMove(QMouseEvent* e) {
    const int x = int(e->position().x()), y = int(e->position().y());
    if (dragging) {
        view.Drag(mapping, x - dragStart.x(), y - dragStart.y());
        dragStart = QPoint(x, y);
        trecurobject& m = Model();
        // Moving the graph can bring higher indices into view; their terms must exist before the
        // drawing below.
        if (m.termsComplete) m.ExtendTermsForView(view.view.xmax);
        tekenenscherm();
        return;
    }
    if (!selecting) return;
    if (bandDrawn) ShowPicture();
    band[2] = x;
    band[3] = y;
    // The frame is drawn at any size, but only a band of more than 10 pixels both ways can be
    // zoomed: 11 by 11 counts, 10 by 50 does not.
    bandActive = std::abs(band[2] - band[0]) > 10 && std::abs(band[3] - band[1]) > 10;
    PaintBox1->MarkFrame(canvas::TRect{std::min(band[0], band[2]), std::min(band[1], band[3]),
                                       std::max(band[0], band[2]), std::max(band[1], band[3])},
                         canvas::clBlack, canvas::pmNotXor);
    bandDrawn = true;
}

// The band stays active after the release, waiting for the press that zooms.
void Trecurform::MouseUp(QMouseEvent*) {
    selecting = false;
    dragging = false;
}

void Trecurform::OpenClick() {
    if (!AskSaveDocument()) return;
    if (phaseWindow) delete phaseWindow.data();
    // The current model is replaced only by a document that was read; a failed read may have
    // used the value tables, which get the current model's terms again.
    if (OpenSequenceDocument(this, "Open", currentSequenceModel))
        SetDocumentChanged(false);
    else
        RestoreSequenceTerms();
    // Also after a failed read, which puts the window back on the model that stayed current.
    prepareform();
}

// Opens the phase window for the two checked sequences, or points the open one at them.
void Trecurform::PlotGraphClick() {
    trecurobject& m = Model();
    if (m.displayRecords.size() < 2) return;
    int h = 0, v = 1;
    for (size_t i = 0; i < horizontalItems.size(); ++i)
        if (horizontalItems[i]->isChecked()) h = int(i);
    for (size_t i = 0; i < verticalItems.size(); ++i)
        if (verticalItems[i]->isChecked()) v = int(i);
    if (!phaseWindow) {
        phaseWindow = new TrecurfaseForm(this);
        // Connected only when the window is created; doing it on each call would add another
        // connection every time.
        connect(phaseWindow.data(), &common::tcompanionwindow::Closed, this, [this] { faseafsluiten(); });
    }
    phaseWindow->horizontalRecord = m.displayRecords[size_t(h)].get();
    phaseWindow->verticalRecord = m.displayRecords[size_t(v)].get();
    phaseWindow->horizontalNumber = h;
    phaseWindow->verticalNumber = v;
    // Shown before it is prepared, so that its paint box has a size when the picture is made. The
    // records and numbers above must be set by then.
    phaseWindow->ShowBesideOwner();
    phaseWindow->prepareform();
}

// The window deletes itself on closing, so the pointer is dropped and the next request makes a new
// one.
void Trecurform::faseafsluiten() { phaseWindow = nullptr; }

// Qt delivers the second press of a double click as a separate event type. It is passed on as an
// ordinary press first, so that EditFormulas sees a fresh position and time and can refuse when a
// check box was hit.
bool Trecurform::eventFilter(QObject* watched, QEvent* e) {
    if (watched == List->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(e);
        ListPress(m->button(), int(m->position().x()), int(m->position().y()));
        if (m->button() == Qt::LeftButton) EditFormulas();
        return true;
    }
    return Tsteppingform::eventFilter(watched, e);
}

void Trecurform::closeEvent(QCloseEvent* e) {
    if (phaseWindow) delete phaseWindow.data();
    PowerSwitch = false;
    Tsteppingform::closeEvent(e);
}

// With a model present the window opens on it at once. Otherwise the definition dialog comes
// first, over an empty backdrop, and only its acceptance leads to the real window.
void startrijen() {
    if (currentSequenceModel) {
        auto* w = new Trecurform;
        w->prepform();
        w->prepareform();
        w->setWindowState(Qt::WindowMaximized);
        w->ShowModal();
        return;
    }
    // The dialog works on a copy, so there must be a model to copy from, and the backdrop needs
    // its axes.
    currentSequenceModel = trecurobject::CreateDefault();
    auto* behind = new Trecurform;
    behind->prepform();
    behind->SetViewForStart();
    behind->showMaximized();
    int r = QDialog::Rejected;
    {
        // The inner block destroys the dialog before its parent, the backdrop, is closed.
        Tdefrecurform dialog(behind, trecurobject::CreateCopy(*currentSequenceModel));
        r = dialog.exec();
    }
    behind->close();
    if (r != QDialog::Accepted) {
        // Forgetting the default model makes the next start ask for formulas again instead of
        // opening on an empty set.
        currentSequenceModel.reset();
        return;
    }
    auto* w = new Trecurform;
    w->prepform();
    w->prepareform();
    w->needsRedraw = true;
    w->setWindowState(Qt::WindowMaximized);
    w->ShowModal();
}

}  // namespace graphing
