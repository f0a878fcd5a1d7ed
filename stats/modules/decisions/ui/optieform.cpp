/*
 * Runs the window that values a call or put option on a tree of stock prices, and the dialog that
 * turns Cox, Ross and Rubinstein inputs into rates for that tree. One toption model holds the
 * numbers; the controls write into it and then ask for a new picture. Changes to the tree's shape
 * go through Rebuild, other changes straight to Redraw, which shows either the model's complaint
 * or the picture. The scroll box calls DrawVisible back with the bitmap to draw on. The
 * constructor asks for no drawing itself, so prepareform has to run before the window is shown.
 */
#include "stats/modules/decisions/ui/optieform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/onscreen.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "platform/codec/codec.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

QString NumberText(extended v) { return codec::ToQString(rtl::FloatToStr(v)); }

QSpinBox* Spin(QWidget* parent, const char* name, int minimum, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // The range goes before the value: a QSpinBox clamps to the range it has at that moment, 0 to
    // 99 by default, so a larger start value would be cut off.
    s->setRange(minimum, 1000000);
    s->setValue(value);
    return s;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// A rate of 15 digits stands whole: the field grows to it and shows it from its start.
void OptionShowNumber(QLineEdit* e, const QString& text)
{
    e->setText(text);
    e->setCursorPosition(0);
    const int need = e->fontMetrics().horizontalAdvance(text) + 16;
    // The width only grows. A shorter number later leaves the field as wide as it was, so the
    // column does not jump while rates change.
    if (e->minimumWidth() < need) e->setMinimumWidth(need);
}

// Takes a character code of the Symbol font and shows its Unicode letter in the ordinary font: 'm'
// becomes a mu, 's' a sigma. The cast to unsigned char keeps codes above 127 from turning negative
// where char is signed.
QLabel* SymbolLabel(QWidget* parent, char c)
{
    return new QLabel(QString(QChar(char16_t(canvas::SymbolCharToUnicode(static_cast<unsigned char>(c))))), parent);
}

}  // namespace

// Needs T above 0 and i above -1, which the caller checks. The results are rates, growth factors
// less 1, in the form the model's fields take. With the dialog's starting values (mu 0.10, sigma
// 0.03, i 0.04, m 10, T 10) it gives 100 layers, up about 0.01968, down about 0.00051 and interest
// about 0.00393.
tcoxrates CoxRossRubinstein(extended mu, extended sigma, extended i, int32_t m, int32_t T)
{
    tcoxrates r;
    r.layers = m * T;
    // extended(1) forces a real division; with a plain integer 1 the quotient would be 0 for every
    // T above 1 and sigma would drop out.
    r.up = std::exp(mu / T + sigma * std::sqrt(extended(1) / T)) - 1;
    r.down = std::exp(mu / T - sigma * std::sqrt(extended(1) / T)) - 1;
    // The T-th root of 1 + i, taken through the logarithm: compounding the result T times gives 1
    // + i again, as 1.00393 to the power 10 is about 1.04.
    r.interest = std::exp(std::log(1 + i) / T) - 1;
    return r;
}

