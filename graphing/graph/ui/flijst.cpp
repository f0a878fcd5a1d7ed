/*
 * Shows the document's graphs as a list of drawn formulas with an optional table of values below
 * it, in a window that floats or docks in the graph window. opversen() rebuilds it: it lays out
 * the rows, sizes the window, activates a row and fills the table, or closes the window when the
 * document is empty. maakactievefunctie() sets the shared activeFunction, activeCurve and
 * activeIndex, on which the menu, delete and table methods act. The table works on currenttable, a
 * copy of the range kept for formulas or for curves, where a start of UnsetValue means that the
 * range must still be derived.
 */
#include "graphing/graph/ui/flijst.h"
#include "common/widgets/cellcopy.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/listtable.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/ui/inputdialogs.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/waardenform.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

// The value tables' starting-values dialog, unless a caller (a test) sets another.
tstartingvaluesdialog& StartingValuesDialog()
{
    // Created on first use and handed out by reference, so that SetStartingValuesDialog() can
    // replace it. The form edits its own copy of the range, which is copied back after OK, so
    // Cancel leaves the caller's range alone.
    static tstartingvaluesdialog dialog = [](ttablerange& range, bool curve, QWidget* owner) {
        Twaardenform form(owner);
        form.range = range;
        form.curve = curve;
        form.dozetten();
        if (form.exec() != QDialog::Accepted)
            return false;
        range = form.range;
        return true;
    };
    return dialog;
}

// The starting-values memory keeps start and step of formulas in slots 0 and 1, of curves in
// 2 and 3.
int MemorySlot(bool curve) { return curve ? 2 : 0; }

constexpr int TableRowHeight = 20;
constexpr int HeaderHeight = 49;
constexpr int TableButtonsHeight = 41;

// Names and headers are model texts (Windows-1252).
QString FlijstQ(const std::string& s) { return codec::ToQString(s); }

QImage EmptyBox()
{
    QImage box(13, 13, QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter p(&box);
    p.setPen(QColor(128, 128, 128));
    // With a one-pixel pen drawRect() covers one pixel more than the width and height given, so 12
    // by 12 outlines the full 13 by 13 image.
    p.drawRect(0, 0, 12, 12);
    return box;
}

QToolButton* FlijstButton(QWidget* parent, const char* name, const QString& hint, const QString& glyph)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setText(glyph);
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

}  // namespace

// An empty function turns the feature off: waardentabel() then returns at once. The state of
// SpeedButton9 is read in CreateControls(), so a list that already exists keeps its button as it
// was.
void SetStartingValuesDialog(tstartingvaluesdialog dialog) { StartingValuesDialog() = std::move(dialog); }

// ------------------------------------------------------------------------------- creation

Tlijstform::Tlijstform(Ttekengrafiekform* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), graphwindow(owner)
{
    setObjectName(QStringLiteral("lijstform"));
    // close() also leads to the deletion of the object, deferred to the event loop, so a method
    // that closes the window can still finish its work on the graph window.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    setFont(f);
    resize(210, 509);
    boxpicture = EmptyBox();
    // All three ranges start unset; bepaalstartwaarden() derives them once a formula or curve is
    // active and the table is needed.
    formulatable.start = curvetable.start = currenttable.start = UnsetValue;
    CreateControls();
    setWindowTitle(QStringLiteral("List"));
    connect(owner, &Ttekengrafiekform::listtablerestore, this, &Tlijstform::RestoreTable);
    connect(owner, &Ttekengrafiekform::highprecisionchanged, this, [this] {
        // isHidden() gives the panel's own state, not whether it is on the screen, so the test
        // also holds while the list window itself is not shown. The texts in the table are
        // computed anew, since a repaint alone would show the stored ones.
        if (!Panel3->isHidden() && (activeFunction || activeCurve)) {
            preparetabel();
            DrawGrid2->Invalidate();
        }
    });
}

Tlijstform::~Tlijstform()
{
    // The pointer is cleared only if it still refers to this list, so that a list opened in the
    // meantime is not forgotten.
    if (graphwindow && graphwindow->listwindow == this)
        graphwindow->listwindow = nullptr;
}

