/*
 * Runs the two-plane window: mouse input on the left plane becomes figures or traced points, and
 * their images under f appear on the right. Drawing has two layers: tcomplexpicture keeps the
 * bitmaps and the recorded figures, while crosses and rubber bands are marks laid over them,
 * described by the window's flags and points. Show puts both layers up; ShowMarks renews only the
 * marks. prepareform must run before the window is usable, since it fills the views that every
 * pixel conversion rests on. The definition dialog works directly on the shared current model, so
 * the code that opens it takes a copy first and puts that back when the dialog is not accepted.
 */
#include "graphing/modules/calculus/ui/complexform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "common/frame/titlepanel.h"
#include "graphing/formula/funtab1.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/calculus/ui/defcomplexform.h"
#include "graphing/modules/study/studystate.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace graphing {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

// FormatNumber writes into its second argument, so this only wraps it to give the text as a
// result.
std::string Number(extended v)
{
    std::string text;
    FormatNumber(-1, text, v);
    return text;
}

// The screen's horizontal over vertical dots per inch.
double DpiRatio(const QWidget* w)
{
    // A screen that reports no vertical resolution counts as square, which also avoids a division
    // by zero. With 120 by 96 dots per inch the ratio is 1.25.
    const int y = w->logicalDpiY();
    return y > 0 ? double(w->logicalDpiX()) / y : 1.0;
}

// The arms reach 10 pixels to each side of p. The pen must be set beforehand, as Inverting does.
void Cross(canvas::tcanvas& c, QPoint p)
{
    c.MoveTo(p.x() - 10, p.y());
    c.LineTo(p.x() + 10, p.y());
    c.MoveTo(p.x(), p.y() - 10);
    c.LineTo(p.x(), p.y() + 10);
}

// Black in not-xor mode turns each pixel into its inverse, so a mark shows on white as well as on
// coloured figures. The clear brush keeps rectangles and ellipses from covering what they enclose.
void Inverting(canvas::tcanvas& c)
{
    c.Pen.Color = canvas::clBlack;
    c.Pen.Mode = canvas::pmNotXor;
    c.Brush.Style = canvas::bsClear;
}

// The border itself counts as outside. For a rectangle from x = 10 to x = 50, only 11 to 49 are
// inside.
bool Inside(const QRect& r, int x, int y) { return x > r.left() && x < r.right() && y > r.top() && y < r.bottom(); }

}  // namespace

// The mouse handlers pass the event on only when a callback is set; calling an empty std::function
// would throw.
void tcomplexbox::mousePressEvent(QMouseEvent* e)
{
    if (down)
        down(e);
}
void tcomplexbox::mouseMoveEvent(QMouseEvent* e)
{
    if (moved)
        moved(e);
}
void tcomplexbox::mouseReleaseEvent(QMouseEvent* e)
{
    if (up)
        up(e);
}
// The base class handles the resize first, so the callback draws on a box that has already
// adapted.
void tcomplexbox::resizeEvent(QResizeEvent* e)
{
    common::toverlaypaintbox::resizeEvent(e);
    if (resized)
        resized();
}

