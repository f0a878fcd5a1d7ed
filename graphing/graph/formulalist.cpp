/*
 * Builds, reads and writes lists of exercises in which each entry owns a formula and the axes that
 * formula is compiled for. A list comes from the built-in table, a file or a download; the last
 * two pass through ReadListStream to loadrest, which reads the counts and names and leaves each
 * entry to tzoekfunctie::CreateFromStream. The layout version travels through the global
 * ReadVersion, so loadrest has to set it before the first entry is read. SaveToStream writes the
 * same order back, and store turns those bytes into a file.
 */
#include "graphing/graph/formulalist.h"

#include "common/download/download.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/documentfile.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

std::unique_ptr<tzoeklijst> currentFormulaList;
std::unique_ptr<tzoeklijst> EditorList;
std::string EditorListFile;
std::string formulaListFileName;

namespace {

constexpr size_t MaxListFileBytes = size_t(64) << 20;
// The fewest bytes a category (an empty name and a count) and an entry (a formula block and an
// axes block) can take.
constexpr int64_t SmallestCategory = 8;
constexpr int64_t SmallestEntry = 40;

struct tbuiltincategory {
    const char* name;
    std::vector<const char*> formulas;
};

const tbuiltincategory BuiltIn[] = {
    {"Line", {"y=2x", "y=-x", "y=3*x", "y=2*x+1", "y=-x+2", "y=2-x/2", "y=x+3", "y=x", "y=2*x+4", "y=4-x", "y=x-2", "y=4"}},
    {"Parabola", {"y=x^2-4", "y=2x^2", "y=x^2/4-4", "y=x^2/4-4", "y=x^2/2", "y=-1-x^2/4", "y=x^2-3"}},
};

// Reads the list at the stream's start; none after the newer-version warning or after
// "cannot be read" with the source's name.
std::unique_ptr<tzoeklijst> ReadListStream(stream::Stream& s, const std::string& source)
{
    auto list = tzoeklijst::Create();
    if (!ReadDocument([&] { return list->loadrest(s); }, source))
        return nullptr;
    return list;
}

}  // namespace

std::unique_ptr<tzoekfunctie> tzoekfunctie::Create()
{
    auto e = std::make_unique<tzoekfunctie>();
    e->formula = std::make_unique<tfunctie>();
    e->axes = t_assen::CreateWithRanges("-3", "3", "-4", "4");
    return e;
}

std::unique_ptr<tzoekfunctie> tzoekfunctie::CreateEntry(const std::string& text, tformuleowner* editor,
                                                        const std::string& ymintext, const std::string& ymaxtext,
                                                        const std::string& xmintext, const std::string& xmaxtext)
{
    auto e = std::make_unique<tzoekfunctie>();
    e->formula = CreateFunctieFromText(text, editor);
    e->axes = t_assen::CreateWithRanges(ymintext, ymaxtext, xmintext, xmaxtext);
    e->axes->xname = "x";
    e->axes->yname = "y";
    // Comes after the names are set, because the formula is compiled against these axes and so
    // against x and y.
    CompileForAxes(*e->formula, *e->axes, ActiveProfile().yverplicht);
    return e;
}

std::unique_ptr<tzoekfunctie> tzoekfunctie::CreateFromStream(stream::Stream& s)
{
    auto e = std::make_unique<tzoekfunctie>();
    e->formula = CreateFunctieFromStream(s, ReadVersion, nullptr);
    // The number comes straight from the stream, so it is bounded before the entry is handed out:
    // 0 passes, a negative one or one above MaxFamilySize does not.
    if (e->formula->familysize < 0 || e->formula->familysize > MaxFamilySize)
        throw stream::read_error("impossible family size");
    e->axes = t_assen::CreateFromStream(s, ReadVersion);
    if (!CompileMatchingParameters(*e->formula, *e->axes))
        throw stream::read_error("stored parameters differ from the formula");
    return e;
}

std::unique_ptr<tzoekfunctie> tzoekfunctie::CreateCopy(const tzoekfunctie& source)
{
    // The done mark is not taken over, so a copy starts as not done whatever the source holds.
    auto e = std::make_unique<tzoekfunctie>();
    e->formula = CopyFunctie(*source.formula);
    e->axes = CopyAxes(*source.axes);
    return e;
}

