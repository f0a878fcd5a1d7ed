// The title panel of a module window: the window's title in a bold 19-pixel label on the left
// and its tool bar on the right (buttons with hints: output, info, assignment, help, close), in
// more rows where the window is too narrow for one.
//
//   auto* title = new common::ttitlepanel(this, "Binomial test");
//   BitBtn4 = title->AddButton("BitBtn4", "Output", "Output");
//   title->AddWidget(makeeditorbutton(title->ToolBar1));
//   layout->addWidget(title);
//
// The panel is named "titelpanel", the label "titellabel" and the tool bar "ToolBar1", so tests
// and the window picture (windowpicture.h, which leaves the tool bar out) find them.
#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QToolButton;

namespace common {

// The pixel size of the title font.
inline constexpr int TitleFontPixels = 19;

class ttitlepanel : public QWidget {
    Q_OBJECT
public:
    explicit ttitlepanel(QWidget* parent, const QString& title = QString());

    void SetTitle(const QString& title);
    QString Title() const;

    // A tool button at the end of the tool bar: object name, text and hint (tool tip).
    QToolButton* AddButton(const char* name, const QString& text, const QString& hint);
    // A button of the caller's (the assignment button of TshoweditForm) at the end of the bar.
    void AddWidget(QWidget* w);
    // A button of the bar moved to stand just before another (at the end if that is not on it).
    void MoveButtonBefore(QWidget* button, QWidget* before);

    QLabel* titellabel;
    // A row of tool buttons (a plain widget, so a button's own show and hide work as anywhere).
    QWidget* ToolBar1;
};

}  // namespace common
