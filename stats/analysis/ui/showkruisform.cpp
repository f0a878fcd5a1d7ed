/*
 * Shows a cross table of two variables in a window, with a menu and a button panel that steer the
 * same settings. SetVariables gives kruis its row and column classes, prepareform fits the
 * controls to whether the data set is divided, and maakuitvoer counts and draws. The counts in
 * kruis are turned into tables and resultlines by tabellenmaken, and naarcanvas paints those on a
 * bitmap that PaintBox1 displays. Changes of layout or content go through Redraw, which keeps the
 * counts; changes of variables, classes or division go through maakuitvoer. Printer, clipboard,
 * text and word processor outputs work from the same tables and resultlines.
 */
#include "stats/analysis/ui/showkruisform.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "stats/analysis/twowaytable.h"
#include "stats/analysis/ui/contingencytables.h"
#include "stats/analysis/ui/tabletreehook.h"
#include "stats/app/edition.h"
#include "stats/app/settings.h"
#include "stats/charts/ui/chartwindow.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/choice/tweevarform.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/math/entryrules.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"
#include "stats/output/richviewform.h"
#include "stats/output/woordform.h"
#include "stats/shell/settings/ontwerpindelingsform.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

tsetup& DataSet() { return ShownDataSet(); }

// The classes a variable of the table is counted in: its own division when that makes classes,
// else the bar chart's proposal over its values.
std::unique_ptr<tindeling> TableGrouping(tvariabele& variable)
{
    // The summary is brought up to date first, so that the classes are asked for with the
    // variable's current data.
    UpdateVariableSummary(DataSet(), variable);
    return CountingGrouping(variable);
}

// The tables' letters on every canvas.
void UseTableFont(canvas::tcanvas& c) { c.Font = ChartFont(); }

// False for a missing grouping or variable, and for answer sets and labels. It decides both
// whether a Classes button shows and whether its click does anything, so the two can't disagree.
bool ClassesEditable(const tindeling* g)
{
    return g && g->variable && g->variable->kind != KindAnswerSet && g->variable->kind != KindLabels;
}

// The id is the item's place in its group. RadioIndex returns it later, and it serves as index
// into the menu items and as the value stored in kruis.
QRadioButton* Item(QGroupBox* box, QButtonGroup* group, QVBoxLayout* layout, const char* name, const char* caption, int id)
{
    auto* b = new QRadioButton(QString::fromLatin1(caption), box);
    b->setObjectName(QString::fromLatin1(name));
    group->addButton(b, id);
    layout->addWidget(b);
    return b;
}

}  // namespace

