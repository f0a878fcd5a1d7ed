/*
 * Hands a picture over by one of two routes: a modal output window, or a copy of a canvas region
 * written to a file or the clipboard. Failures while writing the file end as a message and a false
 * result.
 */
#include "stats/output/pictureoutput.h"

#include <QApplication>
#include <QClipboard>

#include "platform/codec/codec.h"
#include "platform/jpeg/jpeg.h"
#include "platform/stream/stream.h"
#include "common/messages/messages.h"
#include "stats/output/dialogform.h"
#include "stats/output/printbmpform.h"

namespace stats {

void ShowOutputMessage(QWidget*, const std::string& text, int kind)
{
    common::ShowMessageBox(text, "", kind == 0 ? common::mtWarning : common::mtError, common::mbOK);
}

void ShowBitmapOutput(const QImage& picture, QWidget* parent)
{
    // exec returns only when the window closes, so the pointer to the caller's picture stays valid
    // throughout.
    Tprintbmpform form(parent);
    form.SetPicture(&picture);
    form.freeresizing = true;
    form.exec();
}

void ShowBitmapOutput(const canvas::tbitmap& bitmap, QWidget* parent)
{
    ShowBitmapOutput(bitmap.Image(), parent);
}

bool SaveCanvasAsImage(const canvas::tcanvas& c, int width, int height, bool tofile, QWidget* parent)
{
    tfiledialog& dialog = DialogForm().SaveDialog1;
    if (tofile) {
        dialog.SetFilterText("BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg");
        // Asked before the region is copied, so a cancelled choice costs no bitmap.
        if (!dialog.Execute(parent)) return false;
    }
    canvas::tbitmap bitmap(width, height);
    bitmap.Canvas().CopyRect(canvas::Rect(0, 0, width, height), c, canvas::Rect(0, 0, width, height));
    if (!tofile) {
        QGuiApplication::clipboard()->setImage(bitmap.Image());
        return true;
    }
    try {
        // The filter index counts from 1: 1 is BMP, 2 is JPEG.
        if (dialog.FilterIndex == 2)
            jpeg::SaveJpegFile(dialog.FileName, bitmap.Image());
        else
            bitmap.SaveToBmpFile(dialog.FileName);
    } catch (const std::exception& e) {
        ShowOutputMessage(parent, common::ErrorText(e), 1);
        return false;
    }
    return true;
}

}  // namespace stats
