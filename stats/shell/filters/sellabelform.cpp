/*
 * Lets the user pick one variable and a condition on it, and filters the data set's cases by that
 * condition. prepareform lists the variables and clears the earlier choice; picking one runs
 * ChooseVariable, which shows either the label page, with labels moved between two lists, or the
 * value page, with a comparison, a value and a strip of dots. OK runs Apply, which reads the page
 * on show and calls the matching filter. variable_ and valuepage_ steer nearly every handler, so
 * they must be set before the controls are enabled or painted.
 */
#include "stats/shell/filters/sellabelform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/casecommands.h"
#include "stats/math/recordfilter.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

// Returns the widget it was given with its own type, so a widget can be made, named and stored in
// one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* b = Named(new QPushButton(QString::fromUtf8(text), parent), name);
    b->setAutoDefault(false);
    return b;
}

constexpr int HelpContext = 505;
// In ListBox1 this role holds the address of the variable; in ListBox2 and ListBox3 it holds the
// answer code or label value. It travels with an item that is moved, so Apply needs no lookup by
// text.
constexpr int ItemRole = Qt::UserRole;

// The field is white where it takes input and button-face coloured where it does not.
void Shade(QWidget* w, bool active) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, active ? QColor(Qt::white) : QColor(240, 240, 240));
    w->setPalette(p);
}

}  // namespace

// A plain child widget that leaves its drawing to the window, which holds the data and the cached
// strip. It keeps a reference to the window and lives inside it.
class Tsellabelform::tpaintbox : public QWidget {
public:
    tpaintbox(Tsellabelform& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        owner_.PaintStrip(p);
    }

private:
    Tsellabelform& owner_;
};

