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
#include "common/frame/smallcontrols.h"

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

// The lines of an edit's stored text as a string list splits them: no entry after a final line
// break, none at all for an empty text.
std::vector<QString> TextLines(const QString& text)
{
    QString t = text;
    t.replace("\r\n", "\n").replace('\r', '\n');
    std::vector<QString> lines;
    if (t.isEmpty())
        return lines;
    if (t.endsWith('\n'))
        t.chop(1);
    for (const QString& l : t.split('\n'))
        lines.push_back(l);
    return lines;
}

common::tanswercontrol::tkind AnswerKind(ControlKind k)
{
    switch (k) {
    case ControlKind::ComboBox: return common::tanswercontrol::tkind::ChoiceList;
    case ControlKind::Label: return common::tanswercontrol::tkind::WordLabel;
    default: return common::tanswercontrol::tkind::Edit;
    }
}
}  // namespace

void RegisterPageControlClasses()
{
    using richtext::ControlKind;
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
    if (boxHeight <= 0 || questionCount < 0)
        return 0;
    return std::min(boxHeight / (questionCount + 1), MaxRowHeight);
}

int NavigatorIndexAt(int y, int rowHeight, int questionCount)
{
    if (rowHeight <= 0)
        return -1;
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
    for (size_t i = words.size(); i > 1; --i) {
        size_t j = size_t(rtl::Random(int32_t(i)));
        std::swap(words[i - 1], words[j]);
    }
}

// ---------------------------------------------------------------- answer controls
// An answer control of the shown text, found by its place in the document: the live widget
// when there is one, else the control as the document holds it.
class tquestionpage::tpagecontrol : public common::tanswercontrol {
public:
    tpagecontrol(richtext::ui::TextView* view, int position, tkind kind) : view_(view), position_(position), kind_(kind) {}
    tkind Kind() const override { return kind_; }
    std::string Text() const override
    {
        QWidget* w = view_->ControlWidget(position_);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return richtext::ToModel(e->text());
        if (auto* l = qobject_cast<WordLabel*>(w))
            return richtext::ToModel(l->text());
        return richtext::ToModel(Data().text);
    }
    std::string Hint() const override { return richtext::ToModel(Data().hint); }
    int32_t ItemIndex() const override
    {
        QWidget* w = view_->ControlWidget(position_);
        if (auto* m = qobject_cast<TMyComboBox*>(w))
            return m->ItemIndex();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentIndex();
        return Data().itemIndex;
    }

private:
    richtext::ui::TextView* view_;
    int position_;
    tkind kind_;
    ControlData Data() const { return richtext::ControlAt(*view_->Doc(), position_); }
};

// ---------------------------------------------------------------- the navigator box
class tquestionpage::tnavigator : public QWidget {
public:
    explicit tnavigator(tquestionpage* page) : QWidget(page), page_(page) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage img = canvas::NewCanvasImage(std::max(1, width()), std::max(1, height()));
        {
            canvas::tcanvas c(img);
            page_->rowheight_ = DrawQuestionNavigator(c, width(), height(), page_->QuestionCount(), page_->index_);
            c.Image();
        }
        QPainter p(this);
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
        if (std::find(clickable_.begin(), clickable_.end(), position) != clickable_.end())
            oncontrolclick(position);
    });
    // Live widgets are made again whenever the view rebuilds its controls.
    connect(opdracht1_, &richtext::ui::TextView::controlCreated, this, [this](int position, QWidget* w) {
        if (qobject_cast<WordLabel*>(w))
            w->installEventFilter(this);
        if (qobject_cast<QLineEdit*>(w) &&
            std::find(clickable_.begin(), clickable_.end(), position) != clickable_.end())
            w->setCursor(Qt::PointingHandCursor);
    });
}

tquestionpage::~tquestionpage()
{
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
    if (current_)
        for (common::tantwoord& a : current_->answers)
            a.control = nullptr;
    controls_.clear();
    tables_.clear();
    clickable_.clear();
}

void tquestionpage::WriteBack()
{
    if (!current_ || unreadable_)
        return;
    opdracht1_->SyncControls();
    current_->text = common::tRVF(richtext::WriteNative(*opdracht1_->Doc()));
}