// ------------------------------------------------------------------------------ the window
Tshowkruisform::Tshowkruisform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("showkruisform");
    resize(820, 560);
    const tchartframe frame = MakeChartFrame(*this, "Contingency table", "Kruistabel1");
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    // With this context Ctrl+C works wherever the focus is inside this window, and leaves other
    // windows alone.
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &Tshowkruisform::CopyTables);
    QMenuBar* bar = frame.bar;
    Kruistabel1 = frame.Histogram1;
    Rijklassen1 = NamedItem(Kruistabel1, "Rijklassen1", "Classes ");
    Kolomklassen1 = NamedItem(Kruistabel1, "Kolomklassen1", "Classes ");
    Chikwadraat1 = NamedItem(Kruistabel1, "Chikwadraat1", "Chi-square", true);
    Splitsen1 = NamedItem(Kruistabel1, "Splitsen1", "Divide");
    Titel1 = NamedItem(Kruistabel1, "Titel1", "Title...");
    AddMenuFoot(Kruistabel1, "Variabelen1", "Variables...", "Buttons1").Into(Variabelen1, Buttons1, Sluiten1);

    Inhoud1 = bar->addMenu("Content");
    Inhoud1->setObjectName("Inhoud1");
    // An action group is exclusive by default, so checking one content item clears the other
    // three. The tables menu below does the same.
    auto* contentgroup = new QActionGroup(this);
    const char* contentnames[4] = {"Aantallen1", "Rijpercentages1", "Kolompercentages1", "Totaalpercentages1"};
    const char* contentcaptions[4] = {"Counts", "Row percentages", "Column percentages", "Total percentages"};
    for (int i = 0; i < 4; ++i) {
        InhoudItems[size_t(i)] = NamedItem(Inhoud1, contentnames[i], contentcaptions[i], true);
        contentgroup->addAction(InhoudItems[size_t(i)]);
        // Connected to triggered, which setChecked does not send; SyncMenu can therefore move the
        // check mark without starting another redraw.
        connect(InhoudItems[size_t(i)], &QAction::triggered, this, [this, i] { ContentClick(i); });
    }
    Tabellen1 = bar->addMenu("Tables");
    Tabellen1->setObjectName("Tabellen1");
    auto* tablesgroup = new QActionGroup(this);
    const char* tablenames[3] = {"Apart1", "Rijengesplitst1", "Kolommengesplitst1"};
    const char* tablecaptions[3] = {"Tables separately", "Rows divided", "Columns divided"};
    for (int i = 0; i < 3; ++i) {
        TabellenItems[size_t(i)] = NamedItem(Tabellen1, tablenames[i], tablecaptions[i], true);
        tablesgroup->addAction(TabellenItems[size_t(i)]);
        connect(TabellenItems[size_t(i)], &QAction::triggered, this, [this, i] { TablesClick(i); });
    }
    Tabellen1->addSeparator();
    Subtotalen1 = NamedItem(Tabellen1, "Subtotalen1", "Subtotals", true);

    QHBoxLayout* body = frame.body;
    ScrollBox1 = MakeDrawingScrollBox(this);
    // The picture box gets a function instead of an image, so it need not be told when naarcanvas
    // has resized or repainted the bitmap, apart from the update call.
    PaintBox1 = new twhitepicturebox([this] { return Bitmap().Image(); }, ScrollBox1);
    ScrollBox1->setWidget(PaintBox1);
    body->addWidget(ScrollBox1, 1);

    QVBoxLayout* side = AddButtonPanel(*this, body, Panel1);

    RadioGroup1 = new QGroupBox(Panel1);
    RadioGroup1->setObjectName("RadioGroup1");
    group1_ = new QButtonGroup(this);
    auto* r1 = new QVBoxLayout(RadioGroup1);
    for (int i = 0; i < 4; ++i)
        RadioGroup1Items[size_t(i)] =
            Item(RadioGroup1, group1_, r1, ("RadioGroup1_" + std::to_string(i)).c_str(), contentcaptions[i], i);
    RadioGroup1Items[0]->setChecked(true);
    side->addWidget(RadioGroup1);

    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName("Panel2");
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    RadioGroup2 = new QGroupBox("Tables", Panel2);
    RadioGroup2->setObjectName("RadioGroup2");
    group2_ = new QButtonGroup(this);
    auto* r2 = new QVBoxLayout(RadioGroup2);
    for (int i = 0; i < 3; ++i)
        RadioGroup2Items[size_t(i)] =
            Item(RadioGroup2, group2_, r2, ("RadioGroup2_" + std::to_string(i)).c_str(), tablecaptions[i], i);
    RadioGroup2Items[0]->setChecked(true);
    p2->addWidget(RadioGroup2);
    side->addWidget(Panel2);

    CheckBox1 = new QCheckBox("Subtotals", Panel1);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox("Chi-square", Panel1);
    CheckBox2->setObjectName("CheckBox2");
    side->addWidget(CheckBox1);
    side->addWidget(CheckBox2);

    Button2 = NamedButton(Panel1, "Button2", "Variables");
    Button1 = NamedButton(Panel1, "Button1", "Title");
    button4 = NamedButton(Panel1, "button4", "Classes");
    button3 = NamedButton(Panel1, "button3", "Classes");
    Button5 = NamedButton(Panel1, "Button5", "Divide");
    Button6 = NamedButton(Panel1, "Button6", "Table and tree");
    for (QPushButton* b : {Button2, Button1, button4, button3, Button5, Button6}) side->addWidget(b);
    side->addStretch(1);

    AddPanelFoot(Panel1, side, "BitBtn2").Into(editorbutton, BitBtn4, BitBtn2, helpbtn, okbtn);

    // The signal idClicked comes with a user's click and not with setChecked, which prepareform
    // and the menu handlers use on these buttons.
    connect(group1_, &QButtonGroup::idClicked, this, [this](int) { RadioGroupClick(); });
    connect(group2_, &QButtonGroup::idClicked, this, [this](int) { RadioGroupClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, &Tshowkruisform::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &Tshowkruisform::CheckBox2Click);
    // The check box holds the setting and the menu item follows it. As toggle does not send
    // clicked, the handler is called by hand; without that call the box would change and the table
    // would not.
    connect(Subtotalen1, &QAction::triggered, this, [this] {
        CheckBox1->toggle();
        CheckBox1Click();
    });
    connect(Chikwadraat1, &QAction::triggered, this, [this] {
        CheckBox2->toggle();
        CheckBox2Click();
    });
    OnCommand(Button1, Titel1, this, [this] { Button1Click(); });
    OnCommand(Button2, Variabelen1, this, [this] { Button2Click(); });
    OnCommand(button4, Rijklassen1, this, [this] { button4Click(); });
    OnCommand(button3, Kolomklassen1, this, [this] { button3Click(); });
    OnCommand(Button5, Splitsen1, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, &Tshowkruisform::Button6Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tshowkruisform::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tshowkruisform::BitBtn2Click);
    connect(helpbtn, &QPushButton::clicked, this, &Tshowkruisform::helpbtnClick);
    connect(Buttons1, &QAction::triggered, this, [this] { Panel1->setVisible(Buttons1->isChecked()); });
    OnCommand(okbtn, Sluiten1, this, [this] { close(); });

    CentreOnScreen(*this);
    SetCaption();
}