void Tlijstform::CreateControls()
{
    // The layout stacks the header, the list and the table panel from top to bottom. opversen()
    // later changes the stretch and the height of the list in it, so the layout is kept in a
    // field.
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedHeight(HeaderHeight);
    Panel4->setCursor(Qt::SizeAllCursor);
    auto* head = new QHBoxLayout(Panel4);
    head->setContentsMargins(4, 2, 2, 2);
    Label1 = new QLabel(QStringLiteral("Formulas Tables"), Panel4);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    head->addWidget(Label1, 1);
    Panel2 = new QWidget(Panel4);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    SpeedButton4 = FlijstButton(Panel2, "SpeedButton4", QStringLiteral("Delete formula"), QStringLiteral("\u2715"));
    SpeedButton8 = FlijstButton(Panel2, "SpeedButton8", QStringLiteral("Delete ALL formulas"), QStringLiteral("\u2716\u2716"));
    SpeedButton5 = FlijstButton(Panel2, "SpeedButton5", QStringLiteral("Table"), QStringLiteral("\u25a6"));
    SpeedButton5->setCheckable(true);
    for (QToolButton* b : {SpeedButton4, SpeedButton8, SpeedButton5}) buttons->addWidget(b);
    head->addWidget(Panel2);
    // The label covers part of the header and gets the mouse events there, so both widgets are
    // watched; eventFilter() treats them alike as the handle for dragging.
    Panel4->installEventFilter(this);
    Label1->installEventFilter(this);
    layout_->addWidget(Panel4);

    // The hidden formula controls that lay out the rows' formulas for drawing.
    formule1 = new Tformule(this);
    formule1->setObjectName(QStringLiteral("formule1"));
    formule2 = new Tformule(this);
    formule2->setObjectName(QStringLiteral("formule2"));
    for (Tformule* e : {formule1, formule2}) {
        e->kanchange = false;
        e->hide();
    }

    DrawGrid1 = new widgets::TDrawGrid(this);
    // The formulas are drawn as pictures: a row copies as the formula reads written on a line.
    common::CopyWholeGrid(*DrawGrid1, [this](int, int row) { return RowText(row); });
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetColCount(1);
    // Without a fixed row the grid's row number equals the index of the item in the document, and
    // the list's methods use the one for the other without conversion.
    DrawGrid1->SetFixedRows(0);
    DrawGrid1->SetRowCount(1);
    DrawGrid1->SetTopRow(0);
    DrawGrid1->SetLeftCol(0);
    DrawGrid1->SetOptions(0);
    // The grid paints nothing of the cells itself; the background, the formula and the tick box
    // come from DrawGrid1DrawCell().
    DrawGrid1->DefaultDrawing = false;
    {
        // Below the last row the list shows the button face.
        QPalette pal = DrawGrid1->viewport()->palette();
        pal.setColor(QPalette::Base, canvas::ToQColor(canvas::clBtnFace));
        pal.setColor(QPalette::Window, canvas::ToQColor(canvas::clBtnFace));
        DrawGrid1->viewport()->setPalette(pal);
        DrawGrid1->viewport()->setAutoFillBackground(true);
    }
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned s) {
        DrawGrid1DrawCell(p, c, r, rect, s);
    };
    DrawGrid1->OnSelectCell = [this](int c, int r, bool& can) { DrawGrid1SelectCell(c, r, can); };
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        DrawGrid1MouseDown(b, m, x, y);
    };
    DrawGrid1->OnDblClick = [this] { DrawGrid1DblClick(); };
    DrawGrid1->OnKeyDown = [this](QKeyEvent* e, bool& handled) { DrawGrid1KeyDown(e, handled); };
    // The viewport is watched for its resizing, which sets the column width, and the grid itself
    // for the space bar.
    DrawGrid1->viewport()->installEventFilter(this);
    DrawGrid1->installEventFilter(this);
    layout_->addWidget(DrawGrid1, 1);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* table = new QVBoxLayout(Panel3);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);
    Panel1 = new QWidget(Panel3);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(TableButtonsHeight);
    auto* tb = new QHBoxLayout(Panel1);
    tb->setContentsMargins(4, 2, 4, 2);
    tb->setSpacing(2);
    SpeedButton9 = FlijstButton(Panel1, "SpeedButton9", QStringLiteral("Starting values table"), QStringLiteral("\u2026"));
    SpeedButton10 = FlijstButton(Panel1, "SpeedButton10", QStringLiteral("Original"), QStringLiteral("O"));
    SpeedButton7 = FlijstButton(Panel1, "SpeedButton7", QString(), QStringLiteral("\u25b2"));
    SpeedButton11 = FlijstButton(Panel1, "SpeedButton11", QString(), QStringLiteral("\u25bc"));
    SpeedButton11->setProperty("tag", 1);
    for (QToolButton* b : {SpeedButton9, SpeedButton10, SpeedButton7, SpeedButton11}) tb->addWidget(b);
    tb->addStretch(1);
    table->addWidget(Panel1);
    DrawGrid2 = new widgets::TDrawGrid(Panel3);
    common::CopyGridAsDrawn(*DrawGrid2);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->SetColCount(2);
    DrawGrid2->SetRowCount(2);
    // The fixed first column and row hold the x or t values and the headers. Grid cell (1, 1) is
    // therefore point (0, 0) of the table, and the calls to toonpuntopgrafiek() subtract one from
    // both.
    DrawGrid2->SetFixedCols(1);
    DrawGrid2->SetFixedRows(1);
    DrawGrid2->SetDefaultRowHeight(TableRowHeight);
    DrawGrid2->SetOptions(widgets::DefaultGridOptions | widgets::goColSizing);
    // The grid holds no more rows than are computed to fit, so there is nothing to scroll; the
    // buttons and keys move the range instead.
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned s) {
        DrawGrid2DrawCell(p, c, r, rect, s);
    };
    DrawGrid2->OnKeyDown = [this](QKeyEvent* e, bool& handled) { DrawGrid2KeyDown(e, handled); };
    DrawGrid2->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        DrawGrid2MouseDown(b, m, x, y);
    };
    DrawGrid2->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) { DrawGrid2MouseMove(m, x, y); };
    DrawGrid2->OnSelectCell = [this](int col, int row, bool&) {
        if (col > 0 && row > 0) toonpuntopgrafiek(row - 1, col - 1);
    };
    DrawGrid2->installEventFilter(this);
    table->addWidget(DrawGrid2, 1);
    Panel3->hide();
    layout_->addWidget(Panel3, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &Tlijstform::Timer1Timer);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    Bewerken1 = item("Bewerken1", QStringLiteral("Edit"));
    Kleur1 = item("Kleur1", QStringLiteral("Color"));
    Lijndiktegrafiek1 = item("Lijndiktegrafiek1", QStringLiteral("Pen width of the graph"));
    Verwijderen1 = item("Verwijderen1", QStringLiteral("Delete"));
    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));

    connect(SpeedButton4, &QToolButton::clicked, this, &Tlijstform::SpeedButton4Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tlijstform::SpeedButton8Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tlijstform::SpeedButton5Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &Tlijstform::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &Tlijstform::SpeedButton10Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &Tlijstform::SpeedButton7Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &Tlijstform::SpeedButton11Click);
    // A press starts the repeat timer, the release stops it and the click steps once. A click
    // shorter than 200 ms thus moves the table by one step, while a longer press has the timer's
    // steps and the one of the click.
    connect(SpeedButton7, &QToolButton::pressed, this, [this] { SpeedButton7MouseDown(false); });
    connect(SpeedButton11, &QToolButton::pressed, this, [this] { SpeedButton7MouseDown(true); });
    connect(SpeedButton7, &QToolButton::released, this, &Tlijstform::SpeedButton7MouseUp);
    connect(SpeedButton11, &QToolButton::released, this, &Tlijstform::SpeedButton7MouseUp);
    connect(Bewerken1, &QAction::triggered, this, &Tlijstform::Bewerken1Click);
    connect(Kleur1, &QAction::triggered, this, &Tlijstform::Kleur1Click);
    connect(Lijndiktegrafiek1, &QAction::triggered, this, &Tlijstform::Lijndiktegrafiek1Click);
    connect(Verwijderen1, &QAction::triggered, this, &Tlijstform::Verwijderen1Click);
    SpeedButton9->setEnabled(bool(StartingValuesDialog()));
}

int Tlijstform::ScreenHeight() const
{
    // Without a screen a height of 768 is assumed, so that the size calculations in opversen()
    // still have a limit.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() : 768;
}

