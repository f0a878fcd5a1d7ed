// Question sets (".les") as the statistics program reads them, to play them in the assignment
// window beside a module. The question-set maker owns the format and writes it; this program only
// reads it. Question pages are rich-text documents kept as their bytes; the window layer parses
// them and hands the answer controls it finds back to the model as tanswercontrol.
//
// File layout (little-endian; "text" = int32 n then n bytes, empty when n <= 0; "document" the
// same with the bytes of a rich-text document):
//   int32 version (above 11 is refused); root question; control font; tree font; title colour;
//   control colour; 5 x (width, height) of kind 0, edit box, word label, choice list, buttons;
//   page colour; byte whole-set check; checkable pages; title size; reserved; page colour again
//   (the later copy counts); tree width (below 10 reads as 185); panel colour; from version 11
//   on a byte show contents (else 1).
//   question: byte kind; document; text title (the tree's label); int32 colour; byte check
//   allowed; int32 word count n (0: no extra-word list, else n - 1 texts follow); text name (the
//   heading); int32 child count; int32 answer count (read as 0 before version 9); the children.
//   font: text name; int32 style bits (1 bold, 2 italic, 4 underline, 8 strike-out); int32
//   height; int32 pitch; int32 colour.
// Every stored length and count is checked against the bytes left: a damaged or truncated set is
// refused as a whole.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "common/records/streamrecords.h"

namespace common {

// One rich-text document (our native format) held as its bytes.
using tRVF = stream::MemoryStream;

// The value of a typed answer that is no number: the programs' missing value.
inline constexpr rtl::extended NoAnswerNumber = 1e100L;
inline constexpr int32_t LessonVersion = 11;  // the newest version this program reads
// The question sets whose top is this question name it so after reading.
inline constexpr const char* RootQuestionName = "Startvraag";

// The warning shown for a set made by a newer version (the program's table); nothing of it is
// loaded.
std::string NewerLessonMessage();

// A set written by a later version than this program reads.
struct newer_lesson_error : std::runtime_error {
    newer_lesson_error() : std::runtime_error(NewerLessonMessage()) {}
};

// An answer control of the question page now shown, as the window layer made it.
class tanswercontrol {
public:
    enum class tkind { Edit, ChoiceList, WordLabel };
    virtual ~tanswercontrol() = default;
    virtual tkind Kind() const = 0;
    // Edit box: the entered text; word label: the caption. In UTF-8, the page's letters whole,
    // so that letters the set's own texts cannot hold (Greek, other scripts) stay apart.
    virtual std::string Text() const = 0;
    // Edit box: the hint, which holds the answer flags as a whole number.
    virtual std::string Hint() const { return {}; }
    // Choice list: the selected index, -1 for none.
    virtual int32_t ItemIndex() const { return -1; }
};

// One answer control of a question.
struct tantwoord {
    // The texts of the answers are UTF-8, as the page shows them (see tanswercontrol::Text).
    std::string rightword{};            // word labels: the word that belongs in the slot
    std::string givenword{};            // word labels: the word in the slot at the last check
    std::vector<std::string> accepted{};  // edit boxes: the design lines, normalised by the flags
    int32_t rightindex = 0;             // choice lists: the right item; word labels: the slot
    bool right = false;                 // result of the last check
    int32_t itemnumber = 0;             // item of the control in the question text
    tanswercontrol* control = nullptr;  // owned by the shown page
};

// The answer flags of an edit box from its hint: a whole number, 0 when empty or not a number.
// Below 4 a text answer (bit 0 no blanks, above 1 upper case), 4 and above a number answer.
int32_t AnswerFlags(const std::string& hint);
// A text answer as the flags compare it: upper case for flags above 1, then without blanks for
// bit 0. Number answers (flags 4 and above) are returned as they are.
std::string NormaliseAnswerText(const std::string& text, int32_t flags);
// The same for an answer in UTF-8: letters outside Windows-1252 take their own upper case.
std::string NormaliseAnswerUtf8(const std::string& utf8, int32_t flags);
// Reads a typed answer as a number: blanks removed, either decimal sign accepted, a trailing
// decimal sign dropped, a trailing "-" negates. False with NoAnswerNumber when it is no number.
bool AnswerTextToReal(const std::string& text, rtl::extended& value);

// The colour of a new page and the page colour of a new set.
inline constexpr int32_t NewPageColour = 0xCEFFFF;

class tquestion {
public:
    // A new page of the question-set maker: kind 3, an empty text in the new-page colour.
    static std::unique_ptr<tquestion> Create();
    // Reads one question and its children for a set of the given version; stream::read_error on
    // a short or damaged record. Depth is that of this question below the root.
    static std::unique_ptr<tquestion> CreateFromStream(stream::Stream& s, int32_t version, int depth = 0);
    // A copy of what the file keeps of the page (kind, text, title, colour, check allowed, answer
    // count, extra words, name) and its active mark; run-time fields fresh, answers empty; the
    // children only when asked.
    static std::unique_ptr<tquestion> CreateCopy(const tquestion& q, bool withchildren);
    // Writes the question and its children in the layout above.
    void WriteToStream(stream::Stream& s) const;

