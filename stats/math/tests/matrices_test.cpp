/*
 * Checks the vectors and matrices used for regression and the routines that fill and invert them.
 * Sizes are highest indexes rather than counts, so a matrix of size n has rows and columns 0 to n.
 * In the normal equations index 0 belongs to the constant and index i to the i-th variable passed.
 * The InvertMatrix tests turn nested lists into matrices and compare the results with known
 * inverses or the identity. The BuildNormalEquations tests add cases to the fixture's small data
 * set and read failures from both the return value and the recorded messages.
 */
#include "stats/math/matrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "stats/app/tests/editionswitch.h"
#include "common/messages/messages.h"

namespace stats {
namespace {

using Rows = std::vector<std::vector<extended>>;

// The size given to Create is the highest index, hence one less than the number of rows. The rows
// must form a square: the inner loop takes the row count as its column count too.
std::unique_ptr<tmatrix> Matrix(const Rows& rows) {
    auto m = tmatrix::Create(int(rows.size()) - 1);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows.size(); ++j) (*m)[int(i)][int(j)] = rows[i][j];
    return m;
}

TEST(Matrices, SizesClearingAndRangeChecks) {
    // Elements 0 to 3 exist, so v[3] can be written while v[4] and v[-1] throw.
    tvector v(3);
    EXPECT_EQ(v.size(), 3);
    v[3] = 7;
    EXPECT_EQ(v[3], 7);
    EXPECT_THROW(v[4], range_error);
    EXPECT_THROW(v[-1], range_error);
    v.Clear();
    EXPECT_EQ(v[3], 0);

    tmatrix m(2);
    EXPECT_EQ(m.size(), 2);
    m[2][2] = 5;
    // EmptyStep must leave the elements as they are; Clear is what sets them to zero.
    m.EmptyStep();
    EXPECT_EQ(m[2][2], 5);
    m.Clear();
    EXPECT_EQ(m[2][2], 0);
    EXPECT_THROW(m[3], range_error);
    EXPECT_THROW(m[0][3], range_error);

    // The largest index is itself still a valid size. One more, or a negative size, throws from
    // the constructor.
    EXPECT_NO_THROW(tvector{MaxMatrixIndex});
    EXPECT_THROW(tvector{MaxMatrixIndex + 1}, range_error);
    EXPECT_THROW(tmatrix{-1}, range_error);
}

TEST(Matrices, InversesOfSmallMatrices) {
    struct {
        Rows source, inverse;
    } cases[] = {
        {{{4}}, {{0.25L}}},
        {{{4, 2}, {2, 3}}, {{0.375L, -0.25L}, {-0.25L, 0.5L}}},
        {{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, {{0.75L, 0.5L, 0.25L}, {0.5L, 1, 0.5L}, {0.25L, 0.5L, 0.75L}}},
    };
    for (const auto& c : cases) {
        int n = int(c.source.size()) - 1;
        auto source = Matrix(c.source);
        tmatrix target(n);
        ASSERT_TRUE(InvertMatrix(n, *source, target));
        // The expected values are exact binary fractions of at least 0.25 in size, where
        // neighbouring doubles lie further apart than 1e-17. The results must therefore equal them
        // once rounded to double. For {4, 2}, {2, 3} the determinant is 8, which gives 3/8, -2/8
        // and 4/8.
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) EXPECT_NEAR(double(target[i][j]), double(c.inverse[size_t(i)][size_t(j)]), 1e-17);
        EXPECT_EQ((*source)[0][0], c.source[0][0]);  // the source is only read
    }
}

TEST(Matrices, InverseOfALargerMatrixTimesTheMatrixIsTheIdentity) {
    // A = Bᵀ B + I is symmetric positive definite.
    std::mt19937_64 gen(42);
    // The fixed seed gives the same matrix on each run with a given standard library, so a failure
    // can be repeated.
    std::uniform_real_distribution<double> u(-2, 2);
    const int n = 11;
    Rows B(n + 1, std::vector<extended>(n + 1));
    for (auto& row : B)
        for (auto& x : row) x = u(gen);
    Rows A(n + 1, std::vector<extended>(n + 1));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // Starting the diagonal sums at 1 adds the identity. It keeps the eigenvalues of A at
            // 1 or more, so A can't come out nearly singular whatever the random numbers are.
            extended s = i == j ? 1 : 0;
            for (int k = 0; k <= n; ++k) s += B[size_t(k)][size_t(i)] * B[size_t(k)][size_t(j)];
            A[size_t(i)][size_t(j)] = s;
        }
    auto source = Matrix(A);
    tmatrix inverse(n);
    ASSERT_TRUE(InvertMatrix(n, *source, inverse));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // Element (i, j) of A times the inverse, taken from the nested list A and not from the
            // matrix handed to InvertMatrix.
            extended s = 0;
            for (int k = 0; k <= n; ++k) s += A[size_t(i)][size_t(k)] * inverse[k][j];
            EXPECT_NEAR(double(s), i == j ? 1.0 : 0.0, 1e-13) << i << "," << j;
        }
}

