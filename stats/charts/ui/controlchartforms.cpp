/*
 * Lets the user choose variables for a control chart and shows it in a modal window, whose values
 * and confidence level can be edited. An opener runs a choice dialog, hands the choice to a chart
 * window and shows that window only when prepareform succeeds. The shared base class owns the
 * bitmap, the axes and the level; the derived windows own the chart data and supply it through
 * Picture. An accepted edit changes the chart and calls tekenkaart, which renders the bitmap and
 * asks the paint box to show it. Texts and buttons set by the code are written while muted is on,
 * so their handlers ignore them. Variables are kept as handles and looked up again at each use.
 */
#include "stats/charts/ui/controlchartforms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/multivarform.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

QString ControlchartformsQ(const std::string& s) { return codec::ToQString(s); }

// Returns the widget in its own type, so that it can be created, named and assigned in one
// expression.
template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Push buttons in a dialog are auto-default, which would let Enter in an edit field press one of
// them; that is switched off here. Tselpkaartform makes its OK button the default explicitly.
QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* hint)
{
    auto* b = Named(new QPushButton(QString::fromLatin1(text), parent), name);
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoDefault(false);
    return b;
}

// The result depends on the data set that is current at the moment of the call, so callers must
// allow for null and should not keep the pointer.
tvariabele* Resolve(const tvariablehandle& h) { return h.Find(CurrentDataSet.get()); }

const char* const NotEnoughText = "Not enough observations";
const char* const TooSmallText = "Variance too small";

}  // namespace

// The chart's paint box: a paint shows the bitmap, drawn anew when the box changed size.
class tcontrolpaintbox : public QWidget {
public:
    tcontrolpaintbox(tcontrolchartwindow* form, QWidget* parent) : QWidget(parent), form_(form)
    {
        // Keeps the box above the 50-pixel floor in Render. A box 40 wide would get a bitmap 50
        // wide, the sizes would never match, and each paint would draw the chart anew.
        setMinimumSize(200, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!form_->Ready()) return;
        // Covers the first paint and each resize. A changed value does not alter the size, so it
        // has to be rendered by tekenkaart.
        if (form_->bitmap_.Width() != width() || form_->bitmap_.Height() != height()) form_->Render();
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, form_->bitmap_.Image());
    }

private:
    tcontrolchartwindow* form_;
};

