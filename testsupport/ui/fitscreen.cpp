/*
 * Checks a shown window against its screen and its texts against the room they have, and gives the
 * faults as one line of text, empty when there are none. WindowOffScreen runs the single checks
 * and joins what they find: least size, frame, controls, restored size, cut texts, cut cells and
 * the pages of tab widgets. Some checks change the window while they run (they bring pages forward
 * or end a maximized state) and let events pass, so the window must be live and the caller's
 * handlers will run. Cells that a grid paints itself are measured by drawing them on a paint
 * device that only notes where each text lands.
 */
#include "testsupport/ui/fitscreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QStyle>
#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/drawgrid.h"
#include "testsupport/ui/screen.h"

namespace testsupport {

// The least size is the larger of the fixed minimum and the layout's hint, taken for width and
// height apart. The frame comes off the screen's free area first: 1280x720 with margins of 4, 30,
// 4 and 4 leaves room for 1272x686, so a least height of 700 is reported.
std::string LeastSizeOffScreen(const QWidget& window, const QMargins& frame) {
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QScreen* screen = window.screen();
    if (!screen) return "no screen";
    const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
    if (least.width() <= room.width() && least.height() <= room.height()) return "";
    auto text = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    return "least " + text(least) + ", room " + text(room);
}

// Only buttons and scrollable views count, and visibility is judged relative to the page, so the
// page itself need not be on the screen. Faults are object names parted by spaces; a control
// without a name adds nothing readable.
std::string ControlsOutside(const QWidget& window, const QWidget& page) {
    std::string outside;
    for (QWidget* c : page.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&page) || !(qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractScrollArea*>(c)))
            continue;
        // A control inside a scroll area can be scrolled to, so the area is judged in its place.
        // The loop runs on up to the page, so with nested areas the outermost one below the page
        // decides.
        const QWidget* shown = c;
        for (QWidget* p = c->parentWidget(); p && p != &page; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p)) shown = p;
        if (window.rect().contains(QRect(shown->mapTo(&window, QPoint(0, 0)), shown->size()))) continue;
        if (!outside.empty()) outside += ' ';
        outside += c->objectName().toStdString();
    }
    return outside;
}

// Brings each visible tab forward in turn, because the layout's minimum can change with the page.
// It leaves the last one current; the caller puts the user's page back.
std::string PagesOffScreen(QWidget& window, QTabBar& tabs, const QMargins& frame) {
    std::string off;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        // A page the window hides is none of the user's.
        if (!tabs.isTabVisible(tab)) continue;
        tabs.setCurrentIndex(tab);
        QApplication::processEvents();
        std::string page = LeastSizeOffScreen(window, frame);
        // An empty result also means that the window has a screen, so the pointer can be used
        // here.
        if (page.empty() && !window.screen()->availableGeometry().contains(window.frameGeometry()))
            page = "frame outside the screen";
        if (!page.empty()) off += (off.empty() ? "" : "; ") + ("page " + std::to_string(tab) + ": ") + page;
    }
    return off;
}

// A maximized or full-screen window fits by its state; this asks whether it would still fit once
// the user restores it. Windows in any other state give an empty text at once.
std::string RestoredOffScreen(QWidget& window) {
    const Qt::WindowStates state = window.windowState();
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) return "";
    QWindow* handle = window.windowHandle();
    const QScreen* screen = window.screen();
    if (!handle || !screen) return "no screen";
    // The window system's new state and geometry, and what the program does on them, pass first.
    auto settle = [] {
        // Handling one event can post another, so a single pass may not be enough.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    handle->setWindowStates(Qt::WindowNoState);
    settle();
    // The restored frame has to be read before the old state is set again; the second settling
    // then gives the later checks the window as they found it.
    const QRect area = screen->availableGeometry(), restored = window.frameGeometry();
    window.setWindowState(state);
    settle();
    if (area.contains(restored)) return "";
    auto text = [](QRect r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.left()) + "+" +
               std::to_string(r.top());
    };
    return "restored " + text(restored) + ", room " + text(area);
}

// The order matters: a missing screen makes the first check give a text, which keeps the next line
// from using a null screen. Controls are looked at only when size and frame are right, while the
// later checks add their faults in any case.
std::string WindowOffScreen(QWidget& window, const QMargins& frame) {
    std::string off = LeastSizeOffScreen(window, frame);
    if (off.empty() && !window.screen()->availableGeometry().contains(window.frameGeometry()))
        off = "frame outside the screen";
    if (off.empty()) {
        const std::string outside = ControlsOutside(window, window);
        if (!outside.empty()) off = "outside: " + outside;
    }
    if (const std::string r = RestoredOffScreen(window); !r.empty()) off += (off.empty() ? "" : "; ") + r;
    if (const std::string cut = TextsCut(window); !cut.empty()) off += (off.empty() ? "" : "; ") + ("text cut: " + cut);
    if (const std::string cut = CellsCut(window); !cut.empty()) off += (off.empty() ? "" : "; ") + ("cells cut: " + cut);
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        // Tab widgets of other windows, and those on a page not in front, are passed over.
        if (pages->window() != &window || !pages->isVisible()) continue;
        const int shown = pages->currentIndex();
        const std::string p = PagesOffScreen(window, *pages->tabBar(), frame);
        pages->setCurrentIndex(shown);
        if (!p.empty()) off += (off.empty() ? "" : "; ") + p;
    }
    return off;
}

