// The import of web answers: a file of 10 000 submitted questionnaires, each with the date, the
// identifier and 20 answer variables (integers, reals, a list, radio cells, texts, a two-line
// open answer and three check cells), is read into a survey's data set. The yardstick splits
// the same bytes into lines and reads every entry's key and value with std::from_chars, without
// a data set: what reading the file costs at the least.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/fastest.h"
#include "common/messages/messages.h"
#include "stats/data/dataset.h"
#include "stats/survey/survey.h"
#include "stats/survey/webanswers.h"

namespace {

using namespace stats;

constexpr int Persons = 10000;
const char* const Id = "{0C4E3A10-7D55-4C1B-9E52-3F8A0B6D2E91}";

// Variable 0 the date; 1-6 integers, 7-10 reals, 11-12 lists, 13-14 radio cells, 15-17 texts,
// 18 the open answer, 19 the check cells, 20 a yes-no cell.
std::unique_ptr<tenquete> Survey()
{
    // Index and kind go together here: one text is 0, six integers 1-6, four reals 7-10, four
    // label variables 11-14, three texts 15-17, the memo 18, the answer set 19. The keys written
    // in File() rely on this order.
    auto e = std::make_unique<tenquete>();
    e->surveyId = Id;
    e->dataSet = NewDataSet();
    tvarlist& vars = *e->dataSet->variables;
    // The name is formed before the addition, so it carries the index that the variable is about
    // to get: v0, v1 and so on.
    auto add = [&](int16_t kind) { vars.Add(tvariabele::Create("v" + std::to_string(vars.Count()), kind)); };
    add(KindText);
    for (int i = 0; i < 6; ++i) add(KindInteger);
    for (int i = 0; i < 4; ++i) add(KindReal);
    for (int i = 0; i < 4; ++i) add(KindLabels);
    for (int i = 0; i < 3; ++i) add(KindText);
    add(KindMemo);
    add(KindAnswerSet);
    // Three options, for the keys k19_1 to k19_3.
    for (int k = 0; k < 3; ++k) vars[19].options().Add(tmultipunt::Create());
    vars.Add(tvariabele::CreateYesNo());
    // Both calls follow the last addition, so that they see all 21 variables.
    LayoutCaseRecord(vars);
    ResetBlankCase(*e->dataSet);
    return e;
}

// Built on the first call and kept in a static. Both benchmarks fetch it before their loops, so
// the building is not in the timings and both read the same bytes.
const std::string& File()
{
    static const std::string file = [] {
        std::string s = std::string(WebAnswersGuard) + "\n";
        for (int p = 0; p < Persons; ++p) {
            auto line = [&](const std::string& key, const std::string& value) {
                s += "    [" + key + "] => " + value + "\n";
            };
            s += "Array\n(\n";
            // Person 95, for instance, gets 95 % 90 + 3 = 8 for variable 3, under the key id3f3.
            for (int v = 1; v <= 6; ++v) line("id" + std::to_string(v) + "f" + std::to_string(v), std::to_string(p % 90 + v));
            for (int v = 7; v <= 10; ++v) line("id" + std::to_string(v) + "f" + std::to_string(v), std::to_string(p % 50) + ".25");
            line("id11c11", std::to_string(p % 4 + 1));
            line("id12c12", std::to_string(p % 3 + 1));
            line("r13", std::to_string(p % 5 + 1));
            line("r14", std::to_string(p % 2 + 1));
            for (int v = 15; v <= 17; ++v) line("id" + std::to_string(v) + "f" + std::to_string(v), "answer " + std::to_string(p));
            // The doubled backslashes write \r\n as four visible characters, not as a line break,
            // so the open answer stays on one line of the file.
            line("id18f18", "first line of " + std::to_string(p) + "\\r\\nsecond line");
            line("k19_1", "1");
            line("k19_2", p % 2 ? "1" : "2");
            line("k19_3", "1");
            line("k20_1", p % 3 ? "1" : "2");
            line("tijd", "17/12/2026");
            // The same identifier that Survey() gives the survey.
            line("identifier", Id);
            s += ")\n\n";
        }
        return s;
    }();
    return file;
}

void BM_ImportWebAnswers(benchmark::State& state)
{
    common::trecordingsink sink;
    const std::string& file = File();
    int added = 0;
    for (auto _ : state) {
        // A fresh survey for each iteration, because the import adds its persons to the data set.
        // It is built before the round object, whose life the inner block limits to the import.
        auto e = Survey();
        {
            bench::tcpuround round("BM_ImportWebAnswers");
            added = ReadWebAnswers(*e, SplitWebAnswers(file)).added;
        }
        benchmark::DoNotOptimize(e->dataSet->cases->Count());
    }
    // Only the count of the last iteration is looked at here.
    if (added != Persons) state.SkipWithError("not every person was added");
    state.counters["MB"] = double(file.size()) / 1e6;
}
BENCHMARK(BM_ImportWebAnswers)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SplitAndReadNatively(benchmark::State& state)
{
    const std::string& file = File();
    for (auto _ : state) {
        bench::tcpuround round("BM_SplitAndReadNatively");
        std::vector<std::string> lines;
        std::string_view rest(file);
        while (!rest.empty()) {
            const size_t lf = rest.find('\n');
            lines.emplace_back(rest.substr(0, lf));
            // Without the test, a last piece with no line feed would never end the loop: npos + 1
            // wraps to 0 and substr(0) returns the same rest again.
            rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        }
        long long sum = 0;
        size_t texts = 0;
        for (const std::string& l : lines) {
            // With start position 0, rfind tests for the prefix only. It skips the guard, the
            // brackets and the blank lines.
            if (l.rfind("    [", 0) != 0) continue;
            const size_t close = l.find("] => ");
            if (close == std::string::npos) continue;
            // The separator is 5 characters long: in "    [r13] => 4" it starts at 8 and the value
            // at 13.
            const char* v = l.data() + close + 5;
            int n = 0;
            // from_chars reads leading digits and stops at the first other character: 12.25 adds
            // 12 and the date adds 17. A value that starts with a letter or a brace fails and is
            // counted by its length.
            if (std::from_chars(v, l.data() + l.size(), n).ec == std::errc())
                sum += n;
            else
                texts += l.size() - close - 5;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_SplitAndReadNatively)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    std::cout << "\n";
    bench::PrintComparison("Importing 10 000 web answers of 20 variables:", "ms CPU", 2000,
                           "splitting and reading the lines natively", "BM_ImportWebAnswers", "BM_SplitAndReadNatively");
    return 0;
}
