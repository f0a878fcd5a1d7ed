/*
 * Shows a roulette game of ten players, each with a row of bet, assets, stake and a bar for the
 * capital, and a bank with a bar of its own. The model holds the game; every edit writes into it,
 * and toonspeler writes a player (or the bank, as number 0) back to the controls with signals
 * blocked, so the two directions do not chase each other. The run control calls Throw for each
 * step and Ended when a run stops. current_ is the player whose bet the table shows, and covered_
 * caches the numbers of that bet, so it must be renewed through zetspeler when the player or the
 * bet changes.
 */
#include "stats/modules/experiments/ui/rouletteform.h"
#include "common/widgets/cellcopy.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"

namespace stats {

namespace {

QString RouletteQ(const std::string& s) { return QString::fromStdString(s); }

// The range comes before the value because a new QSpinBox stops at 99 and would cut a larger start
// amount down to that.
QSpinBox* RouletteSpin(QWidget* parent, const QString& name, int max, int step, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(0, max);
    s->setSingleStep(step);
    s->setValue(value);
    return s;
}

// A player's amount edit as wide as its largest amount needs (and at least least pixels), so
// that no amount loses its first digits.
int AmountWidth(const QSpinBox* s, int least) { return std::max(least, s->sizeHint().width()); }

QLabel* Caption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

// A child widget does not paint its own Window colour unless autoFillBackground is on, so without
// the last call the colour would not show.
void Colour(QWidget* w, const QColor& background, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The names of the design: the asset edits are SpinEdit1, then SpinEdit12 .. SpinEdit20; the
// stakes SpinEdit2 .. SpinEdit11; the ruin labels Label27 .. Label35 and Label26 for player 10.
QString AssetName(int i) { return i == 1 ? QStringLiteral("SpinEdit1") : QStringLiteral("SpinEdit%1").arg(i + 10); }
QString StakeName(int i) { return QStringLiteral("SpinEdit%1").arg(i + 1); }
QString RuinName(int i) { return i == 10 ? QStringLiteral("Label26") : QStringLiteral("Label%1").arg(i + 26); }

}  // namespace

// Players are numbered from 1 in the model's calls, the object names and the Tag property, but
// from 0 in the arrays; k = i - 1 converts. The run bar is made near the end, so run_ is null for
// most of the constructor.
Tshowrouletteform::Tshowrouletteform(QWidget* parent)
    : texperimentform(parent, {"showrouletteform", "Roulette", nullptr, "infobutton", "okbutton"}),
      model_(!ActiveProfile().selbol_nul) {
    rtl::Randomize();
    setWindowTitle(QStringLiteral("Roulette"));
    resize(1000, 700);
    // Second names for buttons of the base form, not new buttons.
    infobutton = helpbutton;
    okbutton = closebutton;
    wisbutton = titel->AddButton("wisbutton", QStringLiteral("Clear"), QStringLiteral("Clear"));
    // Comes before the player rows are built, since each combo box and tooltip below takes its
    // start value from the player's bet in the model.
    model_.RandomStrategies();

    // The upper panel: games, the last pocket, the bank with its bar.
    auto* upper = new QHBoxLayout;
    outer->addLayout(upper);
    upper->addWidget(Caption(this, "Number of games"));
    Label14 = Named(new QLabel(QStringLiteral("..."), this), "Label14");
    Label14->setMinimumWidth(60);
    upper->addWidget(Label14);
    upper->addWidget(Caption(this, "Thrown"));
    Label15 = Named(new QLabel(this), "Label15");
    Label15->setMinimumWidth(40);
    upper->addWidget(Label15);
    upper->addWidget(Caption(this, "Bank's profit"));
    Label0 = Named(new QLabel(QStringLiteral("0"), this), "Label0");
    Label0->setMinimumWidth(60);
    upper->addWidget(Label0);
    // The bank's bar lies in this room without a layout, because toonspeler(0) sets its geometry
    // by hand; a layout would overrule that width.
    auto* bankroom = new QWidget(this);
    bankroom->setMinimumHeight(20);
    upper->addWidget(bankroom, 1);
    Shape0 = Named(new QFrame(bankroom), "Shape0");
    Shape0->setFrameShape(QFrame::Box);

    // The table with the zero pockets beside it.
    auto* tablerow = new QHBoxLayout;
    outer->addLayout(tablerow);
    auto* zeros = new QVBoxLayout;
    tablerow->addLayout(zeros);
    nulpanel = Named(new QLabel(QStringLiteral("0"), this), "nulpanel");
    dubbelnulpanel = Named(new QLabel(QStringLiteral("00"), this), "dubbelnulpanel");
    for (QLabel* z : {nulpanel, dubbelnulpanel}) {
        z->setAlignment(Qt::AlignCenter);
        // Two panels of 38 come to 76 pixels, about the 78 of the table beside them; a single
        // panel may be taller.
        z->setFixedSize(40, model_.twozeros ? 38 : 60);
        z->setFrameShape(QFrame::Box);
        Colour(z, Qt::white, Qt::black);
    }
    // With one zero its panel stands centred beside the table; with two, 0 above 00.
    zeros->addStretch();
    zeros->addWidget(nulpanel);
    zeros->addWidget(dubbelnulpanel);
    zeros->addStretch();
    // A hidden widget takes no room in a Qt layout, so the stretches centre the one that is left.
    dubbelnulpanel->setVisible(model_.twozeros);
    DrawGrid2 = new widgets::TDrawGrid(this);
    common::CopyGridAsDrawn(*DrawGrid2);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->SetColCount(12);
    DrawGrid2->SetRowCount(3);
    DrawGrid2->SetFixedRows(0);
    DrawGrid2->SetFixedCols(0);
    DrawGrid2->SetDefaultColWidth(40);
    DrawGrid2->SetDefaultRowHeight(24);
    DrawGrid2->DefaultDrawing = false;
    // Each column takes 40 pixels and a line of 1, each row 24 and 1, with 3 extra for the border:
    // 495 by 78, so the whole table fits without scroll bars.
    DrawGrid2->setFixedSize(12 * 41 + 3, 3 * 25 + 3);
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawCell(p, col, row, rect);
    };
    // The cell starts at -1, -1, which DrawGrid2Click refuses.
    DrawGrid2->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int col = -1, row = -1;
        DrawGrid2->MouseToCell(x, y, col, row);
        DrawGrid2Click(col, row);
    };
    tablerow->addWidget(DrawGrid2);

