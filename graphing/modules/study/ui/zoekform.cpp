/*
 * Builds the window of the formula exercise and ties its widgets to the state in game.
 * startzoekformule fills the category box, prepareform and zetmax settle which entry is selected,
 * startzoeken begins the exercise, plotbuttonClick draws and judges an attempt, and
 * startnieuweopgave leads back to choosing or, in "Try one another" mode, to the definition
 * dialog. tekenf rebuilds picture and mapping from ranges, so TakeRanges has to run after a new
 * exercise is set and before tekenf. showpoints marks a table row on the paint box's screen only
 * and leaves picture as it was. The value table lives in table, with tableset telling whether its
 * start values still have to be worked out.
 */
#include "graphing/modules/study/ui/zoekform.h"
#include "common/widgets/cellcopy.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tablesteps.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/waardenform.h"
#include "graphing/modules/study/studydrawing.h"
#include "graphing/modules/study/studystate.h"
#include "graphing/modules/study/ui/defform4.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "platform/widgets/filedialog.h"

namespace graphing {

namespace {

QString ZoekQ(const std::string& s) { return codec::ToQString(s); }

// Size of the grid, the number of rows preparetabel fills and the row at which the Down key starts
// scrolling; these three must agree.
constexpr int TableRows = 10;
const char* const CaptionStart = "Finding the formula  ";

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QToolButton* Tool(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

}  // namespace

// ---- feedback box

tzoekfeedbackbox::tzoekfeedbackbox(QWidget* parent) : QWidget(parent) { setMinimumSize(120, 40); }

// Runs in the idle state as well: the text is then empty and has width 0, so the position keeps
// wandering over the whole box until there is something to show.
void tzoekfeedbackbox::AnimateFeedback() {
    QFont f = font();
    f.setPointSize(10);
    const QFontMetrics fm(f);
    const QString text = state == FeedbackGood ? QStringLiteral("Good !!!!!!") : state == FeedbackError ? QStringLiteral("Error!!!") : QString();
    const int tw = fm.horizontalAdvance(text), th = fm.height();
    // The step is tried first and corrected at an edge. In a box 120 wide with a text of 80, x =
    // 39 and motion 2 give 41; 41 + 80 is over 120, so the motion turns to -2 and x is set to 40.
    QPoint p = position + motion;
    if (p.x() < 0 || p.x() + tw > width()) {
        motion.setX(-motion.x());
        // The lower bound of 0 counts when the text is wider than the box: it then stays at the
        // left edge instead of getting a negative position.
        p.setX(p.x() < 0 ? 0 : std::max(width() - tw, 0));
    }
    if (p.y() < 0 || p.y() + th > height()) {
        motion.setY(-motion.y());
        p.setY(p.y() < 0 ? 0 : std::max(height() - th, 0));
    }
    position = p;
    update();
}

void tzoekfeedbackbox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor back = state == FeedbackGood ? QColor(0, 255, 0) : state == FeedbackError ? QColor(255, 0, 0) : QColor(255, 255, 174);
    p.fillRect(rect(), back);
    if (state != FeedbackGood && state != FeedbackError) return;
    // Must be the same font size as in AnimateFeedback, which measures the text to find the edges;
    // with another size the text would turn too early or run out of the box.
    QFont f = font();
    f.setPointSize(10);
    p.setFont(f);
    p.setPen(Qt::black);
    // drawText takes the baseline, while position is the top left corner of the text, so the
    // ascent is added.
    p.drawText(position.x(), position.y() + QFontMetrics(f).ascent(),
               state == FeedbackGood ? QStringLiteral("Good !!!!!!") : QStringLiteral("Error!!!"));
}

// ---- window

TZoekform::TZoekform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("ZoekForm"));
    setWindowTitle(QStringLiteral("Finding the formula"));
    resize(1000, 700);
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Finding the formula"));
    OpenButton = title->AddButton("OpenButton", QStringLiteral("Open file"), QStringLiteral("Open file"));
    OtherButton = title->AddButton("OtherButton", QStringLiteral("Try one another"), QStringLiteral("Try one another"));
    OtherButton->setCheckable(true);
    PrinterButton = title->AddButton("PrinterButton", QStringLiteral("Printer"), QStringLiteral("Printer"));
    ClipboardButton = title->AddButton("ClipboardButton", QStringLiteral("Clipboard"), QStringLiteral("Clipboard"));
    SideButton = title->AddButton("SideButton", QStringLiteral("Scores"), QStringLiteral("Scores"));
    SideButton->setCheckable(true);
    // Fills the three button members that are passed in; they must exist before the connections
    // further down use MainMenuButton and HelpButton.
    AddStudyTail(title, editorbutton, HelpButton, MainMenuButton);
    outer->addWidget(title);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    PaintBox1 = new tstudybox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    left->addWidget(PaintBox1, 1);

    auto* bottom = new QHBoxLayout;
    FormulaGroup = new QGroupBox(QStringLiteral("Formula"), this);
    FormulaGroup->setObjectName(QStringLiteral("FormulaGroup"));
    auto* fv = new QVBoxLayout(FormulaGroup);
    Formule1 = new Tformule(FormulaGroup);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    Formule1->setMinimumHeight(50);
    // Hidden and disabled until startzoeken or OpenPreview has put an exercise in game.working;
    // the handlers of the editor need its axis names.
    Formule1->hide();
    Formule1->setEnabled(false);
    fv->addWidget(Formule1);
    auto* fb = new QHBoxLayout;
    PlotButton = Button(FormulaGroup, "PlotButton", QStringLiteral("Plot graph"));
    AnotherButton = Button(FormulaGroup, "AnotherButton", QStringLiteral("Another try"));
    NextButton = Button(FormulaGroup, "NextButton", QStringLiteral("Next problem"));
    for (QPushButton* b : {PlotButton, AnotherButton, NextButton}) {
        b->setEnabled(false);
        fb->addWidget(b);
    }
    fv->addLayout(fb);
    bottom->addWidget(FormulaGroup, 1);

    // The key pad: digits and functions typed, operators and structures as editor commands.
    auto* pad = new tformulakeypad(this, [this] { return game.working ? Formule1 : nullptr; }, 34, 26, 2);
    pad->setObjectName(QStringLiteral("Keypad"));
    AddZoekKeys(pad);
    // The typed text comes from a callback, so it can follow the axis name of the exercise being
    // played. The caption on the key does not follow by itself: startzoeken and OpenPreview set
    // it.
    VariableKey = pad->AddTextKey("VariableKey", QStringLiteral("x"),
                                  [this] { return game.working ? game.working->axes->xname : std::string("x"); }, 4, 3);
    SecondVariableKey = pad->AddTextKey("SecondVariableKey", QStringLiteral("y"),
                                        [this] { return game.working ? game.working->axes->yname : std::string("y"); }, 5, 3);
    ClearKey = pad->AddButton("ClearKey", QStringLiteral("C"), 6, 3);
    ClearKey->setToolTip(QStringLiteral("Clear formula"));
    connect(ClearKey, &QPushButton::clicked, this, [this] {
        // NewYisFormula reads the axes of game.working without a check of its own, so the test has
        // to stand here.
        if (!game.working) return;
        Formule1->ApplyFormulaCommand(10);
        NewYisFormula();
    });
    // Cell (6, 3), the place of the clear key, sets the right and lower bound of the pad; a key
    // placed beyond it needs a larger minimum size.
    pad->setMinimumSize(pad->Cell(6, 3).bottomRight().x() + 2, pad->Cell(6, 3).bottomRight().y() + 2);
    bottom->addWidget(pad);
    FeedbackBox = new tzoekfeedbackbox(this);
    FeedbackBox->setObjectName(QStringLiteral("FeedbackBox"));
    bottom->addWidget(FeedbackBox, 1);
    left->addLayout(bottom);
    body->addLayout(left, 1);

    SidePanel = new QTabWidget(this);
    SidePanel->setObjectName(QStringLiteral("SidePanel"));
    SidePanel->setFixedWidth(240);
    AttemptsList = new QListWidget;
    AttemptsList->setObjectName(QStringLiteral("AttemptsList"));
    SidePanel->addTab(AttemptsList, QStringLiteral("Attempts"));
    auto* tablepage = new QWidget;
    auto* tv = new QVBoxLayout(tablepage);
    TableGrid = new QTableWidget(TableRows, 2, tablepage);
    common::CopySelectedCells(*TableGrid);
    TableGrid->setObjectName(QStringLiteral("TableGrid"));
    TableGrid->verticalHeader()->hide();
    TableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Two filters are needed: key presses arrive at the grid itself, mouse presses at its
    // viewport. eventFilter tells them apart by the object.
    TableGrid->installEventFilter(this);
    TableGrid->viewport()->installEventFilter(this);
    tv->addWidget(TableGrid, 1);
    auto* tb = new QHBoxLayout;
    TableUpButton = Tool(tablepage, "TableUpButton", QString(QChar(0x25B2)), QStringLiteral("Up"));
    TableDownButton = Tool(tablepage, "TableDownButton", QString(QChar(0x25BC)), QStringLiteral("Down"));
    TableEraseButton = Tool(tablepage, "TableEraseButton", QStringLiteral("Erase"), QStringLiteral("Erase"));
    StartValuesButton = Tool(tablepage, "StartValuesButton", QStringLiteral("Start values"), QStringLiteral("Start values"));
    for (QToolButton* b : {TableUpButton, TableDownButton, TableEraseButton, StartValuesButton}) tb->addWidget(b);
    tv->addLayout(tb);
    SidePanel->addTab(tablepage, QStringLiteral("Table"));
    ScoresGrid = new QTableWidget(0, 3);
    common::CopySelectedCells(*ScoresGrid);
    ScoresGrid->setObjectName(QStringLiteral("ScoresGrid"));
    ScoresGrid->setHorizontalHeaderLabels({QStringLiteral("Type"), QStringLiteral("nr."), QString()});
    ScoresGrid->verticalHeader()->hide();
    ScoresGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ScoresGrid->setColumnWidth(0, 110);
    ScoresGrid->setColumnWidth(1, 27);
    ScoresGrid->setColumnWidth(2, 32);
    SidePanel->addTab(ScoresGrid, QStringLiteral("Scores"));
    body->addWidget(SidePanel);
    EraseButton = Tool(this, "EraseButton", QStringLiteral("Erase attempts"), QStringLiteral("Erase attempts"));
    EraseButton->setEnabled(false);
    left->addWidget(EraseButton, 0, Qt::AlignLeft);
    outer->addLayout(body, 1);

    // The choosing panel floats over the plane.
    ChoosePanel = new QFrame(this);
    // The panel is in no layout, so nothing places it but CentreChoosePanel, which is called on
    // resizing, on switching the side panel and before the panel is shown again.
    ChoosePanel->setObjectName(QStringLiteral("ChoosePanel"));
    ChoosePanel->setAutoFillBackground(true);
    ChoosePanel->setFrameShape(QFrame::Panel);
    QPalette yellow = ChoosePanel->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    ChoosePanel->setPalette(yellow);
    auto* cv = new QVBoxLayout(ChoosePanel);
    cv->addWidget(new QLabel(QStringLiteral("Choose a formula"), ChoosePanel));
    ComboBox1 = new QComboBox(ChoosePanel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    cv->addWidget(ComboBox1);
    auto* nr = new QHBoxLayout;
    nr->addWidget(new QLabel(QStringLiteral("Number"), ChoosePanel));
    SpinEdit1 = new QSpinBox(ChoosePanel);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 1000);
    nr->addWidget(SpinEdit1);
    FromLabel = new QLabel(QStringLiteral("from  "), ChoosePanel);
    FromLabel->setObjectName(QStringLiteral("FromLabel"));
    nr->addWidget(FromLabel);
    cv->addLayout(nr);
    StartButton = Button(ChoosePanel, "StartButton", QStringLiteral("Start"));
    StartButton->setDefault(true);
    cv->addWidget(StartButton);
    MessageLabel = new QLabel(ChoosePanel);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    cv->addWidget(MessageLabel);
    ChoosePanel->adjustSize();
    ChoosePanel->setMinimumWidth(260);

    FeedbackTimer = new QTimer(this);
    FeedbackTimer->setInterval(100);
    connect(FeedbackTimer, &QTimer::timeout, FeedbackBox, &tzoekfeedbackbox::AnimateFeedback);
    FeedbackTimer->start();
    RepeatTimer = new QTimer(this);
    // Holding an arrow button waits 200 ms for the first repeat and then goes on every 20 ms, as
    // the first tick shortens the interval. Pressing again calls start(200), which brings the long
    // wait back. Held for 300 ms, the table moves about six times, and the click on release adds
    // one more step.
    connect(RepeatTimer, &QTimer::timeout, this, [this] {
        RepeatTimer->setInterval(20);
        MoveTableBy(repeatdirection);
    });
    for (QToolButton* b : {TableUpButton, TableDownButton}) {
        const int direction = b == TableUpButton ? -1 : 1;
        connect(b, &QToolButton::clicked, this, [this, direction] { MoveTableBy(direction); });
        connect(b, &QToolButton::pressed, this, [this, direction] {
            repeatdirection = direction;
            RepeatTimer->start(200);
        });
        connect(b, &QToolButton::released, RepeatTimer, &QTimer::stop);
    }
    connect(TableEraseButton, &QToolButton::clicked, this, [this] {
        // Dropping the flag makes preparetabel work out the start values again from the ranges now
        // shown.
        tableset = false;
        preparetabel();
    });
    connect(StartValuesButton, &QToolButton::clicked, this, [this] {
        if (!game.working) return;
        Twaardenform d(this);
        // The dialog works on its own range, so Cancel leaves the table alone. After OK tableset
        // must be true, or preparetabel would replace the chosen values by calculated ones.
        d.range = table;
        d.dozetten();
        if (d.exec() != QDialog::Accepted) return;
        table = d.range;
        tableset = true;
        preparetabel();
    });

    // A new size needs a full redraw and not just a repaint, because picture has the pixel size of
    // the box and mapping belongs to that size.
    PaintBox1->resized = [this] { tekenf(); };
    // Decides whether the typed formula can be plotted: it must not be empty and must compile with
    // the variable names of this exercise. The result stays in e.correct, where nieuwepogingClick
    // reads it to set the plot button again.
    Formule1->Oncorrect = [this](Tformule& e) {
        if (!game.working) return;
        const t_assen& a = *game.working->axes;
        e.correct = !e.IsEmpty() &&
                    CompileFunctie(e.Functie(), a.xname, a.equationname, false, true, ActiveProfile().yverplicht, false, a.yname,
                                   a.extraname);
        // While the choosing panel is open there is no running attempt, so the button stays off
        // even for a correct formula. The preview has no such phase and is let through.
        PlotButton->setEnabled(e.correct && Formule1->isEnabled() && (preview || !ChoosePanel->isVisible()));
    };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { zetmax(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { checkfunctie(); });
    // startzoeken may return without starting anything, for example after No to the repeat
    // question; preparetabel then just fills the table again from the state there is.
    connect(StartButton, &QPushButton::clicked, this, [this] {
        startzoeken();
        preparetabel();
    });
    connect(PlotButton, &QPushButton::clicked, this, [this] { plotbuttonClick(); });
    connect(AnotherButton, &QPushButton::clicked, this, [this] { nieuwepogingClick(); });
    connect(NextButton, &QPushButton::clicked, this, [this] { volgendebuttonClick(); });
    connect(OpenButton, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(OtherButton, &QToolButton::clicked, this, [this](bool down) { SpeedButton5Click(down); });
    connect(MainMenuButton, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(FindFormulaHelpContext); });
    connect(ScoresGrid, &QTableWidget::cellClicked, this, [] { ShowHelpTopic(FindFormulaHelpContext); });
    connect(ClipboardButton, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(PaintBox1->screen.Image()); });
    connect(PrinterButton, &QToolButton::clicked, this, [this] {
        // The picture starts 2 pixels above the side panel and runs to the bottom of the window,
        // which leaves out the title panel with its buttons.
        QImage whole = common::WidgetPicture(this, QRect(0, SidePanel->y() - 2, width(), height() - SidePanel->y() + 2));
        QPainter frame(&whole);
        frame.setPen(Qt::black);
        // A one pixel pen draws the right and bottom lines at x + width and y + height, so 1 is
        // taken off to keep them inside the image.
        frame.drawRect(0, 0, whole.width() - 1, whole.height() - 1);
        // The painter has to let go of the image before it is passed on for printing.
        frame.end();
        PrintOrCopyBitmap(whole, this);
    });
    connect(SideButton, &QToolButton::toggled, this, [this](bool on) {
        SidePanel->setVisible(on);
        // The choice is kept in the profile, if there is one, and prepareform reads it back for
        // the next window.
        if (currentProfile) currentProfile->toonzoek = on;
        CentreChoosePanel();
    });
    connect(EraseButton, &QToolButton::clicked, this, [this] {
        if (game.drawn.empty()) return;
        game.EraseDrawn();
        EraseButton->setEnabled(false);
        tekenf();
    });
}

