/*
 * Plays a fruit machine with three reels in a window and tallies the results. The run bar decides
 * when a step is due and calls PullLever, which swings the lever on Timer2 and ends in gooien, or
 * goes there at once in Fast mode. gooien lets model_ play once and then brings the pictures,
 * grids and labels into line with it; a win outside Fast mode starts Timer3, whose ticks blink the
 * reels. The grid callbacks read model_ while drawing, so a change in it shows only after an
 * Invalidate.
 */
#include "stats/modules/experiments/ui/speelfruitform.h"
#include "common/widgets/cellcopy.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/fruitform.h"

namespace stats {

namespace {

QString SpeelfruitQ(const std::string& s) { return QString::fromStdString(s); }

// Right-aligned label for a figure; the minimum of 90 pixels keeps its column from shrinking while
// the text is short or still empty.
QLabel* Value(QWidget* parent, const char* name) {
    auto* l = Named(new QLabel(parent), name);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

Tspeelfruitform::Tspeelfruitform(QWidget* parent) : Tspeelfruitform(parent, tfruitlook{}) {}

// look is moved into the const member look_, so the body must read look_ and not the moved-from
// parameter; a variant's choices stay fixed for the window's life. The controls and timers are set
// up before the run bar because the run's callbacks use them.
Tspeelfruitform::Tspeelfruitform(QWidget* parent, tfruitlook look)
    : texperimentform(parent, {"speelfruitform", "Play with the one armed bandit BIG WINNER", nullptr, "infobutton",
                               "okbutton"}),
      look_(std::move(look)) {
    resize(1100, 700);
    infobutton = helpbutton;
    okbutton = closebutton;

    PaintBox1 = new tbitmapbox(this, "PaintBox1", machine_);
    PaintBox1->setMinimumSize(245, 300);
    PaintBox1->OnResize = [this] { tekenfruit(); };
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    auto* gs = new QGridLayout(GroupBox1);
    gs->addWidget(new QLabel(QStringLiteral("Number of plays per hour"), GroupBox1), 0, 0);
    LMDSpinEdit1 = Named(new QSpinBox(GroupBox1), "LMDSpinEdit1");
    LMDSpinEdit1->setRange(0, 10000);
    LMDSpinEdit1->setSingleStep(10);
    LMDSpinEdit1->setValue(DefaultPlaysPerHour);
    gs->addWidget(LMDSpinEdit1, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Percentage pay out"), GroupBox1), 1, 0);
    LabelExpected = Value(GroupBox1, "LabelExpected");
    gs->addWidget(LabelExpected, 1, 1);
    BitBtn1 = Named(new QPushButton(QStringLiteral("Rollers and prices"), GroupBox1), "BitBtn1");
    gs->addWidget(BitBtn1, 2, 0, 1, 2);

    DrawGrid2 = new widgets::TDrawGrid(this);
    common::CopyGridAsDrawn(*DrawGrid2);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->SetColCount(5);
    // One row per prize plus the heading in row 0, so prize index i sits in row i + 1; the drawing
    // callback and gooien use the same shift.
    DrawGrid2->SetRowCount(int(model_.prizes.size()) + 1);
    DrawGrid2->SetFixedRows(1);
    DrawGrid2->SetFixedCols(0);
    DrawGrid2->SetDefaultRowHeight(look_.prizerowheight);
    DrawGrid2->SetColWidth(0, 70);
    for (int c = 1; c <= 3; ++c) DrawGrid2->SetColWidth(c, 85);
    DrawGrid2->SetColWidth(4, 55);
    DrawGrid2->SetOption(widgets::goRowSelect, true);
    DrawGrid2->DefaultDrawing = false;
    // Room for 21 rows: at the default height of 20 that is 20 * 21 + 6 = 426 pixels.
    DrawGrid2->setMinimumSize(400, look_.prizerowheight * 21 + 6);
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        // With lastprize at -1 the sum would be 0, the heading's row, which is why row > 0 is
        // tested as well. Without keepprizerow the highlight lasts only as long as model_.won
        // holds.
        const bool selected = row > 0 && row == model_.lastprize + 1 && (look_.keepprizerow || model_.won);
        PrepareResultCell(p, *DrawGrid2, rect, row, selected && col > 0);
        // The first column stays white with black text even in the highlighted row, whatever
        // colours PrepareResultCell chose.
        if (col == 0 && row > 0) {
            p.fillRect(rect, Qt::white);
            p.setPen(Qt::black);
        }
        QFont f = p.font();
        f.setBold(row == 0);
        p.setFont(f);
        const QString t = SpeelfruitQ(model_.PrizeCell(col, row));
        if (row == 0)
            p.drawText(rect, Qt::AlignCenter, t);
        else if (col >= 1 && col <= 3)
            p.drawText(rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
        else
            p.drawText(rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, t);
    };
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Data analysis"), this), "GroupBox2");
    auto* gd = new QGridLayout(GroupBox2);
    LabelTotal = Value(GroupBox2, "LabelTotal");
    LabelProfitCaption = Named(new QLabel(GroupBox2), "LabelProfitCaption");
    LabelProfit = Value(GroupBox2, "LabelProfit");
    LabelExpected2 = Value(GroupBox2, "LabelExpected2");
    LabelObserved = Value(GroupBox2, "LabelObserved");
    gd->addWidget(new QLabel(QStringLiteral("Total pay-out"), GroupBox2), 0, 0);
    gd->addWidget(LabelTotal, 0, 1);
    gd->addWidget(LabelProfitCaption, 1, 0);
    gd->addWidget(LabelProfit, 1, 1);
    gd->addWidget(new QLabel(QStringLiteral("Expected percentage"), GroupBox2), 2, 0);
    gd->addWidget(LabelExpected2, 2, 1);
    gd->addWidget(new QLabel(QStringLiteral("Observed percentage"), GroupBox2), 3, 0);
    gd->addWidget(LabelObserved, 3, 1);

    PaintBox4 = new tbitmapbox(this, "PaintBox4", clock_);
    PaintBox4->setMinimumSize(160, 160);
    PaintBox4->OnResize = [this] { tekenklok(); };
    // Without the hour table LabelCost, GroupBox3 and DrawGrid1 stay null, so the code outside
    // this block tests them before use.
    if (look_.hourtable) {
        LabelCost = Value(GroupBox2, "LabelCost");
        gd->addWidget(new QLabel(QStringLiteral("Cost per hour play"), GroupBox2), 4, 0);
        gd->addWidget(LabelCost, 4, 1);
        GroupBox3 = Named(new QGroupBox(QStringLiteral("Cost of each hour of play"), this), "GroupBox3");
        auto* gh = new QVBoxLayout(GroupBox3);
        DrawGrid1 = new widgets::TDrawGrid(GroupBox3);
        common::CopyGridAsDrawn(*DrawGrid1);
        DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
        DrawGrid1->SetColCount(2);
        DrawGrid1->SetFixedRows(1);
        DrawGrid1->SetFixedCols(0);
        DrawGrid1->SetDefaultRowHeight(20);
        DrawGrid1->SetColWidth(0, 60);
        DrawGrid1->SetColWidth(1, 110);
        DrawGrid1->SetOption(widgets::goRowSelect, true);
        DrawGrid1->DefaultDrawing = false;
        DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
            // The last hour completed stays selected; none before the first.
            const bool done = model_.playsperhour > 0 && model_.counter >= model_.playsperhour;
            // The grid's current row alone would mark hour 1 from the beginning, since the start
            // of a run sets row 1; done holds that back. With 60 plays per hour the first mark
            // appears once counter reaches 60, and with zero plays per hour there is none.
            PrepareResultCell(p, *DrawGrid1, rect, row, done && row == DrawGrid1->Row());
            if (row == 0) {
                p.drawText(rect, Qt::AlignCenter, col == 0 ? QStringLiteral("Hour") : QStringLiteral("Costs"));
                return;
            }
            const QString t = col == 0 ? QString::number(row) : SpeelfruitQ(model_.HourText(row));
            p.drawText(rect.adjusted(0, 0, -20, 0), Qt::AlignRight | Qt::AlignVCenter, t);
        };
        DrawGrid1->setMinimumHeight(200);
        gh->addWidget(DrawGrid1);
    }

    if (look_.arrange) {
        // The machine over its settings; the prizes over the statistics; the clock over the hours.
        auto* body = new QHBoxLayout;
        outer->addLayout(body, 1);
        auto* left = new QVBoxLayout;
        body->addLayout(left, 2);
        left->addWidget(PaintBox1, 1);
        left->addWidget(GroupBox1);
        auto* middle = new QVBoxLayout;
        body->addLayout(middle, 3);
        middle->addWidget(DrawGrid2, 1);
        middle->addWidget(GroupBox2);
        auto* right = new QVBoxLayout;
        body->addLayout(right, 2);
        right->addWidget(PaintBox4, 1);
        if (GroupBox3) right->addWidget(GroupBox3, 1);
    }
    HourRows();

    Timer2.setObjectName(QStringLiteral("Timer2"));
    // Only first values: PullLever and gooien set the interval again for the speed mode whenever
    // they start their timer.
    Timer2.setInterval(25);
    Timer2.setTimerType(Qt::PreciseTimer);
    Timer3.setObjectName(QStringLiteral("Timer3"));
    Timer3.setInterval(10);
    Timer3.setTimerType(Qt::PreciseTimer);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { toonshow(); });

    common::trunactions run;
    // A reel without stops gives no play: Start does nothing.
    run.canstart = [this] {
        // Calculates on the model alone; an empty expected refuses the start, and the labels are
        // not rewritten here.
        model_.docalculations();
        return model_.expected.has_value();
    };
    run.onstart = [this] {
        // Start comes first because HourRows sizes the grid from the model's hours, and SetRow(1)
        // needs the row that HourRows guarantees. Both animation timers are stopped so that a
        // swing or blink left from before cannot play or paint into the new run.
        model_.Start();
        HourRows();
        if (DrawGrid1) DrawGrid1->SetRow(1);
        angle_ = 0;
        blink_ = 0;
        SetSettingsEnabled(false);
        Timer2.stop();
        Timer3.stop();
        DrawGrid2->Invalidate();
        if (DrawGrid1) DrawGrid1->Invalidate();
    };
    run.onstop = [this] {
        SetSettingsEnabled(true);
        RunStopped();
    };
    run.step = [this](bool) { PullLever(); };
    // run_ is set only when the bar has been built; until then resizeEvent and event skip
    // prepareform, which dereferences it.
    run_ = std::make_unique<common::SimulationRunBar>(this, look_.profile, std::move(run), RunButtons());

    // Connected after the first setValue, so that filling in the default does not run this
    // handler. The box allows zero, so code that works with playsperhour must cope with it, as the
    // drawing of the hour grid does.
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        model_.playsperhour = v;
        schrijflabels();
        tekenklok();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(FruitHelpContext);
        DrawGrid2->setFocus();
    });
    connect(okbutton, &QToolButton::clicked, this, [this] {
        // The run's timer, the lever's and the blinking are all off before the dialog closes, so
        // no later tick plays or paints.
        run_->control().SetTimer1(false);
        Timer2.stop();
        Timer3.stop();
        accept();
    });
    docalculations();
    schrijflabels();
}

