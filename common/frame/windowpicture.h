// The picture of a module window for "Output": the window's whole client area as an image of
// the client size, taken with the tool bar hidden so the picture shows the work and not the
// buttons. The tool bar is shown again before this returns, and the window keeps its layout
// (the bar's place is left blank in the picture, nothing moves up).
//
//   stats::ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this);   // Tabulon
//   QImage shot = common::WindowPicture(this, ToolBar1);                          // Curvello:
//   Tprintbmpform form(this); form.SetPicture(&shot); form.exec();
//
// Every picture of a window or of a part of one that leaves the program (output, printing, the
// clipboard) is taken by WidgetPicture, never by QWidget::grab: on a scaled screen (125 %, 150 %,
// 200 %) a grab holds the screen's device pixels, so the same window would print and copy at
// twice its size, and a frame drawn along the image's edge would fall outside it.
#pragma once

#include <QImage>
#include <QRect>
#include <initializer_list>

class QWidget;

namespace common {

// The client area of `window` with `toolbar` (and any further widgets to leave out) hidden
// during the grab. RGB32, one image pixel per window pixel.
QImage WindowPicture(QWidget* window, QWidget* toolbar);
QImage WindowPicture(QWidget* window, std::initializer_list<QWidget*> hidden);

// The `area` of `widget` (its whole rectangle when empty) drawn as the widget draws itself, with
// its children: RGB32, one image pixel per widget pixel whatever the screen's scaling, device
// pixel ratio 1. Room of the area outside the widget is white.
QImage WidgetPicture(QWidget* widget, const QRect& area = QRect());

}  // namespace common