Tsellabelform::Tsellabelform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sellabelform"));
    setWindowTitle(QStringLiteral("Filter"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top, 1);

    auto* left = new QVBoxLayout;
    Label1 = Named(new QLabel(QStringLiteral("Variable"), this), "Label1");
    ListBox1 = Named(new QListWidget(this), "ListBox1");
    ListBox1->setFixedWidth(160);
    left->addWidget(Label1);
    left->addWidget(ListBox1, 1);
    top->addLayout(left);

    PageControl1 = Named(new QStackedWidget(this), "PageControl1");
    top->addWidget(PageControl1, 1);

    // ---- label page
    LabelPage = Named(new QWidget(PageControl1), "LabelPage");
    auto* lp = new QHBoxLayout(LabelPage);
    auto* labels = new QVBoxLayout;
    Label3 = Named(new QLabel(QStringLiteral("Labels"), LabelPage), "Label3");
    ListBox2 = Named(new QListWidget(LabelPage), "ListBox2");
    labels->addWidget(Label3);
    labels->addWidget(ListBox2, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    MoveButton = Button(LabelPage, "MoveButton", ">");
    MoveAllButton = Button(LabelPage, "MoveAllButton", ">>");
    BackButton = Button(LabelPage, "BackButton", "<");
    BackAllButton = Button(LabelPage, "BackAllButton", "<<");
    for (QPushButton* b : {MoveButton, MoveAllButton, BackButton, BackAllButton}) {
        b->setFixedWidth(40);
        moves->addWidget(b);
    }
    moves->addStretch(1);
    auto* chosen = new QVBoxLayout;
    Label4 = Named(new QLabel(QStringLiteral("Selection"), LabelPage), "Label4");
    ListBox3 = Named(new QListWidget(LabelPage), "ListBox3");
    chosen->addWidget(Label4);
    chosen->addWidget(ListBox3, 1);
    for (QListWidget* l : {ListBox2, ListBox3}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lp->addLayout(labels, 1);
    lp->addLayout(moves);
    lp->addLayout(chosen, 1);
    PageControl1->addWidget(LabelPage);

    // ---- value page
    ValuePage = Named(new QWidget(PageControl1), "ValuePage");
    auto* vp = new QVBoxLayout(ValuePage);
    auto* row = new QHBoxLayout;
    ComboBox1 = Named(new QComboBox(ValuePage), "ComboBox1");
    // The row number is used directly as a tcomparison, here and in Apply, so the texts must stand
    // in the order of the enumeration.
    for (const char* t : ComparisonTexts) ComboBox1->addItem(QString::fromLatin1(t));
    Label2 = Named(new QLabel(QStringLiteral("Value"), ValuePage), "Label2");
    Edit1 = Named(new QLineEdit(ValuePage), "Edit1");
    row->addWidget(ComboBox1);
    row->addWidget(Label2);
    row->addWidget(Edit1, 1);
    vp->addLayout(row);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Observations"), ValuePage), "GroupBox1");
    auto* g = new QGridLayout(GroupBox1);
    CountLabel = Named(new QLabel(GroupBox1), "CountLabel");
    MinimumLabel = Named(new QLabel(GroupBox1), "MinimumLabel");
    MaximumLabel = Named(new QLabel(GroupBox1), "MaximumLabel");
    g->addWidget(Named(new QLabel(QStringLiteral("Count"), GroupBox1), "Label5"), 0, 0);
    g->addWidget(CountLabel, 0, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("Minimum"), GroupBox1), "Label6"), 1, 0);
    g->addWidget(MinimumLabel, 1, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("Maximum"), GroupBox1), "Label7"), 2, 0);
    g->addWidget(MaximumLabel, 2, 1);
    g->setColumnStretch(1, 1);
    PaintBox1 = Named(new tpaintbox(*this, GroupBox1), "PaintBox1");
    PaintBox1->setMinimumSize(300, 110);
    g->addWidget(PaintBox1, 3, 0, 1, 2);
    vp->addWidget(GroupBox1, 1);
    PageControl1->addWidget(ValuePage);
    PageControl1->setCurrentWidget(ValuePage);

    // ---- buttons
    auto* buttons = new QHBoxLayout;
    HelpBtn = Button(this, "HelpBtn", "Help");
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    OKBtn = Button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    RemoveButton = Button(this, "RemoveButton", "Remove present\nselection");
    buttons->addWidget(RemoveButton);
    buttons->addStretch(1);
    for (QPushButton* b : {HelpBtn, CancelBtn, OKBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);

    // A variable is chosen by selecting it. The list makes its first row current, unselected,
    // when it gets the focus; that chooses nothing.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ChooseVariable(); });
    // Needed beside the current-row signal: when the first row is already current but unselected,
    // a click on it changes the selection and not the current row.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ChooseVariable(); });
    connect(MoveButton, &QPushButton::clicked, this, [this] { Move(ListBox2, ListBox3, false); });
    connect(MoveAllButton, &QPushButton::clicked, this, [this] { Move(ListBox2, ListBox3, true); });
    connect(BackButton, &QPushButton::clicked, this, [this] { Move(ListBox3, ListBox2, false); });
    connect(BackAllButton, &QPushButton::clicked, this, [this] { Move(ListBox3, ListBox2, true); });
    // The item double-clicked is highlighted, as the press that began the click made it.
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        item->setSelected(true);
        Move(ListBox2, ListBox3, false);
    });
    connect(ListBox3, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        item->setSelected(true);
        Move(ListBox3, ListBox2, false);
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { CheckValue(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        // The missing comparison takes no bound, so the field is closed for it. CheckValue then
        // judges OK again, because the same text may count or not depending on the comparison.
        Edit1->setEnabled(valuepage_ && variable_ && ComboBox1->currentIndex() != int(tcomparison::Missing));
        CheckValue();
    });
    connect(RemoveButton, &QPushButton::clicked, this, &Tsellabelform::RemoveSelection);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // The filter is applied before the dialog closes, so whoever waited for the dialog finds
        // the cases already selected.
        Apply();
        accept();
    });
    resize(620, 380);
}

Tsellabelform::~Tsellabelform() = default;

