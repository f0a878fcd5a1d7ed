// The graphing window's commands that change how the document is shown: log axes, letter size,
// pen widths, grid, draw mode, number of points, animation and trace settings, high precision,
// the two value-table windows and the hidden web-site item.
#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

#include "common/download/download.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/inputdialogs.h"
#include "graphing/graph/ui/tabelform.h"
#include "graphing/graph/ui/tekengrafiek.h"

namespace graphing {

namespace {

// A pen width typed as text: a whole number from 1 to 9 (blanks around it allowed).
bool ReadPenWidth(const std::string& text, int& width)
{
    // Blanks are trimmed from both ends before the digit is judged. " 7 " gives first 1 and last
    // 1, so digits is "7" and width becomes 7. An empty or blank text has no such position and is
    // refused at once.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(' ');
    const std::string digits = text.substr(first, last - first + 1);
    // A tab, a sign or a second digit fails the length test or the range test, so "10", "-3" and
    // "0" are refused. On refusal width is not written and keeps the caller's value.
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '9') return false;
    width = digits[0] - '0';
    return true;
}

// The two items of a choice flip on every click of either, the ticked one too: without Qt's
// exclusion a click toggles the clicked item, and each item keeps the other its opposite.
void MakeFlippingPair(QAction* first, QAction* second)
{
    // The first item must already belong to an action group, because the pointer is used
    // unchecked.
    first->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // The two connections do not chase each other, since toggled is emitted only on a real change.
    // Clicking the ticked first item turns it off, that turns the second on, and the second then
    // asks the first to be off, which it already is.
    QObject::connect(first, &QAction::toggled, second, [second](bool on) { second->setChecked(!on); });
    QObject::connect(second, &QAction::toggled, first, [first](bool on) { first->setChecked(!on); });
}

}  // namespace

void Ttekengrafiekform::ConnectViewCommands()
{
    // triggered comes from a user's choice and not from setChecked, so a handler can set ticks
    // itself without being called again.
    auto on = [this](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, handler);
        MarkBuilt(a);
    };
    on(xaslog1, [this] { xaslog1Click(); });
    on(yaslog1, [this] { yaslog1Click(); });
    on(Lettersgroter1, [this] { Lettersgroter1Click(); });
    on(Letterskleiner1, [this] { Letterskleiner1Click(); });
    on(Lijndikte1, [this] { Lijndikte1Click(); });
    on(Lijndiktegrafiek1, [this] { Lijndiktegrafiek1Click(); });
    on(Geen1, [this] { Geen1Click(0); });
    on(Stippen1, [this] { Geen1Click(1); });
    on(Lijnen1, [this] { Geen1Click(2); });
    on(Lijnplot1, [this] { Lijnplot1Click(0); });
    on(Puntplot1, [this] { Lijnplot1Click(1); });
    on(Randomplot1, [this] { Lijnplot1Click(2); });
    on(Binaryplot1, [this] { Lijnplot1Click(3); });
    on(Eenpaarpunten1, [this] { Eenpaarpunten1Click(0); });
    on(Normaal2, [this] { Eenpaarpunten1Click(1); });
    on(Veelpunten1, [this] { Eenpaarpunten1Click(2); });
    on(Zeerlangzaam1, [this] { Zeerlangzaam1Click(30); });
    on(Langzaam1, [this] { Zeerlangzaam1Click(5); });
    on(Normaal1, [this] { Zeerlangzaam1Click(2); });
    // Qt toggles a clicked item before it emits triggered. The pair has therefore settled by the
    // time a handler below runs, whichever of the two items was clicked.
    MakeFlippingPair(Eenfunctie2, Tegelijk2);
    MakeFlippingPair(Continue1, Discreet1);
    MakeFlippingPair(Eenfunctie1, Tegelijk1);
    on(Eenfunctie2, [this] { Eenfunctie2Click(); });
    on(Tegelijk2, [this] { Eenfunctie2Click(); });
    // The trace mode is only the tick: the trace reads it and Save stores it.
    MarkBuilt(Continue1);
    MarkBuilt(Discreet1);
    on(Eenfunctie1, [this] { Eenfunctie1Click(); });
    on(Tegelijk1, [this] { Eenfunctie1Click(); });
    on(Veeldecimalen1, [this] { Veeldecimalen1Click(); });
    on(WebsiteVM1, [this] { WebsiteVM1Click(); });
    on(Verttabel1, [this] { Verttabel1Click(); });
    on(horizonTabel, [this] { horizonTabelClick(); });
}

