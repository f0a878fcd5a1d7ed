// Question sets built in memory for the page tests: question texts written by the test itself.
#pragma once

#include <QLineEdit>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "common/assignment/lesson.h"
#include "common/frame/answercells.h"
#include "common/frame/questionpage.h"
#include "common/frame/smallcontrols.h"

namespace qptest {

using richtext::ControlData;
using richtext::ControlKind;

// Sets just the class name, kind and text; the other fields keep ControlData's defaults until Edit
// or Combo fills in its own.
inline ControlData Control(const char* className, ControlKind kind, const QString& text)
{
    ControlData d;
    d.className = className;
    d.kind = kind;
    d.text = text;
    return d;
}

inline ControlData Edit(const QString& design, const QString& hint = QString())
{
    ControlData d = Control("TEdit", ControlKind::Edit, design);
    d.hint = hint;
    return d;
}

// The text stays empty, and right goes into itemIndex without a check against items, so the caller
// keeps the two in step.
inline ControlData Combo(const QStringList& items, int right)
{
    ControlData d = Control("TMyComboBox", ControlKind::ComboBox, QString());
    d.items = items;
    d.itemIndex = right;
    return d;
}

inline ControlData Label(const QString& word) { return Control("TLMDSimpleLabel", ControlKind::Label, word); }

// A page: a line of text followed by the controls, each after a blank.
inline std::vector<uint8_t> Page(const QString& text, const std::vector<ControlData>& controls,
                                 const std::function<void(richtext::Document&)>& more = {})
{
    // Repeated on each call, so a test can build a page without registering the controls itself
    // first.
    common::RegisterQuestionControls();
    common::RegisterAnswerCells();
    richtext::Document doc;
    richtext::AppendParagraph(doc, text);
    QTextCursor c(&doc);
    // A new cursor stands at the document's start; without this move the controls would go in
    // before the text.
    c.movePosition(QTextCursor::End);
    for (const ControlData& d : controls) {
        // With text "a" and two controls the paragraph reads: a, blank, first control, blank,
        // second control.
        c.insertText(" ");
        richtext::InsertControl(c, d);
    }
    // Runs after the controls are in and before the document is written, so its edits reach the
    // returned bytes. An empty function must be skipped, since calling it throws.
    if (more)
        more(doc);
    return richtext::WriteNative(doc);
}

struct tquestionplan {
    tquestionplan(std::vector<uint8_t> p, std::string t, bool check = true,
                  std::optional<std::vector<std::string>> extra = std::nullopt)
        : page(std::move(p)), title(std::move(t)), checkallowed(check), extrawords(std::move(extra)) {}
    std::vector<uint8_t> page;
    std::string title;
    bool checkallowed = true;
    // Unset and an empty list are different values, and Question passes on whichever it gets.
    std::optional<std::vector<std::string>> extrawords;
};

inline std::unique_ptr<common::tquestion> Question(const tquestionplan& s)
{
    auto q = std::make_unique<common::tquestion>();
    // Both texts are built from the same bytes, so the question starts out with its text equal to
    // its initial one.
    q->text = common::tRVF(s.page);
    q->initialtext = common::tRVF(s.page);
    q->title = s.title;
    q->name = s.title;
    q->colour = 0xFFFFFF;
    q->checkallowed = s.checkallowed;
    q->extrawords = s.extrawords;
    return q;
}

inline std::unique_ptr<common::tles> Set(std::vector<tquestionplan> plans)
{
    auto set = std::make_unique<common::tles>();
    set->root = std::make_unique<common::tquestion>();
    set->root->name = common::RootQuestionName;
    for (auto& s : plans)
        set->root->children.push_back(Question(s));
    // Called once the root holds all its children, which stand in the order of the plans.
    set->CollectQuestions();
    return set;
}

// The live widgets of the shown text of one type, in document order.
template <class W>
std::vector<W*> Widgets(common::tquestionpage& page)
{
    std::vector<W*> out;
    // The cast gives null for widgets of other types, which are skipped, and also accepts classes
    // derived from W. W needs Q_OBJECT, and the returned pointers own nothing.
    for (auto& [pos, w] : page.editor()->ControlWidgets())
        if (auto* x = qobject_cast<W*>(w))
            out.push_back(x);
    return out;
}

}  // namespace qptest