// Brings the window to its starting state for the current data set and can be called again for
// another. The list items hold addresses of variables, so it must run again after the variables
// have been replaced.
void Tsellabelform::prepareform(const tvariabele* preselected) {
    RemoveButton->setEnabled(dataset_ && dataset_->deselectedcount > 0);
    filling_ = true;
    // Emptying and refilling the list changes its current row. Without the block, ChooseVariable
    // could run on a list that is only half built.
    ListBox1->blockSignals(true);
    ListBox1->clear();
    int chosen = -1;
    if (dataset_) {
        for (tvariabele& v : *dataset_->variables) {
            // Text variables are not offered. If the preselected variable is one of them, or is
            // null, chosen stays -1 and the window opens with nothing picked.
            if (IsTextKind(v.kind)) continue;
            auto* item = new QListWidgetItem(Q(v.name), ListBox1);
            item->setData(ItemRole, QVariant::fromValue(quintptr(&v)));
            // The item was appended by its constructor, so it is the last row at this point.
            if (&v == preselected) chosen = ListBox1->count() - 1;
        }
    }
    ListBox1->blockSignals(false);
    ComboBox1->blockSignals(true);
    ComboBox1->setCurrentIndex(0);
    ComboBox1->blockSignals(false);
    // Forgetting the old variable matters even if the same one is preselected: ChooseVariable
    // returns early when the choice equals variable_, and the pages would not be filled again.
    variable_ = nullptr;
    ShowPage(true);
    filling_ = false;
    OKBtn->setEnabled(false);
    // Comes last, with signals on again and the state cleared, because selecting the row runs
    // ChooseVariable, which fills and shows the right page.
    if (chosen >= 0) ListBox1->setCurrentRow(chosen);
}

// Switches the page and enables the value controls to match. It reads variable_, so the variable
// must be set first; with none chosen, the value page is shown with its controls disabled.
void Tsellabelform::ShowPage(bool valuepage) {
    valuepage_ = valuepage;
    PageControl1->setCurrentWidget(valuepage ? ValuePage : LabelPage);
    const bool active = valuepage && variable_;
    Edit1->setEnabled(active && ComboBox1->currentIndex() != int(tcomparison::Missing));
    ComboBox1->setEnabled(active);
    Label2->setEnabled(active);
    Shade(Edit1, valuepage);
    Shade(ComboBox1, valuepage);
}

void Tsellabelform::ChooseVariable() {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected() || !dataset_) return;
    const auto* chosen = reinterpret_cast<tvariabele*>(item->data(ItemRole).value<quintptr>());
    if (chosen == variable_) return;  // the selection signal after the current-row one
    variable_ = reinterpret_cast<tvariabele*>(item->data(ItemRole).value<quintptr>());
    filling_ = true;
    // Comes before the page is filled, since FillValuePage reads the count, minimum and maximum
    // stored in the variable.
    UpdateVariableSummary(*dataset_, *variable_);
    // Answer sets and label variables are filtered by label, and so is an integer variable when
    // showlabels is set. Other kinds are compared with a value.
    const bool labels = variable_->kind == KindAnswerSet || variable_->kind == KindLabels ||
                        (variable_->kind == KindInteger && variable_->showlabels);
    if (labels) FillLabelPage();
    else FillValuePage();
    ShowPage(!labels);
    OKBtn->setEnabled(false);
    filling_ = false;
    // Forces a new strip even if the size is unchanged, as DotStrip trusts its cache while
    // variable and size match.
    stripvariable_ = nullptr;
    PaintBox1->update();
}

