/*
 * Compiles the lines of a sequences document into recurrences and start terms and computes their
 * terms into the program-wide value tables. CompileLines builds a record for each line and enters
 * the sequence names in the name table; ComputeStartTerms then resets the value tables and
 * computes from nmin on as long as explicit start terms take part; ExtendTerms goes on from
 * termEnd when a view or table asks for more. They have to run in that order, since each builds on
 * the records, tables or termEnd left by the one before. The name table, the value tables and
 * Variable102 are shared by the whole program, so compiling one model takes away the sequence
 * names of another. Reading a document ends with a compile and a first stretch of terms, while
 * saving takes the names out for a time and compiles again.
 */
#include "graphing/modules/sequences/sequencemodel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/formula/parsdag1.h"
#include "graphing/formula/varsnu1.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/documentfile.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "platform/rtl/rtl.h"

namespace graphing {

std::unique_ptr<trecurobject> currentSequenceModel;

namespace {

// 16 * 2^20 = 16777216 bytes, the limit that CreateFromFile hands to ReadDocumentBytes.
constexpr size_t MaxSequenceFileBytes = size_t(16) << 20;
// The smallest display record on file: an empty name, colour, marker and two flags.
constexpr int64_t SmallestDisplayRecord = 4 + 4 + 4 + 1 + 1;

bool SameName(std::string_view a, std::string_view b) { return rtl::UpperCase(a) == rtl::UpperCase(b); }

// Compares names exactly, case included, unlike FindDisplay. The pointer leads into the list
// itself, so it is good only until that list grows or is replaced.
const tparamentry* FindEntry(const tparamlist& list, const std::string& name)
{
    for (const auto& e : list)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Ignores case, so a line rewritten from "U(n)" to "u(n)" keeps its colour and marker. The list
// goes on owning the record.
const textrafun* FindDisplay(const textrafunlist& list, const std::string& name)
{
    for (const auto& d : list)
        if (SameName(d->name, name))
            return d.get();
    return nullptr;
}

// The name-table entry of exactly this name (without regard to case), or none.
TFunDesc* NameEntry(const std::string& name)
{
    TNameTable& table = NameTable();
    for (int i = 0; i < table.Count(); ++i)
        if (SameName(table.Entry(i).name, name))
            return &table.Entry(i);
    return nullptr;
}

// A sequence's code is CodeSequenceFirst plus the index of its display record, hence the half-open
// range.
bool IsSequenceCode(int code) { return code >= CodeSequenceFirst && code < CodeSequenceFirst + MaxSequences; }

// Every sequence name a compile registered: the entries of the codes 64..99.
void RemoveSequenceNames()
{
    TNameTable& table = NameTable();
    std::vector<const TFunDesc*> entries;
    for (int i = 0; i < table.Count(); ++i)
        if (IsSequenceCode(table.Entry(i).code))
            entries.push_back(&table.Entry(i));
    // Has to come before the removal: the collected pointers lead to entries that the loop below
    // takes out of the table.
    UnbindUserFunctions(entries);
    for (int code = CodeSequenceFirst; code < CodeSequenceFirst + MaxSequences; ++code)
        for (;;) {
            // A code may have more than one entry, so the removal is repeated until the count of
            // the table no longer changes.
            const int before = table.Count();
            table.verwijderdomein(code);
            if (table.Count() == before)
                break;
        }
}

// What CompileText hands to FormulaOf and CompileLines. Places in constants are used from 1 on:
// parameter p gets its value at constants[p + 1].
struct tcompiled {
    std::string code;
    std::vector<extended> constants;
    int32_t count = 0;
    std::vector<std::string> parameters;
    std::vector<TRef> references;
};

std::optional<tcompiled> CompileText(const std::string& text, const std::string& horizontal,
                                     const std::string& second, bool parametersallowed)
{
    tcompiled c;
    std::optional<std::vector<std::string>> parameters;
    int32_t firstslot = 1;
    bool ok = false;
    std::string error;
    ParseFormula(text, horizontal, second, "", "", -MissingValue, MissingValue, parametersallowed, parameters,
                 c.code, c.count, c.constants, firstslot, c.references, ok, error, false, false);
    // Empty code counts as a failure too, so an empty right side as in "u(n)=" cannot become a
    // formula if the parser lets it pass.
    if (!ok || c.code.empty())
        return std::nullopt;
    if (parameters)
        c.parameters = *parameters;
    // Place 0 comes on top of the counted ones: a count of 3 gives the indices 0 to 3. A negative
    // count is taken as 0.
    c.constants.resize(size_t(std::max<int32_t>(c.count, 0)) + 1);
    return c;
}

// A formula object that evaluates the compiled text; indices below 0 are outside its domain.
std::unique_ptr<tfunctie> FormulaOf(tcompiled& c)
{
    auto f = std::make_unique<tfunctie>();
    f->code = c.code;
    f->constants = c.constants;
    f->constcount = c.count;
    f->references = c.references;
    f->BindReferences();
    f->compiledok = true;
    f->domainfrom = 0;
    // UndefinedValue serves as a very large number here, so there is in practice no upper limit.
    // ParseTermHead opens the lower limit as well before it evaluates an index.
    f->domainto = UndefinedValue;
    return f;
}

std::string FilePart(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Stores a term, growing the table where the index lies beyond it.
void StoreTerm(tsysteem& t, int32_t k, extended v)
{
    // Grows 100 places past the index: storing term 100 in a table of 100 makes it 200 long. New
    // places hold UndefinedValue, the mark of a missing term, which FitValueRange skips.
    if (size_t(k) >= t.values.size()) {
        t.values.resize(size_t(k) + 100, UndefinedValue);
        t.capacity = int32_t(t.values.size());
    }
    t.values[size_t(k)] = v;
    // Set outright, not as a maximum: callers go up index by index and compare upperindex with k -
    // 1 to decide whether a sequence may take term k.
    t.upperindex = k;
    t.smallest = std::min(t.smallest, v);
    t.largest = std::max(t.largest, v);
}

}  // namespace

// ---------------------------------------------------------------- display records

std::unique_ptr<textrafun> textrafun::CreateCopy(const textrafun& source) { return std::make_unique<textrafun>(source); }

std::unique_ptr<textrafun> textrafun::CreateFromStream(stream::Stream& s)
{
    auto d = std::make_unique<textrafun>();
    d->name = ReadShortString(s);
    d->colour = stream::ReadInt32(s);
    d->marker = stream::ReadInt32(s);
    d->shown = stream::ReadBool(s);
    d->connect = stream::ReadBool(s);
    // DrawSequenceMarker knows the shapes 0 to 6; any other number from a file becomes 1, the
    // circle, and does not make the file unreadable.
    if (d->marker < 0 || d->marker > 6)
        d->marker = 1;
    return d;
}

// Writes the fields in the order CreateFromStream reads them, and their least sizes add up to
// SmallestDisplayRecord, so the three change together. lineIndex is left out because CompileLines
// sets it anew.
void textrafun::WriteToStream(stream::Stream& s) const
{
    WriteShortString(s, name);
    stream::WriteInt32(s, colour);
    stream::WriteInt32(s, marker);
    stream::WriteBool(s, shown);
    stream::WriteBool(s, connect);
}

// ---------------------------------------------------------------- the model

trecurobject::trecurobject()
{
    auto fresh = NewGraphDocument();
    plotmode = fresh->plotmode;
    density = fresh->density;
    graphpenwidth = fresh->graphpenwidth;
    axes = t_assen::CreateWithRanges("", "", "-5", "25");
    axes->xname = "n";
    axes->yname = "y";
}

trecurobject::~trecurobject()
{
    lineRecords.clear();  // their formulas before the names they call
}

// Only sets up the lines; terms exist after CompileLines and ComputeStartTerms. They then run 4,
// 0.3*4+4 = 5.2, 0.3*5.2+4 = 5.56 and so on from index 1.
std::unique_ptr<trecurobject> trecurobject::CreateDefault()
{
    auto m = Create();
    m->Add(CreateFunctieFromText("u(n)=0.3*u(n-1)+4", nullptr));
    m->Add(CreateFunctieFromText("u(Nmin)=4", nullptr));
    m->nmin = 1;
    return m;
}

// The graph part is copied by the base class and then moved over field by field, so a new base
// field must be added here or the copy keeps its default. Line records, sliders and the state of
// the computation are not taken over: the copy has to be compiled before it can compute terms. Its
// parameters and display records are there to be handed to that CompileLines.
std::unique_ptr<trecurobject> trecurobject::CreateCopy(const trecurobject& source)
{
    auto m = Create();
    auto base = tfunctielijst::CreateCopy(source);
    m->items = std::move(base->items);
    m->axes = std::move(base->axes);
    m->plotmode = base->plotmode;
    m->density = base->density;
    m->spareint = base->spareint;
    m->filepath = base->filepath;
    m->filename = base->filename;
    m->tracemode = base->tracemode;
    m->traceall = base->traceall;
    m->animateone = base->animateone;
    m->animationspeed = base->animationspeed;
    m->graphpenwidth = base->graphpenwidth;
    m->textboxes = std::move(base->textboxes);
    m->listdocked = base->listdocked;
    m->listrect = base->listrect;
    m->listshown = base->listshown;
    m->textsizestep = base->textsizestep;
    m->tableshown = base->tableshown;
    m->tablestart = base->tablestart;
    m->tablestep = base->tablestep;
    m->listrow = base->listrow;
    if (source.extraFunction)
        m->extraFunction = CopyFunctie(*source.extraFunction);
    if (source.extraCurve)
        m->extraCurve = tkromme::CreateCopy(*source.extraCurve);
    m->slidingMode = source.slidingMode;
    m->graphCount = source.graphCount;
    m->parametersOn = source.parametersOn;
    m->nmin = source.nmin;
    m->useT = source.useT;
    m->connectPhasePoints = source.connectPhasePoints;
    for (const auto& d : source.displayRecords)
        m->displayRecords.push_back(textrafun::CreateCopy(*d));
    m->parameters = source.parameters;
    return m;
}

textrafun* trecurobject::DisplayRecord(const std::string& name) const
{
    return const_cast<textrafun*>(FindDisplay(displayRecords, name));
}

// Splits a left side such as "u(n)" into name and index. The argument is tried as a plain number,
// as the start name (giving nmin), as the variable (giving GeneralIndex) and last as an
// expression: with nmin 1, "u(Nmin+1)" gets index 2. Returns false for any other form and for a
// negative index; name may be set even then.
bool ParseTermHead(const std::string& headtext, const std::string& variable, const std::string& startname,
                   int32_t nmin, std::string& name, int32_t& index)
{
    const std::string head = rtl::Trim(headtext);
    const size_t open = head.find('(');
    if (head.empty() || head.back() != ')' || open == std::string::npos)
        return false;
    size_t i = 0;
    if (!std::isalpha(static_cast<unsigned char>(head[0])))
        return false;
    i = 1;
    // Names consist of letters only. In "u1(n)" the name ends before the 1, and since only blanks
    // may stand between name and bracket, the head is refused.
    while (i < head.size() && std::isalpha(static_cast<unsigned char>(head[i])))
        ++i;
    name = head.substr(0, i);
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t'))
        ++i;
    if (i >= head.size() || head[i] != '(')
        return false;
    const size_t close = head.find(')', i);
    const std::string argument = rtl::Trim(std::string_view(head).substr(i + 1, close - i - 1));
    int32_t number = 0;
    // The number must fill the whole argument. For "3+1" the conversion stops at the plus sign, so
    // the text goes on to the expression branch and gives 4.
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), number);
    if (!argument.empty() && error == std::errc() && end == argument.data() + argument.size()) {
        index = number;
        return number >= 0;
    }
    if (SameName(argument, startname)) {
        index = nmin;
        return true;
    }
    if (SameName(argument, variable)) {
        index = GeneralIndex;
        return true;
    }
    auto compiled = CompileText(argument, variable, startname, false);
    TNameTable& table = NameTable();
    // Both names are put back whatever the compile did with them, and before the failure return,
    // because CompileLines needs them in the table when it checks later lines with NameEntry.
    table.Toevoegendomein(variable, CodeDomain100);
    table.Toevoegendomein(startname, CodeDomain102);
    if (!compiled)
        return false;
    auto f = FormulaOf(*compiled);
    f->domainfrom = -UndefinedValue;
    Variable102 = nmin;
    bool ok = true;
    const extended v = EvaluateFunctie(*f, ok, UndefinedValue);
    // An index must be whole, so a result of 1.5 is refused, and the upper limit keeps the cast to
    // int32_t from overflowing.
    if (!ok || v != std::floor(v) || v < 0 || v > extended(INT32_MAX))
        return false;
    index = int32_t(v);
    return true;
}

bool trecurobject::HasEquations() const
{
    const std::vector<bool> defined = DefinedSequences();
    return std::find(defined.begin(), defined.end(), true) != defined.end();
}

// Flags by sequence number which sequences still have a valid general-term line. A display record
// alone is no proof: CompileLines creates it before it compiles the right side, which can still
// fail.
std::vector<bool> trecurobject::DefinedSequences() const
{
    std::vector<bool> defined(displayRecords.size(), false);
    for (const auto& r : lineRecords)
        if (r->valid && r->termIndex == GeneralIndex && r->displayRecord && r->sequenceNumber >= 0 &&
            size_t(r->sequenceNumber) < defined.size())
            defined[size_t(r->sequenceNumber)] = true;
    return defined;
}

// Works in passes: read each head, number and register the names, give start lines the number of
// their name, then compile the right sides. Since the names are all registered before the first
// right side is compiled, u may call v even when v's line comes later. The earlier lists only
// supply parameter values and looks for names that are still in use. Returns whether the last line
// has text.
bool trecurobject::CompileLines(const tparamlist& previousParameters, const textrafunlist& previousDisplay)
{
    // The lists handed in may be this model's own: take copies before freeing them.
    const tparamlist oldParameters = previousParameters;
    textrafunlist oldDisplay;
    for (const auto& d : previousDisplay)
        oldDisplay.push_back(textrafun::CreateCopy(*d));

    PowerSwitch = true;
    lineRecords.clear();  // their formulas may call the names about to go
    // Must come before the heads are read: a name that NameEntry finds is refused as a sequence,
    // so names left from the last compile would refuse their own lines.
    RemoveSequenceNames();
    displayRecords.clear();
    parameters.clear();

    const std::string v = VariableName();
    // For the variable "n" this gives "nmin"; SameName ignores case, so "Nmin" in a head matches
    // it.
    const std::string s = v + "min";
    axes->xname = v;
    TNameTable& table = NameTable();
    table.Toevoegendomein(v, CodeDomain100);
    table.Toevoegendomein(s, CodeDomain102);

    bool lastHasText = false;
    for (int i = 0; i < Count(); ++i) {
        std::string text;
        if (tfunctie* f = Formula(i))
            if (f->edittree)
                text = FormulaText(*f->edittree).value_or("");
        text = rtl::Trim(text);
        if (i == Count() - 1)
            lastHasText = !text.empty();
        auto r = std::make_unique<trecurparam>();
        r->empty = text.empty();
        // Empty lines and comments get a record as well, which keeps lineRecords[i] in step with
        // line i.
        if (r->empty || text.rfind("//", 0) == 0) {
            r->comment = !r->empty;
            r->termIndex = 0;
            r->valid = false;
            lineRecords.push_back(std::move(r));
            continue;
        }
        // Cuts out remarks in braces: "u(n)=2{half}*u(n-1)" becomes "u(n)=2*u(n-1)". A brace that
        // is not closed removes the rest of the line. A line holding nothing else has no "=" left
        // and ends up invalid, not empty.
        for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
            const size_t close = text.find('}', open);
            text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
        }
        const size_t equals = text.find('=');
        std::string name;
        int32_t index = 0;
        if (equals == std::string::npos || !ParseTermHead(text.substr(0, equals), v, s, nmin, name, index)) {
            r->valid = false;
        } else {
            r->rightSide = rtl::Trim(std::string_view(text).substr(equals + 1).substr(0, 255));
            r->name = name;
            r->termIndex = index;
            // A name the table knows already (a function, the variable, the start name) is
            // no sequence.
            if (NameEntry(name))
                r->valid = false;
        }
        lineRecords.push_back(std::move(r));
    }

