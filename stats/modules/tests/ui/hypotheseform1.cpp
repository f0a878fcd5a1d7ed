/*
 * Runs one window with four stacked pages, for the binomial, z-, t- and Poisson test. A change in
 * a field leads through Redraw to DrawPage, which copies the page's inputs into its model, lets
 * the model evaluate, draws the picture and writes the results to the labels. Dragging goes the
 * other way: DragTo turns a pixel into a field's value, and the field's signal redraws. The
 * "Formulate" buttons run DrawPage once more and open an editor with the conclusion. Each page has
 * its own model and picture data, while the bitmap and the notice are shared.
 */
#include "stats/modules/tests/ui/hypotheseform1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/frame/rtfform.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/globals.h"
#include "stats/app/helppages.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/tests/conclusion.h"
#include "stats/output/abortform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"
#include "stats/app/meantestwindow.h"

namespace stats {

namespace {

QString HypotheseQ(const std::string& s) { return codec::ToQString(s); }
std::string HypotheseS(const QString& s) { return codec::FromQString(s); }

template <class T>
T* HypotheseNamed(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* Text(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

QSpinBox* Spin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = HypotheseNamed(new QSpinBox(parent), name);
    // The range goes before the value, because QSpinBox holds a value to the range it has at that
    // moment, and a new box ends at 99.
    s->setRange(min, max);
    s->setValue(value);
    s->setMinimumWidth(80);
    return s;
}

// The significance levels of every page, 0.05 shown.
QComboBox* AlphaList(QWidget* parent, const char* name) {
    auto* c = HypotheseNamed(new QComboBox(parent), name);
    c->setEditable(true);
    for (extended a : {0.1L, 0.05L, 0.025L, 0.01L, 0.005L, 0.001L, 0.0005L}) c->addItem(HypotheseQ(rtl::FloatToStr(a)));
    c->setCurrentIndex(1);
    return c;
}

// The order is also the numbering: the index of the chosen item goes to the model as its side, so
// these items must keep the order of LeftSide, RightSide and BothSides. A new item can only be
// added together with a value the model knows.
QStringList SideItems() { return {QStringLiteral("Left side"), QStringLiteral("Right side"), QStringLiteral("Both sides")}; }
// The index of these items goes to the model as drawchoice in the same way, so their order is
// bound to DrawPValue and its fellow.
QStringList DrawItems() { return {QStringLiteral("p-value"), QStringLiteral("Critical region")}; }

void SetColoured(QLabel* label, const QColor& background, const QColor& text) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
    // A label does not paint its own window colour by default, so without this the background set
    // in the palette would not be seen. DrawPage switches it off again when there is no verdict to
    // colour.
    label->setAutoFillBackground(true);
}

const char* const HypotheseGeneralHint =
    "Formulate the hypothesis and fill in the result for the sample.\nThe p-value or critical region is colored red.";
const char* const ConclusionHint =
    "\nThe \"formulate\" button gives a full comment on the test data. The values and text are taken from this "
    "screen and you can also insert your own text. The conclusion can be printed or saved.";
// Indexed by page number, like DragHints. InfoClick names no field for page 2, so the third entry
// is not shown.
const char* const InputHints[4] = {
    "The default name of the test statistic is \"Number of successes\", but you can change this.",
    "The test statistic is the mean for the sample.\nThe root-n-law applies to the parameters of the sample.",
    "",
    "The test statistic X is the number of observations made in one period.",
};
const char* const DragHints[4] = {"Line can be dragged.", "The line can be dragged.", "The line can be dragged.",
                                  "The number of observations can be dragged."};

}  // namespace

// ------------------------------------------------------------------------------- small controls
ttestradiogroup::ttestradiogroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(caption, this);
    outer->addWidget(box_);
    auto* col = new QVBoxLayout(box_);
    group_ = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box_);
        b->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        // The position in the list becomes the button's id, and that id is what ItemIndex returns
        // and SetItemIndex looks up. The group also makes the buttons exclude each other.
        group_->addButton(b, i);
        col->addWidget(b);
    }
    QObject::connect(group_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // A change of choice toggles two buttons, one off and one on; reacting to the second alone
        // gives one call. OnChange may be empty: the pages choose their starting item before they
        // set it, so that choice starts no redraw.
        if (on && OnChange) OnChange();
    });
}

// QButtonGroup gives -1 while nothing is chosen. The pages choose an item while they are built, so
// DrawPage gets a real index.
int ttestradiogroup::ItemIndex() const { return group_->checkedId(); }
void ttestradiogroup::SetItemIndex(int i) {
    // An index without a button is ignored and the choice stays. Choosing the item that is already
    // on sends no signal, so OnChange is not called for it.
    if (QAbstractButton* b = group_->button(i)) b->setChecked(true);
}
// The cast holds because the constructor puts nothing but radio buttons in the group. An index
// outside the list gives null.
QRadioButton* ttestradiogroup::Item(int i) const { return static_cast<QRadioButton*>(group_->button(i)); }

// Shows one line in the notation that DrawSymbolText reads, which a plain label cannot draw. The
// box reports the width of its text as its minimum size, so the layout makes room when a result
// grows longer. y is the height at which the text is drawn inside the box.
tsymboltextbox::tsymboltextbox(QWidget* parent, const char* name, int y, bool rightaligned)
    : QWidget(parent), y_(y), right_(rightaligned) {
    setObjectName(QString::fromLatin1(name));
    Fit();
}

void tsymboltextbox::SetText(const std::string& text) {
    text_ = text;
    Fit();
    // Fit brings no repaint when the size stays the same, as with a new figure of equal width, so
    // the repaint is asked for here.
    update();
}

void tsymboltextbox::SetLeastSize(int width, int height) {
    least_ = QSize(width, height);
    Fit();
}

namespace {
// Measuring and painting both use this font. If one of them had another, the width from TextWidth
// would no longer fit the text on the screen, and right-aligned text would miss its edge.
void SymbolTextFont(canvas::tcanvas& c) {
    c.Font.Name = "Arial";
    c.Font.Size = 9;
    c.Brush.Style = canvas::bsClear;
}
}  // namespace

int tsymboltextbox::TextWidth() const {
    if (text_.empty()) return 0;
    // Measured by drawing once out of sight.
    QImage image = canvas::NewCanvasImage(1, 1);
    canvas::tcanvas c(image);
    SymbolTextFont(c);
    // DrawSymbolText leaves in end the x where the text stops. The start at -10000 keeps the
    // drawing off the small image, and adding 10000 turns the end into a width: an end of -9940
    // means 60 pixels.
    int end = 0;
    DrawSymbolText(-10000, -10000, c, end, text_);
    return end + 10000;
}

