// The language of the file choice a program shows: the Dutch programs show Qt's file dialog in
// Dutch, with none of its English labels and buttons.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <string>

#include "testsupport/ui/modal.h"

namespace testsupport {

// The English words of Qt's file dialog that the dialog `open` brings up shows (it is then
// cancelled), with all its labels and buttons: empty when it shows none of them.
inline std::string EnglishInFileChoice(const std::function<void()>& open)
{
    QStringList texts;
    bool fileDialog = false;
    OnNextModal([&](QWidget* w) {
        fileDialog = qobject_cast<QFileDialog*>(w) != nullptr;
        for (QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) texts << b->text();
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    open();
    if (!fileDialog) return "no file dialog opened";
    std::string found;
    for (const char* english : {"Look in:", "File &name:", "Files of type:", "Cancel", "&Open"})
        if (texts.contains(QString::fromUtf8(english))) found += std::string(english) + " ";
    return found.empty() ? found : found + "in " + texts.join(" | ").toStdString();
}

}  // namespace testsupport