// Takes the margins from the window's real frame, so the window must be shown already. With a
// frame from x 0 to 1287 and contents from 4 to 1283, left and right are 4 each.
std::string WindowOffLaptopScreen(QWidget& window) {
    const QRect f = window.frameGeometry(), g = window.geometry();
    return WindowOffScreen(window, {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()});
}

// Looks only at controls visible in the window as it stands; texts on a tab page not in front are
// not measured. Each fault is the control's object name, or its class name when it has none.
std::string TextsCut(const QWidget& window) {
    std::string cut;
    for (QWidget* c : window.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&window) || c->window() != &window) continue;
        bool short_ = false;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            // A label that wraps or shows rich text arranges its text to the room it has.
            if (l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText) continue;
            // For a label of plain text on fixed lines the minimum hint is the room the text
            // needs.
            const QSize need = l->minimumSizeHint();
            short_ = l->width() < need.width() || l->height() < need.height();
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            // The mark of the shortcut letter takes no width in the drawn caption.
            QString text = b->text();
            text.remove('&');
            // A button that wraps its caption (height for width) lays it out in the room it has; a
            // tool button that shows its picture alone keeps its text for the tip.
            auto* tool = qobject_cast<QToolButton*>(b);
            const Qt::ToolButtonStyle look = tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
            if (text.isEmpty() || b->hasHeightForWidth() || (tool && !b->icon().isNull() && (look == Qt::ToolButtonIconOnly || look == Qt::ToolButtonFollowStyle)))
                continue;
            // The widest line of the caption counts. With an icon beside it the widths add up: a
            // text of 60 and an icon of 16 need 78, and the button must be at least 82 wide. With
            // the icon above, the wider of the two counts.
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
            // "12.5", "-3.2e-4", "50%" and "12:30" match and are measured; "12 cm" does not and
            // may scroll.
            if (!number.match(e->text().trimmed()).hasMatch()) continue;
            // Margins, frame and the field's own two pixels a side come off the width: 60 pixels
            // with a frame of 2 and no margins leave 52 for the digits.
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

namespace {

// A paint device that draws nothing and keeps where each text drawn on it stands, in its own
// pixels, at the resolution of the widget it stands in for (so that texts measure as there).
class ttextplaces : public QPaintDevice {
public:
    struct tplace {
        QRectF where;
        QString text;
    };
    explicit ttextplaces(const QWidget& like) : like_(like) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<tplace> places;

protected:
    // The device is about a million pixels a side, so any cell fits on it. A pixel ratio of 1
    // keeps the noted places in the same units as the cell's rectangle, whatever the screen's
    // scale.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM: return (1 << 20) / 4;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDpiX: return like_.logicalDpiX();
        case PdmDpiY: return like_.logicalDpiY();
        case PdmPhysicalDpiX: return like_.physicalDpiX();
        case PdmPhysicalDpiY: return like_.physicalDpiY();
        case PdmNumColors: return like_.colorCount();
        default: return like_.depth();
        }
    }

private:
    // The engine claims every feature, so the painter hands over texts with the transform apart
    // instead of working it in. The engine must therefore keep the latest transform and apply it
    // itself.
    class tengine : public QPaintEngine {
    public:
        explicit tengine(ttextplaces& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        // Everything but text draws nothing; the other shapes come down to these two.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // The point given is the left end of the baseline: at y 30 with ascent 12 and descent
            // 3 the box runs from 18 to 33.
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            owner_.places.push_back({transform_.mapRect(box), item.text()});
        }
        Type type() const override { return User; }

    private:
        ttextplaces& owner_;
        QTransform transform_;
    };
    const QWidget& like_;
    // Mutable because paintEngine() is const yet must give out an engine that can be changed.
    mutable tengine engine_{*this};
};

// A whole pixel of room either way for the rounding of a text's advance.
bool Outside(const QRectF& text, const QRect& cell) {
    // Only left and right are compared. QRect::right() is one less than the true edge, hence the
    // 2: a cell at 16 of width 80 ends at 96, and a text may run from 15 to 97.
    return text.left() < cell.left() - 1 || text.right() > cell.right() + 2;
}

// The column stands before the row; a row of -1 means the column's head.
std::string CellName(const QWidget& grid, int col, int row, const QString& text) {
    const QString name = grid.objectName().isEmpty() ? QString::fromLatin1(grid.metaObject()->className()) : grid.objectName();
    return QStringLiteral("%1[%2,%3] \"%4\"").arg(name).arg(col).arg(row).arg(text).toStdString();
}

