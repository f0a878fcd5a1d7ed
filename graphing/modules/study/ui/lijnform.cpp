/*
 * Runs the Line window: two points with whole-number coordinates are dragged in the model, and the
 * line through them appears as a picture and in four formula displays. There are two separate
 * refreshes: createformula rebuilds the formulas from model.p, the axis names and the number
 * style, and tekenfunctie redraws the picture. When both are due, a drawing must follow
 * createformula, because the picture can contain an image of the slope taken from the hidden
 * SlopeCopy. The points outlive the window in lineStartPoint1 and lineStartPoint2, which FormClose
 * writes and the constructor reads.
 */
#include "graphing/modules/study/ui/lijnform.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/study/studystate.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QString LijnQ(const std::string& s) { return codec::ToQString(s); }

// A group with a formula display and its On and Off switch (Off at start).
QGroupBox* DisplayGroup(QWidget* parent, const char* name, const QString& caption, Tformule*& display,
                        QRadioButton*& on, QRadioButton*& off) {
    QVBoxLayout* v;
    QGroupBox* g = SwitchedGroup(parent, name, caption, on, off, v);
    display = new Tformule(g);
    display->setObjectName(QString::fromLatin1(name) + QStringLiteral("Display"));
    v->addWidget(display);
    return g;
}

}  // namespace

