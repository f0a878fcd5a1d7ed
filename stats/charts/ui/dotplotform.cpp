/*
 * Shows a dot plot beside a grid with the values of the selected case. The window holds the
 * controls and the mouse handlers, while the plot object does the computing, hit testing and
 * drawing. A change usually runs through maakuitvoer, which computes, then prepareform, which
 * copies the control states and sizes into the plot and draws, and then an update of the paint
 * box. The picture lives in the bitmap from ChartBitmap(), which the drawing methods fill and
 * paintEvent copies to the screen. OpenDotPlot sets the variable and computes before it sizes the
 * grid and draws.
 */
#include "stats/charts/ui/dotplotform.h"

#include <algorithm>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/edition.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

QString DotplotQ(const std::string& s) { return codec::ToQString(s); }

// The data set the plot shows; an empty one while the program has none.
tsetup& DotplotDataSet() { return ShownDataSet(); }

QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const char* caption, bool checked)
{
    auto* b = new QCheckBox(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    return b;
}

}  // namespace

// ------------------------------------------------------------------------------ the paint box
tdotpaintbox::tdotpaintbox(Tdotplotform& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName("PaintBox1");
    // Without tracking, Qt sends move events just while a button is down, and the pointing hand
    // that Hover asks for would not appear.
    setMouseTracking(true);
    setMinimumSize(200, 150);
}

void tdotpaintbox::paintEvent(QPaintEvent*)
{
    canvas::tbitmap& b = ChartBitmap();
    // A bitmap of another size than the widget is drawn again here, which is how a resize reaches
    // the picture. With equal sizes the existing bitmap is copied, so a handler must draw into it
    // before it calls update(). Redraw would not do here, since it would schedule another paint
    // event.
    if (b.Width() != width() || b.Height() != height()) form_.tekendotplot(canvas::clWhite);
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, b.Image());
}

void tdotpaintbox::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // The plot works in paint box coordinates, but the popup menu needs the screen position, so
    // both are passed on.
    form_.PaintBox1MouseDown(at.x(), at.y(), e->button(), e->modifiers(), e->globalPosition().toPoint());
}

void tdotpaintbox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    form_.PaintBox1MouseMove(at.x(), at.y(), e->buttons());
}

void tdotpaintbox::mouseReleaseEvent(QMouseEvent* e) { form_.PaintBox1MouseUp(e->position().toPoint().y()); }

// As the window system reports a double click: the double click first, then the press.
void tdotpaintbox::mouseDoubleClickEvent(QMouseEvent* e)
{
    form_.PaintBox1DblClick();
    mousePressEvent(e);
}

void tdotpaintbox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // This marks the separators and draws nothing; the paint event that follows finds the size
    // mismatch and draws.
    form_.Panel3Resize();
}

