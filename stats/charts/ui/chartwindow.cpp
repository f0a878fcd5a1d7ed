/*
 * Builds the common parts of chart windows and runs their common commands: choosing variables,
 * asking a title, dividing, and sending tables or pictures out. The builders create Qt objects
 * under the window, panel or menu they are given and hand back plain pointers, which the Into
 * methods copy into the window's members. Paint boxes hold a callback instead of a picture and
 * call it at each paint, so they show the window's state of that moment. Several commands use
 * program-wide objects such as CurrentDataSet, veelvarform, printselform and OutputTarget, and the
 * dialog commands hide the assignment window before the dialog and show it again afterwards.
 */
#include "stats/charts/ui/chartwindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "platform/print/printjob.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/choice/veelvarform.h"
#include "stats/app/globals.h"
#include "stats/charts/ui/dockhost.h"
#include "stats/data/dataset.h"
#include "stats/draw/drawing.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

// The parent owns the button. Without a hint no tooltip is set.
QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption, const char* hint)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    return b;
}

QAction* NamedItem(QMenu* menu, const char* name, const char* caption, bool checkable)
{
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    return a;
}

// The empty set is made at the first call and shared by all later ones, so whatever a caller
// writes into it stays there for the next.
tsetup& ShownDataSet()
{
    static const std::unique_ptr<tsetup> none = NewDataSet();
    return CurrentDataSet ? *CurrentDataSet : *none;
}

QScrollArea* MakeDrawingScrollBox(QWidget* parent)
{
    QScrollArea* box = WhiteScrollBox(*parent);
    box->setBackgroundRole(QPalette::Base);
    return box;
}

// Installs the window's layout, so the window must not have one yet. The stretch of 1 gives the
// body row the height that is left over.
tchartframe MakeChartFrame(QWidget& window, const char* menu, const char* name)
{
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    tchartframe frame{};
    frame.bar = new QMenuBar(&window);
    layout->setMenuBar(frame.bar);
    frame.Histogram1 = frame.bar->addMenu(QString::fromLatin1(menu));
    frame.Histogram1->setObjectName(QString::fromLatin1(name));
    frame.body = new QHBoxLayout;
    layout->addLayout(frame.body, 1);
    return frame;
}

tmenufoot AddMenuFoot(QMenu* menu, const char* variablename, const char* variablecaption, const char* buttonsname)
{
    tmenufoot foot{};
    foot.variable = NamedItem(menu, variablename, variablecaption);
    foot.buttons = NamedItem(menu, buttonsname, "Buttons", true);
    // setChecked does not emit triggered, so a command tied to this item through OnCommand does
    // not run because of it.
    foot.buttons->setChecked(true);
    menu->addSeparator();
    foot.Sluiten1 = NamedItem(menu, "Sluiten1", "Close");
    return foot;
}

void tmenufoot::Into(QAction*& variableitem, QAction*& buttonsitem, QAction*& close) const
{
    variableitem = variable;
    buttonsitem = buttons;
    close = Sluiten1;
}

// The panel is appended to the body row, so the picture has to be added to the row before this
// call to stand on its left.
QVBoxLayout* AddButtonPanel(QWidget& window, QHBoxLayout* body, QWidget*& panel)
{
    panel = new QWidget(&window);
    panel->setObjectName("Panel1");
    body->addWidget(panel);
    return new QVBoxLayout(panel);
}

// Each connection keeps its own copy of command, so state held by value inside it is not shared
// between button and item. Both connections end when context is destroyed.
void OnCommand(QPushButton* button, QAction* item, QObject* context, std::function<void()> command)
{
    QObject::connect(button, &QPushButton::clicked, context, [command] { command(); });
    QObject::connect(item, &QAction::triggered, context, [command] { command(); });
}

// Uses the window's present size, so it belongs after the layout has settled. On an available area
// of 1920 by 1040 at the origin, a window of 800 by 600 moves to (560, 220). Without a primary
// screen the window stays where it is.
void CentreOnScreen(QWidget& window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

QScrollArea* WhiteScrollBox(QWidget& parent)
{
    auto* box = new QScrollArea(&parent);
    box->setObjectName("ScrollBox1");
    // The selectors depend on the object name set above. The second one reaches the viewport, a
    // direct child, but not the paint box inside it.
    box->setStyleSheet("QScrollArea#ScrollBox1, QScrollArea#ScrollBox1 > QWidget { background: white; }");
    // Off, so that the paint box keeps the size it gives itself and the scroll bars work over that
    // size.
    box->setWidgetResizable(false);
    return box;
}

tpicturebox::tpicturebox(const char* name, std::function<QImage()> picture, bool fit, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), fit_(fit)
{
    setObjectName(QString::fromLatin1(name));
}

void tpicturebox::paintEvent(QPaintEvent*)
{
    const QImage picture = picture_();
    if (picture.isNull()) return;
    // Resizing during a paint brings on another paint; the comparison ends this as soon as box and
    // picture agree in size.
    if (fit_ && size() != picture.size()) resize(picture.size());
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, picture);
}

