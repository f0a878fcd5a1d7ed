/*
 * Lets a user study how a function changes over steps of equal width: a diagram, a value table and
 * the controls that steer both. Handlers store their new value, then call tekenf, which draws into
 * picture and keeps the resulting mapping and digits in drawing; ShowPicture then puts that
 * picture in the box. The table is painted cell by cell from tablestart, so moving it needs a
 * repaint of the grid but no new picture. The step and the studied function live outside the form,
 * in calculusChangeValue and calculusFunction. The constructor only builds and connects;
 * PREPAREFORM must run before box resizes and diagram choices start to draw.
 */
#include "graphing/modules/study/ui/toenameform.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "common/frame/titlepanel.h"
#include "common/widgets/cellcopy.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/sliderframe.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/tabelin.h"
#include "graphing/graph/valuetable.h"
#include "graphing/modules/study/ui/calculusstart.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

const QString Delta = QString(QChar(0x0394));

// An empty name comes back as long as there is no document or no axes, so painting and copying can
// ask for the name at any time.
std::string XName() { return moduleGraphDocument && moduleGraphDocument->axes ? moduleGraphDocument->axes->xname : ""; }
std::string YName() { return moduleGraphDocument && moduleGraphDocument->axes ? moduleGraphDocument->axes->yname : ""; }

// Delta y over delta x, centred on the longer line, from 5 pixels (or mirrored against the right
// edge, each delta after its name, for right-to-left reading).
void DrawQuotient(QPainter& p, const QRect& r) {
    // In a box 40 pixels high with its top at 0 the line falls on 0 + 20 - 1 = 19; the upper name
    // is pushed down against it from rows 0 to 18, the lower one hangs below it from row 20.
    const bool ltr = ActiveProfile().left_to_right;
    const QString top = ltr ? Delta + Q(YName()) : Q(YName()) + Delta;
    const QString bottom = ltr ? Delta + Q(XName()) : Q(XName()) + Delta;
    const QFontMetrics fm(p.font());
    const int w = std::max(fm.horizontalAdvance(top), fm.horizontalAdvance(bottom));
    const int left = ltr ? r.left() + 5 : r.right() - 15 - w;
    const int middle = r.top() + r.height() / 2 - 1;
    p.drawText(QRect(left, r.top(), w, middle - r.top()), Qt::AlignHCenter | Qt::AlignBottom, top);
    p.drawLine(left, middle, left + w, middle);
    p.drawText(QRect(left, middle + 1, w, r.bottom() - middle), Qt::AlignHCenter | Qt::AlignTop, bottom);
}

// A caption painted by a callback, for text a radio button can't show, such as a quotient with its
// line. Since the radio button beside it has no text of its own, a press on this widget passes
// through click_ to check it. Both callbacks are called without a test and must not be empty.
class tpaintedlabel : public QWidget {
public:
    tpaintedlabel(QWidget* parent, std::function<void(QPainter&, const QRect&)> paint, std::function<void()> click)
        : QWidget(parent), paint_(std::move(paint)), click_(std::move(click)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p, rect());
    }
    void mousePressEvent(QMouseEvent*) override { click_(); }

private:
    std::function<void(QPainter&, const QRect&)> paint_;
    std::function<void()> click_;
};

// The little pictures of the three diagram types.
QIcon TypeIcon(int kind) {
    // kind follows the order of the radio buttons: 0 a bar, 1 a lamp post, and other values a post
    // standing on a grey line.
    QPixmap pm(28, 28);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    if (kind == 0) {
        p.setBrush(QColor(0, 255, 0));
        p.drawRect(8, 6, 12, 18);
    } else if (kind == 1) {
        p.setPen(QColor(0, 0, 255));
        p.drawLine(14, 24, 14, 8);
        p.setBrush(QColor(0, 255, 0));
        p.setPen(QColor(0, 255, 0));
        p.drawEllipse(QPoint(14, 7), 4, 4);
    } else {
        p.setPen(QColor(128, 128, 128));
        p.drawLine(2, 20, 22, 20);
        p.setPen(QColor(0, 0, 255));
        p.drawLine(16, 20, 16, 8);
        p.setBrush(QColor(0, 255, 0));
        p.setPen(QColor(0, 255, 0));
        p.drawEllipse(QPoint(16, 7), 4, 4);
    }
    return QIcon(pm);
}

}  // namespace

