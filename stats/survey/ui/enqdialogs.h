// The small dialogs of the survey designer: the properties of one question control with its
// layout dialog, the insertion of a multiple-choice or check-box table and of a ranked-choice
// table, the survey's colours and the folder of the web version. Each only collects values;
// the designer applies them.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QWidget>

#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;

namespace richtext::ui {
class Editor;
}

namespace stats {

// The tag the dialogs build: "1_" (required) or "2_", the name, "%1%1" and the comment, and for
// a fill-in field "%2%2" and its kind.
std::string BuildControlTag(bool required, const std::string& name, const std::string& comment, int fieldKind = -1);

// ---------------------------------------------------------------- layout of a control
class Tafmetingenform : public QDialog {
    Q_OBJECT
public:
    explicit Tafmetingenform(const QString& caption, QWidget* parent = nullptr);

    QComboBox* AlignBox = nullptr;  // 0 bottom to base line, 1 middle to base line
    QSpinBox* ShiftSpin = nullptr;
    QComboBox* ShiftUnit = nullptr;  // 0 percents, 1 pixels
    QSpinBox* WidthSpin = nullptr;
    QSpinBox* HeightSpin = nullptr;
    QPushButton* FontButton = nullptr;
    QPushButton* ColourButton = nullptr;
    QCheckBox* DefaultBox = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    QFont font;
    QColor colour;
};

// ---------------------------------------------------------------- properties of a control
class Tbewerkcontrolform : public QDialog {
    Q_OBJECT
public:
    // The pages, numbered as the designer's question buttons carry them.
    enum tpage { PageEdit = 0, PageSlider = 1, PageMemo = 2, PageList = 3, PageYesNo = 4 };

    explicit Tbewerkcontrolform(QWidget* parent = nullptr);

    void SetPage(int page);
    int Page() const { return page_; }
    // Fills the dialog from the editor's selected control (its tag, layout and content).
    void SetItem(richtext::ui::Editor* editor);
    // Writes the layout values and the tag into the editor's selected control, one undo step.
    void GetItem(richtext::ui::Editor* editor, const std::string& tag) const;
    // Checks the name and builds the tag; false with the message shown when the name is blank.
    bool Confirm();
    // The memo's lines with the empty ones at the end removed (the first line always stays).
    QStringList Lines() const;
    int FieldKind() const;
    void SetFieldKind(int kind);
    // "Lay-out object": the layout dialog on this dialog's values (they come back on OK).
    void LayoutClick();

    std::string tag;  // built by Confirm
    bool takeAsDefault = false;  // the layout dialog's "Default" was checked
    QFont font;
    QColor colour;
    int align = 1;          // 0 bottom, 1 middle to the base line
    int shift = 0;
    bool shiftInPixels = false;
    int width = 100, height = 20;

    QCheckBox* RequiredBox = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* CommentEdit = nullptr;
    QLabel* PageLabel = nullptr;
    QStackedWidget* Pages = nullptr;
    QGroupBox* TypeGroup = nullptr;
    QRadioButton* TypeText = nullptr;
    QRadioButton* TypeInteger = nullptr;
    QRadioButton* TypeNumber = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QSpinBox* MinimumSpin = nullptr;
    QSpinBox* MaximumSpin = nullptr;
    QSlider* PreviewSlider = nullptr;
    QCheckBox* YesNoBox = nullptr;
    QPushButton* LayoutButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int page_ = PageEdit;
    void UpdateOK();
    void BoundsChanged();
};

// ---------------------------------------------------------------- a multiple-choice table
class Tinsertmc : public QDialog {
    Q_OBJECT
public:
    explicit Tinsertmc(QWidget* parent = nullptr);

    bool checkboxes = false;
    int count = 4;
    // Sets the texts for the kind and the count.
    void prepareform();
    bool BelowEachOther() const;
    void OKClick();

    std::string tag;  // built on OK

    QLabel* CountLabel = nullptr;
    QSpinBox* CountSpin = nullptr;
    QRadioButton* BelowButton = nullptr;
    QRadioButton* SideButton = nullptr;
    QCheckBox* RequiredBox = nullptr;
    QGroupBox* NameGroup = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* CommentEdit = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// ---------------------------------------------------------------- a ranked-choice table
class Tinsertmultimc : public QDialog {
    Q_OBJECT
public:
    explicit Tinsertmultimc(QWidget* parent = nullptr);

    QSpinBox* QuestionsSpin = nullptr;
    QSpinBox* ChoicesSpin = nullptr;
    QSpinBox* FirstWidthSpin = nullptr;
    QSpinBox* OtherWidthSpin = nullptr;
    QCheckBox* RequiredBox = nullptr;
    QScrollArea* PreviewBox = nullptr;
    QWidget* Preview = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The preview's size for q questions and c choices with w the text width of "questions  100".
    static QSize PreviewSize(int questions, int choices, int w);
    int TextWidth() const;
};

// ---------------------------------------------------------------- the survey's colours
class Tbackpanelform : public QDialog {
    Q_OBJECT
public:
    explicit Tbackpanelform(QWidget* parent = nullptr);

    void SetColours(int32_t page, int32_t frame);
    int32_t pageColour = 0;
    int32_t frameColour = 0;
    void DefaultClick();

    QWidget* PageSwatch = nullptr;
    QWidget* FrameSwatch = nullptr;
    QPushButton* PageButton = nullptr;   // "Kleur tekst"
    QPushButton* FrameButton = nullptr;  // "Kleur rand"
    QPushButton* DefaultButton = nullptr;
    QCheckBox* ApplyBox = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void ShowSwatches();
};

// ---------------------------------------------------------------- the web version's folder
class Tenqwebform : public QDialog {
    Q_OBJECT
public:
    explicit Tenqwebform(QWidget* parent = nullptr);

    std::string Folder() const;
    void SetFolder(const std::string& folder);
    // "Maak directory": makes the folder (one level) and says what happened.
    void MakeFolderClick();

    QLabel* FolderLabel = nullptr;
    QLineEdit* FolderEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QPushButton* MakeFolderButton = nullptr;
    QPlainTextEdit* InfoMemo = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
};

}  // namespace stats
