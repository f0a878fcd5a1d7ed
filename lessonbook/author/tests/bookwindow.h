// The lesson-book window of the author tests: the book written to its file and the window started
// on it, with the program standing in the given folder; shown at a fixed size when asked. Also
// the double click of a hand on the reading tree and the window's size as the window manager
// sees it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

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

// A double click as a hand makes it: press and release (the click), the double click, its release.
inline void DoubleClickNode(QTreeWidget& tree, QTreeWidgetItem* node)
{
    tree.setCurrentItem(node);
    const QPoint at = tree.visualItemRect(node).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// The window's size and the least size it can be given ("1200x800 at least 862x777 hint 862x777"),
// the figures that must not creep up while the page is used.
inline std::string WindowSizes(const QWidget& window)
{
    auto text = [](QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); };
    return text(window.size()) + " at least " + text(window.minimumSize()) + " hint " + text(window.minimumSizeHint());
}

}  // namespace lessonbook::testing