// The checked state of the radio buttons is set before their signals are connected, so building
// the form draws nothing. The event filters and the connections at the end rely on the widgets
// made above them.
TToenameform::TToenameform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("Toenameform"));
    setWindowTitle(QStringLiteral("Diagram of Change"));
    resize(1100, 720);
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Diagram of Change"));
    auto add = [title](const char* name, const char* caption, const char* hint) {
        return title->AddButton(name, QString::fromLatin1(caption), QString::fromLatin1(hint));
    };
    BitBtn3 = add("BitBtn3", "Clipboard", "Clipboard");
    BitBtn4 = add("BitBtn4", "Printer", "Printer");
    SpeedButton3 = add("SpeedButton3", "formula", "Edit formula");
    SpeedButton14 = add("SpeedButton14", "table", "Edit table");
    SpeedButton5 = add("SpeedButton5", "Axes", "Axes");
    // Fills in the three remaining button pointers; HelpButton and MainMenuButton are connected
    // further down, so this has to come first.
    AddStudyTail(title, editorbutton, HelpButton, MainMenuButton);
    outer->addWidget(title);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    PaintBox1 = new tcalculusbox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    left->addWidget(PaintBox1, 1);
    TFrame11 = new TFrame1(this);
    TFrame11->setObjectName(QStringLiteral("TFrame11"));
    TFrame11->SpeedButton2->setToolTip(QStringLiteral("Original"));
    TFrame11->SpeedButton1->setToolTip(QStringLiteral("Automatic"));
    TFrame11->TrackBar1->setToolTip(QStringLiteral("Speed"));
    // Hidden until there is something to slide; tekenf reads this visibility to decide whether the
    // automatic mode counts.
    TFrame11->hide();
    left->addWidget(TFrame11);
    body->addLayout(left, 1);

    auto* sidepanel = new QWidget(this);
    sidepanel->setObjectName(QStringLiteral("Panel1"));
    auto* side = new QVBoxLayout(sidepanel);
    side->setContentsMargins(0, 0, 0, 0);
    auto group = [sidepanel, side](const char* name, const QString& caption) {
        auto* g = new QGroupBox(caption, sidepanel);
        g->setObjectName(QString::fromLatin1(name));
        side->addWidget(g);
        return g;
    };
    GroupBox1 = group("GroupBox1", QStringLiteral("Formula"));
    auto* fl = new QVBoxLayout(GroupBox1);
    Formule1 = new Tformule(GroupBox1);
    Formule1->setObjectName(QStringLiteral("Formule1"));
    fl->addWidget(Formule1);
    QGroupBox* types = group("GroupBox2", QStringLiteral("Type of diagram"));
    auto* tl = new QHBoxLayout(types);
    auto radio = [](QWidget* parent, const char* name, const QString& text) {
        auto* b = new QRadioButton(text, parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    RadioButton1 = radio(types, "RadioButton1", QString());
    RadioButton2 = radio(types, "RadioButton2", QString());
    RadioButton3 = radio(types, "RadioButton3", QString());
    // The counter ties each button to its picture, so the order in this list has to match the
    // cases in TypeIcon and the choice made in Settings.
    int kind = 0;
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3}) {
        b->setIcon(TypeIcon(kind++));
        b->setIconSize(QSize(28, 28));
        tl->addWidget(b);
    }
    (ActiveProfile().lantaarnpaal ? RadioButton2 : RadioButton1)->setChecked(true);
    QGroupBox* start = group("GroupBox3", QStringLiteral("Start"));
    auto* stl = new QVBoxLayout(start);
    numberedit2 = new tnumberedit(start);
    numberedit2->setObjectName(QStringLiteral("numberedit2"));
    numberedit2->Settospin(true);
    numberedit2->SetIncrement(0.1L);
    stl->addWidget(numberedit2);
    GroupBox4 = group("GroupBox4", QStringLiteral("Change in"));
    auto* hl = new QVBoxLayout(GroupBox4);
    numberedit1 = new tnumberedit(GroupBox4);
    numberedit1->setObjectName(QStringLiteral("numberedit1"));
    // The filter sees the key presses of the step field before the field does, which is how
    // eventFilter keeps a minus sign out.
    numberedit1->installEventFilter(this);
    hl->addWidget(numberedit1);
    GroupBox5 = group("GroupBox5", QStringLiteral("Change in"));
    auto* ml = new QGridLayout(GroupBox5);
    RadioButton5 = radio(GroupBox5, "RadioButton5", QString());
    RadioButton5->setChecked(true);
    RadioButton6 = radio(GroupBox5, "RadioButton6", QString());
    PaintBox2 = new tpaintedlabel(
        GroupBox5,
        [](QPainter& p, const QRect& r) { p.drawText(r.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Delta + Q(YName())); },
        [this] { RadioButton5->setChecked(true); });
    PaintBox3 = new tpaintedlabel(GroupBox5, DrawQuotient, [this] { RadioButton6->setChecked(true); });
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    PaintBox2->setFixedSize(80, 24);
    PaintBox3->setFixedSize(80, 40);
    ml->addWidget(RadioButton5, 0, 0);
    ml->addWidget(PaintBox2, 0, 1);
    ml->addWidget(RadioButton6, 1, 0);
    ml->addWidget(PaintBox3, 1, 1);
    ml->setColumnStretch(2, 1);
    GroupBox6 = group("GroupBox6", QStringLiteral("Table"));
    auto* gl = new QVBoxLayout(GroupBox6);
    DrawGrid1 = new widgets::TDrawGrid(GroupBox6);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    // Column 0 holds x, column 1 the function value and column 2 the increment. The head row is
    // higher than the others because its last cell may have to hold a quotient of two lines.
    DrawGrid1->SetColCount(3);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetDefaultRowHeight(21);
    DrawGrid1->SetRowHeight(0, 34);
    DrawGrid1->SetDefaultColWidth(90);
    DrawGrid1->setMinimumWidth(3 * 90 + 24);
    gl->addWidget(DrawGrid1, 1);
    auto* buttons = new QHBoxLayout;
    auto tool = [this](const char* name, const QString& text) {
        auto* b = new QToolButton(GroupBox6);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        return b;
    };
    SpeedButton10 = tool("SpeedButton10", QStringLiteral("Original"));
    SpeedButton7 = tool("SpeedButton7", QString(QChar(0x25B2)));
    // The tag marks the button that moves back. The other button has no such property, which reads
    // as 0 and so means forward.
    SpeedButton7->setProperty("tag", 1);
    SpeedButton11 = tool("SpeedButton11", QString(QChar(0x25BC)));
    buttons->addWidget(SpeedButton10);
    buttons->addWidget(SpeedButton7);
    buttons->addWidget(SpeedButton11);
    buttons->addStretch();
    gl->addLayout(buttons);
    side->addWidget(GroupBox6, 1);
    body->addWidget(sidepanel);
    outer->addLayout(body, 1);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    picture.SetSize(200, 200);

    // FormResize draws only when there is a function to study. Without one the picture keeps its
    // old size, and the comparison below is what gets the empty plane drawn at the new size.
    // During setup nothing is drawn, as PREPAREFORM does that itself.
    PaintBox1->resized = [this] {
        if (settingup) return;
        FormResize();
        // As the paint event did: a picture of another size than the box is drawn again.
        if (picture.Width() != PaintBox1->width() || picture.Height() != PaintBox1->height()) {
            tekenf();
            ShowPicture();
        }
    };
    PaintBox1->down = [this](int x, int y) { PaintBox1MouseDown(x, y); };
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawCell(p, col, row, r); };
    // The cells of the increment column can't be selected, only those of x and of the function
    // value.
    DrawGrid1->OnSelectCell = [](int col, int, bool& can) { can = col < 2; };
    // Ctrl+C copies the table whole, each increment on the row it starts from.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) -> std::string {
        if (!calculusFunction) return {};
        // For the names x and y the third heading is copied as "delta y", or as "delta y / delta
        // x" for average change. The last row gets an empty increment, having no next row to go
        // to. The sign only matters for the colour on screen and is dropped here.
        const ttoenamesettings s = Settings();
        if (row == 0) {
            if (col < 2) return col == 0 ? XName() : YName();
            const std::string dy = "delta " + YName();
            return s.average ? dy + " / delta " + XName() : dy;
        }
        if (col == 2 && row == DrawGrid1->RowCount() - 1) return {};
        int sign = 0;
        return CopiedValueText(ToenameCellText(*calculusFunction, col, row, tablestart, s, drawing.digits, sign));
    });
    connect(numberedit1, &tnumberedit::OnChange, this, [this] { numberedit1Change(); });
    connect(numberedit2, &tnumberedit::OnChange, this, [this] { numberedit2Change(); });
    // A new choice toggles two buttons, the old one off and the new one on. Acting only on the one
    // switched on gives a single redraw.
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !settingup) {
                tekenf();
                ShowPicture();
            }
        });
    for (QRadioButton* b : {RadioButton5, RadioButton6})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton5Click();
        });
    connect(TFrame11->ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int) { ChooseCalculusSlider(*TFrame11, chosenparameter); });
    connect(TFrame11, &TFrame1::Edit1Change, this, [this](TFrame1*) { TFrame11Edit1Change(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] {
        // Back to the left edge of the axes. The picture doesn't depend on tablestart, so
        // repainting the grid is enough.
        if (moduleGraphDocument && moduleGraphDocument->axes) tablestart = moduleGraphDocument->axes->xmin;
        DrawGrid1->viewport()->update();
    });
    // Held down, the table buttons repeat: after 200 ms, then every 20 ms.
    for (QToolButton* b : {SpeedButton7, SpeedButton11}) {
        // The press itself moves the table once and the timer does the rest. Held for 300 ms that
        // makes 1 move at once and 6 more at 200, 220, 240, 260, 280 and 300 ms, so 7 steps.
        connect(b, &QToolButton::pressed, this, [this, b] {
            repeatdirection = b->property("tag").toInt() == 1 ? -1 : 1;
            MoveTable(repeatdirection);
            Timer2->start(200);
        });
        connect(b, &QToolButton::released, Timer2, &QTimer::stop);
    }
    connect(Timer2, &QTimer::timeout, this, [this] {
        // Shortens the first wait of 200 ms to the repeat rate; the next press sets 200 again
        // through start.
        Timer2->setInterval(20);
        MoveTable(repeatdirection);
    });
    Formule1->installEventFilter(this);
    DrawGrid1->viewport()->installEventFilter(this);
    connect(BitBtn3, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(PaintBox1->Composed()); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(picture.Image(), this); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(ToenameHelpContext); });
    connect(MainMenuButton, &QToolButton::clicked, this, [this] { accept(); });
}

