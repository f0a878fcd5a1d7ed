// The targets whose inputs are laid out or drawn measure texts: those need one application for
// the fonts, made at the first input and kept for the whole run.
#pragma once

#include <QGuiApplication>

namespace fontapp_fuzz {

inline void EnsureApplication()
{
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace fontapp_fuzz
