// The keys a user presses in a grid cell besides typing: the editing shortcuts, selection with
// Shift, menu accelerators and F1. Every grid of the suite gets them all while its cell editor is
// open, to its editor and to the grid itself, and must survive them.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

inline std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> GridShortcutKeys()
{
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    for (Qt::Key k : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y, Qt::Key_S, Qt::Key_O,
                      Qt::Key_P, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete})
        keys.emplace_back(k, Qt::ControlModifier);
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Insert, Qt::Key_Delete})
        keys.emplace_back(k, Qt::ShiftModifier);
    for (Qt::Key k : {Qt::Key_F, Qt::Key_E, Qt::Key_H, Qt::Key_Left, Qt::Key_Right})
        keys.emplace_back(k, Qt::AltModifier);
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F10, Qt::Key_Menu, Qt::Key_Insert})
        keys.emplace_back(k, Qt::NoModifier);
    keys.emplace_back(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    keys.emplace_back(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    return keys;
}

// Sends every key of GridShortcutKeys to the open editor of the grid and then to the grid,
// opening the editor again (openEditor) before each key; a key that leaves the editor closed is
// fine. A dialog or menu a key opens (Save, Open, Print, the File menu) is closed again at once.
// True when an editor was open for every key.
inline bool SendShortcutKeysToOpenEditor(QWidget& grid, const std::function<void()>& openEditor)
{
    QWidget* own = grid.window();
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [own] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != own) {
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
        }
    });
    closer.start();
    bool alwaysOpen = true;
    for (const auto& [key, modifiers] : GridShortcutKeys()) {
        for (bool toGrid : {false, true}) {
            openEditor();
            QApplication::processEvents();
            auto* editor = grid.findChild<QLineEdit*>(QStringLiteral("InplaceEdit"));
            if (!editor || !editor->isVisible()) {
                alwaysOpen = false;
                continue;
            }
            QTest::keyClick(toGrid ? &grid : static_cast<QWidget*>(editor), key, modifiers);
            QApplication::processEvents();
        }
    }
    return alwaysOpen;
}

}  // namespace testsupport