void tzoekfunctie::SaveToStream(stream::Stream& s) const
{
    WriteFunctie(s, *formula);
    axes->SaveToStream(s);
}

std::unique_ptr<tzoeklijst> tzoeklijst::Create() { return std::make_unique<tzoeklijst>(); }

std::unique_ptr<tzoeklijst> tzoeklijst::CreateBuiltIn(tformuleowner* editor)
{
    auto list = Create();
    for (const tbuiltincategory& c : BuiltIn) {
        tzoekcategorie& category = list->categories.emplace_back();
        category.name = c.name;
        for (const char* text : c.formulas)
            category.entries.push_back(tzoekfunctie::CreateEntry(text, editor, "-6", "6", "-4", "4"));
    }
    return list;
}

std::unique_ptr<tzoeklijst> tzoeklijst::CreateFromFile(const std::string& name)
{
    // The text may stand anywhere in the name: "set.src.bak" is read as well, while "set.txt"
    // gives an empty list without the file being opened.
    if (rtl::UpperCase(name).find(".SRC") == std::string::npos)
        return Create();
    auto s = ReadDocumentBytes(name, MaxListFileBytes);
    return s ? ReadListStream(*s, name) : nullptr;
}

std::unique_ptr<tzoeklijst> tzoeklijst::CreateFromURL(const std::string& address)
{
    stream::MemoryStream s;
    // An empty list here means that the download failed; a null result from the line below means
    // that bytes arrived but were refused. Callers have to tell the two apart.
    if (!common::DownloadToStream(address, s))
        return Create();
    return ReadListStream(s, address);
}

bool tzoeklijst::loadrest(stream::Stream& s)
{
    const int32_t version = stream::ReadInt32(s);
    // Tested before ReadVersion is assigned, so a refused list leaves that global as it was.
    if (RefusedAsNewer(version))
        return false;
    stream::ReadByte(s);
    ReadVersion = version;
    const int32_t c = stream::ReadInt32(s);
    if (c < 0)
        throw stream::read_error("negative category count");
    // The product is taken in 64 bits, since 2147483647 * 8 does not fit in 32. Checking it
    // against the stream first keeps a damaged count from reserving memory for categories that
    // cannot be there.
    s.Require(int64_t(c) * SmallestCategory);
    // The categories gather here and join the list only after the last one is read; an exception
    // on the way discards them and leaves the list unchanged.
    std::vector<tzoekcategorie> read;
    read.reserve(size_t(c));
    for (int32_t i = 0; i < c; ++i) {
        tzoekcategorie& category = read.emplace_back();
        category.name = ReadShortString(s);
        const int32_t n = stream::ReadInt32(s);
        if (n < 0)
            throw stream::read_error("negative entry count");
        // Three entries, for example, need at least 3 * 40 = 120 more bytes.
        s.Require(int64_t(n) * SmallestEntry);
        for (int32_t k = 0; k < n; ++k)
            category.entries.push_back(tzoekfunctie::CreateFromStream(s));
    }
    // New categories go behind those already present, and equal names are not merged.
    for (auto& category : read)
        categories.push_back(std::move(category));
    return true;
}

void tzoeklijst::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, FileVersion);
    // Fills the byte that loadrest reads and drops after the version; without it every later field
    // would be read one byte off.
    stream::WriteByte(s, 0);
    stream::WriteInt32(s, int32_t(categories.size()));
    for (const auto& category : categories) {
        WriteShortString(s, category.name);
        stream::WriteInt32(s, int32_t(category.entries.size()));
        for (const auto& e : category.entries)
            e->SaveToStream(s);
    }
}

bool tzoeklijst::store(const std::string& name, std::string& error) const
{
    // The list is turned into bytes in memory first, so the save gets one complete block.
    stream::MemoryStream s;
    SaveToStream(s);
    return SaveDocumentBytes(name, s, error);
}

int tzoeklijst::aantalfuncties() const
{
    // The built-in list, for example, gives 12 + 7 = 19.
    int n = 0;
    for (const auto& category : categories)
        n += int(category.entries.size());
    return n;
}

}  // namespace graphing