// Defined here because the unique_ptr needs the full type from runbar.h to delete the bar. run_ is
// declared last and so destroyed first, while the model and timers that its callbacks use still
// exist.
Tspeelfruitform::~Tspeelfruitform() = default;

// Every activation and resize: the labels and the lever. The hour table belongs to the run and
// is made anew only at creation and Start, so coming back to the window keeps the hours played.
void Tspeelfruitform::prepareform() {
    prepareeditorbuttons(editorbutton);
    schrijflabels();
    // An idle lever goes back to its angle of 10. During a run or a swing the angle is left alone:
    // a swing at 25 put back to 10 would need five more ticks.
    if (!run_->control().running() && !Timer2.isActive()) angle_ = 10;
    tekenfruit();
    tekenklok();
}

void Tspeelfruitform::FormShow() {
    TshoweditForm::FormShow();
    prepareform();
}

void Tspeelfruitform::resizeEvent(QResizeEvent* e) {
    texperimentform::resizeEvent(e);
    if (run_) prepareform();
}

// Coming back to the window (the run bar applies the mode again, ending a pause): the labels,
// the lever and the percentage; the hours of the run stay.
bool Tspeelfruitform::event(QEvent* e) {
    const bool done = texperimentform::event(e);
    if (e->type() == QEvent::WindowActivate && run_) {
        prepareform();
        // prepareform writes the running figures but not the two expected percentages, so these
        // are worked out separately.
        docalculations();
    }
    return done;
}

