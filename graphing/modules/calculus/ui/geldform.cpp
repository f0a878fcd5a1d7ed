/*
 * Builds the financial mathematics window and runs its interest page; the other pages come from
 * BuildPages and are only started, refreshed or reset here. On the interest page a change handler
 * corrects the typed value, maakformule turns the two edits into two compiled formulas in
 * rentegrafiek, and tekenf draws these into rentebeeld. zettrace adds its labels to a copy, so the
 * picture can be shown again without them. groeiformule and cwformule only point at formulas that
 * rentegrafiek owns. The constructor does not build the interest formulas itself: PREPAREFORM
 * gives the first values and builds them.
 */
#include "graphing/modules/calculus/ui/geldform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/numberedit/tools.h"
#include "common/frame/onscreen.h"
#include "common/frame/picturebox.h"
#include "common/frame/windowpicture.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/calculus/gelddraw.h"
#include "graphing/modules/calculus/ui/geldformulesform.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

// ---- number edits

tgeldnumberedit::tgeldnumberedit(QWidget* parent, bool minusallowed)
    : tnumberedit(parent), minusallowed_(minusallowed) {
    // The Symbol face at the size of the window's other texts.
    QFont f = common::SymbolFont();
    f.setPointSizeF(font().pointSizeF());
    setFont(f);
}

// The base class judges the key first, and the two extra rules can only refuse more. The limit
// looks at the value before the new digit: at 100000000000 (exactly 1E11) one more digit still
// passes, and after it digits are refused. Other keys skip the size rule, so a sign or an operator
// is still accepted in a large value.
bool tgeldnumberedit::IsAllowedKey(char& key) const {
    if (!tnumberedit::IsAllowedKey(key)) return false;
    if (key == '-' && !minusallowed_) return false;
    // A value beyond 1E11 takes no more digits. A text that is no number yet (a lone minus, a
    // formula halfway typed such as "2*") has no size: its digits are what complete it.
    if (key >= '0' && key <= '9' && value() != common::numberedit::InvalidValue && std::fabs(double(value())) > 1e11)
        return false;
    return true;
}

// ---- window

namespace {

// The starting width of the panel with the inputs; WidenPanel raises it when a formula needs more
// room.
constexpr int PanelMinimumWidth = 161;

QToolButton* ToolButton(QWidget* bar, QHBoxLayout* row, const char* name, const QString& hint, bool checkable) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(hint);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    row->addWidget(b);
    return b;
}

void Separator(QWidget* bar, QHBoxLayout* row) {
    auto* line = new QFrame(bar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    row->addWidget(line);
}

// A page whose fields cannot shrink (the life-insurance page's boxes) scrolls up and down on a
// screen too low for it, so that the window keeps inside the screen.
QWidget* Page(QTabWidget* pages, const char* name, const QString& caption) {
    // The returned page is the content of the scroll area, and the scroll area is what the tab
    // holds. Code that fills a page therefore works on the page's layout, while the tab's own
    // widget is the scroll area.
    auto* page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    // Callers cast page->layout() to QVBoxLayout, so the kind of layout made here must stay the
    // same.
    new QVBoxLayout(page);
    QScrollArea* scroll = common::ScrollWhenShort(page, pages);
    // The page keeps the page control's own background.
    scroll->viewport()->setAutoFillBackground(false);
    // Cleared after the page was put in its scroll area, because QScrollArea::setWidget switches
    // this flag on.
    page->setAutoFillBackground(false);
    pages->addTab(scroll, caption);
    return page;
}

}  // namespace

