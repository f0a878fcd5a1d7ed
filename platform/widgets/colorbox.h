// The colour edit of the suite: a swatch button that shows its colour and opens the colour
// dialog when clicked; its menu offers "Other..." and, where the owner allows a colour to be
// left to the program, "Auto" (no colour: the button reads "Auto"). Setting a colour, from the
// dialog, the menu or code, signals colorChanged when it differs from the one shown.
//
//   auto* edit = new widgets::tcolorbox("LMDColorEdit1", group, false);   // no "Auto"
//   edit->SetColor(QColor(Qt::red));
//   connect(edit, &widgets::tcolorbox::colorChanged, ...);
#pragma once

#include <QColor>
#include <QToolButton>

namespace widgets {

class tcolorbox : public QToolButton {
    Q_OBJECT
public:
    // With autoentry the box starts on "Auto"; without it on black, and it never loses its colour.
    explicit tcolorbox(const char* objectName, QWidget* parent, bool autoentry = true);
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    bool HasAutoEntry() const { return autoentry_; }
    void ChooseOther();  // the colour dialog
signals:
    void colorChanged(const QColor& c);
    // Around the colour dialog, so that an owner can put its tool windows out of the way.
    void dialogOpening();
    void dialogClosed();

private:
    QColor color_;
    bool autoentry_;
};

}  // namespace widgets
