/*
 * Supplies the paint boxes and the common controls from which the study windows are put together.
 * A box holds no drawing logic: it reports its size and the mouse through callbacks, the window
 * draws into a picture, and the box puts that picture on the screen. Callbacks may be left unset,
 * so they are tested before the call. The Add functions create named widgets, hang them in the
 * caller's layout and hand back pointers, while Qt's parent widgets own them. The axes helpers at
 * the end work on ranges and dialogs and keep no state.
 */
#include "graphing/modules/study/ui/studybox.h"

#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "common/frame/showeditform.h"
#include "common/frame/titlepanel.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/modules/study/studystate.h"
#include "platform/canvas/screenpainter.h"

namespace graphing {

// Mouse tracking makes Qt send moves without a button held down, which `moved` needs if a window
// is to change its cursor while the mouse merely hovers.
tstudybox::tstudybox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, 200);
}

void tstudybox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, screen.Image());
}

// The picture takes its new size before the window is told, so that a handler which redraws at
// once draws on the full new area.
void tstudybox::resizeEvent(QResizeEvent*) {
    screen.SetSize(width(), height());
    if (resized) resized();
}

void tstudybox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && down) down(int(e->position().x()), int(e->position().y()), e->modifiers());
}

// No button is checked, so the handler hears hovering and dragging alike and must itself remember
// whether a drag is going on.
void tstudybox::mouseMoveEvent(QMouseEvent* e) {
    if (moved) moved(int(e->position().x()), int(e->position().y()));
}

void tstudybox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && up) up(int(e->position().x()), int(e->position().y()));
}

tcalculusbox::tcalculusbox(QWidget* parent) : common::toverlaypaintbox(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(100, 100);
}

void tcalculusbox::resizeEvent(QResizeEvent* e) {
    common::toverlaypaintbox::resizeEvent(e);
    if (resized) resized();
}

void tcalculusbox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && down) down(int(e->position().x()), int(e->position().y()));
}

// A move event reports no single button, so the held ones are read from buttons(). Unlike in
// tstudybox, hovering is not passed on: `moved` means dragging with the left button.
void tcalculusbox::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) && moved) moved(int(e->position().x()), int(e->position().y()));
}

void tcalculusbox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && up) up(int(e->position().x()), int(e->position().y()));
}

