#include "common/runcontrol/ui/runbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <cstring>
#include <vector>

#include "platform/widgets/drawnicon.h"

namespace common {

namespace {

QString Q(const std::string& s) { return QString::fromLatin1(s.data(), int(s.size())); }

void Triangle(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w, y + h / 2);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.drawPath(path);
}

std::vector<SimulationRunBar*>& LiveBars() {
    static std::vector<SimulationRunBar*> bars;
    return bars;
}

}  // namespace

QIcon SimulationRunBar::Glyph(const char* kind) {
    return widgets::DrawnIcon(QSize(20, 20), [kind](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        const QColor blue(30, 90, 200);
        if (!std::strcmp(kind, "start")) {
            p.setBrush(QColor(20, 150, 40));
            Triangle(p, 5, 3, 12, 14);
        } else if (!std::strcmp(kind, "stop")) {
            p.setBrush(QColor(190, 30, 30));
            p.drawRect(QRectF(4, 4, 12, 12));
        } else if (!std::strcmp(kind, "interrupt")) {
            p.setBrush(QColor(220, 160, 20));
            p.drawRect(QRectF(4, 3, 4, 14));
            p.drawRect(QRectF(12, 3, 4, 14));
        } else if (!std::strcmp(kind, "next")) {
            p.setBrush(QColor(20, 150, 40));
            Triangle(p, 3, 3, 10, 14);
            p.drawRect(QRectF(14, 3, 3, 14));
        } else if (!std::strcmp(kind, "step")) {
            p.setBrush(blue);
            p.drawRect(QRectF(3, 4, 3, 12));
            Triangle(p, 8, 4, 9, 12);
        } else if (!std::strcmp(kind, "normal")) {
            p.setBrush(blue);
            Triangle(p, 6, 4, 9, 12);
        } else if (!std::strcmp(kind, "fast")) {
            p.setBrush(blue);
            Triangle(p, 2, 4, 8, 12);
            Triangle(p, 10, 4, 8, 12);
        }
    });
}

SimulationRunBar::SimulationRunBar(QWidget* window, trunprofile profile, trunactions actions, trunbuttons buttons,
                                   tmsclock clock)
    : window_(window), buttons_(buttons) {
    LiveBars().push_back(this);
    // The bar follows every change; a window's own change action still runs after it.
    std::function<void()> windowchanged = std::move(actions.changed);
    actions.changed = [this, windowchanged] {
        Sync();
        if (windowchanged) windowchanged();
    };
    control_ = std::make_unique<SimulationRunControl>(std::move(profile), std::move(actions), std::move(clock));
    const trunprofile& pr = control_->profile();
    const trunhints& h = pr.hints;

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer1_.setTimerType(Qt::PreciseTimer);
    timer2_.setTimerType(Qt::PreciseTimer);
    idle_.setInterval(0);
    connect(&timer1_, &QTimer::timeout, this, [this] { control_->Timer1Timer(); });
    connect(&timer2_, &QTimer::timeout, this, [this] { control_->Timer2Timer(); });
    connect(&idle_, &QTimer::timeout, this, [this] { control_->doidle(); });

    auto bind = [this](QAbstractButton* b, const char* glyph, const std::string& hint, std::function<void()> click) {
        if (!b) return;
        b->setIcon(Glyph(glyph));
        b->setToolTip(Q(hint));
        if (auto* tool = qobject_cast<QToolButton*>(b)) tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(b, &QAbstractButton::clicked, this, std::move(click));
    };
    bind(buttons_.start, "start", h.start, [this] { control_->startsimuleren(); });
    bind(buttons_.stop, "stop", h.stop, [this] { control_->stopsimuleren(); });
    bind(buttons_.interrupt, "interrupt", h.interrupt, [this] { control_->onderbrbuttonClick(); });
    bind(buttons_.next, "next", h.continueinitial, [this] { control_->onderbrbuttonClick(); });
    static const char* const speedglyphs[3] = {"step", "normal", "fast"};
    for (int i = 0; i < 3; ++i) {
        QAbstractButton* b = buttons_.speed[size_t(i)];
        if (!b) continue;
        b->setCheckable(true);
        b->setAutoExclusive(false);  // the control says which one is down (none, in one window)
        bind(b, speedglyphs[i], h.speed[size_t(i)], [this, i] { control_->SpeedButton0Click(i); });
    }
    if (buttons_.turbo)
        connect(buttons_.turbo, &QAbstractButton::clicked, this,
                [this] { control_->Button3Click(turbocount ? turbocount() : 1000); });

    // Keys: with key preview the window sees every key of its controls first. The bar sees them
    // all in any case, to keep a run from a button that has the focus (StrayPress).
    // The one filter also hears the window's activation and closing (a page's bar its window's).
    qApp->installEventFilter(this);
    Sync();
}