void tsymboltextbox::Fit() {
    // The 2 spare pixels are the same 2 that paintEvent keeps free at the right. A text of 50
    // pixels asks for a box of 52, where right-aligned text starts at 0; in a box of 80 it starts
    // at 28.
    setMinimumSize(std::max(least_.width(), TextWidth() + 2), least_.height());
}

void tsymboltextbox::paintEvent(QPaintEvent*) {
    QImage image = canvas::NewCanvasImage(std::max(1, width()), std::max(1, height()));
    image.fill(palette().color(QPalette::Window));
    {
        // The inner block ends the canvas before the finished image is painted on the widget.
        canvas::tcanvas c(image);
        SymbolTextFont(c);
        int end = 0;
        const int x = right_ ? std::max(0, width() - TextWidth() - 2) : 0;
        DrawSymbolText(x, y_, c, end, text_);
    }
    QPainter p(this);
    p.drawImage(0, 0, image);
}

// ------------------------------------------------------------------------------- the window
Thypotheseform1::Thypotheseform1(QWidget* parent)
    : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("hypotheseform1"));
    setWindowTitle(QStringLiteral("Testing hypotheses"));
    resize(1000, 720);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    titelpanel = new common::ttitlepanel(this);
    titellabel = titelpanel->titellabel;
    ToolBar1 = titelpanel->ToolBar1;
    editorbutton = makeeditorbutton(ToolBar1);
    titelpanel->AddWidget(editorbutton);
    BitBtn4 = titelpanel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titelpanel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    HelpBtn = titelpanel->AddButton("HelpBtn", QStringLiteral("Help"), QStringLiteral("Help"));
    BitBtn1 = titelpanel->AddButton("BitBtn1", QStringLiteral("Close"), QStringLiteral("Close"));
    outer->addWidget(titelpanel);

    Notebook1 = HypotheseNamed(new QStackedWidget(this), "Notebook1");
    outer->addWidget(Notebook1, 1);
    QWidget* pages[4];
    // The place in the stack is the page number used throughout: it also indexes pictures_,
    // redraws_, the hint texts and the help contexts. Pages must therefore be added in the order
    // in which those tables are filled.
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget(Notebook1);
        pages[i]->setObjectName(QStringLiteral("Page%1").arg(i));
        Notebook1->addWidget(pages[i]);
    }
    // Building a page fills its fields and connects their signals. built_ is still false all this
    // time, so Redraw turns back any call that a signal or a resize makes before the other pages
    // exist.
    BuildPage0(pages[0]);
    BuildPage1(pages[1]);
    BuildPage2(pages[2]);
    BuildPage3(pages[3]);

    // One notice serves the four pages. It belongs to the stack and not to a page, and ShowNotice
    // moves it onto the graph of the page in front.
    faltbutton = new common::trednotice(Notebook1);
    faltbutton->setObjectName(QStringLiteral("faltbutton"));
    faltbutton->hide();

    hints = new common::thintset(this);
    hints->Add(QStringLiteral("shintalgemeen"), QString::fromLatin1(HypotheseGeneralHint));
    hints->Add(QStringLiteral("shintinvullen"), QString());
    hints->Add(QStringLiteral("shintconclusie"), QString::fromLatin1(ConclusionHint));
    hints->Add(QStringLiteral("shintslepen"), QString());
    hints->Add(QStringLiteral("shintpvalue"), QString());
    hints->SetLeader(QStringLiteral("shintalgemeen"));

    connect(BitBtn4, &QToolButton::clicked, this, [this] { OutputClick(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { InfoClick(); });
    connect(HelpBtn, &QToolButton::clicked, this, [this] { HelpClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    connect(Button0, &QPushButton::clicked, this, [this] { Button0Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // A press near the marker on the page's panels starts a drag of the marker too.
    titelpanel->installEventFilter(this);
    Notebook1->installEventFilter(this);
    // The names must match the object names given while the pages were built. A name that is not
    // found is passed over without a sign, so a widget that gets another name there needs it here
    // too, or a press on it no longer starts a drag.
    for (const char* name : {"Panel0top", "Panel1top", "Panel2top", "Panel3top", "GroupResult0", "GroupResult1",
                             "GroupResult2", "GroupResult3", "GroupSample1", "GroupSample2", "Button2", "Label38",
                             "Label39"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) w->installEventFilter(this);
    // Called before built_ is set, so this sets the page, the title and the help context without
    // drawing.
    SetPage(0);
    built_ = true;
}

Thypotheseform1::~Thypotheseform1() = default;

const Thypotheseform1::tmodels& Thypotheseform1::Models() const {
    // The four models are made together at the first call, so the test on binomial stands for the
    // whole set. Later calls return the same objects, which therefore keep their last inputs and
    // results from one redraw to the next; ConclusionLines relies on that after its call to
    // DrawPage.
    if (!models_.binomial) {
        models_.binomial = MakeBinomialTest();
        models_.z = MakeZTest();
        models_.t = MakeTTest();
        models_.poisson = MakePoissonTest();
    }
    return models_;
}

std::unique_ptr<tbinomialtest> Thypotheseform1::MakeBinomialTest() const { return std::make_unique<tbinomialtest>(); }
std::unique_ptr<tztest> Thypotheseform1::MakeZTest() const { return std::make_unique<tztest>(); }
std::unique_ptr<tttest> Thypotheseform1::MakeTTest() const { return std::make_unique<tttest>(); }
std::unique_ptr<tpoissontest> Thypotheseform1::MakePoissonTest() const { return std::make_unique<tpoissontest>(); }

QString Thypotheseform1::PageTitle(int page) const {
    switch (page) {
        case 0: return QStringLiteral("Binomial test");
        case 1: return QStringLiteral("z-test: normal distribution, SD known");
        case 2: return QStringLiteral("t-test: normal distribution, SD unknown");
        default: return QStringLiteral("Poisson test");
    }
}

// The top panel of a page: the hypothesis, the level, the "Test" and "Draw" groups.
namespace {
// What PageFrame hands to a BuildPage method to be filled. The widgets and layouts belong to the
// page through their Qt parents, so the struct holds bare pointers and can be dropped when the
// page is built.
struct tpageparts {
    QWidget* top;
    QGridLayout* hypothesis;
    QGroupBox* sample;
    QGridLayout* samplegrid;
    QGroupBox* result;
    QVBoxLayout* resultcol;
    QHBoxLayout* toprow;
    QVBoxLayout* graphcol;
};

tpageparts PageFrame(QWidget* page, int i) {
    tpageparts p{};
    auto* col = new QVBoxLayout(page);
    p.top = new QWidget(page);
    p.top->setObjectName(QStringLiteral("Panel%1top").arg(i));
    p.toprow = new QHBoxLayout(p.top);
    p.hypothesis = new QGridLayout;
    p.toprow->addLayout(p.hypothesis);
    col->addWidget(p.top);
    auto* bottom = new QHBoxLayout;
    p.graphcol = new QVBoxLayout;
    // The graph's column gets stretch 1 and the side column none, so extra width goes to the graph
    // while the sample and the result keep the width they need.
    bottom->addLayout(p.graphcol, 1);
    auto* side = new QVBoxLayout;
    p.sample = new QGroupBox(QStringLiteral("Sample"), page);
    p.sample->setObjectName(QStringLiteral("GroupSample%1").arg(i));
    p.samplegrid = new QGridLayout(p.sample);
    side->addWidget(p.sample);
    p.result = new QGroupBox(QStringLiteral("Result"), page);
    p.result->setObjectName(QStringLiteral("GroupResult%1").arg(i));
    p.result->setMinimumWidth(330);
    p.resultcol = new QVBoxLayout(p.result);
    side->addWidget(p.result);
    side->addStretch(1);
    bottom->addLayout(side);
    col->addLayout(bottom, 1);
    return p;
}

void AddLevel(tpageparts& p, QWidget* page, QComboBox* alpha) {
    auto* grid = new QVBoxLayout;
    grid->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), page));
    grid->addWidget(alpha);
    grid->addStretch(1);
    p.toprow->addSpacing(20);
    p.toprow->addLayout(grid);
}
}  // namespace

void Thypotheseform1::BuildPage0(QWidget* page) {
    tpageparts p = PageFrame(page, 0);
    auto* hyp = Text(p.top, QStringLiteral("Null hypothesis") + QStringLiteral(" p ="), "Label2");
    hyp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label40 = Text(p.top, QString(), "Label40");
    Label40->hide();
    Edit1 = HypotheseNamed(new QLineEdit(QStringLiteral("0.5"), p.top), "Edit1");
    Edit9 = HypotheseNamed(new QLineEdit(p.top), "Edit9");
    auto* subject = Text(p.top, QStringLiteral("Subject"), "Label1");
    subject->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p.hypothesis->addWidget(subject, 0, 0);
    p.hypothesis->addWidget(Edit9, 0, 1, 1, 2);
    p.hypothesis->addWidget(hyp, 1, 0);
    p.hypothesis->addWidget(Label40, 1, 1);
    p.hypothesis->addWidget(Edit1, 1, 2);
    ComboBox2 = AlphaList(p.top, "ComboBox2");
    AddLevel(p, p.top, ComboBox2);
    RadioGroup2 = new ttestradiogroup(p.top, "RadioGroup2", QStringLiteral("Test"), SideItems());
    RadioGroup10 = new ttestradiogroup(p.top, "RadioGroup10", QStringLiteral("Draw"), DrawItems());
    CheckBox1 = HypotheseNamed(new QCheckBox(QStringLiteral("Normal approximation"), p.top), "CheckBox1");
    p.toprow->addWidget(RadioGroup2);
    p.toprow->addWidget(RadioGroup10);
    p.toprow->addWidget(CheckBox1);
    p.toprow->addStretch(1);

    PaintBox0 = new ttestpaintbox(page, "PaintBox0");
    p.graphcol->addWidget(PaintBox0, 1);

    LMDSpinEdit1 = Spin(p.sample, "LMDSpinEdit1", 0, 10000, 20);
    LMDSpinEdit2 = Spin(p.sample, "LMDSpinEdit2", 0, 10000, 5);
    ComboBox5 = HypotheseNamed(new QComboBox(p.sample), "ComboBox5");
    ComboBox5->setEditable(true);
    ComboBox5->addItems({QStringLiteral("Number of successes"), QStringLiteral("Number of voters"),
                         QStringLiteral("Number of defects")});
    ComboBox5->setCurrentIndex(0);
    p.samplegrid->addWidget(Text(p.sample, QStringLiteral("Number of observations")), 0, 0);
    p.samplegrid->addWidget(LMDSpinEdit1, 0, 1);
    p.samplegrid->addWidget(ComboBox5, 1, 0);
    p.samplegrid->addWidget(LMDSpinEdit2, 1, 1);

    Label34 = Text(p.result, QString(), "Label34");
    Label36 = Text(p.result, QString(), "Label36");
    Label25 = Text(p.result, QString(), "Label25");
    Label4 = Text(p.result, QString(), "Label4");
    Label21 = Text(p.result, QString(), "Label21");
    Button0 = HypotheseNamed(new QPushButton(QStringLiteral("Formulate"), p.result), "Button0");
    // The casts give the list one element type, which the loop needs. Label36 and the button are
    // aligned left and so keep their own width; Label36 has a coloured background, which would
    // otherwise run across the whole column.
    for (QWidget* w : {static_cast<QWidget*>(Label34), static_cast<QWidget*>(Label36),
                       static_cast<QWidget*>(Label25), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Label21), static_cast<QWidget*>(Button0)})
        p.resultcol->addWidget(w, 0, w == Button0 || w == Label36 ? Qt::AlignLeft : Qt::Alignment());
    Label4->hide();
    Label21->hide();

    // The starting choices are made before OnChange is set and the signals are connected, so they
    // start no redraw. The other pages keep the same order.
    RadioGroup2->SetItemIndex(LeftSide);
    RadioGroup10->SetItemIndex(DrawPValue);
    auto redraw = [this] { bintoets(); };
    connect(Edit1, &QLineEdit::textChanged, this, redraw);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, redraw);
    RadioGroup2->OnChange = redraw;
    RadioGroup10->OnChange = redraw;
    // The labels are shown or hidden first, but bintoets has the last word: DrawPage hides them
    // again when the model has no valid approximation, and Label21 also when the model says it is
    // not to be shown.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        Label4->setVisible(on);
        Label21->setVisible(on);
        bintoets();
    });
    connect(LMDSpinEdit1, &QSpinBox::textChanged, this, redraw);
    connect(LMDSpinEdit2, &QSpinBox::textChanged, this, redraw);
    PaintBox0->OnResize = [this] { bintoets(true); };
    WireDrag(PaintBox0);
}

