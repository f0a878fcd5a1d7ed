/*
 * Runs a memory game: words appear one by one, the players write down what they recall, and the
 * counts are typed into a grid and analysed. The stage goes from 0 after a reset to 1 in
 * BitBtn1Click, and Timer1Timer takes it on to 2 for writing and 3 for entering. The model holds
 * the words and results, and the grids draw its texts through callbacks, so LayoutGrids has to
 * follow a change in its rows or columns. The chart and table buttons go through Analyse, which
 * makes the results the current data set while a window shows them; the t-test takes its values
 * straight from the model.
 */
#include "stats/modules/experiments/ui/geheugenform.h"
#include "common/widgets/cellcopy.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/documentreader.h"
#include "stats/app/meantestwindow.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/charts/ui/dotplotform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/charts/ui/showhistform.h"
#include "stats/data/currentdataset.h"
#include "stats/data/grouping.h"
#include "stats/data/variable.h"
#include "stats/math/entryrules.h"
#include "stats/modules/experiments/memorydraw.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/modules/experiments/ui/experimentresults.h"
#include "stats/modules/experiments/ui/radiolist.h"
#include "stats/numerics/axisscale.h"

namespace stats {

using namespace memory;

namespace {

// Texts pass between Qt and the model through this pair, so that both directions use the same
// codec.
QString GeheugenQ(const std::string& s) { return codec::ToQString(s); }
std::string GeheugenS(const QString& s) { return codec::FromQString(s); }

const char* const NotEnough = "Not enough observations";

// Appends its labels to made in the order given; the constructor later picks them out by index, so
// the order of the calls matters.
QFrame* StagePanel(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, const char*>> labels,
                   std::vector<QLabel*>& made) {
    auto* f = Named(new QFrame(parent), name);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Without this the panel would not paint the Window colour that SetStage puts in its palette.
    f->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(f);
    for (auto [n, text] : labels) {
        auto* label = Named(new QLabel(QString::fromLatin1(text), f), n);
        label->setAlignment(Qt::AlignCenter);
        l->addWidget(label);
        made.push_back(label);
    }
    return f;
}

QLabel* Arrow(QWidget* parent, const char* name) {
    auto* a = Named(new QLabel(QStringLiteral(">"), parent), name);
    QFont f = a->font();
    f.setBold(true);
    f.setPixelSize(20);
    a->setFont(f);
    return a;
}

// Centred text uses the whole cell. Other text keeps 10 pixels free on both sides, so a column of
// 70 leaves 50 for it.
void CellText(QPainter& p, const QRect& rect, const QString& text, int align) {
    const QRect r = align == Qt::AlignHCenter ? rect : rect.adjusted(10, 0, -10, 0);
    p.drawText(r, align | Qt::AlignVCenter, text);
}

}  // namespace

// Controls get their start values before their signals are connected, so filling the memo or a
// spin box here calls no handler while later widgets are still unmade. The first round of
// refreshing is left to prepareform, which has to run before the window is shown.
Tgeheugenform::Tgeheugenform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("geheugenform"));
    setWindowTitle(QStringLiteral("Memory"));
    resize(1180, 760);
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* outer = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Memory"));
    SpeedButton7 = titel->AddButton("SpeedButton7", QStringLiteral("Table"), QStringLiteral("Frequentietabel"));
    SpeedButton3 = titel->AddButton("SpeedButton3", QStringLiteral("Histogram"), QStringLiteral("Histogram"));
    BitBtn15 = titel->AddButton("BitBtn15", QStringLiteral("Statistics"), QStringLiteral("Kentallen"));
    BitBtn7 = titel->AddButton("BitBtn7", QStringLiteral("Dotplot"), QStringLiteral("Dotplot"));
    BitBtn6 = titel->AddButton("BitBtn6", QStringLiteral("Restart"), QStringLiteral("Restart"));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Start"), QStringLiteral("Uitvoer"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    // The game has no help page of its own: the button stays out of sight.
    infobutton->hide();
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Verlaten"));
    outer->addWidget(titel);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 0);
    RadioGroup1 = new tradiolist(this, "RadioGroup1", QStringLiteral("Play game"),
                                 {QStringLiteral("Individual"), QStringLiteral("With class"), QStringLiteral("Anonymous")}, 0);
    left->addWidget(RadioGroup1);
    auto* settings = new QGridLayout;
    Label1 = Named(new QLabel(QStringLiteral("Number of words to show"), this), "Label1");
    RVSpinEdit1 = Named(new QSpinBox(this), "RVSpinEdit1");
    RVSpinEdit1->setRange(3, 1000);
    RVSpinEdit1->setValue(15);
    Label2 = Named(new QLabel(QStringLiteral("Show time"), this), "Label2");
    RVSpinEdit2 = Named(new widgets::TRealSpinBox(this), "RVSpinEdit2");
    RVSpinEdit2->setRange(0.04, 3);
    RVSpinEdit2->setSingleStep(0.1);
    RVSpinEdit2->setDecimals(2);
    Label3 = Named(new QLabel(QStringLiteral("seconds"), this), "Label3");
    settings->addWidget(Label1, 0, 0, 1, 3);
    settings->addWidget(RVSpinEdit1, 1, 0);
    settings->addWidget(Label2, 2, 0, 1, 3);
    settings->addWidget(RVSpinEdit2, 3, 0);
    settings->addWidget(Label3, 3, 1);
    left->addLayout(settings);
    BitBtn1 = Named(new QPushButton(QStringLiteral("START"), this), "BitBtn1");
    BitBtn1->setMinimumHeight(40);
    left->addWidget(BitBtn1);
    BitBtn5 = Named(new QPushButton(QStringLiteral("Data analyse"), this), "BitBtn5");
    BitBtn2 = Named(new QPushButton(QStringLiteral("t-test"), this), "BitBtn2");
    // Return in a dialog presses an auto-default push button; with this off, Enter in a spin box
    // or the grid does not start a round.
    for (QPushButton* b : {BitBtn1, BitBtn5, BitBtn2}) b->setAutoDefault(false);
    left->addWidget(BitBtn5);
    left->addWidget(BitBtn2);
    left->addStretch(1);

    auto* middle = new QVBoxLayout;
    body->addLayout(middle, 1);
    auto* stages = new QHBoxLayout;
    std::vector<QLabel*> labels;
    LMDSimplePanel1 = StagePanel(this, "LMDSimplePanel1", {{"Label9", "Show words"}}, labels);
    LMDSimplePanel2 = StagePanel(this, "LMDSimplePanel2", {{"Label10", "Write words"}}, labels);
    LMDSimplePanel3 = StagePanel(this, "LMDSimplePanel3", {{"Label6", "Check words"}, {"Label7", "Enter results"}}, labels);
    // The three calls above append one, one and two labels, which gives the indexes 0 to 3. A
    // label added to an earlier panel shifts those after it.
    Label9 = labels[0];
    Label10 = labels[1];
    Label6 = labels[2];
    Label7 = labels[3];
    Panel2 = Arrow(this, "Panel2");
    Panel11 = Arrow(this, "Panel11");
    Panel13 = Arrow(this, "Panel13");
    stages->addWidget(LMDSimplePanel1, 1);
    stages->addWidget(Panel2);
    stages->addWidget(LMDSimplePanel2, 1);
    stages->addWidget(Panel11);
    stages->addWidget(LMDSimplePanel3, 1);
    stages->addWidget(Panel13);
    middle->addLayout(stages);
    PaintBox1 = new tbitmapbox(this, "PaintBox1", picture_);
    PaintBox1->setMinimumSize(300, 250);
    // The picture is fitted to the box, so a new size needs a new drawing. It repeats the current
    // value of shown and does not move the game on.
    PaintBox1->OnResize = [this] { DrawWords(model_.shown); };
    middle->addWidget(PaintBox1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 0);
    DrawGrid1 = Named(new widgets::TDrawGrid(this), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetDefaultRowHeight(22);
    DrawGrid1->SetDefaultColWidth(80);
    DrawGrid1->setMinimumWidth(430);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        const bool header = row == 0;
        // Only the class games have a name in column 0, set to the left; numbers go to the right
        // and headers to the centre. This grid keeps its default drawing, so the callback writes
        // just the text and fills no background.
        const bool name = col == 0 && model_.ClassKind();
        CellText(p, rect, GeheugenQ(model_.ResultText(col, row)),
                 header ? Qt::AlignHCenter : (name ? Qt::AlignLeft : Qt::AlignRight));
    };
    DrawGrid1->OnSelectCell = [this](int col, int row, bool& can) {
        can = true;
        // Asks the model for each cell, since whether a result may be typed depends on the column,
        // the row and the state of the game.
        DrawGrid1->SetOption(widgets::goEditing, model_.CanEdit(col, row));
    };
    DrawGrid1->OnGetEditText = [this](int col, int row) {
        // Keeps the text from before the editing for OnSetEditText, which may have to put it back.
        editstart_ = model_.EditText(col, row);
        return GeheugenQ(editstart_);
    };
    // The editor reports every change: a text that is no acceptable count puts back the value
    // the editing began with, so "20" of 15 words leaves it as it was, though "2" was taken first.
    DrawGrid1->OnSetEditText = [this](int col, int row, const QString& text) {
        // The old value goes back with the largest integer as its limit, because the number of
        // words may have been lowered since. A result of 14 from a round of 15 would be refused if
        // the spin box now says 10. An empty start text leaves nothing to put back.
        if (!model_.Enter(col, row, GeheugenS(text), RVSpinEdit1->value()) && !editstart_.empty())
            model_.Enter(col, row, editstart_, std::numeric_limits<int32_t>::max());
    };
    right->addWidget(DrawGrid1, 1);

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Players"), this), "GroupBox1");
    auto* gp = new QVBoxLayout(GroupBox1);
    DrawGrid2 = Named(new widgets::TDrawGrid(GroupBox1), "DrawGrid2");
    common::CopyGridAsDrawn(*DrawGrid2);
    DrawGrid2->SetColCount(3);
    DrawGrid2->SetDefaultRowHeight(22);
    DrawGrid2->SetColWidth(1, 120);
    DrawGrid2->setMinimumHeight(120);
    // Without the focus the grid gets no key presses of its own, which is why the next line ties
    // copying to the window.
    DrawGrid2->setFocusPolicy(Qt::NoFocus);
    common::CopyFromWindow(*DrawGrid2, *this);
    // A list to read, not a choice: no cell shows as selected.
    DrawGrid2->DefaultDrawing = false;
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        p.fillRect(rect, col == 0 || row == 0 ? DrawGrid2->palette().button() : QBrush(Qt::white));
        p.setPen(DrawGrid2->palette().text().color());
        CellText(p, rect, GeheugenQ(model_.ExperimentText(col, row)), row == 0 ? Qt::AlignHCenter : Qt::AlignRight);
    };
    gp->addWidget(DrawGrid2);
    Notebook1 = Named(new QStackedWidget(GroupBox1), "Notebook1");
    auto* page0 = new QWidget;
    auto* l0 = new QHBoxLayout(page0);
    Label5 = Named(new QLabel(QStringLiteral("Aantal deelnemers"), page0), "Label5");
    SpinEdit1 = Named(new QSpinBox(page0), "SpinEdit1");
    SpinEdit1->setRange(0, 100000);
    SpinEdit1->setValue(1);
    l0->addWidget(Label5);
    l0->addWidget(SpinEdit1);
    l0->addStretch(1);
    auto* page1 = new QWidget;
    auto* l1 = new QGridLayout(page1);
    Memo1 = Named(new QPlainTextEdit(page1), "Memo1");
    Memo1->setPlainText(QStringLiteral("Naam1\nNaam2"));
    Label4 = Named(new QLabel(QStringLiteral("Number of players "), page1), "Label4");
    BitBtn9 = Named(new QToolButton(page1), "BitBtn9");
    BitBtn9->setText(QStringLiteral("Open"));
    BitBtn9->setToolTip(QStringLiteral("Openen tekst bestand"));
    BitBtn10 = Named(new QToolButton(page1), "BitBtn10");
    BitBtn10->setText(QStringLiteral("Save"));
    BitBtn10->setToolTip(QStringLiteral("Opslaan tekst bestand"));
    l1->addWidget(Memo1, 0, 0, 1, 3);
    l1->addWidget(Label4, 1, 0);
    l1->addWidget(BitBtn9, 1, 1);
    l1->addWidget(BitBtn10, 1, 2);
    // The order of the pages counts: page 0 asks for a number of players, page 1 for their names,
    // and prepareform and RadioGroup1Click choose by that index.
    Notebook1->addWidget(page0);
    Notebook1->addWidget(page1);
    gp->addWidget(Notebook1);
    right->addWidget(GroupBox1);

    hints = new common::thintset(this);
    // The show time can be as short as 0.04 seconds. Qt's default coarse timer may be some percent
    // off, while a precise one aims at the millisecond.
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // The Start button on the tool bar and the large START button share one handler, and they are
    // disabled and enabled together.
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { ReadPlayerNames(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { BitBtn15Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, &QDialog::close);
    // Has to come after the last button is made, because findChildren sees only what exists by
    // now. The casts leave out other kinds of button, such as radio buttons.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) b->installEventFilter(this);
}

Tgeheugenform::~Tgeheugenform() { Timer1.stop(); }

// Returning true swallows the key, and only while the words are being shown; in the other stages
// Space and Enter press a focused button as usual.
bool Tgeheugenform::eventFilter(QObject* watched, QEvent* e) {
    if (stage_ == 1 && StrayButtonKey(watched, e)) return true;
    return TshoweditForm::eventFilter(watched, e);
}

void Tgeheugenform::FormClose() {
    // Stopped before the base class closes the form, so that no further tick draws or opens the
    // message box for a closing window.
    Timer1.stop();
    TshoweditForm::FormClose();
}

// Called once before the window is shown, by StartExperimentWindow. It empties the player list
// before ResetGames, which reads the names from the memo again when the game is played with the
// class.
void Tgeheugenform::prepareform() {
    prepareeditorbuttons(editorbutton);
    model_.shown = -2;
    RVSpinEdit2->setValue(1);
    model_.players.clear();
    ResetGames();
    // Every new window draws other words, unless a test fixed the seed.
    rtl::Randomize();
    model_.entering = true;
    // The memo was filled before its signal was connected, so the count in Label4 has to be set
    // here: 2 for the two sample names.
    ReadPlayerNames();
    GroupBox1->setVisible(model_.ClassKind());
    Notebook1->setCurrentIndex(model_.kind == WithClass ? 1 : 0);
}

// Stages 1 to 3 light the panel of that number in green and give the others the button colour.
// Stage 0 matches no panel, so all three go dark. The stored number also tells eventFilter whether
// words are being shown.
void Tgeheugenform::SetStage(int stage) {
    stage_ = stage;
    QFrame* panels[3] = {LMDSimplePanel1, LMDSimplePanel2, LMDSimplePanel3};
    for (int i = 0; i < 3; ++i) {
        QPalette p = panels[i]->palette();
        p.setColor(QPalette::Window, i + 1 == stage ? QColor(0, 255, 0) : palette().color(QPalette::Button));
        panels[i]->setPalette(p);
    }
}

void Tgeheugenform::LayoutGrids() {
    // An open editor belongs to a cell that may move or disappear below, so it is closed before
    // the size changes.
    DrawGrid1->HideEditor();
    DrawGrid1->SetColCount(model_.ResultColumns());
    DrawGrid1->SetRowCount(model_.ResultRows());
    // A header is fixed only when there is a row beneath it; a grid of one row gets no fixed row.
    DrawGrid1->SetFixedRows(DrawGrid1->RowCount() > 1 ? 1 : 0);
    DrawGrid1->SetFixedCols(1);
    if (model_.ClassKind()) {
        DrawGrid1->SetColWidth(0, model_.kind == WithClass ? 120 : 50);
        for (int c = 1; c < DrawGrid1->ColCount(); ++c) DrawGrid1->SetColWidth(c, 70);
    } else {
        // The individual game has a table of five columns, and this loop counts on that. Together
        // they take 390 pixels, which fits the minimum width of 430 set in the constructor.
        const int widths[5] = {50, 70, 70, 130, 70};
        for (int c = 0; c < 5; ++c) DrawGrid1->SetColWidth(c, widths[c]);
    }
    DrawGrid2->SetRowCount(model_.ExperimentRows());
    DrawGrid2->SetFixedRows(1);
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// A cell outside the grid is ignored, for instance when there are no players to enter a result
// for. Editing is set here by the same rule as in OnSelectCell, so it does not depend on whether
// SetCol and SetRow report the selection.
void Tgeheugenform::SelectCell(int col, int row) {
    if (col >= DrawGrid1->ColCount() || row >= DrawGrid1->RowCount()) return;
    DrawGrid1->SetCol(col);
    DrawGrid1->SetRow(row);
    DrawGrid1->SetOption(widgets::goEditing, model_.CanEdit(col, row));
}

void Tgeheugenform::ReadPlayerNames() { RefreshPlayers(); }

void Tgeheugenform::RefreshPlayers() {
    std::vector<std::string> lines;
    for (const QString& l : Memo1->toPlainText().split(QLatin1Char('\n'))) lines.push_back(GeheugenS(l));
    int count = 0;
    // With the class, the model takes over the names and gives their number, and the grids get a
    // new layout. In the other games the model is left alone and only the lines that hold more
    // than blanks are counted: "Naam1", an empty line and "Naam2" give 2.
    if (model_.kind == WithClass) {
        count = model_.SetNames(lines);
        LayoutGrids();
    } else {
        for (const std::string& l : lines)
            if (l.find_first_not_of(" \t\r") != std::string::npos) ++count;
    }
    Label4->setText(QStringLiteral("Number of players ") + QString::number(count));
}

void Tgeheugenform::SpinEdit1Change() {
    model_.SetGroupSize(SpinEdit1->value());
    // The size is stored in any game, but only the anonymous one needs its grids laid out anew for
    // it.
    if (model_.kind == Anonymous) LayoutGrids();
}

void Tgeheugenform::RadioGroup1Click() {
    Timer1.stop();
    // The item index is cast straight to the enumeration, so the radio items have to stand in the
    // order of its values. No choice, an index of -1, counts as the first item.
    const auto kind = tgamekind(std::max(0, RadioGroup1->ItemIndex()));
    // A click on the game already chosen keeps its results; only a real change goes through
    // ResetGames.
    if (kind != model_.kind) {
        model_.kind = kind;
        model_.groupsize = SpinEdit1->value();
        ResetGames();
    }
    GroupBox1->setVisible(model_.ClassKind());
    Notebook1->setCurrentIndex(model_.kind == WithClass ? 1 : 0);
}

// The order matters: the model is reset first, then the names are read back into it for the class
// game, and the grids are laid out last, when the numbers of rows and columns are known.
void Tgeheugenform::ResetGames() {
    Timer1.stop();
    model_.groupsize = SpinEdit1->value();
    model_.ResetGames();
    if (model_.kind == WithClass) RefreshPlayers();
    LayoutGrids();
    // A round disables these three, and Timer1Timer does not enable them at its end. The kind of
    // game and the names thus stay locked from the first round until a reset.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, BitBtn9, Memo1}) w->setEnabled(true);
    SetStage(0);
}

// Values of shown from 0 up are word indexes; -2 is the picture during writing and -1 the one
// during entering. The picture is fitted to the box before it is drawn on, and the memory:: prefix
// reaches the free function that this member hides.
void Tgeheugenform::DrawWords(int32_t shown) {
    FitPicture(picture_, *PaintBox1);
    memory::DrawWords(picture_.Canvas(), model_.words, shown);
    PaintBox1->update();
}

void Tgeheugenform::BitBtn1Click() {
    // Keeps a call that does not come from a click on an enabled button from starting a second
    // round over a running one.
    if (!BitBtn1->isEnabled()) return;
    SetStage(1);
    // The word count and show time are locked along with the buttons, so they cannot change under
    // a running round.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn4, RVSpinEdit1, RVSpinEdit2, RadioGroup1, BitBtn9, Memo1})
        w->setEnabled(false);
    DrawGrid1->HideEditor();
    const extended showtime = RVSpinEdit2->value();
    Timer1.setInterval(ShowInterval(showtime));
    model_.StartExperiment(RVSpinEdit1->value(), showtime);
    LayoutGrids();
    // Brings the newest experiment into view. In the class games it stands in column 1, in the
    // individual game on the last row; Timer1Timer selects its first cell by the same rule.
    if (model_.ClassKind()) {
        DrawGrid1->SetLeftCol(1);
    } else {
        DrawGrid1->SetRow(DrawGrid1->RowCount() - 1);
    }
    Timer1.start();
    DrawWords(model_.shown);
}

void Tgeheugenform::Timer1Timer() {
    ++model_.shown;
    // With 15 words the indexes 0 to 14 are drawn, and the tick that reaches 15 ends the round.
    // The cast keeps the comparison signed: a negative shown would otherwise turn into a huge
    // unsigned number and end the round at once.
    if (model_.shown < int32_t(model_.words.size())) {
        DrawWords(model_.shown);
        return;
    }
    // Has to come before the message box, whose own event loop would go on delivering ticks and
    // enter this method again.
    Timer1.stop();
    SetStage(2);
    model_.shown = -2;
    DrawWords(-2);
    model_.entering = true;
    common::ShowMessageBox("Please write down on paper all the words you remember", "", common::mtCustom, common::mbOK);
    SetStage(3);
    model_.shown = -1;
    DrawWords(-1);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn4, RVSpinEdit1, RVSpinEdit2}) w->setEnabled(true);
    // The table is ready for the results: the newest experiment's first cell.
    SelectCell(1, model_.ClassKind() ? 1 : int(model_.individual.size()));
    // With the focus on the grid, the first count can be typed without a click.
    DrawGrid1->setFocus();
}

