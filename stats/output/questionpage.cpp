/*
 * Keeps a borrowed question set and the index of the shown question; a new set starts at index 0,
 * so setQuestionSet comes before showQuestion.
 */
#include "stats/output/questionpage.h"

#include "stats/model/lesson.h"

namespace stats {

tquestionpage::tquestionpage(QWidget* parent) : QWidget(parent)
{
    setObjectName("questionpage");
}

tquestionpage::~tquestionpage() = default;

void tquestionpage::setQuestionSet(tles* set)
{
    set_ = set;
    index_ = 0;
}

void tquestionpage::showQuestion(int index)
{
    index_ = index;
}

int tquestionpage::questionIndex() const { return index_; }

void tquestionpage::closeQuestion() {}

}  // namespace stats
