// The check of a started program's window icon: the application's icon, and the icon of a window
// it then shows, is the program's own at every size (the PNG files built into it), not null.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <string>
#include <string_view>

#include "common/frame/programicon.h"
#include "common/frame/programtexts.h"

namespace testsupport {

// The application's palette and that of its balloon hints as they were, back when it goes.
class tpalettekeeper {
public:
    tpalettekeeper() = default;
    tpalettekeeper(const tpalettekeeper&) = delete;
    tpalettekeeper& operator=(const tpalettekeeper&) = delete;
    ~tpalettekeeper()
    {
        QApplication::setPalette(palette_);
        QToolTip::setPalette(tip_);
    }

private:
    QPalette palette_ = QApplication::palette();
    QPalette tip_ = QToolTip::palette();
};

// The application's name, icon, run rule, palettes and Qt's English texts as they were, back
// when it goes: a test that runs a program's set-up leaves the test program as it found it.
class tapplicationkeeper {
public:
    tapplicationkeeper() = default;
    tapplicationkeeper(const tapplicationkeeper&) = delete;
    tapplicationkeeper& operator=(const tapplicationkeeper&) = delete;
    ~tapplicationkeeper()
    {
        QCoreApplication::setApplicationName(name_);
        QApplication::setWindowIcon(icon_);
        QApplication::setQuitOnLastWindowClosed(quit_);
        common::UseQtTexts({});
    }

private:
    QString name_ = QCoreApplication::applicationName();
    QIcon icon_ = QApplication::windowIcon();
    bool quit_ = QApplication::quitOnLastWindowClosed();
    tpalettekeeper palettes_;
};

// The program's own icon file at the size, premultiplied as a pixmap holds it (a translucent
// edge would not come back exact); null when the program has none.
inline QImage OwnIconImage(std::string_view program, int size)
{
    const QString file = QStringLiteral(":/icons/%1/%2.png").arg(QString::fromUtf8(program.data(), qsizetype(program.size()))).arg(size);
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

inline QImage IconImage(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What differs from the program's own icon, on the running application and on a window shown
// after it; empty when both carry it at every size.
inline std::string ProgramIconFault(std::string_view program)
{
    if (QApplication::windowIcon().isNull()) return "the application has no window icon";
    QWidget window;
    window.show();
    const QIcon shown = window.windowHandle() ? window.windowHandle()->icon() : QIcon();
    for (int size : common::ProgramIconSizes) {
        const QImage own = OwnIconImage(program, size);
        const std::string at = " at " + std::to_string(size) + " pixels";
        if (own.isNull()) return "no icon of " + std::string(program) + " is built in" + at;
        if (IconImage(QApplication::windowIcon(), size) != own) return "the application's icon is another" + at;
        if (IconImage(shown, size) != own) return "a window's icon is another" + at;
    }
    return {};
}

}  // namespace testsupport