TToenameform::~TToenameform() = default;

bool TToenameform::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key, so the field never receives it. Values that are too small
    // are turned down later, in numberedit1Change.
    if (watched == numberedit1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("-"))
        return true;  // the step is never negative
    // The grid still has to handle its own resize, so this falls through to the base class instead
    // of returning.
    if (watched == DrawGrid1->viewport() && event->type() == QEvent::Resize) FitTableRows();
    // A double click on the display opens the dialog that fits what is shown, the table editor for
    // a table and the formula editor otherwise.
    if (watched == Formule1 && event->type() == QEvent::MouseButtonDblClick) {
        if (calculusFunction && calculusFunction->IsTable()) SpeedButton14Click();
        else SpeedButton3Click();
        return true;
    }
    return common::TshoweditForm::eventFilter(watched, event);
}

// Read afresh from the controls on each call, so the picture, the table and a click all work with
// the current choices. While no step has been chosen, h is 1, which lets tekenf run before
// PREPAREFORM has worked out a better one.
ttoenamesettings TToenameform::Settings() const {
    ttoenamesettings s;
    s.type = RadioButton3->isChecked() ? tdiagramtype::graphsteps
             : RadioButton2->isChecked() ? tdiagramtype::lampposts
                                         : tdiagramtype::bars;
    s.average = RadioButton6->isChecked();
    s.h = calculusChangeValue == UnsetValue ? 1 : calculusChangeValue;
    s.x0 = numberedit2->value();
    s.manydecimals = ManyDecimals;
    s.penwidth = ActiveProfile().diktegrafiek;
    return s;
}