TZoekform::~TZoekform() = default;

// The box items carry plain pointers into currentFormulaList and own nothing. They are valid only
// as long as that list is, so the box must be refilled whenever the list is replaced.
tzoekcategorie* TZoekform::ChosenCategory() const {
    if (ComboBox1->currentIndex() < 0) return nullptr;
    return static_cast<tzoekcategorie*>(ComboBox1->currentData().value<void*>());
}

void TZoekform::FillCategories() {
    // Without the blocker each change of the index would run zetmax on a half filled box. The
    // price is that the caller has to call zetmax afterwards, directly or through prepareform.
    QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    if (currentFormulaList)
        for (tzoekcategorie* c : PlayableCategories(*currentFormulaList))
            ComboBox1->addItem(QStringLiteral(" ") + ZoekQ(c->name), QVariant::fromValue<void*>(c));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    SpinEdit1->setValue(1);
}

// Expects FillCategories to have run for a game window: the number of categories decides whether
// Start and the number box can be used. It ends by showing the choosing panel, which OpenPreview
// therefore hides again.
void TZoekform::prepareform() {
    prepareeditorbuttons(editorbutton);
    const tinstelobject& profile = ActiveProfile();
    PrinterButton->setVisible(profile.printen);
    ShowMainMenuButton(MainMenuButton);
    SideButton->setChecked(profile.toonzoek);
    // Set here as well, because setChecked gives the toggled signal only when the state really
    // changes.
    SidePanel->setVisible(profile.toonzoek);
    SecondVariableKey->setVisible(profile.yis == 2);
    // Without the vertical variable's key the horizontal one takes its place as well, up to the
    // clear key, so that the pad shows no hole.
    if (const auto* pad = dynamic_cast<const tformulakeypad*>(VariableKey->parentWidget()))
        VariableKey->setGeometry(profile.yis == 2 ? pad->Cell(4, 3) : pad->Cell(4, 3).united(pad->Cell(5, 3)));
    setWindowTitle(QString::fromLatin1(CaptionStart) + QString::fromStdString(formulaListFileName));
    zetmax();
    Formule1->kanchange = true;
    const bool any = ComboBox1->count() > 0;
    StartButton->setEnabled(any);
    SpinEdit1->setEnabled(any);
    CentreChoosePanel();
    ChoosePanel->show();
    ChoosePanel->raise();
}

