// A grey scan of 12000 x 9000 pixels brought into a rich-text document, larger than a document
// holds: as a PNG read a row at a time into its shrunk size (goal: under 2 s), against the same
// scan as a JPEG shrunk by libjpeg's reduction in the same run (the ratio's goal: at most 3), and
// the peak memory of the reading, per pixel of the whole scan (goal: under 1 byte, less than the
// scan held whole in grey).
#include <QBuffer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "bench/fastest.h"
#include "bench/peakmemory.h"
#include "platform/jpeg/jpeg.h"
#include "platform/richtext/richtext.h"

namespace {
constexpr int Width = 12000, Height = 9000;

// A scan of a printed page: grey lines of text on white.
QImage Scan()
{
    QImage img(Width, Height, QImage::Format_Grayscale8);
    img.fill(250);
    for (int y = 0; y < Height; ++y)
        if (y % 60 < 30)
            for (int x = 300 + (y / 60) % 7 * 40; x < Width - 300; x += 9)
                img.scanLine(y)[x] = uchar(40 + x % 50);
    return img;
}

struct tscan {
    std::vector<uint8_t> png, jpeg;
};
const tscan& Files()
{
    static const tscan files = [] {
        const QImage scan = Scan();
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        scan.save(&buf, "PNG");
        return tscan{std::vector<uint8_t>(bytes.begin(), bytes.end()), jpeg::EncodeJpeg(scan)};
    }();
    return files;
}

double peakPerPixel = 0, referencePeakPerPixel = 0;

void Shrink(benchmark::State& state, richtext::PictureFormat f, const std::vector<uint8_t>& bytes, const char* name,
            double& peak)
{
    for (auto _ : state) {
        const size_t before = bench::Resident();
        bench::ResetPeak();
        {
            bench::tcpuround round(name);
            benchmark::DoNotOptimize(richtext::ShrunkPicture(f, bytes.data(), bytes.size()));
        }
        peak = std::max(peak, double(bench::PeakResident() - std::min(before, bench::PeakResident())) / (double(Width) * Height));
    }
}
}  // namespace

static void BM_GreyPngScanShrunkRowByRow(benchmark::State& state)
{
    Shrink(state, richtext::PictureFormat::Png, Files().png, "png", peakPerPixel);
    state.counters["peak_memory_per_whole_pixel"] = peakPerPixel;
}
BENCHMARK(BM_GreyPngScanShrunkRowByRow)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_GreyJpegScanShrunkByLibjpeg(benchmark::State& state)
{
    Shrink(state, richtext::PictureFormat::Jpeg, Files().jpeg, "jpeg", referencePeakPerPixel);
    state.counters["peak_memory_per_whole_pixel"] = referencePeakPerPixel;
}
BENCHMARK(BM_GreyJpegScanShrunkByLibjpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    Files();  // made before the rounds, outside their memory
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    bench::PrintComparison("grey PNG scan of 12000 x 9000 shrunk row by row:", "ms", 2000, "the JPEG by libjpeg",
                           "png", "jpeg", "3");
    char text[200];
    std::snprintf(text, sizeof text,
                  "peak memory %.2f bytes per pixel of the whole scan (goal under 1), the JPEG's %.2f, ratio %.2f",
                  peakPerPixel, referencePeakPerPixel, referencePeakPerPixel > 0 ? peakPerPixel / referencePeakPerPixel : 0);
    std::cout << text << std::endl;
    return 0;
}
