/*
 * Runs the window that shows a function of two variables as a surface beside its level curves,
 * both drawn from one shared current model. The constructor builds the controls and wires their
 * signals; prepareform then compiles the formula and sets prepared_, and before that resizes and
 * slider moves draw nothing. A picture is made in a bitmap and then copied to its paint box, while
 * trace marks and the zoom rectangle are laid over the box from stored state. Mouse handlers
 * change that state; toolbar handlers change the model or the view range and redraw. startxy
 * either opens the window at once or asks for a definition first.
 */
#include "graphing/modules/calculus/ui/xyform.h"

#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "graphing/formula/ui/formulaeditor.h"
#include "common/frame/windowpicture.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/calculus/ui/defxy2form.h"
#include "graphing/modules/calculus/ui/complexform.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace graphing {

namespace {

// What a file of the model would hold: what does not change it is no edit.
std::vector<uint8_t> XyModelBytes(const txyobject& m)
{
    // The comparison goes by saved content and not by identity, so it also works between two
    // separate objects, as with the backup copy in formulebuttonClick.
    stream::MemoryStream s;
    m.SaveToStream(s);
    return s.Bytes();
}

}  // namespace

namespace {

constexpr int ToolBarHeight = 32;

// A null hint leaves the button without a tooltip of its own. With toggle set the button keeps a
// checked state, which the handlers read back through isChecked.
QToolButton* ToolButton(QWidget* bar, QHBoxLayout* layout, const char* name, const QString& text,
                        const char* hint, bool toggle)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    if (hint)
        b->setToolTip(QString::fromUtf8(hint));
    b->setCheckable(toggle);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(b);
    return b;
}

void Bold(QToolButton* b)
{
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
}

// The constructor measures with this font and ShowLevelMarks writes with it. The two have to
// agree, because line height, mark offset and dot size are derived from the measurement.
canvas::tfont ViewFont()
{
    canvas::tfont f;
    f.Name = "Arial";
    f.Size = 9;  // 12 pixels at 96 dots per inch
    return f;
}

}  // namespace

