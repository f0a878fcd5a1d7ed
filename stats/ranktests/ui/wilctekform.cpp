/*
 * Builds the window of the paired tests and fills it from two variables of the current data set.
 * The chosen variables are held as handles, and calculate looks them up afresh on each run before
 * it gathers the pairs, computes the result and turns it into label texts. The result stays in
 * result_, which OutputLines formats for the output without computing again. SetVariables stores
 * the choice only, so calculate has to follow it before the labels and the output show the new
 * pair.
 */
#include "stats/ranktests/ui/wilctekform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "stats/choice/choiceforms.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/ranktests/ui/rankwindows.h"
#include "stats/ranktests/ui/rankwidgets.h"

namespace stats {

Twilctekform::Twilctekform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(PairedCaption));
    auto* layout = new QVBoxLayout(this);
    Label4 = ranks::NewLabel(this, "Label4", PairedHeading().c_str());
    Label1 = ranks::NewLabel(this, "Label1");
    layout->addWidget(Label4);
    layout->addWidget(Label1);
    auto* means = new QHBoxLayout;
    // These two boxes start without a title because calculate puts the names of the chosen
    // variables there.
    GroupBox5 = ranks::WhiteBox(this, "GroupBox5", "", Label2, "Label2");
    GroupBox8 = ranks::WhiteBox(this, "GroupBox8", "", Label3, "Label3");
    means->addWidget(GroupBox5);
    means->addWidget(GroupBox8);
    layout->addLayout(means);
    GroupBox3 = ranks::WhiteBox(this, "GroupBox3", "Signed Rank Test", Label14, "Label14");
    GroupBox4 = ranks::WhiteBox(this, "GroupBox4", PairedTTestTitle().c_str(), Label15, "Label15");
    layout->addWidget(GroupBox3);
    layout->addWidget(GroupBox4);
    auto* buttons = new QHBoxLayout;
    OKBtn = ranks::NewButton(this, "OKBtn", "Close");
    Button2 = ranks::NewButton(this, "Button2", "Variables");
    HelpBtn = ranks::NewButton(this, "HelpBtn", "Help");
    BitBtn4 = ranks::NewButton(this, "BitBtn4", "Output");
    for (QPushButton* b : {BitBtn4, Button2, HelpBtn, OKBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &Twilctekform::Button1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Twilctekform::BitBtn4Click);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpcontext); });
    resize(520, 460);
}

void Twilctekform::SetVariables(const tvariabele* first, const tvariabele* second)
{
    // Without a current data set there is nothing to bind the variable to, so the handle stays
    // empty.
    variable1_ = CurrentDataSet ? tvariablehandle(*CurrentDataSet, first) : tvariablehandle();
    variable2_ = CurrentDataSet ? tvariablehandle(*CurrentDataSet, second) : tvariablehandle();
}

void Twilctekform::calculate()
{
    const tsetup* ds = CurrentDataSet.get();
    const tvariabele* v1 = variable1_.Find(ds);
    const tvariabele* v2 = variable2_.Find(ds);
    // When the data set or either variable is missing, an empty list of pairs is computed, so the
    // labels are refilled and no figures of an earlier pair stay on show.
    result_ = ComputePaired(ds && v1 && v2 ? GatherPairs(*ds, *v1, *v2) : std::vector<tpaar>());
    const tpairedtexts x = PairedTexts(result_);
    Label1->setText(codec::ToQString(x.label1));
    GroupBox5->setTitle(codec::ToQString(v1 ? v1->name : ""));
    GroupBox8->setTitle(codec::ToQString(v2 ? v2->name : ""));
    Label2->setText(codec::ToQString(x.label2));
    Label3->setText(codec::ToQString(x.label3));
    Label14->setText(codec::ToQString(x.label14));
    Label15->setText(codec::ToQString(x.label15));
}

std::vector<std::string> Twilctekform::OutputLines() const
{
    // Only the names are looked up here; the figures are those of the last calculate. A variable
    // that is no longer found gives an empty name.
    const tsetup* ds = CurrentDataSet.get();
    const tvariabele* v1 = variable1_.Find(ds);
    const tvariabele* v2 = variable2_.Find(ds);
    return PairedOutput(result_, v1 ? v1->name : "", v2 ? v2->name : "");
}

void Twilctekform::Button1Click()
{
    tvariablechoice choice;
    choice.caption = PairedCaption;
    choice.helpcontext = helpcontext;
    choice.mode = 4;
    choice.noanswersets = true;
    // Leaving the choice without an answer keeps the earlier variables, result and labels.
    if (!ChooseTwoVariables(choice)) return;
    // The handles must be set first, since calculate reads the variables through them.
    SetVariables(choice.result[0], choice.result[1]);
    calculate();
}

void Twilctekform::BitBtn4Click() { SendRankOutput(OutputLines()); }

}  // namespace stats
