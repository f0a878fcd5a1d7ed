/*
 * Simulates a fast food shop and shows the queue and the staff as bars, the totals as text and the
 * time on a drawn clock. The spin boxes and the two percentage grids write straight into model_,
 * from which the display is made as well. The run bar calls back to lock the inputs and start the
 * model, to take a step and to unlock; a step advances model_, then rewrites labels and bars and
 * redraws the clock. When the window becomes active again, event passes this on to FormActivate,
 * which sets the run control to Fast mode and prepares the window anew.
 */
#include "stats/modules/experiments/ui/showsnackform.h"
#include "common/widgets/cellcopy.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"

namespace stats {

namespace {

QString ShowsnackQ(const std::string& s) { return QString::fromStdString(s); }

QLabel* ShowsnackText(QWidget* parent, const char* name, const char* text) {
    return Named(new QLabel(QString::fromLatin1(text), parent), name);
}

// The palette colour shows because autoFillBackground is on; a plain child frame would otherwise
// leave its background unpainted. The bar starts 0 wide, and schrijflabels alters the width while
// the height stays 16.
QFrame* ShowsnackBar(QWidget* parent, const char* name, const QColor& colour) {
    auto* f = Named(new QFrame(parent), name);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, colour);
    f->setPalette(p);
    f->setFixedSize(0, 16);
    return f;
}

QSpinBox* ShowsnackSpin(QWidget* parent, const char* name, int lo, int hi, int value) {
    auto* s = Named(new QSpinBox(parent), name);
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

}  // namespace

Tshowsnackform::Tshowsnackform(QWidget* parent)
    : texperimentform(parent, {"showsnackform", "Simulation of a fast food shop", nullptr, "BitBtn1", "OKBtn"}) {
    setWindowState(Qt::WindowMaximized);
    resize(1000, 700);
    BitBtn1 = helpbutton;
    OKBtn = closebutton;

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // The results: the queue and the staff as bars beside the clock.
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Results simulation"), this), "GroupBox1");
    auto* results = new QGridLayout(GroupBox1);
    Label1 = ShowsnackText(GroupBox1, "Label1", "A queue");
    Label2 = ShowsnackText(GroupBox1, "Label2", "Assistant at work");
    Label3 = ShowsnackText(GroupBox1, "Label3", "Assistants not at work");
    queuelabel = ShowsnackText(GroupBox1, "queuelabel", "0");
    busylabel = ShowsnackText(GroupBox1, "busylabel", "0");
    freelabel = ShowsnackText(GroupBox1, "freelabel", "0");
    queuebar = ShowsnackBar(GroupBox1, "queuebar", Qt::red);
    busybar = ShowsnackBar(GroupBox1, "busybar", Qt::darkGreen);
    freebar = ShowsnackBar(GroupBox1, "freebar", Qt::yellow);
    QLabel* captions[3] = {Label1, Label2, Label3};
    QLabel* numbers[3] = {queuelabel, busylabel, freelabel};
    QFrame* bars[3] = {queuebar, busybar, freebar};
    // A quantity takes two grid rows, its caption and number above its bar: the staff at work (i =
    // 1) use rows 2 and 3. The clock stands beside them in column 2.
    for (int i = 0; i < 3; ++i) {
        results->addWidget(captions[i], 2 * i, 0);
        results->addWidget(numbers[i], 2 * i, 1);
        results->addWidget(bars[i], 2 * i + 1, 0, 1, 2, Qt::AlignLeft);
    }
    results->setColumnStretch(1, 1);
    PaintBox1 = new tbitmapbox(GroupBox1, "PaintBox1", clock_);
    PaintBox1->setFixedSize(220, 220);
    results->addWidget(PaintBox1, 0, 2, 7, 1);
    clock_.SetSize(220, 220);

    // The totals.
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Total"), this), "GroupBox2");
    auto* totals = new QHBoxLayout(GroupBox2);
    GroupBox3 = Named(new QGroupBox(QStringLiteral("Customers"), GroupBox2), "GroupBox3");
    GroupBox4 = Named(new QGroupBox(QStringLiteral("Staff"), GroupBox2), "GroupBox4");
    totals->addWidget(GroupBox3);
    totals->addWidget(GroupBox4);
    auto* customers = new QGridLayout(GroupBox3);
    lengthlabel = ShowsnackText(GroupBox3, "lengthlabel", "");
    servedlabel = ShowsnackText(GroupBox3, "servedlabel", "");
    averagelabel = ShowsnackText(GroupBox3, "averagelabel", "");
    passedlabel = ShowsnackText(GroupBox3, "passedlabel", "");
    const char* customercaptions[4] = {"Length simulation", "Served", "Average waiting time", "Passed by"};
    QLabel* customervalues[4] = {lengthlabel, servedlabel, averagelabel, passedlabel};
    for (int i = 0; i < 4; ++i) {
        customers->addWidget(new QLabel(QString::fromLatin1(customercaptions[i]), GroupBox3), i, 0);
        customers->addWidget(customervalues[i], i, 1);
    }
    auto* staff = new QGridLayout(GroupBox4);
    workedlabel = ShowsnackText(GroupBox4, "workedlabel", "");
    notworkedlabel = ShowsnackText(GroupBox4, "notworkedlabel", "");
    staff->addWidget(new QLabel(QStringLiteral("Worked"), GroupBox4), 0, 0);
    staff->addWidget(workedlabel, 0, 1);
    staff->addWidget(new QLabel(QStringLiteral("Not worked "), GroupBox4), 1, 0);
    staff->addWidget(notworkedlabel, 1, 1);
    staff->setRowStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    left->addStretch(1);
    body->addLayout(left, 1);

    // The settings.
    GroupBox5 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox5");
    auto* settings = new QGridLayout(GroupBox5);
    // The start values come from model_, so boxes and model agree from the outset, and the
    // handlers connected below keep them so.
    SpinEdit1 = ShowsnackSpin(GroupBox5, "SpinEdit1", 1, 1000, model_.perfive);
    SpinEdit2 = ShowsnackSpin(GroupBox5, "SpinEdit2", 1, 9999, model_.service);
    // The shop holds 20 assistants: the edit keeps to them.
    SpinEdit3 = ShowsnackSpin(GroupBox5, "SpinEdit3", 1, SnackMostStaff, model_.staff);
    const char* names[3][2] = {{"Number of customers", "per 5 minutes"}, {"Service time", "minutes"}, {"Staff", "assistants"}};
    QSpinBox* spins[3] = {SpinEdit1, SpinEdit2, SpinEdit3};
    for (int i = 0; i < 3; ++i) {
        settings->addWidget(new QLabel(QString::fromLatin1(names[i][0]), GroupBox5), i, 0);
        settings->addWidget(spins[i], i, 1);
        settings->addWidget(new QLabel(QString::fromLatin1(names[i][1]), GroupBox5), i, 2);
    }
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { model_.perfive = v; });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) { model_.service = v; });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) { model_.staff = v; });
    tablelabel = ShowsnackText(GroupBox5, "tablelabel", "Percentage of potential customers who walk on if they have to wait ... minutes");
    tablelabel->setWordWrap(true);
    settings->addWidget(tablelabel, 3, 0, 1, 3);
    auto* grids = new QHBoxLayout;
    // Two grids share one table: the left one shows minutes 1 to 10, the right one 11 to 20. A row
    // stands for entry first + row - 1 of pct, so row 3 of the right grid edits entry 13.
    for (int g = 0; g < 2; ++g) {
        auto* grid = Named(new widgets::TDrawGrid(GroupBox5), g == 0 ? "StringGrid1" : "StringGrid2");
        common::CopyGridAsDrawn(*grid);
        const int first = g == 0 ? 1 : 11;
        grid->SetColCount(2);
        grid->SetRowCount(11);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SetColWidth(0, 70);
        grid->SetColWidth(1, 80);
        grid->SetDefaultRowHeight(20);
        grid->SetOptions(grid->Options() | widgets::goEditing);
        // With both scroll bars off the whole grid has to fit: 156 pixels for the columns of 70
        // and 80, and 235 for 11 rows at 21 each plus 4. A change of column width or row height
        // has to be carried over to this line.
        grid->setFixedSize(70 + 80 + 6, 11 * 21 + 4);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // first is captured by value because the two grids need different ones and the loop's
        // variable is gone by the time a grid paints.
        grid->OnDrawCell = [this, first](QPainter& p, int col, int row, const QRect& rect, unsigned) {
            QString text;
            if (row == 0) {
                text = col == 0 ? QStringLiteral("minutes") : QStringLiteral("Percentage");
            } else {
                const int k = first + row - 1;
                text = col == 0 ? QString::number(k) : QString::number(model_.pct[size_t(k)]);
            }
            p.setPen(Qt::black);
            p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        };
        grid->OnGetEditText = [this, first](int, int row) { return QString::number(model_.pct[size_t(first + row - 1)]); };
        // A text that is no integer (an empty cell) leaves the entry as it was.
        grid->OnSetEditText = [this, first](int, int row, const QString& text) {
            int32_t v = 0;
            // Row 0 is the header and has no entry of its own, and a negative number is refused;
            // either way the table stays unchanged. Typing 25 in row 4 of the left grid sets
            // pct[4].
            if (row >= 1 && rtl::TryStrToInt(text.toStdString(), v) && v >= 0) model_.pct[size_t(first + row - 1)] = v;
        };
        grid->OnKeyPress = [](QChar& key) {
            // Keys other than digits and backspace are replaced by the null character. This filter
            // sees single keys, so OnSetEditText still checks the text as a whole.
            if (key != QChar('\b') && (key < QChar('0') || key > QChar('9'))) key = QChar();
        };
        grids->addWidget(grid);
        (g == 0 ? StringGrid1 : StringGrid2) = grid;
    }
    grids->addStretch();
    settings->addLayout(grids, 4, 0, 1, 3);
    settings->setRowStretch(5, 1);
    body->addWidget(GroupBox5, 0);

    common::trunactions run;
    // Locking comes first, so the inputs cannot change under the run. SpinEdit3 is set from the
    // model after Start, so that the box shows the number of assistants the run begins with.
    run.onstart = [this] {
        Lock(true);
        model_.Start();
        SpinEdit3->setValue(model_.staff);
        schrijflabels();
    };
    run.onstop = [this] { Lock(false); };
    run.step = [this](bool) { volgendestap(); };
    run_ = std::make_unique<common::SimulationRunBar>(this, common::SnackRunProfile(), std::move(run), RunButtons());

    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(SnackHelpContext);
        StringGrid1->setFocus();
    });
    connect(OKBtn, &QToolButton::clicked, this, [this] {
        run_->control().SetTimer1(false);
        accept();
    });
    schrijflabels();
}

