// The overview of a 500-item lesson book with a comment on every item (titles, comments, file
// names) written into the overview's document, and "Test files" on it filling the "Unknown
// files" list. Goal: each under 1 s. The peers are the native parts of the same work: each
// comment read alone into a document, and each of the book's file names looked up alone.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <QApplication>

#include "bench/lessonbookfixture.h"
#include "bench/qtapp.h"
#include "lessonbook/author/overviewdialogs.h"
#include "lessonbook/model/filecheck.h"
#include "lessonbook/model/itempaths.h"
#include "lessonbook/model/overview.h"
#include "platform/codec/codec.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"

namespace {

using namespace benchlessonbook;

// The fixture's book with a real comment (about 2 KB of rich text) on every item.
std::unique_ptr<tstartplanning>& Book()
{
    static std::unique_ptr<tstartplanning> book = [] {
        tfixture& f = Fixture();
        stream::SaveFileAtomic(f.path, f.bytes.data(), f.bytes.size());
        auto b = LoadBookFile(f.path);
        std::string rtf = "{\\rtf1\\ansi {\\b A heading}\\par ";
        while (rtf.size() < 2000) rtf += "Some text of the comment with {\\i a few words} in italics.\\par ";
        rtf += "}";
        ForEachItem(*b->root, [&](tstarter& i) {
            i.comment = std::make_unique<tRVF>(rtf.data(), rtf.size());
            i.commentIsRtf = 1;
        });
        return b;
    }();
    return book;
}

double commentsAlone = 0, filesAlone = 0;

void CommentsReadAlone(benchmark::State& state)
{
    tstartplanning& book = *Book();
    commentsAlone = MeanSeconds(state, [&] {
        ForEachItem(static_cast<const tstarter&>(*book.root), [](const tstarter& i) {
            if (i.comment) benchmark::DoNotOptimize(richtext::ReadAny(i.comment->Bytes()));
        });
    });
}

void Overview(benchmark::State& state)
{
    tstartplanning& book = *Book();
    toverviewoptions options;
    options.comments = options.links = options.assignmentTexts = true;
    int paragraphs = 0;
    const double mean = MeanSeconds(state, [&] {
        richtext::Document view;
        tvisited visited;
        WriteBookOverview(book, options, view, visited);
        paragraphs = view.blockCount();
    });
    state.counters["paragraphs"] = paragraphs;
    if (commentsAlone > 0) state.counters["x comments alone"] = mean / commentsAlone;
    state.counters["under 1 s"] = mean < 1.0;
}

void FilesLookedUpAlone(benchmark::State& state)
{
    // Every file name the book's items hold, as full names of this machine, asked of the file
    // system one by one.
    tstartplanning& book = *Book();
    std::vector<std::string> names;
    ForEachItem(static_cast<const tstarter&>(*book.root), [&](const tstarter& i) {
        for (const std::string* f : {&i.statDataFile, &i.statSettingsFile, &i.statAssignment1, &i.graphDataFile,
                                     &i.graphAssignment1, &i.statLessonFile})
            if (!f->empty()) names.push_back(codec::ToUtf8(ExpandBookPath(*f, book.folder)));
    });
    filesAlone = MeanSeconds(state, [&] {
        for (const std::string& n : names) {
            struct stat st {};
            benchmark::DoNotOptimize(::stat(n.c_str(), &st));
        }
    });
    state.counters["names"] = double(names.size());
}

void TestFiles(benchmark::State& state)
{
    tstartplanning& book = *Book();
    const tguide guide = NewGuide("/tmp/folioforge");
    lessonbook::TForm5 list;
    size_t lines = 0;
    const double mean = MeanSeconds(state, [&] {
        const tfilecheck check = CheckBookAndPrograms(book, guide);
        list.SetLines(check.lines);
        lines = check.lines.size();
    });
    state.counters["lines"] = double(lines);
    if (filesAlone > 0) state.counters["x files alone"] = mean / filesAlone;
    state.counters["under 1 s"] = mean < 1.0;
}

}  // namespace

BENCHMARK(CommentsReadAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Overview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FilesLookedUpAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TestFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return benchsupport::RunWithApplication(argc, argv); }
