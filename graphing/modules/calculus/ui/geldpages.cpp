// The pages of the financial-mathematics window after the interest page: "Period" with its table,
// zoom and formula table, "Annuity", "Bond", "Life insurance" and "Survival graphs".
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "common/frame/picturebox.h"
#include "common/widgets/cellcopy.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/canvashelpers.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/ui/geldform.h"
#include "graphing/modules/calculus/ui/geldformulesform.h"
#include "graphing/modules/study/cobweb.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

// The header is higher than the term rows because the title of column 2 takes two lines;
// DrawGrid1DrawCell puts the second one 20 pixels below the top of the cell.
constexpr int HeaderHeight = 40;
constexpr int RowHeight = 30;
constexpr int CheckSize = 13;

// The range goes in before the value, because QSpinBox clamps a value to the range it has at that
// moment and starts with 0 to 99. A start value of 100 would otherwise become 99.
QSpinBox* Spin(QWidget* parent, const char* name, int low, int high, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(low, high);
    s->setValue(value);
    s->setMaximumWidth(90);
    return s;
}

// The start text is set before BuildPages connects anything, so it reaches no bound field. A field
// handed to TakeValue keeps its own initial value until the first edit, so the start text and that
// value have to agree.
tgeldnumberedit* Edit(QWidget* parent, const char* name, bool spin, const char* start) {
    auto* e = new tgeldnumberedit(parent, false);
    e->setObjectName(QString::fromLatin1(name));
    e->Settospin(spin);
    e->SetNumberEditText(start);
    e->setMaximumWidth(110);
    return e;
}

