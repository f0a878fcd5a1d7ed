// Memory over a long lesson. Each window that has a run bar is opened the user's way (its module
// code), set to Fast and ticked until its run control has counted 10 000 experiments; a window whose
// run ends sooner is started again. The heap in use (malloc's own count) is read before the window
// opens, after its first experiment, after the last and after the window has closed. The yardstick
// is the random-numbers window's growth per experiment in the same run; goal: at most twice that,
// and no more memory after closing than before opening (1 MB of slack for caches the first window
// of a kind fills). The memory counted is malloc's heap in use and the case storage's slots in use:
// the cases of a data set lie in blocks mapped apart from the heap, and a window that keeps its
// experiments as cases (random numbers, ball pool, spinner) keeps them there.
// A window is given three minutes; one that is slower stops there, and its line says how many
// experiments it made.
// RUNMEMORY_CODES="5015 2010 ..." runs only those windows (the yardstick's always).
#include <QApplication>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/qtapp.h"
#include "classic/shell/classicstart.h"
#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "common/runcontrol/ui/runbar.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/casestorage.h"

namespace {

constexpr int Experiments = 10000;
constexpr int RandomNumbers = 5015;

// Tabulon's windows with a run bar, by module code (a code the edition lacks is skipped).
const int Codes[] = {5001, 5002, 5003, 5004, 5006, 5007, 5008, 5009, 5010, 5013, 5014, 5015, 5016, 5017,
                     5022, 5025, 5026, 5027, 5029, 5051, 5052, 2004, 2010, 2011, 2012, 6002, 6004, 6015};

// Spin boxes that bound a run, set to the experiments wanted where a window has one.
const char* const RunLengths[] = {"LMDSpinEdit2", "LMDSpinEdit4"};

long long HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

// The experiments of the run under way: a window of whole experiments of draws counts them, the
// others count steps.
int RunSteps(const common::SimulationRunControl& run) {
    return run.experimentcounter > 0 ? run.experimentcounter : run.stepcount;
}

// What the windows keep: the heap and the cases' own storage.
long long MemoryInUse() { return HeapInUse() + static_cast<long long>(stats::CaseStorageInUse()); }

// The windows to run: RUNMEMORY_CODES when set, else all; the yardstick's first either way.
std::vector<int> ChosenCodes() {
    std::vector<int> codes(std::begin(Codes), std::end(Codes));
    const char* chosen = std::getenv("RUNMEMORY_CODES");
    if (!chosen || !*chosen) return codes;
    std::vector<int> picked{RandomNumbers};
    std::istringstream in(chosen);
    for (int code; in >> code;)
        if (code != RandomNumbers && std::find(codes.begin(), codes.end(), code) != codes.end()) picked.push_back(code);
    return picked;
}

struct tresult {
    std::string edition;
    int code = 0;
    bool ran = false;
    int experiments = 0;
    double perexperiment = 0;  // bytes
    double instorage = 0;      // of which in the case storage
    long long afterclose = 0;  // bytes above the heap before opening
};

std::vector<tresult>& Results() {
    static std::vector<tresult> r;
    return r;
}

// Acts on the module window once its modal loop runs, then closes it.
void OnModuleWindow(std::function<void(QWidget&)> act) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            QTimer::singleShot(10, *poll);
            return;
        }
        act(*w);
        // A run may have changed what the window would save: the benchmark keeps nothing, so the
        // window closes without asking (the question's modal loop would wait for no one).
        if (auto* form = dynamic_cast<common::TshoweditForm*>(w)) form->SetDocumentChanged(false);
        w->close();
        *poll = nullptr;  // the copy the timer runs goes last, and with it the poll's own reference
    };
    QTimer::singleShot(0, *poll);
}

