/*
 * Runs the dice game in a window: the rules and phases, the board, the table of the last game and
 * the totals. The game itself lives in model_, and the window asks it for each cell it paints. The
 * run bar in run_ drives it through three callbacks, of which step leads to volgendeworp, and that
 * advances the model before the label, board and tables are refreshed. The board is painted into
 * board_, which PaintBox3 shows, so a change of the model needs tekenautos to be seen there.
 */
#include "stats/modules/experiments/ui/bankform.h"
#include "common/widgets/cellcopy.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/bankdraw.h"
#include "stats/modules/experiments/ui/bitmapbox.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A caption of the design with its line break.
QString Lines(const char* text) { return QString::fromLatin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

widgets::TDrawGrid* Table(QWidget* parent, const char* name, int cols, int rows) {
    auto* g = new widgets::TDrawGrid(parent);
    common::CopyGridAsDrawn(*g);
    g->setObjectName(QString::fromLatin1(name));
    g->SetColCount(cols);
    g->SetRowCount(rows);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetDefaultRowHeight(22);
    // The cells are painted by the OnDrawCell that the constructor gives each table.
    g->DefaultDrawing = false;
    // With no scroll bars, the fixed size set for each table has to hold all of its cells.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

}  // namespace

Tbankform::Tbankform(QWidget* parent)
    : texperimentform(parent, {"bankform", "Dice game: Banks", nullptr, "BitBtn1", "OKBtn"}) {
    // The generator is seeded before RandomCells draws from it, so that the positions differ from
    // one opening to the next.
    rtl::Randomize();
    resize(1000, 680);
    BitBtn1 = helpbutton;
    OKBtn = closebutton;
    model_.RandomCells();

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    auto* gs = new QVBoxLayout(GroupBox1);
    BitBtn2 = Named(new QPushButton(Lines("A-1; B-2; C-3\r\nD-4; E-5; F-6"), GroupBox1), "BitBtn2");
    BitBtn3 = Named(new QPushButton(Lines("Random\r\npositions"), GroupBox1), "BitBtn3");
    gs->addWidget(BitBtn2);
    gs->addWidget(BitBtn3);
    left->addWidget(GroupBox1);
    ListBox1 = Named(new QListWidget(this), "ListBox1");
    ListBox1->addItems({QStringLiteral("-The players choose a number"), QStringLiteral("-The three dice are thrown"),
                        QStringLiteral("-The prices are paid")});
    ListBox1->setFixedHeight(70);
    ListBox1->setMinimumWidth(220);
    left->addWidget(ListBox1);
    Label4 = Named(new QLabel(this), "Label4");
    QFont big = Label4->font();
    big.setPointSize(12);
    big.setBold(true);
    Label4->setFont(big);
    left->addWidget(Label4);
    DrawGrid2 = Table(this, "DrawGrid2", 3, 8);
    DrawGrid2->SetColWidth(0, 70);
    DrawGrid2->SetColWidth(1, 70);
    DrawGrid2->SetColWidth(2, 70);
    // Each column counts as its width plus 1 and each row as 22 plus 1, with 4 over: 217 by 188
    // for 3 columns and 8 rows. A change of a column width or the row height has to be carried
    // over here.
    DrawGrid2->setFixedSize(3 * 71 + 4, 8 * 23 + 4);
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        p.fillRect(rect, row == 0 || col == 0 ? palette().button() : QBrush(Qt::white));
        p.setPen(Qt::black);
        p.drawText(rect, Qt::AlignCenter, Q(model_.GameCell(col, row)));
    };
    left->addWidget(DrawGrid2);
    left->addStretch();

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* dielabel = new QLabel(QStringLiteral("Die"), this);
    dielabel->setObjectName(QStringLiteral("Label1"));
    right->addWidget(dielabel);
    PaintBox3 = new tbitmapbox(this, "PaintBox3", board_);
    PaintBox3->setMinimumSize(450, 300);
    // The board is drawn to the size of its box, so a new size means drawing it again and not just
    // showing it again.
    PaintBox3->OnResize = [this] { tekenautos(); };
    right->addWidget(PaintBox3, 1);
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Data analysis"), this), "GroupBox2");
    auto* gd = new QVBoxLayout(GroupBox2);
    DrawGrid1 = Table(GroupBox2, "DrawGrid1", 8, 3);
    DrawGrid1->SetColWidth(0, 70);
    for (int c = 1; c <= 6; ++c) DrawGrid1->SetColWidth(c, 55);
    DrawGrid1->SetColWidth(7, 70);
    DrawGrid1->setFixedSize(70 + 6 * 56 + 71 + 5, 3 * 23 + 4);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        p.fillRect(rect, row == 0 || col == 0 ? palette().button() : QBrush(Qt::white));
        p.setPen(Qt::black);
        p.drawText(rect, Qt::AlignCenter, Q(model_.StatisticsCell(col, row)));
    };
    gd->addWidget(DrawGrid1);
    right->addWidget(GroupBox2);

    common::trunactions run;
    run.onstart = [this] {
        model_.Start();
        tekenautos();
    };
    run.step = [this](bool) { volgendeworp(); };
    run.changed = [this] {
        // Fast mode shows no phases.
        if (run_ && run_->control().speedmode() == common::ModeFast) ListBox1->clearSelection();
    };
    run_ = std::make_unique<common::SimulationRunBar>(this, common::BankGameRunProfile(), std::move(run), RunButtons());

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    inforbutton->installEventFilter(this);
    connect(BitBtn1, &QToolButton::clicked, this, [] { ShowHelpTopic(BankHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] {
        // The timer is stopped before the window closes, so that no further tick plays a game
        // behind it.
        run_->control().SetTimer1(false);
        accept();
    });
}

