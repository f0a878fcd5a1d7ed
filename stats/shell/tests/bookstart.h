// A lesson book installed with its files in a folder of its own (a name with a space and an
// accented letter) starts the statistics program with an argument file there whose lines name
// its data set relatively.
#pragma once

#include <filesystem>
#include <string>

#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/childprogram.h"

namespace shelltest {

// Writes the book's data set and argument file (named argumentFile) below dir and starts the
// program on the argument file from dir; the run must end by itself
// within twenty seconds (a message box that waits for the user does not).
inline testsupport::tchildrun StartFromBookFolder(const std::string& executable, const tfolder& dir,
                                                  const std::string& argumentFile) {
    const std::string book = dir / "Les \xC3\xA9\xC3\xA9n";
    std::filesystem::create_directories(book);
    WriteDataSet(book + "/lengths.tbn");
    WriteFile(book + "/" + argumentFile, "4711\r\nlengths.tbn\r\nW50\r\nH40\r\n");
    return testsupport::RunChildProgram(executable, {QString::fromStdString(book + "/" + argumentFile)},
                                        QString::fromStdString(dir.str()), 0, {}, 20000);
}

}  // namespace shelltest