    // A name's number is the rank of its general-term line, so that terms, colours and columns
    // pair by name; a second general-term line of a name, the lines of a name without one and
    // those of names beyond the last code define nothing.
    std::vector<std::string> names;
    auto rankOf = [&](const std::string& name) {
        for (size_t k = 0; k < names.size(); ++k)
            if (SameName(names[k], name))
                return int(k);
        return -1;
    };
    for (size_t i = 0; i < lineRecords.size(); ++i) {
        trecurparam& r = *lineRecords[i];
        if (!r.valid || r.termIndex != GeneralIndex)
            continue;
        if (rankOf(r.name) >= 0) {
            r.valid = false;
            continue;
        }
        // Entered before the limit is tested, so a name beyond the last code still has a rank.
        // That rank is not below displayRecords.size(), and by this the next pass refuses its
        // start lines too. Up to the limit, rank and display index are the same number.
        names.push_back(r.name);
        if (int(names.size()) > MaxSequences) {
            r.valid = false;
            continue;
        }
        const int c = int(displayRecords.size());
        std::unique_ptr<textrafun> d;
        if (const textrafun* old = FindDisplay(oldDisplay, r.name)) {
            d = textrafun::CreateCopy(*old);
        } else {
            d = std::make_unique<textrafun>();
            d->name = r.name;
            // New sequences go round the tables by number: number 16 gets colour 16 % 15 = 1 and
            // marker 16 % 7 = 2.
            d->colour = int32_t(GraphColourTable[c % 15]);
            d->marker = c % 7;
        }
        d->lineIndex = int32_t(i);
        // A borrowed pointer. It stays good while displayRecords grows, since the list moves its
        // unique_ptrs and not the records.
        r.displayRecord = d.get();
        displayRecords.push_back(std::move(d));
        auto entry = std::make_unique<TFunDesc>(names.back(), uint8_t(CodeSequenceFirst + c), 1, true);
        r.descriptor = entry.get();
        table.Invoegen(std::move(entry));
    }
    for (auto& r : lineRecords) {
        if (!r->valid)
            continue;
        const int rank = rankOf(r->name);
        if (rank < 0 || rank >= int(displayRecords.size())) {
            r->valid = false;
            continue;
        }
        r->sequenceNumber = rank;
        r->descriptor = NameEntry(r->name);
    }

