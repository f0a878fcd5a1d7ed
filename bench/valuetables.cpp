// Every slider change refreshes the open value tables, so the refill of a table must not be felt
// while the slider is dragged: a 40-row table of ten curves (six formulas and a family of four),
// filled and formatted with every text measured in the table's font (Arial, 14 pixels) as the
// table windows measure it, goal under 1 ms. The yardstick evaluates the same ten curves at the
// same 40 x values and writes each value with "%.4f": the work any table refresh has to do. The
// closing line gives both and their ratio.
#include <benchmark/benchmark.h>

#include <QFont>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/fastest.h"
#include "bench/graphingdocument.h"
#include "bench/guiapp.h"
#include "graphing/formula/evaluate.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/tablesteps.h"
#include "graphing/graph/valuetable.h"

namespace {

using namespace graphing;

constexpr int Rows = 40;

std::unique_ptr<tfunctie> Compiled(const std::string& text, int family = 1)
{
    static int made = 0;
    // A family, not sliders: each member is a curve of its own.
    auto f = bench::CompiledFormula(text, "f" + std::to_string(++made));
    f->familysize = family;
    return f;
}

std::unique_ptr<tfunctielijst> Document()
{
    auto d = bench::DocumentOnTens();
    for (const char* text : {"x^2*sin(x)+exp(-x/3)", "tan(x)", "1/x", "sqrt(x)", "3*x-2", "ln(x^2+1)"})
        d->Add(Compiled(text));
    d->Add(Compiled("a*x^2+b", 4));
    return d;
}

void BM_TableRefresh(benchmark::State& state)
{
    auto d = Document();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    const ttextwidth width = TableTextWidth(font);
    ttablerange range{-4, 0.25L, 0, 2, 2};
    tvaluetable table;
    // The fill gives as many rows as the grid shows below its header lines.
    const int visible = Rows + MaxParameterCount(*d) + 3;
    for (auto _ : state) {
        bench::tcpuround round("table refresh");
        ValueTableFill(table, *d, visible, width, -1, range);
        ValueTableFormat(table, width, range, 900);
        benchmark::DoNotOptimize(table.texts.data());
    }
    state.counters["rows"] = table.rows;
    state.counters["curves"] = table.columns - 1;
}
BENCHMARK(BM_TableRefresh)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop(benchmark::State& state)
{
    auto d = Document();
    std::vector<extended> xs(Rows);
    for (int i = 0; i < Rows; ++i) xs[size_t(i)] = -4 + i * 0.25L;
    std::vector<std::string> texts(size_t(Rows) * 10);
    for (auto _ : state) {
        bench::tcpuround round("plain loop");
        size_t n = 0;
        for (auto& item : d->items) {
            tfunctie& f = *item.formula;
            for (int s = 0; s < f.familysize; ++s) {
                SetParameterSlots(f, false, s);
                for (extended x : xs) {
                    bool ok = true;
                    const extended y = EvaluateFunctie(f, ok, x);
                    char text[64];
                    std::snprintf(text, sizeof text, "%.4f", double(y));
                    texts[n++ % texts.size()] = text;
                }
            }
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector&) {
        const bench::tcomparison c = bench::Compared("table refresh", "plain loop");
        std::printf("value table of 40 rows and ten curves, filled and formatted: %.3f ms (goal under 1 ms); "
                    "plain evaluation and formatting %.3f ms; ratio %.2f\n",
                    c.ours, c.yardstick, c.ratio);
    });
}
