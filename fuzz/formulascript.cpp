// Runs the formula list's check pass over any script against a small data set, and applies the
// scripts that check. Nothing may crash or hang; a check must leave the data set as it was (the
// same variable objects and cases), and a failed check must have said why. An apply keeps the
// data set consistent: every case laid out for the variable list, the unselected count true.
//
// The input is the script, one line per text line.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/messages/messages.h"
#include "stats/data/dataset.h"
#include "stats/formula/formulascript.h"

using namespace stats;

namespace {

std::unique_ptr<tsetup> Small() {
    auto ds = NewDataSet();
    const std::pair<const char*, int16_t> vars[] = {
        {"Age", KindInteger}, {"x", KindReal}, {"g", KindLabels}, {"when", KindText}, {"m", KindAnswerSet}};
    for (auto [name, kind] : vars) ds->variables->Add(tvariabele::Create(name, kind));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    tgegrecord h;
    for (int i = 0; i < 8; ++i) {
        tpersoon& c = AddCase(*ds);
        h.intvalue = i % 3 == 2 ? MissingInteger : 10 + i;
        h.realvalue = i == 4 ? MissingReal : i * 1.25L;
        h.textvalue = "0" + std::to_string(i + 1) + "-02-2001";
        h.answers = uint64_t(i);
        for (tvariabele& v : *ds->variables) SetCaseValue(*ds, v, c, h);
        c.setselected(i != 5);
    }
    ds->deselectedcount = 1;
    return ds;
}

void Require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') lines.emplace_back();
        else lines.back() += char(data[i]);
    }
    common::trecordingsink sink;
    auto ds = Small();
    std::vector<const tvariabele*> before;
    for (const tvariabele& v : *ds->variables) before.push_back(&v);
    formula::tformulascript script;
    const bool ok = script.Check(*ds, lines);
    Require(ds->variables->Count() == int(before.size()) && ds->cases->Count() == 8);
    for (int i = 0; i < ds->variables->Count(); ++i) Require(&(*ds->variables)[i] == before[size_t(i)]);
    Require(script.Fault().empty() || !sink.messages.empty());
    if (!ok) return 0;
    script.Apply(*ds, lines, true);
    int32_t unselected = 0;
    for (const tpersoon& c : *ds->cases) {
        Require(c.recordsize() == ds->variables->recordsize);
        if (!c.selected()) ++unselected;
    }
    Require(unselected == ds->deselectedcount);
    return 0;
}
