/*
 * Runs the shared choice dialogs on behalf of their openers. tchoiceforms owns the four dialogs
 * and publishes them through global pointers, which the Choose functions test before use. Three of
 * those functions turn a request into a candidate list from the current data set, fill a dialog
 * with it, run it modally and write the answer back into the request; ChooseItems does the same
 * with plain texts and needs no data set. One dialog instance serves use after use, so its lists
 * and help context are set again before each exec.
 */
#include "stats/choice/choiceforms.h"

#include <QListWidget>
#include <QToolButton>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/selmultiform.h"
#include "stats/choice/tweevarform.h"
#include "stats/choice/veelvarform.h"
#include "stats/data/dataset.h"
#include "stats/math/variableops.h"

namespace stats {

Teenvarform* eenvarform = nullptr;
Tveelvarform* veelvarform = nullptr;
Ttweevarform* tweevarform = nullptr;
Tselmultiform* selmultiform = nullptr;

tchoiceforms::tchoiceforms()
    : eenvar_(std::make_unique<Teenvarform>()),
      veelvar_(std::make_unique<Tveelvarform>()),
      tweevar_(std::make_unique<Ttweevarform>()),
      selmulti_(std::make_unique<Tselmultiform>())
{
    // The globals only borrow; the unique_ptr members keep ownership, so nobody may delete through
    // these pointers.
    eenvarform = eenvar_.get();
    veelvarform = veelvar_.get();
    tweevarform = tweevar_.get();
    selmultiform = selmulti_.get();
}

tchoiceforms::~tchoiceforms()
{
    // This body runs before the members are destroyed, so the globals are null by the time the
    // dialogs go.
    eenvarform = nullptr;
    veelvarform = nullptr;
    tweevarform = nullptr;
    selmultiform = nullptr;
}

namespace {

// The candidates, or none after the warning.
bool Candidates(const tvariablechoice& choice, tvariablelist& list)
{
    list = CandidateVariables(choice);
    // The bound is at least 1, so an empty list is refused even when leastcandidates is 0. With
    // leastcandidates 2 and one candidate the warning appears; with warnwhennone off the same list
    // passes.
    if (int(list.size()) >= std::max(choice.leastcandidates, 1) || !choice.warnwhennone) return true;
    common::ShowMessageBox(NotSuitableText, "", common::mtWarning, common::mbOKOnly);
    return false;
}

QString Q(const std::string& s) { return codec::ToQString(s); }

}  // namespace

tvariablelist CandidateVariables(const tvariablechoice& choice)
{
    tvariablelist list;
    if (!CurrentDataSet) return list;
    // With minimumvalues 0 the flag before the mask is false, which lists variables without
    // looking at their values.
    ListVariables(*CurrentDataSet, list, choice.minimumvalues > 0, choice.mask, choice.minimumvalues);
    if (choice.accept)
        std::erase_if(list, [&](const auto& entry) { return !choice.accept(*entry.second); });
    return list;
}

bool ChooseOneVariable(tvariablechoice& choice)
{
    choice.result.clear();
    tvariablelist list;
    if (!eenvarform || !Candidates(choice, list)) return false;
    // This path skips the dialog, so it updates the variable's summary itself, as the dialog's OK
    // does for a variable picked there.
    if (list.size() == 1 && choice.takeonly) {
        UpdateVariableSummary(*CurrentDataSet, *list.front().second);
        choice.result.push_back(list.front().second);
        return true;
    }
    Teenvarform& form = *eenvarform;
    form.setWindowTitle(Q(choice.caption));
    form.helpcontext = choice.helpcontext;
    form.ClearList();
    for (const auto& [name, v] : list) form.AddVariable(name, v);
    if (form.exec() != QDialog::Accepted || !form.Chosen()) return false;
    choice.result.push_back(form.Chosen());
    return true;
}

bool ChooseVariables(tvariablechoice& choice)
{
    choice.result.clear();
    tvariablelist list;
    if (!veelvarform || !Candidates(choice, list)) return false;
    Tveelvarform& form = *veelvarform;
    form.setWindowTitle(Q(choice.caption));
    form.helpcontext = choice.helpcontext;
    form.minimum = choice.minimum;
    form.ClearLists();
    for (const auto& [name, v] : list) form.AddItem(form.SrcList, name, v);
    form.SetItem(form.SrcList, 0);
    if (form.exec() != QDialog::Accepted) return false;
    choice.result = form.ChosenVariables();
    // OK alone is not enough: an empty choice gives false even with minimum 0. With minimum 3 and
    // two variables chosen, result holds the two but the answer is still false.
    return int(choice.result.size()) >= std::max(choice.minimum, 1);
}

bool ChooseTwoVariables(tvariablechoice& choice)
{
    choice.result.clear();
    if (!tweevarform) return false;
    Ttweevarform& form = *tweevarform;
    // Dropping comes before the candidate test, so it takes effect even when the request is then
    // refused.
    if (choice.noanswersets) form.DropAnswerSets();
    tvariablelist list;
    if (!Candidates(choice, list)) return false;
    form.mode = choice.mode;
    form.helpcontext = choice.helpcontext;
    if (!choice.caption.empty()) form.setWindowTitle(Q(choice.caption));
    form.ClearList();
    for (const auto& [name, v] : list) form.AddVariable(name, v);
    // Runs once mode, help context and list are in place, and before the dialog is shown.
    form.prepareform();
    if (form.exec() != QDialog::Accepted || !form.FirstVariable() || !form.SecondVariable()) return false;
    choice.result = {form.FirstVariable(), form.SecondVariable()};
    return true;
}

bool ChooseItems(titemchoice& choice)
{
    if (!selmultiform) return false;
    Tselmultiform& form = *selmultiform;
    form.setWindowTitle(Q(choice.caption));
    form.helpcontext = choice.helpcontext;
    form.lock = choice.locked;
    for (QToolButton* b : {form.IncludeBtn, form.IncAllBtn, form.ExcludeBtn, form.ExAllBtn}) b->setVisible(!choice.locked);
    form.ClearLists();
    for (const std::string& text : choice.available) form.AddItem(form.SrcList, text);
    for (const std::string& text : choice.chosen) form.AddItem(form.DstList, text);
    form.SetItem(form.SrcList, 0);
    const bool ok = form.exec() == QDialog::Accepted;
    // After Cancel the request keeps the chosen texts it came with.
    if (ok) choice.chosen = form.ChosenTexts();
    // Unlocked on both outcomes, because the next user gets the same dialog.
    form.lock = false;
    return ok;
}

}  // namespace stats
