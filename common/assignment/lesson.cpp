/*
 * Turns the byte stream of a question set into a tree of questions and back, and scores the
 * answers given on a page. Loading runs from CreateFromFile or CreateFromUrl through ReadReported
 * to ReadFromStream, which reads the tree recursively; CollectQuestions then builds a flat list of
 * raw pointers into that tree. The list must be rebuilt whenever the tree is replaced or its nodes
 * change. Checking compares the controls attached to a question with its stored answers, using the
 * same normalising and number parsing for entered and accepted values. Writing follows the reading
 * order field by field, so a change to one side needs the same change in the other.
 */
#include "common/assignment/lesson.h"

#include <algorithm>
#include <filesystem>
#include <QList>
#include <QString>

#include "common/assignment/programtable.h"
#include "common/download/download.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"

namespace common {

namespace {

// The smallest question record: kind, document, title, colour, check byte, word count, name,
// child count and answer count with every length 0. A child count is checked against it.
constexpr int64_t MinQuestionSize = 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4;
// A nesting this deep is no question set but a damaged one (and would exhaust the stack).
constexpr int MaxQuestionDepth = 1000;

// Copies the bytes and rewinds the target, so its next reader starts at the beginning whatever the
// position of the source.
void CopyDocument(const tRVF& from, tRVF& to) {
    to.Bytes() = from.Bytes();
    to.Seek(0);
}

// Lists each question before its own children: a root holding A (with child A1) and B gives A, A1,
// B. The pointers stay owned by the tree and are valid only while its nodes live.
void Flatten(tquestion& q, std::vector<tquestion*>& list) {
    for (auto& child : q.children) {
        child->fresh = true;
        child->visited = false;
        list.push_back(child.get());
        Flatten(*child, list);
    }
}

void RemoveBlanks(std::string& text) { std::erase(text, ' '); }

// The newer-version text comes from the program's table and leaves the name out; only the damage
// message mentions the file or address.
void ShowRefusal(const std::string& name, bool newer) {
    if (newer)
        common::ShowMessageBox(NewerLessonMessage(), "", common::mtWarning, common::mbOK);
    else
        common::ShowMessageBox(common::CannotBeReadMessage(name), "", common::mtError, common::mbOK);
}

// Reads the set with the messages of the loaders; a refused set keeps no root.
void ReadReported(tles& set, stream::Stream& s, const std::string& name) {
    // A newer version has its own exception type because the user sees a warning for it, not an
    // error. Exceptions of other types pass on to the caller.
    try {
        set.ReadFromStream(s);
    } catch (const newer_lesson_error&) {
        ShowRefusal(name, true);
    } catch (const stream::read_error&) {
        ShowRefusal(name, false);
    }
    // Runs after a refusal too: without a root the list becomes empty, so Playable() returns
    // false.
    set.CollectQuestions();
}

}  // namespace

std::string NewerLessonMessage() { return AssignmentProgram().newerlessonmessage; }

int32_t AnswerFlags(const std::string& hint) { return rtl::StrToIntDef(hint, 0); }

// Flags 1 removes spaces and keeps the case, 2 raises the case and keeps spaces, 3 does both: "a
// b" becomes "ab", "A B" and "AB". Flags 0 changes nothing, so case and spaces then count in the
// comparison.
std::string NormaliseAnswerUtf8(const std::string& utf8, int32_t flags) {
    if (flags >= 4) return utf8;
    std::string t = utf8;
    if (flags > 1) {
        // Letters of Windows-1252 take its upper case, as the documents' texts do; the others
        // (Greek, other scripts) their own.
        QString upper;
        // Works on whole code points, not UTF-16 units, so a letter outside the basic plane is not
        // split. A negative result of UnicodeToChar marks a letter that Windows-1252 lacks.
        for (char32_t u : QString::fromStdString(utf8).toUcs4()) {
            const int b = codec::UnicodeToChar(u);
            u = b >= 0 ? codec::CharToUnicode(uint8_t(rtl::AnsiUpperCase(std::string(1, char(b)))[0])) : QChar::toUpper(u);
            upper += QString::fromUcs4(&u, 1);
        }
        t = upper.toStdString();
    }
    if (flags & 1) RemoveBlanks(t);
    return t;
}

// The text is in the 8-bit code page of the documents; going through UTF-8 lets both forms share
// one set of rules.
std::string NormaliseAnswerText(const std::string& text, int32_t flags) {
    return codec::FromUtf8(NormaliseAnswerUtf8(codec::ToUtf8(text), flags));
}

// The value is set to the missing number first, so every false return leaves it there. With a
// decimal comma, "1.5" is read as "1,5", "7," as 7 and "3-" as -3.
bool AnswerTextToReal(const std::string& text, rtl::extended& value) {
    value = NoAnswerNumber;
    std::string t = text;
    RemoveBlanks(t);
    const char sep = rtl::DecimalSeparator();
    // The sign to be exchanged for the system's own; 0 when the system uses neither comma nor
    // point, and then nothing is exchanged.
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
    // The root has depth 0, and the check comes before any byte of the question is read, so
    // damaged data cannot drive the recursion further.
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
        // Each text takes at least its 4-byte length, so a count of 3 (two texts) needs 8 bytes
        // left. A huge count in a damaged file fails here, before the loop.
        s.Require(int64_t(words - 1) * 4);
        // The list is created even for a count of 1, which means present but empty; WriteToStream
        // keeps that apart from an absent list.
        q->extrawords.emplace();
        for (int32_t i = 1; i < words; ++i) q->extrawords->push_back(ReadLongString(s));
    }
    q->name = ReadLongString(s);
    const int32_t childcount = stream::ReadInt32(s);
    if (childcount < 0) throw stream::read_error("negative child count");
    q->answercount = stream::ReadInt32(s);
    // The field is present in older files as well, so it has to be read before its value is
    // dropped; skipping the read would shift everything after it.
    if (version < 9) q->answercount = 0;
    // Done before reserve so that a damaged count cannot cause a huge allocation: 10 children need
    // at least 300 bytes. The 64-bit product cannot overflow.
    s.Require(int64_t(childcount) * MinQuestionSize);
    q->children.reserve(size_t(childcount));
    for (int32_t i = 0; i < childcount; ++i) q->children.push_back(CreateFromStream(s, version, depth + 1));
    CopyDocument(q->text, q->initialtext);
    // The root's name is replaced after reading and its label is never shown: it keeps its own,
    // so that a set written and read again is the same set.
    if (q->title.empty() && depth > 0) q->title = q->name;
    return q;
}