// The dialog only collects input: OK accepts whatever is typed, and Button1Click reads and checks
// the texts afterwards. The starting values are therefore texts too, and have to be readable by
// TextToReal.
Tcoxform::Tcoxform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tcoxform"));
    setWindowTitle(QStringLiteral("Cox, Ross and Rubenstein"));
    auto* form = new QFormLayout(this);
    Edit6 = Edit(this, "Edit6", QStringLiteral("0,10"));
    Edit7 = Edit(this, "Edit7", QStringLiteral("0,03"));
    Edit8 = Edit(this, "Edit8", QStringLiteral("0,04"));
    // Subintervals and expiration date start at 1: a date of 0 would divide by zero.
    LMDSpinEdit1 = Spin(this, "LMDSpinEdit1", 1, 10);
    LMDSpinEdit2 = Spin(this, "LMDSpinEdit2", 1, 10);
    form->addRow(SymbolLabel(this, 'm'), Edit6);
    form->addRow(SymbolLabel(this, 's'), Edit7);
    form->addRow(new QLabel(QStringLiteral("interest"), this), Edit8);
    form->addRow(new QLabel(QStringLiteral("Number of subintervals"), this), LMDSpinEdit1);
    form->addRow(new QLabel(QStringLiteral("Expiration date"), this), LMDSpinEdit2);
    auto* buttons = new QHBoxLayout;
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(OKBtn);
    form->addRow(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The order matters here: controls first, then the model, then the controls filled from the model,
// and the signals connected last. The handlers and the drawer use model_ without testing it, so it
// must exist before they are attached.
Toptieform::Toptieform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("Toptieform"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1100, 750);
    auto* main = new QVBoxLayout(this);
    auto* titel = new common::ttitlepanel(this);
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    // The settings scroll where a low screen leaves them short.
    QVBoxLayout* side = common::AddColumnThatScrollsWhenShort(*body, this);
    // Adds each group to the side column at once, so the order of the calls is the order on the
    // screen. The group comes back without a layout; the caller must give it one.
    auto group = [&](const char* name, const char* title) {
        auto* g = new QGroupBox(QString::fromLatin1(title), this);
        g->setObjectName(QString::fromLatin1(name));
        side->addWidget(g);
        return g;
    };
    // Needs a group that already has a layout, since g->layout() is null otherwise. Radio buttons
    // with the same parent exclude each other, so no button group is needed.
    auto radio = [](QGroupBox* g, const char* name, const char* text) {
        auto* r = new QRadioButton(QString::fromLatin1(text), g);
        r->setObjectName(QString::fromLatin1(name));
        g->layout()->addWidget(r);
        return r;
    };

    GroupBox1 = group("GroupBox1", "Tree");
    auto* tl = new QFormLayout(GroupBox1);
    LMDSpinEdit1 = Spin(GroupBox1, "LMDSpinEdit1", 0, 3);
    tl->addRow(new QLabel(QStringLiteral("Number of layers"), GroupBox1), LMDSpinEdit1);
    RadioGroup2 = new QGroupBox(QStringLiteral("Kind of tree"), GroupBox1);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    // The layout installs itself in its parent and is owned by it, which is why the pointer is not
    // kept; radio finds it again through layout().
    new QVBoxLayout(RadioGroup2);
    FullTree = radio(RadioGroup2, "FullTree", "full tree");
    Recombinant = radio(RadioGroup2, "Recombinant", "recombinant");
    tl->addRow(RadioGroup2);

    GroupBox2 = group("GroupBox2", "Market");
    auto* ml = new QFormLayout(GroupBox2);
    Edit1 = Edit(GroupBox2, "Edit1");
    Edit2 = Edit(GroupBox2, "Edit2");
    ml->addRow(new QLabel(QStringLiteral("Good stock (Bull market)"), GroupBox2), Edit1);
    ml->addRow(new QLabel(QStringLiteral("Bad stock (Bear market)"), GroupBox2), Edit2);

    GroupBox3 = group("GroupBox3", "Prices");
    auto* pl = new QFormLayout(GroupBox3);
    Edit3 = Edit(GroupBox3, "Edit3");
    Edit5 = Edit(GroupBox3, "Edit5");
    Edit4 = Edit(GroupBox3, "Edit4");
    pl->addRow(new QLabel(QStringLiteral("Bond interest rate"), GroupBox3), Edit3);
    pl->addRow(new QLabel(QStringLiteral("Price stock"), GroupBox3), Edit5);
    pl->addRow(new QLabel(QStringLiteral("Expiration price"), GroupBox3), Edit4);

    GroupBox4 = group("GroupBox4", "View");
    auto* vl = new QVBoxLayout(GroupBox4);
    // The text colour doubles as the legend of the picture: the constructor later reads WindowText
    // back from the palette into the model's colours. Changing the colour given here changes both.
    // ButtonText is set as well because the palette role used for a check box's text can differ
    // between styles.
    auto view = [&](const char* name, const char* text, canvas::TColor colour) {
        auto* c = new QCheckBox(QString::fromLatin1(text), GroupBox4);
        c->setObjectName(QString::fromLatin1(name));
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, canvas::ToQColor(colour));
        p.setColor(QPalette::ButtonText, canvas::ToQColor(colour));
        c->setPalette(p);
        vl->addWidget(c);
        return c;
    };
    CheckBox1 = view("CheckBox1", "Real value Stock", canvas::clBlack);
    CheckBox2 = view("CheckBox2", "Present value Stock", canvas::clMaroon);
    CheckBox3 = view("CheckBox3", "Real value option", canvas::clFuchsia);
    CheckBox4 = view("CheckBox4", "Present value option", canvas::clRed);
    CheckBox5 = view("CheckBox5", "Portfolio", canvas::clBlue);

    Button1 = new QPushButton(QStringLiteral("Cox, Ross and Rubenstein"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    side->addWidget(Button1);

    RadioGroup1 = group("RadioGroup1", "Kind of option");
    new QVBoxLayout(RadioGroup1);
    CallOption = radio(RadioGroup1, "CallOption", "Call option");
    PutOption = radio(RadioGroup1, "PutOption", "Put option");
    side->addStretch(1);

    ScrollBox1 = new widgets::TScrolledPicture(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->PaintBox()->setObjectName(QStringLiteral("PaintBox1"));
    body->addWidget(ScrollBox1, 1);
    faltbutton = new common::trednotice(ScrollBox1);

    // The model and the controls from its values.
    // The model draws on the visible bitmap, handed over at each drawing.
    model_ = std::make_unique<toption>(nullptr);
    toption& o = *model_;
    updating_ = true;
    OptionShowNumber(Edit1, NumberText(o.upRate));
    OptionShowNumber(Edit2, NumberText(o.downRate));
    OptionShowNumber(Edit3, NumberText(o.interest));
    OptionShowNumber(Edit5, NumberText(o.stockPrice));
    OptionShowNumber(Edit4, NumberText(o.strike));
    // Position i means the same item in views, shown, o.colours and the flags array of the toggle
    // handler below. Index 2, for example, is CheckBox3, showOption and the fuchsia colour. A new
    // item has to take the same place in all of them.
    QCheckBox* views[5] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    const bool shown[5] = {o.showStock, o.showStockPv, o.showOption, o.showOptionPv, o.showPortfolio};
    for (int i = 0; i < 5; ++i) {
        views[i]->setChecked(shown[i]);
        o.colours[i] = canvas::FromQColor(views[i]->palette().color(QPalette::WindowText));
    }
    LMDSpinEdit1->setValue(o.layers);
    (o.recombinant ? Recombinant : FullTree)->setChecked(true);
    (o.isCall ? CallOption : PutOption)->setChecked(true);
    updating_ = false;
    setWindowTitle(QStringLiteral("Call and put option"));

    ScrollBox1->SetDrawer([this](canvas::tbitmap& visible, int ox, int oy) { DrawVisible(visible, ox, oy); });
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit5, Edit4})
        connect(e, &QLineEdit::textChanged, this, [this, e] { EditChanged(e); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_)
            return;
        model_->layers = v;
        Rebuild();
    });
    // One connection serves both buttons: choosing FullTree switches Recombinant off, and that
    // arrives here as on = false. The kind of tree changes the nodes, hence Rebuild.
    connect(Recombinant, &QRadioButton::toggled, this, [this](bool on) {
        if (updating_)
            return;
        model_->recombinant = on;
        Rebuild();
    });
    // Choosing PutOption arrives as on = false. The nodes stay as they are, so a new valuation and
    // drawing are enough.
    connect(CallOption, &QRadioButton::toggled, this, [this](bool on) {
        if (updating_)
            return;
        model_->isCall = on;
        Redraw();
    });
    for (int i = 0; i < 5; ++i)
        connect(views[i], &QCheckBox::toggled, this, [this, i](bool on) {
            toption& m = *model_;
            bool* flags[5] = {&m.showStock, &m.showStockPv, &m.showOption, &m.showOptionPv, &m.showPortfolio};
            *flags[i] = on;
            Redraw();
        });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { ShowBitmapOutput(Picture(), this); });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(OptionHelpContext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
}