Tshowkruisform::~Tshowkruisform() = default;

// Replaces both groupings and leaves the old counts as they are, so prepareform and maakuitvoer
// have to follow.
void Tshowkruisform::SetVariables(tvariabele& row, tvariabele& column)
{
    kruis.rowgrouping = TableGrouping(row);
    kruis.colgrouping = TableGrouping(column);
}

void Tshowkruisform::SetCaption() { setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Contingency table | ", &DataSet()))); }

// A button group answers -1 when nothing is checked; that becomes 0, the first item, so the result
// can be used as an array index.
int Tshowkruisform::RadioIndex(const QButtonGroup* group) const { return std::max(0, group->checkedId()); }

// Switches the window between its two states. An undivided data set offers the cell content, a
// divided one the arrangement of the tables and the subtotals. To be called after a change of
// variables or division and before maakuitvoer.
void Tshowkruisform::prepareform()
{
    tsetup& ds = DataSet();
    const bool divided = IsDivided(ds);
    const bool chisquare = ActiveProfile().selbol_sim_chikwadraat;
    Inhoud1->menuAction()->setVisible(!divided);
    RadioGroup1->setVisible(!divided);
    Tabellen1->menuAction()->setVisible(divided);
    Panel2->setVisible(divided);
    Button6->setEnabled(!divided && TableTreeWindow() != nullptr);
    CheckBox2->setVisible(!divided && chisquare);
    for (tindeling* g : {kruis.rowgrouping.get(), kruis.colgrouping.get()})
        if (g && g->variable) UpdateVariableSummary(ds, *g->variable);
    prepareeditorbuttons(editorbutton);
    SetCaption();
    // The radio group that gets hidden is put back to its first item, along with its value in
    // kruis. Otherwise a choice such as row percentages would go on working after the data set is
    // divided, with no control in sight to undo it.
    if (divided) {
        RadioGroup1Items[0]->setChecked(true);
        kruis.cellcontent = ccCounts;
    } else {
        RadioGroup2Items[0]->setChecked(true);
        kruis.tablelayout = tlSeparately;
    }
    CheckBox1->setEnabled(divided);
    // A check mark left from a divided state would otherwise still be read by tabellenmaken, which
    // looks at the box and not at whether it is enabled.
    if (!divided) CheckBox1->setChecked(false);
    kruis.subtotals = CheckBox1->isChecked();
    SyncMenu();
}

// Rows belong to button4 and columns to button3. For a variable called age the button reads
// "Classes" with "age" on a second line, while the menu item has both on one line.
void Tshowkruisform::UpdateClassButtons()
{
    auto caption = [](const tindeling* g) { return g && g->variable ? g->variable->name : std::string(); };
    const bool row = ClassesEditable(kruis.rowgrouping.get());
    const bool column = ClassesEditable(kruis.colgrouping.get());
    button4->setVisible(row);
    button4->setText(Q("Classes\n" + caption(kruis.rowgrouping.get())));
    Rijklassen1->setText(Q("Classes " + caption(kruis.rowgrouping.get())));
    Rijklassen1->setVisible(row);
    button3->setVisible(column);
    button3->setText(Q("Classes\n" + caption(kruis.colgrouping.get())));
    Kolomklassen1->setText(Q("Classes " + caption(kruis.colgrouping.get())));
    Kolomklassen1->setVisible(column);
}

// The menu's check marks, visibility and enabling follow the controls they stand for.
void Tshowkruisform::SyncMenu()
{
    InhoudItems[size_t(RadioIndex(group1_))]->setChecked(true);
    TabellenItems[size_t(RadioIndex(group2_))]->setChecked(true);
    Subtotalen1->setChecked(CheckBox1->isChecked());
    Subtotalen1->setEnabled(CheckBox1->isEnabled());
    Chikwadraat1->setChecked(CheckBox2->isChecked());
    // Asks isHidden and not isVisible, because the latter is false for any child of a window that
    // is not on screen yet, and the opener gets here before showing it.
    Chikwadraat1->setVisible(!CheckBox2->isHidden());
}

// The full path, for when the data behind the table has changed. The counting comes first, since
// the tables are built from the counts and the drawing from the tables.
void Tshowkruisform::maakuitvoer()
{
    common::tbusycursor busy;
    kruis.Count(DataSet());
    UpdateClassButtons();
    tabellenmaken();
    naarcanvas();
}

void Tshowkruisform::tabellenmaken()
{
    kruis.subtotals = CheckBox1->isChecked();
    // "Visible" is the box's own state: a window that is never shown has the box as it was set.
    const bool wanted = CheckBox2->isChecked() && !CheckBox2->isHidden();
    // The prefix is needed: inside the class the bare name finds this method, which takes no
    // arguments. The free function receives tables and resultlines to fill.
    stats::tabellenmaken(kruis, DataSet(), wanted, tables, resultlines);
}

// Lays out and paints what tabellenmaken left, in two passes: the first adds up the height and
// width, the second draws. A change in spacing must be made in both, or the bitmap will no longer
// fit the drawing.
void Tshowkruisform::naarcanvas()
{
    tsetup& ds = DataSet();
    const bool divided = IsDivided(ds);
    // Subtotals can be chosen when the data set is divided and the tables are combined; with
    // separate tables the box is greyed but keeps its mark.
    CheckBox1->setEnabled(kruis.tablelayout != tlSeparately && divided);
    SyncMenu();
    canvas::tcanvas& c = bitmap_.Canvas();
    // This is the viewport's size without scroll bars, so the outcome does not depend on whether
    // bars happen to be showing from the previous drawing.
    const QSize client = ScrollBox1->maximumViewportSize();
    // Also reached by a resize before the first count. The bitmap is then blanked at the size of
    // the box, at least 1 by 1.
    if (!kruis.HasTables()) {
        bitmap_.SetSize(std::max(1, client.width()), std::max(1, client.height()));
        c.Brush = canvas::tbrush{};
        c.FillRect(canvas::Rect(0, 0, bitmap_.Width(), bitmap_.Height()));
        PaintBox1->resize(bitmap_.Width(), bitmap_.Height());
        PaintBox1->update();
        return;
    }
    // Measure.
    int y = 0;
    if (!usertitle.empty()) {
        c.Font = TitleFont();
        y = c.TextHeight(usertitle);
    }
    UseTableFont(c);
    int width = 0;
    for (ttabel& t : tables) {
        // Printing uses these same table objects, so pens and layout are set again for the screen
        // at each drawing.
        t.thickpen = 0;
        t.thinpen = 0;
        t.LayoutOnCanvas(c);
        y += t.totalheight;
        // A title takes two lines above its table: with a line height of 16 and a table of 100, y
        // grows by 132.
        if (!t.title.empty()) y += 2 * t.lineheight;
        width = std::max(width, int(t.totalwidth));
    }
    // The result lines take over the line height of the last table. If there are none, a text with
    // both a tall and a hanging letter is measured in the table font, which UseTableFont has set
    // above.
    const int lineheight = tables.empty() ? c.TextHeight("Ag") : int(tables.back().lineheight);
    y += int(resultlines.size()) * lineheight;
    if (!usertitle.empty()) {
        c.Font = TitleFont();
        width = std::max(width, c.TextWidth(usertitle));
        // The table font goes back on the canvas after the wider title font was used for
        // measuring.
        UseTableFont(c);
    }
    // Size: narrow drawings are centred, short ones fill the box.
    FitBitmapToDrawing(bitmap_, *PaintBox1, *ScrollBox1, client, width, y, drawx);
    // Draw.
    int height = 0;
    DrawTextOnBitmap(bitmap_, usertitle, height);
    // The tables start under the title as it was really drawn; height is filled in by the call
    // above and stays 0 if that leaves it alone.
    y = height;
    // Set again because the title has been drawn on this canvas in between.
    UseTableFont(c);
    for (ttabel& t : tables) {
        t.DrawOnCanvas(drawx, y, c);
        if (!t.title.empty()) y += 2 * t.lineheight;
        y += t.totalheight;
    }
    for (const std::string& line : resultlines) {
        c.TextOut(drawx, y, line);
        y += lineheight;
    }
    PaintBox1->update();
}

// The bitmap's size and the centring follow the scroll box, so a resize needs a new drawing, but
// neither a new count nor new tables.
void Tshowkruisform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    naarcanvas();
}

