/*
 * Keeps a graph document: an ordered list of items, each a formula or a curve, with axes, text
 * boxes and view settings. LoadGraphDocument shows the main path: ReadGraphStream and
 * ReadFromStream build a new document, it takes the old one's place, RegisterGraphFunctions enters
 * its formulas in the shared name table and compiles them, and FitAxes samples the items to fill
 * ranges left empty. The table holds plain pointers to the formulas, so entries must leave it
 * before their formulas die. Sampling writes parameter values into the formulas' constants, so
 * even a fit changes them.
 */
#include "graphing/graph/graphdocument.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/documentfile.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

namespace {
// The axes a curve's x(t) and y(t) are compiled against: t alone.
std::unique_ptr<t_assen> CurveAxes()
{
    // The other names are cleared so that t is the one axis name a curve's texts can refer to.
    std::unique_ptr<t_assen> a = DefaultAxes();
    a->xname = std::string(1, 't');
    a->yname.clear();
    a->equationname.clear();
    a->extraname.clear();
    return a;
}
}  // namespace

// The version of the stream read last. Code that gets no version argument, such as
// tzoekfunctie::CreateFromStream, depends on the reader having set it first.
int32_t ReadVersion = 0;

namespace {

constexpr size_t MaxGraphFileBytes = size_t(64) << 20;
// The fewest bytes a stored formula, curve or text box can take.
constexpr int64_t SmallestItem = 40;

std::string FilePart(const std::string& name) { return std::filesystem::path(name).filename().string(); }

std::unique_ptr<tfunctielijst> NewDocumentWithNames()
{
    // Stands in where there is no file to open or a download failed; it differs from
    // NewGraphDocument in that the axes take their names from the profile.
    auto d = NewGraphDocument();
    TakeProfileAxisNames(*d->axes);
    return d;
}

// The parameter's value for family member k: the slider value, else start + k * step.
extended MemberValue(const tparam& p, bool sliders, int k) { return sliders ? p.slidervalue : p.startvalue + k * p.step; }

// Parameter i lives in constants[i + 1], as slot 0 is not a parameter. With start 1 and step 0.5,
// member 2 gets 1 + 2 * 0.5 = 2; in slider mode k makes no difference. Parameters without a slot
// are passed over.
void SetParameterSlots(tfunctie& f, int k)
{
    if (!f.params)
        return;
    for (size_t i = 0; i < f.params->size(); ++i)
        if (i + 1 < f.constants.size())
            f.constants[i + 1] = MemberValue((*f.params)[i].param, f.slidermode, k);
}

// Into item j: the slider settings of the parameter of that name.
void PassParameterTo(tgraphitem& item, const tparam& p, const std::string& name)
{
    if (item.formula)
        item.formula->SetSliderValues(p, name);
    else if (item.curve)
        SyncCurveParameter(*item.curve, p, name);
}

// Every user-function entry that stands for one of the given formulas (all when none given).
// The entries are unbound from all code in one pass and then taken out: a document of many
// graphs costs this in proportion to its size.
void RemoveEntries(const tfunctielijst* only)
{
    TNameTable& table = NameTable();
    // Holds addresses only, for comparing with what SourceOf returns. Curves are left out because
    // they are never entered in the table.
    std::unordered_set<const tfunctie*> mine;
    if (only)
        for (const auto& item : only->items)
            if (item.formula)
                mine.insert(item.formula.get());
    auto goes = [&](const TFunDesc& e) {
        const tfunctie* source = SourceOf(&e);
        return source && (!only || mine.count(source));
    };
    std::vector<const TFunDesc*> gone;
    // This pass only gathers. The pointers are used for unbinding while all entries are still in
    // place, and nothing is deleted until that is done.
    for (int i = table.Count() - 1; i >= 0; --i)
        if (goes(table.Entry(i)))
            gone.push_back(&table.Entry(i));
    if (gone.empty())
        return;
    UnbindUserFunctions(gone);
    // Walks from the end, so that a deletion does not shift the entries still to be visited.
    for (int i = table.Count() - 1; i >= 0; --i)
        if (goes(table.Entry(i)))
            table.Delete(i);
}

}  // namespace

