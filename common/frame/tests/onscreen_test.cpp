// Windows kept inside the screen's available area when they show, on a 1280 x 1024 screen: one
// placed below the bottom moves up, one wider and taller than the screen shrinks to it, one inside
// stays where it is, and a maximised one is left to the window manager. A panel that scrolls when
// short keeps its content whole while the window fits, and lets a too tall window fit, maximised
// or not. Last, the screen sweeps' checks that every caption and every grid cell shows whole.
#include "common/frame/onscreen.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QGridLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/screen.h"

namespace common {
namespace {

class KeptOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override { KeepWindowsInsideScreen(); }
};

TEST_F(KeptOnScreen, WindowsShowInsideTheAvailableArea) {
    // Where each placed window ends up: against which edges of the screen its frame stands, and
    // whether it keeps its size.
    struct tcase {
        QRect placed;
        bool bottom, right, left, top, keepssize;
    } cases[] = {
        {{0, 739, 700, 300}, true, false, true, false, true},     // the bottom edge below, the frame left of it
        {{900, 584, 612, 480}, true, true, false, false, true},   // right and bottom
        {{-50, -20, 300, 200}, false, false, true, true, true},
        {{10, 10, 2000, 1500}, true, true, true, true, false},    // larger than the screen
        {{100, 100, 400, 300}, false, false, false, false, true}, // inside: untouched
    };
    for (const tcase& c : cases) {
        QDialog w;
        w.setGeometry(c.placed);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(1);
        const QRect area = w.screen()->availableGeometry(), frame = w.frameGeometry();
        ASSERT_EQ(area, QRect(0, 0, 1280, 1024));
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(frame.bottom() == area.bottom(), c.bottom);
        EXPECT_EQ(frame.right() == area.right(), c.right);
        EXPECT_EQ(frame.left() == area.left(), c.left);
        EXPECT_EQ(frame.top() == area.top(), c.top);
        EXPECT_EQ(w.size() == c.placed.size(), c.keepssize);
        if (!c.bottom && !c.right && !c.left && !c.top) {
            EXPECT_EQ(w.geometry(), c.placed);
        }
    }
}

TEST_F(KeptOnScreen, AMaximisedWindowIsLeftAlone) {
    QWidget w;
    w.setGeometry(0, 900, 400, 300);
    w.setWindowState(Qt::WindowMaximized);
    KeepInsideScreen(w);
    EXPECT_EQ(w.geometry().top(), 900);
}

// A window the program maximised before it showed, restored as the title bar's button restores it:
// the window system gives it back the geometry it was shown with. It then stands inside the
// screen, frame and all, at its own size where that fits, else at the screen's.
TEST_F(KeptOnScreen, AMaximisedWindowRestoredByTheUserStandsInsideTheScreen) {
    struct tcase {
        QRect given;
        bool keepssize;
    } cases[] = {
        {{0, 0, 1280, 1024}, false},    // the screen's area itself, which the frame then exceeds
        {{0, 0, 1600, 1200}, false},    // the program's own size, larger than the screen
        {{500, 800, 600, 400}, true},   // its own size fits, past the bottom edge
        {{100, 100, 400, 300}, true},   // inside: untouched
    };
    for (const tcase& c : cases) {
        QWidget w;
        w.setGeometry(c.given);
        w.setWindowState(Qt::WindowMaximized);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(1);
        w.windowHandle()->setWindowStates(Qt::WindowNoState);
        // The watch moves it at once, or at its later looks where events came late (a loaded machine).
        const QRect area = w.screen()->availableGeometry();
        (void)QTest::qWaitFor(  // checked below
            [&] { return !(w.windowState() & Qt::WindowMaximized) && area.contains(w.frameGeometry()); }, 1000);
        ASSERT_EQ(w.windowState() & Qt::WindowMaximized, Qt::WindowNoState);
        const QRect frame = w.frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(w.size() == c.given.size(), c.keepssize) << w.width() << "x" << w.height();
        if (c.keepssize && area.contains(c.given)) {
            EXPECT_EQ(w.geometry(), c.given);
        }
    }
}

// A window of a tool bar, a list in a plain scroll area and, below them, a panel of the given
// height that scrolls when short.
struct tpanelwindow {
    explicit tpanelwindow(int panelheight) {
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new QWidget;
        bar->setFixedHeight(40);
        layout->addWidget(bar);
        auto* list = new QScrollArea;
        list->setFixedHeight(60);
        layout->addWidget(list);
        panel = new QWidget;
        panel->setMinimumSize(300, panelheight);
        scroll = ScrollWhenShort(panel, &window);
        layout->addWidget(scroll);
    }
    QDialog window;
    QWidget* panel;
    QScrollArea* scroll;
};

TEST_F(KeptOnScreen, APanelThatScrollsWhenShortStaysWholeWhileTheWindowFits) {
    tpanelwindow w(600);
    const int least = w.window.minimumSizeHint().height();
    w.window.setGeometry(100, 100, 400, least);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    EXPECT_EQ(w.window.minimumSizeHint().height(), least);
    EXPECT_GE(w.scroll->height(), 600);
    EXPECT_FALSE(w.scroll->verticalScrollBar()->isVisible());
}

TEST_F(KeptOnScreen, APanelThatScrollsWhenShortLetsATooTallWindowFit) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        tpanelwindow w(1500);
        w.window.setGeometry(100, 100, 400, 1600);
        if (maximised) w.window.setWindowState(Qt::WindowMaximized);
        w.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
        QTest::qWait(1);
        const QRect area = w.window.screen()->availableGeometry();
        EXPECT_LE(w.window.minimumSizeHint().height(), area.height());
        EXPECT_TRUE(area.contains(w.window.frameGeometry()));
        // The panel is reached by scrolling, and its scroll bar takes no room from it.
        EXPECT_LT(w.scroll->height(), 1500);
        EXPECT_TRUE(w.scroll->verticalScrollBar()->isVisible());
        EXPECT_GE(w.scroll->viewport()->width(), 300);
    }
}

