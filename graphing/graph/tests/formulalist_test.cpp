// The finding-the-formula list: the built-in exercises, the ".SRC" file written and read back,
// and files that are newer, damaged or cut, which leave the caller's list as it was.
#include "graphing/graph/formulalist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tests/documentfile.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"

namespace formulalist_test {

using namespace graphing;

// A formula without an edit tree and one whose tree yields no text both come out as "", so
// comparing two of these texts cannot tell those cases apart.
std::string Text(const tfunctie& f) { return f.edittree ? FormulaText(*f.edittree).value_or("") : ""; }

using tlistfile = graphing::testing::tdocumentfile;

// The bytes are a whole list with the version number in front. The tests use them both as the
// contents of a file and as the input of loadrest.
std::vector<uint8_t> Bytes(const tzoeklijst& list)
{
    stream::MemoryStream s;
    list.SaveToStream(s);
    return s.Bytes();
}

TEST(FormulaList, BuiltInListHoldsNineteenEntries)
{
    const auto list = tzoeklijst::CreateBuiltIn(nullptr);
    EXPECT_EQ(list->aantalfuncties(), 19);
    ASSERT_EQ(list->categories.size(), 2u);
    EXPECT_EQ(list->categories[0].name, "Line");
    EXPECT_EQ(list->categories[0].entries.size(), 12u);
    EXPECT_EQ(list->categories[1].name, "Parabola");
    ASSERT_EQ(list->categories[1].entries.size(), 7u);
    // Entries 2 and 3 hold the same formula, and both count towards the 12 + 7 = 19 entries.
    EXPECT_EQ(Text(*list->categories[1].entries[2]->formula), "y=x^2/4-4");
    EXPECT_EQ(Text(*list->categories[1].entries[3]->formula), "y=x^2/4-4");
    EXPECT_TRUE(list->listname.empty());
    for (const auto& c : list->categories)
        for (const auto& e : c.entries) {
            EXPECT_FALSE(e->formula->code.empty()) << Text(*e->formula);  // compiled for x and y
            EXPECT_EQ(e->axes->xname, "x");
            EXPECT_EQ(e->axes->yname, "y");
            EXPECT_EQ(e->axes->ymintext, "-6");
            EXPECT_EQ(e->axes->ymaxtext, "6");
            EXPECT_EQ(e->axes->xmin, -4);
            EXPECT_EQ(e->axes->xmax, 4);
        }
    bool defined = true;
    // Running the compiled code shows more than its presence does: at x = 2 the formula gives
    // 2*2+1 = 5.
    EXPECT_EQ(FunctieValue(*list->categories[0].entries[3]->formula, 2, defined), 5);  // y=2*x+1

    // An entry made from nothing has its own defaults: y runs from -3 to 3 instead of the built-in
    // -6 to 6, and the axes have no names yet.
    const auto fresh = tzoekfunctie::Create();
    EXPECT_EQ(fresh->axes->xmin, -4);
    EXPECT_EQ(fresh->axes->xmax, 4);
    EXPECT_EQ(fresh->axes->ymin, -3);
    EXPECT_EQ(fresh->axes->ymax, 3);
    EXPECT_EQ(fresh->axes->ymintext, "-3");
    EXPECT_TRUE(fresh->axes->xname.empty());
    EXPECT_FALSE(fresh->done);
}

TEST(FormulaList, StoredListReadsBackTheSame)
{
    common::trecordingsink sink;
    auto list = tzoeklijst::CreateBuiltIn(nullptr);
    // The done mark is not stored. It reads back as false below, and the byte comparison at the
    // end still holds although only this list has it set.
    list->categories[0].entries[0]->done = true;
    auto& copy = list->categories.emplace_back();
    copy.name = "Line";  // names may repeat
    copy.entries.push_back(tzoekfunctie::CreateCopy(*list->categories[1].entries[0]));
    tlistfile file("list.src");  // the name's case does not count
    std::string error;
    ASSERT_TRUE(list->store(file.path, error)) << error;

    const auto back = tzoeklijst::CreateFromFile(file.path);
    ASSERT_TRUE(back);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(ReadVersion, FileVersion);
    // This must stop the test on failure, because the loops below index both lists by the same
    // numbers.
    ASSERT_EQ(back->categories.size(), 3u);
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(back->categories[c].name, list->categories[c].name);
        ASSERT_EQ(back->categories[c].entries.size(), list->categories[c].entries.size());
        for (size_t i = 0; i < back->categories[c].entries.size(); ++i) {
            const tzoekfunctie& a = *list->categories[c].entries[i];
            const tzoekfunctie& b = *back->categories[c].entries[i];
            EXPECT_EQ(Text(*b.formula), Text(*a.formula));
            EXPECT_FALSE(b.formula->code.empty());
            EXPECT_EQ(b.axes->xmintext, a.axes->xmintext);
            EXPECT_EQ(b.axes->ymaxtext, a.axes->ymaxtext);
            EXPECT_EQ(b.axes->ymin, a.axes->ymin);
            EXPECT_FALSE(b.done);
        }
    }
    // Comparing the stored form as a whole also covers stored fields that the loop does not look
    // at.
    EXPECT_EQ(Bytes(*back), Bytes(*list));

