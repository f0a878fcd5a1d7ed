#include "common/frame/onscreen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/widgets/applicationfilter.h"

namespace common {
namespace {

QMargins FrameOf(const QWidget& w) {
    const QRect f = w.frameGeometry(), g = w.geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The minimum width a panel that narrows when short falls back to (NarrowWhenShort).
constexpr const char* NarrowTo = "narrowWhenShortTo";

// The narrower arrangement of a panel that folds when narrow (FoldWhenNarrow), or the lower one of
// a panel that is lowered when short (LowerWhenShort), made once.
class tfoldonce : public QObject {
public:
    tfoldonce(QWidget* panel, std::function<void()> fold, bool tall)
        : QObject(panel), fold_(std::move(fold)), tall_(tall) {}
    // Whether it answers a window too tall (else one too wide).
    bool Tall() const { return tall_; }
    // Whether it folded now.
    bool Fold() {
        if (!fold_) return false;
        const std::function<void()> fold = std::move(fold_);
        fold_ = nullptr;
        fold();
        return true;
    }

private:
    std::function<void()> fold_;
    const bool tall_;
};

bool Framed(const QMargins& m) { return m.top() > 0 || m.left() > 0 || m.right() > 0 || m.bottom() > 0; }

// The frame a window manager gives: the window's own, or another shown window's.
QMargins ExpectedFrame(const QWidget& window) {
    const QMargins own = FrameOf(window);
    if (Framed(own)) return own;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &window || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        const QMargins m = FrameOf(*w);
        if (Framed(m)) return m;
    }
    return own;
}

bool Kept(const QWidget& w) {
    if (!w.isWindow()) return false;
    const Qt::WindowType type = w.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

class tonscreenfilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowStateChange)
            return false;
        // Every widget's moves and resizes pass here: only windows are looked at.
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!Kept(*w)) return false;
        if (type == QEvent::WindowStateChange) {
            Restored(*w, static_cast<QWindowStateChangeEvent*>(event)->oldState());
            return false;
        }
        if (type != QEvent::Show) {
            // The first window of a program shows before any window has a frame to learn from:
            // it is looked at again when the window manager has framed it, which moves it.
            if (w->property(FramePending).toBool() && w->isVisible() && Framed(FrameOf(*w))) {
                w->setProperty(FramePending, false);
                KeepInsideScreen(*w);
            }
            // A window the user restored from maximised is looked at as its new geometry and its
            // frame of a normal window (borders the maximised one lacks) arrive.
            if (w->property(RestorePending).toBool() && w->isVisible() && !(w->windowState() & Filled))
                KeepInsideScreen(*w);
            return false;
        }
        // A dialog nobody placed is placed by its own show, after this filter: over the middle of
        // its owner (or of the screen). Moved now it would count as placed and stay where the
        // move put it, in the screen's top left corner; it is looked at once it stands there.
        const bool placesItself = !w->testAttribute(Qt::WA_Moved) && qobject_cast<QDialog*>(w);
        if (!placesItself) KeepInsideScreen(*w);
        w->setProperty(FramePending, !Framed(ExpectedFrame(*w)));
        // Once mapped the window manager has framed it: its own frame counts from then on.
        QPointer<QWidget> window(w);
        QTimer::singleShot(0, this, [window] {
            if (window && window->isVisible()) KeepInsideScreen(*window);
        });
        return false;
    }

private:
    static constexpr const char* FramePending = "keptInsideScreenWithoutFrame";
    static constexpr const char* RestorePending = "keptInsideScreenWhenRestored";
    static constexpr int RestoreSettles = 1000;  // ms
    static constexpr Qt::WindowStates Filled = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

    // A window maximised before it showed is restored by the window manager to the geometry it
    // was mapped with, which may be the whole screen or the program's own larger size: framed, it
    // would stand past the screen's edges. It is kept inside the screen once restored, whether
    // its new geometry arrives before the change of state or after it.
    void Restored(QWidget& w, Qt::WindowStates old) {
        if (!(old & (Qt::WindowMaximized | Qt::WindowFullScreen)) || (w.windowState() & Filled) || !w.isVisible())
            return;
        w.setProperty(RestorePending, true);
        QPointer<QWidget> window(&w);
        // The window manager's new frame, with the borders a maximised window lacks, may come
        // without a move of the window: it is looked at again a little later.
        for (const int ms : {0, 200, 600})
            QTimer::singleShot(ms, this, [window] {
                if (window && window->isVisible() && !(window->windowState() & Filled)) KeepInsideScreen(*window);
            });
        // Then the user moves it where they like.
        QTimer::singleShot(RestoreSettles, this, [window] {
            if (window) window->setProperty(RestorePending, false);
        });
    }
};