// Fits the number box to the chosen category and then selects the entry. The preview has its own
// entry and no list to choose from, so it is left out.
void TZoekform::zetmax() {
    if (preview) return;
    tzoekcategorie* c = ChosenCategory();
    const int count = c ? int(c->entries.size()) : 0;
    {
        // Lowering the maximum can change the value and fire valueChanged. With number 12 and a
        // new category of 8 entries the box goes to 8; the blocker keeps that silent, so
        // checkfunctie runs once, at the end. An empty category gives a maximum of 1, as the box
        // starts at 1.
        QSignalBlocker block(SpinEdit1);
        SpinEdit1->setMaximum(std::max(count, 1));
    }
    FromLabel->setText(QStringLiteral("from  ") + QString::number(count));
    checkfunctie();
}

void TZoekform::checkfunctie() {
    tzoekcategorie* c = ChosenCategory();
    if (!c) {
        // A pointer left from an earlier choice would let startzoeken begin an entry that is no
        // longer chosen.
        selected = nullptr;
        MessageLabel->clear();
        return;
    }
    const int n = ClampEntryNumber(SpinEdit1->value(), *c);
    if (n != SpinEdit1->value()) {
        QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(n);
    }
    // The number counts from 1, the entries from 0. The entry stays owned by its category;
    // selected only points to it.
    selected = c->entries[size_t(n - 1)].get();
    // The text serves as a flag too: startzoeken asks for confirmation when the label is not
    // empty, so no other message should be put here without changing that test.
    MessageLabel->setText(selected->done ? QStringLiteral("This function has already been done") : QString());
}