// Builds the controls and connects them, but draws nothing: the views get their values in
// prepareform, which the caller must run next.
Tcomplexform::Tcomplexform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("complexform"));
    setWindowTitle(QStringLiteral("Complex functions"));
    // Closing frees the window, so it has to be created with new, and a pointer to it must not be
    // used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 700);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* title = new common::ttitlepanel(this, QStringLiteral("Complex functions"));
    auto button = [title](const char* name, const char* text, const char* hint) {
        return title->AddButton(name, QString::fromUtf8(text), QString::fromUtf8(hint));
    };
    BitBtn7 = button("BitBtn7", "Clipboard", "Clipboard");
    BitBtn6 = button("BitBtn6", "Printer", "Printer");
    BitBtn9 = button("BitBtn9", "f(z)", "Edit formula");
    SpeedButton1 = button("SpeedButton1", "Grid", "Grid");
    SpeedButton2 = button("SpeedButton2", "Polar grid", "Polar grid");
    SpeedButton7 = button("SpeedButton7", "Follow", "Follow");
    SpeedButton8 = button("SpeedButton8", "Line", "Line");
    SpeedButton10 = button("SpeedButton10", "Circle", "Circle");
    SpeedButton9 = button("SpeedButton9", "Rectangle", "Rectangle");
    SpeedButton4 = button("SpeedButton4", "Zoom in", "Zoom in");
    ToolGroup = new QButtonGroup(this);
    ToolGroup->setExclusive(true);
    // The ids are the values that the member tool takes and that PaintBox1MouseUp switches on. A
    // new tool needs an id here and a case there.
    const std::pair<QToolButton*, int> tools[] = {
        {SpeedButton7, 5}, {SpeedButton8, 1}, {SpeedButton10, 3}, {SpeedButton9, 2}, {SpeedButton4, 0}};
    for (const auto& [b, id] : tools) {
        b->setCheckable(true);
        ToolGroup->addButton(b, id);
    }
    // Line is the tool at the start, so checkedId() gives 1 until another button is chosen.
    SpeedButton8->setChecked(true);
    SpeedButton3 = button("SpeedButton3", "Original", "Original");
    tracebutton = button("tracebutton", "Trace", "Trace");
    tracebutton->setCheckable(true);
    Vierkantbutton = button("Vierkantbutton", "Square", "Square");
    Veegbutton = button("Veegbutton", "Erase", "Erase");
    TrackBar1 = new QSlider(Qt::Horizontal, title->ToolBar1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QStringLiteral("Number of points to calculate"));
    // Moving the slider redraws nothing by itself. Its value is read at the next drawing action,
    // so it applies from then on.
    TrackBar1->setRange(1, 11);
    TrackBar1->setValue(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setFixedWidth(90);
    title->AddWidget(TrackBar1);
    CheckBox1 = new QCheckBox(QStringLiteral("Connect calculated points"), title->ToolBar1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    title->AddWidget(CheckBox1);
    editorbutton = makeeditorbutton(title->ToolBar1);
    title->AddWidget(editorbutton);
    BitBtn5 = button("BitBtn5", "Help", "Help");
    BitBtn8 = button("BitBtn8", "Main menu", "Main menu");
    outer->addWidget(title);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Together with the minimum size below, this keeps either plane from being dragged away to
    // nothing.
    Splitter1->setChildrenCollapsible(false);
    PaintBox1 = new tcomplexbox(Splitter1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox2 = new tcomplexbox(Splitter1);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    for (tcomplexbox* b : {PaintBox1, PaintBox2}) {
        // Without tracking, Qt sends moves only while a button is held, and tracing has to follow
        // the bare pointer.
        b->setMouseTracking(true);
        b->setMinimumSize(150, 150);
        Splitter1->addWidget(b);
    }
    Splitter1->setSizes({500, 500});
    // The formula is a child of the right plane and floats over its corner. It is for display
    // only; changes go through the definition dialog.
    Formule1 = new Tformule(PaintBox2);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->Color = canvas::clWhite;
    Formule1->kanchange = false;
    Formule1->move(4, 4);
    outer->addWidget(Splitter1, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel1"));
    auto* bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(8, 4, 8, 4);
    auto label = [bottom](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), bottom);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto edit = [bottom](const char* name) {
        auto* e = new QLineEdit(bottom);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(110);
        return e;
    };
    Label1 = label("Label1", "x =");
    Edit1 = edit("Edit1");
    Label2 = label("Label2", "y =");
    Edit2 = edit("Edit2");
    Label3 = label("Label3", "u =");
    Label7 = label("Label7", "....");
    Label4 = label("Label4", "v =");
    Label8 = label("Label8", "....");
    // A fixed least width keeps the row from shifting while the read-out changes length during
    // tracing.
    for (QLabel* l : {Label7, Label8})
        l->setMinimumWidth(130);
    bl->addWidget(Label1);
    bl->addWidget(Edit1);
    bl->addSpacing(12);
    bl->addWidget(Label2);
    bl->addWidget(Edit2);
    bl->addStretch(1);
    bl->addWidget(Label3);
    bl->addWidget(Label7);
    bl->addSpacing(12);
    bl->addWidget(Label4);
    bl->addWidget(Label8);
    outer->addWidget(bottom);

    BitBtn6->setVisible(ActiveProfile().printen);
    PaintBox1->down = [this](QMouseEvent* e) { PaintBox1MouseDown(e); };
    PaintBox1->moved = [this](QMouseEvent* e) { PaintBox1MouseMove(e); };
    PaintBox1->up = [this](QMouseEvent* e) { PaintBox1MouseUp(e); };
    PaintBox2->down = [this](QMouseEvent* e) { PaintBox2MouseDown(e); };
    PaintBox2->moved = [this](QMouseEvent* e) { PaintBox2MouseMove(e); };
    PaintBox2->up = [this](QMouseEvent* e) { PaintBox2MouseUp(e); };
    // Layout can resize the boxes before prepareform has run. Until then there are no views to
    // draw with, so the redraw is skipped.
    for (tcomplexbox* b : {PaintBox1, PaintBox2})
        b->resized = [this] {
            if (prepared_)
                tekenassen();
        };
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn6Click(1); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(2); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(Vierkantbutton, &QToolButton::clicked, this, [this] { VierkantbuttonClick(); });
    connect(Veegbutton, &QToolButton::clicked, this, [this] { VeegbuttonClick(); });
    // Uses clicked, which Qt sends for the user's action and not for setChecked, so setting the
    // box in code causes no redraw.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(BitBtn5, &QToolButton::clicked, this, [] { ShowHelpTopic(ComplexHelpContext); });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { close(); });
    // textChanged also fires when the code itself sets the text; PaintBox1MouseMove therefore
    // raises suppressEditChange around its own writes. Both edits share one handler, because a
    // point needs both coordinates.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
}

// Defined here because the header only forward-declares Tdefcomplexform, and the unique_ptr needs
// the complete type to delete it.
Tcomplexform::~Tcomplexform() = default;

// Creates the default model when there is none. Fetch the reference anew after the dialog has run:
// New, Open or Cancel replace the object behind it.
tcomplexobject& Tcomplexform::Model()
{
    if (!currentComplexModel)
        currentComplexModel = tcomplexobject::CreateDefault();
    return *currentComplexModel;
}

void Tcomplexform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    tcomplexobject& m = Model();
    const t_assen &d = *m.domainAxes, &r = *m.rangeAxes;
    // The views are copies of the model's ranges. Zooming and squaring change only these copies,
    // which is why running prepareform again brings the original ranges back.
    pic.domainView = {d.xmin, d.xmax, d.ymin, d.ymax};
    pic.rangeView = {r.xmin, r.xmax, r.ymin, r.ymax};
    if (ActiveProfile().left_to_right) {
        Formule1->SetFunctieWithPrefix(*m.formula, "f(z) = ");
        Formule1->move(4, 4);
    } else {
        // Mirrored for right-to-left formula display.
        Formule1->SetFunctieWithPrefix(*m.formula, std::string("f") + ")" + "z" + "(" + "= ");
        Formule1->move(Label1->x() + Label1->width() + Formule1->width() + 15, 4);
    }
    // Set only now that the views are filled; from here on resizes and typed coordinates take
    // effect.
    prepared_ = true;
    tekenassen();
}

// Leaves tool and zoomRect as they are. An old zoomRect does no harm, because the mouse handlers
// consult it only while one of the pending flags is set.
void Tcomplexform::ClearFlags()
{
    domainZoomPending = rangeZoomPending = false;
    domainMarkerShown = rangeMarkerShown = false;
    dragging = rangeDragging = false;
    rubberShown = rangeRubberShown = false;
}

// Takes the slider and the check box into the picture first, so the recorded figures are redrawn
// with the present settings. The flags are cleared before Show, which would otherwise draw old
// marks at pixels that no longer fit the new view.
void Tcomplexform::tekenassen()
{
    pic.P = TrackBar1->value();
    pic.dotsOnly = !CheckBox1->isChecked();
    ClearFlags();
    pic.Redraw(Model(), PaintBox1->width(), PaintBox1->height(), PaintBox2->width(), PaintBox2->height());
    Show();
}

void Tcomplexform::Show()
{
    PaintBox1->DrawPicture(0, 0, pic.domainBitmap.Image());
    PaintBox2->DrawPicture(0, 0, pic.rangeBitmap.Image());
    ShowMarks();
}

// Reads everything from the window's state, so callers first set the flags and points and then
// call this. It leaves the bitmaps alone, which makes it enough for a moving cross or rubber band.
void Tcomplexform::ShowMarks()
{
    // The marks are drawn afresh each time, which looks as the inverting pen's erase-and-redraw.
    PaintBox1->ClearMarks();
    PaintBox2->ClearMarks();
    PaintBox1->DrawMark([this](canvas::tcanvas& c) {
        Inverting(c);
        if (rubberShown) {
            const int x1 = dragStart.x(), y1 = dragStart.y(), x2 = dragEnd.x(), y2 = dragEnd.y();
            if (tool == 1) {
                c.MoveTo(x1, y1);
                c.LineTo(x2, y2);
            } else if (tool == 3) {
                // The drag gives the box around the ellipse, not its centre and radius.
                c.Ellipse(x1, y1, x2, y2);
            } else {
                // Serves both the rectangle tool and the zoom tool.
                c.Rectangle(x1, y1, x2, y2);
            }
        }
        if (domainMarkerShown)
            Cross(c, domainMarker);
    });
    PaintBox2->DrawMark([this](canvas::tcanvas& c) {
        Inverting(c);
        // The right plane has no drawing tools, so its rubber band is a zoom rectangle whatever
        // tool is chosen.
        if (rangeRubberShown)
            c.Rectangle(rangeDragStart.x(), rangeDragStart.y(), rangeDragEnd.x(), rangeDragEnd.y());
        if (rangeMarkerShown)
            Cross(c, rangeMarker);
    });
}

// A point where f cannot be evaluated keeps its cross on the left plane, but the read-out shows
// dots and the right cross is hidden. rangeMarker then still holds the previous position, so
// rangeMarkerShown must be tested before it is used.
void Tcomplexform::tekenpunten(extended x, extended y)
{
    tcomplex w;
    const bool ok = EvaluateComplex(Model(), {x, y}, w);
    Label7->setText(ok ? Q(Number(w.re)) : QStringLiteral("..."));
    Label8->setText(ok ? Q(Number(w.im)) : QStringLiteral("..."));
    const canvas::TPoint d = pic.DomainToPixel({x, y});
    domainMarker = {d.X, d.Y};
    domainMarkerShown = true;
    rangeMarkerShown = ok;
    if (ok) {
        const canvas::TPoint p = pic.ImageToPixel(w);
        rangeMarker = {p.X, p.Y};
    }
    ShowMarks();
}

// Text that is not yet a number, such as a half-typed one, leaves the read-out and the crosses at
// the last valid point.
void Tcomplexform::Edit1Change()
{
    if (suppressEditChange || !prepared_)
        return;
    extended x = 0, y = 0;
    std::string error;
    if (TextToNumber(codec::FromQString(Edit1->text()), x, error) &&
        TextToNumber(codec::FromQString(Edit2->text()), y, error))
        tekenpunten(x, y);
}

// Expects zoomRect to be filled and one of the pending flags to be set, and works in pixels of the
// plane that was clicked.
void Tcomplexform::inzoomen(int X, int Y)
{
    if (Inside(zoomRect, X, Y)) {
        if (domainZoomPending) {
            // Pixels count downwards and the imaginary axis upwards, so the top corner gives the
            // maximum and the bottom one the minimum. If the corners convert to -1+1i and 1+0i,
            // the view becomes x from -1 to 1 and y from 0 to 1. Both corners are converted before
            // the view is replaced.
            const tcomplex a = pic.PixelToDomain(zoomRect.left(), zoomRect.top());
            const tcomplex b = pic.PixelToDomain(zoomRect.right(), zoomRect.bottom());
            pic.domainView = {a.re, b.re, b.im, a.im};
        } else if (rangeZoomPending) {
            const tcomplex a = pic.PixelToRange(zoomRect.left(), zoomRect.top());
            const tcomplex b = pic.PixelToRange(zoomRect.right(), zoomRect.bottom());
            pic.rangeView = {a.re, b.re, b.im, a.im};
        }
        // Also ends the pending zoom, since tekenassen clears the flags.
        tekenassen();
        return;
    }
    domainZoomPending = rangeZoomPending = false;
    rubberShown = rangeRubberShown = false;
    Show();
}

// Adjusts the two views separately, each to the size of its own box, and leaves the model's ranges
// alone; the Original button undoes it.
void Tcomplexform::maakvierkant()
{
    const extended r = DpiRatio(this);
    tcomplexview& d = pic.domainView;
    // The namespace must be written out: inside the class the plain name finds this method, which
    // takes no arguments.
    graphing::maakvierkant(r, PaintBox1->width(), PaintBox1->height(), d.xmin, d.xmax, d.ymin, d.ymax);
    tcomplexview& v = pic.rangeView;
    graphing::maakvierkant(r, PaintBox2->width(), PaintBox2->height(), v.xmin, v.xmax, v.ymin, v.ymax);
    tekenassen();
}

// A pending zoom takes the click before any tool does. One on this plane is applied or dropped by
// inzoomen; one on the other plane is just dropped. Neither click starts a drag.
void Tcomplexform::PaintBox1MouseDown(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (domainZoomPending) {
        inzoomen(p.x(), p.y());
        return;
    }
    if (rangeZoomPending) {
        rangeZoomPending = false;
        rangeRubberShown = false;
        ShowMarks();
        return;
    }
    dragging = true;
    rubberShown = false;
    dragStart = dragEnd = p;
    // The tool is fixed at the press, so choosing another button cannot change a drag that is
    // under way.
    tool = ToolGroup->checkedId();
}

void Tcomplexform::PaintBox1MouseMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (dragging) {
        if (tool == 5) {
            pic.P = TrackBar1->value();
            // Each move adds the step from the last position to the new one, and dragEnd then
            // advances. Moves over A, B and C therefore record A to B and B to C, which makes a
            // connected path.
            pic.AddFollowStep(Model(), pic.PixelToDomain(dragEnd.x(), dragEnd.y()), pic.PixelToDomain(p.x(), p.y()));
            dragEnd = p;
            domainMarkerShown = rangeMarkerShown = false;
            rubberShown = false;
            // The step went into the bitmaps, so they have to be shown again. The other tools move
            // only a rubber band and can do with ShowMarks.
            Show();
        } else if (tool >= 0) {
            dragEnd = p;
            rubberShown = true;
            ShowMarks();
        }
    }
    // Tracing also runs during a drag, next to the drawing tool.
    if (tracebutton->isChecked()) {
        const tcomplex z = pic.PixelToDomain(p.x(), p.y());
        // Without this, setting Edit1 would at once evaluate the new x with the old y still in
        // Edit2. The point is evaluated below from z itself, not from the rounded text.
        suppressEditChange = true;
        Edit1->setText(Q(Number(z.re)));
        Edit2->setText(Q(Number(z.im)));
        suppressEditChange = false;
        tekenpunten(z.re, z.im);
    }
}