TEST(Matrices, MatricesThatAreNotPositiveDefiniteAreRefused) {
    // What counts is the pivot left after elimination, not the sign of the diagonal as given. {1,
    // 2}, {2, 1} leaves 1 - 2*2/1 = -3, and the matrix with 1e6 leaves 1 - 1e3*1e3/1e6 = 0.
    const Rows refused[] = {
        {{-4}},
        {{0}},
        {{1, 1}, {1, 1}},              // singular
        {{4, 2}, {2, -3}},             // a negative pivot
        {{1, 1}, {1, 1 + 1e-14L}},     // a pivot of 1e-14 of the largest diagonal element
        {{1e6L, 1e3L}, {1e3L, 1}},     // singular at a larger scale
        {{1, 2}, {2, 1}},              // indefinite
    };
    for (const Rows& r : refused) {
        auto source = Matrix(r);
        tmatrix target(int(r.size()) - 1);
        EXPECT_FALSE(InvertMatrix(int(r.size()) - 1, *source, target)) << double(r[0][0]);
    }
    // Just above the tolerance the inverse is still made.
    auto near = Matrix({{1, 1}, {1, 1 + 1e-10L}});
    // The second pivot is about 1e-10, so the last element of the inverse is near 1e10.
    // Subtracting two nearly equal numbers costs digits, hence the wide tolerance of 1e-6 on the
    // ratio.
    tmatrix target(1);
    ASSERT_TRUE(InvertMatrix(1, *near, target));
    EXPECT_NEAR(double(target[1][1] / 1e10L), 1, 1e-6);

    // A matrix that ends at index 0 can't serve a call for indexes 0 to 1. That is a range error,
    // unlike a refused matrix, which returns false.
    tmatrix small(0);
    EXPECT_THROW(InvertMatrix(1, small, target), range_error);
}

// A data set of a real and an integer variable.
class NormalEquations : public ::testing::Test {
protected:
    // The variables go in before LayoutCaseRecord, which works from their list, and the tests add
    // cases only after that. The text variable is there for the calls that must find no number in
    // it.
    void SetUp() override {
        ds = NewDataSet();
        ds->variables->Add(tvariabele::Create("x", KindReal));
        ds->variables->Add(tvariabele::Create("n", KindInteger));
        ds->variables->Add(tvariabele::Create("t", KindText));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
    }
    tvariabele& Var(int i) { return (*ds->variables)[i]; }
    // One record carries both numbers, and SetCaseValue takes the field that fits the variable's
    // kind: x gets realvalue and n gets intvalue. The text variable is left unset.
    // CaseValuesOfEveryKind holds the returned reference across a second Add, so cases must stay
    // in place as the list grows.
    tpersoon& Add(extended x, int32_t n, bool selected = true) {
        tpersoon& c = AddCase(*ds);
        tgegrecord h;
        h.realvalue = x;
        h.intvalue = n;
        SetCaseValue(*ds, Var(0), c, h);
        SetCaseValue(*ds, Var(1), c, h);
        c.setselected(selected);
        return c;
    }
    std::unique_ptr<tsetup> ds;
    // GoogleTest makes a new fixture for each test, so the message counts start from zero.
    common::trecordingsink sink;
};

