// The tags of the survey's question controls and answer tables, and the survey's own control
// classes. A tag says whether an answer is required ("1_" or "2_"), the variable's name, "%1%1"
// and its description, for a fill-in field "%2%2" and its kind (0 text, 1 whole number, 2
// decimal number), and after a translation the tail "%3%3poll<variable>%4%4<input>%5%5<item>%6%6".
// The parsers take any text and never fail.
#pragma once

#include <QString>
#include <QVariant>

#include <string>
#include <vector>

namespace richtext {
struct ControlData;
}

namespace stats {

bool TagRequired(const std::string& tag);
std::string TagName(const std::string& tag);
// At most 255 characters, cut before "%2%2" and then before "%3%3".
std::string TagLabel(const std::string& tag);
int TagFieldType(const std::string& tag);
std::string TagVariableIndex(const std::string& tag);
int TagInputNumber(const std::string& tag);
int TagQuestionNumber(const std::string& tag);
// The tag before its first "%3%3" (the translation's tail).
std::string CutTagTail(const std::string& tag);
// The tag with the translation's tail for variable v, input i and item q.
std::string TagWithTail(const std::string& tag, int variable, int input, int item);
// Trailing blank lines dropped; the only line alone, else the lines joined by CR LF.
std::string TrimmedListText(const std::vector<std::string>& lines);

// ---------------------------------------------------------------- the survey's control classes
// Pages name their control classes, so these names are part of the page format. Registers the
// survey classes and the plain ones pages hold with the rich-text reader (once).
void RegisterSurveyControlClasses();

// The properties the survey classes add, kept as ControlData extras. A value equal to its
// streaming default (filled false, automaticnaming true, tipe 1, test 2) is not stored; a control
// read from a page starts with every added property false or 0 and then takes the stored ones.
extern const char* const PropFilled;
extern const char* const PropAutomaticNaming;
extern const char* const PropTipe;
extern const char* const PropTest;
QVariant SurveyControlProperty(const richtext::ControlData& d, const char* name);
void SetSurveyControlProperty(richtext::ControlData& d, const char* name, const QVariant& value);

// The input filter of TenqEdit: tipe 2 passes "-" and the digits, tipe 3 also "."; any other tipe
// passes everything. Backspace and delete always pass (they edit, they are not typed).
bool TenqEditAccepts(int tipe, QChar ch);
// The key filter of the filling-in window's text controls by the tag's field type: 1 passes
// backspace, Enter, Escape, "*", "-" and the digits; 2 also "," and "."; other types every key.
bool SurveyKeyPasses(int fieldType, QChar ch);

}  // namespace stats
