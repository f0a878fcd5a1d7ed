// The red notice of a module window (`faltbutton`): a red button laid over the picture that says
// why the picture cannot be drawn ("abc is not a valid number", "Choose sigma>0"). It has no
// action: clicking it does nothing, it takes no focus. It is hidden while every input is valid;
// a page hides it at the start of each drawing and shows it with the reason when it stops.
//
//   faltbutton = new common::trednotice(pages, {305, 49});   // the window's size for it
//   faltbutton->ShowMessage("Choose sigma>0");
//   faltbutton->hide();
//
// It lies over its parent (the page area) at Position(), raised above the page's controls.
#pragma once

#include <QPoint>
#include <QPushButton>
#include <QSize>

namespace common {

// The size of the notice in the distributions and test windows.
inline constexpr QSize RedNoticeSize{305, 49};

class trednotice : public QPushButton {
    Q_OBJECT
public:
    explicit trednotice(QWidget* over, QSize size = RedNoticeSize, QPoint position = QPoint(20, 20));

    // The caption becomes the message; the notice shows on top of its parent.
    void ShowMessage(const QString& message);
    QString Message() const { return text(); }

    void SetPosition(QPoint position);
    QPoint Position() const { return pos(); }
};

}  // namespace common
