/*
 * Teaches counting in a window with three pages: sequences, groups, and tables of factorials,
 * variations and combinations. Accepted input is counted first; the counts fix the shape of a
 * tree, which is drawn into an image up to a step counter, beside a list of the results. Start
 * zeroes the counters and sets running; the step buttons and Timer1 then move the counter of the
 * current page and redraw. stop puts both counters at their totals. prepareform has to follow the
 * constructor: it fills the state that drawing reads and sets prepared, without which several
 * handlers do nothing.
 */
#include "stats/modules/experiments/ui/slimform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "platform/canvas/canvas.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/app/verylongint.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {
const char* ColoursCaption() { return CombinatoricsColorSpelling ? "Number of colors" : "Number of colours"; }
}  // namespace

namespace {

QString SlimQ(const std::string& s) { return QString::fromStdString(s); }

// The low byte is red, the next green and the rest blue. The last shift has no mask, so
// ObjectColour has to leave the top byte zero; 0x0000FF gives pure red.
QColor ObjectQColor(int32_t object) {
    const uint32_t c = ObjectColour(object);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16));
}

// Cells drawn by the window, as the grids of the design draw them.
class tcelldelegate : public QStyledItemDelegate {
public:
    using tdraw = std::function<void(QPainter&, const QRect&, int row, int column, bool selected)>;
    tcelldelegate(QObject* parent, tdraw draw) : QStyledItemDelegate(parent), draw_(std::move(draw)) {}
    // The base class isn't called, so the cell shows just what the callback paints, and a
    // selection is visible only if the callback uses the flag. Save and restore keep a pen, brush
    // or font set for one cell, such as the bold heading of DrawGrid6, out of the next.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        p->save();
        draw_(*p, o.rect, i.row(), i.column(), (o.state & QStyle::State_Selected) != 0);
        p->restore();
    }

private:
    tdraw draw_;
};

// The grid holds no items: its contents come from the draw callback at each repaint. Changed data
// therefore needs an update of the viewport, and a changed number of results a new row count. The
// grid owns the delegate through the parent it is given.
QTableWidget* Grid(QWidget* parent, const char* name, int columns, tcelldelegate::tdraw draw) {
    auto* g = new QTableWidget(parent);
    common::CopySelectedCells(*g);
    g->setObjectName(name);
    g->setColumnCount(columns);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setDefaultSectionSize(22);
    g->setItemDelegate(new tcelldelegate(g, std::move(draw)));
    return g;
}

QLabel* SlimText(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QToolButton* Tool(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& text, int tag) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    // StepButton reads this property to learn the direction of a step: 1 is ahead, anything else
    // is back.
    b->setProperty("Tag", tag);
    bar->addWidget(b);
    return b;
}

// Puts a label's left top at (x, y) in its own size; its right edge.
int Put(QLabel* l, int x, int y) {
    // The label takes the size of its current text first, so the text has to be set before this
    // call or the returned edge belongs to the old one.
    l->adjustSize();
    l->move(x, y);
    return x + l->width();
}

QFrame* SlimBar(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::HLine);
    f->setLineWidth(1);
    return f;
}

// A fraction: top over bottom centred on a bar as wide as the wider text plus `extra`; its right.
int Fraction(QLabel* top, QLabel* bottom, QFrame* bar, int x, int y, int extra) {
    top->adjustSize();
    bottom->adjustSize();
    // With texts 30 and 50 wide and an extra of 5, the fraction is 55 wide: the top starts at x +
    // 12, the bottom at x + 2, and x + 55 is returned for whatever comes next on the line.
    const int w = std::max(top->width(), bottom->width()) + extra;
    top->move(x + (w - top->width()) / 2, y);
    bar->setGeometry(x, y + top->height() + 1, w, 2);
    bottom->move(x + (w - bottom->width()) / 2, y + top->height() + 4);
    return x + w;
}

// A page's step tool bar: start, back to the beginning, one back, one on, everything, stop.
void StepBar(QWidget* page, QVBoxLayout* column, const char* name, const std::array<const char*, 6>& names,
             int startTag, const std::array<QToolButton**, 6>& out) {
    // The three arrays run in step with the button order, and each new button is stored through
    // the pointer at the same index in out. A change in the order of the texts therefore has to be
    // made in the names, the tags and the callers' lists too.
    auto* toolbar = new QWidget(page);
    toolbar->setObjectName(name);
    auto* bar = new QHBoxLayout(toolbar);
    const std::array<const char*, 6> texts{"Start", "|<", "<", ">", ">>|", "Stop"};
    const std::array<int, 6> tags{startTag, 0, 0, 1, 1, 0};
    for (size_t i = 0; i < 6; ++i) *out[i] = Tool(toolbar, bar, names[i], texts[i], tags[i]);
    bar->addStretch();
    column->addWidget(toolbar);
}

// A page's tree: a paint box in a scroll box.
void TreeBox(QWidget* page, QVBoxLayout* column, const char* box, const char* paint, QScrollArea*& area,
             QLabel*& picture) {
    // Both pointers are references to the caller's fields, which are filled here. The scroll area
    // takes the label as its widget, so hiding area->widget() later hides the tree; Show brings it
    // back.
    area = new QScrollArea(page);
    area->setObjectName(box);
    picture = SlimText(area, paint);
    area->setWidget(picture);
    area->setBackgroundRole(QPalette::Base);
    column->addWidget(area, 1);
}

// The 4 by 4 cells of 32 pixels of a page's objects.
void SizeObjectGrid(QTableWidget* g) {
    g->setRowCount(4);
    g->horizontalHeader()->setDefaultSectionSize(32);
    g->verticalHeader()->setDefaultSectionSize(32);
    // Four cells of 32 and 4 pixels over make 132 each way, so the sixteen cells fit without
    // scrolling.
    g->setFixedSize(4 * 32 + 4, 4 * 32 + 4);
    g->setSelectionMode(QAbstractItemView::NoSelection);
}

// The disc is drawn 3 pixels inside the cell with a white rim, which keeps neighbouring discs
// apart.
void DrawDisc(QPainter& p, const QRect& r, int32_t object) {
    p.fillRect(r, Qt::white);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(ObjectQColor(object));
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
}

}  // namespace