void TZoekform::NewYisFormula() { SetYisFormula(Formule1, game.working->axes->yname); }

// Starts either the selected entry of the list or, with "Try one another" pressed, the exercise
// that maaknieuwezoekfunctie has put in game.working. Each way has its own precondition, and when
// it is not met nothing changes.
void TZoekform::startzoeken() {
    if (OtherButton->isChecked() ? !game.working : !selected) return;
    if (!OtherButton->isChecked() && !MessageLabel->text().isEmpty() &&
        ShowMessageKind("This function has already been done\rContinue ?", common::mtWarning, common::mbYesNo) !=
            common::mrYes)
        return;
    // The new exercise has other ranges, so start values of the previous table must not be kept.
    tableset = false;
    if (!OtherButton->isChecked()) game.Start(*selected);
    else game.StartOther(std::move(game.working));
    // Must follow the start of the game, whose working entry it reads, and come before tekenf,
    // which draws with the ranges.
    TakeRanges();
    VariableKey->setText(ZoekQ(game.working->axes->xname));
    SecondVariableKey->setText(ZoekQ(game.working->axes->yname));
    Formule1->show();
    Formule1->setEnabled(true);
    NewYisFormula();
    ChoosePanel->hide();
    FeedbackBox->state = game.feedback;
    AnotherButton->setEnabled(false);
    EraseButton->setEnabled(false);
    NextButton->setEnabled(true);
    TableGrid->setHorizontalHeaderLabels({ZoekQ(game.working->axes->xname), ZoekQ(game.working->axes->yname)});
    tekenf();
    Formule1->setFocus();
}