    // "Amounts": the assets and stake that "Fill" gives everybody.
    amounts = Named(new QGroupBox(QStringLiteral("Amounts"), this), "GroupBox1");
    auto* ga = new QGridLayout(amounts);
    SpinEdit21 = RouletteSpin(amounts, QStringLiteral("SpinEdit21"), 100000, 100, RouletteAssets);
    SpinEdit22 = RouletteSpin(amounts, QStringLiteral("SpinEdit22"), 100000, 10, RouletteStake);
    ga->addWidget(Caption(amounts, "Assets"), 0, 0);
    ga->addWidget(SpinEdit21, 0, 1);
    ga->addWidget(Caption(amounts, "Stake"), 1, 0);
    ga->addWidget(SpinEdit22, 1, 1);
    BitBtn1 = Named(new QPushButton(QStringLiteral("Fill"), amounts), "BitBtn1");
    ga->addWidget(BitBtn1, 2, 0, 1, 2);
    tablerow->addWidget(amounts);
    tablerow->addStretch();

    // The players' panel, laid out by hand: row i at (H div 21)(2i - 1).
    auto* heads = new QHBoxLayout;
    heads->setContentsMargins(145, 0, 0, 0);
    heads->setSpacing(0);
    auto* assetshead = Caption(this, "Assets");
    heads->addWidget(assetshead);
    heads->addWidget(Caption(this, "Stake"));
    heads->addStretch();
    outer->addLayout(heads);
    // The minimum of 420 gives LayOut a pitch of 420 / 21 = 20, just enough for a radio button of
    // 20 above an edit of 20 in each row.
    playerpanel = Named(new QWidget(this), "playerpanel");
    playerpanel->setFocusPolicy(Qt::StrongFocus);
    playerpanel->setMinimumHeight(420);
    outer->addWidget(playerpanel, 1);
    // The texts go in by their order in RouletteBetTexts, because the index of the combo box is
    // used directly as the player's kind.
    QStringList texts;
    for (const char* t : RouletteBetTexts) texts << QString::fromLatin1(t);
    for (int i = 1; i <= RoulettePlayers; ++i) {
        const size_t k = size_t(i - 1);
        const troulettePlayer& pl = model_.players[k];
        radio[k] = new QRadioButton(QStringLiteral("Player %1").arg(i), playerpanel);
        radio[k]->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        kind[k] = new QComboBox(playerpanel);
        kind[k]->setObjectName(QStringLiteral("ComboBox%1").arg(i));
        kind[k]->addItems(texts);
        // Set before the signal is connected, so the start value does not call SetKind.
        kind[k]->setCurrentIndex(pl.kind);
        assets[k] = RouletteSpin(playerpanel, AssetName(i), 1000000, 100, RouletteAssets);
        stake[k] = RouletteSpin(playerpanel, StakeName(i), 1000000, 1, RouletteStake);
        bar[k] = new QFrame(playerpanel);
        bar[k]->setObjectName(QStringLiteral("Shape%1").arg(i));
        bar[k]->setFrameShape(QFrame::Box);
        Colour(bar[k], Qt::green, Qt::black);
        ruin[k] = new QLabel(playerpanel);
        ruin[k]->setObjectName(RuinName(i));
        ruin[k]->hide();
        // The Tag holds the player's number from 1; eventFilter reads it to find out whose row got
        // the focus.
        for (QWidget* w : std::initializer_list<QWidget*>{radio[k], kind[k], assets[k], stake[k], bar[k], ruin[k]})
            w->setProperty("Tag", i);
        radio[k]->setToolTip(RouletteQ(BetHint(pl.kind, pl.anchor)));
        // A spin edit's focus goes to its line edit: that one says which player it is too.
        for (QWidget* w : std::initializer_list<QWidget*>{radio[k], kind[k], assets[k], stake[k]}) {
            w->installEventFilter(this);
            if (auto* e = w->findChild<QLineEdit*>()) {
                e->setProperty("Tag", i);
                e->installEventFilter(this);
            }
        }

        // clicked comes from the user and not from setChecked, so the setChecked call in Select
        // does not lead back here.
        connect(radio[k], &QRadioButton::clicked, this, [this, i] { Select(i); });
        // The model gets the new kind first, because Select asks it for the covered numbers and
        // the tooltip is made from the kind and anchor that it then holds.
        connect(kind[k], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            model_.SetKind(i, index);
            Select(i);
            const troulettePlayer& p = model_.players[size_t(i - 1)];
            radio[size_t(i - 1)]->setToolTip(RouletteQ(BetHint(p.kind, p.anchor)));
        });
        // Makes the player current without checking the radio button; Ended later takes the
        // current player from the radio buttons again.
        connect(stake[k], &QSpinBox::valueChanged, this, [this, i](int v) {
            current_ = i;
            zetspeler(i);
            model_.players[size_t(i - 1)].stake = v;
            DrawGrid2->Invalidate();
        });
        // The amount goes to the model before toonspeler runs, since the bar and the ruin text are
        // worked out from the model and not from the edit.
        connect(assets[k], &QSpinBox::valueChanged, this, [this, i](int v) {
            current_ = i;
            model_.players[size_t(i - 1)].assets = v;
            toonspeler(i);
            DrawGrid2->Invalidate();
        });
    }
    // "Stake" stands over the stake edits, right of the asset edits (LayOut).
    assetshead->setFixedWidth(AmountWidth(assets[0], 90) + 5);
    // setChecked sends no clicked signal, so the covered numbers of player 1 are fetched
    // separately.
    radio[0]->setChecked(true);
    zetspeler(1);

    common::trunactions run;
    // Assets and stake are locked during a run, and so is Fill, which would overwrite them for all
    // players; Ended opens them again.
    run.onstart = [this] {
        model_.Start();
        SetEditsEnabled(false);
        BitBtn1->setEnabled(false);
    };
    run.onstop = [this] { Ended(); };
    run.step = [this](bool) { Throw(); };
    run_ = std::make_unique<common::SimulationRunBar>(this, common::RouletteRunProfile(), std::move(run), RunButtons());

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(RouletteHelpContext);
        playerpanel->setFocus();
    });
    // The timer goes off before the window is accepted, so that it does not set off another throw
    // while the window closes.
    connect(okbutton, &QToolButton::clicked, this, [this] {
        run_->control().SetTimer1(false);
        accept();
    });
}