TlijnForm::TlijnForm(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("lijnForm"));
    setWindowTitle(QStringLiteral("Line"));
    resize(1000, 700);
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Line"));
    ClipboardButton = title->AddButton("ClipboardButton", QStringLiteral("Clipboard"), QStringLiteral("Clipboard"));
    PrinterButton = title->AddButton("PrinterButton", QStringLiteral("Printer"), QStringLiteral("Printer"));
    AxesButton = title->AddButton("AxesButton", QStringLiteral("Axes"), QStringLiteral("Axes"));
    SquareButton = title->AddButton("SquareButton", QStringLiteral("Square"), QStringLiteral("Square"));
    RiseRunButton = title->AddButton("RiseRunButton", QStringLiteral("Rise/Run"), QStringLiteral("Rise/Run"));
    UnitStepButton = title->AddButton("UnitStepButton", QStringLiteral("1 step"), QStringLiteral("Rise/Run"));
    // The pressed state of these two buttons is the setting itself; tekenfunctie reads it at each
    // drawing.
    RiseRunButton->setCheckable(true);
    UnitStepButton->setCheckable(true);
    AddStudyTail(title, editorbutton, HelpButton, MainMenuButton);
    outer->addWidget(title);

    QVBoxLayout* side = AddStudyBody(this, outer, PaintBox1);
    auto* numbers = new QGroupBox(QStringLiteral("Numbers"), this);
    numbers->setObjectName(QStringLiteral("NumbersGroup"));
    auto* nv = new QVBoxLayout(numbers);
    FractionButton = new QRadioButton(QStringLiteral("Fraction"), numbers);
    FractionButton->setObjectName(QStringLiteral("FractionButton"));
    FractionButton->setChecked(true);
    DecimalButton = new QRadioButton(QStringLiteral("Decimal number"), numbers);
    DecimalButton->setObjectName(QStringLiteral("DecimalButton"));
    nv->addWidget(FractionButton);
    nv->addWidget(DecimalButton);
    side->addWidget(numbers);
    FormulaGroup = DisplayGroup(this, "Formula", QStringLiteral("Formula"), FormulaDisplay, FormulaOn, FormulaOff);
    // Intercept and Slope get no caption yet, as prepareform takes their titles from the active
    // profile.
    InterceptGroup = DisplayGroup(this, "Intercept", QString(), InterceptDisplay, InterceptOn, InterceptOff);
    SlopeGroup = DisplayGroup(this, "Slope", QString(), SlopeDisplay, SlopeOn, SlopeOff);
    ZeroGroup = DisplayGroup(this, "Zero", QStringLiteral("Zero"), ZeroDisplay, ZeroOn, ZeroOff);
    for (QGroupBox* g : {FormulaGroup, InterceptGroup, SlopeGroup, ZeroGroup}) side->addWidget(g);
    side->addStretch();
    // The copy of the slope that the unit-step triangle shows; never on screen.
    SlopeCopy = new Tformule(this);
    SlopeCopy->setObjectName(QStringLiteral("SlopeCopy"));
    SlopeCopy->hide();

    picture.SetSize(200, 200);
    // Called for its effect: LineAxes is dereferenced a few lines down.
    TheLineAxes();
    model.p.x1 = int32_t(rtl::Round(lineStartPoint1.x));
    model.p.y1 = int32_t(rtl::Round(lineStartPoint1.y));
    model.p.x2 = int32_t(rtl::Round(lineStartPoint2.x));
    model.p.y2 = int32_t(rtl::Round(lineStartPoint2.y));
    const t_assen& a = *LineAxes;
    // The axes may have changed since the points were stored, so each coordinate is brought back
    // into the range before it is used.
    model.p.x1 = ClampIntoRange(model.p.x1, a.xmin, a.xmax);
    model.p.x2 = ClampIntoRange(model.p.x2, a.xmin, a.xmax);
    model.p.y1 = ClampIntoRange(model.p.y1, a.ymin, a.ymax);
    model.p.y2 = ClampIntoRange(model.p.y2, a.ymin, a.ymax);
    // prepareform only draws, so the displays and SlopeCopy must have their functions by now.
    createformula();

    PaintBox1->resized = [this] { tekenfunctie(); };
    // Shift, Alt and Ctrl count alike: the model learns only whether at least one of them was
    // held.
    PaintBox1->down = [this](int x, int y, Qt::KeyboardModifiers m) {
        model.MouseDown(x, y, (m & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) != 0);
    };
    PaintBox1->moved = [this](int x, int y) {
        SetStudyCursor(PaintBox1, model.MouseMove(x, y, picture, PaintBox1->screen));
        if (model.Grabbed()) PaintBox1->update();
    };
    PaintBox1->up = [this](int x, int y) {
        // The formulas are rebuilt only when the model reports true. The picture is redrawn in
        // either case, to replace what the drag left on the screen bitmap.
        if (model.MouseUp(x, y)) createformula();
        tekenfunctie();
    };
    connect(ClipboardButton, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(PaintBox1->screen.Image()); });
    connect(PrinterButton, &QToolButton::clicked, this, [this] {
        // The printer gets the whole window, displays included, whereas the clipboard gets the
        // graph alone. drawRect with a thin pen reaches one pixel beyond the given size, so for a
        // picture 1000 wide the right edge falls on column 999, the last one.
        QImage whole = common::WidgetPicture(this);
        QPainter frame(&whole);
        frame.setPen(Qt::black);
        frame.drawRect(0, 0, whole.width() - 1, whole.height() - 1);
        // The painter has to let go of the image before it is passed on.
        frame.end();
        PrintOrCopyBitmap(whole, this);
    });
    connect(AxesButton, &QToolButton::clicked, this, [this] { AxesClick(); });
    connect(SquareButton, &QToolButton::clicked, this, [this] { maakvierkant(); });
    // One triangle at a time, or none: pressing one lets the other up.
    connect(RiseRunButton, &QToolButton::toggled, this, [this](bool on) {
        // Releasing the other button fires its own toggled with on false, which redraws but
        // releases nothing, so the two handlers cannot keep calling each other. The drawing after
        // it sees the final state of both.
        if (on && UnitStepButton->isChecked()) UnitStepButton->setChecked(false);
        tekenfunctie();
    });
    connect(UnitStepButton, &QToolButton::toggled, this, [this](bool on) {
        if (on && RiseRunButton->isChecked()) RiseRunButton->setChecked(false);
        tekenfunctie();
    });
    connect(FractionButton, &QRadioButton::toggled, this, [this](bool on) {
        // Both radio buttons fire at a switch; only the one that goes on does the work.
        if (!on) return;
        createformula();
        tekenfunctie();
    });
    connect(DecimalButton, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        createformula();
        // tekenfunctie takes the slope image only for the unit step with fractions, so the change
        // to decimals is drawn when that triangle is showing.
        if (UnitStepButton->isChecked()) tekenfunctie();
    });
    // On and Off both fire at one switch, so ShowDisplays runs twice; it only turns checked states
    // into visibility, and the second run changes nothing.
    for (QRadioButton* b : {FormulaOn, FormulaOff, InterceptOn, InterceptOff, SlopeOn, SlopeOff, ZeroOn, ZeroOff})
        connect(b, &QRadioButton::toggled, this, [this] { ShowDisplays(); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(LineHelpContext); });
    connect(MainMenuButton, &QToolButton::clicked, this, [this] { close(); });
}

TlijnForm::~TlijnForm() = default;

// createformula fills the displays whether they are visible or not, so showing one needs no
// rebuild.
void TlijnForm::ShowDisplays() {
    FormulaDisplay->setVisible(FormulaOn->isChecked());
    InterceptDisplay->setVisible(InterceptOn->isChecked());
    SlopeDisplay->setVisible(SlopeOn->isChecked());
    ZeroDisplay->setVisible(ZeroOn->isChecked());
}