// ------------------------------------------------------------------------------- the list

int Tlijstform::LayOutRow(int row)
{
    // Loads the formulas of the row into the hidden controls and answers the height they need: one
    // formula plus 4 pixels, the two formulas of a curve together, or 24 when there is nothing to
    // lay out. The controls are shared by the rows, so RowText() and DrawGrid1DrawCell() call this
    // first and read them before another row is laid out.
    tfunctielijst* d = graphwindow->document();
    const std::string x = d->axes ? d->axes->xname : "x", y = d->axes ? d->axes->yname : "y";
    if (tfunctie* f = d->Formula(row)) {
        // The prefix is cut to 23 characters including the " : ". A name of 20 characters just
        // fits, while one of 30 shows its first 23 and no colon.
        formule1->SetFunctieWithPrefix(*f, (f->name + " : ").substr(0, 23));
        return formule1->FormulaHeight() + 4;
    }
    tkromme* k = d->Curve(row);
    if (k && k->xformula && k->yformula) {
        formule1->SetFunctieWithPrefix(*k->xformula, x + " = ");
        formule2->SetFunctieWithPrefix(*k->yformula, y + " = ");
        return formule1->FormulaHeight() + formule2->FormulaHeight();
    }
    return 24;
}

// Gives an empty text for a row outside the document and for a curve that lacks one of its
// formulas. The two formulas of a curve are joined by two blanks.
std::string Tlijstform::RowText(int row)
{
    tfunctielijst* d = graphwindow->document();
    if (!d || row < 0 || row >= d->Count())
        return {};
    LayOutRow(row);
    if (d->Formula(row))
        return formule1->ShownText();
    tkromme* k = d->Curve(row);
    return k && k->xformula && k->yformula ? formule1->ShownText() + "  " + formule2->ShownText() : std::string();
}

// Has to be called after a change in the number of items, their formulas or the visibility of the
// table. It may close the window, after which callers should not count on the list being in use.
void Tlijstform::opversen()
{
    tfunctielijst* d = graphwindow->document();
    if (!d)
        return;
    for (Tformule* e : {formule1, formule2}) {
        e->tablexname = " " + (d->axes ? d->axes->xname : std::string("x"));
        e->tableyname = " " + (d->axes ? d->axes->yname : std::string("y"));
    }
    if (d->Count() > 0) {
        const bool tableshown = !Panel3->isHidden();
        // With the table shown the list gets a fixed height and the table panel takes what is
        // left; without it the list fills the window.
        layout_->setStretchFactor(DrawGrid1, tableshown ? 0 : 1);
        DrawGrid1->SetRowCount(d->Count());
        int sum = 0;
        for (int r = 0; r < d->Count(); ++r) {
            const int h = LayOutRow(r);
            DrawGrid1->SetRowHeight(r, h);
            // The grid draws a line between the rows, which has to be counted or the last row
            // would be cut off.
            sum += h + DrawGrid1->GridLineWidth();
        }
        const int T = HeaderHeight + sum;
        const int screenh = ScreenHeight();
        if (tableshown) {
            int h;
            // A list too long for the screen takes its full height. Otherwise the window grows to
            // fit but does not shrink: with T at 300 and captionHeight at 20 it needs 505, and a
            // window of 700 stays at 700.
            if (T > screenh - captionHeight - 180)
                h = screenh;
            else
                h = std::max(height(), T + captionHeight + 185);
            // The rows get their height, but never so much that the table has no room left: a
            // grid taller than the window would stretch the window past the screen.
            const int room = (Floating() ? h : height()) - HeaderHeight - captionHeight - 185;
            // A short list, under a quarter of the screen, gets the height T, which includes the
            // header: rows of 60 pixels together on a screen of 1000 give 60 + 49 + 2 = 111, if
            // there is room. The upper bound is raised to at least 40 because std::clamp()
            // requires that it is not below the lower one.
            DrawGrid1->setFixedHeight(std::clamp((sum < screenh / 4 ? T : sum) + 2, 40, std::max(room, 40)));
            // A docked list takes its size from the dock site, so the height wanted is only
            // remembered, for use when the list is dragged out.
            if (Floating())
                resize(width(), h);
            else
                undockheight = T + captionHeight + 185;
            preparetabel();
            toonpuntopgrafiek(std::max(DrawGrid2->Row() - 1, 0), std::max(DrawGrid2->Col() - 1, 0));
        } else {
            // Both limits are released, since setFixedHeight() in the branch above sets the
            // minimum and the maximum and would otherwise still hold after the table is hidden.
            DrawGrid1->setMinimumHeight(0);
            DrawGrid1->setMaximumHeight(QWIDGETSIZE_MAX);
            const int h = T > screenh - captionHeight - 5 ? screenh - captionHeight : T + captionHeight + 5;
            if (Floating())
                resize(width(), h);
            else
                undockheight = h;
        }
        // After a start or a deletion there may be no active row; the first one then takes its
        // place. An index past the end is left alone and activates nothing.
        if (activeIndex < 0)
            activeIndex = 0;
        if (activeIndex < d->Count()) {
            DrawGrid1->SetRow(activeIndex);
            // Called here as well as through the selection, because DrawGrid1SelectCell() refuses
            // rows while an animation runs.
            maakactievefunctie(activeIndex);
        }
        DrawGrid1->Invalidate();
    } else {
        // The document is empty, so no shared pointer may keep naming a graph. Unchecking a button
        // in code emits no click, which is why speed7click() is called by hand.
        activeFunction = nullptr;
        activeCurve = nullptr;
        graphwindow->tracebutton->setChecked(false);
        graphwindow->SpeedButton7->setChecked(false);
        graphwindow->SpeedButton9->setChecked(false);
        graphwindow->speed7click();
        formulatable.start = curvetable.start = currenttable.start = UnsetValue;
        // The graph window forgets the list before the closing and redrawing below, so that it
        // does not turn to a window that is going away.
        if (graphwindow->listwindow == this)
            graphwindow->listwindow = nullptr;
        graphwindow->listtableshown = !Panel3->isHidden();
        close();
        graphwindow->updatescherm();
        return;
    }
    graphwindow->listtableshown = !Panel3->isHidden();
    graphwindow->updatescherm();
}