void Tspeelfruitform::startbuttonClick() { run_->control().startsimuleren(); }
void Tspeelfruitform::stopsimuleren() {
    if (run_->control().running()) run_->control().stopsimuleren();
}
void Tspeelfruitform::volgendestap() { run_->control().volgendestap(); }

void Tspeelfruitform::SetSettingsEnabled(bool on) {
    LMDSpinEdit1->setEnabled(on);
    BitBtn1->setEnabled(on);
}

std::array<const tschijf*, 3> Tspeelfruitform::Shown() const { return {model_.Reel(0), model_.Reel(1), model_.Reel(2)}; }

void Tspeelfruitform::PullLever() {
    if (run_->control().speedmode() == common::ModeFast) {
        gooien();
        return;
    }
    // A step that arrives during a swing is dropped, not queued: one swing gives one play, even if
    // the run's timer ticks faster than the lever moves.
    if (Timer2.isActive()) return;  // the lever is on its way already
    // From angle 0 a swing takes 11 ticks, so about 110 ms in Normal mode and 275 ms in Step mode.
    Timer2.setInterval(run_->control().speedmode() == common::ModeNormal ? 10 : 25);
    Timer2.start();
}

// A swing cut off here gives no play, since gooien is called only at its end. The full redraw also
// replaces reels that an interrupted blink left in their other state.
void Tspeelfruitform::RunStopped() {
    Timer2.stop();
    Timer3.stop();
    angle_ = 0;
    tekenfruit();
}

