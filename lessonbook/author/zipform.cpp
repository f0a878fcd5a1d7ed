/*
 * Packs a book's gathered files into a zip archive through a dialog of check boxes. Fill keeps the
 * list and gives each row the index of its own entry in it; OKBtnClick goes back through those
 * indexes to turn the checked rows into entry names and hands them to the zipper. SetBookInArchive
 * may run in between: it writes a relocated copy of the book to a temporary folder, and the zipper
 * is then told to take that copy under the book's entry name. Names are model text in code page
 * 1252 until they are converted, to QString for the screen and to UTF-8 for the file system and
 * the archive.
 */
#include "lessonbook/author/zipform.h"

#include <filesystem>
#include <map>
#include <set>

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "platform/zip/zip.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/pathtools.h"

namespace lessonbook {

namespace fs = std::filesystem;

namespace {

QString ZipQ(const std::string& cp1252) { return codec::ToQString(cp1252); }

// Days since 30 December 1899 as the system's short date.
QString ShortDate(double days)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    // The fraction of a day counts as time but is not shown: 2.25 days are 194,400,000 ms, which
    // gives 1 January 1900, 06:00, and only the date is returned.
    const QDateTime when = base.addMSecs(qint64(days * 86400000.0));
    return QLocale::system().toString(when.date(), QLocale::ShortFormat);
}

// A row sorts by its file name column alone.
class tziprow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int c = text(0).compare(other.text(0), Qt::CaseInsensitive);
        // Names that differ at most in case fall back to the index in the gathered list, so
        // "a.rtf" from two folders keeps the order in which the files were gathered.
        return c != 0 ? c < 0 : data(0, Qt::UserRole).toInt() < other.data(0, Qt::UserRole).toInt();
    }
};

}  // namespace

// Judges the text of the folder alone and never looks at the disk. An empty folder passes, since
// the file then lies beside the book; a folder such as "a..b/" is refused too, because ".." counts
// wherever it stands.
bool InsideBookFolder(const tbestand& file)
{
    const std::string& f = file.folder;
    return f.find("..") == std::string::npos && f.find("//") == std::string::npos && f.find("\\\\") == std::string::npos &&
           f.find(':') == std::string::npos;
}

std::string BookZipName(const std::string& fullFileName)
{
    const fs::path p(fullFileName);
    std::string name = p.filename().string();
    // The dot is sought in the file name only, so one in a folder's name does no harm, and only
    // the last extension goes: "Algebra.V2.DAT" becomes "algebra.v2.zip". A name without a dot
    // just gets ".zip" added.
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.resize(dot);
    name = rtl::AnsiLowerCase(name + ".zip");
    return (p.parent_path() / name).string();
}

Tmaakzipform::Tmaakzipform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("maakzipform"));
    setWindowTitle(QStringLiteral("Create zip file"));
    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    outer->addWidget(Label1);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Filename"), QStringLiteral("Path"), QStringLiteral("Date"), QStringLiteral("Size")});
    ListView1->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    ListView1->header()->setSectionsClickable(false);
    ListView1->setColumnWidth(0, 200);
    ListView1->setColumnWidth(1, 260);
    ListView1->setColumnWidth(2, 100);
    ListView1->setMinimumSize(700, 320);
    outer->addWidget(ListView1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto button = [this, buttons](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        buttons->addWidget(b);
        return b;
    };
    CancelBtn = button("Cancel", "CancelBtn");
    HelpBtn = button("Help", "HelpBtn");
    HelpBtn->setEnabled(false);  // there is no help page for this dialog
    OKBtn = button("Zip", "OKBtn");
    OKBtn->setDefault(true);
    outer->addLayout(buttons);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // After a failure the dialog stays open with its check marks as they were, so the user can
        // try again.
        if (OKBtnClick()) accept();
    });
}

// Defined here because the header only declares QTemporaryDir, and the unique_ptr needs the
// complete type to delete it. Deleting it also removes the temporary folder with the book's copy.
Tmaakzipform::~Tmaakzipform() = default;