Tbankform::~Tbankform() = default;

void Tbankform::prepareform() {
    prepareeditorbuttons(editorbutton);
    tekenautos();
}

void Tbankform::startsimuleren() {
    run_->control().startsimuleren();
    Repaint();
}

void Tbankform::StopbuttonClick() {
    // Does nothing when no simulation is running.
    if (run_->control().running()) run_->control().stopsimuleren();
}

void Tbankform::volgendestap() { run_->control().volgendestap(); }

// The phase is used as the row of ListBox1: 0 the choice of numbers, 1 the throw, 2 the payment.
// Outside Step mode the selection is left as it is.
void Tbankform::ShowPhase(int phase) {
    if (run_->control().speedmode() == common::ModeStep) ListBox1->setCurrentRow(phase);
}

// A phase in Step mode; the rest of the game otherwise, so that a tick shows a whole game.
void Tbankform::volgendeworp() {
    const bool step = run_->control().speedmode() == common::ModeStep;
    // The test comes last because a new game also starts at phase 0: tested first, the loop would
    // end before playing anything. Coming from Step mode at phase 1, it plays what is left of that
    // game and stops when the phase is 0 again.
    do {
        // Shown before the model moves on, as volgendeworp changes the phase and the next one
        // would be marked instead.
        ShowPhase(model_.phase);
        model_.volgendeworp();
    } while (!step && model_.phase != 0);
    // After the loop, so a whole game costs one refresh, not one per phase.
    Label4->setText(Q(model_.label));
    tekenautos();
    Repaint();
}

void Tbankform::Repaint() {
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// The cells are changed in the model first, then the board and the table of the game are drawn
// from it. The table of totals is not touched.
void Tbankform::BitBtn2Click() {
    model_.OrderedCells();
    tekenautos();
    DrawGrid2->Invalidate();
}

void Tbankform::BitBtn3Click() {
    model_.RandomCells();
    tekenautos();
    DrawGrid2->Invalidate();
}

void Tbankform::tekenautos() {
    FitPicture(board_, *PaintBox3);
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // drawing function of the same name. The picture is fitted first, since its width and height
    // are passed on here.
    stats::tekenautos(model_, board_.Canvas(), board_.Width(), board_.Height());
    PaintBox3->update();
}

// Keys typed on the Info button go nowhere.
bool Tbankform::eventFilter(QObject* watched, QEvent* e) {
    // Returning true ends the event here, so Space does not press the button either. Other events,
    // mouse clicks among them, go on to the base class.
    if (watched == inforbutton && e->type() == QEvent::KeyPress) return true;
    return texperimentform::eventFilter(watched, e);
}

void Tbankform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintspel"),
                  QStringLiteral("Rules of the game:\r\n- each player (A to F) chooses a cell (1 to 6)\r\n- the three dice "
                                 "are thrown\r\n- for each dice showing the same number as his/her cell, the player wins "
                                 "+1\r\n- if no dice shows the same number as his/her cell, the player loses 1\r\rIs this "
                                 "a fair game?"),
                  QPoint(20, 180));
    hints->ShowPointingAt(QStringLiteral("shintvolgorde"), QStringLiteral("Order of the game."), ListBox1);
    hints->ShowPointingAt(QStringLiteral("shintspelletje"), QStringLiteral("Result of each game.\r\nWatch the profit of the bank."),
                          DrawGrid2);
    // Asked before the hint is shown, because afterwards it exists in any case. It keeps the
    // connection below to one: without it each click on Info would add another, and closing the
    // hint would set the focus that many times.
    const bool first = hints->Hint(QStringLiteral("shintresultaat")) == nullptr;
    auto* last = hints->ShowPointingAt(QStringLiteral("shintresultaat"), QStringLiteral("Results of all of the games so far."),
                                       DrawGrid1);
    hints->SetLeader(QStringLiteral("shintresultaat"));
    // Closing the leader (it closes the other three) hands the focus to the first settings button.
    if (first && last) connect(last, &widgets::TBalloonHint::Closed, BitBtn2, [this] { BitBtn2->setFocus(); });
}

void startenbank() { StartExperimentWindow<Tbankform>(); }

}  // namespace stats

STATS_REGISTER_MODULE(stats::BankModuleCode, [](int&) { stats::startenbank(); })