void Tcomplexform::PaintBox1MouseUp(QMouseEvent* e)
{
    // The press that applied or dropped a zoom started no drag, so its release ends here.
    if (!dragging)
        return;
    dragging = false;
    const QPoint p = e->position().toPoint();
    dragEnd = p;
    tcomplexobject& m = Model();
    pic.P = TrackBar1->value();
    const tcomplex z0 = pic.PixelToDomain(dragStart.x(), dragStart.y()), z1 = pic.PixelToDomain(p.x(), p.y());
    switch (tool) {
    case 0:
        // Both sides must exceed 10 pixels, so that a click or a thin strip does not count as a
        // zoom. A drag from (100,100) to (150,108) is 50 wide but only 8 high and is dropped.
        if (std::abs(dragStart.x() - p.x()) > 10 && std::abs(dragStart.y() - p.y()) > 10) {
            // Sorting the corners allows a drag in any direction; Inside and inzoomen need left
            // below right and top below bottom.
            zoomRect = QRect(QPoint(std::min(dragStart.x(), p.x()), std::min(dragStart.y(), p.y())),
                             QPoint(std::max(dragStart.x(), p.x()), std::max(dragStart.y(), p.y())));
            // The zoom is not carried out yet. The rectangle stays visible until the next click
            // confirms or drops it.
            domainZoomPending = true;
            rubberShown = true;
            ShowMarks();
        } else {
            rubberShown = false;
            ShowMarks();
        }
        return;
    case 1: pic.AddLine(m, z0, z1); break;
    case 2: pic.AddRectangle(m, z0, z1); break;
    case 3: pic.AddEllipse(m, z0, z1); break;
    // Covers the follow tool, whose steps were already added while the mouse moved, and the state
    // without a tool.
    default: return;
    }
    domainMarkerShown = rangeMarkerShown = false;
    rubberShown = rangeRubberShown = false;
    Show();
}

