/*
 * Builds a window with a row of buttons over one chart and gives each button a small handler that
 * works on that chart. The caller fills the chart between construction and showing, so whether
 * there are pages to turn is decided on show and activation, not in the constructor. FormActivate
 * shows or hides the paging buttons from the chart's state and then calls setbuttons, which
 * enables them; whatever changes the page must end there too. Closing drops the variable pointers
 * the caller left in the window.
 */
#include "stats/output/statplotform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "stats/draw/helptopic.h"
#include "stats/output/abortform.h"
#include "stats/output/woordform.h"

namespace stats {

Tstatplotform::Tstatplotform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName(QStringLiteral("statplotform"));
    resize(640, 480);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(4, 4, 4, 4);
    editorbutton = makeeditorbutton(panel);
    h->addWidget(editorbutton);
    // The icon is looked up only for a button without text, so the SP_CustomBase passed with the
    // text buttons is never used.
    const auto button = [&](const char* name, const QString& text, const QString& hint, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty())
            b->setToolTip(hint);
        if (text.isEmpty())
            b->setIcon(style()->standardIcon(icon));
        // Push buttons in a QDialog are auto-default, so without this the Enter key could press
        // one of them.
        b->setAutoDefault(false);
        h->addWidget(b);
        return b;
    };
    Button2 = button("Button2", "Edit", "", QStyle::SP_CustomBase);
    ButtonPrevious = button("ButtonPrevious", "&Vorige", "", QStyle::SP_CustomBase);
    ButtonNext = button("ButtonNext", "&Volgende", "", QStyle::SP_CustomBase);
    h->addStretch();
    BitBtn4 = button("BitBtn4", "", "Output", QStyle::SP_FileDialogDetailedView);
    BitBtn7 = button("BitBtn7", "", "Clipboard", QStyle::SP_FileDialogContentsView);
    BitBtn1 = button("BitBtn1", "", "Word", QStyle::SP_FileIcon);
    HelpBtn = button("HelpBtn", "", "Help", QStyle::SP_DialogHelpButton);
    OKBtn = button("OKBtn", "", "Close", QStyle::SP_DialogCloseButton);
    v->addWidget(panel);

    Chart1 = new chart::tchartcontrol(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The stretch factor gives the chart all extra height; the panel keeps its own.
    v->addWidget(Chart1, 1);
    chart::tchart& c = Chart1->Chart();
    c.BackWall.Color = canvas::clWhite;
    c.BackWall.Transparent = true;
    c.Title.Text = {std::string()};
    ChartEditor1.Chart = Chart1;
    ChartEditor1.OnHelp = [](int context) { ShowHelpTopic(context); };

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ButtonPrevious, &QPushButton::clicked, this, [this] { ButtonPreviousClick(); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    // Comes last because FormCreate already uses Chart1 and editorbutton.
    FormCreate();
}

Tstatplotform::~Tstatplotform() = default;

void Tstatplotform::FormCreate()
{
    setWindowTitle(QStringLiteral("Data plot"));
    PlotVariables.clear();
    HorizontalVariable = nullptr;
    Chart1->Chart().CancelMouse = false;
    prepareeditorbuttons(editorbutton);
}

// Calls FormActivate itself, so the paging buttons are right at showing without waiting for an
// activation event.
void Tstatplotform::FormShow()
{
    common::TshoweditForm::FormShow();
    FormActivate();
}

bool Tstatplotform::event(QEvent* e)
{
    // Activation also comes when the user returns from another window, so paging that changed
    // meanwhile is picked up. The event still goes on to the base class.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return common::TshoweditForm::event(e);
}

void Tstatplotform::FormActivate()
{
    const bool paged = Chart1->Chart().MaxPointsPerPage > 0;
    ButtonPrevious->setVisible(paged);
    ButtonNext->setVisible(paged);
    // The buttons start in step with the page shown, not only after the first turn.
    setbuttons();
}

void Tstatplotform::setbuttons()
{
    const chart::tchart& c = Chart1->Chart();
    // Pages count from 1: on page 1 of 3 only Next is enabled, on page 3 only Previous, and with a
    // single page neither.
    ButtonPrevious->setEnabled(c.Page() > 1);
    ButtonNext->setEnabled(c.Page() < c.NumPages());
}

void Tstatplotform::ButtonNextClick()
{
    Chart1->Chart().NextPage();
    Chart1->Repaint();
    setbuttons();
}

void Tstatplotform::ButtonPreviousClick()
{
    Chart1->Chart().PreviousPage();
    Chart1->Repaint();
    setbuttons();
}

void Tstatplotform::Button2Click()
{
    // The window goes to the screen's top-left corner, so that the editor and the chart are
    // both in view.
    const bool maximised = isMaximized();
    // Remembered before the move, to put the window back once the editor returns. A maximised
    // window is neither moved nor put back.
    const QPoint was = pos();
    if (!maximised) {
        // Without a screen of its own the window uses the primary one; with none at all it stays
        // where it is.
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s)
            move(s->availableGeometry().topLeft());
    }
    chart::tchart& c = Chart1->Chart();
    // A back image the user gives the chart stands inside the axes; the right and top axes
    // mirror the left and bottom scales, without labels of their own.
    c.BackImageInside = true;
    c.RightAxis().Labels = false;
    c.TopAxis().Labels = false;
    // Tying each series to both axes of a pair gives the right and top axes a scale to mirror. The
    // setting stays after the editor closes.
    for (int i = 0; i < c.SeriesCount(); ++i) {
        c.Series(i).HorizAxis = chart::thorizaxis::Both;
        c.Series(i).VertAxis = chart::tvertaxis::Both;
    }
    ChartEditor1.Execute(this);
    if (!maximised)
        move(was);
    // The editor may have changed the points per page, so the paging buttons are decided anew.
    FormActivate();
    setbuttons();
}

void Tstatplotform::BitBtn4Click()
{
    // The preview prints from its own button, so the printing ban holds before it opens.
    if (!PrintingAllowed())
        return;
    Chart1->Chart().PrintPreview(this);
}

QImage Tstatplotform::ChartPicture()
{
    chart::tchart& c = Chart1->Chart();
    // At least 1 by 1, because a QImage without size is null and cannot be painted on. The format
    // has no alpha, so the white fill shows wherever the chart image is transparent.
    QImage picture(std::max(c.Width, 1), std::max(c.Height, 1), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is returned; an image should not be
        // handed on while a painter is still active on it.
        QPainter p(&picture);
        p.drawImage(0, 0, c.DrawToImage(picture.width(), picture.height()));
    }
    return picture;
}

void Tstatplotform::BitBtn7Click()
{
    Chart1->Chart().CopyToClipboard();
}

void Tstatplotform::BitBtn1Click()
{
    woordForm().plaatjenaarword(ChartPicture());
}

void Tstatplotform::HelpBtnClick()
{
    ShowHelpTopic(HelpContext);
}

void Tstatplotform::OKBtnClick()
{
    accept();
}

// Only the pointers are dropped, the variables are not freed. The members are cleared before the
// base class takes over the close, so nothing here touches them afterwards.
void Tstatplotform::FormClose()
{
    PlotVariables.clear();
    HorizontalVariable = nullptr;
    common::TshoweditForm::FormClose();
}

}  // namespace stats
