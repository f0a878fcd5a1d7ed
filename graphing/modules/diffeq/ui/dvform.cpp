/*
 * Runs the window of a first-order differential equation: direction field, a line element at the
 * start point, stepwise solutions, and a comparison function or curve with sliders. prepareform
 * copies the current model into the controls and must follow whenever the model is replaced;
 * verzameldata copies the view's state back. Drawing has two layers: rebuildscherm redraws the
 * lasting picture, and updatescherm copies it and adds the line element and the zoom frame. A run
 * goes through startoplossen, repeated volgendestap and sluitenoplossen, with run.bezig telling
 * the other handlers to keep away.
 */
#include "graphing/modules/diffeq/ui/dvform.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/editdialogs.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/inputdialogs.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/diffeq/sliders.h"
#include "graphing/modules/diffeq/ui/dvslider.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawnicon.h"

namespace graphing {

using namespace firstorder;

namespace {

QString DvQ(const std::string& s) { return codec::ToQString(s); }

// A radio button with a small picture before its caption, the caption wrapped over as many lines
// as the narrow side panel needs ("Line segment(two directions)" is wider than the panel): lines
// break at spaces and before an opening bracket.
class tpictureradio final : public QRadioButton {
public:
    tpictureradio(const QString& caption, const QPixmap& picture, QWidget* parent)
        : QRadioButton(caption, parent), picture_(picture) {}
    bool hasHeightForWidth() const override { return true; }
    // The tallest of indicator, picture and wrapped text, plus one pixel above and below. With an
    // indicator of 13, a picture of 12 and two lines of 15 the height is 30 + 2 = 32.
    int heightForWidth(int width) const override {
        const int lines = int(Lines(width - TextLeft()).size());
        return std::max({IndicatorHeight(), picture_.height(), lines * fontMetrics().height()}) + 2;
    }
    // The preferred width holds the caption on one line; minimumSizeHint goes down to the widest
    // single piece, and between the two the caption wraps.
    QSize sizeHint() const override {
        const int width = TextLeft() + fontMetrics().horizontalAdvance(text()) + 2;
        return {width, std::max(minimumHeight(), heightForWidth(width))};
    }
    QSize minimumSizeHint() const override {
        int widest = 0;
        for (const QString& piece : Pieces()) widest = std::max(widest, fontMetrics().horizontalAdvance(piece.trimmed()));
        const int width = TextLeft() + widest + 2;
        return {width, std::max(minimumHeight(), heightForWidth(width))};
    }

protected:
    // The whole rectangle reacts to the mouse, because the picture and the wrapped lines are
    // placed by paintEvent and not where the style expects its label.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // Layouts here do not ask every button its height for its width: the button asks for it.
    void resizeEvent(QResizeEvent* e) override {
        QRadioButton::resizeEvent(e);
        const int height = heightForWidth(width());
        // The comparison ends the exchange with the layout: setting the minimum height can cause
        // another resize, which finds the same height and sets nothing.
        if (minimumHeight() != height) setMinimumHeight(height);
    }
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const int line = fontMetrics().height();
        const int indicator = IndicatorHeight();
        // The indicator is centred on the first text line, not on the whole button. With a line of
        // 17 and an indicator of 13 its top is at 2 + 1 = 3.
        option.rect = QRect(0, std::max(0, (line - indicator) / 2) + 1,
                            style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this), indicator);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
        painter.drawPixmap(PictureLeft(), std::max(0, (line - picture_.height()) / 2) + 1, picture_);
        const QStringList lines = Lines(width() - TextLeft());
        int widest = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QRect r(TextLeft(), 1 + i * line, width() - TextLeft(), line);
            style()->drawItemText(&painter, r, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), lines[i],
                                  QPalette::WindowText);
            widest = std::max(widest, fontMetrics().horizontalAdvance(lines[i]));
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = QRect(TextLeft() - 1, 1, widest + 2, int(lines.size()) * line);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    int IndicatorHeight() const { return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this); }
    int PictureLeft() const {
        return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) +
               style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    }
    // Painting, wrapping and the size hints share this left edge, so a change in the gap or the
    // picture stays consistent between them.
    int TextLeft() const { return PictureLeft() + picture_.width() + 4; }
    // The caption in the pieces a line may break between, each with the space that leads it.
    QStringList Pieces() const {
        QStringList pieces;
        QString piece;
        for (const QChar c : text()) {
            // A break needs something other than spaces before it, so a run of spaces makes no
            // empty pieces. "Line segment(two directions)" gives "Line", " segment", "(two" and "
            // directions)".
            if ((c == QLatin1Char(' ') || c == QLatin1Char('(')) && !piece.trimmed().isEmpty()) {
                pieces << piece;
                piece.clear();
            }
            piece += c;
        }
        if (!piece.isEmpty()) pieces << piece;
        return pieces;
    }
    QStringList Lines(int room) const {
        QStringList lines;
        QString current;
        for (const QString& piece : Pieces()) {
            // A piece wider than the room still gets a line of its own, since the test asks for a
            // current line that is not empty. Without that an empty line would come before it.
            if (!current.isEmpty() && fontMetrics().horizontalAdvance(current + piece) > room) {
                lines << current;
                current = piece.trimmed();
            } else {
                current += piece;
            }
        }
        // An empty caption yields one empty line, so the height never falls below a line of text.
        if (!current.isEmpty() || lines.isEmpty()) lines << current;
        return lines;
    }
    QPixmap picture_;
};

// The two small pictures of the field's radio buttons: an arrow, and a segment through a dot.
QPixmap FieldPicture(bool arrow) {
    return widgets::DrawnPixmap(QSize(16, 12), [arrow](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.2));
        p.drawLine(QPointF(2, 10), QPointF(14, 2));
        if (arrow) {
            p.drawLine(QPointF(14, 2), QPointF(9.5, 2.6));
            p.drawLine(QPointF(14, 2), QPointF(12.2, 6.2));
        } else {
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(8, 6), 1.8, 1.8);
        }
    });
}

// The model is fetched anew at each use because definedv, OpenClick and startdv can replace the
// object. A reference from here may not be kept across those calls.
tdvobject& DvModel() { return CurrentModel(currentFirstOrderModel); }
void DvWarning(const std::string& text) { WarnOK(text); }

std::string StepText(extended h) {
    std::string s;
    FormatNumber(-1, s, h);
    return s;
}

}  // namespace

