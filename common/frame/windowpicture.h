// The picture of a module window for "Output": the window's whole client area as an image of
// the client size, taken with the tool bar hidden so the picture shows the work and not the
// buttons. The tool bar is shown again before this returns, and the window keeps its layout
// (the bar's place is left blank in the picture, nothing moves up).
//
//   stats::ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this);   // Tabulon
//   QImage shot = common::WindowPicture(this, ToolBar1);                          // Curvello:
//   Tprintbmpform form(this); form.SetPicture(&shot); form.exec();
#pragma once

#include <QImage>
#include <initializer_list>

class QWidget;

namespace common {

// The client area of `window` with `toolbar` (and any further widgets to leave out) hidden
// during the grab. RGB32, one image pixel per window pixel.
QImage WindowPicture(QWidget* window, QWidget* toolbar);
QImage WindowPicture(QWidget* window, std::initializer_list<QWidget*> hidden);

}  // namespace common
