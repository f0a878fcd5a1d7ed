#include "stats/data/textimport.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/stream/stream.h"
#include "common/messages/messages.h"
#include "common/records/textlines.h"
#include "platform/codec/codec.h"
#include "stats/app/numbertext.h"

namespace stats {

namespace {

bool IsSeparator(const std::string& separators, char c) { return separators.find(c) != std::string::npos; }
bool IsQuote(char c) { return c == '"' || c == '\''; }

// What a column's fields allow: a number column keeps the most decimals seen, and whether every
// value so far is a whole number that an integer variable holds.
struct tcolumnguess {
    bool text = false;
    int decimals = 0;
    bool whole = true;
};

// The decimals a number text shows after its first point, else after its first comma.
int ShownDecimals(const std::string& field) {
    size_t at = field.find('.');
    if (at == std::string::npos) at = field.find(',');
    return at == std::string::npos ? 0 : int(field.size() - at - 1);
}

bool FitsWhole(extended x) { return x > LowestInteger && x < MissingInteger && x == rtl::Int(x); }

// The file's text as the model holds it. A file that starts with a UTF-8 byte-order mark, or is
// UTF-8 of characters the model's text has (as spreadsheet programs and web forms save), is
// turned into Windows-1252; any other file is read byte for byte as Windows-1252.
std::string ModelText(std::string text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) return codec::FromUtf8(std::string_view(text).substr(bom.size()));
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (plain) return text;
    // Converted once: the conversion that gives the text back whole is the text.
    std::string model = codec::FromUtf8(text);
    return codec::ToUtf8(model) == text ? model : text;
}

}  // namespace

std::string NextField(const std::string& line, int& p, const std::string& separators) {
    const int L = int(line.size());
    if (p > L) return std::string();
    auto at = [&](int i) { return line[size_t(i - 1)]; };
    const char c = at(p++);
    std::string field;
    if (!IsSeparator(separators, c)) {
        field += c;
        while (p <= L && !IsSeparator(separators, at(p))) field += at(p++);
        if (p <= L) ++p;
    } else if (c == ' ') {
        while (p <= L && at(p) == ' ') ++p;
        while (p <= L && at(p) != ' ') field += at(p++);
        if (p <= L) ++p;
    } else if (IsQuote(c)) {
        while (p <= L && at(p) != c) field += at(p++);
        if (p <= L) ++p;
        // Past the closing quote up to the next field: a tab or comma, or whichever separator
        // the user chose, so that a quoted field followed by ";" or a blank loses nothing after it.
        auto ends = [&](char d) { return d == '\t' || d == ',' || (!IsQuote(d) && IsSeparator(separators, d)); };
        while (p <= L && !ends(at(p))) ++p;
        if (p <= L) ++p;
    }
    // Any other separator (a tab, comma or semicolon) right here: the field before it is empty.
    while (p <= L && at(p) == ' ') ++p;
    return rtl::Trim(field);
}

