// The model of the sequences module: formula lines such as "u(n)=0.3*u(n-1)+4" and "u(Nmin)=4"
// compiled into recurrences whose terms fill the program-wide value tables (ValueTables(), table
// s for display record s), the vertical range the terms need, the sliders of the model and its
// ".disc" document.
//
// The value tables, the sequence names in the name table and the power switch are program-wide:
// only the current model, or the definition dialog's copy while it is open, is ever computed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphdocument.h"

namespace graphing {

// A term that is not set; also what a failed evaluation gives.
inline constexpr extended UndefinedValue = 1e100L;
// The term index of a general-term line, which no start index can take.
inline constexpr int32_t GeneralIndex = -10000000;
// The codes 64..99 leave room for this many sequence names.
inline constexpr int MaxSequences = 36;
// A larger stored Nmin is damage (the store would have to hold that many terms).
inline constexpr int32_t MaxNmin = 1000000;
// Terms are computed at most this many indices from Nmin on: a view zoomed out to a billion
// indices would otherwise fill gigabytes with terms that no pixel shows apart.
inline constexpr int32_t MostTerms = 1000000;

// How one sequence is shown.
class textrafun {
public:
    std::string name;
    int32_t colour = 0;  // black
    bool shown = true;
    int32_t marker = 1;  // 0-6: square, circle, triangle down, up, diamond, right, left
    bool connect = true;
    int32_t lineIndex = -1;  // the defining general-term line; not stored

    static std::unique_ptr<textrafun> CreateCopy(const textrafun& source);
    static std::unique_ptr<textrafun> CreateFromStream(stream::Stream& s);
    void WriteToStream(stream::Stream& s) const;
};
using textrafunlist = std::vector<std::unique_ptr<textrafun>>;

// What the compile made of one formula line.
class trecurparam {
public:
    std::string rightSide;
    std::string name;
    int32_t sequenceNumber = 0;
    std::string code;  // without its closing 0 byte
    std::vector<extended> constants;
    int32_t constcount = 0;
    std::vector<std::string> parameterNames;
    bool valid = true;
    bool empty = false;
    bool comment = false;
    bool recurrence = false;
    int32_t termIndex = GeneralIndex;
    std::unique_ptr<tfunctie> formula;       // built by the compile; parameter slots set per computation
    const TFunDesc* descriptor = nullptr;   // owned by the name table, until the next compile or read
    textrafun* displayRecord = nullptr;     // owned by the model's displayRecords
};

// Owned and freed as itself: its base has no virtual destructor.
class trecurobject : public tfunctielijst {
public:
    trecurobject();  // the empty model
    ~trecurobject();

    std::unique_ptr<tfunctie> extraFunction;
    std::unique_ptr<tkromme> extraCurve;
    tparamlist parameters;
    tparamlist sliders;
    bool hasSliders = false;
    std::vector<std::unique_ptr<trecurparam>> lineRecords;
    bool slidingMode = true;
    int32_t graphCount = 1;
    bool parametersOn = false;
    textrafunlist displayRecords;
    int32_t termEnd = 0;
    bool termsComplete = false;
    extended lowValue = 0;
    extended highValue = 0;
    int32_t nmin = 0;
    bool useT = false;
    bool connectPhasePoints = true;

    static std::unique_ptr<trecurobject> Create() { return std::make_unique<trecurobject>(); }
    // Two lines, u(n)=0.3*u(n-1)+4 and u(Nmin)=4, Nmin 1; not compiled yet.
    static std::unique_ptr<trecurobject> CreateDefault();
    // Lines, axes, settings, extras, parameters and display records; compile before computing.
    static std::unique_ptr<trecurobject> CreateCopy(const trecurobject& source);
    // A new model read from the file, compiled and computed; none after "The file ... cannot be
    // read" or the newer-version warning.
    static std::unique_ptr<trecurobject> CreateFromFile(const std::string& path);
    // The same for a web address; a failed download is refused like a missing file.
    static std::unique_ptr<trecurobject> CreateFromURL(const std::string& address);
    // A new model from the stream; the refusal's message names the source.
    static std::unique_ptr<trecurobject> CreateFromBytes(stream::Stream& s, const std::string& source);

    // Reads a document into this new model. False after the newer-version warning; a damaged or
    // cut document throws stream::read_error. The sequence names of an earlier compile leave the
    // name table first (the next compile registers its own).
    bool ReadFromStream(stream::Stream& s);
    // Stores with each line the parameters the reader will check; a compiled model is compiled
    // again afterwards, which registers its names anew.
    void SaveToStream(stream::Stream& s);
    // Atomic; on success the file path and name are the path's. False with the error text.
    bool SaveToFile(const std::string& path, std::string& error);

    // Parameters and display records of the same names are taken from the two lists. True when
    // the last line has text.
    bool CompileLines(const tparamlist& previousParameters, const textrafunlist& previousDisplay);
    bool CompileLines() { return CompileLines({}, {}); }
    // Rebuilds the value tables from Nmin through the start values; returns termsComplete.
    bool ComputeStartTerms();
    // Terms up to index count - 1 (count > termEnd), at most MostTerms of them from Nmin on.
    void ExtendTerms(int32_t count);
    // The terms a view whose right end is at index right needs: round(right) + 100 of them.
    void ExtendTermsForView(extended right);
    // The last index ExtendTerms computes a term for.
    int32_t LastTermIndex() const { return std::max<int32_t>(nmin, 0) + MostTerms - 1; }
    void FitValueRange();
    void CollectSliders();
    void TakeParameterValues(const tparamlist& list);

    // Some general-term line compiled: there is something to compute. A line whose right side
    // the compiler refused keeps its display record but defines nothing.
    bool HasEquations() const;
    // By display record: a compiled general-term line defines that sequence. One whose line was
    // refused keeps an empty value table and holds back none of the others.
    std::vector<bool> DefinedSequences() const;

    std::string VariableName() const { return useT ? "t" : "n"; }
    // The display record of a sequence name (without regard to case), or none.
    textrafun* DisplayRecord(const std::string& name) const;

private:
    bool FindEvaluationOrder(int32_t k);
    bool EvaluateInOrder(int32_t k);
    std::vector<int> order_;  // line records by position in the evaluation order
};

// The head of a formula line ("u(n)", "u(Nmin+1)", "v(3)"): the sequence name and the index it
// defines, GeneralIndex for the variable. The variable and start names stay registered.
bool ParseTermHead(const std::string& head, const std::string& variable, const std::string& startname,
                   int32_t nmin, std::string& name, int32_t& index);

// The program's current sequence model (none until the module or a start parameter makes one).
extern std::unique_ptr<trecurobject> currentSequenceModel;

}  // namespace graphing
