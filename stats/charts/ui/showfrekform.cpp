/*
 * Shows the frequency table of one variable and prints or exports it. The frequency member holds
 * the grouping, the options and the measured places; maakuitvoer counts, posities measures and
 * teken draws, and each step relies on the one before. Refresh runs counting and measuring after a
 * change of data, while prepareform alone serves a change of looks. Printing measures the same
 * object for the paper and has to put the screen measures back afterwards.
 */
#include "stats/charts/ui/showfrekform.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/charttables.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/data/plotdataset.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"
#include "stats/output/saveprompt.h"
#include "stats/output/tabel.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "stats/math/entryrules.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

// The data set is asked for at each use and not kept, so the window follows when another one
// becomes the shown data set.
tsetup& ShowfrekDataSet() { return ShownDataSet(); }

}  // namespace

// Measuring and drawing both set their font here; with different fonts the texts would not fit the
// places computed for them.
void Tshowfrekform::UseTableFont(canvas::tcanvas& c) { c.Font = ChartFont(); }

// ------------------------------------------------------------------------------ the paint box
tfrekpaintbox::tfrekpaintbox(Tshowfrekform& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName("PaintBox1");
}

// Draws with the places found by the last prepareform and measures nothing itself, so a change to
// the table has to go through prepareform before it is painted.
QImage tfrekpaintbox::Picture() const
{
    canvas::tbitmap& b = ChartBitmap();
    b.SetSize(std::max(1, width()), std::max(1, height()));
    canvas::tcanvas& c = b.Canvas();
    // Other charts draw in this bitmap too, so brush and pen are reset before it is cleared.
    c.Brush = canvas::tbrush{};
    c.Pen = canvas::tpen{};
    c.FillRect(canvas::Rect(0, 0, b.Width(), b.Height()));
    // With exportOnly the box shows a cleared picture and the table is not drawn.
    if (!form_.exportOnly) {
        Tshowfrekform::UseTableFont(c);
        form_.teken(c);
    }
    return b.Image();
}

void tfrekpaintbox::paintEvent(QPaintEvent*)
{
    const QImage picture = Picture();
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, picture);
}

// ------------------------------------------------------------------------------ the window
Tshowfrekform::Tshowfrekform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("showfrekform");
    resize(760, 460);
    const tchartframe frame = MakeChartFrame(*this, "Frequency-table");
    // Ctrl+C: the table as a spreadsheet takes it; docked beside other panes, only while the
    // focus is in this one.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this,
            [this] { CopyTableToClipboard(MakeFrequencyOutputTable(frequency, ShowfrekDataSet())); });
    Histogram1 = frame.Histogram1;
    percentages1 = NamedItem(Histogram1, "percentages1", "Percentages", true);
    Cumulatief1 = NamedItem(Histogram1, "Cumulatief1", "Cumulative", true);
    Indeling1 = NamedItem(Histogram1, "Indeling1", "Classes");
    Splitsen1 = NamedItem(Histogram1, "Splitsen1", "Divide");
    Titel1 = NamedItem(Histogram1, "Titel1", "Title...");
    AddMenuFoot(Histogram1, "Variabele1", "Variable..").Into(Variabele1, Buttonszichtbaar1, Sluiten1);

    QHBoxLayout* body = frame.body;
    ScrollBox1 = MakeDrawingScrollBox(this);
    PaintBox1 = new tfrekpaintbox(*this, ScrollBox1);
    // The scroll box takes ownership of the paint box. prepareform gives the box the size of the
    // whole table, and that size decides how far can be scrolled.
    ScrollBox1->setWidget(PaintBox1);
    body->addWidget(ScrollBox1, 1);

    QVBoxLayout* side = AddButtonPanel(*this, body, Panel1);
    CheckBox1 = new QCheckBox("Percentages", Panel1);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox("Cumulative", Panel1);
    CheckBox2->setObjectName("CheckBox2");
    side->addWidget(CheckBox1);
    side->addWidget(CheckBox2);
    Button1 = NamedButton(Panel1, "Button1", "Classes");
    Button2 = NamedButton(Panel1, "Button2", "Variable");
    Button3 = NamedButton(Panel1, "Button3", "Title");
    Button4 = NamedButton(Panel1, "Button4", "Divide");
    Button5 = NamedButton(Panel1, "Button5", "Data plot", "To data plot");
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) side->addWidget(b);
    side->addStretch(1);
    AddPanelFoot(Panel1, side).Into(editorbutton, BitBtn4, BitBtn1, helpbtn, okbtn);

    // Connected to toggled, so a change made by the menu or by code is handled as well as a mouse
    // click.
    connect(CheckBox1, &QCheckBox::toggled, this, &Tshowfrekform::CheckBoxClick);
    connect(CheckBox2, &QCheckBox::toggled, this, &Tshowfrekform::CheckBoxClick);
    // The menu item passes its click to the check box, which holds the real state. triggered does
    // not fire when prepareform calls setChecked on the item, so the two cannot keep setting each
    // other off.
    connect(percentages1, &QAction::triggered, this, [this] { CheckBox1->toggle(); });
    connect(Cumulatief1, &QAction::triggered, this, [this] { CheckBox2->toggle(); });
    OnCommand(Button1, Indeling1, this, [this] { Button1Click(); });
    OnCommand(Button2, Variabele1, this, [this] { Button2Click(); });
    OnCommand(Button3, Titel1, this, [this] { Button3Click(); });
    OnCommand(Button4, Splitsen1, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, &Tshowfrekform::Button5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tshowfrekform::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tshowfrekform::BitBtn1Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tshowfrekform::helpbtnClick);
    connect(Buttonszichtbaar1, &QAction::triggered, this, [this] { Panel1->setVisible(Buttonszichtbaar1->isChecked()); });
    OnCommand(okbtn, Sluiten1, this, [this] { close(); });
    SetCaption();
}

