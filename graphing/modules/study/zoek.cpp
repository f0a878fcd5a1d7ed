/*
 * Plays the guessing game around a hidden formula, apart from any window. EnsureGameList supplies
 * the list, ExerciseRanges gives an entry its plane, and tzoekspel carries an exercise from Start
 * or StartOther through Judge and AnotherTry to NewExercise. Judge samples both graphs and adds a
 * score per attempt. Judging and drawing take their ranges from the caller, so both need the same
 * tzoekranges for the verdict to match the picture.
 */
#include "graphing/modules/study/zoek.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/axisdrawing.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/plotting.h"
#include "graphing/graph/tablesteps.h"
#include "graphing/modules/study/studydrawing.h"

namespace graphing {

tzoeklijst& EnsureGameList(tformuleowner* editor, const std::string& programfolder)
{
    if (currentFormulaList && currentFormulaList->aantalfuncties() > 0) return *currentFormulaList;
    // With an error_code, a failing exists call counts as "not there" instead of throwing.
    std::error_code ec;
    std::string name = "Formula.SRC";
    if (!std::filesystem::exists(name, ec)) name = (std::filesystem::path(programfolder) / "Formula.SRC").string();
    std::unique_ptr<tzoeklijst> list;
    if (std::filesystem::exists(name, ec)) list = tzoeklijst::CreateFromFile(name);
    if (list && !list->categories.empty()) {
        currentFormulaList = std::move(list);
        formulaListFileName = name;
    } else {
        currentFormulaList = tzoeklijst::CreateBuiltIn(editor);
        formulaListFileName.clear();
    }
    return *currentFormulaList;
}

std::vector<tzoekcategorie*> PlayableCategories(tzoeklijst& list)
{
    // The pointers lead into the list itself, so they are good only while its categories stay in
    // place.
    std::vector<tzoekcategorie*> items;
    for (auto& c : list.categories)
        if (!c.entries.empty()) items.push_back(&c);
    return items;
}

int ClampEntryNumber(int number, const tzoekcategorie& category)
{
    const int count = int(category.entries.size());
    // std::clamp needs its lower bound not above the upper one, so an empty category must leave
    // before the clamp to 1..0.
    if (count == 0) return 0;
    return std::clamp(number, 1, count);
}

int CountMismatches(const tfunctie& hidden, const tfunctie& attempt, const tzoekranges& r)
{
    // One percent of the height: on the default range -3..3 the tolerance is 0.06.
    const extended tol = (r.ymax - r.ymin) / 100;
    int m = 0;
    for (int j = 1; j <= 100; ++j) {
        // Starts one step in: for -4..4 the samples run from -3.92 to 4. The ok flags are not
        // consulted; the returned numbers alone decide.
        const extended x = r.xmin + extended(j) * (r.xmax - r.xmin) / 100;
        bool oka = false, okb = false;
        const extended a = EvaluateFunctie(hidden, oka, x);
        const extended b = EvaluateFunctie(attempt, okb, x);
        // Written so that a comparison with an undefined number counts as a mismatch.
        if (!(tol >= std::fabs(b - a))) ++m;
    }
    return m;
}

namespace {

bool BlankText(const std::string& s)
{
    // An empty text is blank too, since all_of holds on an empty range.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

tzoekranges ExerciseRanges(const tzoekfunctie& entry)
{
    tzoekranges r;
    if (!entry.axes) return r;
    const t_assen& a = *entry.axes;
    r = {a.xmin, a.xmax, a.ymin, a.ymax};
    const bool lowblank = BlankText(a.ymintext), highblank = BlankText(a.ymaxtext);
    // Fitting needs a blank bound and a formula to sample; otherwise the stored bounds stand.
    if (!(lowblank || highblank) || !entry.formula) return r;
    extended lo = 0, hi = 0;
    bool any = false;
    for (int j = 0; j <= 100; ++j) {
        bool ok = false;
        const extended y = EvaluateFunctie(*entry.formula, ok, r.xmin + extended(j) * (r.xmax - r.xmin) / 100);
        // Undefined and infinite samples are left out, so a pole hit exactly does not stretch the
        // range without end.
        if (!ok || !std::isfinite(double(y))) continue;
        lo = any ? std::min(lo, y) : y;
        hi = any ? std::max(hi, y) : y;
        any = true;
    }
    if (!any) lo = -1, hi = 1;
    // A tenth of the height is added at each blank side: x^2 on -4..4 gives 0..16, margin 1.6, so
    // -1.6..17.6. A constant graph has no height and takes margin 1, so y = 2 gives 1..3.
    const extended margin = hi > lo ? (hi - lo) / 10 : 1;
    if (lowblank) r.ymin = lo - margin;
    if (highblank) r.ymax = hi + margin;
    // A single bound given on the wrong side of the graph still leaves a range to draw.
    if (!(r.ymax - r.ymin > 1e-10L)) {
        // The given bound is kept and the blank one moves. With ymin given as 20 over a graph of
        // 0..16, ymax would be 17.6; it becomes 20 + 2 * 1.6 = 23.2.
        if (lowblank) r.ymin = r.ymax - 2 * margin;
        else r.ymax = r.ymin + 2 * margin;
    }
    return r;
}

void tzoekspel::Begin()
{
    attemptcount = 0;
    // An exercise without a judged attempt counts as finished, so NeedsSkipQuestion stays false
    // until Judge has seen a wrong one.
    finished = true;
    feedback = FeedbackRunning;
    anothertry = false;
    editing = true;
}

void tzoekspel::Start(tzoekfunctie& entry)
{
    // The entry is kept by address so that MarkDone can reach it; it must outlive the exercise.
    source = &entry;
    working = tzoekfunctie::CreateCopy(entry);
    Begin();
}

void tzoekspel::StartOther(std::unique_ptr<tzoekfunctie> entry)
{
    // The null source is what tells Judge that this is another person's formula.
    source = nullptr;
    working = std::move(entry);
    Begin();
}

void tzoekspel::MarkDone()
{
    if (source) source->done = true;
    if (working) working->done = true;
}

bool tzoekspel::Judge(std::unique_ptr<tfunctie> attempt, const tzoekranges& ranges, int32_t attemptlimit,
                      int32_t category, int32_t number)
{
    // The attempt must not be null, and it has to be compared here, before the next line moves it
    // away. Without a working formula the attempt counts as wrong.
    const bool found = working && working->formula && AttemptFound(CountMismatches(*working->formula, *attempt, ranges));
    attempts.push_back(std::move(attempt));
    // A plain pointer to the function that attempts now owns. Growth of that vector moves the
    // owners, not the functions, so earlier pointers stay good.
    drawn.push_back(attempts.back().get());
    if (found) {
        MarkDone();
        feedback = FeedbackGood;
        anothertry = false;
        editing = false;
    } else {
        ++attemptcount;
        // With a limit of 3, two wrong attempts leave the exercise open and the third marks it
        // done without its being found.
        if (attemptcount >= attemptlimit) MarkDone();
    }
    const bool other = source == nullptr;
    scores.push_back({other ? ScoreOtherPerson : category, other ? otherscount : number, uint8_t(found ? 1 : 0)});
    finished = working && working->done;
    if (!finished) {
        feedback = FeedbackError;
        anothertry = true;
    }
    return found;
}

void tzoekspel::AnotherTry()
{
    editing = true;
    feedback = FeedbackRunning;
    anothertry = false;
}

void tzoekspel::Skip()
{
    scores.push_back({ScoreSkipped, 0, 0});
}

void tzoekspel::NewExercise()
{
    // The scores, otherscount and the working entry survive; Start or StartOther replaces the
    // entry.
    attempts.clear();
    drawn.clear();
    editing = false;
    attemptcount = 0;
    feedback = FeedbackIdle;
    anothertry = false;
}

tyistext YisText(int32_t yis, const std::string& yname)
{
    if (yis == 0) return {yname + " = ", true};
    if (yis == 1) return {"  = " + yname, false};
    return {"", true};
}

extended ZoekTableStep(extended d)
{
    // So 0.5 and 2 become 1, while 0.25, 5 and 10 stay as they are.
    return d > 0.3L && d < 5 ? 1 : d;
}

std::string ZoekTableText(extended value)
{
    if (std::fabs(value) < 1e-15L) return "0";
    std::string s;
    FormatDecimals(3, s, value);
    return s;
}

int ZoekTableKeySteps(tzoektablekey key, int selectedrow, int rows)
{
    // Up and Down scroll only from the edge rows; the page keys move five steps from whichever row
    // is selected.
    switch (key) {
    case TableKeyUp: return selectedrow <= 1 ? -1 : 0;
    case TableKeyDown: return selectedrow >= rows ? 1 : 0;
    case TableKeyPageUp: return -5;
    case TableKeyPageDown: return 5;
    }
    return 0;
}

bool ZoekTableClick(ttablerange& range, int r, bool right)
{
    return right ? CoarsenTableAt(range, r, 1) : RefineTableAt(range, r);
}

tzoekrow ZoekTableRow(const tfunctie& hidden, const ttablerange& range, int r)
{
    tzoekrow row;
    // Row 1 is the start itself: start -2 and step 0.5 put row 4 at -0.5.
    row.x = range.start + extended(r - 1) * range.step;
    row.xtext = ZoekTableText(row.x);
    bool ok = false;
    row.y = EvaluateFunctie(hidden, ok, row.x);
    row.hasvalue = ok;
    row.ytext = ok ? ZoekTableText(row.y) : "****";
    return row;
}

tpixelmapping DrawZoekPlane(canvas::tbitmap& picture, t_assen& axes, const tzoekranges& r, const tfunctie* hidden,
                            const std::vector<const tfunctie*>& attempts, int axeswidth, int graphwidth)
{
    BlankPicture(picture, canvas::tfont{});
    canvas::tcanvas& c = picture.Canvas();
    c.Pen.Width = std::max(axeswidth, 1);
    const tpixelmapping m = DrawStudyAxes(picture, axes, r.xmin, r.xmax, r.ymin, r.ymax);
    // Without a hidden formula the attempts are not drawn either.
    if (!hidden) return m;
    for (const tfunctie* a : attempts) DrawZoekAttempt(picture, m, r, *a, graphwidth);
    // The hidden graph comes after the attempts so that it lies on top, and the axis labels come
    // last so that no curve covers them.
    c.Pen.Width = std::max(graphwidth, 1);
    PlotFunctie(*hidden, PlotAreaOf(m, picture.Width(), picture.Height(), r.xmin, r.xmax, r.ymin, r.ymax, false, false),
                c, canvas::clGreen, r.xmin, r.xmax);
    DrawAxisLabels(c, m);
    return m;
}

void DrawZoekAttempt(canvas::tbitmap& picture, const tpixelmapping& m, const tzoekranges& r, const tfunctie& attempt,
                     int graphwidth)
{
    canvas::tcanvas& c = picture.Canvas();
    c.Pen.Width = std::max(graphwidth, 1);
    PlotFunctie(attempt, PlotAreaOf(m, picture.Width(), picture.Height(), r.xmin, r.xmax, r.ymin, r.ymax, false, false),
                c, canvas::clMaroon, r.xmin, r.xmax);
    DrawAxisLabels(c, m);
}

bool tdefnumber::Blank() const { return BlankText(text); }

tdefcheck CheckZoekDefinition(bool formulacorrect, const tdefnumber& xmin, const tdefnumber& xmax,
                              const tdefnumber& ymin, const tdefnumber& ymax)
{
    if (!formulacorrect) return {"Not a correct formula", DefFocusFormula};
    if (!xmin.correct) return {"Starting point of the horizontal axis is incorrect", DefFocusXmin};
    if (!xmax.correct) return {"End point of the horizontal axis is incorrect", DefFocusXmax};
    if (!ymin.Blank() && !ymin.correct) return {"Minimum vertical axis not correct", DefFocusYmin};
    if (!ymax.Blank() && !ymax.correct) return {"End point of the vertical axis is incorrect", DefFocusYmax};
    // Nearly equal bounds are caught first and get their own message; the next test then reports a
    // reversed domain.
    if (std::fabs(xmin.value - xmax.value) < 1e-10L) return {"Choose larger domain or range", DefFocusNone};
    if (xmax.value < xmin.value + 1e-10L) return {"Choose minimum domain < maximum", DefFocusNone};
    // Compared only when both are filled in, because ExerciseRanges fits a blank bound to the
    // graph.
    if (!ymin.Blank() && !ymax.Blank() && ymin.value > ymax.value - 1e-10L)
        return {"Choose minimum range<maximum", DefFocusNone};
    return {};
}

std::optional<std::vector<std::string>> ZoekPresetRanges(int tag)
{
    switch (tag) {
    case 0: return std::vector<std::string>{"-0.5", "5", "-0.5", "5"};
    case 1: return std::vector<std::string>{"-1", "10", "-1", "10"};
    case 2: return std::vector<std::string>{"-5", "5", "-5", "5"};
    case 3: return std::vector<std::string>{"-10", "10", "-10", "10"};
    case 4: return std::vector<std::string>{"-0.5", "7", "-1.5", "1.5"};
    }
    return std::nullopt;
}

}  // namespace graphing
