// The dialogs of the path tools and the end date: "Relative paths" (TForm6), "Aanpassen paden"
// (TadaptForm, with the Dutch texts of its design) and "End date" (Teinddatumform).
#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lessonbook {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    QLabel* Label1;        // the pale yellow note
    QCheckBox* CheckBox1;  // "Name files"
    QCheckBox* CheckBox2;  // "Name inifiles"
    QCheckBox* CheckBox3;  // "Name extra program"
    QCheckBox* CheckBox4;  // "Position Basic Software"
    QCheckBox* CheckBox5;  // "Save new files relative"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

private:
    void FormCreate();
};

class TadaptForm : public QDialog {
    Q_OBJECT
public:
    explicit TadaptForm(QWidget* parent = nullptr);

    // The action buttons end the dialog with their results (tadaptmode); closing with 0.
    void OKBtnClick() { done(1); }
    void BitBtn1Click() { done(2); }
    void BitBtn2Click() { done(3); }
    void BitBtn3Click() { done(4); }

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKBtn;   // "Toevoegen \r\ntekst"
    QPushButton* BitBtn1;  // "Verwijderen\r\ntekst"
    QPushButton* BitBtn2;  // "Verwijder info\r\nwebsite of directory"
    QPushButton* BitBtn3;  // "Bestandsnamen met\r\nkleine letters"
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
};

class Teinddatumform : public QDialog {
    Q_OBJECT
public:
    explicit Teinddatumform(QWidget* parent = nullptr);
    // The picker's date as days since 30 December 1899, and back (the time of day is dropped).
    double Date() const;
    void SetDate(double days);

    QLabel* Label1;
    QDateEdit* DateTimePicker1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void FormCreate();
};

}  // namespace lessonbook
