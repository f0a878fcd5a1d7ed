// The two-by-two game in mixed strategies: payoffs per outcome and player, the row player's
// probability x of the first row and the column player's probability y of the first column,
// exact where the numbers are fractions. The model builds the expected-payoff polynomials, the
// pure best responses, the mixed equilibrium from the two indifference conditions and the
// formula texts the windows show, and reads and writes the ".mixed" document.
//
// The fields after the payoffs (cell widths, squares, hit rectangles, the active item and the
// comparison signs) are the drawing and interaction state that the window and mixeddraw.h set
// and read; the model itself never draws.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/numerics/fractions.h"

namespace stats {

class tgamesboom;

// The largest ".mixed" document read: fourteen records of at most 260 bytes.
inline constexpr size_t MaxMixedFileBytes = 14 * 260;

// Active items of the game page.
enum : int32_t {
    mixNone = 0,        // 1..8: a payoff, 4 (row - 1) + 2 (column - 1) + player
    mixRowPointer = 10,
    mixColumnPointer = 11,
    mixX = 12, mixNotX = 13, mixY = 14, mixNotY = 15,
    mixFirstRowName = 16,  // 16..19: first row, second row, first column, second column
};

// A strategy square in pixels: the x where y = 1 and the y where x = 0, the x where y = 0 and
// the y where x = 1.
struct tmixedsquare {
    int32_t left = 0, bottom = 0, right = 0, top = 0;
};

class tmixed {
public:
    // M[row][column][player], each 0 or 1 here for the 1 and 2 of the formulas.
    std::array<std::array<std::array<tbreuk, 2>, 2>, 2> M;
    std::array<int32_t, 4> gamewidths{};     // payoff cells of the game page: row player's first column,
    std::array<int32_t, 4> algebrawidths{};  // column player's first column, then the second column's two
    tbreuk x, y, notx, noty;  // 1 - x and 1 - y are kept the complements of x and y
    // Dk x y + Ak x + Bk y + Ck, player k = 0, 1; empty until the first Compute.
    std::array<std::optional<tbreuk>, 2> A, D, B, C;
    rtl::extended EV1 = 0, EV2 = 0;  // the expected payoffs at x and y
    // The indifference probabilities: y* makes the row player indifferent, x* the column player.
    std::optional<tbreuk> ystar, xstar;
    // Evaluation holders: the expected payoffs at (x, y) per player, and per row and player the
    // expected payoff of that row against the column mix y.
    std::array<tbreuk, 2> expected;
    std::array<std::array<tbreuk, 2>, 2> rowvalue;
    rtl::TRect columnpointerrect, rowpointerrect;
    tmixedsquare gamesquare, algebrasquare;
    std::array<std::string, 4> names;  // first row, second row, first column, second column
    std::array<rtl::TRect, 4> namerects;
    std::array<std::string, 2> equilibriumtexts;  // EP1 and EP2 at (x*, y*)
    int32_t active = mixNone;
    // Comparison signs (0 "-", 1 "=", 2 "+"): y up and down by 0.001 (the column player), x down
    // and up by 0.001 (the row player).
    std::array<uint8_t, 4> signs{};

    tmixed() = default;
    tmixed(const tmixed&) = delete;
    tmixed& operator=(const tmixed&) = delete;

    // The default game: (5, 9) (7, 1) / (8, 2) (6, 4), x = 1/3, y = 1/2, "Up" "Down" "Left" "Right".
    void SetDefaults();
    static std::unique_ptr<tmixed> CreateWithDefaults();
    // A game read whole from a ".mixed" document; read_error on anything short or damaged.
    static std::unique_ptr<tmixed> LoadFromStream(stream::Stream& s);
    static std::unique_ptr<tmixed> CreateFromFile(const std::string& path);
    void SaveToStream(stream::Stream& s) const;
    // Written to a temporary file first, then renamed over the old one; io_error on failure.
    void SaveToFile(const std::string& path) const;

    // Display texts and best-response marks of the payoffs, the coefficients, the equilibrium and
    // its expected-payoff texts. Runs after every change of a payoff.
    void Compute();
    // (EP1, EP2) at the probabilities, in extended arithmetic.
    std::pair<rtl::extended, rtl::extended> ExpectedPayoffs(rtl::extended px, rtl::extended py) const;
    void EvaluateAtPointers();
    // The display texts of x, y, 1 - x and 1 - y as the pages show them (three decimals when
    // not exact); measuring the game page makes them.
    void MakeProbabilityTexts();
    void CompareNeighbours(rtl::extended px, rtl::extended py);
    // The expected payoff of player k (0 or 1) in product, expanded and collected form.
    std::string ProductFormulaText(int k) const;
    std::string ExpandedFormulaText(int k) const;
    std::string CollectedFormulaText(int k);
    // The two sides of the indifference equation of player k: EP1(0,y) = EP1(1,y) for the row
    // player, EP2(x,0) = EP2(x,1) for the column player; an empty side is "0". Needs Compute.
    std::pair<std::string, std::string> IndifferenceSides(int k) const;

    // The payoff of an item 1..8, the fraction of a probability item 12..15, or null.
    tbreuk* ItemFraction(int32_t item);
    // The text an in-place edit of the item starts with.
    std::string ItemText(int32_t item);
    // Takes a typed text for an item: a name as typed; a payoff when it is a number; a
    // probability when it is a number within 0 and 1, its complement following. Anything else
    // changes nothing. Returns whether the game changed; a changed payoff or probability has been
    // computed again.
    bool EnterText(int32_t item, const std::string& text);
    // The pointers dragged to a mouse position, clamped to the game page's square.
    void DragRowPointer(int32_t height);
    void DragColumnPointer(int32_t across);
    // "Equilibrium arrows": x and y become copies of x* and y*; false when either is missing.
    bool MoveToEquilibrium();
    bool HasEquilibrium() const { return xstar && xstar->valid && ystar && ystar->valid; }
};

// The program-wide current game: empty at program start, kept when the window closes.
tmixed* CurrentMixedGame();
// Makes game current and returns the one it replaces.
std::unique_ptr<tmixed> ReplaceCurrentMixedGame(std::unique_ptr<tmixed> game);

// The game a two-by-two tree spells: a root with two children that each have two children with
// payoffs. Rows are the root's branches, columns the branches below its first child; M[i][j][k]
// is player k's payoff at child j of child i, whole values made exact. Default probabilities.
// Null when the tree has another shape.
std::unique_ptr<tmixed> MixedGameFromTree(const tgamesboom& tree);

// One piece of a worked-solution line: its text and style (0 normal, 2 lowered, 3 raised).
struct trichpiece {
    std::string text;
    int style = 0;
};
// A line with "{\sub ...}" and "{\sup ...}" parts cut into its pieces.
std::vector<trichpiece> SplitRichLine(const std::string& text);

// The lines of the worked solution: the first is the title (bold), the rest normal text.
std::vector<std::string> WorkedSolutionLines(tmixed& game);

}  // namespace stats
