// Shared set-up of the rich-text fuzz targets: one Qt application for fonts and layout, and
// every control class registered so that documents with controls get past the class check.
#pragma once

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/richtext/richtext.h"
#include "platform/stream/stream.h"

namespace richtext_fuzz {

inline void Setup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    using richtext::ControlKind;
    const std::pair<const char*, ControlKind> classes[] = {
        {"TEdit", ControlKind::Edit}, {"TMemo", ControlKind::Memo}, {"TMyComboBox", ControlKind::ComboBox},
        {"TLMDSimpleLabel", ControlKind::Label}, {"TBitBtn", ControlKind::Button},
        {"TWavButton", ControlKind::SoundButton}, {"TLMDRadioButton", ControlKind::RadioButton},
        {"TLMDCheckBox", ControlKind::CheckBox}, {"Tenqtrackbar", ControlKind::TrackBar},
        {"Tenqspinedit", ControlKind::SpinEdit}, {"TPanel", ControlKind::Panel}};
    for (auto& [n, k] : classes)
        richtext::RegisterControlClass(n, k);
    richtext::RegisterCellProperty("rvselected", false);
    richtext::RegisterCellProperty("rvchecked", false);
    richtext::RegisterCellProperty("rvcelloptions", QString("rvcCDefault"));
    richtext::RegisterCellProperty("RVcontrolled", false);
    richtext::SetCellIndentHook([](const QVariantMap& m) {
        return m.value("rvcelloptions", "rvcCDefault").toString() == "rvcCDefault" ? 0 : 25;
    });
}

// The document a reader makes of the input after the set-up; none when it refuses the input
// with read_error, as it may.
template <class Read>
std::unique_ptr<richtext::Document> ReadOrRefuse(Read read, const uint8_t* data, size_t size)
{
    Setup();
    try {
        return read(data, size);
    } catch (const stream::read_error&) {
        return nullptr;
    }
}

// What we wrote we must read: a refusal of our own bytes is a find.
template <class Read, class Bytes>
void MustReadBack(Read read, const Bytes& bytes)
{
    try {
        read(bytes);
    } catch (const stream::read_error&) {
        std::abort();
    }
}

}  // namespace richtext_fuzz
