// The explanation window of both programs: a model's commentary lines, read and edited in a
// rich-text field, printed, and handed back to its owner. It is the owner's companion: on top,
// not modal, over the middle of the owner. The table-and-tree window and the linear-programming
// window use it; what differs between them (caption, button texts, font, how it prints and opens
// help) comes in as settings.
//
// It tells its owner two things through texplanationowner: that it was hidden (so the owner
// releases its button) and, when it is freed, its text line by line. The owner frees it itself
// (never leaves it to Qt's child deletion), so the owner is whole when it hears of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "common/frame/companionwindow.h"

class QToolButton;

namespace richtext::ui {
class Editor;
}

namespace common {

class Tlptoelichtingsform;

// A plain text as lines (Windows-1252), one per paragraph (none for an empty text), and back.
std::vector<std::string> PlainTextLines(const QString& text);
QString LinesPlainText(const std::vector<std::string>& lines);

class texplanationowner {
public:
    virtual void ExplanationHidden() = 0;
    virtual void ExplanationFreed(const std::vector<std::string>& lines) = 0;

protected:
    ~texplanationowner() = default;
};

struct texplanationsettings {
    std::string caption;
    std::string clearText = "Clear", clearHint = "Clear";
    std::string printText = "Print", printHint = "Print";
    std::string fontName;  // empty: the editor's own face
    int fontSize = 9;
    std::function<void(const std::vector<std::string>& lines, const std::string& title)> print;
    std::function<void()> help;
};

class Tlptoelichtingsform : public tcompanionwindow {
    Q_OBJECT

public:
    Tlptoelichtingsform(QWidget* ownerWindow, texplanationowner* owner, const texplanationsettings& settings,
                        const std::vector<std::string>& lines, const std::string& printTitle);
    ~Tlptoelichtingsform() override;

    // The text as lines (Windows-1252), one per paragraph.
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    void SetPrintTitle(const std::string& title) { printtitle_ = title; }

    richtext::ui::Editor* RichViewEdit1;
    QToolButton* ClearButton;
    QToolButton* PrintButton;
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
    texplanationowner* owner_;
    texplanationsettings settings_;
    std::string printtitle_;
};

}  // namespace common
