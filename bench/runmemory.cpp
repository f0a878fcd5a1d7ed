// Memory over a long lesson. Each window that has a run bar is opened the user's way (its module
// code), set to Fast and ticked until its run control has counted 10 000 experiments; a window whose
// run ends sooner is started again. The heap in use (malloc's own count) is read before the window
// opens, after its first experiment and again after its first thousand (a slower window that makes
// fewer is measured from the first), after the last and after the window has closed. The yardstick
// is the random-numbers window's growth per experiment in the same run; goal: at most twice that,
// and no more memory after closing than before opening (1 MB of slack for caches the first window
// of a kind fills). The memory counted is malloc's heap in use and the case storage's slots in use:
// the cases of a data set lie in blocks mapped apart from the heap, and a window that keeps its
// experiments as cases (random numbers, ball pool, spinner) keeps them there.
// The time of the last thousand experiments is set beside that of the first thousand: a window
// that draws or lists everything it keeps at every experiment slows down as its run goes on.
// Goal: no more than twice the yardstick's own ratio.
// A window is given three minutes; one that is slower stops there, and its line says how many
// experiments it made.
// Tabulon Classic's windows follow Tabulon's, then Curvello's, opened by their module numbers
// through its starters: a dialog in front of one is accepted with what it proposes (the
// first-order one is given an equation, the calculus windows' formula dialog cos x), and the
// models a window leaves behind stay, as the program keeps them. Curvello has no random-numbers
// window: Tabulon's is its yardstick. The dancing samples and scatterplots are given a population
// and its variables first, as a user opens them.
// Windows whose run draws more on a picture the user may show run once more with it shown: the
// proportion sampling with its Results page and with its hypothesis page (and "With theory" on,
// so that the page draws during the run), and Curvello's cobweb with its time graph.
// RUNMEMORY_CODES="5015 2010 ..." runs only those windows of each program (the yardstick's always).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/qtapp.h"
#include "classic/shell/classicstart.h"
#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "common/runcontrol/ui/runbar.h"
#include "graphing/formula/functie.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/modules/diffeq/ui/defdvform.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/start/startup.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/choice/eenvarform.h"
#include "stats/data/casestorage.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/modules/resampling/tests/populations.h"