// The order matters: all controls and pages exist before the graph documents, the documents before
// the signals are connected, and the signals before the first calculations. The tabs are added
// while currentChanged is still unconnected, so PageControl1Change does not run on a half-built
// window.
Tgeldform::Tgeldform(QWidget* parent) : common::TshoweditForm(parent), model(std::make_unique<tgeldmodel>()) {
    setObjectName(QStringLiteral("geldform"));
    setWindowTitle(QStringLiteral("Financial mathematics"));
    resize(1000, 700);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* row = new QHBoxLayout(ToolBar1);
    row->setContentsMargins(4, 2, 4, 2);
    SpeedButton5 = ToolButton(ToolBar1, row, "SpeedButton5", QStringLiteral("Axes"), false);
    Separator(ToolBar1, row);
    SpeedButton6 = ToolButton(ToolBar1, row, "SpeedButton6", QStringLiteral("Only positive"), true);
    SpeedButton1 = ToolButton(ToolBar1, row, "SpeedButton1", QStringLiteral("Growth factor"), true);
    tracebutton = ToolButton(ToolBar1, row, "tracebutton", QStringLiteral("Trace"), true);
    Separator(ToolBar1, row);
    editorbutton = makeeditorbutton(ToolBar1);
    row->addWidget(editorbutton);
    Separator(ToolBar1, row);
    BitBtn3 = ToolButton(ToolBar1, row, "BitBtn3", QStringLiteral("Clipboard"), false);
    BitBtn4 = ToolButton(ToolBar1, row, "BitBtn4", QStringLiteral("Printer"), false);
    Separator(ToolBar1, row);
    BitBtn1 = ToolButton(ToolBar1, row, "BitBtn1", QStringLiteral("Help"), false);
    BitBtn2 = ToolButton(ToolBar1, row, "BitBtn2", QStringLiteral("Main menu"), false);
    row->addStretch();
    outer->addWidget(ToolBar1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = Page(PageControl1, "TabSheet1", QStringLiteral("Continuous interest"));
    TabSheet2 = Page(PageControl1, "TabSheet2", QStringLiteral("Period"));
    TabSheet3 = Page(PageControl1, "TabSheet3", QStringLiteral("Annuity"));
    TabSheet4 = Page(PageControl1, "TabSheet4", QStringLiteral("Bond"));
    TabSheet5 = Page(PageControl1, "TabSheet5", QStringLiteral("Life insurance"));
    TabSheet6 = Page(PageControl1, "TabSheet6", QStringLiteral("Survival graphs"));
    outer->addWidget(PageControl1, 1);

    // The interest page: the graph left of the panel with the inputs and the formulas.
    auto* interest = new QHBoxLayout;
    static_cast<QVBoxLayout*>(TabSheet1->layout())->addLayout(interest, 1);
    PaintBox1 = new common::tpicturebox(TabSheet1, "PaintBox1");
    // Without tracking Qt reports moves only while a mouse button is down, and the trace has to
    // follow the bare pointer.
    PaintBox1->setMouseTracking(true);
    interest->addWidget(PaintBox1, 1);
    Panel1 = new QWidget(TabSheet1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumWidth(PanelMinimumWidth);
    interest->addWidget(Panel1);
    auto* side = new QVBoxLayout(Panel1);
    side->setContentsMargins(4, 4, 4, 4);

    GroupBox1 = new QGroupBox(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    Label1 = new QLabel(QStringLiteral("Capital"), GroupBox1);
    Label2 = new QLabel(QStringLiteral("Interestpercentage"), GroupBox1);
    Label3 = new QLabel(QStringLiteral("%"), GroupBox1);
    numberedit1 = new tgeldnumberedit(GroupBox1, false);
    numberedit1->setObjectName(QStringLiteral("numberedit1"));
    numberedit2 = new tgeldnumberedit(GroupBox1, true);
    numberedit2->setObjectName(QStringLiteral("numberedit2"));
    numberedit1->Settospin(true);
    numberedit2->Settospin(true);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(numberedit1, 1, 0);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(numberedit2, 3, 0);
    grid->addWidget(Label3, 3, 1);
    side->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Compound interest"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* l2 = new QVBoxLayout(GroupBox2);
    formule1 = new Tformule(GroupBox2);
    formule1->setObjectName(QStringLiteral("formule1"));
    formule1->setMinimumHeight(50);
    l2->addWidget(formule1);
    side->addWidget(GroupBox2);

    GroupBox3 = new QGroupBox(QStringLiteral("Present value"), Panel1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* l3 = new QVBoxLayout(GroupBox3);
    CheckBox1 = new QCheckBox(QStringLiteral("Graph"), GroupBox3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    l3->addWidget(CheckBox1);
    formule2 = new Tformule(GroupBox3);
    formule2->setObjectName(QStringLiteral("formule2"));
    formule2->setMinimumHeight(50);
    formule2->hide();
    l3->addWidget(formule2);
    side->addWidget(GroupBox3);
    side->addStretch();

    BuildPages();

    // The graph documents: the interest graph's top is fitted at the first build.
    rentegrafiek = NewGraphDocument();
    // The axis names set below are also handed to GroeiFormule and CwFormule, so the formulas are
    // written in the same letters as the axes.
    rentegrafiek->axes = t_assen::CreateWithRanges("-0.5", "", "-1", "15");
    rentegrafiek->axes->xname = "t";
    rentegrafiek->axes->yname = "C";
    periodegrafiek = NewGraphDocument();
    periodegrafiek->axes = t_assen::CreateWithRanges("900", "1500", "-1", "5.5");
    periodegrafiek->axes->xname = "t";
    periodegrafiek->axes->yname = "C";

    for (canvas::tbitmap* b : {&rentebeeld, &annuiteitbeeld, &obligatiebeeld, &overlevingbeeld}) b->SetSize(200, 200);
    // The font is set before Regelhoogte measures the line height on this canvas. QFont::pointSize
    // gives -1 for a font sized in pixels, which the lower bound of 8 also catches.
    annuiteitbeeld.Canvas().Font.Name = codec::FromQString(font().family());
    annuiteitbeeld.Canvas().Font.Size = std::max(font().pointSize(), 8);
    regelhoogte = Regelhoogte(annuiteitbeeld.Canvas());
    // Both distances follow the line height by whole division: a line of 16 gives a label distance
    // of 5 and a dot radius of 4.
    labelafstand = regelhoogte / 3;
    stipstraal = regelhoogte / 4;
    model->LoadTable(0);
    model->berekentafels(leven.levrente);

    PaintBox1->OnResize = [this] { tekenf(); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) {
        // The tool button is shared with the survival page, so the page is checked as well as the
        // button.
        if (tracebutton->isChecked() && PageControl1->currentIndex() == 0) zettrace(e->position().toPoint().x());
    };
    connect(numberedit1, &tnumberedit::OnChange, this, [this] { numberedit1Change(); });
    connect(numberedit2, &tnumberedit::OnChange, this, [this] { numberedit2Change(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::toggled, this, [this] { tekenf(); });
    connect(SpeedButton1, &QToolButton::toggled, this, [this] { tekenf(); });
    connect(tracebutton, &QToolButton::toggled, this, [this] { tracebuttonClick(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        formule2->setVisible(on);
        tekenf();
    });
    connect(BitBtn3, &QToolButton::clicked, this, [this] {
        if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(PagePicture(false));
    });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(PagePicture(true), this); });
    connect(BitBtn1, &QToolButton::clicked, this, [] { ShowHelpTopic(FinanceHelpContext); });
    // The formula table is closed before the dialog ends. The finished signal calls CloseFormulas
    // again, which then finds no window and returns.
    connect(BitBtn2, &QToolButton::clicked, this, [this] {
        CloseFormulas();
        accept();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        CloseFormulas();
        PageControl1Change();
    });
    connect(this, &QDialog::finished, this, [this] { CloseFormulas(); });
    PageControl1->setCurrentIndex(0);
    // Called by hand: page 0 is already current after the tabs were added, so setting the index to
    // 0 raises no currentChanged.
    PageControl1Change();

    // The other pages computed from their start values; the period page's first change takes the
    // years into termijnjaren, recomputes the terms and fits the graph.
    ComboBox1->setCurrentIndex(0);
    tekenannuiteit();
    tekenobligatie();
    berekenleven();
    tekenoverlevingsgrafiek();
    tnumberedit12Change();
}

// Defined here because the header only forward-declares tfunctielijst, and its unique_ptr members
// need the full type to delete it.
Tgeldform::~Tgeldform() = default;

// The correction of negative percentages is allowed from here on. maakformule is called explicitly
// once both edits hold a value, since with one of them invalid it would return without building
// anything.
void Tgeldform::PREPAREFORM() {
    prepareeditorbuttons(editorbutton);
    BitBtn4->setVisible(ActiveProfile().printen);
    magwijzigen = true;
    numberedit2->SetValueDirect(7);
    numberedit1->SetValueDirect(1);
    numberedit2->SetIncrement(0.25L);
    numberedit1->SetIncrement(1);
    maakformule();
    tekenannuiteit();
    DrawGrid1->SetColWidth(0, DrawGrid1->fontMetrics().horizontalAdvance(QStringLiteral("Show")) + 10);
    DrawGrid1->SetRowHeight(0, 40);
}

bool Tgeldform::Valid() const { return numberedit1->correct() && numberedit2->correct(); }

void Tgeldform::numberedit1Change() {
    // A capital is never negative.
    if (numberedit1->correct() && numberedit1->value() < 0) {
        // Returns without building: the new value raises this handler again, and that call, now
        // with 0, reaches maakformule.
        numberedit1->SetNumberValue(0);
        return;
    }
    maakformule();
}

void Tgeldform::numberedit2Change() {
    // A negative percentage is taken as its opposite, once: the correction raises this handler
    // again, which must not correct again.
    if (magwijzigen && numberedit2->correct() && numberedit2->value() < 0) {
        // Typing -7 sets the edit to 7; the nested call finds the flag off and goes straight to
        // maakformule with 7. The outer call therefore only restores the flag and returns, as the
        // formulas are already built.
        magwijzigen = false;
        numberedit2->SetNumberValue(-numberedit2->value());
        magwijzigen = true;
        return;
    }
    maakformule();
}

// Adds the left edge of the formula inside Panel1, the width of its layout and 10 pixels. A
// formula at 12 that is 200 wide asks for 222. The minimum is only raised here, so the graph
// beside the panel does not jump back when a shorter formula follows. The formula must be laid out
// first, or its width is that of the previous one.
void Tgeldform::WidenPanel(Tformule* f) {
    const int right = f->mapTo(Panel1, QPoint(0, 0)).x() + f->FormulaWidth() + 10;
    if (Panel1->minimumWidth() < right) Panel1->setMinimumWidth(right);
}

// Rebuilds both formulas and draws them. While an edit is invalid, the old formulas and picture
// stay. Each formula exists twice: a copy goes to the Tformule control that shows it, and the
// compiled one moves into rentegrafiek, growth as item 0 and present value as item 1.
void Tgeldform::maakformule() {
    if (!Valid()) return;
    t_assen& a = *rentegrafiek->axes;
    const bool ltr = ActiveProfile().left_to_right;
    const std::string kapitaal = numberedit1->Text();
    const extended percentage = numberedit2->value();

    auto groei = GroeiFormule(kapitaal, percentage, a.xname, a.yname, ltr);
    formule1->SetFunctie(CopyFunctie(*groei));
    formule1->RelayoutFormula();
    WidenPanel(formule1);
    CompileForAxes(*groei, a, false);
    // Only the very first build fits the axes, at a moment when growth is the sole item, so the
    // present value has no part in that fit. Later edits leave the ranges as they are.
    const bool eerste = rentegrafiek->Count() == 0;
    // Taken before the move. Moving the unique_ptr does not move the formula, so the pointer stays
    // valid until item 0 is replaced at the next build, which sets it again.
    groeiformule = groei.get();
    if (eerste) {
        rentegrafiek->Add(std::move(groei));
        rentegrafiek->FitAxes(false, nullptr, 1);
    } else {
        rentegrafiek->items[0].formula = std::move(groei);
    }

    auto cw = CwFormule(kapitaal, percentage, a.xname, ltr);
    formule2->SetFunctie(CopyFunctie(*cw));
    formule2->RelayoutFormula();
    WidenPanel(formule2);
    const std::string yname = a.yname;
    // The present value is compiled with PV as the vertical name. The axes object is shared with
    // the growth formula and the drawing, so the real name is put back straight after.
    a.yname = "PV";
    CompileForAxes(*cw, a, false);
    a.yname = yname;
    cwformule = cw.get();
    if (rentegrafiek->Count() < 2) rentegrafiek->Add(std::move(cw));
    else rentegrafiek->items[1].formula = std::move(cw);
    tekenf();
}

// Gathers the settings from the buttons and edits and draws the whole interest picture at the size
// of its box. It does nothing before the first formula exists or while the box has no usable size,
// as can happen with a resize during the building of the window.
void Tgeldform::tekenf() {
    if (!Valid() || !groeiformule || PaintBox1->width() < 2 || PaintBox1->height() < 2) return;
    rentebeeld.SetSize(PaintBox1->width(), PaintBox1->height());
    trentetekening d;
    d.alleenpositief = SpeedButton6->isChecked();
    d.groeifactor = SpeedButton1->isChecked();
    d.contant = CheckBox1->isChecked();
    d.percentage = numberedit2->value();
    d.graphwidth = ActiveProfile().diktegrafiek;
    d.font.Name = codec::FromQString(PaintBox1->font().family());
    d.font.Size = std::max(PaintBox1->font().pointSize(), 8);
    // The conversion belongs to exactly this picture. zettrace uses it to turn a pointer column
    // into a value of t, so picture and conversion must be renewed together.
    omrekening = TekenRente(rentebeeld, *rentegrafiek, d);
    linkermarge = omrekening.leftmargin;
    ondermarge = omrekening.bottommargin;
    tracezichtbaar = false;
    PaintBox1->SetPicture(rentebeeld.Image());
}

// Starts from rentebeeld at every move, so the labels of the previous column disappear and the
// stored picture keeps none.
void Tgeldform::zettrace(int X) {
    if (!groeiformule) return;
    scherm.Assign(rentebeeld.Image());
    laatstetrace = X;
    TekenRenteTrace(scherm, *rentegrafiek, omrekening, X, CheckBox1->isChecked());
    PaintBox1->SetPicture(scherm.Image());
}

// Switching the trace on draws nothing until the pointer moves. Switching it off puts back the
// stored picture of the survival page (index 5) or else of the interest page, which removes the
// labels.
void Tgeldform::tracebuttonClick() {
    if (tracebutton->isChecked()) return;
    tracezichtbaar = false;
    if (PageControl1->currentIndex() == 5) PaintBox4->SetPicture(overlevingbeeld.Image());
    else PaintBox1->SetPicture(rentebeeld.Image());
}

void Tgeldform::SpeedButton5Click() {
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> result;
    // The assignment editor is hidden while the axes dialog is open and shown again on every
    // outcome, so showeditor must stay above the early return.
    verdwijneditor();
    AxisSettingsDialog(false, nullptr, false, nameschanged, ok, result, *rentegrafiek->axes, this);
    showeditor();
    if (!ok || !result) return;
    rentegrafiek->axes = std::move(result);
    // The formulas were compiled for the old axes and carry their names, so they are rebuilt
    // first. This build does not fit, because the document already has items; hence the fit
    // afterwards and a second drawing with the fitted ranges.
    maakformule();
    rentegrafiek->FitAxes(false, nullptr, 1);
    tekenf();
}

// page_ still holds the page being left, which lets the checks below tell a real change of page
// from a repeated call. Going from 0 to 5 shows the survival picture without trace labels; a
// second call on 5 leaves the box alone.
void Tgeldform::PageControl1Change() {
    const int page = PageControl1->currentIndex();
    SpeedButton5->setVisible(page == 0);
    SpeedButton5->setEnabled(page == 0);
    SpeedButton6->setEnabled(page == 0);
    SpeedButton1->setEnabled(page == 0);
    tracebutton->setEnabled(page == 0 || page == 5);
    tracezichtbaar = false;
    gekozenkromme = 0;
    if (page == 1) {
        // The flag is set before the grid is invalidated, so that the next drawing of the table
        // finds it.
        herschikken = true;
        DrawGrid1->Invalidate();
        tekenperiod();
    }
    if (page == 5 && page_ != 5) PaintBox4->SetPicture(overlevingbeeld.Image());
    if (page == 0 && page_ != 0) tekenf();
    // Must stay last: set earlier, the comparisons above would find no change of page.
    page_ = page;
}

void Tgeldform::CloseFormulas() {
    if (!formulesvenster) return;
    Tgeldformulesform* w = formulesvenster;
    // Cleared before closing, because the closing window reports back and a nested call must find
    // nothing left to close.
    formulesvenster = nullptr;
    w->close();
}

QImage Tgeldform::PagePicture(bool full) const {
    // The height for the clipboard comes from the interest page's box whichever page is open. Both
    // pictures start at the top left of the page control, so the tabs are in them.
    const int h = full ? PageControl1->height() : PaintBox1->height();
    return common::WidgetPicture(PageControl1, QRect(0, 0, PageControl1->width(), h));
}

void startgeld() {
    auto* window = new Tgeldform;
    window->PREPAREFORM();
    // The maximized flag is added to the state, so other window flags are kept.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace graphing
