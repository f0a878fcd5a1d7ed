// SimulationRunBar: a window's run bar bound to its SimulationRunControl. The window makes its
// buttons (named as its design names them: `Startbutton`, `Stopbutton` or `stopbutton`,
// `onderbrbutton`, `doorgaanbutton`, `SpeedButton0` .. `SpeedButton2`, the turbo `Button3`) and
// hands them over; the bar gives them their glyphs and hints, wires their clicks into the
// control, keeps them in step with it, runs `Timer1` (a precise QTimer) and `Timer2` as the
// control says, steps on idle time through a zero-interval timer only while idle stepping is
// installed, and feeds the keys and the window's activation in through an event filter.
//
// The window owns the bar (a std::unique_ptr member declared after the controls' owners), so
// that no tick, key or activation reaches the control after the window's own members are gone:
//
//     run_ = std::make_unique<common::SimulationRunBar>(this, profile, actions,
//                                                       common::trunbuttons{Startbutton, ...});
//     void volgendestap() { run_->control().volgendestap(); }
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "common/runcontrol/runcontrol.h"

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace common {

// The push or tool button that key presses, as Space, Return or Enter (a keypad one too) press a
// focused command button; nullptr for any other key or control.
QAbstractButton* CommandButtonKeyed(QObject* target, const QKeyEvent& key);

struct trunbuttons {
    QAbstractButton* start = nullptr;
    QAbstractButton* stop = nullptr;
    QAbstractButton* interrupt = nullptr;
    QAbstractButton* next = nullptr;
    // By mode (Tag 0, 1, 2), whatever their names.
    std::array<QAbstractButton*, 3> speed{};
    QAbstractButton* turbo = nullptr;
};

class SimulationRunBar : public QObject {
    Q_OBJECT

public:
    SimulationRunBar(QWidget* window, trunprofile profile, trunactions actions, trunbuttons buttons,
                     tmsclock clock = {});
    ~SimulationRunBar() override;

    SimulationRunControl& control() { return *control_; }
    const SimulationRunControl& control() const { return *control_; }
    // The buttons the window handed over (null where it has none).
    const trunbuttons& buttons() const { return buttons_; }
    QTimer& Timer1() { return timer1_; }
    QTimer& Timer2() { return timer2_; }
    const QTimer& Timer1() const { return timer1_; }
    const QTimer& Timer2() const { return timer2_; }
    bool IdleActive() const { return idle_.isActive(); }

    // The turbo button's count T, asked at each click.
    std::function<int()> turbocount;

    // Brings the buttons and timers in step with the control (it does so after every change).
    void Sync();
    // Ends the run as Stop does and switches every clock off; the window's closing calls it.
    void Halt();

    // A small picture of the bar's kind: "start", "stop", "interrupt", "next", "step", "normal",
    // "fast".
    static QIcon Glyph(const char* kind);

    // The live bar of this window (or of a page inside it), null when it has none: what a
    // benchmark drives every such window through.
    static SimulationRunBar* Of(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    trunbuttons buttons_;
    std::unique_ptr<SimulationRunControl> control_;
    QTimer timer1_, timer2_, idle_;
    bool syncing_ = false;

    static void SetTimer(QTimer& timer, const SimulationRunControl::ttimer& state);
    bool StrayPress(QWidget* target, QKeyEvent* key) const;
};

}  // namespace common
