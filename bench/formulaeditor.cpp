// One keystroke in the formula editor on a formula of about 200 symbols: the character is
// typed, the whole tree laid out again and the bitmap repainted (goal: under 2 ms), left to
// right and right to left (mirrored layout, text drawn from the right).
#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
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

}  // namespace