// ------------------------------------------------------------------------ shared window
tcontrolchartwindow::tcontrolchartwindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Statistical Process Control"));
    resize(760, 520);
    auto* outer = new QHBoxLayout(this);
    PaintBox1 = Named(new tcontrolpaintbox(this, this), "PaintBox1");
    outer->addWidget(PaintBox1, 1);

    auto* side = new QWidget(this);
    side->setFixedWidth(190);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    // Left empty here; the derived constructors fill the values panel with their own fields.
    values_ = new QWidget(side);
    column->addWidget(values_);

    RadioGroup1 = Named(new QGroupBox(QStringLiteral("Select chart"), side), "RadioGroup1");
    auto* radios = new QVBoxLayout(RadioGroup1);
    RadioButton0 = Named(new QRadioButton(RadioGroup1), "RadioButton0");
    RadioButton1 = Named(new QRadioButton(RadioGroup1), "RadioButton1");
    radios->addWidget(RadioButton0);
    radios->addWidget(RadioButton1);
    // This and the starting level below are set before the signals are connected, so no handler,
    // and no virtual function behind it, runs during construction.
    RadioButton0->setChecked(true);
    column->addWidget(RadioGroup1);

    Label3 = Named(new QLabel(QStringLiteral("Confidence level"), side), "Label3");
    column->addWidget(Label3);
    ComboBox1 = Named(new QComboBox(side), "ComboBox1");
    ComboBox1->setEditable(true);
    for (extended level : ConfidenceLevels) ComboBox1->addItem(ControlchartformsQ(rtl::FloatToStr(level)));
    ComboBox1->setCurrentIndex(2);
    column->addWidget(ComboBox1);
    column->addStretch(1);

    SpeedButton1 = Named(new QToolButton(side), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("Original"));
    SpeedButton1->setToolTip(QStringLiteral("Original"));
    column->addWidget(SpeedButton1);
    BitBtn4 = Button(side, "BitBtn4", "Output", "Output");
    BitBtn2 = Button(side, "BitBtn2", "Word", "Word");
    helpbtn = Button(side, "helpbtn", "Help", "Help");
    OKBtn = Button(side, "OKBtn", "Close", "Close");
    for (QPushButton* b : {BitBtn4, BitBtn2, helpbtn, OKBtn}) column->addWidget(b);
    outer->addWidget(side);

    // One button is enough: its toggled signal fires when it is checked and when it is unchecked,
    // so each switch of chart calls ChartKindChanged once.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { ChartKindChanged(); });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &tcontrolchartwindow::LevelChanged);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { OriginalClick(); });
    // The output is the bitmap as last rendered, thus in the size the chart has on screen.
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        if (Ready()) ShowBitmapOutput(bitmap_, this);
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (Ready()) woordForm().plaatjenaarword(bitmap_.Image());
    });
    connect(helpbtn, &QPushButton::clicked, this, [] { ShowHelpTopic(ControlChartHelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

tcontrolchartwindow::~tcontrolchartwindow() = default;

// Draws into the bitmap and does not ask for a repaint, because paintEvent calls it as well and
// would otherwise keep triggering itself.
void tcontrolchartwindow::Render()
{
    bitmap_.SetSize(std::max(PaintBox1->width(), 50), std::max(PaintBox1->height(), 50));
    DrawControlChart(bitmap_, Picture(), horizontalaxis, verticalaxis);
}

// To be called after every change to the chart's data. Update alone would show the old bitmap,
// since paintEvent renders only on a change of size. Before the window is ready this does nothing.
void tcontrolchartwindow::tekenkaart()
{
    if (!Ready()) return;
    Render();
    PaintBox1->update();
}

// Takes both axis ranges from the picture of the chart as it stands, so prepareform calls it after
// the chart is built and its alpha is set.
void tcontrolchartwindow::zetgrenzen()
{
    const tcontrolchartpicture p = Picture();
    horizontalaxis.horizontal = true;
    verticalaxis.horizontal = false;
    horizontalaxis.tickcount = verticalaxis.tickcount = 5;
    ScaleControlAxis(horizontalaxis, p.horizontaldecimals, p.horizontalmin, p.horizontalmax);
    ScaleControlAxis(verticalaxis, p.verticaldecimals, p.limits.bottom, p.limits.top);
}

// Without muting, setText would run the edit's handler and the rounded text would replace the
// exact value: 1.23456 shown as 1.235 would come back as 1.235. The earlier state is restored, not
// simply false, so a call inside an already muted stretch does not end it.
void tcontrolchartwindow::WriteMuted(QLineEdit* edit, const std::string& text)
{
    const bool was = muted;
    muted = true;
    edit->setText(ControlchartformsQ(text));
    muted = was;
}

// From here on LevelChanged writes to this alpha, so it must belong to a chart that lives as long
// as the window is in use.
void tcontrolchartwindow::ResetLevel(extended& alpha)
{
    alphaInUse = &alpha;
    const bool was = muted;
    muted = true;
    // Choosing an item also replaces the edit text, which is why the starting level is written
    // after it.
    ComboBox1->setCurrentIndex(2);
    ComboBox1->setEditText(ControlchartformsQ(rtl::FloatToStr(StartConfidence)));
    muted = was;
    // Written directly, because LevelChanged ignores the muted change of the combo box.
    alpha = 0.001L;
}

// Runs at every keystroke. Text that is not a number leaves the chart with its last level.
void tcontrolchartwindow::LevelChanged(const QString& text)
{
    if (muted || !alphaInUse) return;
    extended x = 0;
    std::string error;
    if (!TextToReal(codec::FromQString(text), x, error)) return;
    // Accepts levels strictly between 0 and 1. While 0.95 is typed, 0 is passed over, 0.9 draws
    // with alpha 0.1 and 0.95 draws with alpha 0.05. Written as a negated condition, it turns down
    // a NaN too.
    if (!(x > 0 && x < 1)) return;
    *alphaInUse = 1 - x;
    tekenkaart();
}

// ------------------------------------------------------------------------ X-bar and R chart
Txkaartform::Txkaartform(QWidget* parent) : tcontrolchartwindow(parent)
{
    setObjectName(QStringLiteral("Txkaartform"));
    RadioButton0->setText(QStringLiteral("x-bar chart"));
    RadioButton1->setText(QStringLiteral("R-chart"));
    auto* box = new QVBoxLayout(ValuesPanel());
    box->setContentsMargins(0, 0, 0, 0);
    // Page 0 holds the fields of the x-bar chart and page 1 that of the R chart, so the page index
    // follows chart.rchart.
    Notebook1 = Named(new QStackedWidget(ValuesPanel()), "Notebook1");
    box->addWidget(Notebook1);

    // Created without a parent; Notebook1 becomes the owner when the page is added.
    auto* page0 = new QWidget;
    auto* p0 = new QVBoxLayout(page0);
    p0->setContentsMargins(0, 0, 0, 0);
    Label1 = Named(new QLabel(QStringLiteral("Standard specified"), page0), "Label1");
    Edit1 = Named(new QLineEdit(page0), "Edit1");
    Label2 = Named(new QLabel(QStringLiteral("Standard\ndeviation"), page0), "Label2");
    Edit2 = Named(new QLineEdit(page0), "Edit2");
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2, Edit2}) p0->addWidget(w);
    Notebook1->addWidget(page0);

    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    p1->setContentsMargins(0, 0, 0, 0);
    Label4 = Named(new QLabel(QStringLiteral("Average range"), page1), "Label4");
    Edit3 = Named(new QLineEdit(page1), "Edit3");
    p1->addWidget(Label4);
    p1->addWidget(Edit3);
    p1->addStretch(1);
    Notebook1->addWidget(page1);

    // Each field is tied to one value of the chart by reference, so EditChanged needs no knowledge
    // of which field it serves.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { EditChanged(Edit1, chart.specifiedmean); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { EditChanged(Edit2, chart.specifiedsd); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { EditChanged(Edit3, chart.rangeinuse); });
}

// Call this before prepareform, which builds the chart from these handles. A null order is allowed
// and is kept as an empty handle; OpenXChart passes it on when the record number is chosen.
void Txkaartform::SetVariables(const tvariabele* order, const std::vector<tvariabele*>& variables)
{
    order_ = order && CurrentDataSet ? tvariablehandle(*CurrentDataSet, order) : tvariablehandle();
    variables_.clear();
    for (const tvariabele* v : variables)
        if (CurrentDataSet) variables_.emplace_back(*CurrentDataSet, v);
}

bool Txkaartform::prepareform()
{
    // Stays false until the chart is built and the fields are written, so EditChanged and
    // OriginalClick do nothing on a half-prepared window. After a failure it remains false.
    prepared_ = false;
    if (!CurrentDataSet) return false;
    const tvariabele* order = Resolve(order_);
    std::vector<const tvariabele*> chosen;
    // A variable that can no longer be found is left out, so Build may get fewer variables than
    // were set.
    for (const tvariablehandle& h : variables_)
        if (tvariabele* v = Resolve(h)) chosen.push_back(v);
    const txbarchart::tresult result = chart.Build(*CurrentDataSet, order, chosen);
    if (result != txbarchart::Ready) {
        common::ShowMessageBox(result == txbarchart::NotEnoughObservations ? NotEnoughText : TooSmallText, "",
                               common::mtWarning, common::mbOKOnly);
        return false;
    }
    // Every preparation starts with the x-bar chart. The radio button is brought in line under
    // muting, and the page is chosen separately below because the muted handler does not do it.
    chart.rchart = false;
    // Without range constants for this subgroup size the R chart is not offered.
    RadioButton1->setEnabled(chart.RChartPossible());
    {
        const bool was = muted;
        muted = true;
        RadioButton0->setChecked(true);
        muted = was;
    }
    WriteValues();
    ResetLevel(chart.alpha);
    prepared_ = true;
    // Needs the built chart and its alpha, hence after ResetLevel.
    zetgrenzen();
    Notebook1->setCurrentIndex(chart.rchart ? 1 : 0);
    return true;
}

void Txkaartform::WriteValues()
{
    // Two more than chart.decimals: with 1 decimal there, 4.56789 is written as 4.568. The chart
    // keeps the full value, as the writes are muted.
    const int d = chart.decimals + 2;
    WriteMuted(Edit2, rtl::Format("%.*f", {d, chart.specifiedsd}));
    WriteMuted(Edit1, rtl::Format("%.*f", {d, chart.specifiedmean}));
    WriteMuted(Edit3, rtl::Format("%.*f", {d, chart.rangeinuse}));
}

// The value is a reference into the chart. Text that does not parse, such as an emptied field,
// leaves the value and the drawing alone until the text is a number again.
void Txkaartform::EditChanged(QLineEdit* edit, extended& value)
{
    if (muted || !prepared_) return;
    extended x = 0;
    std::string error;
    if (!TextToReal(codec::FromQString(edit->text()), x, error)) return;
    value = x;
    tekenkaart();
}

void Txkaartform::ChartKindChanged()
{
    // prepareform sets the radio button while muted and chooses the page itself.
    if (muted) return;
    chart.rchart = RadioButton1->isChecked();
    Notebook1->setCurrentIndex(chart.rchart ? 1 : 0);
    tekenkaart();
}

void Txkaartform::OriginalClick()
{
    if (!prepared_) return;
    // Restore comes first because WriteValues reads the chart. The three writes are muted, so the
    // restored values are drawn once, by the call at the end.
    chart.Restore();
    WriteValues();
    tekenkaart();
}

tcontrolchartpicture Txkaartform::Picture() const
{
    // Looked up at each drawing, so either variable can be null here; an empty list gives a null
    // first variable as well.
    const tvariabele* first = variables_.empty() ? nullptr : Resolve(variables_.front());
    return XbarPicture(chart, Resolve(order_), first);
}

// ------------------------------------------------------------------------ p/c choice
Tselpkaartform::Tselpkaartform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tselpkaartform"));
    setWindowTitle(QStringLiteral("Statistical Process Control"));
    auto* outer = new QVBoxLayout(this);
    Label1 = Named(new QLabel(QStringLiteral("Choose a variable"), this), "Label1");
    ListBox1 = Named(new QListWidget(this), "ListBox1");
    Label2 = Named(new QLabel(this), "Label2");
    Label2->setWordWrap(true);
    outer->addWidget(Label1);
    outer->addWidget(ListBox1, 1);
    outer->addWidget(Label2);

    auto* row = new QHBoxLayout;
    RadioGroup1 = Named(new QGroupBox(QStringLiteral("Select chart"), this), "RadioGroup1");
    auto* radios = new QVBoxLayout(RadioGroup1);
    RadioButton0 = Named(new QRadioButton(QStringLiteral("p-chart"), RadioGroup1), "RadioButton0");
    RadioButton1 = Named(new QRadioButton(QStringLiteral("c-chart"), RadioGroup1), "RadioButton1");
    radios->addWidget(RadioButton0);
    radios->addWidget(RadioButton1);
    RadioButton0->setChecked(true);
    row->addWidget(RadioGroup1);
    auto* inspected = new QVBoxLayout;
    Label3 = Named(new QLabel(QStringLiteral("Number inspected"), this), "Label3");
    LMDSpinEdit1 = Named(new QSpinBox(this), "LMDSpinEdit1");
    // The lower bound keeps the number inspected at 1 or more, so a zero cannot be passed on.
    LMDSpinEdit1->setRange(1, 10000);
    LMDSpinEdit1->setValue(100);
    inspected->addWidget(Label3);
    inspected->addWidget(LMDSpinEdit1);
    inspected->addStretch(1);
    row->addLayout(inspected);
    outer->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = Button(this, "OKBtn", "OK", "");
    CancelBtn = Button(this, "CancelBtn", "Cancel", "");
    HelpBtn = Button(this, "HelpBtn", "Help", "");
    OKBtn->setDefault(true);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    outer->addLayout(buttons);
    // Highlighted enables it once a listed variable is selected and can be found.
    OKBtn->setEnabled(false);

    // The current row and the selection can change separately, and Highlight depends on both, so
    // it is checked again after either signal.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &Tselpkaartform::Highlighted);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &Tselpkaartform::Highlighted);
    connect(RadioButton0, &QRadioButton::toggled, this, &Tselpkaartform::ChartChanged);
    connect(OKBtn, &QPushButton::clicked, this, &Tselpkaartform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(ControlChartHelpContext); });
}