Txyform::Txyform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("xyform"));
    // The window deletes itself once it is closed, so it has to be created with new, as startxy
    // does, and must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 700);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(ToolBarHeight);
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(2);
    auto button = [&](const char* name, const QString& text, const char* hint, bool toggle = false) {
        return ToolButton(ToolBar1, bar, name, text, hint, toggle);
    };
    BitBtn7 = button("BitBtn7", QStringLiteral("Clipboard"), "Clipboard");
    BitBtn6 = button("BitBtn6", QStringLiteral("Printer"), "Printer");
    formulebutton = button("formulebutton", QStringLiteral("formula"), "Edit formula");
    Bold(formulebutton);
    SpeedButton1 = button("SpeedButton1", QStringLiteral("3D"), nullptr, true);
    SpeedButton1->setChecked(true);
    // Built as the upper-case letter of the variable, "= " and "Constant".
    speedxconst = button("speedxconst", QStringLiteral("X") + "= " + "Constant", nullptr, true);
    speedyconst = button("speedyconst", QStringLiteral("Y") + "= " + "Constant", nullptr, true);
    speedassen = button("speedassen", QStringLiteral("Axes"), nullptr, true);
    speedgevuld = button("speedgevuld", QStringLiteral("Filled"), nullptr, true);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("Contour lines"), nullptr, true);
    Bold(SpeedButton2);
    inzoomButton = button("inzoomButton", QStringLiteral("Zoom in"), "Zoom in");
    uitzoombutton = button("uitzoombutton", QStringLiteral("Zoom out"), "Zoom out");
    origineelbutton = button("origineelbutton", QStringLiteral("Original"), "Original");
    Vierkantbutton = button("Vierkantbutton", QStringLiteral("Square"), "Square");
    tracebutton = button("tracebutton", QStringLiteral("Trace"), "Trace", true);
    editorbutton = makeeditorbutton(ToolBar1);
    bar->addWidget(editorbutton);
    BitBtn5 = button("BitBtn5", QStringLiteral("Help"), "Help");
    BitBtn3 = button("BitBtn3", QStringLiteral("Main menu"), "Main menu");
    bar->addStretch(1);
    outer->addWidget(ToolBar1);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Panel1"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Qt::white);
    client->setPalette(pal);
    auto* cl = new QVBoxLayout(client);
    cl->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, client);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    cl->addWidget(Splitter1);
    outer->addWidget(client, 1);

    Panel3d = new QWidget(Splitter1);
    Panel3d->setObjectName(QStringLiteral("Panel2"));
    auto* grid = new QGridLayout(Panel3d);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    PaintBox1 = new tcomplexbox(Panel3d);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(100, 100);
    LMDTrackBar1 = new QSlider(Qt::Horizontal, Panel3d);
    LMDTrackBar1->setObjectName(QStringLiteral("LMDTrackBar1"));
    LMDTrackBar1->setRange(-90, 90);
    LMDTrackBar1->setTickInterval(30);
    LMDTrackBar1->setTickPosition(QSlider::TicksBelow);
    // Both sliders get their starting values before their signals are connected further down, so
    // building a window does not write 0 and 90 into the model's angles.
    LMDTrackBar1->setValue(0);
    LMDTrackBar2 = new QSlider(Qt::Vertical, Panel3d);
    LMDTrackBar2->setObjectName(QStringLiteral("LMDTrackBar2"));
    LMDTrackBar2->setRange(0, 180);
    LMDTrackBar2->setTickInterval(30);
    LMDTrackBar2->setTickPosition(QSlider::TicksRight);
    LMDTrackBar2->setInvertedAppearance(true);
    LMDTrackBar2->setValue(90);
    grid->addWidget(PaintBox1, 0, 0);
    grid->addWidget(LMDTrackBar2, 0, 1);
    grid->addWidget(LMDTrackBar1, 1, 0);
    formule5 = new Tformule(Panel3d);
    formule5->setObjectName(QStringLiteral("formule5"));
    formule5->Color = canvas::clWhite;
    formule5->kanchange = false;
    // The formula is not part of the grid layout: it floats at a fixed place over the paint box.
    // Its double click reaches the window through eventFilter.
    formule5->move(200, 4);
    formule5->installEventFilter(this);
    Splitter1->addWidget(Panel3d);

    Panel3 = new QWidget(Splitter1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* l3 = new QVBoxLayout(Panel3);
    l3->setContentsMargins(0, 0, 0, 0);
    PaintBox3 = new tcomplexbox(Panel3);
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    PaintBox3->setMinimumSize(100, 100);
    l3->addWidget(PaintBox3);
    Splitter1->addWidget(Panel3);
    Panel3->setVisible(false);

    // FormCreate
    setWindowTitle(QString::fromLatin1(TwoVariablesCaption));
    // The level view begins with the model's range but keeps its own copy, so zooming there does
    // not edit the model.
    level.SetView(Model());
    {
        canvas::tbitmap measure(10, 10);
        measure.Canvas().Font = ViewFont();
        const canvas::TTextMetric tm = measure.Canvas().GetTextMetrics();
        lineheight = tm.tmHeight + tm.tmExternalLeading;
        // The mark sizes follow the text height in whole pixels. With a text height of 15, h2 is
        // 30, markoffset 5 and dotradius 90 / 24 = 3.
        const int h2 = 2 * measure.Canvas().TextHeight("H");
        markoffset = h2 / 6;
        dotradius = (3 * h2) / 24;
    }
    BitBtn6->setVisible(ActiveProfile().printen);

    PaintBox1->down = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        PaintBox1MouseDown(p.x(), p.y());
    };
    PaintBox3->down = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        PaintBox3MouseDown(p.x(), p.y());
    };
    PaintBox3->moved = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        PaintBox3MouseMove(p.x(), p.y());
    };
    PaintBox3->up = [this](QMouseEvent*) { PaintBox3MouseUp(); };
    // Before prepareform has run the formula may still lack its code, so a change of size does not
    // draw yet.
    PaintBox1->resized = [this] {
        if (prepared_)
            tekenxy();
    };
    PaintBox3->resized = [this] {
        if (prepared_)
            levels();
    };
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn6Click(1); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(2); });
    connect(formulebutton, &QToolButton::clicked, this, [this] { formulebuttonClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    for (QToolButton* b : {speedxconst, speedyconst, speedassen, speedgevuld})
        connect(b, &QToolButton::clicked, this, [this] { OptionClick(); });
    connect(inzoomButton, &QToolButton::clicked, this, [this] { inzoomButtonClick(false); });
    connect(uitzoombutton, &QToolButton::clicked, this, [this] { inzoomButtonClick(true); });
    connect(origineelbutton, &QToolButton::clicked, this, [this] { origineelbuttonClick(); });
    connect(Vierkantbutton, &QToolButton::clicked, this, [this] { VierkantbuttonClick(); });
    connect(tracebutton, &QToolButton::clicked, this, [this] { tracebuttonClick(); });
    connect(BitBtn5, &QToolButton::clicked, this, [] { ShowHelpTopic(TwoVariablesHelpContext); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { close(); });
    connect(LMDTrackBar1, &QSlider::valueChanged, this, [this] { LMDTrackBar1Change(); });
    connect(LMDTrackBar2, &QSlider::valueChanged, this, [this] { LMDTrackBar2Change(); });
    setbuttons();
}

Txyform::~Txyform() = default;

// The model lives in a global pointer outside the window and is created here when there is none.
// The reference is good only until that pointer is given another object, as a cancelled dialog
// does, so fetch it again after a dialog instead of keeping it.
txyobject& Txyform::Model()
{
    if (!currentTwoVariableModel)
        currentTwoVariableModel = txyobject::Create();
    return *currentTwoVariableModel;
}

void Txyform::geefcaption()
{
    const std::string& title = Model().filename;
    setWindowTitle(CaptionWithFile(TwoVariablesCaption, title));
}

// Has to run before the window is of use, and again whenever the model is redefined or replaced,
// since it brings the formula's code, the shown formula and the caption in line with the model.
void Txyform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    txyobject& m = Model();
    // Read from a file the formula has no code yet: x is the argument, y the second variable.
    if (m.formula && m.axes)
        CompileForAxes(*m.formula, *m.axes, false);
    if (m.formula) {
        // The prefix follows the reading direction: "f(x,y)=" from left to right, and otherwise
        // the same parts with the parentheses exchanged, "f)x,y(=".
        if (ActiveProfile().left_to_right)
            formule5->SetFunctieWithPrefix(*m.formula, "f(x,y)=");
        else
            formule5->SetFunctieWithPrefix(*m.formula, std::string("f") + ")" + "x" + "," + "y" + "(" + "=");
    }
    formule5->move(200, formule5->y());
    // The formula and the paint box share a parent and overlap, so the formula has to be on top to
    // stay visible.
    formule5->raise();
    prepared_ = true;
    setpanels();
    geefcaption();
    // A window that is still hidden has no final size; its first drawing is left to FormShow.
    if (isVisible()) {
        tekenxy();
        levels();
    }
}

void Txyform::FormShow()
{
    common::TshoweditForm::FormShow();
    // The drawing waits for the event loop, so it comes after the button states and panels below
    // are set. With this as context the timer's call is dropped if the window is gone by then.
    if (prepared_)
        QTimer::singleShot(0, this, [this] {
            tekenxy();
            levels();
        });
    const txyobject& m = Model();
    // setChecked does not emit clicked, to which OptionClick is connected, so taking over the
    // model's switches does not count as an edit.
    speedxconst->setChecked(m.xconstant);
    speedyconst->setChecked(m.yconstant);
    speedassen->setChecked(m.showaxes);
    speedgevuld->setChecked(m.filled);
    PaintBox1->setVisible(SpeedButton1->isChecked());
    Panel3->setVisible(SpeedButton2->isChecked());
    setpanels();
}

// Brings the views in line with the two view buttons. It also runs on a resize, which puts a moved
// splitter back in the middle.
void Txyform::setpanels()
{
    const bool surfaceshown = SpeedButton1->isChecked(), contourshown = SpeedButton2->isChecked();
    Panel3d->setVisible(surfaceshown);
    Panel3->setVisible(contourshown);
    Splitter1->setVisible(surfaceshown || contourshown);
    if (surfaceshown && contourshown) {
        const int w = Splitter1->width();
        // The second width is the remainder, so no pixel is lost on an odd width: 1001 gives 500
        // and 501.
        Splitter1->setSizes({w / 2, w - w / 2});
    }
    setbuttons();
}

// The buttons of a hidden view are disabled but keep their checked state. For the trace button
// this means that Tracing turns false while the level view is hidden and true again when it comes
// back.
void Txyform::setbuttons()
{
    const bool surfaceshown = SpeedButton1->isChecked(), contourshown = SpeedButton2->isChecked();
    for (QToolButton* b : {speedxconst, speedyconst, speedassen, speedgevuld})
        b->setEnabled(surfaceshown);
    for (QToolButton* b : {inzoomButton, uitzoombutton, origineelbutton, Vierkantbutton, tracebutton})
        b->setEnabled(contourshown);
}

void Txyform::resizeEvent(QResizeEvent* e)
{
    common::TshoweditForm::resizeEvent(e);
    if (prepared_)
        setpanels();
}

bool Txyform::eventFilter(QObject* o, QEvent* e)
{
    // Returning true keeps the double click from being handled a second time by the formula
    // itself.
    if (o == formule5 && e->type() == QEvent::MouseButtonDblClick) {
        formulebuttonClick();
        return true;
    }
    return common::TshoweditForm::eventFilter(o, e);
}

// The bitmap takes the size of the paint box at this moment, and Project derives its scales from
// it, so a click is converted back rightly only after a redraw at the new size.
void Txyform::tekenxy()
{
    const int W = PaintBox1->width(), H = PaintBox1->height();
    if (W <= 0 || H <= 0)
        return;
    surfacebitmap.SetSize(W, H);
    // A model not defined leaves the paint box as it was.
    if (!surface.tekenxy(Model(), surfacebitmap.Canvas(), W, H))
        return;
    // The old mark belongs to the previous picture and is dropped; a new trace has to be clicked.
    surfacemark = false;
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, surfacebitmap.Image());
}

