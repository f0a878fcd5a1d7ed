/*
 * Builds a companion window around a rich-text field and moves text between Windows-1252 lines and
 * that field. The constructor copies the settings, fills the field and routes the buttons to the
 * Click methods, which act on the field or on the callbacks in the settings. The text lives in the
 * field alone: Lines reads it afresh for printing and for the owner. The owner is told of hiding
 * through the Closed signal, and gets the final text from the destructor.
 */
#include "common/frame/lptoelichtingsform.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"

namespace common {

namespace {

QToolButton* ToolButton(QWidget* parent, const char* name, const std::string& text, const std::string& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(codec::ToQString(text));
    b->setToolTip(codec::ToQString(hint));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

Tlptoelichtingsform::Tlptoelichtingsform(QWidget* ownerWindow, texplanationowner* owner,
                                         const texplanationsettings& settings, const std::vector<std::string>& lines,
                                         const std::string& printTitle)
    : tcompanionwindow(ownerWindow, tcompanionplace::CentredOnOwner), owner_(owner), settings_(settings),
      printtitle_(printTitle)
{
    setObjectName(QStringLiteral("Tlptoelichtingsform"));
    setWindowTitle(codec::ToQString(settings_.caption));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    ClearButton = ToolButton(this, "ClearButton", settings_.clearText, settings_.clearHint);
    PrintButton = ToolButton(this, "PrintButton", settings_.printText, settings_.printHint);
    HelpButton = ToolButton(this, "HelpButton", "Help", "Help");
    CloseButton = ToolButton(this, "CloseButton", "Close", "Close");
    for (QToolButton* b : {ClearButton, PrintButton, HelpButton, CloseButton})
        bar->addWidget(b);
    bar->addStretch(1);
    main->addLayout(bar);
    RichViewEdit1 = new richtext::ui::Editor(this);
    RichViewEdit1->setObjectName(QStringLiteral("RichViewEdit1"));
    RichViewEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    main->addWidget(RichViewEdit1, 1);
    // A copy of the document's font is changed and given back, so an empty font name keeps the
    // family and only the size is replaced.
    QFont f = RichViewEdit1->document()->defaultFont();
    if (!settings_.fontName.empty())
        f.setFamily(codec::ToQString(settings_.fontName));
    f.setPointSize(settings_.fontSize);
    RichViewEdit1->document()->setDefaultFont(f);
    // An empty callback leaves its button visible but disabled.
    PrintButton->setEnabled(bool(settings_.print));
    HelpButton->setEnabled(bool(settings_.help));
    SetLines(lines);

    connect(ClearButton, &QToolButton::clicked, this, [this] { ClearClick(); });
    connect(PrintButton, &QToolButton::clicked, this, [this] { PrintClick(); });
    connect(HelpButton, &QToolButton::clicked, this, [this] { HelpClick(); });
    connect(CloseButton, &QToolButton::clicked, this, [this] { CloseClick(); });
    connect(this, &tcompanionwindow::Closed, this, [this] {
        if (owner_)
            owner_->ExplanationHidden();
    });

    resize(420, 320);
}

// The field can still be read here, because Qt deletes child widgets later, in the base
// destructor. The owner is called from this body, so it must outlive the window.
Tlptoelichtingsform::~Tlptoelichtingsform()
{
    if (owner_)
        owner_->ExplanationFreed(Lines());
}

// Empty lines count: "a", two line feeds and "b" give three lines. Without the test for an empty
// text, split would return one empty line for it.
std::vector<std::string> PlainTextLines(const QString& text)
{
    std::vector<std::string> lines;
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split(QChar('\n')))
        lines.push_back(codec::FromQString(line));
    return lines;
}

// Puts a line feed between lines and none after the last. A list of one empty line becomes an
// empty text, which PlainTextLines turns into no lines.
QString LinesPlainText(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << codec::ToQString(line);
    return text.join(QChar('\n'));
}

std::vector<std::string> Tlptoelichtingsform::Lines() const { return PlainTextLines(RichViewEdit1->toPlainText()); }

void Tlptoelichtingsform::SetLines(const std::vector<std::string>& lines)
{
    RichViewEdit1->setPlainText(LinesPlainText(lines));
}

// The owner is not told here; it gets the emptied text when the window is freed.
void Tlptoelichtingsform::ClearClick() { RichViewEdit1->clear(); }

// Prints the text as edited so far. The test matters for direct calls, since calling an empty
// std::function throws.
void Tlptoelichtingsform::PrintClick()
{
    if (settings_.print)
        settings_.print(Lines(), printtitle_);
}

void Tlptoelichtingsform::HelpClick()
{
    if (settings_.help)
        settings_.help();
}

// Close, the close box and Escape only hide the window (the owner hears of it and releases its
// button); the owner frees it.
void Tlptoelichtingsform::CloseClick() { hide(); }

void Tlptoelichtingsform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    RichViewEdit1->viewport()->update();
}

}  // namespace common
