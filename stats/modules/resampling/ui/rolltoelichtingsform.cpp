/*
 * Edits a list of text lines in a modal dialog, where they can also be cleared or printed.
 * EditComments is the way in: it fills the memo from the caller's vector, runs the dialog and
 * copies the memo back on acceptance. The text lives in the memo alone, so Clear and Print work on
 * what it holds at that moment.
 */
#include "stats/modules/resampling/ui/rolltoelichtingsform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/draw/helptopic.h"
#include "stats/output/printselform.h"

namespace stats {

namespace {

QToolButton* ToolButton(QWidget* parent, const char* name, const char* text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    return b;
}

}  // namespace

Trolltoelichtingsform::Trolltoelichtingsform(QWidget* parent) : QDialog(parent) {
    setObjectName("rolltoelichtingsform");
    setWindowTitle("Randomisation test");
    resize(480, 360);
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    titellabel = new QLabel("Info on data", this);
    titellabel->setObjectName("titellabel");
    QFont f = titellabel->font();
    f.setBold(true);
    f.setPixelSize(19);
    titellabel->setFont(f);
    top->addWidget(titellabel, 1);
    wisbutton = ToolButton(this, "wisbutton", "Clear");
    BitBtn1 = ToolButton(this, "BitBtn1", "Print");
    infobutton = ToolButton(this, "infobutton", "Help");
    OKBtn = ToolButton(this, "OKBtn", "Close");
    for (QToolButton* b : {wisbutton, BitBtn1, infobutton, OKBtn}) top->addWidget(b);
    main->addLayout(top);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    main->addWidget(Memo1, 1);
    connect(OKBtn, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    // Without a screen the position is left to the window system. After the resize to 480 by 360,
    // an available area of 1920 by 1040 at the origin puts the corner at (720, 340).
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Trolltoelichtingsform::SetLines(const std::vector<std::string>& lines) { SetMemoLines(Memo1, lines); }

std::vector<std::string> Trolltoelichtingsform::Lines() const { return MemoLines(Memo1); }

void Trolltoelichtingsform::wisbuttonClick() { Memo1->clear(); }

void Trolltoelichtingsform::BitBtn1Click() {
    // Without a print dialog, or when it is cancelled, nothing is printed.
    if (!printselform || printselform->exec() != QDialog::Accepted) return;
    // The print dialog's memo is emptied first, or lines of an earlier printout would come along.
    printselform->Memo1->Clear();
    for (const std::string& line : Lines()) printselform->Memo1->Add(line);
    printselform->doit(true);
}

void Trolltoelichtingsform::infobuttonClick() { ShowHelpTopic(CommentsHelpContext); }

bool EditComments(QWidget* owner, std::vector<std::string>& lines) {
    Trolltoelichtingsform editor(owner);
    editor.SetLines(lines);
    if (editor.exec() != QDialog::Accepted) return false;
    lines = editor.Lines();
    return true;
}

}  // namespace stats
