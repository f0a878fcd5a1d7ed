// The line editor over a picture: shown at a point of the picture with a width, a font and a
// colour, its text selected and the focus in it. Enter commits, and so does leaving it; Escape
// hides it without committing (unless it commits on every close). A commit says whether Enter
// caused it and whether the text changed since it was shown.
//
//   edit = new widgets::TPictureLineEdit(view->PaintBox());
//   connect(edit, &widgets::TPictureLineEdit::Committed, this,
//           [this](const QString& text, bool byenter, bool changed) { Take(text); });
//   edit->ShowAt(QPoint(frame.Left, frame.Top), width, "1/3");
#pragma once

#include <QLineEdit>

namespace widgets {

class TPictureLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TPictureLineEdit(QWidget* parent);

    // colour: the background. A null font keeps the editor's own.
    void ShowAt(QPoint at, int width, const QString& text, const QFont* font = nullptr, QColor colour = Qt::white);
    // Commits when shown (Committed, then hidden); nothing when hidden.
    void Commit(bool byenter = false);
    // Hides without committing (or commits, when every close commits).
    void Cancel();
    bool IsOpen() const { return open_; }
    void SetCommitOnEveryClose(bool on) { commitalways_ = on; }
    const QString& ShownText() const { return shown_; }

signals:
    void Committed(const QString& text, bool byenter, bool changed);
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool open_ = false;
    bool commitalways_ = false;
    QString shown_;
};

}  // namespace widgets
