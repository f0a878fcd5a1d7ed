// The name table of the number-edit engine: every function and constant name the scanner knows,
// with its operation code. One table is made per program from an array of rows; the graphing
// program adds user functions, sequences and variable domains to its own table at run time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/numberedit/tools.h"
#include "common/numberedit/opcodes.h"

namespace common::numberedit {

// Operation codes the engine itself relies on: those the parser makes besides the table's, the
// relations of the scanner, and the table codes the parser and evaluator treat specially.
namespace code {
using namespace common::opcode;  // the codes every engine shares
inline constexpr uint8_t Power = 94;
inline constexpr uint8_t Domain = 100;        // 100..103: variable domains of the graphing program
inline constexpr uint8_t Pi = 180;
inline constexpr uint8_t Komma = 181;
}  // namespace code

// One row of a built-in table.
struct TMyfundesc {
    const char* name;
    uint8_t code;
    int32_t argcount;       // -1: one or more
    bool needsparen;        // only a name where "(" follows (after blanks)
    const char* signature;  // for help and editing; may be empty
    const char* templatetext;  // insertion template; may be empty
};

// The routine of a user function (graphing program): computes f(x) for the entry's data.
using TFunRoutine = std::function<extended(bool& ok, void* data, extended x)>;

class TFunDesc {
public:
    std::string name;
    uint8_t code = 0;
    int32_t argcount = 0;
    bool needsparen = false;
    std::string signature;
    std::string templatetext;
    // User functions only: the routine and what it is handed (not owned).
    TFunRoutine routine;
    void* data = nullptr;

    TFunDesc() = default;
    TFunDesc(std::string_view name, uint8_t code, int32_t argcount, bool needsparen,
             std::string_view signature = {}, std::string_view templatetext = {});
    virtual ~TFunDesc() = default;

    void SetEntry(std::string_view name, uint8_t code, int32_t argcount, bool needsparen,
                  std::string_view signature, std::string_view templatetext);
    // An entry for a function the caller computes; add it with TNameTable::Invoegen.
    static std::unique_ptr<TFunDesc> CreateUserFunction(std::string_view name, void* data, TFunRoutine routine,
                                                        int32_t argcount, uint8_t code);
};

// An ordered list of descriptors; the order is the search order of Find.
class TNameTable {
public:
    TNameTable() = default;
    explicit TNameTable(std::span<const TMyfundesc> rows);
    virtual ~TNameTable() = default;
    TNameTable(const TNameTable&) = delete;
    TNameTable& operator=(const TNameTable&) = delete;

    // ---- the ordered list
    int Count() const { return int(entries_.size() + bracketed_.size()); }
    TFunDesc& Entry(int index) const
    {
        const size_t i = size_t(index);
        return i < entries_.size() ? *entries_[i] : *bracketed_.at(i - entries_.size());
    }
    void Insert(int index, std::unique_ptr<TFunDesc> desc);
    void Add(std::unique_ptr<TFunDesc> desc) { Insert(Count(), std::move(desc)); }
    void Delete(int index);
    int IndexOf(const TFunDesc* desc) const;  // -1 when not in the list
    void Clear()
    {
        entries_.clear();
        bracketed_.clear();
        byKey_.clear();
    }

    // ---- in slot order
    // The first min(|a|, |b|) characters without regard to case; when equal there, |b| - |a|
    // (a longer name orders before its own prefix).
    virtual int Compare(std::string_view a, std::string_view b) const;
    virtual const std::string& KeyOf(const TFunDesc& desc) const { return desc.name; }
    // The first entry whose name begins text (the rest of a formula from the scan position).
    virtual bool Find(std::string_view text, TFunDesc*& desc) const;
    // Appends; a user function (code 175) is stored under its bracketed name "[name]".
    virtual void Invoegen(std::unique_ptr<TFunDesc> desc);

    bool FindFunctie(std::string name, TFunDesc*& desc) const;
    void VerwijderFunctie(const std::string& name);
    void verwijderdomein(int domaincode);
    // Registers a variable name under a domain code so that it is found before the built-in
    // names, except those that begin with it.
    void Toevoegendomein(const std::string& name, int domaincode);
    std::string GetDomein() const;  // the name of domain 100, or "Domein"
    // "[" + name + "]" with the name trimmed in place (names of at most 253 characters).
    static std::string BracketName(std::string& name);

private:
    // The entries in two lists: the names in brackets of the user functions ("[f]"), which only
    // a text that begins with "[" can match, and all others, which stand first in the index of
    // the whole table. A look-up of an ordinary name thus passes over the few names of the
    // program only, and one of a user function takes one hash look-up, however many graphs a
    // document holds.
    std::vector<std::unique_ptr<TFunDesc>> entries_;
    std::vector<std::unique_ptr<TFunDesc>> bracketed_;
    // Upper-case key of each bracketed entry, with the entries of that key in list order.
    std::unordered_map<std::string, std::vector<const TFunDesc*>> byKey_;

    bool IsBracketed(const TFunDesc& desc) const;
    void IndexKey(const TFunDesc& desc);
    void UnindexKey(const TFunDesc& desc);
    bool Fits(const TFunDesc& e, std::string_view text) const;
};

// The 44 built-in rows of the statistics programs, in search order.
extern const std::array<TMyfundesc, 44> BuiltinFunctions;

// The statistics programs' name table, built from BuiltinFunctions on first use.
TNameTable& NameTable();

}  // namespace common::numberedit