// Works on a book freshly loaded from disk, so neither the saved file nor a book open elsewhere in
// the program is altered by the relocation.
bool Tmaakzipform::SetBookInArchive(const std::string& bookFullFileName, const tbookformat& format)
{
    try {
        std::unique_ptr<tstartplanning> copy = LoadBookFile(bookFullFileName, format);
        if (!copy) return false;  // refused, and said so
        RelocateItemFiles(*copy, true, true, true);
        stream::MemoryStream m;
        WriteBookStream(*copy, m, format);
        auto folder = std::make_unique<QTemporaryDir>();
        if (!folder->isValid()) throw stream::io_error("No temporary folder for the zip file");
        const std::string name = fs::path(codec::ToUtf8(bookFullFileName)).filename().string();
        const std::string path = (fs::path(folder->path().toStdString()) / name).string();
        stream::SaveFileAtomic(path, m.Data(), m.Bytes().size());
        // The members change only after the copy has been written, so a failed save leaves no
        // entry pointing at a file that isn't there. The folder must move into the dialog: as a
        // local it would be deleted on return, before the archive is made.
        bookCopyFolder_ = std::move(folder);
        // Normalised by the same function as the rows' names, so that it can match the book's own
        // row, whose folder is empty when it lies at the root.
        bookEntry_ = zipper::NormalEntryName(name);
        bookCopy_ = path;
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
        return false;
    }
    return true;
}

void Tmaakzipform::Fill(tgathered files, const std::string& zipName, const std::string& root)
{
    files_ = std::move(files);
    zipName_ = zipName;
    root_ = root;
    ListView1->clear();
    std::set<std::string> listed;
    for (size_t i = 0; i < files_.size(); ++i) {
        const tbestand& b = files_[i].second;
        // A document that several items name goes into the package once, and shows once.
        if (!listed.insert(b.folder + b.name).second) continue;
        auto* row = new tziprow(ListView1);
        row->setText(0, ZipQ(b.name));
        row->setText(1, ZipQ(b.folder));
        row->setText(2, ShortDate(b.date));
        row->setText(3, QString::number(b.size));
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // Row position and index differ once duplicates are skipped and the rows are sorted: if
        // file 1 repeats file 0, the rows made from files 0 to 2 carry 0 and 2.
        row->setData(0, Qt::UserRole, int(i));  // each row stays tied to its own entry
        if (InsideBookFolder(b)) {
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, Qt::Checked);
        } else {
            // A file outside the book's folder would leave the archive's root: it cannot be
            // checked.
            row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
            row->setData(0, Qt::CheckStateRole, QVariant());
            row->setCheckState(0, Qt::Unchecked);
            row->setDisabled(true);
        }
    }
    ListView1->sortItems(0, Qt::AscendingOrder);
    Label1->setText(ZipQ(dutch ? "Het Zip bestand " + zipName + " zal worden aangemaakt."
                            : "Zip file " + zipName + " will be created."));
}

// Takes an index into the gathered list, not a row number. Folder and name are joined as they are,
// so a folder that isn't empty has to end in its separator: "docs/" and "a.rtf" give "docs/a.rtf".
std::string Tmaakzipform::EntryName(int index) const
{
    const tbestand& b = files_[size_t(index)].second;
    return zipper::NormalEntryName(codec::ToUtf8(b.folder + b.name));
}

bool Tmaakzipform::OKBtnClick()
{
    std::vector<std::string> names;
    for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = ListView1->topLevelItem(r);
        const int index = row->data(0, Qt::UserRole).toInt();
        // The folder is tested again, so a check mark alone is not enough to bring in a file from
        // outside the book's folder.
        if (row->checkState(0) == Qt::Checked && InsideBookFolder(files_[size_t(index)].second))
            names.push_back(EntryName(index));
    }
    int count = 0;
    try {
        std::map<std::string, std::string> substitutes;
        // Without a prepared copy the map stays empty and nothing is replaced.
        if (!bookEntry_.empty()) substitutes[bookEntry_] = bookCopy_;
        // Only the archive's name is converted here; the root was handed to Fill in UTF-8 already,
        // and converting it again would garble accented letters.
        count = zipper::CreateFromRoot(codec::ToUtf8(zipName_), root_, names, substitutes);
    } catch (const zipper::zip_error& e) {
        // The reason tells a full disk from a read-only folder.
        common::ShowMessageBox("The file " + zipName_ + " cannot be saved.\n" + common::ErrorText(e), "",
                               common::mtError, common::mbOK);
        return false;
    }
    common::ShowMessageBox((dutch ? "Aantal gezipte bestanden " : "Number of zipped files ") + std::to_string(count), "",
                           common::mtInformation, common::mbOK);
    return true;
}

}  // namespace lessonbook
