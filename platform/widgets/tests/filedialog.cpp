// The file dialogs' filters and the file-name edit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include "platform/widgets/filedialog.h"
#include "testsupport/qtapp.h"
#include "testsupport/scratchmount.h"
#include "testsupport/userhome.h"
#include "testsupport/ui/modal.h"

namespace {

// Filter texts of the form "description|patterns" are split into pairs and turned into Qt's name
// filters, first directly and then as seen in a running dialog. Execute and Browse block until the
// dialog closes, so each test first sets an OnNextModal handler that inspects the dialog and
// accepts or rejects it. The folder test also depends on the process's current folder, which it
// changes and restores.
TEST(FileDialogFilter, PairsAndQtTexts)
{
    using tpairs = std::vector<std::pair<std::string, std::string>>;
    struct tcase {
        const char* text;
        tpairs pairs;
        std::vector<std::string> qt;
    } cases[] = {
        {"RichView Format Files (*.rvf)|*.rvf", {{"RichView Format Files (*.rvf)", "*.rvf"}}, {"RichView Format Files (*.rvf)"}},
        {"Text|*.txt;*.csv|All files (*.*)|*.*", {{"Text", "*.txt;*.csv"}, {"All files (*.*)", "*.*"}},
         {"Text (*.txt *.csv)", "All files (*.*)"}},
        {"Lonely description", {}, {}},
        {"", {}, {}},
    };
    // A description that already shows its pattern is kept as it is, while "Text" with
    // "*.txt;*.csv" becomes "Text (*.txt *.csv)", since Qt separates patterns by blanks. A
    // description without a pattern gives no pair.
    for (const tcase& c : cases) {
        EXPECT_EQ(widgets::ParseFilterText(c.text), c.pairs) << c.text;
        EXPECT_EQ(widgets::QtFilterTexts(c.pairs), c.qt) << c.text;
    }
    // The dot in the folder "a.b" is no extension; cutting at the path's last dot would give
    // "/a.rvf".
    EXPECT_EQ(widgets::ChangeFileExt("/a.b/name", ".rvf"), "/a.b/name.rvf");
    EXPECT_EQ(widgets::ChangeFileExt("/a/name.txt", ".rvf"), "/a/name.rvf");
}

TEST(FileNameEdit, BrowseFillsTheFieldWithTheChosenName)
{
    QTemporaryDir dir;
    widgets::tfilenameedit edit(nullptr, widgets::tfiledialog::Save);
    edit.SetFilter("Book (*.lpd)|*.lpd");
    edit.SetDefaultExt("lpd");
    QSignalSpy changed(&edit, &widgets::tfilenameedit::fileNameChanged);
    std::vector<std::string> filters;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        for (const QString& f : fd->nameFilters())
            filters.push_back(f.toStdString());
        // The name is chosen without an extension, so the "course.lpd" expected below has to come
        // from SetDefaultExt.
        fd->selectFile(dir.filePath("course"));
        // QFileDialog::accept() is protected; through the QDialog base the same virtual method can
        // be called.
        static_cast<QDialog*>(fd)->accept();
    });
    edit.BrowseButton()->click();
    EXPECT_EQ(filters, std::vector<std::string>{"Book (*.lpd)"});
    EXPECT_EQ(edit.FileName(), dir.filePath("course.lpd").toStdString());
    EXPECT_GE(changed.count(), 1);
    // Cancel keeps the name; a typed name counts as it stands, blanks at its ends dropped.
    testsupport::OnNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(edit.Browse());
    EXPECT_EQ(edit.FileName(), dir.filePath("course.lpd").toStdString());
    edit.Edit()->setText("  /tmp/typed.lpd ");
    EXPECT_EQ(edit.FileName(), "/tmp/typed.lpd");
}

// A dialog without a folder starts in the current one, which the programs make their own folder;
// run from an install the user may not write in (read-only here), it starts in the documents.
TEST(FileDialogFolder, WithoutAFolderTheCurrentOneOrForAnInstallTheDocuments)
{
    testsupport::tscratchmount install;
    if (!install.Mounted()) GTEST_SKIP() << install.Reason();
    testsupport::tuserhome home;
    // Restores the current folder even when an ASSERT leaves the test early. Being declared after
    // install, it is destroyed first, so the process has left the mount before install goes.
    struct tback {
        QString folder = QDir::currentPath();
        ~tback() { QDir::setCurrent(folder); }
    } back;
    auto startsIn = [](widgets::tfiledialog::tkind kind) {
        QString shown;
        testsupport::OnNextModal([&](QWidget* w) {
            shown = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
            static_cast<QDialog*>(w)->reject();
        });
        widgets::tfiledialog dialog(kind, "lpd");
        EXPECT_FALSE(dialog.Execute(nullptr));
        return shown.toStdString();
    };
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(install.Path(""))));
    // Path("") ends with a separator and absolutePath() does not, so the last character is cut
    // off.
    EXPECT_EQ(startsIn(widgets::tfiledialog::Save), install.Path("").substr(0, install.Path("").size() - 1));
    // The current folder stays the same from here on; only its being read-only makes the expected
    // start folder change.
    ASSERT_TRUE(install.MakeReadOnly());
    for (auto kind : {widgets::tfiledialog::Save, widgets::tfiledialog::Open})
        EXPECT_EQ(startsIn(kind), home.Documents());
}

}  // namespace