// Builds menus, buttons and side panel and connects them; the model's values come later, in
// prepareform. Until that has run klaar is expected to be false, which holds back the handlers
// that would redraw or write to the model too early.
Tdvform::Tdvform(QWidget* parent)
    : Tsteppingform(parent, "dvform", QStringLiteral("Differential Equation"), FirstOrderHelpContext,
                    FirstOrderDocument) {
    auto act = [this](QMenu* m, const char* name, const char* text) { return AddAction(m, name, text); };
    AddFileMenu();
    EditMenu = menubar->addMenu(QStringLiteral("&Edit"));
    DiffEq1 = act(EditMenu, "DiffEq1", "Differential Equation");
    EditMenu->addSeparator();
    Function1 = act(EditMenu, "Function1", "Function");
    DeleteFunction1 = act(EditMenu, "DeleteFunction1", "Delete function");
    EditMenu->addSeparator();
    Curve1 = act(EditMenu, "Curve1", "Parametric curves");
    DeleteCurve1 = act(EditMenu, "DeleteCurve1", "Delete parametric curve");
    EditMenu->addSeparator();
    DeleteAll1 = act(EditMenu, "DeleteAll1", "&Delete all");
    ProfileMenu = menubar->addMenu(QStringLiteral("Profile"));
    Arrow1 = act(ProfileMenu, "Arrow1", "Arrow (one direction)");
    Segment1 = act(ProfileMenu, "Segment1", "Line segment(two directions)");
    ProfileMenu->addSeparator();
    Hand1 = act(ProfileMenu, "Hand1", "Handy craft");
    DeleteSegments1 = act(ProfileMenu, "DeleteSegments1", "Delete line segments");
    ProfileMenu->addSeparator();
    HighPrecision1 = act(ProfileMenu, "HighPrecision1", "high precision");
    AxesMenu = menubar->addMenu(QStringLiteral("&Axes"));
    AxesDialog1 = act(AxesMenu, "AxesDialog1", "Axes...");
    Square1 = act(AxesMenu, "Square1", "Square");
    MethodMenu = menubar->addMenu(QStringLiteral("Method"));
    Step1 = act(MethodMenu, "Step1", "Calculation step");
    MethodMenu->addSeparator();
    Euler1 = act(MethodMenu, "Euler1", "Euler");
    Predictor1 = act(MethodMenu, "Predictor1", "Euler with predictor");
    RungeKutta1 = act(MethodMenu, "RungeKutta1", "Runge-Kutta");
    MethodMenu->addSeparator();
    BestX1 = act(MethodMenu, "BestX1", "Best X");
    BestXY1 = act(MethodMenu, "BestXY1", "Best X or Y");
    ViewMenu = menubar->addMenu(QStringLiteral("View"));
    ShowDe1 = act(ViewMenu, "ShowDe1", "Show d.e.");
    ShowFunction1 = act(ViewMenu, "ShowFunction1", "Formula of the function");
    ShowCurve1 = act(ViewMenu, "ShowCurve1", "Equation of the parametric curve");
    Random1 = act(ViewMenu, "Random1", "Random Direction field");
    AddHelpMenu("Help");
    for (QAction* a : {Arrow1, Segment1, Hand1, HighPrecision1, Euler1, Predictor1, RungeKutta1, BestX1, BestXY1,
                       ShowDe1, ShowFunction1, ShowCurve1, Random1})
        a->setCheckable(true);
    for (QAction* a : {ShowDe1, ShowFunction1, ShowCurve1}) a->setChecked(true);
    // The groups are exclusive, so checking one action unchecks its neighbours. geefmethode,
    // startoplossen and verzameldata rely on this when they read the choice from the menu.
    auto* methods = new QActionGroup(this);
    for (QAction* a : {Euler1, Predictor1, RungeKutta1}) methods->addAction(a);
    auto* best = new QActionGroup(this);
    for (QAction* a : {BestX1, BestXY1}) best->addAction(a);
    auto* shapes = new QActionGroup(this);
    for (QAction* a : {Arrow1, Segment1}) shapes->addAction(a);
    // There is nothing to delete yet; updateformules sets both actions by what the model holds.
    DeleteFunction1->setEnabled(false);
    DeleteCurve1->setEnabled(false);

    auto button = [this](const char* name, const char* text, const char* hint) { return AddButton(name, text, hint); };
    ClipboardButton = button("ClipboardButton", "Clipboard", "Clipboard");
    PrinterButton = button("PrinterButton", "Printer", "Printer");
    AxesButton = button("AxesButton", "Axes", "Axes");
    SpeedButton4 = button("SpeedButton4", "Zoom in", "Zoom in");
    Speedzoomuit2 = button("Speedzoomuit2", "Zoom out", "Zoom out");
    sleepbutton = button("sleepbutton", "Drag graph", "Drag graph");
    sleepbutton->setCheckable(true);
    Vierkantbutton = button("Vierkantbutton", "Square", "Square");
    OrigineelButton = button("OrigineelButton", "Original", "Original");
    debutton = button("debutton", "d.e.", "Differential Equation");
    functionbutton = button("functionbutton", "f(x)", "Function");
    curvebutton = button("curvebutton", "x(t),y(t)", "par.curve");
    AddRunButtons();
    Erasebutton = button("Erasebutton", "Erase", "Erase");
    Richtingbutton = button("Richtingbutton", "Change direction", "Change direction");
    std::tie(HelpButton, MainMenuButton) = AddClosingButtons("HelpButton", "MainMenuButton");

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    PaintBox1 = new tdvbox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMouseTracking(true);
    PaintBox1->setMinimumSize(200, 200);
    auto* picturecolumn = new QVBoxLayout;
    picturecolumn->addWidget(PaintBox1, 1);
    Frame1 = new TFrame1(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFixedHeight(40);
    Frame1->hide();
    picturecolumn->addWidget(Frame1);
    body->addLayout(picturecolumn, 1);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("RightPanel"));
    side->setFixedWidth(142);
    auto* sv = new QVBoxLayout(side);
    sv->setContentsMargins(2, 2, 2, 2);
    body->addWidget(side);
    MethodGroup = new QGroupBox(QStringLiteral("Method"), side);
    MethodGroup->setObjectName(QStringLiteral("MethodGroup"));
    auto* mg = new QVBoxLayout(MethodGroup);
    MethodLabel = new QLabel(MethodGroup);
    MethodLabel->setObjectName(QStringLiteral("MethodLabel"));
    StepLabel = new QLabel(MethodGroup);
    StepLabel->setObjectName(QStringLiteral("StepLabel"));
    StepLabel->setWordWrap(true);
    StepsRow = new QBoxLayout(QBoxLayout::LeftToRight);
    StepsLabel = new QLabel(QStringLiteral("Number of steps"), MethodGroup);
    StepsLabel->setObjectName(QStringLiteral("StepsLabel"));
    StepCounter = new QLabel(QStringLiteral("..."), MethodGroup);
    StepCounter->setObjectName(QStringLiteral("StepCounter"));
    StepsRow->addWidget(StepsLabel);
    StepsRow->addWidget(StepCounter, 0, Qt::AlignRight);
    mg->addWidget(MethodLabel);
    mg->addWidget(StepLabel);
    mg->addLayout(StepsRow);
    sv->addWidget(MethodGroup);
    DirectionField = new QCheckBox(QStringLiteral("Direction field"), side);
    DirectionField->setObjectName(QStringLiteral("DirectionField"));
    sv->addWidget(DirectionField);
    FieldGroup = new QGroupBox(QStringLiteral("Direction field"), side);
    FieldGroup->setObjectName(QStringLiteral("FieldGroup"));
    auto* fg = new QGridLayout(FieldGroup);
    // The start edits take the rest of the panel's width beside their labels: narrow side margins
    // leave them room for the longest start they take, ten digits and four decimals with a sign.
    {
        const QMargins m = fg->contentsMargins();
        fg->setContentsMargins(3, m.top(), 3, m.bottom());
        fg->setHorizontalSpacing(3);
    }
    ArrowRadio = new tpictureradio(QStringLiteral("Arrow"), FieldPicture(true), FieldGroup);
    ArrowRadio->setObjectName(QStringLiteral("ArrowRadio"));
    SegmentRadio = new tpictureradio(QStringLiteral("Line segment(two directions)"), FieldPicture(false), FieldGroup);
    SegmentRadio->setObjectName(QStringLiteral("SegmentRadio"));
    ArrowRadio->setChecked(true);
    StartLabel = new QLabel(QStringLiteral("t :"), FieldGroup);
    StartLabel->setObjectName(QStringLiteral("StartLabel"));
    YLabel = new QLabel(QStringLiteral("y :"), FieldGroup);
    Edit1 = new tnumberedit(FieldGroup);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new tnumberedit(FieldGroup);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    SlopeLabel = new QLabel(QStringLiteral("Slope"), FieldGroup);
    SlopeEdit = new QLineEdit(FieldGroup);
    SlopeEdit->setObjectName(QStringLiteral("SlopeEdit"));
    SlopeEdit->setReadOnly(true);
    fg->addWidget(ArrowRadio, 0, 0, 1, 2);
    fg->addWidget(SegmentRadio, 1, 0, 1, 2);
    fg->addWidget(StartLabel, 2, 0);
    fg->addWidget(Edit1, 2, 1);
    fg->addWidget(YLabel, 3, 0);
    fg->addWidget(Edit2, 3, 1);
    fg->addWidget(SlopeLabel, 4, 0, 1, 2);
    fg->addWidget(SlopeEdit, 5, 0, 1, 2);
    sv->addWidget(FieldGroup);
    auto display = [&](const char* name) { return AddFormulaDisplay(side, sv, name); };
    EquationDisplay = display("EquationDisplay");
    FunctionDisplay = display("FunctionDisplay");
    CurveXDisplay = display("CurveXDisplay");
    CurveYDisplay = display("CurveYDisplay");
    sv->addStretch();
    // This reads HighPrecision1 and fills the start edits and the slope, so it has to come after
    // they have been made.
    SetDecimals();

    // A provisional picture and range; prepareform replaces them by the paint box's size and the
    // ranges of the model's axes.
    pic.picture.SetSize(200, 200);
    view.view = {-4, 4, -4, 4};
    MakeRunBar(common::FirstOrderRunProfile());
    WireCommands(ClipboardButton, PrinterButton);

    connect(Frame1, &TFrame1::Edit1Change, this, [this](TFrame1*) { TekenenMetSchuif(); });
    connect(Frame1->ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Qt reports index -1 when a combo box is emptied, and the index may be ahead of
        // schuifnamen while the box is being refilled, hence both bounds.
        if (i >= 0 && size_t(i) < schuifnamen.size()) schuifaanpassen(schuifnamen[size_t(i)]);
    });
    PaintBox1->down = [this](QMouseEvent* e) { MouseDown(e); };
    PaintBox1->moved = [this](QMouseEvent* e) { MouseMove(e); };
    PaintBox1->up = [this](QMouseEvent* e) { MouseUp(e); };
    // Resizes also arrive while the window is being set up, when the model has not been copied
    // into the controls yet; klaar holds the rebuild back until then.
    PaintBox1->resized = [this] { if (klaar) rebuildscherm(); };

    connect(AxesButton, &QToolButton::clicked, this, [this] { AxesClick(); });
    connect(AxesDialog1, &QAction::triggered, this, [this] { AxesClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Zoom(false); });
    connect(Speedzoomuit2, &QToolButton::clicked, this, [this] { Zoom(true); });
    connect(sleepbutton, &QToolButton::clicked, this, [this] {
        // Switching dragging on or off gives up a zoom frame, because the same mouse movement now
        // has another meaning.
        bandwanted = false;
        updatescherm();
    });
    connect(Vierkantbutton, &QToolButton::clicked, this, [this] { SquareClick(); });
    connect(Square1, &QAction::triggered, this, [this] { SquareClick(); });
    connect(OrigineelButton, &QToolButton::clicked, this, [this] { OriginalClick(); });
    connect(debutton, &QToolButton::clicked, this, [this] { definedv(); });
    connect(DiffEq1, &QAction::triggered, this, [this] { definedv(); });
    connect(functionbutton, &QToolButton::clicked, this, [this] { FunctionClick(); });
    connect(Function1, &QAction::triggered, this, [this] { FunctionClick(); });
    connect(curvebutton, &QToolButton::clicked, this, [this] { CurveClick(); });
    connect(Curve1, &QAction::triggered, this, [this] { CurveClick(); });
    connect(DeleteFunction1, &QAction::triggered, this, [this] {
        DvModel().comparefunction.reset();
        // The display is switched on again together with the deletion, so a function defined later
        // is not hidden by an old choice in the View menu.
        ShowFunction1->setChecked(true);
        updateformules();
        vulschuiven();
        rebuildscherm();
    });
    connect(DeleteCurve1, &QAction::triggered, this, [this] {
        DvModel().comparecurve.reset();
        ShowCurve1->setChecked(true);
        updateformules();
        vulschuiven();
        rebuildscherm();
    });
    connect(DeleteAll1, &QAction::triggered, this, [this] { DeleteAllClick(); });
    connect(Erasebutton, &QToolButton::clicked, this, [this] { EraseClick(); });
    connect(Richtingbutton, &QToolButton::clicked, this, [this] {
        omgekeerd = !omgekeerd;
        updatescherm();
    });
    connect(Arrow1, &QAction::triggered, this, [this] { SetArrowMode(true); });
    connect(Segment1, &QAction::triggered, this, [this] { SetArrowMode(false); });
    // toggled comes from both radio buttons, from the one going off too; the test on "on" leaves
    // one call for each change.
    connect(ArrowRadio, &QRadioButton::toggled, this, [this](bool on) { if (on) SetArrowMode(true); });
    connect(SegmentRadio, &QRadioButton::toggled, this, [this](bool on) { if (on) SetArrowMode(false); });
    connect(Hand1, &QAction::triggered, this, [this] { updatescherm(); });
    connect(DeleteSegments1, &QAction::triggered, this, [this] {
        hand.clear();
        rebuildscherm();
    });
    connect(HighPrecision1, &QAction::triggered, this, [this] { SetDecimals(); });
    connect(DirectionField, &QCheckBox::toggled, this, [this](bool on) {
        if (!klaar) return;
        // The field settings and the method go into the model at once, so verzameldata does not
        // have to collect them before a save.
        DvModel().directionfield = on;
        rebuildscherm();
    });
    // triggered comes from the user and not from setChecked, so prepareform can set this action
    // without a rebuild and needs no klaar test here.
    connect(Random1, &QAction::triggered, this, [this](bool on) {
        DvModel().randomfield = on;
        rebuildscherm();
    });
    for (QAction* a : {Euler1, Predictor1, RungeKutta1})
        connect(a, &QAction::triggered, this, [this] {
            DvModel().method = geefmethode();
            MethodLabel->setText(QString::fromLatin1(MethodName(geefmethode())));
        });
    connect(BestX1, &QAction::triggered, this, [] { DvModel().bestfit = 0; });
    connect(BestXY1, &QAction::triggered, this, [] { DvModel().bestfit = 1; });
    connect(Step1, &QAction::triggered, this, [this] { StepClick(); });
    connect(ShowDe1, &QAction::triggered, this, [this] { updateformules(); });
    connect(ShowFunction1, &QAction::triggered, this, [this] { updateformules(); });
    connect(ShowCurve1, &QAction::triggered, this, [this] { updateformules(); });
    // textEdited reports typing and not a text set by the program, so the values ShowStartPoint
    // writes into the edits do not come back as edits.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { StartEdited(true); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { StartEdited(false); });
}