void Txyform::levels()
{
    const int W = PaintBox3->width(), H = PaintBox3->height();
    if (W <= 0 || H <= 0)
        return;
    contourbitmap.SetSize(W, H);
    level.levels(Model(), contourbitmap.Canvas(), W, H);
    // The trace mark and the rectangle are tied to the range just replaced. Had rectpending
    // survived, the next click could zoom to pixels that now stand for other coordinates.
    levelmark = rectdrawn = rectpending = false;
    PaintBox3->ClearMarks();
    PaintBox3->DrawPicture(0, 0, contourbitmap.Image());
}

void Txyform::SpeedButton1Click()
{
    // The panels are arranged first because the drawing reads its size from the paint box.
    setpanels();
    if (SpeedButton1->isChecked())
        tekenxy();
}

void Txyform::SpeedButton2Click()
{
    setpanels();
    if (SpeedButton2->isChecked())
        levels();
}

void Txyform::OptionClick()
{
    txyobject& m = Model();
    // The bytes have to be taken before the switches are stored, or there would be nothing to
    // compare with.
    const std::vector<uint8_t> before = XyModelBytes(m);
    m.xconstant = speedxconst->isChecked();
    m.yconstant = speedyconst->isChecked();
    m.showaxes = speedassen->isChecked();
    m.filled = speedgevuld->isChecked();
    // The model's file keeps how the surface is shown.
    if (prepared_ && XyModelBytes(m) != before)
        SetDocumentChanged();
    tekenxy();
}

