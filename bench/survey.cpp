// The survey's translation and file. A survey of 100 items, each page with a paragraph, three
// fill-in fields, a list and a table of four single-choice and three check cells, is translated
// into its data set (goal under 500 ms); a survey of those items with 1000 filled-in cases is
// written to bytes and read back (goal under 200 ms). The raw figures are what the pages alone
// cost (read and written again without translation) and what the data set alone costs (its
// stream written and read); each survey figure reports its ratio to its raw one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/qtapp.h"
#include "common/answercells/answercelltables.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "stats/data/datasetfile.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"
#include "stats/survey/translation.h"

namespace {

using namespace stats;

std::vector<uint8_t> PageBytes(int n)
{
    richtext::Document doc;
    richtext::AppendParagraph(doc, QStringLiteral("Question %1: please answer the questions below.").arg(n));
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    auto control = [&](const char* cls, richtext::ControlKind kind, const QString& tag) {
        richtext::ControlData d;
        d.className = cls;
        d.kind = kind;
        d.hint = tag;
        if (kind == richtext::ControlKind::ComboBox)
            d.items = {"one", "two", "three"};
        richtext::InsertControl(c, d, QString(), tag);
        c.insertText(" ");
    };
    control("TEdit", richtext::ControlKind::Edit, QStringLiteral("1_age%1%1Age%2%21"));
    control("TEdit", richtext::ControlKind::Edit, QStringLiteral("2_name%1%1Name%2%20"));
    control("TEdit", richtext::ControlKind::Edit, QStringLiteral("2_length%1%1Length%2%22"));
    control("Tenqcombobox", richtext::ControlKind::ComboBox, QStringLiteral("2_choice"));
    QTextTable* t = richtext::AppendTable(doc, 7, 1);
    richtext::SetTableHint(t, QStringLiteral("1_pick"));
    for (int r = 0; r < 7; ++r) {
        common::SetCellKind(t, r, 0, r < 4 ? common::rvcRadio : common::rvcCheck);
        richtext::SetCellText(t, r, 0, QStringLiteral("Option %1").arg(r + 1));
    }
    return richtext::WriteNative(doc);
}

std::unique_ptr<tenquete> HundredItems()
{
    RegisterSurveyControlClasses();
    common::RegisterAnswerCellProperties();
    auto e = std::make_unique<tenquete>();
    for (int i = 0; i < 100; ++i) {
        auto q = tquestion::Create();
        q->title = "Item " + std::to_string(i + 1);
        q->page.Bytes() = PageBytes(i + 1);
        e->rootItem->children.push_back(std::move(q));
    }
    return e;
}

double rawPages = 0, rawData = 0;

// The mean seconds of one iteration of f, timed by the loop itself.
template <class F>
double Timed(benchmark::State& state, F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        f();
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    return state.iterations() ? d.count() / double(state.iterations()) : 0;
}

void PagesRaw(benchmark::State& state)
{
    auto e = HundredItems();
    rawPages = Timed(state, [&] {
        for (auto& q : e->rootItem->children) {
            auto doc = richtext::ReadAny(q->page.Bytes());
            benchmark::DoNotOptimize(richtext::WriteNative(*doc));
        }
    });
}

void Translate(benchmark::State& state)
{
    auto e = HundredItems();
    const double mean = Timed(state, [&] { maakenquete(*e); });
    state.counters["variables"] = e->dataSet->variables->Count();
    if (rawPages > 0)
        state.counters["ratio"] = mean / rawPages;
}

std::unique_ptr<tenquete> WithCases()
{
    auto e = HundredItems();
    maakenquete(*e);
    tsetup& ds = *e->dataSet;
    for (int i = 0; i < 1000; ++i) {
        tpersoon& c = AddCase(ds);
        for (tvariabele& v : *ds.variables) {
            tgegrecord h;
            h.intvalue = i % 3 + 1;
            h.realvalue = i * 0.5L;
            h.answers = 1u << 10;
            if (IsTextKind(v.kind))
                h.textvalue = "answer " + std::to_string(i);
            SetCaseValue(ds, v, c, h);
        }
    }
    return e;
}

void DataSetRaw(benchmark::State& state)
{
    auto e = WithCases();
    rawData = Timed(state, [&] {
        stream::MemoryStream m;
        WriteDataSetStream(*e->dataSet, m);
        m.Seek(0);
        benchmark::DoNotOptimize(LoadDataSetStream(m));
    });
}

void WriteAndRead(benchmark::State& state)
{
    auto e = WithCases();
    size_t bytes = 0;
    const double mean = Timed(state, [&] {
        stream::MemoryStream m;
        e->WriteToStream(m);
        bytes = m.Bytes().size();
        m.Seek(0);
        benchmark::DoNotOptimize(tenquete::CreateFromStream(m));
    });
    state.counters["KB"] = double(bytes) / 1024;
    if (rawData > 0)
        state.counters["ratio"] = mean / rawData;
}

}  // namespace

BENCHMARK(PagesRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(Translate)->Unit(benchmark::kMillisecond);
BENCHMARK(DataSetRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteAndRead)->Unit(benchmark::kMillisecond);

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