// Mirrors the left plane's press: a zoom pending there is dropped, one pending here goes to
// inzoomen, and any other press starts dragging a new zoom rectangle.
void Tcomplexform::PaintBox2MouseDown(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (domainZoomPending) {
        domainZoomPending = false;
        rubberShown = false;
        ShowMarks();
        return;
    }
    if (rangeZoomPending) {
        inzoomen(p.x(), p.y());
        return;
    }
    rangeDragging = true;
    rangeRubberShown = false;
    rangeDragStart = rangeDragEnd = p;
}

void Tcomplexform::PaintBox2MouseMove(QMouseEvent* e)
{
    if (!rangeDragging)
        return;
    rangeDragEnd = e->position().toPoint();
    rangeRubberShown = true;
    ShowMarks();
}

// Uses the same 10 pixel limit and corner sorting as the left plane. The zoomRect is shared by
// both; rangeZoomPending tells that it now holds pixels of this one.
void Tcomplexform::PaintBox2MouseUp(QMouseEvent* e)
{
    if (!rangeDragging)
        return;
    rangeDragging = false;
    const QPoint p = e->position().toPoint();
    rangeDragEnd = p;
    if (std::abs(rangeDragStart.x() - p.x()) > 10 && std::abs(rangeDragStart.y() - p.y()) > 10) {
        zoomRect = QRect(QPoint(std::min(rangeDragStart.x(), p.x()), std::min(rangeDragStart.y(), p.y())),
                         QPoint(std::max(rangeDragStart.x(), p.x()), std::max(rangeDragStart.y(), p.y())));
        rangeZoomPending = true;
        rangeRubberShown = true;
    } else {
        rangeRubberShown = false;
    }
    ShowMarks();
}

