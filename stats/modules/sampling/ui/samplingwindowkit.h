// What the sampling family's windows build their controls from: named tool buttons and charts,
// bitmaps fitted to their boxes, and the Output, Open and Save buttons of a set-up file.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "common/frame/picturebox.h"
#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "platform/widgets/filedialog.h"

class QToolButton;
class QWidget;

namespace stats::samplingui {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint);
// A chart box that follows the mouse without a button pressed.
common::tpicturebox* Chart(QWidget* parent, const char* name);
// The bitmap takes the box's size, at least 200 by minheight.
void Fit(canvas::tbitmap& b, QWidget* box, int minheight = 80);

// Output sends the window's picture out; Open and Save ask for a set-up file with the filter
// ("*.SAMPLE|*.SAMPLE") and hand its name on, the assignment text out of the way meanwhile.
void WireFileButtons(common::TshoweditForm* form, QToolButton* output, QToolButton* open, QToolButton* save,
                     widgets::tfiledialog& opendialog, widgets::tfiledialog& savedialog, const char* filter,
                     std::function<void(const std::string&)> onopen, std::function<void(const std::string&)> onsave);

}  // namespace stats::samplingui
