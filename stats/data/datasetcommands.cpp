#include "stats/data/datasetcommands.h"

#include <charconv>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/data/variable.h"

namespace stats {

namespace {

bool QuotedInLines(int kind, ttextfieldform form) {
    if (form == ttextfieldform::bare) return false;
    return kind == KindText || kind == KindLabels || (form == ttextfieldform::named && kind == KindMemo);
}

// The option fields of the SPSS style: an answer-set variable with at least one option.
bool OptionFields(const tvariabele& v, bool spss) { return spss && v.kind == KindAnswerSet && !v.options().Empty(); }

// Appends a field's text on one line: a line break (CR LF, CR or LF) or a tab inside a value would
// split its case or its field, so each becomes one blank.
void AppendExportField(std::string& out, const std::string& text) {
    if (text.find_first_of("\r\n\t") == std::string::npos) {
        out += text;
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
        out += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
}

bool HasAnswerCode(uint64_t answers, char code) {
    const size_t bit = AnswerCodes.find(code);
    return bit != std::string::npos && bit < 64 && (answers >> bit & 1) != 0;
}

}  // namespace

std::string TextExportBytes(const tsetup& dataset, bool spss, ttextfieldform form) {
    const tvarlist& vars = *dataset.variables;
    std::string out;
    bool first = true;
    auto field = [&](const std::string& text) {
        if (!first) out += '\t';
        AppendExportField(out, text);
        first = false;
    };
    for (const tvariabele& v : vars) {
        if (OptionFields(v, spss))
            for (const tmultipunt& o : v.options()) field(o.text);
        else if (IsTextKind(v.kind))
            field('"' + v.name + '"');
        else
            field(v.name);
    }
    out += "\r\n";
    // Per variable the fixed part of its field ("name:" and the quote) once, not per case.
    struct tfield {
        const tvariabele* v;
        std::string prefix;
        const char* quote;
        bool options;
        bool plaininteger;  // an integer without shown labels: its digits straight from the case
    };
    std::vector<tfield> fields;
    for (const tvariabele& v : vars) {
        const char* quote = QuotedInLines(v.kind, form) ? "'" : "";
        const bool plain = v.kind == KindInteger && !(v.showlabels && v.labels().Count() > 0);
        std::string prefix = form == ttextfieldform::bare ? std::string() : v.name + ":" + quote;
        fields.push_back({&v, std::move(prefix), quote, OptionFields(v, spss), plain});
    }
    out.reserve(out.size() + size_t(dataset.cases->Count()) * (fields.size() * 12 + 2));
    char digits[16];
    for (const tpersoon& c : *dataset.cases) {
        first = true;
        for (const tfield& f : fields) {
            const tvariabele& v = *f.v;
            if (f.options) {
                const uint64_t answers = CaseAnswers(v, c);
                for (const tmultipunt& o : v.options()) field(HasAnswerCode(answers, o.code) ? "1" : "0");
                continue;
            }
            if (!first) out += '\t';
            first = false;
            out += f.prefix;
            if (f.plaininteger) {
                const int32_t value = CaseInteger(v, c);
                if (value == BlankInteger) {
                    out += '*';
                } else {
                    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
                    out.append(digits, end);
                }
            } else {
                bool nottext = false, asnumber = false;
                AppendExportField(out, CaseValueText(&dataset, &v, &c, nottext, asnumber));
            }
            out += f.quote;
        }
        out += "\r\n";
    }
    return out;
}

void WriteTextExport(const tsetup& dataset, const std::string& path, bool spss, ttextfieldform form) {
    const std::string bytes = TextExportBytes(dataset, spss, form);
    stream::SaveFileAtomic(path, bytes.data(), bytes.size());
}

std::string TextExportName(const std::string& name) {
    return name.substr(0, name.size() > 3 ? name.size() - 3 : 0) + "txt";
}

std::string TextExportName(const tsetup& dataset) {
    return TextExportName(dataset.path.empty() ? codec::ToUtf8(dataset.name) : dataset.path);
}

std::string MergeDataSet(tsetup& current, tsetup& other) {
    tvarlist& mine = *current.variables;
    const tvarlist& theirs = *other.variables;
    if (mine.Count() != theirs.Count()) return "The number of variables is not equal";
    for (int i = 0; i < mine.Count(); ++i)
        if (mine[i].kind != theirs[i].kind) return "Variable " + theirs[i].name + " are not equal";
    // Equal kinds in equal order lay the records out alike; a list laid out otherwise (which no
    // reader makes) is refused rather than read through the wrong offsets.
    for (int i = 0; i < mine.Count(); ++i)
        if (mine[i].offset != theirs[i].offset) return "Variable " + theirs[i].name + " are not equal";
    if (mine.recordsize != theirs.recordsize) return "The number of variables is not equal";

    for (tvariabele& v : mine) v.summaryvalid = false;
    auto& from = other.cases->Items();
    current.cases->Reserve(current.cases->Count() + int(from.size()));
    for (auto& c : from) {
        if (!c->selected()) ++current.deselectedcount;
        current.cases->Add(std::move(c));
    }
    from.clear();
    other.deselectedcount = 0;
    current.firststatsvalid = false;
    current.firstclassesvalid = false;
    current.secondstatsvalid = false;
    current.secondclassesvalid = false;
    current.changed = true;
    return {};
}

void AddBlankCases(tsetup& dataset, int count) {
    for (int i = 0; i < count; ++i) AddCase(dataset);
}

}  // namespace stats
