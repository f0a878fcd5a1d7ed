#include "lessonbook/reader/readerstart.h"

#include <QApplication>

#include "lessonbook/author/programstart.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/reader/readermodules.h"
#include "lessonbook/ui/lessonbookside.h"

namespace lessonbook {

int FoliantoMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("folianto"));
    StartLessonbookSide(FoliantoProgram());
    EndOnTermination(app);

    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    TstarterForm window(QCoreApplication::applicationFilePath().toStdString(), arguments, FoliantoStarter());
    QObject::connect(&window, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}

}  // namespace lessonbook
