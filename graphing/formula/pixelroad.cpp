#include "graphing/formula/pixelroad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphing/formula/varsnu1.h"

namespace graphing {

namespace {

constexpr int MaxDepth = 12;

// Sine and cosine in double for the road: j * pi/64 from a table and a short series for the
// rest, as FastSin does in extended; within an ulp or two of the library, several times faster.
struct SinTable {
    double s[128], c[128];
    double p1, p2, p3;  // pi/64 in parts of 32, 32 and 53 bits: k * p1 and k * p2 are exact
    SinTable()
    {
        const long double pi = 3.14159265358979323846264338327950288L;
        for (int j = 0; j < 128; ++j) {
            s[j] = double(std::sin(pi * j / 64));
            c[j] = double(std::cos(pi * j / 64));
        }
        const long double p = pi / 64;
        p1 = std::ldexp(std::rint(std::ldexp(double(p), 36)), -36);
        p2 = std::ldexp(std::rint(std::ldexp(double(p - p1), 68)), -68);
        p3 = double(p - p1 - p2);
    }
};
const SinTable sintable;
constexpr double SinLimitD = 1e5;  // |k| below 2^22

inline double SinD(double x, int quarter)
{
    if (!(std::fabs(x) <= SinLimitD))
        return quarter ? std::cos(x) : std::sin(x);
    const SinTable& t = sintable;
    const double k = std::rint(x * (64 / 3.14159265358979323846));
    const double r = ((x - k * t.p1) - k * t.p2) - k * t.p3;
    const int j = (int(k) + quarter) & 127;
    const double z = r * r;
    const double sp = r + r * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880))));
    const double cm = z * (-0.5 + z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320))));
    return t.s[j] + (t.s[j] * cm + t.c[j] * sp);
}
constexpr double Limit = 1e10;

// The stack effect of an operation the road runs: +1 a push, -1 a binary operation, 0 a
// unary one; 99 for an operation it leaves to the extended evaluator.
int Effect(uint8_t op)
{
    if (op >= 1 && op <= 31)
        return 1;
    switch (op) {
    case 100:
        return 1;
    case 128:
    case 129:
    case 130:
    case 131:
    case 182:
    case 200:
        return -1;
    case 137:
    case 144:
    case 145:
    case 148:
    case 151:
    case 152:
    case 158:
        return 0;
    case 183:
        return -2;
    default:
        return 99;
    }
}

}  // namespace

bool RunsInDouble(const tfunctie& f)
{
    const std::string& code = f.code;
    const size_t kn = f.constants.size();
    int depth = 0;
    for (size_t pc = 0; pc < code.size(); ++pc) {
        const uint8_t op = uint8_t(code[pc]);
        if (op == 0)
            break;
        const int e = Effect(op);
        if (e == 99)
            return false;
        if (op <= 31 && op >= kn)
            return false;
        if (op == 183) {  // only the square: base, denominator 1, numerator 2 (two constants)
            if (pc < 2)
                return false;
            const uint8_t q = uint8_t(code[pc - 2]), p = uint8_t(code[pc - 1]);
            if (q < 1 || q > 31 || p < 1 || p > 31 || q >= kn || p >= kn || f.constants[q] != 1 ||
                f.constants[p] != 2)
                return false;
        }
        const int needs = e == 1 ? 0 : (e == 0 ? 1 : 1 - e);
        if (depth < needs)
            return false;
        depth += e;
        if (depth > MaxDepth)
            return false;
    }
    return depth == 1;
}

