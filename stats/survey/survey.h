// The survey: a tree of items, each a rich-text page with question controls and answer tables,
// the look of the designer and of the filling-in window, the web settings, and once released the
// data set that takes one case per respondent. The survey file (".poll") is its only stored form.
//
// Readers build a new survey and hand it over only when the whole file was read: a damaged,
// truncated or newer file throws stream::read_error, and the caller keeps the survey it had.
// Texts are Windows-1252 like every model text; paths are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/records/streamrecords.h"
#include "platform/stream/stream.h"
#include "stats/data/dataset.h"

namespace stats {

// The version writers write; readers refuse a higher one.
inline constexpr int32_t SurveyFileVersion = 15;
// The default page colour of a new item until the designer's colour command replaces it.
inline constexpr int32_t DefaultSurveyPageColour = 0xCEFFFF;
inline constexpr int32_t DefaultSurveyFrameColour = 0xD8D8D8;
// A stored tree-panel width below 10 reads as this.
inline constexpr int32_t FallbackTreeWidth = 185;
// The widest tree panel the windows store; a wider one reads as this.
inline constexpr int32_t MaxSurveyTreeWidth = 300;

// The refusal of a newer file: the text of the warning ("This file has been make with a newer
// version of Tabulon. " and, on a new line, "The file cannot be loaded.").
std::string NewerSurveyMessage();

// A rich-text document kept as its bytes: an item's page or a letter.
class tRVF : public stream::MemoryStream {
public:
    tRVF() = default;
    // A copy of the whole source from its start.
    static std::unique_ptr<tRVF> CreateFromStream(const stream::MemoryStream& source);
    void LoadBlob(stream::Stream& s);
    void SaveBlob(stream::Stream& s) const;
};

// One item of the survey tree.
class tquestion {
public:
    tquestion();
    ~tquestion();
    tquestion(const tquestion&) = delete;
    tquestion& operator=(const tquestion&) = delete;

    static std::unique_ptr<tquestion> Create() { return std::make_unique<tquestion>(); }
    // Copies everything but the input numbers (0 until the next translation); the children only
    // when asked to.
    static std::unique_ptr<tquestion> CreateCopy(const tquestion& source, bool withChildren);

    // One item record and its children, in the layout of the file's version. Counts and lengths
    // are checked against the bytes left; a tree nested deeper than MaxDepth is damaged.
    void laden(stream::Stream& s, int32_t version, int depth = 0);
    void bewaren(stream::Stream& s) const;

    // Not shown and not filled again, for the item and all below it.
    void ResetFillState();
    // Children depth first (an item before its children).
    template <class F>
    void ForEach(F&& f)
    {
        for (auto& c : children) {
            f(*c);
            c->ForEach(f);
        }
    }
    int CountDescendants() const;

    static constexpr int MaxDepth = 256;

    uint8_t kind = 3;
    tRVF page;
    std::string title;
    int32_t pageColour;
    uint8_t requiredChoice = 0;
    int32_t reservedNumber = 0;
    std::optional<std::vector<std::string>> options;
    std::string name;
    std::vector<std::unique_ptr<tquestion>> children;
    uint8_t required = 0;
    int32_t firstVariable = 0;
    int32_t firstInput = 0;
    int32_t nextInput = 0;

    // Run-time marks of the filling-in window; not stored.
    bool notShown = true;
    bool stored = false;
    bool complete = false;
};

class tenquete {
public:
    tenquete();
    ~tenquete();
    tenquete(const tenquete&) = delete;
    tenquete& operator=(const tenquete&) = delete;

    // The defaults: root "Startvraag" with "Opening" and "Closure".
    static std::unique_ptr<tenquete> CreateDefault();
    // The default with "Questions" (and "Question 1" to "Question 3" under it) in between.
    static std::unique_ptr<tenquete> CreateTemplate();
    // Reads the file; fileName = path, changed cleared. Throws stream::io_error when the file
    // cannot be read and stream::read_error when it is damaged, truncated or newer.
    static std::unique_ptr<tenquete> CreateFromFile(const std::string& path);
    // Reads a survey from the stream's position to the end of the survey.
    static std::unique_ptr<tenquete> CreateFromStream(stream::Stream& s);

    // The whole file in memory.
    void WriteToStream(stream::Stream& s) const;
    // Writes the file through a temporary file renamed over it (the old file stays whole when
    // writing fails: stream::io_error); then fileName = path, changed cleared, dataSetUnsaved
    // cleared when a data set was written.
    void bewaren(const std::string& path);

    // A new identifier: a GUID's text in braces, upper-case hexadecimal.
    static std::string NewSurveyId();

    std::string fileName;
    std::unique_ptr<tquestion> rootItem;
    common::tlesfont controlFont;
    common::tlesfont treeFont;
    int32_t controlColour = 0xFFFFFF;
    int32_t controlSizes[4][2] = {{100, 20}, {100, 20}, {100, 20}, {100, 20}};
    int32_t spareSize[2] = {100, 40};
    int32_t pageColour = DefaultSurveyPageColour;
    int32_t frameColour = DefaultSurveyFrameColour;
    int32_t treeWidth = 118;
    int32_t reservedColour = 0xC0C0C0;
    uint8_t reservedFlag = 1;
    int32_t reservedValues[3] = {0, 70, 28};
    std::unique_ptr<tsetup> dataSet;
    bool dataSetUnsaved = true;
    bool changed = false;
    bool dateVariable = true;
    std::string webFolder;
    std::string webAddress;
    std::string surveyId;
    uint8_t oneTimeKeys = 0;
    std::unique_ptr<tRVF> invitationLetter;
    std::unique_ptr<tRVF> thanksLetter;
};

// The module's current survey; none until one is made or opened.
extern std::unique_ptr<tenquete> CurrentSurvey;
// The page colour new items get.
extern int32_t DefaultPageColour;

// The survey named on the command line (a file or a web address), read once into the current
// survey when there is none; a file that cannot be read is reported and leaves none.
void TakeCommandLineSurvey();

// What the data table lends the filling-in window for "View data": opens the data table
// modally on the program's current data set with its structure fixed. The program's start sets
// it; while it is not set the data cannot be viewed.
using tsurveydataviewer = std::function<void()>;
void SetSurveyDataViewer(tsurveydataviewer viewer);
const tsurveydataviewer& SurveyDataViewer();

// Reads a survey for a window: on failure the user is told (the newer-version warning, or the
// file "cannot be read") and the result is null, so the caller keeps what it had.
std::unique_ptr<tenquete> OpenSurvey(const std::string& path);

}  // namespace stats
