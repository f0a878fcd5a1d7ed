// "Bewerken object": the properties of an answer control or button of a page, used to insert one
// and to edit one. The alignment and shift, the size, the font and colour, and by kind the right
// text of a drag blank, the accepted answers (with the answer mode) or the entries of a list, or
// the caption and file of a link or sound button. OK stays disabled while the box that must hold
// the answers or the caption is blank.
//
// Answer mode of a fill-in edit, in its hint as decimal text: 1 "Negeer spaties" (the player
// removes every space), 2 "Identieke hoofdletters/ kleine letters" (compared in upper case), plus
// 4 for "Getal" (a number answer).
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include "platform/richtext/richtext.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace widgets {
class tfilenameedit;
}

namespace questions {

int AnswerModeOf(bool upper, bool nospaces, bool number);

class Tbewerkcontrolform : public QDialog {
    Q_OBJECT
public:
    enum tpage { PageEdit, PageMemo, PageFile };
    explicit Tbewerkcontrolform(QWidget* parent = nullptr);

    void SetPage(tpage p);
    tpage Page() const;
    // The dialog's font and colour (the text boxes show them).
    void SetLook(const QFont& f, const QColor& c);
    QFont LookFont() const { return font_; }
    QColor LookColour() const { return colour_; }
    // Fills the dialog from a control (its item name is the file of a button).
    void SetItem(const richtext::ControlData& d, const QString& itemname);
    // The alignment, shift and size onto a control.
    void GetItem(richtext::ControlData& d) const;
    // The lines of the lines box, empty trailing ones removed (the first kept).
    QStringList Lines() const;
    // The answer mode the three boxes give.
    int AnswerMode() const;
    bool FileChanged() const { return filechanged_; }
    std::string FileName() const;
    // OK's work: trims the lines box, and with "Default" ticked reports true so that the caller
    // makes the dialog's font and colour the set's.
    void OKBtnClick();

    QComboBox* Uitlijnen;
    QSpinBox* Shift;
    QComboBox* Eenheid;
    QSpinBox* Breedte;
    QSpinBox* Hoogte;
    QPushButton* Kleur;
    QPushButton* FontBtn;
    QPushButton* Schoon;
    QCheckBox* Default;
    QStackedWidget* Pages;
    QLineEdit* Edit1;
    QPlainTextEdit* Memo1;
    QCheckBox* Hoofdletters;
    QCheckBox* Spaties;
    QCheckBox* Getal;
    QPlainTextEdit* Memo2;
    widgets::tfilenameedit* Bestand;
    QPushButton* OKBtn;

private:
    QFont font_;
    QColor colour_;
    bool filechanged_ = false;
    void UpdateOk();
    void ShowLook();
};

}  // namespace questions