// Sets ranges from the exercise. For square axes maakvierkant adjusts them to the size and
// resolution of the paint box; the y bounds go through local variables of type extended and are
// copied back.
void TZoekform::TakeRanges() {
    ranges = ExerciseRanges(*game.working);
    if (game.working->axes->square) {
        extended ymin = ranges.ymin, ymax = ranges.ymax;
        maakvierkant(DpiRatio(PaintBox1), PaintBox1->width(), PaintBox1->height(), ranges.xmin, ranges.xmax, ymin, ymax);
        ranges.ymin = ymin;
        ranges.ymax = ymax;
    }
}

// In the preview the typed formula takes the place of the entry's formula and the plane is drawn
// anew. In the game it is an attempt: drawn over the present picture, judged, listed and scored.
void TZoekform::plotbuttonClick() {
    if (preview && game.working) {
        game.working->formula = CopyFunctie(Formule1->Functie());
        CompileForAxes(*game.working->formula, *game.working->axes, ActiveProfile().yverplicht);
        tekenf();
        return;
    }
    if (ChoosePanel->isVisible() || !game.working) return;
    PlotButton->setEnabled(false);
    auto attempt = CopyFunctie(Formule1->Functie());
    CompileForAxes(*attempt, *game.working->axes, ActiveProfile().yverplicht);
    // Drawing and reading the text come before Judge, because the attempt is moved into the game
    // there and the pointer is empty afterwards. The curve is added to picture itself, so it
    // remains when showpoints restores the screen.
    DrawZoekAttempt(picture, mapping, ranges, *attempt, ActiveProfile().diktegrafiek);
    PaintBox1->screen.Assign(picture.Image());
    PaintBox1->update();
    const std::string text = attempt->edittree ? FormulaText(*attempt->edittree).value_or("") : std::string();
    // The score gets the index in the category box and not a name; ShowScores looks the name up
    // again.
    const int32_t category = ComboBox1->currentIndex();
    game.Judge(std::move(attempt), ranges, ActiveProfile().aantalpogingen, category, SpinEdit1->value());
    AttemptsList->addItem(ZoekQ(text));
    // Judge has decided whether the pupil may go on typing or must ask for another try first; the
    // buttons only follow its flags.
    Formule1->setEnabled(game.editing);
    AnotherButton->setEnabled(game.anothertry);
    EraseButton->setEnabled(true);
    NextButton->setEnabled(true);
    ShowScores();
    FeedbackBox->state = game.feedback;
    FeedbackBox->update();
}

void TZoekform::nieuwepogingClick() {
    game.AnotherTry();
    Formule1->setEnabled(true);
    EraseButton->setEnabled(!game.drawn.empty());
    // The formula is the one of the last attempt, which has been checked already, so the stored
    // result is enough to allow plotting without a key press.
    PlotButton->setEnabled(Formule1->correct);
    FeedbackBox->state = game.feedback;
    AnotherButton->setEnabled(false);
    Formule1->setFocus();
}

