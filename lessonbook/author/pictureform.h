// The picture editor: one header or background picture of a book with its size and the size of
// the place where it will show; "&Open" replaces it from a file, "Clear" takes it away. The caller
// gives it a copy of the slot and takes the copy back on OK.
#pragma once

#include <QDialog>
#include <QRect>

#include "lessonbook/author/booklook.h"

class QLabel;
class QPushButton;

namespace lessonbook {

inline constexpr int PicturePanelWidth = 289;
inline constexpr int PicturePanelHeight = 305;

// Where a picture of the given size is drawn in the preview panel: at its own size and centred
// when it is narrower and lower than the panel, else scaled to fit with its aspect kept.
QRect PicturePreviewRect(int width, int height);

class Tpictureform : public QDialog {
    Q_OBJECT
public:
    explicit Tpictureform(QWidget* parent = nullptr);

    // The picture shown, and the size of its place.
    tpictureslot slot;
    int targetWidth = 0;
    int targetHeight = 0;

    // The picture and both sizes shown.
    void presenteer();
    void bepaalafmetingen();
    void BitBtn4Click();  // "&Open"
    void BitBtn5Click();  // "Clear"
    // Loads the file as "&Open" does once a name is chosen.
    void OpenPicture(const std::string& utf8Path);
    QRect PreviewRect() const { return preview_; }
    // The preview panel as drawn now.
    QImage PreviewImage() const;

    QWidget* Panel1;     // the white preview panel
    QWidget* PaintBox1;  // the picture in it
    QLabel* ImageWidth;
    QLabel* ImageHeight;
    QLabel* ScreenWidth;
    QLabel* ScreenHeight;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

private:
    QImage picture_;
    QRect preview_;
};

}  // namespace lessonbook