tfunctielijst::tfunctielijst() : axes(std::make_unique<t_assen>()) {}

// The body runs before the members are destroyed, so the formulas still exist while their entries
// are looked up and removed. Entries of other documents stay.
tfunctielijst::~tfunctielijst() { RemoveEntries(this); }

// An item has either a formula or a curve, and the other pointer is null; code throughout the
// document chooses its branch by that.
void tfunctielijst::Add(std::unique_ptr<tfunctie> f) { items.push_back(tgraphitem{std::move(f), nullptr}); }
void tfunctielijst::Add(std::unique_ptr<tkromme> k) { items.push_back(tgraphitem{nullptr, std::move(k)}); }

namespace {

// Drawing a family writes each member's parameter values into the constants after the first;
// they say nothing about what the user made.
void ForgetDrawnParameterValues(tfunctie* f)
{
    // A table is left alone because its constants hold the points the user entered.
    if (!f || f->IsTable() || !f->params)
        return;
    for (size_t i = 1; i <= f->params->size() && i < f->constants.size(); ++i)
        f->constants[i] = 0;
}

}  // namespace

// Axes and view settings do not count: a document with changed ranges but no items or text boxes
// still holds no work.
bool HoldsNoWork(const tfunctielijst& document)
{
    return document.items.empty() && (!document.textboxes || document.textboxes->empty());
}

std::vector<uint8_t> DocumentContent(const tfunctielijst& document)
{
    // Both the copy and the writing below dereference the axes, so a document without them gives
    // no bytes.
    if (!document.axes)
        return {};
    // The clearing is done on a copy, so the document on screen keeps its parameter values and its
    // list and table settings. Two documents that differ only in what is cleared here give the
    // same bytes.
    auto copy = tfunctielijst::CreateCopy(document);
    for (auto& item : copy->items) {
        ForgetDrawnParameterValues(item.formula.get());
        if (item.curve) {
            ForgetDrawnParameterValues(item.curve->xformula.get());
            ForgetDrawnParameterValues(item.curve->yformula.get());
        }
    }
    copy->listdocked = copy->listshown = copy->tableshown = 0;
    copy->listrect = {};
    copy->tablestart = copy->tablestep = 0;
    copy->listrow = 0;
    stream::MemoryStream s;
    copy->SaveToStream(s);
    return s.Bytes();
}

std::unique_ptr<tfunctielijst> NewGraphDocument()
{
    auto d = std::make_unique<tfunctielijst>();
    const tinstelobject& profile = ActiveProfile();
    // The y texts are empty, which FitAxes takes as a request to derive those bounds from the
    // graphs; the x range comes from the profile.
    d->axes = t_assen::CreateWithRanges("", "", profile.from, profile.to);
    d->graphpenwidth = profile.diktegrafiek;
    return d;
}

std::unique_ptr<tfunctielijst> tfunctielijst::CreateCopy(const tfunctielijst& source)
{
    auto d = std::make_unique<tfunctielijst>();
    d->axes = CopyAxes(*source.axes);
    d->filename = source.filename;
    d->filepath = source.filepath;
    d->density = source.density;
    d->plotmode = source.plotmode;
    d->spareint = source.spareint;
    d->tracemode = source.tracemode;
    d->traceall = source.traceall;
    d->animateone = source.animateone;
    d->animationspeed = source.animationspeed;
    d->listdocked = source.listdocked;
    d->listrect = source.listrect;
    d->listshown = source.listshown;
    d->graphpenwidth = source.graphpenwidth;
    d->tableshown = source.tableshown;
    d->tablestart = source.tablestart;
    d->tablestep = source.tablestep;
    d->listrow = source.listrow;
    // An absent text box list stays absent in the copy and an empty one stays empty.
    if (source.textboxes) {
        d->textboxes.emplace();
        for (const auto& b : *source.textboxes)
            d->textboxes->push_back(ttextbox::CreateCopy(*b));
    }
    // The copies are not entered in the name table, so destroying a copy removes no entry of the
    // source.
    for (const auto& item : source.items) {
        if (item.formula)
            d->Add(CopyFunctie(*item.formula));
        else if (item.curve)
            d->Add(tkromme::CreateCopy(*item.curve));
    }
    return d;
}