// The test has to precede the assignment, after which slider and model are equal. While prepared_
// is false the angle is still stored, but the document is not marked and nothing is drawn.
void Txyform::LMDTrackBar1Change()
{
    // The angles are the model's (its file keeps them): turning the surface changes it.
    if (prepared_ && Model().phi != LMDTrackBar1->value())
        SetDocumentChanged();
    Model().phi = LMDTrackBar1->value();
    if (prepared_)
        tekenxy();
}

void Txyform::LMDTrackBar2Change()
{
    if (prepared_ && Model().theta != LMDTrackBar2->value())
        SetDocumentChanged();
    Model().theta = LMDTrackBar2->value();
    if (prepared_)
        tekenxy();
}

void Txyform::Button1Click()
{
    // levels reuses the grid of function values while gridvalid is set; clearing it forces a new
    // evaluation over the same range.
    level.gridvalid = false;
    levels();
}

void Txyform::origineelbuttonClick()
{
    // SetView also discards the grid, so the curves are computed again over the model's own range.
    level.SetView(Model());
    levels();
}

// The starter's dialog is borrowed through a plain pointer and must outlive its use here. Without
// one, the window makes its own at the first request and keeps it for later ones.
Tdefxy2form& Txyform::DefinitionDialog()
{
    if (definitiondialog)
        return *definitiondialog;
    if (!owndialog_)
        owndialog_ = std::make_unique<Tdefxy2form>(this);
    return *owndialog_;
}

