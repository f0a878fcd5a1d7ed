/*
 * Builds the Parabola window, passes mouse and button events to the model, and shows the outcome
 * as a picture and as formulas. The constructor lays out and wires the controls; prepareform then
 * loads the axes, font and profile into the model, and has to run before the window is shown.
 * tekenf is the full refresh: DrawPicture draws and leaves model.k fitting the current points, and
 * writefuncties turns that k into text, so the two cannot change places. The axes own the range;
 * the model holds a copy that prepareform renews.
 */
#include "graphing/modules/study/ui/kwadraatform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/titlepanel.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/study/lijn.h"
#include "graphing/modules/study/studystate.h"
#include "graphing/modules/study/studyterms.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QString KwadraatQ(const std::string& s) { return codec::ToQString(s); }

QRadioButton* Radio(QWidget* parent, const char* name, const char* text) {
    auto* b = new QRadioButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

Tformule* Display(QWidget* parent, const char* name) {
    auto* d = new Tformule(parent);
    d->setObjectName(QString::fromLatin1(name));
    return d;
}

}  // namespace

Tkwadraatform::Tkwadraatform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("kwadraatform"));
    setWindowTitle(QStringLiteral("Parabola"));
    resize(1000, 700);
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Parabola"));
    ClipboardButton = title->AddButton("ClipboardButton", QStringLiteral("Clipboard"), QStringLiteral("Clipboard"));
    PrinterButton = title->AddButton("PrinterButton", QStringLiteral("Printer"), QStringLiteral("Printer"));
    AxesButton = title->AddButton("AxesButton", QStringLiteral("Axes"), QStringLiteral("Axes"));
    SquareButton = title->AddButton("SquareButton", QStringLiteral("Square"), QStringLiteral("Square"));
    AddStudyTail(title, editorbutton, HelpButton, MainMenuButton);
    outer->addWidget(title);

    QVBoxLayout* side = AddStudyBody(this, outer, PaintBox1);
    auto* move = new QGroupBox(QStringLiteral("Move"), this);
    move->setObjectName(QStringLiteral("MoveGroup"));
    auto* mv = new QVBoxLayout(move);
    GraphButton = Radio(move, "GraphButton", "Graph");
    // Checked before any signal is connected, so that construction does not set off tekenf.
    GraphButton->setChecked(true);
    AxesModeButton = Radio(move, "AxesModeButton", "Axes");
    mv->addWidget(GraphButton);
    mv->addWidget(AxesModeButton);
    side->addWidget(move);

    QVBoxLayout* fv;
    FormulaGroup = SwitchedGroup(this, "Formula", QStringLiteral("Formula"), FormulaOn, FormulaOff, fv);
    GeneralDisplay = Display(FormulaGroup, "GeneralDisplay");
    VertexDisplay = Display(FormulaGroup, "VertexDisplay");
    fv->addWidget(GeneralDisplay);
    fv->addWidget(VertexDisplay);
    side->addWidget(FormulaGroup);

    QVBoxLayout* zv;
    ZeroesGroup = SwitchedGroup(this, "Zeroes", QStringLiteral("Zeroes"), ZeroesOn, ZeroesOff, zv);
    ZeroPanel = new QWidget(ZeroesGroup);
    ZeroPanel->setObjectName(QStringLiteral("ZeroPanel"));
    auto* pv = new QVBoxLayout(ZeroPanel);
    ZeroHeaderLabel = new QLabel(ZeroPanel);
    ZeroHeaderLabel->setObjectName(QStringLiteral("ZeroHeaderLabel"));
    Zero1Display = Display(ZeroPanel, "Zero1Display");
    Zero2Display = Display(ZeroPanel, "Zero2Display");
    ApproximationLabel = new QLabel(QStringLiteral("Approximation"), ZeroPanel);
    ApproximationLabel->setObjectName(QStringLiteral("ApproximationLabel"));
    DecimalsLabel = new QLabel(ZeroPanel);
    DecimalsLabel->setObjectName(QStringLiteral("DecimalsLabel"));
    // The casts give the braced list one element type, as QLabel* and Tformule* would not deduce
    // to a common one. The order here is the order down the panel.
    for (QWidget* w : {static_cast<QWidget*>(ZeroHeaderLabel), static_cast<QWidget*>(Zero1Display),
                       static_cast<QWidget*>(Zero2Display), static_cast<QWidget*>(ApproximationLabel),
                       static_cast<QWidget*>(DecimalsLabel)})
        pv->addWidget(w);
    zv->addWidget(ZeroPanel);
    side->addWidget(ZeroesGroup);
    side->addStretch();

    picture.SetSize(200, 200);
    TheParabolaAxes();

    // A new size redraws the picture only: the displays beside it may change its size again.
    PaintBox1->resized = [this] { DrawPicture(); };
    PaintBox1->down = [this](int x, int y, Qt::KeyboardModifiers) { model.MouseDown(x, y); };
    // The model gets both the last full picture and the screen bitmap, and the box repaints only
    // while one of the three grabs is on. The formula displays are left alone, so during a drag
    // they keep the values from before it.
    PaintBox1->moved = [this](int x, int y) {
        SetStudyCursor(PaintBox1, model.MouseMove(x, y, picture, PaintBox1->screen));
        if (model.grabV || model.grabQ || model.grabO) PaintBox1->update();
    };
    // Letting go calls for the full refresh, because the displays have not followed the drag.
    PaintBox1->up = [this](int x, int y) {
        model.MouseUp(x, y);
        tekenf();
    };
    connect(ClipboardButton, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(picture.Image()); });
    connect(PrinterButton, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(picture.Image(), this); });
    connect(AxesButton, &QToolButton::clicked, this, [this] { AxesClick(); });
    connect(SquareButton, &QToolButton::clicked, this, [this] { SquareScales(); });
    // The two Move buttons exclude each other, so GraphButton toggles at a switch either way and
    // one connection is enough.
    connect(GraphButton, &QRadioButton::toggled, this, [this] { tekenf(); });
    // Hiding the displays would not do: which of them may show also depends on model.k and on
    // whether V and Q make a line, and writefuncties decides that.
    connect(FormulaOn, &QRadioButton::toggled, this, [this] { tekenf(); });
    // writefuncties keeps the contents of the panel up to date even while it is hidden, so nothing
    // has to be worked out here.
    connect(ZeroesOn, &QRadioButton::toggled, this, [this] { ZeroPanel->setVisible(ZeroesOn->isChecked()); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(ParabolaHelpContext); });
    connect(MainMenuButton, &QToolButton::clicked, this, [this] { accept(); });
}