// For changes in how the counts are shown. The tables are rebuilt from the counts kruis already
// has, which saves going through the data again.
void Tshowkruisform::Redraw()
{
    tabellenmaken();
    naarcanvas();
}

// ------------------------------------------------------------------------------ the controls
void Tshowkruisform::RadioGroupClick()
{
    kruis.cellcontent = RadioIndex(group1_);
    kruis.tablelayout = RadioIndex(group2_);
    Redraw();
}

// The radio button is checked first, because SyncMenu later reads it to place the menu's check
// mark. Checking it sends no click, hence the explicit Redraw.
void Tshowkruisform::ContentClick(int item)
{
    RadioGroup1Items[size_t(item)]->setChecked(true);
    kruis.cellcontent = item;
    Redraw();
}

void Tshowkruisform::TablesClick(int item)
{
    RadioGroup2Items[size_t(item)]->setChecked(true);
    RadioGroupClick();
}

void Tshowkruisform::CheckBox1Click() { RadioGroupClick(); }

void Tshowkruisform::CheckBox2Click() { Redraw(); }

void Tshowkruisform::Button1Click()
{
    std::string title = usertitle;
    verdwijneditor();
    const bool ok = common::AskText("Title for contingency table", "Title", title);
    // Called before the answer is tested, so a cancelled dialog also undoes verdwijneditor. The
    // other dialogs of this window keep the same order.
    showeditor();
    if (!ok) return;
    // At most 255 bytes are kept: a title of 300 is cut, a shorter one stays whole. An empty title
    // is accepted and takes no room in the drawing.
    usertitle = title.substr(0, 255);
    Redraw();
}

