/*
 * Shows an editable explanation with buttons to clear it, print it, ask for help and close. The
 * text enters through SetLines and leaves through Lines, and in between the editor is the one
 * place that holds it. Printing therefore takes the text as it stands at that moment, changes
 * included. The Close button only hides the window, so the text is still there afterwards.
 */
#include "stats/modules/trees/ui/lptoelichtingsform.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/trees/ui/tabelboomform.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"

namespace stats {

namespace {

QToolButton* ToolButton(QWidget* parent, const char* name, const char* text, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// filename is kept just as the title for printing; nothing is read from it, and the caption stays
// empty.
Tlptoelichtingsform::Tlptoelichtingsform(Ttabelboomform* owner, const std::vector<std::string>& lines,
                                         const std::string& filename)
    : common::tcompanionwindow(owner, common::tcompanionplace::CentredOnOwner), printtitle_(filename)
{
    setObjectName(QStringLiteral("Tlptoelichtingsform"));
    setWindowTitle(QString());
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    ClearButton = ToolButton(this, "ClearButton", "Clear", "Clear");
    // The design's hint, kept as it was written.
    PrintButton = ToolButton(this, "PrintButton", "Print", "Uitvoer");
    HelpButton = ToolButton(this, "HelpButton", "Help", "Help");
    CloseButton = ToolButton(this, "CloseButton", "Close", "Close");
    for (QToolButton* b : {ClearButton, PrintButton, HelpButton, CloseButton})
        bar->addWidget(b);
    bar->addStretch(1);
    main->addLayout(bar);
    RichViewEdit1 = new richtext::ui::Editor(this);
    RichViewEdit1->setObjectName(QStringLiteral("RichViewEdit1"));
    main->addWidget(RichViewEdit1, 1);
    // defaultFont returns a copy, so the font with its new size has to be set back on the
    // document.
    QFont f = RichViewEdit1->document()->defaultFont();
    f.setPointSize(9);
    RichViewEdit1->document()->setDefaultFont(f);
    SetLines(lines);

    connect(ClearButton, &QToolButton::clicked, this, [this] { ClearClick(); });
    connect(PrintButton, &QToolButton::clicked, this, [this] { PrintClick(); });
    connect(HelpButton, &QToolButton::clicked, this, [this] { HelpClick(); });
    connect(CloseButton, &QToolButton::clicked, this, [this] { CloseClick(); });

    resize(420, 320);
}

std::vector<std::string> Tlptoelichtingsform::Lines() const
{
    std::vector<std::string> lines;
    const QString text = RichViewEdit1->toPlainText();
    // Splitting an empty text would give one empty line, so an empty editor is handled apart and
    // gives no lines. "a", a newline and "b" give two lines; a newline at the end adds an empty
    // last one.
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split(QChar('\n')))
        lines.push_back(codec::FromQString(line));
    return lines;
}

// Replaces the whole text. A list with one empty string gives the same text as an empty list, so
// Lines returns no lines for either.
void Tlptoelichtingsform::SetLines(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << codec::ToQString(line);
    RichViewEdit1->setPlainText(text.join(QChar('\n')));
}

void Tlptoelichtingsform::ClearClick() { RichViewEdit1->clear(); }

void Tlptoelichtingsform::PrintClick()
{
    // The lambda refers to this list, which stays alive until PrintWithBusyWindow returns.
    const std::vector<std::string> lines = Lines();
    PrintWithBusyWindow(printtitle_, [&](print::tprintjob& job, tbusyprinting& busy) { PrintTextPages(lines, job, &busy); });
}

void Tlptoelichtingsform::HelpClick() { ShowHelpTopic(ExplanationHelpContext); }

// Close, the close box and Escape only hide the window (Closed tells the table window); the
// table window frees it when "Comments" is released.
void Tlptoelichtingsform::CloseClick() { hide(); }

void Tlptoelichtingsform::resizeEvent(QResizeEvent* e)
{
    // The base class handles the new size first; update then asks for a repaint of the whole
    // viewport.
    QDialog::resizeEvent(e);
    RichViewEdit1->viewport()->update();
}

}  // namespace stats