// ------------------------------------------------------------------------------ the window
Tdotplotform::Tdotplotform(QWidget* parent) : common::TshoweditForm(parent)
{
    // Builds the window from left to right: grid, paint box, button panel. The signals are
    // connected near the end, after the starting values are set, so that filling the controls runs
    // no handler on a half-built window.
    setObjectName("dotplotform");
    setWindowTitle("Dotplot");
    resize(900, 560);
    const tchartframe frame = MakeChartFrame(*this, "Dotplot");
    Histogram1 = frame.Histogram1;
    Splitsen1 = NamedItem(Histogram1, "Splitsen1", "Divide");
    Titel1 = NamedItem(Histogram1, "Titel1", "Title...");
    AddMenuFoot(Histogram1, "Variabele1", "Variable").Into(Variabele1, Buttonszichtbaar1, Sluiten1);

    QHBoxLayout* body = frame.body;
    body->setSpacing(0);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* gridbox = new QVBoxLayout(GroupBox1);
    gridbox->setContentsMargins(2, 2, 2, 2);
    DrawGrid1 = new widgets::TDrawGrid(GroupBox1);
    DrawGrid1->setObjectName("DrawGrid1");
    DrawGrid1->SetColCount(2);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetRowCount(1);
    DrawGrid1->DefaultDrawing = false;
    // The four extra pixels leave two above and two below the text, which OnDrawCell counts on
    // when it places the baseline.
    DrawGrid1->SetDefaultRowHeight(DrawGrid1->fontMetrics().height() + 4);
    // Copying and drawing both take their text from CellText, so the copied grid matches the shown
    // one.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) { return CellText(col, row); });
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned state) {
        const bool fixed = (state & widgets::gdFixed) != 0;
        p.fillRect(rect, fixed ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
        p.setPen(Qt::black);
        // drawText takes the baseline, not the top: with a cell top of 40 and an ascent of 12 the
        // text stands at 40 + 2 + 12 = 54.
        p.drawText(rect.left() + 5, rect.top() + 2 + p.fontMetrics().ascent(), DotplotQ(CellText(col, row)));
    };
    gridbox->addWidget(DrawGrid1);
    body->addWidget(GroupBox1);

    Panel3 = new QWidget(this);
    Panel3->setObjectName("Panel3");
    auto* panel3 = new QVBoxLayout(Panel3);
    panel3->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new tdotpaintbox(*this, Panel3);
    panel3->addWidget(PaintBox1);
    // The stretch factor gives the paint box the spare width; the grid's box gets a fixed width in
    // prepform.
    body->addWidget(Panel3, 1);

    QVBoxLayout* side = AddButtonPanel(*this, body, Panel1);
    Button1 = NamedButton(Panel1, "Button1", "Variable");
    Button5 = NamedButton(Panel1, "Button5", "Divide");
    Button4 = NamedButton(Panel1, "Button4", "Title");
    for (QPushButton* b : {Button1, Button5, Button4}) side->addWidget(b);

    GroupBox4 = new QGroupBox("View", Panel1);
    GroupBox4->setObjectName("GroupBox4");
    auto* view = new QHBoxLayout(GroupBox4);
    SpeedButton2 = new QToolButton(GroupBox4);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setText("One plot");
    SpeedButton2->setToolTip("One plot");
    // SpeedButton3Click reads this tag to tell the buttons apart: 1 means per group, and another
    // value means one plot.
    SpeedButton2->setProperty("tag", 2);
    SpeedButton3 = new QToolButton(GroupBox4);
    SpeedButton3->setObjectName("SpeedButton3");
    SpeedButton3->setText("Per group");
    SpeedButton3->setToolTip("Per group");
    SpeedButton3->setProperty("tag", 1);
    for (QToolButton* b : {SpeedButton2, SpeedButton3}) {
        b->setCheckable(true);
        // Auto-exclusive buttons under one parent act as a radio pair, so prepareform needs to
        // check just the one that applies.
        b->setAutoExclusive(true);
        view->addWidget(b);
    }
    side->addWidget(GroupBox4);

    GroupBox5 = new QGroupBox("Dots", Panel1);
    GroupBox5->setObjectName("GroupBox5");
    auto* dots = new QGridLayout(GroupBox5);
    // The older edition's form has no radius label and no median interval.
    const bool older = Edition().classicdotplot;
    if (!older) {
        Label1 = new QLabel("Radius", GroupBox5);
        Label1->setObjectName("Label1");
    }
    LMDSpinEdit1 = new QSpinBox(GroupBox5);
    LMDSpinEdit1->setObjectName("LMDSpinEdit1");
    LMDSpinEdit1->setRange(1, 100);
    LMDSpinEdit1->setValue(plot.Radius);
    CheckBox4 = NamedCheckBox(GroupBox5, "CheckBox4", "Visible", true);
    if (Label1) dots->addWidget(Label1, 0, 0);
    dots->addWidget(LMDSpinEdit1, 0, 1);
    dots->addWidget(CheckBox4, 1, 0, 1, 2);
    side->addWidget(GroupBox5);

    GroupBox2 = new QGroupBox(older ? "Separator" : "Separators", Panel1);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setToolTip("Click with the mouse on the x-axis. Delete with right mouse click.");
    auto* separators = new QVBoxLayout(GroupBox2);
    CheckBox1 = NamedCheckBox(GroupBox2, "CheckBox1", "Visible", false);
    RadioButton1 = new QRadioButton("Counts", GroupBox2);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("Percentages", GroupBox2);
    RadioButton2->setObjectName("RadioButton2");
    for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(RadioButton1),
                       static_cast<QWidget*>(RadioButton2)})
        separators->addWidget(w);
    side->addWidget(GroupBox2);

    GroupBox3 = new QGroupBox("Boxplot", Panel1);
    GroupBox3->setObjectName("GroupBox3");
    auto* box = new QVBoxLayout(GroupBox3);
    CheckBox2 = NamedCheckBox(GroupBox3, "CheckBox2", "Visible", false);
    CheckBox3 = NamedCheckBox(GroupBox3, "CheckBox3", "Outliers", false);
    if (!older) LMDCheckBox2 = NamedCheckBox(GroupBox3, "LMDCheckBox2", "Interval median population", false);
    // The older edition creates no LMDCheckBox2, hence the null test here and wherever that box is
    // used later.
    for (QCheckBox* b : {CheckBox2, CheckBox3, LMDCheckBox2})
        if (b) box->addWidget(b);
    // Hiding the box does not take it out of use: prepareform still reads its state, which starts
    // unticked.
    CheckBox3->setVisible(ActiveProfile().selbol_boxplot_uitschieters);
    side->addWidget(GroupBox3);
    side->addStretch(1);

    AddPanelFoot(Panel1, side, "BitBtn2").Into(editorbutton, BitBtn4, BitBtn2, helpbtn, okbtn);

    // The menu is not tied to a widget's context menu; PaintBox1MouseDown opens it when the plot's
    // Press returns true.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Verwijderschuif1 = NamedItem(PopupMenu1, "Verwijderschuif1", older ? "Delete shift" : "Delete separator");

    OnCommand(Button1, Variabele1, this, [this] { Button1Click(); });
    OnCommand(Button5, Splitsen1, this, [this] { Button5Click(); });
    OnCommand(Button4, Titel1, this, [this] { Button4Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton2); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, &Tdotplotform::LMDSpinEdit1Change);
    // The clicked signal comes from the user's click and not from setChecked, so code can set
    // these boxes without starting a redraw.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{CheckBox4, CheckBox1, RadioButton1, RadioButton2, CheckBox2})
        connect(b, &QAbstractButton::clicked, this, &Tdotplotform::CheckBoxClick);
    // The older edition binds the outliers box to the common view handler: ticking it does not
    // switch the box plot on.
    connect(CheckBox3, &QCheckBox::clicked, this, older ? &Tdotplotform::CheckBoxClick : &Tdotplotform::OverlayOptionClick);
    if (LMDCheckBox2) connect(LMDCheckBox2, &QCheckBox::clicked, this, &Tdotplotform::OverlayOptionClick);
    connect(Buttonszichtbaar1, &QAction::triggered, this, &Tdotplotform::Buttonszichtbaar1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tdotplotform::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tdotplotform::BitBtn2Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tdotplotform::HelpBtnClick);
    OnCommand(okbtn, Sluiten1, this, [this] { close(); });
    connect(Verwijderschuif1, &QAction::triggered, this, &Tdotplotform::Verwijderschuif1Click);

    // The selected case is a zero-based index, and -1 stands for no case, for which CellText
    // leaves the value column empty.
    plot.SelectedCase = DotplotDataSet().cases->Count() > 0 ? 0 : -1;
    GroupBox1->setTitle(DotplotQ(rtl::Format("Recno %d of %d", {1, DotplotDataSet().cases->Count()})));
}

