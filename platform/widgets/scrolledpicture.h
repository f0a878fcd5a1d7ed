// A picture larger than its window, in a scroll area: the owner says how large the whole picture
// is and draws only what is visible, into one bitmap of the visible size, for the scroll offsets
// it is handed; the paint box shows that bitmap where the view stands. Or it shows a whole
// picture given at once. Mouse positions come in picture coordinates (scroll offsets included).
//
//   auto* view = new widgets::TScrolledPicture(this);
//   view->SetDrawer([this](canvas::tbitmap& visible, int ox, int oy) {
//       Layout(visible.Width(), visible.Height());      // may call view->SetPictureSize
//       Draw(visible.Canvas(), ox, oy);
//   });
//   view->Redraw();                                       // after every change of the model
#pragma once

#include <functional>

#include <QImage>
#include <QScrollArea>

#include "platform/canvas/canvas.h"

namespace widgets {

class TScrolledPicture : public QScrollArea {
    Q_OBJECT

public:
    using tdrawer = std::function<void(canvas::tbitmap& visible, int offsetx, int offsety)>;

    explicit TScrolledPicture(QWidget* parent = nullptr);

    // The whole picture's size; a scroll bar shows where it exceeds the view.
    void SetPictureSize(int width, int height);
    QSize PictureSize() const;
    // The room the view gives a picture without scroll bars.
    QSize ViewSize() const { return maximumViewportSize(); }
    int OffsetX() const;
    int OffsetY() const;

    void SetDrawer(tdrawer drawer);
    // Draws the visible bitmap afresh (asked again during a drawing, it draws once more after).
    void Redraw();
    // A whole picture shown as it is, in place of the drawer.
    void ShowPicture(const QImage& picture);

    // The bitmap of the visible part as last drawn (or the whole picture shown).
    const canvas::tbitmap& Visible() const { return visible_; }
    canvas::tbitmap& Visible() { return visible_; }
    // The paint box inside the scroll area, as large as the picture.
    QWidget* PaintBox() const { return box_; }

signals:
    void MousePressed(int x, int y, Qt::MouseButton button);
    void MouseMoved(int x, int y);
    void MouseReleased(int x, int y, Qt::MouseButton button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class tpicturebox;
    QWidget* box_;
    canvas::tbitmap visible_;
    tdrawer drawer_;
    bool whole_ = false;
    bool drawing_ = false, again_ = false;
};

}  // namespace widgets
