// The File and Options commands of the data table that act on whole data sets: new, open, save,
// close, merge, the text export, the imports, the comment editor, added records, and the small
// entries (printer set-up, user name, web site, about box).
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/shell/shell.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/globals.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/tweevarform.h"
#include "stats/data/datasetcommands.h"
#include "stats/data/datasetfile.h"
#include "stats/data/textimport.h"
#include "common/records/streamrecords.h"
#include "stats/output/dialogform.h"
#include "stats/output/woordform.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/importforms/importforms.h"
#include "stats/shell/settings/aboutbox.h"
#include "stats/shell/state/shellstate.h"

namespace stats {

namespace {

// An empty path stays empty instead of being resolved to some folder. A relative path is resolved
// against the current directory, and "/home/u/a.dat" gives "/home/u".
std::string FolderOf(const std::string& path) {
    if (path.empty()) return {};
    return QFileInfo(QString::fromUtf8(path.c_str())).absolutePath().toUtf8().toStdString();
}

void ShowError(const std::string& text) { common::ShowMessageBox(text, "", common::mtError, common::mbOK); }

// Runs f and shows what it throws; false then.
template <class F>
bool Reported(F&& f) {
    // Only exceptions derived from std::exception are turned into a message; others pass on to the
    // caller.
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ShowError(common::ErrorText(e));
        return false;
    }
}

}  // namespace

// Returns true when the name is a file command, also when the window refuses to carry it out, so
// that the caller does not look for another handler. False means the name is unknown here.
bool Tppnform::FileCommand(const QString& name) {
    const std::string n = name.toStdString();
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* x : names)
            if (n == x) return true;
        return false;
    };
    // A window on a data set it was lent (the sample) never drops it: closing the window must
    // destroy exactly that data set and give back the one before it.
    if (!canReplaceDataSet && is({"Newfile1", "Newfile2", "NewButton1", "NewButton2", "Openfile1", "Openfile2",
                                  "OpenButton1", "OpenButton2", "Close1", "Close2", "Import1", "Import2",
                                  "ImportExcelfile1"}))
        return true;
    // A narrower ban than the one above: creating and opening are ignored, while closing and
    // importing remain possible.
    if (!canOpenFiles && is({"Newfile1", "Newfile2", "NewButton1", "NewButton2", "Openfile1", "Openfile2",
                             "OpenButton1", "OpenButton2"}))
        return true;
    if (is({"Newfile1", "Newfile2", "NewButton1", "NewButton2"})) {
        NewFile();
    } else if (is({"Openfile1", "Openfile2", "OpenButton1", "OpenButton2"})) {
        OpenFile();
    } else if (is({"SaveButton1", "SaveButton2"})) {
        SaveFile(true);
    } else if (is({"Save1", "Save2"})) {
        SaveFile(false);
    } else if (is({"SaveAs1", "SaveAs2"})) {
        SaveFileAs();
    } else if (is({"Close1", "Close2"})) {
        CloseDataSet();
    } else if (is({"Infoaboutfile1", "Infoaboutfile2"})) {
        InfoAboutFile();
    } else if (is({"Merge1"})) {
        MergeFile();
    } else if (is({"ASCII1", "ASCII2"})) {
        ExportText(false);
    } else if (is({"ASCIISPSS1"})) {
        ExportText(true);
    } else if (is({"Import1", "Import2"})) {
        ImportText();
    } else if (is({"ImportExcelfile1"})) {
        ImportSheet();
    } else if (is({"ExcelButton1"})) {
        // The order of the tests matters: without a data set the spreadsheet program is not
        // started, and the sheet is filled only after a successful start.
        if (tsetup* ds = DataSet(); ds && woordForm().startexcel()) woordForm().vulsheet(*ds);
    } else if (is({"Addrecords1"})) {
        AddRecords();
    } else if (is({"Setupprinter1", "Setupprinter2"})) {
        DialogForm().PrinterSetupDialog1.Execute(this);
    } else if (is({"Name1", "Name2"})) {
        // The dialog edits a copy, so cancelling leaves the user name as it was.
        std::string user = PrintUserName;
        if (common::AskText("Name user on output", "State name user program", user)) PrintUserName = user;
    } else if (is({"Website1"})) {
        OpenProfileWebsite();
    } else if (is({"Info1", "Info2"})) {
        ShowAboutBox(this);
    } else {
        return false;
    }
    return true;
}

