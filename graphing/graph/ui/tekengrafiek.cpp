/*
 * Runs the graph window: it builds the tool bar, menus and docking panels, turns mouse, menu and
 * key events into changes of the document or the view, and has the picture drawn again. The
 * document sits in a pointer that belongs to the caller, so it can outlive the window. A command
 * usually ends running traces with tracesuit, changes the view or the document and calls
 * tekenfuncties, which copies the menu and button states into the draw switches, lets the picture
 * draw into the paint box and copies the switches back. The paint box keeps the result as an
 * image, so a repaint need not calculate the graphs again. Settings must be applied before
 * prepareform, which finds or makes the document and does the first update.
 */
#include "graphing/graph/ui/tekengrafiek.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

#include "common/assignment/assignment.h"
#include "common/frame/maximised.h"
#include "common/frame/windowpicture.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/filecaption.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/flijst.h"
#include "graphing/graph/ui/inputdialogs.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/tabelform.h"
#include "graphing/graph/ui/tracekrommeform.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "platform/widgets/drawnicon.h"
#include "platform/canvas/screenpainter.h"

namespace graphing {

namespace {

// Sizes in pixels. SmallButton is both the width and the height of an icon button and also the
// height of the wide ones; GroupGap is the space arrangebuttons leaves between groups.
constexpr int SmallButton = 26;
constexpr int WideButton = 75;
constexpr int GroupGap = 8;
constexpr int ToolBarHeight = 32;

// The tool buttons' pictures, drawn here: a glyph in a 20 x 20 square.
QIcon Glyph(const QString& text, QColor colour = QColor(0, 0, 128))
{
    // The letter size depends on the text length: "xy" has two characters and gets 14 pixels,
    // while "f(a)" has four and gets 9, so that it still fits the square.
    return widgets::DrawnIcon(QSize(20, 20), [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(text.size() > 2 ? 9 : 14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, text);
    });
}

// Stored colours have red in the lowest byte and blue in the third. The value 0xFF8000 gives red
// 0, green 128 and blue 255. FromQColorValue is the exact reverse for these three bytes; an alpha
// value is not kept.
QColor ToQColor(int32_t bgr) { return QColor(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255); }
int32_t FromQColorValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Builds the font that the font dialog starts with. The name goes through the codec because the
// document keeps its text in another encoding than Qt, and each style bit is unpacked into its own
// property. FromQFont is the way back, so a style added here must be added there too.
QFont ToQFont(const tboxfont& b)
{
    QFont f(QString::fromStdString(codec::ToUtf8(b.name)));
    f.setPixelSize(canvas::StoredFontPixels(b.height));
    f.setBold(b.style & canvas::fsBold);
    f.setItalic(b.style & canvas::fsItalic);
    f.setUnderline(b.style & canvas::fsUnderline);
    f.setStrikeOut(b.style & canvas::fsStrikeOut);
    return f;
}

// Writes the dialog's choice into the box font and leaves the colour field as it was, since a
// QFont has none.
void FromQFont(const QFont& f, tboxfont& b)
{
    b.name = codec::FromUtf8(f.family().toStdString());
    // A QFont set in points reports -1 as its pixel size, so the size is then worked out at 96
    // dots per inch: 12 points give 12 * 96 / 72 = 16 pixels, stored as height -16.
    // Maaktekstbox1Click stores its heights with the same sign and scale.
    const int pixels = f.pixelSize() > 0 ? f.pixelSize() : int(std::lround(f.pointSizeF() * 96 / 72));
    b.height = -pixels;
    b.style = (f.bold() ? canvas::fsBold : 0) | (f.italic() ? canvas::fsItalic : 0) |
              (f.underline() ? canvas::fsUnderline : 0) | (f.strikeOut() ? canvas::fsStrikeOut : 0);
}

// The edges do not count as inside: with Left 10 and Right 20, only x from 11 to 19 passes. A
// rectangle without width or height therefore contains no point.
bool PointInsideRect(canvas::TPoint p, const canvas::TRect& r)
{
    return p.X > r.Left && p.X < r.Right && p.Y > r.Top && p.Y < r.Bottom;
}

}  // namespace

// ------------------------------------------------------------------------------- paint box

TGraphPaintBox::TGraphPaintBox(Ttekengrafiekform* owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // Without tracking, Qt sends move events only while a button is down; the trace marks and the
    // open hand over a text box need them with no button pressed.
    setMouseTracking(true);
    // The paint handler covers the widget with the kept image, so Qt need not erase the background
    // first, which would show as flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Receives a finished picture or a part of one and keeps it in screen_, from which paintEvent
// shows it. It can be called inside a paint event, through PaintBox1Paint, or outside one, from
// tekenfuncties or updatescherm; only the second case asks for a repaint.
void TGraphPaintBox::DrawPicture(int x, int y, const QImage& picture)
{
    // The kept image must have the size of the widget, since paintEvent takes a difference in size
    // as the sign that the picture must be drawn anew. The lower limit of 1 avoids an image
    // without pixels.
    if (screen_.size() != size()) {
        screen_ = canvas::NewCanvasImage(std::max(width(), 1), std::max(height(), 1));
    }
    {
        QPainter p(&screen_);
        p.drawImage(x, y, picture);
    }
    // Inside the paint handler the screen is shown right after; asking again would repaint for
    // ever.
    if (inpaint_) return;
    // The flag is set before update so that the coming paint event knows the image is already
    // current and only copies it, without calling the window's paint handler again.
    ownupdate_ = true;
    update();
}

void TGraphPaintBox::paintEvent(QPaintEvent*)
{
    // A repaint the window system asks for (exposed, resized) goes through the window's paint
    // handler; one the picture code asked for only shows what it painted.
    if (!ownupdate_ || screen_.size() != size()) {
        // The handler leads back to DrawPicture on this same object. The flag must surround the
        // whole call, because DrawPicture reads it to decide whether to ask for another repaint.
        inpaint_ = true;
        owner_->PaintBox1Paint();
        inpaint_ = false;
    }
    ++paints_;
    ownupdate_ = false;
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    if (!screen_.isNull()) p.drawImage(0, 0, screen_);
}

void TGraphPaintBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    owner_->PaintBox1MouseDown(at.x(), at.y(), e->button() == Qt::LeftButton,
                               (e->modifiers() & Qt::ControlModifier) != 0);
}

// Passes on each movement, with or without a button down; PaintBox1MouseMove tells the cases apart
// by the flags that the press has set.
void TGraphPaintBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    owner_->PaintBox1MouseMove(at.x(), at.y());
}

// A drag gets one last step at the release point before it is ended, so the graph or text box
// stops where the mouse stopped. PaintBox1MouseUp runs in either case, because a press may have
// started a zoom rectangle instead of a drag.
void TGraphPaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (owner_->graphdragging) {
        owner_->PaintBox1DragDrop(at.x(), at.y());
        owner_->PaintBox1EndDrag();
    }
    owner_->PaintBox1MouseUp();
}

// ------------------------------------------------------------------------------- dock sites