    // Taken out before the right sides are compiled. CompileText is given the names it may use,
    // and a start term gets an empty variable, so that v should not be found through the table
    // there.
    table.verwijderdomein(CodeDomain100);
    table.verwijderdomein(CodeDomain102);

    for (auto& r : lineRecords) {
        if (!r->valid)
            continue;
        const bool general = r->termIndex == GeneralIndex;
        Variable102 = nmin;
        auto compiled = CompileText(r->rightSide, general ? v : "", s, parametersOn);
        if (!compiled) {
            // Only the line is dropped; its display record and code stay, so the numbers of the
            // other sequences do not shift. DefinedSequences then reports the sequence as
            // undefined if this was its general-term line.
            r->valid = false;
            continue;
        }
        r->code = compiled->code;
        r->constants = compiled->constants;
        r->constcount = compiled->count;
        r->parameterNames = compiled->parameters;
        r->recurrence = general;
        r->formula = FormulaOf(*compiled);
        for (const auto& p : r->parameterNames)
            if (!FindEntry(parameters, p)) {
                // Looked up in the copy made at the start, not in parameters, which grows in this
                // loop. Each name is entered once, in order of first use, with its earlier values
                // if it had any.
                const tparamentry* old = FindEntry(oldParameters, p);
                parameters.push_back(old ? *old : tparamentry{p, tparam{}});
            }
    }
    Variable102 = nmin;
    PowerSwitch = false;
    return lastHasText;
}

