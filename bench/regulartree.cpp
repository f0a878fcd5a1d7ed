// The regular tree's redraw at its largest: 5 steps of 3 branches, numbers, probabilities and the
// result table, laid out and drawn into a 1920 x 1080 bitmap as the window does at every paint.
// The yardstick draws the same lines, boxes and texts with QPainter and nothing else.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/medians.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/trees/regulartree.h"

namespace {

using namespace stats;

// The tree keeps a pointer to the picture's canvas, so the picture must outlive it; both callers
// declare the picture first. Steps and branches are set before Rebuild, and the font before the
// text height is measured.
std::unique_ptr<tboom> Largest(canvas::tbitmap& picture)
{
    picture.Canvas().Font.Size = 10;
    auto t = std::make_unique<tboom>(&picture.Canvas());
    t->steps = 5;
    t->branches = 3;
    t->hideprobabilities = false;
    t->showtable = true;
    t->Rebuild();
    t->MeasureTextHeight();
    t->RecomputeCountColumn();
    t->availablewidth = 1920;
    t->availableheight = 1080;
    return t;
}

void BM_RegularTreeRedraw(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Largest(picture);
    for (auto _ : state) {
        // The layout is repeated in each round because a paint of the window includes it.
        t->LayoutScreen();
        t->Draw(0, 0);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    // Reported beside the time as a check on the size: 3 branches over 5 steps give 3^5 = 243.
    state.counters["outcomes"] = t->Outcomes();
}
BENCHMARK(BM_RegularTreeRedraw)->Unit(benchmark::kMillisecond);

struct tline {
    int x1, y1, x2, y2;
    QColor colour;
};
// Holds a QString, so the conversion from std::string happens while gathering and not in the timed
// loop.
struct ttext {
    int x, y;
    QString text;
};

// What one drawing of the tree puts on the bitmap, gathered once.
void Gather(const ttak& n, std::vector<tline>& lines, std::vector<QRect>& boxes, std::vector<ttext>& texts)
{
    boxes.push_back(QRect(n.leftx, n.centrey - 8, n.rightx - n.leftx, 16));
    texts.push_back({n.leftx + 2, n.centrey, QString::fromStdString(n.counttext)});
    // Each child adds the line from this node's right edge to its own left edge, coloured by its
    // branch index, and its name and probability; the recursion then adds the child's own box.
    // With 243 leaves, three to a parent, there are 364 nodes and so 364 boxes.
    for (size_t i = 0; i < n.children.size(); ++i) {
        const ttak& c = *n.children[i];
        const canvas::TColor k = RegularTreeColour(int32_t(i));
        lines.push_back({n.rightx, n.centrey, c.leftx, c.centrey, QColor(canvas::GetRValue(k), canvas::GetGValue(k), canvas::GetBValue(k))});
        texts.push_back({c.nameframe.Left + 5, c.nameframe.Bottom - 4, QString::fromStdString(c.name)});
        texts.push_back({c.probabilityframe.Left + 5, c.probabilityframe.Bottom - 4, QString::fromStdString(c.probabilitytext)});
        Gather(c, lines, boxes, texts);
    }
    // A leaf also adds its row of the result table: a rule along the top of its band and two texts
    // to the right of the box.
    if (n.children.empty()) {
        lines.push_back({n.rightx, n.bandtop, n.rightx + 300, n.bandtop, Qt::black});
        texts.push_back({n.rightx + 40, n.centrey, QString::fromStdString(n.pathname)});
        texts.push_back({n.rightx + 160, n.centrey, QStringLiteral("0.00412")});
    }
}

void BM_QPainterYardstick(benchmark::State& state)
{
    canvas::tbitmap picture(1920, 1080);
    auto t = Largest(picture);
    // Gather reads coordinates, frames and texts out of the nodes, so the tree is laid out and
    // drawn once, untimed, before it runs.
    t->LayoutScreen();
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
        // The order matters: the filled boxes cover whatever lines run beneath them, and the texts
        // come last, since a yellow box drawn later would hide the count inside it.
        for (const tline& l : lines) {
            p.setPen(QPen(l.colour, 1));
            p.drawLine(l.x1, l.y1, l.x2, l.y2);
        }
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable has to be set before it; a
    // value already given by the user is kept.
    QGuiApplication app(argc, argv);
    bench::tmediancollector collector;
    if (!bench::RunCollected(argc, argv, collector)) return 1;
    // The two names are those of the functions registered with BENCHMARK; renaming a function
    // means changing its string here too.
    collector.Line("redraw of the 243-outcome tree with its table at 1920 x 1080 (goal under 16 ms)",
                   "BM_RegularTreeRedraw", "BM_QPainterYardstick", nullptr);
    return 0;
}
