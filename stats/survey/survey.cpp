/*
 * Reads and writes the survey file: a version word, the item tree, fonts and layout values, the
 * fields that later versions added, and the data set last. Nothing in the stream names a field, so
 * the reading and writing methods must keep the same order, and the version decides which fields
 * are read. Items read and write their children recursively. The file also keeps the current
 * survey, and opens one from a path or from the command line, turning read errors into message
 * boxes.
 */
#include "stats/survey/survey.h"

#include <QUuid>

#include <algorithm>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "stats/app/documentnames.h"
#include "stats/data/datasetfile.h"

namespace stats {

using common::ReadLongString;
using common::WriteLongString;
using stream::ReadByte;
using stream::ReadInt32;
using stream::WriteByte;
using stream::WriteInt32;

std::unique_ptr<tenquete> CurrentSurvey;
// Each new item takes this as its page colour when it is constructed; a later change does not
// reach items that already exist.
int32_t DefaultPageColour = DefaultSurveyPageColour;

namespace {
// The smallest item record: every fixed field and four empty texts or pages.
constexpr int64_t MinItemRecordBytes = 4 + 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4 + 1;
// The largest survey file read.
constexpr size_t MaxSurveyFileBytes = size_t(512) << 20;

common::tlesfont ArialFont(int32_t height)
{
    common::tlesfont f;
    f.name = "Arial";
    f.height = height;
    return f;
}

std::unique_ptr<tquestion> NamedItem(const std::string& title)
{
    auto q = tquestion::Create();
    q->title = title;
    return q;
}
}  // namespace

// The text also serves as the mark of this error: OpenSurvey and TakeCommandLineSurvey compare the
// caught message with it to choose the warning over the general read error. Throw and comparison
// must both use this function.
std::string NewerSurveyMessage()
{
    return "This file has been make with a newer version of Tabulon. \r\nThe file cannot be loaded.";
}

// ---------------------------------------------------------------- tRVF
std::unique_ptr<tRVF> tRVF::CreateFromStream(const stream::MemoryStream& source)
{
    auto d = std::make_unique<tRVF>();
    // Takes all bytes of the source, whatever its current position.
    d->Bytes() = source.Bytes();
    return d;
}

void tRVF::LoadBlob(stream::Stream& s) { common::ReadBlob(s, *this); }

void tRVF::SaveBlob(stream::Stream& s) const { common::WriteBlob(s, *this); }

// ---------------------------------------------------------------- tquestion
tquestion::tquestion() : pageColour(DefaultPageColour) {}
tquestion::~tquestion() = default;

// The fill state (notShown, stored, complete) is copied along with the content. Without
// withChildren the copy has no children, whatever the source has.
std::unique_ptr<tquestion> tquestion::CreateCopy(const tquestion& s, bool withChildren)
{
    auto q = Create();
    q->kind = s.kind;
    q->page.Bytes() = s.page.Bytes();
    q->title = s.title;
    q->pageColour = s.pageColour;
    q->requiredChoice = s.requiredChoice;
    q->reservedNumber = s.reservedNumber;
    q->options = s.options;
    q->name = s.name;
    q->firstVariable = s.firstVariable;
    q->required = s.required;
    q->notShown = s.notShown;
    q->stored = s.stored;
    q->complete = s.complete;
    if (withChildren)
        for (const auto& c : s.children)
            q->children.push_back(CreateCopy(*c, true));
    return q;
}

// Reads one item and then its children, in the order bewaren writes them. The depth is tested
// before anything is read, so a damaged file cannot drive the recursion until the stack runs out.
void tquestion::laden(stream::Stream& s, int32_t version, int depth)
{
    if (depth > MaxDepth)
        throw stream::read_error("survey items nested too deeply");
    firstVariable = ReadInt32(s);
    kind = ReadByte(s);
    page.LoadBlob(s);
    title = ReadLongString(s);
    pageColour = ReadInt32(s);
    requiredChoice = ReadByte(s);
    const int32_t optioncount = ReadInt32(s);
    // The count is stored one too high, so that 0 can mean no list and 1 an empty list. Three
    // options are stored as 4, and as each text takes at least 4 bytes, 12 must remain. The 64-bit
    // product cannot overflow, and the test stops a wild count before the loop starts.
    if (optioncount < 0 || int64_t(optioncount - 1) * 4 > s.Remaining())
        throw stream::read_error("bad option count");
    if (optioncount == 0) {
        options.reset();
    } else {
        options.emplace();
        for (int32_t i = 1; i < optioncount; ++i)
            options->push_back(ReadLongString(s));
    }
    name = ReadLongString(s);
    const int32_t childcount = ReadInt32(s);
    // An item takes at least 35 bytes, so 100 children need at least 3500 left in the stream. The
    // two input fields of version 13 are not in that minimum, which keeps it right for older
    // files.
    if (childcount < 0 || int64_t(childcount) * MinItemRecordBytes > s.Remaining())
        throw stream::read_error("bad item count");
    reservedNumber = ReadInt32(s);
    // The value is read in every version to keep the stream in step, and dropped for files below
    // version 9.
    if (version < 9)
        reservedNumber = 0;
    required = ReadByte(s);
    if (version >= 13) {
        firstInput = ReadInt32(s);
        nextInput = ReadInt32(s);
    } else {
        firstInput = nextInput = 0;
    }
    children.clear();
    for (int32_t i = 0; i < childcount; ++i) {
        auto c = Create();
        c->laden(s, version, depth + 1);
        children.push_back(std::move(c));
    }
    // Only the item in memory gets the name as its title; the stream is past both fields by now.
    if (title.empty())
        title = name;
}

// Has no version parameter: an item is always written in the newest layout, matching the version
// word that WriteToStream puts in front.
void tquestion::bewaren(stream::Stream& s) const
{
    WriteInt32(s, firstVariable);
    WriteByte(s, kind);
    page.SaveBlob(s);
    WriteLongString(s, title);
    WriteInt32(s, pageColour);
    WriteByte(s, requiredChoice);
    if (!options) {
        WriteInt32(s, 0);
    } else {
        // One more than the number of options, as laden expects, so an empty list (1) stays
        // distinct from no list (0).
        WriteInt32(s, int32_t(options->size()) + 1);
        for (const std::string& o : *options)
            WriteLongString(s, o);
    }
    WriteLongString(s, name);
    WriteInt32(s, int32_t(children.size()));
    WriteInt32(s, reservedNumber);
    WriteByte(s, required);
    WriteInt32(s, firstInput);
    WriteInt32(s, nextInput);
    for (const auto& c : children)
        c->bewaren(s);
}

// Puts the whole subtree back to unanswered. A required item below the root then fails
// AllRequiredFilled until it is stored again.
void tquestion::ResetFillState()
{
    notShown = true;
    stored = false;
    complete = false;
    for (auto& c : children)
        c->ResetFillState();
}

// The item itself is not counted. The root of CreateTemplate gives 6: three children, one of which
// has three questions of its own.
int tquestion::CountDescendants() const
{
    int n = 0;
    for (const auto& c : children)
        n += 1 + c->CountDescendants();
    return n;
}

// ---------------------------------------------------------------- tenquete
tenquete::tenquete() : rootItem(tquestion::Create()), controlFont(ArialFont(-15)), treeFont(ArialFont(-19))
{
    rootItem->name = "Startvraag";
}
tenquete::~tenquete() = default;

std::unique_ptr<tenquete> tenquete::CreateDefault()
{
    auto e = std::make_unique<tenquete>();
    e->rootItem->children.push_back(NamedItem("Opening"));
    e->rootItem->children.push_back(NamedItem("Closure"));
    return e;
}

std::unique_ptr<tenquete> tenquete::CreateTemplate()
{
    auto e = CreateDefault();
    auto questions = NamedItem("Questions");
    for (int i = 1; i <= 3; ++i)
        questions->children.push_back(NamedItem("Question " + std::to_string(i)));
    // Position 1 puts the questions between the opening and the closure.
    e->rootItem->children.insert(e->rootItem->children.begin() + 1, std::move(questions));
    e->changed = false;
    return e;
}

std::string tenquete::NewSurveyId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

std::unique_ptr<tenquete> tenquete::CreateFromStream(stream::Stream& s)
{
    auto e = std::make_unique<tenquete>();
    const int32_t version = ReadInt32(s);
    // Tested before anything else is read, as the layout of a later version is unknown here.
    if (stream::IsLaterVersion(version, SurveyFileVersion))
        throw stream::read_error(NewerSurveyMessage());
    stream::RequireVersionWord(version, SurveyFileVersion);
    // No version was ever written below 0: such a file is damaged, not old.
    if (version < 0)
        throw stream::read_error("negative survey version");
    e->rootItem->laden(s, version);
    e->controlFont = common::ReadFontRecord(s);
    e->treeFont = common::ReadFontRecord(s);
    e->reservedColour = ReadInt32(s);
    e->controlColour = ReadInt32(s);
    for (auto& size : e->controlSizes) {
        size[0] = ReadInt32(s);
        size[1] = ReadInt32(s);
    }
    e->spareSize[0] = ReadInt32(s);
    e->spareSize[1] = ReadInt32(s);
    e->pageColour = ReadInt32(s);
    e->reservedFlag = ReadByte(s);
    for (int32_t& v : e->reservedValues)
        v = ReadInt32(s);
    e->pageColour = ReadInt32(s);  // the second copy holds
    e->treeWidth = ReadInt32(s);
    // A width below 10 is replaced by the fallback, and the upper limit is applied after that, so
    // it holds for the fallback too.
    if (e->treeWidth < 10)
        e->treeWidth = FallbackTreeWidth;
    // The survey window fixes its tree panel at this width: millions of pixels from a file would
    // make the window as wide, and its picture gigabytes.
    e->treeWidth = std::min(e->treeWidth, MaxSurveyTreeWidth);
    e->frameColour = ReadInt32(s);
    // Read well before the data set itself, because an older file's survey id depends on it.
    const bool hasdata = ReadByte(s) != 0;
    if (version >= 10)
        e->webFolder = ReadLongString(s);
    e->dateVariable = version >= 11 ? ReadByte(s) != 0 : true;
    // Files below version 12 carry no id: one with data gets a new id here, one without data gets
    // an empty id.
    if (version >= 12)
        e->surveyId = ReadLongString(s);
    else
        e->surveyId = hasdata ? NewSurveyId() : std::string();
    if (version >= 14) {
        e->oneTimeKeys = ReadByte(s);
        // A byte of 1 announces that a letter follows; with another value the pointer stays null
        // and no letter is read.
        if (ReadByte(s) == 1) {
            e->invitationLetter = std::make_unique<tRVF>();
            e->invitationLetter->LoadBlob(s);
        }
        if (ReadByte(s) == 1) {
            e->thanksLetter = std::make_unique<tRVF>();
            e->thanksLetter->LoadBlob(s);
        }
    }
    if (version >= 15)
        e->webAddress = ReadLongString(s);
    if (hasdata) {
        e->dataSet = LoadDataSetStream(s);
        ResetBlankCase(*e->dataSet);
        e->dataSetUnsaved = false;
    } else {
        e->dataSetUnsaved = true;
    }
    // Set after loading, so the root has this name whatever the file held.
    e->rootItem->name = "Startvraag";
    e->changed = false;
    return e;
}

std::unique_ptr<tenquete> tenquete::CreateFromFile(const std::string& path)
{
    stream::MemoryStream m;
    // Files above 512 MiB are not read. Errors from here or from CreateFromStream pass to the
    // caller; OpenSurvey catches them and shows a message.
    m.LoadFromFile(path, MaxSurveyFileBytes);
    auto e = CreateFromStream(m);
    e->fileName = path;
    return e;
}

// The mirror of CreateFromStream. A new field needs a higher SurveyFileVersion, a write here and a
// read at the same place that is tied to that version.
void tenquete::WriteToStream(stream::Stream& s) const
{
    WriteInt32(s, SurveyFileVersion);
    rootItem->bewaren(s);
    common::WriteFontRecord(s, controlFont);
    common::WriteFontRecord(s, treeFont);
    WriteInt32(s, reservedColour);
    WriteInt32(s, controlColour);
    for (const auto& size : controlSizes) {
        WriteInt32(s, size[0]);
        WriteInt32(s, size[1]);
    }
    WriteInt32(s, spareSize[0]);
    WriteInt32(s, spareSize[1]);
    WriteInt32(s, pageColour);
    WriteByte(s, reservedFlag);
    for (int32_t v : reservedValues)
        WriteInt32(s, v);
    // Written twice with the same value, because the reader expects two copies and keeps the
    // second.
    WriteInt32(s, pageColour);
    WriteInt32(s, treeWidth);
    WriteInt32(s, frameColour);
    WriteByte(s, dataSet ? 1 : 0);
    WriteLongString(s, webFolder);
    WriteByte(s, dateVariable ? 1 : 0);
    WriteLongString(s, surveyId);
    WriteByte(s, oneTimeKeys);
    WriteByte(s, invitationLetter ? 1 : 0);
    if (invitationLetter)
        invitationLetter->SaveBlob(s);
    WriteByte(s, thanksLetter ? 1 : 0);
    if (thanksLetter)
        thanksLetter->SaveBlob(s);
    WriteLongString(s, webAddress);
    if (dataSet)
        WriteDataSetStream(*dataSet, s);
}

// The whole survey is built in memory first, so an exception while writing its parts leaves a file
// already at the path untouched. The name and the flags change only after SaveToFile has returned;
// if it throws, the survey still counts as changed.
void tenquete::bewaren(const std::string& path)
{
    stream::MemoryStream m;
    WriteToStream(m);
    m.SaveToFile(path);
    fileName = path;
    changed = false;
    if (dataSet)
        dataSetUnsaved = false;
}

namespace {
// A local static is made at first use, so setting a viewer does not depend on the order in which
// global objects are initialised.
tsurveydataviewer& Viewer()
{
    static tsurveydataviewer viewer;
    return viewer;
}
}  // namespace

void SetSurveyDataViewer(tsurveydataviewer viewer) { Viewer() = std::move(viewer); }
const tsurveydataviewer& SurveyDataViewer() { return Viewer(); }

void TakeCommandLineSurvey()
{
    if (SurveyName.empty())
        return;
    std::string name = SurveyName;
    // Cleared before any attempt, so a name is tried once, even if opening it fails. A survey that
    // is already open stays, and the name is then dropped.
    SurveyName.clear();
    if (CurrentSurvey)
        return;
    if (!common::IsWebAddress(name)) {
        CurrentSurvey = OpenSurvey(name);
        return;
    }
    stream::MemoryStream m;
    try {
        if (common::DownloadToStream(name, m)) {
            // Reading has to start at the version word, the first bytes of what was downloaded.
            m.Seek(0);
            CurrentSurvey = tenquete::CreateFromStream(m);
            return;
        }
    } catch (const stream::read_error& e) {
        // Only the newer-version error ends here. Other read errors, and a download that returned
        // false, go on to the general message at the end.
        if (e.what() == NewerSurveyMessage()) {
            common::ShowMessageBox(NewerSurveyMessage(), "", common::mtWarning, common::mbOK);
            return;
        }
    }
    common::ShowMessageBox(common::CannotBeReadMessage(name), "", common::mtError, common::mbOK);
}

// Shows the message itself and returns null on failure, so a caller only has to test the result.
// Other exceptions than read_error get the general message too.
std::unique_ptr<tenquete> OpenSurvey(const std::string& path)
{
    try {
        return tenquete::CreateFromFile(path);
    } catch (const stream::read_error& e) {
        if (e.what() == NewerSurveyMessage())
            common::ShowMessageBox(NewerSurveyMessage(), "", common::mtWarning, common::mbOK);
        else
            common::ShowMessageBox(common::CannotBeReadMessage(path), "", common::mtError, common::mbOK);
    } catch (const std::exception&) {
        common::ShowMessageBox(common::CannotBeReadMessage(path), "", common::mtError, common::mbOK);
    }
    return nullptr;
}

}  // namespace stats