Tshowrouletteform::~Tshowrouletteform() = default;

// The rows have no positions until LayOut has run, so this belongs before the window is used.
void Tshowrouletteform::prepareform() {
    prepareeditorbuttons(editorbutton);
    LayOut();
}

void Tshowrouletteform::startbuttonClick() { run_->control().startsimuleren(); }
void Tshowrouletteform::volgendestap() { run_->control().volgendestap(); }

// Also the Stop button and Esc: the control ends the run and calls Ended.
void Tshowrouletteform::afsluitensimulatie() {
    // Both paths lead to Ended: a running game gets there through the control's onstop, an idle
    // one directly. Calling Ended here as well after stopsimuleren would show the closing message
    // twice.
    if (run_->control().running())
        run_->control().stopsimuleren();
    else
        Ended();
}

// One step of the run: the model throws, then the labels, the zero panels, all bars and the table
// follow. A step that arrives when the run has stopped is ignored.
void Tshowrouletteform::Throw() {
    if (!run_->control().running()) return;
    const bool over = model_.Throw();
    Label15->setText(RouletteQ(model_.PocketText()));
    ShowPockets();
    Label14->setText(RouletteQ(model_.ThrowsText()));
    for (int i = 1; i <= RoulettePlayers; ++i) toonspeler(i);
    toonspeler(0);
    DrawGrid2->Invalidate();
    // Stopping comes last, because Ended may show a message box and then refill all players; the
    // final throw has to be on the screen before that.
    if (over) afsluitensimulatie();
}

