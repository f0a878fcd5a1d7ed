// HTML export. Hooks let a program write its own HTML for embedded controls (the web survey
// writes its inputs there), for the start of table cells (the cells' hints by default), and
// extra parts in the head and around the body.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "platform/richtext/richtext.h"

namespace richtext {

// What follows a cell's opening tag (see HtmlOptions::cellStart).
using HtmlCellStart = std::function<QString(const QTextTable*, const QTextTableCell&, bool hasContent)>;
// The layer's own start: the cell's hint for a cell with content; "<div>" + hint + "</div>" for
// an empty cell with a hint; "<br>" otherwise.
QString PlainHtmlCellStart(const QTextTableCell& cell, bool hasContent);
// The start every export uses whose options give none (a program's cells write their own
// elements); an empty one puts the plain start back.
void SetDefaultHtmlCellStart(HtmlCellStart start);

struct HtmlOptions {
    QString title;
    // Picture files: prefix + number + extension. Empty: SaveHtml names them after the page
    // ("<page>_img1.png"), so that two pages in one folder keep their own; ToHtml uses "img".
    QString imagePrefix;
    QString headExtra, bodyStartExtra, bodyEndExtra;
    // HTML of an embedded control; by default its text. Gets the control, its item tag and name.
    std::function<QString(const ControlData&, const QString& tag, const QString& name)> control;
    // What follows a cell's opening tag. For a cell with content it comes before the content;
    // for an empty cell it is all the cell holds. By default the one SetDefaultHtmlCellStart
    // installed, else PlainHtmlCellStart.
    HtmlCellStart cellStart;
};

struct HtmlPicture {
    QString fileName;             // prefix + number + extension, no folder
    std::vector<uint8_t> bytes;
};

// The page as UTF-8 text (one paragraph a line: "<p>text</p>" for plain paragraphs), and the
// picture files it refers to.
std::string ToHtml(const Document& doc, const HtmlOptions& options, std::vector<HtmlPicture>* pictures);
// Writes the page and its pictures (beside it, replacing files of the same names); when one of
// them cannot be written, none replaces its old file. Throws stream::io_error.
void SaveHtml(const Document& doc, const QString& path, const HtmlOptions& options);

QString HtmlEscape(const QString& s);

}  // namespace richtext