TEST_F(NormalEquations, CrossProductsOfOneVariable) {
    Add(1, 0);
    Add(2, 0);
    Add(3, 0);
    tmatrix m(1);
    tvector v(1);
    int used = -1;
    // The 3 is the least number of cases accepted. With x = 1, 2, 3 the constant's row holds the
    // count 3 and the sum 6, which v repeats, and m[1][1] is 1 + 4 + 9 = 14.
    ASSERT_TRUE(BuildNormalEquations(*ds, m, v, {&Var(0)}, 3, used));
    EXPECT_EQ(used, 3);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 6);
    EXPECT_EQ(m[0][0], 3);
    EXPECT_EQ(m[0][1], 6);
    EXPECT_EQ(m[1][0], 6);
    EXPECT_EQ(m[1][1], 14);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(NormalEquations, UnusableCasesAreLeftOutAndUnmarked) {
    Add(1, 10);
    Add(2, MissingInteger);
    Add(MissingReal, 5);
    Add(4, 7, false);
    Add(3, 20);
    // Tabulon takes the selected complete cases; the Classic every complete case.
    const struct {
        const editiontest::tnamededition& edition;
        int used;
        std::vector<bool> marks;
        // Tabulon uses (1, 10) and (3, 20): 10 + 20 = 30 and 100 + 400 = 500. The Classic also
        // uses the unselected (4, 7), which adds 7 and 49.
        extended sumn, sumxn, sumnn;
    } cases[] = {
        {editiontest::Tabulon(), 2, {true, false, false, false, true}, 30, 1 * 10 + 3 * 20, 500},
        {editiontest::Older(), 3, {true, false, false, true, true}, 37, 1 * 10 + 4 * 7 + 3 * 20, 549},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition.name);
        editiontest::teditionswitch edition(c.edition.edition);
        // The flip makes BuildNormalEquations set the marks anew. Without it, those left by the
        // first run would already be right for four of the five cases in the second.
        for (tpersoon& p : *ds->cases) p.setmark(!p.mark());
        tmatrix m(2);
        tvector v(2);
        int used = 0;
        ASSERT_TRUE(BuildNormalEquations(*ds, m, v, {&Var(0), &Var(1)}, 2, used));
        EXPECT_EQ(used, c.used);
        std::vector<bool> marks;
        for (const tpersoon& p : *ds->cases) marks.push_back(p.mark());
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(v[2], c.sumn);
        EXPECT_EQ(m[1][2], c.sumxn);
        EXPECT_EQ(m[2][1], m[1][2]);
        EXPECT_EQ(m[2][2], c.sumnn);
    }
}

TEST_F(NormalEquations, TooFewCasesAreReported) {
    Add(1, 1);
    Add(2, 2);
    tmatrix m(1);
    tvector v(1);
    int used = 0;
    EXPECT_FALSE(BuildNormalEquations(*ds, m, v, {&Var(0)}, 3, used));
    // The count of usable cases is reported even when the call fails.
    EXPECT_EQ(used, 2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not enough observations");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    EXPECT_EQ(sink.messages[0].buttons, common::mbOK);
    EXPECT_EQ(m[1][0], 3);  // the lower triangle is filled all the same

    // A matrix too small for the variables: false without a message. A text variable leaves no
    // usable case.
    tmatrix tiny(0);
    EXPECT_FALSE(BuildNormalEquations(*ds, tiny, v, {&Var(0)}, 1, used));
    EXPECT_FALSE(BuildNormalEquations(*ds, m, v, {&Var(2)}, 1, used));
    EXPECT_EQ(used, 0);
    // Sums that overflow are an arithmetic failure.
    Add(1e4000L, 1);
    // The square of 1e4000 is beyond the largest 80-bit real, so the call fails although there are
    // enough cases.
    EXPECT_FALSE(BuildNormalEquations(*ds, m, v, {&Var(0)}, 1, used));
    EXPECT_EQ(sink.messages.size(), 2u);  // only the text variable's call added one
}

TEST_F(NormalEquations, CaseValuesOfEveryKind) {
    tpersoon& c = Add(2.5L, 7);
    tpersoon& m = Add(MissingReal, MissingInteger);
    extended x = 0;
    EXPECT_TRUE(GetCaseValue(*ds, Var(0), c, x));
    EXPECT_EQ(x, 2.5L);
    EXPECT_TRUE(GetCaseValue(*ds, Var(1), c, x));
    EXPECT_EQ(x, 7);
    EXPECT_FALSE(GetCaseValue(*ds, Var(1), m, x));
    // A missing integer gives false but still writes its missing code to x.
    EXPECT_EQ(x, MissingInteger);
    EXPECT_FALSE(GetCaseValue(*ds, Var(0), m, x));
    // A value no case holds, to show that a text variable leaves x untouched.
    x = 11;
    EXPECT_FALSE(GetCaseValue(*ds, Var(2), c, x));
    EXPECT_EQ(x, 11);
}

TEST(Matrices, RegressionMatricesAreMadeAnew) {
    std::unique_ptr<tmatrix> m1, m2;
    std::unique_ptr<tvector> v1, v2, v3, v4, v5;
    AllocateRegressionMatrices(2, m1, m2, v1, v2, v3, v4, v5);
    ASSERT_TRUE(m1 && m2 && v1 && v2 && v3 && v4 && v5);
    EXPECT_EQ(m2->size(), 2);
    EXPECT_EQ(v5->size(), 2);
    (*m1)[1][1] = 9;
    // The pointers are still filled from the first call. The new size and the zero where 9 was
    // stored show that the old objects are replaced and not reused.
    AllocateRegressionMatrices(4, m1, m2, v1, v2, v3, v4, v5);
    EXPECT_EQ(m1->size(), 4);
    EXPECT_EQ((*m1)[1][1], 0);
    EXPECT_EQ(v3->size(), 4);
}

}  // namespace
}  // namespace stats
