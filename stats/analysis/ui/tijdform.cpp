#include "stats/analysis/ui/tijdform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/data/variable.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/printselform.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    return Named(new QPushButton(text, parent), name);
}

// The chart's paint box: each paint draws the chart and copies it when drawing succeeded, so a
// failure leaves the previous picture.
class ttimepaintbox : public QWidget {
public:
    ttimepaintbox(Ttijdform* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!form_->drawtijd()) return;
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, form_->ChartBitmap().Image());
    }

private:
    Ttijdform* form_;
};

// The two choice buttons show an arrow; the design's symbol-font caption is drawn with an
// ordinary font's arrow.
const QString ArrowCaption = QString(QChar(0x2192));

// The variables the window offers: integer, real and label variables with at least 3 values.
tvariablechoice TimeSeriesChoice()
{
    tvariablechoice c;
    c.caption = "Time series";
    c.helpcontext = Ttijdform::HelpContext;
    c.mask = 19;
    c.minimumvalues = 3;
    c.takeonly = false;
    return c;
}

}  // namespace

Ttijdform::Ttijdform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("tijdform");
    setWindowTitle("Time series ");
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);

    TabSet1 = Named(new QTabBar(this), "TabSet1");
    for (const char* t : {"Variables", "Plot", "Table"}) TabSet1->addTab(QString::fromLatin1(t));
    layout->addWidget(TabSet1);
    Notebook1 = Named(new QStackedWidget(this), "Notebook1");
    layout->addWidget(Notebook1, 1);

    // Page 0: the variables, the settings and the pattern grids.
    auto* page0 = new QWidget(Notebook1);
    auto* p0 = new QGridLayout(page0);
    GroupBox1 = Named(new QGroupBox("Variables", page0), "GroupBox1");
    auto* g1 = new QGridLayout(GroupBox1);
    Label7 = Named(new QLabel("Time-variable", GroupBox1), "Label7");
    Label5 = Named(new QLabel(GroupBox1), "Label5");
    Label11 = Named(new QLabel(GroupBox1), "Label11");
    Button1 = Button(GroupBox1, "Button1", ArrowCaption);
    Label6 = Named(new QLabel("Vertical variable", GroupBox1), "Label6");
    Label23 = Named(new QLabel(GroupBox1), "Label23");
    Label13 = Named(new QLabel(GroupBox1), "Label13");
    Button4 = Button(GroupBox1, "Button4", ArrowCaption);
    g1->addWidget(Label7, 0, 0);
    g1->addWidget(Button1, 0, 1);
    g1->addWidget(Label5, 0, 2);
    g1->addWidget(Label11, 1, 2);
    g1->addWidget(Label6, 2, 0);
    g1->addWidget(Button4, 2, 1);
    g1->addWidget(Label23, 2, 2);
    g1->addWidget(Label13, 3, 2);
    g1->setColumnStretch(2, 1);
    p0->addWidget(GroupBox1, 0, 0, 1, 2);

    GroupBox6 = Named(new QGroupBox("Settings", page0), "GroupBox6");
    auto* g6 = new QGridLayout(GroupBox6);
    Label1 = Named(new QLabel("Period", GroupBox6), "Label1");
    SpinEdit1 = Named(new QSpinBox(GroupBox6), "SpinEdit1");
    SpinEdit1->setRange(MinimumPeriod, MaximumPeriod);
    SpinEdit1->setValue(4);
    CheckBox1 = Named(new QCheckBox("additive model", GroupBox6), "CheckBox1");
    CheckBox2 = Named(new QCheckBox("multiplicative model", GroupBox6), "CheckBox2");
    CheckBox3 = Named(new QCheckBox("Moving average", GroupBox6), "CheckBox3");
    Panel3 = Named(new QLabel("Not enough data", GroupBox6), "Panel3");
    Panel3->setAutoFillBackground(true);
    Panel3->setStyleSheet("background-color: yellow;");
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->hide();
    g6->addWidget(Label1, 0, 0);
    g6->addWidget(SpinEdit1, 0, 1);
    g6->addWidget(CheckBox1, 1, 0, 1, 2);
    g6->addWidget(CheckBox2, 2, 0, 1, 2);
    g6->addWidget(CheckBox3, 3, 0, 1, 2);
    g6->addWidget(Panel3, 4, 0, 1, 2);
    p0->addWidget(GroupBox6, 1, 0, 2, 1);

    Label3 = Named(new QLabel("The time-variable fails.\nThere are equal observations.", page0), "Label3");
    Label8 = Named(new QLabel("The time-variable fails for modelling.\nThe distances between the observations must be equal.", page0),
                   "Label8");
    Label3->setStyleSheet("color: red;");
    Label8->setStyleSheet("color: red;");
    Label3->hide();
    Label8->hide();
    p0->addWidget(Label3, 3, 0, 1, 2);
    p0->addWidget(Label8, 4, 0, 1, 2);

    auto patterngrid = [&](const char* name) {
        auto* g = Named(new widgets::TDrawGrid(page0), name);
        g->SetColCount(2);
        g->SetRowCount(1);
        g->SetFixedRows(1);
        g->DefaultDrawing = false;
        g->SetDefaultColWidth(110);
        g->SetDefaultRowHeight(g->fontMetrics().height() + 4);
        g->hide();
        return g;
    };
    auto* patterns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    Label2 = Named(new QLabel(" The seasonal pattern", page0), "Label2");
    Label4 = Named(new QLabel(" The seasonal pattern", page0), "Label4");
    DrawGrid2 = patterngrid("DrawGrid2");
    DrawGrid3 = patterngrid("DrawGrid3");
    left->addWidget(Label2);
    left->addWidget(DrawGrid2, 1);
    right->addWidget(Label4);
    right->addWidget(DrawGrid3, 1);
    patterns->addLayout(left);
    patterns->addLayout(right);
    p0->addLayout(patterns, 1, 1, 2, 1);
    p0->setRowStretch(2, 1);
    p0->setColumnStretch(1, 1);
    Notebook1->addWidget(page0);

    // Page 1: the chart.
    PaintBox1 = Named(new ttimepaintbox(this, Notebook1), "PaintBox1");
    Notebook1->addWidget(PaintBox1);

    // Page 2: the table.
    DrawGrid1 = Named(new widgets::TDrawGrid(Notebook1), "DrawGrid1");
    DrawGrid1->SetColCount(2);
    DrawGrid1->SetRowCount(1);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->DefaultDrawing = false;
    DrawGrid1->SetDefaultColWidth(110);
    DrawGrid1->SetDefaultRowHeight(DrawGrid1->fontMetrics().height() + 4);
    DrawGrid1->SetRowHeight(0, 2 * DrawGrid1->DefaultRowHeight());  // the header row is doubled
    Notebook1->addWidget(DrawGrid1);

    auto* foot = new QHBoxLayout;
    editorbutton = makeeditorbutton(this);
    HelpBtn = Button(this, "HelpBtn", "Help");
    BitBtn4 = Button(this, "BitBtn4", "Output");
    BitBtn1 = Button(this, "BitBtn1", "Close");
    foot->addWidget(editorbutton);
    foot->addStretch(1);
    foot->addWidget(BitBtn4);
    foot->addWidget(HelpBtn);
    foot->addWidget(BitBtn1);
    layout->addLayout(foot);

    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) {
        return ready_ ? TimeSeriesCell(series_, Options(), Labels(), col, row) : std::string();
    });
    common::CopyWholeGrid(*DrawGrid2, [this](int col, int row) {
        return ready_ ? AdditiveGridCell(series_, col, row) : std::string();
    });
    common::CopyWholeGrid(*DrawGrid3, [this](int col, int row) {
        return ready_ ? MultiplicativeGridCell(series_, col, row) : std::string();
    });
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawGrid1DrawCell(p, col, row, rect);
    };
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        if (ready_) PatternCell(p, AdditiveGridCell(series_, col, row), rect);
    };
    DrawGrid3->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        if (ready_) PatternCell(p, MultiplicativeGridCell(series_, col, row), rect);
    };
    connect(TabSet1, &QTabBar::currentChanged, this, &Ttijdform::TabSet1Click);
    connect(Button1, &QPushButton::clicked, this, &Ttijdform::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &Ttijdform::Button4Click);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { preparevariabelen(); });
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3})
        connect(b, &QCheckBox::clicked, this, [this] { preparevariabelen(); });
    connect(BitBtn4, &QPushButton::clicked, this, &Ttijdform::BitBtn4Click);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