std::unique_ptr<tsetup> ReadSeparatedLines(const std::vector<std::string>& lines, const std::string& separators,
                                           const std::string& missing, bool firstnames) {
    if (lines.empty()) throw std::runtime_error("the file holds no lines");
    auto ds = NewDataSet();

    // The first line makes the variables.
    const std::string head = rtl::Trim(lines[0]);
    int p = 1;
    do {
        std::string field = NextField(head, p, separators);
        std::string name;
        if (firstnames) {
            name = field;
        } else {
            name.push_back('V');  // built in place: g++ 12 warns falsely on a literal + string here
            name += rtl::IntToStr(ds->variables->Count() + 1);
        }
        auto v = tvariabele::Create(name, KindReal);
        v->decimals = 0;
        ds->variables->Add(std::move(v));
    } while (p <= int(head.size()));
    const int columns = ds->variables->Count();
    const size_t firstdata = firstnames ? 1 : 0;

    // Walks the fields of every data line that is not empty: fn(line number, column, field);
    // the fields of a line stop when it is used up.
    auto eachfield = [&](auto&& fn) {
        for (size_t li = firstdata; li < lines.size(); ++li) {
            const std::string line = rtl::Trim(lines[li]);
            if (line.empty()) continue;
            fn(li, -1, std::string());  // a new case
            int q = 1;
            for (int k = 0; k < columns && q <= int(line.size()); ++k) fn(li, k, NextField(line, q, separators));
        }
    };
    auto isvalue = [&](const std::string& field) { return !field.empty() && field != missing; };

    // Types and decimals.
    std::vector<tcolumnguess> guess(static_cast<size_t>(columns));
    eachfield([&](size_t, int k, const std::string& field) {
        if (k < 0 || !isvalue(field)) return;
        tcolumnguess& g = guess[size_t(k)];
        if (g.text) return;
        extended x = 0;
        std::string error;
        if (!TextToReal(field, x, error)) {
            g.text = true;
            return;
        }
        g.decimals = std::max(g.decimals, ShownDecimals(field));
        g.whole = g.whole && FitsWhole(x);
    });
    for (int k = 0; k < columns; ++k) {
        tvariabele& v = (*ds->variables)[k];
        const tcolumnguess& g = guess[size_t(k)];
        if (g.text) {
            v.kind = KindText;
        } else {
            v.decimals = int16_t(std::min(g.decimals, 32767));
            // A column without decimals is whole numbers, unless a value (written with an
            // exponent, or too large) would not survive as a 32-bit whole number.
            if (g.decimals == 0 && g.whole) v.kind = KindInteger;
        }
    }
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);

    // Values.
    tpersoon* c = nullptr;
    tgegrecord holder;
    eachfield([&](size_t, int k, const std::string& field) {
        if (k < 0) {
            c = &AddCase(*ds);
            return;
        }
        tvariabele& v = (*ds->variables)[k];
        const bool value = isvalue(field);
        extended x = MissingReal;
        std::string error;
        if (value && v.kind != KindText) TextToReal(field, x, error);
        switch (v.kind) {
            case KindInteger: holder.intvalue = value ? int32_t(rtl::Round(x)) : MissingInteger; break;
            case KindReal: holder.realvalue = value ? x : MissingReal; break;
            default:
                if (field.empty())
                    holder.textvalue.reset();
                else
                    holder.textvalue = field;
                break;
        }
        SetCaseValue(*ds, v, *c, holder);
    });
    ds->changed = false;
    return ds;
}

std::unique_ptr<tsetup> ReadSeparatedFile(const std::string& filename, const std::string& separators,
                                          const std::string& missing, bool firstnames) {
    // The file's bytes and its text are let go before the data set is built, so that a large
    // file is held once as lines while its cases are made.
    std::vector<std::string> lines;
    {
        std::vector<uint8_t> bytes = stream::ReadWholeFile(filename, MaxSeparatedFileBytes);
        std::string text(bytes.begin(), bytes.end());
        std::vector<uint8_t>().swap(bytes);
        lines = common::SplitTextLines(ModelText(std::move(text)));
    }
    return ReadSeparatedLines(lines, separators, missing, firstnames);
}

bool ImportTextData(const std::string& filename, const std::string& separators, const std::string& missing,
                    bool firstnames) {
    bool done = false;
    {
        common::tbusycursor busy;  // off again before either message
        try {
            auto ds = ReadSeparatedFile(filename, separators, missing, firstnames);
            for (tvariabele& v : *ds->variables) UpdateVariableSummary(*ds, v);
            CurrentDataSet = std::move(ds);
            done = true;
        } catch (const std::exception&) {
        }
    }
    if (done)
        common::ShowMessageBox("Import done", "", common::mtInformation, common::mbOK);
    else
        common::ShowMessageBox(ImportFailed, "", common::mtWarning, common::mbOK);
    return done;
}

}  // namespace stats
