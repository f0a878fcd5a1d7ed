// The zip package of a book: the dialog that lists the book's gathered files with a check box
// each and zips the checked ones below the book's folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "lessonbook/model/walks.h"

class QLabel;
class QPushButton;
class QTemporaryDir;
class QTreeWidget;

namespace lessonbook {

// True when a gathered file lies in the book's folder or below it: its relative folder holds
// none of "..", "//", two backslashes or ":". Only such rows can be zipped.
bool InsideBookFolder(const tbestand& file);
// The archive's name for a book file: the extension replaced by ".zip", the file name in lower
// case (its folder as it is).
std::string BookZipName(const std::string& fullFileName);

class Tmaakzipform : public QDialog {
    Q_OBJECT

public:
    explicit Tmaakzipform(QWidget* parent = nullptr);
    ~Tmaakzipform() override;

    // One row per file, kept sorted by name; the label names the archive. root: the book's
    // folder (UTF-8) that the rows' folders are relative to.
    void Fill(tgathered files, const std::string& zipName, const std::string& root);
    // Zips the checked rows and reports the number; true when the archive was written.
    bool OKBtnClick();
    // The relative name a row's file gets in the archive.
    std::string EntryName(int index) const;
    // The book as the archive holds it: a copy of the saved book whose item paths are all made
    // relative to it, so that it finds its documents wherever the archive is unpacked; the book
    // on disk stays as it was saved. Call after Fill; false (shown) when the copy cannot be made.
    bool SetBookInArchive(const std::string& bookFullFileName, const tbookformat& format);

    QLabel* Label1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    // The reader's label and result texts.
    bool dutch = false;

private:
    tgathered files_;
    std::string zipName_;  // model text
    std::string root_;
    std::unique_ptr<QTemporaryDir> bookCopyFolder_;
    std::string bookEntry_, bookCopy_;  // the book's entry name and the file that stands in for it
};

}  // namespace lessonbook
