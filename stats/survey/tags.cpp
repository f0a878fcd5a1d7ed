/*
 * Takes tag texts apart and puts them together, and holds the added properties, class names and
 * key filters of the survey's controls. The tag readers share the helpers at the top: After gives
 * the text behind a marker, CutBefore ends it at the next marker, and LeadingNumber makes the
 * number of it. The tail that TagWithTail appends is what TagVariableIndex, TagInputNumber and
 * TagQuestionNumber read back. Apart from the once flag of the class registration nothing is kept
 * between calls.
 */
#include "stats/survey/tags.h"

#include <mutex>

#include "platform/richtext/richtext.h"

namespace stats {

namespace {
// The text after the first marker, or none.
bool After(const std::string& tag, const char* marker, std::string& rest)
{
    const size_t p = tag.find(marker);
    if (p == std::string::npos)
        return false;
    // The 4 is the length of a marker such as "%1%1"; a marker of another length would shift the
    // rest.
    rest = tag.substr(p + 4);
    return true;
}
// Without the marker the whole text is the result, so a tag that ends early still gives its last
// part.
std::string CutBefore(const std::string& text, const char* marker)
{
    const size_t p = text.find(marker);
    return p == std::string::npos ? text : text.substr(0, p);
}
// Leading digits with an optional sign; 0 when there are none (the dialogs write only numbers).
int LeadingNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Checked after every digit, so v cannot overflow on a long run of digits; too large a
        // number gives 0. The check comes before the sign, so -2147483648 gives 0 as well.
        if (v > 2147483647LL)
            return 0;
    }
    return int(negative ? -v : v);
}
std::string Trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    // The cast turns a negative char into a very large number, so Windows-1252 letters above 127
    // are not taken for blanks.
    while (a < b && unsigned(s[a]) <= ' ')
        ++a;
    while (b > a && unsigned(s[b - 1]) <= ' ')
        --b;
    return s.substr(a, b - a);
}
}  // namespace

bool TagRequired(const std::string& tag) { return tag.size() >= 2 && tag[0] == '1' && tag[1] == '_'; }

std::string TagName(const std::string& tag) { return tag.size() <= 2 ? std::string() : CutBefore(tag.substr(2), "%1%1"); }

std::string TagLabel(const std::string& tag)
{
    std::string rest;
    if (!After(tag, "%1%1", rest))
        return {};
    if (rest.size() > 255)
        rest.resize(255);
    return CutBefore(CutBefore(rest, "%2%2"), "%3%3");
}

int TagFieldType(const std::string& tag)
{
    std::string rest;
    return After(tag, "%2%2", rest) ? LeadingNumber(CutBefore(rest, "%3%3")) : 0;
}

std::string TagVariableIndex(const std::string& tag)
{
    const size_t p = tag.find("%3%3");
    if (p == std::string::npos)
        return {};
    // The 8 skips "%3%3" and "poll": "%3%3poll12%4%42" gives "12". The length test is needed
    // because substr throws when its start lies past the end.
    const std::string rest = p + 8 <= tag.size() ? tag.substr(p + 8) : std::string();
    const size_t e = rest.find("%4%4");
    return e == std::string::npos ? std::string() : rest.substr(0, e);
}

int TagInputNumber(const std::string& tag)
{
    std::string rest;
    return After(tag, "%4%4", rest) ? LeadingNumber(CutBefore(rest, "%5%5")) : 0;
}

int TagQuestionNumber(const std::string& tag)
{
    std::string rest;
    return After(tag, "%5%5", rest) ? LeadingNumber(CutBefore(rest, "%6%6")) : 0;
}

std::string CutTagTail(const std::string& tag) { return CutBefore(tag, "%3%3"); }

std::string TagWithTail(const std::string& tag, int variable, int input, int item)
{
    // An older tail is cut first, so translating again replaces it: "1_age" with 4, 2 and 7
    // becomes "1_age%3%3poll4%4%42%5%57%6%6".
    return CutTagTail(tag) + "%3%3poll" + std::to_string(variable) + "%4%4" + std::to_string(input) + "%5%5" +
           std::to_string(item) + "%6%6";
}

std::string TrimmedListText(const std::vector<std::string>& lines)
{
    size_t n = lines.size();
    // Stops at the first line, so a list of blank lines keeps one; blank lines between filled ones
    // stay. {"a", "", "b", " "} gives a, an empty line and b.
    while (n > 1 && Trim(lines[n - 1]).empty())
        --n;
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        if (i)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}

// ---------------------------------------------------------------- control classes
const char* const PropFilled = "filled";
const char* const PropAutomaticNaming = "automaticnaming";
const char* const PropTipe = "tipe";
const char* const PropTest = "test";

namespace {
QVariant StreamingDefault(const char* name)
{
    const std::string n = name;
    if (n == PropFilled)
        return false;
    if (n == PropAutomaticNaming)
        return true;
    if (n == PropTipe)
        return 1;
    return 2;
}
bool IsBoolProperty(const char* name) { return std::string(name) == PropFilled || std::string(name) == PropAutomaticNaming; }
}  // namespace

QVariant SurveyControlProperty(const richtext::ControlData& d, const char* name)
{
    // The fallback is false or 0, not the streaming default: a tipe set to 1 is not stored and
    // therefore reads back as 0.
    return d.Extra(QString::fromLatin1(name), IsBoolProperty(name) ? QVariant(false) : QVariant(0));
}

void SetSurveyControlProperty(richtext::ControlData& d, const char* name, const QVariant& value)
{
    d.SetExtra(QString::fromLatin1(name), value, StreamingDefault(name));
}

void RegisterSurveyControlClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        using richtext::ControlKind;
        const std::pair<const char*, ControlKind> classes[] = {
            {"TLMDRadioButton", ControlKind::RadioButton}, {"TEdit", ControlKind::Edit},
            {"TPanel", ControlKind::Panel},               {"TMyComboBox", ControlKind::ComboBox},
            {"TLMDCheckBox", ControlKind::CheckBox},       {"TBitBtn", ControlKind::Button},
            {"Tenqspinedit", ControlKind::SpinEdit},       {"Tenqcombobox", ControlKind::ComboBox},
            {"Tenqtrackbar", ControlKind::TrackBar},       {"TENQMEMO", ControlKind::Memo},
            {"TenqEdit", ControlKind::Edit},               {"TComboBox", ControlKind::ComboBox},
            {"TMemo", ControlKind::Memo},                  {"TCheckBox", ControlKind::CheckBox},
        };
        for (const auto& [name, kind] : classes)
            richtext::RegisterControlClass(QString::fromLatin1(name), kind);
    });
}

bool TenqEditAccepts(int tipe, QChar ch)
{
    if (ch == QChar(8) || ch == QChar(127))
        return true;
    const bool digit = ch >= QChar('0') && ch <= QChar('9');
    if (tipe == 2)
        return digit || ch == QChar('-');
    if (tipe == 3)
        return digit || ch == QChar('-') || ch == QChar('.');
    return true;
}

// The numbers differ from those of TenqEditAccepts: whole numbers are field type 1 here and tipe 2
// there.
bool SurveyKeyPasses(int fieldType, QChar ch)
{
    const bool digit = ch >= QChar('0') && ch <= QChar('9');
    const bool base = digit || ch == QChar(8) || ch == QChar('\r') || ch == QChar(27) || ch == QChar('*') ||
                      ch == QChar('-');
    if (fieldType == 1)
        return base;
    if (fieldType == 2)
        return base || ch == QChar(',') || ch == QChar('.');
    return true;
}

}  // namespace stats