Toptieform::~Toptieform() = default;

// Gives a reference to the scroll box's bitmap, not a copy, so it must not be kept beyond the life
// of the window.
const canvas::tbitmap& Toptieform::Picture() const { return ScrollBox1->Visible(); }

void Toptieform::prepareform()
{
    prepareeditorbuttons(editorbutton);
    Redraw();
}

// For changes in the number of layers or the kind of tree. The nodes must be made anew before
// Redraw values them.
void Toptieform::Rebuild()
{
    model_->BuildNodes();
    Redraw();
}

// Runs at every keystroke, so half-typed text is normal: when it cannot be read, or is not finite,
// the model keeps its last good number, the picture stays and no message appears.
void Toptieform::EditChanged(QLineEdit* edit)
{
    if (updating_)
        return;
    extended v = 0;
    std::string error;
    if (!TextToReal(codec::FromQString(edit->text()), v, error) || !std::isfinite(v))
        return;
    toption& o = *model_;
    if (edit == Edit1)
        o.upRate = v;
    else if (edit == Edit2)
        o.downRate = v;
    else if (edit == Edit3)
        o.interest = v;
    else if (edit == Edit5)
        o.stockPrice = v;
    else
        o.strike = v;
    Redraw();
}

// A problem hides the picture and returns before Valuate, so the model is never valued here with
// numbers it rejects. Once the input is good again, the notice goes and the picture returns.
void Toptieform::Redraw()
{
    const std::string problem = model_->ValuationProblem();
    if (!problem.empty()) {
        faltbutton->ShowMessage(codec::ToQString(problem));
        ScrollBox1->PaintBox()->hide();
        return;
    }
    faltbutton->hide();
    ScrollBox1->PaintBox()->show();
    model_->Valuate();
    ScrollBox1->Redraw();
}

