// The picture output window: a chart picture leaves the program from here, printed on one page
// at a size and place arranged on a page preview, copied to the clipboard, sent to the word
// processor, or saved as a BMP or JPEG file.
//
// The preview is the printer's page scaled into the window; the picture lies on it at its place
// in centimetres. A frame one grip outside the picture carries square grips: the corners resize
// keeping the proportions, the side grips (with free resizing) stretch one way; dragging inside
// the picture moves it.
#pragma once

#include <functional>

#include <QDialog>
#include <QImage>

#include "common/picturepage/picturepage.h"
#include "platform/canvas/canvas.h"
#include "stats/app/globals.h"

class QPushButton;
class QRadioButton;
class QGroupBox;

namespace stats {

// Sends a picture to the end of the word-processor document. The word-processor output sets
// it; until then the picture goes to the clipboard, where the user can paste it.
extern std::function<void(const QImage&)> PictureToWordProcessor;

// The geometry of the preview (place, size, grips, drags) is common::tpicturepage's.
class Tprintbmpform : public QDialog, public common::tpicturepage {
    Q_OBJECT

public:
    explicit Tprintbmpform(QWidget* parent = nullptr);
    ~Tprintbmpform() override;

    // The picture to output (the caller's; it must outlive the window) and its full rectangle.
    void SetPicture(const QImage* picture);

    // Printer pixels per centimetre and the grip size, shared by every picture window.
    static extended PixelsPerCmX, PixelsPerCmY;
    static int GripSize;

    void calculateform();
    void makeimage();
    void zetrect();

    // Handlers, also called by tests with paint-box coordinates.
    void FormActivate();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    bool PaintBox1DragOver(int x, int y);
    void PaintBox1DragDrop();
    void OKBtnClick();
    void BitBtn3Click();
    void BitBtn2Click();
    void bewaarbuttonClick();
    void OrientationClick();
    void printersetupClick();
    void HelpBtnClick();
    void BitBtn6Click();

    // The preview as it was last drawn.
    const QImage& Preview();
    // The rubber band last drawn (empty when none).
    canvas::TRect Band() const { return band; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class tpreviewbox;
    void RenderPreview();
    void ShowError(const std::string& text);

    const QImage* picture_ = nullptr;
    canvas::TRect fullrect_;
    QWidget* panel_ = nullptr;
    QWidget* paintbox_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    canvas::tbitmap preview_;
};

}  // namespace stats