void Thypotheseform1::BuildPage1(QWidget* page) {
    tpageparts p = PageFrame(page, 1);
    auto* hyp = Text(p.top, QStringLiteral("Hypothesis "), "Label13");
    auto* mu = Text(p.top, QStringLiteral("\u00B5"), "Label14");
    Label37 = Text(p.top, QString(), "Label37");
    Label37->hide();
    Edit2 = HypotheseNamed(new QLineEdit(QStringLiteral("6"), p.top), "Edit2");
    Edit3 = HypotheseNamed(new QLineEdit(HypotheseQ(rtl::FloatToStr(1.5L)), p.top), "Edit3");
    p.hypothesis->addWidget(hyp, 0, 0);
    p.hypothesis->addWidget(mu, 0, 1, Qt::AlignRight);
    p.hypothesis->addWidget(Label37, 0, 2);
    p.hypothesis->addWidget(Edit2, 0, 3);
    p.hypothesis->addWidget(Text(p.top, QStringLiteral("sigma"), "Label16"), 1, 1, Qt::AlignRight);
    p.hypothesis->addWidget(Edit3, 1, 3);
    ComboBox7 = AlphaList(p.top, "ComboBox7");
    AddLevel(p, p.top, ComboBox7);
    RadioGroup1 = new ttestradiogroup(p.top, "RadioGroup1", QStringLiteral("Test"), SideItems());
    RadioGroup11 = new ttestradiogroup(p.top, "RadioGroup11", QStringLiteral("Draw"), DrawItems());
    p.toprow->addWidget(RadioGroup1);
    p.toprow->addWidget(RadioGroup11);
    p.toprow->addStretch(1);

    PaintBox1 = new ttestpaintbox(page, "PaintBox1");
    p.graphcol->addWidget(PaintBox1, 1);

    // At least one observation, because the spread of the mean is sigma divided by the root of n.
    // With the starting values that is 1.5 / sqrt(30), about 0.274, so the sample mean 5.7 lies
    // about 1.1 times that spread below 6.
    LMDSpinEdit4 = Spin(p.sample, "LMDSpinEdit4", 1, 10000, 30);
    Edit4 = HypotheseNamed(new QLineEdit(HypotheseQ(rtl::FloatToStr(5.7L)), p.sample), "Edit4");
    PaintBox6 = new tsymboltextbox(p.sample, "PaintBox6", 2, true);
    PaintBox6->SetText("{\\bar X}");
    PaintBox6->SetLeastSize(40, 20);
    p.samplegrid->addWidget(Text(p.sample, QStringLiteral("Number of observations")), 0, 0);
    p.samplegrid->addWidget(LMDSpinEdit4, 0, 1);
    p.samplegrid->addWidget(PaintBox6, 1, 0);
    p.samplegrid->addWidget(Edit4, 1, 1);

    PaintBox5 = new tsymboltextbox(p.result, "PaintBox5", 2);
    PaintBox5->SetLeastSize(320, 22);
    Label12 = Text(p.result, QString(), "Label12");
    Label28 = Text(p.result, QString(), "Label28");
    Button1 = HypotheseNamed(new QPushButton(QStringLiteral("Formulate"), p.result), "Button1");
    p.resultcol->addWidget(PaintBox5);
    p.resultcol->addWidget(Label12, 0, Qt::AlignLeft);
    p.resultcol->addWidget(Label28);
    p.resultcol->addWidget(Button1, 0, Qt::AlignLeft);

    RadioGroup1->SetItemIndex(BothSides);
    RadioGroup11->SetItemIndex(DrawPValue);
    auto redraw = [this] { tekennormaal(); };
    for (QLineEdit* e : {Edit2, Edit3, Edit4}) connect(e, &QLineEdit::textChanged, this, redraw);
    connect(ComboBox7, &QComboBox::currentTextChanged, this, redraw);
    RadioGroup1->OnChange = redraw;
    RadioGroup11->OnChange = redraw;
    connect(LMDSpinEdit4, &QSpinBox::textChanged, this, redraw);
    PaintBox1->OnResize = [this] { tekennormaal(true); };
    WireDrag(PaintBox1);
}