// Restarts the computation from nmin. With the lines of CreateDefault, term 1 comes from the start
// line, so k moves on; term 2 comes from the recurrence alone, so the loop ends with termEnd 2 and
// complete terms. Term 2 is stored by then, although termEnd names it as the next to compute.
// Returns false when there is no defined sequence or one of them has no term at the last k.
bool trecurobject::ComputeStartTerms()
{
    auto& store = ValueTables();
    store.clear();
    for (size_t i = 0; i < displayRecords.size(); ++i) {
        auto t = std::make_unique<tsysteem>();
        t->values.assign(std::max<size_t>(100, size_t(nmin) + 100), UndefinedValue);
        t->capacity = int32_t(t->values.size());
        t->lowerindex = nmin;
        // One below nmin means no term yet, and it lets the first term pass the test against k -
        // 1. smallest and largest start at opposite extremes so that the first stored term
        // replaces both.
        t->upperindex = nmin - 1;
        t->smallest = UndefinedValue;
        t->largest = -UndefinedValue;
        store.push_back(std::move(t));
    }
    for (auto& r : lineRecords) {
        if (!r->valid || !r->formula)
            continue;
        for (size_t p = 0; p < r->parameterNames.size() && p + 1 < r->formula->constants.size(); ++p) {
            const std::string& name = r->parameterNames[p];
            const tparamentry* own = FindEntry(parameters, name);
            const tparamentry* slider = FindEntry(sliders, name);
            // Without sliding mode the start value counts. With it the common slider list goes
            // before the model's own entry, and 1 remains only for a name found in neither.
            extended value = 1;
            if (!slidingMode)
                value = own ? own->param.startvalue : tparam{}.startvalue;  // one graph: the start value
            else if (slider)
                value = slider->param.slidervalue;
            else if (own)
                value = own->param.slidervalue;
            r->formula->constants[p + 1] = value;
        }
    }
    Variable102 = nmin;
    // A sequence whose general-term line was refused takes no start values either: its empty
    // table must not stop the terms of the others.
    const std::vector<bool> defined = DefinedSequences();
    const size_t records = size_t(std::count(defined.begin(), defined.end(), true));
    int32_t k = nmin;
    size_t count = 0;
    for (;;) {
        count = 0;
        bool startUsed = false;
        // Repeated until a pass stores nothing, because a term may need one of the same index from
        // a later line: for u(n)=v(n)+1 above the line of v, u gets its term in the second pass.
        for (bool stored = true; stored;) {
            stored = false;
            for (auto& r : lineRecords) {
                if (!r->valid || !r->formula || size_t(r->sequenceNumber) >= defined.size() ||
                    !defined[size_t(r->sequenceNumber)])
                    continue;
                tsysteem& t = *store[size_t(r->sequenceNumber)];
                // Each sequence takes one term per index. The first line that can be evaluated, in
                // line order, supplies it; after that upperindex keeps the sequence's other lines
                // out, which is why count can be compared with records.
                if (t.upperindex != k - 1 || (r->termIndex != k && r->termIndex != GeneralIndex))
                    continue;
                bool ok = true;
                const extended value = EvaluateFunctie(*r->formula, ok, k);
                // A failure here is not final: a start line or a later pass may still supply the
                // term.
                if (!ok)
                    continue;
                StoreTerm(t, k, value);
                ++count;
                stored = true;
                if (r->termIndex == k)
                    startUsed = true;
            }
        }
        // Goes on only while the defined sequences all have term k and an explicit start term
        // helped. From the first index that the recurrences manage alone, ExtendTerms takes over.
        if (count == records && startUsed && records > 0)
            ++k;
        else
            break;
    }
    termEnd = k;
    termsComplete = records > 0 && count == records;
    order_.clear();
    return termsComplete;
}