void SetStudyCursor(QWidget* w, int cursor) {
    w->setCursor(cursor == 1 ? Qt::PointingHandCursor : cursor == 2 ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void CopyPictureToClipboard(const QImage& picture) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(picture);
}

void ShowMainMenuButton(QToolButton* button) { button->setVisible(!NoMainMenu); }

// A screen with 120 dots across and 96 down gives 1.25. A vertical value of 0 would divide by zero
// and counts as square pixels, 1.0.
double DpiRatio(const QWidget* w) {
    const int y = w->logicalDpiY();
    return y > 0 ? double(w->logicalDpiX()) / y : 1.0;
}

void AddStudyTail(common::ttitlepanel* title, QToolButton*& editorbutton, QToolButton*& help, QToolButton*& mainmenu) {
    editorbutton = common::TshoweditForm::makeeditorbutton(title->ToolBar1);
    title->AddWidget(editorbutton);
    help = title->AddButton("HelpButton", QStringLiteral("Help"), QStringLiteral("Help"));
    mainmenu = title->AddButton("MainMenuButton", QStringLiteral("Main menu"), QStringLiteral("Main menu"));
}

// The object names are what findChild looks up, so they stay fixed while `middle` changes the
// caption and hint of SpeedButton1 alone. The order of the calls is the order on the bar.
tcalculusrunbuttons AddCalculusRunButtons(common::ttitlepanel* title, const char* middle) {
    auto add = [title](const char* name, const char* caption) {
        return title->AddButton(name, QString::fromLatin1(caption), QString::fromLatin1(caption));
    };
    tcalculusrunbuttons b;
    b.Startbutton = add("Startbutton", "Start");
    b.onderbrbutton = add("onderbrbutton", "Interrupt");
    b.doorgaanbutton = add("doorgaanbutton", "continue");
    b.SpeedButton0 = add("SpeedButton0", "Step");
    b.SpeedButton1 = add("SpeedButton1", middle);
    b.SpeedButton2 = add("SpeedButton2", "Fast");
    b.stopbutton = add("stopbutton", "Stop");
    b.veegbutton = add("veegbutton", "Erase");
    return b;
}

// The displays and the label are children of the paint box and stand in no layout, so they float
// over the graph. Formule1 is placed here; Label4 and Formule2 stay hidden and unplaced until the
// window needs them. `window` must handle their mouse events in its eventFilter.
tcalculusgraph AddCalculusGraph(QWidget* window, QHBoxLayout* body, int left) {
    tcalculusgraph g;
    g.PaintBox1 = new tcalculusbox(window);
    g.PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    body->addWidget(g.PaintBox1, 1);
    g.Formule1 = new Tformule(g.PaintBox1);
    g.Formule1->setObjectName(QStringLiteral("Formule1"));
    g.Formule1->move(left, 4);
    g.Formule1->installEventFilter(window);
    g.Label4 = new QLabel(g.PaintBox1);
    g.Label4->setObjectName(QStringLiteral("Label4"));
    g.Formule2 = new Tformule(g.PaintBox1);
    g.Formule2->setObjectName(QStringLiteral("Formule2"));
    g.Formule2->installEventFilter(window);
    g.Label4->hide();
    g.Formule2->hide();
    return g;
}

QVBoxLayout* AddStudyBody(QWidget* window, QVBoxLayout* outer, tstudybox*& paintbox) {
    auto* body = new QHBoxLayout;
    paintbox = new tstudybox(window);
    paintbox->setObjectName(QStringLiteral("PaintBox1"));
    body->addWidget(paintbox, 1);
    auto* side = new QVBoxLayout;
    body->addLayout(side);
    outer->addLayout(body, 1);
    return side;
}

QGroupBox* SwitchedGroup(QWidget* parent, const char* name, const QString& caption, QRadioButton*& on,
                         QRadioButton*& off, QVBoxLayout*& layout) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name) + QStringLiteral("Group"));
    layout = new QVBoxLayout(g);
    auto* row = new QHBoxLayout;
    on = new QRadioButton(QStringLiteral("On"), g);
    on->setObjectName(QString::fromLatin1(name) + QStringLiteral("On"));
    off = new QRadioButton(QStringLiteral("Off"), g);
    off->setObjectName(QString::fromLatin1(name) + QStringLiteral("Off"));
    // On and Off share the group box as parent, which makes them exclude each other; checking Off
    // here settles the start state before the caller can connect anything.
    off->setChecked(true);
    row->addWidget(on);
    row->addWidget(off);
    row->addStretch();
    layout->addLayout(row);
    return g;
}

// The assignment window is hidden before the modal dialog and brought back whatever the answer. A
// result left behind without OK is thrown away, so null means that nothing was accepted. Whether
// names were changed is not passed on.
std::unique_ptr<t_assen> AskStudyAxes(common::TshoweditForm& window, const t_assen& axes, bool namesbutton) {
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> result;
    window.verdwijneditor();
    AxisSettingsDialog(false, nullptr, namesbutton, nameschanged, ok, result, axes, &window);
    window.showeditor();
    if (!ok) result.reset();
    return result;
}

// The x range is given by value and stays as asked; maakvierkant adapts ymin and ymax, which go
// back to the caller too. The four texts are rewritten along with the numbers, because code that
// fills an edit from xmintext would otherwise show the old range.
void SquareStudyAxes(const QWidget* box, t_assen& axes, extended xmin, extended xmax, extended& ymin, extended& ymax) {
    maakvierkant(DpiRatio(box), box->width(), box->height(), xmin, xmax, ymin, ymax);
    axes.xmin = xmin;
    axes.xmax = xmax;
    axes.ymin = ymin;
    axes.ymax = ymax;
    axes.xmintext = rtl::FloatToStr(xmin);
    axes.xmaxtext = rtl::FloatToStr(xmax);
    axes.ymintext = rtl::FloatToStr(ymin);
    axes.ymaxtext = rtl::FloatToStr(ymax);
}

}  // namespace graphing
