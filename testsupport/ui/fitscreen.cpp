#include "testsupport/ui/fitscreen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QStyle>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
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
    if (const std::string cut = TextsCut(window); !cut.empty()) off += (off.empty() ? "" : "; ") + ("text cut: " + cut);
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

std::string TextsCut(const QWidget& window) {
    std::string cut;
    for (QWidget* c : window.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&window) || c->window() != &window) continue;
        bool short_ = false;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            // A label that wraps or shows rich text arranges its text to the room it has.
            if (l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText) continue;
            const QSize need = l->minimumSizeHint();
            short_ = l->width() < need.width() || l->height() < need.height();
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            QString text = b->text();
            text.remove('&');
            // A button that wraps its caption (height for width) lays it out in the room it has; a
            // tool button that shows its picture alone keeps its text for the tip.
            auto* tool = qobject_cast<QToolButton*>(b);
            const Qt::ToolButtonStyle look = tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
            if (text.isEmpty() || b->hasHeightForWidth() || (tool && !b->icon().isNull() && (look == Qt::ToolButtonIconOnly || look == Qt::ToolButtonFollowStyle)))
                continue;
            int need = 0;
            for (const QString& line : text.split('\n')) need = std::max(need, b->fontMetrics().horizontalAdvance(line));
            if (!b->icon().isNull() && look != Qt::ToolButtonTextOnly) {
                if (look == Qt::ToolButtonTextUnderIcon) need = std::max(need, b->iconSize().width());
                else need += b->iconSize().width() + 2;
            }
            short_ = b->width() < need + 4;
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            // A field of text scrolls its text; a number (or a date) must show all its digits.
            static const QRegularExpression number(QStringLiteral("^[-+]?[0-9][0-9.,:/ -]*([eE][-+]?[0-9]+)?%?$"));
            if (!number.match(e->text().trimmed()).hasMatch()) continue;
            const QMargins m = e->textMargins();
            const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
            // The field keeps two pixels on either side of its text.
            const int room = e->contentsRect().width() - m.left() - m.right() - 2 * frame - 4;
            short_ = e->fontMetrics().horizontalAdvance(e->text()) > room;
        }
        if (!short_) continue;
        // The field of a spin box or a combo box by its box's name.
        const QWidget* named = qobject_cast<QLineEdit*>(c) && (qobject_cast<QAbstractSpinBox*>(c->parentWidget()) ||
                                                               qobject_cast<QComboBox*>(c->parentWidget()))
                                   ? c->parentWidget()
                                   : c;
        if (!cut.empty()) cut += ' ';
        cut += named->objectName().isEmpty() ? named->metaObject()->className() : named->objectName().toStdString();
    }
    return cut;
}

const std::vector<LaptopScreen>& LaptopScreens() {
    static const std::vector<LaptopScreen> screens{
        {"1280x720", [] { UseLaptopScreen(); }, [](QWidget& w) { return WindowOffLaptopScreen(w); }},
        {"1366x768", [] { UseScreenOfSize(1366, 768); }, [](QWidget& w) { return WindowOffScreen(w); }},
    };
    return screens;
}

}  // namespace testsupport