// Makes a row the one that the commands and the table work on. It sets one of activeFunction and
// activeCurve and clears the other, and loads currenttable with the range kept for that kind, so
// changes to currenttable that were not stored through ActiveRecord() are lost. A row outside the
// document changes nothing.
void Tlijstform::maakactievefunctie(int row)
{
    tfunctielijst* d = graphwindow->document();
    if (!d || row < 0 || row >= d->Count())
        return;
    activeIndex = row;
    d->listrow = row;
    if (tfunctie* f = d->Formula(row)) {
        activeFunction = f;
        // When increments are being shown they move along to the newly active formula, and the
        // graphs are drawn again. If none are shown, selecting a row does not turn them on.
        if (incrementsFunction && incrementsFunction != f) {
            incrementsFunction = f;
            graphwindow->updategrafieken(false);
        }
        activeCurve = nullptr;
        currenttable = formulatable;
    } else if (tkromme* k = d->Curve(row)) {
        activeCurve = k;
        // opversen() activates the same row again and again; the comparison keeps the curve frame
        // from being refreshed unless another curve has been chosen.
        if (k != lastActiveCurve) {
            lastActiveCurve = k;
            if (graphwindow->curveframeshown()) {
                graphwindow->speed7click();
                graphwindow->speed9click();
            }
        }
        activeFunction = nullptr;
        currenttable = curvetable;
        // A curve has no increments, so the ones of the formula selected before are removed from
        // the graphs.
        if (incrementsFunction) {
            incrementsFunction = nullptr;
            graphwindow->updategrafieken(false);
        }
    }
    graphwindow->zetbuttons();
}

void Tlijstform::DrawGrid1DrawCell(QPainter& p, int, int row, const QRect& rect, unsigned state)
{
    tfunctielijst* d = graphwindow->document();
    if (!d || row >= d->Count())
        return;
    const bool selected = (state & widgets::gdSelected) != 0;
    const canvas::TColor back = selected ? canvas::clAqua : canvas::clWhite;
    p.fillRect(rect, canvas::ToQColor(back));
    tfunctie* f = d->Formula(row);
    tkromme* k = d->Curve(row);
    // The hidden controls may still hold another row, so they are loaded again for each cell that
    // is painted.
    LayOutRow(row);
    const int colour = f ? f->colour : k ? k->colour : 0;
    // The background is set before the formulas are drawn, because the pictures cover the colour
    // that fillRect() put there.
    formule1->Color = back;
    formule2->Color = back;
    formule1->DrawFormulaAt(canvas::TColor(colour), -1);
    const QImage first = formule1->Bitmap();
    QImage second;
    if (k) {
        // A curve is painted as two pictures, x above y. The image is taken from the control after
        // drawing, and the second one starts where the first ends.
        formule2->DrawFormulaAt(canvas::TColor(colour), -1);
        second = formule2->Bitmap();
    }
    const int B = BoxWidth();
    // Centres the box on the first picture: a picture 33 high and the box of 13 give (33 - 13) / 2
    // = 10 pixels from the top. For a curve this is the middle of the x formula, not of the whole
    // row.
    const int off = (first.height() - boxpicture.height()) / 2;
    const bool rtl = formule1->RightToLeft();
    int boxx;
    // For right-to-left formulas the row is mirrored: the picture ends two box widths from the
    // right edge and the box stands to the right of it.
    if (!rtl) {
        p.drawImage(rect.left() + 2 * B, rect.top(), first);
        if (k)
            p.drawImage(rect.left() + 2 * B, rect.top() + first.height(), second);
        boxx = rect.left();
    } else {
        p.drawImage(rect.right() - 2 * B - first.width(), rect.top(), first);
        if (k)
            p.drawImage(rect.right() - 2 * B - second.width(), rect.top() + first.height(), second);
        boxx = rect.right() - B - 9;
    }
    const int y = rect.top() + off;
    p.drawImage(boxx, y, boxpicture);
    const bool shown = f ? f->visible : k && k->shown;
    if (shown) {
        QPen pen(canvas::ToQColor(canvas::TColor(colour)));
        pen.setWidth(2);
        p.setPen(pen);
        if (!rtl) {
            const int l = rect.left();
            const QPoint pts[] = {{l + 3, y + 8}, {l + 6, y + 11}, {l + 12, y + 4}};
            p.drawPolyline(pts, 3);
        } else {
            const int r = rect.right();
            const QPoint pts[] = {{r - 12, y + 8}, {r - 15, y + 11}, {r - 21, y + 4}};
            p.drawPolyline(pts, 3);
        }
        // The painter belongs to the grid, so the thick coloured pen is not left behind in it.
        p.setPen(QPen(Qt::black, 1));
    }
}

void Tlijstform::DrawGrid1SelectCell(int, int row, bool& can)
{
    // While an animation runs the active graph has to stay the same, so the selection is refused.
    if (animationRunning) {
        can = false;
        return;
    }
    maakactievefunctie(row);
    // The new row may have another kind of range and other values, so a table on view is filled
    // again.
    if (SpeedButton5->isChecked())
        preparetabel();
}