std::unique_ptr<tquestion> tquestion::Create() {
    auto q = std::make_unique<tquestion>();
    q->kind = 3;
    q->colour = NewPageColour;
    return q;
}

// The working text of the source becomes the initial text of the copy too, so ResetAnswer on the
// copy returns to the page as it was when copied, not as it was first read.
std::unique_ptr<tquestion> tquestion::CreateCopy(const tquestion& q, bool withchildren) {
    auto c = std::make_unique<tquestion>();
    c->kind = q.kind;
    CopyDocument(q.text, c->text);
    CopyDocument(q.text, c->initialtext);
    c->title = q.title;
    c->colour = q.colour;
    c->checkallowed = q.checkallowed;
    c->answercount = q.answercount;
    c->extrawords = q.extrawords;
    c->name = q.name;
    c->active = q.active;
    if (withchildren)
        for (const auto& child : q.children) c->children.push_back(CreateCopy(*child, true));
    return c;
}

// Stores the working text, not the initial one, so answers left in the page go into the file. Both
// counts come before the children, as CreateFromStream expects.
void tquestion::WriteToStream(stream::Stream& s) const {
    stream::WriteByte(s, kind);
    WriteBlob(s, text);
    WriteLongString(s, title);
    stream::WriteInt32(s, colour);
    stream::WriteBool(s, checkallowed);
    if (!extrawords) {
        stream::WriteInt32(s, 0);
    } else {
        // The stored count is one more than the number of words: no list gives 0, an empty list 1,
        // two words 3.
        stream::WriteInt32(s, int32_t(extrawords->size()) + 1);
        for (const auto& w : *extrawords) WriteLongString(s, w);
    }
    WriteLongString(s, name);
    stream::WriteInt32(s, int32_t(children.size()));
    stream::WriteInt32(s, answercount);
    for (const auto& c : children) c->WriteToStream(s);
}

// Affects this question only, not its children. The counts, the collected answers and the results
// of the last check stay as they are.
void tquestion::ResetAnswer() {
    CopyDocument(initialtext, text);
    checked = false;
    fresh = true;
    visited = false;
}

