// A node-drag step of the free tree at its largest (1000 nodes, counts and probabilities shown):
// the dragged node's offsets change, the tree is placed and measured again and the visible part
// drawn into a 1920 x 1080 bitmap, as the window does at the end of every drag. The yardstick
// draws the same branch lines, boxes and texts of the visible part with QPainter and nothing else.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/guiapp.h"
#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/trees/freetree.h"

namespace {

using namespace stats;

// 1 + 9 + 9 * 10 + 9 * 10 * 10 = 1000 nodes: three steps of 9, 10 and 10 branches.
std::unique_ptr<tfreeboom> Largest(canvas::tbitmap& picture)
{
    // The tree draws and measures on this canvas, so the font is set before any layout. The tree
    // keeps using the canvas, so the picture must outlive it: both callers declare the picture
    // first.
    picture.Canvas().Font.Name = "Arial";
    picture.Canvas().Font.Size = 10;
    auto t = std::make_unique<tfreeboom>(&picture.Canvas());
    auto add = [&](tfreetak& n, int branches) {
        for (int i = 0; i < branches; ++i) {
            auto c = std::make_unique<tfreetak>(t.get());
            c->name = std::string("Branch ") + char('A' + i);
            c->numerator = 1;
            c->denominator = branches;
            // The division is done in extended, as integers 1 / 9 would give 0. The equal shares
            // of one node's branches add up to 1.
            c->probability = extended(1) / branches;
            n.children.push_back(std::move(c));
        }
    };
    add(*t->root, 9);
    for (auto& a : t->root->children) {
        // Fills the children that the inner loop then walks; the inner calls append one level
        // deeper, so neither loop's own vector grows under it.
        add(*a, 10);
        for (auto& b : a->children) add(*b, 10);
    }
    t->root->SetTree(t.get());
    t->shownumbers = true;
    t->showprobabilities = true;
    t->hideprobabilities = false;
    t->rootcount = 100000;
    t->UpdateRoot();
    t->availablewidth = 1920;
    t->availableheight = 1080;
    t->leftmargin = 128;
    t->topmargin = 36;
    t->FormatTree();
    t->KeepMargins();
    return t;
}

void BM_FreeTreeDragStep(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Largest(picture);
    tfreetak& dragged = *t->root->children[0];
    int step = 0;
    for (auto _ : state) {
        // Step 0 moves the node by -3, step 1 by +3, so the offset is back after two rounds and
        // the tree doesn't drift, however many rounds are run.
        dragged.dy += (step++ & 1) ? 3 : -3;
        // The new offset must be worked into the positions before Draw; FormatTree stays in the
        // set-up and is not part of a step.
        t->Measure();
        t->KeepMargins();
        t->Draw(0, 0);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    state.counters["nodes"] = t->NodeCount();
}
BENCHMARK(BM_FreeTreeDragStep)->Unit(benchmark::kMillisecond);

struct tline {
    int x1, y1, x2, y2;
};
// The point is the left end of the baseline, as QPainter::drawText takes it.
struct ttext {
    int x, y;
    QString text;
};

// Walks down from a node whose own box is wanted. A child's line and two texts are added before
// its extent is tested, its box only on descending.
void Gather(const tfreetak& n, std::vector<tline>& lines, std::vector<QRect>& boxes, std::vector<ttext>& texts)
{
    boxes.push_back(QRect(n.countframe.Left, n.countframe.Top, n.countframe.Right - n.countframe.Left,
                          n.countframe.Bottom - n.countframe.Top));
    texts.push_back({n.countframe.Left + 2, n.countframe.Bottom - 4, QString::fromStdString(n.counttext)});
    for (const auto& c : n.children) {
        lines.push_back({n.rightx, n.y, c->x, c->y});
        texts.push_back({c->nameframe.Left + 2, c->nameframe.Bottom - 4, QString::fromStdString(c->name)});
        texts.push_back(
            {c->probabilityframe.Left + 2, c->probabilityframe.Bottom - 4, QString::fromStdString(c->probabilitytext)});
        // The test is vertical only: a subtree from 1100 to 1300 is skipped whole, one from -50 to
        // 20 is followed.
        if (c->extentbottom >= 0 && c->extenttop <= 1080)
            Gather(*c, lines, boxes, texts);
    }
}

void BM_QPainterYardstick(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Largest(picture);
    // Gather reads the frames and texts as this Draw leaves them. Gathering and the conversion to
    // QString stay outside the timed loop, which leaves only painting in the yardstick.
    t->Draw(0, 0);
    std::vector<tline> lines;
    std::vector<QRect> boxes;
    std::vector<ttext> texts;
    Gather(*t->root, lines, boxes, texts);
    QImage image(1920, 1080, QImage::Format_RGB32);
    const QFont font = canvas::ToQFont(picture.Canvas().Font, 96);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setFont(font);
        p.setPen(QPen(Qt::black, 2));
        // Lines come first so that the filled boxes cover their ends, and texts last so that no
        // box hides them.
        for (const tline& l : lines) p.drawLine(l.x1, l.y1, l.x2, l.y2);
        // A plain colour also puts the pen back to width 1 for the box outlines.
        p.setPen(Qt::black);
        p.setBrush(Qt::yellow);
        for (const QRect& r : boxes) p.drawRect(r);
        for (const ttext& x : texts) p.drawText(x.x, x.y, x.text);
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
        // The results are looked up by these strings, so they must match the names of the
        // registered functions.
        collector.Line("node-drag step of a 1000-node free tree at 1920 x 1080", "BM_FreeTreeDragStep",
                       "BM_QPainterYardstick", nullptr);
        collector.GoalLine("node-drag step of a 1000-node free tree (place, measure, draw)", "BM_FreeTreeDragStep", 16);
    });
}
