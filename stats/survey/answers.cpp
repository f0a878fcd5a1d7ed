/*
 * Walks the tables and controls of a page in document order and pairs each answer with the next
 * variable of the data set, copying values from case to page or back. Both directions run through
 * the same walk in ttransfer, so an answer meets the same variable when it is stored as when it is
 * loaded. Each value passes through one holder record, and a store also notes whether a required
 * answer was empty. The remaining functions check the fill state of the item tree and compare and
 * merge the data of two surveys.
 */
#include "stats/survey/answers.h"

#include <vector>

#include "common/answercells/answercelltables.h"
#include "common/messages/messages.h"
#include "platform/richtext/richtext.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/data/datasetcommands.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"

namespace stats {

using richtext::FromModel;
using richtext::ToModel;

namespace {

enum class tcontrolclass { None, Edit, List, Memo, CheckBox, Slider };

// The names are compared exactly, with case. A class that is not listed gives None, and Control
// then leaves it out without using up a variable.
tcontrolclass ClassOf(const QString& cls)
{
    if (cls == "TenqEdit" || cls == "TEdit")
        return tcontrolclass::Edit;
    if (cls == "Tenqcombobox" || cls == "TComboBox")
        return tcontrolclass::List;
    if (cls == "TENQMEMO" || cls == "TMemo")
        return tcontrolclass::Memo;
    if (cls == "TCheckBox")
        return tcontrolclass::CheckBox;
    if (cls == "Tenqtrackbar")
        return tcontrolclass::Slider;
    return tcontrolclass::None;
}

// One direction of the transfer over one page.
class ttransfer {
public:
    // The case may be null only when loading; Store dereferences it.
    ttransfer(richtext::Document& page, const tsetup& ds, const tpersoon* c, int first, bool store)
        : page_(page), ds_(ds), case_(c), first_(first), store_(store)
    {
    }

    // Starts true and is only ever turned to false, so a single empty required answer decides the
    // result for the whole page.
    bool complete = true;

    void Run()
    {
        common::RegisterAnswerCellProperties();
        for (const richtext::Item& it : richtext::Items(page_)) {
            if (it.kind == richtext::ItemKind::Table)
                Table(it.table);
            else if (it.kind == richtext::ItemKind::Control)
                Control(it.position);
        }
    }

private:
    richtext::Document& page_;
    const tsetup& ds_;
    const tpersoon* case_;
    int first_;
    bool store_;
    int pointer_ = 0;
    // Reset before each answer is put in it, so that no field of the previous answer travels along
    // to the next variable.
    tgegrecord holder_;

    // The next variable of the page, or null when it lies past the list; the pointer moves on.
    tvariabele* Next()
    {
        // The pointer moves even when the result is null, which keeps later answers in step. With
        // first_ 5 the third answer of the page gets variable 7; in a list of 7 variables that is
        // past the end and gives null.
        const int index = first_ + pointer_++;
        return index >= 0 && index < ds_.variables->Count() ? &(*ds_.variables)[index] : nullptr;
    }
    void Load(const tvariabele& v)
    {
        holder_ = tgegrecord();
        LoadCaseValue(&ds_, v, case_, holder_);
    }
    // Called only when store_ is set. StorePageAnswers then passed a non-null case and data set
    // that are not const themselves, so both casts and the dereference hold.
    void Store(tvariabele& v)
    {
        // The case is the caller's; the data set is only read for the layout.
        SetCaseValue(const_cast<tsetup&>(ds_), v, const_cast<tpersoon&>(*case_), holder_);
    }

    // A table can hold a single choice (bit 1), check cells (bit 2) and ranked rows together. The
    // three blocks must stay in this order, since each takes its variables from the same running
    // pointer.
    void Table(QTextTable* t)
    {
        using namespace common;
        int kind = 0, rankedrows = 0;
        GetQuestionKind(t, kind, rankedrows);
        const bool required = TagRequired(ToModel(richtext::TableHint(t)));
        if (kind & 1) {
            if (tvariabele* v = Next()) {
                if (store_) {
                    int32_t code = MissingInteger, unused = 0;
                    GetAnswerCodes(t, 1, code, unused);
                    holder_ = tgegrecord();
                    holder_.intvalue = code;
                    Store(*v);
                    if (required && code == MissingInteger)
                        complete = false;
                } else {
                    Load(*v);
                    SetAnswerCodes(t, 1, holder_.intvalue, 0);
                }
            }
        }
        if (kind & 2) {
            if (tvariabele* v = Next())
                CheckCells(t, *v);
        }
        if (rankedrows > 0) {
            // All rows take their variable first, and a null keeps its place, so that row i,
            // vars[i] and answers[i] belong together. A row without a variable is neither stored
            // nor tested for being required.
            std::vector<tvariabele*> vars;
            for (int i = 0; i < rankedrows; ++i)
                vars.push_back(Next());
            // On loading, a row that has no variable keeps the missing value set here.
            std::vector<int32_t> answers(size_t(rankedrows), MissingInteger);
            if (store_) {
                TransferRankedAnswers(t, 2, answers);
                for (int i = 0; i < rankedrows; ++i) {
                    if (!vars[size_t(i)])
                        continue;
                    holder_ = tgegrecord();
                    holder_.intvalue = answers[size_t(i)];
                    Store(*vars[size_t(i)]);
                    if (required && answers[size_t(i)] == MissingInteger)
                        complete = false;
                }
            } else {
                for (int i = 0; i < rankedrows; ++i)
                    if (vars[size_t(i)]) {
                        Load(*vars[size_t(i)]);
                        answers[size_t(i)] = holder_.intvalue;
                    }
                TransferRankedAnswers(t, 1, answers);
            }
        }
    }