// Drawing on a logarithmic axis lifts a lower end of 0 or less to a fiftieth of the upper end.
// Switched back, the axis shows again the range it had before, unless the view moved meanwhile.
void Ttekengrafiekform::LogarithmicSwitched(bool on, extended& low, extended& high, tlinearrange& before)
{
    // The range is kept at the moment of switching on, before the next drawing can lift its lower
    // end.
    if (on) {
        before = {true, low, high};
    } else {
        // With a range of -10 to 10, drawing lifts low to 10 / 50 = 0.2. Switching back finds high
        // still 10, low above 0 and a kept low of -10, so -10 returns. A changed high means the
        // view moved, and a kept low above 0 was never lifted; in both cases low stays as it is.
        if (before.kept && high == before.high && low > 0 && before.low <= 0) low = before.low;
        before.kept = false;
    }
}

void Ttekengrafiekform::xaslog1Click()
{
    const bool on = xaslog1->isChecked();
    if (tfunctielijst* d = document(); d && d->axes) d->axes->xlog = on;
    // This has to come before the drawing, which may change the lower end. The ends are passed by
    // reference, so the view itself is altered, even when there is no document to take the
    // setting.
    LogarithmicSwitched(on, view.view.xmin, view.view.xmax, linearx_);
    tekenfuncties();
}

void Ttekengrafiekform::yaslog1Click()
{
    const bool on = yaslog1->isChecked();
    if (tfunctielijst* d = document(); d && d->axes) d->axes->ylog = on;
    // The vertical axis keeps its earlier range in a record of its own, so the two axes can be
    // switched in any order.
    LogarithmicSwitched(on, view.view.ymin, view.view.ymax, lineary_);
    tekenfuncties();
}

void Ttekengrafiekform::Lettersgroter1Click()
{
    // The size moves in steps of 2 and the test is made before the step: from 38 it still goes to
    // 40, and there it stops.
    if (TextSizeDelta < 40) TextSizeDelta += 2;
    tekenfuncties();
}

void Ttekengrafiekform::Letterskleiner1Click()
{
    // Counting down from 0, the test lets -2 become -4 and then stops, so -4 is the lowest even
    // value reached.
    if (TextSizeDelta >= -3) TextSizeDelta -= 2;
    tekenfuncties();
}

void Ttekengrafiekform::Lijndikte1Click()
{
    tfunctielijst* d = document();
    if (!d || !d->axes) return;
    std::string text = std::to_string(d->axes->axespenwidth);
    // The two editor calls enclose the dialog, and showeditor runs before the answer is looked at.
    // Cancelling or typing a bad width therefore passes through it as well.
    verdwijneditor();
    const bool ok = InputQueryDialog("Pen width axes", "Pen width", text);
    showeditor();
    int width = 0;
    if (!ok || !ReadPenWidth(text, width)) return;
    // The cast loses nothing, as ReadPenWidth lets through 1 to 9 only.
    d->axes->axespenwidth = int16_t(width);
    tekenfuncties();
}

void Ttekengrafiekform::Lijndiktegrafiek1Click()
{
    // This width belongs to the document itself, so unlike the axes' pen width it can be set when
    // the document has no axes.
    tfunctielijst* d = document();
    if (!d) return;
    std::string text = std::to_string(d->graphpenwidth);
    verdwijneditor();
    const bool ok = InputQueryDialog("Pen width of the graph", "Pen width", text);
    showeditor();
    int width = 0;
    if (!ok || !ReadPenWidth(text, width)) return;
    d->graphpenwidth = width;
    tekenfuncties();
}

void Ttekengrafiekform::Geen1Click(int grid)
{
    (grid == 0 ? Geen1 : grid == 1 ? Stippen1 : Lijnen1)->setChecked(true);
    if (tfunctielijst* d = document(); d && d->axes) d->axes->grid = grid;
    updategrafieken(true);
}

void Ttekengrafiekform::Lijnplot1Click(int mode)
{
    // The order of the items is the mode number stored in the document, so a new mode must take
    // the same place in both. The clamp keeps the index inside the array.
    QAction* items[] = {Lijnplot1, Puntplot1, Randomplot1, Binaryplot1};
    items[std::clamp(mode, 0, 3)]->setChecked(true);
    if (tfunctielijst* d = document()) d->plotmode = mode;
    // Random and binary plots show at the next drawing.
    if (mode <= 1) updategrafieken(false);
}

void Ttekengrafiekform::Eenpaarpunten1Click(int density)
{
    (density == 0 ? Eenpaarpunten1 : density == 2 ? Veelpunten1 : Normaal2)->setChecked(true);
    if (tfunctielijst* d = document()) d->density = density;
    updategrafieken(false);
}

