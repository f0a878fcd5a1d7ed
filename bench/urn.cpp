// The urn window's redraw at its largest: 15 and 20 balls, 19 draws without replacement,
// combined (200 nodes), with node and branch labels and the table, laid out and drawn into a
// 1920 x 1080 bitmap as the window does at every paint. The yardstick draws the same lines,
// discs, boxes and texts with QPainter and nothing else.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/trees/urn.h"

namespace {

using namespace stats;

// Both benchmarks build their tree here, so they measure the same one. The tree is given a pointer
// to the picture, so the bitmap has to outlive it.
std::unique_ptr<tvaas> Largest(canvas::tbitmap& picture)
{
    picture.Canvas().Font.Size = 10;
    picture.Canvas().Font.SetBold(true);
    auto t = std::make_unique<tvaas>(&picture);
    t->count1 = 15;
    t->count2 = 20;
    t->draws = 19;
    t->withreplacement = false;
    // Combined, a node stands for a pair of counts drawn, not for one path. Depths 0 to 15 have 1
    // to 16 nodes, 136 together; from depth 16 to 19 the 15 balls of the first colour cap each
    // depth at 16, another 64, which gives the 200.
    t->combined = true;
    t->fractions = true;
    t->branchlabels = true;
    t->nodelabels = true;
    t->showtable = true;
    t->Build();
    t->availablewidth = 1920;
    t->availableheight = 1080;
    return t;
}

// Build stays outside the timed loop; a paint repeats only Layout and Draw.
void BM_UrnTreeRedraw(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Largest(picture);
    for (auto _ : state) {
        t->Layout(0, 0);
        t->Draw();
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    state.counters["nodes"] = double(t->nodes.size());
}
BENCHMARK(BM_UrnTreeRedraw)->Unit(benchmark::kMillisecond);

struct tline {
    int x1, y1, x2, y2;
    QColor colour;
};
// The y is the baseline of the text, as QPainter::drawText takes it.
struct ttext {
    int x, y;
    QString text;
    bool boxed;
};

void BM_QPainterYardstick(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Largest(picture);
    // The gathering below reads positions and sizes from the tree, so it has to be laid out first.
    t->Layout(0, 0);
    t->Draw();
    // What one drawing puts on the bitmap, gathered once.
    std::vector<tline> lines;
    std::vector<QPoint> discs;
    std::vector<ttext> texts;
    for (const auto& e : t->nodes) {
        texts.push_back({e->x, e->middle, QString::number(e->remaining1), false});
        texts.push_back({e->x, e->middle + 2 * t->h, QString::number(e->remaining2), false});
        // With radius h and centres h above and below the middle, the two discs touch at the
        // node's middle line.
        discs.push_back({e->x + t->labelwidth + t->h, e->middle - t->h});
        discs.push_back({e->x + t->labelwidth + t->h, e->middle + t->h});
        for (const bool colour1 : {true, false}) {
            // Lines are gathered from the parent's side, so a node shared by two parents gets both
            // its incoming lines. A null child has no branch to draw.
            const tedge* c = colour1 ? e->child1 : e->child2;
            if (!c)
                continue;
            lines.push_back({e->branchx, e->middle, c->x, c->middle, colour1 ? Qt::red : Qt::darkGreen});
            // The disc sits at a third of the branch and its label starts at two thirds: from x
            // 100 to 190 that is 130 and 160.
            discs.push_back({e->branchx + (c->x - e->branchx) / 3, e->middle + (c->middle - e->middle) / 3});
            texts.push_back({e->branchx + 2 * (c->x - e->branchx) / 3, e->middle + 2 * (c->middle - e->middle) / 3,
                             QString::fromStdString(t->BranchText(*e, colour1)), false});
        }
        if (!e->IsLeaf())
            texts.push_back({e->branchx, e->middle + t->h, QString::fromStdString(t->NodeText(*e)), true});
    }
    // Leaves get no box at the node; their text goes into the table columns instead.
    for (const tedge* e : t->Leaves()) {
        texts.push_back({t->tableleft + 5, e->middle, QStringLiteral("%1 %2").arg(e->drawn1).arg(e->drawn2), false});
        texts.push_back({t->tableseparator + 5, e->middle, QString::fromStdString(t->NodeText(*e)), false});
    }
    QImage image(1920, 1080, QImage::Format_RGB32);
    const QFont font = canvas::ToQFont(picture.Canvas().Font, 96);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setFont(font);
        for (const tline& l : lines) {
            p.setPen(QPen(l.colour, 3));
            p.drawLine(l.x1, l.y1, l.x2, l.y2);
        }
        p.setPen(Qt::red);
        p.setBrush(Qt::red);
        for (const QPoint& d : discs) p.drawEllipse(d, t->h, t->h);
        p.setPen(Qt::black);
        p.setBrush(Qt::yellow);
        for (const ttext& x : texts) {
            // The box goes down before its text, which it would otherwise cover. For baseline 100
            // and h 8 it runs from 84 to 104, leaving 4 pixels for descenders.
            if (x.boxed)
                p.drawRect(QRect(x.x, x.y - 2 * t->h, 60, 2 * t->h + 4));
            p.drawText(x.x, x.y, x.text);
        }
        // Painting has to be finished before the image's bits are read.
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainterYardstick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Layout measures text, which needs the fonts of a GUI application.
    return benchsupport::RunWithGuiApplication(argc, argv, [](const bench::tmediancollector& collector) {
        collector.Line("redraw of the 200-node urn tree with labels and table at 1920 x 1080 (goal under 16 ms)",
                       "BM_UrnTreeRedraw", "BM_QPainterYardstick", nullptr);
        collector.GoalLine("redraw of the 200-node urn tree", "BM_UrnTreeRedraw", 16);
    });
}