void Tsellabelform::FillLabelPage() {
    ListBox2->clear();
    ListBox3->clear();
    if (variable_->kind == KindAnswerSet) {
        // An option without text is shown by its code, so an option with code 'a' and no text
        // appears as "a". Labels without text show their number in the same way.
        for (const tmultipunt& o : variable_->options()) {
            auto* item = new QListWidgetItem(Q(o.text.empty() ? std::string(1, o.code) : o.text), ListBox2);
            // The code goes through unsigned char to stay positive where char is signed: the byte
            // 0xE9 is stored as 233, not -23. Apply turns it back into the same char.
            item->setData(ItemRole, int(static_cast<unsigned char>(o.code)));
        }
    } else {
        for (const tlabelrec& l : variable_->labels()) {
            auto* item = new QListWidgetItem(Q(l.text.empty() ? rtl::IntToStr(l.value) : l.text), ListBox2);
            item->setData(ItemRole, int(l.value));
        }
    }
    MoveButtons();
}

void Tsellabelform::FillValuePage() {
    const tvariabele& v = *variable_;
    CountLabel->setText(Q(rtl::IntToStr(v.valuecount)));
    Edit1->clear();
    auto shown = [&](bool minimum) -> std::string {
        // Without observations the minimum and maximum mean nothing, so both labels stay empty.
        if (v.valuecount <= 0) return std::string();
        if (v.kind == KindReal)
            return rtl::Format(" %2.*f ", {int(v.decimals), minimum ? v.minreal : v.maxreal});
        return " " + rtl::IntToStr(minimum ? v.minint : v.maxint) + " ";
    };
    MinimumLabel->setText(Q(shown(true)));
    MaximumLabel->setText(Q(shown(false)));
}

// Each direction is open only while its source list has items. It must be called after every
// change to either list.
void Tsellabelform::MoveButtons() {
    MoveButton->setEnabled(ListBox2->count() > 0);
    MoveAllButton->setEnabled(ListBox2->count() > 0);
    BackButton->setEnabled(ListBox3->count() > 0);
    BackAllButton->setEnabled(ListBox3->count() > 0);
}

// Moves the items themselves: takeItem releases an item from one list and addItem hands it to the
// other, so nothing is copied or deleted. Moving all keeps the order and appends behind what is
// already there.
void Tsellabelform::Move(QListWidget* from, QListWidget* to, bool all) {
    if (all) {
        while (from->count() > 0) to->addItem(from->takeItem(0));
    } else {
        // The rows are collected before anything is taken out, because each removal shifts the
        // rows below it. With rows 1 and 3 selected, 3 goes first and 1 is still right; the other
        // list receives them as 3, 1.
        std::vector<int> rows;
        for (int i = 0; i < from->count(); ++i)
            if (from->item(i)->isSelected()) rows.push_back(i);
        // From the bottom of the list upwards, each appended to the other list.
        for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
            QListWidgetItem* item = from->takeItem(*r);
            item->setSelected(false);
            to->addItem(item);
        }
        from->clearSelection();
        from->setFocus();
        if (from->count() > 0) {
            // The highlight stays near the first moved row, so repeated clicks walk through the
            // list. With rows 1 and 3 taken from five, three are left and row 1 is selected; with
            // only row 4 taken, min(4, 3) selects the new last row.
            const int at = rows.empty() ? 0 : std::min(rows.front(), from->count() - 1);
            from->setCurrentRow(at);
            from->item(at)->setSelected(true);
        }
    }
    to->clearSelection();
    MoveButtons();
    OKBtn->setEnabled(true);
}

void Tsellabelform::CheckValue() {
    // The field can send a change while the label page is on show, where OK depends on the moves
    // and not on the text.
    if (!valuepage_ || !variable_) return;
    if (ComboBox1->currentIndex() == int(tcomparison::Missing)) {
        OKBtn->setEnabled(true);
        return;
    }
    extended value = 0;
    std::string error;
    const std::string text = rtl::Trim(S(Edit1->text()));
    // Surrounding blanks do not count, so " 12 " is judged as "12". An empty field or a text that
    // is no number keeps OK off.
    OKBtn->setEnabled(!text.empty() && TextToReal(text, value, error));
}