    // Cells of other kinds are filtered out first, so a cell's number counts check cells only, in
    // reading order. The completeness of the page is not touched here.
    void CheckCells(QTextTable* t, tvariabele& v)
    {
        std::vector<QTextTableCell> cells;
        for (const QTextTableCell& c : richtext::CellsInReadingOrder(t))
            if (common::CellKind(c) == common::rvcCheck)
                cells.push_back(c);
        if (v.kind == KindLabels) {
            if (store_) {
                holder_ = tgegrecord();
                // For a labels variable the first check cell alone decides: 1 is ticked, 2 is not
                // ticked or no cell at all. Loading ticks the cells only for 1, so a missing value
                // shows as not ticked.
                holder_.intvalue = !cells.empty() && common::CellSelected(cells[0]) ? 1 : 2;
                Store(v);
            } else {
                Load(v);
                for (const QTextTableCell& c : cells)
                    common::SetCellSelected(t, c.row(), c.column(), holder_.intvalue == 1);
            }
            return;
        }
        // Any other kind is left alone, although its variable has already been used up by Next.
        if (v.kind != KindAnswerSet)
            return;
        if (store_) {
            holder_ = tgegrecord();
            for (size_t k = 0; k < cells.size(); ++k) {
                // The loop counts from 0 and CheckCellMember from 1: k = 0 gives member 10, k = 20
                // gives 30 and k = 21 gives 32, as 31 is skipped.
                const int member = CheckCellMember(int(k) + 1);
                // The set has 64 bits, and a shift by 64 or more is undefined. Cell 53 is member
                // 63, the last that fits; from cell 54 on a tick is not stored, and loading shows
                // the cell as not ticked.
                if (member < 64 && common::CellSelected(cells[k]))
                    holder_.answers |= uint64_t(1) << member;
            }
            Store(v);
        } else {
            Load(v);
            for (size_t k = 0; k < cells.size(); ++k) {
                const int member = CheckCellMember(int(k) + 1);
                const bool on = member < 64 && (holder_.answers >> member & 1) != 0;
                common::SetCellSelected(t, cells[k].row(), cells[k].column(), on);
            }
        }
    }

