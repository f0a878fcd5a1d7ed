/*
 * Turns a formula's edit tree into byte code, binds that code to user functions, and copies,
 * stores and reloads whole formulas. The tree is the source; code, constants, parameter list and
 * references are derived from it by Compile, and BindReferences then maps code bytes to function
 * entries. Live formulas sit in one process-wide set, through which an entry about to be freed is
 * taken out of the code that refers to it. The write and read functions mirror each other field by
 * field, with older layouts chosen by version number. After reading, the derived parts are
 * compiled again or cleared, so a change to the stored order has to be made on both sides.
 */
#include "graphing/formula/functie.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "graphing/formula/parsdag1.h"
#include "graphing/formula/tools1.h"
#include "graphing/formula/varsnu1.h"

namespace graphing {

namespace {

constexpr int MaxShortStringBytes = 300;  // more means a damaged block
// The stored count includes the closing zero byte, so a code of 255 bytes comes to exactly this
// limit.
constexpr int MaxCodeBytes = 256;
// Bounds the recursion of ReadNode, so that a damaged file cannot exhaust the stack. The root has
// depth 0: depth 256 is still read and depth 257 throws.
constexpr int MaxTreeDepth = 256;
const char* const SelfCallMessage = "the formula uses itself as a function";

// Gives the first entry whose name SameName accepts, or null. The pointer leads into the list
// itself and is lost when the list is replaced or grows.
const tparamentry* FindParam(const tparamlist& list, const std::string& name)
{
    for (const auto& p : list)
        if (SameName(p.name, name))
            return &p;
    return nullptr;
}

tparamentry* FindParam(tparamlist& list, const std::string& name)
{
    for (auto& p : list)
        if (SameName(p.name, name))
            return &p;
    return nullptr;
}

// At 1e37 neighbouring 80-bit reals lie 2^59 apart, so there a tolerance of 1 amounts to an exact
// match.
bool Near(extended v, extended target) { return std::fabs(v - target) <= 1; }

// Reads one node and, recursively, its subtree. The children come before the node's own text or
// values, as WriteEditNode puts them, so the payload can only be read once the loop over the
// children is done.
std::unique_ptr<teditnode> ReadNode(stream::Stream& s, int32_t version, int depth)
{
    if (depth > MaxTreeDepth)
        throw stream::read_error("formula tree nested too deeply");
    auto n = std::make_unique<teditnode>();
    n->kind = stream::ReadByte(s);
    const int32_t count = stream::ReadInt32(s);
    if (count < 0)
        throw stream::read_error("negative child count");
    // Asked before the loop creates nodes: a count of 1000 needs 5000 bytes in the stream. The
    // product is taken in 64 bits because a large count times 5 would overflow 32.
    s.Require(int64_t(count) * 5);  // every child takes at least its kind and count
    for (int32_t i = 0; i < count; ++i)
        n->Add(ReadNode(s, version, depth + 1));
    if (n->kind == EditText)
        n->text = ReadShortString(s);
    if (n->kind == EditTablePoint) {
        n->xvalue = stream::ReadExtended(s);
        n->yvalue = stream::ReadExtended(s);
        // Older versions stored the two values without texts; both texts then stay empty here and
        // are filled in from the values below.
        if (version >= 15) {
            n->xtext = ReadShortString(s);
            n->ytext = ReadShortString(s);
        }
        // A text that is not stored is the value's decimal text; a missing value (1e100) has
        // none, in every version, so that a point without a value reads back as it was written.
        if (n->xtext.empty() && n->xvalue != MissingValue)
            n->xtext = GeneralNumberText(n->xvalue);
        if (n->ytext.empty() && n->yvalue != MissingValue)
            n->ytext = GeneralNumberText(n->yvalue);
    }
    return n;
}

}  // namespace

std::string GeneralNumberText(extended v) { return rtl::FloatToStr(v); }

// ---------------------------------------------------------------- stream primitives

void WriteShortString(stream::Stream& s, const std::string& text)
{
    // The length has to fit in the single byte written below, so anything past 255 bytes is
    // dropped.
    const std::string t = text.substr(0, 255);
    if (t.empty()) {
        stream::WriteInt32(s, 0);
        return;
    }
    // The count covers the length byte as well: "abc" is stored as the count 4, the byte 3 and
    // three characters. An empty text is the count 0 alone, without a length byte.
    stream::WriteInt32(s, int32_t(t.size()) + 1);
    stream::WriteByte(s, uint8_t(t.size()));
    s.WriteBuffer(t.data(), t.size());
}

std::string ReadShortString(stream::Stream& s)
{
    const int32_t n = stream::ReadInt32(s);
    // A negative count reads as an empty text, whereas ReadCodeString throws on one.
    if (n <= 0)
        return {};
    if (n > MaxShortStringBytes)
        throw stream::read_error("text too long");
    std::string bytes(size_t(n), '\0');
    s.ReadBuffer(bytes.data(), bytes.size());
    // The length byte goes first; the text is cut to 255 characters after it, so a text of 255
    // characters comes back whole.
    std::string t = CText(bytes);
    // The first byte is skipped and its value is not used; the count read above sets the length.
    // The test for empty is needed because substr throws when it starts beyond the end; a length
    // byte alone gives an empty text.
    return t.empty() ? t : t.substr(1, 255);
}

// Unlike a text, code has no length byte in front but a zero byte behind, which the count
// includes: the two codes 100 and 204 are stored as the count 3 and the bytes 100, 204, 0.
void WriteCodeString(stream::Stream& s, const std::string& code)
{
    if (code.empty()) {
        stream::WriteInt32(s, 0);
        return;
    }
    stream::WriteInt32(s, int32_t(code.size()) + 1);
    s.WriteBuffer(code.data(), code.size());
    stream::WriteByte(s, 0);
}

std::string ReadCodeString(stream::Stream& s)
{
    const int32_t n = stream::ReadInt32(s);
    if (n == 0)
        return {};
    if (n < 0 || n > MaxCodeBytes)
        throw stream::read_error("damaged formula code");
    std::string bytes(size_t(n), '\0');
    s.ReadBuffer(bytes.data(), bytes.size());
    return CText(bytes);
}

void WriteStringList(stream::Stream& s, const std::vector<std::string>& list)
{
    stream::WriteInt32(s, int32_t(list.size()));
    for (const auto& t : list)
        WriteShortString(s, t);
}

std::vector<std::string> ReadStringList(stream::Stream& s)
{
    const int32_t n = stream::ReadInt32(s);
    std::vector<std::string> list;
    if (n <= 0)
        return list;
    // Even an empty text takes the four bytes of its count, so 1000 texts need at least 4000
    // bytes.
    s.Require(int64_t(n) * 4);
    for (int32_t i = 0; i < n; ++i)
        list.push_back(ReadShortString(s));
    return list;
}

// Writes the layout that ReadNode expects from version 15 on: kind, child count, the children,
// then the node's own data. Table points always store both texts, empty or not.
void WriteEditNode(stream::Stream& s, const teditnode& node)
{
    stream::WriteByte(s, node.kind);
    stream::WriteInt32(s, node.Count());
    for (const auto& c : node.children)
        WriteEditNode(s, *c);
    if (node.kind == EditText)
        WriteShortString(s, node.text);
    if (node.kind == EditTablePoint) {
        stream::WriteExtended(s, node.xvalue);
        stream::WriteExtended(s, node.yvalue);
        WriteShortString(s, node.xtext);
        WriteShortString(s, node.ytext);
    }
}

std::unique_ptr<teditnode> ReadEditNode(stream::Stream& s, int32_t version) { return ReadNode(s, version, 0); }

void WriteParam(stream::Stream& s, const tparam& p)
{
    stream::WriteExtended(s, p.startvalue);
    stream::WriteExtended(s, p.step);
    stream::WriteExtended(s, p.minimum);
    stream::WriteExtended(s, p.maximum);
    stream::WriteExtended(s, p.slidervalue);
}

tparam ReadParam(stream::Stream& s, int32_t version)
{
    tparam p;
    p.startvalue = stream::ReadExtended(s);
    p.step = stream::ReadExtended(s);
    p.minimum = stream::ReadExtended(s);
    p.maximum = stream::ReadExtended(s);
    // Files up to version 5 hold no slider value; nothing may be read for it there, or all later
    // fields would shift. The slider then begins at the start value.
    p.slidervalue = version <= 5 ? p.startvalue : stream::ReadExtended(s);
    return p;
}

// ---------------------------------------------------------------- tfunctie

namespace {

// Every formula alive, so that a user-function entry about to be freed can be taken out of all
// code compiled against it, whichever document or window holds that code. Never destroyed:
// formulas held by the program's globals (its current models and documents) are freed at exit,
// after any function-local static would be.
std::set<tfunctie*>& LiveFormulas()
{
    static std::set<tfunctie*>& live = *new std::set<tfunctie*>;
    return live;
}

}  // namespace

// The set holds bare pointers which the unbinding functions follow, so constructor and destructor
// must keep it in step with the object's lifetime.
tfunctie::tfunctie() : edittree(std::make_unique<teditnode>()) { LiveFormulas().insert(this); }

tfunctie::~tfunctie() { LiveFormulas().erase(this); }

// Drops the compiled code if one of its references is to entry, and tells whether it did. All
// slots go at once, since code with a single slot removed could not run. The edit tree is
// untouched, so Compile can build the code anew.
bool tfunctie::Unbind(const TFunDesc* entry)
{
    if (!references)
        return false;
    bool bound = false;
    for (const TRef& r : *references)
        bound = bound || r.entry == entry;
    if (!bound)
        return false;
    code.clear();
    references.emplace();
    userfunctions_.fill(nullptr);
    compiledok = false;
    return true;
}

void UnbindUserFunction(const TFunDesc* entry)
{
    if (!entry)
        return;
    for (tfunctie* f : LiveFormulas())
        f->Unbind(entry);
}

// Does for many entries what UnbindUserFunction does for one, in a single pass over the formulas.
// The list is taken by value because it is sorted here for the binary search. One hit is enough
// for a formula, as Unbind clears all its references.
void UnbindUserFunctions(std::vector<const TFunDesc*> entries)
{
    if (entries.empty())
        return;
    std::sort(entries.begin(), entries.end());
    for (tfunctie* f : LiveFormulas()) {
        if (!f->references)
            continue;
        for (const TRef& r : *f->references)
            if (std::binary_search(entries.begin(), entries.end(), r.entry)) {
                const TFunDesc* entry = r.entry;
                f->Unbind(entry);  // drops the references: the walk ends here
                break;
            }
    }
}

// Also stores the answer in the member empty, which is why it is not const. A tree that yields no
// text counts as empty, and so does a text of nothing but spaces.
bool tfunctie::IsEmpty()
{
    const std::optional<std::string> text = edittree ? FormulaText(*edittree) : std::nullopt;
    empty = !text || text->find_first_not_of(' ') == std::string::npos;
    return empty;
}

// The table may be the root or the root's first child. BuildTableCode looks in the same two places
// and relies on this test having succeeded.
bool tfunctie::IsTable() const
{
    if (!edittree)
        return false;
    return edittree->kind == EditTable || (edittree->Count() > 0 && edittree->Child(0)->kind == EditTable);
}

bool tfunctie::CodeInAllowedSet() const
{
    if (code.empty())
        return false;
    // The bytes are taken as unsigned because plain char may be signed, and codes above 127 would
    // then be negative and pass the first comparison. The code of a table, 100 and 204, gives
    // false: 100 is in the set and 204 is not.
    for (unsigned char c : code) {
        const bool allowed = c <= 136 || (c >= 138 && c <= 152) || (c >= 156 && c <= 158) || c == 160 || c == 161 ||
                             c == 163 || (c >= 180 && c <= 183) || c == 186 || c == 187 || c == 200 || c == 202;
        if (!allowed)
            return false;
    }
    return true;
}

// Slider mode shows one curve at the current slider values. Otherwise a formula with parameters
// gives a family of familysize curves, and one without parameters a single curve.
int32_t tfunctie::CurveCount() const
{
    if (slidermode)
        return 1;
    return params && !params->empty() ? familysize : 1;
}

bool tfunctie::HasSliders() const { return params && !params->empty() && slidermode; }

// Takes over the limits and the slider value only; the parameter's start value and step stay as
// they are. Outside slider mode, or for an unknown name, nothing changes.
void tfunctie::SetSliderValues(const tparam& values, const std::string& parametername)
{
    if (!slidermode || !params)
        return;
    if (tparamentry* p = FindParam(*params, parametername)) {
        p->param.minimum = values.minimum;
        p->param.maximum = values.maximum;
        p->param.slidervalue = values.slidervalue;
    }
}

// Matches by name, so the order of the two lists does not matter, and own parameters missing from
// other keep their values.
void tfunctie::TakeParameterValues(const tparamlist& other)
{
    if (!HasSliders())
        return;
    for (auto& own : *params)
        if (const tparamentry* p = FindParam(other, own.name)) {
            own.param.minimum = p->param.minimum;
            own.param.maximum = p->param.maximum;
            own.param.slidervalue = p->param.slidervalue;
        }
}

void tfunctie::SubstituteNames(const std::string& x, const std::string& xtext, const std::string& xindex,
                               const std::string& y, const std::string& ytext, const std::string& yindex,
                               const teditnode& source)
{
    // The new tree is finished before the old one is released, so source may be this formula's own
    // tree. Code and compiledok still belong to the old tree until Compile is called.
    edittree = teditnode::CreateSubstituted(source, x, xtext, xindex, y, ytext, yindex);
}

// Lays the points out as constants in the order x, y, x, y and so on. The points (1, 2) and (3, 4)
// give 0, 1, 2, 3, 4, 1e100 with constcount 5; a table without points gives 0, 1e100 with
// constcount 1.
void tfunctie::BuildTableCode()
{
    const teditnode* table = edittree->kind == EditTable ? edittree.get() : edittree->Child(0);
    // Constants count from 1, so entry 0 is a filler and constcount is one less than the size of
    // the vector.
    constants.assign(1, 0);
    for (const auto& p : table->children)
        if (p->kind == EditTablePoint) {
            constants.push_back(p->xvalue);
            constants.push_back(p->yvalue);
        }
    constants.push_back(MissingValue);  // ends the table
    constcount = int32_t(constants.size()) - 1;
    // The code is the same for every table; only the constants differ.
    code = std::string{char(100), char(204)};
    references.emplace();
    userfunctions_.fill(nullptr);
}

// Rebuilds the slot table from code and references, so both must be in place before the call. The
// code byte at a reference's position, less 32, is its slot: byte 35 stands for slot 3. Positions
// outside the code and slots outside the table are skipped.
void tfunctie::BindReferences()
{
    userfunctions_.fill(nullptr);
    if (!references)
        return;
    for (const TRef& r : *references) {
        if (r.position < 0 || size_t(r.position) >= code.size())
            continue;
        const int slot = static_cast<unsigned char>(code[size_t(r.position)]) - 32;
        if (slot >= 0 && slot < int(userfunctions_.size()))
            userfunctions_[size_t(slot)] = r.entry;
    }
}

// Tells whether target is reached from this formula through references, directly or by way of
// other formulas. If f uses g and g uses f, the walk from f visits g, finds f there and gives
// true. The set seen keeps it from going round cycles that do not contain target.
bool tfunctie::Calls(const tfunctie& target) const
{
    std::vector<const tfunctie*> pending{this};
    std::set<const tfunctie*> seen{this};
    while (!pending.empty()) {
        const tfunctie* f = pending.back();
        pending.pop_back();
        if (!f->references)
            continue;
        for (const TRef& r : *f->references) {
            const tfunctie* s = SourceOf(r.entry);
            if (!s)
                continue;
            // Tested before the lookup in seen: Compile asks whether a formula reaches itself, and
            // this formula is in seen from the start.
            if (s == &target)
                return true;
            if (seen.insert(s).second)
                pending.push_back(s);
        }
    }
    return false;
}

// Derives everything from the edit tree and gives false with a message in error on failure. The
// parameter list is built anew with default values, also after a failed parse that still gave
// names, so a caller that wants to keep earlier values must save and restore them.
bool tfunctie::Compile(const tcompileoptions& options, std::string& error)
{
    error.clear();
    compiledok = false;
    if (!edittree)
        edittree = std::make_unique<teditnode>();
    if (IsTable()) {
        BuildTableCode();
        params.emplace();
        compiledok = true;
        return true;
    }
    const std::string text = FormulaText(*edittree).value_or("");
    std::optional<std::vector<std::string>> names;
    std::string newcode;
    int32_t count = 0, firstslot = 0;
    std::vector<extended> table;
    std::vector<TRef> refs;
    bool ok = false;
    ParseFormula(text, options.horizontal, options.second, options.third, options.vertical, -MissingValue,
                 MissingValue, options.parametersallowed, names, newcode, count, table, firstslot, refs, ok, error,
                 options.equationrequired, options.equationsallowed);
    // Cleared before ok is looked at, so that a failed parse does not leave the code of an earlier
    // compilation behind.
    code.clear();
    constcount = 0;
    constants.clear();
    references.emplace();
    userfunctions_.fill(nullptr);
    if (!names) {
        params.reset();
    } else {
        tparamlist fresh;
        for (const auto& n : *names)
            fresh.push_back(tparamentry{n, tparam{}});
        params = std::move(fresh);
    }
    if (!ok)
        return false;
    code = newcode;
    constcount = count;
    // Room for entries 1 to count besides the unused entry 0; entries the parser did not supply
    // become 0.
    table.resize(size_t(count) + 1);
    constants = std::move(table);
    references = std::move(refs);
    BindReferences();
    // The walk follows the stored references, so it can only come after they are set, and a hit
    // has to undo what was just stored. The parameter list stays.
    if (Calls(*this)) {
        code.clear();
        constcount = 0;
        constants.clear();
        references.emplace();
        userfunctions_.fill(nullptr);
        error = SelfCallMessage;
        return false;
    }
    compiledok = true;
    return true;
}

// Builds a list node with one text child and the caret behind the text. Nothing is compiled here:
// the code stays empty until Compile is called.
std::unique_ptr<tfunctie> CreateFunctieFromText(const std::string& text, tformuleowner* owner)
{
    auto f = std::make_unique<tfunctie>();
    f->edittree->kind = EditList;
    f->edittree->owner = owner;
    teditnode* t = CreateChildNode(EditText, f->edittree.get(), text);
    t->caretindex = int32_t(text.size());
    t->caretatstart = false;
    f->edittree->current = t;
    f->slidermode = true;
    f->onecolour = true;
    f->pointsmode = 1;
    f->references.emplace();
    f->empty = text.empty();
    if (!f->empty) {
        // Meaningful only when the text is a plain number written with a point.
        std::string plain;
        for (char c : text)
            if (c != ' ')
                plain += c;
        const char sep = rtl::DecimalSeparator();
        bool readable = true;
        // With a comma as separator, "1 234.5" has become "1234.5" and is now turned into "1234,5"
        // for the conversion, while "1,5" is refused because only the point is accepted. Text that
        // is no number leaves value as it was.
        if (sep != '.') {
            if (plain.find(sep) != std::string::npos)
                readable = false;
            for (char& c : plain)
                if (c == '.')
                    c = sep;
        }
        extended v = 0;
        if (readable && rtl::TryStrToFloat(plain, v))
            f->value = v;
    }
    return f;
}

// The copy gets its own tree but refers to the same function entries as the source. Its
// constructor has registered it, so unbinding an entry reaches the copy too.
std::unique_ptr<tfunctie> CopyFunctie(const tfunctie& source)
{
    auto f = std::make_unique<tfunctie>();
    f->usercolour = source.usercolour;
    f->colour = source.colour;
    f->edittree = source.edittree ? teditnode::CreateCopy(*source.edittree) : std::make_unique<teditnode>();
    if (f->edittree->Count() > 0) {  // the caret after the last child
        teditnode* last = f->edittree->Child(f->edittree->Count() - 1);
        f->edittree->current = last;
        last->caretatstart = false;
        last->caretindex = int32_t(last->text.size());
    }
    f->constants = source.constants;
    f->constcount = source.constcount;
    f->code = source.code;
    f->params = source.params;
    f->familysize = source.familysize;
    f->slidermode = source.slidermode;
    f->domainfrom = source.domainfrom;
    f->domainto = source.domainto;
    f->domainfromtext = source.domainfromtext;
    f->domaintotext = source.domaintotext;
    f->pointsmode = source.pointsmode;
    f->empty = source.empty;
    f->value = source.value;
    f->visible = source.visible;
    f->drawmode = source.drawmode;
    f->onecolour = source.onecolour;
    f->tablepointsonly = source.tablepointsonly;
    f->tablemarkpoints = source.tablemarkpoints;
    f->integerdomain = source.integerdomain;
    f->penwidth = source.penwidth;
    f->name = source.name;
    f->references = source.references ? source.references : std::vector<TRef>{};
    // The slots are worked out again from the copied code and references, which is why this comes
    // last.
    f->BindReferences();
    return f;
}

// The order of the fields is the file format. No version number is written here, so the caller has
// to convey it to the reader by other means.
void WriteFunctie(stream::Stream& s, const tfunctie& f)
{
    stream::WriteInt32(s, f.usercolour);
    if (f.edittree)
        WriteEditNode(s, *f.edittree);
    else
        WriteEditNode(s, teditnode{});
    stream::WriteInt32(s, f.constcount);
    // Entry 0 is not stored. A constant beyond the end of the vector is written as 0, so that the
    // number of values agrees with the count before them.
    for (int32_t i = 1; i <= f.constcount; ++i)
        stream::WriteExtended(s, size_t(i) < f.constants.size() ? f.constants[size_t(i)] : 0);
    WriteCodeString(s, f.code);
    stream::WriteBool(s, f.slidermode);
    const int32_t p = f.params ? int32_t(f.params->size()) : 0;
    stream::WriteInt32(s, p);
    if (f.params)
        for (const auto& e : *f.params) {
            WriteShortString(s, e.name);
            WriteParam(s, e.param);
        }
    stream::WriteInt32(s, f.familysize);
    stream::WriteExtended(s, f.domainfrom);
    WriteShortString(s, f.domainfromtext);
    stream::WriteExtended(s, f.domainto);
    WriteShortString(s, f.domaintotext);
    stream::WriteBool(s, f.empty);
    stream::WriteExtended(s, f.value);
    WriteShortString(s, f.name.substr(0, MaxFunctieNameLength));
    stream::WriteByte(s, f.drawmode);
    stream::WriteByte(s, f.pointsmode);
    stream::WriteBool(s, f.onecolour);
    stream::WriteBool(s, f.tablepointsonly);
    stream::WriteBool(s, f.visible);
    stream::WriteBool(s, f.tablemarkpoints);
    stream::WriteBool(s, f.integerdomain);
    stream::WriteInt32(s, f.penwidth);
}

// Compiles with default options; a null pointer passed to the other overload leaves a formula that
// is not a table uncompiled instead.
std::unique_ptr<tfunctie> CreateFunctieFromStream(stream::Stream& s, int32_t version)
{
    const tcompileoptions standard;
    return CreateFunctieFromStream(s, version, &standard);
}

// Reads the fields in the order of WriteFunctie, brings values of older versions up to date, then
// compiles. Throws on a version above the current one and when a formula stored with code no
// longer compiles.
std::unique_ptr<tfunctie> CreateFunctieFromStream(stream::Stream& s, int32_t version, const tcompileoptions* compile)
{
    if (version > CurrentFunctieVersion)
        throw stream::read_error("newer file version");
    auto f = std::make_unique<tfunctie>();
    f->tablepointsonly = false;
    f->tablemarkpoints = true;
    f->inuse = false;
    f->references.emplace();
    f->usercolour = stream::ReadInt32(s);
    // The stored colour is read in any case, to keep the stream in step, and only then replaced
    // for versions before 26.
    if (version < 26)
        f->usercolour = AutomaticColour;
    f->edittree = ReadEditNode(s, version);
    f->constcount = stream::ReadInt32(s);
    if (f->constcount > 0) {
        // An 80-bit real takes 10 bytes. Asked before the vector is sized, so that a damaged count
        // does not lead to a huge allocation.
        s.Require(int64_t(f->constcount) * 10);
        f->constants.assign(size_t(f->constcount) + 1, 0);
        for (int32_t i = 1; i <= f->constcount; ++i)
            f->constants[size_t(i)] = stream::ReadExtended(s);
    } else {
        f->constcount = 0;
    }
    f->code = ReadCodeString(s);
    f->slidermode = stream::ReadBool(s);
    const int32_t p = stream::ReadInt32(s);
    f->params.emplace();
    if (p > 0) {
        // 44 is 4 bytes for the count of an empty name plus 4 times 10 for the values; from
        // version 6 on a fifth value follows.
        s.Require(int64_t(p) * 44);  // a name and four extended values at the least
        for (int32_t i = 0; i < p; ++i) {
            tparamentry e;
            e.name = ReadShortString(s);
            e.param = ReadParam(s, version);
            f->params->push_back(e);
        }
    }
    f->familysize = stream::ReadInt32(s);
    f->domainfrom = stream::ReadExtended(s);
    if (version >= 8)
        f->domainfromtext = ReadShortString(s);
    f->domainto = stream::ReadExtended(s);
    if (version >= 8)
        f->domaintotext = ReadShortString(s);
    f->empty = stream::ReadBool(s);
    f->value = stream::ReadExtended(s);
    f->SetName(ReadShortString(s));
    f->drawmode = stream::ReadByte(s);
    f->pointsmode = stream::ReadByte(s);
    f->onecolour = stream::ReadBool(s);
    if (version >= 5)
        f->tablepointsonly = stream::ReadBool(s);
    if (version >= 9)
        f->visible = stream::ReadBool(s);
    if (version >= 10)
        f->tablemarkpoints = stream::ReadBool(s);
    if (version >= 24)
        f->integerdomain = stream::ReadBool(s);
    if (version >= 27)
        f->penwidth = StoredPenWidth(stream::ReadInt32(s));

    // Older files ended data tables and open domains with 1e37.
    if (version < 4 && f->constcount > 0 && Near(f->constants[size_t(f->constcount)], 1e37L))
        f->constants[size_t(f->constcount)] = MissingValue;
    if (Near(f->domainfrom, -1e37L))
        f->domainfrom = -MissingValue;
    if (Near(f->domainto, 1e37L))
        f->domainto = MissingValue;
    // Must follow the replacement of 1e37 above: an open end then gets an empty text rather than
    // 1e37 written out.
    if (version <= 7) {
        f->domainfromtext = f->domainfrom == -MissingValue ? "" : GeneralNumberText(f->domainfrom);
        f->domaintotext = f->domainto == MissingValue ? "" : GeneralNumberText(f->domainto);
    }

    // Stored code is never run: the formula is compiled again from what the user wrote.
    const bool hadcode = !f->code.empty();
    // A copy, because Compile replaces the list with default values; the stored values are put
    // back by name below. Stored parameters that the formula no longer has are dropped.
    const tparamlist stored = *f->params;
    // Tables are compiled even without options or stored code. The result needs no check, since
    // Compile cannot fail for a table.
    if (f->IsTable()) {
        std::string error;
        f->Compile(tcompileoptions{}, error);
    } else if (hadcode && compile) {
        std::string error;
        if (!f->Compile(*compile, error))
            throw stream::read_error("formula does not compile");
        for (auto& e : *f->params)
            if (const tparamentry* old = FindParam(stored, e.name))
                e.param = old->param;
    } else {
        // Reached when no code was stored or no options were given. The tree and the parameters as
        // read remain, so the caller can still compile later.
        f->code.clear();
        f->constcount = 0;
        f->constants.clear();
    }
    f->compiledok = f->compiledok && !f->code.empty();
    return f;
}

}  // namespace graphing
