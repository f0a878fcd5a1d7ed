// What the power window and the alternative-hypothesis window share: the title panel with its
// tool bar (Output, Info, the assignment button, Help, Close), the settings row under it, the
// first show maximised, and the press and hover rules of the line that the user drags over a
// picture.
#pragma once

#include <QString>

#include "common/frame/showeditform.h"

class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QToolButton;
class QVBoxLayout;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace stats {

class tbinomialpairform : public common::TshoweditForm {
    Q_OBJECT

public:
    void prepareform();
    int HelpContext() const { return helpcontext_; }
    // Draws the window's pictures from its inputs.
    virtual void tekentweebin() = 0;

    common::ttitlepanel* titelpanel;
    QLabel* titellabel;
    QWidget* ToolBar1;
    QToolButton *BitBtn4, *inforbutton, *editorbutton, *HelpBtn, *BitBtn1;
    common::thintset* hints;

protected:
    tbinomialpairform(QWidget* parent, const char* name, const QString& title, int helpcontext);
    void FormShow() override;
    // The window's layout and the row of the settings' group boxes.
    QVBoxLayout* Outer() const { return outer_; }
    QHBoxLayout* SettingsRow() const { return settings_; }
    virtual void inforbuttonClick() = 0;
    // A press less than 10 pixels from the line starts a drag; the hand cursor shows within 9.
    bool PressesLine(QMouseEvent* e, int linepixel, bool enabled) const;
    void ShowLineCursor(QWidget* box, int x, int linepixel, bool enabled) const;

    // A control of the window under its object name, so that tests and the lesson books find it.
    template <class T>
    static T* Named(T* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }

    bool built_ = false;

private:
    QVBoxLayout* outer_;
    QHBoxLayout* settings_;
    int helpcontext_;
    bool shown_ = false;
};

}  // namespace stats
