/*
 * Holds the table of names a formula may use and finds the one that a text begins with. Plain
 * names stand in entries_, tried from front to back with the first fit winning, so their order
 * decides the reading. Names of the form "[...]" that are inserted later stand in bracketed_ and
 * are found through byKey_, a map from the uppercased name to the entries carrying it. One index
 * runs over both lists, entries_ first. The lists own the entries and the map holds plain
 * pointers, so a change to bracketed_ must update the map in step.
 */
#include "common/numberedit/functable.h"

#include <algorithm>
#include <stdexcept>

namespace common::numberedit {

// Longer names stand before their prefixes because the first match wins ("sinh" before "sin");
// "cosec" after "cos" is therefore read as "cos" followed by a name.
const std::array<TMyfundesc, 44> BuiltinFunctions = {{
    {"sinh", 138, 1, false, "sinh( )", "sinh( )"},
    {"cosh", 139, 1, false, "cosh(  )", "cosh(  )"},
    {"tanh", 140, 1, false, "tanh(  )", "tanh(  )"},
    {"coth", 141, 1, false, "coth(  )", "coth(  )"},
    {"arcsin", 156, 1, false, "arcsin(  )", "arcsin(  )"},
    {"\x1e", 180, 0, false, "", ""},  // the pi sign of the number edit
    {"min", 133, -1, true, "min(f1;f2;..)", "min(  ;  ;  )"},
    {"max", 134, -1, true, "max(f1;f2;..)", "max(  ;  ;  )"},
    {"arccos", 157, 1, false, "arccos(  )", "arccos(  )"},
    {"arctan", 135, 1, false, "arctan(  )", "arctan(  )"},
    {"arccot", 136, 1, false, "arccot(  )", "arccot(  )"},
    {"sin", 144, 1, false, "", ""},
    {"cos", 145, 1, false, "", ""},
    {"tan", 146, 1, false, "", ""},
    {"cot", 147, 1, false, "", ""},
    {"abs", 137, 1, true, "abs(  )", "abs(  )"},
    {"_abs", 137, 1, true, "abs(  )", ""},
    {"cosec", 142, 1, false, "cosec(  )", "cosec(  )"},
    {"sec", 143, 1, false, "sec(  )", "sec(  )"},
    {"exp", 148, 1, false, "exp(  )", "exp(  )"},
    {"ln", 149, 1, false, "", ""},
    {"log", 150, 1, false, "log(  )", "log(  )"},
    {"sqrt", 151, 1, false, "", ""},
    {"sqr", 152, 1, false, "", ""},
    {"bl", 153, 1, false, "bl(  )", "bl(  )"},
    {"sgn", 154, 1, false, "sgn(  )", "sgn(  )"},
    {"int", 155, 1, false, "int(  )", "int(  )"},
    {"\x88", 163, 0, false, "", ""},  // e
    {"\xfb", 151, 1, false, "", ""},  // the square-root sign
    {"if", 169, 3, true, "if(   ;    ;   )", "if(   ;   ;   )"},
    {"if\xaf", 159, 2, false, "", ""},
    {"_breuk", 182, 2, false, "", ""},
    {"_wortel", 151, 1, false, "", ""},
    {"_nwortel", 201, 2, false, "", ""},
    {"_nlog", 190, 2, false, "", ""},
    {"absoluut", 203, 1, false, "", ""},
    {"rational", 176, 3, false, "", ""},
    {"rat", 177, 1, false, "rat(   )", "rat(  )"},
    {"grad", 178, 3, false, "grad(f;x;stap)", "grad(   ;   ;  )"},
    {"area", 179, 4, false, "area(f;l;r;stap)", "area(  ;  ;  ;  )"},
    {"fac", 186, 1, true, "fac(n)", "fac(  )"},
    {"bin", 187, 2, true, "bin(n;k)", "bin(  ;  )"},
    {"norm", 188, 3, true, "norm(x;m;s)", "norm(  ;  ;   )"},
    {"cnorm", 189, 1, true, "", ""},
}};

TFunDesc::TFunDesc(std::string_view n, uint8_t c, int32_t args, bool paren, std::string_view sig,
                   std::string_view templ)
{
    SetEntry(n, c, args, paren, sig, templ);
}

void TFunDesc::SetEntry(std::string_view n, uint8_t c, int32_t args, bool paren, std::string_view sig,
                        std::string_view templ)
{
    name = std::string(n);
    code = c;
    argcount = args;
    needsparen = paren;
    signature = std::string(sig);
    templatetext = std::string(templ);
    routine = nullptr;
    data = nullptr;
}

std::unique_ptr<TFunDesc> TFunDesc::CreateUserFunction(std::string_view name, void* data, TFunRoutine routine,
                                                      int32_t argcount, uint8_t code)
{
    // Routine and data are set after construction, because SetEntry, which the constructor calls,
    // clears both.
    auto d = std::make_unique<TFunDesc>(name, code, argcount, false);
    d->routine = std::move(routine);
    d->data = data;
    return d;
}

TNameTable::TNameTable(std::span<const TMyfundesc> rows)
{
    // The rows go into entries_ in their given order, without the bracket test that Insert makes.
    entries_.reserve(rows.size());
    for (const TMyfundesc& r : rows)
        entries_.push_back(std::make_unique<TFunDesc>(r.name, r.code, r.argcount, r.needsparen, r.signature,
                                                      r.templatetext));
}

bool TNameTable::IsBracketed(const TFunDesc& desc) const
{
    const std::string& n = KeyOf(desc);
    // The first "]" must be the last character: "[f]" qualifies, while "[a]b]" does not and goes
    // among the plain names.
    return n.size() >= 2 && n[0] == '[' && n.find(']') == n.size() - 1;
}

namespace {

// Folding ASCII case puts "[Area]" and "[AREA]" under one key.
std::string UpperKey(std::string_view name)
{
    std::string key(name);
    for (char& c : key) c = char(AsciiUpper(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

void TNameTable::IndexKey(const TFunDesc& desc)
{
    const std::string key = UpperKey(KeyOf(desc));
    std::vector<const TFunDesc*>& same = byKey_[key];
    // The descriptor must already stand in bracketed_. With a new key, or as the last of the list,
    // it can go at the end without a scan.
    if (same.empty() || bracketed_.back().get() == &desc) {
        same.push_back(&desc);
        return;
    }
    // Put before another of its name: the list follows the table's order again.
    same.clear();
    for (const auto& e : bracketed_)
        if (UpperKey(KeyOf(*e)) == key) same.push_back(e.get());
}

void TNameTable::UnindexKey(const TFunDesc& desc)
{
    const auto it = byKey_.find(UpperKey(KeyOf(desc)));
    if (it == byKey_.end()) return;
    // Removes by address, so other entries of the same name stay findable.
    std::erase(it->second, &desc);
    if (it->second.empty()) byKey_.erase(it);
}

void TNameTable::Insert(int index, std::unique_ptr<TFunDesc> desc)
{
    if (!desc)
        return;
    index = std::clamp(index, 0, Count());
    if (IsBracketed(*desc)) {
        // Turns the table index into a place in the second list: with 44 plain entries, index 46
        // gives 2, and anything up to 44 gives 0.
        const size_t at = size_t(std::max(0, index - int(entries_.size())));
        // The move below empties desc, but the object itself stays where it is, so this reference
        // still serves for the indexing.
        const TFunDesc& d = *desc;
        bracketed_.insert(bracketed_.begin() + long(std::min(at, bracketed_.size())), std::move(desc));
        IndexKey(d);
    } else {
        entries_.insert(entries_.begin() + std::min(index, int(entries_.size())), std::move(desc));
    }
}

void TNameTable::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("TNameTable::Delete");
    if (size_t(index) < entries_.size()) {
        entries_.erase(entries_.begin() + index);
        return;
    }
    const auto at = bracketed_.begin() + long(size_t(index) - entries_.size());
    // Must come before the erase, which frees the descriptor whose name gives the key.
    UnindexKey(**at);
    bracketed_.erase(at);
}

int TNameTable::IndexOf(const TFunDesc* desc) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].get() == desc)
            return int(i);
    for (size_t i = 0; i < bracketed_.size(); ++i)
        if (bracketed_[i].get() == desc)
            return int(entries_.size() + i);
    return -1;
}

// Unlike in CompareNodes, a longer name comes before its own prefix: "sinh" against "sin" gives 3
// - 4 = -1.
int TNameTable::Compare(std::string_view a, std::string_view b) const
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = AsciiUpper(static_cast<unsigned char>(a[i]));
        const int cb = AsciiUpper(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return int(b.size()) - int(a.size());
}

// Plain names are tried before bracketed ones, and desc is left alone when nothing fits.
bool TNameTable::Find(std::string_view text, TFunDesc*& desc) const
{
    // The text ends at a NUL byte, as the scanned work buffer did.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    // Declared at this level because text may become a view into it and is read until the end of
    // the method.
    std::string copy;
    if (!text.empty() && text[0] == '[') {
        copy = std::string(text);
        TrimBracketSpaces(copy);
        text = copy;
    }
    for (const auto& e : entries_)
        if (Fits(*e, text)) {
            desc = e.get();
            return true;
        }
    // A bracketed name ends at its only "]": the text's first "]" gives the one key it can match.
    if (text.empty() || text[0] != '[')
        return false;
    const size_t close = text.find(']');
    if (close == std::string_view::npos)
        return false;
    // For "[f](2)" the key looked up is "[F]"; what follows the bracket matters only to Fits.
    const auto it = byKey_.find(UpperKey(text.substr(0, close + 1)));
    if (it == byKey_.end())
        return false;
    for (const TFunDesc* e : it->second)
        if (Fits(*e, text)) {
            desc = const_cast<TFunDesc*>(e);
            return true;
        }
    return false;
}

bool TNameTable::Fits(const TFunDesc& e, std::string_view text) const
{
    const std::string& name = KeyOf(e);
    if (name.empty() || !StartsWithName(text, name))
        return false;
    if (!e.needsparen)
        return true;
    // Blanks may stand before the "(", but it must be there: "min (2;3)" fits and "min" alone does
    // not.
    size_t i = name.size();
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i < text.size() && text[i] == '(';
}

void TNameTable::Invoegen(std::unique_ptr<TFunDesc> desc)
{
    if (!desc)
        return;
    // Only user functions get brackets, which keeps their names apart from the plain ones; other
    // codes keep the name they came with.
    if (desc->code == code::UserFunction)
        desc->name = BracketName(desc->name);
    Add(std::move(desc));
}

std::string TNameTable::BracketName(std::string& name)
{
    TrimPChar(name);
    // 253 bytes and the two brackets make at most 255. The cut is made in the caller's string too.
    if (name.size() > 253)
        name.resize(253);
    return "[" + name + "]";
}

// Takes the name by value, since BracketName alters its argument.
bool TNameTable::FindFunctie(std::string name, TFunDesc*& desc) const
{
    return Find(BracketName(name), desc);
}

// Frees the entry, so a pointer to it obtained earlier from Find must not be used afterwards. An
// unknown name changes nothing.
void TNameTable::VerwijderFunctie(const std::string& name)
{
    TFunDesc* d = nullptr;
    if (!FindFunctie(name, d))
        return;
    const int i = IndexOf(d);
    if (i >= 0)
        Delete(i);
}

void TNameTable::verwijderdomein(int domaincode)
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->code == domaincode) {
            // No map update is needed here, as only bracketed_ is indexed. The loop ends at once,
            // so one call removes one entry at most.
            entries_.erase(entries_.begin() + long(i));
            return;
        }
}

