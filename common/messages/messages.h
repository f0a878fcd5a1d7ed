// How the model code talks to the user without knowing about windows: the message box (text,
// caption, kind, buttons; it returns the button pressed), the one-line input box and the busy
// cursor all go through one installed sink. The dialog library installs the window sink at
// start; tests install a recording sink; without any sink a message goes to the error output and
// is answered as Escape would answer it, so a headless tool never hangs on a question.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// Kinds of message: the icon and the caption used when the caller gives none.
// The captions are the program's (tmessagetexts); the statistics program's are given here.
inline constexpr int mtWarning = 0;       // "Warning"
inline constexpr int mtError = 1;         // "Mistake"
inline constexpr int mtInformation = 2;   // "Information"
inline constexpr int mtConfirmation = 3;  // "Confirmation" (question mark)
inline constexpr int mtCustom = 4;        // no icon, the program's own title

// Buttons: bit b stands for the button of row b of MessageButtons().
inline constexpr uint16_t mbYes = 1u << 0;
inline constexpr uint16_t mbNo = 1u << 1;
inline constexpr uint16_t mbOK = 1u << 2;
inline constexpr uint16_t mbCancel = 1u << 3;
inline constexpr uint16_t mbAbort = 1u << 4;
inline constexpr uint16_t mbRetry = 1u << 5;
inline constexpr uint16_t mbIgnore = 1u << 6;
inline constexpr uint16_t mbAll = 1u << 7;
inline constexpr uint16_t mbNoToAll = 1u << 8;
inline constexpr uint16_t mbYesToAll = 1u << 9;
inline constexpr uint16_t mbHelp = 1u << 10;
// The sets the callers use most.
inline constexpr uint16_t mbOKOnly = mbOK;                        // 4
inline constexpr uint16_t mbYesNo = mbYes | mbNo;                 // 3
inline constexpr uint16_t mbYesNoCancel = mbYes | mbNo | mbCancel;  // 11

// Results: the code of the button pressed.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrAll = 8;
inline constexpr int mrNoToAll = 9;
inline constexpr int mrYesToAll = 10;

struct tmessagebutton {
    uint16_t bit;
    const char* name;     // object name of the button in the box
    const char* caption;  // "&" marks the accelerator
    int result;           // mrNone for Help, which only opens the help
};
// Every button in the order the box shows them.
std::span<const tmessagebutton> MessageButtons();

// The English texts of the shared helpers' own messages, the defaults of the table below.
inline constexpr const char* HelpNotOpened = "The help could not be opened.";
inline constexpr const char* HelpNoBrowser = "No web browser could be started for the help page";
inline constexpr const char* PrintToPdf = "Print to PDF";
inline constexpr const char* PrintSavedAs = "The print is saved as";
inline constexpr const char* LinkNotOpened = "This address could not be opened:";
inline constexpr const char* LinkRefused = "Only web pages and mail addresses are opened from a text, not:";
inline constexpr const char* SpinRangeWhole = "%1 is not allowed here: type a whole number from %2 to %3.";
inline constexpr const char* SpinRangeReal = "%1 is not allowed here: type a number from %2 to %3.";

// The texts of the boxes that differ from one program to the next; each program's start sets
// them once (through its assignment-side table). The defaults are the statistics program's.
struct tmessagetexts {
    // Captions of the kinds 0 to 3, used when the caller gives none.
    std::array<std::string, 4> kindcaptions{"Warning", "Mistake", "Information", "Confirmation"};
    // Button captions put in place of the platform's after a box is built: a button's caption is
    // compared with each `from` in turn (case counts; an accelerator mark "&" on either side
    // does not) and the first that matches gives its `to`. Results stay with their buttons.
    std::vector<std::pair<std::string, std::string>> buttoncaptions;
    std::string inputcancel = "Cancel";  // the input boxes' Cancel button
    // The shared helpers' own messages, in the program's language: help that opens nowhere (the
    // second one followed by the page's address on a line), and a print without a printer: the
    // caption of its choice of PDF file, and the message naming the file written.
    std::string helpnotopened = HelpNotOpened;
    std::string helpnobrowser = HelpNoBrowser;
    std::string printtopdf = PrintToPdf;
    std::string printsavedas = PrintSavedAs;
    // A link of a text that was not opened, each followed by its target on a line: an address no
    // program of the desktop took, and a target that is no web page or mail address.
    std::string linknotopened = LinkNotOpened;
    std::string linkrefused = LinkRefused;
    // A number typed past a spin field's range, in a field of whole numbers and of reals: %1 the
    // number, %2 and %3 the ends of the range.
    std::string spinrangewhole = SpinRangeWhole;
    std::string spinrangereal = SpinRangeReal;
};
// The Dutch texts of the boxes: captions of the kinds and of the standard buttons, "Annuleer",
// and the helpers' messages.
tmessagetexts DutchMessageTexts();
const tmessagetexts& MessageTexts();
void SetMessageTexts(const tmessagetexts& texts);
// A platform button caption as this program's table shows it.
std::string MessageButtonCaption(const std::string& platformCaption);