bool Txyform::SaveDocument()
{
    Tdefxy2form& d = DefinitionDialog();
    d.vullenform();
    // When the dialog's save returns false the document keeps its changed mark; only a successful
    // save clears it.
    if (!d.Bewaar1Click())
        return false;
    SetDocumentChanged(false);
    return true;
}

void Txyform::formulebuttonClick()
{
    // The dialog works on the current model itself, so a copy is set aside first. It serves as the
    // reference for the change test and as the model to go back to when the dialog is cancelled.
    auto copy = txyobject::CreateCopy(Model());
    Tdefxy2form* d = &DefinitionDialog();
    d->documentguard->SetWindow(this);  // the starter's dialog does not stand on the window
    d->vullenform();
    const int r = execdialog(*d);
    // Accepting the dialog without a real change leaves the document unmarked, because the saved
    // forms are compared and not the objects.
    if ((r == QDialog::Accepted || r == MainMenuResult) && XyModelBytes(*copy) != XyModelBytes(Model()))
        SetDocumentChanged();
    if (r == QDialog::Accepted) {
        // The new range has to be set before prepareform, which already draws the level curves
        // when the window is visible. The grid of the old formula is discarded in the same step.
        level.SetView(Model());
        copy.reset();
        prepareform();
        tekenxy();
        levels();
    } else if (r == MainMenuResult) {
        // What the dialog made is kept: closing asks about it.
        copy.reset();
        close();
    } else {
        // New, Open and the angle spins may have changed or replaced the model.
        currentTwoVariableModel = std::move(copy);
        // The restored model gets its code and caption again. SetView is left out on purpose of
        // this branch: the range and the grid in level still belong to the restored model, so a
        // zoomed view survives a cancel.
        prepareform();
        tekenxy();
    }
}

// With both views shown the window below the tool bar is taken as it stands: at 1000 by 700 with a
// bar of 32 that is a rectangle 668 high. With one view its stored bitmap is taken, which holds no
// trace marks, as those are drawn on the paint box.
QImage Txyform::Picture() const
{
    const bool surfaceshown = SpeedButton1->isChecked(), contourshown = SpeedButton2->isChecked();
    if (surfaceshown && contourshown) {
        const QRect below(0, ToolBar1->height(), width(), height() - ToolBar1->height());
        return common::WidgetPicture(const_cast<Txyform*>(this), below);
    }
    if (surfaceshown)
        return surfacebitmap.Image();
    return contourbitmap.Image();
}

void Txyform::BitBtn6Click(int tag)
{
    const QImage picture = Picture();
    if (tag == 2)
        PrintOrCopyBitmap(picture, this);
    else
        QGuiApplication::clipboard()->setImage(picture);
}

bool Txyform::Tracing() const { return tracebutton->isEnabled() && tracebutton->isChecked(); }

void Txyform::tracebuttonClick()
{
    // Switching tracing on draws nothing until a click; switching it off redraws both views, which
    // removes their marks.
    if (tracebutton->isChecked())
        return;
    tekenxy();
    levels();
}

