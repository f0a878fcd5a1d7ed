#include "stats/survey/webanswers.h"

#include <QUtf8StringView>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/survey/answers.h"
#include "stats/survey/survey.h"

namespace stats {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view EntryStart = "    [";
constexpr std::string_view Separator = " => ";

struct tentry {
    std::string_view key;
    std::string_view value;
};

// "    [key] => value": the key up to the first "]"; an entry written without a value may have
// lost the blank after "=>".
std::optional<tentry> Entry(std::string_view line)
{
    if (line.substr(0, EntryStart.size()) != EntryStart)
        return std::nullopt;
    const size_t close = line.find(']', EntryStart.size());
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = line.substr(close + 1);
    tentry e{line.substr(EntryStart.size(), close - EntryStart.size()), {}};
    if (rest.substr(0, Separator.size()) == Separator)
        e.value = rest.substr(Separator.size());
    else if (rest != " =>")
        return std::nullopt;
    return e;
}

// Digits only, at most nine of them (a variable index or an option number).
std::optional<int> Number(std::string_view digits)
{
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The variable a value key names: the digits after its first "f", or else its first "c", or
// else its first "r".
std::optional<int> VariableOfKey(std::string_view key)
{
    size_t at = key.find('f');
    if (at == std::string_view::npos)
        at = key.find('c');
    if (at == std::string_view::npos)
        at = key.find('r');
    if (at == std::string_view::npos)
        return std::nullopt;
    return Number(key.substr(at + 1));
}

std::string Unescaped(std::string_view v)
{
    std::string out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char n = v[i + 1];
            if (n == '\\' || n == 'r' || n == 'n') {
                out += n == 'r' ? '\r' : n == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

// Every line break of an open answer as CR LF, the form the desktop's memo gives.
std::string CrLf(std::string_view v)
{
    std::string out;
    out.reserve(v.size() + 8);
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\r' || v[i] == '\n') {
            out += "\r\n";
            if (v[i] == '\r' && i + 1 < v.size() && v[i + 1] == '\n')
                ++i;
        } else {
            out += v[i];
        }
    }
    return out;
}

// One block's reading.
class tblockreader {
public:
    tblockreader(tenquete& survey, const twebanswerlines& file) : e_(survey), file_(file), L_(file.lines) {}

    // Reads the block opened at line `open`; returns the line after it.
    size_t Read(size_t open, twebreadcount& count)
    {
        const size_t n = L_.size();
        size_t i = open + 1;
        if (i >= n)
            return n;
        if (L_[i].find('[') == std::string::npos) {  // no entries: the block adds nothing
            while (i < n && L_[i] != ")")
                ++i;
            return i + 1;
        }
        tsetup& ds = *e_.dataSet;
        std::unique_ptr<tpersoon> c = ds.cases->NewItem();
        seen_.clear();
        limit_ = file_.escaped ? n : OldBlockEnd(open);
        if (!file_.escaped)
            IndexLaterKeys(i);
        bool refused = false;
        bool closed = false;
        while (i < n) {
            const std::string& line = L_[i];
            if (line == ")") {
                closed = true;
                break;
            }
            std::optional<tentry> entry = Entry(line);
            if (!entry) {  // nothing this reader knows: passed over
                ++i;
                continue;
            }
            seen_.insert(entry->key);
            size_t next = i + 1;
            if (!Take(*entry, *c, i, next, count, refused))
                break;
            i = next;
        }
        if (refused) {  // the rest of the block is passed over
            if (!file_.escaped)
                return std::min(limit_, n) + 1;
            while (i < n && L_[i] != ")")
                ++i;
            return i + 1;
        }
        if (!closed)
            return n;
        ds.cases->Add(std::move(c));
        ++count.added;
        return i + 1;
    }

private:
    tenquete& e_;
    const twebanswerlines& file_;
    const std::vector<std::string>& L_;
    std::unordered_set<std::string_view> seen_;
    std::unordered_map<std::string_view, size_t> lastOfKey_;
    size_t limit_ = 0;

    // In the old layout a ")" ends the block for certain only where the writer's trailer
    // follows: the end of the file, or an empty line and then the next block's "Array" or the
    // end (a ")" straight before "Array" counts too). Without such a line the first ")" counts.
    size_t OldBlockEnd(size_t open) const
    {
        const size_t n = L_.size();
        size_t first = n;
        for (size_t k = open + 1; k < n; ++k) {
            if (L_[k] == ")") {
                const bool sure = k + 1 >= n || L_[k + 1] == "Array" ||
                                  (L_[k + 1].empty() && (k + 2 >= n || L_[k + 2] == "Array" || L_[k + 2].empty()));
                if (sure)
                    return k;
                if (first == n)
                    first = k;
            } else if (first != n && L_[k] == "(") {
                break;  // the next block began without a sure end of this one
            }
        }
        return first;
    }

    // The last line of each key in the block: an entry whose key comes again later cannot be
    // the one the writer wrote (keys of a block are unique), so it is text of an open answer.
    void IndexLaterKeys(size_t from)
    {
        lastOfKey_.clear();
        for (size_t k = from; k < limit_ && k < L_.size(); ++k)
            if (std::optional<tentry> e = Entry(L_[k]))
                lastOfKey_[e->key] = k;
    }

    // Whether line k, which follows an open answer in the old layout, is the next entry rather
    // than a line of the answer's text.
    bool IsNextEntry(size_t k) const
    {
        std::optional<tentry> e = Entry(L_[k]);
        if (!e || seen_.count(e->key))
            return false;
        auto it = lastOfKey_.find(e->key);
        return it == lastOfKey_.end() || it->second == k;
    }

    // Handles one entry; `next` receives the line after what it read. False stops the block
    // (refused, or the user stopped the reading).
    bool Take(const tentry& entry, tpersoon& c, size_t at, size_t& next, twebreadcount& count, bool& refused)
    {
        tsetup& ds = *e_.dataSet;
        const int nvars = ds.variables->Count();
        const std::string value = file_.escaped ? Unescaped(entry.value) : std::string(entry.value);
        if (entry.key == "identifier") {
            if (value != e_.surveyId) {
                const int answer = common::ShowMessageBox("This data comes from a different survey\rContinue?", "",
                                                          common::mtWarning, common::mbYesNoCancel);
                if (answer != common::mrYes) {
                    refused = true;
                    count.stopped = answer != common::mrNo;
                    return false;
                }
            }
            return true;
        }
        if (entry.key == "tijd") {
            if (e_.dateVariable && nvars > 0 && IsTextKind((*ds.variables)[0].kind)) {
                tgegrecord h;
                h.textvalue = value;
                SetCaseValue(ds, (*ds.variables)[0], c, h);
            }
            return true;
        }
        const size_t underscore = entry.key.find('_');
        if (underscore != std::string_view::npos) {
            CheckCell(entry, underscore, value, c);
            return true;
        }
        const std::optional<int> index = VariableOfKey(entry.key);
        if (!index || *index >= nvars)
            return true;
        tvariabele& v = (*ds.variables)[*index];
        tgegrecord h;  // a fresh holder: a value that does not parse is missing, never the last one
        switch (v.kind) {
            case KindInteger:
            case KindLabels: {
                std::string error;
                if (!TextToInteger(value, h.intvalue, error))
                    h.intvalue = MissingInteger;
                break;
            }
            case KindReal: {
                std::string error;
                if (!TextToReal(value, h.realvalue, error))
                    h.realvalue = MissingReal;
                break;
            }
            case KindText:
                h.textvalue = value;
                break;
            case KindMemo:
                h.textvalue = CrLf(file_.escaped ? value : OldOpenAnswer(value, at, next));
                break;
            default:
                return true;
        }
        SetCaseValue(ds, v, c, h);
        return true;
    }

    // An open answer of the old layout: its entry's value and the lines after it up to the next
    // entry or the block's end, joined by CR LF.
    std::string OldOpenAnswer(std::string text, size_t at, size_t& next) const
    {
        size_t k = at + 1;
        for (; k < L_.size() && k != limit_; ++k) {
            if (L_[k].substr(0, EntryStart.size()) == EntryStart && IsNextEntry(k))
                break;
            text += "\r\n";
            text += L_[k];
        }
        next = k;
        return text;
    }

    // "k<v>_<i>" with "1" checked (the last non-blank character) adds option i (one the variable
    // has) to the answer set v; a one-cell table's yes-no variable takes 1 for checked and 2 for not.
    void CheckCell(const tentry& entry, size_t underscore, const std::string& value, tpersoon& c)
    {
        tsetup& ds = *e_.dataSet;
        const std::optional<int> index = Number(entry.key.substr(1, underscore - 1));
        const std::optional<int> option = Number(entry.key.substr(underscore + 1));
        if (entry.key[0] != 'k' || !index || !option || *index >= ds.variables->Count())
            return;
        const std::string mark = rtl::TrimRight(value);
        const char last = mark.empty() ? 0 : mark.back();
        tvariabele& v = (*ds.variables)[*index];
        tgegrecord h;
        if (v.kind == KindAnswerSet) {
            const int member = CheckCellMember(*option);
            if (last != '1' || *option < 1 || *option > v.options().Count() || member > 63)
                return;
            LoadCaseValue(&ds, v, &c, h);
            h.answers |= uint64_t(1) << member;
        } else if (v.kind == KindLabels && *option == 1 && (last == '1' || last == '2')) {
            h.intvalue = last - '0';
        } else {
            return;
        }
        SetCaseValue(ds, v, c, h);
    }
};

bool StartsNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && rtl::SameText(s.substr(0, prefix.size()), prefix);
}

// A key fit for a request header: printable ASCII without blanks.
bool PlainKey(std::string_view key)
{
    if (key.empty() || key.size() > 256)
        return false;
    for (unsigned char ch : key)
        if (ch <= ' ' || ch >= 0x7F)
            return false;
    return true;
}


}  // namespace