namespace {

// What a file of the model would hold: a definition taken over unchanged changes nothing.
std::vector<uint8_t> ComplexModelBytes(tcomplexobject& m)
{
    // Comparing saved bytes covers everything the file would hold, without a comparison for each
    // field.
    stream::MemoryStream s;
    m.SaveToStream(s);
    return s.Bytes();
}

}  // namespace

// The starter's dialog has precedence. Otherwise one is made at the first need and kept for later
// calls. It has this window as parent as well as the unique_ptr, which is fine: the member is
// destroyed before the QWidget base would delete its children.
Tdefcomplexform& Tcomplexform::DefinitionDialog()
{
    if (definitionDialog)
        return *definitionDialog;
    if (!owndialog_)
        owndialog_ = std::make_unique<Tdefcomplexform>(this);
    return *owndialog_;
}

bool Tcomplexform::SaveDocument()
{
    // Keeps "i" known as a name while saving, because the dialog compiles the formula again.
    const tcomplexunit unit;
    Tdefcomplexform& d = DefinitionDialog();
    // The dialog's Save first takes its controls into the model. They have to be filled from the
    // current model beforehand, or old contents would overwrite it.
    d.prepareform();
    if (!d.Bewaar1Click())
        return false;
    SetDocumentChanged(false);
    return true;
}

