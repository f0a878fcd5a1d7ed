// The pictures of the two-by-two game: the game page (payoffs, the strategy square, a pointer
// per player, the expected payoffs), the algebra page (payoffs with their terms and the
// expected-payoff formulas) and the game as a tree. Each draws the whole picture on the canvas it
// is given, at the canvas's size and in its font, and stores in the game the cell widths, the
// square and the hit rectangles the window's mouse handling reads.
#pragma once

#include <cstdint>
#include <string>

namespace canvas {
class tcanvas;
}

namespace stats {

class tmixed;

// Every payoff cell of the game page as wide as the widest payoff of its column and player,
// plus 10, in the payoffs' font; makes the probabilities' display texts first.
void MeasurePayoffColumns(tmixed& game, canvas::tcanvas& c);
// The cells of the algebra page: payoff text with its term, plus 10.
void MeasureAlgebraColumns(tmixed& game, canvas::tcanvas& c);

// The game page. equilibrium: the discs of x* and y* on the square's edges.
void DrawMixedGamePage(tmixed& game, canvas::tcanvas& c, bool equilibrium);
void DrawPayoffPointer(tmixed& game, canvas::tcanvas& c);
void DrawRowPointer(tmixed& game, canvas::tcanvas& c);
void DrawEquilibriumPoints(const tmixed& game, canvas::tcanvas& c);
void DrawExpectedPayoffs(const tmixed& game, canvas::tcanvas& c);

// The algebra page's bold title (none when empty) and the headings of each player's formulas.
struct tmixedalgebratexts {
    std::string title = "Calculation payoffs";
    std::string first = "Expected payoff first player : EP1(x,y) =";
    std::string second = "Expected payoff second player : EP2(x,y) =";
};

void DrawMixedAlgebraPage(tmixed& game, canvas::tcanvas& c, const tmixedalgebratexts& texts = {});
void DrawFormulas(tmixed& game, canvas::tcanvas& c, const tmixedalgebratexts& texts = {});

void DrawMixedTree(tmixed& game, canvas::tcanvas& c);

// The term under a payoff of the algebra page: its text with the row's and column's factor
// ("7x(1-y)"), or "0" for a payoff of 0.
std::string AlgebraCellTerm(const tmixed& game, int row, int column, int player);

// The item of the game page under a point (the active-item numbers of mixed.h), the last of the
// drag areas, payoffs, probabilities and names that holds it; mixNone when none does.
int32_t MixedHitTest(const tmixed& game, int32_t x, int32_t y);

}  // namespace stats