void Tlijstform::DrawGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)
{
    if (animationRunning)
        return;
    const QPoint global = DrawGrid1->viewport()->mapToGlobal(QPoint(x, y));
    // Ctrl with the left button counts as a right click, so the menu can also be opened with one
    // button.
    if (button == Qt::RightButton || (button == Qt::LeftButton && (mods & Qt::ControlModifier))) {
        // The menu acts on the row it was opened on.
        int col = 0, row = -1;
        DrawGrid1->MouseToCell(x, y, col, row);
        const tfunctielijst* d = graphwindow->document();
        if (d && row >= 0 && row < d->Count() && row != activeIndex) {
            DrawGrid1->SetRow(row);  // selecting makes it active
            if (activeIndex != row) maakactievefunctie(row);
        }
        PopupMenu1->popup(global);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // A click beside the tick box is only noted here. DrawGrid1DblClick() asks for that note, so
    // that two quick clicks on the box switch the graph twice and do not open the editor.
    if (x >= BoxWidth()) {
        rowclicked = true;
        return;
    }
    rowclicked = false;
    int col = 0, row = 0;
    DrawGrid1->MouseToCell(x, y, col, row);
    tfunctielijst* d = graphwindow->document();
    if (!d || row < 0 || row >= d->Count())
        return;
    if (tfunctie* f = d->Formula(row))
        f->visible = !f->visible;
    else if (tkromme* k = d->Curve(row))
        k->shown = !k->shown;
    // The list is repainted for the tick and the graphs for the curve that appears or disappears;
    // the active row plays no part in this.
    DrawGrid1->Invalidate();
    graphwindow->updategrafieken(false);
}

void Tlijstform::DrawGrid1DblClick()
{
    if (animationRunning || !rowclicked)
        return;
    tfunctielijst* d = graphwindow->document();
    if (!d || activeIndex < 0 || activeIndex >= d->Count())
        return;
    graphwindow->tracesuit();
    if (!EditGraph(d->items[size_t(activeIndex)], this, *d))
        return;
    graphwindow->updategrafieken(true);
    graphwindow->updatelijst(true);
}

// Works on activeIndex, which the right click that opened the menu has already moved to the row
// under the pointer. When the dialog is cancelled nothing is redrawn.
void Tlijstform::Bewerken1Click()
{
    tfunctielijst* d = graphwindow->document();
    if (!d || activeIndex < 0 || activeIndex >= d->Count())
        return;
    if (!EditGraph(d->items[size_t(activeIndex)], this, *d))
        return;
    graphwindow->updategrafieken(false);
    graphwindow->updatelijst(true);
}

void Tlijstform::DrawGrid1KeyDown(QKeyEvent* e, bool& handled)
{
    if (e->key() == Qt::Key_Delete) {
        Verwijderen1Click();
        handled = true;
    }
}

void Tlijstform::Kleur1Click()
{
    if (!activeFunction && !activeCurve)
        return;
    const int colour = activeFunction ? activeFunction->colour : activeCurve->colour;
    ColorDialog1->setCurrentColor(canvas::ToQColor(canvas::TColor(colour)));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    const int32_t chosen = int32_t(canvas::FromQColor(ColorDialog1->currentColor()));
    // A formula shows colour but takes the user's choice in usercolour, whereas a curve has the
    // one field for both.
    if (activeFunction)
        activeFunction->usercolour = chosen;
    else
        activeCurve->colour = chosen;
    graphwindow->updategrafieken(false);
    DrawGrid1->Invalidate();
}

void Tlijstform::Lijndiktegrafiek1Click()
{
    if (!activeFunction && !activeCurve)
        return;
    // A reference, so that the assignment at the end reaches the formula or the curve, whichever
    // is active.
    int32_t& pen = activeFunction ? activeFunction->penwidth : activeCurve->penwidth;
    tfunctielijst* d = graphwindow->document();
    // A width of -1 means that the graph has none of its own; the dialog then offers the
    // document's general width. Accepting that offer gives the graph this width as its own.
    std::string value = std::to_string(pen == -1 && d ? d->graphpenwidth : pen);
    if (!InputQueryDialog("Pen width of the graph", "Pen width", value))
        return;
    char* end = nullptr;
    const long w = std::strtol(value.c_str(), &end, 10);
    // The whole text has to be a number from 1 to 9: "3a" leaves end at the "a" and is refused, as
    // are an empty text, 0 and 10. A refused value leaves the width unchanged without a message.
    if (value.empty() || *end != '\0' || w < 1 || w > 9)
        return;
    pen = int32_t(w);
    graphwindow->updategrafieken(false);
}

void Tlijstform::SpeedButton4Click()
{
    if (animationRunning)
        return;
    Verwijderen1Click();
}

void Tlijstform::Verwijderen1Click()
{
    tfunctielijst* d = graphwindow->document();
    if (!d || activeIndex < 0 || activeIndex >= d->Count())
        return;
    // Shared by both kinds of graph, and called after the item has been erased. The first row
    // becomes active, or, when nothing is left, the parts of the window are hidden until
    // opversen() closes it.
    auto afterdelete = [this, d] {
        if (d->Count() > 0) {
            DrawGrid1->SetRow(0);
            maakactievefunctie(0);
        } else {
            DrawGrid1->hide();
            Panel3->hide();
            Panel4->hide();
        }
    };
    if (activeFunction) {
        // Another formula calls this one, so removing it would leave that call without a function.
        if (activeFunction->inuse) {
            ShowMessageKind("Function is in use\rThe function cannot be removed", common::mtWarning, common::mbOK);
            return;
        }
        // The question names the graph, so that the user sees which one goes.
        const std::string question = activeFunction->IsTable()
                                         ? "Do you really want to delete this table " + activeFunction->name + "? "
                                         : "Do you really wish to delete this graph " + activeFunction->name + "?";
        if (ShowMessageKind(question, common::mtInformation, common::mbYes | common::mbNo) != common::mrYes)
            return;
        // Searched by pointer and not by activeIndex, so that the item erased is the very graph
        // the question named.
        auto it = std::find_if(d->items.begin(), d->items.end(),
                               [](const tgraphitem& i) { return i.formula.get() == activeFunction; });
        if (it == d->items.end())
            return;
        // The item owns the formula and frees it when erased, so the shared pointers to it are
        // cleared while they can still be compared.
        if (incrementsFunction == activeFunction)
            incrementsFunction = nullptr;
        if (tracedFunction == activeFunction)
            tracedFunction = nullptr;
        // Has to come before the erase, as the name is read from the formula that is about to be
        // freed.
        RemoveGraphFunction(activeFunction->name);
        d->items.erase(it);
        activeFunction = nullptr;
        afterdelete();
        d->FitAxes();
        // The other graphs are registered again from the document as it now stands, without the
        // deleted one.
        ReregisterGraphFunctions(*d);
        graphwindow->tracesuit();
        graphwindow->updategrafieken(true);
        // Comes last, because it closes the window when the deleted graph was the only one.
        opversen();
    } else if (activeCurve) {
        if (ShowMessageKind("Do you really wish to delete this parametric curve? ", common::mtInformation,
                            common::mbYes | common::mbNo) != common::mrYes)
            return;
        auto it = std::find_if(d->items.begin(), d->items.end(),
                               [](const tgraphitem& i) { return i.curve.get() == activeCurve; });
        if (it == d->items.end())
            return;
        d->items.erase(it);
        activeCurve = nullptr;
        // A later curve could be created at the same address; with the old pointer kept,
        // maakactievefunctie() would take it for the curve already shown and skip the refresh.
        lastActiveCurve = nullptr;
        graphwindow->SpeedButton7->setChecked(false);
        graphwindow->SpeedButton9->setChecked(false);
        graphwindow->speed7click();
        graphwindow->speed9click();
        afterdelete();
        d->FitAxes();
        graphwindow->updategrafieken(false);
        opversen();
    }
}

void Tlijstform::SpeedButton8Click()
{
    if (animationRunning)
        return;
    if (ShowMessageKind("Do you really want to delete all of the formulas?", common::mtInformation,
                        common::mbYes | common::mbNo) != common::mrYes)
        return;
    // The graphs are cleared first. Then the ranges are unset and the list is detached from the
    // graph window, so that the redraw below finds neither old graphs nor this window.
    graphwindow->allesschoon(false);
    formulatable.start = curvetable.start = currenttable.start = UnsetValue;
    if (graphwindow->listwindow == this)
        graphwindow->listwindow = nullptr;
    graphwindow->updategrafieken(false);
    activeIndex = -1;
    close();
}

// Keeps the button, the panel and the document's flag the same. The sizes are not adapted here, so
// both callers follow it with opversen().
void Tlijstform::ShowTable(bool on)
{
    SpeedButton5->setChecked(on);
    Panel3->setVisible(on);
    if (tfunctielijst* d = graphwindow->document())
        d->tableshown = on;
}

void Tlijstform::SpeedButton5Click()
{
    // A checkable button has already changed its state when clicked arrives, so isChecked() gives
    // the state the user wants.
    ShowTable(SpeedButton5->isChecked());
    opversen();
}

// ------------------------------------------------------------------------------- the window

void Tlijstform::closeEvent(QCloseEvent* e)
{
    // Brings the graph window and the document back to the state without a list: the dock site is
    // hidden, the button is up and listshown is off.
    graphwindow->Panel1->hide();
    graphwindow->SpeedButton6->setChecked(false);
    if (graphwindow->listwindow == this)
        graphwindow->listwindow = nullptr;
    if (tfunctielijst* d = graphwindow->document())
        d->listshown = false;
    // The object lives on until its deferred deletion, and a running repeat timer would go on
    // stepping its table.
    Timer1->stop();
    e->accept();
}

void Tlijstform::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    DrawGrid1->SetColWidth(0, DrawGrid1->viewport()->width());
    // The number of table rows follows from the height of the grid, so the values are computed
    // again for the new size.
    if (!Panel3->isHidden())
        preparetabel();
    if (pendingrebuild) {
        // The flag is cleared before the call, because opversen() can resize the window and so
        // come back here; set the other way round, that would start another rebuild.
        pendingrebuild = false;
        opversen();
    }
}

