// The answer controls of one question page while it is shown, for every program that plays
// question sets (the assignment window's question page, the question program's player).
//
// Preparing a page walks its text in document order. On the first show the expected answers are
// collected from the controls (edit lines, the chosen entry, a word label's caption) into the
// question's answers and the controls are emptied; a page with word labels gets its shuffled
// word pool (extra words first, then the slots' words) below a line. On a later show the
// controls are bound again, in order, to the answers collected before; the word labels after the
// last slot are the pool. A checked page shows each bound control locked, lime when right and red
// when wrong, and its answer cells controlled. The answer-cell tables found are kept for scoring.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QTextTable;

namespace richtext {
struct ControlData;
class Document;
namespace ui {
class TextView;
}
}  // namespace richtext

namespace common {

class tquestion;

class tpagecontrols {
public:
    explicit tpagecontrols(richtext::ui::TextView* view);
    ~tpagecontrols();
    tpagecontrols(const tpagecontrols&) = delete;
    tpagecontrols& operator=(const tpagecontrols&) = delete;

    // Reads the question's working text and prepares it as above; the question's fresh flag is
    // cleared. A text that cannot be read gives an empty document (the message is shown) and
    // Unreadable() is true: such a text must not be written back.
    std::unique_ptr<richtext::Document> Prepare(tquestion& q);
    // The answers of the question lose their controls, which are about to go.
    void Release(tquestion* q);
    // Evaluates the shown page: its counts start at 0, then its controls and answer-cell tables
    // are checked and counted.
    void Score(tquestion& q);

    bool Unreadable() const { return unreadable_; }
    const std::vector<QTextTable*>& Tables() const { return tables_; }
    // The document position of the first edit box to take the focus, -1 for none.
    int FirstEdit() const { return firstedit_; }
    // Edit boxes and word labels select themselves on a click.
    bool Clickable(int position) const;
    // The word labels (slots and pool) made by the last Prepare.
    int SlotCount() const { return labelcount_; }

private:
    class tpagecontrol;
    richtext::ui::TextView* view_;
    std::vector<std::unique_ptr<tpagecontrol>> controls_;
    std::vector<QTextTable*> tables_;
    std::vector<int> clickable_;
    int firstedit_ = -1;
    size_t answerindex_ = 0;
    int labelcount_ = 0;
    bool unreadable_ = false;

    void ControlAction(tquestion& q, int position, richtext::ControlData& d);
    void ItemAction(QTextTable* t);
    void AddWordPool(tquestion& q, richtext::Document& doc);
};

}  // namespace common