twhitepicturebox::twhitepicturebox(std::function<QImage()> picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture))
{
    setObjectName("PaintBox1");
}

// The white fill comes first, so a null picture, which draws nothing, leaves a white box. The
// callback runs while a painter is open on this widget and must therefore not paint on it.
void twhitepicturebox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, picture_());
}

// The client size comes from the caller because the scroll bar policies set here change the
// viewport. For a drawing of 400 by 800 in a client area of 600 by 500, the bitmap becomes 600 by
// 800, drawx is 100, and only the vertical bar shows. A side exactly equal to the client area
// counts as the larger case. The height is never centred.
void FitBitmapToDrawing(canvas::tbitmap& bitmap, QWidget& paintbox, QScrollArea& box, const QSize& client, int width,
                        int height, int& drawx)
{
    int bitmapwidth, bitmapheight;
    if (width < client.width()) {
        bitmapwidth = client.width();
        drawx = (client.width() - width) / 2;
        box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        bitmapwidth = width;
        drawx = 0;
        box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    if (height < client.height()) {
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bitmapheight = client.height();
    } else {
        bitmapheight = height;
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    // At least 1 by 1, so that a client area or drawing without size still gives a bitmap to draw
    // on.
    bitmap.SetSize(std::max(1, bitmapwidth), std::max(1, bitmapheight));
    if (paintbox.size() != QSize(bitmap.Width(), bitmap.Height())) paintbox.resize(bitmap.Width(), bitmap.Height());
    canvas::tcanvas& c = bitmap.Canvas();
    // The bitmap outlives the call, so the brush and pen of the previous drawing are put back to
    // their defaults before the fill.
    c.Brush = canvas::tbrush{};
    c.Pen = canvas::tpen{};
    c.FillRect(canvas::Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

QImage DrawnPicture(const QWidget& box, const std::function<void(canvas::tcanvas&, int, int)>& draw)
{
    QImage image = canvas::NewCanvasImage(std::max(1, box.width()), std::max(1, box.height()));
    canvas::tcanvas c(image);
    c.Font = ChartFont();
    draw(c, image.width(), image.height());
    // The return value is made before c is destroyed, so pending drawing has to reach the image
    // here.
    c.Flush();
    return image;
}

void tpanelfoot::Into(QToolButton*& editor, QPushButton*& output, QPushButton*& word, QPushButton*& help,
                      QPushButton*& close) const
{
    editor = editorbutton;
    output = BitBtn4;
    word = BitBtn1;
    help = helpbtn;
    close = okbtn;
}

// The buttons are children of panel, and side only arranges them, in two rows. A different
// wordname changes the object name alone; the button is still returned in BitBtn1.
tpanelfoot AddPanelFoot(QWidget* panel, QVBoxLayout* side, const char* wordname)
{
    tpanelfoot foot{};
    auto* tools = new QHBoxLayout;
    foot.editorbutton = common::TshoweditForm::makeeditorbutton(panel);
    foot.BitBtn4 = NamedButton(panel, "BitBtn4", "Output", "Output");
    foot.BitBtn1 = NamedButton(panel, wordname, "Word", "Word");
    tools->addWidget(foot.editorbutton);
    tools->addWidget(foot.BitBtn4);
    tools->addWidget(foot.BitBtn1);
    side->addLayout(tools);
    auto* closing = new QHBoxLayout;
    foot.helpbtn = NamedButton(panel, "helpbtn", "Help", "Help");
    foot.okbtn = NamedButton(panel, "okbtn", "Close", "Close");
    closing->addWidget(foot.helpbtn);
    closing->addWidget(foot.okbtn);
    side->addLayout(closing);
    return foot;
}

void SendTableToTarget(ttabel& table, int target, const std::vector<const tvariabele*>& variables, bool description,
                       bool interactive)
{
    if (target == 3) {
        woordForm().SendTableToWord(table);
        return;
    }
    if ((target != 1 && target != 2) || !printselform) return;
    // Has to come before the loop over table.lines below. The word processor takes the table
    // itself and returns before this step.
    table.MakeTextLines();
    tlinememo& memo = *printselform->Memo1;
    memo.Clear();
    memo.Add(CurrentDataSet ? DataSetTitle(*CurrentDataSet) : std::string());
    if (description)
        for (const tvariabele* variable : variables) {
            if (!variable) continue;
            const std::string text = VariableDescription(*variable);
            if (!text.empty()) memo.Add(variable->name + "\t" + text);
        }
    memo.Add("");
    // A table without a title leaves out its empty title line.
    for (size_t i = table.title.empty() ? 1 : 0; i < table.lines.size(); ++i) memo.Add(table.lines[i]);
    // A global that keeps its value after the call; it is set before doit so that the dialog runs
    // with this target.
    OutputTarget = target;
    printselform->doit(interactive);
}

// Here y is the free position on the current page. On a page of 1000, tables of 400, 500 and 300
// start at 0, at 400 and, as 900 + 300 is too much, at 0 on a second page; the result is 300. An
// empty list gives 0 and starts no page.
int PrintTablesDown(print::tprintjob& job, std::vector<ttabel>& tables, tbusyprinting* busy)
{
    canvas::tcanvas& c = job.Canvas();
    c.Font = ChartFont();
    const int pageheight = job.PageHeight();
    int y = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        ttabel& t = tables[i];
        t.thickpen = 4;
        t.thinpen = 1;
        // The pens are set before the layout, and the layout comes before the tests on totalheight
        // and totalwidth. The printing pens stay in the caller's tables.
        t.LayoutOnCanvas(c);
        if (i > 0 && y + t.totalheight > pageheight) {
            job.NewPage();
            y = 0;
        }
        if (busy && (t.totalheight > pageheight || t.totalwidth > job.PageWidth())) {
            y = PrintTablePages(t, job, busy);
            // The next table is laid out in the canvas font, so the chart font is set again after
            // the paged printing.
            c.Font = ChartFont();
            // Only when another table follows, so that no blank page ends the job.
            if (i + 1 < tables.size()) {
                job.NewPage();
                y = 0;
            }
            continue;
        }
        t.DrawOnCanvas(0, y, c);
        y += t.totalheight;
    }
    return y;
}

bool ChooseChartVariables(common::TshoweditForm& window, const char* caption, int helpcontext,
                          const std::vector<const tvariabele*>& current, std::vector<tvariabele*>& chosen)
{
    if (!veelvarform) return false;
    tvariablechoice choice;
    choice.mask = 19;
    choice.minimumvalues = 1;
    const auto candidates = CandidateVariables(choice);
    if (candidates.empty()) {
        common::ShowMessageBox(NotSuitableText, "", common::mtWarning, common::mbOK);
        return false;
    }
    Tveelvarform& form = *veelvarform;
    form.setWindowTitle(QString::fromLatin1(caption));
    form.helpcontext = helpcontext;
    form.minimum = 1;
    // The dialog is one shared object, so the lists of its last use are cleared and its caption,
    // help context and minimum are set anew at each call.
    form.ClearLists();
    // The variables chosen now start on the chosen side, in their order.
    for (const tvariabele* v : current)
        for (const auto& [name, candidate] : candidates)
            if (candidate == v) form.AddItem(form.DstList, name, candidate);
    for (const auto& [name, candidate] : candidates)
        if (std::find(current.begin(), current.end(), candidate) == current.end())
            form.AddItem(form.SrcList, name, candidate);
    form.SetItem(form.SrcList, 0);
    if (window.execdialog(form) != QDialog::Accepted) return false;
    // Written only after OK. An accepted but empty choice empties chosen and still returns false,
    // while Cancel leaves it as it was.
    chosen = form.ChosenVariables();
    return !chosen.empty();
}

// The result is copied out of choice only after OK, and the first variable counts. choice is the
// caller's own, so its result can still be read there.
tvariabele* ChooseChartVariable(common::TshoweditForm& window, tvariablechoice& choice)
{
    window.verdwijneditor();
    const bool chosen = ChooseOneVariable(choice);
    window.showeditor();
    return chosen && !choice.result.empty() ? choice.result.front() : nullptr;
}

tvariabele* ChooseChartVariable(common::TshoweditForm& window, const std::string& caption, int helpcontext, int mask,
                                int minimumvalues, bool takeonly)
{
    tvariablechoice choice;
    choice.caption = caption;
    choice.helpcontext = helpcontext;
    choice.mask = mask;
    choice.minimumvalues = minimumvalues;
    choice.takeonly = takeonly;
    return ChooseChartVariable(window, choice);
}

bool AskChartTitle(common::TshoweditForm& window, const char* caption, std::string& title)
{
    // The dialog edits a copy, so Cancel leaves the title untouched.
    std::string text = title;
    window.verdwijneditor();
    const bool ok = common::AskText(caption, "Title", text);
    window.showeditor();
    if (ok) title = text;
    return ok;
}

bool DivideFromChart(common::TshoweditForm& window)
{
    window.verdwijneditor();
    const bool ok = DivideDataSet(&window);
    window.showeditor();
    return ok;
}

void ShowChartPicture(common::TshoweditForm& window, const QImage& picture)
{
    window.verdwijneditor();
    ShowBitmapOutput(picture, &window);
    window.showeditor();
}

// A null dockPanel means the window stands on its own and nobody has to be told. A panel for which
// no host is found is passed over as well.
void ReportPaneClosed(QWidget* dockPanel, int pane)
{
    if (!dockPanel) return;
    if (tdockhost* host = FindDockHost(dockPanel)) host->maaknil(pane);
}

}  // namespace stats