// ---------------------------------------------------------------- showing a question
void tquestionpage::toonshow()
{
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
    firstedit_ = -1;
    answerindex_ = 0;
    labelcount_ = 0;
    unreadable_ = false;

    std::unique_ptr<richtext::Document> doc;
    try {
        doc = richtext::ReadAny(q.text.Bytes());
    } catch (const stream::read_error& e) {
        // The page is shown empty and its text kept as it was.
        unreadable_ = true;
        doc = std::make_unique<richtext::Document>();
        common::ShowMessageBox(e.what(), "", common::mtError, common::mbOKOnly);
    }
    for (const richtext::Item& item : richtext::Items(*doc)) {
        if (item.kind == richtext::ItemKind::Table) {
            opdracht1ItemAction(item.table);
        } else if (item.kind == richtext::ItemKind::Control) {
            ControlData d = richtext::ControlAt(*doc, item.position);
            const ControlData before = d;
            opdracht1ControlAction(*doc, item.position, d);
            if (d != before)
                richtext::SetControlAt(*doc, item.position, d);
        }
    }
    if (q.fresh && labelcount_ > 0)
        AddWordPool(*doc);
    if (q.fresh)
        for (QTextTable* t : tables_)
            ResetAnswerMarks(t);
    if (q.checked)
        for (QTextTable* t : tables_)
            MarkAnswerCellsControlled(t);
    q.fresh = false;
    doc->SetBackground(canvas::ToQColor(canvas::TColor(q.colour)));

    opdracht1_->SetDocument(std::move(doc));  // the live widgets are made here
    WriteBack();

    if (firstedit_ >= 0)
        if (QWidget* w = opdracht1_->ControlWidget(firstedit_))
            w->setFocus();
    LMDShapeButton2_->setEnabled(q.checkallowed);
    LMDShapeButton2_->setText(q.checked ? AgainCaption() : CheckCaption());
    loading_ = false;
    emit questionShown();
}

void tquestionpage::opdracht1ItemAction(QTextTable* t)
{
    tables_.push_back(t);
    richtext::TableLook look = richtext::GetTableLook(t);
    int options = look.options | richtext::HideGridLines | richtext::NoRowResize | richtext::NoColumnResize |
                  richtext::NoRowSelect | richtext::NoColumnSelect;
    if (options != look.options) {
        look.options = options;
        richtext::SetTableLook(t, look);
    }
}

void tquestionpage::opdracht1ControlAction(richtext::Document&, int position, ControlData& d)
{
    common::tquestion& q = *current_;
    if (d.kind != ControlKind::Edit && d.kind != ControlKind::ComboBox && d.kind != ControlKind::Label)
        return;  // sound and picture buttons keep working as they are; radio and check boxes are no answers
    auto bind = [&](size_t answer) {
        auto c = std::make_unique<tpagecontrol>(opdracht1_, position, AnswerKind(d.kind));
        q.answers[answer].control = c.get();
        controls_.push_back(std::move(c));
    };
    if (q.fresh) {
        common::tantwoord a;
        a.itemnumber = position;
        switch (d.kind) {
        case ControlKind::Edit: {
            const int32_t flags = common::AnswerFlags(richtext::ToModel(d.hint));
            for (const QString& line : TextLines(d.text))
                a.accepted.push_back(common::NormaliseAnswerText(richtext::ToModel(line), flags));
            d.text.clear();
            clickable_.push_back(position);
            if (firstedit_ < 0)
                firstedit_ = position;
            break;
        }
        case ControlKind::ComboBox:
            a.rightindex = d.itemIndex;
            d.color = Qt::white;
            d.itemIndex = -1;
            break;
        default:  // word label: a slot
            a.rightword = a.givenword = richtext::ToModel(d.text);
            a.rightindex = labelcount_;
            q.lastslotindex = labelcount_;
            ++labelcount_;
            d.text.clear();
            clickable_.push_back(position);
            break;
        }
        q.answers.push_back(std::move(a));
        bind(q.answers.size() - 1);
        return;
    }
    // Seen before: the answers are matched to the controls in order.
    if (d.kind == ControlKind::Label && labelcount_ > q.lastslotindex) {
        clickable_.push_back(position);  // a word of the pool
        return;
    }
    if (d.kind == ControlKind::Label)
        ++labelcount_;
    if (d.kind != ControlKind::ComboBox)
        clickable_.push_back(position);
    if (answerindex_ >= q.answers.size())
        return;
    const size_t answer = answerindex_++;
    bind(answer);
    if (q.checked) {
        d.enabled = false;
        d.color = q.answers[answer].right ? RightColor : WrongColor;
        d.transparent = false;
    } else if (d.kind == ControlKind::Edit && firstedit_ < 0) {
        firstedit_ = position;
    }
}

