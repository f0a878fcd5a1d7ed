/*
 * Copies the number-edit engine's built-in rows once in a changed order, makes the one name table
 * over them on first use, and creates the entries through which a formula can call another graph.
 */
#include "graphing/formula/funtab1.h"

#include <algorithm>
#include <string_view>

namespace graphing {

const std::array<TMyfundesc, 44>& BuiltinFunctions()
{
    static const std::array<TMyfundesc, 44> rows = [] {
        std::array<TMyfundesc, 44> r = common::numberedit::BuiltinFunctions;
        auto cosec = std::find_if(r.begin(), r.end(), [](const TMyfundesc& d) { return std::string_view(d.name) == "cosec"; });
        auto cos = std::find_if(r.begin(), r.end(), [](const TMyfundesc& d) { return std::string_view(d.name) == "cos"; });
        // The rotation puts cosec in the place of cos and moves the rows between them down by one,
        // so cos, tan, cosec would become cosec, cos, tan.
        if (cosec > cos)
            std::rotate(cos, cosec, cosec + 1);
        return r;
    }();
    return rows;
}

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
    // The cast gives null both for a null entry and for an entry of another class, so either
    // answers none.
    const auto* u = dynamic_cast<const tuserfunction*>(entry);
    return u ? u->source : nullptr;
}

TNameTable& NameTable()
{
    // Never destroyed: documents held by the program's globals take their graphs' entries out
    // when they are freed at exit, after any function-local static would be.
    static TNameTable& table = *new TNameTable{std::span<const TMyfundesc>(BuiltinFunctions())};
    return table;
}

}  // namespace graphing