// Turns the results into a data set, makes it current, finds the variable "Good" and hands both to
// show. The references are good only during that call, so show has to keep its window modal. The
// editor is hidden before and brought back after, also when show throws a standard exception.
void Tgeheugenform::Analyse(const std::function<void(tsetup&, tvariabele& good)>& show) {
    std::unique_ptr<tsetup> ds = vertaalexperiment();
    // At least three cases are needed: two still give the message, three go on.
    if (ds->cases->Count() <= 2) {
        common::ShowMessageBox(NotEnough, "", common::mtCustom, common::mbOK);
        return;
    }
    DrawGrid1->HideEditor();
    verdwijneditor();
    try {
        // Declared inside the try, so the former data set is current again before the handler
        // below shows its message.
        tcurrentdataset current(ds);
        for (tvariabele& v : *CurrentDataSet->variables) v.summaryvalid = false;
        tvariabele* good = nullptr;
        // The name has to match the one vertaalexperiment gives the variable. Without a match show
        // is not called and no window opens.
        for (tvariabele& v : *CurrentDataSet->variables)
            if (v.name == "Good") good = &v;
        if (good) show(*CurrentDataSet, *good);
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
    }
    showeditor();
    // Freed only after current has gone out of scope, so the current data set never points at a
    // deleted one.
    ds.reset();
    DrawGrid1->Invalidate();
}

