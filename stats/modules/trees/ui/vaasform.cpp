/*
 * Shows the probability tree of an urn with balls of two colours and lets the user change it
 * through a panel of controls. A control's handler writes the new value into the model, then calls
 * Rebuild when the tree itself changes, or DrawTree when just its look does. DrawTree shows either
 * the red notice or the picture; for the picture, ScrollBox2 calls back into DrawVisible, which
 * lays out and draws the visible part. While updating_ is set, the value handlers ignore changes
 * the code makes to the controls. The model draws into ScrollBox2's bitmap, so that widget and its
 * font must exist before the model.
 */
#include "stats/modules/trees/ui/vaasform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "platform/codec/codec.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/colorbox.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

const char* const HintGeneral =
    "The urn contains balls of two colors. Balls are chosen at random and are not replaced.\r\n"
    "The branches have the same color as the balls.";
const char* const HintView =
    "\"Probability on branch\" is the probability of choosing that branch from the current node.\r\n\r\n"
    "\"Probability at node\" is the probability of reaching that node from the starting point.\r\n"
    "The probabilities at the nodes are in yellow boxes.";

// The largest count of balls of one colour the window takes.
constexpr int MaxBallsOfAColour = 5000;
// Bounds the spin box only. Whether a tree can be made for the chosen number is decided by the
// model's Build, and DrawTree shows its error text if not.
constexpr int MaxDraws = 999;

QString Title(bool withreplacement)
{
    return withreplacement ? QStringLiteral("Urn model: With replacement") : QStringLiteral("Urn model: Without replacement");
}

// Returns the widget in its own type, so that creating, naming and assigning to a typed member fit
// in one expression without a cast.
template <class T>
T* Named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

