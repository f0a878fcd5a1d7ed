// The test page of the lesson-book window: the open book as a reader sees it. From top to bottom
// and left to right: a top strip, a left strip, the tree pane (title, subtitle, the reading tree
// and a picture box in the room the tree leaves), a picture strip, the reading pane (the comment
// panel with its heading and comment view, and a box under it), the right area and a bottom
// strip; a splitter lies between every two neighbours. The strips and boxes paint one background
// bitmap so that it runs on across them. The window drives the page; the page only lays it out.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QSplitter;
class QTreeWidget;

namespace richtext::ui {
class Viewer;
}

namespace lessonbook {

// A box that paints the part of the page's background bitmap that lies under it.
class tbackgroundbox : public QWidget {
    Q_OBJECT
public:
    tbackgroundbox(const QImage& bitmap, QWidget* origin, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const QImage& bitmap_;
    QWidget* origin_;
};

class ttestpage : public QWidget {
    Q_OBJECT
public:
    explicit ttestpage(QWidget* parent = nullptr);

    // The strips and the tree pane (the sizes a book keeps), and the two columns an item keeps.
    void SetStripSizes(int top, int bottom, int left, int treePane);
    void SetColumnWidths(int pictureStrip, int readingPane);
    int PictureStripWidth() const;
    int ReadingPaneWidth() const;
    int TreePaneWidth() const;
    int LeftStripWidth() const;
    int TopStripHeight() const;
    int BottomStripHeight() const;
    void SetCommentPanelHeight(int height);
    int CommentPanelHeight() const;
    void SetSpacer3Height(int height);
    int Spacer3Height() const;
    // The window's background bitmap, painted behind the strips and boxes from the page's
    // top-left corner on (the window draws it again at its size).
    void SetBackground(const QImage& bitmap);
    const QImage& BackgroundBitmap() const { return backgroundBitmap_; }

    QSplitter* Splitter1;  // top strip | the middle row | bottom strip
    QSplitter* Splitter2;  // left strip | tree pane | picture strip | reading pane | right area
    QSplitter* Splitter6;  // comment panel | the box under it
    tbackgroundbox* TopStrip;
    tbackgroundbox* LeftStrip;
    QWidget* TreePane;
    QLabel* Label3;  // the book's title over the reading tree
    QLabel* Label4;  // its subtitle
    QTreeWidget* TreeView2;
    tbackgroundbox* Image2;  // the picture box under the tree
    tbackgroundbox* PictureStrip;
    QWidget* ReadingPane;
    QWidget* CommentPanel;
    QLabel* CommentHeading;
    richtext::ui::Viewer* Richedit5;
    tbackgroundbox* Spacer3;  // the box under the comment panel
    tbackgroundbox* RightArea;
    tbackgroundbox* BottomStrip;

signals:
    // The page took a new size: the window draws its background again.
    void resized();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ApplySizes();
    void KeepDraggedSizes();  // the author dragged a splitter
    QImage backgroundBitmap_;
    bool applying_ = false;
    int columns_[5] = {91, 220, 105, 301, 0};
    int rows_[3] = {40, 0, 48};
    int spacer3Height_ = 51;
};

}  // namespace lessonbook