void Thypotheseform1::BuildPage2(QWidget* page) {
    tpageparts p = PageFrame(page, 2);
    auto* hyp = Text(p.top, QStringLiteral("Hypothesis "), "Label18");
    auto* mu = Text(p.top, QStringLiteral("\u00B5"), "Label19");
    Label42 = Text(p.top, QString(), "Label42");
    Label42->hide();
    Edit6 = HypotheseNamed(new QLineEdit(QStringLiteral("0"), p.top), "Edit6");
    p.hypothesis->addWidget(hyp, 0, 0);
    p.hypothesis->addWidget(mu, 0, 1, Qt::AlignRight);
    p.hypothesis->addWidget(Label42, 0, 2);
    p.hypothesis->addWidget(Edit6, 0, 3);
    ComboBox3 = AlphaList(p.top, "ComboBox3");
    AddLevel(p, p.top, ComboBox3);
    RadioGroup3 = new ttestradiogroup(p.top, "RadioGroup3", QStringLiteral("Test"), SideItems());
    radiogroup12 = new ttestradiogroup(p.top, "radiogroup12", QStringLiteral("Draw"), DrawItems());
    CheckBox2 = HypotheseNamed(new QCheckBox(QStringLiteral("Normal approximation"), p.top), "CheckBox2");
    p.toprow->addWidget(RadioGroup3);
    p.toprow->addWidget(radiogroup12);
    p.toprow->addWidget(CheckBox2);
    p.toprow->addStretch(1);

    PaintBox2 = new ttestpaintbox(page, "PaintBox2");
    p.graphcol->addWidget(PaintBox2, 1);

    // The count starts at 2, because the t distribution has n - 1 degrees of freedom and a single
    // observation would leave none. The starting value 5 gives 4.
    LMDSpinEdit3 = Spin(p.sample, "LMDSpinEdit3", 2, 10000, 5);
    Edit8 = HypotheseNamed(new QLineEdit(QStringLiteral("20"), p.sample), "Edit8");
    Edit7 = HypotheseNamed(new QLineEdit(QStringLiteral("7"), p.sample), "Edit7");
    PaintBox7 = new tsymboltextbox(p.sample, "PaintBox7", 2, true);
    PaintBox7->SetText("{\\bar X}");
    PaintBox7->SetLeastSize(40, 20);
    p.samplegrid->addWidget(Text(p.sample, QStringLiteral("Number of observations")), 0, 0);
    p.samplegrid->addWidget(LMDSpinEdit3, 0, 1);
    p.samplegrid->addWidget(PaintBox7, 1, 0);
    p.samplegrid->addWidget(Edit8, 1, 1);
    p.samplegrid->addWidget(Text(p.sample, QStringLiteral("s"), "Label20"), 2, 0, Qt::AlignRight);
    p.samplegrid->addWidget(Edit7, 2, 1);

    // These words stay as they are. Label11 below gets the model's p-value text at each decided
    // redraw, and ConclusionLines reads that label back for the report.
    Label33 = Text(p.result, QStringLiteral("The p-value is "), "Label33");
    Label11 = Text(p.result, QString(), "Label11");
    PaintBox4 = new tsymboltextbox(p.result, "PaintBox4", 0);
    PaintBox4->SetLeastSize(320, 22);
    Label24 = Text(p.result, QString(), "Label24");
    Label5 = Text(p.result, QString(), "Label5");
    Button2 = HypotheseNamed(new QPushButton(QStringLiteral("Formulate"), p.result), "Button2");
    p.resultcol->addWidget(PaintBox4);
    p.resultcol->addWidget(Label33);
    p.resultcol->addWidget(Label11);
    p.resultcol->addWidget(Label24, 0, Qt::AlignLeft);
    p.resultcol->addWidget(Label5);
    p.resultcol->addWidget(Button2, 0, Qt::AlignLeft);

    RadioGroup3->SetItemIndex(BothSides);
    radiogroup12->SetItemIndex(DrawPValue);
    auto redraw = [this] { tekenttoets(); };
    for (QLineEdit* e : {Edit6, Edit7, Edit8}) connect(e, &QLineEdit::textChanged, this, redraw);
    connect(ComboBox3, &QComboBox::currentTextChanged, this, redraw);
    RadioGroup3->OnChange = redraw;
    radiogroup12->OnChange = redraw;
    connect(CheckBox2, &QCheckBox::toggled, this, redraw);
    connect(LMDSpinEdit3, &QSpinBox::textChanged, this, redraw);
    PaintBox2->OnResize = [this] { tekenttoets(true); };
    WireDrag(PaintBox2);
}

