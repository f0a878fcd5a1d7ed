// The lesson-book window of Folioforge or Folianto started on a book file as the program starts
// it (an empty locations file beside the program, no disks searched), shown at 1200 x 800.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QStringList>

#include "lessonbook/author/starterform.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/reader/readermodules.h"

namespace lessonbook::testing {

inline std::unique_ptr<TstarterForm> ProgramOnBook(const std::filesystem::path& program, bool reader,
                                                   const std::filesystem::path& book)
{
    std::ofstream(GuideIniPath(program.string())) << "[PATHVANE]\r\n";
    const QStringList arguments{QString::fromStdString(book.string())};
    auto form = reader ? std::make_unique<TstarterForm>(program.string(), arguments, FoliantoStarter())
                       : std::make_unique<TstarterForm>(program.string(), arguments);
    form->programSearchRoots = std::vector<std::string>{};
    form->starteerstekeer();
    form->setWindowState(Qt::WindowNoState);
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    return form;
}

}  // namespace lessonbook::testing