Tkwadraatform::~Tkwadraatform() = default;

// Brings the model in line with the active profile and the current axes, then refreshes
// everything. It runs before the window opens and again after the axes are replaced or squared.
void Tkwadraatform::prepareform() {
    prepareeditorbuttons(editorbutton);
    const tinstelobject& profile = ActiveProfile();
    PrinterButton->setVisible(profile.printen);
    ShowMainMenuButton(MainMenuButton);
    // A drag begun under the old axes must not go on under the new ones.
    model.grabV = model.grabQ = model.grabO = false;
    model.lastgx = model.lastgy = INT32_MAX;
    const t_assen& a = TheParabolaAxes();
    model.xmin = a.xmin;
    model.xmax = a.xmax;
    model.ymin = a.ymin;
    model.ymax = a.ymax;
    model.font.Name = codec::FromQString(PaintBox1->font().family());
    // pointSize is -1 for a font set in pixels; the lower bound of 8 covers that as well as very
    // small fonts.
    model.font.Size = std::max(PaintBox1->font().pointSize(), 8);
    model.graphwidth = profile.diktegrafiek;
    {
        // Needed only to measure text in the model's font, so its size does not matter.
        canvas::tbitmap probe(10, 10);
        probe.Canvas().Font = model.font;
        // Whole-number division: a text height of 17 and a diktegrafiek of 2 give 5 + 2 = 7.
        model.r = probe.Canvas().TextHeight("3") / 3 + profile.diktegrafiek;
    }
    // toggled fires only on a change, so the state of the switch at opening is applied by hand.
    ZeroPanel->setVisible(ZeroesOn->isChecked());
    tekenf();
}

// Redraws at the size of the box without touching the displays. The result is held twice: picture
// has the full drawing, and screen gets a copy for the box to show during a drag.
void Tkwadraatform::DrawPicture() {
    model.axesmode = AxesModeButton->isChecked();
    if (PaintBox1->width() >= 2 && PaintBox1->height() >= 2) {
        picture.SetSize(PaintBox1->width(), PaintBox1->height());
        model.tekenf(picture, TheParabolaAxes());
        PaintBox1->screen.Assign(picture.Image());
        PaintBox1->update();
    } else {
        // Nothing can be drawn at this size, but writefuncties may run next and reads model.k, so
        // k is worked out from the two points directly.
        model.k = bepaal(model.xv, model.yv, model.xq, model.yq);
    }
}