Tdvform::~Tdvform() = default;

// A horizontal axis with another name than "t" counts as "x"; the formula labels, the button texts
// and the permission for curves follow from this.
std::string Tdvform::Variable() const { return DvModel().axes->xname == "t" ? "t" : "x"; }

void Tdvform::SetDecimals() {
    // The start edits and the slope show 4 decimals, 8 with high precision.
    ShowStartPoint();
}

// Copies the current model into the window and draws it. It also resets the view to the axes' own
// ranges, so a zoom or a drag is lost. klaar stays false until the end, which keeps
// DirectionField, StartEdited, SetArrowMode and the resize handler from acting on half-filled
// controls.
void Tdvform::prepareform() {
    klaar = false;
    tdvobject& m = DvModel();
    run.bezig = false;
    run_->control().SetSpeedMode(run_->control().speedmode());
    run_->control().zetwachttellen();
    view.origineel(*m.axes);
    const bool x = Variable() == "x";
    Curve1->setEnabled(x);
    curvebutton->setEnabled(x);
    functionbutton->setText(x ? QStringLiteral("f(x)") : QStringLiteral("f(t)"));
    (m.method == Euler ? Euler1 : m.method == EulerPredictor ? Predictor1 : RungeKutta1)->setChecked(true);
    MethodLabel->setText(QString::fromLatin1(MethodName(geefmethode())));
    (m.bestfit == 1 ? BestXY1 : BestX1)->setChecked(true);
    // A step of zero would not advance a solution, so 0.1 takes its place in the model as well as
    // in the window.
    if (std::fabs(m.step) < 1e-30L) m.step = 0.1L;
    rekenstap = m.step;
    Step1->setText(QStringLiteral("Calculation step ") + DvQ(ReadingText(StepText(rekenstap))));
    StepLabel->setText(Step1->text());
    Random1->setChecked(m.randomfield);
    // nostart marks a model without a chosen start, as definedv sets it after a new equation: the
    // start is cleared, and arrows in the forward direction are chosen.
    if (m.nostart) {
        m.startx = m.starty = Undefined;
        m.lineplot = true;
        m.reversed = false;
    }
    // Without a start in the model beginx and beginy keep the values they had; if one of them is
    // Undefined, updatescherm fills in the middle ticks.
    if (m.startx != Undefined && m.starty != Undefined) {
        beginx = m.startx;
        beginy = m.starty;
    }
    // With the signals blocked SetArrowMode does not run, so the radio button, the menu action and
    // pijl are set here one by one and must agree.
    const QSignalBlocker b1(ArrowRadio), b2(SegmentRadio), b3(DirectionField);
    (m.lineplot ? ArrowRadio : SegmentRadio)->setChecked(true);
    (m.lineplot ? Arrow1 : Segment1)->setChecked(true);
    Richtingbutton->setEnabled(m.lineplot);
    omgekeerd = m.reversed;
    DirectionField->setChecked(m.directionfield);
    pijl = m.lineplot;
    zelfingevuld = false;
    ShowStepCount(QStringLiteral("..."));
    // The line height also serves as the length of the line elements, in updatescherm and in
    // handmade segments; the minimum of 4 keeps them visible with a tiny font.
    pic.regelhoogte = std::max(QFontMetrics(PaintBox1->font()).lineSpacing(), 4);
    run_->control().SetIdleInstalled(true);
    run_->Sync();
    StartLabel->setText(DvQ(ReadingText(Variable() + " :")));
    updateformules();
    vulschuiven();
    MainMenuButton->setVisible(!NoMainMenu);
    rebuildscherm();
    geefcaption();
    // This comes last: from here on the handlers may write to the model and redraw.
    klaar = true;
}