Tshowsnackform::~Tshowsnackform() = default;

// The grids are locked along with the spin boxes because their edits go straight into the model
// the run is using.
void Tshowsnackform::Lock(bool locked) {
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, SpinEdit2, SpinEdit3, StringGrid1, StringGrid2})
        w->setEnabled(!locked);
}

void Tshowsnackform::prepareform() {
    prepareeditorbuttons(editorbutton);
    run_->control().SetSpeedMode(run_->control().speedmode());
    tekenklok(model_.m);
}

// Coming back to the window goes on in Fast mode, a pause ended.
void Tshowsnackform::FormActivate() {
    // The order counts: prepareform reads speedmode() back from the control, so Fast has to be set
    // by then.
    run_->control().SetSpeedMode(common::ModeFast);
    run_->control().zetwachttellen();
    prepareform();
}

bool Tshowsnackform::event(QEvent* e) {
    const bool done = texperimentform::event(e);
    // The base class handles the event first. The test on run_ covers an activation that arrives
    // before the constructor has made the run bar, as FormActivate uses it straight away.
    if (e->type() == QEvent::WindowActivate && run_) FormActivate();
    return done;
}

void Tshowsnackform::startsimuleren() { run_->control().startsimuleren(); }

void Tshowsnackform::stopsimuleren() {
    if (run_->control().running()) run_->control().stopsimuleren();
}