// The order matters: first the widgets, then the bitmap's font, then the model, then the first
// build and drawing, and the signals last, so that filling in the controls starts no handler. The
// widgets are freed by their Qt parents and the model by model_.
Tvaasform::Tvaasform(QWidget* parent, tvaasdesign design) : common::TshoweditForm(parent), design_(std::move(design))
{
    setObjectName(QStringLiteral("Tvaasform"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowTitle(QStringLiteral("Probability"));
    resize(1000, 700);
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, Title(true));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    BitBtn2 = titel->AddButton("BitBtn2", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto* side = new QVBoxLayout;
    body->addLayout(side);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Number of balls in urn"), this), "GroupBox2");
    auto* ul = new QGridLayout(GroupBox2);
    Label4 = Named(new QLabel(design_.colour1, GroupBox2), "Label4");
    SpinEdit3 = Named(new QSpinBox(GroupBox2), "SpinEdit3");
    SpinEdit3->setRange(0, MaxBallsOfAColour);
    LMDColorEdit1 = new widgets::tcolorbox("LMDColorEdit1", GroupBox2, false);
    Label6 = Named(new QLabel(design_.colour2, GroupBox2), "Label6");
    SpinEdit5 = Named(new QSpinBox(GroupBox2), "SpinEdit5");
    SpinEdit5->setRange(0, MaxBallsOfAColour);
    LMDColorEdit2 = new widgets::tcolorbox("LMDColorEdit2", GroupBox2, false);
    ul->addWidget(Label4, 0, 0);
    ul->addWidget(SpinEdit3, 0, 1);
    ul->addWidget(LMDColorEdit1, 0, 2);
    ul->addWidget(Label6, 1, 0);
    ul->addWidget(SpinEdit5, 1, 1);
    ul->addWidget(LMDColorEdit2, 1, 2);
    side->addWidget(GroupBox2);

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Draw balls"), this), "GroupBox1");
    auto* dl = new QGridLayout(GroupBox1);
    Label1 = Named(new QLabel(QStringLiteral("Number of balls"), GroupBox1), "Label1");
    LMDSpinEdit1 = Named(new QSpinBox(GroupBox1), "LMDSpinEdit1");
    LMDSpinEdit1->setRange(1, MaxDraws);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("With replacement"), GroupBox1), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Without replacement"), GroupBox1), "RadioButton2");
    dl->addWidget(Label1, 0, 0);
    dl->addWidget(LMDSpinEdit1, 0, 1);
    dl->addWidget(RadioButton1, 1, 0, 1, 2);
    dl->addWidget(RadioButton2, 2, 0, 1, 2);
    side->addWidget(GroupBox1);

    radiogroup2 = Named(new QGroupBox(QStringLiteral("Probabilities"), this), "radiogroup2");
    auto* pl = new QVBoxLayout(radiogroup2);
    // Radio buttons with the same parent exclude one another. Each choice sits in its own group
    // box, so picking one here leaves the replacement and branch choices alone.
    RadioFractions = Named(new QRadioButton(QStringLiteral("Fractions"), radiogroup2), "RadioFractions");
    RadioPercentage = Named(new QRadioButton(QStringLiteral("Percentage"), radiogroup2), "RadioPercentage");
    pl->addWidget(RadioFractions);
    pl->addWidget(RadioPercentage);
    side->addWidget(radiogroup2);

    GroupBox3 = Named(new QGroupBox(QStringLiteral("View"), this), "GroupBox3");
    auto* vl = new QVBoxLayout(GroupBox3);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Probability on branch"), GroupBox3), "CheckBox1");
    CheckBox2 = Named(new QCheckBox(QStringLiteral("Probability at node"), GroupBox3), "CheckBox2");
    RadioButton6 = Named(new QRadioButton(QStringLiteral("Branches splitted"), GroupBox3), "RadioButton6");
    RadioButton7 = Named(new QRadioButton(QStringLiteral("Branches combined"), GroupBox3), "RadioButton7");
    CheckBox3 = Named(new QCheckBox(QStringLiteral("Table"), GroupBox3), "CheckBox3");
    vl->addWidget(CheckBox1);
    vl->addWidget(CheckBox2);
    vl->addWidget(RadioButton6);
    vl->addWidget(RadioButton7);
    vl->addWidget(CheckBox3);
    side->addWidget(GroupBox3);
    side->addStretch(1);

    ScrollBox2 = Named(new widgets::TScrolledPicture(this), "ScrollBox2");
    ScrollBox2->PaintBox()->setObjectName(QStringLiteral("PaintBox2"));
    body->addWidget(ScrollBox2, 1);
    faltbutton = new common::trednotice(ScrollBox2);
    hints = new common::thintset(this);

    // The picture's bitmap, in the bold font the model measures its unit in.
    canvas::tcanvas& c = ScrollBox2->Visible().Canvas();
    c.Font.Name = "Arial";
    c.Font.Size = 10;
    c.Font.SetBold(true);
    // The model keeps the bitmap it is given, since Draw is later called without a target. The
    // font is already set at this point, because the model measures with it.
    model_ = std::make_unique<tvaas>(&ScrollBox2->Visible());
    // ScrollBox2 asks for the picture through this callback, passing the scroll offset, so
    // scrolling redraws without a handler of its own here.
    ScrollBox2->SetDrawer([this](canvas::tbitmap& visible, int ox, int oy) { DrawVisible(visible, ox, oy); });

    ShowModelSettings();
    // The window opens on four draws.
    model_->draws = 4;
    // Build comes before DrawTree, which relies on the valid flag that Build sets.
    model_->Build();
    updating_ = true;
    LMDSpinEdit1->setValue(model_->draws);
    updating_ = false;
    DrawTree();

    // A value the model already holds is skipped, which saves a build.
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_ || !model_ || v == model_->count1)
            return;
        model_->count1 = v;
        Rebuild();
    });
    connect(SpinEdit5, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_ || !model_)
            return;
        model_->count2 = v;
        Rebuild();
    });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_ || !model_ || v == model_->draws)
            return;
        model_->draws = v;
        Rebuild();
    });
    // A colour changes neither nodes nor probabilities, so a redraw is enough.
    connect(LMDColorEdit1, &widgets::tcolorbox::colorChanged, this, [this](const QColor& colour) {
        if (updating_ || !model_)
            return;
        model_->colour1 = canvas::FromQColor(colour);
        DrawTree();
    });
    connect(LMDColorEdit2, &widgets::tcolorbox::colorChanged, this, [this](const QColor& colour) {
        if (updating_ || !model_)
            return;
        model_->colour2 = canvas::FromQColor(colour);
        DrawTree();
    });
    // The assignment window steps aside while a colour is chosen.
    for (widgets::tcolorbox* edit : {LMDColorEdit1, LMDColorEdit2}) {
        connect(edit, &widgets::tcolorbox::dialogOpening, this, [this] { verdwijneditor(); });
        connect(edit, &widgets::tcolorbox::dialogClosed, this, [this] { showeditor(); });
    }
    // clicked comes from the user's click and not from setChecked, so ShowModelSettings can set
    // the radio buttons without starting these handlers. toggled would also fire twice per change,
    // once for each button of the pair.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { ReplacementClick(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { ReplacementClick(); });
    for (QRadioButton* r : {RadioButton6, RadioButton7})
        connect(r, &QRadioButton::clicked, this, [this] {
            // Clicking the button that is already checked also emits clicked. With split branches
            // showing, a click on RadioButton6 compares false with false and returns without a
            // build.
            if (!model_ || RadioButton7->isChecked() == model_->combined)
                return;
            model_->combined = RadioButton7->isChecked();
            Rebuild();
        });
    for (QRadioButton* r : {RadioFractions, RadioPercentage})
        connect(r, &QRadioButton::clicked, this, [this] {
            if (!model_)
                return;
            // Fractions or percentages are two ways of writing the same probabilities, so the tree
            // is kept.
            model_->fractions = RadioFractions->isChecked();
            DrawTree();
        });
    // Pairs each check box with the model field it switches, so one handler serves the three. A
    // new view option of this kind needs one more row here.
    const std::pair<QCheckBox*, bool tvaas::*> views[] = {
        {CheckBox1, &tvaas::branchlabels}, {CheckBox2, &tvaas::nodelabels}, {CheckBox3, &tvaas::showtable}};
    for (const auto& [box, field] : views)
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (updating_ || !model_)
                return;
            (*model_).*field = on;
            DrawTree();
        });
    // Hands over the bitmap of the visible part, so the output shows the tree as it is scrolled at
    // that moment.
    connect(BitBtn4, &QToolButton::clicked, this, [this] { ShowBitmapOutput(Picture(), this); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { ShowInfo(); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(UrnHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
}

// model_ is a member and goes before the base class deletes the child widgets, so the bitmap
// outlives the model that points to it.
Tvaasform::~Tvaasform() = default;

const canvas::tbitmap& Tvaasform::Picture() const { return ScrollBox2->Visible(); }

// To be called once before the window is shown, as startenvaas does.
void Tvaasform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    DrawTree();
}

// Copies in both directions: counts, colours, draws and the radio choices go from the model to the
// controls, while the three view options go from the check boxes to the model. It redraws but does
// not build, so after changing counts or draws in the model the caller has to build.
void Tvaasform::ShowModelSettings()
{
    if (!model_)
        return;
    tvaas& m = *model_;
    // Without the flag, setting a count would run its handler and could rebuild the tree while
    // other controls still show old values.
    updating_ = true;
    SpinEdit3->setValue(m.count1);
    SpinEdit5->setValue(m.count2);
    LMDColorEdit1->SetColor(canvas::ToQColor(m.colour1));
    LMDColorEdit2->SetColor(canvas::ToQColor(m.colour2));
    LMDSpinEdit1->setValue(m.draws);
    (m.combined ? RadioButton7 : RadioButton6)->setChecked(true);
    (m.fractions ? RadioFractions : RadioPercentage)->setChecked(true);
    (m.withreplacement ? RadioButton1 : RadioButton2)->setChecked(true);
    updating_ = false;
    m.branchlabels = CheckBox1->isChecked();
    m.nodelabels = CheckBox2->isChecked();
    m.showtable = CheckBox3->isChecked();
    m.withreplacement = RadioButton1->isChecked();
    titel->SetTitle(Title(m.withreplacement));
    DrawTree();
}

// For changes that alter the nodes or their probabilities. The callers have already checked that
// model_ exists.
void Tvaasform::Rebuild()
{
    model_->Build();
    DrawTree();
}

// Serves both radio buttons by reading RadioButton1 alone, as the two exclude each other. The
// title changes even if the build then fails, so it matches the chosen setting beside the red
// notice.
void Tvaasform::ReplacementClick()
{
    if (!model_)
        return;
    titel->SetTitle(Title(RadioButton1->isChecked()));
    model_->withreplacement = RadioButton1->isChecked();
    Rebuild();
}

// Switches between two states. Eight draws from seven balls without replacement make the model
// invalid: the picture is hidden and the notice appears, but the controls keep their values, so
// going back to seven brings the tree back.
void Tvaasform::DrawTree()
{
    if (!model_)
        return;
    if (!model_->valid) {
        // Shrinks the scroll range, so that no scroll bars remain for a tree that is not shown.
        ScrollBox2->SetPictureSize(1, 1);
        ScrollBox2->PaintBox()->hide();
        faltbutton->ShowMessage(codec::ToQString(model_->errortext));
        return;
    }
    faltbutton->hide();
    ScrollBox2->PaintBox()->show();
    ScrollBox2->Redraw();
}

// Runs as ScrollBox2's drawer, through Redraw or scrolling. Without a valid tree it leaves the
// bitmap untouched.
void Tvaasform::DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety)
{
    if (!model_ || !model_->valid)
        return;
    tvaas& m = *model_;
    // The available size has to be set before Layout, which places the nodes within it, shifted by
    // the scroll offset. A root with its middle at 300 lands at 100 after scrolling down 200.
    m.availablewidth = visible.Width();
    m.availableheight = visible.Height();
    m.Layout(offsetx, offsety);
    m.Draw();
    // The full size of the picture is known only after Layout, so the scroll range is set last.
    ScrollBox2->SetPictureSize(m.picturewidth, m.pictureheight);
}

// The names are the keys by which the set finds its hints, so the one given to SetLeader must
// equal the one the view hint was shown under.
void Tvaasform::ShowInfo()
{
    widgets::TBalloonHint* general =
        hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(HintGeneral), QPoint(200, 300));
    general->SetElliptic(true);
    hints->ShowPointingAt(QStringLiteral("shintbeeld"), QString::fromLatin1(HintView), CheckBox1);
    // Closing the view hint closes the general one.
    hints->SetLeader(QStringLiteral("shintbeeld"));
}

// Returns when the modal window is closed. The window is prepared before it is shown.
void startenvaas(tvaasdesign design)
{
    auto* window = new Tvaasform(nullptr, std::move(design));
    window->prepareform();
    // Adds the maximized flag to the current state, so other state flags are kept.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

// Makes the window available to the launcher under its module code. The handler ignores its int
// argument and passes no design, so the default colour texts apply.
STATS_REGISTER_MODULE(stats::UrnModuleCode, [](int&) { stats::startenvaas(); })
