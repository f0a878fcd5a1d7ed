// tnumberedit: a one-line edit for a real number that also takes a formula. It is white when the
// text is a valid number or formula and red when not, keeps the value as an 80-bit real, and can
// show an up/down button whose steps follow the digit at the caret (or probability-sized steps).
// The graphing program's number edit derives from it: EvaluateFormula and the check are virtual
// and the state is protected.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <string>

#include "common/numberedit/editrules.h"

class QToolButton;

namespace common {

using rtl::extended;

// The font the engine's switches keep for drawing Greek letters (the graphing program draws with
// it; nothing in the statistics programs does): "Symbol", black.
const QFont& SymbolFont();
QColor SymbolFontColour();

class tnumberedit : public QLineEdit {
    Q_OBJECT

public:
    explicit tnumberedit(QWidget* parent = nullptr);
    ~tnumberedit() override;

    // Typing, pasting and cutting are allowed (default true).
    bool EditorEnabled() const { return editorenabled_; }
    void SetEditorEnabled(bool on) { editorenabled_ = on; }
    // While set, text changes neither re-check the text nor raise OnChange.
    bool automatic() const { return automatic_; }
    void Setautomatic(bool on) { automatic_ = on; }
    // The step a spin would use: the stored one, or (0 stored) the one taken from the caret.
    extended Increment() { return GetIncrement(); }
    extended GetIncrement();
    void SetIncrement(extended step) { increment_ = step; }
    // An empty text counts as correct; setting it re-checks the text.
    bool kanleeg() const { return kanleeg_; }
    void Setkanleeg(bool on);
    // Probability-sized spin steps.
    bool kans() const { return kans_; }
    void Setkans(bool on) { kans_ = on; }
    // The up/down button is shown.
    bool tospin() const { return tospin_; }
    void Settospin(bool on);
    bool AutoSelect() const { return autoselect_; }
    void SetAutoSelect(bool on) { autoselect_ = on; }

    bool correct() const { return correct_; }
    // The last check read the text as a plain number (not a formula, not unreadable).
    bool IsPlainNumber() const { return isnumber_; }
    extended value() const { return value_; }
    void Setvalue(extended v) { value_ = v; }  // changes neither text nor colour

    // Re-reads the text: value, correct and the colour.
    virtual void CheckNumberEditText();
    void SetNumberEditText(const std::string& text);  // Windows-1252
    void SetNumberValue(extended x);
    // Shows x with the fixed-decimals count ("%.*f"; right to left the digits of |x| followed by
    // "-" when x is negative), or "..." for the missing value 1e100, which counts as correct; the
    // edit turns white. The text change runs the usual check, so the value becomes the number as
    // shown (12.4 with no decimals leaves 12). The older edition's set-up dialogs show their
    // groups' means and deviations with it.
    void SetFixedValue(extended x);
    int32_t fixeddecimals() const { return fixeddecimals_; }
    void Setfixeddecimals(int32_t d) { fixeddecimals_ = d; }
    std::string Text() const;  // the text as Windows-1252

    virtual void SpinUp();
    virtual void SpinDown();
    // Filters a typed character; may change it ("," and "." to the decimal separator, "P" to
    // "p"). False drops it with a beep.
    virtual bool IsAllowedKey(char& key) const;

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    static const QColor& ValidColour();
    static const QColor& InvalidColour();

signals:
    // After the text was checked (not while automatic) and after each spin step.
    void OnChange();

protected:
    // A formula's value; the graphing program evaluates with its own engine.
    virtual extended EvaluateFormula(const std::string& text, bool& ok);
    virtual void Beep();

    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    int MinimumHeight() const;
    void LayoutSpinButton();
    void SetColour(const QColor& c);
    bool MayEdit() const { return editorenabled_ && !isReadOnly(); }

    bool editorenabled_ = true;
    bool automatic_ = false;
    bool kanleeg_ = false;
    bool kans_ = false;
    bool tospin_ = false;
    bool autoselect_ = true;
    bool correct_ = false;
    extended value_ = 0;
    extended increment_ = 0;   // 0: automatic
    bool isnumber_ = true;     // the last check found a plain number
    int decimalshift_ = 0;     // caret distance from the separator, kept for after a step
    int32_t fixeddecimals_ = 0;  // decimals of SetFixedValue

private:
    // The clipboard's text into the edit, as its Ctrl+V and pop-up menu paste it: one value, the
    // line end a spreadsheet puts after a copied cell dropped and a web minus sign made plain;
    // several lines or cells are no value and are refused with a beep.
    void PasteValue();
    void Spin(bool up);
    void TextChangedByEdit();

    QWidget* spin_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

}  // namespace common