void TToenameform::prepform() { prepareeditorbuttons(editorbutton); }

// Called when the form is about to be used, and able to run again: the block for the first
// preparation is done once, the rest each time. Without a document or axes it stops early and
// settingup stays as it was.
void TToenameform::PREPAREFORM() {
    BitBtn4->setVisible(ActiveProfile().printen);
    ShowMainMenuButton(MainMenuButton);
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    t_assen& a = *moduleGraphDocument->axes;
    if (firstpreparation) {
        // This first drawing may fit the axes to the function, so it has to come before their
        // ticks are read.
        tekenf();
        if (calculusChangeValue == UnsetValue && !a.xticks.empty()) {
            // The first step is the distance between two ticks near the middle. With ticks 0, 2,
            // 4, 6, 8, i is 2 and j is 3, giving 6 - 4 = 2. With two ticks j falls back to the one
            // before; with a single tick both are the same, the distance is 0 and the step becomes
            // 1.
            const size_t i = a.xticks.size() / 2;
            const size_t j = i + 1 < a.xticks.size() ? i + 1 : (i > 0 ? i - 1 : i);
            calculusChangeValue = std::fabs(a.xticks[j].value - a.xticks[i].value);
            if (!(calculusChangeValue > 0)) calculusChangeValue = 1;
        }
        if (calculusChangeValue != UnsetValue) numberedit1->SetNumberValue(calculusChangeValue);
        ShowPicture();
        bepaalposities();
        firstpreparation = false;
    }
    // From here on a resize of the box or another type of diagram draws at once. FormResize then
    // draws again with the step chosen above.
    settingup = false;
    FormResize();
    // Read after FormResize, since the drawing in it may have moved the edge of the axes.
    tablestart = a.xmin;
    DrawGrid1->viewport()->update();
    if (QScreen* s = screen()) {
        // Keeps both halves usable: on a screen 1920 wide the diagram is at least 192 pixels and
        // the side panel at most 1536.
        PaintBox1->setMinimumWidth(s->geometry().width() / 10);
        if (QWidget* side = findChild<QWidget*>(QStringLiteral("Panel1"))) side->setMaximumWidth(8 * s->geometry().width() / 10);
    }
    GroupBox5->setVisible(ActiveProfile().toename);
}

