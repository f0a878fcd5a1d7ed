/*
 * Lets a dialog show the current assignment in a separate editor window and ask about unsaved work
 * before it closes. Showing the dialog leads to FormShow, which opens the editor if the
 * assignment's Shown flag is set; up to three toggle buttons mirror one another and switch it.
 * Flag, place and scroll position are kept in CurrentAssignment, so the editor can be deleted and
 * built again later. Closing passes through done, which asks its questions first and then runs
 * FormClose once per showing.
 */
#include "common/frame/showeditform.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include <utility>

#include "platform/richtext/ui/richtextui.h"
#include "common/assignment/assignment.h"
#include "common/assignment/programtable.h"
#include "common/frame/editorform.h"
#include "common/frame/returnkey.h"
#include "common/messages/messages.h"
#include "platform/widgets/drawnicon.h"

namespace common {

Teditorform* TshoweditForm::editorform() const { return editor_.data(); }

namespace {

// The editor buttons' picture: a page with lines of text and a pencil stroke.
QIcon EditorButtonIcon()
{
    return widgets::DrawnIcon(QSize(20, 20), [](QPainter& p) {
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 12, 17);
        p.setPen(QColor(0, 0, 160));
        // Four lines of text, at heights 5, 8, 11 and 14.
        for (int y = 5; y <= 14; y += 3) p.drawLine(5, y, 13, y);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(11, 17, 18, 8);
    });
}

}  // namespace

TshoweditForm::TshoweditForm(QWidget* parent) : QDialog(parent)
{
    const common::tassignmentprogram& look = common::AssignmentProgram();
    // The font is replaced only when both a name and a positive pixel size are given; otherwise
    // the inherited one stays.
    if (!look.modulefont.empty() && look.modulefontpixels > 0) {
        QFont f(QString::fromStdString(look.modulefont));
        f.setPixelSize(look.modulefontpixels);
        setFont(f);
    }
    if (look.modulemaximised) setWindowState(Qt::WindowMaximized);
}

TshoweditForm::~TshoweditForm()
{
    // A window freed without being closed still hands the assignment window's state on.
    closeeditor();
}

QToolButton* TshoweditForm::makeeditorbutton(QWidget* parent, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setIcon(EditorButtonIcon());
    b->setIconSize(QSize(20, 20));
    return b;
}

// May be called again with other buttons, and any of the three may be null. The old ones are
// disconnected first; a button passed twice would otherwise handle each click twice.
void TshoweditForm::prepareeditorbuttons(QAbstractButton* button1, QAbstractButton* button2,
                                         QAbstractButton* button3)
{
    for (QAbstractButton* old : {button1_.data(), button2_.data(), button3_.data()})
        if (old) disconnect(old, &QAbstractButton::clicked, this, nullptr);
    button1_ = button1;
    button2_ = button2;
    button3_ = button3;
    for (QAbstractButton* b : {button1, button2, button3}) {
        if (!b) continue;
        b->setCheckable(true);
        connect(b, &QAbstractButton::clicked, this, [this, b] { editorbuttonclick(b); });
    }
    // Only the first button is hidden here when there is no assignment; FormShow hides all three.
    if (button1) button1->setVisible(common::CurrentAssignment != nullptr);
}

// Copies the sender's state to the other two buttons, then lets button1 decide about the editor.
// For example, pressing button3 down checks button1, which sets Shown and opens the editor. A
// sender that is neither button2 nor button3 counts as button1. setChecked does not emit clicked,
// so the copying cannot call this method again.
void TshoweditForm::editorbuttonclick(QObject* sender)
{
    auto follow = [](QAbstractButton* b, bool down) {
        if (b) b->setChecked(down);
    };
    if (sender && sender == button3_.data()) {
        follow(button2_, button3_->isChecked());
        follow(button1_, button3_->isChecked());
    } else if (sender && sender == button2_.data()) {
        follow(button1_, button2_->isChecked());
        follow(button3_, button2_->isChecked());
    } else if (button1_) {
        follow(button3_, button1_->isChecked());
        follow(button2_, button1_->isChecked());
    }
    if (!button1_ || !common::CurrentAssignment) return;
    if (button1_->isChecked()) {
        // Shown has to be set before the call, since showeditor returns at once while it is false.
        common::CurrentAssignment->Shown = true;
        showeditor();
    } else {
        // The editor is only hidden, so the next press shows the same window again.
        if (editor_) editor_->hide();
        common::CurrentAssignment->Shown = false;
    }
}

