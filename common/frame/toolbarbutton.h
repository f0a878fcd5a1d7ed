// A flat button at the end of a tool bar row (a widget with a box layout), with the object name,
// caption and hint the window design gives it.
#pragma once

class QToolButton;
class QWidget;

namespace common {

QToolButton* AddToolBarButton(QWidget* bar, const char* name, const char* text, const char* hint);

}  // namespace common
