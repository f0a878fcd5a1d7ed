// The window that shows a report written as rich text ("Formulation": the conclusion of a
// hypothesis test, the results of a linear program): an editor the user may change, and a tool
// bar to save it as RTF, copy it, print it, send it to the word processor, open its help topic
// and close. What the program may and may not do (the printing ban, the word processor, help)
// comes in as callbacks, so that this frame knows no program.
#pragma once

#include <functional>
#include <string>

#include <QDialog>

#include "platform/widgets/filedialog.h"

class QToolButton;
namespace richtext::ui { class Editor; }

namespace common {

struct trtfformhooks {
    std::function<bool()> printingallowed;      // empty: printing is allowed
    std::function<void()> sendtoword;           // pastes the clipboard at the end of the document
    std::function<void(int context)> showhelp;  // opens a help topic
    std::string datafolder;                     // where Save starts
    std::string printtitle;                     // the print job's title
};

class Trtfform : public QDialog {
    Q_OBJECT
public:
    explicit Trtfform(QWidget* parent, trtfformhooks hooks);
    ~Trtfform() override;

    // Replaces the text by the RTF document; false (and the text as it was) when it cannot be
    // read.
    bool LoadRtf(const std::string& rtf);
    void SetHelpContext(int context) { helpcontext_ = context; }
    int HelpContext() const { return helpcontext_; }

    void SaveClick();
    void ClipboardClick();
    void OutputClick();
    void WordClick();

    richtext::ui::Editor* RichEdit1;
    QWidget* ToolBar1;
    QToolButton* SpeedButton15;  // Save
    QToolButton* BitBtn3;        // Clipboard
    QToolButton* BitBtn4;        // Output
    QToolButton* SpeedButton1;   // Word
    QToolButton* BitBtn2;        // Help
    QToolButton* BitBtn1;        // Close
    widgets::tfiledialog SaveDialog1{widgets::tfiledialog::Save, "rtf"};

private:
    trtfformhooks hooks_;
    int helpcontext_ = 0;
};

}  // namespace common
