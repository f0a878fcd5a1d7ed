// The lesson-book window's tool commands: the program locations, the file associations and the
// desktop shortcut, the book's update address and update, and the zip package.
#include <filesystem>
#include <system_error>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenuBar>

#include "common/messages/messages.h"
#include "lessonbook/author/bookupdate.h"
#include "lessonbook/author/locationsdialog.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/suiteassociations.h"
#include "lessonbook/author/zipform.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/ui/booktree.h"
#include "lessonbook/model/walks.h"
#include "platform/codec/codec.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"

namespace lessonbook {

namespace fs = std::filesystem;

void TstarterForm::ConnectLaterCommands()
{
    auto connectItem = [this](const char* name, auto slot) {
        if (auto* a = MainMenu1->findChild<QAction*>(QString::fromUtf8(name))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, slot);
        }
    };
    connectItem("Plaatsbasissoftware1", [this] { Inifile1Click(); });
    connectItem("Maakzipbestand1", [this] { Zipbestandmaken1Click(); });
    connectItem("Updateadres1", [this] { Updateadres1Click(); });
    // The update and the shortcut stay hidden in the authoring program.
    auto hidden = [this](const char* caption, const char* name, auto slot) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromUtf8(name));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, slot);
    };
    hidden("Update", "Updates1", [this] { Updates1Click(); });
    hidden("Create shortcut", "Snelkoppelingmaken1", [this] { Snelkoppelingmaken1Click(); });
}

// ---------------------------------------------------------------- program locations

void TstarterForm::Inifile1Click(const QString& command)
{
    afsluitenstarter();
    TForm3 dialog(this, guide_->format->reader);
    dialog.programFolder = guide_->programFolder;
    if (programSearchRoots) dialog.searchRoots = *programSearchRoots;
    dialog.FillFrom(*guide_);
    QString caption = QStringLiteral("Position Basic software");
    if (!command.isEmpty())
        caption = command;
    else if (auto* a = MainMenu1->findChild<QAction*>(QStringLiteral("Plaatsbasissoftware1")))
        caption = a->text();
    const int amp = caption.indexOf(QLatin1Char('&'));
    if (amp >= 0) caption.remove(amp, 1);
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted) return;
    // Relative locations are the program folder's while they are taken over; the folder the
    // process had before is put back afterwards.
    const QString previousFolder = QDir::currentPath();
    if (!programFolder_.empty()) QDir::setCurrent(QString::fromStdString(programFolder_));
    // The registration uses the locations in force when the dialog was opened.
    if (dialog.CheckBox2->isChecked()) createassociaties();
    dialog.StoreInto(*guide_);
    WriteGuideIni(*guide_);
    if (dialog.CheckBox3->isChecked()) RemoveAssociations();
    QDir::setCurrent(previousFolder);
}

void TstarterForm::createassociaties() { lessonbook::createassociaties(*guide_, programPath_, program_.reader); }

void TstarterForm::RemoveAssociations()
{
    if (program_.reader)
        RemoveRegistryKey(ReaderSuiteTypeKey, ReaderErrorOpeningKey);
    else
        RemoveRegistryKey(SuiteTypeKey);
}

bool TstarterForm::Snelkoppelingmaken1Click()
{
    afsluitenstarter();
    const std::string desktop = desktopFolder ? *desktopFolder : shell::SpecialFolder(shell::tfolder::Desktop);
    return CreateBookShortcut(book_->fullFileName, programPath_, desktop, guide_->format->reader);
}

// ---------------------------------------------------------------- updates

void TstarterForm::Updateadres1Click()
{
    afsluitenstarter();
    std::string address = book_->updateAddress;
    if (program_.reader) {
        // The command's own text as caption; the prompt shows the default address as an example.
        QString caption = QStringLiteral("Update adres");
        if (auto* a = findChild<QAction*>(QStringLiteral("Updateadres1"))) caption = a->text().remove(QLatin1Char('&'));
        if (!common::AskText(codec::FromQString(caption), "www adres (Bijv: " + guide_->defaultUpdateAddress, address)) return;
    } else if (!common::AskText("Update adres", "www update adress", address)) {
        return;
    }
    book_->updateAddress = address;
    book_->changed = 1;  // closing would drop the new address otherwise
}