// A panel of fixed width whose controls would like more: the area asks for the panel's width, as
// the window would give it without the area.
TEST_F(KeptOnScreen, APanelOfFixedWidthThatScrollsWhenShortAsksForThatWidth) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* panel = new QWidget;
    auto* inside = new QVBoxLayout(panel);
    auto* wide = new QWidget;
    wide->setMinimumWidth(340);
    inside->addWidget(wide);
    panel->setFixedWidth(300);
    QScrollArea* scroll = ScrollWhenShort(panel, &window);
    row->addWidget(scroll);
    row->addWidget(new QWidget, 1);
    EXPECT_EQ(scroll->sizeHint().width(), 300);
    EXPECT_EQ(scroll->minimumSizeHint().width(), 300);
}

// A table, or a word-wrapped line of text, that narrows when short: whole in a window that fits,
// narrower in one that would not (the line no longer asking for the width it had).
TEST_F(KeptOnScreen, APanelThatNarrowsWhenShortKeepsItsWidthWhileTheWindowFits) {
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (bool text : {false, true}) {
        for (int whole : {room / 2, room + 200}) {
            SCOPED_TRACE(std::to_string(whole) + (text ? " text" : ""));
            QDialog window;
            auto* row = new QHBoxLayout(&window);
            QWidget* table = nullptr;
            if (text) {
                auto* line = new QLabel(QStringLiteral("A description"));
                line->setWordWrap(true);
                table = line;
            } else {
                table = new QWidget;
            }
            // The line may narrow to what its text needs.
            const int least = text ? 0 : 100;
            NarrowWhenShort(*table, whole, least);
            row->addWidget(table);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(1);
            EXPECT_EQ(table->minimumWidth(), whole < room ? whole : least);
            EXPECT_LE(window.minimumSizeHint().width(), room);
            EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
        }
    }
}

