// What the family's window tests share: Open starts a module the user's way (the module
// launcher, its tile enabled), runs the checks on its modal window and closes it with the button
// the test names; ExpectToolBar checks Help, the Info balloons (the leader closes the others) and
// Output (the window's picture in the picture window).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/frame/hintset.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "testsupport/ui/modal.h"

namespace stats {

template <class W>
void OpenExperimentWindow(int code, const std::function<void(W&)>& checks,
                          const std::function<QAbstractButton*(W&)>& close) {
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* w = qobject_cast<W*>(m);
        ASSERT_NE(w, nullptr);
        QTest::qWait(1);
        checks(*w);
        ran = true;
        close(*w)->click();
    });
    EXPECT_TRUE(HasModule(code)) << "the tile of " << code << " is greyed";
    int c = code;
    startenmodule(c);
    EXPECT_TRUE(ran);
}

// Another window, then this one again.
inline void ActivateWindow(QWidget& w) {
    QEvent out(QEvent::WindowDeactivate), in(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &out);
    QApplication::sendEvent(&w, &in);
}

// The button hands the window's picture to another modal window (the picture output).
inline void ExpectWindowPicture(QWidget& w, QAbstractButton* output) {
    bool pictured = false;
    testsupport::OnNextModal(
        [&](QWidget* m) {
            pictured = m != &w;
            m->close();
        },
        &w);
    output->click();
    EXPECT_TRUE(pictured);
}

template <class W>
void ExpectExperimentToolBar(W& w, int help, size_t balloons, QAbstractButton* helpbutton) {
    std::vector<int> opened;
    SetLocalHelp([&](int32_t context) {
        opened.push_back(context);
        return true;
    });
    helpbutton->click();
    EXPECT_EQ(opened, std::vector<int>{help});
    SetLocalHelp(nullptr);
    w.inforbutton->click();
    ASSERT_EQ(w.hints->Hints().size(), balloons);
    for (auto* h : w.hints->Hints()) EXPECT_TRUE(h->isVisible());
    QTest::mouseClick(w.hints->Leader(), Qt::LeftButton);
    for (auto* h : w.hints->Hints()) EXPECT_FALSE(h->isVisible());
    ExpectWindowPicture(w, w.BitBtn4);
}

}  // namespace stats