// Fills a fresh document: items are appended, not replaced, and a refusal or exception can leave
// it partly filled, so the caller has to discard it then. Each version test covers fields that
// older layouts lack and gives them a default instead.
bool tfunctielijst::ReadFromStream(stream::Stream& s, int32_t version)
{
    if (RefusedAsNewer(version))
        return false;
    axes = t_assen::CreateFromStream(s, version);
    const int32_t n = stream::ReadInt32(s);
    if (n < 0)
        throw stream::read_error("negative item count");
    s.Require(int64_t(n) * SmallestItem);
    for (int32_t i = 0; i < n; ++i) {
        // Layouts before version 2 have no kind byte, and each of their items is a formula.
        const uint8_t kind = version >= 2 ? stream::ReadByte(s) : 1;
        if (kind == 0)
            Add(tkromme::CreateFromStream(s, version));
        else if (kind == 1)
            Add(CreateFunctieFromStream(s, version, nullptr));
        else
            throw stream::read_error("unknown graph kind");
        // Checked as soon as the item is in, since fitting runs once per family member and an
        // unbounded number would keep it busy.
        const int32_t members = items.back().formula ? items.back().formula->familysize : items.back().curve->familysize;
        if (members < 0 || members > MaxFamilySize)
            throw stream::read_error("impossible family size");
    }
    if (version >= 2) {
        plotmode = stream::ReadByte(s);
        density = stream::ReadByte(s);
        spareint = stream::ReadInt32(s);
    } else {
        plotmode = 0;
        density = 1;
        spareint = -1;
    }
    tracemode = version >= 11 ? stream::ReadInt32(s) : 2;

    // A stored parameter list that is not the one the text compiles to would make the parameter
    // values land outside the constant table: such a block is damaged.
    for (auto& item : items) {
        // Only formulas without code are compiled here; tables have no text to compile.
        tfunctie* f = item.formula.get();
        if (f && !f->IsTable() && f->code.empty() && !CompileMatchingParameters(*f, *axes))
            throw stream::read_error("stored parameters differ from the formula");
    }

    if (version >= 12) {
        traceall = stream::ReadByte(s);
        animateone = stream::ReadByte(s);
        animationspeed = stream::ReadInt32(s);
    } else {
        traceall = 0;
        animateone = 0;
        animationspeed = 2;
    }
    textboxes.reset();
    if (version >= 15) {
        const int32_t m = stream::ReadInt32(s);
        if (m < 0)
            throw stream::read_error("negative text box count");
        s.Require(int64_t(m) * SmallestItem);
        // A count of 0 leaves the list absent, so an empty list that was saved comes back as none.
        if (m > 0) {
            textboxes.emplace();
            for (int32_t i = 0; i < m; ++i)
                textboxes->push_back(ttextbox::CreateFromStream(s, version));
        }
    }
    // Needs all items in place, because sliding items pass their parameters on to later ones by
    // name.
    ShareSliderSettings(*this);
    if (version >= 16) {
        listdocked = stream::ReadByte(s);
        listshown = stream::ReadByte(s);
        listrect.left = stream::ReadInt32(s);
        listrect.top = stream::ReadInt32(s);
        listrect.width = stream::ReadInt32(s);
        listrect.height = stream::ReadInt32(s);
    } else {
        listdocked = 1;
        listshown = 1;
    }
    graphpenwidth = version >= 17 ? StoredPenWidth(stream::ReadInt32(s)) : 1;
    textsizestep = version >= 19 ? stream::ReadInt32(s) : 0;
    // This block is recognised by bytes being left over, not by a version. A stream must therefore
    // end after the document, or what follows would be taken for table settings.
    if (s.Remaining() > 0) {
        tableshown = stream::ReadByte(s);
        tablestart = stream::ReadExtended(s);
        tablestep = stream::ReadExtended(s);
        listrow = stream::ReadInt32(s);
    } else {
        tableshown = 0;
    }
    // A step of 0 means that no table has been set up, so its start is marked as unset.
    if (tablestep == 0)
        tablestart = UnsetValue;
    // The global is touched last, so a document that fails to read does not change the text size
    // in use.
    TextSizeDelta = axes->textsizedelta;
    return true;
}