void Ttekengrafiekform::Zeerlangzaam1Click(int speed)
{
    (speed == 30 ? Zeerlangzaam1 : speed == 5 ? Langzaam1 : Normaal1)->setChecked(true);
    if (tfunctielijst* d = document()) d->animationspeed = speed;
}

void Ttekengrafiekform::Eenfunctie2Click()
{
    // Both items of the pair lead here. Reading one is enough, because the other is kept its
    // opposite.
    if (tfunctielijst* d = document()) d->animateone = Eenfunctie2->isChecked();
}

void Ttekengrafiekform::Eenfunctie1Click()
{
    if (tfunctielijst* d = document()) d->traceall = Tegelijk1->isChecked();
    redrawrequest = true;
    updatescherm();
}

void Ttekengrafiekform::Veeldecimalen1Click()
{
    // The flag is set before the signal and the refresh, so whatever reads it during either one
    // finds the new setting.
    highPrecision = Veeldecimalen1->isChecked();
    emit highprecisionchanged();
    RefreshTables(true);
}

void Ttekengrafiekform::WebsiteVM1Click() { common::OpenWebsite(ActiveProfile().website); }

// ------------------------------------------------------------------------------- value tables

void Ttekengrafiekform::Verttabel1Click()
{
    tracesuit();
    // One table window at a time.
    if (horztabel) {
        // The other table is deleted, not just hidden, so choosing it again later builds a new
        // one. A table of the wanted kind that already exists skips the building below and is
        // merely shown.
        delete horztabel.data();
        horzPanel->hide();
    }
    if (!verttabel) {
        tabelPanel->show();
        auto* t = new TtabelForm(this);
        verttabel = t;
        t->move(0, 0);
        t->resize(t->width(), std::max(height() - Panel3->height() - MainMenu1->height() - 8, 100));
        t->preparetabel(true);
        tabelPanel->resize(t->preferredwidth, tabelPanel->height());
        tabelPanel->Dock(t);
        // The sizes are read after the panel has been shown, since a splitter reports 0 for a
        // hidden pane.
        QList<int> sizes = grafPanel->sizes();
        const int index = grafPanel->indexOf(tabelPanel);
        const int other = grafPanel->indexOf(Panel2);
        if (index >= 0 && other >= 0) {
            // What the table gains the graph's pane gives up, so their sum is unchanged. With
            // panes of 100 and 700 and a preferred width of 200, the table gets 210 and the graph
            // 590. The graph's pane never goes below 1.
            const int total = sizes[index] + sizes[other];
            sizes[index] = t->preferredwidth + 10;
            sizes[other] = std::max(total - sizes[index], 1);
            grafPanel->setSizes(sizes);
        }
    }
    verttabel->show();
}

void Ttekengrafiekform::horizonTabelClick()
{
    tracesuit();
    if (verttabel) {
        delete verttabel.data();
        tabelPanel->hide();
    }
    if (!horztabel) {
        horzPanel->show();
        auto* t = new Thorztabelform(this);
        horztabel = t;
        t->prepareform();
        const int h = t->height();
        t->move(0, 0);
        horzPanel->Dock(t);
        QList<int> sizes = Splitter3->sizes();
        if (sizes.size() == 2) {
            const int total = sizes[0] + sizes[1];
            // At least 50 is left for the other pane where possible. For h = 120, a total of 600
            // gives 130 and 470, while a total of 150 gives 100 and 50. A total of 40 gives 1 and
            // 39.
            sizes[0] = std::min(h + 10, std::max(total - 50, 1));
            sizes[1] = std::max(total - sizes[0], 1);
            Splitter3->setSizes(sizes);
        }
    }
    horztabel->show();
}

void Ttekengrafiekform::RefreshTables(bool relayout)
{
    if (verttabel) verttabel->Recompute(relayout);
    if (horztabel) horztabel->Recompute();
}

void Ttekengrafiekform::TableClosed(QWidget* table)
{
    // The form is not deleted here; the window just forgets it and hides its panel, so the next
    // menu choice builds a new table. A widget that is neither table is ignored.
    if (table == verttabel.data()) {
        verttabel = nullptr;
        tabelPanel->hide();
    } else if (table == horztabel.data()) {
        horztabel = nullptr;
        horzPanel->hide();
    }
}

void Ttekengrafiekform::zettabel()
{
    // The list window keeps the table of the list; it takes the document's record itself.
    if (listwindow) emit listtablerestore(tablestart, tablestep);
}

}  // namespace graphing