QLabel* Text(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

QGroupBox* Box(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QGroupBox(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The check pictures of the period table, drawn here.
void CheckPicture(canvas::tbitmap& b, bool checked) {
    b.SetSize(CheckSize, CheckSize);
    canvas::tcanvas& c = b.Canvas();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen.Color = canvas::clGray;
    c.Pen.Width = 1;
    c.Rectangle(0, 0, CheckSize, CheckSize);
    if (!checked) return;
    c.Pen.Color = canvas::clBlack;
    // Three copies of the same stroke, each one pixel lower, give a thick tick. The first runs
    // (3,5), (5,7), (10,2) and the last (3,7), (5,9), (10,4), so all stay inside the 13-pixel
    // frame.
    for (int d = 0; d < 3; ++d) {
        c.MoveTo(3, 5 + d);
        c.LineTo(5, 7 + d);
        c.LineTo(10, 2 + d);
    }
}

int Width(const QWidget* w, const std::string& t) { return w->fontMetrics().horizontalAdvance(codec::ToQString(t)); }

void SetRanges(t_assen& a, extended xmin, extended xmax, extended ymin, extended ymax) {
    a.xmin = xmin;
    a.xmax = xmax;
    a.ymin = ymin;
    a.ymax = ymax;
    a.xmintext = rtl::FloatToStr(xmin);
    a.xmaxtext = rtl::FloatToStr(xmax);
    a.ymintext = rtl::FloatToStr(ymin);
    a.ymaxtext = rtl::FloatToStr(ymax);
}

canvas::tfont PictureFont(const QWidget* w) {
    canvas::tfont f;
    f.Name = codec::FromQString(w->font().family());
    // pointSize() is -1 for a font whose size was set in pixels; the lower bound of 8 turns that
    // into a usable size.
    f.Size = std::max(w->font().pointSize(), 8);
    return f;
}

// The edit's value into the field at every change to a valid number, then the page's redraw.
void TakeValue(QObject* context, tgeldnumberedit* e, extended& field, std::function<void()> redraw) {
    // The lambda holds a reference to the field, so the field must live at least as long as the
    // connection, which ends with context or with the edit.
    QObject::connect(e, &tnumberedit::OnChange, context, [e, &field, redraw] {
        // Half-typed or invalid text changes nothing: the field keeps the last valid number, and
        // the page keeps showing the result that belongs to it.
        if (!e->correct()) return;
        field = e->value();
        redraw();
    });
}

// The spin box's value into the field (only a value above 0 when positive), then the redraw.
void TakeSpin(QObject* context, QSpinBox* s, int32_t& field, bool positive, std::function<void()> redraw) {
    QObject::connect(s, &QSpinBox::valueChanged, context, [&field, positive, redraw](int v) {
        // With positive set, a 0 in the spin box is skipped: field and picture stay at the last
        // value above 0 although the box shows 0. Going from 1 to 0 therefore still draws for 1.
        if (positive && v <= 0) return;
        field = v;
        redraw();
    });
}

// Check boxes in a column of the box, each redrawing the page.
void CheckBoxes(QObject* context, QGroupBox* box, std::initializer_list<std::pair<QCheckBox**, const char*>> boxes,
                std::initializer_list<const char*> texts, const std::function<void()>& redraw) {
    // The texts are taken one by one in step with the boxes, so there must be at least as many
    // texts as boxes. Each new check box is stored through its pointer, which fills the window
    // member that the redraw methods read later.
    auto* l = new QVBoxLayout(box);
    auto text = texts.begin();
    for (const auto& [b, name] : boxes) {
        *b = new QCheckBox(QString::fromLatin1(*text++), box);
        (*b)->setObjectName(QString::fromLatin1(name));
        l->addWidget(*b);
        QObject::connect(*b, &QCheckBox::toggled, context, redraw);
    }
}

}  // namespace

// Builds the contents of TabSheet2 to TabSheet6, whose layouts must already exist and be
// QVBoxLayouts, since they are cast unchecked. Start values are read from annlooptijd, obljaren,
// leven and marginaleleeftijd, so these must be set before the call. Within a page the widgets
// come first and the change handlers after them, because the handlers read several widgets at
// once.
void Tgeldform::BuildPages() {
    // ---- period page
    {
        auto* row = new QHBoxLayout;
        static_cast<QVBoxLayout*>(TabSheet2->layout())->addLayout(row, 1);
        PaintBox6 = new common::tpicturebox(TabSheet2, "PaintBox6");
        PaintBox6->setMouseTracking(true);
        row->addWidget(PaintBox6, 1);
        Panel2 = new QWidget(TabSheet2);
        Panel2->setObjectName(QStringLiteral("Panel2"));
        row->addWidget(Panel2);
        auto* side = new QVBoxLayout(Panel2);
        side->addWidget(Text(Panel2, "Capital"));
        tnumberedit12 = Edit(Panel2, "tnumberedit12", false, "1000");
        side->addWidget(tnumberedit12);
        side->addWidget(Text(Panel2, "Number of years"));
        LMDSpinEdit13 = Spin(Panel2, "LMDSpinEdit13", 0, 9999, 10);
        side->addWidget(LMDSpinEdit13);
        side->addWidget(Text(Panel2, "Interestpercentage"));
        tnumberedit13 = Edit(Panel2, "tnumberedit13", true, "10");
        tnumberedit13->SetIncrement(1);
        side->addWidget(tnumberedit13);
        BitBtn6 = new QPushButton(QStringLiteral("Formulas"), Panel2);
        BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
        side->addWidget(BitBtn6);
        DrawGrid1 = new widgets::TDrawGrid(Panel2);
        DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
        DrawGrid1->SetColCount(4);
        DrawGrid1->SetRowCount(7);
        DrawGrid1->SetFixedCols(0);
        DrawGrid1->SetFixedRows(1);
        DrawGrid1->SetDefaultRowHeight(RowHeight);
        DrawGrid1->SetRowHeight(0, HeaderHeight);
        // The grid has to show all seven rows, as its scroll bars are off: 40 for the header, 6 *
        // 30 for the terms and 12 extra make 232 pixels. Another row count needs another factor
        // here.
        DrawGrid1->setFixedHeight(HeaderHeight + 6 * RowHeight + 12);
        DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        side->addWidget(DrawGrid1);
        side->addStretch();
        // A child of the grid's viewport and in no layout, so it can lie over a cell and be placed
        // in cell coordinates. aanpassentermijnformules puts it on column 2 of row 6 each time it
        // has set the column widths.
        LMDSpinEdit14 = Spin(DrawGrid1->viewport(), "LMDSpinEdit14", 1, 1000, 2);
        formule3 = new Tformule(Panel2);
        formule3->setObjectName(QStringLiteral("formule3"));
        formule3->hide();
        CheckPicture(vinkbeeld, true);
        CheckPicture(leegvinkbeeld, false);

        DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int r, const QRect& rect, unsigned) {
            DrawGrid1DrawCell(p, col, r, rect);
        };
        DrawGrid1->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { DrawGrid1MouseDown(x, y); };
        // Ctrl+C copies the table from its names on: the Show boxes are no data.
        DrawGrid1->OnCopy = [this] {
            // Grid columns 1 to 3 become columns 0 to 2 of TermijnCell, the same shift
            // DrawGrid1DrawCell uses, so a copied term row has the texts seen on the screen. Row 0
            // is included, which puts a heading row in the copy.
            return codec::ToQString(common::CopiedGridCells(1, 0, 3, DrawGrid1->RowCount() - 1, [this](int col, int row) {
                return TermijnCell(model->termijnen, col - 1, row);
            }));
        };
        PaintBox6->OnResize = [this] { tekenperiod(); };
        PaintBox6->OnMousePress = [this](QMouseEvent* e) {
            PaintBox6MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
        };
        PaintBox6->OnMouseMove = [this](QMouseEvent* e) {
            PaintBox6MouseMove(e->position().toPoint().x(), e->position().toPoint().y());
        };
        PaintBox6->OnMouseRelease = [this](QMouseEvent*) { PaintBox6MouseUp(); };
        // Capital, interest and years share one handler, since a change to one of them affects the
        // axes, the formulas and the picture alike. The number of periods in LMDSpinEdit14 has its
        // own, which leaves the axes alone.
        connect(tnumberedit12, &tnumberedit::OnChange, this, [this] { tnumberedit12Change(); });
        connect(tnumberedit13, &tnumberedit::OnChange, this, [this] { tnumberedit12Change(); });
        connect(LMDSpinEdit13, &QSpinBox::valueChanged, this, [this] { tnumberedit12Change(); });
        connect(LMDSpinEdit14, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit14Change(); });
        connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    }

    // ---- annuity page
    {
        auto* page = static_cast<QVBoxLayout*>(TabSheet3->layout());
        auto* strip = new QHBoxLayout;
        page->addLayout(strip);
        QGroupBox* profile = Box(TabSheet3, "GroupBox7", "Profile");
        auto* g = new QGridLayout(profile);
        tnumberedit1 = Edit(profile, "tnumberedit1", false, "1000");
        LMDSpinEdit1 = Spin(profile, "LMDSpinEdit1", 0, 9999, int(annlooptijd));
        tnumberedit2 = Edit(profile, "tnumberedit2", true, "5");
        tnumberedit2->SetIncrement(0.1L);
        g->addWidget(Text(profile, "Capital"), 0, 0);
        g->addWidget(tnumberedit1, 0, 1);
        g->addWidget(Text(profile, "Term"), 1, 0);
        g->addWidget(LMDSpinEdit1, 1, 1);
        g->addWidget(Text(profile, "Interestpercentage"), 2, 0);
        g->addWidget(tnumberedit2, 2, 1);
        strip->addWidget(profile);
        QGroupBox* annuity = Box(TabSheet3, "GroupBox8", "Annuity");
        auto* al = new QVBoxLayout(annuity);
        Label8 = new QLabel(annuity);
        Label8->setObjectName(QStringLiteral("Label8"));
        QFont big = Label8->font();
        // pointSizeF() of a font set in pixels is -1, so the size is asked of QFontInfo, which
        // reports the font really used. A 9-point font gives 13 points here, and anything below 8
        // counts as 8.
        big.setPointSizeF(std::max(QFontInfo(big).pointSizeF(), 8.0) + 4);
        big.setBold(true);
        Label8->setFont(big);
        al->addWidget(Label8);
        strip->addWidget(annuity);
        QGroupBox* view = Box(TabSheet3, "GroupBox9", "View");
        CheckBoxes(this, view,
                   {{&CheckBox2, "CheckBox2"}, {&CheckBox3, "CheckBox3"}, {&CheckBox4, "CheckBox4"}, {&CheckBox5, "CheckBox5"}},
                   {"Interest/Pay-off", "Present value", "With numbers", "Debt"}, [this] { tekenannuiteit(); });
        strip->addWidget(view);
        strip->addStretch();
        Splitter1 = new QSplitter(Qt::Vertical, TabSheet3);
        Splitter1->setObjectName(QStringLiteral("Splitter1"));
        GroupBox10 = Box(Splitter1, "GroupBox10", "Pay-offs");
        (new QVBoxLayout(GroupBox10))->addWidget(PaintBox5 = new common::tpicturebox(GroupBox10, "PaintBox5"));
        GroupBox11 = Box(Splitter1, "GroupBox11", "Debt");
        (new QVBoxLayout(GroupBox11))->addWidget(PaintBox2 = new common::tpicturebox(GroupBox11, "PaintBox2"));
        // Both boxes are already children of the splitter. Adding a widget that is in a splitter
        // moves it to the end, so these two calls fix the order: pay-offs on top, debt below.
        Splitter1->addWidget(GroupBox10);
        Splitter1->addWidget(GroupBox11);
        Splitter1->setSizes({52, 48});
        // Matches CheckBox5, which starts unchecked. From then on tekenannuiteit sets the
        // visibility from that check box at each redraw.
        GroupBox11->hide();
        page->addWidget(Splitter1, 1);
        PaintBox5->OnResize = [this] { tekenannuiteit(); };
        PaintBox2->OnResize = [this] { tekenannuiteit(); };
        const auto redraw = [this] { tekenannuiteit(); };
        TakeValue(this, tnumberedit1, annkapitaal, redraw);
        TakeValue(this, tnumberedit2, annrente, redraw);
        // The spin box admits 0 but the binding does not pass it on, so annlooptijd is not set to
        // 0 from here.
        TakeSpin(this, LMDSpinEdit1, annlooptijd, true, redraw);
    }

    // ---- bond page
    {
        auto* page = static_cast<QVBoxLayout*>(TabSheet4->layout());
        auto* strip = new QHBoxLayout;
        page->addLayout(strip);
        QGroupBox* inputs = Box(TabSheet4, "GroupBox12", "");
        auto* g = new QGridLayout(inputs);
        tnumberedit3 = Edit(inputs, "tnumberedit3", false, "1000");
        LMDSpinEdit2 = Spin(inputs, "LMDSpinEdit2", 0, 9999, int(obljaren));
        tnumberedit4 = Edit(inputs, "tnumberedit4", true, "7");
        tnumberedit5 = Edit(inputs, "tnumberedit5", true, "5");
        tnumberedit4->SetIncrement(0.1L);
        tnumberedit5->SetIncrement(0.1L);
        g->addWidget(Text(inputs, "Amount"), 0, 0);
        g->addWidget(tnumberedit3, 0, 1);
        g->addWidget(Text(inputs, "Number of years"), 1, 0);
        g->addWidget(LMDSpinEdit2, 1, 1);
        g->addWidget(Text(inputs, "Nominal Interest"), 2, 0);
        g->addWidget(tnumberedit4, 2, 1);
        g->addWidget(Text(inputs, "Effective interest"), 3, 0);
        g->addWidget(tnumberedit5, 3, 1);
        strip->addWidget(inputs);
        QGroupBox* values = Box(TabSheet4, "GroupBox13", "");
        auto* vg = new QGridLayout(values);
        Label13 = Text(values, "Value bond");
        Label14 = new QLabel(values);
        Label53 = Text(values, "Duration");
        Label54 = new QLabel(values);
        Label58 = Text(values, "Voladility (percent)");
        Label59 = new QLabel(values);
        Label14->setObjectName(QStringLiteral("Label14"));
        Label54->setObjectName(QStringLiteral("Label54"));
        Label59->setObjectName(QStringLiteral("Label59"));
        vg->addWidget(Label13, 0, 0);
        vg->addWidget(Label14, 0, 1);
        vg->addWidget(Label53, 1, 0);
        vg->addWidget(Label54, 1, 1);
        vg->addWidget(Label58, 2, 0);
        vg->addWidget(Label59, 2, 1);
        // These four belong to the "Term" check box, which starts off; tekenobligatie shows and
        // hides them together. The value of the bond in Label14 stays visible.
        for (QLabel* l : {Label53, Label54, Label58, Label59}) l->hide();
        strip->addWidget(values);
        QGroupBox* view = Box(TabSheet4, "GroupBox14", "View");
        CheckBoxes(this, view, {{&CheckBox6, "CheckBox6"}, {&CheckBox7, "CheckBox7"}, {&CheckBox8, "CheckBox8"}},
                   {"With numbers", "Present value", "Term"}, [this] { tekenobligatie(); });
        strip->addWidget(view);
        strip->addStretch();
        QGroupBox* chart = Box(TabSheet4, "GroupBox15", "Bond");
        (new QVBoxLayout(chart))->addWidget(PaintBox3 = new common::tpicturebox(chart, "PaintBox3"));
        page->addWidget(chart, 1);
        PaintBox3->OnResize = [this] { tekenobligatie(); };
        const auto redraw = [this] { tekenobligatie(); };
        TakeValue(this, tnumberedit3, oblbedrag, redraw);
        TakeValue(this, tnumberedit4, oblnominaal, redraw);
        TakeValue(this, tnumberedit5, obleffectief, redraw);
        TakeSpin(this, LMDSpinEdit2, obljaren, true, redraw);
    }

    // ---- life-insurance page
    {
        auto* page = static_cast<QVBoxLayout*>(TabSheet5->layout());
        auto* strip = new QHBoxLayout;
        page->addLayout(strip);
        QGroupBox* profile = Box(TabSheet5, "GroupBox16", "Profile");
        auto* g = new QGridLayout(profile);
        LMDSpinEdit3 = Spin(profile, "LMDSpinEdit3", 0, 110, leven.cwjaar);
        tnumberedit6 = Edit(profile, "tnumberedit6", true, "4");
        tnumberedit6->SetIncrement(0.1L);
        LMDSpinEdit4 = Spin(profile, "LMDSpinEdit4", 0, 110, leven.contractjaar);
        ComboBox1 = new QComboBox(profile);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        // The position in the list is the table number that ComboBox1Change gives to LoadTable, so
        // the order of SterftetafelNamen matters. The first item moves the current index from -1
        // to 0; as the handler is connected at the end of this page, that loads nothing while the
        // page is half built.
        for (const char* n : SterftetafelNamen) ComboBox1->addItem(QString::fromLatin1(n));
        g->addWidget(Text(profile, "Take present value in year"), 0, 0);
        g->addWidget(LMDSpinEdit3, 0, 1);
        g->addWidget(Text(profile, "Interestpercentage"), 1, 0);
        g->addWidget(tnumberedit6, 1, 1);
        g->addWidget(Text(profile, "Year the contract is made"), 2, 0);
        g->addWidget(LMDSpinEdit4, 2, 1);
        g->addWidget(Text(profile, "Use the figures from"), 3, 0);
        g->addWidget(ComboBox1, 3, 1);
        strip->addWidget(profile);
        // Puts two captions in the given grid row and two result labels in the row below. The item
        // number is the first index of levenlabels: 0 to 4 for the five contracts, 5 for the
        // total. berekenleven fills the labels by the same numbers, so both must change together.
        // The second index is 0 for male and 1 for female.
        auto values = [this](QGroupBox* box, QGridLayout* grid, int row, int item) {
            grid->addWidget(Text(box, "PV Male"), row, 0);
            grid->addWidget(Text(box, "PV Female"), row, 1);
            for (int s = 0; s < 2; ++s) {
                levenlabels[item][s] = new QLabel(QStringLiteral("0.00"), box);
                levenlabels[item][s]->setObjectName(QStringLiteral("PV%1_%2").arg(item).arg(s));
                grid->addWidget(levenlabels[item][s], row + 1, s);
            }
        };
        QGroupBox* total = Box(TabSheet5, "GroupBox17", "Total present value");
        values(total, new QGridLayout(total), 0, 5);
        strip->addWidget(total);
        strip->addStretch();

        // Builds the box of one contract: description, amount, a spin box per year and the two
        // present values. years gives the labels and the members to fill, spins the object names
        // and start values; both are walked together, so they need equal lengths. With two years
        // these take rows 2 and 3 and the values rows 4 and 5; without years the values start at
        // row 2.
        auto item = [&](QWidget* parent, const char* name, const char* caption, const char* text, tgeldnumberedit** edit,
                        const char* editname, std::initializer_list<std::pair<const char*, QSpinBox**>> years,
                        std::initializer_list<std::pair<const char*, int>> spins, int index) {
            QGroupBox* b = Box(parent, name, caption);
            auto* gl = new QGridLayout(b);
            gl->addWidget(Text(b, text), 0, 0, 1, 2);
            gl->addWidget(Text(b, "Amount"), 1, 0);
            *edit = Edit(b, editname, false, "0");
            gl->addWidget(*edit, 1, 1);
            int row = 2;
            auto s = spins.begin();
            for (const auto& [label, spin] : years) {
                gl->addWidget(Text(b, label), row, 0);
                *spin = Spin(b, s->first, 0, 110, s->second);
                gl->addWidget(*spin, row, 1);
                ++row;
                ++s;
            }
            values(b, gl, row, index);
            return b;
        };
        auto* lists = new QHBoxLayout;
        page->addLayout(lists);
        QGroupBox* payments = Box(TabSheet5, "GroupBox18", "Payments");
        auto* pl = new QVBoxLayout(payments);
        pl->addWidget(item(payments, "GroupBox19", "Single-premium insurance", "Pay premium only once", &tnumberedit7,
                           "tnumberedit7", {}, {}, 0));
        pl->addWidget(item(payments, "GroupBox20", "Pay premium every year", "Premium pension", &tnumberedit8,
                           "tnumberedit8", {{"From year", &LMDSpinEdit5}, {"To year (including)", &LMDSpinEdit6}},
                           {{"LMDSpinEdit5", leven.premievan}, {"LMDSpinEdit6", leven.premietot}}, 1));
        pl->addStretch();
        lists->addWidget(payments);
        QGroupBox* receipts = Box(TabSheet5, "GroupBox21", "Receipts");
        auto* rl = new QHBoxLayout(receipts);
        rl->addWidget(item(receipts, "GroupBox22", "Pay only once", "Pay only once if alive", &tnumberedit9,
                           "tnumberedit9", {{"Pay in year", &LMDSpinEdit7}}, {{"LMDSpinEdit7", leven.uitkeringjaar}}, 2),
                      0, Qt::AlignTop);
        rl->addWidget(item(receipts, "GroupBox23", "Periodical payment", "Pension", &tnumberedit10, "tnumberedit10",
                           {{"From year", &LMDSpinEdit8}, {"To year (including)", &LMDSpinEdit9}},
                           {{"LMDSpinEdit8", leven.lijfrentevan}, {"LMDSpinEdit9", leven.lijfrentetot}}, 3),
                      0, Qt::AlignTop);
        rl->addWidget(item(receipts, "GroupBox24", "Life insurance", "Pay only in case of dying", &tnumberedit11,
                           "tnumberedit11", {{"From year", &LMDSpinEdit10}, {"To year (including)", &LMDSpinEdit11}},
                           {{"LMDSpinEdit10", leven.overlijdenvan}, {"LMDSpinEdit11", leven.overlijdentot}}, 4),
                      0, Qt::AlignTop);
        lists->addWidget(receipts, 1);
        page->addStretch(1);

        const auto reken = [this] { berekenleven(); };
        // The pairs copy the edit pointers as they are now, so this loop has to come after the
        // calls of item that fill them. Placed earlier, it would connect pointers that are not set
        // yet.
        for (auto [e, field] : {std::pair{tnumberedit7, &leven.koopsom}, std::pair{tnumberedit8, &leven.premie},
                                std::pair{tnumberedit9, &leven.uitkering}, std::pair{tnumberedit10, &leven.lijfrente},
                                std::pair{tnumberedit11, &leven.overlijdensbedrag}})
            TakeValue(this, e, *field, reken);
        // positive is false here, unlike on the annuity and bond pages: 0 is a year like any other
        // in these contracts and has to reach the field.
        for (auto [spin, field] :
             {std::pair{LMDSpinEdit3, &leven.cwjaar}, std::pair{LMDSpinEdit4, &leven.contractjaar},
              std::pair{LMDSpinEdit5, &leven.premievan}, std::pair{LMDSpinEdit6, &leven.premietot},
              std::pair{LMDSpinEdit7, &leven.uitkeringjaar}, std::pair{LMDSpinEdit8, &leven.lijfrentevan},
              std::pair{LMDSpinEdit9, &leven.lijfrentetot}, std::pair{LMDSpinEdit10, &leven.overlijdenvan},
              std::pair{LMDSpinEdit11, &leven.overlijdentot}})
            TakeSpin(this, spin, *field, false, reken);
        // The interest cannot go through TakeValue with the plain recalculation: the model's
        // tables depend on it and must be recomputed before berekenleven takes values from them.
        connect(tnumberedit6, &tnumberedit::OnChange, this, [this] {
            if (!tnumberedit6->correct()) return;
            leven.levrente = tnumberedit6->value();
            model->berekentafels(leven.levrente);
            berekenleven();
        });
        connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    }

    // ---- survival page
    {
        auto* page = static_cast<QVBoxLayout*>(TabSheet6->layout());
        auto* strip = new QHBoxLayout;
        page->addLayout(strip);
        QGroupBox* sexe = Box(TabSheet6, "GroupBox25", "Sexe");
        auto* sl = new QVBoxLayout(sexe);
        lmdcheckman = new QCheckBox(QStringLiteral("Male"), sexe);
        lmdcheckvrouw = new QCheckBox(QStringLiteral("Female"), sexe);
        lmdcheckman->setObjectName(QStringLiteral("lmdcheckman"));
        lmdcheckvrouw->setObjectName(QStringLiteral("lmdcheckvrouw"));
        lmdcheckman->setChecked(true);
        lmdcheckvrouw->setChecked(true);
        sl->addWidget(lmdcheckman);
        sl->addWidget(lmdcheckvrouw);
        strip->addWidget(sexe);
        QGroupBox* graph = Box(TabSheet6, "GroupBox26", "Graph");
        auto* gl = new QVBoxLayout(graph);
        const char* texts[4] = {"Survival analysis", "Death rate", "Death rate percentage", "Marginal survival analysis"};
        for (int k = 0; k < 4; ++k) {
            krommen[k] = new QCheckBox(QString::fromLatin1(texts[k]), graph);
            krommen[k]->setObjectName(QStringLiteral("lmdcheckx%1").arg(k));
            // Checked before the signal is connected. The handler ends in Overlevingbeeld, which
            // reads all four check boxes, and during the first pass the other three do not exist
            // yet; PaintBox4 is also made later.
            krommen[k]->setChecked(k == 0);
            gl->addWidget(krommen[k]);
            connect(krommen[k], &QCheckBox::toggled, this, [this, k] {
                // Switching the curve that the trace follows drops the choice; switching another
                // curve leaves it. The redraw then starts from a picture without a trace.
                if (gekozenkromme == k) gekozenkromme = -1;
                tekenoverlevingsgrafiek();
            });
        }
        strip->addWidget(graph);
        QGroupBox* marginal = Box(TabSheet6, "GroupBox27", "Marginal age");
        LMDSpinEdit20 = Spin(marginal, "LMDSpinEdit20", 0, 999, marginaleleeftijd);
        (new QVBoxLayout(marginal))->addWidget(LMDSpinEdit20);
        strip->addWidget(marginal, 0, Qt::AlignTop);
        QGroupBox* expectancy = Box(TabSheet6, "GroupBox28", "Conditional life expectancy");
        auto* el = new QGridLayout(expectancy);
        Label70 = new QLabel(expectancy);
        Label71 = new QLabel(expectancy);
        Label70->setObjectName(QStringLiteral("Label70"));
        Label71->setObjectName(QStringLiteral("Label71"));
        el->addWidget(Text(expectancy, "Male"), 0, 0);
        el->addWidget(Label70, 0, 1);
        el->addWidget(Text(expectancy, "Female"), 1, 0);
        el->addWidget(Label71, 1, 1);
        strip->addWidget(expectancy, 0, Qt::AlignTop);
        strip->addStretch();
        PaintBox4 = new common::tpicturebox(TabSheet6, "PaintBox4");
        // Move events must arrive without a pressed button, because the trace follows the bare
        // pointer through zettraceleven.
        PaintBox4->setMouseTracking(true);
        page->addWidget(PaintBox4, 1);
        PaintBox4->OnResize = [this] { tekenoverlevingsgrafiek(); };
        PaintBox4->OnMousePress = [this](QMouseEvent* e) {
            lmdcheckx4MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
        };
        PaintBox4->OnMouseMove = [this](QMouseEvent* e) { zettraceleven(e->position().toPoint().x()); };
        for (QCheckBox* b : {lmdcheckman, lmdcheckvrouw})
            connect(b, &QCheckBox::toggled, this, [this] {
                // With both sexes off there is no curve left to follow, so the choice is dropped.
                // With one of them still on it stays.
                if (!lmdcheckman->isChecked() && !lmdcheckvrouw->isChecked()) gekozenkromme = -1;
                tekenoverlevingsgrafiek();
            });
        TakeSpin(this, LMDSpinEdit20, marginaleleeftijd, true, [this] { tekenoverlevingsgrafiek(); });
    }
}

