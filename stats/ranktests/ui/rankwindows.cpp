#include "stats/ranktests/ui/rankwindows.h"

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

void ShowPairedComparison(QWidget* owner, const tvariabele* first, const tvariabele* second)
{
    Twilctekform form(owner);
    form.SetVariables(first, second);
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

void ShowRankCorrelation(QWidget* owner, const tvariabele* first, const tvariabele* second)
{
    Trhotauform form(owner);
    form.SetVariables(first, second);
    form.prepareform();
    form.exec();
}

}  // namespace stats
