#include "common/assignment/lesson.h"

#include <algorithm>
#include <filesystem>

#include "common/assignment/programtable.h"
#include "common/download/download.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"

namespace common {

namespace {

// The smallest question record: kind, document, title, colour, check byte, word count, name,
// child count and right count with every length 0. A child count is checked against it.
constexpr int64_t MinQuestionSize = 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4;
// A nesting this deep is no question set but a damaged one (and would exhaust the stack).
constexpr int MaxQuestionDepth = 1000;

void CopyDocument(const tRVF& from, tRVF& to) {
    to.Bytes() = from.Bytes();
    to.Seek(0);
}

void Flatten(tquestion& q, std::vector<tquestion*>& list) {
    for (auto& child : q.children) {
        child->fresh = true;
        child->visited = false;
        list.push_back(child.get());
        Flatten(*child, list);
    }
}

void RemoveBlanks(std::string& text) { std::erase(text, ' '); }

void ShowRefusal(const std::string& name, bool newer) {
    if (newer)
        common::ShowMessageBox(NewerLessonMessage(), "", common::mtWarning, common::mbOK);
    else
        common::ShowMessageBox(common::CannotBeReadMessage(name), "", common::mtError, common::mbOK);
}

// Reads the set with the messages of the loaders; a refused set keeps no root.
void ReadReported(tles& set, stream::Stream& s, const std::string& name) {
    try {
        set.ReadFromStream(s);
    } catch (const newer_lesson_error&) {
        ShowRefusal(name, true);
    } catch (const stream::read_error&) {
        ShowRefusal(name, false);
    }
    set.CollectQuestions();
}

}  // namespace

std::string NewerLessonMessage() { return AssignmentProgram().newerlessonmessage; }

int32_t AnswerFlags(const std::string& hint) { return rtl::StrToIntDef(hint, 0); }

std::string NormaliseAnswerText(const std::string& text, int32_t flags) {
    if (flags >= 4) return text;
    std::string t = flags > 1 ? rtl::AnsiUpperCase(text) : text;
    if (flags & 1) RemoveBlanks(t);
    return t;
}

bool AnswerTextToReal(const std::string& text, rtl::extended& value) {
    value = NoAnswerNumber;
    std::string t = text;
    RemoveBlanks(t);
    const char sep = rtl::DecimalSeparator();
    const char other = sep == ',' ? '.' : sep == '.' ? ',' : 0;
    if (other != 0) {
        const auto p = t.find(other);
        if (p != std::string::npos) t[p] = sep;
    }
    if (!t.empty() && t.back() == sep) t.pop_back();
    if (t.empty()) return false;
    bool negate = false;
    if (t.back() == '-') {
        t.pop_back();
        negate = true;
    }
    rtl::extended v = 0;
    if (!rtl::TryStrToFloat(t, v)) return false;
    value = negate ? -v : v;
    return true;
}

// ---------------------------------------------------------------- tquestion

std::unique_ptr<tquestion> tquestion::CreateFromStream(stream::Stream& s, int32_t version, int depth) {
    if (depth > MaxQuestionDepth) throw stream::read_error("question set nested too deeply");
    auto q = std::make_unique<tquestion>();
    q->kind = stream::ReadByte(s);
    ReadBlob(s, q->text);
    q->title = ReadLongString(s);
    q->colour = stream::ReadInt32(s);
    q->checkallowed = stream::ReadBool(s);
    const int32_t words = stream::ReadInt32(s);
    if (words < 0) throw stream::read_error("negative word count");
    if (words > 0) {
        s.Require(int64_t(words - 1) * 4);
        q->extrawords.emplace();
        for (int32_t i = 1; i < words; ++i) q->extrawords->push_back(ReadLongString(s));
    }
    q->name = ReadLongString(s);
    const int32_t childcount = stream::ReadInt32(s);
    if (childcount < 0) throw stream::read_error("negative child count");
    q->rightcount = stream::ReadInt32(s);
    if (version < 9) q->rightcount = 0;
    s.Require(int64_t(childcount) * MinQuestionSize);
    q->children.reserve(size_t(childcount));
    for (int32_t i = 0; i < childcount; ++i) q->children.push_back(CreateFromStream(s, version, depth + 1));
    CopyDocument(q->text, q->initialtext);
    if (q->title.empty()) q->title = q->name;
    return q;
}

void tquestion::ResetAnswer() {
    CopyDocument(initialtext, text);
    checked = false;
    fresh = true;
    visited = false;
}

void tquestion::CheckAnswers() {
    complete = true;
    allright = true;
    for (auto& a : answers) {
        if (!a.control) continue;
        switch (a.control->Kind()) {
            case tanswercontrol::tkind::Edit: {
                const int32_t flags = AnswerFlags(a.control->Hint());
                const std::string entered = a.control->Text();
                if (flags < 4) {
                    const std::string t = NormaliseAnswerText(entered, flags);
                    if (t.empty()) complete = false;
                    a.right = std::find(a.accepted.begin(), a.accepted.end(), t) != a.accepted.end();
                } else {
                    rtl::extended v = 0;
                    a.right = false;
                    if (AnswerTextToReal(entered, v)) {
                        for (const auto& acc : a.accepted) {
                            rtl::extended w = 0;
                            if (AnswerTextToReal(acc, w) && w == v) {
                                a.right = true;
                                break;
                            }
                        }
                    }
                }
                break;
            }
            case tanswercontrol::tkind::ChoiceList: {
                const int32_t index = a.control->ItemIndex();
                if (index == -1) complete = false;
                a.right = index == a.rightindex;
                break;
            }
            case tanswercontrol::tkind::WordLabel: {
                a.givenword = a.control->Text();
                if (a.givenword.empty()) complete = false;
                a.right = a.givenword == a.rightword;
                break;
            }
        }
        if (!a.right) allright = false;
        if (a.right)
            ++rightcount;
        else
            ++wrongcount;
    }
}

// ---------------------------------------------------------------- tles

void tles::ReadFromStream(stream::Stream& s) {
    const int32_t v = stream::ReadInt32(s);
    if (v > LessonVersion) throw newer_lesson_error();
    auto r = tquestion::CreateFromStream(s, v);
    r->name = RootQuestionName;
    std::array<tlesfont, 2> f;
    f[0] = ReadFontRecord(s);
    f[1] = ReadFontRecord(s);
    std::array<int32_t, 13> l{};
    for (auto& x : l) x = stream::ReadInt32(s);
    const uint8_t b = stream::ReadByte(s);
    std::array<int32_t, 3> e{};
    for (auto& x : e) x = stream::ReadInt32(s);
    l[12] = stream::ReadInt32(s);  // stored twice; the later one counts
    int32_t minimum = stream::ReadInt32(s);
    if (minimum < 10) minimum = 185;
    const int32_t last = stream::ReadInt32(s);
    const uint8_t finalbyte = v >= 11 ? stream::ReadByte(s) : 1;

    // The whole set was read: now it replaces what this one held.
    questions.clear();
    root = std::move(r);
    fonts = f;
    layout = l;
    layoutbyte = b;
    layoutextra = e;
    layoutminimum = minimum;
    layoutlast = last;
    layoutfinalbyte = finalbyte;
    version = v;
}

void tles::CollectQuestions() {
    questions.clear();
    if (root) Flatten(*root, questions);
    rightitems = 0;
    wrongitems = 0;
}

std::unique_ptr<tles> tles::CreateFromFile(const std::string& name) {
    stream::FileStream f(name, stream::FileStream::Mode::Read);
    auto set = std::make_unique<tles>();
    set->filename = name;
    std::string dir = std::filesystem::path(name).parent_path().string();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    set->folder = dir;
    ReadReported(*set, f, name);
    return set;
}

std::unique_ptr<tles> tles::CreateFromUrl(const std::string& address, const std::string& folder) {
    auto set = std::make_unique<tles>();
    set->folder = folder;
    stream::MemoryStream m;
    if (DownloadToStream(address, m)) ReadReported(*set, m, address);
    return set;
}

}  // namespace common