// ---- period page

std::string Tgeldform::PeriodeRente() const { return tnumberedit13->Text(); }
// Hands on the text of the edit, not its number. maakformule and the formula window take texts,
// while the range and the drawing use value().
std::string Tgeldform::PeriodeKapitaal() const { return tnumberedit12->Text(); }

// Resets the whole period page after a new capital, interest or number of years. The order counts:
// the x range first, then the term texts, then the y range, which depends on the new xmax, and
// last the picture. A zoom is lost here, because both ranges are set anew. With 0 years nothing
// changes.
void Tgeldform::tnumberedit12Change() {
    const int jaren = LMDSpinEdit13->value();
    if (jaren < 1) return;
    model->termijnjaren = jaren;
    t_assen& a = *periodegrafiek->axes;
    // For 10 years the x axis ends at 10.5, half a year past the last one. The y limits are passed
    // through unchanged, since aanpassengrafiek replaces them two steps later.
    SetRanges(a, PeriodeMinimum(jaren), jaren + 0.5L, a.ymin, a.ymax);
    aanpassentermijnformules();
    aanpassengrafiek();
    tekenperiod();
    // The pointer is null while the formula window is closed. An open one gets the new texts and
    // sizes itself again.
    if (formulesvenster) formulesvenster->prepareform(PeriodeRente(), PeriodeKapitaal());
}