void Txyform::ShowSurfaceMarks()
{
    // The marks are rebuilt from the stored state on each call, so a new trace replaces the old
    // one instead of adding to it.
    PaintBox1->ClearMarks();
    if (!surfacemark)
        return;
    PaintBox1->DrawMark([this](canvas::tcanvas& c) { surface.tekenpositiexy(Model(), c, surfacex, surfacey); });
}

void Txyform::ShowLevelMarks()
{
    PaintBox3->ClearMarks();
    if (levelmark) {
        PaintBox3->DrawMark([this](canvas::tcanvas& c) {
            extended z = 0;
            if (!XyValue(Model(), levelx, levely, z))
                return;
            c.Font = ViewFont();
            const std::string text = TraceText(levelx, levely, z, level.decimals);
            // The text width has to be measured with the font set just above, since the layout
            // makes the box fit it.
            const ttracelayout t = TraceLayout(level, levelx, levely, PaintBox3->width(), PaintBox3->height(),
                                               lineheight, markoffset, c.TextWidth(text));
            c.Pen.Color = canvas::clBlack;
            c.Brush.Color = canvas::clBlack;
            c.Brush.Style = canvas::bsSolid;
            c.Ellipse(t.px - dotradius, t.ry - dotradius, t.px + dotradius, t.ry + dotradius);
            // The order counts: the filled box goes under the connecting line and the text, and
            // the brush is cleared before TextOut so that the yellow stays behind the letters.
            c.Brush.Color = canvas::clYellow;
            c.Rectangle(t.box);
            c.MoveTo(t.px, t.ry);
            c.LineTo(t.lineend.X, t.lineend.Y);
            c.Brush.Style = canvas::bsClear;
            c.TextOut(t.text.X, t.text.Y, text);
        });
    }
    if (rectdrawn) {
        PaintBox3->DrawMark([this](canvas::tcanvas& c) {
            c.Pen.Mode = canvas::pmNotXor;
            // A clear brush leaves the curves inside the rectangle visible while it is dragged.
            c.Brush.Style = canvas::bsClear;
            c.Rectangle(dragstart.x(), dragstart.y(), dragend.x(), dragend.y());
        });
    }
}

void Txyform::tekenpositiexy(extended x, extended y)
{
    // A point outside the model's ranges is ignored and the previous mark stays where it was.
    if (!txysurface::InTraceRange(Model(), x, y) || !Tracing())
        return;
    surfacex = x;
    surfacey = y;
    surfacemark = true;
    ShowSurfaceMarks();
}

void Txyform::tekenpositielevel(extended x, extended y)
{
    if (!Tracing())
        return;
    rectdrawn = rectpending = false;
    extended z = 0;
    levelx = x;
    levely = y;
    // Where the function has no value levelmark becomes false, so the old mark disappears and no
    // new one is drawn.
    levelmark = XyValue(Model(), x, y, z);
    ShowLevelMarks();
}

void Txyform::PaintBox1MouseDown(int X, int Y)
{
    extended x = 0, y = 0;
    // Looking along the plane z = 0 no point of it lies under the pixel.
    if (!surface.PlanePoint(X, Y, x, y))
        return;
    // Both views get the same point, but on different terms: the surface demands that it lies in
    // the model's ranges, the level view does not.
    tekenpositiexy(x, y);
    tekenpositielevel(x, y);
}

// A finished rectangle takes the next click for itself: inside it zooms in, outside it removes
// rectangle and trace mark. Neither starts a new trace. Otherwise the click traces the point in
// both views and opens a drag.
void Txyform::PaintBox3MouseDown(int X, int Y)
{
    if (rectpending) {
        if (PointInsideRect(X, Y, zoomrect)) {
            inzoomButtonClick(false);
        } else {
            rectpending = rectdrawn = levelmark = false;
            ShowLevelMarks();
        }
        return;
    }
    if (!Tracing())
        return;
    const extended x = level.XAt(X), y = level.YAt(Y);
    tekenpositielevel(x, y);
    tekenpositiexy(x, y);
    dragging = true;
    dragstart = dragend = QPoint(X, Y);
    rectdrawn = false;
}