// Needs neither argument, because the table shows the data set that Analyse has made current.
void Tgeheugenform::BitBtn5Click() {
    Analyse([](tsetup&, tvariabele&) { ShowDataTable(""); });
}

void Tgeheugenform::BitBtn7Click() {
    Analyse([](tsetup& ds, tvariabele& good) {
        // Declared outside the inner block so that the busy cursor ends with that block; otherwise
        // it would stay on for as long as the dot plot is open.
        Tdotplotform* w = nullptr;
        {
            common::tbusycursor busy;
            w = new Tdotplotform;
            w->SetVariable(&good);
            UpdateVariableSummary(ds, good);
            w->plot.PerGroup = ds.grouped;
            w->plot.Title.clear();
            w->maakuitvoer();
            w->prepform();
            w->prepareform(canvas::clWhite);
        }
        w->ShowModal();
    });
}

// Differs from ShowExperimentChart in charting the variable "Good", whatever its place in the data
// set, and in hiding the controls for splitting and for another variable. The summary has to be
// updated before good.valuecount sets the number of bars.
void Tgeheugenform::SpeedButton3Click() {
    Analyse([](tsetup& ds, tvariabele& good) {
        auto* w = new Tshowhistform;
        w->Button5->hide();
        w->Splitsen1->setVisible(false);
        w->BitBtn1->hide();
        w->Variabele1->setVisible(false);
        w->IsBarChart() = true;  // the button's tag 1: bars
        w->HelpContext = ExperimentBarChartHelp;
        UpdateVariableSummary(ds, good);
        w->Grouping() = CountingGrouping(good);
        SetNewClassCount(*w->Grouping(), BarChartClassCount(good.valuecount));
        w->GroupMode() = 0;
        w->Title().clear();
        w->AutoCaption = false;
        w->maakuitvoer();
        w->prepareform(canvas::clWhite);
        w->setWindowTitle(QStringLiteral("Bar chart"));
        w->ShowModal();
    });
}