// Recomputes each term from the current input and then fits the columns, the spin box on the grid
// and the side panel to the new texts. Invalid input leaves the table as it was. It does not
// redraw the graph; the callers that need it call tekenperiod afterwards.
void Tgeldform::aanpassentermijnformules() {
    if (!tnumberedit12->correct() || !tnumberedit13->correct()) return;
    // An interest of 0 is accepted, a capital of 0 is not. The negated comparison also turns away
    // a value that is not a number, for which value() <= 0 would be false.
    if (tnumberedit13->value() < 0 || !(tnumberedit12->value() > 0)) return;
    DrawGrid1->SetColWidth(2, std::max(Width(DrawGrid1, "Periodes"), Width(DrawGrid1, "Number of")) + 10);
    const bool ltr = ActiveProfile().left_to_right;
    // The widths start at those of the headings, so a column never gets narrower than its title
    // even when all its texts are short.
    int namen = Width(DrawGrid1, "Period"), uitkomsten = Width(DrawGrid1, "Result");
    for (size_t i = 0; i < model->termijnen.size(); ++i) {
        ttermijn& t = *model->termijnen[i];
        // Runs before the measuring below, so that the widths fit the texts it leaves in the term.
        // The colour goes by the term's position, so GraphColourTable needs at least as many
        // entries as there are terms.
        t.maakformule(PeriodeRente(), PeriodeKapitaal(), GraphColourTable[i], model->termijnjaren, ltr);
        namen = std::max(namen, Width(DrawGrid1, t.naam));
        uitkomsten = std::max(uitkomsten, Width(DrawGrid1, t.uitkomst));
    }
    DrawGrid1->SetColWidth(0, Width(DrawGrid1, "Show") + 10);
    DrawGrid1->SetColWidth(1, namen + 10);
    DrawGrid1->SetColWidth(3, uitkomsten + 10);
    // Asked after the column widths are set, because the rectangle follows from them. An empty
    // rectangle leaves the spin box where it was.
    const QRect cell = DrawGrid1->CellRect(2, 6);
    if (!cell.isEmpty()) LMDSpinEdit14->setGeometry(cell.left(), cell.top() + 2, cell.width(), cell.height());
    int breedte = 0;
    for (int c = 0; c < 4; ++c) breedte += DrawGrid1->ColWidth(c);
    // The panel is as wide as the four columns plus 10 pixels, the grid's frame on both sides and
    // the layout margins. Columns of 200 in all, a frame of 1 and margins of 9 give 200 + 10 + 2 +
    // 18 = 230.
    Panel2->setFixedWidth(breedte + 10 + 2 * DrawGrid1->frameWidth() + Panel2->layout()->contentsMargins().left() +
                          Panel2->layout()->contentsMargins().right());
    DrawGrid1->Invalidate();
}