tresult RunWindow(const std::string& edition, int code) {
    tresult r;
    r.edition = edition;
    r.code = code;
    if (!stats::HasModule(code)) return r;
    const long long before = MemoryInUse();
    long long first = 0, last = 0, firststorage = 0, laststorage = 0;
    OnModuleWindow([&](QWidget& w) {
        common::SimulationRunBar* bar = common::SimulationRunBar::Of(&w);
        if (!bar) return;
        for (const char* name : RunLengths)
            if (auto* s = w.findChild<QSpinBox*>(name); s && s->maximum() >= Experiments) s->setValue(Experiments);
        common::SimulationRunControl& run = bar->control();
        run.SpeedButton0Click(common::ModeFast);
        run.startsimuleren();
        // The first experiment's repaint, then what it posted while that ran (a layout request
        // of captions it changed): a window whose layout needs more than the screen gives it
        // grows to its minimum size there, once, and that is no experiment's memory.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        first = MemoryInUse();
        firststorage = static_cast<long long>(stats::CaseStorageInUse());
        // Experiments are counted by the run control, not by ticks: a tick may make none (a run
        // that ended) or several. A run that ends before the count is started again; one that
        // ends at it is measured before a new start could drop its results.
        int base = RunSteps(run), earlier = 0;
        auto done = [&] { return earlier + RunSteps(run) - base; };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        for (long tick = 1; done() < Experiments - 1; ++tick) {
            if (!run.running()) {
                earlier = done();
                run.startsimuleren();
                if (!run.running()) return;
                base = RunSteps(run);
                continue;
            }
            run.Timer1Timer();
            if (tick % 500 == 0) {
                QApplication::processEvents();  // the repaints a user sees
                if (std::chrono::steady_clock::now() > deadline) break;
            }
        }
        r.experiments = done() + 1;
        QApplication::processEvents();
        last = MemoryInUse();
        laststorage = static_cast<long long>(stats::CaseStorageInUse());
        run.stopsimuleren();
        r.ran = true;
    });
    const auto start = std::chrono::steady_clock::now();
    int c = code;
    stats::startenmodule(c);
    QApplication::processEvents();
    r.afterclose = MemoryInUse() - before;
    if (r.ran && r.experiments > 1) {
        r.perexperiment = double(last - first) / (r.experiments - 1);
        r.instorage = double(laststorage - firststorage) / (r.experiments - 1);
    }
    // A line at once, so that a long run shows how far it is.
    std::fprintf(stderr, "%s %d: %s, %d experiments, %.0f bytes each (%.0f of them cases), %lld kept, %.1f s\n",
                 edition.c_str(), code, r.ran ? "ran" : "no run", r.experiments, r.perexperiment, r.instorage, r.afterclose,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return r;
}

void BM_RunMemory(benchmark::State& state) {
    stats::tinstelobject profile;
    stats::CurrentProfile = &profile;
    for (auto _ : state) {
        Results().clear();
        // The first window of the process fills the caches every window shares (fonts, style,
        // icons, about 1 MB): one run of the yardstick's window beforehand, not counted.
        RunWindow("warm-up", RandomNumbers);
        const std::vector<int> codes = ChosenCodes();
        for (int code : codes) Results().push_back(RunWindow("Tabulon", code));
        classic::RegisterClassicModules();
        for (int code : codes) Results().push_back(RunWindow("Classic", code));
    }
    stats::CurrentProfile = nullptr;
}

BENCHMARK(BM_RunMemory)->Iterations(1)->Unit(benchmark::kSecond);

void Closing() {
    for (const char* edition : {"Tabulon", "Classic"}) {
        double yardstick = 0;
        for (const tresult& r : Results())
            if (r.edition == edition && r.code == RandomNumbers && r.ran) yardstick = r.perexperiment;
        std::printf("%s: random-numbers window %.0f bytes per experiment (the yardstick)\n", edition, yardstick);
        for (const tresult& r : Results()) {
            if (r.edition != edition || !r.ran) continue;
            const double ratio = yardstick > 0 ? r.perexperiment / yardstick : 0;
            const bool good = (r.perexperiment <= 2 * yardstick || r.perexperiment <= 16) && r.afterclose <= 1000000;
            std::printf("%s %d: %d experiments, %.0f bytes each (%.0f of them cases; %.2f x the yardstick, goal <= 2), "
                        "%lld bytes kept after closing (goal <= 1 MB): %s\n",
                        edition, r.code, r.experiments, r.perexperiment, r.instorage, ratio, r.afterclose,
                        good ? "met" : "MISSED");
        }
    }
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, &Closing); }
