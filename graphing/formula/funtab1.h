// The name table: every name the scanner recognises in a formula (built-in functions and
// constants, the variables of the formula being parsed, other graphs usable as functions and the
// sequences whose terms a formula may read), with the byte code the compiled formula uses for it.
// The list is not sorted: its order is the search order of Find.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;
class tfunctie;

// Code of a user function (another graph) and of the variable domains.
inline constexpr uint8_t CodeUserFunction = 175;
inline constexpr uint8_t CodeDomain100 = 100;  // horizontal variable
inline constexpr uint8_t CodeDomain101 = 101;  // vertical variable
inline constexpr uint8_t CodeDomain102 = 102;
inline constexpr uint8_t CodeDomain103 = 103;
inline constexpr uint8_t CodeSequenceFirst = 64;  // 64 + k: value table k

// A user function: computes the function at x; may clear ok.
using tuserroutine = extended (*)(bool& ok, void* data, extended x);

// One element of the built-in array.
struct TMyfundesc {
    const char* name;
    uint8_t code;
    int32_t argcount;
    uint8_t parenflag;
    const char* description;
    const char* listtext;
};

// One entry of the name table.
class TFunDesc {
public:
    std::string name;       // user functions are stored as "[" + name + "]"
    uint8_t code = 0;
    int32_t argcount = 0;   // -1: one or more (min, max)
    bool parenflag = false; // matches only when "(" follows after optional blanks
    tuserroutine routine = nullptr;
    void* data = nullptr;
    std::string description;
    std::string listtext;   // empty: not listed in the formula dialog
    // The formula a user function evaluates, when it is one: compiling a formula refuses a call
    // chain that leads back to the formula itself.
    const tfunctie* source = nullptr;

    static std::shared_ptr<TFunDesc> CreateEntry(const std::string& name, uint8_t code, int32_t argcount,
                                                 bool parenflag, const std::string& description,
                                                 const std::string& listtext);
    // An entry for another graph used as a function (the graph model uses argcount 1, code 175).
    static std::shared_ptr<TFunDesc> CreateUserFunction(const std::string& name, void* data,
                                                        tuserroutine routine, int32_t argcount,
                                                        uint8_t code, const tfunctie* source = nullptr);
    void SetEntry(const std::string& name, uint8_t code, int32_t argcount, bool parenflag,
                  const std::string& description, const std::string& listtext);
};

using TFunDescPtr = std::shared_ptr<TFunDesc>;

// "[" + the name with the blanks at both ends removed + "]".
std::string BracketedName(std::string_view name);

class TNameTable {
public:
    TNameTable() = default;
    // One entry per array element, in array order.
    TNameTable(const TMyfundesc* array, int lastindex);

    // a and b compared ignoring case over the length of the shorter; when equal there, the
    // length of b minus the length of a (so sinh sorts before sin).
    static int32_t Compare(std::string_view a, std::string_view b);
    static const std::string& KeyOf(const TFunDesc& entry) { return entry.name; }
    // The entry whose name begins the text (the rest of a formula from the scan position).
    bool Find(std::string_view text, TFunDescPtr& entry) const;
    // Appends the entry; a user function (code 175) is stored under its bracketed name.
    void Invoegen(TFunDescPtr entry);
    // Registers a variable under its domain number (100 to 103).
    void Toevoegendomein(const std::string& name, uint8_t domain);
    void verwijderdomein(uint8_t domain);
    bool FindFunctie(std::string_view name, TFunDescPtr& entry) const;
    void VerwijderFunctie(std::string_view name);
    // The name of the first entry of code 100, else "Domein".
    std::string GetDomein() const;

    int Count() const { return int(entries_.size()); }
    const TFunDesc& Get(int i) const { return *entries_[size_t(i)]; }
    const TFunDescPtr& GetPtr(int i) const { return entries_[size_t(i)]; }

private:
    std::vector<TFunDescPtr> entries_;
};

// The 44 built-in records, in search order.
extern const TMyfundesc BuiltinFunctions[44];

// The one table of the program, made from the built-in records on first use.
TNameTable& NameTable();

}  // namespace graphing