void Tshowkruisform::Button2Click()
{
    if (!CurrentDataSet || !tweevarform) return;
    tvariablechoice choice;
    choice.mode = 1;
    choice.mask = 23;
    choice.minimumvalues = 1;
    tvariabele* row = kruis.rowgrouping ? kruis.rowgrouping->variable : nullptr;
    tvariabele* column = kruis.colgrouping ? kruis.colgrouping->variable : nullptr;
    // The dialog opens with the present pair; a missing grouping gives a null pointer here.
    tweevarform->SetFirstVariable(row);
    tweevarform->SetSecondVariable(column);
    verdwijneditor();
    const bool chosen = ChooseTwoVariables(choice);
    showeditor();
    if (!chosen || choice.result.size() != 2) return;
    // A variable that stays in its place keeps its grouping, and with it any classes the user has
    // edited. Going from age by sex to age by region renews the column grouping alone; swapping
    // the two renews both.
    if (choice.result[0] != row) {
        kruis.rowgrouping = TableGrouping(*choice.result[0]);
    }
    if (choice.result[1] != column) {
        kruis.colgrouping = TableGrouping(*choice.result[1]);
    }
    prepareform();
    maakuitvoer();
}

// Edits the row classes in place. Other class limits put values in other cells, so a change asks
// for a full count and not just a redraw; no change leaves the drawing as it is.
void Tshowkruisform::button4Click()
{
    if (!ClassesEditable(kruis.rowgrouping.get())) return;
    verdwijneditor();
    const bool changed = EditClassDesign(kruis.rowgrouping, kruis.rowgrouping->variable, this);
    showeditor();
    if (changed) maakuitvoer();
}