bool trecurobject::FindEvaluationOrder(int32_t k)
{
    auto& store = ValueTables();
    const std::vector<bool> defined = DefinedSequences();
    // Before any computation the tables are empty, so records is 0, the loop does not run and the
    // result is false.
    const size_t records =
        std::min(store.size(), size_t(std::count(defined.begin(), defined.end(), true)));
    std::vector<bool> placed(lineRecords.size(), false);
    order_.clear();
    for (bool stored = true; stored && order_.size() < records;) {
        stored = false;
        for (size_t i = 0; i < lineRecords.size(); ++i) {
            trecurparam& r = *lineRecords[i];
            if (placed[i] || !r.valid || !r.formula || r.termIndex != GeneralIndex)
                continue;
            tsysteem& t = *store[size_t(r.sequenceNumber)];
            // Not a test for equality, because ComputeStartTerms may have stored term k already;
            // that term is then simply computed again.
            if (t.upperindex < k - 1)
                continue;
            bool ok = true;
            const extended value = EvaluateFunctie(*r.formula, ok, k);
            if (!ok)
                continue;
            StoreTerm(t, k, value);
            placed[i] = true;
            order_.push_back(int(i));
            stored = true;
        }
    }
    return records > 0 && order_.size() == records;
}

// The quick way for one index: a single evaluation per sequence, in the order found before. It
// stops at the first failure; terms stored up to there stay and are overwritten when
// FindEvaluationOrder repeats the index.
bool trecurobject::EvaluateInOrder(int32_t k)
{
    auto& store = ValueTables();
    if (order_.empty())
        return false;
    for (int i : order_) {
        trecurparam& r = *lineRecords[size_t(i)];
        bool ok = true;
        const extended value = EvaluateFunctie(*r.formula, ok, k);
        if (!ok)
            return false;
        StoreTerm(*store[size_t(r.sequenceNumber)], k, value);
    }
    return true;
}

