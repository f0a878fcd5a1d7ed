#include "stats/app/meantestwindow.h"

namespace stats {

namespace {
tmeantestwindow& Window() {
    static tmeantestwindow window;
    return window;
}
}  // namespace

bool RegisterMeanTestWindow(tmeantestwindow window) {
    Window() = std::move(window);
    return true;
}

bool OpenMeanTestWindow(QWidget* owner, const tmeantest& test) {
    if (!Window()) return false;
    tmeantestwindow window = Window();  // a copy: the window may register anew while it is open
    window(owner, test);
    return true;
}

}  // namespace stats
