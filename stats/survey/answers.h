// Answers between a shown page and the respondent's case, and the rules of a respondent: the
// tree's fill state, the check before a questionnaire is accepted, and the survey's data tools
// that need no window (the TXT file, the fit and the merge of another survey's data).
//
// A page's answer elements are visited in document order; the variable of an answer is the data
// set's variable firstVariable + pointer, the pointer counting the variables of the page used so
// far, in the order the translation made them: a table's single-choice variable, its check
// variable, its ranked rows; every control that the translation gives a variable (fill-in field,
// list, memo, check box, slider) takes one. An answer whose variable lies past the variable list
// is left out.
#pragma once

#include <string>

#include "stats/data/dataset.h"

namespace richtext {
class Document;
}

namespace stats {

class tenquete;
class tquestion;

// The answer-set member of check cell k (from 1): the letters "A" .. "U" are members 10 .. 30,
// member 31 has no letter, "V" on are members 32 on.
inline int CheckCellMember(int k) { return k <= 21 ? k + 9 : k + 10; }

// Case to page. No case gives every answer its missing value.
void LoadPageAnswers(richtext::Document& page, const tsetup& dataset, const tpersoon* c, int firstVariable);
// Page to case (every value is written at once); true when no required answer was left empty.
// A fill-in field of an unknown type says "something wrong" and is not transferred.
bool StorePageAnswers(richtext::Document& page, tsetup& dataset, tpersoon& c, int firstVariable);

// The check of "Done" over the tree's items: an item with `required` must have been stored, and
// every stored item must be complete.
bool AllRequiredFilled(const tquestion& root);

// The count line of the start page.
std::string RespondentCountText(int cases);

// The TXT file of the survey's data: the data set's text export, in which the values of text
// (8) and labels (16) variables stand between single quotes.
std::string SurveyTextBytes(const tsetup& dataset);

// Whether the other survey's data can be added to the current survey's: the other has a data
// set and as many variables, each with the same kind and exactly the same name, labels
// variables with as many value labels and answer-set variables with as many options.
bool SurveysFit(const tenquete& current, const tenquete& other);
// Full copies of the other survey's cases, selected, appended in order; the number added.
// A merge that adds cases marks the survey changed.
int MergeSurveyData(tenquete& current, const tenquete& other);

}  // namespace stats