void TshoweditForm::showeditor()
{
    if (!common::CurrentAssignment || !common::CurrentAssignment->Shown) return;
    common::topdracht& a = *common::CurrentAssignment;
    // Showing the window stores its (still unscrolled) position over the kept one.
    const int32_t scroll = a.ScrollPos;
    if (!editor_) {
        editor_ = new Teditorform(this);
        editor_->setEditorButton(button1_);
    }
    const rtl::TRect r = a.WindowRect;
    editor_->SetPlace(QRect(r.Left, r.Top, r.Width(), r.Height()));
    editor_->show();
    editor_->raise();
    const common::tassignmentprogram& rules = common::AssignmentProgram();
    if (FirstEditorShow) {
        // Cleared even when the height is not fitted below, so only the first showing is
        // considered.
        FirstEditorShow = false;
        // A height the book gave is the teacher's choice; only the default place is fitted.
        if (!a.Lesson && !common::AssignmentHeightGiven) {
            editor_->resize(editor_->width(),
                            FirstFitHeight(editor_->height(), editor_->Richedit1()->DocumentHeight(), rules));
        }
    }
    if (rules.restorescroll && scroll != 0) editor_->Richedit1()->SetScrollPosition(scroll);
    // Stores the position really reached, replacing what showing the window wrote there.
    a.ScrollPos = editor_->Richedit1()->ScrollPosition();
    if (button1_) button1_->setChecked(a.Shown);
}

// Visibility is read before the close and written to Shown after the deletion, so it overrides
// whatever closing did to the flag. An editor that was in sight leaves Shown true, and showeditor
// can bring it back.
void TshoweditForm::closeeditor()
{
    if (!editor_) return;
    const bool visible = editor_->isVisible();
    // The close is ours, not the user's: the button keeps its state.
    editor_->setEditorButton(nullptr);
    editor_->close();
    delete editor_.data();
    if (common::CurrentAssignment) common::CurrentAssignment->Shown = visible;
}

void TshoweditForm::verdwijneditor()
{
    if (!common::CurrentAssignment) return;
    closeeditor();
}

// Takes the editor away while the other dialog runs. Afterwards showeditor rebuilds it only if it
// was visible before, because closeeditor left that in Shown.
int TshoweditForm::execdialog(QDialog& dialog)
{
    verdwijneditor();
    const int r = dialog.exec();
    showeditor();
    return r;
}

void TshoweditForm::FormShow()
{
    if (!common::CurrentAssignment) {
        // Without an assignment there is nothing to show: no editor button stays in sight.
        for (QAbstractButton* b : {button1_.data(), button2_.data(), button3_.data()})
            if (b) b->setVisible(false);
        return;
    }
    if (!common::CurrentAssignment->Shown) return;
    if (button1_) {
        // editorbuttonclick reads the button's state, so it must be checked first.
        button1_->setChecked(true);
        editorbuttonclick(button1_);
    } else {
        showeditor();
    }
}

void TshoweditForm::FormClose()
{
    closeeditor();
}

// With this attribute exec deletes the dialog before it returns, so the window must be created
// with new and not be used after the call.
int TshoweditForm::ShowModal()
{
    setAttribute(Qt::WA_DeleteOnClose);
    return exec();
}

bool TshoweditForm::AskSaveDocument()
{
    return AskSaveDocument(documentchanged_, [this] { return SaveDocument(); });
}

