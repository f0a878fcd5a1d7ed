// The explanation window of the table-and-tree window: the table's comment lines, read and
// edited in a rich-text field, printed, and copied back into the table by the table window. It
// is the table window's companion: on top, not modal, over the middle of the table window; its
// Closed tells the table window to release "Comments".
#pragma once

#include "common/frame/companionwindow.h"
#include <string>
#include <vector>

class QToolButton;

namespace richtext::ui {
class Editor;
}

namespace stats {

class Ttabelboomform;

inline constexpr int ExplanationHelpContext = 1100;

class Tlptoelichtingsform : public common::tcompanionwindow {
    Q_OBJECT

public:
    Tlptoelichtingsform(Ttabelboomform* owner, const std::vector<std::string>& lines, const std::string& filename);

    // The text as lines (Windows-1252), one per paragraph.
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    void SetPrintTitle(const std::string& title) { printtitle_ = title; }

    richtext::ui::Editor* RichViewEdit1;
    QToolButton* ClearButton;   // hint "Clear"
    QToolButton* PrintButton;   // hint "Uitvoer"
    QToolButton* HelpButton;
    QToolButton* CloseButton;   // hint "Close"

    void ClearClick();
    void PrintClick();
    void HelpClick();
    void CloseClick();
    // Escape hides the window as "Close" does.
    void reject() override { CloseClick(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::string printtitle_;
};

}  // namespace stats