SimulationRunBar::~SimulationRunBar() {
    timer1_.stop();
    timer2_.stop();
    idle_.stop();
    std::erase(LiveBars(), this);
}

SimulationRunBar* SimulationRunBar::Of(const QWidget* window) {
    if (!window) return nullptr;
    for (SimulationRunBar* bar : LiveBars())
        if (bar->window_ == window || (bar->window_ && window->isAncestorOf(bar->window_))) return bar;
    return nullptr;
}

void SimulationRunBar::SetTimer(QTimer& timer, const SimulationRunControl::ttimer& state) {
    if (!state.enabled) {
        timer.stop();
        return;
    }
    // A new interval starts the count again; an unchanged running clock keeps its phase.
    if (timer.isActive() && timer.interval() == state.interval) return;
    timer.start(state.interval);
}

void SimulationRunBar::Halt() {
    // Stop keeps what the run made, as the window's Close button does before it closes.
    if (control_->running()) control_->stopsimuleren();
    if (control_->timer1().enabled) control_->SetTimer1(false);
    if (control_->timer2().enabled) control_->SetTimer2(false);
    timer1_.stop();
    timer2_.stop();
    idle_.stop();
}

QAbstractButton* CommandButtonKeyed(QObject* target, const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return nullptr;
    if (key.key() != Qt::Key_Space && key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return nullptr;
    if (auto* button = qobject_cast<QPushButton*>(target)) return button;
    return qobject_cast<QToolButton*>(target);
}

bool SimulationRunBar::StrayPress(QWidget* target, QKeyEvent* key) const {
    // While a run goes, Space, Return and Enter on a focused button of the window other than the
    // bar's own (Close, Clear, Open, Output) are not taken as its press: a pupil's stray key
    // would close the window, clear the results or start over. The mouse still presses them, and
    // the bar's buttons (Stop among them) still answer their keys.
    if (!control_->running()) return false;
    // Commands only: a check box or a radio button is a setting (what a picture shows), which
    // the window locks during a run where it must.
    QAbstractButton* button = CommandButtonKeyed(target, *key);
    if (!button) return false;
    const trunbuttons& b = buttons_;
    for (const QAbstractButton* own : {b.start, b.stop, b.interrupt, b.next, b.speed[0], b.speed[1], b.speed[2], b.turbo})
        if (own == button) return false;
    // Where the bar previews the keys the space bar is the run's (pause and go on), as on any
    // other control.
    const trunprofile& pr = control_->profile();
    if (key->key() == Qt::Key_Space && pr.keys && pr.keypreview && target->window() == window_) return false;
    return true;
}

void SimulationRunBar::Sync() {
    if (syncing_) return;
    syncing_ = true;
    const SimulationRunControl& c = *control_;
    const auto& bar = c.bar();
    if (buttons_.start) buttons_.start->setEnabled(bar.start);
    if (buttons_.stop) buttons_.stop->setEnabled(bar.stop);
    if (buttons_.interrupt) buttons_.interrupt->setEnabled(bar.interrupt);
    if (buttons_.next) {
        buttons_.next->setEnabled(bar.next);
        buttons_.next->setToolTip(Q(bar.nexthint));
    }
    for (int i = 0; i < 3; ++i)
        if (QAbstractButton* b = buttons_.speed[size_t(i)]) b->setChecked(i == bar.down);
    SetTimer(timer1_, c.timer1());
    SetTimer(timer2_, c.timer2());
    const bool idle = c.idleinstalled() && c.running() && c.runstate() == StateRunning &&
                      c.speedmode() == c.profile().idlemode;
    if (idle != idle_.isActive()) {
        if (idle) {
            idle_.start();
        } else {
            idle_.stop();
        }
    }
    syncing_ = false;
}

bool SimulationRunBar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The window closed (hidden by the program, not minimised): a run going on would go on
    // stepping, drawing and growing in a window nobody sees until it is freed, or for good where
    // the window is kept for the next start.
    if (type == QEvent::Hide && !event->spontaneous() && window_ && watched == window_->window()) Halt();
    if (watched == window_) {
        if (type == QEvent::WindowActivate) control_->FormActivate();
        if (type == QEvent::WindowDeactivate) control_->FormDeactivate();
    }
    if (type != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_->window()) return false;
    if (StrayPress(w, static_cast<QKeyEvent*>(event))) return true;
    if (!control_->profile().keys || w->window() != window_) return false;
    if (!control_->profile().keypreview && watched != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    char c = 0;
    if (key->key() == Qt::Key_Escape) {
        c = 27;
    } else if (key->text().size() == 1 && key->text()[0].unicode() < 128) {
        c = char(key->text()[0].unicode());
    }
    if (c == 0) return false;
    return control_->FormKeyPress(c);
}

}  // namespace common
