// The question player's two speed goals, each beside a reference that does the plain part of the
// same work in the same run, with their ratio:
//
//   BM_ReadAndFillTree  a 200-page set (ten chapters of twenty pages, three answer controls a
//                       page) read from its file and its tree filled with the player's copies;
//                       goal 200 ms. Reference: the file read into memory and a tree view of
//                       200 plain nodes.
//   BM_ShowPage         one fresh page shown by the player: its text read, the expected answers
//                       collected, the word pool added, the live controls made and the text
//                       written back; goal 30 ms. Reference: the same text read and shown in a
//                       viewer as it is.
//   BM_SaveSet          the editor's save of the same set: the set taken from the editor's tree
//                       and written (atomically) to its file; goal 200 ms. Reference: the bytes of
//                       the same file written as they are.
#include <benchmark/benchmark.h>

#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "bench/qtapp.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"
#include "common/frame/smallcontrols.h"
#include "questions/model/questionset.h"
#include "questions/ui/lessontree.h"
#include "questions/ui/maaklessenform.h"
#include "questions/ui/quizwrightside.h"
#include "questions/ui/toonlessenform.h"

namespace {

using questions::tles;
using questions::tquestion;
using richtext::ControlData;
using richtext::ControlKind;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ControlData Control(const char* cls, ControlKind kind, const QString& text)
{
    ControlData d;
    d.className = cls;
    d.kind = kind;
    d.text = text;
    return d;
}

// A page of some text with an edit box, a choice list and a word label.
std::vector<uint8_t> PageBytes(int n)
{
    richtext::Document doc;
    for (int p = 0; p < 4; ++p)
        richtext::AppendParagraph(doc, QString("Vraag %1: wat is het gemiddelde van de getallen in de tabel "
                                               "hieronder, en welke maat past het best bij deze verdeling?")
                                           .arg(n));
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    ControlData edit = Control("TEdit", ControlKind::Edit, QString::number(n) + ",5");
    edit.hint = "4";
    ControlData combo = Control("TMyComboBox", ControlKind::ComboBox, QString());
    combo.items = {"gemiddelde", "mediaan", "modus"};
    combo.itemIndex = 1;
    for (const ControlData& d : {edit, combo, Control("TLMDSimpleLabel", ControlKind::Label, "mediaan")}) {
        c.insertText(" ");
        richtext::InsertControl(c, d);
    }
    return richtext::WriteNative(doc);
}

struct tfixture {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("bench_questionset_" + std::to_string(getpid()) + ".les"))
                           .string();
    std::vector<uint8_t> page;
    tfixture()
    {
        questions::StartQuizwrightSide();
        auto set = tles::CreateNew();
        set->root->children.clear();
        int n = 0;
        for (int chapter = 0; chapter < 10; ++chapter) {
            auto top = tquestion::Create();
            top->title = "Hoofdstuk " + std::to_string(chapter + 1);
            top->text = common::tRVF(PageBytes(n++));
            top->checkallowed = true;
            for (int i = 0; i < 19; ++i) {
                auto q = tquestion::Create();
                q->title = "Vraag " + std::to_string(n);
                q->text = common::tRVF(PageBytes(n++));
                q->checkallowed = true;
                q->extrawords = std::vector<std::string>{"modus"};
                top->children.push_back(std::move(q));
            }
            set->root->children.push_back(std::move(top));
        }
        page = PageBytes(7);
        questions::WriteLesson(*set, path);
    }
    ~tfixture() { std::filesystem::remove(path); }
};

tfixture& Fixture()
{
    static tfixture f;
    return f;
}

void Report(benchmark::State& state, double best, double bestref, double goal)
{
    state.counters["player_best_ms"] = best * 1000;
    state.counters["reference_best_ms"] = bestref * 1000;
    state.counters["ratio"] = bestref > 0 ? best / bestref : 0;
    state.counters["goal_ms"] = goal;
}

void BM_ReadAndFillTree(benchmark::State& state)
{
    tfixture& f = Fixture();
    QTreeWidget tree, plain;
    questions::tpagestore store;
    double best = 1e9, bestref = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto set = questions::ReadLesson(f.path);
        questions::FillTree(*set, &tree, store);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        if (store.size() != 200)
            state.SkipWithError("the tree is not whole");

        start = std::chrono::steady_clock::now();
        const auto bytes = stream::ReadWholeFile(f.path, size_t(1) << 30);
        plain.clear();
        for (int i = 0; i < 200; ++i)
            new QTreeWidgetItem(&plain, QStringList{QString("Vraag %1").arg(i)});
        benchmark::DoNotOptimize(bytes.data());
        bestref = std::min(bestref, Seconds(start));
    }
    Report(state, best, bestref, 200);
}

void BM_ShowPage(benchmark::State& state)
{
    tfixture& f = Fixture();
    auto set = tles::CreateNew();
    set->root->children.clear();
    auto q = tquestion::Create();
    q->text = common::tRVF(f.page);
    q->checkallowed = true;
    q->extrawords = std::vector<std::string>{"modus"};
    set->root->children.push_back(std::move(q));
    questions::Ttoonlessenform form(set);
    form.resize(1000, 700);
    form.show();
    richtext::ui::TextView view;
    view.resize(1000, 600);
    view.show();
    double best = 1e9, bestref = 1e9;
    for (auto _ : state) {
        tquestion& page = *form.CurrentPage();
        page.text = common::tRVF(f.page);
        page.fresh = true;
        page.answers.clear();
        auto start = std::chrono::steady_clock::now();
        form.toonvraag();
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        if (page.answers.size() != 3)
            state.SkipWithError("the answers were not collected");

        start = std::chrono::steady_clock::now();
        view.SetDocument(richtext::ReadAny(f.page));
        bestref = std::min(bestref, Seconds(start));
    }
    Report(state, best, bestref, 30);
}

void BM_SaveSet(benchmark::State& state)
{
    tfixture& f = Fixture();
    auto set = questions::ReadLesson(f.path);
    questions::Tmaaklessenform form(set);
    const std::string out = f.path + ".saved.les", plain = f.path + ".plain.les";
    const auto bytes = stream::ReadWholeFile(f.path, size_t(1) << 30);
    double best = 1e9, bestref = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const bool saved = form.SaveToFile(out);
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        best = std::min(best, seconds);
        if (!saved || questions::TreeNodes(form.Tree()).size() != 200)
            state.SkipWithError("the set was not saved whole");

        start = std::chrono::steady_clock::now();
        {
            stream::FileStream file(plain, stream::FileStream::Mode::Create);
            file.Write(bytes.data(), bytes.size());
        }
        bestref = std::min(bestref, Seconds(start));
    }
    std::filesystem::remove(out);
    std::filesystem::remove(plain);
    Report(state, best, bestref, 200);
}

}  // namespace

BENCHMARK(BM_ReadAndFillTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ShowPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SaveSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

SUITE_BENCHMARK_MAIN_WITH_APPLICATION()