void tquestionpage::AddWordPool(richtext::Document& doc)
{
    common::tquestion& q = *current_;
    std::vector<std::string> pool;
    if (q.extrawords)
        pool = *q.extrawords;
    for (const common::tantwoord& a : q.answers)
        if (a.control && a.control->Kind() == common::tanswercontrol::tkind::WordLabel)
            pool.push_back(a.rightword);
    ShuffleWordPool(pool);
    QTextCursor cur(&doc);
    cur.movePosition(QTextCursor::End);
    richtext::InsertHRule(cur, 1, QColor());
    ControlData label;
    label.className = "TLMDSimpleLabel";
    label.kind = ControlKind::Label;
    label.width = 100;
    label.height = 30;
    label.transparent = false;
    label.color = canvas::ToQColor(canvas::clBtnFace);
    label.textAlign = 1;  // centred, as the score labels
    bool first = true;
    for (const std::string& w : pool) {
        if (!first)
            cur.insertText(" ");
        first = false;
        label.text = richtext::FromModel(w);
        richtext::InsertControl(cur, label);
    }
}

// ---------------------------------------------------------------- closing and checking
void tquestionpage::afsluitenvraag()
{
    if (!current_)
        return;
    common::tquestion& q = *current_;
    q.visited = true;
    if (q.checked)
        return;
    q.rightcount = 0;
    q.wrongcount = 0;
    opdracht1_->SyncControls();
    q.CheckAnswers();
    for (QTextTable* t : tables_) {
        bool allright = true, answered = false, hascells = false;
        int wrong = 0, right = 0, items = 0;
        ScoreAnswerCells(t, allright, answered, wrong, right, items, hascells);
        q.allright = q.allright && allright;
        q.complete = q.complete && answered;
        q.rightcount += right;
        q.wrongcount += wrong;
    }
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
        set_->rightitems -= q.rightcount;
        set_->wrongitems -= q.wrongcount;
        q.ResetAnswer();
        ShowTotals();
        toonshow();
        LMDShapeButton2_->setText(CheckCaption());
        return;
    }
    afsluitenvraag();
    if (q.complete || common::ShowMessageBox(common::AssignmentProgram().notfilledmessage, "", common::mtWarning, common::mbYesNo) == common::mrYes) {
        set_->rightitems += q.rightcount;
        set_->wrongitems += q.wrongcount;
        ShowTotals();
        q.checked = true;
        toonshow();
        LMDShapeButton2_->setText(AgainCaption());
    }
}

// ---------------------------------------------------------------- navigating
void tquestionpage::PaintBox1MouseDown(int y)
{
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
    QString t = target->text();
    target->setText(source->text());
    source->setText(t);
    opdracht1_->SyncControls();
}

bool tquestionpage::eventFilter(QObject* o, QEvent* e)
{
    auto* target = qobject_cast<WordLabel*>(o);
    if (target && e->type() == QEvent::MouseButtonPress && target->text().isEmpty() && target->isEnabled()) {
        // An empty slot starts no drag and would hand the press on to the text below it, which
        // moves the caret away from the slot just selected: the click ends here.
        for (auto& [position, w] : opdracht1_->ControlWidgets())
            if (w == target && std::find(clickable_.begin(), clickable_.end(), position) != clickable_.end())
                oncontrolclick(position);
        e->accept();
        return true;
    }
    if (target && (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove)) {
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
