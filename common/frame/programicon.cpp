/*
 * Collects a program's built-in PNG files into one icon and sets it as the window icon.
 */
#include "common/frame/programicon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>

namespace common {

QIcon ProgramIcon(std::string_view program)
{
    const QString folder = QStringLiteral(":/icons/") + QString::fromUtf8(program.data(), qsizetype(program.size()));
    QIcon icon;
    for (int size : ProgramIconSizes) {
        const QString file = folder + QLatin1Char('/') + QString::number(size) + QStringLiteral(".png");
        // Missing sizes are skipped, so with none found the icon stays null.
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

void UseProgramIcon(std::string_view program)
{
    QGuiApplication::setWindowIcon(ProgramIcon(program));
}

}  // namespace common
