/*
 * Builds the window that the Galton and lattice forms share, and owns the picture, the model that
 * draws into it and the run bar. The base constructor leaves the settings column empty; a derived
 * constructor fills it and then calls MakeRunBar, before which RunBar() must not be used. Changes
 * to what is shown end in tekengalton, which lays out and draws the model or shows its error text
 * instead. The same call brings the Start button in line with the model and the run.
 */
#include "stats/modules/galton/ui/galtonframe.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/numbertext.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

// A local static is made at the first call, so the clock exists whenever SetGaltonClock or
// MakeRunBar asks for it. The reference lets SetGaltonClock replace it in place.
common::tmsclock& GaltonClock()
{
    static common::tmsclock clock;
    return clock;
}

// The bar must already have its layout, since the button is added to it here; the order of the
// calls is the order on screen.
QToolButton* RunButton(QWidget* bar, const char* name)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    bar->layout()->addWidget(b);
    return b;
}

}  // namespace

void SetGaltonClock(common::tmsclock clock) { GaltonClock() = std::move(clock); }

// The range is tested only after the text has parsed. "1.5" parses and then fails, which leaves
// 1.5 in value, so callers must use value only when the result is true. The parser's error text is
// dropped.
bool ReadProbability(const QString& text, extended& value)
{
    std::string error;
    return TextToReal(codec::FromQString(text), value, error) && value >= 0 && value <= 1;
}

tgaltonframe::tgaltonframe(QWidget* parent, const QString& title, bool lattice, const tgaltondesign& design)
    : common::TshoweditForm(parent), picture_(400, 300)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1000, 700);
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, title);
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    // The run bar stands centred in the top panel at every size.
    auto* runrow = new QHBoxLayout;
    ToolBar2 = new QWidget(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    auto* bl = new QHBoxLayout(ToolBar2);
    bl->setContentsMargins(0, 0, 0, 0);
    Startbutton = RunButton(ToolBar2, "Startbutton");
    onderbrbutton = RunButton(ToolBar2, "onderbrbutton");
    doorgaanbutton = RunButton(ToolBar2, "doorgaanbutton");
    SpeedButton0 = RunButton(ToolBar2, "SpeedButton0");
    SpeedButton1 = RunButton(ToolBar2, "SpeedButton1");
    SpeedButton2 = RunButton(ToolBar2, "SpeedButton2");
    Stopbutton = RunButton(ToolBar2, "Stopbutton");
    runrow->addStretch(1);
    runrow->addWidget(ToolBar2);
    runrow->addStretch(1);
    main->addLayout(runrow);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    // Left empty for the derived constructors, which add their group boxes and a stretch at the
    // end that keeps them at the top.
    side = new QVBoxLayout;
    body->addLayout(side);
    ScrollBox3 = new widgets::TScrolledPicture(this);
    ScrollBox3->setObjectName(QStringLiteral("ScrollBox3"));
    ScrollBox3->PaintBox()->setObjectName(QStringLiteral("PaintBox3"));
    body->addWidget(ScrollBox3, 1);
    faltbutton = new common::trednotice(ScrollBox3);
    hints = new common::thintset(this);

    picture_.Canvas().Font.Name = "Arial";
    picture_.Canvas().Font.Size = 9;
    // The model keeps drawing into picture_, which is declared before model_ and therefore
    // outlives it.
    model_ = std::make_unique<tgalton>(&picture_);
    model_->lattice = lattice;
    model_->secondaxistitle = design.secondaxistitle;
    model_->Build();

    // BitBtn4Click is virtual and called at the click, so the lattice window's override is the one
    // that runs there.
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        ShowHelpTopic(helpcontext_);
        ScrollBox3->setFocus();
    });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
}

tgaltonframe::~tgaltonframe() { run_.reset(); }

void tgaltonframe::prepareform()
{
    prepareeditorbuttons(editorbutton);
    tekengalton();
}

void tgaltonframe::MakeRunBar(common::trunprofile profile, common::trunactions actions)
{
    // The window's own callback is moved out before actions.changed is replaced by the wrapper
    // that calls it. It may be empty, as both windows leave it, and calling an empty std::function
    // throws, hence the test inside.
    std::function<void()> windowchanged = std::move(actions.changed);
    actions.changed = [this, windowchanged] {
        UpdateStart();
        if (windowchanged)
            windowchanged();
    };
    // The buttons are matched by position, with Stop second, although Stop stands last on screen.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, std::move(profile), std::move(actions),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton, {SpeedButton0, SpeedButton1, SpeedButton2}},
        GaltonClock());
    UpdateStart();
}

void tgaltonframe::BitBtn4Click() { ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this); }

void tgaltonframe::UpdateStart()
{
    // Either pointer may still be null while the window is being built; Start then stays as it is.
    // A model with 13 rows is invalid and turns Start off, and so does a run in progress.
    if (run_ && model_)
        Startbutton->setEnabled(model_->valid && !run_->control().running());
}

void tgaltonframe::tekengalton()
{
    guard_.Run([this] {
        // Counted inside the guard, so this is the number of redraws carried out, not of those
        // asked for.
        ++redraws_;
        UpdateStart();
        // An invalid model is neither laid out nor drawn; picture_ keeps what was drawn last,
        // hidden behind the notice.
        if (!model_->valid) {
            ScrollBox3->PaintBox()->hide();
            faltbutton->ShowMessage(codec::ToQString(model_->errortext));
            return;
        }
        faltbutton->hide();
        ScrollBox3->PaintBox()->show();
        // Measured anew at each redraw, and before Layout, which fits the model to this room; Draw
        // then relies on that layout.
        const QSize room = ScrollBox3->ViewSize();
        model_->availablewidth = room.width();
        model_->availableheight = room.height();
        model_->Layout();
        model_->Draw();
        ScrollBox3->ShowPicture(picture_.Image());
    });
}

// An event that comes before the constructor has made the model must not reach tekengalton, which
// uses model_ without a test.
void tgaltonframe::resizeEvent(QResizeEvent* event)
{
    common::TshoweditForm::resizeEvent(event);
    if (model_)
        tekengalton();
}

}  // namespace stats