// Runs after every stop. If some player still has money it is a pause: the edits open and the
// amounts stay. If all players are ruined, the message comes first and then either a fresh game or
// the closing of the window.
void Tshowrouletteform::Ended() {
    SetEditsEnabled(true);
    if (model_.RuinedPlayers() == RoulettePlayers) {
        const int answer = common::ShowMessageBox(
            "The game is finished after  " + std::to_string(model_.throws) + " " + " throws.", "",
            common::mtInformation, common::mbOK);
        if (answer != common::mrOk) {
            // The box closed by its title bar closes the window too.
            BitBtn1->setEnabled(true);
            reject();
            return;
        }
        // Fill restores the ten players but leaves the bank and the number of throws alone, so
        // these are cleared here together with their displays.
        BitBtn1Click();
        model_.bank = 0;
        model_.throws = 0;
        Label14->setText(RouletteQ(model_.ThrowsText()));
        toonspeler(0);
        LayOut();
    }
    BitBtn1->setEnabled(true);
    // Editing a stake or assets can have moved current_ away from the checked radio button; this
    // brings the two together before the covered numbers are fetched.
    for (int i = 1; i <= RoulettePlayers; ++i)
        if (radio[size_t(i - 1)]->isChecked()) current_ = i;
    zetspeler(current_);
    DrawGrid2->Invalidate();
}

// The bet kinds and the radio buttons are not included, so they stay usable during a run.
void Tshowrouletteform::SetEditsEnabled(bool on) {
    for (int k = 0; k < RoulettePlayers; ++k) {
        assets[size_t(k)]->setEnabled(on);
        stake[size_t(k)]->setEnabled(on);
    }
}

// Fills the model first; toonspeler then takes each player's assets from it. The signals are
// blocked because each change would make its player current, leaving current_ at 10 after the
// loop.
void Tshowrouletteform::BitBtn1Click() {
    model_.Fill(SpinEdit21->value(), SpinEdit22->value());
    for (int i = 1; i <= RoulettePlayers; ++i) {
        const QSignalBlocker a(assets[size_t(i - 1)]), s(stake[size_t(i - 1)]);
        stake[size_t(i - 1)]->setValue(SpinEdit22->value());
        ruin[size_t(i - 1)]->hide();
        toonspeler(i);
    }
}