twebanswerlines SplitWebAnswers(std::string_view bytes)
{
    twebanswerlines out;
    std::string text;
    if (QUtf8StringView(bytes.data(), qsizetype(bytes.size())).isValidUtf8())
        text = codec::FromUtf8(bytes);
    else
        text.assign(bytes);
    std::string_view rest(text);
    bool first = true;
    while (!rest.empty()) {
        const size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first && line == WebAnswersGuard)
            out.escaped = true;
        else
            out.lines.emplace_back(line);
        first = false;
    }
    return out;
}

twebreadcount ReadWebAnswers(tenquete& survey, const twebanswerlines& file)
{
    twebreadcount count;
    if (!survey.dataSet)
        return count;
    tblockreader reader(survey, file);
    size_t i = 1;
    while (i < file.lines.size() && !count.stopped) {
        if (file.lines[i] == "(")
            i = reader.Read(i, count);
        else
            ++i;
    }
    return count;
}

std::string WebExportAddress(const std::string& field)
{
    std::string a = rtl::Trim(field);
    if (!(StartsNoCase(a, "http://") || StartsNoCase(a, "https://") || StartsNoCase(a, "http:\\\\") ||
          StartsNoCase(a, "https:\\\\")))
        a = "https://" + a;
    if (a.back() != '/' && a.back() != '\\')
        a += '/';
    a += "export.php";
    common::IsWebAddress(a);  // backslashes to slashes
    return a;
}