// count is the end, not the last index: with termEnd 2 and count 100, term 2 is computed by the
// search for an order, 3 to 99 by the loop, and termEnd becomes 100. If an index fails for some
// sequence, termEnd stays at that index and termsComplete turns false.
void trecurobject::ExtendTerms(int32_t count)
{
    auto& store = ValueTables();
    count = std::min(count, LastTermIndex() + 1);
    if (store.size() < displayRecords.size() || count <= termEnd)
        return;  // not computed, or computed that far already
    for (auto& t : store)
        if (t->values.size() < size_t(std::max(count, 0))) {
            t->values.resize(size_t(count), UndefinedValue);
            t->capacity = count;
        }
    Variable102 = nmin;
    int32_t i = termEnd;
    if (!FindEvaluationOrder(i)) {
        termsComplete = false;
        return;
    }
    for (;;) {
        ++i;
        if (i >= count) {
            termEnd = count;
            termsComplete = true;
            return;
        }
        // The order is searched again when the known one fails. At the first index the terms may
        // already stand in the tables, so a line can be placed there before the line it depends
        // on; the next index shows this and yields a proper order.
        if (!EvaluateInOrder(i) && !FindEvaluationOrder(i)) {
            termEnd = i;
            termsComplete = false;
            return;
        }
    }
}

// Asks for 100 indices more than the view needs: a right edge of 30 gives a count of 130, so terms
// up to 129. Nothing happens while the edge lies below termEnd.
void trecurobject::ExtendTermsForView(extended right)
{
    // Clamped before it becomes an index: a view may reach 1e10.
    if (right >= termEnd)
        ExtendTerms(int32_t(std::nearbyintl(std::min<extended>(right, LastTermIndex()))) + 100);
}

// Sets the automatic ends of the vertical axis, those whose text is empty, from the extra graphs
// and the terms inside the horizontal range. With both ends given it returns early, leaving
// lowValue and highValue at their starting extremes.
void trecurobject::FitValueRange()
{
    lowValue = UndefinedValue;
    highValue = -UndefinedValue;
    const bool lowAuto = axes->ymintext.empty();
    const bool highAuto = axes->ymaxtext.empty();
    if (!lowAuto && !highAuto)
        return;
    auto include = [&](extended v) {
        if (!std::isfinite(v) || std::fabs(v) >= UndefinedValue)
            return;
        lowValue = std::min(lowValue, v);
        highValue = std::max(highValue, v);
    };
    // The extra graphs over the horizontal range, one budget for both.
    tworkbudget budget(tworkbudget::PerDocument);
    auto sample = [&](const tfunctie& f, extended x) {
        if (f.code.empty() || budget.Left() == 0)
            return;
        bool ok = true;
        const extended y = EvaluateFunctie(f, ok, x, &budget);
        if (ok)
            include(y);
    };
    if (extraFunction)
        for (int u = 0; u <= 100; ++u)
            sample(*extraFunction, axes->xmin + (axes->xmax - axes->xmin) * u / 100);
    if (extraCurve && extraCurve->yformula)
        for (int a = 0; a <= 50; ++a)
            sample(*extraCurve->yformula, extraCurve->tmin + (extraCurve->tmax - extraCurve->tmin) * a / 50);
    // Goes through all tables without asking whether a sequence is shown, so hidden sequences
    // widen the range too.
    for (const auto& t : ValueTables()) {
        const extended from = std::nearbyintl(std::max(axes->xmin, extended(nmin)));
        const extended to = std::nearbyintl(std::min(axes->xmax, extended(t->upperindex)));
        for (extended j = std::max<extended>(from, 0); j <= to && j < extended(t->values.size()); ++j)
            include(t->values[size_t(j)]);
    }
    // False when nothing was included, as the starting extremes are then still crossed; the
    // present range is kept in that case.
    if (lowValue <= highValue) {
        // The lower end moves first and the upper margin is taken from the widened range: values
        // from 0 to 10 give -1 and 10 + 0.1*11 = 11.1.
        lowValue -= 0.1L * (highValue - lowValue);
        highValue += 0.1L * (highValue - lowValue);
    } else {
        lowValue = axes->ymin;
        highValue = axes->ymax;
    }
    // A constant sequence would give a range without height. For the value 4 the range becomes 3
    // to 5.
    if (std::fabs(highValue - lowValue) < 1e-10L) {
        highValue = std::nearbyintl(highValue) + 1;
        lowValue = highValue - 2;
    }
    // An end typed by the user is kept and the automatic one gives way: with ymax 0 and a lowest
    // value of 2, the lower end becomes -1.
    if (lowAuto && !highAuto && axes->ymax <= lowValue)
        lowValue = axes->ymax - 1;
    if (highAuto && !lowAuto && axes->ymin >= highValue)
        highValue = axes->ymin + 1;
    if (lowAuto)
        axes->ymin = lowValue;
    if (highAuto)
        axes->ymax = highValue;
}