void Thypotheseform1::BuildPage3(QWidget* page) {
    tpageparts p = PageFrame(page, 3);
    auto* mean = Text(p.top, QStringLiteral("Mean"), "Label26");
    mean->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label43 = Text(p.top, QString(), "Label43");
    Label43->hide();
    Edit5 = HypotheseNamed(new QLineEdit(QStringLiteral("1"), p.top), "Edit5");
    Edit10 = HypotheseNamed(new QLineEdit(p.top), "Edit10");
    auto* subject = Text(p.top, QStringLiteral("Subject"), "Label27");
    subject->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p.hypothesis->addWidget(subject, 0, 0);
    p.hypothesis->addWidget(Edit10, 0, 1, 1, 2);
    p.hypothesis->addWidget(mean, 1, 0);
    p.hypothesis->addWidget(Label43, 1, 1);
    p.hypothesis->addWidget(Edit5, 1, 2);
    ComboBox4 = AlphaList(p.top, "ComboBox4");
    AddLevel(p, p.top, ComboBox4);
    RadioGroup4 = new ttestradiogroup(p.top, "RadioGroup4", QStringLiteral("Test"), SideItems());
    RadioGroup13 = new ttestradiogroup(p.top, "RadioGroup13", QStringLiteral("Draw"), DrawItems());
    CheckBox4 = HypotheseNamed(new QCheckBox(QStringLiteral("Normal approximation"), p.top), "CheckBox4");
    p.toprow->addWidget(RadioGroup4);
    p.toprow->addWidget(RadioGroup13);
    p.toprow->addWidget(CheckBox4);
    p.toprow->addStretch(1);

    PaintBox3 = new ttestpaintbox(page, "PaintBox3");
    p.graphcol->addWidget(PaintBox3, 1);

    // The limits 0 and 1000 stand in DragTo as well, which holds a dragged count between them.
    // They have to be changed together.
    LMDSpinEdit5 = Spin(p.sample, "LMDSpinEdit5", 0, 1000, 10);
    p.samplegrid->addWidget(Text(p.sample, QStringLiteral("Number of observations for a period")), 0, 0);
    p.samplegrid->addWidget(LMDSpinEdit5, 0, 1);

    Label29 = Text(p.result, QString(), "Label29");
    Label38 = Text(p.result, QString(), "Label38");
    Label39 = Text(p.result, QString(), "Label39");
    Label23 = Text(p.result, QString(), "Label23");
    Label41 = Text(p.result, QString(), "Label41");
    Button3 = HypotheseNamed(new QPushButton(QStringLiteral("Formulate"), p.result), "Button3");
    p.resultcol->addWidget(Label29);
    p.resultcol->addWidget(Label38, 0, Qt::AlignLeft);
    p.resultcol->addWidget(Label39);
    p.resultcol->addWidget(Label23);
    p.resultcol->addWidget(Label41);
    p.resultcol->addWidget(Button3, 0, Qt::AlignLeft);
    Label23->hide();
    Label41->hide();

    RadioGroup4->SetItemIndex(BothSides);
    RadioGroup13->SetItemIndex(DrawPValue);
    auto redraw = [this] { tekenpoissontoets(); };
    connect(Edit5, &QLineEdit::textChanged, this, redraw);
    connect(ComboBox4, &QComboBox::currentTextChanged, this, redraw);
    RadioGroup4->OnChange = redraw;
    RadioGroup13->OnChange = redraw;
    connect(CheckBox4, &QCheckBox::toggled, this, redraw);
    connect(LMDSpinEdit5, &QSpinBox::textChanged, this, redraw);
    PaintBox3->OnResize = [this] { tekenpoissontoets(true); };
    WireDrag(PaintBox3);
}

void Thypotheseform1::prepareform() { prepareeditorbuttons(editorbutton); }

void Thypotheseform1::SetPage(int page) {
    // A number out of range goes to the nearest page: -1 opens page 0 and 7 opens page 3. The
    // tables indexed below thus get a valid index.
    page = std::clamp(page, 0, 3);
    Notebook1->setCurrentIndex(page);
    titellabel->setText(PageTitle(page));
    helpcontext_ = HypothesisHelpContexts[page];
    // The notice is set for the page in front alone, so a change of page has to draw again.
    // Otherwise the notice of the page before would stay, or one that this page needs would be
    // absent.
    if (built_) Redraw(page);
}

int Thypotheseform1::Page() const { return Notebook1->currentIndex(); }

void Thypotheseform1::FormShow() {
    TshoweditForm::FormShow();
    if (shown_) return;
    shown_ = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    titellabel->setText(PageTitle(Page()));
    // A drawing made by SetPage before the show used the size the box had then, so the page is
    // drawn again at the first show.
    Redraw(Page());
}

void Thypotheseform1::teken(int side, QLabel* label) { label->setText(HypotheseQ(thypothesispage::SignText(side))); }

ttestpaintbox* Thypotheseform1::PaintBox(int page) const {
    switch (page) {
        case 0: return PaintBox0;
        case 1: return PaintBox1;
        case 2: return PaintBox2;
        default: return PaintBox3;
    }
}

void Thypotheseform1::bintoets(bool frompaint) { Redraw(0, frompaint); }
void Thypotheseform1::tekennormaal(bool frompaint) { Redraw(1, frompaint); }
void Thypotheseform1::tekenttoets(bool frompaint) { Redraw(2, frompaint); }
void Thypotheseform1::tekenpoissontoets(bool frompaint) { Redraw(3, frompaint); }