void Tlijstform::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && animationRunning) {
        // This is the animation clock of the graph window, not the list's own Timer1, which
        // repeats the table buttons.
        QTimer* clock = graphwindow->Timer1;
        if (clock->isActive())
            clock->stop();
        else
            clock->start();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Tlijstform::changeEvent(QEvent* e)
{
    // If the button's release was lost because another window came in between, the repeat would go
    // on; it ends at the latest when the list becomes active again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Timer1->stop();
    QWidget::changeEvent(e);
}

// The header is the list's handle: dragged out of the dock site it floats, dropped onto it it
// docks; a floating list moves with it.
bool Tlijstform::eventFilter(QObject* watched, QEvent* e)
{
    // The window sees the keys of its grids first: the space bar pauses a running animation.
    if ((watched == DrawGrid1 || watched == DrawGrid2) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space && animationRunning) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        // The event ends here, so that the grid does not act on the space bar as well.
        return true;
    }
    // The table holds as many rows as its grid has room for.
    if (watched == DrawGrid2 && e->type() == QEvent::Resize) {
        if (!Panel3->isHidden() && (activeFunction || activeCurve)) preparetabel();
        // The event is passed on, since the grid still has to handle its own resizing.
        return false;
    }
    // The list's one column is as wide as the grid.
    if (watched == DrawGrid1->viewport()) {
        if (e->type() == QEvent::Resize) DrawGrid1->SetColWidth(0, DrawGrid1->viewport()->width());
        return false;
    }
    if (watched != Panel4 && watched != Label1)
        return QWidget::eventFilter(watched, e);
    // The cast is valid for mouse events alone; m is therefore used in the three mouse cases and
    // in no other.
    auto* m = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton)
            return false;
        dragging_ = true;
        dragstart_ = m->globalPosition().toPoint();
        return true;
    case QEvent::MouseMove:
        if (!dragging_)
            return false;
        {
            const QPoint now = m->globalPosition().toPoint();
            const QPoint delta = now - dragstart_;
            if (!Floating()) {
                // A docked list resists small movements: with a drag distance of 10 the pointer
                // has to travel 40 pixels. The starting point is not moved until then, so slow
                // movements add up.
                if (delta.manhattanLength() < QApplication::startDragDistance() * 4)
                    return true;
                // The floating window opens where the docked one was, shifted by the distance
                // dragged, so that the header stays under the pointer. Its height is the one
                // opversen() noted, but at least 100.
                const QPoint topleft = mapToGlobal(QPoint(0, 0)) + delta;
                Undock(QRect(topleft, QSize(width(), std::max(undockheight, 100))));
            } else {
                move(pos() + delta);
            }
            // From here on the distance counts from the last position; without this each move
            // would add the whole path again.
            dragstart_ = now;
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        if (Floating())
            DropAt(m->globalPosition().toPoint());
        return true;
    default:
        return false;
    }
}

void Tlijstform::Undock(const QRect& rect)
{
    if (Floating())
        return;
    graphwindow->Panel1->Undock(rect);
    // Changing the window flags hides the widget, which is why show() follows.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setGeometry(rect);
    show();
}

void Tlijstform::DockBack()
{
    if (!Floating())
        return;
    // The site was hidden while the list floated, so it is shown before it takes the list back.
    // The rebuild after it is needed because the heights are worked out differently for a docked
    // list.
    graphwindow->Panel1->show();
    graphwindow->Panel1->Dock(this);
    opversen();
}

void Tlijstform::DropAt(const QPoint& globalpos)
{
    // The dock site is hidden while the list floats: the right-hand strip of the graph area,
    // as wide as the site, takes the drop.
    QWidget* area = graphwindow->grafPanel;
    const QPoint at = area->mapFromGlobal(globalpos);
    // With an area 800 wide and a site of 200, a drop docks from x = 600 on. The minimum of 168
    // keeps the strip usable when the site is narrow.
    const int sitewidth = std::max(graphwindow->Panel1->width(), 168);
    if (area->rect().contains(at) && at.x() >= area->width() - sitewidth)
        DockBack();
}

