#include "lessonbook/reader/readerstart.h"

#include <QApplication>

#include "common/frame/programcolours.h"
#include "common/frame/programicon.h"
#include "common/frame/programtexts.h"
#include "lessonbook/author/programstart.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/reader/readermodules.h"
#include "lessonbook/ui/lessonbookside.h"

// Folianto's icons, built into this library; the call keeps them in the program.
static void InitIconResource() { Q_INIT_RESOURCE(icon_folianto); }

namespace lessonbook {

void SetUpFoliantoApplication()
{
    QApplication::setApplicationName(QStringLiteral("folianto"));
    InitIconResource();
    common::UseProgramIcon("folianto");
    common::UseProgramColours();
    common::UseQtTexts("nl");  // its own texts are Dutch: so are the platform's dialogs
}

int FoliantoMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpFoliantoApplication();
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