void Toptieform::DrawVisible(canvas::tbitmap& visible, int offsetx, int offsety)
{
    toption& o = *model_;
    // Tested again because the scroll box calls this function itself and need not come by way of
    // Redraw.
    if (!o.ValuationProblem().empty())
        return;
    o.bitmap = &visible;
    o.viewWidth = visible.Width();
    o.viewHeight = visible.Height();
    // At least 1, so a profile thickness of 0 still gives a visible line.
    o.penWidth = std::max(1, int(ActiveProfile().selbol_lijndikte));
    // The bitmap, view size and pen width are set before Layout, and paintWidth and paintHeight
    // are read only after it, so that the scroll box gets the size belonging to this drawing.
    o.Layout(offsetx, offsety);
    ScrollBox1->SetPictureSize(o.paintWidth, o.paintHeight);
    o.Draw();
}

void Toptieform::Button1Click()
{
    // Made at first use and kept, so the dialog opens again with what was typed before, even after
    // Cancel. The window is its parent and deletes it.
    if (!coxform)
        coxform = new Tcoxform(this);
    if (execdialog(*coxform) != QDialog::Accepted)
        return;
    extended mu = 0, sigma = 0, i = 0;
    std::string error;
    if (!TextToReal(codec::FromQString(coxform->Edit6->text()), mu, error) ||
        !TextToReal(codec::FromQString(coxform->Edit7->text()), sigma, error) ||
        !TextToReal(codec::FromQString(coxform->Edit8->text()), i, error))
        return;
    const int32_t T = coxform->LMDSpinEdit2->value(), m = coxform->LMDSpinEdit1->value();
    // Guards the division by T and the logarithm of 1 + i, which has no finite value from i = -1
    // downwards.
    if (T <= 0 || i <= -1)
        return;
    const tcoxrates r = CoxRossRubinstein(mu, sigma, i, m, T);
    // Very large inputs can make exp overflow to infinity; the window and model are then left as
    // they were.
    if (!std::isfinite(r.up) || !std::isfinite(r.down) || !std::isfinite(r.interest))
        return;
    // The model gets the number of layers through valueChanged, which also rebuilds the nodes.
    // When the number is unchanged no signal comes, and none is needed. Until the last Redraw
    // below, drawings on the way may mix old and new rates.
    LMDSpinEdit1->setValue(r.layers);
    OptionShowNumber(Edit1, NumberText(r.up));
    OptionShowNumber(Edit2, NumberText(r.down));
    OptionShowNumber(Edit3, NumberText(r.interest));
    // Changing the texts above has already sent the written, rounded numbers through EditChanged.
    // The unrounded rates are stored over them last, so the valuation does not depend on the
    // digits shown.
    toption& o = *model_;
    o.upRate = r.up;
    o.downRate = r.down;
    o.interest = r.interest;
    Redraw();
}

// The maximized state is set before prepareform, and prepareform makes the first valuation before
// ShowModal brings up the window.
void startenopties()
{
    auto* window = new Toptieform;
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// Ties the module code to startenopties; the int the registry passes is not used. The line stands
// outside the namespace, so its names carry stats::.
STATS_REGISTER_MODULE(stats::OptionModuleCode, [](int&) { stats::startenopties(); })
