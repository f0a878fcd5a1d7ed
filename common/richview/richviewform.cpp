/*
 * Builds one editor window and runs its file commands on a single document, whose state is
 * FileName and the document's modified flag. The constructor rewires the actions, builds menus and
 * bars from them, and only then lets FormCreate set up dialogs, captions and an empty document;
 * the first show may load a file from the arguments. New, open and closing pass a save question
 * first. Saving goes through save and WriteFile, where a failure shows a message and answers
 * false, so the caller stops and keeps the text. An empty FileName means untitled and sends save
 * to the dialog.
 */
#include "common/richview/richviewform.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QShowEvent>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace common {

using richtext::ui::Editor;

namespace {

QString NameOnly(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

// ProgramArguments is static, so it can be called here before the base class is constructed.
Trichviewform::Trichviewform(trichvieweditor variant, QWidget* parent)
    : Trichviewform(variant, ProgramArguments(), parent)
{
}

Trichviewform::Trichviewform(trichvieweditor variant, QStringList arguments, QWidget* parent)
    : trichviewbase(parent), variant_(variant), arguments_(std::move(arguments))
{
    setObjectName("richviewform");
    QVBoxLayout* outer = MakeEditorColumn();
    richtext::ui::EditorActions* acts = editor->Actions();

    // The window's own file commands in place of the editor's.
    auto own = [&](const char* name, auto slot) {
        // The disconnect drops every receiver of triggered, the editor's own handler included;
        // otherwise one click would run both commands. It has to come before BuildEditorMenus
        // hands the same actions to menus and bars, which may connect to that signal themselves.
        QAction* a = acts->Get(name);
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mitNew = own("New", [this] { New(); });
    mitOpen = own("Open", [this] { open(); });
    mitSave = own("Save", [this] { save(); });
    mitSaveAs = own("SaveAs", [this] { saveas(); });
    mitNew->setShortcut(QKeySequence("Ctrl+N"));
    mitOpen->setShortcut(QKeySequence("Ctrl+O"));
    mitSave->setShortcut(QKeySequence("Ctrl+S"));
    mitExport = acts->Get("Export");
    mitExit = new QAction(this);
    mitExit->setObjectName("mitExit");
    connect(mitExit, &QAction::triggered, this, &Trichviewform::mitExitClick);
    mitSelectCell = answeractions->TableSelectCell;

    // mitExit must exist by now because it goes into the file menu, and SetCaptions in turn needs
    // the finished menus to find them by place and name.
    const teditorbars bars = BuildEditorMenus(mitExit);
    ToolBar1 = bars.bar1;
    ToolBar2 = bars.bar2;
    ToolBar3 = bars.bar3;
    for (QToolBar* bar : {ToolBar1, ToolBar2, ToolBar3})
        outer->addWidget(bar);
    outer->addWidget(RVRuler1);
    outer->addWidget(editor, 1);

    // The editor's own file commands report the document's file; its print jobs carry the name.
    connect(editor, &Editor::fileNameChanged, this, [this](const QString& name) { DocumentFileChanged(name, name.isEmpty()); });
    FormCreate();
}

void Trichviewform::FormCreate()
{
    FileName.clear();
    OpenDialog1.SetFilterText("RichView Format Files (*.rvf)|*.rvf");
    SaveDialog1.SetFilterText(variant_ == trichvieweditor::Folianto
                                  ? "RichView Format Files (*.rvf)|*.rvf|Richview Format(*.rtf)|*.rtf"
                                  : "RichView Format Files (*.rvf)|*.rvf");
    HookColorActions();
    // Printing keeps 20 mm on every side; the ruler shows the same margins.
    editor->Printer()->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    RVRuler1->SetMargins(20, 20);
    // Captions need the menus built earlier. ClearDocument comes before editorCurTextStyleChanged
    // so that the font boxes show the style of the fresh document.
    SetCaptions();
    ClearDocument();
    editorCurTextStyleChanged();
    mitExport->setVisible(variant_ != trichvieweditor::Folianto);
    editor->document()->setModified(false);
    firstactivation_ = true;
    UpdateCaption();
}

void Trichviewform::ClearDocument()
{
    // The styles go in after the clearing, and the modified flag is reset last, so that neither
    // step counts as an edit that New or closing would ask about.
    editor->Clear();
    // The window's style sheet: "Normal" and two more text styles, all Arial, in fuchsia and blue.
    richtext::StyleSheet sheet = richtext::StyleSheet::Default();
    // Exactly three styles, whatever the default sheet holds, which keeps the indexes 0 to 2 below
    // valid.
    sheet.text.resize(3);
    sheet.text[0].name = "Normal";
    sheet.text[1].format.setForeground(QColor(255, 0, 255));
    sheet.text[2].format.setForeground(QColor(0, 0, 255));
    for (richtext::TextStyle& t : sheet.text)
        t.format.setFontWeight(QFont::Normal);
    editor->Doc()->SetStyles(sheet);
    editor->document()->setModified(false);
}

void Trichviewform::SetCaptions()
{
    // The English texts go in for both variants and the Dutch ones over them, so an action without
    // a Dutch entry keeps its English caption. The table-properties caption is set before the
    // Dutch table for the same reason.
    SetActionTexts(EnglishActionCaptions());
    actTableProperties->setText("Table Properties...");
    mitExit->setText("Exit");
    mitSelectCell->setText("Select C&ell");
    const bool dutch = variant_ == trichvieweditor::Folianto;
    if (dutch) {
        SetActionTexts(DutchActionCaptions());
        mitExit->setText("Afsluiten");
        mitSelectCell->setText("Cel");
    }
    // The plain and the full font command side by side, marked once.
    AppendOnce("Font", " (Standard)");
    AppendOnce("FontEx", " (Advanced)");
    const char* english[] = {"File", "Edit", "Paragraph", "Font", "Format", "Insert", "Table"};
    const char* dutchmenus[] = {"Bestand", "Wijzig", "Paragraaf", "Lettertype", "Beeld", "Invoegen", "Tabel"};
    const QList<QAction*> top = MainMenu->actions();
    // Captions are matched to menus by position, so both arrays must follow the order in which
    // BuildEditorMenus adds the menus.
    for (int i = 0; i < 7 && i < top.size(); ++i)
        top[i]->setText(dutch ? dutchmenus[i] : english[i]);
    struct tsub {
        const char* name;
        const char* english;
        const char* dutch;
    };
    for (const tsub& s : {tsub{"mnuStyle", "Style", "Stijl"}, tsub{"mnuSize", "Size", "Grootte"},
                          tsub{"mnuTableSelect", "Select", "Selecteer"},
                          tsub{"mnuTableAlign", "Align Cell Contents", "Celinhoud uitlijnen"},
                          tsub{"mnuTableBorders", "Cell Borders", "Celranden"}})
        if (QMenu* m = findChild<QMenu*>(s.name))
            m->setTitle(dutch ? s.dutch : s.english);
    SetActionHints(EnglishActionHints());
    if (dutch)
        SetActionHints(DutchActionHints());
}

void Trichviewform::UpdateCaption()
{
    setWindowTitle("RVF editor  " + (FileName.isEmpty() ? QStringLiteral("untitled") : NameOnly(FileName)));
}

// With "/a/b.rvf" and isNew false the caption is "b.rvf - RVF texteditor"; an empty name with
// isNew true gives " (*) - RVF texteditor".
void Trichviewform::DocumentFileChanged(const QString& fileName, bool isNew)
{
    const QString name = NameOnly(fileName);
    setWindowTitle(name + (isNew ? " (*)" : "") + " - RVF texteditor");
    editor->Printer()->setDocName(name);
}

void Trichviewform::showEvent(QShowEvent* e)
{
    trichviewbase::showEvent(e);
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // only a show by the program counts as an activation.
    if (!e->spontaneous())
        FormActivate();
}

void Trichviewform::FormActivate()
{
    if (!firstactivation_)
        return;
    // Cleared before the load, so a document that is missing or cannot be read is not tried again
    // at the next show.
    firstactivation_ = false;
    // A document named first on the command line; the caption shows its name in lower case.
    const QFileInfo info = LoadArgumentDocument(arguments_);
    // The answer names no file when nothing was loaded, and the untitled state of FormCreate
    // stays.
    if (!info.isFile())
        return;
    const QString path = info.filePath();
    FileName = path;
    editor->document()->setModified(false);
    setWindowTitle("RVF editor  " + info.fileName().toLower());
}

bool Trichviewform::saveifneeded()
{
    if (!editor->document()->isModified())
        return true;
    // Yes answers with the result of save, so a failed write or a cancelled file dialog stops the
    // caller just as Cancel does.
    switch (ShowMessageBox("Save file now?", "File was modified", mtConfirmation, mbYesNoCancel)) {
    case mrYes: return save();
    case mrNo: return true;
    default: return false;
    }
}

void Trichviewform::New()
{
    if (!saveifneeded())
        return;
    FileName.clear();
    UpdateCaption();
    ClearDocument();
}

void Trichviewform::open()
{
    if (!saveifneeded())
        return;
    OpenDialog1.FileName = FileName.toStdString();
    if (!OpenDialog1.Execute(this))
        return;
    const QString path = QString::fromStdString(OpenDialog1.FileName);
    // Read whole into a new document first: a file that cannot be read changes nothing.
    try {
        editor->LoadNative(stream::ReadWholeFile(path.toStdString(), richtext::MaxDocumentFileBytes));
    } catch (const std::exception&) {
        ShowMessageBox(CannotBeReadMessage(path.toStdString()), "", mtError, mbOK);
        return;
    }
    FileName = path;
    editor->document()->setModified(false);
    // The tool bars show the text and the paragraph at the caret.
    editorCurTextStyleChanged();
    // The first matching flag wins and left is the fallback. setChecked does not emit triggered,
    // so this shows the alignment without issuing the command through that signal.
    const Qt::Alignment a = editor->textCursor().blockFormat().alignment();
    const char* align = a & Qt::AlignHCenter ? "AlignCenter" : a & Qt::AlignRight ? "AlignRight"
                      : a & Qt::AlignJustify ? "Justify" : "AlignLeft";
    editor->Actions()->Get(align)->setChecked(true);
    UpdateCaption();
}

bool Trichviewform::WriteFile(const QString& path, bool rtf)
{
    try {
        // The document is turned into bytes completely before the file is touched, so an error
        // while serialising leaves the file on disk as it was. The modified flag is left to save.
        editor->SyncControls();
        if (rtf) {
            const std::string text = editor->SaveRtf();
            stream::SaveFileAtomic(path.toStdString(), text.data(), text.size());
        } else {
            const std::vector<uint8_t> bytes = editor->SaveNative();
            stream::SaveFileAtomic(path.toStdString(), bytes.data(), bytes.size());
        }
    } catch (const std::exception& e) {
        ShowMessageBox("The file " + codec::FromUtf8(path.toStdString()) + " cannot be saved.\n" + ErrorText(e),
                       "", mtError, mbOK);
        return false;
    }
    return true;
}

bool Trichviewform::save()
{
    if (FileName.isEmpty())
        return saveas();
    // The format comes from the entry last chosen in SaveDialog1, counted from 1; entry 2, rich
    // text, is only in Folianto's filter.
    const bool rtf = variant_ == trichvieweditor::Folianto && SaveDialog1.FilterIndex == 2;
    if (!WriteFile(FileName, rtf))
        return false;
    editor->document()->setModified(false);
    editor->Printer()->setDocName(NameOnly(FileName));
    return true;
}

bool Trichviewform::saveas()
{
    SaveDialog1.FileName = FileName.toStdString();
    if (!SaveDialog1.Execute(this))
        return false;
    // save writes to FileName, so the new name is set first and the old one put back on failure.
    // An untitled document thus becomes untitled again, and its next save asks for a name once
    // more.
    const QString keep = FileName;
    FileName = QString::fromStdString(SaveDialog1.FileName);
    const bool ok = save();
    if (ok)
        UpdateCaption();
    else
        FileName = keep;
    return ok;
}

void Trichviewform::mitExitClick() { close(); }

void Trichviewform::closeEvent(QCloseEvent* e)
{
    if (!MayDropChanges(FileName, [this] { return save(); })) {
        e->ignore();
        return;
    }
    // Closing ends a modal showing as Cancel would, and hides the window otherwise.
    QDialog::reject();
    e->accept();
}

// Escape goes through close and closeEvent, so the save question is asked here too and Cancel
// leaves the window open.
void Trichviewform::reject() { close(); }

}  // namespace common
