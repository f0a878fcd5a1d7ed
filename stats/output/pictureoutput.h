// How chart and simulation windows hand a picture to the user: the picture output window, or a
// canvas region saved straight to a picture file or the clipboard.
#pragma once

#include <string>

#include <QImage>

#include "platform/canvas/canvas.h"

class QWidget;

namespace stats {

// Shows the picture in the picture output window, modally, with free resizing.
void ShowBitmapOutput(const QImage& picture, QWidget* parent = nullptr);
void ShowBitmapOutput(const canvas::tbitmap& bitmap, QWidget* parent = nullptr);

// The canvas region from (0, 0) of that size: to file, through the shared picture save dialog
// (a JPEG file when the JPEG type is chosen, else BMP; nothing when cancelled), otherwise to the
// clipboard. False when nothing was saved. Errors are shown as messages.
bool SaveCanvasAsImage(const canvas::tcanvas& c, int width, int height, bool tofile, QWidget* parent = nullptr);

// The warning (kind 0, caption "Warning") or error (kind 1, caption "Mistake") these windows
// show, with an OK button, through the program's message box.
void ShowOutputMessage(QWidget* parent, const std::string& text, int kind);

}  // namespace stats
