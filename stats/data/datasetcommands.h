// The whole-data-set commands of the data table that need no window: the tab-separated text
// export, appending the cases of another data set (Merge) and appending blank cases.
#pragma once

#include <string>

#include "stats/data/dataset.h"

namespace stats {

// How the text export writes a case's field.
enum class ttextfieldform {
    named,      // "name:" + quote + display text + quote (the quote ' for text, memo and labels)
    namedmemo,  // as named, memo values unquoted (the survey's TXT file)
    bare,       // the display text alone (the older edition)
};

// The text export: a header line of the variable names (text and memo names in double quotes)
// and one line per case, every case, selected or not, of fields in the given form, separated by
// tabs, each line ended by CR LF; a line break or a tab inside a text is written as one blank, so
// that every case keeps one line and every value one field. spss: an answer-set variable with options gives one field per
// option, its text in the header and 1 or 0 (the option's letter among the case's answers) in
// the data lines. The bytes are the model's Windows-1252 text.
std::string TextExportBytes(const tsetup& dataset, bool spss, ttextfieldform form = ttextfieldform::named);
// Writes them through a temporary file renamed over the target, so that an older file of that
// name stays whole when writing fails. Throws stream::io_error.
void WriteTextExport(const tsetup& dataset, const std::string& path, bool spss,
                     ttextfieldform form = ttextfieldform::named);
// The proposed export name: the data set's file name without its last three characters + "txt"
// ("survey.tbn" gives "survey.txt", no name gives "txt").
std::string TextExportName(const std::string& name);
// The proposed export name of the data set for the save dialog (UTF-8): from its path where it
// has one, since its shown name is Windows-1252 text that may have lost letters, else from that
// name.
std::string TextExportName(const tsetup& dataset);

// Appends every case of `other` to `current` when both have as many variables, of equal kinds in
// equal order (names, labels and bounds are not compared; the current ones stay). Returns the
// refusal ("The number of variables is not equal", "Variable " + name + " are not equal") and
// changes nothing, or returns empty: then `other` has no cases left, the current variables'
// summaries are out of date and the data set is marked changed.
std::string MergeDataSet(tsetup& current, tsetup& other);

// Appends count copies of the blank case (none for count <= 0).
void AddBlankCases(tsetup& dataset, int count);

}  // namespace stats