// Two buttons side by side that fold into a column when narrow, in a row of the hidden page of a
// window too wide with them: folded once, only then, and the window's least size follows the page
// it no longer keeps wide.
TEST_F(KeptOnScreen, APanelThatFoldsWhenNarrowFoldsOnceAndOnlyInAWindowTooWide) {
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (int wide : {room / 4, room * 2 / 3}) {
        SCOPED_TRACE(wide);
        QDialog window;
        auto* pages = new QStackedLayout(&window);
        pages->addWidget(new QWidget);
        auto* hidden = new QWidget;
        auto* column = new QVBoxLayout(hidden);
        auto* row = new QHBoxLayout;
        column->addLayout(row);
        auto* panel = new QWidget;
        auto* grid = new QGridLayout(panel);
        QWidget* buttons[2] = {new QWidget, new QWidget};
        for (int i = 0; i < 2; ++i) {
            buttons[i]->setMinimumWidth(wide);
            grid->addWidget(buttons[i], 0, i);
        }
        row->addWidget(panel);
        pages->addWidget(hidden);
        int folds = 0;
        FoldWhenNarrow(*panel, [&] {
            ++folds;
            grid->removeWidget(buttons[1]);
            grid->addWidget(buttons[1], 1, 0);
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(1);
        EXPECT_EQ(folds, 2 * wide < room ? 0 : 1);
        EXPECT_LE(window.minimumSizeHint().width(), room);
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
    }
}

// A picture its window pins to a fixed height, lowered when short: lowered once and only in a
// window too tall with it, and only for height (a window too wide keeps it), after which the
// window stands inside the screen.
TEST_F(KeptOnScreen, APanelLoweredWhenShortIsLoweredOnceAndOnlyInAWindowTooTall) {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    struct tcase {
        int high, wide;
        int lowered;
    } cases[] = {{room.height() / 4, 50, 0}, {room.height() / 4, room.width() * 2, 0}, {room.height() * 2, 50, 1}};
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::to_string(c.high) + " " + std::to_string(c.wide));
        QDialog window;
        auto* column = new QVBoxLayout(&window);
        auto* picture = new QWidget;
        picture->setFixedSize(c.wide, c.high);
        column->addWidget(picture);
        int lowered = 0;
        LowerWhenShort(*picture, [&] {
            ++lowered;
            picture->setFixedHeight(50);
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(1);
        EXPECT_EQ(lowered, c.lowered);
        EXPECT_EQ(picture->height(), c.lowered ? 50 : c.high);
        if (c.wide < room.width()) {
            EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
        }
    }
}

// The screen sweeps' check of texts: a label or button narrower than its caption and a field
// narrower than its number are named; a caption that wraps, one with room enough, a tool button
// showing its picture alone and a field of words (which scroll) are not.
TEST(TextsCut, NamesTheControlsTooNarrowForTheirText) {
    QDialog window;
    auto* grid = new QGridLayout(&window);
    auto add = [&](QWidget* w, const char* name, int width) {
        w->setObjectName(QString::fromUtf8(name));
        w->setFixedWidth(width);
        grid->addWidget(w, grid->count(), 0);
    };
    const QString caption = QStringLiteral("A caption of many words");
    add(new QLabel(caption), "NarrowLabel", 40);
    auto* wrapped = new QLabel(caption);
    wrapped->setWordWrap(true);
    add(wrapped, "WrappedLabel", 40);
    add(new QLabel(QStringLiteral("12")), "WideLabel", 200);
    add(new QPushButton(QStringLiteral("&") + caption), "NarrowButton", 40);
    add(new QPushButton(caption), "WideButton", 300);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    for (auto [look, name] : {std::pair{Qt::ToolButtonIconOnly, "PictureTool"}, std::pair{Qt::ToolButtonTextBesideIcon, "CaptionTool"}}) {
        auto* tool = new QToolButton;
        tool->setText(caption);
        tool->setIcon(QIcon(picture));
        tool->setToolButtonStyle(look);
        add(tool, name, 30);
    }
    add(new QLineEdit(QStringLiteral("-12345.678")), "NarrowNumber", 40);
    add(new QLineEdit(QStringLiteral("12")), "WideNumber", 80);
    add(new QLineEdit(caption), "Words", 40);
    auto* spin = new QDoubleSpinBox;
    spin->setRange(0, 1e9);
    spin->setValue(123456789);
    add(spin, "NarrowSpin", 50);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TextsCut(window), "NarrowLabel NarrowButton CaptionTool NarrowNumber NarrowSpin");
}

// The screen sweeps' check of grid cells: a number wider than its column, cut at either end or
// shortened to an ellipsis, is named with its cell, also in a row scrolled out of sight, in a
// table's head and on a page behind another; grids whose columns hold their texts, and a grid the
// window hides, are not.
TEST(CellsCut, NamesTheFirstCellOfEachGridTooNarrowForItsText) {
    QDialog window;
    auto* column = new QVBoxLayout(&window);
    auto stringGrid = [&](const char* name, int width) {
        auto* g = new widgets::TStringGrid;
        g->setObjectName(QString::fromUtf8(name));
        g->SetColCount(3);
        g->SetRowCount(50);
        g->SetColWidth(1, width);
        g->SetCells(1, 0, QStringLiteral("x"));
        g->SetCells(2, 2, QStringLiteral("12"));
        g->SetCells(1, 40, QStringLiteral("12345.678"));
        column->addWidget(g);
    };
    stringGrid("NarrowGrid", 40);
    stringGrid("WideGrid", 120);
    // Drawn by their owners: a number aligned right loses its first digits, one shortened ends in
    // an ellipsis.
    auto drawnGrid = [&](const char* name, std::function<void(QPainter&, const QRect&)> draw) {
        auto* g = new widgets::TDrawGrid;
        g->setObjectName(QString::fromUtf8(name));
        g->SetColWidth(2, 40);
        g->OnDrawCell = [draw](QPainter& p, int col, int row, const QRect& r, unsigned) {
            if (col == 2 && row == 3) draw(p, r);
        };
        column->addWidget(g);
    };
    drawnGrid("RightGrid", [](QPainter& p, const QRect& r) { p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("-0.000012345")); });
    drawnGrid("ElidedGrid", [](QPainter& p, const QRect& r) { p.drawText(r, Qt::AlignLeft, QStringLiteral("12\u2026")); });
    drawnGrid("ShortGrid", [](QPainter& p, const QRect& r) { p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignRight, QStringLiteral("1.5")); });
    auto table = [&](const char* name, const QString& head, const QString& cell) {
        auto* t = new QTableWidget(3, 2);
        t->setObjectName(QString::fromUtf8(name));
        t->setHorizontalHeaderLabels({QStringLiteral("a"), head});
        t->setItem(2, 1, new QTableWidgetItem(cell));
        t->setColumnWidth(1, 60);
        column->addWidget(t);
    };
    table("NarrowTable", QStringLiteral("b"), QStringLiteral("123456789.123"));
    table("HeadTable", QStringLiteral("A head of many words"), QStringLiteral("1e15"));
    table("WideTable", QStringLiteral("b"), QStringLiteral("1e15"));
    // A grid on a page behind another counts; one the window hides does not.
    auto* pages = new QTabWidget;
    column->addWidget(pages);
    pages->addTab(new QLabel(QStringLiteral("front")), QStringLiteral("1"));
    auto* behind = new widgets::TStringGrid;
    behind->setObjectName(QStringLiteral("BehindGrid"));
    behind->SetColWidth(1, 30);
    behind->SetCells(1, 1, QStringLiteral("1e15"));
    pages->addTab(behind, QStringLiteral("2"));
    stringGrid("HiddenGrid", 40);
    column->itemAt(column->count() - 1)->widget()->hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CellsCut(window),
              "NarrowGrid[1,40] \"12345.678\", RightGrid[2,3] \"-0.000012345\", ElidedGrid[2,3] \"12\u2026\", "
              "NarrowTable[1,2] \"123456789.123\", HeadTable[1,-1] \"A head of many words\", "
              "BehindGrid[1,1] \"1e15\"");
}

}  // namespace
}  // namespace common
