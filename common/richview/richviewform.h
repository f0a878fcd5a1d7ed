// The rich-text editor window of the lesson-book programs: the "RVF text editor" that writes the
// on-top assignment texts, and the window the book overview fills. Menus, three tool bars, the
// ruler and the editor, driven by the editor's actions and the answer-cell commands; its own file
// commands with the file name, the two captions, the first activation that loads a document named
// on the command line, and the save question when the window closes. The authoring program's
// variant is English; the reader's keeps Dutch captions, has no Export and can save rich text.
#pragma once

#include <QStringList>

#include "common/richview/richviewbase.h"
#include "platform/widgets/filedialog.h"

class QToolBar;

namespace common {

enum class trichvieweditor { Folioforge, Folianto };

class Trichviewform : public trichviewbase {
    Q_OBJECT
public:
    // The program's arguments (without the program itself) decide the first activation.
    explicit Trichviewform(trichvieweditor variant, QStringList arguments, QWidget* parent = nullptr);
    // With the arguments the program was started with.
    explicit Trichviewform(trichvieweditor variant, QWidget* parent = nullptr);

    trichvieweditor Variant() const { return variant_; }

    // The file commands. New ("new"), open, save, saveas, saveifneeded as the menus run them:
    // New and open first ask saveifneeded; open reads into a new document, so a file that cannot
    // be read changes nothing; a save that fails names the file and leaves the document changed
    // (and the old file whole).
    void New();
    void open() override;  // QDialog's open() is virtual: this one is the file command
    bool save();
    bool saveas();
    // True when the document may be dropped: unchanged, saved (Yes), or dropped (No).
    bool saveifneeded();
    void mitExitClick();

    // "RVF editor  " and the file's name (or "untitled").
    void UpdateCaption();
    // The caption the document-file event of the file commands gives: the name, " (*)" for a
    // document not yet saved under a name, " - RVF texteditor"; the print jobs take the name.
    void DocumentFileChanged(const QString& fileName, bool isNew);

    // Full path of the open document (UTF-8), empty when untitled.
    QString FileName;
    widgets::tfiledialog OpenDialog1{widgets::tfiledialog::Open, "rvf"};
    widgets::tfiledialog SaveDialog1{widgets::tfiledialog::Save, "rvf"};

    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QToolBar* ToolBar3;
    QAction* mitNew;
    QAction* mitOpen;
    QAction* mitSave;
    QAction* mitSaveAs;
    QAction* mitExport;
    QAction* mitExit;
    QAction* mitSelectCell;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape asks as the close box does.
    void reject() override;

private:
    void FormCreate();
    void FormActivate();
    void SetCaptions();
    void ClearDocument();  // an empty document with the window's style sheet
    bool WriteFile(const QString& path, bool rtf);
    trichvieweditor variant_;
    QStringList arguments_;
    bool firstactivation_ = true;
};

}  // namespace common