    // Starts again: the working text becomes a copy of the initial text; not checked, fresh, not
    // visited.
    void ResetAnswer();
    // Checks the answer controls (the player has emptied the counts before): sets complete and
    // all right, the given words, each answer's result, and adds to the right and wrong counts.
    void CheckAnswers();

    uint8_t kind = 0;                     // carried through files unchanged
    tRVF text;                            // the question page as the learner leaves it
    tRVF initialtext;                     // as read; used to start again
    std::string title;                    // the tree's label; the name when empty
    int32_t colour = 0;                   // background of the question page (0x00BBGGRR)
    bool checkallowed = false;            // the page holds answers: it is checked and scored
    std::optional<std::vector<std::string>> extrawords;  // distractors in the word pool
    std::string name;                     // the heading above the page
    std::vector<std::unique_ptr<tquestion>> children;
    int32_t answercount = 0;              // stored: the answers the editor counted on the page
    // Run time, never stored.
    int32_t rightcount = 0;
    int32_t wrongcount = 0;
    bool complete = false;
    bool allright = false;
    bool fresh = true;                    // the answers have not been collected from the text yet
    bool checked = false;
    bool visited = false;                 // closed at least once since the last start
    bool active = false;                  // the page a linked set was opened from
    int32_t lastslotindex = 0;
    std::vector<tantwoord> answers;       // collected from the text by the player
};

// The default width and height of one kind of control of the question-set maker.
struct tcontrolsize {
    int32_t width = 100;
    int32_t height = 20;
    bool operator==(const tcontrolsize&) const = default;
};

class tles {
public:
    // The maker's new set: the defaults below, a root with "Opening" and "Afsluiting".
    static std::unique_ptr<tles> CreateNew();
    // The new set with "Vragen" (holding "Vraag 1" to "Vraag 3") between the two.
    static std::unique_ptr<tles> CreateDefault();
    // Opens the file (UTF-8 path; stream::io_error when it cannot be opened), remembers the name
    // and its folder, reads the set and builds the question list. A newer version shows the
    // warning, a damaged set "The file ... cannot be read"; either leaves a set without root.
    static std::unique_ptr<tles> CreateFromFile(const std::string& name);
    // Downloads the address and reads the set from it as above; a failed download reads nothing.
    // The folder is the program's folder (its pictures and sounds are looked for there).
    static std::unique_ptr<tles> CreateFromUrl(const std::string& address, const std::string& folder);

    // Reads a set at the stream's position into this one, replacing its tree, fonts and layout
    // values only when the whole set was read. Throws newer_lesson_error or stream::read_error.
    void ReadFromStream(stream::Stream& s);
    // Writes the set as version 11 (needs a root).
    void WriteToStream(stream::Stream& s) const;
    // The flat list: every question below the root, depth first, each before its children; each
    // listed question becomes fresh and not visited; the totals become 0.
    void CollectQuestions();
    // A set can be played when it has a root and at least one question.
    bool Playable() const { return root && !questions.empty(); }

    std::string filename;
    std::string folder;  // with a trailing "/"
    std::unique_ptr<tquestion> root;
    // The fonts of new answer controls and of the contents tree.
    tlesfont controlfont{"Arial", 0, -15, 0, 0};
    tlesfont treefont{"Arial", 0, -19, 0, 0};
    int32_t titlecolour = 0xC0C0C0;  // carried
    int32_t controlcolour = 0xFFFFFF;
    // Kind 0 (carried), edit box, word label, choice list, link and sound buttons.
    std::array<tcontrolsize, 5> sizes{{{}, {}, {}, {}, {100, 40}}};
    int32_t pagecolour = NewPageColour;  // carried
    uint8_t wholesetcheck = 1;  // "Check" checks every shown page at once (else the page shown)
    int32_t checkablepages = 0;  // recounted when play starts
    int32_t titlesize = 70;      // carried
    int32_t reserved = 28;       // carried
    int32_t treewidth = 118;     // of the contents tree in pixels; read values below 10 become 185
    int32_t panelcolour = 0xD8D8D8;
    uint8_t showcontents = 1;    // the player shows the contents tree (else a column of dots)
    int32_t version = 0;         // the version read
    // Run time, never stored.
    std::vector<tquestion*> questions;  // into the tree, root excluded
    int32_t rightitems = 0;
    int32_t wrongitems = 0;
    bool setchecked = false;
    std::unique_ptr<tles> parent;          // the set a link was followed from
    std::unique_ptr<tquestion> savedtree;  // the play state of this set while a linked one is open
};

// Whether two sets hold the same stored fields, tree and texts (what a file keeps).
bool SameStoredLesson(const tles& a, const tles& b);
bool SameStoredQuestion(const tquestion& a, const tquestion& b);

// The number of pages of the tree, the root included, that are checked and scored.
int32_t NumberQuestions(const tles& set);

// The lines of an answer box as one control text: trailing lines empty after trimming blanks and
// control characters are dropped; the rest joined by line breaks, without a final one.
std::string JoinAnswerLines(const std::vector<std::string>& lines);

}  // namespace common