Tdotplotform::~Tdotplotform() = default;

void Tdotplotform::SetVariable(tvariabele* v)
{
    // The handle is what the window keeps; the plot's plain pointer is looked up from it again
    // before each computation in maakuitvoer and each drawing in prepareform. A null variable
    // gives an empty handle.
    variable_ = v ? tvariablehandle(DotplotDataSet(), v) : tvariablehandle();
    plot.Variable = v;
}

// The search runs in the current data set at the time of the call, so the result can be null and
// callers should not store it.
tvariabele* Tdotplotform::Variable() const { return variable_.Find(CurrentDataSet.get()); }

void Tdotplotform::maakuitvoer()
{
    // The pointer is refreshed first, because the data set may have changed since the last
    // computation.
    plot.Variable = Variable();
    plot.maakuitvoer(DotplotDataSet());
}

void Tdotplotform::prepform()
{
    // Sets the column widths and the fixed width of the grid's box. It must run before
    // prepareform, which hands that width to the plot.
    const QFontMetrics metrics = DrawGrid1->fontMetrics();
    // At least the header's width, so that "Name" is not cut off.
    int widest = metrics.horizontalAdvance(QStringLiteral("Name"));
    const tvarlist& variables = *DotplotDataSet().variables;
    for (int i = 0; i < variables.Count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(DotplotQ(variables[i].name)));
    // Ten pixels of room are added to the text: a widest name of 70 pixels gives a column of 80.
    DrawGrid1->SetColWidth(0, widest + 10);
    // The value column lists the selected case's values, so it is as wide as the widest value of
    // any case: a click on another dot shows each number whole too.
    const tsetup& ds = DotplotDataSet();
    int widestValue = metrics.horizontalAdvance(QStringLiteral("Value"));
    for (const auto& c : ds.cases->Items())
        for (int i = 0; i < variables.Count(); ++i) {
            bool nottext = false, asnumber = false;
            // This visits each variable of each case, so the cost grows with the product of the
            // two counts; OpenDotPlot calls it once, not at every redraw.
            widestValue = std::max(widestValue, metrics.horizontalAdvance(DotplotQ(CaseValueText(&ds, &variables[i], c.get(), nottext, asnumber))));
        }
    // The default width is the lower limit: with a default of 64, a widest value of 40 keeps 64,
    // while one of 80 gives 90.
    DrawGrid1->SetColWidth(1, std::max(DrawGrid1->DefaultColWidth(), widestValue + 10));
    // The grid's frame and the box's margins come on top, so that both columns show whole.
    const QMargins m = GroupBox1->contentsMargins() + GroupBox1->layout()->contentsMargins();
    GroupBox1->setFixedWidth(DrawGrid1->ColWidth(0) + DrawGrid1->ColWidth(1) + 10 + 2 * DrawGrid1->frameWidth() +
                             m.left() + m.right());
}

