/*
 * Turns a question's stored text into a document ready to show, ties its answer controls to the
 * question's answers, and later scores the page. Prepare walks the items in document order and
 * hands tables and controls to their own actions, which share the counters that Prepare resets
 * first. The answers hold bare pointers to control objects owned by controls_, so Release has to
 * unlink a question before those objects go. Score works through the view, so the prepared
 * document must be in it by then.
 */
#include "common/frame/pagecontrols.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "common/assignment/lesson.h"
#include "common/frame/answercells.h"
#include "common/frame/questionpage.h"
#include "common/frame/smallcontrols.h"
#include "common/messages/messages.h"

namespace common {

using richtext::ControlData;
using richtext::ControlKind;
using richtext::ui::WordLabel;

namespace {

const QColor RightColor(0x00, 0xFF, 0x00);  // lime
const QColor WrongColor(0xFF, 0x00, 0x00);  // red

// The lines of an edit's stored text as a string list splits them: no entry after a final line
// break, none at all for an empty text.
std::vector<QString> TextLines(const QString& text)
{
    // Pairs go first, or a \r\n would end up as two breaks. For example "a\r\nb\n" gives "a" and
    // "b", "a\n\n" gives "a" and an empty line, and a lone break gives one empty line.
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

tanswercontrol::tkind AnswerKind(ControlKind k)
{
    switch (k) {
    case ControlKind::ComboBox: return tanswercontrol::tkind::ChoiceList;
    case ControlKind::Label: return tanswercontrol::tkind::WordLabel;
    default: return tanswercontrol::tkind::Edit;
    }
}

}  // namespace

// An answer control of the shown text, found by its place in the document: the live widget
// when there is one, else the control as the document holds it.
class tpagecontrols::tpagecontrol : public tanswercontrol {
public:
    tpagecontrol(richtext::ui::TextView* view, int position, tkind kind) : view_(view), position_(position), kind_(kind) {}
    tkind Kind() const override { return kind_; }
    std::string Text() const override
    {
        // Looked up at each call and not kept, because the view makes its widgets anew when it
        // rebuilds its controls. With no live widget both casts give null and the document answers
        // instead.
        QWidget* w = view_->ControlWidget(position_);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text().toStdString();
        if (auto* l = qobject_cast<WordLabel*>(w))
            return l->text().toStdString();
        return Data().text.toStdString();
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
    // Reads whatever document the view holds at the time, so it fits only once the prepared
    // document has been given to the view; Kind() needs no document and can be used before that.
    ControlData Data() const { return richtext::ControlAt(*view_->Doc(), position_); }
};

tpagecontrols::tpagecontrols(richtext::ui::TextView* view) : view_(view) {}

tpagecontrols::~tpagecontrols() = default;

bool tpagecontrols::Clickable(int position) const
{
    return std::find(clickable_.begin(), clickable_.end(), position) != clickable_.end();
}

// Only the question passed in is unlinked, but controls_ is emptied whichever question was bound.
// When moving to another question, the old one must therefore be released first, or its answers
// keep pointers to deleted objects. A null question only empties the lists.
void tpagecontrols::Release(tquestion* q)
{
    if (q)
        for (tantwoord& a : q->answers)
            a.control = nullptr;
    controls_.clear();
    tables_.clear();
    clickable_.clear();
}

std::unique_ptr<richtext::Document> tpagecontrols::Prepare(tquestion& q)
{
    Release(&q);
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
        ShowMessageBox(ErrorText(e), "", mtError, mbOKOnly);
    }
    for (const richtext::Item& item : richtext::Items(*doc)) {
        if (item.kind == richtext::ItemKind::Table) {
            ItemAction(item.table);
        } else if (item.kind == richtext::ItemKind::Control) {
            ControlData d = richtext::ControlAt(*doc, item.position);
            const ControlData before = d;
            ControlAction(q, item.position, d);
            if (d != before)
                richtext::SetControlAt(*doc, item.position, d);
        }
    }
    // The pool comes after the walk, so its labels are not taken for slots, and at the end of the
    // document, so the positions already bound stay valid.
    if (q.fresh && labelcount_ > 0)
        AddWordPool(q, *doc);
    if (q.fresh)
        for (QTextTable* t : tables_)
            ResetAnswerMarks(t);
    if (q.checked)
        for (QTextTable* t : tables_)
            MarkAnswerCellsControlled(t);
    // From now on the prepared text holds emptied controls, and collecting from it again would
    // yield no expected answers; the caller has to store this document with the question.
    q.fresh = false;
    return doc;
}

void tpagecontrols::ItemAction(QTextTable* t)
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

void tpagecontrols::ControlAction(tquestion& q, int position, ControlData& d)
{
    if (d.kind != ControlKind::Edit && d.kind != ControlKind::ComboBox && d.kind != ControlKind::Label)
        return;  // sound and picture buttons keep working as they are; radio and check boxes are no answers
    // Takes an index because push_back may move the answers. The control object itself stays in
    // place on the heap, so the pointer to it survives growth of both vectors.
    auto bind = [&](size_t answer) {
        auto c = std::make_unique<tpagecontrol>(view_, position, AnswerKind(d.kind));
        q.answers[answer].control = c.get();
        controls_.push_back(std::move(c));
    };
    if (q.fresh) {
        tantwoord a;
        a.itemnumber = position;
        switch (d.kind) {
        case ControlKind::Edit: {
            const int32_t flags = AnswerFlags(richtext::ToModel(d.hint));
            for (const QString& line : TextLines(d.text))
                a.accepted.push_back(NormaliseAnswerUtf8(line.toStdString(), flags));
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
            a.rightword = a.givenword = d.text.toStdString();
            // Slots are numbered from 0 as they come, so lastslotindex ends as the number of the
            // last slot: three slots leave 2 there and 3 in labelcount_.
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
        // With lastslotindex 2, the labels met at counts 0, 1 and 2 are slots. The fourth finds
        // the count at 3 and belongs to the pool, as do those after it, since the count no longer
        // rises.
        clickable_.push_back(position);  // a word of the pool
        return;
    }
    if (d.kind == ControlKind::Label)
        ++labelcount_;
    if (d.kind != ControlKind::ComboBox)
        clickable_.push_back(position);
    // Controls beyond the number of collected answers stay unbound, and so are neither locked nor
    // coloured on a checked page.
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

void tpagecontrols::AddWordPool(tquestion& q, richtext::Document& doc)
{
    std::vector<std::string> pool;
    if (q.extrawords)
        for (const std::string& w : *q.extrawords) pool.push_back(codec::ToUtf8(w));  // the set's own letters
    // The slots' words come from the answers, as ControlAction has emptied the labels' captions.
    // Each slot adds its own word, so a word expected in two slots is in the pool twice.
    for (const tantwoord& a : q.answers)
        if (a.control && a.control->Kind() == tanswercontrol::tkind::WordLabel)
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
        label.text = QString::fromStdString(w);
        richtext::InsertControl(cur, label);
    }
}

void tpagecontrols::Score(tquestion& q)
{
    q.rightcount = 0;
    q.wrongcount = 0;
    view_->SyncControls();
    // Runs before the tables, whose results are and-ed into allright and complete: one failing
    // table makes the page fail whatever the controls gave.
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
}

}  // namespace common