void Txyform::PaintBox3MouseMove(int X, int Y)
{
    if (!dragging)
        return;
    dragend = QPoint(X, Y);
    rectdrawn = true;
    ShowLevelMarks();
}

void Txyform::PaintBox3MouseUp()
{
    // Both sides must exceed 10 pixels, so 11 by 11 counts and 10 by 40 does not. A smaller drag
    // loses its rectangle but keeps the trace mark.
    if (dragging && rectdrawn && std::abs(dragstart.x() - dragend.x()) > 10 &&
        std::abs(dragstart.y() - dragend.y()) > 10) {
        rectpending = true;
        // The corners are not sorted. A drag from (100, 50) to (200, 150) gives Left 200 and Right
        // 100; ZoomView orders them itself.
        zoomrect = canvas::Rect(dragend.x(), dragstart.y(), dragstart.x(), dragend.y());
    } else if (rectdrawn) {
        rectdrawn = false;
        ShowLevelMarks();
    }
    dragging = false;
}

void Txyform::inzoomButtonClick(bool out)
{
    const int W = PaintBox3->width(), H = PaintBox3->height();
    // Without a dragged rectangle the middle half of the view is used: for 400 by 300 pixels that
    // is (100, 75) to (300, 225).
    if (!rectpending)
        zoomrect = canvas::Rect(W / 4, H / 4, 3 * W / 4, 3 * H / 4);
    rectpending = false;
    switch (ZoomView(level, zoomrect, out)) {
    case tzoomresult::TooSmall: ShowMessageKind(ZoomTooSmallMessage, 0, common::mbOK); break;
    case tzoomresult::TooLarge: ShowMessageKind(ZoomTooLargeMessage, 0, common::mbOK); break;
    case tzoomresult::Done: levels(); break;
    }
    // After a refused zoom the view and its trace mark stay, but the rectangle goes. After a done
    // zoom levels has already dropped them.
    rectdrawn = rectpending = false;
    ShowLevelMarks();
}

void Txyform::VierkantbuttonClick()
{
    const int y = logicalDpiY();
    // The division is done in extended: 120 by 96 dots gives 1.25, where whole numbers would give
    // 1.
    const extended ratio = y > 0 ? extended(logicalDpiX()) / y : 1;
    SquareView(level, ratio, PaintBox3->width(), PaintBox3->height());
    levels();
}

// ---------------------------------------------------------------- the starter

void startxy()
{
    if (!currentTwoVariableModel)
        currentTwoVariableModel = txyobject::Create();
    // The windows below hold a plain pointer to this dialog, so it is owned here and lives until
    // startxy returns.
    auto dialog = std::make_unique<Tdefxy2form>();
    auto* w = new Txyform;
    w->prepareform();
    w->definitiondialog = dialog.get();
    if (currentTwoVariableModel->defined) {
        w->setWindowState(Qt::WindowMaximized);
        w->ShowModal();
        return;
    }
    // Not defined yet: the window stands behind the dialog until the definition is given.
    w->showMaximized();
    dialog->vullenform();
    const int r = dialog->exec();
    // The backdrop is closed whatever the dialog's result; after a cancel no window is left.
    w->close();
    if (r != QDialog::Accepted)
        return;
    // The closed backdrop cannot be used again, as it deletes itself. The new window's constructor
    // takes its level range from the definition just given.
    auto* second = new Txyform;
    // The sliders hold whole degrees, so the angles are rounded. This comes before prepareform,
    // while prepared_ is false, so the moves neither mark the document as changed nor draw.
    second->LMDTrackBar1->setValue(int(rtl::Round(currentTwoVariableModel->phi)));
    second->LMDTrackBar2->setValue(int(rtl::Round(currentTwoVariableModel->theta)));
    second->definitiondialog = dialog.get();
    second->prepareform();
    second->setWindowState(Qt::WindowMaximized);
    second->ShowModal();
}

}  // namespace graphing
