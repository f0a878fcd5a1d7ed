/*
 * Turns a linear-programming model into bytes and back, from disk or a download, and builds the
 * sample model. CreateFromFile and CreateFromURL both hand a stream to ReadModel, which fills a
 * fresh t_lp through ReadFromStream and drops it on refusal, so a half-read model does not reach
 * the caller. SaveToStream writes the blocks in the order ReadFromStream takes them, so the two
 * must change together. The path recorded by a reader or a successful save later decides what
 * NeedsSaveName answers.
 */
#include "graphing/modules/lp/lpdocument.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <filesystem>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/documentfile.h"
#include "graphing/graph/messages.h"
#include "graphing/modules/lp/lpmodel.h"

namespace graphing::lp {

std::unique_ptr<t_lp> currentLpModel;

namespace {

constexpr size_t MaxLpFileBytes = size_t(16) << 20;
constexpr size_t MaxLineBytes = 255;

// The tag block, read without throwing: any other start (a graph document's version, a short
// file) is simply not the tag.
bool HasTag(stream::Stream& s)
{
    // With the nine-character tag the block is a length of 10, one prefix byte and the text, 14
    // bytes in all; checking Remaining first keeps a shorter file from reaching the reads.
    const size_t n = std::strlen(LpFileTag);
    if (s.Remaining() < int64_t(4 + 1 + n))
        return false;
    if (stream::ReadInt32(s) != int32_t(n + 1))
        return false;
    std::string block(n + 1, '\0');
    s.ReadBuffer(block.data(), block.size());
    return block.compare(1, n, LpFileTag) == 0;
}

// The commentary as the explanation window stores it: split at its line breaks, and lines still
// longer than a string block holds split at that length, so that nothing is cut.
std::vector<std::string> CommentaryLines(const std::vector<std::string>& items)
{
    std::vector<std::string> lines;
    for (const std::string& item : items) {
        if (item.size() <= MaxLineBytes) {
            lines.push_back(item);
            continue;
        }
        // Walks a long item break by break, taking "\r\n", "\r" or "\n" as one break. The do loop
        // runs at least once, so a blank line stays as an empty entry; a line of 600 characters
        // gives pieces of 255, 255 and 90.
        for (size_t from = 0;;) {
            const size_t end = std::min(item.find_first_of("\r\n", from), item.size());
            std::string_view line(item.data() + from, end - from);
            do {
                lines.emplace_back(line.substr(0, MaxLineBytes));
                line.remove_prefix(std::min(MaxLineBytes, line.size()));
            } while (!line.empty());
            if (end == item.size())
                break;
            from = end + (item.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
    }
    return lines;
}

std::unique_ptr<t_lp> ReadModel(stream::Stream& s, const std::string& source)
{
    auto m = t_lp::Create();
    m->minimise = false;
    if (!ReadDocument([&] { return m->ReadFromStream(s); }, source))
        return nullptr;
    return m;
}

}  // namespace

bool t_lp::ReadFromStream(stream::Stream& s)
{
    if (!HasTag(s)) {
        ShowMessageKind(NotLpFileMessage, common::mtWarning, common::mbOK);
        return false;
    }
    // The fields are overwritten as they are read, so a throw further down leaves this object
    // partly changed. ReadModel can afford that because it reads into a new one.
    objective = ReadShortString(s);
    conditions = ReadStringList(s);
    // Every condition takes at least one coefficient of the store: a file with more conditions
    // than the store holds is no model the window could solve, nor one it can show at once.
    if (conditions.size() > size_t(MaxLpEntries))
        throw stream::read_error("more conditions than a model holds");
    commentary = ReadStringList(s);
    minimise = false;
    if (s.Remaining() > 0) {
        const uint8_t direction = stream::ReadByte(s);
        if (direction > 1)
            throw stream::read_error("impossible direction");
        minimise = direction == 1;
    }
    return true;
}

void t_lp::SaveToStream(stream::Stream& s) const
{
    WriteShortString(s, LpFileTag);
    WriteShortString(s, objective);
    WriteStringList(s, conditions);
    // The split leaves commentary itself unchanged, but a reopened model can hold more items than
    // the saved one: the two of BuiltInLpExample come back as six.
    WriteStringList(s, CommentaryLines(commentary));
    stream::WriteByte(s, minimise ? 1 : 0);
}

std::unique_ptr<t_lp> t_lp::CreateFromFile(const std::string& name)
{
    auto bytes = ReadDocumentBytes(name, MaxLpFileBytes);
    if (!bytes)
        return nullptr;
    auto m = ReadModel(*bytes, name);
    if (m) {
        m->path = name;
        m->fileName = std::filesystem::path(name).filename().string();
    }
    return m;
}

std::unique_ptr<t_lp> t_lp::CreateFromURL(const std::string& address)
{
    stream::MemoryStream s;
    if (!common::DownloadToStream(address, s)) {
        ShowMessageKind(common::CannotBeReadMessage(address), common::mtError, common::mbOK);
        return nullptr;
    }
    auto m = ReadModel(s, address);
    if (m)
        m->path = address;
    return m;
}

bool t_lp::SaveToFile(const std::string& name, std::string& error)
{
    stream::MemoryStream s;
    SaveToStream(s);
    // The bytes are built in memory first and path changes only after the save succeeded, so a
    // failed one leaves the model tied to its previous name.
    if (!SaveDocumentBytes(name, s, error))
        return false;
    path = name;
    fileName = std::filesystem::path(name).filename().string();
    return true;
}

bool t_lp::NeedsSaveName() const
{
    std::string address = path;
    return path.empty() || common::IsWebAddress(address);
}

std::unique_ptr<t_lp> BuiltInLpExample()
{
    // The path stays empty, so a save of the example asks for a name. Its optimum is 2/3 rice and
    // 4 soy, where the energy and protein lines meet, at a cost of about 2.47.
    auto m = t_lp::Create();
    m->minimise = true;
    m->objective = "Total costs = 0,70 rice+0,50 soy";
    m->conditions = {"3360 rice + 1120 soy >= 6720 \\energy", "15 rice +20 soy >= 90 \\protein",
                     "0.1 rice +0,3 soy >= 0.9  \\vitamin B2"};
    m->commentary = {
        "The government of a poor country wishes to compose a menu of rice and soyabeans that is as cheap as "
        "possible and yet satisfies all off the conditions about nutritional value, protein and vitamin B2.\r\n"
        "The following data are available:\r\n"
        "A cup of rice costs 70 cents and gives about 3360 kilojoules of energy, 15 grams of protein and 0,1 mg "
        "vitamin of B2",
        "For a cup of soyabeans the data are: 50 cents, 1120 kilojoules energy, 20 grams protein and 0,3 mg "
        "vitamin B2\r\n"
        "It has been agreed that the minimum needs of an adult are 6720 kilojoules energy, 90 gram protein and "
        "0,9 vitamin B2 a day.\r\n"
        "Advise the government of this country about the menu."};
    return m;
}

}  // namespace graphing::lp
