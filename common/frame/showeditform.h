// The base of the module windows of the statistics program. It gives every module window the
// same companion: the assignment window (Teditorform), a small tool window that stays on top
// beside the module and shows the assignment of this run (CurrentAssignment: up to two rich texts
// and a question set). One to three editor buttons of the module window show and hide it; the base
// keeps them in step, opens the assignment window where it was last, and closes and frees it with
// the module window (or when the module window is minimised). The place, size, scroll position
// and whether it is wanted live in CurrentAssignment, so the next module window takes them over.
//
// A module window derives from TshoweditForm and
//   - in its set-up routine (prepareform) makes or names its editor buttons and hands them over
//     with prepareeditorbuttons(...), which wires them to editorbuttonclick and shows button 1
//     only while an assignment is loaded;
//   - opens its own modal dialogs through execdialog(dialog), or calls verdwijneditor() before
//     and showeditor() after them;
//   - overrides FormShow() / FormClose() only when it has a show or close handler of its own,
//     and then calls TshoweditForm::FormShow() first / TshoweditForm::FormClose() from it;
//   - is shown with ShowModal(), after which it frees itself when it closes;
//   - when it holds a document the user can save: calls SetDocumentChanged() where its edits
//     happen and SetDocumentChanged(false) after a load or a save, overrides SaveDocument(), and
//     calls AskSaveDocument() before its New and Open. Closing (Close, Main menu, the close box)
//     then asks the base's question itself.
// Escape never closes a module window (the run bar gives it its run's meaning first); F1 does
// what the window's Help button does.
// See docs/module-windows.md.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <functional>

class QAction;
class QToolButton;

namespace common {

class Teditorform;

// The question before a changed document of a module window is dropped (Yes, No, Cancel).
inline constexpr const char* SaveChangesQuestion = "Save changes?";

class TshoweditForm : public QDialog {
    Q_OBJECT
public:
    explicit TshoweditForm(QWidget* parent = nullptr);
    ~TshoweditForm() override;

    // ---- set-up (called from the derived window's prepareform)
    // A checkable tool button with the assignment picture, object name `name`, for a derived
    // window that has no editor button of its own design.
    static QToolButton* makeeditorbutton(QWidget* parent, const QString& name = QStringLiteral("editorbutton"));
    // Takes the editor buttons (button 1 required, 2 and 3 optional), makes each checkable, points
    // their clicks at editorbuttonclick and makes button 1 visible only when CurrentAssignment
    // exists. May be called again (another prepareform); earlier buttons are let go.
    void prepareeditorbuttons(QAbstractButton* button1, QAbstractButton* button2 = nullptr,
                              QAbstractButton* button3 = nullptr);
    QAbstractButton* editorbutton1() const { return button1_; }
    QAbstractButton* editorbutton2() const { return button2_; }
    QAbstractButton* editorbutton3() const { return button3_; }

    // ---- the assignment window
    // Keeps the buttons in step with the sender (button 3 or 2 leads when it was clicked, else
    // button 1), then shows the assignment window when button 1 is down or hides it when up.
    void editorbuttonclick(QObject* sender);
    // Closes and frees the assignment window and keeps in CurrentAssignment whether it was
    // visible. Nothing without CurrentAssignment.
    void verdwijneditor();
    // Shows the assignment window at its stored place and scroll position when the assignment
    // says it is wanted; creates it when absent.
    void showeditor();
    // Runs a modal dialog of the module window with the assignment window out of the way:
    // verdwijneditor, dialog.exec(), showeditor. Returns exec's result.
    int execdialog(QDialog& dialog);
    // The assignment window while it exists (else null).
    Teditorform* editorform() const;

    // ---- the window's own show and close
    // Show handler: hides the editor buttons without an assignment; reopens the assignment window
    // when it was shown last time. Runs on every (non-spontaneous) show of the window.
    virtual void FormShow();
    // Close handler: closes and frees the assignment window and keeps whether it was visible.
    // Runs once each time the window closes (close box, close(), accept(), reject(), done()).
    virtual void FormClose();

    // Shows the window modally; it frees itself when it closes, so the caller must not use the
    // pointer after this returns. Returns the dialog result.
    int ShowModal();

    void done(int r) override;

    // ---- the window's document
    // Marks the document changed (an edit) or unchanged (new, opened, saved).
    void SetDocumentChanged(bool changed = true) { documentchanged_ = changed; }
    bool DocumentChanged() const { return documentchanged_; }
    // Before the document is dropped: true at once when unchanged; else asks the program's
    // "save changes?" (Yes, No, Cancel). Yes saves through SaveDocument and is true only when
    // that saved; No is true; Cancel is false (the caller keeps the window and the document).
    bool AskSaveDocument();
    // The same question for a document the window shows but does not own (one that outlives the
    // window): asked only while `changed`, Yes saves through `save`. The window's own mark is
    // left alone.
    bool AskSaveDocument(bool changed, const std::function<bool()>& save);
    // Such a document asks when the window closes as the window's own does (Cancel keeps the
    // window): it lives on after the window, but not after the program, and a closed window is
    // where the user last saw it. `changed` tells whether it is changed now.
    void AskOnClose(std::function<bool()> changed, std::function<bool()> save);

    // ---- help
    // The button F1 presses; without one set, the first visible button captioned or hinted
    // "Help" (or named as a help button) is taken.
    void sethelpbutton(QAbstractButton* b) { helpbutton_ = b; }
    QAbstractButton* helpbutton() const;
    // Without a Help button: the window's menu or tool-bar command "Help", which F1 triggers.
    QAction* helpaction() const;

    // A dialog makes the first of its buttons the default when it is shown, so that Return in
    // any field would press it (a Simulate, a Clear, a Turbo). A module window's Return presses
    // only a button its own code made the default; any other button answers Return when it has
    // the focus, as it did, unless the window made it deaf to Return.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Saves the document (the window's own Save, its dialog included); true when saved. The
    // default saves nothing.
    virtual bool SaveDocument() { return false; }

private:
    QPointer<QAbstractButton> button1_, button2_, button3_;
    QPointer<Teditorform> editor_;
    bool closed_ = false;  // FormClose ran for the current showing
    bool documentchanged_ = false;
    bool asking_ = false;  // the save question is open: a second close waits for it
    std::function<bool()> heldchanged_, heldsave_;  // the document of AskOnClose
    QPointer<QAbstractButton> helpbutton_;

    void closeeditor();
};

}  // namespace common