// Builds the common slider list in order of precedence: the sequences' parameters in sliding mode,
// then the extra function's, then the extra curve's. A name already in the list is not added
// again; the later graph is handed the list so that it can take over the shared values.
void trecurobject::CollectSliders()
{
    sliders.clear();
    hasSliders = slidingMode && !parameters.empty();
    if (hasSliders)
        sliders = parameters;
    if (extraFunction && extraFunction->HasSliders()) {
        extraFunction->TakeParameterValues(sliders);
        hasSliders = true;
        for (const auto& p : *extraFunction->params)
            if (!FindEntry(sliders, p.name))
                sliders.push_back(p);
    }
    if (extraCurve && extraCurve->sliders && extraCurve->parameters && !extraCurve->parameters->empty()) {
        extraCurve->TakeParameterValues(sliders);
        hasSliders = true;
        for (const auto& p : *extraCurve->parameters)
            if (!FindEntry(sliders, p.name))
                if (const tparam* value = p.Param())
                    sliders.push_back({p.name, *value});
    }
}

// The way back from the slider list to the model. startvalue is left alone, so moving a slider
// does not change the value used without sliding mode.
void trecurobject::TakeParameterValues(const tparamlist& list)
{
    if (!slidingMode)
        return;
    for (auto& own : parameters)
        if (const tparamentry* p = FindEntry(list, own.name)) {
            own.param.minimum = p->param.minimum;
            own.param.maximum = p->param.maximum;
            own.param.slidervalue = p->param.slidervalue;
        }
}

// ---------------------------------------------------------------- the ".disc" document

bool trecurobject::ReadFromStream(stream::Stream& s)
{
    const int32_t version = stream::ReadInt32(s);
    ReadVersion = version;
    // The graph part checks its lines' parameters by compiling them: without the names of an
    // earlier compile, so that a file reads the same whichever model was compiled before.
    RemoveSequenceNames();
    if (!tfunctielijst::ReadFromStream(s, version))
        return false;
    axes->xname = "n";
    // Checked at once because ComputeStartTerms sizes its tables by nmin and counts up from nmin -
    // 1.
    nmin = stream::ReadInt32(s);
    if (nmin < 0 || nmin > MaxNmin)
        throw stream::read_error("impossible Nmin");
    if (stream::ReadByte(s) != 0) {
        // Uncompiled: what it may call (the sequences among them) is known once the lines are.
        extraFunction = CreateFunctieFromStream(s, version, nullptr);
        if (extraFunction->familysize < 0 || extraFunction->familysize > MaxFamilySize)
            throw stream::read_error("impossible family size");
    }
    if (stream::ReadByte(s) != 0) {
        extraCurve = tkromme::CreateFromStream(s, version);
        if (extraCurve->familysize < 0 || extraCurve->familysize > MaxFamilySize)
            throw stream::read_error("impossible family size");
    }
    const std::vector<std::string> names = ReadStringList(s);
    for (const auto& name : names)
        parameters.push_back({name, ReadParam(s, version)});
    const int32_t d = stream::ReadInt32(s);
    if (d < 0)
        throw stream::read_error("negative display record count");
    // Each record takes at least 14 bytes, so a count of 1000 needs 14000 bytes still in the
    // stream. A damaged count thus fails before the loop starts, and the 64-bit product cannot
    // overflow.
    s.Require(int64_t(d) * SmallestDisplayRecord);
    textrafunlist stored;
    for (int32_t i = 0; i < d; ++i)
        stored.push_back(textrafun::CreateFromStream(s));
    slidingMode = stream::ReadBool(s);
    graphCount = stream::ReadInt32(s);
    if (graphCount < 0 || graphCount > MaxFamilySize)
        throw stream::read_error("impossible graph count");
    parametersOn = stream::ReadBool(s);
    // Fields that older files lack get fixed values and no byte is read for them: useT is false
    // below version 26, connectPhasePoints true below 29.
    useT = version >= 26 ? stream::ReadBool(s) : false;
    connectPhasePoints = version >= 29 ? stream::ReadBool(s) : true;

    CollectSliders();
    const tparamlist previous = sliders;
    CompileLines(previous, stored);
    hasSliders = !sliders.empty();
    // A first stretch of terms, up to index 99, is computed only when the start terms are
    // complete.
    if (ComputeStartTerms())
        ExtendTerms(100);
    return true;
}