Tshowfrekform::~Tshowfrekform() = default;

void Tshowfrekform::SetCaption() { setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Frequency-table | ", &ShowfrekDataSet()))); }

void Tshowfrekform::maakuitvoer() { frequency.maakuitvoer(ShowfrekDataSet()); }

void Tshowfrekform::posities(canvas::tcanvas& c, int top, bool printing)
{
    // The width passed is that of the visible part of the scroll box, not of the paint box, which
    // is itself sized from the result.
    frequency.posities(ShowfrekDataSet(), c, top, printing, ScrollBox1->viewport()->width());
}

void Tshowfrekform::teken(canvas::tcanvas& c) { frequency.teken(ShowfrekDataSet(), c); }

void Tshowfrekform::DrawPages(canvas::tcanvas& c, int pageheight, const std::function<void()>& newpage)
{
    frequency.DrawPages(ShowfrekDataSet(), c, pageheight, newpage);
}

void Tshowfrekform::prepareform()
{
    // The shared bitmap serves here as a canvas to measure text on; nothing is drawn on it.
    canvas::tcanvas& c = ChartBitmap().Canvas();
    UseTableFont(c);
    prepareform(c);
}

void Tshowfrekform::prepareform(canvas::tcanvas& c)
{
    prepareeditorbuttons(editorbutton);
    const tinstelobject& profile = ActiveProfile();
    // An option the profile switches off is also unchecked, or its hidden box would keep the
    // column in the table. Unchecking a checked box fires toggled and so runs prepareform once
    // more inside this call; that inner run finds the box unchecked and goes no deeper.
    if (!profile.selbol_frek_percentages) CheckBox1->setChecked(false);
    if (!profile.selbol_frek_cumulatief) CheckBox2->setChecked(false);
    CheckBox1->setVisible(profile.selbol_frek_percentages);
    percentages1->setVisible(profile.selbol_frek_percentages);
    CheckBox2->setVisible(profile.selbol_frek_cumulatief);
    Cumulatief1->setVisible(profile.selbol_frek_cumulatief);
    // The menu items copy the boxes, after the profile has had its say.
    percentages1->setChecked(CheckBox1->isChecked());
    Cumulatief1->setChecked(CheckBox2->isChecked());
    frequency.percentages = CheckBox1->isChecked();
    frequency.cumulative = CheckBox2->isChecked();

    // Screen measures use unit 1. It has to be set before posities, which computes the places read
    // below.
    frequency.unitSize = 1;
    posities(c, 0, false);
    // The left margin is repeated at the right: with tableLeft 10 and tableRight 400 the width is
    // 400 + 1 + 10 = 411.
    int width = frequency.tableRight + 1 + frequency.tableLeft;
    if (!frequency.tableTitle.empty()) {
        const canvas::tfont font = c.Font;
        // The title is measured in bold at double size, so 9 points count as 18. If it takes 500
        // pixels and the table 411, the box becomes 500 wide. The table font is then put back for
        // whoever uses the canvas next.
        c.Font.Size = font.Size * 2;
        c.Font.SetBold(true);
        width = std::max(width, c.TextWidth(frequency.tableTitle));
        c.Font = font;
    }
    // Room for the frame's lower line as well.
    PaintBox1->resize(width, frequency.tableBottom + 2);
    const tvariabele* v = frequency.frequencyGrouping ? frequency.frequencyGrouping->variable : nullptr;
    // The button for classes disappears for a variable with labels; with no grouping or no
    // variable it stays.
    Button1->setVisible(!(v && v->HasLabels()));
    Panel1->setVisible(Buttonszichtbaar1->isChecked());
    PaintBox1->update();
}

void Tshowfrekform::Refresh()
{
    // Counting comes first because the measuring in prepareform works on its result.
    maakuitvoer();
    prepareform();
}

// Percentages and cumulative values change what is shown and not the counts, so the table is
// measured again without a new maakuitvoer.
void Tshowfrekform::CheckBoxClick() { prepareform(); }

void Tshowfrekform::Button1Click()
{
    if (!frequency.frequencyGrouping) return;
    // The editor is put away while the class window is open and brought back whether or not
    // anything changed.
    verdwijneditor();
    const bool changed = EditClassDesign(frequency.frequencyGrouping, frequency.frequencyGrouping->variable, this);
    showeditor();
    if (changed) Refresh();
}

void Tshowfrekform::Button2Click()
{
    if (!CurrentDataSet) return;
    tvariabele* chosen = ChooseChartVariable(*this, "Frequency-table", HelpContext, 23, 1, true);
    // Null means that no variable was chosen; the table then stays as it was.
    if (!chosen) return;
    tvariabele& v = *chosen;
    // The summary is brought up to date before the grouping for the new variable is made.
    UpdateVariableSummary(*CurrentDataSet, v);
    frequency.frequencyGrouping = CountingGrouping(v);
    Refresh();
}

void Tshowfrekform::Button3Click()
{
    // A new title can make the paint box wider, so measuring is needed, but counting is not.
    if (AskChartTitle(*this, "Title for frequency table", frequency.tableTitle)) prepareform();
}

void Tshowfrekform::Button4Click()
{
    if (!DivideFromChart(*this)) return;
    Refresh();
    // The caption is built from the data set, so it is set again after dividing.
    SetCaption();
}

void Tshowfrekform::Button5Click()
{
    // Any answer other than Yes, closing the message box included, ends here with nothing changed.
    if (common::ShowMessageBox("Export frequency table to data plot", "", common::mtConfirmation,
                               common::mbYesNoCancel) != common::mrYes)
        return;
    verdwijneditor();
    // The new data set is complete before the current plot is touched. Until it is handed over it
    // belongs to this method, so it is freed if saving is cancelled.
    std::unique_ptr<tsetup> plot = MakeFrequencyDataSet(frequency, ShowfrekDataSet());
    std::string base = ShowfrekDataSet().name;
    // Everything from the first dot on is dropped: "test.old.dat" becomes "test", and a name
    // without a dot stays whole.
    if (const size_t dot = base.find('.'); dot != std::string::npos) base.erase(dot);
    const std::string path = FrequencyDataSetPath(ZeroPaddedName(base));
    plot->path = path;
    plot->name = common::FileNameFromPath(path);
    // A data plot with unsaved changes is offered for saving first; Cancel keeps it and the
    // window stays open.
    if (!setupbewaren(PlotDataSet)) {
        showeditor();
        return;
    }
    PlotDataSet = std::move(plot);
    showeditor();
    // Reached after the data set has been handed over; the window then ends with result 30, while
    // the refusals above leave it open.
    done(30);
}

void Tshowfrekform::exportuitvoer(int target, bool description, bool interactive)
{
    // Target 0 prints the drawing itself. The other targets receive a table built from the counts,
    // with the variable, or null when there is no grouping.
    if (target == 0) {
        PrintDrawing();
        return;
    }
    common::tbusycursor busy;
    ttabel t = MakeFrequencyOutputTable(frequency, ShowfrekDataSet());
    const tvariabele* v = frequency.frequencyGrouping ? frequency.frequencyGrouping->variable : nullptr;
    SendTableToTarget(t, target, {v}, description, interactive);
}

void Tshowfrekform::PrintDrawing()
{
    PrintWithBusyWindow("Frequency-table", [this](print::tprintjob& job, tbusyprinting& busy) {
        canvas::tcanvas& c = job.Canvas();
        UseTableFont(c);
        // Lines and gaps grow with the printer's resolution: 600 dots per inch give 15, 300 give 7
        // by whole division, and anything below 40 is held at 1. It is set before posities so that
        // the places are measured with it.
        frequency.unitSize = std::max(1, job.DpiY() / 40);
        posities(c, 0, true);
        if (frequency.tableRight > job.PageWidth()) {
            // Wider than the paper: the table goes on in bands of whole columns, each starting
            // with the classes, as printed tables do.
            ttabel t = MakeFrequencyOutputTable(frequency, ShowfrekDataSet());
            PrintTablePages(t, job, &busy);
            return;
        }
        // The table breaks off at the page height and calls back for a new page, so the drawing
        // code needs to know nothing of the print job.
        DrawPages(c, job.PageHeight(), [&job] { job.NewPage(); });
    });
    // The places now in frequency are those of the paper. Without a new measurement the next paint
    // would draw the screen table with printer coordinates.
    frequency.unitSize = 1;
    prepareform();
}

void Tshowfrekform::BitBtn4Click()
{
    // Without a selection window, or when it is cancelled, nothing is sent.
    if (!printselform) return;
    if (execdialog(*printselform) != QDialog::Accepted) return;
    const int target = printselform->ItemIndex();
    if (target == 0) PrintDrawing();
    else exportuitvoer(target, false, true);
}

// Goes straight to target 3, past the selection window.
void Tshowfrekform::BitBtn1Click() { exportuitvoer(3, false, true); }

void Tshowfrekform::helpbtnClick() { ShowHelpTopic(HelpContext); }

void Tshowfrekform::FormClose()
{
    // The panel hears that pane 6 is closing before the base class carries out the close.
    ReportPaneClosed(dockPanel, 6);
    TshoweditForm::FormClose();
}

}  // namespace stats