// The number of table rows is adjusted even without a function, as it depends only on the height
// of the grid.
void TToenameform::FormResize() {
    if (calculusFunction) {
        tekenf();
        ShowPicture();
    }
    FitTableRows();
}

void TToenameform::FitTableRows() {
    // As many rows as the box shows whole, the head row and the grid lines counted, and at least
    // one below the head: a row cut at the bottom would take the increment above it away, that
    // column drawing none for the last row it shows.
    const widgets::TDrawGrid& g = *DrawGrid1;
    const int line = g.GridLineWidth();
    // With a viewport of 300 pixels, a head of 34, rows of 21 and lines of 1 this is (300 - 34 -
    // 1) / 22 = 12, so 13 rows with the head. A viewport too low for one row gives 0 or less,
    // which the maximum below raises to 1.
    const int body = (g.viewport()->height() - g.RowHeight(0) - line) / (g.DefaultRowHeight() + line);
    DrawGrid1->SetRowCount(1 + std::max(body, 1));
}

void TToenameform::ShowPicture() { PaintBox1->DrawPicture(0, 0, picture.Image()); }

// Draws into picture only; callers follow it with ShowPicture to bring the result on screen. The
// group titles are set before the size test, so they are right even while the box is too small to
// draw in.
void TToenameform::tekenf() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    t_assen& a = *moduleGraphDocument->axes;
    GroupBox5->setTitle(Q((RadioButton6->isChecked() ? "Average Change " : "Change in ") + a.yname));
    GroupBox4->setTitle(Q("Change in " + a.xname));
    if (PaintBox1->width() < 2 || PaintBox1->height() < 2) return;
    picture.SetSize(PaintBox1->width(), PaintBox1->height());
    const ttoenamesettings s = Settings();
    // refit is a request for a single call: tekening clears it so the axes stand still while the
    // parameter slides, and it is set again right after use so the next ordinary drawing fits
    // them. With the slider in its automatic mode the axes aren't fitted either.
    const bool automatic = TFrame11->isVisible() && TFrame11->SpeedButton1->isChecked();
    if (refit && !automatic && calculusFunction) moduleGraphDocument->FitAxes(true, calculusFunction, s.h);
    refit = true;
    // Counted after the fit, over the axes as they will be drawn. Override cursors are stacked in
    // Qt, so each one set must be restored; the same constant decides both.
    const bool busy = calculusFunction && ToenameStepCount(a.xmin, a.xmax, s.h) > BusyToenameSteps;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    // The result is kept because others need it: the mapping turns a mouse click back into an x,
    // and the digits set how the table writes its values. That is why the grid is repainted next.
    drawing = DrawToename(picture, a, calculusFunction, s);
    if (busy) QApplication::restoreOverrideCursor();
    DrawGrid1->viewport()->update();
}