// Writes the document block alone; the version and the byte after it are up to the caller. The
// order has to match the newest branches of ReadFromStream, as the fields carry no tags.
void tfunctielijst::SaveToStream(stream::Stream& s) const
{
    axes->SaveToStream(s);
    stream::WriteInt32(s, int32_t(items.size()));
    for (const auto& item : items) {
        if (item.curve) {
            stream::WriteByte(s, 0);
            item.curve->SaveToStream(s);
        } else {
            stream::WriteByte(s, 1);
            WriteFunctie(s, *item.formula);
        }
    }
    stream::WriteByte(s, plotmode);
    stream::WriteByte(s, density);
    stream::WriteInt32(s, spareint);
    stream::WriteInt32(s, tracemode);
    stream::WriteByte(s, traceall);
    stream::WriteByte(s, animateone);
    stream::WriteInt32(s, animationspeed);
    stream::WriteInt32(s, textboxes ? int32_t(textboxes->size()) : 0);
    if (textboxes)
        for (const auto& b : *textboxes)
            b->SaveToStream(s);
    stream::WriteByte(s, listdocked);
    stream::WriteByte(s, listshown);
    stream::WriteInt32(s, listrect.left);
    stream::WriteInt32(s, listrect.top);
    stream::WriteInt32(s, listrect.width);
    stream::WriteInt32(s, listrect.height);
    stream::WriteInt32(s, graphpenwidth);
    stream::WriteInt32(s, textsizestep);
    stream::WriteByte(s, tableshown);
    stream::WriteExtended(s, tablestart);
    stream::WriteExtended(s, tablestep);
    stream::WriteInt32(s, listrow);
}

namespace {

// Version, the byte after it and the document block; none after a refusal (the message shown).
std::unique_ptr<tfunctielijst> ReadGraphStream(stream::Stream& s, const std::string& source)
{
    // Read into a document of its own, so a refusal destroys only this one and the caller's
    // document is untouched.
    auto d = std::make_unique<tfunctielijst>();
    const bool read = ReadDocument(
        [&] {
            const int32_t version = stream::ReadInt32(s);
            stream::ReadByte(s);
            // Set before the version is judged, so it also holds the number of a document that is
            // then refused.
            ReadVersion = version;
            return d->ReadFromStream(s, version);
        },
        source);
    if (!read)
        return nullptr;
    d->filepath = source;
    return d;
}

}  // namespace

std::unique_ptr<tfunctielijst> tfunctielijst::CreateFromFile(const std::string& name)
{
    // With an error code the test reports trouble as false instead of throwing, and the name is
    // then treated like that of a file that does not exist.
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(name, ec))
        return NewDocumentWithNames();
    auto s = ReadDocumentBytes(name, MaxGraphFileBytes);
    // Null means that the file exists but could not be read, unlike the new document returned
    // above; LoadGraphDocument keeps the current document on null.
    if (!s)
        return nullptr;
    auto d = ReadGraphStream(*s, name);
    if (d)
        d->filename = FilePart(name);
    return d;
}

std::unique_ptr<tfunctielijst> tfunctielijst::CreateFromURL(const std::string& address)
{
    stream::MemoryStream s;
    if (!common::DownloadToStream(address, s))
        return NewDocumentWithNames();
    return ReadGraphStream(s, address);
}

bool LoadGraphDocument(std::unique_ptr<tfunctielijst>& slot, const std::string& name)
{
    std::string address = name;
    auto d = common::IsWebAddress(address) ? tfunctielijst::CreateFromURL(address) : tfunctielijst::CreateFromFile(name);
    if (!d)
        return false;
    // After the swap d holds the old document, if there was one. It happens only once reading has
    // succeeded, so a failed load leaves the slot as it was.
    slot.swap(d);
    if (d) ForgetGraphsOf(*d);
    d.reset();  // the old document leaves the name table before the new one enters it
    RegisterGraphFunctions(*slot);
    tworkbudget budget(tworkbudget::PerDocument);
    // The fit follows registration because it evaluates compiled code. The large number is the
    // increment step, which plays no part as no formula is passed.
    slot->FitAxes(false, nullptr, 1e100L, &budget);
    return true;
}

