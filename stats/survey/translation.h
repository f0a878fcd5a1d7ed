// The translation of a survey into its data set: every input of every page becomes a variable
// (name, description, kind and value labels from the control's tag and content), the items and
// inputs are numbered, and the numbers are written into the controls' tags, the tables' cell
// hints and the items, so that the filling-in window and the web version find each input's
// variable. Works on the pages' documents; no window is needed.
//
// Variables are made in one order that the filling-in window relies on: items depth first (an
// item before its children), a page's elements in document order (a table before the elements in
// its cells), within a table its single-choice variable, its check variable, then one variable per
// ranked row.
#pragma once

#include <stdexcept>
#include <string>

namespace richtext {
class Document;
}

namespace stats {

class tenquete;
class tquestion;
class tsetup;

// The most check cells one table can hold: an answer set has 64 members and the letters of the
// check cells start at "A" (member 10), with no letter at member 31.
inline constexpr int MaxSurveyCheckCells = 53;

// A design that cannot become a data set (a table with more check cells than a variable holds).
struct survey_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The working values of one translation.
struct ttranslation {
    tsetup* dataset = nullptr;
    int inputCounter = 0;
    int itemCounter = 0;
    bool pageRequired = false;
    bool secondRequired = false;
};

// Translates the survey: a new data set replaces the old one (its cases are lost), the pages are
// rewritten, a new surveyId is made and dataSetUnsaved is set. Throws survey_error and leaves the
// survey as it was when a table cannot be translated. A page that cannot be read gives no
// variables and stays as it is.
void maakenquete(tenquete& survey);

// One page's elements (the per-element step over the whole document), with the item's title
// as the naming base.
void TranslatePage(ttranslation& t, richtext::Document& doc, const std::string& title);

}  // namespace stats