// The one way from a field, a choice or a resize to a drawing. frompaint is true for a resize and
// matters on page 3 alone, where it keeps a failure from opening a message box while the graph is
// being laid out.
void Thypotheseform1::Redraw(int page, bool frompaint) {
    if (!built_) return;
    // DrawPage sets texts and pictures, which can change the layout and so bring a resize that
    // calls Redraw while the first call is still running; the guard stands between the two. Pages
    // 0 and 1 have a guard each, pages 2 and 3 share one.
    common::tredrawguard& guard = page == 0 ? bezigbin : page == 1 ? bezignormaal : bezigpagina;
    // Redraw is called from slots, and an exception must not run on into Qt's event loop. It ends
    // here, with a message on page 1, and on page 3 outside a resize; the other pages stay silent.
    try {
        guard.Run([&] { DrawPage(page, frompaint); });
    } catch (const std::exception& e) {
        // Only the redraw's own faults reach here; the models catch the numerics' refusals.
        if (page == 1 || (page == 3 && !frompaint)) common::ShowMessageBox(e.what(), "", common::mtError, common::mbOK);
    }
}

void Thypotheseform1::ShowNotice(const thypothesispage& t) {
    if (!t.noticeshown) {
        faltbutton->hide();
        return;
    }
    ttestpaintbox* box = PaintBox(Page());
    // The point 20, 20 inside the graph is turned into a point of the stack, since that is the
    // notice's parent. The graph's place differs from page to page, so it is worked out each time.
    faltbutton->SetPosition(box->mapTo(Notebook1, QPoint(20, 20)));
    faltbutton->ShowMessage(HypotheseQ(t.notice));
}

// The page number has no name here because the colours are the same on each page: red for a
// rejected hypothesis, green for one that stands.
void Thypotheseform1::VerdictColours(int, bool rejected, QColor& background, QColor& text) const {
    background = rejected ? QColor(Qt::red) : QColor(Qt::green);
    text = Qt::blue;
}

void Thypotheseform1::ShowDecision(int page, const thypothesispage& t, QLabel* significance, QLabel* decision,
                                   QPushButton* formulate, bool decisionalways) {
    // Without a decision the labels and the button are left as they were; a value that could not
    // be read must not put up a new verdict.
    if (!t.decided) return;
    if (t.switches.conclusion) {
        significance->show();
        // decisionalways leaves the visibility of the decision label alone. Page 2 passes true, so
        // its label stays in view even when the profile switches the conclusion off; on the other
        // pages it comes and goes with the verdict.
        if (!decisionalways) decision->show();
        formulate->show();
        significance->setText(HypotheseQ(t.significancetext));
        QColor background, text;
        VerdictColours(page, t.rejected, background, text);
        SetColoured(significance, background, text);
        decision->setText(HypotheseQ(t.decisiontext));
    } else {
        significance->hide();
        if (!decisionalways) decision->hide();
        formulate->hide();
        decision->setText(HypotheseQ(t.decisiontext));
    }
    formulate->setEnabled(t.formulateenabled);
}

void Thypotheseform1::DrawPage(int page, bool frompaint) {
    ++redraws_[size_t(page)];
    ++depth_;
    maxdepth_ = std::max(maxdepth_, depth_);
    // The destructor lowers the depth on every way out, also when Evaluate or the drawing throws.
    // A plain decrement at the end would be skipped then, and the depth would creep up with each
    // fault.
    struct tdepth {
        int& d;
        ~tdepth() { --d; }
    } depth{depth_};
    ttestpaintbox* box = PaintBox(page);
    // The bitmap is shared by the pages, so it takes the size of this page's box before each
    // drawing. At least 50 by 50 keeps room to draw when a box has not yet been given a size.
    plaatje.SetSize(std::max(box->width(), 50), std::max(box->height(), 50));
    // Read again at each redraw, so a change in the profile shows the next time a page is drawn.
    const ttestswitches switches = ProfileTestSwitches();
    const thypothesispage* model = nullptr;
    switch (page) {
        case 0: {
            tbinomialtest& t = *Models().binomial;
            teken(RadioGroup2->ItemIndex(), Label40);
            t.p0text = HypotheseS(Edit1->text());
            t.alphatext = HypotheseS(ComboBox2->currentText());
            t.side = RadioGroup2->ItemIndex();
            t.drawchoice = RadioGroup10->ItemIndex();
            // The spin boxes go in as text, just like the edit fields, so that reading and
            // refusing a value lies with the model for all of them alike.
            t.ntext = HypotheseS(LMDSpinEdit1->cleanText());
            t.ktext = HypotheseS(LMDSpinEdit2->cleanText());
            t.normalcurve = CheckBox1->isChecked();
            t.switches = switches;
            // The order matters: the inputs first, then Evaluate, then the drawing and the labels,
            // which both read what Evaluate has left in the model. An input set after this line
            // would count only at the next redraw.
            t.Evaluate();
            pictures_[0] = DrawBinomialTest(t, plaatje);
            model = &t;
            if (t.decided) {
                // More successes than observations, as when n is lowered to 4 while k still stands
                // at 5. Such a sample cannot exist, so the verdict and the p-value go blank, the
                // verdict loses its colour and no conclusion can be asked for.
                if (t.n < t.k) {
                    Label36->setText(QString());
                    Label36->setAutoFillBackground(false);
                    Label34->setText(QString());
                    Button0->setEnabled(false);
                } else {
                    ShowDecision(0, t, Label36, Label25, Button0, false);
                    Label34->setText(HypotheseQ(t.pvaluetext));
                }
            }
            // Comes after ShowDecision, which sets the button from formulateenabled, so that a
            // failure has the last word.
            if (t.failed) Button0->setEnabled(false);
            if (t.approximationvalid) {
                Label4->setText(HypotheseQ(t.label4));
                Label21->setText(HypotheseQ(t.label21));
                Label4->setVisible(CheckBox1->isChecked());
                Label21->setVisible(CheckBox1->isChecked() && t.label21shown);
            } else {
                Label4->hide();
                Label21->hide();
            }
            break;
        }
        case 1: {
            tztest& t = *Models().z;
            teken(RadioGroup1->ItemIndex(), Label37);
            t.mu0text = HypotheseS(Edit2->text());
            t.sigmatext = HypotheseS(Edit3->text());
            t.meantext = HypotheseS(Edit4->text());
            t.alphatext = HypotheseS(ComboBox7->currentText());
            t.ntext = HypotheseS(LMDSpinEdit4->cleanText());
            t.side = RadioGroup1->ItemIndex();
            t.drawchoice = RadioGroup11->ItemIndex();
            t.switches = switches;
            t.Evaluate();
            pictures_[1] = DrawZTest(t, plaatje);
            model = &t;
            ShowDecision(1, t, Label12, Label28, Button1, false);
            if (t.decided) PaintBox5->SetText(t.pwaardescherm);
            break;
        }
        case 2: {
            tttest& t = *Models().t;
            teken(RadioGroup3->ItemIndex(), Label42);
            t.mu0text = HypotheseS(Edit6->text());
            t.meantext = HypotheseS(Edit8->text());
            t.sdtext = HypotheseS(Edit7->text());
            t.alphatext = HypotheseS(ComboBox3->currentText());
            t.ntext = HypotheseS(LMDSpinEdit3->cleanText());
            t.side = RadioGroup3->ItemIndex();
            t.drawchoice = radiogroup12->ItemIndex();
            t.normalcurve = CheckBox2->isChecked();
            t.switches = switches;
            t.Evaluate();
            pictures_[2] = DrawTTest(t, plaatje);
            model = &t;
            // The true keeps Label5 in view whatever the profile says about conclusions.
            ShowDecision(2, t, Label24, Label5, Button2, true);
            if (t.decided) {
                Label11->setText(HypotheseQ(t.pvaluetext));
                PaintBox4->SetText(t.ComputationText());
            }
            break;
        }
        default: {
            tpoissontest& t = *Models().poisson;
            teken(RadioGroup4->ItemIndex(), Label43);
            t.lambdatext = HypotheseS(Edit5->text());
            t.alphatext = HypotheseS(ComboBox4->currentText());
            t.ktext = HypotheseS(LMDSpinEdit5->cleanText());
            t.side = RadioGroup4->ItemIndex();
            t.drawchoice = RadioGroup13->ItemIndex();
            t.normalcurve = CheckBox4->isChecked();
            t.switches = switches;
            t.Evaluate();
            pictures_[3] = DrawPoissonTest(t, plaatje);
            model = &t;
            ShowDecision(3, t, Label38, Label39, Button3, false);
            if (t.decided) Label29->setText(HypotheseQ(t.pvaluetext));
            if (t.approximationvalid && CheckBox4->isChecked()) {
                Label23->setText(HypotheseQ(t.label23));
                Label41->setText(HypotheseQ(t.label41));
                Label23->show();
                Label41->setVisible(t.label41shown);
            } else if (!CheckBox4->isChecked()) {
                Label23->hide();
                Label41->hide();
            }
            break;
        }
    }
    box->SetPicture(plaatje.Image());
    // A page behind the one in front can be drawn too: startenhypothesemean fills the t-test
    // fields while page 0 is still in front. Its notice would then be placed on the graph of
    // another page.
    if (page == Page()) ShowNotice(*model);
    // A refusal of the numerics: pages 0 and 2 keep silent, pages 1 and 3 say it (page 3 not
    // while its graph paints itself).
    if (model->failed && (page == 1 || (page == 3 && !frompaint)))
        common::ShowMessageBox(model->failure, "", common::mtError, common::mbOK);
}