// Builds every row again from game.scores. setItem gives the new item to the grid, which deletes
// the one it replaces.
void TZoekform::ShowScores() {
    ScoresGrid->setRowCount(int(game.scores.size()));
    for (int i = 0; i < int(game.scores.size()); ++i) {
        const tscore& s = game.scores[size_t(i)];
        // A category is either one of the two special codes or an index in ComboBox1.
        const QString type = s.category == ScoreSkipped       ? QStringLiteral("Skipped")
                             : s.category == ScoreOtherPerson ? QStringLiteral("Try one another")
                                                              : ComboBox1->itemText(s.category);
        ScoresGrid->setItem(i, 0, new QTableWidgetItem(type));
        auto* nr = new QTableWidgetItem(QString::number(s.number));
        nr->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ScoresGrid->setItem(i, 1, nr);
        auto* mark = new QTableWidgetItem;
        mark->setBackground(s.found ? QColor(0, 128, 0) : QColor(255, 0, 0));
        ScoresGrid->setItem(i, 2, mark);
    }
    ScoresGrid->show();
}

void TZoekform::volgendebuttonClick() {
    if (game.NeedsSkipQuestion()) {
        // Only Yes goes on; No, Cancel and closing the question all keep the running exercise.
        if (ShowMessageKind("Solution not found. Do you want a new exercise?", common::mtWarning,
                            common::mbYesNoCancel) != common::mrYes)
            return;
        // Skipping adds to the scores, so they are shown again before the next exercise begins.
        game.Skip();
        ShowScores();
    }
    startnieuweopgave();
}

// Clears the attempts of the last exercise and then follows one of two ways: the definition dialog
// when "Try one another" is pressed, or the choosing panel with the next number proposed.
void TZoekform::startnieuweopgave() {
    game.NewExercise();
    AttemptsList->clear();
    Formule1->setEnabled(false);
    SidePanel->setCurrentIndex(0);
    FeedbackBox->state = game.feedback;
    AnotherButton->setEnabled(false);
    PlotButton->setEnabled(false);
    if (OtherButton->isChecked()) {
        maaknieuwezoekfunctie();
        return;
    }
    CentreChoosePanel();
    ChoosePanel->show();
    ChoosePanel->raise();
    // Number 4 of 8 becomes 5, while 8 of 8 stays 8.
    if (SpinEdit1->value() < SpinEdit1->maximum()) SpinEdit1->setValue(SpinEdit1->value() + 1);
    // Needed although a changed number already calls it: at the last entry the number does not
    // change and no signal comes, yet the entry may have been marked as done in the meantime.
    checkfunctie();
    NextButton->setEnabled(false);
    tekenf();
}

// Needs an entry in game.working to copy. The dialog edits the copy, so Cancel leaves the working
// entry as it was.
bool TZoekform::maaknieuwezoekfunctie() {
    auto copy = tzoekfunctie::CreateCopy(*game.working);
    Tdefform4 d(*copy, this);
    d.ViewButton->hide();
    d.HelpButton->hide();
    d.SpeedButton1Click();
    d.setWindowTitle(QStringLiteral("Enter the formula. Another person should find it"));
    if (d.exec() != QDialog::Accepted) {
        // Must come before startnieuweopgave, which would otherwise open this dialog again at
        // once. setChecked gives no clicked signal, so SpeedButton5Click does not run either.
        OtherButton->setChecked(false);
        startnieuweopgave();
        return false;
    }
    ++game.otherscount;
    // The game gets a second copy, because the dialog was built on the first and exists until the
    // return. OtherButton is still pressed, so startzoeken takes this entry and not the selected
    // one.
    game.working = tzoekfunctie::CreateCopy(*copy);
    startzoeken();
    return true;
}

// Only pressing the button down does something. Without an exercise the selected entry serves as a
// model: its copy keeps the axes, but gets an empty formula so that the listed one is not given
// away. If nothing is selected either, the button springs back.
void TZoekform::SpeedButton5Click(bool down) {
    if (!down) return;
    if (!game.working) {
        if (!selected) {
            OtherButton->setChecked(false);
            return;
        }
        game.working = tzoekfunctie::CreateCopy(*selected);
        game.working->formula = std::make_unique<tfunctie>();
    }
    if (game.NeedsSkipQuestion()) {
        // Giving up the running exercise first asks, as "Next problem" does.
        volgendebuttonClick();
        if (!ChoosePanel->isVisible() && game.NeedsSkipQuestion()) OtherButton->setChecked(false);
    } else {
        startnieuweopgave();
    }
}

// Takes over the entry, which must have a formula. The order counts: preview is set before
// prepareform, so that zetmax leaves the list alone, and the choosing panel and the game controls
// are hidden after it, because prepareform shows them.
void TZoekform::OpenPreview(std::unique_ptr<tzoekfunctie> entry) {
    preview = true;
    game.working = std::move(entry);
    game.source = nullptr;
    Formule1->SetFunctie(CopyFunctie(*game.working->formula));
    prepareform();
    ChoosePanel->hide();
    Formule1->show();
    Formule1->setEnabled(true);
    PlotButton->setText(QStringLiteral("Show graph"));
    PlotButton->setEnabled(true);
    TakeRanges();
    VariableKey->setText(ZoekQ(game.working->axes->xname));
    tableset = false;
    maakunvisible();
    tekenf();
}

