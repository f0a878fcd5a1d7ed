/*
 * Keeps the choices of three conversion pages as variable handles and runs the conversion of the
 * page whose OK is pressed. The caller sets the data set and calls prepareform, which rebuilds the
 * lists from those handles. A choice by the user stores a new handle, or makes a new variable
 * first, and UpdateOK then decides whether that page can run. OKClick looks both variables up
 * again, converts and accepts the dialog. The page number, 0 to 2, is the common index into the
 * widget arrays, the handles and the kind masks.
 */
#include "stats/shell/recode/datumformuleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/draw/helptopic.h"
#include "stats/math/recoding.h"
#include "stats/math/variableops.h"
#include "stats/shell/recode/newvariable.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

constexpr const char* NewVariableEntry = "<New variable>";
constexpr int HelpContext = 325;

// The kinds each page's lists offer, and the kinds a new target may have to be taken.
constexpr int TargetMask[3] = {KindReal | KindInteger, KindLabels, KindInteger | KindLabels};
// Differs from TargetMask on the date page alone: a labels variable is accepted there when it has
// just been made, though the list offers only reals and integers.
constexpr int FitMask[3] = {KindInteger | KindReal | KindLabels, KindLabels, KindInteger | KindLabels};

template <class W>
W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

}  // namespace

// Builds the pages in one loop, so the caption and name tables must stay in the order of DatePage,
// LabelsPage and FindPage. Each control gets a Qt parent that deletes it; the arrays only point to
// them.
Tdatumformuleform::Tdatumformuleform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("datumformuleform"));
    setWindowTitle(QStringLiteral("Transform text variable"));
    PageControl1 = Named(new QTabWidget(this), QStringLiteral("PageControl1"));
    const char* pages[] = {"Date to number", "Transfer to labels", "Find text"};
    const char* titles[] = {"Convert day's to numbers", "Convert text to label", "Find text"};
    const char* sourceCaptions[] = {"Date variable", "Text variable", "Text variable"};
    const char* sourceNames[] = {"ComboBox1", "ComboBox4", "ComboBox6"};
    const char* targetNames[] = {"ComboBox3", "ComboBox5", "ComboBox7"};
    for (int p = 0; p < 3; ++p) {
        // Made without a parent; addTab hands the page to the tab widget.
        auto* page = Named(new QWidget, QStringLiteral("TabSheet%1").arg(p + 1));
        PageControl1->addTab(page, QString::fromUtf8(pages[p]));
        auto* title = Named(new QLabel(QString::fromUtf8(titles[p]), page), QStringLiteral("Title%1").arg(p + 1));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        // ComboBox2 is the date page's format list.
        SourceList[size_t(p)] = Named(new QComboBox(page), QString::fromUtf8(sourceNames[p]));
        TargetList[size_t(p)] = Named(new QComboBox(page), QString::fromUtf8(targetNames[p]));
        OKBtn[size_t(p)] = Named(new QPushButton(QStringLiteral("OK"), page), QStringLiteral("OKBtn%1").arg(p + 1));
        OKBtn[size_t(p)]->setEnabled(false);
        CancelBtn[size_t(p)] = Named(new QPushButton(QStringLiteral("Cancel"), page), QStringLiteral("CancelBtn%1").arg(p + 1));
        HelpBtn[size_t(p)] = Named(new QPushButton(QStringLiteral("Help"), page), QStringLiteral("HelpBtn%1").arg(p + 1));

        auto* fields = new QGridLayout;
        // Counts the grid rows in use, since the pages differ: the date and find pages fill four
        // rows, the labels page two.
        int row = 0;
        fields->addWidget(new QLabel(QString::fromUtf8(sourceCaptions[p]), page), row, 0);
        fields->addWidget(SourceList[size_t(p)], row++, 1);
        if (p == DatePage) {
            FormatList = Named(new QComboBox(page), QStringLiteral("ComboBox2"));
            for (const char* f : DateFormats) FormatList->addItem(QString::fromUtf8(f));
            // A combo box selects its first entry when it is filled. Taking that back makes the
            // user choose a format, and OK stays off until then.
            FormatList->setCurrentIndex(-1);
            fields->addWidget(new QLabel(QStringLiteral("Format"), page), row, 0);
            fields->addWidget(FormatList, row++, 1);
            BaseDate = Named(new QDateEdit(QDate::currentDate(), page), QStringLiteral("DateTimePicker1"));
            BaseDate->setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
            BaseDate->setCalendarPopup(true);
            fields->addWidget(new QLabel(QStringLiteral("Number of day's since"), page), row, 0);
            fields->addWidget(BaseDate, row++, 1);
        }
        if (p == FindPage) {
            FindEdit = Named(new QLineEdit(page), QStringLiteral("Edit1"));
            auto* text = new QHBoxLayout;
            text->addWidget(FindEdit, 1);
            text->addWidget(new QLabel(QStringLiteral("in"), page));
            fields->addWidget(new QLabel(QStringLiteral("Text"), page), row, 0);
            fields->addLayout(text, row++, 1);
        }
        fields->addWidget(new QLabel(QStringLiteral("Target"), page), row, 0);
        fields->addWidget(TargetList[size_t(p)], row++, 1);
        if (p == FindPage) {
            MatchCase = Named(new QCheckBox(QStringLiteral("Match cases"), page), QStringLiteral("CheckBox1"));
            fields->addWidget(MatchCase, row++, 1);
        }
        fields->setColumnStretch(1, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (QPushButton* b : {OKBtn[size_t(p)], CancelBtn[size_t(p)], HelpBtn[size_t(p)]}) buttons->addWidget(b);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(title);
        layout->addLayout(fields);
        layout->addStretch(1);
        layout->addLayout(buttons);

        // The signal activated comes from the user's choice only, so refilling a list from code
        // does not arrive here. The page number is captured by value because p is gone when the
        // signal comes.
        connect(SourceList[size_t(p)], &QComboBox::activated, this, [this, p](int i) { SourceChosen(p, i); });
        connect(TargetList[size_t(p)], &QComboBox::activated, this, [this, p](int i) { TargetChosen(p, i); });
        connect(OKBtn[size_t(p)], &QPushButton::clicked, this, [this, p] { OKClick(p); });
        connect(CancelBtn[size_t(p)], &QPushButton::clicked, this, &QDialog::reject);
        connect(HelpBtn[size_t(p)], &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    }
    // Connected after the loop, when both controls exist and the first filling of the format list
    // is over, so UpdateOK is not called on a half-built form.
    connect(FormatList, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(DatePage); });
    connect(FindEdit, &QLineEdit::textChanged, this, [this] { UpdateOK(FindPage); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(520, 300);
}

// Resolved through the handle on each call instead of keeping a pointer, because adding a variable
// can move the others. Callers must expect null.
tvariabele* Tdatumformuleform::Source(int page) const { return source_.at(size_t(page)).Find(dataset_); }
tvariabele* Tdatumformuleform::Target(int page) const { return target_.at(size_t(page)).Find(dataset_); }

// Call it after SetDataSet and again whenever variables are added: the lists hold addresses that
// an insertion makes out of date. The handles survive the refill, so earlier choices come back if
// the variable is still offered.
void Tdatumformuleform::prepareform() {
    filling_ = true;
    for (int p = 0; p < 3; ++p) {
        QComboBox* sources = SourceList[size_t(p)];
        QComboBox* targets = TargetList[size_t(p)];
        sources->clear();
        targets->clear();
        // The data 0 marks this entry, as no variable has that address. It is added first, so the
        // variables start at index 1.
        targets->addItem(QString::fromUtf8(NewVariableEntry), QVariant::fromValue<quintptr>(0));
        const tvariabele* s = Source(p);
        const tvariabele* t = Target(p);
        // Stays -1, an empty choice, when the page has no variable yet or its variable is not
        // offered in the list.
        int si = -1, ti = -1;
        if (dataset_)
            for (tvariabele& v : *dataset_->variables) {
                if (v.kind == KindText) {
                    // Before the entry is added, the count equals the index it is about to get:
                    // with two entries present the next one becomes index 2.
                    if (&v == s) si = sources->count();
                    sources->addItem(Q(v.name), QVariant::fromValue(quintptr(&v)));
                }
                // Kinds are single bits, so one test covers a whole mask. A labels variable is
                // offered as target on the labels and find pages but not on the date page.
                if ((v.kind & TargetMask[p]) != 0) {
                    if (&v == t) ti = targets->count();
                    targets->addItem(Q(v.name), QVariant::fromValue(quintptr(&v)));
                }
            }
        sources->setCurrentIndex(si);
        targets->setCurrentIndex(ti);
    }
    filling_ = false;
    // Waits until all lists are filled, so each page is judged on its final state.
    for (int p = 0; p < 3; ++p) UpdateOK(p);
}

void Tdatumformuleform::SourceChosen(int page, int index) {
    if (filling_ || !dataset_) return;
    auto* v = reinterpret_cast<tvariabele*>(SourceList[size_t(page)]->itemData(index).value<quintptr>());
    // The address in the list is looked up among the present variables before a handle is made
    // from it; one that is not found leaves the page without a source.
    source_[size_t(page)] = v && dataset_->variables->IndexOf(v) >= 0 ? tvariablehandle(*dataset_, v) : tvariablehandle();
    UpdateOK(page);
}

void Tdatumformuleform::TargetChosen(int page, int index) {
    if (filling_ || !dataset_) return;
    auto* v = reinterpret_cast<tvariabele*>(TargetList[size_t(page)]->itemData(index).value<quintptr>());
    // Address 0 is the new variable entry, so the choice leads to the dialog for a new variable
    // and not to a handle.
    if (!v) {
        NewTarget(page);
        return;
    }
    target_[size_t(page)] = dataset_->variables->IndexOf(v) >= 0 ? tvariablehandle(*dataset_, v) : tvariablehandle();
    UpdateOK(page);
}

// Proposes a real for day numbers and a labels variable for the other two pages. The find page's
// variable gets its labels No = 0 and Yes = 1 beforehand.
void Tdatumformuleform::NewTarget(int page) {
    auto v = tvariabele::Create(std::string(), page == DatePage ? KindReal : KindLabels);
    if (page == FindPage)
        for (auto [value, text] : {std::pair{0, "No"}, std::pair{1, "Yes"}}) {
            auto label = tlabelrec::Create();
            label->value = value;
            label->text = text;
            v->labels().Add(std::move(label));
        }
    // The handles of all six follow the copies the insertion makes.
    if (tvariabele* added = AddNewVariable(this, *dataset_, std::move(v)))
        target_[size_t(page)] = (added->kind & FitMask[page]) != 0 ? tvariablehandle(*dataset_, added) : tvariablehandle();
    // Also runs when no variable was added: the list then stands on the new variable entry and has
    // to go back to the earlier target. After an insertion it renews the stored addresses as well.
    prepareform();
}

// The one place that sets a page's OK button; each change of a source, target, format or search
// text must end here.
void Tdatumformuleform::UpdateOK(int page) {
    bool ok = Source(page) && Target(page);
    // Without a format the date page has nothing to read the texts by.
    if (page == DatePage) ok = ok && FormatList->currentIndex() >= 0;
    if (page == FindPage) ok = ok && !FindEdit->text().isEmpty();
    OKBtn[size_t(page)]->setEnabled(ok);
}

// Repeats the tests of UpdateOK, as the variables are looked up anew. A return before accept
// leaves the dialog open and the data untouched.
void Tdatumformuleform::OKClick(int page) {
    tvariabele* s = Source(page);
    tvariabele* t = Target(page);
    if (!dataset_ || !s || !t) return;
    switch (page) {
        case DatePage: {
            if (FormatList->currentIndex() < 0) return;
            const QDate d = BaseDate->date();
            // The position in the format list is passed on as the format itself, so that list must
            // keep the order of DateFormats.
            ConvertDateVariable(*dataset_, *s, *t, FormatList->currentIndex(), rtl::EncodeDate(d.year(), d.month(), d.day()));
            break;
        }
        case LabelsPage: TransferTextToLabels(*dataset_, *s, *t); break;
        case FindPage:
            if (FindEdit->text().isEmpty()) return;
            FindTextInVariable(*dataset_, *s, *t, codec::FromQString(FindEdit->text()), MatchCase->isChecked());
            break;
        default: return;
    }
    accept();
}

}  // namespace stats