// The same for the column classes.
void Tshowkruisform::button3Click()
{
    if (!ClassesEditable(kruis.colgrouping.get())) return;
    verdwijneditor();
    const bool changed = EditClassDesign(kruis.colgrouping, kruis.colgrouping->variable, this);
    showeditor();
    if (changed) maakuitvoer();
}

// A division changes which controls apply, so prepareform runs before the new count; a cancelled
// one leaves everything as it was.
void Tshowkruisform::Button5Click()
{
    if (!DivideFromChart(*this)) return;
    prepareform();
    maakuitvoer();
    SetCaption();
}

// Copies the counts into a table of the kind the tree window works with and lends it out while
// that window runs.
void Tshowkruisform::Button6Click()
{
    tsetup& ds = DataSet();
    const ttabletreewindow window = TableTreeWindow();
    // There has to be a single cross table whose counts still fit the data set's division, since
    // crosstables[0] is read below.
    if (!window || IsDivided(ds) || !kruis.MatchesDivision(ds)) return;
    const int32_t r = kruis.RowClasses(), c = kruis.ColumnClasses();
    auto table = std::make_unique<tvulmat>(r, c);
    const tcross& x = kruis.crosstables[0];
    // Titles count from 0, but names and cells in the new table from 1: titles[0] goes to
    // rownames[1].
    for (int32_t i = 0; i < r; ++i) table->rownames[size_t(i + 1)] = kruis.rowgrouping->titles[size_t(i)];
    for (int32_t j = 0; j < c; ++j) table->colnames[size_t(j + 1)] = kruis.colgrouping->titles[size_t(j)];
    // The cross table is stored by column, each holding its counts per row, so the indexes change
    // places: x[0].counts[2] goes to Cell(3, 1).
    for (int32_t i = 0; i < r; ++i)
        for (int32_t j = 0; j < c; ++j) table->Cell(i + 1, j + 1) = extended(x[j].counts[size_t(i)]);
    table->rowvar = kruis.rowgrouping->variable->name;
    table->colvar = kruis.colgrouping->variable->name;
    // Has to wait until the cells are filled, as the totals are taken from them.
    table->ComputeTotals();
    // The module's own table comes back when the window is done with the lent one.
    tlenttable lent(std::move(table));
    verdwijneditor();
    window(this);
    showeditor();
}

// One output window shared by the contingency tables. The QPointer turns null when that window is
// deleted, so the next call with create makes a new one; without create the result can be null.
Trichviewform* Tshowkruisform::OutputWindow(bool create)
{
    static QPointer<Trichviewform> window;
    if (!window && create) window = new Trichviewform(nullptr);
    return window.data();
}