void Tcomplexform::BitBtn9Click()
{
    // "i" is a name while the dialog compiles, also in a window not opened by the starter.
    const tcomplexunit unit;
    // The dialog writes to the current model even before OK: presets change the axes at once, and
    // New and Open replace the model. This copy is what Cancel returns to.
    auto copy = tcomplexobject::CreateCopy(Model());
    Tdefcomplexform* d = &DefinitionDialog();
    d->documentguard->SetWindow(this);  // the starter's dialog does not stand on the window
    d->prepareform();
    const int r = execdialog(*d);
    // The comparison must come before copy is reset. It also runs for "Main menu", so that closing
    // the window knows of changes made in the dialog.
    if ((r == QDialog::Accepted || r == MainMenuResult) && ComplexModelBytes(*copy) != ComplexModelBytes(Model()))
        SetDocumentChanged();
    if (r == QDialog::Accepted) {
        // An accepted definition starts with empty planes; figures drawn before it are not carried
        // over.
        pic.figures.clear();
        copy.reset();
        prepareform();
        // Shows the point still standing in the edits under the new function.
        Edit1Change();
    } else if (r == MainMenuResult) {
        // What the dialog made is kept: closing asks about it.
        copy.reset();
        close();
    } else {
        // The copy becomes the current model again. The figures are kept, and prepareform redraws
        // them with the restored definition.
        currentComplexModel = std::move(copy);
        prepareform();
    }
}