namespace {

constexpr int Experiments = 10000;
constexpr int Stretch = 1000;  // the first and the last experiments timed
constexpr int RandomNumbers = 5015;

// Tabulon's windows with a run bar, by module code (a code the edition lacks is skipped); the
// yardstick's first in each edition, as a chosen few have it, so that no window before it has
// left its program the room it will take (at its place among them it showed 10 bytes an
// experiment, first 35).
const int Codes[] = {5015, 5001, 5002, 5003, 5004, 5006, 5007, 5008, 5009, 5010, 5013, 5014, 5016, 5017,
                     5022, 5025, 5026, 5027, 5029, 5051, 5052, 2004, 2010, 2011, 2012, 3003, 6002, 6003, 6004, 6015};

// Curvello's windows with a run bar: the slope, the area, the cobweb, Taylor, the goniometric
// functions, the old slope window and the three of differential equations.
const int CurvelloCodes[] = {2001, 2002, 2003, 2004, 1007, 1008, 2008, 2010, 2015};

// The dancing samples and the dancing scatterplots draw from a population of their own.
constexpr int DancingSamples = 5051, DancingScatterplots = 5052;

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

// The windows of a program to run: those of RUNMEMORY_CODES when set, else all; the yardstick's
// first either way (Tabulon's, among its codes).
template <size_t N>
std::vector<int> ChosenCodes(const int (&all)[N], bool yardstick) {
    std::vector<int> codes(std::begin(all), std::end(all));
    const char* chosen = std::getenv("RUNMEMORY_CODES");
    if (!chosen || !*chosen) return codes;
    std::vector<int> picked;
    if (yardstick) picked.push_back(RandomNumbers);
    std::istringstream in(chosen);
    for (int code; in >> code;)
        if ((!yardstick || code != RandomNumbers) && std::find(codes.begin(), codes.end(), code) != codes.end())
            picked.push_back(code);
    return picked;
}

struct tresult {
    std::string edition;
    int code = 0;
    std::string shown;  // the picture shown besides the window's first ones, if any
    bool ran = false;
    int experiments = 0;
    double perexperiment = 0;  // bytes
    double instorage = 0;      // of which in the case storage
    long long afterclose = 0;  // bytes above the heap before opening
    double slowdown = 0;       // time per experiment of the last thousand over that of the first
};

std::vector<tresult>& Results() {
    static std::vector<tresult> r;
    return r;
}

// Accepts a definition dialog in front of a Curvello window with what it proposes; the
// first-order one, which proposes no equation, is given one, and the calculus windows' formula
// dialog the function cos x, which every one of them can study. A file dialog is cancelled.
void AnswerDialog(QDialog& d) {
    if (qobject_cast<QFileDialog*>(&d)) {
        d.reject();
        return;
    }
    if (auto* formula = qobject_cast<graphing::Tdefform3*>(&d)) {
        formula->Formule1->TypeIntoFormula("cos(x)");
        formula->OKButton->click();  // its OK takes the formula over
        return;
    }
    if (auto* dv = qobject_cast<graphing::Tdefdvform*>(&d); dv && dv->Formule1->IsEmpty())
        dv->Formule1->SetFunctie(graphing::CreateFunctieFromText("y", nullptr));
    d.accept();
}

// While it lives, each dialog that opens in front of a Curvello window (the definition before
// it, a start point's at Start) is answered.
class tanswerdialogs {
public:
    tanswerdialogs() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && !qobject_cast<common::TshoweditForm*>(d)) AnswerDialog(*d);
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

// Acts on the module window once its modal loop runs, then closes it; with `form`, a dialog
// before the window is passed over (it is answered) and the window awaited.
void OnModuleWindow(std::function<void(QWidget&)> act, bool form) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll, form] {
        QWidget* w = QApplication::activeModalWidget();
        if (form && !qobject_cast<common::TshoweditForm*>(w)) w = nullptr;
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

// The pictures shown in a second run of a window: the tab page or the tool button of that text
// (Tabulon's codes, in both editions).
struct tshown {
    int code;
    const char* shown;
};
const tshown TabulonShown[] = {{5016, "Results"}, {5016, "Testing hypotheses"}};
const tshown CurvelloShown[] = {{2003, "Time graph"}};

// Brings the picture up as the user does: its tab page to the front, or its tool button pressed;
// the hypothesis page with the theory on.
void Show(QWidget& w, const std::string& shown) {
    if (shown.empty()) return;
    for (QTabWidget* tabs : w.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i).remove('&') == QString::fromStdString(shown)) {
                tabs->setCurrentIndex(i);
                if (shown == "Testing hypotheses")
                    for (QAction* a : w.findChildren<QAction*>(QStringLiteral("Withtheory1")))
                        if (!a->isChecked()) a->trigger();
                return;
            }
    for (QToolButton* b : w.findChildren<QToolButton*>())
        if (b->text().remove('&') == QString::fromStdString(shown)) {
            b->click();
            return;
        }
    std::fprintf(stderr, "no picture \"%s\" to show\n", shown.c_str());
}

// What a user does before the run of some windows can start; nothing for most.
void Prepare(int code, QWidget& w) {
    if (code == DancingSamples) {
        // Samples of 30 of the variable chosen through "Variable" (its spin box is the size of a
        // sample, not of the run).
        if (auto* n = w.findChild<QSpinBox*>("LMDSpinEdit2")) n->setValue(30);
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<stats::Teenvarform*>(QApplication::activeModalWidget());
            if (!d) return;
            const auto items = d->ListBox1->findItems(QStringLiteral("v"), Qt::MatchExactly);
            if (!items.empty()) d->ListBox1->setCurrentItem(items.front());
            d->OKBtn->click();
        });
        if (auto* variable = w.findChild<QPushButton*>("Button1")) variable->click();
    } else if (code == DancingScatterplots) {
        if (auto* n = w.findChild<QSpinBox*>("LMDSpinEdit2")) n->setValue(10);  // pairs in a sample
        for (const auto& [box, text] : {std::pair{"ComboBox1", "x"}, std::pair{"ComboBox2", "y"}})
            if (auto* c = w.findChild<QComboBox*>(box)) c->setCurrentIndex(c->findText(QString::fromLatin1(text)));
    }
}