// ------------------------------------------------------------------------------- the table

ttablerange& Tlijstform::ActiveRecord() { return activeCurve ? curvetable : formulatable; }

void Tlijstform::bepaalstartwaarden()
{
    tfunctielijst* d = graphwindow->document();
    // Without axes nothing is derived, not even for a curve, and the table stays as it is.
    if (!d || !d->axes || (!activeFunction && !activeCurve))
        return;
    // A range that is still set is kept, so the values the user chose survive a change of row. A
    // formula starts from the visible x range, a curve from its own t range.
    if (activeFunction && formulatable.start == UnsetValue)
        ListTableStart(formulatable, d->axes->xmin, d->axes->xmax);
    if (activeCurve && curvetable.start == UnsetValue)
        ListTableStart(curvetable, activeCurve->tmin, activeCurve->tmax);
    currenttable = ActiveRecord();
    ChooseRangeDecimals(currenttable);
    // preparetabel() calls this method when the start is unset and is called back here. That ends
    // because the start has been set by now; a start left at UnsetValue would make the two call
    // each other without end.
    preparetabel();
}

void Tlijstform::preparetabel()
{
    tfunctielijst* d = graphwindow->document();
    if (!d || (!activeFunction && !activeCurve))
        return;
    if (currenttable.start == UnsetValue) {
        bepaalstartwaarden();
        return;
    }
    DrawGrid2->SetOption(widgets::goRowSelect, activeCurve != nullptr);
    // Rounded before anything is computed and then stored, so that the kept range, the document
    // and the values on view agree.
    RoundListTableRange(currenttable);
    ActiveRecord() = currenttable;
    // The rows that fit: a grid 304 high gives (304 - 4) / 20 = 15. This is why a change in height
    // has to lead back here.
    const int visible = (DrawGrid2->height() - 4) / TableRowHeight;
    const QFontMetrics fm(DrawGrid2->font());
    tcharwidths chars([&fm](const std::string& s) { return fm.horizontalAdvance(FlijstQ(s)); });
    const ttextwidth width = [&chars](const std::string& s) { return chars(s); };
    ValueTableFill(table, *d, visible, width, activeIndex, currenttable);
    ValueTableFormat(table, width, currenttable);
    // The document remembers the range, so that RestoreTable() can be given the same start and
    // step later.
    d->tablestart = currenttable.start;
    d->tablestep = currenttable.step;
    // The first column is fixed, so the grid is kept at two or more columns even when the table
    // has fewer. DrawGrid2DrawCell() therefore checks the column against the table itself.
    DrawGrid2->SetColCount(std::max(table.columns, 2));
    DrawGrid2->SetRowCount(table.rows + 1);
    // The header is two lines high at least, because the name of the x axis is drawn on its second
    // line.
    DrawGrid2->SetRowHeight(0, std::max(table.headerlines, 2) * TableRowHeight);
    for (int c = 0; c < table.columns; ++c) DrawGrid2->SetColWidth(c, table.widths[size_t(c)] + 10);
    DrawGrid2->Invalidate();
}

void Tlijstform::DrawGrid2DrawCell(QPainter& p, int col, int row, const QRect& rect, unsigned state)
{
    tfunctielijst* d = graphwindow->document();
    if (!d || (!activeFunction && !activeCurve)) {
        Panel3->hide();
        return;
    }
    if (currenttable.start == UnsetValue)
        bepaalstartwaarden();
    const QFontMetrics fm(p.font());
    const ttextwidth width = [&fm](const std::string& s) { return fm.horizontalAdvance(FlijstQ(s)); };
    const std::string xname = d->axes ? d->axes->xname : "x", yname = d->axes ? d->axes->yname : "y";
    p.setPen(Qt::black);
    auto rightaligned = [&](const std::string& text) {
        p.drawText(QRect(rect.left(), rect.top(), rect.width() - 5, TableRowHeight), Qt::AlignRight | Qt::AlignTop,
                   FlijstQ(text));
    };
    if (row == 0) {
        if (col == 0) {
            if (activeFunction)
                p.drawText(QRect(rect.left(), rect.top() + TableRowHeight, rect.width(), TableRowHeight),
                           Qt::AlignHCenter | Qt::AlignTop, FlijstQ(FitFromEnd(xname, width, rect.width() - 5)));
            else
                rightaligned("t");
            return;
        }
        std::vector<std::string> lines;
        if (activeFunction)
            lines = ListTableFormulaHeader(*activeFunction, col, yname, width, rect.width() - 10);
        else
            lines = ListTableCurveHeader(*activeCurve, col, xname, yname, width, rect.width() - 10);
        // Only the first line is shortened to the column here; the width was also passed to the
        // function that made the lines.
        if (!lines.empty())
            lines[0] = FitFromEnd(lines[0], width, rect.width() - 2);
        for (size_t i = 0; i < lines.size(); ++i)
            p.drawText(QRect(rect.left(), rect.top() + int(i) * TableRowHeight, rect.width(), TableRowHeight),
                       Qt::AlignHCenter | Qt::AlignTop, FlijstQ(lines[i]));
        return;
    }
    const size_t r = size_t(row - 1);
    if (col >= table.columns || r >= size_t(table.rows))
        return;
    const bool selected = (state & widgets::gdSelected) != 0 && col > 0;
    // Values of t outside the curve's range are greyed. This comes before the test for the
    // selection, so such a cell stays silver even when selected.
    if (activeCurve && r < table.xvalues.size() && OutsideCurveRange(*activeCurve, table.xvalues[r])) {
        p.fillRect(rect, canvas::ToQColor(canvas::clSilver));
        p.setPen(Qt::black);
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    } else if (selected) {
        p.fillRect(rect, canvas::ToQColor(canvas::clAqua));
    }
    p.setPen(Qt::black);
    rightaligned(table.texts[size_t(col)][r]);
    // Painting the current cell also marks its point in the graph, so a repaint after a change of
    // the table brings the mark along.
    if (selected && col == DrawGrid2->Col() && row == DrawGrid2->Row())
        toonpuntopgrafiek(row - 1, col - 1);
}

