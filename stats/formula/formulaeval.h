// The evaluator of the statistics formula engine: a stack machine over 80-bit reals that runs a
// compiled code string for one case of a data set, and the data table's pre-pass that fills in
// the column aggregates ("@mean" ...) of a code string before the cases are evaluated.
//
// Like the rest of the engine it never raises: a failure gives the missing value. ok becomes
// false when a value the formula needs is missing (an operand of a binary operation, a body of a
// function over the sample variables), for a factorial outside 0 .. 30, a negative argument of
// perm or comb and a normal or exponential draw without a positive parameter; an arithmetic or
// range fault (division by zero, overflow, the root or logarithm of a negative number, a variable
// that does not exist, an empty range) gives the missing value and leaves ok true. A function of
// one argument gives the missing value for the missing value.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stats/formula/formulaparser.h"

namespace stats {
class tsetup;
class tpersoon;
}  // namespace stats

namespace stats::formula {

// The value of the code for one case. Case values are read from the case record as the data
// model lays it out; x is what the formula reaches as [Record number] (the data table passes the
// case index + 1). Without a data set every variable but the record number is a fault; without a
// case every variable is missing. A code string with unresolved column aggregates gives the
// missing value with ok false. The constants are the ones CompileFormula filled for this code
// (and the pre-pass completed): the code keeps what the evaluator derives from them, for as long
// as it is evaluated with the same table, and where the variables it names lie in the case record
// of the data set it last ran over (checked at every evaluation, so a changed variable list or
// another data set is always read as it is).
extended EvaluateCode(const TCodeString& code, const TConstantTable& constants, bool& ok, const tsetup* dataset,
                      const tpersoon* c, extended x);
// The same for a whole record number: it is converted to a real only where the formula reads it.
extended EvaluateCode(const TCodeString& code, const TConstantTable& constants, bool& ok, const tsetup* dataset,
                      const tpersoon* c, int32_t record);

// EvaluateCode for case after case of one data set, x the record number: the same values and ok
// flags, with the variables the code names read from their known place in the case record. The
// code, the constants and the data set's variables must stay as they are while it is in use.
class TCaseEvaluator {
public:
    TCaseEvaluator(const TCodeString& code, const TConstantTable& constants, const tsetup& dataset);
    ~TCaseEvaluator();
    TCaseEvaluator(const TCaseEvaluator&) = delete;
    TCaseEvaluator& operator=(const TCaseEvaluator&) = delete;
    extended Evaluate(const tpersoon& c, extended x, bool& ok);
    // The same for a whole record number, converted to a real only where the formula reads it.
    extended Evaluate(const tpersoon& c, int32_t record, bool& ok);
    // Evaluate for the cases first .. first + count - 1 of the data set (0-based, within its
    // cases), x the case's index + 1: values[i] and oks[i] for case first + i. Straight code
    // (no jumps, draws or functions over the sample variables) runs over blocks of cases at a
    // time, with the same values and ok flags.
    void EvaluateCases(int32_t first, int32_t count, extended* values, bool* oks);

private:
    template <class X>
    extended EvaluateFor(const tpersoon& c, const X& x, bool& ok);
    struct TState;
    std::unique_ptr<TState> state_;
};

// Fills the constants of every column aggregate of the code, inner ones first, from its argument
// evaluated for every case (x = the record number), over the cases where it has a value; then
// the code reads the constants. A column without values gives the missing value.
void ResolveColumnAggregates(const tsetup& dataset, TCodeString& code, TConstantTable& constants);
// The code still has column aggregates to resolve.
bool HasColumnAggregates(const TCodeString& code);
// The name the formula variable, the formula list and the formula filter call the pre-pass by:
// every case counts, selected or not; a code string already resolved is left as it is, so a
// second call changes no constant.
inline void EvaluateFormulaList(const tsetup& dataset, TCodeString& code, TConstantTable& constants) {
    ResolveColumnAggregates(dataset, code, constants);
}

// a to the power b: a whole exponent by repeated squaring (a^0 = 1), otherwise e^(b ln a); the
// missing value where that does not exist (a <= 0 with a fractional exponent, overflow).
extended EvalPower(extended a, extended b);
// Random draws from the program's generator. Poisson: 0 for lambda <= 0. Binomial: n rounded
// to a whole number of trials, 0 for n < 1. An edition that counts its draws
// (countingrandomdraws) draws one uniform number per waiting time or trial: Poisson at most
// 32768 of them (so at most 32767), binomial 0 above 32768 trials.
extended RandomPoisson(extended lambda);
extended RandomBinomial(extended n, extended p);

// The order statistics of the engine over values sorted ascending (at least one): the median
// and the quartiles, with the middle of an odd count in both halves when middleInBoth (the
// profile's "selbol_kwartned").
extended SortedMedian(const std::vector<extended>& v, size_t first, size_t last);
extended SortedLowerQuartile(const std::vector<extended>& v, bool middleInBoth);
extended SortedUpperQuartile(const std::vector<extended>& v, bool middleInBoth);

}  // namespace stats::formula