void Tdotplotform::prepareform(canvas::TColor colour)
{
    // Brings the controls in line with the data set and the plot, copies the view options and
    // sizes into the plot, and lets it draw into the bitmap. It neither resizes nor clears the
    // bitmap itself; tekendotplot does that first when a fresh picture is needed.
    tsetup& ds = DotplotDataSet();
    const bool divided = ds.grouped && ds.firstgrouping;
    SpeedButton2->setVisible(divided);
    SpeedButton3->setVisible(divided);
    // One row is added for the header, so row 1 shows the variable at index 0.
    DrawGrid1->SetRowCount(ds.variables->Count() + 1);
    {
        // A changed value would otherwise emit valueChanged, and LMDSpinEdit1Change would compute
        // and call this method again from within.
        const QSignalBlocker quiet(LMDSpinEdit1);
        LMDSpinEdit1->setValue(plot.Radius);
    }
    prepareeditorbuttons(editorbutton);
    Panel1->setVisible(Buttonszichtbaar1->isChecked());
    // Showing or hiding the panel takes effect in the layout later on. Activating it now makes the
    // widths and positions read below the new ones.
    if (QLayout* l = layout()) l->activate();
    (plot.ShowsGroups(ds) ? SpeedButton3 : SpeedButton2)->setChecked(true);

    plot.Variable = Variable();
    plot.View.dots = CheckBox4->isChecked();
    plot.View.separators = CheckBox1->isChecked();
    plot.View.percentages = RadioButton2->isChecked();
    plot.View.boxplot = CheckBox2->isChecked();
    plot.View.outliers = CheckBox3->isChecked();
    // In the older edition the box does not exist and the interval stays off.
    plot.View.medianinterval = LMDCheckBox2 && LMDCheckBox2->isChecked();
    plot.Geometry.width = PaintBox1->width();
    plot.Geometry.height = PaintBox1->height();
    // With the panel hidden, the right edge is the paint box's own width. Before the window is
    // shown, isVisible() is false for the panel too, so the first call from OpenDotPlot takes this
    // branch.
    plot.Geometry.rightedge = Panel1->isVisible() ? Panel1->x() : PaintBox1->width();
    plot.Geometry.groupboxwidth = GroupBox1->width();
    plot.prepareform(ds, ChartBitmap(), colour);
}

