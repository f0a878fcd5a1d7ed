// Small surveys and pages for the survey tests: pages built with controls and answer tables as
// the designer makes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"

namespace surveytest {

// A fill-in field, list, memo, check box or slider with its tag (the hint holds it too).
inline void AddControl(richtext::Document& doc, const char* cls, richtext::ControlKind kind, const std::string& tag,
                       const QStringList& items = {})
{
    richtext::ControlData d;
    d.className = cls;
    d.kind = kind;
    d.hint = richtext::FromModel(tag);
    d.items = items;
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    richtext::InsertControl(c, d, QString(), richtext::FromModel(tag));
    c.insertText(" ");
}

inline std::vector<uint8_t> Bytes(const richtext::Document& doc) { return richtext::WriteNative(doc); }

inline stats::tquestion& AddItem(stats::tquestion& parent, const std::string& title, const richtext::Document* page)
{
    auto q = stats::tquestion::Create();
    q->title = title;
    if (page)
        q->page.Bytes() = Bytes(*page);
    parent.children.push_back(std::move(q));
    return *parent.children.back();
}

// A survey of the given items without the default ones.
inline std::unique_ptr<stats::tenquete> EmptySurvey(bool dateVariable)
{
    stats::RegisterSurveyControlClasses();
    auto e = std::make_unique<stats::tenquete>();
    e->dateVariable = dateVariable;
    return e;
}

inline std::unique_ptr<richtext::Document> Page(const stats::tquestion& q) { return richtext::ReadAny(q.page.Bytes()); }

}  // namespace surveytest