Tslimform::Tslimform() {
    setObjectName("slimform");
    setWindowTitle("Combinatorics");
    resize(1000, 720);
    // Qt deletes the window when it closes, so startenslimtellen creates it with new and doesn't
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    auto* titel = new common::ttitlepanel(this, "Sequences");
    Panel16 = titel->titellabel;
    BitBtn4 = titel->AddButton("BitBtn4", "Output", "Uitvoer");
    inforbutton = titel->AddButton("inforbutton", "Info", "Info");
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", "Help", "Help");
    OKBtn = titel->AddButton("OKBtn", "Close", "Close");
    main->addWidget(titel);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    auto* strip = new QHBoxLayout(Panel2);
    TabControl1 = new QTabBar(Panel2);
    TabControl1->setObjectName("TabControl1");
    for (const char* t : {"Sequences", "Group", "Tables"}) TabControl1->addTab(t);
    strip->addWidget(TabControl1);
    RadioButton3 = new QRadioButton(CombinatoricsColorSpelling ? "Colors" : "Colours", Panel2);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton3->setChecked(true);
    RadioButton4 = new QRadioButton("Characters", Panel2);
    RadioButton4->setObjectName("RadioButton4");
    CheckBox1 = new QCheckBox("Show tree", Panel2);
    CheckBox1->setObjectName("CheckBox1");
    Label34 = SlimText(Panel2, "Label34", " Number of objects");
    LMDSpinEdit5 = new QSpinBox(Panel2);
    LMDSpinEdit5->setObjectName("LMDSpinEdit5");
    strip->addWidget(RadioButton3);
    strip->addWidget(RadioButton4);
    strip->addWidget(CheckBox1);
    strip->addWidget(Label34);
    strip->addWidget(LMDSpinEdit5);
    strip->addStretch();
    main->addWidget(Panel2);

    Notebook2 = new QStackedWidget(this);
    Notebook2->setObjectName("Notebook2");
    main->addWidget(Notebook2, 1);

    // ---- Sequences
    auto* seq = new QWidget(Notebook2);
    auto* seqLayout = new QHBoxLayout(seq);
    auto* seqLeft = new QVBoxLayout;
    Label1 = SlimText(seq, "Label1", ColoursCaption());
    LMDSpinEdit1 = new QSpinBox(seq);
    LMDSpinEdit1->setObjectName("LMDSpinEdit1");
    LMDSpinEdit1->setRange(0, CombinatoricsMaxObjects);
    LMDSpinEdit1->setValue(3);
    Label2 = SlimText(seq, "Label2", "Length sequence");
    LMDSpinEdit2 = new QSpinBox(seq);
    LMDSpinEdit2->setObjectName("LMDSpinEdit2");
    // The lower bound of -1 lets a step below zero reach SequenceInputChanged, where
    // SequenceInputFits judges it together with the number of objects and the choice of
    // repetition.
    LMDSpinEdit2->setRange(-1, CombinatoricsLongestSequence);
    LMDSpinEdit2->setValue(3);
    RadioButton1 = new QRadioButton("Sequences with repetition", seq);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Sequences without repetition", seq);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setChecked(true);
    // Makes the painter for a page's own objects, tied to the spin box that holds their number.
    // The objects run down the columns: row 1 in column 2 is object 1 + 4 * 2 = 9. Cells from that
    // number on stay white, so a changed value only needs a repaint.
    auto objectCell = [this](QSpinBox* edit) {
        return [this, edit](QPainter& p, const QRect& r, int row, int column, bool) {
            const int32_t object = row + 4 * column;
            p.fillRect(r, Qt::white);
            if (object >= edit->value()) return;
            if (Characters()) {
                p.setPen(Qt::black);
                p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, SlimQ(ObjectLetter(object)));
            } else {
                p.fillRect(r, ObjectQColor(object));
            }
        };
    };
    DrawGrid1 = Grid(seq, "DrawGrid1", 4, objectCell(LMDSpinEdit1));
    SizeObjectGrid(DrawGrid1);
    seqLeft->addWidget(Label1);
    seqLeft->addWidget(LMDSpinEdit1);
    seqLeft->addWidget(Label2);
    seqLeft->addWidget(LMDSpinEdit2);
    seqLeft->addWidget(RadioButton1);
    seqLeft->addWidget(RadioButton2);
    seqLeft->addWidget(DrawGrid1);
    seqLeft->addStretch();
    seqLayout->addLayout(seqLeft);
    auto* seqMiddle = new QVBoxLayout;
    LMDGroupBox1 = new QGroupBox(seq);
    LMDGroupBox1->setObjectName("LMDGroupBox1");
    LMDGroupBox1->setMinimumHeight(110);
    Label12 = SlimText(LMDGroupBox1, "Label12");
    Label3 = SlimText(LMDGroupBox1, "Label3");
    Label4 = SlimText(LMDGroupBox1, "Label4");
    Label20 = SlimText(LMDGroupBox1, "Label20");
    Label24 = SlimText(LMDGroupBox1, "Label24");
    seqMiddle->addWidget(LMDGroupBox1);
    StepBar(seq, seqMiddle, "ToolBar2", {"BitBtn7", "LMDButton2", "BitBtn9", "LMDButton1", "fastBtn8", "BitBtn10"}, 0,
            {&BitBtn7, &LMDButton2, &BitBtn9, &LMDButton1, &fastBtn8, &BitBtn10});
    TreeBox(seq, seqMiddle, "ScrollBox1", "PaintBox1", ScrollBox1, PaintBox1);
    seqLayout->addLayout(seqMiddle, 1);
    // Column 0 holds the row number and column c the object at position c of the sequence. The
    // paths come from recorded, which tekenboom fills; CountSequences sets the column count to
    // seqK + 1, so column - 1 stays within a path.
    DrawGrid2 = Grid(seq, "DrawGrid2", 2, [this](QPainter& p, const QRect& r, int row, int column, bool) {
        p.fillRect(r, column == 0 ? palette().color(QPalette::Button) : QColor(Qt::white));
        if (sequences.countInt > CombinatoricsTreeLimit) return;
        p.setPen(Qt::black);
        if (column == 0) {
            p.drawText(r, Qt::AlignCenter, QString::number(row + 1));
            return;
        }
        // During a run recorded already holds all sequences, so rows beyond the leaves drawn so
        // far are left blank.
        if (row >= int(recorded.size()) || (running && row >= sequenceLeaves)) return;
        // Objects are recorded from 1 and the colours count from 0, hence the subtraction. A
        // recorded 1 becomes object 0, and 64 + 0 + 1 is the code of the letter A.
        const int32_t object = recorded[size_t(row)][size_t(column - 1)] - 1;
        if (Characters())
            p.drawText(r, Qt::AlignCenter, QString(QChar(64 + object + 1)));
        else
            DrawDisc(p, r, object);
    });
    // Room for the number column of 64, three objects of 25 each and 20 over: 159 pixels. Longer
    // sequences have to be scrolled.
    DrawGrid2->setFixedWidth(64 + 3 * 25 + 20);
    seqLayout->addWidget(DrawGrid2);
    Notebook2->addWidget(seq);

    // ---- Group
    auto* grp = new QWidget(Notebook2);
    auto* grpLayout = new QHBoxLayout(grp);
    auto* grpLeft = new QVBoxLayout;
    Label5 = SlimText(grp, "Label5", ColoursCaption());
    LMDSpinEdit4 = new QSpinBox(grp);
    LMDSpinEdit4->setObjectName("LMDSpinEdit4");
    LMDSpinEdit4->setRange(1, CombinatoricsMaxObjects);
    LMDSpinEdit4->setValue(4);
    Label6 = SlimText(grp, "Label6", "Size of group");
    LMDSpinEdit3 = new QSpinBox(grp);
    LMDSpinEdit3->setObjectName("LMDSpinEdit3");
    // The wide range lets impossible sizes through to GroupInputChanged, which puts back the last
    // accepted values when SequenceInputFits refuses them.
    LMDSpinEdit3->setRange(-1, 1000000);
    LMDSpinEdit3->setValue(3);
    DrawGrid3 = Grid(grp, "DrawGrid3", 4, objectCell(LMDSpinEdit4));
    SizeObjectGrid(DrawGrid3);
    grpLeft->addWidget(Label5);
    grpLeft->addWidget(LMDSpinEdit4);
    grpLeft->addWidget(Label6);
    grpLeft->addWidget(LMDSpinEdit3);
    grpLeft->addWidget(DrawGrid3);
    grpLeft->addStretch();
    grpLayout->addLayout(grpLeft);
    auto* grpMiddle = new QVBoxLayout;
    LMDGroupBox2 = new QGroupBox("Combinations", grp);
    LMDGroupBox2->setObjectName("LMDGroupBox2");
    LMDGroupBox2->setMinimumHeight(130);
    Label16 = SlimText(LMDGroupBox2, "Label16");
    Label7 = SlimText(LMDGroupBox2, "Label7");
    Label8 = SlimText(LMDGroupBox2, "Label8", "Calculation:");
    Label44 = SlimText(LMDGroupBox2, "Label44", "Variations");
    Label45 = SlimText(LMDGroupBox2, "Label45", "Permutations");
    Label47 = SlimText(LMDGroupBox2, "Label47", "=");
    Label9 = SlimText(LMDGroupBox2, "Label9");
    Label10 = SlimText(LMDGroupBox2, "Label10");
    Label11 = SlimText(LMDGroupBox2, "Label11");
    Label25 = SlimText(LMDGroupBox2, "Label25", "Notation:");
    Label26 = SlimText(LMDGroupBox2, "Label26", "(");
    Label27 = SlimText(LMDGroupBox2, "Label27", ")");
    Label28 = SlimText(LMDGroupBox2, "Label28");
    Label29 = SlimText(LMDGroupBox2, "Label29");
    // The brackets are enlarged so that they enclose two numbers, one above the other.
    for (QLabel* l : {Label26, Label27}) {
        QFont f = l->font();
        f.setPointSize(22);
        l->setFont(f);
    }
    GroupBar1 = SlimBar(LMDGroupBox2, "GroupBar1");
    GroupBar2 = SlimBar(LMDGroupBox2, "GroupBar2");
    grpMiddle->addWidget(LMDGroupBox2);
    StepBar(grp, grpMiddle, "ToolBar3", {"Bitbtn1", "LMDButton3", "LMDButton4", "LMDButton5", "LMDButton6", "BitBtn2"}, 1,
            {&Bitbtn1, &LMDButton3, &LMDButton4, &LMDButton5, &LMDButton6, &BitBtn2});
    TreeBox(grp, grpMiddle, "ScrollBox2", "PaintBox2", ScrollBox2, PaintBox2);
    grpLayout->addLayout(grpMiddle, 1);
    auto* grpRight = new QVBoxLayout;
    auto* panel8 = SlimText(grp, "Panel8", "All possible groups");
    grpRight->addWidget(panel8);
    // Row r shows group r of the last count, with the selected group on grey. The highlight
    // follows selectedGroup and not the grid's own selection, so it agrees with the group that is
    // passed to the tree.
    DrawGrid4 = Grid(grp, "DrawGrid4", 2, [this](QPainter& p, const QRect& r, int row, int column, bool) {
        p.setPen(Qt::black);
        if (column == 0) {
            p.fillRect(r, palette().color(QPalette::Button));
            p.drawText(r, Qt::AlignCenter, QString::number(row + 1));
            return;
        }
        p.fillRect(r, row == selectedGroup ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
        if (row >= int(groups.groups.size())) return;
        const std::vector<int32_t>& g = groups.groups[size_t(row)];
        if (Characters()) {
            QString text;
            for (int32_t o : g) text += " " + SlimQ(ObjectLetter(o));
            p.drawText(r, Qt::AlignCenter, groups.tooLarge ? QString(" ") : text);
            return;
        }
        // Discs of 15 pixels stand 18 apart, and the gap after the last one doesn't count: three
        // discs take 3 * 18 - 3 = 51 pixels, which are centred in the cell.
        const int k = int(g.size());
        const int left = r.left() + (r.width() - (k * 18 - 3)) / 2;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < k; ++i) {
            p.setBrush(ObjectQColor(g[size_t(i)]));
            p.drawEllipse(QRect(left + 18 * i, r.top() + 5, 15, std::max(4, r.height() - 10)));
        }
    });
    DrawGrid4->setFixedWidth(64 + 18 * 8 + 40);
    DrawGrid4->setColumnWidth(0, 64);
    DrawGrid4->setColumnWidth(1, 18 * 8 + 10);
    grpRight->addWidget(DrawGrid4, 1);
    grpLayout->addLayout(grpRight);
    Notebook2->addWidget(grp);

    // ---- Tables
    auto* tab = new QWidget(Notebook2);
    auto* tabLayout = new QVBoxLayout(tab);
    PageControl2 = new QTabWidget(tab);
    PageControl2->setObjectName("PageControl2");
    tabLayout->addWidget(PageControl2);
    auto* sheet4 = new QWidget;
    sheet4->setObjectName("TabSheet4");
    auto* s4 = new QHBoxLayout(sheet4);
    // Row 0 is the heading, so row r belongs to the number r - 1: row 1 shows 0! and row 4 shows
    // 3!.
    DrawGrid6 = Grid(sheet4, "DrawGrid6", 2, [this](QPainter& p, const QRect& r, int row, int column, bool selected) {
        p.fillRect(r, row == 0 || column == 0 ? palette().color(QPalette::Button)
                                               : selected ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
        p.setPen(Qt::black);
        if (row == 0) {
            QFont f = p.font();
            f.setBold(true);
            p.setFont(f);
            p.drawText(r.adjusted(10, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, column == 0 ? "n" : "n!");
            return;
        }
        QString text = column == 0 ? QString::number(row - 1) : SlimQ(FactorialText(row - 1));
        // The width is measured at every repaint, so a value replaced by this text comes back once
        // the column is wide enough.
        if (column == 1 && p.fontMetrics().horizontalAdvance(text) > r.width() - 10) text = "Too large to fit";
        p.drawText(r.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, text);
    });
    s4->addWidget(DrawGrid6, 1);
    auto* perm = new QWidget(sheet4);
    perm->setMinimumWidth(420);
    Label37 = SlimText(perm, "Label37", "Permutations");
    Label23 = SlimText(perm, "Label23");
    Label21 = SlimText(perm, "Label21");
    Label22 = SlimText(perm, "Label22");
    Label48 = SlimText(perm, "Label48");
    s4->addWidget(perm);
    PageControl2->addTab(sheet4, "Permutations");

    auto* sheet5 = new QWidget;
    sheet5->setObjectName("TabSheet5");
    auto* s5 = new QVBoxLayout(sheet5);
    auto* grids = new QHBoxLayout;
    // Makes the painter for a table of counts; row r stands for a choice of r - 1 out of tableN.
    // It keeps a pointer to the vector of texts, so a recount shows at the next repaint without a
    // new painter. Rows without a text stay empty.
    auto valueCell = [this](const char* header, std::vector<std::string>* texts) {
        return [this, header, texts](QPainter& p, const QRect& r, int row, int column, bool selected) {
            p.fillRect(r, row == 0 || column == 0 ? palette().color(QPalette::Button)
                                                   : selected ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
            p.setPen(Qt::black);
            if (row == 0) {
                p.drawText(r, Qt::AlignCenter, column == 0 ? "Choice" : header);
                return;
            }
            if (column == 0) {
                p.drawText(r, Qt::AlignCenter, SlimQ(rtl::Format("%d  out of  %d ", {row - 1, tableN})));
                return;
            }
            if (row - 1 >= int(texts->size())) return;
            QString text = SlimQ((*texts)[size_t(row - 1)]);
            if (p.fontMetrics().horizontalAdvance(text) > r.width() - 10) text = "Too large to fit";
            p.drawText(r.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        };
    };
    DrawGrid7 = Grid(sheet5, "DrawGrid7", 2, valueCell("Number of variations", &variationTexts));
    DrawGrid5 = Grid(sheet5, "DrawGrid5", 2, valueCell("Number of combinations", &combinationTexts));
    grids->addWidget(DrawGrid7);
    grids->addWidget(DrawGrid5);
    s5->addLayout(grids, 1);
    auto* labels = new QWidget(sheet5);
    labels->setMinimumHeight(230);
    Label35 = SlimText(labels, "Label35", "Variations");
    Label36 = SlimText(labels, "Label36", "Combinations");
    Label14 = SlimText(labels, "Label14", "Calculation");
    Label15 = SlimText(labels, "Label15");
    Label18 = SlimText(labels, "Label18");
    Label56 = SlimText(labels, "Label56");
    Label19 = SlimText(labels, "Label19", "Notations: V");
    Label40 = SlimText(labels, "Label40", "Group");
    Label41 = SlimText(labels, "Label41", "Sequences");
    Label30 = SlimText(labels, "Label30");
    Label31 = SlimText(labels, "Label31", "V");
    Label32 = SlimText(labels, "Label32");
    Label49 = SlimText(labels, "Label49");
    Label13 = SlimText(labels, "Label13");
    teller = SlimText(labels, "teller");
    noemer = SlimText(labels, "noemer");
    TableBar = SlimBar(labels, "TableBar");
    Label17 = SlimText(labels, "Label17");
    Label50 = SlimText(labels, "Label50", "Notations");
    Label38 = SlimText(labels, "Label38", "(");
    Label39 = SlimText(labels, "Label39", ")");
    for (QLabel* l : {Label38, Label39}) {
        QFont f = l->font();
        f.setPointSize(22);
        l->setFont(f);
    }
    boven = SlimText(labels, "boven");
    onder = SlimText(labels, "onder");
    Label46 = SlimText(labels, "Label46", "C");
    Label52 = SlimText(labels, "Label52");
    Label51 = SlimText(labels, "Label51");
    Label53 = SlimText(labels, "Label53");
    Label54 = SlimText(labels, "Label54", "C");
    Label55 = SlimText(labels, "Label55");
    for (QLabel* l : {Label30, Label31, Label32, Label53, Label54, Label55, Label40, Label41, Label52, Label51}) {
        QFont f = l->font();
        // Sets the small figures and letters of the notations two points smaller than normal, but
        // no smaller than 6 points.
        f.setPointSize(std::max(6, f.pointSize() - 2));
        l->setFont(f);
    }
    s5->addWidget(labels);
    PageControl2->addTab(sheet5, "Variations/Combinations");
    PageControl2->setCurrentIndex(1);
    Notebook2->addWidget(tab);

    // One notice serves both trees. tekenboom and tekengroep move it into their own scroll box
    // before showing it, and hide it only when it is in theirs.
    Panel11 = new common::trednotice(this);
    Panel11->setObjectName("Panel11");
    Panel11->hide();
    // The layout of a tree depends on the size of its viewport, so eventFilter has to hear of a
    // resize.
    ScrollBox1->viewport()->installEventFilter(this);
    ScrollBox2->viewport()->installEventFilter(this);
    DrawGrid4->installEventFilter(this);
    // StepBar keeps no pointer to the tool bar it makes, so it is looked up by its object name.
    if (QWidget* bar = findChild<QWidget*>(QStringLiteral("ToolBar2")))
        bar->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    hints = new common::thintset(this);

    // The factorial table lives to the end of the program; its first window fills it.
    FillFactorialTable();
    DrawGrid6->setRowCount(int(FactorialTable.size()));
    // A thin strip above the table grids' columns to widen them by dragging, as their fixed row
    // does in the design: a value that did not fit shows again.
    for (QTableWidget* g : {DrawGrid6, DrawGrid7, DrawGrid5}) {
        g->setHorizontalHeaderLabels({QString(), QString()});
        g->horizontalHeader()->setFixedHeight(6);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        g->horizontalHeader()->show();
    }
    // The largest choice is the last index of the factorial table, so each factorial up to that
    // number has an entry. The table has to be filled before this line.
    LMDSpinEdit5->setRange(0, int(FactorialTable.size()) - 1);
    LMDSpinEdit5->setValue(3);

    // The signals are connected only now, so the starting values set above don't call the
    // handlers.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int) { TabControl1Change(); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { SequenceInputChanged(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { SequenceInputChanged(); });
    // clicked reports only the user's own clicks, so a setChecked in the code doesn't start a
    // recount.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { SequenceInputChanged(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { SequenceInputChanged(); });
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this] { GroupInputChanged(true); });
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this] { GroupInputChanged(false); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connect(LMDSpinEdit5, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit5Change(); });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] {
        if (Page() == TablesPage) {
            // The number of objects belongs to the tables of variations and combinations, the
            // second sheet, and not to the factorials.
            const bool on = PageControl2->currentIndex() == 1;
            Label34->setVisible(on);
            LMDSpinEdit5->setVisible(on);
        }
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] {
        Redraw();
        // During a run the lists follow the number of leaves drawn, so the check box shows or
        // hides them only when idle.
        if (!running) {
            DrawGrid2->setVisible(CheckBox1->isChecked());
            DrawGrid4->setVisible(CheckBox1->isChecked());
        }
    });
    connect(DrawGrid4, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // A row below 0 means that there is no current cell. The second test spares a redraw when
        // the grid reports the group that is already selected.
        if (row < 0 || row == selectedGroup) return;
        selectedGroup = row;
        tekengroep(row);
    });
    connect(DrawGrid6, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 1) RemakeTableLabels();
    });
    // Links the two tables so that they always stand on the same choice. Choosing row 3 in one
    // sets row 3 in the other, whose own signal then finds combining set and returns; without the
    // flag each grid would answer the other. The labels are made once, after both grids have
    // moved.
    auto combine = [this](QTableWidget* from, QTableWidget* to) {
        connect(from, &QTableWidget::currentCellChanged, this, [this, to](int row, int, int, int) {
            if (combining || row < 1) return;
            combining = true;
            // A grid without a current column gets the value column.
            to->setCurrentCell(row, to->currentColumn() < 0 ? 1 : to->currentColumn());
            combining = false;
            RemakeTableLabels();
        });
    };
    combine(DrawGrid7, DrawGrid5);
    combine(DrawGrid5, DrawGrid7);
    connect(BitBtn7, &QToolButton::clicked, this, [this] { startsimuleren(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { stop(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { stop(); });
    RepeatButton(Bitbtn1, [this] { startsimuleren(); });
    for (QToolButton* b : {LMDButton2, LMDButton3}) RepeatButton(b, [this] { BackToBeginning(); });
    for (QToolButton* b : {BitBtn9, LMDButton4, LMDButton1, LMDButton5})
        RepeatButton(b, [this, b] { StepButton(b); });
    for (QToolButton* b : {fastBtn8, LMDButton6}) RepeatButton(b, [this] { ShowEverything(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(CombinatoricsHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { accept(); });
}

Tslimform::~Tslimform() = default;

bool Tslimform::Characters() const { return RadioButton4->isChecked(); }
int Tslimform::Page() const { return TabControl1->currentIndex(); }

// Autorepeat makes Qt send clicked again and again while the button is held down, so the given
// action has to bear being repeated.
void Tslimform::RepeatButton(QToolButton* b, std::function<void()> click) {
    b->setAutoRepeat(true);
    connect(b, &QToolButton::clicked, this, std::move(click));
    // While held, the repeats report released with the button still down; the real release
    // switches the repeating step off.
    connect(b, &QToolButton::released, this, [this, b] {
        if (!b->isDown()) Timer1->stop();
    });
}

// Start works only when idle, the other step buttons only during a run. The buttons of both pages
// are set together, because they share the one running flag.
void Tslimform::SetStepButtons() {
    for (QToolButton* b : {BitBtn7, Bitbtn1}) b->setEnabled(!running);
    for (QToolButton* b : {LMDButton2, BitBtn9, LMDButton1, fastBtn8, BitBtn10, LMDButton3, LMDButton4, LMDButton5,
                           LMDButton6, BitBtn2})
        b->setEnabled(running);
}

namespace {

QFont TreeFont() {
    QFont f("Arial");
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

// The sizes of the texts, the room in the viewport and the number of levels and rows go into the
// metrics. The same tree can therefore get other metrics after the window is resized.
ttreemetrics Metrics(QScrollArea* box, int32_t k, int32_t rows) {
    const QFontMetrics fm(TreeFont());
    return CountingTreeMetrics(fm.horizontalAdvance("WWWWWWWWWWWW"), fm.horizontalAdvance("WWW"), fm.height(),
                               fm.height(), box->viewport()->width(), box->viewport()->height(), k, rows);
}

}  // namespace

// Uses seqN and seqK, the last accepted input, instead of the spin boxes. The number of leaves
// comes from the last count, so CountSequences has to run after each change of input and before
// this.
ttreeshape Tslimform::SequenceShape() const {
    ttreeshape s;
    s.n = seqN;
    s.k = seqK;
    s.repetition = RadioButton1->isChecked();
    s.leaves = sequences.countInt;
    s.metrics = Metrics(ScrollBox1, seqK, sequences.countInt);
    return s;
}

// The tree of the Group page shows variations, picks in which the order counts, and the list
// beside it the groups they fall into. For 4 objects in groups of 3 that is 4 * 3 * 2 = 24 leaves
// and 24 / 6 = 4 groups.
ttreeshape Tslimform::GroupShape() const {
    ttreeshape s;
    s.n = groupN;
    s.k = groupK;
    s.repetition = false;
    s.leaves = groups.variations;
    s.metrics = Metrics(ScrollBox2, groupK, groups.variations);
    return s;
}

void Tslimform::Show(QLabel* box, QImage& picture, const ttreeshape& s, bool scroll, QScrollArea* area) {
    box->setPixmap(QPixmap::fromImage(picture));
    box->resize(picture.size());
    // tekenboom and tekengroep hide this widget when the input has no tree, so it has to be shown
    // again here.
    area->widget()->show();
    if (scroll) {
        // Centres the tree vertically: a picture 500 high in a viewport of 300 scrolls to 100. A
        // picture that fits stays at the top.
        const int middle = (picture.height() - area->viewport()->height()) / 2;
        area->verticalScrollBar()->setValue(middle > 0 ? middle : 0);
    }
    (void)s;
}

// ---------------------------------------------------------------- Sequences page

void Tslimform::PlaceSequenceLabels() {
    const int top = 20;
    Put(Label12, 10, top);
    Put(Label3, 10, top + 22);
    const int end = Put(Label4, 10, top + 52);
    // Without a calculation the notation moves to the left margin instead of leaving a gap.
    const int x = Label4->text().isEmpty() ? 10 : end + 20;
    const int right = Put(Label20, x, top + 52);
    Put(Label24, right + 2, top + 46);  // the exponent, raised
}

// The recorded paths belong to the old input and are dropped at once; tekenboom(true) fills them
// again. The call is qualified because this method hides the free function of the same name.
void Tslimform::CountSequences() {
    recorded.clear();
    sequences = stats::CountSequences(seqN, seqK, RadioButton1->isChecked());
    LMDGroupBox1->setTitle(SlimQ(sequences.caption));
    Label3->setText(SlimQ(sequences.result));
    Label4->setText(SlimQ(sequences.calculation));
    Label20->setText(SlimQ(sequences.notation));
    Label24->setText(SlimQ(sequences.exponent));
    DrawGrid2->setColumnCount(seqK + 1);
    DrawGrid2->setColumnWidth(0, 64);
    for (int c = 1; c <= seqK && c < 64; ++c) DrawGrid2->setColumnWidth(c, 25);
    DrawGrid2->setRowCount(SequenceListRows(sequences));
}

// Draws the tree of sequences: all of it when idle with the tree switched on, the first
// sequenceSteps nodes during a run. With record set it also collects the sequences for the list,
// which is needed after each new count. The labels, the list and the notice are brought into line
// with the same state.
void Tslimform::tekenboom(bool record) {
    const bool repetition = RadioButton1->isChecked();
    Label12->setText(SlimQ(SelectionText(seqN, seqK, Characters())));
    // Without repetition a sequence can't be longer than the number of objects, so there is no
    // tree to draw: the notice takes its place.
    if (!repetition && seqN < seqK) {
        Panel11->setParent(ScrollBox1);
        Panel11->ShowMessage("Sequences too large");
        ScrollBox1->widget()->hide();
        PlaceSequenceLabels();
        return;
    }
    const ttreeshape s = SequenceShape();
    sequenceMetrics = s.metrics;
    const int32_t total = CountingTreeNodes(s);
    // During a run the answer stays hidden until the last node has been drawn, unless the tree
    // option is on.
    const bool results = CheckBox1->isChecked() || (running && sequenceSteps == total);
    for (QLabel* l : {Label3, Label4, Label20, Label24}) l->setVisible(results);
    PlaceSequenceLabels();
    // From this limit on the method returns before it makes nodes or a picture, which keeps the
    // work and the size of the image bounded.
    if (sequences.countInt >= CombinatoricsTreeLimit) {
        PaintBox1->resize(ScrollBox1->viewport()->size());
        PaintBox1->setPixmap(QPixmap());
        Panel11->setParent(ScrollBox1);
        Panel11->ShowMessage("Sequences too large");
        DrawGrid2->viewport()->update();
        return;
    }
    if (Panel11->parentWidget() == ScrollBox1) Panel11->hide();
    const QSize size(CountingTreeWidth(s), CountingTreeHeight(s));
    // A new picture only when the tree changes its size, not at every step.
    if (sequencePicture.size() != size) sequencePicture = QImage(size, QImage::Format_RGB32);
    std::vector<ttreenode> nodes;
    if (running) {
        nodes = CountingTreeNodes(s, sequenceSteps);
        // A node with a leaf number above 0 ends a complete sequence, so this counts the sequences
        // finished so far.
        sequenceLeaves = int32_t(std::count_if(nodes.begin(), nodes.end(), [](const ttreenode& n) { return n.leaf > 0; }));
        DrawGrid2->setVisible(sequenceLeaves > 0);
        if (sequenceLeaves == 0) DrawGrid2->setRowCount(1);
        else DrawGrid2->setRowCount(std::max(DrawGrid2->rowCount(), sequenceLeaves));
    } else {
        DrawGrid2->setVisible(CheckBox1->isChecked());
        DrawGrid2->setRowCount(SequenceListRows(sequences));
        if (CheckBox1->isChecked() || record) nodes = CountingTreeNodes(s, total);
    }
    if (record) {
        recorded.clear();
        // The list needs all the sequences even if the run has drawn only part of the tree. When
        // idle, nodes already holds the complete tree.
        for (const ttreenode& n : running ? CountingTreeNodes(s, total) : nodes)
            if (n.leaf > 0) {
                std::vector<int32_t> path;
                // Stored from 1, as the painter of DrawGrid2 expects: the path 0, 2, 1 becomes 1,
                // 3, 2.
                for (int32_t o : n.path) path.push_back(o + 1);
                recorded.push_back(path);
            }
    }
    ttreedrawing d;
    d.characters = Characters();
    // The nodes may have been made only for recording, so the drawing is told separately whether
    // the tree is to be seen.
    d.showTree = running || CheckBox1->isChecked();
    {
        // The block ends the canvas before Show turns the picture into a pixmap.
        canvas::tcanvas c(sequencePicture);
        DrawCountingTree(c, s, nodes, d);
    }
    // The scroll box is centred only after new input; a step or a repaint leaves it where the user
    // put it.
    Show(PaintBox1, sequencePicture, s, record, ScrollBox1);
    DrawGrid2->viewport()->update();
}

// Takes over new input only when it fits. Until then seqN and seqK keep the last good values,
// which are also what a refusal puts back. A run is ended first, since its steps belong to the old
// tree.
void Tslimform::SequenceInputChanged() {
    if (!prepared) return;
    stop();
    const bool repetition = RadioButton1->isChecked();
    const int32_t n = LMDSpinEdit1->value(), k = LMDSpinEdit2->value();
    if (!SequenceInputFits(n, k, repetition)) {
        // Refused: the edits and the choice keep what they had.
        const QSignalBlocker b1(LMDSpinEdit1), b2(LMDSpinEdit2), b3(RadioButton1), b4(RadioButton2);
        LMDSpinEdit1->setValue(seqN);
        LMDSpinEdit2->setValue(seqK);
        // If even the old numbers don't fit the new choice, the choice itself was the cause, so
        // the other button is checked again.
        if (!SequenceInputFits(seqN, seqK, repetition)) (repetition ? RadioButton2 : RadioButton1)->setChecked(true);
        return;
    }
    seqN = n;
    seqK = k;
    CountSequences();
    tekenboom(true);
    DrawGrid1->viewport()->update();
}

// ---------------------------------------------------------------- Group page

void Tslimform::PlaceGroupLabels() {
    // Lays the formula out from left to right: each part starts where the one before it ended, and
    // x carries that edge along. All texts have to be set before this call, since the widths come
    // from them.
    const int top = 20;
    Put(Label16, 10, top);
    Put(Label7, 10, top + 20);
    int x = Put(Label8, 10, top + 56) + 10;
    const int y = top + 46;
    x = Fraction(Label44, Label45, GroupBar1, x, y, 5) + 5;
    x = Put(Label47, x, top + 56) + 5;
    x = Fraction(Label9, Label10, GroupBar2, x, y, 0) + 5;
    x = Put(Label11, x, top + 56) + 25;
    x = Put(Label25, x, top + 56) + 5;
    x = Put(Label26, x, y - 2);
    Label28->adjustSize();
    Label29->adjustSize();
    // The two numbers between the brackets have no bar, so they are centred here on the wider one
    // instead of by Fraction.
    const int w = std::max(Label28->width(), Label29->width());
    Label28->move(x + (w - Label28->width()) / 2, y);
    Label29->move(x + (w - Label29->width()) / 2, y + Label28->height() + 4);
    Put(Label27, x + w, y - 2);
}

// Counts the groups for the values in the spin boxes and draws their tree with the given group
// marked. Unlike tekenboom it reads the input and counts anew at each call, so callers that only
// want a redraw pass the current selectedGroup.
void Tslimform::tekengroep(int selected) {
    selectedGroup = selected;
    groupN = LMDSpinEdit4->value();
    groupK = LMDSpinEdit3->value();
    // No group can be larger than the number of objects. The count is still made, so that groups
    // belongs to the current input, but the list is emptied and the notice replaces the tree.
    if (groupN < groupK) {
        groups = CountGroups(groupN, groupK);
        Panel11->setParent(ScrollBox2);
        Panel11->ShowMessage("Sequences too large");
        ScrollBox2->widget()->hide();
        DrawGrid4->setRowCount(0);
        return;
    }
    groups = CountGroups(groupN, groupK);
    Label9->setText(SlimQ(groups.numerator));
    Label10->setText(SlimQ(groups.denominator));
    Label11->setText(SlimQ(groups.equals));
    Label28->setText(QString::number(groupN));
    Label29->setText(QString::number(groupK));
    Label16->setText(SlimQ(SelectionText(groupN, groupK, Characters())));
    Label7->setText(SlimQ(groups.groupsText));
    PlaceGroupLabels();
    DrawGrid4->setRowCount(groups.groupsCount);
    // Idle with "Show tree", the whole tree; an animation keeps its step.
    if (CheckBox1->isChecked() && !running) groupSteps = groups.totalNodes;

    // The tree, up to the step counter.
    DrawGrid4->viewport()->update();
    const ttreeshape s = GroupShape();
    groupMetrics = s.metrics;
    // The counts and texts above are up to date by now; only the picture is left out for a tree
    // this large.
    if (groups.variations >= CombinatoricsTreeLimit) {
        PaintBox2->resize(ScrollBox2->viewport()->size());
        PaintBox2->setPixmap(QPixmap());
        Panel11->setParent(ScrollBox2);
        Panel11->ShowMessage("Sequences too large");
        return;
    }
    if (Panel11->parentWidget() == ScrollBox2) Panel11->hide();
    // The calculation gives the answer away, so during a run it appears only when the counter has
    // reached the last node, or when the tree option is on.
    const bool results = CheckBox1->isChecked() || (running && groupSteps == groups.totalNodes);
    for (QWidget* l : std::initializer_list<QWidget*>{Label7, Label8, Label9, Label10, Label11, Label25, Label26,
                                                      Label27, Label28, Label29, Label44, Label45, Label47, GroupBar1,
                                                      GroupBar2})
        l->setVisible(results);
    const QSize size(CountingTreeWidth(s), CountingTreeHeight(s));
    if (groupPicture.size() != size) groupPicture = QImage(size, QImage::Format_RGB32);
    std::vector<ttreenode> nodes;
    // A group of size 0 has no picks, so no nodes are asked for.
    if ((running || CheckBox1->isChecked()) && groupK > 0) nodes = CountingTreeNodes(s, groupSteps);
    if (running) {
        // Several leaves can belong to one group: A C B is the same group as A B C and adds no
        // row. The list is therefore as long as the highest group number reached plus one, not as
        // long as the number of leaves.
        groupLeaves = 0;
        int32_t rows = 0;
        for (const ttreenode& n : nodes)
            if (n.leaf > 0) {
                ++groupLeaves;
                rows = std::max(rows, GroupNumber(n.path, groupN) + 1);
            }
        DrawGrid4->setVisible(groupLeaves > 0);
        DrawGrid4->setRowCount(groupLeaves > 0 ? rows : 1);
    } else {
        DrawGrid4->setVisible(CheckBox1->isChecked());
        DrawGrid4->setRowCount(groups.groupsCount);
    }
    ttreedrawing d;
    d.characters = Characters();
    d.showTree = running || CheckBox1->isChecked();
    d.groups = true;
    // Passes the chosen group to the drawing, which is why a click in the list ends in a redraw of
    // the tree.
    d.selectedGroup = selectedGroup;
    d.title = "All possible variations";
    {
        canvas::tcanvas c(groupPicture);
        DrawCountingTree(c, s, nodes, d);
    }
    Show(PaintBox2, groupPicture, s, true, ScrollBox2);
}

// A run ends before the new input is looked at. Refused input is replaced by groupN and groupK,
// which tekengroep last took over; the blockers keep that from calling this handler again. The
// grid of objects needs a repaint only when their number changed.
void Tslimform::GroupInputChanged(bool objects) {
    stop();
    const int32_t n = LMDSpinEdit4->value(), k = LMDSpinEdit3->value();
    if (!SequenceInputFits(n, k, false)) {
        const QSignalBlocker b1(LMDSpinEdit4), b2(LMDSpinEdit3);
        LMDSpinEdit4->setValue(groupN);
        LMDSpinEdit3->setValue(groupK);
        return;
    }
    if (objects) DrawGrid3->viewport()->update();
    {
        // Moving to the first row would otherwise call tekengroep through the grid's signal, while
        // it is called explicitly below.
        const QSignalBlocker block(DrawGrid4);
        DrawGrid4->setCurrentCell(0, 1);
    }
    tekengroep(0);
}

// Serves both buttons, as colours and characters differ only in how the same objects are drawn.
// The sequences stay as recorded, so tekenboom needn't record them again.
void Tslimform::RadioButton3Click() {
    const char* what = Characters() ? "Number of characters" : ColoursCaption();
    Label1->setText(what);
    Label5->setText(what);
    for (QTableWidget* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4}) g->viewport()->update();
    tekengroep(selectedGroup);
    tekenboom(false);
    RemakeTableLabels();
}

// ---------------------------------------------------------------- step control

void Tslimform::startsimuleren() {
    sequenceSteps = groupSteps = 0;
    Timer1->stop();
    running = true;
    SetStepButtons();
    if (Page() == GroupPage) {
        DrawGrid4->setVisible(CheckBox1->isChecked());
        DrawGrid4->setRowCount(0);
        tekengroep(selectedGroup);
    } else {
        tekenboom(false);
        DrawGrid2->setRowCount(0);
    }
}

void Tslimform::Redraw() {
    if (Page() == GroupPage)
        tekengroep(selectedGroup);
    else
        tekenboom(false);
}

// Only the counter of the current page moves; the redraw then makes the nodes anew up to that
// counter, so a step back needs no undoing of what was drawn.
void Tslimform::Step(bool ahead) {
    if (Page() == GroupPage)
        groupSteps = StepCounter(groupSteps, groups.totalNodes, ahead);
    else
        sequenceSteps = StepCounter(sequenceSteps, sequences.totalNodes, ahead);
    Redraw();
}

void Tslimform::StepButton(QToolButton* b) {
    forward = b->property("Tag").toInt() == 1;
    // Qt reports the release before the click: a click after the mouse came up (or from the
    // keyboard) steps once, a repeat while held restarts the repeating step.
    if (b->isDown())
        Timer1->start(600);
    else
        Timer1->stop();
    Step(forward);
}

void Tslimform::Timer1Timer() {
    // A tick can still come after the run has ended; it must not move the counters, which stop has
    // put at their totals.
    if (!running) return;
    // start(600) in StepButton also left the interval at 600 ms, so the first tick puts it back to
    // 100.
    Timer1->setInterval(100);
    Step(forward);
}

// The run goes on, only the counter returns to 0. The redraw hides the list again, since no leaf
// is left.
void Tslimform::BackToBeginning() {
    if (Page() == GroupPage) {
        groupSteps = 0;
        DrawGrid4->setRowCount(0);
    } else {
        sequenceSteps = 0;
        DrawGrid2->setRowCount(0);
    }
    Redraw();
}

// Puts the counter at the total, which also makes the redraw show the labels with the answer. The
// run isn't ended, so stepping back from the complete tree is still possible.
void Tslimform::ShowEverything() {
    if (Page() == GroupPage) {
        groupSteps = groups.totalNodes;
        DrawGrid4->show();
        DrawGrid4->setRowCount(groups.groupsCount);
        tekengroep(selectedGroup);
    } else {
        sequenceSteps = sequences.totalNodes;
        DrawGrid2->show();
        DrawGrid2->setRowCount(SequenceListRows(sequences));
        tekenboom(false);
    }
}

// May be called when nothing is running, as the input handlers do. Both counters go to their
// totals, which stand for a complete tree, and both lists get their full length again. was keeps
// the old state, so that the groups are drawn again only if a run really ended.
void Tslimform::stop() {
    const bool was = running;
    running = false;
    Timer1->stop();
    SetStepButtons();
    sequenceSteps = sequences.totalNodes;
    DrawGrid2->setVisible(CheckBox1->isChecked());
    DrawGrid4->setVisible(CheckBox1->isChecked());
    DrawGrid2->setRowCount(SequenceListRows(sequences));
    // For a count marked as too large the list stays empty.
    DrawGrid4->setRowCount(groups.tooLarge ? 0 : groups.groupsCount);
    groupSteps = groups.totalNodes;
    if (was && Page() == GroupPage) tekengroep(selectedGroup);
}

// ---------------------------------------------------------------- Tables page

void Tslimform::berekenvariaties() {
    // The width is measured from the new texts and is at least that of the heading plus 10. With a
    // heading of 120 and a longest number of 200 it becomes max(130, 200) + 20 = 220. It is only a
    // wish: maakbreed fits it to the grid.
    variationTexts = VariationTexts(tableN);
    const QFontMetrics fm(DrawGrid7->font());
    variationWidth = fm.horizontalAdvance("Number of variations") + 10;
    for (const std::string& t : variationTexts) variationWidth = std::max(variationWidth, int32_t(fm.horizontalAdvance(SlimQ(t))));
    variationWidth += 20;
}

void Tslimform::berekencombinaties() {
    // Works as berekenvariaties does, with the font of its own grid. Both have to run before
    // maakbreed and maaklabels, which use the widths and the texts.
    combinationTexts = CombinationTexts(tableN);
    const QFontMetrics fm(DrawGrid5->font());
    combinationWidth = fm.horizontalAdvance("Number of combinations") + 10;
    for (const std::string& t : combinationTexts)
        combinationWidth = std::max(combinationWidth, int32_t(fm.horizontalAdvance(SlimQ(t))));
    combinationWidth += 20;
}

// In a grid 400 wide, the first column of 110 and a margin of 20 leave 270. A wish of 220 is
// granted, one of 500 is cut to 270, and numbers that don't fit are then replaced by a remark in
// the cell. If the grid has no room to speak of yet, the wish is taken whole.
void Tslimform::maakbreed() {
    for (auto [grid, width] : {std::pair{DrawGrid7, variationWidth}, std::pair{DrawGrid5, combinationWidth}}) {
        grid->setColumnWidth(0, 110);
        const int room = grid->width() - grid->columnWidth(0) - 20;
        grid->setColumnWidth(1, room > 0 ? std::min(width, room) : width);
    }
}

void Tslimform::maaklabels(int p, int k) {
    // Both numbers may come from a heading row or from a grid without a current row, which gives
    // -1 or -2, so they are brought into range first. After that p is a valid index in the
    // factorial table and k lies between 0 and tableN.
    if (p < 0) p = 0;
    if (p >= int(FactorialTable.size())) p = int(FactorialTable.size()) - 1;
    if (k < 0) k = 0;
    if (k > tableN) k = tableN;
    // The texts may be shorter than the table, in which case an empty text is passed on instead of
    // reading past the end.
    const std::string v = k < int(variationTexts.size()) ? variationTexts[size_t(k)] : "";
    const std::string c = k < int(combinationTexts.size()) ? combinationTexts[size_t(k)] : "";
    const ttabletexts t = TableTexts(p, tableN, k, v, c);
    const QString n = QString::number(tableN), kk = QString::number(k);
    // Permutations sheet.
    Put(Label37, 10, 10);
    // Long counts and calculations wrap within the panel, each text below the one before; the
    // notation goes under the calculation when the line has no room left for it.
    const int room = std::max(Label22->parentWidget()->width(), Label22->parentWidget()->minimumWidth()) - 20;
    auto wrapped = [room](QLabel* l, const std::string& text, int y) {
        // Wrapping may still be on from an earlier, longer text; it has to be off for Put to
        // measure the text on one line.
        l->setWordWrap(false);
        l->setText(SlimQ(text));
        Put(l, 10, y);
        if (l->width() > room) {
            l->setWordWrap(true);
            l->resize(room, l->heightForWidth(room));
        }
        // The next text starts at least 30 lower. From y = 40, a label 16 high gives max(70, 64) =
        // 70, and one wrapped to a height of 48 gives max(70, 96) = 96.
        return std::max(y + 30, l->y() + l->height() + 8);
    };
    int y = wrapped(Label23, t.objects, 40);
    y = wrapped(Label21, t.sequences, y);
    wrapped(Label22, t.calculation, y);
    const int end = Label22->x() + Label22->width();
    Label48->setText(SlimQ(t.notation));
    Label48->adjustSize();
    // With a room of 400 and a calculation that ends at 300, a notation 80 wide comes to 400 and
    // stays on the line; one 100 wide comes to 420, more than 410, and goes underneath.
    if (end + 20 + Label48->width() > room + 10)
        Put(Label48, 10, Label22->y() + Label22->height() + 6);
    else
        Put(Label48, end + 20, Label22->y());
    // Variations.
    Put(Label35, 10, 5);
    Label15->setText(SlimQ(t.selection));
    Put(Label15, 10, 28);
    Label18->setText(SlimQ(t.variations));
    Put(Label18, 10, 48);
    Label56->setText(SlimQ(t.variationCalculation));
    const int calc = Put(Label56, 10, 70);
    // The notation moves to the left margin when there is no calculation to stand behind.
    int x = Put(Label19, t.variationCalculation.empty() ? 10 : calc + 30, 70);
    Label40->setText(n);
    Label41->setText(kk);
    Put(Label40, x, 64);
    // The two numbers stand above each other at the same x, so what follows starts 20 to the right
    // of the wider one.
    x = std::max(Put(Label41, x, 80), x + Label40->width()) + 20;
    Label30->setText(n);
    Label32->setText(kk);
    x = Put(Label30, x, 72);
    x = Put(Label31, x, 70);
    Put(Label32, x, 72);
    // Combinations.
    Put(Label36, 10, 105);
    Label49->setText(SlimQ(t.selection));
    Put(Label49, 10, 128);
    Label13->setText(SlimQ(t.groups));
    Put(Label13, 10, 148);
    x = Put(Label14, 10, 180) + 10;
    teller->setText(SlimQ(t.numerator));
    noemer->setText(SlimQ(t.denominator));
    // The calculation continues behind the fraction, so x is carried through in the same way as in
    // PlaceGroupLabels.
    x = Fraction(teller, noemer, TableBar, x, 170, 0) + 20;
    Label17->setText(SlimQ(t.equals));
    x = Put(Label17, x, 180) + 30;
    x = Put(Label50, x, 180) + 10;
    x = Put(Label38, x, 168);
    boven->setText(n);
    onder->setText(kk);
    boven->adjustSize();
    onder->adjustSize();
    const int w = std::max(boven->width(), onder->width());
    boven->move(x + (w - boven->width()) / 2, 170);
    onder->move(x + (w - onder->width()) / 2, 190);
    x = Put(Label39, x + w, 168) + 30;
    const int cx = Put(Label46, x, 180);
    Label52->setText(n);
    Label51->setText(kk);
    Put(Label52, cx, 172);
    x = std::max(Put(Label51, cx, 190), cx + Label52->width()) + 20;
    Label53->setText(n);
    Label55->setText(kk);
    x = Put(Label53, x, 182);
    x = Put(Label54, x, 180);
    Put(Label55, x, 182);
    if (CombinatoricsColorSpelling)
        Label7->setText(SlimQ(SelectionText(LMDSpinEdit4->value(), LMDSpinEdit3->value(), Characters())));
}

// Row 0 of each table is its heading, so the number belonging to a row is one less. DrawGrid7 can
// speak for DrawGrid5 as well, since the two are kept on the same row.
void Tslimform::RemakeTableLabels() {
    maaklabels(DrawGrid6->currentRow() - 1, DrawGrid7->currentRow() - 1);
}

// The order matters: the texts are made for the new tableN first, then the rows and widths follow
// from them, and the labels come last. Each table has tableN + 2 rows, the heading and the choices
// 0 to tableN, so 5 rows for 3 objects.
void Tslimform::LMDSpinEdit5Change() {
    if (!prepared) return;
    tableN = LMDSpinEdit5->value();
    berekenvariaties();
    berekencombinaties();
    DrawGrid7->setRowCount(tableN + 2);
    DrawGrid5->setRowCount(tableN + 2);
    maakbreed();
    DrawGrid7->viewport()->update();
    DrawGrid5->viewport()->update();
    RemakeTableLabels();
}

// ---------------------------------------------------------------- window

void Tslimform::prepareform() {
    prepareeditorbuttons(editorbutton);
    const int32_t rows = ActiveProfile().selbol_max_permutatie;
    // No more value rows than the factorial table has entries.
    if (rows >= 5 && rows <= 110) DrawGrid6->setRowCount(std::min<int>(rows, int(FactorialTable.size()) + 1));
    DrawGrid6->setColumnWidth(0, 50);
    DrawGrid6->setColumnWidth(1, 150);
    for (QTableWidget* g : {DrawGrid7, DrawGrid5}) g->setRowHeight(0, 2 * g->verticalHeader()->defaultSectionSize());
    seqN = LMDSpinEdit1->value();
    seqK = LMDSpinEdit2->value();
    groupN = LMDSpinEdit4->value();
    groupK = LMDSpinEdit3->value();
    sequenceSteps = seqK;
    running = false;
    // Only a click on the box has a handler, so setting it here draws nothing; the calls below do
    // that.
    CheckBox1->setChecked(ActiveProfile().selbol_toonperm);
    CountSequences();
    tekenboom(true);
    tekengroep(0);
    tableN = LMDSpinEdit5->value();
    berekencombinaties();
    berekenvariaties();
    DrawGrid7->setRowCount(tableN + 2);
    DrawGrid5->setRowCount(tableN + 2);
    maakbreed();
    // Row 4 stands for 3!, or the last row is taken if the table is shorter. In the other tables
    // row 4 is the choice of 3, and DrawGrid5 follows DrawGrid7.
    DrawGrid6->setCurrentCell(std::min(4, DrawGrid6->rowCount() - 1), 1);
    DrawGrid7->setCurrentCell(4, 1);
    SetStepButtons();
    // From here on the handlers that test prepared do their work. It is set only when the counts,
    // metrics and texts they rely on exist.
    prepared = true;
    RemakeTableLabels();
    TabControl1Change();
}

bool Tslimform::eventFilter(QObject* watched, QEvent* e) {
    // The list of groups gives its second column what the grid's width leaves beside the numbers.
    // A release over the Sequences toolbar ends a held step too (one over a button ends it there).
    if (e->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("ToolBar2"))
        Timer1->stop();
    if (e->type() == QEvent::Resize && watched == DrawGrid4)
        DrawGrid4->setColumnWidth(1, std::max(1, DrawGrid4->width() - DrawGrid4->columnWidth(0) - 20));
    if (e->type() == QEvent::Resize && prepared) {
        if (watched == ScrollBox1->viewport()) {
            // Compares the metrics for the new size with those of the last drawing, and redraws
            // only if the cells of the tree would change. A drawing can itself bring up scroll
            // bars and so resize the viewport; the comparison keeps that from drawing the same
            // tree over and over.
            const ttreemetrics m = SequenceShape().metrics;
            if (m.columnWidth != sequenceMetrics.columnWidth || m.rowHeight != sequenceMetrics.rowHeight)
                tekenboom(false);
        } else if (watched == ScrollBox2->viewport()) {
            const ttreemetrics m = GroupShape().metrics;
            if (!groups.tooLarge &&
                (m.columnWidth != groupMetrics.columnWidth || m.rowHeight != groupMetrics.rowHeight))
                tekengroep(selectedGroup);
        }
    }
    // The event is only looked at here, and the base class decides whether it goes on.
    return common::TshoweditForm::eventFilter(watched, e);
}

void Tslimform::SelectPage(int page) {
    {
        // With the signal blocked, the page change runs exactly once, through the call below, even
        // if the tab was already the current one.
        const QSignalBlocker block(TabControl1);
        TabControl1->setCurrentIndex(page);
    }
    Notebook2->setCurrentIndex(page);
    TabControl1Change();
}

// The notice is hidden first because it belongs to the page that is left; the redraw of the new
// page shows it again if needed. A run doesn't survive a change of page, as the step buttons act
// on the page in view.
void Tslimform::TabControl1Change() {
    Panel11->hide();
    if (running) stop();
    const int page = Page();
    Notebook2->setCurrentIndex(page);
    if (page == SequencesPage) {
        Label34->hide();
        Panel16->setText("Sequences");
        tekenboom(false);
        inforbutton->show();
    } else if (page == GroupPage) {
        Label34->hide();
        Panel16->setText("Group");
        tekengroep(selectedGroup);
        inforbutton->show();
    } else {
        Label34->setVisible(PageControl2->currentIndex() == 1);
        Panel16->setText("Tables");
        inforbutton->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton3, RadioButton4, CheckBox1}) w->setVisible(page != TablesPage);
    // isVisibleTo gives the state the label will have once the window is open. isVisible would be
    // false here when prepareform calls this before the window is shown.
    LMDSpinEdit5->setVisible(Label34->isVisibleTo(this));
}

// The trees are passed on as the pictures last drawn. The Tables page has no such picture, so the
// window itself is copied without its title and tab strip.
void Tslimform::BitBtn4Click() {
    if (Page() == SequencesPage) {
        ShowBitmapOutput(sequencePicture, this);
    } else if (Page() == GroupPage) {
        ShowBitmapOutput(groupPicture, this);
    } else {
        const QImage client = common::WindowPicture(this, {});
        QImage picture(client.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        // bottom() is the last pixel row of the strip, so the copy starts one below it: a strip
        // from y = 40 with a height of 30 has its bottom at 69, and the copy starts at 70. The 70
        // rows this leaves at the foot of the picture stay white.
        const int strip = Panel2->geometry().bottom() + 1;
        QPainter p(&picture);
        p.drawImage(0, 0, client.copy(0, strip, client.width(), client.height() - strip));
        // The painter has to let go of the picture before it is handed over.
        p.end();
        ShowBitmapOutput(picture, this);
    }
}

void Tslimform::inforbuttonClick() {
    hints->ShowAt("shintalgemeen",
                  "Select the type of row, color or character.\r\nChoose the option of sequence or group.\r\n\r\n"
                  "Start the \"count\".",
                  QPoint(350, 200));
    hints->ShowPointingAt("shinttabel", "It is step by step.\r\nHold down a bit faster.", LMDButton5);
    hints->ShowPointingAt("shintgrafiek", "Show all at once.\r\nYou can also \"count back\".", LMDButton6);
    hints->SetLeader("shintgrafiek");
}

// prepareform comes before the choice of page, since SelectPage draws the tree from the counts it
// makes. Any code other than that of the groups opens the window on its first page.
void startenslimtellen(int code) {
    auto* window = new Tslimform;
    window->prepareform();
    if (code == CombinatoricsGroupModuleCode) window->SelectPage(GroupPage);
    window->ShowModal();
}

}  // namespace stats

// Two module codes open the same window; the code alone decides which page comes first.
STATS_REGISTER_MODULE(stats::CombinatoricsModuleCode, [](int&) { stats::startenslimtellen(stats::CombinatoricsModuleCode); })
STATS_REGISTER_MODULE(stats::CombinatoricsGroupModuleCode,
                      [](int&) { stats::startenslimtellen(stats::CombinatoricsGroupModuleCode); })
