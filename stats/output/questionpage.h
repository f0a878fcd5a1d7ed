// The question page of the assignment window: plays the question set of the current assignment.
// A navigator of the questions, the question text with its answer controls (edit boxes, choice
// lists, word labels dragged into slots, sound and picture buttons, answer cells of tables),
// "Check" (which reads "Again" on a checked question) and the score bar with the set's totals.
// The answers, working texts and totals live in the question set, so they survive this page.
#pragma once

#include <QWidget>

namespace stats {

class tles;

class tquestionpage : public QWidget {
    Q_OBJECT
public:
    explicit tquestionpage(QWidget* parent = nullptr);
    ~tquestionpage() override;

    // The set to play; not owned; null = none.
    void setQuestionSet(tles* set);
    // Shows question index of the flat question list (the page's toonshow).
    void showQuestion(int index);
    int questionIndex() const;
    // Collects the answers of the shown question, as on leaving it.
    void closeQuestion();

private:
    tles* set_ = nullptr;
    int index_ = 0;
};

}  // namespace stats
