/*
 * Loops the callback until a pass brings no new request; a local object's destructor clears both
 * flags, also when the callback throws.
 */
#include "common/frame/redrawguard.h"

namespace common {

bool tredrawguard::Run(const std::function<void()>& redraw)
{
    if (busy_) {
        again_ = true;
        return false;
    }
    struct release {
        tredrawguard& g;
        ~release()
        {
            g.busy_ = false;
            g.again_ = false;
        }
    } r{*this};
    busy_ = true;
    do {
        again_ = false;
        redraw();
    } while (again_);
    return true;
}

}  // namespace common