    void Control(int pos)
    {
        // This is a copy of the control's state; changes to it reach the page only through
        // SetControlAt at the end.
        richtext::ControlData d = richtext::ControlAt(page_, pos);
        const tcontrolclass cls = ClassOf(d.className);
        if (cls == tcontrolclass::None)
            return;
        // Taken before the field type is looked at, so a fill-in field with an unknown type still
        // uses its variable and the answers after it keep theirs.
        tvariabele* v = Next();
        if (!v)
            return;
        const std::string tag = ToModel(richtext::ItemTag(page_, pos));
        const bool required = TagRequired(tag);
        switch (cls) {
        case tcontrolclass::Edit: {
            const int type = TagFieldType(tag);
            if (type < 0 || type > 2) {
                common::ShowMessageBox("something wrong", "", common::mtWarning, common::mbOK);
                return;
            }
            if (store_) {
                const std::string text = ToModel(d.text);
                holder_ = tgegrecord();
                bool empty = text.empty();
                std::string error;
                // Type 0 is text, 1 a whole number and 2 a real number. Empty text leaves
                // textvalue without a value instead of storing an empty string.
                if (type == 0) {
                    if (!empty)
                        holder_.textvalue = text;
                } else if (type == 1) {
                    // Text that cannot be converted is stored as missing and so counts as empty
                    // for a required field. The error text is not shown.
                    if (!TextToInteger(text, holder_.intvalue, error))
                        holder_.intvalue = MissingInteger;
                    empty = holder_.intvalue == MissingInteger;
                } else {
                    if (!TextToReal(text, holder_.realvalue, error))
                        holder_.realvalue = MissingReal;
                    empty = holder_.realvalue == MissingReal;
                }
                Store(*v);
                if (required && empty)
                    complete = false;
            } else {
                Load(*v);
                if (type == 0)
                    d.text = FromModel(holder_.textvalue.value_or(std::string()));
                else if (type == 1)
                    d.text = holder_.intvalue == MissingInteger ? QString() : QString::number(holder_.intvalue);
                else
                    d.text = holder_.realvalue == MissingReal ? QString() : FromModel(rtl::FloatToStr(holder_.realvalue));
            }
            break;
        }
        case tcontrolclass::Memo:
            if (store_) {
                holder_ = tgegrecord();
                const std::string text = ToModel(d.text);
                if (!text.empty())
                    holder_.textvalue = text;
                Store(*v);
                if (required && text.empty())
                    complete = false;
            } else {
                Load(*v);
                d.text = FromModel(holder_.textvalue.value_or(std::string()));
            }
            break;
        case tcontrolclass::List:
            if (store_) {
                holder_ = tgegrecord();
                // Codes count from 1 and list positions from 0: the third item, position 2, is
                // stored as 3, and no choice (-1) as missing.
                holder_.intvalue = d.itemIndex < 0 ? MissingInteger : d.itemIndex + 1;
                Store(*v);
                const bool filled = SurveyControlProperty(d, PropFilled).toBool();
                // A list can demand an answer in two ways: by the required mark in its tag or by
                // its own filled property.
                if ((required || filled) && d.itemIndex < 0)
                    complete = false;
            } else {
                Load(*v);
                d.itemIndex = holder_.intvalue == MissingInteger ? -1 : holder_.intvalue - 1;
                // A code beyond the list shows no choice: code 5 in a list of four items gives
                // position 4, which becomes -1.
                if (d.itemIndex >= d.items.size())
                    d.itemIndex = -1;
            }
            break;
        case tcontrolclass::CheckBox:
            if (store_) {
                holder_ = tgegrecord();
                // Not ticked is an answer of its own, 2, so a check box never makes the page
                // incomplete.
                holder_.intvalue = d.checked ? 1 : 2;
                Store(*v);
            } else {
                Load(*v);
                d.checked = holder_.intvalue == 1;
            }
            break;
        case tcontrolclass::Slider:
            if (store_) {
                holder_ = tgegrecord();
                holder_.intvalue = d.position;
                Store(*v);
            } else {
                Load(*v);
                // A slider has no empty position, so a missing value leaves it where the page has
                // it. Storing always writes a position, and so never finds it empty.
                if (holder_.intvalue != MissingInteger)
                    d.position = holder_.intvalue;
            }
            break;
        case tcontrolclass::None: break;
        }
        // Only loading writes to the page; storing leaves it as it was.
        if (!store_)
            richtext::SetControlAt(page_, pos, d);
    }
};

// Tests the children at every depth but not the item passed in, so the root's own flags play no
// part. An optional item that was never stored passes; once stored, it must be complete like the
// others.
bool CheckTree(const tquestion& item)
{
    for (const auto& c : item.children) {
        if (c->required && !c->stored)
            return false;
        if (c->stored && !c->complete)
            return false;
        if (!CheckTree(*c))
            return false;
    }
    return true;
}

}  // namespace

void LoadPageAnswers(richtext::Document& page, const tsetup& dataset, const tpersoon* c, int firstVariable)
{
    ttransfer t(page, dataset, c, firstVariable, false);
    t.Run();
}

bool StorePageAnswers(richtext::Document& page, tsetup& dataset, tpersoon& c, int firstVariable)
{
    ttransfer t(page, dataset, &c, firstVariable, true);
    t.Run();
    return t.complete;
}

bool AllRequiredFilled(const tquestion& root) { return CheckTree(root); }

std::string RespondentCountText(int cases)
{
    if (cases == 0)
        return "The survey is now completed by 0 people";
    if (cases == 1)
        return "The survey has been completed by 1 person";
    return "The survey is completed by " + std::to_string(cases) + " persons";
}

std::string SurveyTextBytes(const tsetup& dataset) { return TextExportBytes(dataset, false, ttextfieldform::namedmemo); }

bool SurveysFit(const tenquete& current, const tenquete& other)
{
    if (!current.dataSet || !other.dataSet)
        return false;
    const tvarlist& a = *current.dataSet->variables;
    const tvarlist& b = *other.dataSet->variables;
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        // Variables are paired by position, so the same variables in another order do not fit. For
        // labels and options only the counts are compared, not their texts.
        const tvariabele& x = a[i];
        const tvariabele& y = b[i];
        if (x.kind != y.kind || x.name != y.name)
            return false;
        if (x.kind == KindLabels && x.labels().Count() != y.labels().Count())
            return false;
        if (x.kind == KindAnswerSet && x.options().Count() != y.options().Count())
            return false;
    }
    return true;
}

// Returns 0 both when the surveys do not fit and when the other has no cases; SurveysFit tells the
// two apart. It also guarantees that both data sets exist, which the dereferences below rely on.
int MergeSurveyData(tenquete& current, const tenquete& other)
{
    if (!SurveysFit(current, other))
        return 0;
    tsetup& ds = *current.dataSet;
    // Copies first: merging a survey with itself reads the cases it appends to.
    std::vector<std::unique_ptr<tpersoon>> copies;
    for (const tpersoon& c : *other.dataSet->cases) {
        auto copy = tpersoon::CreateFullCopy(c);
        copy->setselected(true);
        copies.push_back(std::move(copy));
    }
    for (auto& c : copies)
        ds.cases->Add(std::move(c));
    if (!copies.empty()) {
        ds.changed = true;
        current.changed = true;
    }
    // The cases have been moved out, but their emptied pointers are still in the vector, so its
    // size is the number added.
    return int(copies.size());
}

}  // namespace stats
