#include "common/frame/rednotice.h"

namespace common {

trednotice::trednotice(QWidget* over, QSize size, QPoint position) : QPushButton(over)
{
    setObjectName(QStringLiteral("faltbutton"));
    setFocusPolicy(Qt::NoFocus);
    // Red with white bold text, whatever the desktop's style paints buttons like.
    setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255, 0, 0); color: white;"
                                 " font-weight: bold; border: 1px solid rgb(128, 0, 0); }"));
    setFixedSize(size);
    move(position);
    hide();
}

void trednotice::ShowMessage(const QString& message)
{
    setText(message);
    show();
    raise();
}

void trednotice::SetPosition(QPoint position) { move(position); }

}  // namespace common