bool tfunctielijst::SaveToFile(const std::string& name, std::string& error)
{
    filename = FilePart(name);
    stream::MemoryStream s;
    // The same version and extra byte that ReadGraphStream takes off before the document block.
    stream::WriteInt32(s, FileVersion);
    stream::WriteByte(s, 0);
    SaveToStream(s);
    if (!SaveDocumentBytes(name, s, error))
        return false;
    // The path follows only a successful save; after a failure it still names the earlier source.
    filepath = name;
    return true;
}

// ---------------------------------------------------------------- graphs as functions

void RemoveGraphFunctions() { RemoveEntries(nullptr); }

void RemoveGraphFunction(const std::string& name)
{
    // Compiled code that refers to the entry is unbound first, while the entry can still be found.
    TFunDesc* d = nullptr;
    if (NameTable().FindFunctie(name, d))
        UnbindUserFunction(d);
    NameTable().VerwijderFunctie(name);
}

// Works in passes: clear the marks, empty the table of graph functions, enter the formulas,
// compile the curves, compile the formulas. All names are entered before anything is compiled, so
// the first formula may call the last. The document must outlive its entries.
void RegisterGraphFunctions(tfunctielijst& document)
{
    for (auto& item : document.items)
        if (item.formula)
            item.formula->inuse = false;
    // Removes the graph functions of every document, not just this one, so only the document
    // registered last can be called by name.
    RemoveGraphFunctions();
    for (auto& item : document.items) {
        tfunctie* f = item.formula.get();
        if (!f)
            continue;
        if (f->params && !f->params->empty() && !f->slidermode)
            continue;  // a family is no function
        // The entry carries the raw formula pointer twice: as the data given back to the callback
        // and as the source that SourceOf is asked for later.
        NameTable().Invoegen(CreateUserFunction(
            f->name, f, [](bool& ok, void* data, extended x) { return FunctieValue(*static_cast<tfunctie*>(data), x, ok); },
            1, CodeUserFunction, f));
    }
    // A curve's x(t) and y(t) are read as texts and compiled against the curve's own axis t, as
    // the curve dialog does.
    std::unique_ptr<t_assen> curveaxes;
    for (auto& item : document.items) {
        tkromme* k = item.curve.get();
        if (!k) continue;
        for (tfunctie* f : {k->xformula.get(), k->yformula.get()}) {
            if (!f || !f->code.empty()) continue;
            if (!curveaxes) curveaxes = CurveAxes();
            // A curve whose stored parameters are not those of its text is left as it was read.
            std::unique_ptr<tfunctie> trial = CopyFunctie(*f);
            // Compiling the copy answers whether the parameters match; only then is the real
            // formula compiled.
            if (CompileMatchingParameters(*trial, *curveaxes)) CompileMatchingParameters(*f, *curveaxes);
        }
    }
    // Limits the marking below to callees in this document.
    std::unordered_set<const tfunctie*> own;
    for (auto& item : document.items)
        if (item.formula)
            own.insert(item.formula.get());
    for (auto& item : document.items) {
        tfunctie* f = item.formula.get();
        // Tables can be called by others, but have nothing to compile themselves.
        if (!f || f->IsTable())
            continue;
        CompileMatchingParameters(*f, *document.axes);
        // The references are read after compiling, so they reflect the names just entered. If f
        // calls g, it is g that is marked as in use.
        if (f->references)
            for (const TRef& r : *f->references)
                if (const tfunctie* callee = SourceOf(r.entry); callee && own.count(callee))
                    const_cast<tfunctie*>(callee)->inuse = true;
    }
}

void ReregisterGraphFunctions(tfunctielijst& document)
{
    // Inserting entries only to have them removed again changes nothing: the same as a fresh
    // registration.
    RegisterGraphFunctions(document);
}

// ---------------------------------------------------------------- questions about the document

bool HasShownFormula(const tfunctielijst& d)
{
    return std::any_of(d.items.begin(), d.items.end(), [](const tgraphitem& i) { return i.formula && i.formula->visible; });
}

int32_t CountFormulaCurves(tfunctielijst& d)
{
    int32_t n = 0;
    for (const auto& i : d.items)
        if (i.formula && i.formula->visible)
            n += i.formula->CurveCount();
    // The total is also kept in the document, which is why it is not const here.
    d.curvecount = n;
    return n;
}

