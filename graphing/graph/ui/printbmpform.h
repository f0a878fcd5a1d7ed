// Curvello's print window: every window that prints its graph hands a picture of it here. It
// shows the printer's page with the picture on it; the user places and sizes the picture by
// dragging (common::tpicturepage: corners keep the ratio, sides stretch it, a drag inside moves
// it), may add an author name and change the printer set-up, and prints. Place and width are
// kept in centimetres for the whole run (printPlacement), so a class prints its graphs at the
// same place and size on every page.
#pragma once

#include <QDialog>
#include <QImage>

#include "common/picturepage/picturepage.h"
#include "platform/canvas/canvas.h"

class QPushButton;

namespace graphing {

// The picture's place and width on the page (cm from the top left of the printable area), kept
// from one print to the next during a run.
struct tprintplacement {
    rtl::extended leftcm = 3, topcm = 3, widthcm = 15;
};
extern tprintplacement printPlacement;

// The largest printer position or size a print may use.
inline constexpr int MostPrinterPixels = 65535;

class Tprintbmpform : public QDialog, public common::tpicturepage {
    Q_OBJECT

public:
    explicit Tprintbmpform(QWidget* parent = nullptr);
    ~Tprintbmpform() override;

    // The picture to print (the caller's; it must outlive the window); the whole of it is printed.
    void SetPicture(const QImage* picture);

    // The printer's pixels per centimetre (a centimetre is 1/2.54 inch), the page ratio, the
    // preview and the picture's place.
    void calculateform();
    // The picture placed again from the centimetres, and the preview drawn.
    void makeimage();
    // The printed rectangle in printer pixels for the place, with an author name of that text
    // height above it (0: none): the top moves down to two text heights, the bottom stays.
    canvas::TRect PrintedRect(int textheight) const;

    // Handlers, also called by tests with paint-box coordinates.
    void FormActivate();
    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    bool PaintBox1DragOver(int x, int y);
    void PaintBox1DragDrop();
    void PrintBtnClick();
    void SetupBtnClick();
    void NameBtnClick();
    void HelpBtnClick();

    // The preview as it was last drawn.
    const QImage& Preview() const { return preview_.Image(); }

    QWidget* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* SetupBtn = nullptr;
    QPushButton* NameBtn = nullptr;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void RenderPreview();

    const QImage* picture_ = nullptr;
    canvas::tbitmap preview_;
};

// The entry of every window that prints: the print window on the picture, modal; the result is
// the window's (Accepted after printing).
int PrintOrCopyBitmap(const QImage& picture, QWidget* parent = nullptr);

}  // namespace graphing
