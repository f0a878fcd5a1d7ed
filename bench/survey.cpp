// The survey's translation and file. A survey of 100 items, each page with a paragraph, three
// fill-in fields, a list and a table of four single-choice and three check cells, is translated
// into its data set (goal under 500 ms); a survey of those items with 1000 filled-in cases is
// written to bytes and read back (goal under 200 ms). The raw figures are what the pages alone
// cost (read and written again without translation) and what the data set alone costs (its
// stream written and read); each survey figure reports its ratio to its raw one. The web version
// of the translated 100 items is generated into a folder (goal under 2 s: files, zip, clean-up);
// its raw figure is writing the same bytes (the site's files and the zip) with plain writes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "bench/qtapp.h"
#include "common/answercells/answercelltables.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "stats/data/datasetfile.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"
#include "stats/survey/translation.h"
#include "stats/survey/website.h"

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

// ---------------------------------------------------------------- the web version
namespace fs = std::filesystem;

struct tsitebench {
    fs::path dir = fs::temp_directory_path() / ("surveysite_bench_" + std::to_string(::getpid()));
    std::unique_ptr<tenquete> survey = HundredItems();
    tscriptlibraries libs;

    tsitebench()
    {
        fs::remove_all(dir);
        fs::create_directories(dir / "web");
        maakenquete(*survey);
        survey->fileName = (dir / "Hundred.poll").string();
        const std::string lib(90000, 'x');  // about the size of the real libraries
        std::ofstream(dir / "jquery.js") << lib;
        std::ofstream(dir / "knockout.js") << lib;
        libs.libraries.push_back({WebJqueryFile, {(dir / "jquery.js").string()}, ""});
        libs.libraries.push_back({WebKnockoutFile, {(dir / "knockout.js").string()}, ""});
    }
    ~tsitebench() { fs::remove_all(dir); }
};

double rawSite = 0;

void WebSiteRaw(benchmark::State& state)
{
    tsitebench b;
    const twebresult r = WriteWebSite(*b.survey, (b.dir / "web").string(), 1, b.libs);
    const twebsite site = BuildWebSite(*b.survey, 1, std::string(64, '0'));
    std::ifstream zf(r.zipPath, std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(zf)), std::istreambuf_iterator<char>());
    const fs::path out = b.dir / "raw";
    fs::create_directory(out);
    auto put = [&](const std::string& name, const std::string& bytes) {
        FILE* f = std::fopen((out / name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    rawSite = Timed(state, [&] {
        for (const auto& [name, text] : site.files)
            put(name, text);
        put("Hundred.zip", zip);
    });
}

void WebSite(benchmark::State& state)
{
    tsitebench b;
    size_t bytes = 0;
    const double mean = Timed(state, [&] {
        const twebresult r = WriteWebSite(*b.survey, (b.dir / "web").string(), 1, b.libs);
        bytes = fs::file_size(r.zipPath);
    });
    state.counters["zipKB"] = double(bytes) / 1024;
    if (rawSite > 0)
        state.counters["ratio"] = mean / rawSite;
}

}  // namespace

BENCHMARK(WebSiteRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(WebSite)->Unit(benchmark::kMillisecond);
BENCHMARK(PagesRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(Translate)->Unit(benchmark::kMillisecond);
BENCHMARK(DataSetRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteAndRead)->Unit(benchmark::kMillisecond);

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
