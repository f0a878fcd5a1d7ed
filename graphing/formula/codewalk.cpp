#include "graphing/formula/codewalk.h"

#include <cstdint>

namespace graphing {

namespace {

// True when an operation of the code, or of the function argument of grad and area, is one
// the test accepts.
template <typename Test>
bool AnyOperation(std::string_view code, const Test& test)
{
    for (size_t pc = 0; pc < code.size(); ++pc) {
        const uint8_t op = uint8_t(code[pc]);
        if (op == 0)
            return false;
        if (test(op))
            return true;
        switch (op) {
        case 170:  // conditional and plain jump: one offset byte
        case 171:
            ++pc;
            break;
        case 178:  // grad and area: op, length L, the function's L - 1 bytes, op
        case 179: {
            if (pc + 1 >= code.size())
                return false;
            const size_t l = uint8_t(code[pc + 1]);
            if (l < 1 || pc + 1 + l > code.size())
                return false;
            if (AnyOperation(code.substr(pc + 2, l - 1), test))
                return true;
            pc = pc + 1 + l;  // the closing op
            break;
        }
        default:
            break;
        }
    }
    return false;
}

}  // namespace

bool HasPoleOperation(std::string_view code)
{
    return AnyOperation(code, [](uint8_t op) {
        return op == 131 || op == 138 || op == 143 || op == 146 || op == 182 || op == 200;
    });
}

bool HasSubEvaluation(std::string_view code)
{
    return AnyOperation(code, [](uint8_t op) { return op == 175 || op == 178 || op == 179; });
}

bool ReadsOutsideValues(std::string_view code)
{
    return AnyOperation(code, [](uint8_t op) { return (op >= 32 && op <= 99) || op == 103 || op == 175; });
}

bool ReadsOtherFunctions(std::string_view code)
{
    return AnyOperation(code, [](uint8_t op) { return (op >= 32 && op <= 99) || op == 175; });
}

}  // namespace graphing
