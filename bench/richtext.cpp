// A 50-page rich-text document with 20 tables: reading it from the native format and laying it
// out (goal: under 200 ms together), against Qt's own reader laying out the same document from
// its HTML in the same run (the ratio's goal: at most 1.5), and writing it. A comment of one
// word of a million letters read from RTF and laid out at a window's width (goal: under a
// second, at most ten bytes of memory a byte of the file beyond what the same letters in words
// of eight take), against the same letters in words of eight, read and laid out in the same run.
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/fastest.h"
#include "bench/guiapp.h"
#include "bench/peakmemory.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/rtf.h"

namespace {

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
    auto doc = BigDocument();
    std::vector<uint8_t> bytes = richtext::WriteNative(*doc);
    int pages = Pages(*doc);
    for (auto _ : state) {
        bench::tcpuround round("BM_ReadAndLayOut");
        auto d = richtext::ReadNative(bytes);
        d->setPageSize(A4);
        benchmark::DoNotOptimize(d->documentLayout()->documentSize());
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadAndLayOut)->Unit(benchmark::kMillisecond);

// The peer: Qt's HTML reader building the same document (its text, paragraphs and tables) and
// laying it out on the same page.
static void BM_QtHtmlReadAndLayOut(benchmark::State& state)
{
    const QString html = BigDocument()->toHtml();
    for (auto _ : state) {
        bench::tcpuround round("BM_QtHtmlReadAndLayOut");
        QTextDocument d;
        d.setHtml(html);
        d.setPageSize(A4);
        benchmark::DoNotOptimize(d.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_QtHtmlReadAndLayOut)->Unit(benchmark::kMillisecond);

static void BM_Write(benchmark::State& state)
{
    auto doc = BigDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(richtext::WriteNative(*doc));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

static void BM_ReadOnly(benchmark::State& state)
{
    auto doc = BigDocument();
    std::vector<uint8_t> bytes = richtext::WriteNative(*doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(richtext::ReadNative(bytes));
}
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);

namespace {
// A million letters: one word, or words of eight.
std::string MillionLetters(bool oneWord)
{
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 1 << 20; ++i) {
        if (!oneWord && i % 8 == 0) rtf += ' ';
        rtf += 'a';
    }
    return rtf + "}";
}

void ReadAndLayOutRtf(benchmark::State& state, bool oneWord, const char* name)
{
    const std::string rtf = MillionLetters(oneWord);
    double peak = 0;
    for (auto _ : state) {
        bench::tcpuround round(name);
        bench::ResetPeak();
        const double before = double(bench::Resident());
        auto d = richtext::ReadRtf(rtf);
        d->setTextWidth(800);
        benchmark::DoNotOptimize(d->documentLayout()->documentSize());
        peak = std::max(peak, (double(bench::PeakResident()) - before) / double(rtf.size()));
    }
    state.counters["peak_memory_per_file_byte"] = peak;
}
}  // namespace

static void BM_WordOfAMillionLetters(benchmark::State& state)
{
    ReadAndLayOutRtf(state, true, "BM_WordOfAMillionLetters");
}
BENCHMARK(BM_WordOfAMillionLetters)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_AMillionLettersInWords(benchmark::State& state)
{
    ReadAndLayOutRtf(state, false, "BM_AMillionLettersInWords");
}
BENCHMARK(BM_AMillionLettersInWords)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector&) {
        bench::PrintComparison("50 pages with 20 tables read and laid out:", "ms CPU", 200,
                               "Qt's HTML reader and layout", "BM_ReadAndLayOut", "BM_QtHtmlReadAndLayOut", "1.5");
        bench::PrintComparison("A word of a million letters read from RTF and laid out:", "ms CPU", 1000,
                               "the letters in words of eight", "BM_WordOfAMillionLetters", "BM_AMillionLettersInWords",
                               "2");
    });
}