bool Tdotplotform::tekendotplot(canvas::TColor colour)
{
    // An exception while drawing becomes a false result, so it does not escape into a Qt event
    // handler such as paintEvent. The bitmap may then be partly drawn.
    try {
        canvas::tbitmap& b = ChartBitmap();
        // The lower limit of 1 keeps the bitmap from having no pixels when the paint box is
        // collapsed. If prepareform changes the layout afterwards, the sizes differ and the next
        // paint event draws again.
        b.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
        canvas::tcanvas& c = b.Canvas();
        // Font, brush and pen are set anew each time, so that nothing left over from an earlier
        // drawing carries into this one.
        c.Font = ChartFont();
        c.Brush = canvas::tbrush{colour, canvas::bsSolid};
        c.Pen = canvas::tpen{};
        c.FillRect(canvas::Rect(0, 0, b.Width(), b.Height()));
        int height = 0;
        // The title goes onto the cleared bitmap before the plot is drawn, so this order must
        // stay.
        DrawTextOnBitmap(b, plot.Title, height);
        prepareform(colour);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Tdotplotform::Redraw()
{
    // Draws the whole picture from the results already there. When the data, the variable or the
    // radius has changed, maakuitvoer has to run first.
    tekendotplot(canvas::clWhite);
    PaintBox1->update();
}

void Tdotplotform::Recompute()
{
    // Computes again and draws over the present bitmap, then refreshes the grid as well, because
    // the selected case may have changed.
    maakuitvoer();
    prepareform(canvas::clWhite);
    PaintBox1->update();
    DrawGrid1->viewport()->update();
}

void Tdotplotform::ShowRecordNumber()
{
    // The index counts from zero and the title from one: index 4 of 20 cases shows as "Recno 5 of
    // 20".
    GroupBox1->setTitle(DotplotQ(rtl::Format("Recno %d of %d", {plot.SelectedCase + 1, DotplotDataSet().cases->Count()})));
}

std::string Tdotplotform::CellText(int col, int row) const
{
    if (row == 0) return col == 0 ? "Name" : "Value";
    tsetup& ds = DotplotDataSet();
    // The grid may ask for a row beyond the variables, for instance when the data set has become
    // smaller; such a row is empty. With 3 variables, row 3 reads index 2 and row 4 gives an empty
    // text.
    if (row - 1 >= ds.variables->Count()) return "";
    const tvariabele& v = (*ds.variables)[row - 1];
    if (col == 0) return v.name;
    // An index of -1, or one past the last case, gives an empty value while the names stay
    // visible.
    if (plot.SelectedCase < 0 || plot.SelectedCase >= ds.cases->Count()) return "";
    bool nottext = false, asnumber = false;
    return CaseValueText(&ds, &v, ds.cases->Items()[size_t(plot.SelectedCase)].get(), nottext, asnumber);
}

// ------------------------------------------------------------------------------ handlers
void Tdotplotform::Button1Click()
{
    if (!CurrentDataSet) return;
    tvariabele* v = ChooseChartVariable(*this, "Dotplot", HelpContext, 19, 1, false);
    // Without a chosen variable the plot stays as it was, since nothing has been changed up to
    // here.
    if (!v) return;
    SetVariable(v);
    // The variable's summary is updated before maakuitvoer, the same order as in OpenDotPlot.
    UpdateVariableSummary(*CurrentDataSet, *v);
    maakuitvoer();
    plot.schoneschuiven(DotplotDataSet());
    Redraw();
}

void Tdotplotform::Button5Click()
{
    if (!DivideFromChart(*this)) return;
    tsetup& ds = DotplotDataSet();
    // When the data set is no longer divided, prepareform hides both view buttons, so the user
    // could not leave the per-group view by hand.
    if (!(ds.grouped && ds.firstgrouping)) plot.PerGroup = false;
    maakuitvoer();
    plot.schoneschuiven(ds);
    // This first pass settles the buttons and the layout, so that Redraw then sizes the bitmap to
    // the resulting paint box.
    prepareform(canvas::clWhite);
    Redraw();
}

void Tdotplotform::Button4Click()
{
    if (!AskChartTitle(*this, "Title for the bar chart", plot.Title)) return;
    prepareform(canvas::clWhite);
    Redraw();
}

void Tdotplotform::SpeedButton3Click(QToolButton* pressed)
{
    // Serves both view buttons: SpeedButton2 has tag 2 and gives false, SpeedButton3 has tag 1 and
    // gives true.
    const bool pergroup = pressed->property("tag").toInt() == 1;
    const bool changed = pergroup != plot.PerGroup;
    plot.PerGroup = pergroup;
    // A click on the button that is already down leaves the mode as it is and skips this step,
    // though the plot is still computed and drawn again.
    if (changed) plot.schoneschuiven(DotplotDataSet());
    maakuitvoer();
    prepareform(canvas::clWhite);
    Redraw();
}

void Tdotplotform::LMDSpinEdit1Change(int value)
{
    // Without a variable the new radius is not taken over, and the next prepareform puts the
    // plot's own radius back in the box.
    if (value < 1 || !Variable()) return;
    plot.Radius = value;
    // The radius is an input to the computation here, so a redraw alone is not enough.
    maakuitvoer();
    prepareform(canvas::clWhite);
    Redraw();
}

void Tdotplotform::CheckBoxClick()
{
    // The handler need not know which box was clicked, because prepareform reads them all. These
    // options change the drawing, so nothing is computed again.
    prepareform(canvas::clWhite);
    PaintBox1->update();
}

void Tdotplotform::OverlayOptionClick()
{
    // The outliers and the median interval belong to the box plot, so a click on either one turns
    // it on. The setChecked call emits no clicked signal, so CheckBoxClick does not draw a second
    // time.
    if (!CheckBox2->isChecked()) CheckBox2->setChecked(true);
    prepareform(canvas::clWhite);
    PaintBox1->update();
}

void Tdotplotform::Buttonszichtbaar1Click()
{
    // The item's own check has turned already.
    Redraw();
}

void Tdotplotform::BitBtn4Click()
{
    // Drawing first makes the output match the present size and settings, even if no paint event
    // has come since the last change.
    tekendotplot(canvas::clWhite);
    ShowBitmapOutput(ChartBitmap(), this);
}

void Tdotplotform::BitBtn2Click()
{
    tekendotplot(canvas::clWhite);
    woordForm().plaatjenaarword(ChartBitmap().Image());
}

void Tdotplotform::HelpBtnClick() { ShowHelpTopic(HelpContext); }

void Tdotplotform::Verwijderschuif1Click()
{
    // The separator is the one the press made active; without one there is nothing to delete.
    if (!plot.ActiveSeparator) return;
    plot.DeleteSeparator(plot.ActiveSeparator);
    // Removing a separator changes the intervals, so their counts must be computed again and not
    // just redrawn.
    Recompute();
}

void Tdotplotform::PaintBox1MouseDown(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                      const QPoint& global)
{
    // Ctrl with a press counts as the right button.
    const bool right = button == Qt::RightButton || (modifiers & Qt::ControlModifier);
    // Press can change both the selection and the separators, so the old values are kept for the
    // comparison afterwards.
    const int selected = plot.SelectedCase;
    const size_t separators = plot.Separators.size();
    if (plot.Press(DotplotDataSet(), x, y, right)) {
        // popup() returns at once, so the release of the mouse button can arrive while the menu is
        // open; PaintBox1MouseUp allows for that.
        PopupMenu1->popup(global);
        return;
    }
    if (plot.ActiveSeparator) return;  // a separator was grabbed: the press ends there
    if (plot.SelectedCase != selected) ShowRecordNumber();
    // Only another dot selected: the picture changes around the two dots alone.
    if (plot.Separators.size() == separators && plot.RedrawSelection(DotplotDataSet(), ChartBitmap(), selected)) {
        // A move from case 4 to case 9 with two separators before and after ends here if
        // RedrawSelection succeeds. A press that brings the separators from two to three goes on
        // to Recompute.
        PaintBox1->update();
        DrawGrid1->viewport()->update();
        return;
    }
    Recompute();
}

void Tdotplotform::PaintBox1MouseMove(int x, int y, Qt::MouseButtons buttons)
{
    // While the left button is down the move belongs to a drag, and the hover test is skipped even
    // when Drag returns false.
    if (buttons & Qt::LeftButton) {
        if (plot.Drag(DotplotDataSet(), x, y)) {
            // The older edition prepares the whole window again, which recounts the intervals.
            if (Edition().classicdotplot)
                prepareform(canvas::clWhite);
            else
                plot.drawdotplot(DotplotDataSet(), ChartBitmap(), canvas::clWhite);
            PaintBox1->update();
        }
        return;
    }
    const bool over = plot.Hover(DotplotDataSet(), x, y);
    PaintBox1->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Tdotplotform::PaintBox1MouseUp(int y)
{
    // The menu opened by the press works on the separator it was opened for.
    if (!PopupMenu1->isVisible()) plot.Release(y);
}

void Tdotplotform::PaintBox1DblClick()
{
    // A false result means there is nothing to redraw. In either case mouseDoubleClickEvent goes
    // on to handle the press.
    if (!plot.DoubleClick()) return;
    plot.drawdotplot(DotplotDataSet(), ChartBitmap(), canvas::clWhite);
    PaintBox1->update();
}

void Tdotplotform::Panel3Resize()
{
    // Marks each separator and leaves the drawing to the next paint event, so a run of resize
    // events stays cheap.
    for (auto& s : plot.Separators) s->Dirty = true;
}

void OpenDotPlot(tvariabele& variable)
{
    auto* w = new Tdotplotform;
    w->SetVariable(&variable);
    if (CurrentDataSet) UpdateVariableSummary(*CurrentDataSet, variable);
    // Without a data set the plot starts as one plot; with one, it starts per group when the cases
    // are grouped.
    w->plot.PerGroup = CurrentDataSet && CurrentDataSet->grouped;
    w->plot.Title.clear();
    // The order counts: maakuitvoer supplies the results, prepform fixes the width of the grid's
    // box, and prepareform uses both for the first picture.
    w->maakuitvoer();
    w->prepform();
    w->prepareform(canvas::clWhite);
    w->ShowModal();
}

}  // namespace stats
