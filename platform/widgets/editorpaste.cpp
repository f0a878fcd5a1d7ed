/*
 * Redirects the Paste entry of a line edit's standard menu to a callback, and separately checks
 * whether pasted text fits a single cell.
 */
#include "platform/widgets/editorpaste.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QString>

namespace widgets {

void RoutePasteOfMenu(QLineEdit* editor, std::function<void()> paste) {
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(editor, &QLineEdit::customContextMenuRequested, editor, [editor, paste](const QPoint& at) {
        QMenu* menu = editor->createStandardContextMenu();
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste")) {
                // Without this the line edit's own paste would run as well as the callback.
                QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                QObject::connect(a, &QAction::triggered, editor, paste);
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(editor->mapToGlobal(at));
    });
}

bool OneValuePaste(QString& text) {
    // The pair is tested first: "5\r\n" becomes "5", while chopping one character would leave "\r"
    // and refuse it. "5\n\n" keeps one "\n" and gives false.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return !text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

}  // namespace widgets