void trecurobject::SaveToStream(stream::Stream& s)
{
    // The reader checks each line's stored parameters against what its text compiles to as a
    // graph, without sequence names: store exactly those (a line the dialog made from its text
    // holds none), so that every file written reads back.
    const bool compiled = !lineRecords.empty();
    RemoveSequenceNames();
    for (auto& item : items) {
        tfunctie* f = item.formula.get();
        if (!f || f->IsTable())
            continue;
        std::optional<std::vector<std::string>> names;
        CompileForAxes(*f, *axes, false, &names);
        // The compile served only to learn the parameter names. Code and references are dropped
        // again, so the line's formula keeps no hold on name-table entries.
        f->code.clear();
        f->references.emplace();
        f->BindReferences();
        if (!names)
            continue;
        tparamlist params;
        for (const auto& name : *names) {
            const tparamentry* old = f->params ? FindEntry(*f->params, name) : nullptr;
            params.push_back(old ? *old : tparamentry{name, tparam{}});
        }
        f->params = std::move(params);
    }
    // Passes the model's own lists, which CompileLines copies before it clears them, so values,
    // colours and markers survive.
    if (compiled)
        CompileLines(parameters, displayRecords);  // the names again
    stream::WriteInt32(s, FileVersion);
    tfunctielijst::SaveToStream(s);
    stream::WriteInt32(s, nmin);
    stream::WriteByte(s, extraFunction ? 1 : 0);
    if (extraFunction)
        WriteFunctie(s, *extraFunction);
    stream::WriteByte(s, extraCurve ? 1 : 0);
    if (extraCurve)
        extraCurve->SaveToStream(s);
    std::vector<std::string> names;
    for (const auto& p : parameters)
        names.push_back(p.name);
    // All names come first and then all values in the same order, as ReadFromStream expects them.
    WriteStringList(s, names);
    for (const auto& p : parameters)
        WriteParam(s, p.param);
    stream::WriteInt32(s, int32_t(displayRecords.size()));
    for (const auto& d : displayRecords)
        d->WriteToStream(s);
    stream::WriteBool(s, slidingMode);
    stream::WriteInt32(s, graphCount);
    stream::WriteBool(s, parametersOn);
    stream::WriteBool(s, useT);
    stream::WriteBool(s, connectPhasePoints);
}

// The document is built in memory first, so an exception while it is being written out leaves the
// file untouched. The model takes on the new path only after the bytes are saved.
bool trecurobject::SaveToFile(const std::string& path, std::string& error)
{
    stream::MemoryStream s;
    SaveToStream(s);
    if (!SaveDocumentBytes(path, s, error))
        return false;
    filepath = path;
    filename = FilePart(path);
    return true;
}

// The model belongs to this function until reading has succeeded; on failure it is freed half read
// and the caller gets null.
std::unique_ptr<trecurobject> trecurobject::CreateFromBytes(stream::Stream& s, const std::string& source)
{
    auto m = Create();
    if (!ReadDocument([&] { return m->ReadFromStream(s); }, source))
        return nullptr;
    return m;
}

std::unique_ptr<trecurobject> trecurobject::CreateFromFile(const std::string& path)
{
    auto s = ReadDocumentBytes(path, MaxSequenceFileBytes);
    if (!s)
        return nullptr;
    auto m = CreateFromBytes(*s, path);
    if (m) {
        m->filepath = path;
        m->filename = FilePart(path);
    }
    return m;
}

// Reports a failed download itself and returns null. Unlike CreateFromFile it does not set
// filepath or filename from the address.
std::unique_ptr<trecurobject> trecurobject::CreateFromURL(const std::string& address)
{
    stream::MemoryStream s;
    if (!common::DownloadToStream(address, s)) {
        ShowMessageKind(common::CannotBeReadMessage(address), common::mtError, common::mbOK);
        return nullptr;
    }
    return CreateFromBytes(s, address);
}

}  // namespace graphing