// Curves are numbered from 0 over the visible formulas. With two of them giving 3 and 2 curves, n
// = 4 finds the second one with member 4 - 3 = 1. The index counts all items, hidden ones and
// curves included. When null is returned, index and member are unchanged.
tfunctie* FormulaCurveAt(const tfunctielijst& d, int n, int& index, int& member)
{
    int sum = 0;
    for (size_t k = 0; k < d.items.size(); ++k) {
        tfunctie* f = d.items[k].formula.get();
        if (!f || !f->visible)
            continue;
        const int before = sum;
        sum += f->CurveCount();
        if (n < sum) {
            index = int(k);
            member = n - before;
            return f;
        }
    }
    return nullptr;
}

int MaxParameterCount(const tfunctielijst& d)
{
    int m = 0;
    for (const auto& i : d.items)
        if (i.formula && i.formula->visible && i.formula->params)
            m = std::max(m, int(i.formula->params->size()));
    return m;
}

int CountCurveMembers(const tfunctielijst& d)
{
    int n = 0;
    // A sliding curve is drawn once, at its slider values, whatever its family size says.
    for (const auto& i : d.items)
        if (i.curve && i.curve->shown)
            n += i.curve->sliders ? 1 : i.curve->familysize;
    return n;
}

int CountTables(const tfunctielijst& d)
{
    return int(std::count_if(d.items.begin(), d.items.end(), [](const tgraphitem& i) { return i.formula && i.formula->IsTable(); }));
}

ttextbox* TextBoxAt(const tfunctielijst& d, int x, int y)
{
    if (!d.textboxes)
        return nullptr;
    // Edges count as inside, and where boxes overlap the one earliest in the list is returned.
    for (const auto& b : *d.textboxes)
        if (x >= b->rect.Left && x <= b->rect.Right && y >= b->rect.Top && y <= b->rect.Bottom)
            return b.get();
    return nullptr;
}

// Gives a copy of the first match in item order, hidden items included, so changing the result
// does not change the document.
std::optional<tparam> FindParameter(const tfunctielijst& d, const std::string& name)
{
    for (const auto& i : d.items) {
        if (i.formula && i.formula->params) {
            for (const auto& e : *i.formula->params)
                if (e.name == name)
                    return e.param;
        } else if (i.curve) {
            if (const tparam* p = i.curve->FindParameter(name))
                return *p;
        }
    }
    return std::nullopt;
}

void SyncCurveParameter(tkromme& curve, const tparam& parameter, const std::string& name)
{
    if (!curve.sliders)
        return;
    if (tparam* p = curve.FindParameter(name))
        CopySliderValues(*p, parameter);
}

void ShareSliderSettings(tfunctielijst& d)
{
    // Each sliding item hands its parameters to every later item. Only sliding items take them,
    // and of all that an item is handed for one name the last counts: the value that the latest
    // earlier sliding item with that name had after its own turn. Kept per name, that is one
    // walk over the items instead of one per pair of them.
    std::unordered_map<std::string, tparam> latest;
    for (tgraphitem& item : d.items) {
        std::vector<std::string> names;
        if (item.formula && item.formula->HasSliders()) {
            for (const auto& e : *item.formula->params)
                names.push_back(e.name);
        } else if (item.curve && item.curve->sliders && item.curve->parameters) {
            for (const auto& p : *item.curve->parameters)
                names.push_back(p.name);
        } else {
            continue;
        }
        // An item first takes what earlier items left and only then publishes its own values. With
        // three sliding items that share a parameter, the second takes the first one's settings
        // and passes them to the third.
        for (const std::string& name : names)
            if (const auto it = latest.find(name); it != latest.end())
                PassParameterTo(item, it->second, name);
        if (item.formula) {
            for (const auto& e : *item.formula->params)
                latest.insert_or_assign(e.name, e.param);
        } else {
            for (const auto& p : *item.curve->parameters)
                if (const tparam* v = p.Param())
                    latest.insert_or_assign(p.name, *v);
        }
    }
}

