// The cover page shown when no book was found at the first start: the cover picture stretched to
// the page's width, vertically centred, and the word "folianto" over its lower part.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace lessonbook {

// The cover of width by height; clientWidth (the window's) scales the word. Up to two credit
// lines go under the word, 50 pixels above the picture's bottom: the first from the word's left
// edge, the second ending at its right edge, each on white.
QImage DrawCoverPage(const QImage& cover, int width, int height, int clientWidth,
                     const QString& word = QStringLiteral("folianto"), const QStringList& credits = {});

class tcoverpage : public QWidget {
    Q_OBJECT
public:
    tcoverpage(QImage cover, QWidget* parent);
    // The reader's word and credit lines.
    void SetWord(QString word, QStringList credits);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QImage cover_;
    QString word_ = QStringLiteral("folianto");
    QStringList credits_;
};

}  // namespace lessonbook