void Tdvform::geefcaption() {
    const std::string& name = DvModel().filename;
    setWindowTitle(CaptionWithFile("Differential Equation", name));
}

// The menu is the source of the method. Runge-Kutta is what remains when neither of the other two
// is checked.
int Tdvform::geefmethode() const { return Euler1->isChecked() ? Euler : Predictor1->isChecked() ? EulerPredictor : RungeKutta; }

void Tdvform::SetStepLabels(bool idle) {
    StepsLabel->setText(QStringLiteral("Number of steps"));
    if (idle) ShowStepCount(QStringLiteral("..."));
}

void Tdvform::ShowStepCount(const QString& text) {
    StepCounter->setText(text);
    // Beside its caption while the two fit the panel; the count of a run left going for a lesson
    // goes under it, where it has the panel's width.
    const QMargins m = MethodGroup->layout()->contentsMargins();
    // With a room of 120, a caption of 90 and a count of 15 the sum is 90 + 10 + 15 = 115 and they
    // stand side by side; a count of 40 gives 140 and goes underneath.
    const int room = MethodGroup->contentsRect().width() - m.left() - m.right();
    constexpr int gap = 10;
    const bool beside = StepsLabel->sizeHint().width() + gap + StepCounter->sizeHint().width() <= room;
    StepsRow->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    StepsRow->setSpacing(beside ? gap : 0);
}