void Tkwadraatform::tekenf() {
    DrawPicture();
    writefuncties();
}

// Every path settles the visibility of every display, since each keeps its state from the call
// before. A new function is followed by RelayoutFormula.
void Tkwadraatform::writefuncties() {
    const t_assen& a = TheParabolaAxes();
    const std::string& X = a.xname;
    const std::string& Y = a.yname;
    const bool yis = ActiveProfile().yis == 1;
    const tparabool& k = model.k;
    // Hidden up front, so that the early return for a line and an empty approximation both leave
    // them hidden.
    ApproximationLabel->hide();
    DecimalsLabel->hide();
    // V = (3, 1) with Q = (3, 5) is vertical and gives x = 3; V = (2, 4) with Q = (5, 4) gives y =
    // 4. When the points coincide both flags hold, no line is fixed, and GeneralDisplay is hidden
    // too.
    const bool vertical = model.xq == model.xv, horizontal = model.yq == model.yv;
    if (vertical || horizontal) {
        // A line, not a parabola: its equation only, whatever the Formula switch says.
        VertexDisplay->hide();
        Zero1Display->hide();
        Zero2Display->hide();
        ZeroHeaderLabel->hide();
        if (vertical && horizontal) {
            GeneralDisplay->hide();
        } else {
            GeneralDisplay->SetFunctie(TextFormula(vertical ? "x = " + FormulaInteger(model.xq)
                                                            : "y = " + FormulaInteger(model.yq)));
            GeneralDisplay->RelayoutFormula();
            GeneralDisplay->show();
        }
        return;
    }
    const bool on = FormulaOn->isChecked();
    GeneralDisplay->SetFunctie(maakfunctiestring1(k, X, Y, yis));
    GeneralDisplay->RelayoutFormula();
    GeneralDisplay->setVisible(on);
    // With bp zero the display keeps its old function, but the setVisible below hides it.
    if (k.bp != 0) {
        VertexDisplay->SetFunctie(maakfunctiestring2(k, X, Y, yis));
        VertexDisplay->RelayoutFormula();
    }
    VertexDisplay->setVisible(on && k.bp != 0);

    ZeroHeaderLabel->setText(KwadraatQ(ZeroHeader(k)));
    ZeroHeaderLabel->setVisible(k.a != 0);
    // Exact zeros whose terms exceed 32 bits are not shown; the approximation still is.
    const bool exact = k.exact && k.a != 0;
    // No zeros hides both displays, one shows the first alone, two show both. The same tests
    // further down keep zeros[0] and zeros[1] from being read when they do not count.
    Zero1Display->setVisible(exact && k.zerocount >= 1);
    Zero2Display->setVisible(exact && k.zerocount == 2);
    if (exact && k.zerocount >= 1) {
        Zero1Display->SetFunctie(ZeroFormula(k.zeros[0], X));
        Zero1Display->RelayoutFormula();
    }
    if (exact && k.zerocount == 2) {
        Zero2Display->SetFunctie(ZeroFormula(k.zeros[1], X));
        Zero2Display->RelayoutFormula();
    }
    const std::string approximation = maakfunctiestring3(k, X);
    if (!approximation.empty()) {
        DecimalsLabel->setText(KwadraatQ(approximation));
        ApproximationLabel->show();
        DecimalsLabel->show();
    }
}

void Tkwadraatform::SquareScales() {
    SquareStudyAxes(PaintBox1, TheParabolaAxes(), model.xmin, model.xmax, model.ymin, model.ymax);
    prepareform();
}

void Tkwadraatform::AxesClick() {
    auto result = AskStudyAxes(*this, TheParabolaAxes(), true);
    // Without a result the old axes stay and nothing is redrawn.
    if (!result) return;
    ParabolaAxes = std::move(result);
    prepareform();
}

void startkwadraat() {
    // The constructor does not set the model's range and font, so prepareform comes before
    // ShowModal.
    auto* window = new Tkwadraatform;
    window->prepareform();
    window->ShowModal();
}

}  // namespace graphing
