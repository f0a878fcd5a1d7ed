#include "graphing/formula/funtab1.h"

namespace graphing {

const std::array<TMyfundesc, 44> BuiltinFunctions = {{
    {"sinh", 138, 1, false, "sinh( )", "sinh( )"},
    {"cosh", 139, 1, false, "cosh(  )", "cosh(  )"},
    {"tanh", 140, 1, false, "tanh(  )", "tanh(  )"},
    {"coth", 141, 1, false, "coth(  )", "coth(  )"},
    {"arcsin", 156, 1, false, "arcsin(  )", "arcsin(  )"},
    {"\x1e", 180, 0, false, "", ""},
    {"min", 133, -1, true, "min(f1;f2;..)", "min(  ;  ;  )"},
    {"max", 134, -1, true, "max(f1;f2;..)", "max(  ;  ;  )"},
    {"arccos", 157, 1, false, "arccos(  )", "arccos(  )"},
    {"arctan", 135, 1, false, "arctan(  )", "arctan(  )"},
    {"arccot", 136, 1, false, "arccot(  )", "arccot(  )"},
    {"sin", 144, 1, false, "", ""},
    {"cosec", 142, 1, false, "cosec(  )", "cosec(  )"},
    {"cos", 145, 1, false, "", ""},
    {"tan", 146, 1, false, "", ""},
    {"cot", 147, 1, false, "", ""},
    {"abs", 137, 1, true, "abs(  )", "abs(  )"},
    {"_abs", 137, 1, true, "abs(  )", ""},
    {"sec", 143, 1, false, "sec(  )", "sec(  )"},
    {"exp", 148, 1, false, "exp(  )", "exp(  )"},
    {"ln", 149, 1, false, "", ""},
    {"log", 150, 1, false, "log(  )", "log(  )"},
    {"sqrt", 151, 1, false, "", ""},
    {"sqr", 152, 1, false, "", ""},
    {"bl", 153, 1, false, "bl(  )", "bl(  )"},
    {"sgn", 154, 1, false, "sgn(  )", "sgn(  )"},
    {"int", 155, 1, false, "int(  )", "int(  )"},
    {"\x88", 163, 0, false, "", ""},
    {"\xfb", 151, 1, false, "", ""},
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

std::unique_ptr<TFunDesc> CreateUserFunction(const std::string& name, void* data, TFunRoutine routine,
                                             int32_t argcount, uint8_t code, const tfunctie* source)
{
    auto e = std::make_unique<tuserfunction>();
    e->SetEntry(name, code, argcount, false, "", "");
    e->data = data;
    e->routine = std::move(routine);
    e->source = source;
    return e;
}

const tfunctie* SourceOf(const TFunDesc* entry)
{
    const auto* u = dynamic_cast<const tuserfunction*>(entry);
    return u ? u->source : nullptr;
}

TNameTable& NameTable()
{
    static TNameTable table{std::span<const TMyfundesc>(BuiltinFunctions)};
    return table;
}

}  // namespace graphing
