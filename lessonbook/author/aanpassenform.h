// "Aanpassen font en achtergrond": the reader's dialog that chooses one font name and one
// background colour for every comment, the assignment texts and the linked books of a book. The
// font list starts with "None" (keep each text's font); both colours start as the window colour.
#pragma once

#include <cstdint>
#include <string>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace lessonbook {

class Taanpassenform : public QDialog {
    Q_OBJECT
public:
    explicit Taanpassenform(QWidget* parent = nullptr);

    // The chosen font name; empty for "None".
    std::string FontName() const;
    // The two colours as 0x00BBGGRR values.
    int32_t TextColour() const { return textColour_; }
    int32_t BackgroundColour() const { return backgroundColour_; }
    void SetTextColour(int32_t colour);
    void SetBackgroundColour(int32_t colour);

    QComboBox* ComboBox1 = nullptr;     // the fonts, "None" first
    QPushButton* ColorBox1 = nullptr;   // text colour
    QPushButton* ColorBox2 = nullptr;   // background colour
    QCheckBox* CheckBox1 = nullptr;     // comments
    QCheckBox* CheckBox2 = nullptr;     // assignment texts
    QCheckBox* CheckBox3 = nullptr;     // linked books
    QPushButton* BitBtn1 = nullptr;     // OK
    QPushButton* BitBtn2 = nullptr;     // cancel

private:
    void ChooseColour(bool text);
    int32_t textColour_ = 0;
    int32_t backgroundColour_ = 0;
};

}  // namespace lessonbook