// Fits the y range to the capital and interest over the x range already in the axes, so xmax must
// be right before the call. Input that is not a valid number counts as 0 here, whereas the table
// and the picture then keep their old contents.
void Tgeldform::aanpassengrafiek() {
    t_assen& a = *periodegrafiek->axes;
    const extended K = tnumberedit12->correct() ? tnumberedit12->value() : 0;
    const extended p = tnumberedit13->correct() ? tnumberedit13->value() : 0;
    extended ymin = 0, ymax = 0;
    PeriodeBereik(K, p, a.xmax, ymin, ymax);
    SetRanges(a, a.xmin, a.xmax, ymin, ymax);
}

// Draws the graph at the size of the paint box and stores the pixel mapping that inzoomButtonClick
// needs to turn the rubber band into axis values. With invalid input or a box smaller than 2
// pixels the old picture and mapping stay, and these still belong together.
void Tgeldform::tekenperiod() {
    if (!tnumberedit12->correct() || !tnumberedit13->correct()) return;
    if (PaintBox6->width() < 2 || PaintBox6->height() < 2) return;
    periodebeeld.SetSize(PaintBox6->width(), PaintBox6->height());
    periodeomrekening = TekenPeriode(periodebeeld, *periodegrafiek->axes, model->termijnen, tnumberedit12->value(),
                              tnumberedit13->value(), model->termijnjaren, PictureFont(PaintBox6), &periodestappen);
    linkermarge = periodeomrekening.leftmargin;
    ondermarge = periodeomrekening.bottommargin;
    // The new bitmap holds no rubber band. If the flag stayed set, the next XOR would draw a band
    // instead of erasing one. A finished rectangle is dropped as well, as it was measured on the
    // previous picture.
    bandgetekend = false;
    zoomklaar = false;
    PaintBox6->SetPicture(periodebeeld.Image());
}