// ------------------------------------------------------------------------------- dragging
void Thypotheseform1::WireDrag(ttestpaintbox* box) {
    box->OnMousePress = [this, box](QMouseEvent* e) {
        if (box != PaintBox(Page())) return;
        // With Control held down a press does not start a drag; the event filter keeps the same
        // rule.
        if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::ControlModifier)) return;
        const ttestpicture& p = pictures_[size_t(Page())];
        // marker says whether the last drawing has a line at all; without one lijnx means nothing.
        // The reach is 9 pixels to either side, as for the hand cursor below.
        if (p.marker && std::abs(int(e->position().x()) - p.lijnx) < 10) dragging_ = true;
    };
    box->OnMouseMove = [this, box](QMouseEvent* e) {
        if (box != PaintBox(Page())) return;
        const int x = int(e->position().x());
        if (dragging_) {
            DragTo(x);
            return;
        }
        const ttestpicture& p = pictures_[size_t(Page())];
        box->setCursor(p.marker && std::abs(x - p.lijnx) <= 9 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    box->OnMouseRelease = [this, box](QMouseEvent* e) {
        if (!dragging_) return;
        dragging_ = false;
        // Undoes the grabMouse of StartDragAt. Without it the graph would go on getting the mouse
        // events meant for other widgets after the drag has ended.
        box->releaseMouse();
        DragTo(int(e->position().x()));
    };
}

void Thypotheseform1::StartDragAt(int x) {
    const ttestpicture& p = pictures_[size_t(Page())];
    if (!p.marker || std::abs(x - p.lijnx) >= 10) return;
    dragging_ = true;
    // The press landed on another widget, which would then also get the moves and the release.
    // Grabbing the mouse sends them to the graph, whose handlers from WireDrag carry the drag on
    // and end it.
    PaintBox(Page())->grabMouse();
}

bool Thypotheseform1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ControlModifier)) {
            StartDragAt(int(e->position().x()));
            // Returning true stops the event, so the widget that was pressed, for instance
            // Button2, does not act on a press that has become a drag. A press away from the line
            // goes on to the widget as usual.
            if (dragging_) return true;
        }
    }
    return TshoweditForm::eventFilter(watched, event);
}

void Thypotheseform1::DragTo(int x) {
    const int page = Page();
    const ttestpicture& p = pictures_[size_t(page)];
    // Until a drawing with a scale has been made, a pixel stands for no value.
    if (!p.mapped) return;
    // p refers into pictures_, and setting a field below redraws the page and replaces that entry.
    // The value is therefore taken out first, and p is not used after it.
    const extended v = p.ValueAt(x);
    switch (page) {
        case 0: {
            // Beyond n or below 0 the drag is refused: the count stays.
            const int64_t r = rtl::Round(v);
            if (r < 0 || r > LMDSpinEdit1->value()) return;
            if (r != LMDSpinEdit2->value()) LMDSpinEdit2->setValue(int(r));
            break;
        }
        // The axis of this page is in units of the mean itself, so the value goes into the field
        // without conversion.
        case 1: Edit4->setText(HypotheseQ(FormatReal(-1, v))); break;
        case 2: {
            // The axis of this page is in t units while the field holds a mean, so t is turned
            // back with mean = mu + t * s / sqrt(n). With mu 0, s 7 and n 5, a line dragged to t =
            // 2 gives about 6.26. If mu or s is no number the drag changes nothing.
            extended mu = 0, s = 0;
            std::string message;
            if (!TextToReal(HypotheseS(Edit6->text()), mu, message) || !TextToReal(HypotheseS(Edit7->text()), s, message)) return;
            Edit8->setText(HypotheseQ(FormatReal(-1, mu + v * s / std::sqrt(extended(LMDSpinEdit3->value())))));
            break;
        }
        default: {
            const int64_t r = rtl::Round(v);
            // A drag past the limits is held at them here, so -3 becomes 0 and 1200 becomes 1000.
            // Page 0 differs: there such a drag is ignored and the count stays.
            if (r != LMDSpinEdit5->value()) LMDSpinEdit5->setValue(int(std::clamp<int64_t>(r, 0, 1000)));
            break;
        }
    }
}