    // A name without ".src" gives an empty list, whatever the file holds.
    tlistfile other("list.lst");
    other.Write(Bytes(*list));
    // The result here is an empty list, not null; null is what a refused file gives.
    const auto none = tzoeklijst::CreateFromFile(other.path);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->aantalfuncties(), 0);

    // The oldest layout's reader takes nothing.
    stream::MemoryStream s(Bytes(*list));
    // Starting at 3 instead of 0 makes both a read and a rewind visible in the position
    // afterwards.
    s.Seek(3);
    back->loadoud(s);
    EXPECT_EQ(s.Position(), 3);
    EXPECT_EQ(back->categories.size(), 3u);
}

TEST(FormulaList, NewerDamagedAndCutFilesAreRefusedWhole)
{
    common::trecordingsink sink;
    const auto list = tzoeklijst::CreateBuiltIn(nullptr);
    const auto valid = Bytes(*list);
    tlistfile file("cut.SRC");

    auto newer = valid;
    // Changing the first byte is enough to make the version read as newer, as long as FileVersion
    // + 1 still fits in one byte.
    newer[0] = uint8_t(FileVersion + 1);
    file.Write(newer);
    EXPECT_FALSE(tzoeklijst::CreateFromFile(file.path));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NewerFileMessage);
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);

    // loadrest appends all or nothing: a cut anywhere keeps the categories already there.
    for (size_t n = 0; n < valid.size(); ++n) {
        const std::vector<uint8_t> cut(valid.begin(), valid.begin() + long(n));
        // Each cut gets a list of its own, so entries left behind by one failed read could not
        // blur the count of the next.
        auto kept = tzoeklijst::CreateBuiltIn(nullptr);
        stream::MemoryStream s(cut);
        // loadrest throws to its caller, while CreateFromFile turns the same damage into null and
        // a single message.
        EXPECT_THROW(kept->loadrest(s), stream::read_error) << n;
        EXPECT_EQ(kept->aantalfuncties(), 19) << n;
        // Only cuts 0, 97, 194 and so on go through a real file; the others are read from memory.
        if (n % 97 == 0) {  // the file route says so, with the name
            file.Write(cut);
            sink.messages.clear();
            EXPECT_FALSE(tzoeklijst::CreateFromFile(file.path)) << n;
            ASSERT_EQ(sink.messages.size(), 1u) << n;
            EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(file.path));
        }
    }

    // A count beyond the bytes left is refused before anything is made.
    stream::MemoryStream big;
    stream::WriteInt32(big, FileVersion);
    stream::WriteByte(big, 0);
    stream::WriteInt32(big, 1);
    stream::WriteInt32(big, 0);
    // Nothing follows this number, so a reader that trusted it would try to make 200 million items
    // from no data.
    stream::WriteInt32(big, 200000000);
    // Writing leaves the position at the end. Without going back, the read would throw for lack of
    // any data and never reach the large count.
    big.Seek(0);
    auto kept = tzoeklijst::Create();
    EXPECT_THROW(kept->loadrest(big), stream::read_error);

    sink.messages.clear();
    // The name must end in ".src": with another ending the result would be an empty list instead
    // of null with a message.
    EXPECT_FALSE(tzoeklijst::CreateFromFile(file.path + ".missing.src"));
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(FormulaList, FromAnAddressAndAFailedWrite)
{
    common::trecordingsink sink;
    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("srcweb-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const auto list = tzoeklijst::CreateBuiltIn(nullptr);
    std::string error;
    ASSERT_TRUE(list->store((root / "web.SRC").string(), error));
    {
        // The inner block ends the server before the folder it serves is changed and removed.
        testsupport::HttpServer server(root.string());
        const auto web = tzoeklijst::CreateFromURL(server.Url("/files/web.SRC"));
        ASSERT_TRUE(web);
        EXPECT_EQ(web->aantalfuncties(), 19);
        // A failed download gives an empty list and no message, unlike a file that cannot be read,
        // which gives null and one message.
        const auto failed = tzoeklijst::CreateFromURL(server.Url("/status/404"));
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->aantalfuncties(), 0);
    }
    EXPECT_TRUE(sink.messages.empty());

    // A write that fails is reported and leaves the old file as it was.
    const std::string before = (root / "web.SRC").string();
    const auto old = stream::ReadWholeFile(before, size_t(1) << 20);
    std::filesystem::permissions(before, std::filesystem::perms::owner_read);  // a plain write may not change it
    // Emptied first, so that any text found afterwards comes from this write.
    error.clear();
    // The list stored here is empty, so a write that did go through would show as a difference
    // from the 19 entries in the old bytes.
    const bool written = tzoeklijst::Create()->store(before, error);
    // The rights come back before any check, so the file can be read and removed whatever the
    // outcome.
    std::filesystem::permissions(before, std::filesystem::perms::owner_all);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(stream::ReadWholeFile(before, size_t(1) << 20), old);
    std::filesystem::remove_all(root);
}

TEST(FormulaList, FuzzSeeds)
{
    auto small = tzoeklijst::Create();
    auto& c = small->categories.emplace_back();
    c.name = "Own";
    // The letter a is not an axis name, so this entry brings a parameter into the stored bytes.
    c.entries.push_back(tzoekfunctie::CreateEntry("y=a*x^2", nullptr, "-1", "1", "-2", "2"));
    fuzzseeds::WriteOrCheck("graphing_formulalist", {
        {"seed-builtin", Bytes(*tzoeklijst::CreateBuiltIn(nullptr))},
        {"seed-parameter", Bytes(*small)},
    });
}

}  // namespace formulalist_test
