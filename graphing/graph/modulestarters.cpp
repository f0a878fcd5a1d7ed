#include "graphing/graph/modulestarters.h"

namespace graphing {

common::tmoduletable& ModuleStarters() {
    // Built on first use: registrars of other libraries run before main in no set order.
    static common::tmoduletable table;
    return table;
}

bool RegisterGraphingModule(int code, common::tmodulelauncher starter) {
    ModuleStarters().Register(code, std::move(starter));
    return true;
}

}  // namespace graphing
