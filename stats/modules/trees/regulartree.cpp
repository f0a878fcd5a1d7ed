/*
 * Keeps a probability tree in which every step repeats the branches of the first one. The root's
 * children are the template: edits and file records touch only them, CopyTemplate then spreads
 * them to the deeper levels, and UpdateCounts multiplies counts and path probabilities down from
 * the root, in that order. After an edit one other first-step branch is recomputed so that the
 * step adds up to 1, as an exact fraction where possible. Rebuild changes the structure and
 * refuses a tree with too many outcomes, leaving the last one built in place.
 */
#include "stats/modules/trees/regulartree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "common/records/streamrecords.h"
#include "stats/app/numbertext.h"
#include "stats/numerics/fractions.h"

namespace stats {

// The exponent comes first: IntPower(3, 2) is 8. Checking after each multiplication keeps the
// product within 64 bits, and a result outside 32 bits becomes the largest int32, so a limit test
// on it still refuses.
int32_t IntPower(int32_t exponent, int32_t base)
{
    int64_t r = 1;
    for (int32_t i = 0; i < exponent; ++i) {
        r *= base;
        if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
            return std::numeric_limits<int32_t>::max();
    }
    return int32_t(r);
}

// ------------------------------------------------------------------------------------ ttak

void ttak::Resize(int32_t count, int32_t depth)
{
    if (depth <= 0) {
        children.clear();
        return;
    }
    if (int32_t(children.size()) > count)
        children.resize(size_t(count));
    while (int32_t(children.size()) < count)
        children.push_back(std::make_unique<ttak>(owner));
    for (auto& c : children) {
        c->owner = owner;
        c->Resize(count, depth - 1);
    }
}

// The same template is handed down the recursion, so each level copies the first step and not its
// own parent. Called on the root with itself, the first level is copied onto itself.
void ttak::CopyTemplate(ttak& templ)
{
    for (size_t i = 0; i < children.size() && i < templ.children.size(); ++i) {
        ttak& t = *templ.children[i];
        ttak& c = *children[i];
        // An empty template name becomes a letter by position, "A", "B" and so on, so clearing a
        // name restores its default.
        if (t.name.empty())
            t.name = std::string(1, char('A' + i));
        // Deeper nodes carry just the first byte of the name; the template branches must keep
        // theirs whole.
        if (this != &templ)
            c.name = t.name.substr(0, 1);
        c.probability = t.probability;
        c.isfraction = t.isfraction;
        c.numerator = t.numerator;
        c.denominator = t.denominator;
        c.ispercentage = t.ispercentage;
        c.owner = owner;
        c.pathname = pathname + t.name.substr(0, 1);
        c.CopyTemplate(templ);
    }
}

void ttak::UpdateCounts()
{
    // Small counts get more decimals: up to one for counts above 10, two above 1, three otherwise.
    const int decimals = count > 10 ? 1 : (count > 1 ? 2 : 3);
    counttext = FormatRealTrim(decimals, count);
    probabilitytext = ProbabilityText();
    countwidth = (owner && owner->canvas ? owner->canvas->TextWidth(counttext) : 0) + 10;
    // This only ever widens the shared column. To let it shrink, go through RecomputeCountColumn,
    // which starts from 0.
    if (owner && owner->countcolumnwidth < countwidth)
        owner->countcolumnwidth = countwidth;
    for (auto& c : children) {
        // The children need their count before the recursion formats it. A total of 1000 with a
        // branch of 1/4 gives 250, and 62.5 one step further.
        c->count = count * c->probability;
        c->pathprobability = c->probability * pathprobability;
        c->UpdateCounts();
    }
}

std::string ttak::ProbabilityText() const
{
    if (owner && owner->showpercentages)
        return FormatRealTrim(2, probability * 100) + " %";
    if (isfraction)
        return std::to_string(numerator) + "/" + std::to_string(denominator);
    return FormatRealTrim(3, probability);
}

void ttak::SetProbabilityText(const std::string& text, bool percentmode)
{
    bool ok = false, percent = false, exact = false;
    int32_t num = 0, den = 1;
    extended value = 0;
    std::string input;
    // A minus sign counts here as in every number the pupil types: "-0.2" and "1/-3" are
    // negative, so refused below.
    ParseFractionOrPercent(text, ok, num, value, input, percent, exact, den);
    if (!ok) {
        // A refused text changes nothing but valid; the previous probability stays in force.
        valid = false;
        return;
    }
    const bool fraction = text.find('/') != std::string::npos;
    // In percent mode a bare number above 1 is a percentage, so "25" means 0.25, while "0.25" and
    // "1" are taken as they stand. Fractions and texts with a percent sign are not divided again.
    if (!fraction && !percent && percentmode && value > 1)
        value /= 100;
    valid = std::isfinite(double(value)) && value >= 0 && value <= 1;
    if (!valid)
        return;
    // A fraction too large for 32 bits is kept as a decimal.
    isfraction = fraction && exact && den > 0;
    if (isfraction) {
        // The fraction is stored in lowest terms, 2/4 as 1/2, while typedtext keeps what was
        // entered.
        const int32_t g = std::abs(GreatestCommonDivisor(num, den));
        numerator = g > 1 ? num / g : num;
        denominator = g > 1 ? den / g : den;
    } else {
        numerator = 0;
        denominator = 1;
    }
    typedtext = text;
    probability = value;
    ispercentage = percent;
}

void ttak::SetFractionFlags(bool fraction, bool percentage)
{
    isfraction = fraction;
    ispercentage = percentage;
    for (auto& c : children) c->SetFractionFlags(fraction, percentage);
}

// Copies the whole subtree and makes tree the owner of each node. The fields are listed one by
// one, so a new field must be added here or it will be lost in copies.
std::unique_ptr<ttak> ttak::CreateCopy(tboom* tree) const
{
    auto n = std::make_unique<ttak>(tree);
    n->name = name;
    n->typedtext = typedtext;
    n->bandtop = bandtop;
    n->bandbottom = bandbottom;
    n->pathprobability = pathprobability;
    n->count = count;
    n->probability = probability;
    n->numerator = numerator;
    n->denominator = denominator;
    n->isfraction = isfraction;
    n->ispercentage = ispercentage;
    n->valid = valid;
    n->centrey = centrey;
    n->boxtop = boxtop;
    n->leftx = leftx;
    n->rightx = rightx;
    n->nameframe = nameframe;
    n->probabilityframe = probabilityframe;
    n->pathname = pathname;
    n->probabilitytext = probabilitytext;
    n->counttext = counttext;
    n->countwidth = countwidth;
    for (const auto& c : children) n->children.push_back(c->CreateCopy(tree));
    return n;
}

// ----------------------------------------------------------------------------------- tboom

tboom::tboom(canvas::tcanvas* c) : canvas(c)
{
    root = std::make_unique<ttak>(this);
    root->count = total;
    Rebuild();
    Branch(0).name = "A";
    root->CopyTemplate(*root);
    RecomputeCountColumn();
}

std::unique_ptr<tboom> tboom::CreateCopy(const tboom& other)
{
    auto t = std::make_unique<tboom>(other.canvas);
    t->iscopy = true;
    t->steps = other.steps;
    t->branches = other.branches;
    t->builtsteps = other.builtsteps;
    t->builtbranches = other.builtbranches;
    t->buildable = other.buildable;
    t->showpercentages = other.showpercentages;
    t->shownumbers = other.shownumbers;
    t->showtable = other.showtable;
    t->numbersincells = other.numbersincells;
    t->countcolumnwidth = other.countcolumnwidth;
    t->textheight = other.textheight;
    // Replaces the default tree made by the constructor; the copied nodes point to the new owner,
    // not to the source.
    t->root = other.root->CreateCopy(t.get());
    t->total = 1000;
    t->root->count = 1000;
    t->hideprobabilities = false;
    t->showtexts = false;
    t->steplabelprefix.clear();
    // Only a pointer to the source is kept, so the source must outlive any use of it through the
    // copy.
    t->shown = &other;
    return t;
}

void tboom::Rebuild()
{
    root->owner = this;
    // The outcomes number branches to the power of steps. On refusal the nodes and the built
    // values stay as they were, which SaveToStream relies on.
    if (IntPower(steps, branches) > MaxRegularTreeOutcomes) {
        buildable = false;
        refusaltext = TooManyBranchesText;
        return;
    }
    buildable = true;
    refusaltext.clear();
    if (branches != builtbranches || builtsteps != steps) {
        const size_t old = root->children.size();
        root->Resize(branches, steps);
        builtsteps = steps;
        builtbranches = branches;
        // Only a changed number of branches resets the probabilities to equal shares, such as
        // "1/3" for three; a change of steps keeps what was entered.
        if (root->children.size() != old)
            for (auto& c : root->children) c->SetProbabilityText("1/" + std::to_string(branches), false);
    }
    root->CopyTemplate(*root);
    root->UpdateCounts();
}

namespace {

// Exact sum of fractions; false when it leaves 32 bits.
bool AddFraction(int64_t& sn, int64_t& sd, int64_t a, int64_t b)
{
    int64_t n = sn * b + a * sd;
    int64_t d = sd * b;
    int64_t g = std::gcd(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    if (d <= 0 || std::llabs(n) > std::numeric_limits<int32_t>::max() || d > std::numeric_limits<int32_t>::max())
        return false;
    sn = n;
    sd = d;
    return true;
}

// The last branch absorbs the difference, unless it is the one edited; then the first does. With
// three branches, editing 0 or 1 adjusts 2, and editing 2 adjusts 0.
int32_t Complement(const tboom& t, int32_t edited)
{
    const int32_t n = t.FirstStepCount();
    return edited == n - 1 ? 0 : n - 1;
}

// The first-step branches but the complement: their sum, and exactly (sn / sd) when every one
// is a fraction and the sum fits 32 bits (true then).
bool SumOthers(const tboom& t, int32_t complement, int64_t& sn, int64_t& sd, extended& sum)
{
    bool exact = true;
    sn = 0;
    sd = 1;
    sum = 0;
    for (int32_t i = 0; i < t.FirstStepCount(); ++i) {
        if (i == complement)
            continue;
        const ttak& b = t.Branch(i);
        sum += b.probability;
        // The loop goes on after a failure because the decimal sum is still needed; sn / sd is
        // then only partial and must not be used.
        if (!b.isfraction || b.denominator <= 0 || !AddFraction(sn, sd, b.numerator, b.denominator))
            exact = false;
    }
    return exact;
}

}  // namespace

void tboom::CompleteProbabilities(int32_t edited)
{
    const int32_t n = FirstStepCount();
    if (n < 2 || edited < 0 || edited >= n)
        return;
    ttak& e = Branch(edited);
    e.SetFractionFlags(e.isfraction, e.ispercentage);
    const int32_t ci = Complement(*this, edited);
    ttak& c = Branch(ci);
    int64_t sn = 0, sd = 1;
    extended sum = 0;
    if (SumOthers(*this, ci, sn, sd, sum)) {
        // The rest up to 1 has the same denominator: 5/6 leaves 1/6. A rest of zero is stored as
        // 0/1.
        c.numerator = int32_t(sd - sn);
        c.denominator = c.numerator == 0 ? 1 : int32_t(sd);
        c.probability = extended(c.numerator) / extended(c.denominator);
        c.isfraction = true;
    } else {
        c.probability = 1 - sum;
        c.SetFractionFlags(e.isfraction, e.ispercentage);
        // The numerator and denominator were not updated on this path, so the branch must show its
        // decimal value even if the edited one is a fraction.
        c.isfraction = false;
    }
}

bool tboom::EnterProbability(int32_t branch, const std::string& text, bool percentmode)
{
    if (branch < 0 || branch >= FirstStepCount())
        return false;
    ttak& b = Branch(branch);
    // A snapshot for undoing the entry: SetProbabilityText has already overwritten the branch by
    // the time the sum can be checked.
    const ttak kept = [&] {
        ttak k(this);
        k.probability = b.probability;
        k.isfraction = b.isfraction;
        k.numerator = b.numerator;
        k.denominator = b.denominator;
        k.ispercentage = b.ispercentage;
        k.typedtext = b.typedtext;
        return k;
    }();
    b.SetProbabilityText(text, percentmode);
    bool stored = b.valid;
    // With two branches the edited one is the whole sum and was already held to the range 0 to 1.
    if (stored && FirstStepCount() > 2) {
        // The others must leave the complement something: a sum above 1 is refused as any
        // unacceptable entry is.
        int64_t sn = 0, sd = 1;
        extended sum = 0;
        const bool exact = SumOthers(*this, Complement(*this, branch), sn, sd, sum);
        // Exact sums are compared as integers, so 3/4 + 1/2 = 5/4 is refused because 5 > 4.
        // Decimal sums get a tiny tolerance for rounding.
        const bool over = exact ? sn > sd : sum > 1 + 1e-12L;
        if (over) {
            b.probability = kept.probability;
            b.isfraction = kept.isfraction;
            b.numerator = kept.numerator;
            b.denominator = kept.denominator;
            b.ispercentage = kept.ispercentage;
            b.typedtext = kept.typedtext;
            b.valid = false;
            stored = false;
        }
    }
    // Runs after a refusal too, working from the restored value. The deeper levels must receive
    // the new complement before the counts are multiplied out.
    CompleteProbabilities(branch);
    root->CopyTemplate(*root);
    root->UpdateCounts();
    return stored;
}

void tboom::EnterName(int32_t branch, const std::string& text)
{
    if (branch < 0 || branch >= FirstStepCount())
        return;
    Branch(branch).name = text;
    root->CopyTemplate(*root);
}

bool tboom::EnterTotal(const std::string& text)
{
    const std::string t = rtl::Trim(text);
    // Digits only, so signs and decimals are refused but 0 is accepted. The limit of ten
    // characters keeps the conversion within 64 bits; "3000000000" passes here and fails the
    // 32-bit test below.
    if (t.empty() || t.size() > 10 || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return false;
    const int64_t v = std::stoll(t);
    if (v > std::numeric_limits<int32_t>::max())
        return false;
    total = int32_t(v);
    root->count = total;
    root->UpdateCounts();
    return true;
}

void tboom::UpdateCounts() { root->UpdateCounts(); }

void tboom::RecomputeCountColumn()
{
    // Nodes only raise the width, so it must start from 0 to follow texts that became shorter.
    countcolumnwidth = 0;
    root->UpdateCounts();
    countcolumnwidth += 10;
}

void tboom::MeasureTextHeight()
{
    if (canvas)
        textheight = canvas->TextHeight("h");
}

// ------------------------------------------------------------------------------- the file

namespace {

bool RegulartreeReadFlag(stream::Stream& s) { return stream::ReadByte(s) != 0; }

extended RegulartreeReadReal(stream::Stream& s)
{
    const extended v = stream::ReadExtended(s);
    // The test is made on the value as a double, so infinities and NaN in a file are refused
    // before they reach the counts.
    if (!std::isfinite(double(v)))
        throw stream::read_error("not a number");
    return v;
}

}  // namespace

// Reads the fields in exactly the order SaveToStream writes them; a change in one needs the same
// change in the other. Any error throws, and the half-read tree is freed with its pointer.
std::unique_ptr<tboom> tboom::ReadFromStream(stream::Stream& s, canvas::tcanvas* c)
{
    auto t = std::make_unique<tboom>(c);
    t->showtexts = RegulartreeReadFlag(s);
    t->steps = stream::ReadInt32(s);
    t->builtsteps = stream::ReadInt32(s);
    t->branches = stream::ReadInt32(s);
    // Checked before Rebuild, so that bad numbers in a file cannot make it allocate a huge tree.
    if (t->steps < MinRegularTreeSteps || t->steps > MaxRegularTreeSteps || t->branches < MinRegularTreeBranches ||
        t->branches > MaxRegularTreeBranches || t->Outcomes() > MaxRegularTreeOutcomes)
        throw stream::read_error("steps or branches out of range");
    t->reservedflag = RegulartreeReadFlag(s);
    t->shownumbers = RegulartreeReadFlag(s);
    t->showtable = RegulartreeReadFlag(s);
    t->hideprobabilities = RegulartreeReadFlag(s);
    t->numbersincells = RegulartreeReadFlag(s);
    t->steplabelprefix = common::ReadStreamString(s);
    t->total = stream::ReadInt32(s);
    t->reservedreal = RegulartreeReadReal(s);
    t->root = std::make_unique<ttak>(t.get());
    t->root->count = t->total;
    // Zeroing the built values forces Rebuild to create the nodes; the first-step records that
    // follow are read into them, one for each branch.
    t->builtsteps = 0;
    t->builtbranches = 0;
    t->Rebuild();
    for (auto& b : t->root->children) {
        b->name = common::ReadStreamString(s);
        b->typedtext = common::ReadStreamString(s);
        b->pathprobability = RegulartreeReadReal(s);
        b->probability = RegulartreeReadReal(s);
        b->numerator = stream::ReadInt32(s);
        b->denominator = stream::ReadInt32(s);
        b->isfraction = RegulartreeReadFlag(s);
        b->ispercentage = RegulartreeReadFlag(s);
        if (b->isfraction && b->denominator <= 0)
            throw stream::read_error("a fraction without a denominator");
    }
    // The last flag is optional: a stream that ends before it means no percentages.
    t->showpercentages = s.Remaining() > 0 ? RegulartreeReadFlag(s) : false;
    t->root->CopyTemplate(*t->root);
    t->RecomputeCountColumn();
    return t;
}

void tboom::SaveToStream(stream::Stream& s)
{
    // A tree refused as too large still has the structure built last: that is what is written,
    // so that the records match the counts.
    const int32_t st = buildable ? steps : builtsteps;
    const int32_t br = buildable ? branches : builtbranches;
    stream::WriteByte(s, showtexts ? 1 : 0);
    // The steps are written twice because the reader expects a value for steps and one for
    // builtsteps.
    stream::WriteInt32(s, st);
    stream::WriteInt32(s, st);
    stream::WriteInt32(s, br);
    stream::WriteByte(s, reservedflag ? 1 : 0);
    stream::WriteByte(s, shownumbers ? 1 : 0);
    stream::WriteByte(s, showtable ? 1 : 0);
    stream::WriteByte(s, hideprobabilities ? 1 : 0);
    stream::WriteByte(s, numbersincells ? 1 : 0);
    common::WriteStreamString(s, steplabelprefix);
    stream::WriteInt32(s, total);
    stream::WriteExtended(s, reservedreal);
    // Only the first step is stored; the reader regenerates the deeper levels from it.
    for (const auto& b : root->children) {
        common::WriteStreamString(s, b->name);
        common::WriteStreamString(s, b->typedtext);
        stream::WriteExtended(s, b->pathprobability);
        stream::WriteExtended(s, b->probability);
        stream::WriteInt32(s, b->numerator);
        stream::WriteInt32(s, b->denominator);
        stream::WriteByte(s, b->isfraction ? 1 : 0);
        stream::WriteByte(s, b->ispercentage ? 1 : 0);
    }
    stream::WriteByte(s, showpercentages ? 1 : 0);
    root->CopyTemplate(*root);
    RecomputeCountColumn();
}

void tboom::SaveToFile(const std::string& path)
{
    // Everything is written to memory first, so a failure while serialising leaves the file
    // untouched. The filename changes only after the save has returned.
    stream::MemoryStream m;
    SaveToStream(m);
    const std::vector<uint8_t>& bytes = m.Bytes();
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
    filename = path;
}

canvas::TColor RegularTreeColour(int32_t index)
{
    static constexpr canvas::TColor palette[12] = {
        canvas::clGreen, canvas::clRed,    canvas::clBlue,   canvas::clMaroon,  canvas::clLime,    canvas::clOlive,
        canvas::clNavy,  canvas::clPurple, canvas::clTeal,   canvas::clYellow,  canvas::clFuchsia, canvas::clAqua};
    // The double remainder brings negative indexes into range too: -1 gives entry 11, and 12
    // starts again at 0.
    return palette[size_t(((index % 12) + 12) % 12)];
}

}  // namespace stats