void Tgeldform::DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& r) {
    // A requested rearrangement is done at the first cell that gets drawn, and that cell is left
    // undrawn. The flag is cleared first, so that the repaint asked for at the end of
    // aanpassentermijnformules draws the cells instead of starting over.
    if (herschikken) {
        herschikken = false;
        aanpassentermijnformules();
        return;
    }
    const QFontMetrics fm = DrawGrid1->fontMetrics();
    p.setPen(Qt::black);
    auto centred = [&](const char* t, int y) {
        const QString q = QString::fromLatin1(t);
        p.drawText(r.left() + (r.width() - fm.horizontalAdvance(q)) / 2, y, q);
    };
    if (row == 0) {
        // The baseline that centres the text vertically. In a cell with top 0 and height 40, an
        // ascent of 12 and a descent of 4 give (40 + 8) / 2 = 24; the text then runs from 12 to
        // 28, around the middle at 20.
        const int mid = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
        switch (col) {
            case 0: centred("Show", mid); break;
            case 1: centred("Period", mid); break;
            case 2:
                centred("Number of", r.top() + 2 + fm.ascent());
                centred("Periodes", r.top() + 20 + fm.ascent());
                break;
            default: centred("Result", mid); break;
        }
        return;
    }
    p.fillRect(r, Qt::white);
    // A row without a term stays an empty white cell. Row 0 has returned above, so row - 1 cannot
    // be negative here.
    if (size_t(row - 1) >= model->termijnen.size()) return;
    const ttermijn& t = *model->termijnen[size_t(row - 1)];
    const int top = r.top() + (r.height() - CheckSize) / 2;
    // The text is centred on the check picture, not on the cell, so both line up in a row. With a
    // row of 30 the picture starts 8 pixels down, and an ascent of 12 and a descent of 4 put the
    // baseline at 8 + 10 = 18.
    const int base = top + (CheckSize + fm.ascent() - fm.descent()) / 2;
    // Right-aligned with 5 pixels to spare. The extra 10 in the column widths of
    // aanpassentermijnformules pays for this margin and an equal one on the left.
    auto right = [&](const std::string& s) {
        const QString q = codec::ToQString(s);
        p.drawText(r.right() - 5 - fm.horizontalAdvance(q), base, q);
    };
    switch (col) {
        case 0: p.drawImage(r.left() + 5, top, (t.tonen ? vinkbeeld : leegvinkbeeld).Image()); break;
        case 1: p.drawText(r.left() + 5, base, codec::ToQString(TermijnCell(model->termijnen, 0, row))); break;
        default: right(TermijnCell(model->termijnen, col - 1, row)); break;
    }
}

void Tgeldform::DrawGrid1MouseDown(int x, int y) {
    // Start values that match no cell, so a position for which MouseToCell fills in nothing is
    // turned away by the test below, just as the header and rows without a term are.
    int col = -1, row = -1;
    DrawGrid1->MouseToCell(x, y, col, row);
    if (col != 0 || row < 1 || size_t(row - 1) >= model->termijnen.size()) return;
    ttermijn& t = *model->termijnen[size_t(row - 1)];
    t.tonen = !t.tonen;
    DrawGrid1->Invalidate();
    tekenperiod();
}