// Spreads the settings of one formula to earlier and later items alike, whereas
// ShareSliderSettings only works forward. Items that do not slide ignore what they are handed.
void PassSliderSettings(tfunctielijst& d, const tfunctie& formula)
{
    if (!formula.HasSliders())
        return;
    for (const auto& e : *formula.params)
        for (auto& item : d.items)
            if (item.formula.get() != &formula)
                PassParameterTo(item, e.param, e.name);
}

// ---------------------------------------------------------------- fitting

void tfunctielijst::GetValueRange(bool yminauto, bool ymaxauto, extended xlo, extended xhi, extended& ylo,
                                  extended& yhi, tworkbudget* budget)
{
    if (!yminauto && !ymaxauto)
        return;
    // The range starts inverted, so high < low at the end still means that no value was included.
    extended low = UnsetValue, high = -UnsetValue;
    auto include = [&](extended v) {
        low = std::min(low, v);
        high = std::max(high, v);
    };
    // Once the budget is spent no sample is taken any more, however cheap.
    auto spent = [&] { return budget && budget->Left() == 0; };
    // Each sample costs the length of the code plus one, so even empty code uses up budget. Failed
    // and infinite results are ignored, which keeps a pole from spoiling the range.
    auto sample = [&](const tfunctie& g, extended x) {
        if (budget && !budget->Take(long(g.code.size()) + 1))
            return;
        bool ok = true;
        const extended v = EvaluateFunctie(g, ok, x, budget);
        if (ok && std::isfinite(v))
            include(v);
    };
    for (auto& item : items) {
        if (tfunctie* f = item.formula.get()) {
            if (f->HasSliders())
                f->familysize = 1;
            const int members = std::max(f->familysize, 1);
            for (int k = 0; k < members; ++k) {
                // Points are pairs from slot 1 on: x in 1 and y in 2, then 3 and 4. A point counts
                // only if both halves are filled in and x lies in the window.
                if (f->IsTable())
                    for (size_t i = 1; i + 1 < f->constants.size(); i += 2) {
                        const extended x = f->constants[i], y = f->constants[i + 1];
                        if (x != UnsetValue && y != UnsetValue && x >= xlo && x <= xhi)
                            include(y);
                    }
                SetParameterSlots(*f, k);
                // Takes 101 samples from xhi down to xlo, both ends included. From -4 to 4, u = 25
                // gives -1 + 3 = 2. The constants keep the last member's values afterwards.
                for (int u = 0; u <= 100 && !spent(); ++u)
                    sample(*f, xlo * u / 100 + xhi * (100 - u) / 100);
            }
        } else if (tkromme* c = item.curve.get()) {
            if (c->sliders)
                c->familysize = 1;
            // Only y(t) is evaluated, since x(t) has no influence on the vertical range.
            tfunctie* y = c->yformula.get();
            if (!y)
                continue;
            const int members = std::max(c->familysize, 1);
            for (int k = 0; k < members; ++k) {
                // The curve's list only decides which names count; the value comes from the y
                // formula's own parameter of that name.
                if (c->parameters && y->params)
                    for (const auto& p : *c->parameters)
                        for (size_t i = 0; i < y->params->size(); ++i)
                            if ((*y->params)[i].name == p.name && i + 1 < y->constants.size())
                                y->constants[i + 1] = MemberValue((*y->params)[i].param, c->sliders, k);
                for (int a = 0; a <= 50 && !spent(); ++a)
                    sample(*y, c->tmin * a / 50 + c->tmax * (50 - a) / 50);
            }
        }
    }
    // Without a single usable sample the x range is borrowed for y. Otherwise a margin is added;
    // the second line uses the lowered bound, so 0 to 10 becomes -1 to 11.1.
    if (high < low) {
        low = xlo;
        high = xhi;
    } else {
        low = low - 0.1L * (high - low);
        high = high + 0.1L * (high - low);
    }
    // A constant graph would give a range without height: y = 4 gets 3 to 5 instead.
    if (std::fabs(high - low) < 1e-10L) {
        high = std::nearbyintl(high) + 1;
        low = high - 2;
    }
    // A typed bound is kept, and the other one is moved past it if needed: with yhi = -10 and low
    // = -1, ylo becomes -11.
    if (yminauto && !ymaxauto)
        ylo = yhi > low ? low : yhi - 1;
    else if (ymaxauto && !yminauto)
        yhi = ylo < high ? high : ylo + 1;
    else {
        ylo = low;
        yhi = high;
    }
}