// The first cell of the draw grid whose drawn text leaves it or ends in an ellipsis.
std::string DrawnCellCut(widgets::TDrawGrid& grid, int rows) {
    for (int row = 0; row < std::min(grid.RowCount(), rows); ++row)
        for (int col = 0; col < grid.ColCount(); ++col) {
            // Drawn a little in from the corner, so a text that overruns to the left still lands
            // on the device. Columns or rows of no size are hidden and skipped.
            const QRect rect(16, 16, grid.ColWidth(col), grid.RowHeight(row));
            if (rect.width() <= 0 || rect.height() <= 0) continue;
            ttextplaces drawn(grid);
            {
                // The inner block ends the painter before the places are read and before the
                // device goes.
                QPainter p(&drawn);
                grid.DrawCellInto(p, col, row, rect);
            }
            QString whole;
            bool cut = false;
            for (const ttextplaces::tplace& t : drawn.places) {
                whole += t.text;
                // A text shortened before drawing fits its cell, so the ellipsis at its end is the
                // only sign of the cut.
                cut = cut || Outside(t.where, rect) || t.text.endsWith(QChar(0x2026));
            }
            if (cut) return CellName(grid, col, row, whole);
        }
    return "";
}

// The first cell or head of the table whose text the view shortens.
std::string ItemCellCut(QAbstractItemView& view, int rows) {
    QAbstractItemModel* model = view.model();
    if (!model) return "";
    auto* table = qobject_cast<QTableView*>(&view);
    auto* tree = qobject_cast<QTreeView*>(&view);
    // Only tables and trees are measured; a list view has no columns and gives an empty text.
    if (!table && !tree) return "";
    QHeaderView* head = table ? table->horizontalHeader() : tree->header();
    auto hidden = [&](int col) { return head->isSectionHidden(col) || head->sectionSize(col) <= 0; };
    if (head->isVisible()) {
        const int margin = head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
        for (int col = 0; col < model->columnCount(); ++col) {
            const QString text = model->headerData(col, Qt::Horizontal).toString();
            if (hidden(col) || text.isEmpty()) continue;
            // The text needs the style's margin on both sides: 70 pixels with a margin of 4 need a
            // section of 78.
            if (head->fontMetrics().horizontalAdvance(text) + 2 * margin > head->sectionSize(col))
                return CellName(view, col, -1, text);
        }
    }
    QStyleOptionViewItem option;
    // The delegate measures with what this option holds, so it must carry the view's own font and
    // icon size, or the widths would not be those the view draws.
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
    option.textElideMode = view.textElideMode();
    // Rows are taken under the root alone, so in a tree the children of an item are not measured.
    for (int row = 0; row < std::min(model->rowCount(), rows); ++row) {
        if (table && table->isRowHidden(row)) continue;
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            const QString text = index.data().toString();
            if (hidden(col) || text.isEmpty()) continue;
            const QRect rect = view.visualRect(index);
            // The view gives an empty rectangle for an item it does not lay out; there is no width
            // to compare then.
            if (rect.width() <= 0) continue;
            if (view.itemDelegateForIndex(index)->sizeHint(option, index).width() > rect.width())
                return CellName(view, col, row, text);
        }
    }
    return "";
}

// Shown now, or on a page of a page control that the user brings forward.
bool ShownOrOnAPage(const QWidget& c, const QWidget& window) {
    // isHidden() tells of the widget's own flag, not its parents', so each step up is asked. A
    // stack hides the pages that are not in front, and a tab widget keeps its pages in a stack, so
    // a hidden widget directly under one still counts as reachable.
    for (const QWidget* w = &c; w && w != &window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
    return true;
}

}  // namespace

// Unlike TextsCut this also reaches grids on pages not in front. Each grid gives its first cut
// cell at most, and only its first `rows` rows are looked at, so mending one cell can bring up the
// next.
std::string CellsCut(const QWidget& window, int rows) {
    std::string cut;
    for (QWidget* c : window.findChildren<QWidget*>()) {
        if (c->window() != &window || !ShownOrOnAPage(*c, window)) continue;
        std::string cell;
        if (auto* g = qobject_cast<widgets::TDrawGrid*>(c))
            cell = DrawnCellCut(*g, rows);
        else if (auto* v = qobject_cast<QAbstractItemView*>(c))
            cell = ItemCellCut(*v, rows);
        if (cell.empty()) continue;
        if (!cut.empty()) cut += ", ";
        cut += cell;
    }
    return cut;
}

const std::vector<LaptopScreen>& LaptopScreens() {
    // Each entry pairs the call that sets up a screen with the check that belongs to it. The check
    // measures against the screen the window is on, so the set-up has to run first. The 1280x720
    // check takes the window's real frame into account; the other uses the default margins.
    static const std::vector<LaptopScreen> screens{
        {"1280x720", [] { UseLaptopScreen(); }, [](QWidget& w) { return WindowOffLaptopScreen(w); }},
        {"1366x768", [] { UseScreenOfSize(1366, 768); }, [](QWidget& w) { return WindowOffScreen(w); }},
    };
    return screens;
}

}  // namespace testsupport
