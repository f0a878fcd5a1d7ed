#include "graphing/formula/funtab1.h"

#include <algorithm>

#include "graphing/formula/tools1.h"

namespace graphing {

// A longer name must stand before every shorter name it begins with: the first match wins.
const TMyfundesc BuiltinFunctions[44] = {
    {"sinh", 138, 1, 0, "sinh( )", "sinh( )"},
    {"cosh", 139, 1, 0, "cosh(  )", "cosh(  )"},
    {"tanh", 140, 1, 0, "tanh(  )", "tanh(  )"},
    {"coth", 141, 1, 0, "coth(  )", "coth(  )"},
    {"arcsin", 156, 1, 0, "arcsin(  )", "arcsin(  )"},
    {"\x1e", 180, 0, 0, "", ""},
    {"min", 133, -1, 1, "min(f1;f2;..)", "min(  ;  ;  )"},
    {"max", 134, -1, 1, "max(f1;f2;..)", "max(  ;  ;  )"},
    {"arccos", 157, 1, 0, "arccos(  )", "arccos(  )"},
    {"arctan", 135, 1, 0, "arctan(  )", "arctan(  )"},
    {"arccot", 136, 1, 0, "arccot(  )", "arccot(  )"},
    {"sin", 144, 1, 0, "", ""},
    {"cosec", 142, 1, 0, "cosec(  )", "cosec(  )"},
    {"cos", 145, 1, 0, "", ""},
    {"tan", 146, 1, 0, "", ""},
    {"cot", 147, 1, 0, "", ""},
    {"abs", 137, 1, 1, "abs(  )", "abs(  )"},
    {"_abs", 137, 1, 1, "abs(  )", ""},
    {"sec", 143, 1, 0, "sec(  )", "sec(  )"},
    {"exp", 148, 1, 0, "exp(  )", "exp(  )"},
    {"ln", 149, 1, 0, "", ""},
    {"log", 150, 1, 0, "log(  )", "log(  )"},
    {"sqrt", 151, 1, 0, "", ""},
    {"sqr", 152, 1, 0, "", ""},
    {"bl", 153, 1, 0, "bl(  )", "bl(  )"},
    {"sgn", 154, 1, 0, "sgn(  )", "sgn(  )"},
    {"int", 155, 1, 0, "int(  )", "int(  )"},
    {"\x88", 163, 0, 0, "", ""},
    {"\xfb", 151, 1, 0, "", ""},
    {"if", 169, 3, 1, "if(   ;    ;   )", "if(   ;   ;   )"},
    {"if\xaf", 159, 2, 0, "", ""},
    {"_breuk", 182, 2, 0, "", ""},
    {"_wortel", 151, 1, 0, "", ""},
    {"_nwortel", 201, 2, 0, "", ""},
    {"_nlog", 190, 2, 0, "", ""},
    {"absoluut", 203, 1, 0, "", ""},
    {"rational", 176, 3, 0, "", ""},
    {"rat", 177, 1, 0, "rat(   )", "rat(  )"},
    {"grad", 178, 3, 0, "grad(f;x;stap)", "grad(   ;   ;  )"},
    {"area", 179, 4, 0, "area(f;l;r;stap)", "area(  ;  ;  ;  )"},
    {"fac", 186, 1, 1, "fac(n)", "fac(  )"},
    {"bin", 187, 2, 1, "bin(n;k)", "bin(  ;  )"},
    {"norm", 188, 3, 1, "norm(x;m;s)", "norm(  ;  ;   )"},
    {"cnorm", 189, 1, 1, "", ""},
};

void TFunDesc::SetEntry(const std::string& n, uint8_t c, int32_t args, bool paren, const std::string& desc,
                        const std::string& list)
{
    name = n;
    code = c;
    argcount = args;
    parenflag = paren;
    description = desc;
    listtext = list;
    routine = nullptr;
    data = nullptr;
    source = nullptr;
}

TFunDescPtr TFunDesc::CreateEntry(const std::string& name, uint8_t code, int32_t argcount, bool parenflag,
                                  const std::string& description, const std::string& listtext)
{
    auto e = std::make_shared<TFunDesc>();
    e->SetEntry(name, code, argcount, parenflag, description, listtext);
    return e;
}

TFunDescPtr TFunDesc::CreateUserFunction(const std::string& name, void* data, tuserroutine routine,
                                         int32_t argcount, uint8_t code, const tfunctie* source)
{
    auto e = CreateEntry(name, code, argcount, false, "", "");
    e->data = data;
    e->routine = routine;
    e->source = source;
    return e;
}

std::string BracketedName(std::string_view name)
{
    std::string n(name);
    TrimInPlace(n);
    return "[" + n + "]";
}

TNameTable::TNameTable(const TMyfundesc* array, int lastindex)
{
    for (int i = 0; i <= lastindex; ++i) {
        const TMyfundesc& r = array[i];
        entries_.push_back(TFunDesc::CreateEntry(r.name, r.code, r.argcount, r.parenflag != 0, r.description,
                                                 r.listtext));
    }
}

int32_t TNameTable::Compare(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int d = int(NameUpper(a[i])) - int(NameUpper(b[i]));
        if (d != 0)
            return d;
    }
    return int32_t(b.size()) - int32_t(a.size());
}

bool TNameTable::Find(std::string_view text, TFunDescPtr& entry) const
{
    std::string copy = CText(text);
    NormalizeBracketName(copy);
    for (const auto& e : entries_) {
        if (e->name.empty() || !BeginsWithName(copy, e->name))
            continue;
        if (!e->parenflag) {
            entry = e;
            return true;
        }
        size_t i = e->name.size();
        while (i < copy.size() && copy[i] == ' ')
            ++i;
        if (i < copy.size() && copy[i] == '(') {
            entry = e;
            return true;
        }
    }
    entry.reset();
    return false;
}

void TNameTable::Invoegen(TFunDescPtr entry)
{
    if (entry->code == CodeUserFunction)
        entry->name = BracketedName(entry->name);
    entries_.push_back(std::move(entry));
}

void TNameTable::Toevoegendomein(const std::string& name, uint8_t domain)
{
    if (name.empty())
        return;
    verwijderdomein(domain);
    auto e = TFunDesc::CreateEntry(name, domain, 0, false, "", "");
    // A variable wins against every built-in name except those that begin with it.
    for (size_t i = entries_.size(); i > 0; --i)
        if (BeginsWithName(entries_[i - 1]->name, name)) {
            entries_.insert(entries_.begin() + std::ptrdiff_t(i), std::move(e));
            return;
        }
    entries_.insert(entries_.begin(), std::move(e));
}

void TNameTable::verwijderdomein(uint8_t domain)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if ((*it)->code == domain) {
            entries_.erase(it);
            return;
        }
}

bool TNameTable::FindFunctie(std::string_view name, TFunDescPtr& entry) const
{
    return Find(BracketedName(name), entry);
}

void TNameTable::VerwijderFunctie(std::string_view name)
{
    TFunDescPtr e;
    if (!FindFunctie(name, e))
        return;
    auto it = std::find(entries_.begin(), entries_.end(), e);
    if (it != entries_.end())
        entries_.erase(it);
}

std::string TNameTable::GetDomein() const
{
    for (const auto& e : entries_)
        if (e->code == CodeDomain100)
            return e->name;
    return "Domein";
}

TNameTable& NameTable()
{
    static TNameTable table(BuiltinFunctions, 43);
    return table;
}

}  // namespace graphing
