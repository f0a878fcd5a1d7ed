// The one way Tabulon's windows open a document: read whole into memory (file or web address,
// with the reader's cap), read into a new object, refused with "cannot be read" or the newer
// version's warning, null so the caller keeps what it had, or the caller's own fallback.
#include "stats/app/documentreader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "stats/app/globals.h"
#include "testsupport/httpserver.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

struct tdoc {
    int32_t value = 0;
};

// A document of one int32; 99 is "written by a later version".
std::unique_ptr<tdoc> ReadDoc(stream::Stream& s)
{
    // The object lives in a local unique_ptr, so when the read or one of the checks below throws
    // it is destroyed and no half-read document gets out.
    auto d = std::make_unique<tdoc>();
    d->value = stream::ReadInt32(s);
    // The two checks throw different types on purpose: this one must end as the newer version's
    // warning, while an io_error must end as "cannot be read".
    if (d->value == 99)
        throw newer_version_error();
    if (d->value < 0)
        throw stream::io_error("a reader's own failure");
    return d;
}

// The folder name holds the process id, so test processes running side by side do not share files.
// The sink is never handed to the reader; creating it with the fixture is enough for the tests to
// find the messages in it.
class DocumentReader : public ::testing::Test {
protected:
    DocumentReader() : dir(fs::temp_directory_path() / ("docreader_" + std::to_string(getpid()))) { fs::create_directories(dir); }
    ~DocumentReader() override
    {
        std::error_code ec;
        // The error_code form reports a failed removal without throwing; an exception leaving a
        // destructor would end the test program.
        fs::remove_all(dir, ec);
    }
    std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = (dir / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Copies the four bytes as they lie in memory, so on a little-endian machine 7 becomes 07 00
    // 00 00, the form ReadDoc gets back as 7.
    static std::string Int(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

    fs::path dir;
    common::trecordingsink sink;
};

TEST_F(DocumentReader, RefusalsSayWhyAndGiveNull)
{
    const std::string good = File("good.doc", Int(7));
    const auto d = ReadDocumentReported(good, 64, ReadDoc);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->value, 7);
    EXPECT_TRUE(sink.messages.empty());

    struct tcase {
        std::string path;
        int kind;
        std::string text;
    };
    const std::string newer = File("newer.doc", Int(99));
    // Two bytes where ReadInt32 needs four: the failure comes from the stream, not from a check in
    // ReadDoc.
    const std::string cut = File("cut.doc", "ab");
    const std::string own = File("own.doc", Int(-1));
    // One byte over the cap of 64. ReadDoc would accept these bytes, since four "x" give a
    // positive number other than 99, so only the cap can refuse the file.
    const std::string large = File("large.doc", std::string(65, 'x'));
    const std::string missing = (dir / "missing.doc").string();
    const std::vector<tcase> cases = {
        {newer, common::mtWarning, NewerVersionMessage},
        {cut, common::mtError, common::CannotBeReadMessage(cut)},
        {own, common::mtError, common::CannotBeReadMessage(own)},
        {large, common::mtError, common::CannotBeReadMessage(large)},
        {missing, common::mtError, common::CannotBeReadMessage(missing)},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.path);
        // The sink keeps what it has, so without this the count of one below would fail from the
        // second case on.
        sink.messages.clear();
        EXPECT_FALSE(ReadDocumentReported(c.path, 64, ReadDoc));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, c.kind);
        EXPECT_EQ(sink.messages[0].text, c.text);
    }
}

TEST_F(DocumentReader, AFallbackTakesThePlaceOfTheMessageOnlyWhenNothingCouldBeHad)
{
    // The fallback returns -5, a value ReadDoc refuses, so finding it proves that the object came
    // from the fallback.
    std::vector<tfetchfailure> reasons;
    auto fallback = [&](tfetchfailure why) {
        reasons.push_back(why);
        auto d = std::make_unique<tdoc>();
        d->value = -5;
        return d;
    };
    const auto missing = ReadDocumentReported((dir / "missing.doc").string(), 64, ReadDoc, fallback);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->value, -5);
    const auto large = ReadDocumentReported(File("large.doc", std::string(65, 'x')), 64, ReadDoc, fallback);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->value, -5);
    EXPECT_EQ(reasons, (std::vector<tfetchfailure>{tfetchfailure::unreadable, tfetchfailure::toolarge}));
    EXPECT_TRUE(sink.messages.empty());
    // Bytes that were had but are refused: the message, never the fallback.
    EXPECT_FALSE(ReadDocumentReported(File("cut.doc", "ab"), 64, ReadDoc, fallback));
    // Still the two reasons from before: the cut file was fetched and then failed in ReadDoc,
    // which leads to a message and not to the fallback.
    EXPECT_EQ(reasons.size(), 2u);
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(DocumentReader, FromAWebAddress)
{
    File("good.doc", Int(12));
    File("large.doc", std::string(65, 'x'));
    // The server is given the fixture's folder, and a file lying directly in it is asked for under
    // /files/.
    testsupport::HttpServer server(dir.string());
    const auto good = ReadDocumentReported(server.Url("/files/good.doc"), 64, ReadDoc);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->value, 12);
    std::vector<tfetchfailure> reasons;
    auto fallback = [&](tfetchfailure why) {
        reasons.push_back(why);
        // A fallback may return null itself. The caller then gets null and, as the empty sink
        // below shows, still no message.
        return std::unique_ptr<tdoc>();
    };
    EXPECT_FALSE(ReadDocumentReported(server.Url("/files/missing.doc"), 64, ReadDoc, fallback));
    EXPECT_FALSE(ReadDocumentReported(server.Url("/files/large.doc"), 64, ReadDoc, fallback));
    // A missing page is reported as download, where a missing file on disk gives unreadable; too
    // many bytes give toolarge for both.
    EXPECT_EQ(reasons, (std::vector<tfetchfailure>{tfetchfailure::download, tfetchfailure::toolarge}));
    EXPECT_TRUE(sink.messages.empty());
    const std::string missing = server.Url("/files/missing.doc");
    EXPECT_FALSE(ReadDocumentReported(missing, 64, ReadDoc));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(missing));
}

}  // namespace
}  // namespace stats
