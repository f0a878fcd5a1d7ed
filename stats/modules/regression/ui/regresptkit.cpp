/*
 * Builds and names the controls of the regression pages, draws their symbol texts into bitmaps and
 * applies mouse events to a list of points. The panel functions are put together from the small
 * makers: ModelGroup uses SymbolBox, Spin and ModelFormulaBoxes, and PageSide uses Column. Widgets
 * get a Qt parent on creation, which deletes them, so the structs returned hold plain pointers
 * that own nothing. No signals are connected here; a page wires the controls itself. No state is
 * kept between calls either: a drag in progress lives in the caller's `dragged`, handed to
 * EditPoints each time.
 */
#include "stats/modules/regression/ui/regresptkit.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/onscreen.h"
#include "common/frame/picturebox.h"
#include "platform/codec/codec.h"
#include "platform/widgets/realspinbox.h"
#include "stats/draw/drawing.h"
#include "stats/modules/regression/ui/regresptform.h"

namespace stats::regressionui {

QString Q(const std::string& s) { return codec::ToQString(s); }

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* b = Named(new QToolButton(parent), name);
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

QPushButton* Push(QWidget* parent, const char* name, const char* text) {
    return Named(new QPushButton(QString::fromUtf8(text), parent), name);
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text, bool checked) {
    auto* c = Named(new QCheckBox(QString::fromUtf8(text), parent), name);
    c->setChecked(checked);
    return c;
}

QLabel* Text(QWidget* parent, const char* name, const char* text) {
    return Named(new QLabel(QString::fromUtf8(text), parent), name);
}

// The width needed is the text's advance plus the style's focus margin on both sides and 4 spare
// pixels. With an advance of 42 and a margin of 3 that is 42 + 6 + 4 = 52: a column of 40 grows to
// 52, one of 60 stays.
void ShowNumberWhole(QTableView* grid, int column, int number) {
    const int whole = grid->fontMetrics().horizontalAdvance(QString::number(number)) +
                      2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 4;
    if (whole > grid->columnWidth(column)) grid->setColumnWidth(column, whole);
}

QDoubleSpinBox* Spin(QWidget* parent, const char* name, double value, int decimals) {
    auto* s = Named(new widgets::TRealSpinBox(parent), name);
    // Range and decimals come before the value, because QDoubleSpinBox clamps and rounds in
    // setValue: under its default maximum of 99.99 a start value of 100 would be cut. A negative
    // start value becomes 0.
    s->setRange(0, 1000);
    s->setSingleStep(1);
    s->setDecimals(decimals);
    s->setValue(value);
    return s;
}

QScrollBar* Scroll(QWidget* parent, const char* name) {
    auto* s = Named(new QScrollBar(Qt::Horizontal, parent), name);
    s->setRange(0, 100);
    s->setMinimumWidth(120);
    return s;
}

common::tpicturebox* SymbolBox(QWidget* parent, const char* name, int width, int height) {
    auto* b = new common::tpicturebox(parent, name);
    b->setFixedSize(width, height);
    return b;
}

void DrawSymbolPicture(common::tpicturebox* box, const std::string& text, int x, int y, int size, bool bold,
                       canvas::TColor background) {
    // A box not laid out yet may have no width or height; the bitmap still gets at least one pixel
    // each way.
    canvas::tbitmap b(std::max(1, box->width()), std::max(1, box->height()));
    canvas::tcanvas& c = b.Canvas();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = background;
    c.FillRect(canvas::TRect{0, 0, b.Width(), b.Height()});
    c.Font.Size = size;
    c.Font.SetBold(bold);
    // The brush is solid for the fill only; cleared, it lets the text stand on that background
    // without a box of its own.
    c.Brush.Style = canvas::bsClear;
    int out = 0;
    DrawSymbolText(x, y, c, out, text);
    box->SetPicture(b.Image());
}

void ModelFormulaBoxes(common::tpicturebox* formula, common::tpicturebox* beta0, common::tpicturebox* beta1,
                       common::tpicturebox* sigma) {
    static const char* const Formula =
        "Y = {\\beta}{\\sub 0} + {\\beta}{\\sub 1}X + {\\eps} in {\\eps} ~ N(0,{\\sigma}{\\sup 2})";
    // Nothing is drawn at this point; each picture is made when its box calls OnResize. A handler
    // captures only the box that holds it, and Formula is static, so it outlives this call.
    formula->OnResize = [formula] { DrawSymbolPicture(formula, Formula, 3, 3, 10, false, canvas::clBtnFace); };
    beta0->OnResize = [beta0] { DrawSymbolPicture(beta0, "{\\beta}{\\sub 0}", 0, 0, 10, false, canvas::clBtnFace); };
    beta1->OnResize = [beta1] { DrawSymbolPicture(beta1, "{\\beta}{\\sub 1}", 0, 0, 10, false, canvas::clBtnFace); };
    sigma->OnResize = [sigma] { DrawSymbolPicture(sigma, "{\\sigma}", 0, 0, 10, false, canvas::clBtnFace); };
}

// `boxes` must give at least four names, in the order formula, beta0, beta1, sigma, and `spins`
// three, in the order beta0, beta1, sigma: they are read by position and the counts are not
// checked. The group is a child of `panel` but is put in no layout; the caller places it.
tmodelgroup ModelGroup(QWidget* panel, const char* name, std::initializer_list<const char*> boxes,
                       std::initializer_list<const char*> spins, double beta0, double beta1, double sigma) {
    tmodelgroup g;
    g.box = Named(new QGroupBox(QStringLiteral("Model for regression"), panel), name);
    g.grid = new QGridLayout(g.box);
    const char* const* b = boxes.begin();
    const char* const* s = spins.begin();
    g.formula = SymbolBox(g.box, b[0], 280, 22);
    g.beta0label = SymbolBox(g.box, b[1], 30, 20);
    g.beta1label = SymbolBox(g.box, b[2], 30, 20);
    g.sigmalabel = SymbolBox(g.box, b[3], 30, 20);
    g.beta0 = Spin(g.box, s[0], beta0, 2);
    g.beta1 = Spin(g.box, s[1], beta1, 2);
    g.sigma = Spin(g.box, s[2], sigma, 2);
    g.grid->addWidget(g.formula, 0, 0, 1, 2);
    g.grid->addWidget(g.beta0label, 1, 0);
    g.grid->addWidget(g.beta0, 1, 1);
    g.grid->addWidget(g.beta1label, 2, 0);
    g.grid->addWidget(g.beta1, 2, 1);
    g.grid->addWidget(g.sigmalabel, 3, 0);
    g.grid->addWidget(g.sigma, 3, 1);
    ModelFormulaBoxes(g.formula, g.beta0label, g.beta1label, g.sigmalabel);
    return g;
}

tpageside PageSide(QWidget* sheet, int width) {
    tpageside p;
    p.page = new QHBoxLayout(sheet);
    p.page->setContentsMargins(2, 2, 2, 2);
    p.side = Column(sheet, width);
    // Column returns only the layout; the panel it made is the widget that layout is installed on.
    p.panel = p.side->parentWidget();
    p.page->addWidget(p.panel);
    return p;
}

void ScrollSideWhenShort(const tpageside& page) {
    QScrollArea* settings = common::ScrollWhenShort(page.panel, page.panel->parentWidget());
    // QScrollArea turns on background filling for the widget it is given, so both flags are
    // cleared after the panel has gone into the scroll area.
    settings->viewport()->setAutoFillBackground(false);
    page.panel->setAutoFillBackground(false);
    // Index 0 keeps the settings left of the pictures, even when those are already in the row.
    page.page->insertWidget(0, settings);
}

// A bitmap that already has the right size is left alone, so this can be called before every
// drawing. A box of 0 by 150 gives a bitmap of 1 by 150.
void Fit(canvas::tbitmap& b, const QWidget* box) {
    const int w = std::max(1, box->width()), h = std::max(1, box->height());
    if (b.Width() != w || b.Height() != h) b.SetSize(w, h);
}

QVBoxLayout* Column(QWidget* parent, int width) {
    auto* panel = new QWidget(parent);
    panel->setFixedWidth(width);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(2, 2, 2, 2);
    return v;
}

// The row has no parent yet: the caller must add it to a panel's layout, which then takes it over.
// The stretch at the end keeps the buttons together on the left.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* h = new QHBoxLayout;
    for (QWidget* b : buttons) h->addWidget(b);
    h->addStretch();
    return h;
}