// Fills as BitBtn1Click does, then clears the model with the same amounts, and finally refreshes
// the count, the bank and the rows that Clear may have changed.
void Tshowrouletteform::wisbuttonClick() {
    BitBtn1Click();
    model_.Clear(SpinEdit21->value(), SpinEdit22->value());
    Label14->setText(RouletteQ(model_.ThrowsText()));
    toonspeler(0);
    LayOut();
}

// Brings the display of one player, or of the bank for 0, in line with the model. The width of the
// bar depends on limit_, so LayOut must have set that first.
void Tshowrouletteform::toonspeler(int i) {
    const troulettebar b = model_.Bar(i, limit_);
    if (i == 0) {
        Label0->setText(QString::number(model_.bank));
        Colour(Shape0, b.red ? Qt::red : Qt::green, Qt::black);
        Shape0->setGeometry(0, 2, b.width, 16);
        Shape0->setVisible(b.visible && b.width > 0);
        return;
    }
    const size_t k = size_t(std::clamp(i, 1, RoulettePlayers) - 1);
    const troulettePlayer& p = model_.players[k];
    QFrame* s = bar[k];
    // Only the width changes here; the place and height of a player's bar belong to LayOut.
    s->resize(b.width, s->height());
    s->setVisible(b.visible && b.width > 0);
    // A player without assets gets a text in place of the bar, but only if the model has recorded
    // a ruin: assets set to 0 by hand, with ruin still 0, show neither.
    if (p.assets <= 0) {
        ruin[k]->setText(RouletteQ(model_.RuinText(i)));
        ruin[k]->setVisible(p.ruin > 0);
    } else {
        ruin[k]->hide();
        // Without the blocker the edit would send its value back to the model. The edit stops at
        // 1000000, so a player with 1500000 would lose 500000 merely by being shown.
        const QSignalBlocker block(assets[k]);
        assets[k]->setValue(int(std::min<int64_t>(p.assets, assets[k]->maximum())));
    }
    // Assets at or below zero appear as 0, again without telling the model.
    if (p.assets <= 0) {
        const QSignalBlocker block(assets[k]);
        assets[k]->setValue(0);
    }
}

// Renews the cache only; the caller has to invalidate DrawGrid2 to make the new bet visible.
void Tshowrouletteform::zetspeler(int i) { covered_ = model_.Covered(i); }

// The one place that keeps the radio button, current_, the covered numbers and the table in step;
// a player number outside the range is moved to the nearest end.
void Tshowrouletteform::Select(int player) {
    current_ = std::clamp(player, 1, RoulettePlayers);
    radio[size_t(current_ - 1)]->setChecked(true);
    zetspeler(current_);
    DrawGrid2->Invalidate();
}

// Refuses anything outside the 12 by 3 cells, then places the bet of the current player on the
// number clicked; the covered numbers are fetched after Choose, as they depend on it.
void Tshowrouletteform::DrawGrid2Click(int col, int row) {
    if (col < 0 || col > 11 || row < 0 || row > 2) return;
    model_.Choose(current_, TableNumber(col, row));
    zetspeler(current_);
    DrawGrid2->Invalidate();
}

void Tshowrouletteform::DrawCell(QPainter& p, int col, int row, const QRect& rect) {
    const int n = TableNumber(col, row);
    QColor background = Qt::white, text = Qt::black;
    // During a run the table shows the last pocket in green and no bets; otherwise it shows the
    // current player's bet in magenta. run_ is tested too because the grid exists before the run
    // bar does.
    if (run_ && run_->control().running()) {
        // Both zeros count as 0 here, since ShowPockets shows them on their own panels. The thrown
        // flag keeps the pocket from being marked before there has been a throw.
        const int pocket = model_.pocket == DoubleZero ? 0 : model_.pocket;
        if (model_.thrown && pocket == n) background = Qt::green;
    } else if (covered_.test(size_t(n))) {
        background = Qt::magenta;
        text = Qt::white;
    }
    p.fillRect(rect, background);
    p.setPen(text);
    p.drawText(rect, Qt::AlignCenter, QString::number(n));
}