// Asks for the content's own sizes and keeps it whole, as the window would without it, until the
// window is found too large for its screen; from then on it may be shorter than the content,
// which scrolls, and it is then wider by its scroll bar.
class tshortscroll : public QScrollArea {
public:
    explicit tshortscroll(QWidget* parent) : QScrollArea(parent) {
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    }
    QSize sizeHint() const override {
        const QSize hint =
            widget() ? widget()->sizeHint().boundedTo(widget()->maximumSize()).expandedTo(Content()) : QSize(0, 0);
        return Least(hint.height()).expandedTo({hint.width(), 0});
    }
    QSize minimumSizeHint() const override {
        return Least(whole_ ? Content().height() : std::min(QScrollArea::minimumSizeHint().height(), Content().height()));
    }
    // Whether it was whole before.
    bool Shorten() {
        if (!whole_) return false;
        whole_ = false;
        updateGeometry();
        return true;
    }

private:
    QSize Content() const {
        // A content of fixed width asks for that width, as it takes without the area.
        return widget() ? widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).boundedTo(widget()->maximumSize())
                        : QSize(0, 0);
    }
    QSize Least(int height) const {
        const int bar = verticalScrollBar()->maximum() > 0 ? verticalScrollBar()->sizeHint().width() : 0;
        return {Content().width() + bar, height};
    }

    bool whole_ = true;
};

QSize LeastSize(const QWidget& window) { return window.minimumSize().expandedTo(window.minimumSizeHint()); }

// The least size of the window, after shortening its scrolling panels when it does not fit `room`.
QSize LeastSizeFor(QWidget& window, QSize room) {
    const QSize least = LeastSize(window);
    if (least.width() <= room.width() && least.height() <= room.height()) return least;
    bool shortened = false;
    // Without a meta-object of its own the class is found among the scroll areas by its type.
    for (QScrollArea* area : window.findChildren<QScrollArea*>())
        if (auto* s = dynamic_cast<tshortscroll*>(area)) shortened = s->Shorten() || shortened;
    if (least.width() > room.width()) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            const QVariant narrow = w->property(NarrowTo);
            if (!narrow.isValid() || w->minimumWidth() <= narrow.toInt()) continue;
            w->setMinimumWidth(narrow.toInt());
            // A label keeps the sizes it worked out at its former width until told its room changed.
            QEvent changed(QEvent::ContentsRectChange);
            QCoreApplication::sendEvent(w, &changed);
            shortened = true;
        }
    }
    for (QObject* o : window.findChildren<QObject*>()) {
        auto* f = dynamic_cast<tfoldonce*>(o);
        if (f && (f->Tall() ? least.height() > room.height() : least.width() > room.width()))
            shortened = f->Fold() || shortened;
    }
    if (!shortened) return least;
    // Every size the layouts keep is asked again, also those of hidden pages, whose changes would
    // otherwise never reach the window.
    for (QLayout* layout : window.findChildren<QLayout*>()) layout->invalidate();
    for (QWidget* w : window.findChildren<QWidget*>()) w->updateGeometry();
    if (QLayout* layout = window.layout()) {
        layout->invalidate();
        layout->activate();
    }
    return LeastSize(window);
}

}  // namespace

void KeepInsideScreen(QWidget& window) {
    if (window.windowState() & Qt::WindowMinimized) return;
    QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = ExpectedFrame(window);
    const QRect inner = area.marginsRemoved(frame);
    if (inner.isEmpty()) return;
    // Never smaller than what its controls need: such a window keeps its top left corner in.
    const QSize least = LeastSizeFor(window, inner.size());
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QRect g = window.geometry();
    if (inner.contains(g)) return;
    g.setWidth(std::max(std::min(g.width(), inner.width()), least.width()));
    g.setHeight(std::max(std::min(g.height(), inner.height()), least.height()));
    g.moveLeft(std::clamp(g.left(), inner.left(), std::max(inner.left(), inner.right() + 1 - g.width())));
    g.moveTop(std::clamp(g.top(), inner.top(), std::max(inner.top(), inner.bottom() + 1 - g.height())));
    window.setGeometry(g);
}

void KeepWindowsInsideScreen() { widgets::InstallApplicationFilter<tonscreenfilter>(); }

void FoldWhenNarrow(QWidget& panel, std::function<void()> fold) { new tfoldonce(&panel, std::move(fold), false); }

void LowerWhenShort(QWidget& panel, std::function<void()> lower) { new tfoldonce(&panel, std::move(lower), true); }

void NarrowWhenShort(QWidget& panel, int whole, int least) {
    panel.setMinimumWidth(whole);
    panel.setProperty(NarrowTo, least);
}

QScrollArea* ScrollWhenShort(QWidget* content, QWidget* parent) {
    auto* scroll = new tshortscroll(parent);
    scroll->setObjectName(content->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

QVBoxLayout* AddColumnThatScrollsWhenShort(QBoxLayout& row, QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("SettingsColumn"));
    auto* panels = new QVBoxLayout(column);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(row.spacing());
    row.addWidget(ScrollWhenShort(column, parent));
    return panels;
}

}  // namespace common