// Loads the profile, the group titles and the axes into the window and the model, then draws. The
// formulas are not rebuilt here; AxesClick does that itself after this call.
void TlijnForm::prepareform() {
    prepareeditorbuttons(editorbutton);
    const tinstelobject& profile = ActiveProfile();
    PrinterButton->setVisible(profile.printen);
    ShowMainMenuButton(MainMenuButton);
    ShowDisplays();
    InterceptGroup->setTitle(LijnQ(profile.startgetal));
    SlopeGroup->setTitle(LijnQ(profile.hellingsgetal));
    t_assen& a = TheLineAxes();
    model.xmin = a.xmin;
    model.xmax = a.xmax;
    model.ymin = a.ymin;
    model.ymax = a.ymax;
    // Puts the ticks at whole numbers, where the points lie. This writes to the kept axes, so a
    // step chosen in the axes dialog is replaced by 1 too.
    a.xstep = a.ystep = 1;
    a.userticks = true;
    model.font.Name = codec::FromQString(PaintBox1->font().family());
    // A font set in pixels reports a point size of -1, which becomes 8 here.
    model.font.Size = std::max(PaintBox1->font().pointSize(), 8);
    model.graphwidth = profile.diktegrafiek;
    {
        canvas::tbitmap probe(10, 10);
        probe.Canvas().Font = model.font;
        // Whole-number division: a text height of 18 and a diktegrafiek of 2 give 4 + 2 = 6.
        model.r = probe.Canvas().TextHeight("3") / 4 + profile.diktegrafiek;
    }
    tekenfunctie();
}

void TlijnForm::createformula() {
    const t_assen& a = TheLineAxes();
    // The qualified name is needed, as createformula alone would mean this method.
    tlijnformules f = graphing::createformula(model.p, a.xname, a.yname, DecimalButton->isChecked());
    // The copy has to be taken before f.slope is moved into SlopeDisplay.
    SlopeCopy->SetFunctie(CopyFunctie(*f.slope));
    FormulaDisplay->SetFunctie(std::move(f.formula));
    SlopeDisplay->SetFunctie(std::move(f.slope));
    InterceptDisplay->SetFunctie(std::move(f.intercept));
    ZeroDisplay->SetFunctie(std::move(f.zero));
    // SlopeCopy is laid out as well, though never shown, because tekenfunctie uses its bitmap.
    for (Tformule* d : {FormulaDisplay, SlopeDisplay, InterceptDisplay, ZeroDisplay, SlopeCopy}) d->RelayoutFormula();
}

void TlijnForm::tekenfunctie() {
    if (PaintBox1->width() < 2 || PaintBox1->height() < 2) return;
    model.decimal = DecimalButton->isChecked();
    model.riserun = RiseRunButton->isChecked();
    model.unitstep = UnitStepButton->isChecked();
    picture.SetSize(PaintBox1->width(), PaintBox1->height());
    // Stays a null image unless the unit step is on with fractions.
    QImage slope;
    if (model.unitstep && !model.decimal) {
        // SlopeCopy is hidden, so no paint event fills its bitmap; it has to be painted on request
        // before it is read.
        SlopeCopy->PaintBitmap();
        slope = SlopeCopy->Bitmap();
    }
    model.tekenfunctie(picture, TheLineAxes(), slope);
    PaintBox1->screen.Assign(picture.Image());
    PaintBox1->update();
}

void TlijnForm::maakvierkant() {
    SquareStudyAxes(PaintBox1, TheLineAxes(), model.xmin, model.xmax, model.ymin, model.ymax);
    // Squaring does not involve the points, so the formulas stay and only the picture is redrawn.
    tekenfunctie();
}

void TlijnForm::AxesClick() {
    auto result = AskStudyAxes(*this, TheLineAxes(), true);
    if (!result) return;
    LineAxes = std::move(result);
    prepareform();
    // New axes can bring new names, and the formulas contain them. prepareform has already drawn
    // with the old slope, so a second drawing has to follow.
    createformula();
    tekenfunctie();
}

// Leaves the points behind for the next window, whose constructor rounds them and fits them to the
// axes.
void TlijnForm::FormClose() {
    lineStartPoint1 = {extended(model.p.x1), extended(model.p.y1)};
    lineStartPoint2 = {extended(model.p.x2), extended(model.p.y2)};
    TshoweditForm::FormClose();
}

void startlijn() {
    auto* window = new TlijnForm;
    window->prepareform();
    window->ShowModal();
}

}  // namespace graphing