// Row and column count from 0, without the header and the column of x or t values. Nothing is
// marked while the curve frame is shown.
void Tlijstform::toonpuntopgrafiek(int row, int col)
{
    if (!activeFunction && !activeCurve)
        return;
    if (currenttable.start == UnsetValue)
        bepaalstartwaarden();
    extended x = 0, y = UnsetValue;
    ListTablePoint(activeFunction, activeCurve, currenttable, row, col, x, y);
    if (!graphwindow->curveframeshown())
        graphwindow->showpoints(x, y);
}

void Tlijstform::TableChanged()
{
    // Stored first, because a later maakactievefunctie() loads currenttable from this record and
    // would bring the old range back.
    ActiveRecord() = currenttable;
    preparetabel();
    DrawGrid2->Invalidate();
    toonpuntopgrafiek(std::max(DrawGrid2->Row() - 1, 0), std::max(DrawGrid2->Col() - 1, 0));
}

void Tlijstform::StepTable(int steps)
{
    if (!activeFunction && !activeCurve)
        return;
    // A negative number moves back. The steps change the range, not the selection, so the current
    // cell stays in place and gets the next value.
    MoveListTable(currenttable, steps);
    TableChanged();
}

void Tlijstform::DrawGrid2KeyDown(QKeyEvent* e, bool& handled)
{
    switch (e->key()) {
    case Qt::Key_PageUp:
        StepTable(-ListTablePageSteps);
        handled = true;
        break;
    case Qt::Key_PageDown:
        StepTable(ListTablePageSteps);
        handled = true;
        break;
    case Qt::Key_Up:
        // At the top row the cursor cannot go further, so the values move instead; the same holds
        // for Down at the last row. handled stays false, so the grid still gets the arrow keys,
        // whereas Page Up and Page Down are taken over completely.
        if (DrawGrid2->Row() == 1)
            StepTable(-1);
        break;
    case Qt::Key_Down:
        if (DrawGrid2->Row() == DrawGrid2->RowCount() - 1)
            StepTable(1);
        break;
    default:
        break;
    }
}

void Tlijstform::DrawGrid2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)
{
    int col = -1, row = -1;
    DrawGrid2->MouseToCell(x, y, col, row);
    // Only the column of x or t values responds, and not its header. There a left click makes the
    // step finer around that row, a right click or Ctrl with the left button makes it coarser.
    if (col != 0 || row < 1 || (!activeFunction && !activeCurve))
        return;
    bool changed = false;
    if (button == Qt::LeftButton && !(mods & Qt::ControlModifier))
        changed = RefineListTable(currenttable, row);
    else if (button == Qt::RightButton || button == Qt::LeftButton)
        changed = CoarsenListTable(currenttable, row);
    if (changed)
        TableChanged();
}

void Tlijstform::DrawGrid2MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    int col = -1, row = -1;
    DrawGrid2->MouseToCell(x, y, col, row);
    // The hand shows that the values in the first column can be clicked.
    DrawGrid2->viewport()->setCursor(col == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Tlijstform::SpeedButton7Click() { StepTable(-1); }

void Tlijstform::SpeedButton11Click() { StepTable(1); }

void Tlijstform::SpeedButton7MouseDown(bool forward)
{
    repeatforward = forward;
    // The previous press may have left the timer at 20 ms, so the longer first wait is set again
    // each time.
    Timer1->setInterval(200);
    Timer1->start();
}

void Tlijstform::SpeedButton7MouseUp() { Timer1->stop(); }

void Tlijstform::Timer1Timer()
{
    // After the first wait the repeat is fast: a button held for one second gives about 1 + 800 /
    // 20 = 41 steps.
    Timer1->setInterval(20);
    StepTable(repeatforward ? 1 : -1);
}

void Tlijstform::waardentabel()
{
    const tstartingvaluesdialog& dialog = StartingValuesDialog();
    if (!dialog || (!activeFunction && !activeCurve))
        return;
    // The dialog works on a copy, so that Cancel leaves both the range and the table as they were.
    ttablerange copy = currenttable;
    if (!dialog(copy, activeCurve != nullptr, this))
        return;
    currenttable = copy;
    TableChanged();
}

void Tlijstform::SpeedButton9Click() { waardentabel(); }

void Tlijstform::RestoreTable(extended start, extended step)
{
    tfunctielijst* d = graphwindow->document();
    if (!d)
        return;
    // The order matters: the panel is shown first, opversen() then lays out the rows and activates
    // one, and after that the remembered row can be selected. On an empty document opversen()
    // clears the active graph, and the test below ends the method.
    ShowTable(d->tableshown != 0);
    opversen();
    if (const int row = graphwindow->tablerow; row >= 0 && row < d->Count()) {
        DrawGrid1->SetRow(row);
        maakactievefunctie(row);
    }
    if (!activeFunction && !activeCurve)
        return;
    // Deriving a range first fills in what start and step do not cover. The given values then
    // replace those two, and are ignored when one is unset or the step is 0, since a table cannot
    // advance without a step.
    bepaalstartwaarden();
    if (start != UnsetValue && step != UnsetValue && step != 0) {
        currenttable.start = start;
        currenttable.step = step;
        ChooseRangeDecimals(currenttable);
    }
    TableChanged();
}

void Tlijstform::SpeedButton10Click()
{
    if (!activeFunction && !activeCurve)
        return;
    const int slot = MemorySlot(activeCurve != nullptr);
    const extended start = startValues[size_t(slot)], step = startValues[size_t(slot + 1)];
    ttablerange& record = ActiveRecord();
    // The remembered start and step come back when they differ from the range in use. Pressing the
    // button again finds them equal and goes on below, where the range is derived afresh from the
    // axes or the curve.
    if (start != UnsetValue && step != UnsetValue && (start != record.start || step != record.step)) {
        record.start = start;
        record.step = step;
        ChooseRangeDecimals(record);
        currenttable = record;
        preparetabel();
        DrawGrid2->Invalidate();
        return;
    }
    // The ranges of both kinds are dropped, not just the active one. With the table hidden they
    // stay unset until it is next filled.
    formulatable.start = curvetable.start = currenttable.start = UnsetValue;
    if (!Panel3->isHidden())
        bepaalstartwaarden();
    DrawGrid2->Invalidate();
}

}  // namespace graphing