// ------------------------------------------------------------------------------- conclusion
std::vector<std::string> Thypotheseform1::ConclusionLines(int page) {
    DrawPage(page, false);  // the models read the fields as they stand now
    tconclusiontexts f;
    f.title = HypotheseS(titellabel->text());
    const tmodels& m = Models();
    switch (page) {
        case 0:
            f.subject = HypotheseS(Edit9->text());
            f.statistic = HypotheseS(ComboBox5->currentText());
            f.alpha = HypotheseS(ComboBox2->currentText());
            // The level and the p-value are read as text from the screen, so the conclusion
            // repeats the figures just as the user sees them there.
            f.pvalue = HypotheseS(Label34->text());
            // Leaving the switch leads to the empty list at the end, on which sendtortf opens
            // nothing. Each page has this test, because the conclusion is built from results that
            // exist only after a decision.
            if (!m.binomial->decided || m.binomial->noticeshown) break;
            return BinomialConclusion(f, *m.binomial);
        case 1:
            f.alpha = HypotheseS(ComboBox7->currentText());
            if (!m.z->decided || m.z->noticeshown) break;
            return ZTestConclusion(f, *m.z);
        case 2:
            f.alpha = HypotheseS(ComboBox3->currentText());
            f.pvalue = HypotheseS(Label11->text());
            if (!m.t->decided || m.t->noticeshown) break;
            return TTestConclusion(f, *m.t);
        default:
            f.subject = HypotheseS(Edit10->text());
            f.alpha = HypotheseS(ComboBox4->currentText());
            f.pvalue = HypotheseS(Label29->text());
            if (!m.poisson->decided || m.poisson->noticeshown) break;
            return PoissonConclusion(f, *m.poisson);
    }
    return {};
}

void Thypotheseform1::Button0Click() { sendtortf(ConclusionLines(0)); }
void Thypotheseform1::Button1Click() { sendtortf(ConclusionLines(1)); }
void Thypotheseform1::Button2Click() { sendtortf(ConclusionLines(2)); }
void Thypotheseform1::Button3Click() { sendtortf(ConclusionLines(3)); }

void Thypotheseform1::sendtortf(std::vector<std::string> lines) {
    if (lines.empty()) return;  // a field is no number: the notice says so, nothing opens
    // Works on the list itself, so the loop below joins the converted lines and not the plain
    // ones.
    LinesToRtf(lines);
    std::string rtf;
    for (const std::string& l : lines) rtf += l + "\r\n";
    // The editor window belongs to the common code and gets what it needs from this program
    // through these hooks: the permission to print, the way to the word processor, the help and
    // the data folder. They must be complete before the form is made, since they are moved into
    // it.
    common::trtfformhooks hooks;
    hooks.printingallowed = [] { return PrintingAllowed(); };
    hooks.sendtoword = [] { woordForm().rtfnaarword(); };
    hooks.showhelp = [](int context) { ShowHelpTopic(context); };
    hooks.datafolder = DataFolder;
    hooks.printtitle = "Tabulon:  Hypothese";
    common::Trtfform form(this, std::move(hooks));
    form.SetHelpContext(HypothesisHelpContexts[Page()]);
    form.LoadRtf(rtf);
    // Blocks until the editor is closed; the form is a local object and goes away when this method
    // returns.
    form.exec();
}

// ------------------------------------------------------------------------------- tool bar
QImage Thypotheseform1::OutputPicture() { return common::WindowPicture(this, ToolBar1); }

void Thypotheseform1::OutputClick() { ShowBitmapOutput(OutputPicture(), this); }

void Thypotheseform1::HelpClick() {
    helpcontext_ = HypothesisHelpContexts[Page()];
    ShowHelpTopic(helpcontext_);
}

void Thypotheseform1::InfoClick() {
    const int page = Page();
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(HypotheseGeneralHint), QPoint(20, 240));
    // The line's x counts from the left edge of the graph, and the hint is placed in the window,
    // so the point is mapped first. A line at 300 in a graph that starts 10 pixels into the window
    // puts the hint at 310.
    const int x = PaintBox(page)->mapTo(this, QPoint(pictures_[size_t(page)].lijnx, 0)).x();
    hints->ShowAt(QStringLiteral("shintslepen"), QString::fromLatin1(DragHints[page]), QPoint(x, height() * 2 / 3));
    // A null entry means that the page has no field to point at, and the hint is left out; this is
    // so for page 2.
    QWidget* inputs[4] = {ComboBox5, Edit4, nullptr, LMDSpinEdit5};
    if (inputs[page])
        hints->ShowPointingAt(QStringLiteral("shintinvullen"), QString::fromLatin1(InputHints[page]), inputs[page]);
    QPushButton* formulate[4] = {Button0, Button1, Button2, Button3};
    hints->ShowPointingAt(QStringLiteral("shintconclusie"), QString::fromLatin1(ConclusionHint), formulate[page]);
}

void startenhypothese(int page) {
    auto* window = new Thypotheseform1;
    window->prepareform();
    // The window is fully built by now, so this call also draws the page.
    window->SetPage(page);
    window->ShowModal();
}

// The test of a mean on another window's figures: the t-test page, filled in.
void startenhypothesemean(QWidget* owner, const tmeantest& test) {
    auto* window = new Thypotheseform1(owner);
    window->prepareform();
    // Each field that changes here redraws page 2, though it is not yet in front; the last one
    // gives a drawing with all the new figures. SetPage comes after them, so the page appears
    // filled in. The spin box holds n to the range 2 to 10000 that BuildPage2 gave it.
    window->Edit6->setText(codec::ToQString(test.hypothesised));
    window->LMDSpinEdit3->setValue(test.n);
    window->Edit8->setText(codec::ToQString(test.mean));
    window->Edit7->setText(codec::ToQString(test.sd));
    window->SetPage(2);
    window->ShowModal();
}

}  // namespace stats

// One window serves the four module codes, which differ in the page they open. The last
// registration offers the filled-in t-test to windows that have a mean to test.
STATS_REGISTER_MODULE(stats::BinomialTestModuleCode, [](int&) { stats::startenhypothese(0); })
STATS_REGISTER_MODULE(stats::ZTestModuleCode, [](int&) { stats::startenhypothese(1); })
STATS_REGISTER_MODULE(stats::TTestModuleCode, [](int&) { stats::startenhypothese(2); })
STATS_REGISTER_MODULE(stats::PoissonTestModuleCode, [](int&) { stats::startenhypothese(3); })
STATS_REGISTER_MEAN_TEST_WINDOW(stats::startenhypothesemean)