// The population the dancing windows draw from, as the user opens it beforehand: 200 integers
// 1 .. 10 for the samples, 30 pairs for the scatterplots.
std::unique_ptr<stats::tsetup> DancingPopulation(int code) {
    if (code == DancingSamples) {
        stats::Values v;
        for (int i = 0; i < 200; ++i) v.push_back(1 + (i * 7) % 10);
        return stats::Population({{"v", v}}, stats::KindInteger);
    }
    stats::Values x, y;
    for (int i = 0; i < 30; ++i) {
        x.push_back(i);
        y.push_back(3 * i + i % 4);
    }
    return stats::Population({{"x", x}, {"y", y}});
}

tresult RunWindow(const std::string& edition, int code, const std::string& shown = "") {
    tresult r;
    r.edition = edition;
    r.code = code;
    r.shown = shown;
    const bool curvello = edition == "Curvello";
    if (curvello ? !graphing::ModuleStarters().Has(code) : !stats::HasModule(code)) return r;
    const long long before = MemoryInUse();
    long long first = 0, last = 0, firststorage = 0, laststorage = 0;
    int firstat = 0;  // the experiments made when `first` was read
    OnModuleWindow([&](QWidget& w) {
        common::SimulationRunBar* bar = common::SimulationRunBar::Of(&w);
        if (!bar) return;
        for (const char* name : RunLengths)
            if (auto* s = w.findChild<QSpinBox*>(name); s && s->maximum() >= Experiments) s->setValue(Experiments);
        Prepare(code, w);
        Show(w, shown);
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
        // The clock at the start, after the first thousand, and at the last thousand's start: a
        // window that draws all it keeps at every experiment grows slower as its run goes on.
        using tclock = std::chrono::steady_clock;
        const tclock::time_point begun = tclock::now();
        tclock::time_point thousand{}, lastthousand{};
        for (long tick = 1; done() < Experiments - 1; ++tick) {
            if (thousand == tclock::time_point{} && done() >= Stretch) {
                // The heap is read again after the first thousand: what a run fills once (caches,
                // the bars that take the dots' place) is no experiment's memory.
                thousand = tclock::now();
                first = MemoryInUse();
                firststorage = static_cast<long long>(stats::CaseStorageInUse());
                firstat = done();
            }
            if (lastthousand == tclock::time_point{} && done() >= Experiments - Stretch) lastthousand = tclock::now();
            if (!run.running()) {
                earlier = done();
                run.startsimuleren();
                if (!run.running()) return;
                base = RunSteps(run);
                continue;
            }
            // A window that steps in idle time in Fast is given its idle turn.
            const int before = done();
            run.Timer1Timer();
            if (done() == before && run.idleinstalled()) run.doidle();
            if (tick % 500 == 0) {
                QApplication::processEvents();  // the repaints a user sees
                if (std::chrono::steady_clock::now() > deadline) break;
            }
        }
        r.experiments = done() + 1;
        if (lastthousand != tclock::time_point{}) {
            const double early = std::chrono::duration<double>(thousand - begun).count();
            const double late = std::chrono::duration<double>(tclock::now() - lastthousand).count();
            r.slowdown = early > 0 ? late / early : 0;
        }
        QApplication::processEvents();
        last = MemoryInUse();
        laststorage = static_cast<long long>(stats::CaseStorageInUse());
        run.stopsimuleren();
        r.ran = true;
    }, curvello);
    const auto start = std::chrono::steady_clock::now();
    int c = code;
    std::optional<tanswerdialogs> answer;
    if (curvello) {
        answer.emplace();
        graphing::startmodule(c);
    } else {
        if (code == DancingSamples || code == DancingScatterplots) stats::ManySamplesDataSet = DancingPopulation(code);
        stats::startenmodule(c);
        stats::ManySamplesDataSet.reset();
    }
    QApplication::processEvents();
    r.afterclose = MemoryInUse() - before;
    if (r.ran && r.experiments > 1) {
        const int measured = std::max(1, r.experiments - 1 - firstat);
        r.perexperiment = double(last - first) / measured;
        r.instorage = double(laststorage - firststorage) / measured;
    }
    // A line at once, so that a long run shows how far it is.
    std::fprintf(stderr, "%s %d%s: %s, %d experiments, %.0f bytes each (%.0f of them cases), %lld kept, last thousand "
                 "%.2f x the first, %.1f s\n",
                 edition.c_str(), code, shown.empty() ? "" : (" " + shown).c_str(), r.ran ? "ran" : "no run",
                 r.experiments, r.perexperiment, r.instorage, r.afterclose, r.slowdown,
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
        const std::vector<int> codes = ChosenCodes(Codes, true);
        auto chosen = [](const std::vector<int>& in, int code) {
            return std::find(in.begin(), in.end(), code) != in.end();
        };
        for (int code : codes) Results().push_back(RunWindow("Tabulon", code));
        for (const tshown& s : TabulonShown)
            if (chosen(codes, s.code)) Results().push_back(RunWindow("Tabulon", s.code, s.shown));
        classic::RegisterClassicModules();
        for (int code : codes) Results().push_back(RunWindow("Classic", code));
        for (const tshown& s : TabulonShown)
            if (chosen(codes, s.code)) Results().push_back(RunWindow("Classic", s.code, s.shown));
        // Curvello as a class has it: every item of the menus on, an empty graph document.
        graphing::tinstelobject curvelloprofile;
        graphing::currentProfile = &curvelloprofile;
        for (size_t i = 1; i <= 23; ++i) graphing::itemSet.set(i);
        graphing::RegisterStarters();
        graphing::currentGraphDocument = std::make_unique<graphing::tfunctielijst>();
        graphing::currentGraphDocument->axes = graphing::t_assen::CreateWithRanges("-5", "5", "-5", "5");
        graphing::currentGraphDocument->axes->xname = "x";
        graphing::currentGraphDocument->axes->yname = "y";
        const std::vector<int> curvello = ChosenCodes(CurvelloCodes, false);
        for (int code : curvello) Results().push_back(RunWindow("Curvello", code));
        for (const tshown& s : CurvelloShown)
            if (chosen(curvello, s.code)) Results().push_back(RunWindow("Curvello", s.code, s.shown));
        graphing::currentProfile = nullptr;
    }
    stats::CurrentProfile = nullptr;
}