void Tselpkaartform::AddVariable(const std::string& text, const tvariabele* variable)
{
    // The handle and the list item are added in pairs, so row i of the list belongs to
    // variables_[i]. An empty handle is stored for a null variable to keep the two in step.
    variables_.push_back(CurrentDataSet && variable ? tvariablehandle(*CurrentDataSet, variable) : tvariablehandle());
    ListBox1->addItem(ControlchartformsQ(text));
}

tvariabele* Tselpkaartform::Highlight() const
{
    const int row = ListBox1->currentRow();
    // The row is -1 when there is no current item. An item can also be current without being
    // selected, and that counts as no choice.
    if (row < 0 || row >= int(variables_.size()) || !ListBox1->item(row)->isSelected()) return nullptr;
    return Resolve(variables_[size_t(row)]);
}

void Tselpkaartform::Highlighted()
{
    tvariabele* v = Highlight();
    // An item whose variable is no longer in the data set gives null, so it disables OK and clears
    // the description.
    OKBtn->setEnabled(v != nullptr);
    Label2->setText(v ? ControlchartformsQ(VariableDescription(*v)) : QString());
}

void Tselpkaartform::ChartChanged()
{
    // Hiding the spin box does not change its value: Inspected still returns it for a c-chart.
    const bool p = RadioButton0->isChecked();
    Label3->setVisible(p);
    LMDSpinEdit1->setVisible(p);
}