TDockSite::TDockSite(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

// Takes a widget into the panel, whether it was a floating window or not. The Widget flag removes
// its window frame, and because setParent hides a widget, show must follow. The signal comes last,
// so that a listener finds the widget already in place; a null pointer is ignored.
void TDockSite::Dock(QWidget* w)
{
    if (!w) return;
    w->setParent(this, Qt::Widget);
    layout()->addWidget(w);
    docked_ = w;
    w->show();
    emit docked(w);
}

// Makes the docked widget a tool window over the main window, with rect in screen coordinates.
// docked_ is cleared before the signal, so a listener sees an empty site. The new parent still
// owns the widget, and show is needed again after setParent. Does nothing when no widget is
// docked.
void TDockSite::Undock(const QRect& rect)
{
    QWidget* w = docked_;
    if (!w) return;
    layout()->removeWidget(w);
    docked_ = nullptr;
    w->setParent(window(), Qt::Tool);
    w->setGeometry(rect);
    w->show();
    emit undocked(w);
}

// ------------------------------------------------------------------------------- the window

Ttekengrafiekform::Ttekengrafiekform(std::unique_ptr<tfunctielijst>& document, QWidget* parent)
    : common::TshoweditForm(parent), slot_(document)
{
    setObjectName(QStringLiteral("tekengrafiekform"));
    // Controls come before menus: CreateMenus ends by disabling whatever is in unbuilt_, and that
    // set must then already hold the tool buttons as well as the menu items.
    CreateControls();
    CreateMenus();

    // Creation: caption, the pictures and the view, the letter metrics.
    move(x(), 0);
    startValueTexts = {};
    startValues.fill(UnsetValue);
    setWindowTitle(QStringLiteral("Graphing"));
    paintfont = canvas::tfont{};
    {
        // Text can only be measured on a canvas, so a bitmap of one pixel serves to find the
        // height of an "H" in the window's font. The picture gets this height and the same font,
        // which must stay in step.
        canvas::tbitmap probe(1, 1);
        probe.Canvas().Font = paintfont;
        picture.SetLetterHeight(probe.Canvas().TextHeight("H"));
    }
    picture.font = paintfont;
    view = tgraphview{};
    ConnectDocumentCommands();
    slidersallowed_ = true;
    ConnectViewCommands();
    // The list window is connected; its button's enabling follows zetbuttons (run by prepareform:
    // the program-wide graph state may still name a former window's graphs here).
    unbuilt_.erase(SpeedButton6);
    ConnectTraceCommands();
    // The calculus modules lie above this window; their family says how to start one.
    if (CalculusModuleStarter()) {
        connect(Toename1, &QAction::triggered, this, &Ttekengrafiekform::Toename1Click);
        unbuilt_.erase(Toename1);
        SetEnabled(Toename1, true);
        connect(Helling1, &QAction::triggered, this, &Ttekengrafiekform::Helling1Click);
        unbuilt_.erase(Helling1);
        SetEnabled(Helling1, true);
        connect(Integreren1, &QAction::triggered, this, &Ttekengrafiekform::Integreren1Click);
        unbuilt_.erase(Integreren1);
        SetEnabled(Integreren1, true);
    }
}

void Ttekengrafiekform::Toename1Click() { StartCalculusFromMenu(1004); }

void Ttekengrafiekform::Helling1Click() { StartCalculusFromMenu(2001); }

void Ttekengrafiekform::Integreren1Click() { StartCalculusFromMenu(2002); }

// Hides the window while a calculus module works on the same document and shows it again when the
// starter returns. The graphs may then have changed, so the view is reset and everything is drawn
// anew. Does nothing when no starter has been set.
void Ttekengrafiekform::StartCalculusFromMenu(int module)
{
    if (!CalculusModuleStarter()) return;
    // The base's hide, not the dialog's: that would end this window's own modal run.
    QWidget* floating = listwindow && lijstform()->Floating() && listwindow->isVisible() ? listwindow : nullptr;
    // Only a list that floats and is visible is hidden separately, since a docked one goes with
    // the window. It returns after the window, so that it comes to lie over it.
    if (floating) floating->QWidget::setVisible(false);
    QWidget::setVisible(false);
    CalculusModuleStarter()(module, true, document());
    QWidget::setVisible(true);
    if (floating) floating->QWidget::setVisible(true);
    updategrafieken(true);
}

// The list window goes first: it tells this window that it went.
Ttekengrafiekform::~Ttekengrafiekform() { delete listwindow; }

// Builds the window from the outside in. Below the tool bar a vertical splitter has horzPanel
// above grafPanel; grafPanel is itself a horizontal splitter with tabelPanel, the drawing area
// Panel2 and Panel1 from left to right. The three dock sites start hidden. Tool buttons are
// children of Panel4 without a layout, and arrangebuttons gives them their horizontal places
// later.
void Ttekengrafiekform::CreateControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    outer->setMenuBar(MainMenu1);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(ToolBarHeight);
    Panel3->setFrameShape(QFrame::StyledPanel);
    Panel4 = new QWidget(Panel3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(2, 0, 1200, ToolBarHeight);
    outer->addWidget(Panel3);

    // Every button is made at x = 0, so until arrangebuttons has run they lie on top of each
    // other. The object name is the control's own name, while the hint doubles as the text that
    // the icon-only style does not show.
    auto button = [this](const char* name, const QString& hint, const QIcon& icon, bool toggle = false) {
        auto* b = new QToolButton(Panel4);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setText(hint);
        b->setIcon(icon);
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        b->setCheckable(toggle);
        b->setGeometry(0, 3, SmallButton, SmallButton);
        return b;
    };
    auto wide = [&](const char* name, const QString& hint, const QString& caption, int width) {
        QToolButton* b = button(name, hint, QIcon());
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The design's width, or more where a larger desktop font needs it for the whole caption.
        b->resize(std::max(width, b->sizeHint().width()), SmallButton);
        return b;
    };
    const QStyle* st = style();
    SpeedButton2 = button("SpeedButton2", "Delete all", st->standardIcon(QStyle::SP_TrashIcon));
    SpeedButton13 = button("SpeedButton13", "Open file", st->standardIcon(QStyle::SP_DialogOpenButton));
    SpeedButton15 = button("SpeedButton15", "Save file", st->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtn3 = button("BitBtn3", "Clipboard", Glyph(QStringLiteral("Cb")));
    BitBtn4 = button("BitBtn4", "Printer", Glyph(QStringLiteral("Pr")));
    SpeedButton3 = wide("SpeedButton3", "New formula", "formula", WideButton);
    SpeedButton14 = wide("SpeedButton14", "New table", "table", WideButton);
    SpeedButton8 = wide("SpeedButton8", "New parametric curve", "par.curve", WideButton + 10);
    SpeedButton5 = button("SpeedButton5", "Scaling of the axes", Glyph(QStringLiteral("xy")));
    Vierkantbutton = button("Vierkantbutton", "Square", Glyph(QString(QChar(0x25A1))));
    Speedzoomuit21 = button("Speedzoomuit21", "Zoom in", Glyph(QStringLiteral("+")));
    Speeduitzoomen1 = button("Speeduitzoomen1", "Zoom out", Glyph(QString(QChar(0x2212))));
    sleepbutton = button("sleepbutton", "Drag graph", Glyph(QString(QChar(0x2194))), true);
    SpeedButton1 = button("SpeedButton1", "Original", Glyph(QStringLiteral("O")));
    SpeedButton4 = button("SpeedButton4", "Animate", Glyph(QString(QChar(0x25B6)), QColor(0, 128, 0)), true);
    SpeedButton10 = button("SpeedButton10", "Increase", Glyph(QString(QChar(0x2587)), QColor(0, 128, 0)), true);
    tracebutton = button("tracebutton", "Trace graph", Glyph(QStringLiteral("Tr")), true);
    SpeedButton7 = button("SpeedButton7", "Trace parametric curve", Glyph(QStringLiteral("Tc")), true);
    SpeedButton9 = button("SpeedButton9", "Table with trace curve", Glyph(QStringLiteral("Tt")), true);
    SpeedButton12 = button("SpeedButton12", "Function value", Glyph(QStringLiteral("f(a)")));
    SpeedButton6 = button("SpeedButton6", "List of formulas", Glyph(QString(QChar(0x2261))), true);
    editorbutton = makeeditorbutton(Panel4);
    editorbutton->setGeometry(0, 3, SmallButton, SmallButton);
    BitBtn1 = button("BitBtn1", "Help", st->standardIcon(QStyle::SP_DialogHelpButton));
    OKBtn = button("OKBtn", "Main menu", st->standardIcon(QStyle::SP_DialogCloseButton));
    // The drag and the trace button share one group: one of them at most is down.
    connect(sleepbutton, &QToolButton::toggled, this, [this](bool on) {
        if (on) tracebutton->setChecked(false);
    });
    connect(tracebutton, &QToolButton::toggled, this, [this](bool on) {
        if (on) sleepbutton->setChecked(false);
    });
    SpeedButton9->setEnabled(false);

    horzPanel = new TDockSite(this);
    horzPanel->setObjectName(QStringLiteral("horzPanel"));
    horzPanel->hide();
    Splitter3 = new QSplitter(Qt::Vertical, this);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
    // A user can drag the divider but cannot squeeze a panel away to nothing; panels disappear
    // only through hide.
    Splitter3->setChildrenCollapsible(false);
    Splitter3->addWidget(horzPanel);
    outer->addWidget(Splitter3, 1);

    grafPanel = new QSplitter(Qt::Horizontal, Splitter3);
    grafPanel->setObjectName(QStringLiteral("grafPanel"));
    grafPanel->setChildrenCollapsible(false);
    Splitter3->addWidget(grafPanel);
    // The index follows the order of adding: horzPanel is 0 and grafPanel 1, so grafPanel takes
    // the extra height. In grafPanel the same index 1 is Panel2, between the two side panels.
    // Adding a widget in front of them shifts these numbers.
    Splitter3->setStretchFactor(1, 1);

    tabelPanel = new TDockSite(grafPanel);
    tabelPanel->setObjectName(QStringLiteral("tabelPanel"));
    tabelPanel->resize(168, tabelPanel->height());
    tabelPanel->hide();
    grafPanel->addWidget(tabelPanel);

    Panel2 = new QWidget(grafPanel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(pal);
    // The paint box has the cell that stretches in both directions. The horizontal bar lies under
    // it, the vertical bar to its right, and the sliders span both columns at the bottom; hidden
    // bars take no room.
    auto* grid = new QGridLayout(Panel2);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    PaintBox1 = new TGraphPaintBox(this, Panel2);
    grid->addWidget(PaintBox1, 0, 0);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel2);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // The range is symmetrical about 0, which stands for the view from which scrolling began, so
    // the user can scroll equally far either way. ZeroScrollBars returns both bars to that middle.
    ScrollBar1->setRange(-100, 100);
    ScrollBar1->hide();
    grid->addWidget(ScrollBar1, 1, 0);
    ScrollBar3 = new QScrollBar(Qt::Vertical, Panel2);
    ScrollBar3->setObjectName(QStringLiteral("ScrollBar3"));
    ScrollBar3->setRange(-100, 100);
    ScrollBar3->hide();
    grid->addWidget(ScrollBar3, 0, 1);
    auto* sliders = new QWidget(Panel2);
    sliders->setObjectName(QStringLiteral("SliderPanel"));
    CreateSliderFrames(sliders);
    grid->addWidget(sliders, 2, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grafPanel->addWidget(Panel2);
    grafPanel->setStretchFactor(1, 1);

    Panel1 = new TDockSite(grafPanel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->resize(168, Panel1->height());
    Panel1->hide();
    grafPanel->addWidget(Panel1);
    // The sites announce docking themselves, so the window keeps its panels and the document's
    // listdocked flag in step however the docking was started.
    connect(Panel1, &TDockSite::docked, this, [this](QWidget*) { Panel1DockDrop(); });
    connect(Panel1, &TDockSite::undocked, this, [this](QWidget*) { Panel1UnDock(); });
    connect(tabelPanel, &TDockSite::undocked, this, [this](QWidget*) { tabelPanelUnDock(); });
    connect(horzPanel, &TDockSite::undocked, this, [this](QWidget*) { horzPanelUnDock(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);

    // valueChanged also comes when the program sets a value, not just when the user scrolls. That
    // is why ZeroScrollBars blocks the signals while it resets the bars.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Ttekengrafiekform::ScrollBar1Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &Ttekengrafiekform::ScrollBar3Change);

    // The tool buttons of this window's own commands.
    connect(BitBtn3, &QToolButton::clicked, this, &Ttekengrafiekform::BitBtn3Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Ttekengrafiekform::BitBtn4Click);
    connect(Vierkantbutton, &QToolButton::clicked, this, &Ttekengrafiekform::Vierkant1Click);
    // The names are crossed: Speedzoomuit21 is the "Zoom in" button, and its handler
    // Speeduitzoomen1Click calls view.ZoomIn. The next line pairs the "Zoom out" button with
    // Speedzoomuit21Click, which calls view.ZoomOut. Go by the hints and the view calls when
    // changing these.
    connect(Speedzoomuit21, &QToolButton::clicked, this, &Ttekengrafiekform::Speeduitzoomen1Click);
    connect(Speeduitzoomen1, &QToolButton::clicked, this, &Ttekengrafiekform::Speedzoomuit21Click);
    connect(sleepbutton, &QToolButton::clicked, this, &Ttekengrafiekform::sleepbuttonClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &Ttekengrafiekform::SpeedButton1Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &Ttekengrafiekform::SpeedButton10Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Ttekengrafiekform::SpeedButton6Click);
    connect(BitBtn1, &QToolButton::clicked, this, &Ttekengrafiekform::BitBtn1Click);
    connect(OKBtn, &QToolButton::clicked, this, &Ttekengrafiekform::OKBtnClick);
    // Their commands come with their own dialogs and windows.
    for (QObject* o : std::initializer_list<QObject*>{SpeedButton2, SpeedButton13, SpeedButton15, SpeedButton3, SpeedButton14,
                       SpeedButton8, SpeedButton5, SpeedButton4, tracebutton, SpeedButton7, SpeedButton9,
                       SpeedButton12, SpeedButton6})
        unbuilt_.insert(o);
}

// Makes the menu bar and the text-box menu, connects the window's own commands and puts the others
// in unbuilt_. The object names are the controls' own names and differ from the captions. Items
// that exclude each other are joined in action groups.
void Ttekengrafiekform::CreateMenus()
{
    auto item = [this](QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        return a;
    };
    auto submenu = [](QMenu* menu, const char* name, const QString& caption) {
        QMenu* m = menu->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        // The menu and the action that opens it are separate objects; both get the name, so that
        // either can be found by it. The action is also the one that dosettings hides, since
        // hiding the QMenu itself would not remove its entry.
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto radio = [this](std::initializer_list<QAction*> actions) {
        // A QActionGroup is exclusive by default: checking one action unchecks the others, so code
        // that shows a state needs to check only the right one.
        auto* g = new QActionGroup(this);
        for (QAction* a : actions) g->addAction(a);
    };

    QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("Bestand1"));
    Nieuw1 = item(file, "Nieuw1", "New");
    Openen1 = item(file, "Openen1", "Open");
    Opslaab1 = item(file, "Opslaab1", "Save");
    OpslaanAls1 = item(file, "OpslaanAls1", "save As");
    Opslaanbitmap1 = item(file, "Opslaanbitmap1", "Save bitmap");
    InstellenPrinter1 = item(file, "InstellenPrinter1", "&Printer setup");
    Einde1 = item(file, "Einde1", "&Main menu");

    QMenu* input = MainMenu1->addMenu(QStringLiteral("&Input"));
    input->setObjectName(QStringLiteral("Invoer1"));
    NieuweFormule1 = item(input, "NieuweFormule1", "New &Formula");
    Nieuwetabel1 = item(input, "Nieuwetabel1", "New &Table");
    NieuweKromme1 = item(input, "NieuweKromme1", "New parametric curve");
    Somgrafiek1 = item(input, "Somgrafiek1", "Sum graph");
    Somgrafiek1->setData(0);
    Verschilgrafiek1 = item(input, "Verschilgrafiek1", "Difference graph ");
    Verschilgrafiek1->setData(1);
    Wijzigen1 = item(input, "Wijzigen1", "&Edit");
    Allesverwijderen1 = item(input, "Allesverwijderen1", "&Delete all");

    QMenu* axes = MainMenu1->addMenu(QStringLiteral("&Axes"));
    axes->setObjectName(QStringLiteral("Assen1"));
    Assen2 = item(axes, "Assen2", "Boundaries");
    Namenassen1 = item(axes, "Namenassen1", "Labels");
    Vierkant1 = item(axes, "Vierkant1", "Square");
    axes->addSeparator();
    xaslog1 = item(axes, "xaslog1", "x-axis logarithmic", true);
    yaslog1 = item(axes, "yaslog1", "y-axis logarithmic", true);
    Lettersgroter1 = item(axes, "Lettersgroter1", "Larger font");
    Letterskleiner1 = item(axes, "Letterskleiner1", "Smaller font");
    Lijndikte1 = item(axes, "Lijndikte1", "Pen width axes");
    QMenu* grid = submenu(axes, "Raster1", "Grid");
    Geen1 = item(grid, "Geen1", "None", true);
    Stippen1 = item(grid, "Stippen1", "Dots", true);
    Lijnen1 = item(grid, "Lijnen1", "Lines", true);
    radio({Geen1, Stippen1, Lijnen1});

    TableMenu = MainMenu1->addMenu(QStringLiteral("Table"));
    TableMenu->setObjectName(QStringLiteral("Tabel1"));
    TableMenu->menuAction()->setObjectName(QStringLiteral("Tabel1"));
    horizonTabel = item(TableMenu, "horizonTabel", "Horizontal table");
    Verttabel1 = item(TableMenu, "Verttabel1", "&Vertical table");
    Omzetten1 = item(TableMenu, "Omzetten1", "Convert");
    Omzetten1->setData(1);
    Fitten1 = item(TableMenu, "Fitten1", "Fit");
    Fitten1->setData(2);
    Tabelimporteren1 = item(TableMenu, "Tabelimporteren1", "Import table");

    QMenu* viewmenu = MainMenu1->addMenu(QStringLiteral("View"));
    viewmenu->setObjectName(QStringLiteral("Beeld1"));
    Grafiek2 = item(viewmenu, "Grafiek2", "Graph");
    Schuifbalken1 = item(viewmenu, "Schuifbalken1", "Scrollbars", true);
    Tekst1 = item(viewmenu, "Tekst1", "Add text");
    DrawingModeMenu = submenu(viewmenu, "Tekenmode1", "Drawing mode");
    Lijnplot1 = item(DrawingModeMenu, "Lijnplot1", "Line plot", true);
    Puntplot1 = item(DrawingModeMenu, "Puntplot1", "Dot plot", true);
    Randomplot1 = item(DrawingModeMenu, "Randomplot1", "Randomplot", true);
    Binaryplot1 = item(DrawingModeMenu, "Binaryplot1", "Binary plot", true);
    Binaryplot1->setVisible(false);
    radio({Lijnplot1, Puntplot1, Randomplot1, Binaryplot1});
    PointsMenu = submenu(viewmenu, "Aantalpunten1", "Number of points");
    Eenpaarpunten1 = item(PointsMenu, "Eenpaarpunten1", "few points", true);
    Normaal2 = item(PointsMenu, "Normaal2", "normal", true);
    Veelpunten1 = item(PointsMenu, "Veelpunten1", "many points", true);
    radio({Eenpaarpunten1, Normaal2, Veelpunten1});
    QMenu* animate = submenu(viewmenu, "Animeren1", "Animate");
    Zeerlangzaam1 = item(animate, "Zeerlangzaam1", "&Very slow", true);
    Langzaam1 = item(animate, "Langzaam1", "&Slow", true);
    Normaal1 = item(animate, "Normaal1", "&Normal", true);
    radio({Zeerlangzaam1, Langzaam1, Normaal1});
    animate->addSeparator();
    Eenfunctie2 = item(animate, "Eenfunctie2", "&One function", true);
    Tegelijk2 = item(animate, "Tegelijk2", "&Together", true);
    radio({Eenfunctie2, Tegelijk2});
    Lijndiktegrafiek1 = item(viewmenu, "Lijndiktegrafiek1", "Pen width of the graph");
    TraceMenu = submenu(viewmenu, "Trace1", "Trace");
    Continue1 = item(TraceMenu, "Continue1", "Continue", true);
    Discreet1 = item(TraceMenu, "Discreet1", "Steps", true);
    radio({Continue1, Discreet1});
    TraceMenu->addSeparator();
    Eenfunctie1 = item(TraceMenu, "Eenfunctie1", "&One function", true);
    Tegelijk1 = item(TraceMenu, "Tegelijk1", "&Together", true);
    radio({Eenfunctie1, Tegelijk1});
    Veeldecimalen1 = item(viewmenu, "Veeldecimalen1", "High precision", true);

    QMenu* extra = MainMenu1->addMenu(QStringLiteral("Extra"));
    extra->setObjectName(QStringLiteral("Extra1"));
    Toename1 = item(extra, "Toename1", "Diagram of Change");
    Helling1 = item(extra, "Helling1", "Gradient");
    Integreren1 = item(extra, "Integreren1", "Area");

    QMenu* help = MainMenu1->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help2"));
    Help1 = item(help, "Help1", "Help");
    Info1 = item(help, "Info1", "Info");
    WebsiteVM1 = item(help, "WebsiteVM1", "Website Quenbric");
    WebsiteVM1->setVisible(false);

    // The text-box menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Edittekst1 = item(PopupMenu1, "Edittekst1", "Edit text");
    Font1 = item(PopupMenu1, "Font1", "Font");
    QMenu* justify = submenu(PopupMenu1, "Uitlijnen1", "Justify");
    Links1 = item(justify, "Links1", "Left", true);
    // The three data values are the alignments that Links1Click stores in the box: 0 for left, 1
    // for centred and 2 for right. PaintBox1MouseDown ticks the items by the same numbers, so they
    // must change together.
    Links1->setData(0);
    Gecentreerd1 = item(justify, "Gecentreerd1", "Centered", true);
    Gecentreerd1->setData(1);
    Rechts1 = item(justify, "Rechts1", "Right", true);
    Rechts1->setData(2);
    radio({Links1, Gecentreerd1, Rechts1});
    Kleur1 = item(PopupMenu1, "Kleur1", "Color");
    QMenu* border = submenu(PopupMenu1, "Rand1", "Border");
    Kleurrand1 = item(border, "Kleurrand1", "Color");
    Dikterand1 = item(border, "Dikterand1", "Width");
    Transparant1 = item(PopupMenu1, "Transparant1", "Transparent", true);
    QMenu* place = submenu(PopupMenu1, "Positie1", "Position");
    Opgrafiek1 = item(place, "Opgrafiek1", "On Graph", true);
    Opscherm1 = item(place, "Opscherm1", "On Screen", true);
    radio({Opgrafiek1, Opscherm1});
    PopupMenu1->addSeparator();
    Verwijderen1 = item(PopupMenu1, "Verwijderen1", "Delete");

    connect(InstellenPrinter1, &QAction::triggered, this, &Ttekengrafiekform::InstellenPrinter1Click);
    connect(Einde1, &QAction::triggered, this, &Ttekengrafiekform::OKBtnClick);
    connect(Vierkant1, &QAction::triggered, this, &Ttekengrafiekform::Vierkant1Click);
    connect(Schuifbalken1, &QAction::triggered, this, &Ttekengrafiekform::Schuifbalken1Click);
    connect(Tekst1, &QAction::triggered, this, &Ttekengrafiekform::Tekst1Click);
    connect(Help1, &QAction::triggered, this, &Ttekengrafiekform::BitBtn1Click);
    // The item is disabled until SetAboutBox supplies a function; the test covers a trigger
    // without one. verdwijneditor and showeditor enclose the dialog, as they do around the other
    // dialogs that this window opens.
    connect(Info1, &QAction::triggered, this, [this] {
        if (!about_) return;
        verdwijneditor();
        about_();
        showeditor();
    });
    connect(Edittekst1, &QAction::triggered, this, &Ttekengrafiekform::Edittekst1Click);
    connect(Font1, &QAction::triggered, this, &Ttekengrafiekform::Font1Click);
    for (QAction* a : {Links1, Gecentreerd1, Rechts1})
        connect(a, &QAction::triggered, this, [this, a] { Links1Click(a->data().toInt()); });
    connect(Kleur1, &QAction::triggered, this, &Ttekengrafiekform::Kleur1Click);
    connect(Kleurrand1, &QAction::triggered, this, &Ttekengrafiekform::Kleurrand1Click);
    connect(Dikterand1, &QAction::triggered, this, &Ttekengrafiekform::Dikterand1Click);
    connect(Transparant1, &QAction::triggered, this, &Ttekengrafiekform::Transparant1Click);
    connect(Opgrafiek1, &QAction::triggered, this, &Ttekengrafiekform::Opgrafiek1Click);
    connect(Opscherm1, &QAction::triggered, this, &Ttekengrafiekform::Opgrafiek1Click);
    connect(Verwijderen1, &QAction::triggered, this, &Ttekengrafiekform::Verwijderen1Click);

    // Commands whose dialogs, windows and modules come with their own parts.
    for (QObject* o :
         std::initializer_list<QObject*>{Nieuw1, Openen1, Opslaab1, OpslaanAls1, Opslaanbitmap1, NieuweFormule1, Nieuwetabel1,
          NieuweKromme1, Somgrafiek1, Verschilgrafiek1, Wijzigen1, Allesverwijderen1, Assen2, Namenassen1, xaslog1,
          yaslog1, Lettersgroter1, Letterskleiner1, Lijndikte1, Geen1, Stippen1, Lijnen1, horizonTabel, Verttabel1,
          Omzetten1, Fitten1, Tabelimporteren1, Lijnplot1, Puntplot1, Randomplot1, Binaryplot1, Eenpaarpunten1,
          Normaal2, Veelpunten1, Zeerlangzaam1, Langzaam1, Normaal1, Eenfunctie2, Tegelijk2, Lijndiktegrafiek1,
          Continue1, Discreet1, Eenfunctie1, Tegelijk1, Veeldecimalen1, Toename1, Helling1, Integreren1, Info1,
          WebsiteVM1})
        unbuilt_.insert(o);
    Grafiek2->setEnabled(false);
    // Runs after both lists have been filled, so it disables the unbuilt tool buttons from
    // CreateControls together with the menu items.
    for (QObject* o : unbuilt_) SetEnabled(o, false);
}

// The single gate for enabling commands: asking for true has no effect while the control is in
// unbuilt_, while false always works. It takes a QObject because QAction and QWidget share no
// other base; an object of another type, or null, is passed over.
void Ttekengrafiekform::SetEnabled(QObject* control, bool on)
{
    const bool enabled = on && !unbuilt_.count(control);
    if (auto* a = qobject_cast<QAction*>(control)) a->setEnabled(enabled);
    else if (auto* w = qobject_cast<QWidget*>(control)) w->setEnabled(enabled);
}

// The control must leave the set first, or SetEnabled would keep it off. It is then enabled, and
// zetbuttons at once corrects that for commands that depend on the document. Without a document
// zetbuttons returns early and the control stays enabled.
void Ttekengrafiekform::MarkBuilt(QObject* control)
{
    unbuilt_.erase(control);
    SetEnabled(control, true);
    zetbuttons();
}

// An empty function leaves the Info item disabled, so a caller without an about box can pass
// nothing.
void Ttekengrafiekform::SetAboutBox(std::function<void()> show)
{
    about_ = std::move(show);
    if (about_) MarkBuilt(Info1);
}

// ------------------------------------------------------------------------------- settings

void Ttekengrafiekform::setvisible()
{
    struct tbit {
        QToolButton* button;
        int bit;
    };
    const tbit bits[] = {{SpeedButton2, 1},     {SpeedButton13, 2},   {SpeedButton15, 2},  {BitBtn3, 3},
                         {BitBtn4, 4},          {SpeedButton3, 5},    {SpeedButton14, 6},  {SpeedButton8, 7},
                         {SpeedButton5, 9},     {Vierkantbutton, 10}, {Speedzoomuit21, 11}, {Speeduitzoomen1, 12},
                         {sleepbutton, 13},     {SpeedButton1, 14},   {SpeedButton4, 15},  {SpeedButton10, 16},
                         {tracebutton, 17},     {SpeedButton12, 18},  {SpeedButton6, 19},  {BitBtn1, 21},
                         {OKBtn, 22}};
    for (const tbit& b : bits) b.button->setVisible(itemSet.test(size_t(b.bit)));
    // The open button follows bit 8 after bit 2 has set both.
    SpeedButton13->setVisible(itemSet.test(8));
    editorbutton->setVisible(itemSet.test(20) && common::CurrentAssignment != nullptr);
}

// Applies the settings in two layers: setvisible first shows or hides each button by its bit, and
// the active profile can then only take buttons away. The order matters, since running setvisible
// last would bring back buttons that the profile forbids. arrangebuttons comes at the end to close
// the gaps.
void Ttekengrafiekform::dosettings()
{
    setvisible();
    Panel3->show();
    const tinstelobject& p = ActiveProfile();
    // Never shows a widget, so a button that the bits have hidden stays hidden even when the
    // profile allows it.
    auto hideWhenOff = [](QWidget* w, bool on) {
        if (!on) w->hide();
    };
    hideWhenOff(SpeedButton8, p.krommen);
    hideWhenOff(SpeedButton7, p.krommen);
    hideWhenOff(SpeedButton9, p.krommen);
    NieuweKromme1->setVisible(p.krommen);
    hideWhenOff(BitBtn4, p.printen);
    hideWhenOff(SpeedButton15, p.bewaren_bestanden);
    Opslaab1->setVisible(p.bewaren_bestanden);
    OpslaanAls1->setVisible(p.bewaren_bestanden);
    hideWhenOff(tracebutton, p.traceaan);
    TraceMenu->menuAction()->setVisible(p.traceaan);
    (p.trace ? Continue1 : Discreet1)->setChecked(true);
    horizonTabel->setVisible(p.horztabel);
    Verttabel1->setVisible(p.verttabel);
    // The menu as a whole depends on the two table kinds alone: with both off, the import, convert
    // and fit items disappear with it, whatever their own settings say.
    TableMenu->menuAction()->setVisible(p.horztabel || p.verttabel);
    Tabelimporteren1->setVisible(p.import);
    Omzetten1->setVisible(p.tabellen_omzetten);
    Fitten1->setVisible(p.tabellen_fitten);
    Somgrafiek1->setVisible(p.som);
    Verschilgrafiek1->setVisible(p.verschil);
    Schuifbalken1->setVisible(p.schuifbalk);
    DrawingModeMenu->menuAction()->setVisible(p.tekenmode);
    PointsMenu->menuAction()->setVisible(p.aantalpunten);
    Veeldecimalen1->setVisible(p.veeldecimalen);
    if (!p.menu_toename) Toename1->setVisible(false);
    hideWhenOff(SpeedButton10, p.toenamendiagram);
    switches.lamppost = p.lantaarnpaal;
    arrangebuttons();
}

// Packs the visible buttons from left to right. With SpeedButton2, SpeedButton13 and SpeedButton15
// shown, the first starts at 0, the others at 26 and 52, and the next group at 78 + 8 = 86. Must
// run again after any change in which buttons are shown.
void Ttekengrafiekform::arrangebuttons()
{
    int pos = SpeedButton2->isHidden() ? 0 : SmallButton;
    SpeedButton2->move(0, SpeedButton2->y());
    auto place = [&pos](std::initializer_list<QToolButton*> group) {
        bool placed = false;
        for (QToolButton* b : group) {
            // isHidden tells whether the button itself was hidden. isVisible would also be false
            // as long as the window is not on screen, and this runs before the window is shown, so
            // every button would be skipped.
            if (b->isHidden()) continue;
            b->move(pos, b->y());
            pos += b->width();
            placed = true;
        }
        return placed;
    };
    place({SpeedButton13, SpeedButton15});
    if (pos > 0) pos += GroupGap;
    if (place({BitBtn3, BitBtn4})) pos += GroupGap;
    const bool formulaOrTable = place({SpeedButton3, SpeedButton14});
    const bool curve = place({SpeedButton8});
    // The gap after the formula and table buttons is added only when the curve button is absent;
    // with that button shown the next group follows it directly.
    if (formulaOrTable && !curve) pos += GroupGap;
    if (place({SpeedButton5, Vierkantbutton, Speedzoomuit21, Speeduitzoomen1, sleepbutton, SpeedButton1}))
        pos += GroupGap;
    if (place({SpeedButton4, SpeedButton10, tracebutton, SpeedButton7, SpeedButton9, SpeedButton12, SpeedButton6,
               editorbutton}))
        pos += GroupGap;
    place({BitBtn1, OKBtn});
    Panel4->resize(std::max(pos, 1), ToolBarHeight);
}

// ------------------------------------------------------------------------------- preparing

void Ttekengrafiekform::prepareform()
{
    // The wanted state is read before prepareeditorbuttons and applied again afterwards, so the
    // outcome depends on the settings and the assignment and not on what that call does to the
    // button.
    const bool editorWanted = !editorbutton->isHidden();
    prepareeditorbuttons(editorbutton);
    editorbutton->setVisible(editorWanted && common::CurrentAssignment != nullptr);

    // A document kept from an earlier opening is used as it is. Otherwise the sources are tried in
    // order: a copy of the module's document, so that edits here do not touch the original, then
    // the profile's file if it exists, and last a new document, which also serves when loading
    // left the slot empty.
    if (!slot_) {
        const tinstelobject& p = ActiveProfile();
        if (moduleGraphDocument) {
            slot_ = tfunctielijst::CreateCopy(*moduleGraphDocument);
            RegisterGraphFunctions(*slot_);
        } else if (!p.bestand.empty() && std::filesystem::exists(std::filesystem::u8path(p.bestand))) {
            LoadGraphDocument(slot_, p.bestand);
        }
        if (!slot_) slot_ = NewGraphDocument();
    }
    tfunctielijst& d = *slot_;
    (d.axes->grid == 0 ? Geen1 : d.axes->grid == 1 ? Stippen1 : Lijnen1)->setChecked(true);
    animationRunning = false;
    Panel3->show();
    origineel();
    setbuttons();
    maakactievefunctie(-2);
    incrementsFunction = nullptr;
    zetbuttons();
    zetlijst(&d);
    updategrafieken(true);
    setbuttons();
    // geometry leaves out the window frame and frameGeometry includes it, so the differences are
    // the height of the title bar and the width of the left border. With the frame at y = 100 and
    // the contents at y = 130 the caption height is 30.
    captionHeight = geometry().y() - frameGeometry().y();
    borderWidth = geometry().x() - frameGeometry().x();
    geefcaption();
    arrangebuttons();
    // A document kept from the last opening keeps what was saved of it.
    if (d.savedcontent.empty()) NoteDocumentSaved();
}

void Ttekengrafiekform::geefcaption()
{
    const tfunctielijst* d = document();
    setWindowTitle(CaptionWithFile("Graphing", d ? d->filename : std::string()));
}

// Brings the enabled state of the commands in line with the document, and must follow each change
// that adds, removes or hides graphs. Everything but Grafiek2 goes through SetEnabled, so an
// unbuilt command stays off. Without a document nothing is changed.
void Ttekengrafiekform::zetbuttons()
{
    tfunctielijst* d = document();
    if (!d) return;
    const tcommandstates s = CommandStates(*d);
    SetEnabled(Wijzigen1, s.edit);
    SetEnabled(Verttabel1, s.tables);
    SetEnabled(horizonTabel, s.tables);
    SetEnabled(Somgrafiek1, s.sumdifference);
    SetEnabled(Verschilgrafiek1, s.sumdifference);
    Grafiek2->setEnabled(false);
    const bool increase = activeFunction && activeFunction->visible;
    SetEnabled(SpeedButton10, increase);
    // A disabled button could otherwise stay pressed and show a mode that is no longer in force.
    // The trace button is released below for the same reason.
    if (!increase) SpeedButton10->setChecked(false);
    SetEnabled(tracebutton, s.trace);
    if (!s.trace) tracebutton->setChecked(false);
    SetEnabled(Omzetten1, s.convertfit);
    SetEnabled(Fitten1, s.convertfit);
    for (QObject* o : std::initializer_list<QObject*>{Opslaanbitmap1, SpeedButton5, Vierkantbutton, Speedzoomuit21,
                       Speeduitzoomen1, sleepbutton, SpeedButton1})
        SetEnabled(o, true);
    SetEnabled(SpeedButton6, true);
}

// Sets the ticks of the menus by the document. setChecked sends toggled but not triggered, so
// handlers connected to triggered do not run and the document is not written back.
void Ttekengrafiekform::setbuttons()
{
    const tfunctielijst* d = document();
    if (!d) return;
    (d->density == 0 ? Eenpaarpunten1 : d->density == 2 ? Veelpunten1 : Normaal2)->setChecked(true);
    QAction* modes[] = {Lijnplot1, Puntplot1, Randomplot1, Binaryplot1};
    // Plot modes beyond the table tick the last entry: a stored 7 becomes index 3.
    modes[std::min<int>(d->plotmode, 3)]->setChecked(true);
    (d->traceall ? Tegelijk1 : Eenfunctie1)->setChecked(true);
    (d->animateone ? Eenfunctie2 : Tegelijk2)->setChecked(true);
    // A higher number is a slower animation: up to 2 ticks Normal, 3 to 14 Slow and 15 or more
    // Very slow. A stored 10 therefore shows as Slow, though the exact value is not lost, because
    // only the tick is set.
    if (d->animationspeed <= 2) Normaal1->setChecked(true);
    else if (d->animationspeed < 15) Langzaam1->setChecked(true);
    else Zeerlangzaam1->setChecked(true);
    if (d->axes) {
        xaslog1->setChecked(d->axes->xlog);
        yaslog1->setChecked(d->axes->ylog);
    }
}

// After the choice, the list window switches to the table that belongs to the kind of graph now
// active. The list keeps a separate setting for formulas and for curves, and with neither active
// its current table stays.
void Ttekengrafiekform::maakactievefunctie(int index)
{
    MakeActiveGraph(document(), index);
    if (Tlijstform* l = lijstform()) {
        if (activeFunction) l->currenttable = l->formulatable;
        else if (activeCurve) l->currenttable = l->curvetable;
    }
}

// The full update after a change of the graphs. Pass true to return to the document's own
// boundaries, or false to keep the user's zoom, as SpeedButton10Click does. The view and the
// sliders are brought up to date before drawing, and the value tables follow after it.
void Ttekengrafiekform::updategrafieken(bool resetview)
{
    zetbuttons();
    tfunctielijst* d = document();
    if (d && d->Count() == 0) {
        // With no graphs left, the program-wide pointers to the active graph have nothing to point
        // at and must become null.
        activeFunction = nullptr;
        activeCurve = nullptr;
        lastActiveCurve = nullptr;
    }
    if (resetview) origineel();
    vulschuiven();
    tekenfuncties();
    tracedFunction = nullptr;
    RefreshTables(false);
}

// Returns the view to the boundaries in the document's axes. The bars are set to the middle too,
// because their position counts from the view just replaced.
void Ttekengrafiekform::origineel()
{
    if (document() && document()->axes) view.origineel(*document()->axes);
    ZeroScrollBars();
}

// Ends what the mouse or a slider may still be doing: the zoom rectangle, slider runs and the
// trace mark. The requests are withdrawn before updatescherm, so that it updates the screen
// without them. Commands that change the view call this first.
void Ttekengrafiekform::tracesuit()
{
    rectangledrag = false;
    picture.zoom.requested = false;
    for (TFrame1* f : {Frame4, Frame2, Frame3}) f->StopRun();
    picture.trace.requested = false;
    updatescherm();
    tracedFunction = nullptr;
}

// Empties the window. With freedocument false the document object stays, with its graphs removed;
// with true the caller's pointer is emptied as well, and the next prepareform makes or loads a new
// document.
void Ttekengrafiekform::allesschoon(bool freedocument)
{
    tracebutton->setChecked(false);
    // Comes while the graphs still exist, because it updates the screen from the document.
    tracesuit();
    if (tracekrommeform) tracekrommeform->close();
    SpeedButton9->setChecked(false);
    SpeedButton9->setEnabled(false);
    if (Framekromme) Framekromme->hide();
    SpeedButton7->setChecked(false);
    if (tfunctielijst* d = document()) {
        // The registered functions are removed before the graphs are cleared, so that no
        // registration outlasts the graph behind it.
        RemoveGraphFunctions();
        d->items.clear();
    }
    if (moduleGraphDocument) ResetCalculusState();
    if (freedocument) slot_.reset();
    activeFunction = nullptr;
    activeCurve = nullptr;
    lastActiveCurve = nullptr;
    // The value tables showed the graphs that went: they go with them.
    if (verttabel) {
        delete verttabel.data();
        tabelPanel->hide();
    }
    if (horztabel) {
        delete horztabel.data();
        horzPanel->hide();
    }
    incrementsFunction = nullptr;
}

// ------------------------------------------------------------------------------- drawing

void Ttekengrafiekform::TakeDrawSwitches()
{
    switches.xlog = xaslog1->isChecked();
    switches.ylog = yaslog1->isChecked();
    switches.increments = SpeedButton10->isChecked() && SpeedButton10->isEnabled();
    switches.tracebutton = tracebutton->isChecked();
    switches.listtable = listwindow != nullptr && listtableshown;
    PrepareTrace();
}

// The reverse step after drawing, for the two logarithmic settings only: drawing may change these
// switches, and without this the menu would show a state that the picture does not have.
void Ttekengrafiekform::GiveDrawSwitches()
{
    xaslog1->setChecked(switches.xlog);
    yaslog1->setChecked(switches.ylog);
}

// Calculates and draws the whole picture; the result is false when nothing was drawn. It refuses
// without a document, during an animation and while the paint box is not visible. updatescherm is
// the lighter call, for marks that change with the mouse.
bool Ttekengrafiekform::tekenfuncties()
{
    if (!document() || animationRunning) return false;
    // Before the window is shown the paint box has no size of its own; its first paint draws.
    // (A text box placed in pixels keeps its place as a fraction of the first picture.)
    if (!PaintBox1->isVisible()) return false;
    TakeDrawSwitches();
    // Dragging the graph or a slider must not flicker with the hourglass.
    const bool hourglass = Frame4->isHidden() && !graphdragging;
    if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool drew = picture.tekenfuncties(document(), view, switches, *PaintBox1);
    if (hourglass) QApplication::restoreOverrideCursor();
    GiveDrawSwitches();
    return drew;
}

void Ttekengrafiekform::updatescherm()
{
    PrepareTrace();
    // A changed trace mode or scope redraws every mark over a clean copy of the drawing: the
    // read-out of the other scope cannot be taken away as its own.
    if (redrawrequest) {
        redrawrequest = false;
        // The clean copy is used only when it has the size of the current drawing; otherwise
        // assigning it would bring back a picture of another size. The request is dropped in
        // either case.
        if (!animationRunning && picture.background.Width() == picture.graph.Width() &&
            picture.background.Height() == picture.graph.Height()) {
            picture.graph.Assign(picture.background.Image());
            picture.fullrefresh = true;
        }
    }
    picture.updatescherm(document(), *PaintBox1);
}

// Called by the paint box when its kept image cannot serve. During an animation it returns at
// once, and the paint box then shows the last image it has.
void Ttekengrafiekform::PaintBox1Paint()
{
    if (animationRunning) return;
    TakeDrawSwitches();
    picture.PaintBox1Paint(document(), view, switches, *PaintBox1);
    GiveDrawSwitches();
}

// ------------------------------------------------------------------------------- commands

void Ttekengrafiekform::SpeedButton6Click()
{
    const tfunctielijst* d = document();
    if (!d || d->Count() == 0) {
        SpeedButton6->setChecked(false);
        ShowMessageKind("There are no formulas for the list", common::mtInformation, common::mbOK);
        return;
    }
    tracesuit();
    if (!SpeedButton6->isChecked() && listwindow) {
        // Floating must be asked before close, since the list window may be gone after it. Only
        // the panel of a docked list needs hiding.
        if (!lijstform()->Floating()) Panel1->hide();
        listwindow->close();
        SpeedButton6->setChecked(false);
    } else {
        updatelijst(true);
    }
}

// ------------------------------------------------------------------------------- the list window

Tlijstform* Ttekengrafiekform::lijstform() const { return static_cast<Tlijstform*>(listwindow); }

// Refreshes the list window and, with create true, makes it when it is missing. A floating list is
// put back into Panel1 here; zetlijst is the way to a floating list. An empty document closes the
// list, and the button always ends up showing whether a list exists.
void Ttekengrafiekform::updatelijst(bool create)
{
    tfunctielijst* d = document();
    if (d && d->Count() > 0) {
        if (!listwindow && create) listwindow = new Tlijstform(this);
        if (Tlijstform* l = lijstform()) {
            Panel1->show();
            if (l->Floating()) Panel1->Dock(l);
            l->opversen();
            // The pointer is tested again because the code allows for the list window closing
            // itself during opversen.
            if (listwindow) {
                listwindow->update();
                listwindow->show();
            }
        }
    } else if (listwindow) {
        listwindow->close();
        Panel1->hide();
    } else {
        Panel1->hide();
    }
    SpeedButton6->setChecked(listwindow != nullptr);
}

// Restores the list window as the document remembers it: not shown, docked, or floating at a
// stored place. prepareform calls it for the opening, and showEvent again for a floating list once
// the main window is on screen.
void Ttekengrafiekform::zetlijst(tfunctielijst* d)
{
    if (!d || !d->listshown) {
        if (listwindow) listwindow->close();
        Panel1->hide();
    } else if (d->listdocked) {
        updatelijst(true);
    } else {
        if (!listwindow) listwindow = new Tlijstform(this);
        Tlijstform* l = lijstform();
        const tlistrect& r = d->listrect;
        // A stored rectangle without width or height counts as none. The list then opens where it
        // is now, with the size of Panel1.
        const QRect rect = r.width > 0 && r.height > 0 ? QRect(r.left, r.top, r.width, r.height)
                                                       : QRect(l->mapToGlobal(QPoint(0, 0)), Panel1->size());
        if (!l->Floating()) l->Undock(QRect(l->mapToGlobal(QPoint(0, 0)), Panel1->size()));
        l->setGeometry(rect);
        const bool table = d->tableshown != 0;
        l->SpeedButton5->setChecked(table);
        l->Panel3->setVisible(table);
        l->show();
        l->opversen();
        if (listwindow) {
            // The rectangle holds: the rebuild sizes a floating list to its rows.
            listwindow->setGeometry(rect);
            if (d->Count() > 0) Panel1->hide();
        }
    }
    SpeedButton6->setChecked(listwindow != nullptr);
}

void Ttekengrafiekform::showpoints(extended x, extended y)
{
    if (listwindow) toonpunten(x, y);
}

bool Ttekengrafiekform::curveframeshown() const { return Framekromme && !Framekromme->isHidden(); }

bool Ttekengrafiekform::ShowsGraphArea() const { return grafPanel->isVisible() && PaintBox1->isVisible(); }

// Asks for a visible paint box, because the calculation rests on its real size. Pixels per inch go
// along for each direction, so that a unit on both axes can come out equally long even when the
// pixels are not square.
void Ttekengrafiekform::Vierkant1Click()
{
    if (!ShowsGraphArea()) return;
    view.Square(PaintBox1->width(), PaintBox1->height(), PaintBox1->logicalDpiX(), PaintBox1->logicalDpiY());
    ZeroScrollBars();
    tekenfuncties();
}

// The blockers last until the end of the method. Without them each setValue could send
// valueChanged, and the scroll handlers would move the view and draw in the middle of another
// change.
void Ttekengrafiekform::ZeroScrollBars()
{
    QSignalBlocker b1(ScrollBar1), b3(ScrollBar3);
    ScrollBar1->setValue(0);
    ScrollBar3->setValue(0);
}

// The common end of a successful zoom. The scroll bars start again from the new view, and the zoom
// rectangle is dropped because its pixels belonged to the old one.
void Ttekengrafiekform::ViewZoomed()
{
    ZeroScrollBars();
    rectangledrag = false;
    picture.zoom.requested = false;
    tekenfuncties();
}

void Ttekengrafiekform::Speeduitzoomen1Click()
{
    tracesuit();
    // ZoomIn gives false when the view did not change, and then nothing is drawn again. Zooming
    // out works in the same way.
    if (view.ZoomIn()) ViewZoomed();
}

void Ttekengrafiekform::Speedzoomuit21Click()
{
    tracesuit();
    if (view.ZoomOut()) ViewZoomed();
}

void Ttekengrafiekform::SpeedButton1Click()
{
    tracesuit();
    origineel();
    tekenfuncties();
}

void Ttekengrafiekform::sleepbuttonClick() { tracesuit(); }

void Ttekengrafiekform::SpeedButton10Click()
{
    tracesuit();
    updategrafieken(false);
}

void Ttekengrafiekform::BitBtn1Click() { ShowHelpTopic(1); }

// Takes a picture of the window below the tool bar and draws a black frame around it, for the
// clipboard and the printer. Side panels in the window are part of the picture, not just the
// graph.
QImage Ttekengrafiekform::GraphAreaPicture(bool forprinter)
{
    // QRect::bottom is the last row inside the rectangle: a tool bar at y = 22 with height 32 has
    // bottom 53, so the picture starts at 54.
    const int top = Panel3->geometry().bottom() + 1;
    const int w = forprinter ? std::max(width() - 1, 1) : width();
    const int h = std::max(height() - top, 1);
    QImage image = common::WidgetPicture(this, QRect(0, top, w, h));
    canvas::tcanvas c(image);
    c.Pen.Color = canvas::clBlack;
    // A clear brush draws only the outline; a filled rectangle would wipe out the picture just
    // taken.
    c.Brush.Style = canvas::bsClear;
    c.Rectangle(0, 0, image.width(), image.height());
    c.Flush();
    return image;
}

void Ttekengrafiekform::BitBtn3Click() { QApplication::clipboard()->setImage(GraphAreaPicture(false)); }

void Ttekengrafiekform::BitBtn4Click()
{
    // Printer pixels of a centimetre (2.54 cm to the inch).
    printScaleX = int(std::lround(print::DpiX() / 2.54));
    printScaleY = int(std::lround(print::DpiY() / 2.54));
    const QImage image = GraphAreaPicture(true);
    verdwijneditor();
    PrintOrCopyBitmap(image, this);
    showeditor();
}

void Ttekengrafiekform::InstellenPrinter1Click()
{
    verdwijneditor();
    print::ShowPrinterSetupDialog(this);
    showeditor();
}

void Ttekengrafiekform::OKBtnClick() { close(); }

void Ttekengrafiekform::Schuifbalken1Click() { zetscrollbars(Schuifbalken1->isChecked()); }

// Puts a text box in the upper left part of the graph: in a paint box of 600 by 400 pixels at
// (200, 80). Maaktekstbox1Click reads the place from lastmouse, so that must be set before the
// call.
void Ttekengrafiekform::Tekst1Click()
{
    newtextposition = canvas::Point(PaintBox1->width() / 3, PaintBox1->height() / 5);
    lastmouse = newtextposition;
    Maaktekstbox1Click();
}

// Showing the bars makes the current view the new zero point, so that scrolling continues from a
// zoomed view and does not jump. Hiding them leaves the view where it was scrolled to.
void Ttekengrafiekform::zetscrollbars(bool show)
{
    if (show) {
        view.Rebase();
        ZeroScrollBars();
    }
    ScrollBar1->setVisible(show);
    ScrollBar3->setVisible(show);
}

void Ttekengrafiekform::ScrollBar1Change(int p)
{
    if (ScrollBar1->isHidden()) return;
    view.ScrollHorizontal(p);
    tekenfuncties();
}

void Ttekengrafiekform::ScrollBar3Change(int p)
{
    // Testing ScrollBar1 is enough for both, because zetscrollbars always shows and hides the two
    // bars together.
    if (ScrollBar1->isHidden()) return;
    view.ScrollVertical(p);
    tekenfuncties();
}

// ------------------------------------------------------------------------------- mouse

void Ttekengrafiekform::PaintBox1MouseDown(int x, int y, bool left, bool ctrl)
{
    // Ctrl with the left button stands for the right button, so the menus can also be reached with
    // one button.
    if (left && ctrl) left = false;
    const canvas::TPoint at = canvas::Point(x, y);
    // A press inside the drawn rectangle carries out the zoom and is then finished. A press
    // outside or on its edge only removes the rectangle, and goes on to be handled as an ordinary
    // press.
    if (picture.zoom.requested) {
        if (picture.zoom.shown && PointInsideRect(at, picture.zoom.shownrect)) {
            inzoomen();
            return;
        }
        picture.zoom.requested = false;
        updatescherm();
    }
    tfunctielijst* d = document();
    if (sleepbutton->isChecked()) {
        lastmouse = at;
        // No current text box tells PaintBox1DragOver to move the whole graph. With the drag
        // button down, even a press on a text box moves the graph.
        currenttextbox = nullptr;
        graphdragging = true;
        return;
    }
    if (ttextbox* box = d ? TextBoxAt(*d, x, y) : nullptr) {
        currenttextbox = box;
        lastmouse = at;
        if (left) {
            graphdragging = true;
        } else {
            (box->alignment == 0 ? Links1 : box->alignment == 2 ? Rechts1 : Gecentreerd1)->setChecked(true);
            Transparant1->setChecked(box->transparent);
            (box->onscreen ? Opscherm1 : Opgrafiek1)->setChecked(true);
            PopupMenu1->popup(QCursor::pos());
        }
        return;
    }
    if (!left) {
        lastmouse = at;
        Maaktekstbox1Click();
        return;
    }
    // The rectangle starts as a single point, and PaintBox1MouseMove decides when it is large
    // enough to count. The same press also looks for a graph to trace, since a click without
    // movement is meant for that.
    rectangledrag = true;
    rectstart = at;
    rectend = at;
    tracezoeken(x, y);
    updatescherm();
}

void Ttekengrafiekform::PaintBox1MouseMove(int x, int y)
{
    const canvas::TPoint at = canvas::Point(x, y);
    if (graphdragging) {
        PaintBox1DragOver(x, y);
        return;
    }
    if (rectangledrag) {
        rectend = at;
        tzoommark& z = picture.zoom;
        // Both sides must exceed 15 pixels, so a slightly moved click does not become a zoom: from
        // (100, 100), (115, 140) is not enough but (116, 140) is. The request remains after the
        // button is released, so that a click inside can confirm it.
        z.requested = std::abs(rectend.X - rectstart.X) > 15 && std::abs(rectend.Y - rectstart.Y) > 15;
        if (z.requested) {
            // The user may drag in any direction, so the corners are put in order: from (100, 100)
            // to (40, 130) the rectangle is Left 40, Top 100, Right 100, Bottom 130.
            z.rect = canvas::Rect(std::min(rectstart.X, rectend.X), std::min(rectstart.Y, rectend.Y),
                                  std::max(rectstart.X, rectend.X), std::max(rectstart.Y, rectend.Y));
            picture.trace.requested = false;
        }
        updatescherm();
        PaintBox1->unsetCursor();
        return;
    }
    zettracevraag(x, y);
    tfunctielijst* d = document();
    ttextbox* box = d ? TextBoxAt(*d, x, y) : nullptr;
    if (box) {
        // Hovering selects the box too. Moving off it does not clear the choice, so currenttextbox
        // can still name a box when the mouse is elsewhere.
        currenttextbox = box;
        PaintBox1->setCursor(Qt::OpenHandCursor);
    } else {
        PaintBox1->unsetCursor();
    }
}

void Ttekengrafiekform::PaintBox1MouseUp() { rectangledrag = false; }

// Turns the marked pixels into new boundaries by the mapping of the last drawing, which is the one
// the user saw when marking. Nothing is redrawn when the view refuses the rectangle.
void Ttekengrafiekform::inzoomen()
{
    const tzoommark& z = picture.zoom;
    if (view.ZoomToRect(picture.mapping, z.rect.Left, z.rect.Top, z.rect.Right, z.rect.Bottom)) ViewZoomed();
}

// Moves by the step since the last event, not since the start of the drag: from lastmouse (100,
// 50) to (103, 48) the step is 3 and -2. lastmouse must therefore be renewed each time, or the
// same distance would be added again.
void Ttekengrafiekform::PaintBox1DragOver(int x, int y)
{
    const int dx = x - lastmouse.X, dy = y - lastmouse.Y;
    if (currenttextbox)
        DragTextBox(*currenttextbox, picture.mapping, dx, dy, picture.graph.Width(), picture.graph.Height());
    else
        view.Drag(picture.mapping, dx, dy);
    tekenfuncties();
    lastmouse = canvas::Point(x, y);
}

void Ttekengrafiekform::PaintBox1DragDrop(int x, int y)
{
    PaintBox1DragOver(x, y);
    tekenfuncties();
}

void Ttekengrafiekform::PaintBox1EndDrag() { graphdragging = false; }

// ------------------------------------------------------------------------------- text boxes

void Ttekengrafiekform::Maaktekstbox1Click()
{
    tfunctielijst* d = document();
    if (!d) return;
    std::vector<std::string> lines;
    verdwijneditor();
    const bool ok = InputLinesDialog("Enter text", "Edit text", lines);
    showeditor();
    if (!ok || lines.empty()) return;
    tboxfont font;
    font.name = paintfont.Name;
    // The window's font size is in points and a box stores a negative pixel height: 10 points give
    // 13.3, so -13. The lower limit of 1 keeps the height from becoming 0.
    font.height = -std::max(1, int(std::lround(paintfont.Size * 96.0 / 72.0)));
    font.style = paintfont.Style;
    font.colour = int32_t(paintfont.Color);
    AddTextBox(*d, std::move(lines), lastmouse.X, lastmouse.Y, font);
    tekenfuncties();
}

void Ttekengrafiekform::Edittekst1Click()
{
    if (!currenttextbox) return;
    // The dialog works on a copy, so cancelling leaves the box as it was.
    std::vector<std::string> lines = currenttextbox->lines;
    verdwijneditor();
    const bool ok = InputLinesDialog("Enter text", "Edit text", lines);
    showeditor();
    if (!ok) return;
    currenttextbox->lines = std::move(lines);
    tekenfuncties();
}

void Ttekengrafiekform::Font1Click()
{
    if (!currenttextbox) return;
    bool ok = false;
    verdwijneditor();
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(currenttextbox->font), this);
    showeditor();
    if (!ok) return;
    FromQFont(chosen, currenttextbox->font);
    tekenfuncties();
}

void Ttekengrafiekform::Links1Click(int tag)
{
    if (!currenttextbox) return;
    currenttextbox->alignment = tag;
    tekenfuncties();
}

// One method for both colours; the pointer to member says which field of the box is read and
// written. The dialog returns an invalid colour when it is cancelled, and the field is then left
// alone.
void Ttekengrafiekform::ChooseBoxColour(int32_t ttextbox::*colour)
{
    if (!currenttextbox) return;
    verdwijneditor();
    const QColor c = QColorDialog::getColor(ToQColor(currenttextbox->*colour), this);
    showeditor();
    if (!c.isValid()) return;
    currenttextbox->*colour = FromQColorValue(c);
    tekenfuncties();
}

void Ttekengrafiekform::Kleur1Click() { ChooseBoxColour(&ttextbox::backcolour); }

void Ttekengrafiekform::Kleurrand1Click() { ChooseBoxColour(&ttextbox::framecolour); }

void Ttekengrafiekform::Dikterand1Click()
{
    if (!currenttextbox) return;
    std::string text = std::to_string(currenttextbox->framewidth);
    verdwijneditor();
    const bool ok = InputQueryDialog("Enter width border textbox", "Width border", text);
    showeditor();
    // The text is read only after OK, and the picture is drawn again only when ReadBorderWidth
    // accepts it.
    if (ok && ReadBorderWidth(text, currenttextbox->framewidth)) tekenfuncties();
}

void Ttekengrafiekform::Transparant1Click()
{
    if (!currenttextbox) return;
    // The box's own flag is the one that counts. The click has already flipped the tick of the
    // menu item, so the tick is set by the box afterwards to keep the two equal.
    currenttextbox->transparent = !currenttextbox->transparent;
    Transparant1->setChecked(currenttextbox->transparent);
    tekenfuncties();
}

void Ttekengrafiekform::Opgrafiek1Click()
{
    if (!currenttextbox) return;
    SwitchTextBoxPlace(*currenttextbox, picture.mapping, picture.graph.Width(), picture.graph.Height());
}

void Ttekengrafiekform::Verwijderen1Click()
{
    tfunctielijst* d = document();
    if (!d || !currenttextbox) return;
    // The pointer must be cleared once the box is gone, since the other menu commands test it
    // before they use the box.
    if (DeleteTextBox(*d, currenttextbox)) currenttextbox = nullptr;
    tekenfuncties();
}

// ------------------------------------------------------------------------------- docking and closing

void Ttekengrafiekform::Panel1DockDrop()
{
    if (document()) document()->listdocked = 1;
}

// Hides the panel that has become empty, so the graph gets its width, and marks the list for a
// rebuild in its new form.
void Ttekengrafiekform::Panel1UnDock()
{
    Panel1->hide();
    if (Tlijstform* l = lijstform()) l->pendingrebuild = true;
}

void Ttekengrafiekform::tabelPanelUnDock() { tabelPanel->hide(); }

void Ttekengrafiekform::horzPanelUnDock() { horzPanel->hide(); }

void Ttekengrafiekform::FormClose() { common::TshoweditForm::FormClose(); }

// Returning without calling the base class keeps the window open when the question about changes
// ends in a refusal.
void Ttekengrafiekform::reject()
{
    // Under a lesson book the program ends with this window: unsaved work would go with it.
    if (!AskSaveChanges()) return;
    common::TshoweditForm::reject();
}

void Ttekengrafiekform::keyPressEvent(QKeyEvent* e)
{
    // Escape stops a slider run or the animation; it never closes the window (the close button
    // and Main menu do, with their question about changes).
    if (e->key() == Qt::Key_Escape) {
        for (TFrame1* f : {Frame4, Frame2, Frame3, Framekromme})
            if (f && f->Model().running) f->StopRun();
        if (animationRunning) stopanimate();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space && animationRunning) {
        // Space pauses and resumes by the timer alone. animationRunning stays true during the
        // pause, so tekenfuncties and PaintBox1Paint still refuse to draw over the animation's
        // picture.
        if (Timer1->isActive()) Timer1->stop();
        else Timer1->start();
        e->accept();
        return;
    }
    common::TshoweditForm::keyPressEvent(e);
}

void Ttekengrafiekform::resizeEvent(QResizeEvent* e) { common::TshoweditForm::resizeEvent(e); }

void Ttekengrafiekform::showEvent(QShowEvent* e)
{
    common::TshoweditForm::showEvent(e);
    // Opened maximised: where no window manager does it, the window takes the screen itself.
    common::TakeScreenWhenMaximised(*this);
    // A floating list made before this window was shown is made anew over it.
    tfunctielijst* d = document();
    if (listwindow && d && d->listshown && !d->listdocked) zetlijst(d);
}

// The steps depend on their order: dosettings fixes which buttons are shown, prepareform reads
// that and fills the document, and only then does the window open. The document belongs to the
// caller, and so do the changes made to it here.
void starttekengrafiek(std::unique_ptr<tfunctielijst>& document, std::function<void()> about)
{
    auto* w = new Ttekengrafiekform(document);
    w->SetAboutBox(std::move(about));
    w->dosettings();
    w->prepareform();
    w->ShowModal();
}

}  // namespace graphing
