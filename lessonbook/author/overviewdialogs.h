// The two small windows that show a book as text: the options of the overview ("Overview") and
// the list of problems the file check found ("Unknown files").
#pragma once

#include <string>
#include <vector>

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lessonbook {

struct toverviewoptions;

class Toverzichtform : public QDialog {
    Q_OBJECT
public:
    explicit Toverzichtform(QWidget* parent = nullptr);
    // The walk's options as the boxes say.
    toverviewoptions Options() const;

    QLabel* Label1;
    QCheckBox* CheckBox1;  // "Text of items"
    QCheckBox* CheckBox2;  // "Name files"
    QCheckBox* CheckBox3;  // "RVF-files"
    QCheckBox* CheckBox4;  // "Sub guides"
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

private:
    void FormCreate();
};

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    // Empties the list and fills it, one problem a line.
    void SetLines(const std::vector<std::string>& lines);
    // The line under the list that says where unknown programs are set; empty: hidden.
    void SetLocationsHint(const std::string& text);

    QPlainTextEdit* Memo1;
    QLabel* LocationsHint;
    QPushButton* OKBtn;

private:
    void FormCreate();
};

}  // namespace lessonbook
