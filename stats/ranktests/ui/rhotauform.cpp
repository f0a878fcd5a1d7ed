/*
 * Shows the rank correlations of two variables as text in a memo. SetVariables stores handles to
 * the two variables, and prepareform turns them into pairs, a result and report lines, so
 * SetVariables has to come first for the report to cover a new choice. The Variables button runs
 * both steps after its dialog, and the Output button passes the memo's text to SendRankOutput.
 */
#include "stats/ranktests/ui/rhotauform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/ranktests/ui/rankwidgets.h"
#include "stats/ranktests/ui/rankwindows.h"

namespace stats {

Trhotauform::Trhotauform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(RankCorrelationCaption));
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->installEventFilter(this);
    layout->addWidget(Memo1);
    auto* buttons = new QHBoxLayout;
    bitbtn4 = ranks::NewButton(this, "bitbtn4", "Output");
    button1 = ranks::NewButton(this, "button1", "Variables");
    HelpBtn = ranks::NewButton(this, "HelpBtn", "Help");
    OKBtn = ranks::NewButton(this, "OKBtn", "Close");
    for (QPushButton* b : {bitbtn4, button1, HelpBtn, OKBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(button1, &QPushButton::clicked, this, &Trhotauform::button1Click);
    connect(bitbtn4, &QPushButton::clicked, this, &Trhotauform::bitbtn4Click);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    resize(520, 420);
}

bool Trhotauform::eventFilter(QObject* watched, QEvent* event)
{
    // Dropping ShortcutOverride as well as KeyPress keeps the memo from claiming a key as an
    // editing shortcut. Mouse events pass, so text can still be selected.
    if (watched == Memo1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) return true;
    return QDialog::eventFilter(watched, event);
}

void Trhotauform::SetVariables(const tvariabele* first, const tvariabele* second)
{
    // With no data set open there is nothing to bind to, so both handles are default ones.
    variable1_ = CurrentDataSet ? tvariablehandle(*CurrentDataSet, first) : tvariablehandle();
    variable2_ = CurrentDataSet ? tvariablehandle(*CurrentDataSet, second) : tvariablehandle();
}

void Trhotauform::prepareform()
{
    const tsetup* ds = CurrentDataSet.get();
    // The handles are looked up again on each run. If either finds nothing, the report is still
    // written, from zero pairs and with an empty name for the missing variable.
    const tvariabele* v1 = variable1_.Find(ds);
    const tvariabele* v2 = variable2_.Find(ds);
    std::vector<tpaar> pairs = ds && v1 && v2 ? GatherPairs(*ds, *v1, *v2) : std::vector<tpaar>();
    result_ = ComputeRankCorrelation(pairs);
    lines_ = RankCorrelationReport(result_, v1 ? v1->name : "", v2 ? v2->name : "");
    Memo1->clear();
    QStringList text;
    for (const std::string& line : lines_) text << codec::ToQString(line);
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
}

void Trhotauform::button1Click()
{
    tvariablechoice choice;
    choice.caption = RankCorrelationCaption;
    choice.helpcontext = helpcontext;
    choice.mode = 5;
    // Cancelling leaves the variables and the report as they were.
    if (!ChooseTwoVariables(choice)) return;
    SetVariables(choice.result[0], choice.result[1]);
    prepareform();
}

void Trhotauform::bitbtn4Click()
{
    // The memo's lines as they stand.
    std::vector<std::string> lines;
    // Undoes the join in prepareform; an empty memo still yields one empty line.
    const QStringList memo = Memo1->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : memo) lines.push_back(codec::FromQString(line));
    SendRankOutput(lines);
}

}  // namespace stats