// Redraws the lasting picture: axes, field, stored solutions, handmade segments and comparison
// graphs. run.bezig is held true meanwhile, so that TekenenMetSchuif and the hovering in MouseMove
// do nothing, and then gets its former value back, so a run that was going can continue. The step
// count is reset only when no run was going.
void Tdvform::rebuildscherm() {
    const bool was = run.bezig;
    run.bezig = true;
    if (!was) SetStepLabels(true);
    // The scene holds pointers to stored and hand, not copies, so what they contain at this moment
    // is what is drawn.
    tdvscene scene{view.view, DirectionField->isChecked(), Random1->isChecked(), &stored, &hand};
    pic.Rebuild(DvModel(), scene, PaintBox1->width(), PaintBox1->height());
    run.bezig = was;
    updatescherm();
}

// Cheap enough for each mouse move: nothing is recalculated but the slope at the start point.
void Tdvform::updatescherm() {
    tdvobject& m = DvModel();
    if (beginx == Undefined || beginy == Undefined) {
        // An undefined start point goes to the middle ticks of the axes.
        const auto& xt = m.axes->xticks;
        const auto& yt = m.axes->yticks;
        // The element at size / 2 is the middle tick: of -4, -2, 0, 2, 4 index 2 gives 0, and of
        // four ticks it is the third. Without ticks the middle of the visible range is taken.
        beginx = xt.empty() ? (view.view.xmin + view.view.xmax) / 2 : xt[xt.size() / 2].value;
        beginy = yt.empty() ? (view.view.ymin + view.view.ymax) / 2 : yt[yt.size() / 2].value;
    }
    // The line element is drawn on a copy, so it leaves no trace in pic.picture when the start
    // point moves on.
    canvas::tbitmap screen(pic.picture.Image());
    // The slope starts out Undefined, so without a defined equation ShowStartPoint empties the
    // slope field and no old value remains.
    helling = Undefined;
    if (m.defined && m.slope)
        helling = DrawLineElement(screen.Canvas(), pic.mapping, pic.regelhoogte, *m.slope, beginx, beginy, pijl,
                                  omgekeerd, Hand1->isChecked());
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, screen.Image());
    // A frame counts from more than 10 pixels in both directions, so a click with a slightly
    // moving hand makes none. MouseDown uses the same limits, so the frame that is visible is the
    // one that can be clicked.
    if (bandwanted && std::abs(X2 - X1) > 10 && std::abs(Y2 - Y1) > 10)
        PaintBox1->MarkFrame(canvas::TRect{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)},
                             canvas::clBlack, canvas::pmNotXor);
    ShowStartPoint();
}

void Tdvform::ShowStartPoint() {
    if (!Edit1) return;
    const int decimals = HighPrecision1->isChecked() ? 8 : 4;
    // While the user types in a start edit the texts are left alone; writing the formatted value
    // back would change the number under the cursor, "1" into a form with decimals for example.
    if (!zelfingevuld) {
        Edit1->SetValueWithDecimals(decimals, beginx);
        Edit2->SetValueWithDecimals(decimals, beginy);
    }
    if (helling == Undefined) {
        SlopeEdit->clear();
    } else {
        std::string s;
        FormatDecimals(decimals, s, helling);
        SlopeEdit->setText(DvQ(ReadingText(s)));
    }
}

QImage Tdvform::Screen() const { return PaintBox1->Composed(); }

// Moves the start point while one of its edits is typed in. An unreadable text gives Undefined,
// after which updatescherm falls back on the middle ticks, while zelfingevuld keeps the typed text
// in place.
void Tdvform::StartEdited(bool horizontal) {
    if (!klaar) return;
    zelfingevuld = true;
    tnumberedit* e = horizontal ? Edit1 : Edit2;
    e->CheckNumberEditText();
    const extended v = e->correct() ? e->value() : Undefined;
    (horizontal ? beginx : beginy) = v;
    updatescherm();
    zelfingevuld = false;
}

// The menu and the radio buttons both end here. The blocked signals keep setChecked on a radio
// button from calling this method again.
void Tdvform::SetArrowMode(bool arrow) {
    if (!klaar) return;
    const QSignalBlocker b1(ArrowRadio), b2(SegmentRadio);
    (arrow ? ArrowRadio : SegmentRadio)->setChecked(true);
    (arrow ? Arrow1 : Segment1)->setChecked(true);
    pijl = arrow;
    Richtingbutton->setEnabled(arrow);
    updatescherm();
}

// Locks what would disturb a run: the start point, the shape, the view and the menus that change
// the model. The direction button comes back only in arrow mode, because a segment has no
// direction.
void Tdvform::SetRunning(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{ArrowRadio, SegmentRadio, DirectionField, Edit1, Edit2,
                                                      sleepbutton, SpeedButton4, Speedzoomuit2, EquationDisplay,
                                                      FunctionDisplay, CurveXDisplay, CurveYDisplay})
        w->setEnabled(!on);
    Richtingbutton->setEnabled(!on && pijl);
    for (QMenu* m : {MethodMenu, EditMenu, AxesMenu, ViewMenu, ProfileMenu}) m->setEnabled(!on);
}