void Tselpkaartform::OKClick()
{
    tvariabele* v = Highlight();
    if (!v || !CurrentDataSet) return;
    // The check depends on the kind of chart and on the number inspected, so it waits for OK.
    // After a refusal the dialog stays open and the user can change any of the three.
    if (!PcChartVariablePossible(*CurrentDataSet, *v, LMDSpinEdit1->value(), CChart())) {
        common::ShowMessageBox("This variable is not possible", "", common::mtWarning, common::mbOKOnly);
        return;
    }
    // Set only when the choice is accepted, so Chosen answers from the accepted choice and not
    // from what is highlighted at the time.
    chosen_ = tvariablehandle(*CurrentDataSet, v);
    accept();
}

tvariabele* Tselpkaartform::Chosen() const { return Resolve(chosen_); }
bool Tselpkaartform::CChart() const { return RadioButton1->isChecked(); }
int Tselpkaartform::Inspected() const { return LMDSpinEdit1->value(); }

// ------------------------------------------------------------------------ p- and c-chart
Tpkaartform::Tpkaartform(QWidget* parent) : tcontrolchartwindow(parent)
{
    setObjectName(QStringLiteral("Tpkaartform"));
    RadioButton0->setText(QStringLiteral("p-chart"));
    RadioButton1->setText(QStringLiteral("c-chart"));
    auto* box = new QVBoxLayout(ValuesPanel());
    box->setContentsMargins(0, 0, 0, 0);
    Label1 = Named(new QLabel(QStringLiteral("Standard specified"), ValuesPanel()), "Label1");
    Edit1 = Named(new QLineEdit(ValuesPanel()), "Edit1");
    box->addWidget(Label1);
    box->addWidget(Edit1);
    // One field serves both kinds of chart: chart.cchart decides whether the number typed becomes
    // the count or the proportion.
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        if (muted || !prepared_) return;
        extended x = 0;
        std::string error;
        if (!TextToReal(codec::FromQString(Edit1->text()), x, error)) return;
        (chart.cchart ? chart.specifiedcount : chart.specifiedproportion) = x;
        tekenkaart();
    });
}

