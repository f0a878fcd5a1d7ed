// Goal: the text import of a file of 50 000 rows (number; name with an accented letter; real with
// a decimal comma; whole number, separated by semicolons, a header row, CRLF line ends) reads it
// into a new data set with every variable's summary made in under 2 s, and the resident memory
// it adds at its peak stays under 10 times the file's size. The plain reference reads the same
// file with std::ifstream and std::getline, cuts every line at its semicolons and reads the
// numbers with strtod into column vectors. The counters give both times, their ratio, and the
// peak memory as a multiple of the file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/peakmemory.h"
#include "bench/xorshift.h"
#include "stats/data/dataset.h"
#include "stats/data/textimport.h"

namespace {

using namespace stats;
namespace fs = std::filesystem;

constexpr int Rows = 50000;

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

fs::path MakeFile() {
    const fs::path file = fs::temp_directory_path() / ("bench_textimport" + std::to_string(::getpid()) + ".csv");
    bench::txorshift values;
    std::ofstream out(file, std::ios::binary);
    out << "Nummer;Naam;Lengte;Cijfer\r\n";
    for (int i = 0; i < Rows; ++i)
        out << i << ";Zo\xEB" << i << ';' << 150 + values.Next() % 50 << ',' << values.Next() % 100 << ';'
            << 1 + values.Next() % 10 << "\r\n";
    return file;
}

using bench::PeakResident;
using bench::ResetPeak;
using bench::Resident;

void BM_TextImport50k(benchmark::State& state) {
    const fs::path file = MakeFile();
    const double bytes = double(fs::file_size(file));
    double ours = 0, reference = 0, peak = 0;
    for (auto _ : state) {
        ResetPeak();
        const size_t before = Resident();
        auto t0 = std::chrono::steady_clock::now();
        auto ds = ReadSeparatedFile(file.string(), ";\"'\t", "-", true);
        for (tvariabele& v : *ds->variables) UpdateVariableSummary(*ds, v);
        ours = Seconds(t0);
        peak = std::max(peak, double(PeakResident() - std::min(before, PeakResident())) / bytes);
        benchmark::DoNotOptimize(ds.get());
        if (ds->cases->Count() != Rows) state.SkipWithError("rows lost");

        state.PauseTiming();
        t0 = std::chrono::steady_clock::now();
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::getline(in, line);
        std::vector<double> number, length, mark;
        std::vector<std::string> name;
        while (std::getline(in, line)) {
            size_t a = line.find(';'), b = line.find(';', a + 1), c = line.find(';', b + 1);
            number.push_back(std::strtod(line.c_str(), nullptr));
            name.push_back(line.substr(a + 1, b - a - 1));
            std::string l = line.substr(b + 1, c - b - 1);
            for (char& ch : l)
                if (ch == ',') ch = '.';
            length.push_back(std::strtod(l.c_str(), nullptr));
            mark.push_back(std::strtod(line.c_str() + c + 1, nullptr));
        }
        benchmark::DoNotOptimize(mark.data());
        reference = Seconds(t0);
        state.ResumeTiming();
    }
    bench::SetReadCounters(state, ours, reference, 2, "file", peak, 10);
    fs::remove(file);
}
BENCHMARK(BM_TextImport50k)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