void Tspeelfruitform::HourRows() {
    if (!DrawGrid1) return;
    // The size of hours serves as the row count with the heading included. Two rows are the least,
    // so that row 1 exists before any hour is complete.
    DrawGrid1->SetRowCount(std::max<int>(2, int(model_.hours.size())));
    DrawGrid1->Invalidate();
}

// Each tick turns the lever by 3: from 0 it is drawn at 3, 6 and so on up to 30, and the eleventh
// tick reaches 33 and ends the swing. Timer and angle are reset before gooien, so that the lever
// is back at 0 when the new reels are drawn and PullLever accepts the next pull.
void Tspeelfruitform::Timer2Timer() {
    angle_ += 3;
    if (angle_ > 30) {
        angle_ = 0;
        Timer2.stop();
        tekenfruit();
        gooien();
        return;
    }
    tekenfruit();
}

// If the model reports no play, nothing on screen changes. The machine is redrawn before the
// blinking starts, because toonshow paints onto that picture with the layout it leaves.
void Tspeelfruitform::gooien() {
    const tfruitresult r = model_.gooien();
    if (!r.played) return;
    ShowClock();
    tekenfruit();
    // A negative index means the play won no prize. The grid's current row then stays where it
    // was, and the drawing callback decides whether the old highlight remains.
    if (r.prize >= 0) {
        DrawGrid2->SetRow(r.prize + 1);
        DrawGrid2->MakeVisible(0, r.prize + 1);
    }
    DrawGrid2->Invalidate();
    if (r.hourdone && DrawGrid1) {
        // New rows must exist before SetRow can pick one. The hour's number is its row, as row 0
        // holds the heading, and the minimum keeps it inside the grid.
        if (r.grew) HourRows();
        DrawGrid1->SetRow(std::min(r.hour, DrawGrid1->RowCount() - 1));
        DrawGrid1->MakeVisible(0, r.hour);
        DrawGrid1->Invalidate();
    }
    schrijflabels();
    const int mode = run_->control().speedmode();
    if (model_.won && mode != common::ModeFast) {
        // With 30 ticks the blinking lasts about 750 ms in Step mode and 300 ms in Normal mode.
        // Resetting blink_ lets a new win start its full count even if the previous one is still
        // blinking.
        Timer3.setInterval(mode == common::ModeStep ? 25 : 10);
        blink_ = 0;
        Timer3.start();
    }
}