// Only stores the choice; the chart is built from it by prepareform, so this has to be called
// first.
void Tpkaartform::SetVariable(const tvariabele* variable, bool cchart, int inspected)
{
    variable_ = CurrentDataSet && variable ? tvariablehandle(*CurrentDataSet, variable) : tvariablehandle();
    cchart_ = cchart;
    inspected_ = inspected;
}

bool Tpkaartform::prepareform()
{
    prepared_ = false;
    tvariabele* v = Resolve(variable_);
    // Build is reached only when the variable was found. A variable that is gone gives the same
    // message as too few observations.
    if (!v || !chart.Build(*CurrentDataSet, *v, inspected_, cchart_)) {
        common::ShowMessageBox(NotEnoughText, "", common::mtWarning, common::mbOKOnly);
        return false;
    }
    WriteValue();
    ResetLevel(chart.alpha);
    {
        // Checking RadioButton1 for a c-chart would otherwise run ChartKindChanged in the middle
        // of the preparation.
        const bool was = muted;
        muted = true;
        (cchart_ ? RadioButton1 : RadioButton0)->setChecked(true);
        muted = was;
    }
    prepared_ = true;
    zetgrenzen();
    return true;
}

void Tpkaartform::WriteValue()
{
    // A count is written with two decimals and a proportion with four: 3.14159 becomes 3.14, and
    // 0.01234 becomes 0.0123.
    WriteMuted(Edit1, chart.cchart ? rtl::Format("%.2f", {chart.specifiedcount})
                                   : rtl::Format("%.4f", {chart.specifiedproportion}));
}