namespace {

// zoomrechthoek keeps the press point as left and top and the pointer as right and bottom, so
// dragging up or to the left turns it inside out. A press at (80,60) dragged to (30,20) comes back
// as left 30, top 20, right 80, bottom 60.
canvas::TRect Ordered(const QRect& r) {
    return canvas::TRect{std::min(r.left(), r.right()), std::min(r.top(), r.bottom()), std::max(r.left(), r.right()),
                         std::max(r.top(), r.bottom())};
}

}  // namespace

// Zooming takes two steps: dragging leaves a band, and the next press decides. Inside the band it
// zooms, outside it the band is erased. In both cases that same press also begins a new rectangle,
// with no size yet.
void Tgeldform::PaintBox6MouseDown(int x, int y) {
    if (zoomklaar) {
        if (PointInsideRect(x, y, Ordered(zoomrechthoek))) {
            inzoomButtonClick();
        } else if (bandgetekend) {
            // Drawing the same rectangle with XOR a second time gives the pixels back, so the band
            // disappears without a redraw of the graph.
            XorRect(Ordered(zoomrechthoek), periodebeeld.Canvas());
            PaintBox6->SetPicture(periodebeeld.Image());
        }
        zoomklaar = false;
        bandgetekend = false;
    }
    slepen = true;
    zoomrechthoek.setCoords(x, y, x, y);
}

void Tgeldform::PaintBox6MouseMove(int x, int y) {
    if (!slepen) return;
    // The old band has to go before the corner moves, since XOR erases it only at exactly the
    // coordinates where it was drawn. At the first move there is no band yet, and skipping this
    // step avoids leaving one behind.
    if (bandgetekend) XorRect(Ordered(zoomrechthoek), periodebeeld.Canvas());
    zoomrechthoek.setRight(x);
    zoomrechthoek.setBottom(y);
    XorRect(Ordered(zoomrechthoek), periodebeeld.Canvas());
    bandgetekend = true;
    PaintBox6->SetPicture(periodebeeld.Image());
}

void Tgeldform::PaintBox6MouseUp() {
    // A click without movement has drawn no band, so no rectangle is offered for zooming and the
    // next press simply starts a new drag.
    if (bandgetekend) zoomklaar = true;
    slepen = false;
}

void Tgeldform::inzoomButtonClick() {
    const canvas::TRect r = Ordered(zoomrechthoek);
    const tpixelmapping& m = periodeomrekening;
    // The reverse of the drawing's mapping, pixel = offset + value * scale. With an offset of 40
    // and a scale of 50, pixel 140 is the value 2. For y the bottom edge supplies the low limit,
    // because pixel rows count downwards.
    const extended a = (r.Left - m.xoffset) / m.xscale, b = (r.Right - m.xoffset) / m.xscale;
    const extended c = (r.Bottom - m.yoffset) / m.yscale, d = (r.Top - m.yoffset) / m.yscale;
    t_assen& axes = *periodegrafiek->axes;
    // The zoom works on a copy of the ranges; the axes take it over only when the result is
    // zoomed. After either refusal the graph keeps its ranges and the user gets a message.
    tranges ranges{axes.xmin, axes.xmax, axes.ymin, axes.ymax};
    switch (CobwebZoom(false, true, a, b, c, d, ranges, ranges)) {
        case tzoomresult::toosmall: ShowMessageKind(AreaTooSmallMessage, common::mtWarning, common::mbOK); break;
        case tzoomresult::toolarge: ShowMessageKind(AreaTooLargeMessage, common::mtWarning, common::mbOK); break;
        case tzoomresult::zoomed:
            SetRanges(axes, ranges.xmin, ranges.xmax, ranges.ymin, ranges.ymax);
            tekenperiod();
            break;
    }
}

// Changes the period count of the term that kiestermijn returns and refreshes table, graph and
// formula window. The axes are not recomputed, so a zoom survives this, unlike a change of
// capital, interest or years.
void Tgeldform::LMDSpinEdit14Change() {
    model->kiestermijn().perioden = LMDSpinEdit14->value();
    aanpassentermijnformules();
    tekenperiod();
    if (formulesvenster) formulesvenster->prepareform(PeriodeRente(), PeriodeKapitaal());
}

void Tgeldform::BitBtn6Click() {
    // One formula window at a time: while it is open the button does nothing, as the handlers
    // above already keep it up to date.
    if (formulesvenster) return;
    auto* f = new Tgeldformulesform(this);
    formulesvenster = f;
    // The signal comes from f itself, so it is removed with deleteLater; deleting it directly
    // would destroy the object while its own code is still running. The comparison prevents the
    // closing of one window from shutting off another that has become the current one.
    connect(f, &common::tcompanionwindow::Closed, this, [this, f] {
        if (formulesvenster == f) formulesafsluiten();
        f->deleteLater();
    });
    // Prepared before it is shown, because this gives the window its size and ShowBesideOwner then
    // places it with its contents ready.
    f->prepareform(PeriodeRente(), PeriodeKapitaal());
    f->ShowBesideOwner();
}

// ---- annuity page

void Tgeldform::tekenannuiteit() {
    // Works from the fields and not from the edits, so a resize while an edit holds invalid text
    // still draws the last valid figures.
    const tannuiteit a = Annuiteit(annkapitaal, annrente, annlooptijd);
    Label8->setText(codec::ToQString(rtl::Format("%.2f", {a.annuiteit})));
    tannuiteitbeeld o;
    o.renteaflossing = CheckBox2->isChecked();
    o.contant = CheckBox3->isChecked();
    o.getallen = CheckBox4->isChecked();
    // Set before the size of PaintBox2 is looked at. When the layout then gives the shown box
    // another size, its OnResize calls this method again and the debt is drawn at the final size.
    GroupBox11->setVisible(CheckBox5->isChecked());
    if (PaintBox5->width() > 1 && PaintBox5->height() > 1) {
        annuiteitbeeld.SetSize(PaintBox5->width(), PaintBox5->height());
        annuiteitgrafiek = TekenAnnuiteit(annuiteitbeeld, annkapitaal, annrente, annlooptijd, o, PictureFont(PaintBox5));
        PaintBox5->SetPicture(annuiteitbeeld.Image());
    }
    if (CheckBox5->isChecked() && PaintBox2->width() > 1 && PaintBox2->height() > 1) {
        canvas::tbitmap schuld(PaintBox2->width(), PaintBox2->height());
        schuldgrafiek = TekenSchuld(schuld, annkapitaal, annrente, annlooptijd, o, PictureFont(PaintBox2));
        PaintBox2->SetPicture(schuld.Image());
    }
}