Ttijdform::~Ttijdform() = default;

void Ttijdform::SetTimeVariable(const tvariabele* v)
{
    time_ = CurrentDataSet ? tvariablehandle(*CurrentDataSet, v) : tvariablehandle();
}

void Ttijdform::SetVerticalVariable(const tvariabele* v)
{
    vertical_ = CurrentDataSet ? tvariablehandle(*CurrentDataSet, v) : tvariablehandle();
}

const tvariabele* Ttijdform::TimeVariable() const { return time_.Find(CurrentDataSet.get()); }
const tvariabele* Ttijdform::VerticalVariable() const { return vertical_.Find(CurrentDataSet.get()); }

void Ttijdform::prepform() { prepareeditorbuttons(editorbutton); }

void Ttijdform::FormShow()
{
    TshoweditForm::FormShow();
    // FormActivate: the first page and tab, then everything from the data set.
    TabSet1->setCurrentIndex(0);
    Notebook1->setCurrentIndex(0);
    preparevariabelen();
}

ttimeseriesoptions Ttijdform::Options() const
{
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

ttimeserieslabels Ttijdform::Labels() const
{
    const tvariabele* t = TimeVariable();
    const tvariabele* v = VerticalVariable();
    return {t ? t->name : std::string(), v ? v->name : std::string(), timedecimals_, verticaldecimals_};
}

void Ttijdform::ShowVariables()
{
    const tvariabele* t = TimeVariable();
    const tvariabele* v = VerticalVariable();
    Label5->setText(t ? Q(t->name) : QStringLiteral("<unknown>"));
    Label23->setText(v ? Q(v->name) : QStringLiteral("<unknown>"));
    const std::string td = t ? VariableDescription(*t) : std::string();
    const std::string vd = v ? VariableDescription(*v) : std::string();
    Label11->setText(Q(td));
    Label11->setVisible(!td.empty());
    Label13->setText(Q(vd));
    Label13->setVisible(!vd.empty());
}

void Ttijdform::preparevariabelen()
{
    ShowVariables();
    DrawGrid2->hide();
    ready_ = false;
    if (SpinEdit1->value() <= 0) return;
    const tvariabele* t = TimeVariable();
    const tvariabele* v = VerticalVariable();
    auto blocked = [this](bool equal, bool panel) {
        TabSet1->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DrawGrid2, DrawGrid3, Label2, Label4}) w->hide();
        Panel3->setVisible(panel);
        Label3->setVisible(equal);
        TabSet1->setCurrentIndex(0);
        Notebook1->setCurrentIndex(0);
        PaintBox1->update();
    };
    if (!t || !v || !CurrentDataSet) {
        Label3->hide();
        blocked(false, false);
        return;
    }
    series_.lees(*CurrentDataSet, *t, *v);
    const bool spaced = series_.tijdencontroleren();
    if (series_.equalobservations) {
        blocked(true, true);
        return;
    }
    if (series_.Count() < 2) {
        // Nothing to order or to check: the pages stay closed.
        Label3->hide();
        blocked(false, true);
        return;
    }
    ready_ = true;
    CheckBox1->setEnabled(spaced);
    CheckBox2->setEnabled(spaced);
    if (!spaced) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
    Label8->setVisible(!spaced);

    series_.calculate(SpinEdit1->value());
    if (series_.notenoughdata) {
        // Only the moving average is left, checked and locked.
        Panel3->show();
        DrawGrid2->hide();
        CheckBox3->setChecked(true);
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        CheckBox1->setEnabled(false);
        CheckBox2->setEnabled(false);
        CheckBox3->setEnabled(false);
    } else {
        Panel3->hide();
        CheckBox3->setEnabled(true);
        CheckBox1->setEnabled(spaced);
        CheckBox2->setEnabled(spaced);
    }
    const int rows = int(series_.additive.size()) + 1;
    DrawGrid2->SetRowCount(rows);
    DrawGrid3->SetRowCount(rows);
    DrawGrid2->setVisible(CheckBox1->isChecked());
    Label2->setVisible(CheckBox1->isChecked());
    DrawGrid3->setVisible(CheckBox2->isChecked());
    Label4->setVisible(CheckBox2->isChecked());
    TabSet1->setEnabled(true);
    const int columns = int(TimeSeriesColumns(Options()).size());
    DrawGrid1->SetColCount(columns);
    DrawGrid1->SetRowCount(series_.Count() + 1);
    DrawGrid1->SetRowHeight(0, 2 * DrawGrid1->DefaultRowHeight());
    timedecimals_ = VariableDecimals(*t);
    verticaldecimals_ = VariableDecimals(*v);
    // Each column as wide as its longest name or number, the 110 pixels at the least; a head of
    // two lines by its longer line.
    widgets::WidenColumnsToTexts(*DrawGrid1, std::vector<int>(size_t(columns), 110), 12, [this](int col, int row) {
        QString widest;
        for (const QString& line : Q(TimeSeriesCell(series_, Options(), Labels(), col, row)).split('\n'))
            if (DrawGrid1->fontMetrics().horizontalAdvance(line) > DrawGrid1->fontMetrics().horizontalAdvance(widest)) widest = line;
        return widest;
    });
    Label3->hide();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    DrawGrid3->Invalidate();
    PaintBox1->update();
}