void Tpkaartform::ChartKindChanged()
{
    if (muted) return;
    chart.cchart = RadioButton1->isChecked();
    tekenkaart();
}

void Tpkaartform::OriginalClick()
{
    if (!prepared_) return;
    // Must precede WriteValue, which copies the restored value from the chart into the field.
    chart.Restore();
    WriteValue();
    tekenkaart();
}

tcontrolchartpicture Tpkaartform::Picture() const
{
    const tvariabele* v = Resolve(variable_);
    // PcPicture takes a reference, so an empty variable takes the place of one that cannot be
    // found. It is static, so it is made once and outlives the call.
    static const tvariabele none;
    return PcPicture(chart, v ? *v : none);
}

// ------------------------------------------------------------------------ openers
void OpenXChart(QWidget* owner)
{
    if (!CurrentDataSet) return;
    tsetup& ds = *CurrentDataSet;
    TmultivarForm dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Selection for X-chart"));
    dialog.helpcontext = ControlChartHelpContext;
    dialog.Label6->setText(QStringLiteral("Variable with order"));
    dialog.Label7->setText(QStringLiteral("Selected variables"));
    dialog.dependentnotrequired = true;
    dialog.minimum = 2;
    tvariablechoice choice;
    choice.mask = KindInteger | KindReal | KindLabels;
    choice.minimumvalues = 2;
    for (const auto& [name, v] : CandidateVariables(choice)) dialog.AddItem(dialog.SrcList, name, v);
    // The null pointer stands for ordering by record. It comes back from Dependent and goes to
    // SetVariables as a null order.
    dialog.AddSingleItem("Record number", nullptr);
    tvariablelist all;
    ListVariables(ds, all, false, KindInteger | KindReal | KindLabels, 0);
    for (const auto& [name, v] : all) dialog.AddSingleItem(name, v);
    dialog.ComboBox1->setCurrentIndex(0);
    dialog.SetButtons();
    // Cancelling ends here, before a chart window is made.
    if (dialog.exec() != QDialog::Accepted) return;
    Txkaartform w(owner);
    w.setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("X-bar Chart ", &ds)));
    w.SetVariables(dialog.Dependent(), dialog.ChosenVariables());
    // On failure prepareform has already shown its message, so nothing more is reported. The
    // window is a local object: exec blocks until it is closed, and it is destroyed on leaving
    // this function.
    if (w.prepareform()) w.exec();
}

void OpenPcChart(QWidget* owner)
{
    if (!CurrentDataSet) return;
    Tselpkaartform dialog(owner);
    tvariablechoice choice;
    choice.mask = KindInteger | KindReal;
    choice.minimumvalues = 0;
    for (const auto& [name, v] : CandidateVariables(choice)) dialog.AddVariable(name, v);
    // Accepting passes through OKClick, which has already tested the variable for the chosen kind
    // of chart, so Chosen has a stored handle to look up.
    if (dialog.exec() != QDialog::Accepted) return;
    Tpkaartform w(owner);
    w.SetVariable(dialog.Chosen(), dialog.CChart(), dialog.Inspected());
    // As with the X-bar chart, the window opens only when its chart could be built.
    if (w.prepareform()) w.exec();
}

}  // namespace stats
