// The cover page shown when no book was found at the first start: the cover picture stretched to
// the page's width, vertically centred, and the word "folianto" over its lower part.
#pragma once

#include <QImage>
#include <QWidget>

namespace lessonbook {

// The cover of width by height; clientWidth (the window's) scales the word.
QImage DrawCoverPage(const QImage& cover, int width, int height, int clientWidth);

class tcoverpage : public QWidget {
    Q_OBJECT
public:
    tcoverpage(QImage cover, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QImage cover_;
};

}  // namespace lessonbook
