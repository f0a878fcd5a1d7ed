// OnNextModal for a window of a known class: the test's action gets the dialog itself, and a
// window of another class fails the test instead of being acted on.
#pragma once

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "testsupport/ui/modal.h"

namespace testsupport {

template <class Dialog>
void OnNextModalOf(std::function<void(Dialog&)> act) {
    OnNextModal([act](QWidget* w) {
        if (auto* d = qobject_cast<Dialog*>(w))
            act(*d);
        else
            ADD_FAILURE() << "another window opened: " << w->metaObject()->className();
    });
}

}  // namespace testsupport
