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

#include "platform/canvas/canvas.h"
#include "stats/app/globals.h"

class QPushButton;
class QRadioButton;
class QGroupBox;

namespace stats {

// Sends a picture to the end of the word-processor document. The word-processor output sets
// it; until then the picture goes to the clipboard, where the user can paste it.
extern std::function<void(const QImage&)> PictureToWordProcessor;

class Tprintbmpform : public QDialog {
    Q_OBJECT

public:
    explicit Tprintbmpform(QWidget* parent = nullptr);
    ~Tprintbmpform() override;

    // The picture to output (the caller's; it must outlive the window) and its full rectangle.
    void SetPicture(const QImage* picture);
    bool freeresizing = false;

    // Place and size of the picture on the paper, in centimetres from the page's top left.
    extended leftcm = 3, topcm = 3, widthcm = 15, heightcm = 15;
    extended stretch = 1.0;  // multiplies the picture's width-to-height ratio

    // Printer pixels per centimetre and the grip size, shared by every picture window.
    static extended PixelsPerCmX, PixelsPerCmY;
    static int GripSize;

    // Geometry, in paint-box pixels.
    extended paperratio = 1, scalex = 1, scaley = 1;
    canvas::TRect paperrect, picturerect, frame;
    int middlex = 0, middley = 0;  // where the side grips start
    int dragmode = 0;              // 0 none, 1 move, 2 .. 9 grips (see PaintBox1MouseDown)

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
    canvas::TRect Band() const { return band_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class tpreviewbox;
    void RenderPreview();
    void Grips(std::function<void(int x, int y)> square) const;
    void ShowError(const std::string& text);

    const QImage* picture_ = nullptr;
    canvas::TRect fullrect_, sourcerect_;
    QWidget* panel_ = nullptr;
    QWidget* paintbox_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    canvas::tbitmap preview_;
    canvas::TPoint dragstart_;
    canvas::TRect band_;
    bool bandshown_ = false;
    bool accepted_ = false;  // the last drag-over accepted a drop
    extended slope_ = 0, intercept_ = 0;
};

}  // namespace stats