bool Ttijdform::drawtijd()
{
    if (!ready_) return false;
    chart_.SetSize(std::max(PaintBox1->width(), 50), std::max(PaintBox1->height(), 50));
    return DrawTimeSeries(chart_, axes_, series_, Options(), Labels());
}

void Ttijdform::refreshcalculations()
{
    preparevariabelen();
    PaintBox1->update();
}

void Ttijdform::PatternCell(QPainter& p, const std::string& text, const QRect& rect)
{
    p.drawText(rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, Q(text));
}

void Ttijdform::DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect)
{
    if (!ready_) return;
    const std::string text = TimeSeriesCell(series_, Options(), Labels(), col, row);
    if (row == 0) {
        // The names 5 pixels in and 10 down; a derived caption on two lines.
        const int line = p.fontMetrics().height();
        const QStringList lines = Q(text).split('\n');
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(rect.left() + 5, rect.top() + 10 + i * line + p.fontMetrics().ascent(), lines[i]);
        return;
    }
    p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, Q(text));
}

void Ttijdform::TabSet1Click(int index)
{
    Notebook1->setCurrentIndex(index);
    if (index == 1) PaintBox1->update();
}

const tvariabele* Ttijdform::ChooseVariable()
{
    tvariablechoice c = TimeSeriesChoice();
    verdwijneditor();
    const bool chosen = ChooseOneVariable(c);
    showeditor();
    return chosen && !c.result.empty() ? c.result.front() : nullptr;
}

