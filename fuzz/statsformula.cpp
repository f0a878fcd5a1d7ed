// Compiles any text as a statistics formula and evaluates it over a small data set: every case,
// no case, no data set, before and after the column-aggregate pre-pass. Nothing may crash or hang,
// a refused formula must carry its message, and a value must agree with its ok flag: a finite
// number, or the missing value whenever ok is false. The case evaluator, case by case and over
// blocks of cases, must give what EvaluateCode gives, ok flags included: over the small data set
// of hard values and over a larger one of plain values, where the block road's quick loops run.
//
// The first byte sets the engine: bits 0-2 the sample size minus one, bits 3-4 the sample
// offset, bit 5 the random-numbers window's names, bit 6 the quartile switch. The rest is the
// formula.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulaeval.h"
#include "stats/formula/formulaparser.h"
#include "stats/formula/formulatable.h"
#include "stats/app/settings.h"

using namespace stats;
using namespace stats::formula;

namespace {

void Set(tsetup& ds, int var, tpersoon& c, extended real, int32_t whole) {
    tgegrecord h;
    h.realvalue = real;
    h.intvalue = whole;
    h.textvalue = "text";
    h.answers = 5;
    SetCaseValue(ds, (*ds.variables)[var], c, h);
}

std::unique_ptr<tsetup> Variables() {
    auto d = NewDataSet();
    const std::pair<const char*, int16_t> vars[] = {
        {"s1", KindReal}, {"s2", KindReal}, {"s3", KindInteger}, {"s4", KindReal}, {"s5", KindLabels},
        {"s6", KindReal}, {"x", KindReal},  {"n", KindInteger},  {"t", KindText},  {"a", KindAnswerSet}};
    for (auto [name, kind] : vars) d->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*d->variables);
    ResetBlankCase(*d);
    return d;
}

// The same variables over 60 cases of plain values, one of them missing.
tsetup& PlainDataSet() {
    static std::unique_ptr<tsetup> ds = [] {
        auto d = Variables();
        for (int c = 0; c < 60; ++c) {
            tpersoon& cs = AddCase(*d);
            for (int v = 0; v < d->variables->Count(); ++v)
                Set(*d, v, cs, c == 40 && v == 6 ? MissingReal : extended((c * 7 + v) % 23) / 4 + 0.5L, (c + v) % 11);
        }
        return d;
    }();
    return *ds;
}

tsetup& DataSet() {
    static std::unique_ptr<tsetup> ds = [] {
        auto d = Variables();
        const extended reals[] = {2, -3.5L, 0, 1e30L, MissingReal};
        const int32_t wholes[] = {7, 0, -1, MissingInteger, 2147483646};
        for (int c = 0; c < 4; ++c) {
            tpersoon& cs = AddCase(*d);
            for (int v = 0; v < d->variables->Count(); ++v) Set(*d, v, cs, reals[(c + v) % 5], wholes[(c * 3 + v) % 5]);
        }
        AddCase(*d);  // the blank case: every value missing
        return d;
    }();
    return *ds;
}

void Check(extended v, bool ok) {
    if (!std::isfinite(v)) std::abort();
    if (!ok && v != MissingReal) std::abort();
}

void Evaluate(const TCodeString& code, const TConstantTable& constants, const tsetup* ds, const tpersoon* c,
              extended x) {
    bool ok = true;
    const extended v = EvaluateCode(code, constants, ok, ds, c, x);
    Check(v, ok);
}

void EvaluateEverywhere(const TCodeString& code, const TConstantTable& constants, tsetup& ds) {
    int32_t record = 0;
    // The case evaluator must agree with the case-by-case road, draws included.
    TCaseEvaluator evaluator(code, constants, ds);
    for (const tpersoon& c : *ds.cases) {
        ++record;
        rtl::SetRandSeed(uint64_t(record));
        bool ok = true;
        const extended v = EvaluateCode(code, constants, ok, &ds, &c, record);
        Check(v, ok);
        rtl::SetRandSeed(uint64_t(record));
        bool ok2 = true;
        const extended w = evaluator.Evaluate(c, record, ok2);
        if (ok2 != ok || !(w == v)) std::abort();
    }
    Evaluate(code, constants, &ds, nullptr, 0);
    Evaluate(code, constants, nullptr, nullptr, 1e4000L);
}

// Over blocks of cases the draws come one case after the other, as they do case by case from
// one seed.
void EvaluateInBlocks(const TCodeString& code, const TConstantTable& constants, tsetup& ds) {
    const int32_t count = ds.cases->Count();
    std::vector<extended> values(static_cast<size_t>(count));
    std::unique_ptr<bool[]> oks(new bool[size_t(count)]);
    TCaseEvaluator evaluator(code, constants, ds);
    rtl::SetRandSeed(99);
    evaluator.EvaluateCases(0, count, values.data(), oks.get());
    rtl::SetRandSeed(99);
    for (int32_t i = 0; i < count; ++i) {
        bool ok = true;
        const extended v = EvaluateCode(code, constants, ok, &ds, &(*ds.cases)[i], extended(i) + 1);
        uint8_t a[10], b[10];
        stream::ExtendedToBytes(v, a);
        stream::ExtendedToBytes(values[size_t(i)], b);
        if (oks[size_t(i)] != ok || std::memcmp(a, b, 10) != 0) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t setup = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), std::min<size_t>(size - 1, 400));
    tsetup& ds = DataSet();
    static tinstelobject profile;
    profile.selbol_kwartned = (setup & 0x40) != 0;
    CurrentProfile = &profile;
    const bool simulation = (setup & 0x20) != 0;
    if (simulation) FormulaNameTable.toevoegensimulaties();
    SampleSize = (setup & 7) + 1;
    SampleVariableOffset = (setup >> 3) & 3;
    rtl::SetRandSeed(size);

    TCodeString code;
    TConstantTable constants{};
    int32_t count = -1;
    TFormulaError error;
    const bool compiled = CompileFormula(text, code, count, &ds, error, constants);
    if (compiled) {
        if (code.Empty() || code.Length() > MaxCodeLength || count < 0 || count > MaxConstants ||
            !error.message.empty())
            std::abort();
        EvaluateEverywhere(code, constants, ds);
        EvaluateInBlocks(code, constants, ds);
        TCodeString resolved = code;
        TConstantTable filled = constants;
        ResolveColumnAggregates(ds, resolved, filled);
        if (HasColumnAggregates(resolved)) std::abort();
        EvaluateEverywhere(resolved, filled, ds);
        EvaluateInBlocks(resolved, filled, ds);
        TCodeString plain = code;
        TConstantTable plainfilled = constants;
        ResolveColumnAggregates(PlainDataSet(), plain, plainfilled);
        EvaluateInBlocks(plain, plainfilled, PlainDataSet());
    } else if (!code.Empty() || count != 0 || error.message.empty() || error.position < 0) {
        std::abort();
    }

    if (simulation) FormulaNameTable.verwijdersimulaties();
    CurrentProfile = nullptr;
    return 0;
}
