// Open of a 500-item lesson book in the lesson-book window until its first item shows: the file
// read into a new book, the item tree filled and the first item selected. Goal: under 300 ms.
// The reader variant: Folianto's window in reader mode, until the reading page shows the first
// item. The peer is LoadBookFile alone on the same file; each window figure reports its ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include "bench/lessonbookfixture.h"
#include "bench/qtapp.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/reader/readermodules.h"
#include "lessonbook/model/ui/booktree.h"

namespace {

using namespace benchlessonbook;

double readAlone = 0;

void ReadBookAlone(benchmark::State& state)
{
    tfixture& f = Fixture();
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    readAlone = MeanSeconds(state, [&] { benchmark::DoNotOptimize(LoadBookFile(f.path)); });
}

void OpenInWindow(benchmark::State& state)
{
    tfixture& f = Fixture();
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    TstarterForm form("/tmp/folioforge", {QStringLiteral("KELDRO")});
    form.starteerstekeer();
    form.programSearchRoots = std::vector<std::string>{};  // the open itself, not a drive search
    form.show();
    QApplication::processEvents();
    bool shown = true;
    const double mean = MeanSeconds(state, [&] {
        form.OpenBookFile(f.path);
        QApplication::processEvents();  // the tree painted with its first item selected
        shown = shown && form.TreeView1->currentItem() && NodeItem(form.TreeView1->currentItem())->title == "Item 0";
    });
    if (!shown) state.SkipWithError("the first item was not shown");
    if (readAlone > 0) state.counters["x read alone"] = mean / readAlone;
    state.counters["under 300 ms"] = mean < 0.3;
}

void OpenInReader(benchmark::State& state)
{
    tfixture& f = Fixture();
    stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
    TstarterForm form("/tmp/folianto", {QString::fromStdString(f.path)}, FoliantoStarter());
    form.programSearchRoots = std::vector<std::string>{};
    form.starteerstekeer();
    form.show();
    QApplication::processEvents();
    bool shown = !form.authoringMode;
    const double mean = MeanSeconds(state, [&] {
        form.OpenBookFile(f.path);
        QApplication::processEvents();  // the reading page painted with its first item
        QTreeWidgetItem* node = form.TestPage->TreeView2->currentItem();
        shown = shown && node && NodeItem(node)->title == "Item 0";
    });
    if (!shown) state.SkipWithError("the first item was not shown in reader mode");
    if (readAlone > 0) state.counters["x read alone"] = mean / readAlone;
    state.counters["under 300 ms"] = mean < 0.3;
}

}  // namespace

BENCHMARK(ReadBookAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenInReader)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv); }