// Text that isn't a correct number is ignored without a sound, since it may be half typed. A step
// of MinToenameStep or less beeps. In both cases calculusChangeValue and the picture keep the last
// good step.
void TToenameform::numberedit1Change() {
    if (!numberedit1->correct()) return;
    if (numberedit1->value() <= MinToenameStep) {
        ++beeps;
        QApplication::beep();
        return;
    }
    calculusChangeValue = numberedit1->value();
    tekenf();
    DrawGrid1->viewport()->update();
    ShowPicture();
}

// The start reaches the drawing through Settings. The table has its own beginning in tablestart,
// which this leaves alone.
void TToenameform::numberedit2Change() {
    tekenf();
    DrawGrid1->viewport()->update();
    ShowPicture();
}

// Runs for both buttons of the pair, whichever was switched on. Graph steps can't be combined with
// average change, so that choice moves to lamp posts and is disabled; going back enables it but
// doesn't select it again.
void TToenameform::RadioButton5Click() {
    if (RadioButton6->isChecked()) {
        if (RadioButton3->isChecked()) {
            // Without the blocker the toggled handler of RadioButton2 would draw too, and the
            // picture would be made twice for one click.
            QSignalBlocker block(RadioButton2);
            RadioButton2->setChecked(true);
        }
        RadioButton3->setEnabled(false);
    } else {
        RadioButton3->setEnabled(true);
    }
    if (!settingup) {
        tekenf();
        ShowPicture();
    }
}

