// Small surveys and pages for the survey tests: pages built with controls and answer tables as
// the designer makes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/answercells/answercelltables.h"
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

// A table of answer cells of one kind, one row or one column, with the cells' texts.
inline QTextTable* ChoiceTable(richtext::Document& doc, const QString& hint, common::trvcelloptions kind,
                               const QStringList& texts, bool below = false)
{
    common::RegisterAnswerCellProperties();
    const int n = int(texts.size());
    QTextTable* t = richtext::AppendTable(doc, below ? n : 1, below ? 1 : n);
    richtext::SetTableHint(t, hint);
    for (int i = 0; i < n; ++i) {
        common::SetCellKind(t, below ? i : 0, below ? 0 : i, kind);
        richtext::SetCellText(t, below ? i : 0, below ? 0 : i, texts[i]);
    }
    return t;
}

// A ranked table as the designer makes it: "Item k" down the first column, 1..choices across.
inline QTextTable* RankedTable(richtext::Document& doc, int items, int choices, bool required)
{
    common::RegisterAnswerCellProperties();
    QTextTable* t = richtext::AppendTable(doc, items + 1, choices + 1);
    richtext::SetTableHint(t, required ? "1_" : "2_");
    for (int j = 1; j <= choices; ++j)
        richtext::SetCellText(t, 0, j, QString::number(j));
    for (int k = 1; k <= items; ++k) {
        richtext::SetCellText(t, k, 0, QStringLiteral("Item %1").arg(k));
        for (int j = 1; j <= choices; ++j)
            common::SetCellKind(t, k, j, common::rvcmulti);
    }
    return t;
}

// The survey the web version's tests fill in: an opening page; a required integer and a list
// under a title holding a double quote and a backslash; a required radio table, two check cells
// and an open question; a required ranked table of two items and three choices.
inline std::unique_ptr<stats::tenquete> WebSurvey(bool dateVariable = true)
{
    auto e = EmptySurvey(dateVariable);
    richtext::Document opening;
    richtext::AppendParagraph(opening, "Welcome <to> the survey & thanks");
    AddItem(*e->rootItem, "Opening", &opening);
    richtext::Document about;
    richtext::AppendParagraph(about, "Your age:");
    AddControl(about, "TEdit", richtext::ControlKind::Edit, "1_age%1%1Your age%2%21");
    AddControl(about, "Tenqcombobox", richtext::ControlKind::ComboBox, "1_colour", {"red", "green & <blue>"});
    AddItem(*e->rootItem, "About \"you\" \\ me", &about);
    richtext::Document opinions;
    ChoiceTable(opinions, "1_pet", common::rvcRadio, {"cat", "dog", "fish"}, true);
    ChoiceTable(opinions, "2_hobby", common::rvcCheck, {"read", "run"});
    richtext::AppendParagraph(opinions, "Remarks:");
    AddControl(opinions, "TMemo", richtext::ControlKind::Memo, "2_remarks%1%1Anything else?");
    AddItem(*e->rootItem, "Opinions", &opinions);
    richtext::Document ranking;
    RankedTable(ranking, 2, 3, true);
    AddItem(*e->rootItem, "Ranking", &ranking);
    return e;
}

}  // namespace surveytest
