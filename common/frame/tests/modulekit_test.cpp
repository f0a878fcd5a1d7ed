// The module-window kit: the redraw guard, the overlay paint box's marks, the companion window's
// Closed, the Info hints and their leader, the window picture without its tool bar, and the
// title panel and red notice as a window builds them.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include "common/frame/companionwindow.h"
#include "common/frame/hintset.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/redrawguard.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "platform/widgets/balloonhint.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/largefont.h"

namespace common {
namespace {

// ---------------------------------------------------------------- redraw guard

TEST(RedrawGuard, AskedDuringARedrawRunsOnceMoreAfterwardsNeverNested)
{
    tredrawguard guard;
    int runs = 0, depth = 0, deepest = 0;
    std::function<void()> redraw = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ++runs;
        // A spin arrow held down: three change events while the first drawing runs.
        if (runs == 1) {
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(guard.Run(redraw));
        }
        --depth;
    };
    EXPECT_TRUE(guard.Run(redraw));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(guard.Busy());
    EXPECT_FALSE(guard.Pending());
    // Nothing asked meanwhile: one run.
    runs = 0;
    guard.Run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(RedrawGuard, AFailureFreesTheGuardAndDropsTheRequest)
{
    tredrawguard guard;
    int runs = 0;
    std::function<void()> failing = [&] {
        ++runs;
        guard.Run(failing);  // asked again, then the drawing fails
        throw std::runtime_error("division by zero");
    };
    EXPECT_THROW(guard.Run(failing), std::runtime_error);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(guard.Busy());
    EXPECT_FALSE(guard.Pending());
    EXPECT_TRUE(guard.Run([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
}

// ---------------------------------------------------------------- overlay paint box

QImage Picture(int w, int h)
{
    QImage p = canvas::NewCanvasImage(w, h);
    canvas::tcanvas c(p);
    c.Brush.Color = canvas::RGB(200, 220, 240);
    c.FillRect(canvas::TRect{10, 10, 60, 40});
    c.Pen.Color = canvas::clRed;
    c.MoveTo(0, 30);
    c.LineTo(80, 30);
    c.Image();
    return p;
}

// What the box shows on the screen: its paint event, run again for each grab.
QImage Shown(toverlaypaintbox& box) { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(OverlayPaintBox, AnXorMarkDrawnTwiceGoesAndSurvivesARepaintBetween)
{
    toverlaypaintbox box;
    box.resize(80, 50);
    const QImage picture = Picture(80, 50);
    box.DrawPicture(0, 0, picture);
    ASSERT_EQ(Shown(box), picture);

    box.XorLine(20, 0, 20, 50, canvas::clWhite);  // white pen: every bit flips
    const QImage marked = Shown(box);
    EXPECT_NE(marked, picture);
    EXPECT_EQ(marked.pixel(20, 5), (~picture.pixel(20, 5)) | 0xFF000000u);
    EXPECT_EQ(marked.pixel(21, 5), picture.pixel(21, 5));
    // Repainted twice (a window moved over it): the mark is there once, not lost nor doubled.
    EXPECT_EQ(Shown(box), marked);
    EXPECT_EQ(box.Composed(), marked);
    EXPECT_TRUE(box.HasMarks());

    box.XorLine(20, 0, 20, 50, canvas::clWhite);
    EXPECT_EQ(Shown(box), picture);
    EXPECT_FALSE(box.HasMarks());
}

TEST(OverlayPaintBox, MarksOfEachModeKeepToTheirMeaningOverANewPicture)
{
    toverlaypaintbox box;
    box.resize(80, 50);
    box.DrawPicture(0, 0, Picture(80, 50));
    // A not-xor rubber rectangle with a black pen inverts, a copy mark paints over.
    const canvas::TRect rubber{5, 5, 70, 45};
    box.MarkFrame(rubber, canvas::clBlack, canvas::pmNotXor);
    box.MarkLine(0, 2, 40, 2, canvas::clBlue, canvas::pmCopy);
    QImage shown = Shown(box);
    EXPECT_EQ(shown.pixel(5, 20), 0xFF000000u) << "white inverted is black";
    EXPECT_EQ(QColor(shown.pixel(10, 2)), QColor(0, 0, 255));

    // The picture is drawn anew (a redraw under the drag): the marks stay on it.
    QImage next = canvas::NewCanvasImage(80, 50);
    next.fill(QColor(0, 0, 0));
    box.DrawPicture(0, 0, next);
    shown = Shown(box);
    EXPECT_EQ(shown.pixel(5, 20), 0xFFFFFFFFu) << "black inverted is white";
    EXPECT_EQ(QColor(shown.pixel(10, 2)), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixel(30, 20), 0xFF000000u);

    // The rubber rectangle drawn again at the end of the drag: only the copy mark is left.
    box.MarkFrame(rubber, canvas::clBlack, canvas::pmNotXor);
    shown = Shown(box);
    EXPECT_EQ(shown.pixel(5, 20), 0xFF000000u);
    EXPECT_EQ(QColor(shown.pixel(10, 2)), QColor(0, 0, 255));
    box.ClearMarks();
    EXPECT_EQ(Shown(box), next);
}

TEST(OverlayPaintBox, GrowingKeepsPictureAndMarks)
{
    toverlaypaintbox box;
    box.resize(40, 30);
    box.XorLine(0, 10, 40, 10, canvas::clWhite);
    box.resize(60, 40);
    const QImage shown = Shown(box);
    ASSERT_EQ(shown.size(), QSize(60, 40));
    EXPECT_EQ(shown.pixel(5, 10), 0xFF000000u);
    EXPECT_EQ(shown.pixel(50, 10), 0xFFFFFFFFu) << "new room is white, unmarked";
    EXPECT_EQ(box.Width(), 60);
}

// A box wider than a few of the layer's blocks, its width no multiple of them: marks across block
// edges and in the ragged last block compose, repaint in parts and clear as one picture.
TEST(OverlayPaintBox, MarksAcrossBlocksAndInTheLastBlock)
{
    toverlaypaintbox box;
    box.resize(200, 150);
    const QImage picture = Picture(200, 150);
    box.DrawPicture(0, 0, picture);
    box.XorLine(60, 3, 140, 3, canvas::clWhite);     // across the first block edge and the second
    box.XorLine(199, 0, 199, 150, canvas::clWhite);  // the last column, in the ragged block
    box.MarkFrame(canvas::TRect{10, 100, 190, 140}, canvas::clBlack, canvas::pmNotXor);
    const QImage shown = Shown(box);
    EXPECT_EQ(shown.pixel(63, 3), (~picture.pixel(63, 3)) | 0xFF000000u);
    EXPECT_EQ(shown.pixel(64, 3), (~picture.pixel(64, 3)) | 0xFF000000u);
    EXPECT_EQ(shown.pixel(139, 3), (~picture.pixel(139, 3)) | 0xFF000000u);
    EXPECT_EQ(shown.pixel(140, 3), picture.pixel(140, 3));
    EXPECT_EQ(shown.pixel(199, 50), (~picture.pixel(199, 50)) | 0xFF000000u);
    EXPECT_EQ(shown.pixel(198, 50), picture.pixel(198, 50));
    EXPECT_EQ(shown.pixel(100, 50), picture.pixel(100, 50));
    for (const QRect& part : {QRect(0, 0, 200, 150), QRect(61, 2, 70, 3), QRect(190, 40, 10, 100), QRect(5, 95, 130, 50)})
        EXPECT_EQ(box.Composed(part), shown.copy(part)) << part.x() << "," << part.y();

    // The first line drawn again goes; the others stay.
    box.XorLine(60, 3, 140, 3, canvas::clWhite);
    EXPECT_EQ(Shown(box).pixel(64, 3), picture.pixel(64, 3));
    EXPECT_TRUE(box.HasMarks());
    box.ClearMarks();
    EXPECT_FALSE(box.HasMarks());
    EXPECT_EQ(Shown(box), picture);
    // A mark after the clear starts from clean scratch pictures: nothing of the old marks shows.
    box.XorLine(0, 149, 10, 149, canvas::clWhite);
    QImage expected = picture;
    for (int x = 0; x < 10; ++x)
        expected.setPixel(x, 149, (~picture.pixel(x, 149)) | 0xFF000000u);
    EXPECT_EQ(Shown(box), expected);
}

// ---------------------------------------------------------------- companion window

struct CompanionClosing {
    const char* how;
    std::function<void(tcompanionwindow&)> close;
};

TEST(CompanionWindow, ClosedComesOnceHoweverItCloses)
{
    const std::vector<CompanionClosing> ways = {
        {"close()", [](tcompanionwindow& c) { c.close(); }},
        {"hide()", [](tcompanionwindow& c) { c.hide(); }},
        {"reject()", [](tcompanionwindow& c) { c.reject(); }},
        {"accept()", [](tcompanionwindow& c) { c.accept(); }},
        {"done()", [](tcompanionwindow& c) { c.done(3); }},
        {"Escape", [](tcompanionwindow& c) { QTest::keyClick(&c, Qt::Key_Escape); }},
        {"a Close button", [](tcompanionwindow& c) {
             auto* b = new QToolButton(&c);
             QObject::connect(b, &QToolButton::clicked, &c, &QWidget::close);
             b->click();
         }},
    };
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    for (const CompanionClosing& way : ways) {
        SCOPED_TRACE(way.how);
        auto* c = new tcompanionwindow(&owner);
        QSignalSpy closed(c, &tcompanionwindow::Closed);
        c->ShowBesideOwner();
        EXPECT_TRUE(c->isVisible());
        EXPECT_FALSE(c->isModal());
        EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
        way.close(*c);
        EXPECT_FALSE(c->isVisible());
        c->close();  // closing what is closed says nothing more
        c->hide();
        EXPECT_EQ(closed.count(), 1);
        // Shown again and closed again: once more.
        c->ShowBesideOwner();
        way.close(*c);
        EXPECT_EQ(closed.count(), 2);
        delete c;
        EXPECT_EQ(closed.count(), 2) << "deleting says nothing";
    }
}

TEST(CompanionWindow, PlacedFromTheOwnerAndTellsChanges)
{
    QWidget owner;
    owner.setGeometry(100, 80, 200, 150);
    owner.show();
    tcompanionwindow c(&owner, tcompanionplace::RightOfOwner);
    c.resize(120, 90);
    const QRect o = owner.frameGeometry();
    EXPECT_EQ(c.PlaceBesideOwner(), QPoint(o.right() + 1, o.top()));
    c.SetPlace(tcompanionplace::BelowOwner, QPoint(5, 0));
    EXPECT_EQ(c.PlaceBesideOwner(), QPoint(o.left() + 5, o.bottom() + 1));
    c.SetPlace(tcompanionplace::CentredOnOwner);
    EXPECT_EQ(c.PlaceBesideOwner() + QPoint(60, 45), o.center());
    // Never off the owner's screen.
    c.SetPlace(tcompanionplace::LeftOfOwner, QPoint(-5000, 0));
    EXPECT_GE(c.PlaceBesideOwner().x(), owner.screen()->availableGeometry().left());

    QSignalSpy changed(&c, &tcompanionwindow::Changed);
    c.NotifyChanged();
    EXPECT_EQ(changed.count(), 1);
}

// ---------------------------------------------------------------- hint set

TEST(HintSet, TheLeaderClosesTheOthersAndAnotherOnlyItself)
{
    QWidget window;
    window.resize(400, 300);
    auto* control = new QLabel("input", &window);
    control->setGeometry(200, 100, 80, 20);
    window.show();
    thintset hints(&window);
    widgets::TBalloonHint* general = hints.ShowAt("shintalgemeen", "General", QPoint(20, 240));
    widgets::TBalloonHint* input = hints.ShowPointingAt("shintinvullen", "Input", control);
    widgets::TBalloonHint* drag = hints.ShowAt("shintslepen", "Line can be dragged.", QPoint(50, 200));
    EXPECT_EQ(hints.Leader(), general) << "the first made leads";
    EXPECT_EQ(general->TipPosition(), window.mapToGlobal(QPoint(20, 240)));
    EXPECT_EQ(input->TipPosition(), control->mapToGlobal(control->rect().center()));
    EXPECT_EQ(input->BorderColor(), QColor(255, 0, 0));

    QTest::mouseClick(input, Qt::LeftButton);
    EXPECT_FALSE(input->isVisible());
    EXPECT_TRUE(general->isVisible() && drag->isVisible());

    // The next Info click reuses the hints, with the texts of now.
    EXPECT_EQ(hints.ShowPointingAt("shintinvullen", "Input 2", control), input);
    EXPECT_EQ(input->Text(), "Input 2");
    EXPECT_EQ(hints.Hints().size(), 3u);
    QTest::mouseClick(general, Qt::LeftButton);
    for (widgets::TBalloonHint* h : hints.Hints())
        EXPECT_FALSE(h->isVisible());

    // Another leader.
    hints.SetLeader("shintslepen");
    for (const char* name : {"shintalgemeen", "shintinvullen", "shintslepen"})
        hints.Hint(name)->ShowAt(QPoint(10, 10));
    QTest::mouseClick(general, Qt::LeftButton);
    EXPECT_TRUE(input->isVisible() && drag->isVisible());
    emit drag->Closed();
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(hints.Hint("none"), nullptr);
}

// ---------------------------------------------------------------- title panel, picture, notice

TEST(WindowPicture, TheToolBarIsHiddenDuringTheGrab)
{
    QWidget window;
    window.resize(360, 200);
    auto* layout = new QVBoxLayout(&window);
    auto* title = new ttitlepanel(&window, "Binomial test");
    QToolButton* output = title->AddButton("BitBtn4", "Output", "Output");
    title->AddButton("BitBtn1", "Close", "Close");
    // A loud tool bar, so its pixels are easy to find.
    title->ToolBar1->setAutoFillBackground(true);
    QPalette pal = title->ToolBar1->palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 0));
    pal.setColor(QPalette::Button, QColor(0, 255, 0));
    title->ToolBar1->setPalette(pal);
    layout->addWidget(title);
    layout->addStretch(1);
    window.show();
    QApplication::processEvents();
    const QRect bar(title->ToolBar1->mapTo(&window, QPoint(0, 0)), title->ToolBar1->size());
    ASSERT_EQ(window.grab().toImage().pixelColor(bar.topLeft() + QPoint(1, 1)), QColor(0, 255, 0));

    const QImage picture = WindowPicture(&window, title->ToolBar1);
    EXPECT_EQ(picture.size(), window.size());
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    int green = 0;
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x)
            green += picture.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_EQ(green, 0);
    EXPECT_TRUE(title->ToolBar1->isVisible()) << "shown again";
    EXPECT_TRUE(output->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(QRect(title->ToolBar1->mapTo(&window, QPoint(0, 0)), title->ToolBar1->size()), bar);

    // A bar the window keeps hidden stays hidden.
    title->ToolBar1->hide();
    WindowPicture(&window, title->ToolBar1);
    EXPECT_TRUE(title->ToolBar1->isHidden());
}

TEST(TitlePanel, BoldNineteenPixelTitleAndNamedButtons)
{
    QWidget window;
    ttitlepanel title(&window, "z-test");
    EXPECT_EQ(title.objectName(), "titelpanel");
    EXPECT_EQ(title.titellabel->objectName(), "titellabel");
    EXPECT_EQ(title.titellabel->font().pixelSize(), 19);
    EXPECT_TRUE(title.titellabel->font().bold());
    title.SetTitle("Poisson test");
    EXPECT_EQ(title.Title(), "Poisson test");
    QToolButton* help = title.AddButton("HelpBtn", "Help", "Help");
    EXPECT_EQ(title.findChild<QToolButton*>("HelpBtn"), help);
    EXPECT_EQ(help->toolTip(), "Help");
    EXPECT_FALSE(help->font().bold()) << "only the title is bold";
    // A button hidden by its owner (the assignment button without an assignment) stays hidden.
    auto* editor = new QToolButton;
    title.AddWidget(editor);
    editor->hide();
    title.show();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->parentWidget(), title.ToolBar1);
}

// A title too long for the row beside its tool bar ends in an ellipsis: the bar stays whole on
// the screen, the title's text stays whole, and a title with room is drawn as a plain label.
TEST(TitlePanel, ALongTitleGivesWayToTheToolBar)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const QString caption = QStringLiteral("Second order differential equation");
    auto* title = new ttitlepanel(&window, caption);
    layout->addWidget(title);
    for (int i = 0; i < 12; ++i) title->AddButton(("B" + std::to_string(i)).c_str(), "Zoom out", "Zoom out");
    const int bar = title->ToolBar1->sizeHint().width();
    const int full = title->titellabel->fontMetrics().horizontalAdvance(caption);
    EXPECT_LT(window.minimumSizeHint().width(), bar + full / 2) << "the title may shrink";

    auto drawn = [&] {
        QImage image(title->titellabel->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        title->titellabel->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    auto reference = [&](const QString& text) {
        QLabel plain(text);
        plain.setFont(title->titellabel->font());
        plain.resize(title->titellabel->size());
        QImage image(plain.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        plain.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    window.resize(bar + full / 2, 80);
    window.show();
    QApplication::processEvents();
    EXPECT_LE(title->ToolBar1->geometry().right(), title->width()) << "the whole bar is on the panel";
    EXPECT_LT(title->titellabel->width(), full);
    EXPECT_EQ(title->Title(), caption);
    const QString elided =
        title->titellabel->fontMetrics().elidedText(caption, Qt::ElideRight, title->titellabel->contentsRect().width());
    EXPECT_TRUE(elided.endsWith(QChar(0x2026)));
    EXPECT_EQ(drawn(), reference(elided));

    window.resize(bar + full + 100, 80);
    QApplication::processEvents();
    EXPECT_GE(title->titellabel->width(), full);
    EXPECT_EQ(drawn(), reference(caption));
}

// In a 14-point desktop font a bar of many captioned buttons goes on in more rows: the window
// may stay narrower than the one row (it fits the screen), every button lies whole on the
// panel, none covers another, and a button moved before another stands there.
TEST(TitlePanel, ABarTooWideForTheWindowGoesOnInMoreRows)
{
    testsupport::LargerApplicationFont large;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* title = new ttitlepanel(&window, QStringLiteral("Cobweb methods"));
    layout->addWidget(title);
    layout->addWidget(new QWidget(&window), 1);
    std::vector<QToolButton*> buttons;
    for (const char* caption : {"Clipboard", "Printer", "formula", "Boundaries", "Zoom in", "Zoom out", "Square",
                                "Original", "Time graph", "Start", "Interrupt", "continue", "Step", "Normal",
                                "Fast", "Stop", "Erase", "Help", "Main menu"})
        buttons.push_back(title->AddButton(caption, caption, caption));
    title->MoveButtonBefore(buttons[16], buttons[9]);
    const int oneRow = title->ToolBar1->sizeHint().width();
    ASSERT_GT(oneRow, 700) << "the bar must not fit for the test to mean anything";
    EXPECT_LT(window.minimumSizeHint().width(), 700);

    window.resize(700, 400);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.width(), 700);
    const QRect panel(title->mapTo(&window, QPoint(0, 0)), title->size());
    std::vector<QRect> places;
    for (QToolButton* b : buttons) {
        SCOPED_TRACE(b->text().toStdString());
        const QRect r(b->mapTo(&window, QPoint(0, 0)), b->size());
        EXPECT_TRUE(panel.contains(r)) << "on the panel";
        EXPECT_GE(r.width(), b->sizeHint().width()) << "the caption whole";
        for (const QRect& other : places) EXPECT_FALSE(r.intersects(other));
        places.push_back(r);
    }
    EXPECT_GT(buttons.back()->y(), buttons.front()->y()) << "a second row";
    EXPECT_EQ(title->ToolBar1->layout()->indexOf(buttons[16]), 9);
}

TEST(RedNotice, ARedButtonOverThePictureThatOnlyTells)
{
    QWidget page;
    page.resize(600, 400);
    auto* picture = new QLabel(&page);
    picture->setGeometry(0, 0, 600, 400);
    trednotice notice(&page);
    page.show();
    EXPECT_EQ(notice.objectName(), "faltbutton");
    EXPECT_EQ(notice.size(), QSize(305, 49));
    EXPECT_FALSE(notice.isVisible());
    notice.ShowMessage("abc is not a valid number");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), "abc is not a valid number");
    EXPECT_EQ(notice.Message(), "abc is not a valid number");
    EXPECT_EQ(notice.focusPolicy(), Qt::NoFocus);
    const QImage shown = page.grab().toImage();
    EXPECT_EQ(shown.pixelColor(notice.pos() + QPoint(notice.width() / 2, 4)), QColor(255, 0, 0));
    QTest::mouseClick(&notice, Qt::LeftButton);
    EXPECT_TRUE(notice.isVisible()) << "a click does nothing";
    trednotice small(&page, QSize(200, 30), QPoint(5, 6));
    EXPECT_EQ(small.geometry(), QRect(5, 6, 200, 30));
}

}  // namespace
}  // namespace common