// The table is limited to the one variable as well: splitting and two of the buttons are taken
// away. It counts with a grouping of its own, made after the summary is updated.
void Tgeheugenform::SpeedButton7Click() {
    Analyse([](tsetup& ds, tvariabele& good) {
        auto* w = new Tshowfrekform;
        w->exportOnly = false;
        w->Button4->hide();
        w->Button5->hide();
        w->Splitsen1->setVisible(false);
        UpdateVariableSummary(ds, good);
        w->frequencyGrouping() = CountingGrouping(good);
        w->maakuitvoer();
        w->tableTitle().clear();
        w->prepareform();
        w->ShowModal();
    });
}

void Tgeheugenform::BitBtn15Click() {
    Analyse([](tsetup&, tvariabele& good) {
        auto* w = new Tbesstaform;
        // Holds a pointer into the data set of Analyse, which stays alive because ShowModal
        // returns only when the window closes.
        w->chosenVariables = {&good};
        w->maakuitvoer();
        w->prepareform();
        w->Button2->hide();
        w->Splitsen1->setVisible(false);
        w->ShowModal();
    });
}

void Tgeheugenform::BitBtn2Click() {
    const std::vector<int32_t> values = model_.TestValues();
    const auto n = int32_t(values.size());
    // Five values are the fewest that go on to the test.
    if (n <= 4) {
        common::ShowMessageBox(NotEnough, "", common::mtCustom, common::mbOK);
        return;
    }
    // One pass gathers the sum and the sum of squares. For 5, 6, 7, 8 and 9 these are 35 and 255,
    // so the mean is 7 and the standard deviation is the root of (255 - 35 * 35 / 5) / 4 = 2.5,
    // about 1.58.
    extended s = 0, q = 0;
    for (int32_t v : values) {
        s += v;
        // The cast comes before the multiplication, so the square is worked out in floating point
        // and cannot overflow 32 bits.
        q += extended(v) * v;
    }
    // The test of a mean divides by s / sqrt(n) with the sample's standard deviation (n - 1).
    const tmeantest test{"7", n, FormatReal(-1, s / n), FormatReal(-1, SampleSD(n, q, s))};
    DrawGrid1->HideEditor();
    verdwijneditor();
    OpenMeanTestWindow(this, test);
    showeditor();
}

