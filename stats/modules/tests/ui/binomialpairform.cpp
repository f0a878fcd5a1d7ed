/*
 * Builds the frame of a test window, a title panel with buttons above a row for settings, and
 * holds the rules for a line that can be dragged. A derived window fills the row and the layout in
 * its own constructor and supplies the drawing and the info hints. Those are reached through
 * virtual calls from the first show and from a click, when the derived object is complete.
 */
#include "stats/modules/tests/ui/binomialpairform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"

namespace stats {

tbinomialpairform::tbinomialpairform(QWidget* parent, const char* name, const QString& title, int helpcontext)
    : common::TshoweditForm(parent), helpcontext_(helpcontext) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(0, 0, 0, 0);
    outer_->setSpacing(0);
    titelpanel = new common::ttitlepanel(this, title);
    titellabel = titelpanel->titellabel;
    ToolBar1 = titelpanel->ToolBar1;
    BitBtn4 = titelpanel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titelpanel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(ToolBar1);
    titelpanel->AddWidget(editorbutton);
    HelpBtn = titelpanel->AddButton("HelpBtn", QStringLiteral("Help"), QStringLiteral("Help"));
    BitBtn1 = titelpanel->AddButton("BitBtn1", QStringLiteral("Close"), QStringLiteral("Close"));
    outer_->addWidget(titelpanel);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    settings_ = new QHBoxLayout(panel);
    outer_->addWidget(panel);
    hints = new common::thintset(this);

    connect(BitBtn4, &QToolButton::clicked, this,
            [this] { ShowBitmapOutput(common::WindowPicture(this, ToolBar1), this); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(HelpBtn, &QToolButton::clicked, this, [this] { ShowHelpTopic(helpcontext_); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
}

void tbinomialpairform::prepareform() { prepareeditorbuttons(editorbutton); }

void tbinomialpairform::FormShow() {
    TshoweditForm::FormShow();
    // The window is maximised and drawn at the first show alone, so a later show leaves the size
    // the user has chosen.
    if (shown_) return;
    shown_ = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    tekentweebin();
}

bool tbinomialpairform::PressesLine(QMouseEvent* e, int linepixel, bool enabled) const {
    return enabled && e->button() == Qt::LeftButton && std::abs(int(e->position().x()) - linepixel) < 10;
}

// The press and the hover cover the same pixels, since for whole numbers less than 10 equals at
// most 9. With the line at 200, the pixels 191 to 209 count in both.
void tbinomialpairform::ShowLineCursor(QWidget* box, int x, int linepixel, bool enabled) const {
    box->setCursor(enabled && std::abs(x - linepixel) <= 9 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace stats