// Ends any drag, but leaves the crosses as they are. The grid is added to what is already drawn,
// as the figures are not cleared.
void Tcomplexform::SpeedButton1Click()
{
    dragging = rangeDragging = false;
    pic.P = TrackBar1->value();
    pic.AddGrid(Model());
    Show();
}

void Tcomplexform::SpeedButton2Click()
{
    pic.P = TrackBar1->value();
    pic.AddPolarGrid(Model());
    domainMarkerShown = rangeMarkerShown = false;
    rubberShown = rangeRubberShown = false;
    Show();
}

// Returns both views to the model's ranges; unlike Erase it keeps the figures.
void Tcomplexform::SpeedButton3Click() { prepareform(); }

// Removes the figures but keeps the present zoom, since only prepareform resets the views.
void Tcomplexform::VeegbuttonClick()
{
    pic.figures.clear();
    tekenassen();
}

// A full redraw is needed, because the setting applies to the figures already drawn as well.
void Tcomplexform::CheckBox1Click() { tekenassen(); }

QImage Tcomplexform::OutputPicture() const
{
    const QImage a = PaintBox1->Composed(), b = PaintBox2->Composed();
    // One white column separates the planes. Two boxes of 500 pixels give a width of 1001, with
    // the left one at 0 to 499 and the right one from 501.
    QImage out(a.width() + b.width() + 1, std::max(a.height(), b.height()) + 1, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + 1, 0, b);
    return out;
}

void Tcomplexform::BitBtn6Click(int tag)
{
    QImage picture = OutputPicture();
    if (tag == 2) {
        // Only the printed picture gets a frame. An outline one pixel thick reaches one pixel
        // beyond the given size, hence the minus 1: at a width of 1001 the right edge falls on the
        // last column, 1000.
        QPainter p(&picture);
        p.setPen(Qt::black);
        p.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
        // The painter has to let go of the image before it is handed on.
        p.end();
        PrintOrCopyBitmap(picture, this);
    } else {
        QGuiApplication::clipboard()->setImage(picture);
    }
}

// Recorded figures stay. The tool button also stays checked, and the next press on the left plane
// reads the tool from it again.
void Tcomplexform::Escape()
{
    ClearFlags();
    tool = -1;
    Show();
}

void Tcomplexform::keyPressEvent(QKeyEvent* e)
{
    // Escape takes marks and drags away; it does not close the window.
    if (e->key() == Qt::Key_Escape) {
        Escape();
        return;
    }
    common::TshoweditForm::keyPressEvent(e);
}

// ---------------------------------------------------------------- the starter

void startcomplex()
{
    // Must come before anything compiles a formula with "i" in it, and is matched by the removal
    // at the end. A return added in between would leave the name defined after the module has
    // ended.
    NameTable().Toevoegendomein("i", ImaginaryUnitCode);
    if (!currentComplexModel) {
        currentComplexModel = tcomplexobject::CreateDefault();
        // This window is only the background for the dialog and is closed again below; accepting
        // opens a new one.
        auto* behind = new Tcomplexform;
        behind->prepareform();
        behind->showMaximized();
        auto copy = tcomplexobject::CreateCopy(*currentComplexModel);
        auto dialog = std::make_unique<Tdefcomplexform>(behind);
        dialog->prepareform();
        const int r = dialog->exec();
        // Detaches the dialog from the window behind it. That window is deleted on closing and
        // would take its child along, while the unique_ptr still owns the dialog.
        dialog->setParent(nullptr);
        behind->close();
        if (r == QDialog::Accepted) {
            copy.reset();
            auto* w = new Tcomplexform;
            // The window only borrows the dialog, so the dialog must live until the window is done
            // with it.
            w->definitionDialog = dialog.get();
            w->prepareform();
            w->setWindowState(Qt::WindowMaximized);
            w->ShowModal();
        } else {
            // Reached by Cancel and by "Main menu". The model as it was before the dialog stays
            // current, so the next start finds one and opens the window directly.
            currentComplexModel = std::move(copy);
        }
    } else {
        // The dialog is filled but not shown; it is there for the window's f(z) button and for
        // saving.
        Tdefcomplexform dialog;
        dialog.prepareform();
        auto* w = new Tcomplexform;
        w->definitionDialog = &dialog;
        w->prepareform();
        w->setWindowState(Qt::WindowMaximized);
        w->ShowModal();
    }
    NameTable().verwijderdomein(ImaginaryUnitCode);
}

}  // namespace graphing
