// The lesson-book window of the author tests: the book written to its file and the window started
// on it, with the program standing in the given folder; shown at a fixed size when asked.
#pragma once

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QStringList>

#include "lessonbook/author/starterform.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"

namespace lessonbook::testing {

inline std::unique_ptr<TstarterForm> WindowOnBook(tstartplanning& book, const std::filesystem::path& file,
                                                  const std::filesystem::path& programFolder, bool shown = false)
{
    book.fileName = book.fullFileName = file.string();
    WriteBook(book);
    auto form = std::make_unique<TstarterForm>((programFolder / "folioforge").string(),
                                               QStringList{QString::fromStdString(file.string())});
    // A book opened at the start has its missing programs looked for: not on this machine's disks.
    form->programSearchRoots = std::vector<std::string>{};
    form->starteerstekeer();
    if (shown) {
        form->setWindowState(Qt::WindowNoState);
        form->resize(1200, 800);
        form->show();
        QApplication::processEvents();
    }
    return form;
}

}  // namespace lessonbook::testing