// The first 29 ticks repaint only the reels, and the last argument alternates: true for old = 0,
// false for 1, true for 2. The 30th tick draws the whole machine, so the blinking ends in the
// normal picture whichever state came last.
void Tspeelfruitform::toonshow() {
    const int old = blink_;
    ++blink_;
    if (blink_ >= 30) {
        Timer3.stop();
        blink_ = 0;
        tekenfruit();
        return;
    }
    DrawFruitReels(machine_.Canvas(), layout_, Shown(), old % 2 == 0);
    PaintBox1->update();
}

// The two expected percentages are not written here: they follow from the design of the reels and
// prizes, not from the plays, and belong to docalculations.
void Tspeelfruitform::schrijflabels() {
    GroupBox2->setTitle(SpeelfruitQ(model_.StatisticsCaption()));
    LabelTotal->setText(SpeelfruitQ(model_.TotalPayoutText()));
    LabelProfitCaption->setText(SpeelfruitQ(model_.ProfitCaption()));
    LabelProfit->setText(SpeelfruitQ(model_.ProfitAmount()));
    LabelObserved->setText(SpeelfruitQ(model_.ObservedText(look_.percentsigns)));
    if (LabelCost) LabelCost->setText(SpeelfruitQ(model_.CostPerHourText()));
}

void Tspeelfruitform::docalculations() {
    model_.docalculations();
    const QString sign = look_.percentsigns ? QStringLiteral(" %") : QString();
    // Without an expected value the text is empty, so that no lone percent sign is left behind.
    const QString t = model_.expected ? QStringLiteral(" ") + SpeelfruitQ(ExpectedPercentage(model_.expected)) + sign : QString();
    // The settings and the statistics both show it.
    LabelExpected->setText(t);
    LabelExpected2->setText(t);
}

void Tspeelfruitform::BitBtn1Click() {
    Tfruitform design(this, model_.symbols, model_.prizes);
    design.percentsign = look_.percentsigns;
    if (look_.designat) design.move(*look_.designat);
    // design lives on the stack, so design_ is valid only while the dialog runs and is cleared
    // before design goes out of scope.
    design_ = &design;
    execdialog(design);
    design_ = nullptr;
    // The dialog's result is not consulted: the percentages and the prize table are refreshed
    // however it was closed.
    docalculations();
    DrawGrid2->Invalidate();
}

void Tspeelfruitform::tekenfruit() {
    // The bitmap is fitted to the box first, as the drawing takes its size from it. layout_ is
    // kept for toonshow. The stats:: is needed because this member function hides the free
    // function of the same name.
    FitPicture(machine_, *PaintBox1);
    layout_ = stats::tekenfruit(machine_.Canvas(), machine_.Width(), machine_.Height(), angle_, Shown());
    PaintBox1->update();
}

void Tspeelfruitform::tekenklok() {
    FitPicture(clock_, *PaintBox4);
    // Remembers the time the picture shows; ShowClock compares with it, so plays within the same
    // minute cost no redraw.
    clockminutes_ = model_.Minutes();
    stats::tekenklok(clock_.Canvas(), clock_.Width(), clock_.Height(), clockminutes_);
    PaintBox4->update();
}

void Tspeelfruitform::ShowClock() {
    if (model_.Minutes() != clockminutes_) tekenklok();
}

void Tspeelfruitform::inforbuttonClick() {
    hints->ShowPointingAt(QStringLiteral("shintontwerp"), QStringLiteral("Design your own one-armed bandit."), BitBtn1);
    hints->ShowPointingAt(QStringLiteral("shintprijzen"),
                          QStringLiteral("Frequency of occurrence of each combination in the simulation."), DrawGrid2);
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("One armed bandit with three cylinders.\r\nChoose the symbols on each cylinder, the "
                                 "winning combinations and the value of the prizes."),
                  QPoint(40, 200));
    hints->ShowPointingAt(QStringLiteral("shintresultaat"), QStringLiteral("Results of all of the experiments together."),
                          GroupBox2);
    // Refers by name to a hint shown just above, so the two strings must be changed together.
    hints->SetLeader(QStringLiteral("shintresultaat"));
}

void startenfruit() { StartExperimentWindow<Tspeelfruitform>(); }

}  // namespace stats

STATS_REGISTER_MODULE(stats::FruitModuleCode, [](int&) { stats::startenfruit(); })
