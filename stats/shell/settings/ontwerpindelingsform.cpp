/*
 * Lets the user edit a class division, either as equal classes (count, start and width) or as a
 * list of free lower bounds. The form works on a grouping it owns: SetGrouping hands it over,
 * prepareform loads the controls from it, and TakeGrouping returns it after OK. Changes to count,
 * start and width go into that grouping at once and refresh the text of the boundaries, while the
 * free bounds stay in records_ until OK stores them. The flag filling_ keeps the form's own
 * loading apart from the user's changes. EditClassDesign runs the whole sequence on a copy, so
 * Cancel leaves the caller's grouping alone.
 */
#include "stats/shell/settings/ontwerpindelingsform.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/draw/helptopic.h"
#include "common/messages/messages.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "common/widgets/listgrid.h"

namespace stats {

namespace {

constexpr int HelpContext = 805;

QString Q(const std::string& s) { return codec::ToQString(s); }

// A missing value becomes an empty field; FieldChanged does the reverse and turns an empty field
// into MissingReal.
std::string RealText(extended v) { return v == MissingReal ? std::string() : rtl::FloatToStr(v); }

}  // namespace

Tontwerpindelingsform::Tontwerpindelingsform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ontwerpindelingsform"));
    setWindowTitle(QStringLiteral("Definition of classes"));
    // Above every other window while it is open.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* layout = new QVBoxLayout(this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Equal classes"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Unequal Classes"));

