// The message box and the input boxes of the programs as Qt dialogs, and the sink that shows the
// model's messages in them (InstallMessageDialogs, once at start).
//
// Sizes are designed for 96 dots per inch and scaled once by the screen's logical dots per inch
// over 96. Qt's own device-pixel ratio already covers the rest of a high-resolution screen, so on
// a screen that Qt scales itself (logical 96 dpi, ratio 1.5) the factor is 1 and nothing grows
// twice; on one that Qt leaves at ratio 1 with 144 logical dpi the factor is 1.5.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/messages/messages.h"

class QScreen;

namespace common {

// The logical dots per inch of the screen (the primary one when none is given) over 96.
double DialogScale(const QScreen* screen = nullptr);

// The box of ShowMessageBox: text and caption (Windows-1252), kind, buttons. The caption is set
// when it is not empty (kinds without one show the program's title); left and top place the box
// when they are 0 or more, otherwise it is centred on the screen. scale 0 takes DialogScale().
// The box's result (exec) is the result code of the button pressed; Escape and the close box
// give that of the cancel button (Cancel, No or OK), Cancel when there is none; Help does not
// close it. Buttons carry the object names of MessageButtons() and the captions the program's
// table gives them (MessageButtonCaption); the text is "Message", the icon "Image".
std::unique_ptr<QDialog> CreateMessageBox(const std::string& text, const std::string& caption, int kind,
                                          uint16_t buttons, int helpcontext, int left, int top, double scale = 0);
// The least width of a box with the caption: the caption in a bold title font and the title
// bar's icon and buttons beside it. scale 0 takes DialogScale().
int CaptionRoom(const QString& caption, double scale = 0);
// Shows the box modally (caption chosen by MessageCaption) and returns the button's result.
int ShowMessageBoxDialog(const std::string& text, const std::string& caption, int kind, uint16_t buttons);

// The input box: the prompt ("Prompt"), an edit field of at most 255 characters ("Edit") holding
// the text wholly selected, "OK" (the default) and "Cancel" (Escape, captioned as the program's table says). Laid out in units of its
// font: a quarter of the average letter width across, an eighth of the letter height down.
std::unique_ptr<QDialog> CreateInputBox(const std::string& caption, const std::string& prompt, const std::string& text);
// Shows it modally: on OK the text receives what was typed and the result is true; on Cancel or
// close the text stays and the result is false.
bool AskTextDialog(const std::string& caption, const std::string& prompt, std::string& text);

// The input box for several lines: the same box 50 units taller, with a memo ("Memo") of 80
// pixels height in place of the edit (no word wrap, both scroll bars, at most 255 characters in
// all) holding the lines.
std::unique_ptr<QDialog> CreateInputLinesBox(const std::string& caption, const std::string& prompt,
                                             const std::vector<std::string>& lines);
// Shows it modally: on OK the lines are replaced by the memo's lines and the result is true; on
// Cancel or close they stay and the result is false.
bool AskLinesDialog(const std::string& caption, const std::string& prompt, std::vector<std::string>& lines);

// The sink that shows the model's messages and questions in these dialogs and the hourglass as
// the application's override cursor.
class tdialogsink : public tmessagesink {
public:
    int ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) override;
    bool AskText(const std::string& caption, const std::string& prompt, std::string& text) override;
    void SetBusy(bool busy) override;
};

// Makes the dialogs the model's message sink for the rest of the run, and the download dialog the
// windows' wait for every download (platform/net/ui/downloaddialog.h).
void InstallMessageDialogs();

}  // namespace common
