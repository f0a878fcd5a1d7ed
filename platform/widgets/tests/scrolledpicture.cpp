/*
 * Drives the widgets through a running Qt application, so scroll bars, clicks and focus changes
 * take their usual paths. The picture view is checked from both ends: what its drawer is asked
 * for, with the bitmap size and offsets gathered in a list, and what a grab of the viewport then
 * shows. The line edit is followed through its two signals, whose counts add up over the test, so
 * the order of the steps matters there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "testsupport/qtapp.h"

using widgets::TPictureLineEdit;
using widgets::TScrolledPicture;

// Only the last recorded call is checked, since showing and scrolling may draw more often than
// once. The list is emptied before scrolling, so that the later checks cannot be met by a call
// from the first part.
TEST(ScrolledPicture, DrawsTheVisiblePartForTheOffsets)
{
    TScrolledPicture view;
    view.resize(200, 150);
    std::vector<std::tuple<int, int, int, int>> calls;
    view.SetDrawer([&](canvas::tbitmap& visible, int ox, int oy) {
        // The picture's size is set from within the drawer itself, so the view must cope with its
        // scroll ranges changing while it draws.
        view.SetPictureSize(800, 600);
        calls.emplace_back(visible.Width(), visible.Height(), ox, oy);
        // A mark at picture point (300, 200), wherever the view stands.
        visible.Canvas().Brush.Color = canvas::clWhite;
        visible.Canvas().FillRect(canvas::Rect(0, 0, visible.Width(), visible.Height()));
        visible.Canvas().Brush.Color = canvas::clRed;
        // Picture points become bitmap points by taking the offsets away: at offsets 250 and 150
        // the mark's corner (300, 200) lands on (50, 50).
        visible.Canvas().FillRect(canvas::Rect(300 - ox, 200 - oy, 310 - ox, 210 - oy));
    });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.Redraw();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(view.PictureSize(), QSize(800, 600));
    const QSize vp = view.viewport()->size();
    EXPECT_EQ(std::get<0>(calls.back()), vp.width());
    EXPECT_EQ(std::get<1>(calls.back()), vp.height());
    EXPECT_LT(vp.width(), 200);  // a vertical scroll bar took its room

    calls.clear();
    view.horizontalScrollBar()->setValue(250);
    view.verticalScrollBar()->setValue(150);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::get<2>(calls.back()), 250);
    EXPECT_EQ(std::get<3>(calls.back()), 150);
    EXPECT_EQ(view.Visible().Width(), vp.width());
    // What the paint box shows at the picture point is the mark drawn for the offsets.
    const QImage shown = view.viewport()->grab().toImage();
    // This reads pixel (52, 52), two pixels inside the mark of ten by ten that starts at (50, 50).
    EXPECT_EQ(shown.pixelColor(300 - 250 + 2, 200 - 150 + 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::white));

    QSignalSpy pressed(&view, &TScrolledPicture::MousePressed);
    // The click is given in the paint box's own coordinates, which run over the whole picture: 305
    // comes back as 305 although the view is scrolled by 250.
    QTest::mouseClick(view.PaintBox(), Qt::LeftButton, {}, QPoint(305, 205));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].toInt(), 305);  // picture coordinates
}

TEST(ScrolledPicture, ShowsAWholePicture)
{
    TScrolledPicture view;
    view.resize(100, 100);
    QImage img(300, 40, QImage::Format_RGB32);
    img.fill(Qt::blue);
    view.ShowPicture(img);
    EXPECT_EQ(view.PictureSize(), QSize(300, 40));
    // A picture handed over whole keeps its full bitmap: 300 wide, though the view is only 100.
    EXPECT_EQ(view.Visible().Width(), 300);
}

TEST(PictureLineEdit, CommitsOnceByEnterOrLeavingNeverByEscape)
{
    QWidget owner;
    owner.resize(300, 200);
    auto* other = new QLineEdit(&owner);
    other->move(0, 150);
    auto* edit = new TPictureLineEdit(&owner);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // Keyboard focus belongs to the active window; without this the later loss of focus might not
    // reach the edit.
    owner.activateWindow();
    QSignalSpy committed(edit, &TPictureLineEdit::Committed);
    QSignalSpy cancelled(edit, &TPictureLineEdit::Cancelled);

    edit->ShowAt(QPoint(40, 30), 80, "1/3");
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->pos(), QPoint(40, 30));
    EXPECT_EQ(edit->width(), 80);
    EXPECT_EQ(edit->selectedText(), "1/3");
    QTest::keyClicks(edit, "1/4");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed[0][0].toString(), "1/4");
    EXPECT_TRUE(committed[0][1].toBool());   // by Enter
    EXPECT_TRUE(committed[0][2].toBool());   // changed
    EXPECT_FALSE(edit->isVisible());

    edit->ShowAt(QPoint(10, 10), 60, "A");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(edit->isVisible());

    edit->ShowAt(QPoint(10, 10), 60, "A");
    other->setFocus();
    // Lets events still waiting after the change of focus arrive before the signals are counted.
    QApplication::processEvents();
    ASSERT_EQ(committed.count(), 2);
    EXPECT_FALSE(committed[1][1].toBool());  // left, not Enter
    EXPECT_FALSE(committed[1][2].toBool());  // unchanged
    edit->Commit();
    EXPECT_EQ(committed.count(), 2);  // hidden: nothing more

    // With this switch on, Escape is reported as a commit too, which takes the count from 2 to 3.
    edit->SetCommitOnEveryClose(true);
    edit->ShowAt(QPoint(10, 10), 60, "B");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(committed.count(), 3);
}
