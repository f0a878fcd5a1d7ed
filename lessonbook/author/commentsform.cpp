/*
 * Runs a stand-alone editor window for one comment, which the caller puts in with LoadComment and
 * takes out with SaveComment. The constructor builds the bars, ruler and status bar, then
 * FormCreate sets texts, margins and an empty document. The first showing also tries the document
 * named in the program's arguments; later showings leave the editor's content alone. Closing saves
 * nothing by itself, so the caller has to fetch the comment.
 */
#include "lessonbook/author/commentsform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QPageLayout>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/stream/stream.h"

namespace lessonbook {

Tcommentsform::Tcommentsform(QWidget* parent) : Tcommentsform(ProgramArguments(), parent) {}

Tcommentsform::Tcommentsform(QStringList arguments, QWidget* parent)
    : common::trichviewbase(parent), arguments_(std::move(arguments))
{
    setObjectName(QStringLiteral("commentsform"));
    QVBoxLayout* outer = MakeEditorColumn();
    mitExit = new QAction(this);
    mitExit->setObjectName(QStringLiteral("mitExit"));
    connect(mitExit, &QAction::triggered, this, &Tcommentsform::mitExitClick);
    // The exit action must exist by now, since the menus are built around it; its caption follows
    // in FormCreate.
    const teditorbars bars = BuildEditorMenus(mitExit);
    ToolBar1 = bars.bar1;
    ToolBar2 = bars.bar2;
    ToolBar3 = bars.bar3;
    for (QToolBar* bar : {ToolBar1, ToolBar2, ToolBar3}) outer->addWidget(bar);
    outer->addWidget(RVRuler1);
    outer->addWidget(editor, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    outer->addWidget(StatusBar1);
    connect(editor, &richtext::ui::Editor::fileNameChanged, this, &Tcommentsform::DocumentFileChanged);
    FormCreate();
}

void Tcommentsform::FormCreate()
{
    HookColorActions();
    editor->Printer()->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The ruler repeats the printer's left and right margins in millimetres; change both together,
    // or the ruler no longer matches the print.
    RVRuler1->SetMargins(20, 20);
    SetActionTexts(common::EnglishActionCaptions());
    AppendOnce("Font", " (Standard)");
    AppendOnce("FontEx", " (Advanced)");
    SetActionHints(common::EnglishActionHints());
    // These captions differ from the shared table, so they are set after SetActionTexts, which
    // could otherwise overwrite them.
    actTableProperties->setText(QStringLiteral("Table Properties..."));
    answeractions->TableSelectCell->setText(QStringLiteral("Select C&ell"));
    const char* menus[] = {"&File", "&Edit", "&Paragraph", "Fo&nt", "F&ormat", "&Insert", "&Table"};
    const QList<QAction*> top = MainMenu->actions();
    // Captions go by position, so their order must be that of the menus; with fewer than seven
    // menus the rest is ignored. The letters after "&" (F, E, P, N, O, I, T) are all different,
    // which keeps each Alt key unambiguous.
    for (int i = 0; i < 7 && i < top.size(); ++i) top[i]->setText(QString::fromUtf8(menus[i]));
    mitExit->setText(QStringLiteral("E&xit"));
    setWindowTitle(QStringLiteral("RichView Actions Test"));
    editor->Clear();
    editorCurTextStyleChanged();
    editor->document()->setModified(false);
    firstactivation_ = true;
}

void Tcommentsform::LoadComment(const tRVF& comment)
{
    editor->Clear();
    if (comment.Size() > 0) {
        try {
            // The format is left to LoadAny, as a book comment comes here without a flag like an
            // item's commentIsRtf.
            editor->LoadAny(comment.Bytes());
        } catch (const std::exception&) {
            editor->Clear();  // an unreadable comment gives an empty one
        }
    }
    editorCurTextStyleChanged();
    editor->document()->setModified(false);
}


tRVF Tcommentsform::SaveComment()
{
    // Runs before the bytes are taken, so that they include whatever it brings up to date. The
    // modified mark is not cleared here.
    editor->SyncControls();
    const std::vector<uint8_t> bytes = editor->SaveNative();
    return tRVF(bytes.data(), bytes.size());
}

void Tcommentsform::DocumentFileChanged(const QString& fileName)
{
    // Only the name goes to the print job, without its folder: "/books/notes.rvf" becomes
    // "notes.rvf".
    editor->Printer()->setDocName(QFileInfo(fileName).fileName());
    setWindowTitle(QStringLiteral(" - RVF texteditor"));
}

void Tcommentsform::mitExitClick() { close(); }

bool Tcommentsform::event(QEvent* e)
{
    // The dialog has no main window to show the hints: its own status bar does.
    if (e->type() == QEvent::StatusTip) {
        StatusBar1->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return common::trichviewbase::event(e);
}

void Tcommentsform::showEvent(QShowEvent* e)
{
    common::trichviewbase::showEvent(e);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window, and is no activation.
    if (!e->spontaneous()) FormActivate();
}

void Tcommentsform::FormActivate()
{
    if (!firstactivation_) return;
    // Cleared before the load, so that a missing or absent document is not tried again at the next
    // showing.
    firstactivation_ = false;
    const QFileInfo info = LoadArgumentDocument(arguments_);
    if (!info.isFile()) return;
    setWindowTitle(info.fileName().toLower() + QStringLiteral("- RVF editor"));
}

void Tcommentsform::closeEvent(QCloseEvent* e)
{
    // Closing is always allowed: the comment goes back to the book whatever was done.
    QDialog::reject();
    e->accept();
}

}  // namespace lessonbook