void TToenameform::ShowFormula() {
    if (!calculusFunction) return;
    const bool table = calculusFunction->IsTable();
    GroupBox1->setTitle(table ? QStringLiteral("Table") : QStringLiteral("Formula"));
    if (table) {
        // The column names are set before the function, so the display has them when it receives
        // the table. It is given a copy, and its height is known only afterwards, hence
        // bepaalposities last.
        Formule1->tablexname = XName();
        Formule1->tableyname = YName();
    }
    Formule1->SetFunctie(CopyFunctie(*calculusFunction));
    bepaalposities();
}

void TToenameform::SpeedButton3Click() {
    tcalculusformula o;
    o.withincrements = true;
    o.h = calculusChangeValue;
    // Only sliding parameters, and the choice is not the pupil's.
    o.adjust = [](Tdefform3& d) { d.RadioButton2->setEnabled(false); };
    if (EditCalculusFormula(this, o)) vulschuiven();
    // Done after a cancelled dialog too: a correct step above 1e-5 in the field is the one that
    // counts. Otherwise calculusChangeValue is left as it stands, and the drawing below uses that.
    if (numberedit1->correct() && numberedit1->value() > 1e-5L) calculusChangeValue = numberedit1->value();
    tekenf();
    ShowPicture();
    ShowFormula();
}

void TToenameform::SpeedButton14Click() {
    if (!moduleGraphDocument) return;
    tfunctielijst& d = *moduleGraphDocument;
    // Decides between editing the studied table and making a new one, and has to be remembered: by
    // the time the dialog closes, the list may hold another item.
    const bool wastable = calculusFunction && calculusFunction->IsTable();
    Ttabelinform dialog(this);
    dialog.isnew = !wastable;
    dialog.table = wastable ? calculusFunction : nullptr;
    dialog.vultabel(&d);
    if (!wastable) dialog.NameField()->setText(Q(d.NewFunctionName()));
    if (execdialog(dialog) == QDialog::Accepted) {
        if (!wastable && d.Count() > 0) {
            // The new table was appended; it becomes the studied function in place of the old one.
            tgraphitem added = std::move(d.items.back());
            d.items.pop_back();
            auto old = std::find_if(d.items.begin(), d.items.end(),
                                    [](const tgraphitem& i) { return calculusFunction && i.formula.get() == calculusFunction; });
            if (old != d.items.end()) d.items.erase(old);
            calculusFunction = added.formula.get();
            d.items.insert(d.items.begin(), std::move(added));
            FreeDerivedFormulas();
        }
        vulschuiven();
    }
    ShowFormula();
    tekenf();
    ShowPicture();
}

void TToenameform::SpeedButton5Click() {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return;
    auto axes = AskStudyAxes(*this, *moduleGraphDocument->axes, true);
    if (!axes) return;
    // The old axes object is gone after this, so references to it can't be kept across the dialog.
    moduleGraphDocument->axes = std::move(axes);
    // The start follows the new left edge and is set before drawing, because tekenf reads it
    // through Settings. tablestart waits until after the drawing, which may fit the axes and shift
    // xmin.
    numberedit2->SetNumberEditText(moduleGraphDocument->axes->xmintext);
    tekenf();
    tablestart = moduleGraphDocument->axes->xmin;
    DrawGrid1->viewport()->update();
    ShowPicture();
}

void TToenameform::vulschuiven() { FillCalculusSliders(*TFrame11, chosenparameter); }

void TToenameform::TFrame11Edit1Change() {
    TFrame11->TakeEditValue();
    // A change that arrives while a drawing is still running doesn't start a second one inside it;
    // it only asks the guard for another round.
    if (guard_.Busy()) {
        guard_.Again();
        return;
    }
    refit = false;
    tekening();
}

