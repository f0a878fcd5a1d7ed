// The two walks that write rich text: the overview of a book into a view, and one font name and
// background colour applied to every comment and assignment text (following linked books).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessonbook/model/book.h"
#include "lessonbook/model/walks.h"

namespace richtext {
class Document;
struct StyleSheet;
}  // namespace richtext

namespace lessonbook {

struct toverviewoptions {
    bool comments = false;
    bool links = false;
    bool followLinkedBooks = false;
    bool assignmentTexts = false;
};

// Appends the overview of the book's items to the view (the root is not written). Linked books
// are followed once (visited). The reader writes titles in styles 3 (top level) and 4, no summary
// lines and empty lines in place of labels.
void WriteBookOverview(const tstartplanning& book, const toverviewoptions& options, richtext::Document& view,
                       tvisited& visited, const tbookformat& format = FolioforgeFormat());

// Sets the font name of every text style; an empty name changes nothing.
void SetStyleFontNames(richtext::StyleSheet& sheet, const std::string& fontName);
// The view's background colour (0x00BBGGRR).
void SetRichViewColor(richtext::Document& view, int32_t colour);

// Applies the font name and background colour to the comments and/or the statistics and graphing
// assignment texts of every item, and to the linked books (each saved). Files that cannot be
// read are skipped; files are replaced only by complete new ones. The text colour is the
// caller's to apply. Returns the error of every file that could not be written (a read-only
// folder, a full disk), each left as it was, for the caller to show.
std::vector<std::string> ApplyFontAndBackground(tstartplanning& book, bool comments, bool assignmentTexts,
                                                richtext::Document& view, const std::string& fontName,
                                                int32_t textColour, int32_t backgroundColour, bool followLinkedBooks,
                                                tvisited& visited, const tbookformat& format = FolioforgeFormat());

}  // namespace lessonbook
