/*
 * Plays a dice walk round a board of squares and shows how often the squares are visited. A step
 * of the run bar either makes one throw through volgendestap, which paints it, or in a running
 * Fast mode lets model_ catch up with the clock and redraws the board. The picture has layers:
 * board_ holds the board, shown_ adds the counts, and frames, dice and messages are marks over it
 * on PaintBox1. tekenbord rebuilds them all and wipes the marks, so a frame that must stay is
 * drawn after it.
 */
#include "stats/modules/experiments/ui/squaresform.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/titlepanel.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/dieface.h"
#include "stats/draw/helptopic.h"
#include "stats/output/printselform.h"

namespace stats {

using namespace canvas;

Tsquaresform::Tsquaresform(QWidget* parent)
    : texperimentform(parent, {"monopolyform", "Squares game", nullptr, "infobutton", "okbutton"}) {
    // Seeds the generator that volgendestap takes its dice from, so that a new window does not
    // repeat the same series of throws.
    rtl::Randomize();
    resize(900, 700);
    infobutton = helpbutton;
    okbutton = closebutton;

    SpeedButton3 = titel->AddButton("SpeedButton3", QStringLiteral("Percentages"), QStringLiteral("Percentages"));
    SpeedButton3->setCheckable(true);
    // The toggle stands with the run buttons, before Output.
    titel->MoveButtonBefore(SpeedButton3, BitBtn4);

    PaintBox1 = Named(new common::toverlaypaintbox(this), "PaintBox1");
    PaintBox1->setMinimumSize(400, 300);
    PaintBox1->installEventFilter(this);
    outer->addWidget(PaintBox1, 1);

    common::trunactions run;
    run.onstart = [this] {
        model_.Start();
        // run_ is null until the bar has been built, hence the test. Mark and turn count are the
        // point from which CatchUp reckons in Fast mode.
        mark_ = run_ ? run_->control().now() : 0;
        markturns_ = 0;
        tekenbord();
    };
    run.step = [this](bool) {
        const auto& c = run_->control();
        if (c.speedmode() == common::ModeFast && c.running()) {
            // The model gets the time elapsed since the mark, not one throw per tick, so late
            // ticks do not shorten the time it reckons with.
            model_.CatchUp(c.now() - mark_, c.timer1().interval, markturns_);
            tekenbord();
            return;
        }
        volgendestap(true);
        // In a Normal run the redraw removes dice and frames right after the throw; in Step mode
        // they stay for the user to study.
        if (c.speedmode() == common::ModeNormal && c.running()) tekenbord();
    };
    run.changed = [this] { Changed(); };
    run_ = std::make_unique<common::SimulationRunBar>(this, common::SquaresRunProfile(), std::move(run), RunButtons());
    lastmode_ = run_->control().speedmode();

    // Output writes the counts as text, not the window's picture.
    disconnect(BitBtn4, nullptr, this, nullptr);
    // Must follow the disconnect, which cuts every connection from this button to the window and
    // would remove this one too.
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(SpeedButton3, &QToolButton::toggled, this, [this] { SpeedButton3Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(SquaresHelpContext);
        titel->ToolBar1->setFocus();
    });
    connect(okbutton, &QToolButton::clicked, this, [this] {
        run_->control().SetTimer1(false);
        accept();
    });
}

Tsquaresform::~Tsquaresform() = default;

bool Tsquaresform::Percentages() const { return SpeedButton3->isChecked(); }

void Tsquaresform::prepareform() {
    prepareeditorbuttons(editorbutton);
    run_->control().SetSpeedMode(run_->control().speedmode());
}

// Every activation: the board drawn afresh, the decks reshuffled and restarted, the token's square
// framed. The counters stay as they are, so that they keep agreeing with the visits.
void Tsquaresform::FormActivate() {
    setCursor(Qt::ArrowCursor);
    model_.init();
    tekenbord();
    prepareform();
    // Framed last, because tekenbord clears the marks and would take the frame with it.
    Frame(model_.position, clBlack);
}

bool Tsquaresform::event(QEvent* e) {
    const bool done = texperimentform::event(e);
    if (e->type() == QEvent::WindowActivate && run_) FormActivate();
    return done;
}

bool Tsquaresform::eventFilter(QObject* watched, QEvent* e) {
    if (watched == PaintBox1 && e->type() == QEvent::Resize && run_) tekenbord();
    return texperimentform::eventFilter(watched, e);
}

void Tsquaresform::startsimuleren() { run_->control().startsimuleren(); }

void Tsquaresform::StopbuttonClick() {
    if (run_->control().running()) run_->control().stopsimuleren();
}

void Tsquaresform::Timer1Timer() { run_->control().Timer1Timer(); }

// The mark of the catch-up follows every change of mode or run state; a new mode rewrites the
// counts on the box.
void Tsquaresform::Changed() {
    if (!run_) return;
    const auto& c = run_->control();
    if (c.speedmode() != lastmode_ || c.runstate() != laststate_ || c.running() != lastrunning_) {
        // A new mark leaves the time before the change out of what CatchUp is given, so a stretch
        // in another mode is not reckoned as Fast play.
        mark_ = c.now();
        markturns_ = model_.turns;
        // Needs a board that has been drawn, since geometry_ comes from tekenbord.
        if (c.speedmode() != lastmode_ && lastmode_ >= 0 && board_.Width() > 0) {
            std::vector<int> all(SquaresCount);
            for (int k = 0; k < SquaresCount; ++k) all[size_t(k)] = k;
            RewriteCounts(all);
        }
        lastmode_ = c.speedmode();
        laststate_ = c.runstate();
        lastrunning_ = c.running();
    }
}

void Tsquaresform::tekenbord() {
    const int W = std::max(50, PaintBox1->width()), H = std::max(50, PaintBox1->height());
    if (board_.Width() != W || board_.Height() != H) {
        board_.SetSize(W, H);
        shown_.SetSize(W, H);
    }
    // -1 means that no dice lie on the board. The pieces saved under the old dice belong to the
    // former picture and must not be put back on the new one.
    dicex_ = -1;
    geometry_ = stats::tekenbord(board_.Canvas(), W, H);
    tekenposities();
}

void Tsquaresform::tekenposities() {
    shown_.Canvas().Draw(0, 0, board_.Image());
    stats::tekenposities(model_, geometry_, Percentages(), shown_.Canvas());
    PaintBox1->DrawPicture(0, 0, shown_.Image());
    // Clearing the marks removes the frames and the message, so path, pathshown and shownmessage_
    // are reset with them; otherwise the next throw would try to erase things that are no longer
    // there.
    PaintBox1->ClearMarks();
    model_.pathshown = false;
    model_.path.clear();
    shownmessage_.clear();
}

void Tsquaresform::Frame(int square, TColor colour) {
    PaintBox1->DrawMark([&](tcanvas& c) { inverteerpunt(geometry_, square, colour, c); });
}

void Tsquaresform::RewriteCounts(const std::vector<int>& squares) {
    PaintBox1->DrawMark([&](tcanvas& c) {
        for (int k : squares) toonpunten(model_, geometry_, k, Percentages(), c);
        WriteCounters(model_, geometry_, c);
    });
}

void Tsquaresform::tekendobbelstenen() {
    const int s = SquaresDieSize;
    // The old dice go first, so that they cannot end up in the pieces saved below.
    if (dicex_ >= 0)
        PaintBox1->DrawMark([&](tcanvas& c) {
            c.Draw(dicex_, dicey_, under1_);
            c.Draw(dice2x_, dice2y_, under2_);
        });
    const TPoint a = RandomDieSpot(geometry_), b = RandomDieSpot(geometry_);
    dicex_ = a.X;
    dicey_ = a.Y;
    dice2x_ = b.X;
    dice2y_ = b.Y;
    // Both pieces are saved before either die is drawn. If the two spots overlap, neither piece
    // contains a part of the other die.
    under1_ = PaintBox1->Composed(QRect(dicex_, dicey_, s, s));
    under2_ = PaintBox1->Composed(QRect(dice2x_, dice2y_, s, s));
    PaintBox1->DrawMark([&](tcanvas& c) {
        DrawDieFace(c, Rect(dicex_, dicey_, dicex_ + s, dicey_ + s), model_.d1, tdieset::Black);
        DrawDieFace(c, Rect(dice2x_, dice2y_, dice2x_ + s, dice2y_ + s), model_.d2, tdieset::Green);
    });
}

// One throw. Shown (draw) in Step and Normal mode: the previous turn's frames go at a new turn,
// the dice fall, the walk is framed square by square with a beep each, then the path of the turn,
// the changed counts, the message and the counters.
void Tsquaresform::volgendestap(bool draw) {
    if (draw && model_.doubles == 0 && model_.pathshown)
        PaintBox1->DrawMark([&](tcanvas& c) {
            for (int k : model_.path) inverteerpunt(geometry_, k, SquaresBackground, c);
        });
    // Index in the path of the first square this throw adds. A new turn's path begins with the
    // square it starts from, so that is 1; after a double it is the length so far. If the path
    // grows from {0, 6} to {0, 6, 14}, before is 2 and only square 14 is rewritten.
    const size_t before = model_.doubles == 0 || !model_.pathshown ? 1 : model_.path.size();
    model_.Throw(rtl::Random(6) + 1, rtl::Random(6) + 1, draw);
    if (!draw) return;
    const int mode = run_->control().speedmode();
    if (mode == common::ModeStep || mode == common::ModeNormal) {
        tekendobbelstenen();
        Frame(model_.walkfrom, clWhite);
        const int walk = model_.d1 + model_.d2;
        // The frames follow the dice from walkfrom, not model_.position, which can lie elsewhere,
        // as after going to jail. The remainder wraps round the board: one step from SquaresCount
        // - 1 gives 0.
        for (int i = 1; i <= walk; ++i) {
            QApplication::beep();
            ++beeps;
            Frame((model_.walkfrom + i) % SquaresCount, clBlack);
        }
        PaintBox1->DrawMark([&](tcanvas& c) {
            for (int i = 1; i <= walk; ++i) inverteerpunt(geometry_, (model_.walkfrom + i) % SquaresCount, SquaresBackground, c);
        });
    }
    std::vector<int> changed;
    // A throw changes the total and with it the share of each square, so percentages are rewritten
    // everywhere.
    if (Percentages()) {
        for (int k = 0; k < SquaresCount; ++k) changed.push_back(k);
    } else {
        changed.assign(model_.path.begin() + std::ptrdiff_t(std::min(before, model_.path.size())), model_.path.end());
    }
    RewriteCounts(changed);
    const std::vector<int>& path = model_.path;
    PaintBox1->DrawMark([&](tcanvas& c) {
        if (!path.empty()) inverteerpunt(geometry_, path.front(), clWhite, c);
        // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty
        // path. With {0, 6, 14} and the token on 14, square 0 turns white, 6 gray and 14 black;
        // black comes last and so wins on a square visited twice.
        for (size_t i = 1; i + 1 < path.size(); ++i) inverteerpunt(geometry_, path[i], clGray, c);
        inverteerpunt(geometry_, model_.position, clBlack, c);
        WriteSquaresMessage(geometry_, model_.message, !shownmessage_.empty(), c);
    });
    shownmessage_ = model_.message;
}

// The switch affects the figures on all squares, so the board is redrawn, which also clears the
// last turn's frames.
void Tsquaresform::SpeedButton3Click() { tekenbord(); }

void Tsquaresform::BitBtn4Click() {
    // Without a print dialog, or when it is cancelled, nothing happens and the memo keeps its old
    // text.
    if (!printselform || execdialog(*printselform) != QDialog::Accepted) return;
    printselform->Memo1->Clear();
    for (const std::string& line : model_.OutputLines(Percentages())) printselform->Memo1->Add(line);
    printselform->doit(true);
}

void Tsquaresform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintinfo"),
                  QStringLiteral("This simulation shows which streets are visited most often.\r\nThe 16 chance cards "
                                 "and 16 general ledger cards play their part in the simulation.\r\nAfter three "
                                 "consecutive doubles you go to jail.\r\nCan you explain the differences between the "
                                 "streets?"),
                  QPoint(100, 240));
    hints->SetLeader(QStringLiteral("shintinfo"));
}

void startensquares() { StartExperimentWindow<Tsquaresform>(); }

}  // namespace stats

STATS_REGISTER_MODULE(stats::SquaresModuleCode, [](int&) { stats::startensquares(); })