// Sets both colours on each throw, so a panel that was green for the previous throw turns white
// again.
void Tshowrouletteform::ShowPockets() {
    Colour(nulpanel, model_.pocket == 0 ? Qt::green : Qt::white, model_.pocket == 0 ? Qt::white : Qt::black);
    if (model_.twozeros)
        Colour(dubbelnulpanel, model_.pocket == DoubleZero ? Qt::green : Qt::white,
               model_.pocket == DoubleZero ? Qt::white : Qt::black);
}

// Places the rows by hand from the panel height. At 630 the pitch is 30, so player 1 is at 30,
// player 2 at 90 and player 10 at 570; the edits are 26 high there, and never less than 20.
void Tshowrouletteform::LayOut() {
    const int H = playerpanel->height();
    const int pitch = H / 21;
    for (int i = 1; i <= RoulettePlayers; ++i) {
        const size_t k = size_t(i - 1);
        const int y = pitch * (2 * i - 1);
        const int h = std::max(20, std::min(26, pitch));
        radio[k]->setGeometry(5, y - 20, 130, 20);
        kind[k]->setGeometry(5, y, 130, h);
        const int assetswidth = AmountWidth(assets[k], 90);
        const int stakeleft = 145 + assetswidth + 5, stakewidth = AmountWidth(stake[k], 70);
        const int barleft = stakeleft + stakewidth + 10;
        // The left edge of 145 matches the margin of the heading row in the constructor; change
        // them together, or "Assets" no longer stands above its edits.
        assets[k]->setGeometry(145, y, assetswidth, h);
        stake[k]->setGeometry(stakeleft, y, stakewidth, h);
        // The bar keeps its present width, which ShowAll corrects below.
        bar[k]->setGeometry(barleft, y, bar[k]->width(), h);
        ruin[k]->setGeometry(barleft, y, 200, h);
    }
    // The room for the longest bar: from the left edge of the bars to 10 pixels before the
    // window's edge. With a window of 1000 and bars starting at 330 that is 660. It has to follow
    // the placing of the bars and precede ShowAll, which uses it.
    limit_ = width() - bar[0]->mapTo(this, QPoint(0, 0)).x() - 10;
    ShowAll();
    Select(current_);
}

void Tshowrouletteform::ShowAll() {
    toonspeler(0);
    for (int i = 1; i <= RoulettePlayers; ++i) toonspeler(i);
}

// A new width changes limit_, so all bars must be measured again and not just moved.
void Tshowrouletteform::resizeEvent(QResizeEvent* e) {
    texperimentform::resizeEvent(e);
    LayOut();
}

// Entering any control of a player row makes that player current.
bool Tshowrouletteform::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        // An object without the property gives an invalid QVariant and is skipped. The event is
        // not consumed: it goes on to the base class, so the control still gets its focus.
        const QVariant tag = watched->property("Tag");
        if (tag.isValid()) Select(tag.toInt());
    }
    return texperimentform::eventFilter(watched, e);
}

void Tshowrouletteform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintspelverloop"),
                  QStringLiteral("Roulette without risk.\r\nChoose your strategy, assets and stake.\r\nIf you pause in the "
                                 "game, you can change your stake and/or strategy. You continue with the amount you had "
                                 "before the pause.\r\nTo start afresh, use the eraser."),
                  QPoint(300, 200));
    hints->ShowPointingAt(QStringLiteral("shintspel"), QStringLiteral("Choose a kind of game."), kind[0]);
    hints->ShowPointingAt(QStringLiteral("shintvullen"), QStringLiteral("Give all players the same assets and stake."), BitBtn1);
    hints->ShowPointingAt(QStringLiteral("shintbedrag"), QStringLiteral("Asset and stake for each player"), assets[9]);
    // Points at player 7's bar, or at the ruin text, which LayOut puts in the same place, when the
    // bar is hidden.
    hints->ShowPointingAt(QStringLiteral("shintverloop"), QStringLiteral("The course of the game."),
                          bar[6]->isVisible() ? static_cast<QWidget*>(bar[6]) : static_cast<QWidget*>(ruin[6]));
}

void startenroulette() { StartExperimentWindow<Tshowrouletteform>(); }

}  // namespace stats

// Connects the module code with the function that opens the window; the int& argument is ignored.
STATS_REGISTER_MODULE(stats::RouletteModuleCode, [](int&) { stats::startenroulette(); })