void TZoekform::maakunvisible() {
    for (QWidget* w : std::initializer_list<QWidget*>{OpenButton, ClipboardButton, OtherButton, SideButton, EraseButton,
                                                      HelpButton, AnotherButton, NextButton, SidePanel})
        w->hide();
    // The key pad has no member, so it is found by the object name given in the constructor; both
    // names must stay the same.
    if (auto* pad = findChild<QWidget*>(QStringLiteral("Keypad"))) pad->hide();
}

void TZoekform::SpeedButton15Click() {
    // The editor is hidden during the file dialog. Cancel or a refused file brings back the
    // earlier state, while a new list leaves it hidden until startzoeken shows it.
    const bool shown = Formule1->isVisible();
    Formule1->hide();
    widgets::tfiledialog d(widgets::tfiledialog::Open, "SRC");
    d.SetFilterText("Finding the formula(*.SRC)|*.SRC");
    if (!d.Execute(this)) {
        Formule1->setVisible(shown);
        return;
    }
    // A refused file leaves the list, the category box and the caption as they were.
    std::unique_ptr<tzoeklijst> list = tzoeklijst::CreateFromFile(d.FileName);
    if (!list) {
        Formule1->setVisible(shown);
        return;
    }
    // The exercise played points into the old list: it ends with it.
    game.NewExercise();
    game.working.reset();
    game.source = nullptr;
    game.finished = true;
    AttemptsList->clear();
    // From here selected and the pointers in the category box belong to the replaced list.
    // FillCategories and zetmax follow directly to renew both, before anything else can use them.
    currentFormulaList = std::move(list);
    formulaListFileName = d.FileName;
    FillCategories();
    zetmax();
    const bool any = ComboBox1->count() > 0;
    StartButton->setEnabled(any);
    SpinEdit1->setEnabled(any);
    FeedbackBox->state = FeedbackIdle;
    PlotButton->setEnabled(false);
    AnotherButton->setEnabled(false);
    NextButton->setEnabled(false);
    Formule1->setEnabled(false);
    CentreChoosePanel();
    ChoosePanel->show();
    ChoosePanel->raise();
    setWindowTitle(QString::fromLatin1(CaptionStart) + QString::fromStdString(formulaListFileName));
    tekenf();
}

// Asks first when an exercise is on screen: Yes starts a new one, No closes the window and Cancel
// does nothing. While choosing or in the preview it closes at once.
void TZoekform::OKBtnClick() {
    if (!ChoosePanel->isVisible() && !preview) {
        const int r = ShowMessageKind("Do you want a new exercise? ", common::mtInformation, common::mbYesNoCancel);
        if (r == common::mrYes) startnieuweopgave();
        else if (r == common::mrNo) close();
        return;
    }
    close();
}

// Draws plane, curve and attempts anew into picture and copies it to the screen, so a ring around
// a table point is gone afterwards. The mapping is kept for showpoints, which has to place its
// point in the same plane.
void TZoekform::tekenf() {
    if (PaintBox1->width() < 2 || PaintBox1->height() < 2) return;
    picture.SetSize(PaintBox1->width(), PaintBox1->height());
    const tinstelobject& profile = ActiveProfile();
    if (game.working) {
        mapping = DrawZoekPlane(picture, *game.working->axes, ranges, game.working->formula.get(), game.drawn,
                                profile.dikteassen, profile.diktegrafiek);
    } else {
        // Without an exercise the empty plane runs from -5 to 5 and from -3 to 3. The axes get
        // these bounds as text and ranges gets them as numbers in another order, so a change has
        // to be made in both.
        auto axes = t_assen::CreateWithRanges("-3", "3", "-5", "5");
        ranges = {-5, 5, -3, 3};
        mapping = DrawZoekPlane(picture, *axes, ranges, nullptr, {}, profile.dikteassen, profile.diktegrafiek);
    }
    PaintBox1->screen.Assign(picture.Image());
    PaintBox1->update();
}

// ---- the value table

void TZoekform::bepaalstartwaarden() {
    if (!game.working) return;
    // A copy of the axes gets the ranges as drawn, which may have been widened for square axes.
    // The start values then suit the visible plane, and the axes of the exercise stay unchanged.
    auto axes = CopyAxes(*game.working->axes);
    axes->xmin = ranges.xmin;
    axes->xmax = ranges.xmax;
    axes->ymin = ranges.ymin;
    axes->ymax = ranges.ymax;
    ChooseTableStart(table, *axes, PaintBox1->width(), PaintBox1->height(), ZoekTableStep);
    tableset = true;
}

void TZoekform::preparetabel() {
    if (!game.working) {
        TableGrid->clearContents();
        return;
    }
    // Start values are worked out only when none are set, so scrolling and values from the dialog
    // survive a refill.
    if (!tableset) bepaalstartwaarden();
    for (int r = 1; r <= TableRows; ++r) {
        // Table rows count from 1, grid rows from 0, hence r - 1 below. The values come from the
        // formula to be found, not from the attempt.
        const tzoekrow row = ZoekTableRow(*game.working->formula, table, r);
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(ZoekQ(c == 0 ? row.xtext : row.ytext));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TableGrid->setItem(r - 1, c, item);
        }
    }
    TableGrid->resizeColumnsToContents();
    for (int c = 0; c < 2; ++c)
        TableGrid->setColumnWidth(c, std::max(TableGrid->columnWidth(c) + 15, SidePanel->width() / 4));
}