void tquestion::CheckAnswers() {
    // Both start true and can only be cleared below, so a page without answers ends complete and
    // all right.
    complete = true;
    allright = true;
    for (auto& a : answers) {
        // An answer without a control on the shown page is left out altogether: it is not counted
        // and does not make the page incomplete.
        if (!a.control) continue;
        switch (a.control->Kind()) {
            case tanswercontrol::tkind::Edit: {
                const int32_t flags = AnswerFlags(a.control->Hint());
                const std::string entered =
                    AssignmentProgram().trimtypedanswers ? rtl::Trim(a.control->Text()) : a.control->Text();
                if (flags < 4) {
                    // Only the entered text is normalised here; the accepted lines must already
                    // have been normalised with the same flags, or equal answers would not match.
                    const std::string t = NormaliseAnswerUtf8(entered, flags);
                    if (t.empty()) complete = false;
                    a.right = std::find(a.accepted.begin(), a.accepted.end(), t) != a.accepted.end();
                } else {
                    rtl::extended v = 0;
                    a.right = false;
                    if (AnswerTextToReal(entered, v)) {
                        // Accepted lines are parsed the same way as the entry, so "1.50" matches
                        // "1,5". A line that is no number is passed over, and the match is exact,
                        // without tolerance.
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
                // Kept because the control belongs to the shown page, while the answer stays with
                // the question.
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
    // Tested before anything else is read, since the layout of a later version is unknown; the
    // caller can then tell a newer set from a damaged one.
    if (stream::IsLaterVersion(v, LessonVersion)) throw newer_lesson_error();
    stream::RequireVersionWord(v, LessonVersion);
    // The first question sets were version 1: a lower version is damage, not an old set.
    if (v < 1) throw stream::read_error("question set version below 1");
    // Everything is read into a new set first: a refused file leaves this one as it was.
    tles n;
    n.root = tquestion::CreateFromStream(s, v);
    // Whatever name the file gave the root is replaced.
    n.root->name = RootQuestionName;
    n.controlfont = ReadFontRecord(s);
    n.treefont = ReadFontRecord(s);
    n.titlecolour = stream::ReadInt32(s);
    n.controlcolour = stream::ReadInt32(s);
    for (auto& z : n.sizes) {
        z.width = stream::ReadInt32(s);
        z.height = stream::ReadInt32(s);
    }
    n.pagecolour = stream::ReadInt32(s);
    n.wholesetcheck = stream::ReadByte(s);
    n.checkablepages = stream::ReadInt32(s);
    n.titlesize = stream::ReadInt32(s);
    n.reserved = stream::ReadInt32(s);
    n.pagecolour = stream::ReadInt32(s);  // stored twice; the later one counts
    n.treewidth = stream::ReadInt32(s);
    // A stored 9 becomes 185, while 10 is kept.
    if (n.treewidth < 10) n.treewidth = 185;
    n.panelcolour = stream::ReadInt32(s);
    // Sets before version 11 end without this byte, so reading it there would run past the set.
    n.showcontents = v >= 11 ? stream::ReadByte(s) : 1;

    // The whole set was read: now it replaces what this one held.
    questions.clear();
    // Assigning the root destroys the old tree, which the list pointed into; that is why the list
    // is emptied first. It stays empty until CollectQuestions is called.
    root = std::move(n.root);
    controlfont = n.controlfont;
    treefont = n.treefont;
    titlecolour = n.titlecolour;
    controlcolour = n.controlcolour;
    sizes = n.sizes;
    pagecolour = n.pagecolour;
    wholesetcheck = n.wholesetcheck;
    checkablepages = n.checkablepages;
    titlesize = n.titlesize;
    reserved = n.reserved;
    treewidth = n.treewidth;
    panelcolour = n.panelcolour;
    showcontents = n.showcontents;
    version = v;
    setchecked = false;
}

// The newest layout is written whatever version was read. A missing root throws before the first
// byte goes out.
void tles::WriteToStream(stream::Stream& s) const {
    if (!root) throw std::logic_error("a question set without root cannot be written");
    stream::WriteInt32(s, LessonVersion);
    root->WriteToStream(s);
    WriteFontRecord(s, controlfont);
    WriteFontRecord(s, treefont);
    stream::WriteInt32(s, titlecolour);
    stream::WriteInt32(s, controlcolour);
    for (const auto& z : sizes) {
        stream::WriteInt32(s, z.width);
        stream::WriteInt32(s, z.height);
    }
    stream::WriteInt32(s, pagecolour);
    stream::WriteByte(s, wholesetcheck);
    stream::WriteInt32(s, checkablepages);
    stream::WriteInt32(s, titlesize);
    stream::WriteInt32(s, reserved);
    // The second copy of the page colour, which ReadFromStream takes as the valid one.
    stream::WriteInt32(s, pagecolour);
    stream::WriteInt32(s, treewidth);
    stream::WriteInt32(s, panelcolour);
    stream::WriteByte(s, showcontents);
}

// The flat list is not built here, so the set counts as playable only after CollectQuestions.
std::unique_ptr<tles> tles::CreateNew() {
    auto set = std::make_unique<tles>();
    set->root = tquestion::Create();
    set->root->name = RootQuestionName;
    for (const char* label : {"Opening", "Afsluiting"}) {
        auto q = tquestion::Create();
        q->title = label;
        set->root->children.push_back(std::move(q));
    }
    return set;
}

std::unique_ptr<tles> tles::CreateDefault() {
    auto set = CreateNew();
    auto questionspage = tquestion::Create();
    questionspage->title = "Vragen";
    for (const char* label : {"Vraag 1", "Vraag 2", "Vraag 3"}) {
        auto q = tquestion::Create();
        q->title = label;
        questionspage->children.push_back(std::move(q));
    }
    auto& top = set->root->children;
    // Position 1 lies between the two pages CreateNew made, giving "Opening", "Vragen",
    // "Afsluiting".
    top.insert(top.begin() + 1, std::move(questionspage));
    return set;
}

// Run-time fields, the initial text and the active mark are ignored. An absent word list differs
// from an empty one, and children must match in order; their number is compared first, so the loop
// stays within both lists.
bool SameStoredQuestion(const tquestion& a, const tquestion& b) {
    if (a.kind != b.kind || a.text.Bytes() != b.text.Bytes() || a.title != b.title || a.colour != b.colour ||
        a.checkallowed != b.checkallowed || a.extrawords != b.extrawords || a.name != b.name ||
        a.answercount != b.answercount || a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!SameStoredQuestion(*a.children[i], *b.children[i])) return false;
    return true;
}

// Two sets without a root can be equal. The version read, file name and folder are not compared.
bool SameStoredLesson(const tles& a, const tles& b) {
    if (bool(a.root) != bool(b.root) || (a.root && !SameStoredQuestion(*a.root, *b.root))) return false;
    return a.controlfont == b.controlfont && a.treefont == b.treefont && a.titlecolour == b.titlecolour &&
           a.controlcolour == b.controlcolour && a.sizes == b.sizes && a.pagecolour == b.pagecolour &&
           a.wholesetcheck == b.wholesetcheck && a.checkablepages == b.checkablepages &&
           a.titlesize == b.titlesize && a.reserved == b.reserved && a.treewidth == b.treewidth &&
           a.panelcolour == b.panelcolour && a.showcontents == b.showcontents;
}

namespace {
int32_t CountCheckable(const tquestion& q) {
    int32_t n = q.checkallowed ? 1 : 0;
    for (const auto& c : q.children) n += CountCheckable(*c);
    return n;
}

// The cast matters where char is signed: a letter byte such as 0xE9 would be negative there and
// pass for a control character.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

int32_t NumberQuestions(const tles& set) { return set.root ? CountCheckable(*set.root) : 0; }

// Only blank lines at the end go: "a", "", "b", " " gives a, an empty line and b. If all lines are
// blank the result is empty.
std::string JoinAnswerLines(const std::vector<std::string>& lines) {
    size_t n = lines.size();
    while (n > 0 && std::all_of(lines[n - 1].begin(), lines[n - 1].end(), IsBlankOrControl)) --n;
    std::string text;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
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
    // A bare file name has no parent path, so the folder stays empty rather than becoming "/",
    // which would mean the root directory.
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
    // After a failed download the set is still returned, with its folder but without root or
    // questions, and no message is shown from here.
    if (DownloadToStream(address, m)) ReadReported(*set, m, address);
    return set;
}

}  // namespace common