void TToenameform::tekening() {
    tfunctie* f = calculusFunction;
    if (!f || !f->slidermode) return;
    // refit is cleared inside the round, not before it, because tekenf sets it to true each time.
    // The value is read once and compared at the end, so a slider that moved during the drawing
    // gets another round with its newest value.
    guard_.Run([this, f] {
        const extended v = TFrame11->Value();
        ApplySliderValue(*f, chosenparameter, v);
        refit = false;
        tekenf();
        ShowPicture();
        DrawGrid1->viewport()->update();
        if (TFrame11->Value() != v) guard_.Again();
    });
}

void TToenameform::bepaalposities() {
    const int top = Formule1->y();
    // A formula 40 high that starts at y 20 needs 40 + 20 + 10 = 70 pixels; one of 20 would need
    // 50 and gets the minimum of 65.
    const int h = Formule1->FormulaHeight() + top + 10;
    GroupBox1->setMinimumHeight(std::max(h, 65));
}

void TToenameform::MoveTable(int direction) {
    // Shifts by one whole step: with h 0.5 a table from 2 goes to 1.5 or 2.5.
    tablestart += direction * Settings().h;
    DrawGrid1->viewport()->update();
}

void TToenameform::PaintBox1MouseDown(int x, int) {
    const tpixelmapping& m = drawing.mapping;
    // A scale of 0 means there is no usable mapping to invert, and dividing by it would fail.
    // Otherwise pixel 250 with offset 50 and scale 40 gives x = (250 - 50) / 40 = 5, from which
    // the new start of the table is derived with the current step.
    if (m.xscale == 0) return;
    tablestart = ToenameClickStart((x - m.xoffset) / m.xscale, Settings().h);
    DrawGrid1->viewport()->update();
}

void TToenameform::DrawCell(QPainter& p, int col, int row, const QRect& r) {
    if (!calculusFunction) return;
    // The increments alone mean nothing: the grid never starts at their column.
    if (DrawGrid1->LeftCol() > 1) QTimer::singleShot(0, DrawGrid1, [g = DrawGrid1] { g->SetLeftCol(1); });
    const ttoenamesettings s = Settings();
    p.save();
    // The increments and their heading reach 10 pixels below their own cell and would be cut off
    // with clipping on. Each way out below restores the painter, so the next cell starts with the
    // old state.
    p.setClipping(false);
    if (row == 0) {
        if (col == 2) {
            if (s.average) DrawQuotient(p, r.adjusted(0, 0, 0, 10));
            else
                p.drawText(r.adjusted(0, 1, 0, 10), Qt::AlignHCenter | Qt::AlignVCenter,
                           ActiveProfile().left_to_right ? Delta + Q(YName()) : Q(YName()) + Delta);
        } else {
            QString name = Q(col == 0 ? XName() : YName());
            p.drawText(r.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                       p.fontMetrics().elidedText(name, Qt::ElideRight, r.width()));
        }
        p.restore();
        return;
    }
    QRect cell = r;
    if (col == 2) {
        // Each increment stands between the two rows it belongs to; the last row has none.
        if (row == DrawGrid1->TopRow() + DrawGrid1->VisibleRowCount() - 1) {
            p.restore();
            return;
        }
        cell.translate(0, 10);
        // The shifted cell lies across the line between two rows; the white fill wipes out that
        // piece of line before the text is written.
        p.fillRect(cell, Qt::white);
    }
    int sign = 0;
    const std::string text = ToenameCellText(*calculusFunction, col, row, tablestart, s, drawing.digits, sign);
    // ToenameCellText has filled in sign by now: a decrease is red, an increase green and no
    // change black. The other two columns keep the pen the grid supplied.
    if (col == 2) p.setPen(sign < 0 ? QColor(255, 0, 0) : sign > 0 ? QColor(0, 160, 0) : QColor(Qt::black));
    p.drawText(cell.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, Q(text));
    p.restore();
}

}  // namespace graphing
