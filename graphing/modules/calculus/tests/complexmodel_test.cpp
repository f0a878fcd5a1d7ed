// The complex evaluator held against std::complex, its limits and branch, and the ".cmp" file:
// what a save and a read give back, and the files and addresses that are refused.
#include "graphing/modules/calculus/complexmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/graphdocument.h"
#include "platform/stream/stream.h"
#include "testsupport/fuzzseeds.h"

namespace graphing {
namespace complexmodel_test {

namespace fs = std::filesystem;
using cx = std::complex<long double>;
// The same constant is passed to SetCut and compared with what a read returns, so the checks on
// cutAngle and cutEnd can ask for exact equality.
constexpr long double Pi = 3.14159265358979323846264338327950288L;

// A model whose formula is the text, compiled while i is known.
std::unique_ptr<tcomplexobject> ModelOf(const std::string& text, extended cut = 0)
{
    // Lives only until the function returns. Compiling needs the name i; evaluating afterwards
    // works on the compiled code, so the callers hold no unit of their own.
    const tcomplexunit unit;
    auto m = tcomplexobject::Create();
    m->formula = CreateFunctieFromText(text, nullptr);
    // EXPECT and not ASSERT, because ASSERT contains a plain return and this function returns a
    // value. After a failed compile the model is still handed back.
    EXPECT_TRUE(CompileComplexFormula(*m->formula)) << text;
    m->SetCut(cut);
    return m;
}

bool At(const tcomplexobject& m, tcomplex z, tcomplex& w) { return EvaluateComplex(m, z, w); }

// The logarithm with its argument moved into [cut, cut + 2 pi).
cx LogOnCut(cx z, long double cut)
{
    // std::arg answers between -pi and pi. For z = -i and cut 0 that is -pi/2, and one turn added
    // gives 3 pi/2.
    long double a = std::arg(z);
    while (a < cut)
        a += 2 * Pi;
    // The upper end is excluded: an argument equal to cut + 2 pi becomes cut itself. With cut 0
    // this loop matters only when a tiny negative argument rounds up to a full turn.
    while (a >= cut + 2 * Pi)
        a -= 2 * Pi;
    return {std::log(std::abs(z)), a};
}

TEST(ComplexEvaluator, MatchesStdComplexOnAGrid)
{
    struct tcase {
        const char* text;
        std::function<cx(cx)> f;
    };
    // Roots and broken powers are expected through LogOnCut, because std::sqrt has its branch cut
    // along the negative real axis. At z = -i the cut at 0 halves 3 pi/2 to 3 pi/4, while
    // std::sqrt halves -pi/2 to -pi/4, which is the opposite sign.
    const tcase cases[] = {
        {"sin(z)", [](cx z) { return std::sin(z); }},
        {"cos(z)", [](cx z) { return std::cos(z); }},
        {"tan(z)", [](cx z) { return std::tan(z); }},
        {"sinh(z)", [](cx z) { return std::sinh(z); }},
        {"cosh(z)", [](cx z) { return std::cosh(z); }},
        {"tanh(z)", [](cx z) { return std::tanh(z); }},
        {"exp(z)", [](cx z) { return std::exp(z); }},
        {"e^z", [](cx z) { return std::exp(z); }},
        {"ln(z)", [](cx z) { return LogOnCut(z, 0); }},
        {"log(z)", [](cx z) { return LogOnCut(z, 0) / std::log(10.0L); }},
        {"sqrt(z)", [](cx z) { return std::exp(LogOnCut(z, 0) / 2.0L); }},
        {"z^0.5", [](cx z) { return std::exp(LogOnCut(z, 0) / 2.0L); }},
        {"z^(2/3)", [](cx z) { return std::exp(LogOnCut(z, 0) * (2.0L / 3)); }},
        {"z^3 - 2z + i", [](cx z) { return z * z * z - 2.0L * z + cx(0, 1); }},
        {"z^(-2)", [](cx z) { return 1.0L / (z * z); }},
        {"(z + i)/(z - 2i)", [](cx z) { return (z + cx(0, 1)) / (z - cx(0, 2)); }},
        {"-z*z*\x1e", [](cx z) { return -z * z * Pi; }},
        {"1/z + 3", [](cx z) { return 1.0L / z + 3.0L; }},
    };
    for (const tcase& c : cases) {
        auto m = ModelOf(c.text);
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j) {
                // The offsets keep all 49 points off both axes; the nearest to the origin is 0.05
                // + 0.03i. So no point meets the pole of 1/z or lies on the cut, where the last
                // bit would decide the branch, and the parts stay below 2.2, far from the limit of
                // exp.
                const cx z(i * 0.7L + 0.05L, j * 0.6L + 0.03L);
                tcomplex w;
                ASSERT_TRUE(At(*m, {z.real(), z.imag()}, w)) << c.text << " at " << i << "," << j;
                const cx expect = c.f(z);
                // Relative for large results and absolute near zero: a value of size 99 may differ
                // by 1e-10, a value of 0 by 1e-12.
                const long double tol = 1e-12L * (1 + std::abs(expect));
                EXPECT_NEAR(double(w.re), double(expect.real()), double(tol)) << c.text << " at " << i << "," << j;
                EXPECT_NEAR(double(w.im), double(expect.imag()), double(tol)) << c.text << " at " << i << "," << j;
            }
    }
}

TEST(ComplexEvaluator, KnownValuesAndLimits)
{
    struct tcase {
        const char* text;
        tcomplex z;
        extended cut;
        bool defined;
        tcomplex w;
    };
    // Each limit has a row on either side of it: exp at 20 and 20.5, and z^100 and z^200 at z =
    // 10. For ln(-1) the argument pi is kept with the cut at 0, but with the cut at -pi it is the
    // excluded end and becomes -pi. Rows marked false leave w empty, as it is not compared.
    const tcase cases[] = {
        {"cos(z)", {1, 1}, 0, true, {0.83373002513114904888L, -0.98889770576286509638L}},
        {"sin(z)", {1, 1}, 0, true, {1.29845758141597729483L, 0.63496391478473610826L}},
        {"ln(z)", {-1, 0}, 0, true, {0, Pi}},
        {"ln(z)", {-1, 0}, -Pi, true, {0, -Pi}},
        {"ln(z)", {0, 0}, 0, false, {}},
        {"ln(z)", {1e-31L, 0}, 0, false, {}},
        {"sqrt(z)", {-4, 0}, 0, true, {0, 2}},
        {"sqrt(z)", {0, 0}, 0, true, {0, 0}},
        {"exp(z)", {20, 0}, 0, true, {std::exp(20.0L), 0}},
        {"exp(z)", {20.5L, 0}, 0, false, {}},
        {"exp(z)", {-30, 1}, 0, true, {0, 0}},
        {"sin(z)", {0, 20.5L}, 0, false, {}},
        {"cos(z)", {0, -20.5L}, 0, false, {}},
        {"1/(1 + i)", {3, 4}, 0, true, {0.5, -0.5}},
        {"z^(-1)", {1, 1}, 0, true, {0.5, -0.5}},
        {"1/z", {0, 0}, 0, false, {}},
        {"z^(-1)", {0, 0}, 0, false, {}},
        {"z^0", {0, 0}, 0, true, {1, 0}},
        {"z^0", {-3, 2}, 0, true, {1, 0}},
        // z^0.5 is exp(0.5 ln z), so undefined where ln is.
        {"z^0.5", {0, 0}, 0, false, {}},
        // Any step above 1e100 is undefined, also when a later one makes it small again.
        {"z^200*0", {10, 0}, 0, false, {}},
        {"z^100*0", {10, 0}, 0, true, {0, 0}},
        // Codes without a complex meaning are undefined.
        {"arctan(z)", {0.5, 0}, 0, false, {}},
        {"abs(z)", {3, 4}, 0, true, {5, 0}},
        {"+z", {2, 3}, 0, true, {2, 3}},
    };
    for (const tcase& c : cases) {
        // Formulas such as arctan(z) must still compile, since ModelOf expects success; that they
        // are undefined only shows when they are evaluated.
        auto m = ModelOf(c.text, c.cut);
        tcomplex w;
        const bool ok = At(*m, c.z, w);
        ASSERT_EQ(ok, c.defined) << c.text << " at (" << double(c.z.re) << ", " << double(c.z.im) << ")";
        if (!ok)
            continue;
        // The tolerance is absolute. For exp(20), about 4.85e8, it is finer than the spacing of
        // doubles, so the two must be equal as doubles; for exp(-30 + i) the true size, about
        // 9.4e-14, lies within it, so 0 and the exact value both pass.
        EXPECT_NEAR(double(w.re), double(c.w.re), 1e-12) << c.text;
        EXPECT_NEAR(double(w.im), double(c.w.im), 1e-12) << c.text;
    }
}

TEST(ComplexEvaluator, ArgumentsLieOnTheCut)
{
    extended r, theta;
    // The same point under two cuts: -pi/2 lies below a cut at 0 and moves up to 3 pi/2, but it
    // already lies in the interval that starts at -pi.
    ComplexToPolar({0, -1}, 0, r, theta);
    EXPECT_NEAR(double(theta), double(3 * Pi / 2), 1e-15);
    ComplexToPolar({0, -1}, -Pi, r, theta);
    EXPECT_NEAR(double(theta), double(-Pi / 2), 1e-15);
    ComplexToPolar({0, 0}, 0, r, theta);
    EXPECT_NEAR(double(theta), double(3 * Pi / 2), 1e-15);  // the origin counts as -pi/2
    ComplexToPolar({1, 0}, 0, r, theta);
    // The start of the interval belongs to it, so the positive real axis gives exactly 0 and not 2
    // pi.
    EXPECT_EQ(theta, 0);
    // A cut far away still ends at once, inside its interval.
    ComplexToPolar({-1, 0}, 1e6L, r, theta);
    // About 159155 turns separate this cut from the plain argument pi. Both ends are checked,
    // since a result one turn off would still have the right cosine.
    EXPECT_GE(theta, 1e6L);
    EXPECT_LT(theta, 1e6L + 2 * Pi);
    // The cosine is flat around -1, so this tolerance still accepts an angle that is off by about
    // 4e-5.
    EXPECT_NEAR(double(std::cos(theta)), -1, 1e-9);
}

TEST(ComplexEvaluator, PowersAreBinary)
{
    tcomplex w;
    // (1 + i)^2 is 2i, and squared again that is -4.
    ASSERT_TRUE(ComplexPower({1, 1}, {4, 7}, w));  // the imaginary part of the exponent plays no part
    EXPECT_NEAR(double(w.re), -4, 1e-15);
    EXPECT_NEAR(double(w.im), 0, 1e-15);
    // The function itself refuses an exponent of 0, although the formula z^0 evaluates to 1 in the
    // table of limits. A caller has to treat that exponent separately.
    EXPECT_FALSE(ComplexPower({1, 1}, {0, 0}, w));
    EXPECT_FALSE(ComplexPower({0, 0}, {-2, 0}, w));
    EXPECT_FALSE(ComplexPower({2, 0}, {5e9L, 0}, w));
    ASSERT_TRUE(ComplexPower({2, 0}, {-3, 0}, w));
    // 1/8 has an exact binary form, so no tolerance is needed.
    EXPECT_EQ(w.re, 0.125L);
    // The exponent is a multiple of 4 and i^4 is 1, so the result is 1. By repeated squaring this
    // takes 21 squarings, as 4000000 lies below 2^22, instead of millions of products.
    ASSERT_TRUE(ComplexIntPower({0, 1}, 4000000, 1, 0, w));
    EXPECT_NEAR(double(w.re), 1, 1e-12);
    // The stack holds 25 values.
    std::string deep = "z", deeper = "z";
    // Each "1+(" leaves its 1 waiting on the stack while the part in brackets is worked out. With
    // 24 of them and the z inside, exactly 25 values are held at once.
    for (int i = 0; i < 24; ++i)
        deep = "1+(" + deep + ")";
    // One level more needs a 26th value. The text still compiles, and the evaluation has to answer
    // false instead of writing past the stack.
    for (int i = 0; i < 25; ++i)
        deeper = "1+(" + deeper + ")";
    auto m = ModelOf(deep);
    ASSERT_TRUE(At(*m, {0, 0}, w));
    // At z = 0 the result is the number of ones, which shows that every level was added.
    EXPECT_EQ(w.re, 24);
    EXPECT_FALSE(At(*ModelOf(deeper), {0, 0}, w));
}

TEST(ComplexEvaluator, TheNameIStaysInTheModule)
{
    EXPECT_FALSE(tcomplexunit::Registered());
    {
        const tcomplexunit unit;
        EXPECT_TRUE(tcomplexunit::Registered());
        {
            // The inner unit ends first, and its end must not take the name away from the outer
            // one. Units nest, so a plain on and off switch would fail the next check.
            const tcomplexunit inner;
        }
        EXPECT_TRUE(tcomplexunit::Registered());
    }
    EXPECT_FALSE(tcomplexunit::Registered());
    // Outside the module i is a parameter like any other letter.
    auto f = CreateFunctieFromText("z + i", nullptr);
    ASSERT_TRUE(CompileComplexFormula(*f));
    // The text was parsed and compiled with no unit alive, so i must not have become the imaginary
    // unit's code.
    EXPECT_EQ(f->code.find(char(ImaginaryUnitCode)), std::string::npos);
    const tcomplexunit unit;
    // The same object is compiled again without a new parse. So the meaning of i is settled at
    // compile time, and a formula has to be compiled while a unit lives to get the imaginary unit.
    ASSERT_TRUE(CompileComplexFormula(*f));
    EXPECT_NE(f->code.find(char(ImaginaryUnitCode)), std::string::npos);
}

class ComplexDocument : public ::testing::Test {
protected:
    // The process id in the name keeps two test runs at the same time out of each other's files.
    fs::path dir_ = fs::temp_directory_path() / ("curvello-cmp-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing, so a directory that
        // cannot be removed does not fail a test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a read straight afterwards sees all the bytes. Binary mode keeps them unchanged.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    static std::string Bytes(tcomplexobject& m)
    {
        stream::MemoryStream s;
        m.SaveToStream(s);
        return std::string(s.Bytes().begin(), s.Bytes().end());
    }
    // The fields are set to recognisable values, so one that a save or a read drops shows up.
    // Texts and numbers are separate fields and are set in pairs, as with "-2" and -2.
    static std::unique_ptr<tcomplexobject> Changed()
    {
        auto m = ModelOf("sin(z) + 2i");
        m->domainAxes->xmintext = "-2";
        m->domainAxes->xmin = -2;
        m->rangeAxes->ymaxtext = "3";
        m->rangeAxes->ymax = 3;
        m->polarCircles = 7;
        m->polarRays = 12;
        m->spareText = "spare";
        m->spareValue = 1.25L;
        m->pointsPerLine = 40;
        m->cutText = "-pi";
        m->SetCut(-Pi);
        // If the field were stored, this 0 would come back in the read model. The round trip
        // expects cut + 2 pi instead, which is pi here.
        m->cutEnd = 0;  // derived: not stored
        m->horizontalLines = 3;
        m->verticalLines = 4;
        return m;
    }
};

TEST_F(ComplexDocument, ARoundTripKeepsEveryField)
{
    common::trecordingsink sink;
    auto m = Changed();
    std::string error;
    ASSERT_TRUE(m->SaveToFile(File("f.cmp"), error)) << error;
    EXPECT_EQ(m->fileName, "f.cmp");
    EXPECT_EQ(m->filePath, File("f.cmp"));
    // Read at start-up, where i is not a name yet.
    ASSERT_FALSE(tcomplexunit::Registered());
    // The formula contains 2i, so the read has to make the name known itself while it compiles,
    // and give it up again before it returns.
    auto r = tcomplexobject::CreateFromFile(File("f.cmp"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(tcomplexunit::Registered());
    EXPECT_EQ(r->fileName, "f.cmp");
    EXPECT_EQ(r->filePath, File("f.cmp"));
    EXPECT_EQ(r->domainAxes->xmintext, "-2");
    EXPECT_EQ(r->domainAxes->xmin, -2);
    // The fixture leaves the names alone. The two sets of axes have different ones, x and u, so
    // exchanged axes would be noticed.
    EXPECT_EQ(r->domainAxes->xname, "x");
    EXPECT_EQ(r->rangeAxes->ymaxtext, "3");
    EXPECT_EQ(r->rangeAxes->xname, "u");
    EXPECT_EQ(r->polarCircles, 7);
    EXPECT_EQ(r->polarRays, 12);
    EXPECT_EQ(r->spareText, "spare");
    EXPECT_EQ(r->spareValue, 1.25L);
    EXPECT_EQ(r->pointsPerLine, 40);
    EXPECT_EQ(r->cutText, "-pi");
    // Exact equality: where long double is wider than double, a cut that had passed through a
    // double would differ here.
    EXPECT_EQ(r->cutAngle, -Pi);
    EXPECT_EQ(r->cutEnd, -Pi + 2 * Pi);
    EXPECT_EQ(r->horizontalLines, 3);
    EXPECT_EQ(r->verticalLines, 4);
    tcomplex w;
    ASSERT_TRUE(EvaluateComplex(*r, {0, 0}, w));
    // sin(0) is 0, so the 2 comes from 2i alone and proves that i was read as the imaginary unit
    // and not as a parameter.
    EXPECT_NEAR(double(w.im), 2, 1e-15);
    // Equal bytes also cover stored fields that have no line of their own above.
    EXPECT_EQ(Bytes(*r), Bytes(*m));
    // The copy is as deep and as whole.
    auto c = tcomplexobject::CreateCopy(*r);
    EXPECT_EQ(Bytes(*c), Bytes(*r));
    EXPECT_EQ(c->fileName, "f.cmp");
    // The copy needs a formula object of its own; with a shared one, editing either model would
    // change both.
    EXPECT_NE(c->formula.get(), r->formula.get());
}

TEST_F(ComplexDocument, NewerDamagedAndCutFilesAreRefused)
{
    auto m = Changed();
    const std::string good = Bytes(*m);
    {
        common::trecordingsink sink;
        std::string newer = good;
        // The first byte decides whether a file counts as newer. Such a file gets its own message,
        // once, and not the general one for unreadable files.
        newer[0] = 31;
        Write("newer.cmp", newer);
        EXPECT_FALSE(tcomplexobject::CreateFromFile(File("newer.cmp")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, NewerFileMessage);
    }
    // Every shorter beginning of a good file is tried, from the empty file to the one that lacks
    // just the last byte, so a read has to notice the end in every field.
    for (size_t n = 0; n < good.size(); ++n) {
        // A fresh sink for each length, so the count of 1 belongs to this file alone. The size is
        // asserted before the first message is indexed.
        common::trecordingsink sink;
        Write("cut.cmp", good.substr(0, n));
        EXPECT_FALSE(tcomplexobject::CreateFromFile(File("cut.cmp"))) << n;
        ASSERT_EQ(sink.messages.size(), 1u) << n;
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(File("cut.cmp"))) << n;
    }
    common::trecordingsink sink;
    // One byte too many is refused as well: a read must end exactly where the file ends.
    Write("long.cmp", good + "x");
    EXPECT_FALSE(tcomplexobject::CreateFromFile(File("long.cmp")));
    EXPECT_FALSE(tcomplexobject::CreateFromFile(File("missing.cmp")));
    EXPECT_EQ(sink.messages.size(), 2u);
    // A count no dialog gives would make every drawing endless.
    m->pointsPerLine = 2000000000;
    // The layout is that of the good file and only the count differs, so the refusal has to come
    // from a check of the value while reading.
    Write("huge.cmp", Bytes(*m));
    EXPECT_FALSE(tcomplexobject::CreateFromFile(File("huge.cmp")));
}

TEST_F(ComplexDocument, AFailedDownloadMakesNoModel)
{
    common::trecordingsink sink;
    // The address is the machine's own, on a port where normally nothing listens, so the download
    // fails without reaching a network.
    EXPECT_FALSE(tcomplexobject::CreateFromURL("http://127.0.0.1:1/f.cmp"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage("http://127.0.0.1:1/f.cmp"));
}

TEST_F(ComplexDocument, DefaultsAndSaveNames)
{
    auto m = tcomplexobject::CreateDefault();
    EXPECT_EQ(m->domainAxes->xmintext, "-4");
    EXPECT_EQ(m->domainAxes->ymax, 4);
    EXPECT_EQ(m->rangeAxes->xmin, -16);
    EXPECT_EQ(m->rangeAxes->yname, "v");
    EXPECT_EQ(m->cutEnd, 2 * Pi);
    EXPECT_EQ(*FormulaText(*m->formula->edittree), "z ^(2)");
    tcomplex w;
    ASSERT_TRUE(EvaluateComplex(*m, {1, 1}, w));
    // (1 + i)^2 = 2i involves only small whole numbers, so exact equality holds. It also shows
    // that the default formula arrives already compiled.
    EXPECT_EQ(w, (tcomplex{0, 2}));
    EXPECT_TRUE(m->NeedsSaveName());
    // A web address is a place to read from and not to save to, so the model still needs a name.
    // Only the local path below settles it.
    m->filePath = "https://example.org/f.cmp";
    EXPECT_TRUE(m->NeedsSaveName());
    m->filePath = File("f.cmp");
    EXPECT_FALSE(m->NeedsSaveName());
    // Create alone gives a model without any compiled code; z^2 and the ranges checked above
    // belong to CreateDefault.
    EXPECT_TRUE(tcomplexobject::Create()->formula->code.empty());
}

// The fuzz target's seeds: documents of several formulas and cuts.
TEST_F(ComplexDocument, FuzzSeeds)
{
    fuzzseeds::Seeds seeds;
    const std::pair<const char*, const char*> formulas[] = {
        {"seed-square.cmp", ""}, {"seed-changed.cmp", "sin(z) + 2i"}, {"seed-log.cmp", "ln(z)/(z - i)"},
        {"seed-powers.cmp", "z^(2/3) + z^(-3) + e^z"}, {"seed-empty.cmp", "-"}};
    for (const auto& [name, text] : formulas) {
        // The text "-" is a marker and not a formula: it selects the model from Create, whose
        // formula has no code. The real formulas are compiled with the cut at -pi.
        auto m = std::string(text) == "" ? tcomplexobject::CreateDefault()
                 : std::string(text) == "-" ? tcomplexobject::Create()
                                            : ModelOf(text, -Pi);
        const std::string bytes = Bytes(*m);
        seeds.emplace_back(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // The seeds are whatever SaveToStream writes, so a change to the stored layout changes them
    // too.
    fuzzseeds::WriteOrCheck("graphing_complex_cmp", seeds);
}

}  // namespace complexmodel_test
}  // namespace graphing