BENCHMARK(BM_RunMemory)->Iterations(1)->Unit(benchmark::kSecond);

void Closing() {
    for (const char* edition : {"Tabulon", "Classic", "Curvello"}) {
        // Curvello has no random-numbers window: Tabulon's is its yardstick.
        const std::string of = std::string(edition) == "Curvello" ? "Tabulon" : edition;
        double yardstick = 0, yardstickslowdown = 0;
        for (const tresult& r : Results())
            if (r.edition == of && r.code == RandomNumbers && r.ran) {
                yardstick = r.perexperiment;
                yardstickslowdown = r.slowdown;
            }
        std::printf("%s: %s random-numbers window %.0f bytes per experiment, its last thousand %.2f x as slow as its "
                    "first (the yardsticks)\n",
                    edition, of.c_str(), yardstick, yardstickslowdown);
        for (const tresult& r : Results()) {
            if (r.edition != edition || !r.ran) continue;
            const double ratio = yardstick > 0 ? r.perexperiment / yardstick : 0;
            // A run too short to time has no slowdown to miss.
            const bool steady = r.slowdown <= 2 * std::max(yardstickslowdown, 1.0);
            const bool good =
                (r.perexperiment <= 2 * yardstick || r.perexperiment <= 16) && r.afterclose <= 1000000 && steady;
            std::printf("%s %d%s: %d experiments, %.0f bytes each (%.0f of them cases; %.2f x the yardstick, goal <= 2), "
                        "%lld bytes kept after closing (goal <= 1 MB), the last thousand %.2f x as slow as the first "
                        "(goal <= 2 x the yardstick's): %s\n",
                        edition, r.code, r.shown.empty() ? "" : (" " + r.shown).c_str(), r.experiments,
                        r.perexperiment, r.instorage, ratio, r.afterclose, r.slowdown,
                        good ? "met" : "MISSED");
        }
    }
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv, &Closing); }
