// One keystroke in the formula editor on a formula of about 200 symbols: the character is
// typed, the whole tree laid out again and the bitmap repainted (goal: under 2 ms), left to
// right and right to left (mirrored layout, text drawn from the right). The yardstick, in the
// same run, is what a plain QPainter program does for the same formula: it measures each piece of
// text with QFontMetrics, places the fractions and draws pieces and bars into an image of the
// editor's bitmap size. Goal: at most 3 times the plain layout and drawing.
#include <iostream>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "bench/fastest.h"
#include "graphing/formula/ui/formulaeditor.h"

namespace {

void EnsureApp()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

void Press(graphing::Tformule& f, int key, const QString& text, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, m, text);
    QApplication::sendEvent(&f, &e);
}

void Type(graphing::Tformule& f, const char* s)
{
    for (; *s; ++s)
        Press(f, 0, QString(QChar(*s)));
}

// Fractions (x^2+1)/(2x) joined by "+": 7 characters and two structures each.
void BuildFormula(graphing::Tformule& f, int symbols)
{
    int count = 0;
    while (count < symbols) {
        Press(f, Qt::Key_B, QString(), Qt::ControlModifier);
        Type(f, "x");
        f.ApplyFormulaCommand(12);
        Type(f, "+1");
        Press(f, Qt::Key_Down, QString());
        Type(f, "2x");
        // Out of the denominator: the arrow that points to the end of the formula.
        Press(f, f.RightToLeft() ? Qt::Key_Left : Qt::Key_Right, QString());
        Type(f, "+");
        count += 9;
    }
}

// Characters and structures of a tree.
int Symbols(const graphing::teditnode& n)
{
    int count = n.kind == graphing::EditText ? int(n.text.size())
                                             : (n.kind == graphing::EditList ? 0 : 1);
    for (const auto& c : n.children)
        count += Symbols(*c);
    return count;
}

void BM_KeystrokeOn200Symbols(benchmark::State& state)
{
    EnsureApp();
    graphing::Tformule f;
    if (state.range(0))
        f.setLayoutDirection(Qt::RightToLeft);
    f.kanchange = true;
    f.font.Size = 10;
    BuildFormula(f, 200);
    state.counters["symbols"] = Symbols(*f.EditTree());
    bool type = true;
    const char* name = state.range(0) ? "BM_KeystrokeOn200Symbols/righttoleft" : "BM_KeystrokeOn200Symbols";
    for (auto _ : state) {
        bench::tcpuround round(name);
        // A digit and a backspace in turn keep the formula at its size.
        if (type)
            Press(f, Qt::Key_1, "1");
        else
            Press(f, Qt::Key_Backspace, "\b");
        type = !type;
        benchmark::DoNotOptimize(f.Bitmap().constBits());
    }
}
BENCHMARK(BM_KeystrokeOn200Symbols)->ArgName("righttoleft")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The yardstick: the same 23 fractions (x^2+1)/(2x) joined by "+", measured and drawn plainly.
void BM_PlainFormula200(benchmark::State& state)
{
    EnsureApp();
    graphing::Tformule f;
    f.kanchange = true;
    f.font.Size = 10;
    BuildFormula(f, 200);
    QImage image(f.Bitmap().size(), QImage::Format_RGB32);
    QFont base("Arial", 10), small("Arial", 7);
    for (auto _ : state) {
        bench::tcpuround round("BM_PlainFormula200");
        image.fill(Qt::white);
        QPainter p(&image);
        const QFontMetrics mb(base), ms(small);
        const int middle = image.height() / 2;
        int x = 2;
        for (int term = 0; term < 23; ++term) {
            // Numerator x^2+1 over denominator 2x, centred on the wider, then "+".
            const int top = mb.horizontalAdvance("x") + ms.horizontalAdvance("2") + mb.horizontalAdvance("+1");
            const int bottom = mb.horizontalAdvance("2x");
            const int width = std::max(top, bottom);
            int nx = x + (width - top) / 2;
            p.setFont(base);
            p.drawText(nx, middle - 4, "x");
            nx += mb.horizontalAdvance("x");
            p.setFont(small);
            p.drawText(nx, middle - 4 - mb.ascent() / 2, "2");
            nx += ms.horizontalAdvance("2");
            p.setFont(base);
            p.drawText(nx, middle - 4, "+1");
            p.drawLine(x, middle, x + width, middle);
            p.drawText(x + (width - bottom) / 2, middle + mb.ascent() + 2, "2x");
            x += width + 2;
            p.drawText(x, middle + mb.ascent() / 2, "+");
            x += mb.horizontalAdvance("+") + 2;
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainFormula200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!bench::RunBenchmarks(argc, argv)) return 1;
    std::cout << "\n";
    bench::PrintComparison("keystroke on 200 symbols, left to right:", "ms CPU", 2, "plain QPainter layout",
                           "BM_KeystrokeOn200Symbols", "BM_PlainFormula200", "3");
    bench::PrintComparison("keystroke on 200 symbols, right to left:", "ms CPU", 2, "plain QPainter layout",
                           "BM_KeystrokeOn200Symbols/righttoleft", "BM_PlainFormula200", "3");
    return 0;
}
