// Shared set-up of the rich-text fuzz targets: one Qt application for fonts and layout, and
// every control class registered so that documents with controls get past the class check.
#pragma once

#include <QGuiApplication>

#include "platform/richtext/richtext.h"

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

}  // namespace richtext_fuzz
