// The word-processor document of one run: text, pictures, rich text and tables are appended at
// its end, and the whole document is written as OpenDocument text (Qt's document writer, with
// what that writer leaves out or gets wrong mended afterwards: the fonts of the runs, the borders,
// colours and widths of tables, the covered cells of merged ranges, horizontal lines, and the
// control characters XML forbids).
//
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

class QMimeData;
class QTextDocument;
namespace richtext {
class Document;
}

namespace office {

enum class talign { Unchanged, Left, Right, Centre };
enum class tline { None, Single, Dashed };

// One line of a table's grid; widths in points.
struct tborder {
    tline line = tline::None;
    double width = 0.5;
    bool operator==(const tborder&) const = default;
};

// A table for the word processor. Its lines are the lines of the grid, so a border given to
// one cell's side is the same line its neighbour shows: HLine(r, c) is the line above row r
// (r = Rows() is the bottom edge) under column c; VLine(r, c) the line left of column c
// (c = Cols() is the right edge) beside row r. Every line is absent at first.
class twordtable {
public:
    struct tcell {
        std::string text;
        talign align = talign::Unchanged;
        bool underline = false;
    };
    struct trange {
        int row1, col1, row2, col2;  // inclusive
    };
    enum class tside { Top, Left, Bottom, Right };

    // Throws office_error for fewer than one row or column.
    twordtable(int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // The cells and lines; out_of_range outside the table.
    tcell& Cell(int row, int col);
    const tcell& Cell(int row, int col) const;
    tborder& HLine(int row, int col);
    const tborder& HLine(int row, int col) const;
    tborder& VLine(int row, int col);
    const tborder& VLine(int row, int col) const;

    // Every line of the grid, outer and inner.
    void SetAllLines(const tborder& border);
    // One side of the range of cells (corners in either order); out_of_range outside the table.
    void SetSide(const trange& range, tside side, const tborder& border);
    // The range becomes one cell with the text of its top-left cell; false (and nothing merged)
    // for a range outside the table, a single cell, or one that overlaps an earlier merge.
    bool Merge(const trange& range);
    const std::vector<trange>& Merges() const { return merges_; }

    // Columns as wide as their texts (else the table fills the page width).
    bool fitcolumns = true;

private:
    int rows_, cols_;
    std::vector<tcell> cells_;
    std::vector<tborder> hlines_;  // (rows + 1) x cols
    std::vector<tborder> vlines_;  // rows x (cols + 1)
    std::vector<trange> merges_;
};

class tworddocument {
public:
    tworddocument();
    ~tworddocument();
    tworddocument(const tworddocument&) = delete;
    tworddocument& operator=(const tworddocument&) = delete;

    // Text at the end of the last paragraph; a line feed in it starts a new paragraph.
    void AddText(const std::string& text);
    // A paragraph mark at the end: what follows starts a new paragraph.
    void EndParagraph();
    // Each line followed by a paragraph mark.
    void AddLines(const std::vector<std::string>& lines);
    // The picture at the end, inline, at its size (96 dots per inch), made smaller to fit the
    // width of a page.
    void AddPicture(const QImage& picture);
    // Another document's content with its pictures, at the end.
    void AddDocument(const QTextDocument& source);
    void AddHtml(const QString& html);
    // The richest form the data holds: RTF, HTML, a picture, plain text. False when it holds
    // none of them (nothing is added).
    bool AddMimeData(const QMimeData& data);
    // The table at the end, followed by an empty paragraph.
    void AddTable(const twordtable& table);

    // The document as OpenDocument text; throws office_error when it cannot be written.
    std::vector<uint8_t> ToOdt() const;
    // Written to a temporary file beside the path and renamed over it; throws office_error.
    void SaveOdt(const std::string& path) const;

    const QTextDocument& Document() const;
    int TableCount() const { return int(tables_.size()); }

private:
    std::unique_ptr<richtext::Document> doc_;
    std::vector<twordtable> tables_;
};

// A rich-text document as OpenDocument text, completed as the word-processor document is: each
// run's font, the tables' borders, colours and widths, the horizontal lines. Throws office_error.
std::vector<uint8_t> ToOdt(const QTextDocument& doc);
void SaveOdt(const QTextDocument& doc, const std::string& path);

}  // namespace office
