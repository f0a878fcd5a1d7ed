// The list window's value table as every slider change refreshes it: the range rounded to its
// decimals, the 40 rows of a family of ten curves filled (x values, every member's values, the
// header lines) and formatted (decimals per column, texts, widths measured in the grid's font),
// goal under 1 ms. The yardstick is a native loop that evaluates the same ten formulas at the
// same 40 x values in long double: the arithmetic the table cannot avoid.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/fastest.h"
#include "bench/qtapp.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/listtable.h"
#include "graphing/graph/valuetable.h"

namespace {

using namespace graphing;

constexpr int Members = 10;
constexpr int Rows = 40;

std::unique_ptr<tfunctielijst> Document()
{
    auto d = std::make_unique<tfunctielijst>();
    d->axes = t_assen::CreateWithRanges("-10", "10", "-10", "10");
    d->axes->xname = "x";
    d->axes->yname = "y";
    auto f = CreateFunctieFromText("a*x^2-3*x+sin(a*x)", nullptr);
    std::string error;
    if (!f->Compile(tcompileoptions{}, error)) throw std::runtime_error(error);
    f->SetName("f");
    f->familysize = Members;
    f->slidermode = false;  // a family, not sliders
    d->Add(std::move(f));
    return d;
}

void BM_ListTable(benchmark::State& state)
{
    auto d = Document();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    const QFontMetrics fm(font);
    const ttextwidth measure = [&fm](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
    ttablerange range;
    ListTableStart(range, -10, 10);
    // 40 data rows below the header lines of one parameter (x name, y name, "a = ...").
    const int visible = Rows + 3 + 1;
    tvaluetable table;
    for (auto _ : state) {
        bench::tcpuround round("list table");
        // As the window measures: each character of the grid's font once per refresh.
        tcharwidths chars(measure);
        const ttextwidth width = [&chars](const std::string& s) { return chars(s); };
        RoundListTableRange(range);
        ValueTableFill(table, *d, visible, width, 0, range);
        ValueTableFormat(table, width, range);
        benchmark::DoNotOptimize(table.texts.data());
    }
    if (table.rows != Rows || table.columns != Members + 1)
        state.SkipWithError(("not a 40-row table of ten curves: " + std::to_string(table.rows) + " x " + std::to_string(table.columns)).c_str());
    state.counters["cells"] = double(table.rows * table.columns);
}
BENCHMARK(BM_ListTable)->Unit(benchmark::kMicrosecond);

void BM_NativeLoop(benchmark::State& state)
{
    ttablerange range;
    ListTableStart(range, -10, 10);
    long double out[Members][Rows];
    for (auto _ : state) {
        bench::tcpuround round("native loop");
        for (int m = 0; m < Members; ++m) {
            const long double a = 1 + m;
            for (int i = 0; i < Rows; ++i) {
                const long double x = range.start + i * range.step;
                out[m][i] = a * x * x - 3 * x + std::sin(a * x);
            }
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_NativeLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const int rc = benchsupport::RunWithApplication(argc, argv);
    if (rc != 0) return rc;
    const bench::tcomparison c = bench::Compared("list table", "native loop");
    std::printf("list table, 40 rows of ten curves recomputed and formatted: %.3f ms (goal under 1 ms); native loop "
                "over the same ten formulas and 40 x values: %.4f ms, ratio %.1f\n",
                c.ours, c.yardstick, c.ratio);
    return 0;
}