void Ttijdform::Button1Click()
{
    if (const tvariabele* v = ChooseVariable()) SetTimeVariable(v);
    preparevariabelen();
}

void Ttijdform::Button4Click()
{
    if (const tvariabele* v = ChooseVariable()) SetVerticalVariable(v);
    preparevariabelen();
}

std::vector<std::string> Ttijdform::maakoutputlist0() const { return TimeSeriesOutput0(series_, Options(), Labels()); }
std::vector<std::string> Ttijdform::maakoutputlist2() const { return TimeSeriesOutput2(series_, Options(), Labels()); }

void Ttijdform::BitBtn4Click()
{
    if (Notebook1->currentIndex() == 1) {
        if (drawtijd()) ShowBitmapOutput(chart_, this);
        return;
    }
    if (!printselform || execdialog(*printselform) != QDialog::Accepted) return;
    const std::vector<std::string> lines = Notebook1->currentIndex() == 0 ? maakoutputlist0() : maakoutputlist2();
    printselform->Memo1->Clear();
    for (const std::string& line : lines) printselform->Memo1->Add(line);
    printselform->doit(true);
}

void OpenTimeSeries(QWidget* owner, const tvariabele* time, const tvariabele* vertical)
{
    auto* w = new Ttijdform(owner);
    w->setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Time series ", CurrentDataSet.get())));
    w->SetTimeVariable(time);
    w->SetVerticalVariable(vertical);
    w->prepform();
    w->ShowModal();
}

}  // namespace stats
