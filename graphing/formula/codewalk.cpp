#include "graphing/formula/codewalk.h"

#include <cstdint>

namespace graphing {

bool HasPoleOperation(std::string_view code)
{
    for (size_t pc = 0; pc < code.size(); ++pc) {
        const uint8_t op = uint8_t(code[pc]);
        switch (op) {
        case 0:
            return false;
        case 131:
        case 138:
        case 143:
        case 146:
        case 182:
        case 200:
            return true;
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
            if (HasPoleOperation(code.substr(pc + 2, l - 1)))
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

}  // namespace graphing
