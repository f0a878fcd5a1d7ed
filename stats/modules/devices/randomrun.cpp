/*
 * Turns checked window input into a results data set, fills it with one case per experiment, and
 * supplies the texts and statistics to display. startcheck builds the empty data set with its
 * formulas, Begin makes it the current one, and each volgendestap then adds a case and updates the
 * running sums. That order matters, because the step relies on the model state and column flags
 * startcheck left. CountOutputColumns maps the chosen summary columns to variables, and CellText
 * reads through that mapping. Separately, getform and setform carry the window's choices to and
 * from a stored simulation set-up.
 */
#include "stats/modules/devices/randomrun.h"

#include <cmath>
#include <exception>

#include "stats/app/numbertext.h"
#include "stats/app/simulationsetup.h"
#include "stats/data/variable.h"
#include "stats/numerics/axisscale.h"

namespace stats {

namespace {

// The reference stays usable after the move because only the owning pointer goes into the list.
// Callers use it to adjust the new variable, as maaksetup does for Mean and Spread.
tvariabele& AddVariable(tsetup& ds, const std::string& name, int16_t kind, int decimals) {
    auto v = tvariabele::Create(name, kind);
    v->decimals = int16_t(decimals);
    tvariabele& raw = *v;
    ds.variables->Add(std::move(v));
    return raw;
}

bool ModelThrows(int32_t model) { return model == ModelThrowUntil || model == ModelStopUntilDifferent; }

// The results data set of a checked model, before its formulas.
std::unique_ptr<tsetup> maaksetup(const trandommodel& m, int32_t decimals, bool& summaries, bool& throwscolumn) {
    auto ds = NewDataSet();
    const int n = m.numbersperexperiment;
    // Whole-valued models get integer variables. With three numbers per experiment the order is
    // Sum, Mean, Spread, V1, V2, V3. Whole values show Sum with 0 decimals and Mean and Spread
    // with 3; other values show 2 and 5. Other methods address the summaries by positions 0 to 2,
    // so this order must hold.
    const bool whole = m.valuedecimals == 0;
    summaries = n > 1;
    if (summaries) {
        const int sumdecimals = whole ? 0 : 2;
        AddVariable(*ds, "Sum", whole ? KindInteger : KindReal, sumdecimals);
        const int spreaddecimals = whole ? 3 : sumdecimals + 3;
        AddVariable(*ds, "Mean", KindReal, spreaddecimals).wholenumbers = false;
        AddVariable(*ds, "Spread", KindReal, spreaddecimals).wholenumbers = false;
    }
    for (int k = 1; k <= n; ++k) AddVariable(*ds, "V" + std::to_string(k), whole ? KindInteger : KindReal, whole ? 0 : decimals);
    // The model keeps a single throws text, so the column exists only when an experiment is one
    // number. It is added last, and volgendestap finds it by that position.
    throwscolumn = ModelThrows(m.modelindex) && n == 1;
    if (throwscolumn) AddVariable(*ds, "Throws", KindText, 0);
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

// Rounds to the nearest whole number for an integer variable, so a computed 6.9999 is stored as 7
// where a plain cast would give 6.
void StoreNumber(tsetup& ds, tvariabele& v, tpersoon& c, extended x) {
    tgegrecord h;
    if (v.kind == KindInteger)
        h.intvalue = int32_t(std::nearbyint(x));
    else
        h.realvalue = x;
    SetCaseValue(ds, v, c, h);
}

}  // namespace

// On success newdataset holds a complete data set without cases, ready for Begin; on a refusal it
// is empty. The results of an earlier run are left alone, since only Begin replaces them. An
// exception outside the building of the data set gives false without a reason being set here.
bool trandomrun::startcheck(const trandominput& input, const std::vector<std::string>& formulalines,
                            std::string& reason) {
    newdataset.reset();
    try {
        if (!model.startparameters(input, reason)) return false;
        try {
            newdataset = maaksetup(model, valuedecimals, summaries, throwscolumn);
        } catch (const std::exception&) {
            newdataset.reset();
            reason = "Creating setup failed";
            return false;
        }
        if (!checkformules(newdataset, formulalines, summaries, formulas, reason)) {
            newdataset.reset();
            return false;
        }
        // Formula variables come after the three summaries, if present, and before the drawn
        // numbers.
        firstformulaposition = summaries ? 3 : 0;
        // The layout made in maaksetup predates the formulas, so the case record and the blank
        // case are made again for the final variable list.
        LayoutCaseRecord(*newdataset->variables);
        ResetBlankCase(*newdataset);
        tvarlist& vars = *newdataset->variables;
        for (int i = 0; i < vars.Count(); ++i) UpdateVariableSummary(*newdataset, vars[i]);
        return true;
    } catch (const std::exception&) {
        newdataset.reset();
        return false;
    }
}

// The summaries come first, followed by the formulas and drawn numbers; text variables such as
// Throws are left out.
std::vector<std::string> trandomrun::ShownVariables(const tsetup* ds) const {
    std::vector<std::string> names;
    if (!ds) return names;
    const tvarlist& vars = *ds->variables;
    const int first = summaries ? 3 : 0;
    if (summaries)
        for (int i = 0; i < 3 && i < vars.Count(); ++i) names.push_back(vars[i].name);
    for (int i = first; i < vars.Count(); ++i)
        if (vars[i].kind != KindText) names.push_back(vars[i].name);
    return names;
}

// Takes the data set over from startcheck, leaving newdataset empty. Without a new successful
// check, a second call therefore leaves data null and volgendestap does nothing. The running sums
// get one zeroed entry per variable, at the same index as the variable.
void trandomrun::Begin() {
    results = std::move(newdataset);
    data = results.get();
    experimentcount = 0;
    running.assign(data ? size_t(data->variables->Count()) : 0, trunningsum{});
}

void trandomrun::volgendestap() {
    if (!data) return;
    tsetup& ds = *data;
    tvarlist& vars = *ds.variables;
    ++experimentcount;
    tpersoon& c = AddCase(ds);
    const bool permuted = model.modelindex == ModelIntegersWithout || model.modelindex == ModelListWithout;
    // The draw order must be fixed once per experiment, before geefvolgende reads its successive
    // positions.
    if (permuted) model.PrepareExperiment();
    const int n = model.numbersperexperiment;
    // The drawn numbers are found by counting from the end, so formulas in between do not matter.
    // With summaries, one formula and n = 3 there are 7 variables, and first is 7 - 3 = 4.
    const int first = vars.Count() - n - (throwscolumn ? 1 : 0);
    extended sum = 0, squares = 0;
    for (int k = 0; k < n; ++k) {
        const extended x = permuted ? model.geefvolgende(k) : model.geefrandom();
        sum += x;
        squares += x * x;
        StoreNumber(ds, vars[first + k], c, x);
    }
    // Stored after the loop because the draw itself leaves the text in the model.
    if (throwscolumn) {
        tgegrecord h;
        h.textvalue = model.throwstext;
        SetCaseValue(ds, vars[vars.Count() - 1], c, h);
    }
    if (summaries) {
        StoreNumber(ds, vars[0], c, sum);
        StoreNumber(ds, vars[1], c, sum / n);
        StoreNumber(ds, vars[2], c, n < 2 ? MissingReal : StandardDeviationSetting(n, squares, sum));
    }
    // Runs once the numbers and summaries of this case are stored, and before the running sums,
    // which also take in the formula results.
    EvaluateFormulas(formulas, ds, c);
    for (int i = 0; i < vars.Count() && size_t(i) < running.size(); ++i) {
        const tvariabele& v = vars[i];
        extended x;
        if (v.kind == KindInteger) {
            const int32_t k = CaseInteger(v, c);
            // A missing value adds nothing, not even to the count, so each variable's mean rests
            // on its own number of valid cases.
            if (k == MissingInteger) continue;
            x = k;
        } else if (v.kind == KindReal) {
            x = CaseReal(v, c);
            if (x == MissingReal) continue;
        } else {
            continue;
        }
        trunningsum& r = running[size_t(i)];
        ++r.count;
        r.sum += x;
        r.squares += x * x;
    }
}

// Returns the number of table columns including "No.", and must run before ColumnVariable, which
// uses the positions set here. An unselected summary keeps -1. With Sum, Mean, Spread and V1 to V3
// in the data and only Sum and Mean chosen, the result is 6 + 2 - 2 = 6: "No.", two summaries and
// three numbers.
int32_t trandomrun::CountOutputColumns(bool sum, bool mean, bool spread) {
    summarycolumns = 0;
    sumcolumn = meancolumn = spreadcolumn = -1;
    const tsetup* ds = data ? data : newdataset.get();
    const int32_t count = ds ? ds->variables->Count() : 0;
    if (!summaries) return count + 1;
    if (sum) sumcolumn = ++summarycolumns;
    if (mean) meancolumn = ++summarycolumns;
    if (spread) spreadcolumn = ++summarycolumns;
    return count + summarycolumns - 2;
}

// Gives null for the "No." column, for a column out of range and before Begin.
tvariabele* trandomrun::ColumnVariable(int32_t c) const {
    if (!data || c <= 0) return nullptr;
    tvarlist& vars = *data->variables;
    int32_t position;
    if (c <= summarycolumns)
        position = c == sumcolumn ? 0 : c == meancolumn ? 1 : 2;
    else
        position = c + firstformulaposition - summarycolumns - 1;
    if (position < 0 || position >= vars.Count()) return nullptr;
    return &vars[position];
}

// The space goes after the first character, so "-3" becomes "- 3".
std::string SpacedValueText(std::string text) {
    if (!text.empty() && text.find('-') != std::string::npos) text.insert(1, " ");
    return text;
}

// Row 0 is the heading and row r shows case r - 1. Before a run the grid has placeholder headings
// and row numbers only; rows beyond the last case stay blank apart from their number. left is set
// for text values.
std::string trandomrun::CellText(int32_t row, int32_t col, int32_t columns, bool& left) const {
    left = false;
    if (col >= columns) return {};
    if (!data) {
        if (row == 0) return col == 0 ? "No." : "V" + std::to_string(col);
        return col == 0 ? std::to_string(row) : std::string();
    }
    if (row == 0) {
        if (col == 0) return "No.";
        const tvariabele* v = ColumnVariable(col);
        return v ? v->name : std::string();
    }
    if (col == 0) return std::to_string(row);
    const tvariabele* v = ColumnVariable(col);
    if (!v || row > data->cases->Count()) return {};
    bool nottext = true, asnumber = false;
    std::string t = CaseValueText(data, v, &(*data->cases)[row - 1], nottext, asnumber);
    left = !nottext;
    return SpacedValueText(t);
}

// Describes variable i over all experiments so far, unlike the Spread column, which covers the
// numbers within one. It needs at least two valid values; otherwise it returns false and leaves
// mean and sd untouched.
bool trandomrun::MeanLine(int32_t i, extended& mean, extended& sd) const {
    if (i < 0 || size_t(i) >= running.size() || running[size_t(i)].count <= 1) return false;
    const trunningsum& r = running[size_t(i)];
    mean = r.sum / extended(r.count);
    sd = SampleSD(extended(r.count), r.squares, r.sum);
    return true;
}

namespace {

// Text that is not a number leaves the field as it was, so in getform the set-up's default value
// survives.
void ReadText(const std::string& text, extended& field) {
    extended v;
    std::string error;
    if (TextToReal(text, v, error)) field = v;
}

std::string RealText(extended v) { return FormatReal(-1, v); }

}  // namespace

std::unique_ptr<tsimulatie> getform(const trandomform& f) {
    auto s = CreateDefaultSimulationSetup();
    const trandominput& in = f.input;
    s->model = in.model;
    s->formulas = f.formulas;
    ReadText(in.bernoullip, s->bernoulliprobability);
    s->integerslowest = in.intfrom;
    s->integershighest = in.intto;
    s->uniformfrom = in.uniformfrom;
    s->uniformto = in.uniformto;
    ReadText(in.normalmean, s->normalmean);
    ReadText(in.normalsd, s->normalsd);
    ReadText(in.binomialp, s->binomialprobability);
    s->binomialtrials = in.binomialn;
    s->exponentialmean = in.exponentialmean;
    s->poissonmean = in.poissonlambda;
    s->numbersperdraw = in.atatime;
    s->draws = f.targetcount;
    // Table and graph together give 2, the table alone 0, and anything else 1. With neither chosen
    // the result is also 1, which setform reads back as graph only.
    s->display = f.table ? (f.graph ? 2 : 0) : 1;
    s->statistic = f.statistic;
    extended classes = 0;
    std::string error;
    // An empty or unreadable class count is stored as 1, and setform turns every value below 2
    // back into an empty text.
    s->classcount = f.classcount.empty() || !TextToReal(f.classcount, classes, error)
                        ? 1
                        : int32_t(std::nearbyint(classes));
    s->normalapproximation = f.normalapproximation ? 1 : 0;
    s->showsum = f.sum ? 1 : 0;
    s->showmean = f.mean ? 1 : 0;
    s->showspread = f.spread ? 1 : 0;
    s->throwuntil1 = in.throwfrom;
    s->throwuntil2 = in.throwto;
    s->throwfor = in.throwtarget;
    s->throwuntil3 = in.throwtimes;
    s->lotterylowest = in.withoutfrom;
    s->lotteryhighest = in.withoutto;
    s->numberlist = in.listlines;
    s->stoplowest = in.differentfrom;
    s->stophighest = in.differentto;
    s->stopdifferent = in.differentcount;
    ReadText(in.shotmean1, s->wildmean1);
    ReadText(in.shotsd1, s->wildsd1);
    ReadText(in.shotmean2, s->wildmean2);
    ReadText(in.shotsd2, s->wildsd2);
    ReadText(in.shotprob, s->wildprobability1);
    s->triangularminimum = in.trimin;
    s->triangularmode = in.trimode;
    s->triangularmaximum = in.trimax;
    // The window holds these sizes as reals while the set-up stores whole numbers.
    s->hyperpopulation = int32_t(std::nearbyint(in.popsize));
    s->hypersubgroup = int32_t(std::nearbyint(in.subgroupsize));
    s->hypersample = int32_t(std::nearbyint(in.samplesize));
    return s;
}

// The reverse of getform.
void setform(const tsimulatie& s, trandomform& f, bool normalshown) {
    trandominput& in = f.input;
    // An unknown model index falls back to ModelIntegers. The visibility of the "Number at a time"
    // control is derived below from this corrected index, not from the stored one.
    in.model = s.model >= 0 && s.model < RandomModelCount ? s.model : ModelIntegers;
    f.formulas = s.formulas;
    in.bernoullip = RealText(s.bernoulliprobability);
    in.intfrom = s.integerslowest;
    in.intto = s.integershighest;
    in.uniformfrom = s.uniformfrom;
    in.uniformto = s.uniformto;
    in.normalmean = RealText(s.normalmean);
    in.normalsd = RealText(s.normalsd);
    in.binomialp = RealText(s.binomialprobability);
    in.binomialn = int32_t(std::nearbyint(s.binomialtrials));
    in.exponentialmean = s.exponentialmean;
    in.poissonlambda = s.poissonmean;
    in.atatime = s.numbersperdraw;
    in.atatimeshown = !ModelThrows(in.model);
    f.targetcount = s.draws;
    f.graph = s.display == 1 || s.display == 2;
    f.table = s.display == 0 || s.display == 2;
    f.statistic = s.statistic;
    f.classcount = s.classcount < 2 ? std::string() : std::to_string(s.classcount);
    // When the option is not shown, the form keeps its present choice.
    if (normalshown) f.normalapproximation = s.normalapproximation != 0;
    f.sum = s.showsum != 0;
    f.mean = s.showmean != 0;
    f.spread = s.showspread != 0;
    in.throwfrom = s.throwuntil1;
    in.throwto = s.throwuntil2;
    in.throwtarget = s.throwfor;
    in.throwtimes = s.throwuntil3;
    in.withoutfrom = s.lotterylowest;
    in.withoutto = s.lotteryhighest;
    in.listlines = s.numberlist;
    in.differentfrom = s.stoplowest;
    in.differentto = s.stophighest;
    in.differentcount = s.stopdifferent;
    in.shotmean1 = RealText(s.wildmean1);
    in.shotsd1 = RealText(s.wildsd1);
    in.shotmean2 = RealText(s.wildmean2);
    in.shotsd2 = RealText(s.wildsd2);
    in.shotprob = RealText(s.wildprobability1);
    in.trimin = s.triangularminimum;
    in.trimode = s.triangularmode;
    in.trimax = s.triangularmaximum;
    in.popsize = s.hyperpopulation;
    in.subgroupsize = s.hypersubgroup;
    in.samplesize = s.hypersample;
}

}  // namespace stats
