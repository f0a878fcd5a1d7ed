// Small control makers the three rank windows share.
#pragma once

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace stats::ranks {

QLabel* NewLabel(QWidget* parent, const char* name, const char* text = "");
QPushButton* NewButton(QWidget* parent, const char* name, const char* text);
// A white group box holding one word-wrapping label.
QGroupBox* WhiteBox(QWidget* parent, const char* name, const char* title, QLabel*& label, const char* labelname);

}  // namespace stats::ranks