void tfunctielijst::FitAxes(bool withincrements, tfunctie* formula, extended h, tworkbudget* budget)
{
    // A fit is always bounded, also where no caller's budget is shared: one of slow formulas
    // would otherwise hold the window after every edit.
    tworkbudget own(tworkbudget::PerDocument);
    if (!budget)
        budget = &own;
    t_assen& a = *axes;
    extended xlo = a.xmin, xhi = a.xmax;
    // An empty text marks an automatic bound. Both empty give 0 to 5, a maximum of 10 alone gives
    // 5 to 10, and a minimum of 2 alone gives 2 to 7.
    if (a.xmintext.empty()) {
        if (a.xmaxtext.empty()) {
            xlo = 0;
            xhi = 5;
        } else {
            xlo = xhi - 5;
        }
    } else if (a.xmaxtext.empty()) {
        xhi = xlo + 5;
    }
    a.xmin = xlo;
    a.xmax = xhi;
    extended ylo = a.ymin, yhi = a.ymax;
    GetValueRange(a.ymintext.empty(), a.ymaxtext.empty(), xlo, xhi, ylo, yhi, budget);
    if (withincrements && formula) {
        if (h == UnsetValue)
            h = 1;
        extended lo = ylo, hi = yhi;
        // Makes room for the axis at zero, as increments are drawn from there: 2 to 10 becomes -1
        // to 10, and -10 to -2 becomes -10 to 1.
        if (lo >= -0.1L * hi)
            lo = -0.1L * hi;
        if (hi <= -0.1L * lo)
            hi = -0.1L * lo;
        // The tests keep the loop finite: a step that is zero, negative or tiny, or an endless
        // range, skips the increments. For y = x^2 with h = 1, the step at x = 2 contributes 9 - 4
        // = 5.
        if (h > 0 && std::isfinite(xlo) && std::isfinite(xhi) && (xhi - xlo) / h < 1e7L)
            for (extended x = std::truncl(xlo); x + h < xhi; x += h) {
                bool ok1 = true, ok2 = true;
                const extended f1 = EvaluateFunctie(*formula, ok1, x, budget);
                const extended f2 = EvaluateFunctie(*formula, ok2, x + h, budget);
                if (ok1 && ok2) {
                    const extended d = f2 - f1;
                    hi = std::max(hi, d);
                    lo = std::min(lo, d);
                }
            }
        // Only automatic bounds take the widened values; typed ones stay.
        if (a.ymintext.empty())
            ylo = lo;
        if (a.ymaxtext.empty())
            yhi = hi;
        if (yhi <= ylo)
            yhi = ylo + 1;
    }
    // Only the numbers are stored. The texts stay empty, so the next fit derives these bounds
    // again.
    a.ymin = ylo;
    a.ymax = yhi;
}

std::string tfunctielijst::NewFunctionName() const
{
    auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : char(c); };
    unsigned char candidate = 'A';
    for (const auto& item : items) {
        if (!item.formula || item.formula->name.empty())
            continue;
        const unsigned char first = static_cast<unsigned char>(upper(static_cast<unsigned char>(item.formula->name[0])));
        // Goes one past the highest first letter, ignoring case, and leaves gaps unused: with "a"
        // and "D" the next name is "E".
        if (first >= candidate)
            candidate = static_cast<unsigned char>(upper(static_cast<unsigned char>(first + 1)));
    }
    if (candidate <= 'Z')
        return std::string(1, char(candidate));
    auto taken = [&](const std::string& name) {
        return std::any_of(items.begin(), items.end(),
                           [&](const tgraphitem& i) { return i.formula && i.formula->name == name; });
    };
    // Reached when the single letters are used up. The fixed name is tried first, then pairs from
    // c = 1, which gives "AB"; c = 26 gives "BA". Names are compared exactly, including case.
    std::string name(2, char(199));
    for (int c = 1; taken(name); ++c)
        name = std::string{char('A' + c / 26), char('A' + c % 26)};
    return name;
}

}  // namespace graphing