tpointspanel PointsPanel(QWidget* panel, QVBoxLayout* side, bool rsquared) {
    tpointspanel p;
    p.Check2 = Check(panel, "Check2", "Regression of y on x", true);
    p.Label2 = Text(panel, "Label2");
    p.Check3 = Check(panel, "Check3", "Regression of x on y");
    p.Label3 = Text(panel, "Label3");
    // Check3 starts unchecked, so the label under it starts hidden; Check2 starts checked and its
    // label stays visible.
    p.Label3->hide();
    p.Check1 = Check(panel, "Check1", "Center line");
    p.CheckBox2 = Check(panel, "CheckBox2", "Squares");
    for (QWidget* w : std::initializer_list<QWidget*>{p.Check2, p.Label2, p.Check3, p.Label3, p.Check1, p.CheckBox2})
        side->addWidget(w);
    auto* values = new QGridLayout;
    p.Label4 = Text(panel, "Label4", "Correlation coefficient");
    p.Label5 = Text(panel, "Label5");
    p.Label9 = Text(panel, "Label9", "Sum of Squares");
    p.Label10 = Text(panel, "Label10");
    // The values stand right-aligned in one column, so their last digits line up.
    p.Label5->setAlignment(Qt::AlignRight);
    p.Label10->setAlignment(Qt::AlignRight);
    values->addWidget(p.Label4, 0, 0);
    values->addWidget(p.Label5, 0, 1);
    // Without this row Label40 and Label41 stay null, so test them before use. The sum of squares
    // is in row 2 in both cases.
    if (rsquared) {
        p.Label40 = Text(panel, "Label40", "R\u00B2");
        p.Label41 = Text(panel, "Label41");
        p.Label41->setAlignment(Qt::AlignRight);
        values->addWidget(p.Label40, 1, 0);
        values->addWidget(p.Label41, 1, 1);
    }
    values->addWidget(p.Label9, 2, 0);
    values->addWidget(p.Label10, 2, 1);
    side->addLayout(values);
    p.Memo1 = Named(new QPlainTextEdit(panel), "Memo1");
    p.Memo1->setReadOnly(true);
    // The memo text is read as Latin-1, one character per byte, unlike the UTF-8 captions made by
    // Text. Each CR LF pair becomes one line feed.
    p.Memo1->setPlainText(QString::fromLatin1(PointsMemo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    side->addWidget(p.Memo1);
    side->addStretch();
    return p;
}

// Label16 and Label14 start empty and are the places for the equation and the sum of squares; the
// caller fills them, and gives the 0 to 100 scroll bar positions their meaning.
tsearchpanel SearchPanel(QWidget* panel, QVBoxLayout* side) {
    tsearchpanel p;
    auto* g = new QGridLayout;
    p.Label12 = Text(panel, "Label12", "Slope");
    p.Label11 = Text(panel, "Label11", "Constant");
    p.ScrollBar1 = Scroll(panel, "ScrollBar1");
    p.ScrollBar2 = Scroll(panel, "ScrollBar2");
    // The scroll bars stand 10 pixels right of the wider of their labels.
    g->setHorizontalSpacing(10);
    g->addWidget(p.Label12, 0, 0);
    g->addWidget(p.ScrollBar1, 0, 1);
    g->addWidget(p.Label11, 1, 0);
    g->addWidget(p.ScrollBar2, 1, 1);
    side->addLayout(g);
    p.CheckBox1 = Check(panel, "CheckBox1", "Show best line");
    p.CheckBox3 = Check(panel, "CheckBox3", "Squares");
    p.Button1 = Push(panel, "Button1", "Again");
    p.Label15 = Text(panel, "Label15", "Equation of the line");
    p.Label16 = Text(panel, "Label16");
    p.Label13 = Text(panel, "Label13", "Sum of Squares");
    p.Label14 = Text(panel, "Label14");
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.CheckBox1, p.CheckBox3, p.Button1, p.Label15, p.Label16, p.Label13, p.Label14})
        side->addWidget(w);
    side->addStretch();
    return p;
}

