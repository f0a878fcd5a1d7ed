// The titles-and-layout dialog of the lesson-book window: the header's lines, fonts, colours,
// pictures and clock ("Header"), the headings, the trees, the background picture and the comment
// heading ("Content"), the update address and the end date. It keeps copies while it is open;
// every opening loads them from the book, and OK gives them back. What the book forbids is
// disabled and travels back unchanged.
#pragma once

#include <array>

#include <QDialog>

#include "lessonbook/author/booklook.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace widgets {
class TAnalogClock;
}

namespace lessonbook {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The book's look into the dialog, and back (the address without its blanks).
    void Load(const tstartplanning& book);
    void Store(tstartplanning& book) const;
    // Enables each control exactly when the book's permission for it is 1.
    void verwerkrechten(const tstartplanning& book);
    void FormActivate();
    // Picture slots: 0 left, 1 middle, 2 right, 3 background.
    enum { slotLeft, slotMiddle, slotRight, slotBackground };
    // A picture file into a slot as the image buttons do once a name is chosen.
    void LoadSlotFile(int slot, const std::string& utf8Path);
    void DeleteSlot(int slot);
    const tpictureslot& Slot(int slot) const { return slots_[size_t(slot)]; }
    // The clock preview and the background preview as drawn now.
    QImage ClockImage() const;
    QImage BackgroundImage() const;

    QTabWidget* PageControl1;
    QCheckBox* CheckBox1;  // "Center text in title"
    std::array<QLineEdit*, 3> LineEdits;
    std::array<QPushButton*, 3> LineFontButtons;
    widgets::TAnalogClock* ClockPreview;
    QCheckBox* CheckBox2;  // "Show clock"
    std::array<QPushButton*, 3> HandButtons;  // hour, minute, second
    QLabel* HeaderSwatch;
    QPushButton* HeaderColourButton;
    std::array<QPushButton*, 3> ImageButtons;   // left, centre, right
    std::array<QPushButton*, 3> DeleteButtons;  // left, centre, right
    QLineEdit* Heading1Edit;
    QLineEdit* Heading2Edit;
    QPushButton* Heading1FontButton;
    QPushButton* Heading2FontButton;
    QLabel* TitleSwatch;
    QPushButton* TitleColourButton;
    QPushButton* TreeFontButton;
    QLabel* TreeSwatch;
    QPushButton* TreeColourButton;
    QLabel* BackgroundPreview;
    QPushButton* BackgroundButton;
    QPushButton* BackgroundDelete;
    QPushButton* CommentFontButton;
    QLineEdit* UpdateAddressEdit;
    QDateEdit* EndDateEdit;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

protected:
    void showEvent(QShowEvent* e) override;

private:
    enum { fontLine1, fontLine2, fontLine3, fontTitle, fontSubtitle, fontTree, fontComment, fontCount };
    void ChooseFont(int font);
    void ChooseColour(int32_t& colour);
    void ChooseSlotFile(int slot);
    void ShowSlots();
    void ShowColours();

    std::array<tfont, fontCount> fonts_;
    int32_t headerColour_ = 0, titleColour_ = 0, treeColour_ = 0;
    std::array<int32_t, 3> hands_{};
    std::array<tpictureslot, 4> slots_;
    double endDateFraction_ = 0;
    std::string pictureFileName_;  // the open dialog's last choice (UTF-8)
};

}  // namespace lessonbook
