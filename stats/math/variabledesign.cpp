/*
 * Checks the variables of a design before it is accepted and writes them out as text lines. The
 * check goes over the list twice, names and kinds first and definitions second, so label lists are
 * tidied only once each variable has a kind and a name of its own. The first fault ends the check
 * and its message goes back to the caller. The listing only reads the variables and returns its
 * lines.
 */
#include "stats/math/variabledesign.h"

#include "platform/rtl/rtl.h"
#include "stats/app/edition.h"
#include "stats/data/grouping.h"
#include "stats/math/variableops.h"

namespace stats {

std::string KindName(int kind) {
    switch (kind) {
        case KindInteger: return "Integer";
        case KindReal: return "Number";
        case KindAnswerSet: return "Multiple-response";
        case KindText: return "Text";
        case KindLabels: return "Label";
        case KindMemo: return "Memo";
        default: return std::string();
    }
}

// Not a pure check: label lists are changed in place, and those changes stay when a later variable
// fails in the second pass. The message is overwritten on success too, by an empty one.
bool CheckVariableList(tvarlist& variables, std::string& message) {
    const int n = variables.Count();
    for (int i = 0; i < n; ++i) {
        const tvariabele& v = variables[i];
        if (v.name.empty()) {
            message = "Variable number " + rtl::IntToStr(i + 1) + " has no name.";
            return false;
        }
        const std::string upper = rtl::AnsiUpperCase(v.name);
        // Only earlier variables are compared, so the later of two equal names is reported: with
        // Age and AGE the message names AGE.
        for (int j = 0; j < i; ++j)
            if (rtl::AnsiUpperCase(variables[j].name) == upper) {
                message = "Name" + v.name + " occurs more than once. Choose another name";
                return false;
            }
        if (v.kind == KindNone) {
            message = "Type of variable  " + v.name + " " + "is unknown. ";
            return false;
        }
    }
    for (tvariabele& v : variables) {
        if (v.kind == KindLabels) {
            tlabellist& labels = v.labels();
            auto& items = labels.Items();
            std::erase_if(items, [](const auto& l) { return l->value == MissingInteger; });
            SortLabelList(labels);
        }
        if (!CheckVariableDefinition(v, message)) return false;
    }
    message.clear();
    return true;
}

namespace {

// The class boundaries of an integer or real variable, when its grouping has a fixed division
// with both a start and a width, or a free division with at least two boundaries.
bool CuttingPoints(const tvariabele& v, std::string& text) {
    // The text is written only when the result is true.
    if (v.kind != KindInteger && v.kind != KindReal) return false;
    const tindeling& g = *v.grouping;
    const int decimals = v.kind == KindInteger ? 0 : VariableDecimals(v);
    if (g.division == 0 && g.fixed.start != MissingReal && g.fixed.width != MissingReal) {
        text = g.fixed.BoundsText(decimals);
        return true;
    }
    if (g.division == 1 && g.free.Count() >= 2) {
        text = g.free.geefall_tekst();
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> VariableListLines(const std::string& title, const tvarlist& variables,
                                           const tvariablelistoutput& output, const std::string& date) {
    std::vector<std::string> lines;
    lines.push_back("Set-up file for  " + title + "  " + rtl::IntToStr(variables.Count()) + " " + "Variables" +
                    ". " + Edition().setupdateword + " " + date);
    lines.push_back(std::string("Nos.   Name \tType ") + (output.comments ? std::string(" ") + "\t" + "Comment" : ""));
    // The range is cut to the list: 0 to 9 over four variables writes numbers 1 to 4.
    for (int n = std::max(output.from, 1); n <= output.to && n <= variables.Count(); ++n) {
        const tvariabele& v = variables[n - 1];
        std::string line = rtl::Format("%4d\t %s \t %s ", {n, v.name, KindName(v.kind)});
        if (output.comments) line += "\t " + v.description;
        lines.push_back(line);
        if (output.labels) {
            // An answer set without options gets no Labels line; a labels variable gets one even
            // when its list is empty.
            if (v.kind == KindAnswerSet && v.options().Count() > 0)
                lines.push_back("\t\tLabels: " + OptionsText(v.options()));
            else if (v.kind == KindLabels)
                lines.push_back("\t\tLabels: " + LabelsText(v.labels()));
        }
        std::string points;
        if (output.cuttingpoints && CuttingPoints(v, points)) lines.push_back("\t\tCutting points " + points);
    }
    return lines;
}

}  // namespace stats