// A point holds its place twice, in pixels (px, py) and in the scale's units (x, y), and both are
// written together here so that they agree. `highlight` is reset on every call and matters only
// when the result is true.
bool EditPoints(std::vector<tpunt>& points, const tpointsscale& scale, int radius, int kind, const QMouseEvent& e,
                int& dragged, int& highlight) {
    const int X = e.pos().x(), Y = e.pos().y();
    highlight = -1;
    if (kind == 0) {
        // Ctrl turns a press of any button into an edit; without it, every button but the right
        // one takes a point.
        const bool edit = e.button() == Qt::RightButton || (e.modifiers() & Qt::ControlModifier);
        const int hit = zoekpunt(points, X, Y, radius);
        if (edit) {
            if (hit >= 0) {
                points.erase(points.begin() + hit);
            } else {
                tpunt p;
                p.px = X;
                p.py = Y;
                p.x = scale.X(X);
                p.y = scale.Y(Y);
                points.push_back(p);
            }
            // Erasing shifts the indices of the points behind it, so an old drag index could name
            // another point; the edit therefore ends any drag.
            dragged = -1;
            return true;
        }
        if (hit < 0) return false;
        dragged = hit;
        highlight = hit;
        return true;
    }
    if (kind == 1) {
        // Moves without a taken point are ignored, and so is an index past the end of a list that
        // has become shorter.
        if (dragged < 0 || dragged >= int(points.size())) return false;
        tpunt& p = points[size_t(dragged)];
        // A point stays two radii inside the picture's edge.
        if (!(2 * radius < X && X < scale.W - 2 * radius && 2 * radius < Y && Y < scale.H - 2 * radius)) return false;
        // An unchanged position asks for no new computation or drawing.
        if (X == p.px && Y == p.py) return false;
        p.px = X;
        p.py = Y;
        p.x = scale.X(X);
        p.y = scale.Y(Y);
        highlight = dragged;
        return true;
    }
    // A release reports true even if nothing moved, so that the picture is drawn again without the
    // highlighted point.
    dragged = -1;
    return true;
}

}  // namespace stats::regressionui