    auto* equal = new QGridLayout(TabSheet1);
    auto* label1 = new QLabel(QStringLiteral("Class count"), TabSheet1);
    SpinEdit1 = new QSpinBox(TabSheet1);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Setting the range lifts the box's value from 0 to 2. The signal is connected further down,
    // so this does not count as a change by the user.
    SpinEdit1->setRange(2, 9999);
    auto* label2 = new QLabel(QStringLiteral("Start"), TabSheet1);
    Edit1 = new common::tnumberedit(TabSheet1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* label3 = new QLabel(QStringLiteral("Class width"), TabSheet1);
    Edit2 = new common::tnumberedit(TabSheet1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (common::tnumberedit* e : {Edit1, Edit2}) {
        e->Setkanleeg(true);
        // The filter sees the focus leave these two fields, which is when their text is checked.
        e->installEventFilter(this);
    }
    label1->setBuddy(SpinEdit1);
    label2->setBuddy(Edit1);
    label3->setBuddy(Edit2);
    Label4 = new QLabel(TabSheet1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setMinimumHeight(4 * fontMetrics().height());
    equal->addWidget(label1, 0, 0);
    equal->addWidget(SpinEdit1, 0, 1);
    equal->addWidget(label2, 1, 0);
    equal->addWidget(Edit1, 1, 1);
    equal->addWidget(label3, 2, 0);
    equal->addWidget(Edit2, 2, 1);
    equal->addWidget(Label4, 3, 0, 1, 2);
    equal->setRowStretch(3, 1);

    auto* unequal = new QVBoxLayout(TabSheet2);
    ListGrid1 = new common::TListGrid(TabSheet2);
    ListGrid1->setObjectName(QStringLiteral("ListGrid1"));
    ListGrid1->SetColCount(2);
    ListGrid1->SetFixedCols(1);
    ListGrid1->SetColWidth(0, 110);
    ListGrid1->SetColWidth(1, 170);
    ListGrid1->SetRowMoving(true);
    ListGrid1->horizontalHeader()->setStretchLastSection(true);
    ListGrid1->setMinimumSize(300, 180);
    unequal->addWidget(ListGrid1);
    // Row 0 is the heading and row r shows record r - 1. A row past the last record has its number
    // but no text, so the grid may have more rows than there are bounds.
    ListGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, bool, bool) {
        std::string text;
        if (row == 0)
            text = col == 0 ? "Number bound" : "Lower bound of the class";
        else if (col == 0)
            text = rtl::IntToStr(row);
        else if (row - 1 < records_.Count())
            text = records_[row - 1].text;
        p.drawText(r.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Q(text));
    };
    ListGrid1->OnGetEditText = [this](int, int row) {
        return row - 1 < records_.Count() ? records_[row - 1].text : std::string();
    };
    // Text for the heading or for a row without a record is ignored; a bound is stored as typed,
    // readable or not.
    ListGrid1->OnSetEditText = [this](int, int row, const std::string& text) {
        if (row >= 1 && row - 1 < records_.Count()) records_[row - 1].SetText(text);
    };
    // Every bound may be left: one that does not read is dropped on OK.
    connect(ListGrid1, &common::TListGrid::onendedit, this, [](common::TListGrid* grid, int, int, const std::string&) {
        grid->accepted = true;
    });
    // The grid works on the form's own list. SetList is repeated wherever the form itself refills,
    // empties or stores records_.
    ListGrid1->SetList(&records_);
    layout->addWidget(PageControl1);

    GroupBox1 = new QGroupBox(QStringLiteral("Observations"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* observations = new QHBoxLayout(GroupBox1);
    Label5 = new QLabel(QStringLiteral("Count"), GroupBox1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = new QLabel(QStringLiteral("Minimum"), GroupBox1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = new QLabel(QStringLiteral("Maximum"), GroupBox1);
    Label7->setObjectName(QStringLiteral("Label7"));
    observations->addWidget(Label5);
    observations->addWidget(Label6);
    observations->addWidget(Label7);
    layout->addWidget(GroupBox1);

    CheckBox1 = new QCheckBox(QStringLiteral("Take along classes"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    layout->addWidget(CheckBox1);

    auto* buttons = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, &Tontwerpindelingsform::ClassCountChanged);
    // Two signals with separate tasks: textChanged comes with every change and carries the value
    // into the grouping, while textEdited comes only from the user and just marks the form as
    // changed.
    for (common::tnumberedit* e : {Edit1, Edit2}) {
        connect(e, &QLineEdit::textChanged, this, [this, e] { FieldChanged(e, false); });
        connect(e, &QLineEdit::textEdited, this, [this, e] { FieldChanged(e, true); });
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, &Tontwerpindelingsform::PageChanged);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tontwerpindelingsform::EmptyBoundList);
    connect(OKBtn, &QPushButton::clicked, this, &Tontwerpindelingsform::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    // No tab change follows to set the reset button's visibility for the first page, so it is done
    // here.
    PageChanged();
}

Tontwerpindelingsform::~Tontwerpindelingsform() = default;

// Takes ownership. It has to come before prepareform, which does nothing without a grouping.
void Tontwerpindelingsform::SetGrouping(std::unique_ptr<tindeling> grouping) { grouping_ = std::move(grouping); }

void Tontwerpindelingsform::prepareform()
{
    if (!grouping_) return;
    const tindeling& g = *grouping_;
    const tvariabele* v = g.variable;
    // Loading the controls emits the same signals as a user's change. While this is set,
    // ClassCountChanged and FieldChanged return at once, so loading neither alters the grouping
    // nor marks it as changed.
    filling_ = true;
    // Without a variable, or with one that has no values, there is no count, minimum or maximum to
    // show and the group is hidden.
    GroupBox1->setVisible(v && v->valuecount > 0);
    if (v && v->valuecount > 0) {
        Label5->setText(Q("Count:  " + rtl::IntToStr(v->valuecount)));
        Label6->setText(Q("Minimum:  " + VariableMinimumText(*v)));
        Label7->setText(Q("Maximum:  " + VariableMaximumText(*v)));
    }
    SpinEdit1->setValue(g.fixed.count);
    ShowStartAndWidth();
    LoadFreeRecords(g.free, records_);
    ListGrid1->SetList(&records_);
    ShowBoundaries();
    const bool unequal = g.division != 0;
    // The second tab may still be hidden from an earlier call, so it is shown before a page is
    // chosen. It is hidden again only when the division is equal and the profile does not allow
    // free classes; an existing unequal division keeps its page whatever the profile says.
    PageControl1->setTabVisible(1, true);
    PageControl1->setCurrentIndex(unequal ? 1 : 0);
    if (!unequal && !ActiveProfile().selbol_vrijeindeling) PageControl1->setTabVisible(1, false);
    setWindowTitle(v ? Q("Definition of classes  " + v->name) : QStringLiteral("Definition of classes"));
    filling_ = false;
    PageChanged();
}

void Tontwerpindelingsform::ShowStartAndWidth()
{
    // The earlier state is put back, not simply false: prepareform calls this in the middle of its
    // own loading, which must stay shielded afterwards.
    const bool was = filling_;
    filling_ = true;
    Edit1->SetNumberEditText(RealText(grouping_->fixed.start));
    Edit2->SetNumberEditText(RealText(grouping_->fixed.width));
    SpinEdit1->setValue(grouping_->fixed.count);
    filling_ = was;
}

void Tontwerpindelingsform::ShowBoundaries() { Label4->setText(Q(grouping_ ? ClassBoundariesText(*grouping_) : "")); }

void Tontwerpindelingsform::ClassCountChanged(int value)
{
    if (filling_ || !grouping_) return;
    // A refused count leaves the form unmarked. An accepted one may alter start and width too, so
    // these are shown again along with the boundaries.
    if (!ChangeClassCount(*grouping_, value)) return;
    changed = true;
    ShowStartAndWidth();
    ShowBoundaries();
}

// Follows the text as it is typed: "1" and then "12" set the value to 1 and then 12. Empty or
// blank text makes it missing. Text that does not read as a number, such as "12x", keeps the last
// value and the boundaries shown; the complaint waits until the field is left.
void Tontwerpindelingsform::FieldChanged(common::tnumberedit* field, bool byuser)
{
    if (filling_ || !grouping_) return;
    if (byuser) {
        changed = true;
        return;  // the text change itself has been taken already
    }
    extended& target = field == Edit1 ? grouping_->fixed.start : grouping_->fixed.width;
    const std::string text = field->Text();
    if (rtl::Trim(text).empty()) {
        target = MissingReal;
        ShowBoundaries();
        return;
    }
    extended value = 0;
    std::string error;
    if (TextToReal(text, value, error)) {
        target = value;
        ShowBoundaries();
    }
}

void Tontwerpindelingsform::FieldLeft(common::tnumberedit* field)
{
    // Moving the focus and opening the message box can make a field lose the focus again. The flag
    // stops that event from starting a second check and a second message.
    if (leaving_ || !grouping_) return;
    leaving_ = true;
    for (common::tnumberedit* e : {Edit1, Edit2}) {
        const std::string text = e->Text();
        if (rtl::Trim(text).empty()) continue;
        extended value = 0;
        std::string error;
        if (TextToReal(text, value, error)) continue;
        field->setFocus();
        common::ShowMessageBox(error, "", common::mtWarning, common::mbOKOnly);
    }
    leaving_ = false;
}

bool Tontwerpindelingsform::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == Edit1 || watched == Edit2)) {
        // Cancel and Help may always be reached.
        QWidget* next = QApplication::focusWidget();
        // By the time the focus-out event arrives, Qt already reports the widget that receives the
        // focus. When there is none, the check runs as well.
        if (next != CancelBtn && next != HelpBtn) FieldLeft(static_cast<common::tnumberedit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void Tontwerpindelingsform::PageChanged() { SpeedButton1->setVisible(PageControl1->currentIndex() == 1); }

void Tontwerpindelingsform::EmptyBoundList()
{
    // The cell editor is closed first, as the record it edits is about to be removed.
    ListGrid1->HideEditor();
    records_.Clear();
    ListGrid1->SetList(&records_);
}

// The page in front decides what is checked and stored. On the equal page a width of 0 or -2 keeps
// the dialog open with the focus on that field, while a missing width is let through; on the
// unequal page the width is not looked at.
void Tontwerpindelingsform::OKClick()
{
    if (!grouping_) return;
    // Classes of no width (or a negative one) would all be the one start value.
    const extended width = grouping_->fixed.width;
    if (PageControl1->currentIndex() == 0 && width != MissingReal && width <= 0) {
        Edit2->setFocus();
        common::ShowMessageBox("The class width must be greater than 0.", "", common::mtWarning, common::mbOKOnly);
        return;
    }
    // The last argument is true when the page with the unequal classes is in front.
    StoreFreeRecords(records_, *grouping_, PageControl1->currentIndex() == 1);
    ListGrid1->SetList(&records_);
    accept();
}

// Returns true only after OK, and only then replaces the caller's grouping. A null grouping gives
// false without a dialog being shown.
bool EditClassDesign(std::unique_ptr<tindeling>& grouping, tvariabele* takealong, QWidget* parent)
{
    if (!grouping) return false;
    Tontwerpindelingsform form(parent);
    form.SetGrouping(tindeling::CreateCopy(*grouping));
    form.prepareform();
    if (form.exec() != QDialog::Accepted) return false;
    grouping = form.TakeGrouping();
    if (takealong && form.CheckBox1->isChecked()) {
        // A variable owns its grouping, so the second one gets a copy of its own. The copy still
        // refers to the first variable and is pointed at its new owner before it is handed over.
        auto copy = tindeling::CreateCopy(*grouping);
        copy->variable = takealong;
        takealong->grouping = std::move(copy);
    }
    return true;
}

}  // namespace stats
