#include "platform/office/workbook.h"

#include <locale.h>

#include <algorithm>
#include <memory>

#include <QString>
#include <QStringList>
#include <xlsxwriter.h>

#include "platform/office/office.h"
#include "platform/stream/stream.h"

namespace office {

namespace {

// The first characters of a UTF-8 text, never cutting a character in two.
std::string CutUtf8(const std::string& s, int maxchars)
{
    int chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == maxchars) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

std::string LowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Excel's standard width of a column, in characters of the default font.
constexpr double StandardWidth = 8.43;
constexpr double MaxWidth = 255;

// The characters a value needs: a text its longest line, a number its shortest text (as the
// application shows it in a column wide enough).
int ShownLength(const std::variant<std::string, double>& value)
{
    if (const double* v = std::get_if<double>(&value)) return int(QString::number(*v, 'g', 15).size());
    int longest = 0;
    for (const QString& line : QString::fromStdString(std::get<std::string>(value)).split('\n'))
        longest = std::max(longest, int(line.size()));
    return longest;
}

// The library writes numbers and column widths with the C library's printf, which follows the
// user's locale (a decimal comma on a Dutch desktop) while the file format always wants a point:
// while one lives, this thread writes numbers in the C locale.
class ClassicNumbers {
public:
    ClassicNumbers() : classic_(newlocale(LC_NUMERIC_MASK, "C", locale_t(0)))
    {
        if (classic_ != locale_t(0)) old_ = uselocale(classic_);
    }
    ~ClassicNumbers()
    {
        if (classic_ == locale_t(0)) return;
        uselocale(old_);
        freelocale(classic_);
    }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    locale_t classic_;
    locale_t old_ = locale_t(0);
};

}  // namespace

int tworkbook::AddSheet(const std::string& name)
{
    if (name.empty() || QString::fromStdString(name).size() > 31 ||
        name.find_first_of("[]:*?/\\") != std::string::npos)
        throw office_error("A sheet cannot be named \"" + name + "\"");
    for (const tsheet& s : sheets_)
        if (LowerAscii(s.name) == LowerAscii(name)) throw office_error("The workbook has a sheet \"" + name + "\" already");
    sheets_.push_back(tsheet{name, {}});
    current_ = int(sheets_.size()) - 1;
    return current_;
}

const std::string& tworkbook::SheetName(int index) const
{
    return sheets_.at(size_t(index)).name;
}

tworkbook::tsheet& tworkbook::CurrentSheet(int row, int col)
{
    if (current_ < 0) throw office_error("The workbook has no sheet");
    if (row < 0 || row >= MaxRows || col < 0 || col >= MaxCols)
        throw office_error("The data do not fit on a sheet (at most 1048576 rows and 16384 columns)");
    return sheets_[size_t(current_)];
}

void tworkbook::SetText(int row, int col, const std::string& text)
{
    tsheet& s = CurrentSheet(row, col);
    if (text.empty())
        s.cells.erase({row, col});
    else
        s.cells[{row, col}] = CutUtf8(QString::fromUtf8(text.data(), qsizetype(text.size())).toStdString(), MaxTextLength);
}

void tworkbook::SetNumber(int row, int col, double value)
{
    CurrentSheet(row, col).cells[{row, col}] = value;
}

void tworkbook::Save(const std::string& path) const
{
    if (sheets_.empty()) throw office_error("The workbook has no sheet");
    // The library writes the file itself, into the temporary file that replaces the old one.
    std::unique_ptr<stream::AtomicFile> file;
    try {
        file = std::make_unique<stream::AtomicFile>(path);
    } catch (const stream::io_error& e) {
        throw office_error(e.what());
    }
    const ClassicNumbers classic;
    lxw_workbook* wb = workbook_new(file->TemporaryPath().c_str());
    if (!wb) throw office_error("The workbook cannot be written to " + path);
    lxw_error error = LXW_NO_ERROR;
    for (const tsheet& s : sheets_) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.c_str());
        if (!ws) {
            error = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        // Columns wide enough for their values (never narrower than the standard width).
        std::map<int, int> lengths;
        for (const auto& [at, value] : s.cells) lengths[at.second] = std::max(lengths[at.second], ShownLength(value));
        for (const auto& [col, length] : lengths) {
            const double width = std::min(MaxWidth, length + 1.5);
            if (width > StandardWidth) worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), width, nullptr);
        }
        for (const auto& [at, value] : s.cells) {
            const lxw_error e = std::holds_alternative<std::string>(value)
                                    ? worksheet_write_string(ws, lxw_row_t(at.first), lxw_col_t(at.second),
                                                             std::get<std::string>(value).c_str(), nullptr)
                                    : worksheet_write_number(ws, lxw_row_t(at.first), lxw_col_t(at.second),
                                                             std::get<double>(value), nullptr);
            if (e != LXW_NO_ERROR && error == LXW_NO_ERROR) error = e;
        }
    }
    if (current_ >= 0) {
        if (lxw_worksheet* active = workbook_get_worksheet_by_name(wb, sheets_[size_t(current_)].name.c_str()))
            worksheet_activate(active);
    }
    const lxw_error closed = workbook_close(wb);
    if (error == LXW_NO_ERROR) error = closed;
    if (error != LXW_NO_ERROR)
        throw office_error(std::string("The workbook cannot be written: ") + lxw_strerror(error));
    try {
        file->Commit();
    } catch (const stream::io_error& e) {
        throw office_error(e.what());
    }
}

}  // namespace office
