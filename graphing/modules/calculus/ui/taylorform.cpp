/*
 * Draws the graph of a calculus formula once into a bitmap and then lays its Taylor polynomials
 * over a copy of it, one degree more for each step of a run. tekenf draws the background and sets
 * view, setbuttons computes taylorSeries about startPoint, and tekenafgeleiden combines the two on
 * the screen. What is visible hangs on shownDegree: -1 means no polynomial, and code that changes
 * the formula or the start point puts it back to -1 before drawing, because the series is renewed
 * only afterwards. A run goes through startoplossen, volgendestap for each degree and
 * sluitenoplossen, with the editing controls disabled in between.
 */
#include "graphing/modules/calculus/ui/taylorform.h"
#include "common/widgets/cellcopy.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/titlepanel.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/modules/study/ui/calculusstart.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

QFrame* ToolSeparator(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

// The control pointers have no value until they are assigned here, so the click and change
// handlers are connected last. The widgets belong to their Qt parents and need no delete.
Ttaylorform::Ttaylorform(QWidget* parent)
    : Tsteppingform(parent, "taylorform", QStringLiteral("Taylor polynomials"), TaylorHelpContext,
                    FirstOrderDocument) {
    // The window has no menus: its commands are on the tool bar.
    menubar->hide();
    setWindowState(Qt::WindowMaximized);
    auto button = [this](const char* name, const char* text, const char* hint) { return AddButton(name, text, hint); };
    auto separator = [this] { title->AddWidget(ToolSeparator(title->ToolBar1)); };
    BitBtn7 = button("BitBtn7", "Clipboard", "Clipboard");
    BitBtn6 = button("BitBtn6", "Printer", "Printer");
    separator();
    formulebutton = button("formulebutton", "formula", "Edit formula");
    SpeedButton5 = button("SpeedButton5", "Axes", "Axes");
    separator();
    AddRunButtons();
    separator();
    Veegbutton = button("Veegbutton", "Erase", "Erase");
    separator();
    std::tie(BitBtn9, okbutton) = AddClosingButtons("BitBtn9", "okbutton");

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(body, 1);
    PaintBox1 = new tdvbox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(200, 200);
    body->addWidget(PaintBox1, 1);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("Panel1"));
    // Wide enough for a derivative's whole text in its table.
    side->setFixedWidth(216);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(0);
    body->addWidget(side);

    GroupBox1 = new QGroupBox(QStringLiteral("Formula"), side);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFixedHeight(80);
    auto* g1 = new QVBoxLayout(GroupBox1);
    formule2 = AddFormulaDisplay(GroupBox1, g1, "formule2");
    formule2->Color = canvas::RGB(221, 221, 221);
    formule2->bordercolor = canvas::clWhite;
    sv->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(side);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFixedHeight(64);
    Label1 = new QLabel(QStringLiteral("x = "), GroupBox2);
    Label1->setObjectName(QStringLiteral("Label1"));
    numberedit1 = new tnumberedit(GroupBox2);
    numberedit1->setObjectName(QStringLiteral("numberedit1"));
    numberedit1->Settospin(true);
    numberedit1->SetIncrement(0.1L);
    QFont bold = numberedit1->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    numberedit1->setFont(bold);
    numberedit1->setFixedWidth(110);
    numberedit1->move(60, 20);
    Label1->move(10, 24);
    sv->addWidget(GroupBox2);

    DrawGrid1 = new widgets::TDrawGrid(side);
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetColCount(2);
    DrawGrid1->SetRowCount(2);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetDefaultRowHeight(20);
    // The columns take 35 + 162 = 197 of the panel's 216 pixels, which leaves 19 for the frame and
    // the scroll bar. The bar is always on, so the room for the columns stays the same when a run
    // adds rows.
    DrawGrid1->SetColWidth(0, 35);
    DrawGrid1->SetColWidth(1, 162);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DrawGrid1->SetOption(widgets::goColSizing, true);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    DrawGrid1->setFont(arial);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawCell(p, col, row, r); };
    sv->addWidget(DrawGrid1, 1);

    backgroundBitmap.SetSize(200, 200);
    MakeRunBar(common::TaylorRunProfile(), [this] {
        // The bar enables Start after a run; a series too short to step keeps it disabled.
        if (!bezig()) Startbutton->setEnabled(Startable());
    });
    WireCommands(BitBtn7, BitBtn6);

    // klaar is set in prepareform, so resizes during the first layout draw nothing. Later ones
    // redraw in full and keep shownDegree, so the polynomials stay on the screen.
    PaintBox1->resized = [this] {
        if (klaar) tekenf();
    };
    connect(formulebutton, &QToolButton::clicked, this, [this] { formulebuttonClick(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(Veegbutton, &QToolButton::clicked, this, [this] { VeegbuttonClick(); });
    connect(numberedit1, &tnumberedit::OnChange, this, [this] { numberedit1Change(); });
}

// The body of a destructor runs before the members go, so run_ is released while taylorSeries and
// the buttons that the run bar's callback reads still exist.
Ttaylorform::~Ttaylorform() { run_.reset(); }

bool Ttaylorform::bezig() const { return run_ && run_->control().running(); }

void Ttaylorform::geefcaption() { setWindowTitle(QStringLiteral("Taylor polynomials")); }

QImage Ttaylorform::Screen() const { return PaintBox1->Composed(); }

// A double click on the formula acts as the formula button. It is consumed even when that button
// is disabled, as during a run, so the formula cannot be edited then by this way either.
bool Ttaylorform::eventFilter(QObject* watched, QEvent* e) {
    if (watched == formule2 && e->type() == QEvent::MouseButtonDblClick) {
        if (formulebutton->isEnabled()) formulebuttonClick();
        return true;
    }
    return Tsteppingform::eventFilter(watched, e);
}

void Ttaylorform::prepform() { Tsteppingform::prepform(); }

// The order matters: tekenf sets view, zetstartpunt takes the middle of view, and setbuttons
// computes the series about that point. The first drawing still has the earlier series, which
// shownDegree = -1 keeps off the screen.
void Ttaylorform::prepareform() {
    geefcaption();
    shownDegree = -1;
    klaar = true;
    tekenf();
    zetstartpunt();
    setbuttons();
}

void Ttaylorform::zetstartpunt() {
    startPoint = (view.xmin + view.xmax) / 2;
    {
        // Keeps OnChange from reaching numberedit1Change, which would redraw and compute the
        // series in the middle of the preparation. With a range from -4 to 6 the text becomes 1.
        QSignalBlocker block(numberedit1);
        numberedit1->SetNumberEditText(rtl::FloatToStr(startPoint));
    }
    run_->control().SetSpeedMode(common::ModeStep);
    run_->control().zetwachttellen();
    run_->Sync();
}

// The one place in this class that renews taylorSeries, so a change of formula or start point has
// to end here. During a run the Start button is left alone; the table is repainted because its
// texts are worked out from the series as they are drawn.
void Ttaylorform::setbuttons() {
    taylorSeries = TaylorEvaluate(calculusFunction, startPoint);
    if (!bezig()) Startbutton->setEnabled(Startable());
    DrawGrid1->viewport()->update();
}

void Ttaylorform::tekenf() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    ++redraws;
    // A box without a size still gives a bitmap of 2 by 2 pixels.
    backgroundBitmap.SetSize(std::max(PaintBox1->width(), 2), std::max(PaintBox1->height(), 2));
    moduleGraphDocument->FitAxes();
    view = DrawTaylorBackground(backgroundBitmap, *moduleGraphDocument->axes, calculusFunction,
                                ActiveProfile().diktegrafiek);
    tekenafgeleiden();
    // Placed anew with each full redraw, since the label carries the name of the horizontal axis,
    // which can change with the axes.
    LayOutStartLine();
}

void Ttaylorform::tekenafgeleiden() {
    // The polynomials go on the screen only; the background stays as it was drawn.
    screen_.SetSize(backgroundBitmap.Width(), backgroundBitmap.Height());
    canvas::tcanvas& c = screen_.Canvas();
    // Each step begins with a clean copy of the background and draws all the polynomials again, so
    // the colour of the newest one can move on without leaving traces, and the graph itself need
    // not be computed again.
    c.Draw(0, 0, backgroundBitmap.Image());
    DrawTaylorPolynomials(c, view, taylorSeries, startPoint, shownDegree);
    PaintBox1->DrawPicture(0, 0, screen_.Image());
    // One heading row and a row for each order from 0: shownDegree 3 gives 5 rows. At -1 there are
    // 2, so the value for order 0 shows before any polynomial is drawn.
    DrawGrid1->SetRowCount(shownDegree >= 0 ? shownDegree + 2 : 2);
    DrawGrid1->viewport()->update();
}

// Sets the label and the edit against the right edge of the box, in mirrored order when the
// profile is not left to right. The outer one is placed first, since the other takes its position
// from it, and adjustSize comes before the label's width is used. In a box of 216 pixels the edit
// of 110 starts at 216 - 110 - 15 = 91 and the label ends 10 pixels before it.
void Ttaylorform::LayOutStartLine() {
    const std::string name = moduleGraphDocument && moduleGraphDocument->axes ? moduleGraphDocument->axes->xname : "x";
    const int w = GroupBox2->width();
    const int top = (GroupBox2->height() - numberedit1->height()) / 2 + 6;
    if (ActiveProfile().left_to_right) {
        Label1->setText(Q(name + " ="));
        Label1->adjustSize();
        numberedit1->move(w - numberedit1->width() - 15, top);
        Label1->move(numberedit1->x() - Label1->width() - 10, top + (numberedit1->height() - Label1->height()) / 2);
    } else {
        std::string reversed;
        ReverseText(name + " =", reversed);
        Label1->setText(Q(reversed));
        Label1->adjustSize();
        Label1->move(w - Label1->width() - 15, top + (numberedit1->height() - Label1->height()) / 2);
        numberedit1->move(Label1->x() - numberedit1->width() - 10, top);
    }
}

// Coefficient k of the series is the derivative divided by k!, so multiplying by k! gives the
// derivative back: for sin x about 0, coefficient 3 is -1/6 and the result -1. An order outside
// the series gives an empty text, which DrawCell leaves blank.
std::string Ttaylorform::DerivativeText(int k, int cellwidth, const QFontMetrics& metrics) const {
    if (k < 0 || k >= taylorSeries.size()) return {};
    const extended derivative = taylorSeries[k] * factorialTable[size_t(k)];
    // Right-aligned 10 pixels from the cell's right edge, and clear of its left edge.
    const auto fits = [&](const std::string& t) { return metrics.horizontalAdvance(Q(t)) <= cellwidth - 14; };
    std::string text = NumberToText(-1, derivative);
    if (fits(text)) return text;
    // Too wide: exponent notation with as many significant digits as the cell holds, so that the
    // sign and the leading digits always show (a clipped fixed-point text would lose them).
    for (int digits = 15; digits >= 3; --digits) {
        text = rtl::Format("%.*e", {digits, derivative});
        // "1.23450000000000E+003" -> "1.2345E3": the mantissa's trailing zeros and the
        // exponent's padding take room and say nothing.
        const size_t e = text.find('E');
        std::string mantissa = text.substr(0, e);
        // Zeros are removed only behind a decimal separator, where they do not change the value.
        // "2.00000000000000" first becomes "2." and then "2".
        if (mantissa.find_first_of(".,") != std::string::npos) {
            mantissa.erase(mantissa.find_last_not_of('0') + 1);
            if (!mantissa.empty() && (mantissa.back() == '.' || mantissa.back() == ',')) mantissa.pop_back();
        }
        std::string exponent = text.substr(e + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        // Takes off the sign and the padding together: "-003" leaves "3", with the minus
        // remembered in negative, and "+000" leaves nothing, which becomes "0".
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        if (exponent.empty()) exponent = "0";
        // A minus sign with a blank after it, as the shorter texts of the column have it.
        if (!mantissa.empty() && mantissa[0] == '-') mantissa.insert(1, " ");
        text = mantissa + "E" + (negative ? "-" : "") + exponent;
        if (fits(text)) break;
    }
    return text;
}

void Ttaylorform::DrawCell(QPainter& p, int col, int row, const QRect& r) {
    const QFontMetrics fm(p.font());
    auto centred = [&](const QString& t) {
        p.drawText(QPoint((r.left() + r.right() - fm.horizontalAdvance(t)) / 2, r.top() + fm.ascent()), t);
    };
    if (row == 0) {
        centred(col == 0 ? QStringLiteral("nr.") : QStringLiteral("derivative"));
        return;
    }
    // A plain list: the grid's selection is not shown.
    p.fillRect(r, Qt::white);
    const int k = row - 1;
    if (col == 0) {
        centred(QString::number(k));
        return;
    }
    const QString t = Q(DerivativeText(k, r.width(), fm));
    if (t.isEmpty()) return;
    // Saved and restored so that the clip rectangle of this cell does not carry over to whatever
    // is painted next.
    p.save();
    p.setClipRect(r);
    p.drawText(QPoint(r.right() - 10 - fm.horizontalAdvance(t), r.top() + fm.ascent()), t);
    p.restore();
}

// ------------------------------------------------------------------------------ the run

void Ttaylorform::SetEditing(bool on) {
    // These controls can change the formula, the start point, the axes or shownDegree, on which
    // the steps of a run depend.
    for (QWidget* w : {static_cast<QWidget*>(formulebutton), static_cast<QWidget*>(Veegbutton),
                       static_cast<QWidget*>(numberedit1), static_cast<QWidget*>(SpeedButton5)})
        w->setEnabled(on);
}

// A refused start changes nothing. An accepted one wipes the earlier polynomials, so that the
// first step shows degree 0.
bool Ttaylorform::startoplossen() {
    if (!Startable()) return false;
    shownDegree = -1;
    tekenf();
    SetEditing(false);
    return true;
}

void Ttaylorform::volgendestap() {
    ++shownDegree;
    tekenafgeleiden();
    // Comes after tekenafgeleiden, which has just added this row; it is the last one of the table.
    DrawGrid1->MakeVisible(1, shownDegree + 1);
    // The run stops in the same step that draws the last polynomial, so shownDegree stays a valid
    // index: with 5 coefficients the fifth step shows degree 4 and ends it.
    if (shownDegree >= taylorSeries.size() - 1) StopRun();
}

void Ttaylorform::sluitenoplossen() { SetEditing(true); }

// ------------------------------------------------------------------------------ the controls

void Ttaylorform::VeegbuttonClick() {
    // The series and the start point remain, so a new run can begin at once.
    shownDegree = -1;
    tekenf();
}

void Ttaylorform::numberedit1Change() {
    if (numberedit1->correct() && !numberedit1->IsBlankText()) {
        const extended v = numberedit1->value();
        // Another spelling of the same number, such as a zero added at the end, costs no redraw
        // while no polynomial is shown. Once some are shown, any valid edit wipes them. Blank or
        // incorrect text leaves startPoint as it was.
        if (shownDegree >= 0 || v != startPoint) {
            shownDegree = -1;
            startPoint = v;
            tekenf();
        }
    }
    setbuttons();
}

void Ttaylorform::ShowFormula() {
    if (!calculusFunction) return;
    // The display gets a copy, so calculusFunction stays with the document.
    formule2->SetFunctie(CopyFunctie(*calculusFunction));
    formule2->RelayoutFormula();
    formule2->update();
}

void Ttaylorform::formulebuttonClick() {
    if (!moduleGraphDocument) return;
    tcalculusformula o;
    o.parametersallowed = false;
    o.slidersonly = false;
    o.namefield = true;  // named by the hidden name field: the formula's own name or the next free one
    o.adjust = [](Tdefform3& d) {
        d.allowparameters = false;
        d.Edit1->hide();
        d.Label1->hide();
    };
    if (EditCalculusFormula(this, o)) {
        // Only an accepted formula wipes the polynomials. After Cancel shownDegree stands, and the
        // redraw below brings them back.
        shownDegree = -1;
        GroupBox1->setFixedHeight(std::max(80, 2 * formule2->y() + formule2->height()));
    }
    tekenf();
    if (calculusFunction) {
        setbuttons();
        ShowFormula();
    }
}

void Ttaylorform::SpeedButton5Click() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> result;
    verdwijneditor();
    AxisSettingsDialog(true, moduleGraphDocument.get(), true, nameschanged, ok, result, *moduleGraphDocument->axes,
                       this);
    showeditor();
    if (ok && result) {
        // The dialog works with a reference to the present axes, so they are replaced only after
        // it has returned. The start point and shownDegree stay, and the same polynomials appear
        // in the new range.
        moduleGraphDocument->axes = std::move(result);
        tekenf();
        DrawGrid1->viewport()->update();
    }
    setbuttons();
}

}  // namespace graphing