void Tshowsnackform::Timer1Timer() { run_->control().Timer1Timer(); }

void Tshowsnackform::volgendestap() {
    // Labels and clock are both made from the model, so it has to advance before them.
    model_.volgendestap();
    schrijflabels();
    tekenklok(model_.m);
}

void Tshowsnackform::schrijflabels() {
    // The width of a W is the length of bar for one person. With a W of 12 pixels and room for
    // 300, a queue of 5 gives a bar of 60, while a queue of 40 would need 480 and stops at 300.
    const int W = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    // The free staff are derived, not counted: 6 assistants with 4 busy leave 2.
    const int queue = int(model_.queue.size()), busy = model_.busy, free = model_.staff - model_.busy;
    queuelabel->setText(QString::number(queue));
    busylabel->setText(QString::number(busy));
    freelabel->setText(QString::number(free));
    // A bar longer than its row ends at the clock, as a shape wider than its panel is cut off
    // there; a longer one would widen the window past the screen while the queue grows.
    const int room = std::max(0, PaintBox1->x() - queuebar->x() - 10);
    queuebar->setFixedWidth(std::min(W * queue, room));
    busybar->setFixedWidth(std::min(W * busy, room));
    freebar->setFixedWidth(std::min(W * free, room));
    lengthlabel->setText(ShowsnackQ(model_.LengthText()));
    servedlabel->setText(QString::number(model_.served));
    passedlabel->setText(QString::number(model_.walked));
    averagelabel->setText(ShowsnackQ(model_.AverageText()));
    workedlabel->setText(ShowsnackQ(tsnackshop::MinutesText(model_.worked)));
    notworkedlabel->setText(ShowsnackQ(tsnackshop::MinutesText(model_.notworked)));
}

void Tshowsnackform::tekenklok(int m) {
    // The clock is painted into the bitmap at once but reaches the screen with the box's next
    // paint event, which update() asks for.
    DrawSnackClock(clock_.Canvas(), clock_.Width(), clock_.Height(), m);
    PaintBox1->update();
}

void Tshowsnackform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintinfo"),
                  QStringLiteral("Simulation of a fast food shop.\r\nControl your own fast food shop.\r\nCustomers are "
                                 "being served or have to wait.\r\nA customer that does not want to wait goes to another "
                                 "shop."),
                  QPoint(200, 40));
    hints->SetLeader(QStringLiteral("shintinfo"));
}

void startensnack() { StartExperimentWindow<Tshowsnackform>(); }

}  // namespace stats

// Makes the window reachable under its module code; the int& passed in is ignored.
STATS_REGISTER_MODULE(stats::SnackModuleCode, [](int&) { stats::startensnack(); })
