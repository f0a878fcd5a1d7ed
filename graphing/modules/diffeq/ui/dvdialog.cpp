/*
 * Draws the axes' preview, checks the four range edits and copies them into a t_assen, builds the
 * File menu, and asks before New or Open replaces a changed document. TakeInto tests nothing
 * itself, so a dialog calls Check first and takes the ranges only when it returned true. The guard
 * finds its window when asked, and remembers a refused save until the dialog is shown again.
 */
#include "graphing/modules/diffeq/ui/dvdialog.h"

#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <cmath>
#include <utility>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modelroutines.h"
#include "platform/canvas/canvas.h"

namespace graphing {

namespace {
void Warning(const char* text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }
}  // namespace

tdvpreviewbox::tdvpreviewbox(QWidget* parent, std::function<t_assen&()> axes)
    : QWidget(parent), axes_(std::move(axes)) {}

void tdvpreviewbox::paintEvent(QPaintEvent*) {
    canvas::tbitmap b(width(), height());
    // The axes are asked for here and not held as a reference, which would dangle once New or Open
    // has replaced the model that owns them.
    DrawAxesPreview(b, axes_());
    QPainter(this).drawImage(0, 0, b.Image());
}

int RangeEditWidth(const QWidget& dialog) {
    // The text, the frame and the two pixels the edit keeps on either side of its text.
    return std::max(80, dialog.fontMetrics().horizontalAdvance(QStringLiteral("-9999999999.9999")) + 10);
}

tnumberedit* MakeRangeEdit(QWidget* parent, const char* name, const QRect& r, bool blankallowed) {
    auto* e = new tnumberedit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(r);
    e->Setkanleeg(blankallowed);
    return e;
}

bool trangeedits::Check() const {
    // The four texts are evaluated before the loop below asks correct(); the first wrong edit in
    // the order xmin, xmax, ymin, ymax gives the warning and gets the focus.
    for (tnumberedit* e : {xmin, xmax, ymin, ymax}) e->CheckNumberEditText();
    const std::pair<tnumberedit*, const char*> checks[] = {
        {xmin, "Starting point of the horizontal axis is incorrect"},
        {xmax, "End point of the horizontal axis is incorrect"},
        {ymin, "Minimum vertical axis not correct"},
        {ymax, "End point of the vertical axis is incorrect"}};
    for (const auto& [edit, message] : checks)
        if (!edit->correct()) {
            Warning(message);
            edit->setFocus();
            return false;
        }
    const extended x1 = xmin->value(), x2 = xmax->value();
    // Equal ends have their own message: 2 and 2 stop here, while 3 and 1 pass and are refused by
    // the order test below, because 1 < 3.
    if (std::fabs(x1 - x2) < 1e-10L) {
        Warning(ChooseLargerMessage);
        xmin->setFocus();
        return false;
    }
    if (!xmin->IsBlankText() && !xmax->IsBlankText() && x2 < x1 + 1e-10L) {
        Warning(DomainOrderMessage);
        xmin->setFocus();
        return false;
    }
    // Equal vertical ends are refused as well: with 1 and 1, 1 > 1 - 1e-10 holds.
    if (!ymin->IsBlankText() && !ymax->IsBlankText() && ymin->value() > ymax->value() - 1e-10L) {
        Warning(RangeOrderMessage);
        ymin->setFocus();
        return false;
    }
    return true;
}

void trangeedits::TakeInto(t_assen& a) const {
    a.xmintext = xmin->Text();
    a.xmaxtext = xmax->Text();
    a.ymintext = ymin->Text();
    a.ymaxtext = ymax->Text();
    a.xmin = xmin->value();
    a.xmax = xmax->value();
    // The texts above are stored as typed, so a blank end stays blank in the model while its
    // number becomes -10 or 10.
    a.ymin = ymin->IsBlankText() ? -10 : ymin->value();
    a.ymax = ymax->IsBlankText() ? 10 : ymax->value();
}

void trangeedits::Show(const char* x1, const char* x2, const char* y1, const char* y2) const {
    xmin->SetNumberEditText(x1);
    xmax->SetNumberEditText(x2);
    ymin->SetNumberEditText(y1);
    ymax->SetNumberEditText(y2);
}

tdvfilemenu MakeDvFileMenu(QDialog* dialog, int width, std::function<void()> nieuw, std::function<void()> openen,
                           std::function<void()> opslaan, std::function<void()> opslaanals) {
    auto* menu = new QMenuBar(dialog);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = menu->addMenu(QStringLiteral("File"));
    tdvfilemenu m;
    m.Nieuw1 = file->addAction(QStringLiteral("&New"));
    m.Openen1 = file->addAction(QStringLiteral("&Open"));
    m.Opslaan1 = file->addAction(QStringLiteral("Save"));
    m.OpslaanAls1 = file->addAction(QStringLiteral("Save &As..."));
    file->addSeparator();
    m.Hoofdmenu1 = file->addAction(QStringLiteral("Main menu"));
    m.Nieuw1->setObjectName(QStringLiteral("Nieuw1"));
    m.Openen1->setObjectName(QStringLiteral("Openen1"));
    m.Opslaan1->setObjectName(QStringLiteral("Opslaan1"));
    m.OpslaanAls1->setObjectName(QStringLiteral("OpslaanAls1"));
    m.Hoofdmenu1->setObjectName(QStringLiteral("Hoofdmenu1"));
    menu->setGeometry(0, 0, width, 24);
    QObject::connect(m.Nieuw1, &QAction::triggered, dialog, std::move(nieuw));
    QObject::connect(m.Openen1, &QAction::triggered, dialog, std::move(openen));
    QObject::connect(m.Opslaan1, &QAction::triggered, dialog, std::move(opslaan));
    QObject::connect(m.OpslaanAls1, &QAction::triggered, dialog, std::move(opslaanals));
    QObject::connect(m.Hoofdmenu1, &QAction::triggered, dialog, &QDialog::accept);
    return m;
}

// The guard is a child of the dialog and is deleted with it, so dialog_ stays valid for the
// guard's whole life.
tdefinitionguard::tdefinitionguard(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
}

void tdefinitionguard::SetWindow(common::TshoweditForm* window) { window_ = window; }

common::TshoweditForm* tdefinitionguard::Window() const {
    // window_ is a QPointer and turns null when that window is destroyed; the search then goes up
    // the dialog's parents.
    if (window_) return window_;
    for (QWidget* w = dialog_->parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<common::TshoweditForm*>(w)) return form;
    return nullptr;
}

// After Yes the window's document is unchanged, so dropped_ stays false; after No it is still
// changed, so dropped_ becomes true and the next New or Open goes on without a question.
bool tdefinitionguard::MayReplace() {
    common::TshoweditForm* w = Window();
    if (dropped_ || !w || !w->DocumentChanged()) return true;
    if (!w->AskSaveDocument()) return false;
    // Saved, the window's document is unchanged; dropped, it is not the dialog's model any more.
    dropped_ = w->DocumentChanged();
    return true;
}

bool tdefinitionguard::eventFilter(QObject* watched, QEvent* e) {
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and must not bring the question back in the middle of an edit.
    if (watched == dialog_ && e->type() == QEvent::Show && !e->spontaneous()) dropped_ = false;
    return QObject::eventFilter(watched, e);
}

}  // namespace graphing
