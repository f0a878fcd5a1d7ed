// The windows that keep their own clocks (the metronome, reaction time, memory, the computer
// that predicts), opened the user's way and closed in the middle of a game, through their Close
// button and through the close box: no clock of theirs goes on in the closed window. Keys a
// pupil presses during the game on the focused control (Escape, Return, Enter, Space, Tab) leave
// the window open and the game going, and press no focused button.
#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/experiments/memory.h"
#include "stats/modules/experiments/metronome.h"
#include "stats/modules/experiments/reaction.h"
#include "stats/modules/experiments/typing.h"
#include "stats/modules/experiments/ui/geheugenform.h"
#include "stats/modules/experiments/ui/lerenform.h"
#include "stats/modules/experiments/ui/metronoomform.h"
#include "stats/modules/experiments/ui/reactieform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// One window: how a game is started, whether it goes, the clocks it keeps and its Close button.
struct tselftimed {
    const char* name;
    int code;
    std::function<void(QWidget&)> start;
    std::function<bool(QWidget&)> going;
    std::function<std::vector<const QTimer*>(QWidget&)> timers;
    std::function<QAbstractButton*(QWidget&)> closebutton;
};

template <class W>
W& As(QWidget& w) {
    return *qobject_cast<W*>(&w);
}

std::vector<const QTimer*> MetronomeTimers(QWidget& w) {
    auto& m = As<Tmetronoomform>(w);
    return {&m.Timer1, &m.Timer2};
}

const std::vector<tselftimed>& Windows() {
    static const std::vector<tselftimed> windows = {
        // Before a game the metronome ticks and its pendulum swings.
        {"metronome ticking", metronome::MetronomeModuleCode, [](QWidget&) {},
         // The space bar there starts a game, which silences it.
         [](QWidget& w) { return As<Tmetronoomform>(w).Timer1.isActive() || As<Tmetronoomform>(w).Model().playing; },
         MetronomeTimers,
         [](QWidget& w) -> QAbstractButton* { return As<Tmetronoomform>(w).BitBtn8; }},
        // The first space press starts the game of taps.
        {"metronome game", metronome::MetronomeModuleCode, [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Space); },
         [](QWidget& w) { return As<Tmetronoomform>(w).Model().playing; }, MetronomeTimers,
         [](QWidget& w) -> QAbstractButton* { return As<Tmetronoomform>(w).BitBtn8; }},
        {"reaction time", ReactionTimeModuleCode, [](QWidget& w) { As<TreactieForm>(w).OKbtn->click(); },
         [](QWidget& w) { return As<TreactieForm>(w).Model().running; },
         [](QWidget& w) {
             auto& m = As<TreactieForm>(w);
             return std::vector<const QTimer*>{&m.Timer1, &m.Timer2, &m.Idle};
         },
         [](QWidget& w) -> QAbstractButton* { return As<TreactieForm>(w).BitBtn8; }},
        {"memory", memory::MemoryModuleCode, [](QWidget& w) { As<Tgeheugenform>(w).BitBtn1->click(); },
         [](QWidget& w) { return As<Tgeheugenform>(w).Timer1.isActive(); },
         [](QWidget& w) { return std::vector<const QTimer*>{&As<Tgeheugenform>(w).Timer1}; },
         [](QWidget& w) -> QAbstractButton* { return As<Tgeheugenform>(w).OKBtn; }},
        {"the computer predicts", typing::TypingModuleCode,
         // Forty digits teach it; the next key starts the predictions and the blinking cursor.
         [](QWidget& w) {
             QLineEdit* edit = As<Tlerenform>(w).Edit1;
             for (int i = 0; i <= 40; ++i) QTest::keyClicks(edit, i % 3 ? QStringLiteral("1") : QStringLiteral("0"));
         },
         [](QWidget& w) { return As<Tlerenform>(w).Model().predicting; },
         [](QWidget& w) { return std::vector<const QTimer*>{&As<Tlerenform>(w).Timer1}; },
         [](QWidget& w) -> QAbstractButton* { return As<Tlerenform>(w).OKBtn; }},
    };
    return windows;
}

// Opens the window, starts a game, presses the keys and closes it through its button or its
// close box; reports whether a clock still ran in the closed window.
void CloseDuringAGame(const tselftimed& s, bool throughbutton) {
    SCOPED_TRACE(std::string(s.name) + (throughbutton ? ", Close" : ", close box"));
    common::trecordingsink quiet;
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        ASSERT_NE(m, nullptr);
        QWidget& w = *m;
        QTest::qWait(1);
        s.start(w);
        QApplication::processEvents();
        ASSERT_TRUE(w.isVisible());
        ASSERT_TRUE(s.going(w)) << "no game began";
        // Tab moves the focus on, so that the keys meet another control the second time.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Escape,
                            Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QWidget* focus = w.focusWidget() ? w.focusWidget() : &w;
            SCOPED_TRACE("key " + QKeySequence(key).toString().toStdString() + " on " + focus->objectName().toStdString());
            bool pressed = false;
            QMetaObject::Connection watch;
            if (auto* b = qobject_cast<QAbstractButton*>(focus))
                watch = QObject::connect(b, &QAbstractButton::pressed, [&pressed] { pressed = true; });
            // A window the key opens over the game is closed again, so that the key returns.
            QTimer opened;
            QObject::connect(&opened, &QTimer::timeout, [&w, &pressed] {
                QWidget* m = QApplication::activeModalWidget();
                if (m && m != &w) {
                    pressed = true;
                    m->close();
                }
            });
            opened.start(20);
            QTest::keyClick(focus, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            opened.stop();
            QObject::disconnect(watch);
            QApplication::processEvents();
            ASSERT_TRUE(w.isVisible()) << "it closed the window";
            EXPECT_TRUE(s.going(w)) << "it ended the game";
            EXPECT_FALSE(pressed) << "it pressed the focused button during the game";
        }
        const std::vector<const QTimer*> timers = s.timers(w);
        if (throughbutton) {
            s.closebutton(w)->click();
        } else {
            w.close();
        }
        EXPECT_FALSE(w.isVisible());
        for (size_t i = 0; i < timers.size(); ++i)
            EXPECT_FALSE(timers[i]->isActive()) << "clock " << i << " runs on in the closed window";
        ran = true;
    });
    ASSERT_TRUE(HasModule(s.code)) << "the tile of " << s.code << " is greyed";
    int code = s.code;
    startenmodule(code);
    EXPECT_TRUE(ran);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct SelfTimedWindows : ::testing::Test {
    void SetUp() override { rtl::SetRandomizeSeedForTests(7); }
    void TearDown() override { rtl::SetRandomizeSeedForTests(std::nullopt); }
};

TEST_F(SelfTimedWindows, ClosedDuringAGameLeaveNoClockRunning) {
    for (const tselftimed& s : Windows()) {
        CloseDuringAGame(s, true);
        CloseDuringAGame(s, false);
    }
}

}  // namespace
}  // namespace stats