// The caption of a box: the given one when not empty, else that of the kind; kinds from 4 on
// give an empty text, which the box shows as the program's own title.
std::string MessageCaption(int kind, const std::string& caption);
// The button that Enter presses (OK, else Yes, else Retry) and the one that Escape presses
// (Cancel, else No, else OK), as bits; 0 when the set holds none of them.
uint16_t DefaultMessageButton(uint16_t buttons);
uint16_t CancelMessageButton(uint16_t buttons);
// The result when the box is closed with Escape or its close box: the cancel button's result,
// Cancel when there is none.
int EscapeMessageResult(uint16_t buttons);
int ButtonResult(uint16_t bit);

class tmessagesink {
public:
    virtual ~tmessagesink() = default;
    // Shows the message modally and returns the result of the button pressed. The caption has
    // been chosen already (MessageCaption).
    virtual int ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) = 0;
    // Asks for one line of at most 255 characters; true with the text on OK, false (text as it
    // was) on Cancel.
    virtual bool AskText(const std::string& caption, const std::string& prompt, std::string& text) = 0;
    // The hourglass on (true) and off again.
    virtual void SetBusy(bool) {}
};

// Installs the sink (not owned; null removes it) and returns the one it replaces.
tmessagesink* SetMessageSink(tmessagesink* sink);
tmessagesink* MessageSink();

// The message box of every window. Texts are Windows-1252. helpcontext is not used.
int ShowMessageBox(const std::string& text, const std::string& caption, int kind, uint16_t buttons,
                   int helpcontext = 0);
// What went wrong, as message text (Windows-1252): the platform's errors name files by their paths
// on this system, in UTF-8, so they are converted and a folder with letters above 127 reads as the
// user wrote it; a text that is no UTF-8 is taken as it is.
std::string ErrorText(const std::exception& e);
std::string ErrorText(std::string_view text);  // the same for a reason kept as text
// The input box: on OK the text receives the edited text and the result is true.
bool AskText(const std::string& caption, const std::string& prompt, std::string& text);

// The hourglass while an object lives; nested ones keep it until the outermost ends.
class tbusycursor {
public:
    tbusycursor();
    ~tbusycursor();
    tbusycursor(const tbusycursor&) = delete;
    tbusycursor& operator=(const tbusycursor&) = delete;
};

// Records what would have been shown; answers with the queued results in turn, then as Escape
// would. Installs itself while it lives and puts the previous sink back afterwards.
class trecordingsink : public tmessagesink {
public:
    struct tmessage {
        std::string text;
        std::string caption;
        int kind = 0;
        uint16_t buttons = 0;
    };
    trecordingsink();
    ~trecordingsink() override;
    trecordingsink(const trecordingsink&) = delete;
    trecordingsink& operator=(const trecordingsink&) = delete;

    int ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) override;
    bool AskText(const std::string& caption, const std::string& prompt, std::string& text) override;
    void SetBusy(bool busy) override;

    std::vector<tmessage> messages;
    std::deque<int> answers;                 // results for the next message boxes
    std::deque<std::string> typed;           // texts for the next input boxes (none: Cancel)
    std::vector<std::string> prompts;        // the prompts asked
    int busy = 0;                            // how deep the hourglass is now
    int busyseen = 0;                        // how often it was turned on

private:
    tmessagesink* previous_;
};

// "The file <name> cannot be read": the message shown when a document file or address cannot
// be read. The name is a path or address (UTF-8), shown as model text (Windows-1252).
std::string CannotBeReadMessage(const std::string& name);
// "File <name> does not exist": a document named on a program's command line (a lesson book's
// item) that is not there. The name is a path (UTF-8), shown as model text.
std::string FileDoesNotExistMessage(const std::string& name);

}  // namespace common