// Starts a run from the visible start point. False means that nothing was started: there is no
// equation, or run.Start refused the point, and the controls then stay enabled.
bool Tdvform::startoplossen() {
    tdvobject& m = DvModel();
    if (!m.slope) return false;
    const tstepsettings s{rekenstap, geefmethode(), BestX1->isChecked()};
    // The last argument is true for line segments and false for an arrow, so the chosen shape also
    // decides how the run treats its directions.
    if (!run.Start(*m.slope, s, beginx, beginy, omgekeerd, !pijl)) {
        DvWarning(UseDifferentStartMessage);
        return false;
    }
    ShowStepCount(QStringLiteral(" 0 "));
    SetRunning(true);
    return true;
}

// One cycle of the run. The new pieces are drawn straight into the lasting picture, so no rebuild
// is needed and earlier pieces stay; the line element then moves to where the cycle ended.
void Tdvform::volgendestap() {
    if (!run.bezig) return;
    tdvobject& m = DvModel();
    const trun::tcycle c = run.Cycle(*m.slope);
    for (const trun::tsegment& s : c.segments) pic.DrawRunSegment(s, run.settings.methode);
    if (c.moved) {
        beginx = c.beginx;
        beginy = c.beginy;
        omgekeerd = c.omgekeerd;
    }
    ShowStepCount(DvQ(" " + ReadingText(std::to_string(run.stapnummer)) + " "));
    updatescherm();
    if (c.ended) {
        // The message lets events through while it is open. With run.bezig false a further call of
        // volgendestap returns at once; it is true again before the stop, because sluitenoplossen
        // stores the solution only while it is set.
        run.bezig = false;
        DvWarning(NoDerivativeMessage);
        run.bezig = true;
        run_->control().stopsimuleren();
    }
}

// Ends a run and keeps its solution when run.End delivers one; rebuildscherm can then draw it
// again from stored after a zoom or a resize.
void Tdvform::sluitenoplossen() {
    if (run.bezig) {
        tsolve s;
        if (run.End(s)) stored.push_back(s);
        // The start point returns to the saved one, with the direction opposite to the saved one:
        // with savedreversed false omgekeerd becomes true. Starting again therefore follows the
        // solution to the other side of the same point.
        omgekeerd = !run.savedreversed;
        beginx = run.savedx;
        beginy = run.savedy;
    }
    SetRunning(false);
    updatescherm();
}

void Tdvform::ResetSteps() { SetStepLabels(true); }

