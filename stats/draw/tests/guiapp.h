// The application object that fonts and painting need, made once per test program.
#pragma once

#include <QGuiApplication>

inline void EnsureGuiApplication()
{
    if (!QGuiApplication::instance()) {
        static int argc = 1;
        static char name[] = "stats_draw_test";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
}