void TNameTable::Toevoegendomein(const std::string& name, int domaincode)
{
    if (name.empty())
        return;
    // The former entry of this code goes first, so giving the variable a new name takes the old
    // one out.
    verwijderdomein(domaincode);
    auto d = std::make_unique<TFunDesc>(name, uint8_t(domaincode), 0, false);
    // After the last entry that begins with the name, so that longer names are still tried first.
    // (A bracketed name never begins with a variable's name.)
    for (int i = int(entries_.size()) - 1; i >= 0; --i)
        if (StartsWithName(entries_[size_t(i)]->name, name)) {
            // Scanning from the back finds the last such entry: with the built-in rows, "s" lands
            // just after "sgn".
            Insert(i + 1, std::move(d));
            return;
        }
    // No plain entry begins with the name, so at the front it hides none of them, and it is tried
    // ahead of shorter names that it begins with itself.
    Insert(0, std::move(d));
}

std::string TNameTable::GetDomein() const
{
    // Looks for the Domain code only; a variable added under another code is not reported.
    for (const auto& e : entries_)
        if (e->code == code::Domain)
            return e->name;
    return "Domein";
}

TNameTable& NameTable()
{
    // Built from the built-in rows on the first call and shared by all callers, so a name added or
    // removed through one reference is seen through every other.
    static TNameTable table(BuiltinFunctions);
    return table;
}

}  // namespace common::numberedit