// Depending on the mode a press starts dragging the graph, zooms on a click inside the frame, or
// sets the start point and begins a new frame. The order matters: the old frame is tested before
// its corners are overwritten.
void Tdvform::MouseDown(QMouseEvent* e) {
    // definedv sets this moment 86 milliseconds after its dialog has closed, so a click belonging
    // to the dialog does not move the start point.
    if (negeertot.isValid() && QDateTime::currentDateTime() < negeertot) return;
    if (run_->control().running()) run_->control().stopsimuleren();
    // Control with the left button counts as the right button, which zooms out where the left one
    // zooms in.
    const bool right = e->button() == Qt::RightButton ||
                       (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
    const int x = int(e->position().x()), y = int(e->position().y());
    if (sleepbutton->isChecked()) {
        dragorigin = QPoint(x, y);
        muisneer = true;
        return;
    }
    if (bandwanted && std::abs(X2 - X1) > 10 && std::abs(Y2 - Y1) > 10) {
        if (x > std::min(X1, X2) && x < std::max(X1, X2) && y > std::min(Y1, Y2) && y < std::max(Y1, Y2)) {
            Zoom(right);
            return;
        }
    }
    bandwanted = false;
    // Both corners start at the pointer, so the frame is empty until MouseMove moves the second
    // one.
    X1 = X2 = x;
    Y1 = Y2 = y;
    muisneer = true;
    const tworldpoint p = ToWorld(pic.mapping, x, y);
    tdvobject& m = DvModel();
    if (Hand1->isChecked()) {
        extended s = 0;
        // A handmade segment needs a slope at the point; where SlopeAt fails none is added, but
        // the start point still moves there.
        if (e->button() == Qt::LeftButton && m.slope && SlopeAt(*m.slope, p.x, p.y, s)) {
            const extended a = ScreenAngle(pic.mapping, s);
            // With a line height of 16 and an angle of 0, hx is 15 and hy is 0. An arrow runs from
            // x to x + 15, a segment from x - 15 to x + 15; reversed, hx is -15 and the arrow
            // points to the left.
            int hx = RoundEven(std::cos(a) * (pic.regelhoogte - 1)), hy = RoundEven(std::sin(a) * (pic.regelhoogte - 1));
            if (omgekeerd) {
                hx = -hx;
                hy = -hy;
            }
            const int fx = pijl ? x : x - hx, fy = pijl ? y : y - hy;
            const tworldpoint a1 = ToWorld(pic.mapping, fx, fy), a2 = ToWorld(pic.mapping, x + hx, y + hy);
            // The ends are kept in world coordinates so that the segment stays on its place in the
            // graph after zooming. Drawing it into the picture at once saves a rebuild.
            hand.push_back({a1.x, a1.y, a2.x, a2.y});
            pic.DrawHand(hand.back());
        }
        pijl = ArrowRadio->isChecked();
    }
    beginx = p.x;
    beginy = p.y;
    updatescherm();
}

// With the button down the mouse drags the graph or stretches the frame; without it, in "Handy
// craft" mode, the line element follows the pointer.
void Tdvform::MouseMove(QMouseEvent* e) {
    const int x = int(e->position().x()), y = int(e->position().y());
    if (sleepbutton->isChecked()) {
        if (!muisneer) return;
        view.Drag(pic.mapping, x - dragorigin.x(), y - dragorigin.y());
        // The origin moves along, so each event shifts the view by the distance since the last
        // one: from 100 to 103 to 107 gives 3 and then 4. With a fixed origin the second shift
        // would be 7.
        dragorigin = QPoint(x, y);
        rebuildscherm();
        return;
    }
    if (muisneer && !run.bezig) {
        X2 = x;
        Y2 = y;
        bandwanted = true;
        updatescherm();
    } else if (Hand1->isChecked() && !muisneer && !run.bezig && !bandwanted) {
        // Not while a frame is waiting: the start point stays put until that frame is clicked or
        // given up.
        const tworldpoint p = ToWorld(pic.mapping, x, y);
        beginx = p.x;
        beginy = p.y;
        updatescherm();
    }
}

// bandwanted is left as it is, so the frame stays on the screen after release and waits for the
// click that zooms.
void Tdvform::MouseUp(QMouseEvent*) { muisneer = false; }

// Serves the zoom buttons and a click inside the frame. When ZoomToBand refuses, the view is taken
// as unchanged and only the frame disappears.
void Tdvform::Zoom(bool out) {
    bandwanted = false;
    const tgraphview before = view;
    const int w = pic.picture.Width(), h = pic.picture.Height();
    if (!view.ZoomToBand(pic.mapping, w, h, X1, Y1, X2, Y2, out)) {
        updatescherm();
        return;
    }
    // The start point goes to the middle ticks of the axes as they were.
    const auto& xt = DvModel().axes->xticks;
    const auto& yt = DvModel().axes->yticks;
    if (!xt.empty()) beginx = xt[xt.size() / 2].value;
    if (!yt.empty()) beginy = yt[yt.size() / 2].value;
    (void)before;
    // The corners are pixels on the old scale and would mark another area on the new one, so they
    // are cleared before the rebuild.
    X1 = X2 = Y1 = Y2 = 0;
    rebuildscherm();
}

void Tdvform::SquareClick() {
    // The ratio corrects for pixels that are not square; 1.0 stands in when the vertical
    // resolution is reported as zero, which avoids the division.
    const double ratio = PaintBox1->logicalDpiY() > 0 ? double(PaintBox1->logicalDpiX()) / PaintBox1->logicalDpiY() : 1.0;
    view.SquareVertical(PaintBox1->width(), PaintBox1->height(), ratio, 1.0);
    rebuildscherm();
}

void Tdvform::OriginalClick() {
    view.origineel(*DvModel().axes);
    rebuildscherm();
}

// Erases the calculated solutions; handmade segments and the comparison graphs stay.
void Tdvform::EraseClick() {
    stored.clear();
    rebuildscherm();
}

// Clears solutions, segments, function and curve, but keeps the equation. The comparisons go
// before updateformules and vulschuiven, which read them to hide the displays and to collect the
// slider names.
void Tdvform::DeleteAllClick() {
    tdvobject& m = DvModel();
    stored.clear();
    hand.clear();
    m.comparefunction.reset();
    m.comparecurve.reset();
    ShowFunction1->setChecked(true);
    ShowCurve1->setChecked(true);
    updateformules();
    vulschuiven();
    rebuildscherm();
}

// Takes a new step from the user. Cancel, unreadable text and zero leave the old step; a negative
// number is accepted. startoplossen reads the step when it starts the next run.
void Tdvform::StepClick() {
    std::string text = StepText(rekenstap);
    if (!common::AskText("Input increment", "Step size calculation", text)) return;
    extended v = 0;
    std::string error;
    if (!TextToNumber(text, v, error)) {
        DvWarning(error);
        return;
    }
    if (v == 0) {
        DvWarning("Choose a non-zero number");
        return;
    }
    rekenstap = v;
    DvModel().step = v;
    Step1->setText(QStringLiteral("Calculation step ") + DvQ(ReadingText(text)));
    StepLabel->setText(Step1->text());
}

// Brings the formula displays and the two delete actions in line with the model. It must follow
// each change of equation, function or curve, and it needs a model with a slope, which it uses
// without a test.
void Tdvform::updateformules() {
    tdvobject& m = DvModel();
    const std::string v = Variable();
    ShowWithFraction(*EquationDisplay, *m.slope, "dy", "d" + v);
    EquationDisplay->setVisible(ShowDe1->isChecked());
    const bool f = m.comparefunction && ShowFunction1->isChecked();
    if (f) FunctionDisplay->SetFunctieWithPrefix(*m.comparefunction, FunctionLabel("f", v));
    FunctionDisplay->setVisible(f);
    // Only xformula is tested while yformula is used too, so a curve must hold both formulas or
    // neither.
    const bool k = m.comparecurve && m.comparecurve->xformula && ShowCurve1->isChecked();
    if (k) {
        CurveXDisplay->SetFunctieWithPrefix(*m.comparecurve->xformula, FunctionLabel("x", "t"));
        CurveYDisplay->SetFunctieWithPrefix(*m.comparecurve->yformula, FunctionLabel("y", "t"));
    }
    CurveXDisplay->setVisible(k);
    CurveYDisplay->setVisible(k);
    // Right to left the displays compose from the right: the fraction and the labels stand at
    // their right ends, against the panel's right edge.
    const bool rtl = ProfileRightToLeft();
    for (Tformule* d : {EquationDisplay, FunctionDisplay, CurveXDisplay, CurveYDisplay}) {
        d->setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // Absolute: the layout would read a right alignment from the display's own direction.
        if (QLayout* l = d->parentWidget()->layout())
            l->setAlignment(d, Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft));
        d->RelayoutFormula();
        // The width stays between 1 and 136, because the panel of 142 has margins of 2 on either
        // side: a formula of 200 becomes 136. The lower bound of 1 covers an empty formula.
        d->setFixedSize(std::min(std::max(d->FormulaWidth(), 1), 136), std::max(d->FormulaHeight(), 1));
    }
    DeleteFunction1->setEnabled(m.comparefunction != nullptr);
    DeleteCurve1->setEnabled(m.comparecurve != nullptr);
}

// Collects the slider names again after the function or curve has changed. The previous name is
// handed over with them, and the name FillSliderFrame returns is loaded into the frame.
void Tdvform::vulschuiven() {
    tdvobject& m = DvModel();
    schuifnamen = SliderNames(m.comparefunction.get(), m.comparecurve.get());
    const std::string chosen = FillSliderFrame(*Frame1, schuifnamen, schuifnaam);
    if (!chosen.empty()) schuifaanpassen(chosen);
}

void Tdvform::schuifaanpassen(const std::string& name) {
    tdvobject& m = DvModel();
    tparam* p = FindSlidingParameter(m.comparefunction.get(), m.comparecurve.get(), name);
    // A name found in neither function nor curve changes nothing, so the slider keeps the
    // parameter it had.
    if (!p) return;
    schuifnaam = name;
    schuifmin = p->minimum;
    schuifmax = p->maximum;
    Frame1->Label1->setText(DvQ(name));
    // The frame gets the parameter's own value and limits, so switching between names does not
    // carry a value from one to the other.
    Frame1->SetParameter(true, p->slidervalue, p->maximum, p->minimum);
}

