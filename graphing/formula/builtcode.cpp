#include "graphing/formula/builtcode.h"

namespace graphing {

namespace {

// Operation bytes of the evaluator: constant k (1..31), the variable, and the two operations.
constexpr char Constant1 = 1, Constant2 = 2, Constant3 = 3;
constexpr int LastConstant = 31;  // the push bytes 1 .. 31; from 32 on a byte calls a function
constexpr char PushX = char(100);
constexpr char Subtract = char(128);
constexpr char Add = char(129);
constexpr char Multiply = char(130);

}  // namespace

void BuildQuadraticCode(tfunctie& f) {
    // c1 x x * * c2 x * + c3 +: a product of x with itself rather than a power, which stays
    // defined for negative x and runs on the evaluator's double road.
    f.code = std::string{Constant1, PushX, PushX, Multiply, Multiply, Constant2, PushX, Multiply, Add, Constant3, Add};
    f.constcount = 3;
    f.constants.assign(4, 0);
    f.constants[1] = 1;
    f.references.reset();
    f.compiledok = true;
}

void SetQuadraticConstants(tfunctie& f, extended c1, extended c2, extended c3) {
    if (f.constants.size() < 4) f.constants.resize(4, 0);
    f.constants[1] = c1;
    f.constants[2] = c2;
    f.constants[3] = c3;
}

bool AppendConstantSubtraction(tfunctie& f, extended c) {
    if (f.code.empty() || f.constcount < 0 || f.constcount >= LastConstant) return false;
    const int k = f.constcount + 1;
    if (f.constants.size() < size_t(k) + 1) f.constants.resize(size_t(k) + 1, 0);
    f.constants[size_t(k)] = c;
    f.constcount = k;
    f.code += char(k);
    f.code += Subtract;
    return true;
}

}  // namespace graphing