void Tgeheugenform::BitBtn9Click() {
    widgets::tfiledialog d(widgets::tfiledialog::Open, "txt");
    d.SetFilterText("*.txt|*.txt");
    verdwijneditor();
    const bool chosen = d.Execute(this);
    // Called before the test for a cancelled dialog, so that the editor comes back either way.
    showeditor();
    if (!chosen) return;
    auto lines = ReadDocumentReported(d.FileName, MaxNameListBytes, [](stream::Stream& s) { return ReadNameList(s); });
    // With no list to show for it, the memo keeps the names it had.
    if (!lines) return;
    QStringList text;
    for (const std::string& l : *lines) text << GeheugenQ(l);
    // Setting the text fires textChanged, which leads to ReadPlayerNames, so the model, the grids
    // and the count follow without a call here.
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
}

void Tgeheugenform::BitBtn10Click() {
    widgets::tfiledialog d(widgets::tfiledialog::Save, "txt");
    d.SetFilterText("*.txt|*.txt");
    verdwijneditor();
    const bool chosen = d.Execute(this);
    showeditor();
    if (!chosen) return;
    std::vector<std::string> lines;
    // The lines go to SaveNameList as they stand in the memo, blank ones included; only the player
    // count skips those.
    for (const QString& l : Memo1->toPlainText().split(QLatin1Char('\n'))) lines.push_back(GeheugenS(l));
    try {
        SaveNameList(d.FileName, lines);
    } catch (const std::exception&) {
        common::ShowMessageBox("Saving failed ", "", common::mtError, common::mbOK);
    }
}

// The text is fixed. Its 15 words match the start value of RVSpinEdit1 and do not follow the spin
// box, so a new start value needs a new text too.
void Tgeheugenform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("Short-term memory holds about seven, plus or minus two, chunks.\r\n"
                                 "The computer draws 15 words at random from a list of 1000 and shows them one by one.\r\n"
                                 "Play alone, or with the class (fill in the names first).\r\n"
                                 "Data analyse and the buttons above give charts and tables of the results."),
                  QPoint(300, 200));
}

}  // namespace stats

// Ties the module code to a launcher that makes the window, prepares it and shows it modally. The
// launcher's int argument is not used.
STATS_REGISTER_MODULE(stats::memory::MemoryModuleCode, [](int&) { stats::StartExperimentWindow<stats::Tgeheugenform>(); })
