#include "stats/ranktests/ui/rankwindows.h"

#include "stats/choice/choiceforms.h"
#include "stats/output/printselform.h"
#include "stats/ranktests/ui/rhotauform.h"
#include "stats/ranktests/ui/wilcrangform.h"
#include "stats/ranktests/ui/wilctekform.h"

namespace stats {

void SendRankOutput(const std::vector<std::string>& lines)
{
    if (!printselform || printselform->exec() != QDialog::Accepted) return;
    printselform->Memo1->Clear();
    for (const std::string& text : lines) {
        // A text holding line breaks goes in as several lines, as a memo takes it.
        size_t a = 0;
        for (size_t b; (b = text.find('\n', a)) != std::string::npos; a = b + 1) printselform->Memo1->Add(text.substr(a, b - a));
        printselform->Memo1->Add(text.substr(a));
    }
    printselform->doit(true);
}

void OpenPairedComparison(QWidget* owner)
{
    tvariablechoice choice;
    choice.caption = PairedCaption;
    choice.helpcontext = 1300;
    choice.mode = 4;
    choice.noanswersets = true;
    if (!ChooseTwoVariables(choice)) return;
    Twilctekform form(owner);
    form.SetVariables(choice.result[0], choice.result[1]);
    form.calculate();
    form.exec();
}

void OpenIndependentSamples(QWidget* owner)
{
    // The application owns it; the opener only centres it on its window.
    Twilcrangform form;
    if (owner) form.move(owner->geometry().center() - form.rect().center());
    form.exec();
}

void OpenRankCorrelation(QWidget* owner)
{
    tvariablechoice choice;
    choice.caption = RankCorrelationCaption;
    choice.helpcontext = 900;
    choice.mode = 5;
    if (!ChooseTwoVariables(choice)) return;
    Trhotauform form(owner);
    form.SetVariables(choice.result[0], choice.result[1]);
    form.prepareform();
    form.exec();
}

}  // namespace stats
