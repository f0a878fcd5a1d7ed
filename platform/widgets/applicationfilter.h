// An event filter that watches the whole running application, installed once per application: a
// test program may make a new application after the first, which gets a filter of its own.
#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace widgets {

// Makes a Filter (a QObject with an eventFilter) with the application as its parent and installs
// it there, unless this application has one already.
template <class Filter> void InstallApplicationFilter()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    static QPointer<QObject> installed;
    if (installed && installed->parent() == app) return;
    auto* filter = new Filter(app);
    app->installEventFilter(filter);
    installed = filter;
}

}  // namespace widgets
