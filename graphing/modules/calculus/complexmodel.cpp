/*
 * Holds a complex function with its two planes, grid counts and branch cut, reads and writes it as
 * a document, and computes w = f(z) from the compiled formula. Compiling turns the formula into a
 * string of one-byte instructions; evaluation runs these on a small stack of complex numbers. A
 * formula that contains i compiles only while a tcomplexunit keeps that name in the table, but
 * evaluating it needs just the code, the constants and the cut angle. The arithmetic functions
 * return false for an undefined result, and the evaluator then gives up on that point.
 */
#include "graphing/modules/calculus/complexmodel.h"

#include <cmath>
#include <filesystem>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "graphing/formula/funtab1.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/documentfile.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

// Owns the model: assigning another one destroys the old, and plain pointers or references into it
// dangle from then on.
std::unique_ptr<tcomplexobject> currentComplexModel;

namespace {

constexpr size_t MaxComplexFileBytes = size_t(16) << 20;
constexpr extended ComplexmodelTwoPi = 2 * 3.14159265358979323846264338327950288L;
constexpr extended Pi = 3.14159265358979323846264338327950288L;
constexpr extended Overflow = 1e100L;
// Compared with a plain size in some places and with a squared one in others, where it stands for
// a size of 1e-15.
constexpr extended Tiny = 1e-30L;
constexpr int StackSlots = 25;
// Beyond these a stored count can only be damage: the dialog offers far fewer, and a drawing
// samples pointsPerLine * 121 points per figure.
constexpr int32_t MaxGridCount = 1000;
constexpr int32_t MaxPointsPerLine = 1000;

std::string FilePart(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::unique_ptr<t_assen> PlaneAxes(const char* from, const char* to, const char* xname, const char* yname)
{
    auto a = t_assen::CreateWithRanges(from, to, from, to);
    a->xname = xname;
    a->yname = yname;
    return a;
}

// Used when a formula is read from a stream. ComplexCompileAxes sets the same names for
// CompileComplexFormula, so a change to one belongs in the other.
tcompileoptions ComplexCompileOptions()
{
    tcompileoptions o;
    o.horizontal = "z";
    o.vertical.clear();
    o.equationsallowed = false;
    return o;
}

// A refused or failed read may leave the model half filled; it is destroyed here and the caller
// gets a null pointer.
std::unique_ptr<tcomplexobject> ReadModel(stream::Stream& s, const std::string& source)
{
    auto m = std::make_unique<tcomplexobject>();
    if (!ReadDocument([&] { return m->ReadFromStream(s); }, source))
        return nullptr;
    return m;
}

// Rounds half to even into 32 bits; false when the value does not fit.
bool RoundToInt32(extended v, int64_t& n)
{
    // Written as a negation so that NaN fails too. It must come before the cast, which is
    // undefined for values that do not fit.
    if (!(std::fabs(v) < 2147483648.0L))
        return false;
    n = int64_t(std::nearbyint(v));
    // Rounding can still step over the edge: 2147483647.6 passes the first test and becomes
    // 2147483648, which is refused here.
    return n >= INT32_MIN && n <= INT32_MAX;
}

tcomplex Mul(tcomplex a, tcomplex b) { return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im}; }

// Multiplies by the conjugate of b and divides by |b|^2, so a b of size 1e-15 or less counts as
// zero. For 1 / i, d is 1 and the result is 0 - 1i.
bool Div(tcomplex a, tcomplex b, tcomplex& w)
{
    const extended d = b.re * b.re + b.im * b.im;
    if (!(d > Tiny))
        return false;
    w = {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
    return true;
}

// a^n by squaring, lowest bit first.
tcomplex BinaryPower(tcomplex a, uint64_t n)
{
    // Starting from 1 makes n = 0 give 1, also for a = 0. For n = 5, binary 101, r takes a, then
    // skips a^2, then takes a^4.
    tcomplex r{1, 0};
    while (n != 0) {
        if (n & 1)
            r = Mul(r, a);
        n >>= 1;
        // No squaring after the last bit: the result would not be used and might overflow.
        if (n != 0)
            a = Mul(a, a);
    }
    return r;
}

// 1 / r, undefined when |r|^2 is at most the limit.
bool Reciprocal(tcomplex r, extended limit, tcomplex& w)
{
    const extended d = r.re * r.re + r.im * r.im;
    if (!(d > limit))
        return false;
    w = {r.re / d, -r.im / d};
    return true;
}

// Sine is (e^(iz) - e^(-iz)) / 2i. Dividing by i swaps the parts and turns one sign, hence the
// imaginary parts in the real result. One of the two exponentials refuses when the imaginary part
// of z is beyond 20 in size, so the sine is undefined there.
bool Sine(tcomplex z, tcomplex& w)
{
    tcomplex e1, e2;
    if (!ComplexExpI(z, e1) || !ComplexExpI({-z.re, -z.im}, e2))
        return false;
    w = {(e1.im - e2.im) / 2, (e2.re - e1.re) / 2};
    return true;
}

bool Cosine(tcomplex z, tcomplex& w)
{
    tcomplex e1, e2;
    if (!ComplexExpI(z, e1) || !ComplexExpI({-z.re, -z.im}, e2))
        return false;
    w = {(e1.re + e2.re) / 2, (e1.im + e2.im) / 2};
    return true;
}

// Half the sum or half the difference of e^z and e^(-z), as the flag tells. Defined while the real
// part of z is at most 20 in size.
bool Sinh(tcomplex z, tcomplex& w, bool cosh)
{
    tcomplex e1, e2;
    if (!ComplexExp(z, e1) || !ComplexExp({-z.re, -z.im}, e2))
        return false;
    w = cosh ? tcomplex{(e1.re + e2.re) / 2, (e1.im + e2.im) / 2} : tcomplex{(e1.re - e2.re) / 2, (e1.im - e2.im) / 2};
    return true;
}

// The imaginary part is the angle counted from the cut: with cut 0, ln(-i) is 0 + (3 pi / 2) i and
// not -pi / 2.
bool Logarithm(tcomplex z, extended cut, tcomplex& w)
{
    extended r, theta;
    ComplexToPolar(z, cut, r, theta);
    if (r < Tiny)
        return false;
    w = {std::log(r), theta};
    return true;
}

// The trigonometric and hyperbolic quotients: numerator and denominator from sin and cos (or
// sinh and cosh), or 1 over one of them.
bool Quotient(uint8_t op, tcomplex z, tcomplex& w)
{
    tcomplex s, c;
    const bool hyperbolic = op == 140 || op == 141;
    if (hyperbolic ? !Sinh(z, s, false) || !Sinh(z, c, true) : !Sine(z, s) || !Cosine(z, c))
        return false;
    // A pole needs no test here, since Div refuses a denominator near 0: code 147 at z = 0 divides
    // cosine 1 by sine 0 and is undefined.
    switch (op) {
    case 140:
    case 146: return Div(s, c, w);
    case 141:
    case 147: return Div(c, s, w);
    case 142: return Div({1, 0}, s, w);
    case 143: return Div({1, 0}, c, w);
    default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- the model

tcomplexobject::tcomplexobject()
    : domainAxes(PlaneAxes("-4", "4", "x", "y")), rangeAxes(PlaneAxes("-16", "16", "u", "v")),
      formula(std::make_unique<tfunctie>())
{
    SetCut(0);
}

tcomplexobject::~tcomplexobject() = default;

// The two angles must change together, so set the cut through this method. Angles run from
// cutAngle up to, but not including, cutEnd.
void tcomplexobject::SetCut(extended angle)
{
    cutAngle = angle;
    cutEnd = angle + ComplexmodelTwoPi;
}

std::unique_ptr<tcomplexobject> tcomplexobject::Create() { return std::make_unique<tcomplexobject>(); }

// Builds z^2 as an edit tree: the text z, under it a power node, and under that the text 2. The
// nodes are added by hand, so the empty flag and compiledok have to be set here as well; the
// formula holds no i and needs no tcomplexunit.
std::unique_ptr<tcomplexobject> tcomplexobject::CreateDefault()
{
    auto m = Create();
    m->formula = CreateFunctieFromText("z", nullptr);
    CreateChildNode(EditText, CreateChildNode(EditPower, m->formula->edittree.get(), ""), "2");
    m->formula->empty = false;
    CompileComplexFormula(*m->formula);
    m->formula->compiledok = !m->formula->code.empty();
    return m;
}

// Axes and formula are copied as objects of their own, the rest field by field. A new field has to
// be added here as well as in ReadFromStream and SaveToStream.
std::unique_ptr<tcomplexobject> tcomplexobject::CreateCopy(const tcomplexobject& source)
{
    auto m = Create();
    m->filePath = source.filePath;
    m->domainAxes = CopyAxes(*source.domainAxes);
    m->rangeAxes = CopyAxes(*source.rangeAxes);
    m->formula = CopyFunctie(*source.formula);
    m->polarCircles = source.polarCircles;
    m->polarRays = source.polarRays;
    m->spareText = source.spareText;
    m->spareValue = source.spareValue;
    m->pointsPerLine = source.pointsPerLine;
    m->cutText = source.cutText;
    m->SetCut(source.cutAngle);
    m->horizontalLines = source.horizontalLines;
    m->verticalLines = source.verticalLines;
    m->fileName = source.fileName;
    return m;
}

// The order of the reads is the file format and must match SaveToStream. A newer version is
// refused before anything changes, but a later failure throws with part of the fields already
// replaced, so read into a fresh model.
bool tcomplexobject::ReadFromStream(stream::Stream& s)
{
    const int32_t version = stream::ReadInt32(s);
    if (RefusedAsNewer(version))
        return false;
    ReadVersion = version;
    domainAxes = t_assen::CreateFromStream(s, version);
    rangeAxes = t_assen::CreateFromStream(s, version);
    {
        // A formula with i compiles only while the name is known, also at start-up.
        const tcomplexunit unit;
        // The name i goes out of the table again at the end of this block, if this unit put it
        // there.
        const tcompileoptions options = ComplexCompileOptions();
        formula = CreateFunctieFromStream(s, version, &options);
    }
    // Checks the counts before they steer loops and sizes. Grid counts may be 0, which draws no
    // lines; pointsPerLine is at least 1.
    auto count = [&](int32_t low, int32_t high) {
        const int32_t v = stream::ReadInt32(s);
        if (v < low || v > high)
            throw stream::read_error("impossible count");
        return v;
    };
    polarCircles = count(0, MaxGridCount);
    polarRays = count(0, MaxGridCount);
    spareText = ReadShortString(s);
    spareValue = stream::ReadExtended(s);
    pointsPerLine = count(1, MaxPointsPerLine);
    cutText = ReadShortString(s);
    const extended cut = stream::ReadExtended(s);
    // An infinite or NaN cut gives no range into which an angle could be turned.
    if (!std::isfinite(cut))
        throw stream::read_error("impossible cut");
    SetCut(cut);
    horizontalLines = count(0, MaxGridCount);
    verticalLines = count(0, MaxGridCount);
    // Leftover bytes mean that the data does not have the layout just read, even though each field
    // looked acceptable.
    if (s.Remaining() != 0)
        throw stream::read_error("bytes after the document");
    return true;
}

// Writes the current FileVersion, whatever version was read. The end of the cut range is not
// stored, as SetCut derives it from the angle.
void tcomplexobject::SaveToStream(stream::Stream& s)
{
    stream::WriteInt32(s, FileVersion);
    domainAxes->SaveToStream(s);
    rangeAxes->SaveToStream(s);
    WriteFunctie(s, *formula);
    stream::WriteInt32(s, polarCircles);
    stream::WriteInt32(s, polarRays);
    WriteShortString(s, spareText);
    stream::WriteExtended(s, spareValue);
    stream::WriteInt32(s, pointsPerLine);
    WriteShortString(s, cutText);
    stream::WriteExtended(s, cutAngle);
    stream::WriteInt32(s, horizontalLines);
    stream::WriteInt32(s, verticalLines);
}

std::unique_ptr<tcomplexobject> tcomplexobject::CreateFromFile(const std::string& path)
{
    auto bytes = ReadDocumentBytes(path, MaxComplexFileBytes);
    if (!bytes)
        return nullptr;
    auto m = ReadModel(*bytes, path);
    // Path and name are not part of the stream, so they are filled in after a successful read.
    if (m) {
        m->filePath = path;
        m->fileName = FilePart(path);
    }
    return m;
}

std::unique_ptr<tcomplexobject> tcomplexobject::CreateFromURL(const std::string& address)
{
    stream::MemoryStream s;
    if (!common::DownloadToStream(address, s)) {
        ShowMessageKind(common::CannotBeReadMessage(address), common::mtError, common::mbOK);
        return nullptr;
    }
    auto m = ReadModel(s, address);
    // The address becomes the file path, by which NeedsSaveName later knows that there is no local
    // file to write back to.
    if (m)
        m->filePath = address;
    return m;
}

// The document is built in memory first, and path and name change only after the write succeeded,
// so a failed save leaves the model tied to its old file.
bool tcomplexobject::SaveToFile(const std::string& path, std::string& error)
{
    stream::MemoryStream s;
    SaveToStream(s);
    if (!SaveDocumentBytes(path, s, error))
        return false;
    filePath = path;
    fileName = FilePart(path);
    return true;
}

bool tcomplexobject::NeedsSaveName() const
{
    std::string address = filePath;
    return filePath.empty() || common::IsWebAddress(address);
}

// ---------------------------------------------------------------- the name i

tcomplexunit::tcomplexunit()
{
    // Units may be nested: the inner one finds the name present and does not own it. The unit that
    // added the name must therefore outlive the others, which nested scopes ensure.
    if (Registered())
        return;
    NameTable().Toevoegendomein("i", ImaginaryUnitCode);
    added_ = true;
}

tcomplexunit::~tcomplexunit()
{
    if (added_)
        NameTable().verwijderdomein(ImaginaryUnitCode);
}

// Looks for the code with no arguments, not for the letter.
bool tcomplexunit::Registered()
{
    const TNameTable& t = NameTable();
    for (int i = 0; i < t.Count(); ++i)
        if (t.Entry(i).code == ImaginaryUnitCode && t.Entry(i).argcount == 0)
            return true;
    return false;
}

// Starts from the default axes and clears the other names, so that z is the one variable name they
// offer.
std::unique_ptr<t_assen> ComplexCompileAxes()
{
    auto a = DefaultAxes();
    a->xname = "z";
    a->yname.clear();
    a->equationname.clear();
    a->extraname.clear();
    return a;
}

// Keep a tcomplexunit alive during the call when the formula may contain i.
bool CompileComplexFormula(tfunctie& f) { return CompileForAxes(f, *ComplexCompileAxes(), false); }

// ---------------------------------------------------------------- complex arithmetic

bool ComplexExp(tcomplex z, tcomplex& w)
{
    // e^20 is about 4.9e8; beyond that the value counts as undefined, and so does NaN, which fails
    // the comparison. Below -20 the size is under 2.1e-9 and the result is set to 0.
    if (!(z.re <= 20))
        return false;
    if (z.re < -20) {
        w = {0, 0};
        return true;
    }
    const extended e = std::exp(z.re);
    w = {e * std::cos(z.im), e * std::sin(z.im)};
    return true;
}

// e^(iz) has size e^(-im z), so the limits of ComplexExp apply here to the imaginary part with its
// sign turned.
bool ComplexExpI(tcomplex z, tcomplex& w)
{
    if (!(z.im >= -20))
        return false;
    if (z.im > 20) {
        w = {0, 0};
        return true;
    }
    const extended e = std::exp(-z.im);
    w = {e * std::cos(z.re), e * std::sin(z.re)};
    return true;
}

void ComplexToPolar(tcomplex z, extended cut, extended& r, extended& theta)
{
    r = std::sqrt(z.re * z.re + z.im * z.im);
    // Almost on the vertical axis the quotient im / re would divide by zero or nearly so, and the
    // angle is set directly.
    if (std::fabs(z.re) < Tiny && 1000 * std::fabs(z.re) <= std::fabs(z.im))
        theta = z.im > 0 ? Pi / 2 : -Pi / 2;  // the origin too
    else
        theta = std::atan(z.im / z.re) + (z.re < 0 ? Pi : 0);
    // The arctangent covers half a turn, and pi is added for the left half: -1 - i gives pi / 4 +
    // pi = 5 pi / 4. With cut 0, 1 - i gives -pi / 4, which the step below turns into 7 pi / 4.
    if (!std::isfinite(theta) || !std::isfinite(cut))
        return;
    // Whole turns at once, so that a cut far from 0 does not take a turn at a time.
    if (theta < cut || theta >= cut + ComplexmodelTwoPi)
        theta -= std::floor((theta - cut) / ComplexmodelTwoPi) * ComplexmodelTwoPi;
    // Mends what rounding in the division left just outside the range. The limit of 4 turns ends
    // the loop even for a cut so large that adding 2 pi changes nothing.
    for (int i = 0; i < 4 && theta < cut; ++i)
        theta += ComplexmodelTwoPi;
    for (int i = 0; i < 4 && theta >= cut + ComplexmodelTwoPi; ++i)
        theta -= ComplexmodelTwoPi;
}

tcomplex PolarToComplex(extended r, extended theta) { return {r * std::cos(theta), r * std::sin(theta)}; }

// Takes the exponent as a whole number, its real part rounded, and multiplies repeatedly, so the
// cut plays no part. An exponent of 0 is undefined here, unlike in ComplexIntPower, where a
// numerator of 0 gives 1.
bool ComplexPower(tcomplex a, tcomplex b, tcomplex& w)
{
    if (!(std::fabs(b.re) + std::fabs(b.im) >= Tiny))
        return false;
    int64_t n = 0;
    if (!RoundToInt32(b.re, n))
        return false;
    // The sign is turned in 64 bits, as -2147483648 has no positive counterpart in 32.
    const tcomplex r = BinaryPower(a, uint64_t(n < 0 ? -n : n));
    if (b.re < 0)
        return Reciprocal(r, Tiny, w);
    w = r;
    return true;
}

bool ComplexIntPower(tcomplex a, extended p, extended q, extended cut, tcomplex& w)
{
    int64_t np = 0, nq = 0;
    if (!RoundToInt32(p, np) || !RoundToInt32(q, nq) || nq == 0)
        return false;
    if (np == 0) {
        w = {1, 0};
        return true;
    }
    // A whole power needs no angle. The limit of 0 lets small bases through: 1e-10 to the power -2
    // gives 1e20, which ComplexPower would refuse.
    if (nq == 1) {
        const tcomplex r = BinaryPower(a, uint64_t(np < 0 ? -np : np));
        if (np < 0)
            return Reciprocal(r, 0, w);
        w = r;
        return true;
    }
    // A fraction: exp((p/q) ln a) on the model's branch, as the square root is.
    const extended e = extended(np) / extended(nq);
    // The angle is taken from the cut and then multiplied, so one root is chosen: -8 to the power
    // 1/3 with cut 0 has angle pi and gives 2 at angle pi / 3, about 1 + 1.73i, and not -2.
    extended r, theta;
    ComplexToPolar(a, cut, r, theta);
    if (r < Tiny) {
        if (e < 0)
            return false;
        w = {0, 0};
        return true;
    }
    w = PolarToComplex(std::pow(r, e), theta * e);
    return true;
}

// Runs the code in postfix order: operands are pushed, operators replace them by their result. The
// codes 100, 100, 130 push z twice and multiply, so z = 1 + i gives 2i. w is written only when the
// whole formula is defined.
bool EvaluateComplex(const tcomplexobject& model, tcomplex z, tcomplex& w)
{
    const tfunctie& f = *model.formula;
    const std::string& code = f.code;
    const extended cut = model.cutAngle;
    const size_t kn = f.constants.size();
    // Slot 0 stays unused, so top is both the number of values and the index of the last one.
    tcomplex st[StackSlots + 1];
    int top = 0;
    auto push = [&](tcomplex v) {
        if (top >= StackSlots)
            return false;
        st[++top] = v;
        return true;
    };
    if (code.empty())
        return false;
    for (const char ch : code) {
        const uint8_t op = uint8_t(ch);
        if (op == 0)
            break;
        bool ok = true;
        // These codes are themselves the index of a constant; one beyond the list makes the result
        // undefined.
        if (op >= 1 && op <= 31) {
            ok = op < kn && push({f.constants[op], 0});
        } else if (op == 100) {
            ok = push(z);
        } else if (op == 102 || op == ImaginaryUnitCode) {
            ok = push({0, 1});
        } else if (op == 163) {
            ok = push({std::exp(extended(1)), 0});
        } else if (op == 180) {
            ok = push({Pi, 0});
        } else if (op == 128 || op == 129 || op == 130 || op == 131 || op == 200 || op == 132) {
            if (top < 2)
                return false;
            // The left operand was pushed first and lies below the right one, which matters for
            // minus, division and power.
            const tcomplex a = st[top - 1], b = st[top];
            tcomplex r;
            switch (op) {
            case 128: r = {a.re - b.re, a.im - b.im}; break;
            case 129: r = {a.re + b.re, a.im + b.im}; break;
            case 130: r = Mul(a, b); break;
            case 132: ok = ComplexPower(a, b, r); break;
            default: ok = Div(a, b, r); break;
            }
            st[--top] = r;
        } else if (op == 183) {
            if (top < 3)
                return false;
            // base, denominator, numerator (on top)
            tcomplex r;
            ok = ComplexIntPower(st[top - 2], st[top].re, st[top - 1].re, cut, r);
            top -= 2;
            st[top] = r;
        } else {
            // All remaining codes take one operand; an unknown one ends up here too and is refused
            // by the default case.
            if (top < 1)
                return false;
            tcomplex& x = st[top];
            tcomplex r;
            switch (op) {
            case 158: r = {-x.re, -x.im}; break;
            case 161: r = x; break;  // unary plus
            case 137: r = {std::sqrt(x.re * x.re + x.im * x.im), 0}; break;
            case 138: ok = Sinh(x, r, false); break;
            case 139: ok = Sinh(x, r, true); break;
            case 144: ok = Sine(x, r); break;
            case 145: ok = Cosine(x, r); break;
            case 140:
            case 141:
            case 142:
            case 143:
            case 146:
            case 147: ok = Quotient(op, x, r); break;
            case 148: ok = ComplexExp(x, r); break;
            case 149: ok = Logarithm(x, cut, r); break;
            case 150:
                // The decimal logarithm, as log means everywhere else in the program.
                ok = Logarithm(x, cut, r);
                r = {r.re / std::log(extended(10)), r.im / std::log(extended(10))};
                break;
            // Half the angle from the cut decides which of the two roots is meant: -4 with cut 0
            // has angle pi and gives 2i.
            case 151: {
                extended m, theta;
                ComplexToPolar(x, cut, m, theta);
                r = PolarToComplex(std::sqrt(m), theta / 2);
                break;
            }
            case 152: r = {x.re * x.re - x.im * x.im, 2 * x.re * x.im}; break;
            default: ok = false; break;  // no complex meaning
            }
            x = r;
        }
        if (!ok || top < 1)
            return false;
        // Tested after every instruction, so that an overflow or NaN stops the evaluation at once
        // instead of reaching the pixel conversion.
        const tcomplex& t = st[top];
        if (!(std::fabs(t.re) + std::fabs(t.im) <= Overflow))
            return false;
    }
    // Operands left over mean that the code is not one complete expression.
    if (top != 1)
        return false;
    w = st[1];
    return true;
}

}  // namespace graphing
