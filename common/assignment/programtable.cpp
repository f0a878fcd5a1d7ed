#include "common/assignment/programtable.h"

namespace common {

namespace {
tassignmentprogram& Current() {
    static tassignmentprogram table;
    return table;
}
}  // namespace

const tassignmentprogram& AssignmentProgram() { return Current(); }

void SetAssignmentProgram(const tassignmentprogram& table) { Current() = table; }

}  // namespace common
