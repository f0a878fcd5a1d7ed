// A 50-page rich-text document with 20 tables: reading it from the native format and laying it
// out (goal: under 200 ms together), and writing it.
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"

namespace {
void EnsureApp()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

const QSizeF A4(595, 842);

std::unique_ptr<richtext::Document> BigDocument()
{
    using namespace richtext;
    RegisterCellProperty("rvcelloptions", QString("rvcCDefault"));
    auto doc = std::make_unique<Document>();
    QString sentence = "The mean of a sample is an estimate of the mean of the population it was drawn from. ";
    for (int t = 0; t < 20; ++t) {
        AppendParagraph(*doc, QString("Section %1").arg(t + 1), 1, 0);
        for (int p = 0; p < 31; ++p)
            AppendParagraph(*doc, sentence.repeated(4), 0, p % 3);
        QTextTable* table = AppendTable(*doc, 12, 4);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 4; ++c)
                SetCellText(table, r, c, QString("cell %1,%2").arg(r).arg(c));
        SetCellProperty(table, 1, 1, "rvcelloptions", QString("rvcRadio"));
    }
    return doc;
}

int Pages(richtext::Document& doc)
{
    doc.setPageSize(A4);
    return doc.pageCount();
}
}  // namespace

static void BM_ReadAndLayOut(benchmark::State& state)
{
    EnsureApp();
    auto doc = BigDocument();
    std::vector<uint8_t> bytes = richtext::WriteNative(*doc);
    int pages = Pages(*doc);
    for (auto _ : state) {
        auto d = richtext::ReadNative(bytes);
        d->setPageSize(A4);
        benchmark::DoNotOptimize(d->documentLayout()->documentSize());
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadAndLayOut)->Unit(benchmark::kMillisecond);

static void BM_Write(benchmark::State& state)
{
    EnsureApp();
    auto doc = BigDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(richtext::WriteNative(*doc));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

static void BM_ReadOnly(benchmark::State& state)
{
    EnsureApp();
    auto doc = BigDocument();
    std::vector<uint8_t> bytes = richtext::WriteNative(*doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(richtext::ReadNative(bytes));
}
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);
