/*
 * Shows one question of a set at a time, lets the learner fill it in, and checks it on the button.
 * A move to another question closes or writes back the page being left, changes the index, and has
 * toonshow prepare and show the new one. current_ still names the old question until toonshow
 * replaces it, which is why writing back and releasing come first. The question's text is the
 * lasting copy; the editor only holds a working document. The navigator box draws one dot per
 * question and turns clicks into such moves.
 */
#include "common/frame/questionpage.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextTable>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/rtl/rtl.h"
#include "common/assignment/assignment.h"
#include "common/assignment/lesson.h"
#include "common/assignment/programtable.h"
#include "common/messages/messages.h"
#include "common/frame/answercells.h"
#include "common/frame/pagecontrols.h"
#include "common/frame/smallcontrols.h"
#include "platform/canvas/screenpainter.h"

namespace common {

using richtext::ControlData;
using richtext::ControlKind;
using richtext::ui::WordLabel;

namespace {
QString CheckCaption() { return richtext::FromModel(common::AssignmentProgram().checkcaption); }
QString AgainCaption() { return richtext::FromModel(common::AssignmentProgram().againcaption); }
constexpr int MaxRowHeight = 20;

const QColor RightColor(0x00, 0xFF, 0x00);  // lime
const QColor WrongColor(0xFF, 0x00, 0x00);  // red

}  // namespace

void RegisterPageControlClasses()
{
    using richtext::ControlKind;
    // Maps the control class names found in a text to the kinds the pages work with. AddWordPool
    // gives its words the name TLMDSimpleLabel and the kind Label, so the two places must agree.
    const std::pair<const char*, ControlKind> classes[] = {
        {"TEdit", ControlKind::Edit},
        {"TMemo", ControlKind::Memo},
        {"TMyComboBox", ControlKind::ComboBox},
        {"TLMDSimpleLabel", ControlKind::Label},
        {"TBitBtn", ControlKind::Button},
        {"TWavButton", ControlKind::SoundButton},
        {"TLMDRadioButton", ControlKind::RadioButton},
        {"TLMDCheckBox", ControlKind::CheckBox},
        {"TPanel", ControlKind::Panel},
    };
    for (const auto& [name, kind] : classes)
        richtext::RegisterControlClass(QString::fromLatin1(name), kind);
}

// ---------------------------------------------------------------- navigator helpers
int NavigatorRowHeight(int boxHeight, int questionCount)
{
    // The extra row is the space above the first dot, which sits one row down. A box of 100 pixels
    // gives 100 / 5 = 20 for 4 questions and 10 for 9, while 33 for 2 questions is capped to 20.
    // Refusing a negative count also keeps the divisor above zero.
    if (boxHeight <= 0 || questionCount < 0)
        return 0;
    return std::min(boxHeight / (questionCount + 1), MaxRowHeight);
}

int NavigatorIndexAt(int y, int rowHeight, int questionCount)
{
    if (rowHeight <= 0)
        return -1;
    // A dot is 10 pixels high and starts at (i + 1) * rowHeight, so taking 10 off puts a click on
    // it in row i for rows of 10 or more. With rows of 20 the second dot spans 40 to 50, and y =
    // 45 gives 35 / 20 = 1. Clicks above the first dot count as question 0; clicks past the last
    // row give -1.
    int index = std::max(y - 10, 0) / rowHeight;
    return index < questionCount ? index : -1;
}

int DrawQuestionNavigator(canvas::tcanvas& c, int width, int height, int questionCount, int current)
{
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clSilver;
    c.FillRect(canvas::Rect(0, 0, width, height));
    int rh = NavigatorRowHeight(height, questionCount);
    c.Pen.Color = canvas::clBlack;
    for (int i = 0; i < questionCount; ++i) {
        c.Brush.Color = i == current ? canvas::clLime : canvas::clGray;
        c.Ellipse(10, (i + 1) * rh, 20, (i + 1) * rh + 10);
    }
    return rh;
}

void ShuffleWordPool(std::vector<std::string>& words)
{
    // Each place from the last down is filled from those not yet settled, itself included, so no
    // word is lost or repeated. Three words take two draws, from 3 and then from 2; one word or
    // none takes no draw.
    for (size_t i = words.size(); i > 1; --i) {
        size_t j = size_t(rtl::Random(int32_t(i)));
        std::swap(words[i - 1], words[j]);
    }
}

// ---------------------------------------------------------------- the navigator box
class tquestionpage::tnavigator : public QWidget {
public:
    explicit tnavigator(tquestionpage* page) : QWidget(page), page_(page) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // At least one pixel each way, as a QImage of zero size is null and cannot be painted on.
        QImage img = canvas::NewCanvasImage(std::max(1, width()), std::max(1, height()));
        {
            canvas::tcanvas c(img);
            page_->rowheight_ = DrawQuestionNavigator(c, width(), height(), page_->QuestionCount(), page_->index_);
            c.Image();
        }
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, img);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            page_->PaintBox1MouseDown(e->position().toPoint().y());
    }

