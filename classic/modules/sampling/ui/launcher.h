// The launcher of the Classic sampling windows: the window made, prepared and shown maximised
// and modally; it frees itself when it closes.
#pragma once

#include <Qt>

namespace classic {

template <class Form>
void StartMaximised() {
    auto* window = new Form;
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace classic
