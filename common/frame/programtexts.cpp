/*
 * Swaps the application's Qt translation, taking the old one out before trying the new, so a
 * failed load leaves English.
 */
#include "common/frame/programtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QString>
#include <QTranslator>

namespace common {

bool UseQtTexts(std::string_view language)
{
    static QPointer<QTranslator> loaded;
    if (loaded) {
        QCoreApplication::removeTranslator(loaded);
        delete loaded;
    }
    // An empty language ends here as success; a named one without a running application is a
    // failure.
    if (language.empty() || !QCoreApplication::instance()) return language.empty();
    auto* texts = new QTranslator(QCoreApplication::instance());
    const QString name = QStringLiteral("qtbase_") + QString::fromUtf8(language.data(), qsizetype(language.size()));
    if (!texts->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texts;
        return false;
    }
    QCoreApplication::installTranslator(texts);
    loaded = texts;
    return true;
}

}  // namespace common
