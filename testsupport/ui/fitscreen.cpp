#include "testsupport/ui/fitscreen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "testsupport/ui/screen.h"

namespace testsupport {

std::string LeastSizeOffScreen(const QWidget& window, const QMargins& frame) {
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QScreen* screen = window.screen();
    if (!screen) return "no screen";
    const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
    if (least.width() <= room.width() && least.height() <= room.height()) return "";
    auto text = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    return "least " + text(least) + ", room " + text(room);
}

std::string ControlsOutside(const QWidget& window, const QWidget& page) {
    std::string outside;
    for (QWidget* c : page.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&page) || !(qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractScrollArea*>(c)))
            continue;
        const QWidget* shown = c;
        for (QWidget* p = c->parentWidget(); p && p != &page; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p)) shown = p;
        if (window.rect().contains(QRect(shown->mapTo(&window, QPoint(0, 0)), shown->size()))) continue;
        if (!outside.empty()) outside += ' ';
        outside += c->objectName().toStdString();
    }
    return outside;
}

std::string PagesOffScreen(QWidget& window, QTabBar& tabs, const QMargins& frame) {
    std::string off;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        // A page the window hides is none of the user's.
        if (!tabs.isTabVisible(tab)) continue;
        tabs.setCurrentIndex(tab);
        QApplication::processEvents();
        std::string page = LeastSizeOffScreen(window, frame);
        if (page.empty() && !window.screen()->availableGeometry().contains(window.frameGeometry()))
            page = "frame outside the screen";
        if (!page.empty()) off += (off.empty() ? "" : "; ") + ("page " + std::to_string(tab) + ": ") + page;
    }
    return off;
}

std::string WindowOffScreen(QWidget& window, const QMargins& frame) {
    std::string off = LeastSizeOffScreen(window, frame);
    if (off.empty() && !window.screen()->availableGeometry().contains(window.frameGeometry()))
        off = "frame outside the screen";
    if (off.empty()) {
        const std::string outside = ControlsOutside(window, window);
        if (!outside.empty()) off = "outside: " + outside;
    }
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        if (pages->window() != &window || !pages->isVisible()) continue;
        const int shown = pages->currentIndex();
        const std::string p = PagesOffScreen(window, *pages->tabBar(), frame);
        pages->setCurrentIndex(shown);
        if (!p.empty()) off += (off.empty() ? "" : "; ") + p;
    }
    return off;
}

std::string WindowOffLaptopScreen(QWidget& window) {
    const QRect f = window.frameGeometry(), g = window.geometry();
    return WindowOffScreen(window, {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()});
}

const std::vector<LaptopScreen>& LaptopScreens() {
    static const std::vector<LaptopScreen> screens{
        {"1280x720", [] { UseLaptopScreen(); }, [](QWidget& w) { return WindowOffLaptopScreen(w); }},
        {"1366x768", [] { UseScreenOfSize(1366, 768); }, [](QWidget& w) { return WindowOffScreen(w); }},
    };
    return screens;
}

}  // namespace testsupport