// Sends the caption, the tables and the result lines in the order they are to be read, and then
// shows the window.
void Tshowkruisform::naarrichview()
{
    Trichviewform* out = OutputWindow(true);
    out->zendlijst({codec::FromQString(windowTitle())});
    for (ttabel& t : tables) out->zendtabel(t);
    if (!resultlines.empty()) out->zendlijst(resultlines);
    execdialog(*out);
}

void Tshowkruisform::exportnaarprinter(bool)
{
    PrintWithBusyWindow("Contingency table", [this](print::tprintjob& job, tbusyprinting& busy) {
        // A table longer than a page goes over as many pages as it needs.
        int y = PrintTablesDown(job, tables, &busy);
        canvas::tcanvas& c = job.Canvas();
        const int lineheight = tables.empty() ? c.TextHeight("Ag") : int(tables.back().lineheight);
        for (const std::string& line : resultlines) {
            // Tested before each line: with a page of 1000 and lines of 40, a line at 960 still
            // fits, one at 970 starts the next page at the top.
            if (y + lineheight > job.PageHeight()) {
                job.NewPage();
                y = 0;
            }
            c.TextOut(0, y, line);
            y += lineheight;
        }
    });
    // Back to the screen's pens and layout.
    naarcanvas();
}

void Tshowkruisform::CopyTables()
{
    // With nothing to copy it beeps and leaves the clipboard's present contents alone.
    if (tables.empty()) {
        QApplication::beep();
        return;
    }
    std::string text;
    // The line break goes before each table except the first, so there is none at the start. The
    // conditional needs its parentheses, since + binds tighter than ?:.
    for (size_t i = 0; i < tables.size(); ++i) text += (i ? "\r\n" : "") + TableClipboardText(tables[i]);
    for (const std::string& line : resultlines) text += line + "\r\n";
    QGuiApplication::clipboard()->setText(codec::ToQString(text));
}

// Sends one text for each table, each with the data set's title above it and the result lines
// below. Without tables nothing is sent.
void Tshowkruisform::exportkruistabelbestand(bool, bool close)
{
    if (!printselform) return;
    tlinememo& memo = *printselform->Memo1;
    for (size_t i = 0; i < tables.size(); ++i) {
        ttabel& t = tables[i];
        // Fills t.lines, which the loop below copies.
        t.MakeTextLines();
        memo.Clear();
        memo.Add(DataSetTitle(DataSet()));
        memo.Add("");
        for (const std::string& line : t.lines) memo.Add(line);
        for (const std::string& line : resultlines) memo.Add(line);
        // The flag is held back until the last table: three tables with close set pass false,
        // false, true.
        printselform->doit(close && i + 1 == tables.size());
    }
}

// Tables go one by one, and the result lines follow once at the end, unlike in the text export,
// which repeats them.
void Tshowkruisform::exportnaarword(bool)
{
    for (ttabel& t : tables) woordForm().SendTableToWord(t);
    if (!resultlines.empty()) woordForm().lijstnaarword(resultlines);
}

void Tshowkruisform::BitBtn4Click()
{
    // The edition decides: without the target dialog the output goes straight to the output
    // window.
    if (!Edition().contingencytargetdialog) {
        naarrichview();
        return;
    }
    // The older edition asks for the target: printer, file or clipboard, word processor.
    if (!printselform || printselform->exec() != QDialog::Accepted) return;
    // Items 1 and 2 share the text export, which hands its lines to the same dialog object; an
    // index outside 0 to 3 does nothing.
    switch (printselform->ItemIndex()) {
    case 0: exportnaarprinter(); break;
    case 1:
    case 2: exportkruistabelbestand(); break;
    case 3: exportnaarword(); break;
    default: break;
    }
}

void Tshowkruisform::BitBtn2Click() { exportnaarword(); }

void Tshowkruisform::helpbtnClick() { ShowHelpTopic(HelpContext); }

// ------------------------------------------------------------------------------ the opener
void OpenContingencyTable(tvariabele& row, tvariabele& column)
{
    auto* w = new Tshowkruisform;
    w->SetVariables(row, column);
    w->prepareform();
    w->maakuitvoer();
    w->ShowModal();
}

}  // namespace stats