// Draws a ring around the point of a table row, counted from 1. Copying picture first wipes the
// previous ring; row 0, or a row without a value, does only that.
void TZoekform::showpoints(int row) {
    PaintBox1->screen.Assign(picture.Image());
    if (game.working && row >= 1) {
        const tzoekrow r = ZoekTableRow(*game.working->formula, table, row);
        if (r.hasvalue) {
            const canvas::TPoint p = WorldToPixel(mapping, r.x, r.y);
            canvas::tcanvas& c = PaintBox1->screen.Canvas();
            c.Pen.Color = canvas::clBlue;
            c.Pen.Width = 1;
            c.Brush.Style = canvas::bsClear;
            // The pixel of the point is the centre, and 5 to each side gives a ring 10 pixels
            // across. The brush is clear so that the curve stays visible inside it.
            c.Ellipse(p.X - 5, p.Y - 5, p.X + 5, p.Y + 5);
        }
    }
    PaintBox1->update();
}

void TZoekform::MoveTableBy(int steps) {
    if (!game.working) return;
    if (!tableset) bepaalstartwaarden();
    MoveTable(table, steps);
    preparetabel();
}

void TZoekform::TableKey(tzoektablekey key) {
    if (!game.working) return;
    // currentRow is -1 when no cell is chosen, which gives row 0; the ring then goes to row 1.
    const int row = TableGrid->currentRow() + 1;
    const int steps = ZoekTableKeySteps(key, row, TableRows);
    if (steps != 0) MoveTableBy(steps);
    // Comes after the move, so the ring shows the new value in that row.
    showpoints(std::max(row, 1));
}

void TZoekform::TableClick(int row, bool right) {
    if (!game.working) return;
    if (!tableset) bepaalstartwaarden();
    ZoekTableClick(table, row, right);
    preparetabel();
}

// Handles the keys and mouse presses of the table itself. Returning true keeps the grid from
// handling the same event again, which would move the selection a second time.
bool TZoekform::eventFilter(QObject* o, QEvent* e) {
    if (o == TableGrid && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int row = TableGrid->currentRow() + 1;
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            TableKey(key == Qt::Key_PageUp ? TableKeyPageUp : TableKeyPageDown);
            return true;
        }
        // At the top and bottom rows the arrows scroll the values instead of moving the selection.
        // Row 0, with no cell chosen, counts as the top.
        if (key == Qt::Key_Up && row <= 1) {
            TableKey(TableKeyUp);
            return true;
        }
        if (key == Qt::Key_Down && row >= TableRows) {
            TableKey(TableKeyDown);
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Within the table only the selection moves: Up in row 4 gives next = 3, which is grid
            // row 2. Down without a selection goes from 0 to row 1. The column is kept, or set to
            // 0 when there is none.
            const int next = row + (key == Qt::Key_Up ? -1 : 1);
            TableGrid->setCurrentCell(next - 1, std::max(TableGrid->currentColumn(), 0));
            showpoints(next);
            return true;
        }
    }
    if (o == TableGrid->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex at = TableGrid->indexAt(m->position().toPoint());
        if (at.isValid() && at.column() == 0) {
            // Ctrl with another button counts as a right click.
            const bool right = m->button() == Qt::RightButton || (m->modifiers() & Qt::ControlModifier);
            // Changes the table before the ring is drawn below, so that the ring is placed with
            // the new values.
            TableClick(at.row() + 1, right);
        }
        if (at.isValid()) {
            TableGrid->setCurrentCell(at.row(), at.column());
            showpoints(at.row() + 1);
        }
        // Every press in the table area ends here, also one outside the cells, so the selection
        // has to be set by hand above.
        return true;
    }
    return common::TshoweditForm::eventFilter(o, e);
}

// Puts the panel in the middle of the plane across and at a third of the free height. With a plane
// of 700 by 400 and a panel of 260 by 130 that is 220 to the right and 90 down. The bound of 0
// keeps a panel larger than the plane from going past its left or top edge.
void TZoekform::CentreChoosePanel() {
    const QRect area = PaintBox1->geometry();
    ChoosePanel->adjustSize();
    ChoosePanel->move(area.x() + std::max((area.width() - ChoosePanel->width()) / 2, 0),
                      area.y() + std::max((area.height() - ChoosePanel->height()) / 3, 0));
}

void TZoekform::resizeEvent(QResizeEvent* e) {
    common::TshoweditForm::resizeEvent(e);
    CentreChoosePanel();
}

// The order matters: the list must be there before the category box is filled, and prepareform
// looks at the filled box. tekenf then draws the empty plane behind the choosing panel.
void startzoekformule() {
    EnsureGameList(nullptr, shell::ProgramFolder());
    auto* window = new TZoekform;
    window->FillCategories();
    window->prepareform();
    window->tekenf();
    window->ShowModal();
}

}  // namespace graphing