std::string WebKeyFile(const std::string& surveyFile)
{
    return surveyFile + ".webkey";
}

std::string ReadWebKey(const std::string& surveyFile)
{
    if (surveyFile.empty())
        return {};
    std::ifstream in(WebKeyFile(surveyFile), std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    line = rtl::Trim(line);
    return PlainKey(line) ? line : std::string();
}

std::string RenamedDataFileName(const std::string& path)
{
    const std::string ext = fs::path(path).extension().string();  // with its point
    for (int n = 1;; ++n) {
        std::string candidate = path + std::to_string(n) + ext;
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec)
            return candidate;
        if (n > 100000)
            return {};
    }
}

bool ImportWebAnswers(tenquete& e, const twebimportrequest& request)
{
    if (!e.dataSet)
        return false;
    std::string bytes;
    std::string localFile;
    if (request.web) {
        const std::string field = rtl::Trim(request.address);
        std::string address = WebExportAddress(field);
        const std::string shown = address;
        std::string checked = address;
        if (field.empty() || !common::IsWebAddress(checked)) {
            common::ShowMessageBox("File " + shown + " does not exist", "", common::mtWarning, common::mbOK);
            return false;
        }
        std::string key = ReadWebKey(e.fileName);
        if (key.empty()) {
            std::string typed;
            if (!common::AskText("Import data", "Export key of the web version", typed))
                return false;
            key = rtl::Trim(typed);
            if (!PlainKey(key)) {
                common::ShowMessageBox("File " + shown + " does not exist", "", common::mtWarning, common::mbOK);
                return false;
            }
        }
        stream::MemoryStream s;
        bool ok;
        {
            common::tbusycursor busy;
            ok = common::DownloadToStream(codec::ToUtf8(checked), s, {"X-Export-Key: " + key});
        }
        if (!ok) {
            common::ShowMessageBox("File " + shown + " does not exist", "", common::mtWarning, common::mbOK);
            return false;
        }
        bytes.assign(reinterpret_cast<const char*>(s.Bytes().data()), s.Bytes().size());
        if (field != e.webAddress) {
            e.webAddress = field;
            e.changed = true;
        }
    } else {
        localFile = rtl::Trim(request.file);
        std::error_code ec;
        if (localFile.empty() || !fs::is_regular_file(localFile, ec)) {
            common::ShowMessageBox("File " + codec::FromUtf8(localFile) + " does not exist", "", common::mtWarning,
                                   common::mbOK);
            return false;
        }
        std::ifstream in(localFile, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            common::ShowMessageBox("File " + codec::FromUtf8(localFile) + " does not exist", "", common::mtWarning,
                                   common::mbOK);
            return false;
        }
    }
    tsetup& ds = *e.dataSet;
    // The old cases go only when new ones took their place: a file of another survey, or one
    // that holds no answers, leaves the answers read before as they were.
    const int old = ds.cases->Count();
    const twebreadcount count = ReadWebAnswers(e, SplitWebAnswers(bytes));
    if (request.deleteOld && old > 0 && count.added > 0) {
        std::vector<std::unique_ptr<tpersoon>> added;
        while (ds.cases->Count() > old)
            added.push_back(ds.cases->Extract(ds.cases->Count() - 1));
        ds.cases->Clear();
        for (auto it = added.rbegin(); it != added.rend(); ++it)
            ds.cases->Add(std::move(*it));
        ds.changed = true;
    }
    // Cases that came in must be saved with the survey, wherever they came from.
    if (count.added > 0)
        e.changed = true;
    const std::string added = "Added " + std::to_string(count.added) + " persons";
    if (!request.web && count.added > 0 && rtl::SameText(fs::path(localFile).filename().string(), "datafile.txt")) {
        const std::string renamed = RenamedDataFileName(localFile);
        std::error_code ec;
        if (!renamed.empty())
            fs::rename(localFile, renamed, ec);
        if (!renamed.empty() && !ec) {
            common::ShowMessageBox("File " + codec::FromUtf8(localFile) + " is renamed to " + codec::FromUtf8(renamed) +
                                       "\r\n" + added,
                                   "", common::mtInformation, common::mbOK);
            return true;
        }
    }
    common::ShowMessageBox(added, "", common::mtInformation, common::mbOK);
    return true;
}

}  // namespace stats