void EvaluatePixelBlock(const tfunctie& f, const extended* x, extended* y, bool* ok, int n, tworkbudget* shared)
{
    if (!RunsInDouble(f)) {
        EvaluateFunctieBlock(f, x, y, ok, n, shared);
        return;
    }
    for (int start = 0; start < n; start += PixelBlockSize) {
        const int m = std::min(PixelBlockSize, n - start);
        double st[MaxDepth + 1][PixelBlockSize];
        double xs[PixelBlockSize];
        bool good[PixelBlockSize];  // inside the formula's domain
        bool sure[PixelBlockSize];  // nothing on the way that the extended evaluator might judge otherwise
        for (int i = 0; i < m; ++i) {
            const extended v = x[start + i];
            good[i] = f.domainfrom <= v && v <= f.domainto && std::isfinite(v) &&
                      (!f.integerdomain || v == std::rint(v));
            xs[i] = double(v);
            sure[i] = true;
        }
        int top = -1;
        const std::string& code = f.code;
        for (size_t pc = 0; pc < code.size(); ++pc) {
            const uint8_t op = uint8_t(code[pc]);
            if (op == 0)
                break;
            if (op >= 1 && op <= 31) {
                const double k = double(f.constants[op]);
                ++top;
                for (int i = 0; i < m; ++i)
                    st[top][i] = k;
                continue;
            }
            if (op == 100) {
                ++top;
                for (int i = 0; i < m; ++i)
                    st[top][i] = xs[i];
                continue;
            }
            // RunsInDouble has checked the stack: every operation here has its operands.
            double* a = st[top];
            double* b = top > 0 ? st[top - 1] : st[top];  // the value below the top
            switch (op) {
            case 128:
                for (int i = 0; i < m; ++i)
                    b[i] = b[i] - a[i];
                --top;
                break;
            case 129:
                for (int i = 0; i < m; ++i)
                    b[i] = b[i] + a[i];
                --top;
                break;
            case 130:
                for (int i = 0; i < m; ++i)
                    b[i] = b[i] * a[i];
                --top;
                break;
            case 131:
            case 182:
            case 200:
                for (int i = 0; i < m; ++i) {
                    sure[i] = sure[i] && a[i] != 0;
                    b[i] = b[i] / a[i];
                }
                --top;
                break;
            case 137:
                for (int i = 0; i < m; ++i)
                    a[i] = std::fabs(a[i]);
                break;
            case 144:
                for (int i = 0; i < m; ++i)
                    a[i] = SinD(a[i], 0);
                break;
            case 145:
                for (int i = 0; i < m; ++i)
                    a[i] = SinD(a[i], 32);  // cos x = sin(x + pi/2)
                break;
            case 148:
                for (int i = 0; i < m; ++i)
                    a[i] = std::exp(a[i]);
                break;
            case 151:
                for (int i = 0; i < m; ++i) {
                    sure[i] = sure[i] && a[i] > 1e-12;  // near 0 the sign is the extended one's to say
                    a[i] = std::sqrt(std::fabs(a[i]));
                }
                break;
            case 152:
                for (int i = 0; i < m; ++i)
                    a[i] = a[i] * a[i];
                break;
            case 158:
                for (int i = 0; i < m; ++i)
                    a[i] = -a[i];
                break;
            case 183:  // base, 1, 2: the square of the base
                for (int i = 0; i < m; ++i)
                    st[top - 2][i] = st[top - 2][i] * st[top - 2][i];
                top -= 2;
                break;
            default:
                break;
            }
        }
        // A value beyond 1e10 is undefined, as in the extended evaluator. Where double precision
        // may judge otherwise (a division by 0, a root of about 0, an overflow on the way, a value
        // at the limit) the point goes to the extended evaluator, so that both give the same
        // pixels.
        for (int i = 0; i < m; ++i) {
            const double v = st[0][i];
            const double size = std::fabs(v);
            if (!good[i]) {
                ok[start + i] = false;
                y[start + i] = MissingValue;
            } else if (!sure[i] || !std::isfinite(v) || (size > Limit * (1 - 1e-9) && size < Limit * (1 + 1e-9))) {
                y[start + i] = EvaluateFunctie(f, ok[start + i], x[start + i], shared);
            } else {
                ok[start + i] = size <= Limit;
                y[start + i] = ok[start + i] ? extended(v) : MissingValue;
            }
        }
    }
}

}  // namespace graphing