// Brings the window in line with a data set that was just put in place, so CurrentDataSet must be
// assigned before the call. The busy flag covers only prepareform and is down again when
// prepareformulier runs.
void Tppnform::ShowNewDataSet() {
    busy = true;
    prepareform();
    busy = false;
    prepareformulier();
}

void Tppnform::NewFile() {
    // A false answer from setupbewaren stops the command before the current data set is touched;
    // the other commands that replace the data set use it in the same way.
    if (!setupbewaren(CurrentDataSet)) return;
    CurrentDataSet = NewDataSet();
    ShowNewDataSet();
}

void Tppnform::OpenFile() {
    tfiledialog& d = DialogForm().tbnOpenDialog;
    // MergeFile uses this dialog too, so the name left from an earlier use is cleared. The
    // starting folder is changed only when the current data set has a path.
    d.FileName.clear();
    if (tsetup* ds = DataSet(); ds && !ds->path.empty()) d.InitialDir = FolderOf(ds->path);
    if (!d.Execute(this) || d.FileName.empty()) return;
    // Read first: a file that cannot be read leaves the data set as it was.
    std::unique_ptr<tsetup> read = OpenDataSet(d.FileName);
    if (!read) return;
    if (!setupbewaren(CurrentDataSet)) return;
    CurrentDataSet = std::move(read);
    // The choice in tweevarform was made among variables of the replaced data set, so it is
    // emptied. The window may not exist yet, hence the test.
    if (tweevarform) tweevarform->ClearVariables();
    ShowNewDataSet();
    maakcaption();
}

// The toolbar button and the menu entry differ: only the button calls bewaarlengte, and for a data
// set without a file of its own it asks for a name here, whereas the menu entry goes through
// SaveFileAs.
void Tppnform::SaveFile(bool toolbar) {
    tsetup* ds = DataSet();
    if (!ds) return;
    if (toolbar) bewaarlengte();
    // A data set read from a web address has a path but no file that can be written back, so it is
    // handled like one without a path.
    if (ds->path.empty() || common::StartsWithHttp(ds->path)) {
        if (!toolbar) {
            SaveFileAs();
            return;
        }
        tfiledialog& d = DialogForm().tbnSaveDialog;
        d.FileName = ds->path;
        // A new data set starts in the current folder, the program folder: for an install the user
        // may not write in, the user's documents.
        d.InitialDir = ds->path.empty() ? shell::UserFilesFolder(QDir::currentPath().toUtf8().toStdString()) : FolderOf(ds->path);
        if (!d.Execute(this) || d.FileName.empty()) return;
        ds->path = d.FileName;
    }
    Reported([&] { SaveDataSetAs(*ds, ds->path); });
    maakcaption();
}

void Tppnform::SaveFileAs() {
    tsetup* ds = DataSet();
    if (!ds) return;
    tfiledialog& d = DialogForm().tbnSaveDialog;
    d.FileName = ds->path;
    d.InitialDir = DataFolder;
    if (!d.Execute(this) || d.FileName.empty()) return;
    // The old path is kept because the new one is set before writing. If writing fails the path
    // returns to the old one, and the caption, made afterwards, shows the file that still belongs
    // to the data set.
    const std::string old = ds->path;
    ds->path = d.FileName;
    if (!Reported([&] { SaveDataSetAs(*ds, ds->path); })) ds->path = old;
    maakcaption();
}

void Tppnform::CloseDataSet() {
    if (!setupbewaren(CurrentDataSet)) return;
    // Closing puts an empty data set in place instead of leaving none, and hides the pages that
    // showed the old one.
    CurrentDataSet = NewDataSet();
    PageControl1->hide();
    maakcaption();
}

void Tppnform::InfoAboutFile() {
    tsetup* ds = DataSet();
    if (!ds) return;
    Tuitlegform form(this);
    form.SetLines(ds->comments);
    if (form.exec() != QDialog::Accepted) return;
    std::vector<std::string> lines = form.Lines();
    // Accepting the dialog without an edit does not mark the data set as changed, so it causes no
    // needless save prompt.
    if (lines != ds->comments) {
        ds->comments = std::move(lines);
        ds->changed = true;
    }
}

