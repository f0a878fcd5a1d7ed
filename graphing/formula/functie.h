// The formula object of the graphing program: one graph or module formula with its edit tree,
// compiled byte code and constant table, parameters, name, colour, domain restriction and
// drawing options, and the block every graph and module document stores it as.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphing/formula/dag1.h"
#include "graphing/formula/editnode.h"
#include "platform/stream/stream.h"

namespace graphing {

// The file version of the graph documents written now.
inline constexpr int32_t CurrentFunctieVersion = 30;
inline constexpr int32_t AutomaticColour = 2147483647;
inline constexpr int MaxFunctieNameLength = 20;

using tgetalarray = std::vector<extended>;

// One parameter: a family of curves (start value and step) or a slider (minimum, maximum,
// current value).
struct tparam {
    extended startvalue = 1;
    extended slidervalue = 1;
    extended step = 1;
    extended minimum = -5;
    extended maximum = 5;
    // Run-time: the value of the family member the trace follows. Never stored, and two
    // parameters that differ only in it are the same parameter.
    extended tracevalue = 0;
    bool operator==(const tparam& o) const
    {
        return startvalue == o.startvalue && slidervalue == o.slidervalue && step == o.step &&
               minimum == o.minimum && maximum == o.maximum;
    }
};

struct tparamentry {
    std::string name;
    tparam param;
    bool operator==(const tparamentry&) const = default;
};
using tparamlist = std::vector<tparamentry>;

// How a formula is compiled: the variable names (empty: none) and what it may contain.
struct tcompileoptions {
    std::string horizontal = "x";
    std::string second;
    std::string third;
    std::string vertical = "y";
    bool parametersallowed = true;
    bool equationrequired = false;
    bool equationsallowed = true;
};

// The widest pen the program gives a graph or the axes: its settings offer 1 .. 10, the window's
// dialogs one digit.
inline constexpr int32_t MaxPenWidth = 10;
// A stored pen width at most MaxPenWidth, so that a damaged or hand-made file's 2 000 000 000
// does not paint every segment of a graph over the whole picture. Widths below 1 draw as 1 and a
// graph's -1 takes the document's width: they stay as stored.
constexpr int32_t StoredPenWidth(int32_t width) { return std::min(width, MaxPenWidth); }

class tfunctie {
public:
    // An empty formula (edit tree: one empty node; no references list).
    tfunctie();
    ~tfunctie();
    tfunctie(const tfunctie&) = delete;
    tfunctie& operator=(const tfunctie&) = delete;

    int32_t usercolour = AutomaticColour;
    int32_t colour = 0;  // run-time: the colour drawn in now
    std::unique_ptr<teditnode> edittree;
    tgetalarray constants;  // elements 1..constcount; element 0 holds none
    int32_t constcount = 0;
    std::string code;       // compiled byte code without its closing 0 byte; empty: none
    std::optional<tparamlist> params;
    int32_t familysize = 1;
    bool slidermode = false;
    extended domainfrom = -1e100L, domainto = 1e100L;
    std::string domainfromtext, domaintotext;
    uint8_t pointsmode = 0;
    bool empty = false;
    extended value = 0;
    bool visible = true;
    uint8_t drawmode = 0;
    bool onecolour = false;
    bool inuse = false;       // run-time
    bool compiledok = false;  // run-time
    bool tablepointsonly = false;
    bool tablemarkpoints = true;
    bool integerdomain = false;
    int32_t penwidth = -1;
    std::string name;
    std::optional<std::vector<TRef>> references;  // run-time

    bool IsEmpty();
    bool IsTable() const;
    bool CodeInAllowedSet() const;
    int32_t CurveCount() const;
    bool HasSliders() const;
    void SetSliderValues(const tparam& values, const std::string& parametername);
    void TakeParameterValues(const tparamlist& other);
    void SubstituteNames(const std::string& x, const std::string& xtext, const std::string& xindex,
                         const std::string& y, const std::string& ytext, const std::string& yindex,
                         const teditnode& source);

    // Compiles the formula from its edit tree (a data table from its points): replaces code,
    // constants, parameters (with their defaults) and references. A formula that calls itself,
    // directly or through other graphs, is refused. Returns compiledok.
    bool Compile(const tcompileoptions& options, std::string& error);
    // The user function a call byte (32 + slot) of the code calls; none when the slot holds none.
    const TFunDesc* UserFunctionAt(int slot) const
    {
        return slot >= 0 && slot < int(userfunctions_.size()) ? userfunctions_[size_t(slot)] : nullptr;
    }
    // Rebuilds the calls of the code from the references (after compiling or copying).
    void BindReferences();
    // True when evaluating this formula can lead back to the given one through user functions.
    bool Calls(const tfunctie& target) const;
    // When the code calls the entry: the code and its calls are dropped (the formula draws
    // nothing until it is compiled again). Returns whether it did.
    bool Unbind(const TFunDesc* entry);

    void SetName(const std::string& n) { name = n.substr(0, MaxFunctieNameLength); }

private:
    void BuildTableCode();
    std::array<const TFunDesc*, 32> userfunctions_{};
};

// Takes the entry out of every live formula's code (Unbind), before the entry is freed.
void UnbindUserFunction(const TFunDesc* entry);
// The same for many entries in one pass over the live formulas.
void UnbindUserFunctions(std::vector<const TFunDesc*> entries);

// A formula whose edit tree is a list holding one text node with the text (caret at its end),
// owned by the given editor.
std::unique_ptr<tfunctie> CreateFunctieFromText(const std::string& text, tformuleowner* owner);
std::unique_ptr<tfunctie> CopyFunctie(const tfunctie& source);
// Reads a block written by a document of the given file version. Stored code and constants are
// never used as they stand: with compile options the formula is compiled again from its text
// right here and a block that carries code but whose text does not compile is refused (throws
// stream::read_error); without them it comes back uncompiled, for the document to compile once
// all its graphs (and so its user functions) are known.
std::unique_ptr<tfunctie> CreateFunctieFromStream(stream::Stream& s, int32_t version,
                                                  const tcompileoptions* compile);
std::unique_ptr<tfunctie> CreateFunctieFromStream(stream::Stream& s, int32_t version);
void WriteFunctie(stream::Stream& s, const tfunctie& f);

void WriteEditNode(stream::Stream& s, const teditnode& node);
std::unique_ptr<teditnode> ReadEditNode(stream::Stream& s, int32_t version);
void WriteParam(stream::Stream& s, const tparam& p);
tparam ReadParam(stream::Stream& s, int32_t version);

// Stream primitives of the graphing program's files.
void WriteShortString(stream::Stream& s, const std::string& text);
std::string ReadShortString(stream::Stream& s);
void WriteCodeString(stream::Stream& s, const std::string& code);
std::string ReadCodeString(stream::Stream& s);
void WriteStringList(stream::Stream& s, const std::vector<std::string>& list);
std::vector<std::string> ReadStringList(stream::Stream& s);

// The general decimal text older blocks derive domain and point texts from.
std::string GeneralNumberText(extended v);

}  // namespace graphing
