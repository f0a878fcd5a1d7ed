/*
 * Carries a list's chosen index through loading and reads sound files into a button. While
 * loading_ is set, ItemIndex and SetItemIndex work on storeditemindex, because a list without
 * entries cannot hold a choice; Loaded clears the flag and passes the index on. The registration
 * routines tie class names to control kinds and to factories that build a widget from ControlData,
 * and the list's factory runs that loading order.
 */
#include "common/frame/smallcontrols.h"

#include <QFile>
#include <QFileInfo>

namespace common {

// ---------------------------------------------------------------- TMyComboBox
TMyComboBox::TMyComboBox(QWidget* parent) : QComboBox(parent) {}

int TMyComboBox::ItemIndex() const
{
    return loading_ ? storeditemindex : currentIndex();
}

void TMyComboBox::SetItemIndex(int index)
{
    if (loading_)
        storeditemindex = index;
    else
        setCurrentIndex(index);
}

void TMyComboBox::Loaded()
{
    loading_ = false;
    // The list chooses its first entry when entries arrive; a list stored without a choice
    // keeps none.
    setCurrentIndex(storeditemindex);
}

// ---------------------------------------------------------------- TWavButton
TWavButton::TWavButton(QWidget* parent) : SoundButton(parent) {}

void TWavButton::SetFileName(const QString& path)
{
    if (path.isEmpty()) {
        filename_.clear();
        SetSound({});
        return;
    }
    // A result such as "<Loaded: a.wav>" read from FileName() and set again would otherwise be
    // opened as a path and end as a failure.
    if (path.startsWith('<'))
        return;
    const QString name = QFileInfo(path).fileName();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        filename_ = "<Failed: " + name + ">";
        return;
    }
    std::vector<uint8_t> bytes;
    char block[65536];
    bool failed = false;
    // Read returns 0 at the end and a negative count on an error. A file of 100000 bytes typically
    // arrives as 65536, then 34464, then 0.
    for (;;) {
        qint64 n = f.read(block, sizeof block);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), block, block + n);
    }
    SetSound(std::move(bytes));
    filename_ = (failed ? "<Failed: " : "<Loaded: ") + name + ">";
}

// ---------------------------------------------------------------- registration
void RegisterSmallControls()
{
    using richtext::ControlData;
    using richtext::ControlKind;
    richtext::RegisterControlClass("TMyComboBox", ControlKind::ComboBox);
    richtext::RegisterControlClass("TWavButton", ControlKind::SoundButton);
    // A stored list gives its index before its entries; it takes the index once loaded.
    richtext::ui::RegisterControlWidget("TMyComboBox", [](const ControlData& d, QWidget* parent) -> QWidget* {
        auto* c = new TMyComboBox(parent);
        // Must come before the index: with itemIndex 2 and the list still empty,
        // setCurrentIndex(2) would choose nothing, and addItems would then settle on entry 0.
        c->BeginLoading();
        c->SetItemIndex(d.itemIndex);
        c->addItems(d.items);
        c->Loaded();
        return c;
    });
    richtext::ui::RegisterControlWidget("TWavButton", [](const ControlData& d, QWidget* parent) -> QWidget* {
        auto* b = new TWavButton(parent);
        b->SetText(d.text);
        b->SetSound(d.sound);
        b->SetGlyph(d.glyph);
        return b;
    });
}

void RegisterQuestionControls()
{
    RegisterSmallControls();
    using richtext::ControlKind;
    richtext::RegisterControlClass("TEdit", ControlKind::Edit);
    richtext::RegisterControlClass("TLMDSimpleLabel", ControlKind::Label);
    richtext::RegisterControlClass("TBitBtn", ControlKind::Button);
    richtext::RegisterControlClass("TLMDRadioButton", ControlKind::RadioButton);
    richtext::RegisterControlClass("TLMDCheckBox", ControlKind::CheckBox);
}

}  // namespace common