// The other file is added to the current data set, which stays in place, so there is no save
// prompt as in OpenFile. The data set read from it is destroyed when the method ends.
void Tppnform::MergeFile() {
    tsetup* ds = DataSet();
    if (!ds) return;
    tfiledialog& d = DialogForm().tbnOpenDialog;
    d.FileName.clear();
    if (!d.Execute(this) || d.FileName.empty()) return;
    std::unique_ptr<tsetup> other = OpenDataSet(d.FileName);
    if (!other) return;
    // An empty text means the merge was done; anything else is the reason for refusing, shown to
    // the user, and the window is then not refreshed.
    const std::string refusal = MergeDataSet(*ds, *other);
    if (!refusal.empty()) {
        common::ShowMessageBox(refusal, "Merge", common::mtWarning, common::mbOK);
        return;
    }
    prepareform();
    geeftelling();
}

void Tppnform::ExportText(bool spss) {
    tsetup* ds = DataSet();
    if (!ds) return;
    tfiledialog& d = DialogForm().txtSaveDialog;
    // Title and extension are borrowed for this export and put back before the cancel test, so
    // that the dialog returns to its own settings whatever the user does.
    const std::string title = d.Title;
    const std::string ext = d.DefaultExt;
    d.FileName = TextExportName(*ds);
    d.DefaultExt = "txt";
    d.Title = spss ? "File store as ASCII-SPSS" : "File store as ASCII";
    const bool chosen = d.Execute(this) && !d.FileName.empty();
    d.Title = title;
    d.DefaultExt = ext;
    if (!chosen) return;
    // The confirmation appears only if writing threw nothing; otherwise Reported has already shown
    // the error.
    if (Reported([&] { WriteTextExport(*ds, d.FileName, spss, ExportFieldForm()); }))
        common::ShowMessageBox("The file is written to disk, separated by tabs", "", common::mtInformation,
                               common::mbOK);
}

void Tppnform::ImportText() {
    // An existing import window is reused; otherwise a temporary one is made, which is destroyed
    // on every way out. The form pointer itself owns nothing.
    std::unique_ptr<Tasciiform> own;
    Tasciiform* form = asciiform;
    if (!form) {
        own = std::make_unique<Tasciiform>(this);
        form = own.get();
    }
    if (form->exec() != QDialog::Accepted) return;
    // The flag is lowered by hand, so each return added below this line must clear it first or the
    // window stays busy.
    busy = true;
    const std::string separators = form->Separators();
    if (separators.empty()) {
        common::ShowMessageBox("No separator selected", "", common::mtWarning, common::mbOK);
        busy = false;
        return;
    }
    // Read first: a file that cannot be read leaves the data set as it was.
    std::unique_ptr<tsetup> read;
    try {
        read = ReadSeparatedFile(form->FileName(), separators, form->MissingText(), form->HeaderRow());
    } catch (const std::exception&) {
        common::ShowMessageBox(ImportFailed, "", common::mtWarning, common::mbOK);
        busy = false;
        return;
    }
    if (setupbewaren(CurrentDataSet)) {
        // The summaries are computed before the move, because read is empty afterwards. If the
        // user refuses at the save prompt, the imported data is dropped and the current data set
        // stays.
        for (tvariabele& v : *read->variables) UpdateVariableSummary(*read, v);
        CurrentDataSet = std::move(read);
        common::ShowMessageBox("Import done", "", common::mtInformation, common::mbOK);
        prepareform();
        prepareformulier();
        autofit();
    }
    busy = false;
}

void Tppnform::ImportSheet() {
    Texcelform form(this);
    if (form.exec() != QDialog::Accepted) return;
    std::unique_ptr<tsetup> read = form.TakeDataSet();
    // The sheet is tested first, so an import that yielded nothing does not bother the user with a
    // save prompt.
    if (!read || !setupbewaren(CurrentDataSet)) return;
    busy = true;
    CurrentDataSet = std::move(read);
    prepareform();
    prepareformulier();
    autofit();
    busy = false;
    invalidategrids();
}

void Tppnform::AddRecords() {
    tsetup* ds = DataSet();
    if (!ds) return;
    Taddrecordsform form(*ds, this);
    if (form.exec() != QDialog::Accepted) return;
    AddBlankCases(*ds, form.Count());
    // The added records are kept only by a save: the save prompt must guard them.
    if (form.Count() > 0) ds->changed = true;
    MakeShowVarList();
    // The grid gets 10 rows more than there are records: 25 records after adding give a row count
    // of 35. This follows AddBlankCases, since the count must include the new records.
    DrawGrid1->SetRowCount(ds->cases->Count() + 10);
    geeftelling();
    invalidategrids();
}

}  // namespace stats