// Gives the slider's value to the parameter, in function and curve alike, and redraws. During a
// run or a rebuild it does nothing, and a text the frame does not accept leaves the graph as it
// is.
void Tdvform::TekenenMetSchuif() {
    if (run.bezig || schuifnaam.empty()) return;
    if (!Frame1->TakeEditValue()) return;
    tdvobject& m = DvModel();
    const extended v = Frame1->Value();
    SetSliderValue(m.comparefunction.get(), m.comparecurve.get(), schuifnaam, v);
    rebuildscherm();
}

// Lets the user change the equation. The dialog works on the current model itself, so a full copy
// is made first and put back when the dialog is not accepted.
void Tdvform::definedv() {
    if (run_->control().running()) run_->control().stopsimuleren();
    tdvobject& m = DvModel();
    const std::string oldvariable = m.axes->xname;
    auto copy = tdvobject::CreateCopy(m);
    Tdefdvform dialog(this);
    dialog.Hoofdmenu1->setText(QStringLiteral("Close"));
    const int r = execdialog(dialog);
    if (r == QDialog::Accepted) {
        // The model is fetched again because New or Open in the dialog may have replaced the
        // object that m refers to.
        tdvobject& n = DvModel();
        n.nostart = true;
        // A comparison written in x has no meaning on an axis named t, and the reverse, so a
        // change of the variable drops both.
        if (n.axes->xname != oldvariable) {
            n.comparefunction.reset();
            n.comparecurve.reset();
        }
        prepareform();
        // These solutions belong to the old equation. prepareform has already drawn them once
        // more, hence the second rebuild after clearing.
        stored.clear();
        rebuildscherm();
        SetDocumentChanged();
    } else {
        // From here on m refers to a destroyed object and may not be used.
        currentFirstOrderModel = std::move(copy);
    }
    updatescherm();
    negeertot = QDateTime::currentDateTime().addMSecs(86);
}

// The run stops first, because the dialog changes the model that the run and the displays read.
// Cancel returns before the document is marked as changed.
void Tdvform::FunctionClick() {
    StopRun();
    tdvobject& m = DvModel();
    if (!EditComparisonFunction(this, *m.axes, "f(" + Variable() + ") =", m.comparefunction)) return;
    SetDocumentChanged();
    updateformules();
    vulschuiven();
    rebuildscherm();
}

void Tdvform::CurveClick() {
    // The button and the menu item are already disabled for t, but a double-click on a formula
    // display also leads here.
    if (Variable() != "x") return;
    StopRun();
    tdvobject& m = DvModel();
    // The dialog gets a copy of the axes, so what it does with them does not reach the model's own
    // axes.
    if (!EditComparisonCurve(this, CopyAxes(*m.axes), m.comparecurve)) return;
    SetDocumentChanged();
    updateformules();
    vulschuiven();
    rebuildscherm();
}

void Tdvform::AxesClick() {
    if (run_->control().running()) run_->control().stopsimuleren();
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> axes;
    AxisSettingsDialog(true, nullptr, false, nameschanged, ok, axes, *DvModel().axes, this);
    if (!ok || !axes) return;
    // The new axes may carry another variable name or other ranges, so the whole window is
    // prepared again and not just redrawn. This also resets a zoomed view.
    DvModel().axes = std::move(axes);
    DvModel().axes->equationname = "y";
    SetDocumentChanged();
    prepareform();
}

// Puts the window's state into the model, so that a saved document opens with the same start
// point, step, shape and direction. nostart must become false, or prepareform would clear the
// start point again.
void Tdvform::verzameldata() {
    tdvobject& m = DvModel();
    m.lineplot = ArrowRadio->isChecked();
    m.startx = beginx;
    m.starty = beginy;
    m.nostart = false;
    m.step = rekenstap;
    m.bestfit = BestXY1->isChecked() ? 1 : 0;
    m.reversed = omgekeerd;
}

void Tdvform::OpenClick() {
    if (run_->control().running()) run_->control().stopsimuleren();
    // The order counts: when the question about the changed document is cancelled, the file dialog
    // does not appear; when no file is read, the window keeps its solutions and segments.
    if (!AskSaveDocument() || !OpenFirstOrderDocument(this, "Open")) return;
    stored.clear();
    hand.clear();
    prepareform();
    // A document that has just been read equals its file, so it is marked unchanged after
    // everything has been prepared.
    SetDocumentChanged(false);
}

bool Tdvform::eventFilter(QObject* watched, QEvent* e) {
    // A double-click on a formula display opens its dialog, never during a run.
    if (e->type() == QEvent::MouseButtonDblClick && !run_->control().running()) {
        if (watched == EquationDisplay) {
            definedv();
            return true;
        }
        if (watched == FunctionDisplay) {
            if (DvModel().comparefunction) FunctionClick();
            else CurveClick();
            return true;
        }
        if (watched == CurveXDisplay || watched == CurveYDisplay) {
            CurveClick();
            return true;
        }
    }
    return common::TshoweditForm::eventFilter(watched, e);
}

// Opens the module. The model lives on in currentFirstOrderModel between visits: a defined one
// goes straight to its window, otherwise the equation is asked for first.
void startdv() {
    if (!currentFirstOrderModel) currentFirstOrderModel = tdvobject::Create();
    tdvobject& m = *currentFirstOrderModel;
    if (m.defined) {
        auto* w = new Tdvform;
        w->prepform();
        w->prepareform();
        w->setWindowState(Qt::WindowMaximized);
        w->ShowModal();
        return;
    }
    // Not defined yet: the dialog over a prepared window; Cancel puts the kept copy back.
    auto copy = tdvobject::CreateCopy(m);
    // The copy above was made before these changes, so Cancel undoes them as well.
    m.axes->yname.clear();
    m.axes->equationname = "y";
    auto* behind = new Tdvform;
    behind->prepform();
    behind->prepareform();
    behind->showMaximized();
    int r = QDialog::Rejected;
    {
        Tdefdvform dialog(behind);
        r = dialog.exec();
    }
    behind->close();
    if (r != QDialog::Accepted) {
        currentFirstOrderModel = std::move(copy);
        return;
    }
    // A fresh window is made because the one behind the dialog was prepared with the model as it
    // was before the definition. prepareform now reads the accepted equation.
    auto* w = new Tdvform;
    w->prepform();
    w->prepareform();
    w->setWindowState(Qt::WindowMaximized);
    w->ShowModal();
}

}  // namespace graphing