// ---- bond page

void Tgeldform::tekenobligatie() {
    const tobligatie b = Obligatie(oblbedrag, oblnominaal, obleffectief, obljaren);
    // The texts are set before the size test below, so they are right even when the chart has no
    // usable size yet and the method returns early.
    Label14->setText(codec::ToQString(rtl::Format("%.2f", {b.waarde})));
    const bool term = CheckBox8->isChecked();
    for (QLabel* l : {Label53, Label54, Label58, Label59}) l->setVisible(term);
    if (term) {
        Label54->setText(codec::ToQString(rtl::Format("%.3f", {b.duration})));
        Label59->setText(codec::ToQString(rtl::Format("%.3f", {b.volatiliteit})));
    }
    if (PaintBox3->width() < 2 || PaintBox3->height() < 2) return;
    tobligatiebeeld o;
    o.getallen = CheckBox6->isChecked();
    o.contant = CheckBox7->isChecked();
    o.duration = term;
    obligatiebeeld.SetSize(PaintBox3->width(), PaintBox3->height());
    obligatiegrafiek = TekenObligatie(obligatiebeeld, oblbedrag, oblnominaal, obleffectief, obljaren, o,
                                      PictureFont(PaintBox3));
    PaintBox3->SetPicture(obligatiebeeld.Image());
}

// ---- life-insurance page

void Tgeldform::berekenleven() {
    std::array<tlevenuitkomst, 2> out;
    // When the model cannot calculate with these figures, the labels keep the previous results
    // instead of showing half-filled ones.
    if (!model->berekenleven(leven, out)) return;
    for (int s = 0; s < 2; ++s) {
        const tlevenuitkomst& u = out[size_t(s)];
        // The order is that of the first index of levenlabels as BuildPages hands it out, with the
        // total last. levenlabels[3][1], for example, is the pension for a female.
        const extended v[6] = {u.koopsom, u.premie, u.uitkering, u.lijfrente, u.overlijden, u.totaal};
        for (int i = 0; i < 6; ++i) levenlabels[i][s]->setText(codec::ToQString(rtl::Format("%.2f", {v[i]})));
    }
}

void Tgeldform::ComboBox1Change() {
    // An empty selection has index -1 and is taken as the first table. The order is fixed: load
    // the figures, derive the tables at the current interest, and only then compute the contracts
    // and draw the curves from them.
    model->LoadTable(std::max(ComboBox1->currentIndex(), 0));
    model->berekentafels(leven.levrente);
    berekenleven();
    tekenoverlevingsgrafiek();
}

// ---- survival page

toverlevingbeeld Tgeldform::Overlevingbeeld() const {
    // Collects the state of the check boxes at this moment. Drawing, choosing a curve and tracing
    // all take it from here, so they agree on which curves and sexes are on.
    toverlevingbeeld o;
    o.sekse = {lmdcheckman->isChecked(), lmdcheckvrouw->isChecked()};
    for (int k = 0; k < 4; ++k) o.krommen[size_t(k)] = krommen[k]->isChecked();
    o.marginaal = marginaleleeftijd;
    return o;
}

void Tgeldform::tekenoverlevingsgrafiek() {
    // The model numbers the sexes 1 and 2, whereas levenlabels and sekse count them from 0.
    Label70->setText(codec::ToQString(rtl::Format("%.1f", {model->Levensverwachting(1, marginaleleeftijd)})));
    Label71->setText(codec::ToQString(rtl::Format("%.1f", {model->Levensverwachting(2, marginaleleeftijd)})));
    if (PaintBox4->width() < 2 || PaintBox4->height() < 2) return;
    overlevingbeeld.SetSize(PaintBox4->width(), PaintBox4->height());
    overlevingomrekening = TekenOverleving(overlevingbeeld, *model, Overlevingbeeld(), PictureFont(PaintBox4));
    // The new picture carries no trace. Clearing the flag makes the next move draw one even when
    // the pointer is still at the same age.
    tracezichtbaar = false;
    PaintBox4->SetPicture(overlevingbeeld.Image());
}

void Tgeldform::lmdcheckx4MouseDown(int x, int y) {
    const tpixelmapping& m = overlevingomrekening;
    const int32_t age = OverlevingLeeftijd(m, x);
    // Turns the pixel row back into a percentage with the mapping of the last drawing. With an
    // offset of 300 and a scale of -2.5, row 175 gives (175 - 300) / -2.5 = 50.
    const extended percentage = (y - m.yoffset) / m.yscale;
    gekozenkromme = -1;
    // Needed for a press on another curve at the same age: with the flag still set, zettraceleven
    // would take the old trace for the current one and return.
    tracezichtbaar = false;
    gekozenkromme = KiesKromme(*model, Overlevingbeeld(), age, percentage);
    // The labels go to the chosen curve where the pointer stands, not at its next move.
    zettraceleven(x);
}

// Follows the chosen curve with labels at the age under the pointer. A negative gekozenkromme
// means no curve is chosen, and then nothing happens. It relies on overlevingbeeld and
// overlevingomrekening from the last call of tekenoverlevingsgrafiek.
void Tgeldform::zettraceleven(int X) {
    if (gekozenkromme < 0) return;
    const int32_t age = OverlevingLeeftijd(overlevingomrekening, X);
    const bool trace = tracebutton->isChecked();
    // Several pixels can fall in one age, so a move within the age already shown draws nothing.
    if (tracezichtbaar && trace && age == laatstetrace) return;
    if (trace) {
        // The trace is drawn on a copy of the picture. overlevingbeeld itself stays without
        // labels, so traces do not pile up and switching the trace off merely puts that picture
        // back.
        overlevingscherm.Assign(overlevingbeeld.Image());
        tracezichtbaar = true;
        laatstetrace = age;
        tracelabels = TekenOverlevingTrace(overlevingscherm, *model, Overlevingbeeld(), overlevingomrekening, X,
                                           gekozenkromme);
        PaintBox4->SetPicture(overlevingscherm.Image());
    } else if (tracezichtbaar) {
        PaintBox4->SetPicture(overlevingbeeld.Image());
        tracezichtbaar = false;
    }
}

}  // namespace graphing
