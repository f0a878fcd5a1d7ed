// The rich-text editor window of the statistics program: the shared report window that result
// windows append headings, output tables and charts to; a modal editor for a document a caller
// owns; and a read-only information window. Menus and tool bars carry the editor's actions and
// the answer-cell actions; a strip of buttons sends the report to the output targets.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "common/richview/richviewbase.h"

class QCheckBox;
class QComboBox;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QToolBar;
class QWidget;

namespace stats {

class ttabel;

class Trichviewform : public common::trichviewbase {
    Q_OBJECT
public:
    explicit Trichviewform(QWidget* parent = nullptr);

    // Each text a paragraph (text style 0, paragraph style 0) at the end.
    void zendlijst(const std::vector<std::string>& lines);
    // The output table as a rich-text table at the end, with its title, rules and merges.
    void zendtabel(ttabel& t);
    // A copy of the picture at the end.
    void zendplaatje(const QImage& bitmap);
    // The whole document, or the selection when "Selection" is ticked, to the clipboard; false
    // when there was nothing to copy.
    bool naarclipboard();

    // The output strip.
    void BitBtn1Click();  // printer
    void BitBtn2Click();  // the output text file
    void BitBtn3Click();  // clipboard
    void BitBtn4Click();  // word processor
    void Button1Click();  // language of the captions
    void mitExitClick();

    // "Exit" ends the modal run with OK (an editor for a caller) instead of closing.
    bool editorforcaller = false;

    // The document's paragraphs as text lines (table rows with their cells joined by tabs).
    std::vector<std::string> DocumentLines(bool selectionOnly) const;

    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QWidget* Panel1;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* Button1;
    QStatusBar* StatusBar;
    QAction* mitExit;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool firstactivation_ = true;
    void SetCaptions();
};

}  // namespace stats