void Tsellabelform::RemoveSelection() {
    if (!dataset_ || dataset_->deselectedcount <= 0 || !RemoveButton->isEnabled()) return;
    // A handler set from outside takes over the whole removal; without one the window undoes the
    // selection in the data set itself.
    if (removeselection) removeselection();
    else UndoSelection(*dataset_);
    RemoveButton->setEnabled(false);
    // The observations shown counted the cases selected before.
    if (variable_ && valuepage_) {
        UpdateVariableSummary(*dataset_, *variable_);
        FillValuePage();
        // FillValuePage has emptied the field, so OK goes off here unless the missing comparison
        // is chosen.
        CheckValue();
    }
    stripvariable_ = nullptr;
    PaintBox1->update();
}

// Turns the page on show into one filter call. Without a data set or a chosen variable it does
// nothing.
void Tsellabelform::Apply() {
    if (!dataset_ || !variable_) return;
    const tvariabele& v = *variable_;
    if (!valuepage_) {
        if (v.kind == KindAnswerSet) {
            // The codes are joined into one string, such as "ac" for the options a and c, and
            // TextToAnswerSet makes the set from it. If that fails, the empty set is used.
            std::string letters;
            for (int i = 0; i < ListBox3->count(); ++i)
                letters += char(ListBox3->item(i)->data(ItemRole).toInt());
            uint64_t set = 0;
            if (!TextToAnswerSet(letters, set)) set = 0;
            FilterByAnswers(*dataset_, v, set);
        } else {
            std::vector<int32_t> values;
            for (int i = 0; i < ListBox3->count(); ++i) values.push_back(ListBox3->item(i)->data(ItemRole).toInt());
            FilterByLabelValues(*dataset_, v, values);
        }
        return;
    }
    // A combo box without a current row reports -1, which becomes the first comparison. The upper
    // limit relies on Missing being the last value.
    const auto comparison = tcomparison(std::clamp(ComboBox1->currentIndex(), 0, int(tcomparison::Missing)));
    extended bound = 0;
    std::string error;
    // The bound is parsed again because CheckValue keeps no result. If the text does not parse,
    // the function returns before the filter is called.
    if (comparison != tcomparison::Missing && !TextToReal(rtl::Trim(S(Edit1->text())), bound, error)) return;
    FilterByValue(*dataset_, v, comparison, bound);
}

// Gives the strip for the current variable and size and computes it only when one of them has
// changed. Code that changes the observations must set stripvariable_ to null, as ChooseVariable
// and RemoveSelection do. Without a variable, or on the label page, the strip is empty.
const tdotstrip& Tsellabelform::DotStrip() {
    const QSize size = PaintBox1->size();
    if (!dataset_ || !variable_ || !valuepage_) {
        strip_ = tdotstrip{};
    } else if (stripvariable_ != variable_ || stripsize_ != size) {
        // This one-pixel bitmap is never shown; it only provides a canvas on which to measure the
        // text height.
        canvas::tbitmap measure(1, 1);
        strip_ = ComputeDotStrip(*dataset_, *variable_, size.width(), size.height(),
                                 measure.Canvas().TextHeight("H"));
        stripvariable_ = variable_;
        stripsize_ = size;
    }
    return strip_;
}

QImage Tsellabelform::DotStripImage() {
    // The box can have no width or height before it is laid out, so the image is kept to at least
    // one pixel each way.
    QImage image = canvas::NewCanvasImage(std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    image.fill(QColor(240, 240, 240));
    {
        canvas::tcanvas c(image);
        DrawDotStrip(DotStrip(), c);
        // Flushed inside the block, so the drawing is in the image and the canvas is gone before
        // the image is returned.
        c.Flush();
    }
    return image;
}

void Tsellabelform::PaintStrip(QPainter& p) {
    // While prepareform or ChooseVariable is at work, variable and page may not match yet, so
    // nothing is drawn. ChooseVariable asks for a repaint when it has finished.
    if (filling_) return;
    p.drawImage(0, 0, DotStripImage());
}

}  // namespace stats