void TstarterForm::Updates1Click()
{
    afsluitenstarter();
    // No address, no file of its own to update: nothing is fetched, and the answer is given.
    if ((program_.reader && book_->updateAddress.empty()) || book_->fullFileName.empty() || book_->fromWeb) {
        common::ShowMessageBox(NoUpdateYet, "", common::mtInformation, common::mbOK);
        return;
    }
    const std::string url = UpdateAddressFor(book_->updateAddress, book_->fileName);
    const std::string localZip = codec::ToUtf8(LocalUpdateZip(book_->fullFileName));
    const std::string folder = fs::path(codec::ToUtf8(book_->fullFileName)).parent_path().string();
    {
        common::tbusycursor busy;
        bool fetched = false;
        try {
            fetched = GetInetFile(url, localZip);
        } catch (const stream::io_error& e) {
            common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
            return;
        }
        if (!fetched) {
            common::ShowMessageBox(NoUpdateYet, "", common::mtInformation, common::mbOK);
            return;
        }
        const tunpacked unpacked = UnpackUpdate(localZip, folder);
        if (!unpacked.ok) {
            std::error_code ec;
            fs::remove(localZip, ec);  // a refused archive is not kept beside the book
            common::ShowMessageBox(codec::FromUtf8(unpacked.message), "", common::mtWarning, common::mbOK);
            return;
        }
        if (!unpacked.message.empty()) common::ShowMessageBox(codec::FromUtf8(unpacked.message), "", common::mtWarning, common::mbOK);
    }
    // The book read again replaces the open one only when it reads.
    std::unique_ptr<tstartplanning> book;
    try {
        book = LoadBookFile(book_->fullFileName, Format());  // a refused book has shown its message
    } catch (const stream::io_error&) {
        common::ShowMessageBox("The file " + book_->fullFileName + " cannot be read", "", common::mtWarning, common::mbOK);
    }
    if (!book) {
        book_->changed = 1;  // the file on the disk is no longer the book shown: saving restores it
        return;
    }
    book->parentBook = std::move(book_->parentBook);
    book->changed = 1;
    SetBook(std::move(book));
    common::ShowMessageBox(guide_->format->reader ? NewBookLoadedDutch : NewBookLoaded, "", common::mtInformation,
                           common::mbOK);
}

// ---------------------------------------------------------------- zip package

bool TstarterForm::ZipFileCheck()
{
    // The book's file check with the zip command as its caller: problems are shown in the result
    // window, and a clean book shows nothing.
    Test1Click(true);
    return !CheckFoundProblems();
}

void TstarterForm::Zipbestandmaken1Click()
{
    afsluitenstarter();
    createtree(*TreeView1, *book_);
    if (!ZipFileCheck()) return;
    const char* question =
        program_.reader ? "De paden van de bestanden worden relatief gemaakt\nen folianto wordt op schijf bewaard. Doorgaan?"
                        : "The path of the files will be made relative\nand the folianto will be saved to disk. Continue?";
    if (common::ShowMessageBox(question, "", common::mtInformation, common::mbOK | common::mbCancel) != common::mrOk)
        return;
    if (!Bewaar1Click() || book_->fullFileName.empty()) return;
    createtree(*TreeView1, *book_);
    tgathered files;
    try {
        files = GatherBookFiles(*book_);
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
        return;
    }
    const std::string zipName = BookZipName(book_->fullFileName);
    Tmaakzipform dialog(this);
    dialog.dutch = program_.reader;
    dialog.Fill(std::move(files), zipName, fs::path(codec::ToUtf8(book_->fullFileName)).parent_path().string());
    // "The path of the files will be made relative": in the archive always, whatever the book keeps.
    if (!dialog.SetBookInArchive(book_->fullFileName, Format())) return;
    dialog.exec();
}

}  // namespace lessonbook