// Returns true when the caller may go on: nothing changed, the answer was No, or Yes and the save
// succeeded. Cancel or a failed save gives false. A call made while the question is still open
// also gives false, so no second box appears.
bool TshoweditForm::AskSaveDocument(bool changed, const std::function<bool()>& save)
{
    if (!changed) return true;
    if (asking_) return false;
    asking_ = true;
    const int answer =
        common::ShowMessageBox(SaveChangesQuestion, "", common::mtConfirmation, common::mbYesNoCancel);
    bool drop = answer == common::mrNo;
    if (answer == common::mrYes) drop = save();
    asking_ = false;
    // No lets the caller go on; the document counts as changed until it is replaced.
    return drop;
}

// Both functions are kept and called from done, so what they capture must live as long as the
// window can close. A changed function needs a save function with it, which a Yes calls.
void TshoweditForm::AskOnClose(std::function<bool()> changed, std::function<bool()> save)
{
    heldchanged_ = std::move(changed);
    heldsave_ = std::move(save);
}

// A button set in helpbutton_ wins; otherwise the first visible match in this window is taken.
// Ampersands are dropped before comparing, so "&Help" matches, and names are compared in lower
// case.
QAbstractButton* TshoweditForm::helpbutton() const
{
    if (helpbutton_) return helpbutton_;
    auto plain = [](QString t) { return t.remove(QLatin1Char('&')).trimmed(); };
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(const_cast<TshoweditForm*>(this)) || b->window() != this) continue;
        const QString name = b->objectName().toLower();
        if (plain(b->text()) == QLatin1String("Help") || plain(b->toolTip()) == QLatin1String("Help") ||
            name == QLatin1String("helpbtn") || name == QLatin1String("helpbutton"))
            return b;
    }
    return nullptr;
}

QAction* TshoweditForm::helpaction() const
{
    for (QAction* a : findChildren<QAction*>())
        if (a->isVisible() && a->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("Help")) return a;
    return nullptr;
}

void TshoweditForm::setVisible(bool visible)
{
    if (visible) {
        // A button that answered Return while it had the focus keeps doing so without its
        // automatic default; a button the window made deaf to Return stays so.
        for (QPushButton* b : findChildren<QPushButton*>()) {
            // Skips buttons of other windows, the default button and those without an automatic
            // default. A button converted at an earlier showing is therefore passed over.
            if (b->window() != this || b->isDefault() || !b->autoDefault()) continue;
            b->setAutoDefault(false);
            PressedByReturn(*b);
        }
    }
    QDialog::setVisible(visible);
}

void TshoweditForm::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Escape) {
            // A dialog's Escape would drop the window with its run, its inputs and its document.
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_F1) {
            // The menu action is tried only if no help button is found; a disabled button ends the
            // search.
            if (QAbstractButton* b = helpbutton()) {
                if (b->isEnabled()) b->click();
            } else if (QAction* a = helpaction(); a && a->isEnabled()) {
                a->trigger();
            }
            e->accept();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

// Accepting, rejecting and the window's close button all arrive here. Returning early leaves the
// dialog open.
void TshoweditForm::done(int r)
{
    // A changed document is dropped only after the question; Cancel keeps the window open.
    if (!AskSaveDocument()) return;
    if (heldchanged_ && !AskSaveDocument(heldchanged_(), heldsave_)) return;
    // A repeated call does not run FormClose again; showEvent resets the flag for the next
    // showing.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    QDialog::done(r);
}

void TshoweditForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window, and do not count as a new showing.
    if (e->spontaneous()) return;
    closed_ = false;
    FormShow();
}

void TshoweditForm::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange) {
        const auto* sc = static_cast<QWindowStateChangeEvent*>(e);
        // Only the step into the minimised state counts, not another change while already
        // minimised.
        if ((windowState() & Qt::WindowMinimized) && !(sc->oldState() & Qt::WindowMinimized))
            verdwijneditor();
    }
    QDialog::changeEvent(e);
}

}  // namespace common
