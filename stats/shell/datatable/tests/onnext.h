// Acting on the next modal dialog of a known class that a data-table command opens: the test
// fails when another kind of window opens instead.
#pragma once

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "testsupport/ui/modal.h"

template <class Dialog>
void OnNext(std::function<void(Dialog&)> act) {
    testsupport::OnNextModal([act](QWidget* w) {
        auto* d = qobject_cast<Dialog*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        act(*d);
    });
}