private:
    tquestionpage* page_;
};

// ---------------------------------------------------------------- the page
tquestionpage::tquestionpage(QWidget* parent) : QWidget(parent)
{
    setObjectName("questionpage");
    RegisterAnswerCells();
    RegisterQuestionControls();

    Panel3_ = new QWidget(this);
    Panel3_->setObjectName("Panel3");
    SpeedButton3_ = new QToolButton(Panel3_);
    SpeedButton3_->setObjectName("SpeedButton3");
    SpeedButton3_->setToolTip("Omhoog");
    SpeedButton3_->setArrowType(Qt::UpArrow);
    SpeedButton4_ = new QToolButton(Panel3_);
    SpeedButton4_->setObjectName("SpeedButton4");
    SpeedButton4_->setToolTip("Omlaag");
    SpeedButton4_->setArrowType(Qt::DownArrow);
    PaintBox1_ = new tnavigator(this);
    PaintBox1_->setParent(Panel3_);
    PaintBox1_->setObjectName("PaintBox1");
    PaintBox1_->setFixedWidth(30);
    PaintBox1_->setMinimumHeight(40);
    auto* nav = new QVBoxLayout(Panel3_);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(2);
    nav->addWidget(SpeedButton3_, 0, Qt::AlignHCenter);
    nav->addWidget(PaintBox1_, 1);
    nav->addWidget(SpeedButton4_, 0, Qt::AlignHCenter);

    opdracht1_ = new richtext::ui::TextView(this);
    opdracht1_->setObjectName("opdracht1");
    opdracht1_->setReadOnly(true);
    controls_ = std::make_unique<tpagecontrols>(opdracht1_);

    auto shape = [this](const char* name, const QColor& colour, QLabel*& label, const char* labelName) {
        auto* s = new QWidget(this);
        s->setObjectName(name);
        s->setAutoFillBackground(true);
        QPalette pal = s->palette();
        pal.setColor(QPalette::Window, colour);
        s->setPalette(pal);
        s->setFixedSize(48, 24);
        label = new QLabel("0", s);
        label->setObjectName(labelName);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        auto* l = new QHBoxLayout(s);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(label);
        return s;
    };
    Shape1_ = shape("Shape1", RightColor, LMDSimpleLabel1_, "LMDSimpleLabel1");
    Shape2_ = shape("Shape2", WrongColor, LMDSimpleLabel2_, "LMDSimpleLabel2");
    LMDShapeButton2_ = new QPushButton(CheckCaption(), this);
    LMDShapeButton2_->setObjectName("LMDShapeButton2");
    LMDShapeButton2_->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(Shape1_);
    bar->addWidget(Shape2_);
    bar->addStretch(1);
    bar->addWidget(LMDShapeButton2_);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(2);
    middle->addWidget(Panel3_);
    middle->addWidget(opdracht1_, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addLayout(middle, 1);
    all->addLayout(bar);
    Panel3_->setVisible(false);
    ClearEditor();

    connect(SpeedButton3_, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4_, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(LMDShapeButton2_, &QPushButton::clicked, this, [this] { LMDShapeButton2Click(); });
    connect(opdracht1_, &richtext::ui::TextView::controlClicked, this, [this](int position, QWidget*) {
        if (controls_->Clickable(position))
            oncontrolclick(position);
    });
    // Live widgets are made again whenever the view rebuilds its controls.
    connect(opdracht1_, &richtext::ui::TextView::controlCreated, this, [this](int position, QWidget* w) {
        // A new widget has no filter yet, so each word label gets it here; without it, drops and
        // presses on empty slots would not reach eventFilter.
        if (qobject_cast<WordLabel*>(w))
            w->installEventFilter(this);
        // Clickable already knows the new page, since Prepare fills its list before the document
        // reaches the view.
        if (qobject_cast<QLineEdit*>(w) && controls_->Clickable(position))
            w->setCursor(Qt::PointingHandCursor);
    });
}

tquestionpage::~tquestionpage()
{
    // The questions can outlive the page, so their pointers to its controls are cleared here.
    // Nothing is written back: closeQuestion has to come first if the last input is to be kept.
    ReleaseControls();
}

int tquestionpage::QuestionCount() const
{
    return set_ && set_->Playable() ? int(set_->questions.size()) : 0;
}

void tquestionpage::setQuestionSet(common::tles* set)
{
    WriteBack();  // what the learner did so far stays with the question
    ReleaseControls();
    current_ = nullptr;
    set_ = set;
    // Set directly, so the place remembered in the assignment is left alone. No question is shown
    // yet; that takes a call of showQuestion.
    index_ = 0;
    Panel3_->setVisible(QuestionCount() > 1);
    ClearEditor();
    LMDShapeButton2_->setEnabled(false);
    LMDShapeButton2_->setText(CheckCaption());
    ShowTotals();
    PaintBox1_->update();
}

void tquestionpage::showQuestion(int index)
{
    WriteBack();
    int n = QuestionCount();
    // Clamped to the set: with 5 questions, 9 shows the last and -3 the first. With none the index
    // is 0 and toonshow leaves an empty page.
    SetQuestionIndex(n > 0 ? std::clamp(index, 0, n - 1) : 0);
    toonshow();
}

int tquestionpage::questionIndex() const { return index_; }

void tquestionpage::closeQuestion() { afsluitenvraag(); }

QString tquestionpage::questionTitle() const
{
    return current_ ? richtext::FromModel(current_->title) : QString();
}

void tquestionpage::SetQuestionIndex(int index)
{
    index_ = index;
    // The place in the set lives in the assignment, so the next window opens it again.
    if (common::CurrentAssignment && set_ && common::CurrentAssignment->Lesson.get() == set_)
        common::CurrentAssignment->QuestionIndex = index;
}

void tquestionpage::ClearEditor()
{
    // The editor keeps the program's colour until a question gives its own.
    auto doc = std::make_unique<richtext::Document>();
    const int32_t colour = common::AssignmentProgram().questioncolour;
    if (colour >= 0)
        doc->SetBackground(canvas::ToQColor(canvas::TColor(colour)));
    opdracht1_->SetDocument(std::move(doc));
}

void tquestionpage::ShowTotals()
{
    LMDSimpleLabel1_->setText(QString::number(set_ ? set_->rightitems : 0));
    LMDSimpleLabel2_->setText(QString::number(set_ ? set_->wrongitems : 0));
}

void tquestionpage::ReleaseControls()
{
    // The answers keep no link to controls that are about to go.
    controls_->Release(current_);
}

void tquestionpage::WriteBack()
{
    // After a failed read the editor holds an empty document, and storing that would wipe the
    // question's text.
    if (!current_ || controls_->Unreadable())
        return;
    opdracht1_->SyncControls();
    current_->text = common::tRVF(richtext::WriteNative(*opdracht1_->Doc()));
}

// ---------------------------------------------------------------- showing a question
void tquestionpage::toonshow()
{
    // Must run while current_ is still the question being left, as Release unlinks only the
    // question it is given.
    ReleaseControls();
    int n = QuestionCount();
    current_ = n > 0 && index_ >= 0 && index_ < n ? set_->questions[size_t(index_)] : nullptr;
    PaintBox1_->update();
    if (!current_) {
        ClearEditor();
        LMDShapeButton2_->setEnabled(false);
        emit questionShown();
        return;
    }
    common::tquestion& q = *current_;
    loading_ = true;
    std::unique_ptr<richtext::Document> doc = controls_->Prepare(q);
    doc->SetBackground(canvas::ToQColor(canvas::TColor(q.colour)));

    opdracht1_->SetDocument(std::move(doc));  // the live widgets are made here
    // Stores the prepared text at once. Prepare has cleared the fresh flag, so the next show
    // expects emptied controls and the word pool in the text; from the old text the pool would be
    // missing.
    WriteBack();

    if (controls_->FirstEdit() >= 0)
        if (QWidget* w = opdracht1_->ControlWidget(controls_->FirstEdit()))
            w->setFocus();
    LMDShapeButton2_->setEnabled(q.checkallowed);
    LMDShapeButton2_->setText(q.checked ? AgainCaption() : CheckCaption());
    loading_ = false;
    emit questionShown();
}

// ---------------------------------------------------------------- closing and checking
void tquestionpage::afsluitenvraag()
{
    if (!current_)
        return;
    common::tquestion& q = *current_;
    q.visited = true;
    // A checked page stays as it was scored. Its counts are already in the totals and must still
    // be the same when a new try takes them off.
    if (q.checked)
        return;
    controls_->Score(q);
    WriteBack();
}

void tquestionpage::LMDShapeButton2Click()
{
    if (!current_ || !set_)
        return;
    common::tquestion& q = *current_;
    if (q.checked) {
        ReleaseControls();
        q.answers.clear();
        // The counts come off before ResetAnswer, while they are still the ones the check added: 3
        // right and 1 wrong added then are 3 and 1 taken off now.
        set_->rightitems -= q.rightcount;
        set_->wrongitems -= q.wrongcount;
        q.ResetAnswer();
        ShowTotals();
        // No WriteBack may come between ResetAnswer and this call, as it would store the filled-in
        // page from the editor as the question's text again.
        toonshow();
        LMDShapeButton2_->setText(CheckCaption());
        return;
    }
    afsluitenvraag();
    // Answering no leaves the question unchecked and the totals untouched, though the page has
    // been scored and stored; the next press scores it anew from zero.
    if (q.complete || common::ShowMessageBox(common::AssignmentProgram().notfilledmessage, "", common::mtWarning, common::mbYesNo) == common::mrYes) {
        set_->rightitems += q.rightcount;
        set_->wrongitems += q.wrongcount;
        ShowTotals();
        // Set before toonshow, since Prepare locks and colours the controls by this flag.
        q.checked = true;
        toonshow();
        LMDShapeButton2_->setText(AgainCaption());
    }
}

// ---------------------------------------------------------------- navigating
void tquestionpage::PaintBox1MouseDown(int y)
{
    // Worked out from the present height and count, so a click does not depend on when the box was
    // last painted.
    rowheight_ = NavigatorRowHeight(PaintBox1_->height(), QuestionCount());
    int index = NavigatorIndexAt(y, rowheight_, QuestionCount());
    if (index < 0)
        return;
    afsluitenvraag();
    SetQuestionIndex(index);
    toonshow();
}

void tquestionpage::SpeedButton3Click()
{
    if (index_ <= 0 || QuestionCount() == 0)
        return;
    afsluitenvraag();
    SetQuestionIndex(index_ - 1);
    toonshow();
}

void tquestionpage::SpeedButton4Click()
{
    // Without questions the count minus one is -1, so index 0 returns here as well.
    if (index_ >= QuestionCount() - 1)
        return;
    afsluitenvraag();
    SetQuestionIndex(index_ + 1);
    toonshow();
    QTextCursor c = opdracht1_->textCursor();
    c.movePosition(QTextCursor::Start);
    opdracht1_->setTextCursor(c);
}

// ---------------------------------------------------------------- controls and word labels
void tquestionpage::oncontrolclick(int position)
{
    opdracht1_->SelectControl(position);
}

bool tquestionpage::ondragover(WordLabel* target) const
{
    return target != nullptr && target->isEnabled();
}

void tquestionpage::ondragdrop(WordLabel* target, WordLabel* source)
{
    if (!target || !source || target == source || !target->isEnabled())
        return;
    // The two captions change places, so no word is lost or doubled. Dropping "dog" on a slot
    // holding "cat" sends "cat" to where "dog" came from; an empty slot leaves the source empty.
    QString t = target->text();
    target->setText(source->text());
    source->setText(t);
    opdracht1_->SyncControls();
}

bool tquestionpage::eventFilter(QObject* o, QEvent* e)
{
    auto* target = qobject_cast<WordLabel*>(o);
    // Only an empty slot is caught here. A label with a word in it falls through to the base
    // class, so the press reaches the label and can start a drag.
    if (target && e->type() == QEvent::MouseButtonPress && target->text().isEmpty() && target->isEnabled()) {
        // An empty slot starts no drag and would hand the press on to the text below it, which
        // moves the caret away from the slot just selected: the click ends here.
        for (auto& [position, w] : opdracht1_->ControlWidgets())
            if (w == target && controls_->Clickable(position))
                oncontrolclick(position);
        e->accept();
        return true;
    }
    if (target && (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove)) {
        // Both drag events derive from QDropEvent, so the cast holds. source() is null for a drag
        // from another program, which is then refused, like a drag from anything but a word label.
        auto* d = static_cast<QDropEvent*>(e);
        if (qobject_cast<WordLabel*>(d->source()) && ondragover(target))
            d->acceptProposedAction();
        else
            d->ignore();
        return true;
    }
    if (target && e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        ondragdrop(target, qobject_cast<WordLabel*>(d->source()));
        d->acceptProposedAction();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace common
