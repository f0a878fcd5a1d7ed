// The finding-the-formula game without its window: which categories the pupil can choose, how
// an attempt is judged against the hidden formula, the run of one exercise with its attempts and
// scores, the value table's rules, and the checks of the dialog that defines an entry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphing/formula/functie.h"
#include "graphing/graph/formulalist.h"
#include "graphing/graph/pixelmapping.h"
#include "graphing/graph/valuetable.h"
#include "platform/canvas/canvas.h"

namespace graphing {

// One row of the "Scores" page.
struct tscore {
    // The category item's index in the category box, or one of the two below.
    int32_t category = 0;
    // The entry number, or in the "Try one another" mode the count of formulas entered so far.
    int32_t number = 0;
    uint8_t found = 0;
};
constexpr int32_t ScoreOtherPerson = -1;  // "Try one another"
constexpr int32_t ScoreSkipped = -2;      // given up by "Next problem"

// The list the game opens with: the current one when it holds a formula, else "Formula.SRC" from
// the current folder or, missing there, the program's folder (a file refused or without
// categories is dropped), else the built-in list. The current list and its file name are set.
tzoeklijst& EnsureGameList(tformuleowner* editor, const std::string& programfolder);

// The categories that hold at least one formula, in list order: the items of the category box.
std::vector<tzoekcategorie*> PlayableCategories(tzoeklijst& list);
// The entry number clamped into 1..count (0 or less gives 1); 0 for an empty category.
int ClampEntryNumber(int number, const tzoekcategorie& category);

// The four ranges an exercise is judged and drawn on.
struct tzoekranges {
    extended xmin = -4, xmax = 4, ymin = -3, ymax = 3;
};

// The points, of the 100 sampled from just right of xmin up to xmax, where the attempt's value
// is not within (ymax - ymin)/100 of the hidden formula's. A point without a value takes the
// evaluator's no-value number, so one missing value is a mismatch and two missing ones match.
int CountMismatches(const tfunctie& hidden, const tfunctie& attempt, const tzoekranges& ranges);
// Up to two mismatches (a pole, a hole) still count as the same graph.
inline bool AttemptFound(int mismatches) { return mismatches <= 2; }

// The ranges of an exercise: the entry's bounds, where a vertical bound left blank in the entry
// is fitted to the hidden graph over the horizontal range, so that the judging tolerance and the
// axis scale never come from two equal bounds.
tzoekranges ExerciseRanges(const tzoekfunctie& entry);

// The feedback box's state.
enum tzoekfeedback { FeedbackIdle = 0, FeedbackRunning = 1, FeedbackGood = 2, FeedbackError = 3 };

// One window's game: the exercise being played, its attempts and the scores so far.
class tzoekspel {
public:
    std::unique_ptr<tzoekfunctie> working;   // copy of the entry being played
    tzoekfunctie* source = nullptr;          // its list entry; none for another person's formula
    std::vector<std::unique_ptr<tfunctie>> attempts;
    std::vector<const tfunctie*> drawn;      // the attempts shown on the plane
    int32_t attemptcount = 0;                // wrong attempts in this exercise
    int32_t otherscount = 0;                 // formulas entered in the "Try one another" mode
    bool finished = true;
    tzoekfeedback feedback = FeedbackIdle;
    bool anothertry = false;                 // "Another try" enabled
    bool editing = false;                    // the formula editor enabled
    std::vector<tscore> scores;

    // Starts the list entry: the working entry becomes its copy.
    void Start(tzoekfunctie& entry);
    // Starts a formula another person entered (no list entry is marked done).
    void StartOther(std::unique_ptr<tzoekfunctie> entry);

    // Judges a compiled attempt on the current ranges and scores it: category and number are
    // the chosen item's index and the number box, ignored for another person's formula.
    // "aantalpogingen" wrong attempts give the exercise up. True when found.
    bool Judge(std::unique_ptr<tfunctie> attempt, const tzoekranges& ranges, int32_t attemptlimit,
               int32_t category, int32_t number);
    // "Another try": the editor back for the next attempt.
    void AnotherTry();
    // "Next problem" asks before giving up a running exercise; Skip scores the giving up.
    bool NeedsSkipQuestion() const { return !finished; }
    void Skip();
    // The attempts cleared for the next exercise.
    void NewExercise();
    // "Erase attempts": the plane without them; the list keeps them.
    void EraseDrawn() { drawn.clear(); }

private:
    void Begin();
    void MarkDone();
};

// The "yis" text a new formula of the editor holds for the vertical name, and where its caret
// goes: "y = " with the caret after it, "  = y" with the caret before it, or nothing.
struct tyistext {
    std::string text;
    bool caretatend = true;
};
tyistext YisText(int32_t yis, const std::string& yname);

// The table's step for the distance of the first two tick marks: strictly between 0.3 and 5
// it is 1, else the distance itself.
extended ZoekTableStep(extended d);
// The text of an x or a value in the table: "0" below 1e-15 in size, else three decimals at most.
std::string ZoekTableText(extended value);
// The steps a navigation key moves the table by, given the selected value row (1..rows);
// 0 when the key only moves the selection.
enum tzoektablekey { TableKeyUp, TableKeyDown, TableKeyPageUp, TableKeyPageDown };
int ZoekTableKeySteps(tzoektablekey key, int selectedrow, int rows);
// A click on the x of row r: the left button refines, the right button (or Ctrl) coarsens onto
// a whole multiple of the new step kept in row r. True when the range changed.
bool ZoekTableClick(ttablerange& range, int r, bool right);

// A value row of the table (r from 1): x and the hidden formula's value as the table writes them,
// "****" where it has none.
struct tzoekrow {
    extended x = 0, y = 0;
    bool hasvalue = false;
    std::string xtext, ytext;
};
tzoekrow ZoekTableRow(const tfunctie& hidden, const ttablerange& range, int r);

// The plane of an exercise: white, the axes over the ranges in the axes pen width, the drawn
// attempts in maroon and the hidden formula in green over them, in the graph pen width. No
// hidden formula: only the axes. Returns the pixel mapping the marks and later attempts use.
tpixelmapping DrawZoekPlane(canvas::tbitmap& picture, t_assen& axes, const tzoekranges& r, const tfunctie* hidden,
                            const std::vector<const tfunctie*>& attempts, int axeswidth, int graphwidth);
// One attempt in maroon over a drawn plane.
void DrawZoekAttempt(canvas::tbitmap& picture, const tpixelmapping& m, const tzoekranges& r, const tfunctie& attempt,
                     int graphwidth);

// The definition dialog's number field as the checks see it.
struct tdefnumber {
    std::string text;
    bool correct = false;  // the text reads as a number
    extended value = 0;    // its last number
    bool Blank() const;
};
// Which control gets the focus after a failed check.
enum tdeffocus { DefFocusNone, DefFocusFormula, DefFocusXmin, DefFocusXmax, DefFocusYmin, DefFocusYmax };
struct tdefcheck {
    std::string message;  // empty when the entry may be stored
    tdeffocus focus = DefFocusNone;
};
// The checks of an entry's definition, in the order the dialog reports them.
tdefcheck CheckZoekDefinition(bool formulacorrect, const tdefnumber& xmin, const tdefnumber& xmax,
                              const tdefnumber& ymin, const tdefnumber& ymax);
// The five preset buttons' ranges: xmin, xmax, ymin, ymax as texts; none for another tag.
std::optional<std::vector<std::string>> ZoekPresetRanges(int tag);

}  // namespace graphing
