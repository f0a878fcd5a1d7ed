/*
 * Turns the pages of a survey into a new data set: each answer table and input control becomes one
 * or more variables, and each item learns which variables and inputs are its own. maakenquete
 * walks the item tree, parents before children, while a shared ttranslation carries the data set
 * and the running counters from page to page. Since numbers are written into the pages as
 * variables are added, the order of appending is part of the result. Items are changed only after
 * the whole tree is done.
 */
#include "stats/survey/translation.h"

#include <QStringList>

#include <vector>

#include "common/answercells/answercelltables.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "stats/app/globals.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"

namespace stats {

using richtext::FromModel;
using richtext::ToModel;

namespace {

// The outcome for one item, held back until every page has been translated. The item is only
// pointed to, so the tree must not change in between.
struct tpendingitem {
    tquestion* item;
    std::vector<uint8_t> page;
    // Stays false for a page that could not be read; its stored bytes are then left as they are.
    bool rewrite;
    bool required;
    // The inputs of an item run from firstInput up to but not including nextInput, which is also
    // the firstInput of the next item in the walk.
    int32_t firstVariable, firstInput, nextInput;
};

// Variables are added at the end, so the count is also the index that the next one will get.
int VariableCount(const ttranslation& t) { return t.dataset->variables->Count(); }

// Names from tables and controls that are taken become their unique form, so that no two
// variables of a survey share a name.
std::string FreeName(const ttranslation& t, const std::string& name)
{
    return FindVariableIndex(*t.dataset->variables, name) >= 0 ? UniqueVariableName(*t.dataset->variables, name) : name;
}

// Values run from 1 in the order of the texts, and an empty text takes a number too.
void AddLabels(tvariabele& v, const QStringList& texts)
{
    int32_t value = 0;
    for (const QString& text : texts) {
        auto l = tlabelrec::Create();
        l->value = ++value;
        l->text = ToModel(text);
        v.labels().Add(std::move(l));
    }
}

void AppendVariable(ttranslation& t, std::unique_ptr<tvariabele> v) { t.dataset->variables->Add(std::move(v)); }

// One table can give a radio variable, a check variable and a variable for each ranked row, in
// that order.
void TranslateTable(ttranslation& t, QTextTable* table, const std::string& title)
{
    richtext::TableLook look = richtext::GetTableLook(table);
    look.options |= richtext::HideGridLines | richtext::NoRowResize | richtext::NoColumnResize | richtext::NoRowSelect |
                    richtext::NoColumnSelect;
    richtext::SetTableLook(table, look);

    const std::string hint = ToModel(richtext::TableHint(table));
    int kind = 0, rankedrows = 0;
    common::GetQuestionKind(table, kind, rankedrows);
    // Checked before the table adds a variable. The exception leaves maakenquete with the survey
    // unchanged, as only a decoded copy of the page was touched.
    if (common::CheckCellCount(table) > MaxSurveyCheckCells)
        throw survey_error("A table can hold at most " + std::to_string(MaxSurveyCheckCells) + " check boxes.");
    const int first = VariableCount(t);
    QStringList checktexts, radiotexts;
    int checkcount = 0, radiocount = 0;
    // The cells get their variable numbers before the variables exist. With three variables so
    // far, radio cells refer to 3 and check cells to 4, or to 3 if bit 1 of the kind is not set.
    // The radio variable must therefore be appended first.
    common::WriteSurveyAnswerInputs(table, t.itemCounter, first, first + ((kind & 1) ? 1 : 0), checktexts, radiotexts,
                                    checkcount, radiocount);
    const bool required = TagRequired(hint);
    // Unlike pageRequired, this flag is not cleared for each item.
    if (required)
        t.secondRequired = true;
    // Bit 1 stands for radio cells and bit 2 for check cells. In a mixed table both variables
    // store 3.
    const uint8_t answerkind = uint8_t((radiocount > 0 ? 1 : 0) + (checkcount > 0 ? 2 : 0));
    // Worked out at each call, so in a mixed table the check variable sees that the radio variable
    // has taken the name and gets a unique form of it.
    auto tablename = [&] {
        return FreeName(t, hint.size() >= 3 ? TagName(hint) : UniqueVariableName(*t.dataset->variables, title));
    };
    if (radiocount > 0) {
        ++t.inputCounter;
        if (required)
            t.pageRequired = true;
        auto v = tvariabele::Create(tablename(), KindLabels);
        v->description = TagLabel(hint);
        v->storedflag2 = answerkind;
        AddLabels(*v, radiotexts);
        AppendVariable(t, std::move(v));
    }
    if (checkcount > 0) {
        // Each box counts as an input, whereas a whole radio group counts as one.
        t.inputCounter += checkcount;
        std::unique_ptr<tvariabele> v;
        // A single box is a yes/no question; from two boxes on, the answer is a set with one
        // option per box.
        if (checkcount == 1) {
            v = tvariabele::CreateYesNo();
        } else {
            v = tvariabele::Create(std::string(), KindAnswerSet);
            for (int k = 1; k <= checkcount; ++k) {
                auto o = tmultipunt::Create();
                // Box 1 takes index 10 and box 21 index 30; box 22 goes on at 32, so index 31 is
                // passed over.
                o->code = AnswerCodes[size_t(k <= 21 ? k + 9 : k + 10)];
                o->text = ToModel(checktexts[k - 1]);
                v->options().Add(std::move(o));
            }
        }
        v->name = tablename();
        v->description = TagLabel(hint);
        v->storedflag2 = answerkind;
        AppendVariable(t, std::move(v));
    }
    QStringList rowtexts, coltexts;
    int ranked = 0;
    // Must follow the radio and check variables, since the count passed here becomes the number of
    // the first ranked row.
    common::WriteRankedSurveyInputs(table, VariableCount(t), rowtexts, coltexts, ranked);
    // Ranked variables follow the rows that hold ranked cells; their labels are the rows' first
    // cells (from the second row on).
    std::vector<int> rankedrowindex;
    for (int r = 0; r < table->rows(); ++r)
        for (const QTextTableCell& c : richtext::CellsInReadingOrder(table))
            if (c.row() == r && common::CellKind(c) == common::rvcmulti) {
                rankedrowindex.push_back(r);
                // One ranked cell is enough; without the break a row would be listed once for each
                // of its ranked cells.
                break;
            }
    // The web version counts a ranked row twice (its row and its choice), so the inputs grow
    // by the rows here and by one for each row's variable below.
    t.inputCounter += ranked;
    if (ranked > 0 && required)
        t.secondRequired = true;
    for (int i = 1; i <= ranked; ++i) {
        std::string name = hint.size() >= 3 ? TagName(hint) + "_" + std::to_string(i) : "Multi_" + std::to_string(i);
        // Row 0 holds the headings, so row 1 takes its name from rowtexts[0]. A ranked variable
        // without a matching row gets -1 and keeps the numbered name.
        const int row = i - 1 < int(rankedrowindex.size()) ? rankedrowindex[size_t(i - 1)] : -1;
        if (row >= 1 && row - 1 < rowtexts.size() && !rowtexts[row - 1].isEmpty())
            name = ToModel(rowtexts[row - 1]);
        auto v = tvariabele::Create(FreeName(t, name), KindLabels);
        ++t.inputCounter;
        QStringList headers;
        // A column without a heading is labelled with its number, so an empty second one becomes
        // "2".
        for (int j = 0; j < coltexts.size(); ++j)
            headers << (coltexts[j].isEmpty() ? QString::number(j + 1) : coltexts[j]);
        AddLabels(*v, headers);
        AppendVariable(t, std::move(v));
    }
}

std::string Trimmed(const QString& s) { return ToModel(s.trimmed()); }

void TranslateControl(ttranslation& t, richtext::Document& doc, int pos, const std::string& title)
{
    // The tail records the counters as they are before this control is counted, so its variable
    // number is the index that the control's variable gets below.
    const std::string tag = TagWithTail(ToModel(richtext::ItemTag(doc, pos)), VariableCount(t), t.inputCounter, t.itemCounter);
    richtext::SetItemTag(doc, pos, FromModel(tag));
    const richtext::ControlData d = richtext::ControlAt(doc, pos);
    const QString& cls = d.className;
    const bool required = TagRequired(tag);
    // The name stands before the tail also in a tag without a description.
    const std::string base = CutTagTail(tag);
    std::unique_ptr<tvariabele> v;
    bool second = false;
    if (cls == "TenqEdit" || cls == "TEdit") {
        v = tvariabele::Create(TagName(base), KindNone);
        // The hint decides the type of an edit field; a type outside 0 to 2 leaves the variable at
        // KindNone.
        switch (TagFieldType(ToModel(d.hint))) {
        case 0: v->kind = KindText; break;
        case 1: v->kind = KindInteger; break;
        case 2: v->kind = KindReal; v->decimals = 2; break;
        default: break;
        }
    } else if (cls == "Tenqcombobox" || cls == "TComboBox") {
        v = tvariabele::Create(TagName(base), KindLabels);
        QStringList entries;
        for (const QString& e : d.items)
            entries << FromModel(Trimmed(e));
        AddLabels(*v, entries);
    } else if (cls == "TENQMEMO" || cls == "TMemo") {
        v = tvariabele::Create(TagName(base), KindMemo);
    } else if (cls == "TCheckBox") {
        v = tvariabele::CreateYesNo();
        v->name = TagName(base);
        second = true;
    } else if (cls == "Tenqtrackbar") {
        v = tvariabele::Create(TagName(base), KindInteger);
        v->designminint = d.minimum;
        v->designmaxint = d.maximum;
    } else {
        // Any other control is no question: it adds no variable and does not move the input
        // counter.
        return;
    }
    ++t.inputCounter;
    // The conditional yields one of the two members itself, so the assignment sets that flag.
    // Check boxes use secondRequired, the other controls pageRequired.
    if (required)
        (second ? t.secondRequired : t.pageRequired) = true;
    v->description = TagLabel(tag);
    // A name that is empty or taken is replaced by one made from the item's title, not by a
    // variant of the name itself as for tables.
    if (v->name.empty() || FindVariableIndex(*t.dataset->variables, v->name) >= 0)
        v->name = UniqueVariableName(*t.dataset->variables, title);
    AppendVariable(t, std::move(v));
}

void TranslateItem(ttranslation& t, tquestion& item, std::vector<tpendingitem>& pending)
{
    ++t.itemCounter;
    // Taken before the page is translated, so these are the item's starting numbers; nextInput is
    // filled in afterwards.
    tpendingitem p{&item, {}, false, false, VariableCount(t), t.inputCounter, 0};
    t.pageRequired = false;
    std::unique_ptr<richtext::Document> doc;
    try {
        doc = richtext::ReadAny(item.page.Bytes());
    } catch (const std::exception&) {
        // An unreadable page does not stop the translation. The item is still recorded, with an
        // empty input range and not required.
        doc.reset();
    }
    if (doc) {
        TranslatePage(t, *doc, item.title);
        p.page = richtext::WriteNative(*doc);
        p.rewrite = true;
    }
    p.required = t.pageRequired;
    p.nextInput = t.inputCounter;
    // Recorded before the children are visited, so their inputs do not fall in the parent's range.
    pending.push_back(std::move(p));
    for (auto& c : item.children)
        TranslateItem(t, *c, pending);
}

}  // namespace

void TranslatePage(ttranslation& t, richtext::Document& doc, const std::string& title)
{
    // Repeated here because this function can also be called without maakenquete.
    common::RegisterAnswerCellProperties();
    for (const richtext::Item& it : richtext::Items(doc)) {
        if (it.kind == richtext::ItemKind::Table)
            TranslateTable(t, it.table, title);
        else if (it.kind == richtext::ItemKind::Control)
            TranslateControl(t, doc, it.position, title);
    }
}

void maakenquete(tenquete& survey)
{
    RegisterSurveyControlClasses();
    common::RegisterAnswerCellProperties();
    std::unique_ptr<tsetup> ds = NewDataSet();
    ttranslation t;
    // Only borrowed: `ds` keeps ownership until it is moved into the survey, after which `t` is no
    // longer used.
    t.dataset = ds.get();
    // Takes index 0 when present, so the first question on a page starts at variable 1.
    if (survey.dateVariable)
        ds->variables->Add(tvariabele::Create("Date", KindText));
    std::vector<tpendingitem> pending;
    for (auto& c : survey.rootItem->children)
        TranslateItem(t, *c, pending);
    // The record layout and the blank case come after the last variable has been added, as both
    // depend on the full list.
    LayoutCaseRecord(*ds->variables);
    ds->cases = std::make_unique<tppnlist>();
    ResetBlankCase(*ds);
    // Only a whole translation changes the survey.
    for (tpendingitem& p : pending) {
        if (p.rewrite) {
            p.item->page.Clear();
            p.item->page.Bytes() = std::move(p.page);
        }
        p.item->required = p.required ? 1 : 0;
        p.item->firstVariable = p.firstVariable;
        p.item->firstInput = p.firstInput;
        p.item->nextInput = p.nextInput;
    }
    survey.dataSet = std::move(ds);
    // Every translation brings a new id, so a caller that wants its own must set it after this
    // call.
    survey.surveyId = tenquete::NewSurveyId();
    survey.dataSetUnsaved = true;
}

}  // namespace stats
